/*
 * Connects the value tags of a page's labels to the text function the page supplies, and reruns
 * the calculation behind those values.
 */
#include "screens/online/EstimateScreen.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"

void InstallValueTags(TQuestionScreen& screen, std::function<QString(int tag)> valueText)
{
    for (TTextLbl* label : screen.findChildren<TTextLbl*>()) {
        label->OnScreenTag = [valueText](TTextLbl*, int tag) { return valueText(tag); };
        label->OnCheckTag = [](TTextLbl*, int tag, bool& pass) {
            // Numbers outside 1 to MaxFieldNumber pass without a field look-up.
            pass = tag < 1 || tag > MaxFieldNumber || !GetFieldAll(tag).isEmpty();
        };
        label->Refresh();
    }
}

void RecomputeEstimate()
{
    CalcHooks().CalcTotals();
    CalcHooks().Estimate();
}
