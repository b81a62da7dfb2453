// Page 7817: A3, the eligible income adjusted for ineligible income and for eligible
// income shown nowhere else.
#include "screens/deductions/SuperCoAdjustmentGrid.h"

#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_18Unit {

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter the income that is not eligible income (for example income from work that ceased before "
             "1 July <@LastYear>) and any eligible income not shown at the worksheets or the salary items. Enter "
             "'0' where there is none."},
};

const TGridColumnDef Columns[] = {
    {.header = "", .width = 80, .readOnly = true},
    {.header = "Ineligible income", .width = 150, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Eligible income", .width = 150, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
};

} // namespace QnSuperCoContribution_18Unit

class TQSuperCoContribution_18 : public TSuperCoAdjustmentGrid {
public:
    explicit TQSuperCoContribution_18(QWidget* owner)
        : TSuperCoAdjustmentGrid(owner, QnSuperCoContribution_18Unit::Above, QnSuperCoContribution_18Unit::Columns,
                                 {2817, 2824},
                                 {QStringLiteral("You must enter adjusted income amount for both 'Ineligible income' and"),
                                  QStringLiteral("'Eligible' income. If there is no adjusted income amount,"),
                                  QStringLiteral("enter '0'.")})
    {
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_18, TQSuperCoContribution_18,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_18, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_18, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_18, StoreControls))
