/*
 * Checks the business loss activities of item P9, then items P10 to P18, the preparation time and
 * the family assistance consent. LossActivities is driven by the Activities table, which gives the
 * field numbers of three identical slots, and ActivityOf leads from a field back to its slot so
 * that labels can name the activity. OtherBusinessItems works from plain field numbers. Both read
 * the field store and only add errors, and neither stops at a failure.
 */
#include "core/FieldCatalogue.h"
#include "core/AmountSums.h"
#include "validation/BusinessItems.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "validation/BusinessItemTests.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "validation/ZLTEdit.h"

#include <array>

namespace BusinessLossesUnit {

using PassNotation::Empty;
using PassNotation::L;
using PassNotation::Present;
using PassNotation::Z;
using T = TFormatCheck;

constexpr int LossPage = 1801;
constexpr int Page = 1701;
constexpr int ConsentPage = 229;

// The fields of one business loss activity.
struct TActivity {
    int Description;
    int Industry;
    int Partnership;
    int TypeOfLoss;
    int Deferred;
    int NetLoss;
};
// The columns follow the member order of TActivity, and the row position gives the activity number
// less one. In the second row, 235 is the type of loss of activity 2. Several checks below repeat
// these numbers as literals, so a change here must be made there as well.
constexpr std::array<TActivity, 3> Activities = {{
    {227, 231, 228, 229, 230, 1339},
    {233, 237, 234, 235, 236, 1340},
    {239, 243, 240, 241, 242, 1341},
}};

// Returns 1 to 3, or 0 for a field of no activity. Besides the six table fields it recognises
// 2091, 2092 and 2093, one for each slot, which are not in the table.
int ActivityOf(int field)
{
    for (int i = 0; i < 3; ++i) {
        const TActivity& a = Activities[size_t(i)];
        for (int f : {a.Description, a.Industry, a.Partnership, a.TypeOfLoss, a.Deferred, a.NetLoss, 2091 + i})
            if (f == field)
                return i + 1;
    }
    return 0;
}

// Takes a field number and a pattern with %1. The function of the same name in
// BusinessItemTests.cpp takes the activity number itself and a pattern with %d.
QString ActivityLabel(const char* pattern, int field)
{
    return L(pattern).arg(ActivityOf(field));
}

// The labels of the length, text, amount and number checks of the activities.
QString FieldLabel(int field)
{
    // The field must belong to an activity: ActivityOf gives 0 for others, and the index would
    // then lie outside the array. For 235 it gives 2, so row 1 is used and the label reads "P9 -
    // Business loss activity 2 - Type of Loss". Fields not matched below, such as 2091 to 2093,
    // get the "Number" label.
    const TActivity& a = Activities[size_t(ActivityOf(field) - 1)];
    if (field == a.Partnership)
        return ActivityLabel("P9 - Business loss activity %1 - Partnership or sole trader ", field);
    if (field == a.TypeOfLoss)
        return ActivityLabel("P9 - Business loss activity %1 - Type of Loss", field);
    if (field == a.Deferred)
        return ActivityLabel("P9 - Activity %1 - Deferred non-commercial loss from prior year", field);
    if (field == a.NetLoss)
        return ActivityLabel("P9 - Business loss activity %1 - Net loss amount", field);
    if (field == a.Description)
        return ActivityLabel("P9 - Business loss activity %1 - Description of activity", field);
    return ActivityLabel("P9 - Business loss activity %1 - Number", field);
}

QString OtherItemLabel(int field)
{
    switch (field) {
    case 1342: return L("P10 - STS depreciating assets - Deduction for low cost assets (less than $1000)");
    case 1343: return L("P10 - STS depreciating assets - Deduction for general pool assets (less than 25 years)");
    case 1344: return L("P10 - STS depreciating assets - Deduction for long life pool assets (25 years or more)");
    case 365: return L("P11 - Trade debtors");
    case 366: return L("P12 - Trade creditors");
    case 367: return L("P13 - Total salary and wage expenses");
    case 368: return L("P13 - Total salary and wage expenses code");
    case 369: return L("P14 - Payments to associated persons");
    case 1345: return L("P15 - Intangible depreciating assets first deducted");
    case 370: return L("P16 - Other depreciating assets first deducted");
    case 1346: return L("P17 - Termination value of intangible depreciating assets");
    case 371: return L("P18 - Termination value of other depreciating assets");
    }
    return QString();
}

QString ConsentLabel(int field)
{
    switch (field) {
    case 249: return L("FTB consent - Spouse's Customer Reference Number");
    case 252: return L("FTB consent - Spouse's family name");
    case 253: return L("FTB consent - Spouse's first name");
    case 254: return L("FTB consent - Spouse's other names");
    }
    return QString();
}

void Fail(int msg, int page, int help = 0)
{
    AddErrStr(msg, page, help != 0 ? help : HelpContextOfMessage(msg));
}

// True only for a mixture: at least one field filled and at least one empty. A group left wholly
// blank or wholly completed passes.
bool PartlyFilled(std::initializer_list<int> fields)
{
    return AnyFieldIsNotNull(fields) && AnyFieldIsNull(fields);
}

void LossActivities()
{
    for (const char* rule : {"V1983A", "V1984A", "V1985A", "V1983B", "V1984B", "V1985B", "V1983C", "V1984C",
                             "V1985C", "V1983E", "V1984E", "V1985E", "V1983F", "V1984F", "V1985F"})
        NonCommercialLosses_VTest(L(rule));
    // The length and amount checks go slot by slot, while the text, name and V23Amount checks that
    // follow take all three slots in one call.
    for (const TActivity& a : Activities) {
        FormatCheckFields(LossPage, T::V7Length, {a.Partnership, a.TypeOfLoss}, &FieldLabel, 1);
        FormatCheckFields(LossPage, T::V7Amount, {a.Deferred, a.NetLoss}, &FieldLabel);
    }
    FormatCheckFields(LossPage, T::V9Text, {227, 228, 233, 234, 239, 240}, &FieldLabel);
    FormatCheckFields(LossPage, T::V15RestrictedName, {2091, 2092, 2093}, &FieldLabel);
    FormatCheckFields(LossPage, T::V23Amount, {230, 1339, 236, 1340, 242, 1341}, &FieldLabel);
    for (const TActivity& a : Activities) {
        FormatChecks(LossPage,
                     {{T::V35Code, a.Partnership,
                       ActivityLabel("P9 - Activity %1 - Partnership/Soletrader Code", a.Partnership), 0, "PS", 15122},
                      {T::V35Code, a.TypeOfLoss, ActivityLabel("P9 - Activity %1 - Type of Loss", a.TypeOfLoss), 0,
                       "012345678", 15123}});
    }
    // The ruling codes are in 2085 to 2087 and the years in 2088 to 2090, one per slot. The second
    // argument is the activity number for the label, hence i + 1.
    for (int i = 0; i < 3; ++i)
        ValidateRulingCode(2085 + i, i + 1);
    for (int i = 0; i < 3; ++i)
        ValidateRulingYear(2088 + i, i + 1);
    FormatCheckFields(LossPage, T::V44Integer, {229, 235, 241}, &FieldLabel);
    for (const TActivity& a : Activities) {
        if (Present(a.Industry) && !TCustomZLTEdit::IsFieldValidAnzsicCode(a.Industry))
            AddErrStr(5224, LossPage, 38, 0,
                      ActivityLabel("Item P9 - Business loss activity %1 - Industry code", a.Industry));
    }
    // The deferred loss (230, 236, 242) is not in these groups, so it may be left empty in a
    // completed activity and does not by itself make an activity count as started.
    if (PartlyFilled({227, 231, 228, 229, 1339}))
        Fail(6139, LossPage, 112);
    if (PartlyFilled({233, 237, 234, 235, 1340}))
        Fail(6140, LossPage, 201);
    if (PartlyFilled({239, 243, 240, 241, 1341}))
        Fail(6141, LossPage, 332);
    // A loss in one of these fields needs at least the description of the first activity. The rule
    // for 146 and 151 further down asks the same but reports 6355.
    if ((IsLessThanZero(163) || IsLessThanZero(164) || IsLessThanZero(387)) && Empty(227))
        Fail(6142, LossPage);
    // Slots must be filled from the first onwards, judged by their descriptions: activity 2 needs
    // activity 1, and activity 3 needs activity 2.
    if ((Present(233) && Empty(227)) || (Present(239) && Empty(233)))
        Fail(6352, LossPage);
    if ((IsLessThanZero(146) || IsLessThanZero(151)) && Empty(227))
        Fail(6355, LossPage);
    PassNotation::Rule("V1640A", LossPage, 99164001);
    PassNotation::Rule("V1640B", LossPage, 99164002);
    PassNotation::Rule("V1640C", LossPage, 99164003);
    PassNotation::Rule("V1640D", LossPage, 355);
    PassNotation::Rule("V1640E", LossPage, 356);
    PassNotation::Rule("V1640F", LossPage, 364);
    for (int i = 0; i < 3; ++i) {
        const TActivity& a = Activities[size_t(i)];
        const QString type = GetFieldAll(a.TypeOfLoss);
        // Only the first character of the type is looked at, and the isEmpty test must stay ahead
        // of at(0), which may not be called on an empty string.
        const bool typeSixOrSeven = Present(a.TypeOfLoss) && !type.isEmpty()
            && (type.at(0) == QLatin1Char('6') || type.at(0) == QLatin1Char('7'));
        // With 30000 in 96, a net loss of 15000 and 2000 in 174, the result is 43000, which is
        // over the limit; exactly 40000 passes. The message number follows the slot: 6508, 6509 or
        // 6510.
        if (typeSixOrSeven && FieldAmountSum({96, a.NetLoss}) - FieldAmount(174) > MoneyMath::Dollars(40000))
            Fail(6508 + i, LossPage);
    }
    const struct {
        const char* Rule;
        int Msg;
        int Help;
    } incomeRules[] = {{"V2372A", 6877, 1083}, {"V2372B", 6878, 1092}, {"V2372C", 6879, 1093}, {"V2372D", 6880, 1094}};
    // As in NonCommercialLosses_VTest, true from Check means failure. Here the message and help
    // numbers come from the table above instead of being derived from the rule name.
    for (const auto& r : incomeRules) {
        if (ZLTEdit().Check(L(r.Rule)))
            Fail(r.Msg, LossPage, r.Help);
    }
}

// Runs both amount checks on one field before the caller moves to the next, unlike the grouped
// calls for 1342 to 1344, which finish one check for all fields first. The V23Amount label of 1346
// ends in an extra space, so its text differs from the V7Amount label.
void AmountThenFormat(int field)
{
    FormatCheck(Page, {T::V7Amount, field, OtherItemLabel(field)});
    const QString label = field == 1346 ? OtherItemLabel(field) + QLatin1Char(' ') : OtherItemLabel(field);
    FormatCheck(Page, {T::V23Amount, field, label});
}

void OtherBusinessItems()
{
    FormatCheckFields(Page, T::V7Amount, {1342, 1343, 1344}, &OtherItemLabel);
    FormatCheckFields(Page, T::V23Amount, {1342, 1343, 1344}, &OtherItemLabel);
    AmountThenFormat(365);
    AmountThenFormat(366);
    FormatChecks(Page, {{T::V7Amount, 367, OtherItemLabel(367)},
                        {T::V7Length, 368, OtherItemLabel(368), 1},
                        {T::V9Text, 368, OtherItemLabel(368)},
                        {T::V23Amount, 367, OtherItemLabel(367)},
                        {T::V35Code, 368, L("P13 - Code"), 0, "ABCO", 15345}});
    // The total and its code require each other: a positive total without a code gives 5395, and a
    // code without a positive total gives 5396.
    if (IsGreaterThanZero(SalaryWageExpensesField) && Empty(SalaryWageExpensesCodeField))
        Fail(5395, Page);
    if (Present(SalaryWageExpensesCodeField) && IsLessEqualZero(SalaryWageExpensesField))
        Fail(5396, Page);
    // Reported on page 2301 with its own help context, unlike the other rules here, which use page
    // 1701 or the consent page.
    if (Present(NetForeignEmploymentIncomePaymentSummaryField) && Empty(2708))
        Fail(6893, 2301, 1308);
    for (int f : {369, 1345, 370, 1346, 371})
        AmountThenFormat(f);
    const int64_t hours = MoneyMath::Round(GetFieldVal(PreparationHoursField));
    const QString hoursLabel = L("Business - Hours taken to prepare and complete this form");
    if (hours > 999)
        AddErrStr(5107, Page, HelpContextOfMessage(5107), 0, hoursLabel);
    // Accepts 1 to 999 after rounding. An entry of 1000 gets 5107 and 5135, an entry of 0 only
    // 5135, and an empty field neither.
    if (Present(PreparationHoursField) && (hours < 1 || hours > 999))
        AddErrStr(5135, Page, HelpContextOfMessage(5135), 15416, L("Business - Hours Taken"));
    FormatCheck(Page, {T::V44Integer, 377, hoursLabel});
    FormatChecks(ConsentPage, {{T::V7Length, 249, ConsentLabel(249), 10},
                               {T::V7Length, 252, ConsentLabel(252), 30},
                               {T::V7Length, 253, ConsentLabel(253), 15},
                               {T::V7Length, 254, ConsentLabel(254), 30}});
    FormatCheckFields(ConsentPage, T::V15RestrictedName, {249, 252, 253, 254}, &ConsentLabel);
}

} // namespace BusinessLossesUnit

void PassValidationBusinessLosses()
{
    BusinessLossesUnit::LossActivities();
    BusinessLossesUnit::OtherBusinessItems();
}
