// The personal-details screens as a user meets them: page 201's checks in their order,
// the residency confirmation and cascade, the postal and home address rules, the refund
// account and the need-to-lodge routes.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/ReturnFile.h"
#include "core/ReviewLabels.h"
#include "core/SaveOpen.h"
#include "screens/common/PrefillSegments.h"
#include "screens/income/PersonalDetailsCommon.h"
#include "../support/TestSupport.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace PersonalDetailsTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Helpers for filling and emptying the personal-details pages. They work through the shown
// controls, so the pages' own handlers react as they do to a user.
class PersonalDetailsTest : public ScreenTest {
protected:
    // Empties every edit, pick list and box of the shown screen, as a user would.
    void ClearScreen() const
    {
        for (auto* edit : driver->Screen()->findChildren<TTaxEdit*>())
            edit->clear();
        for (auto* combo : driver->Screen()->findChildren<TQarnComboBox*>()) {
            // The index and the text are cleared separately, because these boxes can hold typed
            // text that is not a picked entry.
            combo->setCurrentIndex(-1);
            combo->SetText(QString());
        }
        for (auto* box : driver->Screen()->findChildren<TTaxCheckBox*>())
            box->setChecked(false);
    }
    // Page 201 typed in full; a field left empty ("") is not typed.
    void FillPage201(const QString& tfn, const QString& sex, const QString& title, const QString& family,
                     const QString& dob, const QString& resident)
    {
        // The host is started once in a test; later calls show page 201 again in the running one,
        // so what the store holds at that moment is what the page starts from.
        if (!host)
            StartHost(201);
        else
            driver->Show(201);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller
        // carries on and fails at its own checks.
        ASSERT_EQ(driver->Page(), 201);
        if (!tfn.isEmpty())
            driver->Type(1, tfn);
        if (!family.isEmpty())
            driver->Type(7, family);
        // The date goes in before the sex and the title, so it is already there when they are
        // chosen.
        if (!dob.isEmpty())
            driver->Type(27, dob);
        if (!sex.isEmpty())
            Choose("cmbSex", sex);
        if (!title.isEmpty())
            Choose("TitleComboBox1", title);
        if (!resident.isEmpty())
            Choose("ComboBox1", resident);
    }
};

} // namespace PersonalDetailsTestUnit

using namespace PersonalDetailsTestUnit;

TEST_F(PersonalDetailsTest, Page201ChecksStopAtTheFirstFailureWithItsMessageAndFocus)
{
    // Each failing row fills in what the checks before it want, which fixes their order: tax file
    // number, sex, family name, date of birth, title against sex, residency. The dates sit on the
    // borders: 31/12/1879 is refused and 01/01/1880 passes; 30/06/2015 passes and 01/07/2015 is
    // refused.
    const struct {
        const char* tfn;
        const char* sex;
        const char* title;
        const char* family;
        const char* dob;
        const char* resident;
        const char* message; // empty: the page is left
        const char* focus;
    } cases[] = {
        {"", "", "", "", "", "", "A tax file number must be entered before you can continue.", "TaxEdit4"},
        {"123456782", "", "", "", "", "", "Select either Male or Female.", "cmbSex"},
        {"123456782", "Male", "", "", "", "", "Family name must be entered.", "TaxEdit1"},
        {"123456782", "Male", "", "Smith", "", "Yes", "Date of birth must be entered.", "tedDOB"},
        {"123456782", "Male", "", "Smith", "31/12/1879", "Yes", "Check Date of birth. Date of birth entered is invalid.",
         "tedDOB"},
        {"123456782", "Male", "", "Smith", "01/01/1880", "Yes", "", ""},
        {"123456782", "Male", "", "Smith", "01/07/2015", "Yes",
         "Date of birth cannot be later than the end of the income year.", "tedDOB"},
        {"123456782", "Female", "", "Smith", "30/06/2015", "Yes", "", ""},
        {"123456782", "Female", "Mr", "Smith", "01/01/1970", "Yes",
         "Your title does not match the sex code you have selected.", "cmbSex"},
        {"123456782", "Male", "Mrs", "Smith", "01/01/1970", "Yes",
         "Your title does not match the sex code you have selected.", "cmbSex"},
        {"123456782", "Female", "Doctor", "Smith", "01/01/1970", "Yes", "", ""},
        {"123456782", "Male", "Doctor", "Smith", "01/01/1970", "Yes", "", ""},
        {"123456782", "Male", "Mr", "Smith", "01/01/1970", "", "Residency question must be answered.", "ComboBox1"},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.dob) + " " + row.sex + " " + row.title + " " + row.message);
        FreeFields(false);
        // Must follow FreeFields, which empties the store. Without an answer in 2366 the passing
        // rows would go to page 310 and not to 203.
        SetFieldStr(2366, QStringLiteral("N"));
        dialogs.Reset();
        FillPage201(row.tfn, row.sex, row.title, row.family, row.dob, row.resident);
        const bool fails = *row.message != 0;
        // The answer is queued for failing rows alone, so the passing rows stay without one and
        // then check that no box came up.
        if (fails)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (fails) {
            EXPECT_EQ(driver->Page(), 201);
            EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(row.message)});
            // The focus shows which check stopped the page. A title that does not match is
            // reported at the sex box, not at the title.
            EXPECT_EQ(FocusName(), row.focus);
        } else {
            EXPECT_EQ(driver->Page(), 203);
            EXPECT_TRUE(dialogs.Shown().isEmpty()) << "no under-18 notice, no other box";
        }
    }
}

// Watches the store while the page is still shown: no Next is pressed, so the fields are written
// as each control is changed or left.
TEST_F(PersonalDetailsTest, Page201StoresTheTitleCodeNamesAndSexAndNoticesAMinor)
{
    StartHost(201);
    auto& dialogs = qarn::test::Dialogs();
    driver->Type(576, "Jane");
    driver->Type(577, "Mary Ann");
    driver->Type(27, "01/01/2005");
    // Queued before the title is chosen, as it is then that the age notice comes up. Someone born
    // on 01/01/2005 is 10 at the end of the income year.
    dialogs.Answer(mrOk);
    Choose("TitleComboBox1", "Air Commodore");
    EXPECT_EQ(Texts(), QStringList{"Check if Date of birth is OK. The age is less than 18 years old."});
    EXPECT_EQ(GetFieldStr(27), "01/01/2005");
    // The store keeps the title's code and not the text shown in the list.
    EXPECT_EQ(GetFieldStr(6), "AIR CDRE");
    // Field 8 joins the two name fields, 576 and 577, with a space between them.
    EXPECT_EQ(GetFieldStr(8), "Jane Mary Ann");
    Choose("cmbSex", "Female");
    // The sex is kept as two ticks, 5 for Female and 4 for Male, and choosing one leaves the other
    // off.
    EXPECT_TRUE(FieldChecked(5));
    EXPECT_FALSE(FieldChecked(4));

    // A common title shows its place in the alphabetical part of the list.
    SetFieldStr(6, QStringLiteral("MR"));
    driver->Show(201);
    // The place depends on the list's contents, so a title added or removed ahead of it changes
    // this number.
    EXPECT_EQ(Named<TQarnComboBox>("TitleComboBox1")->ItemIndex(), 82);
}

// The title as a new user gives it: typed (in any letter case) or picked, then the box
// is left; it survives the save and the open.
TEST_F(PersonalDetailsTest, ATitleTypedOrPickedIsKeptThroughSaveAndOpen)
{
    // The shown text can differ from what was typed: "air commodore" comes back as "Air Commodore"
    // and is stored as AIR CDRE.
    const struct {
        const char* given;
        bool typed;
        const char* code;
        const char* shown;
    } cases[] = {
        {"Mr", true, "MR", "Mr"},
        {"air commodore", true, "AIR CDRE", "Air Commodore"},
        {"Mrs", false, "MRS", "Mrs"},
    };
    const QString path = InDocuments("TITLE.TAX");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        FreeFields(true);
        SetFieldStr(1, "123456782");
        Go(201);
        auto* title = Named<TQarnComboBox>("TitleComboBox1");
        if (c.typed) {
            // Typed into the box's inner edit with its text selected first, so the keys replace
            // what stands there.
            title->setFocus(Qt::OtherFocusReason);
            title->lineEdit()->selectAll();
            QTest::keyClicks(title->lineEdit(), QString::fromLatin1(c.given));
        } else {
            Choose("TitleComboBox1", QString::fromLatin1(c.given));
        }
        // Moving the focus on makes the title box count as left, which is when typed text is
        // expected to have become a title.
        Named<TTaxEdit>("TaxEdit1")->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(title->Text(), c.shown);
        // The page is taken off before the save, so the file is written from the store with no
        // screen still open on it.
        host->UnloadChild(true);
        ASSERT_TRUE(SaveData(path, false, false));

        // The store is emptied, so a title found after the load can have come from the file alone.
        FreeFields(true);
        // The number saved with the return is given again before the load, and the loaded flag is
        // put back, as for a return opened afresh.
        TypedTFN = "123456782";
        ReturnLoaded = false;
        ASSERT_EQ(LoadData(path, false), LoadResultOK);
        EXPECT_EQ(GetFieldStr(6), c.code);
        driver->Show(201);
        EXPECT_EQ(Named<TQarnComboBox>("TitleComboBox1")->Text(), c.shown);
    }
}

TEST_F(PersonalDetailsTest, NextGoesToThePrefillOfferUntilItWasAnswered)
{
    // Field 2366 has no value yet, so the first Next goes to page 310. With an answer in it, the
    // same entries lead on to 203.
    FillPage201("123456782", "Male", "", "Smith", "01/01/1970", "Yes");
    driver->Press("btnNext");
    EXPECT_EQ(Global::PageIndex(), 310);

    SetFieldStr(2366, QStringLiteral("Y"));
    FillPage201("123456782", "Male", "", "Smith", "01/01/1970", "Yes");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 203);
}

TEST_F(PersonalDetailsTest, TheNonResidentConfirmationIsAskedOncePerVisitAndNeverAgainOfANonResident)
{
    auto& dialogs = qarn::test::Dialogs();
    // An answer in 2366 keeps the prefill offer out of the way, so leaving page 201 leads to 203.
    SetFieldStr(2366, QStringLiteral("N"));
    SetFieldChecked(2);
    // A value the residency cascade is expected to clear, used below to tell whether it ran.
    SetFieldVal(221, 500);
    // Starts on another page, so that FillPage201 arrives at 201 with the person still stored as a
    // resident.
    StartHost(205);
    for (const char* marker : {"TQT8_01", "TQ40_01", "TQ42_01", "TQ42_02"}) {
        MakeReviewLabelVisible(QString::fromLatin1(marker));
        // Makes sure each marker is up now; otherwise the check that it was dropped would pass for
        // one that never rose.
        ASSERT_TRUE(DisplayReviewLabel(QString::fromLatin1(marker))) << marker;
    }
    FillPage201("123456782", "Male", "", "Smith", "01/01/1970", "No");
    // Answering No keeps the user on the page, and it is the single answer queued for both presses
    // of Next.
    dialogs.Answer(mrNo);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 201);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown()[0].text,
              "You have indicated that you are not an Australian resident for tax purposes.\r\n\r\nIs this correct?");
    EXPECT_EQ(dialogs.Shown()[0].type, mtWarning);

    // The residency choice is unchanged since the refusal, yet this Next passes without a box.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 203) << "asked once per visit";
    EXPECT_EQ(dialogs.Shown().size(), 1);
    // Residency is kept as two ticks, 2 for a resident and 3 for a non-resident. The change shows
    // in both.
    EXPECT_TRUE(FieldChecked(3));
    EXPECT_FALSE(FieldChecked(2));
    EXPECT_TRUE(IsNULL(221)) << "the residency cascade ran when 201 was left";
    for (const char* marker : {"TQT8_01", "TQ40_01", "TQ42_01", "TQ42_02"})
        EXPECT_FALSE(DisplayReviewLabel(QString::fromLatin1(marker))) << marker;

    // Already non-resident when shown: nobody asks.
    dialogs.Reset();
    // Field 3 is already ticked when the page appears this time, so there is no change of
    // residency to confirm.
    driver->Show(201);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 203);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(PersonalDetailsTest, AResidentWithDownloadedOffsetsGetsTheirMarkersBack)
{
    // The hook below captures this local by reference, so the hook is good for as long as the test
    // body runs.
    bool asked = false;
    PrefillSegments().SegmentLoads = [&](int field) {
        // Holds the outcome of the latest call, so it ends up true when the last segment asked
        // about was 2398.
        asked = field == 2398;
        return true;
    };
    // Starts as a non-resident, so choosing Yes is a real change of residency.
    SetFieldChecked(3);
    qarn::test::FillField(500);
    SetFieldChecked(2890);
    qarn::test::FillField(480);
    StartHost(201);
    // The markers are expected back from the choice alone; Next is not pressed.
    Choose("ComboBox1", "Yes");
    EXPECT_TRUE(asked);
    for (const char* marker : {"TQT8_01", "TQ40_01", "TQ42_01", "TQ42_02"})
        EXPECT_TRUE(DisplayReviewLabel(QString::fromLatin1(marker))) << marker;
}

TEST_F(PersonalDetailsTest, StateAndPostcodeHelpersNameWhatIsMissing)
{
    // Filled in by the helper: true when the state is the missing half, false when the postcode
    // is. It has a meaning when the helper returns true.
    bool stateMissing = false;
    EXPECT_TRUE(IsStateOrPostcodeMissing("", "2000", stateMissing));
    EXPECT_TRUE(stateMissing);
    EXPECT_TRUE(IsStateOrPostcodeMissing("NSW", "", stateMissing));
    EXPECT_FALSE(stateMissing);
    EXPECT_FALSE(IsStateOrPostcodeMissing("NSW", "2000", stateMissing));
    // Both empty counts as nothing missing, so an address without either is accepted.
    EXPECT_FALSE(IsStateOrPostcodeMissing("", "", stateMissing));
    EXPECT_EQ(GetStateOrPostcodeMissingWarningMessage(true),
              "There is a Postcode entered but no State selected. Select a State.");
    EXPECT_EQ(GetStateOrPostcodeMissingWarningMessage(false),
              "There is a State selected but no Postcode entered. Enter a Postcode.");
}

TEST_F(PersonalDetailsTest, PostalAddressEditsRefuseToBeLeftWithABadValue)
{
    // The tag is the number of the field an edit is bound to: 11 and 12 are the address lines,
    // 3000 the mobile number and 2852 the email address. The number 041234567 is refused for being
    // one digit short, and 0312345678 for its start.
    const struct {
        int tag;
        const char* text;
        const char* message; // empty: accepted
    } cases[] = {
        {11, "2/14", "Address line 1 must contain at least one alpha character."},
        {11, "14 Smith St", ""},
        {11, "C/- J Smith", ""},
        {11, "C/O J Smith",
         "Address line 1 field contains incorrect 'care of' reference. The only acceptable 'care of' reference is C/-."},
        {11, "CARE OF J Smith",
         "Address line 1 field contains incorrect 'care of' reference. The only acceptable 'care of' reference is C/-."},
        {12, "C/- J Smith",
         "Address line 2 field cannot contain 'care of' reference. Delete the 'care of' reference from Address line 2 "
         "and enter the full address."},
        {3000, "0412345678", ""},
        {3000, "0312345678",
         "Your Australian mobile phone number should start with '04' and be followed by 8 numeric characters."},
        {3000, "041234567",
         "Your Australian mobile phone number should start with '04' and be followed by 8 numeric characters."},
        {2852, "jane@example",
         "Enter a valid email address in the form name@domain, for example jsmith@example.com.au. If you do not have "
         "an email address, leave this field blank."},
        {2852, "jane@example.com", ""},
    };
    auto& dialogs = qarn::test::Dialogs();
    StartHost(203);
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.text));
        dialogs.Reset();
        driver->Show(203);
        const bool refused = *row.message != 0;
        if (refused)
            dialogs.Answer(mrOk);
        driver->Type(row.tag, row.text);
        QWidget* edit = driver->Control(row.tag);
        // Typing alone does not settle the matter: the check runs when the edit is left, so the
        // focus is sent to another field.
        driver->Control(13)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        if (refused) {
            EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(row.message)});
            // A refusal must bring the focus back to the same edit, not just show the box.
            EXPECT_EQ(QApplication::focusWidget(), edit);
        } else {
            EXPECT_TRUE(dialogs.Shown().isEmpty());
        }
        // Emptied so that a refused value does not hold up the next case when it shows the page
        // again.
        static_cast<TTaxEdit*>(edit)->clear();
    }
    // A valid address opens the confirmation; emptying it closes and empties it again.
    driver->Show(203);
    driver->Type(2852, "jane@example.com");
    EXPECT_TRUE(driver->Control(2864)->isEnabled());
    driver->Type(2864, "jane@example.com");
    static_cast<TTaxEdit*>(driver->Control(2852))->clear();
    // clear() changes the text without the edit being left, so the focus goes in and out again to
    // run the exit check on the empty text.
    driver->Control(2852)->setFocus(Qt::OtherFocusReason);
    driver->Control(13)->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(driver->Control(2864)->isEnabled());
    EXPECT_TRUE(static_cast<TTaxEdit*>(driver->Control(2864))->text().isEmpty());

    // An empty mobile number passes.
    dialogs.Reset();
    driver->Show(203);
    // Entered and left with nothing typed, which must not be taken for a number that is too short.
    driver->Control(3000)->setFocus(Qt::OtherFocusReason);
    driver->Control(13)->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(PersonalDetailsTest, PostalAddressLeaveCheckNamesTheFirstGapAndFocusesIt)
{
    // The first row also lacks a state, yet gets the question about the changed address, so that
    // check comes first. Then come state and postcode, the phone number and last the email
    // confirmation. Each later row satisfies the checks before its own.
    const struct {
        const char* state;
        const char* postcode;
        const char* area;
        const char* phone;
        const char* email;
        const char* confirm;
        bool answered;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "2000", "", "", "", "", false,
         "Select whether or not this address has changed since completing your last tax return.",
         "cbChangedAddressYes"},
        {"", "2000", "", "", "", "", true, "There is a Postcode entered but no State selected. Select a State.",
         "cbxState"},
        {"NSW", "", "", "", "", "", true, "There is a State selected but no Postcode entered. Enter a Postcode.",
         "edPostCode"},
        {"NSW", "2000", "02", "", "", "", true,
         "Daytime phone number is required. If you prefer, you can leave both area code and number fields blank for "
         "the daytime phone number.",
         "edPhoneNo"},
        {"NSW", "2000", "", "98765432", "", "", true,
         "Area code is required. If you prefer, you can leave both area code and number fields blank for the daytime "
         "phone number.",
         "edAreaCode"},
        {"NSW", "2000", "02", "98765432", "a@b.com", "a@c.com", true,
         "Your email address does not match. Re-enter the details.", "edtConfirmEmail"},
        {"NSW", "2000", "02", "98765432", "a@b.com", "a@b.com", true, "", ""},
    };
    auto& dialogs = qarn::test::Dialogs();
    StartHost(203);
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.message));
        dialogs.Reset();
        driver->Show(203);
        // Empties what the previous case left on the page, so each row starts from nothing but its
        // own values.
        ClearScreen();
        if (*row.state)
            Choose("cbxState", row.state);
        // The email address has to come before its confirmation, because the confirming edit is
        // enabled once a valid address stands in 2852.
        const std::pair<int, const char*> typed[] = {
            {15, row.postcode}, {28, row.area}, {29, row.phone}, {2852, row.email}, {2864, row.confirm}};
        for (const auto& [tag, text] : typed)
            if (*text)
                driver->Type(tag, text);
        // The click is aimed near the top left corner; without a position QTest clicks the middle
        // of the widget.
        if (row.answered)
            QTest::mouseClick(Named<TTaxCheckBox>("cbChangedAddressNo"), Qt::LeftButton, {}, QPoint(5, 5));
        const bool refused = *row.message != 0;
        if (refused)
            dialogs.Answer(mrOk);
        driver->Press("btnNext");
        if (refused) {
            EXPECT_EQ(driver->Page(), 203);
            EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(row.message)});
            EXPECT_EQ(FocusName(), row.focus);
        } else {
            EXPECT_EQ(driver->Page(), 204);
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            // The address typed into the edit for 2852 ends up in field 1489 as well, once both
            // entries match and the page is left.
            EXPECT_EQ(GetFieldStr(1489), row.email);
        }
    }
}

// On an untouched page the question about the changed address is skipped. A lone postcode, as in
// the first row of the leave check above, is enough to have it asked.
TEST_F(PersonalDetailsTest, AnEmptyPostalAddressPageIsLeftWithoutTheChangedQuestion)
{
    StartHost(203);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 204);
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

// State and postcode on one side and the country on the other shut each other out, and the test
// goes through both directions.
TEST_F(PersonalDetailsTest, ChoosingACountryEmptiesAndDisablesStateAndPostcode)
{
    StartHost(203);
    Choose("cbxState", "VIC");
    driver->Type(15, "3000");
    auto* country = Named<TQarnComboBox>("cbxCountry");
    EXPECT_FALSE(country->isEnabled()) << "an Australian address has no country";
    // Emptying state and postcode lets a country be chosen.
    Named<TQarnComboBox>("cbxState")->setCurrentIndex(-1);
    Named<TQarnComboBox>("cbxState")->SetText(QString());
    // The edit is emptied through its input and then given a real key press, so the page sees a
    // change made at the keyboard.
    driver->Type(15, "");
    QTest::keyClick(driver->Control(15), Qt::Key_Backspace);
    EXPECT_TRUE(country->isEnabled());
    Choose("cbxCountry", "New Zealand");
    EXPECT_FALSE(Named<TQarnComboBox>("cbxState")->isEnabled());
    EXPECT_FALSE(driver->Control(15)->isEnabled());
    // Disabling alone is not enough: a state or postcode left behind would stand beside the
    // foreign country.
    EXPECT_TRUE(Named<TTaxEdit>("edPostCode")->text().isEmpty());
    EXPECT_TRUE(Named<TQarnComboBox>("cbxState")->Text().isEmpty());
}

TEST_F(PersonalDetailsTest, TheHomeAddressCopiesThePostalOneAndIsComparedFieldByField)
{
    // The six parts in field order: the postal address is kept in 11 to 16 and the home address in
    // 21 to 26, so the part at index i goes to 11 + i and 21 + i.
    const QStringList postal = {"1 Main St", "", "Sydney", "NSW", "2000", ""};
    for (int i = 0; i < 6; ++i)
        SetFieldStr(11 + i, postal[i]);
    // The postal page's tick for a changed address. The copy carries it over to the home address
    // as 2860.
    SetFieldChecked(18);
    StartHost(204);
    // Ticks the box that takes over the postal address. The copied edits are then closed to
    // typing.
    QTest::mouseClick(driver->Control(961), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Named<TTaxEdit>("TaxEdit1")->text(), "1 Main St");
    EXPECT_EQ(Named<TQarnComboBox>("cbxState")->Text(), "NSW");
    EXPECT_EQ(Named<TTaxEdit>("edPostcode")->text(), "2000");
    EXPECT_FALSE(Named<TTaxEdit>("TaxEdit1")->isEnabled());
    EXPECT_TRUE(Named<TTaxCheckBox>("cbxAddressChangedYes")->isChecked()) << "the postal address changed";
    EXPECT_TRUE(FieldChecked(2860));
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 205);
    // Field 19 says the two addresses are the same and 20 that they differ.
    EXPECT_TRUE(FieldChecked(19));
    EXPECT_FALSE(FieldChecked(20));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GetFieldStr(21 + i), postal[i]);

    // Typed by hand: equal still sets 19, one letter apart sets 20.
    for (const char* suburb : {"Sydney", "Sydneyx"}) {
        SCOPED_TRACE(suburb);
        // Clears the copy and the ticks of the run before, so 19 and 20 are worked out again from
        // what is typed.
        FreeFields(false);
        for (int i = 0; i < 6; ++i)
            SetFieldStr(11 + i, postal[i]);
        driver->Show(204);
        driver->Type(21, "1 Main St");
        driver->Type(23, suburb);
        Choose("cbxState", "NSW");
        driver->Type(25, "2000");
        // The page cannot be left without this answer, so it is given although the test is about
        // the comparison.
        QTest::mouseClick(Named<TTaxCheckBox>("cbxAddressChangedNo"), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(FieldChecked(2861));
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 205);
        // Wrapped in QByteArray to compare the letters; two plain char pointers would be compared
        // by address.
        EXPECT_EQ(FieldChecked(19), QByteArray(suburb) == "Sydney");
        EXPECT_EQ(FieldChecked(20), QByteArray(suburb) != "Sydney");
    }
}

// Unlike the postal page, which may be left empty, this one insists on the answer even when no
// address is entered.
TEST_F(PersonalDetailsTest, TheHomeAddressMustSayWhetherItChanged)
{
    auto& dialogs = qarn::test::Dialogs();
    StartHost(204);
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 204);
    EXPECT_EQ(Texts(), QStringList{"Select whether or not this address has changed since completing your last tax "
                                   "return."});
    EXPECT_EQ(FocusName(), "cbxAddressChangedYes");
}

TEST_F(PersonalDetailsTest, TheVerificationButtonChecksTheAddressBeforeGoingBack)
{
    // Stands in for the verification page: the button is to return to 205.
    PersonalDetailsHooks().VerificationReturnPage = [] { return 205; };
    // This tick is what brings the button up on page 203. It stays set while the page refuses to
    // be left and is cleared on the way back.
    SetFieldChecked(1333);
    auto& dialogs = qarn::test::Dialogs();
    StartHost(203);
    auto* button = Named<TTaxButton>("BtnVerification");
    ASSERT_TRUE(button->isVisible());
    driver->Type(11, "C/O J Smith");
    // The exit check of line 1 refuses and keeps the focus: the click presses nothing.
    dialogs.Answer(mrOk);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(driver->Page(), 203);
    EXPECT_TRUE(FieldChecked(1333));
    EXPECT_EQ(Texts(), QStringList{"Address line 1 field contains incorrect 'care of' reference. The only acceptable "
                                   "'care of' reference is C/-."});

    dialogs.Reset();
    Named<TTaxEdit>("TaxEdit1")->setText("C/- J Smith");
    // The page's question is answered too, since the button must find nothing left to complain
    // about.
    QTest::mouseClick(Named<TTaxCheckBox>("cbChangedAddressNo"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(button, Qt::LeftButton);
    // The button is clicked directly and not through the driver's Press, so the test waits for the
    // new screen itself before reading the page.
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 205);
    EXPECT_FALSE(FieldChecked(1333));
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(PersonalDetailsTest, RefundAccountEditsRefuseBadNumbersWithTheirExactTexts)
{
    // The line break in mid-sentence and the trailing space in the next text belong to the
    // expected wording and must stay as they are.
    const QString sixDigits = QStringLiteral("The Bank/State/Branch (BSB) number entered is invalid. Check the details "
                                             "you\r\nhave entered. The BSB number must contain six digits.");
    const QString above = QStringLiteral("The Bank/State/Branch (BSB) number entered must be greater than 012000. "
                                         "\r\nCheck and correct the number you have entered in this field. ");
    const QString account = QStringLiteral("The Account number entered is invalid. Check the details you have entered.");
    // A BSB of 012000 is itself refused and 012001 is the first to pass. An account number may
    // have a hyphen between digits, but not at the start or doubled, and may not be all zeros.
    const struct {
        int tag;
        const char* text;
        QString message;
    } cases[] = {
        {35, "12345", sixDigits}, {35, "012000", above}, {35, "012001", {}}, {36, "000", account},
        {36, "-12", account},     {36, "1--2", account}, {36, "12-34", {}},
    };
    auto& dialogs = qarn::test::Dialogs();
    StartHost(227);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        dialogs.Reset();
        driver->Show(227);
        if (!row.message.isEmpty())
            dialogs.Answer(mrOk);
        driver->Type(row.tag, row.text);
        QWidget* edit = driver->Control(row.tag);
        driver->Control(37)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        if (row.message.isEmpty()) {
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            continue;
        }
        // ASSERT, because the lines below read the first box and need it to exist.
        ASSERT_EQ(dialogs.Shown().size(), 1);
        EXPECT_EQ(dialogs.Shown()[0].text, row.message);
        EXPECT_EQ(dialogs.Shown()[0].type, mtCustom);
        EXPECT_EQ(dialogs.Shown()[0].caption, "Qarn 2015");
        EXPECT_EQ(QApplication::focusWidget(), edit);
        // The refused number is removed so that the page can be shown again for the next case.
        static_cast<TTaxEdit*>(edit)->clear();
    }
}

TEST_F(PersonalDetailsTest, RefundAccountTakesAllThreeDetailsOrNoneAndRoutesOn)
{
    auto& dialogs = qarn::test::Dialogs();
    // Page 216 is shown first so that Back from 227 has a page to return to.
    StartHost(216);
    driver->Show(227);
    // The account name is the detail left out, so the message comes with the focus on that edit.
    driver->Type(35, "062000");
    driver->Type(36, "12345678");
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 227);
    EXPECT_EQ(Texts(), QStringList{"BSB number, account number and account name must be present."});
    EXPECT_EQ(dialogs.Shown()[0].type, mtError);
    EXPECT_EQ(FocusName(), "TaxEdit1");

    PressBack();
    EXPECT_EQ(driver->Page(), 216) << "Back is allowed with partial details";

    // Complete details tick 34 and none at all tick 33. The way on is 228 with a spouse, 310 with
    // downloads and 350 with neither.
    const struct {
        const char* name;
        const char* spouse;
        bool downloads;
        int page;
        int tick;
    } routes[] = {{"J Smith", "Anne", false, 228, 34}, {"", "", true, 310, 33}, {"", "", false, 350, 33}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.page);
        // Removes the partial details typed above and the previous route's ticks, so each route
        // starts from an empty store.
        FreeFields(false);
        dialogs.Reset();
        SetFieldStr(262, QString::fromLatin1(route.spouse));
        if (route.downloads)
            SetFieldChecked(2349);
        driver->Show(227);
        if (*route.name) {
            driver->Type(35, "062000");
            driver->Type(36, "12345678");
            driver->Type(37, route.name);
        }
        driver->Press("btnNext");
        EXPECT_EQ(Global::PageIndex(), route.page);
        EXPECT_TRUE(FieldChecked(route.tick));
        // The other tick must be off, as the two answers exclude each other.
        EXPECT_FALSE(FieldChecked(route.tick == 33 ? 34 : 33));
    }
}

TEST_F(PersonalDetailsTest, TheAttentionTextFollowsTheEditAndF8ReadsItInABox)
{
    StartHost(227);
    auto* attention = Named<TTextLbl>("AttentionTextLbl");
    driver->Type(35, "062000");
    EXPECT_TRUE(attention->isVisible());
    // Both edits share one label, which holds a section for each of them: typing in 35 shows
    // section 1 and typing in 36 section 2.
    EXPECT_EQ(attention->CurrentSection(), 1);
    driver->Type(36, "1");
    EXPECT_TRUE(attention->isVisible());
    EXPECT_EQ(attention->CurrentSection(), 2);
    qarn::test::Dialogs().Answer(mrOk);
    // The key is sent to the account number edit, so the box is to read the section that belongs
    // to that edit.
    QTest::keyClick(driver->Control(36), Qt::Key_F8);
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_TRUE(qarn::test::Dialogs().Shown()[0].text.contains("nine digits"));
}

TEST_F(PersonalDetailsTest, TheNeedToLodgeQuestionsRouteAsAnswered)
{
    // Both ticks are set in advance so that the Yes on page 205 has something to clear.
    SetFieldChecked(700);
    SetFieldChecked(701);
    StartHost(205);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 218);
    EXPECT_FALSE(FieldChecked(700));
    EXPECT_FALSE(FieldChecked(701));

    driver->Show(205);
    // The pages reached by answering No again and again from 205. Pages 208 and 210 are missing
    // because a Yes leads to them.
    for (const int page : {206, 207, 209, 211, 212, 213, 214, 216}) {
        // Here the driver still stands on 206, where the previous No led; the press that goes to
        // 207 comes after this check.
        if (page == 207) {
            // Page 206 names the year as the year's own variable does.
            const QString question = Named<TTextLbl>("lblQuestion")->GetPlainText();
            EXPECT_TRUE(question.contains(QString::fromUtf8("during 2014\u201315?"))) << question.toStdString();
        }
        driver->Press("btnNo");
        EXPECT_EQ(driver->Page(), page);
    }
    // Page 216 ends the run of questions, so Back is the one way off it.
    EXPECT_FALSE(host->findChild<QWidget*>("btnNext")->isVisible());
    EXPECT_FALSE(host->findChild<QWidget*>("btnNo")->isVisible());
    EXPECT_TRUE(host->findChild<QWidget*>("btnPrev")->isVisible());

    // A Yes on 207 or 209 opens a second question, 208 or 210. A No to either of those goes on to
    // 212 and passes over 211.
    const struct {
        int page;
        const char* button;
        int to;
    } answers[] = {{206, "btnYes", 218}, {207, "btnYes", 208}, {208, "btnYes", 218}, {208, "btnNo", 212},
                   {209, "btnYes", 210}, {210, "btnYes", 218}, {210, "btnNo", 212},  {211, "btnYes", 218},
                   {212, "btnYes", 218}, {213, "btnYes", 218}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.page);
        driver->Show(answer.page);
        driver->Press(answer.button);
        EXPECT_EQ(driver->Page(), answer.to);
    }

    // Field 922 keeps the answer given on page 207, 1 for Yes and 2 for No. Answering again the
    // other way must overwrite it.
    driver->Show(207);
    driver->Press("btnYes");
    EXPECT_EQ(GetFieldNum(922), 1);
    driver->Show(207);
    driver->Press("btnNo");
    EXPECT_EQ(GetFieldNum(922), 2) << "the last answer counts";
}

TEST_F(PersonalDetailsTest, EveryPersonalDetailsPageIsPictured)
{
    // Enough for each page to be left forward.
    ScreenFixtureUnit::FillPersonalDetails();
    SetFieldChecked(17);
    // The home address page's answer that nothing has changed, without which it would refuse to be
    // left.
    SetFieldChecked(2861);
    StartHost(201);
    // Page 227 comes between 204 and 205 and not in number order. The store is filled once, and
    // all the pages are shown from it.
    for (const int page : {201, 203, 204, 227, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 216}) {
        driver->Show(page);
        EXPECT_EQ(driver->Page(), page);
        // An empty result counts as a picture that was not saved, so the test fails then. The
        // page's number goes into the name, as in page_201.
        EXPECT_FALSE(qarn::test::SaveScreenshot(&window, QStringLiteral("page_%1").arg(page)).isEmpty());
    }
}
