// The Internals window of the Helpdesk menu: the text variables, every return field with
// its kind, tag and value, the lodgment tag map beside the values, the edit rules
// evaluated against the return, and the last pre-fill response. It shows everything,
// the tax file number included, so no menu item opens it.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QarnGrid;

struct TXVarRuleRow {
    QString Name;
    QString Text;
    QString Message;
    bool Implemented = false;
    // The rule's test fails on the current return (only for implemented rules).
    bool Result = false;
};

// The edit rules live in validation, above the shell; the program installs them. The
// default lists none.
struct TXVarFormHooks {
    // The force-result flag the rules are tested with; kept for the whole run.
    bool FailAll = false;
    // Every rule of the form type 0, each tested with the force flag given.
    std::function<std::vector<TXVarRuleRow>(bool failAll)> Rules = [](bool) { return std::vector<TXVarRuleRow>(); };
};
TXVarFormHooks& XVarFormHooks();

class TXVarForm : public QDialog {
    Q_OBJECT

public:
    explicit TXVarForm(QWidget* parent = nullptr);

    // Kind names as the window shows them; "<Unknown>" for any other value.
    static QString DataTypeToStr(int kind);
    // The Value text of a field; "Error!" when it cannot be made.
    static QString GetFieldValue(int field);
    // Selects the first row after start (then from row 1 up to start) with a cell holding
    // the text; start again when none does.
    static void FindNext(QarnGrid* grid, const QString& text, int start);

    void FormActivate();
    void PopulateFields();
    void PopulateRules();
    void PopulatePrefillData();
    void ReadZLTTags();
    void Refresh();
    // Each row of the focused grid, header first, every cell followed by a tab; to the
    // clipboard.
    QString CopyText(const QarnGrid* grid) const;
    void Copy();

    QTabWidget* TabControl1 = nullptr;
    QarnGrid* asgVariables = nullptr;
    QCheckBox* cbNulls = nullptr;
    QCheckBox* cbZLTTag = nullptr;
    QComboBox* cmbDataType = nullptr;
    QLineEdit* edtFind = nullptr;
    QPushButton* btnFieldFindNext = nullptr;
    QarnGrid* sgFields = nullptr;
    QLineEdit* edtTagFind = nullptr;
    QPushButton* btnTagFindNext = nullptr;
    QarnGrid* sgZltTags = nullptr;
    QCheckBox* cbImplemented = nullptr;
    QCheckBox* cbResultTrue = nullptr;
    QCheckBox* cbForceResult = nullptr;
    QarnGrid* sgZLTRules = nullptr;
    QPlainTextEdit* PrefillDataMemo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TZltTagRecord {
        bool Used = false;
        QString TagStr;
        QString OriginalTagStr;
    };
    std::vector<TZltTagRecord> ZltTagList;
    int FFindFocusRow = 0;
    bool FActivated = false;
};
