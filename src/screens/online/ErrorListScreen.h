// The error page (8201) and the review page (8202) share one list: a row per entry of
// the error list, sized to its wrapped text; a row's Next, double-click, Return or
// space jumps to the screen that fixes the entry.
#pragma once

#include "screens/common/QuestionScreen.h"

class QListWidget;
class QTimer;

class TErrorListScreen : public TQuestionScreen {
    Q_OBJECT

public:
    TErrorListScreen(QWidget* owner, std::span<const TControlDef> texts, const QString& rowStyle);

    QListWidget* ListBox() const { return fList; }
    // Fills the list from the error list and selects the first row.
    void FillList();
    // Row selected: the screen's help becomes the entry's; the choice is logged.
    void SelectRow();
    // Jumps to the selected entry's screen (or on with none selected), then empties the
    // error list.
    void JumpToSelected();

    // Next, or no sender for the list's own jumps.
    virtual void UserYesNo(QObject* sender) = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void JumpNow();

    QListWidget* fList = nullptr;
    QTimer* fDoubleClickTimer = nullptr;
    QString fRowStyle;
};
