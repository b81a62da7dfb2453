#include "shell/ScreenRegistry.h"

#include "core/XMLResource.h"

#include <algorithm>
#include <array>
#include <memory>

namespace ScreenRegistryUnit {

constexpr int SlotCount = TScreenItem::MaxPageIndex + 1;
constexpr int QuestionCount = 100;
constexpr uint32_t Black = 0xFF000000u;

struct TRegistry {
    std::array<std::unique_ptr<TScreenItem>, SlotCount> Slots;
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
        if (!registry.Slots[page])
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

// Builds one entry from a Screen element and the DefaultBanner of its section.
struct TScreenItemBuilder {
    static std::unique_ptr<TScreenItem> Build(const TQarnXMLNode& screen, const TQarnXMLNode& defaultBanner)
    {
        auto item = std::make_unique<TScreenItem>();
        item->FPageIndex = ToIntOrZero(screen.Attribute(QStringLiteral("pageIndex")));
        item->FScreenType = Child(screen, "ClassName").Text();
        item->FHelpTopicId = ToIntOrZero(Child(screen, "HelpTopicId").Text());

        const TQarnXMLNode ui = Child(screen, "UI");
        const TQarnXMLNode bannerText = Child(ui, "BannerText");
        item->FBannerText = bannerText ? bannerText.Text() : Child(defaultBanner, "Text").Text();
        const TQarnXMLNode bannerColour = Child(ui, "BannerColour");
        item->FBannerColour = bannerColour ? bannerColour.Text() : Child(defaultBanner, "Colour").Text();

        const TQarnXMLNode navigator = Child(ui, "NavigatorPane");
        item->FNavigatorVisible = static_cast<bool>(navigator);
        item->FNavigatorType = navigator ? ToIntOrZero(navigator.Text()) : 0;
        item->FPrevValidate = static_cast<bool>(Child(ui, "ValidateOnBack"));
        item->FIncludeInHistoryList = !Child(ui, "DontAddToHistoryList");

        const TQarnXMLNode menu = Child(ui, "Menu");
        item->FShowPellinorVolunteer = static_cast<bool>(Child(menu, "ShowPellinorVolunteer"));
        item->FEnableAdditionalInfoMenu = static_cast<bool>(Child(menu, "EnableAdditionalInformation"));

        const TQarnXMLNode buttons = Child(ui, "Buttons");
        item->FHelpButtonVisible = HasButton(buttons, "Help");
        item->FPrevButtonVisible = HasButton(buttons, "Back");
        item->FNextButtonVisible = HasButton(buttons, "Next");
        item->FYesButtonVisible = HasButton(buttons, "Yes");
        item->FNoButtonVisible = HasButton(buttons, "No");
        return item;
    }

private:
    // The first child element of that name; nil for a nil parent.
    static TQarnXMLNode Child(const TQarnXMLNode& parent, const char* name)
    {
        if (!parent)
            return TQarnXMLNode();
        const std::vector<TQarnXMLNode> children = parent.Children(QLatin1String(name));
        return children.empty() ? TQarnXMLNode() : children.front();
    }

    // Custom buttons set no flag: only the kind's exact name counts.
    static bool HasButton(const TQarnXMLNode& buttons, const char* kind)
    {
        if (!buttons)
            return false;
        for (TQarnXMLNode button = buttons.FirstChild(); button; button = button.NextSibling()) {
            if (button.IsElement() && button.Attribute(QStringLiteral("kind")) == QLatin1String(kind))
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

    const TQarnXMLNode sections = definition.FindNode(QStringLiteral("Sections"));
    if (sections) {
        for (const TQarnXMLNode& section : sections.Children(QStringLiteral("Section"))) {
            const std::vector<TQarnXMLNode> banners = section.Children(QStringLiteral("DefaultBanner"));
            const TQarnXMLNode defaultBanner = banners.empty() ? TQarnXMLNode() : banners.front();
            for (const TQarnXMLNode& screen : section.Children(QStringLiteral("Screen"))) {
                std::unique_ptr<TScreenItem> item = ScreenRegistryUnit::TScreenItemBuilder::Build(screen, defaultBanner);
                const int page = item->PageIndex();
                if (page < 0 || page > MaxPageIndex)
                    continue;
                // A later screen of the same page replaces the earlier one.
                registry.Slots[page] = std::move(item);
            }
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
    return ScreenRegistryUnit::LoadedRegistry().Slots[pageIndex].get();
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
        if (registry.Slots[page])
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
        if (registry.Slots[page])
            return page;
    }
    return pageIndex;
}

int TScreenItem::CountToPreviousPageIndex(int pageIndex)
{
    return pageIndex - FindPreviousPageIndex(pageIndex);
}
