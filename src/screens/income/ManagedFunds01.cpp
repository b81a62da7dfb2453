// Page 301: whether the taxpayer has managed fund statements. No clears the whole
// section (asking first when it holds anything, with its own text), takes the
// downloaded managed-fund rows out of the capital gains item and moves on to
// partnerships whatever the answer.
#include "screens/common/QuestionScreen.h"

#include "calc/CalcItem13.h"
#include "core/CGTManagedFundRows.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/ReviewLabels.h"
#include "screens/income/ForeignIncome.h"
#include "shell/ScreenClasses.h"

namespace ManagedFunds01Unit {

constexpr int OptionsPage = 307;
constexpr int PartnershipsPage = 1502;

// The fields offered for clearing when the answer is No. A field added to the section has to be
// listed here too, or its data survives the clearing.
const QList<int> SectionFields = {1550, 1551, 1552, 1553, 1554, 1555, 1556, 1563, 2072, 1566,
                                  1584, 1557, 1558, 1559, 1560, 1561, 2070, 2584, 3027, 3028,
                                  3029, 3030, 3031, 3032, 2354, 2355, 2356, 2357, 2358, 2359};

const QString ClearQuestion = QStringLiteral(
    "Data exists for this item\n\nAre you sure you want to delete it?\n\nIf you select ‘Yes’ all data for this item "
    "will be lost.\n\nIf the capital gain components of your managed funds data were pre-filled into item 18 - "
    "Capital gains, this data will also be lost. You will need to review item 18 - Capital gains before lodgment to "
    "ensure it is correct.\n\nIf you select ‘No’ you will move to the next item or section within this item, and all "
    "data will remain.");

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Do you have a statement from one or more <C12;J583>managed funds<.;T1> that shows amounts of "
             "income, deductions, credits or tax offsets that you need to enter into your <@IncomeYear> tax "
             "return?<.>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Instead of items 13, 18 and 20 you can enter every amount of your managed fund distribution statements "
             "in this section. Amounts you show here are not shown again at those items.\nIncome from other sources "
             "still belongs at items 13, 18 and 20. The <C12;J583>instructions for managed funds<.> say more."},
};

} // namespace ManagedFunds01Unit

namespace ManagedFunds01Unit {
// Runs before the screen's base is built, as the class's own constructor does.
struct TDropPrefillMarker {
    // The marker is dropped as soon as the page object is made, whatever the taxpayer then
    // answers.
    TDropPrefillMarker() { RemoveReviewLabelVisible(QStringLiteral("TQManagedFunds01|prefill")); }
};
} // namespace ManagedFunds01Unit

// C++ builds base classes in the order they are listed, so the marker base has to stay in front of
// TQuestionScreen for its constructor to run first.
class TQManagedFunds01 : private ManagedFunds01Unit::TDropPrefillMarker, public TQuestionScreen {
public:
    explicit TQManagedFunds01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(ManagedFunds01Unit::Controls); }

    // The answer handler is attached here, which is why the registration below names FormShow
    // alone.
    void FormShow(QObject*) { SetYesNoHandler(&TQManagedFunds01::InterviewButtonClick); }

    void InterviewButtonClick(QObject* sender)
    {
        using namespace ManagedFunds01Unit;
        // Yes leaves at once for page 307 and clears nothing.
        if (IsYes(sender)) {
            SetTarget(OptionsPage);
            ShowPage();
            return;
        }
        // The short circuit keeps the question from appearing when the section is empty. The last
        // part runs only when ClearSectionFieldsMessage returns true.
        if (IsDataEnteredAtManagedFunds() && ClearSectionFieldsMessage(SectionFields, ClearQuestion, true)) {
            for (const char* marker : {"TQManagedFunds01", "TQManagedFunds02", "TQManagedFunds07", "TQManagedFunds08"})
                RemoveReviewLabelVisible(QString::fromLatin1(marker));
            // The recalculations come after the clearing and the row deletion, so that trusts and
            // foreign income are worked out without the removed amounts.
            DeletePrefilledCGTMFRecs();
            SetTrustsFields();
            CalcForeignIncome();
        }
        // Reached with an empty section, after clearing, and also when the taxpayer chose to keep
        // the data.
        SetTarget(PartnershipsPage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(ManagedFunds01, TQManagedFunds01, QARN_SCREEN_HANDLER(TQManagedFunds01, FormShow))
