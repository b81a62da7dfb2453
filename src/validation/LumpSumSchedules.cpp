/*
 * Validates two worksheet schedules, lump sums (kind 1682) and termination payments (kind 1684),
 * against the matching figures of the return. Both passes work alike: a table of edit rules runs
 * first, then a walk over the records applies the per-record edits while it gathers sums and
 * flags, and after the walk the sums are compared and each flag gives at most one line. The sums
 * count only when the code on the return is "M". The termination pass also checks the return's own
 * payment fields and, through ReturnTotals, its total income and total deductions.
 */
#include "core/FieldCatalogue.h"
#include "validation/SchedulePasses.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcHelpers.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/WorksheetWalk.h"

#include <initializer_list>

namespace LumpSumSchedulesUnit {

using PassNotation::Display;
using PassNotation::Empty;
using PassNotation::L;
using PassNotation::Present;
using PassNotation::V;
using PassNotation::Z;

constexpr int LumpSumKind = 1682;
constexpr int LumpSumPage = 2901;
constexpr int TerminationKind = 1684;
constexpr int TerminationPage = 701;
constexpr int TotalsPage = 2701;

// The edit rules whose help context follows from their code.
constexpr int HelpV11 = 99001100;
constexpr int HelpV23 = PassNotation::HelpV23;
constexpr int HelpV35 = PassNotation::HelpV35;
constexpr int HelpV44 = PassNotation::HelpV44;
constexpr int HelpV1200 = 99120000;
constexpr int HelpTestABN = 255;

void Edit(const char* rule, int page, int help)
{
    AddVError(L(rule), page, help);
}

// Only rules that need nothing from the record walk belong in this table. V2132, V2134, V2147 and
// V2198 depend on the gathered sums and flags and are therefore written out after the walk.
const PassNotation::TEditRule LumpSumRules[] = {{"V2122", 400}, {"V2123", 627}, {"V2124", 438}, {"V2125", 441},
                                                 {"V2127", 459}, {"V2129", 473}, {"V2145", 1109}};
const PassNotation::TEditRule TerminationRules[] = {{"V2118", 389}, {"V2119", 390}, {"V2121", 399}, {"V2126", 452}};

// Entered, and its text reads as no date.
bool NotADate(int field)
{
    // The fallback 0 stands for a text that could not be read as a date. An empty field passes.
    return Present(field) && StrToDateDef(Display(field), 0) == 0;
}

// Called without a test for an entry, so the result for an empty ABN is decided by ValidABNNo and
// its two flags.
bool ABNFails(int field)
{
    return !ValidABNNo(Display(field), false, true);
}

// Inside the year or not can only be said of a date: a text that is no date (already
// reported) is neither.
bool OutsideYear(int field)
{
    TDateTime date = 0;
    if (!TryStrToDate(GetFieldStr(field), date))
        return false;
    // Both ends belong to the year: a date equal to TaxYearStart() or TaxYearEnd() is inside.
    return date < TaxYearStart() || date > TaxYearEnd();
}

bool IsM(int field)
{
    return GetFieldStr(field) == QLatin1String("M");
}

// The amount against the schedule's sum, to the cent: whole-cent amounts whose binary sum
// is not exact still agree.
bool Differs(double amount, double sum)
{
    return !SameInCents(amount, sum);
}

// A record's payer ABN, common to both schedules.
void AbnRules(int page, int abnField)
{
    // The three tests are independent, so one ABN can add up to three lines.
    if (Present(abnField) && !IsNumeric(Display(abnField)))
        Edit("V44", page, HelpV44);
    if (ABNFails(abnField))
        Edit("V1200", page, HelpV1200);
    if (TestABNNo(Display(abnField)))
        Edit("V1204", page, HelpTestABN);
}

void LumpSums()
{
    constexpr int Page = LumpSumPage;
    PassNotation::Rules(Page, LumpSumRules);
    double taxWithheld = 0;
    double taxedElement = 0;
    double untaxedElement = 0;
    bool outsideYear = false;
    bool after60 = false;
    // Field numbers are local to the worksheet kind: here the date is 716 and the ABN 715, while
    // in the termination records the date is 717, the ABN 720 and 715 a tick box. Code cannot be
    // moved between the two walks without changing the numbers.
    OpenEachWorksheetRecord(LumpSumKind, [&](int) {
        if (NotADate(716))
            Edit("V11", Page, HelpV11);
        if (V23Fail(Display(712)))
            Edit("V23", Page, HelpV23);
        if (V23Fail(Display(713)))
            Edit("V23", Page, HelpV23);
        AbnRules(Page, 715);
        taxWithheld += Z(711);
        taxedElement += Z(723);
        untaxedElement += Z(713);
        outsideYear = outsideYear || OutsideYear(716);
        // All three conditions must hold in the same record; a payment after 60 in one record and
        // an unticked 714 in another do not combine.
        after60 = after60 || (!DateIsBefore60Birthday(GetFieldDateDefault(716, 0)) && V(723) > 0 && !FieldChecked(714));
    });
    // Records of 1200 and 300 withheld require 1500 on the return. With code M and no records the
    // sums stay 0, so an amount on the return is then reported.
    if (IsM(SuperLumpSumCodeField) && Differs(Z(SuperLumpSumTaxWithheldField), taxWithheld))
        Edit("V2132", Page, 476);
    if (IsM(SuperLumpSumCodeField) && (Differs(Z(SuperLumpSumTaxedElementField), taxedElement) ||
                                       Differs(Z(SuperLumpSumUntaxedElementField), untaxedElement)))
        Edit("V2134", Page, 612);
    if (outsideYear)
        Edit("V2147", Page, 1112);
    if (after60)
        Edit("V2198", Page, 1114);
}

// Each listed number is added as often as it appears, so a field entered twice in a list counts
// twice.
double Sum(std::initializer_list<int> fields)
{
    double sum = 0;
    for (int f : fields)
        sum += Z(f);
    return sum;
}

// A new income or deduction item has to be added to its list here, otherwise a return that uses it
// fails V2146A or V2146B. Items in the second income list are subtracted: 50000 and 1200 less 200
// must give 51000 in field 2389. Fields 2216 and 2217 can be rewritten by
// PassValidationIncomeItems, so the result depends on whether that pass has already run.
void ReturnTotals()
{
    const double income =
        Sum({65, 67, 2708, 58, 60, 2415, 56, 2411, 2417, 2418, 2424, 2421, 2422, 386, 73, 75, 76, 77, 2578, 146, 147,
             151, 152, 2878, 387, 163, 164, 2216, 2217, 167, 174, 180, 183, 2699, 2705, 189, 2608, 190, 2006, 195, 200,
             2465, 203, 205}) -
        Sum({148, 149, 153, 154, 196, 197, 198});
    if (Differs(income, Z(2389)))
        Edit("V2146A", TotalsPage, 1110);
    const double deductions = Sum({81, 83, 84, 86, 88, 1334, 89, 2686, 90, 93, 211, 214, 1304, 2428, 216, 217});
    if (Differs(deductions, V(2390)))
        Edit("V2146B", TotalsPage, 1111);
}

void TerminationPayments()
{
    constexpr int Page = TerminationPage;
    if (NotADate(EtpPaymentDateField) || NotADate(SuperLumpSumPaymentDateField))
        Edit("V11", Page, HelpV11);
    for (int f : {2411, 2415, 2417, 2418, 2421, 2422, 2424}) {
        if (V23Fail(Display(f)))
            Edit("V23", Page, HelpV23);
    }
    // A code of blanks counts as not entered; without the trim test it would be looked up in the
    // letters and reported.
    if (!Trim(GetFieldStr(EtpPaymentTypeField)).isEmpty() && !L("BDMNOPRST").contains(GetFieldChr(EtpPaymentTypeField)))
        Edit("V35", Page, HelpV35);
    if (!Trim(GetFieldStr(SuperLumpSumCodeField)).isEmpty() && !L("MN").contains(GetFieldChr(SuperLumpSumCodeField)))
        Edit("V35", Page, HelpV35);
    for (int f : {EtpPayerAbnField, SuperLumpSumPayerAbnField}) {
        if (Present(f) && !IsNumeric(Display(f)))
            Edit("V44", Page, HelpV44);
    }
    if (ABNFails(EtpPayerAbnField))
        Edit("V1200", Page, HelpV1200);
    if (TestABNNo(Display(EtpPayerAbnField)))
        Edit("V1204", Page, HelpTestABN);
    PassNotation::Rules(Page, TerminationRules);
    // The totals are tested from this pass only; the lump sum pass does not run them.
    ReturnTotals();

    double taxWithheld = 0;
    double taxable = 0;
    bool allThreeBoxes = false;
    bool box715Alone = false;
    bool outsideYear = false;
    OpenEachWorksheetRecord(TerminationKind, [&](int) {
        if (NotADate(717))
            Edit("V11", Page, HelpV11);
        if (V23Fail(Display(712)))
            Edit("V23", Page, HelpV23);
        AbnRules(Page, 720);
        // A record in which all five fields are empty is left alone; 722 is required once one of
        // the other four is filled.
        if (Empty(722) && AnyFieldIsNotNull({717, 711, 712, 720}))
            AddErrStr(7034, Page, 1607);
        taxWithheld += Z(711);
        taxable += Z(712);
        allThreeBoxes = allThreeBoxes || (FieldChecked(713) && FieldChecked(714) && FieldChecked(715));
        // Field 713 plays no part: 713 and 715 ticked without 714 sets this flag. One record
        // cannot set both flags, but two records can, and then V2139 and V2140 both appear.
        box715Alone = box715Alone || (FieldChecked(715) && !FieldChecked(714));
        outsideYear = outsideYear || OutsideYear(717);
    });
    if (IsM(EtpPaymentTypeField) && Differs(Z(EtpTaxWithheldField), taxWithheld))
        Edit("V2131", Page, 475);
    if (IsM(EtpPaymentTypeField) && Differs(Z(EtpTaxableComponentField), taxable))
        Edit("V2133", Page, 579);
    if (allThreeBoxes)
        Edit("V2139", Page, 999999);
    if (box715Alone)
        Edit("V2140", Page, 999999);
    if (outsideYear)
        Edit("V2148", Page, 1113);
    // The type code and the amounts depend on each other: amounts need a code, and a code needs
    // both amounts. With code M the return itself must carry neither a payment date nor a payer
    // ABN.
    if (Empty(EtpPaymentTypeField) && (Present(EtpTaxWithheldField) || Present(EtpTaxableComponentField)))
        AddErrStr(7018, Page, 1550);
    if (IsM(EtpPaymentTypeField) && (Present(EtpPaymentDateField) || Present(EtpPayerAbnField)))
        AddErrStr(7019, Page, 1551);
    if (Present(EtpPaymentTypeField) && (Empty(EtpTaxWithheldField) || Empty(EtpTaxableComponentField)))
        AddErrStr(7031, Page, 1562);
}

} // namespace LumpSumSchedulesUnit

void PassValidationSchedPL()
{
    LumpSumSchedulesUnit::LumpSums();
}

void PassValidationSchedPY()
{
    LumpSumSchedulesUnit::TerminationPayments();
}
