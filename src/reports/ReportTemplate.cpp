/*
 * Turns an XML report template into a TReportTemplate tree of pages, bands and objects.
 * LoadReportTemplate asks a process-wide cache, which on a miss finds the resource, reads it and
 * hands the bytes to ParseReportTemplate. That reads the root's settings itself and passes each
 * page element to TReader, whose ReadChildren, ReadBand and Include call one another to walk
 * nested bands and included fragments. The small helpers at the top give each attribute its type
 * and its fallback. Failures are raised as EReportTemplateError, so a caller gets a whole template
 * or none.
 */
#include "reports/ReportTemplate.h"

#include <charconv>
#include <string_view>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <pugixml.hpp>

#include <map>
#include <mutex>

namespace ReportTemplateUnit {

const QString TemplateFolder = QStringLiteral(":/qarn/reports");
const QString FragmentFolder = QStringLiteral(":/qarn/reports/fragments");

// The fallback is for an absent attribute only: one that is present but empty gives an empty
// string. Number differs here, as it takes its fallback for an empty value too.
QString Attr(pugi::xml_node node, const char* name, const QString& fallback = QString())
{
    const pugi::xml_attribute a = node.attribute(name);
    return a ? QString::fromUtf8(a.value()) : fallback;
}

// A template's numbers are written with a decimal point whatever the machine's locale:
// read them as such (the parser's own reading follows the C library's locale).
double Number(pugi::xml_node node, const char* name, double fallback = 0)
{
    const pugi::xml_attribute a = node.attribute(name);
    if (!a || !*a.value())
        return fallback;
    std::string_view text(a.value());
    // std::from_chars skips no leading blanks and accepts no plus sign, so both are removed first.
    // " +12.5" is read as 12.5.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading stops at the first character that cannot belong to the number, so "12.5mm" gives
    // 12.5. Text with no number in it, or one out of range for a double, gives 0 and not the
    // fallback.
    return error == std::errc() ? value : 0;
}

bool Flag(pugi::xml_node node, const char* name, bool fallback)
{
    const pugi::xml_attribute a = node.attribute(name);
    return a ? a.as_bool(fallback) : fallback;
}

QRectF RectOf(pugi::xml_node node)
{
    return QRectF(Number(node, "left"), Number(node, "top"), Number(node, "width"), Number(node, "height"));
}

// The document is the owner of its tree and an xml_node is only a handle into it, so callers keep
// the returned pointer for as long as they read nodes. load_buffer parses its own copy of the
// bytes, so xml itself may be a temporary, as it is in Include.
std::unique_ptr<pugi::xml_document> ParseDocument(const QByteArray& xml)
{
    auto document = std::make_unique<pugi::xml_document>();
    // parse_default reads no document type declaration and expands no entity of one.
    const pugi::xml_parse_result result =
        document->load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw EReportTemplateError(std::string("Report template is not readable: ") + result.description());
    return document;
}

// Compares against the folder's listing because resource paths are case sensitive: a request for
// "summary" finds "Summary.xml", and the path returned has the file's own spelling. Listing
// entries are bare file names, so a name with a folder part matches nothing. Empty when there is
// no match.
QString FindIn(const QString& folder, const QString& name)
{
    const QString wanted = name + QStringLiteral(".xml");
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& file : files)
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + file;
    return QString();
}

QByteArray ReadResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportTemplateError("Report resource cannot be read: " + path.toStdString());
    return file.readAll();
}

// The match is exact and in lower case; an absent or different word aligns left.
TTextAlign AlignOf(const QString& text)
{
    if (text == QLatin1String("center"))
        return TTextAlign::Center;
    if (text == QLatin1String("right"))
        return TTextAlign::Right;
    return TTextAlign::Left;
}

struct TBandName {
    const char* Element;
    TBandKind Kind;
};

// An element name decides the band's kind. "header" and "footer" are those of a data band, while
// the page's own are "pageheader" and "pagefooter". No name here may also stand in ObjectNames,
// since ReadChildren tries both tables and would add the element twice.
constexpr TBandName BandNames[] = {
    {"pageheader", TBandKind::PageHeader}, {"pagefooter", TBandKind::PageFooter},
    {"master", TBandKind::Master},         {"detail", TBandKind::Detail},
    {"header", TBandKind::DataHeader},     {"footer", TBandKind::DataFooter},
    {"child", TBandKind::Child},           {"summary", TBandKind::Summary},
};

struct TObjectName {
    const char* Element;
    TReportObjectKind Kind;
};

constexpr TObjectName ObjectNames[] = {
    {"text", TReportObjectKind::Text},   {"line", TReportObjectKind::Line},
    {"frame", TReportObjectKind::Frame}, {"check", TReportObjectKind::Check},
    {"image", TReportObjectKind::Image},
};

// Fragments may include fragments; the depth stops a fragment that includes itself.
constexpr int MaxIncludeDepth = 8;

// Holds no state: the target vectors and the include depth travel as arguments, so one reader
// serves all the pages of a template.
class TReader {
public:
    void ReadChildren(pugi::xml_node node, std::vector<TReportBand>& bands, std::vector<TReportObject>* objects,
                      int depth);

private:
    TReportBand ReadBand(pugi::xml_node node, TBandKind kind, int depth);
    TReportObject ReadObject(pugi::xml_node node, TReportObjectKind kind) const;
    void Include(pugi::xml_node include, std::vector<TReportBand>& bands, std::vector<TReportObject>* objects,
                 int depth);
};

// A fragment's "{word}" stands for the including element's attribute of that name,
// escaped for the XML text it lands in.
QByteArray Substituted(QByteArray xml, pugi::xml_node include)
{
    // The "name" attribute selects the fragment and so is no placeholder. With title="A & B" on
    // the include element, "{title}" becomes "A &amp; B", which the parser turns back into "A &
    // B". A placeholder without a matching attribute stays in the text as it is.
    for (pugi::xml_attribute attribute : include.attributes()) {
        if (QLatin1String(attribute.name()) == QLatin1String("name"))
            continue;
        const QString value = QString::fromUtf8(attribute.value()).toHtmlEscaped().replace(QLatin1Char('\''),
                                                                                           QLatin1String("&apos;"));
        xml.replace(QByteArray("{") + attribute.name() + "}", value.toUtf8());
    }
    return xml;
}

// Appends to the caller's vectors and doesn't clear them, which lets an included fragment add its
// content at the place of the include element. Bands and objects each keep document order within
// their own vector, but not relative to each other. A null objects means that objects aren't
// allowed at this level.
void TReader::ReadChildren(pugi::xml_node node, std::vector<TReportBand>& bands, std::vector<TReportObject>* objects,
                           int depth)
{
    for (pugi::xml_node child : node.children()) {
        // Comments and text between elements are passed over; a band's content is elements only.
        if (child.type() != pugi::node_element)
            continue;
        const QString element = QString::fromUtf8(child.name());
        if (element == QLatin1String("include")) {
            Include(child, bands, objects, depth);
            continue;
        }
        bool known = false;
        for (const TBandName& band : BandNames)
            if (element == QLatin1String(band.Element)) {
                bands.push_back(ReadBand(child, band.Kind, depth));
                known = true;
            }
        if (objects)
            for (const TObjectName& object : ObjectNames)
                if (element == QLatin1String(object.Element)) {
                    objects->push_back(ReadObject(child, object.Kind));
                    known = true;
                }
        // With objects null, a "text" or "line" directly under a page also ends here, so a
        // misplaced object is reported and not dropped.
        if (!known)
            throw EReportTemplateError("Unknown report element: " + element.toStdString());
    }
}

TReportBand TReader::ReadBand(pugi::xml_node node, TBandKind kind, int depth)
{
    TReportBand band;
    band.Kind = kind;
    band.Name = Attr(node, "name");
    band.Height = Number(node, "height");
    band.DataSet = Attr(node, "dataset");
    band.BeforePrint = Attr(node, "beforeprint");
    band.Visible = Flag(node, "visible", true);
    band.ReprintOnNewPage = Flag(node, "reprint", true);
    // Only a band passes an object vector, so objects live in bands alone. The depth goes on
    // unchanged because it counts includes, not nested bands.
    ReadChildren(node, band.Bands, &band.Objects, depth);
    return band;
}

TReportObject TReader::ReadObject(pugi::xml_node node, TReportObjectKind kind) const
{
    TReportObject object;
    object.Kind = kind;
    object.Name = Attr(node, "name");
    object.Rect = RectOf(node);
    // A check takes its expression from the "value" attribute, other kinds take the element's
    // text. text() gives the first text or CDATA child, so HTML markup has to be escaped or put in
    // CDATA; a bare <b> would be a child element and cut the text short.
    object.Text = kind == TReportObjectKind::Check ? Attr(node, "value") : QString::fromUtf8(node.text().get());
    // The fallbacks here repeat the defaults of TReportObject. These assignments overwrite the
    // members in every case, so a default changed in the struct alone has no effect on parsed
    // templates.
    object.FontSize = Number(node, "size", 9);
    object.Bold = Flag(node, "bold", false);
    object.Align = AlignOf(Attr(node, "align"));
    object.WordWrap = Flag(node, "wrap", false);
    object.Html = Flag(node, "html", false);
    object.Decimals = node.attribute("decimals").as_int(-1);
    object.BlankZero = node.attribute("blankzero").as_bool(false);
    object.Stretch = node.attribute("stretch").as_bool(false);
    object.Unanswered = Attr(node, "unanswered");
    object.DateFormat = Attr(node, "dateformat");
    object.LineWidth = Number(node, "linewidth", 0.2);
    object.Image = Attr(node, "resource");
    object.BeforePrint = Attr(node, "beforeprint");
    object.Visible = Flag(node, "visible", true);
    return object;
}

void TReader::Include(pugi::xml_node include, std::vector<TReportBand>& bands, std::vector<TReportObject>* objects,
                      int depth)
{
    const QString name = Attr(include, "name");
    // Pages start at depth 0 and each include adds 1, so eight nested fragments are read and a
    // ninth is refused. A fragment that includes itself therefore ends in an error and not in
    // endless recursion.
    if (depth >= MaxIncludeDepth)
        throw EReportTemplateError("Report fragments nested too deep: " + name.toStdString());
    const QString path = FindIn(FragmentFolder, name);
    if (path.isEmpty())
        throw EReportTemplateError("Report fragment not found: " + name.toStdString());
    // Placeholders are filled in before parsing, so they may stand anywhere in the fragment, even
    // in an attribute that Number or Flag reads. The document must live until ReadChildren
    // returns.
    const std::unique_ptr<pugi::xml_document> document = ParseDocument(Substituted(ReadResource(path), include));
    // The fragment's root element is only a wrapper: its name isn't checked and its attributes
    // aren't read, just its children.
    ReadChildren(document->document_element(), bands, objects, depth + 1);
}

} // namespace ReportTemplateUnit

QString FindReportTemplate(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    return ReportTemplateUnit::FindIn(ReportTemplateUnit::TemplateFolder, name);
}

TReportTemplate ParseReportTemplate(const QByteArray& xml)
{
    using namespace ReportTemplateUnit;
    const std::unique_ptr<pugi::xml_document> document = ParseDocument(xml);
    const pugi::xml_node root = document->document_element();
    if (QLatin1String(root.name()) != QLatin1String("report"))
        throw EReportTemplateError("Not a report template");

    TReportTemplate result;
    result.Name = Attr(root, "name");
    result.DoNotPrintIfEmpty = Flag(root, "donotprintifempty", false);
    if (root.attribute("buttons")) {
        static const char* const buttonNames[] = {"print", "export", "zoom", "fullscreen", "outline", "thumbnails",
                                                  "navigator", "close", "pagesetup", "edit", "load", "save"};
        // A "buttons" attribute replaces the default set and doesn't add to it, so an empty one
        // asks for no buttons.
        result.PreviewButtons = 0;
        const QStringList names = Attr(root, "buttons").split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& name : names)
            for (unsigned i = 0; i < std::size(buttonNames); ++i)
                if (name.trimmed() == QLatin1String(buttonNames[i]))
                    result.PreviewButtons |= 1u << i;
    }
    for (pugi::xml_node dataSet : root.child("datasets").children("dataset"))
        result.DataSets << Attr(dataSet, "name");

    // Added before the loop so that the template's first page element gets index 1.
    result.Pages.emplace_back(); // the data page
    result.Pages.front().Name = QStringLiteral("Data");
    TReader reader;
    for (pugi::xml_node node : root.children("page")) {
        TReportPage page;
        page.Name = Attr(node, "name");
        page.Orientation = Attr(node, "orientation") == QLatin1String("landscape") ? TPageOrientation::Landscape
                                                                                   : TPageOrientation::Portrait;
        page.PaperWidth = Number(node, "paperwidth", 210);
        page.PaperHeight = Number(node, "paperheight", 297);
        // "margin" sets all four sides and a side's own attribute overrides it: margin="15"
        // left="20" gives 20 on the left and 15 elsewhere.
        const double margin = Number(node, "margin", 10);
        page.LeftMargin = Number(node, "left", margin);
        page.TopMargin = Number(node, "top", margin);
        page.RightMargin = Number(node, "right", margin);
        page.BottomMargin = Number(node, "bottom", margin);
        page.Visible = Flag(node, "visible", true);
        reader.ReadChildren(node, page.Bands, nullptr, 0);
        result.Pages.push_back(std::move(page));
    }
    return result;
}

namespace ReportTemplateUnit {

// Templates are embedded and never change, so each is found and parsed once per process;
// callers get their own copy, as they set pages visible or not.
class TTemplateCache {
public:
    // The lock is released while the template is read and parsed, so a slow parse doesn't hold up
    // other names. Two threads may then parse the same name at once; emplace keeps the entry that
    // came first and both return that one. A failure throws before emplace, so nothing is stored
    // for it.
    TReportTemplate Load(const QString& name)
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            const auto found = FTemplates.find(name);
            if (found != FTemplates.end())
                return found->second;
        }
        const QString path = FindReportTemplate(name);
        if (path.isEmpty())
            throw EReportTemplateError("Report template not found: " + name.toStdString());
        TReportTemplate parsed = ParseReportTemplate(ReadResource(path));
        const std::lock_guard<std::mutex> lock(FMutex);
        // The return value is copied from the map entry while the lock is still held, since the
        // guard is destroyed after it.
        return FTemplates.emplace(name, std::move(parsed)).first->second;
    }

private:
    std::mutex FMutex;
    std::map<QString, TReportTemplate> FTemplates;
};

} // namespace ReportTemplateUnit

TReportTemplate LoadReportTemplate(const QString& name)
{
    // Built on the first call; the language makes that initialisation safe when several threads
    // arrive together.
    static ReportTemplateUnit::TTemplateCache cache;
    return cache.Load(name);
}
