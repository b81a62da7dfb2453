// Objects of the web services' message types as XML text and back. The pre-fill handlers
// and the super co-contribution worksheets keep downloaded data in return fields so.
//
// A message type lists its properties, in order, to a visitor; the same list writes and
// reads it. Reading goes by known property names only: an element no property names is
// passed over, and nested objects are made by the property's own type, never from a
// name found in the text.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}
class TRemotable;
class TSoapObject;
struct TSoapSpan;
struct TSoapWrittenElements;

// An element or attribute name without its prefix.
std::string_view XmlLocalName(const char* name);
// The namespace an element's name is in (its prefix's, or the default one), from the
// declarations on it and its ancestors; empty when none is declared.
std::string XmlNamespaceOf(const pugi::xml_node& element);

// A property that holds one nested object, or none.
class TRemotableSlot {
public:
    virtual ~TRemotableSlot() = default;
    virtual TRemotable* Get() const = 0;
    // Replaces the object with a new one of the slot's type.
    virtual TRemotable& Create() = 0;
};

// A property that holds a list of objects of one type.
class TRemotableArray {
public:
    virtual ~TRemotableArray() = default;
    virtual int Count() const = 0;
    virtual TRemotable& At(int index) const = 0;
    // Appends a new object of the array's type.
    virtual TRemotable& Append() = 0;
    virtual void Clear() = 0;
};

class TRemotablePropertyVisitor {
public:
    virtual ~TRemotablePropertyVisitor() = default;
    virtual void Text(const char* name, QString& value) = 0;
    virtual void Integer(const char* name, int32_t& value) = 0;
    virtual void Double(const char* name, double& value) = 0;
    virtual void Boolean(const char* name, bool& value) = 0;
    // Written as an XML Schema date-time.
    virtual void DateTime(const char* name, TDateTime& value) = 0;
    virtual void Object(const char* name, TRemotableSlot& value) = 0;
    // One element per entry, each named after the property.
    virtual void Array(const char* name, TRemotableArray& value) = 0;
};

class TRemotable {
public:
    virtual ~TRemotable() = default;
    // The name of the object's element.
    virtual QString ClassName() const = 0;
    virtual void VisitProperties(TRemotablePropertyVisitor& visitor) = 0;
};

template <typename T>
class TRemotableRef final : public TRemotableSlot {
public:
    TRemotable* Get() const override { return FObject.get(); }
    TRemotable& Create() override
    {
        FObject = std::make_unique<T>();
        return *FObject;
    }
    T* operator->() const { return FObject.get(); }
    T* get() const { return FObject.get(); }
    void reset(std::unique_ptr<T> object = nullptr) { FObject = std::move(object); }

private:
    std::unique_ptr<T> FObject;
};

template <typename T>
class TRemotableList final : public TRemotableArray {
public:
    int Count() const override { return int(FItems.size()); }
    T& At(int index) const override { return *FItems.at(size_t(index)); }
    T& Append() override
    {
        FItems.push_back(std::make_unique<T>());
        return *FItems.back();
    }
    void Clear() override { FItems.clear(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

// The object as the only child of "Root" in "urn:TestNamespace", UTF-8. An empty text
// for no object or when anything fails; never raises.
QString ObjToXML(TRemotable* object);
// An empty text sets object to nullptr (the caller still owns what it held). Otherwise a
// leading "?" is dropped, the text parsed and the first child of Root read into the
// object (into nothing when it is nullptr). Raises EXMLError for a malformed text and
// EConvertError for a text that does not fit the object.
void XMLToObj(const QString& text, TRemotable*& object);

// The same document forms for the SOAP run time's message objects (element names as
// their types declare them).
QString ObjToXML(const TSoapObject& object);
// ObjToXML's text in UTF-8, with where each element of the object stands in it, the
// element at substitute (-1: none) written as the text given, and where the object's own
// elements stand and an object's elements reused (as WriteSoapDocument).
QByteArray ObjToXMLBytes(const TSoapObject& object, std::vector<TSoapSpan>& spans, int substitute = -1,
                         QByteArrayView substituteText = {}, TSoapWrittenElements* own = nullptr,
                         const TSoapObject* reused = nullptr, const TSoapWrittenElements* reusedElements = nullptr,
                         QByteArrayView reusedText = {}, qsizetype* reusedAt = nullptr);
// Raises EXMLError for a text that is no document or does not fit the object.
void XMLToObj(const QString& text, TSoapObject& object);
// A new object of the type that Root's first child names, made only when the run time's
// closed registry holds that type; nullptr for an empty text or a type it does not hold.
std::unique_ptr<TSoapObject> XMLToRegisteredObj(const QString& text);
