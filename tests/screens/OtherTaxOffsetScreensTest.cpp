// The landcare (T7), other non-refundable (T8) and other refundable (T9) tax offsets
// driven as a user would in the real host.
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace OtherTaxOffsetScreensTestUnit {

using qarn::test::Dialogs;

// The tests open a tax offset page in the host, type or fill its grid, leave by button or key, and
// check the page reached, the stored fields and the dialogs. SetUp adds a small page of its own
// under this number, so that leaving the refundable offsets page has somewhere to arrive. Grid
// rows and other stored fields are set before Open, since the page takes them up when shown.
// Dialog answers are queued before the action that needs them.
constexpr int SummaryPage = 6701;

// Stands in for the tax offsets summary.
class TQAfterT9 : public TQuestionScreen {
public:
    explicit TQAfterT9(QWidget* owner) : TQuestionScreen(owner) {}
};

// The registered name must match the one SetUp puts in the definition. Its TestQn prefix also
// makes the page sweep's IsTestScreen leave the class out.
QARN_REGISTER_SCREEN(TestQnAfterT9, TQAfterT9)

class OtherTaxOffsetScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition({{SummaryPage, "TestQnAfterT9.TQAfterT9", "Back, Next"}});
    }

    void Open(int page)
    {
        if (driver)
            driver->Show(page);
        else
            StartHost(page);
    }

    QarnGrid* Grid() const { return Named<QarnGrid>("RefundableOffsetsXGrid"); }

    // The rows are stored as one flat list, cell after cell: {Trust, 120} and {Other, 30} become
    // Trust, 120, Other, 30. Field 2899 is made a list field before the list is set. A failed
    // ASSERT_TRUE ends only this helper, and the calling test runs on.
    void FillGrid(const QList<QStringList>& rows)
    {
        auto* cells = new QStringList;
        for (const QStringList& row : rows)
            *cells << row;
        InitField(2899, dtList);
        ASSERT_TRUE(SetFieldLst(2899, cells));
    }
};

} // namespace OtherTaxOffsetScreensTestUnit

using namespace OtherTaxOffsetScreensTestUnit;

TEST_F(OtherTaxOffsetScreensTest, TheInfrastructureOffsetIsThirtyPercentRoundedToEven)
{
    struct TCase {
        const char* interest;
        double offset;
        const char* shown;
    };
    // 30% of 5 is 1.5 and goes up to 2, while 30% of 15 is 4.5 and goes down to 4. Rounding halves
    // up would give 5 there, so this pair pins the rounding to even. The last case is the largest
    // interest accepted: 333330 x 0.3 = 99999.
    const TCase cases[] = {{"1", 0, "$0"}, {"5", 2, "$2"}, {"15", 4, "$4"}, {"333330", 99999, "$99,999"}};
    for (const TCase& c : cases) {
        Open(6604);
        driver->Type(505, QString::fromLatin1(c.interest));
        EXPECT_EQ(GetFieldVal(506), c.offset) << c.interest;
        EXPECT_TRUE(Named<TTextLbl>("lblOffset")->GetPlainText().contains(QString::fromLatin1(c.shown))) << c.interest;
    }
    qarn::test::SaveScreenshot(&window, "page_6604");
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 6605);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 6001);
}

TEST_F(OtherTaxOffsetScreensTest, NoOnLandcareExaminesOnlyTheOffset)
{
    // Another offset's entry (not a total, which the totals pass would compute again).
    SetFieldVal(505, 10);
    Open(6501);
    driver->Press(QStringLiteral("btnNo"));
    // Field 955 is still empty, so No has nothing to clear and asks nothing.
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(driver->Page(), 6601);
    EXPECT_EQ(GetFieldVal(505), 10);

    // With an amount to lose, No asks once and then clears 955. The 10 in field 505 must outlast
    // both rounds.
    SetFieldVal(955, 300);
    Open(6501);
    Dialogs().Answer(mrYes);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(IsNULL(955));
    EXPECT_EQ(GetFieldVal(505), 10);
    EXPECT_EQ(driver->Page(), 6601);
}

TEST_F(OtherTaxOffsetScreensTest, TheRefundableOffsetsTotalIsWrittenOnlyAboveZero)
{
    struct TCase {
        const char* name;
        QList<QStringList> rows;
        bool written;
    };
    // The refused case stands last, as it leaves page 6002 on the screen and its dialog in the
    // list.
    const TCase cases[] = {
        {"amounts of 0", {{"Trust", "0"}, {"Other", "0"}}, false},
        {"a positive total", {{"Trust", "120"}, {"Other", "30"}}, true},
        {"descriptions only", {{"Trust", ""}}, false},
    };
    for (const TCase& c : cases) {
        // Stale values that a total of 0 must clear. A positive total replaces the 99 with 120 +
        // 30 = 150 and keeps the S.
        SetFieldVal(2897, 99);
        SetFieldStr(2898, QStringLiteral("S"));
        FillGrid(c.rows);
        Open(6002);
        // Queued for each case, although only the one without an amount has to raise a dialog.
        Dialogs().Answer(mrOk);
        driver->Press(QStringLiteral("btnNext"));
        if (c.rows.size() == 1 && c.rows[0][1].isEmpty()) {
            // A description without its amount is refused first.
            ASSERT_FALSE(Dialogs().Shown().isEmpty()) << c.name;
            EXPECT_EQ(Dialogs().Shown().last().text, QStringLiteral("'Tax offset amount' must be completed."));
            EXPECT_EQ(driver->Page(), 6002);
            continue;
        }
        Dialogs().Reset();
        EXPECT_EQ(driver->Page(), SummaryPage) << c.name;
        EXPECT_EQ(IsNotNULL(2897), c.written) << c.name;
        EXPECT_EQ(IsNotNULL(2898), c.written) << c.name;
        if (c.written) {
            EXPECT_EQ(GetFieldVal(2897), 150);
            EXPECT_EQ(GetFieldStr(2898), QStringLiteral("S"));
        }
    }
}

TEST_F(OtherTaxOffsetScreensTest, AnAmountWithoutADescriptionIsEmptiedWhenTheCellIsLeft)
{
    FillGrid({{"", "55"}, {"Trust", "10"}});
    Open(6002);
    qarn::test::SaveScreenshot(&window, "page_6002");
    QarnGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    // Entering and then leaving the cell is what empties it; the 55 came from the store and had
    // met no check. Row 2 is untouched, so the total is 10 and not 65.
    grid->FocusCell(1, 1);
    grid->FocusCell(1, 2);
    EXPECT_TRUE(grid->GetCell(1, 1).isEmpty());
    EXPECT_EQ(grid->GetCell(1, 2), QStringLiteral("10"));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), SummaryPage);
    EXPECT_EQ(GetFieldVal(2897), 10);
}

TEST_F(OtherTaxOffsetScreensTest, TheOffsetMaximaHoldAsTheEditIsLeftByKeyOrByNext)
{
    struct TCase {
        int page;
        int field;
        const char* typed;
        bool byNext;
        const char* message;
    };
    // Each limit is tried with a value just above it and with one far above, the first left by Tab
    // and the second by the Next key.
    const TCase refused[] = {
        {6502, 955, "13101", false, "Value must be between 0 and 13100"},
        {6502, 955, "99999", true, "Value must be between 0 and 13100"},
        {6604, 505, "333331", false, "Value must be between 0 and 333330"},
        {6604, 505, "9999999", true, "Value must be between 0 and 333330"},
    };
    for (const TCase& c : refused) {
        SCOPED_TRACE(c.typed);
        Open(c.page);
        // Without an active window Qt reports no focus widget, and the key clicks below would have
        // no target.
        QApplication::setActiveWindow(driver->Screen()->window());
        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        driver->Type(c.field, QString::fromLatin1(c.typed));
        // Left by Tab, or by the Next key.
        if (c.byNext)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Lets posted events run before the page, the dialog and the focus are read.
        QApplication::processEvents();
        EXPECT_EQ(driver->Page(), c.page);
        ASSERT_EQ(Dialogs().Shown().size(), 1);
        EXPECT_EQ(Dialogs().Shown()[0].text, c.message);
        // The refusal puts the focus back in the edit, which the two keys below rely on to empty
        // it.
        EXPECT_EQ(QApplication::focusWidget(), driver->Control(c.field));
        // Emptied, the page may be left for the next case.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    // The maxima themselves pass.
    const TCase taken[] = {{6502, 955, "13100", true, ""}, {6604, 505, "333330", true, ""}};
    for (const TCase& c : taken) {
        SCOPED_TRACE(c.typed);
        Open(c.page);
        Dialogs().Reset();
        driver->Type(c.field, QString::fromLatin1(c.typed));
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_NE(driver->Page(), c.page);
        EXPECT_TRUE(Dialogs().Shown().isEmpty());
        EXPECT_EQ(GetFieldVal(c.field), QString::fromLatin1(c.typed).toDouble());
    }
    // Worked out from the 333330 typed in the last case, with no entry made in 506 itself.
    EXPECT_EQ(GetFieldVal(506), 99999);
}
