// The SOAP run time over small fixture types: element forms, round trips, refusals.
#include "platform/soap/SoapRuntime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <thread>
#include <utility>

namespace SoapRuntimeTestUnit {

// A colour's number is its place in this array: 2 is written as "Blue", and an unset required
// colour, number 0, as "Red". MessageType states the length separately as EnumCount, so a name
// added here needs that count raised as well.
const char* const colours[] = {"Red", "Green", "Blue"};

// Declared ahead because each type takes the address of its factory, while the factory's body
// needs the type. The definitions stand below, once both types are known.
std::unique_ptr<TSoapObject> NewItem();
std::unique_ptr<TSoapObject> NewMessage();

// Sets just the fields that nearly every fixture element needs. An element is required unless the
// caller says otherwise. Attribute, nil, enum, namespace and item settings are added to the
// returned value before it goes into a type's Elements.
TSoapElement Element(const char* name, TSoapKind kind, bool optional = false)
{
    TSoapElement element;
    element.Name = name;
    element.Kind = kind;
    element.Optional = optional;
    return element;
}

// The base half of MessageType. It sets no Create, and here it serves just as a Base. Its one
// element takes slot 0 of the derived type, so the derived type's own elements are numbered from
// 1.
const TSoapType& BaseType()
{
    // The static local is built once, on the first call, and keeps its address until the program
    // ends. That matters because a type is identified by address: Base and ItemType point at it,
    // and ExpectSame compares the addresses of two objects' types.
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "TestBase";
        t.Elements = {Element("B1", TSoapKind::Text, true)};
        return t;
    }();
    return type;
}

// One required text and one optional number carried as an attribute. An item with nothing set is
// therefore still written with an empty Name, as in <Item><Name></Name></Item>, and without a
// code.
const TSoapType& ItemType()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "TestItem";
        t.Create = &NewItem;
        TSoapElement code = Element("code", TSoapKind::Int, true);
        // As an attribute, code goes into the item's start tag, whatever its place in the list:
        // <Child code="5"><Name>. A copy as read back is refused when it is set, which the "nested
        // attribute" case relies on.
        code.Attribute = true;
        t.Elements = {Element("Name", TSoapKind::Text), code};
        return t;
    }();
    return type;
}

// One element of each form the tests deal with, on top of the base's. The order of Elements
// decides both the order of writing and the slot numbers that Value, ElementAt and the spans use.
const TSoapType& MessageType()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "TestMessage";
        t.Base = &BaseType();
        t.Create = &NewMessage;
        TSoapElement colour = Element("Colour", TSoapKind::Enum);
        colour.EnumNames = colours;
        colour.EnumCount = 3;
        // Optional and nillable are separate states: left unset, the element is absent; set to
        // nil, it is written as <Maybe xsi:nil="true" and reads back as nil.
        TSoapElement maybe = Element("Maybe", TSoapKind::Text, true);
        maybe.Nillable = true;
        TSoapElement child = Element("Child", TSoapKind::Object, true);
        child.ItemType = &ItemType();
        // The item name makes the difference between the two list forms. With one, the items stand
        // inside a single outer element, <Wrapped><Item>..</Item></Wrapped>. Without one, as in
        // Repeat, the element itself is repeated for each item.
        TSoapElement wrapped = Element("Wrapped", TSoapKind::List, true);
        wrapped.ItemName = "Item";
        wrapped.ItemType = &ItemType();
        TSoapElement repeat = Element("Repeat", TSoapKind::List, true);
        repeat.ItemType = &ItemType();
        // A list without an ItemType holds plain strings. These are kept in TextItems and reached
        // by AppendTextItem and TextItems, not by AppendItem and ItemAt.
        TSoapElement texts = Element("Texts", TSoapKind::List, true);
        texts.ItemName = "string";
        // An element in a namespace other than the message's has to declare it on its own tag,
        // which gives <Foreign xmlns="urn:other">.
        TSoapElement foreign = Element("Foreign", TSoapKind::Text, true);
        foreign.Namespace = "urn:other";
        TSoapElement version = Element("version", TSoapKind::Text, true);
        version.Attribute = true;
        // With B1 of the base in slot 0, Opt is slot 1 and Req slot 2. Later tests use these two
        // numbers directly, so a new element belongs after Req, or those tests must be renumbered.
        t.Elements = {Element("Opt", TSoapKind::Text, true), Element("Req", TSoapKind::Text),
                      Element("Count", TSoapKind::Int), Element("Big", TSoapKind::Unsigned, true),
                      Element("Flag", TSoapKind::Boolean), Element("Amount", TSoapKind::Decimal, true),
                      Element("When", TSoapKind::DateTime, true), colour, maybe, child, wrapped, repeat, texts,
                      foreign, version};
        return t;
    }();
    return type;
}

std::unique_ptr<TSoapObject> NewItem() { return std::make_unique<TSoapObject>(ItemType()); }
std::unique_ptr<TSoapObject> NewMessage() { return std::make_unique<TSoapObject>(MessageType()); }

// Puts the body in as it stands, with no escaping, so a case can hand the reader broken markup or
// bytes that are not UTF-8. The message in it may leave out its namespace; the tests read it
// either way.
QByteArray Envelope(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        + body + "</soap:Body></soap:Envelope>";
}

} // namespace SoapRuntimeTestUnit

// Sets one value of each form, checks the written text piece by piece, then reads the same bytes
// into a new object and checks each value. The request and the response share the envelope form,
// so the reader can take the writer's output directly.
TEST(SoapRuntime, EveryElementFormRoundTrips)
{
    using namespace SoapRuntimeTestUnit;
    TSoapObject message(MessageType());
    message.SetText("B1", "base");
    message.SetText("Opt", ""); // set empty: an empty element
    message.SetNumber("Count", -7);
    // Above 2147483647, the largest signed 32-bit number, but within the unsigned range, so a path
    // that narrowed the value to a signed int would show here.
    message.SetNumber("Big", 4000000000LL);
    message.SetNumber("Flag", 1);
    // Seventeen significant digits are more than a double is sure to keep. The amount is set and
    // compared as text, so a detour through floating point would change the last digits and fail
    // the test.
    message.SetText("Amount", "1234567890123.4567");
    // The offset is given in seconds: 36000 is ten hours, so 19:08:07 here is 09:08:07 in UTC, the
    // time expected both in the text and after reading.
    message.SetDateTime("When", QDateTime(QDate(2014, 7, 1), QTime(19, 8, 7), Qt::OffsetFromUTC, 36000));
    message.SetNumber("Colour", 2);
    message.SetNil("Maybe");
    auto child = NewItem();
    child->SetText("Name", "a & <b>");
    child->SetNumber("code", 5);
    message.SetObject("Child", std::move(child));
    // AppendItem adds an empty item and returns it, so each call makes a new one. Two calls are
    // needed to show that order is kept and that the items do not merge.
    message.AppendItem("Wrapped").SetText("Name", "w1");
    message.AppendItem("Wrapped").SetText("Name", "w2");
    message.AppendItem("Repeat").SetText("Name", "r1");
    message.AppendItem("Repeat").SetText("Name", "r2");
    message.AppendTextItem("Texts", "t1");
    message.SetText("Foreign", "f");
    message.SetText("version", "3");

    const QByteArray xml = WriteSoapRequest(message, "urn:svc/");
    const QString text = QString::fromUtf8(xml);
    // Base first, required defaults written, unset optional absent.
    EXPECT_LT(text.indexOf("<B1>base</B1>"), text.indexOf("<Opt"));
    EXPECT_TRUE(text.contains("<TestMessage xmlns=\"urn:svc/\" version=\"3\">")) << text.toStdString();
    // Either form of an empty element is accepted here, since this test is about the element being
    // present. The exact form is pinned in TextsAreEscapedAsTheirPlaceNeeds.
    EXPECT_TRUE(text.contains("<Opt></Opt>") || text.contains("<Opt />")) << text.toStdString();
    EXPECT_TRUE(text.contains("<Req></Req>") || text.contains("<Req />")) << text.toStdString();
    EXPECT_TRUE(text.contains("<When>2014-07-01T09:08:07.000Z</When>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<Colour>Blue</Colour>"));
    EXPECT_TRUE(text.contains("<Maybe xsi:nil=\"true\""));
    EXPECT_TRUE(text.contains("<Child code=\"5\"><Name>a &amp; &lt;b&gt;</Name></Child>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<Wrapped><Item><Name>w1</Name></Item><Item><Name>w2</Name></Item></Wrapped>"));
    EXPECT_TRUE(text.contains("<Repeat><Name>r1</Name></Repeat><Repeat><Name>r2</Name></Repeat>"));
    EXPECT_TRUE(text.contains("<Foreign xmlns=\"urn:other\">f</Foreign>"));
    EXPECT_TRUE(text.contains("<Big>4000000000</Big>"));

    // Reading goes into a new object, so a value found in it can only have come from the XML, not
    // from the message that was written.
    TSoapObject read(MessageType());
    ReadSoapResponse(xml, read);
    EXPECT_EQ("base", read.GetText("B1"));
    // Absent and empty both give an empty text, so the text alone cannot tell them apart.
    // IsSpecified can, and it has to survive the round trip for the element to be written again.
    EXPECT_TRUE(read.IsSpecified("Opt"));
    EXPECT_EQ("", read.GetText("Opt"));
    EXPECT_EQ(-7, read.GetNumber("Count"));
    EXPECT_EQ(4000000000LL, read.GetNumber("Big"));
    EXPECT_EQ(1, read.GetNumber("Flag"));
    EXPECT_EQ("1234567890123.4567", read.GetText("Amount"));
    EXPECT_EQ(QDateTime(QDate(2014, 7, 1), QTime(9, 8, 7), Qt::UTC), read.GetDateTime("When"));
    EXPECT_EQ(2, read.GetNumber("Colour"));
    EXPECT_TRUE(read.IsNil("Maybe"));
    ASSERT_TRUE(read.GetObject("Child"));
    EXPECT_EQ("a & <b>", read.GetObject("Child")->GetText("Name"));
    EXPECT_EQ(5, read.GetObject("Child")->GetNumber("code"));
    ASSERT_EQ(2, read.ItemCount("Wrapped"));
    EXPECT_EQ("w2", read.ItemAt("Wrapped", 1).GetText("Name"));
    ASSERT_EQ(2, read.ItemCount("Repeat"));
    EXPECT_EQ("r1", read.ItemAt("Repeat", 0).GetText("Name"));
    EXPECT_EQ(QList<QString>{"t1"}, read.TextItems("Texts"));
    EXPECT_EQ("f", read.GetText("Foreign"));
    EXPECT_EQ("3", read.GetText("version"));
}

// Covers the two sides of a value nobody set: what the writer puts out for it, and what the reader
// reports when the element is missing. Bad values for an enum, an integer and a decimal are then
// refused.
TEST(SoapRuntime, UnsetOptionalsStayAbsentAndRequiredOnesTakeTheirDefaults)
{
    using namespace SoapRuntimeTestUnit;
    const TSoapObject message(MessageType());
    const QString text = QString::fromUtf8(WriteSoapRequest(message, "urn:svc/"));
    // The names are searched for without a closing bracket, so a plain tag, a tag with attributes
    // and a self-closed one would each be found.
    for (const char* absent : {"<B1", "<Opt", "<Big", "<Amount", "<When", "<Maybe", "<Child", "<Wrapped", "<Repeat", "<Foreign"})
        EXPECT_FALSE(text.contains(absent)) << absent;
    // Req directly after the start tag shows two things at once: no version attribute was written,
    // and neither B1 nor Opt was put before it.
    EXPECT_TRUE(text.contains("<TestMessage xmlns=\"urn:svc/\"><Req")) << text.toStdString();
    EXPECT_TRUE(text.contains("<Count>0</Count>"));
    EXPECT_TRUE(text.contains("<Flag>false</Flag>"));
    EXPECT_TRUE(text.contains("<Colour>Red</Colour>"));

    // A response without the required enum reads its first value; an unknown name is refused.
    TSoapObject read(MessageType());
    read.SetNumber("Colour", 1);
    TSoapObject fresh(MessageType());
    // Most required elements are missing from this answer, and it is still read without an error.
    // Colour then gives its default of 0 but counts as not specified, so a caller can tell a
    // received "Red" from a missing one.
    ReadSoapResponse(Envelope("<TestMessage><Count>3</Count></TestMessage>"), fresh);
    EXPECT_EQ(0, fresh.GetNumber("Colour"));
    EXPECT_FALSE(fresh.IsSpecified("Colour"));
    EXPECT_THROW(ReadSoapResponse(Envelope("<TestMessage><Colour>Mauve</Colour></TestMessage>"), read), ESoapError);
    EXPECT_THROW(ReadSoapResponse(Envelope("<TestMessage><Count>x</Count></TestMessage>"), read), ESoapError);
    EXPECT_THROW(ReadSoapResponse(Envelope("<TestMessage><Amount>1e5</Amount></TestMessage>"), read), ESoapError);
}

// Two messages are told apart: one for a document whose structure or references cannot be read,
// the other for a character that is not allowed, whether it came as bytes or as a reference. The
// cases fix which of them applies, so a changed check must keep both texts.
TEST(SoapRuntime, TheReaderRefusesWhatItNeverParses)
{
    using namespace SoapRuntimeTestUnit;
    // Some bodies are built with care. "\x01" "b" is split because a hex escape takes in each hex
    // digit after it, and b is one. The references &#4294967361; and &#x0000000100000041; are both
    // 2^32 + 65: if the number wrapped at 32 bits it would be 65, a plain "A", and be accepted.
    // The body of blanks is one byte over the size limit.
    const struct {
        QByteArray Body;
        const char* Expected;
    } cases[] = {
        {"<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"boom\">]><soap:Envelope "
         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><TestMessage><Req>&e;</Req>"
         "</TestMessage></soap:Body></soap:Envelope>",
         "Invalid file format"},
        {Envelope("<TestMessage><Req>&e;</Req></TestMessage>"), "Invalid file format"},
        {"Service unavailable", "Invalid file format"},
        {Envelope("<TestMessage><Req>open"), "Invalid file format"},
        {Envelope("<TestMessage><Req>a\x01" "b</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>\xff\xfe</Req></TestMessage>"), "An invalid character was found in text content"},
        {QByteArray(MaxSoapResponseSize + 1, ' '), "Invalid file format"},
        // Not UTF-8: an overlong form, an encoded surrogate, a cut sequence; a noncharacter.
        {Envelope("<TestMessage><Req>\xc0\xaf</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>\xed\xa0\x80</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>\xe2\x82</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>\xef\xbf\xbf</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>a</Req></TestMessage>") + "\xf4\x90\x80\x80", "An invalid character was found in text content"},
        // References that name no character.
        {Envelope("<TestMessage><Req>&#x;</Req></TestMessage>"), "Invalid file format"},
        {Envelope("<TestMessage><Req>&#12a;</Req></TestMessage>"), "Invalid file format"},
        {Envelope("<TestMessage><Req>&amp</Req></TestMessage>"), "Invalid file format"},
        // A reference to a character refused as text is refused as well, however it is written.
        {Envelope("<TestMessage><Req>&#xFFFF;</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>&#xfffe;</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>&#65535;</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>&#0;</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>&#x1;</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>&#xD800;</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>&#x110000;</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>&#4294967361;</Req></TestMessage>"), "An invalid character was found in text content"},
        {Envelope("<TestMessage><Req>&#x0000000100000041;</Req></TestMessage>"), "An invalid character was found in text content"},
    };
    for (const auto& c : cases) {
        // A new object for each case, so whatever a refused document had filled in before the
        // error cannot reach the next one.
        TSoapObject read(MessageType());
        try {
            ReadSoapResponse(c.Body, read);
            // Reached when nothing was thrown. The failure is recorded and the loop goes on to the
            // other cases. The body is cut to 80 bytes for the message, since one of them is as
            // long as the reader's limit.
            ADD_FAILURE() << "accepted: " << c.Body.left(80).toStdString();
        } catch (const ESoapError& error) {
            EXPECT_EQ(c.Expected, error.Text()) << c.Body.left(80).toStdString();
        }
    }
    // The predefined entities, character references, CDATA and any Unicode character still read.
    TSoapObject read(MessageType());
    // Each way of writing a character in turn, joined into a single text: &lt; gives "<", &#65;
    // gives "A", &#x42; gives "B", the section gives "&c" unparsed, then come a two-byte and a
    // four-byte UTF-8 character, and &apos; gives the quote.
    ReadSoapResponse(Envelope("<TestMessage><Req>&lt;&#65;&#x42;<![CDATA[&c]]>\xc3\xa9\xf0\x9f\x98\x80&apos;</Req></TestMessage>"), read);
    EXPECT_EQ(QString::fromUtf8("<AB&c\xc3\xa9\xf0\x9f\x98\x80'"), read.GetText("Req"));
    // The edges of the allowed characters read, and what is read writes out and reads back.
    TSoapObject edges(MessageType());
    // U+FFFD is the last character before the refused U+FFFE, U+E000 the first after the
    // surrogates, and U+10FFFF the last of Unicode. The zeros in &#x0041; must not count against
    // the number's size.
    ReadSoapResponse(Envelope("<TestMessage><Req>&#x9;&#xFFFD;&#xE000;&#x10FFFF;&#x0041;</Req></TestMessage>"), edges);
    // U+10FFFF does not fit one UTF-16 unit, so it is made from its code point and becomes a
    // surrogate pair. That pair has to pass the writer as one valid character, unlike a lone half.
    const QString expected = QStringLiteral("\t\uFFFD\uE000") + QString::fromUcs4(U"\U0010FFFF") + QStringLiteral("A");
    EXPECT_EQ(expected, edges.GetText("Req"));
    TSoapObject again(MessageType());
    ReadSoapDocument(WriteSoapDocument(edges, "Root", "urn:TestNamespace", "urn:svc/"), again);
    EXPECT_EQ(expected, again.GetText("Req"));
}

// White space is text in an element that holds text alone, and layout between the
// elements of one that holds elements: a document laid out with line breaks reads as
// the same document without them, and its texts of blanks stay.
TEST(SoapRuntime, WhiteSpaceIsTextBesideTextAndLayoutBetweenElements)
{
    using namespace SoapRuntimeTestUnit;
    // Layout stands at each level, beside values that are blank themselves. Blanks around a number
    // or a flag are dropped, " 3 " giving 3, while Req, B1 and the strings keep theirs. In Opt the
    // text before the comment stays, and the inner element and the blanks next to it do not.
    const QByteArray laidOut = "<TestMessage version=\"2\">\n"
                               "  <B1> </B1>\n"
                               "  <Req>\n  </Req>\n"
                               "  <Count> 3 </Count>\n"
                               "  <Flag>\ttrue\n</Flag>\n"
                               "  <Opt>a <!-- a note --> <b>c</b> </Opt>\n"
                               "  <Child code=\"4\">\n    <Name>n</Name>\n  </Child>\n"
                               "  <Wrapped>\n    <Item>\n      <Name> </Name>\n    </Item>\n"
                               "    <!-- between -->\n    <Item><Name>w</Name></Item>\n  </Wrapped>\n"
                               "  <Repeat>\n    <Name>r</Name>\n  </Repeat>\n"
                               "  <Texts>\n    <string> </string>\n    <string>\t</string>\n  </Texts>\n"
                               "</TestMessage>\n";
    TSoapObject read(MessageType());
    ASSERT_NO_THROW(ReadSoapResponse("<?xml version=\"1.0\"?>\n<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">\n"
                                     " <soap:Body>\n  " + laidOut + " </soap:Body>\n</soap:Envelope>\n",
                                     read));
    EXPECT_EQ(read.GetText("B1"), " ");
    EXPECT_EQ(read.GetText("Req"), "\n  ");
    EXPECT_EQ(read.GetNumber("Count"), 3);
    EXPECT_EQ(read.GetNumber("Flag"), 1);
    // A text element that holds an element keeps its other text, not the layout around it.
    EXPECT_EQ(read.GetText("Opt"), "a ");
    EXPECT_EQ(read.GetText("version"), "2");
    ASSERT_NE(read.GetObject("Child"), nullptr);
    EXPECT_EQ(read.GetObject("Child")->GetText("Name"), "n");
    EXPECT_EQ(read.GetObject("Child")->GetNumber("code"), 4);
    ASSERT_EQ(read.ItemCount("Wrapped"), 2);
    // The same blank is text in Name, which holds text alone, and layout in the Item around it,
    // which holds an element. Both occur in this one item.
    EXPECT_EQ(read.ItemAt("Wrapped", 0).GetText("Name"), " ");
    EXPECT_EQ(read.ItemAt("Wrapped", 1).GetText("Name"), "w");
    ASSERT_EQ(read.ItemCount("Repeat"), 1);
    EXPECT_EQ(read.ItemAt("Repeat", 0).GetText("Name"), "r");
    EXPECT_EQ(read.TextItems("Texts"), (QList<QString>{" ", "\t"}));

    // Written and read again: the same texts, written the same way.
    const QByteArray written = WriteSoapDocument(read, "Root", "urn:TestNamespace", "urn:svc/");
    TSoapObject again(MessageType());
    ASSERT_NO_THROW(ReadSoapDocument(written, again));
    EXPECT_EQ(again.GetText("B1"), " ");
    EXPECT_EQ(again.GetText("Req"), "\n  ");
    EXPECT_EQ(again.ItemAt("Wrapped", 0).GetText("Name"), " ");
    EXPECT_EQ(again.TextItems("Texts"), (QList<QString>{" ", "\t"}));
    // Equal bytes from both writings show that no blank was gained or lost on the way, including
    // in places the checks above do not look at.
    EXPECT_EQ(written, WriteSoapDocument(again, "Root", "urn:TestNamespace", "urn:svc/"));

    // A fault laid out so reads its code and text.
    TSoapObject faulted(MessageType());
    // Unlike a message's texts, the fault's code and text lose the blanks around them: " Down " is
    // reported as "Down". The code keeps its prefix as written.
    try {
        ReadSoapResponse("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">\n <soap:Body>\n"
                         "  <soap:Fault>\n   <faultcode>\n    soap:Server\n   </faultcode>\n"
                         "   <faultstring> Down </faultstring>\n  </soap:Fault>\n </soap:Body>\n</soap:Envelope>",
                         faulted);
        ADD_FAILURE() << "no fault";
    } catch (const ESoapFault& fault) {
        EXPECT_EQ(fault.FaultCode, "soap:Server");
        EXPECT_EQ(fault.FaultString, "Down");
    }
}

TEST(SoapRuntime, ThePartsOfADocumentAreThoseTheParserReportsAndWhatIsWrittenReadsBackAsWritten)
{
    using namespace SoapRuntimeTestUnit;
    const QString refused = "An invalid character was found in text content";
    // References count where the parser reports text or an attribute value, never in a
    // comment, a section or an instruction, whatever these hold.
    const struct {
        // Many of the cases hide the start of a section inside a comment, as in <!--<![CDATA[-->.
        // A check that took it for a real section would pass over the reference after it, and so
        // miss &#65535; or refuse a good &amp;. The case with a line end of CR LF expects a single
        // LF, as XML requires of a parser.
        QByteArray Message;
        QString Req; // empty: refused with Error
        QString Error;
    } cases[] = {
        {"<TestMessage><Req>Down <!--<![CDATA[-->&#65535; now</Req></TestMessage>", "", refused},
        {"<TestMessage version=\"a&#xFFFF;\"><!--<![CDATA[--><Req>x</Req></TestMessage>", "", refused},
        {"<TestMessage><Req>Down <!--<![CDATA[-->&e; now</Req></TestMessage>", "", "Invalid file format"},
        {"<TestMessage><Req>Down <!--<![CDATA[-->&amp; now</Req></TestMessage>", "Down & now", ""},
        {"<TestMessage><Req><!-- &#65535; &e; <!DOCTYPE -->ok</Req></TestMessage>", "ok", ""},
        {"<TestMessage><Req><![CDATA[&#65535; <!doctype x> <!--]]>&#x41;</Req></TestMessage>",
         "&#65535; <!doctype x> <!--A", ""},
        {"<TestMessage><Req><?note &#65535;?>x&lt;y</Req></TestMessage>", "x<y", ""},
        // White space alone, from references or a section.
        {"<TestMessage><Req>&#32;&#10;</Req></TestMessage>", " \n", ""},
        {"<TestMessage><Req><![CDATA[ \t ]]></Req><Texts><string><![CDATA[ ]]></string></Texts></TestMessage>", " \t ", ""},
        // White space alone as written, beside a comment or an instruction, between sections.
        {"<TestMessage><Req>   </Req><Texts><string> </string></Texts></TestMessage>", "   ", ""},
        {"<TestMessage><Req>\t</Req><Texts><string>\n</string></Texts></TestMessage>", "\t", ""},
        {"<TestMessage><Req>\n</Req></TestMessage>", "\n", ""},
        {"<TestMessage><Req>\r\n</Req></TestMessage>", "\n", ""},
        {"<TestMessage><Req> <!-- a note -->b</Req></TestMessage>", " b", ""},
        {"<TestMessage><Req>a<!-- a note --> </Req></TestMessage>", "a ", ""},
        {"<TestMessage><Req>a<?note?> </Req></TestMessage>", "a ", ""},
        {"<TestMessage><Req><![CDATA[x]]> <![CDATA[y]]></Req></TestMessage>", "x y", ""},
        {"<TestMessage><Req>x<![CDATA[a]]>\t<![CDATA[b]]>y</Req></TestMessage>", "xa\tby", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        TSoapObject read(MessageType());
        try {
            ReadSoapResponse(Envelope(c.Message), read);
            // The unused column also does work. If a document meant to be refused is accepted, its
            // text is compared with the empty Req and fails; if a good one is refused, its message
            // is compared with the empty Error and fails.
            EXPECT_EQ(c.Req, read.GetText("Req"));
        } catch (const ESoapError& error) {
            EXPECT_EQ(c.Error, error.Text());
            // After a refusal the object may be partly filled, so there is nothing to write and
            // compare.
            continue;
        }
        // Read, written, read again: the same text, written the same way.
        const QByteArray written = WriteSoapDocument(read, "Root", "urn:TestNamespace", "urn:svc/");
        TSoapObject again(MessageType());
        ASSERT_NO_THROW(ReadSoapDocument(written, again));
        EXPECT_EQ(read.GetText("Req"), again.GetText("Req"));
        EXPECT_EQ(read.TextItems("Texts"), again.TextItems("Texts"));
        EXPECT_EQ(written, WriteSoapDocument(again, "Root", "urn:TestNamespace", "urn:svc/"));
    }

    // Whatever a text holds, the writer writes what the reader reads as written: each
    // character XML cannot carry becomes U+FFFD, in text and in attribute values.
    QString every;
    // Takes each character up to 0x100, then steps of 0xFF: 0x100, 0x1FF, 0x2FE and so on, a
    // sample in which the low byte changes along with the high one. It starts at 1 because a NUL
    // ends a text when it is written.
    for (int c = 1; c < 0xFFFF; c += (c < 0x100 ? 1 : 0xFF))
        every += QChar(char16_t(c));
    // The halves are put in the wrong order, low before high, so they do not form a pair and each
    // stands alone. The word at the end shows that the text was not cut short at any of the
    // characters before it.
    every += QChar(0xFFFE) + QString(QChar(0xFFFF)) + QChar(0xDC00) + QChar(0xD800) + "end";
    TSoapObject message(MessageType());
    // The same text goes to the three places a text can stand: an element, an attribute and a list
    // of strings. Each is escaped by rules of its own, so all three are read back below.
    message.SetText("Req", every);
    message.SetText("version", every);
    message.AppendTextItem("Texts", every);
    const QByteArray first = WriteSoapDocument(message, "Root", "urn:TestNamespace", "urn:svc/");
    TSoapObject read(MessageType());
    ASSERT_NO_THROW(ReadSoapDocument(first, read));
    for (const QString& text : {read.GetText("Req"), read.GetText("version"), read.TextItems("Texts").value(0)}) {
        EXPECT_TRUE(text.endsWith("end"));
        // Equal length means each refused character was replaced by exactly one other, with none
        // dropped and none doubled. The CR within the text is kept too, since it is written as a
        // reference.
        EXPECT_EQ(text.size(), every.size());
        EXPECT_FALSE(text.contains(QChar(0xFFFF)) || text.contains(QChar(0x1)));
    }
    // The replacements are themselves allowed characters, so writing the text that was read
    // changes nothing more.
    EXPECT_EQ(first, WriteSoapDocument(read, "Root", "urn:TestNamespace", "urn:svc/"));
}

// Several smaller rules in one run, on the same object: the wrapped answer fills it, the move
// empties it, and the moved object feeds the document that is read last. The order of the blocks
// therefore matters.
TEST(SoapRuntime, FaultsWrappedAnswersAndOwnership)
{
    using namespace SoapRuntimeTestUnit;
    TSoapObject read(MessageType());
    try {
        ReadSoapResponse(Envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Server was unable "
                                  "to process request.</faultstring></soap:Fault>"),
                         read);
        ADD_FAILURE() << "no fault";
    } catch (const ESoapFault& fault) {
        EXPECT_EQ("Server was unable to process request.", fault.FaultString);
        EXPECT_EQ("soap:Server", fault.FaultCode);
    }

    // A wrapped answer: the operation's element holds one child, whatever its name.
    ReadSoapResponse(Envelope("<OpResponse xmlns=\"urn:svc/\"><OpResult><Req>r</Req></OpResult></OpResponse>"), read, true);
    EXPECT_EQ("r", read.GetText("Req"));
    const QString wrapped = QString::fromUtf8(WriteSoapRequest(read, "urn:svc/", "Op"));
    EXPECT_TRUE(wrapped.contains("<Op xmlns=\"urn:svc/\"><TestMessage><Req>r</Req>")) << wrapped.toStdString();

    // A move takes the elements and leaves the source empty.
    read.AppendItem("Wrapped").SetText("Name", "w");
    TSoapObject moved(std::move(read));
    EXPECT_EQ(1, moved.ItemCount("Wrapped"));
    // The source is read on purpose here. After the move it is still an object of its type with
    // nothing specified, so asking it for values is allowed and gives the empty state.
    EXPECT_EQ(0, read.ItemCount("Wrapped"));
    EXPECT_FALSE(read.IsSpecified("Req"));
    // A name the type does not have is an error, not an empty text, so a misspelled element name
    // cannot pass for an unset value.
    EXPECT_THROW(read.GetText("NoSuchElement"), ESoapError);

    // Documents of the field store's form, and the closed registry.
    const QByteArray document = WriteSoapDocument(moved, "Root", "urn:TestNamespace", "urn:svc/");
    TSoapObject again(MessageType());
    ReadSoapDocument(document, again);
    EXPECT_EQ("r", again.GetText("Req"));
    // The name is unknown until it is registered, even though objects of the type have been
    // written and read by now. This check holds just as long as nothing else in the process has
    // registered the name first.
    EXPECT_EQ(nullptr, FindSoapType("TestMessage"));
    RegisterSoapType(MessageType());
    EXPECT_EQ(&MessageType(), FindSoapType("TestMessage"));
}

TEST(SoapRuntime, TextsAreEscapedAsTheirPlaceNeeds)
{
    using namespace SoapRuntimeTestUnit;
    // Text and attribute value of the same characters: an attribute also escapes the
    // quote and every control character, but leaves ">"; a NUL ends the text.
    const struct {
        // One value is set as both Req and version, and the two columns give its written form in
        // each place. Tab and line feed become references in the attribute because a parser turns
        // them into blanks there, and CR becomes one in both. A lone surrogate comes out as "?",
        // the other refused characters as U+FFFD.
        QString Value;
        const char* Text;
        const char* Attribute;
    } cases[] = {
        {"a&b<c>d", "a&amp;b&lt;c&gt;d", "a&amp;b&lt;c>d"},
        {"\"q\" 'a'", "\"q\" 'a'", "&quot;q&quot; 'a'"},
        {"t\tl\nr\r", "t\tl\nr&#13;", "t&#09;l&#10;r&#13;"},
        // What XML cannot carry at all is replaced.
        {QString("x") + QChar(1) + QChar(31) + "y", "x\xef\xbf\xbd\xef\xbf\xbdy", "x\xef\xbf\xbd\xef\xbf\xbdy"},
        {QString("n") + QChar(0xFFFF) + QChar(0xFFFE) + QChar(0xD800) + "m", "n\xef\xbf\xbd\xef\xbf\xbd?m",
         "n\xef\xbf\xbd\xef\xbf\xbd?m"},
        {QString::fromUtf8("\xc3\xa9\xe2\x82\xac"), "\xc3\xa9\xe2\x82\xac", "\xc3\xa9\xe2\x82\xac"},
        {QString("before") + QChar(0) + "after", "before", "before"},
        // White space alone is kept by references, also up to a NUL.
        {" \t\n\r", "&#32;&#09;&#10;&#13;", " &#09;&#10;&#13;"},
        {QString("  ") + QChar(0) + "after", "&#32;&#32;", "  "},
    };
    for (const auto& c : cases) {
        TSoapObject message(MessageType());
        message.SetText("Req", c.Value);
        message.SetText("version", c.Value);
        const QByteArray xml = WriteSoapRequest(message, "urn:svc/");
        EXPECT_TRUE(xml.contains(QByteArray("<Req>") + c.Text + "</Req>")) << xml.toStdString();
        EXPECT_TRUE(xml.contains(QByteArray(" version=\"") + c.Attribute + "\">")) << xml.toStdString();
    }

    // Elements without content close themselves; text elements never do.
    TSoapObject message(MessageType());
    // The child and the list item are left without values, so they show what a required Name
    // writes by itself: <Name></Name> inside both.
    message.SetObject("Child", NewItem());
    message.SetText("Opt", "");
    message.AppendItem("Wrapped");
    const QByteArray xml = WriteSoapDocument(message, "Root", "urn:TestNamespace", "urn:svc/");
    // The one place that pins a whole document byte for byte: the declaration, the three
    // namespaces on the root, the message's own namespace, and the order of the elements. It also
    // shows where the two namespace arguments of WriteSoapDocument end up.
    EXPECT_EQ(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><Root xmlns=\"urn:TestNamespace\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/"
                         "XMLSchema-instance\"><TestMessage xmlns=\"urn:svc/\"><Opt></Opt><Req></Req><Count>0</Count>"
                         "<Flag>false</Flag><Colour>Red</Colour><Child><Name></Name></Child><Wrapped><Item><Name></Name>"
                         "</Item></Wrapped></TestMessage></Root>"),
              xml);
}

namespace SoapRuntimeTestUnit {

// Every slot of both objects, nested objects and items included, is the same.
void ExpectSame(const TSoapObject& copy, const TSoapObject& read, const std::string& where)
{
    // Slots are compared by number, which makes sense only for objects of one type, so a mismatch
    // ends the comparison. An ASSERT returns from the current call alone: a mismatch in a nested
    // object leaves the remaining slots of its parent still to be compared.
    ASSERT_EQ(&copy.Type(), &read.Type()) << where;
    for (int i = 0; i < copy.Type().ElementCount(); ++i) {
        const TSoapValue& a = copy.Value(i);
        const TSoapValue& b = read.Value(i);
        // The path grows with each level, so a failure names its place, such as
        // TestMessage/Wrapped[0]/Name.
        const std::string at = where + "/" + copy.Type().ElementAt(i).Name;
        EXPECT_EQ(a.Specified, b.Specified) << at;
        EXPECT_EQ(a.Nil, b.Nil) << at;
        EXPECT_EQ(a.Text, b.Text) << at;
        EXPECT_EQ(a.Number, b.Number) << at;
        EXPECT_EQ(a.When, b.When) << at;
        // Two QDateTime values are equal when their instants are, so 19:00 at +10:00 equals 09:00
        // UTC. The kind of zone is compared as well, or a copy with another one would go
        // unnoticed.
        EXPECT_EQ(a.When.timeSpec(), b.When.timeSpec()) << at;
        EXPECT_EQ(a.TextItems, b.TextItems) << at;
        // Either both objects are there or neither is. This has to hold before the next lines
        // follow the pointers, just as the sizes below have to match before the items are taken by
        // index.
        ASSERT_EQ(bool(a.Object), bool(b.Object)) << at;
        if (a.Object)
            ExpectSame(*a.Object, *b.Object, at);
        ASSERT_EQ(a.Items.size(), b.Items.size()) << at;
        for (size_t k = 0; k < a.Items.size(); ++k)
            ExpectSame(*a.Items[k], *b.Items[k], at + "[" + std::to_string(k) + "]");
    }
}

} // namespace SoapRuntimeTestUnit

// The copy is meant to spare a caller the writing and reading, so it is checked against exactly
// that: the written document, read into a new object. Where the copy cannot promise the same
// result, none is given.
TEST(SoapRuntime, ACopyAsReadBackIsWhatReadingTheWrittenDocumentGivesOrNone)
{
    using namespace SoapRuntimeTestUnit;
    using TChange = std::function<void(TSoapObject&)>;
    // Each helper builds a change that runs later, from the table. It captures by value because
    // the helper's arguments are gone by then.
    const auto text = [](const char* name, const QString& value) {
        return TChange([=](TSoapObject& m) { m.SetText(name, value); });
    };
    const auto number = [](const char* name, int64_t value) {
        return TChange([=](TSoapObject& m) { m.SetNumber(name, value); });
    };
    const auto itemName = [](const QString& value) {
        return TChange([=](TSoapObject& m) { m.AppendItem("Wrapped").SetText("Name", value); });
    };
    struct TCase {
        const char* Name;
        TChange Change;
        bool Copied;
    };
    // Copied says whether a copy is given, not whether it equals the message: a flag of 5 or a
    // colour out of range is copied as it would be read. No copy is given where the text would be
    // changed or refused, such as a lone surrogate, or 2^40 in a 32-bit count, and none where an
    // attribute is set.
    const TCase cases[] = {
        {"required values left unset", [](TSoapObject&) {}, true},
        {"plain and escaped text", text("Req", QStringLiteral("a & <b> \t\n \u00e9 \U0001F600")), true},
        {"padded amount", text("Amount", " 12.50 "), true},
        {"empty amount", text("Amount", ""), true},
        {"date with an offset", [](TSoapObject& m) {
             m.SetDateTime("When", QDateTime(QDate(2014, 7, 1), QTime(9, 8, 7, 6), Qt::OffsetFromUTC, 36000));
         }, true},
        {"flag other than one", number("Flag", 5), true},
        {"colour out of range", number("Colour", 7), true},
        {"nil", [](TSoapObject& m) { m.SetNil("Maybe"); }, true},
        {"items and text items", [](TSoapObject& m) {
             m.AppendItem("Wrapped").SetText("Name", "w");
             m.AppendItem("Repeat").SetText("Name", "r");
             m.AppendTextItem("Texts", "t");
             m.SetObject("Child", NewItem());
         }, true},
        {"CR", text("Req", "a\r\nb"), true},
        {"blanks alone", text("Opt", " \t "), true},
        {"blanks alone in a text item", [](TSoapObject& m) { m.AppendTextItem("Texts", "\n"); }, true},
        {"lone surrogate", text("Req", QString(QChar(0xD800))), false},
        {"non-character", text("Req", QString(QChar(0xFFFE))), false},
        {"count beyond 32 bits", number("Count", int64_t(1) << 40), false},
        {"amount the reader refuses", text("Amount", "1e5"), false},
        {"date beyond 9999", [](TSoapObject& m) { m.SetDateTime("When", QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC)); }, false},
        {"attribute", text("version", "3"), false},
        {"nested attribute", [](TSoapObject& m) { m.AppendItem("Repeat").SetNumber("code", 1); }, false},
        {"CR in an item", itemName("x\ry"), true},
        {"CR in a text item", [](TSoapObject& m) { m.AppendTextItem("Texts", "x\r"); }, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSoapObject message(MessageType());
        c.Change(message);
        bool alike = false;
        const std::unique_ptr<TSoapObject> copy = CopyAsReadBack(message, &alike);
        EXPECT_EQ(bool(copy), c.Copied);
        // The long form of the writer reports on the document while writing it; its bytes are not
        // needed here. ReadsBack must agree with the copy: true where a copy exists and writes
        // like the message. This ties two separate judgements together, so a change to one has to
        // be made to the other.
        std::vector<TSoapSpan> spans;
        TSoapWrittenElements own;
        (void)WriteSoapDocument(message, "Root", "urn:TestNamespace", "urn:svc/", spans, -1, {}, &own);
        EXPECT_EQ(own.ReadsBack, copy && alike);
        // Without a copy the comparison stops. Some of these documents cannot be read at all, such
        // as the one with the amount 1e5.
        if (!copy)
            continue;
        const QByteArray written = WriteSoapDocument(message, "Root", "urn:TestNamespace", "urn:svc/");
        TSoapObject read(MessageType());
        ReadSoapDocument(written, read);
        ExpectSame(*copy, read, "TestMessage");
        // Here alike is held to its meaning: writing the copy gives the very bytes that writing
        // the message gave.
        EXPECT_EQ(alike, WriteSoapDocument(*copy, "Root", "urn:TestNamespace", "urn:svc/") == written);
    }
}

TEST(SoapRuntime, AnElementWrittenInOneDocumentIsWrittenAsItStandsInAnother)
{
    using namespace SoapRuntimeTestUnit;
    // Makes a new message on each call. The loop below moves a value out of it every time, which
    // would leave holes in a shared one. Opt stays unset, so that an absent element is tested too.
    const auto full = [] {
        auto message = NewMessage();
        message->SetText("B1", "base");
        message->SetText("Req", "r & <s>");
        message->SetNumber("Colour", 1);
        message->SetNil("Maybe");
        message->SetObject("Child", NewItem());
        message->AppendItem("Wrapped").SetText("Name", "w");
        message->AppendItem("Repeat").SetText("Name", "r");
        message->AppendTextItem("Texts", "t");
        message->SetText("Foreign", "f");
        return message;
    };
    // A substitute is the slot number of an element whose text is given instead of being written
    // from its value; -1 means none. The spans are filled with the places where the elements stand
    // in the result.
    const auto document = [](const TSoapObject& message, std::vector<TSoapSpan>& spans, int substitute = -1,
                             QByteArrayView text = {}) {
        return WriteSoapDocument(message, "Root", "urn:TestNamespace", "urn:svc/", spans, substitute, text);
    };
    std::vector<TSoapSpan> spans;
    const QByteArray written = document(*full(), spans);
    EXPECT_EQ(written, WriteSoapDocument(*full(), "Root", "urn:TestNamespace", "urn:svc/"));
    // There is a span for each slot, whether written or not, so a slot number can be used as an
    // index without a search.
    ASSERT_EQ(spans.size(), size_t(MessageType().ElementCount()));
    for (int i = 0; i < MessageType().ElementCount(); ++i) {
        // An attribute is part of the start tag, not an element with a place of its own, so it
        // cannot be put in as a substitute.
        if (MessageType().ElementAt(i).Attribute)
            continue;
        SCOPED_TRACE(MessageType().ElementAt(i).Name);
        TSoapObject one(MessageType());
        // This message holds the one value and is otherwise unset. Written normally, it is the
        // document that an empty message with the same element substituted has to equal.
        one.Value(i) = std::move(full()->Value(i));
        std::vector<TSoapSpan> unused;
        // End is one past the last byte, so the length is End minus Begin. For an unset optional
        // element that is 0, and the empty text given as a substitute must then write nothing.
        const QByteArray element = written.mid(spans[size_t(i)].Begin, spans[size_t(i)].End - spans[size_t(i)].Begin);
        EXPECT_EQ(document(TSoapObject(MessageType()), unused, i, element), document(one, unused));
    }
    // An unset optional element stands nowhere; the others where they are written.
    EXPECT_EQ(spans[1].Begin, spans[1].End);
    EXPECT_EQ(written.mid(spans[2].Begin, spans[2].End - spans[2].Begin), "<Req>r &amp; &lt;s&gt;</Req>");
}

// Writes a nested object by itself, then lends its text to the document of the message around it.
// Altered text makes the reuse visible: a "c" in the result means the given text was taken, a "b"
// that the object was written from its values.
TEST(SoapRuntime, AnObjectsElementsWrittenInOneDocumentAreReusedInAnotherOnlyUnderTheirNamespace)
{
    using namespace SoapRuntimeTestUnit;
    auto message = NewMessage();
    message->SetText("Req", "r");
    message->SetObject("Child", NewItem());
    // A reference into the message, not a copy. The writer is later given the address of this
    // child to tell which object the ready text belongs to, so the child must stay in place until
    // the end of the test.
    TSoapObject& child = *message->GetObject(QStringLiteral("Child"));
    child.SetText("Name", "a & b");
    const QByteArray plain = WriteSoapDocument(*message, "Root", "urn:TestNamespace", "urn:svc/");

    std::vector<TSoapSpan> spans;
    TSoapWrittenElements own;
    const QByteArray childDocument =
        WriteSoapDocument(child, "Root", "urn:TestNamespace", "urn:svc/", spans, -1, {}, &own);
    // The span covers what is inside the object's tag and leaves out the tag itself. That is what
    // allows the text to be used here under <Child>, though the object stood under another name in
    // its own document.
    EXPECT_EQ(childDocument.mid(own.Span.Begin, own.Span.End - own.Span.Begin), "<Name>a &amp; b</Name>");
    const auto reusing = [&](const TSoapWrittenElements& elements, const QByteArray& text) {
        std::vector<TSoapSpan> unused;
        return WriteSoapDocument(*message, "Root", "urn:TestNamespace", "urn:svc/", unused, -1, {}, nullptr, &child,
                                 &elements, text);
    };
    EXPECT_EQ(reusing(own, childDocument), plain);
    // The text given is what is written: the caller vouches for it.
    QByteArray marked = childDocument;
    // One letter replaces another, so the length is unchanged and the recorded span still fits the
    // altered text.
    marked.replace("a &amp; b", "a &amp; c");
    EXPECT_EQ(reusing(own, marked), QByteArray(plain).replace("a &amp; b", "a &amp; c"));
    // Under another namespace, or with a span outside the text, the object is written afresh.
    TSoapWrittenElements other = own;
    other.Namespace = "urn:other/";
    EXPECT_EQ(reusing(other, marked), plain);
    TSoapWrittenElements outside = own;
    // One byte past the end is enough for the text not to be used. The result is the full
    // document, not an error or a shortened one.
    outside.Span.End = marked.size() + 1;
    EXPECT_EQ(reusing(outside, marked), plain);
}

TEST(SoapRuntime, ObjectsAreWrittenAlikeOnlyValueForValue)
{
    using namespace SoapRuntimeTestUnit;
    using TChange = std::function<void(TSoapObject&)>;
    // Builds equal messages on each call. One stays as the base and another takes the change, so
    // the two share no object and can be alike only by their values.
    const auto filled = [] {
        auto message = NewMessage();
        message->SetText("Req", "r");
        message->SetDateTime("When", QDateTime(QDate(2015, 7, 1), QTime(9, 0), Qt::UTC));
        message->AppendItem("Repeat").SetText("Name", "x");
        message->AppendTextItem("Texts", "t");
        message->SetObject("Child", NewItem());
        return message;
    };
    const struct {
        const char* Name;
        TChange Change;
        bool Alike;
    } cases[] = {
        {"unchanged", [](TSoapObject&) {}, true},
        {"text", [](TSoapObject& m) { m.SetText("Req", "s"); }, false},
        {"number", [](TSoapObject& m) { m.SetNumber("Colour", 2); }, false},
        {"date", [](TSoapObject& m) { m.SetDateTime("When", QDateTime(QDate(2015, 7, 2), QTime(9, 0), Qt::UTC)); }, false},
        {"nil", [](TSoapObject& m) { m.SetNil("Maybe"); }, false},
        {"item added", [](TSoapObject& m) { m.AppendItem("Repeat").SetText("Name", "y"); }, false},
        {"item changed", [](TSoapObject& m) { m.ItemAt("Repeat", 0).SetText("Name", "z"); }, false},
        {"text item", [](TSoapObject& m) { m.AppendTextItem("Texts", "u"); }, false},
        {"nested", [](TSoapObject& m) { m.GetObject(QStringLiteral("Child"))->SetText("Name", "n"); }, false},
        {"nested removed", [](TSoapObject& m) { m.SetObject("Child", nullptr); }, false},
    };
    const auto base = filled();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto changed = filled();
        c.Change(*changed);
        EXPECT_EQ(SoapWrittenAlike(*base, *changed), c.Alike);
        // Asked both ways round because an added item or a removed child leaves one side with more
        // than the other, and a comparison led by the shorter side could miss it.
        EXPECT_EQ(SoapWrittenAlike(*changed, *base), c.Alike);
    }
}

TEST(SoapRuntime, EveryWayOfChangingAnObjectIsCountedAndReadingIsNot)
{
    using namespace SoapRuntimeTestUnit;
    using TUse = std::function<void(TSoapObject&)>;
    // Two ways to the same slot are treated differently: Value on a const object is reading, while
    // on a changeable one it counts as a change, since the caller may write through the reference.
    // Code that just reads a slot should therefore go through a const object.
    const struct {
        const char* Name;
        TUse Use;
        bool Counted;
    } cases[] = {
        {"reading", [](TSoapObject& m) { (void)std::as_const(m).Value(2); (void)m.GetText("Req"); (void)m.GetObject(QStringLiteral("Child")); }, false},
        {"writing", [](TSoapObject& m) { (void)WriteSoapDocument(m, "Root", "urn:TestNamespace", "urn:svc/"); }, false},
        {"text", [](TSoapObject& m) { m.SetText("Req", "x"); }, true},
        {"number", [](TSoapObject& m) { m.SetNumber("Colour", 1); }, true},
        {"nil", [](TSoapObject& m) { m.SetNil("Maybe"); }, true},
        {"item", [](TSoapObject& m) { m.AppendItem("Repeat"); }, true},
        {"nested object", [](TSoapObject& m) { m.GetObject(QStringLiteral("Child"))->SetText("Name", "n"); }, true},
        {"value slot", [](TSoapObject& m) { m.Value(2).Text = "y"; }, true},
        {"moved from", [](TSoapObject& m) { TSoapObject taken(std::move(m)); }, true},
        {"moved onto", [](TSoapObject& m) { m = TSoapObject(MessageType()); }, true},
        {"read into", [](TSoapObject& m) { ReadSoapDocument(WriteSoapDocument(m, "Root", "urn:TestNamespace", "urn:svc/"), m); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto message = NewMessage();
        message->SetObject("Child", NewItem());
        message->GetObject(QStringLiteral("Child"))->SetText("Name", "c");
        // Taken after the message is set up, since that work is counted too. The count belongs to
        // no single object: a change to the nested child moves it as well. The check is for any
        // difference, not for a number, because one use may make several changes.
        const uint64_t before = SoapChangeCount();
        c.Use(*message);
        EXPECT_EQ(SoapChangeCount() != before, c.Counted);
    }
}

// A copy kept only once something changes sees the object as it stood before.
TEST(SoapRuntime, ACallWaitingForTheNextChangeIsMadeOnceBeforeItOnItsThread)
{
    using namespace SoapRuntimeTestUnit;
    // The call captures nothing, so what it looks at and what it records have to be static. The
    // list is cleared below because it would otherwise keep entries from an earlier run of the
    // test.
    static TSoapObject* watched = nullptr;
    static QStringList seen;
    // Runs while the object still holds its old values, so the text it records is the one from
    // before the change that set it off.
    const TSoapChangeCall look = []() noexcept {
        seen.append(watched->GetText("Req"));
        watched->SetText("Opt", "made by the call"); // its own changes call nothing
    };
    auto message = NewMessage();
    message->SetText("Req", "before");
    watched = message.get();
    seen.clear();

    // Neither writing the message nor a change on another thread sets the call off, and the thread
    // is joined before the check so that its change has surely been made. The first SetText then
    // runs the call and uses it up, so the second adds nothing.
    CallBeforeNextSoapChange(look);
    (void)WriteSoapDocument(*message, "Root", "urn:TestNamespace", "urn:svc/");
    std::thread([] { NewMessage()->SetText("Req", "another thread's"); }).join();
    EXPECT_TRUE(seen.isEmpty());
    message->SetText("Req", "after");
    message->SetText("Req", "later");
    EXPECT_EQ(seen, QStringList{"before"});

    CallBeforeNextSoapChange(look);
    // A move counts as a change to its source. The call comes before the values leave, so it still
    // finds "later" in the message.
    TSoapObject taken(std::move(*message));
    EXPECT_EQ(seen, (QStringList{"before", "later"}));

    watched = &taken;
    CallBeforeNextSoapChange(look);
    // Passing null takes back the waiting call, so the change after it leaves the list at its two
    // entries.
    CallBeforeNextSoapChange(nullptr);
    taken.SetText("Req", "forgotten");
    EXPECT_EQ(seen.size(), 2);
}

TEST(SoapRuntime, DatesAreWrittenAsTheirInstantInUtc)
{
    using namespace SoapRuntimeTestUnit;
    // Dates chosen where day arithmetic turns: the start of 1970 and the millisecond before it,
    // leap days in 1600 and 2000, and 1 March 2100, which follows a 28 February. An offset of
    // -3600 moves 00:00:00.001 on to 01:00:00.001 UTC. The last two lie outside the years of four
    // digits.
    const QDateTime dates[] = {
        QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
        QDateTime(QDate(2000, 2, 29), QTime(12, 0, 0, 5), Qt::OffsetFromUTC, 36000),
        QDateTime(QDate(2100, 3, 1), QTime(0, 0, 0, 1), Qt::OffsetFromUTC, -3600),
        QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1600, 2, 29), QTime(1, 2, 3, 4), Qt::UTC),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
        QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(-1, 12, 31), QTime(0, 0), Qt::UTC),
    };
    for (const QDateTime& when : dates) {
        SCOPED_TRACE(when.toString(Qt::ISODateWithMs).toStdString());
        TSoapObject message(MessageType());
        message.SetDateTime("When", when);
        const QString text = QString::fromUtf8(WriteSoapDocument(message, "Root", "urn:TestNamespace", "urn:svc/"));
        // The expected text comes from Qt's own formatting of the same instant, so the writer has
        // to agree with it for each date, including those outside the usual years.
        EXPECT_TRUE(text.contains("<When>" + when.toUTC().toString(Qt::ISODateWithMs) + "</When>")) << text.toStdString();
    }
}

// A value read without a zone keeps its day and time on a machine far from UTC; one with a
// zone is that instant.
TEST(SoapRuntime, DatesWithoutAZoneReadAsWrittenWhateverTheMachinesZone)
{
    using namespace SoapRuntimeTestUnit;
    // An unset variable and an empty one both come back as empty bytes, so whether it was set is
    // kept separately for the restore at the end.
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    // Sydney is 11 hours ahead of UTC in March. If a value without a zone were taken as local
    // time, 2015-03-02 would become 13:00 on 1 March in UTC and fail. tzset makes the C library
    // take up the new setting.
    qputenv("TZ", "Australia/Sydney");
    tzset();
    const struct {
        const char* text;
        QDateTime read;
    } cases[] = {
        {"2015-03-02", QDateTime(QDate(2015, 3, 2), QTime(0, 0), Qt::UTC)},
        {"2015-03-02T23:30:00", QDateTime(QDate(2015, 3, 2), QTime(23, 30), Qt::UTC)},
        {"2015-06-30T10:00:00+10:00", QDateTime(QDate(2015, 6, 30), QTime(0, 0), Qt::UTC)},
        {"2015-07-05T12:08:09Z", QDateTime(QDate(2015, 7, 5), QTime(12, 8, 9), Qt::UTC)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QByteArray xml = QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                          "<TestMessage xmlns=\"urn:svc/\"><When>")
            + c.text + "</When></TestMessage></soap:Body></soap:Envelope>";
        TSoapObject read(MessageType());
        ReadSoapResponse(xml, read);
        EXPECT_EQ(read.GetDateTime("When"), c.read);
    }
    // The zone belongs to the whole process, so it is put back for the tests that run after this
    // one. A variable that was not set before is removed again, not left empty.
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    tzset();
}

// A text's line ends read back as they were: a CR is written as a reference, which the
// reader's line-end normalisation leaves alone.
TEST(SoapRuntime, ATextsLineEndsReadBackAsWritten)
{
    using namespace SoapRuntimeTestUnit;
    // A lone CR, a CR LF pair, a lone LF and a CR at the very end. A parser turns the first two
    // into a plain LF when they stand raw in a document, so the written bytes may hold no CR at
    // all.
    for (const QString& value : {QStringLiteral("a\rb"), QStringLiteral("a\r\nb"), QStringLiteral("a\nb"), QStringLiteral("a\r")}) {
        SCOPED_TRACE(QString(value).replace('\r', "\\r").replace('\n', "\\n").toStdString());
        TSoapObject message(MessageType());
        message.SetText("Req", value);
        message.AppendItem("Wrapped").SetText("Name", value);
        message.AppendTextItem("Texts", value);
        const QByteArray written = WriteSoapDocument(message, "Root", "urn:TestNamespace", "urn:svc/");
        EXPECT_FALSE(written.contains('\r'));
        TSoapObject read(MessageType());
        ReadSoapDocument(written, read);
        EXPECT_EQ(read.GetText("Req"), value);
        // Looks the slot up by name, so the check does not depend on the order of the elements.
        // Asking the list for its first value gives an empty text if there is none, which fails
        // the comparison without reading past the end.
        EXPECT_EQ(read.Value(read.Type().IndexOf(QStringLiteral("Texts"))).TextItems.value(0), value);
        EXPECT_EQ(WriteSoapDocument(read, "Root", "urn:TestNamespace", "urn:svc/"), written);
    }
}

// A date read with a zone is that instant and keeps the day and zone as written, also
// when it is written and read again; one without a zone is the day and time as written.
TEST(SoapRuntime, ADateKeepsTheDayAsWrittenWhateverItsZone)
{
    using namespace SoapRuntimeTestUnit;
    // In the first two cases the day as written and the day in UTC differ: midnight on the 15th at
    // +10:00 is 14:00 on the 14th, and 23:00 at -10:00 is 09:00 on the 16th. The written form
    // keeps the offset and adds milliseconds.
    const struct {
        const char* text;
        QDateTime instant;
        const char* written;
    } cases[] = {
        {"1980-03-15T00:00:00+10:00", QDateTime(QDate(1980, 3, 14), QTime(14, 0), Qt::UTC), "1980-03-15T00:00:00.000+10:00"},
        {"1980-03-15T23:00:00-10:00", QDateTime(QDate(1980, 3, 16), QTime(9, 0), Qt::UTC), "1980-03-15T23:00:00.000-10:00"},
        {"1980-03-15T23:00:00Z", QDateTime(QDate(1980, 3, 15), QTime(23, 0), Qt::UTC), "1980-03-15T23:00:00.000Z"},
        {"1980-03-15", QDateTime(QDate(1980, 3, 15), QTime(0, 0), Qt::UTC), "1980-03-15T00:00:00.000Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TSoapObject read(MessageType());
        ReadSoapResponse(Envelope(QByteArray("<TestMessage xmlns=\"urn:svc/\"><When>") + c.text + "</When></TestMessage>"), read);
        EXPECT_EQ(read.GetDateTime("When"), c.instant);
        // The check above compares instants and would pass for a value turned into UTC. This one
        // looks at the day, which such a change would move to the 14th or the 16th in the cases
        // with an offset.
        EXPECT_EQ(read.GetDateTime("When").date(), QDate(1980, 3, 15));
        const QByteArray written = WriteSoapDocument(read, "Root", "urn:TestNamespace", "urn:svc/");
        EXPECT_TRUE(written.contains(QByteArray("<When>") + c.written + "</When>")) << written.toStdString();
        TSoapObject again(MessageType());
        ReadSoapDocument(written, again);
        EXPECT_EQ(again.GetDateTime("When").date(), QDate(1980, 3, 15));
        EXPECT_EQ(WriteSoapDocument(again, "Root", "urn:TestNamespace", "urn:svc/"), written);
        bool alike = false;
        // The direct copy has to keep the offset as well. Turned into UTC it would be the same
        // instant, but it would write other bytes, so alike would be false and the day could move.
        const std::unique_ptr<TSoapObject> copy = CopyAsReadBack(read, &alike);
        ASSERT_TRUE(copy);
        EXPECT_TRUE(alike);
        EXPECT_EQ(copy->GetDateTime("When").date(), QDate(1980, 3, 15));
    }
}
