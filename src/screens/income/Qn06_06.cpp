// Page 1006: the worksheet of one Australian annuity (kind 1680). The assessable amount
// is the gross amount less the deductible UPP, which may not exceed it.
#include "screens/common/QuestionScreen.h"
#include "screens/income/AnnuityScreens.h"
#include "screens/income/PaymentSummaryWorksheet.h"

#include "calc/CalcItem13.h"
#include "Morvik/TaxEdit.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <cmath>

namespace Qn06_06Unit {

// Works out the assessable amount from two boxes, shows it in a third that the user cannot edit,
// and stores it in the worksheet. UpdateAssessableAmt does this when either box is left and
// whenever the page is shown. FormShow also recovers the payer's name of a rolled-over worksheet.
// ChildFormClose checks the entries on leaving and accepts a worksheet in which nothing but zeros
// was entered.
constexpr int AssessableField = 714;
constexpr int RolloverField = 726;
const QString Rollover = QStringLiteral("(ROLLOVER)");
// "(ROLLOVER) " before the payer's name in a rolled-over title.
constexpr int RolloverPrefixLength = 11;
// Pages 1001 and 1005 pass this same text when they clear annuity worksheets.
const QString ItemMarker = QStringLiteral("TQ06_05");
const QString DataMarker = QStringLiteral("TQ06_06|");

// The order has to match AnnuityLabelNames, not the form, where tax withheld stands before the
// deductible amount. AnyDefined runs from the first label to the last, so a new one belongs
// between them.
enum TAnnuityLable { PayersName, PayersAustralianBusinessNumber, GrossAmountOfAnnuity, DeductibleAmountOfUPP, TotalTaxWithheld };
const char* const AnnuityLabelNames[] = {"PayersName", "PayersAustralianBusinessNumber", "GrossAmountOfAnnuity",
                                         "DeductibleAmountOfUPP", "TotalTaxWithheld"};

// The numbers do not mean the same as in a stream worksheet: here 714 is the assessable amount and
// 715 the tax withheld, there 714 is the untaxed element and 712 the tax. The summary on page 1008
// depends on this difference.
const TControlDef Controls[] = {
    VisionImpairedWarning,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details as they appear on your PAYG payment summary \u2013 individual non-business, and the "
             "deductible amount of the undeducted purchase price (UPP) from your payer's statement."},
    PayersNameRow(720),
    ABNRow("PayersAustralianBusinessNumberEdit", 711),
    AmountRow("GrossAmountOfAnnuityEdit", 712, "Gross amount of annuity"),
    AmountRow("TotalTaxWithheldEdit", 715, "Total tax withheld"),
    AmountRow("DeductibleAmountOfUPPEdit", 713, "Deductible amount of UPP"),
    {.kind = TCtl::Edit,
     .name = "AssessableAmount",
     .tag = AssessableField,
     .field = dtCurrency,
     .text = "Assessable amount",
     .numeric = ntCurrency},
};

} // namespace Qn06_06Unit

class TQ06_06 : public TQuestionScreen {
public:
    explicit TQ06_06(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn06_06Unit;
        BuildForm(Controls);
        // Only code fills this box. Being disabled as well as read-only, it takes no focus when
        // the user tabs through the page.
        Assessable()->setReadOnly(true);
        Assessable()->setEnabled(false);
        const TNamedEdits e = Edits();
        e.Edit(PayersName)->OnExit = [this](QObject*) {
            SetAnnuityWorksheetTitle(Edits().Edit(Qn06_06Unit::PayersName)->text());
        };
        // The result is worked out when a box is left, not at each keystroke.
        for (const TAnnuityLable label : {GrossAmountOfAnnuity, DeductibleAmountOfUPP})
            e.Edit(label)->OnExit = [this](QObject*) { UpdateAssessableAmt(); };
    }

    void ChildFormCreate(QObject*)
    {
        Control<TTextLbl>("stxVIWarning")->setVisible(VisionImpairedActive);
        if (Host())
            Host()->PrepareWorksheet(AnnuityKind);
    }

    void FormShow(QObject*)
    {
        using namespace Qn06_06Unit;
        UpdateAssessableAmt();
        TTaxEdit* name = Edits().Edit(PayersName);
        // The name is taken from the title only when the box is blank, so a typed name is not
        // overwritten. From "(ROLLOVER) Payer A" the first 11 characters are dropped, the space
        // included, which leaves "Payer A".
        if (name->text().trimmed().isEmpty() && GetFieldStr(RolloverField) == Rollover)
            name->setText(GetFieldStr(WorksheetTitleField).mid(RolloverPrefixLength));
        if (ClearDownloadedWorksheetMarker(*this, AnnuityKind, DataMarker, ItemMarker, 725))
            RemoveSuperannuationAndAnnuityReviewLabel();
        GuidanceFirstForVisionImpaired(*this, Control<QWidget>("lblIntro"));
    }

    void UserYesNo(QObject*) { SetTarget(NextScreen); }

    // Next and Back alike.
    void ChildFormClose(QObject*, TCloseAction&)
    {
        using namespace Qn06_06Unit;
        ScreenValid = true;
        const TNamedEdits e = Edits();
        // This is the class's own test, which does not count entered zeros, so a worksheet holding
        // only zeros may be left without a name.
        if (!AnyDefined(e))
            return;
        // A typed 0 is an answer here, as the message asks for one.
        if (!e.Defined(PayersName))
            return RefuseLeave(QStringLiteral("You must enter the payer name as shown on your payment summary."),
                               e.Edit(PayersName), mtCustom);
        if (!e.Defined(TotalTaxWithheld))
            return RefuseLeave(QStringLiteral("You must enter the total tax withheld. If no tax was withheld, enter "
                                              "'0'."),
                               e.Edit(TotalTaxWithheld), mtCustom);
        // Equal amounts pass: 5,000 against 5,000 is accepted with nothing assessable, while 6,000
        // against 5,000 is refused.
        if (e.Value(DeductibleAmountOfUPP) > e.Value(GrossAmountOfAnnuity)) {
            RefuseLeave(QStringLiteral("The deductible amount of UPP cannot be greater than the gross amount of "
                                       "annuity. Check your statement to ensure the correct value is shown."),
                        e.Edit(DeductibleAmountOfUPP), mtCustom);
            // Takes the negative difference, -1,000 in that example, off the page while the user
            // corrects the amounts.
            Assessable()->setText(QString());
        }
    }

private:
    TNamedEdits Edits() const { return TNamedEdits(*this, Qn06_06Unit::AnnuityLabelNames); }
    TTaxEdit* Assessable() const { return Control<TTaxEdit>("AssessableAmount"); }

    // Text other than blanks, and not the entered zero.
    static bool Defined(const TNamedEdits& e, int label)
    {
        // The entered zero is a number of its own, and as a floating-point value it is compared
        // within a small tolerance rather than with ==.
        return e.Defined(label) && std::abs(e.Edit(label)->NumValue() - EnteredZero) > 1e-9;
    }
    static bool AnyDefined(const TNamedEdits& e)
    {
        for (int label = Qn06_06Unit::PayersName; label <= Qn06_06Unit::TotalTaxWithheld; ++label) {
            if (Defined(e, label))
                return true;
        }
        return false;
    }

    void UpdateAssessableAmt()
    {
        using namespace Qn06_06Unit;
        const TNamedEdits e = Edits();
        TTaxEdit* gross = e.Edit(GrossAmountOfAnnuity);
        TTaxEdit* upp = e.Edit(DeductibleAmountOfUPP);
        const double amount = MoneyMath::ToDollars(EnteredAmount(gross->NumValue()) - EnteredAmount(upp->NumValue()));
        Assessable()->SetNumValue(amount);
        // With both boxes blank the stored field is left alone, so merely opening a new worksheet
        // does not write an assessable amount. One filled box is enough to go on.
        if (gross->text().trimmed().isEmpty() && upp->text().trimmed().isEmpty())
            return;
        SetFieldVal(AssessableField, amount);
        // A zero result is written out as text, so that equal amounts visibly show 0.
        if (GetFieldVal(AssessableField) == 0)
            Assessable()->setText(QStringLiteral("0"));
    }
};

QARN_REGISTER_SCREEN(Qn06_06, TQ06_06, QARN_SCREEN_HANDLER(TQ06_06, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ06_06, FormShow), QARN_SCREEN_HANDLER(TQ06_06, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ06_06, ChildFormClose))
