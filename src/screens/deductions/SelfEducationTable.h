// The five category tables of D4 (pages 3903 to 3907): the same two columns over the
// category's list field; leaving makes the category's total, Next goes to the next chosen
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
    // The category's total and the item's claim from the table as left, by every way off.
    void StoreControls(QObject*);

private:
    int fCategory;
};

// The intro of a category table.
TControlDef SelfEducationIntro(const char* text);
