#include "ErrorLines.h"

#include "core/ErrorList.h"

void PrintTo(const TErrorLine& line, std::ostream* os)
{
    *os << line.Text.toStdString() << " | " << line.Page << " | " << line.Help;
}

std::vector<TErrorLine> ErrorLines(int page)
{
    std::vector<TErrorLine> lines;
    for (qsizetype i = 0; i < ErrorList().size(); ++i) {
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
