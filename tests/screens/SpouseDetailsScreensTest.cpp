// The spouse pages, the family assistance consent and the additional information
// notepad as a user meets them.
#include "ScreenFixture.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxMemo.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/ReviewLabels.h"
#include "core/ShownPageStore.h"
#include "screens/income/uAddInfoSch.h"
#include "shell/MenuCommands.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace SpouseDetailsScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Fields are addressed by number when typing through the driver, and controls by name when
// checking focus or clicking, because several rules are about where the focus ends up.
class SpouseDetailsScreensTest : public ScreenTest {
protected:
    void TearDown() override
    {
        // One test switches this global on. Resetting it here, which also happens after a failed
        // assertion, keeps it from changing the tests that follow.
        VisionImpairedActive = false;
        ScreenTest::TearDown();
    }
    // Moves the focus to the control named, leaving the one that has it.
    void FocusOn(const char* name) const { Named(name)->setFocus(Qt::TabFocusReason); }
    // Ticks or unticks a box with the mouse, on its caption.
    void ClickBox(const char* name) const
    {
        QWidget* box = Named(name);
        // Given a position because mouseClick otherwise aims at the centre of the widget; this one
        // is 8 pixels from the left edge at half height.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
};

// Expected when a table row on page 225 names a focus but has no message of its own.
const QString FromWithoutTo = QStringLiteral(
    "If Date From is entered then Date To must also be entered. \r\n\r\nIf Date To is the end of the year, enter "
    "30/06/2015.");

} // namespace SpouseDetailsScreensTestUnit

using namespace SpouseDetailsScreensTestUnit;

TEST_F(SpouseDetailsScreensTest, Page225ChecksStopAtTheFirstFailureWithItsMessageAndFocus)
{
    // The dates sit on the edges: 01/07/2014 is accepted and 30/06/2014 refused, equal From and To
    // pass, and a birth on 01/07/2015 is one day too late. With both name and birth date missing
    // the name is reported first. Back lets a missing name through, but with Male ticked it still
    // asks for the date of birth.
    const struct {
        bool male;
        const char* family;
        const char* dob;
        bool fullYear;
        const char* from;
        const char* to;
        bool back;
        const char* message; // empty: the page is left
        const char* focus;
    } cases[] = {
        {false, "Smith", "01/01/1970", false, "", "", false, "No period has been entered.", "spouseFullYearCheckBox"},
        {false, "Smith", "01/01/1970", false, "01/07/2014", "01/07/2014", false, "", ""},
        {false, "Smith", "01/01/1970", false, "30/06/2014", "01/10/2014", false,
         "If Date From is entered then it must be within the current year.", "tedFrom"},
        {false, "Smith", "01/01/1970", false, "01/09/2014", "01/08/2014", false,
         "The Date To must be after the Date From.", "tedTo"},
        {false, "Smith", "01/01/1970", false, "01/09/2014", "", false, "", "tedTo"},
        {false, "Smith", "01/07/2015", true, "", "", false,
         "Date of birth cannot be later than the end of the income year.", "tedDOB"},
        {false, "", "", true, "", "", false, "Enter your spouse's family name.", "FamilyNameTaxEdit"},
        {false, "", "01/01/1970", false, "", "", true, "", ""},
        {true, "", "", false, "", "", true, "Enter your spouse's date of birth.", "tedDOB"},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.family) + " " + row.dob + " " + row.from + "-" + row.to + " " + row.message);
        // Drops what the row before stored, so that each case starts without spouse data.
        FreeFields(false);
        dialogs.Reset();
        if (!host)
            StartHost(225);
        else
            driver->Show(225);
        ASSERT_EQ(driver->Page(), 225);
        // A refused row leaves its entries on the page.
        for (auto* edit : driver->Screen()->findChildren<TTaxEdit*>())
            edit->clear();
        for (auto* box : driver->Screen()->findChildren<TTaxCheckBox*>())
            box->setChecked(false);
        if (row.male)
            ClickBox("chkMale");
        if (*row.family)
            driver->Type(262, row.family);
        if (*row.dob)
            driver->Type(265, row.dob);
        if (row.fullYear)
            ClickBox("spouseFullYearCheckBox");
        if (*row.from)
            driver->Type(268, row.from);
        if (*row.to)
            driver->Type(269, row.to);
        // Three outcomes come from two columns: a message is expected as it stands, a focus
        // without a message means the From without To text, and neither means that the page is
        // left.
        const QString message = *row.message ? QString::fromUtf8(row.message)
                                : *row.focus ? FromWithoutTo
                                             : QString();
        // Must be queued before the button is pressed, since the dialog opens during the press.
        if (!message.isEmpty())
            dialogs.Answer(mrOk);
        if (row.back)
            PressBack();
        else
            driver->Press("btnNext");
        if (message.isEmpty()) {
            // For Back it is enough that the page was left; Next must arrive at 227.
            EXPECT_NE(driver->Page(), 225);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            if (!row.back) {
                EXPECT_EQ(driver->Page(), 227);
            }
        } else {
            ASSERT_EQ(driver->Page(), 225);
            // Comparing the whole list shows that the checks stop at the first failure, as a
            // second message would make it longer.
            EXPECT_EQ(Texts(), QStringList{message}) << Texts().join('|').toStdString();
            EXPECT_EQ(FocusName(), row.focus);
        }
        // A To earlier than From is also emptied, so the user types it again from nothing.
        if (message == QLatin1String("The Date To must be after the Date From.")) {
            EXPECT_TRUE(Named<TTaxEdit>("tedTo")->text().isEmpty());
        }
    }
}

TEST_F(SpouseDetailsScreensTest, Page225FullYearDatesAskForTheBoxAndKeepTheFocusInFrom)
{
    StartHost(225);
    auto& dialogs = qarn::test::Dialogs();
    driver->Type(268, "01/07/2014");
    driver->Type(269, "30/06/2015");
    // From has been left by typing into To, and its date is in the field by then. The message
    // waits until To is left as well.
    EXPECT_EQ(GetFieldStr(268), "01/07/2014");
    dialogs.Answer(mrOk);
    FocusOn("FamilyNameTaxEdit");
    // Lets posted events run before the focus is read, so a focus change made after the dialog
    // closes is counted.
    QApplication::processEvents();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith("The dates you have entered show that you had a spouse for the full year."));
    EXPECT_EQ(FocusName(), "tedFrom");
    EXPECT_EQ(GetFieldStr(269), "30/06/2015");

    // Ticking the box (From is left once more, with the same message) keeps the full
    // year and empties the dates.
    dialogs.Answer(mrOk);
    ClickBox("spouseFullYearCheckBox");
    // 266 marks the full year and 267 the part year, and one excludes the other. With the full
    // year kept, From is emptied and To is disabled.
    EXPECT_TRUE(FieldChecked(266));
    EXPECT_FALSE(FieldChecked(267));
    EXPECT_TRUE(GetFieldStr(268).isEmpty());
    EXPECT_FALSE(Named("tedTo")->isEnabled());
    qarn::test::SaveScreenshot(host.get(), "page_225");
}

// The full-year dates message raised from To puts the focus in From however the page is
// left: by Tab as by every way off, on both pages that ask it.
TEST_F(SpouseDetailsScreensTest, TheFullYearDatesMessageFromToPutsTheFocusInFromByEveryWayOff)
{
    std::vector<ScreenFixtureUnit::TWayOff> ways = WaysOffThePage(7303);
    // Tab is put in front of the shared ways off the page, so moving within the page has to meet
    // the same expectations as leaving it.
    ways.insert(ways.begin(), {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }});
    // Both pages edit fields 268 and 269, but their boxes have different names, which the focus
    // checks need.
    const struct {
        int page;
        const char* from;
        const char* to;
    } pages[] = {{225, "tedFrom", "tedTo"}, {7701, "fromTaxEdit", "toTaxEdit"}};
    auto& dialogs = qarn::test::Dialogs();
    // The page on a new host, the full year typed and To not yet left.
    const auto typeFullYear = [&](int shown) {
        if (host) {
            driver.reset();
            delete host.data();
        }
        FreeFields(false);
        // Page 7701 is replaced by a notice when there is no family name, so the name has to be
        // stored before the host starts.
        SetFieldStr(262, QStringLiteral("Smith"));
        SetFieldStr(265, QStringLiteral("01/01/1970"));
        dialogs.Reset();
        StartHost(shown);
        // A failed ASSERT inside a lambda ends the lambda and not the test, so the loop would
        // carry on with its own checks.
        ASSERT_EQ(driver->Page(), shown);
        // Qt gives keyboard focus within the active window, and the rebuilt host has to be in it
        // for the focus checks to mean anything.
        QApplication::setActiveWindow(&window);
        driver->Type(268, "01/07/2014");
        driver->Type(269, "30/06/2015");
    };
    for (const auto& page : pages) {
        // The autosave's judgement asks nothing and moves no focus: the user types on in To.
        typeFullYear(page.page);
        // Judges the same full-year dates that raise the message elsewhere, but silently: no
        // dialog, the focus still in To and its text kept.
        StoreCheckedShownPage();
        QApplication::processEvents();
        EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
        EXPECT_EQ(FocusName(), page.to);
        EXPECT_EQ(Named<TTaxEdit>(page.to)->text(), "30/06/2015");
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << page.page << ", " << way.way);
            typeFullYear(page.page);
            // One answer is queued and exactly one message is expected, so a way off that asked on
            // leaving the box and again on leaving the page would fail.
            dialogs.Answer(mrOk);
            way.leave();
            QApplication::processEvents();
            EXPECT_EQ(driver->Page(), page.page);
            ASSERT_EQ(Texts().size(), 1);
            EXPECT_TRUE(Texts().first().startsWith("The dates you have entered show that you had a spouse for the full year."));
            EXPECT_EQ(FocusName(), page.from);
            // Both dates survive the refusal; the focus moves to From without anything being
            // emptied.
            EXPECT_EQ(Named<TTaxEdit>(page.from)->text(), "01/07/2014");
            EXPECT_EQ(GetFieldStr(269), "30/06/2015");
        }
    }
}

TEST_F(SpouseDetailsScreensTest, Page225NextStoresTheNamesAndThePartYear)
{
    StartHost(225);
    ClickBox("chkFemale");
    // The two boxes exclude each other, and their fields follow the click at once, before Next is
    // pressed.
    EXPECT_TRUE(FieldChecked(2079));
    EXPECT_FALSE(FieldChecked(2078));
    driver->Type(262, "Smith");
    driver->Type(580, "Anna");
    driver->Type(581, "Maria");
    driver->Type(265, "01/01/1970");
    driver->Type(268, "01/01/2015");
    driver->Type(269, "30/06/2015");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 227);
    // Field 263 is put together from the two given names, 580 and 581, with a space between them.
    EXPECT_EQ(GetFieldStr(263), "Anna Maria");
    // 01/01/2015 to 30/06/2015 covers part of the income year, so 267 is set and 266 is not, even
    // though To is the year's last day.
    EXPECT_TRUE(FieldChecked(267));
    EXPECT_FALSE(FieldChecked(266));
    EXPECT_TRUE(FieldChecked(251));
}

TEST_F(SpouseDetailsScreensTest, Page230NoWithSpouseDataAsksBeforeClearingIt)
{
    auto& dialogs = qarn::test::Dialogs();
    // A date of birth and the full-year mark are the stored data that make No ask first.
    SetFieldStr(265, QStringLiteral("01/01/1970"));
    SetFieldChecked(266);
    StartHost(230);
    // Answering No to the question keeps the page and the date of birth; leaving for 227 and
    // clearing happen after Yes.
    dialogs.Answer(mrNo);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 230);
    EXPECT_EQ(Texts(), QStringList{"Data exists for this item. Are you sure you want to delete it?  If you select "
                                   "'Yes' all the Spouse details information will be lost."});
    EXPECT_EQ(GetFieldStr(265), "01/01/1970");

    // Shown beforehand so that their disappearance can be put down to the clearing: both labels
    // must go together with the spouse data.
    MakeReviewLabelVisible(QStringLiteral("TWelcome06i"));
    MakeReviewLabelVisible(QStringLiteral("TWelcome07"));
    dialogs.Answer(mrYes);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 227);
    // Tested with IsDateNull and not against an empty string, because a cleared date need not read
    // as empty text.
    EXPECT_TRUE(IsDateNull(GetFieldStr(265)));
    EXPECT_FALSE(FieldChecked(266));
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TWelcome06i")));
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TWelcome07")));

    // Nothing stored: no question.
    dialogs.Reset();
    driver->Show(230);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 227);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    driver->Show(230);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 225);
}

TEST_F(SpouseDetailsScreensTest, Page7702TestsTheAgeForAZeroRateLumpSumAndNeedsTheTaxableIncome)
{
    // The age counts if the spouse was 55 to 59 at some time in the year. Born 02/07/1954 is still
    // 59 on 1 July 2014, and born 30/06/1960 turns 55 on the last day; a day outside either end is
    // refused. A lump sum of 0 skips the age check, so the same early birth date passes.
    const struct {
        const char* dob;
        const char* lumpSum;
        bool refused;
    } cases[] = {
        {"01/07/1954", "100", true},  {"02/07/1954", "100", false}, {"30/06/1960", "100", false},
        {"01/07/1960", "100", true},  {"01/07/1954", "0", false},
    };
    auto& dialogs = qarn::test::Dialogs();
    SetFieldStr(262, QStringLiteral("Smith"));
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.dob) + " " + row.lumpSum);
        dialogs.Reset();
        SetFieldStr(265, QString::fromLatin1(row.dob));
        if (!host)
            StartHost(7702);
        else
            driver->Show(7702);
        ASSERT_EQ(driver->Page(), 7702);
        driver->Type(270, "30000");
        driver->Type(2692, row.lumpSum);
        if (row.refused)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (row.refused) {
            EXPECT_EQ(driver->Page(), 7702);
            ASSERT_EQ(Texts().size(), 1);
            EXPECT_TRUE(Texts().first().startsWith("Your spouse must be from 55 to 59 years old"));
            // The refusal empties the lump sum and puts the focus there, although the message is
            // about the age.
            EXPECT_TRUE(Named<TTaxEdit>("TaxEdit12")->text().isEmpty());
            EXPECT_EQ(FocusName(), "TaxEdit12");
        } else {
            EXPECT_EQ(driver->Page(), 7901);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
        }
    }
    // The last table row left a lump sum of 0, so the age check stays quiet and the missing
    // taxable income is the one message to expect.
    ClearField(270);
    driver->Show(7702);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(Texts(), QStringList{"Enter your spouse's taxable income. If it is zero, enter '0'."});
    EXPECT_EQ(FocusName(), "TaxEdit6");
    qarn::test::SaveScreenshot(host.get(), "page_7702");
}

TEST_F(SpouseDetailsScreensTest, Page7701ShowsTheNoSexNoteAndExplainsTheDateOfBirth)
{
    // Set before the host starts, so that the page is built with it on; TearDown switches it off.
    VisionImpairedActive = true;
    SetFieldStr(262, QStringLiteral("Smith"));
    SetFieldStr(265, QStringLiteral("01/01/1970"));
    SetFieldChecked(266);
    SetFieldVal(270, 30000);
    StartHost(7701);
    ASSERT_EQ(driver->Page(), 7701);
    auto* note = Named<TTextLbl>("TextLbl6");
    EXPECT_TRUE(note->isVisible());
    // Guards the first() calls below. The note must speak of not needing to indicate the sex and
    // must not say that one was indicated, as none is stored here.
    ASSERT_EQ(note->text().size(), 1);
    EXPECT_TRUE(note->text().first().contains("you do not need to indicate your spouse's sex"));
    EXPECT_FALSE(note->text().first().contains("You have indicated"));
    // Indented out of sight, the note is still read whole, up to its last words.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(note);
    ASSERT_NE(spoken, nullptr);
    // The accessible name is what a screen reader speaks. Checking its beginning and its end shows
    // that nothing is cut off.
    const QString said = spoken->text(QAccessible::Name);
    EXPECT_TRUE(said.startsWith("Based on your answers in the Qarn interview")) << said.toStdString();
    // The en dash takes several bytes in UTF-8, so the literal is decoded explicitly before it is
    // compared.
    EXPECT_TRUE(said.endsWith(QString::fromUtf8("then click Did you have a spouse at any time during 2014\u201315.")))
        << said.toStdString();
    // Field 266 marks a full year, so there is no period to type and From is disabled.
    EXPECT_FALSE(Named("fromTaxEdit")->isEnabled());
    qarn::test::SaveScreenshot(host.get(), "page_7701");

    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    // Clicking the date of birth box explains where to correct it and hands the focus to TaxEdit1,
    // so the click does not end in that box.
    QTest::mouseClick(Named("TaxEdit9"), Qt::LeftButton);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith("If your spouse's date of birth you have entered is incorrect"));
    EXPECT_EQ(FocusName(), "TaxEdit1");

    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 7702);
    EXPECT_TRUE(FieldChecked(266));

    // Without a family name the host shows the notice instead.
    ClearField(262);
    // The page asked for and the page shown differ here: 7703 replaces 7701, and its Next goes
    // straight to 7901, passing over the income page 7702.
    driver->Show(7701);
    EXPECT_EQ(driver->Page(), 7703);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 7901);
}

TEST_F(SpouseDetailsScreensTest, Page228WithoutSpouseGoesToTheNoticeAndNoClearsTheConsent)
{
    StartHost(228);
    // Page 228 replaces itself with the notice when no spouse is stored, so the new screen has to
    // be awaited before the page number is read.
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 231);
    driver->Press("btnNext");
    EXPECT_EQ(Global::PageIndex(), 350);

    SetFieldStr(262, QStringLiteral("Smith"));
    // A stored reference number gives No something to clear, which is why an answer of Yes is
    // queued for the confirmation.
    SetFieldStr(249, QStringLiteral("123456789A"));
    driver->Show(228);
    ASSERT_EQ(driver->Page(), 228);
    qarn::test::Dialogs().Answer(mrYes);
    driver->Press("btnNo");
    EXPECT_TRUE(IsNULL(249));
    EXPECT_EQ(driver->Page(), 310) << "the summary shown above checked 2349: on to the pre-fill question";
    driver->Show(228);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 229);
}

TEST_F(SpouseDetailsScreensTest, Page229ChecksTheCrnTheSameSexAndTheDateOfBirth)
{
    auto& dialogs = qarn::test::Dialogs();
    SetFieldStr(262, QStringLiteral("Smith"));
    SetFieldStr(265, QStringLiteral("01/01/1970"));
    // 250 holds the spouse's sex from earlier answers, which disables the boxes here. Field 5
    // makes the taxpayer female for the same-sex question further down.
    SetFieldChecked(250);
    SetFieldChecked(5);
    StartHost(228);
    driver->Press("btnYes");
    ASSERT_EQ(driver->Page(), 229);
    EXPECT_FALSE(Named("chkMale")->isEnabled());
    // A stored sex: the CRN is needed on Next, not on Back; no same-sex question.
    dialogs.Answer(mrOk);
    // The reference number is demanded by Next alone: Back from the same empty box leaves the page
    // without a dialog.
    driver->Press("btnNext");
    EXPECT_EQ(Texts(), QStringList{"Spouse's customer reference number must be entered before continuing."});
    EXPECT_EQ(FocusName(), "TaxEdit2");
    dialogs.Reset();
    PressBack();
    EXPECT_EQ(driver->Page(), 228);
    EXPECT_TRUE(dialogs.Shown().isEmpty());

    // Boxes enabled: Female with a female taxpayer asks; No unticks both.
    ClearField(250);
    ClearField(251);
    dialogs.Reset();
    driver->Show(229);
    ASSERT_TRUE(Named("chkFemale")->isEnabled());
    // Filled in so that the reference number check passes and Next gets as far as the same-sex
    // question.
    driver->Type(249, "123456789A");
    ClickBox("chkFemale");
    dialogs.Answer(mrNo);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 229);
    EXPECT_EQ(Texts(), QStringList{"You have indicated that your spouse is the same sex as yourself.\r\n\r\nIs this "
                                   "correct?"});
    EXPECT_FALSE(Named<TTaxCheckBox>("chkMale")->isChecked());
    EXPECT_FALSE(Named<TTaxCheckBox>("chkFemale")->isChecked());
    qarn::test::SaveScreenshot(host.get(), "page_229");

    // The date of birth.
    const struct {
        const char* dob;
        const char* message;
    } cases[] = {{"01/01/1880", ""}, {"31/12/1879", "Check date of birth. Date of birth entered is invalid."}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.dob);
        dialogs.Reset();
        // The first round starts on 229, where the same-sex question held the page, while the
        // accepted date leaves the host on 350. Both routes must come to 228, so that 229 is
        // opened anew from the fields set below.
        if (driver->Page() == 229)
            PressBack();
        else
            driver->Show(228);
        ASSERT_EQ(driver->Page(), 228);
        // A stored sex keeps the same-sex question out of the way, so the date of birth is the one
        // thing that can stop Next.
        SetFieldChecked(250);
        SetFieldStr(249, QStringLiteral("123456789A"));
        SetFieldStr(265, QString::fromLatin1(row.dob));
        driver->Press("btnYes");
        ASSERT_EQ(driver->Page(), 229);
        if (*row.message)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (*row.message) {
            EXPECT_EQ(driver->Page(), 229);
            EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(row.message)});
        } else {
            EXPECT_EQ(driver->Page(), 350);
            EXPECT_EQ(GetFieldStr(255), "");
        }
    }
}

TEST_F(SpouseDetailsScreensTest, NotepadRefusesInvalidCharactersAndKeepsItsText)
{
    auto& dialogs = qarn::test::Dialogs();
    // The notepad takes its field from the interview position: question 2, screen 25 stores in
    // 926, and question 32, screen 2 stores in 2764.
    Global::SetQuestionAndScreen(2, 25);
    {
        TfrmAddInfoSch form;
        form.show();
        form.Memo()->setPlainText(QStringLiteral("Costs # paid"));
        dialogs.Answer(mrOk);
        // Closing with Accepted runs the character check. The # is refused, so the dialog stays
        // visible with the text still in it; the plus sign below is refused in the same way.
        form.done(QDialog::Accepted);
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_TRUE(Texts().first().startsWith("There are invalid characters. Valid characters for this dialogue are:"));
        EXPECT_TRUE(Texts().first().contains("or a space character."));
        form.Memo()->setPlainText(QStringLiteral("1 + 1"));
        dialogs.Answer(mrOk);
        form.done(QDialog::Accepted);
        EXPECT_TRUE(form.isVisible());
        qarn::test::SaveScreenshot(&form, "notepad");
        // Blank lines are accepted and stored as an empty list, not as two empty entries and not
        // as a null list.
        form.Memo()->setPlainText(QStringLiteral("\n\n"));
        form.done(QDialog::Accepted);
        EXPECT_FALSE(form.isVisible());
        ASSERT_NE(GetFieldLst(926), nullptr);
        EXPECT_TRUE(GetFieldLst(926)->isEmpty());
    }
    {
        TfrmAddInfoSch form;
        form.show();
        form.Memo()->setPlainText(QStringLiteral("Line one (a)\nLine two: $40.50"));
        form.done(QDialog::Accepted);
    }
    // One list entry for each line of the memo. Opening the notepad again joins them with line
    // breaks into the text that was typed.
    EXPECT_EQ(*GetFieldLst(926), QStringList({"Line one (a)", "Line two: $40.50"}));
    TfrmAddInfoSch again;
    again.show();
    EXPECT_EQ(again.Memo()->toPlainText(), "Line one (a)\nLine two: $40.50");
    again.done(QDialog::Accepted);

    Global::SetQuestionAndScreen(32, 2);
    TfrmAddInfoSch shares;
    shares.show();
    shares.Memo()->setPlainText(QStringLiteral("Shares"));
    shares.done(QDialog::Accepted);
    EXPECT_EQ(*GetFieldLst(2764), QStringList{"Shares"});
    // Writing the shares text must leave the other position's two lines alone.
    EXPECT_EQ(GetFieldLst(926)->size(), 2);
}

TEST_F(SpouseDetailsScreensTest, TheToolsCommandOpensTheNotepadEvenWhenTheSavedReturnSaysItIsOpen)
{
    // Supplies the dialog that the menu command opens. It is set back to null below because the
    // hooks outlive this test.
    MenuCommandHooks().CreateAdditionalInfoDialog = [](QWidget* owner) -> QDialog* {
        return new TfrmAddInfoSch(owner);
    };
    int opened = 0;
    // Takes the place of the modal loop, which would otherwise wait for a user. It captures a
    // local counter by reference, so it has to be removed before the test returns.
    InstallModalRunner([&opened](QDialog& dialog) {
        ++opened;
        auto* form = qobject_cast<TfrmAddInfoSch*>(&dialog);
        EXPECT_NE(form, nullptr);
        // While the dialog runs the open mark must be set; after both runs it must be clear again.
        EXPECT_TRUE(FieldChecked(2580));
        if (form)
            form->done(QDialog::Accepted);
        return 1;
    });
    SetFieldChecked(2580); // as loaded from a return saved while the notepad was open
    TMenuCommands::AdditionalInfoExecute(nullptr);
    // The first call starts with the mark left over from the file, the second with the mark the
    // first call left behind. Two openings show that neither state blocks the command.
    TMenuCommands::AdditionalInfoExecute(nullptr);
    InstallModalRunner({});
    MenuCommandHooks().CreateAdditionalInfoDialog = nullptr;
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(FieldChecked(2580));
}

TEST_F(SpouseDetailsScreensTest, LeavingPage7701AfterTheFullYearWasUntickedRedoesTheZoneOffset)
{
    SetFieldStr(262, QStringLiteral("Smith"));
    SetFieldStr(265, QStringLiteral("01/01/1970"));
    SetFieldChecked(266);
    // Set together with the full year, so that changing to a part year has a zone offset to put up
    // for review.
    SetFieldChecked(888);
    SetFieldVal(270, 30000);
    StartHost(7701);
    // The box starts ticked from field 266, so this click unticks it. That has to come first,
    // because the date boxes are disabled for a full year.
    ClickBox("spouseFullYearCheckBox");
    EXPECT_FALSE(FieldChecked(266));
    driver->Type(268, "01/01/2015");
    driver->Type(269, "30/06/2015");
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 7702);
    // The period from 01/01/2015 makes it a part year, recorded on Next, and the same step marks
    // the zone offset in 2755.
    EXPECT_TRUE(FieldChecked(267));
    EXPECT_TRUE(FieldChecked(2755)) << "the zone offset is to be reviewed";
}
