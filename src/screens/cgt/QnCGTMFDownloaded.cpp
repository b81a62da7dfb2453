// Page 2122: managed-fund capital gains were downloaded into the item; the user previews
// (and may print) them before entering the labels directly. Until the preview button has
// been used, Next is refused; Back is not.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxButton.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "reports/ReportDataBits.h"
#include "screens/common/ReportPrinting.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QScopeGuard>

namespace QnCGTMFDownloadedUnit {

constexpr int DirectEntryPage = 2123;
constexpr int NotPreviewedField = 3032;
const QString Report = QStringLiteral("ManagedFunds");

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>Managed funds capital gains</bold>"},
    {.kind = TCtl::Text,
     .name = "lblExplanation",
     .text = "Capital gains information for your managed funds has been downloaded to help you complete this item.\n"
             "Select <bold>Preview or Print</bold> to view and print this information."},
    {.kind = TCtl::Button, .name = "TaxButton1", .text = "Preview or Print"},
};

} // namespace QnCGTMFDownloadedUnit

class TQnCGTMFDownloaded : public TQuestionScreen {
public:
    explicit TQnCGTMFDownloaded(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnCGTMFDownloadedUnit::Controls);
        SetActiveControl(Button());
        OnClick("TaxButton1", [this] { PrintCGTMFReport(); });
    }

    void FormShow(QObject*) { Button()->setFocus(Qt::OtherFocusReason); }

    void PrintCGTMFReport()
    {
        using namespace QnCGTMFDownloadedUnit;
        TTaxButton* button = Button();
        button->setEnabled(false);
        const auto enable = qScopeGuard([button] { button->setEnabled(true); });
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL,
                 QStringLiteral("User selected ") + button->text());
        // The report reports its own errors; a preview that cannot be shown must not keep
        // the user on this page for good.
        ReportPrinting().PrintReport(Report, rdAllData | rdPrefillItems);
        SetFieldUnchecked(NotPreviewedField);
        RemoveManagedFundReviewLabels();
        SetDefaultReviewLabelVisibility(false);
        RefreshChildForm();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward() || !FieldChecked(QnCGTMFDownloadedUnit::NotPreviewedField))
            return;
        RefuseLeave(QStringLiteral("Please preview or print your data before proceeding."), Button());
    }

    void UserYesNo(QObject*) { SetTarget(QnCGTMFDownloadedUnit::DirectEntryPage); }

private:
    TTaxButton* Button() const { return Control<TTaxButton>("TaxButton1"); }
};

QARN_REGISTER_SCREEN(QnCGTMFDownloaded, TQnCGTMFDownloaded, QARN_SCREEN_HANDLER(TQnCGTMFDownloaded, FormShow),
                     QARN_SCREEN_HANDLER(TQnCGTMFDownloaded, CheckValid),
                     QARN_SCREEN_HANDLER(TQnCGTMFDownloaded, UserYesNo))
