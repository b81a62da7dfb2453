// Verification with a notice of assessment or a tax file number advice: the form checks,
// the fields kept or put back around the call, what the agency receives and where each
// answer leads.
#include "OnlineTestAgency.h"

#include "prefill/NoticeVerification.h"

#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/TaxpayerPredicates.h"

#include "../support/ScriptedDialogs.h"

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace NoticeVerificationTestUnit {

// A first-time form that passes all checks. The cases below start from it and break one or two
// entries, so a failure can be traced to that change.
TFirstTimeDetails FirstTime()
{
    TFirstTimeDetails d;
    d.Title = "Mr";
    d.TitleCode = "1";
    d.Family = "Citizen";
    d.Given = "John";
    d.Other = "Andrew";
    d.AreaCode = "02";
    d.Phone = "98765432";
    d.Email = "john@example.com";
    // Copied from the first entry, because the check compares the two.
    d.ConfirmEmail = d.Email;
    d.TFN = "123 456 782";
    d.DOB = "05/07/1980";
    return d;
}

// A valid form for a prior notice. E-mail and phone are left blank, which is allowed as long as
// both halves of each pair are blank. The reference number is split into groups of 3, 3, 3 and 4
// digits.
TPriorDetails Prior()
{
    TPriorDetails d;
    d.FullName = "Mr John A Citizen";
    d.GivenName = "John";
    d.Day = 14;
    d.Month = 9;
    d.Year = 2014;
    d.Ref[0] = "123";
    d.Ref[1] = "456";
    d.Ref[2] = "789";
    d.Ref[3] = "0123";
    d.TFN = "123 456 782";
    d.DOB = "05/07/1980";
    return d;
}

// A fixed day passed to CheckPrior, so the results do not depend on the clock: 1 November 2015
// still passes and 2 November is refused.
const QDate Today(2015, 11, 1);

} // namespace NoticeVerificationTestUnit

// CheckFirstTime reports a single problem, the first it meets, with the message and the control to
// focus. Where a case breaks two entries, the expected message shows which check runs earlier.
TEST(NoticeChecks, FirstTimeFirstFailureWins)
{
    using namespace NoticeVerificationTestUnit;
    struct TCase {
        const char* Name;
        std::function<void(TFirstTimeDetails&)> Change;
        const char* Message; // empty: passes
        const char* Focus;
    };
    // The third case has both a wrong confirmation and a blank family name, and the e-mail message
    // must win. A name of spaces counts as blank. Both phone cases put the focus on the area code.
    const QList<TCase> cases = {
        {"valid", [](TFirstTimeDetails&) {}, "", ""},
        {"empty e-mail pair", [](TFirstTimeDetails& d) { d.Email.clear(), d.ConfirmEmail.clear(); }, "", ""},
        {"e-mail differs before blank family",
         [](TFirstTimeDetails& d) { d.ConfirmEmail = "x@example.com", d.Family = " "; },
         "Your email address does not match. Re-enter the details.", "edtConfirmEmail"},
        {"blank family", [](TFirstTimeDetails& d) { d.Family = "  "; }, "Family name must be entered.", "edFamily"},
        {"area code without phone", [](TFirstTimeDetails& d) { d.Phone.clear(); },
         "If an area code is entered, then a phone number must also be entered.", "edContactCode"},
        {"phone without area code", [](TFirstTimeDetails& d) { d.AreaCode.clear(); },
         "If a phone number is entered, then an area code must also be entered.", "edContactCode"},
        {"no phone at all", [](TFirstTimeDetails& d) { d.AreaCode.clear(), d.Phone.clear(); }, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh copy for each case, so that changes do not add up.
        TFirstTimeDetails d = FirstTime();
        c.Change(d);
        const auto problem = CheckFirstTime(d);
        // Tests the first character: an empty message stands for a form that passes, and there is
        // then no problem to look into.
        if (!*c.Message) {
            EXPECT_FALSE(problem.has_value());
            continue;
        }
        // Fatal, because the optional is dereferenced next.
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(c.Message, problem->Message);
        EXPECT_EQ(c.Focus, problem->Focus);
    }
}

// The same scheme for the prior-notice form, with the date of issue and the reference number
// added. Here the date mark in field 2445 is updated first, as it would be on the form.
TEST(NoticeChecks, PriorFirstFailureWins)
{
    using namespace NoticeVerificationTestUnit;
    struct TCase {
        const char* Name;
        std::function<void(TPriorDetails&)> Change;
        const char* Message;
        const char* Focus;
    };
    // "blank name" also clears the day, which shows that the name is checked before the date. A
    // short reference group gets the focus itself: "12" in the first leads to edRefNo1, "012" in
    // the fourth to edRefNo4. An area code without a phone number focuses the phone, unlike on the
    // first-time form.
    const QList<TCase> cases = {
        {"valid", [](TPriorDetails&) {}, "", ""},
        {"empty e-mail pair", [](TPriorDetails& d) { d.Email.clear(), d.ConfirmEmail.clear(); }, "", ""},
        {"blank name", [](TPriorDetails& d) { d.FullName = " ", d.Day = 0; },
         "Name must be entered as shown on your notice of assessment.", "edName"},
        {"no month", [](TPriorDetails& d) { d.Month = 0; },
         "Date of issue must be entered as shown on your notice of assessment.", "DateComboBox1"},
        {"31 February", [](TPriorDetails& d) { d.Day = 31, d.Month = 2; }, "'31/02/2014' is not a valid date.",
         "DateComboBox1"},
        {"after today", [](TPriorDetails& d) { d.Day = 2, d.Month = 11, d.Year = 2015; },
         "The date you have entered is after today's date.\nYou will not be able to lodge your return using Qarn 2015 "
         "if the notice of assessment\nyou are using was issued after today's date.",
         "DateComboBox1"},
        {"today", [](TPriorDetails& d) { d.Day = 1, d.Month = 11, d.Year = 2015; }, "", ""},
        {"groups 2,3,3,4", [](TPriorDetails& d) { d.Ref[0] = "12"; },
         "Reference number must be entered as shown on your notice of assessment.", "edRefNo1"},
        {"fourth group of 3", [](TPriorDetails& d) { d.Ref[3] = "012"; },
         "Reference number must be entered as shown on your notice of assessment.", "edRefNo4"},
        {"area code without phone", [](TPriorDetails& d) { d.AreaCode = "02"; },
         "Daytime phone number is required. If you prefer, you can leave both area code and number fields blank for "
         "the daytime phone number.",
         "edContactPhone"},
        {"phone without area code", [](TPriorDetails& d) { d.Phone = "98765432"; },
         "Area code is required. If you prefer, you can leave both area code and number fields blank for the daytime "
         "phone number.",
         "edContactCode"},
        {"e-mail differs", [](TPriorDetails& d) { d.Email = "a@example.com"; },
         "Your email address does not match. Re-enter the details.", "edtConfirmEmail"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPriorDetails d = Prior();
        c.Change(d);
        // The lists' exit marks the date before Next.
        SetFieldUnchecked(2445);
        const bool editable = UpdateDateOfIssueMark(d);
        // The result tells whether the reference boxes may be edited: a date must be given and
        // must not be marked as wrong. For 31 February the mark is set, so it must be false.
        EXPECT_EQ(editable, !d.DateOfIssue().isEmpty() && !FieldChecked(2445));
        const auto problem = CheckPrior(d, Today);
        if (!*c.Message) {
            EXPECT_FALSE(problem.has_value());
            continue;
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(c.Message, problem->Message);
        EXPECT_EQ(c.Focus, problem->Focus);
    }
    // The years offered run in ascending order, with both ends included.
    EXPECT_EQ(QStringList({"2010", "2011", "2012", "2013", "2014", "2015"}), NoticeYears());
}

// One form is changed step by step, so the mark from one step is still there when the next begins.
TEST(NoticeChecks, InvalidDateMarksAndKeepsReferencesLocked)
{
    using namespace NoticeVerificationTestUnit;
    TPriorDetails d = Prior();
    d.Day = 31;
    d.Month = 2;
    EXPECT_FALSE(UpdateDateOfIssueMark(d));
    EXPECT_TRUE(FieldChecked(2445));
    // The month is still February, so this makes 28/02/2014. A valid date must remove the mark
    // that 31 February left, not merely avoid setting a new one.
    d.Day = 28;
    EXPECT_TRUE(UpdateDateOfIssueMark(d));
    EXPECT_FALSE(FieldChecked(2445));
    // An incomplete date locks the reference boxes too.
    d.Year = 0;
    EXPECT_FALSE(UpdateDateOfIssueMark(d));
}

// VerifyAfterChecks takes a leaving flag, a step that writes the form to the fields and the call
// itself. It writes before it calls, and puts the old values back if the outcome is not to be
// kept. Its return value says whether the page may be left.
TEST(NoticeProtocol, FieldsKeptOnlyWhenTheCallKeepsThem)
{
    using namespace NoticeVerificationTestUnit;
    // Earlier values, so that a restore can be told from fields that were never written.
    SetFieldStr(1472, "Before");
    SetFieldStr(1489, "old@example.com");
    const auto apply = [] { ApplyPrior(Prior()); };
    // Counts how often the agency step is run. The lambdas raise it and return their outcome in
    // one expression.
    int calls = 0;

    // Saving or closing: the page may go, nothing applied, no call.
    EXPECT_TRUE(VerifyAfterChecks(true, apply, [&] { return ++calls, TNoticeOutcome{true}; }));
    EXPECT_EQ(0, calls);
    EXPECT_EQ("Before", GetFieldStr(1472));

    // An outcome that stays: the copy goes back.
    EXPECT_FALSE(VerifyAfterChecks(false, apply, [&] {
        ++calls;
        // Checked inside the call: the new values must already be in the fields while the request
        // is made. Day 14, month 9 and year 2014 are stored as 14/09/2014.
        EXPECT_EQ("Mr John A Citizen", GetFieldStr(1472));
        EXPECT_EQ("14/09/2014", GetFieldStr(1477));
        EXPECT_EQ("0123", GetFieldStr(2335));
        return TNoticeOutcome{false};
    }));
    EXPECT_EQ(1, calls);
    // All three go back, including 1477, which was blank before and must be blank again.
    EXPECT_EQ("Before", GetFieldStr(1472));
    EXPECT_EQ("old@example.com", GetFieldStr(1489));
    EXPECT_EQ("", GetFieldStr(1477));

    // Kept.
    EXPECT_TRUE(VerifyAfterChecks(false, apply, [&] { return ++calls, TNoticeOutcome{true}; }));
    EXPECT_EQ("Mr John A Citizen", GetFieldStr(1472));
    // The form's blank e-mail overwrites the old address, so a kept outcome clears the field
    // rather than leaving the earlier value.
    EXPECT_EQ("", GetFieldStr(1489));

    // The first-time form's fields.
    ApplyFirstTime(FirstTime());
    // Just the year of 05/07/1980 goes to this field. The next one takes the title's code "1", not
    // the text "Mr", and the tax file number keeps its spaces.
    EXPECT_EQ("1980", GetFieldStr(1486));
    EXPECT_EQ("1", GetFieldStr(1485));
    EXPECT_EQ("John", GetFieldStr(2169));
    EXPECT_EQ("Citizen", GetFieldStr(1471));
    EXPECT_EQ("123 456 782", GetFieldStr(1475));
}

// Adds a taxpayer with an overseas address and a mobile number to the session. The request
// builders take these from the fields, since the forms do not supply them.
class NoticeVerificationTest : public ServiceSessionTest {
protected:
    void SetUp() override
    {
        ServiceSessionTest::SetUp();
        SetFieldStr(6, "MR");
        SetFieldStr(7, "Citizen");
        SetFieldStr(576, "John");
        SetFieldStr(577, "Andrew");
        SetFieldStr(16, "New Zealand");
        SetFieldStr(3000, "0412345678");
        SetFieldStr(27, "05/07/1980");
    }

    // Parses the newest notice request into the caller's document and returns its X63001 element.
    // The node is a handle into that document, so the document must outlive it, and parsing again
    // makes older nodes unusable. At least one request must have been sent, because last() needs
    // an entry.
    pugi::xml_node LastNOA(pugi::xml_document& doc)
    {
        return OnlineXml::Find(
            OnlineXml::Load(Agency->Requests(TAgencyOperation::NOAAuthentication).last().Body, doc, "X63000"),
            "X63001");
    }
};

// Checks both the input built from each form and the XML that arrives, as some values are filled
// in or joined on the way.
TEST_F(NoticeVerificationTest, WhatTheAgencyReceives)
{
    using namespace NoticeVerificationTestUnit;
    const TRegistrationInput prior = PriorRequest(Prior());
    EXPECT_EQ("R", prior.RegistrationType);
    EXPECT_FALSE(prior.IsFirstTimeLodger);
    // The form holds "John", but the prior request leaves the given name out and sends the full
    // name as printed on the notice.
    EXPECT_EQ("", prior.GivenName);
    EXPECT_EQ("0412345678", prior.Mobile);
    RegisterWithNotice(TNoticeForm::Prior, 314, prior);
    pugi::xml_document doc;
    pugi::xml_node noa = LastNOA(doc);
    ASSERT_TRUE(noa);
    // The overseas address from SetUp is sent with the placeholder postcode and state.
    EXPECT_STREQ("9999", OnlineXml::Find(noa, "X69012").child_value());
    EXPECT_STREQ("VIC", OnlineXml::Find(noa, "X69013").child_value());
    // The four groups are joined without separators: 123, 456, 789 and 0123 become 1234567890123.
    EXPECT_STREQ("1234567890123", OnlineXml::Find(noa, "X69019").child_value());
    EXPECT_STREQ("Mr John A Citizen", OnlineXml::Find(noa, "X69006").child_value());
    // Compares the date alone, so a time after it does not matter.
    EXPECT_TRUE(QString::fromUtf8(OnlineXml::Find(noa, "X69022").child_value()).startsWith("2014-09-14"));

    const TRegistrationInput first = FirstTimeRequest(FirstTime());
    EXPECT_EQ("F", first.RegistrationType);
    EXPECT_TRUE(first.IsFirstTimeLodger);
    // The first-time form has no name as on a notice, so NameOnNOA supplies it. The next check
    // rules out that two empty texts are being compared.
    EXPECT_EQ(NameOnNOA(), first.NameOnNoticeOfAssessment);
    EXPECT_FALSE(first.NameOnNoticeOfAssessment.isEmpty());
    EXPECT_EQ("Mr", first.Title);
    RegisterWithNotice(TNoticeForm::FirstTime, 8207, first);
    // The document is parsed anew here, so the node must be fetched again before it is used.
    noa = LastNOA(doc);
    EXPECT_STREQ("John", OnlineXml::Find(noa, "X69004").child_value());
    EXPECT_STREQ("98765432", OnlineXml::Find(noa, "X69016").child_value());
    EXPECT_STREQ("john@example.com", OnlineXml::Find(noa, "X69017").child_value());
}

// Runs RegisterWithNotice against one scripted code per case. The destination depends on where the
// form was opened: success leads from 313 to 317 but from 8208 to 8211, and 2001 from 314 to 312
// but from 8207 to 8206. Code 3067 ends on page 52 from either side.
TEST_F(NoticeVerificationTest, Outcomes)
{
    using namespace NoticeVerificationTestUnit;
    struct TCase {
        TNoticeForm Form;
        int FormPage;
        int Code;
        // Expected Keep of the outcome: false where the user stays on the form, which is when
        // VerifyAfterChecks puts the fields back.
        bool Keep;
        int Page;
        int Box; // -1 none, else the box type
    };
    // Code 5041 is a warning on the first-time form and an error on the prior one, so the box type
    // depends on the form as well as on the code.
    const QList<TCase> cases = {
        {TNoticeForm::FirstTime, 313, 0, true, 317, -1},    {TNoticeForm::Prior, 8208, 0, true, 8211, -1},
        {TNoticeForm::FirstTime, 8207, 2001, true, 8206, -1}, {TNoticeForm::Prior, 314, 2001, true, 312, -1},
        {TNoticeForm::FirstTime, 313, 3067, true, 52, mtInformation},
        {TNoticeForm::Prior, 8208, 3067, true, 52, mtInformation},
        {TNoticeForm::FirstTime, 313, 5041, false, 313, mtWarning}, {TNoticeForm::Prior, 314, 5041, false, 314, mtError},
        {TNoticeForm::Prior, 8208, 4001, false, 8208, mtError},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FormPage << " " << c.Code);
        Dialogs().Reset();
        if (c.Box >= 0)
            Dialogs().Answer(mrOk);
        // Clears what a success writes, so that values from an earlier case cannot satisfy the
        // checks of a later one.
        SetFieldStr(1481, "");
        SetFieldStr(1482, "");
        SetFieldUnchecked(3016);
        SetFieldStr(3007, "");
        // A method is already held, so even the successful cases must leave it alone.
        SetFieldStr(3008, "myGov");
        SetFieldStr(2862, "");
        // The answer carries 4711 with the failing codes too. Field 1481 must stay empty for
        // those, which shows that the code is looked at before anything is stored.
        QList<TElementOverride> overrides{{TElementOverride::TKind::Set, "X02002", QString::number(c.Code)},
                                          {TElementOverride::TKind::Set, "X02003", "Service text"},
                                          {TElementOverride::TKind::Set, "X64002", "4711"}};
        Agency->Enqueue(TAgencyOperation::NOAAuthentication, TScriptedAnswer::Default(overrides));
        // Starts one page past the form, so a case that stays must really set the page: for 313
        // with 5041 the index starts at 314 and has to end at 313.
        Global::SetPageIndex(c.FormPage + 1);
        const TNoticeOutcome outcome = RegisterWithNotice(
            c.Form, c.FormPage, c.Form == TNoticeForm::Prior ? PriorRequest(Prior()) : FirstTimeRequest(FirstTime()));
        EXPECT_EQ(c.Keep, outcome.Keep);
        EXPECT_EQ(c.Page, Global::PageIndex());
        const bool success = c.Code == 0;
        EXPECT_EQ(success, !GetFieldStr(1482).isEmpty());
        EXPECT_EQ(success ? "4711" : "", GetFieldStr(1481));
        EXPECT_EQ(success, FieldChecked(3016));
        EXPECT_EQ(success ? "legacy" : "", GetFieldStr(3007));
        EXPECT_EQ("myGov", GetFieldStr(3008));
        if (c.Box < 0) {
            EXPECT_TRUE(Dialogs().Shown().isEmpty());
        } else {
            // Fatal, because first() needs a box to read.
            ASSERT_FALSE(Dialogs().Shown().isEmpty());
            EXPECT_EQ(c.Box, Dialogs().Shown().first().type);
            EXPECT_TRUE(Dialogs().Shown().first().text.contains("Service text"));
        }
    }
    // A first sign-in method is written only when none is held.
    SetFieldStr(3008, "");
    // With no overrides the default answer counts as a success.
    Agency->Enqueue(TAgencyOperation::NOAAuthentication, TScriptedAnswer::Default({}));
    RegisterWithNotice(TNoticeForm::FirstTime, 313, FirstTimeRequest(FirstTime()));
    EXPECT_EQ("legacy", GetFieldStr(3008));
}
