/*
 * Flattens the Section and Screen elements of a definition into small records whose texts lie in
 * one shared character store. Screens are read in document order into a temporary list, with texts
 * appended to the store on the way; sorting that list and dropping repeated pages gives the
 * result. The offsets have a meaning only with the store filled in the same call, so records and
 * texts must be kept and replaced as a pair.
 */
#include "shell/ScreenRecords.h"

#include "shell/ScreenRegistry.h"

#include <QtCore/QString>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

namespace ScreenRecordsUnit {

using ScreenRegistryUnit::TScreenFlag;
using ScreenRegistryUnit::TScreenRecord;

int PageIndexOf(pugi::xml_node screen)
{
    return ScreenRegistryUnit::ToIntOrZero(QString::fromUtf8(screen.attribute("pageIndex").value()));
}

// The text held directly by the element (empty for a nil node), kept in the store.
uint32_t Keep(std::string& texts, pugi::xml_node element)
{
    const char* text = element.child_value();
    if (!*text)
        return 0;
    // Taken before the append, so it points at the first character. In a store holding just its
    // leading NUL, "Tax" gets offset 1 and, as its NUL is copied too, the next text gets offset 5.
    const auto offset = uint32_t(texts.size());
    texts.append(text, std::strlen(text) + 1);
    return offset;
}

// Custom buttons set no flag: only the kind's exact name counts.
uint16_t ButtonFlags(pugi::xml_node buttons)
{
    using namespace ScreenRegistryUnit;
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

} // namespace ScreenRecordsUnit

int ScreenRegistryUnit::ToIntOrZero(const QString& text)
{
    // " 42 " gives 42; an empty text, "4x" and a number too large for an int all clear ok and give
    // 0.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void ScreenRegistryUnit::ReadScreenRecords(const pugi::xml_node& sections, std::vector<TScreenRecord>& records,
                                           std::string& texts)
{
    using namespace ScreenRecordsUnit;
    records.clear();
    // Offset 0 has to be a NUL before anything is kept: Keep returns it for empty texts and new
    // records start with it.
    texts.assign(1, '\0');
    std::vector<TScreenRecord> read;
    for (pugi::xml_node section = sections.child("Section"); section; section = section.next_sibling("Section")) {
        const pugi::xml_node defaultBanner = section.child("DefaultBanner");
        // Kept once for all the screens of the section that take them.
        uint32_t defaultText = UINT32_MAX;
        // UINT32_MAX stands for "not kept yet"; 0 could not, being the valid offset of an empty
        // default.
        uint32_t defaultColour = UINT32_MAX;
        for (pugi::xml_node screen = section.child("Screen"); screen; screen = screen.next_sibling("Screen")) {
            const int page = PageIndexOf(screen);
            // The registry uses the page as a bit position, so the range is enforced here, before
            // any text of the screen is stored.
            if (page < 0 || page > TScreenItem::MaxPageIndex)
                continue;
            TScreenRecord record;
            record.Page = page;
            record.ClassName = Keep(texts, screen.child("ClassName"));
            record.HelpTopicId = Keep(texts, screen.child("HelpTopicId"));

            // pugixml gives a null node for a missing child, also below a null node, so a screen
            // without UI gets the section's banner and no flags.
            const pugi::xml_node ui = screen.child("UI");
            // The screen's own, else its section's default, kept once for the section.
            const auto ownOrDefault = [&](const char* own, const char* fallback, uint32_t& kept) {
                // The element's presence decides, not its text: an empty BannerText of the
                // screen's own still hides the section's default.
                if (const pugi::xml_node node = ui.child(own))
                    return Keep(texts, node);
                if (kept == UINT32_MAX)
                    kept = Keep(texts, defaultBanner.child(fallback));
                return kept;
            };
            record.BannerText = ownOrDefault("BannerText", "Text", defaultText);
            record.BannerColour = ownOrDefault("BannerColour", "Colour", defaultColour);

            uint16_t flags = 0;
            if (const pugi::xml_node navigator = ui.child("NavigatorPane")) {
                flags |= NavigatorPane;
                record.NavigatorPane = Keep(texts, navigator);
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
            read.push_back(record);
        }
    }

    // A later screen of the same page replaces the earlier one.
    std::stable_sort(read.begin(), read.end(), [](const TScreenRecord& a, const TScreenRecord& b) { return a.Page < b.Page; });
    records.reserve(read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        // The stable sort leaves equal pages in document order, so the last of a run is the latest
        // one. The texts of dropped records stay in the store, unused.
        if (i + 1 < read.size() && read[i + 1].Page == read[i].Page)
            continue;
        records.push_back(read[i]);
    }
}
