// The foreign income of the return brought up to date: the one routine of the income
// screens that the calculations, the summary and the reports call; and what the item 19
// and item 20 screens share: the No answer that clears a list and recomputes, and the
// row rules of the foreign income grids.
#pragma once

#include <QtCore/QString>

#include <initializer_list>
#include <span>

class QarnGrid;

// Rewrites the foreign-income labels of items 19 and 20, the foreign income tax offset
// and the total foreign tax paid from the grids and fields stored now; callers store
// their grids first.
void CalcForeignIncome();

// The No of a foreign income question: the fields cleared (asking first when they hold
// data) and, when cleared, the review labels hidden; the labels are recomputed whether
// or not the data was kept. True when the fields were cleared (or held nothing).
bool ClearForeignIncomeList(std::span<const int> fields, std::initializer_list<const char*> reviewLabels);

// The two rules of a foreign income grid's rows: deductions need an amount, foreign tax
// needs an amount above 0.
struct TForeignRowRules {
    int amount = 1;
    int deductions = 2;
    int tax = 3;
    const char* deductionsWithoutAmount = "";
    const char* taxWithoutAmount = "";
    // The amount counts as 0 only when its text is the whole number 0 (else by value).
    bool wholeNumberZero = false;
};

// The first row (from 1) that holds data and breaks a rule, with the rule's message;
// 0 when every such row passes. Every row is checked, the last one included.
int FirstBrokenForeignRow(const QarnGrid& grid, const TForeignRowRules& rules, QString& message);
