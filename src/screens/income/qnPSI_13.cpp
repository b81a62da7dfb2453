// Page 1614: the deductions against personal services income, by category.
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/PsiScreens.h"

#include "Morvik/XGrid.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace qnPSI_13Unit {
// Field 380 keeps the rows. Fields 284 and 372 keep the two category sums, and page 1615 uses the
// same two numbers for its deduction boxes, so a change here has to be made there as well.
constexpr int GridField = 380;
constexpr int AssociatesField = 284;
constexpr int OtherField = 372;
constexpr int TotalsPage = 1615;
// The handlers use these positions: 0 description, 1 category, 2 amount. WriteSums sorts rows by
// the letters A and O, so a new letter in the pick list would be added to neither sum until it
// gets a branch there.
const TGridColumnDef Columns[] = {
    {.header = "Deduction description\n(Not sent to the KVO)", .width = 220, .maxLength = 38},
    {.kind = TCol::PickList, .header = "Deduction\ncategory", .width = 80, .maxLength = 1, .items = "A,O"},
    {.header = "Amount", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
};
const TControlDef Intro[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<bold>Personal services income deductions</bold>\n"
                                                     "The deductions you can claim against PSI are limited."},
};
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "YellowLbl",
     .text = "<s1>A description of the deduction.<s2>The category: A for payments to associates for principal work, "
             "O for other deductions.<s3>The amount of the deduction.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "stxF9Msg",
     .text = "In a table, F9 adds a row and F10 deletes the current row."},
};
} // namespace qnPSI_13Unit

class TQPSI_13 : public TQuestionScreen {
public:
    explicit TQPSI_13(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace qnPSI_13Unit;
        BuildForm(Intro);
        fGrid = AddBoundGrid(*this, "XGrid1", GridField, Columns);
        BuildInto(this, Below);
        FollowColumnSections(*this, fGrid);
        // A category or amount needs its description first.
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString&) {
            // Only the cell being typed in is wiped, so the other cells of the row keep what they
            // hold.
            if ((column == 1 || column == 2) && fGrid->GetCell(0, row).trimmed().isEmpty())
                fGrid->SetCell(column, row, QString());
        };
    }

    void ChildFormCreate(QObject*)
    {
        // The grid's rows live in a list field. It is reinitialised only when it has another type,
        // so rows already entered survive a return to the page.
        if (FieldType(qnPSI_13Unit::GridField) != dtList)
            ReinitialiseField(qnPSI_13Unit::GridField, dtList);
    }

    void FormShow(QObject*)
    {
        // The F9 and F10 hint is shown only in vision impaired mode.
        Control<QWidget>("stxF9Msg")->setVisible(VisionImpairedActive);
        SetCurrentSection(1, {Control<TTextLbl>("YellowLbl")});
    }

    void UserYesNo(QObject*)
    {
        using namespace qnPSI_13Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        WriteSums(true);
        SetTarget(TotalsPage);
    }

    // The page's store step, by every way off (Back, the navigator, a menu command, Save):
    // a deduction deleted is gone from the sums too.
    void StoreControls(QObject*) { WriteSums(false); }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Going Back is allowed with rows unfinished; only a move forward is checked.
        if (!LeavingForward())
            return;
        // A row with a description needs both a category and an amount. A row without one is
        // skipped, so empty rows do not block Next.
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            if (!fGrid->GetCell(0, row).trimmed().isEmpty()
                && (fGrid->GetCell(1, row).trimmed().isEmpty() || fGrid->GetCell(2, row).trimmed().isEmpty()))
                return RefuseLeave(QStringLiteral("All columns must be completed."), fGrid, mtError);
    }

private:
    // The sums of each category as the table shows it: Next stores both, another way off
    // only a sum that differs from the stored one.
    void WriteSums(bool every)
    {
        using namespace qnPSI_13Unit;
        MoneyMath::TAmount associates;
        MoneyMath::TAmount other;
        // The sums are built afresh from the whole table on each call, so edited and deleted rows
        // need no tracking. Rows of A 1,200, O 300 and A 50 give 1250 for associates and 300 for
        // other.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const QString category = fGrid->GetCell(1, row).trimmed();
            const MoneyMath::TAmount amount =
                MoneyMath::FromDollars(fGrid->GetCell(2, row).trimmed().remove(QLatin1Char(',')).toDouble());
            // A row whose category is still blank goes into neither sum.
            if (category.startsWith(QLatin1Char('A')))
                associates += amount;
            else if (category.startsWith(QLatin1Char('O')))
                other += amount;
        }
        // Both sums are passed on even when no row has that category, so a category whose last row
        // was deleted does not keep its old total.
        PsiScreens::StoreSum(AssociatesField, associates, every);
        PsiScreens::StoreSum(OtherField, other, every);
    }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(qnPSI_13, TQPSI_13, QARN_SCREEN_HANDLER(TQPSI_13, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQPSI_13, FormShow), QARN_SCREEN_HANDLER(TQPSI_13, UserYesNo),
                     QARN_SCREEN_HANDLER(TQPSI_13, CheckValid),
                     QARN_SCREEN_HANDLER(TQPSI_13, StoreControls))
