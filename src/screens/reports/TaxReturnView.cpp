/*
 * Shows the return as a paged preview inside the interview, with one tab for each page of three
 * reports. FormCreate publishes the return's data and loads the three report forms; after the
 * screen is shown, a timer triggers the first page, and from then on each tab change prepares one
 * template page and passes it to the preview control. The data helper, the forms and the control
 * live until FormDestroy, which releases them and brings back the host's caption and button bar.
 */
#include "screens/reports/TaxReturnView.h"

#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"
#include "screens/reports/ReportPreview.h"
#include "shell/InterviewForm.h"
#include "shell/MenuBuilder.h"
#include "shell/ProgramStart.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

namespace TaxReturnViewUnit {

// Tabs 0 to 9 belong to the first report, 10 to 13 to the second and the rest to the third. These
// counts must agree with the order of TabTexts.
constexpr int ReturnTabs = 10;
constexpr int SupplementTabs = 4;

const char* const TabTexts[TTaxReturnView::TabCount] = {"Form", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                       "Supplement", "2", "3", "4", "Business", "2", "3", "4"};

// The host's caption field and button bar give the page their room while it shows.
void ShowHostChrome(bool visible)
{
    TInterviewForm* host = TInterviewForm::Instance();
    if (!host)
        return;
    if (host->eCaption)
        host->eCaption->setVisible(visible);
    if (host->pButton)
        host->pButton->setVisible(visible);
}

} // namespace TaxReturnViewUnit

TReturnViewPage ReturnViewPageOfTab(int tab)
{
    using namespace TaxReturnViewUnit;
    if (tab < ReturnTabs)
        return {0, tab + 1};
    // Page numbers start again at 1 in each report: tab 0 gives {0, 1}, tab 10 gives {1, 1}, tab
    // 13 gives {1, 4} and tab 14 gives {2, 1}. A negative tab must be ruled out by the caller.
    if (tab < ReturnTabs + SupplementTabs)
        return {1, tab - ReturnTabs + 1};
    return {2, tab - ReturnTabs - SupplementTabs + 1};
}

TTaxReturnView::TTaxReturnView(QWidget* owner) : TQuestionScreen(owner)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PanelPreview = new QWidget(this);
    PanelPreview->setObjectName(QStringLiteral("PanelPreview"));
    auto* previewColumn = new QVBoxLayout(PanelPreview);
    previewColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(PanelPreview, 1);

    TabReportPaging = new QTabBar(this);
    TabReportPaging->setObjectName(QStringLiteral("TabReportPaging"));
    TabReportPaging->setShape(QTabBar::RoundedSouth);
    TabReportPaging->setExpanding(false);
    QFont bold = TabReportPaging->font();
    bold.setBold(true);
    TabReportPaging->setFont(bold);
    for (const char* text : TaxReturnViewUnit::TabTexts)
        TabReportPaging->addTab(QString::fromLatin1(text));
    TabReportPaging->setEnabled(false);
    column->addWidget(TabReportPaging);
    // Connected after the tabs are added, since adding the first one changes the current index and
    // would ask for a page before the forms exist.
    connect(TabReportPaging, &QTabBar::currentChanged, this, [this] { TabReportPagingChange(); });

    tmrHack = new QTimer(this);
    tmrHack->setObjectName(QStringLiteral("tmrHack"));
    tmrHack->setSingleShot(true);
    tmrHack->setInterval(FirstPageDelay);
    connect(tmrHack, &QTimer::timeout, this, [this] { tmrHackTimer(); });

    OnDestroy = [this](QObject*) { FormDestroy(); };
}

TTaxReturnView::~TTaxReturnView() = default;

void TTaxReturnView::FormCreate(QObject*)
{
    frmPreview1 = new TReportPreviewControl(PanelPreview);
    frmPreview1->setObjectName(QStringLiteral("frmPreview1"));
    PanelPreview->layout()->addWidget(frmPreview1);
    // Kept as a member because every tab change prepares a report again, and the helper empties
    // the published data when it goes.
    FastReportHelper = std::make_unique<TFRHelper>(true);
    SetQarnData(FastReportHelper->QarnDataXML());
    InitReports(rbTaxReturn, QStringLiteral("TaxReturn"));
    InitReports(rbSupplement, QStringLiteral("SupplementarySection"));
    InitReports(rbBusiness, QStringLiteral("BusinessAndProfessional"));
}

void TTaxReturnView::InitReports(std::unique_ptr<TReportBase>& form, const QString& name)
{
    form = std::make_unique<TReportBase>();
    ReportLoadSinglePage(form->TaxReturnReport(), name, 1, false);
}

void TTaxReturnView::FormShow(QObject*)
{
    TaxReturnViewUnit::ShowHostChrome(false);
}

void TTaxReturnView::AfterFormShow(QObject*)
{
    tmrHack->start();
}

void TTaxReturnView::tmrHackTimer()
{
    tmrHack->stop();
    // Moving to tab 0 emits currentChanged, which prepares the page. If tab 0 is already current
    // no signal comes, so the handler is called directly.
    if (TabReportPaging->currentIndex() != 0)
        TabReportPaging->setCurrentIndex(0);
    else
        TabReportPagingChange();
}

TReportBase& TTaxReturnView::ReportForm(int report) const
{
    return report == 0 ? *rbTaxReturn : report == 1 ? *rbSupplement : *rbBusiness;
}

void TTaxReturnView::TabReportPagingChange()
{
    // Keeps the user from choosing another tab while this page is being prepared.
    TabReportPaging->setEnabled(false);
    // The tabs, the menu command back to the interview and the window's focus return
    // whether or not the page could be prepared.
    const auto reenable = qScopeGuard([this] {
        TabReportPaging->raise();
        TabReportPaging->repaint();
        TabReportPaging->setEnabled(true);
        ToggleReturnToInterview(true);
        window()->activateWindow();
    });
    const int tab = TabReportPaging->currentIndex();
    // No tab is selected, or the forms are not loaded or already released. The guard above still
    // runs on this return.
    if (tab < 0 || !rbTaxReturn)
        return;
    const TReturnViewPage page = ReturnViewPageOfTab(tab);
    try {
        ShowReport(ReportForm(page.Report), page.Page);
    } catch (...) {
        // Reported here so that the exception does not leave the slot. If preparing failed, the
        // preview keeps the page it had, as it gets the report afterwards.
        TQarnApplication::HandleException(std::current_exception());
    }
}

void TTaxReturnView::ShowReport(TReportBase& form, int pageNumber)
{
    TReport& report = form.TaxReturnReport();
    std::vector<TReportPage>& pages = report.Template().Pages;
    // Leaves one template page visible, so the prepared report holds just the tab's page. The
    // number is compared with the index from 0: page 1 means Pages[1], and Pages[0] stays hidden
    // for all tabs.
    for (size_t index = 0; index < pages.size(); ++index)
        pages[index].Visible = int(index) == pageNumber;
    report.ShowProgress = false;
    report.PrepareReport(true);
    frmPreview1->ShowReport(report);
}

void TTaxReturnView::FormDestroy()
{
    // Stopped first, so that a pending first page does not start during the teardown. The forms go
    // before the helper whose data they were loaded over.
    tmrHack->stop();
    rbTaxReturn.reset();
    rbSupplement.reset();
    rbBusiness.reset();
    delete frmPreview1;
    frmPreview1 = nullptr;
    TaxReturnViewUnit::ShowHostChrome(true);
    FastReportHelper.reset();
}

// FormDestroy is not in this list; the constructor attaches it through OnDestroy.
QARN_REGISTER_SCREEN(TaxReturnView, TTaxReturnView, QARN_SCREEN_HANDLER(TTaxReturnView, FormCreate),
                     QARN_SCREEN_HANDLER(TTaxReturnView, FormShow), QARN_SCREEN_HANDLER(TTaxReturnView, AfterFormShow))
