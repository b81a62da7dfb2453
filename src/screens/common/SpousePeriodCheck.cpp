/*
 * Checks the spouse controls of a screen against a list of steps supplied by that screen. The
 * helpers find edits by name or by field tag and turn their texts into dates or amounts, with a
 * missing control reading as empty. The main routine sets the shared ScreenValid flag to true,
 * walks the steps in order and reports a failure through the screen's RefuseLeave, which makes the
 * screen invalid. The order of the steps matters: it decides which message comes first, and on
 * Back it decides which steps run before the check is cut short.
 */
#include "screens/common/SpousePeriodCheck.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcZoneOffsets.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <optional>

namespace SpousePeriodCheckUnit {

// The spouse was 55 to 59 at some time in the year: born after the first date, on or
// before the second.
const QString OldestBirth = QStringLiteral("01/07/1954");
// Someone born on 01/07/1954 is already 60 on the first day of the year and fails; someone born on
// 30/06/1960 turns 55 on its last day and passes.
const QString YoungestBirth = QStringLiteral("30/06/1960");
const QString NoBirthDate = QStringLiteral("Enter your spouse's date of birth.");

// Gives nullopt both for a null date and for a text that does not parse as day/month/year, so
// callers that must tell "missing" from "wrong" have to test the text first.
std::optional<TDateTime> DateOf(const QString& text)
{
    TDateTime date;
    if (IsDateNull(text) || !TryStrToDate(Trim(text), date, QStringLiteral("dd/mm/yyyy")))
        return std::nullopt;
    return date;
}

// Both ends count: 30/06/2015 is within the year, 01/07/2015 is not. The year's own texts are
// dereferenced unchecked, so they must stay parseable dates.
bool WithinYear(const QString& text)
{
    const std::optional<TDateTime> date = DateOf(text);
    return date && *date >= *DateOf(SpousePeriod::YearStart) && *date <= *DateOf(SpousePeriod::YearEnd);
}

// Relies on the order of the enumeration: the date checks come first and ToBeforeFrom is the last
// of them. A new date check must be placed before it.
bool IsDateStep(TSpouseCheck check)
{
    return check <= TSpouseCheck::ToBeforeFrom;
}

QLineEdit* EditNamed(const TQuestionScreen& screen, const char* name)
{
    return screen.Control<QLineEdit>(name);
}

// Takes the first tax edit whose tag is the field number. A null result is harmless to TextOf and
// AmountOf, which read it as empty and 0.
QWidget* EditOfField(const TQuestionScreen& screen, int field)
{
    for (TTaxEdit* edit : screen.findChildren<TTaxEdit*>()) {
        if (edit->Tag() == field)
            return edit;
    }
    return nullptr;
}

QString TextOf(const QWidget* widget)
{
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit ? edit->text() : QString();
}

// Commas and dollar signs are dropped first, so "$1,250.50" reads as 1250.5. A text that is still
// no number counts as 0.
double AmountOf(const QWidget* widget)
{
    bool ok = false;
    const double value = TextOf(widget).remove(QLatin1Char(',')).remove(QLatin1Char('$')).trimmed().toDouble(&ok);
    return ok ? value : 0;
}

bool Ticked(const TQuestionScreen& screen, const char* name)
{
    const auto* box = screen.Control<QAbstractButton>(name);
    return box && box->isChecked();
}

} // namespace SpousePeriodCheckUnit

namespace SpousePeriod {

bool IsBlank(const QString& text)
{
    // The empty mask is compared untrimmed and must match blank for blank. A partly typed date is
    // therefore not blank and goes on to the date checks.
    return Trim(text).isEmpty() || text == QLatin1String("  /  /    ");
}

bool EndsOnLastDay(const QString& text)
{
    return text == YearEnd || text == QLatin1String("30062015") || text == QLatin1String("300615");
}

QString GivenNames(const QString& first, const QString& others)
{
    const QString rest = Trim(others);
    return rest.isEmpty() ? Trim(first) : Trim(first) + QLatin1Char(' ') + rest;
}

} // namespace SpousePeriod

TSpouseHooks& SpouseHooks()
{
    // Created on the first call and shared from then on; because a reference is returned, a
    // function assigned to the slot stays in place for later callers.
    static TSpouseHooks hooks{&RecalculateT1T8T10};
    return hooks;
}

// Steps that do not fail leave no trace. A failing one picks its focus, may empty that edit and
// then refuses the leave; the result is the ScreenValid flag at the end.
bool CheckSpousePeriod(TQuestionScreen& screen, const TSpouseCheckPolicy& policy)
{
    namespace U = SpousePeriodCheckUnit;
    const bool back = TQuestionScreen::LeavingByBack();
    ScreenValid = true;
    QLineEdit* fromEdit = U::EditNamed(screen, "fromTaxEdit");
    QLineEdit* toEdit = U::EditNamed(screen, "toTaxEdit");
    // The texts are read afresh at each use, because a failing step may empty an edit. A From date
    // emptied by one step is missing for the steps after it.
    const auto from = [&] { return U::TextOf(fromEdit); };
    const auto to = [&] { return U::TextOf(toEdit); };
    const auto given = [](const QString& text) { return !SpousePeriod::IsBlank(text); };
    const bool fullYear = U::Ticked(screen, "chkSpouseFullYear");
    bool backRuleDone = false;

    for (const TSpouseCheckStep& step : policy.steps) {
        const bool dateStep = U::IsDateStep(step.check);
        // After a failure, only further date steps may run, and only when the policy shows every
        // date message. The first step of another kind ends the loop, so date steps listed behind
        // it are not reached.
        if (!ScreenValid && !(dateStep && policy.showEveryDateMessage))
            break;
        // Runs once, at the first step that is neither a date nor an age check. On Back the steps
        // from here on are skipped, so date and age steps must be listed before the others to take
        // effect.
        if (!dateStep && step.check != TSpouseCheck::LumpSumAge && !backRuleDone) {
            // Back lets the rest through once the dates and the age hold.
            backRuleDone = true;
            if (back) {
                if (!IsDateNull(from()) || !IsDateNull(to())) {
                    SetFieldUnchecked(SpouseFullYearField);
                    SetFieldChecked(SpousePartYearField);
                }
                return ScreenValid;
            }
        }
        QWidget* focus = nullptr;
        bool fails = false;
        switch (step.check) {
        // To is blamed for the gap and gets the focus. With diedAllowsOpenPeriod and the died box
        // ticked, an open period passes.
        case TSpouseCheck::FromWithoutTo:
            fails = given(from()) && !given(to()) && !(policy.diedAllowsOpenPeriod && U::Ticked(screen, "chbSpouseDied"));
            focus = toEdit;
            break;
        case TSpouseCheck::FromOutsideYear:
            // A text that is no date is outside the year too.
            fails = given(from()) && (!policy.fromOutsideNeedsTo || given(to())) && !U::WithinYear(from());
            focus = fromEdit;
            break;
        case TSpouseCheck::ToWithoutFrom:
            fails = given(to()) && !given(from());
            focus = fromEdit;
            break;
        case TSpouseCheck::ToOutsideYear:
            fails = given(to()) && (given(from()) || !policy.toOutsideNeedsFrom) && !U::WithinYear(to());
            focus = toEdit;
            break;
        // Compared only when both texts are real dates; a missing or unreadable one is left to the
        // other date steps.
        case TSpouseCheck::ToBeforeFrom: {
            const std::optional<TDateTime> start = U::DateOf(from());
            const std::optional<TDateTime> end = U::DateOf(to());
            fails = start && end && *end < *start;
            focus = toEdit;
            break;
        }
        case TSpouseCheck::LumpSumAge: {
            // These two "continue" statements act on the loop over the steps, not on the switch:
            // the age rule is passed over and the next step follows.
            if (back && !policy.lumpSumOnBack)
                continue;
            focus = U::EditOfField(screen, step.field);
            // An absent edit, an empty text and 0 all end here, so the birth date is asked for
            // only when there is a lump sum.
            if (U::AmountOf(focus) <= 0)
                continue;
            const std::optional<TDateTime> birth = U::DateOf(GetFieldStr(SpouseDateOfBirthField));
            if (!birth) {
                // No date to take the age from: the user is asked for it, and the amount stays.
                screen.RefuseLeave(U::NoBirthDate, focus);
                return false;
            }
            // The lower bound is excluded and the upper included: 01/07/1954 fails, 02/07/1954 and
            // 30/06/1960 pass, 01/07/1960 fails.
            fails = *birth <= *U::DateOf(U::OldestBirth) || *birth > *U::DateOf(U::YoungestBirth);
            break;
        }
        case TSpouseCheck::NoPeriod:
            fails = !fullYear && IsDateNull(from()) && IsDateNull(to());
            focus = screen.Control<QWidget>("chkSpouseFullYear");
            break;
        case TSpouseCheck::FamilyName:
            focus = screen.Control<QWidget>("edtFamilyName");
            fails = Trim(U::TextOf(focus)).isEmpty();
            break;
        case TSpouseCheck::Amount: {
            // A ticked full-year box calls for the amount whatever the dates say. Only a blank
            // text fails, so an entered 0 satisfies the step.
            const bool required = fullYear || (policy.amountsByToDate ? !IsDateNull(to()) : given(from()) && given(to()));
            focus = U::EditOfField(screen, step.field);
            fails = required && Trim(U::TextOf(focus)).isEmpty();
            break;
        }
        }
        if (!fails)
            continue;
        // The step's own control name replaces the default focus, and the emptying below then
        // applies to that control. The name must not be a null pointer; an empty string keeps the
        // default.
        if (*step.focus)
            focus = screen.Control<QWidget>(step.focus);
        if (step.empty) {
            if (auto* edit = qobject_cast<QLineEdit*>(focus))
                edit->clear();
        }
        screen.RefuseLeave(QString::fromUtf8(step.message), focus);
    }
    return ScreenValid;
}
