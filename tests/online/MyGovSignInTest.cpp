// The myGov sign-in of the pre-fill screen against the local agency: what is sent, what
// is stored, and where each of the service's codes leads.
#include "OnlineTestAgency.h"

#include "prefill/MyGovSignIn.h"
#include "prefill/DownloadStatus.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillRun.h"
#include "prefill/PrefillSection.h"
#include "prefill/PrefillVerify.h"

#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "online/RegistrationInput.h"

#include "../support/ScriptedDialogs.h"

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace MyGovSignInTestUnit {

// Keeps the agency's default answer and sets four elements in it. The message, link and reference
// go out with any code, so a test can tell which codes make the program use them: "abc123" must
// reach field 2862 for 3067 and stay out for the others.
TScriptedAnswer Coded(int code)
{
    return TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", QString::number(code)},
                                     {TElementOverride::TKind::Set, "X02003", "<J1>Signed <bold>out</bold>"},
                                     {TElementOverride::TKind::Set, "X02007", "https://update.example/q.bin"},
                                     {TElementOverride::TKind::Set, "X02008", "abc123"}});
}

} // namespace MyGovSignInTestUnit

// Fixture that records what RunMyGovSignIn does to the interview: the pages it shows, the button
// states it asks for and the last focus request. The lists grow over several runs in one test
// unless the test clears them.
class MyGovSignInTest : public ServiceSessionTest {
protected:
    void SetUp() override
    {
        ServiceSessionTest::SetUp();
        // Stores the page index at the moment of the call, so Shown holds the pages in the order
        // they were displayed.
        InterviewHost().ShowNewScreen = [this] { Shown << Global::PageIndex(); };
        // Folds both states into one value: true means that Next and Back were enabled together.
        InterviewHost().SetButtonStates = [this](bool next, bool back) { Buttons << (next && back); };
        // Question 3, screen 40 is page index 340. A sign-in that leads nowhere must leave the
        // index there and show no screen.
        Global::SetQuestionAndScreen(3, 40);
        SetFieldStr(27, "05/07/1980");
    }
    void TearDown() override
    {
        // The hooks capture this fixture, which is destroyed after the test, so they are dropped
        // before the base class shuts down.
        InterviewHost() = TInterviewHostHooks();
        ServiceSessionTest::TearDown();
    }

    // Runs one sign-in from the pre-fill page. Page and SignedIn are left unset, which is what
    // makes a success go on to the pre-fill download; the lodge test sets both. The screen is a
    // local, and the tests check results as soon as this returns.
    void Run()
    {
        TMyGovSignInScreen screen;
        screen.UserName = QStringLiteral("ann.citizen");
        screen.Password = QStringLiteral("My-Gov-Secret!");
        screen.IsShown = [] { return true; };
        screen.SetOwnButtons = [this](bool enabled) { OwnButtons << enabled; };
        screen.FocusUserName = [this] { Focus = "user"; };
        RunMyGovSignIn(screen);
    }

    QList<int> Shown;
    QList<bool> Buttons;
    QList<bool> OwnButtons;
    QString Focus;
};

// Nothing is queued, so the agency gives its default answer, which is a successful sign-in with an
// issued password.
TEST_F(MyGovSignInTest, SuccessStoresTheSignInAndDownloads)
{
    SetFieldLst(PrefillConfigField, new QStringList());
    SetFieldStr(3008, "legacy");
    // A code left from an earlier attempt must not survive a success. Blank text also converts to
    // 0 in the check below.
    SetFieldNum(3013, 5076);
    Run();
    EXPECT_EQ(GetFieldStr(1482), "KVOPASS123456789");
    EXPECT_EQ(GetFieldStr(1481), "1");
    EXPECT_EQ(GetFieldStr(3007), "myGov");
    EXPECT_EQ(GetFieldStr(3008), "legacy") << "the first sign-in method is kept";
    EXPECT_EQ(GetFieldAll(3013).trimmed().toInt(), 0);
    // Fatal on a mismatch because first() is called on this list further down, and that needs an
    // entry.
    ASSERT_EQ(Agency->Requests(TAgencyOperation::GetITRData).size(), 1);
    EXPECT_EQ(Global::PageIndex(), 324);
    EXPECT_EQ(Shown, QList<int>{324});
    EXPECT_EQ(GetPreFillAttribute("prefillStatus", "TPAR").isEmpty(), false);
    // The issued password reaches the pre-fill request; the myGov password is only sent.
    EXPECT_TRUE(Agency->Requests(TAgencyOperation::GetITRData).first().Body.contains("KVOPASS123456789"));
    EXPECT_TRUE(Agency->Requests(TAgencyOperation::AuthenticateMyGovCredentials).first().Body.contains("My-Gov-Secret!"));
    EXPECT_FALSE(ReadLog().contains("My-Gov-Secret!"));
    // The page's own buttons go off before the call and must be on again at the end.
    EXPECT_EQ(OwnButtons.first(), false);
    EXPECT_EQ(OwnButtons.last(), true);
    EXPECT_EQ(Buttons.last(), true);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    // A first sign-in records its method.
    SetFieldStr(3008, QString());
    Run();
    EXPECT_EQ(GetFieldStr(3008), "myGov");
}

// Each code is answered once and must lead to its page without a password being stored or a
// download started. Code 5070 depends on the return as well: it leads to 311, or to 318 when a
// legacy verification is held.
TEST_F(MyGovSignInTest, ServiceCodesAreRouted)
{
    using namespace MyGovSignInTestUnit;
    struct TCase {
        int Code;
        bool LegacyVerified;
        int Page;
        // Message boxes expected, which is also the number of answers queued for them.
        int Boxes;
    };
    const QList<TCase> cases = {
        {2081, false, 315, 0}, {5011, false, 341, 0}, {5076, false, 341, 0}, {5078, false, 341, 0},
        {5082, false, 341, 0}, {5070, false, 311, 0}, {5070, true, 318, 0},  {5075, false, 320, 0},
        {3067, false, 52, 1},  {4999, false, 340, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Code << (c.LegacyVerified ? " legacy" : ""));
        // The previous case has moved the interview, so position, records and fields go back to
        // their start before each round.
        Global::SetQuestionAndScreen(3, 40);
        Shown.clear();
        Focus.clear();
        SetFieldStr(1482, QString());
        SetFieldStr(2862, QString());
        SetFieldUnchecked(3009);
        // A legacy verification: a registration and the legacy box.
        SetFieldStr(1481, c.LegacyVerified ? "7" : "");
        if (c.LegacyVerified)
            SetFieldChecked(3016);
        else
            SetFieldUnchecked(3016);
        // The reset comes before the answers are queued, so that boxes and answers of the previous
        // case do not count in this one.
        Dialogs().Reset();
        for (int i = 0; i < c.Boxes; ++i)
            Dialogs().Answer(mrOk);
        Agency->Enqueue(TAgencyOperation::AuthenticateMyGovCredentials, Coded(c.Code));
        Run();
        EXPECT_EQ(Global::PageIndex(), c.Page);
        // One screen change per routed code. For 4999 the page stays 340, so no screen may be
        // shown at all.
        EXPECT_EQ(Shown, c.Page == 340 ? QList<int>{} : QList<int>{c.Page});
        ASSERT_EQ(Dialogs().Shown().size(), c.Boxes);
        // The service's code is kept in field 3013 whatever page it leads to.
        EXPECT_EQ(GetFieldAll(3013).trimmed(), QString::number(c.Code));
        EXPECT_TRUE(GetFieldStr(1482).isEmpty());
        // 5075 is the one code here that checks field 3009.
        EXPECT_EQ(FieldChecked(3009), c.Code == 5075);
        EXPECT_EQ(GetFieldStr(2862), c.Code == 3067 ? "abc123" : "");
        EXPECT_EQ(Focus, c.Code == 4999 ? "user" : "");
        if (c.Code == 4999) {
            EXPECT_TRUE(Dialogs().Shown().first().text.contains("verification"));
        }
    }
    // Covers all the cases above, since the agency keeps its request list for the whole test.
    EXPECT_TRUE(Agency->Requests(TAgencyOperation::GetITRData).isEmpty());
}

// Field 16 holds the country. When it names one overseas, the registration input gets postcode
// 9999 and state VIC, and the same values must appear in the request that is sent.
TEST_F(MyGovSignInTest, OverseasAddressIsSentWithPlaceholderPostcodeAndState)
{
    SetFieldStr(16, "NEW ZEALAND");
    SetFieldStr(7, "Citizen");
    TRegistrationInput input = CreateRegistrationInput();
    EXPECT_EQ(input.PostCode, "9999");
    EXPECT_EQ(input.State, "VIC");
    EXPECT_EQ(input.Country, "NEW ZEALAND");
    EXPECT_EQ(input.FamilyName, "Citizen");
    // 5011 ends the run after the authentication request, so no download follows.
    Agency->Enqueue(TAgencyOperation::AuthenticateMyGovCredentials, MyGovSignInTestUnit::Coded(5011));
    Run();
    pugi::xml_document doc;
    // X69012 carries the postcode and X69013 the state.
    const QByteArray body = Agency->Requests(TAgencyOperation::AuthenticateMyGovCredentials).last().Body;
    ASSERT_TRUE(doc.load_buffer(body.constData(), size_t(body.size())));
    EXPECT_STREQ(OnlineXml::Find(doc, "X69012").child_value(), "9999");
    EXPECT_STREQ(OnlineXml::Find(doc, "X69013").child_value(), "VIC");

    // A local address keeps its own.
    SetFieldStr(16, QString());
    SetFieldStr(15, "3000");
    SetFieldStr(14, "VIC");
    input = CreateRegistrationInput();
    EXPECT_EQ(input.PostCode, "3000");
    // With no country set, a blank state stays blank: the VIC placeholder belongs to overseas
    // addresses.
    SetFieldStr(14, QString());
    EXPECT_TRUE(CreateRegistrationInput().State.isEmpty());
}

// A failed connection ends like an unknown code: one box to answer, page 340 kept, focus on the
// user name and the page's buttons enabled again.
TEST_F(MyGovSignInTest, AStoppedAgencySendsNothingFurther)
{
    Agency->Stop();
    Dialogs().Answer(mrOk);
    Run();
    EXPECT_EQ(Global::PageIndex(), 340);
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_EQ(Focus, "user");
    EXPECT_TRUE(GetFieldStr(1482).isEmpty());
    EXPECT_EQ(OwnButtons.last(), true);
}

// The same sign-in from page 8240 uses the lodgement's own pages: 5011 leads to 8241 here and to
// 341 in pre-fill. A success hands the issued password to SignedIn instead of downloading.
TEST_F(MyGovSignInTest, LodgePageRoutesAndLodgesWithTheIssuedPassword)
{
    using namespace MyGovSignInTestUnit;
    // The callback copies the pointer, so the caller's string must live until the run returns. It
    // stays empty unless SignedIn is called.
    const auto runLodge = [this](QString* lodgedWith) {
        TMyGovSignInScreen screen;
        screen.Page = 8240;
        screen.UserName = QStringLiteral("ann.citizen");
        screen.Password = QStringLiteral("My-Gov-Secret!");
        screen.IsShown = [] { return true; };
        screen.FocusUserName = [this] { Focus = "user"; };
        screen.SignedIn = [lodgedWith](const QString& pic) { *lodgedWith = pic; };
        RunMyGovSignIn(screen);
    };
    struct TCase {
        int Code;
        bool LegacyVerified;
        int Page;
    };
    for (const TCase& c : {TCase{2081, false, 8215}, TCase{5011, false, 8241}, TCase{5076, false, 8241},
                           TCase{5070, false, 8205}, TCase{5070, true, 8212}, TCase{5075, false, 8214}}) {
        SCOPED_TRACE(c.Code);
        Global::SetPageIndex(8240);
        SetFieldStr(1481, c.LegacyVerified ? "7" : "");
        if (c.LegacyVerified)
            SetFieldChecked(3016);
        else
            SetFieldUnchecked(3016);
        Agency->Enqueue(TAgencyOperation::AuthenticateMyGovCredentials, Coded(c.Code));
        QString lodgedWith;
        runLodge(&lodgedWith);
        EXPECT_EQ(Global::PageIndex(), c.Page);
        // Unlike the pre-fill page, 5075 leaves field 3009 unchecked here.
        EXPECT_FALSE(FieldChecked(3009));
        EXPECT_TRUE(lodgedWith.isEmpty());
    }
    // An unknown code: the box without Help, the focus on the user name.
    Global::SetPageIndex(8240);
    Dialogs().Answer(mrOk);
    Agency->Enqueue(TAgencyOperation::AuthenticateMyGovCredentials, Coded(4999));
    QString lodgedWith;
    runLodge(&lodgedWith);
    EXPECT_EQ(Global::PageIndex(), 8240);
    EXPECT_EQ(Focus, "user");
    // The boxes are not reset within this test, so a count of one also shows that the six routed
    // codes above raised none.
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    // Success: the lodge step with the issued password, no pre-fill request.
    runLodge(&lodgedWith);
    EXPECT_EQ(lodgedWith, "KVOPASS123456789");
    EXPECT_EQ(GetFieldStr(3007), "myGov");
    EXPECT_TRUE(Agency->Requests(TAgencyOperation::GetITRData).isEmpty());
}

// Follows one return through number check, sign-in, download, save and reopening, to show that the
// downloaded data survives in the file.
TEST_F(MyGovSignInTest, FromTheNumberCheckToTheSavedDownload)
{
    // The return is on disk before the download.
    CurrentFileName = Folder.filePath("prefill.tax");
    ASSERT_TRUE(SaveData(CurrentFileName, false, true));
    SetFieldLst(PrefillConfigField, new QStringList());

    // The number check after page 322: myGov is on and the identity not yet verified.
    Global::SetPageIndex(322);
    ASSERT_TRUE(VerifyTFNForPrefill());
    EXPECT_EQ(Global::PageIndex(), 339);
    // The test steps from 339 to the sign-in page itself, as no screen is there to do it.
    Global::SetPageIndex(340);
    Run();
    EXPECT_EQ(Shown, QList<int>{324});
    ASSERT_NE(LoadPrefillDataFromFieldsArray(), nullptr);
    // Page 324 writes what came down to the file.
    SaveDownloadedReturn();

    // Empties the stored response in memory. The null check proves it is gone, so what is found
    // after LoadData must have come from the file.
    SetFieldLst(StoredResponseField, new QStringList());
    ASSERT_EQ(LoadPrefillDataFromFieldsArray(), nullptr);
    // The return's own number, from field 1, is supplied for the load and cleared straight after.
    TypedTFN = GetFieldStr(1);
    LoadData(CurrentFileName, false);
    TypedTFN.clear();
    EXPECT_NE(LoadPrefillDataFromFieldsArray(), nullptr);
    EXPECT_EQ(GetFieldStr(3007), "myGov");
    EXPECT_FALSE(DownloadStatusRows().isEmpty());
    // The name is global and points into this test's temporary folder, so it must not stay set.
    CurrentFileName.clear();
}
