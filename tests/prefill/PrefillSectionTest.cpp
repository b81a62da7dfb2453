/*
 * Checks how a section judges a response's process messages, how it formats counts and amounts,
 * and how responses and payload sections are written to numbered fields and read back.
 * MessagesResponse builds an answer in memory, while StorePayload puts the fixture into field
 * 2391, from which SaveITRDataSegment cuts single sections into other fields; the payload must
 * therefore be stored first. The tests share the global field store, so a check that expects
 * nothing in a field needs that field unset. The hooks from InstallPrefillSegmentStore read the
 * same fields for other callers.
 */
#include "prefill/PrefillSection.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/PrefillResponses.h"
#include "core/XMLResource.h"
#include "core/Xml.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace PrefillSectionTestUnit {

struct TProcessMessage {
    const char* Code;
    const char* Description;
};

// A response whose advice carries the messages and, when asked, a prior-year spouse.
std::unique_ptr<X52000> MessagesResponse(const QList<TProcessMessage>& messages, bool spouse = false)
{
    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    for (const TProcessMessage& m : messages) {
        TSoapObject& message = advice->AppendItem(QStringLiteral("ProcessMessages"));
        message.SetText(QStringLiteral("MessageCode"), QString::fromLatin1(m.Code));
        message.SetText(QStringLiteral("Description"), QString::fromLatin1(m.Description));
    }
    // Without a spouse the advice gets no ITRData at all, so those cases also show that messages
    // can be judged when there is no payload.
    if (spouse) {
        std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
        std::unique_ptr<TSoapObject> prior = NewPrefillObject(QStringLiteral("PriorYearDataType"));
        prior->SetObject(QStringLiteral("SpouseDetail"), NewPrefillObject(QStringLiteral("PersonType")));
        payload->SetObject(QStringLiteral("PriorYearData"), std::move(prior));
        advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    }
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    return response;
}

QString FixtureText()
{
    // A missing resource is reported as a failure but does not stop the test; the text is then
    // empty.
    QFile file(QStringLiteral(":/prefill/ITRDataFull.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The fixture's payload stored in field 2391 as the run stores it.
void StorePayload()
{
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    // The outer R element gives the reader one root around the fixture, as in the other payload
    // texts built by hand here.
    ReadSoapDocument(("<R>" + FixtureText() + "</R>").toUtf8(), *payload);
    SaveMessageSegment(*payload, StoredPayloadField);
}

// Names the elements that hold something, in the order of the type. An element counts if it has a
// specified value, an object or at least one list entry, so one left at its default is not listed.
QStringList SetElements(const TSoapObject& object)
{
    QStringList names;
    for (int i = 0; i < object.Type().ElementCount(); ++i)
        if (object.Value(i).Specified || object.Value(i).Object || !object.Value(i).Items.empty())
            names.append(QLatin1String(object.Type().ElementAt(i).Name));
    return names;
}

} // namespace PrefillSectionTestUnit

using namespace PrefillSectionTestUnit;

TEST(PrefillSection, ErrorExistsJudgesTheProcessMessages)
{
    // Passed in as the message before each call. Where it comes back unchanged, ErrorExists found
    // no message to report and left the caller's text alone.
    const QString kept = QStringLiteral("as passed");
    struct TCase {
        const char* Name;
        QList<TProcessMessage> Messages;
        const char* Prefix;
        bool Spouse;
        bool FromService;
        TPrefillStatus Status;
        QString Message;
    };
    // Rules the rows fix: D beats an N that comes earlier; a prefix must match whole, so
    // APS101_10N is nothing to APS101_1; APE004 wins over a section message unless the section is
    // marked as coming from the service; APEM codes count only under the Medicare prefix. With
    // {APEM25, APEM16} the first is passed over and the second decides.
    const TCase cases[] = {
        {"disabled wins over an earlier N", {{"APS101_1N", "none"}, {"APS101_1D", "withheld"}}, "APS101_1", false,
         false, psDataDisabled, "withheld"},
        {"N with a spouse", {{"APS101_18N", "no details"}}, "APS101_18", true, false, psDataDownloaded, "no details"},
        {"N without a spouse", {{"APS101_18N", "no details"}}, "APS101_18", false, false, psNoData, "no details"},
        {"U without a spouse", {{"APS101_18U", "unavailable"}}, "APS101_18", false, false, psPrefillError,
         "unavailable"},
        {"another prefix's N is no match", {{"APS101_10N", "other"}}, "APS101_1", false, false, psDataDownloaded,
         kept},
        {"general error first", {{"APE004", "general"}, {"APS101_1N", "none"}}, "APS101_1", false, false,
         psPrefillError, "general"},
        {"general error from the service passes", {{"APE004", "general"}, {"APS101_1N", "none"}}, "APS101_1", false,
         true, psNoData, "none"},
        {"APEM25 passed over", {{"APEM25", "x"}}, "APSM01_1", false, false, psDataDownloaded, kept},
        {"APEM22", {{"APEM22", "x"}}, "APSM01_1", false, false, psPrefillError, "No data available. Code APEM22"},
        {"APEM27", {{"APEM27", "x"}}, "APSM01_1", false, false, psPrefillError,
         "Service currently unavailable. Try again later or manually enter your data if applicable. Code APEM27"},
        {"APEM31", {{"APEM31", "x"}}, "APSM01_1", false, false, psPrefillError, "No data available."},
        {"APEM15", {{"APEM15", "x"}}, "APSM01_1", false, false, psDataDownloaded,
         "Data downloaded. One or more dependant's details not downloaded as you are not eligible to obtain data for "
         "IRN(s) provided. Code APEM15"},
        {"APEM16", {{"APEM25", "x"}, {"APEM16", "x"}}, "APSM01_1", false, false, psDataDownloaded,
         "Data downloaded. One or more dependant's details not downloaded due to invalid IRN(s) provided. Code "
         "APEM16"},
        {"other APEM code", {{"APEM40", "medicare says"}}, "APSM01_1", false, false, psPrefillError, "medicare says"},
        {"APEM only for the Medicare prefix", {{"APEM22", "x"}}, "APS101_1", false, false, psDataDownloaded, kept},
        {"list: downloaded trumps an error", {{"APS101_36X", "first"}}, "APS101_36,APS101_14", false, false,
         psDataDownloaded, ""},
        {"list: no match", {{"APS101_9N", "x"}}, "APS101_36,APS101_14", false, false, psDataDownloaded, ""},
        {"no process messages", {}, "APS101_1", false, false, psDataDownloaded, kept},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<X52000> response = MessagesResponse(c.Messages, c.Spouse);
        // A new section for each row, so neither the service flag nor the response of one row
        // reaches the next.
        TPrefillSection section;
        section.SetResponseData(response.get());
        section.IsFromKVOService = c.FromService;
        QString message = kept;
        EXPECT_EQ(section.ErrorExists(QString::fromLatin1(c.Prefix), message), c.Status);
        EXPECT_EQ(message, c.Message);
    }

    // The second prefix's message comes with its status.
    const std::unique_ptr<X52000> both = MessagesResponse({{"APS101_36X", "error"}, {"APS101_14N", "second"}});
    // For a comma-separated prefix list each prefix is judged and one result chosen. Here the
    // first gives an error and the second no data, and no data wins together with its own message.
    TPrefillSection section;
    section.SetResponseData(both.get());
    QString message;
    EXPECT_EQ(section.ErrorExists(QStringLiteral("APS101_36,APS101_14"), message), psNoData);
    EXPECT_EQ(message, "second");
    const std::unique_ptr<X52000> priority = MessagesResponse({{"APS101_36X", "error"}});
    section.SetResponseData(priority.get());
    // APS101_14 has no message now, which counts as downloaded and beats the error of APS101_36.
    // The message, still "second" from the call before, must come back empty and must not carry
    // the error's text.
    EXPECT_EQ(section.ErrorExists(QStringLiteral("APS101_36,APS101_14"), message), psDataDownloaded);
    EXPECT_EQ(message, "");
    // A section that was never given a response finds no error and answers psDataDownloaded.
    TPrefillSection empty;
    EXPECT_EQ(empty.ErrorExists(QStringLiteral("APS101_1"), message), psDataDownloaded);
}

TEST(PrefillSection, ReportingTextAndAmounts)
{
    TPrefillSection section;
    // The last four arguments, 2, 1, 3 and 1, appear in that order after the leading 1; the 5 is
    // not printed as such. The call also sets HasChanged as a side effect.
    EXPECT_EQ(section.GetLodgementReportingString("BI", 5, 2, 1, 3, 1), "BI|1|2|1|3|1|2|1|^");
    EXPECT_TRUE(section.HasChanged);
    EXPECT_EQ(section.GetLodgementReportingString("X", 3, 0, 3, 0, 0), "X|1|0|3|0|0|0|0|^");
    // The same section is used again, so this shows that the call clears a flag left true by the
    // one before.
    EXPECT_FALSE(section.HasChanged);
    section.HasChanged = true;
    // Giving the section a response, even a null one, resets HasChanged.
    section.SetResponseData(nullptr);
    EXPECT_FALSE(section.HasChanged);

    // A zero result comes back as 0.0011, so it can be told from a plain 0. With true the amount
    // is rounded first: 0.4 becomes 0 and therefore 0.0011, and -12.7 becomes -13.
    EXPECT_DOUBLE_EQ(TPrefillSection::GetDouble("0.00", false), 0.0011);
    EXPECT_DOUBLE_EQ(TPrefillSection::GetDouble("0.4", true), 0.0011);
    EXPECT_DOUBLE_EQ(TPrefillSection::GetDouble("-12.7", true), -13);
    EXPECT_DOUBLE_EQ(TPrefillSection::GetDouble("1234.56", false), 1234.56);
    // Larger than a 32-bit integer can hold, so the rounding must not pass through one.
    EXPECT_DOUBLE_EQ(TPrefillSection::GetDouble("3000000000.4", true), 3000000000.0);
    EXPECT_THROW(TPrefillSection::GetDouble("12a", false), EConvertError);
}

TEST(PrefillSection, GridHoldsOtherDataWhenASourceCellIsNotZero)
{
    // With nothing stored in the field there is no other data.
    EXPECT_FALSE(TPrefillSection::GridContainsDataOtherThanPrefill(2394, 1, 3));
    // Read as rows of three cells with the source in cell 1: the rows are (a, 0, x) and (b, 0, y),
    // and a lone c starts a third. The sources at positions 1 and 4 are 0, and the unfinished row
    // has no source cell to read.
    SetFieldLst(2394, new QStringList{"a", "0", "x", "b", "0", "y", "c"});
    EXPECT_FALSE(TPrefillSection::GridContainsDataOtherThanPrefill(2394, 1, 3));
    // Completes the third row as (c, 1, z). The source at position 7 is now 1, so the grid holds
    // data from elsewhere.
    GetFieldLst(2394)->append({"1", "z"});
    EXPECT_TRUE(TPrefillSection::GridContainsDataOtherThanPrefill(2394, 1, 3));
}

TEST(PrefillSection, SegmentStoreRoundTrips)
{
    // Null here means that nothing is stored. A field with an empty list or, as below, a single
    // empty line gives the same answer, without an exception.
    EXPECT_EQ(LoadPrefillDataFromFieldsArray(), nullptr);
    EXPECT_EQ(LoadMessageSegment(2394), nullptr);
    SetFieldLst(2394, new QStringList{QString()});
    EXPECT_EQ(LoadMessageSegment(2394), nullptr);

    const std::unique_ptr<X52000> response = MessagesResponse({{"APS101_1N", "none"}}, true);
    SavePrefillDataToFieldsArray(*response);
    EXPECT_TRUE(GetFieldLst(StoredResponseField)->join("\n").contains("APS101_1N"));
    const std::unique_ptr<X52000> back = LoadPrefillDataFromFieldsArray();
    ASSERT_NE(back, nullptr);
    // Compared as XML text, which covers the whole tree, the spouse included.
    EXPECT_EQ(ObjToXML(*back), ObjToXML(*response));

    StorePayload();
    const std::unique_ptr<TSoapObject> payload = LoadMessageSegment(StoredPayloadField);
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->ItemCount(QStringLiteral("BankInterest")), 2);

    // A segment field keeps the one section; its date twin goes too.
    TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2394);
    const std::unique_ptr<TSoapObject> segment = LoadMessageSegment(2394);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(SetElements(*segment), QStringList{"BankInterest"});
    EXPECT_EQ(segment->ItemCount(QStringLiteral("BankInterest")), 2);
    // The entry read back has its own element type, not a general one, so callers can use its
    // members by name.
    EXPECT_EQ(LoadMessageSegment(2394)->ItemAt(QStringLiteral("BankInterest"), 1).Type().Name,
              QLatin1String("BankInterestType"));

    // An unknown section name still writes the field: the two accounts from before are replaced by
    // a payload with no elements set.
    TPrefillSection::SaveITRDataSegment(QStringLiteral("NoSuchSection"), 2394);
    EXPECT_TRUE(SetElements(*LoadMessageSegment(2394)).isEmpty());

    // With no stored payload there is nothing to cut from, so the target field is not even
    // created.
    SetFieldLst(StoredPayloadField, new QStringList());
    TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2397);
    EXPECT_EQ(GetFieldLst(2397), nullptr);
}

// A downloaded text with CR, CR LF or LF is what the stored answer (field 2338) reads
// back, and storing that again writes the same text.
TEST(PrefillSection, TheStoredAnswerKeepsATextsLineEnds)
{
    // An XML reader turns a raw CR or CR LF into LF. The stored text must therefore write CR in a
    // form that survives reading, or "one\rtwo" would come back as "one\ntwo".
    for (const char* text : {"one\rtwo", "one\r\ntwo", "one\ntwo"}) {
        SCOPED_TRACE(QString::fromLatin1(text).replace('\r', "\\r").replace('\n', "\\n").toStdString());
        const std::unique_ptr<X52000> response = MessagesResponse({{"APS101_1N", text}});
        SavePrefillDataToFieldsArray(*response);
        // Copied, because the second save below replaces the content of the field that it is
        // compared with.
        const QStringList stored = *GetFieldLst(StoredResponseField);
        const std::unique_ptr<X52000> back = LoadPrefillDataFromFieldsArray();
        ASSERT_NE(back, nullptr);
        const TSoapObject* advice = back->GetObject(QStringLiteral("X52002"));
        ASSERT_NE(advice, nullptr);
        EXPECT_EQ(advice->ItemAt(QStringLiteral("ProcessMessages"), 0).GetText(QStringLiteral("Description")),
                  QString::fromLatin1(text));
        SavePrefillDataToFieldsArray(*back);
        EXPECT_EQ(*GetFieldLst(StoredResponseField), stored);
    }
}

// A downloaded text of blanks alone, or with blanks beside a comment or between two
// sections, reads as the agency wrote it, in an answer laid out with line breaks between
// its elements; the stored answer keeps it, and storing that again writes the same text.
TEST(PrefillSection, ADownloadedTextKeepsItsBlanks)
{
    // written is the raw XML and text is what must be read from it. They differ where XML itself
    // changes the text: a raw CR LF becomes LF, comments vanish, and CDATA sections join with the
    // blank between them, giving "x y".
    const struct {
        const char* written;
        const char* text;
    } cases[] = {
        {"   ", "   "},
        {"\t", "\t"},
        {"\n", "\n"},
        {"\r\n", "\n"},
        {" <!-- a note -->b", " b"},
        {"a<!-- a note --> ", "a "},
        {"<![CDATA[x]]> <![CDATA[y]]>", "x y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromLatin1(c.written).replace('\r', "\\r").replace('\n', "\\n").toStdString());
        const QByteArray written(c.written);
        // The text goes in twice, as a plain Description and as the Value inside FamilyName, so
        // both ways of reading are tested. The line breaks and indents around the elements are
        // layout and must not be mistaken for data.
        const QByteArray answer =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">\n <soap:Body>\n  <X52000>\n"
            "   <X02002>0</X02002>\n   <X52002>\n    <ProcessMessages>\n     <ProcessMessage>\n"
            "      <MessageCode>APS101_1N</MessageCode>\n      <Description>" + written + "</Description>\n"
            "      <SeverityCode>Warning</SeverityCode>\n     </ProcessMessage>\n    </ProcessMessages>\n"
            "    <ITRData>\n     <PriorYearData>\n      <SpouseDetail>\n       <FamilyName>\n"
            "        <Value>" + written + "</Value>\n       </FamilyName>\n      </SpouseDetail>\n"
            "     </PriorYearData>\n    </ITRData>\n   </X52002>\n  </X52000>\n </soap:Body>\n</soap:Envelope>\n";
        X52000 response;
        ASSERT_NO_THROW(ReadSoapResponse(answer, response));
        // Used on the response as read and again on the one loaded from the store. An ASSERT in
        // here leaves only the lambda, so the test body goes on after a failure.
        const auto expect = [&c](const X52000& read) {
            const TSoapObject* advice = read.GetObject(QStringLiteral("X52002"));
            ASSERT_NE(advice, nullptr);
            ASSERT_EQ(advice->ItemCount(QStringLiteral("ProcessMessages")), 1);
            const TSoapObject& message = advice->ItemAt(QStringLiteral("ProcessMessages"), 0);
            EXPECT_EQ(message.GetText(QStringLiteral("MessageCode")), "APS101_1N");
            EXPECT_EQ(message.GetText(QStringLiteral("Description")), QString::fromLatin1(c.text));
            // The schema word Warning is read into the number 1.
            EXPECT_EQ(message.GetNumber(QStringLiteral("SeverityCode")), 1);
            const TSoapObject* data = advice->GetObject(QStringLiteral("ITRData"));
            ASSERT_NE(data, nullptr);
            const TSoapObject* prior = data->GetObject(QStringLiteral("PriorYearData"));
            ASSERT_NE(prior, nullptr);
            const TSoapObject* spouse = prior->GetObject(QStringLiteral("SpouseDetail"));
            ASSERT_NE(spouse, nullptr);
            EXPECT_EQ(PrefillItemText(spouse->GetObject(QStringLiteral("FamilyName"))), QString::fromLatin1(c.text));
        };
        expect(response);
        SavePrefillDataToFieldsArray(response);
        const QStringList stored = *GetFieldLst(StoredResponseField);
        const std::unique_ptr<X52000> back = LoadPrefillDataFromFieldsArray();
        ASSERT_NE(back, nullptr);
        expect(*back);
        SavePrefillDataToFieldsArray(*back);
        EXPECT_EQ(*GetFieldLst(StoredResponseField), stored);
    }
}

// The report sections read a stored date as its text, whose date part must be the day
// as the agency wrote it.
TEST(PrefillSection, AStoredDateReadsForTheReportsAsTheDayWritten)
{
    InstallPrefillSegmentStore();
    // The offsets are chosen to cross midnight. In UTC the first is 14 March at 14:00 and the
    // second 16 March at 09:00, so a conversion to UTC would show the wrong day for both. The last
    // has no time at all.
    for (const char* written : {"1980-03-15T00:00:00+10:00", "1980-03-15T23:00:00-10:00", "1980-03-15T12:00:00Z", "1980-03-15"}) {
        SCOPED_TRACE(written);
        std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
        ReadSoapDocument(QByteArray("<R><ITRData><PriorYearData><SpouseDetail><DateOfBirth><Value>") + written
                             + "</Value></DateOfBirth></SpouseDetail></PriorYearData></ITRData></R>",
                         *payload);
        SaveMessageSegment(*payload, StoredPayloadField);
        const auto prior = PrefillResponseHooks().LoadSegmentList(StoredPayloadField, "PriorYearData");
        ASSERT_TRUE(prior.has_value());
        ASSERT_EQ(prior->size(), 1);
        EXPECT_EQ(prior->at(0).value("SpouseDetail/DateOfBirth").left(10).toStdString(), "1980-03-15");
    }
}

// Sections cut from the stored answer follow every change of it: written again, edited
// in place or replaced; cutting one section leaves the others in the answer.
TEST(PrefillSection, SectionsFollowTheStoredAnswer)
{
    StorePayload();
    // Cut twice from an unchanged payload: the second cut must write the same text, and the
    // payload must still have both accounts afterwards.
    TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2394);
    const QStringList first = *GetFieldLst(2394);
    TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2394);
    EXPECT_EQ(*GetFieldLst(2394), first);
    EXPECT_EQ(ReadMessageSegment(StoredPayloadField)->ItemCount(QStringLiteral("BankInterest")), 2);

    // The same list object given another answer's text.
    *GetFieldLst(StoredPayloadField) = ObjToXML(*NewPrefillObject(QStringLiteral("ITRDataType"))).split(QLatin1Char('\n'));
    TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2394);
    EXPECT_TRUE(SetElements(*LoadMessageSegment(2394)).isEmpty());

    SetFieldLst(StoredPayloadField, new QStringList());
    // Emptying the stored payload must also drop what was read from it earlier.
    EXPECT_EQ(ReadMessageSegment(StoredPayloadField), nullptr);
    StorePayload();
    TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2394);
    EXPECT_EQ(*GetFieldLst(2394), first);
}

// A section just cut reads as its own text would; once its field changes, its new text
// is read.
TEST(PrefillSection, ACutSectionReadsAsItsText)
{
    // Counts the entries of one element in a field. -1 means there is no such element to read,
    // because the name is unknown or the field is empty; 0 means the payload type has the element
    // but it holds no entries here.
    const auto items = [](int field, const char* name) {
        const TSegmentElement element = ReadMessageSegmentElement(field, QLatin1String(name));
        return element.Value ? int(SegmentEntries(element.Value).size()) : -1;
    };
    StorePayload();
    TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2394);
    EXPECT_EQ(items(2394, "BankInterest"), 2);
    EXPECT_EQ(items(2394, "ManagedFundDistribution"), 0) << "not in the section";
    EXPECT_EQ(items(2394, "NoSuchElement"), -1);

    // The section's field given a text with one account.
    std::unique_ptr<TSoapObject> one = LoadMessageSegment(2394);
    // Removes the second account through the element's position in the type, then saves the
    // shorter section over the field so that the next read must follow the new text.
    one->Value(one->Type().IndexOf(QStringLiteral("BankInterest"))).Items.pop_back();
    SaveMessageSegment(*one, 2394);
    EXPECT_EQ(items(2394, "BankInterest"), 1);

    SetFieldLst(2394, new QStringList());
    EXPECT_EQ(items(2394, "BankInterest"), -1);
}

// The run's payload stands for its stored text only while it stays as stored: a change
// made to it later, or its end, leaves the stored answer and its sections as stored.
TEST(PrefillSection, TheStoredAnswerReadsAsStoredWhateverBecomesOfThePayload)
{
    const auto items = [](int field) {
        const TSegmentElement element = ReadMessageSegmentElement(field, QStringLiteral("BankInterest"));
        return element.Value ? int(SegmentEntries(element.Value).size()) : -1;
    };
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        auto payload = NewPrefillObject(QStringLiteral("ITRDataType"));
        ReadSoapDocument(("<R>" + FixtureText() + "</R>").toUtf8(), *payload);
        // Unlike SaveMessageSegment, this is paired with ReleaseAnswerPayload: the live payload
        // can be used in place of the stored text until it is released.
        SaveAnswerPayload(*payload);
        const QStringList stored = *GetFieldLst(StoredPayloadField);
        TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2394);
        EXPECT_EQ(items(2394), 2);
        if (changed) {
            // Alters the live object after it was stored. It now has one account, while the stored
            // text and the section cut from it still have two, and reads must give 2.
            payload->Value(payload->Type().IndexOf(QStringLiteral("BankInterest"))).Items.pop_back();
            EXPECT_EQ(items(2394), 2);
            EXPECT_EQ(ReadMessageSegment(StoredPayloadField)->ItemCount(QStringLiteral("BankInterest")), 2);
            // Goes to a field not used earlier in this test, so the section has to be cut after
            // the change and cannot be left over from before it.
            TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2395);
            EXPECT_EQ(items(2395), 2);
        }
        // Released before it is destroyed, so that the store lets go of the payload while the
        // object still exists. From here on only the stored text can answer.
        ReleaseAnswerPayload();
        payload.reset();
        EXPECT_EQ(*GetFieldLst(StoredPayloadField), stored);
        EXPECT_EQ(items(2394), 2);
        EXPECT_EQ(ReadMessageSegment(StoredPayloadField)->ItemCount(QStringLiteral("BankInterest")), 2);
        // A new cut after the payload is gone, which can come only from the text in the field.
        TPrefillSection::SaveITRDataSegment(QStringLiteral("BankInterest"), 2396);
        EXPECT_EQ(items(2396), 2);
    }
}

TEST(PrefillSection, StoredTextsFromAReturnFileAreReadSafely)
{
    // Well-formed XML whose document type declares an entity and then uses it as a value. It has
    // to be refused with EXMLError, not read with "boom" as the residency status.
    const QString entity = QStringLiteral(
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x \"boom\">]>"
        "<Root xmlns=\"urn:TestNamespace\"><ITRDataType><Client><ResidencyStatus><Value>&x;</Value>"
        "</ResidencyStatus></Client></ITRDataType></Root>");
    const QStringList broken[] = {{entity}, {QStringLiteral("<Root xmlns=\"urn:TestNamespace\"><ITRData")},
                                  {QStringLiteral("not xml at all")}};
    // Each text is tried in a section field and in the response field, since they are loaded by
    // different functions. The other two texts are cut off in the middle of a tag and not XML at
    // all.
    for (const QStringList& text : broken) {
        SetFieldLst(2394, new QStringList(text));
        EXPECT_THROW(LoadMessageSegment(2394), EXMLError) << text.join("").toStdString();
        SetFieldLst(StoredResponseField, new QStringList(text));
        EXPECT_THROW(LoadPrefillDataFromFieldsArray(), EXMLError);
    }
    InstallPrefillSegmentStore();
    // Field 2394 still holds the last broken text. The loader throws on it, but the hook answers
    // false, so its callers need no exception handling.
    EXPECT_FALSE(PrefillResponseHooks().SegmentLoads(2394));
}

TEST(PrefillSection, InstalledHooksReadTheStoredSegments)
{
    InstallPrefillSegmentStore();
    TPrefillResponseHooks& hooks = PrefillResponseHooks();
    // Without a segment the list and parts hooks give no value at all, which differs from the
    // empty list given below for a path that finds nothing in a segment that loads.
    EXPECT_FALSE(hooks.SegmentLoads(2394));
    EXPECT_FALSE(hooks.LoadSegmentList(2394, "BankInterest").has_value());
    EXPECT_FALSE(hooks.LoadSegmentParts(2394).has_value());
    EXPECT_EQ(hooks.StoredClientFamilyName(), "");

    StorePayload();
    EXPECT_TRUE(hooks.SegmentLoads(StoredPayloadField));
    const auto interest = hooks.LoadSegmentList(StoredPayloadField, "BankInterest");
    ASSERT_TRUE(interest.has_value());
    ASSERT_EQ(interest->size(), 2);
    // Members of nested records are found under their full path, such as BankDetail/BSB, and the
    // record itself has a key too.
    EXPECT_TRUE(interest->at(0).contains("BankDetail"));
    EXPECT_FALSE(interest->at(0).value("BankDetail/BSB").isEmpty());
    const auto claims = hooks.LoadSegmentList(StoredPayloadField, "MedicareData/MemberDetails[1]/MedicalExpenses");
    ASSERT_TRUE(claims.has_value());
    EXPECT_EQ(claims->size(), 2);
    // An index past the last member gives an empty list and not an error, and so does an unknown
    // name.
    EXPECT_TRUE(hooks.LoadSegmentList(StoredPayloadField, "MedicareData/MemberDetails[7]/MedicalExpenses")->isEmpty());
    EXPECT_TRUE(hooks.LoadSegmentList(StoredPayloadField, "NoSuchList")->isEmpty());
    // A path that ends on a record gives that record alone.
    const auto prior = hooks.LoadSegmentList(StoredPayloadField, "PriorYearData");
    ASSERT_EQ(prior->size(), 1);
    EXPECT_EQ(prior->at(0).value("CGTLossesCarryForward"), "67.67");
    EXPECT_TRUE(prior->at(0).contains("Deductions/WorkRelatedCarExpenses"));
    // A record counts as a list of one, while a path that ends on a plain value, as in the next
    // check, gives an empty list.
    EXPECT_EQ(hooks.LoadSegmentList(StoredPayloadField, "PriorYearData/Deductions")->size(), 1);
    EXPECT_TRUE(hooks.LoadSegmentList(StoredPayloadField, "PriorYearData/CGTLossesCarryForward")->isEmpty());

    const auto parts = hooks.LoadSegmentParts(StoredPayloadField);
    ASSERT_TRUE(parts.has_value());
    // The outer key is the section's name and the inner one the member within it.
    EXPECT_FALSE(parts->value("Client").value("ResidencyStatus").isEmpty());
    EXPECT_TRUE(parts->contains("BankInterest"));

    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    // The family name is looked up in the whole response in field 2338, not in the payload in
    // field 2391, so the stored payload is wrapped in a response and saved there first.
    advice->SetObject(QStringLiteral("ITRData"), LoadMessageSegment(StoredPayloadField));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    SavePrefillDataToFieldsArray(*response);
    EXPECT_EQ(hooks.StoredClientFamilyName(), "FamilyName 1");
}
