#include "screens/income/ForeignIncome.h"

#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "calc/uCalcForeignIncome.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

void CalcForeignIncome()
{
    TCalcForeignIncome::SetAmountsIntoFieldsArray();
}

bool ClearForeignIncomeList(std::span<const int> fields, std::initializer_list<const char*> reviewLabels)
{
    const bool cleared = ClearSectionFields(QList<int>(fields.begin(), fields.end()), true);
    if (cleared)
        for (const char* label : reviewLabels)
            RemoveReviewLabelVisible(QString::fromLatin1(label));
    CalcForeignIncome();
    return cleared;
}

namespace ForeignIncomeUnit {

bool AmountIsZero(const QString& text, bool wholeNumber)
{
    if (wholeNumber) {
        bool ok = false;
        return text.toLongLong(&ok) == 0 && ok;
    }
    return StrToFloatDef(text, -1) == 0;
}

} // namespace ForeignIncomeUnit

int FirstBrokenForeignRow(const QarnGrid& grid, const TForeignRowRules& rules, QString& message)
{
    for (int row = 1; row <= grid.RowCount(); ++row) {
        if (grid.RowIsEmpty(row))
            continue;
        const QString amount = grid.GetCell(rules.amount, row).trimmed();
        if (amount.isEmpty() && !grid.GetCell(rules.deductions, row).trimmed().isEmpty()) {
            message = QString::fromUtf8(rules.deductionsWithoutAmount);
            return row;
        }
        if (!grid.GetCell(rules.tax, row).trimmed().isEmpty() &&
            (amount.isEmpty() || ForeignIncomeUnit::AmountIsZero(amount, rules.wholeNumberZero))) {
            message = QString::fromUtf8(rules.taxWithoutAmount);
            return row;
        }
    }
    message.clear();
    return 0;
}
