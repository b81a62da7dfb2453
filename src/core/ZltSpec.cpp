/*
 * Turns an XML tag specification into a flat list of entries in document order. GetZltSpec walks
 * the specification's nodes and picks the shape of the entries by element name; the
 * InsertExpRecord overloads build the records, with ToSmallInt and FirstChar converting attribute
 * text on the way. Nesting is not kept as a tree: a grid or worksheet header is followed directly
 * by its child tags. A failed conversion throws out of the walk, so a caller gets the whole list
 * or none.
 */
#include "core/ZltSpec.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/XMLResource.h"

#include <limits>

namespace ZltSpecUnit {

const QChar Blank = QLatin1Char(' ');

// Field numbers and lengths are 16-bit in the list; a value beyond that is a broken resource.
int16_t ToSmallInt(const QString& text)
{
    const int value = StrToInt(text);
    // The range is tested before the cast, which would otherwise wrap quietly: 40000 would be
    // stored as -25536.
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw EConvertError(QStringLiteral("'%1' is out of range").arg(text));
    return static_cast<int16_t>(value);
}

QChar FirstChar(const QString& text)
{
    // at(0) needs a non-empty string, so an absent attribute becomes a blank here, while
    // FirstCharText keeps it empty.
    return text.isEmpty() ? Blank : text.at(0);
}

QString FirstCharText(const QString& text)
{
    return text.left(1);
}

void InsertExpRecord(TExpList& list, int16_t fieldNumber, int16_t maxLength, const QString& displayText,
                     const QString& unCheckedValue, const QString& checkedValue, QChar dataType, QChar mandatory,
                     const QString& tag, int16_t childCount)
{
    auto record = std::make_unique<TExpRecord>();
    record->FieldNumber = fieldNumber;
    record->MaxLength = maxLength;
    record->DisplayText = displayText;
    record->UnCheckedValue = unCheckedValue;
    record->CheckedValue = checkedValue;
    record->DataType = dataType;
    record->Mandatory = mandatory;
    record->TagStr = tag;
    record->ChildNodesCount = childCount;
    list.push_back(std::move(record));
}

// One entry from a Tag, with the field number, mandatory and checked values taken from
// one of its Field alternatives when there is one.
void InsertExpRecord(TExpList& list, const TQarnXMLNode& tag, const TQarnXMLNode& field)
{
    // A default-constructed field node means there is no alternative, and the tag then supplies
    // these values itself.
    const TQarnXMLNode& own = field ? field : tag;
    const QString length = tag.Attribute(QStringLiteral("length"));
    // The field number must be present and numeric; only the length may be missing, and it then
    // becomes 0.
    InsertExpRecord(list, ToSmallInt(own.Attribute(QStringLiteral("fieldNumber"))),
                    length.isEmpty() ? int16_t(0) : ToSmallInt(length), tag.Attribute(QStringLiteral("displayText")),
                    FirstCharText(own.Attribute(QStringLiteral("unchecked"))),
                    FirstCharText(own.Attribute(QStringLiteral("checked"))), FirstChar(tag.Attribute(QStringLiteral("type"))),
                    FirstChar(own.Attribute(QStringLiteral("mandatory"))), tag.Attribute(QStringLiteral("name")),
                    static_cast<int16_t>(tag.ChildCount()));
}

void InsertExpRecord(TExpList& list, const TQarnXMLNode& tag)
{
    InsertExpRecord(list, tag, TQarnXMLNode());
}

void InsertTags(TExpList& list, const TQarnXMLNode& parent)
{
    // Goes one level deep and uses the plain overload, so alternatives below a nested tag get no
    // entries of their own.
    for (const TQarnXMLNode& tag : parent.Children(QStringLiteral("Tag")))
        InsertExpRecord(list, tag);
}

} // namespace ZltSpecUnit

TExpList GetZltSpec(const QString& resourceName)
{
    using namespace ZltSpecUnit;
    const TQarnXMLResource document(resourceName, true);
    TExpList list;
    for (const TQarnXMLNode& node : document.FindNode(QString()).ChildNodes()) {
        const QString kind = node.NodeName();
        if (kind == QLatin1String("Tag")) {
            const TQarnXMLNode first = node.FirstChild();
            // Only the first child decides. A tag whose first child holds three field elements
            // gives three entries that share the tag's name, type and length.
            if (first.HasChildNodes()) {
                // One tag over several alternative fields: an entry per field, none for the tag.
                for (const TQarnXMLNode& field : first.ChildNodes()) {
                    // Text or comment nodes between the fields carry no field number and would
                    // make the conversion throw.
                    if (field.IsElement())
                        InsertExpRecord(list, node, field);
                }
            } else {
                InsertExpRecord(list, node);
            }
        } else if (kind == QLatin1String("Grid")) {
            // Unlike a tag, a grid must state its length.
            InsertExpRecord(list, ToSmallInt(node.Attribute(QStringLiteral("fieldNumber"))),
                            ToSmallInt(node.Attribute(QStringLiteral("length"))), node.Attribute(QStringLiteral("displayText")),
                            QString(), QString(), QLatin1Char('G'), Blank, node.Attribute(QStringLiteral("name")),
                            static_cast<int16_t>(node.ChildCount()));
            InsertTags(list, node);
        } else if (kind == QLatin1String("Worksheet")) {
            // The tag name comes from "tag" here, not "name", and the length is fixed instead of
            // read.
            InsertExpRecord(list, ToSmallInt(node.Attribute(QStringLiteral("fieldNumber"))), 99,
                            node.Attribute(QStringLiteral("displayText")), QString(), QString(), QLatin1Char('W'), Blank,
                            node.Attribute(QStringLiteral("tag")), static_cast<int16_t>(node.ChildCount()));
            InsertTags(list, node);
            // Must follow the worksheet's tags, since it marks where they end in the flat list.
            InsertExpRecord(list, 0, 0, QString(), QString(), QString(), Blank, QLatin1Char('E'), QString(), 0);
        }
    }
    return list;
}

void FreeExpList(TExpList& list)
{
    list.clear();
    list.shrink_to_fit();
}
