/*
 * Checks how downloaded payment summaries become the records of the TDVLPCollection and
 * TDAIPCollection sections. Store replaces the two global ModelPrefill hooks, Loaded creates a
 * section and runs its LoadPrefillData step, and the tests read the items and the download date.
 * The last test leaves those hooks at their defaults and supplies data one level lower, through
 * PrefillResponseHooks, so the path from stored segments to records runs as well.
 */
#include "QarnFramework/Common/RunTime.h"
#include "core/PrefillResponses.h"
#include "model/ModelPrefill.h"
#include "model/QarnSection.h"

#include <gtest/gtest.h>

namespace DownloadedBusinessSummariesTestUnit {

class DownloadedBusinessSummaries : public ::testing::Test {
protected:
    // Assigning a default object restores the default hooks, so a lambda installed by one test
    // cannot answer the loads of another.
    void SetUp() override { ModelPrefill() = TModelPrefill(); }
    void TearDown() override { ModelPrefill() = TModelPrefill(); }

    // The stored list of the section's field holds these payment summaries.
    void Store(const QList<TModelPrefillItem>& summaries, const QString& lastDownloaded = QString())
    {
        // Both lambdas capture by value because the hooks are called after Store has returned;
        // references to its parameters would dangle by then.
        ModelPrefill().LoadList = [summaries](const QString&, const QString& list) {
            // This check runs on each call of the hook, so a section asking for another list fails
            // the test even if its records look right.
            EXPECT_EQ(list, "BusinessAndPersonalServiceIncomePaymentSummary");
            return std::optional<QList<TModelPrefillItem>>(summaries);
        };
        ModelPrefill().LastDownloaded = [lastDownloaded](const QString&) { return lastDownloaded; };
    }
    static std::unique_ptr<TQarnSection> Loaded(const char* className, bool infoOnly)
    {
        std::unique_ptr<TQarnSection> section = CreateModelObject(QString::fromLatin1(className));
        section->RunLoad(TLoadOp::LoadPrefillData, nullptr, infoOnly);
        return section;
    }
};

TEST_F(DownloadedBusinessSummaries, PaymentTypesDecideTheRecordsAndTheirReturnItems)
{
    // The five summaries cover type 3, type 4, no type at all, and two types without a flag of
    // their own, 0 and 7.
    Store({{{"PaymentType", "3"}, {"ClientABN", "11222333444"}, {"GrossPaymentAmt", "1234567.891"}},
           {{"PaymentType", "4"}, {"ClientABN", "99"}, {"GrossPaymentAmt", "0"}},
           {{"GrossPaymentAmt", "-5"}, {"PaymentDate", "2014-09-30T15:45:00"}},
           {{"PaymentType", "0"}},
           {{"PaymentType", "7"}}},
          QStringLiteral("3/07/2014 9:15:00"));
    const auto all = Loaded("TDVLPCollection", false);
    ASSERT_EQ(all->AsCollection()->Count(), 5);
    // The stored text is read day first, 3 July and not 7 March. A TDateTime holds the time as a
    // fraction of a day, so date and time can be added.
    EXPECT_DOUBLE_EQ(all->DateTimeValue("DateDownloaded").Value(), EncodeDate(2014, 7, 3) + EncodeTime(9, 15, 0, 0));

    const TQarnSection& three = *all->AsCollection()->Items(0);
    EXPECT_EQ(three.StringValue("PayeeABN").Value(), "11222333444");
    // The amount is rounded to two decimals and grouped: 1234567.891 becomes 1,234,567.89.
    EXPECT_EQ(three.StringValue("GrossPaymentAmt").Value(), "1,234,567.89");
    const QStringList flags = {"PaymentType001", "PaymentType002", "PaymentType003", "PaymentType004"};
    auto flagsOf = [&](const TQarnSection& record) {
        QList<bool> set;
        for (const QString& flag : flags)
            set.append(record.BooleanValue(flag.toLatin1().constData()).Value());
        return set;
    };
    auto itemsOf = [](const TQarnSection& record) {
        return QStringList{record.StringValue("GPATaxItem").Value(), record.StringValue("TWTaxItem").Value(),
                           record.StringValue("RESCTaxItem").Value()};
    };
    // The flag numbers do not follow the type numbers: type 3 sets PaymentType001, while type 4
    // sets PaymentType004.
    EXPECT_EQ(flagsOf(three), (QList<bool>{true, false, false, false}));
    EXPECT_EQ(itemsOf(three), (QStringList{"*", "*", "*"}));
    EXPECT_TRUE(three.BooleanValue("NoteIT2").Value());

    const TQarnSection& four = *all->AsCollection()->Items(1);
    // The stored "99" is not shown as an ABN but cleared, whereas the eleven digits of the first
    // record are kept.
    EXPECT_TRUE(four.StringValue("PayeeABN").IsNull());
    EXPECT_EQ(four.StringValue("GrossPaymentAmt").Value(), "0.00");
    EXPECT_EQ(flagsOf(four), (QList<bool>{false, false, false, true}));
    // Type 4 is the case with definite return items, and NoteIT2 is off for it. The "*" records
    // have the note on.
    EXPECT_EQ(itemsOf(four), (QStringList{"9", "9", "IT2"}));
    EXPECT_FALSE(four.BooleanValue("NoteIT2").Value());

    const TQarnSection& none = *all->AsCollection()->Items(2);
    EXPECT_EQ(none.StringValue("GrossPaymentAmt").Value(), "-5.00");
    // The stored time of 15:45 is dropped; the value is the bare date.
    EXPECT_DOUBLE_EQ(none.DateTimeValue("PaymentDate").Value(), EncodeDate(2014, 9, 30));
    EXPECT_EQ(itemsOf(none), (QStringList{"", "", ""}));
    // Without a type the items are empty texts, not null, while a name missing from the summary is
    // null.
    EXPECT_FALSE(none.StringValue("GPATaxItem").IsNull());
    EXPECT_TRUE(none.StringValue("PayerName").IsNull());
    // An unknown type is not treated like a missing one: no flag is set, but the items are "*" and
    // the note is on.
    for (int i : {3, 4}) {
        const TQarnSection& other = *all->AsCollection()->Items(i);
        EXPECT_EQ(flagsOf(other), (QList<bool>{false, false, false, false}));
        EXPECT_EQ(itemsOf(other), (QStringList{"*", "*", "*"}));
        EXPECT_TRUE(other.BooleanValue("NoteIT2").Value());
    }

    const auto infoOnly = Loaded("TDVLPCollection", true);
    // With infoOnly, three of the same five summaries remain, and the type 3 record is still the
    // first.
    ASSERT_EQ(infoOnly->AsCollection()->Count(), 3);
    EXPECT_EQ(infoOnly->AsCollection()->Items(0)->StringValue("PayeeABN").Value(), "11222333444");
}

TEST_F(DownloadedBusinessSummaries, EmptyListsMissingDatesAndBadAmounts)
{
    Store({}, QStringLiteral("3/07/2014 9:15:00"));
    auto section = CreateModelObject(QStringLiteral("TDVLPCollection"));
    // The date is set by hand first: an empty list must leave it alone, even though the hook
    // offers a newer download date.
    section->DateTimeValue("DateDownloaded").SetValue(EncodeDate(2013, 1, 1));
    section->RunLoad(TLoadOp::LoadPrefillData, nullptr, false);
    EXPECT_EQ(section->AsCollection()->Count(), 0);
    EXPECT_DOUBLE_EQ(section->DateTimeValue("DateDownloaded").Value(), EncodeDate(2013, 1, 1));

    Store({{{"PayerName", "Acme"}, {"TotalAmtTaxPaid", "1234.5"}, {"PayerCAC", "C1"}}});
    const auto daip = Loaded("TDAIPCollection", false);
    ASSERT_EQ(daip->AsCollection()->Count(), 1);
    // Records without a known download date still load; the date is then null.
    EXPECT_TRUE(daip->DateTimeValue("DateDownloaded").IsNull());
    const TQarnSection& record = *daip->AsCollection()->Items(0);
    // Some values have other names in the section than in the stored list: TotalAmtTaxPaid fills
    // TotalAmtTaxPayed, and PayerCAC fills PayerACA.
    EXPECT_EQ(record.StringValue("TotalAmtTaxPayed").Value(), "1,234.50");
    EXPECT_EQ(record.StringValue("PayerACA").Value(), "C1");
    EXPECT_TRUE(record.StringValue("GrossPaymentAmt").IsNull());

    // A malformed amount is shown as stored; the load goes on.
    Store({{{"GrossPaymentAmt", "not a number"}}, {{"GrossPaymentAmt", "1"}}});
    const auto malformed = Loaded("TDAIPCollection", false);
    ASSERT_EQ(malformed->AsCollection()->Count(), 2);
    EXPECT_EQ(malformed->AsCollection()->Items(0)->StringValue("GrossPaymentAmt").Value(), "not a number");
    EXPECT_EQ(malformed->AsCollection()->Items(1)->StringValue("GrossPaymentAmt").Value(), "1.00");
}

TEST_F(DownloadedBusinessSummaries, SectionsReadTheirFieldsThroughTheStoredSegments)
{
    QList<int> fields;
    // The hook records each field number it is asked for. The final comparison therefore checks
    // which field belongs to which section, and that each load asks just once.
    PrefillResponseHooks().LoadSegmentList = [&](int field, const QString&) {
        fields.append(field);
        return std::optional<QList<TPrefillSegmentValues>>(QList<TPrefillSegmentValues>{{{"PaymentType", "1"}}});
    };
    EXPECT_EQ(Loaded("TDAIPCollection", false)->AsCollection()->Count(), 1);
    EXPECT_EQ(Loaded("TDVLPCollection", false)->AsCollection()->Count(), 1);
    EXPECT_EQ(fields, (QList<int>{2404, 2726}));
    // The hook refers to the local list by reference and TearDown does not reset it, so it has to
    // be removed before the test ends. The load that follows shows that without stored segments
    // there are no records.
    PrefillResponseHooks() = TPrefillResponseHooks();
    EXPECT_EQ(Loaded("TDVLPCollection", false)->AsCollection()->Count(), 0);
}

} // namespace DownloadedBusinessSummariesTestUnit
