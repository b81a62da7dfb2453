/*
 * Keeps the published XML document and the master keys in two function-local statics, built on
 * first use and shared by all callers. SetQarnData swaps the document, QarnDataElement finds the
 * element that paths start from, and FieldElementValue turns a field element into a typed value.
 * GetQarnData hands out a shared reference, so a caller can keep a document alive after it is
 * replaced.
 */
#include "reports/DataSetHelper.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/RunTimeBoolean.h"

#include <cstring>

namespace DataSetHelperUnit {
std::shared_ptr<pugi::xml_document>& Slot()
{
    static std::shared_ptr<pugi::xml_document> document;
    return document;
}

TMasterKeys& Keys()
{
    static TMasterKeys keys;
    return keys;
}

QVariant ToBoolean(const QString& text)
{
    // Stays true when the text cannot be read, so an empty element counts as true.
    bool value = true;
    TryStrToBool(text, value);
    return value;
}
} // namespace DataSetHelperUnit

void SetQarnData(std::shared_ptr<pugi::xml_document> document)
{
    DataSetHelperUnit::Slot() = std::move(document);
}

std::shared_ptr<pugi::xml_document> GetQarnData()
{
    return DataSetHelperUnit::Slot();
}

pugi::xml_node QarnDataElement()
{
    const std::shared_ptr<pugi::xml_document>& document = DataSetHelperUnit::Slot();
    if (!document)
        return pugi::xml_node();
    // An emptied document has no document element; pugixml's null node passes through child() and
    // comes back null.
    return document->document_element().child("TQarnData");
}

std::shared_ptr<pugi::xml_document> ParseQarnData(const QByteArray& utf8)
{
    auto document = std::make_shared<pugi::xml_document>();
    // parse_default reads no document type declaration and expands no entity of one.
    const pugi::xml_parse_result result =
        document->load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        return nullptr;
    return document;
}

TMasterKeys& MasterKeys()
{
    return DataSetHelperUnit::Keys();
}

void ResetDataSetHelper()
{
    DataSetHelperUnit::Slot().reset();
    DataSetHelperUnit::Keys() = TMasterKeys();
}

// A null or untyped element is accepted: pugixml gives empty strings for it, so the type tests
// fail and the plain text is returned.
QVariant FieldElementValue(pugi::xml_node element)
{
    const QString text = QString::fromUtf8(element.text().get());
    const char* type = element.attribute("type").value();
    if (std::strcmp(type, "TQarnDoubleField") == 0)
        return StrToFloatDef(text, 0);
    if (std::strcmp(type, "TQarnBooleanField") == 0)
        return DataSetHelperUnit::ToBoolean(text);
    if (std::strcmp(type, "TQarnDateTimeField") == 0)
        return DateToStr(StrToFloatDef(text, 0));
    return text;
}
