/*
 * Carries eligibility decisions into the stored fields and runs the zone-days pages. On those
 * pages FormShow works out the required total MaxDays from the stored day answers, every key
 * release recounts TotDays from the edits, and CheckValid compares the two on leaving. FormShow
 * has to run before anything is typed or checked, because MaxDays starts at 0 and any day entered
 * would exceed it.
 */
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/MoneyMath.h"
#include "core/ShellHelpers.h"
#include "shell/InterviewForm.h"

#include <vector>

namespace ZoneOffsetScreensUnit {
// DayEdits follows this order, so the zone A edit comes first in its list and is the one
// CheckValid hands to RefuseLeave.
const int DayFields[] = {ZoneADaysField, ZoneBDaysField, SpecialAreaDaysField};

std::vector<TControlDef> ZoneDaysRows(const char* heading, const char* zoneACaption)
{
    // The limits here hold for one edit at a time. 200 days in zone A and 200 in zone B each pass,
    // yet add up to 400, so the sum needs its own check in the key handler and in CheckValid.
    return {
        {.kind = TCtl::Text, .name = "lblQuestion", .text = heading},
        {.kind = TCtl::Edit, .name = "txdtZoneA", .tag = ZoneADaysField, .field = dtNumeric, .text = zoneACaption ? zoneACaption : "Number of days in zone A",
         .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric, .maxValue = ZoneOffset::DaysInYear},
        {.kind = TCtl::Edit, .name = "txdtZoneB", .tag = ZoneBDaysField, .field = dtNumeric, .text = "Number of days in zone B",
         .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric, .maxValue = ZoneOffset::DaysInYear},
        {.kind = TCtl::Edit, .name = "txdtSpecial", .tag = SpecialAreaDaysField, .field = dtNumeric,
         .text = "Number of days in a special area", .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric, .maxValue = ZoneOffset::DaysInYear},
        {.kind = TCtl::Text, .name = "NoDays", .text = "Total number of days entered: 0"},
    };
}
} // namespace ZoneOffsetScreensUnit

void ApplyZoneStep(const ZoneOffset::TStep& step)
{
    // Clearing comes before the claim box is set, so a tick given by the step survives even when
    // the claim field is among those cleared. Kept leaves the box as it is.
    for (const int field : step.cleared)
        ClearField(field);
    if (step.claim == ZoneOffset::TClaim::Ticked)
        SetFieldChecked(ZoneOffset::ClaimField);
    else if (step.claim == ZoneOffset::TClaim::Unticked)
        SetFieldUnchecked(ZoneOffset::ClaimField);
    TQuestionScreen::SetTarget(step.page);
}

int ZoneEditDays(const QWidget& screen, int field)
{
    // The edit on the screen takes precedence over the stored field, so days just typed count at
    // once. Part days are cut off, not rounded: 12.7 gives 12.
    for (TTaxEdit* edit : screen.findChildren<TTaxEdit*>())
        if (edit->Tag() == field)
            return static_cast<int>(MoneyMath::Trunc(edit->NumValue()));
    return static_cast<int>(MoneyMath::Trunc(GetFieldVal(field, true)));
}

QString ZoneAmountText(double value) { return FormatFloat(QStringLiteral("$#,##0"), value); }

TZoneDaysScreen::TZoneDaysScreen(QWidget* owner, const char* heading, int page, int nextPage,
                                 const char* zoneACaption)
    : TQuestionScreen(owner), fPage(page), fNextPage(nextPage)
{
    BuildForm(ZoneOffsetScreensUnit::ZoneDaysRows(heading, zoneACaption));
    UseFieldReferences();
    // BuildForm must have run by now, since DayEdits finds only edits that already exist.
    for (TTaxEdit* edit : DayEdits())
        edit->OnKeyUp = [this](QObject*, int&, QChar&, Qt::KeyboardModifiers) {
            ShowTotal();
            // Reaching the maximum exactly is fine. With MaxDays 183, entries of 100 and 83 pass,
            // while 100 and 90 make 190, which brings up the message and sets all the edits back
            // to 0.
            if (TotDays <= MaxDays)
                return;
            MessageBeep();
            MessageDlg(ZoneOffset::TooManyZoneDays(MaxDays), mtInformation, mbOK, 0);
            ZeroDays();
        };
}

QList<TTaxEdit*> TZoneDaysScreen::DayEdits() const
{
    QList<TTaxEdit*> edits;
    for (const int field : ZoneOffsetScreensUnit::DayFields)
        for (TTaxEdit* edit : findChildren<TTaxEdit*>())
            if (edit->Tag() == field)
                edits << edit;
    return edits;
}

void TZoneDaysScreen::ShowTotal()
{
    double total = 0;
    for (TTaxEdit* edit : DayEdits())
        total += edit->NumValue();
    TotDays = static_cast<int>(MoneyMath::Trunc(total));
    if (auto* label = Control<TTextLbl>("NoDays"))
        label->FMSetText({QStringLiteral("Total number of days entered: %1").arg(TotDays)});
}

void TZoneDaysScreen::ZeroDays()
{
    for (TTaxEdit* edit : DayEdits())
        edit->setText(QStringLiteral("0"));
    // Setting the text alone leaves TotDays and the label at the old sum, so they are worked out
    // again.
    ShowTotal();
}

void TZoneDaysScreen::FormShow(QObject*)
{
    MaxDays = ZoneOffset::RequiredZoneDays(fPage, GetFieldVal(486, true), GetFieldVal(487, true),
                                           GetFieldVal(427, true));
    SetFieldVal(ZoneOffset::RequiredDaysField, MaxDays);
    AnswerScreenTag(ZoneOffset::RequiredDaysField, QString::number(MaxDays));
    ShowTotal();
}

void TZoneDaysScreen::UserYesNo(QObject*) { SetTarget(fNextPage); }

// Next and Back alike: the days are stored either way, and the zone offset reads them.
void TZoneDaysScreen::CheckValid(QObject*, TCloseAction&)
{
    ScreenValid = true;
    // Days can change without a key release, for example by a paste with the mouse, so the total
    // is counted afresh before it is judged.
    ShowTotal();
    const QString message = ZoneOffset::ZoneDaysLeaveMessage(fPage, TotDays, MaxDays);
    if (message.isEmpty())
        return;
    // Only a total that is too high is wiped; one that is too low keeps its entries for the user
    // to add to. The message was built before the wipe and so still rests on the total as entered.
    if (TotDays > MaxDays)
        ZeroDays();
    const QList<TTaxEdit*> edits = DayEdits();
    RefuseLeave(message, edits.isEmpty() ? nullptr : edits.first());
}
