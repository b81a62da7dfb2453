// The co-contribution joint income groups (one item per record of the joint income
// worksheet) with the column totals of their expenses.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"
#include "model/SuperCoContributionRules.h"

#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReturnPredicates.h"

namespace QarnDataSuperCoContributionALLUnit {

constexpr qsizetype GroupNameLength = 30;

// Taken before closing the record gives an untitled one its title.
void GroupName(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnStringField&>(value).SetValue(GetFieldStr(WorksheetTitleField).left(GroupNameLength));
}

const TValueDesc GroupValues[] = {
    vComputed(TValueKind::String, "JointIncomeGroupName", GroupName),
    vWholeDollars(TValueKind::String, "Intrest7805", 711),
    vWholeDollars(TValueKind::String, "Dividends7805", 712),
    vWholeDollars(TValueKind::Double, "DistTrusts7805", 713),
    vWholeDollars(TValueKind::Double, "ForeignEnt7805", 714),
    vWholeDollars(TValueKind::Double, "ForeignSrc7805", 715),
    vWholeDollars(TValueKind::Double, "NCG7805", 716),
    vWholeDollars(TValueKind::Double, "GrossRent7805", 717),
    vWholeDollars(TValueKind::Double, "BonusesLife7805", 718),
    vWholeDollars(TValueKind::Double, "ForestryInvInc7805", 719),
    vWholeDollars(TValueKind::Double, "ForestryBusInc7805", 721),
    vWholeDollars(TValueKind::Double, "OtherInvInc7805", 720),
    vWholeDollars(TValueKind::Double, "OtherBusInc7805", 722),
    vWholeDollars(TValueKind::Double, "Intrest7806", 723),
    vWholeDollars(TValueKind::Double, "Dividends7806", 724),
    vWholeDollars(TValueKind::Double, "OtrDedTrust7806", 725),
    vWholeDollars(TValueKind::Double, "ForeignSrcInv7806", 726),
    vWholeDollars(TValueKind::Double, "ForeignSrcBus7806", 733),
    vWholeDollars(TValueKind::Double, "RentalDed7806", 727),
    vWholeDollars(TValueKind::Double, "ForestryInvExp7806", 728),
    vWholeDollars(TValueKind::Double, "ForestryBusExp7806", 734),
    vWholeDollars(TValueKind::Double, "OtherInvDed7806", 729),
    vWholeDollars(TValueKind::Double, "OtherBusDed7806", 735),
    vWholeDollars(TValueKind::Double, "LowValueInvExp7806", 730),
    vWholeDollars(TValueKind::Double, "LowValueBusExp7806", 736),
    vWholeDollars(TValueKind::Double, "CostTaxInvExp7806", 731),
    vWholeDollars(TValueKind::Double, "CostTaxBusExp7806", 737),
    QARN_SCC_INCOME_TEST_VALUES,
};
const TClassDesc Group = {"TSuperCoContributionALL", TShape::Item, GroupValues, CountOf(GroupValues), nullptr, {},
    {}, nullptr};

// Over every record, unrounded.
void ColumnTotal(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnDoubleField&>(value).SetValue(
        GetWorksheetTotal(JointIncomeWorksheetKind, LineOf(self, value).Field));
}

constexpr TValueDesc Total(const char* name, int field)
{
    return vComputed(TValueKind::Double, name, ColumnTotal, field);
}

const TValueDesc TotalsValues[] = {
    Total("ExpInterestTotal", 723),
    Total("ExpDividendTotal", 724),
    Total("ExpOtherTrustTotal", 725),
    Total("ExpForeignSourceTotal", 726),
    Total("ExpRentalTotal", 727),
    Total("ExpForestryTotal", 728),
    Total("ExpOtherTotal", 729),
    Total("ExpLowValuePoolTotal", 730),
    Total("ExpManagingCostTotal", 731),
    Total("BusForeignTotal", 733),
    Total("BusForestryTotal", 734),
    Total("BusOtherTotal", 735),
    Total("BusLowValuePoolTotal", 736),
    Total("BusManagingCostTotal", 737),
};
const TClassDesc Totals = {"TSuperCoContributionALLTotals", TShape::Section, TotalsValues, CountOf(TotalsValues),
    nullptr, {}, {StandardLoad}, nullptr};

void LoadGroups(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& groups = *self.AsCollection();
    groups.Clear();
    const TSuperCoContributionsCalc calc;
    ForEachWorksheetRecord(JointIncomeWorksheetKind, [&](int) {
        TQarnSection& group = groups.Add();
        LoadTableValues(group, nullptr);
        SetIncomeTestValues(group, calc);
    });
    // With no records the totals keep their creation state.
    if (groups.Count() > 0)
        LoadTableValues(self.NestedObject("Totals"), nullptr);
}

const TValueDesc GroupsValues[] = {
    vNested("Totals", Totals),
};
const TClassDesc Groups = {"TSuperCoContributionALLCollection", TShape::Collection, GroupsValues,
    CountOf(GroupsValues), "TSuperCoContributionALL", {}, {LoadGroups}, nullptr};

} // namespace QarnDataSuperCoContributionALLUnit

QARN_REGISTER_MODEL_CLASS(QarnDataSuperCoContributionALLUnit::Group);
QARN_REGISTER_MODEL_CLASS(QarnDataSuperCoContributionALLUnit::Totals);
QARN_REGISTER_MODEL_CLASS(QarnDataSuperCoContributionALLUnit::Groups);
