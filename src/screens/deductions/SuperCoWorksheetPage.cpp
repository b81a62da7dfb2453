/*
 * Gives the worksheet pages their shared table handling, amount checks and leave check. A derived
 * page builds its table first, since the loading and checking methods reach the boxes through it,
 * and LoadReturnAmounts then fills the return column from a fresh snapshot. The leave check sits
 * in ChildCheckValid, a slot that is not part of the page; it is emptied while the page itself
 * starts a change of screen or worksheet, so that the check does not run on that change.
 */
#include "screens/deductions/SuperCoWorksheetPage.h"

#include "Morvik/TaxEdit.h"
#include "core/CommonUtils.h"
#include "shell/InterviewForm.h"
#include "shell/NavigationAction.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "core/WorksheetStore.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>

TSuperCoWorksheetPage::TSuperCoWorksheetPage(QWidget* owner)
    : TQuestionScreen(owner), fFresh(std::make_unique<TSuperCoContributionsCalc>())
{
}

TSuperCoWorksheetPage::~TSuperCoWorksheetPage()
{
    // The table object is no widget and has no Qt parent to delete it, so the page does.
    delete fTable;
}

void TSuperCoWorksheetPage::BuildTable(std::span<const TSuperCoRow> rows, const QStringList& headers,
                                       const char* firstPrefix, const char* secondPrefix)
{
    // The table keeps only a span of the rows, so the array behind it must outlive the page.
    fTable = new TSuperCoAmountTable(this, rows, headers, firstPrefix, secondPrefix);
    AddFullWidthRow(fTable->Widget());
}

const TSuperCoContributionsCalc& TSuperCoWorksheetPage::LoadReturnAmounts(std::span<const TAmount> seen)
{
    // This replaces the earlier snapshot, so a reference returned by a previous call is no longer
    // valid.
    fFresh = std::make_unique<TSuperCoContributionsCalc>();
    std::unique_ptr<TSuperCoContributionsCalc> stored = LoadSCCDataFromFieldsArray();
    if (!stored)
        stored = std::make_unique<TSuperCoContributionsCalc>();
    // Amounts not listed keep their stored values. If interest was stored as 100 and is now 150,
    // only a page that lists interest brings the stored copy to 150.
    for (TAmount amount : seen)
        (*stored).*amount = (*fFresh).*amount;
    SaveSCCDataToFieldsArray(*stored);
    fTable->FillReturnBoxes(*fFresh);
    return *fFresh;
}

void TSuperCoWorksheetPage::HoldWhenAbove(TTaxEdit* box, double limit)
{
    // An amount equal to the limit passes, and so does an empty box.
    if (TSuperCoAmountTable::Blank(box) || box->NumValue() <= limit)
        return;
    MessageDlg(GetSCCAmountExceedMsg(), mtInformation, mbOK, 0);
    // This must come last, as nothing after it would run.
    box->PreventExit();
}

bool TSuperCoWorksheetPage::RefuseWhenAbove(TTaxEdit* box, double limit, const QString& message)
{
    if (TSuperCoAmountTable::Blank(box) || box->NumValue() <= limit)
        return true;
    Refuse(message, box);
    return false;
}

void TSuperCoWorksheetPage::Refuse(const QString& message, TTaxEdit* box)
{
    RefuseLeave(message, TSuperCoAmountTable::Enterable(box) ? box : nullptr);
}

bool TSuperCoWorksheetPage::CheckComputedColumn(int skipRow)
{
    for (int row = 0; row < Table().Count(); ++row) {
        TTaxEdit* box = Table().Entry(row, 1);
        // Rows count from 0, so a skipRow of -1 leaves no row out.
        if (row != skipRow && !TSuperCoAmountTable::Blank(box) && box->NumValue() < 0) {
            Refuse(GetSCCAutoFillValidationMsg(), box);
            return false;
        }
    }
    return true;
}

TTaxEdit* TSuperCoWorksheetPage::FirstBlank(const QList<TTaxEdit*>& boxes)
{
    for (TTaxEdit* box : boxes)
        if (TSuperCoAmountTable::Enterable(box) && TSuperCoAmountTable::Blank(box))
            return box;
    return nullptr;
}

void TSuperCoWorksheetPage::BindLeaveCheck()
{
    // The slot can outlive the page, so the handler holds a guarded pointer and does nothing once
    // the page is gone.
    const QPointer<TSuperCoWorksheetPage> self(this);
    ChildCheckValid = [self](QObject* sender, TCloseAction& action) {
        if (self)
            self->CheckValid(sender, action);
    };
}

namespace SuperCoWorksheetPageUnit {

const TControlDef JointButton[] = {
    {.kind = TCtl::Text,
     .name = "lblJointWorksheets",
     .text = "To review any previous joint income group worksheets, click <T1>Joint income group worksheets<.>."},
    // The form's caption has a double space, collapsed here.
    {.kind = TCtl::Button, .name = "btnJointWorksheets", .text = "Joint income group  worksheets"},
};

} // namespace SuperCoWorksheetPageUnit

void TSuperCoWorksheetPage::AddJointWorksheetsButton(const QString& blankMessage)
{
    BuildForm(SuperCoWorksheetPageUnit::JointButton);
    auto* button = Control<TTaxButton>("btnJointWorksheets");
    button->setText(button->text().simplified());
    OnClick("btnJointWorksheets", [this, blankMessage] { JointWorksheetsClick(blankMessage); });
}

void TSuperCoWorksheetPage::ShowJointWorksheetsButton()
{
    const bool groups = WorkSheetRecCount(SuperCoJointKind) > 0;
    Control<TTaxButton>("btnJointWorksheets")->setVisible(groups);
    Control<TTextLbl>("lblJointWorksheets")->setVisible(groups);
}

void TSuperCoWorksheetPage::JointWorksheetsClick(const QString& blankMessage)
{
    // A refused click keeps the page's leave check.
    if (TTaxEdit* blank = FirstBlank(BlankTestOrder())) {
        Refuse(blankMessage, blank);
        return;
    }
    // The blank test has already passed, so the check is taken out before the host changes the
    // screen.
    ChildCheckValid = nullptr;
    GotoSCCIncomeJointIncomeGrp();
    if (Host())
        Host()->ShowNewScreenFromChild(true);
}

QList<TTaxEdit*> TSuperCoWorksheetPage::BlankTestOrder() const
{
    return Table().Entries();
}

std::function<void(int, int, bool)> TSuperCoWorksheetPage::SelectHook()
{
    const QPointer<TSuperCoWorksheetPage> self(this);
    return [self](int wsId, int wsNo, bool newItem) {
        // The page or its host may be gone by the time the list reports a selection.
        TInterviewForm* host = Host();
        if (!self || !host)
            return;
        ChildCheckValid = nullptr;
        // Selecting a worksheet can destroy this page, so the pointer is tested again before
        // binding. The guard also runs if the selection ends with an exception.
        const auto rebind = qScopeGuard([self] {
            if (self)
                self->BindLeaveCheck();
        });
        host->SelectWorkSheet(wsId, wsNo, newItem);
    };
}
