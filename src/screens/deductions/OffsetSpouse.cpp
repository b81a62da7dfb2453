/*
 * Moves the spouse's period between the edits of an offset page and the field store. Each date is
 * stored as its edit is left, the full-year box empties and locks both dates, and the dependant
 * offsets are recalculated when the screen is destroyed. The helpers find the date edits by the
 * names "fromTaxEdit" and "toTaxEdit", so a page using them must name its controls that way.
 */
#include "screens/deductions/OffsetSpouse.h"

#include "screens/common/QuestionScreen.h"
#include "screens/common/SpousePeriodCheck.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <utility>

namespace OffsetSpouseUnit {


} // namespace OffsetSpouseUnit

namespace OffsetSpouse {

std::array<TControlDef, 3> NameRows(const char* family, const char* given, const char* other)
{
    const char* const chars = "A..Z,a..z,0..9,-, ,'";
    return {{
        {.kind = TCtl::Edit, .name = family, .tag = SpouseFamilyNameField, .field = dtString, .text = "Spouse's family name",
         .validChars = chars, .maxLength = 30},
        {.kind = TCtl::Edit, .name = given, .tag = SpouseGivenNameField, .field = dtString, .text = "First given name",
         .validChars = chars, .maxLength = 15},
        {.kind = TCtl::Edit, .name = other, .tag = SpouseOtherGivenNamesField, .field = dtString, .text = "Other given names",
         .validChars = chars, .maxLength = 30},
    }};
}

void StoreDatesAsLeft(TQuestionScreen& screen)
{
    namespace U = OffsetSpouseUnit;
    for (const auto& [name, field] : {std::pair{"fromTaxEdit", SpouseFromField}, {"toTaxEdit", SpouseToField}}) {
        // On the edit's own exit, after its checks have put a typed date in its form.
        TTaxEdit* edit = screen.Control<TTaxEdit>(name);
        edit->OnExit = [edit, field = field](QObject*) {
            if (Trim(edit->text()).isEmpty())
                return;
            // Stored and read back, so the edit shows the date in the store's own form. An emptied
            // edit returns above and leaves the stored date as it was.
            SetFieldStr(field, edit->text());
            edit->setText(GetFieldStr(field));
        };
    }
}

void StoreFullYearAnswer(const QAbstractButton* fullYear, const QString& toText)
{
    namespace U = OffsetSpouseUnit;
    TQuestionScreen::SetYesNoBoxes(SpouseFullYearField, SpousePartYearField, fullYear->isChecked());
    // Field 267 is reset after the pair is set, so in the end it depends on the To text alone and
    // not on the full-year box.
    SetFieldUnchecked(SpousePartYearField);
    if (!IsDateNull(toText))
        SetFieldChecked(SpousePartYearField);
}

void ApplyFullYear(TQuestionScreen& screen, bool ticked)
{
    namespace U = OffsetSpouseUnit;
    for (const char* name : {"fromTaxEdit", "toTaxEdit"}) {
        QLineEdit* edit = screen.Control<QLineEdit>(name);
        if (ticked)
            edit->clear();
        // Unticking enables the edits again but does not bring back the dates cleared by ticking.
        edit->setEnabled(!ticked);
    }
    if (ticked) {
        ClearField(SpouseFromField);
        ClearField(SpouseToField);
    }
}

bool OnFirstDay(const TQuestionScreen& screen, const QAbstractButton* fullYear)
{
    return fullYear->isChecked() || screen.Control<QLineEdit>("fromTaxEdit")->text() == SpousePeriod::YearStart;
}

void RecalculateWhenGone(TQuestionScreen& screen, const QAbstractButton* fullYear, const bool& fullYearBefore,
                         const bool& firstDayBefore)
{
    // The two earlier states are held by reference: the caller's variables must outlive the
    // screen, and the values they have at destruction are the ones passed on. The box and the From
    // edit must also still exist then, because both are read here.
    screen.OnDestroy = [&screen, fullYear, &fullYearBefore, &firstDayBefore](QObject*) {
        if (SpouseHooks().RecalculateT1T8T10)
            SpouseHooks().RecalculateT1T8T10(fullYearBefore, fullYear->isChecked(), firstDayBefore,
                                             OnFirstDay(screen, fullYear));
    };
}

} // namespace OffsetSpouse
