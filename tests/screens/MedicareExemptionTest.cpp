// The Medicare levy reduction or exemption item (M1): the route of its day-count pages
// as a table over the field store, and the pages driven as a user would in the real
// host: the day checks on Next and on Back, the running total while typing, the
// categories 2 and 3, the family agreement and the opening questions.
#include "ScreenFixture.h"

#include "core/FieldStore.h"
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/MedicareExemptionRoute.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>

namespace MedicareExemptionTestUnit {

using namespace MedicareExemption;
using qarn::test::Dialogs;

// Stands in for page 7501, which the item ends on.
class TQAfterM1 : public TQuestionScreen {
public:
    explicit TQAfterM1(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two names joined by a dot are what SetUp gives LoadDefinition for page 7501, so a rename has
// to be made in both places.
QARN_REGISTER_SCREEN(TestQnAfterM1, TQAfterM1)

const std::vector<int> Step2Cleared = {871, 872, 873, 874, 875, 531, 876, 877, 878, 406, 407, 879, 880, 532};

// Tests containment only. Fields the route clears beyond those listed do not fail it, and an empty
// list is true for every route, so a table row with {} checks nothing about clearing. A false
// result for several fields says only that at least one is not cleared, which is why the negative
// checks below pass a single field.
bool Clears(const TRoute& route, const std::vector<int>& fields)
{
    return std::all_of(fields.begin(), fields.end(), [&](int field) {
        return std::find(route.cleared.begin(), route.cleared.end(), field) != route.cleared.end();
    });
}

// Puts one of the three spouse states in the store: None leaves 262 empty, PartYear fills 262 with
// 266 unchecked, FullYear has both. The two fields are reset first, so the state set does not
// depend on an earlier one.
void Spouse(TSpouse state)
{
    ClearField(262);
    SetFieldUnchecked(266);
    if (state == TSpouse::None)
        return;
    SetFieldStr(262, QStringLiteral("Citizen"));
    if (state == TSpouse::FullYear)
        SetFieldChecked(266);
}

class MedicareExemptionTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition({{7501, "TestQnAfterM1.TQAfterM1", "Back, Next"}});
    }

    // Gives null when the field's control is not a line edit, so call it only for fields that the
    // current page shows as an edit.
    QLineEdit* Edit(int field) const { return qobject_cast<QLineEdit*>(driver->Control(field)); }

    // Next with OK queued for the boxes expected; the texts shown.
    QStringList Press(const char* button, int boxes = 0)
    {
        // Dialogs() keeps the boxes of earlier presses too. The count taken here marks where those
        // of this press begin.
        const qsizetype before = Dialogs().Shown().size();
        // The answers have to be waiting before the press, because the boxes open and are answered
        // while it runs.
        for (int i = 0; i < boxes; ++i)
            Dialogs().Answer(mrOk);
        driver->Press(QString::fromLatin1(button));
        QStringList shown;
        for (qsizetype i = before; i < Dialogs().Shown().size(); ++i)
            shown << Dialogs().Shown()[i].text;
        return shown;
    }
    QStringList Next(int boxes = 0) { return Press("btnNext", boxes); }
};

} // namespace MedicareExemptionTestUnit

using namespace MedicareExemptionTestUnit;

// Calls the route directly with typed edits and a spouse state, without starting a host. A row's
// cleared list names the fields that must be among those cleared, not the whole set.
TEST_F(MedicareExemptionTest, TheCategoriesPageRoutesByCategoryAndSpouse)
{
    struct TCase {
        const char* name;
        TDayEdits edits;
        TSpouse spouse;
        int page;
        std::vector<int> cleared;
    };
    // The limits show in the category 2 rows: 300 + 65 = 365 days lead to FullYearForeignPage,
    // while 364 lead to OneCategoryPage. The whole-year page belongs to category 2 alone, as 365
    // days in field 522 also lead to OneCategoryPage.
    const TCase cases[] = {
        {"category 1, no spouse", {{517, 100}}, TSpouse::None, FullNoSpousePage, {873, 874, 875}},
        {"category 1, full-year spouse", {{518, 100}}, TSpouse::FullYear, FullSpousePage, {}},
        {"category 1, part-year spouse", {{517, 100}}, TSpouse::PartYear, FullPartSpousePage, {}},
        {"a typed 0 in category 1", {{517, EnteredZero}}, TSpouse::None, FullNoSpousePage, {873, 874, 875}},
        {"nothing typed", {}, TSpouse::FullYear, SurchargePage, Step2Cleared},
        {"category 2, a whole year", {{519, 300}, {520, 65}}, TSpouse::None, FullYearForeignPage,
         {871, 875, 531, 878, 406, 407}},
        {"category 2, 364 days", {{519, 364}}, TSpouse::None, OneCategoryPage, {871, 531, 407}},
        {"category 3 only", {{522, 365}}, TSpouse::None, OneCategoryPage, {871, 531, 407}},
        {"categories 2 and 3", {{520, 10}, {521, 10}}, TSpouse::FullYear, BothCategoriesPage, {871, 531}},
        // Entered zeros hold no days: the item ends as with nothing typed.
        {"only entered zeros in 2 and 3", {{519, EnteredZero}, {521, EnteredZero}}, TSpouse::None, SurchargePage,
         Step2Cleared},
    };
    for (const TCase& c : cases) {
        const TRoute route = RouteCategories(c.edits, c.spouse);
        EXPECT_EQ(route.page, c.page) << c.name;
        EXPECT_TRUE(Clears(route, c.cleared)) << c.name;
        // The comparison works in both directions: the route to FullSpousePage must set 871 to 0,
        // and a route to another page that sets it fails as well.
        const bool sets871 = std::find(route.values.begin(), route.values.end(), std::pair<int, double>{871, 0}) !=
                             route.values.end();
        EXPECT_EQ(sets871, c.page == FullSpousePage) << c.name;
        // Field 532 has to survive on the way to these two pages, whereas the rows that end the
        // item clear it with the rest of Step2Cleared.
        if (c.page == FullYearForeignPage || c.page == OneCategoryPage) {
            EXPECT_FALSE(Clears(route, {532})) << c.name;
        }
    }
}

// Follows the routes in the order of the pages: first from the category 1 pages, then from the
// half pages, then from the agreement. Values stay in the store from one part to the next, so the
// later checks depend on what the earlier ones set or cleared.
TEST_F(MedicareExemptionTest, TheCategory1PagesRouteToTheHalfPagesAndTheAgreement)
{
    struct TCase {
        const char* name;
        int page;
        TDayEdits edits;
        TSpouse spouse;
        int next;
        std::vector<int> cleared;
    };
    const TCase cases[] = {
        {"no spouse, days left", FullNoSpousePage, {{871, 100}}, TSpouse::None, HalfNoSpousePage, {877, 878}},
        {"full year, agreement", FullSpousePage, {{875, 50}}, TSpouse::FullYear, HalfSpouseAgreementPage, {876, 878}},
        {"full year", FullSpousePage, {{872, 50}}, TSpouse::FullYear, HalfSpousePage, {876}},
        {"part year, agreement", FullPartSpousePage, {{875, 50}}, TSpouse::PartYear, HalfPartSpouseAgreementPage,
         {878}},
        {"part year", FullPartSpousePage, {{871, 50}}, TSpouse::PartYear, HalfPartSpousePage, {}},
        {"every day qualifies, agreement", FullSpousePage, {{875, 200}}, TSpouse::FullYear, AgreementPage,
         {876, 877, 878}},
        {"every day qualifies", FullNoSpousePage, {{871, 200}}, TSpouse::None, SurchargePage,
         {876, 877, 878, 406, 407, 879, 880, 532}},
    };
    for (const TCase& c : cases) {
        // Each row is measured against 200 category 1 days. With 50 or 100 typed some days are
        // left, so a half page follows; with 200 typed none are left and the half pages are passed
        // over.
        SetFieldVal(517, 200);
        const TRoute route = RouteFullExemption(c.page, c.edits, c.spouse);
        EXPECT_EQ(route.page, c.next) << c.name;
        EXPECT_TRUE(Clears(route, c.cleared)) << c.name;
    }
    // A typed 0 beside 200 category 1 days holds no days: all 200 qualify.
    SetFieldVal(518, EnteredZero);
    const TRoute all = RouteFullExemption(FullNoSpousePage, {{871, 200}}, TSpouse::None);
    EXPECT_EQ(all.page, SurchargePage);
    EXPECT_NE(std::find(all.values.begin(), all.values.end(), std::pair<int, double>{FullExemptionDaysField, 200}),
              all.values.end());
    // The marker goes before the half pages are tried, so that only field 517 still holds category
    // 1 days.
    ClearField(518);

    // The half pages: the agreement by edit 878 on 7409 and 7411, by field 875 on all.
    SetFieldVal(531, 150);
    EXPECT_EQ(RouteHalfExemption(HalfSpousePage, {{878, 10}}).page, AgreementPage);
    EXPECT_EQ(RouteHalfExemption(HalfNoSpousePage, {{876, 10}}).page, SurchargePage);
    SetFieldVal(875, 5);
    EXPECT_EQ(RouteHalfExemption(HalfNoSpousePage, {{876, 10}}).page, AgreementPage);
    ClearField(875);
    // Category 2 days after the half page: the agreement names go, the category 2 days stay.
    SetFieldVal(520, 30);
    const TRoute half = RouteHalfExemption(HalfNoSpousePage, {{876, 50}});
    EXPECT_EQ(half.page, OneCategoryPage);
    EXPECT_TRUE(Clears(half, {406, 407}));
    EXPECT_FALSE(Clears(half, {532}));
    // The agreement page keeps its names.
    SetFieldVal(522, 30);
    // Field 520 still holds the 30 days set above. Together with the 30 in field 522 both
    // categories have days, hence BothCategoriesPage.
    const TRoute agreement = RouteAgreement();
    EXPECT_EQ(agreement.page, BothCategoriesPage);
    EXPECT_TRUE(agreement.cleared.empty());
}

TEST_F(MedicareExemptionTest, Category1DaysAreCheckedAgainstTheDaysLeftAsTheUserTypes)
{
    SetFieldVal(517, 200);
    // These 10 days are there to show in the total: field 114 has to become 150 + 10 = 160 after
    // the first Next.
    SetFieldVal(532, 10);
    // A full-year spouse is the state in which field 872 leads from FullSpousePage to
    // HalfSpousePage, as in the route table above.
    Spouse(TSpouse::FullYear);
    StartHost(FullSpousePage);
    driver->Type(872, QStringLiteral("150"));
    EXPECT_TRUE(Next().isEmpty());
    ASSERT_EQ(driver->Page(), HalfSpousePage);
    // The 150 typed days are stored in 531. Field 927 has the 200 category 1 days and 928 what is
    // left of them, 200 - 150 = 50, which is the limit for the half page.
    EXPECT_EQ(GetFieldVal(531), 150);
    EXPECT_EQ(GetFieldVal(114), 160);
    EXPECT_EQ(GetFieldVal(927), 200);
    EXPECT_EQ(GetFieldVal(928), 50);
    qarn::test::SaveScreenshot(&window, "page_7409");

    // 60 days are more than the 50 left, so Next stays on the page and sets both edits to 0,
    // including 878, which was not typed in.
    driver->Type(877, QStringLiteral("60"));
    EXPECT_EQ(Next(1), QStringList{Category1Exceeded});
    EXPECT_EQ(driver->Page(), HalfSpousePage);
    EXPECT_EQ(Edit(877)->text(), QStringLiteral("0"));
    EXPECT_EQ(Edit(878)->text(), QStringLiteral("0"));

    // Back after typing too many days: the same refusal, and the field keeps its value.
    SetFieldVal(877, 20);
    driver->Type(877, QStringLiteral("60"));
    EXPECT_EQ(Press("btnPrev", 1), QStringList{Category1Exceeded});
    EXPECT_EQ(driver->Page(), HalfSpousePage);
    // The 20 was written straight to the store while the page was open. A Back that saved the
    // refused edit would leave another number here.
    EXPECT_EQ(GetFieldVal(877), 20);

    // Above 365 on one screen while typing.
    driver->Type(877, QStringLiteral("300"));
    // Typing 300 needs no answer: it is above the 50 days left, but that check waits for Next or
    // Back. The box opens during the second Type, as 300 + 70 = 370 passes 365, so its answer is
    // queued just before.
    Dialogs().Answer(mrOk);
    driver->Type(878, QStringLiteral("70"));
    ASSERT_FALSE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(Dialogs().Shown().last().text,
              QStringLiteral("Total days are greater than 365. Please correct before continuing"));
    EXPECT_EQ(Edit(877)->text(), QStringLiteral("0"));
}

TEST_F(MedicareExemptionTest, TheCategoriesPageWithEnteredZerosOnlyEndsTheItem)
{
    // Values as an earlier run through the item would leave them. Only because these fields are
    // filled first do the checks at the end prove that the clearing reached the store.
    for (const int field : {871, 876, 531, 532, 879})
        SetFieldVal(field, 5);
    SetFieldStr(406, QStringLiteral("Jo Citizen"));
    StartHost(CategoriesPage);
    qarn::test::SaveScreenshot(&window, "page_7405");
    driver->Type(519, QStringLiteral("0"));
    driver->Type(521, QStringLiteral("0"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), SurchargePage);
    // Checks for null and not for 0, since an entered zero is also a stored answer and would not
    // count as cleared.
    for (const int field : {871, 876, 531, 532, 879, 406})
        EXPECT_TRUE(IsNULL(field)) << field;
}

TEST_F(MedicareExemptionTest, Categories2And3SetTheActionCodeOnlyWithDaysAndAStatement)
{
    // These 20 days of field 531 come back at the end as part of the total in field 114.
    SetFieldVal(531, 20);
    // RouteFullYearForeign takes no edits and works from the store. 365 days in field 519 alone
    // give no action code; the 100 days added in field 522 below bring the "C".
    SetFieldVal(519, 365);
    const TRoute whole = RouteFullYearForeign();
    EXPECT_EQ(whole.page, SurchargePage);
    EXPECT_TRUE(whole.actionCode.isEmpty());
    SetFieldVal(522, 100);
    EXPECT_EQ(RouteFullYearForeign().actionCode, QStringLiteral("C"));

    SetFieldVal(519, 50);
    StartHost(BothCategoriesPage);
    qarn::test::SaveScreenshot(&window, "page_7417");
    // On this page 927 and 928 carry the category 2 and category 3 days, 50 and 100, where the
    // half page above had the category 1 days and the days left.
    EXPECT_EQ(GetFieldVal(927), 50);
    EXPECT_EQ(GetFieldVal(928), 100);
    driver->Type(880, QStringLiteral("100"));
    // One day too many: 51 against the 50 category 2 days. The 100 in edit 880 is not the cause,
    // as it passes by itself further down.
    driver->Type(879, QStringLiteral("51"));
    EXPECT_EQ(Next(1), QStringList{Category23Exceeded});
    EXPECT_EQ(driver->Page(), BothCategoriesPage);
    // Zeros are accepted even though both categories have days, but then no statement days exist
    // and field 115 stays empty.
    driver->Type(880, QStringLiteral("0"));
    driver->Type(879, QStringLiteral("0"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), SurchargePage);
    EXPECT_TRUE(GetFieldStr(115).isEmpty());
    driver->Show(BothCategoriesPage);
    // With 100 days stated, field 532 takes them, the total becomes 20 + 100 = 120 and the action
    // code is set.
    driver->Type(880, QStringLiteral("100"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(GetFieldVal(532), 100);
    EXPECT_EQ(GetFieldVal(114), 120);
    EXPECT_EQ(GetFieldStr(115), QStringLiteral("C"));
}

TEST_F(MedicareExemptionTest, TheFamilyAgreementNamesFollowTheAgreementDays)
{
    // The leading space is deliberate input: the name shown below has to come out as "Sam
    // Taxpayer" without it.
    SetFieldStr(8, QStringLiteral(" Sam"));
    SetFieldStr(7, QStringLiteral("Taxpayer"));
    SetFieldStr(263, QStringLiteral("Jo"));
    SetFieldStr(262, QStringLiteral("Citizen"));
    SetFieldVal(875, 30);
    StartHost(AgreementPage);
    qarn::test::SaveScreenshot(&window, "page_7414");
    EXPECT_EQ(qobject_cast<QLineEdit*>(driver->Control(2871))->text(), QStringLiteral("Sam Taxpayer"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(driver->Control(407))->text(), QStringLiteral("Jo Citizen"));

    // Moving the days from 875 to 878 turns the two names round. The page is shown again below so
    // that it works them out from the changed fields.
    ClearField(875);
    SetFieldVal(878, 30);
    // Category 2 days give Next somewhere to go: with 40 days in this field alone the agreement
    // leads to OneCategoryPage.
    SetFieldVal(521, 40);
    driver->Show(AgreementPage);
    EXPECT_EQ(qobject_cast<QLineEdit*>(driver->Control(2871))->text(), QStringLiteral("Jo Citizen"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(driver->Control(407))->text(), QStringLiteral("Sam Taxpayer"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), OneCategoryPage);
    // Nothing was typed on the page. Next stores the names it proposed, the first of them in both
    // 406 and 2871.
    EXPECT_EQ(GetFieldStr(406), QStringLiteral("Jo Citizen"));
    EXPECT_EQ(GetFieldStr(2871), QStringLiteral("Jo Citizen"));
    EXPECT_EQ(GetFieldStr(407), QStringLiteral("Sam Taxpayer"));
}

TEST_F(MedicareExemptionTest, TheOpeningQuestionsMarkNoAndAskForTheChildren)
{
    // No checks field 2002 and ends the item at once. Going back and answering Yes must uncheck it
    // again, or the two answers would stand side by side.
    StartHost(7401);
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(driver->Page(), SurchargePage);
    EXPECT_TRUE(FieldChecked(2002));

    driver->Show(7401);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 7402);
    EXPECT_FALSE(FieldChecked(2002));
    EXPECT_EQ(Next(1), QStringList{QStringLiteral("You must enter the number of your dependent children or "
                                                  "students.\r\n\r\nIf you have no dependent children, enter '0'.")});
    EXPECT_EQ(driver->Page(), 7402);
    // Back leaves the page without a box although the number of children is still empty; only Next
    // insists on it.
    EXPECT_TRUE(Press("btnPrev").isEmpty());
    EXPECT_EQ(driver->Page(), 7401);

    driver->Press(QStringLiteral("btnYes"));
    driver->Type(113, QStringLiteral("2"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), 7404);
    EXPECT_EQ(GetFieldVal(113), 2);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), CategoriesPage);
    EXPECT_TRUE(FieldChecked(2771));
}
