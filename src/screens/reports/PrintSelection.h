// What the print selection ticks and prints: the rules that tick a fixed box when the
// return holds its part, and the run that prints the ticked boxes onto one job, with
// the worksheet and capital gains steps. Printing reads worksheets without storing
// anything back and gives the fields it borrows back as they were, also on failure.
#pragma once

#include <QtCore/QString>

class IPrintSelectionJob;

// Whether the fixed box of that name ("TaxReturnPages", "Worksheets") is ticked when
// the page shows.
bool PrintItemPreSelected(const QString& boxName);
// Field 2475 (the additional schedule's payment summaries) becomes a copy of the
// payment summaries of field 404 when they are more than the return form holds (5),
// else an empty list.
void PrepareItemsToPrint();

class TPrintRun {
public:
    explicit TPrintRun(IPrintSelectionJob& job) : FJob(job) {}
    // One ticked box, by its name: a fixed box's templates (by the steps of its part) or
    // its own template. The next template then appends to the report.
    void PrintItem(const QString& name, const QString& templateName);

    // The steps of the boxes "Worksheets" and "CGT".
    void PrintWorksheets();
    void PrintCapitalGains();

private:
    // A template that fails to load or prepare is left out (and logged); the others still print.
    void PrintReport(const QString& name);
    void PrintSuperCoWorksheets();
    void PrintForestrySchemes();

    IPrintSelectionJob& FJob;
    // The first template loaded clears the report's pages.
    bool firstReport = true;
};
