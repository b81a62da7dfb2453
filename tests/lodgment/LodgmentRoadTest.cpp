// The lodgment road end to end against the local agency: a saved return goes through the
// checks, the checklist, the declaration and the tax file number test, is lodged from the
// sign-in page and shows its receipt; the file opened again is the lodged return, and the
// agency received exactly the lodgment text the return keeps.
//
// The sign-in and lodge pages (8240 myGov, 8213 Qarn password) come with another piece
// of work: here a stand-in lodges through RunLodgement and routes on its result as
// they will.
#include "LodgmentSession.h"

#include "../validation/FilledReturn.h"

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/ValidationHooks.h"
#include "online/Lodgement.h"
#include "online/ZltPrep.h"
#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"
#include "validation/ValidationDriver.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;

namespace LodgmentRoadTestUnit {

const QString Password = QStringLiteral("sixteen-chars-pw");

// The lodge pages as the road needs them: Next lodges the saved return and goes to the
// receipt, the previous-lodgment page or the error page.
class TQLodgeStandIn : public TQuestionScreen {
public:
    explicit TQLodgeStandIn(QWidget* owner) : TQuestionScreen(owner) {}

    void UserYesNo(QObject*)
    {
        TLodgementHooks hooks;
        hooks.SaveReturn = [] { SaveData(CurrentFileName, false, true); };
        hooks.MachineSources.Cpuid = [](uint32_t, TCpuidResult& result) {
            result = {};
            return true;
        };
        hooks.MachineSources.BiosName = [] { return QString(); };
        hooks.MachineSources.IsParallels = [] { return false; };
        const TLodgementResult result = RunLodgement(Password, hooks);
        if (result.Lodged())
            SetTarget(8219);
        else
            SetTarget(result.ErrorCode == 3003 || result.ErrorCode == 3004 ? 8216 : 8217);
    }
};

QARN_REGISTER_SCREEN(TestQnLodgmentRoad, TQLodgeStandIn, QARN_SCREEN_HANDLER(TQLodgeStandIn, UserYesNo))

// Stands in for the password page that leads to the Qarn-password lodge page.
class TQPreviousPassword : public TQuestionScreen {
public:
    explicit TQPreviousPassword(QWidget* owner) : TQuestionScreen(owner) {}
    void UserYesNo(QObject*) { SetTarget(8213); }
};

QARN_REGISTER_SCREEN(TestQnLodgmentRoad, TQPreviousPassword, QARN_SCREEN_HANDLER(TQPreviousPassword, UserYesNo))

class LodgmentRoadTest : public LodgmentSessionTest {
protected:
    void SetUp() override
    {
        LodgmentSessionTest::SetUp();
        constexpr const char* Lodge = "TestQnLodgmentRoad.TQLodgeStandIn";
        constexpr const char* Landing = "TestQnLodgmentSession.TQLanding";
        ScreenFixtureUnit::LoadDefinition({{8103, Landing, "Back, Next"},
                                           {8212, "TestQnLodgmentRoad.TQPreviousPassword", "Back, Next"},
                                           {8213, Lodge, "Back, Next"},
                                           {8240, Lodge, "Back, Next"}});
    }
    void TearDown() override
    {
        ValidationHooks() = TValidationHooks();
        CurrentFileName.clear();
        LodgmentSessionTest::TearDown();
    }

    // A clean return with the session's tax file number, saved to a file of its own.
    void SavedReturn(const QString& name)
    {
        CleanReturn();
        SetFieldStr(1, QStringLiteral("123456782"));
        CurrentFileName = InDocuments(name);
        ASSERT_TRUE(SaveData(CurrentFileName, false, true));
    }

    // From the error page to the page after the tax file number test.
    int ToSignIn()
    {
        Visit(8201);
        if (driver->Page() == 8202)
            driver->Press(QStringLiteral("btnYes"));
        EXPECT_EQ(driver->Page(), 8203);
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_EQ(driver->Page(), 8204);
        driver->Press(QStringLiteral("btnYes"));
        EXPECT_EQ(driver->Page(), 8230);
        driver->Press(QStringLiteral("btnYes"));
        return driver->Page();
    }

    // The file opened again holds the lodged return, and the agency got its lodgment text.
    void ExpectLodgedFile()
    {
        const QStringList* lines = GetFieldLst(ZltTextField);
        ASSERT_TRUE(lines && !lines->isEmpty());
        const QString sent = lines->join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        const QString receipt = GetFieldStr(1479);
        const QString path = CurrentFileName;
        FreeFields(true);
        ReturnLoaded = false;
        TypedTFN = QStringLiteral("123456782");
        ASSERT_EQ(LoadData(path, false), LoadResultOK);
        TypedTFN.clear();
        EXPECT_TRUE(FormLodged());
        EXPECT_EQ(GetFieldStr(1479), receipt);
        const auto lodged = Session.Agency->Requests(TAgencyOperation::Lodge);
        ASSERT_FALSE(lodged.isEmpty());
        EXPECT_EQ(lodged.last().LodgedText, sent);
        const QStringList* reopened = GetFieldLst(ZltTextField);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), lodged.last().LodgedText);
    }
};

} // namespace LodgmentRoadTestUnit

using namespace LodgmentRoadTestUnit;

TEST_F(LodgmentRoadTest, ASavedReturnIsLodgedThroughMyGov)
{
    SavedReturn(QStringLiteral("road.qrn"));
    SetFieldStr(1481, QStringLiteral("R1"));
    SetFieldStr(3007, QStringLiteral("myGov"));
    SetFieldStr(3008, QStringLiteral("myGov"));
    ASSERT_EQ(ToSignIn(), 8240);
    driver->Press(QStringLiteral("btnNext"));
    ASSERT_EQ(driver->Page(), 8219) << GetFieldStr(1491).toStdString();
    qarn::test::SaveScreenshot(&window, QStringLiteral("road_8219"));
    const QString details = Named<TTextLbl>("lodgementConfirmationDetailsTextLbl")->GetPlainText();
    EXPECT_TRUE(details.contains(QStringLiteral("Qarn ") + GetFieldStr(1479))) << details.toStdString();
    EXPECT_FALSE(GetFieldStr(1479).isEmpty());
    ExpectLodgedFile();
}

TEST_F(LodgmentRoadTest, ASavedReturnIsLodgedWithAQarnPassword)
{
    SavedReturn(QStringLiteral("password.qrn"));
    SetFieldStr(1481, QStringLiteral("R1"));
    SetFieldChecked(3016);
    Session.Agency->Enqueue(TAgencyOperation::VerifyTFN,
                            TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X62001/X62008", "false"}}));
    ASSERT_EQ(ToSignIn(), 8212);
    driver->Press(QStringLiteral("btnNext"));
    ASSERT_EQ(driver->Page(), 8213);
    driver->Press(QStringLiteral("btnNext"));
    ASSERT_EQ(driver->Page(), 8219) << GetFieldStr(1491).toStdString();
    ExpectLodgedFile();
}
