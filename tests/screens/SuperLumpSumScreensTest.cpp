// Item 8 as a user meets it: one worksheet per lump sum payment summary, the payment
// date against the year, the death benefit's type, and the aged-60 note given once.
#include "ScreenFixture.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace SuperLumpSumScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// The worksheet kind behind item 8. It also serves as an offset into the field numbers, so it is
// more than a label.
constexpr int LumpSumKind = 1682;

// Compared whole with the dialog's text, so it must agree with the page's wording to the letter.
const QString AgedSixtyNote = QStringLiteral(
    "As you are aged 60 years or older, the taxable component taxed element is non-assessable non-exempt income. You "
    "are not required to declare this income on your tax return.");

// The host is kept from one case of a loop to the next, so a case has to end with the page in a
// state that lets OpenWorksheet move back to 2901.
class SuperLumpSumScreensTest : public ScreenTest {
protected:
    // A blank worksheet on page 2902, reached from its question.
    void OpenWorksheet()
    {
        if (!host)
            StartHost(2901);
        else
            driver->Show(2901);
        // Clears field 751 + 1682 = 2433 between the two pages. It has to happen before 2902 is
        // shown, so that the page does not come up with an earlier worksheet.
        ClearField(751 + LumpSumKind);
        driver->Show(2902);
        // A failed ASSERT ends this helper only; the calling test goes on.
        ASSERT_EQ(driver->Page(), 2902);
    }
    // Fills in enough for the page to be left with Next. Box 712 holds the taxed element, the
    // amount the aged-60 note depends on.
    void TypePayment(const QString& date, const char* taxed = "1000")
    {
        driver->Type(721, QStringLiteral("Super Fund"));
        driver->Type(715, QStringLiteral("23456789050"));
        driver->Type(716, date);
        driver->Type(711, QStringLiteral("0"));
        driver->Type(712, QString::fromLatin1(taxed));
    }
    TTaxCheckBox* Box(const char* name) const { return Named<TTaxCheckBox>(name); }
    // Empties the worksheet so that the page can be left for the next case.
    void Blank()
    {
        for (const int tag : {721, 715, 716, 711, 712, 713, 717})
            driver->ControlAs<TTaxEdit>(tag)->setText(QString());
        // Answering no means that no type of death benefit is asked for.
        Box("ChbNo")->setChecked(true);
    }
};

} // namespace SuperLumpSumScreensTestUnit

using namespace SuperLumpSumScreensTestUnit;

TEST_F(SuperLumpSumScreensTest, TheAgedSixtyNoteComesOnceFromTheSixtiethBirthdayAndNeverForANonDependant)
{
    const struct {
        const char* paid;
        bool nonDependant;
        bool noted;
    } cases[] = {{"15/03/2015", false, true}, {"14/03/2015", false, false}, {"15/03/2015", true, false}};
    auto& dialogs = qarn::test::Dialogs();
    SetFieldStr(27, QStringLiteral("15/03/1955"));
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.paid) + (row.nonDependant ? " non-dependant" : ""));
        dialogs.Reset();
        OpenWorksheet();
        TypePayment(QString::fromLatin1(row.paid));
        if (row.nonDependant) {
            Box("ChbYes")->click();
            Box("NonDependantRB")->click();
        }
        // An answer is queued only where a dialog is expected.
        if (row.noted)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (!row.noted) {
            EXPECT_EQ(driver->Page(), 2903);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            continue;
        }
        // The first Next gives the note and stays on the page, and field 2457 keeps that it was
        // given. The second Next then moves on, with the count of dialogs still at 1.
        EXPECT_EQ(driver->Page(), 2902);
        EXPECT_EQ(Texts(), QStringList{AgedSixtyNote});
        EXPECT_TRUE(FieldChecked(2457));
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 2903);
        EXPECT_EQ(dialogs.Shown().size(), 1);
    }
}

// The aged-60 note's one amount, the taxed element, reads a typed 0 as 0: no note.
TEST_F(SuperLumpSumScreensTest, TheAgedSixtyNoteReadsATypedZeroTaxedElementAsZero)
{
    const struct {
        const char* taxed;
        // Age and date are the same in both cases, so the amount alone decides: 1 is enough for
        // the note. The refused case comes last, so no later case has to leave its page.
        bool noted;
    } cases[] = {{"0", false}, {"1", true}};
    auto& dialogs = qarn::test::Dialogs();
    SetFieldStr(27, QStringLiteral("15/03/1955"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taxed);
        dialogs.Reset();
        OpenWorksheet();
        TypePayment(QStringLiteral("15/03/2015"), c.taxed);
        if (c.noted)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), c.noted ? 2902 : 2903);
        EXPECT_EQ(Texts(), c.noted ? QStringList{AgedSixtyNote} : QStringList());
    }
}

TEST_F(SuperLumpSumScreensTest, TheDateAndTheDeathBenefitAreChecked)
{
    const QString outOfYear = QStringLiteral(
        "The date of payment must be within the current financial year. Check the date you have entered. If the date "
        "shown on your PAYG payment summary - superannuation lump sum is not within this current financial year, you "
        "should check with the payer to determine the correct date.");
    const QString noType = QStringLiteral("You must select the type of death benefit if the payment is a death "
                                          "benefit. Check the details shown on your payment summary.");
    const QString trustee = QStringLiteral(
        "If the payment type is a 'Trustee of a deceased estate' you are not required to declare this income on your "
        "tax return. This income should be declared on the Trust tax return. This worksheet is not required. Select "
        "'Delete' at the bottom of the Existing worksheets navigator.");
    // The year runs from 01/07/2014 to 30/06/2015. Its last day passes, while the day after it and
    // the day before its start are refused. An empty message means the page is expected to let go.
    const struct {
        const char* paid; // empty: an empty worksheet
        const char* benefit; // "", "yes", "trustee"
        QString message;
    } cases[] = {
        {"30/06/2015", "", {}},        {"01/07/2015", "", outOfYear},      {"30/06/2014", "", outOfYear},
        {"", "yes", noType},           {"30/06/2015", "trustee", trustee},
    };
    auto& dialogs = qarn::test::Dialogs();
    // Someone born in 1980 is far from 60, so the aged-60 note cannot mix with the messages tested
    // here.
    SetFieldStr(27, QStringLiteral("01/01/1980"));
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.paid) + " " + row.benefit);
        dialogs.Reset();
        OpenWorksheet();
        if (*row.paid)
            TypePayment(QString::fromLatin1(row.paid));
        // The trustee case ticks yes as well, because the type boxes are closed until then.
        if (*row.benefit)
            Box("ChbYes")->click();
        if (QLatin1String(row.benefit) == QLatin1String("trustee"))
            Box("TrusteeOfDeceasedRB")->click();
        if (!row.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (row.message.isEmpty()) {
            EXPECT_EQ(driver->Page(), 2903);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            continue;
        }
        EXPECT_EQ(driver->Page(), 2902);
        EXPECT_EQ(Texts(), QStringList{row.message});
        // A refused case is still on page 2902 and has to be emptied; an accepted one has already
        // moved on.
        Blank();
    }
}

TEST_F(SuperLumpSumScreensTest, TheDeathBenefitBoxesExcludeEachOther)
{
    OpenWorksheet();
    EXPECT_FALSE(Box("NonDependantRB")->isEnabled());
    Box("ChbYes")->click();
    EXPECT_TRUE(Box("NonDependantRB")->isEnabled());
    Box("NonDependantRB")->click();
    // These are check boxes, not radio buttons, so the page itself has to clear the other one.
    // Both directions are tried.
    Box("TrusteeOfDeceasedRB")->click();
    EXPECT_FALSE(Box("NonDependantRB")->isChecked());
    EXPECT_TRUE(Box("TrusteeOfDeceasedRB")->isChecked());
    Box("NonDependantRB")->click();
    EXPECT_TRUE(Box("NonDependantRB")->isChecked());
    EXPECT_FALSE(Box("TrusteeOfDeceasedRB")->isChecked());
    qarn::test::SaveScreenshot(host.get(), "page_2902");
    // No has to undo the whole answer: the yes, the chosen type and the access to the type boxes.
    Box("ChbNo")->click();
    EXPECT_FALSE(Box("ChbYes")->isChecked());
    EXPECT_FALSE(Box("NonDependantRB")->isChecked());
    EXPECT_FALSE(Box("NonDependantRB")->isEnabled());
}

TEST_F(SuperLumpSumScreensTest, NoOnAWorksheetItemWithWorksheetsKeptStillMovesOn)
{
    const struct {
        int page;
        int kind;
        int next;
    } cases[] = {{701, 1684, 801}, {2901, 1682, 1101}, {1001, 1675, 2901}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        // The worksheet is given some text and closed before the question page is shown, so the
        // page finds one already kept.
        CreateWorksheet(row.kind, 1);
        SetFieldStr(710, QStringLiteral("Kept"));
        SetFieldStr(721, QStringLiteral("Kept"));
        FreeWorksheet(row.kind, 1);
        if (!host)
            StartHost(row.page);
        else
            driver->Show(row.page);
        // Pressing No on the page brings up a question, and this declines it. The worksheet must
        // survive, with the count still 1, and the page must move on all the same.
        qarn::test::Dialogs().Answer(mrNo);
        driver->Press("btnNo");
        EXPECT_EQ(driver->Page(), row.next);
        EXPECT_EQ(WorkSheetRecCount(row.kind), 1);
    }
}
