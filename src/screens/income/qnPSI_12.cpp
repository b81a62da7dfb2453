// Page 1613: other personal services income; Next stores its sum at "PSI - other".
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/PsiScreens.h"

#include "Morvik/XGrid.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace qnPSI_12Unit {
// Field 474 keeps the table's rows, while 264 keeps only their sum, which page 1615 shows in its
// "PSI – other" box.
constexpr int GridField = 474;
constexpr int OtherPsiField = 264;
constexpr int DeductionsPage = 1614;
// The code below addresses these columns by position, 0 for the payer and 1 for the amount, so a
// new or moved column means changing those numbers too. Amounts take digits only, so they are
// whole dollars.
const TGridColumnDef Columns[] = {
    {.header = "Payer's name\n(Not sent to the KVO)", .width = 220, .maxLength = 38},
    {.header = "Gross Amount", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
};
const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Enter in the table below the details of any other personal services income (PSI) affected by the PSI "
             "measures."},
};
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "YellowLbl",
     .text = "<s1>The name of the payer.<s2>The amount of the payment.",
     .box = tlkAttention},
};
} // namespace qnPSI_12Unit

class TQPSI_12 : public TQuestionScreen {
public:
    explicit TQPSI_12(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace qnPSI_12Unit;
        BuildForm(Intro);
        fGrid = AddBoundGrid(*this, "XGrid1", GridField, Columns);
        BuildInto(this, Below);
        FollowColumnSections(*this, fGrid);
        // An amount needs its payer first.
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString&) {
            // The payer is trimmed first, so a name of spaces counts as blank and the amount just
            // typed beside it is wiped.
            if (column == 1 && fGrid->GetCell(0, row).trimmed().isEmpty())
                fGrid->SetCell(1, row, QString());
        };
    }

    void FormShow(QObject*) { SetCurrentSection(1, {Control<TTextLbl>("YellowLbl")}); }

    void UserYesNo(QObject*)
    {
        using namespace qnPSI_12Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(DeductionsPage);
        WriteSum();
    }

    // The page's store step, by every way off (Back, the navigator, a menu command, Save):
    // an amount deleted is gone from the sum too.
    void StoreControls(QObject*) { WriteSum(); }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Only a move forward is held back; a half-filled row does not stop the user going Back.
        if (!LeavingForward())
            return;
        // Rows count from 1 and columns from 0. A row is tested only when it names a payer, so
        // blank rows at the end of the table pass.
        for (int row = 1; row <= fGrid->RowCount(); ++row)
            if (!fGrid->GetCell(0, row).trimmed().isEmpty() && fGrid->GetCell(1, row).trimmed().isEmpty())
                return RefuseLeave(QStringLiteral("All columns must be completed."), fGrid, mtError);
    }

private:
    // The sum of the table as shown; nothing when it is not above 0.
    void WriteSum()
    {
        using namespace qnPSI_12Unit;
        // Amounts of 1200 and 300 give 1500, which goes to field 264. With both rows deleted the
        // sum is 0, and the field is cleared rather than set to 0, and only if it holds something.
        const double sum = fGrid->GetColumnSum(1);
        if (sum > 0.0011)
            PsiScreens::StoreSum(OtherPsiField, MoneyMath::FromDollars(sum), false);
        else if (IsNotNULL(OtherPsiField))
            ClearField(OtherPsiField);
    }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(qnPSI_12, TQPSI_12, QARN_SCREEN_HANDLER(TQPSI_12, FormShow),
                     QARN_SCREEN_HANDLER(TQPSI_12, UserYesNo), QARN_SCREEN_HANDLER(TQPSI_12, CheckValid),
                     QARN_SCREEN_HANDLER(TQPSI_12, StoreControls))
