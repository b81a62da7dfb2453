/*
 * Checks the typed rows of the earnout grid and writes a row into two worksheets. CheckEarnoutRows
 * stops at the first failure and returns it with its row, column and message, or nothing when the
 * rows pass. CreateCGTSchedule repeats none of those checks, so its row should have passed them
 * first. Both rest on IsEarnoutAmount, which decides what counts as a number. The cells stay text
 * up to the point of writing: worksheet 469 takes them as strings and worksheet 2224 as numbers.
 */
#include "cgt/CGTEarnout.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QRegularExpression>

#include <cmath>
#include <utility>

const QString EarnoutBuyer = QStringLiteral("Yes, as a buyer");
const QString EarnoutSeller = QStringLiteral("Yes, as a seller");

namespace CGTEarnoutUnit {

constexpr int EarnoutKind = 469;
constexpr int ScheduleKind = 2224;

const QString PartyFirst = QStringLiteral(
    "You must first enter a value at 'Are you a party to an earnout arrangement?' before completing any other "
    "column.");
const QString YearsMessage =
    QStringLiteral("You must enter a value that is greater than zero for 'Years the earnout arrangement runs for'.");
const QString YearMessage = QStringLiteral("You must enter a value at 'Year of that arrangement you are in'.");
const QString SellerMessage =
    QStringLiteral("You must enter a value at 'Total estimated capital proceeds' and 'Amount of any capital gain or "
                   "loss under the earnout arrangement'.");
const QString OrderMessage = QStringLiteral(
    "'Years the earnout arrangement runs for' must be greater than or equal to 'Year of that arrangement you are in'.");
const QString NoNumberMessage = QStringLiteral(" is an invalid numeric entry. Re-enter the amount before continuing.");

// Digits only, at least one: the years and the proceeds.
bool IsWholeNumber(const QString& text)
{
    return IsEarnoutAmount(text) && !text.startsWith(QLatin1Char('-'));
}

// The whole number of a cell; 0 for an empty cell or one that is not a number.
double Number(const QString& text)
{
    const QString trimmed = text.trimmed();
    return IsEarnoutAmount(trimmed) ? trimmed.toDouble() : 0;
}

// Text that is not a whole number gives false, so "2.5" or "-3" in a years cell passes here and is
// refused later with the invalid-entry message, while "", "0" and "00" count as missing.
bool EmptyOrZero(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || (IsWholeNumber(trimmed) && Number(trimmed) == 0);
}

// A schedule number: 0 for an empty cell; a cell that holds no whole number leaves the
// field empty, never a 0 the user did not type.
void SetScheduleNumber(int field, const QString& text, bool absolute = false)
{
    // With absolute set the sign is dropped, so "-500" is stored as 500 and the caller has to
    // record the loss in another field.
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !IsEarnoutAmount(trimmed))
        ClearField(field);
    else
        SetFieldVal(field, absolute ? std::fabs(Number(trimmed)) : Number(trimmed));
}

} // namespace CGTEarnoutUnit

// Cells that hold nothing but spaces count as empty, so such a row is skipped by the check.
bool TEarnoutRow::IsEmpty() const
{
    return party.trimmed().isEmpty() && years.trimmed().isEmpty() && year.trimmed().isEmpty() &&
           proceeds.trimmed().isEmpty() && amount.trimmed().isEmpty();
}

// The text is matched as it stands: a space, a plus sign, a decimal point or a thousands comma
// makes it fail, so callers trim first where spaces may occur.
bool IsEarnoutAmount(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+$"));
    return pattern.match(text).hasMatch();
}

std::optional<TEarnoutProblem> CheckEarnoutRows(const QList<TEarnoutRow>& rows)
{
    using namespace CGTEarnoutUnit;
    for (int index = 0; index < rows.size(); ++index) {
        const TEarnoutRow& row = rows[index];
        if (row.IsEmpty())
            continue;
        // Skipped rows still count, so a fault in the second grid row is reported as row 2 even
        // when the first is empty.
        const int number = index + 1;
        if (row.party.trimmed().isEmpty())
            return TEarnoutProblem{number, EarnoutGrid::Party, PartyFirst};
        if (EmptyOrZero(row.years))
            return TEarnoutProblem{number, EarnoutGrid::Years, YearsMessage};
        if (EmptyOrZero(row.year))
            return TEarnoutProblem{number, EarnoutGrid::CurrentYear, YearMessage};
        // A buyer may leave proceeds and amount empty; for a seller the focus goes to proceeds
        // first when both are missing.
        if (row.party == EarnoutSeller && (row.proceeds.isEmpty() || row.amount.isEmpty()))
            return TEarnoutProblem{number, row.proceeds.isEmpty() ? EarnoutGrid::CapitalProceeds : EarnoutGrid::GainOrLoss,
                                   SellerMessage};
        // The schedule and the lodgment read whole numbers: "2.5", "150.000" or "12-3" is
        // refused here, whatever way it came into the cell.
        const std::pair<int, const QString*> numbers[] = {{EarnoutGrid::Years, &row.years},
                                                          {EarnoutGrid::CurrentYear, &row.year},
                                                          {EarnoutGrid::CapitalProceeds, &row.proceeds},
                                                          {EarnoutGrid::GainOrLoss, &row.amount}};
        for (const auto& [column, text] : numbers) {
            const QString trimmed = text->trimmed();
            // A minus sign is accepted for the gain or loss alone: "-500" passes there but is
            // refused as proceeds.
            const bool whole = column == EarnoutGrid::GainOrLoss ? IsEarnoutAmount(trimmed) : IsWholeNumber(trimmed);
            if (!trimmed.isEmpty() && !whole)
                return TEarnoutProblem{number, column, trimmed + NoNumberMessage};
        }
        // Compared last, when both cells are known to be whole numbers. Year 3 of 3 passes; year 4
        // of 3 is refused with the focus on the years.
        if (Number(row.years) < Number(row.year))
            return TEarnoutProblem{number, EarnoutGrid::Years, OrderMessage};
    }
    return std::nullopt;
}

void CreateCGTSchedule(const TEarnoutRow& first)
{
    using namespace CGTEarnoutUnit;
    const bool buyer = first.party == EarnoutBuyer;
    const bool seller = first.party == EarnoutSeller;
    // The sign becomes a separate marker: "-500" is written as 500 with "L" beside it, in both
    // worksheets. "-0" is not below zero and gets no "L".
    const bool loss = IsEarnoutAmount(first.amount) && first.amount.startsWith(QLatin1Char('-')) &&
                      Number(first.amount) < 0;

    CreateWorksheet(EarnoutKind, 1);
    // All the boxes are cleared before one is set, so an earlier answer cannot stay ticked beside
    // the new one.
    SetFieldUnchecked(1180);
    SetFieldUnchecked(1181);
    SetFieldUnchecked(1182);
    if (buyer)
        SetFieldChecked(1180);
    else if (seller)
        SetFieldChecked(1181);
    SetFieldStr(1183, first.years);
    SetFieldStr(1184, first.year);
    SetFieldStr(1185, first.proceeds);
    SetFieldStr(1186, loss ? first.amount.mid(1) : first.amount);
    SetFieldStr(1187, loss ? QStringLiteral("L") : QString());
    FreeWorksheet(EarnoutKind, 1);

    CreateWorksheet(ScheduleKind, 1);
    SetFieldUnchecked(1101);
    SetFieldUnchecked(1102);
    SetFieldUnchecked(1103);
    // Worksheet 2224 has a third box for a row that names neither party, whereas 469 then keeps
    // its three boxes unticked.
    SetFieldChecked(buyer ? 1101 : seller ? 1102 : 1103);
    SetScheduleNumber(1104, first.years);
    SetScheduleNumber(1105, first.year);
    SetScheduleNumber(1106, first.proceeds);
    SetScheduleNumber(1107, first.amount, true);
    SetFieldStr(1108, loss ? QStringLiteral("L") : QString());
    FreeWorksheet(ScheduleKind, 1);
}
