// Page 2110: the earnout arrangements the taxpayer is a party to, as a buyer or a
// seller. The grid's first row feeds the earnout part of the CGT schedule, written on
// Next and on Back. The grid's value rules are armed only once the page is shown, so
// loading the grid does not trigger them.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTEarnout.h"
#include "core/FieldCatalogue.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QGridLayout>

namespace QnCGTEarnoutAgreementsUnit {

constexpr int ExemptionOrRolloverPage = 2112;
// The grid is given all these rows at once, so most of the code below has to expect empty ones.
constexpr int RowsOffered = 20;

// Indexed by grid column like ColumnTexts, with one entry for each of the columns 0 to 5. Both
// arrays and the loop in the constructor have to keep the same length and order.
const char* const Headings[] = {"",
                                "Are you a party to an earnout\r\narrangement?",
                                "Years of the earnout\r\narrangement",
                                "Year of that earnout\r\narrangement you are in",
                                "Total estimated capital\r\nproceeds",
                                "Amount of any capital\r\ngain or loss under\r\nthe earnout arrangement"};
const char* const ColumnTexts[] = {
    "",
    "Are you a party to an earnout arrangement?",
    "Show the number of years that the earnout arrangement runs for.",
    "Show the year of that arrangement you are in.",
    "If you are a seller in this earnout arrangement, show the total estimated capital proceeds.",
    "Show the amount of any capital gain or loss you made under your earnout arrangement in the income year."};

const QString PartyFirst = QStringLiteral(
    "You must first enter a value at 'Are you a party to an earnout arrangement?' before completing any other "
    "column.");
const QString BuyerNoProceeds =
    QStringLiteral("You have indicated you are a buyer in this earnout arrangement therefore you cannot enter a value "
                   "at 'Total estimated capital proceeds'.");

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Earnout arrangements</bold>\n"
             "Show each earnout arrangement you are a party to, as a buyer or as a seller."},
};
// Kept apart from Controls because the constructor builds it after the grid has been placed. The
// text is empty until ShowColumnText fills it.
const TControlDef Attention[] = {
    {.kind = TCtl::Text, .name = "lblAttention", .text = "", .box = tlkAttention},
};

} // namespace QnCGTEarnoutAgreementsUnit

// The grid holds the answers, and everything else reads them through Cell, Rows and FirstRow.
// Storing, Next and Back all end in WriteSchedule, while the cell handlers keep each row
// consistent: a party first, then the other values, and no estimated proceeds for a buyer.
class TQCGTEarnoutAgreements : public TQuestionScreen {
public:
    explicit TQCGTEarnoutAgreements(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGTEarnoutAgreementsUnit;
        BuildForm(Controls);
        // No column definitions are passed, since the loop below creates the columns itself, in
        // the order of their numbers.
        fGrid = NewBoundGrid(this, "grdEarnout", {}, EarnoutGrid::Field, 0);
        for (int column = 0; column < 6; ++column) {
            TGridColumn* item = nullptr;
            if (column == EarnoutGrid::Party) {
                auto* pick = new TTaxPickListColumn(fGrid);
                pick->SetItems({EarnoutBuyer, EarnoutSeller});
                item = pick;
            } else {
                auto* text = new TTaxStringColumn(fGrid);
                if (column != EarnoutGrid::Role) {
                    // Whole numbers, checked as the cell is left.
                    const bool years = column == EarnoutGrid::Years || column == EarnoutGrid::CurrentYear;
                    text->SetColType(ctNumeric);
                    // Two digits allow up to 99 years; the two amounts get 12 characters.
                    text->SetMaxLength(years ? 2 : 12);
                    // Only the gain or loss accepts a minus, so a loss can be entered as a
                    // negative amount. The proceeds and the years take digits only.
                    text->SetValidChars(column == EarnoutGrid::GainOrLoss ? QStringLiteral("-0123456789")
                                                                          : QStringLiteral("0..9"));
                }
                item = text;
            }
            item->SetHeader(QLatin1String(Headings[column]));
            // The role column has width 0: the user doesn't see it, and grdEarnoutSetValue fills
            // it from the party.
            item->SetWidth(column == EarnoutGrid::Role ? 0 : column == EarnoutGrid::Party ? 170 : 130);
        }
        fGrid->SetRowCount(RowsOffered);
        fGrid->setMinimumHeight(260);
        auto* grid = qobject_cast<QGridLayout*>(layout());
        int row = grid->rowCount();
        // If the last layout row is a stretching one, its stretch is removed and the grid takes
        // that row. With two rows and a stretch on row 1 the grid goes into row 1, otherwise into
        // a new row 2. Left in place, the stretch would compete with the rows around it for the
        // free height.
        if (row > 0 && grid->rowStretch(row - 1) > 0)
            grid->setRowStretch(--row, 0);
        grid->addWidget(fGrid, row, 0, 1, 3);
        BuildForm(Attention);
        ShowColumnText(EarnoutGrid::Party);

        // The handlers are attached last, so creating the columns and rows above doesn't run them.
        fGrid->OnEnterCell = [this](QObject*, int column, int r) { grdEarnoutEnterCell(column, r); };
        fGrid->OnCanSelectCell = [this](QObject*, int column, int platformRow, int& destColumn, int&) {
            return grdEarnoutCanSelectCell(column, platformRow, destColumn);
        };
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int) { grdEarnoutSelectCell(column); };
        fGrid->OnSetEditText = [this](QObject*, int column, int r, const QString&) { grdEarnoutSetValue(column, r); };
        fGrid->OnExitCell = [this](QObject*, int column, int r) { grdEarnoutExitCell(column, r); };
    }

    void FormCreate(QObject*) { fArmed = false; }
    void FormShow(QObject*)
    {
        // The snapshot is the basis of comparison for StoreControls, so it has to be taken on each
        // show, before the user can edit.
        fShownFirst = FirstKey();
        fScheduleStored = false;
    }
    void AfterFormShow(QObject*) { fArmed = true; }

    // The store step, by every way off and every save: the schedule's part from the first
    // row, once the rows differ from those shown.
    void StoreControls(QObject*)
    {
        // An untouched first row writes nothing. After one write the test no longer stops the
        // step, even if the user types the old values back, because the schedule then holds the
        // changed ones and has to be written again.
        if (!fScheduleStored && FirstKey() == fShownFirst)
            return;
        fScheduleStored = true;
        WriteSchedule();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        // All the rows are checked, empty ones included, and the page is refused for the one
        // problem reported.
        if (const auto problem = CheckEarnoutRows(Rows())) {
            RefuseLeave(problem->message);
            fGrid->FocusCell(problem->column, problem->row);
            // The help text is set directly, so it matches the problem's column whether or not
            // moving the focus raises a cell change.
            ShowColumnText(problem->column);
        }
    }

    void UserYesNo(QObject*)
    {
        // Next writes without comparing with the snapshot, so the schedule is written even if
        // nothing was edited.
        WriteSchedule();
        SetTarget(QnCGTEarnoutAgreementsUnit::ExemptionOrRolloverPage);
    }

    // Back writes the row as it stands, since CheckValid checks only when leaving forward.
    void PrevClicked(QObject*) { WriteSchedule(); }

private:
    // A cell with nothing but spaces counts as empty everywhere on this screen, because all
    // reading goes through this method.
    QString Cell(int column, int row) const { return fGrid->GetCell(column, row).trimmed(); }

    // Empty rows are kept, so entry 0 of the list is grid row 1, and so on. The role isn't
    // included; it follows from the party.
    QList<TEarnoutRow> Rows() const
    {
        QList<TEarnoutRow> rows;
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            rows.append({Cell(EarnoutGrid::Party, row), Cell(EarnoutGrid::Years, row), Cell(EarnoutGrid::CurrentYear, row),
                         Cell(EarnoutGrid::CapitalProceeds, row), Cell(EarnoutGrid::GainOrLoss, row)});
        return rows;
    }

    // The first row that holds data.
    TEarnoutRow FirstRow() const
    {
        // Blank rows at the top are passed over: with row 1 empty and row 2 filled in, row 2 is
        // the one used. If all are empty, the caller gets a default row, and WriteSchedule passes
        // that on too.
        for (const TEarnoutRow& row : Rows())
            if (!row.IsEmpty())
                return row;
        return {};
    }

    QStringList FirstKey() const
    {
        // Five texts make up the key, so an edit to a later row doesn't count as a change while an
        // earlier row holds data.
        const TEarnoutRow first = FirstRow();
        return {first.party, first.years, first.year, first.proceeds, first.amount};
    }

    // CreateCGTSchedule from the first row that holds data.
    void WriteSchedule() { CreateCGTSchedule(FirstRow()); }

    void ShowColumnText(int column)
    {
        // Column 0 has no text of its own, and a number outside the array is ignored; the previous
        // text then stays.
        if (column > 0 && column < 6)
            Control<TTextLbl>("lblAttention")->FMSetText(
                {QLatin1String(QnCGTEarnoutAgreementsUnit::ColumnTexts[column])});
    }

    void grdEarnoutEnterCell(int column, int row)
    {
        using namespace QnCGTEarnoutAgreementsUnit;
        // A cell that holds a value in a row without a party is emptied and the user is sent to
        // the party. An empty cell can be entered without a message; grdEarnoutSetValue deals with
        // what is typed there.
        if (column != EarnoutGrid::Party && Cell(EarnoutGrid::Party, row).isEmpty() && !Cell(column, row).isEmpty()) {
            MessageDlg(PartyFirst, mtInformation, mbOK, 0);
            fGrid->SetCell(column, row, QString());
            fGrid->FocusCell(EarnoutGrid::Party, row);
        } else if (column == EarnoutGrid::CapitalProceeds && Cell(EarnoutGrid::Party, row) == EarnoutBuyer) {
            MessageDlg(BuyerNoProceeds, mtInformation, mbOK, 0);
            // A buyer is moved on to the next column, as the proceeds are for sellers.
            fGrid->FocusCell(EarnoutGrid::GainOrLoss, row);
        }
    }

    bool grdEarnoutCanSelectCell(int column, int platformRow, int& destColumn)
    {
        using namespace QnCGTEarnoutAgreementsUnit;
        // Rows count from 0 here but from 1 in Cell, so platform row 0 is grid row 1. When column
        // is the party the move is let through, and grdEarnoutEnterCell turns the buyer away
        // instead.
        if (column != EarnoutGrid::Party && destColumn == EarnoutGrid::CapitalProceeds &&
            Cell(EarnoutGrid::Party, platformRow + 1) == EarnoutBuyer) {
            destColumn = EarnoutGrid::GainOrLoss;
            MessageDlg(BuyerNoProceeds, mtInformation, mbOK, 0);
            return false;
        }
        return true;
    }

    void grdEarnoutSelectCell(int column) { ShowColumnText(column); }

    void grdEarnoutSetValue(int column, int row)
    {
        using namespace QnCGTEarnoutAgreementsUnit;
        // While the grid is being loaded the rules must stay off, or a value arriving before its
        // party would be erased.
        if (!fArmed)
            return;
        if (column == EarnoutGrid::Party) {
            const QString party = Cell(EarnoutGrid::Party, row);
            if (!party.isEmpty()) {
                const bool buyer = party == EarnoutBuyer;
                // Any party other than the buyer text is stored as "S", so a third choice in the
                // pick list would need a case of its own.
                fGrid->SetCell(EarnoutGrid::Role, row, buyer ? QStringLiteral("B") : QStringLiteral("S"));
                // Changing a row from seller to buyer drops the proceeds already entered, which a
                // buyer can't have.
                if (buyer)
                    fGrid->SetCell(EarnoutGrid::CapitalProceeds, row, QString());
            }
        } else if (Cell(EarnoutGrid::Party, row).isEmpty()) {
            // Without a party the value just entered is removed at once.
            fGrid->SetCell(column, row, QString());
        }
        fGrid->viewport()->update();
    }

    void grdEarnoutExitCell(int column, int row)
    {
        using namespace QnCGTEarnoutAgreementsUnit;
        // An emptied party is not handled in grdEarnoutSetValue, so the role is cleared here as
        // the cell is left; otherwise the old "B" or "S" would stay in the hidden column.
        if (column == EarnoutGrid::Party && Cell(EarnoutGrid::Party, row).isEmpty())
            fGrid->SetCell(EarnoutGrid::Role, row, QString());
    }

    QarnGrid* fGrid = nullptr;
    // False until AfterFormShow; only grdEarnoutSetValue looks at it, so the other cell handlers
    // work regardless.
    bool fArmed = false;
    // The first row as shown, and whether a store step wrote the schedule since.
    QStringList fShownFirst;
    bool fScheduleStored = false;
};

// StoreControls is registered beside UserYesNo and PrevClicked, so the schedule can be written
// more than once on the way out, each time from the current first row.
QARN_REGISTER_SCREEN(QnCGTEarnoutAgreements, TQCGTEarnoutAgreements,
                     QARN_SCREEN_HANDLER(TQCGTEarnoutAgreements, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGTEarnoutAgreements, FormShow),
                     QARN_SCREEN_HANDLER(TQCGTEarnoutAgreements, AfterFormShow),
                     QARN_SCREEN_HANDLER(TQCGTEarnoutAgreements, CheckValid),
                     QARN_SCREEN_HANDLER(TQCGTEarnoutAgreements, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGTEarnoutAgreements, PrevClicked),
                     QARN_SCREEN_HANDLER(TQCGTEarnoutAgreements, StoreControls))
