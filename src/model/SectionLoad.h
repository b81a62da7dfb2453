// The pieces of the standard load, for classes whose own load hooks add rules of their
// own (merged rows, a limit on items, grids inside worksheet records).
#pragma once

#include "model/SectionDesc.h"

#include <QtCore/QStringList>

#include <functional>

class TQarnCollection;
class TQarnField;

// The table line of a value of the section (a hook's own line); raises std::logic_error
// for a value the section does not hold.
const TValueDesc& LineOf(const TQarnSection& self, const TQarnField& value);

// One box of a "-1"/"0" answer pair worked out in code: the box named yesName shows
// "-1" for a yes, its partner "-1" for a no.
void SetMinus1Answer(TQarnSection& self, TQarnField& value, const char* yesName, bool yes);
// Every value of the table (nested objects included) by its source word, then the loss
// signs. Cells and the item rule are not touched.
void LoadTableValues(TQarnSection& self, const TZltTagMap* map);
// The Cell values of an item from one grid row that starts at line first of cells.
void FillItemFromCells(TQarnSection& item, const QStringList& cells, qsizetype first);
// One item per whole row of the list field whose tested cells are not all empty.
void AddGridItems(TQarnCollection& collection, const TItemSource& source);
// One item per non-empty line of the list field.
void AddMemoItems(TQarnCollection& collection, const TItemSource& source);
// Opens each record number 1 .. highest of the kind in the scratch fields, calls each,
// and closes it again; a number without stored values is not stored back. The scratch
// fields and the open record are put back afterwards, also when each raises.
void ForEachWorksheetRecord(int kind, const std::function<void(int number)>& each);
// Opens one record of the kind in the scratch fields, calls each and closes it again;
// the scratch fields and the open record are put back afterwards, also when each raises.
void WithWorksheetRecord(int kind, int number, const std::function<void()>& each);
// Hooks of values set directly from their line's field, never null and without a tag:
// an amount (an empty field or the entered zero gives 0), a text, a whole number.
void DirectFieldAmount(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
void DirectFieldText(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
void DirectFieldNumber(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
// One log line naming the section whose stored value could not be read (never the
// value): the load takes it as empty and goes on.
void ReportUnreadValue(const TQarnSection& self, const char* valueName);
