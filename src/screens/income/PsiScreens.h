// What the pages of the personal services income item share: the test questions as
// one table-driven Yes/No screen, and the three grids' column sections.
#pragma once

#include "screens/common/QuestionScreen.h"

#include "core/MoneyMath.h"

#include <initializer_list>

class QarnGrid;

namespace PsiScreens {
constexpr int ExcludedPage = 1610;
constexpr int RulesApplyPage = 1611;

// Stores a sum of one of the tables into its field: always when every, else only when it
// differs from what the field holds (an empty field holds 0).
void StoreSum(int field, MoneyMath::TAmount sum, bool every);
} // namespace PsiScreens

// One test question: Yes ticks its box (and unticks its partner), clears the answers of
// the later tests and their review labels; No records the No answer and moves on.
struct TPsiTest {
    int yesBox = 0;
    int noBox = 0;           // 0: No only unticks the Yes box
    std::initializer_list<int> clearOnYes;
    std::initializer_list<int> untickOnYes;
    std::initializer_list<const char*> laterLabels;
    int yesTarget = 0;
    int noTarget = 0;
};

class TPsiTestScreen : public TQuestionScreen {
public:
    TPsiTestScreen(QWidget* owner, std::span<const TControlDef> rows, const TPsiTest& test);
    void UserYesNo(QObject* sender);

protected:
    // The page No leads to; the table's unless a screen decides otherwise.
    virtual int NoTarget() const { return fTest.noTarget; }

private:
    const TPsiTest& fTest;
};

// The attention label "YellowLbl" shows the section of the column the user is in.
void FollowColumnSections(TQuestionScreen& screen, QarnGrid* grid);
