/*
 * Turns the global error list into values that tests can compare and print, and puts test data
 * into the field store. ErrorLines joins the list's text, page and help into one record per line,
 * and the dump is built on it. Msg and Line compose the expected side from the message table, so
 * tests need not repeat its wording.
 */
#include "ErrorLines.h"
#include "FilledReturn.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "validation/ErrorMessages.h"

// Googletest finds this by argument lookup, so it must stay in the namespace of TErrorLine;
// otherwise a failure would print raw bytes.
void PrintTo(const TErrorLine& line, std::ostream* os)
{
    *os << line.Text.toStdString() << " | " << line.Page << " | " << line.Help;
}

std::vector<TErrorLine> ErrorLines(int page)
{
    std::vector<TErrorLine> lines;
    for (qsizetype i = 0; i < ErrorList().size(); ++i) {
        // The three lists run in parallel: the same index gives a line's text, page and help.
        const TErrorLine line{ErrorList().at(i), ErrorScreenIds()[size_t(i)], ErrorHelpContexts()[size_t(i)]};
        if (page == 0 || line.Page == page)
            lines.push_back(line);
    }
    return lines;
}

QString DumpErrorLines()
{
    QString text;
    for (const TErrorLine& l : ErrorLines())
        text += QStringLiteral("%1 | %2 | %3\n").arg(l.Text).arg(l.Page).arg(l.Help);
    return text;
}

QString Msg(int id)
{
    return LoadValidationMessage(id);
}

QString Msg(int id, const QString& label)
{
    return Msg(id) + QStringLiteral(" (") + label + QLatin1Char(')');
}

int Count(const QString& text)
{
    int n = 0;
    for (const QString& line : ErrorList())
        n += line == text ? 1 : 0;
    return n;
}

void SetList(int field, const QStringList& cells)
{
    // The field has to be of list type before it is given a list.
    InitField(field, dtList);
    SetFieldLst(field, new QStringList(cells));
}

QStringList Repeat(const QStringList& row, int times)
{
    QStringList cells;
    for (int i = 0; i < times; ++i)
        cells += row;
    return cells;
}

void SetFields(const TFieldTexts& texts, const TFieldAmounts& amounts)
{
    for (const auto& [field, text] : texts)
        SetFieldStr(field, QString::fromLatin1(text));
    for (const auto& [field, value] : amounts)
        SetFieldVal(field, value);
}

void AddRecord(int kind, int number, const TFieldTexts& texts, const TFieldAmounts& amounts)
{
    // The texts and amounts must go in between creating and freeing the record.
    CreateWorksheet(kind, number);
    SetFields(texts, amounts);
    FreeWorksheet(kind, number);
}

std::vector<TErrorLine> PassLines(void (*pass)(), const std::function<void()>& setup)
{
    CleanReturn();
    setup();
    // Cleared after the setup, so the result holds only what the pass itself adds.
    ClearErrorList();
    pass();
    return ErrorLines();
}

TErrorLine Line(int msg, const char* label, int page, int help)
{
    return {label ? Msg(msg, QString::fromLatin1(label)) : Msg(msg), page, help};
}

TErrorLine Line(int msg, const QString& label, int page, int help)
{
    return {Msg(msg, label), page, help};
}
