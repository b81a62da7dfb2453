// Page 2002: whether the foreign-resident discount rules apply. Those they apply to enter
// the labels directly, after previewing any downloaded managed-fund gains; the others go
// on to choose their kinds of CGT events.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnCGTNonResidentUnit {

constexpr int EventSelectionPage = 2125;
constexpr int FundsDownloadedPage = 2122;
constexpr int DirectEntryPage = 2123;
constexpr int FundsPrefilledField = 2360;
// One checked field among these is enough to count as a fund answer.
const int FundAnswers[] = {2354, 2355, 2356};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>Capital gains – foreign residents</bold>"},
    {.kind = TCtl::Text,
     .name = "lblExplanation",
     .text = "If you were an Australian resident for the entire period after 8 May 2012, answer <bold>No</bold>."},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "Foreign residents, temporary residents and Australian residents who had a period of non-residency "
             "after 8 May 2012 may not be entitled to the maximum 50% discount on capital gains they made after that "
             "date.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Do the tax laws for foreign residents claiming a CGT discount apply to you?</bold>"},
};

} // namespace QnCGTNonResidentUnit

// The page stores no answer of its own: the button pressed is turned straight into the next page
// number, with the fund fields read only on Yes.
class TQnCGTNonResident : public TQuestionScreen {
public:
    explicit TQnCGTNonResident(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnCGTNonResidentUnit::Controls);
    }

    // The handler is attached on each showing, so the Yes and No buttons lead to this class's
    // UserYesNo.
    void FormShow(QObject*) { SetYesNoHandler(&TQnCGTNonResident::UserYesNo); }

    void UserYesNo(QObject* sender)
    {
        using namespace QnCGTNonResidentUnit;
        if (!IsYes(sender)) {
            SetTarget(EventSelectionPage);
        } else {
            bool fundAnswer = false;
            for (int field : FundAnswers)
                fundAnswer = fundAnswer || FieldChecked(field);
            // Both conditions must hold to pass through the preview page. With 2355 and 2360
            // checked the target is 2122; with 2360 unchecked, or none of the three answers
            // checked, it is 2123.
            SetTarget(fundAnswer && FieldChecked(FundsPrefilledField) ? FundsDownloadedPage : DirectEntryPage);
        }
        // Called last, because the target has to be set before the page change.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnCGTNonResident, TQnCGTNonResident, QARN_SCREEN_HANDLER(TQnCGTNonResident, FormShow),
                     QARN_SCREEN_HANDLER(TQnCGTNonResident, UserYesNo))
