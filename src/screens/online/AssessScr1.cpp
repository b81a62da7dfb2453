// Page 8101: the tax estimate: taxable income, the tax calculation and the estimated
// refund or amount owing. The offsets page 8102 is reached through its link only.
#include "core/FieldCatalogue.h"
#include "screens/online/EstimateScreen.h"
#include "screens/online/EstimateTexts.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace AssessScr1Unit {

constexpr int PrintPage = 8103;

// The number in a V tag is the field whose value is shown: V664 shows field 664. Where a caption
// is preceded by a lower-case v tag, it has the same number as the value at the end of its row, so
// both must change when a row is copied. The row for offsets used shows two fields, 692 available
// and 670 used.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblResult",
     .text = "<bold>Taxable income<X380><V695></bold>\n<X0><bold><V699> <X380><V675></bold>",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblGrossTax",
     .text = "<bold>Gross tax payable</bold>\n"
             "<X0><v661>Tax on taxable income<X380><V661>\n"
             "<X0><v662>Medicare levy<X380><V662>\n"
             "<X0><v666>Medicare levy surcharge<X380><V666>\n"
             "<X0><v3026>Temporary budget repair levy<X380><V3026>\n"
             "<X0><v2911>Excess private health reduction or refund<X380><V2911>\n"
             "<X0><v663>Financial Supplement repayment<X380><V663>\n"
             "<X0><v1402>HELP repayment<X380><V1402>\n"
             "<X0><v3025>Trade Support Loan repayment<X380><V3025>\n"
             "<X0><bold>Sub-total: gross tax payable<X380><V664></bold>"},
    {.kind = TCtl::Text,
     .name = "lblOffsetsAndCredits",
     .text = "<bold>Tax offsets and credits subtracted</bold>\n"
             "<X0><v665>Tax withheld – salary and wages type income<X380><V665>\n"
             "<X0><v668>Tax withheld – voluntary agreement<X380><V668>\n"
             "<X0><v672>Tax withheld – where ABN not quoted<X380><V672>\n"
             "<X0><v677>Tax withheld – labour hire or other specified payments<X380><V677>\n"
             "<X0><v667>Tax withheld – where TFN not quoted<X380><V667>\n"
             "<X0><v685>Franking credits<X380><V685>\n"
             "<X0><v2006>Australian franking credits from a New Zealand franking company<X380><V2006>\n"
             "<X0><v1562>Foreign resident withholding credits<X380><V1562>\n"
             "<X0><v669>Share of credit for tax paid by trustee – non-resident beneficiary<X380><V669>\n"
             "<X0><v670>Tax offsets used (<G8102>tax offsets available<.><V692>)<X380><V670>\n"
             "<X0><v673>Early payment interest credit<X380><V673>\n"
             "<X0><bold>Sub-total: tax offsets and credits subtracted<X380><V671></bold>"},
    {.kind = TCtl::Text,
     .name = "lblEstimateNote",
     .text = "This calculation is an estimate only. <J1201>Important information about the estimate<.>",
     .box = tlkAttention},
};

} // namespace AssessScr1Unit

// The constructor only builds the labels and says how their values are found; the figures are
// worked out in FormCreate and read from the fields when a label asks.
class TAssessScr1 : public TQuestionScreen {
public:
    explicit TAssessScr1(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(AssessScr1Unit::Controls);
        // The lambda holds no copy of the values, so a refreshed label can show new figures
        // without being rebuilt.
        InstallValueTags(*this, [](int tag) { return ValueTagText(tag); });
    }

    void FormCreate(QObject*)
    {
        // The fields must be worked out before the labels are refreshed. In the other order the
        // page would show the figures from before this calculation.
        RecomputeEstimate();
        // findChildren searches the whole tree below the screen, so labels inside nested widgets
        // are refreshed too.
        for (TTextLbl* label : findChildren<TTextLbl*>())
            label->Refresh();
    }

    static QString ValueTagText(int tag)
    {
        // This field holds words, not an amount, so it is read as a string and skips the number
        // formatting.
        if (tag == EstimateCaptionField)
            return GetFieldStr(tag);
        // The tag goes along with the value, so the wording can depend on the field.
        return EstimateTexts::AssessValueText(tag, GetFieldVal(tag));
    }

    // The page is named outright because the next number, 8102, is the offsets page.
    void UserYesNo(QObject*) { SetTarget(AssessScr1Unit::PrintPage); }
};

QARN_REGISTER_SCREEN(AssessScr1, TAssessScr1, QARN_SCREEN_HANDLER(TAssessScr1, FormCreate),
                     QARN_SCREEN_HANDLER(TAssessScr1, UserYesNo))
