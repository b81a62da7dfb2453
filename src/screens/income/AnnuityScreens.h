// What the item 7 pages share: No on a question clears its worksheets and puts the
// totals and review markers right, and a worksheet's title follows its payer's name
// with the prefix of a downloaded or rolled-over worksheet.
#pragma once

#include <QtCore/QString>

#include <initializer_list>
#include <span>

constexpr int SuperIncomeStreamKind = 1675;
constexpr int AnnuityKind = 1680;
constexpr int SuperLumpSumPage = 2901;
constexpr int AnnuitySummaryPage = 1008;

// The No branch: the worksheet fields cleared with the item's question; when cleared,
// the summary list too (with emptySummary), the totals worked out again and the
// markers of the questions named removed. True when cleared (or empty).
bool ClearAnnuityWorksheets(std::span<const int> fields, bool emptySummary, std::initializer_list<const char*> markers);
// The title (field 710) for the payer's name: "(PRE-FILL) " on a downloaded worksheet,
// "(ROLLOVER) " on one brought over by rollover, none on a typed one.
void SetAnnuityWorksheetTitle(const QString& payersName);
// The item has data: the summary follows the last question.
bool AnnuityItemHasData();
