// The description of a grid column for a screen-reader user: the column's heading and
// the guidance text that goes with the grid, in one label that takes the focus so that
// the reader reads it.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QTimer;
class TTaxButton;
class TTextLbl;

// The text with every character below code 32 made a blank and every run of blanks made
// one.
QString CleanString(const QString& text);

class TTableColumnDescriptionForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int LabelFocusDelay = 300;
    // Longer sentences are broken into lines of this many characters.
    static constexpr int LineWidth = 95;

    explicit TTableColumnDescriptionForm(QWidget* parent = nullptr);

    // Describes the column of that heading, with the grid's attention text when it has one.
    static void Execute(const QString& heading, const QString& attentionText);
    // Shows text, as it stands, under the caption title.
    static void ExecuteCustom(const QString& title, const QString& text);

    // Fills the label from the fields and starts the label-focus timer.
    void UpdateDisplay();

    // Escape closes the dialog as its Close button does.
    void reject() override;

    QString fColumnHeading;
    QString fAttentionText;
    QString fCustomText;
    bool fCustom = false;

    TTextLbl* lblColumnDesc = nullptr;
    TTaxButton* btnClose = nullptr;
    QTimer* tmrLabelFocus = nullptr;

private:
    void tmrLabelFocusTimer();
};
