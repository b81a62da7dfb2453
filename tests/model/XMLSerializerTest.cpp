/*
 * Tests how sections and collections are written as XML, using small classes described by tables
 * instead of real return classes. A section or collection is built from its description, filled
 * through its named values and passed to SaveObject, which returns the element it added below the
 * document's root. The tests then read that element, or the bytes of the whole document, to check
 * texts, attributes, order and encoding. Returned nodes point into the serializer's document, so
 * they are used while it is alive.
 */
#include "QarnFramework/Common/RunTime.h"
#include "model/QarnSection.h"
#include "model/XMLSerializer.h"

#include <gtest/gtest.h>

namespace XMLSerializerTestUnit {

// Names out of alphabetical order: the element order is the table's.
const TValueDesc WriterValues[] = {
    vNotLoaded(TValueKind::String, "Zeta"),   vNotLoaded(TValueKind::String, "Alpha"),
    vNotLoaded(TValueKind::Double, "Number"), vNotLoaded(TValueKind::DateTime, "When"),
    vNotLoaded(TValueKind::Boolean, "Flag"),  vNotLoaded(TValueKind::Integer, "Count"),
};
const TClassDesc WriterItem = {"TWriterItem", TShape::Item, WriterValues, CountOf(WriterValues), nullptr,
                               {}, {}, nullptr};
// The collection below knows its item class by name only, so the class must be registered under
// that name for the writer to find it.
QARN_REGISTER_MODEL_CLASS(WriterItem);
// Shares the value table with the item class. It needs no registration because the tests build the
// section straight from this description.
const TClassDesc WriterSection = {"TWriterSection", TShape::Section, WriterValues, CountOf(WriterValues), nullptr,
                                  {}, {}, nullptr};
const TValueDesc CollectionValues[] = {vNotLoaded(TValueKind::Double, "Total")};
const TClassDesc WriterCollection = {"TWriterCollection", TShape::Collection, CollectionValues,
                                     CountOf(CollectionValues), "TWriterItem", {}, {}, nullptr};

// Takes the serializer by reference because the returned root element belongs to its document.
pugi::xml_node Store(TXMLSerializer& serializer)
{
    return serializer.GetXMLData()->document_element();
}

// The element's text, or "<none>" when it has no text node.
QString Text(pugi::xml_node element)
{
    // Reading the text of an element without children gives an empty string too, so the marker is
    // needed to tell a missing text node from an empty one.
    if (!element.first_child())
        return QStringLiteral("<none>");
    return QString::fromUtf8(element.text().get());
}

TEST(XMLSerializer, EachKindWritesItsTextOrNoTextForItsDefault)
{
    TQarnSection section(WriterSection);
    struct Case {
        std::function<void()> Set;
        const char* Element;
        const char* Expected;
    };
    // The closures all change the one section above, so earlier values remain, and each case reads
    // just its own element. Writing no text is tied to a default for each kind: "0" or empty for
    // strings, 0 for numbers and dates, true for flags, INT32_MIN for integers. So False and the
    // integer 0 are written out. Plain digits go up to 15 places, after which 1e15 becomes 1E15,
    // and the sum 10.10 + 20.20 + 0.70 must read 31 without a rounding tail. Dates are written as
    // a day count.
    const Case cases[] = {
        {[&] { section.StringValue("Zeta").SetValue("0"); }, "Zeta", "<none>"},
        {[&] { section.StringValue("Zeta").SetValue("00"); }, "Zeta", "00"},
        {[&] { section.StringValue("Zeta").SetValue(""); }, "Zeta", "<none>"},
        {[&] { section.DoubleValue("Number").SetValue(0); }, "Number", "<none>"},
        {[&] { section.DoubleValue("Number").SetValue(1234.5); }, "Number", "1234.5"},
        {[&] { section.DoubleValue("Number").SetValue(-12.3); }, "Number", "-12.3"},
        {[&] { section.DoubleValue("Number").SetValue(0.0011); }, "Number", "0.0011"},
        {[&] { section.DoubleValue("Number").SetValue(1e20); }, "Number", "1E20"},
        {[&] { section.DoubleValue("Number").SetValue(1e15); }, "Number", "1E15"},
        {[&] { section.DoubleValue("Number").SetValue(999999999999999.0); }, "Number", "999999999999999"},
        {[&] { section.DoubleValue("Number").SetValue(10.10 + 20.20 + 0.70); }, "Number", "31"},
        {[&] { section.DateTimeValue("When").SetValue(EncodeDate(2014, 7, 1)); }, "When", "41821"},
        {[&] { section.DateTimeValue("When").SetValue(0); }, "When", "<none>"},
        {[&] { section.BooleanValue("Flag").SetValue(false); }, "Flag", "False"},
        {[&] { section.BooleanValue("Flag").SetValue(true); }, "Flag", "<none>"},
        {[&] { section.IntegerValue("Count").SetValue(INT32_MIN); }, "Count", "<none>"},
        {[&] { section.IntegerValue("Count").SetValue(0); }, "Count", "0"},
        {[&] { section.IntegerValue("Count").SetValue(-42); }, "Count", "-42"},
    };
    for (const Case& c : cases) {
        c.Set();
        // A new serializer for each case gives it an empty document, so the element read cannot
        // come from an earlier case.
        TXMLSerializer serializer;
        const pugi::xml_node element = serializer.SaveObject(&section).child(c.Element);
        EXPECT_EQ(Text(element), QString::fromLatin1(c.Expected)) << c.Element << " " << c.Expected;
    }
}

TEST(XMLSerializer, ValuesCarryTypeNullMarkAndTagInThatOrderAndChildrenKeepTableOrder)
{
    TQarnSection section(WriterSection);
    // Cleared so that the null mark of this value reads true, while Alpha keeps false.
    section.DoubleValue("Number").Clear();
    section.StringValue("Alpha").SetZLTTag("ABC");
    TXMLSerializer serializer;
    const pugi::xml_node element = serializer.SaveObject(&section);
    EXPECT_EQ(element.parent(), Store(serializer));
    EXPECT_STREQ(Store(serializer).name(), "QarnDataStore");
    EXPECT_STREQ(element.name(), "TWriterSection");
    // A plain section has no attributes, unlike a collection, which carries Collection and Tag.
    EXPECT_FALSE(element.first_attribute());

    QStringList names;
    for (pugi::xml_node child : element.children())
        names << QString::fromLatin1(child.name());
    EXPECT_EQ(names, (QStringList{"Zeta", "Alpha", "Number", "When", "Flag", "Count"}));

    QStringList attributes;
    for (pugi::xml_attribute attribute : element.child("Number").attributes())
        attributes << QStringLiteral("%1=%2").arg(attribute.name(), attribute.value());
    // An empty tag is still written as an attribute, so every value shows the same three in the
    // same order.
    EXPECT_EQ(attributes, (QStringList{"type=TQarnDoubleField", "IsNull=true", "ZLTTag="}));
    EXPECT_STREQ(element.child("Alpha").attribute("ZLTTag").value(), "ABC");
    EXPECT_STREQ(element.child("Alpha").attribute("IsNull").value(), "false");
    EXPECT_STREQ(element.child("Flag").attribute("type").value(), "TQarnBooleanField");
    EXPECT_STREQ(element.child("When").attribute("type").value(), "TQarnDateTimeField");
}

TEST(XMLSerializer, ACollectionWritesItsOwnValuesASpecimenAndOneRecordPerItem)
{
    TQarnCollection collection(WriterCollection);
    collection.DoubleValue("Total").SetValue(5);
    TXMLSerializer serializer;
    pugi::xml_node element = serializer.SaveObject(&collection);
    EXPECT_STREQ(element.attribute("Collection").value(), "True");
    EXPECT_STREQ(element.attribute("Tag").value(), "0");
    EXPECT_EQ(Text(element.child("Total")), "5");
    // The specimen is an element of the item's values, written once even though the collection is
    // empty. Records appear only when there are items.
    EXPECT_TRUE(element.child("MetaData").child("Count"));
    EXPECT_FALSE(element.child("MetaData").next_sibling("MetaData"));
    EXPECT_FALSE(element.child("Record"));

    collection.Add().StringValue("Zeta").SetValue("first");
    collection.Add().StringValue("Zeta").SetValue("second");
    // The last argument clears what was stored before. Without it the element of the empty
    // collection would still stand in front of this one.
    element = serializer.SaveObject(&collection, QString(), pugi::xml_node(), true);
    EXPECT_EQ(element.previous_sibling(), pugi::xml_node()); // the reset removed the first
    QStringList records;
    for (pugi::xml_node record : element.children("Record"))
        records << Text(record.child("Zeta"));
    EXPECT_EQ(records, (QStringList{"first", "second"}));

    // An item class that is not registered stops the write.
    TClassDesc unregistered = WriterCollection;
    unregistered.ItemClassName = "TNoSuchItem";
    TQarnCollection broken(unregistered);
    // The collection has no items, yet the write fails: the specimen already needs the item class,
    // and its name is looked up at that point. Building the collection does not throw.
    EXPECT_THROW(serializer.SaveObject(&broken), EClassNotFound);
    // A null object gives an empty node and no exception.
    EXPECT_FALSE(serializer.SaveObject(nullptr));
}

TEST(XMLSerializer, BytesAreLatin1WithCharacterReferencesForWiderCharacters)
{
    TQarnSection section(WriterSection);
    // The en dash and curly quotes lie outside Latin-1, é lies inside it, and the ampersand and
    // angle brackets need escaping, so one string covers all three treatments.
    const QString text = QStringLiteral("2015\u201316 caf\u00e9 \u201cquoted\u201d & <b>");
    section.StringValue("Zeta").SetValue(text);
    TXMLSerializer serializer;
    serializer.SaveObject(&section);
    serializer.XMLSettings().SetWellFormated(true);
    EXPECT_EQ(serializer.XMLSettings().Encoding(), "ISO-8859-1");
    EXPECT_EQ(serializer.XMLSettings().Standalone(), TxsStandaloneType::No);
    const QByteArray bytes = serializer.SaveToBytes();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << bytes.left(60).constData();
    // 8211 is the decimal form of U+2013, the en dash. The é fits in Latin-1 and goes out as the
    // single byte E9.
    EXPECT_TRUE(bytes.contains("&#8211;"));
    EXPECT_TRUE(bytes.contains("caf\xe9"));

    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_buffer(bytes.constData(), size_t(bytes.size())));
    // The parser holds text as UTF-8 whatever the encoding of the file, hence fromUtf8 on a
    // Latin-1 document.
    const QString back = QString::fromUtf8(parsed.document_element().child("TWriterSection").child("Zeta").text().get());
    EXPECT_EQ(back, text);
}

TEST(XMLSerializer, SettingsEditTheDocumentsDeclaration)
{
    TXMLSerializer serializer;
    // A blank name does not replace the encoding, so the declaration still shows ISO-8859-1.
    // Further down, " UTF-8 " is accepted with its spaces trimmed.
    serializer.XMLSettings().SetEncoding("  ");
    serializer.XMLSettings().SetStandalone(TxsStandaloneType::Yes);
    pugi::xml_node declaration = serializer.GetXMLData()->first_child();
    EXPECT_STREQ(declaration.attribute("encoding").value(), "ISO-8859-1");
    EXPECT_STREQ(declaration.attribute("standalone").value(), "yes");
    serializer.XMLSettings().SetEncoding(" UTF-8 ");
    EXPECT_EQ(serializer.XMLSettings().Encoding(), "UTF-8");
    EXPECT_TRUE(serializer.XMLSettings().XSNormalization());
    // The document outlives its serializer.
    std::shared_ptr<pugi::xml_document> document;
    {
        TXMLSerializer scoped;
        // The caller shares ownership through the shared_ptr, which keeps the document after the
        // serializer has been destroyed.
        document = scoped.GetXMLData();
    }
    EXPECT_STREQ(document->document_element().name(), "QarnDataStore");
}

} // namespace XMLSerializerTestUnit
