/*
 * Tests the tax offset items of the return and adds an error line for each failed rule.
 * PassValidationRebateItems calls one helper per item or group of items, from T1 through to the
 * total, and the helpers work directly on the return's fields without changing them or handing
 * results to each other. Private health insurance differs in that it reads grids held as string
 * lists, row by row. The last helper adds up the single offsets and holds them against the total
 * entered in field 112.
 */
#include "validation/OffsetItems.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "validation/ErrorMessages.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/ZLTEdit.h"

#include <QtCore/QVariantList>

namespace OffsetItemsUnit {

using namespace PassNotation;
using T = TAmountTest;

// Above the bound (5107), then the format (5122), both with the label.
void BoundAndFormat(int page, int field, double bound, const QString& label)
{
    // The bound itself is allowed: with a bound of 9999, 9999 passes and 10000 fails. The two
    // tests are independent, so one amount can give both lines.
    if (V(field) > bound)
        AddErrStr(5107, page, HelpV7, 0, label);
    if (V23(field))
        AddErrStr(5122, page, HelpV23, 0, label);
}

void Spouse()
{
    // Check returns true when the rule is broken, and the failure is then reported under message
    // 6862.
    if (ZLTEdit().Check(L("V2357")))
        AddErrStr(6862, 7701, 744);
    // The spouse counts as present for the whole year or for a period with both dates; a from date
    // without a to date does not trigger the test.
    if (V(222) > 0 && (FieldChecked(SpouseFullYearField) || (Present(SpouseFromField) && Present(SpouseToField))) && Empty(SpouseTaxableIncomeField))
        AddErrStr(6865, 5501, 926);
    // A zero-rate taxed element only reaches a spouse born within the preservation years.
    const TDateTime birth = GetFieldDateDefault(SpouseDateOfBirthField, 0);
    // The IsDate test must stay: a missing birth date is read as 0, which lies before 1954 and
    // would otherwise be reported as a birth outside the range.
    if (Positive(2692) && IsDate(SpouseDateOfBirthField) && (birth > EncodeDate(1960, 6, 30) || birth <= EncodeDate(1954, 7, 1)))
        AddErrStr(6866, 7701, 928);
}

void SeniorsAndPensioners()
{
    constexpr int page = 5601;
    const QString offsetCode = L("T2 offset code");
    const QString veteranCode = L("T2 Senior Australians - Veteran Code");
    const QString pensionerCode = L("T3 Pensioners - Veteran Code");
    if (GetFieldStr(SeniorsOffsetCodeField).size() > 1)
        AddErrStr(5107, page, HelpV7, 0, offsetCode);
    if (InvalidText(GetFieldStr(SeniorsOffsetCodeField)))
        AddErrStr(5109, page, HelpV9, 0, offsetCode);
    if (InvalidText(GetFieldStr(VeteranCodeField)))
        AddErrStr(5109, page, HelpV9, 0, veteranCode);
    // Codes B to E need the spouse's taxable income, code A does not. A return with code B and no
    // spouse details at all gets this line and also 6867 further down.
    if (FirstLetterIn(SeniorsOffsetCodeField, "BCDE") && Empty(SpouseTaxableIncomeField))
        AddErrStr(5129, page, 99003000);
    if (Present(SeniorsOffsetCodeField) && !FirstLetterIn(SeniorsOffsetCodeField, "ABCDE"))
        AddErrStr(5135, page, HelpV35, 15312, L("T2 - Action Code"));
    if (Present(VeteranCodeField) && !FirstLetterIn(VeteranCodeField, "VWX"))
        AddErrStr(5135, page, HelpV35, 0, veteranCode);
    // One line covers the three amounts; it appears as soon as one of them is empty.
    if (FirstLetterIn(VeteranCodeField, "WX") && (Empty(SpouseTaxableIncomeField) || Empty(SpousePensionsField) || Empty(SpouseExemptPensionField)))
        AddErrStr(6555, page, 99167400);
    if (Present(SeniorsOffsetCodeField) && GetFieldChr(SeniorsOffsetCodeField) != QLatin1Char('A') && Empty(SpouseIsMaleField) && Empty(SpouseIsFemaleField))
        AddErrStr(6867, page, 930);
    if (Present(VeteranCodeField) && Empty(SeniorsOffsetCodeField))
        AddErrStr(6802, page, 4999905);
    // Field 2319 is the pensioners' own veteran code and is reported on page 5301, not on the page
    // used by the rest of this function.
    if (V7Fail(2319, 1))
        AddErrStr(5107, 5301, HelpV7, 0, pensionerCode);
    if (Present(2319) && !FirstLetterIn(2319, "VWX"))
        AddErrStr(5135, 5301, HelpV35, 0, pensionerCode);
    // Amounts up to and including one cent are treated as no pension.
    if (V(GovernmentPensionsField) > 0.01 && Empty(SeniorsOffsetCodeField))
        AddErrStr(6804, page, 4999903);
}

void IncomeStreamAndT5()
{
    BoundAndFormat(5701, 109, 99999, L("T3 tax offset amount"));
    if (V9999FailScreen5707())
        AddErrStr(5035, 5706, 97999900);
    BoundAndFormat(5801, 106, 9999, L("T5 tax offset amount"));
}

// Tests the texts untrimmed, so a text of blanks counts as filled; the test of cells 0 to 4
// further down trims first.
bool AllFilled(std::initializer_list<QString> texts)
{
    for (const QString& t : texts) {
        if (t.isEmpty())
            return false;
    }
    return true;
}

void PrivateHealthInsurance()
{
    const int page = GetHealthScreenJump();
    using PHI = HealthInsuranceStatementGrid;
    constexpr int cells = PHI::Cells;
    const bool covered = FieldChecked(120);
    const QStringList* list = GetFieldLst(PHI::Field);
    // Without a list there are no rows to test; the only thing left to report is cover claimed in
    // field 120 with no statement behind it.
    if (!list) {
        if (covered)
            AddErrStr(5242, page, 99011706);
        return;
    }
    // Keeps message 5242 to one line for the whole grid, whether it is raised for an empty list or
    // for an incomplete row.
    bool incompleteReported = false;
    if (list->size() < 1 && covered) {
        AddErrStr(5242, page, 99011706);
        incompleteReported = true;
    }
    bool otherFund = false;
    // The grid is one flat list of strings with a fixed number of cells per row; the small lambda
    // hides that layout, so the tests below name only the column.
    for (int r = 0; r < GridRows(list, cells); ++r) {
        auto cell = [&](int c) { return GridCell(list, cells, r, c); };
        const QString fundId = cell(PHI::HealthFundID);
        const QString member = cell(PHI::MembershipNumber);
        const QString b = cell(PHI::BenefitCode);
        const QString t = cell(PHI::TaxClaimCode);
        const QString fundIdTrimmed = Trim(fundId);
        const QString memberTrimmed = Trim(member);
        if (fundId == QLatin1String("OTH"))
            otherFund = true;
        static const QStringList benefitCodes = {"30", "31", "35", "36", "40", "41"};
        // Claim codes E and F excuse the benefit code: an empty benefit code passes with E but is
        // reported with A.
        if (!benefitCodes.contains(b) && t != QLatin1String("E") && t != QLatin1String("F"))
            AddErrStr(5135, page, HelpV35, 0, L("Benefit code"));
        static const QStringList claimCodes = {"A", "B", "C", "D", "E", "F"};
        if (!claimCodes.contains(t))
            AddErrStr(5135, page, HelpV35, 0, L("Tax claim code"));
        const QString fundLabel = b + QStringLiteral(" - Health fund ID - ") + fundIdTrimmed;
        const QString memberLabel = b + QStringLiteral(" - Health fund member number - ") + memberTrimmed;
        if (fundIdTrimmed.size() > 3)
            AddErrStr(5107, page, HelpV7, 0, fundLabel);
        if (memberTrimmed.size() > 15)
            AddErrStr(5107, page, HelpV7, 0, memberLabel);
        if (InvalidText(fundId))
            AddErrStr(5109, page, HelpV9, 0, fundLabel);
        if (InvalidText(member))
            AddErrStr(5109, page, HelpV9, 0, memberLabel);
        // One line for all the rows, naming the first incomplete one.
        if (covered && !incompleteReported && !AllFilled({member, fundId, t})) {
            AddErrStr(5242, page, 99011706, 0, b);
            incompleteReported = true;
        }
        // For claim codes A to D the cells 0 to 4 must be all filled or all blank. The isEmpty
        // test has to come first, because at(0) may not be called on an empty string.
        if (!t.isEmpty() && L("ABCD").contains(t.at(0))) {
            bool anyFilled = false;
            bool allFilled = true;
            for (int c = 0; c <= 4; ++c) {
                const bool filled = !Trim(cell(c)).isEmpty();
                anyFilled = anyFilled || filled;
                allFilled = allFilled && filled;
            }
            if (anyFilled && !allFilled)
                AddErrStr(5244, page, 99011709, 0, b);
        }
        if (!ValidFundID(fundId))
            AddErrStr(5493, page, 99033400, 0, b);
    }
    const QStringList* others = GetFieldLst(2907);
    // The second grid matters only when a row of the first one named the fund OTH. It may also be
    // absent, so the pointer is tested before use.
    if (!otherFund || !others)
        return;
    for (int r = 0; r < GridRows(others, 4); ++r) {
        // An OTH row must have its third cell filled. The first row that does not is reported and
        // ends the search, so there is at most one such line.
        if (GridCell(others, 4, r, 0) == QLatin1String("OTH") && GridCell(others, 4, r, 2).isEmpty()) {
            AddErrStr(5245, page, 99011710);
            return;
        }
    }
}

QString ItemLabel(const char* item, const char* suffix)
{
    return QStringLiteral("Item ") + L(item) + L(suffix);
}

void SpouseContributions()
{
    constexpr int page = 6101;
    const QString paid = ItemLabel("T3", " - Contributions paid");
    const QString offset = ItemLabel("T3", " - Tax offset amount");
    if (V(SpouseSuperContributionsOffsetField) > 999)
        AddErrStr(5107, page, HelpV7, 0, paid);
    if (V(SpouseSuperContributionsField) > 999999)
        AddErrStr(5107, page, HelpV7, 0, offset);
    if (V23(SpouseSuperContributionsOffsetField))
        AddErrStr(5122, page, HelpV23, 0, paid);
    if (V23(SpouseSuperContributionsField))
        AddErrStr(5122, page, HelpV23, 0, offset);
    // An empty field passes, and 1 and 540 are both allowed. 600 gives this line only; 1200 also
    // exceeds 999 and gives 5107 as well.
    if (Present(SpouseSuperContributionsOffsetField) && (V(SpouseSuperContributionsOffsetField) < 1 || V(SpouseSuperContributionsOffsetField) > 540))
        AddErrStr(5135, page, HelpV35, 15321, L("T3") + L(" - Amount"));
    // The two amounts require each other: either one above zero without the other is reported,
    // while both empty or zero pass.
    if (Positive(SpouseSuperContributionsField) && IsLessEqualZero(SpouseSuperContributionsOffsetField))
        AddErrStr(5325, page, 99018301);
    if (Positive(SpouseSuperContributionsOffsetField) && IsLessEqualZero(SpouseSuperContributionsField))
        AddErrStr(5326, page, 99018302);
}

void LandcareAndWater()
{
    constexpr int page = 6501;
    const QString amount = ItemLabel("T7", " - B/fwd Landcare and water facility tax offset amount");
    if (V(955) > 99999)
        AddErrStr(5107, page, HelpV7, 0, amount);
    if (InvalidText(GetFieldStr(884)))
        AddErrStr(5109, page, HelpV9, 0, ItemLabel("T7", " - Water facility tax offset code"));
    if (V23(955))
        AddErrStr(5122, page, HelpV23, 0, amount);
    // The permitted range ends well below the length bound above: 20000 gives only this line,
    // 100000 gives 5107 too.
    if (Present(955) && (V(955) < 1 || V(955) > 13100))
        AddErrStr(5135, page, HelpV35, 15367, L("T7") + L(" - Label T - Amount"));
}

void OtherOffsets()
{
    constexpr int page = 6601;
    const QString amount = ItemLabel("T8", " - Tax offset amount");
    const QString code = ItemLabel("T8", " - Tax offset code");
    if (V(223) > 99999)
        AddErrStr(5107, page, HelpV7, 0, amount);
    // Length and letter are judged separately, so an entry of two characters that begins with H
    // fails only the length test.
    if (GetFieldStr(OtherTaxOffsetsCodeField).size() > 1)
        AddErrStr(5107, page, HelpV7, 0, code);
    if (InvalidText(GetFieldStr(OtherTaxOffsetsCodeField)))
        AddErrStr(5109, page, HelpV9, 0, code);
    if (V23(223))
        AddErrStr(5122, page, HelpV23, 0, amount);
    if (Present(OtherTaxOffsetsCodeField) && !FirstLetterIn(OtherTaxOffsetsCodeField, "HI"))
        AddErrStr(5135, page, HelpV35, 15323, L("T8") + L(" - Action Code"));
    if (Present(OtherTaxOffsetsCodeField) && IsLessEqualZero(223))
        AddErrStr(5286, page, 99015100);
}

// Runs the items in the order of the form, which is also the order in which their tests add error
// lines.
void ItemsT3ToT8()
{
    SpouseContributions();
    BoundAndFormat(6201, 220, 99999, ItemLabel("T4", " - Tax offset amount"));
    BoundAndFormat(6301, 221, 999999, ItemLabel("T5", " - Tax offset amount"));
    BoundAndFormat(6401, 222, 9999, ItemLabel("T6", " - Tax offset amount"));
    LandcareAndWater();
    Rule("V2064", 230, 477);
    OtherOffsets();
}

void RefundableOffsets()
{
    constexpr int page = 6001;
    if (Present(2898) && !FirstLetterIn(2898, "CMS"))
        AddErrStr(5135, page, HelpV35, 0, L("T9") + L(" - Type Code"));
    Rule("V2625", page, 1394);
    Rule("V2626", page, 1395);
}

void TotalTaxOffsets()
{
    constexpr int page = 6701;
    double items = 0;
    // Each offset that belongs to the total has to be in this list. One left out would make a
    // correctly added total fail with 5221.
    for (int f : {109, 219, 220, 222, 955, 223, 2897}) {
        if (Present(f))
            items += Z(f);
    }
    double form = Present(112) ? Z(112) : 0;
    // A total below one dollar is compared as zero: 0.60 becomes 0, whereas 1.40 stays 1.40. The
    // tests of field 112 further down still see the value as entered.
    if (form > 0 && form < 1)
        form = 0;
    // The label holds the two numbers only.
    if (Differs(form, items))
        AddErrStr(5221, page, 99009900, 0,
                  Format(QStringLiteral("Total = %f   Items = %f"), QVariantList{form, items}));
    const QString total = L("Total tax offsets");
    if (V(112) > 999999)
        AddErrStr(5107, page, HelpV7, 0, total);
    // The total must be entered even when there are no offsets; a zero is accepted here, an empty
    // field is not.
    if (Trim(Display(112)).isEmpty())
        AddErrStr(5116, page, 99001700, 0, total);
    if (V23(112))
        AddErrStr(5122, page, HelpV23, 0, total);
}

} // namespace OffsetItemsUnit

int GetHealthScreenJump()
{
    return 4601;
}

// The helpers do not depend on one another, so changing the order of the calls would change only
// the order of the error lines.
void PassValidationRebateItems()
{
    using namespace OffsetItemsUnit;
    BoundAndFormat(5501, 99, 9999, L("T1 tax offset amount"));
    Spouse();
    SeniorsAndPensioners();
    IncomeStreamAndT5();
    PrivateHealthInsurance();
    ItemsT3ToT8();
    RefundableOffsets();
    TotalTaxOffsets();
}
