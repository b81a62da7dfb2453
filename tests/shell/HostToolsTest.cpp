// The host's More button, the hyperlinks dialog over the shown screen, the width of the
// navigator panel and the hidden page-jump tool.
#include "HostFixture.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "core/CalcHooks.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/ValidationHooks.h"
#include "shell/ChildForm.h"
#include "shell/HyperlinksForm.h"
#include "shell/ScreenClasses.h"
#include "../support/HelpPages.h"
#include "../support/ProgramRecorder.h"
#include "../support/HeldTimers.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <gtest/gtest.h>

#include <functional>

namespace HostToolsTestUnit {

// A screen of marked-up labels with every kind of link, one of them on a tab page.
class TQLinksPage : public TChildForm {
public:
    explicit TQLinksPage(QWidget* owner = nullptr) : TChildForm(owner)
    {
        auto* label = new TTextLbl(this);
        label->setObjectName(QStringLiteral("lblLinks"));
        label->setGeometry(0, 0, 700, 60);
        label->FMSetText({QStringLiteral("<J77>help topic<.> <G6>next page<.> <Hhttps://example.test/a?b=1>web page<.> "
                                         "<H/usr/bin/xterm>program<.> <J78> <.>")});
        auto* tabs = new TTaxTabControl(this);
        tabs->setGeometry(0, 80, 700, 200);
        for (const char* name : {"shown", "hidden"}) {
            auto* page = new TTaxTabItem;
            auto* inner = new TTextLbl(page);
            inner->setGeometry(0, 0, 600, 40);
            inner->FMSetText({QStringLiteral("<J9>tab ") + QLatin1String(name) + QStringLiteral("<.>")});
            tabs->addTab(page, QLatin1String(name));
        }
    }
};

QARN_REGISTER_SCREEN(QnHostToolsTest, TQLinksPage)

class HostTools : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        const QString cls = QStringLiteral("QnHostToolsTest.TQLinksPage");
        const auto page = [&](int index, int paneType) {
            return HostFixtureUnit::Page(
                index, cls, HostFixtureUnit::StandardUi(QStringLiteral("<NavigatorPane>%1</NavigatorPane>").arg(paneType)));
        };
        HostFixtureUnit::LoadPages({page(5, 0), page(6, 0), page(7, 0), page(51, 0), page(501, 2), page(2105, 0),
                                    page(9899, 0)});
        // The tree page's totals pass is not what these tests look at.
        CalcHooks() = TCalcHooks();
        ValidationHooks() = TValidationHooks();
    }
    void TearDown() override
    {
        InstallModalRunner(nullptr);
        HostTest::TearDown();
    }
    // Paints every label of the shown screen, as the screen shows them to the user.
    void PaintScreen() const
    {
        for (TTextLbl* label : driver->Screen()->findChildren<TTextLbl*>())
            (void)label->grab();
    }
    // The last help page asked for, from the help request's log line.
    QString LastHelpRequest() const
    {
        const QStringList lines = ReadLog().split(QLatin1Char('\n')).filter(QStringLiteral("User selected hyperlink - file://"));
        return lines.isEmpty() ? QString() : lines.last();
    }
    // What the opener was given, less the help pages (the help viewer is the opener too,
    // started without waiting).
    static QList<QStringList> WebCalls(const qarn::test::ProgramRecorder& opener)
    {
        QList<QStringList> calls = opener.Calls();
        calls.removeIf([](const QStringList& call) { return call.value(0).startsWith(QStringLiteral("file://")); });
        return calls;
    }
    // Runs the hyperlinks dialog: lists what it offers and lets choose act on it.
    QStringList RunHyperlinks(const std::function<void(THyperlinksForm&)>& choose)
    {
        QStringList listed;
        InstallModalRunner([&](QDialog& dialog) {
            auto* form = qobject_cast<THyperlinksForm*>(&dialog);
            EXPECT_NE(form, nullptr);
            if (!form)
                return int(mrCancel);
            form->show();
            EXPECT_FALSE(form->okayButton->isEnabled());
            // The dialog selects its first entry once its read timer has fired.
            qarn::test::HeldTimers::RunThrough(form->tmrForceHyperlinksRead);
            for (int row = 0; row < form->hyperlinksListBox->count(); ++row)
                listed.append(form->hyperlinksListBox->item(row)->text());
            choose(*form);
            return form->result();
        });
        host->ShowHyperlinks();
        return listed;
    }
};

TEST_F(HostTools, HyperlinksDialogListsTheScreensLinksAndFollowsTheChosenOne)
{
    qarn::test::ProgramRecorder opener;
    qarn::test::InstallHelpPages();
    StartHost(5);
    PaintScreen();
    const QStringList links = {"help topic", "web page", "program", "next page", "tab shown"};

    // Cancel follows nothing.
    EXPECT_EQ(RunHyperlinks([](THyperlinksForm& form) { QTest::keyClick(form.hyperlinksListBox, Qt::Key_Escape); }),
              links);
    EXPECT_EQ(driver->Page(), 5);
    EXPECT_TRUE(LastHelpRequest().isEmpty());

    // A screen link shows its page.
    RunHyperlinks([](THyperlinksForm& form) {
        form.hyperlinksListBox->setCurrentRow(3);
        QTest::keyClick(form.hyperlinksListBox, Qt::Key_Return);
    });
    EXPECT_EQ(driver->Page(), 6);

    // A help link opens its topic; a web address is opened as it stands.
    PaintScreen();
    RunHyperlinks([](THyperlinksForm& form) { form.okayButton->click(); });
    EXPECT_TRUE(LastHelpRequest().contains(QStringLiteral("/help/qarn/"))) << LastHelpRequest().toStdString();
    RunHyperlinks([](THyperlinksForm& form) {
        form.hyperlinksListBox->setCurrentRow(1);
        form.okayButton->click();
    });
    EXPECT_EQ(WebCalls(opener), QList<QStringList>{{"https://example.test/a?b=1"}});

    // An address that is no web page starts nothing.
    RunHyperlinks([](THyperlinksForm& form) {
        form.hyperlinksListBox->setCurrentRow(2);
        form.okayButton->click();
    });
    EXPECT_EQ(WebCalls(opener).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("The link was not opened: /usr/bin/xterm")), 1);
    EXPECT_EQ(driver->Page(), 6);
}

TEST_F(HostTools, HyperlinksDialogOverAScreenWithoutLinksOffersNothing)
{
    int jumpId = 1;
    int screenId = 2;
    QString url = QStringLiteral("left over");
    QWidget empty;
    auto* label = new TTextLbl(&empty);
    label->FMSetText({QStringLiteral("plain words only")});
    (void)label->grab();
    bool okEnabled = true;
    int entries = -1;
    InstallModalRunner([&](QDialog& dialog) {
        auto& form = static_cast<THyperlinksForm&>(dialog);
        entries = form.hyperlinksListBox->count();
        okEnabled = form.okayButton->isEnabled();
        form.okayButton->click();
        return form.result();
    });
    EXPECT_FALSE(THyperlinksForm::Execute(&empty, jumpId, screenId, url));
    EXPECT_EQ(entries, 0);
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(jumpId, 1);
    EXPECT_EQ(screenId, 2);
    EXPECT_TRUE(url.isEmpty());
}

TEST_F(HostTools, MoreOpensTheScreensHelpInTheModuleOfThePage)
{
    qarn::test::ProgramRecorder opener;
    qarn::test::InstallHelpPages();
    StartHost(5);
    QTest::mouseClick(host->btnHelp, Qt::LeftButton);
    EXPECT_TRUE(LastHelpRequest().contains(QStringLiteral("/help/qarn/"))) << LastHelpRequest().toStdString();

    driver->Show(2105);
    QTest::mouseClick(host->btnHelp, Qt::LeftButton);
    EXPECT_TRUE(LastHelpRequest().contains(QStringLiteral("/help/cgt/"))) << LastHelpRequest().toStdString();
}

TEST_F(HostTools, NavigatorPanelStaysBetween180AndAThirdOfTheWindow)
{
    struct TWidthCase {
        int windowWidth;
        int asked;
        int expected;
    };
    const TWidthCase cases[] = {{480, 300, 180}, {1200, 600, 400}, {1200, 250, 250}, {1200, 100, 180}};
    window.resize(1200, 768);
    StartHost(501);
    ASSERT_FALSE(host->pNavigator->isHidden());
    for (const TWidthCase& c : cases) {
        window.resize(c.windowWidth, 768);
        QCoreApplication::processEvents();
        const int total = host->splNavForm->width();
        host->splNavForm->setSizes({c.asked, total - c.asked});
        QCoreApplication::processEvents();
        EXPECT_EQ(host->pNavigator->width(), c.expected) << c.windowWidth << " wide, " << c.asked << " asked";
    }
}

TEST_F(HostTools, JumpToolShowsTheTypedPage)
{
    StartHost(6);
    // Hidden, as it is for every user, the edit takes nothing: not even a focus handed
    // to it after the file prompt.
    InterviewHost().FocusQuickJumpEdit();
    EXPECT_NE(QApplication::focusWidget(), host->eQuickJumpDebugOnly);
    host->eQuickJumpDebugOnly->setText(QStringLiteral("7"));
    QTest::keyClick(host->eQuickJumpDebugOnly, Qt::Key_Return);
    EXPECT_EQ(driver->Page(), 6);

    host->Layout1->show();
    host->eQuickJumpDebugOnly->show();
    struct TJumpCase {
        const char* typed;
        int page;
    };
    // No number means page 51; a number out of range means 9899.
    const TJumpCase cases[] = {{"7", 7}, {"abc", 51}, {"9901", 9899}, {"-3", 9899}};
    for (const TJumpCase& c : cases) {
        host->eQuickJumpDebugOnly->setText(QLatin1String(c.typed));
        QTest::keyClick(host->eQuickJumpDebugOnly, Qt::Key_Return);
        EXPECT_EQ(driver->Page(), c.page) << c.typed;
    }

    driver->Show(6);
    host->btnMinus->click();
    EXPECT_EQ(driver->Page(), 5);
    host->btnPlus->click();
    EXPECT_EQ(driver->Page(), 6);
    EXPECT_EQ(host->eQuickJumpDebugOnly->text(), QStringLiteral("6"));
}

} // namespace HostToolsTestUnit
