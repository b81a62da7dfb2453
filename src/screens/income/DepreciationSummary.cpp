/*
 * Works out what follows the summary page from two facts, whether the small business boxes and the
 * other boxes hold amounts, and from the stored flags. QuestionFor picks the confirmation to show,
 * and Decide calls it again with the user's answer and returns a TDecision without writing a
 * field. The field writes are in CalculateReconciliationValues and ResetValues, which match two
 * flags of that decision.
 */
#include "screens/income/DepreciationSummary.h"

#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace DepreciationSummary {

const QString SmallBusinessResetQuestion = QStringLiteral(
    "You have previously reviewed the summary to reconcile your accounting and tax depreciation and you have now "
    "entered amounts using the general small business pool or small business instant asset write-off method. If you "
    "continue Qarn will delete the reconciliation information. \r\nDo you want to continue?");
const QString NoAmountsResetQuestion = QStringLiteral(
    "You have previously reviewed the summary to reconcile your accounting and tax depreciation. If you continue "
    "Qarn will delete the reconciliation information. Do you want to continue?");

bool HasAmount(const QString& boxText)
{
    const QString text = boxText.trimmed();
    return !text.isEmpty() && text != QLatin1String("0");
}

TQuestion QuestionFor(bool smallBusiness, bool other, const TFlags& flags)
{
    // There is nothing to confirm when the reconciliation page was never opened or its figures
    // have already been reset.
    if (!flags.reconciliationOpened || flags.valuesReset)
        return TQuestion::None;
    if (smallBusiness)
        return TQuestion::SmallBusinessReset;
    if (!other)
        return TQuestion::NoAmountsReset;
    return TQuestion::None;
}

TDecision Decide(bool smallBusiness, bool other, const TFlags& flags, bool answer)
{
    TDecision decision;
    const TQuestion question = QuestionFor(smallBusiness, other, flags);
    if (smallBusiness) {
        decision.smallBusinessEntered = true;
        decision.smallBusinessMode = true;
        if (!flags.reconciliationOpened) {
            decision.target = TTarget::SmallBusinessSummary;
            decision.calculateReconciliation = true;
        } else if (question == TQuestion::None || answer) {
            decision.target = TTarget::SmallBusinessSummary;
            decision.resetValues = question != TQuestion::None;
        } else {
            // After a No the target remains Stay, and turning the mode off also keeps
            // recalculateDepreciation false below.
            decision.smallBusinessMode = false;
        }
        decision.recalculateDepreciation = *decision.smallBusinessMode;
        return decision;
    }
    decision.smallBusinessMode = false;
    if (other) {
        decision.target = TTarget::Reconciliation;
        decision.calculateReconciliation = true;
        // New figures are about to be made, so a later reset has to ask again.
        decision.valuesReset = false;
        decision.smallBusinessEntered = false;
        return decision;
    }
    // This flag is written even when a No leaves the target at Stay.
    decision.smallBusinessEntered = false;
    if (question == TQuestion::None) {
        decision.target = TTarget::ReturnPage;
    } else if (answer) {
        decision.resetValues = true;
        decision.target = TTarget::ReturnPage;
    }
    return decision;
}

void CalculateReconciliationValues(const std::array<QString, 10>& texts)
{
    // The texts in the order of OtherBoxes: 1377, 1378, 1388, 1389, 1363, 1364, 952, 953, 1365, 1366.
    const auto value = [&texts](size_t index) {
        // "$1,234" reads as 1234, while empty or unreadable text counts as 0.
        bool ok = false;
        const double number = QString(texts.at(index)).remove(QLatin1Char(',')).remove(QLatin1Char('$')).trimmed()
                                  .toDouble(&ok);
        return ok ? qint64(MoneyMath::Trunc(number)) : qint64(0);
    };
    const auto store = [](int field, qint64 amount) { SetFieldStr(field, QString::number(amount)); };
    // The arguments are positions in the array, not fields: 2372 is 1377 plus 1363, and 2374 is
    // 952 plus 1388. Reordering OtherBoxes would change these sums.
    store(2372, value(0) + value(4));
    store(2373, value(1) + value(5));
    store(2374, value(6) + value(2));
    store(2375, value(7) + value(3));
    store(2376, value(8));
    store(2377, value(9));
}

void ResetValues()
{
    for (const int field : {336, 337, 1359, 1360, 1361, 1362})
        SetFieldVal(field, 0);
    SetFieldChecked(ValuesResetField);
}

} // namespace DepreciationSummary
