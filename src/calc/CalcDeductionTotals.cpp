/*
 * Rebuilds totals, codes and derived lists of the deduction and offset items from their worksheet
 * fields and grids. Each public function reads its own sources and overwrites its own results, so
 * it can be repeated after a change. Sums are kept as exact amounts until they are stored.
 * ClearIndicators judges codes by the amounts stored at that moment, including fields 81 and 86
 * written here, so it belongs after the functions that set those totals.
 */
#include "calc/CalcDeductionTotals.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcAmounts.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <QtCore/QStringList>

#include <memory>

namespace CalcDeductionTotalsUnit {

namespace A = CalcAmounts;
using A::TAmount;

// Self-education: categories C, D and E below this reduce category A.
constexpr TAmount SelfEducationThreshold = A::Dollars(250);

constexpr int MedicalList = 500;
constexpr int MedicalCells = 7;
constexpr int MedicalNetColumn = 3;

constexpr int StatementGrid = 2906;
constexpr int StatementGridCells = 12;
constexpr int StatementLineCells = HealthInsuranceStatementGrid::Cells;
constexpr int OtherInsurersGrid = 2907;
constexpr int OtherInsurersCells = 4;

// Amount field -> its action-code field.
struct TCodedAmount {
    int Amount;
    int Code;
};
const TCodedAmount CodedAmounts[] = {
    {81, 82},     {84, 85},     {86, 87},   {109, 110}, {114, 115}, {149, 1227}, {154, 1229},
    {187, 188},   {200, 201},   {887, 884}, {223, 224}, {310, 311}, {341, 342},  {367, 368},
};
// Amounts cleared with their code.
const TCodedAmount ClearedWithCode[] = {{291, 292}, {293, 294}};
const int CodeFields[] = {82, 85, 87, 110, 115, 122, 188, 201, 884, 224, 292, 294, 311, 342, 368};

// Whole rows, but a short list still makes one row.
int RowsAtLeastOne(const QStringList* list, int cellsPerRow)
{
    // Five cells at 12 a row still count as one row, whose missing cells read as empty. Once there
    // is a whole row, a trailing partial one is dropped: 17 cells are also one row.
    if (!list || list->isEmpty())
        return 0;
    const int rows = A::RowCount(list, cellsPerRow);
    return rows > 0 ? rows : 1;
}

// Below a cent, also the entered zero and negative amounts.
bool BelowACent(int field)
{
    return GetFieldVal(field) < 0.01;
}

} // namespace CalcDeductionTotalsUnit

void CalculateMotorVehicleDeductionTotals()
{
    namespace A = CalcAmounts;
    A::SetAmount(81, A::Raw(555) + A::Raw(557) + A::Raw(559) + A::Raw(561));

    // The largest method wins; on a tie the earlier one keeps the code.
    QString code;
    // Starting from zero means that a method needs a positive amount to win; with none, an empty
    // code replaces whatever field 82 held.
    A::TAmount best;
    const std::pair<int, const char*> methods[] = {{555, "S"}, {557, "T"}, {559, "O"}, {561, "B"}};
    for (const auto& [field, method] : methods) {
        const A::TAmount amount = A::Raw(field);
        if (amount > best) {
            code = QString::fromLatin1(method);
            best = amount;
        }
    }
    SetFieldStr(82, code);
}

void CalculateSelfEducationExpensesDeductionTotals()
{
    namespace U = CalcDeductionTotalsUnit;
    namespace A = CalcAmounts;
    A::TAmount claimed = A::Raw(567);
    const A::TAmount categoryA = A::Raw(565);
    if (categoryA > 0) {
        const A::TAmount others = A::Raw(569) + A::Raw(571) + A::Raw(573);
        A::TAmount reduced = categoryA;
        // With 1000 in category A and 100 in the others, the shortfall of 150 leaves 850. A
        // category A of 100 with nothing in the others would go to -150 and is held at 0, so the
        // shortfall never reduces the other claims.
        if (others < U::SelfEducationThreshold) {
            reduced = MoneyMath::NotBelowZero(categoryA - (U::SelfEducationThreshold - others));
        }
        claimed += reduced;
    }
    // Category E only lowers the reduction; it is not claimed here.
    A::SetAmount(86, claimed + A::Raw(569) + A::Raw(571));
}

void CalculateOtherDeductionsTotals()
{
    namespace A = CalcAmounts;
    using D15 = OtherDeductionsGrid;
    const QStringList* list = GetFieldLst(D15::Field);
    const int rows = A::RowCount(list, D15::Cells);
    A::TAmount total;
    A::TAmount it5;
    A::TAmount it6;
    for (int row = 0; row < rows; ++row) {
        const A::TAmount amount = A::CellAmount(A::Cell(list, row, D15::Amount, D15::Cells));
        // IT5 and IT6 rows count in the overall total as well as in their own fields. The type is
        // matched without surrounding blanks but with its case.
        total += amount;
        const QString type = A::Cell(list, row, D15::ExpenseType, D15::Cells).trimmed();
        if (type == QLatin1String("IT5"))
            it5 += amount;
        else if (type == QLatin1String("IT6"))
            it6 += amount;
    }
    A::SetAmount(2947, it5);
    A::SetAmount(2948, it6);
    A::SetAmount(217, total);
}

void CalculateMedicalExpensesOffsetTotals()
{
    namespace U = CalcDeductionTotalsUnit;
    namespace A = CalcAmounts;
    QStringList* list = GetFieldLst(U::MedicalList);
    const int rows = A::RowCount(list, U::MedicalCells);
    A::TAmount total;
    for (int row = 0; row < rows; ++row) {
        // A row whose second amount exceeds its first gives a negative net that lowers the total;
        // only the final sum is held at 0.
        const A::TAmount net = A::CellAmount(A::Cell(list, row, 1, U::MedicalCells)) -
                               A::CellAmount(A::Cell(list, row, 2, U::MedicalCells));
        // The net is written into the field's own list, and only for rows with text in their first
        // cell; rows without it still count in the total. The index exists because only whole rows
        // are visited.
        if (!A::Cell(list, row, 0, U::MedicalCells).trimmed().isEmpty())
            (*list)[qsizetype(row) * U::MedicalCells + U::MedicalNetColumn] = FloatToStr(A::ToDollars(net));
        total += net;
    }
    // Whole dollars, halves to the even dollar.
    A::SetAmount(NetMedicalExpensesOffsetField,
                 MoneyMath::NotBelowZero(MoneyMath::WholeDollars(total, MoneyMath::TRounding::Round)));
}

void CalculatePHIISTable()
{
    namespace U = CalcDeductionTotalsUnit;
    namespace A = CalcAmounts;
    // The old results go first, so that no value from an earlier run survives beside the rebuilt
    // lists.
    for (int field = 910; field <= 918; ++field)
        ClearField(field);
    for (int field = 523; field <= 528; ++field)
        ClearField(field);

    auto statements = std::make_unique<QStringList>();
    if (const QStringList* grid = GetFieldLst(U::StatementGrid)) {
        const int rows = U::RowsAtLeastOne(grid, U::StatementGridCells);
        // Only the leading cells of each 12-cell row are carried over, which narrows the entry
        // grid to the width of the statement grid.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < U::StatementLineCells; ++column)
                *statements << A::Cell(grid, row, column, U::StatementGridCells);
    }
    // Without an entry grid an empty list is stored, so earlier statement lines do not linger.
    A::StoreList(HealthInsuranceStatementGrid::Field, std::move(statements));

    auto others = std::make_unique<QStringList>();
    if (const QStringList* grid = GetFieldLst(U::OtherInsurersGrid)) {
        const int rows = U::RowsAtLeastOne(grid, U::OtherInsurersCells);
        for (int row = 0; row < rows; ++row) {
            // Other insurers are kept as pairs of cells, the identifier and the third column, both
            // in upper case. Comparing after the conversion lets "oth" match too; rows with
            // another identifier are left out.
            const QString id = A::Cell(grid, row, 0, U::OtherInsurersCells).toUpper().trimmed();
            const QString details = A::Cell(grid, row, 2, U::OtherInsurersCells).toUpper().trimmed();
            if (id == QLatin1String("OTH"))
                *others << id << details;
        }
    }
    A::StoreList(974, std::move(others));
}

void ClearIndicators()
{
    namespace U = CalcDeductionTotalsUnit;
    for (const U::TCodedAmount& pair : U::CodedAmounts) {
        // The motor vehicle expenses' code asked for beside a typed 0 stays with it.
        if (pair.Code == MotorVehicleExpensesCodeField && RawFieldAmount(pair.Amount) == CalcAmounts::EnteredZeroAmount)
            continue;
        // Here just the code goes and the amount field stays as it is, unlike the pairs in the
        // next loop.
        if (U::BelowACent(pair.Amount))
            ClearField(pair.Code);
    }
    for (const U::TCodedAmount& pair : U::ClearedWithCode)
        if (U::BelowACent(pair.Amount)) {
            ClearField(pair.Amount);
            ClearField(pair.Code);
        }
    // This code hangs on the income field being empty, not on its size, so a small amount present
    // there keeps the code.
    if (IsNULL(ExceptedNetIncomeField))
        ClearField(Under18CodeField);
    // A code holding a single blank would otherwise pass for a filled field; this pass runs
    // whatever the amounts are.
    for (int code : U::CodeFields)
        if (GetFieldStr(code) == QLatin1String(" "))
            ClearField(code);
}

void SetAssociatedGroupGrid()
{
    // Without an offset the grid is removed altogether, and the return keeps the step below from
    // storing a list with one empty cell.
    if (IsNULL(DependantOffsetField)) {
        ClearField(2441);
        return;
    }
    // The new list has exactly one cell, the offset field's text, and replaces any earlier
    // content.
    CalcAmounts::StoreList(2441, std::make_unique<QStringList>(QStringList{GetFieldAll(DependantOffsetField)}));
}
