// Page 3004: the amounts of a subsequent participant's interest and its income.
#include "screens/common/QuestionScreen.h"
#include "screens/income/FMISScreens.h"

#include "calc/uFMIS.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"


namespace FMISIncomeSubsequentParticipantUnit {
// The three amounts asked on page 3003, the counterpart of the list that page clears for this one.
const int InitialFields[] = {725, 726, 727};
const TControlDef Controls[] = {
    {.kind = TCtl::Edit, .name = "NameOfFundTaxEdit", .tag = 710, .field = dtString, .text = "Description"},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "You have indicated that you are a subsequent participant in this interest.\n"
             "Enter the total amount you received in <@IncomeYear> for thinning proceeds."},
    AmountRow("ThinningProceedsTaxEdit", 715, "Thinning proceeds"),
    {.kind = TCtl::Text, .name = "lblCGT",
     .text = "You have indicated that a CGT event occurred. Enter the following values."},
    AmountRow("TotalDeductionsTaxEdit", 720, "Total forestry scheme deductions for this interest"),
    AmountRow("IncidentalReceiptsTaxEdit", 721, "Total incidental forestry scheme receipts for this interest"),
    AmountRow("MarketValueTaxEdit", 716, "Market value of the interest at the time of the CGT event"),
    {.kind = TCtl::Text, .name = "lblHeld",
     .text = "You have indicated that you still hold this interest. Enter the following values."},
    AmountRow("MarketValueChangeTaxEdit", 718, "Percentage by which the market value changed (if provided)", 3),
    AmountRow("MarketValueDecreaseTaxEdit", 717, "Decrease in market value as a result of the CGT event"),
    AmountRow("MarketValueBeforeEventTaxEdit", 719, "Market value just before the CGT event"),
    {.kind = TCtl::Text, .name = "lblTotal", .text = "<bold>Total income for this interest: $<V714></bold>"},
};
// The edits fall into two groups: the first is shown after a Yes in field 712, the second after a
// Yes in field 713. FormShow shows, hides and empties them group by group.
const char* const CGTEdits[] = {"TotalDeductionsTaxEdit", "IncidentalReceiptsTaxEdit", "MarketValueTaxEdit"};
const char* const HeldEdits[] = {"MarketValueChangeTaxEdit", "MarketValueDecreaseTaxEdit",
                                 "MarketValueBeforeEventTaxEdit"};
const QString Missing = QStringLiteral(
    "You must specify the total forestry scheme deductions for this interest (enter '0' if there are no deductions), "
    "the total amount of any incidental forestry scheme receipts you received for this interest (enter '0' if there "
    "are no receipt amounts) and the market value of this interest at the time of the CGT event.");
const QString DecreaseTooLarge = QStringLiteral(
    "The decrease in market value of this forestry interest as a result of the CGT event must not be greater than the "
    "market value of this forestry interest just before the CGT event.");
const QString NeedBefore = QStringLiteral(
    "As you have entered a decrease in the market value of the interest as a result of a CGT event, you must also "
    "specify the market value of this interest just before the CGT event.");
const QString NeedDecrease = QStringLiteral(
    "As you have entered the market value of this interest just before the CGT event, you must also specify the "
    "decrease in the market value of the interest as a result of a CGT event.");
const QString NeedHeldValues = QStringLiteral(
    "You have indicated that you still hold this interest. Enter the percentage by which the market value of this "
    "forestry interest has changed (if the percentage amount has been provided to you) or the decrease (if any) in "
    "the market value of the interest as a result of the CGT event and the market value of this forestry interest "
    "just before the CGT event.");
} // namespace FMISIncomeSubsequentParticipantUnit

// The counterpart of page 3003 with more amounts and one choice: the change in value is given
// either as a percentage or as a decrease with the value before the event. The exit handlers keep
// the two forms apart and refresh the income, FormShow sets the page up from the stored answers,
// and CheckValid has the last word before storing.
class TQFMISIncomeSubsequentParticipant : public TQuestionScreen {
public:
    explicit TQFMISIncomeSubsequentParticipant(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace FMISIncomeSubsequentParticipantUnit;
        BuildForm(Controls);
        Edit("NameOfFundTaxEdit")->setEnabled(false);
        // Plain amounts only recalculate on exit. The percentage and the pair it replaces have
        // handlers of their own, because leaving them can also change or question other edits.
        for (const char* name : {"ThinningProceedsTaxEdit", "TotalDeductionsTaxEdit", "IncidentalReceiptsTaxEdit",
                                 "MarketValueTaxEdit"})
            Edit(name)->OnExit = [this](QObject*) { doSectionCalc(); };
        Edit("MarketValueChangeTaxEdit")->OnExit = [this](QObject*) { MarketValueChangeTaxEditChange(); };
        // The name is captured by value. It points to a string literal, which outlives the loop,
        // so the handler can still use it long after the constructor has ended.
        for (const char* name : {"MarketValueDecreaseTaxEdit", "MarketValueBeforeEventTaxEdit"})
            Edit(name)->OnExit = [this, name](QObject*) { DecreaseExit(Edit(name)); };
    }

    void ChildFormCreate(QObject*)
    {
        // Opened before the clearing, so that the initial participant's amounts and the old income
        // go from this worksheet.
        OpenFMISWorksheetLeftFrom();
        for (int field : FMISIncomeSubsequentParticipantUnit::InitialFields)
            ClearField(field);
        ClearField(714);
    }

    void FormShow(QObject*)
    {
        using namespace FMISIncomeSubsequentParticipantUnit;
        const bool cgt = FieldIsYes(712);
        const bool held = FieldIsYes(713);
        Control<QWidget>("lblCGT")->setVisible(cgt);
        for (const char* name : CGTEdits)
            ShowWithCaption(Edit(name), cgt);
        // Visibility here follows the "still hold" answer alone and does not ask about the CGT
        // event again.
        Control<QWidget>("lblHeld")->setVisible(held);
        for (const char* name : HeldEdits)
            ShowWithCaption(Edit(name), held);
        // On show no edit has been left yet, so the percentage already in the worksheet is applied
        // here to enable or lock the two edits that depend on it.
        sectionDTaxEdits();
        // Hidden groups are emptied, not just hidden, and before doSectionCalc below; otherwise
        // amounts that no longer apply would stay in the income.
        if (!cgt)
            EmptyEdits(CGTEdits);
        if (!held)
            EmptyEdits(HeldEdits);
        AnswerScreenTag(10001, GetFieldStr(711));
        AnswerScreenTag(10002, QLatin1String(FMISCGTEventTexts[cgt ? 1 : 0]));
        AnswerScreenTag(10003, QLatin1String(FMISInterestHeldTexts[held ? 1 : 0]));
        doSectionCalc();
    }

    void UserYesNo(QObject*) { SetTarget(FMISAnotherInterestPage); }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace FMISIncomeSubsequentParticipantUnit;
        ScreenValid = true;
        if (FieldIsYes(712)) {
            // All three amounts are compulsory after a CGT event, and a typed 0 counts as given.
            // The message names all three, while the focus goes to the first that is blank.
            for (const char* name : CGTEdits)
                if (Empty(name))
                    return RefuseLeave(Missing, Edit(name));
            // Accepted are the percentage, or the decrease and the value before the event
            // together. One of the pair without the other is refused, and so are three blanks.
            // After a percentage above 0 the pair has been cleared, so the first two tests pass
            // and the third finds the percentage.
            if (FieldIsYes(713)) {
                const bool decrease = !Empty("MarketValueDecreaseTaxEdit");
                const bool before = !Empty("MarketValueBeforeEventTaxEdit");
                if (decrease && !before)
                    return RefuseLeave(NeedBefore, Edit("MarketValueBeforeEventTaxEdit"));
                if (before && !decrease)
                    return RefuseLeave(NeedDecrease, Edit("MarketValueDecreaseTaxEdit"));
                if (!decrease && !before && Empty("MarketValueChangeTaxEdit"))
                    return RefuseLeave(NeedHeldValues, Edit("MarketValueChangeTaxEdit"));
            }
        }
        // The edits are copied to the fields once more, so the calculation and the stored
        // worksheet reflect what is on the form now and do not depend on an exit handler having
        // run.
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        FMISClacIncomeOnInterestSubsequent();
        // Stored last, with the income already worked out, and with the total for subsequent
        // participants as the function to run.
        StoreFMISWorksheetAndTotal(&FMISTotalSubsequentParticipant);
    }

private:
    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }
    bool Empty(const char* name) const { return Edit(name)->text().trimmed().isEmpty(); }
    // Commas are dropped before conversion, so "12,500" gives 12500. Blank or unreadable text
    // gives 0, which is why the callers can compare without testing for empty first.
    double Value(const char* name) const { return Edit(name)->text().trimmed().remove(QLatin1Char(',')).toDouble(); }

    // The size is taken from the argument, so this accepts the name arrays themselves but not a
    // pointer to one.
    template <size_t N>
    void EmptyEdits(const char* const (&names)[N])
    {
        for (const char* name : names) {
            // Edit and field are emptied together; the edit's tag is the number of its field.
            Edit(name)->clear();
            ClearField(Edit(name)->Tag());
        }
    }

    // A percentage replaces the decrease and the value before the event.
    void sectionDTaxEdits()
    {
        const QString text = Edit("MarketValueChangeTaxEdit")->text().trimmed();
        bool whole = false;
        // Only a whole number above 0 counts as a percentage. With 25 the other two edits are
        // cleared and locked; with a blank, 0 or 12.5 they stay open and keep their text. Only the
        // edits are cleared here, and both callers run doSectionCalc afterwards, which carries the
        // blanks over to the fields.
        const int percentage = text.toInt(&whole);
        const bool byPercentage = whole && percentage > 0;
        for (const char* name : {"MarketValueDecreaseTaxEdit", "MarketValueBeforeEventTaxEdit"}) {
            if (byPercentage)
                Edit(name)->clear();
            Edit(name)->setEnabled(!byPercentage);
        }
    }

    void MarketValueChangeTaxEditChange()
    {
        // Caps the entry, so 250 becomes 100. This comes before sectionDTaxEdits, which reads the
        // text of the edit again.
        if (Value("MarketValueChangeTaxEdit") > 100)
            Edit("MarketValueChangeTaxEdit")->setText(QStringLiteral("100"));
        sectionDTaxEdits();
        doSectionCalc();
    }

    // Serves both edits of the pair; the argument is the one being left, and that one gets the
    // focus back.
    void DecreaseExit(TTaxEdit* left)
    {
        const double decrease = Value("MarketValueDecreaseTaxEdit");
        const double before = Value("MarketValueBeforeEventTaxEdit");
        // Compared only when both are above 0, so the first of the two can be filled in and left
        // while the other is still blank. A decrease of 5,000 against a value of 4,000 is stopped;
        // 4,000 against 4,000 passes.
        if (decrease > 0 && before > 0 && decrease > before) {
            MessageDlg(FMISIncomeSubsequentParticipantUnit::DecreaseTooLarge, mtInformation, mbOK, 0);
            // The edit is not left: the focus comes back, and a way off the page stops here.
            left->PreventExit();
        }
        // Runs even after the message, so the income shown matches what stands in the edits.
        doSectionCalc();
    }

    // Copies the form to the fields, calculates the subsequent participant's income and shows
    // field 714, in that order, since each step reads what the one before has written.
    void doSectionCalc()
    {
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        FMISClacIncomeOnInterestSubsequent();
        AnswerScreenTag(714, FMISWholeDollars(714));
    }
};

// Only the handlers called from outside are listed. The exit handlers are attached to their edits
// in the constructor.
QARN_REGISTER_SCREEN(FMISIncomeSubsequentParticipant, TQFMISIncomeSubsequentParticipant,
                     QARN_SCREEN_HANDLER(TQFMISIncomeSubsequentParticipant, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQFMISIncomeSubsequentParticipant, FormShow),
                     QARN_SCREEN_HANDLER(TQFMISIncomeSubsequentParticipant, UserYesNo),
                     QARN_SCREEN_HANDLER(TQFMISIncomeSubsequentParticipant, CheckValid))
