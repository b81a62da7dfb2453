// A large return for the item totals pass: every item holds data, with 100 stored
// worksheets. Shared by the pass's tests and its benchmark.
#pragma once

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <initializer_list>
#include <utility>

namespace CalcTotalsFixture {

// Rows of cells into a list field, each row padded to cellsPerRow.
inline void Grid(int field, int cellsPerRow, const QList<QStringList>& rows)
{
    auto* list = new QStringList;
    for (QStringList row : rows) {
        while (row.size() < cellsPerRow)
            row << QString();
        *list << row;
    }
    ClearField(field);
    SetFieldLst(field, list);
}

// A row whose cells are empty except the given ones.
inline QStringList Row(int cellsPerRow, std::initializer_list<std::pair<int, QString>> cells)
{
    QStringList row;
    for (int i = 0; i < cellsPerRow; ++i)
        row << QString();
    for (const auto& [index, text] : cells)
        row[index] = text;
    return row;
}

inline QString Amount(double x) { return QString::number(x, 'f', 2); }

inline void Worksheet(int kind, std::initializer_list<std::pair<int, double>> amounts,
                      std::initializer_list<std::pair<int, QString>> texts = {})
{
    const int number = WorkSheetRecCount(kind) + 1;
    CreateWorksheet(kind, number);
    for (const auto& [field, value] : amounts)
        SetFieldVal(field, value);
    for (const auto& [field, text] : texts)
        SetFieldStr(field, text);
    FreeWorksheet(kind, number);
}

inline void Values(std::initializer_list<std::pair<int, double>> values)
{
    for (const auto& [field, value] : values)
        SetFieldVal(field, value);
}

inline void BuildLargeReturn()
{
    // Taxpayer, spouse and children.
    SetFieldStr(27, QStringLiteral("15/03/1970"));
    SetFieldChecked(2);
    SetFieldStr(262, QStringLiteral("Citizen"));
    SetFieldStr(265, QStringLiteral("01/02/1972"));
    SetFieldChecked(266);
    Values({{270, 32000}, {809, 1200}, {118, 2}, {113, 2}});

    // Salary, allowances, interest, Centrelink.
    QList<QStringList> salary;
    for (int i = 0; i < 7; ++i)
        salary << Row(14, {{0, QStringLiteral("5100000000%1").arg(i)},
                           {2, Amount(21000 + 1000 * i)},
                           {3, i == 2 ? Amount(800) : QString()},
                           {5, i == 3 ? Amount(400) : QString()},
                           {6, Amount(4200 + 100 * i)}});
    Grid(Y1Grid::Field, Y1Grid::Cells, salary);
    Values({{56, 1200}, {55, 300}, {73, 1534}, {74, 12}, {64, 40}, {65, 800}, {66, 0}, {67, 0}});

    QList<QStringList> dividends;
    for (int i = 0; i < 6; ++i)
        dividends << Row(13, {{0, QStringLiteral("Company %1").arg(i)},
                              {1, Amount(120.5 * i)},
                              {2, Amount(300.25 + i)},
                              {3, Amount(128.68 + i)},
                              {4, i == 1 ? Amount(45) : QString()}});
    Grid(508, 13, dividends);
    Grid(102, 8, {Row(8, {{0, QStringLiteral("Agency")}, {2, Amount(5000)}, {3, Amount(1500)}})});
    Grid(403, 7, {Row(7, {{0, QStringLiteral("Employer")}, {1, Amount(4500)}})});
    Grid(2712, 7, {Row(7, {{0, QStringLiteral("Employer")}, {1, Amount(3000)}})});
    Grid(2713, 6, {Row(6, {{0, QStringLiteral("Pension")}, {1, Amount(700)}})});

    for (int i = 0; i < 10; ++i)
        Worksheet(1675, {{712, 100 + i}, {713, 1000 + 10 * i}, {714, 200}, {716, 50}, {717, 30}, {718, 20}},
                  {{710, QStringLiteral("Annuity %1").arg(i)}});
    for (int i = 0; i < 5; ++i)
        Worksheet(1684, {{711, 1000 + i}, {712, 4000 + 100 * i}},
                  {{710, QStringLiteral("ETP %1").arg(i)}, {717, QStringLiteral("01/03/2015")},
                   {720, QStringLiteral("6100000000%1").arg(i)}, {722, QStringLiteral("R")}});
    for (int i = 0; i < 5; ++i)
        Worksheet(1682, {{711, 500 + i}, {712, 2500}, {713, 300}},
                  {{710, QStringLiteral("Lump sum %1").arg(i)}, {715, QStringLiteral("7100000000%1").arg(i)},
                   {716, QStringLiteral("01/05/2015")}});

    // Partnerships, trusts and managed funds.
    Values({{146, 1500}, {147, 2500}, {151, 3300}, {152, 4100}, {2878, 150}, {419, 120.7}, {421, 80.6},
            {420, 60.2}, {422, 40.9}, {820, 50}, {822, 25}, {821, 35}, {823, 15}, {896, 44}, {903, 33},
            {898, 210}, {905, 190}, {899, 15}, {906, 12}, {1226, 250}, {1228, 102}, {160, 35}, {1583, 20},
            {2582, 10}, {2585, 20}});
    QList<QStringList> partnerships;
    for (int i = 0; i < 3; ++i)
        partnerships << Row(23, {{0, QStringLiteral("Partnership %1").arg(i)},
                                 {13, Amount(10 + i)},
                                 {17, Amount(400 + i)},
                                 {18, Amount(-250 + i)},
                                 {19, Amount(90)},
                                 {20, Amount(30)},
                                 {21, Amount(45)},
                                 {22, Amount(12)}});
    Grid(894, 23, partnerships);
    QList<QStringList> trusts;
    for (int i = 0; i < 3; ++i)
        trusts << Row(22, {{0, QStringLiteral("Trust %1").arg(i)},
                           {12, Amount(7)},
                           {16, Amount(600 + i)},
                           {17, Amount(i == 0 ? 100 : -50)},
                           {18, Amount(220)},
                           {19, Amount(40)},
                           {20, Amount(65)},
                           {21, Amount(18)}});
    Grid(895, 22, trusts);
    for (int i = 0; i < 20; ++i)
        Worksheet(799, {{711, 300.55 + i}, {712, 150.25}, {713, 20.1}, {719, 14.3}, {735, 5.5}, {736, 2.2},
                        {741, 3.3}, {742, 8.8}},
                  {{710, QStringLiteral("Fund %1").arg(i)}});

    // Personal services income.
    Values({{131, 8000}, {157, 500}, {261, 0}, {264, 0}, {284, 1200}, {372, 300}, {388, 10}, {389, 5}, {390, 0}});
    SetFieldChecked(276);

    // Business and professional items.
    Values({{285, 12000}, {286, 30000}, {288, 500}, {289, 700}, {291, 100}, {293, 150}, {497, 300},
            {498, 450}, {1359, 20}, {1360, 30}, {302, 1000}, {303, 2000}, {305, 400}, {306, 800}, {308, 300},
            {309, 600}, {315, 700}, {316, 900}, {318, 150}, {319, 250}, {321, 80}, {322, 60}, {324, 40},
            {325, 30}, {327, 20}, {328, 10}, {330, 500}, {331, 700}, {333, 90}, {334, 110}, {336, 1500},
            {337, 1200}, {339, 60}, {340, 70}, {343, 200}, {344, 300}, {1465, 25}, {1466, 35}, {1361, 15},
            {1362, 45}, {2046, 55}, {2039, 65}, {358, 100}, {359, 200}, {1230, 50}, {1231, 60}, {1239, 300},
            {1240, 400}, {1367, 10}, {1368, 20}, {1369, 30}, {1370, 40}, {165, 11}, {166, 22}, {168, 33},
            {2043, 44}, {383, 120}, {391, 80}, {167, 900}, {200, 75}, {2465, 66}});
    for (int i = 0; i < 10; ++i)
        Worksheet(12, {{719, 2000 + 100 * i}, {720, 150}, {725, 300 + i}},
                  {{710, QStringLiteral("Asset %1").arg(i)}});
    Grid(516, 3, {Row(3, {{0, QStringLiteral("2013-14")}, {1, Amount(1000)}, {2, Amount(2500)}})});

    // Foreign income.
    Values({{3039, 800}, {183, 200}, {187, 50}});
    Grid(2631, 8, {Row(8, {{0, QStringLiteral("Dividends")}, {1, Amount(900)}, {2, Amount(100)}, {3, Amount(90)},
                           {4, Amount(20)}, {5, Amount(5)}, {6, Amount(700)}, {7, Amount(-40)}})});
    Grid(844, 4, {Row(4, {{0, QStringLiteral("Super")}, {1, Amount(2000)}, {2, Amount(300)}, {3, Amount(150)}})});
    // Foreign tax paid above the limit of the offset: the offset follows taxable income.
    Grid(444, 4, {Row(4, {{0, QStringLiteral("Employer")}, {1, Amount(6000)}, {2, Amount(500)}, {3, Amount(9000)}})});
    Grid(441, 5, {Row(5, {{0, QStringLiteral("Pension")}, {2, Amount(2400)}, {3, Amount(100)}, {4, Amount(200)}})});

    // Rent and other income.
    for (int i = 0; i < 30; ++i)
        Worksheet(4, {{717, 9000 + 100 * i}, {718, 300}, {742, 50}, {1100, 500}, {1105, 120}, {1106, 80},
                      {1113, 2500 + i}, {1119, 400}, {1122, 60}},
                  {{710, QStringLiteral("%1 Main Street").arg(i + 1)}});
    Grid(447, 8, {Row(8, {{0, QStringLiteral("Arrears")}, {1, Amount(1300)}, {2, Amount(200)}})});
    Grid(448, 3, {Row(3, {{0, QStringLiteral("Prize")}, {1, Amount(250)}})});
    Grid(846, 4, {Row(4, {{0, QStringLiteral("Arrears 2")}, {1, Amount(400)}, {2, Amount(60)}})});
    Grid(847, 8, {Row(8, {{0, QStringLiteral("Other")}, {1, QStringLiteral("O")}, {2, Amount(350)}}),
                  Row(8, {{0, QStringLiteral("Foreign exchange")}, {1, QStringLiteral("F")}, {2, Amount(120)}})});

    // Deductions.
    Values({{555, 1800}, {557, 900}, {565, 600}, {567, 150}, {569, 80}, {571, 40}, {573, 20}, {562, 310.25},
            {590, 120.3}, {591, 45.2}, {83, 420}, {84, 230}, {89, 150}, {90, 500}, {93, 75}, {211, 330},
            {214, 1000}, {216, 90}, {2428, 110}, {1334, 60}, {2686, 40}});
    Grid(462, 6, {Row(6, {{0, QStringLiteral("Tax agent")}, {1, QStringLiteral("IT5")}, {2, Amount(220)}}),
                  Row(6, {{0, QStringLiteral("Rental advice")}, {1, QStringLiteral("IT6")}, {2, Amount(80)}})});
    for (int i = 0; i < 10; ++i)
        Worksheet(16, {{715, 200 + i}, {718, 10}, {719, 5}}, {{710, QStringLiteral("Project %1").arg(i)}});

    // Offsets, zone, dependants, medical expenses, private health insurance.
    Values({{502, 300}, {504, 0}, {506, 500}, {1701, 100}, {887, 40}, {955, 20}, {219, 150}, {2897, 30},
            {2628, 60}, {106, 120}, {531, 10}, {532, 5}, {876, 3}, {877, 2}, {878, 1}, {879, 4}, {880, 0},
            {522, 1}, {488, 200}, {491, 40}, {221, 4000}, {854, 0}});
    // The zone offset claimed, so that the zone days count.
    SetFieldChecked(1461);
    SetFieldChecked(888);
    Grid(480, 3, {Row(3, {{0, QStringLiteral("Mother")}, {1, QStringLiteral("1200")}, {2, QStringLiteral("365")}}),
                  Row(3, {{0, QStringLiteral("Father")}, {1, QStringLiteral("0")}, {2, QStringLiteral("120")}})});
    Grid(492, 7, {Row(7, {{0, QStringLiteral("Child")}, {1, QStringLiteral("8")}, {5, Amount(376.2)}})});
    Grid(2906, 12, {Row(12, {{0, QStringLiteral("BUP")}, {1, QStringLiteral("1234567")}, {2, QStringLiteral("2400")},
                             {3, QStringLiteral("600")}, {4, QStringLiteral("35")}, {5, QStringLiteral("B")}})});
    Grid(410, 4, {Row(4, {{0, QStringLiteral("Trust 0")}, {1, QStringLiteral("Legal disability")}})});
    SetFieldChecked(860);

    // Employee share schemes.
    for (int i = 0; i < 10; ++i)
        Worksheet(1985, {{712, 100 * i}, {713, 50}, {714, 0}, {715, 25}, {716, 10}, {717, 0}, {718, 0}},
                  {{710, QStringLiteral("Employer %1").arg(i)}, {711, QStringLiteral("8100000000%1").arg(i)}});
}

} // namespace CalcTotalsFixture
