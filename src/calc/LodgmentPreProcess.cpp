/*
 * Writes the family-assistance worksheets from two inputs, the spouse at year end and the schedule
 * of the passes. Both entry points run through one template that takes these inputs as callables,
 * so neither is worked out for a return without a claim. Field writes go to whichever worksheet
 * record is open, so the helpers that fill a record rely on their caller having opened it with
 * CreateWorksheet and closing it with FreeWorksheet afterwards.
 */
#include "calc/LodgmentPreProcess.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "calc/ATICalcs.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReturnPredicates.h"
#include "core/WorksheetStore.h"

namespace LodgmentPreProcessUnit {

using ATICalcs::TMPayers;
using ATICalcs::TPayersArray;

constexpr int ClaimantKind = 20;
constexpr int ProfileKind = 26;

// A number field of the open record, whatever it held before.
void SetNumber(int field, double value)
{
    ReinitialiseField(field, dtNone);
    SetFieldVal(field, value);
}

// Takes over the list: it is deleted here when the store refuses it, so a caller must not use the
// pointer after the call.
void NewList(int field, QStringList* list)
{
    ClearField(field);
    if (!SetFieldLst(field, list))
        delete list;
}

// The maintenance periods of one recipient (payer, start, end) and its payer totals
// (payer, whole dollars) into two lists of the open record.
void WriteMaintenance(const TPayersArray& payers, int recipient, int periodsField, int totalsField)
{
    auto* periods = new QStringList;
    auto* totals = new QStringList;
    // Points into payers, which outlives this vector; records of a zero amount are in neither
    // list.
    std::vector<const TMPayers*> remaining;
    for (const TMPayers& record : payers)
        if (record.Recepient == recipient && record.Amount != 0) {
            *periods << IntToStr(record.Payer) << DateAsString(record.PeriodStart) << DateAsString(record.PeriodEnd);
            remaining.push_back(&record);
        }
    // Each turn adds up and removes the records of the first payer left, so payers 7, 9, 7 give
    // one total for 7 and then one for 9. The front record matches its own payer, so the list
    // shrinks on each turn and the loop ends.
    while (!remaining.empty()) {
        const int payer = remaining.front()->Payer;
        double total = 0;
        // The predicate runs once for each record, which lets it add the amount while it decides
        // on the removal.
        std::erase_if(remaining, [&](const TMPayers* record) {
            if (record->Payer != payer)
                return false;
            total += record->Amount;
            return true;
        });
        // The daily shares add up with a hair of error, far below a millionth of a dollar:
        // to millionths first, then to the whole dollar with halves to even. Cents first
        // would carry 1,235.497 up to 1,236.
        const double settled = MoneyMath::ToPlaces(total, 6, MoneyMath::TRounding::Round);
        *totals << IntToStr(payer) << IntToStr(MoneyMath::Round(settled));
    }
    NewList(periodsField, periods);
    NewList(totalsField, totals);
}

// The target is emptied first, so a source of a type not handled below leaves it without a value
// instead of with an old one.
void CopyField(int source, int target)
{
    ReinitialiseField(target, dtNone);
    const TDataType kind = FieldType(source);
    switch (kind) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        ReinitialiseField(target, kind);
        SetFieldVal(target, GetFieldVal(source));
        break;
    case dtString:
    case dtSmallStr:
        SetFieldStr(target, GetFieldStr(source));
        break;
    case dtCheckBox:
        if (FieldChecked(source))
            SetFieldChecked(target);
        else
            SetFieldUnchecked(target);
        break;
    case dtList: {
        const QStringList* list = GetFieldLst(source);
        // The target gets a list object of its own, empty when the source has none, so that two
        // fields never hold the same pointer.
        SetFieldLst(target, list ? new QStringList(*list) : new QStringList);
        break;
    }
    default:
        break;
    }
}

void UpdateDependants()
{
    // The count must be complete before the first record is written, hence two loops. Values of 3,
    // 4 and 1 in field 1136 make two above 2, and every record gets 1 in field 733; values of 3, 4
    // and 5 make three, and each record gets its own value.
    const int count = WorkSheetRecCount(ATICalcs::DependantKind);
    int above2 = 0;
    for (int index = 0; index < count; ++index)
        if (GetWorksheetDoubleField(ATICalcs::DependantKind, index, 1136) > 2)
            ++above2;
    for (int number = 1; number <= count; ++number) {
        CreateWorksheet(ATICalcs::DependantKind, number);
        SetNumber(733, above2 <= 2 ? 1 : GetFieldVal(1136));
        SetNumber(1107, number);
        FreeWorksheet(ATICalcs::DependantKind, number);
    }
}

// The claimant record and the spouse and dependant records from the passes' schedule.
void WriteSchedule(const ATICalcs::TFamilySchedule& schedule)
{
    FamilyWSProfileSetUp(schedule.Profiles);
    constexpr int claimantListField = WorksheetBaseField + ClaimantKind;
    ClearField(claimantListField);
    CorrectInitField(claimantListField, dtWorksheet);
    CreateWorksheet(ClaimantKind, 1);
    UpdateClaimantZLTTags();
    // Recipient 0 is the claimant; the spouses below are recipients from 1, the same as their
    // record numbers.
    WriteMaintenance(schedule.Payers, 0, 720, 719);
    FreeWorksheet(ClaimantKind, 1);

    for (int number = 1, count = WorkSheetRecCount(ATICalcs::SpouseKind); number <= count; ++number) {
        CreateWorksheet(ATICalcs::SpouseKind, number);
        SetNumber(1110, number);
        WriteMaintenance(schedule.Payers, number, 1108, 1107);
        FreeWorksheet(ATICalcs::SpouseKind, number);
    }
    UpdateDependants();
}

// Without a family-assistance claim only the scratch fields and the claimant record go;
// with one, the spouse marks are set before the passes read the records.
template <typename TSpouse, typename TSchedule>
bool PreProcess(TSpouse&& yearEndSpouse, TSchedule&& schedule)
{
    ClearFieldMaps();
    // One filled field of the three is enough for a claim.
    if (AllFieldsNull({1246, 1247, 1248})) {
        ClearField(WorksheetBaseField + ClaimantKind);
        return true;
    }
    UpdateSpouseAtEndYear(yearEndSpouse());
    WriteSchedule(schedule());
    return true;
}

} // namespace LodgmentPreProcessUnit

using namespace LodgmentPreProcessUnit;

void UpdateSpouseAtEndYear() { UpdateSpouseAtEndYear(ATICalcs::GetSpouse(TaxYearEnd())); }

// The index counts from 0 and the record numbers from 1. With -1 no record matches, and each one
// that is visited is unchecked.
void UpdateSpouseAtEndYear(int spouse)
{
    for (int number = 1, count = WorkSheetRecCount(ATICalcs::SpouseKind); number <= count; ++number) {
        QString text;
        GetWorksheetStringField(ATICalcs::SpouseKind, number - 1, 712, text);
        // A record with a blank field 712 is passed over and keeps the mark it has.
        if (Trim(text).isEmpty())
            continue;
        CreateWorksheet(ATICalcs::SpouseKind, number);
        // Older returns kept the mark as a short text.
        const QString mark = FieldType(1109) == dtSmallStr ? GetFieldStr(1109) : QString();
        // The old letter only causes the change of type; whether the box is checked depends on the
        // index alone.
        if (mark == QLatin1String("Y") || mark == QLatin1String("N"))
            CorrectInitField(1109, dtCheckBox);
        if (number - 1 == spouse)
            SetFieldChecked(1109);
        else
            SetFieldUnchecked(1109);
        FreeWorksheet(ATICalcs::SpouseKind, number);
    }
}

void FamilyWSProfileSetUp()
{
    ATICalcs::TAllFamilyProfiles profiles;
    ATICalcs::GetFamilyProfiles(profiles);
    FamilyWSProfileSetUp(profiles);
}

// The list field is emptied and the records are numbered again from 1, so profiles of an earlier
// run do not stay behind a shorter list.
void FamilyWSProfileSetUp(const ATICalcs::TAllFamilyProfiles& profiles)
{
    constexpr int listField = WorksheetBaseField + ProfileKind;
    ClearField(listField);
    CorrectInitField(listField, dtWorksheet);
    for (size_t i = 0; i < profiles.size(); ++i) {
        const ATICalcs::TFamilyProfile& profile = profiles[i];
        const int number = int(i) + 1;
        CreateWorksheet(ProfileKind, number);
        SetNumber(710, number);
        if (profile.SpouseNo != 0)
            SetNumber(713, profile.SpouseNo);
        SetFieldStr(711, DateAsString(profile.FromDate));
        SetFieldStr(712, DateAsString(profile.ToDate));
        // Only a real split is written: 60 goes into field 714, while 0 and 100 leave it unset.
        if (profile.FTBSplitPer > 0 && profile.FTBSplitPer < 100)
            SetNumber(714, profile.FTBSplitPer);
        auto* periods = new QStringList;
        // A flat list of five entries a period, so a reader has to step through it by five.
        for (const ATICalcs::TDependantPeriod& period : profile.DependantPeriods)
            *periods << IntToStr(period.DepNo) << DateAsString(period.FromDate) << DateAsString(period.ToDate)
                     << period.StatusCodes << IntToStr(period.SharedCarePer);
        NewList(715, periods);
        FreeWorksheet(ProfileKind, number);
    }
}

void UpdateClaimantZLTTags()
{
    // Source field, then claimant field. Other kinds use the same target numbers, such as 710 for
    // the number of a profile, so running this with another record open would overwrite that
    // record's fields.
    static constexpr int pairs[][2] = {{11, 710},   {12, 711},   {13, 712},   {14, 713},   {15, 714},
                                       {16, 715},   {1246, 716}, {1247, 717}, {1248, 718}, {1249, 721}};
    for (const auto& pair : pairs)
        CopyField(pair[0], pair[1]);
}

bool LodgmentPreProcess()
{
    return PreProcess([] { return ATICalcs::GetSpouse(TaxYearEnd()); }, [] { return ATICalcs::GetFamilySchedule(); });
}

bool LodgmentPreProcess(int yearEndSpouse, const ATICalcs::TFamilySchedule& schedule)
{
    // The return type is spelled out because a deduced one would copy the whole schedule.
    return PreProcess([yearEndSpouse] { return yearEndSpouse; },
                      [&schedule]() -> const ATICalcs::TFamilySchedule& { return schedule; });
}
