/*
 * Checks how managed fund worksheets are added up into fields of the return, how the capital gains
 * tick in 1584 follows them, and how the schedule in 1563 is kept in step with the funds. That
 * schedule is one flat list with four cells a row: fund name, reason, note and credits.
 * CalculateTotalsForManagedFunds runs the whole chain, schedule included, while other tests call a
 * single step directly. The neighbouring calculations are reached through replaceable hooks, which
 * lets a test record their order or supply an answer.
 */
#include "calc/CalcManagedFunds.h"
#include "calc/CalcNeighbourHooks.h"
#include "CalcTestSupport.h"
#include "core/FieldStore.h"
#include "core/QarnField.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

namespace ManagedFundsTestUnit {

constexpr int Kind = ManagedFundWorksheetKind;

int AddFund(const QString& name, std::initializer_list<std::pair<int, double>> amounts)
{
    const int number = CalcTestSupport::AddWorksheet(Kind, amounts);
    // The support helper is given amounts alone, so the record is opened a second time for the
    // name. Opening an existing number keeps what it holds.
    CreateWorksheet(Kind, number);
    SetFieldStr(739, name);
    FreeWorksheet(Kind, number);
    return number;
}

void SetSchedule(const QStringList& cells) { SetFieldLst(1563, new QStringList(cells)); }

// A missing list and an empty one both come back empty, so a test that cares about the difference
// reads field 1563 itself.
QStringList Schedule() { return GetFieldLst(1563) ? *GetFieldLst(1563) : QStringList(); }

TEST(ManagedFunds, FundTotalsIntoTheReturn)
{
    AddFund(QStringLiteral("A"), {{711, 100.1}, {713, 1}, {714, 2}, {715, 3}, {738, 4}, {716, 5}, {717, 6},
                                  {718, 7}, {719, 8}, {720, 9}, {743, 10.99}, {740, 11}});
    // Field 743 loses its cents in the total, 10.99 giving 10, while 740 keeps them: 11 + 0.5 =
    // 11.5. The entered zero in B does not disturb the sum.
    AddFund(QStringLiteral("B"), {{711, 200.2}, {743, EnteredZero}, {740, 0.5}});
    CalculateTotalsForManagedFunds();

    EXPECT_EQ(GetFieldVal(1551), 300.3);
    const std::pair<int, double> expected[] = {{1552, 1}, {1553, 2}, {1554, 3}, {1556, 4}, {1557, 5},  {1558, 6},
                                               {1559, 7}, {1560, 8}, {1561, 9}, {2070, 10}, {2584, 11.5}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(GetFieldVal(field), value) << field;
    EXPECT_TRUE(FieldChecked(1584));
}

TEST(ManagedFunds, CancellingGainsWhileAFundIsOpenStayEntered)
{
    AddFund(QStringLiteral("A"), {{716, 100}});
    AddFund(QStringLiteral("B"), {{716, -100}});
    SetFieldChecked(1584);
    // Leaves the first fund open, which is what turns the cancelled total 100 - 100 into
    // EnteredZero instead of a plain 0. The tick was set beforehand to show that the calculation
    // removes it.
    CreateWorksheet(Kind, 1);
    CalculateTotalsForManagedFunds();
    EXPECT_EQ(GetFieldVal(1557), EnteredZero);
    // The entered zero is no gain.
    EXPECT_FALSE(FieldChecked(1584));

    // Without an open fund holding a gain the total stays a plain 0.
    FreeFields(true);
    AddFund(QStringLiteral("A"), {{716, 100}});
    AddFund(QStringLiteral("B"), {{716, -100}});
    CalculateTotalsForManagedFunds();
    EXPECT_EQ(GetFieldVal(1557), 0);
}

TEST(ManagedFunds, CapitalGainAnswersTheForestrySchemeQuestion)
{
    TNullableBoolean fmis(3040, 3041);
    // The hook returns the address of a local, so fmis has to live through the calls below. A gain
    // answers an open question with No, but an answer of Yes already given is left alone.
    CalcNeighbourHooks().CGTEventIsRelatedToFMIS = [&] { return &fmis; };

    SetFieldVal(1558, 50);
    DetermineHasCGTEventOccurredForManagedFunds();
    EXPECT_TRUE(FieldChecked(1584));
    EXPECT_TRUE(fmis.GetIsFalse());

    fmis.AssignTrue();
    DetermineHasCGTEventOccurredForManagedFunds();
    EXPECT_TRUE(fmis.GetIsTrue());

    SetFieldVal(1558, EnteredZero);
    DetermineHasCGTEventOccurredForManagedFunds();
    EXPECT_FALSE(FieldChecked(1584));
}

TEST(ManagedFunds, TotalsRunTheNeighbouringCalculations)
{
    QStringList calls;
    TCalcNeighbourHooks& hooks = CalcNeighbourHooks();
    hooks.CalcForeignIncome = [&] { calls << QStringLiteral("foreign"); };
    hooks.CalculateCGTEventOccurred = [&] { calls << QStringLiteral("event"); };
    hooks.CalculateCGTNetCapitalGain = [&] { calls << QStringLiteral("net"); };
    hooks.CalculateCGTCurrentYearCapitalGains = [&] { calls << QStringLiteral("current"); };
    AddFund(QStringLiteral("A"), {{734, 10}});
    CalculateTotalsForManagedFunds();
    // The item 13 labels before the foreign income, then once more with the trusts.
    const QStringList expected{QStringLiteral("event"),   QStringLiteral("net"),   QStringLiteral("current"),
                               QStringLiteral("foreign"), QStringLiteral("event"), QStringLiteral("net"),
                               QStringLiteral("current")};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(GetFieldVal(147), 10);
}

TEST(ManagedFundsSchedule, DuplicateNamesMatchOneRowEach)
{
    AddFund(QStringLiteral("Alpha"), {{737, 100}});
    AddFund(QStringLiteral("ALPHA"), {{737, 200}});
    AddFund(QStringLiteral("Beta"), {{737, EnteredZero}});
    const QString shouted = QStringLiteral("LEGAL DISABILITY");
    SetSchedule({QStringLiteral("alpha"), cLegalDisability, QStringLiteral("first"), QStringLiteral("5"),
                 QStringLiteral("Alpha"), cNonResidentBeneficiary, QStringLiteral("second"), QStringLiteral("6"),
                 QStringLiteral("Alpha"), shouted, QStringLiteral("third"), QStringLiteral("7"),
                 QStringLiteral("Beta"), cLegalDisability, QString(), QStringLiteral("8"),
                 QStringLiteral("Gone"), cLegalDisability, QString(), QStringLiteral("9")});

    ProcessAdditionalInformationScheduleForManagedFunds();
    // From the last row back: the third row takes the first fund, the second row the
    // second fund; the first row finds none left, Beta has no credits, Gone no fund.
    const QStringList expected{QStringLiteral("Alpha"), cNonResidentBeneficiary,
                               QStringLiteral("second"), QStringLiteral("200.00"),
                               QStringLiteral("Alpha"), shouted,
                               QStringLiteral("third"), QStringLiteral("100.00")};
    EXPECT_EQ(Schedule(), expected);
    // The two surviving rows give 100 + 200 = 300; legal disability gives 100 and the non-resident
    // reason 200. Names and the legal disability reason are matched without regard to case, and a
    // row keeps its own spelling.
    EXPECT_EQ(GetFieldVal(1555), 300);
    EXPECT_EQ(GetFieldVal(2072), 100);
    EXPECT_EQ(GetFieldVal(1566), 200);
}

TEST(ManagedFundsSchedule, MatchedRowFollowsTheFundsCurrentCredits)
{
    AddFund(QStringLiteral("Gamma"), {{737, 250.5}});
    // The fund's 250.50 replaces the old 100.00 in the row, while the user's reason and note stay.
    SetSchedule({QStringLiteral("Gamma"), cLegalDisability, QStringLiteral("note"), QStringLiteral("100.00")});
    ProcessAdditionalInformationScheduleForManagedFunds();
    EXPECT_EQ(Schedule(), (QStringList{QStringLiteral("Gamma"), cLegalDisability, QStringLiteral("note"),
                                       QStringLiteral("250.50")}));
    EXPECT_EQ(GetFieldVal(1555), 250.5);
    EXPECT_EQ(GetFieldVal(2072), 250.5);
}

TEST(ManagedFundsSchedule, NewFundsAppendedAndFundsWithoutCreditsDropped)
{
    AddFund(QStringLiteral("Old"), {{737, 40}});
    AddFund(QStringLiteral("New"), {{737, 60.1}});
    // With no amount in 737 this fund gets no row.
    AddFund(QStringLiteral("None"), {{711, 5}});
    SetSchedule({QStringLiteral("Old"), cNonResidentBeneficiary, QString(), QStringLiteral("40.00")});
    CalculateTotalsForManagedFunds();
    EXPECT_EQ(Schedule(), (QStringList{QStringLiteral("Old"), cNonResidentBeneficiary, QString(),
                                       QStringLiteral("40.00"), QStringLiteral("New"), QString(), QString(),
                                       QStringLiteral("60.10")}));
    // A row without a reason counts nowhere until the user gives one.
    EXPECT_EQ(GetFieldVal(1555), 40);
    EXPECT_EQ(GetFieldVal(1566), 40);
    EXPECT_EQ(GetFieldVal(160), 40);

    // Old's credits fall to 0: its row goes and the totals drop.
    CreateWorksheet(Kind, 1);
    // Clears the field in the reopened first record; an unset 737 drops the row just as an entered
    // zero does.
    ClearField(737);
    FreeWorksheet(Kind, 1);
    CalculateTotalsForManagedFunds();
    EXPECT_EQ(Schedule(), (QStringList{QStringLiteral("New"), QString(), QString(), QStringLiteral("60.10")}));
    EXPECT_EQ(GetFieldVal(1555), 0);
    EXPECT_EQ(GetFieldVal(1566), 0);
}

TEST(ManagedFundsSchedule, EmptyOrMissingScheduleGivesZeroTotals)
{
    // The old 9s prove that the totals are written as 0 and not merely left unset.
    SetFieldVal(1555, 9);
    SetFieldVal(2072, 9);
    SetFieldVal(1566, 9);
    ProcessAdditionalInformationScheduleForManagedFunds();
    ASSERT_NE(GetFieldLst(1563), nullptr);
    EXPECT_TRUE(GetFieldLst(1563)->isEmpty());
    for (int field : {1555, 2072, 1566})
        EXPECT_EQ(GetFieldVal(field), 0) << field;

    // Amounts that are no numbers are passed over.
    SetSchedule({QStringLiteral("A"), cLegalDisability, QString(), QStringLiteral("$1,000"),
                 QStringLiteral("B"), QStringLiteral("legal disability"), QString(), QStringLiteral("12.34")});
    // Runs the totals step by itself. The full processing would first remove both rows, as neither
    // A nor B has a worksheet.
    CalculateTotalsForAdditionalInformationScheduleForManagedFunds();
    EXPECT_EQ(GetFieldVal(2072), 12.34);
    EXPECT_EQ(GetFieldVal(1555), 12.34);
}

} // namespace ManagedFundsTestUnit
