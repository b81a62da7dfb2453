// Page 3003: the amounts of an initial participant's interest and its income.
#include "screens/common/QuestionScreen.h"
#include "screens/income/FMISScreens.h"

#include "calc/uFMIS.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace FMISIncomeInitialParticipantUnit {
// The seven amounts asked on page 3004, cleared here in case the interest was first entered as a
// subsequent participant's.
const int SubsequentFields[] = {715, 716, 717, 718, 719, 720, 721};
const TControlDef Controls[] = {
    {.kind = TCtl::Edit, .name = "NameOfFundTaxEdit", .tag = 710, .field = dtString, .text = "Description"},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "You have indicated that you are an initial participant in this interest.\n"
             "Enter the total amount you received in <@IncomeYear> for thinning proceeds."},
    {.kind = TCtl::Edit, .name = "ThinningProceedsTaxEdit", .tag = 725, .field = dtCurrency,
     .text = "Thinning proceeds", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Text, .name = "lblCGT",
     .text = "A CGT event <V10002> and you <V10003> hold this forestry interest. Enter the <V10004>."},
    {.kind = TCtl::Edit, .name = "MarketValueTaxEdit", .tag = 726, .field = dtCurrency,
     .text = "Amount by which the market value of your interest is reduced", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "MarketValueReductionTaxEdit", .tag = 727, .field = dtCurrency,
     .text = "Market value of the interest at the time of the CGT event", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Text, .name = "lblTotal", .text = "<bold>Total income for this interest: $<V714></bold>"},
};
// Leaving one of these three edits recalculates the income. The description is not among them, as
// it does not bear on the amount.
const char* const AmountEdits[] = {"ThinningProceedsTaxEdit", "MarketValueTaxEdit", "MarketValueReductionTaxEdit"};
} // namespace FMISIncomeInitialParticipantUnit

// Works on the worksheet opened by page 3002. Showing the page drops the amounts that do not
// apply, each exit from an amount refreshes the income in field 714, and CheckValid makes the
// final calculation and stores the result.
class TQFMISIncomeInitialParticipant : public TQuestionScreen {
public:
    explicit TQFMISIncomeInitialParticipant(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace FMISIncomeInitialParticipantUnit;
        BuildForm(Controls);
        // The description is entered on page 3002 and appears here only to tell the interests
        // apart.
        Control<TTaxEdit>("NameOfFundTaxEdit")->setEnabled(false);
        for (const char* name : AmountEdits)
            Control<TTaxEdit>(name)->OnExit = [this](QObject*) { calcText(); };
    }

    void ChildFormCreate(QObject*)
    {
        // The worksheet has to be open first, because the clearing below is meant for its fields.
        OpenFMISWorksheetLeftFrom();
        for (int field : FMISIncomeInitialParticipantUnit::SubsequentFields)
            ClearField(field);
        // The income may date from the other participant type or from earlier amounts.
        // ChildFormShow works it out again through calcText.
        ClearField(714);
    }

    void ChildFormShow(QObject*)
    {
        const bool cgt = FieldIsYes(712);
        const bool held = FieldIsYes(713);
        Control<QWidget>("lblCGT")->setVisible(cgt);
        // With a CGT event exactly one of the two edits is visible, without one neither. Go by the
        // captions: MarketValueTaxEdit, field 726, takes the reduction and belongs to an interest
        // still held; MarketValueReductionTaxEdit, field 727, takes the market value and belongs
        // to one no longer held.
        ShowAmount("MarketValueTaxEdit", cgt && held);
        ShowAmount("MarketValueReductionTaxEdit", cgt && !held);
        AnswerScreenTag(10001, GetFieldStr(711));
        // Tags 10002 to 10004 complete the sentence in lblCGT. In both text tables entry 1 is the
        // wording for Yes and entry 0 the one for No.
        AnswerScreenTag(10002, QLatin1String(FMISCGTEventTexts[cgt ? 1 : 0]));
        AnswerScreenTag(10003, QLatin1String(FMISInterestHeldTexts[held ? 1 : 0]));
        AnswerScreenTag(10004, held ? QStringLiteral("amount by which the market value of your interest is reduced")
                                    : QStringLiteral("market value of the interest at the time of the CGT event"));
        // Comes last so that amounts just hidden and cleared no longer count in the income shown.
        calcText();
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        if (FieldIsYes(712)) {
            const bool held = FieldIsYes(713);
            // The same choice as in ChildFormShow, so the edit tested, and focused on refusal, is
            // the visible one. Only an empty edit is refused; a typed 0 passes. The thinning
            // proceeds may stay blank.
            auto* edit = Control<TTaxEdit>(held ? "MarketValueTaxEdit" : "MarketValueReductionTaxEdit");
            if (edit->text().trimmed().isEmpty())
                return RefuseLeave(held ? QStringLiteral("You must specify the amount by which the market value of "
                                                         "this interest is reduced.")
                                        : QStringLiteral("You must specify the market value of this interest at the "
                                                         "time of the CGT event."),
                                   edit);
        }
        // Reached only when nothing was refused. The income is worked out before the worksheet is
        // stored, and the total for initial participants is passed along as the function to run
        // with it.
        FMISClacIncomeOnInterestInitial();
        StoreFMISWorksheetAndTotal(&FMISTotalInitialParticipant);
    }

    void UserYesNo(QObject*) { SetTarget(FMISAnotherInterestPage); }

private:
    // Hiding an amount also empties the edit and its field. Both are needed: with the text left in
    // place, the next UpdateTaxFieldsFromForm could write the hidden amount back.
    void ShowAmount(const char* name, bool visible)
    {
        auto* edit = Control<TTaxEdit>(name);
        ShowWithCaption(edit, visible);
        if (!visible) {
            edit->clear();
            ClearField(edit->Tag());
        }
    }

    // Three steps in a fixed order: the edits go to the fields, the income is calculated from the
    // fields, and field 714 is shown. Without the first step the calculation would miss the amount
    // just typed.
    void calcText()
    {
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        FMISClacIncomeOnInterestInitial();
        AnswerScreenTag(714, FMISWholeDollars(714));
    }
};

QARN_REGISTER_SCREEN(FMISIncomeInitialParticipant, TQFMISIncomeInitialParticipant,
                     QARN_SCREEN_HANDLER(TQFMISIncomeInitialParticipant, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQFMISIncomeInitialParticipant, ChildFormShow),
                     QARN_SCREEN_HANDLER(TQFMISIncomeInitialParticipant, UserYesNo),
                     QARN_SCREEN_HANDLER(TQFMISIncomeInitialParticipant, CheckValid))
