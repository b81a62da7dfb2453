/*
 * Fills and checks the income test fields of the return. The three CheckAndPopulate functions
 * derive totals from other fields and store them; the confirm, clear and reviewed functions deal
 * with whether an item has been answered; the rest read single cells or columns of grid lists. A
 * grid is stored as one flat string list, row after row, so the row width must match the field it
 * is used with. The field store is the shared state, and a null field differs from one holding
 * EnteredZero.
 */
#include "core/IncomeTestHelpers.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/AmountSums.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <QtCore/QStringList>

#include <initializer_list>
#include <memory>

namespace IncomeTestHelpersUnit {

constexpr int TargetForeignIncomeField = 2714;
constexpr int TargetForeignIncomeCells = 5;
constexpr int TargetForeignIncomeAmount = 2682;
constexpr int ExemptForeignEmploymentIncome = 191;
constexpr int OtherDeductionsField = OtherDeductionsGrid::Field;
constexpr int OtherDeductionsCells = OtherDeductionsGrid::Cells;
constexpr int OtherDeductionsCategory = OtherDeductionsGrid::ExpenseType;
constexpr int OtherDeductionsAmount = OtherDeductionsGrid::Amount;

const QString CRLF = QStringLiteral("\r\n");
// The confirmation's line breaks are written line feed first.
const QString LFCR = QStringLiteral("\n\r");

using MoneyMath::TAmount;

double V(int field) { return GetFieldVal(field, true); }

void SetAmount(int field, TAmount amount) { SetFieldVal(field, MoneyMath::ToDollars(amount)); }

// A loss as a positive amount; no loss (break-even to the cent included) as the entered
// zero.
void SetLoss(int field, TAmount income, TAmount deductions)
{
    // Income 500 and deductions 620 give -120, stored as a loss of 120. With the two swapped the
    // result is 120, and EnteredZero is stored.
    const TAmount d = income - deductions;
    SetFieldVal(field, d >= 0 ? EnteredZero : MoneyMath::ToDollars(-d));
}

// Cell of a whole row of a grid list field; empty outside the whole rows.
QString Cell(int listField, int cellsPerRow, int row, int column)
{
    const QStringList* list = GetFieldLst(listField);
    // Demands that the row be complete: row 1 of a five-cell grid needs 10 entries, so a list of 9
    // gives an empty text. The column is not checked and must be below cellsPerRow.
    if (!list || row < 0 || qsizetype(row + 1) * cellsPerRow > list->size())
        return QString();
    return list->at(qsizetype(row) * cellsPerRow + column);
}

// The amount of a row whose category is the one the tag stands for.
double CategoryAmount(int listField, int cellsPerRow, int categoryColumn, int amountColumn, int row, const QString& tag,
                      std::initializer_list<std::pair<const char*, const char*>> tagCategories)
{
    // A row outside the list gives an empty category, which matches no pair, and the result is 0.
    const QString category = Cell(listField, cellsPerRow, row, categoryColumn);
    for (const auto& [t, c] : tagCategories)
        if (tag == QLatin1String(t) && category == QLatin1String(c))
            return StrToFloatDef(Cell(listField, cellsPerRow, row, amountColumn), 0);
    return 0;
}

} // namespace IncomeTestHelpersUnit

// Brings the foreign income grid and its total into line with the exempt employment income. If the
// grid has data, the first row is taken as the autofill row: its amount is replaced and the total
// summed again. If it has none, a non-zero amount creates that row and sets the total; a zero
// amount changes nothing.
void CheckAndPopulateAutoFillDataAtIT4()
{
    namespace U = IncomeTestHelpersUnit;
    const double exempt = GetFieldVal(U::ExemptForeignEmploymentIncome, false);
    if (IsNotNULL(U::TargetForeignIncomeField)) {
        // A list read from an old file may hold less than the autofill row's amount.
        QStringList* list = GetFieldLst(U::TargetForeignIncomeField);
        // Changes the stored list in place, so this must come before the sum below, which would
        // otherwise use the old amount. Zero is shown as a blank cell.
        if (list && list->size() >= 2)
            (*list)[1] = exempt != 0 ? FloatToStr(exempt) : QString();
        double sum = TQarnGridUtils::GetSumOfColumn(TGridId::TargetForeignIncomeGrid, cGridDef2015,
                                                    QStringLiteral("TargetForeignIncomeAmount"));
        // A grid that sums to zero still has an answer, so the total is written as EnteredZero
        // instead of 0.
        if (sum == 0)
            sum = EnteredZero;
        SetFieldVal(U::TargetForeignIncomeAmount, sum);
        return;
    }
    const double amount = U::V(U::ExemptForeignEmploymentIncome);
    if (amount == 0)
        return;
    SetFieldVal(U::TargetForeignIncomeAmount, amount);
    auto list = std::make_unique<QStringList>(QStringList{
        QStringLiteral("Exempt foreign employment income from item 20"), FloatToStr(exempt), QStringLiteral("Y"),
        QString(), QString()});
    // On success the field store owns the list, so the pointer is let go. On failure the
    // unique_ptr still holds it and frees it.
    if (SetFieldLst(U::TargetForeignIncomeField, list.get()))
        list.release();
}

// Copies five amounts for display, then stores total income, total deductions and the resulting
// loss. With income 1,000 and deductions 1,250 the fields 2758, 2759 and 2683 get 1,000, 1,250 and
// 250.
void CheckAndPopulateAutoFillDataAtIT5()
{
    namespace U = IncomeTestHelpersUnit;
    for (auto [copy, source] : {std::pair{2738, 75}, {2739, 76}, {2740, 77}, {2741, 2465}, {2742, 2428}})
        SetFieldVal(copy, U::V(source));
    // Sums the source fields, not the copies made above; adding the copies as well would count
    // those amounts twice.
    const U::TAmount income =
        FieldAmountSum({75, 76, 77, 2912, 2927, 2929, 2921, 2934, 2937, 2940, 2006, 2465, 2942, 2946});
    U::SetAmount(2758, income);
    const U::TAmount deductions = FieldAmountSum({2924, 2686, 2915, 2916, 2428, 2947});
    U::SetAmount(2759, deductions);
    U::SetLoss(2683, income, deductions);
}

// Works like the IT5 step, but nets the local rent first and counts that result as income, even
// when it is negative.
void CheckAndPopulateAutoFillDataAtIT6()
{
    namespace U = IncomeTestHelpersUnit;
    const U::TAmount net = FieldAmount(RentalGrossRentField) -
                           FieldAmountSum({RentalInterestDeductionsField, RentalCapitalWorksField, RentalOtherDeductionsField});
    U::SetAmount(2745, net);
    SetFieldVal(2744, GetFieldVal(NetForeignRentField, false));
    // Rent of 10,000 with 13,000 of costs makes net -3,000. With 1,000 of other income the total
    // is -2,000, and deductions of 500 then give a loss of 2,500. The rental costs must not be
    // added to the deductions below, as they are already in net.
    const U::TAmount income = FieldAmountSum({2913, 2922, 2935, 2938, 2608, 2943}) + net;
    U::SetAmount(2982, income);
    const U::TAmount deductions = FieldAmountSum({2926, 2917, 2948});
    U::SetAmount(2983, deductions);
    U::SetLoss(2684, income, deductions);
}

int GetRowCountAtIt4()
{
    namespace U = IncomeTestHelpersUnit;
    const QStringList* list = GetFieldLst(U::TargetForeignIncomeField);
    // Integer division counts whole rows only: 9 cells make one row, 4 make none. A missing list
    // also counts as none.
    return list ? int(list->size() / U::TargetForeignIncomeCells) : 0;
}

void ClearTargetForeignIncome()
{
    namespace U = IncomeTestHelpersUnit;
    // Two or more rows mean there is data beyond a single autofill row, so the grid and its total
    // are both kept.
    if (GetRowCountAtIt4() >= 2)
        return;
    // A total that was answered with zero survives, while the list is cleared either way.
    if (GetFieldVal(U::TargetForeignIncomeAmount, false) != EnteredZero)
        ClearField(U::TargetForeignIncomeAmount);
    ClearField(U::TargetForeignIncomeField);
}

// Returns true when the user may move on: the field already has a value, or the user accepted
// zero. On Cancel the field stays null and the result is false.
bool IncomeTestConfirmNo(const QString& itemLabel, int field)
{
    namespace U = IncomeTestHelpersUnit;
    if (IsNotNULL(field))
        return true;
    const QString text = QStringLiteral("This item must be completed before you lodge your tax return.") + U::LFCR +
                         U::LFCR + QStringLiteral("Qarn will write '0' on your tax return at ") + itemLabel +
                         QStringLiteral(" and you will move to the next item.") + U::LFCR + U::LFCR +
                         QStringLiteral("If this is correct select 'OK'. Select 'Cancel' to enter a different amount "
                                        "or to review the item.");
    if (!CalcHooks().QarnWarn(text, QStringLiteral("Warning"), false))
        return false;
    // Written only after the user agrees. From then on the field holds a value, so
    // IncomeTestsReviewed can count the item.
    SetFieldVal(field, EnteredZero);
    return true;
}

// Only replaces the contents of text with the question; asking it and deleting the data are left
// to the caller.
void IncomeTestDeleteMessage(const QString& itemLabel, QString& text)
{
    namespace U = IncomeTestHelpersUnit;
    text = QStringLiteral("Data exists for this item. ") + U::CRLF + U::CRLF +
           QStringLiteral("Are you sure you want to delete it? ") + U::CRLF + U::CRLF +
           QStringLiteral("If you select 'Yes' all existing data for this item will be lost. This item must be "
                          "completed before you lodge your tax return. Qarn will write '0' on your tax return at ") +
           itemLabel + QStringLiteral(" and you will move to the next item.") + U::CRLF + U::CRLF +
           QStringLiteral("If you select 'No' you will move to the next item, and all data for this item will "
                          "remain.");
}

bool IncomeTestsReviewed()
{
    // One null field is enough for false. Of these, 2682, 2683 and 2684 are written by the IT4,
    // IT5 and IT6 steps above; the last two always store a value, while IT4 may leave its field
    // null.
    for (int field : {126, 2680, 2681, 2682, 2683, 2684, 2685})
        if (IsNULL(field))
            return false;
    return true;
}

double GetCategory2IncomeOther(int row, const QString& tag)
{
    namespace U = IncomeTestHelpersUnit;
    using G = Category2OtherIncomeGrid;
    // A row of category "IT5" gives its amount under tag "KFN" and 0 under "KFO".
    return U::CategoryAmount(G::Field, G::Cells, G::IncomeType, G::Amount, row, tag, {{"KFN", "IT5"}, {"KFO", "O"}});
}

double GetOtherDeduction(int row, const QString& tag)
{
    namespace U = IncomeTestHelpersUnit;
    // Same lookup with three categories, so a row counts under at most one of the three tags.
    return U::CategoryAmount(U::OtherDeductionsField, U::OtherDeductionsCells, U::OtherDeductionsCategory,
                             U::OtherDeductionsAmount, row, tag,
                             {{"KFP", "IT5"}, {"KFQ", "IT6"}, {"KFR", "O"}});
}

double SumListColumn(int listField, int column, int cellsPerRow)
{
    const QStringList* list = GetFieldLst(listField);
    // The width test also guards the division below against zero.
    if (!list || cellsPerRow <= 0 || column < 0 || column >= cellsPerRow)
        return 0;
    double total = 0;
    // A trailing part row is left out: with 12 cells, width 5 and column 1, there are 2 rows and
    // cells 1 and 6 are added. Text that is not a number adds 0.
    const qsizetype rows = list->size() / cellsPerRow;
    for (qsizetype row = 0; row < rows; ++row)
        total += StrToFloatDef(list->at(column + cellsPerRow * row), 0);
    return total;
}
