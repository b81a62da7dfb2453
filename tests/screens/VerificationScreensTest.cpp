// The identity verification forms driven as a user would (313, 314, 327, 328 and their
// lodge twins): the checks of Next with their messages and focus, what the forms hand
// to the service, the fields kept or put back around the call, where each outcome
// leads, and the step-2 edits the service's data types lock. The service is a double
// behind the forms' seam; what the agency receives is tested with the online client.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/TaxpayerPredicates.h"
#include "screens/online/VerificationForms.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace VerificationScreensTestUnit {

using qarn::test::Dialogs;

// Stands in for the pages around the forms that other work builds.
class TQVerificationStandIn : public TQuestionScreen {
public:
    explicit TQVerificationStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two arguments joined by a dot spell the string in StandIn, which the page rows in SetUp use
// to name this screen, so all three change together.
QARN_REGISTER_SCREEN(TestQnVerificationStandIn, TQVerificationStandIn)

const char* const StandIn = "TestQnVerificationStandIn.TQVerificationStandIn";

// SetUp puts three recording lambdas into the shared VerificationCalls() table, a test sets the
// answer members below, drives a form, and then reads what the lambdas stored. The answer is read
// at the moment of the call, so a test may change it between two presses of Next.
class VerificationScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // These rows cover the pages around the forms, such as those reached by Back, Change or an
        // outcome. The numbers of the forms under test, such as 313 or 8223, are not listed.
        ScreenFixtureUnit::LoadDefinition({{52, StandIn, "Back, Next"},   {310, StandIn, "Back, Next"},
                                           {311, StandIn, "Back, Next"},  {312, StandIn, "Back, Next"},
                                           {317, StandIn, "Back, Next"},  {325, StandIn, "Back, Next"},
                                           {329, StandIn, "Back, Next"},  {330, StandIn, "Back, Next"},
                                           {391, StandIn, "Back, Next"},
                                           {8206, StandIn, "Back, Next"}, {8211, StandIn, "Back, Next"},
                                           {8221, StandIn, "Back, Next"}, {8225, StandIn, "Back, Next"},
                                           {8230, StandIn, "Back, Next"}});
        // This pointer is global and the step-2 forms lock their edits by it, so a value left from
        // another test would change which edits accept typing.
        DNADataTypes.reset();
        // The forms fill themselves from these personal details. The expectations depend on them:
        // MR is handed over as "Mr", the birth date gives the year 1980, and Andrew passes through
        // untouched as the other name.
        SetFieldStr(1, "123 456 782");
        SetFieldStr(27, "05/07/1980");
        SetFieldStr(6, "MR");
        SetFieldStr(7, "Citizen");
        SetFieldStr(576, "John");
        SetFieldStr(577, "Andrew");
        SetFieldStr(16, "New Zealand");
        // A reference, not a copy: the assignments below change the table that the forms call
        // through.
        TVerificationCalls& calls = VerificationCalls();
        calls.Register = [this](TNoticeForm form, int formPage, const TRegistrationInput& request) {
            Called(formPage);
            Form = form;
            Request = request;
            // Built from Keep when the form calls, not when SetUp runs.
            return TNoticeOutcome{Keep};
        };
        calls.MatchRecord = [this](int formPage, const TRegistrationInput& request) {
            Called(formPage);
            Request = request;
            // Step 1 answers with Keep and Redirect. The third value is the one step 2 fills from
            // Matched, so it stays false here.
            return TSecretOutcome{Keep, Redirect, false};
        };
        calls.MatchAnswers = [this](int formPage, const TSecretAnswers& answers) {
            Called(formPage);
            Answers = answers;
            // Step 2 has nothing to keep, so the first value is fixed at false and the result
            // rests on Redirect and Matched.
            return TSecretOutcome{false, Redirect, Matched};
        };
        // A fixed day keeps the date checks repeatable. The "after today" case below picks 2
        // November 2015, one day later, and the expected list of years ends at 2015.
        calls.Today = [] { return QDate(2015, 11, 1); };
    }
    void TearDown() override
    {
        // The lambdas hold a pointer to this fixture object, so they are dropped here, before it
        // is destroyed.
        VerificationCalls() = TVerificationCalls();
        DNADataTypes.reset();
        ScreenTest::TearDown();
    }

    // What the double does with a call: the page the answer chose (0 stays) and the
    // fields as the call found them.
    void Called(int formPage)
    {
        ++Calls;
        FormPage = formPage;
        // Read inside the call, because a form may put the old value back afterwards. This copy is
        // what lets a test tell "applied, then restored" from "never applied".
        AppliedName = GetFieldStr(1472);
        // With Chosen at 0 the index is set to the form's own page, which is how staying put is
        // expressed. With 317 the form finds that page index after the call.
        Global::SetPageIndex(Chosen ? Chosen : formPage);
    }

    // Next pressed with the box of a refused check answered.
    void NextRefused()
    {
        // The reset drops texts recorded earlier, so Texts() afterwards holds just this press. The
        // answer has to be queued before the press, since the message box opens while Next is
        // being handled.
        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        driver->Press("btnNext");
    }

    // The prior-lodger form filled so that it passes.
    void FillPrior()
    {
        // The date comes before the reference groups because those edits are read-only until day,
        // month and year are all chosen.
        Choose("DateComboBox1", "14");
        Choose("MthComboBox1", "September");
        Choose("YearComboBox1", "2014");
        // Groups of 3, 3, 3 and 4 digits, handed to the service joined as 1234567890123.
        const char* groups[4][2] = {{"edRefNo1", "123"}, {"edRefNo2", "456"}, {"edRefNo3", "789"}, {"edRefNo4", "0123"}};
        for (const auto& [edit, digits] : groups)
            TypeInto(edit, digits);
    }

    // Counts calls through all three entry points together. Nothing in Go resets it, so a test
    // either zeroes it per case or expects a running total.
    int Calls = 0;
    int FormPage = 0;
    // Written by Register alone; the two match calls leave it as it was.
    TNoticeForm Form = TNoticeForm::FirstTime;
    // Shared by Register and MatchRecord and replaced as a whole by each call, so no value of an
    // earlier request survives in it.
    TRegistrationInput Request;
    TSecretAnswers Answers;
    // Field 1472 as it stood during the latest call.
    QString AppliedName;
    // The double's answer.
    int Chosen = 0;
    // Used by Register and MatchRecord. A step-1 form also keeps its fields when this is false but
    // Redirect is true, as the 8222 row shows further down.
    bool Keep = false;
    bool Redirect = false;
    // Reaches the forms through MatchAnswers alone.
    bool Matched = false;
};

} // namespace VerificationScreensTestUnit

using namespace VerificationScreensTestUnit;

// Each row breaks one rule on an otherwise acceptable form and names the message and the edit that
// must get the focus. Rows with an empty message prove the opposite: the service is called once
// and no box appears.
TEST_F(VerificationScreensTest, NoticeChecksFirstFailureWins)
{
    struct TCase {
        const char* Name;
        int Page;
        std::function<void()> Type;
        const char* Message; // empty: passes, the service is asked
        const char* Focus;
    };
    const char* const phoneMissing = "Daytime phone number is required. If you prefer, you can leave both area code "
                                     "and number fields blank for the daytime phone number.";
    // The Type lambdas run later, after the page is open, since they type into its edits.
    const QList<TCase> cases = {
        {"differing e-mail", 313,
         [this] {
             TypeInto("edEmail", "john@example.com");
             TypeInto("edtConfirmEmail", "jon@example.com");
         },
         "Your email address does not match. Re-enter the details.", "edtConfirmEmail"},
        {"blank family", 8207, [] {}, "Family name must be entered.", "edFamily"},
        {"area code alone", 313, [this] { TypeInto("edContactCode", "02"); },
         "If an area code is entered, then a phone number must also be entered.", "edContactCode"},
        {"phone alone", 313, [this] { TypeInto("edContactPhone", "98765432"); },
         "If a phone number is entered, then an area code must also be entered.", "edContactCode"},
        {"empty e-mail pair", 313, [] {}, "", ""},
        {"31 February", 314,
         [this] {
             // The valid date 14/09/2014 is entered first so that the groups open and take their
             // digits. Changing day and month afterwards leaves the year, which gives the
             // 31/02/2014 quoted in the message.
             FillPrior();
             Choose("DateComboBox1", "31");
             Choose("MthComboBox1", "February");
         },
         "'31/02/2014' is not a valid date.", "DateComboBox1"},
        {"after today", 8208,
         [this] {
             // Ends at 02/11/2015 against a today of 01/11/2015, the smallest step that must be
             // refused.
             FillPrior();
             Choose("DateComboBox1", "02");
             Choose("MthComboBox1", "November");
             Choose("YearComboBox1", "2015");
         },
         "The date you have entered is after today's date.\nYou will not be able to lodge your return using Qarn 2015 "
         "if the notice of assessment\nyou are using was issued after today's date.",
         "DateComboBox1"},
        {"groups 2, 3, 3, 4", 314,
         [this] {
             // Shortens the first group from three digits to two, so 12 digits remain where 13 are
             // needed.
             FillPrior();
             TypeInto("edRefNo1", "12");
         },
         "Reference number must be entered as shown on your notice of assessment.", "edRefNo1"},
        {"prior area code alone", 314,
         [this] {
             // The same input as "area code alone" on 313, but the prior-lodger form has its own
             // message and sends the focus to the phone edit instead of the area code.
             FillPrior();
             TypeInto("edContactCode", "02");
         },
         phoneMissing, "edContactPhone"},
        {"prior empty e-mail pair", 8208, [this] { FillPrior(); }, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Left first: the form stores its e-mail pair.
        Go(311);
        // The form takes the family name from the personal details, so blanking field 7 before the
        // page opens produces the blank edit without typing.
        SetFieldStr(7, QString(c.Name) == "blank family" ? "" : "Citizen");
        // Cleared on each pass so that the "31 February" row can show that its own refusal set it.
        SetFieldUnchecked(2445);
        // Leftovers of the previous row would otherwise prefill the form. Fields 1471 and 1472
        // must also be empty for the checks below that a refused Next stored nothing.
        for (const int field : {1471, 1472, 2852, 2864, 28, 29})
            SetFieldStr(field, "");
        Calls = 0;
        Go(c.Page);
        c.Type();
        if (!*c.Message) {
            Dialogs().Reset();
            driver->Press("btnNext");
            EXPECT_EQ(1, Calls);
            EXPECT_TRUE(Texts().isEmpty());
            continue;
        }
        NextRefused();
        EXPECT_EQ(QStringList{c.Message}, Texts());
        EXPECT_EQ(c.Focus, FocusName());
        EXPECT_EQ(c.Page, driver->Page());
        // Nothing is applied or sent.
        EXPECT_EQ(0, Calls);
        EXPECT_EQ("", GetFieldStr(1472));
        EXPECT_EQ("", GetFieldStr(1471));
        // Wrapped in QString so that the text is compared and not the pointer.
        if (QString(c.Name) == "31 February") {
            EXPECT_TRUE(FieldChecked(2445));
            // The groups typed for the valid date stay open.
            EXPECT_FALSE(Named<TTaxEdit>("edRefNo1")->isReadOnly());
        }
    }
    Go(314);
    QStringList years;
    for (int i = 0; i < Named<TQarnComboBox>("YearComboBox1")->count(); ++i)
        years << Named<TQarnComboBox>("YearComboBox1")->itemText(i);
    EXPECT_EQ(QStringList({"2010", "2011", "2012", "2013", "2014", "2015"}), years);
    // The groups open only once a date of issue is chosen.
    EXPECT_TRUE(Named<TTaxEdit>("edRefNo1")->isReadOnly());
    // Day and month alone do not make a date: the groups must still be closed after these two and
    // open with the year.
    Choose("DateComboBox1", "14");
    Choose("MthComboBox1", "September");
    EXPECT_TRUE(Named<TTaxEdit>("edRefNo4")->isReadOnly());
    Choose("YearComboBox1", "2014");
    EXPECT_FALSE(Named<TTaxEdit>("edRefNo4")->isReadOnly());
}

// One continuous run through four calls. The counter is never reset and later steps read fields
// stored by earlier ones, so the blocks cannot be reordered.
TEST_F(VerificationScreensTest, WhatTheFormsHandToTheService)
{
    // Keep stays true for the whole test. Without it the fields checked after each call, such as
    // 1487 and 1472, would have been put back.
    Keep = true;
    Chosen = 317;
    Go(313);
    qarn::test::SaveScreenshot(&window, "page_313");
    TypeInto("edGiven", "Jon");
    TypeInto("edContactCode", "02");
    TypeInto("edContactPhone", "98765432");
    TypeInto("edEmail", "jon@example.com");
    TypeInto("edtConfirmEmail", "jon@example.com");
    driver->Press("btnNext");
    ASSERT_EQ(1, Calls);
    EXPECT_EQ(TNoticeForm::FirstTime, Form);
    EXPECT_EQ(313, FormPage);
    EXPECT_EQ("F", Request.RegistrationType);
    EXPECT_EQ("Jon", Request.GivenName);
    EXPECT_EQ("Andrew", Request.OtherName);
    EXPECT_EQ("Citizen", Request.FamilyName);
    // Field 6 holds MR in capitals; the request carries the title in mixed case.
    EXPECT_EQ("Mr", Request.Title);
    EXPECT_EQ(NameOnNOA(), Request.NameOnNoticeOfAssessment);
    // Neither the form steps above nor this fixture's own details enter a postcode or a state, yet
    // the request carries both.
    EXPECT_EQ("9999", Request.PostCode);
    EXPECT_EQ("VIC", Request.State);
    EXPECT_EQ("jon@example.com", Request.Email);
    // Applied before the call.
    EXPECT_EQ("Jon", AppliedName);
    // The year part of the birth date 05/07/1980.
    EXPECT_EQ("1980", GetFieldStr(1486));
    EXPECT_EQ("02", GetFieldStr(1487));

    Chosen = 8211;
    // Verified before: the form starts from the personal details.
    SetFieldStr(1481, "7");
    Go(8208);
    qarn::test::SaveScreenshot(&window, "page_8208");
    // The first form stored Jon as the given name, but a verified user gets the name built from
    // the personal details again.
    EXPECT_EQ(NameOnNOA(), Named<TTaxEdit>("edName")->text());
    FillPrior();
    driver->Press("btnNext");
    ASSERT_EQ(2, Calls);
    EXPECT_EQ(TNoticeForm::Prior, Form);
    EXPECT_EQ(8208, FormPage);
    EXPECT_EQ("R", Request.RegistrationType);
    EXPECT_EQ("1234567890123", Request.ReferenceNumber);
    EXPECT_EQ("14/09/2014", Request.DateOfIssue);
    // The prior-lodger form hands over one full name and leaves the separate name parts empty,
    // unlike the first-time form.
    EXPECT_EQ(NameOnNOA(), Request.FullName);
    EXPECT_EQ("", Request.GivenName);
    EXPECT_EQ(8211, driver->Page());

    // A later attempt, not yet verified, starts from the details of the earlier one.
    SetFieldStr(1481, "");
    Go(314);
    EXPECT_EQ(NameOnNOA(), Named<TTaxEdit>("edName")->text());
    EXPECT_EQ("14", Named<TQarnComboBox>("DateComboBox1")->currentText());
    EXPECT_EQ("September", Named<TQarnComboBox>("MthComboBox1")->currentText());
    EXPECT_EQ("0123", Named<TTaxEdit>("edRefNo4")->text());
    // The stored date of issue is back in the boxes, so the groups open without anything being
    // chosen.
    EXPECT_FALSE(Named<TTaxEdit>("edRefNo4")->isReadOnly());

    // The double moves step 1 straight on to 328, so step 2 below opens from the real flow and not
    // by a jump.
    Chosen = 328;
    Go(327);
    qarn::test::SaveScreenshot(&window, "page_327");
    TypeInto("edFamily", "Lee");
    TypeInto("edGiven", "Ann");
    driver->Press("btnNext");
    ASSERT_EQ(3, Calls);
    EXPECT_EQ("Lee", Request.FamilyName);
    EXPECT_EQ("Ann", Request.GivenName);
    EXPECT_EQ("05/07/1980", Request.DOB);
    EXPECT_EQ("9999", Request.PostCode);
    EXPECT_EQ(328, driver->Page());
    EXPECT_EQ("Ann", GetFieldStr(1472));
    EXPECT_EQ("Lee", GetFieldStr(1471));

    // Step 2 shows step 1's identity and hands over the answers as typed.
    qarn::test::SaveScreenshot(&window, "page_328");
    EXPECT_TRUE(Named<TTextLbl>("SectionATextLbl")->GetPlainText().contains("Family name: Lee"));
    TypeInto("edCurrentIRN", "I123");
    TypeInto("edPriorBsb", "012001");
    TypeInto("edPriorAccNo", "1234");
    TypeInto("edPriorAccName", "Savings");
    Matched = true;
    Chosen = 317;
    driver->Press("btnNext");
    ASSERT_EQ(4, Calls);
    EXPECT_EQ("I123", Answers.CurrentIRN);
    EXPECT_EQ("012001", Answers.PriorBsb);
    EXPECT_EQ("Savings", Answers.PriorAccName);
    EXPECT_EQ(317, driver->Page());
}

// Shown is the page expected after Next: the same as Chosen when the double moves on, or the
// form's own page when Chosen is 0.
TEST_F(VerificationScreensTest, FieldsKeptOnlyWhenTheOutcomeMovesOn)
{
    struct TCase {
        int Page;
        bool Keep, Redirect, Matched;
        int Chosen;
        int Shown;
    };
    const QList<TCase> cases = {
        {313, true, false, false, 317, 317},   // password issued
        {8207, true, false, false, 8206, 8206}, // locked out
        {314, true, false, false, 52, 52},     // update needed
        {8208, false, false, false, 0, 8208},  // 5041 and every other code
        {327, true, false, false, 328, 328},   // matched: step 2
        {8222, false, true, false, 8225, 8225}, // 5022: the attention page
        {327, false, false, false, 0, 327},    // not matched
        {328, false, false, true, 317, 317},   // step 2 matched
        {8223, false, true, false, 8206, 8206}, // step 2 locked out
        {8223, false, false, false, 0, 8223},  // step 2 not matched
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Page);
        // No earlier attempt: the forms start from the personal details.
        for (const int field : {1472, 1476, 1477, 1483, 1487, 1488})
            SetFieldStr(field, "");
        // The double must hold this row's answer before Next is pressed.
        Keep = c.Keep, Redirect = c.Redirect, Matched = c.Matched, Chosen = c.Chosen;
        Go(c.Page);
        // Set after the form has loaded, so the edits still show the personal details while the
        // store says "Before". Applying the form overwrites the marker, and restoring brings it
        // back.
        SetFieldStr(1472, "Before");
        if (c.Page == 314 || c.Page == 8208)
            FillPrior();
        // One answer is enough to get past the check that refuses a step-2 form with all twelve
        // edits empty.
        if (c.Page == 328 || c.Page == 8223)
            TypeInto("edCurrentIRN", "I123");
        driver->Press("btnNext");
        EXPECT_EQ(c.Shown, driver->Page());
        const bool stepTwo = c.Page == 328 || c.Page == 8223;
        // For step 1, moving to another page is the sign that the values stay. Row 8222 has Keep
        // false but redirects to 8225, so it counts as kept.
        const bool kept = c.Shown != c.Page && !stepTwo;
        if (stepTwo) {
            // Step 2 neither applies nor restores.
            EXPECT_EQ("Before", GetFieldStr(1472));
        } else if (kept) {
            EXPECT_NE("Before", GetFieldStr(1472));
        } else {
            EXPECT_EQ("Before", GetFieldStr(1472));
            // Without this line a form that never applied its edits would pass as well.
            EXPECT_NE("Before", AppliedName);
        }
    }
}

TEST_F(VerificationScreensTest, BackAndChangeNeverCall)
{
    // Back before any Next, and after a Next that a check refused: no check, no call.
    SetFieldStr(3015, "prefill");
    Go(314);
    PressBack();
    EXPECT_EQ(310, driver->Page());
    Go(8208);
    // Field 3015 tells where the user came from. Here "prefill" leads back to 310, "lodgement" to
    // 8230 and "alerts" to 391.
    SetFieldStr(3015, "lodgement");
    NextRefused();
    EXPECT_EQ(8208, driver->Page());
    // Forgets the box of the refused Next, so that the empty Texts() below speaks for the Backs.
    Dialogs().Reset();
    PressBack();
    EXPECT_EQ(8230, driver->Page());
    SetFieldStr(3015, "alerts");
    Go(8222);
    PressBack();
    EXPECT_EQ(391, driver->Page());
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(0, Calls);
    EXPECT_GE(LogLinesWith("UserYesNo - isBtnNextClicked = False"), 2);

    // Change: to the page that corrects the tax file number, without the checks.
    for (const int page : {313, 8222}) {
        Go(page);
        // Clicked directly and not through the driver's Press, so the test itself has to wait for
        // the next screen.
        Named<TTaxButton>("btnChangeDOBTFN")->click();
        driver->WaitForNewScreen();
        EXPECT_EQ(page < 8000 ? 325 : 8221, driver->Page());
    }
    EXPECT_EQ(0, Calls);
    EXPECT_TRUE(Texts().isEmpty());
}

// An amount of 0 is refused while an empty amount passes, provided some other edit is filled: the
// last row leaves gross empty and enters just a reference number.
TEST_F(VerificationScreensTest, StepTwoChecks)
{
    struct TCase {
        const char* Name;
        std::function<void()> Type;
        const char* Message;
        const char* Focus;
    };
    const QList<TCase> cases = {
        {"all twelve empty", [] {},
         "You must enter a value for at least one of the details on this screen.", "edCurrentBsb"},
        {"current account without name",
         [this] {
             TypeInto("edCurrentBsb", "012001");
             TypeInto("edCurrentAccNo", "1234");
         },
         "If any of the BSB, account number and account name is completed, you must complete all three fields.",
         "edCurrentAccName"},
        {"gross 0", [this] { TypeInto("edCurrentGross", "0"); },
         "If you enter an amount for PAYG payment summary - Gross payment for\n", "edCurrentGross"},
        {"gross empty", [this] { TypeInto("edPriorRefNo", "R1"); }, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Calls = 0;
        Go(328);
        c.Type();
        if (!*c.Message) {
            Dialogs().Reset();
            driver->Press("btnNext");
            EXPECT_EQ(1, Calls);
            continue;
        }
        NextRefused();
        // Has to stop the test on failure, because first() on an empty list is undefined. Only the
        // start of the message is compared, as the gross text runs on past its line break.
        ASSERT_EQ(1, Texts().size());
        EXPECT_TRUE(Texts().first().startsWith(c.Message)) << Texts().first().toStdString();
        EXPECT_EQ(c.Focus, FocusName());
        EXPECT_EQ(0, Calls);
    }

    // The BSB is checked when it is left.
    const struct {
        // The limit itself is refused and the next number accepted: 012000 fails, 012001 passes.
        // Five digits fail with a different message.
        const char* Bsb;
        const char* Message;
    } bsbs[] = {
        {"012000", "The Bank/State/Branch (BSB) number entered must be greater than 012000. Check and correct the "
                   "number you have entered in this field. "},
        {"12345", "The Bank/State/Branch (BSB) number entered is invalid. Check the details you have entered. The BSB "
                  "number must contain six digits."},
        {"012001", ""},
    };
    for (const auto& b : bsbs) {
        SCOPED_TRACE(b.Bsb);
        // The last case's refused number stays unchecked: it goes unstored.
        host->UnloadChild(false);
        Go(8223);
        Dialogs().Reset();
        if (*b.Message)
            Dialogs().Answer(mrOk);
        TypeInto("edCurrentBsb", b.Bsb);
        // Typing into the account number takes the focus out of the BSB, which triggers its check.
        // A refusal sends the focus back, so the edit that ends up focused tells the two results
        // apart.
        TypeInto("edCurrentAccNo", "1");
        QCoreApplication::processEvents();
        EXPECT_EQ(*b.Message ? QStringList{b.Message} : QStringList(), Texts());
        EXPECT_EQ(*b.Message ? "edCurrentBsb" : "edCurrentAccNo", FocusName());
    }
}

TEST_F(VerificationScreensTest, StepTwoEditsFollowTheServicesDataTypes)
{
    const QStringList edits = {"edCurrentGross", "edPriorGross",   "edCurrentTaxAmt",  "edPriorTaxAmt",
                               "edCurrentBsb",   "edPriorBsb",     "edCurrentAccNo",   "edPriorAccNo",
                               "edCurrentAccName", "edPriorAccName", "edCurrentIRN",   "edPriorRefNo"};
    // Walks the names in the order of the list above, so the expected lists must keep that order
    // too.
    const auto editable = [&] {
        QStringList open;
        for (const QString& name : edits)
            if (!Named<TTaxEdit>(name.toLatin1().constData())->isReadOnly())
                open << name;
        return open;
    };
    // No step-1 match in this run: all twelve editable.
    Go(328);
    EXPECT_EQ(edits, editable());
    EXPECT_EQ(1, Named<TTextLbl>("TextLbl1")->CurrentSection());

    // Set before the page opens. The two flags open four edits: the prior bank details give BSB,
    // account number and name, and the current payment summary gives the current gross. The other
    // eight stay locked.
    DNADataTypes = std::make_unique<TDNADataTypes>();
    DNADataTypes->HasPriorBankDetails = true;
    DNADataTypes->HasCurrentPAYGSummary = true;
    Go(8223);
    qarn::test::SaveScreenshot(&window, "page_8223");
    EXPECT_EQ(QStringList({"edCurrentGross", "edPriorBsb", "edPriorAccNo", "edPriorAccName"}), editable());
    EXPECT_EQ(2, Named<TTextLbl>("TextLbl1")->CurrentSection());
}

TEST_F(VerificationScreensTest, AStepOneCallThatThrowsPutsTheFieldsBack)
{
    // Replaces the double from SetUp for this test. It counts and records by itself, and leaves
    // the page index alone because the throw comes before any answer.
    VerificationCalls().MatchRecord = [this](int, const TRegistrationInput&) -> TSecretOutcome {
        ++Calls;
        AppliedName = GetFieldStr(1472);
        throw std::runtime_error("connection reset");
    };
    for (const int field : {1472, 1476, 1477, 1483, 1487, 1488})
        SetFieldStr(field, "");
    Go(327);
    SetFieldStr(1472, "Before");
    // The exception must end inside the form's handling of Next. The form then stays on 327 and
    // restores the marker, just as it does for an answer of "not matched".
    driver->Press("btnNext");
    EXPECT_EQ(1, Calls);
    EXPECT_EQ(327, driver->Page());
    EXPECT_NE("Before", AppliedName);
    EXPECT_EQ("Before", GetFieldStr(1472));
}

TEST_F(VerificationScreensTest, ContactEditsCheckedWhenLeft)
{
    const QString example = "Enter a valid email address in the form: name@example.com.au.";
    const QString blank = "If you do not have an email address, leave this field blank.";
    struct TCase {
        int Page;
        const char* Edit;
        const char* Typed;
        QString Message; // empty: accepted
    };
    // The same mistake reads differently by form: 313 puts a line break between the two sentences
    // and 327 a space.
    const QList<TCase> cases = {
        {313, "edEmail", "ann@example", example + "\n" + blank},
        {327, "edEmail", "ann@@example.com", example + " " + blank},
        {8208, "edEmail", "ann@example.com", ""},
        {314, "edMobile", "0312345678", "Your Australian mobile phone number should start with '04' and be followed by "
                                        "8 numeric characters."},
        {8222, "edMobile", "0412345678", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        // The last case's refused entry stays unchecked: it goes unstored.
        if (host)
            host->UnloadChild(false);
        Go(311);
        // A stored address would open the confirmation edit from the start and defeat the check
        // below that it begins disabled.
        for (const int field : {2852, 2864, 1489})
            SetFieldStr(field, "");
        Go(c.Page);
        auto* confirm = Named<TTaxEdit>("edtConfirmEmail");
        EXPECT_FALSE(confirm->isEnabled());
        Dialogs().Reset();
        if (!c.Message.isEmpty())
            Dialogs().Answer(mrOk);
        TypeInto(c.Edit, c.Typed);
        // Tab moves the focus on, and leaving the edit is what runs its check.
        QTest::keyClick(Named<TTaxEdit>(c.Edit), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(c.Message.isEmpty() ? QStringList() : QStringList{c.Message}, Texts());
        if (!c.Message.isEmpty()) {
            EXPECT_EQ(c.Edit, FocusName());
        }
        // The confirmation opens only for a valid address.
        EXPECT_EQ(QString(c.Typed) == "ann@example.com", confirm->isEnabled());
    }
}
