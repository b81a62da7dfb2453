/*
 * Checks the reading of XML from embedded resources and from plain strings, and the node handles
 * that come out of it. The constructor's second argument decides how its text is taken: true means
 * a resource name, false the XML itself. FindNode looks only at the children of the document
 * element, while SelectNode evaluates an XPath expression from there. A search without a hit gives
 * a null node that can still be asked for text, attributes and children, whereas a missing
 * resource, malformed XML or a broken expression raises an exception.
 */
#include "core/XMLResource.h"

#include <gtest/gtest.h>

#include <optional>

namespace XMLResourceTestUnit {

// Grid 410 has an empty name, to be told apart from a missing one, and the item lies deep enough
// to test searches below the first level.
const QString Sample = QStringLiteral(
    "<config version=\"2\">"
    "  <grids><grid id=\"404\" name=\"Salary\"/><grid id=\"410\" name=\"\"/></grids>"
    "  <menus><menu id=\"File\"><item id=\"Open\"/></menu></menus>"
    "</config>");

} // namespace XMLResourceTestUnit

TEST(XMLResource, EmbeddedResourceIsFoundWhateverTheLetterCase)
{
    for (const QString& name : {QStringLiteral("ZLTTags"), QStringLiteral("zlttags"), QStringLiteral("ZLTTAGS")}) {
        const TQarnXMLResource resource(name, true);
        EXPECT_EQ(resource.FindNode(QString()).NodeName(), "Tags") << name.toStdString();
    }
    EXPECT_TRUE(ResourceExists("occupationcodes"));
    EXPECT_FALSE(ResourceExists(""));
}

TEST(XMLResource, MissingResourceAndMalformedXmlRaise)
{
    // The two failures have their own exception types, so a caller can tell an absent resource
    // from text that does not parse.
    EXPECT_THROW(TQarnXMLResource("NoSuchResource", true), EResNotFound);
    EXPECT_THROW(ReadResourceBytes("NoSuchResource"), EResNotFound);
    EXPECT_THROW(TQarnXMLResource("<a><b></a>", false), EXMLError);
    EXPECT_THROW(TQarnXMLResource("", false), EXMLError);
    EXPECT_THROW(TQarnXMLResource("not xml at all", false), EXMLError);
}

TEST(XMLResource, ResourceTextHonoursItsByteOrderMark)
{
    const TQarnXMLResource resource("utf16sample", true);
    // The accented letter and the dash come out right only if the bytes are decoded by the
    // encoding their mark announces.
    EXPECT_EQ(resource.FindNode("").Attribute("name"), QString::fromUtf8("Café – Z"));
}

TEST(XMLResource, FindNodeSearchesOnlyTheDocumentElementsChildren)
{
    const TQarnXMLResource xml(XMLResourceTestUnit::Sample, false);
    // An empty name stands for the document element itself, not for a failed search.
    EXPECT_EQ(xml.FindNode("").NodeName(), "config");
    EXPECT_EQ(xml.FindNode("menus").NodeName(), "menus");
    EXPECT_TRUE(xml.FindNode("menu").IsNull()); // a grandchild
    EXPECT_TRUE(xml.FindNode("nothing").IsNull());
}

TEST(XMLResource, GetAttributeGivesEmptyTextForEmptyMissingAndNil)
{
    const TQarnXMLResource xml(XMLResourceTestUnit::Sample, false);
    // The path starts below config, so config is not named in it.
    const TQarnXMLNode grid410 = xml.SelectNode("grids/grid[@id='410']");
    ASSERT_FALSE(grid410.IsNull());
    // HasAttribute is the way to tell an empty attribute from a missing one, since GetAttribute
    // gives empty text for both.
    EXPECT_TRUE(grid410.HasAttribute("name"));
    EXPECT_EQ(TQarnXMLResource::GetAttribute(grid410, "name"), "");
    EXPECT_FALSE(grid410.HasAttribute("missing"));
    EXPECT_EQ(TQarnXMLResource::GetAttribute(grid410, "missing"), "");
    EXPECT_EQ(TQarnXMLResource::GetAttribute(TQarnXMLNode(), "name"), "");
    EXPECT_EQ(TQarnXMLResource::GetAttribute(xml.FindNode(""), "version"), "2");
}

TEST(XMLResource, SelectNodeEvaluatesFromTheDocumentElement)
{
    const TQarnXMLResource xml(XMLResourceTestUnit::Sample, false);
    // Both grids match, and the first in document order is returned.
    EXPECT_EQ(xml.SelectNode("grids/grid").Attribute("id"), "404");
    EXPECT_EQ(xml.SelectNode("//item").Attribute("id"), "Open");
    EXPECT_EQ(xml.SelectNode("menus/menu/item").Parent().Attribute("id"), "File");
    EXPECT_TRUE(xml.SelectNode("grids/grid[@id='999']").IsNull());
    EXPECT_TRUE(xml.SelectNode("@version").IsNull()); // an attribute is no node here
    // The bracket is never closed. A bad expression raises, so it cannot be mistaken for a search
    // that found nothing.
    EXPECT_THROW(xml.SelectNode("grids/grid[@id="), EXMLError);
}

TEST(XMLResource, SelectNodeTakesOutsideTextAsAVariableNeverAsExpression)
{
    const TQarnXMLResource xml(XMLResourceTestUnit::Sample, false);
    EXPECT_EQ(xml.SelectNode("grids/grid[@name=$name]", {{"name", "Salary"}}).Attribute("id"), "404");
    // Text that would break out of a quoted literal stays a plain value.
    EXPECT_TRUE(xml.SelectNode("grids/grid[@name=$name]", {{"name", "x' or '1'='1"}}).IsNull());
}

TEST(XMLResource, NodesStayValidAfterTheResourceIsGone)
{
    // The optional lets the test destroy the resource halfway through while the node lives on.
    std::optional<TQarnXMLResource> xml(std::in_place, XMLResourceTestUnit::Sample, false);
    const TQarnXMLNode menus = xml->FindNode("menus");
    xml.reset();
    // Walking on to children that were not fetched before shows that the node keeps the whole
    // document alive, not just itself.
    EXPECT_EQ(menus.FirstChild().Attribute("id"), "File");
    EXPECT_EQ(menus.FirstChild().FirstChild().NodeName(), "item");
}

// Texts kept in their elements read as they do from text nodes, mixed content included.
TEST(XMLResource, TextsKeptInElementsReadAsTextNodesDo)
{
    const QString xml = QStringLiteral("<r><plain> a &amp; b </plain><empty/><mixed>first<i>inner</i>last</mixed>"
                                       "<late><i/>after</late><cdata><![CDATA[<x>]]></cdata></r>");
    // The default way of keeping texts serves as the yardstick for the other one.
    const TQarnXMLResource asNodes(xml, false);
    const TQarnXMLResource inElements(xml, false, TXMLTexts::InElements);
    // The last name matches no element, so null nodes are compared as well.
    for (const char* name : {"plain", "empty", "mixed", "late", "cdata", "missing"}) {
        EXPECT_EQ(inElements.FindNode(name).Text(), asNodes.FindNode(name).Text()) << name;
        EXPECT_EQ(inElements.FindNode(name).Children("i").size(), asNodes.FindNode(name).Children("i").size()) << name;
    }
    EXPECT_EQ(inElements.FindNode("plain").Text(), " a & b ");
    // Only the first piece of text counts; "inner" and "last" are left out.
    EXPECT_EQ(inElements.FindNode("mixed").Text(), "first");
    // The first text may follow a child element, so reading must not stop at the child.
    EXPECT_EQ(inElements.FindNode("late").Text(), "after");
}
