// Page 7819: A3, any other adjustment to total income, eligible income or business
// deductions.
#include "screens/deductions/SuperCoAdjustmentGrid.h"

#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_20Unit {

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter any other amount to include in your total income, your eligible income or your business "
             "deductions. Enter '0' where there is none."},
};

const TGridColumnDef Columns[] = {
    {.header = "", .hidden = true, .readOnly = true},
    {.header = "Other amount  to include\nin total income", .width = 170, .type = ctNumeric, .maxLength = 8,
     .validChars = "0..9"},
    {.header = "Other amount  to include\nin eligible income", .width = 170, .type = ctNumeric, .maxLength = 8,
     .validChars = "0..9"},
    {.header = "Other amount  to include\nin business deductions", .width = 170, .type = ctNumeric, .maxLength = 8,
     .validChars = "0..9"},
};

} // namespace QnSuperCoContribution_20Unit

class TQSuperCoContribution_20 : public TSuperCoAdjustmentGrid {
public:
    explicit TQSuperCoContribution_20(QWidget* owner)
        : TSuperCoAdjustmentGrid(
              owner, QnSuperCoContribution_20Unit::Above, QnSuperCoContribution_20Unit::Columns, {2818, 2822, 2823},
              {QStringLiteral("You must enter adjusted income amount for 'Amount to include in total income', ' Amount "
                              "to include in eligible"),
               QStringLiteral("income' and 'Amount to include in business deductions'. If there is no adjusted "
                              "income amount,"),
               QStringLiteral("enter '0'.")})
    {
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_20, TQSuperCoContribution_20,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_20, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_20, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_20, StoreControls))
