// The XML data store: an object written under the root "QarnDataStore", one element per
// published property, recursively. Report printing and the export read the document by
// element path; nothing reads it back into objects.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <pugixml.hpp>

#include <memory>

class TQarnObject;
class TXMLSerializer;

enum class TxsStandaloneType { No, Yes };

class TxsXMLSettings {
public:
    explicit TxsXMLSettings(TXMLSerializer& owner) : FOwner(owner) {}

    // The declaration's encoding; "ISO-8859-1" when it names none. An empty text sets
    // "ISO-8859-1".
    QString Encoding() const;
    void SetEncoding(const QString& encoding);
    TxsStandaloneType Standalone() const;
    void SetStandalone(TxsStandaloneType standalone);
    bool XSNormalization() const { return FXSNormalization; }
    void SetXSNormalization(bool value) { FXSNormalization = value; }
    // Whether the document's text is indented when it becomes bytes.
    bool WellFormated() const { return FWellFormated; }
    void SetWellFormated(bool value) { FWellFormated = value; }

private:
    TXMLSerializer& FOwner;
    QString FEncoding = QStringLiteral("ISO-8859-1");
    TxsStandaloneType FStandalone = TxsStandaloneType::No;
    bool FXSNormalization = true;
    bool FWellFormated = false;
};

class TXMLSerializer {
public:
    TXMLSerializer();
    ~TXMLSerializer();
    TXMLSerializer(const TXMLSerializer&) = delete;
    TXMLSerializer& operator=(const TXMLSerializer&) = delete;

    // The document, made on first use; it outlives the serializer for whoever holds it.
    std::shared_ptr<pugi::xml_document> GetXMLData();
    // Writes the object as the last child of parent (of the root without one), always
    // named after its class; nodeName is not used. resetXML removes the parent's
    // children first. Nothing for no object. Raises EClassNotFound when a collection's
    // item class is not registered.
    pugi::xml_node SaveObject(TQarnObject* instance, const QString& nodeName = QString(),
                              pugi::xml_node parent = pugi::xml_node(), bool resetXML = false);
    TxsXMLSettings& XMLSettings() { return FSettings; }

    // The document as bytes in its declared encoding; characters that encoding cannot
    // hold are written as numeric character references.
    QByteArray SaveToBytes();

private:
    friend class TxsXMLSettings;
    pugi::xml_node Declaration() const;

    TxsXMLSettings FSettings;
    std::shared_ptr<pugi::xml_document> FDocument;
};

// The object as the last child of parent with elements and texts only (no attributes),
// as the data block of a return file holds it; raises as SaveObject does.
pugi::xml_node WriteObjectElements(pugi::xml_node parent, TQarnObject& instance);

// Any data-store document as bytes (see SaveToBytes); indent for a readable layout.
QByteArray XMLDocumentToBytes(const pugi::xml_document& document, bool indent);
