// Page 3602: the methods of working out the car expenses. Unticking a method that holds
// data asks first and then clears that method's data at once; Next goes to the first
// chosen method's screens.
#include "screens/deductions/WorkExpenseTable.h"

#include "Morvik/TaxCheckBox.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QAbstractButton>

namespace Qn21_02Unit {

// Offers the four car expense methods as check boxes and keeps each choice twice, in a tax field
// and in the shared CarExpenseMethodFlags. FormShow loads the flags from the fields, and
// MethodClick updates field and flag together before it calls ClearMotVehMethods. A forward leave
// with nothing ticked is refused by CheckValid, and UserYesNo routes to the lowest-numbered ticked
// method.
constexpr int ThisPage = 3602;
// Methods count from 1 and their fields are consecutive, so method 3 is 831 + 3 - 1 = 833; the
// tags of the check boxes must keep this order.
constexpr int FirstMethodField = 831;
// The page offset from this screen of each method's first screen.
constexpr int MethodOffsets[] = {1, 2, 4, 6};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Which method or methods will you use?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Choose one method for each car. You may use a different method for each car."},
    {.kind = TCtl::Check, .name = "cbxMethod1", .tag = 831, .field = dtCheckBox, .text = "Cents per kilometre method"},
    {.kind = TCtl::Check, .name = "cbxMethod2", .tag = 832, .field = dtCheckBox,
     .text = "12% of original value method"},
    {.kind = TCtl::Check, .name = "cbxMethod3", .tag = 833, .field = dtCheckBox,
     .text = "One-third of actual expenses method"},
    {.kind = TCtl::Check, .name = "cbxMethod4", .tag = 834, .field = dtCheckBox, .text = "Logbook method"},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Under the one-third of actual expenses and logbook methods the decline in value of the car is part "
             "of the expenses; work it out with the decline in value rules for depreciating assets.",
     .box = tlkAttention},
};

} // namespace Qn21_02Unit

class TQ21_02 : public TQuestionScreen {
public:
    explicit TQ21_02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Qn21_02Unit::Controls);
        for (int method = 1; method <= 4; ++method) {
            auto* box = Box(method);
            // The signal clicked comes after the box has toggled, and setChecked does not emit it,
            // so MethodClick sees the new state and can tick the box again without calling itself.
            connect(box, &QAbstractButton::clicked, this, [this, method] { MethodClick(method); });
        }
    }

    void FormShow(QObject*)
    {
        using namespace Qn21_02Unit;
        Control<TTextLbl>("lblAttention")->SetCurrentSection(1);
        for (int method = 1; method <= 4; ++method)
            CarExpenseMethodFlags.at(size_t(method - 1)) = FieldChecked(FirstMethodField + method - 1);
        CalcReturn();
    }

    void MethodClick(int method)
    {
        using namespace Qn21_02Unit;
        auto* box = Box(method);
        const int field = FirstMethodField + method - 1;
        // Only unticking a method whose table field holds something asks for confirmation; a
        // refusal restores the tick and returns before field or flag is touched.
        if (!box->isChecked() && !IsNULL(CarMethodTableField(method))) {
            const QString question = QStringLiteral("You have already entered information for the '%1'.\r\nAre you "
                                                    "sure you wish to delete this information?")
                                         .arg(CarMethodName(method));
            if (MessageDlg(question, mtWarning, mbYesNo, 0) != mrYes) {
                box->setChecked(true);
                return;
            }
        }
        if (box->isChecked())
            SetFieldChecked(field);
        else
            SetFieldUnchecked(field);
        // The flag must be current before ClearMotVehMethods runs, as the choice just made would
        // otherwise be missing from the shared flags.
        CarExpenseMethodFlags.at(size_t(method - 1)) = box->isChecked();
        ClearMotVehMethods();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Going back is allowed with no method ticked.
        if (!LeavingForward())
            return;
        for (int method = 1; method <= 4; ++method)
            if (Box(method)->isChecked())
                return;
        RefuseLeave(QStringLiteral("Select the method you wish to use."), Box(1), mtError);
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn21_02Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        ClearMotVehMethods();
        // Comes after ClearMotVehMethods so the return is worked out on what that call leaves.
        CalcReturn();
        for (int method = 1; method <= 4; ++method) {
            if (Box(method)->isChecked()) {
                // With methods 2 and 4 ticked the loop stops at 2 and goes to 3602 + 2 = 3604.
                SetTarget(ThisPage + MethodOffsets[method - 1]);
                return;
            }
        }
        SetTarget(NextQuestion);
    }

private:
    TTaxCheckBox* Box(int method) const
    {
        // The name must match those in Controls; the temporary byte array lives until Control
        // returns.
        return Control<TTaxCheckBox>(QStringLiteral("cbxMethod%1").arg(method).toLatin1().constData());
    }
};

QARN_REGISTER_SCREEN(Qn21_02, TQ21_02, QARN_SCREEN_HANDLER(TQ21_02, FormShow), QARN_SCREEN_HANDLER(TQ21_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQ21_02, UserYesNo))
