/*
 * Turns an object tree into a pugixml document and the document into bytes. SaveObject adds an
 * element to a document made on demand, and WriteObject fills it by walking the published
 * properties, nested objects and collection items; WriteObjectElements uses the same walk without
 * attributes. SaveToBytes then converts the document to suit its declaration. Settings and
 * serializer depend on each other: the settings' own fields feed the declaration when the document
 * is made, and from then on the declaration is what they read.
 */
#include "model/XMLSerializer.h"

#include "QarnFramework/Common/RunTime.h"
#include "model/QarnSection.h"

#include <climits>

namespace XMLSerializerUnit {

const char* TypeName(TValueKind kind)
{
    switch (kind) {
    case TValueKind::String:
        return "TQarnStringField";
    case TValueKind::Double:
        return "TQarnDoubleField";
    case TValueKind::Boolean:
        return "TQarnBooleanField";
    case TValueKind::Integer:
        return "TQarnIntegerField";
    case TValueKind::DateTime:
        return "TQarnDateTimeField";
    case TValueKind::Object:
        break;
    }
    return "";
}

// The value's text; empty when it equals its class's default (written as no text).
QString ValueText(TValueKind kind, const TQarnField& value)
{
    switch (kind) {
    // Only a text of exactly "0" is dropped; " 0" differs from it and is written as it stands.
    case TValueKind::String: {
        const QString& text = static_cast<const TQarnStringField&>(value).Value();
        return text == QLatin1String("0") ? QString() : text;
    }
    case TValueKind::Double: {
        const double number = static_cast<const TQarnDoubleField&>(value).Value();
        return number == 0 ? QString() : FloatToStr(number);
    }
    case TValueKind::DateTime: {
        const double day = static_cast<const TQarnDateTimeField&>(value).Value();
        return day == 0 ? QString() : FloatToStr(day);
    }
    // True is the default here, so an element without text means true and only False is spelled
    // out.
    case TValueKind::Boolean:
        return static_cast<const TQarnBooleanField&>(value).Value() ? QString() : QStringLiteral("False");
    // The default is the smallest int32 rather than zero, so an integer 0 is written as "0",
    // unlike a double 0.
    case TValueKind::Integer: {
        const int32_t number = static_cast<const TQarnIntegerField&>(value).Value();
        return number == INT32_MIN ? QString() : QString::number(number);
    }
    case TValueKind::Object:
        break;
    }
    return QString();
}

// Bare: elements and texts only, as the return file's data block holds them.
void WriteValue(pugi::xml_node element, TValueKind kind, const TQarnField& value, bool bare)
{
    // An element without text can stand for a zero, an empty text or a true; the type attribute
    // tells which kind of value it was.
    if (!bare) {
        element.append_attribute("type") = TypeName(kind);
        element.append_attribute("IsNull") = value.IsNull() ? "true" : "false";
        element.append_attribute("ZLTTag") = value.ZLTTag().toUtf8().constData();
    }
    const QString text = ValueText(kind, value);
    if (!text.isEmpty())
        element.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
}

void WriteObject(pugi::xml_node element, TQarnObject& object, bool bare)
{
    const int count = object.PublishedCount();
    for (int i = 0; i < count; ++i) {
        const TPublished property = object.Published(i);
        // The element is appended before the property is examined, so a name with neither value
        // nor object still appears, as an empty element.
        pugi::xml_node child = element.append_child(property.Name);
        if (property.Value)
            WriteValue(child, property.Kind, *property.Value, bare);
        else if (property.Object)
            WriteObject(child, *property.Object, bare);
    }
    if (TQarnCollection* collection = object.AsCollection()) {
        if (!bare) {
            element.append_attribute("Collection") = "True";
            element.append_attribute("Tag") = "0";
        }
        // A temporary item, not one of the collection's own, shows the item's structure. MetaData
        // is therefore written for an empty collection too, and stands before the Record elements.
        // If creating the item raises, the elements appended so far stay in the document.
        const std::unique_ptr<TQarnSection> specimen = collection->CreateItem();
        WriteObject(element.append_child("MetaData"), *specimen, bare);
        for (int i = 0; i < collection->Count(); ++i)
            WriteObject(element.append_child("Record"), *collection->Items(i), bare);
    }
}

// pugixml hands its output over in pieces, so each call appends to the text.
struct StringWriter : pugi::xml_writer {
    std::string Text;
    void write(const void* data, size_t size) override { Text.append(static_cast<const char*>(data), size); }
};

} // namespace XMLSerializerUnit

// Settings -----------------------------------------------------------------------------

QString TxsXMLSettings::Encoding() const
{
    // An existing declaration wins over FEncoding, so a change made directly in the shared
    // document shows here.
    if (const pugi::xml_node declaration = FOwner.Declaration()) {
        const QString encoding = QString::fromUtf8(declaration.attribute("encoding").value());
        return encoding.isEmpty() ? QStringLiteral("ISO-8859-1") : encoding;
    }
    return FEncoding;
}

void TxsXMLSettings::SetEncoding(const QString& encoding)
{
    FEncoding = encoding.trimmed().isEmpty() ? QStringLiteral("ISO-8859-1") : encoding.trimmed();
    // Without a document the field alone is enough, since GetXMLData reads it later. With one, the
    // declaration must change as well, because Encoding looks there first.
    if (pugi::xml_node declaration = FOwner.Declaration()) {
        pugi::xml_attribute attribute = declaration.attribute("encoding");
        if (!attribute)
            attribute = declaration.append_attribute("encoding");
        attribute = FEncoding.toUtf8().constData();
    }
}

TxsStandaloneType TxsXMLSettings::Standalone() const
{
    // A missing attribute reads as an empty text and so gives No; the case of "yes" does not
    // matter.
    if (const pugi::xml_node declaration = FOwner.Declaration())
        return QString::fromUtf8(declaration.attribute("standalone").value()).compare(QLatin1String("yes"),
                                                                                        Qt::CaseInsensitive)
                       == 0
                   ? TxsStandaloneType::Yes
                   : TxsStandaloneType::No;
    return FStandalone;
}

void TxsXMLSettings::SetStandalone(TxsStandaloneType standalone)
{
    FStandalone = standalone;
    if (pugi::xml_node declaration = FOwner.Declaration()) {
        pugi::xml_attribute attribute = declaration.attribute("standalone");
        if (!attribute)
            attribute = declaration.append_attribute("standalone");
        // No is written out here, while GetXMLData leaves the attribute out for it; Standalone
        // reads both as No.
        attribute = standalone == TxsStandaloneType::Yes ? "yes" : "no";
    }
}

// Serializer ---------------------------------------------------------------------------

TXMLSerializer::TXMLSerializer() : FSettings(*this) {}

TXMLSerializer::~TXMLSerializer() = default;

pugi::xml_node TXMLSerializer::Declaration() const
{
    // The null node tells the settings to use their own fields. Creating the document here instead
    // would recurse without end, because GetXMLData asks the settings, which call this method.
    if (!FDocument)
        return pugi::xml_node();
    for (pugi::xml_node node = FDocument->first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_declaration)
            return node;
    return pugi::xml_node();
}

std::shared_ptr<pugi::xml_document> TXMLSerializer::GetXMLData()
{
    if (!FDocument) {
        // Both settings are read before the declaration is appended. After that they would find it
        // still without attributes, and a chosen encoding would fall back to "ISO-8859-1".
        const QString encoding = FSettings.Encoding();
        const bool standalone = FSettings.Standalone() == TxsStandaloneType::Yes;
        FDocument = std::make_shared<pugi::xml_document>();
        pugi::xml_node declaration = FDocument->append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = encoding.toUtf8().constData();
        if (standalone)
            declaration.append_attribute("standalone") = "yes";
        FDocument->append_child("QarnDataStore");
    }
    return FDocument;
}

pugi::xml_node TXMLSerializer::SaveObject(TQarnObject* instance, const QString& nodeName, pugi::xml_node parent,
                                          bool resetXML)
{
    Q_UNUSED(nodeName);
    if (!instance)
        return pugi::xml_node();
    if (!parent)
        parent = GetXMLData()->document_element();
    // Every child goes, texts and comments included, but the parent's attributes stay.
    if (resetXML)
        while (parent.first_child())
            parent.remove_child(parent.first_child());
    pugi::xml_node element = parent.append_child(instance->ClassName().toUtf8().constData());
    XMLSerializerUnit::WriteObject(element, *instance, false);
    return element;
}

pugi::xml_node WriteObjectElements(pugi::xml_node parent, TQarnObject& instance)
{
    pugi::xml_node element = parent.append_child(instance.ClassName().toUtf8().constData());
    XMLSerializerUnit::WriteObject(element, instance, true);
    return element;
}

QByteArray TXMLSerializer::SaveToBytes()
{
    return XMLDocumentToBytes(*GetXMLData(), FSettings.WellFormated());
}

QByteArray XMLDocumentToBytes(const pugi::xml_document& document, bool indent)
{
    XMLSerializerUnit::StringWriter writer;
    // The intermediate form is UTF-8 whatever the declaration says, so no character is lost before
    // the target encoding is applied below.
    document.save(writer, "  ", indent ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
    const QString text = QString::fromUtf8(writer.Text.data(), qsizetype(writer.Text.size()));

    // Without a declaration this stays empty, and the bytes are made by the single-byte path
    // below.
    QString encoding;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_declaration)
            encoding = QString::fromUtf8(node.attribute("encoding").value());
    if (encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)
        return text.toUtf8();
    // Only our own ASCII names are markup, so any wider character stands in a text or
    // an attribute value, where a character reference means the same.
    QByteArray bytes;
    bytes.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character above U+FFFF gives one reference, not two. For
    // example U+00E9 becomes the single byte E9, while the euro sign, U+20AC, becomes a reference
    // with the number 8364.
    for (const char32_t code : text.toUcs4()) {
        if (code <= 0xFF)
            bytes.append(char(code));
        else
            bytes.append("&#" + QByteArray::number(uint(code)) + ';');
    }
    return bytes;
}
