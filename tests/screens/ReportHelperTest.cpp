#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "Morvik/MorvikModal.h"
#include "core/Folders.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"
#include "screens/common/ReportPrinting.h"
#include "reports/ReportPainter.h"
#include "screens/reports/PrintModule.h"
#include "screens/reports/ReportHelper.h"
#include "screens/reports/ReportPreview.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace ReportHelperTestUnit {

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages' sizes in points as the PDF file gives them, "595x842" for a portrait A4.
QStringList PdfPageSizes(const QString& pdf, int pages)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")),
                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages), pdf});
    process.waitForFinished(-1);
    QStringList sizes;
    const QRegularExpression size(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"),
                                  QRegularExpression::MultilineOption);
    for (auto match = size.globalMatch(QString::fromUtf8(process.readAllStandardOutput())); match.hasNext();) {
        const QRegularExpressionMatch page = match.next();
        sizes << QStringLiteral("%1x%2")
                     .arg(qRound(page.captured(1).toDouble()))
                     .arg(qRound(page.captured(2).toDouble()));
    }
    return sizes;
}

// The print dialog answered by printing to the PDF file.
int PrintToPdf(QDialog& dialog, const QString& pdf)
{
    auto* print = qobject_cast<QPrintDialog*>(&dialog);
    EXPECT_NE(print, nullptr) << dialog.metaObject()->className();
    if (!print)
        return int(QDialog::Rejected);
    EXPECT_EQ(print->printer(), &PrintModule().Printer());
    print->printer()->setOutputFileName(pdf);
    return int(QDialog::Accepted);
}

// The preview's Print button pressed; the program's printer is left printing to no file.
void PressPrint(TReportPreviewWindow& preview)
{
    const auto reset =
        qScopeGuard([] { static_cast<QPrinter&>(PrintModule().Printer()).setOutputFileName(QString()); });
    for (QAction* action : preview.ToolBar()->actions())
        if (action->text().remove('&') == QLatin1String("Print"))
            action->trigger();
}

// What a preview showed: its title, page count and the texts of its pages in a PDF.
struct TShownPreview {
    QString Title;
    int Pages = 0;
    QString Text;
    QStringList Actions;
};

// Answers each preview window with onPreview, and its print dialog by printing to the
// PDF file that pdf names.
void AnswerPreviews(std::function<QString()> pdf, std::function<void(TReportPreviewWindow&)> onPreview)
{
    InstallModalRunner([pdf, onPreview](QDialog& dialog) {
        if (qobject_cast<QPrintDialog*>(&dialog))
            return PrintToPdf(dialog, pdf());
        auto* preview = qobject_cast<TReportPreviewWindow*>(&dialog);
        EXPECT_NE(preview, nullptr) << dialog.metaObject()->className();
        if (preview)
            onPreview(*preview);
        return int(QDialog::Rejected);
    });
}

// Answers every preview window by recording it, and prints it.
void RecordPreviews(QList<TShownPreview>& shown, const QString& folder)
{
    const auto pdf = [&shown, folder] { return folder + QStringLiteral("/preview%1.pdf").arg(shown.size()); };
    AnswerPreviews(pdf, [&shown, pdf](TReportPreviewWindow& preview) {
        TShownPreview record;
        record.Title = preview.windowTitle();
        record.Pages = preview.View()->PageCount();
        for (QAction* action : preview.ToolBar()->actions())
            if (action->isVisible() && !action->isSeparator())
                record.Actions << action->text().remove('&');
        PressPrint(preview);
        record.Text = PdfText(pdf());
        shown << record;
    });
}

} // namespace ReportHelperTestUnit

using namespace ReportHelperTestUnit;

TEST(ReportHelper, MultipleReportsShowOnePreviewWithTheirPagesInListOrder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs it)";
    const auto reset = qScopeGuard([] { InstallModalRunner(nullptr); });
    QTemporaryDir dir;
    QList<TShownPreview> shown;
    RecordPreviews(shown, dir.path());

    PrintMultipleReports({"FixtureOne", "FixtureTwo", "FixtureThree"}, rdPersonalData);

    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].Title, "Qarn 2015");
    EXPECT_EQ(shown[0].Pages, 4);
    const QString& text = shown[0].Text;
    const qsizetype one = text.indexOf("Report one"), two = text.indexOf("Report two, page 1"),
                    twoB = text.indexOf("Report two, page 2"), three = text.indexOf("Report three");
    EXPECT_TRUE(one >= 0 && one < two && two < twoB && twoB < three) << text.toStdString();
    // The last template's buttons: every one, page setup included, and the PDF export.
    EXPECT_TRUE(shown[0].Actions.contains("Page setup"));
    EXPECT_TRUE(shown[0].Actions.contains("Export to PDF"));
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    // The job's document is gone with its helper.
    EXPECT_FALSE(QarnDataElement());
}

TEST(ReportHelper, PortraitAndLandscapeTemplatesShowAndPrintEachPageOnItsOwnSheet)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs it)";
    const auto reset = qScopeGuard([] { InstallModalRunner(nullptr); });
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    std::vector<TPreparedPage> pages;
    QStringList shownSheets;
    // The first printout goes to a folder that does not exist.
    int printouts = 0;
    const auto printTo = [&] { return printouts++ == 0 ? dir.filePath(QStringLiteral("none/printed.pdf")) : pdf; };
    qarn::test::Dialogs().Answer(mrOk);
    AnswerPreviews(printTo, [&](TReportPreviewWindow& preview) {
        preview.show();
        TPreparedPagesView& view = *preview.View();
        pages = view.Pages();
        // Each sheet is its page's own picture, whole, at the view's zoom (the fit of the
        // page brought into view).
        for (int index = 0; index < view.PageCount(); ++index) {
            view.SetCurrentPage(index + 1);
            EXPECT_EQ(view.CurrentPage(), index + 1);
            const int dpi = qRound(view.logicalDpiX() * view.ZoomFactor());
            const QRect sheet = view.SheetRect(index);
            shownSheets << (sheet.width() > sheet.height() ? "landscape" : "portrait");
            const QImage page = RenderPreparedPage(pages[size_t(index)], dpi);
            EXPECT_EQ(sheet.size(), page.size()) << index;
            const QImage shown = view.widget()->grab(sheet).toImage().convertToFormat(page.format());
            EXPECT_TRUE(shown == page) << "page " << index + 1 << " is not shown whole on its sheet";
            qarn::test::SaveScreenshot(&preview, QStringLiteral("report_preview_mixed_%1").arg(index + 1));
        }
        // A printer that cannot print is told, and the preview stays.
        PressPrint(preview);
        ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
        EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, "The report could not be printed.");
        EXPECT_TRUE(preview.isVisible());
        PressPrint(preview);
        EXPECT_FALSE(preview.isVisible());
        EXPECT_EQ(preview.result(), int(QDialog::Accepted));
    });

    PrintMultipleReports({"TaxCalculation", "DepreciationWorksheetDeductions", "NotesForTaxReturn"}, rdAllData);

    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(shownSheets, QStringList({"portrait", "portrait", "landscape", "portrait"}));
    // Printed, every page keeps its own paper.
    EXPECT_EQ(PdfPageSizes(pdf, 4), QStringList({"595x842", "595x842", "842x595", "595x842"}));
}

TEST(ReportHelper, ThePreviewsPageAndZoomFieldsFollowItsPageView)
{
    std::vector<TPreparedPage> pages(3);
    pages[1].Width = 297;
    pages[1].Height = 210;
    pages[1].Orientation = TPageOrientation::Landscape;
    TReportPreviewWindow preview(QStringLiteral("Qarn 2015"), pages);
    preview.show();
    QApplication::setActiveWindow(&preview);
    TPreparedPagesView& view = *preview.View();
    QLineEdit* zoom = preview.ToolBar()->findChild<QComboBox*>()->lineEdit();
    QLineEdit* pageField = nullptr;
    QHash<QString, QAction*> actions;
    for (QAction* action : preview.ToolBar()->actions()) {
        actions.insert(action->text(), action);
        if (action->text() == QLatin1String("Page number"))
            pageField = qobject_cast<QLineEdit*>(preview.ToolBar()->widgetForAction(action));
    }
    ASSERT_NE(pageField, nullptr);
    const auto percent = [&view] { return QStringLiteral("%1%").arg(std::round(view.ZoomFactor() * 1000) / 10); };
    EXPECT_TRUE(view.hasFocus());
    EXPECT_TRUE(actions["Fit page"]->isChecked());
    EXPECT_EQ(zoom->text(), percent());
    EXPECT_LE(view.SheetRect(0).height(), view.viewport()->height());

    // Passing through the zoom field leaves the fit on.
    const double fitted = view.ZoomFactor();
    zoom->setFocus();
    view.setFocus();
    EXPECT_TRUE(actions["Fit page"]->isChecked());
    EXPECT_DOUBLE_EQ(view.ZoomFactor(), fitted);

    // A page number typed, then the page buttons.
    pageField->setFocus();
    pageField->selectAll();
    QTest::keyClicks(pageField, QStringLiteral("3"));
    QTest::keyClick(pageField, Qt::Key_Return);
    EXPECT_EQ(view.CurrentPage(), 3);
    actions["Previous page"]->trigger();
    EXPECT_EQ(view.CurrentPage(), 2);
    EXPECT_EQ(pageField->text(), "2");
    // The landscape page across the view.
    actions["Fit width"]->trigger();
    EXPECT_TRUE(actions["Fit width"]->isChecked());
    // Within the grey margins, short of them by less than one dot an inch of zoom.
    EXPECT_LE(view.SheetRect(1).width(), view.viewport()->width() - 24);
    EXPECT_GT(view.SheetRect(1).width(), view.viewport()->width() - 24 - 12);
    EXPECT_EQ(view.CurrentPage(), 2);
    // The zoom field shows the fit's zoom whole, a tenth of a percent with it.
    // Shown as the view sets it, with the caret at its end: its first character is in
    // sight.
    for (const QString& shown : {zoom->text(), QStringLiteral("112.5%"), QStringLiteral("458.3%")}) {
        const QString kept = zoom->text();
        zoom->setText(shown);
        zoom->grab();
        EXPECT_EQ(zoom->cursorPositionAt(QPoint(3, zoom->height() / 2)), 0) << shown.toStdString();
        zoom->setText(kept);
    }

    // A zoom typed ends the fit.
    zoom->setFocus();
    zoom->selectAll();
    QTest::keyClicks(zoom, QStringLiteral("200"));
    QTest::keyClick(zoom, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(view.ZoomFactor(), 2.0);
    EXPECT_FALSE(actions["Fit width"]->isChecked() || actions["Fit page"]->isChecked());
    EXPECT_EQ(zoom->text(), "200%");
    actions["Last page"]->trigger();
    EXPECT_EQ(view.CurrentPage(), 3);
    EXPECT_DOUBLE_EQ(view.ZoomFactor(), 2.0);
}

// The zoom box holds each fit's zoom whole, a tenth of a percent with it, whatever the
// font: the text's width in the box's own font within the edit's text area, in the
// program's font and in a fixed-width one, each at its size and larger.
TEST(ReportHelper, TheZoomBoxHoldsEveryFitsZoomWholeInAnyFont)
{
    const QFont standard = QApplication::font();
    const auto restore = qScopeGuard([standard] { QApplication::setFont(standard); });
    std::vector<TPreparedPage> pages(2);
    pages[1].Width = 297;
    pages[1].Height = 210;
    pages[1].Orientation = TPageOrientation::Landscape;
    const struct {
        QFont font;
        double scale;
    } fonts[] = {
        {standard, 1},
        {standard, 2.5},
        {QFontDatabase::systemFont(QFontDatabase::FixedFont), 1.5},
        {QFontDatabase::systemFont(QFontDatabase::FixedFont), 2.5},
    };
    for (const auto& [base, scale] : fonts) {
        QFont font = base;
        font.setPointSizeF(standard.pointSizeF() * scale);
        QApplication::setFont(font);
        TReportPreviewWindow preview(QStringLiteral("Qarn 2015"), pages);
        preview.resize(900, 700);
        preview.show();
        QHash<QString, QAction*> actions;
        for (QAction* action : preview.ToolBar()->actions())
            actions.insert(action->text(), action);
        QLineEdit* zoom = preview.ToolBar()->findChild<QComboBox*>()->lineEdit();
        QStringList shown;
        actions["Fit page"]->trigger();
        shown << zoom->text();
        preview.View()->SetCurrentPage(2);
        actions["Fit width"]->trigger();
        shown << zoom->text() << QStringLiteral("112.5%") << QStringLiteral("58.3%") << QStringLiteral("458.3%");
        // The edit keeps a margin of 2 pixels each side of its text.
        const QMargins margins = zoom->textMargins();
        const int room = zoom->contentsRect().width() - margins.left() - margins.right() - 2 * 2;
        const QFontMetrics metrics(zoom->font());
        for (const QString& text : shown)
            EXPECT_LE(metrics.horizontalAdvance(text), room)
                << zoom->font().family().toStdString() << " " << zoom->font().pointSizeF() << "pt, "
                << text.toStdString();
    }
}

TEST(ReportHelper, AFailedJobIsLoggedAndToldAndLeavesNothingBehind)
{
    const auto reset = qScopeGuard([] { InstallModalRunner(nullptr); });
    int previews = 0;
    InstallModalRunner([&previews](QDialog&) { return ++previews, 0; });
    qarn::test::Dialogs().Answer(mrOk);

    EXPECT_FALSE(PrintReport(QStringLiteral("NoSuchReport"), rdAllData));

    EXPECT_EQ(previews, 0);
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, "The report could not be printed.");
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].type, mtError);
    const QString log = ReadLog();
    EXPECT_TRUE(log.contains("ERROR") && log.contains("PRINTING") && log.contains("NoSuchReport")) << log.toStdString();
    ASSERT_NE(GetQarnData(), nullptr);
    EXPECT_FALSE(GetQarnData()->document_element());
}

TEST(ReportHelper, APreviewThatRaisesStillFreesTheJobAndRestoresTheCapitalGainsFlag)
{
    const auto reset = qScopeGuard([] { InstallModalRunner(nullptr); });
    InstallModalRunner([](QDialog&) -> int { throw std::runtime_error("printer gone"); });
    qarn::test::Dialogs().Answer(mrOk);
    Global::SetPageIndex(105);
    CGTModuleActive = false;

    EXPECT_FALSE(PrintReport(QStringLiteral("fixturetwo"), rdCGTSection)) << "a preview that raised was not shown";

    EXPECT_FALSE(CGTModuleActive);
    EXPECT_FALSE(QarnDataElement());
    EXPECT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_TRUE(ReadLog().contains("printer gone"));
}

TEST(ReportHelper, TheInstalledPrintingReachesThePreview)
{
    const auto reset = qScopeGuard([] {
        InstallModalRunner(nullptr);
        ReportPrinting() = TReportPrinting();
    });
    QTemporaryDir dir;
    const QString pdf = dir.filePath("exported.pdf");
    qarn::test::Dialogs().AnswerFile(pdf);
    qarn::test::Dialogs().Answer(mrOk);
    QStringList titles;
    InstallModalRunner([&titles](QDialog& dialog) {
        // The real window, shown offscreen, looked at, exported and closed by the test.
        QTimer::singleShot(0, &dialog, [&dialog, &titles] {
            titles << dialog.windowTitle();
            qarn::test::SaveScreenshot(&dialog, QStringLiteral("report_preview"));
            if (auto* exportPdf = dialog.findChild<QAction*>(QStringLiteral("exportPdf")))
                exportPdf->trigger();
            dialog.reject();
        });
        return dialog.exec();
    });
    InstallReportPrinting();
    EXPECT_TRUE(ReportPrinting().PrintReport(QStringLiteral("fixturetwo"), rdPersonalData));
    EXPECT_EQ(titles, QStringList{"Qarn 2015"});
    ASSERT_EQ(qarn::test::Dialogs().FileDialogsShown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().FileDialogsShown()[0].fileName, "Qarn 2015.pdf");
    // It opens where the returns are kept, and says where the file went.
    EXPECT_EQ(qarn::test::Dialogs().FileDialogsShown()[0].directory, GetMyDocumentsDir());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, "The report was saved as " + QDir::toNativeSeparators(pdf) + ".");
}

TEST(ReportHelper, TheEmbeddedPreviewShowsThePreparedPagesAtItsZoom)
{
    TReportBase form;
    ReportLoadSinglePage(form.TaxReturnReport(), QStringLiteral("fixturefourpages"), 2, true);
    TReportPreviewControl control;
    control.resize(600, 700);
    control.SetZoomFactor(0.95);
    control.ShowReport(form.TaxReturnReport());
    control.show();
    EXPECT_EQ(control.PageCount(), 1);
    EXPECT_DOUBLE_EQ(control.ZoomFactor(), 0.95);
    // The keyboard and the reader reach the page view inside it, by its name.
    ASSERT_NE(control.focusProxy(), nullptr);
    EXPECT_EQ(control.focusProxy()->accessibleName(), "Print preview");
    qarn::test::SaveScreenshot(&control, QStringLiteral("report_embedded_preview"));
}

TEST(ReportHelper, PrintScreenDrawsThePanelAcrossThePageWidth)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("panel.pdf"));
    printer.setResolution(600);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QSizeF(8, 11), QPageSize::Inch));
    ASSERT_EQ(printer.width(), 4800);

    QLabel panel(QStringLiteral("Lodgment details"));
    panel.resize(800, 200);
    const QRect drawn = PrintScreen(panel, printer);
    EXPECT_EQ(drawn, QRect(0, 0, 4800, 1200));
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
}
