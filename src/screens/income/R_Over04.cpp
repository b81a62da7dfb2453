// Page 13: the detected copies of last year's file; Yes rolls the selected one over.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/RolloverFiles.h"

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>

namespace R_Over04Unit {

const TControlDef Controls[] = {
    // Section 2 speaks the number for the screen reader.
    {.kind = TCtl::Text,
     .name = "lblTFN",
     .text = "<s1>The tax file number of this year's file:\n<s2>The tax file number of this year's file: <V1>"},
    {.kind = TCtl::Edit, .name = "edTFN", .tag = TaxFileNumberField, .field = dtString, .text = "Tax file number", .maxLength = 11,
     .numeric = ntTFN},
    {.kind = TCtl::Text,
     .name = "lblList",
     .text = "These are the <V99998> return files found on this computer. Select your own file in the list."},
};

// Kept apart from Controls because the file grid goes between them: the constructor builds
// Controls, adds the grid, then builds this array underneath.
const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Is your <V99998> file displayed above?</bold>"},
    {.kind = TCtl::Button, .name = "btnRollOverCancel", .text = "Cancel &rollover"},
};

const char* const NoSelection = "You must select the tax file you wish to roll over from the list of files displayed.";

// The file list: a typed key never picks a file, so Yes rolls over only the file the user
// chose.
class TFileList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    void keyboardSearch(const QString&) override {}
};

} // namespace R_Over04Unit

// The grid is refilled from the candidate list each time the page is shown. Yes hands the selected
// path to RunRollover and shows the page it returns; No goes to page 12 to browse. CheckValid
// blocks leaving forward without a selection, but only after Yes has been pressed.
class TRollover04 : public TQuestionScreen {
public:
    explicit TRollover04(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace R_Over04Unit;
        BuildForm(Controls);
        // The number is shown for comparison only; it is corrected on page 17.
        Control<QWidget>("edTFN")->setEnabled(false);
        fGrid = new R_Over04Unit::TFileList(this);
        fGrid->setObjectName(QStringLiteral("XGrid1"));
        fGrid->setColumnCount(1);
        fGrid->setRootIsDecorated(false);
        fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
        fGrid->setMinimumHeight(160);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        OnClick("btnRollOverCancel", [] {
            Rollover::DeleteWorkCopy();
            SetTarget(Rollover::PostalAddressPage);
            ShowPage(true);
        });
    }

    void FormShow(QObject*)
    {
        fGrid->setHeaderLabels({QStringLiteral("Select your Qarn %1 file").arg(Rollover::LastYear)});
        fNeedCheck = false;
        // With vision support on, the number is filled into <V1> and the label switches to the
        // section that contains it. The grid then does not take the focus.
        if (VisionImpairedActive) {
            AnswerScreenTag(1, GetFieldStr(TaxFileNumberField));
            Control<TTextLbl>("lblTFN")->SetCurrentSection(2);
        }
        fGrid->clear();
        // The list can hold paths stored with the return, or files deleted since the scan. Those
        // are left out of the grid but stay in field 1400.
        for (const QString& path : Rollover::Candidates())
            if (Rollover::AcceptedCandidate(path))
                fGrid->addTopLevelItem(new QTreeWidgetItem(QStringList{path}));
        fGrid->resizeColumnToContents(0);
        // The column fills the view, or is 5% wider than its content if that is more. With content
        // of 400 and a view of 300 it becomes 420; with a view of 600 it becomes 600.
        fGrid->setColumnWidth(0, qMax(fGrid->viewport()->width(), int(fGrid->columnWidth(0) * 1.05)));
        if (!VisionImpairedActive)
            fGrid->setFocus(Qt::OtherFocusReason);
    }

    QString Selected() const
    {
        // Qt keeps the current item apart from the selection, so a row can be current without
        // having been chosen. Both are required; otherwise the result is empty.
        const QTreeWidgetItem* item = fGrid->currentItem();
        return item && item->isSelected() ? item->text(0) : QString();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward() || !fNeedCheck)
            return;
        if (Selected().isEmpty())
            RefuseLeave(QString::fromLatin1(R_Over04Unit::NoSelection), fGrid);
    }

    void UserYesNo(QObject* sender)
    {
        using namespace Rollover;
        if (!IsYes(sender)) {
            // Clears a check left by an earlier Yes, so that No can leave with nothing selected.
            fNeedCheck = false;
            SetTarget(NotFoundPage);
            ShowPage();
            return;
        }
        // Set before the page changes, so CheckValid applies to the move that follows.
        fNeedCheck = true;
        const QString selected = Selected();
        // The file is checked again because it may have been removed or replaced by a link since
        // the grid was filled.
        if (selected.isEmpty() || !AcceptedCandidate(selected)) {
            RefuseLeave(QString::fromLatin1(R_Over04Unit::NoSelection), fGrid);
            return;
        }
        const int target = RunRollover(selected);
        // Zero means stay here with the list intact, so that another file can be chosen;
        // RunRollover has already shown its message.
        if (target == 0)
            return;
        SetTarget(target);
        ShowPage();
    }

private:
    QTreeWidget* fGrid = nullptr;
    // True from a Yes until the next No or the next showing of the page.
    bool fNeedCheck = false;
};

QARN_REGISTER_SCREEN(R_Over04, TRollover04, QARN_SCREEN_HANDLER(TRollover04, FormShow),
                     QARN_SCREEN_HANDLER(TRollover04, CheckValid), QARN_SCREEN_HANDLER(TRollover04, UserYesNo))
