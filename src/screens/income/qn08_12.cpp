// Page 1102: the attributed personal services income grid of item 9. Every user column
// of a downloaded row can be changed; only its information columns are protected.
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/PrefillGrid.h"
#include "screens/common/QuestionScreen.h"

#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "QarnFramework/Common/RunTime.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QApplication>

namespace qn08_12Unit {

constexpr int GridField = 102;
constexpr int TaxWithheldField = 385;
constexpr int AttributedPSIField = 386;
constexpr int GrossInterestPage = 1301;

constexpr int ColABN = 0;
constexpr int ColName = 1;
constexpr int ColPSI = 2;
constexpr int ColTax = 3;
constexpr int ColDownloaded = 4;
constexpr int ColSource = 5;
constexpr int ColDelete = 7;

const TPrefillGridColumns Wiring{
    .first = ColABN, .lastData = ColTax, .flag = ColDownloaded, .source = ColSource, .deleteCheck = ColDelete};

const TGridColumnDef Columns[] = {
    {.header = "Personal services\nentity ABN / WPN", .width = 130, .type = ctAbn, .maxLength = 11},
    {.header = "Personal services entity\nname (Sent to the KVO)", .width = 200, .maxLength = 40},
    {.header = "Attributed\nPSI", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
    {.header = "Tax\nwithheld", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
    {.header = "Down-\nloaded", .hidden = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.header = "Id", .hidden = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details of personal services income (PSI) attributed to you in the table below.\nIf the "
             "personal services entity ABN is not known, leave that column blank.\nDo not show tax that you have "
             "already shown elsewhere in <@qarn>.\nAmounts should be shown in whole dollars only. If your payment "
             "summary, signed copy, letter or statement shows cents, do not show the cents."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionDownloaded",
     .text = "If you have any questions about the pre-filled data, refer to your payment summary or contact your "
             "payer. If you have received an amended payment summary for <@IncomeYear>, you should update the data "
             "in the table above to show the correct details.",
     .box = tlkAttention},
};

const QString NoTaxMessage = QStringLiteral(
    "You have entered an amount in the 'Attributed PSI' column without showing an amount of tax withheld. Enter the "
    "amount of tax withheld as shown on your payment summary. If no tax was withheld, enter '0' in the 'Tax withheld' "
    "column.");
const QString AllColumnsMessage = QStringLiteral("All columns (other than ABN) must be completed.");
const QString HalfMessage = QStringLiteral(
    "The amount you entered at 'Tax withheld' cannot exceed 50% of the amount of income shown. Check your payment "
    "summary to ensure that you have entered the correct amounts, or check the amounts with the payer.");

} // namespace qn08_12Unit

class TQ08_12 : public TQuestionScreen {
public:
    explicit TQ08_12(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace qn08_12Unit;
        BuildForm({&KeyboardShortcutsNote, 1});
        BuildForm(Intro);
        fGrid = AddBoundGrid(*this, "XGrid1", GridField, Columns);
        BuildInto(this, Below);
        const TNewRowHandler defaults = TypedRowDefaults(fGrid, Wiring, 1, 0);
        fWiring.Install(fGrid, Wiring, defaults);
        // Only the information columns of a downloaded row are protected here: its ABN
        // may be typed over, and Source is read-only anyway.
        fGrid->OnKeyPress = nullptr;
        QarnGrid* grid = fGrid;
        fGrid->OnKeyDown = [grid](QObject*, int& key, QChar&, Qt::KeyboardModifiers shift) {
            GridKeyDownWithReadOnlyColumns(*grid, ColDownloaded, ColABN, ColSource, key, shift);
        };
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            GridSetEditText(*fGrid, ColABN, column, row, text);
            if (Cell(ColPSI, row).isEmpty())
                fGrid->SetCell(ColTax, row, QString());
        };
        // A typed row gets its defaults once it has a name or an amount as well.
        const TXGridCellEvent entered = fGrid->OnEnterCell;
        fGrid->OnEnterCell = [this, entered, defaults](QObject* sender, int column, int row) {
            entered(sender, column, row);
            for (int r = 1; r < fGrid->RowCount(); ++r) {
                if ((!Cell(ColName, r).isEmpty() || !Cell(ColPSI, r).isEmpty()) && Cell(ColDownloaded, r).isEmpty())
                    defaults(r);
            }
        };
    }

    void ChildFormCreate(QObject*)
    {
        using namespace qn08_12Unit;
        if (FieldType(GridField) != dtList) {
            ClearField(GridField);
            InitField(GridField, dtList);
        }
    }

    void FormShow(QObject*)
    {
        Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive);
        Control<TTextLbl>("AttentionDownloaded")->setVisible(ShowDownloadedRows(fWiring, false));
    }

    void UserYesNo(QObject*)
    {
        using namespace qn08_12Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        if (FieldType(TaxWithheldField) != dtCurrency) {
            ClearField(TaxWithheldField);
            InitField(TaxWithheldField, dtCurrency);
        }
        SetFieldVal(TaxWithheldField, fGrid->GetColumnSum(ColTax));
        SetFieldVal(AttributedPSIField, fGrid->GetColumnSum(ColPSI));
        SetTarget(GrossInterestPage);
    }

    // Next and Back alike. Every row that holds data is checked, the last one too.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace qn08_12Unit;
        ScreenValid = true;
        SetYesNoHandler(&TQ08_12::UserYesNo);
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (fGrid->RowIsEmpty(row))
                continue;
            if (!RowPasses(row)) {
                ScreenValid = false;
                fGrid->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        if (!fGrid->ContinueWithCheckedCheckbox(ColDelete)) {
            ScreenValid = false;
            fGrid->FocusCell(0, 1);
            return;
        }
        DeleteEmptyRowsInARange(*fGrid, ColName, ColTax);
        fWiring.Refresh();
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
        using namespace qn08_12Unit;
        const bool name = !Cell(ColName, row).isEmpty();
        const bool psi = !Cell(ColPSI, row).isEmpty();
        const bool tax = !Cell(ColTax, row).isEmpty();
        if (psi && !tax) {
            MessageDlg(NoTaxMessage, mtWarning, mbOK, 0);
            return false;
        }
        if ((name || psi || tax) && !(name && psi && tax)) {
            MessageDlg(AllColumnsMessage, mtError, mbOK, 0);
            return false;
        }
        if (0.5 * StrToFloatDef(Cell(ColPSI, row), 0) < StrToFloatDef(Cell(ColTax, row), 0)) {
            MessageDlg(HalfMessage, mtWarning, mbOK, 0);
            QApplication::processEvents();
            return false;
        }
        return true;
    }

    QarnGrid* fGrid = nullptr;
    TPrefillGrid fWiring;
};

QARN_REGISTER_SCREEN(qn08_12, TQ08_12, QARN_SCREEN_HANDLER(TQ08_12, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ08_12, FormShow), QARN_SCREEN_HANDLER(TQ08_12, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ08_12, CheckValid), QARN_SCREEN_HANDLER(TQ08_12, DeleteGridRows))
