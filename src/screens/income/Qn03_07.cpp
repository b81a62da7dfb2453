// Page 504: the payment summary grid of items 1 and 3, one row per payment summary,
// typed or downloaded. Its rows are checked when the page is left, and Next turns them
// into the item's fields through the salary totals.
#include "screens/common/GridColumns.h"
#include "screens/common/PrefillGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/PrefilledGridRows.h"
#include "calc/CalcIncomeTotals.h"
#include "core/FieldQueries.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/ControlBinding.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <cmath>

namespace Qn03_07Unit {

constexpr int GridField = 404;
constexpr int OccupationField = 587;
constexpr int ParentalLeaveField = 2848;
constexpr int ParentalLeaveABNField = 2849;
constexpr int DadPartnerField = 2904;
constexpr int DadPartnerABNField = 2905;

// Columns of a row, as stored.
constexpr int ColABN = 0;
constexpr int ColGross = 2;
constexpr int ColLumpA = 3;
constexpr int ColType = 4;
constexpr int ColLumpB = 5;
constexpr int ColTax = 6;
constexpr int ColMiskeyed = 7;
constexpr int ColDownloaded = 9;
constexpr int ColSource = 10;
constexpr int ColDelete = 11;

const TPrefillGridColumns Wiring{
    .first = ColABN, .lastData = ColTax, .flag = ColDownloaded, .source = ColSource, .deleteCheck = ColDelete};

const char* const Amount = "0..9";

const TGridColumnDef Columns[] = {
    {.header = "Payer's ABN\n(Sent to the KVO)", .width = 130, .type = ctAbn, .sortable = true},
    {.header = "Name", .hidden = true},
    {.header = "Gross\nsalary", .type = ctNumeric, .maxLength = 8, .validChars = Amount, .totalled = true,
     .sortable = true},
    {.header = "Lump\nsum A", .type = ctNumeric, .maxLength = 8, .validChars = Amount, .totalled = true},
    {.kind = TCol::PickList, .header = "Type", .width = 50, .maxLength = 1, .items = "R,T"},
    {.header = "Lump\nsum B", .type = ctNumeric, .maxLength = 8, .validChars = Amount, .totalled = true},
    {.header = "Tax\nwithheld", .type = ctNumeric, .maxLength = 8, .validChars = Amount, .totalled = true},
    {.header = "ShowWarning", .hidden = true},
    {.header = "NOT USED FOR QARN", .hidden = true},
    {.header = "Down- loaded", .hidden = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
    {.header = "PrefilledFrom", .hidden = true},
    {.header = "ID", .hidden = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "stxF9Msg",
     .text = "This screen contains a table and you will need to use keyboard shortcuts for navigation. Use the F9 "
             "Key to read a list of keyboard shortcuts."},
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show in the table below the details of each payment summary you have for <@IncomeYear>.\nUse one row "
             "for each payment summary, letter or statement from your payer.\nIf the payer's ABN is not known, leave "
             "that column blank.\nShow whole dollars only; leave out the cents."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblGridInformation",
     .text = "<bold>Lump sum A type</bold>\nR: a payment made for a genuine redundancy, an early retirement scheme or "
             "an invalidity segment.\nT: a payment made in any other situation.",
     .box = tlkDirection},
    {.kind = TCtl::Text,
     .name = "AttentionDownloaded",
     .text = "Some of these details were pre-filled. If you have questions about them, refer to your payment summary "
             "or ask the payer. Update any amounts that were amended for <@IncomeYear>.",
     .box = tlkAttention},
    {.kind = TCtl::Text, .name = "lblParentalLeavePayPrefilled", .box = tlkAttention},
};

// Empty or not a number reads 0.
double Number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

QString NoTaxMessage(const char* amount)
{
    return QStringLiteral("You have entered an amount of %1 without showing an amount of tax withheld. Enter the "
                          "amount of tax withheld as shown on your payment summary. If no tax was withheld, enter "
                          "'0' in the 'Tax withheld' column.")
        .arg(QLatin1String(amount));
}

} // namespace Qn03_07Unit

class TQ03_07 : public TQuestionScreen {
public:
    explicit TQ03_07(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn03_07Unit;
        BuildForm(Intro);
        fGrid = new QarnGrid(this);
        fGrid->setObjectName(QStringLiteral("XGrid1"));
        BuildGridColumns(fGrid, Columns);
        SetControlTag(fGrid, GridField);
        fGrid->setProperty("FieldKind", int(dtList));
        fGrid->setMinimumHeight(220);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        Control<TTextLbl>("stxF9Msg")->hide();
        for (const char* name : {"lblGridInformation", "AttentionDownloaded", "lblParentalLeavePayPrefilled"})
            Control<TTextLbl>(name)->hide();

        fWiring.Install(fGrid, Wiring, [this](int row) {
            fGrid->SetCell(ColDownloaded, row, QStringLiteral("N"));
            fGrid->SetCell(ColSource, row, GetSourceTypeString(itManual));
        });
        const TXGrid1SetEditText wired = fGrid->OnSetEditText;
        fGrid->OnSetEditText = [this, wired](QObject* sender, int column, int row, const QString& text) {
            wired(sender, column, row, text);
            RowRules(column, row);
        };
        fGrid->OnCanSelectCell = [this](QObject*, int, int platformRow, int& column, int& newPlatformRow) {
            const int row = platformRow + 1;
            if (newPlatformRow == platformRow || row < 1 || row > fGrid->RowCount() || !MustShowMiskeyedWarning(row))
                return true;
            column = ColGross;
            newPlatformRow = platformRow;
            ShowIncomeMiskeyedWarning(row);
            return false;
        };
        // The Type column explains its codes while it is current.
        const TXGridCellEvent entered = fGrid->OnEnterCell;
        fGrid->OnEnterCell = [this, entered](QObject* sender, int column, int row) {
            entered(sender, column, row);
            auto* help = Control<TTextLbl>("lblGridInformation");
            help->SetCurrentSection(1);
            help->setVisible(fGrid->Col() == ColType);
        };
    }

    void FormCreate(QObject*) { Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive); }

    void FormShow(QObject*)
    {
        using namespace Qn03_07Unit;
        fWarned = false;
        fBackPressed = false;
        fGrid->ClearCheckboxColumns(ColDelete);
        fGrid->SetDataSourceCol(ColSource);
        const bool downloaded = fWiring.OnShow();
        if (downloaded && !fGrid->RowIsEmpty(fGrid->RowCount()))
            fGrid->InsertRow(fGrid->RowCount());
        Control<TTextLbl>("AttentionDownloaded")->setVisible(downloaded);
        FillPPLAttentionLabelText();
    }

    // Next: the totals follow the grid even when the check then keeps the page.
    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        CalculateSalaryandWagesTotals();
        SetTarget(NextQuestion);
    }

    // The page's check runs before the host marks the page change as Back.
    void PrevClicked(QObject*) { fBackPressed = true; }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn03_07Unit;
        const bool back = fBackPressed || (Host() && Host()->IsPreviousClicked);
        fBackPressed = false;
        DeleteEmptyRows(*fGrid, ColABN, ColTax);
        ScreenValid = true;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const int target = FailingColumn(row, back);
            if (target < 0)
                continue;
            fWarned = true;
            ScreenValid = false;
            fGrid->setFocus(Qt::OtherFocusReason);
            fGrid->FocusCell(target, row);
            fGrid->viewport()->update();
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

    // Checks a to e of one row: the column to put the user in, or -1 when the row passes.
    int FailingColumn(int row, bool back)
    {
        using namespace Qn03_07Unit;
        if (MustShowMiskeyedWarning(row)) {
            ShowIncomeMiskeyedWarning(row);
            return ColGross;
        }
        if ((!Cell(ColABN, row).isEmpty() || !Cell(ColGross, row).isEmpty()) && !back
            && GetFieldStr(OccupationField).isEmpty()) {
            MessageDlg(QStringLiteral("Main salary or wage occupation is required. Return to the previous screen and "
                                      "select from the drop-down list."),
                       mtInformation, mbOK, 0);
            return ColABN;
        }
        const bool gross = !Cell(ColGross, row).isEmpty();
        const bool lumpA = !Cell(ColLumpA, row).isEmpty();
        const bool lumpB = !Cell(ColLumpB, row).isEmpty();
        if ((gross || lumpA || lumpB) && Cell(ColTax, row).isEmpty()) {
            MessageDlg(NoTaxMessage(gross ? "gross salary" : lumpA ? "Lump sum A" : "Lump sum B"), mtInformation,
                       mbOK, 0);
            return ColTax;
        }
        if (Number(Cell(ColLumpA, row)) >= 1 && Cell(ColType, row).isEmpty()) {
            MessageDlg(QStringLiteral("Type code must be present when Lump sum A is present."), mtInformation, mbOK,
                       0);
            return ColType;
        }
        const double income = Number(Cell(ColGross, row)) + Number(Cell(ColLumpA, row)) + Number(Cell(ColLumpB, row));
        if (!fWarned && std::round(income * 10000) < Number(Cell(ColTax, row)) * 10000) {
            MessageDlg(QStringLiteral("The amount you entered at 'Tax withheld' exceeds the amount of income shown. "
                                      "Check your payment summary to ensure that you have entered the correct amount, "
                                      "or check the amount with the payer."),
                       mtWarning, mbOK, 0);
            return ColTax;
        }
        return -1;
    }

    // The row's gross salary is high for its tax withheld and the user was never told.
    bool MustShowMiskeyedWarning(int row)
    {
        using namespace Qn03_07Unit;
        if (!fGrid->GetCell(ColMiskeyed, row).isEmpty())
            return false;
        const double gross = std::trunc(Number(Cell(ColGross, row)));
        if (!(Number(Cell(ColTax, row)) < 0.005 * gross))
            return false;
        fGrid->SetCell(ColMiskeyed, row, QStringLiteral("Y"));
        return true;
    }

    void ShowIncomeMiskeyedWarning(int row)
    {
        using namespace Qn03_07Unit;
        fGrid->SetCell(ColMiskeyed, row, QStringLiteral("N"));
        MessageDlg(QStringLiteral("The amount you entered at 'Gross salary' is $") + Cell(ColGross, row)
                       + QStringLiteral(", which is high compared to 'Tax withheld'. Refer to the on-screen "
                                        "instructions. Alternatively, check your payment summary to ensure that you "
                                        "have entered the correct amount, or check the amount with the payer."),
                   mtInformation, mbOK, 0);
    }

    void RowRules(int column, int row)
    {
        using namespace Qn03_07Unit;
        if (column == ColGross && fGrid->Row() >= 1)
            fGrid->SetCell(ColTax, fGrid->Row(), QString());
        if (Cell(ColGross, row).isEmpty() && Cell(ColLumpA, row).isEmpty() && Cell(ColLumpB, row).isEmpty())
            fGrid->SetCell(ColTax, row, QString());
        if (!Cell(ColLumpA, row).isEmpty())
            return;
        if (!Cell(ColType, row).isEmpty())
            fGrid->SetCell(ColType, row, QString());
        bool empty = true;
        for (const int data : {ColABN, ColGross, ColLumpA, ColLumpB, ColType, ColTax})
            empty = empty && Cell(data, row).isEmpty();
        if (empty) {
            fGrid->SetCell(ColDownloaded, row, QString());
            fGrid->SetCell(ColSource, row, QString());
        }
    }

    // The note on parental leave pay or Dad and Partner Pay pre-filled into the grid; the
    // downloaded ABN is shown as it is, never read as markup.
    void FillPPLAttentionLabelText()
    {
        using namespace Qn03_07Unit;
        const bool parental = FieldChecked(ParentalLeaveField);
        const bool dad = FieldChecked(DadPartnerField);
        auto* label = Control<TTextLbl>("lblParentalLeavePayPrefilled");
        if (!parental && !dad) {
            label->hide();
            return;
        }
        const QString kinds = parental && dad ? QStringLiteral("parental leave pay and Dad and Partner Pay")
                              : parental      ? QStringLiteral("parental leave pay")
                                              : QStringLiteral("Dad and Partner Pay");
        const QString abn = GetFieldStr(dad ? DadPartnerABNField : ParentalLeaveABNField);
        label->FMSetText({TTextLbl::EscapeMarkup(
            QStringLiteral("Details of your ") + kinds
            + QStringLiteral(" have been pre-filled to this item and are shown in the table above with ABN ") + abn
            + QStringLiteral(". If you have any questions about the pre-filled data, refer to your Centrelink payment "
                             "summary, or contact Centrelink directly."))});
        label->show();
    }

    QarnGrid* fGrid = nullptr;
    TPrefillGrid fWiring;
    // A check of this page failed since it was shown: the "exceeds" warning is not given again.
    bool fWarned = false;
    // Set by Back for the one leave attempt it starts.
    bool fBackPressed = false;
};

QARN_REGISTER_SCREEN(Qn03_07, TQ03_07, QARN_SCREEN_HANDLER(TQ03_07, FormCreate),
                     QARN_SCREEN_HANDLER(TQ03_07, FormShow), QARN_SCREEN_HANDLER(TQ03_07, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ03_07, PrevClicked),
                     QARN_SCREEN_HANDLER(TQ03_07, CheckValid), QARN_SCREEN_HANDLER(TQ03_07, DeleteGridRows))
