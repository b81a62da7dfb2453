// Page 1706: the business payments from which tax was withheld, one row a payment
// summary. Leaving checks each row; Next adds the rows into the fields of their payment
// type.
#include "core/FieldCatalogue.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/BusinessItem.h"

#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "calc/CalcItem13.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <utility>

namespace qn11_09Unit {

// Collects business payments in a grid and turns them into sums for each payment type. Next checks
// that each filled row is complete and that its tax is at most half the gross; a foreign resident
// row with a primary production amount is refused on Back as well. StoreControls then works out
// row totals and type sums, updating both the grid and the stored list behind it. A flag set by
// PrevClicked tells CheckValid which way the user is leaving.
constexpr int GridField = 592;
constexpr int StartRows = 6;
// Column 0 is the payer's ABN. These numbers index the grid and also the cells of a row in the
// stored list, so they must follow the order of Columns.
constexpr int ColName = 1;
constexpr int ColType = 2;
constexpr int ColPP = 3;
constexpr int ColNPP = 4;
// Hidden and read-only: StoreControls fills it from the two gross columns.
constexpr int ColTotal = 5;
constexpr int ColTax = 6;

const QString RowIncomplete = QStringLiteral(
    "All columns (other than 'Payer's ABN/WPN') must be completed. \r\n\r\nIf you received a payment from which no "
    "tax was withheld, \r\ndo not enter zero in the ‘Tax withheld’ column. Delete the payment \r\nfrom the table and "
    "enter it at the next screen.");
const QString TaxAboveHalf = QStringLiteral(
    "The amount you entered at 'Tax withheld' cannot exceed 50% of the amount of income shown. Check your payment "
    "summary to ensure that you have entered the correct amounts, or check the amounts with the payer.");
const QString PrimaryProductionForeign =
    QStringLiteral("A Primary Production gross payment cannot be subject to foreign resident withholding.");

const TGridColumnDef Columns[] = {
    {.header = "Payer's ABN/WPN\n(Sent to the KVO)", .width = 130, .type = ctAbn, .maxLength = 11},
    {.header = "Payer's name", .width = 180, .maxLength = 38},
    {.kind = TCol::PickList, .header = "Type of\npayment", .width = 60, .maxLength = 1, .items = "V,S,N,F"},
    {.header = "PP gross\npayment", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
    {.header = "NPP gross\npayment", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
    {.header = "Total amount\nnot displayed", .type = ctNumeric, .hidden = true, .readOnly = true},
    {.header = "Tax\nwithheld", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show in the table only business income from which tax was withheld; income without withholding is "
             "entered at the next screen.\nThe amounts come from your payment summaries: business and personal "
             "services income, withholding where ABN not quoted, and foreign resident withholding. A receipt or "
             "remittance advice can stand in for the ABN not quoted payment summary.\nShow whole dollars only."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "YellowLbl",
     .text = "<s1>Enter the payer's Australian business number or withholding payer number.\n"
             "<s2>Enter the name of the payer.\n"
             "<s3>Enter the type of payment: V voluntary agreement; S labour hire or other specified payments; N "
             "withholding where ABN not quoted; F foreign resident withholding.\n"
             "<s4>Enter the gross payment from primary production.\n"
             "<s5>Enter the gross payment from non-primary production.\n"
             "<s6>\n"
             "<s7>Enter the amount of tax withheld.",
     .box = tlkAttention},
};

// Running sums for one payment type. They start at zero, so a type without rows stores 0 and an
// old sum does not linger.
struct TTypeSums {
    double pp = 0, npp = 0, tax = 0;
};

} // namespace qn11_09Unit

class TQ11_09 : public TQuestionScreen {
public:
    explicit TQ11_09(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace qn11_09Unit;
        BuildForm(Intro);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 200);
        fGrid->SetRowAutoInc(true);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        // Sections count from 1 and columns from 0: the ABN column 0 shows s1 and the tax column 6
        // shows s7. The blank s6 stands for the hidden total column and keeps the numbering in
        // step.
        fGrid->OnEnterCell = [this](QObject*, int column, int) {
            Control<TTextLbl>("YellowLbl")->SetCurrentSection(column + 1);
        };
    }

    void FormShow(QObject*)
    {
        // Only ever adds rows: a table with 2 rows is shown with 6, one with 9 keeps its 9.
        if (fGrid->RowCount() < qn11_09Unit::StartRows)
            fGrid->SetRowCount(qn11_09Unit::StartRows);
        Control<TTextLbl>("YellowLbl")->SetCurrentSection(1);
    }

    // The page checks on Back before the host marks the page change as Back.
    void PrevClicked(QObject*) { fBackPressed = true; }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace qn11_09Unit;
        using BusinessItem::CellAmount;
        ScreenValid = true;
        // The exchange reads the flag and resets it in one step, and has to stay on the left of
        // the ||. On the right it would be skipped whenever LeavingByBack is true, and the flag
        // left set would make a later Next pass as Back.
        const bool back = std::exchange(fBackPressed, false) || LeavingByBack();
        if (!back) {
            for (int row = 1; row <= fGrid->RowCount(); ++row) {
                // Blank rows are normal, as FormShow pads the table to six.
                if (fGrid->RowIsEmpty(row))
                    continue;
                // Trimmed, so a cell holding only spaces counts as empty.
                const auto empty = [&](int column) { return fGrid->GetCell(column, row).trimmed().isEmpty(); };
                // One of the two gross amounts is enough, and the ABN is not tested. A tax of "0"
                // is refused like a blank one, because payments without withholding belong on the
                // next screen.
                const bool incomplete = empty(ColName) || empty(ColType) || empty(ColTax)
                                        || (empty(ColPP) && empty(ColNPP))
                                        || fGrid->GetCell(ColTax, row).trimmed() == QLatin1String("0");
                if (incomplete) {
                    RefuseLeave(RowIncomplete, fGrid, mtError);
                    return;
                }
                const double gross = CellAmount(*fGrid, ColPP, row) + CellAmount(*fGrid, ColNPP, row);
                // Both gross amounts count together: with PP 300 and NPP 700 half is 500, so tax
                // of 500 passes and 501 is refused. Checking stops at the first row that fails.
                if (gross / 2 < CellAmount(*fGrid, ColTax, row)) {
                    RefuseLeave(TaxAboveHalf, fGrid, mtWarning);
                    return;
                }
            }
        }
        // Held on Back too: the row cannot be stored as it stands.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // A foreign resident row may hold only an NPP amount, which is why StoreControls has
            // no field for the PP sum of type F.
            if (fGrid->GetCell(ColType, row).trimmed() == QLatin1String("F") && CellAmount(*fGrid, ColPP, row) > 0) {
                qarnShowMessage(PrimaryProductionForeign);
                ScreenValid = false;
                fGrid->FocusCell(ColPP, row);
                return;
            }
        }
    }

    void UserYesNo(QObject*)
    {
        // A Back that found nowhere to go left its mark.
        fBackPressed = false;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(NextScreen);
    }

    // The payment sums and each row's total follow the table, by every way off and every
    // save.
    void StoreControls(QObject*)
    {
        using namespace qn11_09Unit;
        using BusinessItem::CellAmount;
        // Cleared on each store; none of the sums below is written to these three.
        for (const int field : {287, 290, 595})
            ClearField(field);
        const auto rowTotal = [](const QString& pp, const QString& npp) {
            using BusinessItem::CellTextAmount;
            // Two blank amounts give a blank total, not "0", so unused rows stay empty. PP 120
            // with a blank NPP gives "120", without decimals.
            return pp.isEmpty() && npp.isEmpty() ? QString()
                                                 : QString::number(CellTextAmount(pp) + CellTextAmount(npp), 'f', 0);
        };
        TTypeSums v, n, s, f;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            fGrid->SetCell(ColTotal, row, rowTotal(fGrid->GetCell(ColPP, row), fGrid->GetCell(ColNPP, row)));
            // Only the first character decides the type.
            const QString type = fGrid->GetCell(ColType, row).left(1);
            TTypeSums* sums = type == QLatin1String("F")   ? &f
                              : type == QLatin1String("N") ? &n
                              : type == QLatin1String("S") ? &s
                              : type == QLatin1String("V") ? &v
                                                           : nullptr;
            // A row without a known type still gets its total above but adds to no sum.
            if (!sums)
                continue;
            sums->pp += CellAmount(*fGrid, ColPP, row);
            sums->npp += CellAmount(*fGrid, ColNPP, row);
            sums->tax += CellAmount(*fGrid, ColTax, row);
        }
        // The table is stored before this step: its rows take their totals too.
        if (QStringList* rows = GetFieldLst(GridField); rows && fGrid->ColCount() > ColTotal) {
            const int cells = fGrid->ColCount();
            // The list is flat, one row after another: with seven columns the second row starts at
            // 7 and its total is at 7 + 5 = 12. The bound skips an incomplete row at the end, so
            // the indexing stays inside the list.
            for (qsizetype at = 0; at + cells <= rows->size(); at += cells) {
                const QString total = rowTotal(rows->at(at + ColPP), rows->at(at + ColNPP));
                // Written only when it differs, so saving an unchanged table does not mark the
                // data as changed.
                if ((*rows)[at + ColTotal] != total) {
                    (*rows)[at + ColTotal] = total;
                    DataChanged = true;
                }
            }
        }
        const auto store = [](int ppField, int nppField, int taxField, const TTypeSums& sums) {
            SetFieldVal(ppField, sums.pp);
            SetFieldVal(nppField, sums.npp);
            SetFieldVal(taxField, sums.tax);
        };
        // Arguments go in the order PP, NPP, tax; all are plain ints, so a mix-up would compile
        // unnoticed.
        store(288, 289, 166, v);
        store(285, 286, 165, n);
        store(593, 594, 168, s);
        SetFieldVal(NppForeignResidentWithholdingField, f.npp);
        SetFieldVal(2043, f.tax);
        // Read back from the field just set, so 2047 must come after that store.
        SetFieldVal(2047, GetFieldVal(NppForeignResidentWithholdingField));
        // Runs last, when the foreign resident sums of this table are already in their fields.
        CalculateForeignResidentWithholdingCredit();
    }

private:
    QarnGrid* fGrid = nullptr;
    // Set by PrevClicked, used up by CheckValid and cleared by UserYesNo, so that one Back does
    // not affect a later Next.
    bool fBackPressed = false;
};

QARN_REGISTER_SCREEN(qn11_09, TQ11_09, QARN_SCREEN_HANDLER(TQ11_09, FormShow), QARN_SCREEN_HANDLER(TQ11_09, CheckValid),
                     QARN_SCREEN_HANDLER(TQ11_09, UserYesNo), QARN_SCREEN_HANDLER(TQ11_09, PrevClicked),
                     QARN_SCREEN_HANDLER(TQ11_09, StoreControls))
