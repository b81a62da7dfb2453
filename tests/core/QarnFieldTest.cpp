/*
 * Tests the small typed value objects, the routines that fill them from numbered fields of the
 * store, and the yes/no answer built from two check boxes. A value object carries a value, a null
 * mark and a tag; the filling routines set all three from a field and an optional list of tags.
 * The tests put values into fields, call a routine and look at the object. TNullableBoolean has no
 * value of its own here: its state follows the two boxes in the store.
 */
#include "core/FieldStore.h"
#include "core/QarnField.h"

#include <gtest/gtest.h>

namespace QarnFieldTestUnit {

TEST(QarnField, NewObjectsHoldTheirZeroValueAndClearMakesThemNullButKeepsTheTag)
{
    TQarnStringField text(QStringLiteral("ABC"));
    TQarnIntegerField integer;
    TQarnBooleanField boolean;
    TQarnDoubleField number;
    TQarnDateTimeField date;
    // The list holds base-class pointers, so one loop asks objects of all five types. A new object
    // holds 0, false or an empty text and is not null.
    for (const TQarnField* field : std::initializer_list<const TQarnField*>{&text, &integer, &boolean, &number, &date})
        EXPECT_FALSE(field->IsNull());
    EXPECT_EQ(text.ZLTTag(), "ABC");
    EXPECT_EQ(integer.ZLTTag(), "");

    text.SetValue("x");
    integer.SetValue(-5);
    boolean.SetValue(true);
    number.SetValue(1234.5);
    // Day 41821 is 1 July 2014 and .5 is noon; the text shows the date and drops the time.
    date.SetValue(41821.5);
    EXPECT_EQ(text.ToString(), "x");
    EXPECT_EQ(integer.ToString(), "-5");
    EXPECT_EQ(boolean.ToString(), "True");
    EXPECT_EQ(number.ToString(), "1234.5");
    EXPECT_EQ(date.ToString(), "01/07/2014");

    for (TQarnField* field : std::initializer_list<TQarnField*>{&text, &integer, &boolean, &number, &date}) {
        field->Clear();
        EXPECT_TRUE(field->IsNull());
    }
    EXPECT_EQ(text.Value(), "");
    EXPECT_EQ(text.ZLTTag(), "ABC");
    EXPECT_EQ(integer.Value(), 0);
    EXPECT_FALSE(boolean.Value());
    EXPECT_EQ(boolean.ToString(), "False");
    EXPECT_EQ(number.Value(), 0);
    EXPECT_EQ(date.Value(), 0);

    // Setting the value directly leaves the null mark alone.
    number.SetValue(7);
    // Because of this, a filling routine has to lift the null mark itself; setting the value would
    // not be enough.
    EXPECT_TRUE(number.IsNull());
}

TEST(QarnField, DoubleFillingRoutinesFollowTheirFlags)
{
    // EnteredZero marks a zero that was typed, as against a field left empty. SetCurrencyValue
    // hands the mark on as it is, while SetDoubleValue with its first flag true turns it into a
    // plain 0.
    SetFieldVal(100, EnteredZero);
    SetFieldVal(101, 2.5);
    SetFieldVal(102, -2.7);
    SetFieldVal(105, 3.5);
    // 104 stays empty.

    TQarnDoubleField value;
    SetCurrencyValue(nullptr, value, 100);
    EXPECT_FALSE(value.IsNull());
    EXPECT_DOUBLE_EQ(value.Value(), EnteredZero);

    SetDoubleValue(nullptr, value, 100, true, true);
    EXPECT_EQ(value.Value(), 0);

    // An empty field clears the object, so the value left by the call before does not linger.
    SetCurrencyValue(nullptr, value, 104);
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.Value(), 0);

    // Also-when-null takes the empty field's 0 and does not clear.
    TQarnDoubleField fresh;
    SetDoubleValue(nullptr, fresh, 104, false, true);
    EXPECT_FALSE(fresh.IsNull());
    EXPECT_EQ(fresh.Value(), 0);

    SetDoubleValueRounded(nullptr, value, 101, false);
    EXPECT_EQ(value.Value(), 2); // halves to even
    // Truncating cuts towards zero: -2.7 becomes -2, where rounding would give -3.
    SetDoubleValueTruncated(nullptr, value, 102, false);
    EXPECT_EQ(value.Value(), -2);

    TQarnIntegerField integer;
    SetIntegerValue(nullptr, integer, 105);
    // The integer routine rounds 3.5 to the even 4, by the same rule that takes 2.5 to 2 above.
    EXPECT_EQ(integer.Value(), 4);
}

TEST(QarnField, AnObjectClearedEarlierIsNotNullOnceFilledFromAFieldWithAValue)
{
    TQarnDoubleField value;
    // Field 100 is still empty here, so the object starts out null.
    SetCurrencyValue(nullptr, value, 100);
    ASSERT_TRUE(value.IsNull());
    SetFieldVal(100, 250);
    SetCurrencyValue(nullptr, value, 100);
    EXPECT_FALSE(value.IsNull());
    EXPECT_EQ(value.Value(), 250);
}

TEST(QarnField, TextDateAndBooleanFillingRoutines)
{
    // The trailing blank makes the difference: "MISS " is turned into "Miss", while "MISS" is
    // handed on unchanged.
    SetFieldStr(6, QStringLiteral("MISS "));
    SetFieldStr(7, QStringLiteral("MISS"));
    SetFieldStr(8, QStringLiteral("1/07/2014"));
    SetFieldStr(9, QStringLiteral("no date"));
    SetFieldChecked(10);

    TQarnStringField text;
    SetStringValue(nullptr, text, 6, false);
    EXPECT_EQ(text.Value(), "Miss");
    SetStringValue(nullptr, text, 7, false);
    EXPECT_EQ(text.Value(), "MISS");
    SetStringValue(nullptr, text, 11, false);
    EXPECT_TRUE(text.IsNull());

    TQarnDateTimeField date;
    // The last argument is the value to use when the text is no date: "1/07/2014" gives 41821, "no
    // date" gives 5.
    SetDateTimeValueDefault(nullptr, date, 8, 5);
    EXPECT_EQ(date.Value(), 41821);
    SetDateTimeValueDefault(nullptr, date, 9, 5);
    EXPECT_EQ(date.Value(), 5);

    TQarnBooleanField flag;
    SetBoolValue(nullptr, flag, 10);
    EXPECT_TRUE(flag.Value());
    SetBoolValue(nullptr, flag, 12);
    EXPECT_TRUE(flag.IsNull());
    EXPECT_FALSE(flag.Value());
}

TEST(QarnField, TagsComeFromTheListOrAreXXXOrEmptyWithoutAList)
{
    SetFieldVal(100, 1);
    // Each entry is a field number, "=" and the tag. A field that is not in the list gets "XXX",
    // which also replaces the older tag.
    const QStringList tags = {QStringLiteral("99=AAA"), QStringLiteral("100=BCD")};
    TQarnDoubleField value(QStringLiteral("OLD"));
    SetCurrencyValue(&tags, value, 100);
    EXPECT_EQ(value.ZLTTag(), "BCD");
    SetCurrencyValue(&tags, value, 101);
    EXPECT_EQ(value.ZLTTag(), "XXX");
    // A field listed without a tag has none either.
    const QStringList untagged = {QStringLiteral("100="), QStringLiteral("100=LATE")};
    // The first entry for a field decides. Its tag is empty, so the result is "XXX" and the later
    // "LATE" is not used.
    SetCurrencyValue(&untagged, value, 100);
    EXPECT_EQ(value.ZLTTag(), "XXX");
    SetCurrencyValue(nullptr, value, 100);
    EXPECT_EQ(value.ZLTTag(), "");

    QString tag = QStringLiteral("kept");
    // Called directly without a list, the look-up leaves the text alone; the filling routine above
    // instead ends with an empty tag.
    GetZltTagFromFieldNumber(nullptr, 100, tag);
    EXPECT_EQ(tag, "kept");
}

TEST(QarnField, ConvertFirstLetterToUpperCase)
{
    // Blanks at both ends go, the first letter is raised and the rest lowered. A first letter with
    // an accent stays small.
    const std::pair<QString, QString> cases[] = {
        {"MR", "Mr"}, {"  dr  ", "Dr"}, {"", ""}, {"1st", "1st"}, {"émile", "émile"}, {"mRS ", "Mrs"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ConvertFirstLetterToUpperCase(text), expected) << text.toStdString();
}

TEST(NullableBoolean, StatesFollowTheTwoBoxes)
{
    constexpr int No = 2449;
    constexpr int Yes = 2427;
    // The constructor takes the No box first and the Yes box second.
    TNullableBoolean answer(No, Yes);
    auto state = [&] {
        // Three digits, for true, false and null in this order: "010" means the answer is no.
        return QString("%1%2%3").arg(answer.GetIsTrue()).arg(answer.GetIsFalse()).arg(answer.GetIsNull());
    };
    EXPECT_EQ(state(), "001");

    answer.AssignTrue();
    EXPECT_EQ(state(), "100");
    EXPECT_TRUE(FieldChecked(Yes));
    EXPECT_FALSE(FieldChecked(No));

    // Reset first, so that the check below sees the change made by AssignFalse and not an earlier
    // one.
    DataChanged = false;
    answer.AssignFalse();
    EXPECT_EQ(state(), "010");
    EXPECT_TRUE(FieldChecked(No));
    EXPECT_FALSE(FieldChecked(Yes));
    EXPECT_TRUE(DataChanged); // the Yes box was unticked

    // Both boxes ticked by other means: none of the three holds.
    SetFieldChecked(Yes);
    EXPECT_EQ(state(), "000");

    answer.AssignNull();
    EXPECT_EQ(state(), "001");
}

} // namespace QarnFieldTestUnit
