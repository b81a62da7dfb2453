// The pre-fill request step against the local agency, for the two screens that start it:
// the service's codes routed to pages and boxes, the walk on every other code.
#include "OnlineTestAgency.h"

#include "prefill/DownloadStatus.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillRun.h"

#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"

#include "../support/ScriptedDialogs.h"

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace PrefillRequestTestUnit {

// Answers with the code (and the update's place for 3067).
TScriptedAnswer Coded(int code)
{
    return TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", QString::number(code)},
                                     {TElementOverride::TKind::Set, "X02003", "Service says no"},
                                     {TElementOverride::TKind::Set, "X02007", "https://update.example/q.bin"},
                                     {TElementOverride::TKind::Set, "X02008", "abc123"}});
}

} // namespace PrefillRequestTestUnit

class PrefillRequestTest : public ServiceSessionTest {
protected:
    void SetUp() override
    {
        ServiceSessionTest::SetUp();
        InterviewHost().ShowNewScreen = [this] { ++Shown; };
        InterviewHost().SetButtonStates = [this](bool next, bool back) { Buttons << (next && back); };
        Global::SetQuestionAndScreen(3, 19);
    }
    void TearDown() override
    {
        InterviewHost() = TInterviewHostHooks();
        ServiceSessionTest::TearDown();
    }

    // Runs the request step from the screen of the page; records the focus it asks for.
    void Run(int page)
    {
        TPrefillRequestScreen screen;
        screen.Page = page;
        screen.Password = QStringLiteral("SECRET12345678");
        screen.IsShown = [] { return true; };
        screen.SetOwnButtons = [this](bool enabled) { OwnButtons << enabled; };
        screen.FocusPassword = [this] { Focus = "password"; };
        screen.FocusPrefillButton = [this] { Focus = "prefill"; };
        screen.FocusUserName = [this] { Focus = "user"; };
        RunPrefillRequest(screen);
    }

    int Shown = 0;
    QList<bool> Buttons;
    QList<bool> OwnButtons;
    QString Focus;
};

TEST_F(PrefillRequestTest, ACleanRunWalksStoresAndLogsInOrder)
{
    for (const int page : {PasswordPrefillPage, MyGovPrefillPage}) {
        SCOPED_TRACE(page);
        SetFieldLst(PrefillConfigField, new QStringList());
        const qsizetype logged = ReadLog().size();
        Run(page);
        EXPECT_EQ(Global::PageIndex(), 324);
        EXPECT_EQ(Shown, 1);
        Shown = 0;
        const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
        // Every item whose class is built carries a status.
        for (const TQarnXMLNode& item : config->FindNode("Prefill").Children("DataItem"))
            if (CreatePrefillSection(item.Attribute("class"))) {
                EXPECT_FALSE(item.Attribute("prefillStatus").isEmpty()) << item.Attribute("class").toStdString();
            }
        EXPECT_TRUE(PrePopAttemptedDownload());
        EXPECT_NE(LoadPrefillDataFromFieldsArray(), nullptr);

        QStringList lines;
        for (const QString& line : ReadLog().mid(logged).split('\n', Qt::SkipEmptyParts))
            lines << line.section('|', 1).trimmed();
        ASSERT_GE(lines.size(), 29);
        EXPECT_EQ(lines.first(), "INFO|PREFILLING|Prefilling (Start)");
        EXPECT_EQ(lines.at(1), "INFO|PREFILLING|Prefilling (ITR data downloaded)");
        EXPECT_EQ(lines.at(2), "INFO|PREFILLING|Prefilling (Individual non-business payment summary)");
        EXPECT_EQ(lines.filter("INFO|PREFILLING|Prefilling (").size(), 29);
        EXPECT_EQ(lines.last(), "INFO|PREFILLING|Prefilling (End)");
        EXPECT_FALSE(ReadLog().contains("SECRET12345678"));
    }
    // The password screen's own buttons and the interview's go off and on again.
    EXPECT_EQ(OwnButtons, (QList<bool>{false, true}));
    EXPECT_EQ(Buttons, (QList<bool>{false, true, false}));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

TEST_F(PrefillRequestTest, ServiceCodesAreRoutedByScreen)
{
    using namespace PrefillRequestTestUnit;
    struct TCase {
        int Code;
        int Page;
        int PageAfter;     // the page index afterwards
        int Boxes;         // boxes shown
        TMsgDlgType Type;  // of the first box
        const char* Focus;
        bool Walked;
    };
    const QList<TCase> cases = {
        {3052, PasswordPrefillPage, 319, 1, mtError, "password", false},
        {3052, MyGovPrefillPage, 324, 0, mtInformation, "", true},
        {3066, PasswordPrefillPage, 319, 1, mtInformation, "prefill", false},
        {3066, MyGovPrefillPage, 324, 0, mtInformation, "", true},
        {3067, PasswordPrefillPage, 52, 1, mtInformation, "", false},
        {3067, MyGovPrefillPage, 52, 1, mtInformation, "", false},
        {5010, PasswordPrefillPage, 323, 0, mtInformation, "", false},
        {5010, MyGovPrefillPage, 323, 0, mtInformation, "", false},
        {5041, PasswordPrefillPage, 319, 1, mtWarning, "", false},
        {5041, MyGovPrefillPage, 319, 1, mtWarning, "user", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Code << " on " << c.Page);
        Global::SetQuestionAndScreen(3, 19);
        SetFieldLst(PrefillConfigField, new QStringList());
        SetFieldStr(2862, QString());
        SetFieldStr(2863, QString());
        Dialogs().Reset();
        for (int i = 0; i < c.Boxes; ++i)
            Dialogs().Answer(mrOk);
        Focus.clear();
        Agency->Enqueue(TAgencyOperation::GetITRData, Coded(c.Code));
        Run(c.Page);
        EXPECT_EQ(Global::PageIndex(), c.PageAfter);
        ASSERT_EQ(Dialogs().Shown().size(), c.Boxes);
        if (c.Boxes > 0) {
            EXPECT_EQ(Dialogs().Shown().first().type, c.Type);
            EXPECT_TRUE(Dialogs().Shown().first().text.contains("Service says no"));
        }
        EXPECT_EQ(Focus, c.Focus);
        // Walked: every item carries the service's code and message; otherwise the
        // configuration is untouched.
        const QStringList* config = GetFieldLst(PrefillConfigField);
        EXPECT_EQ(config && !config->isEmpty(), c.Walked);
        if (c.Walked) {
            EXPECT_EQ(GetPreFillAttribute("prefillStatus", "TPAR"), "4");
        }
        EXPECT_EQ(GetFieldStr(2862), c.Code == 3067 ? "abc123" : "");
        EXPECT_EQ(GetFieldStr(2863), c.Code == 3067 ? "https://update.example/q.bin" : "");
    }
}

TEST_F(PrefillRequestTest, AStoppedAgencyChangesNothing)
{
    Agency->Stop();
    SetFieldLst(PrefillConfigField, new QStringList());
    Dialogs().Answer(mrOk);
    Run(PasswordPrefillPage);
    EXPECT_EQ(Global::PageIndex(), 319);
    EXPECT_EQ(Shown, 0);
    EXPECT_TRUE(GetFieldLst(PrefillConfigField)->isEmpty());
    EXPECT_EQ(LoadPrefillDataFromFieldsArray(), nullptr);
    EXPECT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(OwnButtons, (QList<bool>{false, true}));
    // The download line is written before the request goes out.
    EXPECT_TRUE(ReadLog().contains("INFO|PREFILLING|Prefilling (ITR data downloaded)"));
}

TEST_F(PrefillRequestTest, ASummaryWithoutAMandatoryMemberIsADataIntegrityError)
{
    // A salary summary without its payer's ABN, with other income for the information pass.
    const QString summary = QStringLiteral(
        "<IndividualNonBusinessPaymentSummary><IndividualNonBusinessPaymentSummaryType>"
        "<PaymentSummaryType><Value>I</Value></PaymentSummaryType>"
        "<PayerName><Value>Harbour Freight</Value></PayerName>"
        "<TotalAmtTaxPaid><Value>9000.00</Value></TotalAmtTaxPaid>"
        "<IncomeType><Value>S</Value></IncomeType>"
        "<GrossPaymentAmt><Value>52000.00</Value></GrossPaymentAmt>"
        "<OtherIncome><Value>100.00</Value></OtherIncome>"
        "</IndividualNonBusinessPaymentSummaryType></IndividualNonBusinessPaymentSummary>"
        "<IndividualNonBusinessLastUpdatedDate><Value>2015-07-20T00:00:00Z</Value></IndividualNonBusinessLastUpdatedDate>");
    Agency->Enqueue(TAgencyOperation::GetITRData,
                    TScriptedAnswer::Default({{TElementOverride::TKind::AddItem, "X52002/ITRData", summary}}));
    SetFieldLst(PrefillConfigField, new QStringList());
    Run(PasswordPrefillPage);

    EXPECT_EQ(Global::PageIndex(), 324);
    EXPECT_EQ(GetPreFillAttribute("prefillStatus", "DINB"), "5");
    EXPECT_EQ(GetPreFillAttribute("lastDownloaded", "DINB"), "");
    // Nothing placed; the segment is kept for the reports.
    EXPECT_EQ(GetFieldLst(404) ? GetFieldLst(404)->size() : 0, 0);
    EXPECT_NE(LoadMessageSegment(2406), nullptr);
    // The bank interest of the same answer is applied all the same.
    EXPECT_EQ(GetPreFillAttribute("prefillStatus", "BI"), "1");
    bool shown = false;
    for (const TDownloadStatusRow& row : DownloadStatusRows())
        if (row.Description == "Individual non-business payment summary") {
            shown = true;
            EXPECT_EQ(row.Message, "Data integrity error");
        }
    EXPECT_TRUE(shown);
    // The information-only item of the segment is left as it was.
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const TQarnXMLNode info = config->FindNode("InformationOnly").Children("DataItem").at(0);
    ASSERT_EQ(info.Attribute("class"), "TDINBPaymentSummaries");
    EXPECT_EQ(info.Attribute("hasData"), "false");
    EXPECT_EQ(config->FindNode("Prefill").Attribute("hasInformationOnlyData"), "false");
}

TEST_F(PrefillRequestTest, AWalkThatCannotGoOnIsShownAsWellAsLogged)
{
    // A stored configuration that is no XML stops the walk before any item.
    SetFieldLst(PrefillConfigField, new QStringList{"<PrefillConfig><Prefill"});
    const qsizetype logged = ReadLog().size();
    Dialogs().Answer(mrOk);
    Run(PasswordPrefillPage);
    EXPECT_EQ(Shown, 0);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().type, mtError);
    EXPECT_TRUE(Dialogs().Shown().first().text.startsWith("The pre-fill could not be completed."));
    EXPECT_TRUE(ReadLog().mid(logged).contains("|ERROR|PREFILLING|"));
    EXPECT_EQ(OwnButtons, (QList<bool>{false, true}));
}

TEST_F(PrefillRequestTest, AnAnswerReferringToACharacterXmlForbidsIsRefusedWhole)
{
    // Read, such a name would be stored as a character that no longer reads back.
    const QString summary = QStringLiteral(
        "<IndividualNonBusinessPaymentSummary><IndividualNonBusinessPaymentSummaryType>"
        "<PayerName><Value>Harbour&#xFFFF;Freight</Value></PayerName>"
        "</IndividualNonBusinessPaymentSummaryType></IndividualNonBusinessPaymentSummary>");
    Agency->Enqueue(TAgencyOperation::GetITRData,
                    TScriptedAnswer::Default({{TElementOverride::TKind::AddItem, "X52002/ITRData", summary}}));
    SetFieldLst(PrefillConfigField, new QStringList());
    Dialogs().Answer(mrOk);
    Run(PasswordPrefillPage);
    EXPECT_EQ(Shown, 0);
    EXPECT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(GetFieldLst(PrefillConfigField)->isEmpty());
    EXPECT_EQ(LoadPrefillDataFromFieldsArray(), nullptr);
}

TEST_F(PrefillRequestTest, AShareSchemeAmountThatIsNoNumberStopsOnlyItsItem)
{
    const auto statement = [](const char* provider, const char* acquired) {
        return QStringLiteral("<EmployeeShareSchemeType><ProviderName><Value>%1</Value></ProviderName>"
                              "<DiscountTaxedUpfrontEligibleReductionAmt><Value>100.00</Value></DiscountTaxedUpfrontEligibleReductionAmt>"
                              "<DiscountTaxedUpfrontNotEligibleReductionAmt><Value>0</Value></DiscountTaxedUpfrontNotEligibleReductionAmt>"
                              "<DiscountDeferralSchemesAmt><Value>0</Value></DiscountDeferralSchemesAmt>"
                              "<AssessableDiscountSharesAcquiredAmt><Value>%2</Value></AssessableDiscountSharesAcquiredAmt>"
                              "<TFNWithheldAmt><Value>0</Value></TFNWithheldAmt></EmployeeShareSchemeType>")
            .arg(QLatin1String(provider), QLatin1String(acquired));
    };
    const QString segment = "<EmployeeShareSchemes>" + statement("Good Shares", "0") + statement("Bad Shares", "7320a.50") +
                            "</EmployeeShareSchemes><EmployeeShareSchemesLastUpdatedDate><Value>2015-07-20T00:00:00Z</Value>"
                            "</EmployeeShareSchemesLastUpdatedDate>";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Agency->Enqueue(TAgencyOperation::GetITRData,
                        TScriptedAnswer::Default({{TElementOverride::TKind::AddItem, "X52002/ITRData", segment}}));
        if (run == 0)
            SetFieldLst(PrefillConfigField, new QStringList());
        Shown = 0;
        Run(PasswordPrefillPage);
        // The walk ends on the status page; the answer is kept for the next run.
        EXPECT_EQ(Shown, 1);
        EXPECT_EQ(Global::PageIndex(), 324);
        // The failed apply is a data integrity error; the same answer again is no update.
        EXPECT_EQ(GetPreFillAttribute("prefillStatus", "ESS"), run == 0 ? "5" : "2");
        EXPECT_EQ(GetPreFillAttribute("prefillStatus", "TPAR"), "0");
        const std::unique_ptr<X52000> kept = LoadPrefillDataFromFieldsArray();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->GetObject("X52002")->GetObject("ITRData")->ItemCount("EmployeeShareSchemes"), 2);
        // The text that is no number tells of no discount to read.
        EXPECT_FALSE(GetInformationOnlyHasData("TESSSummaries"));
        EXPECT_TRUE(Dialogs().Shown().isEmpty());
    }
}
