/*
 * Checks each record of worksheet kind 8 and then holds the sum of their amounts against the
 * interest deductions figure of the return. PassValidationSchedBJ walks the records; for each one
 * CheckRecord reads fields 710 to 719 as they stand for that record and adds error lines, while
 * the pass adds field 719 to a running total. The total is complete, and compared, only after the
 * walk has ended. The small helpers decide how failures are grouped: one line per failing field,
 * or one line for several fields together.
 */
#include "validation/SchedulePasses.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/WorksheetWalk.h"

#include <QtCore/QStringList>

namespace InterestDeductionsScheduleUnit {

using PassNotation::Empty;
using PassNotation::L;
using PassNotation::Present;
using T = TFormatCheck;

constexpr int Kind = 8;
constexpr int Page = 4201;
constexpr int AmountField = 719;

struct TField {
    int Field;
    int Limit; // 0: an amount
    const char* Prefix;
};

// Rows must stay in field order from 710 without a gap, because Named finds a row by subtraction:
// field 714 reads index 4. A row inserted or left out would put the wrong prefix on the fields
// after it.
const TField Fields[] = {
    {710, 76, "Schedule BJ - Description - "},
    {711, 76, "Schedule BJ - Name of product/investment - "},
    {712, 38, "Schedule BJ - Non-individual name 1  - "},
    {713, 38, "Schedule BJ - Non-individual name 2 - "},
    {714, 30, "Schedule BJ - Family name - "},
    {715, 15, "Schedule BJ - First name - "},
    {716, 30, "Schedule BJ - Other given names - "},
    {717, 2, "Schedule BJ - Investment code - "},
    {718, 1, "Schedule BJ - Payment in advance - "},
    {719, 0, "Schedule BJ - Amount - "},
};

// The field's prefix followed by its display text, naming the entry concerned.
QString Named(int field)
{
    return L(Fields[field - Fields[0].Field].Prefix) + GetFieldAll(field);
}

const QStringList& InvestmentCodes()
{
    static const QStringList codes = L("BL BO CN CP IR MA MF MI MS MO RP SL SC SM SO SS WA OT").split(QLatin1Char(' '));
    return codes;
}

void Fail(int msg, const QString& label = QString(), int alt = 0)
{
    AddErrStr(msg, Page, HelpContextOfMessage(msg), alt, label);
}

// A test of the three individual name fields, one line per failing field.
void EachIndividualName(int msg, bool (*fails)(const QString&))
{
    for (int f : {714, 715, 716}) {
        if (fails(GetFieldStr(f)))
            Fail(msg, Named(f));
    }
}

// One answer for both name lines, so a failure in 712, in 713 or in both gives a single error
// line.
bool EitherCompanyLine(bool (*fails)(const QString&))
{
    return fails(GetFieldStr(712)) || fails(GetFieldStr(713));
}

bool StartsTAEndsPShip(int field)
{
    // The start is compared trimmed and in upper case, so " t/a Smith" counts as starting with
    // T/A; the ending is tested on the text as GetFieldStr returns it.
    return Trim(GetFieldStr(field)).toUpper().startsWith(QLatin1String("T/A")) && EndsWithPShip(GetFieldStr(field));
}

bool ContainsPL(const QString& text)
{
    return text.contains(QLatin1String("P/L"));
}

void CheckRecord()
{
    IgnoreDefaultTitle();
    // The row with limit 0 is the amount: it skips the length test and gets its own amount test
    // after the loop.
    for (const TField& f : Fields) {
        if (f.Limit > 0)
            FormatCheck(Page, {T::V7Length, f.Field, Named(f.Field), f.Limit});
    }
    FormatCheck(Page, {T::V7Amount, AmountField, Named(AmountField)});
    FormatCheckFields(Page, T::V9Text, {710, 711, 712, 713, 717}, &Named);
    FormatCheckFields(Page, T::V15RestrictedName, {714, 715, 716}, &Named);
    FormatChecks(Page, {{T::V17Mandatory, 710, L("Schedule BJ - Description")},
                        {T::V17Mandatory, 711, L("Schedule BJ - Name of product/investment")},
                        {T::V17Mandatory, 717, L("Schedule BJ - Investment code")},
                        {T::V17Mandatory, 718, L("Schedule BJ - Payment in advance")}});
    if (IsLessEqualZero(AmountField))
        Fail(5116, L("Schedule BJ - Value must be greater than zero"));
    FormatCheck(Page, {T::V23Amount, AmountField, Named(AmountField)});
    const QString code = GetFieldStr(717);
    // The list holds no empty entry, so an empty code fails here as well, besides going through
    // the mandatory test above.
    if (!InvestmentCodes().contains(code))
        Fail(5135, L("Schedule BJ - Investment Type - ") + code, 15120);
    if (Present(718) && GetFieldChr(718) != QLatin1Char('Y') && GetFieldChr(718) != QLatin1Char('N'))
        Fail(5142, L("Schedule BJ - Payment in advance"));
    EachIndividualName(5263, &ExecRepTrusteeTitleExists);
    if (StartsTAEndsPShip(712))
        Fail(5264, L("Schedule BJ - Non-individual name 1 - ") + GetFieldAll(712));
    if (StartsTAEndsPShip(713))
        Fail(5264, Named(713));
    const QString companyName = L("Schedule BJ - Non-individual name");
    if (EitherCompanyLine(&V137C_TitleExists))
        Fail(5265, companyName);
    if (EitherCompanyLine(&EndsWithTA))
        Fail(5266, companyName);
    if (EitherCompanyLine(&ContainsPL))
        Fail(5267, companyName);
    EachIndividualName(5269, &IsOnlyNumericOrSpace);
    EachIndividualName(5270, &Identical_2_Chars);
    // Five name fields share one error line, so the results are gathered first and reported once.
    bool spaceHyphenSpace = false;
    for (int f : {712, 713, 714, 715, 716})
        spaceHyphenSpace = spaceHyphenSpace || SpaceHyphenSpaceExists(GetFieldStr(f));
    if (spaceHyphenSpace)
        Fail(5271, L("Schedule BJ - Payee names"));
    EachIndividualName(5272, &TitleExists);
    EachIndividualName(5273, &SuffixExists);
    // The payee is either a company (712) or a person (714), and the remaining name fields may
    // only accompany these. A record with nothing but 716 filled gets three lines: 5446, 5448 and
    // 5449.
    if (Empty(712) && Empty(714))
        Fail(5446);
    if (Present(712) && Present(714))
        Fail(5447);
    if ((Present(715) || Present(716)) && Empty(714))
        Fail(5448);
    if (Empty(715) && Present(716))
        Fail(5449);
    if (Empty(712) && Present(713))
        Fail(5450);
}

} // namespace InterestDeductionsScheduleUnit

void PassValidationSchedBJ()
{
    using namespace InterestDeductionsScheduleUnit;
    // Without records there is no comparison at all, so a claimed figure on its own is not
    // reported by this pass.
    if (WorkSheetRecCount(Kind) == 0)
        return;
    double total = 0;
    ReadEachWorksheetRecord(Kind, [&total](int) {
        CheckRecord();
        total += GetFieldVal(AmountField, true);
    });
    // The schedule's total agrees when it agrees to the cent: a sum of amounts in cents
    // carries binary noise the amounts do not.
    const double claimed = GetFieldVal(InterestDeductionsField, true);
    // The limit itself is exempt: a claim of 4999 passes whatever the records add up to, a claim
    // of 5000 has to match them.
    if (claimed > 4999 && !SameInCents(total, claimed)) {
        // Rounded for the message text only: 0.1 + 0.2 is held as 0.30000000000000004, becomes 30
        // cents and is shown as 0.3.
        const double cents = double(MoneyMath::Round(total * 100)) / 100;
        Fail(5231, L("D6 = ") + GetFieldAll(InterestDeductionsField) + L("  BJ = ") + FloatToStr(cents));
    }
}
