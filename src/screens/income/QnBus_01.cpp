// Page 1744: what the small business depreciation rules gave, as label P10 shows it.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/DepreciationSummary.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/Globals.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnBus_01Unit {

// The V1 marker in the text is answered by FormCreate. The two boxes are tied to the pool
// deduction fields through their tags, so no code here fills them.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblTitle", .text = "<bold>Small business entity simplified depreciation</bold>"},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "You have claimed depreciation deductions under the small business depreciation rules of <V1>."},
    {.kind = TCtl::Text,
     .name = "lblCalculated",
     .text = "The following has been calculated from the information already entered and will be displayed at item "
             "<J233>P10<.> on your tax return."},
    {.kind = TCtl::Edit, .name = "edtLowCostAsset", .tag = LowCostAssetPoolDeductionField, .field = dtCurrency,
     .text = "Amount claimed for certain assets", .validChars = "0..9", .maxLength = 9, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edtGeneral", .tag = GeneralPoolDeductionField, .field = dtCurrency,
     .text = "Amount claimed using the general small business pool", .validChars = "0..9", .maxLength = 9,
     .numeric = ntCurrency},
};

} // namespace QnBus_01Unit

// Shows figures worked out elsewhere and changes none of them. FormCreate answers the amount in
// the text and locks the boxes, and UserYesNo goes back to the page the host remembers.
class TQBus_01 : public TQuestionScreen {
public:
    explicit TQBus_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnBus_01Unit::Controls); }

    void FormCreate(QObject*)
    {
        AnswerScreenTag(1, FormatCurr(GetFieldVal(DepreciationExpensesField, true)));
        for (const char* name : {"edtLowCostAsset", "edtGeneral"}) {
            // The boxes are read-only for everyone. They stay enabled only in the vision impaired
            // mode, because a disabled Qt widget cannot take the keyboard focus.
            Control<TTaxEdit>(name)->setReadOnly(true);
            Control<TTaxEdit>(name)->setEnabled(VisionImpairedActive);
        }
    }

    void UserYesNo(QObject*)
    {
        TInterviewForm* host = Host();
        // A return page of 0 means none was set. The default is then written into the host as
        // well, so later readers of ReturnPage find it too.
        if (host && host->ReturnPage == 0)
            host->ReturnPage = DepreciationSummary::DefaultReturnPage;
        // Without a host the default page is used directly and nothing is remembered.
        SetTarget(host ? host->ReturnPage : DepreciationSummary::DefaultReturnPage);
    }
};

QARN_REGISTER_SCREEN(QnBus_01, TQBus_01, QARN_SCREEN_HANDLER(TQBus_01, FormCreate),
                     QARN_SCREEN_HANDLER(TQBus_01, UserYesNo))
