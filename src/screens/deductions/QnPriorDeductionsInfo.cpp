// Page 3511: last year's deduction details were downloaded by pre-fill; the user can
// preview or print them before entering this year's deductions.
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "shell/ScreenClasses.h"

namespace QnPriorDeductionsInfoUnit {

constexpr int ProgressiveSummaryPage = 350;
constexpr int CarExpensesPage = 3601;
const QString ReportName = QStringLiteral("PriorYearDeductions");

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblInfo",
     .text = "<bold>Last year's deductions</bold>\n"
             "The deductions you claimed last year were downloaded with your pre-filled information. Preview or "
             "print them to help you work out what you can claim this year."},
    {.kind = TCtl::Check, .name = "cbDownloaded", .tag = 2344, .field = dtCheckBox, .text = "Downloaded Deductions data"},
    {.kind = TCtl::Button, .name = "btnPrint", .text = "Preview or print"},
};

} // namespace QnPriorDeductionsInfoUnit

class TQPriorDeductionsInfo : public TQuestionScreen {
public:
    explicit TQPriorDeductionsInfo(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = QnPriorDeductionsInfoUnit;
        BuildForm(U::Controls);
        Control<TTaxCheckBox>("cbDownloaded")->setEnabled(false);
        OnClick("btnPrint", [this] {
            auto* button = Control<TTaxButton>("btnPrint");
            button->setEnabled(false);
            ReportPrinting().PrintReport(U::ReportName, rdAllData | rdPrefillItems);
            button->setEnabled(true);
        });
    }

    void ChildFormCreate(QObject*) { fCameFrom = HistoryList.GetCurrentPageIdx(); }

    void FormShow(QObject*)
    {
        if (!VisionImpairedActive)
            SetActiveControl(Control<TTaxButton>("btnPrint"));
    }

    void UserYesNo(QObject*)
    {
        namespace U = QnPriorDeductionsInfoUnit;
        SetTarget(fCameFrom == U::ProgressiveSummaryPage ? U::ProgressiveSummaryPage : U::CarExpensesPage);
    }

private:
    int fCameFrom = -1;
};

QARN_REGISTER_SCREEN(QnPriorDeductionsInfo, TQPriorDeductionsInfo,
                     QARN_SCREEN_HANDLER(TQPriorDeductionsInfo, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQPriorDeductionsInfo, FormShow),
                     QARN_SCREEN_HANDLER(TQPriorDeductionsInfo, UserYesNo))
