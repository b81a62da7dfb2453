#include "calc/CalcHelpers.h"
#include "CalcTestSupport.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <limits>

namespace CalcHelpersTestUnit {

TDateTime D(int year, int month, int day) { return EncodeDate(year, month, day); }

TEST(TruncDouble, TruncatesTowardZero)
{
    struct TCase {
        double X;
        int64_t Whole;
    };
    const TCase cases[] = {
        {-12.7, -12},
        {12.7, 12},
        {-0.5, 0},
        {123456789012.99, 123456789012},
        // A money amount a hair below a whole number keeps its whole part.
        {1999.9999999999998, 2000},
        // Values written with an exponent are truncated numerically.
        {1.5e-6, 0},
        {-1.5e-6, 0},
        {1e15, 1000000000000000},
        {-2.5e16, -25000000000000000},
        {1e300, std::numeric_limits<int64_t>::max()},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TruncDouble(c.X), c.Whole) << c.X;
}

TEST(ClientAge, YearsWithMonthsAsTwelfths)
{
    struct TCase {
        const char* Birth;
        TDateTime At;
        double Age;
    };
    const TCase cases[] = {
        {"30/06/1950", D(2015, 6, 30), 65},
        {"01/07/1950", D(2015, 6, 30), 64 + 11.0 / 12},
        {"15/03/1950", D(2015, 6, 30), 65 + 3.0 / 12},
        {"31/05/1950", D(2015, 6, 30), 65 + 1.0 / 12}, // the day only counts in the birth month
        {"30/06/1997", D(2015, 6, 30), 18},
        {"01/07/1997", D(2015, 6, 30), 17 + 11.0 / 12},
        {"29/02/1960", D(2015, 2, 28), 54 + 11.0 / 12},
        // No date of birth, or one that is no date, is no age.
        {"", D(2015, 6, 30), 0},
        {"  /  /    ", D(2015, 6, 30), 0},
        {"31/02/1950", D(2015, 6, 30), 0},
        {"1950-06-30", D(2015, 6, 30), 0},
    };
    for (const TCase& c : cases) {
        SetFieldStr(27, QString::fromLatin1(c.Birth));
        EXPECT_DOUBLE_EQ(ClientAge(c.At), c.Age) << c.Birth;
    }
}

TEST(DateIsBefore60Birthday, TheDayBeforeAndTheBirthday)
{
    SetFieldStr(27, QStringLiteral("15/03/1955"));
    EXPECT_TRUE(DateIsBefore60Birthday(D(2015, 3, 14)));
    EXPECT_FALSE(DateIsBefore60Birthday(D(2015, 3, 15)));

    // A date of birth that is no date counts as 30/12/1899.
    SetFieldStr(27, QStringLiteral("not a date"));
    EXPECT_FALSE(DateIsBefore60Birthday(D(2015, 3, 14)));
    EXPECT_TRUE(DateIsBefore60Birthday(D(1959, 12, 29)));
    EXPECT_FALSE(DateIsBefore60Birthday(D(1959, 12, 30)));
}

TEST(NumberOfDaysSpouseIsDependent, OverlapOfTheTwoPeriods)
{
    struct TCase {
        const char *SpouseFrom, *SpouseTo, *DependantFrom, *DependantTo;
        int Days;
    };
    const TCase cases[] = {
        {"", "", "", "", 365},
        {"", "31/12/2014", "01/01/2015", "", 0},
        {"", "01/01/2015", "01/01/2015", "", 1},
        {"", "", "01/10/2014", "31/03/2015", 182},
        {"garbage", "", "01/10/2014", "31/03/2015", 182},
        {"01/01/2015", "", "", "28/02/2015", 59},
    };
    for (const TCase& c : cases) {
        SetFieldStr(268, QString::fromLatin1(c.SpouseFrom));
        SetFieldStr(269, QString::fromLatin1(c.SpouseTo));
        SetFieldStr(467, QString::fromLatin1(c.DependantFrom));
        SetFieldStr(468, QString::fromLatin1(c.DependantTo));
        EXPECT_EQ(NumberOfDaysSpouseIsDependent(), c.Days) << c.SpouseFrom << c.SpouseTo << c.DependantFrom;
    }
}

TEST(CalculateIntersectionOfDateRanges, WholeDays)
{
    TDateTime start = 0, end = 0;
    EXPECT_TRUE(CalculateIntersectionOfDateRanges(start, end, D(2014, 7, 1) + 0.75, D(2014, 12, 31) + 0.5,
                                                  D(2014, 12, 31), D(2015, 6, 30)));
    EXPECT_EQ(start, D(2014, 12, 31));
    EXPECT_EQ(end, D(2014, 12, 31));
    EXPECT_FALSE(CalculateIntersectionOfDateRanges(start, end, D(2014, 7, 1), D(2014, 12, 30), D(2014, 12, 31),
                                                   D(2015, 6, 30)));
}

TEST(FieldTotals, ZeroMarksAreSkippedAndTaxableIncomeNetsTheTotals)
{
    SetFieldVal(42, 50000);
    SetFieldVal(45, 0.0049);
    SetFieldVal(73, EnteredZero);
    SetFieldVal(2006, 100.5);
    SetFieldVal(81, 1000);
    SetFieldVal(217, 200);
    SetFieldVal(208, 300);
    EXPECT_DOUBLE_EQ(GetTotalIncome(), 50100.5);
    EXPECT_DOUBLE_EQ(GetTotalDeductions(), 1200);
    EXPECT_DOUBLE_EQ(GetTotalLosses(), 300);
    EXPECT_DOUBLE_EQ(GetTaxableIncome(), 48600.5);

    EXPECT_EQ(ZeroIfZeroValue(EnteredZero), 0);
    EXPECT_EQ(ZeroIfZeroValue(0.0012), 0.0012);

    SetFieldVal(100, 7);
    EXPECT_EQ(GetSum({42, 73, 100}, 2), 50000);
    EXPECT_EQ(GetSum({42, 100}, 5), 50007);
}

TEST(QarnWarn, YesNoAndOkCancel)
{
    using qarn::test::Dialogs;
    Dialogs().Answer(mrYes);
    EXPECT_TRUE(QarnWarn(QStringLiteral("Go on?"), QStringLiteral("Check"), true));
    Dialogs().Answer(mrCancel);
    EXPECT_FALSE(QarnWarn(QStringLiteral("Go on?"), QStringLiteral("Check"), false));
    ASSERT_EQ(Dialogs().Shown().size(), 2);
    EXPECT_EQ(Dialogs().Shown()[0].type, mtWarning);
    EXPECT_EQ(Dialogs().Shown()[0].buttons, mbYesNo);
    EXPECT_EQ(Dialogs().Shown()[0].caption, QStringLiteral("Check"));
    EXPECT_EQ(Dialogs().Shown()[1].buttons, mbOKCancel);
}

TEST(AnnuityWorksheetFields, TextAndNumberOfAStoredWorksheet)
{
    CreateWorksheet(1675, 1);
    SetFieldStr(712, QStringLiteral("Acme pension"));
    SetFieldVal(711, 1234.5);
    FreeWorksheet(1675, 1);
    CalcTestSupport::AddWorksheet(1675, {{711, EnteredZero}});

    QString text;
    GetWorksheetStringField(0, 712, text);
    EXPECT_EQ(text, QStringLiteral("Acme pension"));
    GetWorksheetStringField(0, 711, text);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(GetWorksheetDoubleField(0, 711), 1234.5);
    EXPECT_EQ(GetWorksheetDoubleField(0, 712), 0);
    EXPECT_EQ(GetWorksheetDoubleField(1, 711), EnteredZero);
    EXPECT_EQ(GetWorksheetDoubleField(2, 711), 0);
}

} // namespace CalcHelpersTestUnit
