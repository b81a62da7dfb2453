#include "shell/ScreenRegistry.h"

#include "core/XMLResource.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ScreenRegistryUnit {

constexpr int SlotCount = TScreenItem::MaxPageIndex + 1;
constexpr int QuestionCount = 100;
constexpr uint32_t Black = 0xFF000000u;

enum TScreenFlag : uint16_t {
    NavigatorPane = 1 << 0,
    ValidateOnBack = 1 << 1,
    DontAddToHistoryList = 1 << 2,
    ShowPellinorVolunteer = 1 << 3,
    EnableAdditionalInformation = 1 << 4,
    HelpButton = 1 << 5,
    BackButton = 1 << 6,
    NextButton = 1 << 7,
    YesButton = 1 << 8,
    NoButton = 1 << 9,
};

// What a page's entry is made from, taken out of the definition as it is read so the
// parsed document (about a megabyte) is not kept for the entries made later: a start
// shows one page of over six hundred. Texts are offsets into TRegistry::Texts.
struct TScreenRecord {
    int Page = 0;
    uint32_t ClassName = 0;
    uint32_t HelpTopicId = 0;
    uint32_t BannerText = 0;
    uint32_t BannerColour = 0;
    uint32_t NavigatorPane = 0;
    uint16_t Flags = 0;
};

struct TRegistry {
    std::vector<TScreenRecord> Records; // ascending page, one per page
    std::vector<std::unique_ptr<TScreenItem>> Items; // by record; made at first lookup
    std::string Texts; // UTF-8, each ended by a NUL; offset 0 is the empty text
    std::bitset<SlotCount> Occupied;
    int LowestPageIndex = -1;
    int HighestPageIndex = -1;
    int MaxQuestion = 0;
    std::array<int, QuestionCount> MaxScreens{};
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

int ToIntOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void Clear(TRegistry& registry)
{
    registry.Records.clear();
    registry.Items.clear();
    registry.Texts.clear();
    registry.Occupied.reset();
    registry.LowestPageIndex = -1;
    registry.HighestPageIndex = -1;
    registry.MaxQuestion = 0;
    registry.MaxScreens.fill(0);
}

// Lowest page, highest page and the highest screen of every question, from the entries
// in ascending page order.
void DeriveBounds(TRegistry& registry)
{
    int previous = -1;
    for (const TScreenRecord& record : registry.Records) {
        const int page = record.Page;
        if (registry.LowestPageIndex < 0)
            registry.LowestPageIndex = page;
        // The entry before this one closes its question when this one opens another.
        if (previous >= 0 && previous / 100 != page / 100)
            registry.MaxScreens[previous / 100] = previous % 100;
        previous = page;
    }
    if (previous >= 0) {
        registry.MaxScreens[previous / 100] = previous % 100;
        registry.MaxQuestion = previous / 100;
        registry.HighestPageIndex = previous;
    }
}

// Reads the records out of the definition's Sections element, and builds an entry from
// a record when its page is first looked up.
struct TScreenItemBuilder {
    static void Read(TRegistry& registry, pugi::xml_node sections)
    {
        registry.Texts.push_back('\0');
        std::vector<TScreenRecord> records;
        for (pugi::xml_node section = sections.child("Section"); section; section = section.next_sibling("Section")) {
            const pugi::xml_node defaultBanner = section.child("DefaultBanner");
            // Kept once for all the screens of the section that take them.
            uint32_t defaultText = UINT32_MAX;
            uint32_t defaultColour = UINT32_MAX;
            for (pugi::xml_node screen = section.child("Screen"); screen; screen = screen.next_sibling("Screen")) {
                const int page = PageIndexOf(screen);
                if (page < 0 || page > TScreenItem::MaxPageIndex)
                    continue;
                TScreenRecord record;
                record.Page = page;
                record.ClassName = Keep(registry, screen.child("ClassName"));
                record.HelpTopicId = Keep(registry, screen.child("HelpTopicId"));

                const pugi::xml_node ui = screen.child("UI");
                // The screen's own, else its section's default, kept once for the section.
                const auto ownOrDefault = [&](const char* own, const char* fallback, uint32_t& kept) {
                    if (const pugi::xml_node node = ui.child(own))
                        return Keep(registry, node);
                    if (kept == UINT32_MAX)
                        kept = Keep(registry, defaultBanner.child(fallback));
                    return kept;
                };
                record.BannerText = ownOrDefault("BannerText", "Text", defaultText);
                record.BannerColour = ownOrDefault("BannerColour", "Colour", defaultColour);

                uint16_t flags = 0;
                if (const pugi::xml_node navigator = ui.child("NavigatorPane")) {
                    flags |= NavigatorPane;
                    record.NavigatorPane = Keep(registry, navigator);
                }
                if (ui.child("ValidateOnBack"))
                    flags |= ValidateOnBack;
                if (ui.child("DontAddToHistoryList"))
                    flags |= DontAddToHistoryList;
                const pugi::xml_node menu = ui.child("Menu");
                if (menu.child("ShowPellinorVolunteer"))
                    flags |= ShowPellinorVolunteer;
                if (menu.child("EnableAdditionalInformation"))
                    flags |= EnableAdditionalInformation;
                flags |= ButtonFlags(ui.child("Buttons"));
                record.Flags = flags;
                records.push_back(record);
            }
        }

        // A later screen of the same page replaces the earlier one.
        std::stable_sort(records.begin(), records.end(),
                         [](const TScreenRecord& a, const TScreenRecord& b) { return a.Page < b.Page; });
        registry.Records.reserve(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            if (i + 1 < records.size() && records[i + 1].Page == records[i].Page)
                continue;
            registry.Records.push_back(records[i]);
            registry.Occupied.set(size_t(records[i].Page));
        }
        registry.Items.resize(registry.Records.size());
    }

    static std::unique_ptr<TScreenItem> Build(const TRegistry& registry, const TScreenRecord& record)
    {
        auto item = std::make_unique<TScreenItem>();
        item->FPageIndex = record.Page;
        item->FScreenType = Text(registry, record.ClassName);
        item->FHelpTopicId = ToIntOrZero(Text(registry, record.HelpTopicId));
        item->FBannerText = Text(registry, record.BannerText);
        item->FBannerColour = Text(registry, record.BannerColour);
        item->FNavigatorVisible = record.Flags & NavigatorPane;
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
    static int PageIndexOf(pugi::xml_node screen)
    {
        return ToIntOrZero(QString::fromUtf8(screen.attribute("pageIndex").value()));
    }

    // The text held directly by the element (empty for a nil node), kept in the store.
    static uint32_t Keep(TRegistry& registry, pugi::xml_node element)
    {
        const char* text = element.child_value();
        if (!*text)
            return 0;
        const auto offset = uint32_t(registry.Texts.size());
        registry.Texts.append(text, std::strlen(text) + 1);
        return offset;
    }

    static QString Text(const TRegistry& registry, uint32_t offset)
    {
        return QString::fromUtf8(registry.Texts.data() + offset);
    }

    // Custom buttons set no flag: only the kind's exact name counts.
    static uint16_t ButtonFlags(pugi::xml_node buttons)
    {
        static constexpr struct {
            const char* Kind;
            TScreenFlag Flag;
        } Kinds[] = {{"Help", HelpButton}, {"Back", BackButton}, {"Next", NextButton}, {"Yes", YesButton}, {"No", NoButton}};
        uint16_t flags = 0;
        for (pugi::xml_node button = buttons.first_child(); button; button = button.next_sibling()) {
            if (button.type() != pugi::node_element)
                continue;
            const char* kind = button.attribute("kind").value();
            for (const auto& known : Kinds) {
                if (std::strcmp(kind, known.Kind) == 0)
                    flags |= known.Flag;
            }
        }
        return flags;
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
        if (name == QLatin1String(entry.Name))
            return entry.Colour;
    }
    return ScreenRegistryUnit::Black;
}

void TScreenItem::DoInit()
{
    // The registry reads element texts only.
    const TQarnXMLResource definition(QStringLiteral("Interview"), true, TXMLTexts::InElements);
    LoadDefinition(definition);
}

void TScreenItem::EnsureLoaded()
{
    if (!ScreenRegistryUnit::Registry().Loaded)
        DoInit();
}

void TScreenItem::LoadDefinition(const TQarnXMLResource& definition)
{
    ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::Registry();
    ScreenRegistryUnit::Clear(registry);
    registry.Loaded = true;
    ScreenRegistryUnit::TScreenItemBuilder::Read(registry, definition.FindNode(QStringLiteral("Sections")).Raw());
    ScreenRegistryUnit::DeriveBounds(registry);
}

void TScreenItem::CleanUp()
{
    ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::Registry();
    ScreenRegistryUnit::Clear(registry);
    registry.Loaded = true;
}

const TScreenItem* TScreenItem::FindByPageIndex(int pageIndex)
{
    if (pageIndex < 0 || pageIndex > MaxPageIndex)
        return nullptr;
    ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::LoadedRegistry();
    if (!registry.Occupied[size_t(pageIndex)])
        return nullptr;
    const auto record = std::lower_bound(registry.Records.begin(), registry.Records.end(), pageIndex,
                                         [](const ScreenRegistryUnit::TScreenRecord& r, int page) { return r.Page < page; });
    std::unique_ptr<TScreenItem>& item = registry.Items[size_t(record - registry.Records.begin())];
    if (!item)
        item = ScreenRegistryUnit::TScreenItemBuilder::Build(registry, *record);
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

int TScreenItem::CountToNextPageIndex(int pageIndex)
{
    return FindNextPageIndex(pageIndex) - pageIndex;
}

int TScreenItem::FindPreviousPageIndex(int pageIndex)
{
    const ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::LoadedRegistry();
    if (registry.LowestPageIndex < 0)
        return pageIndex;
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
