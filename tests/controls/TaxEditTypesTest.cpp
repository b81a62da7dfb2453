// The typed edit's numeric types and input kinds: the characters each accepts, its
// decimals, alignment and maximum length, and how it reads and shows its number.
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "../support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using qarn::test::Dialogs;

namespace TaxEditTypesTestUnit {

// These tests pin down how a typed edit behaves when its properties are set from code, without
// showing a window. The first group sets a numeric type, an input kind or a character list and
// reads back the character set, decimals, length and alignment, including which setting wins when
// both type and kind are given. The second group follows the number both ways, from text to value
// and from value to formatted text. Table-driven tests build a new edit for each row, so no
// setting carries over from one row to the next.
const QString Letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
const QString Digits = QStringLiteral("0123456789");
const QString ListA = Letters + Digits + QStringLiteral(" `!@#$%&()_-={}[]|\\;:'\".?/,");
// List A without the bar and the comma, so a name takes neither.
const QString ListB = Letters + Digits + QStringLiteral(" `!@#$%&()_-={}[]\\;:'\".?/");
const QString ListC = Letters + Digits + QStringLiteral(" !@$%&*()-=[];:'\",.?/");
// The password list has no blank, unlike the other three.
const QString ListD = Letters + Digits + QStringLiteral("~`!@#$%^&*()_-+={}[]|\\:;<>/?,.\"'");

// The set as the text of its characters in code order.
QString SetText(const TValidChars& set)
{
    QString text;
    // The counter is an int because a single byte could not reach 256 to end the loop. Characters
    // come out in ascending code order, which is why callers sort the expected text before
    // comparing, or use Digits, which is in that order already.
    for (int c = 0; c < 256; ++c) {
        if (set.test(size_t(c)))
            text += QChar(c);
    }
    return text;
}

QString Sorted(QString text)
{
    // Sorting keeps duplicates, whereas a set gives each character once. An expected list that
    // names a character twice would therefore fail the comparison.
    std::sort(text.begin(), text.end());
    return text;
}

struct TypeRow {
    TNumericType type;
    QString chars;
    int decimals;
    int maxLength;     // -1: left at the edit's default
    TAlignment alignment;
};

// The same expectations as TypeRow, keyed by input kind; a maxLength of -1 again stands for the
// default length.
struct KindRow {
    TKVODataType kind;
    QString chars;
    int decimals;
    int maxLength;
    TAlignment alignment;
};

} // namespace TaxEditTypesTestUnit

TEST(TaxEditTypes, EachNumericTypeSetsItsCharactersDecimalsLengthAndAlignment)
{
    using namespace TaxEditTypesTestUnit;
    // The default is read from a plain line edit, so the rows marked -1 follow Qt's own limit and
    // need no number here.
    const int defaultLength = QLineEdit().maxLength();
    // Each type is set on a fresh edit whose input kind is atNone; ntSpecial, ntNumeric
    // and ntDecimals4 keep the edit's alignment (right when created).
    const TypeRow rows[] = {
        {ntCurrency, "-0123456789", 0, -1, taRightJustify},
        {ntCurrencyCnt, "-.0123456789", 2, -1, taRightJustify},
        {ntPercentage, "%-.0123456789", 0, -1, taRightJustify},
        {ntDate, "/0123456789", 0, 10, taLeftJustify},
        {ntSpecial, "", 0, -1, taRightJustify},
        {ntNumeric, Digits, 0, -1, taRightJustify},
        {ntPhone, Digits, 0, -1, taLeftJustify},
        {ntCPI, ".0123456789", 0, -1, taRightJustify},
        {ntACN, Digits, 0, -1, taLeftJustify},
        {ntSFN, Digits, 0, -1, taLeftJustify},
        {ntDIN, Digits, 0, -1, taLeftJustify},
        {ntEGN, Digits, 0, -1, taLeftJustify},
        {ntPCode, Digits, 0, -1, taLeftJustify},
        {ntDec2, ".0123456789", 2, 6, taRightJustify},
        {ntMedicare, " 0123456789", 0, 12, taLeftJustify},
        {ntDecimals4, ".0123456789", 4, -1, taRightJustify},
    };
    for (const TypeRow& row : rows) {
        SCOPED_TRACE(int(row.type));
        TTaxEdit edit;
        edit.SetNumericType(row.type);
        EXPECT_EQ(SetText(edit.ValidCharSet()), Sorted(row.chars));
        EXPECT_EQ(edit.Decimals(), row.decimals);
        EXPECT_EQ(edit.maxLength(), row.maxLength < 0 ? defaultLength : row.maxLength);
        EXPECT_EQ(edit.Alignment(), row.alignment);
    }

    // Back to ntNone from another type: list A, left.
    TTaxEdit edit;
    // Going through currency first gives the edit a right alignment and an eleven-character set,
    // so the checks below show that ntNone replaces both.
    edit.SetNumericType(ntCurrency);
    edit.SetNumericType(ntNone);
    EXPECT_EQ(SetText(edit.ValidCharSet()), Sorted(ListA));
    EXPECT_EQ(edit.Alignment(), taLeftJustify);
}

TEST(TaxEditTypes, EachInputKindSetsItsCharactersDecimalsLengthAndAlignment)
{
    using namespace TaxEditTypesTestUnit;
    const int defaultLength = QLineEdit().maxLength();
    const KindRow rows[] = {
        {atAddressText, Letters + Digits + "&'/-( )", 0, -1, taLeftJustify},
        {atDate, Digits, 0, 8, taLeftJustify},
        {atDate8, Digits + "/", 0, 10, taLeftJustify},
        {atDollar, Digits, 0, -1, taRightJustify},
        {atDollarCents, Digits + ".", 2, -1, taRightJustify},
        {atDollarNegative, Digits + "-", 0, -1, taRightJustify},
        {atDollarNegativeCents, Digits + ".-", 2, -1, taRightJustify},
        {atInteger, Digits, 0, -1, taLeftJustify},
        {atNameText, ListB, 0, -1, taLeftJustify},
        {atQuestion, "Y N", 0, 1, taLeftJustify},
        {atRestrictedNameText, Letters + Digits + "- '", 0, -1, taLeftJustify},
        {atText, ListC, 0, -1, taLeftJustify},
        {atMyGovPassword, ListD, 0, -1, taLeftJustify},
    };
    for (const KindRow& row : rows) {
        SCOPED_TRACE(int(row.kind));
        TTaxEdit edit;
        edit.SetKVODataType(row.kind);
        EXPECT_EQ(SetText(edit.ValidCharSet()), Sorted(row.chars));
        EXPECT_EQ(edit.Decimals(), row.decimals);
        EXPECT_EQ(edit.maxLength(), row.maxLength < 0 ? defaultLength : row.maxLength);
        EXPECT_EQ(edit.Alignment(), row.alignment);
    }
    TTaxEdit none;
    none.SetKVODataType(atNone);
    // The kind atNone gives an empty set, not a full one.
    EXPECT_TRUE(none.ValidCharSet().none());
}

TEST(TaxEditTypes, TheInputKindHasTheLastWordOverTheNumericType)
{
    using namespace TaxEditTypesTestUnit;
    // Screens set the kind before the type.
    TTaxEdit dollars;
    // On its own ntCurrency would allow the minus sign. The digits-only result shows that setting
    // the type applies the earlier kind again.
    dollars.SetKVODataType(atDollar);
    dollars.SetNumericType(ntCurrency);
    EXPECT_EQ(SetText(dollars.ValidCharSet()), Digits) << "no minus sign in a positive amount";
    EXPECT_EQ(dollars.Alignment(), taRightJustify);

    TTaxEdit numeric;
    numeric.SetKVODataType(atDollarCents);
    numeric.SetNumericType(ntNumeric);
    // ntNumeric alone has no decimals; the 2 comes from atDollarCents.
    EXPECT_EQ(numeric.Decimals(), 2);
    EXPECT_EQ(numeric.Alignment(), taRightJustify);

    TTaxEdit date;
    date.SetKVODataType(atDate);
    date.SetNumericType(ntDate);
    // The type alone would give 10 characters with the slash allowed; the kind brings that back to
    // 8 digits without it.
    EXPECT_EQ(date.maxLength(), 8);
    EXPECT_EQ(SetText(date.ValidCharSet()), Digits);

    // An address kind is not re-applied: the type's characters stay.
    TTaxEdit address;
    address.SetKVODataType(atAddressText);
    address.SetNumericType(ntPCode);
    EXPECT_EQ(SetText(address.ValidCharSet()), Digits);

    // A tax file number or ABN edit becomes an integer edit, left-aligned.
    for (TNumericType type : {ntTFN, ntABN}) {
        TTaxEdit edit;
        // Only the type is set here; the edit changes its own input kind as a result.
        edit.SetNumericType(type);
        EXPECT_EQ(edit.KVODataType(), atInteger);
        EXPECT_EQ(SetText(edit.ValidCharSet()), Digits);
        EXPECT_EQ(edit.Alignment(), taLeftJustify);
    }
}

TEST(TaxEditTypes, ValidCharsTextReadsCharactersRangesAndCommas)
{
    using namespace TaxEditTypesTestUnit;
    // A comma separates items unless it stands where an item is expected. In "a,,,b" the first
    // comma ends the a, the second is the character and the third separates it from b. In ",..0,z"
    // the range runs in code order from the comma to 0, giving five characters before the z.
    const struct {
        QString text;
        QString chars;
    } rows[] = {
        {"a..c,x", "abcx"},
        {",,a", ",a"},          // a leading comma is the comma character
        {"a,,,b", ",ab"},       // so is a comma between two separators
        {"a,", "a"},            // a trailing separator adds nothing
        {",..0,z", ",-./0z"},   // a range may start at the comma
        {"Y, ,N", " NY"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        TTaxEdit edit;
        edit.SetValidChars(row.text);
        EXPECT_EQ(SetText(edit.ValidCharSet()), Sorted(row.chars));
        // The property returns the text as it was given, not the expanded set: "a..c,x" stays
        // "a..c,x".
        EXPECT_EQ(edit.ValidChars(), row.text);
    }
}

TEST(TaxEditTypes, MalformedValidCharsEmptyTheSetAfterAnErrorBox)
{
    using namespace TaxEditTypesTestUnit;
    TTaxEdit edit;
    // A good list first fills the set, so finding it empty at the end proves that the bad text
    // cleared it.
    edit.SetValidChars("0..9");
    // The answer is queued beforehand because the box opens inside the next call. The text is
    // malformed because "ab" is two characters with neither a comma nor a range between them.
    Dialogs().Answer(mrOk);
    edit.SetValidChars("0..9,ab");
    // This must stop the test on failure, since the lines below index the first box.
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].text, "Bad ValidChars property 0..9,ab !");
    EXPECT_EQ(Dialogs().Shown()[0].type, mtError);
    EXPECT_EQ(Dialogs().Shown()[0].caption, QarnCaption);
    EXPECT_TRUE(edit.ValidCharSet().none());
}

TEST(TaxEditNumber, NumValueReadsTheTextOfTheNumberTypes)
{
    // EnteredZero is a marker value that tells a typed zero from a blank edit. Only certain
    // spellings give it: "0" does for currency, while "00" and the empty text read as plain 0.
    const struct {
        TNumericType type;
        QString text;
        double value;
    } rows[] = {
        {ntCurrency, "0", EnteredZero},
        {ntCurrencyCnt, "0.00", EnteredZero},
        {ntDec2, "000.00", EnteredZero},
        {ntCPI, "0.000", EnteredZero},
        {ntPercentage, "0%", EnteredZero},
        {ntDecimals4, "0", 0},              // four decimals know no entered zero
        {ntDecimals4, "0.0000", 0},
        {ntCurrency, "00", 0},
        {ntCurrency, "", 0},
        {ntCurrency, "-", 0},
        {ntCurrency, "1234", 1234},
        {ntCurrencyCnt, "-12.5", -12.5},
        {ntPercentage, "15.00%", 15},
        {ntNumeric, " 42 ", 42},
        {ntCurrencyCnt, "5.", 5},
        {ntCurrencyCnt, ".5", 0.5},
        {ntCurrencyCnt, ".", 0},            // no number: reads 0, never throws
        {ntCurrencyCnt, "-.", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        TTaxEdit edit;
        edit.SetNumericType(row.type);
        edit.setText(row.text);
        EXPECT_DOUBLE_EQ(edit.NumValue(), row.value);
    }
}

TEST(TaxEditNumber, AMisplacedMinusSignMovesToTheFrontOfTheText)
{
    TTaxEdit edit;
    edit.SetNumericType(ntCurrency);
    edit.setText("12-3");
    // Reading the value also rewrites the text, so this call has to come before the check of the
    // text.
    EXPECT_DOUBLE_EQ(edit.NumValue(), -123);
    EXPECT_EQ(edit.text(), "-123");

    // The dollar sign is dropped and the two minus signs become one, so "-1$2-" reads as -12.
    edit.setText("-1$2-");
    EXPECT_DOUBLE_EQ(edit.NumValue(), -12);
    EXPECT_EQ(edit.text(), "-12");
}

TEST(TaxEditNumber, OtherTypesAnswerTheLastValueSet)
{
    TTaxEdit edit;
    edit.SetNumericType(ntTFN);
    edit.SetNumValue(7);
    // The text is set after the value, so an edit that parsed it would answer 123456782 instead of
    // 7.
    edit.setText("123456782");
    EXPECT_DOUBLE_EQ(edit.NumValue(), 7);
}

TEST(TaxEditNumber, FormatTextShowsTheValueByType)
{
    // A plain 0 shows as blank and EnteredZero as a zero in the type's format. Amounts too small
    // to show are blank too: with four decimals 0.00005 gives nothing, while 0.0001 appears.
    // ntDec2 pads the whole part to three digits, so 1.5 becomes "001.50", which fills its six
    // characters.
    const struct {
        TNumericType type;
        int decimals;       // -1: the type's own
        bool rounding;
        double value;
        QString shown;
    } rows[] = {
        {ntCurrency, -1, true, EnteredZero, "0"},
        {ntCurrency, -1, true, 0, ""},
        {ntCurrency, -1, true, 0.001, ""},
        {ntCurrency, -1, true, -0.001, ""},
        {ntCurrency, -1, true, 1234, "1234"},
        {ntCurrency, -1, true, -56, "-56"},
        {ntCurrencyCnt, -1, true, EnteredZero, "0.00"},
        {ntCurrencyCnt, -1, true, 12.349, "12.35"},
        {ntCurrencyCnt, -1, false, 12.349, "12.00"},     // the cents are cut off
        {ntCurrencyCnt, -1, false, -12.349, "-12.35"},   // negative values keep their fraction
        {ntPercentage, 0, true, EnteredZero, "0%"},
        {ntPercentage, 2, true, EnteredZero, "0.00%"},
        {ntPercentage, 2, true, 15, "15.00%"},
        {ntPercentage, 0, true, 0, ""},
        {ntNumeric, -1, true, 366, "366"},
        {ntNumeric, -1, true, EnteredZero, "0"},
        {ntNumeric, -1, true, 0, ""},
        {ntDec2, -1, true, 1.5, "001.50"},
        {ntDec2, -1, true, EnteredZero, "000.00"},
        {ntDecimals4, -1, true, 1.23456, "1.2346"},
        {ntDecimals4, -1, true, 0.00005, ""},
        {ntDecimals4, -1, true, 0.0001, "0.0001"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString("%1 %2").arg(int(row.type)).arg(row.value).toStdString());
        TTaxEdit edit;
        edit.SetNumericType(row.type);
        // The override comes after the type because setting a type also sets its decimals.
        if (row.decimals >= 0)
            edit.SetDecimals(row.decimals);
        edit.SetUseRounding(row.rounding);
        // Setting the value writes the text at once, with no call to FormatText, so type, decimals
        // and rounding are in place first.
        edit.SetNumValue(row.value);
        EXPECT_EQ(edit.text(), row.shown);
    }
}

TEST(TaxEditNumber, TheReadTextOfAnEnteredZeroShowsAgainAsZero)
{
    TTaxEdit edit;
    edit.SetNumericType(ntCurrency);
    // FormatNumerics takes text and sets both the shown text and the value, keeping "0" and blank
    // apart in each.
    edit.FormatNumerics("0");
    EXPECT_EQ(edit.text(), "0");
    EXPECT_DOUBLE_EQ(edit.NumValue(), EnteredZero);
    edit.FormatNumerics("");
    EXPECT_EQ(edit.text(), "");
    EXPECT_DOUBLE_EQ(edit.NumValue(), 0);
}

TEST(TaxEditNumber, IdentifiersShowInTheirGroups)
{
    // Nine digits split 3-3-3, eleven split 2-3-3-3 and ten split 4-5-1. The last takes 12
    // characters with its two blanks, exactly the Medicare length. A phone number is left
    // ungrouped.
    const struct {
        TNumericType type;
        QString text;
        QString shown;
    } rows[] = {
        {ntTFN, "123456782", "123 456 782"},
        {ntABN, "53004085616", "53 004 085 616"},
        {ntMedicare, "2123456701", "2123 45670 1"},
        {ntPhone, "0299998888", "0299998888"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        TTaxEdit edit;
        edit.SetNumericType(row.type);
        edit.setText(row.text);
        edit.FormatText();
        EXPECT_EQ(edit.text(), row.shown);
        // Unformatting must give back exactly the digits that went in, so the grouping loses
        // nothing.
        edit.UnFormatText();
        EXPECT_EQ(edit.text(), row.text);
    }
}

TEST(TaxEditNumber, TurningTheRangeCheckOnReformatsAValueOutsideIt)
{
    TTaxEdit edit;
    edit.SetNumericType(ntCurrencyCnt);
    edit.SetMaxVal(100);
    edit.setText("250.456");
    // Switching the check on is what reformats the text. The value is above the maximum of 100 yet
    // is not cut down to it; 250.456 is only rounded to two decimals.
    edit.SetValidate(true);
    EXPECT_EQ(edit.text(), "250.46");
}
