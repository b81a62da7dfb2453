// Page 8202: the review warnings of the return. Shown only when there is something to
// review; Yes goes on to the checklist. The list is rebuilt before each use so that its
// rows and the entries stay in step.
#include "screens/online/ErrorListScreen.h"

#include "core/ErrorList.h"
#include "core/ValidationHooks.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QListWidget>

namespace AuditScrUnit {

const TControlDef Texts[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Your return is almost complete. You may wish to review the items <@qarn> has listed below to check that "
             "you have included all the relevant information. "},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "Select <T1>Yes<.> to go on to the checklist."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "To review an item, double-click on it, or highlight it and select <T1>Next<.>. Come back here "
             "afterwards through the lodgment menu or the navigator."},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = " Some review items may still remain after your review but they will not stop you lodging your tax "
             "return.",
     .box = tlkAttention},
};

} // namespace AuditScrUnit

class TAuditScr : public TErrorListScreen {
public:
    explicit TAuditScr(QWidget* owner) : TErrorListScreen(owner, AuditScrUnit::Texts, QStringLiteral("WarningListItem"))
    {
        // The selection first brings the list back in step with its rows.
        disconnect(ListBox(), &QListWidget::currentRowChanged, this, nullptr);
        connect(ListBox(), &QListWidget::currentRowChanged, this, [this] {
            Rebuild();
            SelectRow();
        });
    }

    // The host ran every pass for this page: without entries it goes on to the checklist.
    static bool DoRedirection(int& newPageIndex)
    {
        if (!ErrorList().isEmpty())
            return false;
        newPageIndex += 1;
        return true;
    }

    void ChildFormCreate(QObject*)
    {
        if (Host())
            Host()->SetButtonStates(false, false);
        ClearErrorList();
        ValidationHooks().PassAudit();
    }

    void AfterFormShow(QObject*)
    {
        FillList();
        if (Host())
            Host()->SetButtonStates(true, true);
    }

    void UserYesNo(QObject* sender) override
    {
        if (IsYes(sender)) {
            SetTarget(NextScreen);
            ShowPage();
            return;
        }
        Rebuild();
        JumpToSelected();
    }

private:
    static void Rebuild()
    {
        ClearErrorList();
        ValidationHooks().PassAudit();
    }
};

QARN_REGISTER_SCREEN(AuditScr, TAuditScr, QARN_SCREEN_HANDLER(TAuditScr, DoRedirection),
                     QARN_SCREEN_HANDLER(TAuditScr, ChildFormCreate), QARN_SCREEN_HANDLER(TAuditScr, AfterFormShow),
                     QARN_SCREEN_HANDLER(TAuditScr, UserYesNo))
