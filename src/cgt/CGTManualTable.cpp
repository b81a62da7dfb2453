/*
 * Holds the row rules of the manual gains table at two moments. ManualTableCellExit runs on
 * leaving a single cell and may empty or restore cells and refuse the move; CheckManualTable runs
 * over the whole table and stops at the first broken rule. Both read cells as text through the
 * same helpers, but the table check tells a blank amount from an entered 0, while cell exit treats
 * the two alike. Neither keeps state between calls, so the type held before an edit has to be
 * passed in.
 */
#include "cgt/CGTManualTable.h"

#include "cgt/CGTFields.h"

#include <algorithm>

namespace CGTManualTableUnit {

using namespace ManualTableCols;

// A column past the end of a short row reads as blank, and Empty ignores it, so neither indexes
// outside the list.
QString Cell(const QStringList& row, int column) { return column < row.size() ? row[column] : QString(); }
void Empty(QStringList& row, int column)
{
    if (column < row.size())
        row[column].clear();
}

// An amount cell: absent (below 0) when empty or not a number.
double Amount(const QStringList& row, int column)
{
    bool ok = false;
    const double value = Cell(row, column).trimmed().toDouble(&ok);
    return ok ? value : -1;
}
// Zero is present: an entered 0 counts as an amount, a blank (-1) does not. A typed negative
// number falls on the absent side too.
bool Present(double amount) { return amount >= 0; }
// While editing an empty or non-numeric amount counts 0.
double EditAmount(const QStringList& row, int column) { return std::max(0.0, Amount(row, column)); }

std::optional<TManualTableProblem> Problem(const char* message, int column, int row)
{
    return TManualTableProblem{QString::fromUtf8(message), column, row};
}

} // namespace CGTManualTableUnit

std::optional<TManualTableProblem> CheckManualTable(QList<QStringList>& rows)
{
    using namespace CGTManualTableUnit;
    // Rows emptied on the way stay emptied even when a later row is refused, because the caller's
    // list is changed in place.
    for (int index = 0; index < rows.size(); ++index) {
        QStringList& cells = rows[index];
        const int r = index + 1;
        const double i = Amount(cells, Indexed);
        const double d = Amount(cells, Discount);
        const double o = Amount(cells, Other);
        const double l = Amount(cells, Loss);
        const QString type = Cell(cells, AssetType).trimmed();
        const bool described = !Cell(cells, Description).trimmed().isEmpty();
        if (described) {
            if (type.isEmpty())
                return Problem("You must select the asset type for each CGT asset/event.", AssetType, r);
            if (CGTAssetTypes::NeedsListedAnswer(type) && Cell(cells, Listed).trimmed().isEmpty())
                return Problem("You must select whether the asset is listed on an Australian securities exchange.",
                               Listed, r);
            if (CGTAssetTypes::NeedsRealEstateAnswer(type) && Cell(cells, RealEstate).trimmed().isEmpty())
                return Problem("You must select whether the real estate is situated in Australia.", RealEstate, r);
            // Compared only when both are present: indexed 500 with discount 400 fails, indexed
            // 500 with a blank discount passes this test.
            if (Present(i) && Present(d) && i > d)
                return Problem("The indexed amount must be less than or equal to the discount amount.", Description,
                               r);
            if ((Present(i) || Present(d)) && Present(o))
                return Problem("Check gains entered. 'Other gain' cannot be present if a discount gain or indexed "
                               "gain has been entered.",
                               Other, r);
            if ((Present(i) || Present(d) || Present(o)) && Present(l))
                return Problem("Check loss entered. A loss cannot be present if a discount, indexed or other gain has "
                               "been entered.",
                               Loss, r);
            if (type == QLatin1String("P") && l > 0)
                return Problem("A loss cannot be recorded against an asset of type 'P'.", Description, r);
        } else {
            bool holdsValue = false;
            // Grouping, ChoiceRequired and Method (0, 7 and 8) are left out: text in those alone
            // does not make the row count as used, and it is wiped with the rest.
            for (int column : {2, 3, 4, 5, 6, 9, 10, 11, 12})
                holdsValue = holdsValue || !Cell(cells, column).trimmed().isEmpty();
            if (holdsValue)
                return Problem("Each row of data must have an asset description present.", Description, r);
            for (QString& cell : cells)
                cell.clear();
        }
        if (Cell(cells, CanDefer) == QLatin1String("Yes") && Cell(cells, WantDefer).isEmpty())
            return Problem("You must state whether you wish to defer this gain to a later year.", WantDefer, r);
        if (described && !Present(i) && !Present(d) && !Present(o) && !Present(l))
            return Problem("You must enter a gain or a loss for each asset.", Indexed, r);
        if ((Present(i) || Present(d) || Present(o)) && !type.isEmpty() && described &&
            Cell(cells, CanDefer).isEmpty())
            return Problem("You must advise if the gain from this event can be deferred.", CanDefer, r);
    }
    return std::nullopt;
}

QString ManualTableGrouping(const QString& type)
{
    const QString t = type.trimmed();
    if (t.isEmpty())
        return {};
    const struct {
        const char* codes[2];
        const char* caption;
    } groups[] = {{{"UA", "UN"}, "Fixed trust"},  {{"SA", "SN"}, "Shares"},       {{"RA", "RN"}, "Real estate"},
                  {{"G", "G"}, "Intellectual"},   {{"A", "P"}, "Personal use"},   {{"OA", "ON"}, "Other assets"}};
    // Both slots of a pair are compared, so the single code G fills both. Codes outside the pairs,
    // such as FA or FN, get the last caption.
    for (const auto& group : groups)
        if (t == QLatin1String(group.codes[0]) || t == QLatin1String(group.codes[1]))
            return QString::fromLatin1(group.caption);
    return QStringLiteral("Not Allocated");
}

TManualCellExit ManualTableCellExit(QStringList& row, int column, const QString& typeOnEntry)
{
    using namespace CGTManualTableUnit;
    TManualCellExit result;
    result.newColumn = column;
    const QString type = Cell(row, AssetType).trimmed();
    const double i = EditAmount(row, Indexed);
    const double d = EditAmount(row, Discount);
    const double o = EditAmount(row, Other);
    const double l = EditAmount(row, Loss);
    // A changed type can make earlier answers pointless: going from SA to RA empties Listed and
    // keeps RealEstate, going to G empties both.
    if (column == AssetType) {
        if (!CGTAssetTypes::NeedsListedAnswer(type))
            Empty(row, Listed);
        if (!CGTAssetTypes::NeedsRealEstateAnswer(type))
            Empty(row, RealEstate);
    }
    // This does not return: a rule further down can still refuse with an error, and then both
    // texts are filled.
    if ((column == Listed && !Cell(row, Listed).isEmpty() && !CGTAssetTypes::NeedsListedAnswer(type)) ||
        (column == RealEstate && !Cell(row, RealEstate).isEmpty() && !CGTAssetTypes::NeedsRealEstateAnswer(type))) {
        result.information = QStringLiteral("You do not need to make a selection for this column.");
        result.canExit = false;
    }
    const auto refuse = [&result](const char* message, int newColumn) {
        result.error = QString::fromUtf8(message);
        result.canExit = false;
        result.newColumn = newColumn;
        return result;
    };
    // Waits until the column being left is beyond Indexed and Discount has text, so the indexed
    // amount can be typed first. With 500 and 400, leaving Discount sends the user back to
    // Indexed.
    if (column > Indexed && (i != 0 || d != 0) && d < i && !Cell(row, Discount).isEmpty())
        return refuse("The indexed amount must be less than or equal to the discount amount.", Indexed);
    if (column > Method && type == QLatin1String("P") && l > 0) {
        Empty(row, Loss);
        return refuse("You cannot have a loss if asset type is 'P'.", column);
    }
    if (column == WantDefer && !Cell(row, WantDefer).isEmpty() && Cell(row, CanDefer) != QLatin1String("Yes")) {
        Empty(row, WantDefer);
        return refuse("You cannot enter a value into this column as the gain cannot be deferred.", column);
    }
    // Blank amounts count as 0 here, so a deferral answer needs at least one gain above 0. Both
    // answers are emptied together, whichever cell was being left.
    if (((column == CanDefer && !Cell(row, CanDefer).isEmpty()) ||
         (column == WantDefer && !Cell(row, WantDefer).isEmpty())) &&
        i == 0 && d == 0 && o == 0) {
        Empty(row, CanDefer);
        Empty(row, WantDefer);
        return refuse("You cannot enter a value into this column as a capital gain does not exist for an Indexed "
                      "gain, Discount gain or Other gain.",
                      column);
    }
    // The other half of the rule for P: above, a loss beside that type is emptied; here the type
    // is what changed, so the loss stays and the type goes back to what it held on entry.
    if (column == AssetType && l > 0 && type == QLatin1String("P")) {
        if (AssetType < row.size())
            row[AssetType] = typeOnEntry;
        return refuse("The asset type cannot be set to 'P' if a loss is entered.", column);
    }
    return result;
}
