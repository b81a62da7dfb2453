/*
 * Tests the engine that looks up and runs named rules, mostly with a six-rule fixture list and at
 * the end with the embedded one. TTestRuleSet hands its base class the fixture bytes, a table of
 * methods and the name of a tag map, and makes protected helpers callable from the tests. Check
 * runs a rule only if the list names it, its codes cover the form type and a method exists, and it
 * returns true when the rule fails. Rules read the shared field store through tags, so the tests
 * set fields first and count on untouched fields being null.
 */
#include "validation/ZLTEdit.h"

#include "core/FieldStore.h"
#include "core/LogManager.h"

#include <gtest/gtest.h>

namespace ZLTEditTestUnit {

// A small rule list in the embedded list's format: six lines a rule, CR LF, trailer.
QByteArray FixtureEdits()
{
    // The six lines of a rule are name, Y or N for mandatory, rule text, message, a blank and the
    // form codes. Six rules take 36 lines, and the eight blanks and the closing line make 45. That
    // is seven whole slots, the seventh blank throughout, with three lines left over. The escape
    // \x92 ends where it should because the s after it is no hex digit.
    const char* lines[] = {
        "V1", "Y", "Transmission does not contain a TXID file", "No TXID file received.", "", "EI SI",
        "V20", "Y", "^ATY > 0", "Coded I only", "", "I",
        "V30", "Y", "^ATY > 0", "Taxable income & deductions", "", "EI SI",
        "V31", "Y", "^XXW = 1", "Unknown tag rule", "", "SI",
        "V40", "N", "^ABQ = NULL", "Taxpayer\x92s birth date", "", "BW",
        "V1213", "Y", "care of", "Care of in line 1", "", "EI SI",
        "", "", "", "", "", "", "", "",
        "Selected Forms: BW EI I SI",
    };
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

// Stands for a rule that fails whenever it runs, since true means failed.
bool ReturnsTrue(TCustomZLTEdit&)
{
    return true;
}

// Declared ahead because the method table comes before the class that returns it, while the two
// methods cast to that class and need its full definition.
class TTestRuleSet;
bool TaxableIncomeAboveZero(TCustomZLTEdit& edit);
bool ReadsUnknownTag(TCustomZLTEdit& edit);

// V1 and V40 are in the fixture list but have no entry here, which gives the tests rules that are
// listed and not implemented.
const TZLTMethod TestMethods[] = {
    {"V20", &ReturnsTrue},
    {"V30", &TaxableIncomeAboveZero},
    {"V31", &ReadsUnknownTag},
    {"V1213", &ReturnsTrue},
    {"V9000", &ReturnsTrue}, // implemented, not in the list
};

// The using declarations make protected helpers public, both for the tests and for the free
// functions in the method table.
class TTestRuleSet : public TCustomZLTEdit {
public:
    TTestRuleSet() : TCustomZLTEdit(FormTypes::SI, FixtureEdits(), QStringLiteral("TestValidationTags")) {}
    using TCustomZLTEdit::AllFieldsNull;
    using TCustomZLTEdit::AnyTagNotNull;
    using TCustomZLTEdit::IsFieldNullOrZero;
    using TCustomZLTEdit::SumOfFields;
    using TCustomZLTEdit::SumOfTags;
    using TCustomZLTEdit::TagAsDate;
    using TCustomZLTEdit::TagValue;

protected:
    std::span<const TZLTMethod> Methods() const override { return TestMethods; }
};

bool TaxableIncomeAboveZero(TCustomZLTEdit& edit)
{
    // The cast is unchecked. It holds because TestMethods is handed out by TTestRuleSet alone, so
    // the object passed in is one.
    return static_cast<TTestRuleSet&>(edit).TagValue(QStringLiteral("ATY")) > 0;
}

bool ReadsUnknownTag(TCustomZLTEdit& edit)
{
    // The tag has no field, so TagValue raises and the comparison is never reached.
    return static_cast<TTestRuleSet&>(edit).TagValue(QStringLiteral("XXW")) > 0;
}

} // namespace ZLTEditTestUnit

using ZLTEditTestUnit::TTestRuleSet;

TEST(ZLTEdit, SetFormTypesAddsByCodeSubstrings)
{
    using F = FormTypes;
    const struct {
        const char* Codes;
        TFormTypeSet Expected;
    } cases[] = {
        {"EI SI", {F::EI, F::SI}},
        {"BW", {F::SI}},
        {"EP ET", {F::ET, F::EP, F::SI}},
        {"GA GB", {F::GA, F::GB, F::SI, F::SC}},
        {"EF MS PS", {F::EF, F::SI}},
        {"I", {}},
        {"MS", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // A new set for each case, so that none inherits types from the one before.
        TFormTypeSet forms;
        TCustomZLTEdit::SetFormTypes(QString::fromLatin1(c.Codes), forms);
        EXPECT_EQ(forms.Bits, c.Expected.Bits) << c.Codes;
    }
}

TEST(ZLTEdit, RulesAreFoundByExactNameAndListedForTheFormType)
{
    TTestRuleSet edit;
    // 45 lines: six rules and the trailer slot.
    EXPECT_EQ(edit.RuleSlotCount(), 7);

    TZLTRuleInfo rule;
    ASSERT_TRUE(edit.GetRuleInfo("V1", rule));
    EXPECT_EQ(rule.Name, "V1");
    EXPECT_TRUE(rule.Mandatory);
    EXPECT_EQ(rule.Rule, "Transmission does not contain a TXID file");
    EXPECT_EQ(rule.ErrMessage, "No TXID file received.");
    EXPECT_EQ(rule.Forms, TFormTypeSet({FormTypes::EI, FormTypes::SI}));

    ASSERT_TRUE(edit.GetRuleInfo("V40", rule));
    EXPECT_FALSE(rule.Mandatory);
    EXPECT_EQ(rule.ErrMessage, QString::fromUtf8("Taxpayer\u2019s birth date")); // 0x92

    // The trailer slot: no name, no forms.
    ASSERT_TRUE(edit.GetRuleInfo("", rule));
    EXPECT_EQ(rule.Forms, TFormTypeSet());

    // A failed lookup must leave the caller's structure as it was; the preset name shows whether
    // it did. "v1" fails because names in the list are matched with their letter case.
    TZLTRuleInfo untouched;
    untouched.Name = "keep";
    EXPECT_FALSE(edit.GetRuleInfo("v1", untouched));
    EXPECT_FALSE(edit.GetRuleInfo("V2", untouched));
    EXPECT_EQ(untouched.Name, "keep");

    // The ampersand comes back doubled, as label text needs it where a single one marks a shortcut
    // key.
    EXPECT_EQ(edit.GetMessage("V30"), "Taxable income && deductions");
    EXPECT_EQ(edit.GetMessage("V2"), "This error message has not been defined.");

    TZLTRuleInfoArray rules;
    edit.GetAllRules(rules);
    QStringList names;
    for (const TZLTRuleInfo& r : rules)
        names << r.Name;
    // V20 is missing because its code gives no form type, and the blank trailer slot is left out
    // too. V40 stays although it is not mandatory.
    EXPECT_EQ(names, QStringList({"V1", "V30", "V31", "V40", "V1213"}));
}

TEST(ZLTEdit, CheckRunsOnlyListedApplicableImplementedRules)
{
    TTestRuleSet edit;
    EXPECT_FALSE(edit.Check("V2"));      // unknown
    EXPECT_FALSE(edit.Check("V1"));      // listed, no method
    EXPECT_FALSE(edit.Check("V9000"));   // method, not listed
    EXPECT_TRUE(edit.IsImplemented("V9000"));
    EXPECT_FALSE(edit.Check("v1213"));   // names are exact; the method lookup is not
    EXPECT_TRUE(edit.IsImplemented("v1213"));
    EXPECT_TRUE(edit.Check("V1213"));
    EXPECT_FALSE(edit.Check("V20"));     // coded "I": applies to no form type
    EXPECT_FALSE(edit.IsImplemented("V1"));
    EXPECT_FALSE(edit.Check(""));        // the trailer slot

    EXPECT_FALSE(edit.Check("V30"));
    // Tag ATY leads to field 96. While it was null it read as zero and V30 passed; one cent is
    // enough to make the rule fail.
    SetFieldVal(96, 0.01);
    EXPECT_TRUE(edit.Check("V30"));
}

TEST(ZLTEdit, ARuleThatRaisesCountsAsFailedAndIsLogged)
{
    TTestRuleSet edit;
    // Check catches the exception and reports the rule as failed, so the log is the one place that
    // tells a raised error from a real failure.
    EXPECT_TRUE(edit.Check("V31"));
    const QString log = ReadLog();
    EXPECT_TRUE(log.contains("|ERROR|")) << log.toStdString();
    EXPECT_TRUE(log.contains("V31")) << log.toStdString();
    EXPECT_TRUE(log.contains("Can't convert Tag to Field. Tag=XXW")) << log.toStdString();
}

TEST(ZLTEdit, TagsMapToFields)
{
    TTestRuleSet edit;
    EXPECT_EQ(edit.Tag2Field("abq"), 27);
    EXPECT_EQ(edit.Tag2Field("ABH"), 11);
    EXPECT_EQ(edit.Tag2Field("XXA"), 410);
    // Written out instead of EXPECT_THROW because the message is checked as well; FAIL is reached
    // only if nothing was thrown.
    try {
        edit.Tag2Field("XXW");
        FAIL() << "XXW is beyond the store and not mapped";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Can't convert Tag to Field. Tag=XXW");
    }
    EXPECT_THROW(edit.Tag2Field(""), std::exception);
}

TEST(ZLTEdit, AnUnreadableTagMapLeavesItEmptyAndIsLogged)
{
    // Construction succeeds even though the map can't be read. The error shows later, when a tag
    // is looked up.
    const TCustomZLTEdit edit(FormTypes::SI, ZLTEditTestUnit::FixtureEdits(), "NoSuchTags");
    EXPECT_EQ(edit.TagMapSize(), 0);
    EXPECT_THROW(edit.Tag2Field("ABQ"), std::exception);
    EXPECT_TRUE(ReadLog().contains("|ERROR|"));
}

TEST(ZLTEdit, TagAndFieldHelpers)
{
    TTestRuleSet edit;
    SetFieldVal(96, EnteredZero);
    // Values are held to four decimals as whole ten-thousandths, so 12.345 is 123450 and 1.0001 is
    // 10001. A typed zero and a null field both read as 0.
    EXPECT_EQ(edit.TagValue("ATY").TenThousandths(), 0);
    SetFieldVal(96, 12.345);
    EXPECT_EQ(edit.TagValue("ATY").TenThousandths(), 123450);
    EXPECT_EQ(edit.TagValue("ATD").TenThousandths(), 0); // null
    SetFieldVal(72, 1.0001);
    EXPECT_EQ(edit.SumOfTags({"ATY", "ATD"}).TenThousandths(), 123450 + 10001);

    // With nothing to look at, the sum is zero, "all null" is true and "any not null" is false.
    EXPECT_EQ(TTestRuleSet::SumOfFields(std::initializer_list<int>{}).TenThousandths(), 0);
    EXPECT_TRUE(TTestRuleSet::AllFieldsNull(std::initializer_list<int>{}));
    EXPECT_FALSE(edit.AnyTagNotNull({}));
    EXPECT_TRUE(edit.AnyTagNotNull({"IUA", "ATY"}));

    // Amounts below a cent count as zero on the positive side only: 0.0049 does, -0.001 does not.
    const struct {
        double Value;
        bool Expected;
    } cases[] = {{EnteredZero, true}, {0.0049, true}, {0.01, false}, {-0.001, false}, {-5, false}};
    EXPECT_TRUE(TTestRuleSet::IsFieldNullOrZero(100));
    for (const auto& c : cases) {
        SetFieldVal(100, c.Value);
        EXPECT_EQ(TTestRuleSet::IsFieldNullOrZero(100), c.Expected) << c.Value;
    }

    SetFieldStr(27, "30/06/1954");
    EXPECT_EQ(edit.TagAsDate("ABQ"), EncodeDate(1954, 6, 30));
    SetFieldStr(27, "31/02/1954");
    // A day that does not exist gives 0 and raises nothing.
    EXPECT_EQ(edit.TagAsDate("ABQ"), 0);
}

TEST(ZLTEdit, IndustryCodesOfAField)
{
    // A null field passes even before any code list is loaded.
    EXPECT_TRUE(TCustomZLTEdit::IsFieldValidAnzsicCode(100));
    TTestRuleSet edit; // loads the code list
    SetFieldVal(100, 1110);
    EXPECT_TRUE(TCustomZLTEdit::IsFieldValidAnzsicCode(100));
    SetFieldVal(100, 99999);
    EXPECT_FALSE(TCustomZLTEdit::IsFieldValidAnzsicCode(100));
    QString description = "unchanged";
    EXPECT_FALSE(TCustomZLTEdit::IsValidAnzsicCode(99999, description));
    EXPECT_EQ(description, "unchanged");
}

// An unnamed slot without forms can be found only if the six-line steps still land on the trailer
// after the whole embedded list.
TEST(ZLTEdit, TheEmbeddedListEndsWithItsTrailer)
{
    const TZLTEdit& edit = ZLTEdit();
    EXPECT_EQ(edit.FormType(), FormTypes::SI);
    EXPECT_EQ(edit.GetMessage("V1"), "No TXID file received.");
    TZLTRuleInfo trailer;
    ASSERT_TRUE(edit.GetRuleInfo("", trailer));
    EXPECT_EQ(trailer.Forms, TFormTypeSet());
    EXPECT_EQ(edit.Tag2Field("ABQ"), 27);
}

TEST(ZLTEdit, Windows1252Decoding)
{
    // 0x81 has no character in Windows-1252 and comes through as U+0081, while 0x80, 0x91 and 0x92
    // need real translation. 0xE9 keeps its value.
    EXPECT_EQ(DecodeWindows1252(QByteArray("\x80\x91\x92\x81\xE9", 5)), QString::fromUtf8("\u20AC\u2018\u2019\u0081\u00E9"));
}
