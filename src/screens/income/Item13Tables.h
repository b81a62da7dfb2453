// What the item 13 table pages share (partnerships, list 894; trusts, list 895): the
// grid bound to the list with the page's columns shown, the note that follows the
// column, the name guard of a row with data and the name check on leaving.
#pragma once

#include "Morvik/XGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"

#include <initializer_list>
#include <functional>
#include <span>
#include <vector>

namespace Item13 {

// A cell has an amount: not empty and not "0".
bool HasAmount(const QString& cell);
// A cell reads as a number above 0 (text that is no number reads as 0).
bool AboveZero(const QString& cell);

class TTablePage : public TQuestionScreen {
public:
    // columns: the list's every column, hidden where the page does not show it.
    // The note below the grid is named noteName and holds the sections of noteText.
    TTablePage(QWidget* owner, std::span<const TControlDef> above, std::span<const TGridColumnDef> columns,
               int listField, const char* noteName, const char* noteText);

    // The table shortcuts note shows only in vision-impaired mode.
    void ChildFormCreate(QObject*);

protected:
    // Any row holding an amount (HasAmount) or above 0 in one of the columns; every row,
    // the last included.
    bool AnyRow(std::initializer_list<int> columns, bool (*test)(const QString&)) const;
    // Empties the columns of every row for which keep is false.
    void EmptyColumnsWhere(std::initializer_list<int> columns, const std::function<bool(int row)>& keep);
    // The first row whose name is spaces only while a listed column holds text stops the
    // page with the message, the focus on its name.
    bool NameCheck(std::span<const int> columns, const QString& message);
    // Emptying a row's name while the listed columns hold text asks; Yes deletes the
    // row, No puts the name back and keeps the focus in the cell.
    void InstallNameGuard(std::vector<int> dataColumns, const QString& question);
    // The note shows that section; 0 hides it.
    void ShowNote(int section);

    QarnGrid* fGrid = nullptr;
    int fListField = 0;

private:
    const char* fNoteName;
    QString fNameOnEntry;
    bool fNameRemembered = false;
};

} // namespace Item13
