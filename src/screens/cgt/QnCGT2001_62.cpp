// Page 2103: the application of choices. Every capital gain and loss of the year in
// one table, rebuilt from its sources each time the page is shown; the user chooses
// the method where both are open and applies losses. Only the method and the applied
// losses are typed: the amounts come from their sources and are never written back,
// so they are read-only here.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/GridColumn.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTChoiceTable.h"
#include "cgt/CGTFields.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "screens/common/GridColumns.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace QnCGT2001_62Unit {

using namespace ChoiceCols;

// The same number stands in <V123> in the Bottom text. ShowNetCapitalGain answers it with the
// calculated text, so the two have to change together.
constexpr int NetCapitalGainTag = 123;
constexpr int RowsOffered = 15;
// Whole dollars, as the amounts of item 18; the net gain adds its cents.
constexpr int AmountLength = 8;

// The position in this array is the column number, counted from 0, and the ChoiceCols names and
// the bare numbers in XGrid1_DsgnKeyDown rely on it: "Other loss applied" is 16 and "Net gain" is
// 18. A new column goes at the end, or those numbers move with it. The two loss columns that are
// typed accept digits only, so no minus or decimal point can be entered there. The net gain may
// hold 8 + 3 = 11 characters, room for 99999999.99.
const TGridColumnDef Columns[] = {
    {.header = "Section /\nGrouping", .hidden = true},
    {.header = "Asset description", .width = 220, .maxLength = 50, .readOnly = true},
    {.header = "Asset\ntype", .width = 50, .readOnly = true},
    {.header = "Listed on an\nAustralian\nsecurities\nexchange", .width = 80, .readOnly = true},
    {.header = "Real estate\nsituated in\nAustralia", .width = 80, .readOnly = true},
    {.header = "Indexed\ngain (I)", .width = 80, .type = ctNumeric, .maxLength = AmountLength, .totalled = true,
     .readOnly = true},
    {.header = "Discount\ngain (D)", .width = 80, .type = ctNumeric, .maxLength = AmountLength, .totalled = true,
     .readOnly = true},
    {.header = "Choice\nRequired", .width = 60, .readOnly = true},
    {.kind = TCol::PickList, .header = "Method\nchoice\n(I or D)", .width = 80, .items = "Discount,Indexed"},
    {.header = "Other\ngain", .width = 80, .type = ctNumeric, .maxLength = AmountLength, .totalled = true,
     .readOnly = true},
    {.header = "Loss", .width = 80, .type = ctNumeric, .maxLength = AmountLength, .totalled = true, .readOnly = true},
    {.header = "Deferment\nautomatic", .hidden = true},
    {.header = "Can the\ngain be\ndeferred?", .hidden = true},
    {.kind = TCol::PickList, .header = "Do you\nwant to\ndefer?", .items = "No,Yes", .hidden = true},
    {.header = "Collect-\nable loss\napplied", .width = 80, .type = ctNumeric, .maxLength = AmountLength,
     .validChars = "0..9", .totalled = true},
    {.header = "Prior year\ncollect-\nable loss\napplied", .type = ctNumeric, .maxLength = AmountLength,
     .hidden = true},
    {.header = "Other\nloss\napplied", .width = 80, .type = ctNumeric, .maxLength = AmountLength,
     .validChars = "0..9", .totalled = true},
    {.header = "Prior year\nother loss\napplied", .type = ctNumeric, .maxLength = AmountLength, .hidden = true},
    {.header = "Net gain", .width = 90, .type = ctNumeric, .maxLength = AmountLength + 3, .totalled = true,
     .decimals = 2, .readOnly = true},
    {.header = "W/sheet\nnumber", .hidden = true},
    {.header = "W/sheet\ncount", .hidden = true},
    {.header = "Part A\nor B", .hidden = true},
    {.header = "Index\nfactor", .type = ctNumeric, .maxLength = 15, .hidden = true, .decimals = 5},
    {.header = "IsActive", .hidden = true},
    {.header = "FromScreen2019", .hidden = true},
};

// The two labels number their sections differently: section 1 is the method choice in lblHeader
// but the losses in lblDescription, and section 2 is the reverse. Section 3 covers both in each. A
// section number meant for one label can't be reused for the other.
const TControlDef Header[] = {
    {.kind = TCtl::Text,
     .name = "lblHeader",
     .text = "<s1><T1>Indexation or discount method choices<.>\n"
             "<s2><T1>Application of losses<.>\n"
             "<s3><T1>Method choices and application of losses<.>"},
    {.kind = TCtl::Text,
     .name = "lblDescription",
     .text = "<s1><@QarnCapitalized> has detected capital losses that need to be applied against current year "
             "capital gains. Apply them in the table below, or select the first button below to have "
             "<@qarn> apply them for you. Select <T1>More<.> to see how <@qarn> makes the choices.<.>\n"
             "<s2><@QarnCapitalized> has detected that there are capital gains where you need to make a choice "
             "between the indexed gain and the discount gain. Choose a method in the table below, or select the "
             "first button below to have <@qarn> choose for you. Select <T1>More<.> to see how <@qarn> makes the "
             "choices.<.>\n"
             "<s3><@QarnCapitalized> has detected capital losses that need to be applied against current year "
             "capital gains and capital gains where you need to make a choice between the indexed gain and the "
             "discount gain. Make the choices in the table below, or select the first button below to have "
             "<@qarn> make them for you. Select <T1>More<.> to see how <@qarn> makes the choices.<.>"},
};

// The names are looked up as strings by Control and OnClick, so renaming one here means renaming
// it there as well.
const TControlDef Bottom[] = {
    {.kind = TCtl::Button, .name = "ApplyLossBtn", .text = "Let Qarn make all choices"},
    {.kind = TCtl::Button, .name = "RestartBtn", .text = "Reset all choices"},
    {.kind = TCtl::Text, .name = "lblNetCapitalGain", .text = "<T1>Your net capital gain is: <V123>"},
    {.kind = TCtl::Text,
     .name = "lblAttentionLoss",
     .text = "Note: <@qarn> may not in all circumstances calculate the lowest possible gain where capital losses "
             "are applied against gains from parcels of shares or units in a unit trust. Check the losses applied "
             "before you go on: see <J1024>parcels of shares and units<.>.",
     .box = tlkAttention},
};

} // namespace QnCGT2001_62Unit

// The user edits fGrid, but the calculations work on fTable. Each action therefore pulls the grid
// into the table, calculates, and pushes the result back. The shared table code is handed the
// screen as an IChoiceTableView, through which it shows or hides columns, labels and the loss grid
// without knowing the widgets.
class TQCGT_62 : public TQuestionScreen, private IChoiceTableView {
public:
    explicit TQCGT_62(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGT2001_62Unit;
        auto* header = new QWidget(this);
        header->setObjectName(QStringLiteral("pnlHeader"));
        BuildInto(header, Header);
        AddFullWidthRow(header);

        fGrid = NewBoundGrid(this, "XGrid1_Dsgn", Columns, CGTFields::ChoiceTable, 260);
        fGrid->SetTitleLines(5);
        fGrid->SetRowHeight(21);
        FixGridRows(fGrid, RowsOffered);
        AddFullWidthRow(fGrid);
        // The widths are recorded before anything can hide a column, because SetColumnShown sets a
        // hidden column's width to 0 and has only this copy to restore it from.
        for (int column = 0; column < Count; ++column)
            fWidths[size_t(column)] = fGrid->GetColWidths(column);

        auto* bottom = new QWidget(this);
        bottom->setObjectName(QStringLiteral("pnlBottom"));
        const TGridColumnDef lossColumns[] = {
            {.header = "Unapplied\nlosses", .width = 110, .readOnly = true},
            {.header = "Collectable\nlosses", .width = 100, .type = ctNumeric, .maxLength = AmountLength,
             .readOnly = true},
            {.header = "Other\nlosses", .width = 100, .type = ctNumeric, .maxLength = AmountLength, .readOnly = true},
        };
        // Field 0 is passed here, where the main grid passes CGTFields::ChoiceTable. The cells are
        // filled from the table's LossCell values in PushTable, and PullTable doesn't read them
        // back.
        fLosses = NewBoundGrid(bottom, "XGrid2_Dsgn", lossColumns, 0, 0);
        // PushTable writes rows 1 and 2 and columns 0 to 2, so the row count here and the three
        // columns above have to agree with its loops.
        fLosses->SetRowCount(2);
        fLosses->SetRowAutoInc(false);
        fLosses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fLosses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fLosses->setFixedSize(330, 90);
        auto* bottomGrid = new QGridLayout(bottom);
        bottomGrid->setContentsMargins(0, 0, 0, 0);
        bottomGrid->addWidget(fLosses, 0, 0, 1, 3);
        BuildInto(bottom, Bottom);
        // This label stays hidden and only holds the text that is passed on for the tag. What the
        // user sees is lblNetCapitalGain.
        fNetLabel = new QLabel(QStringLiteral("Your net capital gain is: $999999"), bottom);
        fNetLabel->setObjectName(QStringLiteral("NetCapGainLabel"));
        fNetLabel->hide();
        AddFullWidthRow(bottom);

        OnClick("ApplyLossBtn", [this] { ApplyLossBtnClick(); });
        OnClick("RestartBtn", [this] { RestartBtnClick(); });
        // Both events lead to the same recalculation, so the totals follow a move within the grid
        // as well as leaving a cell.
        fGrid->OnCurrentCellChanged = [this](QObject*, int, int) { Recalculate(); };
        fGrid->OnExitCell = [this](QObject*, int, int) { Recalculate(); };
        // Tab in the last columns is consumed without leaving the cell (and the grid takes
        // it before the cell's own keys): the net gain follows the cell all the same.
        fGrid->OnAfterCellChange = [this](TEventType type, int, int) {
            if (type == etDialogKey)
                Recalculate();
        };
        // The key and its character arrive by reference; the handler consumes a keystroke by
        // setting them to 0 and an empty QChar.
        fGrid->OnKeyDown = [this](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
            XGrid1_DsgnKeyDown(key, keyChar, shift);
        };
    }

    // It uses no state of the screen, so it doesn't depend on fTable having been prepared.
    static bool DoRedirection(int& newPageIndex) { return ChoiceTableRedirection(newPageIndex); }

    void FormShow(QObject*)
    {
        // The result is 0 when the table is to be shown here, otherwise the number of the page to
        // go to instead. In that case the load is aborted before the grid or the net gain line is
        // touched.
        const int page = PrepareChoiceTable(fTable, this);
        if (page != 0) {
            SetTarget(page);
            AbortLoad();
            return;
        }
        PushTable();
        ShowNetCapitalGain();
        if (VisionImpairedActive)
            fGrid->SelectCell(ChoiceCols::Description, 1);
        // Without the vision setting the loss grid can't take the focus, by Tab or by click. The
        // policy is set on each show, so a changed setting takes effect at the next visit.
        fLosses->setFocusPolicy(VisionImpairedActive ? Qt::StrongFocus : Qt::NoFocus);
        fLosses->viewport()->update();
    }

    void AfterFormShow(QObject*)
    {
        fGrid->ForceScrollTo(0, 0);
        // With the vision setting on, the focus is left alone, since FormShow has already selected
        // a cell in the first row.
        if (!VisionImpairedActive)
            Control<TTaxButton>("ApplyLossBtn")->setFocus(Qt::OtherFocusReason);
    }

    void UserYesNo(QObject*)
    {
        // The last typed values are fetched here again, because storing and the schedule totals
        // read fTable and not the grid. The next page is the summary, whichever button was the
        // sender.
        PullTable();
        TChoiceTableCalcs& calcs = ChoiceTableCalcs();
        calcs.StoreResults(fTable);
        calcs.CalculateScheduleTotals(fTable);
        calcs.CalculateScheduleWorksheet(fTable);
        SetTarget(CGTSummaryPage);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // The handler is set before the direction is tested, so it is in place even when the check
        // below is skipped.
        SetYesNoHandler(&TQCGT_62::UserYesNo);
        // Going back isn't held up by unfinished choices; only leaving forward runs the check.
        if (!LeavingForward())
            return;
        PullTable();
        const auto problem = CheckChoiceTable(fTable);
        if (!problem)
            return;
        RefuseLeave(problem->message);
        if (VisionImpairedActive)
            fGrid->SelectCell(ChoiceCols::Description, 1);
        // This call comes last, so the focus is meant to end on the row with the problem with
        // either setting: a problem in row 4 gives the Indexed cell of row 4.
        fGrid->FocusCell(ChoiceCols::Indexed, problem->row);
    }

private:
    // IChoiceTableView
    void SetColumnShown(int column, bool shown) override
    {
        // A column number the grid doesn't know is ignored, which also keeps it from indexing
        // fWidths.
        TGridColumn* item = fGrid->Columns(column);
        if (!item)
            return;
        item->SetVisible(shown);
        // Visibility and width are changed together. A column built 80 wide goes to 0 when hidden
        // and back to 80 when shown.
        fGrid->SetColWidths(column, shown ? fWidths[size_t(column)] : 0);
        // Hiding applies SetColCalc to whatever column it is, but showing undoes that only for the
        // three columns the user fills in. Another column, such as Indexed, keeps the state it
        // had.
        if (!shown)
            fGrid->SetColCalc(column);
        else if (column == ChoiceCols::Method || column == ChoiceCols::CollectableApplied ||
                 column == ChoiceCols::OtherApplied)
            fGrid->SetColUnCalc(column);
    }
    void SetAttentionVisible(bool visible) override { Control<TTextLbl>("lblAttentionLoss")->setVisible(visible); }
    void SetLossTableVisible(bool visible) override { fLosses->setVisible(visible); }
    void SetHeaderSection(int section) override { Control<TTextLbl>("lblHeader")->SetCurrentSection(section); }
    void SetDescriptionSection(int section) override
    {
        Control<TTextLbl>("lblDescription")->SetCurrentSection(section);
    }
    void SetButtonHints(const QString& apply, const QString& restart) override
    {
        Control<TTaxButton>("ApplyLossBtn")->setToolTip(apply);
        Control<TTaxButton>("RestartBtn")->setToolTip(restart);
    }

    void PushTable()
    {
        // An empty table still asks for one grid row. PullTable takes its row count from the grid,
        // so the table can come back with one row where it had none.
        fGrid->SetRowCount(std::max(fTable.RowCount(), 1));
        // Rows count from 1 and columns from 0. A cell is written only if its text differs, so
        // cells the calculation left alone are not set again.
        for (int row = 1; row <= fTable.RowCount(); ++row)
            for (int column = 0; column < ChoiceCols::Count; ++column)
                if (fGrid->GetCell(column, row) != fTable.Cell(column, row))
                    fGrid->SetCell(column, row, fTable.Cell(column, row));
        for (int row = 1; row <= 2; ++row)
            for (int column = 0; column < 3; ++column)
                fLosses->SetCell(column, row, fTable.LossCell(column, row));
    }
    // Typed values reach fTable only through this copy, so it has to run before a calculation or
    // check that depends on them. All columns are copied, including the hidden and read-only ones,
    // which means the grid's content replaces whatever the table held.
    void PullTable()
    {
        fTable.SetRowCount(fGrid->RowCount());
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            for (int column = 0; column < ChoiceCols::Count; ++column)
                fTable.SetCell(column, row, fGrid->GetCell(column, row));
    }

    // The calculations leave the formatted net capital gain; until they have, the
    // line stays hidden rather than showing the placeholder.
    void ShowNetCapitalGain()
    {
        const bool known = !fTable.netCapitalGainText.isEmpty();
        if (known)
            fNetLabel->setText(fTable.netCapitalGainText);
        // The tag is answered even when the amount is unknown. It then gets the label's old text,
        // which is why the visible line has to be hidden in the next step.
        AnswerScreenTag(QnCGT2001_62Unit::NetCapitalGainTag, fNetLabel->text());
        Control<TTextLbl>("lblNetCapitalGain")->setVisible(known);
    }

    // The net gains after a click or a cell left: the calculations, then the display.
    void Recalculate()
    {
        PullTable();
        ChoiceTableCalcs().CalculateNetGains(fTable, true);
        ShowCalculated();
    }

    void ShowCalculated()
    {
        // The display is settled first, so that PushTable writes the table as it stands after that
        // step.
        DetermineDisplay(fTable, this);
        PushTable();
        ShowNetCapitalGain();
    }

    // Either answer recomputes and puts the rows back in their display order.
    void ApplyLossBtnClick()
    {
        const bool agreed = MessageDlg(fTable.applyConfirmation + QStringLiteral("\r\n\r\nDo you wish to continue?"),
                                       mtConfirmation, mbYes | mbNo, 0) == mrYes;
        // The pull follows the question, so the question uses the confirmation text already in
        // fTable.
        PullTable();
        TChoiceTableCalcs& calcs = ChoiceTableCalcs();
        // Only this step depends on the answer; with No the losses stay as typed.
        if (agreed)
            calcs.ApplyLosses(fTable);
        // The net gains come after ApplyLosses because they have to reflect the losses it has just
        // applied.
        calcs.CalculateNetGains(fTable, true);
        // The sort works on fTable, so it has to come before ShowCalculated pushes the rows. Done
        // later, the grid would keep the old order and the next PullTable would bring that order
        // back.
        fTable.SortXGrid(QStringLiteral("10, 23, 1"));
        ShowCalculated();
    }

    // The reset rebuilds the table from its sources and recomputes it.
    void RestartBtnClick()
    {
        // Unlike the apply button, No changes nothing here and skips the recalculation too.
        if (MessageDlg(fTable.restartConfirmation, mtConfirmation, mbYes | mbNo, 0) != mrYes)
            return;
        // Nothing is pulled from the grid first, since the typed choices are what the reset throws
        // away.
        ChoiceTableCalcs().Reset(fTable, TChoiceReset::All);
        ShowCalculated();
    }

    // Enter and Tab at the edges of the table are handled first, then the other moving keys are
    // let through, and what remains is treated as input and checked against the loss rules.
    void XGrid1_DsgnKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
    {
        using namespace ChoiceCols;
        // A key of 0 has already been consumed.
        if (key == 0)
            return;
        const int column = fGrid->Col();
        const int row = fGrid->Row();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool tab = key == Qt::Key_Tab && !(shift & Qt::ShiftModifier);
        // Qt normally reports Shift+Tab as Key_Backtab, but Key_Tab with the shift modifier is
        // accepted as well.
        const bool backTab = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (shift & Qt::ShiftModifier));
        if (enter || (tab && column > 15)) {
            // From the net gain the focus goes to Indexed in the next row and wraps at the end:
            // with 7 rows, row 3 leads to row 4 and row 7 to row 1.
            if (column == NetGain)
                fGrid->FocusCell(Indexed, row < fGrid->RowCount() ? row + 1 : 1);
            // Enter is consumed in every column, though it moves only from the net gain. Tab is
            // consumed only there; in columns 16 and 17 it falls through to the test for moving
            // keys and is let through.
            if (enter || column == NetGain) {
                key = 0;
                keyChar = QChar();
                return;
            }
        }
        // Columns 0 to 3 are the left edge for going backwards, so the key stops here.
        if (backTab && column < 4) {
            key = 0;
            keyChar = QChar();
            return;
        }
        // Moving keys and Escape skip the loss check, so a misapplied loss doesn't trap the user
        // in the cell. Delete and Backspace are not listed and so are checked like typing.
        if (tab || backTab || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
            key == Qt::Key_Right || key == Qt::Key_Escape)
            return;
        // The check reads fTable, so the grid is pulled first. The key being handled is not in the
        // cell yet; an empty message means it may go through.
        PullTable();
        const QString message = MisappliedLossMessage(fTable, row, column);
        if (message.isEmpty())
            return;
        key = 0;
        keyChar = QChar();
        ClearLossCell(message);
    }

    // The message, then the focus on the apply button; the cell keeps its text.
    void ClearLossCell(const QString& message)
    {
        MessageDlg(message, mtInformation, mbOK, 0);
        Control<TTaxButton>("ApplyLossBtn")->setFocus(Qt::OtherFocusReason);
    }

    QarnGrid* fGrid = nullptr;
    QarnGrid* fLosses = nullptr;
    QLabel* fNetLabel = nullptr;
    // The table lives as long as the screen and carries the rows, the loss cells, the confirmation
    // texts and the net gain text from one handler to the next.
    TChoiceTable fTable;
    // Indexed by column number and filled once, in the constructor.
    std::array<int, ChoiceCols::Count> fWidths{};
};

// A handler has to be listed here to be registered under its name; UserYesNo is also set from
// CheckValid.
QARN_REGISTER_SCREEN(QnCGT2001_62, TQCGT_62, QARN_SCREEN_HANDLER(TQCGT_62, DoRedirection),
                     QARN_SCREEN_HANDLER(TQCGT_62, FormShow), QARN_SCREEN_HANDLER(TQCGT_62, AfterFormShow),
                     QARN_SCREEN_HANDLER(TQCGT_62, UserYesNo), QARN_SCREEN_HANDLER(TQCGT_62, CheckValid))
