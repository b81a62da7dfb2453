// Page 6401: whether the taxpayer maintained an invalid or an invalid carer. Yes goes
// where the adjusted taxable income tests lead; No clears the item.
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/DependantOffsets.h"

#include "calc/CalcZoneOffsets.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn42_01Unit {

constexpr int KeepOffsetField = 2751;
// Includes both grid fields, so agreeing to clear the item also covers the table of dependants.
const int ItemFields[] = {222, 480, 481, 482, 483, 2882};
// 480 holds the dependants and 481 the list their shares are read from, both used by the next
// page.
const int GridFields[] = {480, 481};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you <C12;J1292>maintain<.;T1>:<.>\n"
             "<X10>- your spouse who was an invalid or who cared for an invalid;\n"
             "<X10>- your or your spouse's parent who lived in Australia and was an invalid or cared for an invalid; "
             "or\n"
             "<X10>- your or your spouse's child, brother or sister aged 16 or older who was an invalid?\n"
             "The dependant's adjusted taxable income must be less than $10,422, and yours must not be more than "
             "$150,000. The offset is reduced when you received family tax benefit Part B or parental leave pay for "
             "the dependant. With a spouse, your combined adjusted taxable income must not be more than "
             "<@AdjustedTaxableIncome>."},
};

} // namespace Qn42_01Unit

// Yes keeps the item and lets the income state choose the entry page; No offers to clear the item
// and moves on to the next question.
class TQ42_01 : public TQuestionScreen {
public:
    explicit TQ42_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn42_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn42_01Unit;
        if (IsYes(sender)) {
            // Unticked on each Yes, so a tick from an earlier pass does not carry over into the
            // new answer.
            SetFieldUnchecked(U::KeepOffsetField);
            SetTarget(DependantOffsets::EntryPage(DependantOffsets::CurrentATIState()));
        } else {
            // If the data is kept, the label, the grids and the rebate are left alone, because
            // nothing they depend on has changed.
            if (ClearSectionFields({std::begin(U::ItemFields), std::end(U::ItemFields)}, true)) {
                RemoveReviewLabelVisible(QStringLiteral("TQ42_01"));
                for (const int field : U::GridFields)
                    ClearField(field);
                // Comes after the clearing, so the rebate is worked out from the emptied fields
                // and no longer holds the old claim.
                CalculateR10Rebate();
            }
            // Reached even when the user keeps the data: a No leaves the item either way.
            SetTarget(NextQuestion);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn42_01, TQ42_01, QARN_SCREEN_HANDLER(TQ42_01, UserYesNo))
