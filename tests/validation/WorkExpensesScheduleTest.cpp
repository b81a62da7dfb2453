/*
 * Puts a clean return through a full validation after a setup lambda has altered it, and compares
 * the error lines of the five work-expense pages with an expected list. Each comparison goes
 * through Validate, which resets the return, applies the setup, runs the pass and collects the
 * lines in page order. Small helpers fill a claim together with its explanation, so a table case
 * needs to state only what is unusual about it. The return and the error list are shared state,
 * which is why every run starts again from the clean return.
 */
#include "ErrorLines.h"
#include "FilledReturn.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "validation/ValidationDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace WorkExpensesScheduleTestUnit {

using TLines = std::vector<TErrorLine>;

// CarKind is the record kind handed to AddRecord. The other constants are the pages Validate
// collects from, so a line reported on another page does not appear in its result.
constexpr int CarKind = 7;
constexpr int CarPage = 3601;
constexpr int TravelPage = 3701;
constexpr int ClothingPage = 3801;
constexpr int SelfEducationPage = 3901;
constexpr int OtherPage = 4001;

// The schedule's lines after a full validation of a clean return with the schedule box
// set (or not) and the setup.
TLines Validate(const std::function<void()>& setup, bool scheduled = true)
{
    // Comes first so that a case sees nothing of the one before; the table tests below call
    // Validate many times within one test.
    CleanReturn();
    if (scheduled)
        SetFieldChecked(225);
    // Runs after the clean return and the box are in place, so whatever the setup stores is what
    // the pass sees.
    setup();
    PassValidation(false);
    TLines lines;
    // This order fixes the order of the result. The tests compare whole lists, so an expected list
    // has to name its lines in page order and, within a page, in the order they were reported.
    for (int page : {CarPage, TravelPage, ClothingPage, SelfEducationPage, OtherPage}) {
        for (const TErrorLine& line : ErrorLines(page))
            lines.push_back(line);
    }
    return lines;
}

// Deduction D1 claimed with its action code and explanation.
void ClaimCars(double amount)
{
    // Texts go in the first list and amounts in the second: field 82 takes the action code, field
    // 81 the amount.
    SetFields({{82, "S"}}, {{81, amount}});
    SetList(1010, {"Travel between work sites"});
}

// Numbers need be neither consecutive nor stored in order; one test below adds record 3, then
// record 1, and no record 2.
void AddCar(int number, const TFieldTexts& texts, const TFieldAmounts& amounts)
{
    AddRecord(CarKind, number, texts, amounts);
}

// The same faulty data is validated twice. The second run, with the box set, shows that the data
// does give lines, so the empty result of the first can only come from the missing box.
TEST(ScheduleW, NothingWithoutTheScheduleBox)
{
    const auto everythingWrong = [] {
        SetList(1010, {"Car #1"});
        AddCar(1, {{741, "X"}, {733, "QQ"}}, {{711, 90000}, {740, 12}});
        SetList(449, {"", "Z", "", "AA", "", "12.5"});
        SetFields({}, {{83, 5}, {1015, 1000}});
    };
    EXPECT_EQ(Validate(everythingWrong, false), TLines()) << DumpErrorLines().toStdString();
    EXPECT_FALSE(Validate(everythingWrong).empty());
}

TEST(ScheduleW, Explanations)
{
    // Both lines share message 5109 and help number 99000900; the title and the page tell them
    // apart.
    const TErrorLine travelMemo = Line(5109, "D2 - WRE - Memo", TravelPage, 99000900);
    const TErrorLine otherMemo = Line(5109, "D5 - WRE - Memo", OtherPage, 99000900);

    EXPECT_EQ(Validate([] { SetList(1010, {"", "", ""}); }), TLines());
    // A list of nothing but blank lines ends up as null, not as three empty lines.
    EXPECT_TRUE(IsNULL(1010));

    // The line with the "#" is reported and the explanation kept as written.
    const QStringList fares = {"Bus fares", "Receipts #12", "Tram"};
    EXPECT_EQ(Validate([&fares] { SetList(1011, fares); }), TLines({travelMemo}));
    // Stops the test on null, because the next line dereferences the pointer.
    ASSERT_NE(GetFieldLst(1011), nullptr);
    EXPECT_EQ(*GetFieldLst(1011), fares);

    // Written wholly in letters outside the valid set: kept, and reported.
    const QStringList greek = {QStringLiteral("Ταξίδι στο γραφείο")};
    EXPECT_EQ(Validate([&greek] { SetList(1014, greek); }), TLines({otherMemo}));
    ASSERT_NE(GetFieldLst(1014), nullptr);
    EXPECT_EQ(*GetFieldLst(1014), greek);
}

TEST(ScheduleW, CarRecords)
{
    struct TCase {
        const char* Name;
        TFieldTexts Texts; // a description is added when the case has none
        TFieldAmounts Amounts;
        double Claim; // field 740 and deduction D1
        TLines Expected;
    };
    // Builds a line whose text is the bare message, without a title in front; the last case needs
    // titles and uses Line instead.
    const auto line = [](int msg, int help) { return TErrorLine{Msg(msg), CarPage, help}; };
    const TFieldTexts setRateB = {{741, "S"}, {742, "B"}};
    const TFieldTexts twelvePercent = {{741, "T"}, {742, "B"}, {733, "A"}};
    const TCase cases[] = {
        {"set rate exact", setRateB, {{721, 4000}}, 3040, {}},
        {"set rate a dollar over", setRateB, {{721, 4000}}, 3041, {line(5339, 99019602)}},
        {"set rate over the kilometres", setRateB, {{721, 5001}}, 3801, {line(5337, 99019500)}},
        {"12% of a dear car", twelvePercent, {{711, 60000}}, 7200, {line(5345, 99020400)}},
        {"12% claimed over the limit",
         twelvePercent,
         {{711, 60000}},
         7201,
         {line(5345, 99020400), line(5346, 99020500)}},
        {"log book evidence AX",
         {{741, "B"}, {742, "B"}, {733, "AX"}},
         {{717, 80}, {720, 80}},
         1000,
         {line(5368, 99023100), line(5369, 99023201)}},
        {"other evidence without details",
         {{741, "O"}, {742, "C"}, {733, "OT"}},
         {},
         1000,
         {line(5391, 99024900), line(5391, 99024900)}},
        {"description too long and no engine code",
         {{710, "Toyota Corolla Ascent Sport"}, {741, "S"}},
         {},
         1000,
         {Line(5107, "D1 - WRE - CEZ - Toyota Corolla Ascent Sport", CarPage, 99000700),
          Line(15128, "D1 - Engine Capacity - ", CarPage, 99003500)}},
    };
    for (const TCase& c : cases) {
        const TLines lines = Validate([&c] {
            TFieldTexts texts = c.Texts;
            // Looks at the first text alone, so a case with its own description must list field
            // 710 first, and no case may leave its texts empty.
            if (texts.front().first != 710)
                texts.push_back({710, "Holden Barina"});
            TFieldAmounts amounts = c.Amounts;
            // The record and deduction D1 get the same amount, so that no line about differing
            // totals joins the expected ones.
            amounts.push_back({740, c.Claim});
            AddCar(1, texts, amounts);
            ClaimCars(c.Claim);
        });
        EXPECT_EQ(lines, c.Expected) << c.Name << "\n" << DumpErrorLines().toStdString();
    }
}

// The two records add up to 650 + 500 = 1150, the amount claimed, so the totals agree only if the
// untitled record is counted too. Its 658 kilometres at 0.76 allow 500.08, which keeps the claim
// of 500 within the rate and leaves a single expected line.
TEST(ScheduleW, UntitledClaimsOutOfOrderStillCount)
{
    // Record 3 was stored before record 1, and record 1 was closed untitled.
    const TLines lines = Validate([] {
        AddCar(3, {{710, "Mazda 3"}, {741, "S"}, {742, "A"}}, {{721, 1000}, {740, 650}});
        AddCar(1, {{741, "S"}, {742, "B"}}, {{721, 658}, {740, 500}});
        ClaimCars(1150);
    });
    EXPECT_EQ(lines, TLines({{Msg(5320), CarPage, 99018201}})) << DumpErrorLines().toStdString();
}

// Grids ---------------------------------------------------------------------------------

// One travel row: category, evidence codes and amount; D2 claimed at amount.
void Travel(const char* category, const char* evidence, double claimed = 100)
{
    // A row of this grid has six cells. The amount cell stays at 100, so a claimed value other
    // than 100 makes D2 differ from the grid.
    SetList(449, {"", category, "", evidence, "", "100"});
    SetList(1011, {"Trips to the depot"});
    SetFieldVal(83, claimed);
}

// Self-education rows: mark (cell 7) and amount each; D4 net of the reduction.
void Courses(const std::vector<std::pair<const char*, const char*>>& rows, double net, double reduction)
{
    // Each row adds eleven cells, and cells are counted from zero: the mark is cell 7 and the
    // amount cell 8.
    QStringList cells;
    for (const auto& [mark, amount] : rows)
        cells += QStringList{"", "Cert IV", "TAFE", "F", "", "A", "", mark, amount, "", ""};
    SetList(564, cells);
    SetList(1013, {"Course for my job"});
    SetFields({{87, "I"}}, {{86, net}, {1015, reduction}});
}

// One row of other work expenses: category, business percentage and evidence codes.
void OtherExpense(const char* category, const char* percent, const char* evidence)
{
    // A row here has nine cells; the amount of 100 equals the claim in field 88.
    SetList(452, {"", category, "", percent, evidence, "", "100", "", ""});
    SetList(1014, {"Tools"});
    SetFieldVal(88, 100);
}

TEST(ScheduleW, GridRows)
{
    struct TCase {
        const char* Name;
        std::function<void()> Setup;
        TLines Expected;
    };
    // Each code is held against every other one in both directions, so "AA" gives 2 x 1 = 2 lines
    // and "AAA" gives 3 x 2 = 6.
    const TErrorLine repeatedCode = Line(5370, "D2 - WRE - Evidence Code", TravelPage, 99023202);
    // Expected once the reduction passes 250. With 251 the net claim is 300 - 251 = 49, so the
    // amounts agree and this line stands alone; with 1000 two more lines come before it.
    const TErrorLine reduction = Line(5389, "D4 - WRE - s82A reduction amount", SelfEducationPage, 99024702);
    const TCase cases[] = {
        {"award transport with no allowance", [] { Travel("A", "A"); }, {}},
        {"award transport with a nil allowance",
         [] {
             // A typed zero in field 56 is not the same as an empty field: the case above leaves
             // the field empty and gives no line, this one is reported.
             Travel("A", "A");
             SetFieldVal(56, EnteredZero);
         },
         {Line(5360, "D2 - WRE", TravelPage, 99021100)}},
        {"code given twice", [] { Travel("A", "AA"); }, TLines(2, repeatedCode)},
        {"code given three times", [] { Travel("A", "AAA"); }, TLines(6, repeatedCode)},
        {"other travel without evidence information",
         [] { Travel("O", "C"); },
         {Line(5374, "D2 - WRE - Category = O   Evidence = C", TravelPage, 99023300)}},
        {"other travel with evidence information", [] { Travel("O", "CA"); }, {}},
        {"laundry without evidence information",
         [] {
             SetList(450, {"", "D", "", "C", "", "150"});
             SetList(1012, {"Washing uniforms"});
             SetFields({{85, "C"}}, {{84, 150}});
         },
         {Line(5387, "D3 - WRE - Category = D   Evidence = C", ClothingPage, 99024400)}},
        {"course marked E left out of the sum", [] { Courses({{"E", "500"}, {"", "300"}}, 300, 0); }, {}},
        {"reduction over 250", [] { Courses({{"", "300"}}, 49, 251); }, {reduction}},
        {"reduction over 999",
         [] { Courses({{"", "300"}}, 300, 1000); },
         {Line(5107, "D4 - WRE - s82A reduction amount", SelfEducationPage, 99000700),
          Line(5388, "D4 - WRE", SelfEducationPage, 99024701), reduction}},
        {"tools without business percentage",
         [] { OtherExpense("T", "", "A"); },
         {Line(6357, "D5 - WRE", OtherPage, 99154300)}},
        {"category outside the list",
         [] { OtherExpense("K", "", ""); },
         {Line(15133, "D5 - WRE - Category", OtherPage, 99003500)}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Validate(c.Setup), c.Expected) << c.Name << "\n" << DumpErrorLines().toStdString();
}

// 10.10 and 20.20 have no exact binary form, so their sum as doubles need not equal 30.30 exactly.
// The claim must still agree, while one cent more must be reported.
TEST(ScheduleW, DeductionsAgreeToTheCent)
{
    // Captures the amount by value, because the returned lambda runs after this call has ended.
    const auto travel = [](double claimed) {
        return [claimed] {
            SetList(449, {"", "A", "", "A", "", "10.10", "", "A", "", "A", "", "20.20"});
            SetList(1011, {"Trips to the depot"});
            SetFieldVal(83, claimed);
        };
    };
    // Counts this one message in what the last pass left behind, so Validate's own result is not
    // needed here.
    const QString differ = Msg(5307);
    Validate(travel(30.30));
    EXPECT_EQ(Count(differ), 0) << DumpErrorLines().toStdString();
    Validate(travel(30.31));
    EXPECT_EQ(Count(differ), 1) << DumpErrorLines().toStdString();
}

} // namespace WorkExpensesScheduleTestUnit
