/*
 * Copies the partnership worksheets into typed items and writes the deduction and loss amounts
 * back. Load opens each worksheet in turn, reads its scratch fields into a new item and records
 * the worksheet's number there; SaveToFieldsArray uses that number to reopen the same worksheet.
 * The return's own totals come from a replaceable function, so this code does not depend on the
 * calculation behind them. Throughout, a zero somebody entered is kept apart from no value by the
 * EnteredZero marker.
 */
#include "core/FieldCatalogue.h"
#include "core/QarnDataPartnerships.h"

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

namespace QarnDataPartnershipsUnit {

// An emptied slot gives default totals, where calling an empty std::function would throw.
TSuperCoContributionsTotals Totals()
{
    const std::function<TSuperCoContributionsTotals()>& compute = SuperCoContributionsTotals();
    return compute ? compute() : TSuperCoContributionsTotals();
}

// Whole dollars as the text "0" gives them (halves away from zero).
double WholeDollars(double value)
{
    return StrToFloat(FormatFloat(QStringLiteral("0"), value));
}

// Never null; an entered zero reads as 0.
void ReadAmount(TQarnDoubleField& value, int field)
{
    value.SetValue(GetFieldVal(field, true));
}

// Null when the field holds 0; an entered zero is not 0 here but reads as 0.
void ReadNullableAmount(TQarnDoubleField& value, int field)
{
    if (IsNotZero(field, true))
        value.SetValue(GetFieldVal(field, true));
    else
        value.Clear();
}

// An unticked box leaves the value untouched rather than setting it to false, so the item passed
// in must be new, as it is in Load.
void ReadFlag(TQarnBooleanField& value, int field)
{
    if (FieldChecked(field))
        value.SetValue(true);
}

double SumSkippingEnteredZero(const std::vector<std::unique_ptr<TPartnership>>& items,
                              TQarnDoubleField TPartnership::*member)
{
    double sum = 0;
    for (const std::unique_ptr<TPartnership>& item : items) {
        const double value = ((*item).*member).Value();
        if (value != EnteredZero)
            sum += value;
    }
    return sum;
}

} // namespace QarnDataPartnershipsUnit

std::function<TSuperCoContributionsTotals()>& SuperCoContributionsTotals()
{
    // Created on first use, so it can be assigned during start-up whatever the order of static
    // initialisation.
    static std::function<TSuperCoContributionsTotals()> compute = [] { return TSuperCoContributionsTotals(); };
    return compute;
}

TPartnershipCollection::TPartnershipCollection()
{
    // The collection keeps these totals unrounded, while Load gives its items whole dollars: 10.5
    // stays 10.5 here and is 11 in an item.
    const TSuperCoContributionsTotals totals = QarnDataPartnershipsUnit::Totals();
    FVVV.SetValue(totals.VVV);
    FWWW.SetValue(totals.WWW);
}

void TPartnershipCollection::Load()
{
    namespace U = QarnDataPartnershipsUnit;
    const TSuperCoContributionsTotals totals = U::Totals();
    // Cleared before the early return, so a return without partnership worksheets leaves no old
    // items behind.
    FItems.clear();
    const TWorksheetList* list = WorksheetList(PartnershipWorksheetKind);
    if (!list || list->empty())
        return;
    const int count = WorkSheetRecCount(PartnershipWorksheetKind);
    // Worksheets count from 1 and items from 0, so worksheet 3 becomes item 2.
    for (int number = 1; number <= count; ++number) {
        // Opening clears the scratch area first.
        CreateWorksheet(PartnershipWorksheetKind, number);
        TPartnership& item = Add();
        item.FName.SetValue(GetFieldStr(WorksheetTitleField));
        U::ReadAmount(item.FPPAmount, 711);
        U::ReadAmount(item.FNPPAmount, 712);
        U::ReadAmount(item.FForeignIncome, 713);
        U::ReadAmount(item.FTotal, 714);
        U::ReadFlag(item.FBusinessIncome, 715);
        U::ReadFlag(item.FInvestmentIncome, 716);
        U::ReadFlag(item.FBoth, 717);
        U::ReadNullableAmount(item.FShare, 718);
        U::ReadFlag(item.FAutoFillFlag, 719);
        U::ReadFlag(item.FReviewedFlag, 720);
        U::ReadFlag(item.FLinkedDeductionsFlag, 721);
        U::ReadNullableAmount(item.FLandcareDeductions, 722);
        U::ReadNullableAmount(item.FOtherDeductions, 723);
        U::ReadNullableAmount(item.FD16Deductions, 724);
        U::ReadAmount(item.FPartnershipLoss, 725);
        U::ReadNullableAmount(item.FTotalBusDeductions, 726);
        item.FVVV.SetValue(U::WholeDollars(totals.VVV));
        item.FWWW.SetValue(U::WholeDollars(totals.WWW));
        // SaveToFieldsArray finds the worksheet by this number, not by the item's position.
        item.FParentWorksheetIndex.SetValue(number);
        FreeWorksheet(PartnershipWorksheetKind, number);
    }
}

// Only fields 722 to 726 are written; changes to an item's name, income, share or flags stay in
// memory.
void TPartnershipCollection::SaveToFieldsArray()
{
    for (const std::unique_ptr<TPartnership>& item : FItems) {
        const int number = item->FParentWorksheetIndex.Value();
        CreateWorksheet(PartnershipWorksheetKind, number);
        SetNumTagValue(722, item->FLandcareDeductions);
        SetNumTagValue(723, item->FOtherDeductions);
        SetNumTagValue(724, item->FD16Deductions);
        SetNumTagValue(725, item->FPartnershipLoss);
        SetNumTagValue(726, item->FTotalBusDeductions);
        FreeWorksheet(PartnershipWorksheetKind, number);
    }
}

// The collection keeps ownership: the pointer dies with the next Load or Clear. An index out of
// range gives null.
TPartnership* TPartnershipCollection::GetItems(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FItems[size_t(index)].get();
}

// The whole item is assigned, its worksheet number included, so a later save goes to the worksheet
// the source item names. An index out of range changes nothing.
void TPartnershipCollection::SetItems(int index, const TPartnership& item)
{
    if (TPartnership* target = GetItems(index))
        *target = item;
}

TPartnership& TPartnershipCollection::Add()
{
    // Items are held by pointer, so a reference returned earlier stays valid when the vector
    // grows.
    FItems.push_back(std::make_unique<TPartnership>());
    return *FItems.back();
}

void TPartnershipCollection::Clear()
{
    FItems.clear();
}

double TPartnershipCollection::GetSumOfLandcareDeductions() const
{
    return QarnDataPartnershipsUnit::SumSkippingEnteredZero(FItems, &TPartnership::FLandcareDeductions);
}

double TPartnershipCollection::GetSumOfOtherDeductions() const
{
    return QarnDataPartnershipsUnit::SumSkippingEnteredZero(FItems, &TPartnership::FOtherDeductions);
}

double TPartnershipCollection::GetReturnLandcareDeductions() const
{
    // Asked afresh on each call, so it can differ from the total taken when the collection was
    // built.
    return QarnDataPartnershipsUnit::Totals().VVV;
}

double TPartnershipCollection::GetReturnOtherDeductions() const
{
    return QarnDataPartnershipsUnit::Totals().WWW;
}

// The counterpart of ReadNullableAmount. A value of 0 is stored as the marker, since a plain 0 in
// the field would read back as null; 250 is stored as 250.
void TPartnershipCollection::SetNumTagValue(int fieldNumber, const TQarnDoubleField& value)
{
    if (value.IsNull())
        SetFieldVal(fieldNumber, value.Value());
    else if (value.Value() == 0)
        SetFieldVal(fieldNumber, EnteredZero);
    else
        SetFieldVal(fieldNumber, value.Value());
}
