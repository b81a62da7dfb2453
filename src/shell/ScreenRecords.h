// The compact records the screen registry makes its entries from, and the one reader
// that takes them out of an interview definition. The build runs the same reader over
// the embedded definition (tools/gen/screen_records.cpp), so the program starts from
// constant records instead of parsing the definition.
// Qt Core and pugixml only: the build's tool compiles this unit too.
#pragma once

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace ScreenRegistryUnit {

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

// What a page's entry is made from, so that no parsed document is kept for the entries
// made later: a start shows one page of over six hundred. Texts are offsets into a text
// store of UTF-8 texts, each ended by a NUL, offset 0 the empty text.
struct TScreenRecord {
    int Page = 0;
    uint32_t ClassName = 0;
    uint32_t HelpTopicId = 0;
    uint32_t BannerText = 0;
    uint32_t BannerColour = 0;
    uint32_t NavigatorPane = 0;
    uint16_t Flags = 0;
};

// The number a text holds, blanks around it allowed; 0 for anything else.
int ToIntOrZero(const QString& text);

// Replaces records and texts by those of the definition's Sections element: ascending
// page, one per page (a later screen of the same page replaces the earlier one), pages
// without a slot skipped.
void ReadScreenRecords(const pugi::xml_node& sections, std::vector<TScreenRecord>& records, std::string& texts);

// The records and texts of the embedded definition, made when the program is built.
extern const TScreenRecord CompiledScreenRecords[];
extern const size_t CompiledScreenRecordCount;
extern const char CompiledScreenTexts[];
extern const size_t CompiledScreenTextsSize;

} // namespace ScreenRegistryUnit
