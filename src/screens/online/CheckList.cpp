// Page 8203: the last look at the return before the declaration, with the taxable
// income and the estimated result.
#include "core/FieldCatalogue.h"
#include "screens/online/EstimateScreen.h"
#include "screens/online/EstimateTexts.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace CheckListUnit {


// The <V695>, <V699> and <V675> tags hold no text of their own; TextLblScreenTag below supplies it
// when a label is refreshed.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Before you lodge, look over your tax return: choose <T1>Tax return<.> from the <T1>View<.> menu, and "
             "close the view to come back here."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Check the estimate below. It may not match the notice of assessment the KVO issues."},
    {.kind = TCtl::Text, .name = "TextLbl3", .text = "<s1>TAX ESTIMATE FOR YEAR ENDED <@EndTaxYear_Long_UC>"},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "<bold>Taxable income<X380><V695></bold>\n<X0><bold><V699> for <@IncomeYear><X380><V675></bold>",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "TextLbl5",
     .text = "To see the full estimate, choose <T1>Tax estimate<.> from the <T1>View<.> menu or the navigator."},
    {.kind = TCtl::Text, .name = "TextLbl6", .text = "Select <T1>Next<.> to go on to the taxpayer's declaration."},
};

} // namespace CheckListUnit

// The labels are refreshed twice: once when the tags are installed and again in FormCreate, after
// the recalculation.
class TCheckList : public TQuestionScreen {
public:
    explicit TCheckList(QWidget* owner) : TQuestionScreen(owner)
    {
        // BuildForm has to come first, because InstallValueTags walks the labels that already
        // exist on the screen and would find none before it.
        BuildForm(CheckListUnit::Controls);
        InstallValueTags(*this, [](int tag) { return TextLblScreenTag(tag); });
    }

    void FormCreate(QObject*)
    {
        // The fields must be recomputed before the refresh, or the labels would keep the amounts
        // they took up in the constructor.
        RecomputeEstimate();
        for (TTextLbl* label : findChildren<TTextLbl*>())
            label->Refresh();
    }

    static QString TextLblScreenTag(int tag)
    {
        // The caption is text, such as the words put before "for" and the income year, so it is
        // read as a string and not as a number.
        if (tag == EstimateCaptionField)
            return GetFieldStr(tag);
        // A result amount of -1234.5 comes back as "$1,234.50 /l".
        return EstimateTexts::CheckListValueText(tag, GetFieldVal(tag));
    }
};

QARN_REGISTER_SCREEN(CheckList, TCheckList, QARN_SCREEN_HANDLER(TCheckList, FormCreate))
