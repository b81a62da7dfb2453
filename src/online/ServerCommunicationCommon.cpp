#include "online/ServerCommunicationCommon.h"

#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/Resources.h"
#include "core/VariableManager.h"

#include "platform/TextError.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>

namespace ServerCommunicationCommonUnit {

const QString Caption = QStringLiteral("Qarn 2015");
const QString GeneralMessage = QStringLiteral("A problem has occurred. Please Try again.");

bool WithoutHelpDeskHint(int code)
{
    return code == 5071 || code == 5072 || code == 5073 || code == 5074 || code == 5077;
}

// The list is ANSI text.
QStringList ErrorCodeRows(const QString& listName)
{
    return SplitTextLines(QString::fromLatin1(ReadResourceBytes(listName)));
}

} // namespace ServerCommunicationCommonUnit

QString GetErrorDesc(const QString& text)
{
    static const QRegularExpression marked(QStringLiteral("\\|(.*)\\|"));
    if (!marked.isValid())
        return text;
    QString result = text;
    result.replace(marked, QString());
    return result.trimmed();
}

QString GetSubCode(const QString& text, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    if (!expression.isValid())
        return {};
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return {};
    QString value = match.captured(0);
    value = value.remove(QLatin1Char('#')).trimmed();
    return value.remove(QLatin1Char('|')).trimmed();
}

QStringList InitErrorMessages(const QString& listName)
{
    QStringList inverted;
    for (const QString& row : ServerCommunicationCommonUnit::ErrorCodeRows(listName)) {
        const int equals = row.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        inverted.append(GetErrorDesc(row.mid(equals + 1)) + QLatin1Char('=') + row.left(equals));
    }
    return inverted;
}

QString GetErrorCode(const QString& text, const QString& listName)
{
    const QStringList inverted = InitErrorMessages(listName);
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const QString description = GetErrorDesc(flat);
    QString code;
    for (const QString& line : inverted) {
        const int equals = line.lastIndexOf(QLatin1Char('='));
        if (line.left(equals).compare(description, Qt::CaseInsensitive) == 0) {
            code = line.mid(equals + 1);
            break;
        }
    }
    if (code == QLatin1String("8752")) {
        const QString sub = GetSubCode(flat, QStringLiteral("\\#(\\s)*\\|(\\d+)\\|"));
        if (!sub.isEmpty())
            code += QLatin1Char('-') + sub;
    }
    return code;
}

QString ExceptionText(const std::exception& error)
{
    if (const auto* text = dynamic_cast<const ETextError*>(&error))
        return text->Text();
    return QString::fromUtf8(error.what());
}

QString HandleWebServiceError(const QString& address, const QString& processName, const QString& exceptionText,
                              const QString& listName)
{
    Q_UNUSED(address);
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, exceptionText);
    const auto mapped = [&](const QString& text) {
        try {
            return GetErrorCode(text, listName);
        } catch (const std::exception& error) {
            // A client must never raise: without the list every text is unknown.
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                     QStringLiteral("The error code list cannot be read: ") + QString::fromUtf8(error.what()));
            return QString();
        }
    };
    const QString general = ServerCommunicationCommonUnit::GeneralMessage;
    if (exceptionText == QLatin1String("Invalid file format")
        || exceptionText == QLatin1String("An invalid character was found in text content")) {
        const QString code = mapped(exceptionText);
        const QString message = code.isEmpty() ? QStringLiteral("Unknown Exception") : general + QStringLiteral(" (Code:%1)").arg(code);
        return ProcessServerError(GenericClientErrorCode, message, processName, true);
    }
    if (exceptionText == QLatin1String("Unable to store ASID")) {
        const QString code = mapped(exceptionText);
        const QString message = code.isEmpty() ? QStringLiteral("Unknown Exception") : general + QStringLiteral(" (Code: c%1)").arg(code);
        return ProcessServerError(GenericClientErrorCode, message, processName, true);
    }
    // A time-out shows the one box with its mapped code, not a second general one first.
    QString text = exceptionText;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString code = mapped(text);
    const QString message = code.isEmpty() ? QStringLiteral("Unknown Exception") : general + QStringLiteral(" (Code: c%1)").arg(code);
    return ProcessServerError(GenericClientErrorCode, message, processName, true);
}

QString ProcessServerError(int code, const QString& message, const QString& processName, bool withHelp)
{
    using namespace ServerCommunicationCommonUnit;
    const QString shown = message.trimmed().isEmpty() ? GeneralMessage : message;
    const QString text = QString::number(code) + QStringLiteral(": ") + shown;
    if (code == UpdateRequiredErrorCode) {
        qarnMessageDlg(shown, mtInformation, mbOK, OnlineHelpContext, Caption);
        return text;
    }
    QString box = QStringLiteral("An error has occurred during the %1 process.").arg(processName) + QStringLiteral("\n\n") + text;
    if (!WithoutHelpDeskHint(code)) {
        box += QStringLiteral("\n\n\nPress Help to read the troubleshooting guide.");
        const QString call =
            TVariableManager::HelpDeskSentence(QStringLiteral("If the problem persists call the Qarn IT Help Desk on %1"));
        if (!call.isEmpty())
            box += QStringLiteral("\n\n") + call;
    }
    if (withHelp)
        qarnMessageDlg(box, mtError, mbOK | mbHelp, OnlineHelpContext, Caption);
    else
        qarnMessageDlg(box, mtError, mbOK, 0, Caption);
    return text;
}

TOnlineCursorHooks& OnlineCursorHooks()
{
    static TOnlineCursorHooks hooks;
    return hooks;
}

void DoCursorHandling(const std::function<void()>& routine)
{
    OnlineCursorHooks().SetBusyCursor();
    const auto restore = qScopeGuard([] { OnlineCursorHooks().SetDefaultCursor(); });
    routine();
}

bool DoCursorHandling(const std::function<bool()>& routine)
{
    bool result = false;
    DoCursorHandling(std::function<void()>([&] { result = routine(); }));
    return result;
}
