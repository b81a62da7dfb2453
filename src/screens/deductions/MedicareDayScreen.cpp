#include "screens/deductions/MedicareDayScreen.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/ShellHelpers.h"
#include "shell/InterviewForm.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <utility>

namespace MedicareDayScreenUnit {

constexpr int CategoryDaysField = 927;
constexpr int OtherDaysField = 928;

// A display field's text for its label; pages 7416 and 7417 show an empty one as "0".
QString DaysText(int field, bool zeroWhenEmpty)
{
    if (zeroWhenEmpty && IsNULL(field))
        return QStringLiteral("0");
    return GetFieldAll(field);
}

} // namespace MedicareDayScreenUnit

// TMedicareDayScreen ---------------------------------------------------------------------------

TMedicareDayScreen::TMedicareDayScreen(QWidget* owner, std::span<const TControlDef> rows, std::vector<int> dayFields)
    : TQuestionScreen(owner), fDayFields(std::move(dayFields))
{
    BuildForm(rows);
    UseFieldReferences();
    for (TTaxEdit* edit : findChildren<TTaxEdit*>()) {
        if (std::find(fDayFields.begin(), fDayFields.end(), edit->Tag()) == fDayFields.end())
            continue;
        edit->OnKeyUp = [this](QObject*, int&, QChar&, Qt::KeyboardModifiers) { CheckRunningTotal(); };
    }
    // The conditions are whole sentences: they wrap beside their edits.
    for (QLabel* caption : findChildren<QLabel*>())
        if (caption->buddy())
            caption->setWordWrap(true);
}

void TMedicareDayScreen::ChildFormCreate(QObject*)
{
    for (TTaxEdit* edit : findChildren<TTaxEdit*>())
        if (std::find(fDayFields.begin(), fDayFields.end(), edit->Tag()) != fDayFields.end())
            edit->SetMaxVal(MedicareExemption::DaysInYear);
}

MedicareExemption::TDayEdits TMedicareDayScreen::ReadDays() const
{
    MedicareExemption::TDayEdits days;
    for (TTaxEdit* edit : findChildren<TTaxEdit*>()) {
        if (std::find(fDayFields.begin(), fDayFields.end(), edit->Tag()) == fDayFields.end())
            continue;
        // NumValue reads an unreadable text as 0 and never raises.
        days[edit->Tag()] = edit->NumValue();
    }
    return days;
}

void TMedicareDayScreen::ZeroDays()
{
    for (TTaxEdit* edit : findChildren<TTaxEdit*>())
        if (std::find(fDayFields.begin(), fDayFields.end(), edit->Tag()) != fDayFields.end())
            edit->setText(QStringLiteral("0"));
}

void TMedicareDayScreen::RefuseDays(const QString& message)
{
    MessageBeep();
    MessageDlg(message, mtInformation, mbOK, 0);
    ZeroDays();
}

bool TMedicareDayScreen::Apply(const MedicareExemption::TRoute& route)
{
    if (route.Refused()) {
        RefuseDays(route.message);
        return false;
    }
    for (const auto& [field, value] : route.values)
        SetFieldVal(field, value);
    if (route.setActionCode)
        SetFieldStr(MedicareExemption::ActionCodeField, route.actionCode);
    for (const int field : route.cleared)
        ClearField(field);
    SetTarget(route.page);
    return true;
}

void TMedicareDayScreen::CheckDaysOnLeave(const QString& message)
{
    ScreenValid = true;
    if (message.isEmpty())
        return;
    RefuseDays(message);
    ScreenValid = false;
}

void TMedicareDayScreen::CheckRunningTotal()
{
    if (MedicareExemption::DayTotal(ReadDays()) > MedicareExemption::DaysInYear)
        RefuseDays(MedicareExemption::TotalExceeded);
}

// TCategory1DayScreen --------------------------------------------------------------------------

TCategory1DayScreen::TCategory1DayScreen(QWidget* owner, std::span<const TControlDef> rows, std::vector<int> dayFields,
                                         bool half)
    : TMedicareDayScreen(owner, rows, std::move(dayFields)), fHalf(half)
{
}

void TCategory1DayScreen::FormShow(QObject*)
{
    namespace U = MedicareDayScreenUnit;
    SetFieldVal(U::CategoryDaysField, GetFieldVal(517) + GetFieldVal(518));
    AnswerScreenTag(U::CategoryDaysField, U::DaysText(U::CategoryDaysField, false));
    if (fHalf) {
        SetFieldVal(U::OtherDaysField, GetFieldVal(517) + GetFieldVal(518) -
                                           GetFieldVal(MedicareExemption::Category1FullDaysField));
        AnswerScreenTag(U::OtherDaysField, U::DaysText(U::OtherDaysField, false));
    }
}

void TCategory1DayScreen::UserYesNo(QObject*)
{
    using namespace MedicareExemption;
    const int page = Global::PageIndex();
    Apply(fHalf ? RouteHalfExemption(page, ReadDays()) : RouteFullExemption(page, ReadDays(), SpouseState()));
}

void TCategory1DayScreen::CheckValid(QObject*, TCloseAction&)
{
    using namespace MedicareExemption;
    CheckDaysOnLeave(fHalf ? CheckHalfExemptionDays(ReadDays()) : CheckFullExemptionDays(ReadDays()));
}

// TCategory23DayScreen -------------------------------------------------------------------------

TCategory23DayScreen::TCategory23DayScreen(QWidget* owner, std::span<const TControlDef> rows, int category2Field)
    : TMedicareDayScreen(owner, rows, {880, 879}), fCategory2Field(category2Field)
{
}

void TCategory23DayScreen::FormShow(QObject*)
{
    namespace U = MedicareDayScreenUnit;
    const int category3Field = fCategory2Field == U::CategoryDaysField ? U::OtherDaysField : U::CategoryDaysField;
    SetFieldVal(fCategory2Field, GetFieldVal(519) + GetFieldVal(520));
    SetFieldVal(category3Field, GetFieldVal(521) + GetFieldVal(522));
    for (const int field : {U::CategoryDaysField, U::OtherDaysField})
        AnswerScreenTag(field, U::DaysText(field, true));
}

void TCategory23DayScreen::UserYesNo(QObject*) { Apply(MedicareExemption::RouteCategory23Days(ReadDays())); }
