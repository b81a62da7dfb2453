// A column of the return grid as the grid itself sees it: header, width, visibility,
// read-only state and one editor control that stands on the selected row. The typed
// columns derive from it; the grid paints every other cell itself.
#pragma once

#include "Morvik/MorvikInterfaces.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

class QarnGrid;
class QPainter;

// The events of a cell editor. The grid hooks enter, exit and click to its own cell
// handling, and the editor's entry to the one routine of an entry (OnTyping).
class TGridCellEvents {
public:
    virtual ~TGridCellEvents() = default;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnClick;
    // Whatever changed what the editor shows (typed, pasted, cut, deleted, dropped,
    // composed, picked by the arrows, typed into the open list, chosen with the mouse,
    // ticked): the grid takes the value and holds the cell as one to check before the
    // page is left.
    TNotifyEvent OnTyping;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // The editor's one way of telling an entry: OnTyping, then, when no key's release
    // follows (the mouse, a menu, a drop, the open list), the key-up handler once, with
    // no key, as the release of a key would.
    void TellEntry(QObject* editor, bool keyReleaseFollows);
};

class TGridColumn : public QObject {
    Q_OBJECT

public:
    // The column joins the grid as its last column.
    explicit TGridColumn(QarnGrid* grid);
    ~TGridColumn() override;

    QarnGrid* Grid() const { return fGrid; }
    // The column's position among the grid's columns; -1 when it belongs to none.
    int Index() const;

    QString Header() const { return fHeader; }
    void SetHeader(const QString& value);
    // How a screen reader names the column's cell on a row (from 1; the current row by
    // default): the heading and the row.
    QString CellAccessibleName(int row = -1) const;
    double Width() const { return fWidth; }
    void SetWidth(double value);
    bool Visible() const { return fVisible; }
    virtual void SetVisible(bool value);
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool value);
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool value);
    // Whether the column (and so its editor) may take the focus.
    bool CanFocus() const { return fCanFocus; }
    void SetCanFocus(bool value);
    // Tab visits the column.
    bool TabStop() const { return fTabStop; }
    void SetTabStop(bool value) { fTabStop = value; }

    // The editor, created on first use (when it first stands on a cell, or when asked
    // for); nullptr for a column without one.
    QWidget* CellControl();
    QWidget* CellControlIfCreated() const { return fCellControl; }
    // The platform row the editor stands on; -1 before it is placed.
    int EditorRow() const { return fEditorRow; }

    // Whether the editor shows on the selected row: an editable, enabled current
    // column of an editable grid.
    virtual bool CanShowEditor() const;
    // Places the editor on the selected row and shows or hides it.
    virtual void UpdateEditor();
    // Shows the grid's value of the editor's row in the editor.
    virtual void LoadEditorValue(const QVariant& value);

    // Draws a cell of a column that paints itself: the value's text at the left.
    virtual void DrawCell(QPainter& painter, const QRect& rect, int platformRow, const QVariant& value);

    // The typing handling: hands the editor's text to the grid as its row's value.
    virtual void DoTextChanged(QWidget* editor);
    // The exit handling of the editor.
    virtual void DoTextExit(QWidget* editor);
    // The column's own handling when its editor is entered.
    virtual void DoEnter(QWidget* editor);
    // The column's own set-up of its editor once built (its alignment).
    virtual void EditorBuilt();
    // The grid's value is being put into the editor: nothing the editor shows is an entry.
    bool LoadingEditor() const { return fLoadingEditor; }

protected:
    virtual QWidget* CreateCellControl();
    // The text the editor holds, for the typing handling.
    virtual QVariant EditorValue(QWidget* editor) const;
    // Set while the grid's value is put into the editor.
    bool fLoadingEditor = false;

private:
    friend class QarnGrid;
    QarnGrid* fGrid = nullptr;
    QString fHeader;
    double fWidth = 100;
    bool fVisible = true;
    bool fReadOnly = false;
    bool fEnabled = true;
    bool fCanFocus = true;
    bool fTabStop = true;
    QPointer<QWidget> fCellControl;
    int fEditorRow = -1;
};
