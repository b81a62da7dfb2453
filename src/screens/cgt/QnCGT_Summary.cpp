// Page 2130: after the worksheets, each gain of the choice table as applied, the losses
// left unapplied, the managed-fund amounts, and the item 18 labels they give.
#include "core/FieldCatalogue.h"
#include "screens/cgt/CGTItemSummary.h"

#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "cgt/CGTChoiceTable.h"
#include "cgt/CGTSchedule.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/MoneyMath.h"
#include "core/ReturnPredicates.h"
#include "core/WorksheetStore.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QVariant>

namespace QnCGT_SummaryUnit {

constexpr int ConcessionsPage = 2105;
constexpr int ChoiceTable = 803;
constexpr int HiddenFundsCGTTop = 70;
constexpr int HiddenFundsTotalTop = 220;
const int FundAnswers[] = {2354, 2355, 2356};
// Worksheet 469: the losses left after the choices were applied.
constexpr int UnappliedCollectableLosses = 1132;
constexpr int UnappliedOtherLosses = 1133;

// A position past the end of the row reads as an empty string, and text that is no number gives 0,
// so a short or blank row never stops the page.
double Cell(const QStringList& cells, int at)
{
    return StrToFloatDef(cells.value(at).trimmed(), 0);
}

// The gain the row was taxed on: other; else the only one of indexed and discount above
// 0; else the method's; else none.
double ChosenGain(const QStringList& row)
{
    namespace C = ChoiceCols;
    const double indexed = Cell(row, C::Indexed);
    const double discount = Cell(row, C::Discount);
    const double other = Cell(row, C::Other);
    const QString method = row.value(C::Method).trimmed();
    if (other > 0)
        return other;
    // Not above 0 is the test, so a negative amount counts as absent, just as 0 does.
    if (indexed > 0 && !(discount > 0))
        return indexed;
    if (discount > 0 && !(indexed > 0))
        return discount;
    // With both above 0 the method's exact word decides. Indexed 400 and discount 300 with the
    // method Discount give 300; with a blank method they give 0.
    if (indexed > 0 && discount > 0) {
        if (method == QLatin1String("Indexed"))
            return indexed;
        if (method == QLatin1String("Discount"))
            return discount;
    }
    return 0;
}

double CalculationValue(int field)
{
    return GetWorksheetDoubleField(CGTScheduleFields::CalculationKind, 0, field);
}

} // namespace QnCGT_SummaryUnit

class TQCGT_Summary : public TCGTItemSummary {
public:
    explicit TQCGT_Summary(QWidget* owner)
        : TCGTItemSummary(owner, QStringLiteral("The amounts shown are the balances after any capital losses have "
                                                "been applied."),
                          "lblTotals")
    {
    }

    void FormShow(QObject*)
    {
        using namespace QnCGT_SummaryUnit;
        SetYesNoHandler(&TQCGT_Summary::UserYesNo);
        bool answered = false;
        // One ticked answer of the three is enough.
        for (int field : FundAnswers)
            answered = answered || FieldChecked(field);
        LoadManageFunds(answered, HiddenFundsCGTTop, HiddenFundsTotalTop);
        LoadCGT();
        // Both loads must come first, since the totals are summed from the grid columns they fill.
        // Only the choice table's sum is truncated before the funds are added: 1000.60 and 200.50
        // make 1200.50.
        ShowTotals(double(MoneyMath::Trunc(fCGT->ColSum(1))) + fMF->ColSum(1), GetFieldVal(TotalCurrentYearCapitalGainsField, true), fCGT->ColSum(3));
    }

    void UserYesNo(QObject*)
    {
        HistoryList.AddScreen();
        SetTarget(QnCGT_SummaryUnit::ConcessionsPage);
    }

private:
    void LoadCGT()
    {
        using namespace QnCGT_SummaryUnit;
        namespace C = ChoiceCols;
        const QStringList* table = GetFieldLst(ChoiceTable);
        const bool calculation = IsWorksheetExist(CGTScheduleFields::CalculationKind);
        // With neither choices nor a calculation worksheet there is nothing to list. Either one
        // alone is enough to go on.
        if ((!table || table->isEmpty()) && !calculation)
            return;
        // The table is one flat list, cut into rows of C::Count cells. A last row with too few
        // cells is left out: if Count were 8, a list of 20 cells would give the rows at 0 and 8
        // and drop the last four.
        if (table)
            for (qsizetype first = 0; first + C::Count <= table->size(); first += C::Count) {
                const QStringList row = table->mid(first, C::Count);
                const QString description = row.value(C::Description).trimmed();
                // A row with a blank description is skipped, whatever its amounts.
                if (description.isEmpty())
                    continue;
                // The loss column is 0 here because unapplied losses get rows of their own below,
                // and column 3 is summed for the total.
                InsertCGTRow({description, FormatFloat(QStringLiteral("0.00"), Cell(row, C::NetGain)),
                              FormatFloat(QStringLiteral("0.00"), ChosenGain(row)), QStringLiteral("0")});
            }
        if (!calculation)
            return;
        const struct {
            int field;
            const char* caption;
        } unapplied[] = {{UnappliedCollectableLosses, "Unapplied collectable losses"},
                         {UnappliedOtherLosses, "Unapplied other losses"}};
        for (const auto& line : unapplied) {
            const double amount = CalculationValue(line.field);
            // Losses of 0 or less get no row. The two gain columns are 0.00, so a loss row adds
            // nothing to the gains total.
            if (amount > 0)
                InsertCGTRow({QLatin1String(line.caption), QStringLiteral("0.00"), QStringLiteral("0.00"),
                              Plain(amount)});
        }
    }
};

QARN_REGISTER_SCREEN(QnCGT_Summary, TQCGT_Summary, QARN_SCREEN_HANDLER(TQCGT_Summary, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_Summary, UserYesNo))
