/*
 * Chooses the banner text for depreciation pages and parses a typed ownership percentage.
 * PageCaption turns a worksheet kind into a caption and passes it through BannerCaption, so on the
 * business question's screens the current interview position overrides the kind.
 */
#include "screens/income/DepreciationPages.h"

#include "core/InterviewPosition.h"

namespace Depreciation {

QString BannerCaption(const QString& caption)
{
    constexpr int BusinessQuestion = 17;
    constexpr int LastBusinessScreen = 53;
    if (CurrentQuestion == BusinessQuestion && CurrentScreen >= 1 && CurrentScreen <= LastBusinessScreen)
        return QStringLiteral("15 \u2013 Income \u2013 Net income or loss from business");
    return caption;
}

QString PageCaption(int kind)
{
    QString caption = QStringLiteral("Depreciation");
    if (kind == 10)
        caption = QStringLiteral("Decline in value");
    else if (kind == 11)
        caption = QStringLiteral("Depreciation \u2013 Business \u2013 Primary production");
    else if (kind == 12)
        caption = QStringLiteral("Depreciation \u2013 Business \u2013 Non-primary production");
    else if (kind >= FirstRentalKind && kind <= LastRentalKind)
        caption = QStringLiteral("Depreciation \u2013 Rental property");
    return BannerCaption(caption);
}

bool ReadPercentage(const QString& typed, double& value)
{
    QString text = typed.trimmed();
    // Text from the first percent sign on is dropped, so "50 %" gives 50. Text that is no number
    // returns false and leaves value at 0.
    if (const qsizetype percent = text.indexOf(QLatin1Char('%')); percent >= 0)
        text.truncate(percent);
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace Depreciation
