// What the net medical expenses screens (T5) share: the Medicare statement rows that
// pre-fill puts into the table and takes out again, and whether the return holds the
// downloaded statement.
#pragma once

#include <functional>

// The statement rows the screens place and take out: the pre-fill applier's routines,
// replaceable so that a screen test can count the calls.
struct TMedicareStatementRows {
    // Appends the stored statement's rows to the table (field 500) and checks field 2455.
    std::function<void()> PrefillMedicalExpense;
    // Removes the statement's rows from the table.
    std::function<void()> ClearGridData;
    TMedicareStatementRows();
};
TMedicareStatementRows& MedicareStatementRows();

namespace MedicalExpenses {
constexpr int TableField = 500;
constexpr int TotalField = 221;
constexpr int EstimateField = 2902;
constexpr int DisabilityAidsCodeField = 2999;
constexpr int ReceivedBeforeField = 3010;
constexpr int DisabilityAidsField = 3011;
constexpr int StatementRowsField = 2455;
constexpr int CompletedField = 2576;
constexpr int MedicareDataField = 2398;
constexpr int DeductionsDataField = 2403;

constexpr int TablePage = 6302;
constexpr int ChildrenPage = 6304;
constexpr int IncomeTestsPage = 6305;
constexpr int SpousePage = 6306;
constexpr int ReceivedBeforePage = 6307;
constexpr int DisabilityAidsPage = 6308;
constexpr int StatementPage = 6309;
constexpr int InvalidOffsetNonResidentPage = 6406;

// The statement is held only when its segment reads: an unreadable one counts as none.
bool HoldsMedicareData();
// After the children or the spouse: the statement first when the disability-aids
// answer was Yes and it is held, else the table.
int PageAfterIncomeTests();
} // namespace MedicalExpenses
