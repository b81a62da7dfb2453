// Page 1102: the attributed personal services income grid of item 9. Every user column
// of a downloaded row can be changed; only its information columns are protected.
#include "core/FieldCatalogue.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/PrefilledGridScreen.h"

#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace qn08_12Unit {

using G = AttributedPersonalServicesIncomeGrid;
// Lets the taxpayer edit a grid of payers, then stores two column totals and moves on to page
// 1301. The constructor builds the grid and replaces some of its event handlers, ChildFormCreate
// sees that the field behind it is a list, and FormShow shows the rows. CheckValid applies the row
// rules and removes ticked and empty rows, while UserYesNo writes the totals of tax and PSI to
// their fields.
constexpr int GridField = G::Field;
constexpr int TaxWithheldField = 385;
constexpr int GrossInterestPage = 1301;

constexpr int ColABN = G::PayerABN;
constexpr int ColName = G::PayerName;
constexpr int ColPSI = G::AttributedPSI;
constexpr int ColTax = G::TaxWithheld;
constexpr int ColDownloaded = G::Downloaded;
constexpr int ColSource = G::Source;
constexpr int ColDelete = G::Delete;

// Tells the shared grid code which columns play which part; the data columns run from the ABN to
// the tax withheld.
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

// Next and Back alike; every row that holds data is checked, the last one too.
const TGridRowRule Rules[] = {
    {.fails = [](const TGridRow& r) { return r.Has(ColPSI) && !r.Has(ColTax); },
     .message = "You have entered an amount in the 'Attributed PSI' column without showing an amount of tax withheld. "
                "Enter the amount of tax withheld as shown on your payment summary. If no tax was withheld, enter '0' "
                "in the 'Tax withheld' column.",
     .box = mtWarning},
    {.fails = [](const TGridRow& r) {
         const bool name = r.Has(ColName), psi = r.Has(ColPSI), tax = r.Has(ColTax);
         // Fails a row that is only partly filled: a name alone fails, while a blank row or one
         // with just an ABN passes. A PSI amount with blank tax fails here as well as under the
         // rule before, whose message is more specific.
         return (name || psi || tax) && !(name && psi && tax);
     },
     .message = "All columns (other than ABN) must be completed.",
     .box = mtError},
    {.fails = [](const TGridRow& r) { return 0.5 * r.Number(ColPSI) < r.Number(ColTax); },
     .message = "The amount you entered at 'Tax withheld' cannot exceed 50% of the amount of income shown. Check your "
                "payment summary to ensure that you have entered the correct amounts, or check the amounts with the "
                "payer.",
     .box = mtWarning},
};

} // namespace qn08_12Unit

class TQ08_12 : public TPrefilledGridScreen {
public:
    explicit TQ08_12(QWidget* owner) : TPrefilledGridScreen(owner)
    {
        using namespace qn08_12Unit;
        // This call and InstallWiring have to come before the handler assignments below, which use
        // fGrid and are meant to have the last word.
        BuildGridPage(Intro, "XGrid1", GridField, Columns, Below, true);
        InstallWiring(Wiring);
        // Only the information columns of a downloaded row are protected here: its ABN
        // may be typed over, and Source is read-only anyway.
        fGrid->OnKeyPress = nullptr;
        QarnGrid* grid = fGrid;
        fGrid->OnKeyDown = [grid](QObject*, int& key, QChar&, Qt::KeyboardModifiers shift) {
            GridKeyDownWithReadOnlyColumns(*grid, ColDownloaded, ColABN, ColSource, key, shift);
        };
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            GridSetEditText(*fGrid, ColABN, column, row, text);
            // Runs on an edit in any column: a row without a PSI amount cannot keep a tax figure,
            // so the PSI has to be entered first.
            if (Cell(ColPSI, row).isEmpty())
                fGrid->SetCell(ColTax, row, QString());
        };
        // A typed row gets its defaults once it has a name or an amount as well.
        const TNewRowHandler defaults = TypedRowDefaults(fGrid, Wiring, 1, 0);
        // Looks through all rows, not just the one entered, because the row that was typed in is
        // usually the one just left.
        AfterEnterCell([this, defaults](int, int) {
            for (int r = 1; r <= fGrid->RowCount(); ++r) {
                // An empty Downloaded cell marks a row without defaults; the test keeps rows that
                // already carry a flag from being given them again.
                if ((!Cell(ColName, r).isEmpty() || !Cell(ColPSI, r).isEmpty()) && Cell(ColDownloaded, r).isEmpty())
                    defaults(r);
            }
        });
    }

    void ChildFormCreate(QObject*)
    {
        using namespace qn08_12Unit;
        // A field that is already a list is left alone, so its rows survive; one of another type
        // is cleared before it is set up as a list.
        if (FieldType(GridField) != dtList) {
            ClearField(GridField);
            InitField(GridField, dtList);
        }
    }

    // The notice about pre-filled data is visible only when ShowRows returns true.
    void FormShow(QObject*) { Control<TTextLbl>("AttentionDownloaded")->setVisible(ShowRows(TSpareRow::None)); }

    void UserYesNo(QObject*)
    {
        using namespace qn08_12Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // The field gets its currency type before the total is stored; one that has it already is
        // not cleared first.
        if (FieldType(TaxWithheldField) != dtCurrency) {
            ClearField(TaxWithheldField);
            InitField(TaxWithheldField, dtCurrency);
        }
        SetFieldVal(TaxWithheldField, fGrid->GetColumnSum(ColTax));
        SetFieldVal(AttributedPsiField, fGrid->GetColumnSum(ColPSI));
        SetTarget(GrossInterestPage);
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace qn08_12Unit;
        // Reset first, because an earlier refusal may have left it false.
        ScreenValid = true;
        SetYesNoHandler(&TQ08_12::UserYesNo);
        // With a PSI of 1000, tax of 500 passes the half-income rule (500 < 500 is false) and 501
        // fails. A failure returns before any row is deleted.
        if (!RowsPass(Rules, LeavingBack()))
            return;
        // A false result keeps the user on the page with the focus moved to the first row.
        if (!fGrid->ContinueWithCheckedCheckbox(ColDelete)) {
            ScreenValid = false;
            fGrid->FocusCell(0, 1);
            return;
        }
        // The range starts at the name, so an ABN by itself does not count as data here. This
        // comes after the rules, when the remaining rows have passed.
        DeleteEmptyRowsInARange(*fGrid, ColName, ColTax);
        // Deleting rows moves the ones below up, so the wiring is refreshed afterwards.
        fWiring.Refresh();
    }
};

QARN_REGISTER_SCREEN(qn08_12, TQ08_12, QARN_SCREEN_HANDLER(TQ08_12, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ08_12, FormShow), QARN_SCREEN_HANDLER(TQ08_12, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ08_12, CheckValid), QARN_SCREEN_HANDLER(TQ08_12, DeleteGridRows))
