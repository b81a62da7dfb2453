// The data block built by an autosave while a worksheet record is open on screen: what
// the user typed reaches the record on Next, no record is added, and the autosaved file
// opens again with its block of the return's grids and worksheets.
#include "../shell/HostFixture.h"

#include "Morvik/TaxEdit.h"
#include "core/BrevoHelper.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReturnFile.h"
#include "core/WorksheetStore.h"
#include "model/BrevoExport.h"
#include "reports/GridDataSets.h"
#include "shell/ChildForm.h"
#include "shell/MainWindow.h"
#include "shell/ScreenClasses.h"
#include "validation/ValidationDriver.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace ReturnDataBlockHostTestUnit {

constexpr int GroupKind = 2023; // the co-contribution joint income groups
constexpr int InterestField = 711;

// One joint income group, opened as record 1 without the worksheet list; like the
// screens that clear the must-complete mark, it lets the return be saved while open.
class TQGroupSheet : public TChildForm {
public:
    explicit TQGroupSheet(QWidget* owner) : TChildForm(owner)
    {
        eInterest = new TTaxEdit(this);
        eInterest->SetTag(InterestField);
        eInterest->SetNumericType(ntCurrency);
    }
    void FormCreate(QObject*) { TInterviewForm::Instance()->PrepareSpecificWorksheet(GroupKind, 1, false, false); }
    void FormShow(QObject*) { TInterviewForm::Instance()->SetMustCompleteQuestion(false); }
    TTaxEdit* eInterest;
};

class TQAfterGroups : public TChildForm {
public:
    using TChildForm::TChildForm;
};

QARN_REGISTER_SCREEN(TestQnDataBlock, TQGroupSheet, QARN_SCREEN_HANDLER(TQGroupSheet, FormCreate),
                     QARN_SCREEN_HANDLER(TQGroupSheet, FormShow))
QARN_REGISTER_SCREEN(TestQnDataBlock, TQAfterGroups)

void StoreGroup(int number, double interest)
{
    CreateWorksheet(GroupKind, number);
    SetFieldStr(WorksheetTitleField, QStringLiteral("Group %1").arg(number));
    SetFieldVal(InterestField, interest);
    FreeWorksheet(GroupKind, number);
}

double StoredInterest(int number)
{
    CreateWorksheet(GroupKind, number);
    const double interest = GetFieldVal(InterestField);
    FreeWorksheet(GroupKind, number);
    return interest;
}

int ChildCount(pugi::xml_node node)
{
    int count = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        ++count;
    return count;
}

class ReturnDataBlockHost : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        using HostFixtureUnit::Page;
        using HostFixtureUnit::StandardUi;
        HostFixtureUnit::LoadPages({
            Page(500, "TestQnDataBlock.TQGroupSheet", StandardUi("<NavigatorPane>0</NavigatorPane>")),
            Page(600, "TestQnDataBlock.TQAfterGroups", StandardUi("<NavigatorPane>0</NavigatorPane>")),
        });
        // As the program installs it.
        TBrevoExportNeighbours neighbours;
        neighbours.PassValidation = [] { return PassValidation(false); };
        neighbours.AddGridXMLNode = &ReportData::AddReportGridXMLNode;
        services = std::make_unique<TBrevoExport>(std::move(neighbours));
        InstallBrevoServices(services.get());
    }
    void TearDown() override
    {
        HostTest::TearDown();
        InstallBrevoServices(nullptr);
    }
    std::unique_ptr<TBrevoExport> services;
};

} // namespace ReturnDataBlockHostTestUnit

using namespace ReturnDataBlockHostTestUnit;

TEST_F(ReturnDataBlockHost, AnAutosaveOnAnOpenRecordKeepsWhatWasTypedAndTheFileOpensAgain)
{
    SetFieldStr(1, QStringLiteral("123456782"));
    StoreGroup(1, 100);
    StoreGroup(2, 200);
    const QString path = qarn::test::HomeDir() + QStringLiteral("/AUTOSAVE.TAX");
    CurrentFileName = path;

    StartHost(500);
    ASSERT_EQ(OpenWorksheetNo, 1);
    driver->Type(InterestField, QStringLiteral("345"));
    DataChanged = true;
    // The autosave's tick, from the event loop while the screen is shown.
    QTimer::singleShot(0, [] { SilentSave(); });
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(OpenWorksheetKind, GroupKind);
    EXPECT_EQ(OpenWorksheetNo, 1);

    driver->Press(QStringLiteral("btnNext"));
    ASSERT_EQ(driver->Page(), 600);
    EXPECT_EQ(WorkSheetRecCount(GroupKind), 2);
    EXPECT_EQ(StoredInterest(1), 345);
    EXPECT_EQ(StoredInterest(2), 200);
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    EXPECT_EQ(LogLinesWith(QStringLiteral("Unable to save xml rollover data.")), 0);

    FreeFields(true);
    InitFields();
    TypedTFN = QStringLiteral("123456782");
    ASSERT_EQ(TQarnFile(path).Load(), LoadResultOK);
    EXPECT_EQ(WorkSheetRecCount(GroupKind), 2);
    EXPECT_EQ(StoredInterest(2), 200);
    pugi::xml_document block;
    ASSERT_TRUE(block.load_string(XMLRolloverData.toLatin1().constData()));
    const pugi::xml_node brevo = block.child("BrevoData");
    // The 63 grids, each with its columns, then the worksheet collections.
    const pugi::xml_node worksheets = brevo.child("Worksheets");
    EXPECT_GE(ChildCount(worksheets), 63 + 20);
    EXPECT_TRUE(worksheets.first_child().child("MetaData"));
    EXPECT_TRUE(worksheets.child("ManagedFundsALL"));
    EXPECT_STREQ(brevo.child("TaxFileStatus").child_value("HasValidationErrors"), "true");
    int groups = 0;
    for (pugi::xml_node record :
         brevo.child("TGovtSuperCoContributionData").child("SuperCoContributionALL").children("Record"))
        groups += record ? 1 : 0;
    EXPECT_EQ(groups, 2);
}
