// Page 902: the pensions grid of item 6, typed rows beside rows downloaded by pre-fill.
// Gross amounts adding up to more than any pension could be are queried once per
// visit. Next checks the rows silently (only a passing check drops the review marker),
// stores the item's totals and, with none left, the pensioner offset details go.
#include "screens/income/PaymentGridScreen.h"

#include "core/FieldCatalogue.h"
#include "screens/common/GridColumns.h"

#include "Morvik/GridColumn.h"
#include "Morvik/XGrid.h"
#include "calc/CalcOffsets.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn02_02Unit {

// Shows a grid of pensions, checks its rows and their gross total, and stores the tax and gross
// sums. UserYesNo and CheckValid both go through Check, which applies the row rules and
// TotalPasses and ends in Refused on failure. fShowValidationMessages tells that shared path
// whether to speak, and fAmountsReceivedWarningShown lets the total through once its query has
// been seen. FormShow resets both flags, so each visit starts afresh.
constexpr int GridField = Y6Grid::Field;
constexpr int TaxWithheldField = 66;
// More than any pension or allowance of this item could be.
constexpr double MostReceived = 27000;

constexpr int ColDescription = 0;
constexpr int ColGross = 1;
constexpr int ColTax = 2;

// Positions in Columns: 3 is the hidden downloaded flag, 4 the source and 6 the delete box, so the
// two must change together.
const TPrefillGridColumns Wiring{.first = ColDescription, .lastData = ColTax, .flag = 3, .source = 4, .deleteCheck = 6};

const TGridColumnDef Columns[] = {
    DescriptionColumn,
    GrossColumn("Gross\namount"),
    TaxWithheldColumn,
    {.header = "Down-\nloaded", .maxLength = 1, .hidden = true, .readOnly = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.header = "Index", .type = ctNumeric, .hidden = true, .readOnly = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details as they appear on your PAYG payment summary \u2013 individual non-business or on the "
             "letter from the agency that paid you. If you do not have them, contact that agency.\nThe amount of tax "
             "withheld should be shown in whole dollars only. If your payment summary, letter or statement shows "
             "cents, round the amount to the nearest whole dollar."},
};

// The text has two alternative sections. The first adds advice on pre-filled data to the tax
// offset note, and the second holds the note alone; FormShow picks one.
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionLbl",
     .text = "<s1>If you have any questions about the pre-filled data, refer to your payment summary or contact your "
             "payer.\nIf you received an amended payment summary for <@IncomeYear>, update the table above.\nYou may "
             "be entitled to a tax offset: see item T1, seniors and pensioners. The offset is worked out from the "
             "codes you enter there, and you are reminded before you lodge.<s2>You may be entitled to a tax offset: "
             "see item T1, seniors and pensioners. The offset is worked out from the codes you enter there, and you "
             "are reminded before you lodge.",
     .box = tlkAttention},
};

const TGridRowRule Rules[] = {
    {.fails = PaymentRows::DescriptionOrGross,
     .message = "All columns of the table must be completed if a description is entered.",
     .box = mtInformation},
    {.fails = PaymentRows::TaxMissing,
     .message = "Enter the amount of tax withheld. \r\nIf no tax was withheld from your pension or allowance, enter "
                "'0'.",
     .box = mtWarning},
    {.fails = PaymentRows::TaxNotBelowGross,
     .message = "The amount at 'Tax withheld' cannot be greater than or equal to the amount of income shown. Check "
                "your payment summary to ensure that the amounts are correct, or check the amounts with the payer.",
     .box = mtWarning},
};

} // namespace Qn02_02Unit

class TQ02_02 : public TPaymentGridScreen {
public:
    explicit TQ02_02(QWidget* owner) : TPaymentGridScreen(owner)
    {
        using namespace Qn02_02Unit;
        BuildGrid(Intro, GridField, Columns, Below);
        fGrid->SetColMaxValue(ColTax, 99999999);
        InstallWiring(Wiring);
        // Refreshes the wiring when the page is destroyed, even if the last check failed.
        OnDestroy = [this](QObject*) { fWiring.Refresh(); };
    }

    void FormShow(QObject*)
    {
        fShowValidationMessages = true;
        // Section 1 is chosen when ShowRows returns true, otherwise section 2.
        Control<TTextLbl>("AttentionLbl")->SetCurrentSection(ShowRows() ? 1 : 2);
        fAmountsReceivedWarningShown = false;
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn02_02Unit;
        // Check reads this flag for both the row rules and the total query, so lowering it
        // silences the whole path.
        fShowValidationMessages = false;
        if (Check())
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Must be up again before CheckValid runs, or a refusal would come without its message.
        fShowValidationMessages = true;
        const double tax = fGrid->GetColumnSum(ColTax);
        const double gross = fGrid->GetColumnSum(ColGross);
        SetFieldVal(TaxWithheldField, tax);
        SetFieldVal(GovernmentPensionsField, gross);
        // Both sums must be zero: tax of 0 with gross of 500 keeps the offset details. Host may be
        // null, so it is tested before use.
        if (tax == 0 && gross == 0 && Host())
            Host()->ClearPETODetails();
        SetTarget(NextQuestion);
        // Reads the gross field after it was stored above, so it sees this visit's total. An
        // untouched grid does not trigger the call, even at zero.
        if (fGrid->Modified() && GetFieldVal(GovernmentPensionsField) == 0)
            ReEvaluateBNCAndGTQ();
    }

    void CheckValid(QObject*, TCloseAction&) { Check(); }

private:
    bool Check()
    {
        using namespace Qn02_02Unit;
        // The total test is passed in as a callback, so CheckRows receives it along with the
        // rules.
        if (!CheckRows(Rules, fShowValidationMessages, [this] { return TotalPasses(); }))
            return Refused();
        fWiring.Refresh();
        return true;
    }

    // The gross amounts against the most any pension could be, queried once per visit.
    bool TotalPasses()
    {
        using namespace Qn02_02Unit;
        // The limit itself passes: 15000 and 12000 make 27000 and are accepted, while 27001 is
        // queried. Once queried, a larger total is accepted for the rest of the visit.
        if (fAmountsReceivedWarningShown || !(fGrid->GetColumnSum(ColGross) > MostReceived))
            return true;
        if (fShowValidationMessages) {
            const QString header = fGrid->Columns(ColGross)->Header().replace(QLatin1Char('\r'), QLatin1Char(' '));
            MessageDlg(QStringLiteral("The amounts you entered in the '") + header
                           + QStringLiteral("' column add up to be more than the maximum amount for any pension or "
                                            "allowance to be shown at this item. Check that only amounts for "
                                            "Australian Government pensions and allowances have been entered. "
                                            "\r\n\r\nDo not include exempt income at this item. \r\n\r\nAustralian "
                                            "annuities and superannuation income streams should be shown at item 7."),
                       mtWarning, mbOK, 0);
            // Set only when the message was really shown. A silent check fails without using up
            // the query, so the check that follows can still show it.
            fAmountsReceivedWarningShown = true;
            fGrid->setFocus(Qt::OtherFocusReason);
        }
        // The total fails this time even after the message, which keeps the user on the page once
        // to look at the amounts; the next attempt passes.
        return false;
    }

    bool Refused()
    {
        // Marks the page as not ready to leave and sets UserYesNo again, so the next press of Next
        // runs the full store step. The false result lets Check return this call directly.
        ScreenValid = false;
        SetYesNoHandler(&TQ02_02::UserYesNo);
        return false;
    }

    bool fShowValidationMessages = true;
    bool fAmountsReceivedWarningShown = false;
};

QARN_REGISTER_SCREEN(Qn02_02, TQ02_02, QARN_SCREEN_HANDLER(TQ02_02, FormShow), QARN_SCREEN_HANDLER(TQ02_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ02_02, CheckValid), QARN_SCREEN_HANDLER(TQ02_02, DeleteGridRows))
