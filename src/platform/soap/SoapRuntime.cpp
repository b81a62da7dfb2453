#include "platform/soap/SoapRuntime.h"

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>

#include <pugixml.hpp>

#include <cstdio>
#include <sstream>
#include <string_view>

namespace SoapRuntimeUnit {

const char* const EnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
const char* const XsiNs = "http://www.w3.org/2001/XMLSchema-instance";
const char* const XsdNs = "http://www.w3.org/2001/XMLSchema";

std::string Std(const QString& text) { return text.toStdString(); }

QString Q(const char* text) { return QString::fromUtf8(text); }

bool AnyItemName(const TSoapElement& element) { return element.ItemName && element.ItemName == std::string_view("*"); }

QString LocalName(const pugi::xml_node& node)
{
    const QString name = Q(node.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

pugi::xml_node ChildByLocalName(const pugi::xml_node& parent, const char* name)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && LocalName(child) == QLatin1String(name))
            return child;
    }
    return {};
}

pugi::xml_node FirstElement(const pugi::xml_node& parent)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            return child;
    }
    return {};
}

QString DateTimeText(const QDateTime& when)
{
    // Written by hand: large answers hold thousands of dates, and the general formatter
    // costs many times this.
    const QDateTime utc = when.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    if (date.year() < 1 || date.year() > 9999)
        return utc.toString(Qt::ISODateWithMs);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", date.year(), date.month(), date.day(),
                  time.hour(), time.minute(), time.second(), time.msec());
    return QString::fromLatin1(text);
}

QString ScalarText(const TSoapElement& element, const TSoapValue& value)
{
    switch (element.Kind) {
    case TSoapKind::Text:
    case TSoapKind::Decimal:
        return value.Text;
    case TSoapKind::Int:
    case TSoapKind::Unsigned:
        return QString::number(value.Number);
    case TSoapKind::Boolean:
        return value.Number ? QStringLiteral("true") : QStringLiteral("false");
    case TSoapKind::DateTime:
        return value.When.isValid() ? DateTimeText(value.When) : QString();
    case TSoapKind::Enum:
        if (element.EnumCount <= 0)
            return {};
        return Q(element.EnumNames[(value.Number >= 0 && value.Number < element.EnumCount) ? value.Number : 0]);
    case TSoapKind::Object:
    case TSoapKind::List:
        break;
    }
    return {};
}

// Reads a scalar text into value; raises ESoapError when it does not fit.
void ReadScalar(const TSoapElement& element, const QString& text, TSoapValue& value)
{
    bool ok = true;
    switch (element.Kind) {
    case TSoapKind::Text:
        value.Text = text;
        break;
    case TSoapKind::Decimal: {
        const QString trimmed = text.trimmed();
        static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
        if (!trimmed.isEmpty() && !decimal.match(trimmed).hasMatch())
            ok = false;
        value.Text = trimmed;
        break;
    }
    case TSoapKind::Int:
        value.Number = text.trimmed().toInt(&ok);
        break;
    case TSoapKind::Unsigned:
        value.Number = text.trimmed().toUInt(&ok);
        break;
    case TSoapKind::Boolean: {
        const QString t = text.trimmed();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            value.Number = 1;
        else if (t == QLatin1String("false") || t == QLatin1String("0"))
            value.Number = 0;
        else
            ok = false;
        break;
    }
    case TSoapKind::DateTime: {
        const QString t = text.trimmed();
        value.When = QDateTime::fromString(t, Qt::ISODateWithMs).toUTC();
        ok = t.isEmpty() || value.When.isValid();
        break;
    }
    case TSoapKind::Enum: {
        const QString t = text.trimmed();
        ok = false;
        for (int i = 0; i < element.EnumCount; ++i) {
            if (t == Q(element.EnumNames[i])) {
                value.Number = i;
                ok = true;
            }
        }
        break;
    }
    case TSoapKind::Object:
    case TSoapKind::List:
        break;
    }
    if (!ok)
        throw ESoapError(QStringLiteral("'%1' is not a valid value for %2").arg(text, Q(element.Name)));
    value.Specified = true;
}

class TWriter {
public:
    explicit TWriter(QString serviceNamespace) : FServiceNamespace(std::move(serviceNamespace)) {}

    // The object's elements into node, whose default namespace is currentNs.
    void WriteObject(pugi::xml_node node, const TSoapObject& object, const QString& currentNs)
    {
        const TSoapType& type = object.Type();
        const int count = type.ElementCount();
        for (int i = 0; i < count; ++i) {
            const TSoapElement& element = type.ElementAt(i);
            const TSoapValue& value = object.Value(i);
            if (element.Attribute) {
                if (value.Specified || !element.Optional)
                    node.append_attribute(element.Name) = Std(ScalarText(element, value)).c_str();
                continue;
            }
            const QString ns = NamespaceOf(element, ElementTypeNamespace(type, i));
            switch (element.Kind) {
            case TSoapKind::Object:
                if (value.Object && !value.Nil) {
                    // Inside the element its own namespace is the default one.
                    pugi::xml_node child = Element(node, element.Name, ns, currentNs);
                    WriteObject(child, *value.Object, ns);
                } else if (element.Nillable && (value.Nil || !element.Optional || value.Specified)) {
                    Nil(Element(node, element.Name, ns, currentNs));
                }
                break;
            case TSoapKind::List:
                WriteList(node, element, value, ns, currentNs);
                break;
            default:
                if (!value.Specified && element.Optional)
                    break;
                if (value.Nil && element.Nillable) {
                    Nil(Element(node, element.Name, ns, currentNs));
                    break;
                }
                Element(node, element.Name, ns, currentNs).text() = Std(ScalarText(element, value)).c_str();
                break;
            }
        }
    }

    QString ObjectNamespace(const TSoapObject& object, const QString& elementNs) const
    {
        const QString own = Q(object.Type().Namespace);
        return own.isEmpty() ? elementNs : own;
    }

private:
    // The namespace a type's element lies in: its own, else that of the type that declares it.
    QString ElementTypeNamespace(const TSoapType& type, int index) const
    {
        const TSoapType* declaring = &type;
        int baseCount = type.Base ? type.Base->ElementCount() : 0;
        while (declaring->Base && index < baseCount) {
            declaring = declaring->Base;
            baseCount = declaring->Base ? declaring->Base->ElementCount() : 0;
        }
        const QString ns = Q(declaring->Namespace);
        return ns.isEmpty() ? FServiceNamespace : ns;
    }

    QString NamespaceOf(const TSoapElement& element, const QString& typeNs) const
    {
        const QString own = Q(element.Namespace);
        return own.isEmpty() ? typeNs : own;
    }

    pugi::xml_node Element(pugi::xml_node parent, const char* name, const QString& ns, const QString& currentNs)
    {
        pugi::xml_node node = parent.append_child(name);
        if (ns != currentNs)
            node.append_attribute("xmlns") = Std(ns).c_str();
        return node;
    }

    void Nil(pugi::xml_node node) { node.append_attribute("xsi:nil") = "true"; }

    void WriteList(pugi::xml_node node, const TSoapElement& element, const TSoapValue& value, const QString& ns,
                   const QString& currentNs)
    {
        const bool wrapped = element.ItemName && *element.ItemName;
        const int count = element.ItemType ? int(value.Items.size()) : int(value.TextItems.size());
        if (!wrapped && count == 0)
            return;
        if (wrapped && count == 0 && element.Optional && !value.Specified)
            return;
        pugi::xml_node parent = node;
        QString parentNs = currentNs;
        if (wrapped) {
            parent = Element(node, element.Name, ns, currentNs);
            parentNs = ns;
        }
        const char* itemName = wrapped ? element.ItemName : element.Name;
        if (AnyItemName(element) && element.ItemType)
            itemName = element.ItemType->Name;
        for (int i = 0; i < count; ++i) {
            pugi::xml_node item = Element(parent, itemName, ns, parentNs);
            if (element.ItemType)
                WriteObject(item, *value.Items[size_t(i)], ns);
            else
                item.text() = Std(value.TextItems[i]).c_str();
        }
    }

    QString FServiceNamespace;
};

bool IsNilNode(const pugi::xml_node& node)
{
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const QString name = Q(attribute.name());
        if ((name == QLatin1String("nil") || name.endsWith(QLatin1String(":nil")))
            && (QLatin1String(attribute.value()) == QLatin1String("true") || QLatin1String(attribute.value()) == QLatin1String("1")))
            return true;
    }
    return false;
}

QString AllText(const pugi::xml_node& node)
{
    std::string text;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    return QString::fromStdString(text);
}

void ReadObject(const pugi::xml_node& node, TSoapObject& object)
{
    const TSoapType& type = object.Type();
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const int index = type.IndexOf(Q(attribute.name()));
        if (index >= 0 && type.ElementAt(index).Attribute)
            ReadScalar(type.ElementAt(index), Q(attribute.value()), object.Value(index));
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const int index = type.IndexOf(LocalName(child));
        if (index < 0)
            continue; // an element the type does not know is passed over
        const TSoapElement& element = type.ElementAt(index);
        if (element.Attribute)
            continue;
        TSoapValue& value = object.Value(index);
        if (IsNilNode(child)) {
            value.Specified = true;
            value.Nil = true;
            value.Object.reset();
            continue;
        }
        switch (element.Kind) {
        case TSoapKind::Object:
            if (!element.ItemType || !element.ItemType->Create)
                break;
            value.Object = element.ItemType->Create();
            ReadObject(child, *value.Object);
            value.Specified = true;
            break;
        case TSoapKind::List: {
            const bool wrapped = element.ItemName && *element.ItemName;
            QList<pugi::xml_node> items;
            if (wrapped) {
                for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling())
                    if (item.type() == pugi::node_element
                        && (AnyItemName(element) || LocalName(item) == Q(element.ItemName)))
                        items.append(item);
            } else {
                items.append(child);
            }
            for (const pugi::xml_node& item : items) {
                if (element.ItemType && element.ItemType->Create) {
                    value.Items.push_back(element.ItemType->Create());
                    ReadObject(item, *value.Items.back());
                } else if (!element.ItemType) {
                    value.TextItems.append(AllText(item));
                }
            }
            value.Specified = true;
            break;
        }
        default:
            ReadScalar(element, AllText(child), value);
            break;
        }
    }
}

// Whether c may stand in XML 1.0 text.
bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Refuses what the reader never parses: too large, not UTF-8, characters XML does not
// allow, a DOCTYPE (so no entity can be declared), references to undeclared entities.
void Screen(const QByteArray& text)
{
    if (text.size() > MaxSoapResponseSize)
        throw ESoapError(QStringLiteral("Invalid file format"));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(text);
    if (decoder.hasError())
        throw ESoapError(QStringLiteral("An invalid character was found in text content"));
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        char32_t c = decoded.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < decoded.size() && decoded.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(decoded.at(i), decoded.at(i + 1));
            ++i;
        }
        if (!IsXmlChar(c) && c != 0xFEFF)
            throw ESoapError(QStringLiteral("An invalid character was found in text content"));
    }
    if (decoded.contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive)
        || decoded.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive))
        throw ESoapError(QStringLiteral("Invalid file format"));
    // Entity references outside CDATA: only the five predefined ones and character references.
    static const QRegularExpression reference(QStringLiteral("&(?!(lt|gt|amp|apos|quot);|#[0-9]+;|#x[0-9A-Fa-f]+;)"));
    qsizetype from = 0;
    while (from < decoded.size()) {
        const qsizetype cdata = decoded.indexOf(QLatin1String("<![CDATA["), from);
        const qsizetype end = cdata < 0 ? decoded.size() : cdata;
        if (reference.match(QStringView(decoded).mid(from, end - from)).hasMatch())
            throw ESoapError(QStringLiteral("Invalid file format"));
        if (cdata < 0)
            break;
        const qsizetype close = decoded.indexOf(QLatin1String("]]>"), cdata);
        if (close < 0)
            break;
        from = close + 3;
    }
}

void Parse(const QByteArray& text, pugi::xml_document& doc)
{
    Screen(text);
    const pugi::xml_parse_result result =
        doc.load_buffer(text.constData(), size_t(text.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw ESoapError(QStringLiteral("Invalid file format"));
}

// The object element of a document: the first element inside its root.
pugi::xml_node DocumentObject(const QByteArray& text, pugi::xml_document& doc)
{
    Parse(text, doc);
    const pugi::xml_node node = FirstElement(FirstElement(doc));
    if (!node)
        throw ESoapError(QStringLiteral("Invalid file format"));
    return node;
}

QByteArray Serialise(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + QByteArray::fromStdString(out.str());
}

QMutex registryLock;
QMap<QString, const TSoapType*>& Registry()
{
    static QMap<QString, const TSoapType*> registry;
    return registry;
}

} // namespace SoapRuntimeUnit

int TSoapType::ElementCount() const
{
    return (Base ? Base->ElementCount() : 0) + int(Elements.size());
}

const TSoapElement& TSoapType::ElementAt(int index) const
{
    const int baseCount = Base ? Base->ElementCount() : 0;
    if (index < baseCount)
        return Base->ElementAt(index);
    return Elements.at(size_t(index - baseCount));
}

int TSoapType::IndexOf(const QString& name) const
{
    const int count = ElementCount();
    for (int i = 0; i < count; ++i) {
        if (name == QLatin1String(ElementAt(i).Name))
            return i;
    }
    return -1;
}

TSoapObject::TSoapObject(const TSoapType& type) : FType(&type), FValues(size_t(type.ElementCount())) {}

TSoapObject::~TSoapObject() = default;

TSoapObject::TSoapObject(TSoapObject&& other) noexcept : FType(other.FType), FValues(std::move(other.FValues))
{
    other.FValues = std::vector<TSoapValue>(size_t(other.FType->ElementCount()));
}

TSoapObject& TSoapObject::operator=(TSoapObject&& other) noexcept
{
    if (this != &other) {
        FType = other.FType;
        FValues = std::move(other.FValues);
        other.FValues = std::vector<TSoapValue>(size_t(other.FType->ElementCount()));
    }
    return *this;
}

int TSoapObject::IndexOf(const QString& name) const
{
    const int index = FType->IndexOf(name);
    if (index < 0)
        throw ESoapError(QStringLiteral("%1 has no element %2").arg(QString::fromUtf8(FType->Name), name));
    return index;
}

bool TSoapObject::IsSpecified(const QString& name) const { return Value(IndexOf(name)).Specified; }
QString TSoapObject::GetText(const QString& name) const { return Value(IndexOf(name)).Text; }

void TSoapObject::SetText(const QString& name, const QString& value)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.Text = value;
    slot.Nil = false;
    slot.Specified = true;
}

int64_t TSoapObject::GetNumber(const QString& name) const { return Value(IndexOf(name)).Number; }

void TSoapObject::SetNumber(const QString& name, int64_t value)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.Number = value;
    slot.Nil = false;
    slot.Specified = true;
}

QDateTime TSoapObject::GetDateTime(const QString& name) const { return Value(IndexOf(name)).When; }

void TSoapObject::SetDateTime(const QString& name, const QDateTime& value)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.When = value.toUTC();
    slot.Nil = false;
    slot.Specified = true;
}

void TSoapObject::SetNil(const QString& name)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot = TSoapValue();
    slot.Nil = true;
    slot.Specified = true;
}

bool TSoapObject::IsNil(const QString& name) const { return Value(IndexOf(name)).Nil; }
TSoapObject* TSoapObject::GetObject(const QString& name) const { return Value(IndexOf(name)).Object.get(); }

void TSoapObject::SetObject(const QString& name, std::unique_ptr<TSoapObject> object)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.Object = std::move(object);
    slot.Nil = false;
    slot.Specified = true;
}

int TSoapObject::ItemCount(const QString& name) const
{
    const TSoapValue& slot = Value(IndexOf(name));
    return slot.Items.empty() ? int(slot.TextItems.size()) : int(slot.Items.size());
}

TSoapObject& TSoapObject::ItemAt(const QString& name, int index) const { return *Value(IndexOf(name)).Items.at(size_t(index)); }

TSoapObject& TSoapObject::AppendItem(const QString& name)
{
    const int index = IndexOf(name);
    const TSoapElement& element = FType->ElementAt(index);
    if (element.Kind != TSoapKind::List || !element.ItemType || !element.ItemType->Create)
        throw ESoapError(QStringLiteral("%1 is no list of objects").arg(name));
    TSoapValue& slot = Value(index);
    slot.Items.push_back(element.ItemType->Create());
    slot.Specified = true;
    return *slot.Items.back();
}

QList<QString> TSoapObject::TextItems(const QString& name) const { return Value(IndexOf(name)).TextItems; }

void TSoapObject::AppendTextItem(const QString& name, const QString& value)
{
    TSoapValue& slot = Value(IndexOf(name));
    slot.TextItems.append(value);
    slot.Specified = true;
}

QString SoapAction(const QString& serviceNamespace, const QString& operation)
{
    return serviceNamespace + operation;
}

QByteArray WriteSoapRequest(const TSoapObject& message, const QString& serviceNamespace, const QString& wrapper)
{
    using namespace SoapRuntimeUnit;
    pugi::xml_document doc;
    pugi::xml_node envelope = doc.append_child("soap:Envelope");
    envelope.append_attribute("xmlns:soap") = EnvelopeNs;
    envelope.append_attribute("xmlns:xsi") = XsiNs;
    envelope.append_attribute("xmlns:xsd") = XsdNs;
    pugi::xml_node parent = envelope.append_child("soap:Body");
    TWriter writer(serviceNamespace);
    const QString messageNs = writer.ObjectNamespace(message, serviceNamespace);
    if (!wrapper.isEmpty()) {
        parent = parent.append_child(Std(wrapper).c_str());
        parent.append_attribute("xmlns") = Std(serviceNamespace).c_str();
    }
    pugi::xml_node node = parent.append_child(message.Type().Name);
    if (wrapper.isEmpty() || messageNs != serviceNamespace)
        node.append_attribute("xmlns") = Std(messageNs).c_str();
    writer.WriteObject(node, message, messageNs);
    return Serialise(doc);
}

void ReadSoapResponse(const QByteArray& envelope, TSoapObject& message, bool wrapped)
{
    using namespace SoapRuntimeUnit;
    pugi::xml_document doc;
    Parse(envelope, doc);
    const pugi::xml_node root = FirstElement(doc);
    if (LocalName(root) != QLatin1String("Envelope"))
        throw ESoapError(QStringLiteral("Invalid file format"));
    const pugi::xml_node body = ChildByLocalName(root, "Body");
    pugi::xml_node node = FirstElement(body);
    if (!node)
        throw ESoapError(QStringLiteral("Invalid file format"));
    if (LocalName(node) == QLatin1String("Fault")) {
        throw ESoapFault(AllText(ChildByLocalName(node, "faultcode")).trimmed(),
                         AllText(ChildByLocalName(node, "faultstring")).trimmed());
    }
    if (wrapped)
        node = FirstElement(node);
    if (!node)
        throw ESoapError(QStringLiteral("Invalid file format"));
    ReadObject(node, message);
}

QByteArray WriteSoapDocument(const TSoapObject& object, const QString& root, const QString& rootNamespace,
                             const QString& serviceNamespace)
{
    using namespace SoapRuntimeUnit;
    pugi::xml_document doc;
    pugi::xml_node top = doc.append_child(Std(root).c_str());
    top.append_attribute("xmlns") = Std(rootNamespace).c_str();
    top.append_attribute("xmlns:xsd") = XsdNs;
    top.append_attribute("xmlns:xsi") = XsiNs;
    TWriter writer(serviceNamespace);
    const QString ns = writer.ObjectNamespace(object, serviceNamespace);
    pugi::xml_node node = top.append_child(object.Type().Name);
    if (ns != rootNamespace)
        node.append_attribute("xmlns") = Std(ns).c_str();
    writer.WriteObject(node, object, ns);
    return Serialise(doc);
}

void ReadSoapDocument(const QByteArray& text, TSoapObject& object)
{
    pugi::xml_document doc;
    SoapRuntimeUnit::ReadObject(SoapRuntimeUnit::DocumentObject(text, doc), object);
}

std::unique_ptr<TSoapObject> ReadRegisteredSoapDocument(const QByteArray& text)
{
    using namespace SoapRuntimeUnit;
    pugi::xml_document doc;
    const pugi::xml_node node = DocumentObject(text, doc);
    const TSoapType* type = FindSoapType(LocalName(node));
    if (!type || !type->Create)
        return nullptr;
    std::unique_ptr<TSoapObject> object = type->Create();
    ReadObject(node, *object);
    return object;
}

void RegisterSoapType(const TSoapType& type)
{
    QMutexLocker locker(&SoapRuntimeUnit::registryLock);
    SoapRuntimeUnit::Registry().insert(QString::fromUtf8(type.Name), &type);
}

const TSoapType* FindSoapType(const QString& name)
{
    QMutexLocker locker(&SoapRuntimeUnit::registryLock);
    return SoapRuntimeUnit::Registry().value(name, nullptr);
}
