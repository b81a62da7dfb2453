// Build step: reads the screen records out of the interview definition with the screen
// registry's own reader and writes them as a C++ source of constant data, so that the
// program does not parse the definition at every start.
//   usage: screen_records <Interview.xml> <output.cpp>
#include "core/Utf8Bytes.h"
#include "shell/ScreenRecords.h"

#include <QtCore/QFile>

#include <pugixml.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// One text of the store as a string literal; octal escapes never run into the next byte.
std::string Literal(const char* text, size_t size)
{
    std::string literal = "\"";
    for (size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\' || byte == '?') {
            literal += '\\';
            literal += char(byte);
        } else if (byte >= 0x20 && byte < 0x7F) {
            literal += char(byte);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            literal += escape;
        }
    }
    return literal + "\"";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <Interview.xml> <output.cpp>\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = Utf8WithoutMark(input.readAll());
    // As the program parses it: element texts kept in their elements.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
    if (!parsed) {
        std::fprintf(stderr, "%s: %s at offset %td\n", argv[1], parsed.description(), parsed.offset);
        return 1;
    }
    std::vector<ScreenRegistryUnit::TScreenRecord> records;
    std::string texts;
    ScreenRegistryUnit::ReadScreenRecords(document.document_element().child("Sections"), records, texts);

    std::string out = "// Made by tools/gen/screen_records.cpp from resources/xml/Interview.xml.\n"
                      "#include \"shell/ScreenRecords.h\"\n\n"
                      "namespace ScreenRegistryUnit {\n\n"
                      "const TScreenRecord CompiledScreenRecords[] = {\n";
    char line[160];
    for (const auto& r : records) {
        std::snprintf(line, sizeof line, "    {%d, %uu, %uu, %uu, %uu, %uu, 0x%04x},\n", r.Page, r.ClassName, r.HelpTopicId,
                      r.BannerText, r.BannerColour, r.NavigatorPane, unsigned(r.Flags));
        out += line;
    }
    // An array holds one element at least.
    if (records.empty())
        out += "    {},\n";
    out += "};\n";
    out += "const size_t CompiledScreenRecordCount = " + std::to_string(records.size()) + ";\n\n";
    out += "const char CompiledScreenTexts[] =";
    for (size_t start = 0; start < texts.size();) {
        const size_t end = texts.find('\0', start);
        out += "\n    " + Literal(texts.data() + start, end - start + 1);
        start = end + 1;
    }
    out += ";\nconst size_t CompiledScreenTextsSize = " + std::to_string(texts.size()) + ";\n\n";
    out += "} // namespace ScreenRegistryUnit\n";

    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(out.data(), qint64(out.size())) != qint64(out.size())) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
