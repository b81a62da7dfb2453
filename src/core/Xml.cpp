/*
 * Turns message objects into XML text under a Root element and reads them back. For a TRemotable,
 * the object's VisitProperties drives the work: it calls a TWriter, which appends elements, or a
 * TReader, which looks them up, and both recurse into nested objects with a new visitor for each
 * element. For a TSoapObject, the work is passed to the SOAP run time. Writing reports failure as
 * an empty result, whereas reading throws.
 */
#include "core/Xml.h"

#include "core/XMLResource.h"

#include "platform/soap/SoapRuntime.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>

#include <pugixml.hpp>

#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

// The result is a view into name, so it is valid only as long as that text is. "soap:Body" gives
// "Body"; a name without a colon comes back whole.
std::string_view XmlLocalName(const char* name)
{
    const std::string_view full(name);
    const size_t colon = full.find(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

std::string XmlNamespaceOf(const pugi::xml_node& element)
{
    const std::string_view full(element.name());
    const size_t colon = full.find(':');
    // "a:Item" looks for the attribute "xmlns:a", "Item" for plain "xmlns".
    const std::string attribute =
        colon == std::string_view::npos ? std::string("xmlns") : "xmlns:" + std::string(full.substr(0, colon));
    // The walk starts at the element itself, so the nearest declaration wins. An empty xmlns=""
    // also ends it, because the test is for the attribute's presence and not its value.
    for (pugi::xml_node node = element; node; node = node.parent())
        if (const pugi::xml_attribute declared = node.attribute(attribute.c_str()))
            return declared.value();
    return std::string();
}

namespace XmlUnit {

// ObjToXML writes this name and the namespace below, and XMLToObj demands both; changing either
// makes texts already stored unreadable.
const char* const RootElement = "Root";
const char* const RootNamespace = "urn:TestNamespace";
const char* const SchemaNamespace = "http://www.w3.org/2001/XMLSchema";
const char* const SchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

pugi::xml_node FirstChildElement(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return child;
    return pugi::xml_node();
}

QString DateTimeText(TDateTime value)
{
    // In this pattern mm is the month and nn the minutes, giving for example 2024-03-05T14:07:09.
    // Fractions of a second are not written, though the reader accepts them.
    return FormatDateTime(QStringLiteral("yyyy-mm-dd'T'hh:nn:ss"), value);
}

[[noreturn]] void Misfit(const char* name, const QString& text)
{
    // Both values go into one arg() call, so a "%2" inside the text is not taken for a
    // placeholder.
    throw EConvertError(QStringLiteral("'%1' is no valid value of %2").arg(text, FromUtf8(name)));
}

// Writes each visited property as a child of FElement, in the order of the visits. FElement is
// only a handle; the document in ObjToXML owns the tree and must outlive the writer.
class TWriter final : public TRemotablePropertyVisitor {
public:
    explicit TWriter(pugi::xml_node element) : FElement(element) {}

    void Text(const char* name, QString& value) override { Add(name, value); }
    void Integer(const char* name, int32_t& value) override { Add(name, IntToStr(value)); }
    void Double(const char* name, double& value) override { Add(name, FloatToStr(value)); }
    void Boolean(const char* name, bool& value) override
    {
        Add(name, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void DateTime(const char* name, TDateTime& value) override { Add(name, DateTimeText(value)); }
    void Object(const char* name, TRemotableSlot& value) override
    {
        // An empty slot writes no element.
        if (TRemotable* object = value.Get())
            Write(FElement.append_child(name), *object);
    }
    void Array(const char* name, TRemotableArray& value) override
    {
        // Entries become direct children of FElement with no element around the list, so an empty
        // list leaves no trace in the text.
        for (int i = 0; i < value.Count(); ++i)
            Write(FElement.append_child(name), value.At(i));
    }

    static void Write(pugi::xml_node element, TRemotable& object)
    {
        TWriter writer(element);
        // VisitProperties calls back into Object and Array, which call Write again; this recursion
        // covers the whole object tree.
        object.VisitProperties(writer);
    }

private:
    void Add(const char* name, const QString& text)
    {
        // The element is added even for an empty text, so reading it back sets an empty value
        // instead of keeping the old one. pugixml escapes markup characters when saving.
        FElement.append_child(name).text().set(Utf8(text).c_str());
    }

    pugi::xml_node FElement;
};

// Fills an object from the children of FElement. A property without an element keeps the value it
// had, so defaults survive. Each property is searched for from the first child, so the order of
// elements does not matter; of duplicates, a single-valued property takes the first.
class TReader final : public TRemotablePropertyVisitor {
public:
    explicit TReader(pugi::xml_node element) : FElement(element) {}

    void Text(const char* name, QString& value) override
    {
        if (const pugi::xml_node child = Find(name))
            value = FromUtf8(child.child_value());
    }
    void Integer(const char* name, int32_t& value) override
    {
        if (const pugi::xml_node child = Find(name)) {
            const QString text = FromUtf8(child.child_value());
            if (!TryStrToInt(text.trimmed(), value))
                Misfit(name, text);
        }
    }
    void Double(const char* name, double& value) override
    {
        if (const pugi::xml_node child = Find(name)) {
            const QString text = FromUtf8(child.child_value());
            if (!TryStrToFloat(text, value))
                Misfit(name, text);
        }
    }
    void Boolean(const char* name, bool& value) override
    {
        if (const pugi::xml_node child = Find(name)) {
            const QString text = FromUtf8(child.child_value()).trimmed();
            // The four spellings of an XML Schema boolean. Case counts: "True" ends in Misfit.
            if (text == QLatin1String("true") || text == QLatin1String("1"))
                value = true;
            else if (text == QLatin1String("false") || text == QLatin1String("0"))
                value = false;
            else
                Misfit(name, text);
        }
    }
    void DateTime(const char* name, TDateTime& value) override
    {
        if (const pugi::xml_node child = Find(name)) {
            const QString text = FromUtf8(child.child_value()).trimmed();
            // A "T" marks a date with a time; without it the text is read as a date alone.
            if (text.contains(QLatin1Char('T'))) {
                const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
                if (!parsed.isValid())
                    Misfit(name, text);
                value = QDateTimeToDateTime(parsed);
            } else {
                // Ten characters hold yyyy-mm-dd, which cuts off a zone: "2024-03-05+10:00" is
                // read as 2024-03-05.
                const QDate parsed = QDate::fromString(text.left(10), Qt::ISODate);
                if (!parsed.isValid())
                    Misfit(name, text);
                value = QDateToDateTime(parsed);
            }
        }
    }
    void Object(const char* name, TRemotableSlot& value) override
    {
        if (const pugi::xml_node child = Find(name)) {
            TRemotable* object = value.Get();
            // An object already in the slot is read into, not replaced, so its properties that the
            // text does not mention stay as they are.
            Read(child, object ? *object : value.Create());
        }
    }
    void Array(const char* name, TRemotableArray& value) override
    {
        pugi::xml_node child = Find(name);
        if (!child)
            return;
        // Reached only when at least one element exists; otherwise the list keeps its entries.
        // Clearing first makes the text replace the list and not extend it.
        value.Clear();
        // Entries need not be adjacent: from A, B, A both A elements are read, in document order.
        for (; child; child = Next(child, name))
            Read(child, value.Append());
    }

    static void Read(pugi::xml_node element, TRemotable& object)
    {
        TReader reader(element);
        object.VisitProperties(reader);
    }

private:
    static bool Named(pugi::xml_node node, const char* name)
    {
        // Only the local name counts, so "x:Name" matches "Name" whatever namespace x stands for.
        // The namespace is checked on Root alone.
        return node.type() == pugi::node_element && XmlLocalName(node.name()) == std::string_view(name);
    }

    pugi::xml_node Find(const char* name) const
    {
        for (pugi::xml_node child = FElement.first_child(); child; child = child.next_sibling())
            if (Named(child, name))
                return child;
        return pugi::xml_node();
    }

    static pugi::xml_node Next(pugi::xml_node node, const char* name)
    {
        // Starts behind node, which is what moves the loop in Array forward.
        for (pugi::xml_node next = node.next_sibling(); next; next = next.next_sibling())
            if (Named(next, name))
                return next;
        return pugi::xml_node();
    }

    pugi::xml_node FElement;
};

} // namespace XmlUnit

QString ObjToXML(TRemotable* object)
{
    namespace U = XmlUnit;
    if (!object)
        return QString();
    try {
        pugi::xml_document document;
        // The declaration has to be the document's first child; with one present, save() adds none
        // of its own.
        pugi::xml_node declaration = document.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        pugi::xml_node root = document.append_child(U::RootElement);
        // As the default namespace, this also covers the unprefixed elements below Root, which
        // carry no declaration themselves.
        root.append_attribute("xmlns") = U::RootNamespace;
        root.append_attribute("xmlns:xsd") = U::SchemaNamespace;
        root.append_attribute("xmlns:xsi") = U::SchemaInstanceNamespace;
        U::TWriter::Write(root.append_child(U::Utf8(object->ClassName()).c_str()), *object);
        std::ostringstream out;
        document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
        return QString::fromStdString(out.str());
    } catch (...) {
        return QString();
    }
}

void XMLToObj(const QString& text, TRemotable*& object)
{
    namespace U = XmlUnit;
    if (text.isEmpty()) {
        // object is a reference, so this changes the caller's own pointer.
        object = nullptr;
        return;
    }
    // A byte-order mark that an earlier conversion turned into "?".
    const QByteArray bytes = (text.startsWith(QLatin1Char('?')) ? text.mid(1) : text).toUtf8();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw EXMLError(QStringLiteral("%1 at offset %2").arg(U::FromUtf8(parsed.description())).arg(parsed.offset));

    pugi::xml_node root;
    // Goes through the top-level nodes, passing over declaration and comments, up to the first
    // element that fits in name and namespace. The prefix is free: <t:Root
    // xmlns:t="urn:TestNamespace"> is accepted.
    for (pugi::xml_node node = document.first_child(); node && !root; node = node.next_sibling())
        if (node.type() == pugi::node_element && XmlLocalName(node.name()) == U::RootElement &&
            XmlNamespaceOf(node) == U::RootNamespace)
            root = node;
    // With no Root found, root is null and so is its first child, so the one test below covers
    // both a missing and an empty Root. The element's name is not compared with ClassName().
    const pugi::xml_node element = U::FirstChildElement(root);
    if (!element)
        throw EConvertError(QStringLiteral("The text holds no object in Root of %1").arg(U::FromUtf8(U::RootNamespace)));
    // Properties are set as they are visited: if one throws, those before it have already changed.
    // Without an object, the text has still been checked up to this point.
    if (object)
        U::TReader::Read(element, *object);
}

QString ObjToXML(const TSoapObject& object)
{
    try {
        const QString ns = QString::fromLatin1(XmlUnit::RootNamespace);
        return QString::fromUtf8(WriteSoapDocument(object, QString::fromLatin1(XmlUnit::RootElement), ns, ns));
    } catch (...) {
        return QString();
    }
}

QByteArray ObjToXMLBytes(const TSoapObject& object, std::vector<TSoapSpan>& spans, int substitute,
                         QByteArrayView substituteText, TSoapWrittenElements* own, const TSoapObject* reused,
                         const TSoapWrittenElements* reusedElements, QByteArrayView reusedText,
                         qsizetype* reusedAt)
{
    try {
        const QString ns = QString::fromLatin1(XmlUnit::RootNamespace);
        return WriteSoapDocument(object, QString::fromLatin1(XmlUnit::RootElement), ns, ns, spans, substitute,
                                 substituteText, own, reused, reusedElements, reusedText, reusedAt);
    } catch (...) {
        // Empty bytes mean failure; test for them before using any position from spans.
        return QByteArray();
    }
}

void XMLToObj(const QString& text, TSoapObject& object)
{
    // Only one leading "?" goes: "?<Root" becomes "<Root", while a text that starts with "<?xml"
    // is left alone.
    const QString body = text.startsWith(QLatin1Char('?')) ? text.mid(1) : text;
    try {
        // An empty text gets no special treatment here, unlike in the overload for TRemotable; it
        // goes to the run time like any other.
        ReadSoapDocument(body.toUtf8(), object);
    } catch (const ESoapError& error) {
        throw EXMLError(error.Text());
    }
}

std::unique_ptr<TSoapObject> XMLToRegisteredObj(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    const QString body = text.startsWith(QLatin1Char('?')) ? text.mid(1) : text;
    try {
        return ReadRegisteredSoapDocument(body.toUtf8());
    } catch (const ESoapError& error) {
        // Only ESoapError is turned into EXMLError; other exceptions pass through unchanged.
        throw EXMLError(error.Text());
    }
}
