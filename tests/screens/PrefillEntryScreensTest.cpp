// The pre-fill entry pages driven as a user would: the question (310) and the warning
// about an earlier download (326), the password page (319) and the lock-out (323), the
// Medicare card details (322) with its checks, and the connection prompt.
#include "ScreenFixture.h"

#include "screens/online/ConnectToInternet.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/VariableManager.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace PrefillEntryScreensTestUnit {

using qarn::test::Dialogs;

// Stands in for the rollover introduction, which moves on by itself in a return without rollover.
class TQRolloverStandIn : public TQuestionScreen {
public:
    explicit TQRolloverStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

QARN_REGISTER_SCREEN(TestQnRolloverStandIn, TQRolloverStandIn)

class PrefillEntryScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // No on page 310 leads to 11 in a plain return, so that page needs a screen that stays put
        // while its number is read.
        ScreenFixtureUnit::LoadDefinition({{11, "TestQnRolloverStandIn.TQRolloverStandIn", "Back, Next"}});
        // The connection prompt is answered Cancel unless a test says otherwise.
        InstallModalRunner([this](QDialog& dialog) {
            // The runner takes the place of running the dialog and returns at once. PromptAnswer
            // is read at the time of the call, so a test may change it after SetUp.
            ++Prompts;
            PromptCaption = dialog.windowTitle();
            return PromptAnswer;
        });
    }
    void TearDown() override
    {
        // The runner holds a pointer to this fixture, so it is removed while the fixture still
        // exists.
        InstallModalRunner({});
        ScreenTest::TearDown();
    }

    QLineEdit* Edit(const char* name) const { return Named<QLineEdit>(name); }
    // Builds the object name from the number: 4 gives chkbxIRN4. The byte array behind the pointer
    // lives until the end of the return expression, so Named can read it during the call.
    QCheckBox* Box(int irn) const { return Named<QCheckBox>(QStringLiteral("chkbxIRN%1").arg(irn).toLatin1().constData()); }

    // Next on page 322 with the card details; the boxes answered OK.
    void MedicareNext(const QString& card, const QString& irn, int boxes)
    {
        // A new visit starts blank, so the single click below ticks the box and the keys go into
        // empty edits.
        driver->Show(322);
        Named<QCheckBox>("chkbxYes")->click();
        QTest::keyClicks(Edit("edtMedicare"), card);
        QTest::keyClicks(Edit("edtPrimaryIRN"), irn);
        // Answers are queued before Next because the message boxes open during the press. With 0,
        // no message is expected.
        for (int i = 0; i < boxes; ++i)
            Dialogs().Answer(mrOk);
        driver->Press("btnNext");
    }

    // Counts the dialogs that reach the runner. Message boxes are recorded by Dialogs() instead,
    // which lets MedicareCardChecks tell a refusal from a pass.
    int Prompts = 0;
    int PromptAnswer = mrCancel;
    QString PromptCaption;
};

} // namespace PrefillEntryScreensTestUnit

using namespace PrefillEntryScreensTestUnit;

TEST_F(PrefillEntryScreensTest, PrefillQuestionMarksItsAnswerAndRoutes)
{
    StartHost(310);
    qarn::test::SaveScreenshot(&window, "page_310");
    // A value is put in first, so the empty string after Yes proves that the field was cleared.
    SetFieldStr(1482, "SECRET");
    EXPECT_EQ(GetFieldStr(3015), "prefill");
    EXPECT_EQ(GetFieldStr(2366), "");
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 322);
    EXPECT_EQ(GetFieldStr(2366), "Y");
    EXPECT_EQ(GetFieldStr(1482), "");

    // With this flag set, No would lead to 350 instead of 11, so the loop below depends on it.
    ASSERT_FALSE(CheckRolloverPTRKAnswered()) << GetFieldLstAsStr(PrefillConfigField).toStdString();
    // The first No replaces the Y left by btnYes. The second must leave N standing and not switch
    // it off.
    for (const char* expected : {"N", "N"}) {
        driver->Show(310);
        driver->Press("btnNo");
        EXPECT_EQ(driver->Page(), 11);
        EXPECT_EQ(GetFieldStr(2366), expected);
    }

    // Data downloaded before: Yes warns first; No goes by the flags.
    ChangeAttributeValueInPrefillNode("hasPrefillData", true);
    driver->Show(310);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 326);
    qarn::test::SaveScreenshot(&window, "page_326");
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 322);
    // The flags are not taken back between passes, so in the second pass both are set and 360 wins
    // over 350. No must lead to the same page from the question on 310 and from the warning on
    // 326.
    for (const auto& [attribute, page] : {std::pair{"rolloverPTRKAnswered", 350}, std::pair{"hasInformationOnlyData", 360}}) {
        ChangeAttributeValueInPrefillNode(attribute, true);
        driver->Show(310);
        driver->Press("btnNo");
        EXPECT_EQ(driver->Page(), page);
        driver->Show(326);
        driver->Press("btnNo");
        EXPECT_EQ(driver->Page(), page);
    }

    // Opened by the quick button: No goes back to where the user came from.
    driver->Show(322);
    // Page 310 clears this field as it opens, so the mark lasts for one visit. The flags set above
    // still hold, yet No goes to 322, the page shown just before, and not to 360.
    SetFieldChecked(2331);
    driver->Show(310);
    EXPECT_FALSE(FieldChecked(2331));
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 322);
}

TEST_F(PrefillEntryScreensTest, PasswordPageFiltersChecksAndLocksOut)
{
    StartHost(310);
    // Puts the introduction between 310 and 319, so that Back from 319 has a page to skip.
    driver->Show(311);
    driver->Show(319);
    qarn::test::SaveScreenshot(&window, "page_319");
    QLineEdit* edit = Edit("edtPIC");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    edit->setFocus();
    // Seven keys leave five characters: the letters a to c become capitals, while g and the hyphen
    // are dropped.
    QTest::keyClicks(edit, "abc12g-");
    EXPECT_EQ(edit->text(), "ABC12");
    // The screen reader hears the edit's name, never the password.
    if (const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit)) {
        // The edit holds ABC12 at this moment, so the password would show up here if either text
        // carried it.
        EXPECT_FALSE(accessible->text(QAccessible::Name).contains("ABC12"));
        EXPECT_FALSE(accessible->text(QAccessible::Value).contains("ABC12"));
    }

    struct TCase {
        QString Password;
        QString Message;
    };
    // Sixteen characters pass, as the lock-out part below shows. 15 and 17 try both sides of that
    // with a letter the edit accepts, and an empty edit has its own message.
    for (const TCase& c : {TCase{"", "You have not entered your password. Enter it before proceeding."},
                           TCase{QString(15, 'A'), "The password you entered is invalid. Re-enter it."},
                           TCase{QString(17, 'A'), "The password you entered is invalid. Re-enter it."}}) {
        edit->setText(c.Password);
        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        Named<QPushButton>("btnPrefill")->click();
        // This must be an ASSERT: first() may not be called on an empty list, so the test stops
        // here if no box came up.
        ASSERT_EQ(Dialogs().Shown().size(), 1);
        EXPECT_EQ(Dialogs().Shown().first().text, c.Message);
        EXPECT_EQ(Dialogs().Shown().first().type, mtError);
        EXPECT_EQ(driver->Page(), 319);
        EXPECT_EQ(FocusName(), "edtPIC");
    }

    // Back skips the introduction that led here.
    PressBack();
    EXPECT_EQ(driver->Page(), 310);

    // More than four registrations: the lock-out, without a request; its Next returns.
    driver->Show(319);
    SetFieldChecked(3002);
    // The full 16 characters matter: a password of the wrong length would be refused on 319 and
    // the lock-out would not be reached.
    Edit("edtPIC")->setText(QString(16, 'B'));
    Named<QPushButton>("btnPrefill")->click();
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 323);
    EXPECT_TRUE(GetFieldStr(1482).isEmpty());
    qarn::test::SaveScreenshot(&window, "page_323");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 310);
}

TEST_F(PrefillEntryScreensTest, MedicareIRNBoxesFollowThePrimaryNumber)
{
    StartHost(322);
    Named<QCheckBox>("chkbxYes")->click();
    EXPECT_EQ(GetFieldStr(2119), "1");
    QTest::keyClicks(Edit("edtPrimaryIRN"), "3");
    EXPECT_FALSE(Box(3)->isEnabled());
    // Box 4 is ticked while 3 is the primary number. When 4 becomes the primary, its box must lose
    // the tick as well as being disabled, and box 3 opens again.
    Box(4)->click();
    Edit("edtPrimaryIRN")->clear();
    QTest::keyClicks(Edit("edtPrimaryIRN"), "4");
    EXPECT_TRUE(Box(3)->isEnabled());
    EXPECT_FALSE(Box(4)->isEnabled());
    EXPECT_FALSE(Box(4)->isChecked());
    qarn::test::SaveScreenshot(&window, "page_322");

    // Ticked as 5, then 2, but stored in field 3005 as "2,5": the list follows the numbers, not
    // the clicks.
    Box(5)->click();
    Box(2)->click();
    QTest::keyClicks(Edit("edtMedicare"), "2123 45670 1");
    // The IRN warning's Cancel keeps the page and asks nothing more.
    Dialogs().Answer(mrCancel);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 322);
    EXPECT_EQ(Prompts, 0);
    // The fields are already written when the warning is cancelled. Cancel stops the page from
    // going on, not the storing.
    EXPECT_EQ(GetFieldStr(3005), "2,5");
    EXPECT_TRUE(FieldChecked(3006));
    EXPECT_TRUE(Dialogs().Shown().last().text.contains("You can only select IRNs for dependants"));

    // OK: the connection prompt; its Cancel sends no request and leaves Next usable.
    Dialogs().Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(Prompts, 1);
    EXPECT_EQ(PromptCaption, "Qarn 2015");
    EXPECT_EQ(driver->Page(), 322);
    EXPECT_TRUE(host->btnNext->isEnabled());

    // Unchecking unchecks nothing else but disables every box; the page passes empty.
    Named<QCheckBox>("chkbxYes")->click();
    EXPECT_EQ(GetFieldStr(2119), "0");
    for (int irn = 1; irn <= 9; ++irn)
        EXPECT_FALSE(Box(irn)->isEnabled()) << irn;
    // The card may be blank now that the download is not asked for. The connection prompt still
    // comes up, taking Prompts from 1 to 2.
    Edit("edtMedicare")->clear();
    driver->Press("btnNext");
    EXPECT_EQ(Prompts, 2);
    EXPECT_TRUE(FieldNotChecked(3006));

    // A second visit starts blank again.
    driver->Show(310);
    driver->Show(322);
    EXPECT_FALSE(Named<QCheckBox>("chkbxYes")->isChecked());
    EXPECT_TRUE(Edit("edtMedicare")->text().isEmpty());
    EXPECT_TRUE(Edit("edtPrimaryIRN")->text().isEmpty());
    for (int irn = 1; irn <= 9; ++irn)
        EXPECT_FALSE(Box(irn)->isChecked()) << irn;
}

TEST_F(PrefillEntryScreensTest, MedicareCardChecks)
{
    struct TCase {
        QString Card;
        QString Irn;
        QString Message; // empty: passes (the prompt then shows)
    };
    const QString missing = "Medicare card details must be provided in order to proceed. If you do not wish to download "
                            "Medicare data, please deselect the check box at the top of the screen.";
    // The ninth digit of a card number is a check digit: the first eight, weighted 1, 3, 7, 9 and
    // again 1, 3, 7, 9, are added and the last digit of the sum is taken. 21234567 gives 170, so 0
    // passes in the first row and 1 fails in the second. The third row starts with 1 and gives
    // 169, so its 0 does not match either.
    const QList<TCase> cases = {
        {"2123 45670 1", "1", ""},
        {"2123456711", "1", "Invalid Medicare card number."},
        {"1123456701", "1", "Invalid Medicare card number."},
        {"", "1", missing},
        {"2123 45670 1", "0", "Invalid individual reference number."},
        {"2123 45670 1", "", "Invalid individual reference number."},
    };
    StartHost(310);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Card.toStdString() + " / " + c.Irn.toStdString());
        Dialogs().Reset();
        // Prompts keeps growing through the loop, so a case is measured against the count before
        // it.
        const int prompts = Prompts;
        MedicareNext(c.Card, c.Irn, c.Message.isEmpty() ? 0 : 1);
        // The page is 322 either way: a refusal keeps it, and a pass ends at the cancelled prompt.
        // The counts below tell the two apart.
        EXPECT_EQ(driver->Page(), 322);
        if (c.Message.isEmpty()) {
            EXPECT_EQ(Prompts, prompts + 1);
            EXPECT_TRUE(Dialogs().Shown().isEmpty());
        } else {
            EXPECT_EQ(Prompts, prompts);
            ASSERT_EQ(Dialogs().Shown().size(), 1);
            EXPECT_EQ(Dialogs().Shown().first().text, c.Message);
            EXPECT_EQ(Dialogs().Shown().first().type, mtError);
        }
    }
}

// Back is checked as Next is: with the download asked for, the card must be given.
TEST_F(PrefillEntryScreensTest, MedicareCardIsCheckedOnBackToo)
{
    StartHost(310);
    driver->Show(322);
    // Two clicks tick the box and untick it again, so Back finds no download asked for and leaves
    // without a message.
    Named<QCheckBox>("chkbxYes")->click();
    Named<QCheckBox>("chkbxYes")->click();
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 310);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    driver->Show(322);
    Named<QCheckBox>("chkbxYes")->click();
    Dialogs().Answer(mrOk);
    driver->Press("btnPrev");
    EXPECT_EQ(driver->Page(), 322);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().text,
              "Medicare card details must be provided in order to proceed. If you do not wish to download Medicare "
              "data, please deselect the check box at the top of the screen.");
    // The refusal puts the focus in the card edit, where the user has to begin.
    EXPECT_EQ(QApplication::focusWidget(), Edit("edtMedicare"));
}

// Runs without the fixture, so it prepares the variables and the modal runner itself.
TEST(ConnectToInternetPrompt, CaptionFocusAndAnswers)
{
    TVariableManager::InitializeVariables();
    int answer = mrOk;
    QString focused;
    QString caption;
    // Captures by reference, so later changes to answer reach the runner. It must be removed
    // before these locals go out of scope, which the empty runner below does.
    InstallModalRunner([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        QWidget* focus = dialog.focusWidget();
        focused = focus ? focus->objectName() : QString();
        return answer;
    });
    EXPECT_TRUE(ConnectedToInternet());
    EXPECT_EQ(caption, "Qarn 2015");
    EXPECT_EQ(focused, "OkayButton");
    // Of the results tried, OK alone counts as connected. A dialog that ends with no result or is
    // aborted is treated like Cancel.
    for (const int other : {int(mrCancel), int(mrNone), int(mrAbort)}) {
        answer = other;
        EXPECT_FALSE(ConnectedToInternet()) << other;
    }
    InstallModalRunner({});

    // The form is neither shown nor run here: the click by itself must set the result.
    TConnectToInternetForm form;
    form.CancelButton->click();
    EXPECT_EQ(form.result(), int(mrCancel));

    // Set before the form is built, so that the form can act on it, and put back once the inner
    // block has destroyed the form, since the setting outlives this test.
    VisionImpairedActive = true;
    {
        TConnectToInternetForm prompt;
        prompt.show();
        // The text takes the first focus here, where OkayButton had it in the ordinary case, so a
        // screen reader begins with the message and Tab leads on to the button.
        EXPECT_EQ(prompt.focusWidget(), prompt.TextLbl);
        EXPECT_EQ(prompt.TextLbl->nextInFocusChain(), prompt.OkayButton);
        qarn::test::SaveScreenshot(&prompt, "connect_to_internet");
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(prompt.TextLbl);
        ASSERT_NE(accessible, nullptr);
        EXPECT_TRUE(accessible->text(QAccessible::Name).contains("Qarn will now connect to the KVO"));
    }
    VisionImpairedActive = false;
}
