// Page 8201: the validation errors of the return. Shown only when there are errors; a
// return with errors gets no further than this page.
#include "core/FieldCatalogue.h"
#include "screens/online/ErrorListScreen.h"

#include "core/CalcHooks.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ValidationHooks.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "validation/VError01.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QListWidget>

namespace ValidScrUnit {

constexpr int UsesTestFileNumber = 870;

const TControlDef Texts[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<@QarnCapitalized> has found the following errors listed below."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "If you want to know more about an error or how to correct it, highlight it and select <T1>More<.>."},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "To correct an error, double-click on it, or highlight it and select <T1>Next<.>: you go to the screen "
             "where it can be fixed. Come back here afterwards through the lodgment menu or the navigator."},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "Continue until you have fixed all the errors.\nYou cannot lodge online until you have fixed all the errors."},
};

const char* const VisionImpairedText =
    "<T1>Qarn has found the following errors:<.>\r\n<y5>If you want to know more about the error or how to correct "
    "it, highlight it and click on the <T1>More<.> button.\r\n<y5>To correct an error, either double-click on the "
    "error <T1>or<.> highlight the error and then click on the <T1>Next<.>\r\nbutton. Qarn will go to the first "
    "screen of the relevant item in the interview. You may need to adjust\r\nthe information entered to correct the "
    "error. After you have fixed the error use the Back button to return\r\nto this screen.\r\n<y5>Continue until "
    "you have fixed all of the errors.\r\nYou cannot lodge electronically until you have fixed all errors.";

} // namespace ValidScrUnit

class TValidScr : public TErrorListScreen {
public:
    explicit TValidScr(QWidget* owner) : TErrorListScreen(owner, ValidScrUnit::Texts, QStringLiteral("ErrorListItem")) {}

    // Validates the return; a return without errors skips this page.
    static bool DoRedirection(int& newPageIndex)
    {
        using namespace ValidScrUnit;
        CalcHooks().CalcTotals();
        if (TestFileNo(GetFieldStr(TaxFileNumberField)))
            SetFieldChecked(UsesTestFileNumber);
        else
            SetFieldUnchecked(UsesTestFileNumber);
        {
            TInterviewForm* host = Host();
            if (host)
                host->setCursor(Qt::BusyCursor);
            const auto normal = qScopeGuard([host] {
                if (host)
                    host->unsetCursor();
            });
            CalcHooks().LodgmentPreProcess();
        }
        if (!ValidationHooks().PassValidation(false))
            return false;
        newPageIndex += 1;
        return true;
    }

    void FormCreate(QObject*)
    {
        fStillLoading = true;
        if (Host())
            Host()->SetButtonStates(false, false);
    }

    void AfterFormShow(QObject*)
    {
        FillList();
        if (VisionImpairedActive)
            if (auto* label = Control<TTextLbl>("TextLbl1"))
                label->FMSetText(QString::fromLatin1(ValidScrUnit::VisionImpairedText).split(QStringLiteral("\r\n")));
        if (Host())
            Host()->SetButtonStates(true, true);
        fStillLoading = false;
    }

    void UserYesNo(QObject*) override
    {
        if (fStillLoading)
            return;
        JumpToSelected();
    }

    bool StillLoading() const { return fStillLoading; }

private:
    bool fStillLoading = false;
};

QARN_REGISTER_SCREEN(ValidScr, TValidScr, QARN_SCREEN_HANDLER(TValidScr, DoRedirection),
                     QARN_SCREEN_HANDLER(TValidScr, FormCreate), QARN_SCREEN_HANDLER(TValidScr, AfterFormShow),
                     QARN_SCREEN_HANDLER(TValidScr, UserYesNo))
