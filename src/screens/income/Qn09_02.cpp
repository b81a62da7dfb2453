// Page 1302: the gross interest grid of item 10. Rows downloaded by pre-fill sit beside
// typed rows; only the two share columns of a downloaded row can be changed.
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/PrefilledGridScreen.h"

#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn09_02Unit {

constexpr int GridField = GrossInterestGrid::Field;
constexpr int TFNAmountsField = 74;
constexpr int InterestPresentField = 2858;
constexpr int ForeignResidentPage = 1303;

// These are positions in Columns below, counted from 0. Positions 8 and 9 are the hidden
// PREFILL_ITEM and id columns, which have no constant here. A column added or moved in the array
// shifts the ones after it, so the constants have to change with it.
constexpr int ColDescription = 0;
constexpr int ColGrossInterest = 1;
constexpr int ColTFN = 2;
constexpr int ColDownloaded = 3;
constexpr int ColFirstInfo = 4;
constexpr int ColLastInfo = 6;
constexpr int ColSource = 7;
constexpr int ColDelete = 10;

// Columns 0 to 2 hold the data a user can type; the flag in column 3 is hidden from the user but
// still part of each row.
const TPrefillGridColumns Wiring{
    .first = ColDescription, .lastData = ColTFN, .flag = ColDownloaded, .source = ColSource, .deleteCheck = ColDelete};

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 170, .maxLength = 30, .sortable = true},
    {.header = "Your share of\ngross interest", .width = 110, .type = ctNumeric, .maxLength = 11,
     .validChars = "0..9", .totalled = true, .sortable = true, .decimals = 2},
    {.header = "Your share of TFN\namounts withheld\n(less any refunded)", .width = 120, .type = ctNumeric,
     .maxLength = 11, .validChars = "0..9", .totalled = true, .decimals = 2},
    {.header = "Down-\nloaded", .maxLength = 1, .hidden = true},
    {.header = "No. of\naccount\nholders", .width = 60, .type = ctNumeric, .maxLength = 2, .readOnly = true},
    {.header = "Total gross\ninterest", .width = 90, .type = ctNumeric, .maxLength = 11, .decimals = 2,
     .readOnly = true},
    {.header = "Total TFN\namounts withheld\n(less any refunded)", .width = 110, .type = ctNumeric, .maxLength = 11,
     .decimals = 2, .readOnly = true},
    {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true},
    {.header = "PREFILL_ITEM", .maxLength = 30, .hidden = true, .readOnly = true},
    {.header = "id", .maxLength = 30, .hidden = true},
    {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details of any interest received or credited from Australian sources in the table below.\n"
             "You need your bank statements and other interest statements for <@IncomeYear>. Do not include "
             "interest you received while you were a foreign resident.\nFor a joint account, show only <J1>your "
             "share of interest<.>.\nYou can only enter or adjust data in the first three columns. The other columns "
             "in the table relate to downloaded data and are for information purposes only."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionDownloaded",
     .text = "<s1>If you have any questions about the pre-filled data, refer to your statement.\nIf TFN amounts were "
             "refunded to you after <@EndTaxYear_Long>, review the amounts shown.\n<s2>TFN amounts are amounts "
             "withheld because you did not give your tax file number to the financial institution.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblTFNAmounts",
     .text = "TFN amounts are amounts withheld because you did not give your tax file number to the financial "
             "institution. Leave out any amount refunded to you.",
     .box = tlkAttention},
};

const QString HalfMessage = QStringLiteral(
    "The amount you entered at 'Your share of TFN amounts withheld' cannot be equal to or greater than 50% of the "
    "amount of income shown.\r\nCheck that you have entered the correct amounts.");

} // namespace Qn09_02Unit

// Figures travel from the grid to the item's fields through StoreGrossInterestData, which both
// UserYesNo and CheckValid call. The leave check then reads those fields, not the grid, so it has
// to follow a store.
class TQ09_02 : public TPrefilledGridScreen {
public:
    explicit TQ09_02(QWidget* owner) : TPrefilledGridScreen(owner)
    {
        using namespace Qn09_02Unit;
        BuildGridPage(Intro, "GrossInterestGrid", GridField, Columns, Below);
        fGrid->SetMustSupplyCol1(true);
        // Caps the value at eight digits. The column's 11 characters leave room for exactly that
        // with cents, as in 99999999.99, whose whole-dollar part is the cap.
        fGrid->SetColMaxValue(ColTFN, 99999999);
        InstallWiring(Wiring, TypedRowDefaults(fGrid, Wiring, ColFirstInfo, ColLastInfo));
        // The TFN note follows the TFN column.
        AfterEnterCell([this](int, int) { Control<TTextLbl>("lblTFNAmounts")->setVisible(fGrid->Col() == ColTFN); });
        OnDestroy = [this](QObject*) { fWiring.Refresh(); };
    }

    void FormShow(QObject*)
    {
        // Hidden until the user enters a cell of the TFN column; the handler set in the
        // constructor then shows or hides it on each move.
        Control<TTextLbl>("lblTFNAmounts")->hide();
        // ShowRows does two jobs here: it fills the grid, and its result decides whether the note
        // on downloaded data appears.
        Control<TTextLbl>("AttentionDownloaded")->setVisible(ShowRows(TSpareRow::AfterRowBeforeLast));
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        StoreGrossInterestData();
        SetTarget(Qn09_02Unit::ForeignResidentPage);
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn09_02Unit;
        // Each attempt to leave starts as valid, so a refusal from an earlier attempt does not
        // linger.
        ScreenValid = true;
        // Blank rows go before the totals are taken, and the totals are stored before the check
        // below reads them back.
        DropEmptyRows();
        StoreGrossInterestData();
        // The TFN amounts against the stored whole-dollar interest, as the return's own
        // validation weighs them: half of A at most B is A at most 2B, exactly.
        const MoneyMath::TAmount interest = FieldAmount(GrossInterestField);
        const MoneyMath::TAmount tfn = FieldAmount(TFNAmountsField);
        // Interest of 100 with 50.00 withheld is refused, since 100 <= 100.00; with 49.99 it
        // passes, since 100 is above 99.98. The test for tfn above 0 lets an empty grid through,
        // where 0 <= 0 would otherwise refuse it.
        if (tfn > 0 && interest <= tfn.Times(2))
            return RefuseLeave(HalfMessage, fGrid, mtWarning);
        // Reached only when the amounts pass; a refused leave returns before it.
        fWiring.OnLeave();
    }

private:
    void StoreGrossInterestData()
    {
        using namespace Qn09_02Unit;
        // Presence is judged on the column sum with its cents, not on the whole-dollar figure
        // stored below. Interest of 0.40 in all therefore still marks the item as having interest.
        const double interest = fGrid->GetColumnSum(ColGrossInterest);
        if (interest > 0)
            SetFieldChecked(InterestPresentField);
        else
            SetFieldUnchecked(InterestPresentField);
        // Interest is stored in whole dollars while the TFN total keeps its cents, which is why
        // the comparison in CheckValid mixes the two.
        SetFieldVal(GrossInterestField, WholeDollarSum(*fGrid, ColGrossInterest));
        SetFieldVal(TFNAmountsField, fGrid->GetColumnSum(ColTFN));
    }
};

// DeleteGridRows is not declared in this class: the handler registered here is an inherited one.
QARN_REGISTER_SCREEN(Qn09_02, TQ09_02, QARN_SCREEN_HANDLER(TQ09_02, FormShow), QARN_SCREEN_HANDLER(TQ09_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ09_02, CheckValid), QARN_SCREEN_HANDLER(TQ09_02, DeleteGridRows))
