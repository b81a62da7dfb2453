// The income section's frame: the overview page, the foreign income calculation that
// the summary runs first, and the summary's amounts, type, colours, icons and links.
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "core/TaxQuestions.h"
#include "screens/income/ForeignIncome.h"
#include "screens/income/uQuestionReviewedCache.h"
#include "shell/InterviewForm.h"
#include "../support/Screenshot.h"

#include <gtest/gtest.h>

namespace IncomeSummaryTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Every output checked when nothing foreign has been entered. The loop reads this list alone, so a
// field the calculation gains later is covered only once it is added here.
const int ForeignOutputs[] = {2699, 2705, 189, 190, 2608, 191, 2006, 192, 2700, 970, 2661};

class IncomeSummaryTest : public ScreenTest {
protected:
    // Looked up afresh on the driver's current screen at each call, so it follows page changes.
    // The helpers below use the result without a null check and therefore need page 2701 to be
    // showing.
    TTextLbl* Summary() const { return driver->Screen()->findChild<TTextLbl*>("SummaryTextLbl"); }
    QString Value(int tag) const { return Summary()->OnScreenTag(Summary(), tag); }
    // A default font is not bold, so true can only come from the label's handler.
    bool Bold(const QString& tag) const
    {
        QFont font;
        Summary()->OnFontTag(Summary(), tag, font);
        return font.bold();
    }
    QRgb Colour(const QString& tag) const
    {
        // An arbitrary starting colour: getting it back means the handler left the tag in the
        // default colour.
        QRgb colour = 0x123456;
        Summary()->OnStringColorTag(Summary(), tag, colour);
        return colour;
    }
    TTextLblKind Icon(const QString& tag) const
    {
        TTextLblKind kind = tlkNone;
        Summary()->OnIconTag(Summary(), tag, kind);
        return kind;
    }
};

} // namespace IncomeSummaryTestUnit

using namespace IncomeSummaryTestUnit;

TEST(ForeignIncome, EmptyGridsAndFieldsGiveZeroEverywhere)
{
    // Two outputs start with old amounts, so the zeros below show that the calculation overwrites
    // them and does not merely leave untouched fields alone.
    SetFieldVal(2608, 55);
    SetFieldVal(192, 12);
    CalcForeignIncome();
    for (const int field : ForeignOutputs)
        EXPECT_EQ(GetFieldVal(field), 0) << field;
    EXPECT_FALSE(FieldChecked(2995)) << "the offset's flag is cleared again";
}

TEST(ForeignIncome, ALossOnForeignRentIsKeptAndWholeDollarsAreTakenOfFundIncome)
{
    // One row of four cells: 1000 of rent less 1200 of expenses gives -200 in 2608, while 970
    // counts the gross 1000.
    SetFieldLst(2630, new QStringList({"Flat", "1000", "1200", ""}));
    SetFieldVal(1559, 100.75);
    CalcForeignIncome();
    EXPECT_EQ(GetFieldVal(2608), -200);
    EXPECT_EQ(GetFieldVal(970), 1000 + 100) << "gross rent and the fund's income, whole dollars";

    // Emptying the store drops the rent, so 970 falls from 1100 to the 100 left of 100.75 once the
    // cents are cut.
    FreeFields(false);
    SetFieldVal(1559, 100.75);
    CalcForeignIncome();
    EXPECT_EQ(GetFieldVal(970), 100);
    EXPECT_FALSE(FieldChecked(2995));
}

TEST(ForeignIncome, PaymentSummaryEmploymentIncomeIsNoAssessableForeignSourceIncome)
{
    SetFieldLst(2747, new QStringList({"Employer", "5000", "", "", "", "", "", "", ""}));
    CalcForeignIncome();
    EXPECT_EQ(GetFieldVal(2700), 5000);
    EXPECT_EQ(GetFieldVal(970), 0);
}

TEST_F(IncomeSummaryTest, TheStateCacheWorksAStateOutOnceAndKeepsItForTheVisit)
{
    StartHost(401);
    TQuestionReviewedCache cache;
    // Looking up does not fill the cache: the state is worked out later, after the label has been
    // made visible, and is then kept.
    EXPECT_EQ(cache.GetReviewedFromCache("Interest"), nullptr);
    MakeReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(StrToTaxQuestion("Interest")));
    EXPECT_EQ(cache.GetDataState("Interest"), tqdsUnreviewedData);
    RemoveReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(StrToTaxQuestion("Interest")));
    EXPECT_EQ(cache.GetDataState("Interest"), tqdsUnreviewedData) << "cached";
    ASSERT_NE(cache.GetReviewedFromCache("Interest"), nullptr);
    EXPECT_EQ(cache.GetReviewedFromCache("interest"), nullptr) << "the cache matches tags exactly";
    // The lower-case tag gets its own entry, worked out after the label was removed. It shows what
    // the first tag would return without its cached state.
    EXPECT_EQ(cache.GetDataState("interest"), tqdsNoData);
}

TEST_F(IncomeSummaryTest, AmountsShowWithSeparatorsAndSmallValuesEmpty)
{
    // The page is opened before the amounts are set, so each Value call has to read the field as
    // it stands at that moment.
    StartHost(2701);
    SetFieldVal(1347, 1234.5);
    EXPECT_EQ(Value(1347), "1,234.50");
    SetFieldVal(1347, 0.0004);
    EXPECT_EQ(Value(1347), "");
    SetFieldVal(1347, -50);
    EXPECT_EQ(Value(1347), "") << "a credit below 0.001 shows empty; only 192 and the totals keep a sign";
    SetFieldVal(77, 10);
    SetFieldVal(78, 2.5);
    EXPECT_EQ(Value(78), "12.50") << "dividend credits: 77 + 78";
    // The tag 1352 shows 500 - 120 = 380, its own field less 226.
    SetFieldVal(1352, 500);
    SetFieldVal(226, 120);
    EXPECT_EQ(Value(1352), "380.00");
    SetFieldVal(226, 500);
    EXPECT_EQ(Value(1352), "") << "equal: empty";
    SetFieldVal(192, -25);
    EXPECT_EQ(Value(192), "-25.00");
    // Totals such as 394 come without cents, unlike the item amounts above.
    SetFieldVal(394, 52000);
    EXPECT_EQ(Value(394), "52,000");
}

TEST_F(IncomeSummaryTest, TypeColourAndIconFollowEachItemsDataState)
{
    SetFieldStr(587, QStringLiteral("Actor"));
    // The third cell of the salary row, 52000, is the amount that field 42 must total to below.
    SetFieldLst(404, new QStringList({"", "", "52000", "", "", "", "9000", "N", "", "N", "2", "", "", ""}));
    SetFieldVal(199, 800);
    // The host opens on 401 so that the review labels are in place before the summary is made.
    StartHost(401);
    MakeReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(StrToTaxQuestion("Interest")));
    MakeReviewLabelVisible(FormClassNameOfTaxQuestionEntryScreen(StrToTaxQuestion("Rent")));
    driver->Show(2701);
    EXPECT_EQ(GetFieldVal(42), 52000) << "the totals ran when the summary was made";

    // Nothing is entered for allowances, so each handler leaves its starting value alone.
    EXPECT_FALSE(Bold("Allowances-Number"));
    EXPECT_EQ(Icon("Allowances"), tlkNone);
    EXPECT_EQ(Colour("Allowances-Caption"), 0x123456u);

    EXPECT_TRUE(Bold("Interest-Caption"));
    EXPECT_EQ(Icon("Interest"), tlkAttentionSmall);
    EXPECT_EQ(Colour("Interest-Caption"), 0x123456u) << "the default colour while unreviewed";

    EXPECT_TRUE(Bold("Salary-Number"));
    EXPECT_EQ(Icon("Salary"), tlkNone);
    // Once an item has data and no review label, its caption takes the title colour, while its
    // number stays in the default one.
    EXPECT_EQ(Colour("Salary-caption"), host->getTitleLabelColor());
    EXPECT_EQ(Colour("Salary-Number"), 0x123456u);

    // 800 is stored in 199, but the visible review label for rent keeps the amount back.
    EXPECT_EQ(Value(199), "") << "rent awaits review";
    qarn::test::SaveScreenshot(&window, "page_2701");

    // A caption's link shows the item's first page; Next goes on to the deductions.
    Summary()->OnScreenClick(Summary(), 501);
    EXPECT_EQ(driver->Page(), 501);
    driver->Show(2701);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 3501);
}

TEST_F(IncomeSummaryTest, TheOverviewLeadsToTheSalaryItem)
{
    StartHost(401);
    qarn::test::SaveScreenshot(&window, "page_401");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 501);
}
