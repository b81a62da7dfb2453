/*
 * Parses XML text with pugixml and answers lookups in the resulting tree, converting QString to
 * UTF-8 on the way in and back on the way out. TQarnXMLResource fills one shared document in its
 * constructor, or throws, and hands out TQarnXMLNode values that share its ownership. Finding by
 * name and by XPath both start at the document element. A lookup that finds nothing gives a nil
 * node, on which further lookups give nil or empty results.
 */
#include "core/XMLResource.h"

#include "core/Resources.h"
#include "core/Utf8Bytes.h"

#include <QtCore/QByteArray>
#include <QtCore/QResource>

namespace XMLResourceUnit {

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// An element or attribute name for the parser. Names are short and plain ASCII: those
// are converted on the stack, since lookups by name run for every node of a definition.
class TName {
public:
    explicit TName(const QString& name)
    {
        const qsizetype size = name.size();
        // One byte is kept for the terminator: a name of 63 characters still fits, one of 64 goes
        // to fLong.
        if (size < qsizetype(sizeof fShort)) {
            qsizetype i = 0;
            for (; i < size && name.at(i).unicode() < 0x80; ++i)
                fShort[i] = char(name.at(i).unicode());
            // True only if each character was ASCII. "Größe" stops at i = 2, and the whole name is
            // then converted into fLong; the two characters already in fShort are ignored. An
            // empty name passes here as "".
            if (i == size) {
                fShort[size] = '\0';
                fText = fShort;
                return;
            }
        }
        fLong = Utf8(name);
        fText = fLong.c_str();
    }
    // fText can point into this object's own fShort, so a copied TName would point into the buffer
    // of its source.
    TName(const TName&) = delete;
    TName& operator=(const TName&) = delete;

    const char* c_str() const { return fText; }

private:
    char fShort[64];
    std::string fLong;
    const char* fText = nullptr;
};

QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The named resource's bytes. One stored uncompressed is read where it lies in the
// program, not copied: the parser copies what it keeps anyway.
QByteArray StoredBytes(const QString& name)
{
    const QString path = FindResourcePath(name);
    if (!path.isEmpty()) {
        const QResource resource(path);
        // A compressed resource must not take this path: data() would give the compressed bytes.
        // It goes to ReadResourceBytes, as does a name without a path.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    }
    return ReadResourceBytes(name);
}

// The named resource as UTF-8: the bytes themselves unless a byte-order mark names
// another encoding (the text of ReadResourceText, without a trip through QString).
QByteArray ResourceUtf8(const QString& name)
{
    return Utf8WithoutMark(StoredBytes(name), name != QLatin1String("Screens"));
}

} // namespace XMLResourceUnit

// Node ---------------------------------------------------------------------------------

TQarnXMLNode::TQarnXMLNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
    : FDocument(node ? std::move(document) : nullptr), FNode(node)
{
}

QString TQarnXMLNode::NodeName() const
{
    return XMLResourceUnit::FromUtf8(FNode.name());
}

QString TQarnXMLNode::Text() const
{
    if (FNode.type() == pugi::node_pcdata || FNode.type() == pugi::node_cdata)
        return XMLResourceUnit::FromUtf8(FNode.value());
    // child_value() finds the text in both TXMLTexts modes. With child nodes, <a>x<b/>y</a> gives
    // "x", not "xy".
    return XMLResourceUnit::FromUtf8(FNode.child_value());
}

bool TQarnXMLNode::HasAttribute(const QString& name) const
{
    // The temporary TName lives until the end of the full expression, so its pointer is valid
    // throughout the lookup.
    return static_cast<bool>(FNode.attribute(XMLResourceUnit::TName(name).c_str()));
}

QString TQarnXMLNode::Attribute(const QString& name) const
{
    // An absent attribute and an empty one both give an empty text; HasAttribute tells them apart.
    return XMLResourceUnit::FromUtf8(FNode.attribute(XMLResourceUnit::TName(name).c_str()).value());
}

int TQarnXMLNode::ChildCount() const
{
    // pugixml stores no count, so each call walks the whole child list; avoid it as a loop
    // condition.
    int count = 0;
    for (pugi::xml_node child = FNode.first_child(); child; child = child.next_sibling())
        ++count;
    return count;
}

std::vector<TQarnXMLNode> TQarnXMLNode::ChildNodes() const
{
    std::vector<TQarnXMLNode> nodes;
    for (pugi::xml_node child = FNode.first_child(); child; child = child.next_sibling())
        nodes.push_back(Wrap(child));
    return nodes;
}

std::vector<TQarnXMLNode> TQarnXMLNode::Children(const QString& name) const
{
    std::vector<TQarnXMLNode> nodes;
    // Converted once for the whole walk. Names are compared with their prefix: "Item" does not
    // match an element "a:Item".
    const XMLResourceUnit::TName wanted(name);
    for (pugi::xml_node child = FNode.child(wanted.c_str()); child; child = child.next_sibling(wanted.c_str()))
        nodes.push_back(Wrap(child));
    return nodes;
}

// Resource -----------------------------------------------------------------------------

TQarnXMLResource::TQarnXMLResource(const QString& source, bool loadAsResource, TXMLTexts texts)
    : FXMLContent(std::make_shared<pugi::xml_document>())
{
    // bytes may refer to the program's own data; that is enough, as load_buffer parses a copy of
    // its own.
    const QByteArray bytes = loadAsResource ? XMLResourceUnit::ResourceUtf8(source) : source.toUtf8();
    // The default parse keeps no DOCTYPE and never loads external entities or DTDs.
    const unsigned options = pugi::parse_default | (texts == TXMLTexts::InElements ? pugi::parse_embed_pcdata : 0u);
    // The encoding is stated because the bytes are UTF-8 by now, whatever the XML declaration in
    // the text says.
    const pugi::xml_parse_result result =
        FXMLContent->load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), options, pugi::encoding_utf8);
    if (!result) {
        // The offset counts UTF-8 bytes, not characters, so it lies further on than the QString
        // position after any non-ASCII text.
        throw EXMLError(QStringLiteral("%1 at offset %2%3")
                            .arg(XMLResourceUnit::FromUtf8(result.description()))
                            .arg(result.offset)
                            .arg(loadAsResource ? QStringLiteral(" of resource ") + source : QString()));
    }
}

QString TQarnXMLResource::LoadFromResource(const QString& resName)
{
    return ReadResourceText(resName);
}

std::unique_ptr<TQarnXMLResource> TQarnXMLResource::Clone() const
{
    // The default constructor is private, which rules out std::make_unique, and leaves FXMLContent
    // null until the next line.
    std::unique_ptr<TQarnXMLResource> copy(new TQarnXMLResource());
    copy->FXMLContent = std::make_shared<pugi::xml_document>();
    copy->FXMLContent->reset(*FXMLContent);
    return copy;
}

TQarnXMLNode TQarnXMLResource::DocumentElement() const
{
    return TQarnXMLNode(FXMLContent, FXMLContent->document_element());
}

TQarnXMLNode TQarnXMLResource::FindNode(const QString& nodeName) const
{
    const pugi::xml_node root = FXMLContent->document_element();
    if (!root || nodeName.isEmpty())
        return TQarnXMLNode(FXMLContent, root);
    return TQarnXMLNode(FXMLContent, root.child(XMLResourceUnit::TName(nodeName).c_str()));
}

TQarnXMLNode TQarnXMLResource::SelectNode(const QString& xPath, const TXPathVariables& variables) const
{
    const pugi::xml_node root = FXMLContent->document_element();
    if (!root)
        return TQarnXMLNode();
    pugi::xpath_variable_set set;
    // Names go in without the "$". Values are bound as strings, so Item[$n] with "2" tests for a
    // non-empty text and does not pick the second Item; that takes number($n).
    for (const auto& variable : variables)
        set.set(XMLResourceUnit::Utf8(variable.first).c_str(), XMLResourceUnit::Utf8(variable.second).c_str());
    try {
        // The set must be filled before this line, since compiling resolves the variables, and
        // must outlive the query. A variable that is not in it makes the expression invalid.
        const pugi::xpath_query query(XMLResourceUnit::Utf8(xPath).c_str(), variables.isEmpty() ? nullptr : &set);
        // "Item" looks among the children of the document element, while "/Root/Item" starts above
        // it. An expression that yields no node set, such as count(Item), throws and ends as
        // EXMLError.
        const pugi::xpath_node found = query.evaluate_node(root);
        return TQarnXMLNode(FXMLContent, found.node());
    } catch (const pugi::xpath_exception& e) {
        throw EXMLError(QStringLiteral("Invalid XPath expression %1: %2").arg(xPath, XMLResourceUnit::FromUtf8(e.what())));
    }
}

QString TQarnXMLResource::GetAttribute(const TQarnXMLNode& node, const QString& attributeName)
{
    return node.Attribute(attributeName);
}
