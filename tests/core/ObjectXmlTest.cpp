/*
 * Checks that ObjToXML writes an object as XML and that XMLToObj fills an object from such text.
 * Both go through VisitProperties, where a class hands each property's name and field to a
 * visitor, so one list of properties serves writing and reading. XMLToObj works on an object the
 * caller already owns and takes the pointer by reference, because it may set it to null. The tests
 * cover the round trip, elements that match no property, and texts that cannot be read.
 */
#include "core/XMLResource.h"
#include "core/Xml.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ObjectXmlTestUnit {

class TTestAddress final : public TRemotable {
public:
    QString Line;
    int32_t Postcode = 0;

    QString ClassName() const override { return QStringLiteral("TTestAddress"); }
    // The fields themselves are passed, not copies, since a reading visitor stores into them. The
    // names given here are the element names in the text, so changing one changes the format.
    void VisitProperties(TRemotablePropertyVisitor& visitor) override
    {
        visitor.Text("Line", Line);
        visitor.Integer("Postcode", Postcode);
    }
};

class TTestMessage final : public TRemotable {
public:
    QString Name;
    int32_t Count = 0;
    double Amount = 0;
    bool Flag = false;
    TDateTime When = 0;
    // Holds no object until Create is called or an Address element is read, so it has to be
    // checked before it is used.
    TRemotableRef<TTestAddress> Address;
    TRemotableList<TTestAddress> Others;

    QString ClassName() const override { return QStringLiteral("TTestMessage"); }
    void VisitProperties(TRemotablePropertyVisitor& visitor) override
    {
        visitor.Text("Name", Name);
        visitor.Integer("Count", Count);
        visitor.Double("Amount", Amount);
        visitor.Boolean("Flag", Flag);
        visitor.DateTime("When", When);
        visitor.Object("Address", Address);
        visitor.Array("Others", Others);
    }
};

// Breaks off in the middle of writing, to show what ObjToXML does with an exception from a
// property visit.
class TFailing final : public TRemotable {
public:
    QString ClassName() const override { return QStringLiteral("TFailing"); }
    void VisitProperties(TRemotablePropertyVisitor&) override { throw std::runtime_error("broken"); }
};

QString Wrap(const QString& object)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<Root xmlns=\"urn:TestNamespace\">%1</Root>")
        .arg(object);
}

TEST(ObjectXml, RoundTripKeepsEveryKindOfProperty)
{
    TTestMessage message;
    // The ampersand, the angle brackets and the accented letter only survive if they are escaped
    // on writing and restored on reading.
    message.Name = QStringLiteral("Smith & Sons <Pty> \u00e9");
    message.Count = -42;
    message.Amount = 1234.56;
    message.Flag = true;
    message.When = EncodeDate(2014, 7, 1) + EncodeTime(13, 30, 15, 0);
    message.Address.Create();
    message.Address->Line = QStringLiteral("1 Main St");
    message.Address->Postcode = 2600;
    message.Others.Append().Line = QStringLiteral("first");
    message.Others.Append().Line = QStringLiteral("second");

    const QString text = ObjToXML(&message);
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.toStdString();
    const TQarnXMLResource parsed(text, false);
    const TQarnXMLNode root = parsed.DocumentElement();
    EXPECT_EQ(root.NodeName(), "Root");
    EXPECT_EQ(root.Attribute("xmlns"), "urn:TestNamespace");
    EXPECT_EQ(root.Attribute("xmlns:xsd"), "http://www.w3.org/2001/XMLSchema");
    EXPECT_EQ(root.Attribute("xmlns:xsi"), "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_EQ(root.FirstChild().NodeName(), "TTestMessage");
    // The time is written to the second, with no fraction and no time zone.
    EXPECT_EQ(root.FirstChild().Children("When").front().Text(), "2014-07-01T13:30:15");

    TTestMessage copy;
    TRemotable* target = &copy;
    XMLToObj(text, target);
    EXPECT_EQ(target, &copy);
    EXPECT_EQ(copy.Name, message.Name);
    EXPECT_EQ(copy.Count, -42);
    EXPECT_DOUBLE_EQ(copy.Amount, 1234.56);
    EXPECT_TRUE(copy.Flag);
    // The tolerance is in days: 1e-8 of a day is just under a millisecond.
    EXPECT_NEAR(copy.When, message.When, 1e-8);
    ASSERT_NE(copy.Address.get(), nullptr);
    EXPECT_EQ(copy.Address->Postcode, 2600);
    ASSERT_EQ(copy.Others.Count(), 2);
    EXPECT_EQ(copy.Others.At(1).Line, "second");
}

TEST(ObjectXml, ReadingGoesByKnownNamesOnly)
{
    // Unknown elements are passed over, whatever class name they carry; a property
    // missing from the text keeps its value.
    const QString text = Wrap("<AnyName>"
                              "<Name>Jones</Name>"
                              "<Unknown><Name>deep</Name></Unknown>"
                              "<TTestAddress><Line>not a property</Line></TTestAddress>"
                              "<Address><Line>2 High St</Line><Evil>x</Evil></Address>"
                              "</AnyName>");
    TTestMessage message;
    // The text has no Count element, so this value must still be there after reading.
    message.Count = 7;
    TRemotable* target = &message;
    // A stray character in front of the XML declaration does not stop the reading.
    XMLToObj(QStringLiteral("?") + text, target);
    EXPECT_EQ(message.Name, "Jones");
    EXPECT_EQ(message.Count, 7);
    ASSERT_NE(message.Address.get(), nullptr);
    EXPECT_EQ(message.Address->Line, "2 High St");
    EXPECT_EQ(message.Others.Count(), 0);

    // Root may come with a prefix of the same namespace.
    TTestMessage prefixed;
    target = &prefixed;
    // The element below Root is called M here and AnyName above; its name is not matched against
    // the class.
    XMLToObj("<k:Root xmlns:k=\"urn:TestNamespace\"><k:M><k:Count>3</k:Count></k:M></k:Root>", target);
    EXPECT_EQ(prefixed.Count, 3);
}

TEST(ObjectXml, EmptyBrokenAndMisfittingTexts)
{
    TTestMessage message;
    TRemotable* target = &message;
    // Empty text is not an error: the call returns normally and sets the pointer to null, so it
    // has to be set again before the next calls.
    XMLToObj(QString(), target);
    EXPECT_EQ(target, nullptr);

    target = &message;
    // Text that is not well-formed raises EXMLError. Well-formed text that does not fit raises
    // EConvertError: a word for a number, "yes" for a Boolean, a foreign namespace, or a Root
    // without an object.
    EXPECT_THROW(XMLToObj("<Root xmlns=\"urn:TestNamespace\"><M>", target), EXMLError);
    EXPECT_THROW(XMLToObj(Wrap("<M><Count>many</Count></M>"), target), EConvertError);
    EXPECT_THROW(XMLToObj(Wrap("<M><Flag>yes</Flag></M>"), target), EConvertError);
    EXPECT_THROW(XMLToObj("<Root xmlns=\"urn:Other\"><M/></Root>", target), EConvertError);
    EXPECT_THROW(XMLToObj(Wrap(""), target), EConvertError);

    TFailing failing;
    // Writing reports failure through an empty string, for a throwing object as well as for a null
    // pointer.
    EXPECT_EQ(ObjToXML(&failing), "");
    EXPECT_EQ(ObjToXML(nullptr), "");
}

} // namespace ObjectXmlTestUnit
