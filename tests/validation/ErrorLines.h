// The error list as the validation tests read it: each line with its page and help.
#pragma once

#include <QtCore/QString>

#include <ostream>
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
