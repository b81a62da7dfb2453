// The income tests IT1, IT2, IT3, IT4 and IT7 share a pair of screens: an opening
// Yes/No question and a table whose column sum becomes the item's amount. One
// implementation of each, driven by the item's row of data; a screen file adds only
// what its item does differently.
#pragma once

#include "Morvik/XGrid.h"
#include "screens/common/PrefillGrid.h"
#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

#include <span>

// What the two screens of an item need to know about it.
struct TIncomeTestItem {
    // The item's label in the prompts ("IT1 – Total reportable fringe benefits amounts").
    const char* label;
    int amountField;
    int tableField;
    int reviewedField;
    // The page routine to the next item (GoToIT2 ...); nullptr where the screen routes
    // for itself (IT7).
    void (*goOn)();
};

namespace IncomeTestItems {
extern const TIncomeTestItem FringeBenefits;      // IT1
extern const TIncomeTestItem EmployerSuper;       // IT2
extern const TIncomeTestItem GovernmentPensions;  // IT3
extern const TIncomeTestItem TargetForeignIncome; // IT4
extern const TIncomeTestItem ChildSupport;        // IT7
// The field that remembers the page to return to after a table opened from the review.
constexpr int ReturnPageField = 2735;
// The columns of the tables that take downloaded rows (IT1, IT2, IT3).
inline constexpr TPrefillGridColumns PrefillColumns{.first = 0, .lastData = 1, .flag = 2, .source = 3, .deleteCheck = 4};
constexpr int DescriptionCol = 0;
constexpr int AmountCol = 1;
constexpr int FlagCol = 2;
} // namespace IncomeTestItems

// The opening question: Yes opens the table; No writes the item off as zero (asking
// first) and goes on to the next item.
class TIncomeTestQuestion : public TQuestionScreen {
public:
    TIncomeTestQuestion(QWidget* owner, const TIncomeTestItem& item, std::span<const TControlDef> rows);

    void UserYesNo(QObject* sender);

protected:
    // Where No goes after the item is answered; the item's page routine by default.
    virtual void GoOn();
    const TIncomeTestItem& fItem;
};

// How a table screen is laid out.
struct TIncomeTestTableDef {
    const TIncomeTestItem* item;
    // The screen's text above the table.
    const char* intro;
    // The headings of the description and amount columns.
    const char* descriptionHeader;
    const char* amountHeader;
    // The columns after the amount, all hidden but the source and delete columns of
    // the tables that take downloaded rows.
    int columnCount;
    bool prefill;
    // The question asked when the amounts sum to 0, as it stands.
    const char* mustComplete;
    // The table's Next stores the amount only when the Next button sends it.
    bool nextButtonOnly;
};

// The table: the amount is the sum of column 1; Next asks the must-be-completed
// question on a zero sum and goes to the next item.
class TIncomeTestTable : public TQuestionScreen {
public:
    TIncomeTestTable(QWidget* owner, const TIncomeTestTableDef& def);

    void FormShow(QObject* sender);
    void UserYesNo(QObject* sender);
    void CheckValid(QObject* sender, TCloseAction& action);
    void DeleteGridRows(QObject* sender);
    // The store step, by every way off and every save: the amount the table sums to.
    void StoreControls(QObject* sender);

    QarnGrid* Grid() const { return fGrid; }

protected:
    // The item's own share of the show handler, after the rows are sorted.
    virtual void Shown() {}
    // A check of the item's own before the amount is stored on Next; false stays.
    virtual bool BeforeStore() { return true; }
    // The item's own share of the leave check (not run on Back); false refuses.
    virtual bool LeaveCheck() { return true; }
    // After the amount is stored: the item's review labels.
    virtual void AfterStore() {}
    // Where Next goes once the amount is stored.
    virtual void GoOn();
    // After the navigator's delete button removed the ticked rows.
    virtual void RowsDeleted() {}
    // Appends an empty row after the last row when that row is not empty.
    void AppendRowAfterLastUsed();
    // The attention label on pre-filled data, shown when any row was downloaded.
    TTextLbl* PrefillLabel() const;

    const TIncomeTestTableDef& fDef;
    QarnGrid* fGrid = nullptr;
    TPrefillGrid fPrefill;
    // Edit reactions are active (off while the show handler sorts the rows).
    bool canSetEditText = false;

private:
    // Set by the table's own Next when it moves on; any other way of leaving forgets
    // the page the review screen left in the return-page field.
    bool fLeftByNext = false;
    // A must-be-completed question cancelled while the navigator was leaving.
    bool fStay = false;
    // The review page the page routine took from the return-page field on Next: put back
    // when the leave check then keeps the user here.
    double fReturnPage = 0;
};

// The screen's rows and a table put below them, in the screen's layout.
void PlaceBelowRows(TQuestionScreen& screen, QWidget* widget);

// Where Next on the income tests review goes from the page it is shown on (the page
// itself for a page it does not know).
int IncomeTestReviewNextPage(int page, bool spouseDetailsEntered);
