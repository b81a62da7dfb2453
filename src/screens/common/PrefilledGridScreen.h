// The base of a page built around one grid that may hold downloaded (pre-filled) rows
// beside typed ones: the grid built, bound and wired, the show steps with a spare row
// for typing, the page's row checks given as a table of rules, the leave steps, the
// delete button and the refresh after a save. A page keeps its tables and the handlers
// of its own behaviour.
#pragma once

#include "screens/common/GridColumns.h"
#include "screens/common/PrefillGrid.h"
#include "screens/common/QuestionScreen.h"

#include "core/MessageDlg.h"

#include <QtCore/QString>

#include <functional>
#include <span>

class QarnGrid;

// One row of the grid as a rule reads it.
class TGridRow {
public:
    TGridRow(QarnGrid& grid, int row) : fGrid(grid), fRow(row) {}

    // The cell's text, trimmed.
    QString Cell(int column) const;
    bool Has(int column) const { return !Cell(column).isEmpty(); }
    // The cell's amount; empty or not a number reads 0.
    double Number(int column) const;
    void SetCell(int column, const QString& text) const;
    int Row() const { return fRow; }

private:
    QarnGrid& fGrid;
    int fRow;
};

// A check every row holding data must pass; a page lists its checks in order.
struct TGridRowRule {
    bool (*fails)(const TGridRow& row) = nullptr;
    // The message of its box, or messageOf for one that names what the row holds.
    const char* message = nullptr;
    TMsgDlgType box = mtInformation;
    // The cell the user is put in; -1 leaves the focus on the grid.
    int focusColumn = -1;
    // Back lets the row through.
    bool nextOnly = false;
    // Not given again on this visit once a failure that warns was shown.
    bool skipAfterWarning = false;
    // Its failure counts as that warning.
    bool warns = false;
    QString (*messageOf)(const TGridRow& row) = nullptr;
};

class TPrefilledGridScreen : public TQuestionScreen {
public:
    explicit TPrefilledGridScreen(QWidget* owner) : TQuestionScreen(owner) {}

    // Back: the page's check runs before the host marks the page change as Back.
    void PrevClicked(QObject*) { fBackPressed = true; }
    // The navigator's delete button: the ticked rows deleted.
    void DeleteGridRows(QObject*);
    // After a save: the rows sorted again.
    void RefreshChildForm() override;

protected:
    // The rows above, the grid bound to its list field, the rows below; with tableNote
    // the keyboard note for screen-reader users first (shown by ShowRows in that mode).
    QarnGrid* BuildGridPage(std::span<const TControlDef> above, const char* gridName, int listField,
                            std::span<const TGridColumnDef> columns, std::span<const TControlDef> below,
                            bool tableNote = false, int minimumHeight = 200);
    // The grid's wiring; a typed row gets rowDefaults, else flag "N" and source "MANUAL".
    void InstallWiring(const TPrefillGridColumns& columns, TNewRowHandler rowDefaults = {});
    // Runs after the wiring's own edit (or cell-entry) handling.
    void AfterEdit(std::function<void(int column, int row, const QString& text)> step);
    void AfterEnterCell(std::function<void(int column, int row)> step);

    // The show steps: the visit's flags reset, the delete boxes unticked, the grid told
    // its source and delete columns, the rows sorted, the spare row. True when any row
    // was downloaded.
    bool ShowRows(TSpareRow spare);
    // The leave check was started by Back (pressed or the host's); read once per check.
    bool LeavingBack();
    // Rows holding nothing in the data columns dropped.
    void DropEmptyRows();
    // Every row holding data against the rules: at the first failure its box, the page
    // refused and the user put in the rule's cell. Without messages the page is refused
    // quietly, the focus moved only to a rule's cell. True when all pass.
    bool RowsPass(std::span<const TGridRowRule> rules, bool back, bool showMessages = true);
    // The cell's text, trimmed.
    QString Cell(int column, int row) const;
    // Refuses the page with the message (none when empty), the focus on the grid (on the
    // cell when given).
    void RefuseAt(const QString& message, TMsgDlgType box, int column = -1, int row = 0);

    QarnGrid* fGrid = nullptr;
    TPrefillGrid fWiring;
    // A warning was given on this visit.
    bool fWarned = false;
    // Set by Back for the one leave attempt it starts.
    bool fBackPressed = false;
};
