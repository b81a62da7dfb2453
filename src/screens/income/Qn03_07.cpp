// Page 504: the payment summary grid of items 1 and 3, one row per payment summary,
// typed or downloaded. Its rows are checked when the page is left, and Next turns them
// into the item's fields through the salary totals.
#include "screens/common/PrefilledGridScreen.h"

#include "Morvik/PrefilledGridRows.h"
#include "calc/CalcIncomeTotals.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "shell/ControlBinding.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <cmath>

namespace Qn03_07Unit {

constexpr int GridField = Y1Grid::Field;
// FillPPLAttentionLabelText reads the two tick fields to decide whether to show its note, and the
// ABN field of the payment concerned.
constexpr int ParentalLeaveField = 2848;
constexpr int ParentalLeaveABNField = 2849;
constexpr int DadPartnerField = 2904;
constexpr int DadPartnerABNField = 2905;

// Columns of a row, as stored.
constexpr int ColABN = Y1Grid::PayerABN;
constexpr int ColGross = Y1Grid::GrossSalary;
constexpr int ColLumpA = Y1Grid::LumpSumA;
constexpr int ColType = Y1Grid::LumpSumAType;
constexpr int ColLumpB = Y1Grid::LumpSumB;
constexpr int ColTax = Y1Grid::TaxWithheld;
constexpr int ColMiskeyed = Y1Grid::ShowWarning;
constexpr int ColDownloaded = Y1Grid::Downloaded;
constexpr int ColSource = Y1Grid::Source;
constexpr int ColDelete = Y1Grid::Delete;

const TPrefillGridColumns Wiring{
    .first = ColABN, .lastData = ColTax, .flag = ColDownloaded, .source = ColSource, .deleteCheck = ColDelete};

// Digits alone, so neither a sign nor a decimal point can be typed. With the length of 8 the
// largest amount is 99,999,999.
const char* const Amount = "0..9";

// The table goes by position and has to keep step with the column constants above. Hidden and
// unused columns hold their places; taking one out would shift those after it.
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

// The row's gross salary is high for its tax withheld and the user was never told: the
// row is marked as told.
bool MiskeyedUntold(const TGridRow& row)
{
    // Testing also marks: the first true result writes "N" into the row, so the next call for that
    // row gives false. The limit is 0.5% of the gross salary in whole dollars. With a gross of
    // 50,000 it is 250, so tax of 249 is reported and 250 is not.
    if (!row.Cell(ColMiskeyed).isEmpty() || !(row.Number(ColTax) < 0.005 * double(MoneyMath::Trunc(row.Number(ColGross)))))
        return false;
    row.SetCell(ColMiskeyed, QStringLiteral("N"));
    return true;
}

QString MiskeyedMessage(const TGridRow& row)
{
    return QStringLiteral("The amount you entered at 'Gross salary' is $") + row.Cell(ColGross)
           + QStringLiteral(", which is high compared to 'Tax withheld'. Refer to the on-screen instructions. "
                            "Alternatively, check your payment summary to ensure that you have entered the correct "
                            "amount, or check the amount with the payer.");
}

QString NoTaxMessage(const TGridRow& row)
{
    // Names the first amount present, in column order. Lump sum B needs no test, because the rule
    // calls this when at least one of the three is there.
    const char* amount = row.Has(ColGross) ? "gross salary" : row.Has(ColLumpA) ? "Lump sum A" : "Lump sum B";
    return QStringLiteral("You have entered an amount of %1 without showing an amount of tax withheld. Enter the "
                          "amount of tax withheld as shown on your payment summary. If no tax was withheld, enter "
                          "'0' in the 'Tax withheld' column.")
        .arg(QLatin1String(amount));
}

// Checks a to e of a row; any failure counts as the warning that the last one gives once.
const TGridRowRule Rules[] = {
    {.fails = MiskeyedUntold, .focusColumn = ColGross, .warns = true, .messageOf = MiskeyedMessage},
    {.fails = [](const TGridRow& r) {
         // A row with neither an ABN nor a gross salary, such as one with just a lump sum, does
         // not need the occupation.
         return (r.Has(ColABN) || r.Has(ColGross)) && GetFieldStr(OccupationNameField).isEmpty();
     },
     .message = "Main salary or wage occupation is required. Return to the previous screen and select from the "
                "drop-down list.",
     .focusColumn = ColABN,
     .nextOnly = true,
     .warns = true},
    {.fails = [](const TGridRow& r) {
         return (r.Has(ColGross) || r.Has(ColLumpA) || r.Has(ColLumpB)) && !r.Has(ColTax);
     },
     .focusColumn = ColTax,
     .warns = true,
     .messageOf = NoTaxMessage},
    {.fails = [](const TGridRow& r) { return r.Number(ColLumpA) >= 1 && !r.Has(ColType); },
     .message = "Type code must be present when Lump sum A is present.",
     .focusColumn = ColType,
     .warns = true},
    {.fails = [](const TGridRow& r) {
         // Equal amounts pass: a gross of 1,000 and a lump sum A of 500 allow tax of 1,500, while
         // 1,501 fails. Both sides go through FromDollars, so like is compared with like.
         const double income = r.Number(ColGross) + r.Number(ColLumpA) + r.Number(ColLumpB);
         return MoneyMath::FromDollars(income) < MoneyMath::FromDollars(r.Number(ColTax));
     },
     .message = "The amount you entered at 'Tax withheld' exceeds the amount of income shown. Check your payment "
                "summary to ensure that you have entered the correct amount, or check the amount with the payer.",
     .box = mtWarning,
     .focusColumn = ColTax,
     .skipAfterWarning = true,
     .warns = true},
};

} // namespace Qn03_07Unit

// Rows are looked after at three moments. RowRules runs after an edit and keeps dependent cells in
// step, OnCanSelectCell runs when the user moves to another row, and CheckValid runs Rules when
// the page is left. The last two share MiskeyedUntold, whose mark in the row keeps the message
// about a high gross salary from coming twice, whichever of them meets the row first.
class TQ03_07 : public TPrefilledGridScreen {
public:
    explicit TQ03_07(QWidget* owner) : TPrefilledGridScreen(owner)
    {
        using namespace Qn03_07Unit;
        BuildGridPage(Intro, "XGrid1", GridField, Columns, Below, true, 220);
        // The three notes start hidden. AfterEnterCell shows the first, FormShow the second and
        // FillPPLAttentionLabelText the third.
        for (const char* name : {"lblGridInformation", "AttentionDownloaded", "lblParentalLeavePayPrefilled"})
            Control<TTextLbl>(name)->hide();
        InstallWiring(Wiring);
        AfterEdit([this](int column, int row, const QString&) { RowRules(column, row); });
        fGrid->OnCanSelectCell = [this](QObject*, int, int platformRow, int& column, int& newPlatformRow) {
            // The callback counts rows from one less than the grid's cells do: its row 0 is row 1
            // here.
            const int row = platformRow + 1;
            // Moves within a row, and moves when the row being left is outside the grid, go ahead
            // unchecked.
            if (newPlatformRow == platformRow || row < 1 || row > fGrid->RowCount())
                return true;
            const TGridRow cells(*fGrid, row);
            if (!MiskeyedUntold(cells))
                return true;
            // Returning false refuses the move, and the changed arguments point back at the gross
            // salary of the same row. The row is marked by now, so the next attempt to leave it
            // goes through even if nothing was corrected.
            column = ColGross;
            newPlatformRow = platformRow;
            MessageDlg(MiskeyedMessage(cells), mtInformation, mbOK, 0);
            return false;
        };
        // The Type column explains its codes while it is current.
        AfterEnterCell([this](int, int) {
            auto* help = Control<TTextLbl>("lblGridInformation");
            help->SetCurrentSection(1);
            help->setVisible(fGrid->Col() == ColType);
        });
    }

    void FormShow(QObject*)
    {
        // ShowRows does two things here: it puts up the rows with a spare one after the last, and
        // its result decides whether the note on pre-filled details is seen.
        Control<TTextLbl>("AttentionDownloaded")->setVisible(ShowRows(TSpareRow::AfterLastRow));
        FillPPLAttentionLabelText();
    }

    // Next: the totals follow the grid even when the check then keeps the page.
    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Has to come before the totals, which would otherwise be worked out without the latest
        // entries on the form.
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        CalculateSalaryandWagesTotals();
        SetTarget(NextQuestion);
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        const bool back = LeavingBack();
        // Empty rows go first, so that Rules runs over rows with something in them.
        DropEmptyRows();
        // Clears the result of an earlier refusal; otherwise a corrected page would still count as
        // refused.
        ScreenValid = true;
        // The direction matters to the rule marked nextOnly, which asks for the occupation: going
        // back does not need it. OnLeave runs only once the rows have passed.
        if (RowsPass(Qn03_07Unit::Rules, back))
            fWiring.OnLeave();
    }

private:
    // The order of the steps counts. Tax and Type are cleared first, since a leftover value in
    // either would make an otherwise empty row look filled in the test at the end.
    void RowRules(int column, int row)
    {
        using namespace Qn03_07Unit;
        // A new gross salary takes away the tax entered beside the old one. Until tax is typed
        // again, the rule for missing tax stops the row.
        if (column == ColGross && fGrid->Row() >= 1)
            fGrid->SetCell(ColTax, fGrid->Row(), QString());
        // Tax withheld cannot stand without an income amount, so it goes when the last of the
        // three is removed.
        if (Cell(ColGross, row).isEmpty() && Cell(ColLumpA, row).isEmpty() && Cell(ColLumpB, row).isEmpty())
            fGrid->SetCell(ColTax, row, QString());
        // With a lump sum A the Type is still needed and the row is not empty, so nothing below
        // applies.
        if (!Cell(ColLumpA, row).isEmpty())
            return;
        if (!Cell(ColType, row).isEmpty())
            fGrid->SetCell(ColType, row, QString());
        bool empty = true;
        // The cells a user fills in. The payer's name and the hidden columns are left out, so they
        // do not keep a row from counting as empty.
        for (const int data : {ColABN, ColGross, ColLumpA, ColLumpB, ColType, ColTax})
            empty = empty && Cell(data, row).isEmpty();
        // A downloaded row whose data was all removed loses its download mark and source, so that
        // new entries in it are not shown as downloaded.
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
        // The note has room for one ABN. When both payments are ticked, the wording names both and
        // the ABN is the one stored for Dad and Partner Pay.
        const QString abn = GetFieldStr(dad ? DadPartnerABNField : ParentalLeaveABNField);
        // The text is escaped after it is put together, so the ABN is covered along with the fixed
        // words.
        label->FMSetText({TTextLbl::EscapeMarkup(
            QStringLiteral("Details of your ") + kinds
            + QStringLiteral(" have been pre-filled to this item and are shown in the table above with ABN ") + abn
            + QStringLiteral(". If you have any questions about the pre-filled data, refer to your Centrelink payment "
                             "summary, or contact Centrelink directly."))});
        label->show();
    }
};

// PrevClicked and DeleteGridRows are not declared in this class; they come from its base.
QARN_REGISTER_SCREEN(Qn03_07, TQ03_07, QARN_SCREEN_HANDLER(TQ03_07, FormShow), QARN_SCREEN_HANDLER(TQ03_07, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ03_07, PrevClicked), QARN_SCREEN_HANDLER(TQ03_07, CheckValid),
                     QARN_SCREEN_HANDLER(TQ03_07, DeleteGridRows))
