#include "screens/income/DepreciationPages.h"

#include "core/InterviewPosition.h"

namespace Depreciation {

QString PageCaption(int kind)
{
    constexpr int BusinessQuestion = 17;
    constexpr int LastBusinessScreen = 53;
    if (CurrentQuestion == BusinessQuestion && CurrentScreen >= 1 && CurrentScreen <= LastBusinessScreen)
        return QStringLiteral("15 \u2013 Income \u2013 Net income or loss from business");
    if (kind == 10)
        return QStringLiteral("Decline in value");
    if (kind == 11)
        return QStringLiteral("Depreciation \u2013 Business \u2013 Primary production");
    if (kind == 12)
        return QStringLiteral("Depreciation \u2013 Business \u2013 Non-primary production");
    if (kind >= FirstRentalKind && kind <= LastRentalKind)
        return QStringLiteral("Depreciation \u2013 Rental property");
    return QStringLiteral("Depreciation");
}

bool ReadPercentage(const QString& typed, double& value)
{
    QString text = typed.trimmed();
    if (const qsizetype percent = text.indexOf(QLatin1Char('%')); percent >= 0)
        text.truncate(percent);
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace Depreciation
