// Page 7802: A3, whether to complete the worksheets that split the return's amounts.
// No clears them (asking first) and, once cleared, keeps a fresh snapshot of the
// return so that later changes are noticed.
#include "screens/common/QuestionScreen.h"

#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldStore.h"
#include "screens/deductions/SuperCoItem.h"
#include "shell/ScreenClasses.h"

namespace QnSuperCoContribution_03Unit {

constexpr int YesField = 2833;
// These two are cleared apart from WorksheetFields, because they depend on the partnership tests
// and not on the joint one.
const QList<int> PartnershipWorksheetFields = {2815, 2816};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "You have shown an amount at item <T1>13<.> - Partnerships.  You may be eligible for a low income "
             "superannuation contribution. To find out more, read <C12;J1611>Low income superannuation "
             "contribution<.> or select <T1>Yes<.> and the KVO will work out the amount for you.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblItems",
     .text = "Some amounts on your tax return may come partly from employment or business and partly from other "
             "sources: interest, dividends, trust and partnership distributions, rent, foreign income and other "
             "income, with the deductions that relate to them. These amounts must be apportioned."},
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Do you want to complete the joint, solely earned or partnership worksheets?<.>"},
};

} // namespace QnSuperCoContribution_03Unit

// Yes trims the worksheets down to those the income tests still call for, while No offers to
// remove them all. The notice at the top depends on the partnership test alone.
class TQSuperCoContribution_03 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_03(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnSuperCoContribution_03Unit::Controls);
    }

    void FormShow(QObject*) { Control<TTextLbl>("lblAttention")->setVisible(IsPartnershipTestPassed()); }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnSuperCoContribution_03Unit;
        using namespace SuperCoItem;
        // Read before any clearing, so the worksheet choice and the target rest on the same set of
        // results.
        const TTests tests = CurrentTests();
        if (IsYes(sender)) {
            SetFieldChecked(U::YesField);
            // Without joint income the leading part of WorksheetFields goes without asking. The
            // cut is by position, so the deduction fields must stay behind the first
            // WorksheetFieldsBeforeDeductions entries.
            if (!tests.joint)
                ClearSectionFields(WorksheetFields().mid(0, WorksheetFieldsBeforeDeductions), false);
            // Either partnership test is enough to keep these worksheets. They go when both fail.
            if (!tests.partnership && !tests.partnershipForeign)
                ClearSectionFields(U::PartnershipWorksheetFields, false);
            SetTarget(WorksheetsYes(tests));
        } else {
            SetFieldUnchecked(U::YesField);
            // The snapshot is built after the clearing and only when it took place. If the user
            // declines, the earlier snapshot stays, and changes to the return since then can still
            // be noticed.
            if (ClearSectionFields(WorksheetFields(), true))
                SaveSCCDataToFieldsArray(TSuperCoContributionsCalc());
            // No leads to the same page whether the worksheets were cleared or kept.
            SetTarget(AdjustableIncomePage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_03, TQSuperCoContribution_03,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_03, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_03, UserYesNo))
