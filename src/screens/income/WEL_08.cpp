// Page 229: the spouse's customer reference number and identity for the consent to
// repay their Family Assistance debt.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/SpouseCommon.h"

#include "Morvik/TaxCheckBox.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/InterviewShortcuts.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/ReviewLabels.h"
#include "core/TaxpayerPredicates.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace WEL_08Unit {

// The consent keeps its own copy of the spouse's given names and date of birth; StoreControls
// fills the first, the date box's exit handler the second.
constexpr int ConsentGivenNamesField = 255;
constexpr int ConsentDateOfBirthField = 256;
constexpr int TaxpayerMaleField = 4;
constexpr int TaxpayerFemaleField = 5;

// Kept apart from Sex so that the constructor can build the shared spouse name rows between the
// two.
const TControlDef Crn[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "As you have consented to use part or all of your <@TaxYear> tax refund to repay your spouse’s Family "
             "Assistance debt, complete the following details.\nCompleting them gives the KVO your consent. You need "
             "your spouse's permission to quote their CRN."},
    {.kind = TCtl::Edit,
     .name = "TaxEdit2",
     .tag = SpouseCrnField,
     .field = dtString,
     .text = "Spouse's CRN",
     .validChars = "A..Z,a..z,0..9",
     .maxLength = 10},
    DateRow("tedDOB", 265, "Spouse's date of birth"),
};

const TControlDef Sex[] = {
    {.kind = TCtl::Text, .name = "lblSex", .text = "Spouse's sex"},
    {.kind = TCtl::Check, .name = "chkMale", .tag = SpouseIsMaleField, .field = dtCheckBox, .text = "Male"},
    {.kind = TCtl::Check, .name = "chkFemale", .tag = SpouseIsFemaleField, .field = dtCheckBox, .text = "Female"},
    SpouseDefinitionRow,
};

} // namespace WEL_08Unit

// Whether the sex boxes are enabled is this page's record of whether it has to ask for the
// spouse's sex: ChildFormShow sets it and CheckValid relies on it. Enabling them for another
// reason would make the answer compulsory.
class TWelcome08 : public TQuestionScreen {
public:
    explicit TWelcome08(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace WEL_08Unit;
        BuildForm(Crn);
        BuildForm(SpouseNameRows("TaxEdit4", "TaxEdit5", "TaxEdit6", true));
        BuildForm(Sex);
        fCRN = Control<TTaxEdit>("TaxEdit2");
        fDOB = Control<TTaxEdit>("tedDOB");
        fMale = Control<TTaxCheckBox>("chkMale");
        fFemale = Control<TTaxCheckBox>("chkFemale");
        // Locked until ChildFormShow finds that no sex has been entered yet, so an answer already
        // given can be seen but not changed here.
        fMale->setEnabled(false);
        fFemale->setEnabled(false);
        ExplainSpouseDateOfBirth(fDOB, fCRN);
        fDOB->OnExit = [this](QObject*) {
            // Leaving the box blank keeps the date stored earlier for the consent.
            if (fDOB->text().trimmed().isEmpty())
                return;
            SetFieldStr(ConsentDateOfBirthField, fDOB->text());
            // Read back so that the box shows the date as the field holds it.
            fDOB->setText(GetFieldStr(ConsentDateOfBirthField));
        };
        // The clicked signal comes from the user's action and not from setChecked, so CheckValid
        // can untick the boxes without running SpouseSexClick.
        connect(fMale, &QAbstractButton::clicked, this, [this] { SpouseSexClick(fMale, fFemale, true); });
        connect(fFemale, &QAbstractButton::clicked, this, [this] { SpouseSexClick(fFemale, fMale, false); });
    }

    void ChildFormShow(QObject*)
    {
        // The boxes are enabled here but not disabled again, so they stay open to correction while
        // this page object lives.
        if (!IsSpouseSexEntered()) {
            fMale->setEnabled(true);
            fFemale->setEnabled(true);
        }
        // The note hangs on the Male box whichever sex is ticked; its wording follows the tick.
        if (fMale->isChecked() || fFemale->isChecked())
            fMale->SetVIText(TVariableManager::ReplaceVariables(SpouseSexNote(fMale->isChecked())));
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(QStringLiteral("TWelcome08"));
        ExitPersonalDetails();
    }

    // The joined given names, by every way off.
    void StoreControls(QObject*)
    {
        // The page has two boxes for given names and the consent one field, so they are joined at
        // storing time.
        SetFieldStr(WEL_08Unit::ConsentGivenNamesField,
                    JoinGivenNames(Control<TTaxEdit>("TaxEdit5")->text(), Control<TTaxEdit>("TaxEdit6")->text()));
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace WEL_08Unit;
        // An earlier refusal may have left this false, which would hold the page even after the
        // entry was put right.
        ScreenValid = true;
        const bool sexTicked = fMale->isChecked() || fFemale->isChecked();
        // Back skips the number and sex checks, but the date checks below still apply.
        if (!LeavingByBack()) {
            // The number is demanded once a sex is ticked. With neither ticked and the boxes
            // enabled, the missing sex is reported first and the number on the next try.
            if (sexTicked && fCRN->text().trimmed().isEmpty())
                return RefuseLeave(QStringLiteral("Spouse's customer reference number must be entered before "
                                                  "continuing."),
                                   fCRN);
            if (fMale->isEnabled() && fFemale->isEnabled()) {
                // Taxpayer field 4 ticked together with Male, or 5 with Female, makes this true.
                // If the taxpayer's own sex is unanswered, it stays false and no question is put.
                const bool sameSex = (FieldChecked(TaxpayerMaleField) && fMale->isChecked())
                                     || (FieldChecked(TaxpayerFemaleField) && fFemale->isChecked());
                if (!sexTicked)
                    return RefuseLeave(QStringLiteral("Spouse's sex must be entered before continuing."), fMale);
                // The reply isn't remembered, so the question returns at each Next while both are
                // the same.
                if (sameSex
                    && MessageDlg(QStringLiteral("You have indicated that your spouse is the same sex as "
                                                 "yourself.\r\n\r\nIs this correct?"),
                                  mtConfirmation, mbYesNo, 0)
                           != mrYes) {
                    // Both are cleared so that the next try needs a fresh choice.
                    fMale->setChecked(false);
                    fFemale->setChecked(false);
                    fMale->setFocus(Qt::OtherFocusReason);
                    ScreenValid = false;
                    return;
                }
            }
        }
        TDateTime dob = 0;
        // The date is optional here: blank or unreadable text lets the page go without a message.
        if (fDOB->text().trimmed().isEmpty() || !ReadSpouseDate(fDOB->text(), dob))
            return;
        // The last day of the tax year itself is accepted, and so is 01/01/1880 at the other end.
        if (dob > TaxYearEnd())
            return RefuseLeave(QStringLiteral("Date of birth cannot be later than end of year."), fDOB);
        if (dob < EncodeDate(1880, 1, 1))
            return RefuseLeave(QStringLiteral("Check date of birth. Date of birth entered is invalid."), fDOB);
    }

private:
    TTaxEdit* fCRN = nullptr;
    TTaxEdit* fDOB = nullptr;
    TTaxCheckBox* fMale = nullptr;
    TTaxCheckBox* fFemale = nullptr;
};

// StoreControls is registered beside the checks and doesn't look at ScreenValid, so it joins the
// names whatever CheckValid decided.
QARN_REGISTER_SCREEN(WEL_08, TWelcome08, QARN_SCREEN_HANDLER(TWelcome08, ChildFormShow),
                     QARN_SCREEN_HANDLER(TWelcome08, UserYesNo), QARN_SCREEN_HANDLER(TWelcome08, CheckValid),
                     QARN_SCREEN_HANDLER(TWelcome08, StoreControls))
