// Page 227: the account into which a refund is paid. The BSB and account number are
// checked as they are left, all three details or none are taken, and whether details
// were given is recorded.
#include "screens/common/QuestionScreen.h"

#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/InterviewShortcuts.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>

namespace Wel_06lUnit {

// Takes the three details of the refund account and shows the advice that belongs to the edit in
// use. Entering an edit picks its section of the attention label, and moving to another kind of
// control on the screen hides the label. BSB and account number are tested on leaving their edits,
// and CheckValid asks for all three details or none when going forward. StoreControls records in
// fields 33 and 34 whether details were given, and UserYesNo chooses the way on according to
// whether there is a spouse.
constexpr int NoDetailsField = 33;
constexpr int DetailsField = 34;
constexpr int AccountFields[] = {35, 36, 37};

// The sections s1 to s3 of the attention label belong to the three edits in the order in which
// they stand here.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<bold>Your refund account</bold>\nTo lodge online when your estimate shows a refund, give the details "
             "of an Australian account in your name; a joint account is fine. A refund paid straight into your "
             "account reaches you faster. Complete these details even if you have given them before."},
    {.kind = TCtl::Edit,
     .name = "TaxEdit1",
     .tag = BsbField,
     .field = dtString,
     .text = "BSB number",
     .validChars = "0..9",
     .maxLength = 6},
    {.kind = TCtl::Edit,
     .name = "TaxEdit2",
     .tag = AccountNumberField,
     .field = dtString,
     .text = "Account number",
     .validChars = "A..Z,a..z,0..9,-, ,'",
     .maxLength = 9},
    {.kind = TCtl::Edit,
     .name = "TaxEdit3",
     .tag = AccountNameField,
     .field = dtString,
     .text = "Account name",
     .validChars = "A..Z,a..z,0..9, ,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",.,?,/",
     .maxLength = 32},
    {.kind = TCtl::Text,
     .name = "AttentionTextLbl",
     .text = "<s1>The BSB number is the six digits that identify your bank, building society or credit union "
             "and its branch.\n<s2>Enter at most nine digits, without spaces or hyphens. Check the number before you "
             "go on.\n<s3>Enter the account name as your account records show it, without the account type. Leave "
             "spaces between words and initials; if the name is longer than 32 characters, enter the first 32. Check "
             "the name before you go on.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblFooter",
     .text = "The account is used only to pay your refund into; it is never debited automatically."},
};

// The position is also the advice section less one: TaxEdit1 shows section 1. Changing the order
// would show the wrong advice.
const char* const Edits[] = {"TaxEdit1", "TaxEdit2", "TaxEdit3"};

// A field-level refusal: a plain box with OK, then the focus stays in the edit.
void RefuseExit(TTaxEdit* edit, const QString& message)
{
    qarnMessageDlg(message, mtCustom, mbOK, 0, QarnCaption);
    edit->PreventExit();
}

} // namespace Wel_06lUnit

class TWelcome06l : public TQuestionScreen {
public:
    explicit TWelcome06l(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Wel_06lUnit;
        BuildForm(Controls);
        fAttention = Control<TTextLbl>("AttentionTextLbl");
        // Counts from 1 because the label's sections do. The lambda copies section, since the loop
        // variable is gone by the time the edit is entered.
        for (int section = 1; section <= 3; ++section) {
            auto* edit = Control<TTaxEdit>(Edits[section - 1]);
            edit->OnEnter = [this, section](QObject*) { ShowAttention(section); };
            // F8 reads the advice aloud: the box is what the screen reader speaks.
            edit->OnKeyUp = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers) {
                // F8 does nothing while the advice is hidden, so text from an earlier edit is not
                // read out.
                if (key == Qt::Key_F8 && fAttention->isVisible())
                    qarnMessageDlg(fAttention->GetPlainText(), mtInformation, mbOK, 0, QarnCaption);
            };
        }
        // Entering any other control of the screen hides the advice.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // now is null when the focus leaves the application, and then the advice stays. The
            // signal covers the whole application, so controls outside this screen are passed
            // over. Entering another tax edit does not hide the label either, because its OnEnter
            // shows the right section.
            if (!fAttention || !now || !isVisible() || !isAncestorOf(now) || qobject_cast<TTaxEdit*>(now))
                return;
            fAttention->hide();
        });
        Control<TTaxEdit>("TaxEdit1")->OnExit = [this](QObject*) { BSBExit(); };
        Control<TTaxEdit>("TaxEdit2")->OnExit = [this](QObject*) { AccountExit(); };
    }

    void ChildFormCreate(QObject*)
    {
        // The advice appears only when one of the edits is entered.
        fAttention->hide();
        // Lets the introduction take the focus by Tab or click, which is needed for it to be
        // reached from the keyboard.
        if (VisionImpairedActive)
            Control<TTextLbl>("lblIntro")->setFocusPolicy(Qt::StrongFocus);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Only the way forward is held up, so a half-filled page can be left by Back.
        if (!LeavingForward())
            return;
        // Counts the filled edits: BSB and account number without a name make 2 and are refused,
        // while 0 and 3 pass. The focus goes to the BSB edit whichever detail is missing.
        int filled = 0;
        for (const char* name : Wel_06lUnit::Edits)
            filled += Control<TTaxEdit>(name)->text().isEmpty() ? 0 : 1;
        if (filled != 0 && filled != 3)
            RefuseLeave(QStringLiteral("BSB number, account number and account name must be present."),
                        Control<TTaxEdit>("TaxEdit1"), mtError);
    }

    void UserYesNo(QObject*)
    {
        using namespace Wel_06lUnit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // The spouse's family name stands for the presence of a spouse: with one the interview
        // goes on to the next screen, without one the personal details end here.
        if (!GetFieldStr(SpouseFamilyNameField).isEmpty())
            SetTarget(NextScreen);
        else
            ExitPersonalDetails();
    }

    // Whether details were given follows the edits as left, by every way off.
    void StoreControls(QObject*)
    {
        using namespace Wel_06lUnit;
        // One edit with at least three characters is enough: "062" counts and "06" does not. This
        // runs on Back as well, so a BSB alone can be recorded as details given.
        bool details = false;
        for (const char* name : Edits)
            details = details || Control<TTaxEdit>(name)->text().size() > 2;
        SetYesNoBoxes(DetailsField, NoDetailsField, details);
    }

private:
    void ShowAttention(int section)
    {
        // The section is chosen before the label is shown, so the advice for the previous edit
        // does not flash up.
        fAttention->SetCurrentSection(section);
        fAttention->show();
    }

    void BSBExit()
    {
        auto* edit = Control<TTaxEdit>("TaxEdit1");
        const QString bsb = edit->text();
        // An empty edit may be left, because the details are optional as a set; CheckValid looks
        // at the combination.
        if (bsb.isEmpty())
            return;
        if (bsb.size() != 6)
            Wel_06lUnit::RefuseExit(edit, QStringLiteral("The Bank/State/Branch (BSB) number entered is invalid. Check "
                                                         "the details you\r\nhave entered. The BSB number must contain "
                                                         "six digits."));
        // Compared as a number, so the leading zero drops out: "012000" gives 12000 and is
        // refused, "012001" gives 12001 and passes.
        if (bsb.toInt() <= 12000)
            Wel_06lUnit::RefuseExit(edit, QStringLiteral("The Bank/State/Branch (BSB) number entered must be greater "
                                                         "than 012000. \r\nCheck and correct the number you have "
                                                         "entered in this field. "));
    }

    void AccountExit()
    {
        auto* edit = Control<TTaxEdit>("TaxEdit2");
        // The spaces are trimmed for the test only; the edit keeps its text as typed.
        const QString account = edit->text().trimmed();
        static const QRegularExpression zeros(QStringLiteral("^0+$"));
        // Refuses a leading hyphen, two hyphens in a row and a number made of zeros alone. "-123",
        // "12--34" and "000" fail, while "12-34" and "0001" pass. Empty or blank text is let
        // through.
        if (!account.isEmpty()
            && (account.startsWith(QLatin1Char('-')) || account.contains(QLatin1String("--"))
                || zeros.match(account).hasMatch()))
            Wel_06lUnit::RefuseExit(edit,
                                    QStringLiteral("The Account number entered is invalid. Check the details you have "
                                                   "entered."));
    }

    // A QPointer turns null when the label is deleted, which the focus handler tests before it
    // touches the label; focus changes can arrive at any time while the screen exists.
    QPointer<TTextLbl> fAttention;
};

// Nothing in the class calls these four handlers itself; they are named here for the shell.
QARN_REGISTER_SCREEN(Wel_06l, TWelcome06l, QARN_SCREEN_HANDLER(TWelcome06l, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TWelcome06l, CheckValid), QARN_SCREEN_HANDLER(TWelcome06l, UserYesNo),
                     QARN_SCREEN_HANDLER(TWelcome06l, StoreControls))
