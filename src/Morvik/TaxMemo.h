// A multi-line text box bound to a field. The host keeps its text in a list field, one
// list line per memo line.
#pragma once

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikInterfaces.h"

#include <QtCore/QStringList>
#include <QtWidgets/QPlainTextEdit>

#include <memory>

class TTaxMemo : public QPlainTextEdit, public TQarnCtrlBinding, public IMorvikAccessible {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    explicit TTaxMemo(QWidget* parent = nullptr);

    // The control's own flag; it does not take the memo out of the tab order.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }

    // The memo's lines; an empty memo has none, and a line break at the very end opens
    // no further line.
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    // The list the host stores into the memo's field: one list line per memo line, so
    // line breaks survive the next visit.
    std::unique_ptr<QStringList> MakeFieldList() const;

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    QString AccessibleName() const override;
    QString AccessibleValue() const override;

    // A screen's key handler, run before the memo's own; it consumes a key by clearing it.
    TKeyEvent OnKeyDown;

protected:
    virtual void KeyDown(QKeyEvent* event);
    virtual void DoEnter();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SpeakSelf(const QString& hint) const;

    bool FTabStop = true;
    TEntryState FEntry;
};
