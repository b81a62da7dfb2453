// What the deduction, offset, income-test and Medicare screens add to the habits of
// every question screen, on screens of the test's own in the real host: a Yes/No
// handler the screen puts into the slot itself, the item's own delete question, the
// cleared list, the income-test prompts, the labels' field references, screen links
// and help jumps, and a check that holds on Back.
#include "LabelLinks.h"
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/IncomeTestHelpers.h"
#include "../support/HelpPages.h"
#include "core/ReviewLabels.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ScreenConventions.h"
#include "shell/ScreenClasses.h"
#include "../support/ProgramRecorder.h"
#include "../support/ScriptedDialogs.h"

#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace ScreenConventionsTestUnit {

// Pages 9101 to 9105 each carry one screen under test. 9110 and 9111 are the places a No and a Yes
// lead to, and they share one plain class, so the page number alone tells a test which branch a
// handler took.
constexpr int OwnQuestionPage = 9101;
constexpr int ClearListPage = 9102;
constexpr int IncomeTestPage = 9103;
constexpr int LabelsPage = 9104;
constexpr int BackCheckPage = 9105;
constexpr int NextItemPage = 9110;
constexpr int YesPage = 9111;

// One filled field of the list is enough for the question: the test fills 2004 and leaves 121
// empty.
const int ItemFields[] = {2004, 121};
const QString OwnQuestion = QStringLiteral("Data exists for the test item.\r\n\r\nDelete it?");
// Shared by the two screens that return it as their identifier. The tests make this label visible
// before each case, since a label already hidden could not show that clearing the item hides it.
const QString ReviewKey = QStringLiteral("TQEFT_00");
constexpr int AmountField = 2685;
constexpr int TableField = 2715;
// Goes into both the handler's call and the test's expected delete question, so the two texts can
// only differ if the screen builds its question in another way.
const QString ItemLabel = QStringLiteral("IT7 – Child support you paid");

// Its Yes/No handler is not one the host binds by name: the screen installs it.
class TQOwnQuestion : public TQuestionScreen {
public:
    explicit TQOwnQuestion(QWidget* owner) : TQuestionScreen(owner) {}
    QString CreateReviewLabelIdentifier() const override { return ReviewKey; }
    // This is the only link to the click handler: the registration below lists FormCreate and not
    // ChildFormYesNoClick, so without this call neither button would reach it.
    void FormCreate(QObject*) { SetYesNoHandler(&TQOwnQuestion::ChildFormYesNoClick); }
    void ChildFormYesNoClick(QObject* sender)
    {
        if (IsYes(sender)) {
            SetTarget(YesPage);
        } else {
            // The outcome is not looked at, so No goes on to the next item whether the user
            // confirms or declines the deletion. Only the fields and the review label differ
            // between the two.
            ClearItemWithMessage(*this, ItemFields, OwnQuestion);
            SetTarget(NextItemPage);
        }
        // The target has to be set before this call, which acts on it for both answers.
        ShowPage();
    }
};

class TQClearList : public TQuestionScreen {
public:
    explicit TQClearList(QWidget* owner) : TQuestionScreen(owner) {}
    void UserYesNo(QObject* sender)
    {
        // Only No clears. The fields are cleared while this page is still showing, and the move to
        // the next item follows whatever the user answered.
        if (!IsYes(sender))
            ClearFields({2004, 121, 122}, true);
        SetTarget(IsYes(sender) ? YesPage : NextItemPage);
        ShowPage();
    }
};

class TQIncomeTest : public TQuestionScreen {
public:
    explicit TQIncomeTest(QWidget* owner) : TQuestionScreen(owner) {}
    QString CreateReviewLabelIdentifier() const override { return ReviewKey; }
    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            // When IncomeTestNo returns false no target is set, and the ShowPage below then leaves
            // the user on this page. That is the "empty, Cancel" case: page 9103 stays and the
            // amount stays empty.
            SetTarget(YesPage);
        } else if (IncomeTestNo(*this, ItemLabel, AmountField, TableField)) {
            SetTarget(NextItemPage);
        }
        ShowPage();
    }
};

// The number after V is a field, after G a page and after J a help topic. G9110 must stay equal to
// NextItemPage, and 51 and 60 to the numbers the link test clicks, because the text repeats them
// as plain digits.
const TControlDef LabelControls[] = {
    {.kind = TCtl::Text, .name = "lblWhole", .text = "<V81>"},
    {.kind = TCtl::Text, .name = "lblCents", .text = "<V83>"},
    {.kind = TCtl::Text, .name = "lblZero", .text = "<V84>"},
    {.kind = TCtl::Text, .name = "lblEmpty", .text = "<V86>"},
    {.kind = TCtl::Text, .name = "lblLinks", .text = "<G9110>Go to the next item<.>    <J51>Car expenses<.>    <J60>Occupations<.>"},
};

class TQLabels : public TQuestionScreen {
public:
    explicit TQLabels(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(LabelControls);
        UseFieldReferences();
    }
};

// The tag ties the edit to field 2004, and the tests find the control by that same number.
const TControlDef BackCheckControls[] = {
    {.kind = TCtl::Edit, .name = "eAmount", .tag = 2004, .field = dtCurrency, .text = "Amount", .numeric = ntCurrency},
};

// Holds the user on the page whichever way it is left, Back included.
class TQBackCheck : public TQuestionScreen {
public:
    explicit TQBackCheck(QWidget* owner) : TQuestionScreen(owner) { BuildForm(BackCheckControls); }
    void CheckValid(QObject*, TCloseAction&)
    {
        // Refuses only when the page is being left by Back; for any other way out this handler
        // does nothing.
        if (LeavingByBack())
            RefuseLeave(QStringLiteral("Finish this screen first."));
    }
};

class TQConvPlain : public TQuestionScreen {
public:
    explicit TQConvPlain(QWidget* owner) : TQuestionScreen(owner) {}
};

// The unit and class given here form the qualified name, such as TestQnConventions.TQOwnQuestion,
// that the definition in SetUp uses. A rename has to be made in both places. A handler takes part
// only if it is listed here or installed by the screen itself.
QARN_REGISTER_SCREEN(TestQnConventions, TQOwnQuestion, QARN_SCREEN_HANDLER(TQOwnQuestion, FormCreate))
QARN_REGISTER_SCREEN(TestQnConventions, TQClearList, QARN_SCREEN_HANDLER(TQClearList, UserYesNo))
QARN_REGISTER_SCREEN(TestQnConventions, TQIncomeTest, QARN_SCREEN_HANDLER(TQIncomeTest, UserYesNo))
QARN_REGISTER_SCREEN(TestQnConventions, TQLabels)
QARN_REGISTER_SCREEN(TestQnConventions, TQBackCheck, QARN_SCREEN_HANDLER(TQBackCheck, CheckValid))
QARN_REGISTER_SCREEN(TestQnConventions, TQConvPlain)

class ScreenConventionsTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // Loads the definition but does not start the host, so that a test can fill fields before its
    // first page shows.
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition({{OwnQuestionPage, "TestQnConventions.TQOwnQuestion", "Back, Yes, No"},
                                           {ClearListPage, "TestQnConventions.TQClearList", "Back, Yes, No"},
                                           {IncomeTestPage, "TestQnConventions.TQIncomeTest", "Back, Yes, No"},
                                           {LabelsPage, "TestQnConventions.TQLabels", "Back, Next"},
                                           {BackCheckPage, "TestQnConventions.TQBackCheck", "Back, Next"},
                                           {NextItemPage, "TestQnConventions.TQConvPlain", "Back, Next"},
                                           {YesPage, "TestQnConventions.TQConvPlain", "Back, Next"}});
    }

    // The first call starts the host on the page and later ones reuse it, which lets a loop over
    // cases call this without knowing whether it is the first.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
    }

    // Looks only in the screen now showing and gives null when the name is not there, so a label
    // must be fetched before the test moves to another page.
    TTextLbl* Label(const char* name) const
    {
        return driver->Screen()->findChild<TTextLbl*>(QString::fromLatin1(name));
    }
};

} // namespace ScreenConventionsTestUnit

using namespace ScreenConventionsTestUnit;

TEST_F(ScreenConventionsTest, AnOwnYesNoHandlerAsksTheItemsOwnQuestionAndLogsTheAnswer)
{
    auto& dialogs = qarn::test::Dialogs();
    const struct {
        int answer;
        bool cleared;
        const char* logLine;
    } cases[] = {
        {mrNo, false, "User asked to delete existing data, declined"},
        {mrYes, true, "User asked to delete existing data, confirmed"},
    };
    // Starting on another page means every case enters the question page afresh, after its field
    // has been filled.
    StartHost(NextItemPage);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.logLine);
        // Filled again for each case, because a confirmed deletion leaves the field empty.
        SetFieldVal(2004, 300);
        MakeReviewLabelVisible(ReviewKey);
        dialogs.Reset();
        dialogs.Answer(row.answer);
        // The log keeps growing over the cases, so the count is taken before the click and
        // compared with one more afterwards.
        const int logged = LogLinesWith(row.logLine);
        Visit(OwnQuestionPage);
        driver->Press("btnNo");

        EXPECT_EQ(driver->Page(), NextItemPage);
        ASSERT_EQ(dialogs.Shown().size(), 1);
        EXPECT_EQ(dialogs.Shown()[0].text, OwnQuestion);
        EXPECT_EQ(dialogs.Shown()[0].caption, "Warning");
        EXPECT_EQ(LogLinesWith(row.logLine), logged + 1);
        EXPECT_EQ(IsNULL(2004), row.cleared);
        // The review label follows the data: declined, both stay; confirmed, both go.
        EXPECT_EQ(DisplayReviewLabel(ReviewKey), !row.cleared);
    }
    driver->Show(OwnQuestionPage);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), YesPage) << "the installed handler serves Yes too";
}

TEST_F(ScreenConventionsTest, ClearFieldsClearsEveryListedFieldOnYes)
{
    SetFieldVal(2004, 10);
    SetFieldStr(122, QStringLiteral("kept until Yes"));
    // Field 123 is next to the cleared 122 but not in the list, so it shows that the clearing
    // stops at the listed fields.
    SetFieldVal(123, 99);
    qarn::test::Dialogs().Answer(mrYes);
    StartHost(ClearListPage);
    driver->Press("btnNo");

    EXPECT_EQ(driver->Page(), NextItemPage);
    // Two listed fields hold data, yet the user is asked once for the whole list.
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, DataExistsQuestion);
    EXPECT_TRUE(IsNULL(2004));
    EXPECT_TRUE(IsNULL(122));
    EXPECT_EQ(GetFieldVal(123), 99) << "a field outside the list keeps its value";
}

TEST_F(ScreenConventionsTest, IncomeTestNoWritesTheEnteredZeroOrAsksToDeleteTheRows)
{
    auto& dialogs = qarn::test::Dialogs();
    QString deleteQuestion;
    // The expected text comes from the helper, so a change of its wording does not break this
    // test.
    IncomeTestDeleteMessage(ItemLabel, deleteQuestion);
    // With neither amount nor rows, No asks to confirm a zero: OK stores EnteredZero and moves on,
    // Cancel does neither. An amount of 50 without rows is kept and nothing is asked. With rows,
    // Yes empties the table and replaces 120 with EnteredZero, while No keeps both and still moves
    // on.
    const struct {
        const char* name;
        std::function<void()> fill;
        int answer; // 0: nothing asked
        bool confirmNo; // the question is the confirmation of a zero
        int page;
        double amount; // -1: empty
        bool tableCleared;
    } cases[] = {
        {"empty, OK", [] {}, mrOk, true, NextItemPage, EnteredZero, true},
        {"empty, Cancel", [] {}, mrCancel, true, IncomeTestPage, -1, true},
        {"an amount already given", [] { SetFieldVal(AmountField, 50); }, 0, false, NextItemPage, 50, true},
        {"table rows, Yes",
         [] {
             SetFieldVal(AmountField, 120);
             SetFieldLst(TableField, new QStringList{"Payment", "120", "N", "", ""});
         },
         mrYes, false, NextItemPage, EnteredZero, true},
        {"table rows, No",
         [] {
             SetFieldVal(AmountField, 120);
             SetFieldLst(TableField, new QStringList{"Payment", "120", "N", "", ""});
         },
         mrNo, false, NextItemPage, 120, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Both fields start empty in each case, so the rows left by one case cannot change which
        // question the next one gets.
        ClearField(AmountField);
        ClearField(TableField);
        row.fill();
        MakeReviewLabelVisible(ReviewKey);
        dialogs.Reset();
        if (row.answer)
            dialogs.Answer(row.answer);
        Visit(IncomeTestPage);
        driver->Press("btnNo");

        EXPECT_EQ(driver->Page(), row.page);
        // Also proves the silent case: with answer 0 nothing is scripted and no dialog may have
        // been shown.
        ASSERT_EQ(dialogs.Shown().size(), row.answer ? 1 : 0);
        if (row.answer) {
            EXPECT_EQ(dialogs.Shown()[0].caption, "Warning");
            if (row.confirmNo) {
                EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("This item must be completed before you lodge"));
            } else {
                EXPECT_EQ(dialogs.Shown()[0].text, deleteQuestion);
            }
        }
        if (row.amount < 0) {
            EXPECT_TRUE(IsNULL(AmountField));
        } else {
            EXPECT_DOUBLE_EQ(GetFieldVal(AmountField), row.amount);
        }
        // In the cases that never fill the table this holds because it was empty from the start.
        EXPECT_EQ(IsNULL(TableField), row.tableCleared);
        if (row.answer == mrYes) {
            EXPECT_FALSE(DisplayReviewLabel(ReviewKey));
        }
    }
}

TEST_F(ScreenConventionsTest, FieldReferencesShowTheFieldsDisplayText)
{
    // The declared kind decides the text: 13 as dtNumeric shows without decimals, 12.5 as
    // dtCurrencyCnt shows as 12.50.
    InitField(81, dtNumeric);
    SetFieldVal(81, 13);
    InitField(83, dtCurrencyCnt);
    SetFieldVal(83, 12.5);
    // An entered zero is not an empty field: it shows as "0", while field 86, which is never set,
    // shows as nothing.
    SetFieldVal(84, EnteredZero);
    StartHost(LabelsPage);

    EXPECT_EQ(Label("lblWhole")->GetPlainText(), "13");
    EXPECT_EQ(Label("lblCents")->GetPlainText(), "12.50");
    EXPECT_EQ(Label("lblZero")->GetPlainText(), "0");
    EXPECT_EQ(Label("lblEmpty")->GetPlainText(), "");
}

TEST_F(ScreenConventionsTest, AScreenLinkShowsItsPageAndAHelpJumpOpensItsTopic)
{
    const qarn::test::ProgramRecorder viewer; // the help viewer, started without waiting
    qarn::test::InstallHelpPages();
    const QString opened = QStringLiteral("User selected hyperlink - file://");
    StartHost(LabelsPage);
    ScreenFixtureUnit::ClickLabelLink(Label("lblLinks"), lkJump, 60);
    ASSERT_EQ(LogLinesWith(opened), 1);
    EXPECT_EQ(LogLinesWith("/help/qarn/qarn_income_occupation-description.xml#60"), 1);
    ScreenFixtureUnit::ClickLabelLink(Label("lblLinks"), lkJump, 51);
    EXPECT_EQ(LogLinesWith(opened), 2) << "a topic without a page of its own opens the help's start page";
    EXPECT_EQ(driver->Page(), LabelsPage);

    // The screen link comes last because it leaves the page that holds lblLinks. The help jumps
    // before it leave the page where it was.
    ScreenFixtureUnit::ClickLabelLink(Label("lblLinks"), lkScreen, NextItemPage);
    EXPECT_EQ(driver->Page(), NextItemPage);
}

TEST_F(ScreenConventionsTest, ACheckThatHoldsOnBackKeepsThePageAndWhatWasTyped)
{
    // Starts on another page so that Back has somewhere to go and staying put is due to the
    // refusal.
    StartHost(NextItemPage);
    driver->Show(BackCheckPage);
    driver->Type(2004, "12");
    // Read back from the control and not assumed to be "12", so the comparison holds even if the
    // edit formats what is typed.
    const QString typed = qobject_cast<QLineEdit*>(driver->Control(2004))->text();
    qarn::test::Dialogs().Answer(mrOk);
    PressBack();

    EXPECT_EQ(driver->Page(), BackCheckPage);
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, "Finish this screen first.");
    ASSERT_NE(driver->Control(2004), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(driver->Control(2004))->text(), typed);
    EXPECT_TRUE(IsNULL(2004)) << "nothing is stored from a page that was not left";
}

TEST_F(ScreenConventionsTest, TheOccupationLabelOpensOnlyTopicsTheHelpMappingKnows)
{
    qarn::test::InstallHelpPages();
    const qarn::test::ProgramRecorder viewer;
    const QString opened = QStringLiteral("User selected hyperlink - file://");
    // The keyword lists topics separated by a bar, and the number picks one, counting from 1. In
    // "no-such-topic|60" link 1 is unknown and refused, while link 2 is topic 60 and opens.
    EXPECT_FALSE(OpenOccupationHelp(QStringLiteral("no-such-topic|60"), 1));
    EXPECT_FALSE(OpenOccupationHelp(QStringLiteral("60"), 2)) << "a link past the keyword's topics";
    EXPECT_FALSE(OpenOccupationHelp(QStringLiteral("../../etc/passwd|60"), 1));
    // A refused link must not leave a log line either, so this is checked before the one call that
    // succeeds.
    EXPECT_EQ(LogLinesWith(opened), 0);
    EXPECT_TRUE(OpenOccupationHelp(QStringLiteral("no-such-topic|60"), 2));
    EXPECT_EQ(LogLinesWith("/help/qarn/qarn_income_occupation-description.xml#60"), 1);

    // No occupation has help topics in this year's list: the label stays hidden.
    TTextLbl label;
    // Shown first, since a widget that was never shown is not visible anyway and the last check
    // would prove nothing.
    label.show();
    SetFieldStr(587, QStringLiteral("Accountant"));
    SetFieldStr(2299, QStringLiteral("- bank"));
    SetOccupationHelpText(&label);
    EXPECT_FALSE(label.isVisible());
}
