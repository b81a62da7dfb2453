// The rules of the agency's list that the rule set implements, looked up by name. Each
// answers true when the rule FAILS for the return in the field store; none writes a field.
#include "core/FieldCatalogue.h"
#include "validation/ZLTEdit.h"

#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/IncomeTestHelpers.h"
#include "core/LogManager.h"
#include "core/MoneyMath.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"
#include "validation/VError01.h"
#include "validation/ValidationServices.h"
#include "validation/ZLTRules.h"
#include "core/AmountSums.h"

#include <QtCore/QSet>

#include <array>
#include <functional>

namespace ZLTRulesUnit {

using MoneyMath::Dollars;

// Worksheet kinds. A kind's list field is WorksheetBaseField plus the kind, so 2084 − 1333 makes
// the base 751; V2043 and V2047 go the other way and subtract the base from a list field to get a
// kind.
constexpr int FQWorksheetKind = 1333;
constexpr int FQWorksheetListField = WorksheetBaseField + FQWorksheetKind; // 2084
constexpr int EtpWorksheetKind = 1684;
constexpr int SuperLumpSumWorksheetKind = 1682;
constexpr int CGTScheduleKind = 2224;

// The twelve business income tags of V104A and V104B.
const QStringList& BusinessIncomeTags()
{
    // Built once, on the first call, and kept to the end of the run, so callers may hold the
    // reference.
    static const QStringList tags = {"GAN", "GAO", "IGE", "GAP", "GAQ", "GAR",
                                     "GAS", "BXL", "BXM", "BXQ", "BXR", "FZL"};
    return tags;
}

// The three business-loss activities.
struct TActivity {
    // The members hold field numbers, not values: a rule passes them to S, Null or CZ to read the
    // return.
    int PartnershipOrSole; // GAW, GBB, GBH
    int TypeOfLoss;        // GAX, GBD, GBI
    int ReferenceCode;     // ILK, ILL, ILM
    int Year;              // ILQ, ILR, ILS
    int Number;            // ILN, ILO, ILP
    int NetLoss;           // GAY, GBE, GBJ
};
// The position matters: the method table, TypeEight and DeferredBelowNetLoss pick activities by
// index 0, 1 and 2. V1983x, V1984x and V1985x are the same five tests on rows 0, 1 and 2, so
// reordering the rows would give failures the wrong rule name.
constexpr std::array<TActivity, 3> Activities = {{
    {228, 229, 2085, 2088, 2091, 1339},
    {234, 235, 2086, 2089, 2092, 1340},
    {240, 241, 2087, 2090, 2093, 1341},
}};

// The exemption and rollover code fields of V2681, by letter.
struct TCodeField {
    QChar Letter;
    int Field;
};
// Letters without a field of their own, such as E, are left out; V2681 passes for them and V2668
// gives CodeChosen a 0 instead. V2627 lists the same sixteen fields, 2959 to 2974, so a letter
// added here belongs there too.
const std::array<TCodeField, 16> ExemptionCodeFields = {{
    {u'A', 2959}, {u'B', 2960}, {u'C', 2961}, {u'D', 2962}, {u'F', 2963}, {u'I', 2964},
    {u'J', 2965}, {u'K', 2966}, {u'L', 2967}, {u'M', 2968}, {u'N', 2969}, {u'O', 2970},
    {u'P', 2971}, {u'R', 2972}, {u'S', 2973}, {u'X', 2974},
}};

// Reads the return for one rule through the engine's helpers.
class TRuleReader {
public:
    explicit TRuleReader(TZLTEdit& edit) : E(edit) {}

    // Fields: as stored (the entered zero is 0.0011) or with the entered zero as 0.
    static TCurrency C(int field) { return RawFieldAmount(field); }
    // The choice between C and CZ changes results. For a typed zero C gives 0.0011, so C(field) >
    // 0 holds and two such fields add up to 0.0022, while CZ gives 0 in both cases.
    static TCurrency CZ(int field) { return FieldAmount(field); }
    static bool Null(int field) { return IsNULL(field); }
    static bool Checked(int field) { return FieldChecked(field); }
    static QString S(int field) { return GetFieldStr(field); }
    // Half the amount to the nearest ten-thousandth, halves to even.
    static TCurrency Half(TCurrency amount)
    {
        // Works on whole ten-thousandths: 0.0003 is 3, half is 1.5 and gives 0.0002; 0.0005 is 5,
        // half is 2.5 and also gives 0.0002.
        return TCurrency(MoneyMath::Divide(amount.TenThousandths(), 2, MoneyMath::TRounding::Round));
    }
    static TCurrency Pos(TCurrency amount) { return MoneyMath::NotBelowZero(amount); }
    // Sum of fields as stored.
    static TCurrency SumStored(std::initializer_list<int> fields)
    {
        // Adds through C, so typed zeros bring their 0.0011 into the sum. Sum goes to the engine's
        // helper instead.
        TCurrency sum;
        for (int field : fields)
            sum += C(field);
        return sum;
    }
    static TCurrency Sum(std::initializer_list<int> fields) { return TZLTEdit::SumOfFields(fields); }
    static bool AllNull(std::initializer_list<int> fields) { return TZLTEdit::AllFieldsNull(fields); }
    static bool NullOrZero(int field) { return TZLTEdit::IsFieldNullOrZero(field); }
    static bool AllNullOrZero(std::initializer_list<int> fields) { return TZLTEdit::AllFieldsNullOrZero(fields); }

    // TagValue and the tag helpers below are protected in the engine; the reader reaches them as a
    // friend of TZLTEdit.
    TCurrency T(const char* tag) const { return E.TagValue(QLatin1String(tag)); }
    // A tag the return keeps in no field is never lodged, so it adds nothing.
    TCurrency TIfKept(const char* tag) const { return E.HasTagField(QLatin1String(tag)) ? T(tag) : TCurrency(); }
    bool TNull(const char* tag) const { return E.IsTagNull(QLatin1String(tag)); }
    TCurrency Tags(const QStringList& tags) const { return E.SumOfTags(tags); }
    bool AllTagsNull(const QStringList& tags) const { return E.AllTagsNull(tags); }
    bool AnyTagNotNull(const QStringList& tags) const { return E.AnyTagNotNull(tags); }
    bool TagNullOrZero(const char* tag) const { return E.IsTagNullOrZero(QLatin1String(tag)); }
    bool TagUnchecked(const char* tag) const { return E.IsTagUnchecked(QLatin1String(tag)); }
    TDateTime TagDate(const char* tag) const { return E.TagAsDate(QLatin1String(tag)); }

    // Held as TZLTEdit and not as its base class: the friendship is with TZLTEdit, and it opens
    // the base's protected members only through an object of that type.
    TZLTEdit& E;
};

// A schedule rule reads worksheet 1 of kind 2224 through the scratch fields; the guard
// gives the user's open worksheet back, and nothing is stored.
bool OnCGTSchedule(const std::function<bool()>& test)
{
    // Must stand before CreateWorksheet, which fills the scratch fields, and must live until the
    // test has returned. The result is worked out before the guard's destructor gives the fields
    // back.
    TScratchFieldsGuard guard;
    CreateWorksheet(CGTScheduleKind, 1);
    return test();
}

// E: passes unless the schedule worksheet exists.
bool ScheduleRuleE(const std::function<bool()>& test)
{
    // The existence test comes first, so without a schedule neither the guard nor CreateWorksheet
    // runs and the rule passes.
    return WorksheetExist(CGTScheduleKind) && OnCGTSchedule(test);
}

// R: passes unless the return needs a schedule.
bool ScheduleRuleR(const std::function<bool()>& test)
{
    // Unlike E, this does not ask whether the worksheet exists; the need for a schedule alone
    // decides whether the test runs.
    return ValidationServices().BWScheduleRequired() && OnCGTSchedule(test);
}

using R = TRuleReader;

// Other rules ---------------------------------------------------------------------------------

bool V104A(R& r)
{
    return r.AnyTagNotNull(BusinessIncomeTags()) && r.TNull("AIC");
}

// The counterpart of V104A: there a business income tag is filled without AIC, here AIC is filled
// without ADQ or without a single one of the twelve tags.
bool V104B(R& r)
{
    return !r.TNull("AIC") && (r.TNull("ADQ") || r.AllTagsNull(BusinessIncomeTags()));
}

// A date of birth that is no date leaves the lump-sum condition unmet.
bool LumpSumConditionHolds()
{
    // Tested before the conversion so that an empty date ends here as a plain "no".
    if (IsNULL(DateOfBirthField))
        return false;
    TDateTime birth = 0;
    if (!TryStrToDate(GetFieldStr(DateOfBirthField), birth))
        return false;
    // Holds outside a closed span of birth dates: 1 July 1954 holds, 2 July 1954 to 30 June 1960
    // does not, and 1 July 1960 holds again.
    return birth > EncodeDate(1960, 6, 30) || birth <= EncodeDate(1954, 7, 1);
}

bool V408A(R& r)
{
    // p gathers the income before lump-sum deductions and is not changed after the sums; both
    // deductions below start from it.
    TCurrency p = R::CZ(96);
    // A threshold and not an excess: 3,772 adds nothing, 3,773 adds the full 3,773.
    if (R::C(126) > Dollars(3772))
        p += R::C(126);
    // Field 191 counts only beside an amount in 96. The test reads 96 as stored, so a typed zero
    // there (0.0011) lets 191 in.
    if (R::C(96) > 0)
        p += R::C(191);
    p += R::C(107);
    p += R::Sum({2683, 2684, 2680, 214});
    TCurrency income = p;
    const bool lumpSum = LumpSumConditionHolds();
    // With no lump-sum code the amount comes straight from the return's own field.
    if (lumpSum && R::Null(SuperLumpSumCodeField)) {
        const TCurrency a = R::CZ(SuperLumpSumTaxedElementField);
        if (a != 0)
            income = p - a;
    }
    // Subtracts from p and not from income, so a total here replaces the deduction above instead
    // of adding to it. With p = 30,000, a field amount of 5,000 and a total of 12,000, income ends
    // at 18,000, not 13,000.
    if (lumpSum) {
        const TCurrency taxed = DollarsToCurrency(ValidationServices().SuperLumpSumTaxedElementsNotDeathBenefit());
        if (taxed != 0)
            income = p - taxed;
    }
    // All the conditions must hold to fail. The last one is met by an empty 117 or by seven empty
    // fields; a single filled one of the seven is enough to pass when 117 is filled.
    return !r.TNull("ABM") && R::Checked(266) && r.TagUnchecked("DYA") && income > Dollars(20896)
           && (R::Null(117) || R::AllNull({270, 809, 810, 808, 2687, 2690, 2692}));
}

bool V1204(R&)
{
    return TestABNNo(GetFieldAll(712));
}

bool V1213(R&)
{
    return ContainsCareOfLine1(R::S(11));
}

bool V1214(R&)
{
    return ContainsCareOfLine2(R::S(12));
}

bool V1691(R&)
{
    return R::Checked(1337) && R::Null(387) && R::Null(NppForeignResidentWithholdingField);
}

bool V1802(R& r)
{
    // GAC, GAD and GAK go through TIfKept, so a tag map without them makes them 0 and leaves the
    // rest of the sum to be compared. The comparison is exact, with no dollar of tolerance.
    return r.T("FZL") != r.T("FZZ") + r.T("GAA") + r.T("GAB") + r.TIfKept("GAC") - r.TIfKept("GAD") - r.TIfKept("GAK");
}

bool V1896(R& r)
{
    return r.T("IGC") > 0 && r.AllTagsNull({"BLB", "BLC", "DGF", "DGG", "JIZ", "BQV"});
}

bool V1897(R& r)
{
    return r.T("IGE") > 0 && r.TNull("IGD");
}

bool V1898(R& r)
{
    const TCurrency igd = r.T("IGD");
    // Allows half of IGE plus one dollar for rounding. With IGE at 1,001 the limit is 500.50 + 1 =
    // 501.50, so 501 passes and 502 fails. The first test keeps a zero or negative IGD from
    // failing.
    return igd > 0 && igd > R::Half(r.T("IGE")) + Dollars(1);
}

// Losses: a typed zero is read as 0 here, as the agency receives it.
bool V1967A(R&)
{
    // V1967A and V1967B divide the cases by the sign of this subtotal, zero belonging here, so at
    // most one of them fails. With 500 − 200 = 300, losses of 250 + 100 = 350 fail.
    const TCurrency subtotal = R::CZ(2389) - R::CZ(2390);
    return subtotal >= 0 && R::CZ(208) + R::CZ(209) > subtotal;
}

bool V1967B(R&)
{
    // With a negative subtotal there is nothing to set losses against, so a positive total of 208
    // and 209 fails whatever its size.
    return R::CZ(2389) - R::CZ(2390) < 0 && R::CZ(208) + R::CZ(209) > 0;
}

bool V1968A(R&)
{
    // The test for above zero makes a difference only when field 2040 is negative: a claim of 0
    // then still passes.
    return R::CZ(208) > 0 && R::CZ(208) > R::CZ(2040);
}

bool V1968B(R& r)
{
    // The same comparison as V1968A, made through tags, so it follows the tag map instead of fixed
    // field numbers.
    return r.T("AMW") > 0 && r.T("AMW") > r.T("IKP");
}

bool V1991B(R&)
{
    return R::CZ(209) > 0 && R::CZ(209) > R::CZ(2041);
}

bool V2064(R& r)
{
    // One of 250 and 251 is enough, but 262, 580 and 265 must each be filled once GFB is.
    return !r.TNull("GFB") && ((R::Null(250) && R::Null(251)) || R::Null(262) || R::Null(580) || R::Null(265));
}

bool V2357(R&)
{
    if (R::Checked(1312))
        return false;
    // The expected total, rebuilt from its parts with typed zeros as 0. Field 808 joins below only
    // when it passes its threshold.
    TCurrency f = R::Sum({270, 2689, 272, 2688, 2690, 2687}) - R::CZ(2691);
    // Above 3,772 the amount counts at 53 per cent: 4,000 adds 2,120, while 3,772 adds nothing.
    // The product is formed in the wide type before dividing, so multiplying by 53 cannot overflow
    // an ordinary amount.
    if (R::C(808) > Dollars(3772))
        f += TCurrency(MoneyMath::Divide(MoneyMath::TWide(R::CZ(808).TenThousandths()) * 53, 100, MoneyMath::TRounding::Round));
    const TCurrency jds = R::CZ(2676);
    // One dollar either way is accepted: against an expected 2,120, amounts from 2,119 to 2,121
    // pass.
    return jds < f - Dollars(1) || jds > f + Dollars(1);
}

TCurrency PrimaryProductionIncome(bool enteredZeroAsZero)
{
    // One formula for two readings: V2517 takes the fields as stored and V2518 takes typed zeros
    // as 0. Both functions have the same signature, so a pointer picks between them.
    const auto c = enteredZeroAsZero ? &R::CZ : &R::C;
    return c(146) + c(147) - c(148) - c(149) + c(163) + c(2216);
}

bool V2517(R&)
{
    TCurrency x;
    // Only the first character of the code is compared with B, D and N; the empty test must come
    // first because at(0) needs a character.
    const QString etpCode = R::S(2416);
    if (!etpCode.isEmpty() && QStringLiteral("BDN").contains(etpCode.at(0)))
        x = R::C(EtpTaxableComponentField);
    // Here the whole code must be N. Its two elements are added to whatever the code above has
    // already put into x.
    if (R::S(SuperLumpSumCodeField) == QLatin1String("N"))
        x += R::C(SuperLumpSumTaxedElementField) + R::C(SuperLumpSumUntaxedElementField);
    // Losses 208 and 209 are added back. For example 150,000 − (20,000 + 5,000) − 10,000 − 8,000 +
    // 2,000 + 0 = 109,000, which is over the limit and fails if 2874 is above zero.
    const TCurrency t = R::C(96) - (PrimaryProductionIncome(false) + R::CZ(167)) - x - R::C(174) + R::C(208) + R::C(209);
    return R::C(2874) > 0 && t > Dollars(100000);
}

bool V2518(R&)
{
    const TCurrency deposits = R::CZ(2874);
    // Deposits may equal the limit; one ten-thousandth more fails.
    return deposits > 0 && deposits > PrimaryProductionIncome(true) + R::CZ(2876) + R::CZ(2877);
}

bool V2625(R& r)
{
    return r.T("KAB") > 0 && r.TNull("KAC");
}

bool V2626(R& r)
{
    // Together with V2625 this ties the two tags: an amount in KAB needs KAC, and KAC needs a KAB
    // that is neither empty nor zero.
    return !r.TNull("KAC") && r.TagNullOrZero("KAB");
}

bool V2726(R& r)
{
    const TCurrency a = r.Tags({"AGF", "AGG", "AGH", "KEO", "KER", "KET", "KEZ", "KFC", "KFF", "KFJ", "IFW", "IRR"})
                        + R::CZ(2942) + R::CZ(2946);
    const TCurrency b = r.Tags({"KEM", "JEF", "KEV", "KEW", "IRN"}) + R::CZ(2947);
    const TCurrency jdz = r.T("JDZ");
    // JDZ must hold exactly the shortfall of a against b, and 0 when there is none. With a = 700
    // and b = 1,000 only 300 passes; with a = 1,000 and b = 700 only 0 does.
    return a < b ? jdz != b - a : jdz != 0;
}

bool V2727(R& r)
{
    // The three subtracted tags can take c below zero, which makes the shortfall against d larger
    // than d itself.
    const TCurrency c = r.Tags({"KEP", "KFA", "KFD", "KFG", "JAG", "AFS"}) - r.Tags({"AKA", "GCG", "AKB"}) + R::CZ(2943);
    const TCurrency d = r.Tags({"KFI", "KEX"}) + R::CZ(2948);
    const TCurrency jeb = r.T("JEB");
    // The same shortfall test as in V2726, with JEB holding d − c.
    return c < d ? jeb != d - c : jeb != 0;
}

bool V2759(R& r)
{
    // JDU counts when it is anything but zero, so a negative JDU is a contribution here, while JDT
    // and JDV must be positive.
    const bool contributionShown = r.T("JDT") > 0 || (!r.TNull("JDU") && r.T("JDU") != 0) || r.T("JDV") > 0;
    // Both limits are inclusive: 49,488 and 37,000 exactly already meet them.
    return r.T("ATY") >= Dollars(49488) && r.T("KFW") >= Dollars(37000) && contributionShown;
}

bool V2764(R&)
{
    using PHI = HealthInsuranceStatementGrid;
    const QStringList* grid = GetFieldLst(PHI::Field);
    if (!grid)
        return false;
    constexpr int cells = PHI::Cells;
    // The grid is one flat list, so cell (row, column) lies at row * cells + column. The division
    // drops an incomplete last row, which keeps each index inside the list.
    const qsizetype rows = grid->size() / cells;
    for (qsizetype row = 0; row < rows; ++row) {
        bool anyFilled = false;
        // Looks only at the columns before the tax claim code, so a row with nothing but later
        // cells filled does not ask for a code. Cells of spaces count as empty.
        for (int column = 0; column < PHI::TaxClaimCode; ++column)
            anyFilled = anyFilled || !grid->at(row * cells + column).trimmed().isEmpty();
        if (anyFilled && grid->at(row * cells + PHI::TaxClaimCode).trimmed().isEmpty())
            return true;
    }
    return false;
}

// Business-loss activity references ----------------------------------------------------

bool CodeRequired(const TActivity& a)
{
    // Type 5 needs the reference code and the number; the year is left to the tests on the code
    // itself. With type 5, code AN, a year and no number, three tests fail at once: CodeRequired,
    // AdviceHasYear and AdviceLacksNumber.
    return R::S(a.TypeOfLoss) == QLatin1String("5") && (R::Null(a.ReferenceCode) || R::Null(a.Number));
}

bool CodeNotExpected(const TActivity& a)
{
    // An empty type is also "not 5", so a code or number entered before the type is chosen fails
    // here.
    return R::S(a.TypeOfLoss) != QLatin1String("5") && (!R::Null(a.ReferenceCode) || !R::Null(a.Number));
}

bool RulingNeedsYearAndNumber(const TActivity& a)
{
    // PR needs both year and number, whereas AN needs the number and must leave the year empty.
    // Other codes pass these tests.
    return R::S(a.ReferenceCode) == QLatin1String("PR") && (R::Null(a.Year) || R::Null(a.Number));
}

bool AdviceHasYear(const TActivity& a)
{
    return R::S(a.ReferenceCode) == QLatin1String("AN") && !R::Null(a.Year);
}

bool AdviceLacksNumber(const TActivity& a)
{
    return R::S(a.ReferenceCode) == QLatin1String("AN") && R::Null(a.Number);
}

// Activity income requirement --------------------------------------------------------------

bool SoleTraderTypeOne(const TActivity& a)
{
    // All three parts must hold before an income test applies; a filled field 393 switches the
    // tests off for each activity.
    return R::S(a.PartnershipOrSole) == QLatin1String("S") && R::S(a.TypeOfLoss) == QLatin1String("1")
           && R::Null(393);
}

TCurrency ActivityIncome()
{
    // Takes no activity: the three activities are measured against the same income, and only
    // SoleTraderTypeOne tells them apart.
    return R::Sum({1236, 1237, 349, 350}) + R::Sum({1232, 1235, 360}) - R::CZ(376);
}

// Stock fell or stayed: the income alone must reach $20,000.
bool IncomeShortStockDown(const TActivity& a)
{
    // Equal stocks belong here. The amount by which stock fell is not taken off the income.
    return SoleTraderTypeOne(a) && R::CZ(304) - R::CZ(310) >= 0 && ActivityIncome() < Dollars(20000);
}

// Stock rose: the rise counts toward the $20,000.
bool IncomeShortStockUp(const TActivity& a)
{
    // With stock going from 50,000 to 55,000 the rise is 5,000, so an income of 14,000 gives
    // 19,000 and fails, while 15,000 gives 20,000 and passes. The sign of the change lets only one
    // of the two stock rules fail for an activity.
    const TCurrency rise = R::CZ(310) - R::CZ(304);
    return SoleTraderTypeOne(a) && rise > 0 && rise + ActivityIncome() < Dollars(20000);
}

// Deferred losses against net losses -------------------------------------------------------

bool TypeEight(int activity)
{
    return R::S(Activities[activity].TypeOfLoss) == QLatin1String("8");
}

// Passes at once when a listed activity is not type 8, so each of V2089A to V2089G speaks only for
// its own combination. With three type 8 losses of 1,000, 2,000 and 3,000 and 5,500 in field 392,
// V2089A fails (6,000), while V2089D (5,000) and the smaller combinations pass.
bool DeferredBelowNetLoss(std::initializer_list<int> activities)
{
    TCurrency netLoss;
    for (int activity : activities) {
        if (!TypeEight(activity))
            return false;
        netLoss += R::CZ(Activities[activity].NetLoss);
    }
    return R::CZ(392) < netLoss;
}

// Non-commercial losses income requirement -------------------------------------------------

TCurrency OverThreshold126()
{
    // The whole amount once it is above 3,772, otherwise zero; shared by the non-commercial loss
    // and share scheme rules.
    return R::C(126) > Dollars(3772) ? R::C(126) : TCurrency();
}

// Intermediate sums for the four V2372 rules, worked out afresh on each call from the fields as
// stored.
struct TNclAmounts {
    TCurrency L;
    TCurrency F;
    TCurrency S;
    TCurrency N;
    TCurrency Losses; // (IKO − AMU) + (IKP − AMW)
    bool ActivityOneToFour = false;
};

TNclAmounts NclAmounts()
{
    TNclAmounts n;
    n.L = R::C(96);
    for (const TActivity& a : Activities) {
        const QString type = R::S(a.TypeOfLoss);
        // Adds the activity's net loss back to the income unless its type is empty or begins with
        // 8. With 200,000 in field 96 and a type 1 loss of 30,000, L becomes 230,000.
        if (!type.isEmpty() && !type.startsWith(QLatin1Char('8')))
            n.L += R::C(a.NetLoss);
        // One activity of type 1 to 4 is enough for the whole return; without one NclIncomeMet
        // passes.
        if (!type.isEmpty() && QStringLiteral("1234").contains(type.at(0)))
            n.ActivityOneToFour = true;
    }
    n.F = OverThreshold126();
    n.S = R::SumStored({2683, 2684, 2680, 214});
    // N starts from the finished L, so it must be worked out after the loop and carries the same
    // added-back losses.
    n.N = n.L + R::SumStored({89, 2686}) - R::SumStored({73, 75, 76, 77, 2006});
    n.Losses = (R::C(2040) - R::C(208)) + (R::C(2041) - R::C(209));
    return n;
}

bool NclIncomeMet(bool resident, bool nonNegative)
{
    // Fields 2 and 3 select the residency the rule is for; when the matching one is not checked
    // the rule passes.
    if (!R::Checked(resident ? 2 : 3))
        return false;
    const TNclAmounts n = NclAmounts();
    if (!n.ActivityOneToFour)
        return false;
    const TCurrency base = resident ? n.L : n.N;
    // Splits each residency into two rules by the sign of the base, zero counting as non-negative,
    // so an income is judged by one of the pair only.
    if ((base >= 0) != nonNegative)
        return false;
    // A negative base counts as 0 and does not eat into the other amounts. With base −40,000, F +
    // S = 260,000 and losses of 5,000 the sum is 255,000 and fails; carrying the −40,000 along
    // would give 215,000 and pass.
    return (nonNegative ? base : TCurrency()) + n.F + n.S - n.Losses >= Dollars(250000);
}

// Employee share scheme discounts ----------------------------------------------------------

struct TEssAmounts {
    TCurrency D;
    TCurrency E;
    TCurrency J;
    TCurrency F;
    TCurrency Aty;
    TCurrency Jam;
};

TEssAmounts EssAmounts()
{
    TEssAmounts s;
    s.E = R::SumStored({2693, 2694, 2695, 2696});
    // D contains E, so E must be summed first. Jam below is the discount total alone.
    s.D = R::C(EmployeeShareDiscountTotalField) + s.E;
    s.J = R::SumStored({2680, 2683, 2684, 214});
    s.F = OverThreshold126();
    s.Aty = R::C(96);
    s.Jam = R::C(EmployeeShareDiscountTotalField);
    return s;
}

bool V2376(R&)
{
    const TEssAmounts s = EssAmounts();
    // Taking D off the income stops at zero, so large discounts cannot offset F and J. At or below
    // 180,000 the shown total may trail E by up to 1,000: with E = 3,000, Jam = 2,000 passes and
    // 1,999 fails.
    return !R::Null(EmployeeShareEligibleForReductionField) && R::Pos(s.Aty - s.D) + s.F + s.J <= Dollars(180000)
           && s.Jam < s.E - Dollars(1000);
}

bool V2377(R&)
{
    const TEssAmounts s = EssAmounts();
    // Adds E − Jam to the income instead of taking D off, so its total can lie on the other side
    // of 180,000 from that of V2376. Field 2693 is in E but not in the sum compared with Jam.
    return R::Pos(s.Aty) + s.F + s.J + s.E - s.Jam <= Dollars(180000)
           && R::C(EmployeeShareEligibleForReductionField) <= Dollars(1000)
           && R::SumStored({2694, 2695, 2696}) > s.Jam;
}

bool V2378(R&)
{
    const TEssAmounts s = EssAmounts();
    // The same total as in V2376 on the other side of 180,000, so the two do not fail together.
    // Above the limit there is no allowance of 1,000: E may not exceed Jam at all.
    return R::Pos(s.Aty - s.D) + s.J + s.F > Dollars(180000) && s.E > s.Jam;
}

bool V2379(R&)
{
    // No dollar of tolerance here: with a sum of 1,000, 500 in field 2698 passes and 501 fails.
    return R::Half(R::SumStored({2693, 2694, 2695})) < R::C(2698);
}

// Employment termination payments and superannuation lump sums -----------------------------

bool EtpCodeM()
{
    return R::S(2416) == QLatin1String("M");
}

bool LumpSumCodeM()
{
    return R::S(SuperLumpSumCodeField) == QLatin1String("M");
}

bool LumpSumAmounts()
{
    return IsGreaterThanZero(SuperLumpSumTaxedElementField) || IsGreaterThanZero(SuperLumpSumUntaxedElementField);
}

bool V2145(R& r)
{
    // A payment date that is no date, or no date of birth, cannot place the payment.
    TDateTime paid = 0;
    if (!TryStrToDate(R::S(SuperLumpSumPaymentDateField), paid))
        return false;
    // TagDate gives 0 for text that is no date, hence the test before the date is used.
    const TDateTime birth = r.TagDate("ABQ");
    if (birth == 0)
        return false;
    const QString code = R::S(SuperLumpSumCodeField);
    // 720 months are 60 years, the birthday included: born 15 March 1955, a payment on 15 March
    // 2015 fails unless the code is N or M, and one on 14 March passes.
    return paid >= IncMonth(birth, 720) && code != QLatin1String("N") && code != QLatin1String("M")
           && IsGreaterThanZero(SuperLumpSumTaxedElementField);
}

bool V2356(R&)
{
    // Either the four summary fields are empty or zero, or both detail lists are; one of the two
    // ways is enough.
    const bool noIncome = R::AllNullOrZero({73, 75, 76, 77})
                          || (R::AllNullOrZero({285, 286, 2039, 288, 289, 593, 594, 291, 293})
                              && R::AllNullOrZero({350, 297, 163, 164}));
    return noIncome && GetFieldVal(SuperCoEmploymentIncomeField, true) > 0 && R::AllNull({146, 151, 2465, 203, 205});
}

// Spouse details of the unlisted family rules ----------------------------------------------

bool V1999(R&)
{
    // Once 2074 is checked all four details are needed; a single empty one fails.
    return R::Checked(2074) && (R::Null(2075) || R::Null(262) || R::Null(580) || R::Null(265));
}

bool V2000(R&)
{
    // The empty test keeps two empty fields from counting as the same text.
    return !R::Null(2075) && R::S(2075) == R::S(1);
}

bool V2001(R&)
{
    return R::Checked(2074) && FieldNotChecked(2236);
}

bool V2002(R&)
{
    // One of the three fields is enough to pass.
    return R::Checked(2074) && R::AllNull({266, 268, 269});
}

bool V2003(R&)
{
    // Text that is no date converts to 0, which differs from 30 June 2015 and so fails; an empty
    // field is left to V2002.
    return R::Checked(2074) && !R::Null(269) && StrToDateDef(R::S(269), 0) != EncodeDate(2015, 6, 30);
}

bool V2069B(R&)
{
    return (R::Checked(4) && R::Checked(2078)) || (R::Checked(5) && R::Checked(2079));
}

bool V2120(R&)
{
    // With several payment worksheets and a code other than M, a filled date fails. The other
    // cases of code, worksheets and date are V2118, V2119 and V2121 in the method table.
    return !EtpCodeM() && WorkSheetRecCount(EtpWorksheetKind) > 1 && WorksheetExist(EtpWorksheetKind)
           && !R::Null(EtpPaymentDateField);
}

bool V2128(R&)
{
    // The opposite of V2126: code M with worksheets must leave the payer field empty, while
    // another code with a positive amount must have it filled.
    return EtpCodeM() && WorksheetExist(EtpWorksheetKind) && !R::Null(EtpPayerAbnField);
}

bool V1987(R& r)
{
    return r.T("AAD") == r.T("ILY");
}

// FQ schedules ----------------------------------------------------------------------------

// The truncated values of the records of one field in a kind's worksheets.
QList<int64_t> RecordValues(int kind, int field)
{
    QList<int64_t> values;
    // Walks the stored records directly and leaves the scratch fields alone, so no guard is
    // needed. A kind without a list gives no values.
    if (const TWorksheetList* list = WorksheetList(kind)) {
        for (const TWorksheetRec& rec : *list) {
            if (rec.Field == field)
                values.append(int64_t(MoneyMath::Trunc(rec.Cell.Value())));
        }
    }
    return values;
}

bool SomeValueMissingFrom(int field, int otherKind, int otherField)
{
    if (!WorksheetExist(FQWorksheetKind))
        return false;
    // If the other kind has no such records, the first value found in the FQ worksheets already
    // counts as missing.
    const QList<int64_t> others = RecordValues(otherKind, otherField);
    for (int64_t value : RecordValues(FQWorksheetKind, field)) {
        if (!others.contains(value))
            return true;
    }
    return false;
}

bool SomeValueTwice(int field)
{
    if (!WorksheetExist(FQWorksheetKind))
        return false;
    const QList<int64_t> values = RecordValues(FQWorksheetKind, field);
    // A set keeps one of each value, so a smaller set means a repeat: 1, 2, 2 has three values but
    // a set of two.
    return QSet<int64_t>(values.begin(), values.end()).size() != values.size();
}

bool V2043(R&)
{
    // 773 − 751 is kind 22: each value of field 712 must appear in field 1107 of those worksheets.
    return SomeValueMissingFrom(712, 773 - WorksheetBaseField, 1107);
}

bool V2047(R&)
{
    // The same check against kind 770 − 751 = 19 and its field 1110.
    return SomeValueMissingFrom(716, 770 - WorksheetBaseField, 1110);
}

bool V2052(R&)
{
    return SomeValueTwice(711);
}

bool V2065(R&)
{
    return SomeValueTwice(712);
}

bool AnySchedule(const std::function<bool(const TScheduleFQ&)>& test)
{
    // Extracted afresh for each rule, so a test sees the worksheets as they are now. Without
    // worksheets the list is empty and the rule passes.
    TScheduleFQArray schedules;
    ExtractFQSchedulesFromWorksheets(schedules);
    for (const TScheduleFQ& s : schedules) {
        if (test(s))
            return true;
    }
    return false;
}

bool AnyPeriod(const std::function<bool(const TScheduleFQ&, int)>& test)
{
    return AnySchedule([&](const TScheduleFQ& s) {
        // Periods count from 1, as the extraction stores them; the number in the schedule is the
        // last valid index.
        for (int k = 1; k <= s.oeriPeriodCount; ++k) {
            if (test(s, k))
                return true;
        }
        return false;
    });
}

bool V2040(R&)
{
    // A date that could not be read is 0, so a missing end date fails here, as do equal dates.
    return AnySchedule([](const TScheduleFQ& s) { return s.INH <= s.ING; });
}

bool V2042(R&)
{
    return AnySchedule([](const TScheduleFQ& s) {
        // Both ends are inclusive: 30 June 2014 as start and 30 June 2015 as end pass. A missing
        // start, being 0, fails.
        return s.ING < EncodeDate(2014, 6, 30) || s.INH > EncodeDate(2015, 6, 30);
    });
}

bool V2049(R&)
{
    // An unreadable INK is 0 and lies before a filled ING, so it fails as well. V2050 does the
    // same for INL.
    return AnyPeriod([](const TScheduleFQ& s, int k) { return s.INK[k] < s.ING || s.INK[k] > s.INH; });
}

bool V2050(R&)
{
    return AnyPeriod([](const TScheduleFQ& s, int k) { return s.INL[k] < s.ING || s.INL[k] > s.INH; });
}

bool V2063(R&)
{
    // Fails when exactly one of the two dates is there; two missing dates pass.
    return AnyPeriod([](const TScheduleFQ& s, int k) { return (s.INK[k] == 0) != (s.INL[k] == 0); });
}

bool V2066(R&)
{
    TScheduleFQArray schedules;
    ExtractFQSchedulesFromWorksheets(schedules);
    for (size_t i = 0; i < schedules.size(); ++i) {
        // Starts after i, so a schedule is not compared with itself and each pair is met once.
        for (size_t j = i + 1; j < schedules.size(); ++j) {
            const TScheduleFQ& a = schedules[i];
            const TScheduleFQ& b = schedules[j];
            // Needs equal INJ, and both ends count: with a running from 1 July to 31 December, b
            // starting on 31 December fails and on 1 January passes.
            if (a.INJ == b.INJ && b.ING >= a.ING && b.ING <= a.INH)
                return true;
        }
    }
    return false;
}

bool V2067(R&)
{
    return AnySchedule([](const TScheduleFQ& s) {
        int periods = 0;
        // Counts the periods up to the first without an INK date. The limit is tested first, so
        // the index periods + 1 goes no further than MaxPeriods.
        while (periods < TScheduleFQ::MaxPeriods && s.INK[periods + 1] != 0)
            ++periods;
        for (int i = 1; i <= periods; ++i) {
            for (int j = i + 1; j <= periods; ++j) {
                // Period j starts within period i, ends included. A missing INL is 0 and cannot
                // match, since INK[j] is at least INK[i], which is not 0 here.
                if (s.INK[i] <= s.INK[j] && s.INK[j] <= s.INL[i])
                    return true;
            }
        }
        return false;
    });
}

bool V2068(R&)
{
    TScheduleFQArray schedules;
    ExtractFQSchedulesFromWorksheets(schedules);
    // The numbers must run from 1 to the count of schedules without a gap. Three schedules
    // numbered 1, 2, 4 fail for 3; 1, 1, 3 fail for 2, so a repeat is caught too.
    for (int n = 1; n <= int(schedules.size()); ++n) {
        bool found = false;
        for (const TScheduleFQ& s : schedules)
            found = found || s.INM == n;
        if (!found)
            return true;
    }
    return false;
}

// Totals against their parts ----------------------------------------------------------------

bool V2732(R& r) { return r.T("GTZ") != r.Tags({"KEM", "KFI", "KEN"}); }
// The total must equal its parts exactly, as in the other rules of this group; parts of 100 and
// 50.50 need 150.50.
bool V2733(R& r) { return r.T("DGF") != r.Tags({"KEO", "KEP", "KEQ"}); }
bool V2734(R& r) { return r.T("DGG") != r.Tags({"KER", "KES"}); }
bool V2735(R& r) { return r.T("JIZ") != r.Tags({"KET", "KEU"}); }
bool V2736(R& r) { return r.T("AMM") != r.Tags({"KEV", "KEW", "KEX", "KEY"}); }
bool V2737(R& r) { return r.T("AWY") != r.Tags({"KEZ", "KFA", "KFB"}); }
bool V2738(R& r) { return r.T("FZP") != r.Tags({"KFC", "KFD", "KFE"}); }
bool V2739(R& r) { return r.T("FZQ") != r.Tags({"KFF", "KFG", "KFH"}); }
bool V2740(R& r) { return r.T("AWK") != r.Tags({"KFJ", "KFK"}); }

// Column sum of the rows whose category cell matches (or, with exclude, does not).
double SumWhereCategory(int listField, int cellsPerRow, int column, int categoryColumn,
                        const std::function<bool(const QString&)>& take)
{
    const QStringList* list = GetFieldLst(listField);
    if (!list)
        return 0;
    double total = 0;
    const qsizetype rows = list->size() / cellsPerRow;
    for (qsizetype row = 0; row < rows; ++row) {
        // A cell that is no number adds 0. The division above drops an incomplete last row, so
        // both cell reads stay inside the list.
        if (take(list->at(row * cellsPerRow + categoryColumn)))
            total += StrToFloatDef(list->at(row * cellsPerRow + column), 0);
    }
    return total;
}

bool V2741(R&)
{
    // KFS and KFL have no cells in these grids: both sides are the same sums.
    using LS = LumpSumInArrearsGrid;
    using C1 = Category1OtherIncomeGrid;
    const double g1 = SumListColumn(LS::Field, LS::PaymentAmount, LS::Cells) + SumListColumn(C1::Field, C1::Amount, C1::Cells);
    const double kfs = 0;
    const double kfl = 0;
    return g1 != g1 + kfs + kfl;
}

bool V2742(R&)
{
    const auto isO = [](const QString& cell) { return cell == QLatin1String("O"); };
    using C2 = Category2OtherIncomeGrid;
    // Read seven cells a row, as the grid was before its delete column.
    constexpr int cells = C2::Cells - 1;
    const double total = SumListColumn(C2::Field, C2::Amount, cells);
    const auto notO = [&](const QString& c) { return !isO(c); };
    const double others = SumWhereCategory(C2::Field, cells, C2::Amount, C2::IncomeType, notO);
    const double typeO = SumWhereCategory(C2::Field, cells, C2::Amount, C2::IncomeType, isO);
    return total != others + typeO;
}

bool V2743(R&)
{
    const auto is = [](const char* code) {
        return [code](const QString& cell) { return cell == QLatin1String(code); };
    };
    using D15 = OtherDeductionsGrid;
    const double total = SumListColumn(D15::Field, D15::Amount, D15::Cells);
    const double it5 = SumWhereCategory(D15::Field, D15::Cells, D15::Amount, D15::ExpenseType, is("IT5"));
    const double it6 = SumWhereCategory(D15::Field, D15::Cells, D15::Amount, D15::ExpenseType, is("IT6"));
    // Takes what the two sums above leave, so each row falls into exactly one of the three.
    const double rest = SumWhereCategory(D15::Field, D15::Cells, D15::Amount, D15::ExpenseType, [](const QString& c) {
        return c != QLatin1String("IT5") && c != QLatin1String("IT6");
    });
    return total != it5 + it6 + rest;
}

// Capital gains schedule --------------------------------------------------------------------

bool V2627(R&)
{
    // A checked 2952 needs field 2953 or one of the letter fields of ExemptionCodeFields.
    return R::Checked(2952)
           && R::AllNull({2953, 2959, 2960, 2961, 2962, 2963, 2964, 2965, 2966, 2967, 2968, 2969, 2970, 2971, 2972,
                          2973, 2974});
}

bool V2628(R&)
{
    return FieldNotChecked(2952) && !R::S(CGTExemptionCodeField).isEmpty();
}

TCurrency NetBeforeConcessions()
{
    // Reads scratch fields, so it gives the schedule's amounts only inside a test run by
    // OnCGTSchedule. V2655, V2656, V2673 and V2677 build on it.
    return R::C(720) - R::C(733) - R::C(736);
}

bool V2646(R&) { return ScheduleRuleE([] { return R::C(720) != R::SumStored({711, 712, 713, 714, 715, 716, 717, 718, 719}); }); }
// Field 169 belongs to the return and 720 to the schedule worksheet; the R rules compare the two
// in this way.
bool V2647(R&) { return ScheduleRuleR([] { return R::C(720) != R::C(169); }); }
bool V2648(R&) { return ScheduleRuleE([] { return R::C(729) != R::SumStored({721, 722, 723, 724, 725, 726, 727, 728}); }); }
bool V2649(R&) { return ScheduleRuleE([] { return R::C(730) > R::C(729); }); }
bool V2650(R&) { return ScheduleRuleE([] { return R::C(733) > R::C(720); }); }

bool V2651(R&)
{
    return ScheduleRuleE([] {
        // The sum is the one from V2648 with 718 in place of 727. With 718 = 100, 727 = 300 and 50
        // in the others the cap is 150, so 200 in field 730 fails.
        return R::C(727) > R::C(718) && R::C(730) > R::SumStored({721, 722, 723, 724, 725, 726, 718, 728});
    });
}

bool V2652(R&) { return ScheduleRuleE([] { return R::C(733) != R::SumStored({730, 731, 732}); }); }
bool V2653(R&) { return ScheduleRuleR([] { return R::C(175) != R::SumStored({734, 735}); }); }
bool V2654(R&) { return ScheduleRuleE([] { return R::C(740) != R::SumStored({737, 738, 739}); }); }

bool V2655(R&)
{
    return ScheduleRuleE([] { return NetBeforeConcessions() - R::C(740) <= 0 && R::C(741) != 0; });
}

bool V2656(R&)
{
    return ScheduleRuleE([] {
        // With 720 = 1,000, 733 = 200, 736 = 300 and 740 = 100 the result is 400, and 741 must be
        // exactly that. V2655 takes the other half: at zero or below, 741 must be 0.
        const TCurrency g = NetBeforeConcessions() - R::C(740);
        return g > 0 && R::C(741) != g;
    });
}

// Reads both sides through CZ, so a typed zero on one side does not differ by 0.0011 from a 0 on
// the other.
bool V2657(R&) { return ScheduleRuleR([] { return R::CZ(741) != R::CZ(174); }); }
bool V2658(R&) { return ScheduleRuleE([] { return R::C(735) > 0 && R::C(741) > 0; }); }

// Any row of the earnout grid passes the test (given the list and the row's first index).
bool AnyEarnoutRow(const std::function<bool(const QStringList&, qsizetype)>& test)
{
    const QStringList* grid = GetFieldLst(EarnoutGrid::Field);
    constexpr int cells = EarnoutGrid::Cells;
    // A missing grid or one shorter than a single row has nothing to test and passes.
    if (!grid || grid->size() < cells)
        return false;
    for (qsizetype row = 0; row < grid->size() / cells; ++row) {
        if (test(*grid, row * cells))
            return true;
    }
    return false;
}

bool V2659(R&)
{
    return AnyEarnoutRow([](const QStringList& g, qsizetype at) {
        const auto empty = [&](int column) { return g.at(at + column).trimmed().isEmpty(); };
        return g.at(at + EarnoutGrid::Role) == QLatin1String("B") && (empty(EarnoutGrid::Years) || empty(EarnoutGrid::CurrentYear));
    });
}

bool V2660(R&)
{
    return AnyEarnoutRow([](const QStringList& g, qsizetype at) {
        if (g.at(at + EarnoutGrid::Role) != QLatin1String("S"))
            return false;
        // Relies on the order of the column constants: each column from Years to GainOrLoss must
        // be filled for role S, whereas role B in V2659 needs only two.
        for (int c = EarnoutGrid::Years; c <= EarnoutGrid::GainOrLoss; ++c) {
            if (g.at(at + c).trimmed().isEmpty())
                return true;
        }
        return false;
    });
}

bool V2661(R&)
{
    return AnyEarnoutRow([](const QStringList& g, qsizetype at) {
        // Applies to both roles. An empty or unreadable cell is 0, so a current year of 1 without
        // a number of years fails and two empty cells pass.
        return StrToFloatDef(g.at(at + EarnoutGrid::CurrentYear), 0) > StrToFloatDef(g.at(at + EarnoutGrid::Years), 0);
    });
}

bool V2662(R&) { return ScheduleRuleE([] { return R::C(742) > 0 && R::Null(743); }); }
// The reverse of V2662: 743 may be filled only beside an amount in 742, and a zero there counts as
// none.
bool V2663(R&) { return ScheduleRuleE([] { return R::NullOrZero(742) && !R::Null(743); }); }

// The first code field or the letter's own code field holds the code.
bool CodeChosen(const char* letter, int ownField)
{
    const QLatin1String code(letter);
    // An ownField of 0 means the letter has no field of its own, as for E, and then only the first
    // code field is asked.
    return R::S(CGTExemptionCodeField) == code || (ownField != 0 && R::S(ownField) == code);
}

// This rule and the five after it pair a code with the schedule field it calls for: A with 737, B
// with 738, C with 739, D with 742, E with 744 and F with 745.
bool V2664(R&) { return ScheduleRuleR([] { return CodeChosen("A", 2959) && R::Null(737); }); }
bool V2665(R&) { return ScheduleRuleR([] { return CodeChosen("B", 2960) && R::Null(738); }); }
bool V2666(R&) { return ScheduleRuleR([] { return CodeChosen("C", 2961) && R::Null(739); }); }
bool V2667(R&) { return ScheduleRuleR([] { return CodeChosen("D", 2962) && R::Null(742); }); }
bool V2668(R&) { return ScheduleRuleR([] { return CodeChosen("E", 0) && R::Null(744); }); }
bool V2669(R&) { return ScheduleRuleR([] { return CodeChosen("F", 2963) && R::Null(745); }); }

bool V2673(R&) { return ScheduleRuleE([] { return R::C(740) > NetBeforeConcessions(); }); }

bool V2675(R&)
{
    // Half of the gain after losses plus one dollar: with 720 = 1,000 and 733 = 199 the limit is
    // 400.50 + 1 = 401.50, so 401 passes and 402 fails.
    return ScheduleRuleE([] { return R::C(736) > R::Half(R::C(720) - R::C(733)) + Dollars(1); });
}

bool V2677(R&)
{
    // The same limit on a smaller base, since NetBeforeConcessions has also taken off 736.
    return ScheduleRuleE([] { return R::C(737) > R::Half(NetBeforeConcessions()) + Dollars(1); });
}

bool V2681(R&)
{
    const QString first = R::S(CGTExemptionCodeField);
    if (first.isEmpty())
        return false;
    const QChar letter = first.at(0);
    for (const TCodeField& code : ExemptionCodeFields) {
        if (code.Letter == letter)
            return R::S(code.Field).trimmed() == QString(letter);
    }
    return false;
}

bool V2682(R&) { return ScheduleRuleE([] { return !R::Null(732); }); }
// A result in 741 without a single one of the amounts it is worked out from.
bool V2773(R&) { return ScheduleRuleE([] { return R::AllNull({720, 733, 736, 740}) && !R::Null(741); }); }

// The method table --------------------------------------------------------------------------

#define QARN_ZLT_RULE(name) {#name, [](TCustomZLTEdit& edit) { R reader(static_cast<TZLTEdit&>(edit)); return name(reader); }}
// For rules that share a helper and need no reader. The body is evaluated at each call, not when
// the table is built, and the lambda captures nothing, so it converts to the plain function
// pointer of TZLTMethod. Commas inside a call's parentheses, as in DeferredBelowNetLoss({0, 1}),
// do not split the macro's arguments.
#define QARN_ZLT_FAMILY(name, body) \
    {#name, [](TCustomZLTEdit&) { return body; }}

// The names must match the rule list, as a rule is found by its name. QARN_ZLT_RULE casts the
// engine to TZLTEdit without a check, so these methods may be called only with a TZLTEdit.
const TZLTMethod RuleMethods[] = {
    QARN_ZLT_RULE(V104A), QARN_ZLT_RULE(V104B), QARN_ZLT_RULE(V408A), QARN_ZLT_RULE(V1204),
    QARN_ZLT_RULE(V1213), QARN_ZLT_RULE(V1214),
    QARN_ZLT_FAMILY(V1640A, IncomeShortStockDown(Activities[0])),
    QARN_ZLT_FAMILY(V1640B, IncomeShortStockDown(Activities[1])),
    QARN_ZLT_FAMILY(V1640C, IncomeShortStockDown(Activities[2])),
    QARN_ZLT_FAMILY(V1640D, IncomeShortStockUp(Activities[0])),
    QARN_ZLT_FAMILY(V1640E, IncomeShortStockUp(Activities[1])),
    QARN_ZLT_FAMILY(V1640F, IncomeShortStockUp(Activities[2])),
    QARN_ZLT_RULE(V1691), QARN_ZLT_RULE(V1802), QARN_ZLT_RULE(V1896), QARN_ZLT_RULE(V1897),
    QARN_ZLT_RULE(V1898), QARN_ZLT_RULE(V1967A), QARN_ZLT_RULE(V1967B), QARN_ZLT_RULE(V1968A),
    QARN_ZLT_RULE(V1968B),
    QARN_ZLT_FAMILY(V1983A, CodeRequired(Activities[0])),
    QARN_ZLT_FAMILY(V1983B, CodeNotExpected(Activities[0])),
    QARN_ZLT_FAMILY(V1983C, RulingNeedsYearAndNumber(Activities[0])),
    QARN_ZLT_FAMILY(V1983E, AdviceHasYear(Activities[0])),
    QARN_ZLT_FAMILY(V1983F, AdviceLacksNumber(Activities[0])),
    QARN_ZLT_FAMILY(V1984A, CodeRequired(Activities[1])),
    QARN_ZLT_FAMILY(V1984B, CodeNotExpected(Activities[1])),
    QARN_ZLT_FAMILY(V1984C, RulingNeedsYearAndNumber(Activities[1])),
    QARN_ZLT_FAMILY(V1984E, AdviceHasYear(Activities[1])),
    QARN_ZLT_FAMILY(V1984F, AdviceLacksNumber(Activities[1])),
    QARN_ZLT_FAMILY(V1985A, CodeRequired(Activities[2])),
    QARN_ZLT_FAMILY(V1985B, CodeNotExpected(Activities[2])),
    QARN_ZLT_FAMILY(V1985C, RulingNeedsYearAndNumber(Activities[2])),
    QARN_ZLT_FAMILY(V1985E, AdviceHasYear(Activities[2])),
    QARN_ZLT_FAMILY(V1985F, AdviceLacksNumber(Activities[2])),
    QARN_ZLT_RULE(V1987), QARN_ZLT_RULE(V1991B), QARN_ZLT_RULE(V1999), QARN_ZLT_RULE(V2000),
    QARN_ZLT_RULE(V2001), QARN_ZLT_RULE(V2002), QARN_ZLT_RULE(V2003), QARN_ZLT_RULE(V2040),
    QARN_ZLT_RULE(V2042), QARN_ZLT_RULE(V2043), QARN_ZLT_RULE(V2047), QARN_ZLT_RULE(V2049),
    QARN_ZLT_RULE(V2050), QARN_ZLT_RULE(V2052), QARN_ZLT_RULE(V2063), QARN_ZLT_RULE(V2064),
    QARN_ZLT_RULE(V2065), QARN_ZLT_RULE(V2066), QARN_ZLT_RULE(V2067), QARN_ZLT_RULE(V2068),
    QARN_ZLT_RULE(V2069B),
    QARN_ZLT_FAMILY(V2089A, DeferredBelowNetLoss({0, 1, 2})),
    QARN_ZLT_FAMILY(V2089B, DeferredBelowNetLoss({0, 1})),
    QARN_ZLT_FAMILY(V2089C, DeferredBelowNetLoss({0, 2})),
    QARN_ZLT_FAMILY(V2089D, DeferredBelowNetLoss({1, 2})),
    QARN_ZLT_FAMILY(V2089E, DeferredBelowNetLoss({0})),
    QARN_ZLT_FAMILY(V2089F, DeferredBelowNetLoss({1})),
    QARN_ZLT_FAMILY(V2089G, DeferredBelowNetLoss({2})),
    QARN_ZLT_FAMILY(V2118, EtpCodeM() && !WorksheetExist(EtpWorksheetKind)),
    QARN_ZLT_FAMILY(V2119, WorksheetExist(EtpWorksheetKind) && WorkSheetRecCount(EtpWorksheetKind) > 1 && !EtpCodeM()),
    QARN_ZLT_RULE(V2120),
    QARN_ZLT_FAMILY(V2121, IsGreaterThanZero(EtpTaxableComponentField) && !EtpCodeM() && IsNULL(EtpPaymentDateField)),
    QARN_ZLT_FAMILY(V2122, LumpSumCodeM() && !WorksheetExist(SuperLumpSumWorksheetKind)),
    QARN_ZLT_FAMILY(V2123, WorksheetExist(SuperLumpSumWorksheetKind)
                               && WorkSheetRecCount(SuperLumpSumWorksheetKind) > 1 && !LumpSumCodeM()),
    QARN_ZLT_FAMILY(V2124, LumpSumCodeM() && WorksheetExist(SuperLumpSumWorksheetKind)
                               && !IsNULL(SuperLumpSumPaymentDateField)),
    QARN_ZLT_FAMILY(V2125, LumpSumAmounts() && !LumpSumCodeM() && IsNULL(SuperLumpSumPaymentDateField)),
    QARN_ZLT_FAMILY(V2126, IsGreaterThanZero(EtpTaxableComponentField) && !EtpCodeM() && IsNULL(EtpPayerAbnField)),
    QARN_ZLT_FAMILY(V2127, LumpSumAmounts() && !LumpSumCodeM() && IsNULL(SuperLumpSumPayerAbnField)),
    QARN_ZLT_RULE(V2128),
    QARN_ZLT_FAMILY(V2129, LumpSumCodeM() && WorksheetExist(SuperLumpSumWorksheetKind)
                               && !IsNULL(SuperLumpSumPayerAbnField)),
    QARN_ZLT_RULE(V2145), QARN_ZLT_RULE(V2356), QARN_ZLT_RULE(V2357),
    QARN_ZLT_FAMILY(V2372A, NclIncomeMet(true, true)),
    QARN_ZLT_FAMILY(V2372B, NclIncomeMet(true, false)),
    QARN_ZLT_FAMILY(V2372C, NclIncomeMet(false, true)),
    QARN_ZLT_FAMILY(V2372D, NclIncomeMet(false, false)),
    QARN_ZLT_RULE(V2376), QARN_ZLT_RULE(V2377), QARN_ZLT_RULE(V2378), QARN_ZLT_RULE(V2379),
    QARN_ZLT_RULE(V2517), QARN_ZLT_RULE(V2518), QARN_ZLT_RULE(V2625), QARN_ZLT_RULE(V2626),
    QARN_ZLT_RULE(V2726), QARN_ZLT_RULE(V2727), QARN_ZLT_RULE(V2732), QARN_ZLT_RULE(V2733),
    QARN_ZLT_RULE(V2734), QARN_ZLT_RULE(V2735), QARN_ZLT_RULE(V2736), QARN_ZLT_RULE(V2737),
    QARN_ZLT_RULE(V2738), QARN_ZLT_RULE(V2739), QARN_ZLT_RULE(V2740), QARN_ZLT_RULE(V2741),
    QARN_ZLT_RULE(V2742), QARN_ZLT_RULE(V2743), QARN_ZLT_RULE(V2759), QARN_ZLT_RULE(V2764),
    QARN_ZLT_RULE(V2627), QARN_ZLT_RULE(V2628), QARN_ZLT_RULE(V2646), QARN_ZLT_RULE(V2647),
    QARN_ZLT_RULE(V2648), QARN_ZLT_RULE(V2649), QARN_ZLT_RULE(V2650), QARN_ZLT_RULE(V2651),
    QARN_ZLT_RULE(V2652), QARN_ZLT_RULE(V2653), QARN_ZLT_RULE(V2654), QARN_ZLT_RULE(V2655),
    QARN_ZLT_RULE(V2656), QARN_ZLT_RULE(V2657), QARN_ZLT_RULE(V2658), QARN_ZLT_RULE(V2659),
    QARN_ZLT_RULE(V2660), QARN_ZLT_RULE(V2661), QARN_ZLT_RULE(V2662), QARN_ZLT_RULE(V2663),
    QARN_ZLT_RULE(V2664), QARN_ZLT_RULE(V2665), QARN_ZLT_RULE(V2666), QARN_ZLT_RULE(V2667),
    QARN_ZLT_RULE(V2668), QARN_ZLT_RULE(V2669), QARN_ZLT_RULE(V2673), QARN_ZLT_RULE(V2675),
    QARN_ZLT_RULE(V2677), QARN_ZLT_RULE(V2681), QARN_ZLT_RULE(V2682), QARN_ZLT_RULE(V2773),
};

#undef QARN_ZLT_RULE
#undef QARN_ZLT_FAMILY

} // namespace ZLTRulesUnit

void ExtractFQSchedulesFromWorksheets(TScheduleFQArray& schedules)
{
    // Done before the early return, so the caller gets an empty list and not its old contents when
    // there are no worksheets.
    schedules.clear();
    const int count = WorkSheetRecCount(ZLTRulesUnit::FQWorksheetKind);
    if (count <= 0)
        return;
    // The worksheets are read through the scratch fields; the user's open one comes back.
    TScratchFieldsGuard guard;
    const TWorksheetList* list = WorksheetList(ZLTRulesUnit::FQWorksheetKind);
    schedules.resize(size_t(count));
    for (int i = 1; i <= count; ++i) {
        // Placed without the setters: reading marks nothing as changed.
        SetWorksheet(list, i);
        // Worksheets count from 1, the array from 0. The fields read below are scratch fields and
        // hold this worksheet only until the next SetWorksheet.
        TScheduleFQ& s = schedules[size_t(i - 1)];
        s.INM = int(GetFieldNum(711));
        s.INF = int(GetFieldNum(712));
        // Text that is no date becomes 0, which the rules treat as a missing date.
        s.ING = StrToDateDef(GetFieldStr(713), 0);
        s.INH = StrToDateDef(GetFieldStr(714), 0);
        const QString code = GetFieldStr(715).trimmed();
        if (!code.isEmpty())
            s.INI = code.at(0);
        s.INJ = int(GetFieldNum(716));
        s.oeriPeriodCount = 0;
        const QStringList* periods = GetFieldLst(717);
        if (!periods)
            continue;
        // The list holds pairs, INK at even and INL at odd positions: entries 0 and 1 make period
        // 1, entries 2 and 3 period 2.
        for (qsizetype at = 0; at < periods->size(); at += 2) {
            // Tested before the count goes up, so the index never passes MaxPeriods; the first
            // surplus period is logged once and ends the loop.
            if (s.oeriPeriodCount == TScheduleFQ::MaxPeriods) {
                WriteLog(TLogMessageType::INFO, TLogFunctionalArea::VERIFICATION,
                         QStringLiteral("FQ schedule %1 holds more than %2 periods; the rest are ignored")
                             .arg(i)
                             .arg(TScheduleFQ::MaxPeriods));
                break;
            }
            ++s.oeriPeriodCount;
            s.INK[s.oeriPeriodCount] = StrToDateDef(periods->at(at), 0);
            // With an odd number of entries the last period has no second date, and INL keeps its
            // initial value.
            if (at + 1 < periods->size())
                s.INL[s.oeriPeriodCount] = StrToDateDef(periods->at(at + 1), 0);
        }
    }
}

std::span<const TZLTMethod> TZLTEdit::Methods() const
{
    // The span refers to the static table and takes its length from it, so a new entry is found
    // without a change here.
    return ZLTRulesUnit::RuleMethods;
}

std::span<const TZLTMethod> ZLTRuleMethods()
{
    // Gives the same table to callers that have no rule set at hand.
    return ZLTRulesUnit::RuleMethods;
}
