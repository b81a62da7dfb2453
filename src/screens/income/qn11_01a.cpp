// Page 1702: the publications that help with the business item and the budget notices.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace qn11_01aUnit {

// Shows a fixed page of text: a list of publications and two attention boxes about the budget. The
// screen class only hands this table to BuildForm; it asks nothing and stores nothing itself.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblPublications",
     .text = "These publications help you complete this item:\n"
             "- <J697>Business and professional items schedule instructions<.>\n"
             "- <J697>Business and professional items schedule<.>\n"
             "- <J697>Guide to depreciating assets<.>"},
    {.kind = TCtl::Text,
     .name = "lblBudgetWriteOff",
     .text = "<bold>2015 budget announcement</bold>\nSmall businesses with an aggregate turnover under $2 million can "
             "immediately deduct assets costing less than <@GeneralSBPoolMinAssetCost>. For more information, see the "
             "KVO web site.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblBudgetPrimaryProducers",
     .text = "<bold>2015 budget announcement</bold>\nPrimary producers can deduct some assets faster. For more "
             "information, see the KVO web site.",
     .box = tlkAttention},
};

} // namespace qn11_01aUnit

class TQ11_01a : public TQuestionScreen {
public:
    // The controls are built in the order of the table, so moving an entry there is enough to move
    // it on the page.
    explicit TQ11_01a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(qn11_01aUnit::Controls); }
};

// Registered without handlers, since the class declares none; a handler added to it would have to
// be named here too.
QARN_REGISTER_SCREEN(qn11_01a, TQ11_01a)
