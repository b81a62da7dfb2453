/*
 * Loads report templates by name, prepares their pages from known data and checks the result as
 * page items, as a text dump or against golden text. Data goes one way: sections or numbered
 * fields are set first, the snapshot is published, grid-based templates get their grids filled
 * from the fields, and only then does ReportLoad lay out pages in the form's report. That order
 * matters, since a page shows the values in place when its template is loaded. Snapshot, fields
 * and ModelPrefill are set through free functions, not through the form, so each test sets them up
 * before it prints. Two tables drive the checks that run over all templates, while the other tests
 * print single templates with values chosen to be easy to find.
 */
#include "ReportsTestSupport.h"

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "reports/ReportDataBits.h"
#include "model/ModelPrefill.h"
#include "model/QarnConvert.h"
#include "model/QarnData.h"
#include "reports/DataSetHelper.h"
#include "reports/DataSetTables.h"
#include "reports/FRHelper.h"
#include "reports/ReportPainter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>

#include <gtest/gtest.h>

#include <cstring>

namespace ReportTemplatesTestUnit {

// One row of the Templates table, built by position. A row may leave out trailing members and get
// their defaults, but to set a later one it has to spell out those before it:
// depreciationworksheetrental writes false for NoPageWhenEmpty just to reach Invisible = 1. New
// members therefore belong at the end, with a default.
struct TTemplateCase {
    // Kept in lower case, because Spellings derives the mixed and upper-case forms from it and the
    // coverage check compares it exactly with AllTemplateNames.
    const char* Name;
    // Counts printed pages only. A loaded template holds one entry more than its printed and
    // invisible pages together, so taxreturn with 11 has 12 entries, and
    // depreciationworksheetrental with 1 printed and 1 invisible has 3.
    int Pages;
    // Expected of each prepared page, so a template whose pages differ in orientation could not be
    // described by one row.
    TPageOrientation Orientation;
    // "Do not print when empty": no page without a record.
    bool NoPageWhenEmpty = false;
    // Pages stored invisible: never printed.
    int Invisible = 0;
    // Its values are bound only once this snapshot class is more than a stand-in; "*":
    // never (its data sets do not exist).
    const char* DataClass = nullptr;
};

// A new template needs a row here, an entry in AllTemplateNames and a higher count in the test
// that expects 72. That test looks up every AllTemplateNames entry in this table, so a forgotten
// row fails there. The order of the rows carries no meaning: every loop over them loads each
// template into a fresh set of pages.
const TTemplateCase Templates[] = {
    {"taxreturn", 11, TPageOrientation::Portrait},
    {"taxcalculation", 2, TPageOrientation::Portrait},
    {"notesfortaxreturn", 1, TPageOrientation::Portrait},
    {"familyagreement", 1, TPageOrientation::Portrait},
    {"lodgementconfirmation", 1, TPageOrientation::Portrait},
    {"supplementarysection", 4, TPageOrientation::Portrait},
    {"businessandprofessional", 4, TPageOrientation::Portrait},
    {"cgtschedule", 3, TPageOrientation::Portrait},
    {"paymentsummaryschedule", 1, TPageOrientation::Portrait},
    {"employmentterminationschedule", 1, TPageOrientation::Portrait, true},
    {"superannuationlumpsumschedule", 1, TPageOrientation::Portrait},
    {"rentalpropertyschedule", 1, TPageOrientation::Portrait},
    {"additionalschedules", 1, TPageOrientation::Portrait},
    {"worksheets", 1, TPageOrientation::Portrait},
    {"depreciationworksheetbusiness", 1, TPageOrientation::Landscape},
    {"depreciationworksheetrental", 1, TPageOrientation::Landscape, false, 1},
    {"depreciationworksheetdeductions", 1, TPageOrientation::Landscape},
    {"netfinancialinvestmentloss", 1, TPageOrientation::Portrait},
    {"netrentalpropertyloss", 1, TPageOrientation::Portrait},
    {"fmisinitial", 1, TPageOrientation::Portrait},
    {"fmissubsequent", 1, TPageOrientation::Portrait},
    {"lowvaluepooldeduction", 1, TPageOrientation::Portrait},
    {"employmentterminationpayments", 1, TPageOrientation::Portrait},
    {"superannuationincomestream", 1, TPageOrientation::Portrait},
    {"australiannonsuperannuationannuity", 1, TPageOrientation::Portrait},
    {"deductionforprojectpool", 1, TPageOrientation::Portrait},
    {"businessdeductionforprojectpoolpp", 1, TPageOrientation::Portrait},
    {"businessdeductionforprojectpoolnpp", 1, TPageOrientation::Portrait},
    {"generalsmallbusinesspool", 1, TPageOrientation::Portrait},
    {"smallbusinessimmediatewriteoff", 1, TPageOrientation::Portrait},
    {"managedfundsummary", 1, TPageOrientation::Portrait},
    {"supercocontributionjointincomegroup", 1, TPageOrientation::Portrait},
    {"supercocontributionsolelyearnedincome", 1, TPageOrientation::Portrait},
    {"supercocontributionincomeadjustments", 1, TPageOrientation::Portrait},
    {"supercocontribution", 1, TPageOrientation::Portrait},
    {"superannuationlumpsumpayments", 1, TPageOrientation::Portrait},
    {"employeesharescheme", 1, TPageOrientation::Portrait},
    {"supercocontributionpartnerships", 1, TPageOrientation::Portrait, false, 0, "TPartnershipCollection"},
    {"shortformcgtevents", 1, TPageOrientation::Landscape},
    {"cgtassetregister", 1, TPageOrientation::Landscape},
    {"cgtworksheet", 1, TPageOrientation::Landscape, true},
    {"cgtworksheetsimple", 1, TPageOrientation::Landscape},
    {"cgtworksheetdepassets", 1, TPageOrientation::Landscape},
    {"nonassessablepaymentsworksheet", 1, TPageOrientation::Landscape},
    {"capitalgainssummary", 1, TPageOrientation::Landscape},
    {"cgtearnoutarrangements", 1, TPageOrientation::Landscape},
    {"individualnonbusinesspayment", 1, TPageOrientation::Portrait},
    {"foreignemploymentincomepaymentsummary", 1, TPageOrientation::Portrait},
    {"governmentpaymentssummary", 1, TPageOrientation::Portrait},
    {"interestsummary", 1, TPageOrientation::Portrait},
    {"publiccompanydividends", 1, TPageOrientation::Portrait},
    {"managedfunds", 1, TPageOrientation::Portrait},
    {"helpsfsssummary", 1, TPageOrientation::Portrait},
    {"paygpaymentsummary", 1, TPageOrientation::Portrait},
    {"prioryeardeductions", 1, TPageOrientation::Portrait},
    {"kvointerest", 1, TPageOrientation::Portrait},
    {"medicarelevysurcharge", 1, TPageOrientation::Portrait},
    {"medicarebenefittaxstatement", 1, TPageOrientation::Portrait},
    {"privatehealthinsurance", 1, TPageOrientation::Portrait},
    {"propertycgtadvisoriessummary", 1, TPageOrientation::Portrait},
    {"sharescgtadvisoriessummary", 1, TPageOrientation::Portrait},
    {"sharedisposals", 1, TPageOrientation::Portrait},
    {"paygpaymentsummarysuperincomestream", 1, TPageOrientation::Portrait},
    {"employmentterminationpayment", 1, TPageOrientation::Portrait},
    {"superannuationlumpsum", 1, TPageOrientation::Portrait},
    {"prioryearrental", 1, TPageOrientation::Portrait},
    {"payasyougo", 1, TPageOrientation::Portrait},
    {"employeeshareschemes", 1, TPageOrientation::Portrait},
    {"taxablepayments", 1, TPageOrientation::Portrait},
    {"carryforwardcapitallosses", 1, TPageOrientation::Portrait},
    {"familytaxbenefit", 1, TPageOrientation::Portrait, false, 0, "*"},
    {"floodlevyexemption", 1, TPageOrientation::Portrait},
};

// Every template the program holds, in the order it holds them.
const char* const AllTemplateNames[] = {"additionalschedules", "kvointerest", "australiannonsuperannuationannuity",
    "businessandprofessional", "capitalgainssummary", "cgtworksheet", "carryforwardcapitallosses", "cgtassetregister",
    "cgtschedule", "deductionforprojectpool", "depreciationworksheetrental", "employeesharescheme",
    "employeeshareschemes", "employmentterminationpayment", "employmentterminationpayments",
    "employmentterminationschedule", "floodlevyexemption", "fmisinitial", "governmentpaymentssummary",
    "helpsfsssummary", "individualnonbusinesspayment", "interestsummary", "lowvaluepooldeduction", "managedfunds",
    "managedfundsummary", "medicarebenefittaxstatement", "medicarelevysurcharge", "netfinancialinvestmentloss",
    "netrentalpropertyloss", "payasyougo", "paygpaymentsummary", "paygpaymentsummarysuperincomestream",
    "paymentsummaryschedule", "prioryearrental", "privatehealthinsurance", "propertycgtadvisoriessummary",
    "rentalpropertyschedule", "sharescgtadvisoriessummary", "sharedisposals", "superannuationincomestream",
    "superannuationlumpsumpayments", "superannuationlumpsum", "supplementarysection", "taxcalculation", "taxreturn",
    "worksheets", "publiccompanydividends", "familytaxbenefit", "lodgementconfirmation",
    "foreignemploymentincomepaymentsummary", "prioryeardeductions", "nonassessablepaymentsworksheet",
    "superannuationlumpsumschedule", "supercocontributionjointincomegroup", "supercocontributionsolelyearnedincome",
    "supercocontributionincomeadjustments", "supercocontribution", "supercocontributionpartnerships",
    "generalsmallbusinesspool", "smallbusinessimmediatewriteoff", "businessdeductionforprojectpoolnpp",
    "businessdeductionforprojectpoolpp", "familyagreement", "notesfortaxreturn", "fmissubsequent",
    "depreciationworksheetbusiness", "depreciationworksheetdeductions", "cgtearnoutarrangements",
    "shortformcgtevents", "cgtworksheetdepassets", "cgtworksheetsimple", "taxablepayments"};

// Whether the template's data sets are bound by the test: never for one whose data sets
// do not exist.
bool Bound(const TTemplateCase& c)
{
    // The null test comes first because strcmp must not be given a null pointer. Only "*" turns
    // the binding checks off; a class name such as TPartnershipCollection gives true, and that
    // template is checked like one without a DataClass.
    return !c.DataClass || std::strcmp(c.DataClass, "*") != 0;
}

// Asked of the forestry scheme grid by the worksheets without the grid exposing them: they
// print empty.
bool UnexposedGridName(const QString& dataSet, const QString& field)
{
    // Both names are compared with exact case, and the exception is limited to this one grid. A
    // field called Number asked of another data set still has to be exposed or written, so a new
    // unbound field does not slip through under this rule.
    return dataSet == QLatin1String("Grid2430DS")
           && (field == QLatin1String("Ruling_type") || field == QLatin1String("Year_of_product_ruling")
               || field == QLatin1String("Number"));
}

// Mixed and upper case of a lower-case name.
QStringList Spellings(const QString& name)
{
    // A copy is changed, which leaves the caller's name as it was. Raising every third letter from
    // the first turns "taxreturn" into "TaxRetUrn", a spelling that matches neither the stored
    // lower case nor a plain capitalised one.
    QString mixed = name;
    for (int i = 0; i < mixed.size(); i += 3)
        mixed[i] = mixed[i].toUpper();
    // The order is relied on: index 1 is the mixed spelling that the first test hands to
    // ReportLoad.
    return {name, mixed, name.toUpper()};
}

// Walks a band depth first, adding the pairs of its own objects before those of its child bands.
// Results are appended to out, so one list can gather a whole template, and a pair used by several
// objects appears several times.
void CollectExpressions(const TReportBand& band, QList<std::pair<QString, QString>>& out)
{
    // Matches a bracket that holds exactly a data set name, a dot and a quoted field.
    // [Grid2430DS."Number"] gives Grid2430DS and Number, while a bracket with anything more around
    // the pair is passed over. The quoted part may itself hold dots, which WrittenElement splits.
    // Being static, the pattern is compiled once for all the recursive calls.
    static const QRegularExpression field(QStringLiteral("\\[([A-Za-z_][A-Za-z0-9_]*)\\.\"([^\"]*)\"\\]"));
    for (const TReportObject& object : band.Objects)
        for (const QRegularExpressionMatch& m : field.globalMatch(object.Text))
            out.append({m.captured(1), m.captured(2)});
    // Bands nest, so expressions inside a child band would go unchecked without this recursion.
    for (const TReportBand& child : band.Bands)
        CollectExpressions(child, out);
}

// The element a section data set's field, or a collection's item field, is read from in a
// freshly written snapshot (collections write a specimen of their item class).
bool WrittenElement(const pugi::xml_node& data, const QString& dataSet, const QString& field)
{
    // Collections are looked up first, by the data set's user name without regard to case, because
    // their element can be named differently from the data set. Once an entry matches, its answer
    // is final: a field absent from MetaData gives false, with no second try as a section.
    for (const ReportData::TCollectionDataSetEntry& entry : ReportData::CollectionDataSets())
        if (dataSet.compare(QLatin1String(entry.UserName), Qt::CaseInsensitive) == 0)
            return data.child(entry.Element).child("MetaData").child(field.toUtf8().constData());
    // For a section the data set name is the element name itself, and pugixml compares names with
    // exact case.
    pugi::xml_node node = data.child(dataSet.toUtf8().constData());
    // A dotted field walks down one level for each part: AddressDetails.Street1 of HomeAddress is
    // found at HomeAddress/AddressDetails/Street1. Asking a null node for a child gives another
    // null node, so a part missing halfway needs no check of its own.
    for (const QString& part : field.split(QLatin1Char('.')))
        node = node.child(part.toUtf8().constData());
    // The conversion to bool is false for the null node that any missing step leaves behind. Only
    // presence is tested; an element without text counts as written.
    return bool(node);
}

// Compares with the golden dump; a missing or different one leaves the actual text in
// the temporary folder to look at.
void ExpectGolden(const QString& actual, const QString& name)
{
    // The expected text is read from the Qt resources built into the test program, so an edited
    // golden file takes effect only after a rebuild. A file that cannot be opened counts as empty
    // text.
    QFile file(QStringLiteral(":/qarn/tests/golden/") + name);
    const QString golden = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    // The comparison covers the whole text, so a moved item or a changed blank is a difference
    // just as a wrong value is. The copy gets the golden file's own name, which makes the two easy
    // to compare with a diff tool.
    if (golden != actual) {
        QFile out(QDir::temp().filePath(name));
        // Failing to write the copy is ignored here, since the expectation below reports the
        // difference anyway.
        if (out.open(QIODevice::WriteOnly))
            out.write(actual.toUtf8());
    }
    // Converted to std::string so that GoogleTest can show both sides as readable text when they
    // differ.
    EXPECT_EQ(actual.toStdString(), golden.toStdString()) << name.toStdString();
}

// Salary from two payers, interest, dividends, two deductions, Medicare details, a spouse
// and a refund.
const char* const FilledReturn = R"(
<GeneralTaxPayerInfo><TaxFileNumber type="TQarnStringField">123456782</TaxFileNumber>
  <TaxYearRange type="TQarnStringField">2014-2015</TaxYearRange></GeneralTaxPayerInfo>
<PersonalDetails><FullName type="TQarnStringField">Jane Citizen</FullName>
  <FamilyName type="TQarnStringField">Citizen</FamilyName><GivenNames type="TQarnStringField">Jane</GivenNames>
  <GenderMale type="TQarnBooleanField">False</GenderMale></PersonalDetails>
<HomeAddress><AddressDetails><Street1 type="TQarnStringField">1 Main St</Street1>
  <Suburb type="TQarnStringField">Hobart</Suburb><State type="TQarnStringField">TAS</State>
  <Postcode type="TQarnStringField">7000</Postcode></AddressDetails></HomeAddress>
<Salary>
  <Record><PayerABN type="TQarnStringField">11 111 111 111</PayerABN><PayerName type="TQarnStringField">First Payer</PayerName>
    <TaxWithheld type="TQarnDoubleField">12000</TaxWithheld><GrossSalary type="TQarnDoubleField">52000.5</GrossSalary></Record>
  <Record><PayerABN type="TQarnStringField">22 222 222 222</PayerABN><PayerName type="TQarnStringField">Second Payer</PayerName>
    <TaxWithheld type="TQarnDoubleField">900</TaxWithheld><GrossSalary type="TQarnDoubleField">4000</GrossSalary></Record>
  <MetaData/>
  <TotalTaxWithheld type="TQarnDoubleField">12900</TotalTaxWithheld>
  <OccupationDescription type="TQarnStringField">Engineer</OccupationDescription>
  <GrossInterest type="TQarnDoubleField">321.45</GrossInterest>
  <DividendsFrankedAmount type="TQarnDoubleField">700</DividendsFrankedAmount>
  <DividendsFrankingCredit type="TQarnDoubleField">300</DividendsFrankingCredit>
</Salary>
<Deductions><CarExpenses type="TQarnDoubleField">1200</CarExpenses>
  <GiftsOrDonations type="TQarnDoubleField">150</GiftsOrDonations></Deductions>
<SpousePersonalDetails><Surname type="TQarnStringField">Citizen</Surname>
  <GivenNames type="TQarnStringField">John</GivenNames></SpousePersonalDetails>
<TaxCalculation><TotalRefund type="TQarnStringField">1,234.56</TotalRefund>
  <RefundText type="TQarnStringField">Refund</RefundText></TaxCalculation>
)";

// The lines of one prepared page of the dump ("page N" up to the next page line).
QString PageLines(const QString& dump, int page)
{
    // Pages are numbered from 1. The counter starts at 0 and goes up on each line beginning with
    // "page ", before the line is compared, so the heading belongs to its own page and text ahead
    // of the first heading would be page 0. A number beyond the last page gives an empty string.
    const QStringList lines = dump.split(QLatin1Char('\n'));
    QString out;
    int current = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("page ")))
            ++current;
        // Every kept line gets its newline back. If the dump ends in a newline, split also yields
        // an empty last part, which adds one blank line to the text of the last page; golden texts
        // are compared including that line.
        if (current == page)
            out += line + QLatin1Char('\n');
    }
    return out;
}

} // namespace ReportTemplatesTestUnit

using namespace ReportTemplatesTestUnit;

// Checks each template twice over: first as loaded, where every expression must name a known data
// set and field, then as printed, where page count and orientation must match its table row. The
// first half finds a misspelt field that would otherwise only show as an empty box.
TEST(ReportTemplates, LoadByAnyCaseBindWrittenFieldsAndGiveTheirPages)
{
    TFRHelper helper;
    LoadData(helper, 0);
    // The snapshot serves here as a list of the element names that get written, and this test does
    // not publish it. The node is a handle into the helper's document and owns nothing, so that
    // document has to live until the loop is done.
    const pugi::xml_node data = helper.QarnDataXML()->document_element().child("TQarnData");
    TReportBase form;
    for (const TTemplateCase& c : Templates) {
        const QString name = QString::fromLatin1(c.Name);
        // Compares what each spelling finds with what the table name finds. Two failed lookups
        // could agree as well, which is why the test over AllTemplateNames also requires the
        // result not to be empty.
        for (const QString& spelling : Spellings(name))
            EXPECT_EQ(FindReportTemplate(spelling), FindReportTemplate(name)) << spelling.toStdString();
        const TReportTemplate t = LoadReportTemplate(name);
        if (Bound(c)) {
            for (const QString& dataSet : t.DataSets)
                EXPECT_NE(form.DataSets().Find(dataSet), nullptr) << c.Name << " " << dataSet.toStdString();
        }
        QList<std::pair<QString, QString>> expressions;
        for (const TReportPage& page : t.Pages)
            for (const TReportBand& band : page.Bands)
                CollectExpressions(band, expressions);
        for (const auto& [dataSet, field] : expressions) {
            // Asked even of templates that are not bound: an expression may only use data sets its
            // own template lists. The checks of the fields themselves are skipped for those, as
            // there is no data set to ask.
            EXPECT_TRUE(t.DataSets.contains(dataSet, Qt::CaseInsensitive)) << c.Name << " " << dataSet.toStdString();
            if (!Bound(c))
                continue;
            // A field may be vouched for in three ways: the live data set lists it, the written
            // snapshot has an element for it, or it is one of the forestry grid's known
            // exceptions. The null check on bound comes first because Find gives null for a data
            // set the form does not have.
            TReportDataSet* bound = form.DataSets().Find(dataSet);
            const bool exposed = bound && bound->Fields().contains(field);
            EXPECT_TRUE(exposed || WrittenElement(data, dataSet, field) || UnexposedGridName(dataSet, field))
                << c.Name << " " << dataSet.toStdString() << "." << field.toStdString();
        }
        // Passing true starts a new set of pages, so the counts below are those of this template
        // alone although the form is shared by the whole loop.
        ReportLoad(form.TaxReturnReport(), Spellings(name)[1], true);
        const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
        EXPECT_EQ(int(pages.size()), c.NoPageWhenEmpty ? 0 : c.Pages) << c.Name;
        EXPECT_EQ(t.DoNotPrintIfEmpty, c.NoPageWhenEmpty) << c.Name;
        // One stored entry is not a page that can be printed, hence the minus one. For
        // supplementarysection, 5 entries less 1 must equal 4 printed plus 0 invisible.
        EXPECT_EQ(int(t.Pages.size()) - 1, c.Pages + c.Invisible) << c.Name;
        for (const TPreparedPage& page : pages)
            EXPECT_EQ(page.Orientation, c.Orientation) << c.Name;
    }
}

// Guards the two name tables against drifting apart, besides checking that each name can be found
// and loaded in all three spellings.
TEST(ReportTemplates, AllSeventyTwoExistAndLoadByAnyCase)
{
    // std::size counts the array at compile time. An entry added or dropped by accident stops the
    // test here, before the loops.
    ASSERT_EQ(std::size(AllTemplateNames), 72u);
    for (const char* name : AllTemplateNames)
        for (const QString& spelling : Spellings(QString::fromLatin1(name))) {
            EXPECT_FALSE(FindReportTemplate(spelling).isEmpty()) << spelling.toStdString();
            EXPECT_NO_THROW(LoadReportTemplate(spelling)) << spelling.toStdString();
        }
    // The table of this test covers every one of them.
    QStringList tested;
    for (const TTemplateCase& c : Templates)
        tested << QString::fromLatin1(c.Name);
    // Goes from the list of names to the table only. A row in Templates with a name the program
    // does not hold is caught elsewhere, when the other tests try to load it.
    for (const char* name : AllTemplateNames)
        EXPECT_TRUE(tested.contains(QLatin1String(name))) << name;
}

// Traces known values to the page and place where they print, first on the tax return and then on
// the estimate. The golden texts cover the first two pages in full; later pages are checked for
// single values.
TEST(ReportTemplates, FilledReturnPutsItsValuesInTheBoxes)
{
    PublishSections(FilledReturn);
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QStringLiteral("TaxReturn"), true);
    const QString dump = DumpPreparedPages(form.TaxReturnReport().PreparedPages());
    // An assertion rather than an expectation, because the page numbers used below mean nothing
    // once a page is missing or added.
    ASSERT_EQ(form.TaxReturnReport().PreparedPages().size(), 11u);
    ExpectGolden(PageLines(dump, 1), QStringLiteral("taxreturn-page1.txt"));
    ExpectGolden(PageLines(dump, 2), QStringLiteral("taxreturn-page2.txt"));
    // In the dump an item reads as left,top widthxheight followed by its text. The first payer's
    // gross salary of 52000.5 is expected at left 166.0 and top 36.0 as "52,000.50", the second
    // payer's withheld tax of 900 at left 130.0 and top 41.0. The tops show that the second record
    // sits 5 mm below the first.
    const QString page2 = PageLines(dump, 2);
    // Each payer's amounts sit on its own row, in the amount columns.
    for (const char* row : {"text 166.0,36.0 33.0x4.6 \"52,000.50\"", "text 130.0,41.0 33.0x4.6 \"900.00\""})
        EXPECT_TRUE(page2.contains(QLatin1String(row))) << row;
    EXPECT_TRUE(PageLines(dump, 3).contains(QLatin1String("\"321.45\"")));
    EXPECT_TRUE(PageLines(dump, 9).contains(QLatin1String("\"John\"")));
    // The estimate prints once, from its own template, the outcome under its own words.
    EXPECT_FALSE(dump.contains(QLatin1String("\"1,234.56\"")));
    // Replaces the tax return's pages with those of the estimate, so dump, taken before, is the
    // only record of the first print from here on.
    ReportLoad(form.TaxReturnReport(), QStringLiteral("TaxCalculation"), true);
    const QString estimate = DumpPreparedPages(form.TaxReturnReport().PreparedPages());
    // The first group captures the top of the "Refund" text at left 10.0, and \1 requires the same
    // top for the amount. Exactly one dump line lies between the two. The positions of the
    // amount's column and the exact height stay free, so only the pairing on one row is fixed.
    const QRegularExpression outcome(QStringLiteral("text 10\\.0,(\\d+\\.\\d) [^\\n]*\"Refund\"\\n.*\\n"
                                                    "  text \\d+\\.\\d,\\1 [^\\n]*\"1,234\\.56\""));
    EXPECT_TRUE(outcome.match(estimate).hasMatch()) << estimate.toStdString();
}

// Prints every template from a snapshot in which no field has been set. Besides the page count it
// looks for values that are only defaults, since a form meant to be blank must not show a zero, a
// flag or a date nobody entered.
TEST(ReportTemplates, EmptyReturnPreparesAllPagesWithBlankBoxes)
{
    TFRHelper helper;
    LoadData(helper, rdAllData);
    // Published before the form prints anything; from here on each ReportLoad in the loop reads
    // this one empty snapshot.
    SetQarnData(helper.QarnDataXML());
    TReportBase form;
    for (const TTemplateCase& c : Templates) {
        ReportLoad(form.TaxReturnReport(), QString::fromLatin1(c.Name), true);
        const QString dump = DumpPreparedPages(form.TaxReturnReport().PreparedPages());
        EXPECT_EQ(int(form.TaxReturnReport().PreparedPages().size()), c.NoPageWhenEmpty ? 0 : c.Pages) << c.Name;
        // Finds an item whose whole text is 0 or 0.00. The quotes are part of the pattern, so "10"
        // or "100.00" does not match.
        const QRegularExpressionMatch zero = QRegularExpression(QStringLiteral(".*\"0(\\.00)?\"")).match(dump);
        // The message is put together only on failure, when there is a match. It shows up to 300
        // characters ending at the offending value, which is enough to see the items around it
        // without the whole dump.
        EXPECT_FALSE(zero.hasMatch()) << c.Name << " " << dump.left(zero.capturedEnd()).right(300).toStdString();
        // Unanswered questions, flags and dates never set print blank.
        const QRegularExpressionMatch raw = QRegularExpression(QStringLiteral(".*\"(True|False|-1|[^\"]*30/12/1899)\"")).match(dump);
        // 30/12/1899 is day 0 of the day count in which the snapshot holds its dates, so that text
        // is what an unset date would print as. The pattern also finds it at the end of a longer
        // text.
        EXPECT_FALSE(raw.hasMatch()) << c.Name << " " << dump.left(raw.capturedEnd()).right(300).toStdString();
    }
}

// Seven records are more than the five salary rows the page offers. The surplus must be left out
// without pushing down the section that follows, which the golden text of the block pins.
TEST(ReportTemplates, SevenPayersPrintFiveSalaryRows)
{
    QByteArray xml = "<Salary>";
    for (int i = 1; i <= 7; ++i)
        xml += QStringLiteral("<Record><PayerName type=\"TQarnStringField\">Payer %1</PayerName>"
                              "<GrossSalary type=\"TQarnDoubleField\">%2</GrossSalary></Record>")
                   .arg(i)
                   .arg(i * 1000)
                   .toUtf8();
    xml += "<MetaData/></Salary>";
    PublishSections(xml.constData());
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QStringLiteral("taxreturn"), true);
    const QString page2 = PageLines(DumpPreparedPages(form.TaxReturnReport().PreparedPages()), 2);
    // One comparison states both halves of the rule: payer 5 must be present and payer 6 absent.
    // The quotes around the name keep one payer's text from matching inside a longer one.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(page2.contains(QStringLiteral("\"Payer %1\"").arg(i)), i <= 5) << i;
    // The salary block: from the page header's rule to the next section's title.
    const qsizetype end = page2.indexOf(QLatin1String("\"Income\""));
    // The title has to be found, since its position is used for the cut in the next step.
    ASSERT_GT(end, 0);
    // Searching backwards from the title for a newline finds the end of the line before it, so the
    // text compared ends with a whole line and holds nothing of the title's own. It begins with
    // the page's first line.
    ExpectGolden(page2.left(page2.lastIndexOf(QLatin1Char('\n'), end) + 1), QStringLiteral("taxreturn-salary.txt"));
}

namespace ReportTemplatesTestUnit {

// The top (mm) of the first text item of the prepared page that reads text; -1 for none.
double TopOf(const TPreparedPage& page, const QString& text)
{
    // The text must be equal in full and in its printed form, so "70.00" does not find "700.00".
    // With repeated texts the first item in print order decides, which is why tests give their
    // records distinct values. When the tops of two texts are compared, one of them has to be
    // known to be present, as two missing ones would agree at -1.
    for (const TPreparedItem& item : page.Items)
        if (item.Kind == TReportObjectKind::Text && item.Text == text)
            return item.Rect.top();
    return -1;
}

int PagesWith(const std::vector<TPreparedPage>& pages, const QString& text)
{
    // Counts pages, not items: a text printed twice on one page adds 1.
    int count = 0;
    for (const TPreparedPage& page : pages)
        count += TopOf(page, text) >= 0 ? 1 : 0;
    return count;
}

// Fills the grids of the additional schedules from their fields, as the print screen does.
void FillScheduleGrids(TReportBase& form)
{
    // A grid is named after the field that holds its list, so SetFieldLst(2475, ...) feeds grid
    // 2475. Call this after the fields are set and before the template is loaded, and again
    // whenever a list changes in between.
    for (const char* grid : {"574", "462", "2475", "2470", "410", "840", "977", "847", "974", "842", "2007", "2179",
                             "2459", "2764", "926"})
        TFRHelper::FillGrid(*form.Grid(QString::fromLatin1(grid)));
    TFRHelper::FillGridTags(form.GridTags());
}

} // namespace ReportTemplatesTestUnit

// Prints three templates into one set of pages with the termination schedule in the middle, first
// without and then with a record. The pages around it show whether an empty schedule leaves a gap.
TEST(ReportTemplates, EmptyTerminationScheduleAddsNoPageBetweenOthers)
{
    TReportBase form;
    TReport& report = form.TaxReturnReport();
    // The first load starts the set afresh and the next two append to it, so the lambda can be
    // called again without keeping earlier pages. It returns a copy of the vector, which later
    // loads cannot change.
    const auto printThree = [&] {
        ReportLoad(report, QStringLiteral("TaxCalculation"), true);
        ReportLoad(report, QStringLiteral("EmploymentTerminationSchedule"), false);
        ReportLoad(report, QStringLiteral("FamilyAgreement"), false);
        return report.PreparedPages();
    };
    std::vector<TPreparedPage> pages = printThree();
    // The estimate gives 2 pages, the empty schedule 0 and the agreement 1. With a record the
    // schedule adds 1, making 4, and its page lands at index 2, between the estimate and the
    // agreement.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_GE(TopOf(pages[0], QStringLiteral("Tax estimate")), 0);
    EXPECT_GE(TopOf(pages[1], QStringLiteral("Tax offsets")), 0);
    EXPECT_GE(TopOf(pages[2], QStringLiteral("Family agreement")), 0);

    PublishSections(R"(<EmploymentTerminationWorksheetOnly><Record>
        <PayerName type="TQarnStringField">Old Employer</PayerName>
        <TaxableComponent type="TQarnDoubleField">8000</TaxableComponent></Record><MetaData/>
        </EmploymentTerminationWorksheetOnly>)");
    // The same form is printed again after new data was published, so the load has to pick up the
    // new snapshot and not what the form showed before.
    pages = printThree();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_GE(TopOf(pages[2], QStringLiteral("Old Employer")), 0);
    EXPECT_GE(TopOf(pages[2], QStringLiteral("8,000.00")), 0);
}

TEST(ReportTemplates, AdditionalSchedulesPrintFilledGridsAndEndWithTheSummaryAtTheBottom)
{
    QStringList payments;
    for (int i = 1; i <= 7; ++i) {
        // A list field holds its grid row after row in one flat list. Each payment takes 14
        // strings, mostly empty, so cell c of payment i is at (i - 1) * 14 + c. A row of any other
        // length would shift all the cells after it.
        QStringList row(14);
        row[0] = QStringLiteral("ABN %1").arg(i);
        row[2] = QString::number(i * 100);
        row[4] = QStringLiteral("T%1").arg(i);
        row[6] = QString::number(i * 10);
        payments += row;
    }
    SetFieldLst(2475, new QStringList(payments));
    // One row of six cells with the amount in the third; 55 is expected on the page as "55.00".
    SetFieldLst(462, new QStringList{QStringLiteral("Union fees"), QString(), QStringLiteral("55"), QString(), QString(), QString()});
    SetFieldLst(842, new QStringList{QStringLiteral("Bank"), QStringLiteral("12.5")});
    SetFieldStr(216, QStringLiteral("Jane Citizen"));

    TReportBase form;
    FillScheduleGrids(form);
    ReportLoad(form.TaxReturnReport(), QStringLiteral("AdditionalSchedules"), true);
    std::vector<TPreparedPage> pages = form.TaxReturnReport().PreparedPages();
    ASSERT_EQ(pages.size(), 1u);
    const QString dump = DumpPreparedPages(pages);
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(dump.contains(QStringLiteral("\"ABN %1\"").arg(i))) << i;
    // Gross payment, type and tax withheld of a row in their columns.
    const double row7 = TopOf(pages[0], QStringLiteral("ABN 7"));
    // For payment 7 the amounts are 7 * 100 and 7 * 10, printed as "700.00" and "70.00". Neither
    // occurs in another payment, so finding them at the height of "ABN 7" proves that the cells of
    // one record share a row.
    for (const char* cell : {"700.00", "T7", "70.00"})
        EXPECT_DOUBLE_EQ(TopOf(pages[0], QString::fromLatin1(cell)), row7) << cell;
    EXPECT_TRUE(dump.contains(QLatin1String("\"Union fees\"")));
    EXPECT_TRUE(dump.contains(QLatin1String("\"55.00\"")));
    EXPECT_TRUE(dump.contains(QLatin1String("\"12.50\"")));
    // Empty grids print neither rows nor their headings.
    for (const char* title : {"Superannuation funds", "Trusts", "Health funds"})
        EXPECT_FALSE(dump.contains(QStringLiteral("\"%1\"").arg(QLatin1String(title)))) << title;
    // Remembers where the summary sits on a nearly empty page. Being more than 250 mm down shows
    // that it is placed at the bottom and does not simply follow the last grid; the height is
    // compared again after the second print.
    const double bottom = TopOf(pages[0], QStringLiteral("Jane Citizen"));
    EXPECT_GT(bottom, 250);

    // Enough interest rows for a second page: the summary sits at the same place there.
    QStringList interest;
    // Grid 842 has two cells to a row, so this makes 120 strings for 60 rows, enough to run over
    // onto a second page.
    for (int i = 0; i < 60; ++i)
        interest << QStringLiteral("Account %1").arg(i) << QStringLiteral("1");
    SetFieldLst(842, new QStringList(interest));
    // Setting the field is not enough: FillGrid is what carries the new list into the grid the
    // template prints.
    FillScheduleGrids(form);
    ReportLoad(form.TaxReturnReport(), QStringLiteral("additionalschedules"), true);
    pages = form.TaxReturnReport().PreparedPages();
    ASSERT_EQ(pages.size(), 2u);
    // The summary closes the report, so it belongs on the last page only, however many pages the
    // grids take.
    EXPECT_EQ(PagesWith(pages, QStringLiteral("Jane Citizen")), 1);
    EXPECT_DOUBLE_EQ(TopOf(pages[1], QStringLiteral("Jane Citizen")), bottom);
}

TEST(ReportTemplates, SupplementBusinessAndCapitalGainsFirstPages)
{
    PublishSections(R"(
        <PersonalDetails><FullName type="TQarnStringField">Jane Citizen</FullName></PersonalDetails>
        <PSI><NetPSI type="TQarnDoubleField">-1500</NetPSI><NetPSILoss type="TQarnStringField">L</NetPSILoss></PSI>
        <PartnershipsTrusts><DistributionPartnerships type="TQarnDoubleField">2500</DistributionPartnerships></PartnershipsTrusts>
        <BusinessPSI><NetPSI type="TQarnDoubleField">-1500</NetPSI><NetPSILoss type="TQarnStringField">L</NetPSILoss></BusinessPSI>
        <CGTPartA><SharesInASXGain type="TQarnDoubleField">4000</SharesInASXGain></CGTPartA>)");
    TReportBase form;
    // Each golden text is named after its template, as in cgtschedule-page1.txt, so a further
    // template joins this loop with its name and a file. Only the first page is compared.
    for (const char* name : {"supplementarysection", "businessandprofessional", "cgtschedule"}) {
        ReportLoad(form.TaxReturnReport(), QString::fromLatin1(name), true);
        ExpectGolden(PageLines(DumpPreparedPages(form.TaxReturnReport().PreparedPages()), 1),
                     QString::fromLatin1(name) + QStringLiteral("-page1.txt"));
    }
    // The loss mark sits in its box beside the amount.
    ReportLoad(form.TaxReturnReport(), QStringLiteral("businessandprofessional"), true);
    const TPreparedPage& business = form.TaxReturnReport().PreparedPages().front();
    // Makes sure the mark is there before the heights are compared, since a missing mark has the
    // top -1.
    EXPECT_GE(TopOf(business, QStringLiteral("L")), 0);
    EXPECT_DOUBLE_EQ(TopOf(business, QStringLiteral("L")), TopOf(business, QStringLiteral("-1,500.00")));
}

namespace ReportTemplatesTestUnit {

// The order is part of the test: the worksheets template must have its grid bands in exactly this
// sequence. A new grid goes in at the place its band has in the template. The entries are names
// and not numbers, as 894A and 894B show, and the same list tells FillWorksheetGrids what to fill.
const char* const WorksheetGrids[] = {"2430", "405", "401", "402", "102", "403", "2712", "2713", "2714", "2715",
    "409", "508", "894B", "894A", "895A", "895B", "466", "474", "380", "425", "426", "582", "433", "839", "441",
    "442", "1394", "444", "2747", "807", "844", "2630", "2631", "429", "554", "556", "558", "560", "449", "450",
    "564", "566", "568", "570", "572", "453", "830", "459", "461", "516", "2662", "509", "408", "813", "492", "500",
    "480", "481", "447", "448", "847", "2640", "2899", "2711"};

void FillWorksheetGrids(TReportBase& form)
{
    for (const char* grid : WorksheetGrids)
        TFRHelper::FillGrid(*form.Grid(QString::fromLatin1(grid)));
    TFRHelper::FillGridTags(form.GridTags());
}

} // namespace ReportTemplatesTestUnit

TEST(ReportTemplates, WorksheetsHaveOneBandPerGridInOrderWithItsColumns)
{
    // Reads the template without printing it, so no data is needed. Entry 1 is the single printed
    // page, entry 0 being the extra one every template has.
    const TReportTemplate t = LoadReportTemplate(QStringLiteral("worksheets"));
    ASSERT_EQ(t.Pages.size(), 2u);
    QStringList bands;
    // Looks at the page's own bands, not at bands nested in them. GridTags starts with the same
    // letters but belongs to no single grid, so it is left out by name.
    for (const TReportBand& band : t.Pages[1].Bands)
        if (band.DataSet.startsWith(QLatin1String("Grid")) && band.DataSet != QLatin1String("GridTags"))
            bands.append(band.DataSet);
    QStringList expected;
    for (const char* grid : WorksheetGrids)
        expected.append(QStringLiteral("Grid%1DS").arg(QLatin1String(grid)));
    // Compares the two lists as wholes: a missing band, a repeated one or two in swapped places
    // all fail. The grid 894B, for example, stands for the data set Grid894BDS.
    EXPECT_EQ(bands, expected);
}

TEST(ReportTemplates, WorksheetsPrintFilledGridsInTheirColumnsAndTheCarTotals)
{
    SetFieldLst(449, new QStringList{QStringLiteral("Conference trip"), QStringLiteral("640")});
    // Two records of six cells each in one list: "Lions" is the seventh string and so opens the
    // second row. Each record must print on a row of its own.
    SetFieldLst(459, new QStringList{QStringLiteral("Red Cross"), QStringLiteral("50"), QString(), QString(),
                                     QString(), QString(), QStringLiteral("Lions"), QStringLiteral("25.5"), QString(), QString(),
                                     QString(), QString()});
    SetFieldLst(509, new QStringList{QStringLiteral("05/07/2014"), QString(), QStringLiteral("120")});
    SetFieldLst(554, new QStringList{QStringLiteral("Sedan"), QStringLiteral("3000"), QStringLiteral("Rotary"),
                                     QStringLiteral("1600")});
    SetFieldLst(830, new QStringList{QStringLiteral("Margin loan"), QStringLiteral("410")});
    SetFieldLst(2711, new QStringList{QStringLiteral("Share advice"), QStringLiteral("90")});
    SetFieldLst(2430, new QStringList{QStringLiteral("Plantation"), QStringLiteral("700")});
    SetFieldLst(2899, new QStringList{QStringLiteral("Offset"), QStringLiteral("33")});
    // The total is stored as finished text and expected unchanged as "1,980", unlike the grid
    // amounts, which are stored plain and printed with two decimals.
    SetFieldStr(555, QStringLiteral("1,980"));

    TReportBase form;
    FillWorksheetGrids(form);
    ReportLoad(form.TaxReturnReport(), QStringLiteral("Worksheets"), true);
    const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
    ASSERT_EQ(pages.size(), 1u);
    const QString dump = DumpPreparedPages(pages);
    // Each value on its record's row.
    const struct {
        const char* First;
        const char* Other;
    } rows[] = {{"Conference trip", "640.00"}, {"Red Cross", "50.00"}, {"Lions", "25.50"}, {"05/07/2014", "120.00"},
                {"Sedan", "3,000.00"}, {"Margin loan", "410.00"}, {"Share advice", "90.00"}, {"Plantation", "700.00"},
                {"Offset", "33.00"}};
    // The first text is required to be present, so the equal heights that follow cannot come from
    // two missing texts.
    for (const auto& row : rows) {
        const double top = TopOf(pages[0], QString::fromLatin1(row.First));
        EXPECT_GE(top, 0) << row.First;
        EXPECT_DOUBLE_EQ(TopOf(pages[0], QString::fromLatin1(row.Other)), top) << row.Other;
    }
    EXPECT_TRUE(dump.contains(QLatin1String("\"1,980\"")));
    for (const char* title : {"Work related travel expenses", "Gifts or donations", "Credit for interest on early payments"})
        EXPECT_TRUE(dump.contains(QStringLiteral("\"%1\"").arg(QLatin1String(title)))) << title;
    // Empty grids print nothing, heading included.
    for (const char* title : {"Dividends", "Net medical expenses", "Dependent relative"})
        EXPECT_FALSE(dump.contains(QStringLiteral("\"%1\"").arg(QLatin1String(title)))) << title;
    ExpectGolden(PageLines(dump, 1), QStringLiteral("worksheets-page1.txt"));
    // The picture is for looking at and is not compared with anything. The check fails only if the
    // page cannot be rendered or the file cannot be written.
    EXPECT_TRUE(RenderPreparedPage(pages[0], 60).save(QDir::temp().filePath(QStringLiteral("worksheets-page1.png"))));
}

// Two header records and three asset rows are joined by number: WorksheetID of the header against
// WorkSheetNumber of the row. Oven and Carpet belong under 1 One St, Blinds under 2 Two St.
TEST(ReportTemplates, RentalDepreciationListsEachWorksheetsRowsUnderItsHeaderOnOnePage)
{
    PublishSections(R"(
    <DepreciationRentalHeader>
      <Record><RentalHeader type="TQarnStringField">Depreciation - Rental Property - 1 One St</RentalHeader>
        <WorksheetID type="TQarnIntegerField">1</WorksheetID><Assessable type="TQarnDoubleField">10</Assessable></Record>
      <Record><RentalHeader type="TQarnStringField">Depreciation - Rental Property - 2 Two St</RentalHeader>
        <WorksheetID type="TQarnIntegerField">2</WorksheetID><Assessable type="TQarnDoubleField">20</Assessable></Record>
    </DepreciationRentalHeader>
    <DepreciationRental>
      <Record><WorkSheetNumber type="TQarnIntegerField">1</WorkSheetNumber>
        <AssetDescription type="TQarnStringField">Oven</AssetDescription><Cost type="TQarnDoubleField">1200</Cost></Record>
      <Record><WorkSheetNumber type="TQarnIntegerField">1</WorkSheetNumber>
        <AssetDescription type="TQarnStringField">Carpet</AssetDescription><Cost type="TQarnDoubleField">3400</Cost></Record>
      <Record><WorkSheetNumber type="TQarnIntegerField">2</WorkSheetNumber>
        <AssetDescription type="TQarnStringField">Blinds</AssetDescription><Cost type="TQarnDoubleField">560</Cost></Record>
    </DepreciationRental>)");
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QStringLiteral("depreciationworksheetrental"), true);
    const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
    ASSERT_EQ(pages.size(), 1u);
    const QString dump = DumpPreparedPages(pages);
    // Collects the position of each text in the dump, which follows the printing order, and
    // compares the list with a sorted copy of itself.
    QStringList order;
    for (const char* text : {"1 One St", "Oven", "Carpet", "2 Two St", "Blinds"}) {
        const qsizetype at = dump.indexOf(QLatin1String(text));
        EXPECT_GE(at, 0) << text;
        // Padding to eight digits makes text order agree with number order: 950 and 1200 become
        // 00000950 and 00001200. Unpadded, "1200" would sort before "950".
        order.append(QString::number(at).rightJustified(8, QLatin1Char('0')));
    }
    QStringList sorted = order;
    sorted.sort();
    EXPECT_EQ(order, sorted);
    // A row listed under both headers, as would happen without the join, would be counted twice.
    EXPECT_EQ(dump.count(QLatin1String("\"Oven\"")), 1);
    EXPECT_EQ(dump.count(QLatin1String("\"Blinds\"")), 1);
    EXPECT_DOUBLE_EQ(TopOf(pages[0], QStringLiteral("3,400.00")), TopOf(pages[0], QStringLiteral("Carpet")));
    ExpectGolden(dump, QStringLiteral("depreciationworksheetrental.txt"));
    EXPECT_TRUE(RenderPreparedPage(pages[0], 60).save(QDir::temp().filePath(QStringLiteral("depreciationworksheetrental.png"))));
}

// The cost elements are stored out of pool order, for pools 1, 3 and 1, and pool 2 has none.
// Design must still move up under Dam, and Fence must print although nothing hangs below it.
TEST(ReportTemplates, ProjectPoolsPrintEachCostElementUnderItsOwnPool)
{
    PublishSections(R"(
    <BusinessDeductionPP>
      <Record><ControlBandId type="TQarnIntegerField">1</ControlBandId><ProjectName type="TQarnStringField">Dam</ProjectName></Record>
      <Record><ControlBandId type="TQarnIntegerField">2</ControlBandId><ProjectName type="TQarnStringField">Fence</ProjectName></Record>
      <Record><ControlBandId type="TQarnIntegerField">3</ControlBandId><ProjectName type="TQarnStringField">Road</ProjectName></Record>
    </BusinessDeductionPP>
    <BusinessDeductionPPCostElement>
      <Record><ControlDataBandId type="TQarnIntegerField">1</ControlDataBandId><Costelement type="TQarnStringField">Survey</Costelement></Record>
      <Record><ControlDataBandId type="TQarnIntegerField">3</ControlDataBandId><Costelement type="TQarnStringField">Gravel</Costelement></Record>
      <Record><ControlDataBandId type="TQarnIntegerField">1</ControlDataBandId><Costelement type="TQarnStringField">Design</Costelement></Record>
    </BusinessDeductionPPCostElement>)");
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QStringLiteral("businessdeductionforprojectpoolpp"), true);
    const QString dump = DumpPreparedPages(form.TaxReturnReport().PreparedPages());
    QList<qsizetype> at;
    // Listed in the order the page must show them. The quotes make each search find a whole item
    // and not a word within a longer text.
    for (const char* text : {"\"Dam\"", "\"Survey\"", "\"Design\"", "\"Fence\"", "\"Road\"", "\"Gravel\""})
        at.append(dump.indexOf(QLatin1String(text)));
    for (qsizetype i = 0; i < at.size(); ++i) {
        EXPECT_GE(at[i], 0) << i;
        if (i > 0) {
            // Strictly increasing positions prove the grouping: Design has to come before Fence
            // although its record is stored after Gravel.
            EXPECT_GT(at[i], at[i - 1]) << i;
        }
    }
    for (const char* text : {"\"Survey\"", "\"Design\"", "\"Gravel\""})
        EXPECT_EQ(dump.count(QLatin1String(text)), 1) << text;
    EXPECT_TRUE(RenderPreparedPage(form.TaxReturnReport().PreparedPages().at(0), 60)
                    .save(QDir::temp().filePath(QStringLiteral("projectpool.png"))));
}

namespace ReportTemplatesTestUnit {

// The dump of the prepared template; its first page is also rendered, to look at.
QString Prepared(const char* name)
{
    // The form and its pages end with this function, so callers get the dump as text and nothing
    // that points into the report.
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QString::fromLatin1(name), true);
    const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
    // A template that prints nothing has no first page to render. Its dump is then empty, and the
    // capital gains test relies on that.
    if (!pages.empty())
        RenderPreparedPage(pages[0], 60).save(QDir::temp().filePath(QString::fromLatin1(name) + QStringLiteral("-records.png")));
    return DumpPreparedPages(pages);
}

// The lines of the dump from the one holding the first text up to the one holding the
// second (exclusive); the whole rest when the second is empty.
QString Between(const QString& dump, const QString& from, const QString& to)
{
    // Cuts the dump down to one record, so that a test can say which record a mark or label
    // belongs to. The cut begins at the first text itself and stops right before the second. A
    // missing first text gives an empty string, in which nothing is found; a missing second one
    // gives the rest.
    const qsizetype start = dump.indexOf(from);
    if (start < 0)
        return QString();
    // The search for the end starts behind the first text, so an earlier occurrence of the second
    // text does not count.
    const qsizetype end = to.isEmpty() ? -1 : dump.indexOf(to, start + from.size());
    return end < 0 ? dump.mid(start) : dump.mid(start, end - start);
}

} // namespace ReportTemplatesTestUnit

// Four rules that decide what a downloaded summary shows, each tested with records that differ
// only in the value the rule looks at. The records print one below the other, and Between takes
// them apart.
TEST(ReportTemplates, DownloadedSummaryScriptsFollowTheirRecords)
{
    // The amendment mark: "A" only, exact case.
    const struct {
        const char* Template;
        const char* Section;
        const char* Field;
    } amended[] = {{"individualnonbusinesspayment", "DINB", "AmendmentIndicator"},
                   {"employeeshareschemes", "EmployeeShareSchemePrefill", "AmendmentIndicator"},
                   {"taxablepayments", "TPARSummary", "AmendmentCode"}};
    for (const auto& a : amended) {
        // The employee share scheme section names its payer EmployerName; the other two use
        // PayerName.
        const char* payer = std::strcmp(a.Section, "EmployeeShareSchemePrefill") == 0 ? "EmployerName" : "PayerName";
        QString records;
        // Gives three payers called "Payer A.", "Payer a." and "Payer .". The closing dot keeps
        // the names apart and leaves a readable name even for the empty code.
        for (const char* code : {"A", "a", ""})
            records += QStringLiteral("<Record><%1 type=\"TQarnStringField\">Payer %2.</%1>"
                                      "<%3 type=\"TQarnStringField\">%2</%3></Record>")
                           .arg(QLatin1String(payer), QLatin1String(code), QLatin1String(a.Field));
        PublishSections(QStringLiteral("<%1>%2<MetaData/></%1>").arg(QLatin1String(a.Section), records).toUtf8().constData());
        const QString dump = Prepared(a.Template);
        // One mark in the whole dump, together with its place within the first record, rules out a
        // mark for the lower-case and the empty code.
        EXPECT_EQ(dump.count(QLatin1String("\"Amended\"")), 1) << a.Template;
        EXPECT_TRUE(Between(dump, QStringLiteral("\"Payer A.\""), QStringLiteral("\"Payer a.\"")).contains(QLatin1String("\"Amended\"")))
            << a.Template;
    }

    // Item labels: income type P puts every amount at item 7.
    PublishSections(R"(<DINB>
        <Record><PayerName type="TQarnStringField">Pension payer</PayerName><IncomeType type="TQarnStringField">P</IncomeType></Record>
        <Record><PayerName type="TQarnStringField">Salary payer</PayerName><IncomeType type="TQarnStringField">S</IncomeType></Record>
        <MetaData/></DINB>)");
    const QString labels = Prepared("individualnonbusinesspayment");
    const QString pension = Between(labels, QStringLiteral("\"Pension payer\""), QStringLiteral("\"Salary payer\""));
    const QString salary = Between(labels, QStringLiteral("\"Salary payer\""), QString());
    // The same labels are tested both ways: income type S shows them all and type P shows none of
    // them, because its two amounts both go to item 7.
    for (const char* item : {"\"1\"", "\"2\"", "\"3\"", "\"24\"", "\"IT1\"", "\"IT2\""}) {
        EXPECT_FALSE(pension.contains(QLatin1String(item))) << item;
        EXPECT_TRUE(salary.contains(QLatin1String(item))) << item;
    }
    EXPECT_EQ(pension.count(QLatin1String("\"7\"")), 2);
    EXPECT_FALSE(salary.contains(QLatin1String("\"7\"")));

    // The payment period names its dates only when there are any.
    PublishSections(R"(<DVLP>
        <Record><PayerName type="TQarnStringField">Undated</PayerName>
          <PaymentPeriodStartDate type="TQarnDateTimeField"/><PaymentPeriodEndDate type="TQarnDateTimeField"/></Record>
        <Record><PayerName type="TQarnStringField">Dated</PayerName>
          <PaymentPeriodStartDate type="TQarnDateTimeField">41821</PaymentPeriodStartDate>
          <PaymentPeriodEndDate type="TQarnDateTimeField">42185</PaymentPeriodEndDate></Record>
        <MetaData/></DVLP>)");
    // The dates are day numbers: 41821 prints as 01/07/2014, and 42185, which is 364 days later,
    // as 30/06/2015. For the undated record the closing quote right after the heading shows that
    // no dates or "to" follow it.
    const QString periods = Prepared("paygpaymentsummary");
    EXPECT_TRUE(Between(periods, QStringLiteral("\"Undated\""), QStringLiteral("\"Dated\""))
                    .contains(QLatin1String("\"<b>Period during which payments were made:</b>\"")));
    EXPECT_TRUE(Between(periods, QStringLiteral("\"Dated\""), QString())
                    .contains(QLatin1String("made:</b> 01/07/2014 to 30/06/2015\"")));

    // The managed fund's additional information shows only when the record says so.
    PublishSections(R"(<ManagedFunds>
        <Record><FundName type="TQarnStringField">Fund without</FundName><ShowChildData type="TQarnBooleanField">False</ShowChildData></Record>
        <Record><FundName type="TQarnStringField">Fund with</FundName><ShowChildData type="TQarnBooleanField">True</ShowChildData></Record>
        <MetaData/></ManagedFunds>)");
    const QString funds = Prepared("managedfunds");
    EXPECT_FALSE(Between(funds, QStringLiteral("\"Fund without\""), QStringLiteral("\"Fund with\""))
                     .contains(QLatin1String("\"Additional information\"")));
    EXPECT_TRUE(Between(funds, QStringLiteral("\"Fund with\""), QString()).contains(QLatin1String("\"Additional information\"")));
}

// Runs the loading path itself instead of handing over ready XML: stored summaries go through
// TQarnConvert into a TQarnData, which is serialised, published and printed. The four summaries
// differ in payment type, which decides the ticked box and the note.
TEST(ReportTemplates, PersonalServicesSummariesPrintTheirAmountsDatesAndNote)
{
    // The section as the snapshot's own loader makes it from the stored summaries.
    ModelPrefill().LoadList = [](const QString& id, const QString& list) {
        // Answers for one list only. For all others it returns an empty optional, so the rest of
        // the snapshot gets no downloaded records.
        if (id != QLatin1String("DVLP") || list != QLatin1String("BusinessAndPersonalServiceIncomePaymentSummary"))
            return std::optional<QList<TModelPrefillItem>>();
        return std::optional<QList<TModelPrefillItem>>(
            {{{"PayerName", "Type three"}, {"PaymentType", "3"}, {"ClientABN", "11222333444"},
              {"GrossPaymentAmt", "1234567.891"}, {"TotalAmtTaxPaid", "0"}, {"PaymentDate", "2014-09-30T15:45:00"}},
             {{"PayerName", "Type one"}, {"PaymentType", "1"}},
             {{"PayerName", "Type four"}, {"PaymentType", "4"}, {"GrossPaymentAmt", "500"}},
             {{"PayerName", "No type"}}});
    };
    ModelPrefill().LastDownloaded = [](const QString& id) {
        return id == QLatin1String("DVLP") ? QStringLiteral("3/07/2014") : QString();
    };
    // ModelPrefill is shared by the whole program, so the replaced functions must not remain for
    // later tests. The guard runs on every way out, including the early return of a failed
    // assertion.
    const auto restore = qScopeGuard([] { ModelPrefill() = TModelPrefill(); });
    TQarnData data;
    TQarnConvert().LoadPrefillItemsFromFieldsArray(data);
    SetQarnData(TFRHelper::SerializeData(data));

    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QStringLiteral("PAYGPaymentSummary"), true);
    const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
    ASSERT_FALSE(pages.empty());
    const QString dump = DumpPreparedPages(pages);
    // The records print in the order they are stored, so each one reaches from its own payer name
    // to the next, and the last to the end of the dump.
    const QString three = Between(dump, QStringLiteral("\"Type three\""), QStringLiteral("\"Type one\""));
    const QString one = Between(dump, QStringLiteral("\"Type one\""), QStringLiteral("\"Type four\""));
    const QString four = Between(dump, QStringLiteral("\"Type four\""), QStringLiteral("\"No type\""));
    const QString none = Between(dump, QStringLiteral("\"No type\""), QString());
    // 1234567.891 is cut to two decimals and gets separators. The stored zero does print as
    // "0.00", because here it is a downloaded value and not an unset one. The payment date loses
    // its time of day.
    for (const char* text : {"\"1,234,567.89\"", "\"0.00\"", "\"30/09/2014\"", "\"11222333444\""})
        EXPECT_TRUE(three.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(dump.contains(QLatin1String("Downloaded on 03/07/2014")));
    EXPECT_TRUE(dump.contains(QLatin1String("not sent to the agency")));

    // Each tick stands beside the label of its payment type.
    const auto ticked = [](const QString& record) {
        // Finds a ticked box and the text item before it, either on the line directly above or
        // with one other line between. Matching runs from the left, so if both lines above are
        // text items the upper one is taken as the label. An unticked box has no [x] and yields
        // nothing.
        const QRegularExpression label(QStringLiteral("text [\\d.]+,([\\d.]+) [^\\n]*\"([^\"]*)\"\\n(?:[^\\n]*\\n)?"
                                                      "\\s*check [\\d.]+,[\\d.]+ [^\\n]*\\[x\\]"));
        QStringList labels;
        for (auto match = label.globalMatch(record); match.hasNext();)
            labels << match.next().captured(2);
        return labels;
    };
    // Comparing the whole list means exactly one box is ticked for each type, not just that the
    // right one is among them.
    EXPECT_EQ(ticked(three), QStringList{"Voluntary agreement"});
    EXPECT_EQ(ticked(one), QStringList{"Labour hire payment"});
    EXPECT_EQ(ticked(four), QStringList{"Personal services attributed income"});
    EXPECT_TRUE(ticked(none).isEmpty());

    // The note that the amounts cannot be pre-filled: on every summary the return does not take.
    const QLatin1String note("cannot be pre-filled");
    // Types 3 and 1 carry the note. Type 4 is the one the return takes, so in place of the note it
    // has the item label IT2.
    EXPECT_TRUE(three.contains(note));
    EXPECT_TRUE(one.contains(note));
    EXPECT_FALSE(four.contains(note));
    EXPECT_TRUE(four.contains(QLatin1String("\"IT2\"")));
    // A summary without a payment type has none of the type's values, so no note either.
    EXPECT_FALSE(none.contains(note));
    ExpectGolden(dump, QStringLiteral("paygpaymentsummary.txt"));
    EXPECT_TRUE(RenderPreparedPage(pages[0], 60).save(QDir::temp().filePath(QStringLiteral("paygpaymentsummary.png"))));
}

TEST(ReportTemplates, CapitalGainsWorksheetPrintsTheAssetItsCostsAndTheCalculation)
{
    EXPECT_TRUE(Prepared("cgtworksheet").isEmpty());
    PublishSections(R"(<CGTWorksheet>
        <Record><DescriptionOfExpendiure type="TQarnStringField">Purchase price</DescriptionOfExpendiure>
          <Amount type="TQarnStringField">10,000.00</Amount></Record>
        <Record><DescriptionOfExpendiure type="TQarnStringField">Stamp duty</DescriptionOfExpendiure>
          <Amount type="TQarnStringField">350.00</Amount></Record>
        <MetaData/>
        <DescriptionOfAsset type="TQarnStringField">500 shares in Acme</DescriptionOfAsset>
        <CapitalProceeds type="TQarnStringField">14,000.00</CapitalProceeds>
        <CapitalGainDG type="TQarnStringField">3,650.00</CapitalGainDG></CGTWorksheet>)");
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QStringLiteral("CGTWorksheet"), true);
    const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Orientation, TPageOrientation::Landscape);
    const QString dump = DumpPreparedPages(pages);
    // The description stands beside the records in the section and not in them, so it must print
    // once and not once for each cost line.
    EXPECT_EQ(dump.count(QLatin1String("\"500 shares in Acme\"")), 1);
    EXPECT_DOUBLE_EQ(TopOf(pages[0], QStringLiteral("10,000.00")), TopOf(pages[0], QStringLiteral("Purchase price")));
    // The calculation has to come below the last cost line, so the costs may not overwrite or
    // follow it.
    EXPECT_GT(TopOf(pages[0], QStringLiteral("3,650.00")), TopOf(pages[0], QStringLiteral("Stamp duty")));
    ExpectGolden(dump, QStringLiteral("cgtworksheet.txt"));
    EXPECT_TRUE(RenderPreparedPage(pages[0], 60).save(QDir::temp().filePath(QStringLiteral("cgtworksheet.png"))));
}

namespace ReportTemplatesTestUnit {

// Every typed value below the node given a specimen value; every collection a record
// built from its MetaData.
void FillSpecimen(pugi::xml_node node)
{
    // The new record is inserted before the child being visited, so the walk, which only moves
    // forward, does not meet it again. Inserting it after the child would make the loop visit it.
    for (pugi::xml_node child : node.children()) {
        // pugixml gives an empty string for a missing attribute, so untyped elements fall through
        // to the tests by name. A typed element gets its value and is not searched further.
        const QByteArray type = child.attribute("type").value();
        if (type == "TQarnDoubleField" || type == "TQarnIntegerField")
            child.text().set("1234.5");
        else if (type == "TQarnStringField")
            child.text().set("Specimen");
        else if (type == "TQarnDateTimeField")
            child.text().set("41912");
        else if (type == "TQarnBooleanField")
            child.text().set("True");
        else if (QByteArray(child.name()) == "MetaData") {
            // The copy of MetaData has the item class's fields, so renamed to Record and filled it
            // is a complete record. MetaData itself stays unfilled. It must be filled here,
            // because the walk skips elements named Record.
            pugi::xml_node record = node.insert_copy_before(child, child);
            record.set_name("Record");
            FillSpecimen(record);
        } else if (QByteArray(child.name()) != "Record")
            FillSpecimen(child);
    }
}

} // namespace ReportTemplatesTestUnit

// The opposite of the empty return: every typed field has a value and every collection a record.
// Each template must then give at least one page, including those that print none when empty. What
// the pages show is left to the eye.
TEST(ReportTemplates, EveryTemplateRendersWithSpecimenValues)
{
    TFRHelper helper;
    LoadData(helper, rdAllData);
    // Filled before it is published, so the reports read the specimen values.
    FillSpecimen(helper.QarnDataXML()->document_element().child("TQarnData"));
    SetQarnData(helper.QarnDataXML());
    TReportBase form;
    for (const TTemplateCase& c : Templates) {
        ReportLoad(form.TaxReturnReport(), QString::fromLatin1(c.Name), true);
        const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
        // Ends the whole test at the first template without pages, so the ones after it in the
        // table are not rendered in that run.
        ASSERT_FALSE(pages.empty()) << c.Name;
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_TRUE(RenderPreparedPage(pages[i], 60)
                            .save(QDir::temp().filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(c.Name)).arg(i + 1))))
                << c.Name;
    }
}

// Two worksheets of the same kind keep their values under the same field numbers, so which asset
// prints depends on which record is open when the snapshot is built. The test shows that the
// second print does not repeat the first asset.
TEST(ReportTemplates, TwoCapitalGainsWorksheetsPrintEachFromItsOwnRecordAfterItsRegister)
{
    constexpr int Kind = 452;
    for (int n = 1; n <= 2; ++n) {
        // The fields set between CreateWorksheet and FreeWorksheet belong to worksheet n. They
        // have to come back when the same kind and number are opened again in the second loop.
        CreateWorksheet(Kind, n);
        SetFieldStr(710, QStringLiteral("Asset %1").arg(n));
        // The register has 11 cells to a row and the costs 12. The filler 100 keeps every cell
        // filled, and the line text in cell 4 or cell 1 tells the worksheets apart.
        QStringList register_(11, QStringLiteral("100"));
        register_[4] = QStringLiteral("Register line %1").arg(n);
        SetFieldLst(1102, new QStringList(register_));
        QStringList costs(12, QStringLiteral("100"));
        costs[1] = QStringLiteral("Cost line %1").arg(n);
        SetFieldLst(1105, new QStringList(costs));
        FreeWorksheet(Kind, n);
    }
    TReportBase form;
    TReport& report = form.TaxReturnReport();
    for (int n = 1; n <= 2; ++n) {
        // As the print screen does for each worksheet: open its record, rebuild the
        // capital gains snapshot, print the register, then the worksheet.
        CreateWorksheet(Kind, n);
        // A new helper for each worksheet, loading just the capital gains section. This must
        // happen while the worksheet is open and before the two reports are loaded.
        TFRHelper helper;
        LoadData(helper, rdCGTSection);
        SetQarnData(helper.QarnDataXML());
        // Only the first register starts a new set; the second worksheet's pages are appended,
        // which gives 2 * 2 = 4 pages in the order register, worksheet, register, worksheet.
        ReportLoad(report, QStringLiteral("CGTAssetRegister"), n == 1);
        ReportLoad(report, QStringLiteral("CGTWorksheet"), false);
        FreeWorksheet(Kind, n);
    }
    const std::vector<TPreparedPage>& pages = report.PreparedPages();
    ASSERT_EQ(pages.size(), 4u);
    const char* const expected[][2] = {{"Asset 1", "Register line 1"}, {"Asset 1", "Cost line 1"},
                                       {"Asset 2", "Register line 2"}, {"Asset 2", "Cost line 2"}};
    for (size_t i = 0; i < pages.size(); ++i) {
        // Dumps one page at a time, so a text found is known to be on that very page.
        const QString dump = DumpPreparedPages({pages[i]});
        for (const char* text : expected[i])
            EXPECT_TRUE(dump.contains(QStringLiteral("\"%1\"").arg(QLatin1String(text)))) << i << " " << text;
        EXPECT_FALSE(dump.contains(i < 2 ? QLatin1String("Asset 2") : QLatin1String("Asset 1"))) << i;
    }
}

TEST(ReportTemplates, LodgmentConfirmationStatesTheLodgmentInFullFromTheReceipt)
{
    // The receipt as the lodgment stores it, on a return saved as lodged.
    SetFieldStr(1479, QStringLiteral("87654321"));
    SetFieldStr(1478, QStringLiteral("17/10/2015"));
    SetFieldStr(1490, QStringLiteral("10:35:12"));
    SetFieldStr(1453, QStringLiteral("999999999"));
    TFRHelper helper;
    // The snapshot is built from the fields, so the receipt has to be set before this call to
    // reach the page.
    LoadData(helper, rdAllData);
    SetQarnData(helper.QarnDataXML());
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QStringLiteral("LodgementConfirmation"), true);
    const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
    ASSERT_EQ(pages.size(), 1u);
    const QString dump = DumpPreparedPages(pages);
    for (const char* text : {"\"87654321\"", "\"17/10/2015\"", "\"10:35:12\""})
        EXPECT_TRUE(dump.contains(QLatin1String(text))) << text;
    // The statement is the program's own, drawn as the marked-up text it is and wrapped
    // across the page, not squeezed into one line of a box with its tags showing.
    const QString statement = QStringLiteral("This return was lodged online to the KVO on 17/10/2015 at 10:35:12. "
                                             "<b>Lodgment Ref no: Qarn 87654321</b>");
    int found = 0;
    // Looks for an item whose whole text is the statement. If it were split over several items or
    // had a different reference, found would stay 0.
    for (const TPreparedItem& item : pages[0].Items)
        if (item.Text == statement) {
            ++found;
            EXPECT_TRUE(item.Html);
            EXPECT_TRUE(item.WordWrap);
            // A width of at least 150 mm, together with word wrap, is what lets the sentence run
            // across the page.
            EXPECT_GE(item.Rect.width(), 150.0);
        }
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(dump.contains(QLatin1String("Message from the agency")));
    // The reference number is the receipt's, not the print selection's caption of it.
    EXPECT_FALSE(dump.contains(QLatin1String("Lodgment Ref No:  ")));
    // The value is found by its position: a text item starting right of the label's right edge,
    // with a top less than 0.5 mm away. If several items qualify, the last one in print order
    // stays.
    QString reference;
    for (const TPreparedItem& label : pages[0].Items)
        if (label.Text == QLatin1String("Lodgment reference number"))
            for (const TPreparedItem& value : pages[0].Items)
                if (value.Kind == TReportObjectKind::Text && value.Rect.left() > label.Rect.right() &&
                    qAbs(value.Rect.top() - label.Rect.top()) < 0.5)
                    reference = value.Text;
    EXPECT_EQ(reference, QStringLiteral("87654321"));
    EXPECT_TRUE(RenderPreparedPage(pages[0], 60).save(QDir::temp().filePath(QStringLiteral("lodgementconfirmation.png"))));
}

// Each of the five notes is longer than a line, so it must wrap in a wide box and fit into its
// height. The notes come from records loaded through ModelPrefill, not from published XML.
TEST(ReportTemplates, DownloadedNotesPrintWholeAcrossThePage)
{
    // The downloaded records as the pre-fill stores them; the sections load them as for
    // any print.
    const std::map<QString, QList<TModelPrefillItem>> stored = {
        {QStringLiteral("TORI:KVOImposed"), {{{QStringLiteral("IEPAmount"), QStringLiteral("12.5")},
                                              {QStringLiteral("ExclusionReasonCode"), QStringLiteral("Z")}}}},
        {QStringLiteral("DINB:IndividualNonBusinessPaymentSummary"),
         {{{QStringLiteral("IncomeType"), QStringLiteral("S")}, {QStringLiteral("PayerName"), QStringLiteral("Payer")}}}},
        {QStringLiteral("FEI:ForeignEmploymentIncomePaymentSummary"),
         {{{QStringLiteral("IncomeType"), QStringLiteral("J")}, {QStringLiteral("PayerName"), QStringLiteral("Joint")}}}},
        {QStringLiteral("RPA:RentalIncome/RentalSchedules"), {{{QStringLiteral("AddressLine1"), QStringLiteral("1 Main St")}}}},
        {QStringLiteral("CSD:CGTSoldSecurities/CGTSecurities"),
         {{{QStringLiteral("IssuerName"), QStringLiteral("Acme")}, {QStringLiteral("BuyBackInd"), QStringLiteral("true")}}}},
    };
    // The function keeps a reference to stored, although it is placed in the shared ModelPrefill.
    // That works because restore is declared after stored and is therefore destroyed first, taking
    // the function out before the map goes. Keep that order of declarations.
    ModelPrefill().LoadList = [&stored](const QString& id, const QString& list) -> std::optional<QList<TModelPrefillItem>> {
        // Both names joined by a colon form the map's key, as in TORI:KVOImposed. A list without
        // an entry gives an empty optional, not an empty list.
        const auto at = stored.find(id + QLatin1Char(':') + list);
        return at == stored.end() ? std::nullopt : std::optional(at->second);
    };
    ModelPrefill().LastDownloaded = [](const QString&) { return QStringLiteral("3/07/2014"); };
    const auto restore = qScopeGuard([] { ModelPrefill() = TModelPrefill(); });
    SetFieldChecked(2593); // some rental schedule of last year was left out for its address
    // There is no LoadData call in this test; the helper constructed with true supplies the
    // document that is published.
    TFRHelper helper(true);
    SetQarnData(helper.QarnDataXML());

    const struct {
        const char* Template;
        const char* Words; // of the note
    } notes[] = {{"KVOInterest", "Total net deductible interest expenses"},
                 {"IndividualNonBusinessPayment", "consult your records or your payer"},
                 {"ForeignEmploymentIncomePaymentSummary", "Joint Petroleum Development Area instructions"},
                 {"ShareDisposals", "We are able to display a maximum of 20 transactions"},
                 {"PriorYearRental", "contained incomplete address details"}};
    for (const auto& note : notes) {
        TReportBase form;
        ReportLoad(form.TaxReturnReport(), QString::fromLatin1(note.Template), true);
        const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
        ASSERT_FALSE(pages.empty()) << note.Template;
        int found = 0;
        for (const TPreparedItem& item : pages[0].Items) {
            if (!item.Text.contains(QLatin1String(note.Words)))
                continue;
            ++found;
            EXPECT_TRUE(item.Html && item.WordWrap) << note.Template;
            EXPECT_GE(item.Rect.width(), 150.0) << note.Template;
            // Measures the height the text needs against the box it was given. A note cut off at
            // the bottom would pass the width and wrapping checks but fail this one.
            EXPECT_LE(PreparedTextHeight(item), item.Rect.height()) << note.Template;
        }
        // Exactly one item on the first page may hold the words, so a note printed for every
        // record as well as one left out is noticed.
        EXPECT_EQ(found, 1) << note.Template;
        EXPECT_TRUE(RenderPreparedPage(pages[0], 60).save(
            QDir::temp().filePath(QString::fromLatin1(note.Template) + QStringLiteral(".png"))));
    }
}

// The first note is one sentence repeated eight times, 520 characters, far too long for one line.
// Its row must grow to the height of the text, and the second note must move down with it.
TEST(ReportTemplates, ALongNoteGrowsItsRowAndPushesTheNextDown)
{
    const QString paragraph = QStringLiteral("The rental property was vacant from March while it was repaired. ").repeated(8);
    SetFieldLst(399, new QStringList{paragraph, QStringLiteral("Second note.")});
    TFRHelper helper;
    LoadData(helper, rdAllData);
    SetQarnData(helper.QarnDataXML());
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QStringLiteral("NotesForTaxReturn"), true);
    const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
    ASSERT_EQ(pages.size(), 1u);
    // These point into the items of the report's own page, so they hold only until another
    // template is loaded into that report.
    const TPreparedItem* first = nullptr;
    const TPreparedItem* second = nullptr;
    for (const TPreparedItem& item : pages[0].Items) {
        // The repeated sentence ends in a space, which may or may not survive into the printed
        // item; both forms are accepted.
        if (item.Text == paragraph.trimmed() || item.Text == paragraph)
            first = &item;
        if (item.Text == QLatin1String("Second note."))
            second = &item;
    }
    // Stops the test if either note is missing, as the lines below read through both pointers.
    ASSERT_TRUE(first && second);
    EXPECT_GE(first->Rect.height(), PreparedTextHeight(*first));
    EXPECT_GT(first->Rect.height(), 10.0);
    // The tops are compared with the first note's real bottom, so touching rows pass and
    // overlapping ones do not.
    EXPECT_GE(second->Rect.top(), first->Rect.bottom());
    EXPECT_TRUE(RenderPreparedPage(pages[0], 60).save(QDir::temp().filePath(QStringLiteral("notes.png"))));
}

TEST(ReportTemplates, FamilyAgreementNamesWhoHasTheFullAndWhoTheHalfLevyExemption)
{
    SetFieldStr(397, QStringLiteral("Jo Citizen"));
    SetFieldStr(406, QStringLiteral("Sam Citizen"));
    SetFieldStr(2871, QStringLiteral("Jo Citizen"));
    SetFieldStr(407, QStringLiteral("Sam Citizen"));
    TFRHelper helper;
    LoadData(helper, rdAllData);
    SetQarnData(helper.QarnDataXML());
    TReportBase form;
    ReportLoad(form.TaxReturnReport(), QStringLiteral("FamilyAgreement"), true);
    const std::vector<TPreparedPage>& pages = form.TaxReturnReport().PreparedPages();
    ASSERT_EQ(pages.size(), 1u);
    // The value printed in the box beside each label.
    const auto beside = [&pages](const char* label) {
        // Takes the first text item to the right of the label at nearly the same height. The
        // fallback text below is also returned when the label exists but has nothing beside it;
        // since it equals no expected name, the comparison fails with a readable message.
        for (const TPreparedItem& item : pages[0].Items)
            if (item.Text == QLatin1String(label))
                for (const TPreparedItem& value : pages[0].Items)
                    if (value.Kind == TReportObjectKind::Text && value.Rect.left() > item.Rect.right() &&
                        qAbs(value.Rect.top() - item.Rect.top()) < 0.5)
                        return value.Text;
        return QStringLiteral("(no label)");
    };
    // Your name and the full exemption are expected to show one person, the spouse and the half
    // exemption the other, so an exchange within either pair of boxes is noticed.
    EXPECT_EQ(beside("Your name"), QStringLiteral("Jo Citizen"));
    EXPECT_EQ(beside("Spouse name"), QStringLiteral("Sam Citizen"));
    EXPECT_EQ(beside("Name of the person with the full exemption"), QStringLiteral("Jo Citizen"));
    EXPECT_EQ(beside("Name of the person with the half exemption"), QStringLiteral("Sam Citizen"));
    // The agreement is about the Medicare levy of shared dependants, not the surcharge.
    EXPECT_FALSE(DumpPreparedPages(pages).contains(QLatin1String("surcharge")));
    EXPECT_TRUE(RenderPreparedPage(pages[0], 60).save(QDir::temp().filePath(QStringLiteral("familyagreement.png"))));
}
