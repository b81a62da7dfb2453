// The screen base: what construction does to a screen's labels and the review strip,
// the attention text, and the message boxes with the program's caption.
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/ReviewManager.h"
#include "core/VariableManager.h"
#include "shell/ChildForm.h"
#include "../support/ScriptedDialogs.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <gtest/gtest.h>

namespace ChildFormTestUnit {

using qarn::test::Dialogs;

// A screen as a definition builds it: labels with text variables, some inside a panel,
// a button with the same text, an edit the definition makes the first focus.
class TYearScreen : public TChildForm {
public:
    // The <@TaxYear> marks are still in the texts when construction ends; Create replaces them in
    // the labels afterwards and then calls OnCreate. The plain QLabel sits inside a panel so that
    // nested labels are covered too.
    explicit TYearScreen(QWidget* owner) : TChildForm(owner)
    {
        lblQuestion = new TTextLbl(this);
        lblQuestion->FMSetText({"<T1>Income year<.>", "ended 30 June <@TaxYear>"});
        panel = new QWidget(this);
        lblPlain = new QLabel("For <@TaxYear> only", panel);
        btnYear = new TTaxButton("Show <@TaxYear>", this);
        eAmount = new TTaxEdit(this);
        SetActiveControl(eAmount);
        OnCreate = [this](QObject* sender) {
            ++created;
            createdSender = sender;
            // Notes the label's text at the moment OnCreate runs, which proves that the year was
            // already filled in.
            labelAtCreate = lblPlain->text();
        };
    }

    TTextLbl* lblQuestion;
    QWidget* panel;
    QLabel* lblPlain;
    TTaxButton* btnYear;
    TTaxEdit* eAmount;
    int created = 0;
    QObject* createdSender = nullptr;
    QString labelAtCreate;
};

// A screen that gives its second review label a text of its own.
class TDepreciationScreen : public TChildForm {
public:
    using TChildForm::TChildForm;
    // The base call hands back the second label, or null without a strip. secondMade limits the
    // text change to the first successful call; a null result leaves the flag down, so a later
    // call can still do it.
    TReviewLabel* ReviewLabel2() override
    {
        const bool first = !findChild<TReviewLabel*>() && !secondMade;
        TReviewLabel* label = TChildForm::ReviewLabel2();
        if (label && first) {
            secondMade = true;
            label->SetUseDefaultReviewText(false);
            label->FMSetText({"Review the depreciation worksheets of this item."});
        }
        return label;
    }
    bool secondMade = false;
};

class ScreenBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        TVariableManager::InitializeVariables();
        // Each entry ties a screen's class name to a review label, "Q01" for a whole question or
        // "Q01|Item ..." for one item. The cases of the strip test are built on these three.
        TReviewManager::AddFormClassLookupItem("TQ03_03", "Q01", 501, "Item 1 & 3 - Salary and wages");
        TReviewManager::AddFormClassLookupItem("TQ03_03a", "Q01|Item 1 - occupation", -1, "");
        TReviewManager::AddFormClassLookupItem("TQ03_07", "Q01|Item 1 - Table", -1, "");
        host.resize(800, 600);
        strip = new QWidget(&host);
        // The top margin of 5 and the bottom margin of 7 come back in the height sums of the strip
        // tests.
        strip->setContentsMargins(4, 5, 4, 7);
        strip->setGeometry(0, 0, 800, 60);
    }
    // The strip dies with the fixture's host, so the pointer to it that TChildForm keeps for its
    // screens has to be cleared first.
    void TearDown() override { TChildForm::SetInterviewReviewPanel(nullptr); }

    static void Outstanding(const QStringList& labels) { TReviewManager::LoadReviewLabels(&labels); }

    QWidget host;
    QWidget* strip = nullptr;
};

TEST_F(ScreenBase, TextVariablesAreReplacedInLabelsButNotInButtons)
{
    // The host is the Qt parent, yet the unique_ptr deletes the screen. That happens first, at the
    // end of the test, and takes the screen off the host's child list.
    std::unique_ptr<TYearScreen> screen(TChildForm::Create<TYearScreen>(&host, "TYearScreen"));
    EXPECT_EQ(screen->lblQuestion->text(), (QStringList{"<T1>Income year<.>", "ended 30 June 2015"}));
    EXPECT_EQ(screen->lblPlain->text(), "For 2015 only");
    EXPECT_EQ(screen->btnYear->text(), "Show <@TaxYear>");
}

TEST_F(ScreenBase, OnCreateRunsOnceAfterTheLabelsAreReady)
{
    std::unique_ptr<TYearScreen> screen(TChildForm::Create<TYearScreen>(&host, "TYearScreen"));
    EXPECT_EQ(screen->created, 1);
    EXPECT_EQ(screen->createdSender, screen.get());
    EXPECT_EQ(screen->labelAtCreate, "For 2015 only");
    EXPECT_EQ(screen->parentWidget(), &host);
    EXPECT_TRUE(screen->allowTabOrderChange());
    EXPECT_FALSE(screen->LoadAborted());
    screen->AbortLoad();
    EXPECT_TRUE(screen->LoadAborted());
}

TEST_F(ScreenBase, AttentionTextIsTheFirstVisibleAttentionLabelDepthFirst)
{
    // The screen is not shown in this test, so a label counts as visible unless it was hidden
    // itself. The order is small, danger, nested, then later: the first two are passed over for
    // their kind, and nested wins over later because the panel comes first.
    TChildForm screen;
    auto* panel = new QWidget(&screen);
    auto* small = new TTextLbl(panel);
    small->SetKind(tlkAttentionSmall);
    small->FMSetText({"Small print"});
    auto* danger = new TTextLbl(panel);
    danger->SetKind(tlkDanger);
    danger->FMSetText({"Danger"});
    auto* nested = new TTextLbl(panel);
    nested->SetKind(tlkAttention);
    nested->FMSetText({"<C10>Check<.> your payment summary"});
    auto* later = new TTextLbl(&screen);
    later->SetKind(tlkAttention);
    later->FMSetText({"Later attention"});

    EXPECT_EQ(screen.attentionText(), "Check your payment summary");
    nested->hide();
    EXPECT_EQ(screen.attentionText(), "Later attention");
    later->hide();
    EXPECT_EQ(screen.attentionText(), "");
}

TEST_F(ScreenBase, WithoutAStripThereAreNoReviewLabels)
{
    // The question is outstanding, but SetUp makes the strip without handing it to TChildForm, so
    // there is nowhere to put a label.
    Outstanding({"Q01"});
    std::unique_ptr<TYearScreen> screen(TChildForm::Create<TYearScreen>(&host, "TQ03_03"));
    EXPECT_EQ(screen->ReviewLabel(), nullptr);
    EXPECT_EQ(screen->ReviewLabel2(), nullptr);
    EXPECT_EQ(screen->ReviewPanel(), nullptr);
    EXPECT_FALSE(screen->IsReviewLabelVisible());
    EXPECT_EQ(screen->ActiveControl(), screen->eAmount);
}

TEST_F(ScreenBase, TheStripShowsForScreensWhoseLabelIsOutstanding)
{
    TChildForm::SetInterviewReviewPanel(strip);
    const struct {
        QStringList outstanding;
        const char* className;
        bool shows;
    } cases[] = {
        {{"Q01|Item 1 - Table"}, "TQ03_03", true},
        {{"Q01|Item 1 - Table"}, "TQ03_07", true},
        {{"Q01|Item 1 - Table"}, "TQ03_03a", false},
        {{"q01"}, "TQ03_03", true},
        {{"Q01"}, "TNotRegistered", false},
    };
    // The class name passed to Create decides the match, as the C++ type is TYearScreen in each
    // case. With "Q01|Item 1 - Table" outstanding, a screen registered for the whole of "Q01"
    // matches, and so does one for that same item, but not one for another item. Case does not
    // matter, and an unregistered name matches nothing.
    for (const auto& c : cases) {
        Outstanding(c.outstanding);
        std::unique_ptr<TYearScreen> screen(TChildForm::Create<TYearScreen>(&host, c.className));
        EXPECT_EQ(screen->IsReviewLabelVisible(), c.shows) << c.className;
        ASSERT_NE(screen->ReviewLabel(), nullptr);
        EXPECT_EQ(screen->ReviewLabel()->objectName(), "lblReviewlbl1");
        EXPECT_EQ(screen->ReviewLabel()->parentWidget(), strip);
        // Shown: the label takes the first focus; else the screen's own choice stays.
        EXPECT_EQ(screen->ActiveControl(), c.shows ? static_cast<QWidget*>(screen->ReviewLabel()) : screen->eAmount)
            << c.className;
    }
    EXPECT_TRUE(strip->findChildren<TReviewLabel*>().isEmpty()) << "the labels go with their screen";
}

TEST_F(ScreenBase, TheStripTakesTheHeightOfItsLabels)
{
    TChildForm::SetInterviewReviewPanel(strip);
    Outstanding({"Q01"});
    std::unique_ptr<TDepreciationScreen> screen(TChildForm::Create<TDepreciationScreen>(&host, "TQ03_03"));
    TReviewLabel* first = screen->ReviewLabel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(strip->height(), 5 + first->height() + 7);

    screen->ShowReviewLabel2();
    TReviewLabel* second = screen->findChild<TReviewLabel*>("lblReviewlbl2");
    EXPECT_EQ(second, nullptr) << "owned by the screen, placed in the strip";
    second = strip->findChild<TReviewLabel*>("lblReviewlbl2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, screen->ReviewLabel2());
    EXPECT_EQ(second->text(), QStringList{"Review the depreciation worksheets of this item."});
    EXPECT_TRUE(screen->IsReviewLabelVisible());
    // The second label adds its own height and a gap of 10. With two labels 20 high the strip
    // would be 5 + 20 + 10 + 20 + 7 = 62.
    EXPECT_EQ(strip->height(), 5 + second->height() + 10 + first->height() + 7);

    // A narrower strip wraps the first label onto more lines, and the strip follows.
    host.show();
    // Shown and processed first, because Qt holds back the resize events of hidden widgets.
    QCoreApplication::processEvents();
    const int before = first->height();
    strip->setFixedWidth(200);
    QCoreApplication::processEvents();
    EXPECT_GT(first->height(), before);
    EXPECT_EQ(strip->height(), 5 + second->height() + 10 + first->height() + 7);

    // Stacked: the first at the top, the second at the bottom.
    QCoreApplication::processEvents();
    EXPECT_EQ(first->y(), 5);
    // QRect::bottom() is top plus height minus 1, hence the extra 1: in a strip 60 high the
    // label's last pixel row is 52.
    EXPECT_EQ(second->geometry().bottom(), strip->height() - 7 - 1);
    EXPECT_LT(first->geometry().bottom(), second->geometry().top());
}

TEST_F(ScreenBase, MessageBoxesCarryTheProgramCaption)
{
    TChildForm screen;
    // The answer is queued before the call, as the box is answered by script and does not wait for
    // a user.
    Dialogs().Answer(mrNo);
    EXPECT_EQ(screen.MessageDlg("Delete the row?", mtConfirmation, mbYesNo, 77), mrNo);
    Dialogs().Answer(mrOk);
    screen.ShowMessage("Saved.");
    // An assertion and not an expectation, because the lines below index two entries.
    ASSERT_EQ(Dialogs().Shown().size(), 2);
    EXPECT_EQ(Dialogs().Shown()[0].caption, "Qarn 2015");
    EXPECT_EQ(Dialogs().Shown()[0].helpContext, 77);
    // The call names no default button; the box is then recorded with mbOK.
    EXPECT_EQ(Dialogs().Shown()[0].defaultButton, mbOK);
    EXPECT_EQ(Dialogs().Shown()[1].type, mtInformation);
    EXPECT_EQ(Dialogs().Shown()[1].buttons, mbOK);
    EXPECT_EQ(Dialogs().Shown()[1].helpContext, 0);
    EXPECT_EQ(Dialogs().Shown()[1].caption, "Qarn 2015");
}

} // namespace ChildFormTestUnit
