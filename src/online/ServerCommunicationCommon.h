// What the service clients do with a failure: an exception text is logged, mapped to a
// short client code through the embedded list ERROR_CODES and shown in one error box;
// a server's own code and message are shown through ProcessServerError. Online actions
// run with the busy cursor through DoCursorHandling.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <exception>
#include <functional>

// The generic client-side code, the help topic of the troubleshooting guide and the
// server's "update the program" code.
constexpr int GenericClientErrorCode = 1030;
constexpr int OnlineHelpContext = 301;
constexpr int UpdateRequiredErrorCode = 3067;

// The text with its marked part (from the first "|" to the last on a line) removed, trimmed.
QString GetErrorDesc(const QString& text);
// The first match of pattern in text with every "#" and "|" removed, trimmed; empty
// when nothing matches.
QString GetSubCode(const QString& text, const QString& pattern);
// The inverted list: one "description=code" line per row of the named list. Raises
// EResNotFound when the list is not embedded.
QStringList InitErrorMessages(const QString& listName = QStringLiteral("ERROR_CODES"));
// The client code of an exception text ("8752-111" for a socket error); empty when no row
// matches. Raises as InitErrorMessages.
QString GetErrorCode(const QString& text, const QString& listName = QStringLiteral("ERROR_CODES"));

// The text a caught exception carries.
QString ExceptionText(const std::exception& error);

// Logs the exception text (only it), maps it and shows one error box for the process
// ("connectivity", "lodgement", ...); returns the "code: message" text. Never raises: a
// list that cannot be read counts as no match. address is not used.
QString HandleWebServiceError(const QString& address, const QString& processName, const QString& exceptionText,
                              const QString& listName = QStringLiteral("ERROR_CODES"));
// Shows the box for a code and message; returns "code: message".
QString ProcessServerError(int code, const QString& message, const QString& processName, bool withHelp);

// The main window's cursor, installed by the shell; the defaults do nothing.
struct TOnlineCursorHooks {
    std::function<void()> SetBusyCursor = [] {};
    std::function<void()> SetDefaultCursor = [] {};
};
TOnlineCursorHooks& OnlineCursorHooks();

// Runs routine with the busy cursor; the default cursor comes back on every path, and an
// exception goes on to the caller.
void DoCursorHandling(const std::function<void()>& routine);
bool DoCursorHandling(const std::function<bool()>& routine);
