// Page 6302: the table of medical expenses, with the rows of the downloaded Medicare
// statement among the typed ones; the net total and the estimated offset follow every
// change.
#include "screens/common/PrefilledGridScreen.h"

#include "Morvik/Textlbl.h"
#include "calc/uCalcNetMedicalExpensesTaxOffset.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "screens/deductions/MedicalExpenses.h"
#include "shell/ScreenClasses.h"

namespace Qn40_01Unit {
constexpr int DescriptionCol = 0;
constexpr int GrossCol = 1;
constexpr int RefundCol = 2;
constexpr int NetCol = 3;
constexpr int FlagCol = 4;
constexpr int SourceCol = 5;
constexpr int DeleteCol = 6;

const TPrefillGridColumns Wiring{
    .first = DescriptionCol, .lastData = RefundCol, .flag = FlagCol, .source = SourceCol, .deleteCheck = DeleteCol};

const TGridColumnDef Columns[] = {
    {.header = "Description\n(not sent to KVO)", .width = 220, .maxLength = 30, .sortable = true},
    {.header = "Gross\namount", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true, .sortable = true},
    {.header = "Refundable\namount", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true, .sortable = true},
    {.header = "Net medical\nexpense", .width = 90, .type = ctNumeric, .totalled = true, .readOnly = true},
    {.header = "Downloaded", .hidden = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .readOnly = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblKinds",
     .text = "<s1>As you received this offset before, you can claim all net medical expenses over the threshold.\n"
             "<s2>You can claim only the net medical expenses for disability aids, attendant care or aged care.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblPrintStatement",
     .text = "The rows of your Medicare benefit tax statement are in the table. Check them against your records.",
     .box = tlkAttention},
};
const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblTotal", .text = "Total net medical expense: <V221>"},
    {.kind = TCtl::Text, .name = "lblEstimate", .text = "Your estimated net medical expenses tax offset: <V2902>"},
};
} // namespace Qn40_01Unit

class TQ40_01 : public TPrefilledGridScreen {
public:
    explicit TQ40_01(QWidget* owner) : TPrefilledGridScreen(owner)
    {
        using namespace Qn40_01Unit;
        // A return saved by an older layout holds an amount here; the table starts empty.
        if (!IsNULL(MedicalExpenses::TableField) && !GetFieldLst(MedicalExpenses::TableField)) {
            ClearField(MedicalExpenses::TableField);
            InitField(MedicalExpenses::TableField, dtList);
        }
        BuildGridPage(Above, "XGrid1", MedicalExpenses::TableField, Columns, Below, true);
        fGrid->SetRowAutoInc(true);
        InstallWiring(Wiring);
        AfterEdit([this](int column, int row, const QString& text) {
            if (column == DescriptionCol && !text.isEmpty() && fGrid->GetCell(FlagCol, row).isEmpty()) {
                fGrid->SetCell(FlagCol, row, QStringLiteral("N"));
                fGrid->SetCell(SourceCol, row, GetSourceTypeString(itManual));
            }
            if (column <= RefundCol)
                Totals();
        });
        const TXGridOnRowDeletedEvent deleted = fGrid->OnRowDeleted;
        fGrid->OnRowDeleted = [this, deleted] {
            if (deleted)
                deleted();
            Totals();
        };
        const TXGridCellEvent exitCell = fGrid->OnExitCell;
        fGrid->OnExitCell = [this, exitCell](QObject* sender, int column, int row) {
            if (exitCell)
                exitCell(sender, column, row);
            Totals();
        };
        UseFieldReferences();
    }

    void ChildFormCreate(QObject*)
    {
        Control<TTextLbl>("lblKinds")->SetCurrentSection(FieldChecked(MedicalExpenses::ReceivedBeforeField) ? 1 : 2);
    }

    void FormShow(QObject*)
    {
        using namespace MedicalExpenses;
        ShowRows(TSpareRow::None);
        Control<TTextLbl>("lblPrintStatement")
            ->setVisible(FieldChecked(ReceivedBeforeField) && FieldChecked(StatementRowsField));
        Control<TTextLbl>("lblKinds")->setVisible(FieldChecked(ReceivedBeforeField) || FieldChecked(DisabilityAidsField));
        Totals();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        fWiring.OnLeave([this] { Totals(); });
    }

    void UserYesNo(QObject*)
    {
        using namespace MedicalExpenses;
        Totals();
        if (GetFieldVal(TotalField) > 0 && FieldChecked(DisabilityAidsField))
            SetFieldChecked(DisabilityAidsCodeField);
        else
            SetFieldUnchecked(DisabilityAidsCodeField);
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        RemoveReviewLabelVisible(QStringLiteral("TQT8_01"));
        SetFieldChecked(CompletedField);
        SetTarget(NextQuestion);
    }

    void DeleteGridRows(QObject* sender)
    {
        TPrefilledGridScreen::DeleteGridRows(sender);
        Totals();
    }

private:
    void Totals()
    {
        using namespace Qn40_01Unit;
        const auto amount = [this](int column, int row) {
            return fGrid->GetCell(column, row).trimmed().remove(QLatin1Char(',')).toDouble();
        };
        // Every row that holds a description or an amount is an expense: the description is
        // the user's own note (it is not sent), so a row whose note was erased still counts,
        // as the totals row counts it. A row with neither has no net amount.
        double total = 0;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const bool entered = !fGrid->GetCell(DescriptionCol, row).trimmed().isEmpty() ||
                                 !fGrid->GetCell(GrossCol, row).trimmed().isEmpty() ||
                                 !fGrid->GetCell(RefundCol, row).trimmed().isEmpty();
            const int64_t net = entered ? MoneyMath::Round(amount(GrossCol, row) - amount(RefundCol, row)) : 0;
            const QString text = entered ? QString::number(net) : QString();
            if (fGrid->GetCell(NetCol, row) != text)
                fGrid->SetCell(NetCol, row, text);
            total += static_cast<double>(net);
        }
        SetFieldVal(MedicalExpenses::TotalField, std::max(total, 0.0));
        SetFieldVal(MedicalExpenses::EstimateField, CalculateNetMedicalExpensesTaxOffsets());
        AnswerScreenTag(MedicalExpenses::TotalField,
                        FormatFloat(QStringLiteral("$#,##0"), GetFieldVal(MedicalExpenses::TotalField)));
        AnswerScreenTag(MedicalExpenses::EstimateField,
                        FormatFloat(QStringLiteral("$#,##0"), GetFieldVal(MedicalExpenses::EstimateField)));
    }
};

QARN_REGISTER_SCREEN(Qn40_01, TQ40_01, QARN_SCREEN_HANDLER(TQ40_01, ChildFormCreate), QARN_SCREEN_HANDLER(TQ40_01, FormShow),
                     QARN_SCREEN_HANDLER(TQ40_01, CheckValid), QARN_SCREEN_HANDLER(TQ40_01, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ40_01, DeleteGridRows))
