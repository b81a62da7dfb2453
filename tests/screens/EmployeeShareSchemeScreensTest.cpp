// Item 12 as a user meets it: one worksheet per employer with its withheld and foreign
// amounts checked against the discounts, the way to the summary, and a summary grid
// that nothing can be deleted from.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace EmployeeShareSchemeScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Half of three discounts only; the one for interests acquired before 1 July 2009 is not among
// them, unlike in ForeignAbove, which counts all four.
const QString HalfMessage = QStringLiteral(
    "The amount you entered at 'TFN amounts withheld from discounts' cannot be greater than 50% of the total of "
    "'Discount from taxed-upfront scheme - eligible for reduction', 'Discount from taxed-upfront scheme - not eligible "
    "for reduction' and 'Discount from tax-deferred scheme'.");
const QString NoForeignTax = QStringLiteral("Enter the foreign tax paid amount. If it is zero enter '0'.");
const QString ForeignAbove = QStringLiteral(
    "The amount of 'Foreign source discounts' must not be greater than the total of 'Discount from taxed-upfront "
    "scheme - eligible for reduction', 'Discount from taxed-upfront scheme - not eligible for reduction', 'Discount "
    "from tax-deferred scheme' and 'Discount on ESS interests acquired before 1 July 2009 and 'cessation time' "
    "occurred during the financial year'.");
const QString ForeignZero = QStringLiteral("The amount of 'Foreign source discounts' must be greater than $0 when an "
                                           "amount has been entered into 'Foreign tax paid'.");

class EmployeeShareSchemeScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
    }
    // A blank worksheet on page 3202, reached from its question.
    void OpenWorksheet()
    {
        if (!host)
            StartHost(3201);
        else
            driver->Show(3201);
        // Field 751 plus the kind, here 2736, is cleared while the question page is up and before
        // 3202 is shown; otherwise a later round could open on the worksheet of the round before.
        ClearField(751 + 1985);
        driver->Show(3202);
        ASSERT_EQ(driver->Page(), 3202);
    }
    // Empties the edits after a refusal, so that the refused amounts no longer stand when the next
    // round moves off the page.
    void Blank()
    {
        for (const int tag : {719, 711, 712, 713, 714, 715, 716, 717, 718})
            driver->ControlAs<TTaxEdit>(tag)->setText(QString());
    }
};

} // namespace EmployeeShareSchemeScreensTestUnit

using namespace EmployeeShareSchemeScreensTestUnit;

TEST_F(EmployeeShareSchemeScreensTest, WithheldAndForeignAmountsAreCheckedAgainstTheDiscounts)
{
    const struct {
        const char* pre2009;
        const char* withheld;
        const char* foreign;
        const char* foreignTax;
        // The discount in 712 is 1000 throughout, so 500 is exactly half and passes, while 500.01
        // does not. A further 1000 of pre-2009 discount leaves that limit where it was. Foreign
        // discounts of 1001 are above the total of 1000.
        QString message; // empty: passes
    } cases[] = {
        {"", "500", "", "", {}},
        {"", "500.01", "", "", HalfMessage},
        {"1000", "500.01", "", "", HalfMessage},
        {"", "0", "100", "", NoForeignTax},
        {"", "0", "100", "0", {}},
        {"", "0", "1001", "0", ForeignAbove},
        {"", "0", "0", "10", ForeignZero},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.pre2009) + "/" + row.withheld + "/" + row.foreign + "/" + row.foreignTax);
        // Cleared for each row, so that the list compared at the end holds this row's message and
        // no other.
        dialogs.Reset();
        OpenWorksheet();
        driver->Type(719, QStringLiteral("Acme"));
        driver->Type(711, QStringLiteral("23456789050"));
        driver->Type(712, QStringLiteral("1000"));
        // Compared without spaces, since the edit may show the number in groups.
        EXPECT_EQ(driver->ControlAs<TTaxEdit>(711)->text().remove(QLatin1Char(' ')), "23456789050");
        for (const auto& [tag, text] : {std::pair{715, row.pre2009}, std::pair{716, row.withheld},
                                        std::pair{717, row.foreign}, std::pair{718, row.foreignTax}}) {
            // An empty string means the edit is never touched, which is not the same as typing 0:
            // foreign discounts of 100 are refused with the tax left blank and pass with a tax of
            // 0.
            if (*text)
                driver->Type(tag, QString::fromLatin1(text));
        }
        qarn::test::SaveScreenshot(host.get(), "page_3202");
        // An answer is queued only where a refusal is expected; a passing row must get through
        // without a dialog.
        if (!row.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (row.message.isEmpty()) {
            EXPECT_EQ(driver->Page(), 3204);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            // The page has been left by now, so its edits are not there to be blanked.
            continue;
        }
        EXPECT_EQ(driver->Page(), 3202);
        EXPECT_EQ(Texts(), QStringList{row.message});
        Blank();
    }
}

// TFN amounts withheld alone, a typed 0 among them, need the scheme's other details.
TEST_F(EmployeeShareSchemeScreensTest, WithheldAloneNeedsTheOtherDetails)
{
    const QString otherDetails = QStringLiteral("You must enter other Employee share scheme details, as shown on "
                                                "your employee share scheme summary.");
    auto& dialogs = qarn::test::Dialogs();
    // The 0 shows that a typed zero counts as an amount withheld. The 5 is also more than half of
    // no discounts at all, yet the request for the other details is the one message that comes.
    for (const char* withheld : {"0", "5"}) {
        SCOPED_TRACE(withheld);
        dialogs.Reset();
        OpenWorksheet();
        driver->Type(719, QStringLiteral("Acme"));
        driver->Type(711, QStringLiteral("23456789050"));
        driver->Type(716, QString::fromLatin1(withheld));
        dialogs.Answer(mrOk);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 3202);
        EXPECT_EQ(Texts(), QStringList{otherDetails});
        // A failed EXPECT above does not stop the test, so the page is checked again before its
        // edits are reached for.
        if (driver->Page() == 3202)
            Blank();
    }
}

TEST_F(EmployeeShareSchemeScreensTest, WithoutATaxedUpfrontDiscountTheSummaryFollowsAndKeepsItsRows)
{
    // Set before the host starts on 3204, so the page and its No button already work without a
    // taxed-upfront discount.
    SetFieldVal(2693, 0);
    StartHost(3204);
    driver->Press("btnNo");
    ASSERT_EQ(driver->Page(), 3205);
    auto* grid = Named<QarnGrid>("grdESSSummary");
    // The grid is given one row of its own, so that there is something a Delete key could remove.
    grid->SetRowCount(1);
    grid->Clear();
    const QStringList row{"Acme", "23456789050", "1000", "0", "0", "0", "0.00", "0", "0.00"};
    grid->LoadGrid(&row);
    grid->FocusCell(0, 1);
    // The key goes to whichever widget took the focus from FocusCell, as it would for a user.
    // Delete is tried alone and with Ctrl; the checks below cover both the row and the text in its
    // cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid->RowCount(), 1);
    // The first loaded value is found in column 1, the cell that had the focus when the keys were
    // sent.
    EXPECT_EQ(grid->GetCell(0, 1), "Acme");
    qarn::test::SaveScreenshot(host.get(), "page_3205");
}
