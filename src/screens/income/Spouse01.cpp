// Page 7701: the spouse's name and period once more, for correction. The host shows
// page 7703 instead when no spouse's family name is stored.
#include "screens/common/QuestionScreen.h"
#include "screens/income/SpouseCommon.h"

#include "Morvik/TaxCheckBox.h"
#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Spouse01Unit {

// Field that takes the joined given names in StoreControls. The two parts keep their own fields
// through the rows from SpouseNameRows, so this one has to be rebuilt whenever they may have
// changed.
constexpr int GivenNamesField = 263;
const char* const Indent = "<X99999999999999999999999999999>";

// The sex rows carry their fields, but the constructor disables both boxes, so they can only show
// an answer given elsewhere. TextLbl6 has no text here because FormShow chooses it.
const TControlDef Summary[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "This is a summary of your spouse's details entered throughout the interview.\nMake any corrections "
             "if necessary, then select Next."},
    {.kind = TCtl::Text, .name = "TextLbl6"},
    {.kind = TCtl::Check, .name = "ChkMale", .tag = SpouseIsMaleField, .field = dtCheckBox, .text = "Male"},
    {.kind = TCtl::Check, .name = "ChkFemale", .tag = SpouseIsFemaleField, .field = dtCheckBox, .text = "Female"},
};

// The full-year box has no tag or field, unlike the date rows. Its state comes from
// TSpousePeriod::Show and goes back through ApplyBox on a click and StoreControls on leaving. Its
// caption is also set later, in FormShow.
const TControlDef Period[] = {
    DateRow("TaxEdit9", 265, "Spouse's date of birth (dd/mm/yyyy)"),
    {.kind = TCtl::Check, .name = "spouseFullYearCheckBox", .text = ""},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "If you did not have a spouse for the full year, enter the dates you had a spouse between "
             "<@StartTaxYear_Long> and <@EndTaxYear_Long>."},
    DateRow("fromTaxEdit", SpouseFromField, "From"),
    DateRow("toTaxEdit", SpouseToField, "To"),
};

// Filled by position: From outside, From without To, To outside, To without From. All four are
// plain strings, so two in the wrong order would still compile and show the wrong message.
const TSpousePeriodTexts Texts = {
    "If Date From is entered, then it must be within the current year.",
    "If Date From is entered, then Date To must also be entered.\r\n\r\nIf Date To is the end of the year, enter "
    "30/06/2015.",
    "If Date To is entered, then it must be within the current year.",
    "If Date To is entered, then Date From must also be entered.\r\n\r\nIf Date From is the start of the year, "
    "enter 01/07/2014.",
};

// Holds placeholders, so FormShow passes it through ReplaceVariables before it becomes the box's
// caption.
const char* const FullYearCaption =
    "Tick the box if you had a spouse for the full year <@StartTaxYear_Long> to <@EndTaxYear_Long>.";
const char* const FullYearHint = "Tick this box only if you had a spouse for the full year. \r\nIf you had a spouse "
                                 "for part of the year only, leave this box blank and complete the fields below.";
// Used when neither sex box is ticked; otherwise SpouseSexNote words the note.
const char* const NoSexNote =
    "Based on your answers in the Qarn interview, you do not need to indicate your spouse's sex. You cannot change "
    "this answer at this screen. If you wish to change this answer, you will need to click \"Personal Details\" on "
    "the main menu and then click \"Did you have a spouse at any time during <@IncomeYear>.";

} // namespace Spouse01Unit

class TSpouseScr1 : public TQuestionScreen {
public:
    explicit TSpouseScr1(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Spouse01Unit;
        // The three BuildForm calls give the order of the rows, and they come before the lookups
        // below because Control finds the widgets by the names in those rows.
        BuildForm(Summary);
        BuildForm(SpouseNameRows("TaxEdit1", "TaxEdit2", "TaxEdit3"));
        BuildForm(Period);
        fMale = Control<TTaxCheckBox>("ChkMale");
        fFemale = Control<TTaxCheckBox>("ChkFemale");
        fMale->setEnabled(false);
        fFemale->setEnabled(false);
        fFamily = Control<TTaxEdit>("TaxEdit1");
        fDOB = Control<TTaxEdit>("TaxEdit9");
        fFrom = Control<TTaxEdit>("fromTaxEdit");
        fTo = Control<TTaxEdit>("toTaxEdit");
        // Needs fFrom and fTo already looked up, since it keeps the pointers it is given. The
        // screen is its QObject parent and deletes it.
        fPeriod = new TSpousePeriod(this, Control<TTaxCheckBox>("spouseFullYearCheckBox"), fFrom, fTo,
                                    Control<TTextLbl>("TextLbl1"));
        // After the explanation the focus moves to the family name, which can be edited here.
        ExplainSpouseDateOfBirth(fDOB, fFamily);
        fFrom->OnExit = [this](QObject*) { fPeriod->DateExit(fFrom, SpouseFromField); };
        fTo->OnExit = [this](QObject*) { fPeriod->DateExit(fTo, SpouseToField); };
        // Recalculate still reads the box and the From edit, so it has to run while those controls
        // exist. Doing it here compares the state at Show with the final one once, not after each
        // change.
        OnDestroy = [this](QObject*) { fPeriod->Recalculate(); };
    }

    void FormShow(QObject*)
    {
        using namespace Spouse01Unit;
        auto* note = Control<TTextLbl>("TextLbl6");
        // Hidden first, so that without vision-impaired mode the empty label never shows.
        note->hide();
        if (VisionImpairedActive) {
            // With a box ticked, the male box alone decides the word: only Female ticked passes
            // false and gives "Female".
            const QString text = fMale->isChecked() || fFemale->isChecked() ? SpouseSexNote(fMale->isChecked())
                                                                            : QString::fromUtf8(NoSexNote);
            note->FMSetText({QString::fromLatin1(Indent) + TVariableManager::ReplaceVariables(text)});
            // The indent puts the note out of sight for the screen reader alone; one
            // line's height keeps its wrapped words from opening a gap on the page.
            note->setMaximumHeight(note->fontMetrics().height());
            note->show();
        }
        TTaxCheckBox* box = fPeriod->FullYear();
        box->setText(TVariableManager::ReplaceVariables(QString::fromUtf8(FullYearCaption)));
        box->SetHint(QString::fromUtf8(FullYearHint));
        // Loads the stored answer into the box and records the state that Recalculate later
        // compares against. Without this call the comparison would start from false for both
        // values.
        fPeriod->Show();
    }

    void UserYesNo(QObject*)
    {
        SetTarget(NextScreen);
    }

    // The full-year and part-year boxes and the joined given names, by every way off.
    void StoreControls(QObject*)
    {
        using namespace Spouse01Unit;
        // A full-year tick has already emptied To, so the two fields are not both set: To at
        // 31/12/2014 with the box clear stores full year off and part year on.
        SetFieldCheckedState(SpouseFullYearField, fPeriod->FullYear()->isChecked());
        SetFieldCheckedState(SpousePartYearField, !IsDateNull(fTo->text()));
        SetFieldStr(GivenNamesField, JoinGivenNames(Control<TTaxEdit>("TaxEdit2")->text(),
                                                    Control<TTaxEdit>("TaxEdit3")->text()));
    }

    // Holds on Back too.
    void CheckValid(QObject*, TCloseAction&)
    {
        // Stays false on each early return below; only reaching the end lets the page go.
        ScreenValid = false;
        // Asked before Check, because Check accepts two blank dates. Here they are acceptable only
        // with the box ticked.
        if (!fPeriod->FullYear()->isChecked() && fPeriod->BothDatesNull())
            return RefuseLeave(QStringLiteral("No period has been entered."), fPeriod->FullYear());
        QWidget* focus = nullptr;
        // Check also names the edit to go to, and it empties To when To lies before From.
        const QString message = fPeriod->Check(Spouse01Unit::Texts, focus);
        if (!message.isEmpty())
            return RefuseLeave(message, focus);
        if (fFamily->text().isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's family name."), fFamily);
        // The date of birth is required with the full-year box ticked; a part-year period that
        // passed Check does not ask for it.
        if (fPeriod->FullYear()->isChecked() && fDOB->text().trimmed().isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's date of birth."), fDOB);
        ScreenValid = true;
    }

private:
    // Writes both states, so that clearing the box also clears a tick stored on an earlier visit.
    static void SetFieldCheckedState(int field, bool checked)
    {
        if (checked)
            SetFieldChecked(field);
        else
            SetFieldUnchecked(field);
    }

    // Looked up once by name in the constructor. The widgets belong to the form, so nothing here
    // deletes them.
    TTaxCheckBox* fMale = nullptr;
    TTaxCheckBox* fFemale = nullptr;
    TTaxEdit* fFamily = nullptr;
    TTaxEdit* fDOB = nullptr;
    TTaxEdit* fFrom = nullptr;
    TTaxEdit* fTo = nullptr;
    TSpousePeriod* fPeriod = nullptr;
};

QARN_REGISTER_SCREEN(Spouse01, TSpouseScr1, QARN_SCREEN_HANDLER(TSpouseScr1, FormShow),
                     QARN_SCREEN_HANDLER(TSpouseScr1, UserYesNo), QARN_SCREEN_HANDLER(TSpouseScr1, CheckValid),
                     QARN_SCREEN_HANDLER(TSpouseScr1, StoreControls))
