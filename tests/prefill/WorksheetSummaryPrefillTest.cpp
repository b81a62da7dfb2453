/*
 * Places hand-built download responses for three kinds of payment summary worksheet and checks the
 * worksheets, review labels and compare line that result. A test builds its summaries with
 * SheetSummary and SheetResponse, places them with SheetPlace, and reads the outcome back through
 * SheetTitles, SheetValue, SheetNumber and SheetReported. Worksheets and labels are global state
 * that these helpers share, so a test that loops over cases calls Fresh before each one.
 * Worksheets are numbered from 1, and their fields are read or written between CreateWorksheet and
 * FreeWorksheet.
 */
#include "PrefillTestResponses.h"

#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/WorksheetStore.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace WorksheetSummaryPrefillTestUnit {

// The differences between the worksheet kinds, so that one test body can run over several of them.
// The constants below fill it by position, so a new member must go in at the same place in each of
// them.
struct TSheetKind {
    const char* Class;
    const char* Id;
    const char* Segment;
    const char* Date;
    int Kind;
    int RecordId;
    int TaxField;
    const char* Screen;
    const char* Question;
};

const TSheetKind EmpSheet = {"TEmpTerminationPaymentPrefill", "EMP", "EmploymentTerminationPaymentSummary",
                   "EmploymentTerminationLastUpdatedDate", 1684, 726, 711, "TQ03_08a", "TQ03_08"};
// Here 725 is the record number and 712 the tax, where the other two kinds have 726 and 711. In
// this kind 726 holds a text, such as the "(ROLLOVER)" that one test writes.
const TSheetKind PenSheet = {"TNonGovtSuperPrefill", "PEN", "NonGovtSuperPensionPaymentSummary",
                   "NonGovtSuperPensionLastUpdatedDate", 1675, 725, 712, "TQ06_03", "TQ06_01"};
const TSheetKind SlsSheet = {"TNonGovtSuperLumpSumPrefill", "SLS", "NonGovtSuperLumpSumPaymentSummary",
                   "NonGovtSuperLumpSumLastUpdatedDate", 1682, 726, 711, "TQSuperLumpSum02", "TQSuperLumpSum01"};

// An empty tax leaves the member out altogether, which is how a test asks for a summary without
// tax, while "0" is still sent as a value. The entries of more go last, and a name already present
// is not replaced.
TMembers SheetSummary(const QString& payer, const QString& abn, const QString& tax, const TMembers& more = {})
{
    TMembers members = {{"PayerName", payer}, {"PayerABN", abn}, {"PaymentDate", "2015-03-02"}};
    if (!tax.isEmpty())
        members.append({"TotalAmtTaxPaid", tax});
    return members + more;
}

// Income streams carry no payment date.
std::unique_ptr<X52000> SheetResponse(const TSheetKind& k, const QList<TMembers>& summaries)
{
    QList<TMembers> fitted = summaries;
    if (k.Kind == PenSheet.Kind)
        for (TMembers& members : fitted)
            members.removeIf([](const auto& m) { return m.first == QLatin1String("PaymentDate"); });
    return SegmentResponse(QLatin1String(k.Segment), QLatin1String(k.Date), fitted);
}

// SetUp runs once for a whole test, so a loop calls this to give each case an empty start. The
// reset comes first, so that the labels are set up on the state the case will use.
void Fresh()
{
    qarn::test::ResetCoreState();
    InitialiseReviewLabels();
}

class WorksheetSummaryPrefill : public ::testing::Test {
protected:
    void SetUp() override { InitialiseReviewLabels(); }
};

void SheetPlace(const TSheetKind& k, X52000& response) { PlaceResponse(response, k.Class, k.Id); }
std::string SheetReported(const TSheetKind& k) { return ReportedLine(k.Class, k.Id); }

// A user's worksheet with a title and the value of one more field.
void AddSheet(int kind, const QString& title, int field = 0, const QString& value = QString())
{
    // The new worksheet goes behind the existing ones: with two present it becomes number 3. A
    // field of 0 means that the title alone is set.
    const int number = WorkSheetRecCount(kind) + 1;
    CreateWorksheet(kind, number);
    SetFieldStr(710, title);
    if (field)
        SetFieldStr(field, value);
    FreeWorksheet(kind, number);
}

QString SheetValue(int kind, int number, int field)
{
    // Given the number of an existing worksheet, this opens it for reading. The text is taken
    // while the worksheet is still open.
    CreateWorksheet(kind, number);
    const QString text = GetFieldStr(field);
    FreeWorksheet(kind, number);
    return text;
}

// Reads through GetFieldVal and not as text, so a zero that was entered shows up as EnteredZero.
double SheetNumber(int kind, int number, int field)
{
    CreateWorksheet(kind, number);
    const double value = GetFieldVal(field);
    FreeWorksheet(kind, number);
    return value;
}

// Plays the part of a user who edits a worksheet, before or after a run.
void SetSheetValue(int kind, int number, int field, double value)
{
    CreateWorksheet(kind, number);
    SetFieldVal(field, value);
    FreeWorksheet(kind, number);
}

// Titles come in the order of worksheet numbers, so one list comparison checks the count, the
// order and the "(PRE-FILL) " marking together.
QStringList SheetTitles(int kind)
{
    QStringList titles;
    for (int n = 1; n <= WorkSheetRecCount(kind); ++n)
        titles << SheetValue(kind, n, 710);
    return titles;
}

} // namespace WorksheetSummaryPrefillTestUnit

using namespace WorksheetSummaryPrefillTestUnit;

TEST_F(WorksheetSummaryPrefill, EmpSummariesFollowTheUsersWorksheets)
{
    for (const char* title : {"Mine 1", "Mine 2", "Mine 3"})
        AddSheet(EmpSheet.Kind, title);
    const auto response = SheetResponse(EmpSheet, {SheetSummary("Acme", "11 222 333 444", "1234.99", {{"PaymentSummaryType", "EMP"}}),
                                         SheetSummary("Bolt", "55 666 777 888", "0", {{"PaymentSummaryType", "EMP"}})});
    SheetPlace(EmpSheet, *response);
    EXPECT_EQ(SheetTitles(EmpSheet.Kind), QStringList({"Mine 1", "Mine 2", "Mine 3", "(PRE-FILL) Acme", "(PRE-FILL) Bolt"}));
    // Record numbers count the downloaded summaries, not the worksheets: worksheet 4 is the first
    // summary and so has record 1.
    EXPECT_EQ(SheetNumber(EmpSheet.Kind, 4, 726), 1);
    EXPECT_EQ(SheetNumber(EmpSheet.Kind, 5, 726), 2);
    // Cents are cut off, not rounded: 1234.99 becomes 1234.
    EXPECT_EQ(SheetNumber(EmpSheet.Kind, 4, 711), 1234);
    // A downloaded "0" is stored as EnteredZero and not as a plain 0.
    EXPECT_EQ(SheetNumber(EmpSheet.Kind, 5, 711), EnteredZero);
    EXPECT_EQ(SheetValue(EmpSheet.Kind, 4, 720), "11 222 333 444");
    EXPECT_EQ(SheetValue(EmpSheet.Kind, 4, 717), "2/03/2015");
    // The key of a data label is the screen's label, a bar and the record number, so two summaries
    // give "|1" and "|2".
    EXPECT_TRUE(DisplayDataReviewLabel("TQ03_08a|1"));
    EXPECT_TRUE(DisplayDataReviewLabel("TQ03_08a|2"));
    EXPECT_TRUE(DisplayReviewLabel("TQ03_08"));
    EXPECT_FALSE(FieldChecked(2951));
    // As the compare test below shows, the second number counts edited worksheets, the third
    // deleted ones and the sixth untouched ones. Here both summaries are untouched.
    EXPECT_EQ(SheetReported(EmpSheet), "EMP|1|0|0|0|0|2|1|^");
}

TEST_F(WorksheetSummaryPrefill, APaymentDateIsTheDayAsWritten)
{
    // Converted to UTC, the first time would fall on 1 March and the second on 3 March. The
    // expected day stays 2 March for all four, so the offset must not be applied.
    for (const char* written : {"2015-03-02T00:00:00+10:00", "2015-03-02T23:00:00-10:00", "2015-03-02T12:00:00Z",
                                "2015-03-02"}) {
        SCOPED_TRACE(written);
        Fresh();
        TMembers members = SheetSummary("Acme", "11 222 333 444", "10", {{"PaymentSummaryType", "EMP"}});
        // Overwrites the date that SheetSummary put in; passing it through more would leave two
        // PaymentDate members in the summary.
        for (auto& member : members)
            if (member.first == QLatin1String("PaymentDate"))
                member.second = QLatin1String(written);
        const auto response = SheetResponse(EmpSheet, {members});
        SheetPlace(EmpSheet, *response);
        EXPECT_EQ(SheetValue(EmpSheet.Kind, 1, 717), "2/03/2015");
    }
}

TEST_F(WorksheetSummaryPrefill, TwoEmpSummariesOfOnePayerAreMarked)
{
    struct TCase {
        const char* Type;
        bool Marked;
    };
    for (const TCase& c : {TCase{"EMP", true}, TCase{"OTHER", false}}) {
        Fresh();
        // The payer is the same, but its ABN is written once without and once with spaces, so the
        // mark must not depend on the spacing. Only the payment type differs between the two
        // cases.
        const auto response = SheetResponse(EmpSheet, {SheetSummary("Acme", "11222333444", "10", {{"PaymentSummaryType", c.Type}}),
                                             SheetSummary("Acme", "11 222 333 444", "20", {{"PaymentSummaryType", c.Type}})});
        SheetPlace(EmpSheet, *response);
        EXPECT_EQ(FieldChecked(2951), c.Marked) << c.Type;
    }
}

TEST_F(WorksheetSummaryPrefill, PenSummariesGoBeforeTheMovedWorksheets)
{
    AddSheet(PenSheet.Kind, "(ROLLOVER) Old fund", 726, "(ROLLOVER)");
    // The moved worksheet starts as record 1. Two summaries go in before it, so it must end as
    // worksheet 3 with record 3 and still hold its 500 in field 713.
    SetSheetValue(PenSheet.Kind, 1, 725, 1);
    SetSheetValue(PenSheet.Kind, 1, 713, 500);
    const auto response = SheetResponse(PenSheet, {SheetSummary("Fund A", "1", "10"), SheetSummary("Fund B", "2", "20")});
    SheetPlace(PenSheet, *response);
    EXPECT_EQ(SheetTitles(PenSheet.Kind), QStringList({"(PRE-FILL) Fund A", "(PRE-FILL) Fund B", "(ROLLOVER) Old fund"}));
    EXPECT_EQ(SheetNumber(PenSheet.Kind, 1, 725), 1);
    EXPECT_EQ(SheetNumber(PenSheet.Kind, 2, 725), 2);
    EXPECT_EQ(SheetNumber(PenSheet.Kind, 3, 725), 3);
    EXPECT_EQ(SheetNumber(PenSheet.Kind, 3, 713), 500);
    EXPECT_TRUE(DisplayDataReviewLabel("TQ06_03|2"));
    // The lookup entry of the second record's data label leads to the label of another screen,
    // with the record number kept.
    EXPECT_EQ(TReviewManager::GetReviewLabel(TReviewManager::GetLookupDataPrefixString() + "TQ06_03|2"), "TQ06_02|2");
    for (const char* label : {"TQ06_01", "TQ06_02", "TQ06_03"})
        EXPECT_TRUE(DisplayReviewLabel(label)) << label;
}

TEST_F(WorksheetSummaryPrefill, PenPlacesHoldOnlyDownloadedValues)
{
    // Each worksheet of the user holds 77 in field 716. The summary takes place 1 and pushes them
    // up by one, so a 77 left at place 1 would be a leftover of "Mine 1".
    for (const char* title : {"Mine 1", "Mine 2", "Mine 3"})
        AddSheet(PenSheet.Kind, title, 716, "77");
    const auto response = SheetResponse(PenSheet, {SheetSummary("Fund A", "1", "10")});
    SheetPlace(PenSheet, *response);
    EXPECT_EQ(SheetTitles(PenSheet.Kind), QStringList({"(PRE-FILL) Fund A", "Mine 1", "Mine 2", "Mine 3"}));
    EXPECT_EQ(SheetValue(PenSheet.Kind, 1, 716), "");
    // Worksheet 4 is now "Mine 3", whose own value has moved along with it.
    EXPECT_EQ(SheetValue(PenSheet.Kind, 4, 716), "77");
    EXPECT_EQ(SheetReported(PenSheet), "PEN|1|0|0|0|0|1|1|^");
}

TEST_F(WorksheetSummaryPrefill, ASummaryWithoutTaxStopsTheRunCleanly)
{
    for (const TSheetKind* k : {&EmpSheet, &PenSheet, &SlsSheet}) {
        Fresh();
        AddSheet(k->Kind, "Mine");
        // The second of three summaries has no tax member. The run throws there: the first keeps
        // its worksheet, the second leaves none behind, and the third is not reached.
        const auto response =
            SheetResponse(*k, {SheetSummary("First", "1", "10"), SheetSummary("Second", "2", ""), SheetSummary("Third", "3", "30")});
        SaveMessageSegment(*ResponsePayload(response.get()), StoredPayloadField);
        std::unique_ptr<TPrefillSection> section;
        EXPECT_ANY_THROW(MakeApplier(section, response.get(), k->Class, k->Id).Prefill()) << k->Class;
        // Downloaded PEN worksheets go before the user's, those of the other two kinds behind
        // them.
        const QStringList expected = k == &PenSheet ? QStringList({"(PRE-FILL) First", "Mine"})
                                               : QStringList({"Mine", "(PRE-FILL) First"});
        EXPECT_EQ(SheetTitles(k->Kind), expected) << k->Class;
        EXPECT_TRUE(DisplayReviewLabel(k->Question)) << k->Class;
    }
}

TEST_F(WorksheetSummaryPrefill, SlsDeathBenefit)
{
    const auto response =
        SheetResponse(SlsSheet, {SheetSummary("Fund A", "1", "10", {{"DeathBenefit", "Y"}, {"DeathBenefitType", "N"}}),
                       SheetSummary("Fund B", "2", "20", {{"DeathBenefit", "N"}, {"DeathBenefitType", "N"}})});
    SheetPlace(SlsSheet, *response);
    CreateWorksheet(SlsSheet.Kind, 1);
    // Both summaries carry a DeathBenefitType of N, but field 719 is ticked only where
    // DeathBenefit is Y. With DeathBenefit N it is field 718 that gets ticked.
    EXPECT_TRUE(FieldChecked(714));
    EXPECT_TRUE(FieldChecked(719));
    EXPECT_EQ(GetFieldStr(721), "Fund A");
    FreeWorksheet(SlsSheet.Kind, 1);
    CreateWorksheet(SlsSheet.Kind, 2);
    EXPECT_FALSE(FieldChecked(714));
    EXPECT_TRUE(FieldChecked(718));
    EXPECT_FALSE(FieldChecked(719));
    FreeWorksheet(SlsSheet.Kind, 2);
    EXPECT_EQ(SheetReported(SlsSheet), "SLS|1|0|0|0|0|2|1|^");
}

TEST_F(WorksheetSummaryPrefill, CompareTellsUntouchedEditedAndDeleted)
{
    for (const TSheetKind* k : {&EmpSheet, &PenSheet, &SlsSheet}) {
        Fresh();
        TMembers more = {{"TaxableComponent", "100"}, {"TaxFreeComponent", "0"}};
        if (k == &SlsSheet)
            more += TMembers{{"DeathBenefit", "Y"}};
        const auto response = SheetResponse(*k, {SheetSummary("Fund A", "11 222 333 444", "10.50", more)});
        SheetPlace(*k, *response);
        const QString id = QLatin1String(k->Id);
        EXPECT_EQ(QString::fromStdString(SheetReported(*k)), id + "|1|0|0|0|0|1|1|^") << k->Class;
        // Field 712 is the tax in PEN worksheets, so the amount to edit there is 713. The edit
        // moves the count from the sixth number of the line to the second.
        SetSheetValue(k->Kind, 1, k == &PenSheet ? 713 : 712, 101);
        EXPECT_EQ(QString::fromStdString(SheetReported(*k)), id + "|1|1|0|0|0|0|1|^") << k->Class;
        // The deleted worksheet counts in the third number, and the last number drops to 0.
        DeleteWorksheet2(k->Kind, 1);
        EXPECT_EQ(QString::fromStdString(SheetReported(*k)), id + "|1|0|1|0|0|0|0|^") << k->Class;
    }
}

TEST_F(WorksheetSummaryPrefill, ASecondRunReplacesTheEarlierWorksheets)
{
    MakeReviewLabelVisible("TQ03_08");
    const auto first = SheetResponse(EmpSheet, {SheetSummary("Acme", "1", "10"), SheetSummary("Bolt", "2", "20")});
    SheetPlace(EmpSheet, *first);
    // The user's worksheet is added as number 3, behind Acme and Bolt. The second run removes
    // those two, which makes it number 1, and then adds Cole behind it.
    AddSheet(EmpSheet.Kind, "Mine");
    const auto second = SheetResponse(EmpSheet, {SheetSummary("Cole", "3", "30")});
    SheetPlace(EmpSheet, *second);
    EXPECT_EQ(SheetTitles(EmpSheet.Kind), QStringList({"Mine", "(PRE-FILL) Cole"}));
    EXPECT_FALSE(DisplayDataReviewLabel("TQ03_08a|prefilled before"));
    // The second run has a single summary, so the label of the earlier second record must go.
    EXPECT_FALSE(DisplayDataReviewLabel("TQ03_08a|2"));
    // A response without the segment has status 0: the run only removes.
    const auto empty = SheetResponse(EmpSheet, {});
    std::unique_ptr<TPrefillSection> section;
    IPrefill& applier = MakeApplier(section, empty.get(), EmpSheet.Class, EmpSheet.Id);
    EXPECT_EQ(applier.PrefillStatus(nullptr), psNoData);
    // With nothing put in place of the removed worksheets, the "prefilled before" label appears;
    // after the second run, which did replace them, it was absent.
    applier.RemovePrefilledData();
    EXPECT_EQ(SheetTitles(EmpSheet.Kind), QStringList({"Mine"}));
    EXPECT_TRUE(DisplayDataReviewLabel("TQ03_08a|prefilled before"));
}
