// Page 350: the progressive summary. The whole return as a tree, one heading per
// section of the navigation resource and under it the items that hold data, with their
// amounts in three columns and a review mark on every item (and its headings) whose
// data still waits for review. Clicking an item's text jumps to its page; "To lodgment"
// goes on to the estimate once nothing waits for review.
#pragma once

#include "screens/common/QuestionScreen.h"

#include <QtCore/QPoint>

class QTreeWidget;
class QTreeWidgetItem;
class TQarnXMLNode;
class TTaxButton;

// The tree's columns and what its items carry beside their texts.
enum TSummaryColumn { scCaption = 0, scTax = 1, scOther = 2, scIncome = 3 };
enum TSummaryItemRole { sirTag = Qt::UserRole + 1, sirBold, sirExpanderHidden, sirReview };

class TALPTaxReturnSummary : public TQuestionScreen {
public:
    static constexpr int MaxTextWidth = 400;
    static constexpr int NoJumpPage = 5501;
    static constexpr const char* ReviewMessage =
        "You must review any items with a review symbol (!) before you can lodge the return.";

    explicit TALPTaxReturnSummary(QWidget* owner);

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void AfterFormShow(QObject* sender);
    void UserYesNo(QObject* sender);
    void LodgeButtonClick();
    void tvALPClick(QTreeWidgetItem* item);
    void tvALPMouseMove(const QPoint& position);

    // The column texts, from amounts held as double all the way.
    static void SetTaxData(QTreeWidgetItem* item, double amount);
    static void SetIncomeData(QTreeWidgetItem* item, double amount);
    static void SetOtherData(QTreeWidgetItem* item, const QString& text);
    static void SetOtherData(QTreeWidgetItem* item, bool always, double amount);
    // A section's three columns on its item (or on the heading for a summary row).
    static void SetSectionValues(QTreeWidgetItem* target, const QString& id, int taxField, int incomeField,
                                 int otherField, const QString& mode);
    // The Income heading's tax column: the taxable income's difference from field 226.
    static void DoIncomeHeader(QTreeWidgetItem* item);
    // The text as the tree shows it: cut to fit 400 pixels with "...".
    static QString FitText(const QString& text, const QFontMetrics& metrics);

    QTreeWidget* Tree() const { return tvALP; }
    TTaxButton* Lodge() const { return LodgeButton; }
    int LodgeButtonTag() const { return fLodgeTag; }
    // The item of that text anywhere in the tree; nullptr for none.
    QTreeWidgetItem* FindItem(const QString& text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitializeData();
    QTreeWidgetItem* NewTreeItem(QTreeWidgetItem* parent, const QString& text, bool bold, bool expander, int tag);
    void ShowReview(QTreeWidgetItem* item, bool mark);
    static void FullyExpandItem(QTreeWidgetItem* item, bool expand);
    void ChildLevelXML(QTreeWidgetItem* item, const TQarnXMLNode& taxItem);
    void DoDeductionsSpecial(QTreeWidgetItem* item);
    void DoMedicareItems(QTreeWidgetItem* item);
    void DoHelpSfss(QTreeWidgetItem* item);
    void SetUnderlines(QTreeWidgetItem* under);
    void ChildFormDestroy();
    void EnableSummaryButton(bool enable);

    QTreeWidget* tvALP = nullptr;
    TTaxButton* LodgeButton = nullptr;
    QWidget* AttentionTxtC = nullptr;
    int fLodgeTag = 0;
    bool fPriorYearDeductions = false;
    bool fMouseMoveAttached = true;
    bool fExpanderPressed = false;
    QPoint fMouse;
};
