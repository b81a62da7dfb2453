/*
 * Checks the car expense worksheets and then runs the expense grids, provided the schedule's flag
 * field is checked. Each stored car record is loaded in turn into the scratch fields, where the
 * format and claim rules read it by field number, so those rules hold only for the record loaded
 * at that moment. The claims are added up on the way and compared with the deduction after the
 * last record. The memo check defined here also serves the grids.
 */
#include "validation/SchedulePasses.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/WorkExpenses.h"
#include "validation/WorksheetWalk.h"

#include <QtCore/QStringList>

namespace WorkExpensesScheduleUnit {

using PassNotation::Empty;
using PassNotation::FirstLetterIn;
using PassNotation::L;
using PassNotation::Positive;
using PassNotation::Present;
using PassNotation::V;
using PassNotation::Z;
using T = TFormatCheck;

constexpr int ScheduleFlagField = 225;
constexpr int CarKind = 7;
constexpr int Page = 3601;
constexpr int MemoField = 1010;
constexpr int CarExpensesField = 81;

// Fields of the open car record.
constexpr int CostPrice = 711;
constexpr int LogBookPercent = 717;
constexpr int ClaimedPercent = 720;
constexpr int BusinessKm = 721;
constexpr int EvidenceCodes = 733;
constexpr int OtherEvidence = 734;
constexpr int AmountClaimed = 740;
constexpr int ClaimCode = 741;
constexpr int EngineCode = 742;

constexpr double KmLimit = 5000;
constexpr double CostLimit = 57009;
constexpr double CostRate = 0.12;

// Gives both the length limit of a field and the label prefix that Named looks up.
struct TField {
    int Field;
    int Limit;
    const char* Prefix;
};

// In the order their lengths are checked.
const TField Fields[] = {
    {WorksheetTitleField, 20, "D1 - WRE - CEZ - "},  {EngineCode, 1, "D1 - WRE - DAI - "},
    {ClaimCode, 1, "D1 - WRE - CFB - "},     {LogBookPercent, 3, "D1 - WRE - DTG - "},
    {ClaimedPercent, 3, "D1 - WRE - CNS - "}, {BusinessKm, 4, "D1 - WRE - CNT - "},
    {CostPrice, 6, "D1 - WRE - CNU - "},     {EvidenceCodes, 4, "D1 - WRE - CFC - "},
    {OtherEvidence, 240, "D1 - WRE - CVN - "}, {AmountClaimed, 5, "D1 - WRE - CFA - "},
};

// The cents-per-kilometre rate of each engine capacity.
struct TKmRate {
    const char* Engine;
    double Rate;
    int Msg;
};
// Each engine code has its own rate and message, so a record can fail at most one entry.
const TKmRate KmRates[] = {{"A", 0.65, 5338}, {"B", 0.76, 5339}, {"C", 0.77, 5340}};

// Claim codes that need evidence, and the evidence codes each test accepts.
const char* const EvidenceMethods = "BOT";
// ValidEvidence without S: that code is valid evidence but does not support a claim by one of the
// methods above.
const char* const MethodEvidence = "ACDGILORTU";
const char* const ValidEvidence = "ACDGILORSTU";
const char* const NarrativeEvidence = "OT";

// The field's prefix followed by its display text.
QString Named(int field)
{
    for (const TField& f : Fields) {
        if (f.Field == field)
            return L(f.Prefix) + GetFieldAll(field);
    }
    // A field outside the table is labelled with its bare text.
    return GetFieldAll(field);
}

void Fail(int msg, const QString& label = QString(), int alt = 0)
{
    AddErrStr(msg, Page, HelpContextOfMessage(msg), alt, label);
}

bool TextIs(int field, const char* text)
{
    return GetFieldStr(field) == L(text);
}

// One line for each code character outside the accepted set.
void EachCodeOutside(const QString& codes, const char* accepted, int msg)
{
    for (const QChar c : codes) {
        if (!L(accepted).contains(c))
            Fail(msg);
    }
}

void FormatRules()
{
    // The lengths of all fields are checked before any other format rule, which fixes the order of
    // the errors.
    for (const TField& f : Fields)
        FormatCheck(Page, {T::V7Length, f.Field, Named(f.Field), f.Limit});
    FormatCheckFields(Page, T::V9Text, {WorksheetTitleField, EngineCode, ClaimCode, EvidenceCodes, OtherEvidence}, &Named);
    FormatCheckFields(Page, T::V23Amount, {CostPrice, AmountClaimed}, &Named);
    // A blank is no code: an empty field fails as well.
    if (!FirstLetterIn(EngineCode, "ABC"))
        Fail(5135, L("D1 - Engine Capacity - ") + GetFieldAll(EngineCode), 15128);
    if (!FirstLetterIn(ClaimCode, "BOST"))
        Fail(5135, L("D1 - Claim Code - ") + GetFieldAll(ClaimCode), 15129);
    FormatCheckFields(Page, T::V44Integer, {LogBookPercent, ClaimedPercent, BusinessKm}, &Named);
}

void ClaimRules()
{
    // A default title has been emptied by now, so an untitled record counts as lacking its
    // description.
    if (Positive(CarExpensesField)
        && (Empty(MemoField) || Empty(WorksheetTitleField) || Empty(AmountClaimed) || Empty(ClaimCode)))
        Fail(5320);
    if (TextIs(ClaimCode, "S") && V(BusinessKm) > KmLimit)
        Fail(5337);
    for (const TKmRate& rate : KmRates) {
        // The claim must equal the rounded product exactly: with engine code B, 1001 km at 0.76 is
        // 760.76, so 761 must be claimed.
        if (GetFieldAll(EngineCode) == L(rate.Engine) && GetFieldAll(ClaimCode) == L("S")
            && Z(AmountClaimed) != double(MoneyMath::Round(Z(BusinessKm) * rate.Rate)))
            Fail(rate.Msg);
    }
    // The two percentages go together: one without the other is an error, both empty is not.
    if (Present(LogBookPercent) && Empty(ClaimedPercent))
        Fail(5342);
    if (Present(ClaimedPercent) && Empty(LogBookPercent))
        Fail(5343);
    if (V(CostPrice) > CostLimit)
        Fail(5345);
    // An upper limit, not an exact amount: a cost price of 20000 allows up to 2400, and a smaller
    // claim passes.
    if (TextIs(ClaimCode, "T") && V(AmountClaimed) > double(MoneyMath::Round(Z(CostPrice) * CostRate)))
        Fail(5346);
    const QString codes = GetFieldStr(EvidenceCodes);
    // Claim code S needs no evidence; for B, O and T empty evidence and each unsuitable code give
    // the same message.
    if (FirstLetterIn(ClaimCode, EvidenceMethods)) {
        if (codes.isEmpty())
            Fail(5368);
        else
            EachCodeOutside(codes, MethodEvidence, 5368);
    }
    // Runs for each claim code. Under method B an "X" is reported by both tests, while an "S" is
    // reported only by the one above.
    EachCodeOutside(codes, ValidEvidence, 5369);
    if (Empty(OtherEvidence)) {
        // One line for each O or T, so "OT" without details adds two.
        for (const QChar c : codes) {
            if (L(NarrativeEvidence).contains(c))
                Fail(5391);
        }
    }
    if (TextIs(ClaimCode, "B") && Empty(LogBookPercent))
        Fail(6134);
}

// The car worksheets, each claim added to the D1 sum, against deduction D1.
void CheckCarExpenses()
{
    // Has to precede the records, since ClaimRules tests whether the memo is empty and a memo of
    // blank lines is emptied here.
    CheckWorkExpenseMemo(MemoField, Page, L("D1 - WRE - Memo"));
    double sum = 0;
    ReadEachWorksheetRecord(CarKind, [&sum](int) {
        // The default title of an untitled record is no description; the claim still counts.
        IgnoreDefaultTitle();
        FormatRules();
        // The claim is added whatever the format rules found, so a faulty record does not also
        // cause a false difference in the sum.
        sum += Z(AmountClaimed);
        ClaimRules();
    });
    // Without any car record the sum is zero, and the deduction has to be zero as well.
    if (!SameInCents(Z(CarExpensesField), sum))
        Fail(5306);
}

} // namespace WorkExpensesScheduleUnit

void CheckWorkExpenseMemo(int memoField, int page, const QString& label)
{
    PassNotation::ClearBlankList(memoField);
    // Fetched after the clearing, so the loop sees the list as it now stands.
    if (const QStringList* lines = GetFieldLst(memoField)) {
        for (const QString& line : *lines) {
            if (InvalidText(line))
                AddErrStr(5109, page, PassNotation::HelpV9, 0, label);
        }
    }
}

void PassValidationSchedW()
{
    using namespace WorkExpensesScheduleUnit;
    if (!FieldChecked(ScheduleFlagField))
        return;
    CheckCarExpenses();
    CheckWorkExpenseGrids();
}
