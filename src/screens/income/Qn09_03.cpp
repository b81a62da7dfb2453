// Page 1304: interest received while a foreign resident, for the additional information
// schedule.
#include "screens/common/GridColumns.h"
#include "screens/income/ForeignResidentGrid.h"

#include "shell/ScreenClasses.h"

namespace Qn09_03Unit {

// The same field is on the clearing lists of pages 1301 and 1303, so a change of number has to be
// made in all three places.
constexpr int GridField = 842;
constexpr int DividendsPage = 1401;

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "You were a foreign resident and received interest from which withholding tax was not deducted.\nShow "
             "the details of that interest in the table below. If this does not apply to you, select Next.\nThe "
             "table completes an <J1>additional information schedule<.>; the KVO works out the non-resident "
             "withholding tax."},
};

// Unlike the amounts on page 1302, this one sets no decimals, and its 8 characters allow at most
// 99999999.
const TGridColumnDef Columns[] = {
    {.header = "Description", .width = 220, .maxLength = 30},
    {.header = "Gross interest received\nor credited", .width = 160, .type = ctNumeric, .maxLength = 8,
     .validChars = "0..9", .totalled = true},
};

} // namespace Qn09_03Unit

// Supplies only the text, field, columns and following page; the behaviour comes from the base
// class.
class TQ09_03 : public TForeignResidentGridScreen {
public:
    explicit TQ09_03(QWidget* owner)
        : TForeignResidentGridScreen(owner, Qn09_03Unit::Intro, Qn09_03Unit::GridField, Qn09_03Unit::Columns,
                                     Qn09_03Unit::DividendsPage)
    {
    }
};

// All three handlers are inherited, but they still have to be listed here under this class.
QARN_REGISTER_SCREEN(Qn09_03, TQ09_03, QARN_SCREEN_HANDLER(TQ09_03, FormShow), QARN_SCREEN_HANDLER(TQ09_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ09_03, CheckValid))
