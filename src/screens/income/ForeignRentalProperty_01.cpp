// Page 2313: foreign rent and the expenses of earning it. The sums are written when the
// rows pass their check; the labels follow with the next recomputation.
#include "core/FieldCatalogue.h"
#include "screens/income/ForeignIncomeGrid.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcManagedFunds.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace ForeignRentalProperty_01Unit {

// The managed fund statements' net foreign rent (label 20 R).
constexpr int FundRentField = 742;

// StoreControls adds up columns 1 and 2 by number, so the gross amount and the expenses must keep
// these places.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 220, .maxLength = 30},
    ForeignAmountColumn("Gross amount\nreceived", 110),
    ForeignAmountColumn("Deductible\nexpenses"),
    ForeignTaxColumn("Foreign tax\npaid"),
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>Enter in the table below any gross foreign income received from <C12;J124>rent<.> and deductible "
             "expenses that you incurred in earning your foreign rental income."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionLbl",
     .text = "If you received any gross foreign rental income from a managed fund, your statement may indicate this "
             "by a reference to 20 R.",
     .box = tlkAttention},
};

// A row with expenses may show $0 as its gross amount, but one with foreign tax needs more than
// $0.
const TForeignRowRules Rules{
    .deductionsWithoutAmount = "An amount must be entered into the 'Gross amount received' column when an amount has "
                               "been entered into the 'Deductible expenses' column. Enter $0 if there was no gross "
                               "amount received.",
    .taxWithoutAmount = "An amount greater than $0 must be entered into the 'Gross amount received' column when an "
                        "amount has been entered into the 'Foreign tax paid' column."};

} // namespace ForeignRentalProperty_01Unit

// Unlike the other foreign income page, this one needs no grid events of its own: its net figure
// is worked out in StoreControls from the stored table and the managed fund worksheets.
class TQForeignRentalProperty_01 : public TForeignGridScreen {
public:
    explicit TQForeignRentalProperty_01(QWidget* owner) : TForeignGridScreen(owner)
    {
        using namespace ForeignRentalProperty_01Unit;
        BuildGridPage(Intro, Columns, 2630, Below, true);
        AmountsNeed({0});
        // The note is about gross rent, so only column 1 gives 1 and the other columns give 0.
        FollowColumn("AttentionLbl", [](int column) { return column == 1 ? 1 : 0; });
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Set before the row rules run, so that a refusal from an earlier attempt does not linger
        // once the rows are right.
        ScreenValid = true;
        RowsPass(ForeignRentalProperty_01Unit::Rules);
    }

    // The totals follow the table as stored, by every way off and every save.
    void StoreControls(QObject*)
    {
        constexpr TGridId Table = TGridId::ForeignRentalIncomeGrid2313;
        // Cents are dropped after the statements are added up, not on each one: 600.60 and 400.70
        // make 1001.30 and count as 1001, where cutting each first would give 1000.
        const double fundRent =
            double(MoneyMath::Trunc(GetWorksheetColumnSum(ManagedFundWorksheetKind, ForeignRentalProperty_01Unit::FundRentField)));
        // Rent of 10000 less expenses of 2500 plus fund rent of 1001 gives 8501. The fund rent
        // enters only this net figure; the two fields below hold the table's own gross and
        // expenses, so their difference need not equal the net.
        SetFieldVal(NetForeignRentField, StoredSum(Table, 1) - StoredSum(Table, 2) + fundRent);
        SetFieldVal(2633, StoredSum(Table, 1));
        SetFieldVal(2826, StoredSum(Table, 2));
    }

    void UserYesNo(QObject*)
    {
        // The label goes by the class name spelled out as text, so renaming the class means
        // changing this string too.
        RemoveReviewLabelVisible(QStringLiteral("TQForeignRentalProperty_01"));
        SetTarget(NextScreen);
    }
};

QARN_REGISTER_SCREEN(ForeignRentalProperty_01, TQForeignRentalProperty_01,
                     QARN_SCREEN_HANDLER(TQForeignRentalProperty_01, CheckValid),
                     QARN_SCREEN_HANDLER(TQForeignRentalProperty_01, UserYesNo),
                     QARN_SCREEN_HANDLER(TQForeignRentalProperty_01, StoreControls))
