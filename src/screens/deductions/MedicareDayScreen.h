// The day-count screens of the Medicare levy reduction or exemption item (pages 7405
// to 7417): day edits of at most 365, the running total while typing, edits that read
// without raising, and the route of MedicareExemptionRoute applied to the field store.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "screens/deductions/MedicareExemptionRoute.h"
#include "shell/ScreenClasses.h"

#include <span>
#include <vector>

class TMedicareDayScreen : public TQuestionScreen {
public:
    // dayFields: the screen's day edits, by bound field.
    TMedicareDayScreen(QWidget* owner, std::span<const TControlDef> rows, std::vector<int> dayFields);

    // The create handler: every day edit takes at most 365.
    void ChildFormCreate(QObject*);

protected:
    // The edits' days; an empty or unreadable edit reads 0, a typed zero EnteredZero.
    MedicareExemption::TDayEdits ReadDays() const;
    // Every day edit shows 0.
    void ZeroDays();
    // The beep, the message and the edits set to 0.
    void RefuseDays(const QString& message);
    // Writes the route's fields and makes its page current; a refused route refuses.
    bool Apply(const MedicareExemption::TRoute& route);
    // The leave check of the category 1 pages: a failed day check holds on every leave,
    // Back and the menu as well, so the edits' days are never stored unchecked.
    void CheckDaysOnLeave(const QString& message);

private:
    void CheckRunningTotal();

    std::vector<int> fDayFields;
};

// The full-exemption (7406 to 7408) and half-exemption (7409 to 7413) pages: category 1
// days and the days that do not qualify shown in the labels, and the day check both on
// Next and on every leave.
class TCategory1DayScreen : public TMedicareDayScreen {
public:
    // conditions: the day edits' fields in order; 8720 stands for field 872 in the words
    // of the page without a spouse.
    TCategory1DayScreen(QWidget* owner, const std::vector<int>& conditions, bool half);

    void FormShow(QObject*);
    void UserYesNo(QObject*);
    void CheckValid(QObject*, TCloseAction&);

private:
    bool fHalf;
};

// Pages 7416 and 7417: the category 2 and 3 days, each in the label field the page names.
class TCategory23DayScreen : public TMedicareDayScreen {
public:
    TCategory23DayScreen(QWidget* owner, std::span<const TControlDef> rows, int category2Field);

    void FormShow(QObject*);
    void UserYesNo(QObject*);

private:
    int fCategory2Field;
};
