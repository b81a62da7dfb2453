// Farm management deposits, the capital gains totals, the foreign entities answers and
// the capital gains exemption or rollover answer with its code.
#include "core/FieldCatalogue.h"
#include "model/QarnSection.h"

#include "core/FieldStore.h"

namespace QarnDataFarmManagement_CapitalGains_ForeignEntitiesUnit {

// Describes three printed sections, for farm deposits with capital gains, foreign entities, and
// the exemption or rollover answer, all filled by StandardLoad from their tables. Most lines
// simply tie a name to a field, and a loss sign refers to another line by its name, so the two
// must be renamed together. Only the third section computes anything: its No answer combines two
// check fields, and its code comes from RolloverCode, which chooses between an entered code and a
// search through the letter fields.
const TValueDesc FarmManagmentCapitalGainsValues[] = {
    vDouble("NetFarmManagement", 167, soMarkerAsZero),
    vLossSign("NetFarmManagementLoss", "NetFarmManagement"),
    vDouble("NetFarmManagementDeductibleDeposits", 2874, soMarkerAsZero),
    vDouble("NetFarmManagementEarlyRepayNatural", 2876, soMarkerAsZero),
    vDouble("NetFarmManagementOtherRepay", 2877, soMarkerAsZero),
    vCheckTrueFalse("DidYouHaveCapitalGainsYes", 170),
    vCheckTrueFalse("DidYouHaveCapitalGainsNo", 171),
    vDouble("NetCapitalGain", 174),
    vDouble("TotalCurrentYear", 169),
    vDouble("NetCapitalLossesCarriedForward", 175),
};
const TClassDesc FarmManagmentCapitalGains = {"TFarmManagmentCapitalGains", TShape::Section,
    FarmManagmentCapitalGainsValues, CountOf(FarmManagmentCapitalGainsValues), nullptr, {}, {StandardLoad}, nullptr};

const TValueDesc ForeignEntitiesValues[] = {
    vCheckTrueFalse("CFCYes", 179),
    vCheckTrueFalse("CFCNo", 178),
    vDouble("CFCIncome", 180, soMarkerAsZero),
    vCheckTrueFalse("TransferTrustYes", 182),
    vCheckTrueFalse("TransferTrustNo", 181),
    vDouble("TransferTrustIncome", 183, soMarkerAsZero),
    vCheckMinus1("FIFandFLPYes", 185),
    vCheckMinus1("FIFandFLPNo", 184),
    vDouble("FIFandFLPIncome", 186, soMarkerAsZero),
};
const TClassDesc ForeignEntities = {"TForeignEntities", TShape::Section, ForeignEntitiesValues,
    CountOf(ForeignEntitiesValues), nullptr, {}, {StandardLoad}, nullptr};

// A capital gains event without an exemption or rollover.
void AppliedExemptionOrRolloverNo(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // Field 170 is the Yes answer on capital gains and 2952 the Yes answer on exemptions. If 170
    // is not checked the result is False, so with both unchecked neither the Yes nor the No answer
    // is marked. The result is a text, not a boolean.
    static_cast<TQarnStringField&>(value).SetValue(
        !FieldChecked(2952) && FieldChecked(170) ? QStringLiteral("True") : QStringLiteral("False"));
}

// With the gains worked out by the program, one field per exemption or rollover holds
// its letter when it applies; the first in this order wins.
struct TRolloverField {
    int Field;
    // Compared as a whole with the text of the field, so a field holding any other text does not
    // count as applying.
    const char* Letter;
};
const TRolloverField RolloverFields[] = {
    {2959, "A"},
    {2960, "B"},
    {2961, "C"},
    {2962, "D"},
    {2963, "F"},
    {2964, "I"},
    {2965, "J"},
    {2966, "K"},
    {2967, "L"},
    {2968, "M"},
    {2969, "N"},
    {2970, "O"},
    {2971, "P"},
    {2972, "R"},
    {2973, "S"},
    {2974, "X"},
};

QString RolloverCode()
{
    // The method decides where the code comes from: D takes the entered one, E searches the
    // fields, and any other method, or none, gives an empty code.
    const QString method = GetFieldStr(CGTMethodField);
    const QString entered = GetFieldStr(CGTExemptionCodeField);
    if (method == QLatin1String("D"))
        return entered;
    if (method != QLatin1String("E"))
        return QString();
    // If field 2961 holds C and field 2966 holds K, the result is C, because 2961 stands earlier
    // in the table. Reordering the table changes the printed code.
    for (const TRolloverField& rollover : RolloverFields)
        if (GetFieldStr(rollover.Field) == QLatin1String(rollover.Letter))
            return QString::fromLatin1(rollover.Letter);
    // Reached when no field holds its letter; the entered code is then used, provided its field is
    // not null.
    return IsNotNULL(CGTExemptionCodeField) ? entered : QString();
}

void ExemptionOrRolloverCode(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnStringField&>(value).SetValue(RolloverCode());
}

// The code does not depend on the two answers above it: RolloverCode never looks at field 2952.
const TValueDesc CGTFMISRelatedValues[] = {
    vCheckTrueFalse("AppliedExemptionOrRolloverYes", 2952),
    vComputed(TValueKind::String, "AppliedExemptionOrRolloverNo", AppliedExemptionOrRolloverNo),
    vComputed(TValueKind::String, "Code", ExemptionOrRolloverCode),
};
const TClassDesc CGTFMISRelated = {"TCGTFMISRelated", TShape::Section, CGTFMISRelatedValues,
    CountOf(CGTFMISRelatedValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataFarmManagement_CapitalGains_ForeignEntitiesUnit

QARN_REGISTER_MODEL_CLASS(QarnDataFarmManagement_CapitalGains_ForeignEntitiesUnit::FarmManagmentCapitalGains);
QARN_REGISTER_MODEL_CLASS(QarnDataFarmManagement_CapitalGains_ForeignEntitiesUnit::ForeignEntities);
QARN_REGISTER_MODEL_CLASS(QarnDataFarmManagement_CapitalGains_ForeignEntitiesUnit::CGTFMISRelated);
