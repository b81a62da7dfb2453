// Item 4 as a user meets it: one worksheet per employment termination payment, typed
// and checked field by field, the once-per-visit code query, and the several-from-one-
// payer note that follows the stored worksheets.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

namespace TerminationPaymentScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Drives pages 701 to 703 through the employment termination payment worksheets, either typed on
// page 702 or stored beforehand by StoreEtp. A test starts with ShowWorksheetPage, which stops at
// page 701 so that worksheets can be stored before Open or OpenFirst shows 702. Answers to message
// boxes are queued before the key press that raises them, and the boxes shown are then read back
// from the scripted dialogs. This number is the worksheet kind passed to the store, and it also
// gives the field 751 + 1684 = 2435 that is cleared at the start.
constexpr int ETPKind = 1684;

// An empty string means the item is left out, both when storing and when typing. The defaults are
// never null, so the helpers can test the first character directly, and a row such as {"Acme"}
// gives a name and nothing else.
struct TEtp {
    const char* name = "";
    const char* abn = "";
    const char* date = "";
    const char* taxable = "";
    const char* withheld = "";
    const char* code = "";
};

// A stored worksheet, as pre-fill or an earlier visit leaves it.
void StoreEtp(int number, const TEtp& etp, const QString& prefillRecord = QString())
{
    // The fields below are set between CreateWorksheet and FreeWorksheet so that they belong to
    // this numbered worksheet.
    CreateWorksheet(ETPKind, number);
    // The name goes into two fields: 725 is the one typed on the page, 710 the one that the last
    // test reads back as the worksheet's name.
    SetFieldStr(710, QString::fromLatin1(etp.name));
    SetFieldStr(725, QString::fromLatin1(etp.name));
    SetFieldStr(720, QString::fromLatin1(etp.abn));
    SetFieldStr(717, QString::fromLatin1(etp.date));
    SetFieldStr(722, QString::fromLatin1(etp.code));
    for (const auto& [field, amount] : {std::pair{712, etp.taxable}, std::pair{711, etp.withheld}}) {
        // A blank amount is not stored at all, which keeps it distinct from an entered "0".
        if (*amount)
            SetFieldVal(field, QString::fromLatin1(amount).toDouble());
    }
    // Field 726 is set only for a pre-filled worksheet; its presence is what later puts the
    // "(PRE-FILL) " prefix on the name.
    if (!prefillRecord.isEmpty())
        SetFieldStr(726, prefillRecord);
    FreeWorksheet(ETPKind, number);
}

class TerminationPaymentScreensTest : public ScreenTest {
protected:
    // Page 702 on a fresh store, reached from its question.
    void ShowWorksheetPage()
    {
        // The host is started once and reused by later rows of a loop, which only go back to page
        // 701.
        if (!host)
            StartHost(701);
        else
            driver->Show(701);
        ClearField(751 + ETPKind);
        ClearField(2951);
    }
    void Open() { driver->Show(702); }
    // The first stored worksheet, chosen in the navigator.
    void OpenFirst()
    {
        Open();
        window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox"))->setCurrentRow(0);
    }
    // With typeAbn false the ABN already stored in the worksheet is left as it is, so Next judges
    // the stored number.
    void TypeEtp(const TEtp& etp, bool typeAbn)
    {
        // Skips blank items without touching their edits, so nothing is entered for them.
        const auto type = [this](int tag, const char* text) {
            if (*text)
                driver->Type(tag, QString::fromLatin1(text));
        };
        type(725, etp.name);
        if (typeAbn)
            type(720, etp.abn);
        type(717, etp.date);
        type(712, etp.taxable);
        type(711, etp.withheld);
        if (*etp.code)
            Named<TQarnComboBox>("cbxETPCode")->setCurrentText(QString::fromLatin1(etp.code));
    }
    // Empties the worksheet so that the page can be left for the next case.
    void Blank()
    {
        // A worksheet holding some data must pass the checks before the page is left, but a wholly
        // empty one may go. Clearing the edits and the code therefore frees the page after a
        // refused row.
        for (const int tag : {725, 720, 717, 712, 711})
            driver->ControlAs<TTaxEdit>(tag)->setText(QString());
        Named<TQarnComboBox>("cbxETPCode")->setCurrentIndex(-1);
    }
};

// Passes every check, so the rows below vary it to fail one at a time. The date is the last day of
// the accepted year, and 01/07/2015 is refused. The ABN meets the modulus 89 rule: with 1 taken
// from its first digit the weighted sum is 445, which is 5 x 89. Ending in 1 instead of 0 it gives
// 464, which is not a multiple.
const TEtp Complete{"Acme", "23456789050", "30/06/2015", "1000", "300", "R"};

} // namespace TerminationPaymentScreensTestUnit

using namespace TerminationPaymentScreensTestUnit;

TEST_F(TerminationPaymentScreensTest, AWorksheetWithDataMustBeCompleteAndInTheYear)
{
    const struct {
        TEtp etp;
        const char* message; // empty: passes to page 703
        const char* focus = "";
        // Puts the ABN in the store before the page opens instead of typing it, so that the
        // invalid number is met by Next.
        bool storedAbn = false;
    } cases[] = {
        {{}, ""},
        {{"Acme"},
         "You must enter your payer's Australian business number as shown on your payment summary.",
         "PayersABNEdit"},
        {{"Acme", "23456789051", "30/06/2015", "1000", "300", "R"},
         "Invalid Australian business number (ABN)",
         "PayersABNEdit",
         true},
        {Complete, ""},
        {{"Acme", "23456789050", "01/07/2015", "1000", "300", "R"},
         "The date of payment must be within the current financial year. Check the date you have entered. If the date "
         "shown on your PAYG payment summary - employment termination payment is not within this current financial "
         "year, you should check with the payer to determine the correct date.",
         "DateOfPaymentEdit"},
        {{"Acme", "23456789050", "01/07/2014", "1000", "", "R"},
         "You must enter the total tax withheld. If no tax was withheld, enter '0'. ", "TotalTaxWithheldEdit"},
        {{"Acme", "23456789050", "01/07/2014", "1000", "300", "T"},
         "If the ETP code is 'T' you are not required to declare this income on your tax return. This income must be "
         "shown in a Trust tax return. This worksheet is not required. Select 'Delete' at the bottom of the Existing "
         "worksheets navigator.",
         "bDelete"},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.message);
        dialogs.Reset();
        ShowWorksheetPage();
        if (row.storedAbn)
            StoreEtp(1, {"Acme", row.etp.abn});
        if (row.storedAbn)
            OpenFirst();
        else
            Open();
        ASSERT_EQ(driver->Page(), 702);
        TypeEtp(row.etp, !row.storedAbn);
        // Queued before the press because the box is answered while Next is still being handled.
        // Rows without a message queue nothing.
        if (*row.message)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (!*row.message) {
            EXPECT_EQ(driver->Page(), 703);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            // Page 703 is already shown, so there is nothing on 702 to blank.
            continue;
        }
        EXPECT_EQ(driver->Page(), 702);
        // Exactly one message is expected even when several items are missing: the row with only a
        // name also lacks the date, amounts and code, yet only the ABN is asked for.
        EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(row.message)});
        EXPECT_EQ(FocusName(), row.focus);
        Blank();
    }
    // An empty worksheet is left by Back too.
    ShowWorksheetPage();
    Open();
    PressBack();
    EXPECT_EQ(driver->Page(), 701);
}

TEST_F(TerminationPaymentScreensTest, ABlankCodeIsQueriedOncePerVisitWithHelp)
{
    auto& dialogs = qarn::test::Dialogs();
    ShowWorksheetPage();
    Open();
    TEtp etp = Complete;
    etp.code = "";
    TypeEtp(etp, true);
    // A single answer is enough for both presses of Next, since the second must raise no box.
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 702);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown()[0].text,
              "An employment termination payment (ETP) code is not present. Check your PAYG payment summary - "
              "employment termination payment.\n\rIf you do not know your ETP code, select 'Help'.");
    EXPECT_EQ(dialogs.Shown()[0].helpContext, 960);
    EXPECT_TRUE(dialogs.Shown()[0].buttons & mbHelp);
    EXPECT_EQ(FocusName(), "cbxETPCode");
    // Nothing has been entered since the first press, so getting to page 703 shows that the query
    // informs and does not block; the count of boxes stays at 1.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 703);
    EXPECT_EQ(dialogs.Shown().size(), 1);
    qarn::test::SaveScreenshot(host.get(), "page_703");
}

TEST_F(TerminationPaymentScreensTest, SeveralPaymentsFromOnePayerAreNotedUntilOneIsDeleted)
{
    ShowWorksheetPage();
    StoreEtp(1, {"(PRE-FILL) Acme", "23456789050", "01/07/2014"}, "1");
    // The same ABN written with blanks must still count as the same payer.
    StoreEtp(2, {"(PRE-FILL) Acme", "23 456 789 050", "02/07/2014"}, "2");
    // The field is set by hand first: opening the page must keep it while two worksheets share a
    // payer, and the second opening must clear it once one is left.
    SetFieldChecked(2951);
    Open();
    EXPECT_TRUE(FieldChecked(2951));
    EXPECT_TRUE(Named<TTextLbl>("MultipleETPWarning")->isVisible());
    qarn::test::SaveScreenshot(host.get(), "page_702");

    // Page 702 is left before the deletion and opened again after it, as the note is brought up to
    // date on opening.
    driver->Show(701);
    DeleteWorksheet(ETPKind, 2);
    Open();
    EXPECT_FALSE(FieldChecked(2951));
    EXPECT_FALSE(Named<TTextLbl>("MultipleETPWarning")->isVisible());
}

TEST_F(TerminationPaymentScreensTest, LeavingThePayersNameNamesTheWorksheet)
{
    for (const bool downloaded : {true, false}) {
        SCOPED_TRACE(downloaded);
        ShowWorksheetPage();
        // The stored name carries no prefix in either case, so a prefix on the new name can come
        // only from the record number.
        StoreEtp(1, {"Old", "23456789050", "01/07/2014", "1", "300", "R"}, downloaded ? "5" : "");
        OpenFirst();
        driver->Type(725, QStringLiteral("Acme"));
        // Typing into another edit takes the focus out of the payer's name, and leaving that edit
        // is what renames the worksheet.
        driver->Type(712, QStringLiteral("1"));
        EXPECT_EQ(GetFieldStr(710), downloaded ? "(PRE-FILL) Acme" : "Acme");
    }
}
