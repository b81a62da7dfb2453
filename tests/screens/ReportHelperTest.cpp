#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "Morvik/MorvikModal.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"
#include "screens/common/ReportPrinting.h"
#include "screens/reports/ReportHelper.h"
#include "screens/reports/ReportPreview.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

namespace ReportHelperTestUnit {

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What a preview showed: its title, page count and the texts of its pages in a PDF.
struct TShownPreview {
    QString Title;
    int Pages = 0;
    QString Text;
    QStringList Actions;
};

// Answers every preview window by recording it.
void RecordPreviews(QList<TShownPreview>& shown, const QString& folder)
{
    InstallModalRunner([&shown, folder](QDialog& dialog) {
        auto* preview = dynamic_cast<QPrintPreviewDialog*>(&dialog);
        EXPECT_NE(preview, nullptr);
        if (!preview)
            return int(QDialog::Rejected);
        TShownPreview record;
        record.Title = preview->windowTitle();
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        widget->updatePreview();
        record.Pages = widget->pageCount();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + QStringLiteral("/preview%1.pdf").arg(shown.size()));
        emit preview->paintRequested(&printer);
        record.Text = PdfText(printer.outputFileName());
        for (QAction* action : preview->findChild<QToolBar*>()->actions())
            if (action->isVisible() && !action->isSeparator())
                record.Actions << action->text().remove('&');
        shown << record;
        return int(QDialog::Rejected);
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
    EXPECT_GT(QFileInfo(pdf).size(), 0);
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
