// The Helpdesk menu's variable display, its viewer, and the lodgment tag view.
#include "Morvik/MorvikModal.h"
#include "Morvik/Textlbl.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewShortcuts.h"
#include "core/VariableManager.h"
#include "shell/Gettag.h"
#include "shell/HelpdeskCommands.h"
#include "shell/MenuBuilder.h"
#include "shell/VariableDisplay.h"
#include "shell/ZltTagView.h"
#include "MainWindowTestSupport.h"
#include "../support/Screenshot.h"
#include "../support/TestSupport.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

namespace VariableDisplayTestUnit {

// The two texts must stay in step: Marked is Plain with <C10> put before and <C1> after each
// closed <@...> reference.
const QString Plain = QStringLiteral("Due <@DateLodgementDue> and <@TaxYear>.");
const QString Marked = QStringLiteral("Due <C10><@DateLodgementDue><C1> and <C10><@TaxYear><C1>.");

// Plays the user's part for the viewer: the installed runner gets the dialog, copies its table and
// closes it, so a test never waits for input. Rows are appended and not cleared, so a second
// opening would add to the first.
struct TViewerRows {
    QList<QPair<QString, QString>> rows;
    void Install()
    {
        // The runner captures this, so the object must outlive the installation. The test below
        // declares its guard after the viewer, and the guard therefore removes the runner first.
        InstallModalRunner([this](QDialog& dialog) {
            auto* viewer = qobject_cast<TSystemParamViewer*>(&dialog);
            EXPECT_NE(viewer, nullptr);
            // A different dialog is reported by the EXPECT above and ended with 0 instead of being
            // dereferenced.
            if (!viewer)
                return 0;
            viewer->show();
            // QTableWidget returns null for a cell without an item, so the viewer has to set both
            // cells in each row, the blank last one included.
            for (int r = 0; r < viewer->grdSystemParams->rowCount(); ++r)
                rows << qMakePair(viewer->grdSystemParams->item(r, 0)->text(), viewer->grdSystemParams->item(r, 1)->text());
            qarn::test::SaveScreenshot(viewer, QStringLiteral("SystemParamViewer"));
            viewer->close();
            return 1;
        });
    }
};

} // namespace VariableDisplayTestUnit

TEST(VariableDisplay, MarksTheReferencesListsThemAndPutsTheTextBack)
{
    using namespace VariableDisplayTestUnit;
    // Must come before the values are read. They are taken from the manager rather than written
    // out, so the test doesn't depend on a particular year.
    TVariableManager::InitializeVariables();
    const QString due = TVariableManager::GetVariable(QStringLiteral("@DateLodgementDue"));
    const QString year = TVariableManager::GetVariable(QStringLiteral("@TaxYear"));
    TTextLbl label;
    label.FMSetText({Plain, QStringLiteral("No variables here.")});

    TVariableDisplay::PrepTextLblForAtVariableDisplay(&label);
    EXPECT_EQ(label.text(), QStringList({Marked, QStringLiteral("No variables here.")}));
    // Each reference adds "{parameter} name=value|" to the hint, in text order. A line without
    // references adds nothing.
    EXPECT_EQ(label.Hint(), QStringLiteral("{PARAM1.13} @DateLodgementDue=%1|{PARAM1.1} @TaxYear=%2|").arg(due, year));

    TViewerRows viewer;
    viewer.Install();
    // Removes the runner even when an ASSERT below leaves the test early.
    const auto runner = qScopeGuard([] { InstallModalRunner(nullptr); });
    // The handler was set by PrepTextLblForAtVariableDisplay; calling it directly replaces a real
    // double click.
    label.OnDblClick(&label);
    // Two references give three rows: the hint is cut at each "|", and the closing one leaves an
    // empty piece, the blank row checked below.
    ASSERT_EQ(viewer.rows.size(), 3);
    // The "=" is the border between the columns: parameter and name on the left, value on the
    // right.
    EXPECT_EQ(viewer.rows[0], qMakePair(QStringLiteral("{PARAM1.13} @DateLodgementDue"), due));
    EXPECT_EQ(viewer.rows[1], qMakePair(QStringLiteral("{PARAM1.1} @TaxYear"), year));
    EXPECT_EQ(viewer.rows[2], qMakePair(QString(), QString()));

    TVariableDisplay::ResetTextLblToOriginal(&label);
    EXPECT_EQ(label.text().first(), Plain);
    EXPECT_TRUE(label.Hint().isEmpty());
    // The handler goes too, so a restored label no longer opens the viewer.
    EXPECT_FALSE(label.OnDblClick);
}

TEST(VariableDisplay, UnclosedAndUnknownReferences)
{
    TTextLbl label;
    // Two edge cases in one line: a closed reference to an unknown name is still marked and
    // listed, with parameter and value empty, while a reference without its ">" is neither marked
    // nor listed.
    label.FMSetText({QStringLiteral("A <@Nowhere> b <@TaxYear")});
    TVariableDisplay::PrepTextLblForAtVariableDisplay(&label);
    EXPECT_EQ(label.text().first(), "A <C10><@Nowhere><C1> b <@TaxYear");
    EXPECT_EQ(label.Hint(), "{} @Nowhere=|");
    EXPECT_EQ(TVariableDisplay::GetParameterNameFromResource(QStringLiteral("@dependentchildagelimit:ordinal")),
              "PARAM38.1");
    EXPECT_EQ(TVariableDisplay::GetParameterNameFromResource(QStringLiteral("@R8MedicalExpThreshold")), "PARAM13.1");
    // Only the colour pair directly around a reference is cut. The outer <C10> and the last <C1>
    // belong to the text and stay.
    EXPECT_EQ(TVariableDisplay::RemoveVariableDisplayCode(QStringLiteral("<C10>x <C10><@A><C1><C1>")), "<C10>x <@A><C1>");
}

TEST(VariableDisplay, TheMenuCommandSwitchesCaptionAndLabelsOnlyInHelpdeskMode)
{
    using namespace MainWindowTestSupport;
    using namespace VariableDisplayTestUnit;
    TWindowFixture fixture;
    TVariableDisplay::Install();
    // The hooks are global, so they are emptied again for the tests that follow.
    const auto hooks = qScopeGuard([] { VariableDisplayHooks() = TVariableDisplayHooks(); });
    // The window is the parent because CustomPaint receives only the window and has to reach the
    // label through it.
    auto* label = new TTextLbl(fixture.window.get());
    label->FMSetText({Plain});
    QAction* item = FindMenuItem(fixture.window->menuBar(), QStringLiteral("showsysparams"));
    ASSERT_NE(item, nullptr);
    const QString caption = item->text();

    // Without the mode nothing changes.
    THelpdeskCommands::ToggleSystemParamExecute(nullptr);
    TVariableDisplay::CustomPaint(fixture.window.get());
    EXPECT_EQ(item->text(), caption);
    EXPECT_EQ(label->text().first(), Plain);

    // The toggle called before this must not have been remembered: the next call gives "Hide", the
    // first step of the switch, and not "Show".
    qarn::test::SetHelpDeskMode(true);
    const auto off = qScopeGuard([] { qarn::test::SetHelpDeskMode(false); });
    THelpdeskCommands::ToggleSystemParamExecute(nullptr);
    // The caption changes with the command itself, the labels only at the next CustomPaint.
    EXPECT_EQ(item->text(), "Hide system &parameters");
    TVariableDisplay::CustomPaint(fixture.window.get());
    EXPECT_EQ(label->text().first(), Marked);
    // A second paint without a new page leaves the labels alone.
    TVariableDisplay::CustomPaint(fixture.window.get());
    // Marking twice would wrap the references again, as in <C10><C10><@TaxYear>.
    EXPECT_EQ(label->text().first(), Marked);

    THelpdeskCommands::ToggleSystemParamExecute(nullptr);
    EXPECT_EQ(item->text(), "Show system &parameters");
    TVariableDisplay::CustomPaint(fixture.window.get());
    EXPECT_EQ(label->text().first(), Plain);
    EXPECT_TRUE(label->Hint().isEmpty());
}

TEST(ZltTagView, RecomputesTheTotalsThenShowsTheRebuiltLodgmentText)
{
    // Both hooks write to one list, so the order between them can be checked as well as the calls
    // themselves.
    QStringList calls;
    CalcHooks().ProcessWorksheet = [&calls](int kind) { calls << QStringLiteral("ProcessWorksheet %1").arg(kind); };
    ZltTagViewHooks().PrepZlt = [&calls] {
        calls << QStringLiteral("PrepZlt");
        // Puts known lines into list field 2348, from which the view takes its text. They are set
        // only when PrepZlt runs, so a view filled earlier would not show them.
        SetFieldLst(2348, new QStringList({QStringLiteral("^AWRSI"), QStringLiteral("^ABB2015"), QStringLiteral("^ZZZ")}));
    };
    const auto reset = qScopeGuard([] {
        CalcHooks() = TCalcHooks();
        ZltTagViewHooks() = TZltTagViewHooks();
        InstallModalRunner(nullptr);
    });
    QString shown;
    InstallModalRunner([&shown](QDialog& dialog) {
        auto* view = qobject_cast<TfrmZltTag*>(&dialog);
        EXPECT_NE(view, nullptr);
        if (view) {
            // The text is copied while the runner has the dialog, as the check comes after the
            // command has returned.
            shown = view->mZLTTags->toPlainText();
            EXPECT_EQ(view->windowTitle(), "ZLT Tags");
            view->show();
            qarn::test::SaveScreenshot(view, QStringLiteral("ZltTagView"));
        }
        return 1;
    });
    THelpdeskCommands::CreateZLTExecute(nullptr);
    // The worksheet has to be processed before PrepZlt, so that the lodgment text is built from
    // fresh totals.
    EXPECT_EQ(calls, QStringList({"ProcessWorksheet 1486", "PrepZlt"}));
    EXPECT_EQ(shown, "^AWRSI\n^ABB2015\n^ZZZ");
}

TEST(HelpdeskTags, TheGetTagWindowIsMadeOnceAndShownWithoutWaiting)
{
    THelpdeskCommands::ShowTagsExecute(nullptr);
    TfrmGetTag* first = nullptr;
    // The command returns no pointer, so the window is looked for among the application's
    // top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TfrmGetTag*>(w))
            first = window;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // Hidden so that the second call has to show it again; otherwise the visibility check at the
    // end would prove nothing.
    first->hide();
    THelpdeskCommands::ShowTagsExecute(nullptr);
    int windows = 0;
    // topLevelWidgets lists hidden windows too, so a second instance would be counted whether
    // shown or not.
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += qobject_cast<TfrmGetTag*>(w) ? 1 : 0;
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(first->isVisible());
    // The window outlives the command, so it is hidden again before other tests run.
    first->hide();
}
