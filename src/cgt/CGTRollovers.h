// Scrip-for-scrip rollovers (page 2106) and the exemption and rollover codes of the
// return (page 2112).
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace ScripCols {
constexpr int Description = 0;
constexpr int CostBase = 1;
constexpr int MarketValue = 2;
constexpr int Cash = 3;
constexpr int Proceeds = 4;
constexpr int WorksheetKind = 5;
constexpr int WorksheetNumber = 6;
constexpr int Count = 7;
} // namespace ScripCols

// Whether a share or trust worksheet has a scrip-for-scrip rollover with the gain deferred.
bool ScripRolloverExists();
QList<QStringList> LoadScripRows();
// The first row (from 0) whose capital proceeds differ from market value plus cash.
std::optional<int> CheckScripRows(const QList<QStringList>& rows);
// Market value and cash back into each row's worksheet.
void StoreScripRows(const QList<QStringList>& rows);
// Fields 1136 to 1139 of worksheet 469 and 745 of worksheet 2224; no rows: not chosen.
void CreateScripSchedule(const QList<QStringList>& rows);
// The earnout arrangements when no active asset exists: list 2873 and their fields of
// the two schedule worksheets.
void ClearEarnoutFields();

// Exemption and rollover codes -----------------------------------------------------------------

constexpr int ExemptionAppliedYes = 2952;
constexpr int ExemptionAppliedNo = 2981;

struct TExemptionCode {
    char letter;
    int field; // 0: none
    bool user;
};
// The sixteen codes with their fields (E has none), in the order of the page.
const QList<TExemptionCode>& ExemptionCodes();

// Puts the letter into its field (ticked) or clears it, then adjusts 2952 and 2981.
void SetExemptionCode(const TExemptionCode& code, bool ticked);
// 2952 and 2981 as a ticked or unticked box of a code leaves them, without its field.
void AdjustExemptionApplied(bool ticked);

// The codes the program sets from the return: A, B, C, D, F, R and X.
struct TProgramCodes {
    bool A = false, B = false, C = false, D = false, F = false, R = false, X = false;
};
TProgramCodes ScanExemptionCodes();
