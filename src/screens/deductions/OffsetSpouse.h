// What the spouse pages of the offsets (T1 page 5606, T3 page 6103, T6 page 6408) share
// beyond their tables: the date edits that store as they are left, the full-year answer,
// the spouse on the year's first day, and the recalculation of the dependant offsets
// when the page is gone.
#pragma once

#include "screens/common/QuestionScreen.h"

#include <QtCore/QString>

#include <array>

class QAbstractButton;
class QLineEdit;

namespace OffsetSpouse {

// The family name (262), first given name (580) and other names (581) edits.
std::array<TControlDef, 3> NameRows(const char* family, const char* given, const char* other);

// The "fromTaxEdit" and "toTaxEdit" edits: a text left behind goes to 268 or 269 and
// shows as stored.
void StoreDatesAsLeft(TQuestionScreen& screen);
// 266 from the box; 267 ticked when the To text is a date.
void StoreFullYearAnswer(const QAbstractButton* fullYear, const QString& toText);
// The box ticked: 268 and 269 and their edits emptied; the edits only while unticked.
void ApplyFullYear(TQuestionScreen& screen, bool ticked);
// The box ticked, or From on the year's first day.
bool OnFirstDay(const TQuestionScreen& screen, const QAbstractButton* fullYear);
// When the screen goes: RecalculateT1T8T10 with the state taken at its show and now.
void RecalculateWhenGone(TQuestionScreen& screen, const QAbstractButton* fullYear, const bool& fullYearBefore,
                         const bool& firstDayBefore);

} // namespace OffsetSpouse
