// The pre-fill walk: the decision table of one item, the walk's guards and storing, the
// information-only pass, the taxable-payments classes and the shipped configuration.
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillRun.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/ReviewLabels.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"
#include "core/Xml.h"

#include <QtCore/QMap>

#include <gtest/gtest.h>

#include <stdexcept>

namespace PrefillRunTestUnit {

// Lies outside the status numbers the tables use (0 to 9), so one int field can hold either a
// status to return or the order to throw.
constexpr int Raises = -1;

// What the recording handler of one errorCodePrefix answers.
struct TScript {
    // A default script is an item that downloads normally: 1 from ErrorExists lets the walk go on
    // to PrefillStatus, and 1 from there leads to Prefill.
    int ErrorCode = 1;
    int Status = 1; // Raises: PrefillStatus raises
    bool PrefillRaises = false;
    bool ErrorExistsRaises = false;
};

// One map for the whole process, keyed by errorCodePrefix and built on first use. The handlers
// read it with value(), which gives a default TScript for a prefix that no test has set and adds
// nothing to the map.
QMap<QString, TScript>& Scripts()
{
    static QMap<QString, TScript> scripts;
    return scripts;
}
// Holds the handler calls as prefix:method in the order they happen, so a test can compare which
// steps ran and in what order.
QStringList& Calls()
{
    static QStringList calls;
    return calls;
}

// The information-only probe: its answer, and whether field 2338 loaded during the pass.
int ProbeAnswer = 0;
bool ProbeSawPrevious = false;

} // namespace PrefillRunTestUnit

// Answers each call from the script of its prefix and writes the call down. Only ErrorExists is
// given the prefix, so it must be called first on the same object; the other methods use the
// FPrefix it kept and would log under an empty prefix without it.
class TRecordingPrefill : public TPrefillSection, public IPrefill {
public:
    TPrefillStatus ErrorExists(const QString& prefix, QString& message) const override
    {
        using namespace PrefillRunTestUnit;
        FPrefix = prefix;
        const TScript s = Scripts().value(prefix);
        // Logged before the throw, so a failing call still shows: a script for B with
        // ErrorExistsRaises leaves B:ErrorExists in Calls. The message is set only after that
        // point, so a raising script hands none back.
        Calls() << prefix + ":ErrorExists";
        if (s.ErrorExistsRaises)
            throw std::runtime_error("ErrorExists failed");
        message = QStringLiteral("msg ") + QString::number(s.ErrorCode);
        return TPrefillStatus(s.ErrorCode);
    }
    QString Compare() override { return QString(); }
    void Prefill() override
    {
        using namespace PrefillRunTestUnit;
        Calls() << FPrefix + ":Prefill";
        if (Scripts().value(FPrefix).PrefillRaises)
            throw std::runtime_error("Prefill failed");
    }
    void RemovePrefilledData() override { PrefillRunTestUnit::Calls() << FPrefix + ":Remove"; }
    TPrefillStatus PrefillStatus(const X52000*) override
    {
        using namespace PrefillRunTestUnit;
        Calls() << FPrefix + ":PrefillStatus";
        const int status = Scripts().value(FPrefix).Status;
        if (status == Raises)
            throw std::runtime_error("PrefillStatus failed");
        // The number is cast as it is, which lets the decision table return 9 and see what the
        // caller makes of it: 5 is stored.
        return TPrefillStatus(status);
    }
    void KeepPreviousData(X52000*) override { PrefillRunTestUnit::Calls() << FPrefix + ":Keep"; }

private:
    // Mutable because ErrorExists is const and still has to keep the prefix for the later calls.
    mutable QString FPrefix;
};
// Registered so that an item whose class attribute is TRecordingPrefill can be created by name.
// The walk passes over a name the registry does not hold.
QARN_REGISTER_PREFILL_CLASS(TRecordingPrefill);

// An information-only item that answers whatever ProbeAnswer holds, or throws on Raises, and first
// notes what the store holds at that moment.
class TProbeInformation : public TPrefillSection, public IInformationOnly {
public:
    TPrefillStatus GetPrefillStatus() override
    {
        using namespace PrefillRunTestUnit;
        // Taken before the throw, so ProbeSawPrevious is set even when the probe raises. Loading
        // gives null when field 2338 holds no response.
        ProbeSawPrevious = LoadPrefillDataFromFieldsArray() != nullptr;
        if (ProbeAnswer == Raises)
            throw std::runtime_error("Probe failed");
        return TPrefillStatus(ProbeAnswer);
    }
};
QARN_REGISTER_PREFILL_CLASS(TProbeInformation);

// Adds a payment to the run's own response while it is applied, as kept previous data does.
class TChangingPrefill : public TPrefillSection, public IPrefill {
public:
    // This and PrefillStatus answer psDataDownloaded whatever the response holds, so the walk
    // reaches Prefill, the one step that matters in this class.
    TPrefillStatus ErrorExists(const QString&, QString&) const override { return psDataDownloaded; }
    QString Compare() override { return QString(); }
    void Prefill() override
    {
        // Works on the run's own response object and not on a copy, so a run over three payments
        // leaves four in it.
        TSoapObject& entry = ResponsePayload(FPrefillResponse)->AppendItem(QStringLiteral("TaxablePayments"));
        std::unique_ptr<TSoapObject> name = NewPrefillObject(QStringLiteral("StringItemType"));
        name->SetText(QStringLiteral("Value"), QStringLiteral("Added"));
        entry.SetObject(QStringLiteral("PayerName"), std::move(name));
    }
    void RemovePrefilledData() override {}
    TPrefillStatus PrefillStatus(const X52000*) override { return psDataDownloaded; }
    void KeepPreviousData(X52000*) override {}
};
QARN_REGISTER_PREFILL_CLASS(TChangingPrefill);

namespace PrefillRunTestUnit {

// prefillStatus and errorMessage start as "old", so a value the walk left alone can be told from
// one it wrote. The prefix also serves as the id and as part of the description, which is where
// the log text "Prefilling (Item A)" gets its letter.
QString ConfigEntry(const QString& className, const QString& prefix)
{
    return QStringLiteral("<DataItem class=\"%1\" id=\"%2\" errorCodePrefix=\"%2\" description=\"Item %2\" "
                          "prefillStatus=\"old\" lastDownloaded=\"\" errorMessage=\"old\" fromKVOService=\"false\"/>")
        .arg(className, prefix);
}

// A configuration with the Prefill items and one probe information-only item with the flags.
void StoreConfig(const QStringList& items, const QString& flags = "hasData=\"false\" reviewed=\"true\" updated=\"true\"",
                 const QString& infoClass = "TProbeInformation")
{
    // The flags are pasted in as attributes, so the caller writes them with their quotes. Both
    // flags on the Prefill node start as false, so a later true was set by the run.
    const QString text = QStringLiteral("<PrefillConfig><Prefill hasPrefillData=\"false\" hasInformationOnlyData=\"false\">") +
                         items.join(QString()) + QStringLiteral("</Prefill><InformationOnly><DataItem class=\"") +
                         infoClass + QStringLiteral("\" ") + flags + QStringLiteral("/></InformationOnly></PrefillConfig>");
    // Saved where getXMLScreenConfig reads it, so a run that is given only a response walks these
    // items.
    saveXMLScreenConfig(TQarnXMLResource(text, false));
}

// The node stays tied to its configuration: PrefillData writes attributes through it and the tests
// read them back from the same node. The index counts the DataItem children from 0 in document
// order.
TQarnXMLNode ConfigItem(const TQarnXMLResource& config, const char* section, int index)
{
    return config.FindNode(QLatin1String(section)).Children(QStringLiteral("DataItem")).at(size_t(index));
}

std::unique_ptr<TSoapObject> DateItem(const QDateTime& when)
{
    std::unique_ptr<TSoapObject> item = NewPrefillObject(QStringLiteral("DateItemType"));
    item->SetDateTime(QStringLiteral("Value"), when);
    return item;
}

// Fixed in UTC, so responses built with the default date carry the same last-updated date whatever
// the machine's time zone.
const QDateTime RunMay = QDateTime(QDate(2015, 5, 1), QTime(0, 0), Qt::UTC);

// A response with the taxable payments (none: no element) and a service code.
std::unique_ptr<X52000> Response(int payments = -1, const QDateTime& date = RunMay, int code = 0)
{
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    // With payments at -1 the loop does not run and the date below is left out too, so the payload
    // says nothing about taxable payments. With 0 there would be a date but no entries.
    for (int i = 0; i < payments; ++i) {
        TSoapObject& entry = payload->AppendItem(QStringLiteral("TaxablePayments"));
        std::unique_ptr<TSoapObject> name = NewPrefillObject(QStringLiteral("StringItemType"));
        name->SetText(QStringLiteral("Value"), QStringLiteral("Payer %1").arg(i));
        entry.SetObject(QStringLiteral("PayerName"), std::move(name));
    }
    if (payments >= 0)
        payload->SetObject(QStringLiteral("TaxablePaymentsLastUpdatedDate"), DateItem(date));
    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    // Each level is filled before it is moved into the one above, because the move leaves the
    // local pointer empty.
    advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    response->SetNumber(QStringLiteral("X02002"), code);
    // Code 0 is a good answer and carries no text. With another code the walk copies this text
    // into the errorMessage of its items.
    if (code != 0)
        response->SetText(QStringLiteral("X02003"), QStringLiteral("Service unavailable"));
    return response;
}

// In FormatDateTime the letter m is the month; in Qt's own date formats it would mean minutes.
QString Today() { return FormatDateTime(QStringLiteral("d/m/yyyy"), Date()); }

class PrefillRunTest : public ::testing::Test {
protected:
    // Scripts, calls and probe values outlive a test, so they are cleared here; a script left
    // under prefix A would otherwise steer the next test that uses A.
    void SetUp() override
    {
        RegisterPrefillTypes();
        InitialiseReviewLabels();
        Scripts().clear();
        Calls().clear();
        ProbeAnswer = 0;
        ProbeSawPrevious = false;
    }
};

} // namespace PrefillRunTestUnit

using namespace PrefillRunTestUnit;

// ErrorExists is judged first. 0, 2, 4 and 6 end the item there, with a Remove for 0 and a Keep
// for 6. 1, 3 and 5 lead on to PrefillStatus, whose answer is then the one stored, and only 1 and
// 3 from there run Prefill.
TEST_F(PrefillRunTest, DecisionTableOfOneItem)
{
    struct TCase {
        int ErrorCode;
        int Status; // Raises for a raising PrefillStatus
        bool PrefillRaises;
        QStringList Ops;
        int Stored;
        bool Returns;
    };
    // In {1, 3, true} both checks pass and Prefill raises: 5 is stored in place of 3, yet the call
    // returns true because Prefill was reached. A raising PrefillStatus also stores 5 but returns
    // false, and so does the unknown status 9.
    const QList<TCase> cases = {
        {0, 1, false, {"Remove"}, 0, false},
        {2, 1, false, {}, 2, false},
        {4, 1, false, {}, 4, false},
        {6, 1, false, {"Keep"}, 6, false},
        {1, 0, false, {"PrefillStatus", "Remove"}, 0, false},
        {1, 1, false, {"PrefillStatus", "Prefill"}, 1, true},
        {3, 3, false, {"PrefillStatus", "Prefill"}, 3, true},
        {5, 2, false, {"PrefillStatus"}, 2, false},
        {1, 3, true, {"PrefillStatus", "Prefill"}, 5, true},
        {1, 6, false, {"PrefillStatus", "Keep"}, 6, false},
        {1, Raises, false, {"PrefillStatus"}, 5, false},
        {1, 4, false, {"PrefillStatus"}, 4, false},
        {1, 5, false, {"PrefillStatus"}, 5, false},
        {1, 9, false, {"PrefillStatus"}, 5, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ErrorExists " << c.ErrorCode << " PrefillStatus " << c.Status
                                        << (c.PrefillRaises ? " Prefill raises" : ""));
        // The fourth value stays false, so ErrorExists answers in every row; its failure is
        // covered by the walk test with item B.
        Scripts()["P"] = {c.ErrorCode, c.Status, c.PrefillRaises, false};
        Calls().clear();
        const TQarnXMLResource config(QStringLiteral("<PrefillConfig><Prefill>") + ConfigEntry("TRecordingPrefill", "P") +
                                          QStringLiteral("</Prefill></PrefillConfig>"),
                                      false);
        const TQarnXMLNode item = ConfigItem(config, "Prefill", 0);
        auto response = Response();
        EXPECT_EQ(PrefillData(*response, nullptr, item), c.Returns);
        QStringList expected = {"P:ErrorExists"};
        for (const QString& op : c.Ops)
            expected << "P:" + op;
        EXPECT_EQ(Calls(), expected);
        EXPECT_EQ(item.Attribute("prefillStatus"), QString::number(c.Stored));
        // The message is the one ErrorExists gave in every row, even where a later step changed
        // the status.
        EXPECT_EQ(item.Attribute("errorMessage"), "msg " + QString::number(c.ErrorCode));
        // Only a stored 1 or 3 counts as a download and gets today's date. The row whose Prefill
        // raises stores 5, so its date stays empty although Prefill was called.
        const bool dated = c.Stored == 1 || c.Stored == 3;
        EXPECT_EQ(item.Attribute("lastDownloaded"), dated ? Today() : QString());
    }
    // A class the registry does not hold changes nothing.
    const TQarnXMLResource config(QStringLiteral("<PrefillConfig><Prefill>") + ConfigEntry("TUnknownPrefill", "P") +
                                      QStringLiteral("</Prefill></PrefillConfig>"),
                                  false);
    auto response = Response();
    Calls().clear();
    EXPECT_FALSE(PrefillData(*response, nullptr, ConfigItem(config, "Prefill", 0)));
    EXPECT_EQ(ConfigItem(config, "Prefill", 0).Attribute("prefillStatus"), "old");
    EXPECT_TRUE(Calls().isEmpty());
}

// Runs the real THELPSFSSPrefill. The last letter of the message code decides the stored status: N
// gives 0, X gives 4 and D gives 6. With 0 and 4 both review labels go; with 6 they stay.
TEST_F(PrefillRunTest, HelpReviewLabelsGoWhenTheSectionHasNoDataOrAnError)
{
    struct TCase {
        const char* Code;
        int Stored;
        bool Kept;
    };
    for (const TCase& c : QList<TCase>{{"APS101_13N", 0, false}, {"APS101_13X", 4, false}, {"APS101_13D", 6, true}}) {
        SCOPED_TRACE(c.Code);
        // Shown again for each case, because the case before may have taken the labels away.
        MakeReviewLabelVisible(QStringLiteral("TQHECS_01"));
        MakeReviewLabelVisible(QStringLiteral("TQHECS_02"));
        auto response = Response();
        // The message is added to the advice that Response() has already put in place. Its code is
        // the item's errorCodePrefix plus one letter, and its description ends up as the item's
        // errorMessage.
        TSoapObject& message = response->GetObject(QStringLiteral("X52002"))->AppendItem(QStringLiteral("ProcessMessages"));
        message.SetText(QStringLiteral("MessageCode"), QString::fromLatin1(c.Code));
        message.SetText(QStringLiteral("Description"), QStringLiteral("HELP text"));
        const TQarnXMLResource config(QStringLiteral("<PrefillConfig><Prefill>") + ConfigEntry("THELPSFSSPrefill", "APS101_13") +
                                          QStringLiteral("</Prefill></PrefillConfig>"),
                                      false);
        const TQarnXMLNode item = ConfigItem(config, "Prefill", 0);
        EXPECT_FALSE(PrefillData(*response, nullptr, item));
        EXPECT_EQ(item.Attribute("prefillStatus"), QString::number(c.Stored));
        EXPECT_EQ(item.Attribute("errorMessage"), "HELP text");
        EXPECT_EQ(DisplayReviewLabel(QStringLiteral("TQHECS_01")), c.Kept);
        EXPECT_EQ(DisplayReviewLabel(QStringLiteral("TQHECS_02")), c.Kept);
    }
}

TEST_F(PrefillRunTest, AServiceErrorMarksEveryItemAndKeepsThePreviousResponse)
{
    // The earlier answer has one payment and the failing one has two, so field 2338 would change
    // if the failing response were stored.
    auto earlier = Response(1);
    SavePrefillDataToFieldsArray(*earlier);
    const QString before2338 = GetFieldLstAsStr(StoredResponseField);
    auto response = Response(2, RunMay, 9999);
    PrefillData(*response);
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const auto items = config->FindNode(QStringLiteral("Prefill")).Children(QStringLiteral("DataItem"));
    // This test stores no configuration of its own; 26 is also the number of items expected in the
    // shipped one.
    ASSERT_EQ(items.size(), 26u);
    for (const TQarnXMLNode& item : items) {
        EXPECT_EQ(item.Attribute("prefillStatus"), "4") << item.Attribute("class").toStdString();
        EXPECT_EQ(item.Attribute("errorMessage"), "Service unavailable");
    }
    EXPECT_EQ(config->FindNode(QStringLiteral("Prefill")).Attribute("hasPrefillData"), "false");
    EXPECT_EQ(GetFieldLstAsStr(StoredResponseField), before2338);
    // The payload is stored whatever the code.
    EXPECT_EQ(LoadMessageSegment(StoredPayloadField)->ItemCount(QStringLiteral("TaxablePayments")), 2);
}

// Five items with five outcomes: A is applied, B fails in ErrorExists, C fails in Prefill, D has
// no data and E names a class that is not registered. A failure stores 5 and the next item still
// gets its turn, while E keeps its old status.
TEST_F(PrefillRunTest, AFailingItemIsMarkedAndTheWalkGoesOnAndStores)
{
    Scripts()["A"] = {1, 1, false, false};
    Scripts()["B"] = {1, 1, false, true};
    Scripts()["C"] = {1, 3, true, false};
    Scripts()["D"] = {0, 1, false, false};
    StoreConfig({ConfigEntry("TRecordingPrefill", "A"), ConfigEntry("TRecordingPrefill", "B"), ConfigEntry("TRecordingPrefill", "C"),
                 ConfigEntry("TRecordingPrefill", "D"), ConfigEntry("TNoSuchPrefill", "E")});
    ProbeAnswer = 1;
    // One payment is stored beforehand and the new response has three, so the count of 3 at the
    // end shows that the stored response was replaced.
    auto earlier = Response(1);
    SavePrefillDataToFieldsArray(*earlier);
    // The log may hold lines from before this run, so only the text after this length is searched.
    const qsizetype logged = ReadLog().size();

    auto response = Response(3);
    PrefillData(*response);

    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    QStringList statuses;
    for (const TQarnXMLNode& item : config->FindNode(QStringLiteral("Prefill")).Children(QStringLiteral("DataItem")))
        statuses << item.Attribute("prefillStatus");
    EXPECT_EQ(statuses, (QStringList{"1", "5", "5", "0", "old"}));
    // B stops after its first call, C shows the Prefill that raised, and E adds nothing because no
    // handler could be created for it.
    EXPECT_EQ(Calls(), (QStringList{"A:ErrorExists", "A:PrefillStatus", "A:Prefill", "B:ErrorExists", "C:ErrorExists",
                                    "C:PrefillStatus", "C:Prefill", "D:ErrorExists", "D:Remove"}));
    EXPECT_EQ(config->FindNode(QStringLiteral("Prefill")).Attribute("hasPrefillData"), "true");
    // The pass ran before the response was stored, and then the response was stored.
    EXPECT_TRUE(ProbeSawPrevious);
    EXPECT_EQ(ConfigItem(*config, "InformationOnly", 0).Attribute("hasData"), "true");
    EXPECT_EQ(LoadPrefillDataFromFieldsArray()->GetObject("X52002")->GetObject("ITRData")->ItemCount("TaxablePayments"), 3);

    // Item E is named in the log although its class is unknown, so that line is written whether or
    // not a handler exists.
    const QString log = ReadLog().mid(logged);
    for (const char* line : {"|INFO|PREFILLING|Prefilling (Item A)", "|INFO|PREFILLING|Prefilling (Item D)",
                             "|INFO|PREFILLING|Prefilling (Item E)", "|ERROR|PREFILLING|ErrorExists failed"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
}

// The stored text must equal the response object once the walk has ended, with whatever an item
// added to it. From three payments the recording item leaves 3 and the changing item 4; a text
// made before the walk would have 3 in both cases.
TEST_F(PrefillRunTest, TheStoredResponseIsTheResponseAsItStandsAfterTheWalk)
{
    for (const bool changing : {false, true}) {
        SCOPED_TRACE(changing ? "changed by an item" : "unchanged");
        StoreConfig({ConfigEntry(changing ? "TChangingPrefill" : "TRecordingPrefill", "A")});
        Scripts()["A"] = {1, 1, false, false};
        auto response = Response(3);
        PrefillData(*response);
        EXPECT_EQ(GetFieldLstAsStr(StoredResponseField), ObjToXML(*response));
        EXPECT_EQ(LoadPrefillDataFromFieldsArray()->GetObject("X52002")->GetObject("ITRData")->ItemCount("TaxablePayments"),
                  changing ? 4 : 3);
    }
}

// What each answer does to the item: 0 and 7 clear all three flags, 1 sets hasData and clears the
// other two, 2 sets only hasData, 3 sets hasData and clears reviewed, and 4, 5, 6 or a raise leave
// the item alone. Only 1 sets hasInformationOnlyData on the Prefill node.
TEST_F(PrefillRunTest, InformationOnlyFlags)
{
    struct TCase {
        int Answer;
        const char* HasData;
        const char* Reviewed;
        const char* Updated;
        const char* Announced;
    };
    const QList<TCase> cases = {
        {0, "false", "false", "false", "false"}, {1, "true", "false", "false", "true"},
        {2, "true", "true", "true", "false"},    {3, "true", "false", "true", "false"},
        {4, "x", "true", "true", "false"},       {5, "x", "true", "true", "false"},
        {6, "x", "true", "true", "false"},       {7, "false", "false", "false", "false"},
        {Raises, "x", "true", "true", "false"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answer);
        // hasData starts as "x", which is neither true nor false, so an untouched item can be
        // recognised.
        StoreConfig({}, "hasData=\"x\" reviewed=\"true\" updated=\"true\"");
        ProbeAnswer = c.Answer;
        auto response = Response();
        // Called directly, without a walk. In the Raises row the probe's exception must stay
        // inside this call, or the test would end here.
        SetInformationOnlyData(*response);
        const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
        const TQarnXMLNode item = ConfigItem(*config, "InformationOnly", 0);
        EXPECT_EQ(item.Attribute("hasData"), c.HasData);
        EXPECT_EQ(item.Attribute("reviewed"), c.Reviewed);
        EXPECT_EQ(item.Attribute("updated"), c.Updated);
        EXPECT_EQ(config->FindNode(QStringLiteral("Prefill")).Attribute("hasInformationOnlyData"), c.Announced);
    }
}

// The failing probe costs only its own item: A keeps its status 1, the response is still stored,
// and the exception's text goes to the log as an error.
TEST_F(PrefillRunTest, AFailingInformationOnlyItemIsLoggedAndTheRunStillStoresTheResponse)
{
    StoreConfig({ConfigEntry("TRecordingPrefill", "A")}, "hasData=\"x\" reviewed=\"true\" updated=\"true\"");
    Scripts()["A"] = {1, 1, false, false};
    ProbeAnswer = Raises;
    const qsizetype logged = ReadLog().size();
    auto response = Response(2);
    PrefillData(*response);
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    EXPECT_EQ(ConfigItem(*config, "Prefill", 0).Attribute("prefillStatus"), "1");
    EXPECT_EQ(ConfigItem(*config, "InformationOnly", 0).Attribute("hasData"), "x");
    EXPECT_EQ(GetFieldLstAsStr(StoredResponseField), ObjToXML(*response));
    EXPECT_TRUE(ReadLog().mid(logged).contains(QLatin1String("|ERROR|PREFILLING|Probe failed")));
}

// Follows one TTPARPrefill item and its TTPARSummaries partner through several runs. The status
// depends on what field 2945 already holds: nothing stored gives 1, the same payments 2, different
// payments 3, and a response without payments 0.
TEST_F(PrefillRunTest, TaxablePaymentsAreStoredAndAnnounced)
{
    const QString tpar = QStringLiteral("<DataItem class=\"TTPARPrefill\" id=\"TPAR\" errorCodePrefix=\"APS101_38\" "
                                        "description=\"Taxable payments reported\" prefillStatus=\"\"/>");
    // Loads the saved configuration again on each call, so it sees what the latest run saved.
    auto status = [] {
        return getXMLScreenConfig()->FindNode(QStringLiteral("Prefill")).Children(QStringLiteral("DataItem")).at(0).Attribute(
            "prefillStatus");
    };
    auto flags = [] {
        const TQarnXMLNode item = ConfigItem(*getXMLScreenConfig(), "InformationOnly", 0);
        return item.Attribute("hasData") + "," + item.Attribute("reviewed") + "," + item.Attribute("updated");
    };
    // The response is destroyed when the lambda returns, so the checks after it can rely only on
    // what the run stored.
    auto walk = [](std::unique_ptr<X52000> response) { PrefillData(*response); };

    StoreConfig({tpar}, "hasData=\"false\" reviewed=\"false\" updated=\"false\"", "TTPARSummaries");
    walk(Response(2));
    EXPECT_EQ(status(), "1");
    EXPECT_EQ(flags(), "true,false,false");
    EXPECT_EQ(getXMLScreenConfig()->FindNode(QStringLiteral("Prefill")).Attribute("hasInformationOnlyData"), "true");
    EXPECT_EQ(LoadMessageSegment(2945)->ItemCount(QStringLiteral("TaxablePayments")), 2);

    SetInformationOnlyReviewed(QStringLiteral("TTPARSummaries"), true);
    // Read back instead of written out, because the next run has to leave reviewed and updated as
    // they are, whatever marking the item as reviewed made of them.
    const QString reviewed = flags();
    walk(Response(2));
    EXPECT_EQ(status(), "2");
    // section(',', 1) takes everything from the second field on; from "true,true,false" it would
    // give "true,false".
    EXPECT_EQ(flags(), "true," + reviewed.section(',', 1));

    // The third payment is the change, since the date is the same as before. It sets updated and
    // takes the reviewed mark away, so the user is asked to look again.
    walk(Response(3));
    EXPECT_EQ(status(), "3");
    EXPECT_EQ(flags(), "true,false,true");

    // An emptied field counts as nothing stored, so the same three payments now give 1 and not 2.
    SetFieldLst(2945, new QStringList());
    walk(Response(3));
    EXPECT_EQ(status(), "1");

    // A response without taxable payments clears the three flags but must not touch the payments
    // stored earlier in field 2945.
    const QString stored = GetFieldLstAsStr(2945);
    walk(Response());
    EXPECT_EQ(status(), "0");
    EXPECT_EQ(flags(), "false,false,false");
    EXPECT_EQ(GetFieldLstAsStr(2945), stored);
}

// The rows are compared by position, so an item added to or moved in the configuration needs the
// same change here. Classes and ids are each used once, but tags and prefixes may be shared: 2403
// serves DED and PERSONAL, and APS101_14 appears under both DED and WRE.
TEST(PrefillConfig, TheShippedConfigurationListsEveryItemInWalkOrder)
{
    struct TRow {
        const char* Class;
        const char* Id;
        const char* Prefix;
        const char* Tag;
    };
    const QList<TRow> rows = {
        {"TDINBPrefill", "DINB", "APS101_6", "2406"},
        {"TFEIPrefill", "FEI", "APS101_32", "2855"},
        {"TCLPrefill", "CL", "APS101_4", "2405"},
        {"TBankInterestPrefill", "BI", "APS101_1", "2394"},
        {"TSDPrefill", "SD", "APS101_5", "2397"},
        {"TManagedFundsPrefill", "MFD", "APS101_2", "2400"},
        {"THELPSFSSPrefill", "HELP", "APS101_13", "2401"},
        {"TDVLPPrefill", "DVLP", "APS101_31", "2726"},
        {"TDeductionsPrefill", "DED", "APS101_14", "2403"},
        {"TKVOImposedPrefill", "TORI", "APS101_16", "2392"},
        {"TMedicareLevySurchargePrefill", "MLS", "APS101_24", "2399"},
        {"TRemindersPrefill", "WRE", "APS101_36,APS101_14", "2432"},
        {"TPersonalDetailsPrefill", "PERSONAL", "APS101_18", "2403"},
        {"TMedicarePrefill", "MEDINET", "APSM01_1", "2398"},
        {"TPrivHealthInsPrefill", "PHI", "APS101_29", "2590"},
        {"TRentalCGTAdvisoriesPrefill", "RENTALAD", "APS101_19", "2396"},
        {"TDividendsCGTAdvisoriesPrefill", "DIVIDENDSAD", "APS101_20", "2402"},
        {"TCGTSecuritiesPrefill", "CSD", "APS101_34", "2851"},
        {"TNonGovtSuperPrefill", "PEN", "APS101_11", "2434"},
        {"TEmpTerminationPaymentPrefill", "EMP", "APS101_8", "2437"},
        {"TNonGovtSuperLumpSumPrefill", "SLS", "APS101_12", "2438"},
        {"TRentalPropAddrPrefill", "RPA", "APS101_21", "2591"},
        {"TPAYGPrefill", "PAYG", "APS101_25", "2613"},
        {"TNonLodgerAlertsPrefill", "NLA", "APS101_30", "2709"},
        {"TESSPrefill", "ESS", "APS101_33", "2846"},
        {"TTPARPrefill", "TPAR", "APS101_38", "2945"},
    };
    // With true the first argument names a built-in resource; the tests that pass XML text use
    // false.
    const TQarnXMLResource config(QStringLiteral("PREFILLCONFIG"), true);
    const TQarnXMLNode prefill = config.FindNode(QStringLiteral("Prefill"));
    for (const char* flag : {"hasPrefillData", "hasInformationOnlyData", "hasPTRKData", "hasRolloverData",
                             "rolloverPTRKAnswered"})
        EXPECT_EQ(prefill.Attribute(flag), "false") << flag;
    const auto items = prefill.Children(QStringLiteral("DataItem"));
    // An ASSERT, because the loop below takes its items by row number and needs both lists to be
    // equally long.
    ASSERT_EQ(items.size(), size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TQarnXMLNode& item = items.at(size_t(i));
        const TRow& row = rows.at(i);
        SCOPED_TRACE(row.Class);
        EXPECT_EQ(item.Attribute("class"), row.Class);
        EXPECT_EQ(item.Attribute("id"), row.Id);
        EXPECT_EQ(item.Attribute("errorCodePrefix"), row.Prefix);
        EXPECT_EQ(item.Attribute("messageSegmentTag"), row.Tag);
        EXPECT_EQ(item.Attribute("fromKVOService"), "false");
        // These two items are walked like the others but are kept off the summary screen.
        const bool hidden = QLatin1String(row.Id) == "PERSONAL" || QLatin1String(row.Id) == "NLA";
        EXPECT_EQ(item.Attribute("showInSummaryScreen"), hidden ? "false" : "true");
    }
    QStringList classes;
    for (const TQarnXMLNode& item : config.FindNode(QStringLiteral("InformationOnly")).Children(QStringLiteral("DataItem")))
        classes << item.Attribute("class");
    EXPECT_EQ(classes, (QStringList{"TDINBPaymentSummaries", "TFEIPaymentSummaries", "TESSSummaries", "TWelfarePayments",
                                    "TPAYGSummaries", "TCarryForwardCapitalLosses", "TKVOImposedInfo",
                                    "TDVLPPaymentSummaries", "TTPARSummaries"}));
    // An item whose class is not in the registry is passed over without an error, so these two
    // names are also checked by creating them.
    for (const char* name : {"TTPARPrefill", "TTPARSummaries"})
        EXPECT_NE(CreatePrefillSection(QLatin1String(name)), nullptr) << name;
}
