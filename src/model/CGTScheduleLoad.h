// What the five parts of the capital gains schedule share: values read from a worksheet
// record through the setters, and the loads that open record 1 of their worksheet.
#pragma once

#include "model/SectionDesc.h"

class TQarnField;
class TQarnSection;
class TZltTagMap;

// Worksheet field N through the setter, the entered-zero marker read as 0; the map's tag.
void CGTRecordAmount(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
void CGTRecordString(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
// The text as it is, set directly.
void CGTRecordText(TQarnSection& self, TQarnField& value, const TZltTagMap* map);

constexpr TValueDesc wAmount(const char* name, int field)
{
    return vComputed(TValueKind::Double, name, CGTRecordAmount, field);
}
constexpr TValueDesc wString(const char* name, int field)
{
    return vComputed(TValueKind::String, name, CGTRecordString, field);
}
constexpr TValueDesc wText(const char* name, int field)
{
    return vComputed(TValueKind::String, name, CGTRecordText, field);
}

// Parts A to G: record 1 of the schedule worksheet, when it has records.
void LoadCGTScheduleAToG(TQarnSection& self, const TZltTagMap* map, bool flag);
// Parts H to O: record 1 of worksheet 469, when the return needs the full schedule.
void LoadCGTScheduleHToO(TQarnSection& self, const TZltTagMap* map, bool flag);
