// What the controls share: the describe-yourself key, the speech hook, the hint pop-up
// and the tag the host binds by.
#include "Morvik/HintPanelSingleton.h"
#include "Morvik/MorvikInterfaces.h"
#include "Morvik/MorvikSpeech.h"
#include "Morvik/TaxEdit.h"
#include "ControlsTestSupport.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>

TEST(MorvikBase, CtrlTOrCommandTAloneAsksForADescription)
{
    // Control and Meta each count when held alone; the keypad flag is ignored, while Shift, Alt or
    // both keys together make it another shortcut. On macOS Qt reports the Command key as Control
    // and the Control key as Meta.
    const struct {
        Qt::KeyboardModifiers shift;
        int key;
        bool consumed;
    } rows[] = {
        {Qt::ControlModifier, Qt::Key_T, true},
        {Qt::MetaModifier, Qt::Key_T, true},
        {Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_T, true},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_T, false},
        {Qt::ControlModifier | Qt::AltModifier, Qt::Key_T, false},
        {Qt::ControlModifier | Qt::MetaModifier, Qt::Key_T, false},
        {Qt::NoModifier, Qt::Key_T, false},
        {Qt::ControlModifier, Qt::Key_Y, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.shift));
        int key = row.key;
        QChar keyChar('t');
        // VIKeyDown takes key and character by reference and zeroes both when it consumes them, so
        // every row works on fresh copies. Control+T comes back as 0 and 0, Control+Y unchanged.
        EXPECT_EQ(IQarnCtrlCommonInterfaceMethods::VIKeyDown(key, keyChar, row.shift), row.consumed);
        EXPECT_EQ(key, row.consumed ? 0 : row.key);
        EXPECT_EQ(keyChar, row.consumed ? QChar(0) : QChar('t'));
    }
}

TEST(MorvikBase, TheTagIsReachedByPropertyOnOursAndOnPlatformControls)
{
    TTaxEdit edit;
    SetControlTag(&edit, 338);
    EXPECT_EQ(edit.Tag(), 338);
    EXPECT_EQ(ControlTag(&edit), 338);
    EXPECT_EQ(edit.GetKVOFieldId(), -1);

    QCheckBox box;
    EXPECT_EQ(ControlTag(&box), 0);
    SetControlTag(&box, 12);
    EXPECT_EQ(ControlTag(&box), 12);
}

TEST(MorvikSpeech, WithoutACallbackNothingIsComposed)
{
    int enhanced = 0;
    // Only the enhance callback is set here. With no say callback to receive the text, neither
    // form of Say gets as far as enhancing it, and the count stays 0.
    TMorvikSpeech::SetEnhanceCallback([&](const QString& text, QString& out) {
        ++enhanced;
        out = text;
    });
    TMorvikSpeech::Say("Edit", "Type in text", "Name", "Smith", "Hint");
    TMorvikSpeech::Say("text", true);
    EXPECT_EQ(enhanced, 0);
    TMorvikSpeech::Initialize();
}

TEST(MorvikSpeech, TheDescriptionNamesClassTextUsageAndHint)
{
    QStringList said;
    TMorvikSpeech::SetSayCallback([&](const QString& text) { said << text; });
    // The spoken order differs from the argument order: name, class, text, usage, then hint. Here
    // true selects "ticked" as the text.
    TMorvikSpeech::Say("Check box", "Press space to tick", "Resident", "Tick if resident", true, "ticked", "not ticked");
    TMorvikSpeech::Say("Edit", "Type in text", "Name", "", "Name");   // a hint repeating the name is left out
    TMorvikSpeech::Say("Edit", "Type in text", "Name", "", "");
    // From here on name and hint are put into upper case, while class, text and usage stay as they
    // are, as said[3] shows. For a plain text the flag decides: false gives plain, true gives
    // PLAIN.
    TMorvikSpeech::SetEnhanceCallback([](const QString& text, QString& out) { out = text.toUpper(); });
    TMorvikSpeech::Say("Edit", "Type in text", "Name", "Smith", "hint");
    TMorvikSpeech::Say("plain", false);
    TMorvikSpeech::Say("plain", true);
    TMorvikSpeech::Initialize();

    ASSERT_EQ(said.size(), 6);
    EXPECT_EQ(said[0], "Resident.\r\n.\r\nCheck box..\r\nticked.\r\nPress space to tick..\r\n.\r\n.\r\nTick if resident");
    EXPECT_EQ(said[1], "Name.\r\n.\r\nEdit..\r\n.\r\nType in text..\r\n");
    EXPECT_EQ(said[2], said[1]);
    EXPECT_EQ(said[3], "NAME.\r\n.\r\nEdit..\r\nSmith.\r\nType in text..\r\n.\r\n.\r\nHINT");
    EXPECT_EQ(said[4], "plain");
    EXPECT_EQ(said[5], "PLAIN");
}

namespace MorvikBaseTestUnit {

class HintPanelTest : public ::testing::Test {
protected:
    // The edit is created before Show(), because a child added to a window already shown stays
    // hidden.
    void SetUp() override
    {
        form.window.resize(400, 300);
        edit = new TTaxEdit(&form.window);
        edit->setGeometry(20, 40, 100, 24);
        form.Show();
    }
    void TearDown() override
    {
        // The panel lives as long as the control that owns it, and the form goes only after
        // TearDown, so a hint still waiting is cancelled here. A test that asked for none has no
        // panel, hence the null check.
        if (THintPanel* panel = THintPanel::Instance())
            panel->CancelHint(nullptr);
    }

    void PointAt(int x, int y) { QCursor::setPos(form.window.mapToGlobal(QPoint(x, y))); }

    qarn::test::ShownForm form;
    TTaxEdit* edit = nullptr;
};

} // namespace MorvikBaseTestUnit

using MorvikBaseTestUnit::HintPanelTest;

TEST_F(HintPanelTest, AOneLineHintShowsBelowTheControlAfterItsDelay)
{
    PointAt(50, 50);
    IQarnCtrlCommonInterfaceMethods::ShowHint(edit, "Enter  the amount", 5, 5);
    THintPanel* panel = THintPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), edit) << "owned by the control of the first request";
    EXPECT_TRUE(panel->IsPending());
    EXPECT_FALSE(panel->Box()->isVisible());
    EXPECT_EQ(panel->Label()->text(), "Enter the amount");

    const double w = QFontMetricsF(panel->Label()->font()).horizontalAdvance("Enter the amount");
    // The box is the text plus 5 wide and one line plus 2 high, rounded up: a text of 88.3 gives
    // 94. The double space in the request is gone before measuring.
    EXPECT_EQ(panel->Box()->width(), int(std::ceil(w + 5)));
    EXPECT_EQ(panel->Box()->height(), int(std::ceil(panel->TextHeight() + 2)));

    panel->HintOnTimer();
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_FALSE(panel->IsPending());
    EXPECT_TRUE(panel->Box()->isVisible());
    EXPECT_EQ(panel->Box()->parentWidget(), &form.window);
    // In window coordinates: x is the pointer's 50, y the edit's lower edge, 40 + 24 = 64.
    EXPECT_EQ(panel->Box()->pos(), QPoint(50, 64));

    // A second request while one is shown is ignored.
    IQarnCtrlCommonInterfaceMethods::ShowHint(edit, "Another", 5, 5);
    EXPECT_EQ(panel->Label()->text(), "Enter the amount");
    EXPECT_FALSE(panel->IsPending());

    panel->HintOffTimer();
    EXPECT_FALSE(panel->Box()->isVisible());
    EXPECT_FALSE(panel->IsShowing());
    IQarnCtrlCommonInterfaceMethods::ShowHint(edit, "Another", 5, 5);
    EXPECT_TRUE(panel->IsPending());
    IQarnCtrlCommonInterfaceMethods::HideHint(edit);
    EXPECT_FALSE(panel->IsPending());
}

TEST_F(HintPanelTest, LongOrBrokenHintsWrapIntoLinesOfTheMaximumWidth)
{
    const QString text = "First line\r\nSecond line that is rather longer than the others";
    IQarnCtrlCommonInterfaceMethods::ShowHint(edit, text, 100, 0, 0);
    THintPanel* panel = THintPanel::Instance();
    ASSERT_NE(panel, nullptr);
    const QFontMetricsF metrics(panel->Label()->font());
    // The text is cut at the line feed, so the first part is measured with its carriage return,
    // and both widths are taken 10 percent larger. A part 250 wide counts as 275 and takes
    // trunc(2.75) + 1 = 3 lines of 100.
    const double first = metrics.horizontalAdvance("First line\r") * 1.1;
    const double second = metrics.horizontalAdvance("Second line that is rather longer than the others") * 1.1;
    const double height =
        2 + (std::trunc(first / 100) + 1) * panel->TextHeight() + (std::trunc(second / 100) + 1) * panel->TextHeight();
    ASSERT_GT(second, 100);
    EXPECT_EQ(panel->Box()->width(), 105);
    EXPECT_EQ(panel->Box()->height(), int(std::ceil(height)));
    EXPECT_EQ(panel->Label()->text(), "First line\nSecond line that is rather longer than the others");
}

TEST_F(HintPanelTest, AHintNearTheEdgesStaysInsideTheParent)
{
    // Only 10 pixels remain right of the pointer and 6 below the edit (300 - 294), so the box must
    // move on both axes. The + 1 in the checks is there because QRect::right() and bottom() name
    // the last pixel inside.
    edit->setGeometry(300, 270, 100, 24);
    PointAt(390, 280);
    IQarnCtrlCommonInterfaceMethods::ShowHint(edit, "A hint near the corner", 0, 0);
    THintPanel* panel = THintPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->HintOnTimer();
    const QRect box = panel->Box()->geometry();
    EXPECT_EQ(box.right() + 1, 400) << "shifted left to end at the right edge";
    EXPECT_EQ(box.bottom() + 1, 270) << "opened above the control";
}

TEST_F(HintPanelTest, ThePanelGoesWithItsOwnerAndTheNextRequestMakesANewOne)
{
    auto* first = new TTaxEdit(&form.window);
    IQarnCtrlCommonInterfaceMethods::ShowHint(first, "Hint", 0, 0);
    // QPointer turns null when its object is destroyed, which shows that panel and box really went
    // with the control.
    QPointer<THintPanel> panel = THintPanel::Instance();
    ASSERT_TRUE(panel);
    QPointer<QFrame> box = panel->Box();
    delete first;
    EXPECT_FALSE(panel);
    EXPECT_FALSE(box);
    EXPECT_EQ(THintPanel::Instance(), nullptr);

    IQarnCtrlCommonInterfaceMethods::ShowHint(edit, "Hint", 0, 0);
    ASSERT_NE(THintPanel::Instance(), nullptr);
    EXPECT_EQ(THintPanel::Instance()->parent(), edit);
}

TEST_F(HintPanelTest, TheEditShowsItsHintUnderTheMouseAndDropsItOnKeysAndLeaving)
{
    QTest::mouseMove(edit, QPoint(5, 5));
    EXPECT_EQ(THintPanel::Instance(), nullptr) << "no hint, no panel";

    edit->SetHint("Whole dollars only");
    // Each move goes to a new point, so the pointer really changes position; a key press or a
    // Leave event then drops the waiting hint, and the next move asks again.
    QTest::mouseMove(edit, QPoint(6, 5));
    ASSERT_NE(THintPanel::Instance(), nullptr);
    EXPECT_TRUE(THintPanel::Instance()->IsPending());
    QTest::keyClick(edit, Qt::Key_1);
    EXPECT_FALSE(THintPanel::Instance()->IsPending());

    QTest::mouseMove(edit, QPoint(7, 5));
    EXPECT_TRUE(THintPanel::Instance()->IsPending());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(edit, &leave);
    EXPECT_FALSE(THintPanel::Instance()->IsPending());
}

TEST(MorvikBase, LocateByNameOnSearchesChildrenInOrderAndDescendantsOnRequest)
{
    QWidget root;
    // The panel is created first and so precedes shallow among root's children. A search of direct
    // children misses deep; a search of descendants goes into the panel before it reaches shallow.
    auto* panel = new QWidget(&root);
    auto* deep = new TTaxEdit(panel);
    deep->setObjectName("edAmount");
    auto* shallow = new TTaxEdit(&root);
    shallow->setObjectName("edAmount");
    auto* other = new QLineEdit(&root);
    other->setObjectName("edOther");

    EXPECT_EQ(TTaxEdit::LocateByNameOn("edAmount", &root, false), shallow);
    EXPECT_EQ(TTaxEdit::LocateByNameOn("edAmount", &root, true), deep) << "the panel's children come before later siblings";
    EXPECT_EQ(TTaxEdit::LocateByNameOn("edOther", &root, true), nullptr) << "only typed edits are found";
}
