// The capital gains module's field layout: the worksheet kinds and their list fields,
// the fields of a per-asset worksheet record (open while one of its pages is shown),
// the item's fields outside the records and the asset-type codes. Every CGT routine
// names its fields from here.
#pragma once

#include "core/FieldCatalogue.h"

#include <QtCore/QString>

#include <array>

namespace CGTFields {

// Worksheet kinds ----------------------------------------------------------------------
// The records of kind K are kept in list field WorksheetListBase + K.
constexpr int WorksheetListBase = 751;
constexpr int WorksheetListField(int kind) { return WorksheetListBase + kind; }

constexpr int SharesKind = 451;
constexpr int TrustEventKind = 452;
constexpr int OtherTrustKind = 453;
constexpr int RealEstateKind = 454;
constexpr int PersonalUseKind = 455;
constexpr int CombinedOtherKind = 456;
constexpr int CreationOfRightsKind = 457;
constexpr int DepreciatingKind = 458;
constexpr int SmallBusinessStatusKind = 459;
constexpr int BankruptKind = 460;
constexpr int ResidencyKind = 461;
constexpr int OtherReceiptKind = 462;
constexpr int OtherAssetKind = 1869;
constexpr int FMISKind = 1870;
constexpr int SimpleSharesKind = 1906;
constexpr int SimpleOtherKind = 1907;
constexpr int NotAllocatedKind = 2017;
constexpr int ScheduleKind = 2224;
constexpr int DetailedCalculationKind = 469;

// The asset kinds in the order the choice table reads them.
constexpr std::array<int, 15> ChoiceTableKinds = {
    SharesKind,   TrustEventKind,       OtherTrustKind,          RealEstateKind, PersonalUseKind,
    CombinedOtherKind, CreationOfRightsKind, DepreciatingKind, SmallBusinessStatusKind, BankruptKind,
    ResidencyKind, OtherReceiptKind, SimpleSharesKind,        SimpleOtherKind, NotAllocatedKind};

// Open worksheet ranges: emptied before a record is read into them.
constexpr int OpenWorksheetFirst = 710;
constexpr int OpenWorksheetLast = 749;
constexpr int OpenWorksheetSecondFirst = 1100;
constexpr int OpenWorksheetSecondLast = 1199;

// Section 1, registration --------------------------------------------------------------
constexpr int Description = WorksheetTitleField;
constexpr int AssetType = 714;
constexpr int AcquiredDate = 726;
constexpr int Listed = 1161;
constexpr int RealEstateInAustralia = 1162;
constexpr int CostBaseCalculated = 1180;
constexpr int NonAssessableYes = 1181;
constexpr int NonAssessableNo = 1182;
constexpr int CombinedCopyNumber = 1198;

// Section 2, calculated or adjusted cost base ------------------------------------------
constexpr int AcquiredAfterLegalTime = 727;
constexpr int CostBaseDate = 729;
constexpr int RolloverOriginalDate = 730;
constexpr int AcquiredAfterLegalYes = 732;
constexpr int AcquiredAfterLegalNo = 733;
constexpr int IndexedCostBase = 734;
constexpr int NonIndexedCostBase = 735;
constexpr int ReducedCostBase = 736;

// Sections 3 and 4 ------------------------------------------------------------------------
constexpr int CostElements = 737;
constexpr int Payments = 738;
constexpr int PaymentsEventCode = 748;
constexpr int PaymentsAssetType = 1150;

// Section 5, date of the event and proceeds -------------------------------------------------
constexpr int EventDate = 739;
constexpr int EventBeforeLegalTime = 741;
constexpr int CapitalProceeds = 742;
constexpr int PercentDisposed = 743;
constexpr int DaysNotExempt = 744;
constexpr int TotalDays = 745;
constexpr int TaxableUsePercent = 711;
constexpr int SumOfReductions = 712;
constexpr int TotalDecline = 713;
constexpr int DepreciatingCost = 715;

// Section 6, deferral, exemption or rollover ---------------------------------------------------
constexpr int RolloverYes = 720;
constexpr int RolloverNo = 721;
constexpr int RelationshipRolloverYes = 722;
constexpr int RelationshipRolloverNo = 723;
constexpr int ScripRolloverYes = 724;
constexpr int ScripRolloverNo = 725;
constexpr int DemergerRollover = 1164;
constexpr int FifteenYearExemption = 746;

// Section 7, summary of calculations --------------------------------------------------------
constexpr int RegisterBaseDate = 1101;
constexpr int AssetRegisterGrid = 1102;
constexpr int WorksheetGrid = 1105;
constexpr int IndexationProceeds = 1130;
constexpr int IndexationCostBase = 1131;
constexpr int IndexationGain = 1132;
constexpr int DiscountProceeds = 1133;
constexpr int DiscountCostBase = 1134;
constexpr int DiscountGain = 1135;
constexpr int OtherProceeds = 1136;
constexpr int OtherCostBase = 1137;
constexpr int OtherGain = 1138;
constexpr int LossReducedCostBase = 1139;
constexpr int LossProceeds = 1140;
constexpr int CapitalLoss = 1141;
constexpr int SummaryMessage1 = 1142;
constexpr int SummaryMessage2 = 1143;
constexpr int DeferGainYes = 1148;
constexpr int DeferGainNo = 1149;
constexpr int AdjustedIndexedGain = 1166;
constexpr int HasCapitalProceeds = 1196;

// Summary of non-assessable payments (kinds 451, 452) -------------------------------------------
constexpr int PaymentsCostBaseDate = 1151;
constexpr int PaymentsDiscountGainThisYear = 1155;
constexpr int PaymentsDiscountGainEarlier = 1156;
constexpr int PaymentsIndexedGainThisYear = 1157;
constexpr int PaymentsIndexedGainEarlier = 1158;
constexpr int PaymentsOtherGainThisYear = 1159;
constexpr int PaymentsOtherGainEarlier = 1160;
// Kinds 451 and 452: a payment of this income year gave a gain (a check box; in kinds
// 1869 and 1870 the same field is CombinedCopyNumber).
constexpr int GainFromCapitalReceipt = 1198;
constexpr int PaymentsWorksheetGrid = 1199;

// Concessions, choices and trust distributions --------------------------------------------------
constexpr int SmallBusinessConcessions = 719;
constexpr int LossesApplied = 1129;
constexpr int MethodChosen = 1145;
constexpr int ScripReplacementValue = 1146;
constexpr int ScripCashReceived = 1147;
constexpr int DistributionPresent = 1170;
// 1183 to 1191: collectable, other and active-asset gains, each indexed, discount, other.
constexpr int DistributionFirstCategory = 1183;
constexpr int DistributionLastCategory = 1191;

// Fields of the CGT item outside the records ----------------------------------------------------
constexpr int ConcessionCandidates = 801;
constexpr int DeferredGainsTable = 802;
constexpr int ChoiceTable = 803;
constexpr int PriorCollectableLosses = 920;
constexpr int PriorOtherLosses = 921;
constexpr int CurrentYearLosses = TotalCurrentYearCapitalLossesField;
constexpr int LossesTransferredIn = 1065;
constexpr int ManualTable = 1201;
constexpr int TrustDistributionTable = 1215;
constexpr int NetCapitalGain = 1578;
constexpr int CurrentYearCapitalGains = 1579;
constexpr int EventsSelected = 2611;
constexpr int LastSharesPaymentsAnswer = 2612;
constexpr int LastTrustPaymentsAnswer = 2615;
constexpr int LossesToApply = 2617;
constexpr int EventsNavigated = 2618;
constexpr int Method = CGTMethodField;
constexpr int WorksheetMethodUnfinished = 2668;
constexpr int ChoicePageNeeded = 2659;
constexpr int HedgingPresent = 2769;
constexpr int ExemptionAppliedYes = 2952;
constexpr int ExemptionAppliedNo = 2981;
constexpr int DirectExemptionCode = CGTExemptionCodeField;
constexpr int ManagedFundsNotPreviewed = 3032;
constexpr int ReviewAfterFundDeleted = 3038;

// Row widths of the item's tables.
constexpr int ManualTableCells = 23;
constexpr int ChoiceTableCells = 25;
constexpr int TrustDistributionCells = 48;

} // namespace CGTFields

// Asset-type codes (field 714 and the type cells of the tables, compared trimmed) -------------
namespace CGTAssetTypes {

// Collectables; their losses only meet collectable gains.
bool IsCollectable(const QString& type);
// UN, SN, RN, ON, P, FN.
bool IsNonActive(const QString& type);
// UA, SA, RA, OA, G, FA.
bool IsActive(const QString& type);
// UA, UN, SA, SN: the types that answer whether they are listed.
bool NeedsListedAnswer(const QString& type);
// RA, RN: the types that answer whether the real estate is in Australia.
bool NeedsRealEstateAnswer(const QString& type);

} // namespace CGTAssetTypes
