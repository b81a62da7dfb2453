/*
 * Checks item P8, the business income and expenses, first field by field and then by holding
 * amounts against one another. PassValidationBusinessIncome runs FormatRules before
 * ArithmeticRules, and the first does not stop the second, so the sums also take in fields that
 * have just failed a format check. Computed totals come from BusinessIncome() and the local
 * Expenses() and are compared with the totals entered in the return. The payment summary schedule
 * is rebuilt on the way, because one rule depends on whether it has content.
 */
#include "core/FieldCatalogue.h"
#include "core/AmountSums.h"
#include "validation/BusinessItems.h"

#include "calc/CalcDepreciation.h"
#include "core/CommonUtils.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "validation/BusinessItemTests.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"

namespace BusinessIncomeUnit {

using PassNotation::L;
using PassNotation::Present;
using PassNotation::Z;
using T = TFormatCheck;

constexpr int Page = 1701;

QString IncomeLabel(int field)
{
    switch (field) {
    case 285: return L("P8 - PP - Gross payments where ABN not quoted");
    case 286: return L("P8 - NPP - Gross payments where ABN not quoted");
    case 288: return L("P8 - PP - Gross payments voluntary agreement");
    case 289: return L("P8 - Non PP - Gross payments voluntary agreement");
    case 593: return L("P8 - PP - Gross payments labour hire or other specified payments");
    case 594: return L("P8 - Non PP - Gross payments labour hire or other specified payments");
    case 291: return L("P8 - Assessable PP government industry payments");
    case 293: return L("P8 - Assessable Non-PP government industry payments");
    case 292: return L("P8 - Assessable PP government industry payments action code");
    case 294: return L("P8 - Assessable Non-PP government industry payments action code");
    case 296: return L("P8 - Other PP business income");
    case 297: return L("P8 - Other Non-PP business income");
    case 304: return L("P8 - Opening stock");
    case 307: return L("P8 - Purchases and other costs");
    case 310: return L("P8 - Closing stock");
    case 311: return L("P8 - Closing stock action code");
    case 317: return L("P8 - Contractor, sub-contractor & commission expenses");
    case 320: return L("P8 - Superannuation expenses");
    case 323: return L("P8 - Bad debts");
    case 326: return L("P8 - Lease expenses");
    case 329: return L("P8 - Rent expenses");
    case 332: return L("P8 - Interest expenses within Australia");
    case 335: return L("P8 - Interest expenses overseas");
    case 338: return L("P8 - Depreciation expenses");
    case 341: return L("P8 - Motor vehicle expenses");
    case 342: return L("P8 - Motor vehicle expenses action code");
    case 345: return L("P8 - Repairs and maintenance");
    case 348: return L("P8 - All other expenses");
    case 349: return L("P8 - Total PP business expenses");
    case 350: return L("P8 - Total Non-PP business expenses");
    case 354: return L("P8 - Drought investment allowance");
    case 1232: return L("P8 - Section 40-880 deduction");
    case 1235: return L("P8 - Business deduction for project pool");
    case 360: return L("P8 - Landcare operations and business deduction for decline in value of water facility");
    case 363: return L("P8 - Income reconciliation adjustments");
    case 376: return L("P8 - Expense reconciliation adjustments");
    case 1236: return L("P8 - Net PP income or loss from business this year");
    case 1237: return L("P8 - Net Non PP income or loss from business this year");
    case 1239: return L("P8 - PP Deferred non-commercial losses from prior year");
    case 1240: return L("P8 - Non-PP Deferred non-commercial losses from prior year ");
    }
    return QString();
}

// Field 1237 is worded "NPP" in the V40Signed check but "Non PP" in the V7Signed check. The other
// fields keep their IncomeLabel text.
QString SignedLabel(int field)
{
    return field == 1237 ? L("P8 - Net NPP income or loss from business this year") : IncomeLabel(field);
}

// A field's kind decides which calls it belongs in. The eight fields under V7Signed appear again
// under V40Signed, and those under V7Amount appear again under V23Amount. A new amount therefore
// has to go into both lists of its kind and needs a case in IncomeLabel.
void FormatRules()
{
    FormatCheckFields(Page, T::V7Amount, {285, 286, 288, 289, 593, 594, 291, 293}, &IncomeLabel);
    FormatCheckFields(Page, T::V7Length, {292, 294}, &IncomeLabel, 1);
    FormatCheckFields(Page, T::V7Signed, {296, 297}, &IncomeLabel);
    FormatCheckFields(Page, T::V7Amount, {304, 307, 310}, &IncomeLabel);
    FormatCheckFields(Page, T::V7Length, {311}, &IncomeLabel, 1);
    FormatCheckFields(Page, T::V7Amount, {317, 320, 323, 326, 329, 332, 335, 338, 341}, &IncomeLabel);
    FormatCheckFields(Page, T::V7Length, {342}, &IncomeLabel, 1);
    FormatCheckFields(Page, T::V7Amount, {345, 348}, &IncomeLabel);
    FormatCheckFields(Page, T::V7Signed, {349, 350}, &IncomeLabel);
    FormatCheckFields(Page, T::V7Amount, {1232, 1235, 360}, &IncomeLabel);
    FormatCheckFields(Page, T::V7Signed, {363, 376, 1236, 1237}, &IncomeLabel);
    FormatCheckFields(Page, T::V7Amount, {1239, 1240}, &IncomeLabel);
    FormatCheckFields(Page, T::V9Text, {292, 294, 311, 342}, &IncomeLabel);
    FormatCheckFields(Page, T::V23Amount,
                      {285, 286, 288, 289, 593, 594, 291, 293, 304, 307, 310, 317, 320, 323,
                       326, 329, 332, 335, 338, 341, 345, 348, 354, 1232, 1235, 360, 1239, 1240},
                      &IncomeLabel);
    // In these rows the string lists the accepted code letters and the number after it is the id
    // of the text for a wrong code. Field 311, for instance, accepts C, M or R and otherwise uses
    // text 15340. Rows 294 and 2009 carry their own label instead of taking it from IncomeLabel.
    FormatChecks(Page, {{T::V35Code, 292, IncomeLabel(292), 0, "D", 15338},
                        {T::V35Code, 294, L("P8 - Assessable NPP government industry payments action code"), 0, "D", 15338},
                        {T::V35Code, 311, IncomeLabel(311), 0, "CMR", 15340},
                        {T::V35Code, 342, IncomeLabel(342), 0, "BNOST", 15342},
                        {T::V35Code, 2009, L("P8 - Depreciation expenses action code"), 0, "MS",
                         DepreciationActionCodeText}});
    FormatCheckFields(Page, T::V40Signed, {296, 297, 349, 350, 363, 376, 1236, 1237}, &SignedLabel);
}

// A help value of 0 means "look it up by message number", so 0 itself can't be passed on as a help
// context.
void Fail(int msg, int help = 0)
{
    AddErrStr(msg, Page, help != 0 ? help : HelpContextOfMessage(msg));
}

// Cost of sales plus the running expenses, with closing stock (310) taken off. Opening stock 200,
// purchases 300, closing stock 100 and rent 150 give 200 + 300 - 100 + 150 = 550. BusinessIncome()
// subtracts the same fields, so a new expense field must be added in both places. The deductions
// 1232, 1235 and 360 are not part of this total, though BusinessIncome() takes them off as well.
MoneyMath::TAmount Expenses()
{
    return FieldAmountSum({304, 307}) - FieldAmount(310) +
           FieldAmountSum({317, 320, 323, 326, 329, 332, 335, 338, 341, 345, 348, 2044});
}

// The rules are independent of each other, so several can fail in one run. The first one ignores
// cents: a computed income of 420.40 agrees with 420 entered across 1236 and 1237, while 421 gives
// 5255.
void ArithmeticRules()
{
    // Business income is kept in ten-thousandths of a dollar; both sides go to whole dollars.
    if (RoundOK(MoneyMath::ToDollars(BusinessIncome())) != RoundOK(MoneyMath::ToDollars(FieldAmountSum({1236, 1237}))))
        Fail(5255);
    // Applies only while 314 is above zero. Field 351 may then equal the salary and wage expenses
    // but not fall below them: 900 against 1000 gives 5287.
    if (Z(314) > 0 && GetFieldVal(351) < Z(SalaryWageExpensesField))
        Fail(5287);
    // For motor vehicle expenses and closing stock, the action code and the amount require each
    // other. A code without a positive amount gives 5397 or 5399, and a positive amount without a
    // code gives 5398 or 5400.
    if (Present(MotorVehicleExpensesCodeField) && IsLessEqualZero(341))
        Fail(5397);
    if (IsGreaterThanZero(341) && IsNULL(MotorVehicleExpensesCodeField))
        Fail(5398);
    if (Present(ClosingStockCodeField) && IsLessEqualZero(310))
        Fail(5399);
    if (IsGreaterThanZero(310) && IsNULL(ClosingStockCodeField))
        Fail(5400);
    // The government payment codes are tested in one direction only: a code needs a positive
    // amount, but an amount may stand without a code.
    if (Present(292) && IsLessEqualZero(291))
        Fail(5430);
    if (Present(294) && IsLessEqualZero(293))
        Fail(5431);
    // Each side to the cent.
    constexpr MoneyMath::TRounding Round = MoneyMath::TRounding::Round;
    // With the 550 from the example at Expenses(), 349 and 350 must add up to 550.00, for instance
    // 200 and 350. A difference of one cent is enough for 5534, a far tighter test than the
    // whole-dollar comparison of the net income above.
    if (MoneyMath::WholeCents(Expenses(), Round) != MoneyMath::WholeCents(FieldAmountSum({349, 350}), Round))
        Fail(5534);
    // Must come before PaymentSummaryScheduleExists(), which reads the list this call rebuilds;
    // otherwise the next rule would judge a schedule from before the latest entries.
    BuildSchedulePS();
    // Unlike AnyBusinessIncome(), this goes by the sum being above zero. It leaves out the
    // government payments (291, 293) and other business income (296, 297), so those alone never
    // call for a schedule.
    if (FieldAmountSum({285, 286, 2039, 288, 289, 593, 594}) > 0 && !PaymentSummaryScheduleExists())
        Fail(6127);
    const MoneyMath::TAmount pools = FieldAmountSum({LowCostAssetPoolDeductionField, GeneralPoolDeductionField});
    if (FieldAmountSum({DepreciationExpensesField, 372}) < pools)
        Fail(6800, 345);
    if (FieldAmount(DepreciationExpensesField) < pools)
        Fail(6800, 345);
    PassNotation::Rule("V1897", Page, 333373);
    PassNotation::Rule("V1898", Page, 333374);
}

} // namespace BusinessIncomeUnit

void PassValidationBusinessIncome()
{
    BusinessIncomeUnit::FormatRules();
    BusinessIncomeUnit::ArithmeticRules();
}
