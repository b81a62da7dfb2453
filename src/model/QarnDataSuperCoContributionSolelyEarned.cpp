// The co-contribution amounts earned solely, printed only when the solely-earned page is
// needed.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"
#include "model/SuperCoContributionRules.h"

#include "calc/uCalcSCCIncomeTests.h"

namespace QarnDataSuperCoContributionSolelyEarnedUnit {

const TValueDesc SolelyEarnedValues[] = {
    vWholeDollars(TValueKind::String, "IntBusInc7809", 2776),
    vWholeDollars(TValueKind::String, "IntInvInc7809", 2783),
    vWholeDollars(TValueKind::String, "DivBusInc7809", 2777),
    vWholeDollars(TValueKind::String, "DivInvInc7809", 2784),
    vWholeDollars(TValueKind::Double, "DistTrustsInvInc7809", 2785),
    vWholeDollars(TValueKind::Double, "NetFarmBusInc7809", 2778),
    vWholeDollars(TValueKind::Double, "NetFarmInvInc7809", 2786),
    vWholeDollars(TValueKind::Double, "ForeignEntBusInc7809", 2779),
    vWholeDollars(TValueKind::Double, "ForeignEntInvInc7809", 2787),
    vWholeDollars(TValueKind::Double, "ForeignSrcBusInc7809", 2780),
    vWholeDollars(TValueKind::Double, "ForeignSrcInvInc7809", 2788),
    vWholeDollars(TValueKind::Double, "NCG7809", 2789),
    vWholeDollars(TValueKind::Double, "GrossRent7809", 2790),
    vWholeDollars(TValueKind::Double, "BonusesLife7809", 2791),
    vWholeDollars(TValueKind::Double, "ForestryBusInc7809", 2781),
    vWholeDollars(TValueKind::Double, "ForestryInvInc7809", 2792),
    vWholeDollars(TValueKind::Double, "OtherBusInc7809", 2782),
    vWholeDollars(TValueKind::Double, "OtherInvInc7809", 2793),
    vWholeDollars(TValueKind::Double, "IntBusExp7810", 2794),
    vWholeDollars(TValueKind::Double, "IntInvExp7810", 2802),
    vWholeDollars(TValueKind::Double, "Dividends7810", 2803),
    vWholeDollars(TValueKind::Double, "OtrDedTrust7810", 2804),
    vWholeDollars(TValueKind::Double, "NetFarmBusExp7810", 2795),
    vWholeDollars(TValueKind::Double, "ForeignSrcBusExp7810", 2838),
    vWholeDollars(TValueKind::Double, "NetFarmInvExp7810", 2805),
    vWholeDollars(TValueKind::Double, "ForeignSrcInvExp7810", 2806),
    vWholeDollars(TValueKind::Double, "RentalDed7810", 2807),
    vWholeDollars(TValueKind::Double, "ForestryInvExp7810", 2808),
    vWholeDollars(TValueKind::Double, "ForestryBusExp7810", 2796),
    vWholeDollars(TValueKind::Double, "OtherInvDed7810", 2809),
    vWholeDollars(TValueKind::Double, "OtherBusDed7810", 2797),
    vWholeDollars(TValueKind::Double, "LowValueInvExp7810", 2810),
    vWholeDollars(TValueKind::Double, "LowValueBusExp7810", 2798),
    vWholeDollars(TValueKind::Double, "CostTaxInvExp7810", 2811),
    vWholeDollars(TValueKind::Double, "CostTaxBusExp7810", 2799),
    vWholeDollars(TValueKind::Double, "PSIDedBusExp7810", 2801),
    vWholeDollars(TValueKind::Double, "PSIDedInvExp7810", 2813),
    QARN_SCC_INCOME_TEST_VALUES,
};

void LoadSolelyEarned(TQarnSection& self, const TZltTagMap*, bool)
{
    if (!SCCSolelyEarnedPrintRequired())
        return;
    LoadTableValues(self, nullptr);
    SetIncomeTestValues(self, TSuperCoContributionsCalc());
}

const TClassDesc SolelyEarned = {"TSuperCoContributionSolelyEarned", TShape::Section, SolelyEarnedValues,
    CountOf(SolelyEarnedValues), nullptr, {}, {LoadSolelyEarned}, nullptr};

} // namespace QarnDataSuperCoContributionSolelyEarnedUnit

QARN_REGISTER_MODEL_CLASS(QarnDataSuperCoContributionSolelyEarnedUnit::SolelyEarned);
