// Page 4101: whether assets were allocated to a low-value pool. A pool used only in
// business belongs to the business item, and this item refuses to open it.
#include "screens/common/LowValuePool.h"

#include "Morvik/TaxButton.h"

#include <QtCore/QPointer>
#include "core/InterviewShortcuts.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"

namespace QnLPD_01Unit {

constexpr int WorksheetPage = 4102;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you allocate assets to a low-value pool in <@IncomeYear> or in a previous year?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "A low-value pool holds depreciating assets costing less than $1,000, or with an opening adjustable "
             "value of less than $1,000, that you used to earn income other than business income."},
};

const char* const DeleteQuestion = "A low-value pool worksheet exists.\r\n\r\nDeleting this worksheet may impact on "
                                   "item 15 - Business income.\r\n\r\nAre you sure you want to delete it? \r\n\r\nIf "
                                   "you select 'Yes', all low-value pool data will be lost.";
const char* const BusinessOnly =
    "You have previously advised that your low-value pool contains only assets used in business and not for any "
    "other income-producing purpose.\r\n\r\nThe low-value pool worksheet can only be accessed from within item 15 - "
    "Business income.\r\n\r\nYou must select 'No' at this screen in order to proceed with the Qarn interview or to "
    "activate the Qarn Navigator.";

} // namespace QnLPD_01Unit

// The click handler stores the answer in fCheckRequired and asks for the next page, and CheckValid
// uses it to decide whether the screen may be left. The refusal for a business-only pool is
// therefore made there and not in the click handler.
class TQLPD_01 : public TQuestionScreen {
public:
    explicit TQLPD_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnLPD_01Unit::Controls); }

    // Read once when the form is created; both the delete question and the refusal rely on this
    // value for as long as the screen lives.
    void FormCreate(QObject*) { fBusinessOnly = LowValuePoolBusinessOnly(); }

    void FormShow(QObject*) { SetYesNoHandler(&TQLPD_01::ChildFormYesNoClick); }

    void ChildFormYesNoClick(QObject* sender)
    {
        using namespace QnLPD_01Unit;
        if (IsYes(sender)) {
            // Set before the page change is asked for, because CheckValid reads it to know that
            // the user wants to open the pool.
            fCheckRequired = true;
            ReturnStateHooks().ClearReturnPage();
            // The pool's pages come back to the next question from here.
            if (TInterviewForm* host = Host())
                host->ReturnPage = 0;
            SetTarget(WorksheetPage);
            ShowPage();
            return;
        }
        // Clears a Yes that was refused earlier, so that No can leave the screen even when the
        // pool is business-only.
        fCheckRequired = false;
        // The question is put only if there is a pool that this item may delete. Declining keeps
        // the pool, and the interview goes on to the next question either way.
        if (LowValuePoolExists() && !fBusinessOnly
            && MessageDlg(QLatin1String(DeleteQuestion), mtWarning, mbYesNo, 0) == mrYes) {
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
            ClearLowValuePool();
        }
        SetTarget(NextQuestion);
        ShowPage();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Both conditions are needed: a business-only pool blocks Yes, but not No.
        if (fBusinessOnly && fCheckRequired) {
            RefuseLeave(QLatin1String(QnLPD_01Unit::BusinessOnly), nullptr, mtError);
            // The host settles its buttons after the refusal; the focus goes to No after that.
            if (Host()) {
                // The call below runs later from the event loop, when the button may be gone.
                // QPointer then reads as null and the focus is left alone; with this as context,
                // the call is also dropped if the screen itself is destroyed first.
                QPointer<QWidget> no = Host()->btnNo;
                QMetaObject::invokeMethod(
                    this, [no] { if (no) no->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
            }
        }
        // Connects the handler again after each check, so the buttons still answer when the user
        // stays on the screen.
        SetYesNoHandler(&TQLPD_01::ChildFormYesNoClick);
    }

private:
    bool fBusinessOnly = false;
    // True after Yes and false after No; until one is chosen CheckValid has nothing to refuse.
    bool fCheckRequired = false;
};

QARN_REGISTER_SCREEN(QnLPD_01, TQLPD_01, QARN_SCREEN_HANDLER(TQLPD_01, FormCreate),
                     QARN_SCREEN_HANDLER(TQLPD_01, FormShow), QARN_SCREEN_HANDLER(TQLPD_01, CheckValid))
