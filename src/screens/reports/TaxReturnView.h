// Page 8105: the return as it prints, one page at a time inside the interview. The tax
// return form, the supplementary section and the business and professional items
// schedule are loaded once, from one snapshot taken when the screen is created; a row
// of tabs picks the page, and each pick prepares that one page again.
#pragma once

#include "screens/common/QuestionScreen.h"

#include <memory>

class QTabBar;
class QTimer;
class TFRHelper;
class TReportBase;
class TReportPreviewControl;

// Which report form and which page (from 1) a tab shows.
struct TReturnViewPage {
    int Report; // 0 the tax return, 1 the supplementary section, 2 the business schedule
    int Page;
};
TReturnViewPage ReturnViewPageOfTab(int tab);

class TTaxReturnView : public TQuestionScreen {
public:
    static constexpr int TabCount = 18;
    static constexpr int FirstPageDelay = 300;

    explicit TTaxReturnView(QWidget* owner);
    ~TTaxReturnView() override;

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void AfterFormShow(QObject* sender);
    void TabReportPagingChange();
    void tmrHackTimer();

    // The report forms, in tab order; and what the preview shows.
    TReportBase& ReportForm(int report) const;
    TReportPreviewControl* Preview() const { return frmPreview1; }
    QTabBar* Tabs() const { return TabReportPaging; }

private:
    void InitReports(std::unique_ptr<TReportBase>& form, const QString& name);
    void ShowReport(TReportBase& form, int pageNumber);
    void FormDestroy();

    QWidget* PanelPreview = nullptr;
    TReportPreviewControl* frmPreview1 = nullptr;
    QTabBar* TabReportPaging = nullptr;
    QTimer* tmrHack = nullptr;
    std::unique_ptr<TReportBase> rbTaxReturn;
    std::unique_ptr<TReportBase> rbSupplement;
    std::unique_ptr<TReportBase> rbBusiness;
    std::unique_ptr<TFRHelper> FastReportHelper;
};
