// Page 1404: dividends received while a foreign resident, for the additional
// information schedule.
#include "screens/common/GridColumns.h"
#include "screens/income/ForeignResidentGrid.h"

#include "shell/ScreenClasses.h"

namespace qn17_02aUnit {

// Supplies the texts, columns, field and next page for a foreign resident grid whose behaviour
// comes from TForeignResidentGridScreen. The class adds nothing but its constructor arguments.
constexpr int GridField = 2007;
// Passed to the base class as the page that follows this one.
constexpr int EmployeeSharesPage = 3201;

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "You were a foreign resident and were paid or credited with dividends on which you have not paid "
             "withholding tax.\nShow the details of those dividends in the table below. If this does not apply to "
             "you, select Next.\nThe table completes an <J1>additional information schedule<.>; the KVO works out "
             "the withholding tax."},
};

// Amounts take digits only, at most 8 of them, so neither a minus sign nor cents can be typed.
const TGridColumnDef Columns[] = {
    {.header = "Company or trust", .width = 220, .maxLength = 30},
    {.header = "Unfranked amount", .width = 140, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
};

} // namespace qn17_02aUnit

class TQ17_02a : public TForeignResidentGridScreen {
public:
    explicit TQ17_02a(QWidget* owner)
        : TForeignResidentGridScreen(owner, qn17_02aUnit::Intro, qn17_02aUnit::GridField, qn17_02aUnit::Columns,
                                     qn17_02aUnit::EmployeeSharesPage)
    {
    }
};

// FormShow, UserYesNo and CheckValid are inherited, not declared above, but they still have to be
// registered for this class; renaming one in the base class means changing it here.
QARN_REGISTER_SCREEN(qn17_02a, TQ17_02a, QARN_SCREEN_HANDLER(TQ17_02a, FormShow),
                     QARN_SCREEN_HANDLER(TQ17_02a, UserYesNo), QARN_SCREEN_HANDLER(TQ17_02a, CheckValid))
