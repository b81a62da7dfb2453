// The print selection (page 8103) and the information-only data (page 360) driven
// through the real host: the boxes ticked from the return and from the downloaded data,
// the templates a preview loads in order, the fields and worksheets a print borrows
// given back, and the review of information-only data before the page is left.
#include "ScreenFixture.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/MorvikStyle.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/Textlbl.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "reports/ReportDataBits.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"
#include "screens/reports/PrintItems.h"
#include "screens/reports/PrintSelection.h"
#include "screens/reports/ReportPreview.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace PrintScreensTestUnit {

using qarn::test::Dialogs;

// Stands in for the pages the print screens lead to.
class TQPrintLanding : public TQuestionScreen {
public:
    explicit TQPrintLanding(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two names joined by a dot form the class string that the page definitions in SetUp refer to,
// so a change here must be repeated there.
QARN_REGISTER_SCREEN(TestQnPrintLanding, TQPrintLanding)

// What a print did: every template asked for ("*" when it starts the report, the
// capital gains record open in the scratch fields after it), the snapshot loads of a
// record, and the previews shown.
struct TJobRecord {
    QStringList loads;
    int shown = 0;
    QStringList failing;       // templates that fail to load
    bool failGrids = false;    // the grid step fails
    // Runs inside each load, before a scripted failure, so a test can look at the fields while the
    // print still has them changed.
    std::function<void(const QString&)> onLoad;
};

// Records the calls instead of building a report. It keeps only a reference, so the record must
// outlive the job; jobs made through the hook in SetUp all add to the fixture's one record.
class TRecordingJob final : public IPrintSelectionJob {
public:
    explicit TRecordingJob(TJobRecord& record) : FRecord(record) {}
    void Load(const QString& name, bool start) override
    {
        // The title is read at the moment of the load, which shows which worksheet record was open
        // then. A first template with no open record is noted as "*TaxReturn", a later one with a
        // record as "CGTWorksheet (Shares A)".
        const QString record = GetFieldAll(WorksheetTitleField);
        FRecord.loads << (start ? QStringLiteral("*") : QString()) + name +
                             (record.isEmpty() ? QString() : QStringLiteral(" (") + record + QLatin1Char(')'));
        if (FRecord.onLoad)
            FRecord.onLoad(name);
        // The name is already in the list by now, so a template that fails still appears among the
        // loads.
        if (FRecord.failing.contains(name))
            throw std::runtime_error("template broken");
    }
    void FillGrids(const QStringList&) override
    {
        if (FRecord.failGrids)
            throw std::runtime_error("grid broken");
    }
    void FillGridTags() override {}
    void LoadCGTSectionData() override { FRecord.loads << QStringLiteral("data of ") + GetFieldAll(WorksheetTitleField); }
    void Show() override { ++FRecord.shown; }

private:
    TJobRecord& FRecord;
};

// The field store owns the list once SetFieldLst accepts it. On a refusal it still belongs to this
// function and has to be deleted here.
void StoreList(int field, const QStringList& lines)
{
    auto* list = new QStringList(lines);
    if (!SetFieldLst(field, list))
        delete list;
}

// Each cell holds its own index, so a comparison of two lists notices a lost, repeated or moved
// cell as well as a wrong length.
QStringList Cells(int count)
{
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << QString::number(i);
    return cells;
}

// A stored worksheet of the kind with these scratch values (texts), as the pages store it.
void SaveWorksheet(int kind, int number, const QList<std::pair<int, QString>>& values,
                    const QList<std::pair<int, QStringList>>& lists = {})
{
    // The values go through the scratch fields of the open worksheet, so they must be set after
    // CreateWorksheet and before FreeWorksheet. A scratch value a test wants to keep for itself
    // has to be set after this function has run.
    CreateWorksheet(kind, number);
    for (const auto& [field, text] : values)
        SetFieldStr(field, text);
    for (const auto& [field, lines] : lists)
        StoreList(field, lines);
    FreeWorksheet(kind, number);
}

// The records of the kind as text, to compare before and after a print.
QString WorksheetDump(int kind)
{
    // A kind without a list gives "none", which differs from the empty text of a list without
    // records. Otherwise each cell adds a piece such as "1/711=Initial participant;", so a
    // changed, lost or reordered cell shows up in a plain text comparison.
    const TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return QStringLiteral("none");
    QString dump;
    for (const TWorksheetRec& rec : *list)
        dump += QStringLiteral("%1/%2=%3;").arg(rec.Number).arg(rec.Field).arg(GetDataRecAll(rec.Cell));
    return dump;
}

// Sets an attribute of the configuration's item of that class under "Prefill" or
// "InformationOnly".
void SetConfigItem(const QString& node, const QString& className, const char* attribute, const QString& value)
{
    // The configuration is read, changed and written back as a whole, so the change counts only
    // after the save. A class name that matches no item changes nothing and raises no error, which
    // makes a misspelt name hard to notice.
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    for (const TQarnXMLNode& item : config->FindNode(node).Children(QStringLiteral("DataItem")))
        if (item.Attribute(QStringLiteral("class")) == className)
            item.Raw().attribute(attribute).set_value(value.toUtf8().constData());
    saveXMLScreenConfig(*config);
}

// Data that is present but not reviewed is the combination that makes page 360 hold the user back.
// Both attributes are written each time, so nothing remains from an earlier setting of the item.
void InformationOnly(const QString& className, bool hasData, bool reviewed)
{
    SetConfigItem(QStringLiteral("InformationOnly"), className, "hasData", hasData ? "true" : "false");
    SetConfigItem(QStringLiteral("InformationOnly"), className, "reviewed", reviewed ? "true" : "false");
}

class PrintScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        constexpr const char* L = "TestQnPrintLanding.TQPrintLanding";
        ScreenFixtureUnit::LoadDefinition({{8201, L, "Back, Next"}, {350, L, "Back, Next"}, {11, L, "Back, Next"},
                                           {359, L, "Back, Next"}, {8102, L, "Back, Next"}});
        // The hook captures the fixture to reach its record, so it must not outlive the test. A
        // fresh job is made for each preview, while the record keeps growing.
        PrintSelectionHooks().NewJob = [this] { return std::make_unique<TRecordingJob>(job); };
    }
    void TearDown() override
    {
        // The hooks are shared by the whole program and may hold references to the fixture or to a
        // test's local variables. They go back to their defaults here, before the base class takes
        // the screen down.
        PrintSelectionHooks() = TPrintSelectionHooks();
        ReportPrinting() = TReportPrinting();
        ScreenTest::TearDown();
    }
    void Visit(int page)
    {
        Go(page);
        // The wait lets the work that a page does after it is shown finish, so that the checks see
        // the final state of the boxes.
        driver->WaitForAfterShow();
    }
    TTaxCheckBox* Box(const QString& name) const
    {
        // Gives null when the current screen has no box of that name. Tests use this to prove that
        // a box is absent, and those that expect a box must know it exists before they use the
        // pointer.
        return driver->Screen()->findChild<TTaxCheckBox*>(name);
    }
    // Clicks the box as a user does, on its square.
    void ClickBox(const QString& name) const
    {
        TTaxCheckBox* box = Box(name);
        // The point lies 6 pixels from the left edge at half height, so a box 18 pixels high is
        // clicked at (6, 9). The click toggles the box, so the result depends on its state before.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    void Click(const char* button) const { Named<QPushButton>(button)->click(); }
    static bool Green(const TTaxCheckBox* box)
    {
        // The colour is set apart from the tick, so tests compare the two to catch a box whose
        // text colour did not follow its state.
        return ControlColour(box, QPalette::WindowText) == PrintItemColours::Checked;
    }

    TJobRecord job;
};

} // namespace PrintScreensTestUnit

using namespace PrintScreensTestUnit;

TEST_F(PrintScreensTest, FixedBoxesAreTickedFromTheReturn)
{
    struct TCase {
        const char* what;
        std::function<void()> fill;
        const char* box;
        bool checked;
        bool enabled;
    };
    // Several rows sit on both sides of a limit: a gain of 10001 ticks CGTSchedule and 10000 does
    // not, two termination payments tick their box and one does not, and 7 payment summaries tick
    // AdditionalInformation while 5 do not. An entered zero counts as no amount. Only the D in
    // field 2624 also disables its box; the other rows leave theirs enabled whether ticked or not.
    const TCase cases[] = {
        {"an empty return", [] {}, "TaxReturnPages", true, true},
        {"an empty return", [] {}, "Worksheets", false, true},
        {"7 payment summaries", [] { StoreList(Y1Grid::Field, Cells(7 * Y1Grid::Cells)); }, "AdditionalInformation", true, true},
        {"5 payment summaries", [] { StoreList(Y1Grid::Field, Cells(5 * Y1Grid::Cells)); }, "AdditionalInformation", false, true},
        {"capital gain over 10000", [] { SetFieldStr(1220, QStringLiteral("Y")); SetFieldVal(169, 10001); },
         "CGTSchedule", true, true},
        {"capital gain of 10000", [] { SetFieldStr(1220, QStringLiteral("Y")); SetFieldVal(169, 10000); },
         "CGTSchedule", false, true},
        {"schedule not required", [] { SetFieldStr(2624, QStringLiteral("D")); }, "CGTSchedule", false, false},
        {"foreign income with its offset", [] { SetFieldVal(894, 10); SetFieldVal(582, 5); }, "SupplementPages",
         true, true},
        {"two termination payments", [] {
             SaveWorksheet(1684, 1, {{WorksheetTitleField, QStringLiteral("A")}});
             SaveWorksheet(1684, 2, {{WorksheetTitleField, QStringLiteral("B")}});
         }, "EmploymentTerminationPymt", true, true},
        {"one termination payment", [] { SaveWorksheet(1684, 1, {{WorksheetTitleField, QStringLiteral("A")}}); },
         "EmploymentTerminationPymt", false, true},
        {"share scheme amount", [] {
             // A share scheme statement's deferral discount: the item's discount is its total.
             CreateWorksheet(1985, 1);
             SetFieldStr(WorksheetTitleField, QStringLiteral("Employer"));
             SetFieldVal(714, 120);
             FreeWorksheet(1985, 1);
         }, "Worksheets", true, true},
        {"share scheme entered zero", [] { SetFieldVal(2578, EnteredZero); }, "Worksheets", false, true},
        {"rental property loss amount", [] { SetFieldVal(2926, 100); }, "Worksheets", true, true},
        {"a capital gains worksheet", [] { SaveWorksheet(452, 1, {{WorksheetTitleField, QStringLiteral("BHP")}}); },
         "CGT", true, true},
    };
    for (const TCase& c : cases) {
        // Each case starts from a cleared return, so a box cannot be ticked by what an earlier
        // case stored.
        FreeFields(true);
        // The return is filled before the visit because the boxes take their state when the page
        // is shown.
        c.fill();
        Visit(8103);
        TTaxCheckBox* box = Box(QLatin1String(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        EXPECT_EQ(box->isChecked(), c.checked) << c.what << ": " << c.box;
        EXPECT_EQ(box->isEnabled(), c.enabled) << c.what << ": " << c.box;
        EXPECT_EQ(Green(box), c.checked) << c.what << ": " << c.box;
    }
    // The additional schedule repeats the payment summaries the form cannot hold.
    FreeFields(true);
    StoreList(Y1Grid::Field, Cells(7 * Y1Grid::Cells));
    Visit(8103);
    ASSERT_NE(GetFieldLst(2475), nullptr);
    // The expected cells start at 0, so the schedule repeats the summaries from the first one on,
    // not merely those beyond the form's room.
    EXPECT_EQ(*GetFieldLst(2475), Cells(98));
    StoreList(Y1Grid::Field, Cells(5 * Y1Grid::Cells));
    Visit(8103);
    // With 5 summaries the second visit must replace the earlier copy by an empty list. The field
    // itself stays, so a missing list is a failure too.
    ASSERT_NE(GetFieldLst(2475), nullptr);
    EXPECT_TRUE(GetFieldLst(2475)->isEmpty());
}

TEST_F(PrintScreensTest, DownloadedDataBoxesFollowTheirStatus)
{
    struct TCase {
        const char* status;
        bool segmentData;
        bool checked;
        bool enabled;
    };
    // Statuses 1 to 3 tick the box even without segment data, while 4 and 6 need the data. Status
    // 5 and a blank status leave it disabled although data is there. In this table a box is
    // enabled exactly when it is ticked.
    const TCase cases[] = {
        {"1", false, true, true},  {"2", false, true, true},  {"3", false, true, true},
        {"4", true, true, true},   {"4", false, false, false}, {"6", true, true, true},
        {"6", false, false, false}, {"5", true, false, false}, {"", true, false, false},
    };
    const QString bankInterest = QStringLiteral("TBankInterestPrefill");
    for (const TCase& c : cases) {
        // Clearing the fields also removes the segment data of the case before; without that, the
        // rows for 4 and 6 without data would find some.
        FreeFields(true);
        SetConfigItem(QStringLiteral("Prefill"), bankInterest, "prefillStatus", QLatin1String(c.status));
        if (c.segmentData)
            SetFieldStr(2394, QStringLiteral("<segment/>"));
        Visit(8103);
        TTaxCheckBox* box = Box(bankInterest);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), c.checked) << "status " << c.status << " data " << c.segmentData;
        EXPECT_EQ(box->isEnabled(), c.enabled) << "status " << c.status << " data " << c.segmentData;
        EXPECT_EQ(Green(box), c.checked) << "status " << c.status;
    }

    // The rental addresses wait for the rental question; the carry-forward reminder
    // follows the PAYG instalments, one step further down, and follows its item's data.
    FreeFields(true);
    // Status 1 alone ticks the bank interest box in the table above, so a rental box that stays
    // disabled with this status shows that the rental question is a condition of its own.
    SetConfigItem(QStringLiteral("Prefill"), QStringLiteral("TRentalPropAddrPrefill"), "prefillStatus", "1");
    InformationOnly(QStringLiteral("TCarryForwardCapitalLosses"), true, false);
    Visit(8103);
    EXPECT_FALSE(Box(QStringLiteral("TRentalPropAddrPrefill"))->isEnabled());
    EXPECT_FALSE(Box(QStringLiteral("TRentalPropAddrPrefill"))->isChecked());
    TTaxCheckBox* payg = Box(QStringLiteral("TPAYGPrefill"));
    TTaxCheckBox* reminder = Box(QStringLiteral("TComplianceProfilingPrefill"));
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->text(), QStringLiteral("Reminder - Carry forward capital losses"));
    EXPECT_EQ(reminder->AdditionalInfo(), QStringLiteral("CarryForwardCapitalLosses"));
    // The boxes stand 18 pixels apart, so the reminder belongs exactly one step below the PAYG
    // box, at the same height and with a left edge of 8.
    EXPECT_EQ(reminder->geometry(), QRect(8, payg->y() + 18, 290, 18));
    EXPECT_EQ(Box(QStringLiteral("TDINBPrefill"))->y(), 0) << "first in the group's list";
    EXPECT_TRUE(reminder->isChecked() && reminder->isEnabled());
    // These three must have no box at all; a disabled one would fail as well.
    for (const char* never : {"TRemindersPrefill", "TPersonalDetailsPrefill", "TDeductionsPrefill"})
        EXPECT_EQ(Box(QLatin1String(never)), nullptr) << never;
    // The question is answered now, but the box takes its state on a show, so the page is visited
    // again.
    SetFieldChecked(2592);
    Visit(8103);
    EXPECT_TRUE(Box(QStringLiteral("TRentalPropAddrPrefill"))->isChecked());
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8103"));
}

TEST_F(PrintScreensTest, PreviewLoadsTheTickedPartsInOrder)
{
    // Field 500 is taken away while the worksheets print; two capital gains records of
    // one kind; forestry schemes of both kinds. (The totals run before the preview use the
    // worksheet scratch fields: no worksheet is open on this page.)
    SetFieldChecked(3);
    StoreList(500, {QStringLiteral("Foreign pension"), QStringLiteral("1200.00")});
    SetFieldVal(405, 50);
    SaveWorksheet(452, 1, {{WorksheetTitleField, QStringLiteral("Shares A")}},
                   {{1102, {QStringLiteral("asset")}}, {1105, {QStringLiteral("gain")}}});
    SaveWorksheet(452, 2, {{WorksheetTitleField, QStringLiteral("Shares B")}},
                   {{1102, {QStringLiteral("asset")}}, {1105, {QStringLiteral("gain")}}});
    SaveWorksheet(1710, 1, {{WorksheetTitleField, QStringLiteral("Plantation")}, {711, QStringLiteral("Initial participant")}});
    SaveWorksheet(1710, 2, {{WorksheetTitleField, QStringLiteral("Orchard")}, {711, QStringLiteral("Subsequent participant")}});
    SetFieldStr(1479, QStringLiteral(" ABC123 "));
    // Taken before the page is opened, so the later comparison covers the preview as well as the
    // visit, with its opening and closing of each record.
    const QString worksheetsBefore = WorksheetDump(452) + WorksheetDump(1710);
    bool grid500Away = false;
    // Field 500 is back by the time the preview ends, so its absence can only be seen from within
    // a load. The load of the Worksheets template is the moment that is watched.
    job.onLoad = [&grid500Away](const QString& name) {
        if (name == QLatin1String("Worksheets"))
            grid500Away = IsNULL(500);
    };
    // One template in the middle of the run fails, to show that those after it are still loaded
    // and that the report is still shown.
    job.failing = {QStringLiteral("FMISInitial")};

    Visit(8103);
    // The visit has already ticked boxes from the return. They are all cleared first because
    // ClickBox toggles, and a box that was ticked before would end up unticked.
    Click("btnUnCheck");
    for (const char* name : {"TaxReturnPages", "Worksheets", "CGT"})
        ClickBox(QLatin1String(name));
    Click("btnPreview");

    // The order is part of the check. Only the first load carries the star, and the forestry
    // templates show no record title. Each capital gains record gives three entries, since its
    // field 1102 calls for the asset register and its field 1105 for the worksheet. The first
    // record is finished before the second is opened.
    EXPECT_EQ(job.loads, (QStringList{QStringLiteral("*TaxReturn"), QStringLiteral("Worksheets"),
                                      QStringLiteral("FMISInitial"), QStringLiteral("FMISSubsequent"),
                                      QStringLiteral("data of Shares A"), QStringLiteral("CGTAssetRegister (Shares A)"),
                                      QStringLiteral("CGTWorksheet (Shares A)"), QStringLiteral("data of Shares B"),
                                      QStringLiteral("CGTAssetRegister (Shares B)"),
                                      QStringLiteral("CGTWorksheet (Shares B)")}));
    EXPECT_EQ(job.shown, 1);
    EXPECT_TRUE(grid500Away);
    ASSERT_NE(GetFieldLst(500), nullptr);
    EXPECT_EQ(*GetFieldLst(500), (QStringList{QStringLiteral("Foreign pension"), QStringLiteral("1200.00")}));
    EXPECT_EQ(WorksheetDump(452) + WorksheetDump(1710), worksheetsBefore);
    // The test stores no record of kind 17, so a list of that kind would be something the page or
    // the print left behind.
    EXPECT_EQ(WorksheetList(17), nullptr);
    EXPECT_EQ(GetFieldAll(1715), QStringLiteral("Lodgment Ref No:  ABC123"));
    EXPECT_TRUE(Named<QPushButton>("btnPreview")->isEnabled());
    EXPECT_EQ(LogLinesWith(QStringLiteral("User selected Preview or print")), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Printing (Start)")), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Printing  item Capital gains worksheets")), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("Printing (End)")), 1);
    // The broken template is left out but named in the log.
    EXPECT_EQ(LogLinesWith(QStringLiteral("|ERROR|PRINTING|Template FMISInitial could not be printed: template broken")),
              1);

    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 8201);
}

TEST_F(PrintScreensTest, TheReportJobShowsThePagesOfTheTickedParts)
{
    // Removes the recording job that SetUp installed, so the preview builds real pages that can be
    // counted.
    PrintSelectionHooks() = TPrintSelectionHooks();
    // The runner below refers to a local variable, so it is removed on every way out of the test,
    // including a failed assertion.
    const auto reset = qScopeGuard([] { InstallModalRunner(nullptr); });
    // Stays at -1 when no preview appears, which the check for more than 0 pages then reports.
    int pages = -1;
    // Takes the place of running the dialog: it reads the page count and returns at once, so the
    // test does not wait for a user to close the window.
    InstallModalRunner([&pages](QDialog& dialog) {
        auto* preview = qobject_cast<TReportPreviewWindow*>(&dialog);
        EXPECT_NE(preview, nullptr);
        if (preview)
            pages = preview->View()->PageCount();
        return int(QDialog::Rejected);
    });
    SaveWorksheet(452, 1, {{WorksheetTitleField, QStringLiteral("Shares A")}},
                  {{1102, {QStringLiteral("asset")}}, {1105, {QStringLiteral("gain")}}});
    Visit(8103);
    Click("btnUnCheck");
    ClickBox(QStringLiteral("TaxReturnPages"));
    Click("btnPreview");
    // Kept aside because the second preview overwrites the count. The return pages remain ticked
    // for it, so adding the capital gains part must give a larger number.
    const int returnPages = pages;
    EXPECT_GT(returnPages, 0);
    ClickBox(QStringLiteral("CGT"));
    Click("btnPreview");
    EXPECT_GT(pages, returnPages);
    EXPECT_TRUE(Named<QPushButton>("btnPreview")->isEnabled());
}

TEST_F(PrintScreensTest, AFailingWorksheetStepGivesBackWhatItBorrowed)
{
    struct TCase {
        const char* what;
        bool kept500;
    };
    for (const TCase& c : {TCase{"grid 500 held", true}, TCase{"grid 500 empty", false}}) {
        FreeFields(true);
        SetFieldChecked(3);
        SetFieldChecked(2);
        if (c.kept500)
            StoreList(500, {QStringLiteral("Foreign pension"), QStringLiteral("1200.00")});
        // An amount in field 405 makes the print ask for the Worksheets template.
        SetFieldVal(405, 50);
        SaveWorksheet(1710, 1, {{711, QStringLiteral("Initial participant")}});
        // Set after the worksheet is saved, since saving uses the same scratch field. It stands
        // for a value the user has open, which the print must put back.
        SetFieldStr(WorksheetTitleField, QStringLiteral("Open"));
        const QString before = WorksheetDump(1710);
        // A local record and job are used because the worksheet step is called directly, without
        // the page. The failure can then reach the test as an exception.
        TJobRecord record;
        record.failGrids = true;
        TRecordingJob failing(record);
        TPrintRun run(failing);
        EXPECT_THROW(run.PrintWorksheets(), std::runtime_error) << c.what;
        if (c.kept500) {
            ASSERT_NE(GetFieldLst(500), nullptr);
            EXPECT_EQ(GetFieldLst(500)->size(), 2);
        } else {
            // A field that was empty has to come back without a type. An empty list left in its
            // place would not count as restored.
            EXPECT_TRUE(IsNULL(500)) << c.what;
            EXPECT_EQ(FieldType(500), dtNone) << c.what;
        }
        EXPECT_EQ(WorksheetDump(1710), before);
        EXPECT_EQ(GetFieldAll(WorksheetTitleField), QStringLiteral("Open"));
        EXPECT_EQ(WorksheetList(17), nullptr);
    }
}

TEST_F(PrintScreensTest, ALodgedReturnAnsweredNoPrintsNothing)
{
    SetFieldStr(1479, QStringLiteral("ABC123"));
    SetFieldStr(1478, QStringLiteral("x"));
    SetFieldStr(1490, QStringLiteral("x"));
    SetFieldStr(1453, LodgedMarker);
    Visit(8103);
    // The answer must be ready before the click, because the question about the lodged file is put
    // during the click.
    Dialogs().Answer(mrNo);
    Click("btnPreview");
    // The test stops here when no dialog was shown, since taking the first of an empty list is not
    // allowed.
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(Dialogs().Shown().first().text.startsWith(
        QStringLiteral("This data file has been lodged and is locked to preserve your lodgment details.\r\n\r\n")));
    EXPECT_TRUE(job.loads.isEmpty());
    EXPECT_EQ(job.shown, 0);
    // A completed preview fills field 1715 with the lodgment reference, so its absence shows that
    // the refusal came before the print changed any field.
    EXPECT_TRUE(IsNULL(1715));
    EXPECT_TRUE(Named<QPushButton>("btnPreview")->isEnabled());
    EXPECT_EQ(driver->Page(), 8103);
}

TEST_F(PrintScreensTest, SelectionButtonsTickOnlyEnabledBoxes)
{
    // The D disables CGTSchedule, and the bank interest box is disabled for want of a status. That
    // gives two boxes which the button for ticking everything must pass over.
    SetFieldStr(2624, QStringLiteral("D"));
    Visit(8103);
    Click("btnCheck");
    EXPECT_TRUE(Box(QStringLiteral("Notes"))->isChecked());
    EXPECT_FALSE(Box(QStringLiteral("CGTSchedule"))->isChecked());
    EXPECT_FALSE(Box(QStringLiteral("TBankInterestPrefill"))->isChecked());
    Click("btnOiNone");
    EXPECT_FALSE(Box(QStringLiteral("Notes"))->isChecked());
    EXPECT_FALSE(Green(Box(QStringLiteral("Notes"))));
    // Business was ticked by btnCheck and stays so, which shows that btnOiNone clears only its own
    // group, the one with Notes.
    EXPECT_TRUE(Box(QStringLiteral("Business"))->isChecked());
    Click("btnRfNone");
    EXPECT_FALSE(Box(QStringLiteral("TaxReturnPages"))->isChecked());
    Click("btnOiAll");
    EXPECT_TRUE(Box(QStringLiteral("Notes"))->isChecked());
    // Business was cleared together with the return pages by btnRfNone, and btnOiAll must not
    // bring it back.
    EXPECT_FALSE(Box(QStringLiteral("Business"))->isChecked());
    Click("btnUnCheck");
    EXPECT_FALSE(Box(QStringLiteral("Notes"))->isChecked());
}

// Information-only data ---------------------------------------------------------------

TEST_F(PrintScreensTest, WithoutInformationOnlyDataEveryBoxIsDisabled)
{
    Visit(360);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_360_empty"));
    auto* attention = Named<TTextLbl>("YellowBoxLbl");
    EXPECT_FALSE(attention->isHidden());
    // The section chooses the text of the notice: 3 when there is nothing to review, 2 for an item
    // not yet reviewed and 1 when that item is also marked as updated.
    EXPECT_EQ(attention->CurrentSection(), 3);
    EXPECT_TRUE(attention->GetPlainText().contains(QStringLiteral("There is no information-only data for you to review.")))
        << attention->GetPlainText().toStdString();
    const QList<TTaxCheckBox*> boxes = ItemBoxes(*Named<QGroupBox>("QarnPanel2"));
    EXPECT_EQ(boxes.size(), 9);
    for (TTaxCheckBox* box : boxes)
        EXPECT_FALSE(box->isEnabled() || box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(Named<TTextLbl>("TextLbl4")->isHidden());
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 11);
}

TEST_F(PrintScreensTest, UnreviewedItemsMustBePreviewedBeforeLeaving)
{
    // One item still needs review and the other is already reviewed, so the page should tick the
    // first and leave the second alone, though both have data.
    InformationOnly(QStringLiteral("TWelfarePayments"), true, false);
    InformationOnly(QStringLiteral("TPAYGSummaries"), true, true);
    QList<QStringList> previewed;
    bool previewWorks = false;
    // Takes the place of the report printing and returns whatever previewWorks holds at that
    // moment, so the test can turn a failing preview into a working one. It refers to local
    // variables, and TearDown removes it.
    ReportPrinting().PreviewMultipleReports = [&](const QStringList& names, int bits) {
        EXPECT_EQ(bits, rdAllData | rdInformationOnly);
        previewed << names;
        return previewWorks;
    };
    Visit(360);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_360"));
    const QString welfare = QStringLiteral("TWelfarePayments");
    EXPECT_TRUE(Box(welfare)->isChecked());
    EXPECT_TRUE(Green(Box(welfare)));
    EXPECT_FALSE(Box(QStringLiteral("TPAYGSummaries"))->isChecked());
    EXPECT_FALSE(Named<TTextLbl>("TextLbl4")->isHidden());
    EXPECT_EQ(Named<TTextLbl>("YellowBoxLbl")->CurrentSection(), 2);

    // An unreviewed item cannot be unticked; None leaves it ticked, All leaves items
    // without data unticked.
    ClickBox(welfare);
    EXPECT_TRUE(Box(welfare)->isChecked());
    Click("btnRfNone");
    EXPECT_TRUE(Box(welfare)->isChecked());
    Click("btnRfAll");
    EXPECT_TRUE(Box(QStringLiteral("TPAYGSummaries"))->isChecked());
    EXPECT_FALSE(Box(QStringLiteral("TESSSummaries"))->isChecked());

    // Next refuses while an item needs review; Back leaves without a word.
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Please preview or print your data before proceeding.")});
    EXPECT_EQ(driver->Page(), 360);
    // The refusal also moves the focus to the button that the user has to press next.
    EXPECT_EQ(FocusName(), QStringLiteral("btnPreview"));

    // A preview that fails leaves the items to review.
    Click("btnPreview");
    ASSERT_EQ(previewed.size(), 1);
    // Both reports are asked for because btnRfAll ticked the reviewed item too. The names passed
    // on are report names, not the class names of the items.
    EXPECT_EQ(previewed.first(), (QStringList{QStringLiteral("GovernmentPaymentsSummary"), QStringLiteral("PayAsYouGo")}));
    EXPECT_FALSE(GetInformationOnlyReviewed(welfare));
    EXPECT_FALSE(Named<TTextLbl>("YellowBoxLbl")->isHidden());

    previewWorks = true;
    Click("btnPreview");
    // Only a preview that reports success marks the item as reviewed. After that the notice goes
    // away and the box can be unticked like any other.
    EXPECT_TRUE(GetInformationOnlyReviewed(welfare));
    EXPECT_TRUE(Named<TTextLbl>("YellowBoxLbl")->isHidden());
    ClickBox(welfare);
    EXPECT_FALSE(Box(welfare)->isChecked());
    EXPECT_FALSE(Green(Box(welfare)));
    // The end line is logged for the failed preview as well, so two are expected.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Printing information only (End)")), 2);

    ChangeAttributeValueInPrefillNode(QStringLiteral("rolloverPTRKAnswered"), true);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 350);
}

TEST_F(PrintScreensTest, BackLeavesWithItemsToReview)
{
    InformationOnly(QStringLiteral("TESSSummaries"), true, false);
    // The update mark is what moves the notice from section 2 to section 1 for an item that is
    // still not reviewed.
    SetConfigItem(QStringLiteral("InformationOnly"), QStringLiteral("TESSSummaries"), "updated", "true");
    // Page 359 is visited first so that Back has a page to return to.
    Visit(359);
    Visit(360);
    EXPECT_EQ(Named<TTextLbl>("YellowBoxLbl")->CurrentSection(), 1);
    PressBack();
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(driver->Page(), 359);
}
