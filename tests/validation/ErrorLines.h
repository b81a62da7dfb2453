// The error list as the validation tests read it: each line with its page and help.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

struct TErrorLine {
    QString Text;
    int Page;
    int Help;
    bool operator==(const TErrorLine&) const = default;
};

void PrintTo(const TErrorLine& line, std::ostream* os);

// Every line in order; with a page, only the lines of that page.
std::vector<TErrorLine> ErrorLines(int page = 0);
// One "text | page | help" row a line, for failure messages.
QString DumpErrorLines();

// The text of a message of the table; with a label, as the line that carries it.
QString Msg(int id);
QString Msg(int id, const QString& label);
// How many lines read exactly the text.
int Count(const QString& text);

// A grid's cells stored in its list field, row after row.
void SetList(int field, const QStringList& cells);
QStringList Repeat(const QStringList& row, int times);

// Texts and amounts of a test case stored in their fields.
using TFieldTexts = std::vector<std::pair<int, const char*>>;
using TFieldAmounts = std::vector<std::pair<int, double>>;
void SetFields(const TFieldTexts& texts, const TFieldAmounts& amounts = {});

// Worksheet record (kind, number) stored with the texts and amounts, as a screen
// stores it (an untitled record gets its default title).
void AddRecord(int kind, int number, const TFieldTexts& texts, const TFieldAmounts& amounts = {});

// The lines one pass adds to a clean return (CleanReturn) after the setup.
std::vector<TErrorLine> PassLines(void (*pass)(), const std::function<void()>& setup);
// The line of a message of the table with its page and help; no label for nullptr.
TErrorLine Line(int msg, const char* label, int page, int help);
TErrorLine Line(int msg, const QString& label, int page, int help);
