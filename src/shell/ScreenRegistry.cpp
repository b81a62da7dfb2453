/*
 * Answers page lookups from one table shared by the whole program, filled from constant records or
 * from a definition parsed at run time. Filling clears the table, points it at records and texts,
 * and derives the occupied slots and bounds in one pass. Full entries are built from their record
 * at the first lookup and kept until the next clearing, which ends the life of the pointers handed
 * out. A page index holds the question in its hundreds and the screen in its last two digits; the
 * maximum per question rests on that.
 */
#include "shell/ScreenRegistry.h"

#include "core/XMLResource.h"
#include "shell/ScreenRecords.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ScreenRegistryUnit {

constexpr int SlotCount = TScreenItem::MaxPageIndex + 1;
// The highest slot, 9900, belongs to question 99, so dividing a stored page by 100 stays inside
// MaxScreens.
constexpr int QuestionCount = 100;
constexpr uint32_t Black = 0xFF000000u;

// Records and Texts own nothing. After a load at run time they point into ReadRecords and
// ReadTexts, which must then stay unchanged until the table is cleared.
struct TRegistry {
    // The records and texts looked up: the compiled ones of the embedded definition, or
    // those read from a definition loaded at run time into the two below.
    std::span<const TScreenRecord> Records; // ascending page, one per page
    const char* Texts = "";
    std::vector<TScreenRecord> ReadRecords;
    std::string ReadTexts;
    std::vector<std::unique_ptr<TScreenItem>> Items; // by record; made at first lookup
    std::bitset<SlotCount> Occupied;
    int LowestPageIndex = -1;
    int HighestPageIndex = -1;
    int MaxQuestion = 0;
    std::array<int, QuestionCount> MaxScreens{};
    // True for a table emptied on purpose as well: it says that the content is settled, not that
    // there is any.
    bool Loaded = false;
};

TRegistry& Registry()
{
    static TRegistry registry;
    return registry;
}

// Every lookup goes through here, so the table is read at the first one at the latest.
TRegistry& LoadedRegistry()
{
    TScreenItem::EnsureLoaded();
    return Registry();
}

// Loaded is left to the callers, which all set it afterwards. Items has to go together with
// Records, because an entry is found by its record's position and an old one would answer for
// another page.
void Clear(TRegistry& registry)
{
    registry.Records = {};
    registry.Texts = "";
    registry.ReadRecords = {};
    registry.ReadTexts = {};
    registry.Items.clear();
    registry.Occupied.reset();
    registry.LowestPageIndex = -1;
    registry.HighestPageIndex = -1;
    registry.MaxQuestion = 0;
    registry.MaxScreens.fill(0);
}

// The occupied slots, lowest page, highest page and the highest screen of every
// question, from the entries in ascending page order.
void DeriveBounds(TRegistry& registry)
{
    // Pages 101, 103 and 205 trace as follows: at 205 question 1 gets 3; after the loop question 2
    // gets 5, MaxQuestion becomes 2 and HighestPageIndex 205.
    int previous = -1;
    for (const TScreenRecord& record : registry.Records) {
        const int page = record.Page;
        registry.Occupied.set(size_t(page));
        if (registry.LowestPageIndex < 0)
            registry.LowestPageIndex = page;
        // The entry before this one closes its question when this one opens another.
        if (previous >= 0 && previous / 100 != page / 100)
            registry.MaxScreens[previous / 100] = previous % 100;
        previous = page;
    }
    // No entry follows the last one to close its question, so that is done here. Without records
    // the cleared values stand.
    if (previous >= 0) {
        registry.MaxScreens[previous / 100] = previous % 100;
        registry.MaxQuestion = previous / 100;
        registry.HighestPageIndex = previous;
    }
}

// Builds an entry from a record when its page is first looked up.
struct TScreenItemBuilder {
    // Texts are converted into strings of the entry's own, so a built entry no longer reads the
    // text store.
    static std::unique_ptr<TScreenItem> Build(const TRegistry& registry, const TScreenRecord& record)
    {
        auto item = std::make_unique<TScreenItem>();
        item->FPageIndex = record.Page;
        item->FScreenType = Text(registry, record.ClassName);
        item->FHelpTopicId = ToIntOrZero(Text(registry, record.HelpTopicId));
        item->FBannerText = Text(registry, record.BannerText);
        item->FBannerColour = Text(registry, record.BannerColour);
        item->FNavigatorVisible = record.Flags & NavigatorPane;
        // A type of 0 can also come from a pane that is present, so only FNavigatorVisible tells
        // whether there is one.
        item->FNavigatorType = item->FNavigatorVisible ? ToIntOrZero(Text(registry, record.NavigatorPane)) : 0;
        item->FPrevValidate = record.Flags & ValidateOnBack;
        item->FIncludeInHistoryList = !(record.Flags & DontAddToHistoryList);
        item->FShowPellinorVolunteer = record.Flags & ShowPellinorVolunteer;
        item->FEnableAdditionalInfoMenu = record.Flags & EnableAdditionalInformation;
        item->FHelpButtonVisible = record.Flags & HelpButton;
        item->FPrevButtonVisible = record.Flags & BackButton;
        item->FNextButtonVisible = record.Flags & NextButton;
        item->FYesButtonVisible = record.Flags & YesButton;
        item->FNoButtonVisible = record.Flags & NoButton;
        return item;
    }

private:
    static QString Text(const TRegistry& registry, uint32_t offset)
    {
        return QString::fromUtf8(registry.Texts + offset);
    }
};

} // namespace ScreenRegistryUnit

uint32_t TScreenItem::GetBannerColour() const
{
    return BannerColourByName(FBannerColour);
}

uint32_t TScreenItem::BannerColourByName(const QString& name)
{
    struct TBannerColour {
        const char* Name;
        uint32_t Colour;
    };
    static constexpr TBannerColour Colours[] = {
        {"tsGeneral", 0xFF0F447Bu},
        {"tsToneOfVoice", 0xFFEBEBEBu},
        {"tsMarketSegment", 0xFF5AB327u},
        {"tsIncome", 0xFFD48625u},
        {"tsDeductions", 0xFF239D46u},
        {"tsLosses", 0xFF81004Fu},
        {"tsTaxOffsets", 0xFF3C68AEu},
        {"tsPrivateHealthInsurance", 0xFF80BB3Du},
        {"tsMedicareLevy", 0xFFAC9A31u},
        {"tsAdjustments", 0xFF24709Bu},
        {"tsCreditOnInterestOnTaxPaid", 0xFFC10077u},
        {"tsIncomeTests", 0xFF5A60D6u},
    };
    for (const TBannerColour& entry : Colours) {
        // The whole name must match, upper and lower case included.
        if (name == QLatin1String(entry.Name))
            return entry.Colour;
    }
    return ScreenRegistryUnit::Black;
}

// Also throws away a definition loaded before and all entries built from it; EnsureLoaded is the
// call that leaves a settled table alone.
void TScreenItem::DoInit()
{
    // The embedded definition's records were read when the program was built: nothing
    // to parse, copy or allocate.
    ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::Registry();
    ScreenRegistryUnit::Clear(registry);
    registry.Loaded = true;
    registry.Records = {ScreenRegistryUnit::CompiledScreenRecords, ScreenRegistryUnit::CompiledScreenRecordCount};
    registry.Texts = ScreenRegistryUnit::CompiledScreenTexts;
    ScreenRegistryUnit::DeriveBounds(registry);
}

void TScreenItem::EnsureLoaded()
{
    // Asks Registry directly: LoadedRegistry calls this function and would recurse without end.
    if (!ScreenRegistryUnit::Registry().Loaded)
        DoInit();
}

void TScreenItem::LoadDefinition(const TQarnXMLResource& definition)
{
    ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::Registry();
    ScreenRegistryUnit::Clear(registry);
    registry.Loaded = true;
    ScreenRegistryUnit::ReadScreenRecords(definition.FindNode(QStringLiteral("Sections")).Raw(), registry.ReadRecords,
                                          registry.ReadTexts);
    // Records and Texts are set only once reading is done, since a growing vector or string may
    // move its storage and leave earlier pointers dangling.
    registry.Records = registry.ReadRecords;
    registry.Texts = registry.ReadTexts.c_str();
    ScreenRegistryUnit::DeriveBounds(registry);
}

void TScreenItem::CleanUp()
{
    ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::Registry();
    ScreenRegistryUnit::Clear(registry);
    // Keeps the next lookup from refilling the table with the compiled records: it stays empty
    // until DoInit or LoadDefinition is called.
    registry.Loaded = true;
}

const TScreenItem* TScreenItem::FindByPageIndex(int pageIndex)
{
    if (pageIndex < 0 || pageIndex > MaxPageIndex)
        return nullptr;
    ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::LoadedRegistry();
    // A set bit means that a record of exactly this page exists, so the binary search below needs
    // no check for the end or for a different page.
    if (!registry.Occupied[size_t(pageIndex)])
        return nullptr;
    const auto record = std::lower_bound(registry.Records.begin(), registry.Records.end(), pageIndex,
                                         [](const ScreenRegistryUnit::TScreenRecord& r, int page) { return r.Page < page; });
    // Sized at the first lookup, so that a start allocates only for the pages it shows.
    if (registry.Items.empty())
        registry.Items.resize(registry.Records.size());
    std::unique_ptr<TScreenItem>& item = registry.Items[size_t(record - registry.Records.begin())];
    if (!item)
        item = ScreenRegistryUnit::TScreenItemBuilder::Build(registry, *record);
    // Items keeps its size until the table is cleared and owns each entry through a pointer, so
    // later lookups do not move this one.
    return item.get();
}

int TScreenItem::MaximumQuestionCount()
{
    return ScreenRegistryUnit::LoadedRegistry().MaxQuestion;
}

int TScreenItem::MaximumScreenCountForQuestion(int question)
{
    if (question < 0 || question >= ScreenRegistryUnit::QuestionCount)
        return 0;
    return ScreenRegistryUnit::LoadedRegistry().MaxScreens[question];
}

int TScreenItem::LowestPageIndex()
{
    return ScreenRegistryUnit::LoadedRegistry().LowestPageIndex;
}

int TScreenItem::HighestPageIndex()
{
    return ScreenRegistryUnit::LoadedRegistry().HighestPageIndex;
}

// With pages 101, 103 and 205, 103 leads to 205 and 205 to itself. A negative index starts the
// search at slot 0; in an empty table the highest page is -1 and the loop does not run.
int TScreenItem::FindNextPageIndex(int pageIndex)
{
    const ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::LoadedRegistry();
    // Only slots of the table are looked at, whatever index the caller passes.
    for (int page = std::max(pageIndex + 1, 0); page <= registry.HighestPageIndex; ++page) {
        if (registry.Occupied[page])
            return page;
    }
    return pageIndex;
}

// A distance between page indexes, not a number of screens: from 103 to 205 it is 102. 0 means
// that no page follows.
int TScreenItem::CountToNextPageIndex(int pageIndex)
{
    return FindNextPageIndex(pageIndex) - pageIndex;
}

int TScreenItem::FindPreviousPageIndex(int pageIndex)
{
    const ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::LoadedRegistry();
    // In an empty table the lowest page is -1, and the loop below would go down to a slot of that
    // number.
    if (registry.LowestPageIndex < 0)
        return pageIndex;
    // An index above the table starts at its last slot: 12000 begins the search at 9900.
    for (int page = std::min(pageIndex - 1, MaxPageIndex); page >= registry.LowestPageIndex; --page) {
        if (registry.Occupied[page])
            return page;
    }
    return pageIndex;
}

int TScreenItem::CountToPreviousPageIndex(int pageIndex)
{
    return pageIndex - FindPreviousPageIndex(pageIndex);
}
