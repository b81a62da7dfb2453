/*
 * Runs the rule methods of the SI list against values placed directly in the field store, mostly
 * on both sides of a limit. The usual case empties the store with Reset, fills it with Apply,
 * SetGrid or a stored worksheet, and asks Fails for a rule by name. Method calls a rule's function
 * directly, for rules the list does not name. Fields, the open worksheet and the service hooks are
 * global, so values last until something resets them. Some tests use that and change one value at
 * a time between checks.
 */
#include "validation/ZLTRules.h"

#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/WorksheetStore.h"
#include "validation/ValidationServices.h"
#include "validation/ZLTEdit.h"

#include <gtest/gtest.h>

#include <variant>

namespace ZLTRulesTestUnit {

// The methods whose rules this year's list does not name: Check passes them.
const QStringList& UnlistedRules()
{
    // Together with the 116 listed rules these 23 names make up the 139 methods. A rule that
    // enters or leaves the list has to be moved here as well, and the count of listed rules
    // changed.
    static const QStringList names = {"V1987", "V1991B", "V1999", "V2000", "V2001", "V2002", "V2003", "V2040",
                                      "V2042", "V2043", "V2047", "V2049", "V2050", "V2052", "V2063", "V2065",
                                      "V2066", "V2067", "V2068", "V2069B", "V2120", "V2128", "V2356"};
    return names;
}

// True means the rule failed, or raised an exception. A name the list does not have gives false,
// so a misspelt rule would satisfy any check that expects a pass.
bool Fails(const QString& rule)
{
    return ZLTEdit().Check(rule);
}

// Runs a method directly, listed or not.
bool Method(const QString& rule)
{
    // Names must match exactly. Unlike Check, this lets an exception from the rule reach the
    // caller, and an unknown name is recorded as a test failure.
    for (const TZLTMethod& m : ZLTRuleMethods()) {
        if (rule == QLatin1String(m.Name))
            return m.Method(ZLTEdit());
    }
    ADD_FAILURE() << "no method " << rule.toStdString();
    return false;
}

using TValue = std::variant<double, const char*>;
// Amounts are written as doubles, 100.0 and not 100, because turning an int into this variant
// would be a narrowing conversion. Texts are taken as Latin-1.
struct TSet {
    int Field;
    TValue Value;
};

void Apply(std::initializer_list<TSet> values)
{
    for (const TSet& v : values) {
        // get_if gives null when the value holds a text, which sends it to the other branch.
        if (const double* d = std::get_if<double>(&v.Value))
            SetFieldVal(v.Field, *d);
        else
            SetFieldStr(v.Field, QString::fromLatin1(std::get<const char*>(v.Value)));
    }
}

// Clears the fields and the record of which worksheet is open. The service hooks stay as they are,
// so a test that changes them from case to case has to put them back itself.
void Reset()
{
    FreeFields(true);
    OpenWorksheetKind = 0;
    OpenWorksheetNo = 0;
}

// Worksheet 1 of the CGT schedule with the values.
void StoreSchedule(std::initializer_list<TSet> values)
{
    // The values have to be set between these two calls: CreateWorksheet opens the worksheet in
    // the scratch fields and FreeWorksheet stores what they hold. Opening the same number again
    // brings the stored values back, as the last test relies on.
    CreateWorksheet(2224, 1);
    Apply(values);
    FreeWorksheet(2224, 1);
}

// A grid is one flat list of cells, row after row, so each row must be given with all its cells or
// the later ones shift.
void SetGrid(int field, const QStringList& cells)
{
    SetFieldLst(field, new QStringList(cells));
}

} // namespace ZLTRulesTestUnit

using namespace ZLTRulesTestUnit;

// Ties three things together: the methods, the list and UnlistedRules. A method missing from the
// list without being named above fails the test, and so does a name above that the list contains.
TEST(ZLTRules, EveryRuleAPassAsksForIsListedForSIAndImplemented)
{
    EXPECT_EQ(ZLTRuleMethods().size(), 139u);
    int listed = 0;
    for (const TZLTMethod& m : ZLTRuleMethods()) {
        const QString name = QLatin1String(m.Name);
        TZLTRuleInfo rule;
        const bool inList = ZLTEdit().GetRuleInfo(name, rule);
        EXPECT_EQ(inList, !UnlistedRules().contains(name)) << m.Name;
        // The lookup found nothing, so there is no rule information to check.
        if (!inList)
            continue;
        // 139 methods less the 23 unlisted ones leave the 116 expected at the end.
        ++listed;
        EXPECT_TRUE(rule.Mandatory) << m.Name;
        EXPECT_TRUE(rule.Forms.Contains(FormTypes::SI)) << m.Name;
        EXPECT_TRUE(ZLTEdit().IsImplemented(name)) << m.Name;
        EXPECT_FALSE(rule.Rule.isEmpty()) << m.Name;
        EXPECT_NE(ZLTEdit().GetMessage(name), QStringLiteral("This error message has not been defined.")) << m.Name;
    }
    EXPECT_EQ(listed, 116);
    // Messages as the passes show them; "&" comes back doubled.
    EXPECT_EQ(ZLTEdit().GetMessage("V1214"), QStringLiteral("Address line 2 field contains care of reference"));
    EXPECT_TRUE(ZLTEdit().GetMessage("V2089A").contains(QLatin1String("(Activities 1,2 && 3)")));
    // V1987 would raise on its tag; the list does not name it, so it never runs.
    EXPECT_FALSE(Fails("V1987"));
}

TEST(ZLTRules, TagsTheRulesReadResolveInTheTagMap)
{
    // Field -1: the tag map's field, which no rule text states.
    const struct {
        const char* Tag;
        int Field;
    } tags[] = {
        {"AAD", 1},     {"ABM", 262},   {"ABQ", 27},    {"ADQ", -1},    {"AFS", -1},    {"AGF", 75},
        {"AGG", 76},    {"AGH", 77},    {"AIC", -1},    {"AKA", -1},    {"AKB", -1},    {"AMM", -1},
        {"AMW", 209},   {"ATY", 96},    {"AWK", -1},    {"AWY", -1},    {"BLB", 146},   {"BLC", 147},
        {"BQV", 169},   {"BXL", -1},    {"BXM", -1},    {"BXQ", -1},    {"BXR", -1},    {"DGF", -1},
        {"DGG", -1},    {"DYA", -1},    {"FZL", 387},   {"FZP", -1},    {"FZQ", -1},    {"FZZ", -1},
        {"GAA", -1},    {"GAB", -1},    {"GAN", -1},    {"GAO", -1},    {"GAP", -1},    {"GAQ", -1},
        {"GAR", -1},    {"GAS", -1},    {"GAY", 1339},  {"GBE", 1340},  {"GBJ", 1341},  {"GCG", -1},
        {"GFB", -1},    {"GTZ", -1},    {"IFW", 2006},  {"IGC", -1},    {"IGD", -1},    {"IGE", 2039},
        {"IKP", 2041},  {"IRN", -1},    {"IRR", -1},    {"JAG", -1},    {"JDT", -1},    {"JDU", -1},
        {"JDV", -1},    {"JDZ", 2683},  {"JEB", 2684},  {"JEF", 2686},  {"JIZ", -1},    {"KAB", -1},
        {"KAC", -1},    {"KEM", -1},    {"KEN", -1},    {"KEO", -1},    {"KEP", -1},    {"KEQ", -1},
        {"KER", -1},    {"KES", -1},    {"KET", -1},    {"KEU", -1},    {"KEV", -1},    {"KEW", -1},
        {"KEX", -1},    {"KEY", -1},    {"KEZ", -1},    {"KFA", -1},    {"KFB", -1},    {"KFC", -1},
        {"KFD", -1},    {"KFE", -1},    {"KFF", -1},    {"KFG", -1},    {"KFH", -1},    {"KFI", -1},
        {"KFJ", -1},    {"KFK", -1},    {"KFW", -1},
    };
    for (const auto& t : tags) {
        // Stays 0 if the lookup throws, so the check that follows fails for that tag too.
        int field = 0;
        EXPECT_NO_THROW(field = ZLTEdit().Tag2Field(QLatin1String(t.Tag))) << t.Tag;
        // Where the table gives a field, the map must agree exactly; for the others any positive
        // field will do.
        if (t.Field > 0) {
            EXPECT_EQ(field, t.Field) << t.Tag;
        } else {
            EXPECT_GT(field, 0) << t.Tag;
        }
    }
    // Letter case is ignored.
    EXPECT_EQ(ZLTEdit().Tag2Field(QStringLiteral("ifw")), 2006);
    EXPECT_EQ(ZLTEdit().Tag2Field(QStringLiteral("Ige")), 2039);
    // The return keeps these in no field, so they are never lodged: V1802 reads them as
    // nothing instead of failing every return.
    for (const char* tag : {"GAC", "GAD", "GAK", "ILY"})
        EXPECT_ANY_THROW(ZLTEdit().Tag2Field(QLatin1String(tag))) << tag;
    EXPECT_FALSE(Fails("V1802"));
    // FZL holds 100 with nothing beside it, which V1802 rejects; once FZZ holds 100 as well, the
    // rule passes.
    SetFieldVal(ZLTEdit().Tag2Field("FZL"), 100);
    EXPECT_TRUE(Fails("V1802"));
    SetFieldVal(ZLTEdit().Tag2Field("FZZ"), 100);
    EXPECT_FALSE(Fails("V1802"));
}

// Each case lists the rules that must fail by their last letter, and all the others tried must
// pass. For the second activity, type 5, code PR and number 1 without a year go to fields 235,
// 2086 and 2092, and V1984C alone fails.
TEST(ZLTRules, BusinessLossActivityReferences)
{
    const struct {
        const char* Type;
        const char* Code;
        const char* Year;
        const char* Number;
        const char* Failing; // letters of the rules that fail
    } cases[] = {
        {"5", "", "", "123", "A"},    {"5", "PR", "", "1", "C"}, {"5", "PR", "2014", "1", ""},
        {"1", "AN", "", "9", "B"},    {"5", "AN", "2014", "9", "E"}, {"5", "AN", "", "", "AF"},
        {"1", "", "", "", ""},        {"", "PR", "2014", "", "BC"},
    };
    for (int activity = 0; activity < 3; ++activity) {
        for (const auto& c : cases) {
            Reset();
            // Type fields lie six apart (229, 235, 241), while code, year and number lie one apart
            // for the three activities.
            Apply({{229 + 6 * activity, c.Type}, {2085 + activity, c.Code}, {2088 + activity, c.Year},
                   {2091 + activity, c.Number}});
            for (const char letter : {'A', 'B', 'C', 'E', 'F'}) {
                // Activities 0 to 2 give the names V1983, V1984 and V1985, followed by the letter.
                const QString rule = QStringLiteral("V198%1%2").arg(3 + activity).arg(QLatin1Char(letter));
                EXPECT_EQ(Fails(rule), QByteArray(c.Failing).contains(letter))
                    << rule.toStdString() << " type " << c.Type << " code " << c.Code;
            }
        }
    }
}

// Field 310, the closing stock, decides which rule of a pair can fail. Without stock it is the one
// ending in A to C, at 19999.99 but not at 20000. With stock it is the one ending in D to F, and
// the stock counts towards the limit: 19899.99 + 100 falls a cent short, 19900 + 100 reaches
// 20000.
TEST(ZLTRules, ActivityIncomeOfTwentyThousand)
{
    for (int activity = 0; activity < 3; ++activity) {
        // Activity 0 is checked by V1640A and V1640D, activity 1 by B and E, activity 2 by C and
        // F.
        const QChar down = QLatin1Char(char('A' + activity));
        const QChar up = QLatin1Char(char('D' + activity));
        const struct {
            double Income;
            double ClosingStock;
            bool DownFails;
            bool UpFails;
        } cases[] = {{19999.99, 0, true, false}, {20000, 0, false, false}, {19899.99, 100, false, true},
                     {19900, 100, false, false}};
        for (const auto& c : cases) {
            Reset();
            Apply({{228 + 6 * activity, "S"}, {229 + 6 * activity, "1"}, {1236, c.Income}, {310, c.ClosingStock}});
            EXPECT_EQ(Fails(QStringLiteral("V1640") + down), c.DownFails) << activity << " " << c.Income;
            EXPECT_EQ(Fails(QStringLiteral("V1640") + up), c.UpFails) << activity << " " << c.Income;
            // The answer Y in field 393 lifts both rules, whatever the income.
            SetFieldStr(393, QStringLiteral("Y"));
            EXPECT_FALSE(Fails(QStringLiteral("V1640") + down));
            EXPECT_FALSE(Fails(QStringLiteral("V1640") + up));
        }
    }
}

// Every activity has a net loss of 100, and those of type 8 have to be covered by the deferred
// amount in field 392. Three of them need 300, two need 200 and one needs 100. Each combination of
// activities has its own letter: types 8, 8 and 1 with 199.99 fail V2089B and no other.
TEST(ZLTRules, DeferredLossesAgainstNetLosses)
{
    const struct {
        const char* Types[3];
        double Deferred;
        const char* Failing;
    } cases[] = {
        {{"8", "8", "8"}, 299.99, "A"}, {{"8", "8", "8"}, 300, ""},   {{"8", "8", "1"}, 199.99, "B"},
        {{"8", "1", "8"}, 199.99, "C"}, {{"1", "8", "8"}, 199.99, "D"}, {{"8", "", ""}, 99.99, "E"},
        {{"", "8", ""}, 99.99, "F"},    {{"", "", "8"}, 99.99, "G"},   {{"8", "", ""}, 100, ""},
    };
    for (const auto& c : cases) {
        Reset();
        Apply({{229, c.Types[0]}, {235, c.Types[1]}, {241, c.Types[2]}, {1339, 100.0}, {1340, 100.0},
               {1341, 100.0}, {392, c.Deferred}});
        // Tries all seven letters, so a rule that fails for another rule's combination is noticed
        // too.
        for (char letter = 'A'; letter <= 'G'; ++letter) {
            const QString rule = QStringLiteral("V2089") + QLatin1Char(letter);
            EXPECT_EQ(Fails(rule), QByteArray(c.Failing).contains(letter)) << rule.toStdString() << " " << c.Deferred;
        }
    }
}

// Field 2 selects the resident rules A and B, field 3 the rules C and D. A and C are tested with
// taxable income alone, B and D with a net loss and the amount in field 126. All four pass at
// 249999 and fail at 250000.
TEST(ZLTRules, NonCommercialLossesIncomeRequirement)
{
    const struct {
        bool Resident;
        double Taxable;
        double NetLoss;
        double Reportable; // field 126, above the threshold
        const char* Rule;
        bool Fails;
    } cases[] = {
        {true, 249999, 0, 0, "V2372A", false},   {true, 250000, 0, 0, "V2372A", true},
        {false, 249999, 0, 0, "V2372C", false},  {false, 250000, 0, 0, "V2372C", true},
        {true, 0, -1000, 249999, "V2372B", false}, {true, 0, -1000, 250000, "V2372B", true},
        {false, 0, -1000, 249999, "V2372D", false}, {false, 0, -1000, 250000, "V2372D", true},
    };
    for (const auto& c : cases) {
        Reset();
        SetFieldChecked(c.Resident ? 2 : 3);
        Apply({{229, "1"}, {96, c.Taxable}, {1339, c.NetLoss}, {126, c.Reportable}});
        // Expects failure for the case's own rule only; the other three must pass on the same
        // values. Comparing through QByteArray compares the text and not the pointers.
        for (const char* rule : {"V2372A", "V2372B", "V2372C", "V2372D"})
            EXPECT_EQ(Fails(rule), c.Fails && QByteArray(rule) == c.Rule) << rule << " case " << c.Rule << " " << c.Fails;
        // Without an activity of type 1 to 4 the requirement does not apply.
        SetFieldStr(229, QStringLiteral("8"));
        EXPECT_FALSE(Fails(c.Rule));
    }
}

// The figures lie right on the limits. For V2377, 178900 + 1000 + 500 - 400 = 180000 still fails
// and a cent more income passes. With 1000.01 in field 2693 the income is a cent lower, so the
// total is 180000 again and only the discount above 1000 can let it pass. V2378 starts to fail a
// cent above 180000 + 500.
TEST(ZLTRules, EmployeeShareSchemeDiscounts)
{
    const struct {
        const char* Rule;
        // The arrays behind these lists live as long as the table, because it is brace-initialised
        // in place. Copying a row into something that outlives the table would leave its list
        // dangling.
        std::initializer_list<TSet> Values;
        bool Fails;
    } cases[] = {
        {"V2376", {{2693, 3000.0}, {2578, 1999.99}, {96, 184999.99}}, true},
        {"V2376", {{2693, 3000.0}, {2578, 2000.0}, {96, 184999.99}}, false},
        {"V2376", {{2693, 3000.0}, {2578, 1999.99}, {96, 185000.0}}, false},
        {"V2377", {{2693, 1000.0}, {2694, 500.0}, {2578, 400.0}, {96, 178900.0}}, true},
        {"V2377", {{2693, 1000.01}, {2694, 500.0}, {2578, 400.0}, {96, 178899.99}}, false},
        {"V2377", {{2693, 1000.0}, {2694, 500.0}, {2578, 400.0}, {96, 178900.01}}, false},
        {"V2378", {{2693, 500.0}, {96, 180500.01}}, true},
        {"V2378", {{2693, 500.0}, {96, 180500.0}}, false},
        {"V2379", {{2693, 2000.0}, {2698, 1000.01}}, true},
        {"V2379", {{2693, 2000.0}, {2698, 1000.0}}, false},
    };
    for (const auto& c : cases) {
        Reset();
        Apply(c.Values);
        EXPECT_EQ(Fails(c.Rule), c.Fails) << c.Rule;
    }
}

TEST(ZLTRules, ForeignResidentWithholdingAndSuperContributions)
{
    // For 1000 in field 2039, 501.00 is the highest withheld amount here that passes, and one cent
    // more fails.
    const struct {
        double Withheld;
        bool Fails;
    } withholding[] = {{501.00, false}, {501.01, true}, {0, false}};
    for (const auto& c : withholding) {
        Reset();
        Apply({{2039, 1000.0}, {2043, c.Withheld}});
        EXPECT_EQ(Fails("V1898"), c.Fails) << c.Withheld;
    }
    // V2759 needs all three conditions at once: 49488 in field 96, 37000 in field 2976 and an
    // amount in field 2677. Each of the three passing cases takes away just one of them.
    const struct {
        double Taxable;
        double Kfw;
        double Jdt;
        bool Fails;
    } super[] = {{49488, 37000, 1, true}, {49487.99, 37000, 1, false}, {49488, 36999.99, 1, false},
                 {49488, 37000, 0, false}};
    for (const auto& c : super) {
        Reset();
        Apply({{96, c.Taxable}, {2976, c.Kfw}, {2677, c.Jdt}});
        EXPECT_EQ(Fails("V2759"), c.Fails) << c.Taxable << " " << c.Kfw << " " << c.Jdt;
    }
}

// Reset runs once, and every later step builds on the fields already set, so the order of the
// steps matters.
TEST(ZLTRules, LossesReadATypedZeroAsZero)
{
    Reset();
    // A typed zero is a value and not null, yet the rules must treat it as no loss at all.
    SetFieldVal(208, EnteredZero);
    EXPECT_FALSE(Fails("V1968A"));
    EXPECT_FALSE(Fails("V1967A"));
    EXPECT_FALSE(Fails("V1967B"));
    Apply({{208, 100.0}, {2040, 50.0}});
    EXPECT_TRUE(Fails("V1968A"));
    // An equal amount of 100 in field 2040 satisfies V1968A, where 50 did not.
    Apply({{2040, 100.0}});
    EXPECT_FALSE(Fails("V1968A"));
    Apply({{2389, 50.0}});
    EXPECT_TRUE(Fails("V1967A"));
    Apply({{2390, 60.0}});
    EXPECT_TRUE(Fails("V1967B"));
    // Field 2390 still holds 60, so it is the typed zero in field 208 alone that makes V1967B pass
    // again.
    Apply({{208, EnteredZero}});
    EXPECT_FALSE(Fails("V1967B"));
}

// Parts start at 10.10 and rise by 20.20, so three parts are 10.10, 30.30 and 50.50 with a total
// of 90.90. The exact total passes and a cent either way fails, so rounding in the sum of doubles
// must not show as a difference.
TEST(ZLTRules, TotalsAgainstTheirParts)
{
    const struct {
        const char* Rule;
        const char* Total;
        std::initializer_list<const char*> Parts;
    } totals[] = {
        {"V2732", "GTZ", {"KEM", "KFI", "KEN"}}, {"V2733", "DGF", {"KEO", "KEP", "KEQ"}},
        {"V2734", "DGG", {"KER", "KES"}},        {"V2735", "JIZ", {"KET", "KEU"}},
        {"V2736", "AMM", {"KEV", "KEW", "KEX", "KEY"}}, {"V2737", "AWY", {"KEZ", "KFA", "KFB"}},
        {"V2738", "FZP", {"KFC", "KFD", "KFE"}}, {"V2739", "FZQ", {"KFF", "KFG", "KFH"}},
        {"V2740", "AWK", {"KFJ", "KFK"}},
    };
    for (const auto& t : totals) {
        Reset();
        double sum = 0;
        double part = 10.10;
        for (const char* tag : t.Parts) {
            // Goes through the tag, because the table knows the parts by tag and not by field
            // number.
            SetFieldVal(ZLTEdit().Tag2Field(QLatin1String(tag)), part);
            sum += part;
            part += 20.20;
        }
        const int total = ZLTEdit().Tag2Field(QLatin1String(t.Total));
        SetFieldVal(total, sum);
        EXPECT_FALSE(Fails(t.Rule)) << t.Rule;
        SetFieldVal(total, sum + 0.01);
        EXPECT_TRUE(Fails(t.Rule)) << t.Rule;
        SetFieldVal(total, sum - 0.01);
        EXPECT_TRUE(Fails(t.Rule)) << t.Rule;
    }
}

// Cells such as "x" and "abc" are no numbers. A rule that raised on them would count as failed, so
// the expected passes show that they are read without an exception. Rows have eight cells in grid
// 447, three in 448, seven in 847 and six in 462 and 973.
TEST(ZLTRules, GridTotals)
{
    Reset();
    SetGrid(447, {"a", "100.50", "", "", "", "", "", "", "b", "x", "", "", "", "", "", ""});
    SetGrid(448, {"c", "7", ""});
    EXPECT_FALSE(Fails("V2741"));
    SetGrid(847, {"1", "O", "10.25", "", "", "", "", "2", "X", "5.50", "", "", "", "", "3", "O", "abc", "", "", "",
                  ""});
    EXPECT_FALSE(Fails("V2742"));
    SetGrid(462, {"1", "IT5", "10", "", "", "", "2", "IT6", "20.5", "", "", "", "3", "OTH", "3", "", "", ""});
    EXPECT_FALSE(Fails("V2743"));
    // The health insurance grid: a row with an amount needs its claim code.
    SetGrid(973, {"", "", "", "", "", "", "A1", "", "", "", "", "C"});
    EXPECT_FALSE(Fails("V2764"));
    // The same row as before without the "C" in its sixth cell. The blank row in the grid above
    // asked for nothing.
    SetGrid(973, {"A1", "", "", "", "", ""});
    EXPECT_TRUE(Fails("V2764"));
}

// The rules have to look for a worksheet of kind 2224. Reading the scratch fields directly would
// pick up whatever kind happens to be open, here 1682.
TEST(ZLTRules, CGTScheduleRulesPassWithoutASchedule)
{
    Reset();
    // Another worksheet open with values where the schedule would sit.
    CreateWorksheet(1682, 1);
    // Neighbouring fields get different values, 5, 6 and 7 in turn, so a rule that compared them
    // by mistake would be likely to find a difference.
    for (int field = 711; field <= 745; ++field)
        SetFieldVal(field, 5 + field % 3);
    SetFieldVal(169, 999);
    SetFieldVal(175, 999);
    SetFieldVal(174, 999);
    const char* scheduleRules[] = {"V2646", "V2647", "V2648", "V2649", "V2650", "V2651", "V2652", "V2653",
                                   "V2654", "V2655", "V2656", "V2657", "V2658", "V2662", "V2663", "V2664",
                                   "V2665", "V2666", "V2667", "V2668", "V2669", "V2673", "V2675", "V2677",
                                   "V2682", "V2773"};
    for (const char* rule : scheduleRules)
        EXPECT_FALSE(Fails(rule)) << rule;
}

// Most rules have a passing case and a failing one that differ in a single value. For V2651, 5 + 5
// equals the 10 in field 727 and passes, while 5 + 6 = 11 fails. For V2675, with 100 in field 720,
// 51.00 in field 736 passes and 51.01 fails.
TEST(ZLTRules, CGTScheduleRules)
{
    const struct {
        const char* Rule;
        bool Required; // R: asks the CGT module
        // Values for the stored worksheet, whose fields are the scratch fields from 711 on. The
        // next list is for fields of the return itself.
        std::initializer_list<TSet> Schedule;
        std::initializer_list<TSet> Main;
        bool Fails;
    } cases[] = {
        {"V2646", false, {{711, 100.0}, {720, 100.0}}, {}, false},
        {"V2646", false, {{711, 100.0}, {720, 100.01}}, {}, true},
        {"V2647", true, {{720, 100.0}}, {{169, 100.0}}, false},
        {"V2647", true, {{720, 100.0}}, {{169, 99.0}}, true},
        {"V2648", false, {{721, 50.0}, {729, 50.0}}, {}, false},
        {"V2648", false, {{721, 50.0}, {729, 49.0}}, {}, true},
        {"V2649", false, {{729, 50.0}, {730, 50.0}}, {}, false},
        {"V2649", false, {{729, 50.0}, {730, 51.0}}, {}, true},
        {"V2650", false, {{720, 100.0}, {733, 100.0}}, {}, false},
        {"V2650", false, {{720, 100.0}, {733, 101.0}}, {}, true},
        {"V2651", false, {{727, 10.0}, {718, 5.0}, {730, 5.0}}, {}, false},
        {"V2651", false, {{727, 10.0}, {718, 5.0}, {730, 6.0}}, {}, true},
        {"V2652", false, {{730, 10.0}, {733, 10.0}}, {}, false},
        {"V2652", false, {{730, 10.0}, {733, 11.0}}, {}, true},
        {"V2653", true, {{734, 10.0}}, {{175, 10.0}}, false},
        {"V2653", true, {{734, 10.0}}, {{175, 11.0}}, true},
        {"V2654", false, {{737, 10.0}, {740, 10.0}}, {}, false},
        {"V2654", false, {{737, 10.0}, {740, 9.0}}, {}, true},
        {"V2655", false, {{720, 100.0}, {733, 100.0}}, {}, false},
        {"V2655", false, {{720, 100.0}, {733, 100.0}, {741, 1.0}}, {}, true},
        {"V2656", false, {{720, 100.0}, {741, 100.0}}, {}, false},
        {"V2656", false, {{720, 100.0}, {741, 99.0}}, {}, true},
        {"V2657", true, {{741, EnteredZero}}, {}, false},
        {"V2657", true, {{741, 100.0}}, {{174, 0.0}}, true},
        {"V2658", false, {{735, 10.0}}, {}, false},
        {"V2658", false, {{735, 10.0}, {741, 5.0}}, {}, true},
        {"V2662", false, {{742, 10.0}, {743, "A"}}, {}, false},
        {"V2662", false, {{742, 10.0}}, {}, true},
        {"V2663", false, {{742, 0.0}}, {}, false},
        {"V2663", false, {{743, "A"}}, {}, true},
        {"V2664", true, {{737, 10.0}}, {{2953, "A"}}, false},
        {"V2664", true, {}, {{2959, "A"}}, true},
        {"V2665", true, {{738, 10.0}}, {{2953, "B"}}, false},
        {"V2665", true, {}, {{2953, "B"}}, true},
        {"V2666", true, {{739, 10.0}}, {{2961, "C"}}, false},
        {"V2666", true, {}, {{2961, "C"}}, true},
        {"V2667", true, {{742, 10.0}}, {{2953, "D"}}, false},
        {"V2667", true, {}, {{2962, "D"}}, true},
        {"V2668", true, {{744, 10.0}}, {{2953, "E"}}, false},
        {"V2668", true, {}, {{2953, "E"}}, true},
        {"V2669", true, {{745, 10.0}}, {{2963, "F"}}, false},
        {"V2669", true, {}, {{2953, "F"}}, true},
        {"V2673", false, {{720, 100.0}, {740, 100.0}}, {}, false},
        {"V2673", false, {{720, 100.0}, {740, 101.0}}, {}, true},
        {"V2675", false, {{720, 100.0}, {736, 51.0}}, {}, false},
        {"V2675", false, {{720, 100.0}, {736, 51.01}}, {}, true},
        {"V2677", false, {{720, 100.0}, {737, 51.0}}, {}, false},
        {"V2677", false, {{720, 100.0}, {737, 51.01}}, {}, true},
        {"V2682", false, {{720, 1.0}}, {}, false},
        {"V2682", false, {{732, 5.0}}, {}, true},
        {"V2773", false, {{720, 5.0}, {741, 5.0}}, {}, false},
        {"V2773", false, {{741, 5.0}}, {}, true},
    };
    for (const auto& c : cases) {
        Reset();
        // Reset does not touch the services, so without this line a hook set for one case would
        // still answer for the next.
        ValidationServices() = TValidationServices();
        if (c.Required)
            ValidationServices().BWScheduleRequired = [] { return true; };
        StoreSchedule(c.Schedule);
        // Comes after the worksheet has been stored, so the return's fields do not get mixed up
        // with the schedule's.
        Apply(c.Main);
        EXPECT_EQ(Fails(c.Rule), c.Fails) << c.Rule << " expected " << c.Fails;
    }
    // R rules pass when the return needs no schedule, whatever the schedule holds.
    Reset();
    ValidationServices() = TValidationServices();
    // 100 in the schedule against 1 in field 169 would fail V2647 if a schedule were required, as
    // the table's case with 99 does.
    StoreSchedule({{720, 100.0}});
    SetFieldVal(169, 1);
    EXPECT_FALSE(Fails("V2647"));
}

// V2681 does not object to every repeated code. A in fields 2953 and 2959 fails, but A in 2953 and
// 2960 passes, and so does E in 2953 and 2959.
TEST(ZLTRules, ExemptionCodesAndEarnouts)
{
    const struct {
        const char* Rule;
        std::initializer_list<TSet> Values;
        bool Checked;
        bool Fails;
    } cases[] = {
        {"V2627", {}, true, true},
        {"V2627", {{2974, "X"}}, true, false},
        {"V2627", {}, false, false},
        {"V2628", {{2953, "A"}}, false, true},
        {"V2628", {{2953, "A"}}, true, false},
        {"V2681", {{2953, "A"}, {2959, "A"}}, false, true},
        {"V2681", {{2953, "A"}, {2960, "A"}}, false, false},
        {"V2681", {{2953, "E"}, {2959, "E"}}, false, false},
        {"V2681", {{2953, "Z"}}, false, false},
        {"V2681", {}, false, false},
    };
    for (const auto& c : cases) {
        Reset();
        Apply(c.Values);
        // The box is field 2952. Ticked without a code it fails V2627, and a code without the tick
        // fails V2628.
        if (c.Checked)
            SetFieldChecked(2952);
        EXPECT_EQ(Fails(c.Rule), c.Fails) << c.Rule;
    }
    const struct {
        QStringList Row;
        // Last digits of the rules that fail: 9, 0 and 1 stand for V2659, V2660 and V2661. The row
        // B with 2 and 3 fails V2661, while 3 and 2 pass. Leaving out the first of the two numbers
        // fails V2659 as well as V2661.
        const char* Failing;
    } earnouts[] = {
        {{"B", "", "3", "2", "", ""}, ""},  {{"B", "", "", "2", "", ""}, "91"}, {{"B", "", "2", "3", "", ""}, "1"},
        {{"S", "", "3", "2", "1", "4"}, ""}, {{"S", "", "3", "2", "", "4"}, "0"},
    };
    for (const auto& e : earnouts) {
        Reset();
        SetGrid(2873, e.Row);
        EXPECT_EQ(Fails("V2659"), QByteArray(e.Failing).contains('9')) << e.Row.join(',').toStdString();
        EXPECT_EQ(Fails("V2660"), QByteArray(e.Failing).contains('0')) << e.Row.join(',').toStdString();
        EXPECT_EQ(Fails("V2661"), QByteArray(e.Failing).contains('1')) << e.Row.join(',').toStdString();
    }
}

TEST(ZLTRules, SurchargeIncomeOfSpouselessTaxpayer)
{
    // Resets everything before filling in the return, so the date of birth in field 27 has to be
    // set again after each call.
    const auto prepare = [](double taxable) {
        Reset();
        SetFieldStr(262, QStringLiteral("SMITH"));
        SetFieldChecked(266);
        SetFieldVal(96, taxable);
    };
    prepare(20896);
    EXPECT_FALSE(Fails("V408A"));
    prepare(20897);
    EXPECT_TRUE(Fails("V408A"));
    // The income is still 20897; filling in fields 270 and 117 is what makes the rule pass.
    SetFieldVal(270, 100);
    SetFieldVal(117, 1);
    EXPECT_FALSE(Fails("V408A"));

    // Lump sums not paid as death benefits come off, for those born in the range.
    ValidationServices().SuperLumpSumTaxedElementsNotDeathBenefit = [] { return 1000.0; };
    // 21896 less the lump sum of 1000 is 20896, the highest income that passed above. One dollar
    // more gives 20897 and fails.
    prepare(21896);
    SetFieldStr(27, QStringLiteral("01/07/1954"));
    EXPECT_FALSE(Fails("V408A"));
    prepare(21897);
    SetFieldStr(27, QStringLiteral("01/07/1954"));
    EXPECT_TRUE(Fails("V408A"));
    SetFieldStr(27, QStringLiteral("02/07/1954"));
    EXPECT_TRUE(Fails("V408A"));
    // Tells the two birth dates apart. If the lump sum comes off, 19897 is left and the rule
    // passes; if it does not, 20897 fails. At 21897 both outcomes are over the limit, so that
    // income could not show the difference.
    prepare(20897);
    SetFieldStr(27, QStringLiteral("01/07/1960"));
    EXPECT_FALSE(Fails("V408A"));
    SetFieldStr(27, QStringLiteral("02/07/1954"));
    EXPECT_TRUE(Fails("V408A"));
    // A date of birth that is no date is no lump-sum condition, not a failure.
    prepare(21896);
    SetFieldStr(27, QStringLiteral("31/02/1950"));
    EXPECT_TRUE(Fails("V408A"));
    // A rule that raises also counts as failed, so the check above can't tell the two apart. An
    // income below the limit can: with an unreadable date the rule must now pass, which an
    // exception would prevent.
    ValidationServices().SuperLumpSumTaxedElementsNotDeathBenefit = [] { return 0.0; };
    prepare(20000);
    SetFieldStr(27, QStringLiteral("not a date"));
    EXPECT_FALSE(Fails("V408A"));
}

// The spouse amounts lie around 12650, which equals 10000 + 0.53 x 5000. A difference of one
// dollar either way passes, and a cent beyond that fails.
TEST(ZLTRules, SpouseIncomeFarmDepositsAndNetLosses)
{
    const struct {
        double Jds;
        bool Fails;
    } spouse[] = {{12651, false}, {12649, false}, {12651.01, true}, {12648.99, true}};
    for (const auto& c : spouse) {
        Reset();
        Apply({{270, 10000.0}, {808, 5000.0}, {2676, c.Jds}});
        EXPECT_EQ(Fails("V2357"), c.Fails) << c.Jds;
        // With box 1312 ticked V2357 passes, even for the amounts that have just failed.
        SetFieldChecked(1312);
        EXPECT_FALSE(Fails("V2357"));
    }
    // Field 2874 holds an amount in both cases; income of exactly 100000 still passes.
    for (const auto& c : {std::pair{100000.0, false}, std::pair{100000.01, true}}) {
        Reset();
        Apply({{2874, 1.0}, {96, c.first}});
        EXPECT_EQ(Fails("V2517"), c.second) << c.first;
    }
    // Field 2683 must equal field 2924 for V2726, and field 2684 must equal field 2926 for V2727.
    // An amount in field 75 or 2913 alone does not call for a matching entry, and making one fails
    // the rule.
    const struct {
        const char* Rule;
        std::initializer_list<TSet> Values;
        bool Fails;
    } losses[] = {
        {"V2726", {{2924, 500.0}, {2683, 500.0}}, false}, {"V2726", {{2924, 500.0}, {2683, 499.0}}, true},
        {"V2726", {{75, 100.0}}, false},                  {"V2726", {{75, 100.0}, {2683, 1.0}}, true},
        {"V2727", {{2926, 300.0}, {2684, 300.0}}, false}, {"V2727", {{2926, 300.0}}, true},
        {"V2727", {{2913, 100.0}}, false},                {"V2727", {{2913, 100.0}, {2684, 5.0}}, true},
    };
    for (const auto& c : losses) {
        Reset();
        Apply(c.Values);
        EXPECT_EQ(Fails(c.Rule), c.Fails) << c.Rule;
    }
}

TEST(ZLTRules, LumpSumAndEtpCodesAndTheirDates)
{
    Reset();
    // The payment falls on the sixtieth birthday, which is enough to fail V2145. One day earlier
    // the person is 59 and the rule passes, and a date that can't be read passes as well.
    Apply({{27, "15/03/1950"}, {2419, "15/03/2010"}, {2421, 100.0}});
    EXPECT_TRUE(Fails("V2145"));
    SetFieldStr(2419, QStringLiteral("14/03/2010"));
    EXPECT_FALSE(Fails("V2145"));
    SetFieldStr(2419, QStringLiteral("someday"));
    EXPECT_FALSE(Fails("V2145"));
    Apply({{2419, "15/03/2010"}, {2423, "N"}});
    EXPECT_FALSE(Fails("V2145"));

    Reset();
    // Code M without any worksheet of kind 1682 fails V2122; storing one puts it right.
    SetFieldStr(2423, QStringLiteral("M"));
    EXPECT_TRUE(Fails("V2122"));
    CreateWorksheet(1682, 1);
    SetFieldVal(720, 1);
    FreeWorksheet(1682, 1);
    EXPECT_FALSE(Fails("V2122"));
    EXPECT_FALSE(Fails("V2123"));
    SetFieldStr(2423, QStringLiteral("N"));
    EXPECT_FALSE(Fails("V2123")); // one worksheet, whatever the code
    CreateWorksheet(1682, 2);
    // Gives the worksheet some content before it is stored. With this second one in place code N
    // fails V2123, which it did not do with one.
    SetFieldVal(720, 1);
    FreeWorksheet(1682, 2);
    EXPECT_TRUE(Fails("V2123"));
}

// Stores eleven periods, two dates each, and expects ten to be kept. The periods are counted from
// 1, so INL[10] is the end of the tenth, 2 October 2015, and November is dropped.
TEST(ZLTRules, FQSchedulesKeepTenPeriods)
{
    Reset();
    CreateWorksheet(1333, 1);
    SetFieldVal(711, 1);
    SetFieldStr(713, QStringLiteral("01/07/2014"));
    SetFieldStr(714, QStringLiteral("30/06/2015"));
    QStringList periods;
    // Pads the month to two digits, so 1 becomes "01/01/2015" and "02/01/2015", the start and end
    // of one period.
    for (int month = 1; month <= 11; ++month)
        periods << QStringLiteral("01/%1/2015").arg(month, 2, 10, QLatin1Char('0'))
                << QStringLiteral("02/%1/2015").arg(month, 2, 10, QLatin1Char('0'));
    SetFieldLst(717, new QStringList(periods));
    FreeWorksheet(1333, 1);

    TScheduleFQArray schedules;
    ExtractFQSchedulesFromWorksheets(schedules);
    // Stops here when nothing was extracted, because the following checks index the first
    // schedule.
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_EQ(schedules[0].INM, 1);
    EXPECT_EQ(schedules[0].ING, EncodeDate(2014, 7, 1));
    EXPECT_EQ(schedules[0].oeriPeriodCount, 10);
    EXPECT_EQ(schedules[0].INL[10], EncodeDate(2015, 10, 2));
    // These rules are not in the list, so Fails would give false without running them.
    EXPECT_FALSE(Method("V2040"));
    EXPECT_FALSE(Method("V2068"));
    EXPECT_TRUE(Method("V2050")); // periods from July end after the schedule
}

// Rules may load stored worksheets into the same scratch fields the user is editing. This runs all
// of them with unsaved edits in place and checks that fields, change flag and open worksheet come
// back as they were.
TEST(ZLTRules, RunningEveryRuleLeavesTheOpenWorksheetAsEdited)
{
    Reset();
    StoreSchedule({{720, 100.0}, {741, 50.0}});
    CreateWorksheet(1333, 1);
    SetFieldVal(711, 1);
    SetFieldStr(713, QStringLiteral("01/07/2014"));
    SetFieldStr(714, QStringLiteral("30/06/2015"));
    FreeWorksheet(1333, 1);
    // Makes the rules that ask whether a schedule is needed go on to read it and not pass at once.
    ValidationServices().BWScheduleRequired = [] { return true; };

    CreateWorksheet(2224, 1); // the user's open schedule, edited and not yet stored
    SetFieldVal(720, 777);
    SetFieldStr(713, QStringLiteral("edited"));
    OpenWorksheetNo = 1;
    QStringList before;
    // Takes a copy of every scratch field, edits included, to compare with after the run.
    ForEachScratchField([&](int field) { before << GetFieldAll(field); });
    // Cleared after the edits above, which may have set it, so a true value later can come only
    // from the rules.
    DataChanged = false;

    for (const TZLTMethod& m : ZLTRuleMethods()) {
        // One rule that raises must not end the loop, or the methods after it would go untested.
        try {
            m.Method(ZLTEdit());
        } catch (const std::exception&) {
            // V1987's unknown tag.
        }
    }
    QStringList after;
    ForEachScratchField([&](int field) { after << GetFieldAll(field); });
    EXPECT_EQ(after, before);
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(OpenWorksheetKind, 2224);
    EXPECT_EQ(OpenWorksheetNo, 1);
    // The stored schedule is as it was.
    CreateWorksheet(2224, 1);
    // 100 is the stored amount and 777 the unsaved edit, so this shows that running the rules did
    // not write the edit into the stored worksheet.
    EXPECT_EQ(GetFieldVal(720), 100);
}
