// The start of lodging online against the local agency: the connection prompt, the
// sign-in page chosen from the verification answer, the flags it leaves in the return
// and the service's codes.
#include "LodgmentSession.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "online/QarnVerify.h"
#include "online/RegistrationInput.h"
#include "shell/InterviewForm.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace LodgmentStartTestUnit {

// By default the answer has no registrations and the service available, so a case names only what
// it varies. The booleans travel as the texts "true" and "false".
TScriptedAnswer Answer(bool myGov, int registrations = 0, bool available = true)
{
    return TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X62001/X62008", myGov ? "true" : "false"},
                                     {TElementOverride::TKind::Set, "X62001/X62007", QString::number(registrations)},
                                     {TElementOverride::TKind::Set, "X62001/X62006", available ? "true" : "false"}});
}

// Each code carries the same message, link and hash, so a test can tell which of them the page
// uses for that code.
TScriptedAnswer Coded(int code)
{
    return TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", QString::number(code)},
                                     {TElementOverride::TKind::Set, "X02003", "Service says no"},
                                     {TElementOverride::TKind::Set, "X02007", "https://update.example/q.bin"},
                                     {TElementOverride::TKind::Set, "X02008", "abc123"}});
}

class LodgmentStartTest : public LodgmentSessionTest {
protected:
    // Yes on page 8230; the page then current.
    int Lodge()
    {
        // Visiting 8230 again each time lets one test lodge repeatedly. A result of 8230 means
        // that Yes led nowhere.
        Visit(8230);
        driver->Press(QStringLiteral("btnYes"));
        return driver->Page();
    }
};

} // namespace LodgmentStartTestUnit

using namespace LodgmentStartTestUnit;

TEST_F(LodgmentStartTest, TheSignInPageFollowsMyGovIdentityAndMethod)
{
    struct Case {
        bool myGov;
        const char* registrationId;
        bool legacyFlag; // field 3016
        const char* latest;
        const char* first;
        int page;
    };
    // Without a myGov identity field 3016 decides: 8212 when checked, 8205 when not, even with an
    // empty registration id. With one, the row without an id gives 8229 although 3016 is checked.
    // With an id, both methods must be "myGov" to reach 8240; "legacy" in either gives 8212.
    const Case cases[] = {
        {false, "R1", true, "", "", 8212},           {false, "R1", false, "", "", 8205},
        {false, "", false, "", "", 8205},             {true, "", true, "legacy", "legacy", 8229},
        {true, "R1", false, "myGov", "legacy", 8212}, {true, "R1", false, "legacy", "myGov", 8212},
        {true, "R1", false, "myGov", "myGov", 8240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.myGov << " '" << c.registrationId << "' " << c.latest << "/" << c.first);
        SetFieldStr(1481, QLatin1String(c.registrationId));
        SetFieldStr(3007, QLatin1String(c.latest));
        SetFieldStr(3008, QLatin1String(c.first));
        // The cases share one return, so the flag is written both ways: left checked by the first
        // row, it would spoil the second, which expects 8205.
        if (c.legacyFlag)
            SetFieldChecked(3016);
        else
            SetFieldUnchecked(3016);
        // The answer is queued before Lodge, because pressing Yes sends the request that uses it
        // up.
        Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, Answer(c.myGov));
        EXPECT_EQ(Lodge(), c.page);
        EXPECT_EQ(GetFieldStr(2155), QStringLiteral("False"));
        EXPECT_EQ(GetFieldStr(3015), QStringLiteral("lodgement"));
    }
    // The connection prompt is not counted here: the modal runner of SetUp answers it, not the
    // scripted dialogs.
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

TEST_F(LodgmentStartTest, TheAnswerSetsTheFlags)
{
    struct Case {
        int registrations;
        bool helpDesk;
        bool available;
        bool many;
        bool unavailable; // 2667 after this answer
    };
    // The order of the rows matters. Five registrations check 3002 and four clear it again, while
    // nine in help desk mode leave it clear. Field 2667 is checked by the first, unavailable
    // answer and stays so through the two available ones.
    const Case cases[] = {
        {5, false, false, true, true},
        {4, false, true, false, true}, // 2667 stays checked
        {9, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registrations);
        qarn::test::SetHelpDeskMode(c.helpDesk);
        Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, Answer(true, c.registrations, c.available));
        Lodge();
        // Help desk mode outlives the call, so it is switched off before the checks and the next
        // row.
        qarn::test::SetHelpDeskMode(false);
        EXPECT_EQ(FieldChecked(3002), c.many);
        EXPECT_EQ(FieldChecked(2667), c.unavailable);
        EXPECT_TRUE(FieldChecked(3001));
        EXPECT_EQ(GetFieldStr(1484), QStringLiteral("N"));
    }
}

// An answer without the result element repeats the earlier answer: the first-time box,
// its letter and the registration input sent next agree.
TEST_F(LodgmentStartTest, AnAnswerWithoutAResultRepeatsTheEarlierOne)
{
    using K = TElementOverride::TKind;
    // The flag is global. The guard clears it even when an ASSERT below leaves the test early.
    const auto forget = qScopeGuard([] { FirstTimeLodgerFlag = false; });
    Session.Agency->Enqueue(TAgencyOperation::VerifyTFN,
                            TScriptedAnswer::Default({{K::Set, "X62001/X62004", "true"}, {K::Set, "X62001/X62008", "false"}}));
    Lodge();
    // These stop the test on failure, since the second half proves nothing unless the first answer
    // set the box and its letter.
    ASSERT_TRUE(FieldChecked(2663));
    ASSERT_EQ(GetFieldStr(1484), QStringLiteral("Y"));

    Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, TScriptedAnswer::Default({{K::Remove, "X62001", {}}}));
    Lodge();
    EXPECT_TRUE(FieldChecked(2663));
    EXPECT_EQ(GetFieldStr(1484), QStringLiteral("Y"));
    EXPECT_TRUE(FirstTimeLodgerFlag);
    EXPECT_TRUE(CreateRegistrationInput().IsFirstTimeLodger);
}

TEST_F(LodgmentStartTest, ServiceCodes)
{
    // Code 2081 moves to 8209 without a dialog, so the count of one after 3067 belongs to 3067
    // alone.
    Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, Coded(2081));
    EXPECT_EQ(Lodge(), 8209);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, Coded(3067));
    // The reply is queued first, as the dialog opens while Lodge is still running.
    Dialogs().Answer(mrOk);
    EXPECT_EQ(Lodge(), 52);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(GetFieldStr(2862), QStringLiteral("abc123"));
    EXPECT_EQ(GetFieldStr(2863), QStringLiteral("https://update.example/q.bin"));

    Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, Coded(5041));
    Dialogs().Answer(mrOk);
    EXPECT_EQ(Lodge(), 8230);
    // Shown keeps the dialogs of the earlier codes too, so the newest is read with last().
    EXPECT_EQ(Dialogs().Shown().last().type, mtWarning);
    EXPECT_EQ(Dialogs().Shown().last().text, QStringLiteral("Service says no"));

    Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, Coded(9001));
    Dialogs().Answer(mrOk);
    EXPECT_EQ(Lodge(), 8230);
    // Unlike 5041, whose dialog is exactly the service's message, 9001 is checked for wording
    // about the verification process.
    EXPECT_TRUE(Dialogs().Shown().last().text.contains(QStringLiteral("during the verification process")));
    EXPECT_TRUE(host->btnNext->isEnabled() || host->btnNext->isHidden());
}

TEST_F(LodgmentStartTest, DecliningThePromptSendsNothing)
{
    // Replaces the OK runner from SetUp for this test; TearDown removes it.
    InstallModalRunner([](QDialog&) { return int(mrCancel); });
    EXPECT_EQ(Lodge(), 8230);
    EXPECT_EQ(Session.Agency->TotalCount(), 0);
    // Pending events run first, so that the button's state and focus are read once the page has
    // settled.
    QApplication::processEvents();
    EXPECT_TRUE(host->btnYes->isEnabled());
    EXPECT_TRUE(host->btnYes->hasFocus());
}
