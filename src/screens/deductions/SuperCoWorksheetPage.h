// What the co-contribution worksheet pages share: the amount table, the set-up that
// records the return amounts the user has now seen in the stored snapshot, and the exit
// check that holds the focus in a box whose amount is above the return's.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "screens/deductions/SuperCoAmountTable.h"
#include "shell/ScreenClasses.h"

#include <functional>
#include <memory>
#include <span>

class TSuperCoWorksheetPage : public TQuestionScreen {
public:
    using TAmount = double TSuperCoContributionsCalc::*;

    explicit TSuperCoWorksheetPage(QWidget* owner);
    ~TSuperCoWorksheetPage() override;

    // The page's leave check.
    virtual void CheckValid(QObject* sender, TCloseAction& action) = 0;

protected:
    // Builds the table as the page's next full-width row.
    void BuildTable(std::span<const TSuperCoRow> rows, const QStringList& headers, const char* firstPrefix,
                    const char* secondPrefix);
    TSuperCoAmountTable& Table() const { return *fTable; }

    // Copies the values of the page's amounts from a fresh snapshot into the stored one
    // (a fresh one when none is stored), stores it back and fills the return boxes;
    // answers the fresh snapshot.
    const TSuperCoContributionsCalc& LoadReturnAmounts(std::span<const TAmount> seen);
    const TSuperCoContributionsCalc& Fresh() const { return *fFresh; }

    // The amount-too-large exit check: shows the message and keeps the focus in the box
    // (never returns then) when it holds more than limit.
    void HoldWhenAbove(TTaxEdit* box, double limit);
    // The amount-too-large test of a leave check; false after refusing.
    bool RefuseWhenAbove(TTaxEdit* box, double limit, const QString& message);
    // The solely earned pages' "Joint income group worksheets" button and its line, shown
    // only while joint income groups exist.
    void AddJointWorksheetsButton(const QString& blankMessage);
    void ShowJointWorksheetsButton();
    // The button: the blank test of the page's leave check first, then page 7805.
    void JointWorksheetsClick(const QString& blankMessage);
    // The entry boxes in the order the page's blank test visits them; the table's rows
    // unless the page says otherwise.
    virtual QList<TTaxEdit*> BlankTestOrder() const;

    // The worksheet list's selection event for a page that sets the list up itself:
    // the host opens the chosen worksheet. The page's leave check is out of the slot
    // while the selection changes, and back in it however the change ends.
    std::function<void(int, int, bool)> SelectHook();

    // Puts the page's leave check into the host's slot.
    void BindLeaveCheck();
    // The computed column (the second) must not be negative, but in skipRow: the first
    // negative box refuses the leave with the computed-column message; false then.
    bool CheckComputedColumn(int skipRow);
    // Refuses the leave with the message, the focus on the box when it can take it.
    void Refuse(const QString& message, TTaxEdit* box);
    // The first enterable blank box of the list; nullptr when none is.
    static TTaxEdit* FirstBlank(const QList<TTaxEdit*>& boxes);

private:
    TSuperCoAmountTable* fTable = nullptr;
    std::unique_ptr<TSuperCoContributionsCalc> fFresh;
};
