// Page 2609: category 2 income, typed or downloaded. Every row needs its description,
// income type and amount.
#include "core/FieldCatalogue.h"
#include "screens/common/PrefilledGridScreen.h"
#include "screens/income/OtherIncome.h"

#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn19_10Unit {

using G = Category2OtherIncomeGrid;
constexpr int GridField = G::Field;
// Separate from field 543, where Qn19_06 keeps the professional income, so neither screen
// overwrites the other's amount.
constexpr int AmountField = 542;

constexpr int ColDescription = G::Description;
constexpr int ColType = G::IncomeType;
constexpr int ColAmount = G::Amount;
constexpr int ColDownloaded = G::Downloaded;
constexpr int ColSource = G::Source;
constexpr int ColDelete = G::Delete;

// Description, income type and amount form the data span. The two hidden numeric columns are left
// out of the wiring.
const TPrefillGridColumns Wiring{.first = ColDescription,
                                 .lastData = ColAmount,
                                 .flag = ColDownloaded,
                                 .source = ColSource,
                                 .deleteCheck = ColDelete};

// The order must follow the column numbers in Category2OtherIncomeGrid. The pick list offers two
// codes, which the note in Below explains, so a change to the codes means a change to that text,
// and the length of 3 just fits IT5.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Sent to the KVO)", .width = 220, .maxLength = 36, .sortable = true},
    {.kind = TCol::PickList, .header = "Income\ntype", .width = 60, .maxLength = 3, .items = "IT5,O"},
    {.header = "Amount", .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "Down-\nloaded", .maxLength = 30, .hidden = true, .readOnly = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.header = "Income from a financial \ninvestment", .type = ctNumeric, .maxLength = 8, .hidden = true,
     .readOnly = true},
    {.header = "Other income", .type = ctNumeric, .maxLength = 8, .hidden = true, .readOnly = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "As you have received category 2 income, you will need to complete the table below."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionTextLbl",
     .text = "<bold>Income type</bold>\nIT5: income from a financial investment (it is used at income test IT5).\n"
             "O: other income.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "PrepopTextLbl",
     .text = "Some of these details were pre-filled. If you have questions about the pre-filled data, contact the "
             "payer.",
     .box = tlkAttention},
};

// Every column of a row holding data, Back included.
const TGridRowRule Rules[] = {
    {.fails = [](const TGridRow& r) { return !r.Has(ColDescription); },
     .message = "Description is required when entering category 2 income.",
     .focusColumn = ColDescription},
    {.fails = [](const TGridRow& r) { return !r.Has(ColType); },
     .message = "Income Type is required when entering category 2 income.",
     .focusColumn = ColType},
    {.fails = [](const TGridRow& r) { return !r.Has(ColAmount); },
     .message = "Amount is required when entering category 2 income.",
     .focusColumn = ColAmount},
};

} // namespace Qn19_10Unit

// Works on the same base as TQ19_04: rows are shown in FormShow, checked in CheckValid and summed
// in UserYesNo. The differences are a help note that follows the current column and rules that
// demand complete rows. Edits are not tidied as they are made, so an amount without a description
// stays in the grid until CheckValid refuses it.
class TQ19_10 : public TPrefilledGridScreen {
public:
    explicit TQ19_10(QWidget* owner) : TPrefilledGridScreen(owner)
    {
        using namespace Qn19_10Unit;
        BuildGridPage(Intro, "Category2IncomeXGrid", GridField, Columns, Below, true);
        // Both notes start hidden. One depends on the rows that FormShow brings up, the other on
        // the cell the user enters.
        for (const char* name : {"AttentionTextLbl", "PrepopTextLbl"})
            Control<TTextLbl>(name)->hide();
        InstallWiring(Wiring);
        // The income type column explains its codes while it is current.
        AfterEnterCell([this](int, int) { Control<TTextLbl>("AttentionTextLbl")->setVisible(fGrid->Col() == ColType); });
    }

    void FormShow(QObject*)
    {
        // The note about pre-filled data follows the result of ShowRows. The income type note is
        // hidden after that call, so the page opens without it even if showing the rows entered a
        // cell.
        Control<TTextLbl>("PrepopTextLbl")->setVisible(ShowRows(TSpareRow::AfterLastRow));
        Control<TTextLbl>("AttentionTextLbl")->hide();
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn19_10Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Only the label of TQ19_08 is asked about here, while TQ19_04 also asks about this
        // screen's own.
        if (!DisplayReviewLabel(QStringLiteral("TQ19_08")))
            RemoveReviewLabelVisible(QStringLiteral("TQ19_02"));
        const QString description = fGrid->GetCell(ColDescription, 1).trimmed();
        // A description of spaces is trimmed to nothing, and the stored label then stays as it
        // was.
        if (!description.isEmpty())
            SetFieldStr(OtherIncomeCategory2LabelField, description);
        // Adds up both income types, so 300 of IT5 and 200 of O are stored as 500.
        SetFieldVal(AmountField, fGrid->GetColumnSum(ColAmount));
        CalcOtherIncomeReturn();
        SetTarget(NextQuestion);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        // Has to come before the rules: a row with nothing in it would fail all three of them and
        // hold the user on the page.
        DropEmptyRows();
        // None of the rules sets nextOnly, which is why Back is held to them as well. A row with a
        // description and type O but no amount fails just the last rule. OnLeave runs only once
        // the rows have passed.
        if (RowsPass(Qn19_10Unit::Rules, LeavingBack()))
            fWiring.OnLeave();
    }
};

QARN_REGISTER_SCREEN(Qn19_10, TQ19_10, QARN_SCREEN_HANDLER(TQ19_10, FormShow), QARN_SCREEN_HANDLER(TQ19_10, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ19_10, CheckValid), QARN_SCREEN_HANDLER(TQ19_10, DeleteGridRows))
