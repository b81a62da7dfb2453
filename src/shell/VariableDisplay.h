// The Helpdesk menu's display of text variables: with it on, every marked-up label of the
// main window shows its variable references in red, and a double-click lists each
// reference with its parameter name and current value.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QObject;
class QTableWidget;
class QWidget;
class TTextLbl;

class TVariableDisplay {
public:
    TVariableDisplay() = delete;

    // Raised after each page is built and by the menu command; the next paint of the
    // main window walks its labels and lowers it.
    static bool NewScreen;

    // The main window's paint hook (only in helpdesk mode).
    static void CustomPaint(QWidget* sender);
    static void PrepTextLblForAtVariableDisplay(TTextLbl* label);
    static void ResetTextLblToOriginal(TTextLbl* label);
    static QString RemoveVariableDisplayCode(const QString& text);
    // The parameter of a variable in "SYSTEM_PARAMS", letter case ignored; empty when
    // the resource has none.
    static QString GetParameterNameFromResource(const QString& name);
    // The double-click of a prepared label: the viewer of its list.
    static void DisplayVariables(QObject* sender);

    // Lets the core's label walk reach the marked-up labels.
    static void Install();
};

class TSystemParamViewer : public QDialog {
    Q_OBJECT

public:
    explicit TSystemParamViewer(QWidget* parent = nullptr);

    QString SystemParamToDisplay() const { return FSystemParamsToDisplay; }
    void SetSystemParamToDisplay(const QString& value) { FSystemParamsToDisplay = value; }

    QTableWidget* grdSystemParams = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString FSystemParamsToDisplay;
};
