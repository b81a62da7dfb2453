// A full return printed and lodged: every value the printed return shows is in the
// lodgment text under its tag, and the schedules the return does not print are lodged
// record by record.
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "core/ZltSpec.h"
#include "online/ZltPrep.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"
#include "reports/Report.h"
#include "reports/ReportDataBits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace PrintedAndLodgedReturnTestUnit {

// The tag of the map's record for a field: at the top level, or as a member of the
// worksheet (list field) given.
QString TagOf(const TExpList& spec, int field, int worksheet = 0)
{
    bool inSheet = false;
    for (size_t i = 0; i < spec.size(); ++i) {
        const TExpRecord& r = *spec[i];
        // The members of a G record, marked M, are passed over, so a field that occurs only inside
        // such a group is never found here.
        if (r.DataType == QLatin1Char('G')) {
            while (i + 1 < spec.size() && spec[i + 1]->Mandatory == QLatin1Char('M'))
                ++i;
            continue;
        }
        if (r.DataType == QLatin1Char('W')) {
            // Worksheets reuse the same field numbers: 711 is a member of lists 2435, 759 and 760
            // in these tests. Only the requested sheet's members may match, so for any other sheet
            // the loop jumps to just before its closing record (Mandatory E, DataType blank). With
            // the default worksheet of 0, this leaves the top level to search.
            inSheet = r.FieldNumber == worksheet;
            if (!inSheet)
                while (i + 1 < spec.size() && !(spec[i + 1]->Mandatory == QLatin1Char('E') && spec[i + 1]->DataType == QLatin1Char(' ')))
                    ++i;
            continue;
        }
        // The first match wins. Records whose type is not scalar data carry no value of their own
        // and are ignored even when the field number fits.
        if ((worksheet == 0 || inSheet) && r.FieldNumber == field && IsScalarData(r.DataType))
            return r.TagStr;
    }
    // ADD_FAILURE marks the test failed without stopping it, so one unknown field does not hide
    // the results of the others. The returned text only lets the caller go on.
    ADD_FAILURE() << "no tag for field " << field << " of " << worksheet;
    return QStringLiteral("???");
}

// A worksheet record as its page stores it: the amount fields (those given) as numbers.
void StoreRecord(int list, int number, const std::map<int, QString>& texts, std::initializer_list<int> amounts)
{
    // Callers pass the number of the list field, and the worksheet functions want the kind, which
    // is 751 lower: list 2435 is kind 1684 and list 760 is kind 9. Create and free must use the
    // same pair. The fields are filled between the two calls because freeing the worksheet is what
    // puts them into the record.
    CreateWorksheet(list - 751, number);
    for (const auto& [field, text] : texts) {
        if (std::find(amounts.begin(), amounts.end(), field) != amounts.end()) {
            // The decimal point in the text decides the type: "3000.50" becomes dtCurrencyCnt and
            // "12000" becomes dtCurrency. The type is set before the value.
            InitField(field, text.contains('.') ? dtCurrencyCnt : dtCurrency);
            SetFieldVal(field, text.toDouble());
        } else {
            SetFieldStr(field, text);
        }
    }
    FreeWorksheet(list - 751, number);
}

// The cells are one flat list, row after row. A failed ASSERT leaves only this helper, so the
// calling test still runs on.
void SetList(int field, const QStringList& cells) { ASSERT_TRUE(SetFieldLst(field, new QStringList(cells))); }

// The prepared pages of the templates, as text.
QString Printed(std::initializer_list<const char*> templates)
{
    // The helper collects the data when it is called, so the fields, lists and worksheet records
    // have to be stored beforehand. The data and the grids are in place before the first template
    // is loaded.
    TFRHelper helper;
    LoadData(helper, rdAllData);
    SetQarnData(helper.QarnDataXML());
    TReportBase form;
    for (const char* grid : {"842", "2007", "2179"})
        TFRHelper::FillGrid(*form.Grid(QString::fromLatin1(grid)));
    TFRHelper::FillGridTags(form.GridTags());
    QString dump;
    for (const char* name : templates) {
        // Each template is loaded into the same report object, so its pages are dumped before the
        // next load. The result is one text in the order the templates were given.
        ReportLoad(form.TaxReturnReport(), QString::fromLatin1(name), true);
        dump += DumpPreparedPages(form.TaxReturnReport().PreparedPages());
    }
    return dump;
}

// The answer the printed return shows beside the label: the next text or check box.
QString PrintedAnswer(const QStringList& dump, const QString& label, int occurrence = 1)
{
    const QString quoted = QLatin1Char('"') + label + QLatin1Char('"');
    for (qsizetype i = 0; i < dump.size(); ++i) {
        // The count goes down only on lines that hold the label, because the earlier conditions
        // cut the expression short. With occurrence 2 the first match leaves 1 and is skipped, and
        // the second leaves 0 and is used.
        if (!dump[i].startsWith(QLatin1String("  text ")) || !dump[i].endsWith(quoted) || --occurrence > 0)
            continue;
        // At most three lines after the label are examined, so an answer further away is not
        // mistaken for this one. If none of them is a text or check box, the search moves on to
        // the next line with the same label.
        for (qsizetype k = i + 1; k < dump.size() && k <= i + 3; ++k) {
            // An unticked box gives an empty string, which differs from the "ticked" the tests
            // compare with.
            if (dump[k].startsWith(QLatin1String("  check ")))
                return dump[k].endsWith(QLatin1String("[x]")) ? QStringLiteral("ticked") : QString();
            if (dump[k].startsWith(QLatin1String("  text "))) {
                const QString line = dump[k];
                const qsizetype open = line.indexOf(QLatin1Char('"'));
                // This takes what stands between the first quote and the closing one. For a line
                // of 11 characters ending in "Dr", with the quote at index 7, it is mid(8, 2). The
                // 2 subtracted stands for the pair of quotes.
                return line.mid(open + 1, line.size() - open - 2);
            }
        }
    }
    // The text cannot equal an expected answer, so the comparison fails and its message names the
    // label that was not found.
    return QStringLiteral("(no label %1)").arg(label);
}

} // namespace PrintedAndLodgedReturnTestUnit

// All the input is stored first, then printed, then lodged, and only then compared, so both
// outputs come from the same stored return.
TEST(PrintedAndLodgedReturn, EveryPrintedValueIsLodgedUnderItsTag)
{
    using namespace PrintedAndLodgedReturnTestUnit;
    const TExpList spec = GetZltSpec(QStringLiteral("ZLTTags"));
    // What the personal details pages, the address pages and the bank page store.
    const struct {
        // Typed, Shown and Lodged are separate because the outputs format differently. The title
        // "DR" prints as "Dr" but is lodged as typed, and the date "01/02/1980" prints as
        // "1/02/1980" and is lodged as "01021980".
        int Field;
        const char* Label;
        int Occurrence; // of the label on the printed pages (home address first)
        const char* Typed;
        const char* Shown; // as printed
        const char* Lodged;
    } texts[] = {
        {6, "Title", 1, "DR", "Dr", "DR"},
        {7, "Family name", 1, "Citizen", "Citizen", "Citizen"},
        {576, "First given name", 1, "Jane", "Jane", "Jane"},
        {577, "Other given names", 1, "Mary", "Mary", "Mary"},
        {27, "Date of birth", 1, "01/02/1980", "1/02/1980", "01021980"},
        {28, "Phone area code", 1, "02", "02", "02"},
        {29, "Daytime phone number", 1, "99998888", "99998888", "99998888"},
        {3000, "Mobile phone number", 1, "0412345678", "0412345678", "0412345678"},
        {2852, "Email address", 1, "jane@example.com", "jane@example.com", "jane@example.com"},
        {21, "Street address", 1, "5 High St", "5 High St", "5 High St"},
        {22, "Street address (second line)", 1, "Unit 2", "Unit 2", "Unit 2"},
        {23, "Suburb or town", 1, "Melbourne", "Melbourne", "Melbourne"},
        {24, "State", 1, "VIC", "VIC", "VIC"},
        {25, "Postcode", 1, "3000", "3000", "3000"},
        {26, "Country", 1, "Australia", "Australia", "Australia"},
        {11, "Street address", 2, "1 Post St", "1 Post St", "1 Post St"},
        {12, "Street address (second line)", 2, "PO Box 9", "PO Box 9", "PO Box 9"},
        {13, "Suburb or town", 2, "Sydney", "Sydney", "Sydney"},
        {14, "State", 2, "NSW", "NSW", "NSW"},
        {15, "Postcode", 2, "2000", "2000", "2000"},
        {16, "Country", 2, "New Zealand", "New Zealand", "New Zealand"},
        {35, "BSB number", 1, "062000", "062000", "062000"},
        {36, "Account number", 1, "12345678", "12345678", "12345678"},
        {37, "Account name", 1, "J M Citizen", "J M Citizen", "J M Citizen"},
    };
    for (const auto& t : texts)
        SetFieldStr(t.Field, QLatin1String(t.Typed));
    // The boxes: a man, resident, name not changed, postal address changed, a home address
    // of its own, lodging in future years, a refund into the account.
    const struct {
        int Field;
        const char* Label;
        const char* Lodged;
    } boxes[] = {
        {4, "Sex: male", "M"},
        {10, "Name changed: Yes", "Y"},
        {18, "Postal address changed: Yes", "Y"},
        {20, "Home address differs from postal: Yes", "Y"},
        {34, "Refund paid into an account: Yes", "Y"},
    };
    for (const auto& b : boxes)
        SetFieldChecked(b.Field);
    // Interest and dividends sent as additional information, and the net foreign capital
    // gain as its page stores it (the schedule's lines and the lodged row).
    SetList(842, {"Bank", "1000"});
    SetList(2007, {"Acme Holdings", "1500", "Zed Trust", "250"});
    SetList(ForeignCapitalGainScheduleGrid::Field,
            {"Net foreign capital gain", "5000", "Foreign tax paid", "750.50"});
    SetList(1398, {"Net foreign capital gain", "5000", "750.50"});
    // Two termination payments.
    const std::map<int, QString> etp[] = {
        {{725, "First Payer"}, {720, "53004085616"}, {717, "15/03/2015"}, {722, "R"}, {712, "20000"}, {721, "1000"},
         {711, "6000"}},
        {{725, "Second Payer"}, {720, "51824753556"}, {717, "20/04/2015"}, {722, "O"}, {712, "8000"}, {721, "500"},
         {711, "2400"}},
    };
    // Only 711, 712 and 721 are stored as numbers. Field 720 is all digits too, yet it stays text,
    // as does the date in 717.
    StoreRecord(2435, 1, etp[0], {711, 712, 721});
    StoreRecord(2435, 2, etp[1], {711, 712, 721});

    const QStringList dump = Printed({"taxreturn", "additionalschedules", "employmentterminationschedule"}).split('\n');
    PrepZlt();
    // This stops the test before the next line would dereference a null list. That line copies the
    // list, so later checks do not depend on the field store.
    ASSERT_NE(nullptr, GetFieldLst(ZltTextField));
    const QStringList lodged = *GetFieldLst(ZltTextField);
    // The match is on a complete line. A value with anything before or after it does not count,
    // which is why the tag and "^" are put in front of it.
    const auto isLodged = [&lodged](const QString& line) { return lodged.contains(line); };

    for (const auto& t : texts) {
        SCOPED_TRACE(t.Label);
        EXPECT_EQ(QLatin1String(t.Shown), PrintedAnswer(dump, QLatin1String(t.Label), t.Occurrence));
        EXPECT_TRUE(isLodged("^" + TagOf(spec, t.Field) + QLatin1String(t.Lodged))) << t.Field;
    }
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.Label);
        EXPECT_EQ("ticked", PrintedAnswer(dump, QLatin1String(b.Label)));
        EXPECT_TRUE(isLodged("^" + TagOf(spec, b.Field) + QLatin1String(b.Lodged))) << b.Field;
    }
    // The grids: each cell printed and lodged.
    const QString printed = dump.join('\n');
    // Printed cells are looked for with their quotes, so the whole text object must match. In the
    // lodgment the name may be part of a longer line, but exactly one line may contain it.
    for (const char* cell : {"Bank", "Acme Holdings", "Zed Trust"}) {
        EXPECT_TRUE(printed.contains(QStringLiteral("\"%1\"").arg(QLatin1String(cell)))) << cell;
        EXPECT_TRUE(lodged.filter(QLatin1String(cell)).size() == 1) << cell;
    }
    // The first line of a two-line set ends in " //" and the last does not: 1500 has it and 250
    // has not. The single interest row has none either.
    for (const char* line : {"Gross interest: 1000", "Unfranked amount: 1500 //", "Unfranked amount: 250",
                             "Net foreign capital gain: 5000 //", "Foreign tax paid: 750.50"})
        EXPECT_TRUE(isLodged(QLatin1String(line))) << line;
    // Both termination payments, every value of each.
    ASSERT_TRUE(isLodged("^XXXPY"));
    for (const auto& record : etp) {
        EXPECT_TRUE(printed.contains("\"" + record.at(725) + "\"")) << record.at(725).toStdString();
        for (const auto& [field, text] : record) {
            QString value = text;
            // Lodged dates have no slashes, so "15/03/2015" becomes "15032015". Both dates here
            // have two-digit days and need no padding.
            if (field == 717)
                value = QString(text).remove('/');
            EXPECT_TRUE(isLodged("^" + TagOf(spec, field, 2435) + value)) << field << " " << text.toStdString();
        }
    }
}

// These schedules are checked only in the lodgment text. Two different records per list show that
// the second is written as well as the first.
TEST(PrintedAndLodgedReturn, TwoRecordsOfEachUnprintedScheduleAreLodged)
{
    using namespace PrintedAndLodgedReturnTestUnit;
    const TExpList spec = GetZltSpec(QStringLiteral("ZLTTags"));
    // Interest deductions over $5,000 bring their schedule; missing payment summaries.
    SetFieldVal(InterestDeductionsField, 6000);
    // The two records fill different fields: the first has 712, the second has 714 and 715
    // instead. Only the fields present in a map are looked for later. The amounts in 719 add up to
    // the 6000 set above.
    const std::map<int, QString> interest[] = {
        {{710, "Margin loan"}, {711, "Shares fund"}, {712, "Lender Pty Ltd"}, {717, "MI"}, {718, "N"}, {719, "4000"}},
        {{710, "Term loan"}, {711, "Property trust"}, {714, "Smith"}, {715, "Ann"}, {717, "SC"}, {718, "Y"}, {719, "2000"}},
    };
    const std::map<int, QString> missing[] = {
        {{710, "Employer closed"}, {711, "Jane Citizen"}, {712, "53004085616"}, {713, "1 Work St"}, {715, "Perth"},
         {716, "WA"}, {717, "6000"}, {729, "1/07/2014"}, {730, "30/09/2014"}, {732, "12000"}, {739, "3000.50"}},
        {{710, "Summary lost"}, {711, "J Citizen"}, {712, "51824753556"}, {713, "2 Shop Rd"}, {715, "Darwin"},
         {716, "NT"}, {717, "0800"}, {729, "1/10/2014"}, {730, "31/12/2014"}, {732, "9000"}, {739, "2000.25"}},
    };
    // Record numbers start at 1 while the arrays start at 0.
    for (int j = 0; j < 2; ++j) {
        StoreRecord(759, j + 1, interest[j], {719});
        StoreRecord(760, j + 1, missing[j], {732, 739});
    }
    PrepZlt();
    ASSERT_NE(nullptr, GetFieldLst(ZltTextField));
    const QStringList lodged = *GetFieldLst(ZltTextField);
    // Inside std::pair the arrays decay to pointers, which gives both pairs the same type but
    // drops the array size. The inner loop therefore has its count of 2 written out.
    for (const auto& [list, records] : {std::pair{759, interest}, std::pair{760, missing}}) {
        SCOPED_TRACE(list);
        for (int j = 0; j < 2; ++j) {
            for (const auto& [field, text] : records[j]) {
                QString value = text;
                // These dates may have a one-digit day, so they are padded: "1/07/2014" gives
                // "1072014" and then "01072014", while "30/09/2014" is already eight digits long.
                // The interest records have neither field.
                if (field == 729 || field == 730)
                    value = QStringLiteral("%1").arg(QString(text).split('/').join(QString()).rightJustified(8, '0'));
                EXPECT_TRUE(lodged.contains("^" + TagOf(spec, field, list) + value))
                    << "record " << j + 1 << " field " << field << " " << value.toStdString();
            }
        }
    }
    // Each record of the missing payment summaries under its own heading.
    EXPECT_EQ(2, lodged.count(QStringLiteral("^XXXT")));
}
