#include "core/BrevoHelper.h"
#include "core/FieldStore.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace BrevoHelperTestUnit {

// Writes every object as the model does: its element, one element per property.
class FakeServices final : public IBrevoServices {
public:
    QStringList calls;
    bool valid = true;
    bool failInGrids = false;
    const char* amount = "12.50";

    void LoadSnapshot() override { calls << "load"; }
    void SerializeObject(const TBrevoObject& object, pugi::xml_node parent) override
    {
        calls << QString("serialize %1").arg(object.ClassName);
        pugi::xml_node element = parent.append_child(object.ClassName);
        for (const TBrevoProperty& property : object.Properties) {
            pugi::xml_node child = element.append_child(property.Name);
            child.append_child("MetaData");
            child.append_child("Record").append_child("Amount").text().set(amount);
        }
    }
    std::optional<bool> PassValidation() override
    {
        calls << "validate";
        return valid;
    }
    void AddGridXMLNode(const QString& gridName, pugi::xml_node node) override
    {
        if (failInGrids)
            throw std::runtime_error("grid failed");
        pugi::xml_node grid = node.append_child((gridName + "WS").toUtf8().constData());
        grid.append_child("MetaData").append_child("Description");
    }
    void ReleaseSnapshot() override { calls << "release"; }
};

QStringList ChildNames(pugi::xml_node node)
{
    QStringList names;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        names << QString::fromUtf8(child.name());
    return names;
}

} // namespace BrevoHelperTestUnit

TEST(BrevoHelper, WithoutServicesTheDocumentHoldsWhatTheStoreGives)
{
    using namespace BrevoHelperTestUnit;
    EXPECT_EQ(TBrevoHelper().SaveToXML(), "<?xml version=\"1.0\"?>\n"
                                          "<BrevoData>\n"
                                          "  <TaxFileStatus>\n"
                                          "    <IsLodged>false</IsLodged>\n"
                                          "  </TaxFileStatus>\n"
                                          "  <Worksheets />\n"
                                          "</BrevoData>\n");
    SetFieldStr(1479, "LODGMENT-RECEIPT");
    const TBrevoHelper lodged;
    EXPECT_STREQ(lodged.Document().child("BrevoData").child("TaxFileStatus").child_value("IsLodged"), "true");
}

TEST(BrevoHelper, DocumentHasEveryPartInOrder)
{
    using namespace BrevoHelperTestUnit;
    FakeServices services;
    services.valid = false;
    InstallBrevoServices(&services);
    {
        const TBrevoHelper helper;
        const pugi::xml_node brevo = helper.Document().child("BrevoData");
        EXPECT_EQ(ChildNames(brevo), QStringList({"TTaxData", "TaxFileStatus", "Worksheets", "TCGTWorksheetData",
                                                  "TDepreciationWorksheetData", "TGovtSuperCoContributionData",
                                                  "TRentalPropertySchedule"}));
        EXPECT_EQ(ChildNames(brevo.child("TTaxData")), QStringList({"TaxCalculation", "Notes"}));
        EXPECT_EQ(ChildNames(brevo.child("TaxFileStatus")), QStringList({"IsLodged", "HasValidationErrors"}));
        EXPECT_STREQ(brevo.child("TaxFileStatus").child_value("HasValidationErrors"), "true");

        const QStringList worksheets = ChildNames(brevo.child("Worksheets"));
        ASSERT_EQ(worksheets.size(), 63 + 21);
        EXPECT_EQ(worksheets.first(), "Grid2430WS");
        EXPECT_EQ(worksheets.at(12), "Grid894AWS");
        EXPECT_EQ(worksheets.at(14), "Grid895BWS");
        EXPECT_EQ(worksheets.at(62), "Grid847WS");
        EXPECT_EQ(worksheets.at(63), "EmploymentTerminationWorksheetOnly");
        EXPECT_EQ(worksheets.at(63 + 17), "EmployeeShareScheme");
        EXPECT_EQ(worksheets.last(), "ManagedFundsALL");
        EXPECT_EQ(ChildNames(brevo.child("TCGTWorksheetData")).size(), 7);
        EXPECT_EQ(ChildNames(brevo.child("TDepreciationWorksheetData")),
                  QStringList({"DepreciationBusiness", "DepreciationDeduction", "DepreciationRental"}));
        EXPECT_EQ(ChildNames(brevo.child("TGovtSuperCoContributionData")), QStringList({"SuperCoContributionALL"}));
        EXPECT_EQ(ChildNames(brevo.child("TRentalPropertySchedule")), QStringList({"RentalProperty"}));

        const QString text = helper.SaveToXML();
        EXPECT_TRUE(text.contains("<Record>\n        <Amount>12.50</Amount>\n      </Record>")) << text.toStdString();
    }
    EXPECT_EQ(services.calls.first(), "load");
    EXPECT_EQ(services.calls.last(), "release");
    EXPECT_EQ(services.calls.mid(1, 3), QStringList({"serialize TTaxData", "validate", "serialize TWorksheetData"}));
}

TEST(BrevoHelper, TextBeyondAsciiTravelsAsCharacterReferences)
{
    using namespace BrevoHelperTestUnit;
    FakeServices services;
    services.amount = "Café ☃ 𝄞 <&>";
    InstallBrevoServices(&services);
    const QString text = TBrevoHelper().SaveToXML();
    for (const QChar c : text)
        ASSERT_LT(c.unicode(), 128) << text.toStdString();
    EXPECT_TRUE(text.contains("<Amount>Caf&#233; &#9731; &#119070; &lt;&amp;&gt;</Amount>")) << text.toStdString();
    // Read back as the single-byte text the file holds, it gives the same characters.
    pugi::xml_document back;
    ASSERT_TRUE(back.load_string(text.toLatin1().constData()));
    EXPECT_STREQ(back.child("BrevoData").child("TTaxData").child("Notes").child("Record").child_value("Amount"),
                 "Café ☃ 𝄞 <&>");
}

TEST(BrevoHelper, AFailureReachesTheCallerAndTheSnapshotIsReleased)
{
    using namespace BrevoHelperTestUnit;
    FakeServices services;
    services.failInGrids = true;
    InstallBrevoServices(&services);
    EXPECT_THROW(TBrevoHelper(), std::runtime_error);
    EXPECT_EQ(services.calls.last(), "release");
}
