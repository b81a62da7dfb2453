/*
 * Loads the capital gains schedule sections from worksheet records. Each loader first checks
 * whether its worksheet applies, and leaves the section untouched if not; LoadRecord1 then opens
 * record 1, has the section's value table loaded and closes the record. The CGTRecord functions
 * are the callbacks behind that table and take their field number from the value's own line.
 */
#include "model/CGTScheduleLoad.h"

#include "core/FieldCatalogue.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"
#include "model/ZltTagMap.h"

#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

namespace CGTScheduleLoadUnit {

constexpr int ScheduleWorksheet = 2224;
constexpr int FullScheduleWorksheet = 469;

void SetTag(TQarnField& value, int field, const TZltTagMap* map)
{
    // Without a map the tag is set to empty text.
    value.SetZLTTag(map ? map->Tag(field) : QString());
}

// Each load opens and closes the record itself; the converter keeps a caller's record.
void LoadRecord1(int kind, TQarnSection& self, const TZltTagMap* map)
{
    // The record has to be open while the table loads, because the callbacks read its fields.
    CreateWorksheet(kind, 1);
    LoadTableValues(self, map);
    FreeWorksheet(kind, 1);
}

// Read from the return before any record is opened.
bool FullScheduleNeeded()
{
    // The worksheet must exist and one of the four conditions must hold. An amount of 10000 does
    // not qualify by itself; 10001 does.
    return WorksheetExist(FullScheduleWorksheet) &&
           (FieldChecked(2427) || FieldChecked(2769) || GetFieldVal(TotalCurrentYearCapitalGainsField, true) >= 10001 ||
            GetFieldVal(TotalCurrentYearCapitalLossesField, true) >= 10001);
}

} // namespace CGTScheduleLoadUnit

void CGTRecordAmount(TQarnSection& self, TQarnField& value, const TZltTagMap* map)
{
    const int field = LineOf(self, value).Field;
    // The cast is unchecked and relies on wAmount declaring the value as Double.
    SetDoubleValue(nullptr, static_cast<TQarnDoubleField&>(value), field, true, false);
    CGTScheduleLoadUnit::SetTag(value, field, map);
}

void CGTRecordString(TQarnSection& self, TQarnField& value, const TZltTagMap* map)
{
    const int field = LineOf(self, value).Field;
    SetStringValue(nullptr, static_cast<TQarnStringField&>(value), field, false);
    CGTScheduleLoadUnit::SetTag(value, field, map);
}

void CGTRecordText(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    // Bypasses the setter and assigns no tag, whatever map is passed.
    static_cast<TQarnStringField&>(value).SetValue(GetFieldStr(LineOf(self, value).Field));
}

void LoadCGTScheduleAToG(TQarnSection& self, const TZltTagMap* map, bool)
{
    if (WorksheetExist(CGTScheduleLoadUnit::ScheduleWorksheet))
        CGTScheduleLoadUnit::LoadRecord1(CGTScheduleLoadUnit::ScheduleWorksheet, self, map);
}

void LoadCGTScheduleHToO(TQarnSection& self, const TZltTagMap* map, bool)
{
    if (CGTScheduleLoadUnit::FullScheduleNeeded())
        CGTScheduleLoadUnit::LoadRecord1(CGTScheduleLoadUnit::FullScheduleWorksheet, self, map);
}
