// The co-contribution partnership worksheets (kind 2064, one record per partnership) in
// the snapshot, with the return amounts VVV and WWW of the co-contribution calculation.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/QarnDataPartnerships.h"

#include <cmath>

namespace QarnDataPartnershipWorksheetsUnit {

// An amount as the worksheet holds it, the entered zero read as 0.
double Amount(const TQarnSection& self, const TQarnField& value)
{
    // LineOf finds the table row of the value, and its field number says what to read. One
    // function can thus serve many rows, provided each row using it names a field.
    return GetFieldVal(LineOf(self, value).Field, true);
}

// Empty when the worksheet holds 0.
void AmountOrEmpty(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    const double amount = Amount(self, value);
    // Only 0 is emptied; a negative amount is kept.
    if (amount == 0) {
        value.Clear();
        return;
    }
    static_cast<TQarnDoubleField&>(value).SetValue(amount);
    value.MarkNotNull();
}

void Ticked(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    // Needs a Boolean row with a field number, which Box supplies; the cast itself checks nothing.
    static_cast<TQarnBooleanField&>(value).SetValue(FieldChecked(LineOf(self, value).Field));
}

// These three helpers fix the kind and the function of a row, leaving name and field to the table.
// Direct reads through DirectFieldAmount, while Cleared empties a 0.
constexpr TValueDesc Direct(const char* name, int field)
{
    return vComputed(TValueKind::Double, name, DirectFieldAmount, field);
}
constexpr TValueDesc Cleared(const char* name, int field)
{
    return vComputed(TValueKind::Double, name, AmountOrEmpty, field);
}
constexpr TValueDesc Box(const char* name, int field) { return vComputed(TValueKind::Boolean, name, Ticked, field); }

// VVV, WWW and ParentWorksheetIndex have neither function nor field: LoadPartnerships sets them
// itself.
const TValueDesc ItemValues[] = {
    vComputed(TValueKind::String, "Name", DirectFieldText, WorksheetTitleField),
    Direct("PPAmount", 711),
    Direct("NPPAmount", 712),
    Direct("ForeignIncome", 713),
    Direct("Total", 714),
    Box("BusinessIncome", 715),
    Box("InvestmentIncome", 716),
    Box("Both", 717),
    Cleared("Share", 718),
    Box("AutoFillFlag", 719),
    Box("ReviewedFlag", 720),
    Box("LinkedDeductionsFlag", 721),
    Cleared("LandcareDeductions", 722),
    Cleared("OtherDeductions", 723),
    Cleared("D16Deductions", 724),
    Direct("PartnershipLoss", 725),
    Cleared("TotalBusDeductions", 726),
    vComputed(TValueKind::Double, "VVV"),
    vComputed(TValueKind::Double, "WWW"),
    vComputed(TValueKind::Integer, "ParentWorksheetIndex"),
};
const TClassDesc Item = {"TPartnership", TShape::Item, ItemValues, CountOf(ItemValues), nullptr, {}, {}, nullptr};

void SetAmount(TQarnSection& section, const char* name, double amount)
{
    TQarnDoubleField& value = section.DoubleValue(name);
    value.SetValue(amount);
    value.MarkNotNull();
}

// The calculation's amounts, unrounded on the collection and in whole dollars per item.
void LoadPartnerships(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& partnerships = *self.AsCollection();
    partnerships.Clear();
    // Calculated once, before the records are visited, so the collection has its amounts even
    // without any partnership and all items show the same result.
    const TSuperCoContributionsCalc calc;
    SetAmount(self, "VVV", calc.VVV);
    SetAmount(self, "WWW", calc.WWW);
    ForEachWorksheetRecord(PartnershipWorksheetKind, [&](int number) {
        TQarnSection& partnership = partnerships.Add();
        // The rows name fields but no record, so they must be read inside this callback, while the
        // walk is at the record. No tag map is passed on.
        LoadTableValues(partnership, nullptr);
        // An amount of 1234.4 stays 1234.4 on the collection and becomes 1234 on each item.
        SetAmount(partnership, "VVV", double(MoneyMath::Round(calc.VVV)));
        SetAmount(partnership, "WWW", double(MoneyMath::Round(calc.WWW)));
        TQarnIntegerField& index = partnership.IntegerValue("ParentWorksheetIndex");
        // Holds the record number given by the walk, not the item's position in the collection.
        index.SetValue(number);
        index.MarkNotNull();
    });
}

const TValueDesc CollectionValues[] = {
    vComputed(TValueKind::Double, "VVV"),
    vComputed(TValueKind::Double, "WWW"),
};
// The item descriptor has no loader, so its table is read only through LoadPartnerships.
const TClassDesc Collection = {"TPartnershipCollection", TShape::Collection, CollectionValues, CountOf(CollectionValues),
    "TPartnership", {}, {LoadPartnerships}, nullptr};

} // namespace QarnDataPartnershipWorksheetsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataPartnershipWorksheetsUnit::Item);
QARN_REGISTER_MODEL_CLASS(QarnDataPartnershipWorksheetsUnit::Collection);
