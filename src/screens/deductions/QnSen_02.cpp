// Page 5608: the veteran code, chosen from a list; the code decides whether the code
// letters follow.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/TaxpayerPredicates.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnSen_02Unit {

// UserYesNo compares this with the result of GetSATOJumpToScreenNo. For letter W a match wipes the
// stored codes instead of saving the letter.
constexpr int NotEntitledScreen = 11;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "From the following list select the veteran code that applies to your circumstances."},
    {.kind = TCtl::Combo, .name = "cbxVeteranCode", .tag = VeteranCodeField, .field = dtString,
     .text = "Veteran code"},
};

} // namespace QnSen_02Unit

// CheckValid tests the choice and then installs UserYesNo, which works out the target screen from
// the code letter and settles what is stored for W.
class TQSen_02 : public TQuestionScreen {
public:
    explicit TQSen_02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSen_02Unit::Controls);
        Code()->addItems({QStringLiteral("V - you were a veteran, war widow or war widower"),
                          QStringLiteral("W - your spouse was a veteran, war widow or war widower"),
                          QStringLiteral("X - both V and W apply to you")});
        Code()->SetMaxLength(1);
        // A Qt combo box selects the first item added to an empty list, which would pass
        // CheckValid as a choice of V. Index -1 keeps the question unanswered.
        Code()->setCurrentIndex(-1);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        // Going back is exempt, so a user can leave without a code. Otherwise both a missing
        // selection and an empty text refuse the page.
        if (!LeavingByBack() && (Code()->currentIndex() < 0 || Code()->Text().isEmpty())) {
            qarnMessageDlg(QStringLiteral("Select the veteran code from the drop-down list."), mtInformation, mbOK, 0,
                           QarnCaption);
            ScreenValid = false;
            Code()->setCurrentIndex(-1);
            Code()->setFocus(Qt::OtherFocusReason);
        }
        SetYesNoHandler(&TQSen_02::UserYesNo);
    }

    void UserYesNo(QObject*)
    {
        namespace U = QnSen_02Unit;
        // The first character is enough, because the entries begin with their code letter: "W -
        // your spouse was..." gives "W".
        const QString letter = Code()->Text().left(1);
        const int screen = GetSATOJumpToScreenNo(letter);
        Global::SetQuestionAndScreen(CurrentQuestion, screen);
        if (letter == QLatin1String("W")) {
            // For W, screen 11 clears the seniors offset code as well as the veteran code, so no
            // earlier offset code survives. With another screen the bare letter is stored. V and X
            // write nothing here.
            if (screen == U::NotEntitledScreen) {
                ClearField(SeniorsOffsetCodeField);
                ClearField(VeteranCodeField);
            } else {
                SetFieldStr(VeteranCodeField, letter);
            }
        }
    }

private:
    TQarnComboBox* Code() const { return Control<TQarnComboBox>("cbxVeteranCode"); }
};

QARN_REGISTER_SCREEN(QnSen_02, TQSen_02, QARN_SCREEN_HANDLER(TQSen_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQSen_02, UserYesNo))
