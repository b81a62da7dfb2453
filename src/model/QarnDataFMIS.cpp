// The forestry scheme interests for printing: subsequent participants with the FMIS
// totals, and initial participants.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"
#include "model/ZltTagMap.h"

#include "calc/uFMIS.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

namespace QarnDataFMISUnit {

// An empty income is printed as 0.
void TotalIncome(TQarnSection& self, TQarnField& value, const TZltTagMap* map)
{
    auto& income = static_cast<TQarnDoubleField&>(value);
    // The field number comes from the table line being loaded, so one loader can serve several
    // tables; both item tables here use it with field 714.
    const int field = LineOf(self, value).Field;
    // A null field leaves early with 0 and without setting a tag, unlike a field that holds a
    // value.
    if (AllFieldsNull({field})) {
        income.SetValue(0);
        return;
    }
    SetDoubleValue(nullptr, income, field, false, false);
    income.SetZLTTag(map ? map->Tag(field) : QString());
}

// Loaded only from a field that holds a value.
void WhenNotNull(TQarnSection& self, TQarnField& value, const TZltTagMap* map)
{
    // Unlike TotalIncome, a null field leaves the value exactly as it was, so nothing is put in
    // its place as a 0.
    const int field = LineOf(self, value).Field;
    if (AllFieldsNull({field}))
        return;
    SetDoubleValue(nullptr, static_cast<TQarnDoubleField&>(value), field, false, false);
    value.SetZLTTag(map ? map->Tag(field) : QString());
}

const TValueDesc SubsequentValues[] = {
    vString("Description", WorksheetTitleField),
    vString("ParicipantType", 711),
    vString("CGTEventOccur", 712),
    vString("DoYouHoldTheInterest", 713),
    vDouble("ThinningProceeds", 715),
    vDouble("MarketValue", 716),
    vDouble("AmountMarketValueReduced", 717),
    vDouble("Deductions", 720),
    vDouble("TotalincidentalReceipts", 721),
    vDouble("PercentageInterestChanged", 718),
    vDouble("MarketValueBeforeCGT", 719),
    vComputed(TValueKind::Double, "TotalIncome", TotalIncome, 714),
};
const TClassDesc Subsequent = {"TFMISIncome", TShape::Item, SubsequentValues, CountOf(SubsequentValues), nullptr,
    {}, {}, nullptr};

// Fields 711 to 714 are shared with the subsequent participants, but the amounts are not: thinning
// proceeds come from 725 instead of 715, the market value from 727 instead of 716 and its
// reduction from 726 instead of 717.
const TValueDesc InitialValues[] = {
    vString("Description", WorksheetTitleField),
    vString("ParicipantType", 711),
    vString("CGTEventOccur", 712),
    vString("DoYouHoldTheInterest", 713),
    vDouble("ThinningProceeds", 725),
    vComputed(TValueKind::Double, "MarketValue", WhenNotNull, 727),
    vComputed(TValueKind::Double, "AmountMarketValueReduced", WhenNotNull, 726),
    vComputed(TValueKind::Double, "TotalIncome", TotalIncome, 714),
};
const TClassDesc Initial = {"TFMISIncomeInitial", TShape::Item, InitialValues, CountOf(InitialValues), nullptr, {},
    {}, nullptr};

// One item per record of the participant type; whether any record has a CGT event.
bool AddInterests(TQarnCollection& interests, const TZltTagMap* map, const char* participantType)
{
    bool anyEvent = false;
    ForEachWorksheetRecord(FMISWorksheetKind, [&](int) {
        // The event is tested before the participant type, so it counts records of both types.
        // With an initial record answering Yes and a subsequent one answering No, LoadSubsequent
        // adds one item and still reports Yes.
        anyEvent = anyEvent || GetFieldStr(712) == QLatin1String("Yes");
        // The fields are read from the record the loop stands on, so the item has to be filled
        // inside this callback.
        if (GetFieldStr(711) == QLatin1String(participantType))
            LoadTableValues(interests.Add(), map);
    });
    return anyEvent;
}

void LoadSubsequent(TQarnSection& self, const TZltTagMap* map, bool)
{
    TQarnCollection& interests = *self.AsCollection();
    // Emptied first, so that loading a second time does not repeat the items.
    interests.Clear();
    // Fills the collection's own line FMISIncome; the event line has no loader in the table and is
    // set below.
    LoadTableValues(self, map);
    TQarnStringField& event = self.StringValue("CGTEventOccured");
    // With no records the answer stays empty, which is different from No, the answer when records
    // exist but none has an event.
    event.Clear();
    if (WorkSheetRecCount(FMISWorksheetKind) == 0)
        return;
    const bool anyEvent = AddInterests(interests, map, FMISParticipantTypes[1]);
    event.SetValue(anyEvent ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void LoadInitial(TQarnSection& self, const TZltTagMap* map, bool)
{
    TQarnCollection& interests = *self.AsCollection();
    interests.Clear();
    // The returned answer is dropped because the initial collection has no values of its own to
    // hold it.
    AddInterests(interests, map, FMISParticipantTypes[0]);
}

const TValueDesc SubsequentCollectionValues[] = {
    vComputed(TValueKind::String, "CGTEventOccured"),
    vDouble("FMISIncome", 2465, soMarkerAsZero),
};
const TClassDesc SubsequentCollection = {"TFMISIncomeCollection", TShape::Collection, SubsequentCollectionValues,
    CountOf(SubsequentCollectionValues), "TFMISIncome", {}, {LoadSubsequent}, nullptr};
const TClassDesc InitialCollection = {"TFMISIncomeInitialCollection", TShape::Collection, nullptr, 0,
    "TFMISIncomeInitial", {}, {LoadInitial}, nullptr};

} // namespace QarnDataFMISUnit

QARN_REGISTER_MODEL_CLASS(QarnDataFMISUnit::Subsequent);
QARN_REGISTER_MODEL_CLASS(QarnDataFMISUnit::Initial);
QARN_REGISTER_MODEL_CLASS(QarnDataFMISUnit::SubsequentCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataFMISUnit::InitialCollection);
