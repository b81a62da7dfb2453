/*
 * Checks what single sections make of the field store: each test sets fields by number, loads a
 * section by class name and reads its values. A loaded section is a copy of that moment, so a test
 * that changes fields loads it again. Tests that run several cases empty the store in between with
 * FreeFields and InitFields, in that order. Two tests go beyond loading: one hands sections from a
 * snapshot to a holder and writes them as XML, the other saves a changed section back to its
 * fields.
 */
#include "LoadedSection.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "model/QarnData.h"
#include "model/QarnDataPersonalDetails.h"
#include "model/TaxData.h"
#include "model/XMLSerializer.h"
#include "model/ZltTagMap.h"

#include <gtest/gtest.h>

namespace ReturnSectionsTestUnit {

TEST(GeneralTaxPayerInfo, YearTextsAndANotLodgedReturnWhateverTheReceiptFieldsHold)
{
    // The three receipt fields are filled but the lodged mark in field 1491 is not set, and that
    // mark is what decides between the messages.
    SetFieldStr(1479, QStringLiteral("1<2"));
    SetFieldStr(1478, QStringLiteral("01/07/2015"));
    SetFieldStr(1490, QStringLiteral("10:15"));
    const auto info = LoadedSection("TGeneralTaxPayerInfo");
    const std::pair<const char*, QString> texts[] = {
        {"CurrentTaxYear", "2015"},
        {"NextTaxYear", "2016"},
        {"NextTaxYearRange", QStringLiteral("2015\u201316")},
        {"PrevTaxYear", "2014"},
        {"TaxYearRange", "2014-2015"},
        {"TaxYearRange1", "2014-2015"},
        {"FullTaxYearRange", "1 July 2014 to 30 June 2015"},
        {"TaxYearMinusOne", "2014"},
        {"FullEndTaxYear", "30 June 2015"},
        {"TaxYearRange2", QStringLiteral("2014\u201315")},
        {"PrevTaxYearRange2", QStringLiteral("2013\u201314")},
        {"LodgementId", "1<2"},
        {"LodgementMessage", "<b>When printed, this return had not yet been lodged online to the KVO.</b>"},
        {"LodgementMessagePg12", "<b>When printed, this return had not yet been lodged online to the KVO. We recommend "
                                 "printing your return after successful online lodgment.</b>"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(info->StringValue(name).Value(), text) << name;
    // One object under two names.
    EXPECT_EQ(&info->Value("TaxYearRange"), &info->Value("TaxYearRange1"));
    // Field 1479 holds a text and LodgementId shows it, yet the reference number stays null for a
    // return that is not lodged.
    EXPECT_TRUE(info->StringValue("LodgementReferenceNumber").IsNull());
}

TEST(GeneralTaxPayerInfo, ALodgedReturnQuotesTheReceiptWithItsMarkupEscaped)
{
    SetFieldStr(1479, QStringLiteral("1<2"));
    SetFieldStr(1478, QStringLiteral("01/07/2015"));
    // The ampersand is there to be escaped: it must come out as &amp; in the message, as the < of
    // the number comes out as &lt;. The bold tags around the number belong to the message and stay
    // as they are.
    SetFieldStr(1490, QStringLiteral("10:15&"));
    SetFieldStr(1491, LodgedMarker);
    const auto info = LoadedSection("TGeneralTaxPayerInfo");
    // The test sets 1491 alone, so the mark in 1453 has to come from the code under test.
    EXPECT_EQ(GetFieldStr(1453), LodgedMarker);
    EXPECT_EQ(info->StringValue("LodgementMessage").Value(),
        "This return has been lodged online to the KVO. <b>Lodgment Ref No: Qarn 1&lt;2</b>");
    EXPECT_EQ(info->StringValue("LodgementMessagePg12").Value(),
        "This return was lodged online to the KVO on 01/07/2015 at 10:15&amp;. <b>Lodgment Ref no: Qarn "
        "1&lt;2</b>");
}

TEST(TaxCalculation, AmountTextsOfTheEstimate)
{
    struct Case {
        int Field;
        double Value;
        const char* Name;
        const char* Text;
    };
    // EnteredZero is a stored marker that must print as "0.00". The refund drops its sign, so -250
    // gives "250.00", while the gross tax keeps it and is rounded to two decimals, so -12.345
    // gives "-12.35". The offset amount is put inside a sentence.
    const Case cases[] = {
        {695, 1234.5, "TaxableIncome", "1234.50"},
        {695, EnteredZero, "TaxableIncome", "0.00"},
        {685, EnteredZero, "FrankingCredits", "0.00"},
        {2911, -250, "ExcessPrivHealthRefund", "250.00"},
        {664, -12.345, "GrossTaxPayable", "-12.35"},
        {2661, 80, "TaxOffsetsAvailable", "Foreign income tax credits allowed (amount available: 80.00)"},
    };
    // Field 695 gets a tag on purpose: the estimate's texts must come out untagged even when the
    // map knows their field.
    TZltTagMap map;
    map.Set(695, QStringLiteral("TAX"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without a reset, the amount of an earlier case would still be there and could reach a
        // later text.
        FreeFields(true);
        InitFields();
        SetFieldVal(c.Field, c.Value);
        const auto calculation = LoadedSection("TTaxCalculation", &map);
        const TQarnStringField& value = calculation->StringValue(c.Name);
        EXPECT_EQ(value.Value(), c.Text);
        EXPECT_FALSE(value.IsNull());
        EXPECT_EQ(value.ZLTTag(), "");
    }
    // No case sets anything for this value, yet it is an empty text and not a null one.
    const auto calculation = LoadedSection("TTaxCalculation", &map);
    const TQarnStringField& babyBonus = calculation->StringValue("BabyBonusClaim");
    EXPECT_EQ(babyBonus.Value(), "");
    EXPECT_FALSE(babyBonus.IsNull());
    EXPECT_EQ(babyBonus.ZLTTag(), "");
}

TEST(TaxData, TheHolderTakesTheSnapshotsEstimateAndNotesAndWritesThem)
{
    SetFieldVal(695, 100);
    SetFieldLst(399, new QStringList{QStringLiteral("a note")});
    TQarnData data;
    // The two loads are run directly, without the converter, so the rest of the snapshot stays
    // unloaded.
    data.Section("TaxCalculation").RunLoad(TLoadOp::Load, &data.FieldNumbersToZltTagsMap(), false);
    data.Section("Notes").RunLoad(TLoadOp::Load, &data.FieldNumbersToZltTagsMap(), false);
    // The addresses are noted before the hand-over, to show that the holder gets the very same
    // objects and not copies.
    TQarnSection* calculation = &data.Section("TaxCalculation");
    TQarnSection* notes = &data.Section("Notes");

    TTaxData holder;
    holder.TakeFrom(data);
    EXPECT_EQ(&holder.TaxCalculation(), calculation);
    EXPECT_EQ(&holder.Notes(), notes);
    // The snapshot keeps objects of its own, in their creation state.
    EXPECT_NE(&data.Section("TaxCalculation"), calculation);
    EXPECT_EQ(data.Section("TaxCalculation").StringValue("TaxableIncome").Value(), "");
    EXPECT_EQ(data.Section("Notes").AsCollection()->Count(), 0);

    TXMLSerializer serializer;
    const pugi::xml_node root = serializer.SaveObject(&holder);
    EXPECT_STREQ(root.name(), "TTaxData");
    EXPECT_STREQ(root.child("TaxCalculation").child("TaxableIncome").text().get(), "100.00");
    // A note is written as a Record element inside its collection, with the line as TextData.
    EXPECT_STREQ(root.child("Notes").child("Record").child("TextData").text().get(), "a note");
}

TEST(PersonalDetails, TitlesNamesAndTheSexBoxes)
{
    struct Case {
        const char* Field6;
        const char* Title;
        const char* TitleFull;
    };
    // Title keeps the first letter and lowers the rest, whatever the text, so "WG CDR" gives "Wg
    // cdr". The full title is looked up from the field as it stands: "DR" is found, while "Dr" and
    // the unknown "XYZ" leave it empty.
    const Case cases[] = {
        {"DR", "Dr", "Doctor"},
        {"WG CDR", "Wg cdr", "Wing Commander"},
        {"Dr", "Dr", ""},
        {"XYZ", "Xyz", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field6);
        SetFieldStr(6, QString::fromLatin1(c.Field6));
        const auto details = LoadedSection("TPersonalDetails");
        EXPECT_EQ(details->StringValue("Title").Value(), c.Title);
        EXPECT_EQ(details->StringValue("TitleFull").Value(), c.TitleFull);
    }
    SetFieldStr(8, QStringLiteral("Ann Lee"));
    const auto details = LoadedSection("TPersonalDetails");
    // The space at the end is expected: the family name in field 7 is not set by this test, and
    // the separator stays.
    EXPECT_EQ(details->StringValue("FullName").Value(), "Ann Lee ");
    // With neither box ticked both texts are "0", and the boolean is null rather than false, so an
    // unanswered question can be told from an answer.
    EXPECT_EQ(details->StringValue("GenderM").Value(), "0");
    EXPECT_EQ(details->StringValue("GenderF").Value(), "0");
    EXPECT_TRUE(details->BooleanValue("GenderMale").IsNull());
    EXPECT_EQ(details->StringValue("PreviousSurname").Value(), "");
    EXPECT_FALSE(details->StringValue("PreviousSurname").IsNull());
}

TEST(PersonalDetails, TheSpouseAnswerNeedsCompleteDetailsAndAnItemThatUsesThem)
{
    SetFieldChecked(251);
    SetFieldStr(262, QStringLiteral("Lee"));
    SetFieldStr(265, QStringLiteral("1/02/1970"));
    SetFieldChecked(266);
    // Makes sure that the "No" below comes from the lack of an item using the details, and not
    // from missing details.
    ASSERT_TRUE(IsSpouseDetailsComplete());
    auto details = LoadedSection("TPersonalDetails");
    EXPECT_EQ(details->StringValue("HasSpouseYes").Value(), "0");
    EXPECT_EQ(details->StringValue("HasSpouseNo").Value(), "-1");

    // Two amounts that use the spouse's details turn the answer to yes with the details unchanged.
    // They are set together, so the test doesn't show which of them is enough.
    SetFieldVal(113, 2);
    SetFieldVal(270, 30000);
    details = LoadedSection("TPersonalDetails");
    EXPECT_EQ(details->StringValue("HasSpouseYes").Value(), "-1");
    EXPECT_EQ(details->StringValue("HasSpouseNo").Value(), "0");

    // The full year answered no needs both dates.
    SetFieldUnchecked(266);
    SetFieldChecked(267);
    SetFieldStr(268, QStringLiteral("1/07/2014"));
    // One date is not enough; the second one below completes the details.
    EXPECT_FALSE(IsSpouseDetailsComplete());
    SetFieldStr(269, QStringLiteral("30/06/2015"));
    EXPECT_TRUE(IsSpouseDetailsComplete());
}

TEST(PersonalDetails, SaveWritesTheValuesBackIntoTheirFields)
{
    SetFieldStr(6, QStringLiteral("MR"));
    SetFieldStr(7, QStringLiteral("Lee"));
    SetFieldStr(27, QStringLiteral("3/04/1965"));
    // Field 9 is ticked first, so the test can see the save clear it when ChangedName turns true
    // and field 10 is ticked instead.
    SetFieldChecked(9);
    const auto details = LoadedSection("TPersonalDetails");
    details->StringValue("FamilyName").SetValue(QStringLiteral("Li"));
    details->BooleanValue("ChangedName").SetValue(true);
    // The save writes what the section holds, so the title goes back as "Mr" although the field
    // held "MR". The date, which was not changed, returns as it was.
    SavePersonalDetails(*details);
    EXPECT_EQ(GetFieldStr(6), "Mr");
    EXPECT_EQ(GetFieldStr(7), "Li");
    EXPECT_EQ(GetFieldStr(27), "3/04/1965");
    EXPECT_TRUE(FieldChecked(10));
    EXPECT_FALSE(FieldChecked(9));
}

TEST(Notes, OneItemPerNonEmptyLineAndTheFMISTotalOnlyWithAnAmount)
{
    // The middle line is a null string, which is passed over just as an empty one would be.
    SetFieldLst(399, new QStringList{QStringLiteral("first"), QString(), QStringLiteral("third")});
    const auto notes = LoadedSection("TNotesCollection");
    TQarnCollection& items = *notes->AsCollection();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Items(0)->StringValue("TextData").Value(), "first");
    EXPECT_EQ(items.Items(1)->StringValue("TextData").Value(), "third");

    // Loaded before its fields are filled, the total is an ordinary value and not null.
    const auto untouched = LoadedSection("TFMISDeduction");
    EXPECT_FALSE(untouched->StringValue("FMISDeductionTotal").IsNull());

    SetFieldVal(2428, 1500);
    // The cell after each letter is empty, so the total is null although field 2428 already holds
    // 1500. Filling the one after "b", at index 3, is enough to bring the total out.
    SetFieldLst(2430, new QStringList{"a", "", "b", "", "c", ""});
    EXPECT_TRUE(LoadedSection("TFMISDeduction")->StringValue("FMISDeductionTotal").IsNull());
    (*GetFieldLst(2430))[3] = QStringLiteral("7");
    const auto total = LoadedSection("TFMISDeduction");
    EXPECT_EQ(total->StringValue("FMISDeductionTotal").Value(), GetFieldAll(2428));
    // The line above compares with the field's own text, so it would also hold if both were empty;
    // this rules that out.
    EXPECT_FALSE(total->StringValue("FMISDeductionTotal").Value().isEmpty());
}

// Payer row n of the grid: every amount names its row.
QStringList PayerRow(int n, const char* downloaded = "Y")
{
    // Fourteen cells. The amounts differ by a factor of ten per column, with 1000n for gross, 100n
    // for tax, 10n for lump sum A and n for lump sum B, so a mixed-up column shows in any sum.
    return {QStringLiteral("ABN%1").arg(n), QStringLiteral("Payer %1").arg(n), QString::number(1000 * n),
        QString::number(10 * n), QStringLiteral("T%1").arg(n), QString::number(n), QString::number(100 * n), QString(),
        QString(), QString::fromLatin1(downloaded), QStringLiteral("S%1").arg(n), QString(), QString(), QString()};
}

QStringList EmptyRow()
{
    // The first seven cells are cleared, since number 0 would leave texts like "ABN0". The "Y" and
    // "S0" further on remain, and the row must count as empty in spite of them.
    QStringList row = PayerRow(0);
    for (int column = 0; column < 7; ++column)
        row[column].clear();
    return row;
}

struct PayerItem {
    QString ABN;
    QString Name;
    double Gross;
    double LumpSumA;
    double LumpSumB;
    double Tax;
    bool Downloaded;
    bool IsNull;
};

std::vector<PayerItem> Payers(const TQarnSection& salary)
{
    // Copies the values out, so the result outlives the temporary section that the callers pass
    // in.
    std::vector<PayerItem> payers;
    // The cast is there to reach AsCollection from a const section; the items are only read.
    const TQarnCollection& items = *const_cast<TQarnSection&>(salary).AsCollection();
    for (int i = 0; i < items.Count(); ++i) {
        const TQarnSection& item = *items.Items(i);
        payers.push_back({item.StringValue("PayerABN").Value(), item.StringValue("PayerName").Value(),
            item.DoubleValue("GrossSalary").Value(), item.DoubleValue("LumpSumA").Value(),
            item.DoubleValue("LumpSumB").Value(), item.DoubleValue("TaxWithheld").Value(),
            item.BooleanValue("Downloaded").Value(), item.StringValue("PayerABN").IsNull()});
    }
    return payers;
}

TEST(Salary, ThePayerGridGivesFivePrintedPayersAndBlankLines)
{
    struct Case {
        const char* Name;
        std::vector<QStringList> Rows;
        bool NoGrid;
        int Items;
        int Blanks;
    };
    // Blank items come after the payers and bring the number of grid rows up to six: three rows
    // give three blanks. An empty row makes no item but still counts as a row, so "second empty"
    // has two payers and three blanks. With seven rows there are none.
    const Case cases[] = {
        {"missing", {}, true, 6, 6},
        {"three", {PayerRow(1), PayerRow(2), PayerRow(3)}, false, 6, 3},
        {"second empty", {PayerRow(1), EmptyRow(), PayerRow(3)}, false, 5, 3},
        {"seven", {PayerRow(1), PayerRow(2), PayerRow(3), PayerRow(4), PayerRow(5), PayerRow(6), PayerRow(7)}, false, 5,
            0},
        {"only six and seven", {EmptyRow(), EmptyRow(), EmptyRow(), EmptyRow(), EmptyRow(), PayerRow(6), PayerRow(7)},
            false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        InitFields();
        // A missing grid is a case of its own, different from a list with no cells, hence the
        // flag.
        if (!c.NoGrid) {
            auto* list = new QStringList;
            // The store holds the grid as one flat list, row after row, so a row short of cells
            // would shift all the rows behind it.
            for (const QStringList& row : c.Rows)
                *list << row;
            SetFieldLst(Y1Grid::Field, list);
        }
        const std::vector<PayerItem> payers = Payers(*LoadedSection("TSalaryCollection"));
        ASSERT_EQ(int(payers.size()), c.Items);
        // The blanks are the last items, so in "three" the items from index 3 on must be null.
        for (int i = 0; i < c.Items; ++i)
            EXPECT_EQ(payers[size_t(i)].IsNull, i >= c.Items - c.Blanks) << i;
    }

    // Rows 5 to 7 fold into the fifth item, their amounts summed.
    FreeFields(true);
    InitFields();
    auto* list = new QStringList;
    // Row 7 alone has a lower-case "y", to test how the downloaded mark is read in the folded
    // item.
    for (int n = 1; n <= 7; ++n)
        *list << PayerRow(n, n == 7 ? "y" : "Y");
    SetFieldLst(Y1Grid::Field, list);
    const std::vector<PayerItem> payers = Payers(*LoadedSection("TSalaryCollection"));
    ASSERT_EQ(payers.size(), 5u);
    EXPECT_EQ(payers[3].ABN, "ABN4");
    EXPECT_DOUBLE_EQ(payers[3].Gross, 4000);
    EXPECT_TRUE(payers[3].Downloaded);
    const PayerItem& fifth = payers[4];
    EXPECT_EQ(fifth.ABN, "See Attachments");
    // The folded item takes the name of the last row, while its number is replaced by a fixed
    // text.
    EXPECT_EQ(fifth.Name, "Payer 7");
    // The row numbers 5, 6 and 7 add up to 18, so gross is 18000, tax 1800, lump sum A 180 and
    // lump sum B 18. Row 4 is still an item of its own, with 4000.
    EXPECT_DOUBLE_EQ(fifth.Gross, 18000);
    EXPECT_DOUBLE_EQ(fifth.Tax, 1800);
    EXPECT_DOUBLE_EQ(fifth.LumpSumA, 180);
    EXPECT_DOUBLE_EQ(fifth.LumpSumB, 18);
    // Rows 5 and 6 hold "Y" and the result is false all the same: a lower-case "y" does not count
    // as downloaded.
    EXPECT_FALSE(fifth.Downloaded);
}

TEST(Salary, TheTotalsCarryTheirLossSignAndTheMarkerRule)
{
    struct Case {
        bool Null;
        double Value;
        double Total;
        const char* Sign;
    };
    // A loss is split into a positive amount and the sign text "L": -250.5 gives 250.5 and "L". An
    // unset field gives 0 with no sign, and the Null flag keeps that case apart from a stored
    // zero.
    for (const Case& c : {Case{false, -250.5, 250.5, "L"}, Case{false, 12, 12, ""}, Case{true, 0, 0, ""}}) {
        FreeFields(true);
        InitFields();
        if (!c.Null)
            SetFieldVal(80, c.Value);
        const auto salary = LoadedSection("TSalaryCollection");
        EXPECT_DOUBLE_EQ(salary->DoubleValue("TotalIncome").Value(), c.Total);
        EXPECT_EQ(salary->StringValue("TotalIncomeLoss").Value(), c.Sign);
    }
    // The loop's last case leaves the store newly initialised, so just these two fields are set
    // here.
    SetFieldVal(2578, EnteredZero);
    SetFieldVal(2698, EnteredZero);
    const auto salary = LoadedSection("TSalaryCollection");
    // The marker is treated in two ways: this value passes it on unchanged, while ESSWithheld
    // turns it into a plain 0 that is still not null. Code that adds up such values must know
    // which kind it reads.
    EXPECT_DOUBLE_EQ(salary->DoubleValue("ESSForeignDiscount").Value(), EnteredZero);
    EXPECT_DOUBLE_EQ(salary->DoubleValue("ESSWithheld").Value(), 0);
    EXPECT_FALSE(salary->DoubleValue("ESSWithheld").IsNull());
}

} // namespace ReturnSectionsTestUnit
