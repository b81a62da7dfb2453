// Page 1612: the PSI payment summaries; Next sums the gross payments and the tax
// withheld by type of payment.
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/PsiScreens.h"

#include "Morvik/XGrid.h"
#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace qnPSI_11Unit {
// Collects payment summaries in a grid bound to field 466 and condenses them into six stored sums,
// gross and tax for each of three payment types. CheckValid examines the rows only when the user
// leaves forward. UserYesNo and StoreControls both go through WriteSums, so every way off adds up
// the table by the same rules and differs only in which sums it stores.
constexpr int GridField = 466;
constexpr int OtherPsiPage = 1613;
// Grid columns count from 0, and column 0 is the ABN. It has no constant here because neither the
// checks nor the sums read it.
constexpr int ColName = 1;
constexpr int ColType = 2;
constexpr int ColGross = 3;
constexpr int ColTax = 4;

// Gross payment and tax withheld of each type of payment.
struct TTypeSums {
    QChar type;
    int gross;
    int tax;
};
// The letters must match the pick list of the type column. A row's position here is also its index
// in the gross and tax arrays of WriteSums, which count three types.
const TTypeSums Sums[] = {{QLatin1Char('V'), 131, 388}, {QLatin1Char('S'), 261, 390}, {QLatin1Char('N'), 157, 389}};

// The order is fixed by the Col constants above and by the sections s1 to s5 of the help text, one
// for each column.
const TGridColumnDef Columns[] = {
    {.header = "Payer's ABN/WPN\n(Sent to the KVO)", .width = 120, .type = ctAbn, .maxLength = 11},
    {.header = "Payer's name", .width = 200, .maxLength = 38},
    {.kind = TCol::PickList, .header = "Type of payment", .width = 90, .maxLength = 1, .items = "V,S,N"},
    {.header = "Gross payment", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
    {.header = "Tax withheld", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
};
const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Enter the details from your PSI payment summaries: business and personal services income, and "
             "withholding where the business number was not quoted.\n"
             "Payments from which no tax was withheld belong on the next screen."},
};
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "YellowLbl",
     .text = "<s1>The payer's business or withholding payer number. Leave it blank if you do not have it."
             "<s2>The payer's name.<s3>The type of payment: V voluntary agreement, S labour hire or other specified "
             "payments, N withholding where the business number was not quoted.<s4>The gross payment."
             "<s5>The tax withheld.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "stxF9Msg",
     .text = "In a table, F9 adds a row and F10 deletes the current row."},
};
const QString Incomplete = QStringLiteral(
    "All columns (other than 'Payer's ABN/WPN') must be completed.\r\n\r\nIf you received a payment from which no "
    "tax was withheld,\r\ndo not enter zero in the \u2018Tax withheld\u2019 column. Delete the payment\r\nfrom the "
    "table and enter it at the next screen.");
const QString OverHalf = QStringLiteral(
    "The amount you entered at 'Tax withheld' cannot exceed 50% of the amount of income shown. Check your payment "
    "summary to ensure that you have entered the correct amounts, or check the amounts with the payer.");

// Drops thousands separators before converting, so "1,250" gives 1250. Empty or unreadable text
// gives 0.
double Number(const QString& text)
{
    return text.trimmed().remove(QLatin1Char(',')).toDouble();
}
} // namespace qnPSI_11Unit

class TQPSI_11 : public TQuestionScreen {
public:
    explicit TQPSI_11(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace qnPSI_11Unit;
        BuildForm(Intro);
        fGrid = AddBoundGrid(*this, "XGrid1", GridField, Columns);
        BuildInto(this, Below);
        FollowColumnSections(*this, fGrid);
    }

    void FormShow(QObject*)
    {
        // The hint on F9 and F10 is shown only in vision-impaired mode.
        Control<QWidget>("stxF9Msg")->setVisible(VisionImpairedActive);
        // The help starts at the section for the first column.
        SetCurrentSection(1, {Control<TTextLbl>("YellowLbl")});
    }

    void UserYesNo(QObject*)
    {
        using namespace qnPSI_11Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        WriteSums(true);
        SetTarget(OtherPsiPage);
    }

    // The page's store step, by every way off (Back, the navigator, a menu command, Save):
    // a payment deleted is gone from the sums too.
    void StoreControls(QObject*) { WriteSums(false); }

    // Stops at the first row that breaks a rule and keeps the user on the page. Going back is not
    // held up, so a half-filled table can be left that way.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace qnPSI_11Unit;
        if (!LeavingForward())
            return;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (fGrid->RowIsEmpty(row))
                continue;
            bool anyEmpty = false;
            bool anyText = false;
            for (int column = ColName; column <= ColTax; ++column) {
                const bool empty = fGrid->GetCell(column, row).trimmed().isEmpty();
                anyEmpty = anyEmpty || empty;
                anyText = anyText || !empty;
            }
            // A tax of 0 is refused like an empty cell, since untaxed payments belong on the next
            // screen. Without any text from name to tax, as in a row holding just an ABN, the row
            // is let through.
            if ((anyEmpty || fGrid->GetCell(ColTax, row).trimmed() == QLatin1String("0")) && anyText)
                return RefuseLeave(Incomplete, fGrid, mtError);
            // Exactly half is allowed: with a gross payment of 1000, tax of 500 passes and 501 is
            // refused.
            if (0.5 * Number(fGrid->GetCell(ColGross, row)) < Number(fGrid->GetCell(ColTax, row)))
                return RefuseLeave(OverHalf, fGrid, mtWarning);
        }
    }

private:
    // The sums of each payment type as the table shows it. Next stores all six, 0 for a
    // type without rows; another way off writes only a sum that differs from the stored
    // one, so that a page only looked at leaves the return as it was.
    void WriteSums(bool every)
    {
        using namespace qnPSI_11Unit;
        // Both arrays are filled afresh from the grid on each call, so an edited or deleted row
        // cannot leave its old amount in a sum.
        MoneyMath::TAmount gross[3];
        MoneyMath::TAmount tax[3];
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const QString type = fGrid->GetCell(ColType, row).trimmed();
            // A row without a type gets Z, which matches none of the three letters, so its amounts
            // enter no sum.
            const QChar first = type.isEmpty() ? QLatin1Char('Z') : type.at(0);
            for (int i = 0; i < 3; ++i)
                if (first == Sums[i].type) {
                    gross[i] += MoneyMath::FromDollars(Number(fGrid->GetCell(ColGross, row)));
                    tax[i] += MoneyMath::FromDollars(Number(fGrid->GetCell(ColTax, row)));
                }
        }
        // Stored even for a type without rows when every is true, which replaces an earlier sum
        // with 0.
        for (int i = 0; i < 3; ++i) {
            PsiScreens::StoreSum(Sums[i].gross, gross[i], every);
            PsiScreens::StoreSum(Sums[i].tax, tax[i], every);
        }
    }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(qnPSI_11, TQPSI_11, QARN_SCREEN_HANDLER(TQPSI_11, FormShow),
                     QARN_SCREEN_HANDLER(TQPSI_11, UserYesNo), QARN_SCREEN_HANDLER(TQPSI_11, CheckValid),
                     QARN_SCREEN_HANDLER(TQPSI_11, StoreControls))
