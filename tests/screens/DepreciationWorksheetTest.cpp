// The depreciating asset page as a user meets it, for D5, the business and a rental
// property: the leave checks in their order, the recalculation as edits are left with
// its refusals holding the focus, the route to the cost elements or the summary, the
// ownership hint and a rolled-over asset's name.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/ReturnFile.h"
#include "core/ReviewLabels.h"
#include "core/RolloverRules.h"
#include "core/SaveOpen.h"
#include "core/WorksheetStore.h"
#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/HeldTimers.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace DepreciationWorksheetTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Kind and page are not one to one: kinds 11 and 12 both open page 1751, so a test names the two
// separately.
constexpr int D5Kind = 10;
constexpr int D5Page = 4003;
constexpr int BusinessKind = 12;
constexpr int BusinessPage = 1751;
constexpr int RentalKind = 1725;
constexpr int RentalPage = 2404;

const QString DisposalOutsideYear =
    QStringLiteral("Date of disposal must be within current year. You must correct the date before continuing.");

class DepreciationWorksheetTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
    }
    // Can be called repeatedly in one test: the first call starts the host and later ones reuse
    // it. An ASSERT that fails in here ends this helper only, and the test goes on after the call.
    void Open(int kind, int page)
    {
        if (!host)
            StartHost(1001);
        // Set before Show because the page number alone does not tell which kind is meant: 1751
        // shows its split fields for kind 12 and not for 11.
        host->CurrentWorksheetKind = kind;
        driver->Show(page);
        ASSERT_EQ(driver->Page(), page);
    }
    TTaxEdit* Edit(int tag) const { return driver->ControlAs<TTaxEdit>(tag); }
    // The user picks the first asset of the shown kind in the worksheet list.
    void PickFirstAsset(int kind)
    {
        auto* list = window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox"));
        ASSERT_NE(list, nullptr);
        {
            // The blocker keeps the row change from the list's listeners, and its scope ends
            // before the explicit call below. That one call prepares the asset, which matters
            // where a notice is gone at the second preparation.
            const QSignalBlocker quiet(list);
            list->setCurrentRow(0);
        }
        host->PrepareSpecificWorksheet(kind, 1, false, true);
    }
    TTaxCheckBox* Box(int tag) const { return driver->ControlAs<TTaxCheckBox>(tag); }
    // An asset bought in the year, complete enough to pass every check.
    void InYearAsset(bool withType = true, bool withMethod = true, bool withLife = true)
    {
        Enter(730, QStringLiteral("Laptop"));
        Enter(711, QStringLiteral("01/08/2014"));
        Enter(746, QStringLiteral("1000"));
        // Each flag leaves out one entry and keeps the others, so that a leave check can fail with
        // the rest of the asset in order.
        if (withType)
            Choose("AssetTypeComboBox", QStringLiteral("Other than motor vehicles"));
        if (withMethod)
            Tick(745);
        if (withLife)
            Enter(1120, QStringLiteral("4"));
        // Comes after the acquisition date, since the date decides which of the boxes 1125 to 1128
        // can be ticked; 1128 is open for a date within the year.
        Tick(1128);
    }
    // An asset of 1998 sold in the year for more than its cost: a further assessable adjustment.
    void OldAssetSoldAtAGain()
    {
        Enter(730, QStringLiteral("Lathe"));
        Enter(711, QStringLiteral("01/01/1998"));
        Enter(746, QStringLiteral("1000"));
        Choose("AssetTypeComboBox", QStringLiteral("Other than motor vehicles"));
        Tick(745);
        // A rate and not an effective life: for an acquisition before 21/09/1999, such as this one
        // of 1998, the life edit 1120 is disabled.
        Enter(721, QStringLiteral("10"));
        Enter(715, QStringLiteral("500"));
        Enter(716, QStringLiteral("500"));
        Enter(717, QStringLiteral("01/01/2015"));
        // 1500 is 500 above the cost of 1000. That excess is the further adjustment; the part up
        // to the cost is the ordinary assessable amount.
        Enter(718, QStringLiteral("1500"));
    }
    // Next refused with the message, the focus on the control; the page stays.
    void NextRefused(int page, const QString& message, const QString& focus)
    {
        auto& dialogs = qarn::test::Dialogs();
        dialogs.Reset();
        // The answer is queued before Next is pressed, because the message box comes up and has to
        // be answered inside the Press call.
        dialogs.Answer(mrOk);
        driver->Press("btnNext");
        QCoreApplication::processEvents();
        EXPECT_EQ(driver->Page(), page);
        // Exactly one dialog shows that the checks stopped at the first failure. The ASSERT also
        // guards the index on the next line.
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, message);
        EXPECT_EQ(FocusName(), focus);
    }
    // Reads the first asset of the kind, which has index 0 here but number 1 in CreateWorksheet
    // and PrepareSpecificWorksheet. A value that was not found leaves the variant invalid, and
    // callers test for that.
    static QVariant Stored(int kind, int field)
    {
        QVariant value;
        GetWorkSheetSingletonAttribute(kind, 0, field, value);
        return value;
    }
};

// Declared ahead because the two types need each other: a row holds a function that takes the
// fixture, and the fixture takes the row as its parameter type.
class LeaveCheckTest;

// One row of the leave checks: what is typed, and the first check that fails.
struct TLeaveCase {
    // Becomes the last part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int kind;
    // Runs after the page is open and before Next is pressed; it must not raise a dialog itself.
    std::function<void(LeaveCheckTest&)> typed;
    const char* message; // nullptr: Next passes
    const char* focus;
};

// The rows' lambdas are not members and cannot reach the protected helpers of the base fixture, so
// the ones they need are passed on here as public methods.
class LeaveCheckTest : public DepreciationWorksheetTest, public ::testing::WithParamInterface<TLeaveCase> {
public:
    void Type(int tag, const char* text) { Enter(tag, QString::fromLatin1(text)); }
    void Asset(bool withType = true, bool withMethod = true, bool withLife = true)
    {
        InYearAsset(withType, withMethod, withLife);
    }
    void TickBox(int tag) { Tick(tag); }
};

} // namespace DepreciationWorksheetTestUnit

using namespace DepreciationWorksheetTestUnit;

namespace DepreciationWorksheetTestUnit {

// Cases in the order of the checks.
const TLeaveCase LeaveCases[] = {
    {"DescriptionOnly", D5Kind, [](LeaveCheckTest& c) { c.Type(730, "Desk"); },
     "Opening Cost is mandatory.", "EdOrigCost"},
    {"CostTypedAsZero", D5Kind,
     [](LeaveCheckTest& c) {
         // A typed 0 counts as an entry: it gets past the mandatory cost, which a blank does not,
         // and the next check, on the opening value, stops it.
         c.Type(730, "Desk");
         c.Type(746, "0");
     },
     "Opening written down value is mandatory.", "edOpenVal"},
    {"OffsetsAboveAssessable", D5Kind,
     [](LeaveCheckTest& c) {
         // Half a year at 1000 / 5 = 200 takes about 101 off the opening 600 and leaves about 499.
         // Sold for 900, that makes about 401 assessable, less than the offset of 500. No asset
         // type is chosen, so the row also shows that the offset check comes before the type
         // check.
         c.Type(730, "Desk");
         c.Type(711, "01/07/2010");
         c.Type(746, "1000");
         c.TickBox(745);
         c.Type(1120, "5");
         c.Type(715, "600");
         c.Type(716, "600");
         c.Type(717, "01/01/2015");
         c.Type(718, "900");
         c.Type(728, "500");
     },
     "Balancing adjustment offsets cannot be greater than Assessable amount.", "edBalOffset"},
    {"NoAssetType", D5Kind, [](LeaveCheckTest& c) { c.Asset(false); },
     "You must select the asset type from the drop-down list.", "AssetTypeComboBox"},
    {"AcquiredAfterDisposal", D5Kind,
     [](LeaveCheckTest& c) {
         // Both dates lie within the year, so leaving the disposal date raises nothing and the
         // wrong order of the two is found by Next.
         c.Asset();
         c.Type(711, "01/06/2015");
         c.Type(717, "01/01/2015");
         c.Type(718, "100");
     },
     "Check date of disposal. Date of disposal cannot be before date of acquisition.", "edDispDate"},
    {"DisposalWithoutTermination", D5Kind,
     [](LeaveCheckTest& c) {
         // The termination value stays blank here; a typed 0 would be an entry, as the message
         // says.
         c.Asset();
         c.Type(717, "01/01/2015");
     },
     "Check termination value. If date of disposal is present, termination value must be entered.\r\nIf the "
     "termination value was zero enter '0'.",
     "edTerminVal"},
    {"SplitShort", BusinessKind,
     [](LeaveCheckTest& c) {
         // 60 + 30 is 90, short of 100. The split is checked for the business kind, whose page
         // shows these two edits.
         c.Asset();
         c.Type(1141, "60");
         c.Type(1142, "30");
     },
     "Total apportioned (PP % + NPP %) must equal 100%.", "edPPPerc"},
    {"SplitWhole", BusinessKind,
     [](LeaveCheckTest& c) {
         c.Asset();
         c.Type(1141, "60");
         c.Type(1142, "40");
     },
     nullptr, nullptr},
    {"SplitEnteredZero", BusinessKind,
     [](LeaveCheckTest& c) {
         // 0 + 100 passes: a share of 0 is a valid entry as long as the total is 100.
         c.Asset();
         c.Type(1141, "0");
         c.Type(1142, "100");
     },
     nullptr, nullptr},
    {"NoMethod", D5Kind, [](LeaveCheckTest& c) { c.Asset(true, false); },
     "You must select a depreciation rate method.\r\nTick either 'Prime cost' or 'Diminishing value'.", "cbPrimeCost"},
    {"NoLifeNoRate", D5Kind, [](LeaveCheckTest& c) { c.Asset(true, true, false); },
     "You must enter a depreciation rate as 'Effective life in years' or 'Depreciation rate percentage' (see help "
     "for further information).",
     "edEffLife"},
    {"Complete", D5Kind, [](LeaveCheckTest& c) { c.Asset(); }, nullptr, nullptr},
};

} // namespace DepreciationWorksheetTestUnit

// The suite is listed under this class name, as in
// Checks/DepreciationLeaveCheckTest.NextStopsAtTheFirstFailingCheck/NoMethod.
class DepreciationLeaveCheckTest : public LeaveCheckTest {};

TEST_P(DepreciationLeaveCheckTest, NextStopsAtTheFirstFailingCheck)
{
    const TLeaveCase& row = GetParam();
    // Each kind other than BusinessKind is sent to the D5 page, so a row for a further kind needs
    // its page added here.
    const int page = row.kind == BusinessKind ? BusinessPage : D5Page;
    Open(row.kind, page);
    row.typed(*this);
    // Checked before NextRefused, whose Reset would wipe out a dialog raised while typing. A
    // refusal seen later therefore belongs to Next.
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
    if (row.message) {
        NextRefused(page, QString::fromLatin1(row.message), QString::fromLatin1(row.focus));
    } else {
        driver->Press("btnNext");
        // Two pages on is the summary, 4003 to 4005 or 1751 to 1753; the page between them holds
        // the cost elements.
        EXPECT_EQ(driver->Page(), page + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, DepreciationLeaveCheckTest, ::testing::ValuesIn(LeaveCases),
                         [](const ::testing::TestParamInfo<TLeaveCase>& info) { return std::string(info.param.name); });

TEST_F(DepreciationWorksheetTest, FullUseWarnsWithTheKindsWordAndHoldsTheFocus)
{
    const struct {
        int kind;
        int page;
        const char* word;
    } cases[] = {{D5Kind, D5Page, "personal"}, {RentalKind, RentalPage, "non-rental property"}};
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        Open(row.kind, row.page);
        InYearAsset();
        // Reset after the asset is typed, so the count below covers the use percentage alone.
        dialogs.Reset();
        dialogs.Answer(mrOk);
        Enter(724, QStringLiteral("100"));
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text,
                  QStringLiteral("Your deduction for decline in value will be reduced to '0' as you have stated the "
                                 "asset is used 100% for ") +
                      QLatin1String(row.word) + QStringLiteral(" use (non-taxable purposes). "));
        EXPECT_EQ(FocusName(), "edPrivUse");
        Enter(724, QStringLiteral("99.99"));
        // Still the one dialog of the 100 before: 99.99 is accepted without a second warning, and
        // the focus is free to move on.
        EXPECT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_NE(FocusName(), "edPrivUse");
        // 1000 over 4 years from August: 250 a year for 334 days, of which 0.01 % is taxable.
        EXPECT_EQ(Edit(722)->NumValue(), 229);
        // 0.01 % of 229 is about 0.02, which comes to 0 in whole dollars even though the
        // percentage itself was accepted.
        EXPECT_EQ(Edit(725)->NumValue(), 0);
        dialogs.Reset();
        driver->Show(1001);
    }
}

TEST_F(DepreciationWorksheetTest, EditsAreRecomputedAsTheyAreLeft)
{
    Open(D5Kind, D5Page);
    Enter(730, QStringLiteral("Desk"));
    // A cost of at most 300 without a life or a rate is written off in one year.
    Enter(746, QStringLiteral("301"));
    // 301 has to be tried before 300: once 300 has filled in a life of 1, the asset no longer
    // counts as one without a life.
    EXPECT_TRUE(Edit(1120)->text().trimmed().isEmpty());
    Enter(746, QStringLiteral("300"));
    EXPECT_EQ(Edit(1120)->text().toDouble(), 1);

    // The effective life applies from 21/09/1999.
    Enter(711, QStringLiteral("20/09/1999"));
    // One day before the limit the edit is closed and its 1 replaced by 0; on the day itself it
    // opens again, so the limit is inclusive.
    EXPECT_FALSE(Edit(1120)->isEnabled());
    EXPECT_EQ(Edit(1120)->text(), "0");
    Enter(711, QStringLiteral("21/09/1999"));
    EXPECT_TRUE(Edit(1120)->isEnabled());

    // Recalculated before the year, self-assessed within it.
    Enter(1120, QStringLiteral("5"));
    // The two dates lie on either side of 1 July 2014, where the year begins. The day before opens
    // 1125 and 1126 and closes 1127; the first day of the year closes 1125 and opens 1127 and
    // 1128.
    Enter(711, QStringLiteral("30/06/2014"));
    EXPECT_TRUE(Box(1125)->isEnabled());
    EXPECT_TRUE(Box(1126)->isEnabled());
    EXPECT_FALSE(Box(1127)->isEnabled());
    Enter(711, QStringLiteral("01/07/2014"));
    EXPECT_FALSE(Box(1125)->isEnabled());
    EXPECT_TRUE(Box(1127)->isEnabled());
    EXPECT_TRUE(Box(1128)->isEnabled());
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DepreciationWorksheetTest, DisposalOutsideTheYearIsRefusedOnceWithTheFocusHeld)
{
    Open(D5Kind, D5Page);
    InYearAsset();
    auto& dialogs = qarn::test::Dialogs();
    // The last day before the year and the first day after it, the nearest dates that must be
    // refused.
    for (const char* date : {"30/06/2014", "01/07/2015"}) {
        SCOPED_TRACE(date);
        dialogs.Reset();
        dialogs.Answer(mrOk);
        Enter(717, QString::fromLatin1(date));
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, DisposalOutsideYear);
        EXPECT_EQ(FocusName(), "edDispDate");
        // The focus went on and came back: no handler ran for that round trip.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(FocusName(), "edDispDate");
    }
    // No answer is queued for the accepted dates, as none of them may raise a dialog. They are the
    // first and the last day of the year, so both ends are inclusive.
    dialogs.Reset();
    for (const char* date : {"01/07/2014", "30/06/2015"}) {
        SCOPED_TRACE(date);
        Enter(717, QString::fromLatin1(date));
        EXPECT_NE(FocusName(), "edDispDate");
    }
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DepreciationWorksheetTest, OpeningAdjustableValueAboveCostIsRefusedAndATypedZeroPasses)
{
    Open(D5Kind, D5Page);
    Enter(730, QStringLiteral("Desk"));
    Enter(711, QStringLiteral("01/07/2010"));
    Enter(746, QStringLiteral("1000"));
    // 1200 is above the cost of 1000 and still raises nothing: the limit applies to 716, and the
    // single dialog counted below is the one for its 1100.
    Enter(715, QStringLiteral("1200"));
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Enter(716, QStringLiteral("1100"));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, QStringLiteral("The Opening adjustable value cannot exceed the Cost less any "
                                                      "adjustments value. You must correct the value before "
                                                      "continuing."));
    EXPECT_EQ(FocusName(), "edOpenCost");
    dialogs.Reset();
    Enter(716, QStringLiteral("0"));
    EXPECT_TRUE(dialogs.Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(FocusName(), "edOpenCost");
}

TEST_F(DepreciationWorksheetTest, AnOldAssetWithAFurtherAdjustmentGoesToItsCostElementsUnlessExcluded)
{
    // The excluded case first: the cost elements page the other case reaches writes its
    // indexation (1123) into the same record.
    for (const bool excluded : {true, false}) {
        SCOPED_TRACE(excluded);
        Open(D5Kind, D5Page);
        OldAssetSoldAtAGain();
        // Cost less the decline of 51 days' worth is 449; sold for 1500: 551 assessable, 500 further.
        EXPECT_EQ(Edit(1129)->NumValue(), 551);
        // The choice between the two boxes is open for this asset because it has a further
        // adjustment; ticking a disabled box would prove nothing.
        ASSERT_TRUE(Box(1113)->isEnabled());
        Tick(excluded ? 1113 : 1114);
        // Planted so that the excluded route has something to drop: after Next the stored
        // indexation must be gone, not merely never written.
        SetFieldVal(1123, 20);
        // Starts from 0 so that the 1 set on the way to the cost elements can be told from a value
        // left by an earlier round.
        host->DepnWorksheetLeftFrom = 0;
        driver->Press("btnNext");
        if (excluded) {
            EXPECT_EQ(driver->Page(), D5Page + 2);
            EXPECT_FALSE(Stored(D5Kind, 1123).isValid());
            EXPECT_EQ(host->DepnWorksheetLeftFrom, 0);
        } else {
            EXPECT_EQ(driver->Page(), D5Page + 1);
            // The further part alone is handed on: 1500 less the cost of 1000. The 551 up to the
            // cost stays on this page.
            EXPECT_EQ(GetFieldVal(1112), 500);
            EXPECT_EQ(host->DepnWorksheetLeftFrom, 1);
        }
        ClearField(751 + D5Kind);
        driver->Show(1001);
    }
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DepreciationWorksheetTest, ADisposalKeepsTheExactTaxableUseFractionAndNotesAPrivateUseShare)
{
    // Cost 1000 at 10 % over the whole year, sold for 200: the decline is 100 and the
    // closing adjustable value 300 (base 700).
    const struct {
        const char* privateUse;
        const char* openingWritten;
        // Cost less closing written down value, over cost less closing adjustable value. Half
        // private gives (1000 - 450) / 700; with no private use both closing values are 300, so
        // 700 / 700 is 1.
        double fraction;
        // Section 1 goes with a private share, section 2 with none.
        int section; // of the capital gains note
        // Selling at 200 what stands at 300 is a loss of 100. Times 0.785714 that is 78.57,
        // rounded to 79; times 1 it stays 100.
        double deductible;
    } cases[] = {
        // Half private: 50 deductible, closing written down value 450.
        {"50", "500", 550.0 / 700, 1, 79}, // -100 x 0.785714...
        {"", "400", 1, 2, 100},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.privateUse);
        Open(D5Kind, D5Page);
        Enter(730, QStringLiteral("Lathe"));
        Enter(711, QStringLiteral("01/01/2010"));
        Enter(746, QStringLiteral("1000"));
        Choose("AssetTypeComboBox", QStringLiteral("Other than motor vehicles"));
        Tick(745);
        Enter(721, QStringLiteral("10"));
        Enter(724, QString::fromLatin1(row.privateUse));
        Enter(715, QString::fromLatin1(row.openingWritten));
        Enter(716, QStringLiteral("400"));
        // The last day of the year, so that the decline covers the full year and comes to exactly
        // 100.
        Enter(717, QStringLiteral("30/06/2015"));
        Enter(718, QStringLiteral("200"));
        EXPECT_EQ(Edit(722)->NumValue(), 100);
        EXPECT_EQ(Edit(1130)->NumValue(), row.deductible);
        // Compared to full double precision: a fraction stored with only a few decimals, such as
        // 0.7857, would fail here although the rounded 79 above would still come out.
        EXPECT_DOUBLE_EQ(GetFieldStr(1131).toDouble(), row.fraction);
        EXPECT_EQ(Named<TTextLbl>("CGTLbl")->CurrentSection(), row.section);
        ClearField(751 + D5Kind);
        driver->Show(1001);
    }
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DepreciationWorksheetTest, TheOwnershipHintComesOnceForAPartShare)
{
    for (const char* share : {"50%", "100"}) {
        SCOPED_TRACE(share);
        CreateWorksheet(4, 1);
        SetFieldStr(710, QStringLiteral("1 Main St"));
        // In a record of kind 4 field 745 is the ownership share; on the depreciation page the
        // same number is the box for the rate method. The text may come with or without a percent
        // sign.
        SetFieldStr(745, QString::fromLatin1(share));
        FreeWorksheet(4, 1);
        if (!host)
            StartHost(1001);
        // Makes the page open as if reached from screen 2403 with worksheet 1 left behind, the
        // property whose share was just written.
        host->WorksheetLeftFrom = 1;
        HistoryList.AddScreen(2403);
        auto& dialogs = qarn::test::Dialogs();
        dialogs.Reset();
        const bool part = share[0] == '5';
        if (part)
            dialogs.Answer(mrOk);
        Open(RentalKind, RentalPage);
        auto* timer = driver->Screen()->findChild<QTimer*>(QStringLiteral("tmrOwnershipHint"));
        ASSERT_NE(timer, nullptr);
        // Opening the page must not show the hint yet. It hangs on the timer, which the test runs
        // through itself instead of waiting.
        EXPECT_TRUE(dialogs.Shown().isEmpty());
        qarn::test::HeldTimers::RunThrough(timer);
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.Shown().size(), part ? 1u : 0u);
        if (part) {
            EXPECT_EQ(dialogs.Shown()[0].text,
                      QStringLiteral("Enter the total cost of the asset into the 'Cost' field. Qarn will perform any "
                                     "apportionment calculation for you based on your ownership percentage and will "
                                     "display the results on the next screen."));
        }
        driver->Show(1001);
    }
}

TEST_F(DepreciationWorksheetTest, ARolledOverAssetShowsItsNameWithoutThePrefix)
{
    CreateWorksheet(D5Kind, 1);
    SetFieldStr(710, QStringLiteral("(ROLLOVER) Desk"));
    // The prefix is kept on its own in 729 as well as at the front of the name in 710; the edit
    // 730 shows the name without it.
    SetFieldStr(729, QStringLiteral("(ROLLOVER)"));
    FreeWorksheet(D5Kind, 1);
    Open(D5Kind, D5Page);
    PickFirstAsset(D5Kind);
    EXPECT_EQ(Edit(730)->text(), "Desk");
    Enter(730, QStringLiteral("Desk lamp"));
    // The typed name goes back into 710 with the prefix put in front again, so an edit does not
    // lose the mark of a rolled-over asset.
    EXPECT_EQ(GetFieldStr(710), "(ROLLOVER) Desk lamp");
}

TEST_F(DepreciationWorksheetTest, ARolledOverAssetShowsTheImportedDataNoticeOnce)
{
    StartHost(1001);
    CreateWorksheet(D5Kind, 1);
    SetFieldStr(710, QStringLiteral("Desk"));
    SetFieldVal(746, 1000);
    // Last year's closing values.
    SetFieldVal(726, 400);
    SetFieldVal(727, 400);
    FreeWorksheet(D5Kind, 1);
    ASSERT_TRUE(RolloverDepreciation(D5Kind));
    Open(D5Kind, D5Page);
    PickFirstAsset(D5Kind);
    ASSERT_EQ(GetFieldStr(710), "(ROLLOVER) Desk");
    QWidget* strip = TChildForm::GetInterviewReviewPanel();
    ASSERT_NE(strip, nullptr);
    // isHidden tells whether the strip itself was hidden, whatever the state of its parents, which
    // isVisible would mix in.
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(static_cast<TChildForm*>(driver->Screen())->ReviewLabel()->GetPlainText().toStdString(),
              "Data has been imported and needs to be reviewed. Check it is complete and correct before proceeding.");
    host->PrepareSpecificWorksheet(D5Kind, 1, false, true);
    EXPECT_TRUE(strip->isHidden()) << "once only";
}

TEST_F(DepreciationWorksheetTest, EachKindFamilyHasItsCaptionAndUseLabel)
{
    const struct {
        int kind;
        int page;
        const char* caption;
        const char* useLabel;
        // Kinds 11 and 12 share page and caption but differ here, which shows that the split
        // follows the kind and not the page.
        bool split;
    } cases[] = {
        {D5Kind, D5Page, "Decline in value", "Personal use percentage", false},
        // The business pages keep the item's banner over the kind's caption.
        {11, BusinessPage, "15 \u2013 Income \u2013 Net income or loss from business", "Non-business use percentage",
         false},
        {RentalKind, RentalPage, "Depreciation \u2013 Rental property", "Non-rental property use percentage", false},
        {BusinessKind, BusinessPage, "15 \u2013 Income \u2013 Net income or loss from business",
         "Non-business use percentage", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        Open(row.kind, row.page);
        EXPECT_EQ(host->eCaption->text(), QString::fromUtf8(row.caption));
        QString label;
        // The label is found through its buddy, the edit it belongs to, so the test needs no
        // object name for it.
        for (QLabel* caption : driver->Screen()->findChildren<QLabel*>())
            if (caption->buddy() == Edit(724))
                label = caption->text();
        EXPECT_EQ(label, QString::fromLatin1(row.useLabel));
        EXPECT_EQ(Edit(1141)->isVisible(), row.split);
        if (row.split)
            qarn::test::SaveScreenshot(&window, "page_1751_business");
        driver->Show(1001);
    }
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
}


TEST_F(DepreciationWorksheetTest, AnAssetNameWithDashesQuotesAndTheEuroReopensAsTyped)
{
    Open(D5Kind, D5Page);
    InYearAsset();
    // None of the dashes, curly quotes or the euro sign exists in Latin-1, so a conversion through
    // it anywhere on the way would change the name.
    const QString name = QString::fromUtf8("Smith–Jones “desk” — €1");
    Enter(730, name);
    driver->Press(QStringLiteral("btnNext"));
    ASSERT_NE(driver->Page(), D5Page);
    QVariant stored;
    // Read from the store before saving, so that a name damaged on leaving the page can be told
    // from one damaged by the file.
    GetWorkSheetSingletonAttribute(D5Kind, 0, 710, stored);
    EXPECT_EQ(stored.toString(), name);

    SetFieldStr(1, QStringLiteral("123456782"));
    const QString path = InDocuments(QStringLiteral("asset.tax"));
    ASSERT_TRUE(SaveData(path, false, true));
    ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    Open(D5Kind, D5Page);
    PickFirstAsset(D5Kind);
    EXPECT_EQ(Edit(730)->text(), name);
}
