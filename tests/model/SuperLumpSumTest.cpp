/*
 * Exercises the lump sum worksheet in three ways: loading it from stored field records, writing it
 * back, and reading the sections built for print and pre-fill. StoreRecords puts the table of
 * sample records into the global field store, and each test then loads worksheets or sections and
 * compares them with that table by position. The fields, the validation services and the pre-fill
 * services are shared global state, so the fixtures reset what a test may have changed. The
 * records must be stored before anything is loaded from them.
 */
#include "LoadedSection.h"

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "model/ModelPrefill.h"
#include "model/QarnDataSuperLumpSum.h"
#include "validation/ValidationServices.h"

#include <gtest/gtest.h>

#include <optional>

namespace SuperLumpSumTestUnit {

class SuperLumpSums : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeFields(true);
        InitFields();
    }
    // A test may put a function pointer into the global services. Assigning a default-constructed
    // object removes it, so a later test does not start with it installed.
    void TearDown() override { ValidationServices() = TValidationServices(); }
};

struct Record {
    // Empty means that field 726 is not written at all, which differs from writing a zero.
    const char* Id;
    std::initializer_list<int> Boxes;
    double Taxed;
    // The answer read back: none, or True/False with its type.
    std::optional<bool> Answer;
    const char* Type;
};

// Box 718 reads as No, even with 714 ticked as in the third row. 714 with 719 reads as Yes of type
// N, and 714 with 720 as Yes of type R. With no box there is no answer. The taxed amounts all
// differ, so a sum shows which rows went into it.
const Record Records[] = {
    {"", {718}, 100, false, ""},
    {"3", {718}, 200, false, ""},
    {"", {714, 718}, 400, false, ""},
    {"", {714, 719}, 1000, true, "N"},
    {"", {714, 720}, 2000, true, "R"},
    {"", {}, 5000, std::nullopt, ""},
};

void StoreRecords()
{
    // Records are numbered from 1 while worksheet items count from 0, so Records[i] is stored as
    // record i + 1 and read back as Items(i).
    int number = 0;
    for (const Record& record : Records)
        StoreRecord(TSuperLumpSumWorksheet::Kind, ++number, [&] {
            SetFieldStr(721, QStringLiteral("Acme Super"));
            if (*record.Id)
                SetFieldNum(726, QString::fromLatin1(record.Id).toInt());
            for (const int box : record.Boxes)
                SetFieldChecked(box);
            SetFieldVal(712, record.Taxed);
        });
}

TEST_F(SuperLumpSums, ItemsReadTheirNameAndDeathBenefitAnswerFromTheRecords)
{
    StoreRecords();
    TSuperLumpSumWorksheet worksheet;
    worksheet.Load();
    ASSERT_EQ(worksheet.Count(), 6);
    EXPECT_EQ(worksheet.Items(0)->GetTitleStr(), "Acme Super");
    // The second record is the one row with an id in field 726, and that id is what brings the
    // prefix into its title.
    EXPECT_EQ(worksheet.Items(1)->GetTitleStr(), "(PRE-FILL) Acme Super");
    for (int i = 0; i < 6; ++i) {
        const Record& record = Records[i];
        const TSuperLumpSum& item = *worksheet.Items(i);
        // A null pointer stands for an unanswered question. This has to be an ASSERT because the
        // lines below dereference the pointer whenever the table holds an answer.
        ASSERT_EQ(item.IsDeathBenefit() != nullptr, record.Answer.has_value()) << i;
        if (record.Answer) {
            EXPECT_EQ(item.IsDeathBenefit()->Value(), *record.Answer) << i;
        }
        EXPECT_EQ(item.Values().StringValue("DeathBenefitType").Value(), record.Type) << i;
    }

    // The edit rule's sum: answered "No" only; the unanswered lump sum is left out.
    ValidationServices().SuperLumpSumTaxedElementsNotDeathBenefit = &SuperLumpSumTaxedElementsNotDeathBenefit;
    // The three No rows give 100 + 200 + 400 = 700. The Yes rows, 1000 and 2000, and the
    // unanswered 5000 would each change the total if they were counted.
    EXPECT_DOUBLE_EQ(ValidationServices().SuperLumpSumTaxedElementsNotDeathBenefit(), 700);
}

TEST_F(SuperLumpSums, LoadItemWritesTheTypeBoxesAndNoDateAsNoText)
{
    StoreRecords();
    TSuperLumpSumWorksheet worksheet;
    worksheet.Load();
    TSuperLumpSum& added = static_cast<TSuperLumpSum&>(worksheet.Add());
    added.Values().StringValue("PayerName").SetValue(QStringLiteral("Added"));
    added.Values().StringValue("Name").SetValue(QStringLiteral("Added"));
    added.Values().StringValue("DeathBenefitType").SetValue(QStringLiteral("R"));
    added.AnswerDeathBenefit().SetValue(true);
    // A null ID has to come back as null after the save and reload, which the last comparison in
    // the loop checks for this item too.
    added.Values().IntegerValue("ID").Clear();

    // Over a record holding other answers.
    CreateWorksheet(TSuperLumpSumWorksheet::Kind, 9);
    // Box 719 and the date are filled first because the item has type R and no date. LoadItem must
    // therefore clear what is already in the record, and not merely add its own boxes.
    SetFieldChecked(719);
    SetFieldStr(716, QStringLiteral("1/07/2014"));
    added.LoadItem();
    EXPECT_TRUE(FieldChecked(720));
    EXPECT_FALSE(FieldChecked(719));
    EXPECT_TRUE(FieldChecked(714));
    EXPECT_EQ(GetFieldStr(716), "");
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), "Added");
    // The scratch record goes before the save, so the count of 7 below is the six stored records
    // plus the added item.
    FreeWorksheet(TSuperLumpSumWorksheet::Kind, 9);

    worksheet.Save();
    TSuperLumpSumWorksheet again;
    again.Load();
    ASSERT_EQ(again.Count(), 7);
    // Compares the worksheet in memory with the reloaded one item by item. Index 6 is the added
    // lump sum and the others come from the table.
    for (int i = 0; i < 7; ++i) {
        const TSuperLumpSum& before = *worksheet.Items(i);
        const TSuperLumpSum& after = *again.Items(i);
        EXPECT_EQ(after.GetTitleStr(), before.GetTitleStr()) << i;
        EXPECT_EQ(after.IsDeathBenefit() != nullptr, before.IsDeathBenefit() != nullptr) << i;
        EXPECT_EQ(after.Values().StringValue("DeathBenefitType").Value(),
                  before.Values().StringValue("DeathBenefitType").Value()) << i;
        EXPECT_DOUBLE_EQ(after.Values().DoubleValue("TaxedElement").Value(),
                         before.Values().DoubleValue("TaxedElement").Value()) << i;
        EXPECT_EQ(after.Values().IntegerValue("ID").IsNull(), before.Values().IntegerValue("ID").IsNull()) << i;
    }
}

TEST_F(SuperLumpSums, ThePrintedLumpSumsSpellTheAnswerAndTheType)
{
    StoreRecords();
    // Writes the entered-zero marker over the amount of record 1. The printed section must turn it
    // into a plain 0 that is not null, while the answer of that record still prints as N.
    StoreRecord(TSuperLumpSumWorksheet::Kind, 1, [] { SetFieldVal(712, EnteredZero); });
    const auto printed = LoadedSection("TSuperLumpSumWorksheetFormatted");
    ASSERT_EQ(printed->AsCollection()->Count(), 6);
    const TQarnSection& zero = *printed->AsCollection()->Items(0);
    EXPECT_DOUBLE_EQ(zero.DoubleValue("TaxedElement").Value(), 0);
    EXPECT_FALSE(zero.DoubleValue("TaxedElement").IsNull());
    EXPECT_EQ(zero.StringValue("DeathBenefit").Value(), "N");
    EXPECT_EQ(zero.StringValue("DeathBenefitType").Value(), "N/A");
    EXPECT_EQ(printed->AsCollection()->Items(3)->StringValue("DeathBenefit").Value(), "Y");
    EXPECT_EQ(printed->AsCollection()->Items(3)->StringValue("DeathBenefitType").Value(), "Non-dependant");
    // Item 4 has type R and prints the same text as an item with no type; type N is the one
    // spelled out here.
    EXPECT_EQ(printed->AsCollection()->Items(4)->StringValue("DeathBenefitType").Value(), "N/A");
    const TQarnSection& unanswered = *printed->AsCollection()->Items(5);
    // Unanswered gives a false that is not null, just like No. The empty DeathBenefit text is what
    // tells the two apart.
    EXPECT_FALSE(unanswered.BooleanValue("IsDeathBenefit").Value());
    EXPECT_FALSE(unanswered.BooleanValue("IsDeathBenefit").IsNull());
    EXPECT_EQ(unanswered.StringValue("DeathBenefit").Value(), "");
    // The records are left as they were.
    EXPECT_EQ(WorkSheetRecCount(TSuperLumpSumWorksheet::Kind), 6);
}

} // namespace SuperLumpSumTestUnit

namespace SuperLumpSumTestUnit {

class DownloadedLumpSums : public SuperLumpSums {
protected:
    void TearDown() override
    {
        ModelPrefill() = TModelPrefill();
        // The override replaces the base version, so the validation services are reset only if it
        // is called here.
        SuperLumpSums::TearDown();
    }
    // The stored message holds these payment summaries.
    static void Store(const QList<TModelPrefillItem>& summaries, const QString& lastDownloaded)
    {
        // The list is captured by value because callers pass temporaries that are gone by the time
        // a section loads. The two expectations run inside the load and check which stored list it
        // asks for.
        ModelPrefill().LoadList = [summaries](const QString& id, const QString& list) {
            EXPECT_EQ(id, "SLS");
            EXPECT_EQ(list, "NonGovtSuperLumpSumPaymentSummary");
            return std::optional<QList<TModelPrefillItem>>(summaries);
        };
        ModelPrefill().LastDownloaded = [lastDownloaded](const QString&) { return lastDownloaded; };
    }
};

TEST_F(DownloadedLumpSums, PaymentSummariesOfTheStoredMessage)
{
    // Nothing has been stored yet, so the default services must give an empty collection.
    EXPECT_EQ(LoadedSection("TSuperLumpSumWorksheetPrefilled")->AsCollection()->Count(), 0);

    // Names are cut at 76 characters: the 80 letters here come back as 76, and the second summary,
    // with exactly 76, keeps them all.
    const QString long80(80, QLatin1Char('P'));
    Store({{{"PayerName", long80},
            {"PayerABN", "51824753556"},
            {"TaxableComponent", "1234.50"},
            {"PaymentDate", "2014-07-01"},
            {"DeathBenefit", "N"},
            {"DeathBenefitType", "R"}},
           {{"PayerName", QString(76, QLatin1Char('Q'))}, {"DeathBenefit", "Y"}, {"DeathBenefitType", "N"}},
           {}},
          QString());
    const auto downloaded = LoadedSection("TSuperLumpSumWorksheetPrefilled");
    ASSERT_EQ(downloaded->AsCollection()->Count(), 3);
    EXPECT_TRUE(downloaded->DateTimeValue("DateDownloaded").IsNull());
    const TQarnSection& first = *downloaded->AsCollection()->Items(0);
    EXPECT_EQ(first.StringValue("PayerName").Value(), QString(76, QLatin1Char('P')));
    EXPECT_DOUBLE_EQ(first.DoubleValue("TaxedElement").Value(), 1234.5);
    EXPECT_DOUBLE_EQ(first.DateTimeValue("PaymentDate").Value(), EncodeDate(2014, 7, 1));
    EXPECT_FALSE(first.BooleanValue("IsDeathBenefit").Value());
    // The summary carries type R but answers N, so the type is dropped. The second summary answers
    // Y and keeps its type.
    EXPECT_EQ(first.StringValue("DeathBenefitType").Value(), "");
    EXPECT_TRUE(first.DoubleValue("TaxWithheld").IsNull());
    const TQarnSection& second = *downloaded->AsCollection()->Items(1);
    EXPECT_EQ(second.StringValue("PayerName").Value().size(), 76);
    EXPECT_TRUE(second.BooleanValue("IsDeathBenefit").Value());
    EXPECT_EQ(second.StringValue("DeathBenefitType").Value(), "N");
    EXPECT_TRUE(second.StringValue("PayerABN").IsNull());
    const TQarnSection& bare = *downloaded->AsCollection()->Items(2);
    EXPECT_FALSE(bare.BooleanValue("IsDeathBenefit").Value());
    // A summary without any entries still gets a definite false and an empty PayerCAC, neither of
    // them null, whereas a missing PayerABN or TaxWithheld stays null.
    EXPECT_FALSE(bare.BooleanValue("IsDeathBenefit").IsNull());
    EXPECT_EQ(bare.StringValue("PayerCAC").Value(), "");
    EXPECT_FALSE(bare.StringValue("PayerCAC").IsNull());

    Store({{}}, QStringLiteral("3/07/2014 9:15:00"));
    const auto dated = LoadedSection("TSuperLumpSumWorksheetPrefilled");
    // The text is read day first, so 3/07 is 3 July. Date and time add up because the value counts
    // days, with the time as a fraction: 9:15 is 9.25 / 24.
    EXPECT_DOUBLE_EQ(dated->DateTimeValue("DateDownloaded").Value(), EncodeDate(2014, 7, 3) + EncodeTime(9, 15, 0, 0));
}

} // namespace SuperLumpSumTestUnit
