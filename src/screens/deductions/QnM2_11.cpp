// Page 7506: the days not liable for the surcharge as the user worked them out (M2).
#include "core/FieldCatalogue.h"
#include "screens/deductions/SurchargeCover.h"

#include "Morvik/MorvikFocus.h"
#include "core/FieldStore.h"
#include "core/VariableManager.h"
#include "shell/ScreenClasses.h"

namespace QnM2_11Unit {

constexpr int DaysFromIncomeField = 860;
constexpr int FromCoveredDaysField = 2660;
constexpr int UserDaysField = 2994;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl9",
     .text = "<bold>For how many days are you NOT liable for the Medicare levy surcharge?</bold>\n"
             "Work out the days of <@IncomeYear> on which the surcharge did not apply to you."},
    {.kind = TCtl::Edit,
     .name = "txtBxNotLiable",
     .tag = UserDaysField,
     .field = dtNumeric,
     .text = "Number of days not liable",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntNumeric},
};

} // namespace QnM2_11Unit

class TQM2_11 : public TSurchargeCoverScreen {
public:
    explicit TQM2_11(QWidget* owner) : TSurchargeCoverScreen(owner, QnM2_11Unit::Controls, "txtBxNotLiable")
    {
        // Leaving the edit with more than 365 days keeps the focus in it, with the edit's
        // range message.
        DaysEdit()->SetValidate(true);
    }

    void FormShow(QObject*)
    {
        DaysEdit()->SetVIText(TVariableManager::ReplaceVariables(QStringLiteral(
            "Enter the number of days <@CurrentIncomeYear> for which you are NOT liable for the Medicare levy "
            "surcharge")));
        ShowCover(false);
        SetFieldUnchecked(962);
        SetFieldChecked(QnM2_11Unit::DaysFromIncomeField);
    }

    void UserYesNo(QObject*)
    {
        TTaxEdit* edit = DaysEdit();
        const double days = edit->NumValue();
        // Above 365: the edit's range message, and the user stays in the edit. When the
        // edit was just left, its own exit check has shown the message already.
        if (days > FullYear) {
            if (!TFocusKeeper::IsReturning(edit) && !edit->Valid(days))
                edit->setFocus(Qt::OtherFocusReason);
            return;
        }
        LeaveForward();
        SetTarget(InsurancePage);
    }

    // The days typed are the item's days not liable, by every way off; a count above a
    // year is the edit's to refuse and is never taken.
    void StoreControls(QObject*)
    {
        namespace U = QnM2_11Unit;
        const double days = DaysEdit()->NumValue();
        if (days > 0 && days <= FullYear) {
            SetFieldVal(DependentChildrenField, GetFieldVal(DependentChildrenField));
            SetFieldVal(SurchargeDaysNotLiableField, days);
            SetFieldUnchecked(U::FromCoveredDaysField);
            if (days == EnteredZero)
                SetFieldVal(U::UserDaysField, EnteredZero);
        }
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        if (DaysEdit()->text().trimmed().isEmpty())
            RefuseLeave(QStringLiteral("Number of days you do not have to pay the Medicare levy surcharge must have a "
                                       "value."),
                        DaysEdit(), mtCustom);
    }
};

QARN_REGISTER_SCREEN(QnM2_11, TQM2_11, QARN_SCREEN_HANDLER(TQM2_11, FormShow), QARN_SCREEN_HANDLER(TQM2_11, UserYesNo),
                     QARN_SCREEN_HANDLER(TQM2_11, CheckValid), QARN_SCREEN_HANDLER(TQM2_11, StoreControls))
