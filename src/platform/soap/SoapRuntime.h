// Our SOAP run time: message types described by data, written to and read from SOAP 1.1
// document/literal envelopes over pugixml.
//
// A message type is a TSoapType: its name, its namespace (empty: the service namespace
// the envelope is written in), a base type whose elements come first, and its elements
// in order. A message object (TSoapObject) keeps one slot per element and owns every
// nested object and list item; a move leaves the source empty.
#pragma once

#include "platform/TextError.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TSoapObject;
struct TSoapType;

enum class TSoapKind {
    Text,
    Int,      // 32-bit signed
    Unsigned, // 32-bit unsigned
    Boolean,
    Decimal,  // kept as its text, never through a floating-point number
    DateTime, // XML Schema date-time, kept as UTC
    Enum,     // by name; the value is the index of the name
    Object,
    List,     // of objects (ItemType) or of texts (no ItemType)
};

struct TSoapElement {
    const char* Name = "";
    TSoapKind Kind = TSoapKind::Text;
    // Optional elements are written only when set; required ones always, with their
    // defaults (empty, 0, false, the first enum name).
    bool Optional = false;
    // Written as xsi:nil when set to nil (or, for an object, when none is held).
    bool Nillable = false;
    // Written as an attribute of the type's element.
    bool Attribute = false;
    // A namespace of its own; empty: the type's.
    const char* Namespace = "";
    // Lists: the items' element name inside a wrapper element named Name; empty: every
    // item is an element named Name, without a wrapper. "*": a wrapper whose every child
    // element is an item, whatever its name (written under the item type's name).
    const char* ItemName = "";
    const TSoapType* ItemType = nullptr; // objects and lists of objects
    const char* const* EnumNames = nullptr;
    int EnumCount = 0;
};

struct TSoapType {
    const char* Name = "";
    const char* Namespace = ""; // empty: the service namespace of the envelope
    const TSoapType* Base = nullptr;
    std::vector<TSoapElement> Elements;
    // Makes an object of this type (or of the subclass that declares it).
    std::unique_ptr<TSoapObject> (*Create)() = nullptr;

    int ElementCount() const; // with the base's
    const TSoapElement& ElementAt(int index) const;
    // -1 when no element has that name.
    int IndexOf(const QString& name) const;
    int IndexOf(QLatin1String name) const;
};

// The value of one element.
struct TSoapValue {
    bool Specified = false; // set since the object was made
    bool Nil = false;
    QString Text;           // Text, Decimal
    int64_t Number = 0;     // Int, Unsigned, Boolean, Enum
    QDateTime When;         // DateTime: UTC, or the zone it was read with
    std::unique_ptr<TSoapObject> Object;
    std::vector<std::unique_ptr<TSoapObject>> Items;
    QList<QString> TextItems;
};

// A failure of the run time: a response that is no XML ("Invalid file format"), one with
// a character XML does not allow ("An invalid character was found in text content"), a
// DOCTYPE, a body too large, a value that does not fit its element.
class ESoapError : public ETextError {
public:
    using ETextError::ETextError;
};

// A SOAP fault of the server.
class ESoapFault : public ESoapError {
public:
    ESoapFault(const QString& faultCode, const QString& faultString)
        : ESoapError(faultString), FaultCode(faultCode), FaultString(faultString) {}
    QString FaultCode;
    QString FaultString;
};

// Memory for message objects and their slots: from the block of a copy being built on
// this thread (see CopyAsReadBack), else from the heap. A block is freed with the last
// piece taken from it, so a large copy is built from a few allocations and freed as few.
void* SoapAllocate(std::size_t size);
void SoapFree(void* memory) noexcept;

template <class T>
struct TSoapAllocator {
    using value_type = T;
    TSoapAllocator() = default;
    template <class U>
    TSoapAllocator(const TSoapAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(SoapAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { SoapFree(p); }
    template <class U>
    bool operator==(const TSoapAllocator<U>&) const noexcept { return true; }
};

namespace SoapRuntimeUnit {
struct TFill;
}

// Counts the changes made to message objects' values, on every thread: an object's text
// written when the count stood at some figure still holds while the count stands there.
uint64_t SoapChangeCount();
// Counted before the change is made.
void NoteSoapChange() noexcept;
// The call is made once, at the next change noted on this thread, before that change is
// made; then forgotten. A later call replaces it; nullptr forgets it.
using TSoapChangeCall = void (*)() noexcept;
void CallBeforeNextSoapChange(TSoapChangeCall call) noexcept;

class TSoapObject {
public:
    static void* operator new(std::size_t size) { return SoapAllocate(size); }
    static void operator delete(void* memory) noexcept { SoapFree(memory); }

    explicit TSoapObject(const TSoapType& type);
    virtual ~TSoapObject();
    TSoapObject(TSoapObject&& other) noexcept;
    TSoapObject& operator=(TSoapObject&& other) noexcept;
    TSoapObject(const TSoapObject&) = delete;
    TSoapObject& operator=(const TSoapObject&) = delete;

    const TSoapType& Type() const { return *FType; }

    // By element name; raise ESoapError for a name the type does not have.
    bool IsSpecified(const QString& name) const;
    QString GetText(const QString& name) const;
    void SetText(const QString& name, const QString& value);
    int64_t GetNumber(const QString& name) const;
    void SetNumber(const QString& name, int64_t value);
    QDateTime GetDateTime(const QString& name) const;
    void SetDateTime(const QString& name, const QDateTime& value);
    void SetNil(const QString& name);
    bool IsNil(const QString& name) const;
    // The nested object, or nullptr.
    TSoapObject* GetObject(const QString& name) const;
    TSoapObject* GetObject(QLatin1String name) const;
    // Replaces the nested object; the old one is freed.
    void SetObject(const QString& name, std::unique_ptr<TSoapObject> object);
    int ItemCount(const QString& name) const;
    TSoapObject& ItemAt(const QString& name, int index) const;
    TSoapObject& AppendItem(const QString& name);
    QList<QString> TextItems(const QString& name) const;
    void AppendTextItem(const QString& name, const QString& value);

    TSoapValue& Value(int index)
    {
        NoteSoapChange();
        return FValues.at(size_t(index));
    }
    const TSoapValue& Value(int index) const { return FValues.at(size_t(index)); }

protected:
    int IndexOf(const QString& name) const;
    int IndexOf(QLatin1String name) const;

private:
    // The reader and the read-back copy fill new objects without counting each value.
    friend struct SoapRuntimeUnit::TFill;
    const TSoapType* FType;
    std::vector<TSoapValue, TSoapAllocator<TSoapValue>> FValues;
};

// The largest response the reader accepts.
constexpr qsizetype MaxSoapResponseSize = 64 * 1024 * 1024;

QString SoapAction(const QString& serviceNamespace, const QString& operation);

// The request envelope of message under the service namespace; with wrapper, the message
// lies inside an element of that name (the operation), in the service namespace too.
QByteArray WriteSoapRequest(const TSoapObject& message, const QString& serviceNamespace,
                            const QString& wrapper = QString());
// Reads the response into message: the body's one element, or that element's one child
// when wrapped (whatever its name). Raises ESoapFault for a fault and ESoapError.
void ReadSoapResponse(const QByteArray& envelope, TSoapObject& message, bool wrapped = false);

// The object as the only child of an element root in namespace rootNamespace, and back
// (the first element child of root). Same rules as the envelopes.
QByteArray WriteSoapDocument(const TSoapObject& object, const QString& root, const QString& rootNamespace,
                             const QString& serviceNamespace);
void ReadSoapDocument(const QByteArray& text, TSoapObject& object);
// Where an element of a document's object stands in the document (empty when unwritten).
struct TSoapSpan {
    qsizetype Begin = 0;
    qsizetype End = 0;
};
// The same document, with where each element of the object stands in it (one span per
// element, by index); the element at substitute (-1: none) is written as the text given:
// that element as another document of the same type and namespaces holds it.
// One object's elements as a document holds them: the text between the object's tags,
// written under the default namespace Namespace.
struct TSoapWrittenElements {
    std::string Namespace;
    TSoapSpan Span;
    // Whether CopyAsReadBack gives a copy of the object written alike, judged on the way
    // without making it: the object then stands for what the document reads as, while
    // it does not change.
    bool ReadsBack = false;
};
// The same again; own (when given) learns where the object's own elements stand, and the
// elements of reused (when given) are taken as reusedText holds them wherever that very
// object's elements fall under the same namespace: the caller vouches that they are
// still written so (see SoapWrittenAlike); reusedAt (when given) learns where they went
// (-1: nowhere).
QByteArray WriteSoapDocument(const TSoapObject& object, const QString& root, const QString& rootNamespace,
                             const QString& serviceNamespace, std::vector<TSoapSpan>& spans, int substitute,
                             QByteArrayView substituteText, TSoapWrittenElements* own = nullptr,
                             const TSoapObject* reused = nullptr, const TSoapWrittenElements* reusedElements = nullptr,
                             QByteArrayView reusedText = {}, qsizetype* reusedAt = nullptr);
// Whether the writer writes the two objects' elements alike, value for value (false
// where it cannot tell cheaply).
bool SoapWrittenAlike(const TSoapObject& a, const TSoapObject& b);
// A new object of the type that names root's first child, when the registry holds that
// type; nullptr otherwise. Raises ESoapError as ReadSoapDocument.
std::unique_ptr<TSoapObject> ReadRegisteredSoapDocument(const QByteArray& text);
// What ReadSoapDocument gives for the document WriteSoapDocument writes of the object,
// into an object of the same type, made without writing or reading; nullptr where that
// reading might give anything else or fail (the document must then be read), e.g. for a
// value the reader refuses or an attribute. The document's
// size against MaxSoapResponseSize is the caller's to check.
// With writtenAlike, also whether writing the copy gives the same text as the object.
std::unique_ptr<TSoapObject> CopyAsReadBack(const TSoapObject& object, bool* writtenAlike = nullptr);

// The closed registry of message types by name (filled by explicit registration at
// start-up, never from a name found in a document).
void RegisterSoapType(const TSoapType& type);
const TSoapType* FindSoapType(const QString& name);
