// Page 4002: the other work-related expenses table (which may hold downloaded rows), the
// decline in value typed or worked out on the depreciation worksheets, and the item's
// total, which also carries the balancing adjustment deduction of D1.
#include "screens/deductions/PrefilledDeductionTable.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/DeductionTableTotals.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "screens/common/AgencyAddress.h"
#include "screens/deductions/WorkExpenseClaims.h"
#include "shell/InterviewForm.h"
#include "shell/RQMMsgDlg.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QPushButton>

namespace Qn25_04Unit {

// Joins the expense table, the decline in value and a read-only balancing adjustment into one
// running total. FormCreate processes the worksheets before deciding whether the decline can be
// typed, and FormShow fills the rows and switches the total on. From then on, edits and cell exits
// lead to RowsChanged, which only refreshes the label. The stored totals are made separately by
// StoreControls, and the decline button leads to the worksheet page.
constexpr int TableField = OtherWorkExpensesGrid::Field;
constexpr int BalancingDeductionField = 562;
constexpr int DepreciationKind = 10;
constexpr int WorksheetPage = 4003;
constexpr int LowValuePoolPage = 4101;

const QString AddressSetting = QStringLiteral("DeductionsAddress");
const QString DefaultAddress = QStringLiteral("https://www.kvo.gov.au/deductions");

// Amounts with their cents.
const auto Columns = PrefilledDeductionColumns("0..9,.", 2);

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter each other work-related expense on a row of its own."},
};

// The tag ties each edit to its field. The last label has no text here because RowsChanged writes
// it.
const TControlDef Below[] = {
    DownloadedRowsNote,
    {.kind = TCtl::Edit, .name = "txdtDecline", .tag = WorkDeclineInValueField, .field = dtCurrency,
     .text = "Show any decline in value", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Button, .name = "btnDecline", .text = "Decline in value"},
    {.kind = TCtl::Edit, .name = "txdtBalancing", .tag = BalancingDeductionField, .field = dtCurrency,
     .text = "Balancing adjustment deduction entered at item D1", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Text, .name = "lblTotal"},
};

const char* const ManualDecline =
    "Manual figures have been entered; unable to process depreciation worksheet.\r\nDelete manual input.";
const char* const DepreciationReview =
    "<X8>Depreciation worksheet(s) exist for this item. Select 'Decline in value' and review all depreciation "
    "worksheets before proceeding.";

} // namespace Qn25_04Unit

class TQ25_04 : public TPrefilledDeductionTable {
public:
    explicit TQ25_04(QWidget* owner)
        : TPrefilledDeductionTable(owner, Qn25_04Unit::Above, Qn25_04Unit::Columns, Qn25_04Unit::TableField,
                                   Qn25_04Unit::Below, false)
    {
        using namespace Qn25_04Unit;
        // Caps the values of column 1 at 100,000.
        fGrid->SetColMaxValue(1, 100000);
        OnClick("btnDecline", [this] { DeclineClick(); });
        for (const char* name : {"txdtDecline", "txdtBalancing"}) {
            auto* edit = Control<TTaxEdit>(name);
            // A context menu request on either edit does the same as pressing the decline button.
            edit->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(edit, &QWidget::customContextMenuRequested, this, [this] { DeclineClick(); });
            // This signal also fires when the program sets the text, so changes made while the
            // page is being filled are ignored until fShown is set.
            connect(edit, &QLineEdit::textChanged, this, [this] {
                if (fShown)
                    RowsChanged();
            });
        }
        // The total follows every cell left, whatever the way.
        const TXGridCellEvent exitCell = fGrid->OnExitCell;
        // The handler already on the grid is kept and called first, because assigning the new one
        // would otherwise drop it. It may be unset, hence the test.
        fGrid->OnExitCell = [this, exitCell](QObject* sender, int column, int row) {
            if (exitCell)
                exitCell(sender, column, row);
            RowsChanged();
        };
    }

    void FormCreate(QObject*)
    {
        using namespace Qn25_04Unit;
        ShowF9NoteWhenVisionImpaired();
        // Must come before WorkDepreciationEntered is read below, so that the edit is locked or
        // left open according to the worksheets as just processed.
        ProcessWorksheet(DepreciationKind);
        // Only worksheets holding amounts write the decline in value; an empty one leaves it typed.
        Control<TTaxEdit>("txdtDecline")->setReadOnly(WorkDepreciationEntered);
    }

    void FormShow(QObject*)
    {
        using namespace Qn25_04Unit;
        Control<TTaxEdit>("txdtBalancing")->setReadOnly(true);
        // The result is kept in a member because UserYesNo needs it again when the page is left.
        fDepreciationReview = UnreviewedImportedWorksheetExists(DepreciationKind, QStringLiteral("D5.Depn"), false);
        if (fDepreciationReview) {
            if (TReviewLabel* label = ReviewLabel2()) {
                // The default text is switched off before the page's own wording is set and the
                // label shown.
                label->SetUseDefaultReviewText(false);
                label->FMSetText({QLatin1String(DepreciationReview)});
                ShowReviewLabel2();
            }
        }
        // On the first showing, changes raised while the rows are filled find fShown still false
        // and do nothing. The flag is then set and the total worked out once, from the complete
        // table.
        ShowRows();
        fShown = true;
        RowsChanged();
    }

    // The message every time the page shows, in the program's accessible form.
    void AfterFormShow(QObject*)
    {
        using namespace Qn25_04Unit;
        const QString address = AgencyAddress(AddressSetting, DefaultAddress);
        TfRQMMsgDlg::RQMMessageDlg(
            QStringLiteral("Claiming deductions for home office expenses? Or for computers, phones or other electronic "
                           "devices you are required to use for work? The KVO has information to help you get your "
                           "claims right at <H%1>Deductions you can claim<.>")
                .arg(address),
            mtInformation, mbOK, 0, mbOK, VisionImpairedActive, false);
        // Done after the message box has returned, when focus comes back to the page.
        InterviewWindowHooks().RefreshVIFocus();
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn25_04Unit;
        // While unreviewed imported worksheets were found, the review label is kept even though
        // the user moves on.
        if (!fDepreciationReview)
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(LowValuePoolPage);
    }

    // The totals from the table and the decline in value as stored, by every way off.
    void StoreControls(QObject*) { StoreOtherWorkExpensesTotals(); }

protected:
    void RowsChanged() override
    {
        using namespace Qn25_04Unit;
        if (!fShown)
            return;
        // The table and the decline are read from the screen, so the label follows typing before
        // it is stored; the balancing adjustment is read from its field. The label shows no
        // decimals.
        const double total = OtherWorkExpensesTotal(TableTotal(), DeclineAmount(), GetFieldVal(BalancingDeductionField));
        Control<TTextLbl>("lblTotal")->FMSetText(
            {QStringLiteral("Based on the details you entered, the total amount for the other work-related expenses "
                            "you are claiming is: <bold>")
             + FormatCurr(total, 0) + QStringLiteral("</bold>")});
    }

private:
    // Strips commas, dollar signs and outer spaces before converting, so "$1,234" reads as 1234.
    double DeclineAmount() const
    {
        // Empty or not a number reads 0.
        return Control<TTaxEdit>("txdtDecline")->text().remove(QLatin1Char(',')).remove(QLatin1Char('$')).trimmed().toDouble();
    }

    void DeclineClick()
    {
        using namespace Qn25_04Unit;
        auto* decline = Control<TTaxEdit>("txdtDecline");
        // A typed 0 is a manual figure too.
        if (decline->NumValue() > 0 && !decline->isReadOnly()) {
            ShowMessage(QLatin1String(ManualDecline));
            return;
        }
        Control<QPushButton>("btnDecline")->setEnabled(false);
        // The target and the worksheet kind are both set before the host is asked to change page,
        // so the worksheet page opens for kind 10. Without a host no page change is requested.
        SetTarget(WorksheetPage);
        if (TInterviewForm* host = Host()) {
            host->CurrentWorksheetKind = DepreciationKind;
            host->ShowNewScreenFromChild(true);
        }
    }

    // Set by FormShow and not reset, it holds back the total until the rows are in place.
    bool fShown = false;
    bool fDepreciationReview = false;
};

// CheckValid and DeleteGridRows are inherited; the other handlers are declared in this class.
QARN_REGISTER_SCREEN(Qn25_04, TQ25_04, QARN_SCREEN_HANDLER(TQ25_04, FormCreate), QARN_SCREEN_HANDLER(TQ25_04, FormShow),
                     QARN_SCREEN_HANDLER(TQ25_04, AfterFormShow), QARN_SCREEN_HANDLER(TQ25_04, CheckValid),
                     QARN_SCREEN_HANDLER(TQ25_04, DeleteGridRows), QARN_SCREEN_HANDLER(TQ25_04, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ25_04, StoreControls))
