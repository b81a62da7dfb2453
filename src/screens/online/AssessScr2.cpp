// Page 8102: the tax offsets in the estimate; reached from the estimate page's link and
// going back there.
#include "screens/online/EstimateScreen.h"
#include "screens/online/EstimateTexts.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace AssessScr2Unit {

constexpr int EstimatePage = 8101;

// Two fields, 692 and 670, are also shown on page 8101; both pages read the same fields, so the
// totals agree. The foreign income row shows two values as well: field 2661 in its caption and
// field 192 at its end.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Tax offsets available to the tax calculation</bold>\n"
             "<X0>Seniors and pensioners<X380><V684>\n"
             "<X0>Superannuation<X380><V681>\n"
             "<X0>Private health insurance<X380><V674>\n"
             "<X0>Zone or overseas forces<X380><V689>\n"
             "<X0>Net medical expenses<X380><V680>\n"
             "<X0>Invalid and invalid carer<X380><V678>\n"
             "<X0>Landcare and water facility<X380><V694>\n"
             "<X0>Other non-refundable tax offsets<X380><V223>\n"
             "<X0>Other refundable tax offsets<X380><V2897>\n"
             "<X0>Beneficiary<X380><V683>\n"
             "<X0>Life insurance bonuses from item 22<X380><V686>\n"
             "<X0>Lump sum payments and employment termination payments<X380><V688>\n"
             "<X0>Foreign income tax offsets allowed (available <V2661>)<X380><V192>\n"
             "<X0>Low income<X380><V679>\n"
             "<X0>Share of credit for tax paid by trustee – legal disability<X380><V1401>\n"
             "<X0>National rental affordability scheme tax offset<X380><V2586>\n"
             "<X0><bold>Total available tax offsets<X380><V692></bold>\n"
             // What the estimate page used: no more than the tax and levies they reduce.
             "<X0><bold>Tax offsets used in the estimate<X380><V670></bold>"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "This calculation is an estimate only. <J1201>Important information about the estimate<.>\nTax offsets "
             "generally cannot give you a refund: they only reduce the tax you pay.",
     .box = tlkAttention},
};

} // namespace AssessScr2Unit

// Works nothing out itself and shows the fields as they stand. Page 8101 recalculates the estimate
// when it is created, and this page is opened from there, so the figures are the ones that
// calculation left.
class TAssessScr2 : public TQuestionScreen {
public:
    explicit TAssessScr2(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(AssessScr2Unit::Controls);
        // Every tag is read as a number and formatted alike, without regard to which field it is.
        // A tag for a field that holds words would need a case of its own, like the caption on
        // page 8101.
        InstallValueTags(*this, [](int tag) { return EstimateTexts::OffsetValueText(GetFieldVal(tag)); });
    }

    // Whichever button arrives here leads back to the estimate page.
    void UserYesNo(QObject*) { SetTarget(AssessScr2Unit::EstimatePage); }
};

QARN_REGISTER_SCREEN(AssessScr2, TAssessScr2, QARN_SCREEN_HANDLER(TAssessScr2, UserYesNo))
