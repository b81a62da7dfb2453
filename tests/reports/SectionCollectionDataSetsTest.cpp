#include "ReportsTestSupport.h"

#include "model/QarnData.h"
#include "model/XMLSerializer.h"
#include "reports/DataSetBase.h"
#include "reports/DataSetHelper.h"
#include "reports/DataSetTables.h"
#include "reports/ReportDataSets.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace SectionCollectionDataSetsTestUnit {
using namespace ReportData;

// The texts of one field over every record of a walk.
QStringList Walk(TReportDataSet& dataSet, const QString& field)
{
    QStringList values;
    WalkRecords(dataSet, [&] { values.append(ValueOf(dataSet, field).toString()); });
    return values;
}

TEST(SectionDataSets, PathsAndConversionsByType)
{
    PublishSections(R"(
        <HomeAddress><AddressDetails><Suburb type="TQarnStringField">Carlton</Suburb></AddressDetails></HomeAddress>
        <PersonalDetails>
          <Blank type="TQarnDoubleField"/><Amount type="TQarnDoubleField">1234.5</Amount>
          <Junk type="TQarnDoubleField">12abc</Junk>
          <Yes type="TQarnBooleanField"/><No type="TQarnBooleanField">false</No>
          <Zero type="TQarnBooleanField">0</Zero><Upper type="TQarnBooleanField">TRUE</Upper>
          <Never type="TQarnDateTimeField"/><When type="TQarnDateTimeField">41821</When>
          <Count type="TQarnIntegerField">7</Count><Name type="TQarnStringField">Ann</Name>
          <Untyped>x</Untyped>
        </PersonalDetails>)");
    TDataSetBase home(QStringLiteral("HomeAddress"));
    TDataSetBase personal(QStringLiteral("PersonalDetails"));
    struct Case {
        TDataSetBase* DataSet;
        const char* Name;
        QVariant Expected;
    };
    const Case cases[] = {
        {&home, "AddressDetails.Suburb", QStringLiteral("Carlton")},
        {&home, "AddressDetails.Suburb.Extra", QString()},
        {&home, "AddressDetails.Postcode", QVariant()},
        {&personal, "Blank", 0.0},
        {&personal, "Amount", 1234.5},
        {&personal, "Junk", 0.0},
        {&personal, "Yes", true},
        {&personal, "No", false},
        {&personal, "Zero", false},
        {&personal, "Upper", true},
        {&personal, "Never", QStringLiteral("30/12/1899")},
        {&personal, "When", QStringLiteral("1/07/2014")},
        {&personal, "Count", QStringLiteral("7")},
        {&personal, "Name", QStringLiteral("Ann")},
        {&personal, "Untyped", QStringLiteral("x")},
        {&personal, "Missing", QVariant()},
    };
    for (const Case& c : cases) {
        const QVariant value = ValueOf(*c.DataSet, QString::fromLatin1(c.Name));
        EXPECT_TRUE(SameValue(value, c.Expected)) << c.Name << " gave " << value.toString().toStdString();
    }
    EXPECT_TRUE(SameValue(TDataSetBase::Get(QStringLiteral("HomeAddress")), QString()));

    // The user name is read at each request.
    home.SetUserName(QStringLiteral("PersonalDetails"));
    EXPECT_EQ(ValueOf(home, QStringLiteral("Name")), QStringLiteral("Ann"));
}

TEST(SectionDataSets, WithoutSnapshotEveryRequestIsNullOrEmptyNeverACrash)
{
    TDataSetBase section(QStringLiteral("PersonalDetails"));
    TCollectionBase collection(QStringLiteral("Notes"));
    TSalaryCollection salary;
    for (const char* document : {"", "<QarnDataStore/>"}) {
        if (*document)
            PublishQarnData(document);
        EXPECT_FALSE(ValueOf(section, QStringLiteral("Name")).isValid());
        EXPECT_EQ(WalkRecords(collection, [] {}), 0);
        EXPECT_TRUE(SameValue(ValueOf(collection, QStringLiteral("Text")), QString()));
        EXPECT_EQ(Walk(salary, QStringLiteral("PayerName")), QStringList(5, QString()));
    }
}

TEST(CollectionDataSets, MetaDataIsNoRowAndEofIsAskedOncePerRecord)
{
    PublishSections(R"(<Notes><Total type="TQarnDoubleField">3</Total>
        <MetaData><Text type="TQarnStringField"/></MetaData>
        <Record><Text type="TQarnStringField">a</Text></Record>
        <Record><Text type="TQarnStringField">b</Text></Record>
        <Record><Text type="TQarnStringField">c</Text></Record></Notes>
        <CL><MetaData/></CL>)");
    TCollectionBase notes(QStringLiteral("Notes"));
    notes.First();
    EXPECT_EQ(notes.CollectionGetCount(), 3);
    QStringList texts;
    std::vector<bool> eofs;
    for (int i = 0; i < 4; ++i) {
        eofs.push_back(notes.Eof());
        if (!eofs.back())
            texts.append(ValueOf(notes, QStringLiteral("Text")).toString());
        notes.Next();
    }
    EXPECT_EQ(eofs, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(texts, (QStringList{"a", "b", "c"}));

    TCollectionBase empty(QStringLiteral("CL"));
    empty.First();
    EXPECT_TRUE(empty.Eof());

    // The next print job publishes another document: the old row is no record.
    notes.First();
    PublishSections("<Notes/>");
    EXPECT_TRUE(SameValue(ValueOf(notes, QStringLiteral("Text")), QString()));
}

const char* const MasterDetailDocument = R"(
    <BusinessDeductionPP>
      <MetaData><ControlBandId type="TQarnIntegerField"/></MetaData>
      <Record><ControlBandId type="TQarnIntegerField">2</ControlBandId></Record>
      <Record><ControlBandId type="TQarnIntegerField">1</ControlBandId></Record>
    </BusinessDeductionPP>
    <BusinessDeductionPPCostElement>
      <Record><ControlDataBandId type="TQarnIntegerField">2</ControlDataBandId><Cost>a</Cost></Record>
      <Record><ControlDataBandId type="TQarnIntegerField">1</ControlDataBandId><Cost>b</Cost></Record>
      <Record><Cost>no key</Cost></Record>
      <Record><ControlDataBandId type="TQarnIntegerField">2</ControlDataBandId><Cost>c</Cost></Record>
      <Record><ControlDataBandId type="TQarnIntegerField">20</ControlDataBandId><Cost>d</Cost></Record>
    </BusinessDeductionPPCostElement>
    <DepreciationRentalHeader>
      <Record><RentalHeader>One St</RentalHeader><WorksheetID type="TQarnIntegerField">1</WorksheetID>
        <Assessable type="TQarnDoubleField">10</Assessable></Record>
      <Record><RentalHeader>Two St</RentalHeader><WorksheetID type="TQarnIntegerField">2</WorksheetID>
        <Assessable type="TQarnDoubleField">20</Assessable></Record>
    </DepreciationRentalHeader>
    <DepreciationRental>
      <Record><WorkSheetNumber type="TQarnIntegerField">1</WorkSheetNumber><Item>1a</Item></Record>
      <Record><WorkSheetNumber type="TQarnIntegerField">1</WorkSheetNumber><Item>1b</Item></Record>
      <Record><WorkSheetNumber type="TQarnIntegerField">2</WorkSheetNumber><Item>2a</Item></Record>
    </DepreciationRental>)";

TEST(CollectionDataSets, DetailsWalkOnlyTheRecordsOfTheirMastersKey)
{
    PublishSections(MasterDetailDocument);
    TCollectionBase master(QStringLiteral("BusinessDeductionPP"));
    TCollectionBase detail(QStringLiteral("BusinessDeductionPPCostElement"));
    std::vector<QStringList> perMaster;
    WalkRecords(master, [&] { perMaster.push_back(Walk(detail, QStringLiteral("Cost"))); });
    EXPECT_EQ(perMaster, (std::vector<QStringList>{{"a", "c"}, {"b"}}));
    EXPECT_EQ(MasterKeys().BusinessDeductionPPControlBandId, QStringLiteral("1"));

    // A master without a record sets an empty key, which no detail record matches.
    PublishSections("<BusinessDeductionPP><MetaData/></BusinessDeductionPP>");
    master.First();
    EXPECT_EQ(MasterKeys().BusinessDeductionPPControlBandId, QString());
}

TEST(CollectionDataSets, RentalRowsFollowTheHeaderWhoseRentalHeaderWasReadLast)
{
    PublishSections(MasterDetailDocument);
    TReportDataSets form;
    TReportDataSet& header = *form.Find(QStringLiteral("DepreciationRentalHeaderCollection"));
    TReportDataSet& rows = *form.Find(QStringLiteral("DepreciationRentalCollection"));
    const auto walkUnderHeaders = [&](const char* headerField) {
        std::vector<QStringList> perHeader;
        WalkRecords(header, [&] {
            ValueOf(header, QString::fromLatin1(headerField));
            perHeader.push_back(Walk(rows, QStringLiteral("Item")));
        });
        return perHeader;
    };
    EXPECT_EQ(walkUnderHeaders("RentalHeader"), (std::vector<QStringList>{{"1a", "1b"}, {"2a"}}));
    EXPECT_EQ(walkUnderHeaders("Assessable"), (std::vector<QStringList>{{"1a", "1b"}, {"1a", "1b"}}));
    EXPECT_EQ(walkUnderHeaders("rentalheader"), (std::vector<QStringList>{{"1a", "1b"}, {"1a", "1b"}}));
    // The key survives the walk: the second header's field read last.
    ValueOf(header, QStringLiteral("RentalHeader"));
    EXPECT_EQ(MasterKeys().DepreciationRentalWorksheetID, QStringLiteral("2"));
}

TEST(CollectionDataSets, SalaryOffersExactlyFiveRecords)
{
    TReportDataSets form;
    TReportDataSet& salary = *form.Find(QStringLiteral("SalaryCollection"));
    TReportDataSet& section = *form.Find(QStringLiteral("Salary"));
    const auto items = [](int count) {
        QByteArray xml = "<Salary><TotalIncome type=\"TQarnDoubleField\">900</TotalIncome><MetaData/>";
        for (int i = 1; i <= count; ++i)
            xml += "<Record><PayerName>P" + QByteArray::number(i) +
                   "</PayerName><TotalIncome type=\"TQarnDoubleField\">1</TotalIncome></Record>";
        return xml + "</Salary>";
    };
    struct Case {
        int Items;
        QStringList Expected;
    };
    const Case cases[] = {
        {0, {"", "", "", "", ""}},
        {2, {"P1", "P2", "", "", ""}},
        {7, {"P1", "P2", "P3", "P4", "P5"}},
    };
    for (const Case& c : cases) {
        PublishSections(items(c.Items).constData());
        EXPECT_EQ(Walk(salary, QStringLiteral("PayerName")), c.Expected) << c.Items;
        EXPECT_EQ(ValueOf(section, QStringLiteral("TotalIncome")), QVariant(900.0));
    }
    EXPECT_EQ(salary.RangeEnd(), TRangeEnd::Count);
    EXPECT_EQ(salary.RangeEndCount(), 5);
}

TEST(ReportDataSets, EveryUserNameResolvesToItsElementOfTheSnapshot)
{
    TQarnData snapshot;
    TXMLSerializer serializer;
    serializer.SaveObject(&snapshot);
    SetQarnData(serializer.GetXMLData());
    const pugi::xml_node data = QarnDataElement();
    ASSERT_TRUE(data);

    TReportDataSets form;
    EXPECT_EQ(form.All().size(), 228u);
    std::set<QString> names;
    for (const auto& dataSet : form.All())
        names.insert(dataSet->UserName().toLower());
    EXPECT_EQ(names.size(), 226u) << "only Deductions and SuperCoContributionSummary come twice";

    EXPECT_EQ(SectionDataSets().size(), 90u);
    for (const TSectionDataSetEntry& entry : SectionDataSets()) {
        const QString name = QString::fromLatin1(entry.UserName);
        const pugi::xml_node element = data.child(entry.UserName);
        EXPECT_TRUE(element) << entry.UserName;
        EXPECT_EQ(bool(element.child("MetaData")), entry.OfCollection) << entry.UserName;
        TReportDataSet* dataSet = form.Find(name.toUpper());
        ASSERT_NE(dataSet, nullptr) << entry.UserName;
        EXPECT_NE(dynamic_cast<TDataSetBase*>(dataSet), nullptr) << entry.UserName;
        // A field of the section reads through the data set.
        const pugi::xml_node field = element.find_child([](pugi::xml_node n) {
            return n.type() == pugi::node_element && n.attribute("type");
        });
        if (field) {
            EXPECT_TRUE(SameValue(ValueOf(*dataSet, QString::fromUtf8(field.name())), FieldElementValue(field)))
                << entry.UserName << "." << field.name();
        }
    }
    EXPECT_EQ(CollectionDataSets().size(), 56u);
    for (const TCollectionDataSetEntry& entry : CollectionDataSets()) {
        EXPECT_EQ(QString::fromLatin1(entry.UserName), QString::fromLatin1(entry.Element) + "Collection");
        EXPECT_TRUE(data.child(entry.Element).child("MetaData")) << entry.Element;
        auto* collection = dynamic_cast<TCollectionBase*>(form.Find(QString::fromLatin1(entry.UserName)));
        ASSERT_NE(collection, nullptr) << entry.UserName;
        EXPECT_EQ(collection->NodeName(), QString::fromLatin1(entry.Element));
    }

    std::vector<TReportDataSet*> deductions;
    for (const auto& dataSet : form.All())
        if (dataSet->UserName() == QLatin1String("Deductions"))
            deductions.push_back(dataSet.get());
    ASSERT_EQ(deductions.size(), 2u);
    const pugi::xml_node first = data.child("Deductions").find_child([](pugi::xml_node n) {
        return std::string_view(n.attribute("type").value()) == "TQarnStringField";
    });
    ASSERT_TRUE(first);
    first.text().set("1234.5");
    const QString firstName = QString::fromUtf8(first.name());
    EXPECT_TRUE(SameValue(ValueOf(*deductions[0], firstName), ValueOf(*deductions[1], firstName)));
    EXPECT_EQ(ValueOf(*deductions[0], firstName).toString(), QStringLiteral("1234.5"));
}

} // namespace SectionCollectionDataSetsTestUnit
