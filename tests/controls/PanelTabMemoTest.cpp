// The button, the panel's colour schemes, the tab control's keyboard and focus rules and
// the memo's lines through its list field.
#include "ControlsTestSupport.h"
#include "Morvik/MorvikSpeech.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxMemo.h"
#include "Morvik/TaxTabControl.h"
#include "core/FieldStore.h"

#include <QtWidgets/QTabBar>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace PanelTabMemoTestUnit {

// The host's store and load of a memo through its list field.
void StoreMemo(const TTaxMemo& memo)
{
    // The tag is the field's number, and the field is set up as a list before a list goes in.
    // release() gives up ownership on this side, so the store gets a raw pointer that nothing here
    // deletes.
    InitField(memo.Tag(), dtList);
    ASSERT_TRUE(SetFieldLst(memo.Tag(), memo.MakeFieldList().release()));
}

// Text comes from a string field, or else the memo is emptied; the lines of a list field are then
// added. Without the emptying, "left over" would stay as the first line in the test that loads
// over it.
void LoadMemo(TTaxMemo& memo)
{
    const int tag = memo.Tag();
    if (FieldType(tag) == dtString || FieldType(tag) == dtSmallStr)
        memo.setPlainText(GetFieldStr(tag));
    else
        memo.SetLines({});
    // Adding to Lines() needs an emptied memo to answer {} and not {""}, otherwise a load would
    // put a blank line on top. The round trip test below checks that difference.
    if (const QStringList* list = GetFieldLst(tag))
        memo.SetLines(memo.Lines() + *list);
}

class TabControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        tabs = new TTaxTabControl(&form.window);
        tabs->setGeometry(10, 10, 400, 200);
        for (const char* caption : {"Summary", "Assets", "Losses"}) {
            // The item has no parent at first; addTab() hands it to the tab control, which then
            // deletes it, and items keeps plain pointers in tab order. The check box gives the Tab
            // key something to reach inside the page.
            auto* item = new TTaxTabItem;
            new TTaxCheckBox(QString("Inside ") + caption, item);
            tabs->addTab(item, caption);
            items << item;
        }
        form.Show();
    }

    qarn::test::ShownForm form;
    TTaxTabControl* tabs = nullptr;
    QList<TTaxTabItem*> items;
};

} // namespace PanelTabMemoTestUnit

using namespace PanelTabMemoTestUnit;

TEST(TaxButton, ItsTextRoleAndDescribeKey)
{
    qarn::test::ShownForm form;
    auto* button = new TTaxButton("Next", &form.window);
    button->SetVIText("Go to the next screen");
    button->SetHint("Saves this screen");
    QStringList said;
    // Set before Show(), because the button already speaks when it receives its first focus; that
    // text becomes said[0].
    TMorvikSpeech::SetSayCallback([&](const QString& text) { said << text; });
    // The first focus the window gives enters the button.
    form.Show();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(button->GetControlText(), "Next Press space Go to the next screen");
    EXPECT_EQ(button->GetRole(), TAccessibleRole::Button);

    QSignalSpy clicked(button, &QPushButton::clicked);
    // The describe key speaks without pressing the button. Asked for, the description carries the
    // hint as well, so said[1] is said[0] plus the hint.
    QTest::keyClick(button, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], "Go to the next screen.\r\n.\r\nButton..\r\nNext.\r\nTo activate press space bar..\r\n");
    EXPECT_EQ(said[1], said[0] + ".\r\n.\r\nSaves this screen");
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    TMorvikSpeech::Initialize();
}

TEST(QarnPanel, ANewPanelIsTheDefaultPanel)
{
    TQarnPanel panel;
    // Colours are QRgb, 0xAARRGGBB, so the leading FF means opaque.
    EXPECT_EQ(panel.FillColour(), 0xFFF4F4F4u);
    EXPECT_EQ(panel.StrokeThickness(), 1.0);
    EXPECT_EQ(panel.StrokeColour(), 0xFF979797u);
    EXPECT_EQ(panel.KVOcolors(), TQarnPanel::acNotApplicable);
}

TEST(QarnPanel, BackgroundsSectionColoursAndBorders)
{
    // pbNull has alpha 00 and is fully transparent. pbKVOColors set with no section chosen gives
    // the colour of acGeneral_NavyBlue.
    const struct {
        TQarnPanel::ePanelBackground background;
        QRgb fill;
    } backgrounds[] = {
        {TQarnPanel::pbNull, 0x00000000},       {TQarnPanel::pbWhite, 0xFFFFFFFF},
        {TQarnPanel::pbDefaultPanel, 0xFFF4F4F4}, {TQarnPanel::pbDarkGray, 0xFFA9A9A9},
        {TQarnPanel::pbLightGray, 0xFFE0E0E0},  {TQarnPanel::pbBlack, 0xFF000000},
        {TQarnPanel::pbKVOColors, 0xFF0F447B},
    };
    for (const auto& row : backgrounds) {
        SCOPED_TRACE(int(row.background));
        TQarnPanel panel;
        panel.SetPanelBg(row.background);
        EXPECT_EQ(panel.FillColour(), row.fill);
    }

    const struct {
        TQarnPanel::eKVOcolors scheme;
        QRgb fill;
    } sections[] = {
        {TQarnPanel::acGeneral_NavyBlue, 0xFF0F447B},
        {TQarnPanel::acToneOfVoice_Grey, 0xFFEBEBEB},
        {TQarnPanel::acMarketSegment_MidGreen, 0xFF5AB327},
        {TQarnPanel::acIncome_Orange, 0xFFD48625},
        {TQarnPanel::acDeductions_Green, 0xFF239D46},
        {TQarnPanel::acLosses_Burgundy, 0xFF81004F},
        {TQarnPanel::acTaxOffsets_Blue, 0xFF3C68AE},
        {TQarnPanel::acPrivateHealthInsurance_LimeGreen, 0xFF80BB3D},
        {TQarnPanel::acMedicareLevy_Gold, 0xFFAC9A31},
        {TQarnPanel::acAdjustments_Turquoise, 0xFF24709B},
        {TQarnPanel::acCreditOnInterestOnTaxPaid_Pink, 0xFFC10077},
        {TQarnPanel::acIncomeTests_Blue, 0xFF5A60D6},
        {TQarnPanel::acEditArea_CornSilk, 0xFFFFF8DC},
    };
    for (const auto& row : sections) {
        SCOPED_TRACE(int(row.scheme));
        TQarnPanel panel;
        // The panel starts white to show that choosing a section colour switches the background to
        // pbKVOColors by itself.
        panel.SetPanelBg(TQarnPanel::pbWhite);
        panel.SetKVOcolors(row.scheme);
        EXPECT_EQ(panel.PanelBackground(), TQarnPanel::pbKVOColors);
        EXPECT_EQ(panel.KVOcolors(), row.scheme);
        EXPECT_EQ(panel.FillColour(), row.fill);
    }

    // These thicknesses are exact in binary floating point, so EXPECT_EQ can compare the doubles
    // directly.
    const struct {
        TQarnPanel::eBorderTypes border;
        double thickness;
    } borders[] = {
        {TQarnPanel::btNone, 0}, {TQarnPanel::btFine, 0.5}, {TQarnPanel::btNormal, 1},
        {TQarnPanel::btWide, 2}, {TQarnPanel::btExtraWide, 4},
    };
    for (const auto& row : borders) {
        TQarnPanel panel;
        panel.SetBorderType(row.border);
        EXPECT_EQ(panel.StrokeThickness(), row.thickness) << int(row.border);
    }

    const struct {
        TQarnPanel::eBorderColors border;
        QRgb stroke;
    } strokes[] = {
        {TQarnPanel::bcNone, 0x00000000},        {TQarnPanel::bcWhite, 0xFFFFFFFF},
        {TQarnPanel::bcBlack, 0xFF000000},       {TQarnPanel::bcLightGray, 0xFFE0E0E0},
        {TQarnPanel::bcDefaultPanel, 0xFF979797}, {TQarnPanel::bcAttentionTextBox, 0xFFF4C100},
        {TQarnPanel::bcDangerTextBox, 0xFFDF0423}, {TQarnPanel::bcDirectionTextBox, 0xFF006344},
    };
    for (const auto& row : strokes) {
        TQarnPanel panel;
        panel.SetBorderColor(row.border);
        EXPECT_EQ(panel.StrokeColour(), row.stroke) << int(row.border);
    }
}

TEST(QarnPanel, LeavingTheSectionColoursGoesBackToTheDefaultPanel)
{
    TQarnPanel panel;
    panel.SetPanelBg(TQarnPanel::pbWhite);
    panel.SetKVOcolors(TQarnPanel::acIncome_Orange);
    EXPECT_EQ(panel.FillColour(), 0xFFD48625u);
    // Dropping the section colour leads to the default panel, not back to the white that was set
    // before it.
    panel.SetKVOcolors(TQarnPanel::acNotApplicable);
    EXPECT_EQ(panel.PanelBackground(), TQarnPanel::pbDefaultPanel);
    EXPECT_EQ(panel.FillColour(), 0xFFF4F4F4u);

    // Another background forgets the section colour.
    panel.SetKVOcolors(TQarnPanel::acLosses_Burgundy);
    panel.SetPanelBg(TQarnPanel::pbBlack);
    EXPECT_EQ(panel.KVOcolors(), TQarnPanel::acNotApplicable);
    EXPECT_EQ(panel.FillColour(), 0xFF000000u);

    // The painted panel shows the fill and the border.
    panel.SetKVOcolors(TQarnPanel::acIncome_Orange);
    panel.SetBorderType(TQarnPanel::btWide);
    panel.SetBorderColor(TQarnPanel::bcBlack);
    panel.resize(40, 30);
    // grab() paints the widget without showing it. Pixel (20, 15) is the middle of the 40 by 30
    // panel, and (0, 15) lies on the left edge, inside the 2 wide border.
    const QImage image = panel.grab().toImage();
    EXPECT_EQ(image.pixel(20, 15), 0xFFD48625u);
    EXPECT_EQ(image.pixel(0, 15), 0xFF000000u);
}

TEST_F(TabControl, OnlyTheActiveTabTakesTheFocusAndArrowsSwitchPages)
{
    // The page item, not the tab bar, holds the focus for a tab. With the other items set to
    // NoFocus, the Tab key finds one stop for the tabs before it enters the page.
    qarn::test::ShownForm::FocusOn(items[0]);
    EXPECT_TRUE(items[0]->hasFocus());
    EXPECT_EQ(items[0]->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(items[1]->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(items[2]->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(tabs->tabBar()->focusPolicy(), Qt::NoFocus);

    // There is no wrapping: Left on the first tab stays at 0, as Right on the last stays at 2.
    QTest::keyClick(items[0], Qt::Key_Left);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(items[0]->hasFocus());

    QTest::keyClick(items[0], Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(items[1]->hasFocus());
    EXPECT_EQ(items[0]->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(items[1]->focusPolicy(), Qt::StrongFocus);
    // The position is counted from 1, so index 1 reads as 2 of 3.
    EXPECT_EQ(items[1]->GetControlText(),
              "Assets selected tab, 2 of 3. To switch between pages press left or right arrow key.");
    EXPECT_EQ(items[1]->GetRole(), TAccessibleRole::TabGroup);

    QTest::keyClick(items[1], Qt::Key_Right);
    QTest::keyClick(items[2], Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(items[2]->hasFocus());

    // Other keys do nothing; Tab goes on into the page.
    QTest::keyClick(items[2], Qt::Key_Down);
    EXPECT_EQ(tabs->currentIndex(), 2);
    QTest::keyClick(items[2], Qt::Key_Tab);
    QWidget* inside = QApplication::focusWidget();
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->parentWidget(), items[2]);

    // Qt takes Key_Tab with Shift as a backward move, so focus goes from the check box back to its
    // page item.
    QTest::keyClick(inside, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(items[2]->hasFocus());
    QTest::keyClick(items[2], Qt::Key_Left);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(items[1]->hasFocus());
    // The null test comes first, so a missing glow fails the check instead of being dereferenced.
    EXPECT_TRUE(tabs->FocusGlow() && tabs->FocusGlow()->isEnabled());
}

TEST_F(TabControl, AClickedOrProgramSwitchedTabIsTheOneTheKeyboardReaches)
{
    const QRect third = tabs->tabBar()->tabRect(2);
    // tabRect() is in the bar's own coordinates, so the bar gets the click. It takes no focus
    // itself, yet the click has to leave the focus on the page item.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(items[2]->hasFocus());

    tabs->setCurrentIndex(0);
    EXPECT_EQ(items[0]->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(items[2]->focusPolicy(), Qt::NoFocus);
}

TEST(TaxMemo, ThreeLinesSurviveTheirListField)
{
    TTaxMemo memo;
    memo.SetTag(2714);
    memo.setPlainText("First line\nSecond line\nThird line");
    StoreMemo(memo);
    ASSERT_NE(GetFieldLst(2714), nullptr);
    EXPECT_EQ(*GetFieldLst(2714), QStringList({"First line", "Second line", "Third line"}));

    TTaxMemo next;
    next.SetTag(2714);
    next.setPlainText("left over");
    LoadMemo(next);
    EXPECT_EQ(next.toPlainText(), "First line\nSecond line\nThird line");
    // And again: a second visit neither glues nor adds lines.
    StoreMemo(next);
    LoadMemo(next);
    EXPECT_EQ(next.Lines(), QStringList({"First line", "Second line", "Third line"}));
}

TEST(TaxMemo, EmptyAndBlankLinesRoundTrip)
{
    // {} and {""} both show as empty plain text, so the memo has to tell no lines from one blank
    // line. {"a", ""} checks that a blank last line is kept.
    const QList<QStringList> cases = {{}, {""}, {"a", "", "b"}, {"a", ""}, {"", "b"}};
    for (const QStringList& lines : cases) {
        SCOPED_TRACE(lines.join("|").toStdString());
        TTaxMemo memo;
        memo.SetLines(lines);
        EXPECT_EQ(memo.Lines(), lines);
        EXPECT_EQ(*memo.MakeFieldList(), lines);
    }
}

TEST(TaxMemo, TextRoleAndAFieldHoldingText)
{
    TTaxMemo memo;
    memo.SetVIText("Other income details");
    // With no lines in the memo, the control text is the name followed by a line break.
    EXPECT_EQ(memo.GetControlText(), "Other income details\r\n");
    EXPECT_EQ(memo.GetRole(), TAccessibleRole::Text);
    memo.setReadOnly(true);
    EXPECT_EQ(memo.GetRole(), TAccessibleRole::StaticText);

    SetFieldStr(900, "A description longer than nine");
    memo.SetTag(900);
    // Field 900 holds a string, so LoadMemo takes its first branch and sets the text as a whole.
    LoadMemo(memo);
    EXPECT_EQ(memo.toPlainText(), "A description longer than nine");
}
