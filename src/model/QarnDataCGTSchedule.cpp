// The capital gains schedule: parts A to G from record 1 of the schedule worksheet,
// parts H to O from record 1 of worksheet 469 when the return needs the full schedule.
// Each load opens and closes its record itself.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"
#include "model/ZltTagMap.h"

#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

namespace QarnDataCGTScheduleUnit {

// Five section classes are described here as static tables of value rows, each class with one load
// function. The three classes for parts A to G share LoadPartsAToG and the two for parts H to O
// share LoadPartsHToO. A load first decides whether its worksheet applies, then LoadRecord1 opens
// record 1, lets LoadTableValues walk the table, and closes the record. The computed rows call
// back into the Record functions and the earnout functions, which read fields of the record open
// at that moment, so they work only inside that walk.
constexpr int ScheduleWorksheet = 2224;
constexpr int FullScheduleWorksheet = 469;

// Worksheet field N through the setter, the entered-zero marker read as 0; the map's tag.
void RecordAmount(TQarnSection& self, TQarnField& value, const TZltTagMap* map)
{
    // The field number comes from the value's own table row, so one function serves all the
    // wAmount rows. The SharesInASXGain row carries 711, and both the amount and the tag are then
    // looked up under 711.
    const int field = LineOf(self, value).Field;
    SetDoubleValue(nullptr, static_cast<TQarnDoubleField&>(value), field, true, false);
    // The tag is written on each load, empty when there is no map, so none stays behind from an
    // earlier load.
    value.SetZLTTag(map ? map->Tag(field) : QString());
}

// The text counterpart of RecordAmount. The cast is unchecked, so a row may use this function only
// when its kind is String; wString keeps the two together.
void RecordString(TQarnSection& self, TQarnField& value, const TZltTagMap* map)
{
    const int field = LineOf(self, value).Field;
    SetStringValue(nullptr, static_cast<TQarnStringField&>(value), field, false);
    value.SetZLTTag(map ? map->Tag(field) : QString());
}

// The text as it is, set directly.
void RecordText(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    // The map is not used, so a wText row gets no tag here, unlike a wString row.
    static_cast<TQarnStringField&>(value).SetValue(GetFieldStr(LineOf(self, value).Field));
}

// Ties the Double kind to RecordAmount, whose cast depends on it, and stores the field number in
// the row for LineOf to find again.
constexpr TValueDesc wAmount(const char* name, int field)
{
    return vComputed(TValueKind::Double, name, RecordAmount, field);
}
constexpr TValueDesc wString(const char* name, int field)
{
    return vComputed(TValueKind::String, name, RecordString, field);
}
constexpr TValueDesc wText(const char* name, int field)
{
    return vComputed(TValueKind::String, name, RecordText, field);
}

// Gives "-1" only when neither 1101 nor 1102 is ticked; one tick is enough for "0". They are the
// fields of the YesBuyer and YesSeller rows, so the three answers must keep using the same pair.
void NoEarnout(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnStringField&>(value).SetValue(!FieldChecked(1101) && !FieldChecked(1102) ? QStringLiteral("-1")
                                                                                               : QStringLiteral("0"));
}

// Field 1180 is tested first and wins if both are ticked: 1180 gives "1", 1181 alone gives "2",
// neither gives "0".
void EarnoutBuyerOrSeller(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnStringField&>(value).SetValue(FieldChecked(1180)   ? QStringLiteral("1")
                                                   : FieldChecked(1181) ? QStringLiteral("2")
                                                                        : QStringLiteral("0"));
}

// The values must be read between the two worksheet calls, while the record is open. A new way out
// of this function must still reach FreeWorksheet.
void LoadRecord1(int kind, TQarnSection& self, const TZltTagMap* map)
{
    CreateWorksheet(kind, 1);
    LoadTableValues(self, map);
    FreeWorksheet(kind, 1);
}

// Without the worksheet nothing is written here and no record is opened.
void LoadPartsAToG(TQarnSection& self, const TZltTagMap* map, bool)
{
    if (WorksheetExist(ScheduleWorksheet))
        LoadRecord1(ScheduleWorksheet, self, map);
}

// Read from the return before any record is opened.
bool FullScheduleNeeded()
{
    // Existence is tested first, so the other fields do not matter without the worksheet. After
    // that, one condition is enough: either box ticked, or either amount at 10001 or more. An
    // amount of 10000 alone does not call for the full schedule, 10001 does.
    return WorksheetExist(FullScheduleWorksheet) &&
           (FieldChecked(2427) || FieldChecked(2769) || GetFieldVal(169, true) >= 10001 ||
            GetFieldVal(983, true) >= 10001);
}

void LoadPartsHToO(TQarnSection& self, const TZltTagMap* map, bool)
{
    if (FullScheduleNeeded())
        LoadRecord1(FullScheduleWorksheet, self, map);
}

// The first three rows use vString and not the record helpers. Gains run from 711 to the total in
// 720, losses from 721 to 728; the loss total, 729, opens the next class.
const TValueDesc CGTPartAValues[] = {
    vString("TFN", 1),
    vString("TaxpayerName", 397),
    vString("ABN", 382),
    wAmount("SharesInASXGain", 711),
    wAmount("OtherSharesGain", 712),
    wAmount("UnitTrustsInASXGain", 713),
    wAmount("OtherUnitsGain", 714),
    wAmount("RealEstateAusGain", 715),
    wAmount("OtherRealEstateGain", 716),
    wAmount("AmountCapGainsTrust", 717),
    wAmount("CollectablesGain", 718),
    wAmount("OtherCGTAssetsEventsGain", 719),
    wAmount("TotalCurrentYearCapGains", 720),
    wAmount("SharesInASXLoss", 721),
    wAmount("OtherSharesLoss", 722),
    wAmount("UnitTrustsInASXLoss", 723),
    wAmount("OtherUnitsLoss", 724),
    wAmount("RealEstateAusLoss", 725),
    wAmount("OtherRealEstateLoss", 726),
    wAmount("CollectablesLoss", 727),
    wAmount("OtherCGTAssetsEventsLoss", 728),
};
// Each of the three classes with this load opens and closes record 1 for itself, so none depends
// on another having been loaded first.
const TClassDesc CGTPartA = {"TCGTPartA", TShape::Section, CGTPartAValues, CountOf(CGTPartAValues), nullptr,
                             {}, {LoadPartsAToG}, nullptr};

const TValueDesc CGTPartBtoDValues[] = {
    wAmount("TotalCurrentYearCapLoss", 729),
    wAmount("TotalCurrentYearCapLossApp", 730),
    wAmount("TotalPriorYearNetCapLossApp", 731),
    wAmount("TotalCapLossTransferredApp", 732),
    wAmount("TotalCapLossApplied", 733),
    wAmount("NetCapLossCollectables", 734),
    wAmount("OtherNetCapLossForward", 735),
    wAmount("TotalCGTDiscount", 736),
    wAmount("SmallBusinessActive", 737),
    wAmount("SmallBusinessRetirement", 738),
    wAmount("SmallBusinessRollover", 739),
    wAmount("TotalSmallBusinessConcessions", 740),
    wAmount("NetCapitalGain", 741),
};
const TClassDesc CGTPartBtoD = {"TCGTPartBtoD", TShape::Section, CGTPartBtoDValues, CountOf(CGTPartBtoDValues),
                                nullptr, {}, {LoadPartsAToG}, nullptr};

// The "No" row carries no field number because NoEarnout reads its two fields itself. "Code" is
// field 743 although it stands after 747, so field numbers cannot be worked out from a row's
// position.
const TValueDesc CGTPartEtoGValues[] = {
    vCheckMinus1("YesBuyer", 1101),
    vCheckMinus1("YesSeller", 1102),
    vComputed(TValueKind::String, "No", NoEarnout),
    wAmount("YearsArrangementRun", 1104),
    wAmount("YearArrangement", 1105),
    wAmount("CapitalProceeds", 1106),
    wAmount("CapitalGainLoss", 1107),
    wString("Loss", 1108),
    wAmount("SmallBusinessExempt", 742),
    wAmount("CapitalGainsDisregardedForeignResident", 744),
    wAmount("CapitalGainsDisregardedRollover", 745),
    wAmount("CapitalGainsDisregardedInterCompanyAssets", 746),
    wAmount("CapitalGainsDisregardedDemerging", 747),
    wString("Code", 743),
};
const TClassDesc CGTPartEtoG = {"TCGTPartEtoG", TShape::Section, CGTPartEtoGValues, CountOf(CGTPartEtoGValues),
                                nullptr, {}, {LoadPartsAToG}, nullptr};

// NetCapitalGain here is field 1131 of the full schedule worksheet; the value of the same name in
// TCGTPartBtoD is field 741 of the other worksheet. The class decides which one is meant.
const TValueDesc CGTPartHtoJValues[] = {
    wAmount("TotalCGTIndex", 1125),
    wAmount("TotalCGTDisc", 1126),
    wAmount("TotalCGTOther", 1127),
    wAmount("DeductionIndex", 1128),
    wAmount("DeductionDisc", 1129),
    wAmount("DeductionOther", 1130),
    wAmount("NetCapitalGain", 1131),
    wAmount("UNCLCollectables", 1132),
    wAmount("UNCLCGTAssetsEvents", 1133),
    wAmount("ExemptCapitalGain", 1134),
    wString("CGTAssetEventCode", 1135),
};
const TClassDesc CGTPartHtoJ = {"TCGTPartHtoJ", TShape::Section, CGTPartHtoJValues, CountOf(CGTPartHtoJValues),
                                nullptr, {}, {LoadPartsHToO}, nullptr};

// Three styles meet here: ticks, amounts through the setter with a tag, and earnout texts copied
// as they stand. The EarnoutBuyerOrSeller row has no field because its function chooses between
// two boxes.
const TValueDesc CGTPartKtoOValues[] = {
    vCheckMinus1("RolloverChosen", 1136),
    wAmount("OriginalInterestsCB", 1137),
    wAmount("ReplacementInterests", 1138),
    wAmount("CashOtherConsiderations", 1139),
    vCheckMinus1("AcquiringEntity", 1140),
    wAmount("NumberOriginalEntities", 1142),
    wAmount("TaxpayerTFN", 1143),
    wAmount("NumberOfShares", 1144),
    wAmount("NumberOfOptionsRights", 1145),
    wAmount("AmountOfConsiderations", 1146),
    wAmount("FirstElementCBInterests", 1147),
    vCheckMinus1("JointChoiceRollover", 1148),
    wAmount("CBStakeholderInterests", 1150),
    vCheckMinus1("EmployeeShareScheme", 1151),
    vCheckMinus1("SameMajorityPreCGTAssets", 1153),
    wText("EarnoutYearsTotal", 1183),
    wText("CurrentEarnoutYear", 1184),
    vComputed(TValueKind::String, "EarnoutBuyerOrSeller", EarnoutBuyerOrSeller),
    wText("EarnoutCapitalProceeds", 1185),
    wText("EarnoutCapitalGainOrLoss", 1186),
    wText("EarnoutCapitalLossMarker", 1187),
};
// Uses the same condition as TCGTPartHtoJ, so for an unchanged return both classes are read or
// neither is.
const TClassDesc CGTPartKtoO = {"TCGTPartKtoO", TShape::Section, CGTPartKtoOValues, CountOf(CGTPartKtoOValues),
                                nullptr, {}, {LoadPartsHToO}, nullptr};

} // namespace QarnDataCGTScheduleUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTScheduleUnit::CGTPartA);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTScheduleUnit::CGTPartBtoD);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTScheduleUnit::CGTPartEtoG);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTScheduleUnit::CGTPartHtoJ);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTScheduleUnit::CGTPartKtoO);
