/*
 * Reads the industry codes from the resource into one shared list and answers lookups in either
 * direction by scanning it from the front. InitialiseItemsBusinessAct has to run before a lookup:
 * until then, and after FreeItemsBusinessAct, lookups see an empty list and answer false.
 */
#include "core/IndustryCodes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/Resources.h"

#include <algorithm>
#include <memory>

namespace IndustryCodesUnit {

std::unique_ptr<QList<TIndustryCode>> List;

const QList<TIndustryCode>& Empty()
{
    static const QList<TIndustryCode> empty;
    return empty;
}

// Typographic dashes and quotes of the source become their plain forms.
void Plain(QString& line)
{
    const QChar enDash(0x2013);
    const QChar rightQuote(0x2019);
    if (!line.contains(enDash) && !line.contains(rightQuote))
        return;
    line.replace(QChar(0x16), QLatin1Char('-'));
    line.replace(enDash, QLatin1Char('-'));
    line.replace(rightQuote, QLatin1Char('\''));
}

} // namespace IndustryCodesUnit

void InitialiseItemsBusinessAct()
{
    if (IndustryCodesUnit::List)
        return;
    auto list = std::make_unique<QList<TIndustryCode>>();
    QStringList lines = ReadResourceLines(QStringLiteral("ANZSIC"));
    for (QString& line : lines)
        IndustryCodesUnit::Plain(line);
    // The lines come in pairs, the code and then its description; i + 1 < lines.size() leaves out
    // a last line without a partner. A pair whose first line is empty or not a number is skipped.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines.at(i).isEmpty())
            continue;
        int code = 0;
        if (TryStrToInt(lines.at(i), code))
            list->append({lines.at(i + 1), code});
    }
    // Stable, so entries whose descriptions differ only in letter case keep the resource's order
    // and IndustryCodeOfDescription keeps finding the same one first.
    std::stable_sort(list->begin(), list->end(), [](const TIndustryCode& a, const TIndustryCode& b) {
        return QString::compare(a.Description, b.Description, Qt::CaseInsensitive) < 0;
    });
    IndustryCodesUnit::List = std::move(list);
}

const QList<TIndustryCode>& ItemsBusinessAct()
{
    return IndustryCodesUnit::List ? *IndustryCodesUnit::List : IndustryCodesUnit::Empty();
}

void FreeItemsBusinessAct()
{
    IndustryCodesUnit::List.reset();
}

bool IndustryCodeOfDescription(const QString& description, int& code)
{
    for (const TIndustryCode& entry : ItemsBusinessAct()) {
        if (QString::compare(entry.Description, description, Qt::CaseInsensitive) == 0) {
            code = entry.Code;
            return true;
        }
    }
    return false;
}

// When several entries share a code, the alphabetically first description wins, because the scan
// follows the sorted list.
bool IndustryDescriptionOfCode(int code, QString& description)
{
    for (const TIndustryCode& entry : ItemsBusinessAct()) {
        if (entry.Code == code) {
            description = entry.Description;
            return true;
        }
    }
    return false;
}
