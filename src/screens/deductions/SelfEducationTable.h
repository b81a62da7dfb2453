// The five category tables of D4 (pages 3903 to 3907): the same two columns over the
// category's list field; Next makes the category's total and goes to the next chosen
// category.
#pragma once

#include "screens/deductions/WorkExpenseTable.h"
#include "shell/ScreenClasses.h"

class TSelfEducationTable : public TWorkExpenseTable {
public:
    // category 1..5 for A..E.
    TSelfEducationTable(QWidget* owner, int category, std::span<const TControlDef> above);

    void FormCreate(QObject*);
    void FormShow(QObject*);
    void CheckValid(QObject*, TCloseAction&);
    void UserYesNo(QObject*);

private:
    int fCategory;
};

// The intro of a category table.
TControlDef SelfEducationIntro(const char* text);
