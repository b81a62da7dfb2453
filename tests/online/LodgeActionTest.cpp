// The lodge action of the two lodge pages against the local agency: the questions before
// a lodgment, the routing of every outcome, the receipt and its save, and the two
// reporting texts the lodgment carries.
#include "OnlineTestAgency.h"
#include "ZltTagFixture.h"

#include "prefill/LodgeAction.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillRun.h"
#include "prefill/PrefillSection.h"

#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/ItemPredicates.h"
#include "core/LogManager.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"

#include "../support/ScriptedDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace LodgeActionTestUnit {

// Sixteen characters, the shortest length ValidPassword accepts in the helper tests. The success
// test also searches the whole log for this text, so it must be something no ordinary log line
// would contain.
const QString Password = QStringLiteral("ABCDEF0123456789");

// Starts from the default answer and overrides four elements: the code, its message, and an update
// location and checksum. The last two go with every code, which lets the 3067 case check that they
// reach fields 2863 and 2862.
TScriptedAnswer Coded(int code, const QString& message = QStringLiteral("Service says no"))
{
    return TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", QString::number(code)},
                                     {TElementOverride::TKind::Set, "X02003", message},
                                     {TElementOverride::TKind::Set, "X02007", "https://update.example/q.bin"},
                                     {TElementOverride::TKind::Set, "X02008", "abc123"}});
}

// Returns the text of the first element with this name. Attributes are accepted, but a prefixed
// tag does not match. A missing element and an empty one both give empty text, so compare the
// result with something that is not empty. The name goes into the pattern unescaped.
QString ElementText(const QByteArray& envelope, const QString& name)
{
    const QRegularExpression re(QStringLiteral("<%1(?: [^>]*)?>([^<]*)</%1>").arg(name));
    return re.match(QString::fromUtf8(envelope)).captured(1);
}

// A null value removes the attribute, which is a different case from one that is present and says
// no. Removing before appending keeps a second attribute of the same name from arising when a test
// sets it again.
void SetPrefillAttribute(const QString& name, const QString* value)
{
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    pugi::xml_node prefill = config->FindNode("Prefill").Raw();
    prefill.remove_attribute(name.toUtf8().constData());
    if (value)
        prefill.append_attribute(name.toUtf8().constData()).set_value(value->toUtf8().constData());
    // The edit above touches just this in-memory copy. The functions under test get no
    // configuration passed in, so the change has to be saved for them to see it.
    saveXMLScreenConfig(*config);
}

} // namespace LodgeActionTestUnit

// Runs the action without a real screen. Run builds a TLodgeScreen whose callbacks write into the
// members below or answer from them, and the two interview hooks record page changes and button
// states. A test sets the answers, queues dialog and agency replies, calls Run and then compares
// the records. The records add up over several runs until a test clears them.
class LodgeActionTest : public ServiceSessionTest {
protected:
    void SetUp() override
    {
        ServiceSessionTest::SetUp();
        SetLodgerDetails();
        // Records the page index as it stands when the hook is called, so the action has to set
        // the new page before asking for the screen. No screen is built here.
        InterviewHost().ShowNewScreen = [this] { Shown << Global::PageIndex(); };
        // Both states are folded into one value: true means that next and back are both enabled,
        // and false covers one or both being off.
        InterviewHost().SetButtonStates = [this](bool next, bool back) { Buttons << (next && back); };
        CurrentFileName = Folder.filePath("lodge.tax");
    }
    void TearDown() override
    {
        // The hooks capture the fixture, and the progress test installs one that refers to a local
        // list. They are global, so they have to go before the next test, and before the base
        // class closes down.
        InterviewHost() = TInterviewHostHooks();
        CurrentFileName.clear();
        // This flag is global too. The failed-save test raises it, and an assertion that stops
        // that test halfway would otherwise leave it set for the next one.
        SetLodgedAwaitingSave(false);
        ServiceSessionTest::TearDown();
    }

    // The page is given twice, as the global index and as the screen's own page, and both must
    // agree at the start or IsShown is false from the outset. Each call makes a new screen, but
    // the recorders carry on from the last call.
    void Run(int page)
    {
        Global::SetPageIndex(page);
        TLodgeScreen screen;
        screen.Page = page;
        screen.Password = LodgeActionTestUnit::Password;
        // Compares at the time of the call, so the answer turns false as soon as the action moves
        // the page index elsewhere.
        screen.IsShown = [this, page] { return Global::PageIndex() == page; };
        screen.SetOwnButtons = [this](bool enabled) { OwnButtons << enabled; };
        screen.FocusUserName = [this] { Focus = "user"; };
        screen.IsVolunteer = [this] { return Volunteer; };
        // The two identifiers are filled in even when the answer is false, so a cancel can be told
        // just by the return value.
        screen.AskVolunteerIds = [this](QString& volunteer, QString& centre) {
            volunteer = "VOL1";
            centre = "CEN2";
            return VolunteerAnswers;
        };
        screen.ClearLeaveCheck = [this] { ++LeaveChecksCleared; };
        screen.PasswordCorrect = [this] { return PasswordAccepted; };
        RunLodgeAction(screen);
    }

    QList<int> Shown;
    QList<bool> Buttons;
    QList<bool> OwnButtons;
    QString Focus;
    // With these defaults a plain Run is no volunteer, has its password accepted and goes through
    // to the lodgment. A test changes the one answer it is about.
    bool Volunteer = false;
    bool VolunteerAnswers = true;
    bool PasswordAccepted = true;
    int LeaveChecksCleared = 0;
};

TEST_F(LodgeActionTest, SuccessStoresTheReceiptSavesAndConfirms)
{
    using namespace LodgeActionTestUnit;
    // Comes back as 1,234.50 in X43020, with a thousands separator and two decimals.
    SetFieldVal(91, 1234.5);
    Volunteer = true;
    Run(PasswordLodgePage);
    // Stops the test here if nothing was sent, because first() on an empty list below is not
    // allowed.
    ASSERT_EQ(Agency->Requests(TAgencyOperation::Lodge).size(), 1);
    const QByteArray body = Agency->Requests(TAgencyOperation::Lodge).first().Body;
    EXPECT_EQ(ElementText(body, "X43010"), "SI");
    EXPECT_EQ(ElementText(body, "X43020"), "1,234.50");
    // X43006 counts the characters of X43012 as they stand in the envelope, not the length of the
    // contents once opened.
    EXPECT_EQ(ElementText(body, "X43006"), QString::number(ElementText(body, "X43012").size()));
    EXPECT_TRUE(ElementText(body, "X43014").startsWith("SI|"));
    EXPECT_EQ(ElementText(body, "X43021"), "VOL1");
    EXPECT_EQ(ElementText(body, "X43022"), "CEN2");
    // The agency opens the contents to the lines of field 2348.
    EXPECT_EQ(Agency->Requests(TAgencyOperation::Lodge).first().LodgedText, GetFieldLst(2348)->join("\r\n") + "\r\n");

    // Compares the whole list, so a second screen shown after the receipt page would fail as well.
    EXPECT_EQ(Shown, QList<int>{8219});
    EXPECT_FALSE(GetFieldStr(1479).isEmpty());
    EXPECT_TRUE(GetFieldStr(1480).startsWith("TOKEN-"));
    // The day of the month has no leading zero, as in "Monday, 6 July 2015".
    EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]+day, \\d{1,2} [A-Z][a-z]+ \\d{4}$").match(GetFieldStr(1478)).hasMatch())
        << GetFieldStr(1478).toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d [AP]M$").match(GetFieldStr(1490)).hasMatch());
    EXPECT_EQ(GetFieldAll(1453), "999999999");
    // The receipt fields alone do not make this true: the failed-save test has the receipt and
    // still gets false until the file is written.
    EXPECT_TRUE(FormLodged());
    EXPECT_TRUE(QFile::exists(CurrentFileName));
    EXPECT_EQ(LeaveChecksCleared, 1);
    EXPECT_FALSE(ReadLog().contains(Password));

    // Lodged already: No sends nothing and gives the buttons back.
    Agency->Reset();
    OwnButtons.clear();
    // The answer has to be queued before Run, since the question is put and answered while Run is
    // executing.
    Dialogs().Answer(mrNo);
    Run(PasswordLodgePage);
    EXPECT_TRUE(Dialogs().Shown().first().text.startsWith("This data file has already been lodged"));
    EXPECT_TRUE(Agency->Requests().isEmpty());
    EXPECT_EQ(OwnButtons, QList<bool>{true});
}

// The bar moves on by 5 before GetToken, 25 after it, 35 once the text is built, 15 once
// it is encrypted, 10 once the request is filled and 40 after the Lodge call.
TEST_F(LodgeActionTest, TheProgressBarMovesAtEachStep)
{
    using namespace LodgeActionTestUnit;
    QList<int> steps;
    InterviewHost().IncreaseProgress = [&steps](int step) { steps << step; };
    Dialogs().Answer(mrOk);
    Agency->Enqueue(TAgencyOperation::GetToken, Coded(5041, "Try again tomorrow"));
    Run(PasswordLodgePage);
    // The 25 is counted although the token was refused, because it marks the return of the call
    // and not its success. Nothing after it moves the bar.
    EXPECT_EQ(steps, (QList<int>{5, 25}));

    steps.clear();
    Run(PasswordLodgePage);
    // Shown was not cleared between the two runs, so a single 8219 also proves that the refused
    // run opened no page.
    ASSERT_EQ(Shown, QList<int>{8219});
    // The save of the receipt moves the bar on its own after them.
    EXPECT_EQ(steps.mid(0, 6), (QList<int>{5, 25, 35, 15, 10, 40}));
}

// What the agency opens is every value of the return: both rows of a grid, both records
// of each worksheet, text beyond ASCII.
TEST_F(LodgeActionTest, TheAgencyReadsEveryValueLodged)
{
    using namespace ZltTagFixture;
    using QarnAgency::TLodgedLine;
    const TScopedTagMap map({R(7, "ABF", 'T', 30), R(11, "ABH", 'T', 38), R(973, "", 'G', 2),
                             R(1, "PHA", 'T', 10, 'M'), R(2, "PHB", '$', 11, 'M'), R(2433, "XPL", 'W', 99),
                             R(723, "IRY", '$', 11), End(), R(755, "XXB", 'W', 99, ' ', "^XXXR"),
                             R(720, "RAD", 'T', 38), R(722, "RNT", '$', 11), End()});
    // The accented letters would come out changed if the text were encoded one way and opened
    // another, and the comparison below would fail.
    SetFieldStr(11, QStringLiteral("1 Rue Élysée"));
    ASSERT_TRUE(SetFieldLst(973, new QStringList({"INS1", "100", "INS2", "200"})));
    // StoreRecord gets the worksheet's field number less 751, so 2433 becomes 1682 and 755 becomes
    // 4. Records are numbered from 1.
    StoreRecord(2433 - 751, 1, {{723, "4000"}});
    StoreRecord(2433 - 751, 2, {{723, "5000"}});
    // Both records hold 500 in field 722. Each has to be lodged, so a value dropped as a repeat
    // would show up in the comparison.
    StoreRecord(755 - 751, 1, {{720, "1 Main St"}, {722, "500"}});
    StoreRecord(755 - 751, 2, {{720, "2 High St"}, {722, "500"}});
    Run(PasswordLodgePage);
    ASSERT_EQ(Shown, QList<int>{8219});
    const auto lodged = Agency->Requests(TAgencyOperation::Lodge);
    ASSERT_EQ(lodged.size(), 1);
    // Order matters. The four strings of grid 973 become two PHA and PHB pairs, row by row. The
    // heading of 2433, XXX with PL, comes once before both of its records, while the heading of
    // 755, XXX with R, is repeated before each record. ZZZ closes the text.
    const QList<TLodgedLine> expected = {
        {"AWR", "SI"},  {"ABB", "2015"},       {"ABF", GetFieldStr(7)}, {"ABH", QStringLiteral("1 Rue Élysée")},
        {"PHA", "INS1"}, {"PHB", "100"},       {"PHA", "INS2"},         {"PHB", "200"},
        {"XXX", "PL"},  {"IRY", "4000"},       {"IRY", "5000"},         {"XXX", "R"},
        {"RAD", "1 Main St"}, {"RNT", "500"}, {"XXX", "R"},            {"RAD", "2 High St"},
        {"RNT", "500"}, {"ZZZ", ""}};
    EXPECT_EQ(lodged.first().LodgedLines, expected) << lodged.first().LodgedText.toStdString();
    EXPECT_EQ(lodged.first().LodgedValues("IRY"), (QStringList{"4000", "5000"}));
}

TEST_F(LodgeActionTest, LodgeCodesAreRoutedByPage)
{
    using namespace LodgeActionTestUnit;
    // Box means exactly one dialog. MessageKept means that the service's message replaces the text
    // in field 1491; otherwise the earlier text must survive.
    struct TCase {
        int Code;
        int Page;
        int Shown;  // 0: stays
        bool Box;
        bool MessageKept;
    };
    // The page decides as well as the code: 3001 leads to 8214 from the password page but to 8217
    // from the other one. 5040 changes page and keeps the message without a box, while 3054 shows
    // a box and stays where it is.
    const QList<TCase> cases = {
        {3001, PasswordLodgePage, 8214, false, false}, {3001, MyGovLodgePage, 8217, false, false},
        {3002, PasswordLodgePage, 8214, false, false}, {3003, PasswordLodgePage, 8216, false, false},
        {3004, MyGovLodgePage, 8216, false, false},    {3054, PasswordLodgePage, 0, true, true},
        {5040, MyGovLodgePage, 8217, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Code << " on " << c.Page);
        // The recorders and dialogs are shared by all cases, so they are emptied first; otherwise
        // the exact comparisons below would see earlier cases.
        Shown.clear();
        Buttons.clear();
        Dialogs().Reset();
        if (c.Box)
            Dialogs().Answer(mrOk);
        // A known text tells a field that was left alone from one that was emptied.
        SetFieldStr(1491, "earlier message");
        Agency->Enqueue(TAgencyOperation::Lodge, Coded(c.Code));
        Run(c.Page);
        EXPECT_EQ(Shown, c.Shown ? QList<int>{c.Shown} : QList<int>{});
        EXPECT_EQ(Global::PageIndex(), c.Shown ? c.Shown : c.Page);
        EXPECT_EQ(Dialogs().Shown().size(), c.Box ? 1 : 0);
        EXPECT_EQ(GetFieldStr(1491), c.MessageKept ? "Service says no" : "earlier message");
        EXPECT_TRUE(GetFieldStr(1479).isEmpty());
        // Just the last state counts, since the buttons may be switched off while the action
        // works. They must be usable again at the end, whatever the code was.
        EXPECT_EQ(Buttons.last(), true);
    }

    // Accepted without a lodgment id: one box, the page stays.
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    Shown.clear();
    // Remembers how long the log is, so that just the text added by the next run is searched.
    const qsizetype logged = ReadLog().size();
    Agency->Enqueue(TAgencyOperation::Lodge,
                    TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X44002", "0"}}));
    Run(PasswordLodgePage);
    EXPECT_TRUE(Shown.isEmpty());
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(Dialogs().Shown().first().text.contains("(Code: c8821)"));
    // The service sent no error code, hence 0, and its identifier "0" is treated as none, hence
    // "empty". The c8821 in the box does not appear as the logged ErrorCode.
    EXPECT_TRUE(ReadLog().mid(logged).contains("Lodgment error ErrorCode=0, LodgementID=empty"));
}

TEST_F(LodgeActionTest, TokenFailuresSendNothing)
{
    using namespace LodgeActionTestUnit;
    // A warning only.
    Dialogs().Answer(mrOk);
    Agency->Enqueue(TAgencyOperation::GetToken, Coded(5041, "Try again tomorrow"));
    Run(PasswordLodgePage);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().type, mtWarning);
    // The service's message is the whole text of the box, with no prefix or code added.
    EXPECT_EQ(Dialogs().Shown().first().text, "Try again tomorrow");
    EXPECT_TRUE(Shown.isEmpty());

    // An update first.
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    Agency->Enqueue(TAgencyOperation::GetToken, Coded(3067, "Update needed"));
    Run(MyGovLodgePage);
    // Code 3067 leads to page 52. The checksum and location from Coded are left in fields 2862 and
    // 2863, and the message still gets its one box.
    EXPECT_EQ(Shown, QList<int>{52});
    EXPECT_EQ(GetFieldStr(2862), "abc123");
    EXPECT_EQ(GetFieldStr(2863), "https://update.example/q.bin");
    EXPECT_EQ(Dialogs().Shown().size(), 1);

    // A volunteer who cancels, and an agency that does not answer.
    Shown.clear();
    Volunteer = true;
    VolunteerAnswers = false;
    // The cancel sends the focus back to the user name.
    Run(MyGovLodgePage);
    EXPECT_EQ(Focus, "user");
    Volunteer = false;
    // The agency is stopped last because the runs before it need its answers.
    Agency->Stop();
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    Run(PasswordLodgePage);
    EXPECT_TRUE(Agency->Requests(TAgencyOperation::Lodge).isEmpty());
    // Covers the last two runs, as Shown was cleared just before the volunteer's cancel.
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_TRUE(GetFieldStr(1479).isEmpty());
}

// The service's information is shown straight after GetToken, before its code and token
// are judged; an answer that cannot be lodged with never ends without a word.
TEST_F(LodgeActionTest, TokenInformationComesFirstAndNoTokenIsNeverSilent)
{
    using K = TElementOverride::TKind;
    // Remove takes the whole element out of the answer, which is not the same as sending it empty.
    // The third value is not needed for that.
    const TElementOverride noToken{K::Remove, "X42003", {}};
    const TElementOverride noKey{K::Remove, "X42004", {}};
    // X02004 holds a heading and a text parted by a bar, and only the text is looked for. With
    // "Information Stop|Closed." the run ends after that box, even though code 5041 is set too.
    // With "Information Continue|Note this." the code is judged afterwards, so its message makes a
    // second box.
    const struct {
        const char* Name;
        QList<TElementOverride> Answer;
        QStringList Boxes; // in order, each answered OK
    } cases[] = {
        {"closed, no token", {{K::Set, "X02004", "Information Stop|Lodgment is closed today."}, noToken},
         {"Lodgment is closed today."}},
        {"stop with a code", {{K::Set, "X02004", "Information Stop|Closed."}, {K::Set, "X02002", "5041"},
                              {K::Set, "X02003", "Try again tomorrow"}},
         {"Closed."}},
        {"continue with a code", {{K::Set, "X02004", "Information Continue|Note this."}, {K::Set, "X02002", "5041"},
                                  {K::Set, "X02003", "Try again tomorrow"}},
         {"Note this.", "Try again tomorrow"}},
        {"no token", {noToken}, {"1030: A problem"}},
        {"no key", {noKey}, {"1030: A problem"}},
        {"continue, no token", {{K::Set, "X02004", "Information Continue|Note this."}, noToken},
         {"Note this.", "1030: A problem"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Agency->Reset();
        Dialogs().Reset();
        Shown.clear();
        OwnButtons.clear();
        // Queues one answer for each expected box. The same list then gives the number of boxes
        // and their texts in order.
        for (qsizetype i = 0; i < c.Boxes.size(); ++i)
            Dialogs().Answer(mrOk);
        Agency->Enqueue(TAgencyOperation::GetToken, TScriptedAnswer::Default(c.Answer));
        Run(PasswordLodgePage);
        // Has to stop the case on a mismatch, since the loop below indexes both lists.
        ASSERT_EQ(Dialogs().Shown().size(), c.Boxes.size());
        for (qsizetype i = 0; i < c.Boxes.size(); ++i)
            EXPECT_TRUE(Dialogs().Shown().at(i).text.contains(c.Boxes.at(i))) << Dialogs().Shown().at(i).text.toStdString();
        EXPECT_TRUE(Agency->Requests(TAgencyOperation::Lodge).isEmpty());
        EXPECT_TRUE(Shown.isEmpty());
        // Exactly one call, and it enables: the page gets its own buttons back once, however the
        // token failed.
        EXPECT_EQ(OwnButtons, QList<bool>{true});
        EXPECT_EQ(Buttons.last(), true);
    }
}

// The start is logged before the questions; the work files go after them, before the
// password is checked.
TEST_F(LodgeActionTest, WorkFilesGoAfterTheQuestionsBeforeThePasswordCheck)
{
    const QString workFile = QDir(LodgmentWorkDir()).filePath("LODGE.VX3");
    // Returns nothing because ASSERT_TRUE may only be used in a function without a result. A
    // failure leaves the lambda, not the test.
    const auto makeWorkFile = [&workFile] {
        QFile file(workFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // Filling the receipt fields by hand makes the return count as lodged, so the first run stops
    // at the question and gets No.
    SetFieldStr(1479, "700001");
    SetFieldStr(1478, "Monday, 6 July 2015");
    SetFieldStr(1490, "10:00:00 AM");
    SetFieldStr(1453, "999999999");
    makeWorkFile();
    const qsizetype logged = ReadLog().size();
    Dialogs().Answer(mrNo);
    Run(PasswordLodgePage);
    EXPECT_TRUE(ReadLog().mid(logged).contains("Lodgment process started"));
    EXPECT_TRUE(QFile::exists(workFile));

    // Without this field the return no longer counts as lodged, so the second run asks nothing and
    // needs no queued answer.
    ClearField(1453);
    // The refused password ends the run after the deletion and before any request, which places
    // the deletion between the two.
    PasswordAccepted = false;
    Run(PasswordLodgePage);
    EXPECT_FALSE(QFile::exists(workFile));
    EXPECT_TRUE(Agency->Requests().isEmpty());
    // One entry from each run: both the No and the refused password give the buttons back.
    EXPECT_EQ(OwnButtons, (QList<bool>{true, true}));
}

TEST_F(LodgeActionTest, AFailedSaveKeepsTheReceiptForALaterSave)
{
    // The folder does not exist, so the lodgment succeeds and just the save after it fails.
    CurrentFileName = Folder.filePath("missing/lodge.tax");
    Dialogs().Answer(mrOk);
    Run(PasswordLodgePage);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(Dialogs().Shown().first().text.startsWith("Error saving data: "));
    EXPECT_FALSE(GetFieldStr(1479).isEmpty());
    // The receipt page is shown all the same, because the agency has already accepted the return.
    EXPECT_EQ(Shown, QList<int>{8219});
    EXPECT_TRUE(LodgedReturnUnsaved());
    EXPECT_FALSE(FormLodged()) << "not refused as lodged before it is on disk";

    CurrentFileName = Folder.filePath("lodge.tax");
    // Saves what is in the fields, without another lodgment. Success both clears the unsaved mark
    // and makes the return count as lodged.
    EXPECT_TRUE(SaveReturn(false, true));
    EXPECT_TRUE(QFile::exists(CurrentFileName));
    EXPECT_FALSE(LodgedReturnUnsaved());
    EXPECT_TRUE(FormLodged());
}

TEST_F(LodgeActionTest, ReportingTexts)
{
    using namespace LodgeActionTestUnit;
    // Starts as true so that the false checked below must have been written by the call.
    bool changed = true;
    // A configuration without pre-fill statuses reports nothing.
    EXPECT_EQ(GetReportingInfo(changed), "");
    EXPECT_FALSE(changed);

    // Sections with data, in configuration order; a failed one only with earlier data; an
    // unknown class adds nothing.
    TPrefillRequestScreen download;
    download.IsShown = [] { return true; };
    RunPrefillRequest(download);
    const std::unique_ptr<X52000> previous = LoadPrefillDataFromFieldsArray();
    ASSERT_TRUE(previous);
    // Works out the expected text from the section classes themselves. The section gets a plain
    // pointer to the downloaded data, which stays owned by previous and must outlive it. Pass just
    // class names that CreatePrefillSection knows, as neither the section nor the cast is checked
    // for null.
    const auto compare = [&previous](const QString& className, const QString& id) {
        const std::unique_ptr<TPrefillSection> section = CreatePrefillSection(className);
        section->SetResponseData(previous.get());
        section->PrefillId = id;
        return dynamic_cast<IPrefill*>(section.get())->Compare();
    };
    {
        const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
        for (const TQarnXMLNode& item : config->FindNode("Prefill").Children("DataItem")) {
            pugi::xml_node raw = item.Raw();
            const QString id = item.Attribute("id");
            const char* status = id == "DINB" ? "1" : id == "BI" ? "4" : id == "SD" ? "6" : id == "TPAR" ? "3" : "";
            // pugixml ignores set_value on an attribute that does not exist, so this relies on the
            // items already having prefillStatus. An empty status takes an item out of the report.
            raw.attribute("prefillStatus").set_value(status);
            if (id == "TPAR")
                raw.attribute("class").set_value("TNoSuchPrefill");
        }
        saveXMLScreenConfig(*config);
    }
    ASSERT_TRUE(PrefillSegmentHadData(2394)) << "bank interest came down";
    SetFieldLst(2397, new QStringList()); // dividends failed and held nothing before
    // Only DINB and BI are expected, in that order. SD has status 6 but its list 2397 is now
    // empty, TPAR has a class nobody knows, and the other items have no status.
    const QString expected = compare("TDINBPrefill", "DINB") + compare("TBankInterestPrefill", "BI");
    // Without this, two empty texts would agree and the comparison below would prove nothing.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(GetReportingInfo(changed), expected);

    const QString yes = "-1";
    const QString no = "false";
    // The flags come out in the order pre-fill, changed, rollover, from summary. The first case,
    // yes, no, true, false, gives 1|1|0|0|. In the second, both attributes are missing and still
    // count as 1, giving 1|0|1|1|. The attribute text "-1" counts as yes and "false" as no.
    struct TCase {
        const QString* HasPrefill;
        const QString* HasRollover;
        bool Changed;
        bool FromSummary;
        const char* Flags;
    };
    for (const TCase& c : {TCase{&yes, &no, true, false, "1|1|0|0|"}, TCase{nullptr, nullptr, false, true, "1|0|1|1|"},
                           TCase{&no, &yes, false, false, "0|0|1|0|"}}) {
        SetPrefillAttribute("hasPrefillData", c.HasPrefill);
        SetPrefillAttribute("hasRolloverData", c.HasRollover);
        // Set or cleared explicitly each time, because the field keeps its state and the third
        // case follows one that checked it.
        if (c.FromSummary)
            SetFieldChecked(2384);
        else
            SetFieldUnchecked(2384);
        EXPECT_EQ(GetNewReportingData(c.Changed), c.Flags);
    }
}
