/*
 * Holds the table of CGT event kinds, moves the interview between their sections and keeps the
 * item's labels in step with their sources. The labels combine two sources, the module's own
 * fields and the managed-fund fields. Setters write the module's side and then recompute the
 * labels, so a label is a derived value that the next recalculation overwrites. All state lives in
 * the field store, apart from one shared answer object for the forestry question.
 */
#include "cgt/CGT_Common.h"

#include "calc/CalcFieldQueries.h"

#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/MoneyMath.h"
#include "core/QarnField.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"

#include <memory>

const QString NoAssetSelected = QStringLiteral("No asset selected");

namespace CGT_CommonUnit {

// One row per event kind. The value name is what the selected and navigated lists store, so it
// must keep its exact spelling, including the double s in ceTrustDistOrManagedFundss, or saved
// lists no longer match.
struct TCGTEventInfo {
    const char* valueName;
    const char* caption;
    int firstPage;
    const char* section;
};

// In the order of TCGTEvent and of the module's navigator.
constexpr TCGTEventInfo Events[CGTEventCount] = {
    {"ceSelectionScreen", "Unknown", 2125, "cgteventselection"},
    {"ceUnappliedLosses", "Unapplied losses from earlier years", 2005, "cgtunapplied"},
    {"ceSimpleWSShares", "Simple worksheet for Shares", 2126, "cgtwsheetshares"},
    {"ceSimpleWSOtherAssetsOrEvents", "Simple worksheet for other assets or events", 2128, "cgtwsheetassets"},
    {"ceShares", "Shares", 2009, "cgtshares"},
    {"ceTrustDistOrManagedFundss", "Trust distributions or managed funds", 2019, "cgtcgttrust"},
    {"ceEffectingTrusts", "CGT events affecting Trusts", 2022, "cgtcgtevents"},
    {"ceRealEstate", "Real Estate", 2035, "cgtreal"},
    {"ceDepreciatingAssets", "Depreciating assets", 2045, "cgtdepr"},
    {"cePersonalUseOrCollectables", "Personal use or collectables", 2055, "cgtpersonal"},
    {"ceFMIS", "Forestry managed investment scheme interest", 2090, "cgtforestry"},
    {"ceOtherAssets", "Other assets not mentioned", 2065, "cgtotherassets"},
    {"ceCreationOfRights", "Creation of rights", 2075, "cgtcreation"},
    {"ceOtherReceipts", "Other receipts", 2097, "cgtotherreceipts"},
    {"ceManualCalculations", "Manual calculations", 2101, "cgtmanualcalc"},
};

constexpr int ApplicationChoicePage = 2103;

// Guards each direct index into Events. A failed name lookup gives -1, which is rejected here, so
// callers can pass it on unchecked.
bool ValidKind(int kind)
{
    return kind >= 0 && kind < CGTEventCount;
}

QStringList ValueNames()
{
    QStringList names;
    for (const TCGTEventInfo& info : Events)
        names << QLatin1String(info.valueName);
    return names;
}

// CompareText: only the ASCII letters fold.
QString AsciiLower(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return result;
}

// Labels -------------------------------------------------------------------------------

constexpr int EventYesField = 170;
constexpr int EventNoField = 171;
constexpr int NetCapitalGainField = 174;
constexpr int MFNetGainField = 1557;
constexpr int MFCurrentYearGainsField = 1558;
constexpr int ModuleNetGainField = 1578;
constexpr int ModuleCurrentYearGainsField = 1579;
constexpr int MFEventFlagField = 1584;
constexpr int ModuleEventFlagField = 1585;
constexpr int FMISNoField = 2449;
constexpr int FMISYesField = 2427;
constexpr int MFDownloadedReviewField = 3032;

// The module's fields, in the order they are examined and cleared; managed funds (1557,
// 1558, 1584) are not among them.
const QList<int> ModuleFields = {
    2641, 2642, 2643, 2644, 2645, 2646, 2647, 2648, 2649, 2650, 2651, 2652, 2653, 2654, 2655,
    2656, 2991, 2992, 3029, 919,  920,  921,  1201, 2657, 2658, 1202, 1203, 1205, 1206, 2621,
    2620, 1207, 1208, 1209, 1213, 2768, 2769, 1215, 1220, 2975, 2611, 2618, 1585, 1578, 1579,
    175,  2624, 2873, 2953, 2959, 2960, 2961, 2962, 2963, 2964, 2965, 2966, 2967, 2968, 2969,
    2970, 2971, 2972, 2973, 2974, 2952, 2981, 2954, 2955, 2979, 2980,
};

// The screens whose review labels RemoveManagedFundReviewLabels drops one by one.
const char* const ReviewedScreens[] = {
    "TQCGT_01", "TQCGT02_04", "TQCGT_83", "TQnCGTMFDownloaded", "TQnCGTNonResident", "TQCGTEventSelection",
};

// The schedule record and its totals.
constexpr int ScheduleKind = 2224;
constexpr int ScheduleGainsField = 720;
constexpr int ScheduleLossesField = 729;
// The comparison is strict: exactly 10000 is not above the threshold.
constexpr double ScheduleThreshold = 10000;

// A value the record does not hold counts as not above.
bool ScheduleValueAbove(int field)
{
    return CalcFieldQueries::CellValue(CalcFieldQueries::WorksheetCell(ScheduleKind, 1, field)) > ScheduleThreshold;
}

} // namespace CGT_CommonUnit

// Kinds ------------------------------------------------------------------------------------

QString CGTEventValueName(int kind)
{
    return CGT_CommonUnit::ValidKind(kind) ? QLatin1String(CGT_CommonUnit::Events[kind].valueName) : QString();
}

QString CGTEventCaption(int kind)
{
    return CGT_CommonUnit::ValidKind(kind) ? QLatin1String(CGT_CommonUnit::Events[kind].caption) : QString();
}

int CGTEventFirstPage(int kind)
{
    return CGT_CommonUnit::ValidKind(kind) ? CGT_CommonUnit::Events[kind].firstPage : 0;
}

QString CGTEventSection(int kind)
{
    return CGT_CommonUnit::ValidKind(kind) ? QLatin1String(CGT_CommonUnit::Events[kind].section) : QString();
}

// Case matters here, unlike in GetEventNameFromEventType: "ceshares" gives -1.
int CGTEventFromValueName(const QString& name)
{
    for (int kind = 0; kind < CGTEventCount; ++kind)
        if (name == QLatin1String(CGT_CommonUnit::Events[kind].valueName))
            return kind;
    return -1;
}

// Navigation -----------------------------------------------------------------------------------

void GotoSectionByCGTEvent(int kind)
{
    if (CGT_CommonUnit::ValidKind(kind))
        Global::SetPageIndex(CGT_CommonUnit::Events[kind].firstPage);
}

// With ceShares (4), ceOtherReceipts (13) and ceRealEstate (7) stored in that order, the step
// after 4 goes to kind 13 on page 2097, and the step after 13 finds nothing later and goes to page
// 2103. An unknown name reads as -1 and is passed over.
void GotoNextScreenAfterCurrentEvent(int current)
{
    // The stored order decides, not the smallest later kind: a kind appended out of
    // order is reached only when nothing later in the list stands before it.
    if (const QStringList* selected = GetFieldLst(CGTEventsSelectedField)) {
        for (const QString& line : *selected) {
            const int kind = CGTEventFromValueName(line);
            if (kind > current) {
                GotoSectionByCGTEvent(kind);
                return;
            }
        }
    }
    GotoApplicationChoiceTable();
}

void GotoCGTModule() { Global::SetPageIndex(2004); }
void GotoAskUnappliedNCLs() { Global::SetPageIndex(2121); }
void GotoCGTAskUnappliedNCLs() { Global::SetPageIndex(2125); }
void GotoCGTDirectDataEntry() { Global::SetPageIndex(2123); }
void GotoCGTManagedFundsDownloaded() { Global::SetPageIndex(2122); }
void GotoCGTCalculateCapitalGainsOrLosses() { Global::SetPageIndex(2002); }
void GotoApplicationChoiceTable() { Global::SetPageIndex(CGT_CommonUnit::ApplicationChoicePage); }

// Adding a name already present does nothing, so the list built here gains no duplicates.
void AddToCGTEventNavigated(const QString& name)
{
    const QStringList* stored = GetFieldLst(CGTEventsNavigatedField);
    if (stored && stored->contains(name))
        return;
    // The stored list is read-only, so a copy is changed and handed over. When SetFieldLst
    // succeeds the field owns the copy and release() prevents a second delete; when it fails, the
    // unique_ptr frees it.
    auto list = std::make_unique<QStringList>(stored ? *stored : QStringList());
    list->append(name);
    if (SetFieldLst(CGTEventsNavigatedField, list.get()))
        list.release();
}

void DeleteFromCGTEventNavigated(const QString& name)
{
    const QStringList* stored = GetFieldLst(CGTEventsNavigatedField);
    if (!stored)
        return;
    const qsizetype index = stored->indexOf(name);
    if (index < 0)
        return;
    auto list = std::make_unique<QStringList>(*stored);
    list->removeAt(index);
    // Removing the last name clears the field, so no empty list is left stored.
    if (list->isEmpty()) {
        ClearField(CGTEventsNavigatedField);
        return;
    }
    if (SetFieldLst(CGTEventsNavigatedField, list.get()))
        list.release();
}

// "CESHARES" matches index 4 and gives "Shares". An unknown name gives -1, for which the caption
// is empty.
QString GetEventNameFromEventType(const QString& name)
{
    const int kind = StringIndex(name, CGT_CommonUnit::ValueNames(), CGTEventCount - 1);
    return CGTEventCaption(kind);
}

// The loop also stops at the end of names, so a high beyond the list does no harm.
int StringIndex(const QString& text, const QStringList& names, int high)
{
    const QString key = CGT_CommonUnit::AsciiLower(text);
    for (int i = 0; i <= high && i < names.size(); ++i)
        if (CGT_CommonUnit::AsciiLower(names[i]) == key)
            return i;
    return -1;
}

// Labels ---------------------------------------------------------------------------------------

bool CGTEventOccurred()
{
    return FieldChecked(CGT_CommonUnit::EventYesField);
}

// Only the module's flag is written. With false, the label can still end as Yes because of managed
// funds.
void SetCGTEventOccurred(bool flag)
{
    if (flag)
        SetFieldChecked(CGT_CommonUnit::ModuleEventFlagField);
    else
        SetFieldUnchecked(CGT_CommonUnit::ModuleEventFlagField);
    CalculateCGTEventOccurred();
}

// Each step reads the source fields and not another step's label, so none depends on the others
// having run.
void CalculateCGTLabels()
{
    CalculateCGTEventOccurred();
    CalculateCGTNetCapitalGain();
    CalculateCGTCurrentYearCapitalGains();
}

// Derives the Yes and No labels from the module's flag and the managed-fund flag, and adjusts the
// forestry answer with them. No event sets that answer to null, managed funds alone set it to
// false, and an event from the module leaves it as the user gave it.
void CalculateCGTEventOccurred()
{
    using namespace CGT_CommonUnit;
    const bool fromModule = FieldChecked(ModuleEventFlagField);
    if (!fromModule && !FieldChecked(MFEventFlagField)) {
        SetFieldUnchecked(EventYesField);
        SetFieldChecked(EventNoField);
        CGTEventIsRelatedToFMIS()->AssignNull();
        return;
    }
    SetFieldChecked(EventYesField);
    SetFieldUnchecked(EventNoField);
    if (fromModule)
        return;
    // An entered zero at managed funds is no event.
    if (GetFieldVal(MFNetGainField) == EnteredZero && GetFieldVal(MFCurrentYearGainsField) == EnteredZero) {
        SetFieldUnchecked(EventYesField);
        SetFieldChecked(EventNoField);
    }
    CGTEventIsRelatedToFMIS()->AssignFalse();
}

// Cents are dropped only after adding: 1200.75 and 300.50 make 1501.25, stored as 1501. Truncating
// each part first would lose a dollar.
void CalculateCGTNetCapitalGain()
{
    using namespace CGT_CommonUnit;
    const MoneyMath::TAmount sum = FieldAmountSum({MFNetGainField, ModuleNetGainField});
    if (sum != 0) {
        // Whole dollars, truncated toward zero.
        SetFieldVal(NetCapitalGainField, MoneyMath::ToDollars(MoneyMath::WholeDollars(sum, MoneyMath::TRounding::Trunc)));
        return;
    }
    // A sum of zero has two meanings. If either source holds an entered zero the label shows a
    // zero; otherwise, as when both are blank, it gets a plain 0.
    const bool enteredZero = GetFieldVal(MFNetGainField) == EnteredZero || GetFieldVal(ModuleNetGainField) == EnteredZero;
    SetFieldVal(NetCapitalGainField, enteredZero ? EnteredZero : 0.0);
}

void CalculateCGTCurrentYearCapitalGains()
{
    using namespace CGT_CommonUnit;
    const MoneyMath::TAmount sum = FieldAmountSum({MFCurrentYearGainsField, ModuleCurrentYearGainsField});
    SetFieldVal(TotalCurrentYearCapitalGainsField,
                MoneyMath::ToDollars(MoneyMath::WholeDollars(sum, MoneyMath::TRounding::Trunc)));
}

// The module's current-year gains must be stored before this call, since they decide how a zero is
// kept. Gains of 5000 with a net value of 0 store EnteredZero.
void SetCGTNetCapitalGain(double value)
{
    using namespace CGT_CommonUnit;
    SetFieldVal(ModuleNetGainField, value);
    // A gain wholly absorbed by losses shows as an entered zero.
    if (GetFieldVal(ModuleCurrentYearGainsField, true) > 0 && GetFieldVal(ModuleNetGainField, true) == 0)
        SetFieldVal(ModuleNetGainField, EnteredZero);
    // Must follow the correction above, because the net gain label is computed from that field.
    CalculateCGTLabels();
}

// The object is created on the first call and lives until the program ends, so callers must not
// delete the pointer.
TNullableBoolean* CGTEventIsRelatedToFMIS()
{
    static TNullableBoolean answer(CGT_CommonUnit::FMISNoField, CGT_CommonUnit::FMISYesField);
    return &answer;
}

// Needs a schedule record and a total above the threshold, and then a method other than "D". Gains
// of 12000 with no losses are enough, since either total will do.
bool BWScheduleRequired()
{
    using namespace CGT_CommonUnit;
    if (WorkSheetRecCount(ScheduleKind) < 1)
        return false;
    if (!ScheduleValueAbove(ScheduleGainsField) && !ScheduleValueAbove(ScheduleLossesField))
        return false;
    return GetFieldStr(CGTMethodField) != QLatin1String("D");
}

void RemoveManagedFundReviewLabels()
{
    for (const char* screen : CGT_CommonUnit::ReviewedScreens)
        RemoveReviewLabelVisible(QLatin1String(screen));
}

// ModuleFields includes the module's flag and both its amounts, so once they are cleared the
// recomputed labels rest on managed funds alone. If ClearSectionFields returns false, the related
// answers and review labels stay, but the labels are still recomputed.
void ClearCGTKeepManagedFunds()
{
    using namespace CGT_CommonUnit;
    if (ClearSectionFields(ModuleFields, true)) {
        CGTEventIsRelatedToFMIS()->AssignNull();
        SetFieldUnchecked(MFDownloadedReviewField);
        RemoveManagedFundReviewLabels();
    }
    CalculateCGTLabels();
    // Tested after the recalculation, so amounts left over from managed funds keep the labels from
    // being cleared.
    if (GetFieldVal(NetCapitalGainField) == 0 && GetFieldVal(TotalCurrentYearCapitalGainsField) == 0) {
        for (int field : {EventYesField, EventNoField, NetCapitalGainField, TotalCurrentYearCapitalGainsField})
            ClearField(field);
    }
    // Runs last and recomputes Yes and No once more, so the two labels just cleared are set again;
    // without a managed-fund flag the result is No.
    SetCGTEventOccurred(false);
}
