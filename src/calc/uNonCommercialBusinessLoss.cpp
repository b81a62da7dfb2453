/*
 * Rebuilds the list of loss activities from the business activity worksheets and, on the way, the
 * deferred-loss totals in the field store. CalculateBusinessLosses opens the worksheets one at a
 * time, and ReadActivity works on whichever is open: it reads fields, writes some back and adds to
 * totals that belong to the whole return. Those totals grow from call to call, so they are cleared
 * before the loop. The accessors and SortWorksheets then work on the finished list alone, and
 * after a sort the first activity is the one with the largest loss.
 */
#include "calc/uNonCommercialBusinessLoss.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"

#include <algorithm>
#include <cmath>

namespace uNonCommercialBusinessLossUnit {

// The check box of each kind of loss, in the order they are tried: the first ticked
// one decides.
struct TLossKind {
    int CheckBox;
    // Holds the address of a header string, not a copy, so the table does not rely on those
    // strings being constructed first.
    const QString* TypeOfLoss;
};
// With 723 and 721 both ticked the result is passive investment, and ReadActivity then adds
// nothing to the deferred totals.
const TLossKind LossKinds[] = {
    {723, &cNCLPassiveInvestment}, {714, &cNCLArtsBusiness},     {715, &cNCLPrimaryProduction},
    {716, &cNCLTurnoverTest},      {717, &cNCLProfitsTest},      {718, &cNCLRealPropertyTest},
    {719, &cNCLOtherAssetsTest},   {720, &cNCLCommissionerDiscretion}, {721, &cNCLDeferredLoss},
};

constexpr int CommissionerDiscretionBox = 720;
constexpr int RulingFields[] = {724, 727, 726};

using MoneyMath::Amount4;

// The second argument reads an entered zero as plain 0, which keeps the marker out of the sums.
double V(int field) { return GetFieldVal(field, true); }

// Adds the amount to the total field; a total of 0 is kept as the entered zero so
// that it shows as entered.
void AddShowingZero(int field, double amount)
{
    const double total = Amount4(V(field) + amount);
    SetFieldVal(field, total == 0 ? EnteredZero : total);
}

// A number as the grid shows it; false for a value a file may hold that is no number.
bool NumberText(double value, QString& text)
{
    // NaN, infinities and sizes from 1e15 up fail; text is then left as it was.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return false;
    text = FloatToStr(value);
    return true;
}

QString TypeOfLoss()
{
    for (const TLossKind& kind : LossKinds)
        if (FieldChecked(kind.CheckBox))
            return *kind.TypeOfLoss;
    return cNCLError;
}

// One activity from the open worksheet; writes its loss amount and totals.
std::unique_ptr<TNonCommercialBusinessLoss> ReadActivity()
{
    auto loss = std::make_unique<TNonCommercialBusinessLoss>();
    // Stored before anything reads it, since the owner totals and the LossAmount text both come
    // from 713. With 728 = 300 and 729 = 200 it becomes 500.
    SetFieldVal(713, Amount4(V(728) + V(729)));

    loss->DescriptionOfActivity = GetFieldStr(WorksheetTitleField).trimmed();
    // Partnership wins when both boxes are ticked. With neither, a deferred loss still reaches
    // 2216 and 2217 but no owner total.
    const bool partnership = FieldChecked(711);
    const bool soleTrader = !partnership && FieldChecked(712);
    loss->PartnershipOrSole = partnership ? QStringLiteral("Partnership")
                              : soleTrader ? QStringLiteral("Sole trader")
                                           : QStringLiteral(" ");

    loss->TypeOfLoss = TypeOfLoss();
    if (loss->TypeOfLoss == cNCLDeferredLoss) {
        SetFieldVal(2216, Amount4(V(2216) + V(728)));
        SetFieldVal(2217, Amount4(V(2217) + V(729)));
        SetFieldVal(TotalDeferredLossesField, Amount4(V(2216) + V(2217)));
        if (partnership)
            AddShowingZero(383, V(713));
        else if (soleTrader)
            AddShowingZero(SoleTraderDeferredLossesField, V(713));
    }

    // The test is on the box, not on the chosen type: with 723 and 720 both ticked the ruling is
    // kept although the type is passive investment.
    if (!FieldChecked(CommissionerDiscretionBox))
        for (int field : RulingFields)
            ClearField(field);
    loss->RullingCode = GetFieldAll(724);
    loss->RullingYear = GetFieldAll(727);
    loss->RullingNumber = GetFieldAll(726);
    // Code A, year 2001 and number 5 give "A2001/5"; three blank parts leave a lone slash, which
    // is cleared.
    loss->RullingDescription =
        loss->RullingCode.trimmed() + loss->RullingYear.trimmed() + QLatin1Char('/') + loss->RullingNumber.trimmed();
    if (loss->RullingDescription == QLatin1String("/"))
        loss->RullingDescription.clear();

    const double deferred = V(725);
    // The chain stops at the first value that fails, so later texts may be unfilled; the else
    // branch therefore resets the whole group to "0".
    const bool converted = NumberText(deferred, loss->DeferredFromPriorYear) &&
                           NumberText(V(713), loss->LossAmount) && NumberText(V(728), loss->PPLossAmount) &&
                           NumberText(V(729), loss->NPPLossAmount);
    if (converted) {
        // The text from NumberText served as the validity test; the grid shows whole dollars.
        loss->DeferredFromPriorYear = IntToStr(MoneyMath::Round(deferred));
    } else {
        const QString zero = QStringLiteral("0");
        loss->DeferredFromPriorYear = zero;
        loss->LossAmount = zero;
        loss->PPLossAmount = zero;
        loss->NPPLossAmount = zero;
        loss->DefUsedAtItem12 = zero;
        loss->DefUsedAtItem14 = zero;
        loss->NetDefLoss = zero;
    }
    if (!NumberText(V(731), loss->ForeignBusinessLoss))
        loss->ForeignBusinessLoss = QStringLiteral("0");
    return loss;
}

} // namespace uNonCommercialBusinessLossUnit

void TNonCommercialBusinessLossCalculation::ClearExistingData()
{
    for (int field = 227; field <= 244; ++field)
        ClearField(field);
    for (int field = 1339; field <= 1341; ++field)
        ClearField(field);
    for (int field = 2085; field <= 2093; ++field)
        ClearField(field);
    for (int field : {2129, 2135, 2141, 383, 391, 582, 2216, 2217})
        ClearField(field);
}

void TNonCommercialBusinessLossCalculation::CalculateBusinessLosses(bool NeedToClearExistingData)
{
    FNonCommercialBusinessLosses.clear();
    if (NeedToClearExistingData)
        ClearExistingData();
    // Cleared whatever the flag says, because ReadActivity adds to running totals: a deferred loss
    // of 500 would stand at 1000 after a second run.
    for (int field : {2216, 2217, 383, 391})
        ClearField(field);

    const int count = WorkSheetRecCount(BusinessActivityWorksheetKind);
    for (int number = 1; number <= count; ++number) {
        // ReadActivity reads and writes the open worksheet, so it must run between opening and
        // freeing the same record.
        CreateWorksheet(BusinessActivityWorksheetKind, number);
        FNonCommercialBusinessLosses.push_back(uNonCommercialBusinessLossUnit::ReadActivity());
        FreeWorksheet(BusinessActivityWorksheetKind, number);
    }
}

TNonCommercialBusinessLoss* TNonCommercialBusinessLossCalculation::Activity(size_t index) const
{
    // The list keeps ownership; the pointer dies at the next CalculateBusinessLosses, which clears
    // the list.
    return index < FNonCommercialBusinessLosses.size() ? FNonCommercialBusinessLosses[index].get() : nullptr;
}

TNonCommercialBusinessLoss* TNonCommercialBusinessLossCalculation::BusinessLossActivity1() const { return Activity(0); }

TNonCommercialBusinessLoss* TNonCommercialBusinessLossCalculation::BusinessLossActivity2() const { return Activity(1); }

TNonCommercialBusinessLoss* TNonCommercialBusinessLossCalculation::BusinessLossActivity3() const { return Activity(2); }

void TNonCommercialBusinessLossCalculation::SortWorksheets()
{
    // Compares numbers, since as text "900" would sort above "1200". Text that does not convert
    // counts as 0, and equal losses keep their present order.
    std::stable_sort(FNonCommercialBusinessLosses.begin(), FNonCommercialBusinessLosses.end(),
                     [](const std::unique_ptr<TNonCommercialBusinessLoss>& a,
                        const std::unique_ptr<TNonCommercialBusinessLoss>& b) {
                         return StrToFloatDef(a->LossAmount, 0) > StrToFloatDef(b->LossAmount, 0);
                     });
}
