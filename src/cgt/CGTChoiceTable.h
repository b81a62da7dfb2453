// The application-of-choices table: every capital gain and loss of the year in one
// table (list field 803, 25 cells a row), built from the trust-distribution table, the
// manual calculation table and the CGT worksheets. The table lives here without a
// screen; page 2103 shows it, and the host's redirection builds it without showing.
// The calculations on the rows and their write-back are reached through
// ChoiceTableCalcs(), installed by the code that owns them.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <vector>

namespace ChoiceCols {
constexpr int Section = 0;
constexpr int Description = 1;
constexpr int AssetType = 2;
constexpr int Listed = 3;
constexpr int RealEstate = 4;
constexpr int Indexed = 5;
constexpr int Discount = 6;
constexpr int ChoiceRequired = 7;
constexpr int Method = 8;
constexpr int Other = 9;
constexpr int Loss = 10;
constexpr int DefermentAutomatic = 11;
constexpr int CanDefer = 12;
constexpr int DeferAnswer = 13;
constexpr int CollectableApplied = 14;
constexpr int PriorCollectableApplied = 15;
constexpr int OtherApplied = 16;
constexpr int TransferredInApplied = 17;
constexpr int NetGain = 18;
constexpr int Source = 19;
constexpr int SourceIndex = 20;
constexpr int Part = 21;
constexpr int IndexFactor = 22;
constexpr int SortGroup = 23;
constexpr int FromTrustTable = 24;
constexpr int Count = 25;
} // namespace ChoiceCols

// The losses the screen works with.
struct TChoiceLossTotals {
    double priorCollectable = 0;
    double priorOther = 0;
    double transferredIn = 0;
    double currentCollectable = 0;
    double currentOther = 0;
};

// The losses applied over the whole table, whole dollars; current-year losses count as
// used before those of earlier years.
struct TAppliedLossSplit {
    double collectable = 0;
    double other = 0;
    double transferredIn = 0;
    double currentCollectable = 0;
    double priorCollectable = 0;
    double currentOther = 0;
    double priorOther = 0;
};

// The choice table (rows from 1, 25 cells each) with the loss table beside it.
class TChoiceTable {
public:
    TChoiceTable();

    int RowCount() const { return int(fRows.size()); }
    // Keeps at least one row; new rows are empty.
    void SetRowCount(int rows);
    // Valid until the table next changes.
    const QString& Cell(int column, int row) const;
    // The cell's number (its text trimmed, as a number); 0 when it holds none. Read once
    // and kept: the loss stages and the sorts read it again and again.
    double CellNumber(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    // Empties cells 0 to 24 of the row.
    void ClearRow(int row);
    // Stable sort, ascending on each listed column ("10, 23, 1"); empty cells after
    // filled ones, number columns by value, text columns without regard to case.
    void SortXGrid(const QString& columns);
    static bool IsNumberColumn(int column);
    // The sum of a column of applied losses (collectable, other, transferred in) over
    // every row, added from the top.
    double AppliedSum(int column) const;
    // The rows as the list field keeps them, empty rows left out.
    QStringList ToList() const;
    void FromList(const QStringList& cells);

    // The loss table: 3 columns, rows 1 and 2.
    QString LossCell(int column, int row) const;
    void SetLossCell(int column, int row, const QString& text);
    void ClearLossTable();

    TChoiceLossTotals totals;
    // Left by the last net-gain calculation.
    TAppliedLossSplit applied;
    // The buttons' confirmation texts of the last display rules (display mode only).
    QString applyConfirmation;
    QString restartConfirmation;
    // The formatted net capital gain the calculations leave for the screen.
    QString netCapitalGainText;

private:
    // A row's texts with their numbers, each read when first asked for (the applied
    // columns when set, for their kept sums).
    struct TRow {
        QStringList cells;
        mutable std::array<double, ChoiceCols::Count> numbers{};
        mutable std::bitset<ChoiceCols::Count> read;
        double Number(int column) const;
    };
    std::vector<TRow> fRows;
    std::array<QString, 6> fLossCells;
    // The applied sums, kept up to date while every cell of the column holds a whole
    // number (then the order of adding cannot change the sum); otherwise added afresh.
    mutable std::array<std::optional<double>, 3> fAppliedSums;
};

// The row snapshot every rule reads.
struct TChoiceRowValues {
    // Whole-table totals.
    double collectableApplied = 0;
    double otherApplied = 0;
    double transferredInApplied = 0;
    double remainingCollectable = 0;
    double remainingOther = 0;
    // The row's amounts, whole dollars (halves to even); the net gain unrounded.
    double rowCollectableApplied = 0;
    double rowOtherApplied = 0;
    double rowTransferredInApplied = 0;
    double indexed = 0;
    double discount = 0;
    double other = 0;
    double loss = 0;
    double netGain = 0;
    QString type, listed, realEstate, section, choiceRequired, method, defermentAutomatic, canDefer, deferAnswer;
    bool fromTrustTable = false;
};

TChoiceRowValues GetRowValues(const TChoiceTable& table, int row);

// The controls the display rules reach on a shown screen; none without a screen.
class IChoiceTableView {
public:
    virtual ~IChoiceTableView() = default;
    virtual void SetColumnShown(int column, bool shown) = 0;
    virtual void SetAttentionVisible(bool visible) = 0;
    virtual void SetLossTableVisible(bool visible) = 0;
    virtual void SetHeaderSection(int section) = 0;
    virtual void SetDescriptionSection(int section) = 0;
    virtual void SetButtonHints(const QString& apply, const QString& restart) = 0;
};

struct TChoiceDisplay {
    std::array<bool, ChoiceCols::Count> shown{};
    bool indexedPresent = false;
    bool choicesPresent = false;
    bool lossesPresent = false;
    bool collectableGainPresent = false;
};

// Builds the rows from their sources, sorts them by "10, 23, 1" and stores the total
// loss in field 983.
void LoadXGrid1(TChoiceTable& table);
// The loss table and the prior-year totals.
void LoadXGrid2(TChoiceTable& table);
// The display rules; ticks fields 2659 and 2617. With a view also the header,
// description, attention box and the buttons' texts.
TChoiceDisplay DetermineDisplay(TChoiceTable& table, IChoiceTableView* view);

// The calculations on the rows and the write-back into the sources. Until their
// owners install them they leave the table as it is.
enum class TChoiceReset { Collectable, Other, All };
struct TChoiceTableCalcs {
    std::function<void(TChoiceTable&, bool displayMode)> CalculateNetGains = [](TChoiceTable&, bool) {};
    std::function<void(TChoiceTable&)> ApplyLosses = [](TChoiceTable&) {};
    std::function<void(TChoiceTable&, TChoiceReset)> Reset = [](TChoiceTable&, TChoiceReset) {};
    std::function<void(TChoiceTable&)> StoreResults = [](TChoiceTable&) {};
    std::function<void(TChoiceTable&)> CalculateScheduleTotals = [](TChoiceTable&) {};
    std::function<void(TChoiceTable&)> CalculateScheduleWorksheet = [](TChoiceTable&) {};
    std::function<bool()> IsMfErrorScreenToBeDisplayed = [] { return false; };
};
// Assign a slot to install it, TChoiceTableCalcs() to reset.
TChoiceTableCalcs& ChoiceTableCalcs();

constexpr int ChoiceTablePage = 2103;
constexpr int CGTSummaryPage = 2130;
constexpr int ManagedFundsConflictPage = 2131;

// Builds both tables, runs the net gains and display rules, the automatic resets and
// the schedule; answers the page to go to instead of showing (0: show the table).
int PrepareChoiceTable(TChoiceTable& table, IChoiceTableView* view);
// The redirection of page 2103: builds the table without a screen and stores it in
// list 803; true with newPageIndex set when the page is not to be shown.
bool ChoiceTableRedirection(int& newPageIndex);

// A refused leave: the message and the row to select (its column 5).
struct TChoiceTableProblem {
    QString message;
    int row = 1;
};
std::optional<TChoiceTableProblem> CheckChoiceTable(const TChoiceTable& table);

// The message of a loss typed where it cannot apply (column 14 or 16 of the row);
// empty when there is none.
QString MisappliedLossMessage(const TChoiceTable& table, int row, int column);
