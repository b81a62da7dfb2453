#include "CalcTotalsFixture.h"
#include "calc/CalcTotals.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace CalcTotalsTestUnit {

using CalcTotalsFixture::Amount;
using CalcTotalsFixture::Grid;
using CalcTotalsFixture::Row;

// Every field of the store as text: kind, number, text, list and stored worksheets.
std::vector<QString> Snapshot()
{
    std::vector<QString> fields;
    fields.reserve(MaxFieldNumber);
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        QString image = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(int(FieldType(field)))
                            .arg(GetFieldVal(field), 0, 'g', 17)
                            .arg(GetFieldStr(field))
                            .arg(FieldChecked(field) ? 1 : 0)
                            .arg(GetFieldLstAsStr(field));
        if (const TDataRecord* cell = FieldRecord(field); cell && cell->Worksheet)
            for (const TWorksheetRec& rec : *cell->Worksheet)
                image += QStringLiteral("|%1:%2:%3:%4")
                             .arg(rec.Number)
                             .arg(rec.Field)
                             .arg(QString::fromLatin1(rec.Cell.Image().toHex()))
                             .arg(GetDataRecStr(rec.Cell));
        fields.push_back(image);
    }
    return fields;
}

// The fields whose image differs, with both images.
QStringList Differences(const std::vector<QString>& before, const std::vector<QString>& after)
{
    QStringList differences;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            differences << QStringLiteral("field %1: %2 -> %3").arg(i + 1).arg(before[i], after[i]);
    return differences;
}

// A second pass changes nothing.
void ExpectFinal()
{
    const std::vector<QString> first = Snapshot();
    CalcTotals();
    EXPECT_EQ(Differences(first, Snapshot()).join(QLatin1Char('\n')).toStdString(), "");
}

TEST(CalcTotals, EmptyReturn)
{
    InitFields();
    CalcTotals();
    EXPECT_EQ(GetFieldVal(127), EnteredZero);
    EXPECT_EQ(GetFieldVal(96), EnteredZero);
    EXPECT_EQ(GetFieldVal(2903), EnteredZero);
    EXPECT_EQ(GetFieldVal(112), 0.0049);
    for (int field : {72, 80, 95})
        EXPECT_EQ(GetFieldVal(field), 0) << field;
    EXPECT_EQ(FieldType(72), dtCurrencyCnt);
    EXPECT_EQ(FieldType(95), dtCurrency);
    EXPECT_EQ(GetFieldStr(997), QStringLiteral("11110047"));
    EXPECT_TRUE(FieldChecked(178));
    EXPECT_TRUE(FieldChecked(132));
    EXPECT_TRUE(FieldChecked(134));
    ExpectFinal();
}

TEST(CalcTotals, SmallReturnsOfTheEdgeCases)
{
    // Salary with its tax withheld left empty: withheld shows as the calculated zero.
    Grid(Y1Grid::Field, Y1Grid::Cells, {Row(14, {{0, QStringLiteral("51000000001")}, {2, Amount(50000)}})});
    CalcTotals();
    EXPECT_EQ(GetFieldVal(42), 50000);
    EXPECT_EQ(GetFieldVal(72), 0.0049);
    EXPECT_EQ(GetFieldVal(80), 50000);
    EXPECT_EQ(GetFieldVal(96), 50000);
    ExpectFinal();

    // A minor whose excepted income equals its deductions.
    FreeFields(true);
    SetFieldStr(27, QStringLiteral("01/01/2000"));
    SetFieldVal(511, 500);
    SetFieldVal(512, 500);
    CalcTotals();
    EXPECT_EQ(GetFieldVal(121), EnteredZero);
    EXPECT_EQ(GetFieldStr(122), QStringLiteral("M"));

    // Personal services income equal to its deductions.
    FreeFields(true);
    SetFieldVal(131, 1000);
    SetFieldVal(284, 1000);
    CalcTotals();
    EXPECT_EQ(GetFieldVal(387), EnteredZero);
    EXPECT_TRUE(FieldChecked(139)); // business and PSI schedule indicator

    // Primary production income entered as 0 with expenses of 100.
    FreeFields(true);
    SetFieldVal(285, EnteredZero);
    SetFieldVal(315, 100);
    CalcTotals();
    EXPECT_EQ(GetFieldVal(296), EnteredZero);
    EXPECT_EQ(GetFieldVal(1236), -100);
    EXPECT_EQ(GetFieldVal(79), -100);
    EXPECT_EQ(GetFieldVal(127), -100);
    ExpectFinal();

    // A business loss of 0.50 shows as an entered zero.
    FreeFields(true);
    SetFieldVal(285, 100);
    SetFieldVal(315, 100.5);
    CalcTotals();
    EXPECT_EQ(GetFieldVal(1236), EnteredZero);
    EXPECT_EQ(GetFieldVal(163), EnteredZero);
}

TEST(CalcTotals, IncomeDeductionsLossesAndTaxableIncome)
{
    Grid(Y1Grid::Field, Y1Grid::Cells, {Row(14, {{0, QStringLiteral("51000000001")}, {2, Amount(60000)}, {6, Amount(12000.5)}})});
    SetFieldVal(73, 1500);  // interest
    SetFieldVal(74, 40);    // TFN amounts withheld from it
    SetFieldVal(555, 1000); // car expenses
    SetFieldVal(562, 250.3);
    SetFieldVal(214, 2000); // personal super contributions
    // Earlier-year losses are held against income less deductions of this pass.
    Grid(516, 3, {Row(3, {{0, QStringLiteral("2013-14")}, {2, Amount(70000)}})});
    CalcTotals();
    EXPECT_EQ(GetFieldVal(72), 12000.5);
    EXPECT_EQ(GetFieldVal(1352), 12040.5);
    EXPECT_EQ(GetFieldVal(80), 61500);
    EXPECT_EQ(GetFieldVal(88), 251); // 250.30 + 0.49 rounded
    EXPECT_EQ(GetFieldVal(95), 1000 + 251 + 2000);
    EXPECT_EQ(GetFieldVal(127), 61500 - 3251);
    EXPECT_EQ(GetFieldVal(209), 58249);
    EXPECT_EQ(GetFieldVal(96), 0.0049);
    EXPECT_EQ(GetFieldVal(2903), 0.0049);
    ExpectFinal();
}

TEST(CalcTotals, ForeignCompanyIncomeReachesTotalIncomeInOnePass)
{
    SetFieldVal(3039, 1234.56);
    CalcTotals();
    EXPECT_EQ(GetFieldVal(180), 1234);
    EXPECT_TRUE(FieldChecked(179));
    EXPECT_FALSE(FieldChecked(178));
    EXPECT_EQ(GetFieldVal(79), 1234);
    EXPECT_EQ(GetFieldVal(80), 1234);
    EXPECT_EQ(GetFieldVal(96), 1234);
    ExpectFinal();

    SetFieldVal(3039, 0);
    CalcTotals();
    EXPECT_TRUE(IsNULL(79));
    EXPECT_EQ(GetFieldVal(96), EnteredZero);
    ExpectFinal();
}

TEST(CalcTotals, OnePassIsFinalOnALargeReturn)
{
    CalcTotalsFixture::BuildLargeReturn();
    CalcTotals();
    EXPECT_GT(GetFieldVal(80), 100000);
    EXPECT_GT(GetFieldVal(95), 1000);
    EXPECT_GT(GetFieldVal(220), 0);
    ExpectFinal();

    // A change anywhere is taken in by one pass.
    SetFieldVal(3039, 5000);
    SetFieldVal(96, 0);
    CalcTotals();
    ExpectFinal();
}

TEST(CalcTotals, DependantRowsSurviveATypoInTheIncome)
{
    Grid(480, 3, {Row(3, {{0, QStringLiteral("Mother")}, {1, QStringLiteral("0")}, {2, QStringLiteral("365")}})});
    Grid(Y1Grid::Field, Y1Grid::Cells, {Row(14, {{0, QStringLiteral("51000000001")}, {2, Amount(60000)}, {6, Amount(12000)}})});
    CalcTotals();
    EXPECT_EQ(GetFieldVal(222), 2535);
    EXPECT_EQ(GetFieldVal(111), 2535);

    Grid(Y1Grid::Field, Y1Grid::Cells, {Row(14, {{0, QStringLiteral("51000000001")}, {2, Amount(600000)}, {6, Amount(12000)}})});
    CalcTotals();
    EXPECT_TRUE(IsNULL(222));
    EXPECT_TRUE(IsNULL(111));
    EXPECT_EQ(GetFieldVal(112), 0.0049);
    ExpectFinal();

    Grid(Y1Grid::Field, Y1Grid::Cells, {Row(14, {{0, QStringLiteral("51000000001")}, {2, Amount(60000)}, {6, Amount(12000)}})});
    CalcTotals();
    EXPECT_EQ(GetFieldLst(480)->size(), 3);
    EXPECT_EQ(GetFieldVal(222), 2535);
    EXPECT_EQ(GetFieldVal(112), 2535);
}

} // namespace CalcTotalsTestUnit
