// The review label: the fixed warning while it is on, the screen's own text when off.
#include "TextlblTestSupport.h"

#include <QtGui/QAccessible>

using qarn::test::TextlblTest;

namespace {
// The first two tests compare the label's whole plain text with this string, so a change in the
// label's wording has to be repeated here character for character.
const QString Warning = QStringLiteral("Data exists for this item that must be reviewed before lodgment.");
}

TEST_F(TextlblTest, ANewReviewLabelShowsTheWarningInTheDirectionBox)
{
    QWidget strip;
    TReviewLabel label(&strip);
    label.resize(300, 20);
    label.SetCalculateHeight(true);
    EXPECT_TRUE(label.UseDefaultReviewText());
    EXPECT_EQ(label.GetKind(), tlkDirection);
    EXPECT_TRUE(label.GetDrawTextBox());
    EXPECT_EQ(TTextLbl::BoxColour(tlkDirection), 0xFF006344u);
    EXPECT_EQ(label.x(), 8);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(label.GetPlainText(), Warning);
    EXPECT_EQ(iface->text(QAccessible::Name), Warning);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);

    // Narrow, the warning takes more lines and the label grows with them.
    label.resize(120, 20);
    Paint(label);
    EXPECT_GT(label.PrintText().size(), 1);
    // The height is Top plus one Line() for each wrapped line, so three lines give Top + 3 *
    // Line(). The 20 set by the resize does not hold the label down.
    EXPECT_EQ(label.height(), Top + label.PrintText().size() * Line());
    EXPECT_EQ(label.GetPlainText(), Warning);
}

TEST_F(TextlblTest, TheScreensOwnTextShowsOnlyWhileTheWarningIsOff)
{
    TReviewLabel label;
    label.resize(500, 20);
    // Set while the warning is on, this text is kept but not shown. Its one jump, <J44>, is
    // counted once the warning goes off and drops out again when the warning returns.
    label.FMSetText({"Review your <J44>depreciation worksheets<.>."});
    Paint(label);
    EXPECT_EQ(label.GetPlainText(), Warning);
    EXPECT_EQ(label.GetJumpCount(), 0);

    label.SetUseDefaultReviewText(false);
    Paint(label);
    // The jump's closing mark leaves a space before the full stop.
    EXPECT_EQ(label.GetPlainText(), "Review your depreciation worksheets .");
    EXPECT_EQ(label.GetJumpCount(), 1);
    EXPECT_EQ(label.GetKind(), tlkDirection);
    EXPECT_TRUE(label.GetDrawTextBox());

    label.SetUseDefaultReviewText(true);
    Paint(label);
    EXPECT_EQ(label.GetPlainText(), Warning);
    EXPECT_EQ(label.GetJumpCount(), 0);
}

TEST_F(TextlblTest, AReviewLabelWrapsToItsOwnWidth)
{
    TTextLbl::SetGlobalMinWidth(500);
    TReviewLabel review;
    TTextLbl plain;
    review.resize(200, 20);
    plain.resize(200, 20);
    plain.SetLabelMinWidth(300);
    // 200 - 3 = 197: the global minimum of 500 does not widen a review label. The plain label,
    // just as wide, is drawn at its own minimum of 300, which also wins over the global 500.
    EXPECT_DOUBLE_EQ(review.GetDrawingWidth(), 197);
    EXPECT_DOUBLE_EQ(plain.GetDrawingWidth(), 300);
}
