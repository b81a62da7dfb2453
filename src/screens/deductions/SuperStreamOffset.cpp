/*
 * Works on the text of one grid row and the taxpayer's birth date, and keeps no state between
 * calls. CheckRow drives the rest: it tests the code letter through AllowsCodeB, then two rules
 * tied to age, and last compares the offset entered with MaximumOffset. The first failure ends the
 * check, and RowMessage turns that result into text. The age limits are birth dates taken from the
 * tax constants, so a later date means a younger taxpayer.
 */
#include "screens/deductions/SuperStreamOffset.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcLumpSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

namespace SuperStreamOffsetUnit {

double Amount(const QString& cell)
{
    QString text = cell.trimmed();
    text.remove(QLatin1Char(','));
    text.remove(QLatin1Char('$'));
    return text.toDouble();
}

// Percent of a whole-dollar cell; exact for whole dollars.
double Percent(const QString& cell, int percent)
{
    return Amount(cell) * percent / 100;
}

bool Blank(const QString& cell)
{
    return cell.trimmed().isEmpty();
}

} // namespace SuperStreamOffsetUnit

namespace SuperStreamOffset {

// A const at namespace scope is private to its file unless an extern declaration comes first, so
// the linkage of this one depends on the header being included above.
const QString CodeBMessage =
    QStringLiteral("You cannot select 'B - Disability superannuation benefit' because you have not received a "
                   "taxable component taxed element for this income stream.");

bool HasValue(const QString& cell)
{
    const QString text = cell.trimmed();
    return !text.isEmpty() && text != QLatin1String("0");
}

QString CodeLetter(const TStreamRow& row)
{
    return row.code.trimmed().left(1).toUpper();
}

bool AllowsCodeB(TDateTime birth, const TStreamRow& row)
{
    if (CodeLetter(row) != QLatin1String("B"))
        return true;
    if (birth <= SuperIncomeStreamTaxOffsetEarliestDOBfor60StartDate())
        return HasValue(row.taxed) || HasValue(row.untaxed);
    return HasValue(row.taxed);
}

double MaximumOffset(TDateTime birth, const TStreamRow& row)
{
    namespace U = SuperStreamOffsetUnit;
    const QString code = CodeLetter(row);
    const bool death60 = code == QLatin1String("D");
    // The extra dollar is granted only when the cell holds something: a taxed element of 10,000
    // gives 1,501, a cell of "0" gives 1 and a blank cell gives 0.
    const auto fromTaxed = [&] { return U::Blank(row.taxed) ? 0.0 : U::Percent(row.taxed, 15) + 1; };
    // Codes other than blank, A, B and C match neither test in this block and go on to the birth
    // date tests below.
    if (TaxPayerIsUnderPreservationAge(birth)) {
        if (code.isEmpty() || code == QLatin1String("A"))
            return 0;
        if (code == QLatin1String("B") || code == QLatin1String("C"))
            return fromTaxed();
    }
    if (birth >= SuperIncomeStreamTaxOffsetPreservationAgeTo59StartDate() && !death60)
        return fromTaxed();
    if (birth >= SuperIncomeStreamTaxOffsetTurning60StartDate() && birth <= SuperIncomeStreamTaxOffsetTurning60EndDate()
        && !death60)
        return U::Percent(row.taxed, 15) + U::Percent(row.untaxed, 10) + 1;
    // Reached by code D whatever the birth date, and by other codes when the birth date lies
    // before the turning-60 range. Only the untaxed element counts here.
    return U::Blank(row.untaxed) ? 0.0 : U::Percent(row.untaxed, 10) + 1;
}

TRowCheck CheckRow(TDateTime birth, const TStreamRow& row)
{
    namespace U = SuperStreamOffsetUnit;
    const QString code = CodeLetter(row);
    if (!AllowsCodeB(birth, row))
        return TRowCheck::CodeB;
    const bool claimed = HasValue(row.offset);
    if (TaxPayerIsUnderPreservationAge(birth) && HasValue(row.taxed) && claimed
        && (code.isEmpty() || code == QLatin1String("A")))
        return TRowCheck::PreservationAge;
    if (birth >= SuperIncomeStreamTaxOffsetPreservationAgeTo59StartDate() && HasValue(row.untaxed) && claimed
        && !HasValue(row.taxed) && code != QLatin1String("D"))
        return TRowCheck::UntaxedUnder60;
    // Blank is tested rather than HasValue, so an offset of "0" is compared too. A blank offset is
    // never over the maximum.
    if (!U::Blank(row.offset) && U::Amount(row.offset) > MaximumOffset(birth, row))
        return TRowCheck::AboveMaximum;
    return TRowCheck::Passes;
}

QString RowMessage(TRowCheck check, const TStreamRow& row)
{
    switch (check) {
    case TRowCheck::Passes:
        break;
    case TRowCheck::CodeB:
        return CodeBMessage;
    case TRowCheck::PreservationAge:
        return QStringLiteral("If you have not reached your preservation age, you cannot claim an offset for the "
                              "taxed element unless you are in receipt of a disability benefit or a death benefit.");
    case TRowCheck::UntaxedUnder60:
        return QStringLiteral("If you are less than 60 years of age, you cannot claim an offset for the untaxed "
                              "element unless you are in receipt of a death benefit income stream and the deceased "
                              "passed away after their 60th birthday.");
    case TRowCheck::AboveMaximum:
        return QStringLiteral("The tax offset entered for ") + row.description
               + QStringLiteral(" exceeds the maximum tax offset allowed. Check that you have entered the correct "
                                "information.");
    }
    return QString();
}

int NextItemPage()
{
    return GetFieldStr(SpouseFamilyNameField).isEmpty() ? 6107 : 6101;
}

} // namespace SuperStreamOffset
