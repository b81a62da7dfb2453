// The spouse screens of the Medicare items (pages 7403, 7505) and of private health
// insurance (page 4604): the same spouse fields, the full-year box that empties and
// disables the dates, the died box that only a period ending before the year's end
// allows, and the snapshot that decides whether the dependant offsets are recalculated.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "screens/common/SpousePeriodCheck.h"

#include <span>

class QAbstractButton;
class QLineEdit;

class TSpouseScreen : public TQuestionScreen {
public:
    // The screen's heading rows, then the shared name and period rows, then the screen's
    // amounts.
    TSpouseScreen(QWidget* owner, std::span<const TControlDef> heading, std::span<const TControlDef> amounts);

protected:
    QLineEdit* FromEdit() const;
    QLineEdit* ToEdit() const;
    QAbstractButton* FullYearBox() const;
    QAbstractButton* DiedBox() const;
    // The box's text with the year's dates.
    void SetFullYearCaption();
    // The box ticked: dates emptied (in the fields too) and disabled, the died box
    // unticked and disabled; unticked: the dates and the died box enabled.
    void ApplyFullYear(bool ticked, bool clearFields);
    // A disabled died box is also unticked.
    void EnableDiedBox(bool enabled);
    // Pages 7505 and 4604: the full-year box and the died box react to the user as he
    // types; the dates are emptied at once, in the fields too, when the box is ticked.
    void FollowBoxesAsTyped();
    // Their show handler: 267 unticked, the boxes' state applied, the snapshot taken.
    void ShowPartYearState();
    // Their Next: 266 from the box, 267 ticked when the To text is a date.
    void StoreFullYearAnswer();
    // Their store step: a date text in either edit makes the year a part year.
    void MarkPartYearWhenDated();
    // The snapshot of the show handler.
    void TakeSnapshot();
    // The date instruction is a stop of the screen reader's tab order while the dates apply.
    void DateLabelTabStop();
    // The spouse is there on 1 July: the box ticked or the From date the year's first day.
    bool HasSpouseOnFirstDay() const;
    // RecalculateT1T8T10 with the snapshot and the state now.
    void Recalculate();
    // Field 263 from the given-name edits.
    void StoreGivenNames();
    // The amount of the edit bound to the field (emptied when the edit is empty).
    void StoreAmount(int field);
    // Fields 268 and 269 from the date edits.
    void StoreDates();

    bool fullYearChecked = false;
    bool prevHasSpouseOnFirstDay = false;
    QString dateToValue;
};
