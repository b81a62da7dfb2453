/*
 * Builds the spouse rows shared by several screens and keeps the full-year box, the two dates and
 * the died box in step with each other and with their fields. The show step applies the boxes'
 * state and then takes a snapshot; the store methods write names, dates and amounts from the
 * edits. Recalculate hands the snapshot and the present state to a hook, so the snapshot has to be
 * taken before it for the comparison to mean anything.
 */
#include "screens/deductions/SpouseScreen.h"

#include "Morvik/Textlbl.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/VariableManager.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <utility>

namespace SpouseScreenUnit {

constexpr int GivenNamesField = 263;
const char* const FullYearCaption =
    "Tick the box if you had a spouse for the full year <@StartTaxYear_Long> to <@EndTaxYear_Long>.";

const char* const NameChars = "A..Z,a..z,0..9,-, ,'";

const TControlDef NameAndPeriod[] = {
    {.kind = TCtl::Edit, .name = "edtFamilyName", .tag = SpouseFamilyNameField, .field = dtString, .text = "Spouse's family name",
     .validChars = NameChars, .maxLength = 30},
    {.kind = TCtl::Edit, .name = "edtGivenName", .tag = SpouseGivenNameField, .field = dtString, .text = "First given name",
     .validChars = NameChars, .maxLength = 15},
    {.kind = TCtl::Edit, .name = "edtOtherName", .tag = SpouseOtherGivenNamesField, .field = dtString, .text = "Other given names",
     .validChars = NameChars, .maxLength = 30},
    {.kind = TCtl::Check, .name = "chkSpouseFullYear", .tag = SpouseFullYearField, .field = dtCheckBox,
     .text = "Tick the box if you had a spouse for the full year."},
    {.kind = TCtl::Text, .name = "lblDates",
     .text = "If you had a spouse for only part of the year, enter the dates (dd/mm/yyyy)."},
    {.kind = TCtl::Edit, .name = "fromTaxEdit", .tag = SpouseFromField, .field = dtString, .text = "Had a spouse from",
     .validChars = "0..9,/", .maxLength = 10, .numeric = ntDate,
     .hint = "The first day you had a spouse during the year"},
    {.kind = TCtl::Edit, .name = "toTaxEdit", .tag = SpouseToField, .field = dtString, .text = "Had a spouse to",
     .validChars = "0..9,/", .maxLength = 10, .numeric = ntDate,
     .hint = "The last day you had a spouse during the year"},
    {.kind = TCtl::Check, .name = "chbSpouseDied", .tag = 1312, .field = dtCheckBox,
     .text = "Tick the box only if your spouse died during the year and you did not have another spouse before "
             "the end of the year."},
};

} // namespace SpouseScreenUnit

TSpouseScreen::TSpouseScreen(QWidget* owner, std::span<const TControlDef> heading,
                             std::span<const TControlDef> amounts)
    : TQuestionScreen(owner)
{
    // The rows are built in the order of the three calls, and the name and date edits must exist
    // before the loop below looks them up by name.
    BuildForm(heading);
    BuildForm(SpouseScreenUnit::NameAndPeriod);
    BuildForm(amounts);
    // Names and dates read from the left, amounts from the right.
    for (const char* name : {"edtFamilyName", "edtGivenName", "edtOtherName", "fromTaxEdit", "toTaxEdit"})
        Control<TTaxEdit>(name)->SetAlignment(taLeftJustify);
}

QLineEdit* TSpouseScreen::FromEdit() const
{
    return Control<QLineEdit>("fromTaxEdit");
}

QLineEdit* TSpouseScreen::ToEdit() const
{
    return Control<QLineEdit>("toTaxEdit");
}

QAbstractButton* TSpouseScreen::FullYearBox() const
{
    return Control<QAbstractButton>("chkSpouseFullYear");
}

QAbstractButton* TSpouseScreen::DiedBox() const
{
    return Control<QAbstractButton>("chbSpouseDied");
}

void TSpouseScreen::SetFullYearCaption()
{
    FullYearBox()->setText(TVariableManager::ReplaceVariables(QString::fromUtf8(SpouseScreenUnit::FullYearCaption)));
}

// Ticking empties the edits in either case; clearFields decides about the stored dates alone. The
// died box is set last because clearing the To edit can fire the textChanged handler of
// FollowBoxesAsTyped, and this step must have the final word.
void TSpouseScreen::ApplyFullYear(bool ticked, bool clearFields)
{
    if (ticked) {
        if (clearFields) {
            ClearField(SpouseFromField);
            ClearField(SpouseToField);
        }
        FromEdit()->clear();
        ToEdit()->clear();
    }
    FromEdit()->setEnabled(!ticked);
    ToEdit()->setEnabled(!ticked);
    EnableDiedBox(!ticked);
}

void TSpouseScreen::EnableDiedBox(bool enabled)
{
    DiedBox()->setEnabled(enabled);
    if (!enabled)
        DiedBox()->setChecked(false);
}

void TSpouseScreen::TakeSnapshot()
{
    fullYearChecked = FullYearBox()->isChecked();
    prevHasSpouseOnFirstDay = HasSpouseOnFirstDay();
    dateToValue = ToEdit()->text();
}

void TSpouseScreen::DateLabelTabStop()
{
    if (auto* label = Control<TTextLbl>("lblDates"))
        label->SetTabStop(VisionImpairedActive && !FullYearBox()->isChecked());
}

bool TSpouseScreen::HasSpouseOnFirstDay() const
{
    return FullYearBox()->isChecked() || FromEdit()->text() == SpousePeriod::YearStart;
}

// Without a hook nothing happens. The arguments go in pairs, then and now: a box unticked at the
// snapshot, with a From date after the first day, and ticked since gives false, true, false, true.
void TSpouseScreen::Recalculate()
{
    if (SpouseHooks().RecalculateT1T8T10)
        SpouseHooks().RecalculateT1T8T10(fullYearChecked, FullYearBox()->isChecked(), prevHasSpouseOnFirstDay,
                                         HasSpouseOnFirstDay());
}

void TSpouseScreen::StoreGivenNames()
{
    SetFieldStr(SpouseScreenUnit::GivenNamesField,
                SpousePeriod::GivenNames(Control<QLineEdit>("edtGivenName")->text(),
                                         Control<QLineEdit>("edtOtherName")->text()));
}

void TSpouseScreen::StoreDates()
{
    for (const auto& [field, edit] : {std::pair{SpouseFromField, FromEdit()}, {SpouseToField, ToEdit()}}) {
        if (SpousePeriod::IsBlank(edit->text()))
            ClearField(field);
        else
            SetFieldStr(field, edit->text());
    }
}

// The edit is found by its tag; when none carries the field number the field stays as it was. An
// empty edit clears the field instead of storing 0, so no answer stays distinct from a typed 0.
void TSpouseScreen::StoreAmount(int field)
{
    for (TTaxEdit* edit : findChildren<TTaxEdit*>()) {
        if (edit->Tag() != field)
            continue;
        if (edit->text().trimmed().isEmpty())
            ClearField(field);
        else
            SetFieldVal(field, edit->NumValue());
    }
}

// clicked comes from the user and not from setChecked, so setting the box in code does not empty
// the stored dates. textChanged also fires when code changes the To text, which keeps the died box
// in step then too.
void TSpouseScreen::FollowBoxesAsTyped()
{
    connect(FullYearBox(), &QAbstractButton::clicked, this, [this](bool ticked) {
        SetFieldUnchecked(SpousePartYearField);
        ApplyFullYear(ticked, true);
        if (!ticked) {
            FromEdit()->setStyleSheet(QString());
            ToEdit()->setStyleSheet(QString());
        }
    });
    connect(ToEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { EnableDiedBox(!SpousePeriod::EndsOnLastDay(text)); });
}

// ApplyFullYear enables the died box for an unticked year, so the test of the To date must follow
// it. The snapshot comes last to hold the state after any clearing.
void TSpouseScreen::ShowPartYearState()
{
    SetFullYearCaption();
    SetFieldUnchecked(SpousePartYearField);
    const bool ticked = FullYearBox()->isChecked();
    ApplyFullYear(ticked, true);
    if (!ticked)
        EnableDiedBox(ToEdit()->text() != SpousePeriod::YearEnd);
    TakeSnapshot();
}

// The part-year field is settled by the To text alone, whatever SetYesNoBoxes put there: an
// unticked box with no To date leaves it unchecked.
void TSpouseScreen::StoreFullYearAnswer()
{
    SetYesNoBoxes(SpouseFullYearField, SpousePartYearField, FullYearBox()->isChecked());
    SetFieldUnchecked(SpousePartYearField);
    if (!IsDateNull(ToEdit()->text()))
        SetFieldChecked(SpousePartYearField);
}

// One filled date is enough. With both blank neither field is touched, so an earlier full-year
// answer stands.
void TSpouseScreen::MarkPartYearWhenDated()
{
    if (!SpousePeriod::IsBlank(FromEdit()->text()) || !SpousePeriod::IsBlank(ToEdit()->text()))
        SetYesNoBoxes(SpousePartYearField, SpouseFullYearField, true);
}
