// Reporting a failed validation or audit test: one line appended to the error list
// (core/ErrorList.h) with the page that fixes it and the help topic of the message.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantList>

// The text of a validation or audit message of the message table; empty when the table
// has none for the id.
QString LoadValidationMessage(int id);

// The list holds MaxErrors lines: a further line would be dropped.
bool ErrorListFull();
// Appends the line with its page index and help context; a full list (MaxErrors lines)
// drops it silently.
void AddErrToList(const QString& text, int pageIndex, int helpContext);
// The line from the message table: the alternative id (when not 0) instead of msgId; an
// item label replaces the first "<<Item>>" or is appended in brackets.
void AddErrStr(int msgId, int pageIndex, int helpContext, int altMsgId = 0, const QString& item = QString());
// The same with format arguments: the message text is formatted first, then the label
// (user text) is inserted as it is.
void AddErrStr(int msgId, int pageIndex, int helpContext, int altMsgId, const QString& item,
               const QVariantList& args);
// The line "<rule> - <message of the rule>", with the label in brackets when given.
void AddVError(const QString& rule, int pageIndex, int helpContext, const QString& label = QString());

bool NeedReplaceItemInErrStr(const QString& text);
void ReplaceItemInErrStr(const QString& text, const QString& item, QString& result);

// Some line of the list begins with the code and one blank (letter case ignored).
bool WarningExists(const QString& code);
// The condition of warning W1015: born by 30/06/1954, field 2417 above zero, fields 2436
// and 109 empty or zero, and an income stream worksheet holding an amount.
bool TestW1015();
