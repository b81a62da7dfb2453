// The joint income groups' deduction totals, by worksheet field, that the solely earned
// deductions page measures its non-business column against. The program's return model
// keeps them (its joint income groups' totals); tests may install their own.
#pragma once

#include <QtCore/QHash>

#include <functional>

struct TSuperCoJointTotalsSource {
    // Field -> total over every joint income group; by default from the stored worksheets.
    std::function<QHash<int, double>()> Load;
};
TSuperCoJointTotalsSource& SuperCoJointTotalsSource();
