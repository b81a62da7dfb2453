// Many worksheets of one kind stored, freed, blanked, deleted and patched in every way
// the program does: the records must come out in exactly the order (and with exactly
// the contents) the file image has always had.
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QCryptographicHash>

#include <gtest/gtest.h>

namespace WorksheetStoreGoldenTestUnit {

constexpr int Kind = 5;
constexpr int Count = 150;

// The image of the kind's records as the file carries it, plus the payloads the file
// writes beside the records (texts and lists).
QByteArray Image(int kind)
{
    QByteArray image;
    const TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return image;
    for (const TWorksheetRec& rec : *list) {
        image += rec.Image();
        if (rec.Cell.DataType == dtString || rec.Cell.DataType == dtSmallStr)
            image += GetDataRecStr(rec.Cell).toLatin1() + '\0';
        if (rec.Cell.DataType == dtList && rec.Cell.List)
            image += rec.Cell.List->join(QLatin1Char('\n')).toLatin1() + '\0';
    }
    return image;
}

void Fill(int number, int variant)
{
    if ((number + variant) % 7 != 0)
        SetFieldStr(WorksheetTitleField, QStringLiteral("Property %1/%2").arg(number).arg(variant));
    for (int field = 711; field < 711 + (number % 6); ++field)
        SetFieldVal(field, number * 10.0 + field + variant);
    if (number % 3 == 0)
        SetFieldStr(1100 + number % 50, QStringLiteral("a long description of item %1").arg(number));
    if (number % 4 == 0)
        SetFieldChecked(740);
    if (number % 5 == 0)
        SetFieldLst(1150, new QStringList{QString::number(number), QStringLiteral("row")});
    if (variant % 2)
        SetFieldVal(1199, variant);
}

// Every way worksheets are written, in an order no single routine would use.
void RunScenario()
{
    for (int number = 1; number <= Count; ++number) {
        CreateWorksheet(Kind, number);
        Fill(number, 0);
        FreeWorksheet(Kind, number);
    }
    // Re-stored out of order with other fields, some emptied.
    for (int number = Count; number >= 1; number -= 3) {
        CreateWorksheet(Kind, number);
        if (number % 2)
            SetFieldVal(711, 0);
        Fill(number, 1);
        FreeWorksheet(Kind, number);
    }
    // The interview's way, blank stores and deletes renumber the later worksheets.
    for (int number = 2; number <= Count; number += 11) {
        LoadWorksheet(Kind, number);
        Fill(number, 2);
        StoreWorksheet(Kind, number, false);
    }
    StoreWorksheet(Kind, 40, true);
    DeleteWorksheet(Kind, 1);
    DeleteWorksheet(Kind, 77);
    DeleteWorksheet(Kind, WorkSheetRecCount(Kind));
    DeleteWorksheet2(Kind, 500);
    LoadWorksheet(Kind, WorkSheetRecCount(Kind) + 1);
    Fill(9, 3);
    StoreWorksheet(Kind, WorkSheetRecCount(Kind) + 1, false);
    CloseWorksheet(Kind);
    // Single records patched in.
    for (int number = 5; number <= Count; number += 13)
        if (TWorksheetRec* rec = FindWorksheetRecord(WorksheetList(Kind), number, 1120, true))
            SetDataRecStr(rec->Cell, QStringLiteral("patched %1").arg(number));
    SetDataEntryMethodInWorksheet(Kind, 3, itRollover);
    SetDataEntryMethodInWorksheet(Kind, 3, itManual);
    // A worksheet stored again after the list was read with its records interleaved.
    TWorksheetList* list = WorksheetList(Kind);
    TWorksheetRec stray;
    stray.Number = 4;
    stray.Field = 745;
    stray.Cell.DataType = dtCurrency;
    stray.Cell.Redundant = dtCurrency;
    stray.Cell.SetValue(45);
    list->push_back(stray);
    stray.Number = 6;
    list->push_back(stray);
    stray.Number = 4;
    stray.Field = 746;
    list->push_back(stray);
    CreateWorksheet(Kind, 6);
    SetFieldVal(712, 6.5);
    FreeWorksheet(Kind, 6);
    CreateWorksheet(Kind, 4);
    FreeWorksheet(Kind, 4);
}

// The digests were taken from the store as it was when every worksheet of a kind sat in
// one flat list scanned on each access.
TEST(WorksheetStoreGolden, ManyWorksheetsKeepTheirImageAndTitleOrder)
{
    RunScenario();
    const QByteArray image = Image(Kind);
    QStringList titles;
    CreateTitleList(Kind, titles, true, nullptr);

    EXPECT_EQ(WorkSheetRecCount(Kind), 147);
    ASSERT_EQ(titles.size(), 148);
    EXPECT_EQ(titles.first(), "Property 2/2");
    EXPECT_EQ(titles.last(), NewWorksheetTitle);
    EXPECT_EQ(image.size(), 16554);
    EXPECT_EQ(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex().toStdString(),
              "c0d83a4bd34c7e8c03ff763398bbd2616bcb78863d3f03107c65f8af61e010ba");
    EXPECT_EQ(QCryptographicHash::hash(titles.join('|').toUtf8(), QCryptographicHash::Sha256).toHex().toStdString(),
              "041052aac6ad159b4450086811d76a30306c7b5ff56f65a5f77bf8e67544e84e");
}

} // namespace WorksheetStoreGoldenTestUnit
