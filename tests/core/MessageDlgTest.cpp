/*
 * Checks what the message box functions return, show and log, without putting a real box on the
 * screen. Typically a test scripts an answer with Dialogs().Answer, calls qarnMessageDlg or
 * qarnShowMessage, and then compares the result and the request kept in Dialogs().Shown(). The
 * answer has to be scripted first, because the call returns only once the box has been answered.
 * The tests on the MessageBoxes fixture also follow the state shared by the whole program in
 * TMessageDialogs: the log lines, the help hook, the number of open boxes and the last close time.
 */
#include "core/MessageDlg.h"
#include "../support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using qarn::test::Dialogs;

TEST(MessageDlg, AnswersFromTheServiceAndRecordsTheBox)
{
    Dialogs().Answer(mrYes);
    EXPECT_EQ(qarnMessageDlg("Delete?", mtWarning, mbYesNo, false, false, "Warning", 0), mrYes);
    // Stops the test here on an empty list, since the lines below index its first entry.
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].caption, "Warning");
    EXPECT_EQ(Dialogs().Shown()[0].buttons, mbYesNo);
}

TEST(MessageDlg, NothingIsShownWhileAnotherBoxIsOpen)
{
    // The service now reports an open box, so the call comes back with mrNone and its request
    // never reaches Shown().
    Dialogs().SetShowing(true);
    EXPECT_EQ(qarnMessageDlg("x", mtError, mbOK, false, false, QarnCaption, 0), mrNone);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

TEST(MessageDlg, ShowMessageUsesTheCustomTypeAndTheProgramCaption)
{
    Dialogs().Answer(mrOk);
    qarnShowMessage("Hello");
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].type, mtCustom);
    EXPECT_EQ(Dialogs().Shown()[0].caption, "Qarn 2015");
}

namespace MessageDlgTestUnit {

// Resets the program-wide state of the boxes and records what the log hook receives.
class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        TMessageDialogs::Reset();
        // The hook keeps a pointer to this fixture, so it must not be called once the test object
        // is gone.
        TMessageDialogs::SetLogHook([this](const QString& line) { logged.append(line); });
    }
    void TearDown() override { TMessageDialogs::Reset(); }

    QStringList logged;
};

// Runs a handler while its box waits (as a timer would), then lets the scripted
// responder answer.
class BoxWithWaitingHandler final : public IDialogService {
public:
    explicit BoxWithWaitingHandler(std::function<void()> whileWaiting) : whileWaiting_(std::move(whileWaiting)) {}
    int MessageDlg(const MessageBoxRequest& request) override
    {
        // The handler runs before the scripted answer is fetched, so whatever it asks for happens
        // while the outer box is still open.
        whileWaiting_();
        return Dialogs().MessageDlg(request);
    }
    // Stays false even while a box waits, so a refusal seen through this service has to come from
    // the count TMessageDialogs keeps itself.
    bool IsShowingMessageDialog() const override { return false; }

private:
    std::function<void()> whileWaiting_;
};


TEST_F(MessageBoxes, CarriageReturnsGoFromTheBoxAndTheLogJoinsTheLines)
{
    Dialogs().Answer(mrYes);
    EXPECT_EQ(qarnMessageDlg("Do you wish to save\r\nyour current file?\r", mtConfirmation, mbYesNo, 0, QarnCaption),
              mrYes);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    // A carriage return before a line feed goes, while the lone one at the end stays. The log
    // drops carriage returns and line feeds alike and puts nothing in their place, hence
    // "saveyour".
    EXPECT_EQ(Dialogs().Shown()[0].displayText, "Do you wish to save\nyour current file?\r");
    EXPECT_EQ(Dialogs().Shown()[0].defaultButton, mbOK);
    EXPECT_EQ(logged, QStringList{"User chose \"Yes\" for \"Do you wish to saveyour current file?\""});
}

// Close and the three "all" answers come back as mrOk. An mrNone given by the service for a box
// that was shown turns into mrHelp, so a caller that receives mrNone knows that nobody was asked.
TEST_F(MessageBoxes, AnswersAreMappedAndLoggedByTheirWord)
{
    const struct {
        int answer;
        int result;
        const char* word;
    } cases[] = {
        {mrOk, mrOk, "Ok"},         {mrCancel, mrCancel, "Cancel"}, {mrAbort, mrAbort, "Abort"},
        {mrRetry, mrRetry, "Retry"}, {mrIgnore, mrIgnore, "Ignore"}, {mrYes, mrYes, "Yes"},
        {mrNo, mrNo, "No"},         {mrClose, mrOk, "Ok"},          {mrAll, mrOk, "Ok"},
        {mrNoToAll, mrOk, "Ok"},    {mrYesToAll, mrOk, "Ok"},       {mrHelp, mrHelp, "Help"},
        {mrNone, mrHelp, "Help"},
    };
    for (const auto& c : cases) {
        logged.clear();
        Dialogs().Answer(c.answer);
        EXPECT_EQ(qarnMessageDlg("Q", mtWarning, mbYesNo, 0, mbNo, QarnCaption), c.result) << c.answer;
        EXPECT_EQ(logged, QStringList{QString("User chose \"%1\" for \"Q\"").arg(c.word)}) << c.answer;
    }
    EXPECT_EQ(Dialogs().Shown().last().defaultButton, mbNo);
}

TEST_F(MessageBoxes, HelpOpensTheTopicOnlyWithAContextAndAFailingTopicCancels)
{
    QList<int> opened;
    TMessageDialogs::SetHelpHook([&](int context) { opened.append(context); });
    Dialogs().Answer(mrHelp);
    EXPECT_EQ(qarnMessageDlg("Q", mtInformation, mbOK | mbHelp, 0, QarnCaption), mrHelp);
    EXPECT_TRUE(opened.isEmpty());
    Dialogs().Answer(mrHelp);
    EXPECT_EQ(qarnMessageDlg("Q", mtInformation, mbOK | mbHelp, 4711, QarnCaption), mrHelp);
    EXPECT_EQ(opened, QList<int>{4711});

    logged.clear();
    // The exception must not reach the caller: the box ends as mrCancel, and the log holds the
    // failure first and the resulting answer second.
    TMessageDialogs::SetHelpHook([](int) { throw std::runtime_error("no help viewer"); });
    Dialogs().Answer(mrHelp);
    EXPECT_EQ(qarnMessageDlg("Q", mtInformation, mbOK | mbHelp, 12, QarnCaption), mrCancel);
    EXPECT_EQ(logged, (QStringList{"Unexpected Exit while displaying dialog", "User chose \"Cancel\" for \"Q\""}));
}

TEST_F(MessageBoxes, ABoxAskedWhileAnotherWaitsIsRefusedAndCountsAsCancel)
{
    int nested = -1;
    bool showingInside = false;
    int openInside = 0;
    BoxWithWaitingHandler service([&] {
        showingInside = TMessageDialogs::IsShowingMessageDialog();
        nested = qarnMessageDlg("Delete this worksheet?", mtWarning, mbYesNo, 0, QarnCaption);
        openInside = TMessageDialogs::OpenCount();
    });
    InstallDialogService(&service);
    EXPECT_FALSE(TMessageDialogs::IsShowingMessageDialog());
    Dialogs().Answer(mrOk);
    EXPECT_EQ(qarnMessageDlg("Saved.", mtInformation, mbOK, 0, QarnCaption), mrOk);

    EXPECT_TRUE(showingInside);
    EXPECT_EQ(openInside, 1) << "the refused box has been left again";
    EXPECT_EQ(nested, mrNone);
    EXPECT_TRUE(IsCancelAnswer(nested));
    EXPECT_NE(nested, mrNo);
    ASSERT_EQ(Dialogs().Shown().size(), 1) << "the refused box is never shown";
    // The inner box is logged first because it is over before the outer one gets its answer.
    EXPECT_EQ(logged, (QStringList{"User chose \"Unknown\" for \"Delete this worksheet?\"",
                                   "User chose \"Ok\" for \"Saved.\""}));
    EXPECT_FALSE(TMessageDialogs::IsShowingMessageDialog());
    EXPECT_EQ(TMessageDialogs::OpenCount(), 0);
}

TEST_F(MessageBoxes, TheCloseTimeMovesWithEveryBoxLeft)
{
    EXPECT_EQ(TMessageDialogs::LastCloseTime(), 0);
    const TDateTime before = Now();
    Dialogs().Answer(mrOk);
    qarnShowMessage("Hello");
    EXPECT_GE(TMessageDialogs::LastCloseTime(), before);
    EXPECT_LE(TMessageDialogs::LastCloseTime(), Now());

    // Also a refused box sets it.
    TMessageDialogs::SetLastCloseTime(0);
    Dialogs().SetShowing(true);
    EXPECT_EQ(qarnMessageDlg("x", mtError, mbOK, 0, QarnCaption), mrNone);
    EXPECT_GE(TMessageDialogs::LastCloseTime(), before);
}

TEST_F(MessageBoxes, WithoutAServiceNobodyIsAsked)
{
    // Having no service gives the same result as a refused box: mrNone, logged as "Unknown".
    InstallDialogService(nullptr);
    EXPECT_EQ(qarnMessageDlg("Overwrite?", mtWarning, mbYesNo, 0, QarnCaption), mrNone);
    EXPECT_EQ(logged, QStringList{"User chose \"Unknown\" for \"Overwrite?\""});
}

} // namespace MessageDlgTestUnit
