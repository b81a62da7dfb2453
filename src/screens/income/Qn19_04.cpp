// Page 2606: lump sum payments in arrears, typed or downloaded. A payment needs its tax
// withheld, tax above the payment is queried once a visit, and any payment needs the
// additional information schedule (Back included).
#include "screens/common/PrefilledGridScreen.h"
#include "screens/income/OtherIncome.h"

#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn19_04Unit {

using G = LumpSumInArrearsGrid;
constexpr int GridField = G::Field;
// UserYesNo stores the two column sums in 849 and 848, while the rows themselves belong to
// GridField.
constexpr int PaymentField = 849;
constexpr int TaxField = 848;
// Qn19_08 writes the description of its own row 1 to the same field 202, so the text comes from
// whichever of the two screens stored a description last.
constexpr int DescriptionField = 202;
constexpr int AdditionalInformationField = 926;

constexpr int ColDescription = G::Description;
constexpr int ColPayment = G::PaymentAmount;
constexpr int ColTax = G::TaxWithheld;
constexpr int ColDownloaded = G::Downloaded;
constexpr int ColSource = G::Source;
constexpr int ColDelete = G::Delete;

// The span from first to lastData covers description, payment and tax. The flag, source and delete
// columns lie outside it and are named one by one, and the last two hidden columns are not named
// at all.
const TPrefillGridColumns Wiring{.first = ColDescription,
                                 .lastData = ColTax,
                                 .flag = ColDownloaded,
                                 .source = ColSource,
                                 .deleteCheck = ColDelete};

// Digits only, with no minus sign and no decimal point, so an amount is a whole number of dollars
// that cannot be negative.
const char* const Amount = "0..9";

// The entries stand in the order of the column numbers in LumpSumInArrearsGrid, which the Col
// constants use to reach cells. Moving or inserting an entry means changing that numbering too.
// Hidden columns count as well: the downloaded flag is hidden, yet Wiring refers to it.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Sent to the KVO)", .width = 220, .maxLength = 36, .sortable = true},
    {.header = "Payment amount", .type = ctNumeric, .maxLength = 8, .validChars = Amount, .totalled = true},
    {.header = "Tax\nwithheld", .type = ctNumeric, .maxLength = 11, .validChars = Amount, .totalled = true,
     .maxValue = 99999999},
    {.header = "Down-\nloaded", .maxLength = 10, .hidden = true, .readOnly = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
    {.header = "Prefilled from", .maxLength = 30, .hidden = true},
    {.header = "ID", .maxLength = 30, .hidden = true, .readOnly = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "You must complete the additional information schedule (select 'Tools', then 'Additional "
             "information') with the years involved and the amount that accrued in each.\nYou also need to "
             "complete the table below.\nShow tax withheld in whole dollars only; leave out the cents."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionDownloaded",
     .text = "Some of these details were pre-filled. If you have questions about the pre-filled data, or you "
             "received an amended payment summary for <@IncomeYear>, contact the payer.",
     .box = tlkAttention},
};

// Back lets every row through.
const TGridRowRule Rules[] = {
    {.fails = [](const TGridRow& r) { return r.Has(ColPayment) && !r.Has(ColTax); },
     .message = "You have entered an amount in the 'Payment amount' column but you have not entered an amount of tax "
                "withheld. Enter the amount of tax withheld shown on your payment summary. If no tax was withheld, "
                "enter zero in the tax withheld column.",
     .box = mtError,
     .focusColumn = ColTax,
     .nextOnly = true},
    {.fails = [](const TGridRow& r) { return r.Number(ColTax) > r.Number(ColPayment); },
     .message = "The amount you entered at 'Tax withheld' exceeds the amount of income shown. Please check your "
                "payment summary to ensure that you have entered the correct amounts, or check the amounts with the "
                "payer.",
     .box = mtError,
     .focusColumn = ColTax,
     .nextOnly = true,
     .skipAfterWarning = true,
     .warns = true},
};

} // namespace Qn19_04Unit

// Handles the page as one grid whose edits are tidied cell by cell, checked as a whole in
// CheckValid and turned into return fields in UserYesNo. The base class supplies the grid, the row
// checks and the wiring for downloaded rows. The constructor has to build the page before it can
// look up the label or install the wiring, and FormShow then decides whether the note about
// pre-filled data appears.
class TQ19_04 : public TPrefilledGridScreen {
public:
    explicit TQ19_04(QWidget* owner) : TPrefilledGridScreen(owner)
    {
        using namespace Qn19_04Unit;
        BuildGridPage(Intro, "XGrid1", GridField, Columns, Below);
        Control<TTextLbl>("AttentionDownloaded")->hide();
        InstallWiring(Wiring);
        AfterEdit([this](int column, int row, const QString&) {
            // No amount without a description; no tax without a payment.
            if (Cell(ColDescription, row).isEmpty())
                fGrid->SetCell(column, row, QString());
            // This test comes second so that it sees the result of the first. With no description,
            // a typed payment of 500 is wiped, the payment is then empty, and the tax beside it
            // goes as well. Clearing the payment of a complete row also removes its tax.
            if (Cell(ColPayment, row).isEmpty())
                fGrid->SetCell(ColTax, row, QString());
        });
    }

    // The result of ShowRows alone decides whether the note is seen, and it is asked again at each
    // showing.
    void FormShow(QObject*) { Control<TTextLbl>("AttentionDownloaded")->setVisible(ShowRows(TSpareRow::AfterLastRow)); }

    void UserYesNo(QObject*)
    {
        using namespace Qn19_04Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // The label of TQ19_02 is shared with the other income screens. It goes only when both
        // calls return false, and one true answer is enough to keep it.
        if (!DisplayReviewLabel(QStringLiteral("TQ19_08")) && !DisplayReviewLabel(QStringLiteral("TQ19_10")))
            RemoveReviewLabelVisible(QStringLiteral("TQ19_02"));
        // An empty description in row 1 leaves the stored text as it was.
        if (!Cell(ColDescription, 1).isEmpty())
            SetFieldStr(DescriptionField, Cell(ColDescription, 1));
        SetFieldVal(TaxField, fGrid->GetColumnSum(ColTax));
        SetFieldVal(PaymentField, fGrid->GetColumnSum(ColPayment));
        // Runs after both sums are stored, so that the calculation can work from the new figures.
        CalcOtherIncomeReturn();
        SetTarget(NextOtherIncomePage(6));
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn19_04Unit;
        const bool back = LeavingBack();
        ScreenValid = true;
        // Empty rows go first, so the rules and the sum below deal only with rows that hold
        // something.
        DropEmptyRows();
        if (!RowsPass(Rules, back))
            return;
        const QStringList* schedule = GetFieldLst(AdditionalInformationField);
        // A missing list and an empty list both count as a schedule not filled in. Payments that
        // add up to 0 need no schedule; a single payment of 1 does.
        if (fGrid->GetColumnSum(ColPayment) >= 1 && (!schedule || schedule->isEmpty())) {
            RefuseAt(QStringLiteral("Additional information schedule must be completed. Select 'Tools' in the Menu bar "
                                    "and then choose 'Additional information' and enter the years involved and, for "
                                    "each year, the amount that accrued."),
                     mtError, ColPayment, 1);
            return;
        }
        // Reached only when the rows and the schedule have both passed, so a refused exit does not
        // run the leaving step.
        fWiring.OnLeave();
    }
};

// PrevClicked and DeleteGridRows are not defined in this class; they are inherited, and are listed
// here beside its own handlers.
QARN_REGISTER_SCREEN(Qn19_04, TQ19_04, QARN_SCREEN_HANDLER(TQ19_04, FormShow),
                     QARN_SCREEN_HANDLER(TQ19_04, UserYesNo), QARN_SCREEN_HANDLER(TQ19_04, PrevClicked),
                     QARN_SCREEN_HANDLER(TQ19_04, CheckValid), QARN_SCREEN_HANDLER(TQ19_04, DeleteGridRows))
