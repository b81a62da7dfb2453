/*
 * Checks the occupation, the income items and the taxable income of a tax return, and adds an
 * error line where a rule fails. The entry function at the end calls the checks in a fixed order,
 * and a failed rule does not stop those after it. The checks pass nothing to each other: they read
 * numbered fields from the field store and grids kept as flat text lists. Tests on one field go
 * mostly into tables for AmountTests, while rules tying several fields together are written out.
 * The occupation code must become numeric before the rest runs.
 */
#include "validation/IncomeItems.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcLumpSums.h"
#include "calc/CalcTotals.h"
#include "calc/uCalcNCLIncomeTests.h"
#include "calc/uNonCommercialBusinessLoss.h"
#include "core/AmountSums.h"
#include "core/CodeLists.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReturnPredicates.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"
#include "validation/CoverItems.h"
#include "validation/ErrorMessages.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/ZLTEdit.h"

#include <QtCore/QVariantList>

namespace IncomeItemsUnit {

using namespace PassNotation;
using T = TAmountTest;

// The income requirement a business activity loss claimed under one of the four tests is
// held against.
constexpr int64_t IncomeRequirementAmount = 250000;

// Step 0: a code kept as text becomes the number it spells, or nothing.
void OccupationCodeAsNumber()
{
    // Does nothing when the field is already numeric, so a second run leaves a converted code
    // alone.
    constexpr int field = 38;
    if (FieldType(field) == dtNumeric)
        return;
    // The text has to be taken before ClearField, because the field is emptied and set up again as
    // numeric before the number is stored.
    const QString kept = Display(field);
    ClearField(field);
    InitField(field, dtNumeric);
    // Text that spells no whole number, such as "12a", leaves the field numeric but without a
    // value. It is then treated like a code that was not entered.
    int code = 0;
    if (TryStrToInt(kept, code))
        SetFieldNum(field, code);
}

// Tests the description by itself, then whether an occupation is needed at all, then the code by
// itself. The code is read with GetFieldNum, so OccupationCodeAsNumber has to run before this.
void Occupation()
{
    const QString label = L("ABP - Occupation description");
    if (V7Fail(39, 100))
        AddErrStr(5107, 501, HelpV7, 0, label);
    if (InvalidText(GetFieldStr(OccupationDescriptionField)))
        AddErrStr(5109, 501, HelpV9, 15392, label);
    // Field 40 counts as soon as it is filled, but the six fields in the loop count only with an
    // amount above EnteredZero. One of the seven is enough to make both the description and the
    // code compulsory.
    bool needsOccupation = Present(40);
    for (int f : {394, 81, 83, 84, 86, 88})
        needsOccupation = needsOccupation || V(f) > EnteredZero;
    if (needsOccupation && (Empty(OccupationDescriptionField) || Empty(OccupationCodeField)))
        AddErrStr(5144, 351, 99004501, 0, L("Occupation code"));
    // A missing code is left out here, since a missing code is the business of the test above and
    // matters only when an occupation is needed.
    if (Present(OccupationCodeField) && !OccupactionCodeIsValid(QString::number(GetFieldNum(OccupationCodeField))))
        AddErrStr(5152, 503, 0);
}

// Walks the payment summary grid row by row and tests each cell, then the pairs of cells that
// depend on each other. Messages name the column but not the row, so two rows with the same fault
// give two equal lines.
void SalaryPaymentSummaries()
{
    constexpr int page = 501;
    const QStringList* list = GetFieldLst(Y1Grid::Field);
    for (int r = 0; r < GridRows(list, Y1Grid::Cells); ++r) {
        // Binds the grid and the current row, so the tests below only name a column.
        auto cell = [&](int c) { return GridCell(list, Y1Grid::Cells, r, c); };
        // The spaces go before the length and digit tests. "12 345 678 901" has 14 characters as
        // typed but 11 once stripped, so it passes both.
        QString abn = cell(Y1Grid::PayerABN);
        RemoveSpaces(abn);
        const double gross = CellNumber(cell(Y1Grid::GrossSalary));
        const double lumpA = CellNumber(cell(Y1Grid::LumpSumA));
        const QString lumpAType = cell(Y1Grid::LumpSumAType);
        if (abn.size() > 11)
            AddErrStr(5107, page, HelpV7, 0, L("GFA - ABN number"));
        // The tax limit leaves room for cents and the gross and lump sum limits do not:
        // 99999999.50 passes as tax withheld but is reported as a gross payment.
        if (CellNumber(cell(Y1Grid::TaxWithheld)) > 99999999.99)
            AddErrStr(5107, page, HelpV7, 0, L("AQB - Tax withheld"));
        if (gross > 99999999)
            AddErrStr(5107, page, HelpV7, 0, L("AQE - Gross payment"));
        if (lumpA > 99999999)
            AddErrStr(5107, page, HelpV7, 0, L("AED - Lump sum A"));
        if (lumpAType.size() > 1)
            AddErrStr(5107, page, HelpV7, 0, L("HDZ - Lump sum A payment type"));
        if (CellNumber(cell(Y1Grid::LumpSumB)) > 99999999)
            AddErrStr(5107, page, HelpV7, 0, L("AEF - Lump sum B"));
        // V23Fail and V38Fail are given the cell's text rather than the number from CellNumber, so
        // they judge what was typed.
        if (V23Fail(cell(Y1Grid::GrossSalary)))
            AddErrStr(5122, page, HelpV23, 0, L("AQE - Gross payment"));
        if (V23Fail(cell(Y1Grid::LumpSumA)))
            AddErrStr(5122, page, HelpV23, 0, L("AED - Lump sum A"));
        if (V23Fail(cell(Y1Grid::LumpSumB)))
            AddErrStr(5122, page, HelpV23, 0, L("AEF - Lump sum B"));
        // An empty type passes here; whether a type is needed depends on the amount and is settled
        // by the two lump sum A rules further down. The comparison is case-sensitive, so "r" is
        // refused.
        if (!lumpAType.isEmpty() && lumpAType != QLatin1String("R") && lumpAType != QLatin1String("T"))
            AddErrStr(5135, page, HelpV35, 0, L("HDZ - Lump sum A type must be \"R\" or \"T\""));
        if (V38Fail(cell(Y1Grid::TaxWithheld)))
            AddErrStr(5136, page, HelpV38, 0, L("AQB - Tax withhheld"));
        if (!abn.isEmpty() && !IsNumeric(abn))
            AddErrStr(5143, page, 99004400, 0, L("GFA - ABN number"));
        // This rule and the next keep amount and type together. An amount of 500 without a type
        // gives 6660, a type "R" with an amount of 0 gives 6661, and a row with neither passes.
        if (lumpA > 0 && lumpAType.isEmpty())
            AddErrStr(6660, page, 99177500);
        if (!lumpAType.isEmpty() && !(lumpA > 0))
            AddErrStr(6661, page, 99177600);
        // Compares a row with a field of the whole return: a row showing gross pay expects the
        // total tax withheld field to be filled, even if the row itself has no tax.
        if (gross > 0 && Empty(TotalTaxWithheldField))
            AddErrStr(5151, page, 99004900);
    }
}

void ItemOneRules()
{
    Rule("V1967A", 501, 506);
    Rule("V1967B", 501, 507);
    Rule("V2089A", 501, 588);
    Rule("V2089B", 501, 592);
    Rule("V2089C", 501, 593);
    Rule("V2089D", 501, 594);
    Rule("V2089E", 501, 595);
    Rule("V2089F", 501, 598);
    Rule("V2089G", 501, 599);
}

// Holds the total on the form against the sum worked out from the items, and shows both figures in
// the message.
void TotalTaxWithheld()
{
    const double items = MoneyMath::ToDollars(TaxWithheldItems());
    double form = Present(TotalTaxWithheldField) ? Z(TotalTaxWithheldField) : 0;
    // A total under one dollar counts as nothing. A form value of 0.60 becomes 0 and so agrees
    // with items that add up to 0.
    if (form > 0 && form < 1)
        form = 0;
    const QString formText = FloatToStr(form);
    const QString itemsText = FloatToStr(items);
    // The two sides are compared as the text FloatToStr gives, the same text the message prints,
    // so a reported line always shows two figures that look different.
    if (formText != itemsText)
        AddErrStr(5203, 2701, 99008700, 0, QStringLiteral("Total = ") + formText + QStringLiteral("   Items = ") + itemsText);
}

// Works the taxable income out again from four other fields and allows the form to be one dollar
// off either way, so that rounding of the parts does not raise an error.
void TaxableIncomeCrossCheck()
{
    // Field 2389 less the sum of 209, 208 and 2390, rounded once at the end. With 60000, 7000,
    // 2000 and 1000 the result is 50000.
    const int64_t computed = MoneyMath::Round(Z(2389) - (Z(209) + V(208) + Z(2390)));
    const double form = Z(96);
    // With a computed 50000 the form may show 49999, 50000 or 50001. At 50002 even the value less
    // one rounds to 50001, so none of the three comparisons matches and the line is added.
    if (MoneyMath::Round(form) != computed && MoneyMath::Round(form - 1) != computed && MoneyMath::Round(form + 1) != computed)
        AddErrStr(5215, 2701, 99009500, 0,
                  QStringLiteral("Calc = ") + QString::number(MoneyMath::Round(GetTaxableIncome())) + QStringLiteral("  Form = ")
                      + Display(96));
}

// Items 2, 5 and 6: a tax withheld and its gross; the tax may not reach the gross.
struct TTaxAndGross {
    // The page goes to the amount tests as well as to the final message, so a row of this struct
    // describes one item on one page.
    int Page;
    int Tax;
    const char* TaxLabel;
    int Gross;
    const char* GrossLabel;
    // Used only when the tax reaches the gross; the other tests carry their own message numbers.
    int FinalMessage;
    int FinalHelp;
};

// Shared by three items that differ only in fields, labels and numbers. The four single-field
// tests run first and do not affect the comparison at the end.
void TaxAndGross(const TTaxAndGross& item)
{
    AmountTests(item.Page, {{T::C, item.Tax, item.TaxLabel},
                            {T::D, item.Gross, item.GrossLabel},
                            {T::V23, item.Gross, item.GrossLabel},
                            {T::V38, item.Tax, item.TaxLabel}});
    // Equal amounts fail too: a tax of 500 on a gross of 500 is reported, 499 is not. Without a
    // positive tax there is nothing to compare.
    if (Positive(item.Tax) && V(item.Tax) >= V(item.Gross))
        AddErrStr(item.FinalMessage, item.Page, item.FinalHelp);
}

void SuperIncomeStreams()
{
    constexpr int page = 1001;
    constexpr int cells = SuperIncomeStreamGrid::Cells;
    const QStringList* list = GetFieldLst(SuperIncomeStreamGrid::Field);
    // Worked out once before the loop because it depends on four fields of the return and not on a
    // row. It is true when none of them holds an amount above zero that could support the offset.
    const bool noneAboveZero = IsLessEqualZero(2411) && IsLessEqualZero(2417) && IsLessEqualZero(2418)
                               && IsLessEqualZero(2424);
    for (int r = 0; r < GridRows(list, cells); ++r) {
        // The cells of a row are the description in 0, the gross in 1 and the tax in 2, so a
        // change in the grid's column order has to be followed here.
        if (CellNumber(GridCell(list, cells, r, 2)) > 99999999.99)
            AddErrStr(5107, page, HelpV7, 0, L("Item 7 - tax"));
        if (CellNumber(GridCell(list, cells, r, 1)) > 99999999)
            AddErrStr(5107, page, HelpV7, 0, L("Item 7 - gross"));
        if (InvalidText(GridCell(list, cells, r, 0)))
            AddErrStr(5109, page, HelpV9, 0, L("Item 7 - description"));
        if (V23(71))
            AddErrStr(5122, page, HelpV23, 0, L("Item 7 - gross"));
        if (V38(70))
            AddErrStr(5136, page, HelpV38, 0, L("Item 7 - tax"));
        if (Positive(SuperIncomeStreamOffsetField) && noneAboveZero)
            AddErrStr(5249, page, 99012100);
    }
}

void AttributedPSI()
{
    constexpr int page = 1101;
    AmountTests(page, {{T::C, 385, "Item 9 tax"},
                       {T::D, 386, "Item 9 gross"},
                       {T::V23, 386, "Item 9 gross"},
                       {T::V38, 385, "Item 9 tax"}});
    // Tax may be up to half of the attributed income: with an income of 1000, a tax of 500 passes
    // and 501 is reported.
    if (Positive(385) && V(385) > V(AttributedPsiField) * 0.5)
        AddErrStr(6160, page, 99139800);
    // Tells the user that the income itself is absent. With an income of 0 a positive tax is also
    // more than half of it, so the rule above adds its line as well.
    if (Positive(385) && IsLessEqualZero(AttributedPsiField))
        AddErrStr(6574, page, 99169000);
}

// At most one line: the first row whose first cell holds a character outside the set.
void FirstInvalidDescription(int listField, int page, const char* label)
{
    const QStringList* list = GetFieldLst(listField);
    // The lists read here have two cells to a row, so only a two-column grid may be passed in;
    // another width would take the wrong cells for descriptions.
    for (int r = 0; r < GridRows(list, 2); ++r) {
        if (InvalidText(GridCell(list, 2, r, 0))) {
            AddErrStr(5109, page, HelpV9, 0, L(label));
            return;
        }
    }
}

// Tests the descriptions in the interest list, then the totals, then how the deductions and the
// tax relate to the gross interest.
void Interest()
{
    constexpr int page = 1301;
    FirstInvalidDescription(842, page, "Item 10 - Gross Interest");
    AmountTests(page, {{T::C, 74, "Item 10 tax"},
                       {T::D, 73, "Item 10 gross"},
                       {T::V23, 73, "Item 10 gross"},
                       {T::V38, 74, "Item 10 tax"}});
    // Reported on page 4201 and not on the interest page, unlike the other lines of this check.
    if (Positive(InterestDeductionsField) && Empty(GrossInterestField))
        AddErrStr(5214, 4201, 99009400);
    // Exactly half already fails here: on interest of 100 a tax of 50 is reported and 49 passes.
    // The dividend rule is looser, so the two cannot share one comparison.
    if (Positive(74) && V(74) >= V(GrossInterestField) * 0.5)
        AddErrStr(5246, page, 99011800);
}

// Tests the dividend amounts one by one, then holds the franking credit against the franked amount
// and the tax against the unfranked amount.
void Dividends()
{
    constexpr int page = 1401;
    FirstInvalidDescription(2007, page, "Item 11 - Dividends");
    AmountTests(page, {{T::C, 78, "Item 11 - tax"},
                       {T::D, 75, "Item 11 - unfranked"},
                       {T::D, 76, "Item 11 - franked"},
                       {T::D, 77, "Item 11 - franking credit"},
                       {T::V23, 75, "Item 11 - unfranked"},
                       {T::V23, 76, "Item 11 - franked"},
                       {T::V23, 77, "Item 11 - franking credit"},
                       {T::V38, 78, "Item 11 - tax"}});
    // The credit may be up to 48 percent of the franked amount, with one dollar to spare for
    // rounding. On 1000 franked, a credit of 480.50 passes because 479.50 is under 480, while 490
    // is reported.
    if (Positive(FrankingCreditField) && Z(FrankingCreditField) - 1 > Z(FrankedDividendsField) * 0.48)
        AddErrStr(5146, page, 99004601);
    if (Positive(FrankedDividendsField) && Empty(FrankingCreditField))
        AddErrStr(5147, page, 99004602);
    // Half of the unfranked amount plus one dollar is the limit: on 1000 unfranked, a tax of 501
    // passes and 502 is reported.
    if (Positive(78) && V(78) > V(UnfrankedDividendsField) * 0.5 + 1)
        AddErrStr(5254, page, 99012700);
    // Deals with an amount in 2686 when neither kind of dividend is filled; the line goes to page
    // 4401 and not to the dividend page.
    if (Positive(2686) && Empty(UnfrankedDividendsField) && Empty(FrankedDividendsField))
        AddErrStr(6844, 4401, 76);
}

// The first three rules compare the discount fields directly. The other four are named rules run
// by ZLTEdit, and a true result from Check means that the error line is added.
void EmployeeShareSchemes()
{
    constexpr int page = 3201;
    // An amount of exactly 1000 does not need the total; the rule starts above it.
    if (V(EmployeeShareEligibleForReductionField) > 1000 && Empty(EmployeeShareDiscountTotalField))
        AddErrStr(6881, page, 1095);
    if (V(EmployeeShareDiscountTotalField) > 0 && AllFieldsNull({2693, 2694, 2695, 2696}))
        AddErrStr(6882, page, 1105);
    // The total has to agree with the sum of 2694, 2695 and 2696 only while the
    // eligible-for-reduction field is empty. Parts of 100, 200 and 300 then need a total of 600.
    if (Empty(EmployeeShareEligibleForReductionField) &&
        Differs(V(EmployeeShareDiscountTotalField), SumOfFields({2694, 2695, 2696})))
        AddErrStr(6883, page, 1106);
    const struct {
        const char* Rule;
        int Message;
        int Help;
        const char* Label;
    } rules[] = {{"V2376", 6884, 1115, ""},
                 {"V2377", 6885, 1171, ""},
                 {"V2378", 6886, 1217, ""},
                 {"V2379", 6887, 1218, "Item 12 - Employee share schemes"}};
    for (const auto& r : rules) {
        if (ZLTEdit().Check(L(r.Rule)))
            AddErrStr(r.Message, page, r.Help, 0, L(r.Label));
    }
}

// Items 13 to 24 -----------------------------------------------------------------------

bool TrustCodeInvalid(int field)
{
    // An empty field is valid, as the code is optional at this point. The search is
    // case-sensitive, so only these ten capital letters are accepted.
    return Present(field) && !QStringLiteral("DFHIMPQSTU").contains(GetFieldChr(field));
}

bool DeductionCodeInvalid(int field)
{
    const QChar c = GetFieldChr(field);
    return Present(field) && c != QLatin1Char('D') && c != QLatin1Char('P');
}

// Covers the primary production side, the other side and the shared credits in turn. After the
// single-field tests come the rules that a deduction or credit needs a distribution, and that a
// deduction code needs its amount.
void PartnershipsAndTrusts()
{
    constexpr int page = 1502;
    AmountTests(page, {{T::S, 146, "Item 13 - Distribution from PP income"},
                       {T::S, 147, "Item 13 - Distribution from PP Trust"},
                       {T::D, 148, "Item 13 - PP Landcare expenses"},
                       {T::D, 149, "Item 13 - Deduction from PP income distribution"}});
    if (V7Fail(1227, 1))
        AddErrStr(5107, page, HelpV7, 0, L("Item 13 - PP - Other deductions relating to distribution type"));
    AmountTests(page, {{T::S, 151, "Item 13 - Distribution from non-PP income"},
                       {T::S, 152, "Item 13 - Distribution from NPP Trust"},
                       {T::D, 153, "Item 13 - NPP Landcare expenses"},
                       {T::D, 154, "Item 13 - Deduction from non-PP income distribution"}});
    if (V7Fail(1229, 1))
        AddErrStr(5107, page, HelpV7, 0, L("Item 13 - NPP - Other deductions relating to distribution type"));
    AmountTests(page, {{T::C, 156, "Item 13 - Share of tax withheld - No ABN quoted"},
                       {T::C, 158, "Item 13 - Share of franking credit from franked dividends"},
                       {T::C, 159, "Item 13 - Share of TFN amts ded'd on interest/dividends"},
                       {T::C, 160, "Item 13 - Share of credit for tax paid by trustee"}});
    if (InvalidText(GetFieldStr(1227)))
        AddErrStr(5109, page, HelpV9, 0, L("Item 13 - PP - Other deductions relating to distribution type"));
    if (InvalidText(GetFieldStr(1229)))
        AddErrStr(5109, page, HelpV9, 0, L("Item 13 - NPP - Other deductions relating to distribution type"));
    AmountTests(page, {{T::V23, 148, "Item 13 - PP Landcare expenses"},
                       {T::V23, 149, "Item 13 - Deduction from PP income distribution"},
                       {T::V23, 153, "Item 13 - NPP Landcare expenses"},
                       {T::V23, 154, "Item 13 - Deduction from non-PP income distribution"}});
    if (TrustCodeInvalid(985))
        AddErrStr(5135, page, HelpV35, 15115, L("13 - PP Trust Code"));
    if (DeductionCodeInvalid(1227))
        AddErrStr(5135, page, HelpV35, 15143, L("13 - PP other deduction code"));
    if (TrustCodeInvalid(986))
        AddErrStr(5135, page, HelpV35, 15115, L("13 - NPP Trust Code"));
    if (DeductionCodeInvalid(1229))
        AddErrStr(5135, page, HelpV35, 15144, L("13 - NPP other deduction code"));
    AmountTests(page, {{T::V38, 156, "Item 13 - Share of tax withheld - No ABN quoted"},
                       {T::V38, 158, "Item 13 - Share of imputation credit-franked dividends"},
                       {T::V38, 159, "Item 13 - Share of TFN credits"},
                       {T::V38, 160, "Item 13 - Share of tax paid trustee"},
                       {T::V40, 146, "Item 13 - PP Partnership income"},
                       {T::V40, 147, "Item 13 - PP Trust income"},
                       {T::V40, 151, "Item 13 - NPP Partnership income"},
                       {T::V40, 152, "Item 13 - NPP Trust income"}});
    // Deductions and credits on the non-primary side need one of its three income fields to be
    // filled. The test goes by whether these are filled, so a distribution entered as a loss also
    // satisfies it.
    if (AnyPositive({154, 153, 158, 159, 2845}) && AllFieldsNull({151, 152, 2878}))
        AddErrStr(5148, page, 99004701);
    // The list of incomes is longer than in the rule above, because tax withheld for want of an
    // ABN may belong to income from either side.
    if (Positive(156) && AllFieldsNull({146, 147, 151, 152, 2878}))
        AddErrStr(5149, page, 99004702);
    if ((Positive(149) || Positive(148)) && Empty(PrimaryProductionPartnershipsField) && Empty(PrimaryProductionTrustsField))
        AddErrStr(5401, page, 99026600);
    // These five amounts are added with their sign, so a loss in one of them reduces the sum.
    MoneyMath::TAmount distributed = FieldAmountSum({147, 152, 2878, 169, 2006});
    // Losses in these six fields are held at zero and cannot offset the rest. With 147 at -200,
    // 190 at 250 and 189 at -100 the sum is 50 and passes; adding the -100 as it stands would give
    // -50 and an error.
    for (int f : {2699, 2705, 189, 2608, 190, 2700})
        distributed += MoneyMath::NotBelowZero(FieldAmount(f));
    if (distributed < 0)
        AddErrStr(5460, page, 99031100);
    // A deduction type without a deduction above zero is reported, here for the primary side and
    // below for the other. DeductionCodeInvalid judges only the letter, so the amount has to be
    // tested separately.
    if (IsLessEqualZero(149) && Present(1227))
        AddErrStr(6572, page, 99168700);
    if (IsLessEqualZero(154) && Present(1229))
        AddErrStr(6573, page, 99168800);
    Rule("V1896", page, 333372);
    Rule("V2733", page, 1574);
    Rule("V2736", page, 1577);
    Rule("V2734", 1506, 1575);
    Rule("V2735", 1506, 1576);
}

// Three kinds of withheld tax are each held against their own gross, in the same two steps. The
// rules on net income and on the ticked answers follow.
void PersonalServicesIncome()
{
    constexpr int page = 1601;
    AmountTests(page, {{T::C, 388, "Item 14 - PSI tax withheld - voluntary agreement"},
                       {T::C, 389, "Item 14 - PSI tax withheld - no ABN quoted"},
                       {T::C, 390, "Item 14 - PSI tax withheld - other"},
                       {T::S, 387, "Item 14 - Net PSI"},
                       {T::V38, 388, "Item 14 - PSI tax withheld - voluntary agreement"},
                       {T::V38, 389, "Item 14 - PSI tax withheld - no ABN quoted"},
                       {T::V38, 390, "Item 14 - PSI tax withheld - other"},
                       {T::V40, 387, "Item 14 - Net PSI"}});
    // The first of three pairs. With 157 at 1000, a tax of 501 gives 6145 and no tax gives 6146,
    // while amounts from one cent to 500 pass both.
    if (Positive(389) && V(389) > V(157) * 0.5)
        AddErrStr(6145, page, 99138301);
    // A tax of half a cent or less counts as none, which keeps a tiny remainder in the
    // floating-point value from passing as tax withheld.
    if (Positive(157) && V(389) <= 0.005)
        AddErrStr(6146, page, 99138302);
    if (Positive(388) && V(388) > V(131) * 0.5)
        AddErrStr(6151, page, 99139101);
    if (Positive(131) && V(388) <= 0.005)
        AddErrStr(6152, page, 99139102);
    if (Positive(390) && V(390) > V(261) * 0.5)
        AddErrStr(6158, page, 99139701);
    if (Positive(261) && V(390) <= 0.005)
        AddErrStr(6159, page, 99139702);
    Rule("V1691", page, 99169100);
    Rule("V1802", page, 99180200);
    // Amounts in one of these four fields need at least one of the two boxes ticked.
    if (AnyPositive({2003, 350, 1236, 1237}) && !FieldChecked(2020) && !FieldChecked(2008))
        AddErrStr(6809, page, 4999909);
    // Once 2020 is ticked, one of the two fields 1335 and 1336 is enough to satisfy the rule.
    if (FieldChecked(2020) && Empty(1335) && Empty(1336))
        AddErrStr(6810, page, 4999910);
}

// Ties the net business income on each side to its detail fields, then compares each kind of
// withheld tax with the income it was taken from, counting both sides together.
void BusinessIncome()
{
    constexpr int page = 1701;
    AmountTests(page, {{T::S, 163, "15 - Net PP income/loss"},
                       {T::S, 164, "15 - Net non-PP income/loss"},
                       {T::C, 166, "15 - Tax withheld - voluntary agreement"},
                       {T::C, 165, "15 - Tax withheld - no ABN quoted"},
                       {T::C, 168, "15 - Tax withheld - other"},
                       {T::V38, 166, "15 - Tax withheld - voluntary agreement"},
                       {T::V38, 165, "15 - Tax withheld - no ABN quoted"},
                       {T::V38, 168, "15 - Tax withheld - other"},
                       {T::V40, 163, "15 - Net PP income/loss"},
                       {T::V40, 164, "15 - Net non-PP income/loss"}});
    // Shared by the two rules that want some net business income, on whichever side, before
    // expenses or withheld tax make sense.
    const bool noNetIncome = Empty(NetPrimaryProductionBusinessIncomeField) && Empty(NetNonPrimaryProductionBusinessIncomeField);
    // This rule and the next work as a pair: the net primary income and its five detail fields are
    // filled together or left empty together. The same pair for the other side stands further
    // down, with six detail fields.
    if (Present(NetPrimaryProductionBusinessIncomeField) && AllFieldsNull({285, 288, 593, 291, 296}))
        AddErrStr(5169, page, 99006101);
    if (AnyPresent({285, 288, 593, 291, 296}) && Empty(NetPrimaryProductionBusinessIncomeField))
        AddErrStr(5170, page, 99006102);
    if (AnyPositive({365, 366, 367, 369, 1345, 370, 1346, 371}) && noNetIncome)
        AddErrStr(5230, page, 99010500);
    if (AnyPositive({166, 165, 2043, 168}) && noNetIncome)
        AddErrStr(6126, page, 99137000);
    // The net must match exactly, with no rounding allowance: 900 in 1236 and 200 in 1239 need a
    // net of 700. Amounts are compared as TAmount and not as doubles, so the equality can be
    // relied on.
    if (FieldAmount(NetPrimaryProductionBusinessIncomeField) != FieldAmount(1236) - FieldAmount(1239))
        AddErrStr(6553, page, 99167301);
    if (FieldAmount(NetNonPrimaryProductionBusinessIncomeField) != FieldAmount(1237) - FieldAmount(1240))
        AddErrStr(6554, page, 99167302);
    if (Present(NetNonPrimaryProductionBusinessIncomeField) && AllFieldsNull({286, 2039, 289, 594, 293, 297}))
        AddErrStr(5173, page, 99006301);
    if (Empty(NetNonPrimaryProductionBusinessIncomeField) && AnyPresent({286, 2039, 289, 594, 293, 297}))
        AddErrStr(5174, page, 99006302);
    // Asks whether the tax is over half of the income by doubling the tax, which avoids halving an
    // amount. With 300 in tax and 500 in income, 600 is over 500 and is reported; 250 in tax
    // passes.
    if (Positive(165) && RawFieldAmount(165).Times(2) > RawFieldAmount(285) + RawFieldAmount(286))
        AddErrStr(6147, page, 99138401);
    if ((Positive(285) || Positive(286)) && Empty(165))
        AddErrStr(6148, page, 99138402);
    if ((Positive(288) || Positive(289)) && Empty(166))
        AddErrStr(6298, page, 99149101);
    if (Positive(166) && RawFieldAmount(166).Times(2) > RawFieldAmount(288) + RawFieldAmount(289))
        AddErrStr(6299, page, 99149102);
    if ((Positive(593) || Positive(594)) && Empty(168))
        AddErrStr(6301, page, 99149301);
    if (RawFieldAmount(593) + RawFieldAmount(594) <= MoneyMath::TAmount(50) && Positive(168))
        AddErrStr(6302, page, 99149302);
    if (Positive(168) && RawFieldAmount(168).Times(2) > RawFieldAmount(593) + RawFieldAmount(594))
        AddErrStr(6303, page, 99149400);
    Rule("V2737", page, 1578);

    if (FieldChecked(3038))
        AddErrStr(15430, 2001, 616);
    for (int f : {281, 279, 280})
        CheckForUnknownAddress(f, 611, 1703, QString());
}

// The three business loss activities: (code field, type-of-loss field).
constexpr int LossActivities[3][2] = {{228, 229}, {234, 235}, {240, 241}};

// Code and type must match on the same activity. An activity with "P" and "1" beside one with "S"
// and "8" does not count as "P" with "8".
bool SomeActivityIs(const char* code, const char* type)
{
    for (const auto& a : LossActivities) {
        if (GetFieldStr(a[0]) == QLatin1String(code) && GetFieldStr(a[1]) == QLatin1String(type))
            return true;
    }
    return false;
}

// One line when the income test amount reaches the requirement while an activity says
// it passed one of the four tests.
void IncomeRequirement()
{
    // Without an activity worksheet there is no loss claim to judge, so both calculations are
    // skipped.
    if (!WorksheetExist(BusinessActivityWorksheetKind))
        return;
    // Field 2 decides which of the two income tests applies.
    const MoneyMath::TAmount amount = FieldChecked(2) ? CalculateNCLResident() : CalculateNCLNonResident();
    // Reaching the requirement is enough to go on: an amount of 249999 returns here, 250000 does
    // not.
    if (amount < MoneyMath::Dollars(IncomeRequirementAmount))
        return;
    // Kept outside the block because the calculation and its losses are destroyed at the closing
    // brace, while the message is built after it.
    QString description;
    bool found = false;
    {
        // The calculator opens every activity worksheet through the scratch fields.
        TScratchFieldsGuard guard;
        // Declared after the guard, so it is destroyed before the guard ends; swapping the two
        // would let the calculation outlive the guard.
        TNonCommercialBusinessLossCalculation calculation;
        calculation.CalculateBusinessLosses(false);
        for (const auto& loss : calculation.NonCommercialBusinessLosses()) {
            const QString& type = loss->TypeOfLoss;
            // Only the first character is looked at, and the test for an empty type must come
            // first because at(0) needs a character to be there. Types 1 to 4 match; type 8, used
            // for deferred losses, does not.
            if (!type.isEmpty() && type.at(0) >= QLatin1Char('1') && type.at(0) <= QLatin1Char('4')) {
                description = loss->DescriptionOfActivity;
                found = true;
                // The first match is enough, since the message names a single activity.
                break;
            }
        }
    }
    if (!found)
        return;
    // The figure in the text comes from the same constant as the comparison, so changing the
    // requirement changes both.
    const QString label = QStringLiteral("Check business activity loss. You have advised business activity ") + description
                          + QStringLiteral(" has passed one of the four tests and that you have met the income test "
                                           "requirement. Qarn has calculated your income test amount to be ")
                          + Format(QStringLiteral("%.0m"), QVariantList{double(IncomeRequirementAmount)})
                          + QStringLiteral(" or more. Click More for further details or click Next and correct item 16.");
    AddErrStr(5047, 1801, 1306, 0, label);
}

// Compares the deferred totals with the parts and with the three activities. Type 8 on an activity
// marks a loss that is deferred, and the income requirement test closes the item.
void DeferredLosses()
{
    constexpr int page = 1801;
    AmountTests(page, {{T::D, 383, "Item 16 - Deferred losses from partnership activities"},
                       {T::D, 391, "Item 16 - Deferred losses from sole trader activities"},
                       {T::D, 392, "Item 16 - Total deferred losses"},
                       {T::V23, 383, "Item 16 - Deferred losses from partnership activities"},
                       {T::V23, 391, "Item 16 - Deferred losses from sole trader activities"},
                       {T::V23, 392, "Item 16 - Total deferred losses"}});
    // The total must equal the two parts exactly: 300 from partnerships and 200 as sole trader
    // need 500.
    if (FieldAmount(TotalDeferredLossesField) != FieldAmountSum({383, SoleTraderDeferredLossesField}))
        AddErrStr(6135, page, 99137500);
    if (SomeActivityIs("P", "8") && Empty(383))
        AddErrStr(6136, page, 99137600);
    if (SomeActivityIs("S", "8") && Empty(SoleTraderDeferredLossesField))
        AddErrStr(6137, page, 99137700);
    if (Positive(TotalDeferredLossesField) && AllFieldsNull({227, 233, 239}))
        AddErrStr(6138, page, 99137800);
    // Applies when the second and third activities are absent, so the first activity's figure in
    // 1339 has to account for the whole total.
    if (Empty(233) && Empty(239) && GetFieldStr(229) == QLatin1String("8") && Differs(V(TotalDeferredLossesField), V(1339)))
        AddErrStr(6143, page, 99138100);
    // SomeActivityIs does not fit here because it also asks for a code, and this rule takes type 8
    // with whatever code the activity has.
    bool anyDeferred = false;
    for (const auto& a : LossActivities)
        anyDeferred = anyDeferred || GetFieldStr(a[1]) == QLatin1String("8");
    if (anyDeferred && IsLessEqualZero(TotalDeferredLossesField))
        AddErrStr(6144, page, 99138200);
    if (Positive(TotalDeferredLossesField) && Empty(231))
        AddErrStr(6304, page, 353);
    Rule("V2738", page, 1579);
    Rule("V2739", page, 1580);
    IncomeRequirement();
}

void FarmManagementDeposits()
{
    constexpr int page = 1901;
    AmountTests(page, {{T::S, 167, "Item 17 amount"}, {T::V40, 167, "Item 17 amount"}});
    // The net is 2876 plus 2877 less 2874: 100, 50 and 30 need a net of 120.
    if (FieldAmount(NetFarmManagementDepositsField) != FieldAmountSum({2876, 2877}) - FieldAmount(2874))
        AddErrStr(6900, page, 448);
    Rule("V2517", page, 484);
    Rule("V2518", page, 503);
    // The limit itself is allowed; 400000 passes and 400001 is reported.
    if (V(2874) > 400000)
        AddErrStr(6903, page, 504);
    const bool anyDetail = AnyPresent({2874, 2876, 2877});
    // Reports either half of a mismatch, a net amount without detail or detail without a net
    // amount. Both filled or both empty pass.
    if ((Present(NetFarmManagementDepositsField) && !anyDetail) || (Empty(NetFarmManagementDepositsField) && anyDetail))
        AddErrStr(6904, page, 798);
}

// Gathers the roles and the column sums in one pass over the grid and then judges the grid as a
// whole, so each rule adds at most one line however many rows there are.
void Earnouts()
{
    using G = EarnoutGrid;
    constexpr int cells = G::Cells;
    const QStringList* list = GetFieldLst(G::Field);
    // With no list there are no earnouts, and the function ends before the rows are read.
    if (!list)
        return;
    const int rows = GridRows(list, cells);
    bool buyer = false;
    bool seller = false;
    double n = 0;
    double r = 0;
    double c4 = 0;
    double c5 = 0;
    for (int row = 0; row < rows; ++row) {
        const QString role = GridCell(list, cells, row, G::Role);
        buyer = buyer || role == QLatin1String("B");
        seller = seller || role == QLatin1String("S");
        n += CellNumber(GridCell(list, cells, row, G::Years));
        r += CellNumber(GridCell(list, cells, row, G::CurrentYear));
        c4 += CellNumber(GridCell(list, cells, row, G::CapitalProceeds));
        c5 += CellNumber(GridCell(list, cells, row, G::GainOrLoss));
    }
    // Twenty rows are accepted and the twenty-first causes the line. The rows beyond twenty are
    // still included in the sums above.
    if (rows > 20)
        AddErrStr(5165, 2110, 99005500);
    if (buyer && (n == 0 || r == 0))
        AddErrStr(6894, 2001, 747);
    // A seller must supply what a buyer does and also the capital proceeds and the gain or loss. A
    // grid with both roles is held to both rules.
    if (seller && (n == 0 || r == 0 || c4 == 0 || c5 == 0))
        AddErrStr(6895, 2001, 755);
    if (r > n)
        AddErrStr(6896, 2001, 763);
}

// Tests the gain and loss amounts and how they fit together, then runs the earnout checks, which
// belong to the same item.
void CapitalGains()
{
    constexpr int page = 2001;
    AmountTests(page, {{T::D, 174, "Item 18 - Net capital gain"},
                       {T::D, 169, "Item 18 - current year capital gain"},
                       {T::D, 175, "Item 18 - capital losses carried forward"},
                       {T::V23, 174, "Item 18 - Net capital gain"},
                       {T::V23, 169, "Item 18 - current year capital gain"},
                       {T::V23, 175, "Item 18 - capital losses carried forward"}});
    if (!FieldChecked(170) && (Positive(174) || Positive(TotalCurrentYearCapitalGainsField)))
        AddErrStr(6021, page, 99118202);
    if (Positive(174) && !FieldChecked(170))
        AddErrStr(6022, page, 99118203);
    // A gain made this year must lead somewhere, either to a net capital gain or to losses carried
    // forward. If both are missing, the working is incomplete.
    if (Empty(174) && IsLessEqualZero(NetCapitalLossesCarriedForwardField) && Positive(TotalCurrentYearCapitalGainsField))
        AddErrStr(5991, page, 99112200);
    // Losses and discounts can only lower the gain, so a net of 800 from a current year total of
    // 700 is reported while equal amounts pass.
    if (Positive(174) && V(TotalCurrentYearCapitalGainsField) < V(174))
        AddErrStr(6194, page, 99143401);
    if (Positive(174) && Empty(TotalCurrentYearCapitalGainsField))
        AddErrStr(6195, page, 99143402);
    Earnouts();
    if (FieldChecked(2668))
        AddErrStr(5041, 2103, 616);
}

void ForeignEntities()
{
    constexpr int page = 2201;
    AmountTests(page, {{T::D, 180, "Item 19 - Foreign trust and CFC income"},
                       {T::D, 183, "Item 19 - Transferor trust income"},
                       {T::D, 186, "Item 19 - FIF and FLP income"}});
    // Each question has two fields, one for each answer, so both being empty means that it was not
    // answered. The same pattern serves the three questions here and the asset question in item
    // 20.
    if (Empty(178) && Empty(179))
        AddErrStr(5116, page, HelpV17, 0, L("Item 19 - Did you have interest in a foreign trust"));
    if (Empty(181) && Empty(182))
        AddErrStr(5116, page, HelpV17, 0, L("Item 19 - Have you transferred of property"));
    if (Empty(184) && Empty(185))
        AddErrStr(5116, page, HelpV17, 0, L("Item 19 - Did you have an interest in foreign investment"));
    AmountTests(page, {{T::V23, 180, "Item 19 - Foreign trust and CFC income"},
                       {T::V23, 183, "Item 19 - Transferor trust income"},
                       {T::V23, 186, "Item 19 - FIF and FLP income"}});
    // Ticking 178 rules out an amount in 180, and 181 does the same for 183. Presence is tested
    // and not size.
    if (FieldChecked(178) && Present(180))
        AddErrStr(5258, page, 99013200);
    if (FieldChecked(181) && Present(183))
        AddErrStr(5260, page, 99013400);
}

void ForeignSourceIncome()
{
    constexpr int page = 2301;
    AmountTests(page, {{T::D, 970, "Item 20 - Assessable foreign source income"},
                       {T::D, 187, "Item 20 - Net foreign employment & pension no upp"},
                       {T::D, 189, "Item 20 - Net foreign pension with upp"},
                       {T::D, 190, "Item 20 - Other general net foreign source income"},
                       {T::D, 191, "Item 20 - Exempt foreign employment income"},
                       {T::C, 192, "Item 20 - Foreign tax credits"}});
    if (Empty(193) && Empty(194))
        AddErrStr(5116, page, HelpV17, 0, L("Item 20 - Asset > 50,000 question"));
    AmountTests(page, {{T::V23, 970, "Item 20 - Assessable foreign source income"},
                       {T::V23, 191, "Item 20 - Exempt foreign employment income"},
                       {T::V38, 192, "Item 20 - Foreign tax credits"},
                       {T::V40, 187, "Item 20 - Net foreign employment & pension no upp"}});
    // Sums the income that could have borne foreign tax, with losses counted by their sign. It is
    // used only for the offset rule below.
    double foreignIncome = 0;
    for (int f : {2707, 169, 180, 183, 186, 2699, 2705, 189, 2608, 190, 2700, 2216, 2217})
        foreignIncome += V(f);
    // Offsets up to 1000 are not compared with the income. Above that the offset must stay below
    // it: 1200 claimed on 1200 of income is reported, 1000 claimed on 500 is not.
    if (V(ForeignIncomeTaxOffsetField) > 1000 && V(ForeignIncomeTaxOffsetField) >= foreignIncome)
        AddErrStr(5277, page, 99014400);
    // The assessable amount may exceed the net amounts but not fall short of them. Net amounts of
    // 300 and 200 need at least 500.
    if (FieldAmount(970) < FieldAmountSum({OtherNetForeignEmploymentIncomeField, NetForeignPensionIncomeField,
                                           NetForeignPensionWithUppField, NetForeignRentField, 190}))
        AddErrStr(5907, page, 99100500);
    // Only matters when an offset is claimed; the payment summary income must then be covered by
    // 2708, 58 and 206 together.
    if (Present(ForeignIncomeTaxOffsetField) && !IsLessEqualZero(ForeignIncomeTaxOffsetField) &&
        RawFieldAmount(NetForeignEmploymentIncomePaymentSummaryField) >
            RawFieldAmount(2708) + RawFieldAmount(58) + RawFieldAmount(206))
        AddErrStr(6888, page, 1219);
    // Field 2707 is held to be part of the share scheme discount, so it may equal the total but
    // not exceed it.
    if (V(EmployeeShareDiscountTotalField) < V(2707))
        AddErrStr(6889, page, 1220);
    Rule("V2740", page, 1581);
}

// Checks that rent, deductions and the rental worksheet support each other: an entry in one of
// them asks for the others.
void Rent()
{
    constexpr int page = 2401;
    AmountTests(page, {{T::D, 195, "Item 21 - Gross rent"},
                       {T::D, 196, "Item 21 - Interest deductions"},
                       {T::D, 197, "Item 21 - Capital works deductions"},
                       {T::D, 198, "Item 21 - Other rental deductions"},
                       {T::V23, 195, "Item 21 - Gross rent"},
                       {T::V23, 196, "Item 21 - Interest deductions"},
                       {T::V23, 197, "Item 21 - Capital works deductions"},
                       {T::V23, 198, "Item 21 - Other rental deductions"}});
    // The worksheet kind that holds rental properties, used for both worksheet rules below.
    constexpr int rentalKind = 4;
    const bool deductions = AnyPositive({196, 197, 198});
    if (deductions && Empty(RentalGrossRentField))
        AddErrStr(5207, page, 99009101);
    // The reverse of the rule before it: gross rent with all three deduction fields empty is
    // reported too. A single filled deduction field is enough to pass.
    if (Positive(RentalGrossRentField) && AllFieldsNull({RentalInterestDeductionsField, RentalCapitalWorksField, RentalOtherDeductionsField}))
        AddErrStr(5208, page, 99009102);
    if ((Present(RentalGrossRentField) || deductions) && !IsWorksheetExist(rentalKind))
        AddErrStr(5209, page, 99009103);
    // The opposite case to the missing worksheet: one exists but nothing from it shows on the
    // return, neither rent nor a deduction above zero.
    if (WorksheetExist(rentalKind) && Empty(RentalGrossRentField) && IsLessEqualZero(RentalInterestDeductionsField) && IsLessEqualZero(RentalCapitalWorksField)
        && IsLessEqualZero(RentalOtherDeductionsField))
        AddErrStr(5210, page, 99009104);
}

void BonusesAndForestry()
{
    AmountTests(2501, {{T::D, 200, "Item 22 - Life assurance bonuses"}, {T::V23, 200, "Item 22 - Life assurance bonuses"}});
    AmountTests(3001, {{T::D, 2465, "Item 23 - Forestry managed investment scheme income"}});
}

// Describes one of the item 24 grids, so that a single routine can test grids of different width.
// The description is taken from cell 0 in all of them, so only the place of the amount is given.
struct TOtherIncomeGrid {
    int Field;
    int Cells;
    int AmountCell;
    const char* Prefix;
    // Starts the label of the over-limit line only, since one grid words that line differently
    // from its other messages.
    const char* AmountBoundPrefix;
    const char* Incomplete;
    int IncompleteMessage;
    int IncompleteHelp;
    // When false, descriptions over 36 characters are not reported for this grid.
    bool LengthTest;
};

// Applies the same tests to each row of the grid described. Messages end with the text of the
// offending cell, which lets the user find the row without a row number.
void OtherIncomeGrid(const TOtherIncomeGrid& g, int page)
{
    const QStringList* list = GetFieldLst(g.Field);
    const QString prefix = L(g.Prefix);
    for (int r = 0; r < GridRows(list, g.Cells); ++r) {
        const QString d = GridCell(list, g.Cells, r, 0);
        const QString a = GridCell(list, g.Cells, r, g.AmountCell);
        if (g.LengthTest && d.size() > 36)
            AddErrStr(5107, page, HelpV7, 0, prefix + d);
        if (CellNumber(a) > 99999999)
            AddErrStr(5107, page, HelpV7, 0, L(g.AmountBoundPrefix) + a);
        if (InvalidText(d))
            AddErrStr(5109, page, HelpV9, 0, prefix + d);
        if (V23Fail(a))
            AddErrStr(5122, page, HelpV23, 0, prefix + a);
        // True when exactly one of the two cells is filled: a description without an amount, or an
        // amount without a description. A blank row passes, as both sides are then empty.
        if (d.isEmpty() != a.isEmpty())
            AddErrStr(g.IncompleteMessage, page, g.IncompleteHelp, 0, L(g.Incomplete));
    }
}

void OtherIncome()
{
    constexpr int page = 2601;
    AmountTests(page, {{T::C, 206, "Item 24 - Tax withheld LSPIA"},
                       {T::D, 207, "Item 24 - Taxable professional income"},
                       {T::V23, 207, "Item 24 - Taxable professional income"},
                       {T::V38, 206, "Item 24 - Tax withheld LSPIA"}});
    // The values follow the order of the struct's members, so a new member has to be added at the
    // same place in all four rows. Both grids of a category share the message and help number for
    // an incomplete row.
    const TOtherIncomeGrid grids[] = {
        {LumpSumInArrearsGrid::Field, LumpSumInArrearsGrid::Cells, LumpSumInArrearsGrid::PaymentAmount,
         "Item 24 - Cat 1 LSPA - ", "Item 24 - Cat 1 - ", "Item 24 - Category 1 - Lump Sum in Arrears", 5434,
         99029000, true},
        {Category1OtherIncomeGrid::Field, Category1OtherIncomeGrid::Cells, Category1OtherIncomeGrid::Amount,
         "Item 24 - Cat 1 other - ", "Item 24 - Cat 1 other - ", "Item 24 - Category 1 - Other income", 5434,
         99029000, true},
        {846, 4, 1, "Item 24 - Cat 2 LSPA - ", "Item 24 - Cat 2 LSPA - ", "Item 24 - Category 2 - LSPA", 5433, 99028900,
         true},
        {Category2OtherIncomeGrid::Field, Category2OtherIncomeGrid::Cells, Category2OtherIncomeGrid::Amount,
         "Item 24 - Cat 2 Other - ", "Item 24 - Cat 2 Other - ", "Item 24 - Category 2 - other", 5433,
         99028900, false},
    };
    for (const TOtherIncomeGrid& g : grids) {
        // The last grid is passed over when its field is empty.
        if (g.Field == Category2OtherIncomeGrid::Field && Empty(Category2OtherIncomeGrid::Field))
            continue;
        OtherIncomeGrid(g, page);
    }
    AmountTests(page, {{T::D, 563, "Item 24 - Motor Vehicle Balancing Charge"},
                       {T::D, 543, "Item 24 - Eligible Income"},
                       {T::D, 496, "Item 24 - Profit on sale of assets, except business and rent"},
                       {T::V23, 563, "Item 24 - Motor Vehicle Balancing Charge"},
                       {T::V23, 543, "Item 24 - Eligible Income"},
                       {T::V23, 496, "Item 24 - Profit on sale of assets, except business and rent"}});
    Rule("V2741", 2603, 1582);
    Rule("V2742", 2603, 1583);
}

void TaxableIncome()
{
    constexpr int page = 2701;
    AmountTests(page, {{T::S, 96, "Taxable income"}});
    // Trimmed first, so a value shown only as blanks counts as missing.
    if (Trim(Display(96)).isEmpty())
        AddErrStr(5116, page, HelpV17, 0, L("Taxable income"));
    AmountTests(page, {{T::V40, 96, "Taxable income"}});
}

} // namespace IncomeItemsUnit

// Runs the whole income pass. OccupationCodeAsNumber has to stay first because Occupation reads
// the code as a number; the checks after that hand each other no results.
void PassValidationIncomeItems()
{
    using namespace IncomeItemsUnit;
    OccupationCodeAsNumber();
    Occupation();
    SalaryPaymentSummaries();
    ItemOneRules();
    TotalTaxWithheld();
    TaxableIncomeCrossCheck();
    // The three items share TaxAndGross and give page, tax, gross and final message in the
    // struct's order. The first compares field 55 with 56 on page 601 and reports 5202 when the
    // tax reaches the gross.
    TaxAndGross({601, 55, "Allowances tax withheld", 56, "Allowances gross", 5202, 99008600});
    TaxAndGross({801, 64, "Item 5 tax", 65, "Item 5 gross", 5196, 99008000});
    TaxAndGross({901, 66, "Item 6 tax", 67, "Item 6 gross", 5197, 99008100});
    SuperIncomeStreams();
    AttributedPSI();
    AmountTests(2701, {{TAmountTest::C, 72, "Total tax withheld"}, {TAmountTest::V38, 72, "Total tax withheld"}});
    AmountTests(3111, {{TAmountTest::D, 126, "Item 10 Gross"}, {TAmountTest::V23, 126, "Item 10 Gross"}});
    Interest();
    Dividends();
    EmployeeShareSchemes();

    PartnershipsAndTrusts();
    PersonalServicesIncome();
    IncomeItemsUnit::BusinessIncome(); // not the business-items helper of the same name
    DeferredLosses();
    FarmManagementDeposits();
    CapitalGains();
    ForeignEntities();
    ForeignSourceIncome();
    Rent();
    BonusesAndForestry();
    OtherIncome();
    TaxableIncome();
}
