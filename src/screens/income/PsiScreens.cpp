/*
 * Turns a TPsiTest table into a working Yes/No page: the answer ticks, unticks and clears the
 * fields the table lists, picks the target and ends in ShowPage().
 */
#include "screens/income/PsiScreens.h"

#include "Morvik/XGrid.h"
#include "core/ReviewLabels.h"

// fTest is kept as a reference, so the table passed in must outlive the screen.
TPsiTestScreen::TPsiTestScreen(QWidget* owner, std::span<const TControlDef> rows, const TPsiTest& test)
    : TQuestionScreen(owner), fTest(test)
{
    BuildForm(rows);
}

void TPsiTestScreen::UserYesNo(QObject* sender)
{
    RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
    if (IsYes(sender)) {
        SetFieldChecked(fTest.yesBox);
        if (fTest.noBox)
            SetFieldUnchecked(fTest.noBox);
        for (int field : fTest.untickOnYes)
            SetFieldUnchecked(field);
        for (int field : fTest.clearOnYes)
            ClearField(field);
        for (const char* label : fTest.laterLabels)
            RemoveReviewLabelVisible(QLatin1String(label));
        SetTarget(fTest.yesTarget);
    } else {
        SetFieldUnchecked(fTest.yesBox);
        if (fTest.noBox)
            SetFieldChecked(fTest.noBox);
        SetTarget(NoTarget());
    }
    ShowPage();
}

void FollowColumnSections(TQuestionScreen& screen, QarnGrid* grid)
{
    auto* label = screen.Control<TTextLbl>("YellowLbl");
    if (!label || !grid)
        return;
    screen.SetCurrentSection(1, {label});
    const TXGridCellEvent entered = grid->OnEnterCell;
    // Columns count from 0 and sections from 1: entering column 2 shows section 3. The handler
    // found on the grid is called first, or it would be lost.
    grid->OnEnterCell = [&screen, label, entered](QObject* sender, int column, int row) {
        if (entered)
            entered(sender, column, row);
        screen.SetCurrentSection(column + 1, {label});
    };
}

void PsiScreens::StoreSum(int field, MoneyMath::TAmount sum, bool every)
{
    // Compared as amounts, not doubles, so an unchanged sum is not written again.
    if (every || MoneyMath::FromDollars(GetFieldVal(field, true)) != sum)
        SetFieldVal(field, MoneyMath::ToDollars(sum));
}
