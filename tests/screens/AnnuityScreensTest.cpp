// Item 7 as a user meets it: the super income stream worksheet's age notes and offset
// prompt, the lump sum in arrears that needs its additional information, the annuity's
// assessable amount, and the summary of every worksheet in its order.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "screens/common/StoredWorksheets.h"
#include "shell/NavNEWStyleWSForm.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace AnnuityScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Expected on Next where a taxed element is above zero, the birth date is 01/01/1958 and field 716
// is blank or 0. A second Next then lets the page go.
const QString OffsetPrompt = QStringLiteral(
    "You may be eligible for a tax offset amount. Check your payment summary for the amount, or check the amount with "
    "your payer.");
// Expected for the birth date 01/07/1954 with an amount above zero in 713 or 717. One day younger,
// 02/07/1954, passes without it.
const QString StreamAgedSixty = QStringLiteral(
    "As you are aged 60 years or older, the taxed elements of superannuation income streams and lump sum in arrears "
    "amounts are non-assessable non-exempt income. You are not required to declare this income on your tax return.");
// Besides being compared with what is shown, this text picks the branch in the first test: it is
// the one message there after which the worksheet is emptied rather than left by a second Next.
const QString NoSchedule = QStringLiteral(
    "As you have received lump sum in arrears payments, an additional information schedule is required. Select "
    "'Tools' in the Menu bar, then choose 'Additional information' and enter the amount of the payment in arrears for "
    "each income year involved.");

class AnnuityScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
    }
    // A blank worksheet of the page, reached from the item's question.
    void OpenWorksheet(int page)
    {
        // The host is started once and then reused, so a loop over cases goes back to the question
        // page in the same window instead of building a new one.
        if (!host)
            StartHost(1001);
        else
            driver->Show(1001);
        // Fields 2426 and 2431, one for each worksheet kind used in these tests. They are cleared
        // after the question page is shown and before the wanted page opens, so a case does not
        // meet the records of the case before it. Records a test needs must therefore be stored
        // after this call.
        ClearField(751 + 1675);
        ClearField(751 + 1680);
        driver->Show(page);
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next statement.
        ASSERT_EQ(driver->Page(), page);
    }
    // Every amount and text of the record shown deleted by keys, each edit left by Tab.
    void EmptyTheRecordShown()
    {
        // Keyboard focus exists only in the active window. Without this, focusWidget() below could
        // be null and the Tab would have no receiver.
        QApplication::setActiveWindow(host->window());
        for (TTaxEdit* edit : driver->Screen()->findChildren<TTaxEdit*>()) {
            // The text is looked at when the edit's turn comes, so one that an earlier edit's
            // leaving has already blanked is passed over, as are computed boxes that are
            // read-only.
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || edit->text().isEmpty())
                continue;
            edit->setFocus(Qt::TabFocusReason);
            // With the whole text selected, a single Delete empties the edit whatever its length.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
    // Writes a record straight to the store, without a page. The field writes go to the record
    // opened by CreateWorksheet, so they must stand between it and FreeWorksheet. Title field 710
    // is the one the tests read back; 720 is the edit on the page. Callers that need more fields
    // open the same number again, and what was written here stays.
    static void StoreWorksheet(int kind, int number, const QString& title, int amountField, double amount)
    {
        CreateWorksheet(kind, number);
        SetFieldStr(710, title);
        SetFieldStr(720, title);
        SetFieldVal(amountField, amount);
        FreeWorksheet(kind, number);
    }
};

} // namespace AnnuityScreensTestUnit

using namespace AnnuityScreensTestUnit;

// A note holds the page on the first Next and lets it go on the second, while the missing schedule
// is a refusal, so that row ends early. The rows for 01/07/1954 and 02/07/1954 differ in nothing
// but the day, which pins the age limit from both sides.
TEST_F(AnnuityScreensTest, AStreamWorksheetGivesItsNotesOnceAndNeedsTheArrearsSchedule)
{
    const struct {
        const char* born;
        int tag;          // the amount typed
        // Used as a yes or no: any value but 0 stores the same single entry, 100 for 2013.
        int scheduleLines;
        QString message;  // empty: passes at once
    } cases[] = {
        {"01/01/1958", 713, 0, OffsetPrompt},   {"01/07/1954", 717, 1, StreamAgedSixty},
        {"02/07/1954", 717, 1, {}},             {"01/01/1980", 718, 0, NoSchedule},
        {"01/01/1980", 718, 1, {}},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.born) + " " + std::to_string(row.tag) + " " + std::to_string(row.scheduleLines));
        // Drops the messages of the row before, so that the count at the end of the loop covers
        // this row alone.
        dialogs.Reset();
        SetFieldChecked(4);
        SetFieldStr(27, QString::fromLatin1(row.born));
        // Cleared for every row, since the last two rows differ only in whether the schedule is
        // there.
        ClearField(926);
        if (row.scheduleLines)
            SetFieldLst(926, new QStringList({"2013", "100"}));
        OpenWorksheet(1003);
        driver->Type(720, QStringLiteral("Fund"));
        driver->Type(712, QStringLiteral("0"));
        // An amount of 1 in 718 is enough to call for the schedule.
        driver->Type(row.tag, row.tag == 718 ? QStringLiteral("1") : QStringLiteral("1000"));
        qarn::test::SaveScreenshot(host.get(), "page_1003");
        // The answer is queued before the press because the message comes up while Next is being
        // handled.
        if (!row.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (!row.message.isEmpty()) {
            EXPECT_EQ(driver->Page(), 1003);
            EXPECT_EQ(Texts(), QStringList{row.message});
            // The refused worksheet is emptied of all three typed entries, so that the next row
            // can leave the page, and the second Next is skipped.
            if (row.message == NoSchedule) {
                driver->ControlAs<TTaxEdit>(row.tag)->setText(QString());
                driver->ControlAs<TTaxEdit>(720)->setText(QString());
                driver->ControlAs<TTaxEdit>(712)->setText(QString());
                continue;
            }
            driver->Press("btnNext");
        }
        EXPECT_EQ(driver->Page(), 1004);
        // Counts over both presses: a total of 1 means that the second Next did not repeat the
        // note.
        EXPECT_EQ(dialogs.Shown().size(), row.message.isEmpty() ? 0 : 1);
    }
}

// Every test of one amount on the super income stream worksheet reads a typed 0 as 0:
// no taxed element for the aged-60 note, no lump sum in arrears for the schedule, and no
// tax offset amount, so the prompt for one is given.
TEST_F(AnnuityScreensTest, EveryTestOfOneAmountReadsATypedZeroAsZero)
{
    const struct {
        const char* name;
        const char* born;
        // Typed in this order after the fund's name and a 0 in 712. A tag left out stays blank,
        // which is how "no offset" differs from "offset 0"; both must give the prompt.
        std::vector<std::pair<int, const char*>> typed;
        QString message; // empty: passes at once
    } cases[] = {
        {"aged 60, taxed element 0", "01/07/1954", {{713, "0"}}, {}},
        {"aged 60, taxed element 1000", "01/07/1954", {{713, "1000"}}, StreamAgedSixty},
        {"aged 60, lump sum taxed element 0", "01/07/1954", {{717, "0"}}, {}},
        {"lump sum untaxed element 0 without the schedule", "01/01/1980", {{718, "0"}}, {}},
        {"lump sum untaxed element 1 without the schedule", "01/01/1980", {{718, "1"}}, NoSchedule},
        {"aged 57, taxed element 1000, no offset", "01/01/1958", {{713, "1000"}}, OffsetPrompt},
        {"aged 57, taxed element 1000, offset 0", "01/01/1958", {{713, "1000"}, {716, "0"}}, OffsetPrompt},
        {"aged 57, taxed element 1000, offset 10", "01/01/1958", {{713, "1000"}, {716, "10"}}, {}},
        {"aged 57, taxed element 0, no offset", "01/01/1958", {{713, "0"}}, {}},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Reset();
        SetFieldChecked(4);
        SetFieldStr(27, QString::fromLatin1(c.born));
        // No case here has a schedule, so 718 alone decides: 0 passes and 1 is refused.
        ClearField(926);
        OpenWorksheet(1003);
        driver->Type(720, QStringLiteral("Fund"));
        driver->Type(712, QStringLiteral("0"));
        for (const auto& [tag, text] : c.typed)
            driver->Type(tag, QString::fromLatin1(text));
        if (!c.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        // Next is pressed once, so a case with a message is still on 1003 even where the message
        // is a mere note.
        EXPECT_EQ(driver->Page(), c.message.isEmpty() ? 1004 : 1003);
        EXPECT_EQ(Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // A refused worksheet is emptied, so that the next case may leave it.
        if (driver->Page() == 1003)
            for (int tag : {720, 712, 713, 716, 717, 718})
                driver->ControlAs<TTaxEdit>(tag)->setText(QString());
    }
}

// First 5000 gross less 1000 and 0 gives 4000. Then 6000 is more than the 5000 gross, and Next
// must refuse it.
TEST_F(AnnuityScreensTest, TheAssessableAnnuityIsTheGrossLessAUppThatMayNotExceedIt)
{
    auto& dialogs = qarn::test::Dialogs();
    OpenWorksheet(1006);
    driver->Type(720, QStringLiteral("Insurer"));
    driver->Type(712, QStringLiteral("5000"));
    driver->Type(713, QStringLiteral("1000"));
    driver->Type(715, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(GetFieldVal(714), 4000);
    driver->Type(713, QStringLiteral("6000"));
    driver->Type(715, QStringLiteral("0"));
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 1006);
    EXPECT_EQ(Texts(), QStringList{"The deductible amount of UPP cannot be greater than the gross amount of annuity. "
                                   "Check your statement to ensure the correct value is shown."});
    // The box is left blank and does not show 5000 - 6000 = -1000.
    EXPECT_TRUE(Named<TTaxEdit>("AssessableAmount")->text().isEmpty());
    qarn::test::SaveScreenshot(host.get(), "page_1006");
}

// Within each group kind 1675 comes before 1680, and titles are sorted inside a kind: Omega
// precedes Beta, Alpha precedes Zeta although stored later, and Annuity Co comes last although it
// was stored first.
TEST_F(AnnuityScreensTest, TheSummaryListsDownloadedThenRolledOverThenTypedWorksheets)
{
    StartHost(1005);
    StoreWorksheet(1680, 1, QStringLiteral("Annuity Co"), 714, 10);
    StoreWorksheet(1675, 1, QStringLiteral("Zeta Super"), 713, 20);
    StoreWorksheet(1680, 2, QStringLiteral("(PRE-FILL) Beta"), 714, 30);
    StoreWorksheet(1675, 2, QStringLiteral("(ROLLOVER) Gamma"), 713, 40);
    StoreWorksheet(1675, 3, QStringLiteral("(PRE-FILL) Omega"), 713, 50);
    StoreWorksheet(1675, 4, QStringLiteral("Alpha Super"), 713, 60);
    driver->Show(1008);
    auto* grid = Named<QarnGrid>("XGrid1");
    QStringList order;
    // Rows count from 1 up to and including RowCount(), columns from 0.
    for (int row = 1; row <= grid->RowCount(); ++row)
        order << grid->GetCell(0, row) + "/" + grid->GetCell(1, row);
    EXPECT_EQ(order, QStringList({"(PRE-FILL) Omega/SIS", "(PRE-FILL) Beta/INB", "(ROLLOVER) Gamma/SIS",
                                  "Alpha Super/SIS", "Zeta Super/SIS", "Annuity Co/INB"}));
    // Row 6 is Annuity Co, stored with 10, so the amount has moved with its title in the sorting.
    EXPECT_EQ(grid->GetCell(3, 6), "10");
    qarn::test::SaveScreenshot(host.get(), "page_1008");
}

// One worksheet of the other kind, 1675, is enough to turn No from page 2901 to the summary.
TEST_F(AnnuityScreensTest, NoOnTheAnnuityQuestionGoesToTheSummaryOnlyWithData)
{
    StartHost(1005);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2901);

    StoreWorksheet(1675, 1, QStringLiteral("Fund"), 713, 20);
    driver->Show(1005);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 1008);
}

// A worksheet whose every entry the user empties goes when left, and it alone: a
// download's record too, whose id and title the download keeps in it for itself.
TEST_F(AnnuityScreensTest, AWorksheetEmptiedGoesAloneDownloadedOrTyped)
{
    const struct {
        const char* name;
        QString emptied;
        QStringList left;
    } cases[] = {
        {"typed, with a record after it", QStringLiteral("Own A"), {"Own B", "(PRE-FILL) Fund"}},
        {"downloaded", QStringLiteral("(PRE-FILL) Fund"), {"Own A", "Own B"}},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called for its clearing: it must run before the records are stored, or it would take
        // them away again.
        OpenWorksheet(1001);
        StoreWorksheet(1675, 1, QStringLiteral("Own A"), 713, 20);
        StoreWorksheet(1675, 2, QStringLiteral("Own B"), 713, 30);
        StoreWorksheet(1675, 3, QStringLiteral("(PRE-FILL) Fund"), 713, 40);
        // Record 3 is opened again to look like a download: the page's name in 720 becomes the
        // plain "Fund", while 710 keeps the prefixed title by which the list is searched below.
        CreateWorksheet(1675, 3);
        SetFieldStr(720, QStringLiteral("Fund"));
        SetFieldVal(725, 1);
        FreeWorksheet(1675, 3);
        driver->Show(1003);
        ASSERT_EQ(driver->Page(), 1003);
        QListWidget* list = host->GetWSNavForm()->WorkSheetsListBox;
        const QList<QListWidgetItem*> items = list->findItems(c.emptied, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        list->setCurrentItem(items.first());
        // Lets the selection take effect first, because EmptyTheRecordShown works on whatever
        // record the page shows at that moment.
        QApplication::processEvents();
        EmptyTheRecordShown();
        dialogs.Reset();
        driver->Press("btnNext");
        EXPECT_NE(driver->Page(), 1003) << Texts().join(QLatin1Char('\n')).toStdString();
        QStringList titles;
        // Numbers close up when a record goes: with Own A removed, Own B is read as 1 and the
        // download as 2.
        for (int number = 1; number <= WorkSheetRecCount(1675); ++number)
            titles << StoredWorksheetText(1675, number, 710);
        EXPECT_EQ(titles.join(QStringLiteral(", ")), c.left.join(QStringLiteral(", ")));
    }
}

// The record the user picks in the list opens, however it is picked, when the record left
// is blank and so goes: the records after it move up one, and the pick must not follow a
// number that moved. The list shows the download first: Fund, Own A, Own B, Own C.
TEST_F(AnnuityScreensTest, APickFromABlankRecordOpensThePickedRecord)
{
    const QString created = NewWorksheetTitle;
    const QString fund = QStringLiteral("(PRE-FILL) Fund");
    const QString a = QStringLiteral("Own A"), b = QStringLiteral("Own B"), c = QStringLiteral("Own C");
    enum TWay { Click, DoubleClick, Down, Up, Home, End };
    // The list runs Fund, Own A, Own B, Own C and then the create entry, while the store numbers
    // them Own A 1, Fund 2, Own B 3, Own C 4. With Own A emptied and Own C picked, Own C turns
    // from 4 into 3, so a number remembered from before the removal would miss it.
    const struct {
        const char* name;
        QString blank; // the record emptied; the create entry: a new record left empty
        TWay way;
        QString picked;
    } cases[] = {
        {"typed emptied, the last picked by a click", a, Click, c},
        {"typed emptied, the next picked by a click", a, Click, b},
        {"typed emptied, the last picked by a double click", a, DoubleClick, c},
        {"typed emptied, the next picked by an arrow", a, Down, b},
        {"middle emptied, the last picked by an arrow", b, Down, c},
        {"middle emptied, the one before picked by an arrow", b, Up, a},
        {"middle emptied, the download picked by Home", b, Home, fund},
        {"typed emptied, a new one picked by End", a, End, created},
        {"last emptied, the download picked by Home", c, Home, fund},
        {"last emptied, the one before picked by an arrow", c, Up, b},
        {"downloaded emptied, the last picked by a click", fund, Click, c},
        {"downloaded emptied, the next picked by an arrow", fund, Down, a},
        {"a new one left empty, the last picked by an arrow", created, Up, c},
    };
    // Numbered in the store as the download came between the user's own.
    const QStringList stored = {a, fund, b, c};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        OpenWorksheet(1001);
        for (int number = 1; number <= int(stored.size()); ++number) {
            StoreWorksheet(1675, number, stored[number - 1], 714, 10 * number);
            CreateWorksheet(1675, number);
            SetFieldVal(712, 1);
            if (stored[number - 1] == fund) {
                SetFieldStr(720, QStringLiteral("Fund"));
                SetFieldVal(725, 1);
            }
            FreeWorksheet(1675, number);
        }
        driver->Show(1003);
        ASSERT_EQ(driver->Page(), 1003);
        // The list is asked for anew at each use, so that a pane replaced when a record opens is
        // not reached through an old pointer.
        const auto list = [this] { return host->GetWSNavForm()->WorkSheetsListBox; };
        const auto rowOf = [&list](const QString& title) {
            const QList<QListWidgetItem*> items = list()->findItems(title, Qt::MatchExactly);
            // A title that is missing or found twice gives -1, which the ASSERT_GE checks turn
            // into a failure.
            return items.size() == 1 ? list()->row(items.first()) : -1;
        };
        ASSERT_GE(rowOf(row.blank), 0);
        // For the create entry this opens a new record, which has to stay empty.
        list()->setCurrentRow(rowOf(row.blank));
        QApplication::processEvents();
        EmptyTheRecordShown();
        const int target = rowOf(row.picked);
        ASSERT_GE(target, 0);
        QListWidget* pane = list();
        // The rectangle is in viewport coordinates, hence the clicks go to the viewport and not to
        // the pane.
        const QPoint at = pane->visualItemRect(pane->item(target)).center();
        pane->setFocus(row.way == Click || row.way == DoubleClick ? Qt::MouseFocusReason : Qt::OtherFocusReason);
        // The target row steers the mouse alone. A key moves from the current row, the emptied
        // one, so an arrow case must name its neighbour in the list, and Home and End the first
        // and last entries.
        switch (row.way) {
        case Click:
            QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, at);
            break;
        case DoubleClick:
            QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, at);
            // The second click falls on the same point even if the rows have closed up in between.
            // With Own A gone, the create entry may lie where Own C was, and still Own C must be
            // the one opened.
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
            break;
        case Down:
            QTest::keyClick(pane, Qt::Key_Down);
            break;
        case Up:
            QTest::keyClick(pane, Qt::Key_Up);
            break;
        case Home:
            QTest::keyClick(pane, Qt::Key_Home);
            break;
        case End:
            QTest::keyClick(pane, Qt::Key_End);
            break;
        }
        QApplication::processEvents();
        ASSERT_EQ(driver->Page(), 1003);
        EXPECT_EQ(Texts(), QStringList());
        QListWidgetItem* selected = list()->currentItem();
        // With nothing selected the text is empty, so the check fails with a readable difference
        // instead of following a null pointer.
        EXPECT_EQ(selected ? selected->text() : QString(), row.picked);
        QStringList left;
        for (int number = 1; number <= WorkSheetRecCount(1675); ++number)
            left << StoredWorksheetText(1675, number, 710);
        // For the create entry nothing is taken out of the list, so all four records must remain
        // and the blank new one must not have been stored.
        QStringList kept = stored;
        kept.removeAll(row.blank);
        EXPECT_EQ(left.join(QStringLiteral(", ")), kept.join(QStringLiteral(", ")));
        // The page shows the record picked, and stands for it.
        if (row.picked == created) {
            // A new record that is not yet stored carries a number beyond the stored ones: above 3
            // once Own A has gone.
            EXPECT_GT(OpenWorksheetNo, WorkSheetRecCount(1675));
            EXPECT_EQ(driver->ControlAs<TTaxEdit>(720)->text(), QString());
        } else {
            ASSERT_GE(OpenWorksheetNo, 1);
            EXPECT_EQ(StoredWorksheetText(1675, OpenWorksheetNo, 710), row.picked);
            // The download shows its plain name in the edit, the others the same title as in the
            // list.
            EXPECT_EQ(driver->ControlAs<TTaxEdit>(720)->text(), row.picked == fund ? QStringLiteral("Fund") : row.picked);
        }
    }
}
