/*
 * Checks text typed by the user without changing it or asking a server. The address test is a run
 * of refusals whose order matters, because later steps use the position found by earlier ones. The
 * user name test compares folded copies.
 */
#include "core/EmailChecks.h"

#include <algorithm>

#include "core/CoreSettings.h"

#include "QarnFramework/Common/RunTime.h"

namespace EmailChecksUnit {

bool DomainCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'-' || u == u'.' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

QString Folded(const QString& name)
{
    QString folded = name;
    folded.remove(QLatin1Char('@')).remove(QLatin1Char('.')).remove(QLatin1Char('_'));
    return folded.toLower();
}

} // namespace EmailChecksUnit

bool ValidateEmail(const QString& text)
{
    if (Trim(text).isEmpty())
        return true;
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    // Covers a missing "@" (-1) and one in first place (0).
    if (at <= 0)
        return false;
    if (text.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    if (text.contains(QStringLiteral("..")))
        return false;
    if (text.contains(QLatin1Char(' ')))
        return false;
    const QString domain = text.mid(at + 1);
    if (domain.indexOf(QLatin1Char('.')) <= 0)
        return false;
    for (QChar c : domain)
        if (!EmailChecksUnit::DomainCharacter(c))
            return false;
    const QChar dot = QLatin1Char('.');
    // The index at - 1 is valid because an "@" in first place was refused above.
    return text.front() != dot && text.back() != dot && text.at(at - 1) != dot;
}

bool MyGovUsernameTest(const QString& userName)
{
    const QString testName = EmailChecksUnit::Folded(MyGovTestUsername());
    // Without the empty test, a blank user name would match an unset setting.
    return !testName.isEmpty() && EmailChecksUnit::Folded(userName) == testName;
}

bool ValidMobileNumber(const QString& mobile)
{
    if (mobile.isEmpty())
        return true;
    if (mobile.length() != 10 || !mobile.startsWith(QLatin1String("04")))
        return false;
    // Compares with 0 to 9 rather than asking for any Unicode digit, so digits of other scripts
    // are refused.
    return std::all_of(mobile.begin(), mobile.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
