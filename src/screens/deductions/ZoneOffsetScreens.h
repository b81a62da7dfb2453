// What the screens of the zone or overseas forces offset item (T4) share: applying an
// eligibility step, reading a day edit, the zone-days pages and the amount labels.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

// Clears and unchecks what the step names and makes its page current.
void ApplyZoneStep(const ZoneOffset::TStep& step);
// The whole days of the screen's edit bound to the field; the stored field without one.
int ZoneEditDays(const QWidget& screen, int field);
// A field as the labels show an amount: currency without cents.
QString ZoneAmountText(double value);

// Pages 6210 to 6212: the days in zone A, zone B and the special areas must add up
// to the days the earlier answers require.
class TZoneDaysScreen : public TQuestionScreen {
public:
    // heading: the question's markup above the three edits.
    // zoneACaption: the zone A edit's caption; the plain one when null.
    TZoneDaysScreen(QWidget* owner, const char* heading, int page, int nextPage, const char* zoneACaption = nullptr);

    void FormShow(QObject* sender);
    void UserYesNo(QObject* sender);
    void CheckValid(QObject* sender, TCloseAction& action);

    int TotDays = 0;
    int MaxDays = 0;

private:
    QList<TTaxEdit*> DayEdits() const;
    void ShowTotal();
    void ZeroDays();

    int fPage;
    int fNextPage;
};
