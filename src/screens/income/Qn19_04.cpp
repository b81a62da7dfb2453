// Page 2606: lump sum payments in arrears, typed or downloaded. A payment needs its tax
// withheld, tax above the payment is queried once a visit, and any payment needs the
// additional information schedule (Back included).
#include "screens/common/BoundGrid.h"
#include "screens/common/PrefillGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/OtherIncome.h"

#include "Morvik/PrefilledGridRows.h"
#include "core/FieldQueries.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn19_04Unit {

constexpr int GridField = 447;
constexpr int PaymentField = 849;
constexpr int TaxField = 848;
constexpr int DescriptionField = 202;
constexpr int AdditionalInformationField = 926;

constexpr int ColDescription = 0;
constexpr int ColPayment = 1;
constexpr int ColTax = 2;
constexpr int ColDownloaded = 3;
constexpr int ColSource = 4;
constexpr int ColDelete = 5;

const TPrefillGridColumns Wiring{.first = ColDescription,
                                 .lastData = ColTax,
                                 .flag = ColDownloaded,
                                 .source = ColSource,
                                 .deleteCheck = ColDelete};

const char* const Amount = "0..9";

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Sent to the KVO)", .width = 220, .maxLength = 36, .sortable = true},
    {.header = "Payment amount", .type = ctNumeric, .maxLength = 8, .validChars = Amount, .totalled = true},
    {.header = "Tax\nwithheld", .type = ctNumeric, .maxLength = 11, .validChars = Amount, .totalled = true},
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

double Number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

} // namespace Qn19_04Unit

class TQ19_04 : public TQuestionScreen {
public:
    explicit TQ19_04(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn19_04Unit;
        BuildForm(Intro);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 200);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        Control<TTextLbl>("AttentionDownloaded")->hide();

        fWiring.Install(fGrid, Wiring, [this](int row) {
            fGrid->SetCell(ColDownloaded, row, QStringLiteral("N"));
            fGrid->SetCell(ColSource, row, GetSourceTypeString(itManual));
        });
        const TXGrid1SetEditText wired = fGrid->OnSetEditText;
        fGrid->OnSetEditText = [this, wired](QObject* sender, int column, int row, const QString& text) {
            wired(sender, column, row, text);
            // No amount without a description; no tax without a payment.
            if (Cell(ColDescription, row).isEmpty())
                fGrid->SetCell(column, row, QString());
            if (Cell(ColPayment, row).isEmpty())
                fGrid->SetCell(ColTax, row, QString());
        };
    }

    void FormShow(QObject*)
    {
        using namespace Qn19_04Unit;
        fWarned = false;
        fBackPressed = false;
        fGrid->ClearCheckboxColumns(ColDelete);
        fGrid->SetDataSourceCol(ColSource);
        const bool downloaded = fWiring.OnShow();
        if (downloaded && !fGrid->RowIsEmpty(fGrid->RowCount()))
            fGrid->InsertRow(fGrid->RowCount());
        Control<TTextLbl>("AttentionDownloaded")->setVisible(downloaded);
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn19_04Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        if (!DisplayReviewLabel(QStringLiteral("TQ19_08")) && !DisplayReviewLabel(QStringLiteral("TQ19_10")))
            RemoveReviewLabelVisible(QStringLiteral("TQ19_02"));
        if (!Cell(ColDescription, 1).isEmpty())
            SetFieldStr(DescriptionField, Cell(ColDescription, 1));
        SetFieldVal(TaxField, fGrid->GetColumnSum(ColTax));
        SetFieldVal(PaymentField, fGrid->GetColumnSum(ColPayment));
        CalcOtherIncomeReturn();
        SetTarget(NextOtherIncomePage(6));
    }

    void PrevClicked(QObject*) { fBackPressed = true; }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn19_04Unit;
        const bool back = fBackPressed || LeavingByBack();
        fBackPressed = false;
        ScreenValid = true;
        DeleteEmptyRows(*fGrid, ColDescription, ColTax);
        if (!back)
            for (int row = 1; row <= fGrid->RowCount(); ++row)
                if (!RowPasses(row))
                    return;
        const QStringList* schedule = GetFieldLst(AdditionalInformationField);
        if (fGrid->GetColumnSum(ColPayment) >= 1 && (!schedule || schedule->isEmpty())) {
            Refuse(QStringLiteral("Additional information schedule must be completed. Select 'Tools' in the Menu bar "
                                  "and then choose 'Additional information' and enter the years involved and, for "
                                  "each year, the amount that accrued."),
                   ColPayment, 1);
            return;
        }
        fWiring.OnLeave();
    }

    void DeleteGridRows(QObject*) { fWiring.DeleteTickedRows(); }

    void RefreshChildForm() override
    {
        TQuestionScreen::RefreshChildForm();
        fWiring.Refresh();
    }

private:
    QString Cell(int column, int row) const { return fGrid->GetCell(column, row).trimmed(); }

    bool RowPasses(int row)
    {
        using namespace Qn19_04Unit;
        if (!Cell(ColPayment, row).isEmpty() && Cell(ColTax, row).isEmpty()) {
            Refuse(QStringLiteral("You have entered an amount in the 'Payment amount' column but you have not entered "
                                  "an amount of tax withheld. Enter the amount of tax withheld shown on your payment "
                                  "summary. If no tax was withheld, enter zero in the tax withheld column."),
                   ColTax, row);
            return false;
        }
        if (!fWarned && Number(Cell(ColTax, row)) > Number(Cell(ColPayment, row))) {
            fWarned = true;
            Refuse(QStringLiteral("The amount you entered at 'Tax withheld' exceeds the amount of income shown. Please "
                                  "check your payment summary to ensure that you have entered the correct amounts, "
                                  "or check the amounts with the payer."),
                   ColTax, row);
            return false;
        }
        return true;
    }

    void Refuse(const QString& message, int column, int row)
    {
        ScreenValid = false;
        MessageDlg(message, mtError, mbOK, 0);
        fGrid->setFocus(Qt::OtherFocusReason);
        if (row >= 1 && row <= fGrid->RowCount())
            fGrid->FocusCell(column, row);
    }

    QarnGrid* fGrid = nullptr;
    TPrefillGrid fWiring;
    // The "exceeds" warning was given on this visit.
    bool fWarned = false;
    // Set by Back for the one leave attempt it starts.
    bool fBackPressed = false;
};

QARN_REGISTER_SCREEN(Qn19_04, TQ19_04, QARN_SCREEN_HANDLER(TQ19_04, FormShow),
                     QARN_SCREEN_HANDLER(TQ19_04, UserYesNo), QARN_SCREEN_HANDLER(TQ19_04, PrevClicked),
                     QARN_SCREEN_HANDLER(TQ19_04, CheckValid), QARN_SCREEN_HANDLER(TQ19_04, DeleteGridRows))
