/*
 * Sums the amount column of a deduction table and writes the result into the return's fields. Each
 * store starts from the list field and the amounts beside it, not from the old total, so running
 * it twice counts nothing twice. Sums stay TAmount values and turn into dollars only when a field
 * is set.
 */
#include "core/DeductionTableTotals.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

namespace DeductionTableTotalsUnit {

using MoneyMath::TAmount;
using MoneyMath::TRounding;

constexpr int OtherWorkSubtotalField = 591;
constexpr int OtherWorkItemField = 88;
constexpr int BalancingDeductionField = 562;
constexpr int GiftsItemField = 90;

// DeductionTableTotal reads both tables by the first grid's layout, so the two must agree.
static_assert(int(OtherWorkExpensesGrid::Cells) == GiftsGrid::Cells &&
              int(OtherWorkExpensesGrid::AmountClaimed) == GiftsGrid::AmountClaimed);

TAmount TableOf(int listField)
{
    const QStringList* cells = GetFieldLst(listField);
    return cells ? DeductionTableTotal(*cells) : TAmount();
}

// A field's value to the cent, the entered zero as 0.
TAmount Cents(int field)
{
    return MoneyMath::WholeCents(MoneyMath::FromDollars(GetFieldVal(field, true)), TRounding::Round);
}

} // namespace DeductionTableTotalsUnit

MoneyMath::TAmount DeductionTableTotal(const QStringList& cells)
{
    MoneyMath::TAmount total;
    // An incomplete last row is left out: with six cells a row, 13 cells give two rows.
    for (qsizetype base = 0; base + OtherWorkExpensesGrid::Cells <= cells.size(); base += OtherWorkExpensesGrid::Cells) {
        QString text = cells.at(base + OtherWorkExpensesGrid::AmountClaimed).trimmed();
        total += MoneyMath::TextAmount(text.remove(QLatin1Char(',')).remove(QLatin1Char('$')));
    }
    return total;
}

MoneyMath::TAmount OtherWorkExpensesAmount(MoneyMath::TAmount tableAndDecline, MoneyMath::TAmount balancing)
{
    using namespace DeductionTableTotalsUnit;
    // TAmount counts ten-thousandths of a dollar, so 4900 is 0.49. A sum of 10.02 becomes 10.51
    // and gives 11; 10.01 becomes 10.50 and goes to the even 10, while 11.01 becomes 11.50 and
    // gives 12.
    const TAmount cents = MoneyMath::WholeCents(tableAndDecline, TRounding::Round) +
                          MoneyMath::WholeCents(balancing, TRounding::Round) + TAmount(4900);
    return MoneyMath::WholeDollars(cents, TRounding::Round);
}

void StoreOtherWorkExpensesTotals()
{
    using namespace DeductionTableTotalsUnit;
    const TAmount subtotal = TableOf(OtherWorkExpensesGrid::Field) + Cents(WorkDeclineInValueField);
    SetFieldVal(OtherWorkSubtotalField, MoneyMath::ToDollars(subtotal));
    SetFieldVal(OtherWorkItemField, MoneyMath::ToDollars(OtherWorkExpensesAmount(subtotal, Cents(BalancingDeductionField))));
}

void StoreGiftsTotal()
{
    using namespace DeductionTableTotalsUnit;
    SetFieldVal(GiftsItemField,
                MoneyMath::ToDollars(MoneyMath::WholeDollars(TableOf(GiftsGrid::Field), TRounding::Round)));
}

void StoreDeductionTableTotals(int listField)
{
    if (listField == OtherWorkExpensesGrid::Field)
        StoreOtherWorkExpensesTotals();
    else if (listField == GiftsGrid::Field)
        StoreGiftsTotal();
}
