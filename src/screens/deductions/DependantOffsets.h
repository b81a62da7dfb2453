// The invalid and invalid carer offset (T6) and the spouse super contributions offset
// (T3) as the screens work them out: one dependant row, the entry routing by adjusted
// taxable income, and the 18% offset.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace DependantOffsets {

// Adjusted taxable income above this (strictly) bars the offset.
constexpr double ATIThreshold = 150000;

// One dependant row at a share in per cent: the most for the days maintained, less a
// quarter of the dependant's income above 282.
double RowOffset(double days, double ati, double share);

// The taxpayer's share of row (from 1) in per cent: 100, or the "Yours" cell of the share
// list (3 cells a row) when care was shared and the share row names the same dependant.
double ShareOf(int row, const QString& name, bool sharedCare, const QStringList* shares);

// What the entry question of T6 knows.
struct TATIState {
    bool taxpayerKnown = false;
    double taxpayerATI = 0;
    bool spouseEntered = false;
    bool spouseKnown = false;
    bool combinedKnown = false;
    double combinedATI = 0;
};
// The page after Yes on page 6401: the income-test review, the spouse's details, the
// not-entitled pages or the dependants grid.
int EntryPage(const TATIState& state);
// The page after the spouse's details (6408): the couple above the threshold or the grid.
int AfterSpousePage(const TATIState& state);
// The state from the field store.
TATIState CurrentATIState();

// The spouse super contributions offset: 18% of the contributions up to a limit that
// shrinks from 3,000 as the spouse's income passes 10,800; whole dollars, halves up.
double SpouseContributionsOffset(double spouseIncome, double contributions);

} // namespace DependantOffsets
