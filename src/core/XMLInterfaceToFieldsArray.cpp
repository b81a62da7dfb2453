/*
 * Reads and edits an XML configuration held as text in one list field of the return, with an
 * embedded default to fall back on. Readers go through ScreenConfig, which hands out a shared
 * parse from a cache that lives as long as the process. Writers take a clone from
 * getXMLScreenConfig, set an attribute on it and pass it to saveXMLScreenConfig, which replaces
 * the whole field. Saving leaves the cache alone: the next read compares the field's text with the
 * text parsed last and parses again when the two differ.
 */
#include "core/XMLInterfaceToFieldsArray.h"

#include "QarnFramework/Common/RunTimeBoolean.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"

#include <QtCore/QStringList>

#include <pugixml.hpp>

#include <mutex>
#include <sstream>

namespace XMLInterfaceToFieldsArrayUnit {

const QString DefaultResource = QStringLiteral("PREFILLCONFIG");
const QString PrefillNode = QStringLiteral("Prefill");
const QString InformationOnlyNode = QStringLiteral("InformationOnly");
const QString DataItemNode = QStringLiteral("DataItem");

// The embedded default never changes, so it is parsed once per process. A return's own
// copy is parsed again only when its text differs from the one parsed last. Callers that
// may change the document get a copy (getXMLScreenConfig); readers here share the parse.
class TParsedConfigs {
public:
    // The lock is held while parsing, so two first callers cannot both do the work. If the parse
    // raises, FDefault stays empty and the next call tries again.
    std::shared_ptr<const TQarnXMLResource> Default()
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        if (!FDefault)
            FDefault = std::make_shared<const TQarnXMLResource>(DefaultResource, true);
        return FDefault;
    }

    // One entry is kept, so reading texts A, B and A again parses three times. A replaced document
    // lives on for as long as a caller still holds its pointer.
    std::shared_ptr<const TQarnXMLResource> Stored(const QString& text)
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            if (FStored && FStoredText == text)
                return FStored;
        }
        // Parsed outside the lock; a text that is no XML raises here and is not kept.
        auto parsed = std::make_shared<const TQarnXMLResource>(text, false);
        // Text and document change under the same lock; otherwise a reader could match the new
        // text and get the old document. Two threads may parse the same text at once; the later
        // one simply replaces the entry.
        const std::lock_guard<std::mutex> lock(FMutex);
        FStoredText = text;
        FStored = parsed;
        return parsed;
    }

private:
    // Guards the three members below.
    std::mutex FMutex;
    std::shared_ptr<const TQarnXMLResource> FDefault;
    // The exact text FStored was parsed from, untrimmed; it means nothing while FStored is null.
    QString FStoredText;
    std::shared_ptr<const TQarnXMLResource> FStored;
};

TParsedConfigs& ParsedConfigs()
{
    // Built on the first call; C++ guarantees that concurrent first calls construct it once.
    static TParsedConfigs configs;
    return configs;
}

// The configuration in force, shared and never to be changed: see getXMLScreenConfig.
std::shared_ptr<const TQarnXMLResource> ScreenConfig()
{
    // An empty list is no copy: only a stored document replaces the default.
    if (GetFieldLst(PrefillConfigField)) {
        const QString text = GetFieldLstAsStr(PrefillConfigField);
        // Trimming serves the test only: the text goes on to the cache and the parser as it is.
        if (!text.trimmed().isEmpty())
            return ParsedConfigs().Stored(text);
    }
    return ParsedConfigs().Default();
}

// Both texts read back through ReadBoolean as the value written, since -1 is a non-zero number.
QString BoolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

// "true"/"false" in any case, or a number (non-zero is true). Anything else is false: a
// damaged copy must not stop the screens that ask.
bool ReadBoolean(const QString& text)
{
    bool value = false;
    return TryStrToBool(text, value) && value;
}

// The node is const but the document behind it is not: a pugixml node is a handle. Pass only nodes
// of a clone, or the shared parse changes under its other readers.
void SetAttribute(const TQarnXMLNode& node, const QString& name, const QString& value)
{
    pugi::xml_node raw = node.Raw();
    const std::string key = name.toStdString();
    // An existing attribute is overwritten and a new one appended only when none is found, so a
    // name never ends up twice on the element.
    pugi::xml_attribute attribute = raw.attribute(key.c_str());
    if (!attribute)
        attribute = raw.append_attribute(key.c_str());
    // pugixml copies the text, so the temporary string may end with this statement.
    attribute.set_value(value.toStdString().c_str());
}

QString PrefillAttribute(const QString& name)
{
    return ScreenConfig()->FindNode(PrefillNode).Attribute(name);
}

// Without a Prefill element nothing is set, yet the document is still stored and from then on
// serves as the return's own copy.
void SetPrefillAttribute(const QString& name, const QString& value)
{
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const TQarnXMLNode prefill = config->FindNode(PrefillNode);
    if (prefill)
        SetAttribute(prefill, name, value);
    saveXMLScreenConfig(*config);
}

std::vector<TQarnXMLNode> InformationOnlyItems(const TQarnXMLResource& config)
{
    return config.FindNode(InformationOnlyNode).Children(DataItemNode);
}

// No match gives an empty node, which tests false; the callers rely on that instead of a separate
// result.
TQarnXMLNode FirstInformationOnlyItem(const TQarnXMLResource& config, const QString& className)
{
    for (const TQarnXMLNode& item : InformationOnlyItems(config))
        if (item.Attribute(QStringLiteral("class")) == className)
            return item;
    return TQarnXMLNode();
}

bool InformationOnlyFlag(const QString& className, const QString& attribute)
{
    const TQarnXMLNode item = FirstInformationOnlyItem(*ScreenConfig(), className);
    return item && ReadBoolean(item.Attribute(attribute));
}

} // namespace XMLInterfaceToFieldsArrayUnit

// The clone is the caller's own: changes to it reach other readers only through
// saveXMLScreenConfig.
std::unique_ptr<TQarnXMLResource> getXMLScreenConfig()
{
    return XMLInterfaceToFieldsArrayUnit::ScreenConfig()->Clone();
}

void saveXMLScreenConfig(const TQarnXMLResource& config)
{
    std::ostringstream out;
    // Printing a single element writes no XML declaration, so it is put in front by hand. Anything
    // outside the root element is not stored.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    config.DocumentElement().Raw().print(out, "  ", pugi::format_default, pugi::encoding_utf8);
    QString text = QString::fromStdString(out.str());
    // A closing line break would make the split below add an empty last line: "<a/>\n" gives
    // "<a/>" and "".
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // The field takes over the list only when SetFieldLst returns true; otherwise the unique_ptr
    // still owns and frees it.
    auto lines = std::make_unique<QStringList>(text.split(QLatin1Char('\n')));
    if (SetFieldLst(PrefillConfigField, lines.get()))
        lines.release();
    DataChanged = true;
}

QString GetReportName(const TQarnXMLNode& node, const QString& className)
{
    namespace U = XMLInterfaceToFieldsArrayUnit;
    // Presence decides, not content: an empty reportName on the node is returned as it is and the
    // default is not asked.
    if (node.HasAttribute(QStringLiteral("reportName")))
        return node.Attribute(QStringLiteral("reportName"));
    QString reportName;
    // Asks the embedded default even when the return has its own copy.
    const std::shared_ptr<const TQarnXMLResource> defaults = U::ParsedConfigs().Default();
    for (const TQarnXMLNode& item : defaults->FindNode(U::PrefillNode).Children(U::DataItemNode))
        if (item.Attribute(QStringLiteral("class")) == className)
            reportName = item.Attribute(QStringLiteral("reportName"));
    return reportName;
}

bool PrefillDataExists(int kind)
{
    QString attribute;
    switch (kind) {
    case pdkPrefill:
        attribute = QStringLiteral("hasPrefillData");
        break;
    case pdkRollover:
        attribute = QStringLiteral("hasRolloverData");
        break;
    case pdkInformationOnly:
        attribute = QStringLiteral("hasInformationOnlyData");
        break;
    // The kinds are 0, 1 and 3, so 2 ends up here like any other number.
    default:
        return false;
    }
    return XMLInterfaceToFieldsArrayUnit::PrefillAttribute(attribute) != QLatin1String("false");
}

bool CheckRolloverPTRKAnswered()
{
    return XMLInterfaceToFieldsArrayUnit::PrefillAttribute(QStringLiteral("rolloverPTRKAnswered")) !=
           QLatin1String("false");
}

void ChangeAttributeValueInPrefillNode(const QString& attributeName, bool value)
{
    namespace U = XMLInterfaceToFieldsArrayUnit;
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    // The exception raised for a missing element is caught just below, so it shares the log entry
    // and message with a failure while setting.
    try {
        const TQarnXMLNode prefill = config->FindNode(U::PrefillNode);
        if (!prefill)
            throw EXMLError(QStringLiteral("the pre-fill configuration has no Prefill element"));
        U::SetAttribute(prefill, attributeName, U::BoolText(value));
    } catch (const std::exception& e) {
        // The details are for the log; the user gets a plain sentence.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::PREFILLING,
                 QStringLiteral("ChangeAttributeValueInPrefillNode could not set %1: %2")
                     .arg(attributeName, QString::fromUtf8(e.what())));
        qarnShowMessage(QStringLiteral("The pre-fill settings of this return could not be updated."));
    }
    saveXMLScreenConfig(*config);
}

bool PrePopAttemptedDownload()
{
    return !XMLInterfaceToFieldsArrayUnit::PrefillAttribute(QStringLiteral("lastAttemptedDateTime")).trimmed().isEmpty();
}

void SetPrePoplastAttemptedDateTime(TDateTime when)
{
    // In this pattern MM is the month, which is why the time pattern below writes minutes as nn.
    QString text = FormatDateTime(QStringLiteral("d/MM/yyyy"), when);
    // A TDateTime counts days, with the time of day as its fraction: 45000.5 is noon and gets a
    // time, 45000.0 is written as the date alone.
    if (Frac(when) != 0)
        text += QLatin1Char(' ') + FormatDateTime(QStringLiteral("h:nn:ss ampm"), when);
    XMLInterfaceToFieldsArrayUnit::SetPrefillAttribute(QStringLiteral("lastAttemptedDateTime"), text);
}

QString GetPreFillAttribute(const QString& attributeName, const QString& id)
{
    namespace U = XMLInterfaceToFieldsArrayUnit;
    // The named pointer keeps the parse alive during the loop, even if another thread replaces the
    // cache entry meanwhile.
    const std::shared_ptr<const TQarnXMLResource> config = U::ScreenConfig();
    QString value;
    for (const TQarnXMLNode& item : config->FindNode(U::PrefillNode).Children(U::DataItemNode))
        if (item.Attribute(QStringLiteral("id")) == id)
            value = item.Attribute(attributeName);
    return value;
}

bool GetInformationOnlyHasData(const QString& className)
{
    return XMLInterfaceToFieldsArrayUnit::InformationOnlyFlag(className, QStringLiteral("hasData"));
}

bool GetInformationOnlyReviewed(const QString& className)
{
    return XMLInterfaceToFieldsArrayUnit::InformationOnlyFlag(className, QStringLiteral("reviewed"));
}

void SetInformationOnlyReviewed(const QString& className, bool value)
{
    namespace U = XMLInterfaceToFieldsArrayUnit;
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    // The item is looked up in the clone, so setting the attribute leaves the cached document as
    // it was.
    if (const TQarnXMLNode item = U::FirstInformationOnlyItem(*config, className))
        U::SetAttribute(item, QStringLiteral("reviewed"), U::BoolText(value));
    saveXMLScreenConfig(*config);
}

bool InformationOnlyDataExists()
{
    namespace U = XMLInterfaceToFieldsArrayUnit;
    const std::shared_ptr<const TQarnXMLResource> config = U::ScreenConfig();
    for (const TQarnXMLNode& item : U::InformationOnlyItems(*config))
        if (U::ReadBoolean(item.Attribute(QStringLiteral("hasData"))))
            return true;
    return false;
}

// Both conditions must hold for the same item: one reviewed item with data plus one unreviewed
// item without data gives false.
bool InformationOnlyDataNeedsReview()
{
    namespace U = XMLInterfaceToFieldsArrayUnit;
    const std::shared_ptr<const TQarnXMLResource> config = U::ScreenConfig();
    for (const TQarnXMLNode& item : U::InformationOnlyItems(*config))
        if (U::ReadBoolean(item.Attribute(QStringLiteral("hasData"))) &&
            !U::ReadBoolean(item.Attribute(QStringLiteral("reviewed"))))
            return true;
    return false;
}

// An item marked updated but without data does not count.
bool InformationOnlyUpdatedDataExists()
{
    namespace U = XMLInterfaceToFieldsArrayUnit;
    const std::shared_ptr<const TQarnXMLResource> config = U::ScreenConfig();
    for (const TQarnXMLNode& item : U::InformationOnlyItems(*config))
        if (U::ReadBoolean(item.Attribute(QStringLiteral("hasData"))) &&
            U::ReadBoolean(item.Attribute(QStringLiteral("updated"))))
            return true;
    return false;
}
