// Failures as the user sees them: exception texts of the real transport mapped through
// the embedded code list, server codes composed into their boxes, the busy cursor.
#include "OnlineTestAgency.h"

#include "online/ServerCommunicationCommon.h"

#include "core/LogManager.h"
#include "core/VariableManager.h"

#include "../support/ScriptedDialogs.h"

#include <QtCore/QFile>

#include <stdexcept>

using qarn::test::Dialogs;

namespace ServerErrorTestUnit {

// Has to agree with the number that SetUp stores in @ITHelpDeskPhone; change both together.
const QString HelpLine = QStringLiteral("If the problem persists call the Qarn IT Help Desk on 13 28 61");
const QString Hint = QStringLiteral("\n\n\nPress Help to read the troubleshooting guide.\n\n") + HelpLine;

// The expected box text. The process name is filled in before text is appended, so a percent sign
// in text cannot be taken for a marker.
QString Box(const QString& process, const QString& text, bool hint = true)
{
    return QStringLiteral("An error has occurred during the %1 process.\n\n").arg(process) + text + (hint ? Hint : QString());
}

} // namespace ServerErrorTestUnit

// The help desk number is a program-wide variable that the box texts read. SetUp gives it a known
// value and TearDown empties it, also after a test that has changed it itself.
class ServerErrorTest : public OnlineAgencyTest {
protected:
    void SetUp() override
    {
        OnlineAgencyTest::SetUp();
        TVariableManager::SetVariable(QStringLiteral("@ITHelpDeskPhone"), QStringLiteral("13 28 61"));
    }
    void TearDown() override
    {
        TVariableManager::SetVariable(QStringLiteral("@ITHelpDeskPhone"), QString());
        OnlineAgencyTest::TearDown();
    }

    // The text the real transport raises against the agency serving certificate.
    QString RefusedWith(const QarnAgency::TPkiCertificate& certificate)
    {
        // The main listener keeps this certificate after the call, so later requests in the same
        // test meet it as well.
        Agency->SetTls(QString::fromLatin1(QarnAgency::TLocalAgency::MainListener), Pki.Tls(certificate));
        // An empty result means that the request went through, and then the expected code is not
        // found.
        return PostError(ConnectivityUrl(), ConnectivityEnvelope()).value_or(QString());
    }
};

TEST_F(ServerErrorTest, ExceptionTextsBecomeOneBoxWithTheirCode)
{
    using namespace ServerErrorTestUnit;
    // The blank at the end belongs to the text, as the code follows directly after it.
    const QString general = QStringLiteral("1030: A problem has occurred. Please Try again. ");
    // Port 1 is expected to have no listener. The number 111 is the refusal code on Linux and
    // comes back as the sub-code in "c8752-111".
    const QString refused = PostError("https://127.0.0.1:1/qarn/LodgementProxy.asmx", ConnectivityEnvelope()).value_or("");
    ASSERT_TRUE(refused.startsWith("Socket Error # |111|\r\n|")) << refused.toStdString();
    // The spelling of the code differs from row to row, with or without the "c" and the blank, and
    // is compared exactly. The certificate row makes its real request while the table is built. A
    // text that is not in the list gives "Unknown Exception" without a code.
    const struct {
        QString Text;
        const char* Process;
        QString Expected;
    } cases[] = {
        {refused, "lodgement", general + "(Code: c8752-111)"},
        {"Invalid file format", "prefilling", general + "(Code:8818)"},
        {"An invalid character was found in text content", "alert", general + "(Code:8819)"},
        {"Unable to store ASID", "verification", general + "(Code: c8820)"},
        {RefusedWith(Pki.WrongHost), "connectivity", general + "(Code: c8817)"},
        {"Connection Closed Gracefully.", "clientpatch", general + "(Code: c8000)"},
        {"HTTP/1.1 |404|", "lodgement", general + "(Code: c8002)"},
        {"Received content of invalid Content-Type setting: |text/html| - SOAP expects \"text/xml\"", "lodgement",
         general + "(Code: c8005)"},
        {"Read timed out.", "lodgement", general + "(Code: c8631)"},
        {"Error resolving Address |kvo.invalid|: |Name or service not known| |(0)|", "alert", general + "(Code: c8814)"},
        {"Something nobody raises", "alert", "1030: Unknown Exception"},
        {HttpsRequiredText(), "verification", general + "(Code: c8817)"},
        {ResponseTooLargeText(), "prefilling", general + "(Code: c8057)"},
    };
    for (const auto& c : cases) {
        Dialogs().Reset();
        // One reply for the one box; the size check below fails if a second box appears.
        Dialogs().Answer(mrOk);
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(c.Expected.toStdString(), HandleWebServiceError(QString(), c.Process, c.Text).toStdString()) << c.Text.toStdString();
        ASSERT_EQ(1, Dialogs().Shown().size()) << c.Text.toStdString();
        const auto& box = Dialogs().Shown().first();
        EXPECT_EQ(Box(c.Process, c.Expected).toStdString(), box.text.toStdString());
        EXPECT_EQ(mtError, box.type);
        EXPECT_EQ(mbOK | mbHelp, box.buttons);
        EXPECT_EQ(301, box.helpContext);
        EXPECT_EQ("Qarn 2015", box.caption);
    }
    // A self-signed certificate ends in the same code as one for the wrong host. GetErrorCode
    // returns the bare digits, without the "c".
    EXPECT_EQ("8817", GetErrorCode(RefusedWith(Pki.SelfSigned)));
}

TEST_F(ServerErrorTest, TheLogHoldsTheExceptionTextAndAMissingListIsUnknown)
{
    Dialogs().Answer(mrOk);
    // The last argument names the code list. "Read timed out." is a known text in the table above,
    // so the missing list alone makes it unknown here.
    EXPECT_EQ("1030: Unknown Exception",
              HandleWebServiceError("https://kvo.example/x", "lodgement", "Read timed out.", "NO_SUCH_LIST"));
    ASSERT_EQ(1, qarn::test::Dialogs().Shown().size());
    const QString log = ReadLog();
    EXPECT_TRUE(log.contains("Read timed out.")) << log.toStdString();
    EXPECT_TRUE(log.contains("The error code list cannot be read")) << log.toStdString();
    // The address is passed to the call, yet its host must not be written to the log.
    EXPECT_FALSE(log.contains("kvo.example")) << log.toStdString();
}

TEST_F(ServerErrorTest, ServerCodesComposeTheirBoxes)
{
    using namespace ServerErrorTestUnit;
    // The hint in the text and the Help button follow different rules. Code 5077 has the button
    // but no hint, while the blank 5075 row has the hint without the button. Code 3067 is shown as
    // plain information without its number.
    const struct {
        int Code;
        const char* Message;
        bool WithHelp;
        TMsgDlgType Type;
        QString Box;
    } cases[] = {
        {3067, "Please update Qarn.", true, mtInformation, "Please update Qarn."},
        {5077, "Locked.", true, mtError, Box("lodgement", "5077: Locked.", false)},
        {5071, "No.", false, mtError, Box("lodgement", "5071: No.", false)},
        {5075, "Wrong.", true, mtError, Box("lodgement", "5075: Wrong.")},
        {5075, "  ", false, mtError, Box("lodgement", "5075: A problem has occurred. Please Try again.")},
    };
    for (const auto& c : cases) {
        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        const QString text = ProcessServerError(c.Code, c.Message, "lodgement", c.WithHelp);
        // The returned text carries the code in each row, also for 3067, where the box leaves it
        // out. A message of blanks is replaced by the standard sentence.
        EXPECT_EQ(QString::number(c.Code) + ": " + (QString(c.Message).trimmed().isEmpty() ? "A problem has occurred. Please Try again." : c.Message), text);
        ASSERT_EQ(1, Dialogs().Shown().size());
        const auto& box = Dialogs().Shown().first();
        EXPECT_EQ(c.Box.toStdString(), box.text.toStdString()) << c.Code;
        EXPECT_EQ(c.Type, box.type);
        // Code 3067 has no Help button even when help is asked for.
        const bool help = c.WithHelp && c.Code != 3067;
        EXPECT_EQ(help ? mbOK | mbHelp : mbOK, box.buttons) << c.Code;
        // The condition covers the whole "or": 3067 keeps help context 301 although its box has no
        // Help button, and only 5071 and the blank 5075 row give 0.
        EXPECT_EQ(help || c.Code == 3067 ? 301 : 0, box.helpContext) << c.Code;
    }

    // Without a help desk number the sentence that would name it is left out.
    TVariableManager::SetVariable(QStringLiteral("@ITHelpDeskPhone"), QString());
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    ProcessServerError(5075, "Wrong.", "lodgement", true);
    ASSERT_EQ(1, Dialogs().Shown().size());
    // The line breaks before the missing sentence go too, so the text ends with "guide."
    EXPECT_EQ("An error has occurred during the lodgement process.\n\n5075: Wrong.\n\n\nPress Help to read the troubleshooting guide.",
              Dialogs().Shown().first().text.toStdString());
}

TEST(ServerErrorText, DescriptionsAndSubCodes)
{
    EXPECT_EQ("Socket Error #", GetErrorDesc("Socket Error # |111| |Connection refused|"));
    EXPECT_EQ("plain", GetErrorDesc("  plain "));
    // The pattern has two groups, blanks and digits, and the result is the digits.
    EXPECT_EQ("111", GetSubCode("Socket Error # |111| |x|", "\\#(\\s)*\\|(\\d+)\\|"));
    EXPECT_EQ("", GetSubCode("no number", "\\#(\\s)*\\|(\\d+)\\|"));
    // A pattern that does not compile gives an empty sub-code and raises nothing.
    EXPECT_EQ("", GetSubCode("anything", "(unbalanced"));
    // A socket error without its number keeps the bare code.
    EXPECT_EQ("8752", GetErrorCode("Socket Error # |x|"));
    // The list: 822 rows, 8000 to 8821 without gaps, one code per description.
    const QStringList inverted = InitErrorMessages();
    ASSERT_EQ(822, inverted.size());
    QSet<QString> seen;
    for (int i = 0; i < inverted.size(); ++i) {
        const QString& line = inverted.at(i);
        // The last equals sign separates the code, so a description may contain one itself.
        const int equals = line.lastIndexOf('=');
        // Row and code are tied together: row 0 has to end in 8000 and row 821 in 8821.
        EXPECT_EQ(QString::number(8000 + i), line.mid(equals + 1));
        EXPECT_FALSE(line.left(equals).isEmpty()) << line.toStdString();
        // Compared in lower case, so two descriptions that differ only in letter case count as
        // duplicates.
        EXPECT_FALSE(seen.contains(line.left(equals).toLower())) << line.toStdString();
        seen.insert(line.left(equals).toLower());
    }
}

TEST(ServerErrorText, TheCursorComesBackOnEveryPath)
{
    QStringList calls;
    // The hooks are global and refer to the local list calls.
    OnlineCursorHooks().SetBusyCursor = [&] { calls << "busy"; };
    OnlineCursorHooks().SetDefaultCursor = [&] { calls << "default"; };
    // The explicit std::function types choose between the variant that returns a value and the one
    // that returns nothing.
    EXPECT_TRUE(DoCursorHandling(std::function<bool()>([&] { calls << "run"; return true; })));
    // The exception has to reach the caller after the cursor has been put back, not be swallowed
    // on the way.
    EXPECT_THROW(DoCursorHandling(std::function<void()>([] { throw std::runtime_error("failed"); })), std::runtime_error);
    // Has to happen before calls goes out of scope, or the hooks would refer to a list that no
    // longer exists.
    OnlineCursorHooks() = TOnlineCursorHooks();
    EXPECT_EQ(QStringList({"busy", "run", "default", "busy", "default"}), calls);
}
