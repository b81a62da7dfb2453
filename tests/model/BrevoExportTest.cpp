// The data block of a saved return built from the real snapshot: the document's parts
// in order with the return's values and no attributes, the file status, text beyond
// Latin-1, a failing section that costs only the block, and a worksheet record the user
// has open.
#include "LoadedSection.h"

#include "core/BrevoHelper.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/ReturnFile.h"
#include "core/WorksheetStore.h"
#include "model/BrevoExport.h"
#include "model/QarnData.h"
#include "validation/ValidationDriver.h"
#include "../support/TestSupport.h"
#include "../validation/FilledReturn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace BrevoExportTestUnit {

// These are worksheet kinds, as CreateWorksheet and WorkSheetRecCount take them, not the numbers
// of list fields.
constexpr int LumpSumKind = 1682;
constexpr int RentalPropertyKind = 4;
constexpr int RentalDepreciationKind = 1725;
constexpr int JointIncomeKind = 2023;

// A valid return with notes, a lump sum, a capital gains asset open in the scratch
// fields, a rental property with its depreciation and two co-contribution groups.
void FillFixtureReturn()
{
    CleanReturn();
    SetFieldVal(695, 1234.5);
    SetFieldLst(399, new QStringList{QStringLiteral("Receipts kept"), QStringLiteral("Ask about the car")});
    StoreRecord(LumpSumKind, 1, [] {
        SetFieldStr(721, QStringLiteral("Acme Super"));
        SetFieldVal(712, 5000);
    });
    StoreRecord(RentalPropertyKind, 1, [] {
        SetFieldStr(710, QStringLiteral("12 High St"));
        SetFieldStr(712, QStringLiteral("Perth"));
        // Field 744 of the property holds the kind of its depreciation worksheet, whose record is
        // stored next.
        SetFieldNum(744, RentalDepreciationKind);
        SetFieldStr(745, QStringLiteral("100%"));
    });
    StoreRecord(RentalDepreciationKind, 1, [] { SetFieldStr(711, QStringLiteral("1/07/2014")); });
    StoreRecord(JointIncomeKind, 1, [] { SetFieldVal(711, 120); });
    // The two groups fill different fields, 711 and 723, and each has to count as a record.
    StoreRecord(JointIncomeKind, 2, [] { SetFieldVal(723, 10.4); });
    // The asset register reads the capital gains record that is open.
    SetFieldStr(710, QStringLiteral("BHP shares"));
    // Cells are numbered from 1. Only the fourth of the eleven is filled, and the tests expect it
    // as the description of the asset's record.
    SetListLines(1102, 11, [](int cell) { return cell == 4 ? QStringLiteral("Purchase") : QString(); });
}

QString PathOf(const QString& name)
{
    return qarn::test::HomeDir() + QLatin1Char('/') + name;
}

// Saves the return with the block and opens the file again; the block as the file holds it.
QString SaveAndReopen(const QString& name)
{
    // The Brevo services have to be installed before this is called, since the block is built
    // during the save. The fields are then freed and set up again, so whatever the caller reads
    // afterwards was loaded from the file and not left over in memory.
    const QString path = PathOf(name);
    TQarnFile(path).Save(true);
    FreeFields(true);
    InitFields();
    // Set after the reset and before Load, which gets only the path as its argument and is
    // expected to succeed with this number.
    TypedTFN = QStringLiteral("123456782");
    EXPECT_EQ(TQarnFile(path).Load(), LoadResultOK);
    return XMLRolloverData;
}

// Lists the direct children in document order and keeps repeated names, so comparing the result
// with a list checks order and completeness at once.
QStringList ChildNames(pugi::xml_node node)
{
    QStringList names;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        names << QString::fromUtf8(child.name());
    return names;
}

int Records(pugi::xml_node collection)
{
    int count = 0;
    // Only direct children named Record count. Others, such as the MetaData beside the notes, are
    // passed over, and a missing collection gives 0.
    for (pugi::xml_node record = collection.child("Record"); record; record = record.next_sibling("Record"))
        ++count;
    return count;
}

bool HasAttribute(pugi::xml_node node)
{
    // Checks the node itself and then its whole subtree, and stops at the first attribute found.
    if (node.first_attribute())
        return true;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (HasAttribute(child))
            return true;
    return false;
}

TBrevoExportNeighbours WithValidation()
{
    TBrevoExportNeighbours neighbours;
    // Only the validation is supplied; the other neighbours stay as TBrevoExportNeighbours sets
    // them up. The file status needs it to tell whether the return has errors.
    neighbours.PassValidation = [] { return PassValidation(false); };
    return neighbours;
}

// Has the signature of a section's load function and throws, so the failure comes while the
// section is loading and not while it is created.
void FailingLoad(TQarnSection&, const TZltTagMap*, bool)
{
    throw std::runtime_error("the rental property could not be loaded");
}
const TClassDesc FailingRentalProperty = {
    "TRentalPropertyCollection", TShape::Collection, nullptr, 0, "TRentalProperty", {}, {FailingLoad}, nullptr};

} // namespace BrevoExportTestUnit

using namespace BrevoExportTestUnit;

// Goes through the block part by part after a save and a reload, then makes sure that building it
// did not disturb the return.
TEST(BrevoExport, TheSavedBlockHoldsTheReturnInTheDocumentsOrderWithoutAttributes)
{
    FillFixtureReturn();
    TBrevoExport services(WithValidation());
    // The services are installed by address, so the object has to stay alive while the save uses
    // it.
    InstallBrevoServices(&services);
    const QString block = SaveAndReopen(QStringLiteral("BLOCK.TAX"));

    pugi::xml_document document;
    // Nothing is lost in the conversion to Latin-1, because characters outside it are written to
    // the block as character references.
    ASSERT_TRUE(document.load_string(block.toLatin1().constData())) << block.toStdString();
    const pugi::xml_node brevo = document.child("BrevoData");
    // The list comparison is sensitive to order, so a part that is moved fails the test just as a
    // missing one does.
    EXPECT_EQ(ChildNames(brevo), QStringList({"TTaxData", "TaxFileStatus", "Worksheets", "TCGTWorksheetData",
                                              "TDepreciationWorksheetData", "TGovtSuperCoContributionData",
                                              "TRentalPropertySchedule"}));
    EXPECT_FALSE(HasAttribute(brevo));

    const pugi::xml_node taxData = brevo.child("TTaxData");
    EXPECT_EQ(ChildNames(taxData), QStringList({"TaxCalculation", "Notes"}));
    // Amounts are written with two decimals: 1234.5 is stored and "1234.50" is in the block.
    EXPECT_STREQ(taxData.child("TaxCalculation").child_value("TaxableIncome"), "1234.50");
    ASSERT_EQ(Records(taxData.child("Notes")), 2);
    EXPECT_STREQ(taxData.child("Notes").child("Record").child_value("TextData"), "Receipts kept");
    EXPECT_TRUE(taxData.child("Notes").child("MetaData"));

    EXPECT_EQ(ChildNames(brevo.child("TaxFileStatus")), QStringList({"IsLodged", "HasValidationErrors"}));

    // The 21 worksheet collections.
    QStringList expected;
    // The expected names come from the export's own table, so the comparison with the document
    // would not notice a property dropped from both. The fixed count of 21 does.
    for (const TBrevoProperty& property : WorksheetDataObject.Properties)
        expected << QString::fromLatin1(property.Name);
    EXPECT_EQ(expected.size(), 21);
    const pugi::xml_node worksheets = brevo.child("Worksheets");
    EXPECT_EQ(ChildNames(worksheets), expected);
    EXPECT_EQ(Records(worksheets.child("SuperLumpSumWorksheetOnly")), 1);

    EXPECT_EQ(ChildNames(brevo.child("TCGTWorksheetData")),
              QStringList({"CGTAssReg", "CGTEarnoutArrangementWS", "CGTChoiceTable", "CGTNonAssWorksheet",
                           "CGTWorksheet", "CGTSimpleWorksheet", "CGTShortForm"}));
    const pugi::xml_node asset = brevo.child("TCGTWorksheetData").child("CGTAssReg");
    // The asset's own values stand directly under CGTAssReg, and the lines of its grid follow as
    // Record children.
    EXPECT_STREQ(asset.child_value("Asset"), "BHP shares");
    EXPECT_STREQ(asset.child("Record").child_value("Description"), "Purchase");

    const pugi::xml_node depreciation = brevo.child("TDepreciationWorksheetData");
    EXPECT_EQ(ChildNames(depreciation),
              QStringList({"DepreciationBusiness", "DepreciationDeduction", "DepreciationRental"}));
    EXPECT_EQ(Records(depreciation.child("DepreciationRental")), 1);
    EXPECT_EQ(ChildNames(brevo.child("TGovtSuperCoContributionData")), QStringList({"SuperCoContributionALL"}));
    EXPECT_EQ(Records(brevo.child("TGovtSuperCoContributionData").child("SuperCoContributionALL")), 2);
    EXPECT_EQ(ChildNames(brevo.child("TRentalPropertySchedule")), QStringList({"RentalProperty"}));
    EXPECT_EQ(Records(brevo.child("TRentalPropertySchedule").child("RentalProperty")), 1);

    // The return itself came back whole, and the scratch fields as they were.
    EXPECT_EQ(GetFieldVal(695), 1234.5);
    // Two groups were stored, so neither the snapshot nor the reload may add or drop a record.
    EXPECT_EQ(WorkSheetRecCount(JointIncomeKind), 2);
    EXPECT_EQ(GetFieldStr(710), "BHP shares");
}

TEST(BrevoExport, FileStatusFromTheLodgmentReceiptAndTheFullValidation)
{
    struct TCase {
        const char* name;
        bool lodged;
        bool fault;
        const char* isLodged;
        const char* hasErrors;
    };
    // A receipt in field 1479 makes the return lodged, and 0.0011 in field 381 breaks one
    // validation rule. Each case sets at most one of them, which shows that the two flags are
    // independent.
    const TCase cases[] = {
        {"clean", false, false, "false", "false"},
        {"lodged", true, false, "true", "false"},
        {"one failing rule", false, true, "false", "true"},
    };
    TBrevoExport services(WithValidation());
    InstallBrevoServices(&services);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a clean return, so the receipt of one case does not carry over to
        // the next.
        CleanReturn();
        if (c.lodged)
            SetFieldStr(1479, QStringLiteral("RECEIPT-1"));
        if (c.fault)
            SetFieldVal(381, 0.0011);
        // Constructing the helper builds the document from the fields as they are now, without
        // saving a file. It has to come after the case's fields are set.
        const TBrevoHelper helper;
        const pugi::xml_node status = helper.Document().child("BrevoData").child("TaxFileStatus");
        EXPECT_STREQ(status.child_value("IsLodged"), c.isLodged);
        EXPECT_STREQ(status.child_value("HasValidationErrors"), c.hasErrors);
        // The error list is left as the full validation leaves it.
        EXPECT_EQ(ErrorList().isEmpty(), !c.fault);
    }
}

TEST(BrevoExport, ANoteBeyondLatinOneIsACharacterReferenceInTheFile)
{
    CleanReturn();
    SetFieldLst(399, new QStringList{QStringLiteral("Paid 2014\u20132015 in full")});
    TBrevoExport services(WithValidation());
    InstallBrevoServices(&services);
    const QString block = SaveAndReopen(QStringLiteral("DASH.TAX"));
    // The dash U+2013 is 8211 in decimal. Written as a reference it survives the Latin-1 text,
    // where the character itself has no code.
    EXPECT_TRUE(block.contains(QStringLiteral("<TextData>Paid 2014&#8211;2015 in full</TextData>")))
        << block.toStdString();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(block.toLatin1().constData()));
    const char* text = document.child("BrevoData").child("TTaxData").child("Notes").child("Record").child_value("TextData");
    // The parser turns the reference back into the character and returns UTF-8, so the note ends
    // up as it was typed.
    EXPECT_EQ(QString::fromUtf8(text), QStringLiteral("Paid 2014\u20132015 in full"));
}

TEST(BrevoExport, AFailingSectionLoadCostsOnlyTheBlock)
{
    FillFixtureReturn();
    TBrevoExportNeighbours neighbours = WithValidation();
    // The snapshot is created through a factory that is called per property. Only RentalProperty
    // gets the failing description; the others are created from their class names as usual.
    neighbours.CreateSnapshot = [] {
        return std::make_unique<TQarnData>([](const TSnapshotProperty& property) {
            if (std::strcmp(property.Name, "RentalProperty") == 0)
                return CreateModelObject(FailingRentalProperty);
            return CreateModelObject(QString::fromLatin1(property.ClassName));
        });
    };
    TBrevoExport services(std::move(neighbours));
    InstallBrevoServices(&services);
    // The length of the log is noted before the save, so the check below looks only at what this
    // save added and not at messages from earlier tests.
    const qsizetype logged = ReadLog().size();

    const QString block = SaveAndReopen(QStringLiteral("NOBLOCK.TAX"));
    // The save itself goes through and the file loads again, with just the block empty. The values
    // and the record count below confirm that the rest was written.
    EXPECT_TRUE(block.isEmpty()) << block.toStdString();
    EXPECT_TRUE(ReadLog().mid(logged).contains(QStringLiteral("Unable to save xml rollover data.")));
    EXPECT_EQ(GetFieldVal(695), 1234.5);
    EXPECT_EQ(WorkSheetRecCount(RentalPropertyKind), 1);
    EXPECT_EQ(GetFieldStr(710), "BHP shares");
}

TEST(BrevoExport, ARecordOpenOnScreenKeepsWhatWasTyped)
{
    FillFixtureReturn();
    // The fixture leaves the asset's name in scratch field 710. It is cleared before the
    // co-contribution record takes over these fields.
    SetFieldStr(710, QString());
    CreateWorksheet(JointIncomeKind, 2);
    OpenWorksheetNo = 2;
    SetFieldVal(711, 77.25); // typed, not yet stored
    TBrevoExport services(WithValidation());
    InstallBrevoServices(&services);

    const TBrevoHelper helper;
    // Building the block goes through the worksheet records while this one is open. The typed
    // amount, the open record's kind and number and the record count must all be unchanged
    // afterwards.
    EXPECT_EQ(GetFieldVal(711), 77.25);
    EXPECT_EQ(OpenWorksheetKind, JointIncomeKind);
    EXPECT_EQ(OpenWorksheetNo, 2);
    EXPECT_EQ(WorkSheetRecCount(JointIncomeKind), 2);
    // The stored record is what the snapshot shows.
    const pugi::xml_node groups =
        helper.Document().child("BrevoData").child("TGovtSuperCoContributionData").child("SuperCoContributionALL");
    EXPECT_EQ(Records(groups), 2);

    // Freeing the worksheet stores the typed value in record 2, and opening it again reads it
    // back. This shows that the export left the record usable and not only the field on screen.
    FreeWorksheet(JointIncomeKind, 2);
    CreateWorksheet(JointIncomeKind, 2);
    EXPECT_EQ(GetFieldVal(711), 77.25);
}
