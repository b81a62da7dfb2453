// Page 1816: every business activity as one row, largest loss first, the deferred
// totals, and the first three activities in the lodged activity slots.
#include "core/FieldCatalogue.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/DeferredLoss.h"

#include "Morvik/XGrid.h"
#include "calc/uNonCommercialBusinessLoss.h"
#include "core/Globals.h"
#include "core/IndustryCodes.h"
#include "core/XMLInterfaceToGridConfig.h"
#include "shell/ScreenClasses.h"

namespace qnDNCBL_15Unit {
constexpr int GridField = 582;
constexpr int PartnershipTotal = 383;
constexpr int PartnershipSplitPage = 1817;
const int PartnershipSplit[] = {2934, 2935, 2936};
const int SoleTraderSplit[] = {2937, 2938, 2939};

// The controls are split into two tables so that the constructor can put the grid between them.
const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Based on your answers, the following loss information has been calculated including the primary "
             "production (PP) and non-primary production (NPP) loss amounts."},
};
const TControlDef Totals[] = {
    {.kind = TCtl::Edit, .name = "edtPartnershipLosses", .tag = PartnershipTotal, .field = dtCurrency,
     .text = "Your share of net deferred losses from partnership activities", .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edtSoleTraderLosses", .tag = SoleTraderDeferredLossesField, .field = dtCurrency,
     .text = "Net deferred losses from sole trader activities", .numeric = ntCurrency},
};
// In the order of the grid definition's columns.
const TGridColumnDef Columns[] = {
    {.header = "Description of activity", .width = 220, .maxLength = 38, .readOnly = true},
    {.header = "Partnership /\nsole trader", .width = 90, .readOnly = true},
    {.header = "Type of loss", .width = 170, .readOnly = true},
    {.header = "Deferred\nfrom\nprior year", .width = 75, .type = ctNumeric, .maxLength = 8, .readOnly = true},
    {.header = "Foreign\nbusiness\nloss", .width = 75, .type = ctNumeric, .maxLength = 8, .readOnly = true},
    {.header = "Loss\namount", .hidden = true, .readOnly = true},
    {.header = "Def. used\nat item 12", .hidden = true, .readOnly = true},
    {.header = "Def. used\nat item 14", .hidden = true, .readOnly = true},
    {.header = "Net def.\nloss", .hidden = true, .readOnly = true},
    {.header = "RulingCode", .maxLength = 2, .hidden = true, .readOnly = true},
    {.header = "RulingYear", .maxLength = 4, .hidden = true, .readOnly = true},
    {.header = "RulingNumber", .maxLength = 6, .hidden = true, .readOnly = true},
    {.header = "RulingDetails", .maxLength = 13, .hidden = true, .readOnly = true},
    {.header = "PP loss\namount", .width = 75, .type = ctNumeric, .maxLength = 8, .readOnly = true},
    {.header = "NPP loss\namount", .width = 75, .type = ctNumeric, .maxLength = 8, .readOnly = true},
};

// Names the columns for the code, in step with Columns and Descriptors: all three have 15 entries
// in the same order, so a new column goes at the same place in each. cDefItem13 is the column
// headed item 14.
enum TColumn {
    cDescription,
    cPartnershipOrSole,
    cTypeOfLoss,
    cDeferredFromPriorYear,
    cForeignBusinessLoss,
    cLossAmount,
    cDefItem12,
    cDefItem13,
    cNetDefLoss,
    cRulingCode,
    cRulingYear,
    cRulingNumber,
    cRulingDetails,
    cPPLossAmount,
    cNPPLossAmount,
    ColumnCount
};
const char* const Descriptors[ColumnCount] = {
    "Description", "PartnershipOrSole", "TypeOfLoss",  "DeferredFromPriorYear", "ForeignBusinessLoss",
    "LossAmount",  "DefItem12",         "DefItem13",   "NetDefLoss",            "RulingCode",
    "RulingYear",  "RulingNumber",      "RulingDetails", "PPLossAmount",        "NPPLossAmount"};

// The lodged fields of one activity slot (slot 1, 2, 3).
struct TSlot {
    int description, partnershipOrSole, typeOfLoss, deferred, code, codeText, loss, rulingCode, rulingYear,
        rulingNumber, rulingDetails;
};
// Fields of one kind lie next to each other in the ruling group: codes are 2085 to 2087, years
// 2088 to 2090, numbers 2091 to 2093 and details 2094 to 2096. FormShow relies on this when it
// clears 2085 to 2096 in one loop.
const TSlot Slots[] = {
    {227, 228, 229, 230, 231, 2129, 1339, 2085, 2088, 2091, 2094},
    {233, 234, 235, 236, 237, 2135, 1340, 2086, 2089, 2092, 2095},
    {239, 240, 241, 242, 243, 2141, 1341, 2087, 2090, 2093, 2096},
};

// A field that is already currency is left alone, so opening the page does not reinitialise it
// each time.
void MakeCurrency(int field)
{
    if (FieldType(field) != dtCurrency)
        ReinitialiseField(field, dtCurrency);
}

// A read-only total as its edit shows it: empty reads as 0.
double Shown(const TTaxEdit* edit)
{
    bool ok = false;
    const double value = edit->text().trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? value : 0;
}
} // namespace qnDNCBL_15Unit

// The grid is the middle step between calculation and lodged fields. ChildFormCreate finds the
// grid columns, FormShow has LoadXGrid1 put the calculated losses in the rows, and FillSlot then
// reads the first rows back into the slot fields. UserYesNo chooses the next page from the two
// totals on screen.
class TQDNCBL_15 : public TQuestionScreen {
public:
    explicit TQDNCBL_15(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace qnDNCBL_15Unit;
        BuildForm(Intro);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 160);
        AddFullWidthRow(fGrid);
        BuildForm(Totals);
        for (const char* name : {"edtPartnershipLosses", "edtSoleTraderLosses"})
            Control<TTaxEdit>(name)->setReadOnly(true);
        fGrid->SetDoNotDelete(true);
        fGrid->OnKeyDown = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers) { XGrid1KeyDown(key); };
    }

    // Has to run before FormShow: until the column numbers are looked up, fColumn is all 0 and
    // every value would go to the same column. The two totals are made currency fields here,
    // before LoadXGrid1 reads them.
    void ChildFormCreate(QObject*)
    {
        using namespace qnDNCBL_15Unit;
        MakeCurrency(PartnershipTotal);
        MakeCurrency(SoleTraderDeferredLossesField);
        for (int column = 0; column < ColumnCount; ++column)
            fColumn[column] = TQarnGridColumnDef::GetColumnNum(QLatin1String(Descriptors[column]), TGridId::DNCBLGrid);
    }

    void FormShow(QObject*)
    {
        using namespace qnDNCBL_15Unit;
        InitialiseItemsBusinessAct();
        SetAllowTabOrderChange(false);
        LoadXGrid1();
        // FillSlot writes the ruling code and number only when there is one, so without this an
        // activity with no ruling would keep those of the activity that held the slot before.
        for (int field = 2085; field <= 2096; ++field)
            ClearField(field);
        // Slots count from 0 and grid rows from 1, so slot 0 takes row 1. With five activities,
        // rows 4 and 5 appear in the grid but reach no slot.
        for (int slot = 0; slot < 3 && slot < fGrid->RowCount(); ++slot)
            FillSlot(Slots[slot], slot + 1);
        if (VisionImpairedActive)
            for (const char* name : {"edtPartnershipLosses", "edtSoleTraderLosses"}) {
                // The totals stay read-only, but enabled and with StrongFocus they can be reached
                // by Tab or a click.
                Control<TTaxEdit>(name)->setEnabled(true);
                Control<TTaxEdit>(name)->setFocusPolicy(Qt::StrongFocus);
            }
    }

    // Deferred partnership losses come first and leave both splits untouched. Otherwise the
    // partnership split is cleared, and the sole trader split as well if there is nothing to
    // divide there. With 0 and 800, fields 2934 to 2936 are cleared, 2937 to 2939 are kept and the
    // sole trader page follows.
    void UserYesNo(QObject*)
    {
        using namespace qnDNCBL_15Unit;
        const double partnership = Shown(Control<TTaxEdit>("edtPartnershipLosses"));
        if (partnership > 0) {
            SetTarget(PartnershipSplitPage);
            return;
        }
        ClearSectionFields(QList<int>(std::begin(PartnershipSplit), std::end(PartnershipSplit)), false);
        if (partnership == 0 && Shown(Control<TTaxEdit>("edtSoleTraderLosses")) > 0) {
            SetTarget(DeferredLoss::SoleTraderSplitPage);
            return;
        }
        ClearSectionFields(QList<int>(std::begin(SoleTraderSplit), std::end(SoleTraderSplit)), false);
        SetTarget(NextQuestion);
    }

private:
    QString Cell(qnDNCBL_15Unit::TColumn column, int row) const
    {
        // A negative column number means the grid definition lacks that column. It then reads as
        // empty here and is ignored by SetCell, so callers need no check of their own.
        return fColumn[column] >= 0 ? fGrid->GetCell(fColumn[column], row) : QString();
    }
    void SetCell(qnDNCBL_15Unit::TColumn column, int row, const QString& text)
    {
        if (fColumn[column] >= 0)
            fGrid->SetCell(fColumn[column], row, text);
    }

    // The rows keep the calculation's order, largest loss first, so that the lodged
    // slots take the three largest losses.
    void LoadXGrid1()
    {
        using namespace qnDNCBL_15Unit;
        fGrid->Clear();
        TNonCommercialBusinessLossCalculation calculation;
        calculation.CalculateBusinessLosses(true);
        calculation.SortWorksheets();
        const TNonCommercialBusinessLossList& losses = calculation.NonCommercialBusinessLosses();
        // At least one row is kept, so with no losses the grid shows one blank row. FormShow still
        // passes that row to FillSlot, which returns on its empty description.
        fGrid->SetRowCount(std::max<int>(1, int(losses.size())));
        int row = 0;
        // The list belongs to the local calculation object, so everything needed later must be put
        // in the grid before this method ends. FillSlot depends on that for the hidden columns
        // too.
        for (const auto& loss : losses) {
            ++row;
            SetCell(cDescription, row, loss->DescriptionOfActivity);
            SetCell(cPartnershipOrSole, row, loss->PartnershipOrSole);
            SetCell(cTypeOfLoss, row, loss->TypeOfLoss);
            SetCell(cDeferredFromPriorYear, row, loss->DeferredFromPriorYear);
            SetCell(cForeignBusinessLoss, row, loss->ForeignBusinessLoss);
            SetCell(cLossAmount, row, loss->LossAmount);
            SetCell(cDefItem12, row, loss->DefUsedAtItem12);
            // Despite the name of the column constant, this is the amount used at item 14, as the
            // column's header says.
            SetCell(cDefItem13, row, loss->DefUsedAtItem14);
            SetCell(cNetDefLoss, row, loss->NetDefLoss);
            SetCell(cRulingCode, row, loss->RullingCode);
            SetCell(cRulingYear, row, loss->RullingYear);
            SetCell(cRulingNumber, row, loss->RullingNumber);
            SetCell(cRulingDetails, row, loss->RullingDescription);
            SetCell(cPPLossAmount, row, loss->PPLossAmount);
            SetCell(cNPPLossAmount, row, loss->NPPLossAmount);
        }
        // Read after the calculation has run, and put in the edits because UserYesNo decides from
        // what they show.
        Control<TTaxEdit>("edtPartnershipLosses")->SetNumValue(GetFieldVal(PartnershipTotal));
        Control<TTaxEdit>("edtSoleTraderLosses")->SetNumValue(GetFieldVal(SoleTraderDeferredLossesField));
    }

    // Copies one grid row into one slot's fields. A row without a description is no activity, so
    // nothing is written for it.
    void FillSlot(const qnDNCBL_15Unit::TSlot& slot, int row)
    {
        using namespace qnDNCBL_15Unit;
        const QString description = Cell(cDescription, row).trimmed();
        if (description.isEmpty())
            return;
        SetFieldStr(slot.description, description);
        // A description the list does not hold (from an older worksheet) has no code.
        int code = 0;
        if (IndustryCodeOfDescription(description, code)) {
            // The code is stored twice, as text padded to five digits and as a number: 1230
            // becomes "01230" in one field and 1230 in the other.
            SetFieldStr(slot.codeText, QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0')));
            SetFieldNum(slot.code, code);
        }
        // Only the first letter of the cell is stored here and for the type of loss, so the
        // wording of the calculation's texts must keep their first letters distinct.
        SetFieldStr(slot.partnershipOrSole, Cell(cPartnershipOrSole, row).left(1).trimmed());
        SetFieldStr(slot.typeOfLoss, Cell(cTypeOfLoss, row).left(1));
        // An empty cell converts to 0, so the amounts are written even when the worksheet left
        // them out.
        SetFieldVal(slot.deferred, Cell(cDeferredFromPriorYear, row).toDouble());
        SetFieldVal(slot.loss, Cell(cLossAmount, row).toDouble());
        const QString rulingCode = Cell(cRulingCode, row);
        const QString rulingYear = Cell(cRulingYear, row);
        const QString rulingNumber = Cell(cRulingNumber, row);
        if (!rulingCode.trimmed().isEmpty())
            SetFieldStr(slot.rulingCode, rulingCode.trimmed());
        // A blank year becomes 0, unlike the code and number, which are skipped when blank.
        SetFieldNum(slot.rulingYear, rulingYear.trimmed().toInt());
        if (!rulingNumber.trimmed().isEmpty())
            SetFieldStr(slot.rulingNumber, rulingNumber.trimmed());
        // Joins the cells as they stand: PR, 2003 and 4 give "PR2003/4".
        SetFieldStr(slot.rulingDetails, rulingCode + rulingYear + QLatin1Char('/') + rulingNumber);
    }

    // The key is passed by reference, so replacing Delete with Shift means the grid sees a key
    // press that deletes nothing. The message tells the user why the row stays, since the rows are
    // calculated and not entered here.
    void XGrid1KeyDown(int& key)
    {
        if (key != Qt::Key_Delete)
            return;
        key = Qt::Key_Shift;
        MessageDlg(QStringLiteral("Row deletion not allowed on this grid"), mtError, mbOK, 0);
    }

    QarnGrid* fGrid = nullptr;
    int fColumn[qnDNCBL_15Unit::ColumnCount] = {};
};

QARN_REGISTER_SCREEN(qnDNCBL_15, TQDNCBL_15, QARN_SCREEN_HANDLER(TQDNCBL_15, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_15, FormShow), QARN_SCREEN_HANDLER(TQDNCBL_15, UserYesNo))
