/*
 * Builds the text of a failed test and appends it to the shared error list, writing the page and
 * help context to two parallel lists at the same index. AddErrStr takes its text from a table read
 * once from a resource, formats it and then puts in the item label, while AddVError asks ZLTEdit
 * for the text. Both end in AddErrToList, which enforces the line limit. WarningExists reads
 * finished lines back, so it relies on the rule code standing first in the line.
 */
#include "validation/ErrorMessages.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/ErrorList.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/Resources.h"
#include "validation/ZLTEdit.h"

#include <QtCore/QHash>

namespace ErrorMessagesUnit {

const QString ItemPlaceholder = QStringLiteral("<<Item>>");

// The table is "id<TAB>text" lines; the texts keep their blanks exactly.
const QHash<int, QString>& MessageTable()
{
    // Filled on the first call and kept until the program ends. An id that occurs twice keeps its
    // last text, because insert replaces the earlier one.
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        for (const QString& line : ReadResourceLines(QStringLiteral("ValidationMessages"))) {
            // Only the first tab splits the line, so the text may hold further tabs. A line with
            // no tab, nothing before it or no number there is skipped.
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            int id = 0;
            if (tab > 0 && TryStrToInt(line.left(tab), id))
                t.insert(id, line.mid(tab + 1));
        }
        return t;
    }();
    return table;
}

void InsertItem(QString& text, const QString& item)
{
    if (item.isEmpty())
        return;
    if (NeedReplaceItemInErrStr(text)) {
        QString result;
        ReplaceItemInErrStr(text, item, result);
        text = result;
    } else {
        text += QStringLiteral(" (") + item + QLatin1Char(')');
    }
}

QString MessageText(int msgId, int pageIndex, int altMsgId)
{
    // The alternative id replaces msgId completely: if it has no text, the fallback line names the
    // alternative id and the text of msgId is not tried.
    const int id = altMsgId != 0 ? altMsgId : msgId;
    QString text = LoadValidationMessage(id);
    if (text.isEmpty())
        text = QStringLiteral("Res ID: %1  ScreenID: %2").arg(id).arg(pageIndex);
    return text;
}

} // namespace ErrorMessagesUnit

QString LoadValidationMessage(int id)
{
    return ErrorMessagesUnit::MessageTable().value(id);
}

bool ErrorListFull()
{
    return ErrorList().size() >= MaxErrors;
}

void AddErrToList(const QString& text, int pageIndex, int helpContext)
{
    // Checked before the append, so the index used for the two side lists stays below MaxErrors.
    if (ErrorListFull())
        return;
    ErrorList().append(text);
    const qsizetype i = ErrorList().size() - 1;
    ErrorScreenIds()[i] = pageIndex;
    ErrorHelpContexts()[i] = helpContext;
}

void AddErrStr(int msgId, int pageIndex, int helpContext, int altMsgId, const QString& item)
{
    // The empty argument list makes the other overload skip Format, so a "%" in the message text
    // stays literal.
    AddErrStr(msgId, pageIndex, helpContext, altMsgId, item, QVariantList());
}

void AddErrStr(int msgId, int pageIndex, int helpContext, int altMsgId, const QString& item,
               const QVariantList& args)
{
    // A line that would be dropped is not built.
    if (ErrorListFull())
        return;
    QString text = ErrorMessagesUnit::MessageText(msgId, pageIndex, altMsgId);
    // Formatted before the label goes in: a "%" in user text is never a directive.
    if (!args.isEmpty())
        text = Format(text, args);
    ErrorMessagesUnit::InsertItem(text, item);
    AddErrToList(text, pageIndex, helpContext);
}

void AddVError(const QString& rule, int pageIndex, int helpContext, const QString& label)
{
    if (ErrorListFull())
        return;
    QString line = rule + QStringLiteral(" - ") + ZLTEdit().GetMessage(rule);
    if (!label.isEmpty())
        line += QStringLiteral(" (") + label + QLatin1Char(')');
    AddErrToList(line, pageIndex, helpContext);
}

bool NeedReplaceItemInErrStr(const QString& text)
{
    return text.contains(ErrorMessagesUnit::ItemPlaceholder);
}

void ReplaceItemInErrStr(const QString& text, const QString& item, QString& result)
{
    result = text;
    const qsizetype at = result.indexOf(ErrorMessagesUnit::ItemPlaceholder);
    if (at >= 0)
        result.replace(at, ErrorMessagesUnit::ItemPlaceholder.size(), item);
}

bool WarningExists(const QString& code)
{
    // The blank ends the code: "W101" must not match a line that begins "W1015 - ".
    const QString prefix = code + QLatin1Char(' ');
    for (const QString& line : ErrorList()) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool TestW1015()
{
    if (IsNULL(DateOfBirthField))
        return false;
    // Only a birth date after the limit is rejected; one on the limit day itself still qualifies.
    TDateTime birth = 0;
    // A text that is no date cannot show the taxpayer was born in time.
    if (!TryStrToDate(GetFieldStr(DateOfBirthField), birth) || birth > SuperIncomeStreamTaxOffsetEarliestDOBfor60StartDate())
        return false;
    if (!IsGreaterThanZero(2417))
        return false;
    if (!(IsNULL(2436) || IsZero(2436, false)))
        return false;
    if (!(IsNULL(SuperIncomeStreamOffsetField) || IsZero(SuperIncomeStreamOffsetField, false)))
        return false;
    return SISIncomeIsPresent();
}
