// The registration pages of the trust, real estate, personal use, forestry and other
// asset sections and the cost elements page, driven as a user: the page Next chooses,
// the leave checks, the data questions, the merge into the other-asset copies and the
// checks of the cost rows.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "screens/reports/TaxReturnView.h"
#include "shell/InterviewForm.h"
#include "shell/MenuCommands.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <vector>

namespace CGTRegistrationTestUnit {

// One section of the registration pages with the three ways out of it: costBasePage when the cost
// base box is ticked, costsPage when it is not, and emptyPage when nothing was registered.
struct TMember {
    const char* name;
    int page;
    int kind;
    int costBasePage;
    int costsPage;
    int emptyPage;
    int typeIndex; // a type that needs no further answer
};

// The order matters: the heading test pairs these rows with its banners by index, so a new row
// needs a banner at the same place.
const TMember Members[] = {
    {"trust", 2022, 452, 2023, 2024, 2030, 2},
    {"real estate", 2035, 454, 2036, 2037, 2041, 0},
    {"personal use", 2055, 455, 2056, 2057, 2061, 1},
    {"forestry", 2090, 1870, 2091, 2092, 2096, 0},
    {"other assets", 2065, 1869, 2066, 2067, 2071, 0},
};

class CGTRegistrationTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // Starts the host on the first call and reuses it afterwards. Leaving the page shown before
    // may run its checks, which is why several tests empty a page before going on; the assertion
    // catches a page that did not let go.
    void Go(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
        ASSERT_EQ(driver->Page(), page);
    }
    TQarnComboBox* TypeBox() const { return Named<TQarnComboBox>("TypeTexTTaxComboBox"); }
    // Fills in the smallest registration that Next accepts. Leaving the description picks a type
    // by itself, so the type is set explicitly after it. The questions that only some sections
    // have are answered only where their button is found.
    void Register(const TMember& member, const QString& date, bool costBase)
    {
        driver->Type(710, QStringLiteral("Asset"));
        TypeBox()->setCurrentIndex(member.typeIndex);
        driver->Type(726, date);
        if (auto* yes = Named<TTaxRadioButton>("rbtnRealEstateAustraliaYes"))
            yes->click();
        // The asset may be one registered before: the tick is set as asked.
        auto* tick = Named<TTaxCheckBox>("chkCostBase");
        if (tick->isChecked() != costBase)
            tick->click();
    }
    // The text is copied out before the worksheet is freed. This opens the record by kind and
    // number, so it also works after the page that wrote it is gone.
    static QString RecordStr(int kind, int number, int field)
    {
        CreateWorksheet(kind, number);
        const QString text = GetFieldStr(field);
        FreeWorksheet(kind, number);
        return text;
    }
    static int RecordNum(int kind, int number, int field)
    {
        CreateWorksheet(kind, number);
        const int value = int(GetFieldNum(field));
        FreeWorksheet(kind, number);
        return value;
    }
    // Writes record 1 without going through a page. The second date is left unset unless given;
    // the instalments test passes it so that the asset counts as one with Section 2 completed.
    static void Asset(int kind, const QString& acquired, const QString& effective = QString())
    {
        CreateWorksheet(kind, 1);
        SetFieldStr(710, "Asset");
        SetFieldStr(714, kind == 452 ? "OA" : "RN");
        SetFieldStr(726, acquired);
        if (!effective.isEmpty())
            SetFieldStr(729, effective);
        FreeWorksheet(kind, 1);
    }
    static void PutRows(QarnGrid* grid, const QList<QStringList>& rows)
    {
        // Clears first, so rows from an earlier case cannot remain, and sets the size before
        // filling. Data starts in row 1, hence r + 1. An empty list of rows simply empties the
        // grid. The cells are set directly, without key events.
        grid->Clear();
        grid->SetRowCount(8);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid->SetCell(c, r + 1, rows[r][c]);
    }
};

} // namespace CGTRegistrationTestUnit

using namespace CGTRegistrationTestUnit;

// The empty visit must come first, while the section has no asset yet. The two later visits
// register the same data with the box ticked and then unticked, so for trusts the exits are 2030,
// 2023 and 2024. None of the three may raise a message.
TEST_F(CGTRegistrationTest, NextRoutesByDescriptionAndCostBaseOnEveryMember)
{
    auto& dialogs = qarn::test::Dialogs();
    for (const TMember& member : Members) {
        SCOPED_TRACE(member.name);
        Go(member.page);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), member.emptyPage);
        EXPECT_TRUE(dialogs.Shown().isEmpty());
        for (const bool costBase : {true, false}) {
            Go(member.page);
            Register(member, "01/07/2010", costBase);
            driver->Press("btnNext");
            EXPECT_EQ(driver->Page(), costBase ? member.costBasePage : member.costsPage);
            EXPECT_TRUE(dialogs.Shown().isEmpty()) << Texts().join("|").toStdString();
            EXPECT_TRUE(host->ReturnFromCGTWsheet);
        }
    }
    qarn::test::SaveScreenshot(&window, "page_2067");
}

// The cost base page shows none of the registration's fields: left untouched, by any
// way to another page, it leaves the asset as registered, and shows it again on the next
// visit. The tax return view leaves the page too, and the interview comes back to it.
TEST_F(CGTRegistrationTest, LeavingTheCostBasePageUntouchedKeepsTheRegisteredAsset)
{
    std::vector<TMember> members(std::begin(Members), std::end(Members));
    // Shares join only in this test, and their listed question is answered further down because
    // Next would not accept the page without it.
    members.push_back({"shares", 2009, 451, 2010, 2011, 2017, 0});
    for (const TMember& member : members) {
        for (const ScreenFixtureUnit::TWayOff& way : WaysOffThePage(2001)) {
            // The file commands keep the page (the section must be complete first).
            const QByteArray name(way.way);
            if (name.startsWith("File >") || name == "a recent file")
                continue;
            const bool returnView = name == "the tax return view";
            SCOPED_TRACE(std::string(member.name) + ", " + way.way);
            // A fresh host: no worksheet open, none to return to.
            driver.reset();
            delete host.data();
            // Record 1 is deleted until none is left, as the remaining records move down. Without
            // this the count of 1 expected below would include assets of the earlier passes.
            while (WorkSheetRecCount(member.kind) > 0)
                DeleteWorksheet(member.kind, 1);
            Go(member.page);
            Register(member, "01/07/2010", true);
            if (auto* listed = Named<TTaxRadioButton>("rbtnASXListedYes"))
                listed->click();
            driver->Press("btnNext");
            // Asserted because a way off the page proves nothing if the cost base page was never
            // reached.
            ASSERT_EQ(driver->Page(), member.costBasePage) << Texts().join('|').toStdString();
            way.leave();
            if (returnView)
                EXPECT_NE(dynamic_cast<TTaxReturnView*>(driver->Screen()), nullptr);
            else
                EXPECT_NE(driver->Page(), member.costBasePage);
            // Exactly one record: the asset was neither dropped nor stored a second time when the
            // page was left.
            ASSERT_EQ(WorkSheetRecCount(member.kind), 1);
            EXPECT_EQ(RecordStr(member.kind, 1, 710), "Asset");
            EXPECT_EQ(RecordStr(member.kind, 1, 726), "01/07/2010");
            CreateWorksheet(member.kind, 1);
            EXPECT_TRUE(FieldChecked(1180));
            FreeWorksheet(member.kind, 1);
            if (!returnView)
                continue;
            TMenuCommands::RetrunToInterviewExecute(nullptr);
            ASSERT_EQ(driver->Page(), member.costBasePage);
            EXPECT_EQ(Named<TTextLbl>("lblAssetName")->GetPlainText().trimmed(), "Registered asset name: Asset");
            // Read without CreateWorksheet, since the page that came back must have the asset's
            // worksheet open itself. Next then has to pass on those same fields and leave the
            // description as it was.
            EXPECT_EQ(GetFieldStr(726), "01/07/2010");
            driver->Press("btnNext");
            EXPECT_EQ(driver->Page(), member.costsPage) << Texts().join('|').toStdString();
            EXPECT_EQ(RecordStr(member.kind, 1, 710), "Asset");
        }
    }
}

TEST_F(CGTRegistrationTest, EveryMemberShowsTheRegistrationHeadingItsSectionAndTheDateQuestion)
{
    const char* const banners[] = {
        "You are entering data in the Trust section of capital gains",
        "You are entering data in the Real estate section of capital gains",
        "You are entering data in the Personal use or collectable asset section of capital gains",
        "You are entering data in the Forestry managed investment scheme interest section of capital gains",
        "You are entering data in the Other asset section of capital gains",
    };
    // The index picks both the section and its banner. The other three texts are the same in all
    // five sections.
    for (int i = 0; i < int(std::size(Members)); ++i) {
        SCOPED_TRACE(Members[i].name);
        Go(Members[i].page);
        EXPECT_EQ(Named<TTextLbl>("lblSection")->GetPlainText().trimmed(), QStringLiteral("Section 1 \u2013 Registration"));
        EXPECT_EQ(Named<TTextLbl>("TextLbl2")->GetPlainText().trimmed(), QLatin1String(banners[i]));
        EXPECT_EQ(Named<TTextLbl>("AcqLbl")->GetPlainText().trimmed(),
                  QStringLiteral("What was your date of acquisition of the CGT asset?"));
        // isVisibleTo asks whether the label would show within its screen, so the answer does not
        // depend on whether the window itself is on display.
        EXPECT_FALSE(Named<TTextLbl>("DepnAssetsLbl")->isVisibleTo(driver->Screen()));
    }
}

// The date check is tried on both sides of its limit: 19/09/1985 is refused and 20/09/1985 passes.
// The second half leaves a type without a description and shows that Next and Back refuse it with
// different messages, with forestry as the exception on Back.
TEST_F(CGTRegistrationTest, TheLeaveChecksOfEachMember)
{
    auto& dialogs = qarn::test::Dialogs();
    for (const TMember& member : Members) {
        SCOPED_TRACE(member.name);
        dialogs.Reset();
        dialogs.Answer(mrOk);
        Go(member.page);
        qarn::test::SaveScreenshot(&window, QStringLiteral("page_%1").arg(member.page));
        Register(member, "19/09/1985", false);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), member.page);
        ASSERT_EQ(dialogs.Shown().size(), 1);
        EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("The date of acquisition cannot be earlier than 20 September"));
        driver->Type(726, "20/09/1985");
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), member.costsPage);

        // A type without a description, on the page wiped: the cost elements page kept
        // the record just registered.
        dialogs.Reset();
        Go(member.page);
        EmptyShownPage();
        TypeBox()->setCurrentIndex(0);
        dialogs.Answer(mrOk);
        driver->Press("btnNext");
        EXPECT_EQ(Texts(), QStringList{"You must select a current worksheet or enter a description for this asset/event."});
        EXPECT_EQ(driver->Page(), member.page);
        // Forestry lets Back through without a message, so no answer is queued for it. The other
        // sections stay on the page and need one.
        const bool forestry = member.kind == FMISInterestsKind;
        if (!forestry)
            dialogs.Answer(mrOk);
        PressBack();
        if (forestry) {
            EXPECT_NE(driver->Page(), member.page);
        } else {
            EXPECT_EQ(driver->Page(), member.page);
            EXPECT_EQ(Texts().last(), "You must enter a description for this asset/event.");
            // Removes the type that is still without a description, so the page can be left when
            // the loop goes on to the next section.
            TypeBox()->setCurrentIndex(-1);
        }
    }
}

// The types are compared by stored code and not by position in the box. Page 2055 has no such
// default, so its box must stay empty.
TEST_F(CGTRegistrationTest, LeavingTheDescriptionChoosesTheNonActiveType)
{
    const struct {
        int page;
        QString type;
    } cases[] = {{2090, "FN"}, {2035, "RN"}, {2022, "UN"}, {2065, "ON"}, {2055, ""}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        Go(row.page);
        driver->Type(710, "New asset");
        // Moving the focus away is what triggers the choice of a type; typing the description
        // alone is not the step under test.
        Named<TTaxEdit>("DateofAcqEdit")->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(TypeBox()->ValueToStore(), row.type);
        // Both are emptied again, because a type left behind without a description would hold the
        // page when the next one is opened.
        Named<TTaxEdit>("DescEdit")->clear();
        TypeBox()->setCurrentIndex(-1);
    }
}

TEST_F(CGTRegistrationTest, AUnitTrustNeedsTheListedAnswerAndKeepsIt)
{
    auto& dialogs = qarn::test::Dialogs();
    Go(2022);
    driver->Type(710, "Units");
    TypeBox()->setCurrentIndex(1); // UN
    driver->Type(726, "01/07/2010");
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(Texts(),
              QStringList{"You must select whether the units are for a trust listed on an Australian securities exchange."});
    // The message also leads the user to the open question, by placing the focus on its first
    // button.
    EXPECT_EQ(QApplication::focusWidget(), Named<QWidget>("rbtnASXListedYes"));
    Named<TTaxRadioButton>("rbtnASXListedYes")->click();
    EXPECT_EQ(GetFieldStr(1161), "Yes");
    // Another trust type closes the question, keeping the answer.
    TypeBox()->setCurrentIndex(3); // ON
    EXPECT_FALSE(Named<TTaxRadioButton>("rbtnASXListedYes")->isEnabled());
    EXPECT_FALSE(Named<TTaxRadioButton>("rbtnASXListedYes")->isChecked());
    // The button is closed and unchecked but the field still says Yes, so the state of the button
    // must not be taken for the stored answer.
    EXPECT_EQ(GetFieldStr(1161), "Yes");
    Named<TTaxRadioButton>("rbtnYes")->click();
    driver->Press("btnNext");
    // Yes to the payments question is stored as Y in 2615. The cost base box was not ticked, so
    // Next goes to the cost elements page 2024 and not to 2023.
    EXPECT_EQ(driver->Page(), 2024);
    EXPECT_EQ(GetFieldStr(2615), "Y");
    // A wiped registration answers No; the cost elements page kept the record.
    Go(2022);
    EmptyShownPage();
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2030);
    EXPECT_EQ(GetFieldStr(2615), "N");
}

// Both questions follow one pattern: the warning appears because data exists, No puts the control
// back and keeps the data, Yes lets the change stand and clears the fields. The box guards 729 and
// 734 here, and the payments answer guards the list in 738.
TEST_F(CGTRegistrationTest, UntickingTheCostBaseOrAnsweringNoPaymentsAsksBeforeClearing)
{
    auto& dialogs = qarn::test::Dialogs();
    Go(2022);
    driver->Type(710, "Trust units");
    auto* box = Named<TTaxCheckBox>("chkCostBase");
    box->click();
    // Section 2 and 4 data of the open record.
    SetFieldStr(729, "01/07/2011");
    SetFieldVal(734, 1000);
    Named<TTaxRadioButton>("rbtnYes")->click();
    // The pointer is released only when SetFieldLst returns true, as the store then owns the list.
    // If it returns false, the list is freed here.
    auto rows = std::make_unique<QStringList>(QStringList{"01/08/2012", "", "100.00"});
    if (SetFieldLst(738, rows.get()))
        rows.release();
    ASSERT_TRUE(box->isChecked());
    // The answer is queued before the click, because the warning is answered while the click is
    // being handled.
    dialogs.Answer(mrNo);
    box->click();
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown()[0].caption, "Warning");
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("Data exists for this item."));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(GetFieldStr(729), "01/07/2011");
    dialogs.Answer(mrYes);
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(IsNULL(729));
    EXPECT_TRUE(IsNULL(734));

    auto* no = Named<TTaxRadioButton>("rbtnNo");
    dialogs.Answer(mrNo);
    no->click();
    // Refusing the warning must move the choice back to Yes; otherwise the page would show No
    // while the payments are still stored.
    EXPECT_TRUE(Named<TTaxRadioButton>("rbtnYes")->isChecked());
    EXPECT_FALSE(IsNULL(738));
    dialogs.Answer(mrYes);
    no->click();
    EXPECT_TRUE(no->isChecked());
    EXPECT_TRUE(IsNULL(738));
}

// The three records are stored directly, so no copies of them exist until the page is left.
// Changing one asset must then bring over all the records and not just the one shown.
TEST_F(CGTRegistrationTest, LeavingTheForestryPageRefreshesEveryOtherAssetCopy)
{
    for (int number = 1; number <= 3; ++number) {
        CreateWorksheet(FMISInterestsKind, number);
        SetFieldStr(710, QStringLiteral("Plantation %1").arg(number));
        SetFieldStr(714, "FN");
        SetFieldStr(726, "01/07/2010");
        FreeWorksheet(FMISInterestsKind, number);
    }
    Go(2090);
    driver->Type(710, "renamed plantation");
    driver->Type(726, "01/07/2011");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2092);
    // The number is read and not fixed at 3, because the visit may rename a stored record or add a
    // fourth.
    const int count = WorkSheetRecCount(FMISInterestsKind);
    ASSERT_GE(count, 3);
    ASSERT_EQ(WorkSheetRecCount(CombinedOtherAssetsKind), count);
    // Merged from the highest record down: the highest is the first copy.
    for (int number = 1; number <= count; ++number)
        EXPECT_EQ(RecordNum(FMISInterestsKind, number, 1198), count - number + 1) << number;
    QStringList names;
    for (int copy = 1; copy <= count; ++copy)
        names.append(RecordStr(CombinedOtherAssetsKind, copy, 710));
    // The name was typed in small letters and comes back with capitals. It is looked for among all
    // copies, because its place depends on which record the page had open.
    EXPECT_TRUE(names.contains("Renamed Plantation")) << names.join("|").toStdString();
}

// The checks run against an asset acquired on 01/07/2010, so an expense of 30/06/2010 is refused
// and one of that very day passes. An exclusion of 1000.00 is refused against an amount of 999.99,
// with the focus on column 4. A row with only a description passes, as it has neither date nor
// amount.
TEST_F(CGTRegistrationTest, CostRowsAreCheckedInOrderAfterSorting)
{
    const QString element1 = "1 - Purchase/Acquisition cost";
    const QString element6C = "6C - Adjustments to the cost base";
    const QString twoA = "2A - Incidentals re holding and acquisition";
    const QString dateMessage = "Check dates. An expense must be incurred no earlier than the acquisition date.";
    // Row 1 and column 0 are where most refusals land, so they are the defaults. In the first case
    // the 2010 row is typed second but sorts to the top, which is why row 1 is expected there too.
    const struct {
        const char* name;
        QList<QStringList> rows;
        QString message; // empty: Next passes
        int row = 1;
        int column = 0;
    } cases[] = {
        // The later row typed first: the refused row is found at its sorted place.
        {"typed out of date order",
         {{twoA, "01/08/2011", "", "Fee", "50.00"}, {twoA, "30/06/2010", "", "Early fee", "50.00"}},
         dateMessage,
         1},
        {"before acquisition", {{twoA, "30/06/2010", "", "Fee", "50.00"}}, dateMessage},
        {"on acquisition", {{twoA, "01/07/2010", "", "Fee", "50.00"}}, ""},
        {"no date",
         {{element1, "", "", "Price", "500.00"}},
         "If either the 'Date expense incurred' column or the 'Amount' column \r\nhave been completed, both columns "
         "must be completed."},
        {"positive adjustment",
         {{element6C, "01/08/2011", "", "Adj", "500.00"}},
         "If cost element 6C or 6R is present, the amount must be entered as a negative."},
        {"negative adjustment", {{element6C, "01/08/2011", "", "Adj", "-500.00"}}, ""},
        {"exclusion above amount",
         {{twoA, "01/08/2011", "", "Fee", "999.99", "1000.00"}},
         "The amount to be excluded from the cost base cannot exceed the amount of this expense.",
         1,
         4},
        {"description alone", {{"", "", "", "Note only"}}, ""},
    };
    auto& dialogs = qarn::test::Dialogs();
    Asset(454, "01/07/2010");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        dialogs.Reset();
        // A refused case leaves the page open for the next one; only after a case that passed must
        // the page be shown again.
        if (!host || driver->Page() != 2037)
            Go(2037);
        auto* grid = Named<QarnGrid>("XGrid1");
        PutRows(grid, row.rows);
        if (!row.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (row.message.isEmpty()) {
            EXPECT_EQ(driver->Page(), 2038) << Texts().join("|").toStdString();
            // Nothing was refused, so there is no message or cell to compare.
            continue;
        }
        EXPECT_EQ(driver->Page(), 2037);
        EXPECT_EQ(Texts(), QStringList{row.message});
        EXPECT_EQ(grid->Row(), row.row);
        EXPECT_EQ(grid->Col(), row.column);
        PutRows(grid, {});
    }
    qarn::test::SaveScreenshot(&window, "page_2037");
}

// The second date makes the asset one with Section 2 completed, so the same date and amount are
// refused under element 1 and accepted under 1D. No answer is stored in 2615, so the trust goes on
// to 2026.
TEST_F(CGTRegistrationTest, ACalculatedCostBaseTakesInstalmentsOnlyAndTheTrustRoutesByItsAnswer)
{
    auto& dialogs = qarn::test::Dialogs();
    Asset(452, "01/07/2010", "01/07/2011");
    Go(2024);
    auto* grid = Named<QarnGrid>("XGrid1");
    PutRows(grid, {{"1 - Purchase/Acquisition cost", "01/08/2011", "", "Price", "100.00"}});
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(Texts(),
              QStringList{"If you completed Section 2, cost element 1 can only be entered if purchased by instalments."});
    PutRows(grid, {{"1D - Purchase by instalments", "01/08/2011", "", "Instalment", "100.00"}});
    driver->Press("btnNext");
    // An empty answer field is not "Y".
    EXPECT_EQ(driver->Page(), 2026);
}

// The 20 in the exclusion column is put there directly, past the checks of typing. Entering the
// amount cell of the 6C row is enough to blank it.
TEST_F(CGTRegistrationTest, AdjustmentRowsTakeNoExclusionsAndF1OpensTheElementsTopic)
{
    Asset(454, "01/07/2010");
    Go(2037);
    auto* grid = Named<QarnGrid>("XGrid1");
    PutRows(grid, {{"6C - Adjustments to the cost base", "01/08/2011", "", "Adj", "-500.00", "20"},
                   {"2B - Incidentals re specific CGT event", "01/08/2011", "", "Fee", "10.00"}});
    qarn::test::SaveScreenshot(&window, "page_2037_rows");
    grid->FocusCell(4, 1);
    EXPECT_EQ(grid->GetCell(5, 1), "");
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk); // a help set that is not installed is told in a box
    // The second row is entered before the key is sent. F1 goes straight to the grid's key
    // handler, and the topic is read from the HelpContext property, so the test does not depend on
    // a help window opening.
    grid->FocusCell(3, 2);
    int key = Qt::Key_F1;
    QChar none;
    grid->OnKeyDown(grid, key, none, Qt::NoModifier);
    EXPECT_EQ(grid->property("HelpContext").toInt(), 379);
    // Drops the queued answer, which stays unused when the help opens without a box.
    dialogs.Reset();
}
