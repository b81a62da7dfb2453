// Page 2301: the opening question of item 20, foreign source income. No clears the whole
// item (asking first when it holds data) and goes on to the foreign assets question.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "core/FieldCatalogue.h"
#include "core/IncomeTestHelpers.h"
#include "shell/InterviewForm.h"
#include "core/ItemPredicates.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn15_09Unit {

// Opens the foreign income item and decides whether the detail pages are visited. On creation the
// page fits its managed funds note to what has already been entered elsewhere. Yes goes straight
// to the detail pages without touching stored data, while No clears the item, has the foreign
// income totals worked out again and jumps to the assets page. The No branch depends on that
// order: clear first, calculate next, move last.
constexpr int YesPage = 2309;
constexpr int AssetsPage = 2320;

// Field 2635 stands twice, as the item has always listed it.
const QList<int> ItemFields = {
    187,  189,  191,  211,  417,  434,  435,  436,  437,  439,  441,  442,  443,  444,  493,  494,
    495,  807,  835,  836,  837,  843,  844,  845,  861,  862,  863,  864,  865,  866,  867,  868,
    964,  965,  966,  967,  968,  1394, 1398, 1395, 1396, 1397, 1314, 1315, 1316, 1317, 1399, 1324,
    1325, 1326, 1327, 1328, 1329, 1421, 1422, 1423, 1425, 1426, 2006, 2022, 2747, 2635,
    ForeignCapitalGainScheduleGrid::Field, 2636,
    2634, 2635, 2608, 2633, 2630, 2631, 2632, 2639, 2772, 2773, 2825, 2827, 2826, 2940, 2941};

// The last label holds two alternative texts. Section 1 is the general hint and the three s2
// paragraphs together form section 2; ChildFormCreate picks one by number.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Other than the foreign income entered in the Managed Funds section, did you:<T0>\n"
             "- receive a foreign pension or annuity;\n"
             "- receive income from foreign employment;\n"
             "- receive foreign income from a trust, including a managed fund;\n"
             "- receive a lump sum payment from a foreign superannuation fund;\n"
             "- transfer money from a foreign superannuation fund to an Australian superannuation fund;\n"
             "- earn income from performing work or services in the Joint Petroleum Development Area, or;\n"
             "- receive any other foreign source income including interest, dividends, royalties or rent?"},
    {.kind = TCtl::Text,
     .name = "lblNotes",
     .text = "You can 'receive income' even if it is held overseas for you.\n"
             "You need this item to claim a foreign income tax offset; <@qarn> works the offset out for you.\n"
             "If you are a temporary resident, foreign income other than employment income does not belong here."},
    {.kind = TCtl::Text,
     .name = "lblManagedFunds",
     .text = "<s1>If your only foreign income for the year is from a managed fund, you may want to use the "
             "<T1>Managed funds<T0> section of <@qarn> located in the <T1>Navigator<T0> at the left of this "
             "screen.\n"
             "<s2><@QarnCapitalized> has detected that you have previously entered foreign income details through "
             "the <T1>Managed funds<T0> section.\n"
             "<s2>You do not need to re-enter those details at this item, as <@qarn> will automatically include "
             "them at item <T1>20<T0> on your tax return.\n"
             "<s2>You only need to complete this item if you have foreign income from another source."},
};

} // namespace Qn15_09Unit

class TQ15_09 : public TQuestionScreen {
public:
    explicit TQ15_09(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn15_09Unit::Controls); }

    void ChildFormCreate(QObject*)
    {
        InterviewWindowHooks().SetAdditionalInfoMenuEnabled(true);
        auto* label = Control<TTextLbl>("lblManagedFunds");
        // Asked once and used for all three settings, so that the text, the kind of label and its
        // box cannot disagree. With fund data the label shows section 2 as a boxed attention note;
        // without it, section 1 as plain text.
        const bool fromFunds = IsForeignIncomeDataEnteredAtManagedFunds();
        label->SetCurrentSection(fromFunds ? 2 : 1);
        label->SetKind(fromFunds ? tlkAttention : tlkNone);
        label->SetDrawTextBox(fromFunds);
    }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn15_09Unit;
        // Yes returns early and so neither clears nor recalculates anything.
        if (IsYes(sender)) {
            SetTarget(YesPage);
            ShowPage();
            return;
        }
        // The label and the target foreign income are touched only after a successful clearing, so
        // a refusal leaves them in line with the data that was kept.
        if (ClearFields(ItemFields, true)) {
            RemoveReviewLabelVisible(QStringLiteral("TQ15_09"));
            ClearTargetForeignIncome();
        }
        // Stands outside the condition, so the totals are worked out again whether or not anything
        // was cleared. It has to follow the clearing, or it would count amounts that are about to
        // go.
        CalcForeignIncome();
        // Set on each No, including one where the data was kept.
        SetTarget(AssetsPage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn15_09, TQ15_09, QARN_SCREEN_HANDLER(TQ15_09, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ15_09, UserYesNo))
