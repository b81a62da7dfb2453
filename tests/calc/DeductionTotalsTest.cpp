/*
 * Checks the deduction totals by writing amounts and grids into numbered fields, running one
 * calculation and reading its results from the same store. The calculations take no arguments and
 * return nothing that is used here, so the fields are the whole interface. Loops whose cases could
 * inherit a value from the one before empty the store first; the medical loop simply replaces its
 * grid. Most amounts are compared exactly, so rounding is part of what is tested.
 */
#include "calc/CalcDeductionTotals.h"
#include "CalcTotalsTestSupport.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace DeductionTotalsTestUnit {

using CalcTotalsTestSupport::List;
using CalcTotalsTestSupport::SetGrid;

// Not the same as 0: an amount of EZ in 555 yields code S below, while four plain zeros yield no
// code.
constexpr double EZ = EnteredZero;

QString S(const char* text) { return QString::fromLatin1(text); }

// Fields that are not named keep their old values, so a case that must start empty calls
// FreeFields first.
void SetFields(std::initializer_list<std::pair<int, double>> values)
{
    for (const auto& [field, value] : values)
        SetFieldVal(field, value);
}

TEST(CarExpenses, LargestMethodWinsAndTheEarlierOneOnATie)
{
    // A later amount has to be strictly larger to win: 100 against 100 stays S, 100.01 takes T,
    // and 50 against 50 in the middle pair stays T.
    const struct {
        double Amounts[4]; // 555, 557, 559, 561
        const char* Code;
    } cases[] = {
        {{100, 100, 0, 0}, "S"}, {{100, 100.01, 0, 0}, "T"}, {{0, 50, 50, 0}, "T"},
        {{0, 0, 10, 10.5}, "B"}, {{0, 0, 0, 0}, ""},          {{EZ, 0, 0, 0}, "S"},
    };
    for (const auto& c : cases) {
        FreeFields(true);
        SetFields({{555, c.Amounts[0]}, {557, c.Amounts[1]}, {559, c.Amounts[2]}, {561, c.Amounts[3]}});
        CalculateMotorVehicleDeductionTotals();
        EXPECT_EQ(GetFieldStr(82), S(c.Code)) << c.Amounts[0] << " " << c.Amounts[1];
    }
    // The store is not emptied here, but all four amounts are overwritten, so nothing from the
    // last case enters the sum.
    SetFields({{555, 100.1}, {557, 200.2}, {559, 0.3}, {561, 0}});
    CalculateMotorVehicleDeductionTotals();
    EXPECT_EQ(GetFieldVal(81), 300.6);
}

TEST(SelfEducation, CategoryAReducedByWhatTheOthersFallShortOf250)
{
    // The shortfall is 250 less C, D and E. In the first row that is 250 - 200 = 50, so A counts
    // 350 and the total is 350 + 50 + 100 = 500. E fills the gap but is not added.
    const struct {
        double A, B, C, D, E; // 565, 567, 569, 571, 573
        double Expected;
    } cases[] = {
        {400, 50, 100, 0, 100, 500},   // A reduced by 50; E not claimed
        {400, 0, 150, 100, 0, 650},    // C + D reach 250: no reduction
        {400, 0, 100, 100, 49.99, 599.99}, // a cent short
        {100, 20, 0, 0, 0, 20},        // reduction larger than A: A counts 0
        {0, 30, 40, 0, 0, 70},         // no category A
    };
    for (const auto& c : cases) {
        FreeFields(true);
        SetFields({{565, c.A}, {567, c.B}, {569, c.C}, {571, c.D}, {573, c.E}});
        CalculateSelfEducationExpensesDeductionTotals();
        EXPECT_EQ(GetFieldVal(86), c.Expected) << c.A << " " << c.C << " " << c.D << " " << c.E;
    }
}

TEST(OtherDeductions, TotalAndIncomeTestParts)
{
    // A leftover value that the calculation has to reset, since no row supplies an amount for it.
    SetFieldVal(2948, 99);
    // The type is compared without its surrounding spaces, so the third row joins the first: 300 +
    // 0.5.
    SetGrid(462, 6, {{S("a"), S("IT5"), S("300")}, {S("b"), S("O"), S("200")}, {S("c"), S(" IT5 "), S("0.5")}});
    CalculateOtherDeductionsTotals();
    EXPECT_EQ(GetFieldVal(217), 500.5);
    EXPECT_EQ(GetFieldVal(2947), 300.5);
    EXPECT_EQ(GetFieldVal(2948), 0);
}

TEST(MedicalExpenses, WholeDollarsHalvesToEven)
{
    // Net amounts of 100.5 and 101.5 go to the even dollars 100 and 102; a refund above the gross
    // counts as 0, not as -20.
    const struct {
        const char* Gross;
        const char* Refund;
        double Expected;
    } cases[] = {{"150.5", "50", 100}, {"101.5", "", 102}, {"100.49", "", 100}, {"10", "30", 0}};
    for (const auto& c : cases) {
        SetGrid(500, 7, {{S("Doctor"), S(c.Gross), S(c.Refund)}});
        CalculateMedicalExpensesOffsetTotals();
        EXPECT_EQ(GetFieldVal(221), c.Expected) << c.Gross;
    }
}

TEST(MedicalExpenses, NetWrittenBackOnlyForNamedRows)
{
    SetGrid(500, 7,
            {{S("Dentist"), S("80.25"), S("20"), S("old")}, {S("  "), S("30"), S("10"), S("kept")}});
    CalculateMedicalExpensesOffsetTotals();
    const QStringList cells = List(500);
    EXPECT_EQ(cells.at(3), S("60.25"));
    EXPECT_EQ(cells.at(7 + 3), S("kept"));
    // The unnamed row still counts in the total: 60.25 + 20 = 80.25, rounded to 80.
    EXPECT_EQ(GetFieldVal(221), 80);
}

TEST(PrivateHealthInsurance, StatementAndOtherInsurerLines)
{
    for (int field : {910, 918, 523, 528})
        SetFieldVal(field, 1);
    // Five items: one short row, its missing cell empty.
    SetFieldLst(2906, new QStringList{S("NIB"), S("123"), S("1000"), S("200"), S("30")});
    // Only the OTH row reaches list 974, trimmed and in capitals, with its code and third cell.
    SetGrid(2907, 4, {{S("oth "), S("9"), S(" Small fund "), S("u1")}, {S("HCF"), S("8"), S("x"), S("u2")}});
    SetFieldLst(973, new QStringList{S("stale")});
    CalculatePHIISTable();

    EXPECT_EQ(List(973), (QStringList{S("NIB"), S("123"), S("1000"), S("200"), S("30"), S("")}));
    EXPECT_EQ(List(974), (QStringList{S("OTH"), S("SMALL FUND")}));
    for (int field : {910, 918, 523, 528})
        EXPECT_TRUE(IsNULL(field)) << field;

    // Without grids both lists are empty, not missing.
    FreeFields(true);
    CalculatePHIISTable();
    EXPECT_EQ(FieldType(973), dtList);
    EXPECT_TRUE(List(973).isEmpty());
    EXPECT_TRUE(List(974).isEmpty());
}

TEST(ActionCodes, ClearedWithoutAnAmountOrWhenBlank)
{
    // An entered zero, a negative amount and 0.009 all count as no amount, so their codes go.
    SetFields({{81, 100}, {84, EZ}, {86, -5}, {291, 0.009}, {293, 40}});
    for (int code : {82, 85, 87, 292, 294, 122})
        SetFieldStr(code, S("X"));
    // A blank code is emptied even though its amount is 50.
    SetFieldStr(110, S(" "));
    SetFieldVal(109, 50);
    ClearIndicators();

    EXPECT_EQ(GetFieldStr(82), S("X"));
    EXPECT_TRUE(IsNULL(85));
    EXPECT_TRUE(IsNULL(87));
    // An amount without its code is cleared along with it.
    EXPECT_TRUE(IsNULL(291));
    EXPECT_TRUE(IsNULL(292));
    EXPECT_EQ(GetFieldVal(293), 40);
    EXPECT_EQ(GetFieldStr(294), S("X"));
    EXPECT_TRUE(IsNULL(122));
    EXPECT_EQ(GetFieldStr(110), QString());
}

TEST(AssociatedGroupGrid, OneLineWhileTheFieldHoldsAValue)
{
    SetFieldStr(99, S("Group 7"));
    SetAssociatedGroupGrid();
    EXPECT_EQ(List(2441), QStringList{S("Group 7")});
    ClearField(99);
    SetAssociatedGroupGrid();
    // Without a value the list is removed altogether, not left empty.
    EXPECT_TRUE(IsNULL(2441));
}

} // namespace DeductionTotalsTestUnit
