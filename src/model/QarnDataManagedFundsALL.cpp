// The managed-fund worksheets: one item per record number of worksheet 799.
#include "model/QarnSection.h"

namespace QarnDataManagedFundsALLUnit {

// Describes the items and the collection that hold worksheet 799. The collection names its item
// class and its record source, and its StandardLoad is the only loader here, so the items are
// filled through the collection and have none of their own. Rows with a field number are read from
// the worksheet record; vNotLoaded rows keep a name and a kind in the class without any field
// behind them. In this table the YourShare amounts have fields and the TotAmt ones do not.
const TValueDesc ManagedFundsALLItemValues[] = {
    vNotLoaded(TValueKind::String, "FinancialInstitution"),
    vNotLoaded(TValueKind::Integer, "AccountNumber"),
    vString("FundName", 739),
    vNotLoaded(TValueKind::Integer, "NumOfAccHolders"),
    vDouble("TrustNonPrimProductionIncomeYourShare", 711, soMarkerAsZero),
    vDouble("TrustFrankedDistribution", 712, soMarkerAsZero),
    vDouble("TrustOthDeductionsRelatingToDistribYourShare", 713, soMarkerAsZero),
    vDouble("TrustFrankingCreditsYourShare", 714, soMarkerAsZero),
    vDouble("TrustCreditsForTFNAmtWithheldYourShare", 715, soMarkerAsZero),
    vTruncated("TrustPPIncomeYourShare", 734, soMarkerAsZero),
    vDouble("TrustOthDeductionsRelatingToPPDistYourShare", 735, soMarkerAsZero),
    vDouble("TrustCrdForTaxWithheldWhereABNNotQuotedYourShare", 736, soMarkerAsZero),
    vDouble("TrustCrdTaxPaidByTrusteeYourShare", 737, soMarkerAsZero),
    vDouble("TrustForeignResidentWithHoldingCrdYourShare", 738, soMarkerAsZero),
    vDouble("TrustNatRentAffordSchemeTaxOffsetYourShare", 740, soMarkerAsZero),
    vNotLoaded(TValueKind::Double, "TrustNonPrimProductionIncomeTotAmt"),
    vNotLoaded(TValueKind::Double, "TrustOthDeductionsRelatingToDistribTotAmt"),
    vNotLoaded(TValueKind::Double, "TrustFrankingCreditsTotAmt"),
    vNotLoaded(TValueKind::Double, "TrustCreditsForTFNAmtWithheldTotAmt"),
    vDouble("CGNetCapGainsYourShare", 716, soMarkerAsZero),
    vDouble("CGTotCurYrCapGainsYourShare", 717, soMarkerAsZero),
    vNotLoaded(TValueKind::Double, "CGNetCapGainsTotAmt"),
    vNotLoaded(TValueKind::Double, "CGTotCurYrCapGainsTotAmt"),
    vDouble("ForeignSIAssessableForeignSoucreIncYourShare", 718, soMarkerAsZero),
    vDouble("ForeignSIOthNetForeignSIYourShare", 719, soMarkerAsZero),
    vDouble("ForeignSIForeignTaxCreditYourShare", 720, soMarkerAsZero),
    vNotLoaded(TValueKind::Double, "ForeignSIAssessableForeignSoucreIncTotAmt"),
    vNotLoaded(TValueKind::Double, "ForeignSIOthNetForeignSITotAmt"),
    vNotLoaded(TValueKind::Double, "ForeignSIForeignTaxCreditTotAmt"),
    vDouble("ForeignSICFCIncomeYourShare", 741, soMarkerAsZero),
    vTruncated("ForeignSINetForeignRentYourShare", 742, soMarkerAsZero),
    vTruncated("ForeignSIAusFrankingCrdNZFrankingCoYourShare", 743, soMarkerAsZero),
};
// Three amounts are declared with vTruncated instead of vDouble: TrustPPIncomeYourShare,
// ForeignSINetForeignRentYourShare and ForeignSIAusFrankingCrdNZFrankingCoYourShare. Keep that
// difference when rows are moved or copied. The field numbers mean something only within this
// worksheet kind: 711 is a trust income share here but PPAmount in the partnership worksheets.
const TClassDesc ManagedFundsALL = {"TManagedFundsALL", TShape::Item, ManagedFundsALLItemValues,
                                    CountOf(ManagedFundsALLItemValues), nullptr, {}, {}, nullptr};

const TValueDesc ManagedFundsALLValues[] = {
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};
// The item class is found by the string "TManagedFundsALL", which must stay equal to the name in
// the item descriptor above.
const TClassDesc ManagedFundsALLCollection = {"TManagedFundsALLCollection", TShape::Collection,
                                              ManagedFundsALLValues, CountOf(ManagedFundsALLValues),
                                              "TManagedFundsALL", {TItemSourceKind::Worksheet, 799},
                                              {StandardLoad}, nullptr};

} // namespace QarnDataManagedFundsALLUnit

// The item class is registered as well as the collection, since the collection refers to it by
// name and not by address.
QARN_REGISTER_MODEL_CLASS(QarnDataManagedFundsALLUnit::ManagedFundsALL);
QARN_REGISTER_MODEL_CLASS(QarnDataManagedFundsALLUnit::ManagedFundsALLCollection);
