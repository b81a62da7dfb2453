#include "core/CalcHooks.h"
#include "core/CryptoHelper.h"
#include "core/Decrypt.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/FileAccess.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/ReviewLabels.h"
#include "core/RolloverDriver.h"
#include "core/RolloverGrid.h"
#include "core/RolloverRules.h"
#include "core/RolloverStore.h"
#include "core/WorksheetStore.h"

#include "../support/ReturnFiles.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace RolloverDriverTestUnit {

using qarn::test::Dialogs;

const QString Tfn = QStringLiteral("123456782");

void Sheet(int kind, int number, const std::function<void()>& fill)
{
    CreateWorksheet(kind, number);
    fill();
    FreeWorksheet(kind, number);
}

QString Title(int kind, int number)
{
    QVariant value;
    GetWorkSheetSingletonAttribute(kind, number - 1, WorksheetTitleField, value);
    return value.toString();
}

void SetList(int field, const QStringList& cells)
{
    CorrectInitField(field, dtList);
    auto* list = new QStringList(cells);
    SetFieldLst(field, list);
}

QStringList ListOf(int field)
{
    const QStringList* list = GetFieldLst(field);
    return list ? *list : QStringList();
}

QStringList RolloverLabels()
{
    const QStringList* list = GetFieldLst(RolloverReviewLabelsField);
    return list ? *list : QStringList();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class RolloverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseReviewLabels();
        RentalKindList().clear();
        CreateFieldsRollover(store);
    }
    void TearDown() override { DestroyTemoraryFieldsArray(store); }

    TRolloverStore store;
};

// The holding store ---------------------------------------------------------------------

TEST_F(RolloverTest, HoldingStoreCopiesWhatShows)
{
    SetFieldVal(200, EnteredZero);
    SetFieldVal(201, 0);
    SetFieldUnchecked(205);
    SetFieldChecked(203);
    SetFieldStr(14, "A street name longer than nine");
    CorrectInitField(WorksheetBaseField + 7, dtWorksheet);
    // An untitled worksheet, as a file may hold one.
    CorrectInitField(WorksheetBaseField + 6, dtWorksheet);
    TWorksheetRec amount;
    amount.Number = 1;
    amount.Field = 711;
    amount.Cell.DataType = dtCurrency;
    amount.Cell.SetValue(5);
    WorksheetList(6)->push_back(amount);
    Sheet(8, 1, [] {
        SetFieldStr(WorksheetTitleField, "First");
        SetFieldStr(750, "leak");
    });
    Sheet(8, 2, [] { SetFieldStr(WorksheetTitleField, "Second"); });

    ASSERT_TRUE(CopyFieldsArray(*store));

    EXPECT_EQ(FieldTypeRollover(200, *store), dtCurrency);
    EXPECT_EQ(GetFieldValRollover(200, *store, false), EnteredZero);
    EXPECT_EQ(FieldTypeRollover(201, *store), dtNone);
    EXPECT_EQ(FieldTypeRollover(205, *store), dtNone);
    EXPECT_TRUE(FieldCheckedRollover(203, *store));
    QString text;
    GetFieldStrRollover(text, 14, *store);
    EXPECT_EQ(text, "A street name longer than nine");
    EXPECT_EQ(FieldTypeRollover(WorksheetBaseField + 7, *store), dtWorksheet);
    EXPECT_EQ(WorksheetListRollover(7, *store), nullptr);

    // The untitled worksheet: titled in the field store only.
    EXPECT_EQ(Title(6, 1), "Worksheet No 1");
    const auto held = WorksheetListRollover(6, *store);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Find(1, WorksheetTitleField), nullptr);
    EXPECT_NE(held->Find(1, 711), nullptr);

    // Field 750 stays with its own worksheet.
    const auto eight = WorksheetListRollover(8, *store);
    ASSERT_NE(eight, nullptr);
    EXPECT_NE(eight->Find(1, 750), nullptr);
    EXPECT_EQ(eight->Find(2, 750), nullptr);
    CreateWorksheetRollover(8, 2, *store);
    GetFieldAllRollover(text, 750, *store);
    EXPECT_EQ(text, "");
    FreeWorksheetRollover(8, 2, *store);
    EXPECT_EQ(OpenWorksheetKind, 0);

    SetFieldValRollover(300, *store, EnteredZero);
    EXPECT_EQ(GetFieldValRollover(300, *store, true), 0);
    SetFieldValRollover(300, *store, 0.006);
    EXPECT_EQ(GetFieldValRollover(300, *store, true), 0.006);
    EXPECT_EQ(GetFieldValRollover(0, *store, false), 0);
}

// The grid roll ---------------------------------------------------------------------------

TEST_F(RolloverTest, GridRollTable)
{
    struct TCase {
        int Field;
        QStringList Before;
        QStringList After;
    };
    const std::vector<TCase> cases = {
        {409,
         {"Bank A", "120.50", "0", "Y", "1", "240", "0", "0", "X", "17", ""},
         {"Bank A", "", "", "N", "N/A", "N/A", "N/A", "1", "", "17", ""}},
        {401,
         {"P1", "x", "x", "Y", "0", "a", "b", "c", "3", "P2", "x", "x", "Y", "0", "a", "b", "c", "5"},
         {"P1", "", "", "N", "1", "", "", "", "6", "P2", "", "", "N", "1", "", "", "", "7"}},
        // New ids go on above the highest however large it is, each distinct.
        {401,
         {"P1", "x", "x", "Y", "0", "a", "b", "c", "2147483647", "P2", "x", "x", "Y", "0", "a", "b", "c", "-4"},
         {"P1", "", "", "N", "1", "", "", "", "2147483648", "P2", "", "", "N", "1", "", "", "", "2147483649"}},
        {401,
         {"P1", "x", "x", "Y", "0", "a", "b", "c", "99999999999999999999", "P2", "x", "x", "Y", "0", "a", "b", "c", "x"},
         {"P1", "", "", "N", "1", "", "", "", "100000000000000000000", "P2", "", "", "N", "1", "", "", "",
          "100000000000000000001"}},
        {847, {"A", "b", "c", "d", "e", "f", "g"}, {"A", "", "", "", "N", "1", "", ""}},
        {480, {"Dad", "x", "y", "z"}, {"Dad", "", ""}},
        {2899, {"a", "C", "x", "b", "C", "y"}, {}},
        {2906,
         {"Fund", "M", "2", "3", "4", "D", "6", "7", "8", "9", "10", "11", "Other", "M", "2", "3", "4", "", "6", "7", "8",
          "9", "10", "11"},
         {"Other", "M", "", "", "", "", "N", "1", "", "", "", ""}},
        {380, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"0", "1", "", "3", "4", "", "6", "7", "", "9"}},
        {508,
         {"Co", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
         {"Co", "", "", "", "", "N", "N/A", "N/A", "N/A", "N/A", "N/A", "1", ""}},
        {2031, {"Q01"}, {}},
        {2049, {"key", "label"}, {}},
        {1390, {"kept", "as is"}, {"kept", "as is"}},
        {RolloverReviewLabelsField, {"TQ01_03"}, {"TQ01_03"}},
        {402, {}, {}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Field);
        SetList(test.Field, test.Before);
        RolloverGrid(test.Field);
        EXPECT_EQ(ListOf(test.Field), test.After);
    }
    EXPECT_TRUE(FieldChecked(2890));
    EXPECT_FALSE(DisplayReviewLabel("TRefundableTaxOffsets_02"));
    EXPECT_TRUE(DisplayReviewLabel("TQ09_02"));
    EXPECT_FALSE(DisplayReviewLabel("TQ02_02"));

    SetList(452, {"A", "B", "C"});
    SetList(453, {"x1", "x2", "x3", "x4", "x5", "x6"});
    RolloverGrid(452);
    EXPECT_TRUE(IsNULL(452));
    EXPECT_EQ(ListOf(453), (QStringList{"A", "B", "1", "x1", "x2", "x3", "x4", "x5", "x6"}));
}

// The merge -------------------------------------------------------------------------------

TEST_F(RolloverTest, MergePutsThisYearsEntriesOnTop)
{
    // This year's entries, held.
    SetFieldValRollover(200, *store, EnteredZero);
    SetFieldValRollover(201, *store, 0);
    SetFieldStrRollover(14, "Short", *store);
    SetFieldStrRollover(1, "999999999", *store);
    SetFieldLstRollover(409, new QStringList{"this"}, *store);
    for (int n = 1; n <= 2; ++n) {
        CreateWorksheetRollover(6, n, *store);
        SetFieldStrRollover(WorksheetTitleField, QString("New %1").arg(n), *store);
        FreeWorksheetRollover(6, n, *store);
    }
    // The rolled return.
    SetFieldStr(1, Tfn);
    SetFieldVal(200, 500);
    SetFieldVal(201, 500);
    SetFieldStr(14, "A street name longer than nine");
    SetList(409, {"last"});
    for (int n = 1; n <= 3; ++n)
        Sheet(6, n, [n] { SetFieldStr(WorksheetTitleField, QString("Old %1").arg(n)); });

    EXPECT_TRUE(MergeRolloverFields(*store));

    EXPECT_EQ(GetFieldVal(200), EnteredZero);
    EXPECT_EQ(GetFieldVal(201), 500);
    EXPECT_EQ(FieldType(14), dtSmallStr);
    EXPECT_EQ(GetFieldStr(14), "Short");
    EXPECT_EQ(GetFieldStr(1), Tfn);
    EXPECT_EQ(ListOf(409), (QStringList{"last", "this"}));
    EXPECT_EQ(WorkSheetRecCount(6), 5);
    EXPECT_EQ(Title(6, 3), "Old 3");
    EXPECT_EQ(Title(6, 4), "New 1");
    EXPECT_EQ(Title(6, 5), "New 2");
    EXPECT_EQ(OpenWorksheetKind, 0);

    DestroyTemoraryFieldsArray(store);
    CreateFieldsRollover(store);
    EXPECT_FALSE(MergeRolloverFields(*store));
}

// The driver ------------------------------------------------------------------------------

class RolloverDriverTest : public RolloverTest {
protected:
    void SetUp() override
    {
        RolloverTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        thisYear = dir.filePath("THIS.TAX");
        lastYear = dir.filePath("LAST.TAX");
    }

    // Last year's return as our file layer writes it, with last year's header and key.
    void WriteLastYear(const std::function<void()>& fill)
    {
        FreeFields(true);
        SetFieldStr(1, Tfn);
        fill();
        qarn::test::WriteReturnOfYear(lastYear, Tfn, 2014);
    }

    // This year's return, saved.
    void WriteThisYear()
    {
        FreeFields(true);
        SetFieldStr(1, Tfn);
        SetFieldStr(16, "this year");
        KeyTFN = Tfn;
        TQarnFile(thisYear).Save(false);
        TypedTFN = Tfn;
    }

    QTemporaryDir dir;
    QString thisYear;
    QString lastYear;
};

TEST_F(RolloverDriverTest, SaveRolloverRunsItsStepsInOrder)
{
    std::vector<QString> calls;
    CalcHooks().ProcessWorksheet = [&](int kind) { calls.push_back(QString::number(kind)); };
    CalcHooks().CalcTotals = [&] {
        calls.push_back("totals");
        SetFieldVal(2776, 5); // a recomputation refills a group
    };
    SetFieldStr(1, Tfn);
    KeyTFN = Tfn;
    Sheet(4, 1, [] {
        SetFieldStr(WorksheetTitleField, "House");
        SetFieldChecked(741);
        SetFieldVal(744, 1725);
    });
    Sheet(1725, 1, [] { SetFieldStr(WorksheetTitleField, "Oven"); });
    Dialogs().Answer(mrNo);

    EXPECT_EQ(SaveRollover(thisYear), 0);

    EXPECT_EQ(calls, (std::vector<QString>{"10", "12", "1725", "4", "1906", "1907", "totals", "16", "602", "605"}));
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].caption, "Warning");
    EXPECT_EQ(GetFieldVal(2776), 5);
    EXPECT_EQ(GetFieldVal(514), -1);
    EXPECT_TRUE(QFile::exists(thisYear));
}

TEST_F(RolloverDriverTest, DoRolloverSavesTheRolledReturnThatOpensAgain)
{
    WriteLastYear([] {
        SetFieldStr(11, "1 Main St");
        SetFieldStr(16, "last year");
        Sheet(10, 1, [] {
            SetFieldStr(WorksheetTitleField, "Desk");
            SetFieldChecked(745);
            SetFieldVal(746, 1000);
            SetFieldStr(1120, "4");
            SetFieldVal(726, 750);
            SetFieldVal(727, 750);
        });
    });
    WriteThisYear();

    ASSERT_TRUE(DoRollover(lastYear, thisYear));
    EXPECT_EQ(GetFieldStr(11), "1 Main St");
    EXPECT_TRUE(IsNULL(16));
    EXPECT_TRUE(RolloverLabels().contains("TWelcome06d"));

    FreeFields(true);
    TypedTFN = Tfn;
    ASSERT_EQ(TQarnFile(thisYear).Load(), LoadResultOK);
    EXPECT_EQ(GetFieldStr(11), "1 Main St");
    EXPECT_EQ(Title(10, 1), "(ROLLOVER) Desk");
    QVariant value;
    GetWorkSheetSingletonAttribute(10, 0, 725, value);
    EXPECT_EQ(value.toDouble(), 250);
}

TEST_F(RolloverDriverTest, AFileThatFailsToLoadRollsAndSavesNothing)
{
    WriteThisYear();
    const QByteArray before = FileBytes(thisYear);
    QFile foreign(lastYear);
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("not a return file at all, just some bytes");
    foreign.close();
    Dialogs().Answer(mrOk);

    EXPECT_FALSE(DoRollover(lastYear, thisYear));

    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].text, "The data file you are opening is not for this return type. Error code 6004.");
    EXPECT_EQ(GetFieldStr(16), "this year");
    EXPECT_EQ(FileBytes(thisYear), before);
    EXPECT_FALSE(RolloverMode);
}

TEST_F(RolloverDriverTest, AFailedSaveLeavesThisYearsFileAsItWas)
{
    WriteLastYear([] { SetFieldStr(11, "1 Main St"); });
    WriteThisYear();
    const QByteArray before = FileBytes(thisYear);
    ReturnFileHooks().WriteImage = [](QFileDevice&, const QByteArray&) {
        throw EFileAccessError(QStringLiteral("disk full"));
    };
    Dialogs().Answer(mrOk);

    EXPECT_THROW(DoRollover(lastYear, thisYear), EAbort);

    EXPECT_EQ(Dialogs().Shown().last().text, "Error saving data: Cannot write file \"" + thisYear
                                                 + "\": disk full. The file was left as it was before this save.");
    EXPECT_EQ(FileBytes(thisYear), before);
}

// What last year's file says about sizes and numbers is bounded by what it holds, and a
// file that holds another number than the one that opened it is not rolled.
TEST_F(RolloverDriverTest, LastYearsFileIsTakenOnlyForWhatItHolds)
{
    const struct {
        const char* what;
        std::function<void()> fill;
        QString innerTfn;
        std::function<void()> check; // after a rollover that went ahead
    } cases[] = {
        {"a deferred loss numbered 65535 after three others",
            [] {
                for (int number : {1, 2, 3, 65535})
                    Sheet(6, number, [number] { SetFieldStr(WorksheetTitleField, "Loss " + QString::number(number)); });
            },
            Tfn,
            [] {
                EXPECT_EQ(WorkSheetRecCount(6), 4);
                EXPECT_EQ(Title(6, 4), "Loss 65535");
            }},
        {"a rental property naming itself as its asset kind",
            [] {
                Sheet(RentalPropertyWorksheetKind, 1, [] {
                    SetFieldStr(WorksheetTitleField, "House");
                    SetFieldChecked(741);
                    SetFieldVal(744, RentalPropertyWorksheetKind);
                });
            },
            Tfn, [] { EXPECT_EQ(WorkSheetRecCount(RentalPropertyWorksheetKind), 1); }},
        {"another tax file number inside than the one that opened it", [] {}, QStringLiteral("876543210"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLastYear(c.fill);
        if (c.innerTfn != Tfn) {
            // Encrypted under this year's number, holding another.
            QByteArray image = DecryptTaxFileImage(lastYear, Tfn, true);
            image.replace(Tfn.toLatin1(), c.innerTfn.toLatin1());
            QFile file(lastYear);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(SymmetricCipher(GenerateAes256SymmetricKey(QString(), Tfn, true), image, true));
        }
        WriteThisYear();
        const QByteArray before = FileBytes(thisYear);
        const qsizetype lastYearSize = QFileInfo(lastYear).size();
        Dialogs().Reset();
        if (!c.check) {
            Dialogs().Answer(mrOk);
            EXPECT_FALSE(DoRollover(lastYear, thisYear));
            ASSERT_EQ(Dialogs().Shown().size(), 1);
            EXPECT_EQ(Dialogs().Shown()[0].text, RolloverNumberMismatchMessage);
            EXPECT_EQ(FileBytes(thisYear), before);
            EXPECT_TRUE(ReadLog().contains("|ERROR|ROLLOVER|Rollover refused"));
            continue;
        }
        ASSERT_TRUE(DoRollover(lastYear, thisYear));
        // The rolled return is of the size of what was rolled, and opens again.
        EXPECT_LT(QFileInfo(thisYear).size(), 4 * lastYearSize + 4096);
        FreeFields(true);
        TypedTFN = Tfn;
        ASSERT_EQ(TQarnFile(thisYear).Load(), LoadResultOK);
        c.check();
    }
}

} // namespace RolloverDriverTestUnit
