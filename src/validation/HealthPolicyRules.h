// The private health insurance policy grid (page 4605) as plain rows: the tax claim
// codes a taxpayer may choose, and the leave check with its rules in order. The screen
// only shows the result, moves the focus and repaints.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace HealthPolicy {

// Columns of the policy grid.
enum : int {
    IdCol = 0,
    MembershipCol = 1,
    PremiumsCol = 2,
    RebateCol = 3,
    BenefitCol = 4,
    CodeCol = 5,
    DownloadedCol = 6,
    SourceCol = 7,
    DeleteCol = 8,
    PrefillFromCol = 9,
    IdCalcCol = 10,
    UniqueIdCol = 11,
    ColCount = 12
};

using TRows = QList<QStringList>;

// The codes offered: A and B; C, D and E with a spouse at the year's end or a spouse who
// died in the year; F when under 25 (years of 365.25 days) on 01/07/2014. An empty or
// invalid date of birth offers no F.
QStringList TaxClaimCodesOffered(bool spouseAtYearEnd, bool spouseDied, const QString& dateOfBirth);

// Some of columns 0 to 5 is filled.
bool HoldsData(const QStringList& row);
// 1 + the largest unique id in the rows; 1 when there is none.
int NextUniqueId(const TRows& rows);

enum class TBox : uint8_t {
    Error,           // an error box with OK
    ConfirmCodeEorF, // OK empties columns 2 to 4; either answer refuses
    SpouseShare,     // warning, OK and Help, topic 1616
    MixedCodes,      // warning, OK and Help, topic 1616
    WholeDollars     // Yes passes, No refuses
};

struct TRuleFailure {
    int rule = 0; // 0: passed
    int row = 0;  // 1-based
    int column = 0;
    QString message;
    TBox box = TBox::Error;
};

struct TCheckContext {
    // Under 18 on 30/06/2015, no spouse at the year's end and no spouse who died.
    bool minorWithoutSpouse = false;
    // The whole-dollar prompt was already asked on this showing.
    bool wholeDollarAsked = false;
};

// The first rule the rows break, in the order of the rules, or rule 0.
TRuleFailure CheckPolicies(const TRows& rows, const TCheckContext& context);

constexpr int SpouseShareHelp = 1616;

// Columns of the other-insurer grid (page 4606).
enum : int { OtherIdCol = 0, OtherMembershipCol = 1, OtherDetailsCol = 2, OtherUniqueIdCol = 3, OtherColCount = 4 };

// The other-insurer rows whose OTH policy is gone from the policy rows dropped; the
// rest kept as they are.
TRows PruneOtherInsurers(const TRows& others, const TRows& policies);
// Every row holding data gets a unique id: one it lacks, or one an earlier row already
// holds, becomes 1 + the largest. True when a row changed.
bool AssignUniqueIds(TRows& policies);
// The rows of page 4606: every policy with an insurer, in order, with the name kept for
// its unique id (the first of any duplicates wins).
TRows OtherInsurerRows(const TRows& policies, const TRows& others);
// Some policy's insurer is OTH, in any letter case.
bool HasOtherInsurer(const TRows& policies);

} // namespace HealthPolicy
