// The deferral pages of the shares, trusts and real estate sections and the
// non-assessable payments pages, driven as a user: the answers that exclude each other,
// the fields written at once, the page arithmetic of Next, the payment rows' checks and
// the trust rows' date of CGT event.
#include "ScreenFixture.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace CGTDeferralScreensTestUnit {

class CGTDeferralTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // Starts the host for the first page of a test and moves the running host after that. The
    // loops below rely on this to come back to a page in one test.
    void Go(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
    }
    // Writes worksheet 1 of the kind with a name, a type and an acquisition date. The callback
    // runs last and while the worksheet is still open, so its fields land in the same record and
    // it may replace a default, as the trust test does with field 726. Fields that neither part
    // mentions are not reset here.
    static void Asset(int kind, const QString& type, const std::function<void()>& more = {})
    {
        CreateWorksheet(kind, 1);
        SetFieldStr(710, QStringLiteral("Asset"));
        SetFieldStr(714, type);
        SetFieldStr(726, QStringLiteral("01/07/2005"));
        if (more)
            more();
        FreeWorksheet(kind, 1);
    }
    // Reads from the stored record rather than from the page, so it shows what survived leaving
    // the page. The text is copied out before the worksheet is freed.
    static QString Stored(int kind, int field)
    {
        CreateWorksheet(kind, 1);
        const QString text = GetFieldStr(field);
        FreeWorksheet(kind, 1);
        return text;
    }
    TTaxCheckBox* Box(const char* name) { return Named<TTaxCheckBox>(name); }
    QStringList Texts()
    {
        QStringList texts;
        for (const auto& shown : qarn::test::Dialogs().Shown())
            texts.append(shown.text);
        return texts;
    }
    // Next, answering OK to whatever it shows; the messages shown.
    QStringList Next()
    {
        auto& dialogs = qarn::test::Dialogs();
        dialogs.Reset();
        dialogs.Answer(mrOk);
        driver->Press("btnNext");
        const QStringList texts = Texts();
        // When nothing was shown the queued OK is still waiting. Dropping it keeps it from
        // answering a box that some later step opens without expecting one. After a refusal the
        // messages stay until the next Reset.
        if (texts.isEmpty())
            dialogs.Reset();
        return texts;
    }
    // The user comes to the cell from another row.
    void ClickCell(QarnGrid* grid, int column, int row)
    {
        // Checks tied to a change of row would not run if the cell's row were already current, so
        // the cursor first goes to row 2, or to row 1 when another row is wanted. PutRows gives
        // the grid eight rows, so row 2 exists.
        grid->FocusCell(column, row == 1 ? 2 : 1);
        grid->FocusCell(column, row);
    }
    static void PutRows(QarnGrid* grid, const QList<QStringList>& rows)
    {
        // Starts from an empty grid, so a short row leaves its remaining cells blank and an empty
        // list simply clears the table. Grid rows count from 1 and list rows from 0, hence r + 1
        // below.
        grid->Clear();
        grid->SetRowCount(8);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid->SetCell(c, r + 1, rows[r][c]);
    }
};

} // namespace CGTDeferralScreensTestUnit

using namespace CGTDeferralScreensTestUnit;

TEST_F(CGTDeferralTest, LeavingAPageOfBoxesKeepsTheRecordTypedBefore)
{
    // A page with no edits used to judge the record blank and delete it.
    Asset(454, "RA", [] { SetFieldStr(739, "01/03/2015"); });
    Go(2039);
    // This click is the one thing done on the page. The name and the acquisition date were typed
    // earlier, on another page, and must outlive the move to page 2040.
    Box("Q2NoCheckBox")->click();
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), 2040);
    EXPECT_EQ(Stored(454, 710), "Asset");
    EXPECT_EQ(Stored(454, 726), "01/07/2005");
    // FieldChecked reads the open worksheet, so the record has to be opened again to see that the
    // No was stored in it.
    CreateWorksheet(454, 1);
    EXPECT_TRUE(FieldChecked(721));
    FreeWorksheet(454, 1);
}

TEST_F(CGTDeferralTest, LeavingACostElementPageWithAnEmptyTableKeepsTheRecord)
{
    // A page whose only input is a table used to judge the record blank while the
    // table was empty, and delete it.
    for (const auto& [kind, page] : {std::pair{451, 2011}, std::pair{452, 2024}, std::pair{454, 2037}}) {
        SCOPED_TRACE(page);
        Asset(kind, "SA");
        Go(page);
        ASSERT_EQ(driver->Page(), page);
        // The empty first cell is the condition under test; with a row already in the table the
        // case would show nothing.
        ASSERT_EQ(Named<QarnGrid>("XGrid1")->GetCell(0, 1), QString());
        EXPECT_TRUE(Next().isEmpty());
        EXPECT_NE(driver->Page(), page);
        EXPECT_EQ(Stored(kind, 710), "Asset");
        EXPECT_EQ(Stored(kind, 726), "01/07/2005");
    }
}

TEST_F(CGTDeferralTest, RealEstateExemptionByTypeAndTheQuestionOnceThereIsAnEvent)
{
    // Type RN cannot have the exemption, so the stored tick in field 746 must neither show nor
    // leave the box open to change.
    Asset(454, "RN", [] { SetFieldChecked(746); });
    Go(2039);
    qarn::test::SaveScreenshot(&window, "page_2039");
    EXPECT_FALSE(Box("Q1CheckBox")->isEnabled());
    EXPECT_FALSE(Box("Q1CheckBox")->isChecked());
    // No event date: section 6 may be left unanswered.
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), 2040);

    // Two things differ from the first half. Type RA opens the exemption box, and the event date
    // in field 739 makes the deferral question compulsory, so the same Next is now refused with
    // the focus on the unanswered box.
    Asset(454, "RA", [] { SetFieldStr(739, "01/03/2015"); });
    Go(2039);
    EXPECT_TRUE(Box("Q1CheckBox")->isEnabled());
    EXPECT_EQ(Next(), QStringList{"You must advise if the gain or loss for this event can be deferred."});
    EXPECT_EQ(driver->Page(), 2039);
    EXPECT_EQ(FocusName(), "Q2YesCheckBox");
}

TEST_F(CGTDeferralTest, TheRolloverReasonsExcludeEachOther)
{
    Asset(451, "SA", [] { SetFieldStr(739, "01/03/2015"); });
    Go(2014);
    qarn::test::SaveScreenshot(&window, "page_2014");
    // The reasons stay closed until the rollover question itself is answered Yes.
    EXPECT_FALSE(Box("ScripforScripYesCheckBox")->isEnabled());
    Box("Q2YesCheckBox")->click();
    EXPECT_TRUE(FieldChecked(720));
    EXPECT_TRUE(Box("DemergerYesCheckBox")->isEnabled());
    // One Yes settles the other two questions: both turn to No without a click, and field 1164
    // receives "No" for the demerger.
    Box("ScripforScripYesCheckBox")->click();
    EXPECT_TRUE(Box("Q3NoCheckBox")->isChecked());
    EXPECT_TRUE(Box("DemergerNoCheckBox")->isChecked());
    EXPECT_EQ(GetFieldStr(1164), "No");
    // A demerger after all: scrip for scrip turns to No.
    Box("DemergerYesCheckBox")->click();
    EXPECT_FALSE(Box("ScripforScripYesCheckBox")->isChecked());
    EXPECT_TRUE(Box("ScripforScripNoCheckBox")->isChecked());
    EXPECT_FALSE(Box("DemergerNoCheckBox")->isChecked());
    // Read before Next is pressed, so these two checks show that the answer is written on the
    // click and not when the page is left.
    EXPECT_EQ(GetFieldStr(1164), "Yes");
    EXPECT_TRUE(FieldChecked(725));
    EXPECT_TRUE(Next().isEmpty());
    // The record holds no payment rows, so page 2015 is stepped over.
    EXPECT_EQ(driver->Page(), 2016);
    EXPECT_EQ(Stored(451, 1164), "Yes");
}

TEST_F(CGTDeferralTest, EachUnansweredReasonIsAskedForInTurn)
{
    Asset(452, "OA", [] { SetFieldStr(739, "01/03/2015"); });
    Go(2027);
    // With Yes given, three questions are open. Each is answered No below because a No settles
    // just its own question, whereas a Yes to scrip for scrip would fill in the others and end the
    // sequence early.
    Box("Q2YesCheckBox")->click();
    const char* message = "You must select either 'Yes' or 'No'.";
    EXPECT_EQ(Next(), QStringList{message});
    // The message is the same each time, so the focus is what tells the user which question is
    // meant.
    EXPECT_EQ(FocusName(), "Q3YesCheckBox");
    Box("Q3NoCheckBox")->click();
    EXPECT_EQ(Next(), QStringList{message});
    EXPECT_EQ(FocusName(), "ScripforScripYesCheckBox");
    Box("ScripforScripNoCheckBox")->click();
    EXPECT_EQ(Next(), QStringList{message});
    EXPECT_EQ(FocusName(), "DemergerYesCheckBox");
    Box("DemergerNoCheckBox")->click();
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), 2029);
}

TEST_F(CGTDeferralTest, NoToTheRolloverClearsEveryReason)
{
    // The record starts with the rollover answered Yes, scrip for scrip ticked and the demerger at
    // No, so there is something in each group to clear.
    Asset(451, "SA", [] {
        SetFieldChecked(720);
        SetFieldChecked(723);
        SetFieldChecked(724);
        SetFieldStr(1164, "No");
    });
    Go(2014);
    EXPECT_TRUE(Box("ScripforScripYesCheckBox")->isChecked());
    EXPECT_TRUE(Box("DemergerNoCheckBox")->isChecked());
    Box("Q2NoCheckBox")->click();
    for (const char* name : {"Q3YesCheckBox", "Q3NoCheckBox", "ScripforScripYesCheckBox", "ScripforScripNoCheckBox",
                             "DemergerYesCheckBox", "DemergerNoCheckBox"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Box(name)->isChecked());
        EXPECT_FALSE(Box(name)->isEnabled());
    }
    EXPECT_FALSE(FieldChecked(724));
    EXPECT_FALSE(FieldChecked(725));
    // The demerger answer returns to unanswered, an empty string, and not to "No".
    EXPECT_EQ(GetFieldStr(1164), "");
}

TEST_F(CGTDeferralTest, ABreakdownNoAsksTheDeferralAgainOnSharesButNotOnRealEstate)
{
    // A gain of 200,000 whose deferral the summary was told No; on a later visit the
    // breakdown answer is changed and put back. Real estate keeps the summary's No, so
    // the gain is not deferred out of the net capital gain; shares ask afresh.
    const struct {
        // Each case names the page with the breakdown question, the summary page that follows it
        // and whether the No stored there must survive.
        int kind, page, summary;
        const char* type;
        bool deferralKept;
    } cases[] = {{454, 2039, 2040, "RA", true}, {451, 2014, 2016, "SA", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Asset(c.kind, c.type, [] {
            SetFieldStr(729, QStringLiteral("01/07/2005"));
            // The three amounts of 1000 are not added together: the 200,000 gain is 201,000 less a
            // single 1,000.
            for (int field : {734, 735, 736})
                SetFieldVal(field, 1000);
            SetFieldStr(739, QStringLiteral("01/03/2015"));
            SetFieldVal(742, 201000);
            SetFieldChecked(720);
            SetFieldChecked(723);
            SetFieldChecked(725);
            SetFieldStr(1164, QStringLiteral("No"));
            SetFieldChecked(1149);
        });
        Go(c.page);
        ASSERT_EQ(driver->Page(), c.page);
        EXPECT_TRUE(FieldChecked(1149)) << "showing the stored No asks nothing";
        // Field 723 was stored ticked. Ticking 722 turns the answer round and ticking 723 restores
        // it, so the final answers equal the stored ones. Comparing the record before and after
        // would miss this; the clicks themselves have to count as a change.
        Tick(722);
        Tick(723);
        ASSERT_TRUE(Box("Q3NoCheckBox")->isChecked());
        EXPECT_TRUE(Next().isEmpty());
        ASSERT_EQ(driver->Page(), c.summary);
        EXPECT_EQ(Named<TTaxRadioButton>("rbDeferNo")->isChecked(), c.deferralKept);
        // On shares the summary comes up with Yes already chosen, although nobody clicked it.
        EXPECT_EQ(Named<TTaxRadioButton>("rbDeferYes")->isChecked(), !c.deferralKept);
        // Leaving the summary writes its choice into the record, where 1149 holds the No and 1148
        // the Yes.
        driver->Press("btnNext");
        CreateWorksheet(c.kind, 1);
        EXPECT_EQ(FieldChecked(1149), c.deferralKept);
        EXPECT_EQ(FieldChecked(1148), !c.deferralKept);
        FreeWorksheet(c.kind, 1);
    }
}

TEST_F(CGTDeferralTest, OnlyTheUsersChangeOfTheExemptionAsksTheDeferralAgain)
{
    // The summary's deferral answer was No. Showing the page loads the stored exemption
    // tick, which is no answer of the user's; the user's own change, by any way, is.
    const struct {
        int kind, page;
        const char* type;
    } pages[] = {{454, 2039, "RA"}, {451, 2014, "SA"}, {452, 2027, "OA"}};
    // Three ways a user can change a check box. The mouse click lands near the left edge at mid
    // height, while the two keys need the focus that the loop gives the box beforehand.
    const struct {
        const char* name;
        std::function<void(TTaxCheckBox*)> change;
    } ways[] = {
        {"mouse", [](TTaxCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }},
        {"Space", [](TTaxCheckBox* box) { QTest::keyClick(box, Qt::Key_Space); }},
        {"Enter", [](TTaxCheckBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
    };
    for (const auto& p : pages) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << p.page << " by " << way.name);
            // Runs again for each way, because the change made in the round before has cleared
            // both ticks.
            Asset(p.kind, p.type, [] {
                SetFieldChecked(746);
                SetFieldChecked(1149);
            });
            Go(p.page);
            ASSERT_EQ(driver->Page(), p.page);
            TTaxCheckBox* exemption = Box("Q1CheckBox");
            ASSERT_TRUE(exemption->isChecked());
            // Loading the page sets the box from the record. If that counted as an answer, the No
            // would already be gone here, before the user did anything.
            EXPECT_TRUE(FieldChecked(1149)) << "shown";
            exemption->setFocus(Qt::OtherFocusReason);
            way.change(exemption);
            EXPECT_FALSE(exemption->isChecked());
            // Neither answer remains, so the deferral question is open again rather than switched
            // to Yes.
            EXPECT_FALSE(FieldChecked(1148));
            EXPECT_FALSE(FieldChecked(1149)) << "changed";
            // The shares and trusts pages write the exemption at once.
            if (p.kind != 454)
                EXPECT_FALSE(FieldChecked(746));
        }
    }
    // A stored exemption of a type that cannot have it is unticked on showing, and written
    // at once; the summary's answer stays.
    Asset(451, "SN", [] {
        SetFieldChecked(746);
        SetFieldChecked(1149);
    });
    // Here showing the page does write to the record, yet the deferral answer must stay, because
    // the exemption was not removed by the user.
    Go(2014);
    EXPECT_FALSE(Box("Q1CheckBox")->isChecked());
    EXPECT_FALSE(FieldChecked(746));
    EXPECT_TRUE(FieldChecked(1149));
}

TEST_F(CGTDeferralTest, NextStepsOverThePaymentsSummaryWithoutPayments)
{
    // Leftovers of a payments summary without any payment rows in list 738. The exemption tick and
    // the deferral Yes let Next pass without a message.
    Asset(451, "SA", [] {
        SetFieldChecked(746);
        SetFieldChecked(1148);
        SetFieldStr(1151, "100");
        SetFieldStr(1160, "7");
        SetFieldChecked(1198);
        SetFieldStr(1199, "Note");
    });
    Go(2014);
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), 2016);
    for (int field : {1151, 1160, 1199})
        EXPECT_EQ(Stored(451, field), "") << field;
    EXPECT_EQ(Stored(451, 1198), "");

    Asset(451, "SA", [] {
        // One row of six cells: payment date, the hidden date, description, amount, excluded
        // amount and comment. Its presence alone sends Next to page 2015 and keeps the stored 100.
        SetFieldLst(738, new QStringList{"01/08/2010", "", "Return of capital", "100", "", ""});
        SetFieldStr(1151, "100");
    });
    Go(2014);
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), 2015);
    EXPECT_EQ(Stored(451, 1151), "100");
}

TEST_F(CGTDeferralTest, SharePaymentRowsAreCheckedInTheirOrder)
{
    const QString acquisition =
        "Check dates. A non-assessable receipt cannot be received before the date of acquisition.";
    const QString effective =
        "Check dates. A non-assessable receipt cannot be received before the cost base effective date.";
    // The acquisition date is 01/07/2005 and the effective date 01/07/2008. A payment on
    // 30/06/2005 breaks both limits and gets the acquisition message, so that check comes first. A
    // payment on the effective date itself is refused as well. An excluded amount of 101 exceeds
    // the 100 paid by the smallest step.
    const struct {
        const char* name;
        QStringList row;
        QString message; // empty: Next passes
        // False blanks the record's name in field 710. The last case repeats the dates of the
        // first one, and without a name it passes.
        bool named = true;
    } cases[] = {
        {"before acquisition", {"30/06/2005", "", "Capital", "100"}, acquisition},
        {"on the effective date", {"01/07/2008", "", "Capital", "100"}, effective},
        {"comment only", {"", "", "", "", "", "Nothing paid"}, ""},
        {"no amount",
         {"01/08/2010", "", "Capital"},
         "If either the 'Date payment made' column or the 'Amount' column \r\nhave been completed, both columns must "
         "be completed."},
        {"received before 20/09/1985 in the hidden column",
         {"01/08/2010", "19/09/1985", "Capital", "100"},
         "The date of acquisition cannot be earlier than 20 September 1985 - assets acquired before this date are "
         "generally not subject to CGT although there is an exception for some shares and trust interests."},
        {"excluded above the amount",
         {"01/08/2010", "", "Capital", "100", "101"},
         "Check the amount entered in the Amount excluded column. This cannot exceed the amount of the "
         "non-assessable payment shown in the Amount column."},
        {"no description", {"30/06/2005", "", "Capital", "100"}, "", false},
    };
    Asset(451, "SA", [] { SetFieldStr(729, "01/07/2008"); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Go(2012);
        // The open record.
        SetFieldStr(710, c.named ? "Asset" : "");
        EXPECT_EQ(GetFieldStr(748), "G1");
        auto* grid = Named<QarnGrid>("XGrid1");
        // Column 1 is too narrow to be seen, but its contents still count: the row with 19/09/1985
        // is refused because of it.
        EXPECT_LT(grid->ColWidths(1), 1);
        if (&c == &cases[0])
            qarn::test::SaveScreenshot(&window, "page_2012");
        PutRows(grid, {c.row});
        const QStringList shown = Next();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
            EXPECT_EQ(driver->Page(), 2013);
            continue;
        }
        EXPECT_EQ(shown, QStringList{c.message});
        EXPECT_EQ(driver->Page(), 2012);
        // The cursor goes to the start of the offending row, whichever cell was at fault.
        EXPECT_EQ(grid->Row(), 1);
        EXPECT_EQ(grid->Col(), 0);
        // The shares check holds on Back as well.
        Next();
        // Next leaves its message in the list, so the boxes are reset and a new OK is queued
        // before Back is tried.
        qarn::test::Dialogs().Reset();
        qarn::test::Dialogs().Answer(mrOk);
        PressBack();
        EXPECT_EQ(driver->Page(), 2012);
        qarn::test::Dialogs().Reset();
        // The refused row is taken out so that it cannot hold the page when the next case begins.
        PutRows(grid, {});
    }
}

TEST_F(CGTDeferralTest, PaymentRowsAreSortedByDateOnNext)
{
    Asset(451, "SA");
    Go(2012);
    // The later payment is entered first, so finding the earlier one at the front proves the sort.
    PutRows(Named<QarnGrid>("XGrid1"),
            {{"01/08/2012", "", "Later", "200"}, {"01/08/2010", "", "Earlier", "100"}});
    EXPECT_TRUE(Next().isEmpty());
    const QStringList* stored = nullptr;
    CreateWorksheet(451, 1);
    stored = GetFieldLst(738);
    ASSERT_TRUE(stored);
    // Cell 2 is the description in the first stored row. The list belongs to the store, so it is
    // read while the worksheet is still open.
    EXPECT_EQ(stored->value(2), "Earlier");
    FreeWorksheet(451, 1);
}

TEST_F(CGTDeferralTest, TheTrustRowsDateOfEventAndItsAmountColumns)
{
    const QString after2001 = "As the date of receipt of your non-assessable amount is after 30 June 2001, \r\nyou do "
                              "not have to enter the CGT concession amount.";
    // The event falls on the 30 June that closes the income year of the payment: 15/08/2013 gives
    // 30/06/2014, 30/06/1998 gives that same day and 01/07/1998 already gives 30/06/1999. The
    // concession column is locked for the payment of 20/09/1999 and opens for that of 21/09/1999,
    // the one row that keeps its 10.
    const struct {
        const char* paid;
        const char* event;
        bool concessionLocked;
        bool concessionEmptied;
    } cases[] = {
        {"15/08/2013", "30/06/2014", false, true}, {"15/05/2014", "30/06/2014", false, true},
        {"30/06/1998", "30/06/1998", true, true},  {"01/07/1998", "30/06/1999", true, true},
        {"20/09/1999", "30/06/2000", true, true},  {"21/09/1999", "30/06/2000", false, false},
    };
    // The callback replaces the default acquisition date, so that the payment of 1986 used at the
    // end still falls after the acquisition.
    Asset(452, "OA", [] { SetFieldStr(726, "01/07/1980"); });
    Go(2025);
    qarn::test::SaveScreenshot(&window, "page_2025");
    EXPECT_EQ(GetFieldStr(748), "E4");
    EXPECT_EQ(GetFieldStr(1150), "ON");
    auto* grid = Named<QarnGrid>("XGrid1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paid);
        PutRows(grid, {{c.paid, "", "Distribution", "", "10", "20", "30"}});
        // The event date and the state of the columns are worked out when the cursor comes to the
        // row, not when PutRows fills it.
        ClickCell(grid, 2, 1);
        EXPECT_EQ(grid->GetCell(1, 1), c.event);
        EXPECT_EQ(grid->ColCalculated(4), c.concessionLocked);
        EXPECT_EQ(grid->GetCell(4, 1), c.concessionEmptied ? "" : "10");
        // The tax free amount has an earlier limit than the concession, so these rows keep their
        // 20.
        EXPECT_EQ(grid->GetCell(5, 1), "20");
    }
    // After June 2001 the concession is emptied but stays open, with a word when current.
    PutRows(grid, {{"01/07/2001", "", "Distribution", "", "10"}});
    ClickCell(grid, 2, 1);
    EXPECT_EQ(grid->GetCell(4, 1), "");
    EXPECT_FALSE(grid->ColCalculated(4));
    // Emptying the cell is silent while the cursor is in another column. The message appears
    // further down, when the concession cell itself becomes current.
    EXPECT_TRUE(Texts().isEmpty());
    // An amount is put back so that the click on the cell has something to object to.
    grid->SetCell(4, 1, "10");
    qarn::test::Dialogs().Answer(mrOk);
    ClickCell(grid, 4, 1);
    EXPECT_EQ(Texts(), QStringList{after2001});
    qarn::test::Dialogs().Reset();
    // Before 18/12/1986 and 01/07/1990 the tax free and exempted amounts go too.
    PutRows(grid, {{"01/07/1986", "", "Distribution", "", "", "20", "30"}});
    ClickCell(grid, 2, 1);
    EXPECT_EQ(grid->GetCell(5, 1), "");
    EXPECT_EQ(grid->GetCell(6, 1), "");
    EXPECT_TRUE(grid->ColCalculated(6));
}

TEST_F(CGTDeferralTest, AnIncompleteTrustRowMayBeLeftByBackOnly)
{
    Asset(452, "OA");
    // Gives Back a page to return to, since the test starts directly on page 2025.
    HistoryList.AddScreen(2024);
    Go(2025);
    auto* grid = Named<QarnGrid>("XGrid1");
    // A date without a description. Trust rows pair those two columns, where the share rows pair
    // the date with the amount.
    PutRows(grid, {{"01/08/2010"}});
    EXPECT_EQ(Next(), QStringList{"If either the 'Date of payment' column or the 'Description' column \r\nhave been "
                                  "completed, both columns must be completed."});
    EXPECT_EQ(driver->Page(), 2025);
    // No answer is queued this time, because Back is expected to go through without showing a box.
    qarn::test::Dialogs().Reset();
    PressBack();
    EXPECT_NE(driver->Page(), 2025);
    EXPECT_TRUE(Texts().isEmpty());
}
