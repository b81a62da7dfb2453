// Worksheets on the shown screen, and the panes that come with them: the worksheet list,
// the blank pane and the multi-delete pane.
#include "shell/InterviewForm.h"

#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/CGTHooks.h"
#include "core/FieldKindReport.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/WorksheetStore.h"
#include "shell/ChildForm.h"
#include "shell/NavBlankForm.h"
#include "shell/NavMultiDeleteForm.h"
#include "shell/NavNEWStyleWSForm.h"

#include <QtWidgets/QListWidget>

#include <exception>
#include <utility>

namespace InterviewWorksheetsUnit {

constexpr int FMISInterestKind = 1869;
constexpr int OtherAssetKind = 1870;
constexpr int AssetNumberField = 1198;
constexpr int PETOFields[] = {411, 2048, 2319};

} // namespace InterviewWorksheetsUnit

// Panes ------------------------------------------------------------------------------------

void TInterviewForm::InitWorksheetAndGridPanes()
{
    fNavFormBlank = new TNavBlankForm(this);
    fNavFormBlank->hide();
}

// Made at the first request and then reused, so the click handler is connected once for the pane.
TNavMultiDeleteForm* TInterviewForm::MultiDeletePane()
{
    if (fNavFormMultiDel)
        return fNavFormMultiDel;
    fNavFormMultiDel = new TNavMultiDeleteForm(this);
    fNavFormMultiDel->hide();
    const QPointer<TInterviewForm> self(this);
    connect(fNavFormMultiDel->bMultiDelete, &QPushButton::clicked, this, [self] {
        if (!self)
            return;
        // A copy: deleting rows may rebind the slot.
        const TNotifyEvent deleteRows = self->DeleteGridRowsClick;
        if (!deleteRows)
            return;
        // Exceptions end here because Qt does not support throwing through a signal's delivery.
        // EAbort is a silent cancel; the others go to the log.
        try {
            deleteRows(self->fNavFormMultiDel->bMultiDelete);
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QStringLiteral("Unknown exception"));
        }
    });
    return fNavFormMultiDel;
}

// Picks the pane by the page's navigator type: 0 is the blank pane, 3 a new worksheet list, 4 the
// list already made and 5 the multi-delete pane. Other types leave the panel as it is.
void TInterviewForm::PutUpWorksheetOrPlainPane(int navigatorType)
{
    switch (navigatorType) {
    case 0:
        PutIntoNavigatorPanel(fNavFormBlank);
        break;
    case 3: {
        // The old list may be running one of its own handlers: it goes once they return.
        if (TNavNEWStyleWSForm* old = fNavFormNewWS) {
            old->hide();
            // Takes the old list out of the navigator panel at once; the form owns it until the
            // event loop deletes it.
            old->setParent(this);
            old->deleteLater();
        }
        auto* pane = new TNavNEWStyleWSForm(this);
        fNavFormNewWS = pane;
        const QPointer<TInterviewForm> self(this);
        pane->InitialiseEvents(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               [self](int wsId, int wsNo, bool newItem) {
                                   if (self)
                                       self->SelectWorkSheet(wsId, wsNo, newItem);
                               },
                               false);
        pane->ShowWorkSheetButtons(true, false, false, true);
        PutIntoNavigatorPanel(pane);
        break;
    }
    case 4:
        // A page that continues a list before any list was made shows a plain one.
        if (!fNavFormNewWS)
            fNavFormNewWS = new TNavNEWStyleWSForm(this);
        PutIntoNavigatorPanel(fNavFormNewWS);
        break;
    case 5:
        PutIntoNavigatorPanel(MultiDeletePane());
        break;
    default:
        break;
    }
}

// The list pane can outlive the page it was made for, so the navigator type decides: on a page of
// another type the answer is null even while a list still exists.
TNavNEWStyleWSForm* TInterviewForm::GetWSNavForm() const
{
    if (fCurrentNavType != 3 && fCurrentNavType != 4)
        return nullptr;
    return fNavFormNewWS.data();
}

void TInterviewForm::FocusWorksheetListAfterSelect()
{
    TNavNEWStyleWSForm* pane = GetWSNavForm();
    // The last row stands for a new record (see CreateNewWorksheetSelected), so a count above 1
    // means there is at least one stored worksheet to choose.
    if (pane && fWorksheetSelected && pane->WorkSheetsListBox->count() > 1)
        pane->WorkSheetsListBox->setFocus(Qt::OtherFocusReason);
}

// Rows count from 0 and worksheets from 1, so row 2 is worksheet 3. With no current row (-1) or no
// list the answer is 0.
int TInterviewForm::GetLoadedWorksheetNumber() const
{
    TNavNEWStyleWSForm* pane = GetWSNavForm();
    return pane ? pane->WorkSheetsListBox->currentRow() + 1 : 0;
}

bool TInterviewForm::CreateNewWorksheetSelected() const
{
    TNavNEWStyleWSForm* pane = GetWSNavForm();
    if (!pane)
        return false;
    const int row = pane->WorkSheetsListBox->currentRow();
    // With 3 rows, row 2 is the new record and row 1 is not; no current row counts as new as well.
    return row < 0 || row == pane->WorkSheetsListBox->count() - 1;
}

// Opening, deleting and clearing ------------------------------------------------------------

void TInterviewForm::PrepareSpecificWorksheet(int16_t id, int16_t no, bool saveCurrent, bool showSpecific)
{
    // Storing comes first, while OpenWorksheetKind and the field maps still belong to the record
    // being left; the steps below replace both.
    if (saveCurrent && GetIsShowingChild()) {
        const int openKind = OpenWorksheetKind;
        const int number = NumberAfterStoring(no, [this] {
            // The check has told the user why; the whole operation stops here.
            if (!IsChildDialogValid())
                throw EAbort();
            StoreInterviewWorksheet(false);
        });
        // The blank record asked for itself is the new record the page now stands for.
        if (id == openKind)
            no = int16_t(number > 0 ? number : OpenWorksheetNo);
    }
    OpenWorksheetKind = id;
    BindShownScratchKinds(id);
    // Emptied before loading, so that no value of the previous record shows in the next one.
    ClearFieldMaps();
    if (!IsWorksheetExist(id))
        InitWorksheet();
    if (TNavNEWStyleWSForm* pane = GetWSNavForm())
        pane->ShowWorkSheetsListBox(id, showSpecific, no);
    else
        OpenWorksheetNo = no;
    // Loads by OpenWorksheetNo as it stands after the list was shown, not by the number asked for.
    // The controls are filled after this, since they show the loaded fields.
    LoadWorksheet(id, OpenWorksheetNo);
    if (GetIsShowingChild())
        InitialiseChildControls(lytForm, false);
    ChildOnShow();
}

// Follows a worksheet number through the deletions that store() causes and returns 0 if that
// record itself went. Number 5 with 2 and then 3 deleted becomes 4, then 3, in the order the
// deletions were noted.
int TInterviewForm::NumberAfterStoring(int number, const std::function<void()>& store)
{
    // Deletions left from an earlier store must not shift this number.
    fBlankRecordsGone.clear();
    store();
    // Each deletion moved the later records up into the number it freed.
    for (const int gone : std::exchange(fBlankRecordsGone, {})) {
        if (number == gone)
            return 0;
        if (number > gone)
            --number;
    }
    return number;
}

void TInterviewForm::PrepareWorksheet(int16_t id)
{
    PrepareSpecificWorksheet(id, 0, true, false);
}

void TInterviewForm::SelectWorkSheet(int wsNo)
{
    SelectWorkSheet(-1, wsNo, false);
}

void TInterviewForm::SelectWorkSheet(int wsId, int wsNo, bool isNewStyleWorkSheet_NewItem)
{
    // A negative kind means the open one, which is what the one-argument overload passes.
    const int kind = wsId < 0 ? OpenWorksheetKind : wsId;
    // A new item from the list opens without storing the current record here; every other
    // selection stores it first.
    PrepareSpecificWorksheet(int16_t(kind), int16_t(wsNo), !isNewStyleWorkSheet_NewItem, true);
}

void TInterviewForm::DeleteInterviewWorkSheet(int wsId, int wsNo)
{
    namespace U = InterviewWorksheetsUnit;
    // A kind of -1 means the open one. Another kind is refused, because everything below works on
    // the open kind.
    if (!IsWorkSheetsPanelVisible() || (wsId != -1 && wsId != OpenWorksheetKind))
        return;
    const int kind = OpenWorksheetKind;
    // Storing can delete a blank record and move the others up, so the number to delete is taken
    // afterwards: 4 becomes 3 if blank record 2 went.
    const int number = NumberAfterStoring(wsNo, [this] {
        if (GetIsShowingChild())
            StoreInterviewWorksheet(false);
    });
    // The linked item is found through the value the field holds now, so this must run before the
    // maps are cleared or the worksheet is deleted.
    if (kind == U::FMISInterestKind || kind == U::OtherAssetKind)
        CGTHooks().DeleteFMISOtherAssetItem(int(GetFieldVal(U::AssetNumberField)));
    // Storing a blank open worksheet has deleted it already: never a second record in
    // its place.
    if (wsNo > 0 && number == 0)
        ClearFieldMaps();
    else
        DeleteWorksheet(kind, number);
    // Reopens without storing: the controls may still show the deleted record, and storing them
    // would write its values back.
    if (OpenWorksheetNo > 0)
        PrepareSpecificWorksheet(int16_t(kind), int16_t(OpenWorksheetNo), false, true);
}

void TInterviewForm::ClearWorksheet()
{
    ClearFieldMaps();
    if (GetIsShowingChild())
        InitialiseChildControls(lytForm, false);
    // The emptied page stands for a new record after the last one: with 3 stored it gets number 4,
    // and with no worksheet of this kind it gets 0.
    OpenWorksheetNo = IsWorksheetExist(OpenWorksheetKind) ? WorkSheetRecCount(OpenWorksheetKind) + 1 : 0;
}

void TInterviewForm::ClearPETODetails()
{
    for (int field : InterviewWorksheetsUnit::PETOFields)
        ClearField(field);
}
