// The wiring of a grid that can hold downloaded (pre-filled) rows, installed by a grid
// screen with its column constants and its row-defaults routine: a downloaded row's
// first column cannot be typed over or erased, its flag column and the columns to its
// right cannot be erased, and the row goes as a whole with Ctrl+Delete.
#pragma once

#include "Morvik/PrefilledGridRows.h"
#include "Morvik/XGrid.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <cstdint>
#include <functional>


// A grid screen's column numbers, from 0.
struct TPrefillGridColumns {
    int first = 0;       // the first data column
    int lastData = 0;    // the last column that must hold data
    int flag = 0;        // "Y" on a downloaded row
    int source = 0;      // "PRE-FILL", "ROLLOVER", "MANUAL" or "INFORMATION ONLY"
    int deleteCheck = 0; // the "Select to delete" column
};

// Where the show steps add an empty row for typing after downloaded rows.
enum class TSpareRow : uint8_t {
    None,
    AfterLastRow,           // when the last row holds data
    AfterRowBeforeLast,     // when the row before the last does; a grid of one row tests that row
    AfterRowBeforeLastOnly, // the same, but never after a grid of one row
};

class TPrefillGrid {
public:
    // Assigns the grid's key, cell and mouse events; rowDefaults fills the defaults of a
    // new typed row (flag "N", source "MANUAL", ...).
    void Install(QarnGrid* grid, const TPrefillGridColumns& columns, TNewRowHandler rowDefaults);

    // The show handler: the rows sorted by source, then first column; true when any row
    // was downloaded (the screen then shows its pre-fill note).
    bool OnShow();
    // The page's show steps: the delete boxes unticked, the grid told its source and
    // delete columns, OnShow, and with downloaded rows the spare row. True when any row
    // was downloaded.
    bool ShowRows(TSpareRow spare);
    // An empty row appended for typing where spare says.
    void AddSpareRow(TSpareRow spare);
    // After a save: the rows sorted again.
    void Refresh();
    // The leave check: rows holding only defaults dropped, the screen's totals stored,
    // the rows ticked for deletion confirmed. False (and the screen invalid, the focus
    // on row 1, column 0) when the user cancelled to delete them first.
    bool OnLeave(const std::function<void()>& storeTotals = {});
    // The navigator's delete button: the ticked rows deleted.
    void DeleteTickedRows();

    QarnGrid* Grid() const { return fGrid.data(); }
    const TPrefillGridColumns& Columns() const { return fColumns; }

private:
    QPointer<QarnGrid> fGrid;
    TPrefillGridColumns fColumns;
    TNewRowHandler fRowDefaults;
    // The current cell's text when it was entered; edits of a downloaded row get it back.
    QString fRemembered;
};
