// Page 1003: the worksheet of one superannuation income stream payment summary (kind
// 1675). A worksheet with data must be complete; a lump sum in arrears needs its
// additional information. A taxpayer aged 60 or over is told once per visit that taxed
// elements are not assessable, one aged 55 to 59 is prompted once for a tax offset, and
// an untaxed element that may be misplaced is queried once.
#include "screens/common/QuestionScreen.h"
#include "screens/income/AnnuityScreens.h"
#include "screens/income/PaymentSummaryWorksheet.h"

#include "calc/CalcIncomeTotals.h"
#include "calc/CalcItem13.h"
#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/TaxpayerPredicates.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "validation/ErrorMessages.h"

#include <QtCore/QDate>
#include <QtWidgets/QPushButton>

namespace Qn06_03Unit {

// Ten edit boxes are reached by their position in the label enum, and their contents are checked
// when the page is left. CheckValid goes through the required entries, the tax offset prompt and
// the untaxed element query in that order, and the first refusal ends the attempt. Three flags
// keep the prompts from holding the user on the page for good. Storing the worksheet and
// recalculating the totals comes last, so it happens only when the earlier checks have passed.
constexpr int ScheduleField = 926;
// The question pages 1001 and 1002 pass this same text when they clear the worksheets, so it must
// match theirs.
const QString ItemMarker = QStringLiteral("TQ06_02");
const QString DataMarker = QStringLiteral("TQ06_03|");

// The values index SuperLabelNames, so both lists need the same order. FormShow also relies on the
// amounts running without a gap from TotalTaxWithheld to the last label.
enum TSuperLabel {
    PayersName,
    AustralianBusinessNumber,
    TotalTaxWithheld,
    TaxableTaxedElement,
    TaxableUntaxedElement,
    TaxFreeComponent,
    TaxOffsetAmount,
    LumpSumTaxedElement,
    LumpSumUntaxedElement,
    LumpSumInArrearsTaxFreeComponent
};
// An amount's name with "Edit" added is the name of its control below: TotalTaxWithheld belongs to
// TotalTaxWithheldEdit.
const char* const SuperLabelNames[] = {"PayersName",          "AustralianBusinessNumber",
                                       "TotalTaxWithheld",    "TaxableTaxedElement",
                                       "TaxableUntaxedElement", "TaxFreeComponent",
                                       "TaxOffsetAmount",     "LumpSumTaxedElement",
                                       "LumpSumUntaxedElement", "LumpSumInArrearsTaxFreeComponent"};

// The summary on page 1008 reads fields 712, 713, 714, 717 and 718 of this worksheet by number, so
// a field renumbered here has to be renumbered there.
const TControlDef Controls[] = {
    VisionImpairedWarning,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details as they appear on your PAYG payment summary \u2013 superannuation income stream.\nEach "
             "payment summary requires a separate worksheet.\nUse the Existing worksheets navigator to create a new "
             "worksheet or review an existing worksheet.\nA lump sum in arrears also needs additional information: "
             "Tools, 'Additional information'."},
    PayersNameRow(720),
    ABNRow("AustralianBusinessNumberEdit", 711),
    AmountRow("TotalTaxWithheldEdit", 712, "Total tax withheld"),
    {.kind = TCtl::Text, .name = "lblTaxable", .text = "Taxable component"},
    AmountRow("TaxableTaxedElementEdit", 713, "Taxed element"),
    AmountRow("TaxableUntaxedElementEdit", 714, "Untaxed element"),
    AmountRow("TaxFreeComponentEdit", 715, "Tax-free component"),
    AmountRow("TaxOffsetAmountEdit", 716, "Tax offset amount"),
    {.kind = TCtl::Text, .name = "lblLumpSum", .text = "Lump sum in arrears \u2013 taxable component"},
    AmountRow("LumpSumTaxedElementEdit", 717, "Taxed element"),
    AmountRow("LumpSumUntaxedElementEdit", 718, "Untaxed element"),
    AmountRow("LumpSumInArrearsTaxFreeComponentEdit", 719, "Lump sum in arrears \u2013 Tax-free component"),
};

const QString NoTaxable = QStringLiteral(
    "You must enter a taxable component or lump sum in arrears taxable component for this superannuation income "
    "stream, as shown on your payment summary.");
const QString NoSchedule = QStringLiteral(
    "As you have received lump sum in arrears payments, an additional information schedule is required. Select "
    "'Tools' in the Menu bar, then choose 'Additional information' and enter the amount of the payment in arrears for "
    "each income year involved.");
const QString AgedSixty = QStringLiteral(
    "As you are aged 60 years or older, the taxed elements of superannuation income streams and lump sum in arrears "
    "amounts are non-assessable non-exempt income. You are not required to declare this income on your tax return.");
const QString TaxOffset = QStringLiteral(
    "You may be eligible for a tax offset amount. Check your payment summary for the amount, or check the amount with "
    "your payer.");
const QString W1015 = QStringLiteral(
    "As you are 61 years old or older, the tax-free component or the taxed element of an Australian super income "
    "stream may have been incorrectly entered as an untaxed element. Check your payment summary and correct your "
    "details if necessary.");

} // namespace Qn06_03Unit

class TQ06_03 : public TQuestionScreen {
public:
    explicit TQ06_03(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Qn06_03Unit::Controls);
        // The worksheet's title follows the payer's name as soon as the user leaves the box,
        // without waiting for Next.
        Edits().Edit(Qn06_03Unit::PayersName)->OnExit = [this](QObject*) {
            SetAnnuityWorksheetTitle(Edits().Edit(Qn06_03Unit::PayersName)->text());
        };
    }

    void ChildFormCreate(QObject*)
    {
        // Without a host the step is skipped; CheckForW1015 makes the same test before it stores
        // anything.
        if (Host())
            Host()->PrepareWorksheet(SuperIncomeStreamKind);
    }

    void FormShow(QObject*)
    {
        using namespace Qn06_03Unit;
        // Cleared at each showing, so the notice for those aged 60 can appear again on a later
        // visit. The other two flags are left alone here.
        WarningMessageChecked = false;
        Control<TTextLbl>("stxVIWarning")->setVisible(VisionImpairedActive);
        const TNamedEdits edits = Edits();
        // A worksheet with no title yet is passed over, so zeros are brought up only in one that
        // has been given a title.
        if (!GetFieldStr(WorksheetTitleField).trimmed().isEmpty()) {
            // Starting at TotalTaxWithheld leaves out the payer's name and the business number,
            // which are not amounts.
            for (int label = TotalTaxWithheld; label <= LumpSumInArrearsTaxFreeComponent; ++label)
                ShowEnteredZeros({edits.Edit(label)});
        }
        // The review label goes only when a marker was really cleared, so an ordinary typed
        // worksheet keeps its label.
        if (ClearDownloadedWorksheetMarker(*this, SuperIncomeStreamKind, DataMarker, ItemMarker, 725))
            RemoveSuperannuationAndAnnuityReviewLabel();
        GuidanceFirstForVisionImpaired(*this, Control<QWidget>("lblIntro"));
    }

    void UserYesNo(QObject*)
    {
        if (ClearPrefilledBeforeMarker(*this, Qn06_03Unit::DataMarker, Qn06_03Unit::ItemMarker))
            RemoveSuperannuationAndAnnuityReviewLabel();
        SetTarget(NextScreen);
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn06_03Unit;
        // Each attempt to leave starts as valid, so a refusal from the attempt before does not
        // linger.
        ScreenValid = true;
        const TNamedEdits e = Edits();
        // An empty worksheet skips the required entries but still goes on to the two checks below.
        if (e.AnyDefined() && !RequiredPass(e))
            return;
        if (!CheckForTaxOffset(e))
            return;
        CheckForW1015();
    }

private:
    TNamedEdits Edits() const { return TNamedEdits(*this, Qn06_03Unit::SuperLabelNames); }

    // Shows the message and returns false, so a check can refuse and fail in one return statement.
    // The focus stays null when no single box is at fault, as with the missing schedule.
    bool Refuse(const QString& message, QWidget* focus = nullptr)
    {
        RefuseLeave(message, focus, mtCustom);
        return false;
    }

    // Steps that hold only for a worksheet with data: false after refusing.
    bool RequiredPass(const TNamedEdits& e)
    {
        using namespace Qn06_03Unit;
        if (!e.Defined(PayersName))
            return Refuse(QStringLiteral("You must enter the payer name as shown on your payment summary."),
                          e.Edit(PayersName));
        // One of the four taxable boxes is enough. A tax-free component does not count: a
        // worksheet with only 2,000 there is refused.
        if (!e.Defined(TaxableTaxedElement) && !e.Defined(TaxableUntaxedElement) && !e.Defined(LumpSumTaxedElement)
            && !e.Defined(LumpSumUntaxedElement))
            return Refuse(NoTaxable, e.Edit(TaxableTaxedElement));
        if (!e.Defined(TotalTaxWithheld))
            return Refuse(QStringLiteral("You must enter the total tax withheld. If no tax was withheld, enter '0'."),
                          e.Edit(TotalTaxWithheld));
        // A null list and an empty one both count as no schedule. Only the two taxable lump sums
        // call for it, so 500 as an untaxed lump sum is refused without a schedule, while 500 as
        // the tax-free lump sum is not.
        const QStringList* schedule = GetFieldLst(ScheduleField);
        if ((e.Value(LumpSumTaxedElement) > 0 || e.Value(LumpSumUntaxedElement) > 0)
            && (!schedule || schedule->isEmpty()))
            return Refuse(NoSchedule);
        // A typed 0 reads as 0 in every test of an amount.
        if ((e.Value(TaxableTaxedElement) > 0 || e.Value(LumpSumTaxedElement) > 0) && !WarningMessageChecked) {
            if (TurnsSixtyWithinTheYear(DateOfBirthOrEarliest())) {
                // Set before refusing, so the notice stops the user once and the next press of
                // Next goes through with the amounts unchanged. That is also why the focus goes to
                // the Next button and not to a box.
                WarningMessageChecked = true;
                return Refuse(AgedSixty, NextButton());
            }
        }
        return true;
    }

    // Once per screen instance: a taxpayer of 55 to 59 with a taxed element and no
    // offset amount is asked to check for one.
    bool CheckForTaxOffset(const TNamedEdits& e)
    {
        using namespace Qn06_03Unit;
        if (fTaxOffsetMessageShown)
            return true;
        const int age = TaxpayerAgeInYearsAtEndOfTaxYear();
        // At 57 with a taxed element of 10,000 and no offset the prompt appears; at 54 or 60, or
        // with an offset of 1, it does not. An offset typed as 0 still prompts, since it is not
        // above 0.
        if (age < 55 || age > 59 || !(e.Value(TaxableTaxedElement) > 0 || e.Value(LumpSumTaxedElement) > 0)
            || e.Value(TaxOffsetAmount) > 0)
            return true;
        // The prompt is only advice: with the flag set, the next attempt passes even if the offset
        // is still blank. The untaxed element query waits for that next attempt.
        fTaxOffsetMessageShown = true;
        return Refuse(TaxOffset);
    }

    // Once per screen instance: the totals worked out with this worksheet stored, then
    // the misplaced-untaxed-element query when its condition holds.
    void CheckForW1015()
    {
        // Once the query has been shown the whole step is skipped, the storing and the
        // calculations included.
        if (fW1015MessageShown || !Host())
            return;
        // The store must come first: the calculations and the test take no arguments, so they
        // cannot see amounts that are still only in the edit boxes.
        Host()->StoreInterviewWorksheet(false);
        CalculateOtherAustraliaAnnuitiesandPensionsTotals();
        CalculateT4SuperIncomeStream();
        if (!TestW1015())
            return;
        // Set only when the condition holds, so until then the test is made again at each attempt
        // that gets this far.
        fW1015MessageShown = true;
        Refuse(Qn06_03Unit::W1015, NextButton());
    }

    // Looks for the button in the top-level window, because it belongs to the surrounding shell
    // and not to this screen. The result is null when there is no window or no such button, which
    // Refuse accepts as having no focus target.
    QWidget* NextButton() const
    {
        QWidget* top = window();
        auto* next = top ? top->findChild<QPushButton*>(QStringLiteral("btnNext")) : nullptr;
        // Qt gives no keyboard focus to a disabled widget, so the button is enabled before it is
        // handed back as the focus target.
        if (next)
            next->setEnabled(true);
        return next;
    }

    bool WarningMessageChecked = false;
    // This flag and the next are never reset in the class, unlike the one above.
    bool fTaxOffsetMessageShown = false;
    bool fW1015MessageShown = false;
};

QARN_REGISTER_SCREEN(Qn06_03, TQ06_03, QARN_SCREEN_HANDLER(TQ06_03, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ06_03, FormShow), QARN_SCREEN_HANDLER(TQ06_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ06_03, CheckValid))
