/*
 * Runs payment summary downloads of several kinds through their appliers and checks the grid rows,
 * annuity records, totals and status each leaves behind. The builders turn member lists into a
 * response, Place applies it to the shared field store, Rows and Record read the result, and
 * Reported compares the stored download with what the grids hold now. Grids are flat string lists
 * with a fixed number of cells per row, and a marker cell tells which applier wrote a row. There
 * is no fixture: the tests expect grids they did not fill themselves to be empty at the start.
 */
#include "PrefillTestResponses.h"
#include "prefill/DINBPrefill.h"
#include "prefill/PrefillTypes.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"

#include <gtest/gtest.h>

#include <functional>

namespace DINBPrefillTestUnit {

const QString DinbSegment = QStringLiteral("IndividualNonBusinessPaymentSummary");
void Fill(TSoapObject& entry, const TMembers& members) { FillEntry(entry, members); }

// A summary with the mandatory members, of the income type, and the further members.
TMembers Summary(const QString& payer, const QString& abn, const QString& tax, const TMembers& more,
                 const QString& incomeType = QStringLiteral("S"))
{
    // An empty income type leaves the member out altogether instead of supplying an empty value,
    // which the tests use for summaries of no stated type.
    TMembers members = {{"PaymentSummaryType", "I"}, {"PayerABN", abn}, {"PayerName", payer}, {"TotalAmtTaxPaid", tax}};
    if (!incomeType.isEmpty())
        members.append({"IncomeType", incomeType});
    return members + more;
}

// The summaries as a response's segment with its date twin.
std::unique_ptr<X52000> Response(const QList<TMembers>& summaries, const QString& segment = DinbSegment,
                                 const QString& dateTwin = QStringLiteral("IndividualNonBusinessLastUpdatedDate"))
{
    return SegmentResponse(segment, dateTwin, summaries);
}

// The returned reference points into the object that section owns, so section must stay alive
// while the applier is used. A null response is enough for a removal.
IPrefill& Applier(std::unique_ptr<TPrefillSection>& section, X52000* response, const char* className = "TDINBPrefill")
{
    return MakeApplier(section, response, className, "DINB");
}

void Place(X52000& response, const char* className = "TDINBPrefill") { PlaceResponse(response, className, "DINB"); }

// The line starts with DINB for each applier class, because that key is passed whatever the class.
// Of the numbers after the leading 1, the first counts modified rows, the second deleted rows and
// the fifth unchanged rows: "DINB|1|1|1|0|0|1|1|^" means one of each. The tests also expect an
// empty line where there is nothing to compare.
std::string Reported(const char* className = "TDINBPrefill") { return ReportedLine(className, "DINB"); }

void SetRecordedStatus(const QString& applierClass, const char* status)
{
    SetRecordedPrefillStatus(applierClass, status);
}

// The cast to a reference throws std::bad_cast if the class does not implement IInformationOnly,
// so a wrong class name fails the test instead of giving a status.
TPrefillStatus InformationOnly(const char* className)
{
    std::unique_ptr<TPrefillSection> info = CreatePrefillSection(QString::fromLatin1(className));
    return dynamic_cast<IInformationOnly&>(*info).GetPrefillStatus();
}

QStringList Rows(int field) { return ListOf(field); }

// Gives the share of the tax withheld that goes to one kind of row, as text in whole dollars, so
// that it can be compared without rounding noise. The entry is filled directly and never placed,
// which keeps the split apart from the grids.
QString Tax(const TMembers& members, int kind)
{
    std::unique_ptr<TSoapObject> entry = NewPrefillObject(QStringLiteral("IndividualNonBusinessPaymentSummaryType"));
    Fill(*entry, members);
    return FormatFloat(QStringLiteral("0"), MoneyMath::ToDollars(TDINBPrefill::GetTaxWithheld(*entry, kind)));
}

struct TRecord {
    QString Title;
    QString Name;
    double Gross = 0;
    QString Origin;
    int RecordId = 0;
};

// Copies the fields out before the worksheet is freed, so the result stays valid when records are
// later moved or removed.
TRecord Record(int number)
{
    CreateWorksheet(1680, number);
    TRecord r{GetFieldStr(710), GetFieldStr(720), GetFieldVal(712), GetFieldStr(726), int(GetFieldVal(725))};
    FreeWorksheet(1680, number);
    return r;
}

} // namespace DINBPrefillTestUnit

using namespace DINBPrefillTestUnit;

// Shares are handed out in turn. Allowances take the tax up to one dollar less than their own
// amount and the rest flows on to CDEP: with allowances of 100 and tax of 400 they take 99 and
// CDEP gets 301, with tax of 50 they take all 50. A gross payment takes the whole tax, as in the
// first case, where 800 of allowances get 0.
TEST(DINBPrefill, TheTaxWithheldIsSplitAmongTheKinds)
{
    struct TCase {
        TMembers Amounts;
        QString Tax;
        QList<std::pair<int, QString>> Shares;
    };
    const QList<TCase> cases = {
        {{{"GrossPaymentAmt", "52000"}, {"TotalAllowancesAmt", "800"}}, "9000", {{0, "9000"}, {1, "0"}}},
        {{{"TotalAllowancesAmt", "100"}, {"CDEPPaymentAmt", "500"}}, "400", {{1, "99"}, {2, "301"}, {0, "0"}}},
        {{{"TotalAllowancesAmt", "100"}, {"CDEPPaymentAmt", "500"}}, "50", {{1, "50"}, {2, "0"}}},
        {{{"TotalAllowancesAmt", "1000"}, {"CDEPPaymentAmt", "500"}}, "400", {{1, "400"}, {2, "0"}}},
        {{{"LumpSumE", "2000"}}, "300", {{4, "300"}, {0, "0"}, {3, "0"}}},
        // Allowances below a dollar take nothing and the tax flows on.
        {{{"TotalAllowancesAmt", "0.50"}, {"CDEPPaymentAmt", "500"}}, "400", {{1, "0"}, {2, "400"}}},
        // A negative salary amount gives every row nothing.
        {{{"GrossPaymentAmt", "-5"}, {"TotalAllowancesAmt", "100"}}, "40", {{0, "0"}, {1, "0"}}},
    };
    // The streamed text names the tax and the kind, since a failing expectation inside these loops
    // would not otherwise show which case it belongs to.
    for (const TCase& c : cases)
        for (const auto& [kind, share] : c.Shares)
            EXPECT_EQ(Tax(c.Amounts + TMembers{{"TotalAmtTaxPaid", c.Tax}}, kind), share)
                << c.Tax.toStdString() << " kind " << kind;
}

TEST(DINBPrefill, ASalarySummaryFillsEveryKind)
{
    // The length matters: grid 447 takes the first 36 characters of the name, whereas the others
    // take it whole with the ABN behind it.
    const QString name = QStringLiteral("Acme Industrial Holdings Pty Ltd Number1"); // 40 characters
    // A row typed by the user, nine cells long. The checks on grid 401 skip it with mid(9), and it
    // must still be in front after the second download.
    SetFieldLst(401, new QStringList{"Newstart", "100", "0", "", "", "", "", "", "0"});
    auto response = Response({Summary(name, "12345678901", "9000",
                                      {{"GrossPaymentAmt", "52000.50"},
                                       {"LumpSumA", "100"},
                                       {"LumpSumAType", "R"},
                                       {"TotalAllowancesAmt", "800"},
                                       {"CDEPPaymentAmt", "300"},
                                       {"ExemptForeignEmploymentIncomeAmt", "1000"},
                                       {"LumpSumE", "200"},
                                       {"ReportedFringeBenefits", "3000"},
                                       {"ReportableEmployerSuperContributionsAmt", "4000"},
                                       {"UnionAndProfessionalFees", "250.50"},
                                       {"WorkplaceGivingAmt", "20"}}),
                              Summary("Bolt", "98765432109", "10",
                                      {{"UnionAndProfessionalFees", "251.50"}, {"CDEPPaymentAmt", "40"}})});
    Place(*response);
    const QString nameAbn = name + " 12345678901";
    // 52000.50 becomes 52001, and the salary row carries the full tax of 9000, so the other rows
    // of this summary show 0. Bolt has no gross payment and therefore no salary row.
    EXPECT_EQ(Rows(404), (QStringList{"12345678901", "", "52001", "100", "R", "0", "9000", "", "", "Y", "0", "",
                                      "Y1DINB", "1"}));
    EXPECT_EQ(Rows(405), (QStringList{nameAbn, "800", "0", "Y", "0", "", "1"}));
    // Bolt's tax of 10 goes to its CDEP row, as there is neither a salary nor an allowance to take
    // it.
    EXPECT_EQ(Rows(401).mid(9), (QStringList{"CDEP from " + nameAbn, "300", "0", "Y", "0", "PAYG", "PAYG1", "", "1",
                                             "CDEP from Bolt 98765432109", "40", "10", "Y", "0", "PAYG", "PAYG2", "",
                                             "2"}));
    EXPECT_EQ(Rows(1394), (QStringList{nameAbn, "1000", "", "", "Y", "0", "", "1"}));
    EXPECT_EQ(Rows(447), (QStringList{name.left(36), "200", "0", "Y", "0", "", "Y22DINB", "1"}));
    EXPECT_EQ(Rows(403), (QStringList{nameAbn, "3000", "Y", "0", "", "IT1DINB", "1"}));
    EXPECT_EQ(Rows(2712), (QStringList{nameAbn, "4000", "Y", "0", "", "IT2DINB", "1"}));
    // Fees ending in half a dollar go to the even dollar: 250.50 gives 250 and 251.50 gives 252.
    // The gross payment above is rounded differently, so the two must not share one rounding rule.
    EXPECT_EQ(Rows(453), (QStringList{nameAbn + " Union/professional association fees", "250.00", "Y", "0", "", "1",
                                      "Bolt 98765432109 Union/professional association fees", "252.00", "Y", "0", "",
                                      "2"}));
    EXPECT_EQ(Rows(459), (QStringList{nameAbn + " Workplace giving", "20", "Y", "0", "", "1"}));
    EXPECT_TRUE(FieldChecked(2835));
    EXPECT_TRUE(FieldChecked(2837));
    EXPECT_TRUE(FieldChecked(2446));
    // The 11 unchanged rows are two in grid 401, two in 453 and one in each of the seven others.
    EXPECT_EQ(Reported(), "DINB|1|0|0|0|0|11|1|^");

    // Removal keeps the user's rows and those of other appliers; downloading twice
    // equals once.
    QStringList& salary = *GetFieldLst(404);
    // Marker Y1FEI makes this a row of another applier. It has the same 14 cells as the row of
    // this one and differs in origin, not in shape.
    salary += QStringList{"55555555555", "", "700", "0", "", "0", "0", "", "", "Y", "0", "", "Y1FEI", "1"};
    GetFieldLst(2712)->append(QStringList{"Bolt 1", "9", "Y", "0", "", "DVLP", "1"});
    GetFieldLst(401)->append(QStringList{"Pension", "9", "1", "Y", "0", "Y1GOVTPAY", "", "", "1"});
    const QStringList salaryOnce = Rows(404);
    const QStringList it2Once = Rows(2712);
    const QStringList y5Once = Rows(401);
    Place(*response);
    EXPECT_EQ(Rows(404).size(), salaryOnce.size());
    // The applier drops its own row and appends a new one, so the foreign row moves to the front
    // and the replaced row, equal in content, follows it.
    EXPECT_EQ(Rows(404).mid(14), salaryOnce.mid(0, 14));
    EXPECT_EQ(Rows(404).mid(0, 14), salaryOnce.mid(14));
    EXPECT_TRUE(Rows(2712).contains("DVLP"));
    EXPECT_TRUE(Rows(401).contains("Y1GOVTPAY"));
    EXPECT_EQ(Rows(401).mid(0, 9), y5Once.mid(0, 9));
    EXPECT_EQ(Rows(2712).size(), it2Once.size());
    EXPECT_EQ(Reported(), "DINB|1|0|0|0|0|11|1|^");
}

TEST(DINBPrefill, CompareCountsDeletedAndModifiedRowsButNeverTheTax)
{
    auto response = Response({Summary("Acme", "12345678901", "900",
                                      {{"GrossPaymentAmt", "5200"}, {"TotalAllowancesAmt", "80"}}),
                              Summary("Bolt", "98765432109", "100", {{"GrossPaymentAmt", "1000"}})});
    Place(*response);
    EXPECT_EQ(Reported(), "DINB|1|0|0|0|0|3|1|^");
    QStringList& salary = *GetFieldLst(404);
    // Cell 6 is the tax of the first salary row. Changing it from 900 to 1 leaves all three rows
    // counted as unchanged.
    salary[6] = QStringLiteral("1");
    EXPECT_EQ(Reported(), "DINB|1|0|0|0|0|3|1|^");
    // Takes out Bolt's whole 14-cell row, which counts as deleted. Together with the allowance
    // changed from 80 to 81, that leaves Acme's salary row as the one unchanged.
    salary.remove(14, 14);
    (*GetFieldLst(405))[1] = QStringLiteral("81");
    EXPECT_EQ(Reported(), "DINB|1|1|1|0|0|1|1|^");
}

TEST(DINBPrefill, AnnuitiesTakeTheTopRecordsAndGoAgainOnRemoval)
{
    // The label is registered first because the test later expects TQ06_01 to be displayed.
    TReviewManager::AddFormClassLookupItem("TQ06_01", "Annuities", 1, "Annuities");
    SetFieldVal(2450, 0);
    // Two plain records and one rollover, whose field 725 holds its own record number. That number
    // has to follow when the record moves, so it is checked again after each placement.
    for (int n : {1, 2, 3}) {
        CreateWorksheet(1680, n);
        SetFieldStr(710, n == 3 ? "Rolled" : QString("Mine %1").arg(n));
        SetFieldVal(712, 100 * n);
        if (n == 3) {
            SetFieldStr(726, "(ROLLOVER)");
            SetFieldVal(725, 3);
        }
        FreeWorksheet(1680, n);
    }
    // Longer than a title can take: the name is cut to 76 characters behind the prefix.
    const QString longName = QString(80, QLatin1Char('N'));
    // Income type P sends a summary to the annuity records. The third summary has no income type
    // and gives neither a record nor a salary row, so two entries are counted in the report.
    auto response = Response({Summary("Fund A", "11111111111", "300.70",
                                      {{"GrossPaymentAmt", "5000.90"}, {"DeductibleUPPAmt", "1000.20"}}, "P"),
                              Summary(longName, " 22222222222 ", "0", {{"GrossPaymentAmt", "40"}}, "P"),
                              Summary("Salary", "33333333333", "0", {{"GrossPaymentAmt", "40"}}, QString())});
    Place(*response);
    EXPECT_TRUE(Rows(404).isEmpty());
    ASSERT_EQ(WorkSheetRecCount(1680), 5);
    const TRecord first = Record(1);
    EXPECT_EQ(first.Title, "(PRE-FILL) Fund A");
    EXPECT_EQ(first.Name, "Fund A");
    // Cents are cut off, not rounded: 5000.90 gives 5000, the tax of 300.70 gives 300, and the
    // amount less the deductible part of 1000.20 gives 4000.
    EXPECT_EQ(first.Gross, 5000);
    EXPECT_EQ(first.RecordId, 1);
    CreateWorksheet(1680, 1);
    EXPECT_EQ(GetFieldVal(714), 4000);
    EXPECT_EQ(GetFieldVal(715), 300);
    FreeWorksheet(1680, 1);
    const TRecord second = Record(2);
    EXPECT_EQ(second.Title, "(PRE-FILL) " + longName.left(76));
    EXPECT_EQ(second.RecordId, 2);
    CreateWorksheet(1680, 2);
    // The blanks around the ABN in the download are trimmed before it is stored.
    EXPECT_EQ(GetFieldStr(711), "22222222222");
    FreeWorksheet(1680, 2);
    EXPECT_EQ(Record(3).Title, "Mine 1");
    EXPECT_EQ(Record(3).Gross, 100);
    EXPECT_EQ(Record(4).Title, "Mine 2");
    EXPECT_EQ(Record(5).Title, "Rolled");
    // Two records were inserted above, so the rollover moved from 3 to 5 and its stored number was
    // renumbered with it.
    EXPECT_EQ(Record(5).RecordId, 5);
    EXPECT_TRUE(DisplayReviewLabel("TQ06_01"));
    EXPECT_TRUE(DisplayDataReviewLabel("TQ06_06|1"));
    EXPECT_EQ(Reported(), "DINB|1|0|0|0|0|2|1|^");

    // Downloading again gives the same records and labels.
    Place(*response);
    // Still five: the two earlier records were removed before the new ones went in, and the
    // rollover's number came back to 5 instead of drifting.
    ASSERT_EQ(WorkSheetRecCount(1680), 5);
    EXPECT_EQ(Record(1).Title, "(PRE-FILL) Fund A");
    EXPECT_EQ(Record(3).Title, "Mine 1");
    EXPECT_EQ(Record(5).RecordId, 5);
    EXPECT_TRUE(DisplayDataReviewLabel("TQ06_06|2"));
    EXPECT_FALSE(DisplayDataReviewLabel("TQ06_06|prefilled before"));
    EXPECT_EQ(Reported(), "DINB|1|0|0|0|0|2|1|^");

    CreateWorksheet(1680, 1);
    // One amount changed from 5000 to 4000 turns one of the two unchanged records into a modified
    // one.
    SetFieldVal(712, 4000);
    FreeWorksheet(1680, 1);
    EXPECT_EQ(Reported(), "DINB|1|1|0|0|0|1|1|^");

    std::unique_ptr<TPrefillSection> section;
    // Removal goes by origin, not content: the record whose amount was just edited goes as well,
    // and the user's three move back up to 1 to 3.
    Applier(section, response.get()).RemovePrefilledData();
    ASSERT_EQ(WorkSheetRecCount(1680), 3);
    EXPECT_EQ(Record(1).Title, "Mine 1");
    EXPECT_EQ(Record(3).Title, "Rolled");
    EXPECT_FALSE(DisplayDataReviewLabel("TQ06_06|1"));
    EXPECT_TRUE(DisplayDataReviewLabel("TQ06_06|prefilled before"));
    // The download is still stored, so its two summaries now count as deleted.
    EXPECT_EQ(Reported(), "DINB|1|0|2|0|0|0|0|^");
}

TEST(DINBPrefill, AMissingMandatoryMemberStopsThePlacement)
{
    // Lacks the mandatory ABN but carries other income of a single cent, which is enough for the
    // information-only class to have something to report further down.
    TMembers noAbn = Summary("Acme", "1", "10", {{"GrossPaymentAmt", "100"}, {"OtherIncome", "0.01"}});
    noAbn.removeIf([](const auto& m) { return m.first == "PayerABN"; });
    auto response = Response({noAbn});
    SaveMessageSegment(*ResponsePayload(response.get()), StoredPayloadField);
    std::unique_ptr<TPrefillSection> section;
    // The missing member already shows when the status is judged, before anything is placed, so
    // the salary grid stays empty.
    EXPECT_EQ(Applier(section, response.get()).PrefillStatus(nullptr), psDataIntegrityError);
    EXPECT_TRUE(LoadMessageSegment(2406) != nullptr);
    EXPECT_TRUE(Rows(404).isEmpty());

    // Other income marks the information-only class with the applier's recorded status.
    SetRecordedStatus("TDINBPrefill", "5");
    EXPECT_EQ(InformationOnly("TDINBPaymentSummaries"), psDataIntegrityError);
    // Other income of 0 counts as none, and the information-only class falls back to no data.
    auto none = Response({Summary("Acme", "1", "10", {{"OtherIncome", "0"}})});
    Place(*none);
    EXPECT_EQ(InformationOnly("TDINBPaymentSummaries"), psNoData);
}

// The summaries placed are those of the payload as it stands when placing, whatever
// changed since the status was judged.
TEST(DINBPrefill, APayloadChangedAfterItsStatusIsPlacedAsItStands)
{
    // Acme starts without an income type and would give no salary row. The type is added to the
    // payload after the status was judged, so its row shows that placing reads the payload anew
    // and keeps no selection from the earlier call.
    auto response = Response({Summary("Acme", "111", "10", {{"GrossPaymentAmt", "100"}}, QString()),
                              Summary("Bolt", "222", "20", {{"GrossPaymentAmt", "200"}})});
    SaveMessageSegment(*ResponsePayload(response.get()), StoredPayloadField);
    std::unique_ptr<TPrefillSection> section;
    IPrefill& applier = Applier(section, response.get());
    ASSERT_EQ(applier.PrefillStatus(nullptr), psDataDownloaded);
    Fill(ResponsePayload(response.get())->ItemAt(DinbSegment, 0), {{"IncomeType", "S"}});
    applier.Prefill();
    const QStringList rows = Rows(404);
    EXPECT_TRUE(rows.contains("111"));
    EXPECT_TRUE(rows.contains("222"));

    // Judged for one response, placing another.
    auto other = Response({Summary("Cove", "333", "30", {{"GrossPaymentAmt", "300"}})});
    ASSERT_EQ(applier.PrefillStatus(nullptr), psDataDownloaded);
    // Swaps the response under the same applier. The row of 333 must appear and that of 111 must
    // go, although the last status was judged for the first response.
    section->SetResponseData(other.get());
    applier.Prefill();
    EXPECT_TRUE(Rows(404).contains("333"));
    EXPECT_FALSE(Rows(404).contains("111"));
}

namespace DINBPrefillTestUnit {

const QString FeiSegment = QStringLiteral("ForeignEmploymentIncomePaymentSummary");

// Holds the members each foreign summary needs, the two period dates among them; a test drops one
// of these to provoke the error. Amounts are left to the caller, because an absent amount and a
// zero one are both tested.
TMembers Foreign(const QString& payer, const QString& abn, const QString& type, const TMembers& amounts)
{
    return TMembers{{"PayerABN", abn},
                    {"PayerName", payer},
                    {"PaymentPeriodStartDate", "2014-07-01T00:00:00Z"},
                    {"PaymentPeriodEndDate", "2015-06-30T00:00:00Z"},
                    {"IncomeType", type}} +
           amounts;
}

std::unique_ptr<X52000> ForeignResponse(const QList<TMembers>& summaries)
{
    return Response(summaries, FeiSegment, QStringLiteral("ForeignEmploymentIncomeLastUpdatedDate"));
}

} // namespace DINBPrefillTestUnit

TEST(FEIPrefill, AForeignSummaryLandsInItsGrids)
{
    // Registers the labels before the download, so that each can be checked as displayed or not.
    // The fringe benefit label is included to show that an amount of 0 leaves it off.
    for (const char* label : {"TQ03_07", "TQForeignIncome_03", "TQ15_13", "TQ19_02", "TQ19_04",
                              "TQEmployerSuperContributions_02", "TQTotalFringeBenefitAmount_02"})
        TReviewManager::AddFormClassLookupItem(label, label, 1, label);
    // A salary row from the other applier, which must stay in front; its marker Y1DINB keeps it
    // out of this applier's replacements.
    SetFieldLst(404, new QStringList{"11111111111", "", "700", "0", "", "0", "0", "", "", "Y", "0", "", "Y1DINB", "1"});
    auto response = ForeignResponse({Foreign("Overseas Co", "99999999999", "F",
                                             {{"GrossPaymentAmt", "50000"},
                                              {"LumpSumE", "300"},
                                              {"LumpSumA", "0"},
                                              {"ReportableFringeBenefitsAmt", "0"},
                                              {"ReportableEmployerSuperContributionsAmt", "4000"}}),
                                     Foreign("Zero Co", "88888888888", "F", {{"GrossPaymentAmt", "0"}}),
                                     Foreign("Joint Co", "77777777777", "J", {{"GrossPaymentAmt", "900"}})});
    Place(*response, "TFEIPrefill");
    EXPECT_EQ(Rows(404).mid(14), (QStringList{"99999999999", "", "50000", "0", "", "", "0", "", "", "Y", "0", "",
                                              "Y1FEI", "1"}));
    // Foreign income adds up the amounts: 50000 + 300 + 0 = 50300. Zero Co gets a row here even
    // with 0 but none in the salary grid, and type J gets none at all.
    EXPECT_EQ(Rows(2747), (QStringList{"Overseas Co 99999999999", "50300", "", "0", "Y", "0", "", "Y20FEI", "1",
                                       "Zero Co 88888888888", "0", "", "0", "Y", "0", "", "Y20FEI", "2"}));
    EXPECT_EQ(Rows(447), (QStringList{"Overseas Co", "300", "0", "Y", "0", "", "Y24FEI", "1"}));
    EXPECT_EQ(Rows(2712), (QStringList{"Overseas Co 99999999999", "4000", "Y", "0", "", "IT2FEI", "1"}));
    EXPECT_TRUE(Rows(403).isEmpty());
    EXPECT_TRUE(FieldChecked(2446));
    for (const char* label : {"TQ03_07", "TQForeignIncome_03", "TQ15_13", "TQ19_02", "TQ19_04",
                              "TQEmployerSuperContributions_02"})
        EXPECT_TRUE(DisplayReviewLabel(label)) << label;
    EXPECT_FALSE(DisplayReviewLabel("TQTotalFringeBenefitAmount_02"));
    // Five rows: one salary, two foreign income, one lump sum E and one super contribution.
    EXPECT_EQ(Reported("TFEIPrefill"), "DINB|1|0|0|0|0|5|1|^");

    // Without lump sum A the foreign income is still the sum of what is present.
    auto noLumpA = ForeignResponse({Foreign("Overseas Co", "99999999999", "F",
                                            {{"GrossPaymentAmt", "50000"}, {"LumpSumE", "300"}})});
    Place(*noLumpA, "TFEIPrefill");
    EXPECT_EQ(Rows(2747).mid(0, 2), (QStringList{"Overseas Co 99999999999", "50300"}));
    EXPECT_EQ(Rows(404).mid(0, 14).last(), "1");
    EXPECT_EQ(Rows(404).size(), 28);
    (*GetFieldLst(404))[16] = QStringLiteral("50100");
    (*GetFieldLst(404))[14] = QStringLiteral(" 99 999 999 999");
    // The index 14 cell begins the second row, the first one being the DINB row. Its ABN now has
    // blanks and still matches, so the gross changed to 50100 makes the row modified, not deleted.
    EXPECT_EQ(Reported("TFEIPrefill"), "DINB|1|1|0|0|0|2|1|^");

    SetRecordedStatus("TFEIPrefill", "1");
    // The last placement held type F alone, so there is nothing for this class to report, whatever
    // status is recorded. Placing the response with the type J summary again gives it something.
    EXPECT_EQ(InformationOnly("TFEIPaymentSummaries"), psNoData);
    Place(*response, "TFEIPrefill");
    EXPECT_EQ(InformationOnly("TFEIPaymentSummaries"), psDataDownloaded);
}

TEST(FEIPrefill, AMissingMandatoryMemberFailsAfterTheOthersArePlaced)
{
    // The broken summary comes first on purpose: the one after it must still be placed before the
    // error is raised, unlike an applier that stops at the first failure.
    TMembers broken = Foreign("Broken", "1", "F", {{"GrossPaymentAmt", "10"}});
    broken.removeIf([](const auto& m) { return m.first == "PaymentPeriodEndDate"; });
    auto response = ForeignResponse({broken, Foreign("Fine", "2", "F", {{"GrossPaymentAmt", "20"}})});
    SaveMessageSegment(*ResponsePayload(response.get()), StoredPayloadField);
    std::unique_ptr<TPrefillSection> section;
    // A plain catch is used in place of EXPECT_THROW so that the message can be checked too.
    // ADD_FAILURE reports the case where nothing is thrown.
    try {
        Applier(section, response.get(), "TFEIPrefill").Prefill();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Mandatory data not supplied");
    }
    EXPECT_EQ(Rows(404).size(), 14);
    EXPECT_EQ(Rows(404).at(0), "2");
}

namespace DINBPrefillTestUnit {

std::unique_ptr<X52000> BusinessResponse(const QList<TMembers>& summaries)
{
    return Response(summaries, QStringLiteral("BusinessAndPersonalServiceIncomePaymentSummary"),
                    QStringLiteral("BusinessAndPersonalServiceIncomeLastUpdatedDate"));
}

TMembers Business(const QString& payer, const QString& abn, const QString& type, const QString& tax,
                  const TMembers& more = {})
{
    // An empty tax leaves the member out, which is not the same input as a tax of "0".
    TMembers members = {{"PaymentSummaryType", "B"}, {"PayerABN", abn}, {"PayerName", payer}, {"PaymentType", type}};
    if (!tax.isEmpty())
        members.append({"TotalAmtTaxPaid", tax});
    return members + more;
}

} // namespace DINBPrefillTestUnit

TEST(DVLPPrefill, PersonalServicesIncomeLandsInItem9AndIT2)
{
    // An IT2 row of another applier, seven cells long, which has to survive both downloads below.
    SetFieldLst(2712, new QStringList{"Acme 1", "50", "Y", "0", "", "IT2DINB", "1"});
    // Type 4 goes to grid 102 if it has a gross payment. Broker, of type 2, gives no row, and
    // Super Only gives just a super contribution row in grid 2712.
    auto response = BusinessResponse({Business("Agent One", "12345678901", "4", "100", {{"GrossPaymentAmt", "1000"}}),
                                      Business("Broker", "22222222222", "2", "5", {{"GrossPaymentAmt", "50"}}),
                                      Business("Agent Two", "33333333333", "4", "0", {{"GrossPaymentAmt", "2000"}}),
                                      Business("Super Only", "44444444444", "4", "0",
                                               {{"ReportableEmployerSuperContributionsAmt", "3000"}})});
    Place(*response, "TDVLPPrefill");
    EXPECT_EQ(Rows(102), (QStringList{"12345678901", "Agent One", "1000", "100", "Y", "0", "1", "",
                                      "33333333333", "Agent Two", "2000", "0", "Y", "0", "2", ""}));
    EXPECT_EQ(Rows(2712).mid(7), (QStringList{"Super Only 44444444444", "3000", "Y", "0", "", "DVLP", "1"}));
    EXPECT_TRUE(FieldChecked(2836));
    EXPECT_EQ(Reported("TDVLPPrefill"), "DINB|1|0|0|0|0|3|1|^");

    // A second download replaces its own rows only.
    Place(*response, "TDVLPPrefill");
    EXPECT_EQ(Rows(2712).size(), 14);
    EXPECT_EQ(Rows(2712).at(5), "IT2DINB");
    EXPECT_EQ(Rows(102).size(), 16);

    // Cell 0 is the ABN of the first row, and grouping its digits changes nothing in the
    // comparison. Cell 9 is the payer name of the second eight-cell row, where a different text
    // does count as modified.
    QStringList& item9 = *GetFieldLst(102);
    item9[0] = QStringLiteral("12 345 678 901");
    EXPECT_EQ(Reported("TDVLPPrefill"), "DINB|1|0|0|0|0|3|1|^");
    item9[9] = QStringLiteral("Agent 2");
    EXPECT_EQ(Reported("TDVLPPrefill"), "DINB|1|1|0|0|0|2|1|^");

    SetRecordedStatus("TDVLPPrefill", "3");
    // Broker's type 2 summary is what gives this class a status to show. With type 4 alone, as
    // placed next, it reports no data.
    EXPECT_EQ(InformationOnly("TDVLPPaymentSummaries"), psUpdatedDataDownloaded);
    auto onlyFour = BusinessResponse({Business("Agent One", "12345678901", "4", "100")});
    Place(*onlyFour, "TDVLPPrefill");
    EXPECT_EQ(InformationOnly("TDVLPPaymentSummaries"), psNoData);
}

TEST(DVLPPrefill, TheDormantAppliersAreRegisteredButNotConfigured)
{
    // Collects the class names from both lists of the screen configuration. Nodes other than
    // elements are skipped, as they carry no class attribute, and the names are trimmed before
    // comparing.
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    QStringList configured;
    for (const char* list : {"Prefill", "InformationOnly"})
        for (const TQarnXMLNode& item : config->FindNode(QString::fromLatin1(list)).ChildNodes())
            if (item.IsElement())
                configured.append(item.Attribute(QStringLiteral("class")).trimmed());
    // Guards the checks below: if nothing had been read from the configuration, each dormant class
    // would pass as not configured.
    EXPECT_TRUE(configured.contains("TDINBPrefill"));
    for (const char* dormant : {"TDAIPPrefill", "TDBUSPrefill", "TDLHOPrefill", "TDAIPPaymentSummaries",
                                "TDBUSPaymentSummaries", "TDLHOPaymentSummaries"}) {
        EXPECT_FALSE(configured.contains(dormant)) << dormant;
        EXPECT_NE(CreatePrefillSection(QString::fromLatin1(dormant)), nullptr) << dormant;
    }
    EXPECT_EQ(InformationOnly("TDBUSPaymentSummaries"), psNoData);

    SetFieldLst(102, new QStringList{"user", "Mine", "5", "0", "", "", "", ""});
    // TDAIPPrefill takes the type 2 summary, which the applier for item 9 passes over, and leaves
    // the user's row in front.
    auto response = BusinessResponse({Business("Agent One", "12345678901", "2", "100", {{"GrossPaymentAmt", "1000"}}),
                                      Business("No Tax", "2", "4", QString())});
    Place(*response, "TDAIPPrefill");
    EXPECT_EQ(Rows(102).mid(8), (QStringList{"12345678901", "Agent One", "1000", "100", "Y", "0", "1", ""}));
    EXPECT_EQ(GetFieldVal(2453), 1);
    EXPECT_EQ(Reported("TDAIPPrefill"), "DINB|1|0|0|0|0|1|1|^");
    Place(*response, "TDBUSPrefill");
    EXPECT_TRUE(LoadMessageSegment(2439) != nullptr);
    // An empty report: after this placement there is nothing in the grids to compare for the
    // class, although the segment was stored.
    EXPECT_EQ(Reported("TDBUSPrefill"), "");
}

namespace DINBPrefillTestUnit {

TMembers Government(const QString& label, const QString& code, const TMembers& amounts,
                    const QString& description = QStringLiteral("Newstart"))
{
    // AgencyABN has to stay the first member, because a test replaces it by index. An empty label
    // leaves TaxReturnLabel out.
    TMembers members = {{"AgencyABN", "90794605008"},
                        {"BenefitTypeDescription", description},
                        {"BenefitTypeCode", code},
                        {"PaymentPeriodStartDate", "2014-07-01T00:00:00Z"},
                        {"PaymentPeriodEndDate", "2015-06-30T00:00:00Z"},
                        {"GroupTypeCode", "G"}};
    if (!label.isEmpty())
        members.append({"TaxReturnLabel", label});
    return members + amounts;
}

std::unique_ptr<X52000> GovernmentResponse(const QList<TMembers>& entries)
{
    return Response(entries, QStringLiteral("GovtPaymentSummary"), QStringLiteral("GovtPaymentSummaryLastUpdatedDate"));
}

} // namespace DINBPrefillTestUnit

TEST(CLPrefill, EntriesLandInTheGridOfTheirLabel)
{
    const QString period = QStringLiteral(" from 1/07/2014 to 30/06/2015");
    TMembers parental = Government("1", "PPL", {{"TaxableIncomeAmt", "5000"}}, "Parental");
    // Overwrites the agency's ABN, the first member Government puts in, so that the parental leave
    // entry comes from a different agency than the Dad entry in the same item.
    parental[0].second = QStringLiteral("11111111111");
    auto response = GovernmentResponse(
        {Government("5", "NSA", {{"TaxableIncomeAmt", "1200"}, {"TaxWithheldAmt", "100"}}),
         Government("5", "YA", {{"TaxableIncomeAmt", "800"}}, "Youth"),
         Government("5", "NIL", {{"TaxableIncomeAmt", "0"}, {"TaxWithheldAmt", "0"}}, "Nothing"),
         Government("2", "X", {{"TaxableIncomeAmt", "500"}}, "Elsewhere"),
         Government("24", "O", {{"TaxableIncomeAmt", "0"}}, "Other"),
         Government("IT3", "TFP", {{"TaxExemptAmt", "700"}}, "Pension"),
         parental,
         Government("1", "DAP", {{"TaxableIncomeAmt", "1400"}}, "Dad"),
         Government("6", "AGE", {{"TaxableIncomeAmt", "300"}, {"TaxWithheldAmt", "0"}}, "Age")});
    Place(*response, "TCLPrefill");
    // Two of the three item 5 entries give rows. Youth has no tax member and shows 0; the one
    // whose amount and tax are both 0 is left out.
    EXPECT_EQ(Rows(401), (QStringList{"Newstart" + period, "1200", "100", "Y", "0", "N", "CL1", "", "0",
                                      "Youth" + period, "800", "0", "Y", "0", "N", "CL2", "", "1"}));
    EXPECT_EQ(Rows(402), (QStringList{"Age" + period, "300", "0", "Y", "0", "CL1", ""}));
    // Unlike item 5, an entry for item 24 is placed even with an amount of 0.
    EXPECT_EQ(Rows(847), (QStringList{"Other" + period, "O", "0", "Y", "0", "", "", ""}));
    EXPECT_EQ(Rows(2713), (QStringList{"Pension" + period, "700", "Y", "0", "", "0"}));
    // The Dad entry gives the row. The parental leave entry has no tax withheld and gives none.
    EXPECT_EQ(Rows(404), (QStringList{"90794605008", "", "1400", "", "", "", "0", "", "", "Y", "0", "", "Y1GOVTPAY",
                                      "0"}));
    EXPECT_TRUE(FieldChecked(2447));
    EXPECT_TRUE(FieldChecked(2866));
    EXPECT_TRUE(FieldChecked(2904));
    EXPECT_FALSE(FieldChecked(2848));
    EXPECT_EQ(GetFieldStr(2905), "90794605008");
    // The nil item 5 entry and the parental leave entry without tax count as deleted.
    EXPECT_EQ(Reported("TCLPrefill"), "DINB|1|0|2|0|0|6|1|^");
    (*GetFieldLst(401))[2] = QStringLiteral("90");
    // Cell 2 is the tax of the first row, changed from 100 to 90. Here a change in the tax counts
    // as a modification, which it does not for the salary rows of TDINBPrefill.
    EXPECT_EQ(Reported("TCLPrefill"), "DINB|1|1|2|0|0|5|1|^");

    // Ids go on from the highest id in the grid; a payment summary's CDEP row stays.
    SetFieldLst(401, new QStringList{"CDEP from Acme", "10", "0", "Y", "0", "PAYG", "PAYG1", "", "3"});
    Place(*response, "TCLPrefill");
    // Three rows of nine cells: the kept CDEP row with id 3, then two new ones whose ids, in cells
    // 17 and 26, are 4 and 5.
    EXPECT_EQ(Rows(401).size(), 27);
    EXPECT_EQ(Rows(401).at(17), "4");
    EXPECT_EQ(Rows(401).at(26), "5");
    EXPECT_EQ(Rows(2713).size(), 6);
    // ... however large the highest id is.
    SetFieldLst(401, new QStringList{"CDEP from Acme", "10", "0", "Y", "0", "PAYG", "PAYG1", "", "2147483647"});
    Place(*response, "TCLPrefill");
    // 2147483647 is the largest 32-bit signed integer, so the ids after it need a wider type or
    // they would wrap to negative numbers.
    EXPECT_EQ(Rows(401).at(17), "2147483648");
    EXPECT_EQ(Rows(401).at(26), "2147483649");
}

TEST(CLPrefill, AMissingMandatoryMemberFailsAfterTheOthersArePlaced)
{
    // Lacks the group type code and stands first, so the nine cells found afterwards prove that
    // Youth was still placed before the error. Remote, without a label, adds no row to this grid.
    TMembers broken = Government("5", "NSA", {{"TaxableIncomeAmt", "100"}});
    broken.removeIf([](const auto& m) { return m.first == "GroupTypeCode"; });
    auto response = GovernmentResponse({broken, Government("5", "YA", {{"TaxableIncomeAmt", "800"}}, "Youth"),
                                        Government("", "RA", {{"RemoteAreaAllowanceAmt", "5"}}, "Remote")});
    SaveMessageSegment(*ResponsePayload(response.get()), StoredPayloadField);
    std::unique_ptr<TPrefillSection> section;
    EXPECT_THROW(Applier(section, response.get(), "TCLPrefill").Prefill(), std::runtime_error);
    EXPECT_EQ(Rows(401).size(), 9);
    SetRecordedStatus("TCLPrefill", "5");
    EXPECT_EQ(InformationOnly("TWelfarePayments"), psDataIntegrityError);
}

// A parental leave and a Dad and Partner Pay entry from one agency land in item 1 under one
// ABN: each entry is compared with a row of its own, and the ABN as the page shows it
// (grouped) is the same ABN.
TEST(CLPrefill, OneAgencysTwoItem1EntriesAreComparedRowByRow)
{
    using namespace DINBPrefillTestUnit;
    // With 500 of tax withheld the parental leave entry does get a row, so that two rows with one
    // ABN stand in the grid. The ABN alone cannot pair them with their entries.
    auto response = GovernmentResponse(
        {Government("1", "PPL", {{"TaxableIncomeAmt", "5000"}, {"TaxWithheldAmt", "500"}}, "Parental"),
         Government("1", "DAP", {{"TaxableIncomeAmt", "1400"}, {"TaxWithheldAmt", "0"}}, "Dad")});
    Place(*response, "TCLPrefill");
    ASSERT_EQ(Rows(404).size(), 2 * Y1Grid::Cells);
    EXPECT_EQ(Reported("TCLPrefill"), "DINB|1|0|0|0|0|2|1|^");
    QStringList& grid = *GetFieldLst(404);
    // Indexing with Y1Grid's cell names plus one row length reaches the same cell in the second
    // row.
    grid[Y1Grid::PayerABN] = QStringLiteral("90 794 605 008");
    grid[Y1Grid::Cells + Y1Grid::PayerABN] = QStringLiteral("90 794 605 008");
    EXPECT_EQ(Reported("TCLPrefill"), "DINB|1|0|0|0|0|2|1|^");
    // The second row changed is the one entry modified, whichever row comes first.
    grid[Y1Grid::Cells + Y1Grid::GrossSalary] = QStringLiteral("1500");
    EXPECT_EQ(Reported("TCLPrefill"), "DINB|1|1|0|0|0|1|1|^");
    // Removes the parental leave row. Its entry must now count as deleted and the Dad entry as
    // modified by its 1500; pairing both with the remaining row would hide the deletion.
    grid.remove(0, Y1Grid::Cells);
    EXPECT_EQ(Reported("TCLPrefill"), "DINB|1|1|1|0|0|0|1|^");
}

namespace DINBPrefillTestUnit {

// D5's and D9's totals follow every row a download adds or takes away, as their pages work
// them out, and keep what the user typed: the rows and D5's decline in value.
TEST(DINBPrefill, TheD5AndD9TotalsFollowTheRowsAndKeepTheDecline)
{
    // The user's starting state, with totals that already agree: 100.01 of tools and 250 of
    // decline give the subtotal 350.01 and the item 350, and the charity row gives 50 for gifts.
    // An applier that rebuilt the totals from its own rows alone would lose these amounts.
    const QStringList tools{"Tools", "100.01", "N", "2", "", ""};
    const QStringList charity{"Charity", "50", "N", "2", "", ""};
    StoreFieldList(453, tools);
    SetFieldVal(951, 250);
    SetFieldVal(591, 350.01);
    SetFieldVal(88, 350);
    StoreFieldList(459, charity);
    SetFieldVal(90, 50);
    const auto withDeductions =
        Response({Summary("Acme", "12345678901", "10",
                          {{"GrossPaymentAmt", "1000"}, {"UnionAndProfessionalFees", "320.40"}, {"WorkplaceGivingAmt", "75"}})});
    // The same payer without deductions, so that placing it has to take the earlier amounts back
    // out of the totals.
    const auto without = Response({Summary("Acme", "12345678901", "10", {{"GrossPaymentAmt", "1000"}})});
    std::unique_ptr<TPrefillSection> section;
    // The steps run in order and each starts from the store the last one left, so they cannot be
    // reordered or run alone. The lambdas capture by reference, which is sound because the
    // responses and the section outlive the loop.
    const struct {
        const char* step;
        std::function<void()> run;
        double subtotal;
        double item;
        double gifts;
    } steps[] = {
        // 100.01 + 250 + 320 carried up: 670.50, the half to the even dollar.
        {"a download adds rows", [&] { Place(*withDeductions); }, 670.01, 670, 125},
        {"the same downloaded again", [&] { Place(*withDeductions); }, 670.01, 670, 125},
        {"a download without them", [&] { Place(*without); }, 350.01, 350, 50},
        {"a download adds them back", [&] { Place(*withDeductions); }, 670.01, 670, 125},
        {"the rows removed", [&] { Applier(section, nullptr).RemovePrefilledData(); }, 350.01, 350, 50},
    };
    // The download adds 320 of fees, rounded from 320.40, and 75 of gifts: 350.01 + 320 = 670.01
    // and 50 + 75 = 125. A repeated download must not add them twice, and a removal must return
    // exactly to 350.01 and 50.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.run();
        EXPECT_DOUBLE_EQ(GetFieldVal(591), s.subtotal);
        EXPECT_DOUBLE_EQ(GetFieldVal(88), s.item);
        EXPECT_DOUBLE_EQ(GetFieldVal(90), s.gifts);
        EXPECT_DOUBLE_EQ(GetFieldVal(951), 250) << "the decline in value as typed";
        // The typed row is six cells long and must remain first and unaltered, whatever is
        // appended behind it.
        EXPECT_EQ(Rows(453).mid(0, 6), tools);
        EXPECT_EQ(Rows(459).mid(0, 6), charity);
    }
}

} // namespace DINBPrefillTestUnit
