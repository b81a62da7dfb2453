/*
 * Checks the rows of a private health insurance statement against 17 numbered rules and keeps the
 * list of other insurers in step with them. CheckPolicies runs CheckRow on each row in turn, then
 * the mixed-code rule, then the whole-dollar question, and returns the first failure; rule 0 means
 * none. Rules that compare rows go through TPeers, which groups the rows once, on first need. The
 * remaining functions number the policies and carry insurer names over by that number, so
 * AssignUniqueIds has to run before OtherInsurerRows for names to reach the right policy.
 */
#include "validation/HealthPolicyRules.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "validation/VError01.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <cmath>

namespace HealthPolicyRulesUnit {

using namespace HealthPolicy;

const char* const BenefitCodes[] = {"30", "31", "35", "36", "40", "41"};

const char* const IdRequired =
    "A 'Health insurer ID' is required. Check your private health insurance statement.";
// Begins with a blank because rule 2 puts the entered ID in front of it.
const char* const IdIncorrect = " is an incorrect health insurance identification code. Check the details of the "
                                "'Health insurer ID' and enter the correct code.";
const char* const MembershipRequired =
    "A 'Membership number' is required. Check your private health insurance statement.";
const char* const CodeEorF =
    "You have selected the tax claim code 'E' or 'F'.\r\n\r\nFor that row, 'Your premiums eligible for Australian "
    "Government rebate', 'Your Australian Government rebate received' and 'Benefit code' are not required.\r\n\r\nIf "
    "you select 'OK' the data at these fields will be deleted. Otherwise, select 'Cancel' to make any adjustments.";
const char* const RebateRequired =
    "For any policy with 'Your premiums eligible for Australian Government rebate' of $0 or more, an amount for "
    "'Your Australian Government rebate received' must be entered. \r\n\r\nIf 'Your Australian Government rebate "
    "received' is zero, enter '0'. Check your private health insurance statement.";
const char* const BenefitRequired =
    "A 'Benefit code' is required for any policy with an amount at 'Your premiums eligible for Australian "
    "Government rebate'. Check your private health insurance statement.";
const char* const CodeRequired = "A 'Tax claim code' must be present. Select the More button for further information.";
const char* const PremiumsAndBenefit =
    "'Your premiums eligible for Australian Government rebate' and a 'Benefit code' are required for any policy "
    "with a tax claim code of 'A', 'B', 'C' or 'D'. \r\n\r\nCheck your private health insurance statement or select "
    "the More button for further information.";
const char* const RebateTooLarge =
    "'Your Australian Government rebate received' cannot be equal to or greater than 'Your premiums eligible for "
    "Australian Government rebate'. Check your private health insurance statement.";

QString SpouseShareText()
{
    return QStringLiteral(
        "You have selected tax claim code 'D' to claim your spouse\u2019s share of the rebate but you have not claimed "
        "your own share of the rebate for the same policy.\r\n\r\nIf you and your spouse were covered by the same "
        "policy for the same period of time, you need to enter another identical row with tax claim code "
        "'C'.\r\n\r\nThe first five columns on a row with tax claim code 'D' must be identical to another row with "
        "tax claim code 'C'. Likewise, the number of rows with tax claim code 'D' must equal the number of rows with "
        "tax claim code 'C'.\r\n\r\nIf you were not covered by the same policy as your spouse on 30 June, you cannot "
        "claim your spouse's share of the rebate. Select 'Help' to read the instructions.");
}

const char* const MixedCodes =
    "You have shown two or more rows for the same policy with different tax claim codes.\r\n\r\nThe tax claim code "
    "is based on your family status as at 30 June, therefore the codes should be the same on these rows except "
    "where tax claim code is 'D' or 'F'.\r\n\r\nSelect the correct tax claim code to continue. Choose 'Help' to see "
    "a list of tax claim codes and to read the instructions.";
const char* const WholeDollars =
    "Enter only the dollar amounts as shown on your private health insurance statement into 'Your premiums eligible "
    "for Australian Government rebate' and 'Your Australian Government rebate received' columns.\r\n\r\nIf you do "
    "not have a private health insurance statement, contact your health insurer.\r\n\r\nIf this is correct select "
    "Yes to continue. Otherwise select No to make a correction.";

QString Cell(const QStringList& row, int column)
{
    // QStringList::value gives an empty string past the end, so a row with too few cells reads as
    // one with empty cells.
    return row.value(column);
}

bool Filled(const QStringList& row, int column)
{
    return !row.value(column).trimmed().isEmpty();
}

int Amount(const QStringList& row, int column)
{
    // A text that is not a whole number counts as 0, as a blank does. Callers that must tell a
    // blank from a real 0 also test Filled.
    bool ok = false;
    const int value = row.value(column).trimmed().toInt(&ok);
    return ok ? value : 0;
}

QChar FirstCode(const QStringList& row)
{
    const QString code = row.value(CodeCol).trimmed();
    return code.isEmpty() ? QChar() : code.at(0).toUpper();
}

// Looks at the first letter only and ignores its case, so "ex" matches "EF"; rule 10 rejects
// longer codes later. An empty code matches nothing.
bool CodeIn(const QStringList& row, const char* letters)
{
    const QChar first = FirstCode(row);
    return !first.isNull() && QByteArray(letters).contains(char(first.toLatin1()));
}

TRuleFailure Fail(int rule, int row, int column, const QString& message, TBox box = TBox::Error)
{
    // Rows are numbered from 0 in this code and from 1 in the failure; the column is passed on
    // unchanged.
    return TRuleFailure{rule, row + 1, column, message, box};
}

struct TTally {
    int c = 0;
    int d = 0;
};

// 'C' or 'D' when that is the whole code, else null.
QChar SpouseCode(const QStringList& row)
{
    const QString code = Cell(row, CodeCol).trimmed();
    return code == QLatin1String("C") || code == QLatin1String("D") ? code.at(0) : QChar();
}

// A null code, meaning a row that is neither C nor D, leaves the tally as it is.
void Count(TTally& tally, QChar code)
{
    if (code == u'C')
        ++tally.c;
    else if (code == u'D')
        ++tally.d;
}

bool SpouseOrYoung(const QString& code)
{
    return code == QLatin1String("D") || code == QLatin1String("F");
}

// Rows equal in the columns up to and including last share a group; groups are
// numbered from 0 in the order they first appear.
QList<int> Groups(const TRows& rows, int last, int& count)
{
    QHash<QStringList, int> ids;
    QList<int> groups;
    groups.reserve(rows.size());
    for (const QStringList& row : rows) {
        // The cells are compared exactly as stored, with blanks and letter case, and missing cells
        // count as empty.
        QStringList key;
        key.reserve(last + 1);
        for (int column = IdCol; column <= last; ++column)
            key.append(Cell(row, column));
        auto found = ids.constFind(key);
        // The size is taken before the insert, so the first key gets 0, the next new one 1, and so
        // on without gaps.
        if (found == ids.constEnd())
            found = ids.insert(key, int(ids.size()));
        groups.append(found.value());
    }
    count = int(ids.size());
    return groups;
}

// The rules comparing rows with each other, over the rows grouped once by policy
// (insurer and membership) and by claim (the first five cells), so that a long
// statement is checked in linear time.
class TPeers {
public:
    explicit TPeers(const TRows& rows) : FRows(rows) {}

    // Rule 13: the identical D rows (this one included) are as many as the identical C rows.
    bool SpouseClaimValid(int index)
    {
        // The claim groups are built at the first D row that needs them, so a statement without
        // such a row never pays for them.
        if (FClaim.isEmpty()) {
            int count = 0;
            FClaim = Groups(FRows, BenefitCol, count);
            FClaimTally.resize(count);
            for (int row = 0; row < FRows.size(); ++row)
                Count(FClaimTally[FClaim.at(row)], SpouseCode(FRows.at(row)));
        }
        // One C row and one D row with the same five cells give 1 and 1 and pass. If the D row
        // differs in its rebate, it lands in a group of its own with 0 and 1 and fails.
        const TTally& tally = FClaimTally.at(FClaim.at(index));
        return tally.c == tally.d;
    }

    // Rule 14: the first row opening a tally whose C and D rows, from it on within its
    // policy, do not pair up; -1 when none. A policy's first row opens a tally, and so
    // does every later row holding neither C nor D.
    int UnpairedPolicy()
    {
        BuildPolicies();
        // Holds the C and D rows already passed in each policy. Total minus passed gives the count
        // from the current row on, without a second scan.
        QList<TTally> before(FPolicyTally.size());
        QList<bool> started(FPolicyTally.size(), false);
        for (int index = 0; index < FRows.size(); ++index) {
            const int group = FPolicy.at(index);
            const QChar code = SpouseCode(FRows.at(index));
            // With the codes C, A, D in one policy, the first row sees 1 and 1 and passes. The A
            // row opens a new tally that sees only the D, 0 against 1, so its index is returned. C
            // rows without any D are accepted.
            if (!started.at(group) || code.isNull()) {
                const int c = FPolicyTally.at(group).c - before.at(group).c;
                const int d = FPolicyTally.at(group).d - before.at(group).d;
                if (d >= 1 && c != d)
                    return index;
            }
            started[group] = true;
            Count(before[group], code);
        }
        return -1;
    }

    // Rule 16: among pairs of rows of one policy whose codes differ where neither is D
    // or F, the first by its earlier row, which must hold data; its later row, -1 when none.
    int MixedCodeRow()
    {
        BuildPolicies();
        // Each row's first later row of its policy with another code, both neither D nor F.
        QList<int> nextOther(FRows.size(), -1);
        // Per policy, the nearest row below the current one whose code is neither D nor F; the
        // backward loop keeps it up to date.
        QList<int> laterPlain(FPolicyTally.size(), -1);
        for (int index = int(FRows.size()) - 1; index >= 0; --index) {
            const QString code = Cell(FRows.at(index), CodeCol).trimmed();
            if (SpouseOrYoung(code))
                continue;
            const int group = FPolicy.at(index);
            const int later = laterPlain.at(group);
            // If the nearest later row has the same code, its own answer is valid here too, which
            // avoids an inner loop. With codes A, A, B the second row gets index 2 directly and
            // the first row takes it over.
            if (later >= 0)
                nextOther[index] = Cell(FRows.at(later), CodeCol).trimmed() != code ? later : nextOther.at(later);
            laterPlain[group] = index;
        }
        // A separate forward pass is needed because the loop above meets the lowest pair first,
        // while the pair with the earliest upper row is wanted.
        for (int index = 0; index < FRows.size(); ++index)
            if (nextOther.at(index) >= 0 && HoldsData(FRows.at(index)))
                return nextOther.at(index);
        return -1;
    }

private:
    void BuildPolicies()
    {
        if (!FPolicy.isEmpty())
            return;
        int count = 0;
        FPolicy = Groups(FRows, MembershipCol, count);
        FPolicyTally.resize(count);
        for (int row = 0; row < FRows.size(); ++row)
            Count(FPolicyTally[FPolicy.at(row)], SpouseCode(FRows.at(row)));
    }

    // Only a reference: the rows must outlive this object and stay unchanged, or the cached groups
    // no longer fit them.
    const TRows& FRows;
    QList<int> FClaim;
    QList<TTally> FClaimTally;
    QList<int> FPolicy;
    QList<TTally> FPolicyTally;
};

// Returns the first rule the row breaks, so the order decides which message the user sees, and
// later rules may rely on earlier ones. After rules 1 to 3, a row holding data has a valid insurer
// and a membership number. A row without data breaks none of its own rules.
TRuleFailure CheckRow(const TRows& rows, int index, const TCheckContext& context, TPeers& peers)
{
    const QStringList& row = rows.at(index);
    const bool id = Filled(row, IdCol);
    const bool membership = Filled(row, MembershipCol);
    const bool premiums = Filled(row, PremiumsCol);
    const bool rebate = Filled(row, RebateCol);
    const bool benefit = Filled(row, BenefitCol);
    const bool code = Filled(row, CodeCol);
    const int p = Amount(row, PremiumsCol);
    const int r = Amount(row, RebateCol);
    const QString codeText = Cell(row, CodeCol).trimmed();

    if (!id && (membership || premiums || rebate || benefit || code))
        return Fail(1, index, IdCol, QLatin1String(IdRequired));
    if (id && !ValidFundID(Cell(row, IdCol).trimmed()))
        return Fail(2, index, IdCol, Cell(row, IdCol).trimmed() + QLatin1String(IdIncorrect));
    if (id && !membership)
        return Fail(3, index, MembershipCol, QLatin1String(MembershipRequired));
    // Comes before the rules that demand a rebate or benefit code, as otherwise an F row with
    // premiums would be asked for cells it does not need.
    if (id && membership && (premiums || rebate || benefit) && CodeIn(row, "EF"))
        return Fail(4, index, CodeCol, QLatin1String(CodeEorF), TBox::ConfirmCodeEorF);
    // A premium of 0 needs a rebate entry as well, so the test is on the filled cell and not on a
    // positive amount. A negative premium is let through here.
    if (id && membership && premiums && p >= 0 && !rebate)
        return Fail(5, index, RebateCol, QLatin1String(RebateRequired));
    // A zero premium needs no benefit code under this rule, but rule 12 still demands one for
    // codes A to D: premiums 0, rebate 0 and code A stop there.
    if (id && membership && premiums && rebate && p > 0 && !benefit)
        return Fail(6, index, BenefitCol, QLatin1String(BenefitRequired));
    if (context.minorWithoutSpouse && id && membership && premiums && CodeIn(row, "ABCDE"))
        return Fail(7, index, CodeCol,
                    QStringLiteral("As you were less than 18 years old for the full income year and did not have a "
                                   "spouse on 30/06/2015, the 'Tax claim code' cannot be 'A', 'B', 'C', 'D' and "
                                   "'E'."));
    if (!code && (id || membership || premiums || rebate || benefit))
        return Fail(8, index, CodeCol, QLatin1String(CodeRequired));
    if (benefit) {
        bool known = false;
        for (const char* value : BenefitCodes)
            known = known || Cell(row, BenefitCol).trimmed() == QLatin1String(value);
        if (!known)
            return Fail(9, index, BenefitCol, QLatin1String(BenefitRequired));
    }
    // CodeIn reads only the first letter and would take "AB" for A, so longer codes are turned
    // away before the rules that follow.
    if (codeText.size() > 1)
        return Fail(10, index, CodeCol, QLatin1String(CodeRequired));
    if (codeText.size() == 1 && !CodeIn(row, "ABCDEF"))
        return Fail(11, index, CodeCol, QLatin1String(CodeRequired));
    // When both cells are missing, the premiums column is reported first; the benefit code follows
    // once premiums are filled.
    if (id && membership && CodeIn(row, "ABCD") && (!premiums || !benefit))
        return Fail(12, index, premiums ? BenefitCol : PremiumsCol, QLatin1String(PremiumsAndBenefit));
    // Compares the five leading cells of whole rows, whereas rule 14 counts C and D over the
    // policy whatever the amounts.
    if (id && membership && premiums && rebate && benefit && codeText == QLatin1String("D") &&
        !peers.SpouseClaimValid(index))
        return Fail(13, index, CodeCol, SpouseShareText(), TBox::SpouseShare);
    // Runs once, at the last row, when the rows above have passed all their own rules. The last
    // row needs no data for this, and the row reported may be an earlier one.
    if (index == rows.size() - 1) {
        const int policy = peers.UnpairedPolicy();
        if (policy >= 0)
            return Fail(14, policy, CodeCol, SpouseShareText(), TBox::SpouseShare);
    }
    // Equal amounts fail too: premiums 500 with rebate 500 is refused, 499 is not. A rebate of 0
    // is always accepted, even against premiums of 0.
    if (rebate && premiums && r > 0 && r >= p)
        return Fail(15, index, RebateCol, QLatin1String(RebateTooLarge));
    return {};
}

} // namespace HealthPolicyRulesUnit

namespace HealthPolicy {

QStringList TaxClaimCodesOffered(bool spouseAtYearEnd, bool spouseDied, const QString& dateOfBirth)
{
    QStringList codes{QStringLiteral("A"), QStringLiteral("B")};
    if (spouseAtYearEnd || spouseDied)
        codes << QStringLiteral("C") << QStringLiteral("D") << QStringLiteral("E");
    TDateTime birth = 0;
    // A text that is no date counts as day 0, whatever the failed call left in the variable, so
    // the age below is then counted from day 0.
    if (!TryStrToDate(dateOfBirth.trimmed(), birth))
        birth = 0;
    // Dates subtract to days. Up to 9131 days the floor is 24 and F is offered; 9132 days give
    // 25.002 and it is not.
    const double years = (TaxYearStart() - birth) / 365.25;
    if (std::floor(years) < 25)
        codes << QStringLiteral("F");
    return codes;
}

bool HoldsData(const QStringList& row)
{
    // Relies on the policy columns being numbered without gaps from IdCol to CodeCol. Cells with
    // only blanks count as empty.
    for (int column = IdCol; column <= CodeCol; ++column)
        if (HealthPolicyRulesUnit::Filled(row, column))
            return true;
    return false;
}

int NextUniqueId(const TRows& rows)
{
    // Starting at 0 makes the first number 1 and ignores negative or non-numeric ids. Gaps are not
    // refilled: ids 1 and 5 lead to 6.
    int largest = 0;
    for (const QStringList& row : rows) {
        bool ok = false;
        const int id = row.value(UniqueIdCol).trimmed().toInt(&ok);
        if (ok && id > largest)
            largest = id;
    }
    return largest + 1;
}

TRuleFailure CheckPolicies(const TRows& rows, const TCheckContext& context)
{
    namespace U = HealthPolicyRulesUnit;
    // One object serves the whole run, so the groups built for one rule are used again by the
    // next.
    U::TPeers peers(rows);
    for (int index = 0; index < rows.size(); ++index) {
        TRuleFailure failure = U::CheckRow(rows, index, context, peers);
        if (failure.rule != 0)
            return failure;
    }
    int dataRows = 0;
    for (const QStringList& row : rows)
        dataRows += HoldsData(row) ? 1 : 0;
    // A mixed pair needs two rows with data, so with fewer the grouping is skipped.
    if (dataRows > 1) {
        const int mixed = peers.MixedCodeRow();
        if (mixed >= 0)
            return U::Fail(16, mixed, CodeCol, QLatin1String(U::MixedCodes), TBox::MixedCodes);
    }
    // This is a question the user can answer with Yes, so it comes after the rules that report
    // errors, and the caller's flag suppresses it.
    if (!context.wholeDollarAsked) {
        for (int index = 0; index < rows.size(); ++index) {
            const int p = U::Amount(rows.at(index), PremiumsCol);
            const int r = U::Amount(rows.at(index), RebateCol);
            // Amounts from 1 to 100 raise the question; 0 and unreadable texts do not. The
            // premiums column is reported even if only the rebate is that small.
            if ((p >= 1 && p <= 100) || (r >= 1 && r <= 100))
                return U::Fail(17, index, PremiumsCol, QLatin1String(U::WholeDollars), TBox::WholeDollars);
        }
    }
    return {};
}

// Drops an "OTH" row when no "OTH" policy has the same membership number. Rows of other insurers
// are kept unconditionally, and the order does not change.
TRows PruneOtherInsurers(const TRows& others, const TRows& policies)
{
    const auto isOther = [](const QString& id) { return id.trimmed().compare(QLatin1String("OTH"), Qt::CaseInsensitive) == 0; };
    TRows kept;
    for (const QStringList& other : others) {
        if (isOther(other.value(OtherIdCol))) {
            bool found = false;
            // The code ignores blanks around it and letter case, but the membership numbers must
            // be identical texts.
            for (const QStringList& policy : policies)
                found = found || (isOther(policy.value(IdCol)) &&
                                  policy.value(MembershipCol) == other.value(OtherMembershipCol));
            if (!found)
                continue;
        }
        kept.append(other);
    }
    return kept;
}

// The first row holding an id keeps it; a later row with the same id, or one with none, gets a new
// number. Ids "2", "2", "3" become 2, 4, 3. The result tells whether a number was given out.
bool AssignUniqueIds(TRows& policies)
{
    bool changed = false;
    QSet<QString> seen;
    for (QStringList& row : policies) {
        if (!HoldsData(row))
            continue;
        // The indexed accesses below need the cell to exist, unlike value(), so short rows are
        // filled up first.
        while (row.size() < ColCount)
            row.append(QString());
        const QString id = row.at(UniqueIdCol).trimmed();
        if (id.isEmpty() || seen.contains(id)) {
            // The largest id is searched over the whole list, rows further down included, so the
            // new number cannot collide with one not yet visited.
            row[UniqueIdCol] = QString::number(NextUniqueId(policies));
            changed = true;
        }
        seen.insert(row.at(UniqueIdCol).trimmed());
    }
    return changed;
}

// Builds the list afresh, one row for each policy with an insurer, in policy order. Names are
// found by unique id and not by membership number, so a name survives a corrected membership
// number.
TRows OtherInsurerRows(const TRows& policies, const TRows& others)
{
    QHash<QString, QString> names;
    for (const QStringList& other : others) {
        if (other.value(OtherIdCol).trimmed().isEmpty())
            continue;
        const QString id = other.value(OtherUniqueIdCol).trimmed();
        // The first row with an id supplies the name; later duplicates are ignored.
        if (!names.contains(id))
            names.insert(id, other.value(OtherDetailsCol));
    }
    TRows rows;
    for (const QStringList& policy : policies) {
        if (policy.value(IdCol).trimmed().isEmpty())
            continue;
        const QString id = policy.value(UniqueIdCol).trimmed();
        // Only an insurer without a code of its own carries a name.
        const bool other = policy.value(IdCol) == QLatin1String("OTH");
        // An id with no stored name gives an empty cell, so a newly added "OTH" policy starts
        // without a name.
        rows.append({policy.value(IdCol), policy.value(MembershipCol), other ? names.value(id) : QString(), id});
    }
    return rows;
}

bool HasOtherInsurer(const TRows& policies)
{
    for (const QStringList& policy : policies)
        if (policy.value(IdCol).trimmed().compare(QLatin1String("OTH"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace HealthPolicy
