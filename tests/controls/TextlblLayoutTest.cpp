// How the marked-up label wraps, measures and sizes itself, and what its links do
// under the mouse.
#include "ControlsTestSupport.h"
#include "../support/ProgramRecorder.h"
#include "TextlblTestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

using qarn::test::TextlblTest;

namespace {

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    // The filter has to be a QObject of its own so that it can watch a label without a subclass.
    // Qt drops it from the widget when the counter is destroyed.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the widget still paints. Returning true would
        // swallow the paint and leave the link records out of date.
        return false;
    }
};

// A point on the link's first record that both the hover (6 below the mouse) and
// the click (the mouse itself) place on it.
QPoint OnRecord(const QRectF& record)
{
    // The top may be a fraction and is cut to a whole number, so a small step down keeps the click
    // inside. The hover then looks 8 below the top, which is still on the line.
    return QPoint(int(record.center().x()), int(record.top()) + 2);
}

} // namespace

// Widths are measured with the label's own text metrics and not written as numbers, so the cases
// hold for whatever font the machine has. One pixel less than three words need is enough to push
// the last one down.
TEST_F(TextlblTest, WrapsWordsToTheDrawingWidth)
{
    struct WrapCase {
        const char* name;
        QStringList body;
        // The narrowest case takes the width of "Super" for a much longer word. The word is not
        // split: it moves to a line of its own and leaves an empty line in front.
        double width; // drawing width
        QStringList printed;
    };
    const double threeWords = Width("alpha beta gamma");
    const WrapCase cases[] = {
        {"all fit", {"alpha beta gamma"}, threeWords + 10, {"alpha beta gamma"}},
        {"the third word wraps", {"alpha beta gamma"}, threeWords - 1, {"alpha beta", "gamma"}},
        {"runs of blanks collapse", {"alpha    beta"}, threeWords + 10, {"alpha beta"}},
        {"a word wider than the width follows an empty line",
         {"Supercalifragilistic short"},
         Width("Super"),
         {"", "Supercalifragilistic", "short"}},
        {"an empty body line stays", {"one", "", "two"}, threeWords, {"one", "", "two"}},
        {"a quoted run is one word without its quotes", {"say \"two words\" now"}, threeWords * 3, {"say two words now"}},
        {"an indent counts in the width", {"<X200>alpha beta"}, 200 + Width("alpha beta") - 1, {"<X200>alpha", "beta"}},
        {"a line opening with a comment mark measures its first word with the blank before it",
         {";alpha beta"},
         Width(" ;alpha") - 1,
         {"", ";alpha beta"}},
    };
    for (const WrapCase& c : cases) {
        TTextLbl label;
        // The label is made 3 wider than the drawing width the case asks for. Rounding up first
        // keeps a fractional width from losing the part that lets the last word fit.
        label.resize(int(std::ceil(c.width)) + 3, 40);
        label.FMSetText(c.body);
        // The printed lines are made while painting, so PrintText has to be read after this.
        Paint(label);
        EXPECT_EQ(label.PrintText(), c.printed) << c.name;
    }
}

// The wrapped lines are kept between paints and depend on the width they were made for. Code that
// changes the body directly has to call Refresh, or the old lines stay on the screen.
TEST_F(TextlblTest, WrapsOnlyWhenTheWidthChanges)
{
    TTextLbl label;
    label.resize(int(Width("alpha beta")) + 10, 40);
    label.FMSetText({"alpha beta gamma"});
    Paint(label);
    const QStringList first = label.PrintText();
    ASSERT_EQ(first, QStringList({"alpha beta", "gamma"}));

    // Lines changed behind the label's back are not wrapped again at the same width...
    label.BodyText() = QStringList{"delta epsilon zeta"};
    // BodyText gives access to the stored lines themselves, so the change goes past FMSetText and
    // the label does not notice it.
    Paint(label);
    EXPECT_EQ(label.PrintText(), first);
    // ...but are after a width change or a refresh.
    label.resize(label.width() + 1, 40);
    // A single pixel is enough, since what counts is that the width differs and not that the text
    // would break elsewhere.
    Paint(label);
    EXPECT_NE(label.PrintText(), first);
    label.BodyText() = QStringList{"eta"};
    // The width stays the same here, so without this call the paint would show the "delta" lines
    // again.
    label.Refresh();
    Paint(label);
    EXPECT_EQ(label.PrintText(), QStringList{"eta"});
}

// A label's own limit replaces the global one, even where it is looser. At 1000 wide its maximum
// of 970 wins over 900, and at 200 wide its minimum of 250 wins over 300.
TEST_F(TextlblTest, LimitsOfTheDrawingWidth)
{
    TTextLbl::SetGlobalMinWidth(300);
    TTextLbl::SetGlobalMaxWidth(900);
    TTextLbl label;
    label.resize(100, 40);
    EXPECT_DOUBLE_EQ(label.GetDrawingWidth(), 300);
    label.resize(1000, 40);
    EXPECT_DOUBLE_EQ(label.GetDrawingWidth(), 900);
    label.SetLabelMaxWidth(970);
    EXPECT_DOUBLE_EQ(label.GetDrawingWidth(), 970);
    label.resize(200, 40);
    label.SetLabelMinWidth(250);
    EXPECT_DOUBLE_EQ(label.GetDrawingWidth(), 250);
}

// Heights are built from the top margin and line heights of the fixture. A spacing tag holds from
// its own line on, so "<L20>" on the second of three lines gives one normal line and two at 20.
TEST_F(TextlblTest, HeightOfTheText)
{
    struct HeightCase {
        const char* name;
        QStringList body;
        int bottomMargin;
        // Lines of another section take no room: with section 2 current, one of the two lines is
        // counted.
        int currentSection;
        double height;
    };
    const HeightCase cases[] = {
        {"empty", {}, 0, 1, Top},
        {"empty with a bottom margin", {}, 9, 1, Top + 9},
        {"one line", {"one"}, 0, 1, Top + Line()},
        {"three lines", {"one", "two", "three"}, 0, 1, Top + 3 * Line()},
        {"a comment takes no height", {"one", ";", "two"}, 0, 1, Top + 2 * Line()},
        {"one section of two", {"<s1>first", "<s2>second"}, 0, 2, Top + Line()},
        {"double spacing from the tag on", {"one", "<L20>two", "three"}, 0, 1, Top + Line() + 2 * LineAt(20)},
        {"a bottom margin", {"one"}, 4, 1, Top + Line() + 4},
    };
    for (const HeightCase& c : cases) {
        TTextLbl label;
        label.resize(400, 40);
        label.SetBottomMargin(c.bottomMargin);
        label.SetCurrentSection(c.currentSection);
        label.FMSetText(c.body);
        // Measures without a paint, so the wrapping needed for the height has to happen here as
        // well.
        label.CheckDisplayHeight();
        EXPECT_DOUBLE_EQ(label.DisplayHeight(), c.height) << c.name;
        // The measured height is reported but not applied, so the label stays at 40 until
        // automatic height is switched on.
        EXPECT_EQ(label.height(), 40) << c.name << ": automatic height is off";
    }
}

TEST_F(TextlblTest, AnEmptyLabelDrawsNothing)
{
    TTextLbl label;
    label.resize(200, 40);
    label.FMSetText({});
    Paint(label);
    // Painting with no lines must leave the results empty too, not with a blank line that would
    // count in the height.
    EXPECT_TRUE(label.PrintText().isEmpty());
    EXPECT_EQ(label.GetPlainText(), "");
    EXPECT_EQ(label.GetJumpCount(), 0);
}

TEST_F(TextlblTest, AutomaticHeightFollowsTheTextAndMovesTheControlsBelow)
{
    qarn::test::ShownForm form;
    auto* layout = new QVBoxLayout(&form.window);
    auto* label = new TTextLbl(&form.window);
    auto* below = new QWidget(&form.window);
    below->setFixedHeight(30);
    layout->addWidget(label);
    layout->addWidget(below);
    // The stretch takes up the spare room of the window. Without it the layout could share that
    // room among the widgets, and the position of the lower one would not follow from the label's
    // height alone.
    layout->addStretch();
    QList<std::pair<double, double>> changes;
    label->OnHeightChange = [&](TTextLbl*, double oldHeight, double newHeight) { changes.append({oldHeight, newHeight}); };
    label->FMSetText({"one"});
    label->SetCalculateHeight(true);
    form.Show();
    EXPECT_EQ(label->height(), Top + Line());

    const int belowBefore = below->y();
    label->FMSetText({"one", "two", "three"});
    // Lays the widgets out at once; otherwise the new height would take effect only when the event
    // loop runs, and the old position would be read.
    layout->activate();
    EXPECT_EQ(label->height(), Top + 3 * Line());
    EXPECT_EQ(below->y(), belowBefore + 2 * Line());
    ASSERT_FALSE(changes.isEmpty());
    // Only the last change is compared, because showing the form may already have reported others.
    // It has to go from one line straight to three, with no step between.
    EXPECT_EQ(changes.last(), std::make_pair(Top + Line(), Top + 3 * Line()));

    // Sections shrink it again.
    label->FMSetText({"<s1>one", "<s2>two", "<s2>three"});
    // Section 1 is current, so the two lines of "<s2>" are left out and the label falls back from
    // three lines to one.
    EXPECT_EQ(label->height(), Top + Line());

    // Without automatic height the label keeps the height it has.
    label->SetCalculateHeight(false);
    label->FMSetText({"one", "two", "three", "four"});
    // Four lines would need more room, but with automatic height off the label keeps the one line
    // it had.
    EXPECT_EQ(label->height(), Top + Line());
}

TEST_F(TextlblTest, AnAttentionLabelTakesAtLeastTheIconHeight)
{
    TTextLbl label;
    label.resize(400, 10);
    label.SetKind(tlkAttention);
    EXPECT_TRUE(label.GetDrawTextBox());
    label.SetCalculateHeight(true);
    label.FMSetText({"<J1>Short"});
    // The label starts at 10 and one short line might not need 20, so the minimum has to come from
    // the icon.
    EXPECT_GE(label.height(), 20);
    Paint(label);
    ASSERT_EQ(label.GetJumpCount(), 1);
    // A link record gives the place where text is really drawn, so it shows that the text starts
    // to the right of the icon.
    EXPECT_GE(label.GetJump(0).textRect.left(), 32);

    label.SetKind(tlkDanger);
    EXPECT_FALSE(label.GetDrawTextBox());
    EXPECT_EQ(TTextLbl::GetGlyphSize(tlkAttentionSmall), 14);
    EXPECT_FALSE(TTextLbl::GetGlyph(tlkDirection).isNull());
    EXPECT_FALSE(TTextLbl::GetGlyph(tlkAttentionSmall).isNull());
}

// A link that wraps needs a record for each line, since one rectangle around both would also cover
// plain text. The later records carry the same id with isNewLink false, so links can be told from
// their continuations.
TEST_F(TextlblTest, LinkRecordsOneForEachLineALinkIsDrawnOn)
{
    TTextLbl label;
    label.resize(int(Width("Read the help")) + 10, 40);
    label.FMSetText({"Read <J1231>the <C12>help<.> and <J77>more help text<.> here"});
    Paint(label);
    // "the help" continues on its line: one record. "more help text" wraps: two.
    ASSERT_EQ(label.GetJumpCount(), 3) << label.PrintText().join('|').toStdString();
    EXPECT_EQ(label.GetJump(0).jumpId, 1231);
    // The tag inside the link does not split it: both words stand on one line and share one
    // record.
    EXPECT_EQ(label.GetJump(0).text, "the help");
    EXPECT_TRUE(label.GetJump(0).isNewLink);
    EXPECT_EQ(label.GetJump(1).jumpId, 77);
    EXPECT_TRUE(label.GetJump(1).isNewLink);
    EXPECT_EQ(label.GetJump(2).jumpId, 77);
    EXPECT_FALSE(label.GetJump(2).isNewLink);
    EXPECT_GT(label.GetJump(2).textRect.top(), label.GetJump(1).textRect.top());

    label.FMSetText({"<Hhttps://a.example/x>first<.> <G5>screen<.> <Hhttps://b.example>second<.>"});
    label.resize(600, 40);
    Paint(label);
    // The three kinds of link are kept in separate lists. The screen link between the two
    // addresses does not use up a number, so their ids are 1 and 2.
    ASSERT_EQ(label.GetHyperLinkCount(), 2);
    EXPECT_EQ(label.GetHLink(0).LinkId, 1);
    EXPECT_EQ(label.GetHLink(0).URL, "https://a.example/x");
    EXPECT_EQ(label.GetHLink(1).LinkId, 2);
    EXPECT_EQ(label.GetHLink(1).text, "second");
    ASSERT_EQ(label.GetScreenLinkCount(), 1);
    EXPECT_EQ(label.GetScreenLink(0).ScreenID, 5);
    EXPECT_EQ(label.GetScreenLink(0).displaytext, "screen");
    EXPECT_EQ(label.GetJumpCount(), 0) << "painting starts the records afresh";
}

TEST_F(TextlblTest, HoverTurnsTheCursorAndRepaintsOnlyWhenTheLinkChanges)
{
    qarn::test::ShownForm form;
    auto* label = new TTextLbl(&form.window);
    label->setGeometry(0, 0, 460, 60);
    label->FMSetText({"<J1>first link text<.> plain words <J2>second<.>"});
    form.Show();
    Paint(*label);
    ASSERT_EQ(label->GetJumpCount(), 2);
    const QRectF first = label->GetJump(0).textRect;
    const QRectF second = label->GetJump(1).textRect;
    // Installed after the form is shown and painted, so those paints are not counted.
    PaintCounter counter(label);
    auto moveTo = [&](QPoint at) {
        QTest::mouseMove(label, at);
        // Qt delivers a requested repaint through the event loop, so the counter is up to date
        // only after this.
        qarn::test::ShownForm::Spin();
    };

    moveTo(OnRecord(first));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label->LinkUnderMouse().kind, lkJump);
    EXPECT_EQ(label->LinkUnderMouse().id, 1);
    const int onFirst = counter.paints;
    // At least one, because the window system may add paints of its own. The later checks
    // therefore compare with this count and not with fixed numbers.
    EXPECT_GE(onFirst, 1);

    moveTo(OnRecord(first) + QPoint(3, 0));
    EXPECT_EQ(counter.paints, onFirst) << "moving within one link";

    moveTo(OnRecord(second));
    EXPECT_EQ(label->LinkUnderMouse().id, 2);
    const int onSecond = counter.paints;
    EXPECT_GT(onSecond, onFirst);

    // Just past the end of the first link, in the plain words. Leaving a link has to repaint too,
    // or it would keep its hover look.
    moveTo(QPoint(int(first.right() + 4), int(first.top()) + 2));
    EXPECT_EQ(label->LinkUnderMouse().kind, lkNone);
    EXPECT_NE(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_GT(counter.paints, onSecond);
}

TEST_F(TextlblTest, AClickOnALinkReachesItsHandler)
{
    qarn::test::ShownForm form;
    auto* label = new TTextLbl(&form.window);
    label->setGeometry(0, 0, 460, 60);
    label->FMSetText({"<J1231>help<.> then <G12>screen<.> then plain"});
    QList<std::pair<int, QString>> jumps;
    QList<int> screens;
    // A jump link hands over its id and an empty address. The click and the records must agree, so
    // the form is painted before a rectangle is read.
    label->OnJumpClick = [&](TTextLbl* sender, int id, const QString& url) {
        EXPECT_EQ(sender, label);
        jumps.append({id, url});
    };
    label->OnScreenClick = [&](TTextLbl*, int id) { screens.append(id); };
    form.Show();
    Paint(*label);
    ASSERT_EQ(label->GetJumpCount(), 1);
    ASSERT_EQ(label->GetScreenLinkCount(), 1);

    QTest::mouseClick(label, Qt::LeftButton, {}, OnRecord(label->GetJump(0).textRect));
    ASSERT_EQ(jumps.size(), 1);
    EXPECT_EQ(jumps.first(), std::make_pair(1231, QString()));
    EXPECT_TRUE(screens.isEmpty());

    QTest::mouseClick(label, Qt::LeftButton, {}, OnRecord(label->GetScreenLink(0).textRect));
    EXPECT_EQ(screens, QList<int>{12});

    // Plain text is no link.
    const QRectF screen = label->GetScreenLink(0).textRect;
    // Lands in the plain words after the last link. Both counts have to stay at 1, so neither
    // handler is called for it.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(int(screen.right() + 30), int(screen.top()) + 2));
    EXPECT_EQ(jumps.size(), 1);
    EXPECT_EQ(screens.size(), 1);
}

TEST_F(TextlblTest, OnlyWebAddressesAreOpenedAndEveryChoiceIsLogged)
{
    // Keeps the calls that would open an address, so that the test can check them one by one.
    qarn::test::ProgramRecorder opener;
    struct AddressCase {
        QString address;
        bool opened;
    };
    // The scheme decides: http and https are opened, while a file address, a script and a bare
    // path are refused.
    const AddressCase cases[] = {
        {"https://www.example.gov/help?a=1&b=2", true},
        {"http://example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
    };
    qarn::test::ShownForm form;
    auto* label = new TTextLbl(&form.window);
    label->setGeometry(0, 0, 460, 60);
    form.Show();
    // The recorder keeps its calls over the whole loop, so a running total is needed. A refused
    // address must leave it unchanged.
    int expectedCalls = 0;
    for (const AddressCase& c : cases) {
        log.clear();
        label->FMSetText({"<H" + c.address + ">the page<.>"});
        Paint(*label);
        ASSERT_EQ(label->GetHyperLinkCount(), 1) << c.address.toStdString();
        QTest::mouseClick(label, Qt::LeftButton, {}, OnRecord(label->GetHLink(0).textRect));
        ASSERT_FALSE(log.isEmpty()) << c.address.toStdString();
        // The choice is logged before the address is judged, so a refused one leaves two entries
        // and an opened one a single entry.
        EXPECT_EQ(log.first(), "User selected hyperlink - " + c.address);
        if (c.opened) {
            ++expectedCalls;
            EXPECT_EQ(log.size(), 1);
            ASSERT_EQ(opener.Calls().size(), expectedCalls);
            // The address goes over as one argument and unchanged, with its "?" and "&" intact.
            EXPECT_EQ(opener.Calls().last(), QStringList{c.address});
        } else {
            EXPECT_EQ(log, QStringList({"User selected hyperlink - " + c.address, "Hyperlink refused - " + c.address}));
            EXPECT_EQ(opener.Calls().size(), expectedCalls);
        }
    }
}

TEST_F(TextlblTest, EscapedOutsideTextIsShownAsItStandsAndDoesNothing)
{
    // Mixes what the label would otherwise act on: jump, address and screen links, a variable, a
    // comment mark, quotes, a line break and a bullet.
    const QString outside =
        "Smith <J5>& Co <Hfile:///etc/passwd>x</U><G3> <@TaxYear> ;note <v9>\"quoted\"\nsecond line <*>";
    TTextLbl label;
    // Narrow enough to break the text over several lines, because the escaping has to survive the
    // wrapping: a ";" could come to stand at the start of a line.
    label.resize(int(Width("Smith <J5>& Co")) + 10, 40);
    label.SetCalculateHeight(true);
    bool checked = false;
    label.OnCheckTag = [&](TTextLbl*, int, bool&) { checked = true; };
    label.FMSetText({"Name: " + TTextLbl::EscapeMarkup(outside)});
    Paint(label);

    // Wrapped over several lines, every word shown, nothing acting.
    EXPECT_GT(label.PrintText().size(), 2);
    EXPECT_EQ(label.GetJumpCount(), 0);
    EXPECT_EQ(label.GetHyperLinkCount(), 0);
    EXPECT_EQ(label.GetScreenLinkCount(), 0);
    EXPECT_FALSE(checked);
    const QString plain = label.GetPlainText();
    // The pieces are looked up one by one, so the check does not depend on where the lines break.
    for (const char* word : {"Smith", "<J5>&", "Co", "<Hfile:///etc/passwd>x<", "/U><G3>", "@TaxYear>", ";note",
                             "<v9>\"quoted\"", "second", "line", "<*>"})
        EXPECT_TRUE(plain.contains(word)) << word << " in " << plain.toStdString();
    // The year would show that the variable had been replaced, and the bullet below that "<*>" had
    // been turned into its sign.
    EXPECT_FALSE(plain.contains("2015"));
    EXPECT_FALSE(plain.contains(QString::fromUtf8("\u2022")));
    // Each printed line has to count in the height. A line taken for a comment would have none,
    // and the label would come out too short.
    EXPECT_EQ(label.height(), Top + label.PrintText().size() * Line());

    EXPECT_EQ(TTextLbl::EscapeMarkup(""), "");
    EXPECT_EQ(TTextLbl::EscapeMarkup("plain words").count('\n'), 0);
}
