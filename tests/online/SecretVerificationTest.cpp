// Verification by questions specific to the taxpayer: the step-2 checks, which edits the
// service's data types lock, and where the answers of both steps lead.
#include "OnlineTestAgency.h"

#include "prefill/SecretVerification.h"

#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"

#include "../support/ScriptedDialogs.h"

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace SecretVerificationTestUnit {

// Builds one process message as XML text. Both %1 markers are filled by the single arg call, so
// "APS101" gives that code and the description "Text of APS101". The code is inserted without
// escaping and has to be plain text.
QString Message(const QString& code)
{
    return QStringLiteral("<ProcessMessage><MessageCode>%1</MessageCode><Description>Text of %1</Description>"
                          "<SeverityCode>Error</SeverityCode></ProcessMessage>")
        .arg(code);
}

// Overrides for one scripted answer: the service code in X02002, its text in X02003 and, if
// processMessage is not empty, one message appended to the list at the given path. Step 1 uses the
// path under X66001 and step 2 the one under X68001. An empty processMessage leaves the service
// code as the only signal.
QList<TElementOverride> Answer(const char* list, int code, const QString& processMessage)
{
    QList<TElementOverride> overrides{{TElementOverride::TKind::Set, "X02002", QString::number(code)},
                                      {TElementOverride::TKind::Set, "X02003", "Service text"}};
    if (!processMessage.isEmpty())
        overrides.append({TElementOverride::TKind::AddItem, QString::fromLatin1(list), Message(processMessage)});
    return overrides;
}

// One fixed identity for step 1. The outcome table varies the form page and the queued answer, not
// the person.
TRegistrationInput Request()
{
    TRegistrationInput input;
    input.FamilyName = "Lee";
    input.GivenName = "Ann";
    input.DOB = "05/07/1980";
    return input;
}

} // namespace SecretVerificationTestUnit

TEST(SecretChecks, StepTwoFirstFailureWins)
{
    // Fill changes a blank set of answers. An empty Message means that no problem is expected;
    // "gross" and "taxable" stand for long messages that are compared in part.
    struct TCase {
        const char* Name;
        std::function<void(TSecretAnswers&)> Fill;
        const char* Message;
        const char* Focus;
    };
    // Focus names the first edit still missing in an account: with BSB and number given it is
    // edCurrentAccName, with the name alone it is edPriorBsb. A zero amount is refused even beside
    // a filled IRN, as the Centrelink row shows, so one good answer does not excuse another.
    const QList<TCase> cases = {
        {"all empty", [](TSecretAnswers&) {}, "You must enter a value for at least one of the details on this screen.",
         "edCurrentBsb"},
        {"current account without name",
         [](TSecretAnswers& a) { a.CurrentBsb = "012001", a.CurrentAccNo = "1234"; },
         "If any of the BSB, account number and account name is completed, you must complete all three fields.",
         "edCurrentAccName"},
        {"prior name only", [](TSecretAnswers& a) { a.PriorAccName = "Savings"; },
         "If any of the BSB, account number and account name is completed, you must complete all three fields.",
         "edPriorBsb"},
        {"full account", [](TSecretAnswers& a) { a.CurrentBsb = "012001", a.CurrentAccNo = "1", a.CurrentAccName = "A"; },
         "", ""},
        {"gross 0", [](TSecretAnswers& a) { a.CurrentGross = "0"; }, "gross", "edCurrentGross"},
        {"prior Centrelink 0", [](TSecretAnswers& a) { a.PriorTaxAmt = "0", a.CurrentIRN = "I1"; }, "taxable",
         "edPriorTaxAmt"},
        {"gross 12", [](TSecretAnswers& a) { a.CurrentGross = "12"; }, "", ""},
        {"IRN only", [](TSecretAnswers& a) { a.PriorRefNo = "R1"; }, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object for each row keeps the values of the previous Fill out of this one.
        TSecretAnswers a;
        c.Fill(a);
        const auto problem = CheckSecretAnswers(a);
        // True for the empty string. The continue also keeps the code below from reading an
        // optional that holds nothing.
        if (!*c.Message) {
            EXPECT_FALSE(problem.has_value());
            continue;
        }
        // Has to be an ASSERT: the next lines dereference problem, which is undefined when it is
        // empty.
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(c.Focus, problem->Focus);
        // The wording between "for" and the closing words is left open, so the comparison covers
        // both ends only.
        if (QString(c.Message) == "gross")
            EXPECT_TRUE(problem->Message.startsWith("If you enter an amount for PAYG payment summary - Gross payment "
                                                    "for\n") &&
                        problem->Message.endsWith(", the amount you enter must be greater than 0."))
                << problem->Message.toStdString();
        else if (QString(c.Message) == "taxable") {
            EXPECT_TRUE(problem->Message.startsWith("If you enter an amount for Centrelink - Taxable amount for\n"));
        } else {
            EXPECT_EQ(c.Message, problem->Message);
        }
    }
}

TEST(SecretChecks, BsbAndLockedEdits)
{
    // An empty BSB is no error in this check; whether an account is complete is decided by
    // CheckSecretAnswers.
    EXPECT_EQ(std::nullopt, CheckBsb(""));
    EXPECT_EQ(std::nullopt, CheckBsb("012001"));
    // The limit itself is refused: 012000 fails where 012001 above passes. value_or("") turns a
    // missing message into a plain mismatch, and the blank at the end of the text is part of it.
    EXPECT_EQ("The Bank/State/Branch (BSB) number entered must be greater than 012000. Check and correct the number "
              "you have entered in this field. ",
              CheckBsb("012000").value_or(""));
    EXPECT_EQ("The Bank/State/Branch (BSB) number entered is invalid. Check the details you have entered. The BSB "
              "number must contain six digits.",
              CheckBsb("12345").value_or(""));

    const QStringList edits = {"edCurrentGross", "edPriorGross",   "edCurrentTaxAmt",  "edPriorTaxAmt",
                               "edCurrentBsb",   "edPriorBsb",     "edCurrentAccNo",   "edPriorAccNo",
                               "edCurrentAccName", "edPriorAccName", "edCurrentIRN",   "edPriorRefNo"};
    // DNADataTypes is a global pointer. Without an object no edit is locked, so a missing answer
    // about data types leaves the whole screen open.
    DNADataTypes.reset();
    for (const QString& edit : edits)
        EXPECT_FALSE(SecretEditReadOnly(edit)) << edit.toStdString();
    // Once the object exists, an edit is open only if its flag is set. The prior bank flag opens
    // three edits together and the current dividends flag opens edCurrentIRN, which leaves eight
    // of the twelve locked.
    DNADataTypes = std::make_unique<TDNADataTypes>();
    DNADataTypes->HasPriorBankDetails = true;
    DNADataTypes->HasCurrentDividends = true;
    QStringList editable;
    for (const QString& edit : edits)
        if (!SecretEditReadOnly(edit))
            editable << edit;
    // The expected order is that of the edits list, not the order in which the flags were set.
    EXPECT_EQ(QStringList({"edPriorBsb", "edPriorAccNo", "edPriorAccName", "edCurrentIRN"}), editable);
    // Clears the global again, since this test has no fixture to do it.
    DNADataTypes.reset();
}

// The data types and the scripted dialogs are shared by the whole process, so SetUp clears both
// after the base has been set up. TearDown drops the data types again before the base is taken
// down, so no test hands its locks to the next.
class SecretVerificationTest : public ServiceSessionTest {
protected:
    void SetUp() override
    {
        ServiceSessionTest::SetUp();
        DNADataTypes.reset();
        Dialogs().Reset();
    }
    void TearDown() override
    {
        DNADataTypes.reset();
        ServiceSessionTest::TearDown();
    }
};

TEST_F(SecretVerificationTest, StepOneOutcomes)
{
    using namespace SecretVerificationTestUnit;
    // Page is the page index expected after the call, Mark a field that has to be checked, and Box
    // tells whether a message box is expected.
    struct TCase {
        int FormPage;
        int Code;
        const char* Process;
        int Page;
        int Mark; // 0 none
        bool Box;
    };
    // Pages 327 and 8222 are two forms of the same step, and the answer leads to different pages
    // from each: APS101 goes to 328 from the first and to 8223 from the second. An unknown process
    // code or service code 4001 shows a box and stays on the form; an answer with neither code nor
    // message stays without a box.
    const QList<TCase> cases = {
        {327, 0, "APS101", 328, 0, false},     {8222, 0, "APS101", 8223, 0, false},
        {327, 0, "APE013", 330, 2667, false},  {327, 0, "APS102", 330, 2666, false},
        {8222, 0, "APE023", 8225, 2892, false}, {327, 5022, "", 330, 2664, false},
        {8222, 2001, "", 8206, 0, false},      {327, 3067, "", 52, 0, true},
        {327, 0, "APX999", 327, 0, true},      {327, 4001, "", 327, 0, true},
        {327, 0, "", 327, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FormPage << " " << c.Code << " " << c.Process);
        Dialogs().Reset();
        // The reply is queued only where a box is expected, and the check on Shown() below covers
        // the rows without one.
        if (c.Box)
            Dialogs().Answer(mrOk);
        // Fields outlive a row, so a mark left by an earlier one could satisfy the FieldChecked
        // test below.
        for (int mark : {2664, 2666, 2667, 2892})
            SetFieldUnchecked(mark);
        Agency->Enqueue(TAgencyOperation::POIMatch, TScriptedAnswer::Default(Answer("X66001/ProcessMessages", c.Code, c.Process)));
        // Starts one page past the form. A row that is to stay therefore shows that the call sets
        // the index itself: 328 before, 327 after.
        Global::SetPageIndex(c.FormPage + 1);
        // Remembers the length of the log, so that the search below sees just what this call
        // wrote.
        const qsizetype logged = ReadLog().size();
        const TSecretOutcome outcome = MatchRecordOwnership(c.FormPage, Request());
        EXPECT_EQ(c.Page, Global::PageIndex());
        // Keep or Redirect has to be set exactly when the page differs from the form, because
        // these flags tell the caller that the user is moving on.
        EXPECT_EQ(c.Page != c.FormPage, outcome.Keep || outcome.Redirect);
        if (c.Mark) {
            EXPECT_TRUE(FieldChecked(c.Mark));
        }
        EXPECT_EQ(c.Box, !Dialogs().Shown().isEmpty());
        if (c.Box) {
            EXPECT_TRUE(Dialogs().Shown().first().text.startsWith("An error has occurred during the authentication process."));
        }
        if (c.Code == 2001) {
            // The logged text joins the code and the service text without a blank between them.
            EXPECT_TRUE(ReadLog().mid(logged).contains("Verify Identity (Error 2001Service text)"));
        }
    }
}

// VerifyRecordOwnership takes the service call as a function, so the test can count the calls and
// choose the outcome without the agency.
TEST_F(SecretVerificationTest, StepOneKeepsFieldsOnlyWhenMoving)
{
    TFirstTimeDetails d;
    d.Family = "Lee";
    d.Given = "Ann";
    // A value that differs from d.Given, to show whether the field was overwritten.
    SetFieldStr(1472, "Before");
    int calls = 0;
    // With true as the first argument the step passes without asking the service. The comma
    // expression counts the call and then yields a blank outcome.
    EXPECT_TRUE(VerifyRecordOwnership(true, d, [&] { return ++calls, TSecretOutcome{}; }));
    EXPECT_EQ(0, calls);
    // A blank outcome means staying on the form: the result is false and the old field value
    // remains.
    EXPECT_FALSE(VerifyRecordOwnership(false, d, [&] { return ++calls, TSecretOutcome{}; }));
    EXPECT_EQ("Before", GetFieldStr(1472));
    // With the second member of the outcome set the step moves on, and the names from d are
    // written to fields 1472 and 1471.
    EXPECT_TRUE(VerifyRecordOwnership(false, d, [&] { return TSecretOutcome{false, true, false}; }));
    EXPECT_EQ("Ann", GetFieldStr(1472));
    EXPECT_EQ("Lee", GetFieldStr(1471));
    // The last function does not count itself, so the 1 comes from the blank outcome alone.
    EXPECT_EQ(1, calls);
}

TEST_F(SecretVerificationTest, StepTwoMatchIssuesThePassword)
{
    using namespace SecretVerificationTestUnit;
    SetFieldStr(27, "05/07/1980");
    SetFieldStr(1484, "N");
    // The blanks around the name are deliberate: the joined name expected below is "Ann Lee", so
    // the parts have to be trimmed.
    SetFieldStr(1472, " Ann ");
    SetFieldStr(1471, "Lee");
    SetFieldStr(3008, "myGov");
    TSecretAnswers answers;
    answers.CurrentIRN = "I123";
    Agency->Enqueue(TAgencyOperation::SharedSecretAuthentication,
                    TScriptedAnswer::Default(Answer("X68001/ProcessMessages", 0, "APS103")));
    const TSecretOutcome outcome = MatchSecretAnswers(328, answers);
    EXPECT_TRUE(outcome.Matched);
    EXPECT_EQ(317, Global::PageIndex());
    // Field 1472 held the given name before the match and holds the full name after it. Code that
    // needs the given name alone has to read it earlier.
    EXPECT_EQ("Ann Lee", GetFieldStr(1472));
    // Has to hold for the next check to mean something, because a QString contains the empty
    // string.
    EXPECT_FALSE(GetFieldStr(1482).isEmpty());
    // The issued value must not appear in the log.
    EXPECT_FALSE(ReadLog().contains(GetFieldStr(1482)));
    EXPECT_EQ("1", GetFieldStr(1481));
    EXPECT_TRUE(FieldChecked(3016));
    // The match fills 3007 but leaves the value that 3008 already had.
    EXPECT_EQ("legacy", GetFieldStr(3007));
    EXPECT_EQ("myGov", GetFieldStr(3008));

    // Unmatched and redirected answers.
    struct TCase {
        int Code;
        const char* Process;
        int Page;
        int Mark;
        const char* Box;
    };
    // An unknown process code is treated like a failed match and stays on 8223, with another text.
    // The redirecting rows show no box.
    const QList<TCase> cases = {
        {0, "APS104", 8223, 0, "The KVO is unable to match the information you have provided at this point in time."},
        {0, "APE023", 8225, 2892, ""},
        {5023, "", 8225, 2665, ""},
        {2001, "", 8206, 0, ""},
        {0, "APX1", 8223, 0, "An error has occurred during the authentication process."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        Dialogs().Reset();
        if (*c.Box)
            Dialogs().Answer(mrOk);
        // The match above set this field to 1. It is emptied so that the check after the call
        // shows whether an unmatched answer writes it.
        SetFieldStr(1481, "");
        Agency->Enqueue(TAgencyOperation::SharedSecretAuthentication,
                        TScriptedAnswer::Default(Answer("X68001/ProcessMessages", c.Code, c.Process)));
        // The page index is not reset between rows. The last row begins on 8206, left by code
        // 2001, and has to come back to 8223.
        const TSecretOutcome o = MatchSecretAnswers(8223, answers);
        EXPECT_FALSE(o.Matched);
        EXPECT_EQ(c.Page, Global::PageIndex());
        EXPECT_EQ("", GetFieldStr(1481));
        if (c.Mark) {
            EXPECT_TRUE(FieldChecked(c.Mark));
        }
        if (*c.Box) {
            // An ASSERT, because first() must not be called on an empty list.
            ASSERT_FALSE(Dialogs().Shown().isEmpty());
            EXPECT_TRUE(Dialogs().Shown().first().text.startsWith(c.Box));
        } else {
            EXPECT_TRUE(Dialogs().Shown().isEmpty());
        }
    }
}

TEST_F(SecretVerificationTest, StepTwoSendsStepOnesIdentityAndWholeDollars)
{
    using namespace SecretVerificationTestUnit;
    // Step 1 applied corrected names and phone; the personal details differ.
    SetFieldStr(27, "05/07/1980");
    // Fields 7, 576 and 29 hold other values than 1471, 1472 and 1488, so a request built from the
    // wrong set fails the comparisons below.
    SetFieldStr(7, "Else");
    SetFieldStr(576, "Other");
    SetFieldStr(29, "11111111");
    SetFieldStr(1471, "Lee");
    SetFieldStr(1472, "Ann");
    SetFieldStr(1487, "02");
    SetFieldStr(1488, "98765432");
    FirstTimeLodgerFlag = true;
    TSecretAnswers answers;
    // The cents have to be gone in the request: "45000.00" is sent as "45000".
    answers.CurrentGross = "45000.00";
    answers.PriorTaxAmt = "1200";
    Agency->Enqueue(TAgencyOperation::SharedSecretAuthentication,
                    TScriptedAnswer::Default(Answer("X68001/ProcessMessages", 0, "APS104")));
    // APS104 leads to a message box, which needs its reply queued before the call.
    Dialogs().Answer(mrOk);
    MatchSecretAnswers(328, answers);
    // The flag is global and is put back before the first ASSERT, since a failing ASSERT leaves
    // the test at once.
    FirstTimeLodgerFlag = false;
    // pugixml nodes are handles into their document, so doc has to live as long as request,
    // identity and list are used.
    pugi::xml_document doc;
    const pugi::xml_node request =
        OnlineXml::Load(Agency->Requests(TAgencyOperation::SharedSecretAuthentication).last().Body, doc, "X67000");
    ASSERT_TRUE(request);
    const pugi::xml_node identity = OnlineXml::Find(request, "X67002");
    // EXPECT_STREQ compares the text and not the pointers. child_value() of a missing node is an
    // empty string, so an absent element fails here without a crash.
    EXPECT_STREQ("Ann", OnlineXml::Find(identity, "X69004").child_value());
    EXPECT_STREQ("98765432", OnlineXml::Find(identity, "X69016").child_value());
    QStringList values;
    const pugi::xml_node list = OnlineXml::Find(request, "AuthDataTypes");
    for (pugi::xml_node type = list.first_child(); type; type = type.next_sibling())
        values << QString::fromUtf8(OnlineXml::Find(OnlineXml::Find(type, "DataTypeFieldValue"), "Value").child_value());
    // The list is read in document order. The prior amount comes first although the current gross
    // was filled in first.
    EXPECT_EQ(QStringList({"1200", "45000"}), values);
}
