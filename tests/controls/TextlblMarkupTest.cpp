// Reading the marked-up label's text: sections, comments, raw blocks, keywords,
// attributes, bullets, variables and hidden lines, seen through the plain text the
// screen reader gets and the label's own tag events.
#include "TextlblTestSupport.h"

#include <QtGui/QAccessible>

using qarn::test::TextlblTest;

namespace {

struct PlainCase {
    const char* name;
    QStringList lines;
    int currentSection;
    QString plain;
};

const QString BulletMisuse = QString::fromUtf8("\u00ABBullets must be declared without other modifiers\u00BB");
const QString VariableMisuse = QString::fromUtf8("\u00ABVariables must be declared without other modifiers\u00BB");

} // namespace

TEST_F(TextlblTest, PlainTextFollowsTheMarkup)
{
    const PlainCase cases[] = {
        {"keywords drop out", {"Hello <bold>world</bold> and <ITALICS>more</Italic>"}, 1, "Hello world and more"},
        {"section 1 of two", {"<s1>First", "<s2>Second"}, 1, "First"},
        {"section 2 of two", {"<s1>First", "<s2>Second"}, 2, "Second"},
        {"999 shows with every section", {"<s1>One", "<s999>Both", "<s2>Two"}, 2, "Both Two"},
        {"a section switch inside a line", {"<s2>Two <s1>One <s2>again"}, 2, "Two again"},
        {"comment lines", {"A", ";", ";B is a comment", "C"}, 1, "A C"},
        {"a raw block keeps its tags as text", {"<U><C12>not a tag</U> after"}, 1, "<C12>not a tag after"},
        {"a raw block without its end runs to the end", {"<U>a <J5>b"}, 1, "a <J5>b"},
        {"a < without > is text", {"a < b"}, 1, "a < b"},
        {"unknown letters are ignored", {"<Q5;Zed;>text"}, 1, "text"},
        {"a variable reference", {"Year <@TaxYear>"}, 1, "Year 2015"},
        {"a variable attribute last in its tag", {"<C12;@TaxYear> return"}, 1, "2015 return"},
        {"a variable attribute followed by another", {"<X0;@TaxYear;C12>x"}, 1, VariableMisuse + "x"},
        {"a bullet", {"<*>item"}, 1, QString::fromUtf8("\u2022 item")},
        {"a bullet mixed with other characters", {"<*C12>item"}, 1, BulletMisuse + "item"},
        {"screen tags without a handler", {"<V99998> to <V99999><V0>"}, 1, "2014 to 2015"},
        {"an apostrophe joins without a blank", {"John'<bold>s</bold> form"}, 1, "John's form"},
        {"tags alone make no text", {"<.><C3><X20>", "end"}, 1, "end"},
    };
    for (const PlainCase& c : cases) {
        TTextLbl label;
        label.resize(600, 40);
        label.SetCurrentSection(c.currentSection);
        label.FMSetText(c.lines);
        EXPECT_EQ(label.GetPlainText(), c.plain) << c.name;
    }
}

TEST_F(TextlblTest, RawModeShowsTheLinesAsTheyStand)
{
    TTextLbl label;
    label.resize(600, 40);
    label.SetUseRawString(true);
    label.FMSetText({"<C12>tags <s2>as text"});
    EXPECT_EQ(label.GetPlainText(), "<C12>tags <s2>as text");
}

TEST_F(TextlblTest, TheReadingSectionStartsAtSectionOnEveryDrawing)
{
    // The text ends in section 2; an untagged first line belongs to the label's own
    // section however often it is drawn.
    TTextLbl label;
    label.resize(600, 40);
    label.FMSetText({"Intro", "<s1>One", "<s2>Two"});
    for (int drawing = 0; drawing < 3; ++drawing) {
        Paint(label);
        EXPECT_EQ(label.GetPlainText(), "Intro One") << drawing;
    }
    label.SetSection(2);
    EXPECT_EQ(label.GetPlainText(), "One");
    label.SetCurrentSection(2);
    EXPECT_EQ(label.GetPlainText(), "Intro Two");
}

TEST_F(TextlblTest, ACheckTagHidesItsLineButNotWhatStandsBeforeIt)
{
    TTextLbl label;
    label.resize(600, 40);
    QList<int> asked;
    label.OnCheckTag = [&](TTextLbl* sender, int tag, bool& pass) {
        EXPECT_EQ(sender, &label);
        asked.append(tag);
        pass = tag != 7;
    };
    label.FMSetText({"<v7>hidden line", "before <v7>hidden rest", "<v8>shown line", "<v0>always"});
    EXPECT_EQ(label.GetPlainText(), "before shown line always");
    EXPECT_TRUE(asked.contains(7));
    EXPECT_TRUE(asked.contains(8));
    EXPECT_FALSE(asked.contains(0));

    // A line cut by a refused check tag takes no height, whatever stood before the tag.
    label.CheckDisplayHeight();
    EXPECT_DOUBLE_EQ(label.DisplayHeight(), Top + 2 * Line());
}

TEST_F(TextlblTest, AScreenTagAsksTheHandlerAndItsTextIsMarkup)
{
    TTextLbl label;
    label.resize(600, 40);
    label.OnScreenTag = [](TTextLbl*, int tag) { return tag == 338 ? QStringLiteral("<bold>$1,234") : QString("?"); };
    label.FMSetText({"Total: <V338> now"});
    EXPECT_EQ(label.GetPlainText(), "Total: $1,234 now");
}

TEST_F(TextlblTest, TagStateSeenThroughTheFontAndColourEvents)
{
    // "<fprobe>" hands the current font and colour to the label's events; each case
    // reads them where the probe stands.
    const QRgb own = 0xFF123456;
    struct StateCase {
        const char* name;
        QString line;
        QRgb colour;
        bool bold;
        bool italic;
        bool underline;
    };
    const StateCase cases[] = {
        {"a link is blue and not underlined", "<C12;T4;J1231>Click here<fprobe>", 0xFF0000FF, false, false, false},
        {"underline outside a link stays", "<T4>plain<fprobe>", own, false, false, true},
        {"style bits", "<T3>x<fprobe>", own, true, true, false},
        {"colour table", "<C10>red<fprobe>", 0xFFFF0000, false, false, false},
        {"a colour number outside the table leaves the colour", "<C3><C44>x<fprobe>", 0xFF008000, false, false, false},
        {"reset", "<C10;T7><.>x<fprobe>", own, false, false, false},
        {"colour tag 0 gives the label's own colour", "<C10><c0>x<fprobe>", own, false, false, false},
        {"keywords", "<bold><italic>x<fprobe>", own, true, true, false},
        {"a bad number skips only its attribute", "<Cxy;T1>x<fprobe>", own, true, false, false},
        {"a hidden section changes nothing", "<s2;C10;T1><s1>x<fprobe>", own, false, false, false},
    };
    for (const StateCase& c : cases) {
        TTextLbl label;
        label.resize(600, 40);
        label.SetDefaultFontColor(own);
        QFont seenFont;
        QRgb seenColour = 0;
        label.OnFontTag = [&](TTextLbl*, const QString& tag, QFont& font) {
            if (tag == "probe")
                seenFont = font;
        };
        label.OnStringColorTag = [&](TTextLbl*, const QString& tag, QRgb& colour) {
            if (tag == "probe")
                seenColour = colour;
        };
        label.FMSetText({c.line});
        Paint(label);
        EXPECT_EQ(seenColour, c.colour) << c.name;
        EXPECT_EQ(seenFont.bold(), c.bold) << c.name;
        EXPECT_EQ(seenFont.italic(), c.italic) << c.name;
        EXPECT_EQ(seenFont.underline(), c.underline) << c.name;
    }
}

TEST_F(TextlblTest, ABadNumberBeepsAndOnlyThatAttributeIsSkipped)
{
    const char* tags[] = {"Cx", "Tab", "Xq", "x--", "Yz", "yz"};
    for (const char* tag : tags) {
        beeps = 0;
        TTextLbl label;
        label.resize(600, 40);
        label.FMSetText({QStringLiteral("<%1;J5>linked").arg(tag)});
        Paint(label);
        EXPECT_EQ(beeps, 1) << tag;
        ASSERT_EQ(label.GetJumpCount(), 1) << tag;
        EXPECT_EQ(label.GetJump(0).jumpId, 5) << tag;
        EXPECT_EQ(label.GetJump(0).text, "linked") << tag;
    }
    // Numbers with a default never beep.
    beeps = 0;
    TTextLbl label;
    label.resize(600, 40);
    label.FMSetText({"<Jx;Gx;Lx;Sx;Vx;cx;sx;vx>text"});
    Paint(label);
    EXPECT_EQ(beeps, 0);
}

TEST_F(TextlblTest, PositionsFromTags)
{
    // Positions are read from where the label records its links.
    struct PositionCase {
        const char* name;
        QString line;
        TTextLblKind kind;
        TTextLabelMode mode;
        double left;  // of the first link record; < 0: not checked
        double right; // of the first link record; < 0: not checked
    };
    const double icon = 20 + 4;
    const PositionCase cases[] = {
        {"indent", "<X40;J1>a", tlkNone, tlmStandard, 40, -1},
        {"indent in vision-impaired mode", "<X40;J1>a", tlkNone, tlmVisionImpaired, 42, -1},
        {"indent after the icon", "<X40;J1>a", tlkDirection, tlmStandard, icon + 40, -1},
        {"right aligned ends at the indent", "<AR;X200;J1>word", tlkNone, tlmVisionImpaired, -1, 202},
        {"move right", "<X10;x15;J1>a", tlkNone, tlmStandard, 25, -1},
        {"move left", "<X30;x-5;J1>a", tlkNone, tlmStandard, 25, -1},
        {"attention text starts after the indent", "<J1>a", tlkAttention, tlmStandard, 32, -1},
    };
    for (const PositionCase& c : cases) {
        TTextLbl label;
        label.resize(600, 40);
        label.SetKind(c.kind);
        label.SetMode(c.mode);
        label.FMSetText({c.line});
        Paint(label);
        ASSERT_GE(label.GetJumpCount(), 1) << c.name;
        if (c.left >= 0) {
            EXPECT_NEAR(label.GetJump(0).textRect.left(), c.left, 0.01) << c.name;
        }
        if (c.right >= 0) {
            EXPECT_NEAR(label.GetJump(0).textRect.right(), c.right, 0.01) << c.name;
        }
    }
}

TEST_F(TextlblTest, BulletsStandAtTheirIndentAndTheirTextTenFurther)
{
    TTextLbl label;
    label.resize(600, 40);
    label.FMSetText({"<**;J1>text"});
    Paint(label);
    ASSERT_EQ(label.GetJumpCount(), 2);
    EXPECT_EQ(label.GetJump(0).text, QString::fromUtf8("\u2022"));
    EXPECT_DOUBLE_EQ(label.GetJump(0).textRect.left(), 20);
    EXPECT_EQ(label.GetJump(1).text, "text");
    EXPECT_DOUBLE_EQ(label.GetJump(1).textRect.left(), 30);
    EXPECT_FALSE(label.GetJump(1).isNewLink);
}

TEST_F(TextlblTest, VerticalPositionsFromTags)
{
    TTextLbl label;
    label.resize(600, 100);
    // "y" reads four characters, its sign among them: "-0123" moves up by 12.
    label.FMSetText({"<Y50;J1>a", "<Y-30;J2>b", "<y7;J3>c", "<y-0123;J4>d"});
    Paint(label);
    ASSERT_EQ(label.GetJumpCount(), 4);
    EXPECT_DOUBLE_EQ(label.GetJump(0).textRect.top(), 50);
    EXPECT_DOUBLE_EQ(label.GetJump(1).textRect.top(), 70);
    EXPECT_DOUBLE_EQ(label.GetJump(2).textRect.top(), 70 + Line() + 7);
    EXPECT_DOUBLE_EQ(label.GetJump(3).textRect.top(), 70 + 2 * Line() + 7 - 12);
}

TEST_F(TextlblTest, IconTagsAskTheHandlerAndMoveTheText)
{
    TTextLbl label;
    label.resize(600, 40);
    QStringList asked;
    label.OnIconTag = [&](TTextLbl*, const QString& tag, TTextLblKind& kind) {
        asked.append(tag);
        if (tag == "tick")
            kind = tlkAttentionSmall;
    };
    label.FMSetText({"<itick;J1>a", "<inone;J2>b", "<IDanger;J3>c", "<IAttentionSmall;J4>d"});
    Paint(label);
    EXPECT_TRUE(asked.contains("tick"));
    EXPECT_TRUE(asked.contains("none"));
    ASSERT_EQ(label.GetJumpCount(), 4);
    EXPECT_DOUBLE_EQ(label.GetJump(0).textRect.left(), 14 + 4);
    EXPECT_DOUBLE_EQ(label.GetJump(1).textRect.left(), 0);
    EXPECT_DOUBLE_EQ(label.GetJump(2).textRect.left(), 20 + 4);
    EXPECT_DOUBLE_EQ(label.GetJump(3).textRect.left(), 0);
}

TEST_F(TextlblTest, TheScreenReaderGetsThePlainTextThroughQtAccessibility)
{
    TTextLbl label;
    label.resize(600, 40);
    label.FMSetText({"<s1><T1>Your income<.> for <@IncomeYear>", "<s2>Other section", ";", "<s999><J5>More help<.>."});
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    const QString expected = QString::fromUtf8("Your income for 2014\u201315 More help .");
    EXPECT_EQ(label.GetPlainText(), expected);
    EXPECT_EQ(iface->text(QAccessible::Name), expected);

    // The name follows the text and the section at once, before any painting.
    label.SetCurrentSection(2);
    EXPECT_EQ(iface->text(QAccessible::Name), "Other section More help .");
    label.FMSetText({"<s2>Changed"});
    EXPECT_EQ(iface->text(QAccessible::Name), "Changed");
}

TEST_F(TextlblTest, FindsLabelsByName)
{
    QWidget root;
    QWidget panel(&root);
    TTextLbl deep(&panel);
    deep.setObjectName("lblInfo");
    EXPECT_EQ(TTextLbl::LocateByNameOn("lblInfo", &root, false), nullptr);
    EXPECT_EQ(TTextLbl::LocateByNameOn("lblInfo", &root, true), &deep);
    EXPECT_EQ(TTextLbl::LocateByNameOn("lblOther", &root, true), nullptr);
}
