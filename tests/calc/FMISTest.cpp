/*
 * Checks the income from forestry interests, worksheet by worksheet and then as totals over all of
 * them. The income calculations read the open worksheet's fields and put their result in 714; the
 * two totals add up 714 by the participant type in 711. The fixture resets the shared store before
 * each test, and the first test repeats that for each case.
 */
#include "calc/uFMIS.h"

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace FMISTestUnit {

class FMIS : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Emptying comes first, since it would otherwise wipe out what InitFields sets up.
        FreeFields(true);
        InitFields();
    }
};

struct Interest {
    const char* Event;
    const char* Held;
    // Refers to its elements without owning them, so copying an Interest does not copy the
    // amounts.
    std::initializer_list<std::pair<int, double>> Amounts;
    double Income;
};

// The income is the thinning receipts plus a share of the value. That value is limited to
// deductions less receipts less thinning while this is positive: 5,000 - 500 - 1,000 = 3,500, of
// which 25 % is 875. A decrease above the value before counts as 100 %, and cents are dropped:
// 1,234.99 gives 1,234.
TEST_F(FMIS, ASubsequentParticipantsIncome)
{
    // Thinning 715, value 716, decrease 717, percentage 718, value before 719,
    // deductions 720, receipts 721.
    const Interest interests[] = {
        {"Yes", "No", {{715, 1000}, {720, 5000}, {721, 500}, {716, 8000}}, 4500},
        {"Yes", "No", {{715, 4000}, {720, 5000}, {721, 2000}, {716, 8000}}, 12000},
        {"Yes", "Yes", {{715, 1000}, {720, 5000}, {721, 500}, {716, 8000}, {718, 25}}, 1000 + 875},
        {"Yes", "Yes", {{715, 1000}, {720, 5000}, {721, 500}, {716, 8000}, {717, 2000}, {719, 8000}}, 1875},
        {"Yes", "Yes", {{715, 1000}, {720, 5000}, {721, 500}, {716, 8000}, {717, 9000}, {719, 8000}}, 4500},
        {"No", "No", {{715, 1000}, {720, 5000}, {716, 8000}}, 1000},
        {"yes", "No", {{715, 1000}, {720, 5000}, {721, 500}, {716, 8000}}, 4500},
        {"No", "No", {{715, 2.5}}, 2},
        {"Yes", "Yes", {{716, 123499}, {718, 1}}, 1234},
    };
    for (const Interest& interest : interests) {
        FreeFields(true);
        InitFields();
        CreateWorksheet(FMISWorksheetKind, 1);
        SetFieldStr(712, QString::fromLatin1(interest.Event));
        SetFieldStr(713, QString::fromLatin1(interest.Held));
        for (const auto& [field, amount] : interest.Amounts)
            SetFieldVal(field, amount);
        FMISClacIncomeOnInterestSubsequent();
        EXPECT_DOUBLE_EQ(GetFieldVal(714), interest.Income) << interest.Event << " " << interest.Held;
    }
}

TEST_F(FMIS, TotalsOfTheParticipantsAndTheirSum)
{
    const struct {
        const char* Type;
        double Income;
    } records[] = {{"Initial participant", 700}, {"Subsequent participant", -300}, {"Subsequent participant", 800},
                   {"Initial participant", -1000}, {"Other", 50}};
    int number = 0;
    for (const auto& record : records) {
        CreateWorksheet(FMISWorksheetKind, ++number);
        SetFieldStr(WorksheetTitleField, QStringLiteral("Interest"));
        SetFieldStr(711, QString::fromLatin1(record.Type));
        SetFieldVal(714, record.Income);
        FreeWorksheet(FMISWorksheetKind, number);
    }
    FMISTotalInitialParticipant();
    FMISTotalSubsequentParticipant();
    EXPECT_DOUBLE_EQ(GetFieldVal(2463), -300);
    EXPECT_DOUBLE_EQ(GetFieldVal(2464), 500);
    // The initial total of -300 counts as 0 in the sum, which would otherwise be 200.
    EXPECT_DOUBLE_EQ(GetFieldVal(2465), 500);

    CreateWorksheet(FMISWorksheetKind, 9);
    SetFieldVal(725, 100);
    SetFieldVal(727, -50);
    SetFieldVal(726, 20.5);
    FMISClacIncomeOnInterestInitial();
    // The negative part counts as 0: 100 + 20.5 = 120.5, given as 120.
    EXPECT_DOUBLE_EQ(GetFieldVal(714), 120);
    EXPECT_STREQ(FMISParticipantTypes[1], "Subsequent participant");
    EXPECT_STREQ(FMISInterestHeldTexts[0], "no longer");
}

} // namespace FMISTestUnit
