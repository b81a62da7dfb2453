/*
 * Collects day counts for the Medicare levy exemption and passes them to the rules in
 * MedicareExemption. Each edit carries its field number as its tag, and fDayFields decides which
 * edits count as days. Showing a page first works out the totals its heading quotes, in fields 927
 * and 928. Typing, answering and leaving each read the edits afresh into a map keyed by field; a
 * broken rule shows a message and sets the days to 0, while an accepted route writes its fields
 * and sets the target page.
 */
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

// The day counts the pages show (<V927>, <V928>): display only, in two depreciation
// total fields that no depreciation worksheet holds open here.
constexpr int CategoryDaysField = 927;
// Its meaning depends on the page: the days without full exemption on the half exemption page, or
// one of the two categories on the category 2 and 3 page.
constexpr int OtherDaysField = 928;

// A display field's text for its label; pages 7416 and 7417 show an empty one as "0".
QString DaysText(int field, bool zeroWhenEmpty)
{
    if (zeroWhenEmpty && IsNULL(field))
        return QStringLiteral("0");
    return GetFieldAll(field);
}

// The category 1 conditions, by field; 8720 is field 872 as the page without a spouse
// words it.
struct TCondition {
    int field;
    const char* text;
};
const TCondition Conditions[] = {
    {871, "You had no dependants."},
    {872, "Each of your dependants (including your spouse) was in one of the exemption categories or had to pay the "
          "Medicare levy."},
    {8720, "Each of your dependants was in one of the exemption categories or had to pay the Medicare levy."},
    {873, "Your only dependant was your spouse who was not in an exemption category and had to pay the Medicare levy."},
    {874, "You had dependent children who were not in an exemption category but who were also dependants of your "
          "spouse who had to pay the Medicare levy."},
    {875, "You had dependent children who were not in an exemption category but who were also dependants of your "
          "spouse who was in exemption category 1, and you make a family agreement stating that your spouse will pay "
          "the half levy for your joint dependants."},
    {876, "You did not have a spouse but you had at least one dependant who was not in an exemption category and who "
          "did not have to pay the Medicare levy."},
    {877, "You had a spouse \xE2\x80\x93 with or without dependent children for that period \xE2\x80\x93 who was not "
          "in an exemption category and who did not have to pay the Medicare levy."},
    {878, "You had a spouse who met at least one of the category 1 medical conditions and you had a child who was not "
          "in an exemption category and was dependent on both of you, and you make a family agreement stating that "
          "you will pay the half levy for your joint dependants."},
};
// The day edits in the order of the page's conditions.
const char* const EditNames[] = {"edtConditionDays1", "edtConditionDays2", "edtConditionDays3", "edtConditionDays4",
                                 "edtConditionDays5"};
// A key for looking up the wording only. It must be turned into 872 before it is used as a field.
constexpr int WithoutSpouseWording = 8720;
constexpr int SpouseWording = 872;

const TControlDef FullHeading = {
    .kind = TCtl::Text,
    .name = "lblQuestion",
    .text = "<bold>You entered <V927> days in category 1.</bold>\n"
            "Enter the number of those days on which each condition applied."};
const TControlDef HalfHeading = {
    .kind = TCtl::Text,
    .name = "lblQuestion",
    .text = "<bold>Of your <V927> category 1 days, <V928> do not qualify for the full exemption.</bold>\n"
            "Enter the number of those days on which each condition applied."};

// The heading and one edit a condition.
std::vector<TControlDef> Category1Rows(const std::vector<int>& conditions, bool half)
{
    std::vector<TControlDef> rows{half ? HalfHeading : FullHeading};
    for (size_t i = 0; i < conditions.size() && i < std::size(EditNames); ++i) {
        for (const TCondition& condition : Conditions) {
            if (condition.field != conditions[i])
                continue;
            const int field = condition.field == WithoutSpouseWording ? SpouseWording : condition.field;
            rows.push_back({.kind = TCtl::Edit, .name = EditNames[i], .tag = field, .field = dtNumeric,
                            .text = condition.text, .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric});
        }
    }
    return rows;
}

// Makes the same change from 8720 to 872 as the edit tags. Without it the 872 edit would not be
// found in fDayFields, and its days would be left out of every total.
std::vector<int> DayFields(std::vector<int> conditions)
{
    for (int& field : conditions)
        if (field == WithoutSpouseWording)
            field = SpouseWording;
    return conditions;
}

} // namespace MedicareDayScreenUnit

// TMedicareDayScreen ---------------------------------------------------------------------------

TMedicareDayScreen::TMedicareDayScreen(QWidget* owner, std::span<const TControlDef> rows, std::vector<int> dayFields)
    : TQuestionScreen(owner), fDayFields(std::move(dayFields))
{
    // The edits exist only once BuildForm has run, so the searches below must come after it.
    BuildForm(rows);
    UseFieldReferences();
    for (TTaxEdit* edit : findChildren<TTaxEdit*>()) {
        if (std::find(fDayFields.begin(), fDayFields.end(), edit->Tag()) == fDayFields.end())
            continue;
        // Checks after each key, so that too many days are reported while typing and not only on
        // leaving.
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

// Zeroes all the day edits, not just the last one typed, so the user starts the split again.
void TMedicareDayScreen::RefuseDays(const QString& message)
{
    MessageBeep();
    MessageDlg(message, mtInformation, mbOK, 0);
    ZeroDays();
}

bool TMedicareDayScreen::Apply(const MedicareExemption::TRoute& route)
{
    // A refused route returns before anything is stored, so the fields keep their earlier values.
    if (route.Refused()) {
        RefuseDays(route.message);
        return false;
    }
    for (const auto& [field, value] : route.values)
        SetFieldVal(field, value);
    if (route.setActionCode)
        SetFieldStr(MedicareExemption::ActionCodeField, route.actionCode);
    // Clearing comes after storing, so a field named in both lists ends up empty.
    for (const int field : route.cleared)
        ClearField(field);
    SetTarget(route.page);
    return true;
}

void TMedicareDayScreen::CheckDaysOnLeave(const QString& message)
{
    // Reset first, so that an earlier refusal does not block a later attempt with valid days.
    ScreenValid = true;
    if (message.isEmpty())
        return;
    RefuseDays(message);
    ScreenValid = false;
}

void TMedicareDayScreen::CheckRunningTotal()
{
    // A total equal to DaysInYear is accepted; one day more is refused.
    if (MedicareExemption::DayTotal(ReadDays()) > MedicareExemption::DaysInYear)
        RefuseDays(MedicareExemption::TotalExceeded);
}

// TCategory1DayScreen --------------------------------------------------------------------------

TCategory1DayScreen::TCategory1DayScreen(QWidget* owner, const std::vector<int>& conditions, bool half)
    : TMedicareDayScreen(owner, MedicareDayScreenUnit::Category1Rows(conditions, half),
                         MedicareDayScreenUnit::DayFields(conditions)),
      fHalf(half)
{
}

void TCategory1DayScreen::FormShow(QObject*)
{
    namespace U = MedicareDayScreenUnit;
    SetFieldVal(U::CategoryDaysField, MedicareExemption::StoredDays({517, 518}));
    AnswerScreenTag(U::CategoryDaysField, U::DaysText(U::CategoryDaysField, false));
    // With 100 category 1 days stored, 70 of them at full exemption, field 927 shows 100 and field
    // 928 shows 30.
    if (fHalf) {
        SetFieldVal(U::OtherDaysField, MedicareExemption::StoredDays({517, 518}) -
                                           MedicareExemption::StoredDays({MedicareExemption::Category1FullDaysField}));
        AnswerScreenTag(U::OtherDaysField, U::DaysText(U::OtherDaysField, false));
    }
}

void TCategory1DayScreen::UserYesNo(QObject*)
{
    using namespace MedicareExemption;
    const int page = Global::PageIndex();
    // Only the full exemption route takes the spouse's state; both depend on the page number,
    // since pages differ in their conditions.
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
    // Category 3 gets whichever display field category 2 does not use: 928 when category 2 is in
    // 927, and the other way round. The page's text must refer to them in the same way.
    const int category3Field = fCategory2Field == U::CategoryDaysField ? U::OtherDaysField : U::CategoryDaysField;
    SetFieldVal(fCategory2Field, MedicareExemption::StoredDays({519, 520}));
    SetFieldVal(category3Field, MedicareExemption::StoredDays({521, 522}));
    for (const int field : {U::CategoryDaysField, U::OtherDaysField})
        AnswerScreenTag(field, U::DaysText(field, true));
}

// Needs no page number, as the route depends on the two day counts alone.
void TCategory23DayScreen::UserYesNo(QObject*) { Apply(MedicareExemption::RouteCategory23Days(ReadDays())); }
