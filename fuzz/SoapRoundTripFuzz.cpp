// libFuzzer entry for the SOAP reader and writer: whatever answer reads is written as a
// stored document, which must read again as the same object and be written the same way.
#include "platform/soap/SoapRuntime.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace SoapRoundTripFuzzUnit {

std::unique_ptr<TSoapObject> NewItem();
std::unique_ptr<TSoapObject> NewMessage();

TSoapElement Element(const char* name, TSoapKind kind)
{
    TSoapElement element;
    element.Name = name;
    element.Kind = kind;
    element.Optional = true;
    return element;
}

const TSoapType& ItemType()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "Item";
        t.Create = &NewItem;
        t.Elements = {Element("Text", TSoapKind::Text), Element("Amount", TSoapKind::Decimal)};
        return t;
    }();
    return type;
}

// A message of every element form the answers use.
const TSoapType& MessageType()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "Message";
        t.Create = &NewMessage;
        TSoapElement version = Element("version", TSoapKind::Text);
        version.Attribute = true;
        TSoapElement items = Element("Items", TSoapKind::List);
        items.ItemName = "Item";
        items.ItemType = &ItemType();
        TSoapElement texts = Element("Texts", TSoapKind::List);
        texts.ItemName = "string";
        TSoapElement child = Element("Child", TSoapKind::Object);
        child.ItemType = &ItemType();
        TSoapElement status = Element("Status", TSoapKind::Text);
        status.Nillable = true;
        t.Elements = {status, Element("Count", TSoapKind::Int), Element("Flag", TSoapKind::Boolean),
                      Element("When", TSoapKind::DateTime), child, items, texts, version};
        return t;
    }();
    return type;
}

std::unique_ptr<TSoapObject> NewItem() { return std::make_unique<TSoapObject>(ItemType()); }
std::unique_ptr<TSoapObject> NewMessage() { return std::make_unique<TSoapObject>(MessageType()); }

} // namespace SoapRoundTripFuzzUnit

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace SoapRoundTripFuzzUnit;
    const QByteArray answer(reinterpret_cast<const char*>(data), qsizetype(size));
    TSoapObject read(MessageType());
    try {
        ReadSoapResponse(answer, read);
    } catch (const ESoapError&) {
        return 0;
    }
    const QByteArray stored = WriteSoapDocument(read, "Root", "urn:fuzz", "urn:fuzz/svc/");
    TSoapObject again(MessageType());
    try {
        ReadSoapDocument(stored, again);
    } catch (const ESoapError&) {
        std::abort(); // written, and not read back
    }
    if (WriteSoapDocument(again, "Root", "urn:fuzz", "urn:fuzz/svc/") != stored)
        std::abort(); // read back as something else
    return 0;
}
