// Page 3131: IT3, whether the taxpayer received a tax-free government pension or
// benefit. Yes opens the table; No writes the item off as zero.
#include "screens/deductions/IncomeTestScreens.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnTaxFreeGovernmentPensions_01Unit {

// Pre-fill put pensions into IT3.
constexpr int PrefilledField = 2866;

// The J1222 text in lblDirection only makes sense after a download, so FormShow decides whether
// that label is seen; it looks the label up by name.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive a tax-free government pension or benefit listed in the special "
             "circumstances?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "<J1224>Which pensions and benefits are tax-free<.> lists them. Do not include amounts you showed as "
             "income elsewhere in your return."},
    {.kind = TCtl::Text,
     .name = "lblDirection",
     .text = "Downloaded information has been put into the income tests. <J1222>When to complete items IT1 to "
             "IT7<.> tells you more.",
     .box = tlkAttention},
};

} // namespace QnTaxFreeGovernmentPensions_01Unit

// Supplies the IT3 item and these texts to the shared income test question. Answering is left to
// the inherited UserYesNo, and only the download notice is handled here.
class TQTaxFreeGovernmentPensions_01 : public TIncomeTestQuestion {
public:
    explicit TQTaxFreeGovernmentPensions_01(QWidget* owner)
        : TIncomeTestQuestion(owner, IncomeTestItems::GovernmentPensions, QnTaxFreeGovernmentPensions_01Unit::Controls)
    {
    }

    // Reads the flag anew on every showing, so the notice appears or disappears with the pre-fill
    // flag and does not keep the state of an earlier visit.
    void FormShow(QObject*)
    {
        Control<TTextLbl>("lblDirection")->setVisible(FieldChecked(QnTaxFreeGovernmentPensions_01Unit::PrefilledField));
    }
};

// UserYesNo is registered under this class although it is inherited; both handlers have to be
// listed here for the screen to offer them.
QARN_REGISTER_SCREEN(QnTaxFreeGovernmentPensions_01, TQTaxFreeGovernmentPensions_01,
                     QARN_SCREEN_HANDLER(TQTaxFreeGovernmentPensions_01, FormShow),
                     QARN_SCREEN_HANDLER(TQTaxFreeGovernmentPensions_01, UserYesNo))
