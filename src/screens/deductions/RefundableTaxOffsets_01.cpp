// Page 6001: the other refundable tax offsets (T9). No clears the item, asking first;
// both answers go on to the tax offsets summary.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace RefundableTaxOffsets_01Unit {
constexpr int RefundableOffsetsTablePage = 6002;
constexpr int OffsetsSummaryPage = 6701;
const int ItemFields[] = {2897, 2898, 2899};
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Are you the principal beneficiary of a Special disability trust entitled to a tax offset for tax "
             "paid by the trustee?<.>"},
};
} // namespace RefundableTaxOffsets_01Unit

class TRefundableTaxOffsets_01 : public TQuestionScreen {
public:
    explicit TRefundableTaxOffsets_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(RefundableTaxOffsets_01Unit::Controls);
    }

    void UserYesNo(QObject* sender)
    {
        namespace U = RefundableTaxOffsets_01Unit;
        YesNoQuestion(sender, U::RefundableOffsetsTablePage, U::ItemFields, U::OffsetsSummaryPage);
    }
};

QARN_REGISTER_SCREEN(RefundableTaxOffsets_01, TRefundableTaxOffsets_01,
                     QARN_SCREEN_HANDLER(TRefundableTaxOffsets_01, UserYesNo))
