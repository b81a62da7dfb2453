// What the pages of the deferred business loss item share: the worksheet each test
// page opens, the ruling fields a branch clears and the activity line at the top.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

#include <initializer_list>

namespace DeferredLoss {
constexpr int EntryPage = 1805;
constexpr int AnotherActivityPage = 1815;
constexpr int SummaryPage = 1816;
constexpr int IncomeTestReviewPage = 1818;
constexpr int SoleTraderSplitPage = 1819;
} // namespace DeferredLoss

// The item's fields: the activity slots, totals, grid, worksheets and splits.
extern const std::span<const int> DeferredLossItemFields;

// "Business activity:" and the open worksheet's description: a label on the test pages,
// a read-only edit on the ruling page.
extern const TControlDef DeferredLossActivityLine;
extern const TControlDef DeferredLossActivityEdit;

// The test pages open the worksheet last left while the user is returning to it, else
// worksheet 1.
void OpenDeferredLossWorksheet();
// The ruling of the Commissioner's discretion: 724, 727, 726.
void ClearDeferredLossRuling();
// Ticking one of the boxes unticks the others.
void ExcludeEachOther(TQuestionScreen& screen, std::initializer_list<const char*> boxes);
bool AnyTicked(const TQuestionScreen& screen, std::initializer_list<const char*> boxes);
// One test page of the chain: the activity line over its own rows.
enum class TActivityShown { Label, Edit };
class TDeferredLossTestScreen : public TQuestionScreen {
public:
    TDeferredLossTestScreen(QWidget* owner, std::span<const TControlDef> rows,
                            TActivityShown shown = TActivityShown::Label);
    void ChildFormCreate(QObject*);
};

// Pages 1817 and 1819: a deferred total split into investing, rental and the rest; the
// three must be given and add up to the total.
class TDeferredLossSplitScreen : public TQuestionScreen {
public:
    // totalField: the read-only total; splitFields: investing, rental, other;
    // totalName: how the mismatch message names the total.
    TDeferredLossSplitScreen(QWidget* owner, int totalField, const int (&splitFields)[3], const char* totalName);
    void CheckValid(QObject*, TCloseAction&);

private:
    const char* fTotalName;
};
