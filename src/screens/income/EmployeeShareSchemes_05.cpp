// Page 3205: the summary of every employee share scheme worksheet, read-only, with the
// total assessable discount worked out afresh on each show.
#include "core/FieldCatalogue.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcTotals.h"
#include "calc/uCalcEmployeeShareScheme.h"
#include "shell/ScreenClasses.h"

namespace EmployeeShareSchemes_05Unit {

// The field the grid is bound to. Page 3201 names the same number among the fields to clear on No.
constexpr int SummaryField = 2737;
constexpr int ManagedFundsPage = 301;

// Nine columns in the order of the nine worksheet edits on page 3202. The ABN column is hidden but
// still holds its place, so removing it would shift the columns after it. Two decimals are given
// only to the withheld amounts and the foreign tax, the two edits that accept cents.
const TGridColumnDef Columns[] = {
    {.header = "Employer's\nname", .width = 160, .maxLength = 30, .readOnly = true},
    {.header = "Employers\nABN", .hidden = true, .readOnly = true},
    {.header = "Discount from\ntaxed-upfront\nschemes - eligible\nfor reduction", .width = 110, .type = ctNumeric,
     .totalled = true, .readOnly = true},
    {.header = "Discount from\ntaxed-upfront\nschemes - not\neligible for\nreduction", .width = 110,
     .type = ctNumeric, .totalled = true, .readOnly = true},
    {.header = "Discount from\ndeferral\nschemes", .width = 100, .type = ctNumeric, .totalled = true,
     .readOnly = true},
    {.header = "Discount on ESS\ninterests acquired\npre 1 July 2009", .width = 110, .type = ctNumeric,
     .totalled = true, .readOnly = true},
    {.header = "TFN amounts\nwithheld from\ndiscounts", .width = 100, .type = ctNumeric, .totalled = true,
     .decimals = 2, .readOnly = true},
    {.header = "Foreign\nsource\ndiscounts", .width = 90, .type = ctNumeric, .totalled = true, .readOnly = true},
    {.header = "Foreign\ntax paid", .width = 90, .type = ctNumeric, .totalled = true, .decimals = 2,
     .readOnly = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Based on the information shown in the worksheets, the following summary is provided for your review."},
};

// Kept apart from Intro because the grid is built between the two. The tag in this text is
// answered by FormShow.
const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblTotal",
     .text = "<@Qarn> has determined that your total assessable discount is <V2578>."},
};

} // namespace EmployeeShareSchemes_05Unit

// The constructor stacks the introduction, the grid and the total line. FormShow then refreshes
// the figures and the text, and UserYesNo sends Next on to page 301.
class TEmployeeShareSchemes_05 : public TQuestionScreen {
public:
    explicit TEmployeeShareSchemes_05(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace EmployeeShareSchemes_05Unit;
        BuildForm(Intro);
        // The grid is added after the first block and before the second, which puts it between the
        // two texts. Changing the order of these three calls changes the page.
        fGrid = AddBoundGrid(*this, "grdESSSummary", SummaryField, Columns);
        BuildInto(this, Below);
        // Nothing is deleted here: the rows follow the worksheets.
        fGrid->OnKeyDown = [](QObject*, int& key, QChar&, Qt::KeyboardModifiers) {
            // The key comes by reference, so setting it to 0 takes the Delete away before the grid
            // can act on it. Other keys pass unchanged.
            if (key == Qt::Key_Delete)
                key = 0;
        };
    }

    void FormShow(QObject*)
    {
        using namespace EmployeeShareSchemes_05Unit;
        // Both calculations come before the total is read below; read earlier, the text could show
        // the figure of a previous visit.
        CalcTotals();
        CalculateESSDiscount();
        // The format groups thousands and drops cents, so a total of 12345 reads $12,345.
        AnswerScreenTag(EmployeeShareDiscountTotalField,
                        FormatFloat(QStringLiteral("$#,##0"), GetFieldVal(EmployeeShareDiscountTotalField, true)));
    }

    void UserYesNo(QObject* sender)
    {
        // A target is set for Next alone. For another sender the method does nothing and leaves
        // the target as it was.
        if (IsNext(sender))
            SetTarget(EmployeeShareSchemes_05Unit::ManagedFundsPage);
    }

private:
    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(EmployeeShareSchemes_05, TEmployeeShareSchemes_05,
                     QARN_SCREEN_HANDLER(TEmployeeShareSchemes_05, FormShow),
                     QARN_SCREEN_HANDLER(TEmployeeShareSchemes_05, UserYesNo))
