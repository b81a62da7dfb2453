/*
 * Turns amounts into the display texts of the estimate pages and works out list row heights and
 * the super contribution. The estimate and checklist functions choose the dollar sign, the loss
 * suffix and the totals for a tag, and leave the formatting to one shared ValueText.
 */
#include "screens/online/EstimateTexts.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"

#include <cmath>

namespace EstimateTexts {

namespace EstimateTextsUnit {

constexpr int TaxableIncome = 695;
constexpr int GrossTaxPayable = 664;
constexpr int OffsetsSubtracted = 671;
constexpr int OffsetsAvailable = 692;

QString ValueText(int tag, double value, bool withDollar, const QString& negative, bool isTotal)
{
    QString format = tag == TaxableIncome ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00");
    if (withDollar)
        format.prepend(QLatin1Char('$'));
    // The size is formatted without its sign; the suffix marks a negative value, so -50 with " /L"
    // reads "50.00 /L".
    QString text = FormatFloat(format, std::fabs(value));
    if (value < 0)
        text += negative;
    if (tag == OffsetsAvailable && text != QLatin1String("0.00"))
        text.prepend(QLatin1Char(' '));
    // The test looks at the rounded text, so 0.004 is blank just as 0 is.
    if (!isTotal && text.trimmed() == QLatin1String("0.00"))
        return QString();
    return text;
}

} // namespace EstimateTextsUnit

QString AssessValueText(int tag, double value)
{
    using namespace EstimateTextsUnit;
    const bool total = tag == GrossTaxPayable || tag == OffsetsSubtracted || tag == EstimateResultAmountField;
    return ValueText(tag, value, total || tag == TaxableIncome, QStringLiteral(" /L"), total);
}

QString OffsetValueText(double value)
{
    const QString text = FormatFloat(QStringLiteral("0.00"), value);
    return text.trimmed() == QLatin1String("0.00") ? QString() : text;
}

QString CheckListValueText(int tag, double value)
{
    using namespace EstimateTextsUnit;
    return ValueText(tag, value, tag == TaxableIncome || tag == EstimateResultAmountField, QStringLiteral(" /l"),
                     tag == EstimateResultAmountField);
}

int ErrorRowHeight(double textWidth, int listWidth)
{
    // For a text 900 wide in a list 507 wide, the wrap width is 400, which gives 2 wraps and a
    // height of 14 * 3 + 7 = 49. A list of 107 or narrower gets a single line, 21 high.
    const int wrapWidth = listWidth - 107;
    const int wraps = wrapWidth > 0 ? static_cast<int>(std::floor(textWidth / wrapWidth)) : 0;
    return 14 * (wraps + 1) + 7;
}

double LiscEntitlement(const QString& contributions)
{
    if (contributions.trimmed().isEmpty())
        return 0;
    // Commas are removed before parsing, and text that is no number counts as 0. "2,000" gives
    // 300, "5,000" gives 750 and is cut to 500, and "40" gives 6 and is raised to 10.
    const double amount = StrToFloatDef(QString(contributions).remove(QLatin1Char(',')), 0) * 0.15;
    if (amount > 500)
        return 500;
    if (amount > 0 && amount < 10)
        return 10;
    return amount;
}

QString LiscEstimateText(double estimate)
{
    if (estimate > 0)
        return QLatin1Char('$') + FormatFloat(QStringLiteral("#######0.00"), estimate);
    return QStringLiteral("$");
}

} // namespace EstimateTexts
