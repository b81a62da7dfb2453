// The pre-fill sweep over the kinds downloaded as one worksheet per entry: termination
// payments, super income streams, super lump sums, managed funds and share schemes. A
// record of the user's typed on the worksheet page, then the download; every downloaded
// record picked in the list, tabbed through and left with nothing changed; the return
// saved, reopened and lodged; then, on the page as a user does, one downloaded amount
// typed over (left by Next, Back, the navigator and Save, and followed into the lodged
// return), one downloaded record deleted and one record of the user's added; then
// the same segment downloaded again (same data, the old data standing, new data, no
// data). After each step the user's records are as typed and the report says exactly
// what the user did. Last, a downloaded record emptied on its page and left by every way
// off: gone, reported deleted, nothing of it lodged.
#include "PrefillSweep.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "screens/common/StoredWorksheets.h"
#include "shell/NavNEWStyleWSForm.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace PrefillSweepWorksheetTestUnit {

using namespace PrefillSweepUnit;

const char* const Abns[] = {"53004085616", "90794605008", "72111000750"};
constexpr int Downloaded = 3;

// One downloaded entry, numbered k from 1: the members with %1 the number and %2 the ABN.
QString EntryText(const char* pattern, int k)
{
    QString text = QString::fromLatin1(pattern).replace(QLatin1String("%2"), QLatin1String(Abns[k - 1]));
    return text.replace(QLatin1String("%1"), QString::number(k));
}

// A worksheet kind of the download: the answer's segment, its entries, where the records
// land, the report line's id (none: the kind reports nothing), the amount typed over and
// the record a user types.
struct TSheetKind {
    const char* Name;
    const char* Segment;
    const char* Twin;
    const char* Entry;    // the entry's element
    const char* Members;  // of entry %1, ABN %2
    const char* Title;    // the downloaded record's title of entry %1
    int Kind;
    int Page;
    const char* Id;
    bool Reported;
    int ChangeTag;
    QList<std::pair<int, QString>> UserRecord;
    const char* LodgedTag; // the lodged return's lines that carry the amount typed over
};

const TSheetKind Kinds[] = {
    {"TerminationPayments", "EmploymentTerminationPaymentSummary", "EmploymentTerminationLastUpdatedDate",
     "EmploymentTerminationPaymentSummaryType",
     "<PaymentSummaryType><Value>EMP</Value></PaymentSummaryType><PayerABN><Value>%2</Value></PayerABN>"
     "<PayerName><Value>Payer %1</Value></PayerName><TotalAmtTaxPaid><Value>30%1.50</Value></TotalAmtTaxPaid>"
     "<PaymentDate><Value>2015-03-1%1T00:00:00.000Z</Value></PaymentDate>"
     "<TaxableComponent><Value>100%1.75</Value></TaxableComponent><TaxFreeComponent><Value>0</Value></TaxFreeComponent>"
     "<EarlyTermPaymentCode><Value>R</Value></EarlyTermPaymentCode>",
     "(PRE-FILL) Payer %1", 1684, 702, "EMP", true, 712,
     {{725, "My Payer"}, {720, UserAbn}, {717, "15/04/2015"}, {712, "500"}, {711, "100"}}, "LED"},
    {"SuperIncomeStreams", "NonGovtSuperPensionPaymentSummary", "NonGovtSuperPensionLastUpdatedDate",
     "NonGovtSuperPensionPaymentSummaryType",
     "<PayerABN><Value>%2</Value></PayerABN><PayerName><Value>Fund %1</Value></PayerName>"
     "<TotalAmtTaxPaid><Value>20%1.40</Value></TotalAmtTaxPaid><TaxableComponent><Value>900%1.60</Value></TaxableComponent>"
     "<TaxableComponentUntaxed><Value>0</Value></TaxableComponentUntaxed><TaxFreeComponent><Value>10%1.99</Value></TaxFreeComponent>"
     "<TaxableOffsetAmt><Value>5%1</Value></TaxableOffsetAmt>",
     "(PRE-FILL) Fund %1", 1675, 1003, "PEN", true, 713, {{720, "My Fund"}, {711, UserAbn}, {712, "100"}, {713, "500"}},
     "LGI"},
    {"SuperLumpSums", "NonGovtSuperLumpSumPaymentSummary", "NonGovtSuperLumpSumLastUpdatedDate",
     "NonGovtSuperLumpSumPaymentSummaryType",
     "<PayerABN><Value>%2</Value></PayerABN><PayerName><Value>Lump Payer %1</Value></PayerName>"
     "<TotalAmtTaxPaid><Value>40%1.25</Value></TotalAmtTaxPaid><PaymentDate><Value>2015-02-0%1T00:00:00.000Z</Value></PaymentDate>"
     "<TaxableComponent><Value>200%1.80</Value></TaxableComponent><TaxableComponentUntaxed><Value>0</Value></TaxableComponentUntaxed>"
     "<TaxFreeComponent><Value>30%1.10</Value></TaxFreeComponent><DeathBenefit><Value>N</Value></DeathBenefit>",
     "(PRE-FILL) Lump Payer %1", 1682, 2902, "SLS", true, 712,
     {{721, "My Lump Payer"}, {715, UserAbn}, {716, "15/04/2015"}, {711, "100"}, {712, "500"}}, "LEL"},
    {"ManagedFunds", "ManagedFundDistribution", "ManagedFundDistributionLastUpdatedDate", "ManagedFundDistributionType",
     "<FinancialInstitutionName><Value>Trust %1</Value></FinancialInstitutionName>"
     "<BankDetail><AccountNumber><Value>4400%1</Value></AccountNumber></BankDetail>"
     "<NumberOfInvestors><Value>1</Value></NumberOfInvestors>"
     "<NonPrimaryProductionIncomeAmt><Value>100%1.50</Value></NonPrimaryProductionIncomeAmt>"
     "<ApportionedNonPrimaryProductionIncomeAmt><Value>100%1.50</Value></ApportionedNonPrimaryProductionIncomeAmt>"
     "<NetCapitalGainsAmt><Value>0</Value></NetCapitalGainsAmt><ApportionedNetCapitalGainsAmt><Value>0</Value></ApportionedNetCapitalGainsAmt>"
     "<TotalCurrentYearCGAmt><Value>0</Value></TotalCurrentYearCGAmt>"
     "<ApportionedTotalCurrentYearCGAmt><Value>0</Value></ApportionedTotalCurrentYearCGAmt>"
     "<AssessableForeignIncomeAmt><Value>9%1</Value></AssessableForeignIncomeAmt>"
     "<ApportionedAssessableForeignIncomeAmt><Value>9%1</Value></ApportionedAssessableForeignIncomeAmt>"
     "<OtherForeignIncomeAmt><Value>1%1</Value></OtherForeignIncomeAmt>"
     "<ApportionedOtherForeignIncomeAmt><Value>1%1</Value></ApportionedOtherForeignIncomeAmt>"
     "<ForeignRentAmt><Value>6%1.25</Value></ForeignRentAmt><ApportionedForeignRentAmt><Value>6%1.25</Value></ApportionedForeignRentAmt>",
     "(PRE-FILL) Trust %1 4400%1", 799, 302, "MFD", false, 711, {{739, "My Trust"}, {711, "100"}}, "DGG"},
    {"ShareSchemes", "EmployeeShareSchemes", "EmployeeShareSchemesLastUpdatedDate", "EmployeeShareSchemeType",
     "<ProviderName><Value>Provider %1</Value></ProviderName><ProviderABNOrWPN><Value>%2</Value></ProviderABNOrWPN>"
     "<DiscountTaxedUpfrontEligibleReductionAmt><Value>120%1.50</Value></DiscountTaxedUpfrontEligibleReductionAmt>"
     "<DiscountTaxedUpfrontNotEligibleReductionAmt><Value>0</Value></DiscountTaxedUpfrontNotEligibleReductionAmt>"
     "<DiscountDeferralSchemesAmt><Value>0.00</Value></DiscountDeferralSchemesAmt>"
     "<AssessableDiscountSharesAcquiredAmt><Value>0</Value></AssessableDiscountSharesAcquiredAmt>"
     "<TFNWithheldAmt><Value>10%1.30</Value></TFNWithheldAmt>",
     "(PRE-FILL) Provider %1", 1985, 3202, "ESS", true, 712,
     {{719, "My Employer"}, {711, UserAbn}, {712, "500"}, {716, "0"}}, "JEM"},
};

const TSheetKind& KindOf(const QString& name)
{
    for (const TSheetKind& k : Kinds)
        if (name == QLatin1String(k.Name))
            return k;
    return Kinds[0];
}

QString Members(const TSheetKind& k, const QString& date = QStringLiteral("2015-07-21T00:00:00Z"))
{
    QString entries;
    for (int n = 1; n <= Downloaded; ++n)
        entries += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(k.Entry), EntryText(k.Members, n));
    return QStringLiteral("<%1>%2</%1><%3><Value>%4</Value></%3>")
        .arg(QLatin1String(k.Segment), entries, QLatin1String(k.Twin), date);
}

// A stored record: its title and every scratch field it holds, as stored.
using TRecord = QMap<int, QString>;

QString CellText(const TDataRecord& cell)
{
    switch (cell.DataType) {
    case dtString:
    case dtSmallStr: {
        QString text = GetDataRecStr(cell);
        // One ABN grouped or as digits, one date with its day in one digit or two (on
        // purpose, in the sweep's table).
        if (DiffersOnPurpose(QString(), "an ABN cell") &&
            QRegularExpression(QStringLiteral("^\\d{2} \\d{3} \\d{3} \\d{3}$")).match(text).hasMatch())
            text.remove(QLatin1Char(' '));
        if (DiffersOnPurpose(QString(), "a date of a worksheet") &&
            QRegularExpression(QStringLiteral("^0\\d/\\d{2}/\\d{4}$")).match(text).hasMatch())
            text.remove(0, 1);
        return text;
    }
    case dtNone:
        return QString();
    default:
        return QStringLiteral("#%1").arg(GetDataRecVal(cell), 0, 'f', 4);
    }
}

QList<TRecord> Records(int kind)
{
    QList<TRecord> records(StoredWorksheetCount(kind));
    if (const TWorksheetList* list = WorksheetList(kind))
        for (const TWorksheetRec& rec : *list)
            if (rec.Number >= 1 && rec.Number <= records.size() &&
                !(rec.Cell.DataType == dtCheckBox && GetDataRecVal(rec.Cell) == 0 &&
                  DiffersOnPurpose(QString(), "an unticked box of a worksheet")))
                records[rec.Number - 1].insert(rec.Field, CellText(rec.Cell));
    return records;
}

bool IsDownloaded(const TRecord& r)
{
    return r.value(WorksheetTitleField).trimmed().startsWith(QLatin1String("(PRE-FILL)"));
}

// The user's records, in their order.
QList<TRecord> UsersRecords(const TSheetKind& kind)
{
    QList<TRecord> own;
    for (TRecord r : Records(kind.Kind)) {
        if (IsDownloaded(r))
            continue;
        if (DiffersOnPurpose(QLatin1String(kind.Segment), "a record's title"))
            r.remove(WorksheetTitleField);
        own.append(r);
    }
    return own;
}

QStringList Titles(int kind)
{
    QStringList titles;
    for (const TRecord& r : Records(kind))
        titles.append(r.value(WorksheetTitleField));
    return titles;
}

// The status the last download recorded for the item.
QString RecordedStatus(const QString& id)
{
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    for (const TQarnXMLNode& item : config->FindNode(QStringLiteral("Prefill")).Children(QStringLiteral("DataItem")))
        if (item.Attribute(QStringLiteral("id")) == id)
            return item.Attribute(QStringLiteral("prefillStatus"));
    return QString();
}

// The report the kind's records give: one line of the counts, none for a kind that
// reports nothing.
QList<TLine> Expected(const TSheetKind& k, int modified, int deleted, int total = Downloaded)
{
    if (!k.Reported)
        return {};
    return {TLine{QLatin1String(k.Id), modified, deleted, total - modified - deleted}};
}

} // namespace PrefillSweepWorksheetTestUnit

using namespace PrefillSweepWorksheetTestUnit;

class PrefillSweepWorksheetTest : public PrefillSweepTest {
protected:
    TNavNEWStyleWSForm* Pane() const { return host->GetWSNavForm(); }

    // The worksheet page shown with the record of that title open, picked in the list.
    void Open(const TSheetKind& k, const QString& title)
    {
        AnswerWarnings();
        Visit(k.Page);
        ASSERT_EQ(driver->Page(), k.Page);
        ASSERT_NE(Pane(), nullptr);
        QListWidget* list = Pane()->WorkSheetsListBox;
        const QList<QListWidgetItem*> items = list->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << title.toStdString();
        list->setCurrentItem(items.first());
        QApplication::processEvents();
        ASSERT_EQ(driver->Page(), k.Page);
    }

    // Leaves the page by Next, its own warnings answered and Next pressed again after a
    // warning that keeps the page (on purpose: a page's own check of the amounts shown).
    void LeaveByNext(const TSheetKind& k)
    {
        for (int n = 0; n < 4 && driver->Page() == k.Page; ++n) {
            AnswerWarnings();
            Next();
        }
        EXPECT_NE(driver->Page(), k.Page) << Texts().join(QLatin1Char('\n')).toStdString();
        Dialogs().Reset();
        Visit(LandingPage);
    }

    // Every control of the page gets and leaves the focus by Tab.
    void TabThrough()
    {
        QWidget* screen = driver->Screen();
        ASSERT_NE(screen, nullptr);
        QApplication::setActiveWindow(screen->window());
        const QList<TTaxEdit*> edits = screen->findChildren<TTaxEdit*>();
        ASSERT_FALSE(edits.isEmpty());
        edits.first()->setFocus(Qt::TabFocusReason);
        for (qsizetype n = 0; n < 2 * edits.size(); ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
    }

    // A new record typed on the page, each value left by Tab.
    void TypeNew(const TSheetKind& k)
    {
        AnswerWarnings();
        Visit(k.Page);
        ASSERT_EQ(driver->Page(), k.Page);
        QListWidget* list = Pane()->WorkSheetsListBox;
        const QList<QListWidgetItem*> items = list->findItems(NewWorksheetTitle, Qt::MatchExactly);
        if (!items.isEmpty() && list->currentItem() != items.first())
            list->setCurrentItem(items.first());
        QApplication::processEvents();
        for (const auto& [tag, text] : k.UserRecord)
            Enter(tag, text);
        if (k.Kind == 1684)
            Choose("cbxETPCode", QStringLiteral("R"));
        if (k.Kind == 1682)
            Tick(718);
        LeaveByNext(k);
    }

    // The sum of the last lodged return's lines of the tag, in whole dollars.
    double LodgedSum(const char* tag) const
    {
        double sum = 0;
        const QString start = QStringLiteral("^") + QLatin1String(tag);
        for (const QString& line : LodgedText.split(QRegularExpression(QStringLiteral("[\\r\\n]+"))))
            if (line.startsWith(start))
                sum += line.mid(start.size()).toDouble();
        return sum;
    }

    // The report now and the one the agency receives at lodgment.
    // Whole, as the agency reads it: id, "1", modified, deleted, sole and joint 0,
    // unchanged, and the flag of entries left in the return.
    void ExpectReport(const QList<TLine>& expected, const std::string& when)
    {
        QString text;
        for (const TLine& l : expected)
            text += QStringLiteral("%1|1|%2|%3|0|0|%4|%5|^")
                        .arg(l.Id)
                        .arg(l.Modified)
                        .arg(l.Deleted)
                        .arg(l.Unchanged)
                        .arg(l.Modified + l.Unchanged > 0 ? 1 : 0);
        EXPECT_EQ(Report(), expected) << when;
        bool changed = false;
        EXPECT_EQ(GetReportingInfo(changed), text) << when;
        EXPECT_EQ(Lodged(), text) << when << ", lodged";
        Visit(LandingPage);
    }

    // Saved, opened again: the records and the report as they were.
    void SaveAndReopen(const TSheetKind& k, const QList<TLine>& expected)
    {
        AnswerWarnings();
        Visit(LandingPage);
        Dialogs().Reset();
        const QList<TRecord> before = Records(k.Kind);
        ASSERT_TRUE(SaveData(CurrentFileName, false, true));
        ASSERT_EQ(ReopenReturn(CurrentFileName), LoadResultOK);
        EXPECT_EQ(Records(k.Kind), before) << "reopened";
        EXPECT_EQ(Report(), expected) << "reopened";
    }

    void DownloadAgain(const QString& members, const QString& messageCode = QString())
    {
        Visit(LandingPage);
        Download(members, messageCode);
    }
};

// A downloaded record shown and left with nothing typed is stored as it came: its record
// id, its cents and its title as the download wrote them.
TEST_P(PrefillSweepWorksheetTest, ADownloadedRecordShownAndLeftIsStoredAsItCame)
{
    const TSheetKind& k = KindOf(QLatin1String(GetParam()));
    DownloadAgain(Members(k));
    const QList<TRecord> before = Records(k.Kind);
    ASSERT_EQ(before.size(), Downloaded);
    Open(k, EntryText(k.Title, 1));
    TabThrough();
    LeaveByNext(k);
    EXPECT_EQ(Records(k.Kind), before);
}

TEST_P(PrefillSweepWorksheetTest, TheReportSaysWhatTheUserDidOnTheWorksheets)
{
    const TSheetKind& k = KindOf(QLatin1String(GetParam()));
    const QString members = Members(k);
    const QString title1 = EntryText(k.Title, 1);
    const QString title2 = EntryText(k.Title, 2);

    // The user's own record first, then the download.
    TypeNew(k);
    const QList<TRecord> own = UsersRecords(k);
    ASSERT_EQ(own.size(), 1) << Titles(k.Kind).join(QLatin1Char(',')).toStdString();
    DownloadAgain(members);
    EXPECT_EQ(RecordedStatus(QLatin1String(k.Id)), QStringLiteral("1"));
    EXPECT_EQ(UsersRecords(k), own) << "the download took something typed";
    ASSERT_EQ(Records(k.Kind).size(), Downloaded + 1) << Titles(k.Kind).join(QLatin1Char(',')).toStdString();
    const QList<TLine> fresh = Expected(k, 0, 0);
    EXPECT_EQ(Report(), fresh) << "an untouched download reads unchanged";

    // Every downloaded record walked with nothing changed: picked, tabbed through, Next;
    // the first left by Back, the navigator and Save too.
    const QList<TRecord> downloaded = Records(k.Kind);
    for (int n = 1; n <= Downloaded; ++n) {
        SCOPED_TRACE("record " + std::to_string(n));
        Open(k, EntryText(k.Title, n));
        TabThrough();
        LeaveByNext(k);
        EXPECT_EQ(Report(), fresh) << "after Tab through every control and Next";
    }
    const std::vector<TWayOff> ways = WaysOff([this, &k] { LeaveByNext(k); });
    for (const auto& way : ways) {
        if (QLatin1String(way.Way) == QLatin1String("Next"))
            continue; // each record above
        Open(k, title1);
        AnswerWarnings();
        way.Leave();
        QApplication::processEvents();
        Dialogs().Reset();
        Visit(LandingPage);
        EXPECT_EQ(Report(), fresh) << way.Way;
    }
    EXPECT_EQ(UsersRecords(k), own) << "walked";
    SaveAndReopen(k, fresh);
    ExpectReport(fresh, "walked, saved and reopened");

    // One downloaded amount typed over, one downloaded record deleted, one record added.
    double typedOver = 0;
    for (const TRecord& r : Records(k.Kind))
        if (r.value(WorksheetTitleField) == title1)
            typedOver = r.value(k.ChangeTag).mid(1).toDouble();
    const double lodgedBefore = LodgedSum(k.LodgedTag);
    const auto expectStored = [&](int value, const std::string& way) {
        bool stored = false;
        for (const TRecord& r : Records(k.Kind))
            stored = stored || (r.value(WorksheetTitleField) == title1 &&
                                r.value(k.ChangeTag) == QStringLiteral("#%1.0000").arg(value));
        EXPECT_TRUE(stored) << way;
        EXPECT_EQ(Report(), Expected(k, 1, 0)) << way;
    };
    // Pasted over the amount selected, then typed over and left by each way, the last
    // value 5000: each is stored.
    Open(k, title1);
    auto* edit = driver->ControlAs<TTaxEdit>(k.ChangeTag);
    ASSERT_NE(edit, nullptr);
    QApplication::setActiveWindow(edit->window());
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("5100"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    LeaveByNext(k);
    expectStored(5100, "pasted over");
    int typed = 5000 + int(std::size(ways));
    for (const auto& way : ways) {
        --typed;
        Open(k, title1);
        Enter(k.ChangeTag, QString::number(typed));
        AnswerWarnings();
        way.Leave();
        QApplication::processEvents();
        Dialogs().Reset();
        Visit(LandingPage);
        expectStored(typed, std::string("typed over, left by ") + way.Way);
    }
    ExpectReport(Expected(k, 1, 0), "one amount typed over");
    // The lodged return carries the amount typed (its whole dollars).
    EXPECT_NEAR(LodgedSum(k.LodgedTag) - lodgedBefore, 5000 - typedOver, 0.5) << k.LodgedTag;

    Open(k, title2);
    Dialogs().Reset();
    Dialogs().Answer(mrYes);
    QTest::mouseClick(Pane()->bDelete, Qt::LeftButton);
    QApplication::processEvents();
    Dialogs().Reset();
    EXPECT_FALSE(Titles(k.Kind).contains(title2));
    LeaveByNext(k);
    const QList<TLine> done = Expected(k, 1, 1);
    ExpectReport(done, "one record deleted");

    TSheetKind second = k;
    second.UserRecord.first().second = QStringLiteral("Second Own");
    TypeNew(second);
    const QList<TRecord> owned = UsersRecords(k);
    EXPECT_EQ(owned.size(), 2);
    EXPECT_EQ(owned.mid(0, 1), own);
    ExpectReport(done, "a record of the user's added");
    SaveAndReopen(k, done);
    // The typed amount is what the saved return holds.
    bool changedKept = false;
    for (const TRecord& r : Records(k.Kind))
        changedKept = changedKept || (r.value(WorksheetTitleField) == title1 &&
                                      r.value(k.ChangeTag) == QLatin1String("#5000.0000"));
    EXPECT_TRUE(changedKept) << "the amount typed over, reopened";

    // Downloaded again: the same data and the old data standing change nothing; new data
    // replaces the downloaded records, untouched again; no data takes them away. The
    // user's records stay through all.
    const QList<TRecord> walkedDone = Records(k.Kind);
    DownloadAgain(members);
    EXPECT_EQ(RecordedStatus(QLatin1String(k.Id)), QStringLiteral("2"));
    EXPECT_EQ(Records(k.Kind), walkedDone) << "status 2";
    ExpectReport(done, "status 2");
    DownloadAgain(members, PrefixOf(QLatin1String(k.Id)) + QStringLiteral("D"));
    EXPECT_EQ(RecordedStatus(QLatin1String(k.Id)), QStringLiteral("6"));
    EXPECT_EQ(Records(k.Kind), walkedDone) << "status 6";
    ExpectReport(done, "status 6");
    DownloadAgain(Members(k, NewDate));
    EXPECT_EQ(RecordedStatus(QLatin1String(k.Id)), QStringLiteral("3"));
    EXPECT_EQ(UsersRecords(k), owned) << "status 3";
    EXPECT_EQ(Records(k.Kind).size(), Downloaded + 2) << "status 3";
    ExpectReport(fresh, "status 3: the new records untouched");
    DownloadAgain(QString());
    EXPECT_EQ(RecordedStatus(QLatin1String(k.Id)), QStringLiteral("0"));
    EXPECT_EQ(UsersRecords(k), owned) << "status 0";
    EXPECT_EQ(Records(k.Kind).size(), owned.size()) << "status 0: no downloaded record left";
    ExpectReport({}, "status 0");
}

// A downloaded record whose every entry the user empties is gone, by every way off its
// page: no longer listed, reported deleted, nothing of it lodged, and so when reopened.
TEST_P(PrefillSweepWorksheetTest, ADownloadedRecordEmptiedIsDeletedByEveryWayOff)
{
    const TSheetKind& k = KindOf(QLatin1String(GetParam()));
    const QString title1 = EntryText(k.Title, 1);
    const std::vector<TWayOff> ways = WaysOff();
    int day = 1;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        // Each way starts from a new download of the three records, untouched.
        DownloadAgain(Members(k, QStringLiteral("2015-08-%1T00:00:00Z").arg(++day, 2, 10, QLatin1Char('0'))));
        ASSERT_EQ(Records(k.Kind).size(), Downloaded) << Titles(k.Kind).join(QLatin1Char(',')).toStdString();
        const QList<TRecord> others = Records(k.Kind).mid(1);
        ASSERT_EQ(Records(k.Kind).first().value(WorksheetTitleField), title1);
        double othersAmount = 0;
        for (const TRecord& r : others)
            othersAmount += r.value(k.ChangeTag).mid(1).toDouble();

        Open(k, title1);
        QWidget* screen = driver->Screen();
        ASSERT_NE(screen, nullptr);
        QApplication::setActiveWindow(screen->window());
        for (TTaxEdit* edit : screen->findChildren<TTaxEdit*>()) {
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || edit->text().trimmed().isEmpty())
                continue;
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
        // A box ticked for a further page of entries (a statement's other income) unticked,
        // that page's entries dropped.
        for (TTaxCheckBox* box : screen->findChildren<TTaxCheckBox*>()) {
            if (!box->isVisible() || !box->isEnabled() || !box->isChecked())
                continue;
            Dialogs().Reset();
            Dialogs().Answer(mrYes);
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Space);
            QApplication::processEvents();
        }
        AnswerWarnings();
        way.Leave();
        QApplication::processEvents();
        if (DiffersOnPurpose(QLatin1String(k.Segment), "an emptied record")) {
            // Refused: the page stays with its message and the statement as it came; the
            // user takes it away by the list's Delete.
            EXPECT_EQ(driver->Page(), k.Page);
            EXPECT_FALSE(Texts().isEmpty()) << "refused without a word";
            EXPECT_EQ(Records(k.Kind).mid(1), others);
            EXPECT_EQ(Records(k.Kind).first().value(WorksheetTitleField), title1);
            Dialogs().Reset();
            Dialogs().Answer(mrYes);
            QTest::mouseClick(Pane()->bDelete, Qt::LeftButton);
            QApplication::processEvents();
            LeaveByNext(k);
        }
        Dialogs().Reset();
        Visit(LandingPage);

        EXPECT_FALSE(Titles(k.Kind).contains(title1)) << Titles(k.Kind).join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(Records(k.Kind), others) << "the other records as they came";
        ExpectReport(Expected(k, 0, 1), "emptied");
        // The others' amounts, each in whole dollars, and no line of the record emptied.
        EXPECT_NEAR(LodgedSum(k.LodgedTag), othersAmount, double(others.size())) << LodgedText.toStdString();
        for (const QString& line : LodgedText.split(QRegularExpression(QStringLiteral("[\\r\\n]+"))))
            EXPECT_FALSE(line.trimmed().endsWith(QLatin1String("(PRE-FILL)"))) << line.toStdString();
        SaveAndReopen(k, Expected(k, 0, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorksheetKind, PrefillSweepWorksheetTest,
                         ::testing::Values("TerminationPayments", "SuperIncomeStreams", "SuperLumpSums", "ManagedFunds",
                                           "ShareSchemes"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
