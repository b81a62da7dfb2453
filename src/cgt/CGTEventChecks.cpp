/*
 * Supplies the event and asset type lists for each worksheet kind and checks the answers about a
 * CGT event and its rollover. Each check takes a filled input struct and returns the first problem
 * it settles on, with a message and the field to focus, or nothing when the input passes. The
 * functions keep no state and write no fields, so the caller shows the message and moves the
 * focus. The order of the tests is part of the behaviour, since it decides which message the user
 * sees when several apply.
 */
#include "cgt/CGTEventChecks.h"

#include "cgt/CGTAssetChecks.h"
#include "cgt/CGT_Common.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace CGTEventChecksUnit {

// A1, B1, C2 and K3 each have two wordings, and a kind's list uses one of them. Editing a text
// therefore changes it just for the kinds that use that wording.
const char* const A1a = "A1 - Disposal of a CGT asset";
const char* const A1b = "A1 - Disposal or assignment";
const char* const B1a = "B1 - Use and enjoyment before title passes";
const char* const B1b = "B1 - Use and enjoyment before title passes - hire purchase";
const char* const C1 = "C1 - Loss or destruction of a CGT asset";
const char* const C2a = "C2 - Cancellation, surrender and similar endings";
const char* const C2b = "C2 - Cancellation, surrender or a similar ending";
const char* const C3 = "C3 - End of an option to acquire shares and so-on *Does not apply to individual taxpayers";
const char* const D1 = "D1 - Creating contractual or other rights";
const char* const D2 = "D2 - Granting an option";
const char* const D3 = "D3 - Granting a right to income from mining";
const char* const E1 = "E1 - Creating a trust over a CGT asset";
const char* const E2 = "E2 - Transferring a CGT asset to a trust";
const char* const F1 = "F1 - Granting a lease";
const char* const F2 = "F2 - Granting a long term lease";
const char* const F3 = "F3 - Lessor pays lessee to get lease changed";
const char* const F5 = "F5 - Lessor receives payment for changing a lease";
const char* const G2 = "G2 - Shifts in share values";
const char* const G3 = "G3 - Liquidator declares shares worthless";
const char* const K3a = "K3 - Asset passing to a tax-advantaged entity";
const char* const K3b = "K3 - Asset passes to a tax-advantaged entity";
const char* const K4 = "K4 - CGT asset starts being trading stock";
const char* const K5 = "K5 - Special capital loss from a collectable that has fallen in market value";
const char* const K6 = "K6 - Pre-CGT shares or trust interest";

// The texts are read as Latin-1, so a character outside that set would come out wrong in the list.
QStringList Items(std::initializer_list<const char*> texts)
{
    QStringList items;
    for (const char* text : texts)
        items.append(QLatin1String(text));
    return items;
}

// Negative amounts count as blank too. A typed zero is held as 0.0011, which is above zero, so it
// counts as entered; replacing this test with a rounded comparison would lose that difference.
bool Blank(double value)
{
    return value <= 0;
}

// False when either text does not read as a date, so a missing acquisition or effective date
// raises no problem. Equal dates are also not before each other.
bool Before(const QString& earlier, const QString& later)
{
    const auto first = CGTDate(earlier);
    const auto second = CGTDate(later);
    return first && second && *first < *second;
}

// Tests the typed text rather than its amount, so "0" counts as filled in.
bool Has(const QString& text)
{
    return !text.trimmed().isEmpty();
}

const QString ConflictMessage = QStringLiteral(
    "The date on which the asset was disposed of cannot be earlier than the date on which any expense was incurred.");
const QString NoEventDateMessage = QStringLiteral("You must enter the date of the CGT event.");
const QString AcquiredLaterMessage =
    QStringLiteral("Check dates. A CGT event cannot occur prior to the date of acquisition.");
const QString EffectiveLaterMessage =
    QStringLiteral("Check dates. The date of the CGT event cannot be earlier than the date of the effective cost base.");

} // namespace CGTEventChecksUnit

QStringList CGTEventItems(int kind)
{
    using namespace CGTEventChecksUnit;
    switch (kind) {
    case 451:
        return Items({A1a, C2a, E1, E2, G2, G3, K4, K6});
    case 452:
        return Items({A1a, C2a, E1, E2, K3a, K4, K6});
    case 454:
        return Items({A1a, B1a, C1, E1, E2, K3b, K4});
    case 455:
        return Items({A1a, B1a, C1, K3a, K4, K5});
    case 457:
        return Items({A1b, B1b, C1, C2b, C3, D1, D2, D3, K3a, K4});
    // These two kinds share one list, so an item added for one appears for the other.
    case OtherAssetsKind:
    case FMISInterestsKind:
        return Items({A1a, B1b, C1, C2a, C3, D1, D2, D3, E1, E2, F1, F2, F3, F5, K3a, K4});
    default:
        return {};
    }
}

QStringList CGTAssetTypeItems(int kind)
{
    using namespace CGTEventChecksUnit;
    switch (kind) {
    case 451:
        return Items({"SA - Active asset - Shares", "SN - Non-active asset - Shares"});
    case 452:
        return Items({"UA - Active asset - Units in a unit trust", "UN - Non-active asset - Units in a unit trust",
                      "OA - Active asset - Other trust", "ON - Non-active asset - Other trust"});
    case 454:
        return Items({"RA - Active asset - Real estate", "RN - Non-active asset - Real estate"});
    case 455:
        return Items({"A  - Collectables", "P  - Personal use assets"});
    case 457:
        return Items({"OA - Active asset - Other asset or CGT event", "ON - Non-active asset - Other asset or CGT event"});
    // This kind has asset types although CGTEventItems gives it no events.
    case 458: // the depreciating-asset page's own two
        return Items({"P - Personal use asset", "ON - Non-active asset - Other asset or CGT event"});
    case OtherAssetsKind:
    case FMISInterestsKind:
        return Items({"G  - Goodwill on sale of business",
                      "FA - Active asset - Forestry managed investment scheme interet",
                      "FN - Non-active asset - Forestry managed investment scheme interest",
                      "OA - Active asset - Other asset or CGT event", "ON - Non-active asset - Other asset CGT event"});
    default:
        return {};
    }
}

// Codes are compared with case respected. In the list of kind 452, "OA" gives 2; in that of kind
// 455, "A" matches "A  - Collectables" because the padding is trimmed. A result of 0 can mean the
// first item or no match, and an empty list gives 0 as well, so it does not prove that the code
// was found.
int CGTAssetTypeIndex(const QStringList& items, const QString& code)
{
    for (int i = 0; i < items.size(); ++i)
        if (items[i].left(2).trimmed() == code.trimmed())
            return i;
    return 0;
}

// The one-letter goodwill code "G" counts as active, while "A" and "P", collectables and personal
// use assets, do not.
bool IsActiveAssetType(const QString& code)
{
    static const QStringList active = {QStringLiteral("UA"), QStringLiteral("SA"), QStringLiteral("RA"),
                                       QStringLiteral("G"),  QStringLiteral("OA"), QStringLiteral("FA")};
    return active.contains(code.trimmed());
}

// The comparison is strict: an event on 1 March conflicts with a cost incurred on 2 March, but not
// with one incurred on 1 March. One conflicting row is enough.
bool ExpenseDateConflict(const QStringList& costElements, const QString& eventDate)
{
    constexpr int CellsPerRow = 8;
    const auto event = CGTDate(eventDate);
    if (!event)
        return false;
    // The cells form one flat list, so 16 cells are two rows with their dates at 1 and 9. The
    // bound keeps the date cell within the list when the last row is cut short.
    for (int row = 0; row + 1 < costElements.size(); row += CellsPerRow) {
        // A row without a cost element is unused, and its date is ignored.
        if (costElements[row].trimmed().isEmpty())
            continue;
        // A date that cannot be read is passed over rather than reported.
        if (const auto incurred = CGTDate(costElements[row + 1]); incurred && *event < *incurred)
            return true;
    }
    return false;
}

// An untouched section, with neither date nor proceeds, passes. Once one of the two is entered the
// other is required.
std::optional<TCGTEventProblem> CheckEventDate(const TEventDateInput& input)
{
    using namespace CGTEventChecksUnit;
    using P = TCGTEventProblem;
    const auto event = CGTDate(input.eventDate);
    // Tested before the other dates, so an event before the first CGT day gets this message even
    // if it also precedes the acquisition.
    if (event && *event < FirstCGTDay())
        return P{BeforeCGTMessage, P::EventDate};
    if (ExpenseDateConflict(input.costElements, input.eventDate))
        return P{ConflictMessage, P::EventDate};
    // Text that does not read as a date is treated here like an empty cell.
    if (!event && !Blank(input.proceeds))
        return P{NoEventDateMessage, P::EventDate};
    if (event && Before(input.eventDate, input.acquired))
        return P{AcquiredLaterMessage, P::EventDate};
    if (event && Before(input.eventDate, input.effective))
        return P{EffectiveLaterMessage, P::EventDate};
    // Reached with a date that passed the tests above. A typed zero is not blank, which is how the
    // '0' offered in the message gets through.
    if (event && Blank(input.proceeds))
        return P{QStringLiteral("You must enter the proceeds for this event. \n"
                                "If gain or loss is being deferred you can enter '0'."),
                 P::Proceeds};
    return std::nullopt;
}

// Works in two passes: first whether the needed cells were typed, then whether the amounts and
// dates agree. A section with nothing typed skips the first pass.
std::optional<TCGTEventProblem> CheckDepreciatingEvent(const TDepreciatingEventInput& in)
{
    using namespace CGTEventChecksUnit;
    using P = TCGTEventProblem;
    // Worked out first but reported after the missing entries, so the user is asked to complete
    // the section before correcting its dates.
    const bool conflict = ExpenseDateConflict(in.costElements, in.eventDate);
    const bool entered = Has(in.termination) || Has(in.cost) || Has(in.eventDate) || Has(in.percentage) ||
                         Has(in.reductions) || Has(in.decline);
    const bool hasDate = CGTDate(in.eventDate).has_value();
    const bool noSplit = !Has(in.percentage) && !Has(in.reductions) && !Has(in.decline);
    if (entered) {
        std::optional<P> missing;
        // One message serves three cells; the focus goes to the first empty one in the order cost,
        // termination value, event date.
        const P amounts{QStringLiteral("You must enter amounts in 'Cost', 'Termination value' and 'Date of CGT event' "
                                       "before moving on."),
                        P::Cost};
        if (!Has(in.cost))
            missing = amounts;
        else if (!Has(in.termination))
            missing = P{amounts.message, P::Proceeds};
        else if (!Has(in.eventDate))
            missing = P{amounts.message, P::EventDate};
        // Replaces a missing amount found above: with both the cost and the pool answer absent,
        // the user is sent to the pool question.
        if (!in.poolYes && !in.poolNo)
            missing = P{QStringLiteral("You must enter whether the asset belongs to a low-value pool and complete "
                                       "further details."),
                        P::PoolYes};
        // Any one of the three cells satisfies this test; whether reductions and decline come as a
        // pair is tested further down.
        if (!missing && in.poolNo && noSplit)
            missing = P{QStringLiteral("You must fill in either 'Taxable use percentage' or both 'Sum of reductions' "
                                       "and 'Total decline' before moving on."),
                        P::Percentage};
        // For a pooled asset, reductions and decline do not stand in for the percentage.
        if (!missing && in.poolYes && !Has(in.percentage))
            missing = P{QStringLiteral("You must fill in 'Taxable use percentage' before moving on."), P::Percentage};
        if (missing)
            return missing;
    }
    if (conflict)
        return P{ConflictMessage, P::EventDate};
    const bool valued = !Blank(in.terminationValue);
    // Uses the parsed date, so a typed date that cannot be read is caught here when an amount is
    // above zero, although it counted as filled in above.
    if ((hasDate || valued || !Blank(in.costValue)) && (!hasDate || !Has(in.termination) || !Has(in.cost)))
        return P{QStringLiteral("'Asset cost', 'Termination value' and 'Date of CGT event' must all be entered."),
                 P::Cost};
    if (valued && noSplit)
        return P{QStringLiteral("Either 'Taxable use percentage' or 'Sum of reductions' and 'Total decline' must be "
                                "entered."),
                 P::Percentage};
    // The percentage and the reductions with decline are two alternative ways to answer, so a
    // percentage of 60 beside reductions of 100 is refused.
    if (valued && Has(in.percentage) && (Has(in.reductions) || Has(in.decline)))
        return P{QStringLiteral("Only 'Taxable use percentage' or 'Sum of reductions' and 'Total decline' can be "
                                "present."),
                 P::Percentage};
    // The inequality is true when exactly one of the two cells is filled.
    if (valued && Has(in.reductions) != Has(in.decline))
        return P{QStringLiteral("Both 'Sum of reductions' and 'Total decline' are required."), P::Reductions};
    // Both sides are truncated before they are compared, so a shortfall that truncation removes is
    // not refused. Equal amounts pass.
    if ((Has(in.reductions) || Has(in.decline)) && MoneyMath::Trunc(in.declineValue) < MoneyMath::Trunc(in.reductionsValue))
        return P{QStringLiteral("'Total decline' must be greater than or equal to 'Sum of reductions'."), P::Decline};
    if (!hasDate && valued)
        return P{NoEventDateMessage, P::EventDate};
    if (hasDate && Before(in.eventDate, in.acquired))
        return P{AcquiredLaterMessage, P::EventDate};
    if (hasDate && Before(in.eventDate, in.effective))
        return P{EffectiveLaterMessage, P::EventDate};
    // With a date present, the earlier test has made sure that the termination cell holds text, so
    // this catches text whose amount is not above zero.
    if (!valued && hasDate)
        return P{QStringLiteral("You must enter the proceeds for this event.\n"
                                "If a gain or loss is being deferred, you can enter '0'."),
                 P::Proceeds};
    return std::nullopt;
}

// The questions are tested in turn, and a "Yes" to eligibility opens the later ones. Answering
// "No" leaves the exemption as the one remaining test.
std::optional<TRolloverProblem> CheckRollover(const TRolloverInput& input)
{
    // Without a readable event date there is no event to ask about, so the question may stay
    // unanswered.
    if (!input.eligibleYes && !input.eligibleNo && CGTDate(input.eventDate))
        return TRolloverProblem{QStringLiteral("You must advise if the gain or loss for this event can be deferred."),
                                TRolloverFocus::EligibleYes};
    if (input.eligibleYes && !input.breakdownYes && !input.breakdownNo)
        return TRolloverProblem{QStringLiteral("You must select either 'Yes' or 'No'."), TRolloverFocus::BreakdownYes};
    // Skipped unless the caller sets asksReasons, so pages without these questions are not stopped
    // by answers they cannot give.
    if (input.asksReasons && input.eligibleYes && !input.scripYes && !input.scripNo)
        return TRolloverProblem{QStringLiteral("You must select either 'Yes' or 'No'."), TRolloverFocus::ScripYes};
    if (input.asksReasons && input.eligibleYes && !input.demergerYes && !input.demergerNo)
        return TRolloverProblem{QStringLiteral("You must select either 'Yes' or 'No'."), TRolloverFocus::DemergerYes};
    // Independent of the rollover answers: an exemption ticked for type "RN" is refused even when
    // eligibility is "No", while "RA" passes.
    if (input.exemption && !IsActiveAssetType(input.assetType))
        return TRolloverProblem{
            QStringLiteral("Asset must be of an active type to claim the 15-year active asset exemption."),
            TRolloverFocus::Exemption};
    return std::nullopt;
}

// Kind 451 without such payments moves 2 pages and with them 1; kind 454 moves 1 either way.
int RolloverNextOffset(int kind, bool hasNonAssessablePayments)
{
    return (kind == 451 || kind == 452) && !hasNonAssessablePayments ? 2 : 1;
}
