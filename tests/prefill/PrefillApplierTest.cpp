/*
 * Drives the prefill appliers from a built response to the cells they leave behind, mostly through
 * a small applier defined here over one grid of six-cell rows. Helpers build a response tree in
 * memory, store its payload, create a section by class name and run it, and the checks then read
 * the field store, the review labels or the saved screen configuration. That state lives outside
 * the section objects, so a fresh section sees what an earlier one stored. Order matters: the
 * payload is saved and the response handed over before Prefill runs, and Compare reads what
 * Prefill stored.
 */
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"

#include <gtest/gtest.h>

namespace PrefillApplierTestUnit {

// The test applier: one business payment summary a row in a shared grid of six cells
// (payer, whole-dollar amount, downloaded, source, tag, row id).
constexpr int Grid = 2712;
constexpr int SegmentField = 2726;
const QString Segment = QStringLiteral("BusinessAndPersonalServiceIncomePaymentSummary");
const QString SegmentDate = QStringLiteral("BusinessAndPersonalServiceIncomeLastUpdatedDate");

// Turns one summary into the first five cells of a grid row. The sixth, the row id, is not
// returned here; the finished grid has it filled in. An empty list means the entry gets no row,
// which happens when the amount is absent or not above EnteredZero.
QStringList Row(const TSoapObject& entry)
{
    const TSoapObject* amount = entry.GetObject(QStringLiteral("GrossPaymentAmt"));
    if (!amount)
        return {};
    const double value = TPrefillSection::GetDouble(PrefillItemText(amount), true);
    if (value <= EnteredZero)
        return {};
    // The cents are cut, not rounded: the grid test expects 300.99 to arrive as 300 and 100.40 as
    // 100.
    return {CleanDownloadedText(PrefillItemText(entry.GetObject(QStringLiteral("PayerName")))),
            FormatFloat(QStringLiteral("0"), value), QStringLiteral("Y"), QStringLiteral("0"), QStringLiteral("TST")};
}

// Ties the segment and its date to the grid. The column numbers count from zero within a row of
// six: 3 is the source cell, 4 the tag cell holding TST and 5 the row id. Column 0, the payer, is
// the key by which Compare pairs an entry with a row, and column 1 is the amount it then compares.
// Changing the cell order in Row means changing these numbers too.
const TPrefillApplierTable Table = {
    "BusinessAndPersonalServiceIncomePaymentSummary",
    "BusinessAndPersonalServiceIncomeLastUpdatedDate",
    SegmentField,
    {QStringLiteral("PayerName")},
    {{{Grid, 6, 3, 4, "TST", 5}, Row, {0}, {1}}}};

} // namespace PrefillApplierTestUnit

// Adds nothing but the table, so the behaviour under test is that of the base class. The
// registration below makes it creatable by its name, which the helpers depend on.
class TTestPrefill : public TPrefillApplier {
public:
    TTestPrefill() : TPrefillApplier(PrefillApplierTestUnit::Table) {}
};
QARN_REGISTER_PREFILL_CLASS(TTestPrefill);

namespace PrefillApplierTestUnit {

struct TSummary {
    QString Payer;
    QString Amount; // empty: absent
};

// The value is set as text whatever the item type, so an amount travels as a string such as
// "100.40" until Row parses it.
std::unique_ptr<TSoapObject> Item(const char* type, const QString& value)
{
    std::unique_ptr<TSoapObject> item = NewPrefillObject(QString::fromLatin1(type));
    item->SetText(QStringLiteral("Value"), value);
    return item;
}

std::unique_ptr<TSoapObject> DateItem(const QDateTime& when)
{
    std::unique_ptr<TSoapObject> item = NewPrefillObject(QStringLiteral("DateItemType"));
    item->SetDateTime(QStringLiteral("Value"), when);
    return item;
}

// Both dates are fixed in UTC, so the date comparisons do not depend on the time zone of the
// machine.
const QDateTime May = QDateTime(QDate(2015, 5, 1), QTime(0, 0), Qt::UTC);
const QDateTime June = QDateTime(QDate(2015, 6, 1), QTime(0, 0), Qt::UTC);

// A response whose payload holds the summaries with their date.
std::unique_ptr<X52000> Summaries(const QList<TSummary>& summaries, const QDateTime& date = May)
{
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    for (const TSummary& s : summaries) {
        // AppendItem returns a reference to the entry inside the payload, so the entry is filled
        // in place and needs no adding afterwards.
        TSoapObject& entry = payload->AppendItem(Segment);
        entry.SetObject(QStringLiteral("PayerName"), Item("StringItemType", s.Payer));
        if (!s.Amount.isEmpty())
            entry.SetObject(QStringLiteral("GrossPaymentAmt"), Item("MonetaryItemType", s.Amount));
    }
    // The date is set even when the list of summaries is empty, which gives a response with a date
    // but no entries.
    payload->SetObject(SegmentDate, DateItem(date));
    auto response = std::make_unique<X52000>();
    // The tree is closed from the inside out: payload into advice, advice into response. Each move
    // hands over ownership, so payload and advice must not be used after it.
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    return response;
}

// One applier's run over the response: the payload stored as the run stores it first.
std::unique_ptr<TPrefillSection> Apply(const char* className, X52000& response)
{
    // className must be registered, since an unknown name yields a null section that is
    // dereferenced below. The response stays with the caller and only its address is passed on.
    SaveMessageSegment(*ResponsePayload(&response), StoredPayloadField);
    std::unique_ptr<TPrefillSection> section = CreatePrefillSection(QString::fromLatin1(className));
    section->SetResponseData(&response);
    dynamic_cast<IPrefill&>(*section).Prefill();
    return section;
}

// Runs on a new section that is given no response, so the figures have to come from the stored
// segment and the grid. The id is echoed as the first part of the line, and HasChanged is read
// only after Compare has run.
QString Compare(const QString& id, bool* changed = nullptr)
{
    std::unique_ptr<TPrefillSection> section = CreatePrefillSection(QStringLiteral("TTestPrefill"));
    section->PrefillId = id;
    const QString line = dynamic_cast<IPrefill&>(*section).Compare();
    if (changed)
        *changed = section->HasChanged;
    return line;
}

// Gives an empty list when the field holds none, so callers need no null check.
QStringList Cells() { return GetFieldLst(Grid) ? *GetFieldLst(Grid) : QStringList(); }

} // namespace PrefillApplierTestUnit

using namespace PrefillApplierTestUnit;

// After the id and a constant 1, the third part of the line counts rows whose amount differs, the
// fourth counts entries without a row, and the seventh counts matches. The eighth is 1 in the
// cases with a match and 0 in those with none.
TEST(PrefillApplier, ReportingLinesCountTheStoredEntriesAgainstTheGrid)
{
    bool changed = true;
    EXPECT_EQ(Compare("DINB", &changed), "DINB|1|0|0|0|0|0|0|^");
    EXPECT_FALSE(changed);

    auto response = Summaries({{"Acme", "100.40"}, {"Zero", "0.00"}, {"Bolt", "200"}, {"Crane", "300.99"}});
    Apply("TTestPrefill", *response);
    // The zero entry leaves neither a row nor a gap in the row ids: Bolt follows Acme with id 2.
    // It is not counted in the line below either, which reports 3 matches for four summaries.
    EXPECT_EQ(Cells(), (QStringList{"Acme", "100", "Y", "0", "TST", "1", "Bolt", "200", "Y", "0", "TST", "2",
                                    "Crane", "300", "Y", "0", "TST", "3"}));
    EXPECT_EQ(Compare("DVLP"), "DVLP|1|0|0|0|0|3|1|^");

    // A reference into the store, so the edits below are what the next Compare reads.
    QStringList& grid = *GetFieldLst(Grid);
    // Index 7 is the amount of the second row (6 + 1), and removing six cells from 12 drops the
    // third row. Bolt now differs, Crane is missing and Acme still matches, hence 1, 1 and 1.
    grid[7] = QStringLiteral(" 250 ");
    grid.remove(12, 6);
    EXPECT_EQ(Compare("DINB", &changed), "DINB|1|1|1|0|0|1|1|^");
    EXPECT_TRUE(changed);
    // Blanks around an amount do not count as a difference. With Crane still missing HasChanged is
    // false, so it follows changed amounts and not missing rows.
    grid[7] = QStringLiteral(" 200 ");
    EXPECT_EQ(Compare("DINB", &changed), "DINB|1|0|1|0|0|2|1|^");
    EXPECT_FALSE(changed);
    // The key is exact: another case is another payer.
    grid[0] = QStringLiteral("ACME");
    EXPECT_EQ(Compare("DINB"), "DINB|1|0|2|0|0|1|1|^");

    auto two = Summaries({{"Acme", "10"}, {"Bolt", "20"}});
    Apply("TTestPrefill", *two);
    EXPECT_EQ(Compare("DVLP"), "DVLP|1|0|0|0|0|2|1|^");
    SetFieldLst(Grid, new QStringList());
    EXPECT_EQ(Compare("DVLP"), "DVLP|1|0|2|0|0|0|0|^");
}

// A row is removed when its source is 0 and its tag is TST in either case, as the two "placed"
// rows show. The "rolled" row has the tag but source 1, and "other" has source 0 but another tag,
// so both stay. The two trailing cells, too few for a row, are left alone.
TEST(PrefillApplier, RemovalTakesOnlyTheOwnRowsAndApplyingTwiceGivesTheSameGrid)
{
    const QStringList before = {"user",   "5",  "",  "2", "",      "",  "rolled", "6",  "", "1", "TST", "",
                                "placed", "7",  "Y", "0", "TST",   "1", "other",  "8",  "Y", "0", "OTHER", "1",
                                "placed", "9",  "Y", "0", "tst",   "2", "partial", "1"};
    SetFieldLst(Grid, new QStringList(before));
    std::unique_ptr<TPrefillSection> section = CreatePrefillSection(QStringLiteral("TTestPrefill"));
    dynamic_cast<IPrefill&>(*section).RemovePrefilledData();
    const QStringList after = {"user",  "5", "",  "2", "",      "", "rolled", "6",      "", "1", "TST", "",
                               "other", "8", "Y", "0", "OTHER", "1", "partial", "1"};
    EXPECT_EQ(Cells(), after);
    dynamic_cast<IPrefill&>(*section).RemovePrefilledData();
    EXPECT_EQ(Cells(), after);

    // The first twelve cells are two rows that removal keeps. The new rows follow them with ids
    // starting at 1, and the second run replaces those rows instead of adding two more.
    SetFieldLst(Grid, new QStringList(before.mid(0, 12)));
    auto response = Summaries({{"Acme", "1"}, {"Bolt", "2"}});
    Apply("TTestPrefill", *response);
    const QStringList once = Cells();
    Apply("TTestPrefill", *response);
    EXPECT_EQ(Cells(), once);
    EXPECT_EQ(once.mid(12), (QStringList{"Acme", "1", "Y", "0", "TST", "1", "Bolt", "2", "Y", "0", "TST", "2"}));
}

TEST(PrefillApplier, DownloadedTextsAreCleanedBeforeTheyEnterACell)
{
    // CR LF together becomes one space, while a tab, a control character, a line separator, a lone
    // CR or a lone LF each become one. Spaces are not merged, so the \x01 and the U+2028 after C
    // leave two.
    EXPECT_EQ(CleanDownloadedText(QStringLiteral("A\r\nB\tC\x01") + QChar(0x2028) + "D\rE\nF"), "A B C  D E F");
    auto response = Summaries({{"Acme\r\nPty\tLtd", "10"}});
    Apply("TTestPrefill", *response);
    EXPECT_EQ(Cells().size(), 6);
    EXPECT_EQ(Cells().at(0), "Acme Pty Ltd");
    // The stored segment holds the raw name and the grid the cleaned one, so this match depends on
    // Compare cleaning the key as Prefill does.
    EXPECT_EQ(Compare("DVLP"), "DVLP|1|0|0|0|0|1|1|^");
    // The stored segment keeps the text as downloaded, its CR LF included.
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
    EXPECT_EQ(PrefillItemText(stored->ItemAt(Segment, 0).GetObject(QStringLiteral("PayerName"))), "Acme\r\nPty\tLtd");
}

TEST(PrefillApplier, StatusKeepingAndTheRegistry)
{
    EXPECT_EQ(CreatePrefillSection(QStringLiteral("TNoSuchPrefill")), nullptr);
    EXPECT_EQ(CreatePrefillSection(QString()), nullptr);
    // A name is found exactly, blanks around it aside.
    for (const char* name : {"TTestPrefill", " TTestPrefill\t", "TPAYGSummaries", "TTPARSummaries"})
        EXPECT_NE(CreatePrefillSection(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"ttestprefill", "TTestPrefil", "TTestPrefillX", "TTest Prefill"})
        EXPECT_EQ(CreatePrefillSection(QString::fromLatin1(name)), nullptr) << name;

    auto first = Summaries({{"Acme", "1"}, {"Bolt", "2"}});
    std::unique_ptr<TPrefillSection> section = CreatePrefillSection(QStringLiteral("TTestPrefill"));
    IPrefill& applier = dynamic_cast<IPrefill&>(*section);
    section->SetResponseData(first.get());
    // Without a previous response, data counts as newly downloaded.
    EXPECT_EQ(applier.PrefillStatus(nullptr), psDataDownloaded);
    Apply("TTestPrefill", *first);

    // Against the same previous response, equal entries and date mean no update, a third entry
    // with the same date is an update, and the same entries with a later date are one too. A
    // response without a payload gives psNoData.
    auto same = Summaries({{"Acme", "1"}, {"Bolt", "2"}});
    section->SetResponseData(same.get());
    EXPECT_EQ(applier.PrefillStatus(first.get()), psNoUpdatedDataAvailable);
    auto more = Summaries({{"Acme", "1"}, {"Bolt", "2"}, {"Crane", "3"}});
    section->SetResponseData(more.get());
    EXPECT_EQ(applier.PrefillStatus(first.get()), psUpdatedDataDownloaded);
    auto later = Summaries({{"Acme", "1"}, {"Bolt", "2"}}, June);
    section->SetResponseData(later.get());
    EXPECT_EQ(applier.PrefillStatus(first.get()), psUpdatedDataDownloaded);
    auto none = std::make_unique<X52000>();
    section->SetResponseData(none.get());
    EXPECT_EQ(applier.PrefillStatus(first.get()), psNoData);

    // The kept segment and date move: one owner each.
    auto current = Summaries({});
    section->SetResponseData(current.get());
    // A null previous response leaves the current one as it is, still without entries.
    applier.KeepPreviousData(nullptr);
    EXPECT_EQ(ResponsePayload(current.get())->ItemCount(Segment), 0);
    applier.KeepPreviousData(first.get());
    EXPECT_EQ(ResponsePayload(current.get())->ItemCount(Segment), 2);
    EXPECT_EQ(ResponsePayload(current.get())->GetObject(SegmentDate)->GetDateTime("Value"), May);
    EXPECT_EQ(ResponsePayload(first.get())->ItemCount(Segment), 0);
    EXPECT_EQ(ResponsePayload(first.get())->GetObject(SegmentDate), nullptr);
    // Destroying the previous response before the last check shows that the moved entries belong
    // to the current one and do not point back into the old tree.
    first.reset();
    EXPECT_EQ(ResponsePayload(current.get())->ItemAt(Segment, 1).Type().Name, QLatin1String(
        "BusinessAndPersonalServiceIncomePaymentSummaryType"));
}

namespace PrefillApplierTestUnit {

// The Client part is present with or without the instalments, so a test can tell whether an
// applier stores just its own segment or the whole payload.
std::unique_ptr<X52000> PaygResponse(const QDateTime& date, bool withSegment = true)
{
    std::unique_ptr<TSoapObject> payload = NewPrefillObject(QStringLiteral("ITRDataType"));
    if (withSegment) {
        std::unique_ptr<TSoapObject> payg = NewPrefillObject(QStringLiteral("PAYGInstalmentsType"));
        payg->SetObject(QStringLiteral("TotalNetDebit"), Item("StringItemType", "1200"));
        payload->SetObject(QStringLiteral("PAYGInstalments"), std::move(payg));
        payload->SetObject(QStringLiteral("PAYGInstalmentsLastUpdatedDate"), DateItem(date));
    }
    payload->SetObject(QStringLiteral("Client"), NewPrefillObject(QStringLiteral("ClientType")));
    auto response = std::make_unique<X52000>();
    std::unique_ptr<TSoapObject> advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceResponse"));
    advice->SetObject(QStringLiteral("ITRData"), std::move(payload));
    response->SetObject(QStringLiteral("X52002"), std::move(advice));
    return response;
}

// Sets an attribute of the configuration item of the class, as the run records it.
void SetItemAttribute(const QString& applierClass, const char* name, const QString& value)
{
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    for (const TQarnXMLNode& item : config->FindNode(QStringLiteral("Prefill")).ChildNodes())
        if (item.IsElement() && item.Attribute(QStringLiteral("class")).trimmed() == applierClass)
            item.Raw().attribute(name).set_value(value.toUtf8().constData());
    saveXMLScreenConfig(*config);
}

// Creates a new section for each call, so a status saved in between is picked up. The status is
// the one recorded on the TPAYGPrefill item.
TPrefillStatus InformationOnlyStatus()
{
    std::unique_ptr<TPrefillSection> summaries = CreatePrefillSection(QStringLiteral("TPAYGSummaries"));
    return dynamic_cast<IInformationOnly&>(*summaries).GetPrefillStatus();
}

} // namespace PrefillApplierTestUnit

// This applier copies its segment into field 2613 and places no rows, so Compare returns an empty
// line and RemovePrefilledData leaves the field as it was.
TEST(PrefillApplier, PaygInstalmentsAreOnlyStored)
{
    std::unique_ptr<TPrefillSection> section = CreatePrefillSection(QStringLiteral("TPAYGPrefill"));
    IPrefill& payg = dynamic_cast<IPrefill&>(*section);
    EXPECT_EQ(dynamic_cast<IInformationOnly*>(section.get()), nullptr);

    auto first = PaygResponse(May);
    section->SetResponseData(first.get());
    EXPECT_EQ(payg.PrefillStatus(nullptr), psDataDownloaded);
    SaveMessageSegment(*ResponsePayload(first.get()), StoredPayloadField);
    // A copy, not a reference, so that the comparison after Prefill would notice a change to the
    // stored payload.
    const QStringList payload = *GetFieldLst(StoredPayloadField);
    payg.Prefill();
    EXPECT_EQ(*GetFieldLst(StoredPayloadField), payload);
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(2613);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored->GetObject("PAYGInstalments"), nullptr);
    EXPECT_EQ(stored->GetObject("Client"), nullptr);
    EXPECT_EQ(payg.Compare(), "");

    auto again = PaygResponse(May);
    section->SetResponseData(again.get());
    EXPECT_EQ(payg.PrefillStatus(first.get()), psNoUpdatedDataAvailable);
    // The previous response is dated 2014 and the current one 2015, which is enough for an update
    // although the content is the same.
    auto older = PaygResponse(QDateTime(QDate(2014, 5, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(payg.PrefillStatus(older.get()), psUpdatedDataDownloaded);

    auto without = PaygResponse(May, false);
    section->SetResponseData(without.get());
    EXPECT_EQ(payg.PrefillStatus(first.get()), psNoData);
    const QStringList kept = *GetFieldLst(2613);
    payg.RemovePrefilledData();
    EXPECT_EQ(*GetFieldLst(2613), kept);

    // With the stored segment emptied, the same pair of responses that gave no update above now
    // counts as a first download. The status thus depends on the stored field as well as on the
    // previous response.
    SetFieldLst(2613, new QStringList());
    section->SetResponseData(again.get());
    EXPECT_EQ(payg.PrefillStatus(first.get()), psDataDownloaded);

    EXPECT_EQ(InformationOnlyStatus(), psNoData);
    SetItemAttribute("TPAYGPrefill", "prefillStatus", "2");
    EXPECT_EQ(InformationOnlyStatus(), psNoUpdatedDataAvailable);
    // Blanks around the class name must not hide the item from the summary, and the next call
    // still finds it by its trimmed name.
    SetItemAttribute("TPAYGPrefill", "class", " TPAYGPrefill ");
    EXPECT_EQ(InformationOnlyStatus(), psNoUpdatedDataAvailable);
    SetItemAttribute("TPAYGPrefill", "prefillStatus", "");
    EXPECT_EQ(InformationOnlyStatus(), psNoData);
}

// Records 2 and 4 are the placed ones, with ids made from 2450 and their number; the user's
// records have id 0. Removal must take out both although they are not adjacent, leave the others
// numbered 1 and 2, hide the screen's data review label, show the prefilled-before label and set
// 2450 back to 0.
TEST(PrefillApplier, PlacedWorksheetRecordsGoWithTheirLabels)
{
    const TPrefillWorksheet sheet = {3, 725, 2450, "TAnnuityScreen", "TAnnuityQuestion"};
    TReviewManager::AddFormClassLookupItem("TAnnuityQuestion", "Q", 1, "Annuities");
    for (const QString& label : {PrefillDataReviewLabel("TAnnuityScreen", 1), PrefillDataReviewLabel("TAnnuityScreen", 2),
                                 PrefilledBeforeLabel("TAnnuityScreen")})
        TReviewManager::AddDataLookupItem(label, label);
    SetFieldVal(2450, 0);
    const QList<std::pair<QString, int>> records = {
        {"Mine", 0}, {PrefillRecordTitle("Acme\nLtd"), PrefillRecordId(2450, 1)}, {"Also mine", 0},
        {"  (PRE-FILL) Bolt", PrefillRecordId(2450, 2)}};
    for (qsizetype i = 0; i < records.size(); ++i) {
        // The title and id fields are set between CreateWorksheet and FreeWorksheet, and so belong
        // to that record. Record numbers start at 1, hence the i + 1.
        CreateWorksheet(sheet.Kind, int(i) + 1);
        SetFieldStr(WorksheetTitleField, records.at(i).first);
        SetFieldVal(sheet.RecordIdField, records.at(i).second);
        FreeWorksheet(sheet.Kind, int(i) + 1);
    }
    EXPECT_EQ(records.at(1).first, "(PRE-FILL) Acme Ltd");
    SetFieldVal(2450, 2);
    MakeDataReviewLabelVisible(PrefillDataReviewLabel("TAnnuityScreen", 1));
    MakeReviewLabelVisible("TAnnuityQuestion");

    RemovePrefilledRecords(sheet);
    ASSERT_EQ(WorkSheetRecCount(sheet.Kind), 2);
    QStringList titles;
    for (int number : {1, 2}) {
        // On an existing number this opens the record as it was saved, which is how the titles
        // come back.
        CreateWorksheet(sheet.Kind, number);
        titles.append(GetFieldStr(WorksheetTitleField));
        FreeWorksheet(sheet.Kind, number);
    }
    EXPECT_EQ(titles, (QStringList{"Mine", "Also mine"}));
    EXPECT_FALSE(DisplayDataReviewLabel("TAnnuityScreen|1"));
    EXPECT_TRUE(DisplayDataReviewLabel(PrefilledBeforeLabel("TAnnuityScreen")));
    EXPECT_EQ(GetFieldVal(2450), 0);
}

TEST(PrefillApplier, TaxablePaymentsSummaryRepeatsTheLastRecordedStatus)
{
    using namespace PrefillApplierTestUnit;
    {
        // Three items of the taxable-payments class: the last non-empty status counts.
        const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
        // The pugixml node is a handle into the document that config owns, so edits through it
        // reach the object saved below.
        pugi::xml_node prefill = config->FindNode(QStringLiteral("Prefill")).Raw();
        pugi::xml_node item = prefill.find_child_by_attribute("class", "TTPARPrefill");
        ASSERT_TRUE(item);
        item.attribute("prefillStatus").set_value("1");
        // append_copy adds the copy at the end and returns it, giving the statuses 1, 3 and empty
        // in that order. The empty one is passed over, so 3 is the result, not the first or the
        // very last.
        prefill.append_copy(item).attribute("prefillStatus").set_value("3");
        prefill.append_copy(item).attribute("prefillStatus").set_value("");
        saveXMLScreenConfig(*config);
    }
    std::unique_ptr<TPrefillSection> summaries = CreatePrefillSection(QStringLiteral("TTPARSummaries"));
    EXPECT_EQ(dynamic_cast<IInformationOnly&>(*summaries).GetPrefillStatus(), psUpdatedDataDownloaded);
    SetFieldLst(2330, new QStringList());
}
