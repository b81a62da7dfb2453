// Page 6307: was the offset received in the two previous assessments. Yes puts the
// downloaded statement's rows into the table once; No takes them out again.
#include "screens/common/QuestionScreen.h"

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "screens/common/PrefillSegments.h"
#include "screens/deductions/MedicalExpenses.h"
#include "shell/ScreenClasses.h"

namespace QnMedicalExpenses_2Unit {
// FormShow picks between this text and the next according to the downloaded records.
const QString Claimed = QStringLiteral(
    "Our records indicate that you claimed this offset in your 2013\u201314 tax return and received it in your income "
    "tax assessment. Therefore, you may be eligible to claim it in your 2014\u201315 tax return.");
const QString NotClaimed = QStringLiteral(
    "Our records indicate you did not receive this offset in your 2013\u201314 income tax assessment. Therefore, in "
    "2014\u201315, you can only claim this offset if you have medical expenses relating to disability aids, "
    "attendant care or aged care.");
// The literal is split after \x93 because a hex escape takes in all the hex digits that follow,
// and would swallow the 13. The three bytes are the UTF-8 form of the en dash. The attention label
// starts with a blank, as its text is set in FormShow.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Did you receive this offset in your 2012\xE2\x80\x93" "13 and <@PreviousIncomeYear> Notices of "
             "Assessment?<.>"},
    {.kind = TCtl::Text, .name = "lblAttention", .text = " ", .box = tlkAttention},
};
} // namespace QnMedicalExpenses_2Unit

class TQnMedicalExpenses_2 : public TQuestionScreen {
public:
    explicit TQnMedicalExpenses_2(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnMedicalExpenses_2Unit::Controls); }

    void FormShow(QObject*)
    {
        namespace U = QnMedicalExpenses_2Unit;
        auto* label = Control<TTextLbl>("lblAttention");
        // Hidden before anything is loaded, so that the early return below leaves no empty box on
        // the page.
        label->setVisible(false);
        const auto items = LoadPrefillItems(MedicalExpenses::DeductionsDataField, QStringLiteral("PriorYearDeductions"),
                                            QStringLiteral("Deductions"));
        // No loaded data means nothing can be said about earlier claims. Data that loads but has
        // no items is different: it goes on and shows the NotClaimed text.
        if (!items)
            return;
        // One item with exactly "Y" is enough: N, Y, N gives the Claimed text.
        bool used = false;
        for (const TPrefillSegmentItem& item : *items)
            used = used || item.value(QStringLiteral("MedicalExpensesOffsetUsedIndicator")) == QLatin1String("Y");
        label->FMSetText({used ? U::Claimed : U::NotClaimed});
        label->setVisible(true);
    }

    void UserYesNo(QObject* sender)
    {
        using namespace MedicalExpenses;
        if (IsYes(sender)) {
            SetFieldChecked(ReceivedBeforeField);
            SetFieldUnchecked(DisabilityAidsField);
            SetFieldUnchecked(DisabilityAidsCodeField);
            // The tick in StatementRowsField guards against entering the rows a second time when
            // the user comes back and answers Yes again.
            if (!FieldChecked(StatementRowsField) && HoldsMedicareData())
                MedicareStatementRows().PrefillMedicalExpense();
            SetTarget(ChildrenPage);
        } else {
            // Without the tick no statement rows were put in, so the table is left as it is. The
            // disability aids marks are not changed on this road, which leads to their own page.
            if (FieldChecked(StatementRowsField))
                MedicareStatementRows().ClearGridData();
            SetFieldUnchecked(ReceivedBeforeField);
            SetTarget(DisabilityAidsPage);
        }
        // Stands after both branches because the target has to be set before the page changes.
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnMedicalExpenses_2, TQnMedicalExpenses_2, QARN_SCREEN_HANDLER(TQnMedicalExpenses_2, FormShow),
                     QARN_SCREEN_HANDLER(TQnMedicalExpenses_2, UserYesNo))
