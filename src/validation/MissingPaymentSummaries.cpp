/*
 * Tests every record of worksheet kind 9, a missing payment summary, field by field and then for
 * fields that require one another. PassValidationSchedT does no more than walk the records and
 * call CheckRecord, which reads fields 710 to 739 as they stand for the current record. No sum or
 * flag is carried from one record to the next, and nothing is compared with totals of the return.
 */
#include "validation/SchedulePasses.h"

#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/WorksheetWalk.h"

namespace MissingPaymentSummariesUnit {

using PassNotation::Empty;
using PassNotation::L;
using PassNotation::Present;
using T = TFormatCheck;

constexpr int Kind = 9;
constexpr int Page = 501;

struct TField {
    int Field;
    int Limit;
    const char* Label;
};

// The fields of one record, in field order from 710.
const TField Fields[] = {
    {710, 250, "Details regarding non-receipt or loss"},
    {711, 38, "Name taxpayer employed under"},
    {712, 11, "Payer ABN"},
    {713, 38, "Business Address 1"},
    {714, 38, "Business Address 2"},
    {715, 27, "Business Suburb"},
    {716, 3, "Business State"},
    {717, 4, "Business Postcode"},
    {718, 4, "Area Code"},
    {719, 15, "Phone Number"},
    {720, 44, "Nature"},
    {721, 38, "Location Address 1"},
    {722, 38, "Location Address 2"},
    {723, 27, "Location Suburb"},
    {724, 3, "Location State"},
    {725, 4, "Location Postcode"},
    {726, 44, "Capacity"},
    {727, 15, "Payroll No"},
    {728, 38, "Person paying"},
    {729, 10, "Date From"},
    {730, 10, "Date To"},
    {731, 12, "Gross Weekly Earnings"},
    {732, 12, "Total gross earnings"},
    {733, 8, "Weekly value of any allowances"},
    {734, 12, "Total value of allowances"},
    {735, 12, "Lump Sums (no ETP)"},
    {736, 14, "Weekly tax instalments"},
    {737, 12, "ETP's"},
    {738, 14, "Tax on ETP's"},
    {739, 14, "Total tax withheld"},
};

// The row is found by subtraction from 710, so the table must stay in field order without a gap:
// field 716 reads index 6.
QString Label(int field)
{
    return L("Missing PAYG Schedule - ") + L(Fields[field - Fields[0].Field].Label);
}

// A help value of 0 means "derive it from the message number"; a caller that needs only a label
// passes 0 to reach it.
void Fail(int msg, int help = 0, const QString& label = QString(), int alt = 0)
{
    AddErrStr(msg, Page, help != 0 ? help : HelpContextOfMessage(msg), alt, label);
}

bool NoDate(int field)
{
    return Present(field) && IsDateNull(GetFieldAll(field));
}

void CheckRecord()
{
    IgnoreDefaultTitle();
    for (const TField& f : Fields)
        FormatCheck(Page, {f.Field == 712 ? T::V7LengthNoBlanks : T::V7Length, f.Field, Label(f.Field), f.Limit});
    FormatCheckFields(Page, T::V9Text, {710, 720, 726, 727, 728}, &Label);
    // Both dates share one line, so two unreadable dates are reported once. An empty date passes
    // here and is left to the pair tests 5133 and 5134.
    if (NoDate(729) || NoDate(730))
        Fail(5111, 0, L("Missing PAYG Schedule - Date from/To"));
    FormatCheck(Page, {T::V17Mandatory, 711, Label(711)});
    FormatCheckFields(Page, T::V23Amount, {731, 732, 733, 734, 735, 737}, &Label);
    if (Present(730) && Empty(729))
        Fail(5133, 99003401);
    if (Present(729) && Empty(730))
        Fail(5134, 99003402);
    for (int f : {716, 724}) {
        if (V35State(f))
            Fail(5135, 0, Label(f), 15247);
    }
    for (int f : {717, 725}) {
        if (V35Postcode(f))
            Fail(5135, 0, Label(f), 15248);
    }
    for (int f : {736, 738, 739}) {
        if (V38Fail(GetFieldAll(f)))
            Fail(5136, 0, Label(f));
    }
    FormatCheck(Page, {T::V42NameText, 711, Label(711)});
    FormatCheckFields(Page, T::V44Integer, {712, 717, 718, 719, 725}, &Label);
    FormatCheckFields(Page, T::V71AddressText, {713, 714, 715, 716, 721, 722, 723, 724}, &Label);
    for (int f : {715, 723}) {
        if (IsOnlyNumericOrSpace(GetFieldAll(f)))
            Fail(5269, 0, Label(f));
    }
    FormatCheckFields(Page, T::V139SpaceHyphenSpace, {711, 728}, &Label);
    // Weekly figures call for their totals: 800 in field 731 with 732 empty gives 5331. Either of
    // the two tax amounts 736 and 738 is enough to require 739.
    if (Present(731) && Empty(732))
        Fail(5331);
    if (Present(733) && Empty(734))
        Fail(5332);
    if ((Present(736) || Present(738)) && Empty(739))
        Fail(5333);
    // The two loops are kept apart so that the 5347 tests for both suburbs come before the 5348
    // tests. The record has no country field, hence NoCountryField.
    for (int f : {715, 723}) {
        if (CheckNumeric(NoCountryField, f))
            Fail(5347);
    }
    for (int f : {715, 723}) {
        if (CheckState(NoCountryField, f))
            Fail(5348);
    }
    // Business and location address are tested separately under the same message. The second
    // address lines, 714 and 722, are not passed and have no influence.
    if (CheckAddressDetails(713, 715, 716, 717))
        Fail(5356);
    if (CheckAddressDetails(721, 723, 724, 725))
        Fail(5356);
    // Ticking field 870, which is not one of the record's own fields, switches this ABN test off
    // for all records.
    if (!FieldChecked(870) && TestABNNo(GetFieldAll(712)))
        Fail(6040, 255, Label(712));
}

} // namespace MissingPaymentSummariesUnit

void PassValidationSchedT()
{
    using namespace MissingPaymentSummariesUnit;
    ReadEachWorksheetRecord(Kind, [](int) { CheckRecord(); });
}
