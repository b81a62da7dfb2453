// The business depreciation summary (page 1745) without widgets: which of its boxes
// hold amounts, where Next goes and which flags it changes, and the reconciliation
// figures it hands to page 1720.
#pragma once

#include <QtCore/QString>

#include <array>
#include <optional>

namespace DepreciationSummary {

constexpr int ReconciliationOpenedField = 2371; // the reconciliation page was opened once
constexpr int ValuesResetField = 2378;
constexpr int SmallBusinessEnteredField = 2379;
constexpr int SmallBusinessModeField = 2577;
constexpr int SmallBusinessSummaryPage = 1744;
constexpr int ReconciliationPage = 1720;
constexpr int DefaultReturnPage = 1708;

// The boxes of the instant write-off and the general small business pool, and of the
// low-value pool and general depreciation, by field.
constexpr std::array<int, 8> SmallBusinessBoxes = {1379, 1380, 1454, 1455, 1381, 1382, 1456, 1457};
constexpr std::array<int, 10> OtherBoxes = {1377, 1378, 1388, 1389, 1363, 1364, 952, 953, 1365, 1366};

// A box has an amount when its trimmed text is neither empty nor "0".
bool HasAmount(const QString& boxText);

struct TFlags {
    bool reconciliationOpened = false; // 2371
    bool valuesReset = false;          // 2378
    bool smallBusinessMode = false;    // 2577
};

enum class TQuestion { None, SmallBusinessReset, NoAmountsReset };
enum class TTarget { Stay, SmallBusinessSummary, Reconciliation, ReturnPage };

struct TDecision {
    TTarget target = TTarget::Stay;
    // The flags' new states; none where the flag is left alone.
    std::optional<bool> smallBusinessEntered; // 2379
    std::optional<bool> smallBusinessMode;    // 2577
    std::optional<bool> valuesReset;          // 2378
    bool calculateReconciliation = false;
    // The accounting figures emptied (ResetValues, which ticks 2378).
    bool resetValues = false;
    // The depreciation worked out again in the small business mode.
    bool recalculateDepreciation = false;
};

// The question Next must ask first, from the amounts and the flags.
TQuestion QuestionFor(bool smallBusiness, bool other, const TFlags& flags);
// Next's outcome; answer: the user's Yes to the question (ignored when none is asked).
TDecision Decide(bool smallBusiness, bool other, const TFlags& flags, bool answer);

// 2372 to 2377 as decimal text from the boxes' texts (an empty box as 0).
void CalculateReconciliationValues(const std::array<QString, 10>& otherBoxTexts);
// Fields 336, 337 and 1359 to 1362 := 0; ticks 2378.
void ResetValues();

extern const QString SmallBusinessResetQuestion;
extern const QString NoAmountsResetQuestion;

} // namespace DepreciationSummary
