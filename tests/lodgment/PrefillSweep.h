// The pre-fill sweep's frame: the segments of the full test answer and the answers written
// for it, a download through the real pre-fill walk, the report lines, what the user typed,
// the table of the ways that differ on purpose, and the fixture that types, walks, saves and
// lodges through the real pages.
#pragma once

#include "LodgmentSession.h"

#include "prefill/LodgeAction.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillRun.h"
#include "prefill/PrefillTypes.h"

#include "Morvik/XGrid.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/InterviewPosition.h"
#include "core/ItemPredicates.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"
#include "shell/InterviewForm.h"
#include "shell/MenuCommands.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <sstream>
#include <vector>

using QarnAgency::TAgencyOperation;
using qarn::test::Dialogs;

// Cells shown as text in a failure.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace PrefillSweepUnit {

// Every segment of the full answer (a test below holds the list to the fixture).
const char* const Segments[] = {
    "Client", "ClientContact", "PriorYearData", "CGTPropertiesSold", "CGTClassRuling", "CGTSoldSecurities",
    "RentalIncome", "BankInterest", "ManagedFundDistribution", "ShareDividend", "FarmManagementDeposits",
    "GovtPaymentSummary", "EmploymentTerminationPaymentSummary", "IndividualNonBusinessPaymentSummary",
    "NonGovtSuperLumpSumPaymentSummary", "NonGovtSuperPensionPaymentSummary",
    "BusinessAndPersonalServiceIncomePaymentSummary", "ForeignEmploymentIncomePaymentSummary", "KVOImposed", "HELP",
    "MedicareData", "MLSPolicies", "PHIRebates", "PAYGInstalments", "LowRateCap", "PrimaryProducers",
    "SpecialProfessionals", "NonLodgerReminders", "EmployeeShareSchemes", "WorkRelatedExpenses", "TaxablePayments",
    "PartnershipScheduleDistributions"};

// Answers written for the sweep where the full answer's filler texts cannot show a fault:
// ABNs as the agency sends them, a parental leave and a Dad and Partner Pay entry from one
// agency on item 1.
struct TCrafted {
    const char* Name;
    const char* Members;
};
const TCrafted Crafted[] = {
    {"SalaryWithAbns",
     "<IndividualNonBusinessPaymentSummary><IndividualNonBusinessPaymentSummaryType>"
     "<PaymentSummaryType><Value>I</Value></PaymentSummaryType><PayerABN><Value>53004085616</Value></PayerABN>"
     "<PayerName><Value>Harbour Works</Value></PayerName>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<TotalAmtTaxPaid><Value>9000</Value></TotalAmtTaxPaid><GrossPaymentAmt><Value>52000.40</Value></GrossPaymentAmt>"
     "<UnionAndProfessionalFees><Value>320</Value></UnionAndProfessionalFees>"
     "<WorkplaceGivingAmt><Value>75</Value></WorkplaceGivingAmt><IncomeType><Value>S</Value></IncomeType>"
     "</IndividualNonBusinessPaymentSummaryType></IndividualNonBusinessPaymentSummary>"
     "<IndividualNonBusinessLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value></IndividualNonBusinessLastUpdatedDate>"},
    {"ParentalLeaveAndDadAndPartnerPay",
     "<GovtPaymentSummary><GovtPaymentSummaryType><AgencyABN><Value>90794605008</Value></AgencyABN>"
     "<BenefitTypeDescription><Value>Parental Leave Pay</Value></BenefitTypeDescription>"
     "<BenefitTypeCode><Value>PPL</Value></BenefitTypeCode><TaxReturnLabel><Value>1</Value></TaxReturnLabel>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<TaxWithheldAmt><Value>500</Value></TaxWithheldAmt>"
     "<TaxableIncomeAmt><Value>5000</Value></TaxableIncomeAmt>"
     ""
     "<GroupTypeCode><Value>G</Value></GroupTypeCode></GovtPaymentSummaryType>"
     "<GovtPaymentSummaryType><AgencyABN><Value>90794605008</Value></AgencyABN>"
     "<BenefitTypeDescription><Value>Dad and Partner Pay</Value></BenefitTypeDescription>"
     "<BenefitTypeCode><Value>DAP</Value></BenefitTypeCode><TaxReturnLabel><Value>1</Value></TaxReturnLabel>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<TaxWithheldAmt><Value>0</Value></TaxWithheldAmt>"
     "<TaxableIncomeAmt><Value>1400</Value></TaxableIncomeAmt>"
     "<GroupTypeCode><Value>G</Value></GroupTypeCode></GovtPaymentSummaryType></GovtPaymentSummary>"
     "<GovtPaymentSummaryLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value></GovtPaymentSummaryLastUpdatedDate>"},
    {"ForeignEmploymentWithAbns",
     "<ForeignEmploymentIncomePaymentSummary><ForeignEmploymentIncomePaymentSummaryType>"
     "<PayerABN><Value>72111000750</Value></PayerABN><PayerName><Value>Overseas Co</Value></PayerName>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<IncomeType><Value>F</Value></IncomeType><GrossPaymentAmt><Value>50000</Value></GrossPaymentAmt>"
     "<LumpSumA><Value>0</Value></LumpSumA><LumpSumE><Value>300</Value></LumpSumE>"
     "<AustralianTaxWithheldAmt><Value>12000</Value></AustralianTaxWithheldAmt>"
     "<ForeignTaxWithheldAmt><Value>800</Value></ForeignTaxWithheldAmt>"
     "<ReportableFringeBenefitsAmt><Value>1500</Value></ReportableFringeBenefitsAmt>"
     "<ReportableEmployerSuperContributionsAmt><Value>4000</Value></ReportableEmployerSuperContributionsAmt>"
     "</ForeignEmploymentIncomePaymentSummaryType></ForeignEmploymentIncomePaymentSummary>"
     "<ForeignEmploymentIncomeLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value></ForeignEmploymentIncomeLastUpdatedDate>"},
    {"PersonalServicesWithAbns",
     "<BusinessAndPersonalServiceIncomePaymentSummary><BusinessAndPersonalServiceIncomePaymentSummaryType>"
     "<PaymentSummaryType><Value>B</Value></PaymentSummaryType><PayerABN><Value>45111000391</Value></PayerABN>"
     "<PayerName><Value>Agent One</Value></PayerName><PaymentType><Value>4</Value></PaymentType>"
     "<TotalAmtTaxPaid><Value>100</Value></TotalAmtTaxPaid><GrossPaymentAmt><Value>1000</Value></GrossPaymentAmt>"
     "<ReportableEmployerSuperContributionsAmt><Value>300</Value></ReportableEmployerSuperContributionsAmt>"
     "</BusinessAndPersonalServiceIncomePaymentSummaryType></BusinessAndPersonalServiceIncomePaymentSummary>"
     "<BusinessAndPersonalServiceIncomeLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value>"
     "</BusinessAndPersonalServiceIncomeLastUpdatedDate>"},
    // Last year's return of a simple kind (clothing with its kind, other work-related
    // expenses and gifts, nothing else), so that the three are offered again.
    {"PriorYearDeductionsOffered",
     "<PriorYearData><Deductions>"
     "<WorkRelatedClothingCleaningExpenses><Value>150.50</Value></WorkRelatedClothingCleaningExpenses>"
     "<WorkRelatedClothingCleaningExpenseActionCode><Value>C</Value></WorkRelatedClothingCleaningExpenseActionCode>"
     "<OtherWorkRelatedExpenses><Value>44.44</Value></OtherWorkRelatedExpenses>"
     "<GiftOrDonations><Value>48.48</Value></GiftOrDonations>"
     "</Deductions></PriorYearData>"
     "<PriorYearDataLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value></PriorYearDataLastUpdatedDate>"},
    // Government payments for the pages no entry of the full answer reaches: item 6
    // pensions, item 24 category 2 other income and the tax-free pensions of IT3, two
    // entries each so that one stays when the other is deleted.
    {"GovtPensionsItem6",
     "<GovtPaymentSummary>"
     "<GovtPaymentSummaryType><AgencyABN><Value>90794605008</Value></AgencyABN>"
     "<BenefitTypeDescription><Value>Age Pension</Value></BenefitTypeDescription>"
     "<BenefitTypeCode><Value>AGE</Value></BenefitTypeCode><TaxReturnLabel><Value>6</Value></TaxReturnLabel>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<TaxWithheldAmt><Value>320</Value></TaxWithheldAmt>"
     "<TaxableIncomeAmt><Value>14820.60</Value></TaxableIncomeAmt>"
     "<GroupTypeCode><Value>G</Value></GroupTypeCode></GovtPaymentSummaryType>"
     "<GovtPaymentSummaryType><AgencyABN><Value>90794605008</Value></AgencyABN>"
     "<BenefitTypeDescription><Value>Carer Payment</Value></BenefitTypeDescription>"
     "<BenefitTypeCode><Value>CAR</Value></BenefitTypeCode><TaxReturnLabel><Value>6</Value></TaxReturnLabel>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<TaxWithheldAmt><Value>0</Value></TaxWithheldAmt>"
     "<TaxableIncomeAmt><Value>2410</Value></TaxableIncomeAmt>"
     "<GroupTypeCode><Value>G</Value></GroupTypeCode></GovtPaymentSummaryType>"
     "</GovtPaymentSummary>"
     "<GovtPaymentSummaryLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value></GovtPaymentSummaryLastUpdatedDate>"},
    {"GovtOtherIncomeItem24",
     "<GovtPaymentSummary>"
     "<GovtPaymentSummaryType><AgencyABN><Value>90794605008</Value></AgencyABN>"
     "<BenefitTypeDescription><Value>Education Entry Payment</Value></BenefitTypeDescription>"
     "<BenefitTypeCode><Value>EEP</Value></BenefitTypeCode><TaxReturnLabel><Value>24</Value></TaxReturnLabel>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<TaxableIncomeAmt><Value>208</Value></TaxableIncomeAmt>"
     "<GroupTypeCode><Value>G</Value></GroupTypeCode></GovtPaymentSummaryType>"
     "<GovtPaymentSummaryType><AgencyABN><Value>90794605008</Value></AgencyABN>"
     "<BenefitTypeDescription><Value>Pensioner Education Supplement</Value></BenefitTypeDescription>"
     "<BenefitTypeCode><Value>PES</Value></BenefitTypeCode><TaxReturnLabel><Value>24</Value></TaxReturnLabel>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<TaxableIncomeAmt><Value>62.40</Value></TaxableIncomeAmt>"
     "<GroupTypeCode><Value>G</Value></GroupTypeCode></GovtPaymentSummaryType>"
     "</GovtPaymentSummary>"
     "<GovtPaymentSummaryLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value></GovtPaymentSummaryLastUpdatedDate>"},
    {"TaxFreeGovtPensionsIT3",
     "<GovtPaymentSummary>"
     "<GovtPaymentSummaryType><AgencyABN><Value>90794605008</Value></AgencyABN>"
     "<BenefitTypeDescription><Value>Disability Support Pension</Value></BenefitTypeDescription>"
     "<BenefitTypeCode><Value>DSP</Value></BenefitTypeCode><TaxReturnLabel><Value>IT3</Value></TaxReturnLabel>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<TaxExemptAmt><Value>9850.25</Value></TaxExemptAmt>"
     "<GroupTypeCode><Value>G</Value></GroupTypeCode></GovtPaymentSummaryType>"
     "<GovtPaymentSummaryType><AgencyABN><Value>90794605008</Value></AgencyABN>"
     "<BenefitTypeDescription><Value>Wife Pension</Value></BenefitTypeDescription>"
     "<BenefitTypeCode><Value>WFP</Value></BenefitTypeCode><TaxReturnLabel><Value>IT3</Value></TaxReturnLabel>"
     "<PaymentPeriodStartDate><Value>2014-07-01T00:00:00.000Z</Value></PaymentPeriodStartDate>"
     "<PaymentPeriodEndDate><Value>2015-06-30T00:00:00.000Z</Value></PaymentPeriodEndDate>"
     "<TaxExemptAmt><Value>1200</Value></TaxExemptAmt>"
     "<GroupTypeCode><Value>G</Value></GroupTypeCode></GovtPaymentSummaryType>"
     "</GovtPaymentSummary>"
     "<GovtPaymentSummaryLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value></GovtPaymentSummaryLastUpdatedDate>"},
};

inline std::vector<const char*> CraftedCases()
{
    std::vector<const char*> cases;
    for (const TCrafted& c : Crafted)
        cases.push_back(c.Name);
    return cases;
}
// The grids downloaded rows land in, and the page that shows each.
struct TGrid {
    int Field;
    int Cells;
    int Downloaded;
    int Source;
    int Page;
};
const TGrid Grids[] = {
    {Y1Grid::Field, Y1Grid::Cells, Y1Grid::Downloaded, Y1Grid::Source, 504},
    {Y2Grid::Field, Y2Grid::Cells, Y2Grid::Downloaded, Y2Grid::Source, 602},
    {Y5Grid::Field, Y5Grid::Cells, Y5Grid::Downloaded, Y5Grid::Source, 802},
    {Y6Grid::Field, Y6Grid::Cells, Y6Grid::Downloaded, Y6Grid::Source, 902},
    {TotalReportableFringeBenefitsGrid::Field, TotalReportableFringeBenefitsGrid::Cells, TotalReportableFringeBenefitsGrid::Downloaded,
     TotalReportableFringeBenefitsGrid::Source, 3112},
    {GrossInterestGrid::Field, GrossInterestGrid::Cells, GrossInterestGrid::Downloaded, GrossInterestGrid::Source, 1302},
    {AttributedPersonalServicesIncomeGrid::Field, AttributedPersonalServicesIncomeGrid::Cells, AttributedPersonalServicesIncomeGrid::Downloaded,
     AttributedPersonalServicesIncomeGrid::Source, 1102},
    {LumpSumInArrearsGrid::Field, LumpSumInArrearsGrid::Cells, LumpSumInArrearsGrid::Downloaded, LumpSumInArrearsGrid::Source, 2606},
    {Category2OtherIncomeGrid::Field, Category2OtherIncomeGrid::Cells, Category2OtherIncomeGrid::Downloaded, Category2OtherIncomeGrid::Source, 2609},
    {OtherWorkExpensesGrid::Field, OtherWorkExpensesGrid::Cells, OtherWorkExpensesGrid::Downloaded, OtherWorkExpensesGrid::Source, 4002},
    {GiftsGrid::Field, GiftsGrid::Cells, GiftsGrid::Downloaded, GiftsGrid::Source, 4302},
    {DividendsGrid::Field, DividendsGrid::Cells, DividendsGrid::Downloaded, DividendsGrid::Source, 1402},
    {ExemptForeignEmploymentGrid::Field, ExemptForeignEmploymentGrid::Cells, ExemptForeignEmploymentGrid::Downloaded, ExemptForeignEmploymentGrid::Source,
     2307},
    {ReportableEmployerSuperGrid::Field, ReportableEmployerSuperGrid::Cells, ReportableEmployerSuperGrid::Downloaded, ReportableEmployerSuperGrid::Source,
     3122},
    {TaxFreeGovernmentPensionsGrid::Field, TaxFreeGovernmentPensionsGrid::Cells, TaxFreeGovernmentPensionsGrid::Downloaded,
     TaxFreeGovernmentPensionsGrid::Source, 3132},
    {ForeignEmploymentIncomeGrid::Field, ForeignEmploymentIncomeGrid::Cells, ForeignEmploymentIncomeGrid::Downloaded, ForeignEmploymentIncomeGrid::Source,
     2310},
    // The private health insurance policies (fund, membership, amounts, benefit code).
    {2906, 12, 6, 7, 4605},
};

// The item totals the user's typing sets (D5 with its decline in value, D9), each with the
// grid whose rows it adds, and the decline in value itself.
const std::pair<int, int> TypedTotals[] = {
    {591, OtherWorkExpensesGrid::Field}, {90, GiftsGrid::Field}, {WorkDeclineInValueField, 0}};

constexpr int LandingPage = 8103;
const QString UserAbn = QStringLiteral("51824753556");
const QString NewDate = QStringLiteral("2015-08-15T00:00:00Z");

inline QString FixtureText()
{
    QFile file(QStringLiteral(":/sweep/ITRDataFull.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

inline QString NodeText(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

// The segment's element of the full answer, its date twin's name and the twin's element.
struct TSegment {
    QString Text;
    QString TwinName;
    QString Twin;
};

inline TSegment SegmentOf(const QString& name)
{
    for (const TCrafted& c : Crafted) {
        if (name != QLatin1String(c.Name))
            continue;
        // The crafted answers hold one segment and end with its date twin.
        const QString text = QString::fromLatin1(c.Members);
        const qsizetype twinStart = text.lastIndexOf(QLatin1Char('<'), text.indexOf(QLatin1String("LastUpdatedDate>")));
        const QString twin = text.mid(twinStart);
        const QString twinName = twin.mid(1, twin.indexOf(QLatin1Char('>')) - 1);
        return {text.left(twinStart), twinName, twin};
    }
    pugi::xml_document doc;
    const QByteArray bytes = FixtureText().toUtf8();
    EXPECT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
    for (pugi::xml_node n = doc.child("ITRData").first_child(); n; n = n.next_sibling()) {
        if (QLatin1String(n.name()) != name)
            continue;
        TSegment segment{NodeText(n), {}, {}};
        const pugi::xml_node twin = n.next_sibling();
        if (twin && QLatin1String(twin.name()).endsWith(QLatin1String("LastUpdatedDate"))) {
            segment.TwinName = QLatin1String(twin.name());
            segment.Twin = NodeText(twin);
        }
        return segment;
    }
    ADD_FAILURE() << "no segment " << name.toStdString();
    return {};
}

// An answer of the service holding the members; with a message code, that message too.
inline std::unique_ptr<X52000> Answer(const QString& members, const QString& messageCode = QString())
{
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    ReadSoapDocument(("<R><ITRData>" + members + "</ITRData></R>").toUtf8(), *payload);
    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    if (!messageCode.isEmpty()) {
        TSoapObject& message = advice->AppendItem(QStringLiteral("ProcessMessages"));
        message.SetText(QStringLiteral("MessageCode"), messageCode);
        message.SetText(QStringLiteral("Description"), QStringLiteral("The data you have stands"));
    }
    advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    response->SetNumber(QStringLiteral("X02002"), 0);
    return response;
}

// The walk of the pre-fill run over the answer, as the pre-fill pages start it.
inline void Download(const QString& members, const QString& messageCode = QString())
{
    const std::unique_ptr<X52000> answer = Answer(members, messageCode);
    PrefillData(*answer);
}

// One reporting line: id, modified, deleted, unchanged.
struct TLine {
    QString Id;
    int Modified = 0;
    int Deleted = 0;
    int Unchanged = 0;
    friend bool operator==(const TLine&, const TLine&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const TLine& l)
{
    return out << l.Id.toStdString() << " m" << l.Modified << " d" << l.Deleted << " u" << l.Unchanged;
}

inline QList<TLine> Lines(const QString& text)
{
    QList<TLine> lines;
    for (const QString& line : text.split(QLatin1Char('^'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('|'));
        EXPECT_GE(parts.size(), 8) << line.toStdString();
        if (parts.size() >= 8)
            lines.append({parts.at(0), parts.at(2).toInt(), parts.at(3).toInt(), parts.at(6).toInt()});
    }
    return lines;
}

inline QList<TLine> Report()
{
    bool changed = false;
    const QString text = GetReportingInfo(changed);
    const QList<TLine> lines = Lines(text);
    bool modified = false;
    for (const TLine& l : lines)
        modified = modified || l.Modified > 0;
    EXPECT_EQ(changed, modified) << text.toStdString();
    return lines;
}

// The report after an untouched download: every line unchanged whole.
inline QList<TLine> Untouched(const QList<TLine>& lines)
{
    QList<TLine> all = lines;
    for (TLine& l : all) {
        l.Unchanged += l.Modified + l.Deleted;
        l.Modified = 0;
        l.Deleted = 0;
    }
    return all;
}

// Where two ways that should agree differ on purpose, and why.
struct TOnPurpose {
    const char* Segment;
    const char* Step;
    const char* Why;
};
const TOnPurpose OnPurpose[] = {
    // The payment summaries' own status rule: an empty list after an earlier answer is
    // "no updated data", so the earlier rows stay and nothing is applied.
    {"IndividualNonBusinessPaymentSummary", "an empty list after data", "no updated data keeps the rows"},
    // An ABN cell stores the grouped number when its own Tab leaves it and the digits when
    // the page stores the table; the comparison reads both as the one ABN.
    {"*", "an ABN cell", "grouped or digits, one ABN"},
    // A row's delete box not ticked is stored empty by a download and "False" once its page
    // stored the table: both are unticked.
    {"*", "an unticked delete box", "empty or False, unticked"},
    // A page's own check of what it shows (a tax withheld high against the income, for
    // example) speaks when its page is left, about downloaded rows too; it is answered and
    // the walk goes on.
    {"*", "a page's own warning", "answered, the page's check of the amounts shown"},
    // A worksheet's box not ticked is left out by a download and stored unticked once its
    // page stored the worksheet: both are unticked.
    {"*", "an unticked box of a worksheet", "absent or unticked, unticked"},
    // A worksheet's date is stored as downloaded ("1/02/2015") and as its edit writes it
    // once it was left ("01/02/2015"): the comparison reads both as the one date.
    {"*", "a date of a worksheet", "d/mm/yyyy or dd/mm/yyyy, one date"},
    // The share-scheme worksheet titles every record after its employer whenever it is
    // written as a whole, as a download does: a title the list gave ("Worksheet 1")
    // becomes the employer's name, the record's data as typed.
    {"EmployeeShareSchemes", "a record's title", "rebuilt from the employer's name"},
    // A downloaded fund statement's Source shows "PRE-FILL", which its page counts as an
    // entry: emptied, the statement is refused for want of a name, and the user deletes it.
    {"ManagedFundDistribution", "an emptied record", "its Source counts as an entry"},
};

inline bool DiffersOnPurpose(const QString& segment, const char* step)
{
    for (const TOnPurpose& p : OnPurpose)
        if ((qstrcmp(p.Segment, "*") == 0 || segment == QLatin1String(p.Segment)) && qstrcmp(step, p.Step) == 0)
            return true;
    return false;
}

// What the user typed: the rows of each grid that did not come down, and the item totals.
struct TTyped {
    QMap<int, QStringList> Rows;
    QMap<int, double> Totals;
    friend bool operator==(const TTyped&, const TTyped&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const TTyped& t)
{
    for (auto it = t.Rows.cbegin(); it != t.Rows.cend(); ++it)
        out << it.key() << ": " << it.value().join(QLatin1Char(',')).toStdString() << "\n";
    for (auto it = t.Totals.cbegin(); it != t.Totals.cend(); ++it)
        out << it.key() << " = " << it.value() << "\n";
    return out;
}

inline QStringList RowsWhere(const TGrid& g, bool placed)
{
    QStringList rows;
    const QStringList* cells = GetFieldLst(g.Field);
    for (qsizetype base = 0; cells && base + g.Cells <= cells->size(); base += g.Cells)
        if ((cells->at(base + g.Source) == QLatin1String("0")) == placed)
            rows += cells->mid(base, g.Cells);
    return rows;
}

inline TTyped Typed()
{
    TTyped typed;
    for (const TGrid& g : Grids) {
        QStringList rows = RowsWhere(g, false);
        if (rows.isEmpty())
            continue;
        // An ABN cell holds the number grouped after its own Tab and as digits when the
        // page stores its table: one ABN either way (on purpose, below).
        if (DiffersOnPurpose(QString(), "an ABN cell") &&
            (g.Field == Y1Grid::Field || g.Field == AttributedPersonalServicesIncomeGrid::Field))
            for (qsizetype base = 0; base < rows.size(); base += g.Cells)
                rows[base].remove(QLatin1Char(' '));
        // An unticked delete box is stored empty or "False" as the page last stored it.
        if (DiffersOnPurpose(QString(), "an unticked delete box"))
            rows.replaceInStrings(QRegularExpression(QStringLiteral("^False$")), QString());
        typed.Rows.insert(g.Field, rows);
    }
    for (const auto& [field, grid] : TypedTotals)
        typed.Totals.insert(field, GetFieldVal(field));
    return typed;
}

// The amounts of a grid's amount column (D5 and D9: column 1), cents exact.
inline MoneyMath::TAmount TableSum(int field, int cells)
{
    MoneyMath::TAmount sum;
    const QStringList* rows = GetFieldLst(field);
    for (qsizetype base = 0; rows && base + cells <= rows->size(); base += cells)
        sum += MoneyMath::TextAmount(rows->at(base + 1).trimmed());
    return sum;
}

// D5's and D9's totals hold every row of their tables now, downloaded or typed, and D5's
// the decline in value as typed: 591 the sum, 88 carried up to the dollar with D1's
// balancing adjustment, 90 to the dollar.
inline void ExpectTableTotals(const std::string& when)
{
    using MoneyMath::TAmount;
    const TAmount subtotal = TableSum(OtherWorkExpensesGrid::Field, OtherWorkExpensesGrid::Cells) +
                             MoneyMath::FromDollars(GetFieldVal(WorkDeclineInValueField, true));
    EXPECT_EQ(MoneyMath::FromDollars(GetFieldVal(591)), subtotal) << when << ": field 591";
    EXPECT_EQ(GetFieldVal(88), double(MoneyMath::Round(MoneyMath::ToDollars(subtotal) + GetFieldVal(562, true) + 0.49)))
        << when << ": field 88";
    EXPECT_EQ(GetFieldVal(90), double(MoneyMath::Round(MoneyMath::ToDollars(TableSum(GiftsGrid::Field, GiftsGrid::Cells)))))
        << when << ": field 90";
}

// Every typed row as typed, the decline in value as typed, and every typed total holding
// all the user typed and every downloaded row beside it.
inline void ExpectTyped(const TTyped& typed, const std::string& when)
{
    const TTyped now = Typed();
    EXPECT_EQ(now.Rows, typed.Rows) << when;
    for (const auto& [field, grid] : TypedTotals)
        if (!grid)
            EXPECT_DOUBLE_EQ(now.Totals.value(field), typed.Totals.value(field)) << when << ": field " << field;
    ExpectTableTotals(when);
}

// The grids holding downloaded rows.
inline QList<TGrid> PlacedGrids()
{
    QList<TGrid> placed;
    for (const TGrid& g : Grids)
        if (!RowsWhere(g, true).isEmpty())
            placed.append(g);
    return placed;
}

// A row of the user's in the grid, made like the first downloaded one: typed, not downloaded.
inline QStringList UserRowLike(const TGrid& g)
{
    QStringList row = RowsWhere(g, true).mid(0, g.Cells);
    for (int c = g.Source + 1; c < g.Cells; ++c)
        row[c] = QString();
    row[g.Downloaded] = QStringLiteral("N");
    row[g.Source] = QStringLiteral("2");
    bool digits = false;
    row[0].remove(QLatin1Char(' ')).toLongLong(&digits);
    row[0] = digits ? UserAbn : QStringLiteral("My own row");
    return row;
}

} // namespace PrefillSweepUnit

using namespace PrefillSweepUnit;
using ScreenFixtureUnit::FillPersonalDetails;
using ScreenFixtureUnit::ReopenReturn;

class PrefillSweepTest : public LodgmentSessionTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        LodgmentSessionTest::SetUp();
        FillPersonalDetails();
        SetLodgerDetails();
        SetFieldStr(OccupationNameField, QStringLiteral("Accountant"));
        CurrentFileName = InDocuments(QStringLiteral("sweep.tax"));
    }
    void TearDown() override
    {
        CurrentFileName.clear();
        LodgmentSessionTest::TearDown();
    }

    QarnGrid* Grid() const { return driver->Screen()->findChild<QarnGrid*>(); }

    // The ways off a page the sweep walks: Next (a kind may leave by its own), Back, the
    // navigator and File > Save.
    struct TWayOff {
        const char* Way;
        std::function<void()> Leave;
    };
    std::vector<TWayOff> WaysOff(std::function<void()> next = {})
    {
        if (!next)
            next = [this] { Next(); };
        return {
            {"Next", std::move(next)},
            {"Back", [this] { driver->Press(QStringLiteral("btnPrev")); driver->WaitForNewScreen(); }},
            {"the navigator", [] { TInterviewForm::Instance()->SelectItem(nullptr, LandingPage); }},
            {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
        };
    }

    // A page's own warnings about the amounts it shows are answered OK (on purpose, above);
    // relodging, the question whether the agency asked for it first, Yes.
    static void AnswerWarnings(bool relodging = false)
    {
        Dialogs().Reset();
        if (relodging)
            Dialogs().Answer(mrYes);
        if (DiffersOnPurpose(QString(), "a page's own warning"))
            for (int n = 0; n < 8; ++n)
                Dialogs().Answer(mrOk);
    }

    // Types the cells of a new row at the grid's first empty row, each left by Tab.
    void TypeRow(const QList<std::pair<int, QString>>& cells)
    {
        QarnGrid* grid = Grid();
        ASSERT_NE(grid, nullptr);
        QApplication::setActiveWindow(grid->window());
        int row = 1;
        while (row <= grid->RowCount() && !grid->GetCell(0, row).isEmpty())
            ++row;
        for (const auto& [column, text] : cells) {
            grid->FocusCell(column, row);
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
    }

    void Next()
    {
        driver->Press(QStringLiteral("btnNext"));
        driver->WaitForNewScreen();
    }

    // The user's own entries, typed on the pages that downloaded rows land on too: an
    // expense of 100.00 and a decline in value of 250 on D5, a gift of 50 on D9, a salary.
    void TypeOwnEntries()
    {
        Visit(4002);
        TypeRow({{0, QStringLiteral("Tools")}, {1, QStringLiteral("100")}});
        TypeInto("txdtDecline", QStringLiteral("250"));
        Next();
        Visit(4302);
        TypeRow({{0, QStringLiteral("Charity")}, {1, QStringLiteral("50")}});
        Next();
        Visit(504);
        TypeRow({{Y1Grid::PayerABN, UserAbn}, {Y1Grid::GrossSalary, QStringLiteral("1000")},
                 {Y1Grid::TaxWithheld, QStringLiteral("100")}});
        Next();
        Visit(LandingPage);
        ASSERT_EQ(GetFieldVal(591), 350) << "the page's total: table and decline in value";
        ASSERT_EQ(GetFieldVal(90), 50);
        // The return has a file (the host's start begins a new, unnamed one).
        CurrentFileName = InDocuments(QStringLiteral("sweep.tax"));
    }

    // Every page the rows land on, walked by each way with nothing changed.
    void WalkPages(const QList<TGrid>& grids, const TTyped& typed, const QList<TLine>& report)
    {
        QList<int> pages = {504, 4002, 4302};
        for (const TGrid& g : grids)
            if (!pages.contains(g.Page))
                pages.append(g.Page);
        for (const int page : pages) {
            SCOPED_TRACE("page " + std::to_string(page));
            Visit(page);
            if (driver->Page() != page)
                continue; // a page the return does not reach
            AnswerWarnings();
            if (QarnGrid* grid = Grid()) {
                QApplication::setActiveWindow(grid->window());
                grid->FocusCell(0, 1);
                for (int n = 0; n < grid->ColCount() * (grid->RowCount() + 1); ++n) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QApplication::processEvents();
                }
            }
            ExpectTyped(typed, "after Tab through every cell");
            EXPECT_EQ(Report(), report) << "after Tab through every cell";
            const std::vector<TWayOff> ways = WaysOff();
            for (const auto& way : ways) {
                Visit(page);
                AnswerWarnings();
                way.Leave();
                QApplication::processEvents();
                ExpectTyped(typed, way.Way);
                EXPECT_EQ(Report(), report) << way.Way;
            }
        }
        AnswerWarnings();
        Visit(LandingPage);
        Dialogs().Reset();
    }

    // Saved and opened again, the return holds what it held.
    void SaveAndReopen(const TTyped& typed, const QList<TLine>& report)
    {
        AnswerWarnings();
        Visit(LandingPage);
        Dialogs().Reset();
        ASSERT_TRUE(SaveData(CurrentFileName, false, true));
        ASSERT_EQ(ReopenReturn(CurrentFileName), LoadResultOK);
        ExpectTyped(typed, "reopened");
        EXPECT_EQ(Report(), report) << "reopened";
    }

    // The download report the agency receives with the lodgment.
    QString Lodged()
    {
        AnswerWarnings(FormLodged());
        Agency()->Reset();
        Global::SetPageIndex(PasswordLodgePage);
        TLodgeScreen screen;
        screen.Page = PasswordLodgePage;
        screen.Password = QStringLiteral("ABCDEF0123456789");
        screen.IsShown = [] { return Global::PageIndex() == PasswordLodgePage; };
        RunLodgeAction(screen);
        const auto lodged = Agency()->Requests(TAgencyOperation::Lodge);
        EXPECT_EQ(lodged.size(), 1) << Texts().join(QLatin1Char('\n')).toStdString();
        Dialogs().Reset();
        if (lodged.isEmpty())
            return QString();
        LodgedText = lodged.first().LodgedText;
        const QByteArray body = lodged.first().Body;
        const qsizetype from = body.indexOf("<X43015>");
        const qsizetype to = body.indexOf("</X43015>");
        return from < 0 || to < 0 ? QString() : QString::fromUtf8(body.mid(from + 8, to - from - 8));
    }

    QarnAgency::TLocalAgency* Agency() { return Session.Agency.get(); }

    // The lodged return's line of a tag ("^AMD..."), empty when it has none.
    QString LodgedLine(const char* tag) const
    {
        const QString start = QStringLiteral("^") + QLatin1String(tag);
        for (const QString& line : LodgedText.split(QRegularExpression(QStringLiteral("[\\r\\n]+"))))
            if (line.startsWith(start))
                return line;
        return QString();
    }

    // The last lodged return's D5 and D9 amounts are the totals of their tables now.
    void ExpectLodgedTableTotals(const std::string& when) const
    {
        ExpectTableTotals(when);
        for (const auto& [tag, field] : {std::pair{"AMD", 88}, std::pair{"AGI", 90}})
            EXPECT_EQ(LodgedLine(tag), QStringLiteral("^%1%2").arg(QLatin1String(tag)).arg(GetFieldVal(field), 0, 'f', 0))
                << when;
    }

    // The return text of the last lodgment.
    QString LodgedText;

    // The error code prefix of the configuration item of the id.
    static QString PrefixOf(const QString& id)
    {
        const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
        for (const TQarnXMLNode& item : config->FindNode(QStringLiteral("Prefill")).Children(QStringLiteral("DataItem")))
            if (item.Attribute(QStringLiteral("id")) == id)
                return item.Attribute(QStringLiteral("errorCodePrefix")).section(QLatin1Char(','), 0, 0);
        return QString();
    }
};

// The kinds that land in fields, or in a table only when the user asks for them: where
// their report or a second download differs from the grid kinds' on purpose, and why.
namespace PrefillSweepUnit {

const TOnPurpose FieldKindsOnPurpose[] = {
    // The loan line tells whether the downloaded balances were applied (the applied mark),
    // not how the user changed them.
    {"HELP", "a change the line does not show", "the line follows the applied mark, not the balances"},
    // The loan page shows and stores whole dollars: a downloaded balance with cents is
    // stored as the dollars shown once the page is left, by any way.
    {"HELP", "the walk changes a shown value", "the page stores the whole dollars it shows"},
    // The loan page says that downloaded balances replace what was entered.
    {"HELP", "new data replaces typed values", "downloaded balances replace the typed ones"},
    // The surcharge line compares the cover periods, which no page lets the user change;
    // the days covered are the user's answer beside them.
    {"MLS", "a change the line does not show", "the periods are compared, the days are the user's"},
    // The days covered, cleared by the download, are proposed from the periods when the
    // page is shown, and stored when it is left.
    {"MLS", "the walk changes a shown value", "the page proposes the days from the periods"},
    // New cover periods clear the days covered, so that they are worked out again.
    {"MLS", "new data replaces typed values", "the days are worked out again from new periods"},
    // A statement downloaded after a stored one counts as changed: its rows go, and the
    // medical pages place the new ones when the user asks for them.
    {"MEDINET", "the same data is new data", "a second statement replaces the first"},
    // Last year's deductions are only offered, never placed in a table or shown on a
    // page: the sweep types the user's own entries beside them.
    {"DED", "no page changes its values", "offered, never placed"},
};

// By the kind's report id.
inline bool FieldKindDiffersOnPurpose(const QString& id, const char* step)
{
    for (const TOnPurpose& p : FieldKindsOnPurpose)
        if (id == QLatin1String(p.Segment) && qstrcmp(p.Step, step) == 0)
            return true;
    return false;
}

} // namespace PrefillSweepUnit
