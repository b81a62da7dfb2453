// Page 3005: another interest, with the item's totals so far.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/FMISScreens.h"

#include "calc/uFMIS.h"
#include "shell/ScreenClasses.h"

namespace FMISIncomeAnotherInterestUnit {
constexpr int InterestPage = 3002;
constexpr int Question26 = 2601;
// The three V tags are filled by FormShow. The text itself has no dollar sign, so the sign has to
// come with the answer.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you receive any other income from a forestry managed investment scheme (FMIS)?</bold>\n"
             "Each interest has its own worksheet.\n"
             "Below is a summary of the totals from your completed worksheets.\n"
             "Initial participant: <V722>\n"
             "Subsequent participant: <V723>\n"
             "Total income amount: <V724>"},
};
} // namespace FMISIncomeAnotherInterestUnit

// Both participant pages end here. Each show totals the worksheets again, and the answer either
// starts another worksheet or leaves the item.
class TQFMISIncomeAnotherInterest : public TQuestionScreen {
public:
    explicit TQFMISIncomeAnotherInterest(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(FMISIncomeAnotherInterestUnit::Controls);
    }

    void FormShow(QObject*)
    {
        // The totals are run before their fields are read, so the summary takes in the worksheet
        // that has just been stored.
        FMISTotalInitialParticipant();
        FMISTotalSubsequentParticipant();
        FMISTotalIncome();
        // 722 to 724 are the tags in the text; the argument of FMISWholeDollars is the field
        // holding the total. The sign is added here, unlike on pages 3003 and 3004, whose texts
        // already carry it in front of the tag.
        AnswerScreenTag(722, QLatin1Char('$') + FMISWholeDollars(2463));
        AnswerScreenTag(723, QLatin1Char('$') + FMISWholeDollars(2464));
        AnswerScreenTag(724, QLatin1Char('$') + FMISWholeDollars(ForestryMisIncomeField));
    }

    // Yes goes to 3002 for a further interest, No to 2601.
    void UserYesNo(QObject* sender) { RouteYesNo(sender, FMISIncomeAnotherInterestUnit::InterestPage, FMISIncomeAnotherInterestUnit::Question26); }
};

QARN_REGISTER_SCREEN(FMISIncomeAnotherInterest, TQFMISIncomeAnotherInterest,
                     QARN_SCREEN_HANDLER(TQFMISIncomeAnotherInterest, FormShow),
                     QARN_SCREEN_HANDLER(TQFMISIncomeAnotherInterest, UserYesNo))
