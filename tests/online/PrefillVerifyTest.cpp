// The tax file number check of the Medicare card page against the local agency: the
// sign-in page chosen, the flags stored, and the service's codes.
#include "OnlineTestAgency.h"

#include "prefill/PrefillVerify.h"

#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"

#include "online/RequiredInstaller.h"
#include "../support/ScriptedDialogs.h"

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace PrefillVerifyTestUnit {

TScriptedAnswer Answer(bool myGov, int registrations = 0, bool firstTime = false)
{
    return TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X62001/X62008", myGov ? "true" : "false"},
                                     {TElementOverride::TKind::Set, "X62001/X62007", QString::number(registrations)},
                                     {TElementOverride::TKind::Set, "X62001/X62004", firstTime ? "true" : "false"}});
}

} // namespace PrefillVerifyTestUnit

class PrefillVerifyTest : public ServiceSessionTest {
protected:
    void SetUp() override
    {
        ServiceSessionTest::SetUp();
        InterviewHost().ShowNewScreen = [this] { ++Shown; };
        Global::SetPageIndex(322);
    }
    void TearDown() override
    {
        InterviewHost() = TInterviewHostHooks();
        ServiceSessionTest::TearDown();
    }
    int Shown = 0;
};

TEST_F(PrefillVerifyTest, TheSignInPageFollowsMyGovIdentityAndMethod)
{
    using namespace PrefillVerifyTestUnit;
    struct TCase {
        bool MyGov;
        const char* RegistrationId;
        const char* Latest;
        const char* First;
        bool Legacy; // field 3016
        int Page;
    };
    const QList<TCase> cases = {
        {true, "R1", "myGov", "myGov", false, 340}, {true, "R1", "myGov", "legacy", false, 318},
        {true, "R1", "legacy", "", false, 318},     {true, "", "", "", false, 339},
        {false, "R1", "", "", true, 318},           {false, "R1", "", "", false, 311},
        {false, "", "", "", true, 311},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.MyGov << " " << c.RegistrationId << " " << c.Latest << "/" << c.First);
        SetFieldStr(1481, c.RegistrationId);
        SetFieldStr(3007, c.Latest);
        SetFieldStr(3008, c.First);
        if (c.Legacy)
            SetFieldChecked(3016);
        else
            SetFieldUnchecked(3016);
        Global::SetPageIndex(322);
        Agency->Enqueue(TAgencyOperation::VerifyTFN, Answer(c.MyGov));
        EXPECT_TRUE(VerifyTFNForPrefill());
        EXPECT_EQ(Global::PageIndex(), c.Page);
    }
    EXPECT_EQ(Shown, 0);
}

TEST_F(PrefillVerifyTest, TheAnswerSetsTheFlags)
{
    using namespace PrefillVerifyTestUnit;
    struct TCase {
        int Registrations;
        bool FirstTime;
        bool ManyChecked;
    };
    for (const TCase& c : {TCase{5, true, true}, TCase{4, false, false}}) {
        SCOPED_TRACE(c.Registrations);
        Agency->Enqueue(TAgencyOperation::VerifyTFN, Answer(true, c.Registrations, c.FirstTime));
        EXPECT_TRUE(VerifyTFNForPrefill());
        EXPECT_EQ(FieldChecked(3002), c.ManyChecked);
        EXPECT_EQ(FieldChecked(2663), c.FirstTime);
        EXPECT_EQ(GetFieldStr(1484), c.FirstTime ? "Y" : "N");
        EXPECT_TRUE(FieldChecked(3001));  // the agency's authentication service is enabled
        EXPECT_FALSE(FieldChecked(2667)); // and available
    }
}

TEST_F(PrefillVerifyTest, ServiceCodes)
{
    auto coded = [](int code) {
        return TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", QString::number(code)},
                                         {TElementOverride::TKind::Set, "X02003", "Service says no"},
                                         {TElementOverride::TKind::Set, "X02007", "https://update.example/q.bin"},
                                         {TElementOverride::TKind::Set, "X02008", "abc123"}});
    };
    Agency->Enqueue(TAgencyOperation::VerifyTFN, coded(2081));
    EXPECT_FALSE(VerifyTFNForPrefill());
    EXPECT_EQ(Global::PageIndex(), 315);
    EXPECT_EQ(Shown, 1);

    // 3067: the update's place stored and its page shown before the message.
    Global::SetPageIndex(322);
    Agency->Enqueue(TAgencyOperation::VerifyTFN, coded(3067));
    Dialogs().Answer(mrOk);
    EXPECT_FALSE(VerifyTFNForPrefill());
    EXPECT_EQ(Global::PageIndex(), 52);
    EXPECT_EQ(Shown, 2);
    EXPECT_EQ(GetFieldStr(2862), "abc123");
    EXPECT_EQ(GetFieldStr(2863), "https://update.example/q.bin");
    EXPECT_TRUE(RequiredInstallerFromThisRun());
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().last().text, "Service says no");

    Global::SetPageIndex(322);
    Agency->Enqueue(TAgencyOperation::VerifyTFN, coded(5041));
    Dialogs().Answer(mrOk);
    EXPECT_FALSE(VerifyTFNForPrefill());
    EXPECT_EQ(Global::PageIndex(), 322);
    EXPECT_EQ(Dialogs().Shown().last().type, mtWarning);

    Agency->Enqueue(TAgencyOperation::VerifyTFN, coded(9001));
    Dialogs().Answer(mrOk);
    EXPECT_FALSE(VerifyTFNForPrefill());
    EXPECT_EQ(Global::PageIndex(), 322);
    EXPECT_TRUE(Dialogs().Shown().last().text.contains("during the verification process"));
    EXPECT_EQ(Shown, 2);
}
