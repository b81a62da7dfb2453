/*
 * Checks the sections built from pool, project, depreciation and rental worksheets, where rows are
 * cut from flat lists and totals are worked out. Tests store records, load a section and compare
 * items by position, often loading again after a record is changed. The rental headers also need
 * CalcHooks, whose ProcessWorksheet stands in for the calculation and leaves its totals in fields
 * 927 to 929. Text that does not read as a number or date counts as 0 and is logged in several
 * sections, so those tests note the log's length before a load and look only at what was added.
 * Fields, records and hooks are shared state that the fixture resets where needed.
 */
#include "LoadedSection.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/WorksheetStore.h"
#include "model/ZltTagMap.h"

#include <gtest/gtest.h>

namespace PoolsDepreciationRentalTestUnit {

class PoolSections : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeFields(true);
        InitFields();
    }
    // One test's hook holds a reference to a local list of that test. It has to be removed before
    // another test could call it.
    void TearDown() override { CalcHooks() = TCalcHooks(); }
    TZltTagMap Map;
};

// A fresh value: 0 or empty, not null, no tag.
template <typename Field>
void ExpectAsCreated(const Field& value)
{
    // Checks the null flag and the tag. The value itself is compared by the caller where it
    // matters, as ExpectAsCreated takes string, whole number and double values alike.
    EXPECT_FALSE(value.IsNull());
    EXPECT_EQ(value.ZLTTag(), "");
}

QString Cell(int line)
{
    return QStringLiteral("L%1").arg(line - 1);
}

TEST_F(PoolSections, SmallBusinessPoolsComeFromRecordOneWithTheirRowWidths)
{
    for (const char* name : {"TBusinessGeneralSTSPoolCollection", "TBusinessSTSImmediateWriteOffCollection",
                             "TBusinessLongLifeSTSPoolCollection"}) {
        // Without a record of kind 17 the three collections are empty, and their totals are as
        // created and not null.
        const auto pool = LoadedSection(name, &Map);
        EXPECT_EQ(pool->AsCollection()->Count(), 0) << name;
        EXPECT_EQ(pool->StringValue("ProportionProportionPP").Value(), "");
        ExpectAsCreated(pool->StringValue("ProportionProportionPP"));
        ExpectAsCreated(pool->DoubleValue("ProportionDeductableAmtPP"));
    }

    StoreRecord(17, 1, [] {
        SetFieldStr(731, QStringLiteral("40%"));
        SetFieldVal(712, EnteredZero);
        SetFieldVal(735, EnteredZero);
    });
    auto general = LoadedSection("TBusinessGeneralSTSPoolCollection", &Map);
    // The record has totals but no lists, so there are no rows, and the totals are read all the
    // same. This pool turns an entered zero into 0.
    EXPECT_EQ(general->AsCollection()->Count(), 0);
    EXPECT_EQ(general->StringValue("ProportionProportionPP").Value(), "40%");
    EXPECT_EQ(general->StringValue("ProportionProportionPP").ZLTTag(), "XXX");
    EXPECT_DOUBLE_EQ(general->DoubleValue("ProportionDeductableAmtPP").Value(), 0);
    // The write-off's totals keep the entered zero.
    EXPECT_DOUBLE_EQ(LoadedSection("TBusinessSTSImmediateWriteOffCollection", &Map)->DoubleValue("Total").Value(),
                     EnteredZero);

    StoreRecord(17, 1, [] {
        // The general pool reads list 745 in rows of nine, so 18 lines make two rows. The
        // write-off reads list 744, where six lines make one.
        SetListLines(745, 18, Cell);
        SetListLines(744, 6, [](int line) { return line == 3 ? QStringLiteral("abc") : QStringLiteral("12.5"); });
    });
    general = LoadedSection("TBusinessGeneralSTSPoolCollection", &Map);
    ASSERT_EQ(general->AsCollection()->Count(), 2);
    const TQarnSection& second = *general->AsCollection()->Items(1);
    EXPECT_EQ(general->AsCollection()->Items(0)->StringValue("Description").Value(), "L0");
    EXPECT_EQ(general->AsCollection()->Items(0)->StringValue("ReducedTerminationAmt").Value(), "L7");
    // The second row starts nine cells after the first: Description goes from L0 to L9 and
    // ReducedTerminationAmt from L7 to L16. A wrong row width would show here at once.
    EXPECT_EQ(second.StringValue("Description").Value(), "L9");
    EXPECT_EQ(second.StringValue("ReducedTerminationAmt").Value(), "L16");
    ExpectAsCreated(second.StringValue("Amount"));

    const auto writeOff = LoadedSection("TBusinessSTSImmediateWriteOffCollection", &Map);
    ASSERT_EQ(writeOff->AsCollection()->Count(), 1);
    // The third cell, abc, is no number and is taken as 0. The cells around it are still read as
    // 12.5.
    EXPECT_DOUBLE_EQ(writeOff->AsCollection()->Items(0)->DoubleValue("AdjustableValue").Value(), 0);
    EXPECT_DOUBLE_EQ(writeOff->AsCollection()->Items(0)->DoubleValue("DeductibleAmount").Value(), 12.5);
    // The loads open worksheet records to read them. None may stay open, or later field reads
    // would go to that record.
    EXPECT_EQ(OpenWorksheetKind, 0);
}

TEST_F(PoolSections, ProjectPoolsAndTheirCostElementsShareTheRecordNumber)
{
    for (int number = 1; number <= 3; ++number)
        StoreRecord(602, number, [number] {
            SetFieldStr(710, QStringLiteral("Project %1").arg(number));
            if (number == 2)
                SetListLines(711, 9, [](int line) {
                    const QString row[] = {QStringLiteral("Survey"), QStringLiteral("1/7/2014"),
                                           QStringLiteral("1500"), QStringLiteral("x")};
                    return line <= 4 ? row[line - 1] : (line == 5 ? QStringLiteral("Fence") : QString());
                });
        });
    const auto projects = LoadedSection("TBusinessDeductionPPCollection", &Map);
    ASSERT_EQ(projects->AsCollection()->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(projects->AsCollection()->Items(i)->IntegerValue("ControlBandId").Value(), i + 1);
    EXPECT_EQ(projects->AsCollection()->Items(1)->StringValue("ProjectName").Value(), "Project 2");
    EXPECT_EQ(projects->AsCollection()->Items(1)->StringValue("ProjectName").ZLTTag(), "XXX");

    // The log also holds earlier entries, so its length is kept and the count below looks only at
    // what this load adds.
    const qsizetype logged = ReadLog().size();
    const auto elements = LoadedSection("TBusinessDeductionPPCostElementCollection");
    ASSERT_EQ(elements->AsCollection()->Count(), 2);
    const TQarnSection& first = *elements->AsCollection()->Items(0);
    const TQarnSection& second = *elements->AsCollection()->Items(1);
    // Both elements carry 2, the number of the project record they came from. That number ties
    // them to the project whose ControlBandId is 2, although project 1 has no elements of its own.
    EXPECT_EQ(first.IntegerValue("ControlDataBandId").Value(), 2);
    EXPECT_EQ(second.IntegerValue("ControlDataBandId").Value(), 2);
    // The date is read day first: 1/7/2014 is 1 July.
    EXPECT_DOUBLE_EQ(first.DateTimeValue("Dateexpenseincurred").Value(), EncodeDate(2014, 7, 1));
    EXPECT_EQ(first.IntegerValue("Amount").Value(), 1500);
    // An empty date and amount read as none, the load goes on and says so without the value.
    EXPECT_EQ(second.StringValue("Costelement").Value(), "Fence");
    EXPECT_DOUBLE_EQ(second.DateTimeValue("Dateexpenseincurred").Value(), 0);
    EXPECT_EQ(second.IntegerValue("Amount").Value(), 0);
    ExpectAsCreated(second.IntegerValue("Amount"));
    const QString log = ReadLog().mid(logged);
    // One entry is for the empty date and one for the empty amount of the second element.
    EXPECT_EQ(log.count(QStringLiteral("TBusinessDeductionPPCostElement: ")), 2);

    EXPECT_EQ(LoadedSection("TDeductionforPPQCostElementCollection")->AsCollection()->Count(), 0);
}

std::unique_ptr<TQarnSection> LoadedDepreciation(TLoadOp op, const TZltTagMap& map)
{
    // One collection class serves several depreciation worksheets, and the load operation decides
    // which kind is read and which title is given. LoadedSection cannot be used because it always
    // runs the plain Load.
    auto section = CreateModelObject(QStringLiteral("TDepreciationCollection"));
    section->RunLoad(op, &map, false);
    return section;
}

TEST_F(PoolSections, DepreciationWorksheetsByKindTitleAndMethod)
{
    auto business = LoadedDepreciation(TLoadOp::LoadDepreciationBusiness, Map);
    EXPECT_EQ(business->AsCollection()->Count(), 0);
    // The title stays empty while there are no records, so an empty worksheet prints no heading.
    EXPECT_EQ(business->StringValue("Title").Value(), "");

    for (int number = 1; number <= 2; ++number)
        StoreRecord(10, number, [] {
            SetFieldChecked(745);
            SetFieldVal(716, 800);
            SetFieldStr(1141, QStringLiteral("60"));
        });
    const auto deduction = LoadedDepreciation(TLoadOp::LoadDepreciationDeduction, Map);
    ASSERT_EQ(deduction->AsCollection()->Count(), 2);
    EXPECT_EQ(deduction->StringValue("Title").Value(), "Depreciation - Other Work Related Deductions");
    const TQarnSection& asset = *deduction->AsCollection()->Items(0);
    // Field 1141 holds 60 in these records, but the deduction worksheet does not show it as a
    // percentage. The business worksheet below does.
    EXPECT_EQ(asset.StringValue("PPPercentage").Value(), "");
    ExpectAsCreated(asset.StringValue("PPPercentage"));
    ExpectAsCreated(asset.StringValue("NPPPercentage"));
    // With box 745 checked, the 800 of field 716 goes to PrimeCost. DiminishingValue is left null,
    // which marks it as the method not used and not as an amount of 0.
    EXPECT_DOUBLE_EQ(asset.DoubleValue("PrimeCost").Value(), 800);
    EXPECT_EQ(asset.DoubleValue("PrimeCost").ZLTTag(), "XXX");
    EXPECT_DOUBLE_EQ(asset.DoubleValue("DiminishingValue").Value(), 0);
    EXPECT_TRUE(asset.DoubleValue("DiminishingValue").IsNull());
    EXPECT_EQ(asset.DoubleValue("DiminishingValue").ZLTTag(), "");

    StoreRecord(12, 1, [] { SetFieldStr(1141, QStringLiteral("60")); });
    business = LoadedDepreciation(TLoadOp::LoadDepreciationBusiness, Map);
    EXPECT_EQ(business->StringValue("Title").Value(), "Depreciation - Business");
    EXPECT_EQ(business->AsCollection()->Items(0)->StringValue("PPPercentage").Value(), "60");

    // Kind 1727 is stored first on purpose. The items come out by kind and then by record number,
    // so 1725 record 1, 1725 record 2 and 1727 record 1, whatever the order of storing.
    StoreRecord(1727, 1, [] { SetFieldStr(711, QStringLiteral("later")); });
    StoreRecord(1725, 1, [] { SetFieldStr(711, QStringLiteral("first")); });
    StoreRecord(1725, 2, [] {});
    const auto rental = LoadedSection("TDepreciationRentalCollection", &Map);
    ASSERT_EQ(rental->AsCollection()->Count(), 3);
    EXPECT_EQ(rental->AsCollection()->Items(0)->StringValue("DateAcquired").Value(), "first");
    EXPECT_EQ(rental->AsCollection()->Items(1)->IntegerValue("WorkSheetNumber").Value(), 1725);
    EXPECT_EQ(rental->AsCollection()->Items(2)->IntegerValue("WorkSheetNumber").Value(), 1727);
}

TEST_F(PoolSections, RentalHeadersShareTheWorksheetTotalsByTheOwnersPercentage)
{
    // The totals a depreciation worksheet's processing leaves in fields 927 to 929.
    QList<int> processed;
    // The hook notes which kinds are processed and leaves the same totals for each. It writes them
    // in the fields as they stand at that moment, so the header has to read them after the call.
    CalcHooks().ProcessWorksheet = [&](int kind) {
        processed << kind;
        SetFieldVal(927, 1001);
        SetFieldVal(928, 333);
        SetFieldVal(929, 667);
    };
    StoreRecord(1725, 1, [] {});
    StoreRecord(1726, 1, [] {});
    struct Property {
        int Kind;
        const char* Percentage;
        bool Whole;
    };
    // Of the four properties two give a header. The second names no worksheet and the third names
    // 1730, of which no record is stored. The fourth has 50% but its box 1131 is checked, and so
    // it takes the totals whole.
    const Property properties[] = {{1725, "50%", false}, {0, "", false}, {1730, "", false},
                                   {1726, "50%", true}};
    for (int i = 0; i < 4; ++i)
        StoreRecord(4, i + 1, [&] {
            SetFieldStr(710, QStringLiteral("12 High St"));
            SetFieldStr(712, QStringLiteral("Perth"));
            if (properties[i].Kind)
                SetFieldNum(744, properties[i].Kind);
            SetFieldStr(745, QString::fromLatin1(properties[i].Percentage));
            if (properties[i].Whole)
                SetFieldChecked(1131);
        });
    const auto headers = LoadedSection("TDepreciationRentalHeaderCollection", &Map);
    ASSERT_EQ(headers->AsCollection()->Count(), 2);
    // Worksheets are processed just for the properties that get a header, once each and in the
    // order of the properties.
    EXPECT_EQ(processed, (QList<int>{1725, 1726}));
    const TQarnSection& half = *headers->AsCollection()->Items(0);
    EXPECT_EQ(half.StringValue("RentalHeader").Value(), "Depreciation - Rental Property - 12 High St Perth");
    EXPECT_EQ(half.IntegerValue("WorksheetID").Value(), 1725);
    EXPECT_EQ(half.IntegerValue("DepnWorksheetID").Value(), 1725);
    // Half of the totals ends in .5 each time, and the shares round differently. The assessable
    // 500.5 goes down to 500, while the deductible 166.5 and the total 333.5 go up to 167 and 334.
    // A single rounding rule for the three would break one of these rows.
    const struct {
        const char* Name;
        double Half;
        double Whole;
    } expected[] = {{"PercentageShare", 50, 100}, {"AssessableShare", 500, 1001}, {"DeductibleShare", 167, 333},
                    {"TotalShare", 334, 667},     {"Assessable", 1001, 1001},     {"Deductible", 333, 333},
                    {"Total", 667, 667}};
    for (const auto& row : expected) {
        EXPECT_DOUBLE_EQ(half.DoubleValue(row.Name).Value(), row.Half) << row.Name;
        EXPECT_DOUBLE_EQ(headers->AsCollection()->Items(1)->DoubleValue(row.Name).Value(), row.Whole) << row.Name;
        ExpectAsCreated(half.DoubleValue(row.Name));
    }

    // A percentage that does not read is taken as 0 and logged; the print goes on.
    StoreRecord(4, 1, [] { SetFieldStr(745, QStringLiteral("half")); });
    const qsizetype logged = ReadLog().size();
    // Storing record 1 again set field 745 alone. The header is still there with a share of 0, so
    // the record kept its link to worksheet 1725 from before.
    const auto again = LoadedSection("TDepreciationRentalHeaderCollection", &Map);
    EXPECT_DOUBLE_EQ(again->AsCollection()->Items(0)->DoubleValue("PercentageShare").Value(), 0);
    EXPECT_DOUBLE_EQ(again->AsCollection()->Items(0)->DoubleValue("TotalShare").Value(), 0);
    EXPECT_TRUE(ReadLog().mid(logged).contains(QStringLiteral("TDepreciationRentalHeader: ")));
    // The log entry names the class but must not repeat the text that was entered.
    EXPECT_FALSE(ReadLog().mid(logged).contains(QStringLiteral("half")));
}

TEST_F(PoolSections, RentalHeaderSharesAreExactPercentagesOfTheTotals)
{
    // 0.29 x 100 is 28.999... in binary; 29 % of 50 is the half 14.5, taken up.
    CalcHooks().ProcessWorksheet = [](int) {
        SetFieldVal(927, 100);
        SetFieldVal(928, 12000);
        SetFieldVal(929, 50);
    };
    StoreRecord(1725, 1, [] {});
    StoreRecord(4, 1, [] {
        SetFieldStr(710, QStringLiteral("12 High St"));
        SetFieldNum(744, 1725);
        SetFieldStr(745, QStringLiteral("29%"));
    });
    const auto headers = LoadedSection("TDepreciationRentalHeaderCollection", &Map);
    ASSERT_EQ(headers->AsCollection()->Count(), 1);
    const TQarnSection& header = *headers->AsCollection()->Items(0);
    // Compared exactly, without the tolerance of EXPECT_DOUBLE_EQ. The assessable share drops its
    // fraction, so a product just under 29 would come out as 28. In the same way a product just
    // under 14.5 would make the total share 14 and not 15.
    EXPECT_EQ(header.DoubleValue("AssessableShare").Value(), 29);
    EXPECT_EQ(header.DoubleValue("DeductibleShare").Value(), 3480);
    EXPECT_EQ(header.DoubleValue("TotalShare").Value(), 15);
}

TEST_F(PoolSections, LowValuePoolRowsOfNineAndItsTotals)
{
    StoreRecord(5, 1, [] {
        // A -1 in field 712 leaves the whole pool unloaded: the nine cells give no row and the 50
        // of field 720 does not reach TotalReduced.
        SetFieldVal(712, -1);
        SetFieldVal(720, 50);
        SetListLines(711, 9, [](int) { return QStringLiteral("7"); });
    });
    auto pool = LoadedSection("TLowValuePoolCollection", &Map);
    EXPECT_EQ(pool->AsCollection()->Count(), 0);
    EXPECT_DOUBLE_EQ(pool->DoubleValue("TotalReduced").Value(), 0);
    ExpectAsCreated(pool->DoubleValue("TotalReduced"));
    ExpectAsCreated(pool->StringValue("AppointmentPP"));

    StoreRecord(5, 1, [] {
        SetFieldVal(712, 100.5);
        SetFieldVal(720, 50);
        SetListLines(711, 20, [](int line) {
            if (line == 4)
                return QString();
            if (line == 13)
                return QStringLiteral("n/a");
            return line % 9 == 1 ? QStringLiteral("Tools") : QString::number(line);
        });
    });
    const qsizetype logged = ReadLog().size();
    pool = LoadedSection("TLowValuePoolCollection", &Map);
    // The opening balance is given in whole units, so 100.5 comes out as 100.
    EXPECT_DOUBLE_EQ(pool->DoubleValue("OpeningBalance").Value(), 100);
    EXPECT_DOUBLE_EQ(pool->DoubleValue("TotalReduced").Value(), 50);
    ASSERT_EQ(pool->AsCollection()->Count(), 2);
    const TQarnSection& first = *pool->AsCollection()->Items(0);
    const TQarnSection& second = *pool->AsCollection()->Items(1);
    EXPECT_EQ(first.StringValue("Description").Value(), "Tools");
    EXPECT_DOUBLE_EQ(first.DoubleValue("OpeningValue").Value(), 2);
    EXPECT_DOUBLE_EQ(first.DoubleValue("SecondCost").Value(), 0);
    ExpectAsCreated(first.DoubleValue("SecondCost"));
    EXPECT_DOUBLE_EQ(first.DoubleValue("TerminationReduced").Value(), 9);
    EXPECT_DOUBLE_EQ(second.DoubleValue("OpeningValue").Value(), 11);
    EXPECT_DOUBLE_EQ(second.DoubleValue("CostOfAsset").Value(), 12);
    // Line 12 (from 0) is no number: taken as 0, logged, and the rest is read.
    EXPECT_DOUBLE_EQ(second.DoubleValue("SecondCost").Value(), 0);
    EXPECT_DOUBLE_EQ(second.DoubleValue("TerminationReduced").Value(), 18);
    EXPECT_EQ(ReadLog().mid(logged).count(QStringLiteral("TLowValuePool: ")), 1);
}

TEST_F(PoolSections, RentalPropertiesAddressNetRentAndShares)
{
    EXPECT_EQ(LoadedSection("TRentalPropertyCollection", &Map)->AsCollection()->Count(), 0);
    const double netRents[] = {-500, 0, 0};
    for (int number = 1; number <= 3; ++number)
        StoreRecord(4, number, [&] {
            SetFieldStr(748, QStringLiteral("Unit 2"));
            SetFieldStr(712, QStringLiteral("Perth"));
            SetFieldStr(713, QStringLiteral("WA"));
            SetFieldStr(714, QStringLiteral("6000"));
            // Record 3 gets no net rent at all, so the test covers an entered loss, a stored 0 and
            // a blank.
            if (number < 3)
                SetFieldVal(740, netRents[number - 1]);
            SetFieldVal(720, EnteredZero);
            SetFieldVal(719, EnteredZero);
        });
    const auto properties = LoadedSection("TRentalPropertyCollection", &Map);
    ASSERT_EQ(properties->AsCollection()->Count(), 3);
    const TQarnSection& loss = *properties->AsCollection()->Items(0);
    // The double space is the place of an address part that was left blank, here between the unit
    // and the suburb.
    EXPECT_EQ(loss.StringValue("CompleteAddress").Value(), "Unit 2  Perth WA 6000");
    // A loss is shown as a positive amount with an L beside it, so -500 becomes 500 and L. The
    // sign is lost if the letter is left out.
    EXPECT_DOUBLE_EQ(loss.DoubleValue("GrossRentLessExpenses").Value(), 500);
    EXPECT_EQ(loss.StringValue("GrossRentLoss").Value(), "L");
    // Both fields were given an entered zero, but the expense keeps EnteredZero while the gross
    // rent becomes a plain 0.
    EXPECT_DOUBLE_EQ(loss.DoubleValue("Advertising").Value(), EnteredZero);
    EXPECT_DOUBLE_EQ(loss.DoubleValue("GrossRent").Value(), 0);
    EXPECT_TRUE(loss.IntegerValue("WorkSheetNumber").IsNull());
    EXPECT_EQ(loss.IntegerValue("WorkSheetNumber").Value(), 0);
    for (int i = 1; i < 3; ++i) {
        const TQarnSection& none = *properties->AsCollection()->Items(i);
        // A net rent of 0 and a blank one look the same: amount 0, no letter, no tag and not null.
        EXPECT_DOUBLE_EQ(none.DoubleValue("GrossRentLessExpenses").Value(), 0);
        EXPECT_EQ(none.StringValue("GrossRentLoss").Value(), "");
        ExpectAsCreated(none.DoubleValue("GrossRentLessExpenses"));
        ExpectAsCreated(none.StringValue("GrossRentLoss"));
    }
}

TEST_F(PoolSections, NetRentalLossWorksheetAlwaysCopiesItsFields)
{
    Map.Set(2684, QStringLiteral("NRPL"));
    SetFieldVal(195, 10000);
    SetFieldVal(196, 3000);
    SetFieldVal(197, 1000);
    SetFieldVal(198, 2500);
    auto loss = LoadedSection("TNetRentalPropertyLossWorksheetOnly", &Map);
    // The income less the three other amounts: 10000 - 3000 - 1000 - 2500 = 3500.
    EXPECT_DOUBLE_EQ(loss->DoubleValue("AustralianRentalPropertyIncomeOrLoss").Value(), 3500);
    EXPECT_DOUBLE_EQ(loss->DoubleValue("NetRentalPropertyLoss").Value(), 0);
    EXPECT_FALSE(loss->DoubleValue("NetRentalPropertyLoss").IsNull());
    // The tag shows that this value belongs to field 2684. That field is blank, and the value is
    // still copied as 0 with its tag and not left null.
    EXPECT_EQ(loss->DoubleValue("NetRentalPropertyLoss").ZLTTag(), "NRPL");
    ClearField(195);
    loss = LoadedSection("TNetRentalPropertyLossWorksheetOnly", &Map);
    // With the income cleared it counts as 0, so the result is 0 - 3000 - 1000 - 2500 = -6500.
    // Here a loss keeps its minus sign, unlike in the rental property items.
    EXPECT_DOUBLE_EQ(loss->DoubleValue("AustralianRentalPropertyIncomeOrLoss").Value(), -6500);
    EXPECT_FALSE(
        LoadedSection("TNetFinancialInvestmentLossWorksheetOnly", &Map)->DoubleValue("NetFinancialInvestmentLoss").IsNull());
}

} // namespace PoolsDepreciationRentalTestUnit
