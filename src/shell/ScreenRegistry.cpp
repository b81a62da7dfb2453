#include "shell/ScreenRegistry.h"

#include "core/XMLResource.h"

#include <QtCore/QHash>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <memory>

namespace ScreenRegistryUnit {

constexpr int SlotCount = TScreenItem::MaxPageIndex + 1;
constexpr int QuestionCount = 100;
constexpr uint32_t Black = 0xFF000000u;

// A page's Screen element and the DefaultBanner of its section, made into an entry the
// first time the page is looked up: a start shows one page of over six hundred.
struct TPendingScreen {
    pugi::xml_node Screen;
    pugi::xml_node DefaultBanner;
};

struct TRegistry {
    std::array<std::unique_ptr<TScreenItem>, SlotCount> Slots; // the entries made so far
    std::bitset<SlotCount> Occupied;
    QHash<int, TPendingScreen> Pending;
    TQarnXMLNode Definition; // keeps the pending elements' document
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
    if (!Registry().Loaded)
        TScreenItem::DoInit();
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
    for (auto& slot : registry.Slots)
        slot.reset();
    registry.Occupied.reset();
    registry.Pending.clear();
    registry.Definition = TQarnXMLNode();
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
    for (int page = 0; page < SlotCount; ++page) {
        if (!registry.Occupied[page])
            continue;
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

// Builds one entry from a Screen element and the DefaultBanner of its section. Straight
// on the parser's nodes: the definition has over six hundred screens and is read before
// the first page shows, and each page's entry is made at its first lookup.
struct TScreenItemBuilder {
    static std::unique_ptr<TScreenItem> Build(pugi::xml_node screen, pugi::xml_node defaultBanner)
    {
        auto item = std::make_unique<TScreenItem>();
        item->FPageIndex = PageIndexOf(screen);
        item->FScreenType = Text(screen.child("ClassName"));
        item->FHelpTopicId = ToIntOrZero(Text(screen.child("HelpTopicId")));

        const pugi::xml_node ui = screen.child("UI");
        const pugi::xml_node bannerText = ui.child("BannerText");
        item->FBannerText = Text(bannerText ? bannerText : defaultBanner.child("Text"));
        const pugi::xml_node bannerColour = ui.child("BannerColour");
        item->FBannerColour = Text(bannerColour ? bannerColour : defaultBanner.child("Colour"));

        const pugi::xml_node navigator = ui.child("NavigatorPane");
        item->FNavigatorVisible = static_cast<bool>(navigator);
        item->FNavigatorType = navigator ? ToIntOrZero(Text(navigator)) : 0;
        item->FPrevValidate = static_cast<bool>(ui.child("ValidateOnBack"));
        item->FIncludeInHistoryList = !ui.child("DontAddToHistoryList");

        const pugi::xml_node menu = ui.child("Menu");
        item->FShowPellinorVolunteer = static_cast<bool>(menu.child("ShowPellinorVolunteer"));
        item->FEnableAdditionalInfoMenu = static_cast<bool>(menu.child("EnableAdditionalInformation"));

        const pugi::xml_node buttons = ui.child("Buttons");
        item->FHelpButtonVisible = HasButton(buttons, "Help");
        item->FPrevButtonVisible = HasButton(buttons, "Back");
        item->FNextButtonVisible = HasButton(buttons, "Next");
        item->FYesButtonVisible = HasButton(buttons, "Yes");
        item->FNoButtonVisible = HasButton(buttons, "No");
        return item;
    }

    static int PageIndexOf(pugi::xml_node screen) { return ToIntOrZero(Utf8(screen.attribute("pageIndex").value())); }

private:
    static QString Utf8(const char* text) { return QString::fromUtf8(text); }

    // The text held directly by the element; empty for a nil node.
    static QString Text(pugi::xml_node element) { return Utf8(element.child_value()); }

    // Custom buttons set no flag: only the kind's exact name counts.
    static bool HasButton(pugi::xml_node buttons, const char* kind)
    {
        for (pugi::xml_node button = buttons.first_child(); button; button = button.next_sibling()) {
            if (button.type() == pugi::node_element && std::strcmp(button.attribute("kind").value(), kind) == 0)
                return true;
        }
        return false;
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
    const TQarnXMLResource definition(QStringLiteral("Interview"), true);
    LoadDefinition(definition);
}

void TScreenItem::LoadDefinition(const TQarnXMLResource& definition)
{
    ScreenRegistryUnit::TRegistry& registry = ScreenRegistryUnit::Registry();
    ScreenRegistryUnit::Clear(registry);
    registry.Loaded = true;

    registry.Definition = definition.FindNode(QStringLiteral("Sections"));
    const pugi::xml_node sections = registry.Definition.Raw();
    for (pugi::xml_node section = sections.child("Section"); section; section = section.next_sibling("Section")) {
        const pugi::xml_node defaultBanner = section.child("DefaultBanner");
        for (pugi::xml_node screen = section.child("Screen"); screen; screen = screen.next_sibling("Screen")) {
            const int page = ScreenRegistryUnit::TScreenItemBuilder::PageIndexOf(screen);
            if (page < 0 || page > MaxPageIndex)
                continue;
            // A later screen of the same page replaces the earlier one.
            registry.Occupied.set(page);
            registry.Pending.insert(page, {screen, defaultBanner});
        }
    }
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
    std::unique_ptr<TScreenItem>& slot = registry.Slots[pageIndex];
    if (!slot && registry.Occupied[pageIndex]) {
        const auto pending = registry.Pending.constFind(pageIndex);
        slot = ScreenRegistryUnit::TScreenItemBuilder::Build(pending->Screen, pending->DefaultBanner);
        registry.Pending.erase(pending);
    }
    return slot.get();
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
