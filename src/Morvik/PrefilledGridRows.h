// Grids whose rows come from typing or from downloaded pre-fill data. A pre-filled row
// holds "Y" in a marker column of its own; some of its cells may not be changed and it
// can only be removed as a whole (Ctrl+Delete). The screens wire their grid's events to
// these routines with their own column numbers. A refused key shows its message (when
// it has one) and raises EAbort, which the grid's key handling turns into a dropped key.
// Keys are Qt key codes; rows count from 1 and columns from 0, as in the grid.
#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/Qt>

#include <functional>

class QarnGrid;

// A screen's handler that fills the default cells (marker and source among them) of a
// new typed row.
using TNewRowHandler = std::function<void(int row)>;

// Some row holds "Y" in the marker column.
bool GridContainsDownloadedData(const QarnGrid& grid, int markerCol);
QString GetPreFilledMessage();
// The message of a read-only cell, worded for the current page.
QString GetReadOnlyMessage();
// Form 1 or 2; empty text for any other form.
QString GetAutoFilledMessage(int form);
// The text of (column, row), or of the current cell when either is negative; changed
// always comes back true.
void GetCurrentCellValue(const QarnGrid& grid, int column, int row, bool& changed, QString& text);

// Both sort the rows by the source column, then the second column.
void ProcessPreFillGridOnScreenEntry(QarnGrid& grid, int secondCol, int sourceCol);
void ProcessPreFillGridOnScreenExit(QarnGrid& grid, int secondCol, int sourceCol);
// Deletes the rows whose data columns are empty but that hold text in the automatically
// filled columns after them.
void DeleteEmptyRows(QarnGrid& grid, int firstDataCol, int lastDataCol);
bool IsGridRowIncomplete(const QarnGrid& grid, int row, int fromCol, int afterCol, int& firstEmptyCol,
                         int& firstNonEmptyCol);
void DeleteEmptyRowsInARange(QarnGrid& grid, int fromCol, int afterCol);

// Cell enter: every row with text in the key column and no marker is a new typed row.
void GridEnterCellWithReadOnlyColumns(QarnGrid& grid, int markerCol, int keyCol, const TNewRowHandler& newRow);
// Cell enter: every row with some text and no marker is a new typed row.
void GridEnterCellNoReadOnlyCols(QarnGrid& grid, int markerCol, const TNewRowHandler& newRow);
// Key down: Delete in the columns of a pre-filled row from the marker column on is
// refused (silently in the silent column, not at all in the pass column); Ctrl+Insert
// goes to the insert column.
void GridKeyDownWithReadOnlyColumns(QarnGrid& grid, int markerCol, int insertCol, int passCol, int silentCol, int key,
                                    Qt::KeyboardModifiers shift);
void GridKeyDownWithReadOnlyColumns(QarnGrid& grid, int markerCol, int insertCol, int passCol, int key,
                                    Qt::KeyboardModifiers shift);
// Key down: Backspace and Delete (not Ctrl+Delete) in the protected column of a
// pre-filled row are refused.
void GridKeyDownWithReadOnlyPrefillColumns(QarnGrid& grid, int markerCol, int protectedCol, int key,
                                           Qt::KeyboardModifiers shift);
// Key press: typing in the protected column of a pre-filled row is refused.
void GridKeyPressWithReadOnlyPrefillColumns(QarnGrid& grid, int markerCol, int protectedCol, QChar& keyChar);
// Key up: Ctrl+Delete on a typed row from the marker column on moves to the new column.
void GridKeyUpWithReadOnlyColumns(QarnGrid& grid, int markerCol, int newCol, int key, Qt::KeyboardModifiers shift);
// Edit text set: a cell of the current column that was empty loses its value.
void GridSetEditText(QarnGrid& grid, int column, int editedCol, int editedRow, const QString& newText);
// Edit text set: an edit of a protected cell of a pre-filled row is undone.
void GridSetEditPrefillText(QarnGrid& grid, int markerCol, int protectedCol, int secondProtectedCol, int editedCol,
                            int editedRow, const QString& oldText, const QString& newText);
// Shift+Tab in the first column goes to the last cell that may be typed on the row above.
void DownloadedGridShiftTab(int key, Qt::KeyboardModifiers shift, QarnGrid& grid, int markerCol);
