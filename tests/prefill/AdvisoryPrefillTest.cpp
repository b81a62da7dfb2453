// Reminders, advisories, alerts, rental addresses, spouse details and the Medicare
// statement: what each keeps, marks and reports as its status.
#include "PrefillResponses.h"

#include "prefill/MedicarePrefill.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

#include <gtest/gtest.h>

namespace AdvisoryPrefillTestUnit {

// An unset flag leaves the member out altogether instead of sending "N".
QString Flag(const char* member, bool set) { return set ? PrefillItem(member, QStringLiteral("Y")) : QString(); }

// With both flags false the segment is still there, empty but dated.
QString Expenses(bool reminder, bool swe, const char* day)
{
    return "<WorkRelatedExpenses>" + Flag("WorkRelatedExpensesReminderFlag", reminder) +
           Flag("SweAdvisoryReminderFlag", swe) + "</WorkRelatedExpenses>" +
           PrefillDate("WorkRelatedExpensesLastUpdatedDate", day);
}

// The date is a sibling that follows the segment, not a member of it, so a test can change the
// date and the contents separately.
QString PriorYear(const QString& members, const char* day)
{
    return "<PriorYearData>" + members + "</PriorYearData>" + PrefillDate("PriorYearDataLastUpdatedDate", day);
}

QString Losses(const char* amount) { return PrefillItem("CGTLossesCarryForward", QLatin1String(amount)); }
QString ForeignFlag() { return Flag("ForeignIncomeFlag", true); }

// A null previous means there was no earlier download. This is more than a query: several tests
// below count on the status call alone to clear marks that no longer apply.
TPrefillStatus StatusOf(const char* className, X52000* current, const X52000* previous)
{
    return TPrefillApplierUnderTest(className, current)->PrefillStatus(previous);
}

// Takes no previous response, because the section compares with what is already saved in the
// fields. The cast is to a reference, so a section without the interface throws std::bad_cast and
// fails the test.
TPrefillStatus InformationOnlyStatus(X52000* current)
{
    std::unique_ptr<TPrefillSection> section = CreatePrefillSection(QStringLiteral("TCarryForwardCapitalLosses"));
    section->SetResponseData(current);
    return dynamic_cast<IInformationOnly&>(*section).GetPrefillStatus();
}

} // namespace AdvisoryPrefillTestUnit

using namespace AdvisoryPrefillTestUnit;

// Each case applies the previous response, optionally wipes the saved copies, and then asks for
// the status of the current one. The same date gives no update, a later date gives an update, and
// wiped copies make either look like a first download.
TEST(RemindersPrefill, StatusFollowsBothSegmentsAndTheSavedCopies)
{
    const struct {
        QString previous; // empty: no previous response
        QString current;
        bool emptySaved;
        TPrefillStatus status;
    } cases[] = {
        {{}, Expenses(true, false, "2015-07-01"), false, psDataDownloaded},
        {Expenses(true, false, "2015-07-01"), Expenses(true, false, "2015-07-01"), false, psNoUpdatedDataAvailable},
        {Expenses(true, false, "2015-07-01"), Expenses(true, false, "2015-08-01"), false, psUpdatedDataDownloaded},
        {Expenses(true, false, "2015-07-01"), Expenses(true, false, "2015-07-01"), true, psDataDownloaded},
        {PriorYear(ForeignFlag(), "2015-07-01"), PriorYear(ForeignFlag(), "2015-09-01"), false, psUpdatedDataDownloaded},
        {PriorYear(ForeignFlag(), "2015-07-01"), PriorYear(ForeignFlag(), "2015-09-01"), true, psDataDownloaded},
        // A prior-year reminder the previous download did not have is new.
        {Expenses(true, false, "2015-07-01"),
         Expenses(true, false, "2015-07-01") + PriorYear(ForeignFlag(), "2015-07-01"), false, psDataDownloaded},
    };
    for (const auto& c : cases) {
        // Fields outlive a pass of the loop, so the copies saved by one case would otherwise
        // decide the status of the next.
        ClearField(2432);
        ClearField(2403);
        std::unique_ptr<X52000> previous;
        if (!c.previous.isEmpty()) {
            previous = PrefillResponseOf(c.previous);
            ApplyPrefill("TRemindersPrefill", *previous);
        }
        // Has to come after the previous response is applied, since applying it is what fills
        // these fields. The previous response itself is still passed on, which shows that it is
        // not enough without the saved copies.
        if (c.emptySaved) {
            ClearField(2432);
            ClearField(2403);
        }
        const auto current = PrefillResponseOf(c.current);
        EXPECT_EQ(StatusOf("TRemindersPrefill", current.get(), previous.get()), c.status) << qPrintable(c.current);
    }
}

TEST(RemindersPrefill, AdvisoryAndLossesMarks)
{
    // Only the other advisory flag: the item applies, but the deduction pages are not led
    // to the advisory.
    const auto swe = PrefillResponseOf(Expenses(false, true, "2015-07-01"));
    EXPECT_EQ(StatusOf("TRemindersPrefill", swe.get(), nullptr), psDataDownloaded);
    ApplyPrefill("TRemindersPrefill", *swe);
    EXPECT_FALSE(FieldChecked(2589));

    // Losses that are zero or negative do not count as data when they are the only member,
    // although the segment is present and dated.
    const auto zero = PrefillResponseOf(PriorYear(Losses("0"), "2015-07-01"));
    EXPECT_EQ(StatusOf("TRemindersPrefill", zero.get(), nullptr), psNoData);
    const auto negativeAlone = PrefillResponseOf(PriorYear(Losses("-5"), "2015-07-01"));
    EXPECT_EQ(StatusOf("TRemindersPrefill", negativeAlone.get(), nullptr), psNoData);

    // The same negative amount next to a foreign income flag no longer hides the segment: 2466
    // becomes 1. The expenses reminder is what checks 2589, unlike the other advisory flag above.
    const auto negative = PrefillResponseOf(PriorYear(Losses("-5") + ForeignFlag(), "2015-07-01") +
                                            Expenses(true, false, "2015-07-01"));
    ApplyPrefill("TRemindersPrefill", *negative);
    EXPECT_EQ(GetFieldVal(2466), 1);
    EXPECT_TRUE(FieldChecked(2589));

    // A later download without reminders takes both marks away.
    const auto none = PrefillResponseOf(PriorYear(Losses("0"), "2015-08-01"));
    // No apply follows here; the status call itself empties 2466 and unchecks 2589.
    EXPECT_EQ(StatusOf("TRemindersPrefill", none.get(), negative.get()), psNoData);
    EXPECT_TRUE(IsNULL(2466));
    EXPECT_FALSE(FieldChecked(2589));
}

// Follows 2466 through its states: empty before anything is applied, 1 after new data, 2 after a
// repeat of the saved data. The information-only status reads differently in each, so every
// response is applied before its status is asked for.
TEST(RemindersPrefill, CarriedForwardLossesAreNewThenUnchanged)
{
    const auto first = PrefillResponseOf(PriorYear(Losses("1200.50"), "2015-07-01"));
    EXPECT_EQ(InformationOnlyStatus(first.get()), psNoData) << "field 2466 is still empty";
    ApplyPrefill("TRemindersPrefill", *first);
    EXPECT_EQ(InformationOnlyStatus(first.get()), psDataDownloaded);
    EXPECT_EQ(GetFieldVal(2466), 1);

    // The run stores the response in 2338 only after this status: that is the previous one.
    SavePrefillDataToFieldsArray(*first);
    // Same amount and same date as the saved response, which is what turns 2466 from 1 to 2.
    const auto repeat = PrefillResponseOf(PriorYear(Losses("1200.50"), "2015-07-01"));
    ApplyPrefill("TRemindersPrefill", *repeat);
    EXPECT_EQ(InformationOnlyStatus(repeat.get()), psNoUpdatedDataAvailable);
    EXPECT_EQ(GetFieldVal(2466), 2);

    // The repeat was never saved, so this is compared with the first response: 900 dated September
    // against 1200.50 dated July.
    const auto changed = PrefillResponseOf(PriorYear(Losses("900"), "2015-09-01"));
    ApplyPrefill("TRemindersPrefill", *changed);
    EXPECT_EQ(InformationOnlyStatus(changed.get()), psUpdatedDataDownloaded);
}

namespace AdvisoryPrefillTestUnit {

// The count and the day vary separately, so a test can add an entry while the date stays the same.
QString Securities(int count, const char* day)
{
    QString list;
    for (int i = 0; i < count; ++i)
        list += "<CGTSecuritiesType>" + PrefillItem("IssuerName", QStringLiteral("Issuer %1").arg(i)) + "</CGTSecuritiesType>";
    return "<CGTSoldSecurities><CGTSecurities>" + list + "</CGTSecurities></CGTSoldSecurities>" +
           PrefillDate("CGTSoldSecuritiesLastUpdatedDate", day);
}

// A null day leaves the date element out. The years run up from 2012, so two alerts give 2012 and
// 2013.
QString Alerts(int count, const char* day)
{
    QString list;
    for (int i = 0; i < count; ++i)
        list += "<NonLodgerReminderType>" + PrefillItem("NonLodgmentYear", QString::number(2012 + i)) +
                "</NonLodgerReminderType>";
    return "<NonLodgerReminders>" + list + "</NonLodgerReminders>" +
           (day ? PrefillDate("NonLodgerRemindersLastUpdatedDate", day) : QString());
}

// Zero schedules still give a dated segment with an empty list, which leaves the invalid address
// flag as the only thing that can count as data.
QString Rental(int schedules, const char* invalid)
{
    QString list;
    for (int i = 0; i < schedules; ++i)
        list += "<RentalScheduleType><PropertyAddress>" + PrefillItem("Line1", QStringLiteral("%1 Main St").arg(i)) +
                "</PropertyAddress></RentalScheduleType>";
    return "<RentalIncome>" + PrefillItem("InvalidRentalAddressInd", QLatin1String(invalid)) + "<RentalSchedules>" +
           list + "</RentalSchedules></RentalIncome>" + PrefillDate("RentalIncomeLastUpdatedDate", "2015-07-01");
}

} // namespace AdvisoryPrefillTestUnit

TEST(AdvisoryPrefill, StatusCountsTheEntriesAsWellAsTheDate)
{
    InitialiseReviewLabels();
    const auto before = PrefillResponseOf(Securities(2, "2015-07-01"));
    ApplyPrefill("TCGTSecuritiesPrefill", *before);
    EXPECT_TRUE(DisplayReviewLabel(QStringLiteral("TQCGT_01")));

    const auto same = PrefillResponseOf(Securities(2, "2015-07-01"));
    EXPECT_EQ(StatusOf("TCGTSecuritiesPrefill", same.get(), before.get()), psNoUpdatedDataAvailable);
    // Three entries against two under the same date are enough for an update.
    const auto oneMore = PrefillResponseOf(Securities(3, "2015-07-01"));
    EXPECT_EQ(StatusOf("TCGTSecuritiesPrefill", oneMore.get(), before.get()), psUpdatedDataDownloaded);
    // An empty segment is no data, even though an earlier response had some.
    const auto undated = PrefillResponseOf("<CGTSoldSecurities/>");
    EXPECT_EQ(StatusOf("TCGTSecuritiesPrefill", undated.get(), before.get()), psNoData);

    // The same pair gave psNoUpdatedDataAvailable above. With 2851 empty it reads as a first
    // download.
    ClearField(2851);
    EXPECT_EQ(StatusOf("TCGTSecuritiesPrefill", same.get(), before.get()), psDataDownloaded);
}

TEST(AdvisoryPrefill, NonLodgerAlertsMarkAndUnmark)
{
    const auto alerts = PrefillResponseOf(Alerts(2, "2015-07-01"));
    ApplyPrefill("TNonLodgerAlertsPrefill", *alerts);
    EXPECT_TRUE(FieldChecked(2710));

    // A segment that lost its date after one that had it counts as changed, without raising.
    const auto undated = PrefillResponseOf(Alerts(2, nullptr));
    EXPECT_EQ(StatusOf("TNonLodgerAlertsPrefill", undated.get(), alerts.get()), psUpdatedDataDownloaded);

    // Nothing came back at all, and the status call alone takes the mark away again.
    const auto gone = PrefillResponseOf(QString());
    EXPECT_EQ(StatusOf("TNonLodgerAlertsPrefill", gone.get(), alerts.get()), psNoData);
    EXPECT_FALSE(FieldChecked(2710));
}

TEST(AdvisoryPrefill, RentalAddressesAndTheInvalidAddressMark)
{
    InitialiseReviewLabels();
    // Checked by hand so that there is a mark for the status call to remove.
    SetFieldChecked(2592);
    const auto empty = PrefillResponseOf(Rental(0, "N"));
    EXPECT_EQ(StatusOf("TRentalPropAddrPrefill", empty.get(), nullptr), psNoData);
    EXPECT_FALSE(FieldChecked(2592));

    // No addresses, but the "Y" flag alone makes this data. It checks 2593 and leaves 2592
    // unchecked.
    const auto invalid = PrefillResponseOf(Rental(0, "Y"));
    EXPECT_EQ(StatusOf("TRentalPropAddrPrefill", invalid.get(), nullptr), psDataDownloaded);
    ApplyPrefill("TRentalPropAddrPrefill", *invalid);
    EXPECT_TRUE(FieldChecked(2593));
    EXPECT_FALSE(FieldChecked(2592));
    EXPECT_TRUE(DisplayReviewLabel(QStringLiteral("TQ16_01|prefill")));

    // Real addresses with "N" swap the two marks: 2592 goes on and the 2593 left by the previous
    // step goes off.
    const auto addresses = PrefillResponseOf(Rental(2, "N"));
    ApplyPrefill("TRentalPropAddrPrefill", *addresses);
    EXPECT_TRUE(FieldChecked(2592));
    EXPECT_FALSE(FieldChecked(2593));
}

namespace AdvisoryPrefillTestUnit {

// Spouse details sit inside the prior-year segment and so share its date.
QString Spouse(const QString& members, const char* day)
{
    return PriorYear("<SpouseDetail>" + members + "</SpouseDetail>", day);
}

} // namespace AdvisoryPrefillTestUnit

TEST(PersonalDetailsPrefill, SpouseDetailsLandOnlyWherePresent)
{
    InitialiseReviewLabels();
    // These two values stand for members the response below does not carry, and they must survive
    // the apply.
    SetFieldStr(580, QStringLiteral("Typed"));
    SetFieldStr(265, QStringLiteral("01/01/1970"));
    // The spaces around F are deliberate: the value must still be recognised and check 251, not
    // 250.
    const auto response = PrefillResponseOf(Spouse(PrefillItem("Gender", QStringLiteral(" F ")) +
                                                        PrefillItem("FamilyName", QStringLiteral("Citizen")),
                                                    "2015-07-01"));
    ApplyPrefill("TPersonalDetailsPrefill", *response);
    EXPECT_TRUE(FieldChecked(251));
    EXPECT_FALSE(FieldChecked(250));
    EXPECT_EQ(GetFieldStr(262), "Citizen");
    EXPECT_EQ(GetFieldStr(580), "Typed");
    EXPECT_EQ(GetFieldStr(265), "01/01/1970");
    EXPECT_TRUE(FieldChecked(2998));
    EXPECT_TRUE(DisplayReviewLabel(QStringLiteral("TWelcome06i")));

    // Now the member is present, so it replaces the date set earlier. The day loses its leading
    // zero while the month keeps it: 4/03/1980.
    const auto born = PrefillResponseOf(Spouse(PrefillItem("DateOfBirth", QStringLiteral("1980-03-04T00:00:00.000Z")), "2015-07-01"));
    ApplyPrefill("TPersonalDetailsPrefill", *born);
    EXPECT_EQ(GetFieldStr(265), "4/03/1980");
}

// A downloaded date is the day as the agency wrote it, whatever the zone it names.
TEST(PersonalDetailsPrefill, TheSpousesDateOfBirthIsTheDayAsWritten)
{
    InitialiseReviewLabels();
    // Converting to UTC would move the first value back to 14 March (14:00) and the second on to
    // 16 March (09:00). All five must stay on the 15th.
    for (const char* written : {"1980-03-15T00:00:00+10:00", "1980-03-15T23:00:00-10:00", "1980-03-15T23:30:00Z",
                                "1980-03-15T00:00:00", "1980-03-15"}) {
        SCOPED_TRACE(written);
        // Without this, the date from the previous pass would satisfy the check even if nothing
        // were written.
        ClearField(265);
        const auto born = PrefillResponseOf(Spouse(PrefillItem("DateOfBirth", QLatin1String(written)), "2015-07-01"));
        ApplyPrefill("TPersonalDetailsPrefill", *born);
        EXPECT_EQ(GetFieldStr(265), "15/03/1980");
    }
}

TEST(PersonalDetailsPrefill, ARepeatAnswerKeepsTheSavedDetails)
{
    const auto first = PrefillResponseOf(Spouse(PrefillItem("FamilyName", QStringLiteral("Citizen")), "2015-07-01"));
    ApplyPrefill("TPersonalDetailsPrefill", *first);
    const auto later = PrefillResponseOf(Spouse(PrefillItem("FamilyName", QStringLiteral("Other")), "2015-09-01"));
    EXPECT_EQ(StatusOf("TPersonalDetailsPrefill", later.get(), first.get()), psUpdatedDataDownloaded);
    // The same two responses gave an update a moment ago; "N" in 2366 turns that into no update.
    SetFieldStr(2366, QStringLiteral("N"));
    EXPECT_EQ(StatusOf("TPersonalDetailsPrefill", later.get(), first.get()), psNoUpdatedDataAvailable);
    // 2366 still holds "N" here, so an empty 2403 takes precedence over it.
    ClearField(2403);
    EXPECT_EQ(StatusOf("TPersonalDetailsPrefill", later.get(), first.get()), psDataDownloaded);
    // The prior-year segment is present and has a later date, but without a spouse in it there is
    // nothing for this section.
    const auto noSpouse = PrefillResponseOf(PriorYear(ForeignFlag(), "2015-09-01"));
    EXPECT_EQ(StatusOf("TPersonalDetailsPrefill", noSpouse.get(), first.get()), psNoData);
}

namespace AdvisoryPrefillTestUnit {

QString Expense(const char* service, const char* charge, const char* benefits)
{
    return "<MedicalExpensesType>" + PrefillItem("ServiceType", QLatin1String(service)) +
           PrefillItem("ChargeAmt", QLatin1String(charge)) + PrefillItem("TotalBenefitsPaid", QLatin1String(benefits)) +
           "</MedicalExpensesType>";
}

QString Member(const char* given, const QString& expenses)
{
    return "<MemberDetailsType>" + PrefillItem("GivenName", QLatin1String(given)) + "<MedicalExpenses>" + expenses +
           "</MedicalExpenses></MemberDetailsType>";
}

// Two members with three expenses between them. The row counts and the comparison strings below
// depend on those numbers, and the statement carries no date.
QString Statement()
{
    return "<MedicareData><MemberDetails>" +
           Member("Ann", Expense("Surgery", "500.40", "300") + Expense("Optical", "120", "20")) +
           Member("Bob", Expense("Dental", "80", "0")) + "</MemberDetails></MedicareData>";
}

// One row of the grid, which is stored as a flat list of seven cells per row. The fifth cell is
// "N" here and "Y" in the rows placed from a statement.
const QStringList UserRow = {"Chemist", "40", "0", "40", "N", "1", ""};

// Counts calls to the totals hook for as long as it lives. The hook captures this object, so the
// destructor must replace it or a later call would reach a dead counter. It puts back a hook that
// does nothing, not the one that was there before.
struct TOffsetTotalsCounter {
    TOffsetTotalsCounter() { CalcHooks().CalculateMedicalExpensesOffsetTotals = [this] { ++calls; }; }
    ~TOffsetTotalsCounter() { CalcHooks().CalculateMedicalExpensesOffsetTotals = [] {}; }
    int calls = 0;
};

} // namespace AdvisoryPrefillTestUnit

TEST(MedicarePrefill, StatementRowsFollowTheUsersRowsAndLeaveThemAlone)
{
    InitialiseReviewLabels();
    TOffsetTotalsCounter totals;
    StoreFieldList(500, UserRow);
    SetFieldChecked(2);
    SetFieldChecked(3010);
    SetFieldChecked(2455);
    const auto response = PrefillResponseOf(Statement());
    EXPECT_EQ(StatusOf("TMedicarePrefill", response.get(), nullptr), psDataDownloaded);
    ApplyPrefill("TMedicarePrefill", *response);
    // Amounts lose their cents, so 500.40 becomes 500. Numbering runs on across members and skips
    // the user's own row.
    const QStringList placed = {"1 - Medicare - Ann - Surgery", "500", "300", "0", "Y", "0", "",
                                "2 - Medicare - Ann - Optical", "120", "20",  "0", "Y", "0", "",
                                "3 - Medicare - Bob - Dental",  "80",  "0",   "0", "Y", "0", ""};
    EXPECT_EQ(*GetFieldLst(500), UserRow + placed);
    EXPECT_TRUE(FieldChecked(3020));
    EXPECT_TRUE(DisplayReviewLabel(QStringLiteral("TQT8_01")));
    // Once for the whole statement, not once for each of the three rows.
    EXPECT_EQ(totals.calls, 1);
    // The 3 is the number of placed rows that still match the statement. The user's row is not
    // counted.
    EXPECT_EQ(TPrefillApplierUnderTest("TMedicarePrefill", nullptr, "MEDINET")->Compare(), "MEDINET|1|0|0|0|0|3|1|^");

    // A changed amount counts as modified; rows the user deleted count as deleted.
    (*GetFieldLst(500))[UserRow.size() + 1] = QStringLiteral("450");
    EXPECT_EQ(TPrefillApplierUnderTest("TMedicarePrefill", nullptr, "MEDINET")->Compare(), "MEDINET|1|1|0|0|0|2|1|^");

    // Removes the placed rows only.
    ClearMedicareGridData();
    EXPECT_EQ(*GetFieldLst(500), UserRow);
    // With every placed row gone, the members are counted, not their expenses.
    EXPECT_EQ(TPrefillApplierUnderTest("TMedicarePrefill", nullptr, "MEDINET")->Compare(), "MEDINET|1|0|2|0|0|0|0|^");
}

TEST(MedicarePrefill, ASecondStatementIsPlacedOnlyWhenTheUserAsks)
{
    SetFieldChecked(2);
    SetFieldChecked(3010);
    SetFieldChecked(2455);
    const auto first = PrefillResponseOf(Statement());
    ApplyPrefill("TMedicarePrefill", *first);
    const auto second = PrefillResponseOf(Statement());
    // The two statements are identical, yet this counts as an update. The status call also
    // unchecks 2455, which keeps the apply below from placing rows.
    EXPECT_EQ(StatusOf("TMedicarePrefill", second.get(), first.get()), psUpdatedDataDownloaded);
    EXPECT_FALSE(FieldChecked(2455));
    ApplyPrefill("TMedicarePrefill", *second);
    // The rows of the first statement are gone as well, so the grid is empty and not merely
    // unchanged.
    EXPECT_TRUE(GetFieldLst(500)->isEmpty());

    // The screens place the stored statement when the user answers Yes there.
    PrefillStoredMedicalExpense();
    // Three rows of seven cells, 21 in all: the statement is placed once, not added to earlier
    // rows.
    EXPECT_EQ(GetFieldLst(500)->size(), 3 * 7);
    EXPECT_TRUE(FieldChecked(2455));
}

TEST(MedicarePrefill, ANonResidentGetsRowsButNoTotalsOrLabels)
{
    InitialiseReviewLabels();
    TOffsetTotalsCounter totals;
    // Fields 3 and 3011 take the place of 2 and 3010 in the tests above; 2455 is checked as
    // before, so rows are still placed.
    SetFieldChecked(3);
    SetFieldChecked(3011);
    SetFieldChecked(2455);
    const auto response = PrefillResponseOf(Statement());
    ApplyPrefill("TMedicarePrefill", *response);
    EXPECT_EQ(GetFieldLst(500)->size(), 3 * 7);
    // The counter was installed before the apply, so zero means the hook was never called.
    EXPECT_EQ(totals.calls, 0);
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQT8_01")));
    EXPECT_FALSE(FieldChecked(3020));
}
