// The one way in which the program opens an XML text, embedded or held in memory, as a
// parsed document and looks nodes and attributes up in it.
#pragma once

#include "core/Resources.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <pugixml.hpp>

#include <memory>
#include <stdexcept>
#include <vector>

// Raised when a text is no well-formed XML, or for an XPath expression that is none.
class EXMLError : public std::runtime_error {
public:
    explicit EXMLError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A node of a parsed document. It keeps its document alive, so a node never dangles,
// also after the TQarnXMLResource it came from is gone. A default node is nil.
class TQarnXMLNode {
public:
    TQarnXMLNode() = default;
    TQarnXMLNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node);

    bool IsNull() const { return !FNode; }
    explicit operator bool() const { return static_cast<bool>(FNode); }
    bool IsElement() const { return FNode.type() == pugi::node_element; }

    // Element name; empty for text nodes and nil.
    QString NodeName() const;
    // The text held directly by the element (its first text child), or a text node's text.
    QString Text() const;
    bool HasAttribute(const QString& name) const;
    // The attribute's value; empty when there is no such attribute.
    QString Attribute(const QString& name) const;

    // Child nodes as the parser keeps them (elements and non-blank text).
    int ChildCount() const;
    bool HasChildNodes() const { return static_cast<bool>(FNode.first_child()); }
    TQarnXMLNode FirstChild() const { return Wrap(FNode.first_child()); }
    TQarnXMLNode NextSibling() const { return Wrap(FNode.next_sibling()); }
    TQarnXMLNode Parent() const { return Wrap(FNode.parent()); }
    std::vector<TQarnXMLNode> ChildNodes() const;
    // The child elements named name, in document order.
    std::vector<TQarnXMLNode> Children(const QString& name) const;

    // For callers that need more of the parser than this wrapper offers; valid while
    // this node (or another of the same document) exists.
    pugi::xml_node Raw() const { return FNode; }

private:
    TQarnXMLNode Wrap(pugi::xml_node node) const { return TQarnXMLNode(FDocument, node); }

    std::shared_ptr<const pugi::xml_document> FDocument;
    pugi::xml_node FNode;
};

// String values for the $name variables of an XPath expression: outside text goes in
// here, never into the expression itself.
using TXPathVariables = QList<QPair<QString, QString>>;

// Where the parsed document keeps an element's text. InElements makes no node of it, so
// a large document takes far less memory, for readers that only ask elements for their
// Text(): the text is then no child node.
enum class TXMLTexts { AsChildNodes, InElements };

class TQarnXMLResource {
public:
    // loadAsResource: source names an embedded resource (found ignoring case); else
    // source is the XML text itself. Raises EResNotFound or EXMLError.
    TQarnXMLResource(const QString& source, bool loadAsResource, TXMLTexts texts = TXMLTexts::AsChildNodes);
    TQarnXMLResource(const TQarnXMLResource&) = delete;
    TQarnXMLResource& operator=(const TQarnXMLResource&) = delete;

    // The text of the named embedded resource (ReadResourceText). Raises EResNotFound.
    static QString LoadFromResource(const QString& resName);

    // A deep copy: changes made through the copy's nodes leave this document as it is.
    std::unique_ptr<TQarnXMLResource> Clone() const;

    // An empty name: the document element; else the first child element of the document
    // element with that name. Only direct children are searched.
    TQarnXMLNode FindNode(const QString& nodeName) const;
    // The first node the XPath expression selects, evaluated from the document element;
    // nil when nothing (or only an attribute) is selected. Raises EXMLError for an
    // expression that does not compile.
    TQarnXMLNode SelectNode(const QString& xPath, const TXPathVariables& variables = {}) const;
    // The attribute's value; empty when the node is nil or has no such attribute.
    static QString GetAttribute(const TQarnXMLNode& node, const QString& attributeName);

    TQarnXMLNode DocumentElement() const;

private:
    TQarnXMLResource() = default;

    std::shared_ptr<pugi::xml_document> FXMLContent;
};
