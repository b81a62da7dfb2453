// The earnout arrangements of the CGT schedule: the check of the grid's rows and the
// schedule part written from its first row.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

// One row of the earnout grid (EarnoutGrid), as typed: the columns after Role.
struct TEarnoutRow {
    QString party;    // "Yes, as a buyer" or "Yes, as a seller"
    QString years;    // years of the arrangement
    QString year;     // the year of it the taxpayer is in
    QString proceeds; // total estimated capital proceeds
    QString amount;   // capital gain or loss under it; "-" first for a loss
    bool IsEmpty() const;
};

extern const QString EarnoutBuyer;
extern const QString EarnoutSeller;

// A refused row: its message and the EarnoutGrid column to focus; row counts from 1.
struct TEarnoutProblem {
    int row = 0;
    int column = 0;
    QString message;
};

// An optional leading minus and digits only, at least one digit.
bool IsEarnoutAmount(const QString& text);
// The first failure of the rows (empty rows skipped), in the order of the checks.
std::optional<TEarnoutProblem> CheckEarnoutRows(const QList<TEarnoutRow>& rows);
// Writes worksheet 469 record 1 and worksheet 2224 record 1 from the first data row
// (an empty row when the grid holds none).
void CreateCGTSchedule(const TEarnoutRow& first);
