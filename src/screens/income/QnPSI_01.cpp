// Page 1601: whether personal services income was received as a sole trader. No clears
// the item and offers to clear the deferred losses item as well.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/StoredWorksheets.h"
#include "screens/income/DeferredLoss.h"

#include "calc/uNonCommercialBusinessLoss.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace QnPSI_01Unit {
constexpr int YesBox = 2020;
constexpr int NoBox = 2008;
constexpr int FirstPage = 1602;
// Answering No passes this list to ClearItemOnNo. It holds the Yes and No fields of page 1604 (177
// and 176) and the five fields that page lists under clearOnYes, so a No here takes those answers
// as well. The two boxes of this page, 2020 and 2008, are not in it.
const int ItemFields[] = {131, 157, 176, 177, 261, 264, 284, 372, 380, 387, 388, 389,
                          390, 466, 474, 826, 827, 828, 1335, 1336, 1337, 1338, 2380};
// The business item's name, address and amounts: while all are empty the main
// business description belongs to this item alone.
const int BusinessItemFields[] = {278, 279, 163, 164, 247, 248, 365, 366, 367, 369, 370, 371};
const int MainBusinessFields[] = {274, 984, 2128};
const QString DeferredLossQuestion = QStringLiteral(
    "Data exists for item 16 \u2013 Deferred non-commercial business losses.\r\n\r\nDo you want to delete the data for "
    "that item as well?\r\n\r\nIf you select 'Yes', all data for item 16 will be cleared.");

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>Did you receive income for personal services you provided as a sole trader?</bold>\n"
             "Personal services income (PSI) is income that is mainly a reward for an individual's personal efforts "
             "or skills. It can include income from consulting, professional practice, trades and contracting."},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "Do not show income you received as an employee, or PSI subject to foreign resident withholding: that "
             "goes at item 15.",
     .box = tlkAttention},
};
} // namespace QnPSI_01Unit

// Yes leads into the item at page 1602; No clears the item and moves to the next question, with
// AfterItemCleared dealing with data outside the item's own list.
class TQPSI_01 : public TQuestionScreen {
public:
    explicit TQPSI_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnPSI_01Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        using namespace QnPSI_01Unit;
        // Both fields must have the check box type before SetYesNoBoxes writes to them. A field
        // that already has it is not initialised again.
        for (int field : {NoBox, YesBox})
            if (FieldType(field) != dtCheckBox)
                InitField(field, dtCheckBox);
        if (IsYes(sender)) {
            SetYesNoBoxes(YesBox, NoBox, true);
            SetTarget(FirstPage);
        } else {
            SetYesNoBoxes(YesBox, NoBox, false);
            // A false result leaves the related data alone, yet the page still moves on to the
            // next question.
            if (ClearItemOnNo(ItemFields))
                AfterItemCleared();
            SetTarget(NextQuestion);
        }
        ShowPage();
    }

private:
    void AfterItemCleared()
    {
        using namespace QnPSI_01Unit;
        if (IsNULL(NetBusinessIncomeField))
            ClearField(BusinessActivityCountField);
        // The count is tested first, so the question is not asked when no business activity
        // worksheet is stored. An answer other than Yes keeps the deferred losses item and its
        // review label.
        if (StoredWorksheetCount(BusinessActivityWorksheetKind) > 0
            && MessageDlg(DeferredLossQuestion, mtWarning, mbYesNo, 0) == mrYes) {
            ClearSectionFields(QList<int>(DeferredLossItemFields.begin(), DeferredLossItemFields.end()), false);
            RemoveReviewLabelVisible(QStringLiteral("TQDNCBL_02"));
        }
        // This loop has to stay behind the other steps, because one filled field leaves the whole
        // method.
        for (int field : BusinessItemFields)
            if (!IsNULL(field))
                return;
        for (int field : MainBusinessFields)
            ClearField(field);
    }
};

QARN_REGISTER_SCREEN(QnPSI_01, TQPSI_01, QARN_SCREEN_HANDLER(TQPSI_01, UserYesNo))
