// Page 2902: the worksheet of one superannuation lump sum payment summary (kind 1682).
// A worksheet with any data must be complete and paid in the year; a death benefit
// needs its type, and a trustee's is not this return's. A taxpayer aged 60 or over is
// told once per visit that the taxed element is not assessable.
#include "screens/common/QuestionScreen.h"
#include "screens/income/PaymentSummaryWorksheet.h"

#include "Morvik/TaxCheckBox.h"
#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QDate>

namespace SuperLumpSum02Unit {

// Used both to prepare the worksheet and to find the field of its downloaded record id, so the two
// stay in step.
constexpr int SuperLumpSumKind = 1682;
// Remembers that the aged-60 notice has been given. FormShow clears it and CheckValid sets it.
constexpr int AgedSixtyWarnedField = 2457;

// FormShow and UserYesNo pass the same two markers to their clearing helpers, so a change of text
// here reaches both.
const QString ItemMarker = QStringLiteral("TQSuperLumpSum01");
const QString DataMarker = QStringLiteral("TQSuperLumpSum02|");

// The values are indexes into SLSLabelNames, so the two lists must keep the same order. That order
// is not the page's: the total tax withheld is last here but comes before the taxed element on the
// page.
enum TSLSLabel { PayersName, PayersABN, DateOfPayment, TaxedElement, UntaxedElement, TaxFreeComponent, TotalTaxWithheld };
const char* const SLSLabelNames[] = {"PayersName",     "PayersABN",        "DateOfPayment",   "TaxedElement",
                                     "UntaxedElement", "TaxFreeComponent", "TotalTaxWithheld"};

// The death benefit answers are four separate check boxes, each with its own field. The table does
// not make them exclusive; the handlers connected in the constructor do.
const TControlDef Controls[] = {
    VisionImpairedWarning,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details as they appear on your PAYG payment summary \u2013 superannuation lump sum. If it is "
             "missing or wrong, contact the payer.\nEach payment summary requires a separate worksheet.\nUse the "
             "Existing worksheets navigator to create a new worksheet or review an existing worksheet."},
    {.kind = TCtl::Text, .name = "lblPayer", .text = "<bold>Payer details</bold>"},
    PayersNameRow(721),
    ABNRow("PayersABNEdit", 715),
    {.kind = TCtl::Text, .name = "lblPayment", .text = "<bold>Payment Details</bold>"},
    DateOfPaymentRow(716),
    AmountRow("TotalTaxWithheldEdit", 711, "Total tax withheld"),
    {.kind = TCtl::Text, .name = "lblTaxable", .text = "Taxable component"},
    AmountRow("TaxedElementEdit", 712, "Taxed element"),
    AmountRow("UntaxedElementEdit", 713, "Untaxed element"),
    AmountRow("TaxFreeComponentEdit", 717, "Tax-free component"),
    {.kind = TCtl::Text, .name = "lblDeathBenefit", .text = "Is this payment a death benefit?"},
    {.kind = TCtl::Check, .name = "ChbNo", .tag = 718, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Check, .name = "ChbYes", .tag = 714, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Text, .name = "lblBenefitType", .text = "Type of death benefit"},
    {.kind = TCtl::Check, .name = "NonDependantRB", .tag = 719, .field = dtCheckBox, .text = "Non-dependant"},
    {.kind = TCtl::Check,
     .name = "TrusteeOfDeceasedRB",
     .tag = 720,
     .field = dtCheckBox,
     .text = "Trustee of deceased estate"},
    RecordIdRow(DownloadedRecordIdField(SuperLumpSumKind)),
};

const QString OutOfYear = QStringLiteral(
    "The date of payment must be within the current financial year. Check the date you have entered. If the date shown "
    "on your PAYG payment summary - superannuation lump sum is not within this current financial year, you should "
    "check with the payer to determine the correct date.");
const QString NoBenefitType = QStringLiteral(
    "You must select the type of death benefit if the payment is a death benefit. Check the details shown on your "
    "payment summary.");
const QString Trustee = QStringLiteral(
    "If the payment type is a 'Trustee of a deceased estate' you are not required to declare this income on your tax "
    "return. This income should be declared on the Trust tax return. This worksheet is not required. Select 'Delete' "
    "at the bottom of the Existing worksheets navigator.");
// Shown as a warning, unlike the other messages, and it holds the user back only once per showing
// of the page.
const QString AgedSixty = QStringLiteral(
    "As you are aged 60 years or older, the taxable component taxed element is non-assessable non-exempt income. You "
    "are not required to declare this income on your tax return.");

} // namespace SuperLumpSum02Unit

class TQSuperLumpSum02 : public TQuestionScreen {
public:
    explicit TQSuperLumpSum02(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace SuperLumpSum02Unit;
        BuildForm(Controls);
        Control<QWidget>("ItemId")->hide();
        // Listens to toggled, which Qt also sends when code changes a box, so the rules hold for
        // ticks set by setChecked as well as for clicks.
        for (const char* name : {"ChbNo", "ChbYes"})
            connect(Box(name), &QCheckBox::toggled, this, [this, name](bool ticked) { CheckboxClick(name, ticked); });
        for (const char* name : {"NonDependantRB", "TrusteeOfDeceasedRB"})
            connect(Box(name), &QCheckBox::toggled, this,
                    [this, name](bool ticked) { BenefitTypeClick(name, ticked); });
        // The types start disabled, and no toggled signal comes while Yes stays clear. FormShow
        // sets them again from the stored answer.
        SetTypesEnabled(false);
    }

    void FormCreate(QObject*)
    {
        // The screen can exist without a host, and then no worksheet is prepared.
        if (Host())
            Host()->PrepareWorksheet(SuperLumpSum02Unit::SuperLumpSumKind);
    }

    void FormShow(QObject*)
    {
        using namespace SuperLumpSum02Unit;
        // Cleared each time the page is shown, so another worksheet or a later return gets the
        // notice again.
        SetFieldUnchecked(AgedSixtyWarnedField);
        Control<TTextLbl>("stxVIWarning")->setVisible(VisionImpairedActive);
        const TNamedEdits edits = Edits();
        // Done only when the worksheet has a title; for one with a blank title the amounts are
        // left as they are.
        if (!GetFieldStr(WorksheetTitleField).trimmed().isEmpty())
            ShowEnteredZeros({edits.Edit(TaxedElement), edits.Edit(UntaxedElement), edits.Edit(TaxFreeComponent),
                              edits.Edit(TotalTaxWithheld)});
        ClearDownloadedWorksheetMarker(*this, SuperLumpSumKind, DataMarker, ItemMarker);
        DisableCaption(edits.Edit(TotalTaxWithheld));
        DisableCaption(edits.Edit(DateOfPayment));
        // Follows the stored Yes, which may have been ticked without a change that would send
        // toggled.
        SetTypesEnabled(Box("ChbYes")->isChecked());
    }

    void UserYesNo(QObject*)
    {
        ClearPrefilledBeforeMarker(*this, SuperLumpSum02Unit::DataMarker, SuperLumpSum02Unit::ItemMarker);
        SetTarget(NextScreen);
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace SuperLumpSum02Unit;
        // Starts true, unlike the spouse pages, so a path that refuses has to go through
        // RefuseLeave and not simply return.
        ScreenValid = true;
        const TNamedEdits edits = Edits();
        // A worksheet with nothing entered skips these tests and can be left. One entry of any
        // kind makes the payer details, a taxable element and the tax withheld compulsory.
        if (edits.AnyDefined()) {
            // The helper deals with its own refusal, so a plain return is enough here.
            if (!PayerDetailsPass(*this, {edits.Edit(PayersName), edits.Edit(PayersABN), edits.Edit(DateOfPayment),
                                          OutOfYear, mtCustom}))
                return;
            // One of the two elements is enough; with neither, the focus goes to the taxed
            // element.
            if (!edits.Defined(TaxedElement) && !edits.Defined(UntaxedElement))
                return RefuseLeave(QStringLiteral("You must enter the taxable component as shown on your payment "
                                                  "summary."),
                                   edits.Edit(TaxedElement), mtCustom);
            // Tests whether something was entered and not its size, so a typed 0 satisfies it.
            if (!edits.Defined(TotalTaxWithheld))
                return RefuseLeave(QStringLiteral("You must enter the total tax withheld. If no tax was withheld, "
                                                  "enter '0'."),
                                   edits.Edit(TotalTaxWithheld), mtCustom);
        }
        // Read outside the block above, so the death benefit rules apply even when no edit has
        // been filled in.
        const bool deathBenefit = Box("ChbYes")->isChecked();
        const bool nonDependant = Box("NonDependantRB")->isChecked();
        const bool trustee = Box("TrusteeOfDeceasedRB")->isChecked();
        if (deathBenefit && !nonDependant && !trustee)
            return RefuseLeave(NoBenefitType, Box("NonDependantRB"), mtCustom);
        // Typing cannot correct this case, so the focus goes to the navigator's Delete button. It
        // follows the missing-type test, so a type has been chosen by now.
        if (deathBenefit && trustee)
            return RefuseLeave(Trustee, NavigatorDeleteButton(*this), mtCustom);
        // A typed 0 reads as 0.
        if (edits.Value(TaxedElement) > 0 && !FieldChecked(AgedSixtyWarnedField) && !nonDependant
            && AgedSixtyAtPayment(edits)) {
            // Refuses once and then sets the field, so the next attempt skips this test and the
            // page can be left with the amount unchanged.
            RefuseLeave(AgedSixty, edits.Edit(TaxedElement), mtWarning);
            SetFieldChecked(AgedSixtyWarnedField);
        }
    }

private:
    // Looks the edits up afresh for each caller, with TSLSLabel as the index.
    TNamedEdits Edits() const { return TNamedEdits(*this, SuperLumpSum02Unit::SLSLabelNames); }
    TTaxCheckBox* Box(const char* name) const { return Control<TTaxCheckBox>(name); }

    // Paid on or after the 60th birthday, or born by the first day of the year's
    // turning-60 rule; no date of birth reads as the earliest date.
    static bool AgedSixtyAtPayment(const TNamedEdits& edits)
    {
        using namespace SuperLumpSum02Unit;
        const QDate born = DateOfBirthOrEarliest();
        const QDate paid = WorksheetDate(edits.Edit(DateOfPayment)->text());
        // For a birth date of 10/08/1954 the 60th birthday is 10/08/2014: a payment on that day
        // counts, and one on 09/08/2014 depends on the second test. An invalid payment date also
        // leaves the decision to that test.
        return (paid.isValid() && paid >= born.addYears(60)) || TurnsSixtyWithinTheYear(born);
    }

    void SetTypesEnabled(bool enabled)
    {
        for (const char* name : {"NonDependantRB", "TrusteeOfDeceasedRB"})
            Box(name)->setEnabled(enabled);
    }

    // The death benefit's Yes and No exclude each other; the types follow Yes.
    void CheckboxClick(const char* name, bool ticked)
    {
        // The name tells which box changed, as one handler serves both.
        const bool yes = QLatin1String(name) == QLatin1String("ChbYes");
        // Unticking the other box sends its own toggled signal and enters this method again with
        // ticked false, so it goes no further round.
        if (ticked)
            Box(yes ? "ChbNo" : "ChbYes")->setChecked(false);
        SetTypesEnabled(Box("ChbYes")->isChecked());
        // A ticked No also removes a type chosen earlier; otherwise CheckValid would still read
        // it, and a leftover Non-dependant would hold back the aged-60 notice.
        if (Box("ChbNo")->isChecked()) {
            for (const char* type : {"NonDependantRB", "TrusteeOfDeceasedRB"})
                Box(type)->setChecked(false);
        }
    }

    void BenefitTypeClick(const char* name, bool ticked)
    {
        // Clearing a type changes nothing else, and this return also ends the nested call caused
        // by the line that unticks the other type.
        if (!ticked)
            return;
        const bool trustee = QLatin1String(name) == QLatin1String("TrusteeOfDeceasedRB");
        Box(trustee ? "NonDependantRB" : "TrusteeOfDeceasedRB")->setChecked(false);
    }
};

QARN_REGISTER_SCREEN(SuperLumpSum02, TQSuperLumpSum02, QARN_SCREEN_HANDLER(TQSuperLumpSum02, FormCreate),
                     QARN_SCREEN_HANDLER(TQSuperLumpSum02, FormShow), QARN_SCREEN_HANDLER(TQSuperLumpSum02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSuperLumpSum02, CheckValid))
