// Page 5201: the deductions summary: every deduction item and the losses with their
// amounts, each caption a link to the item's first page; Next goes on to the tax offsets.
#include "screens/common/QuestionScreen.h"
#include "screens/common/SummaryLabels.h"

#include "core/CalcHooks.h"
#include "shell/ScreenClasses.h"

namespace QnDedSumUnit {

constexpr int TaxOffsetsPage = 5401;
// The carried-forward losses stand apart from the amounts claimed.
constexpr int CarriedForwardX = 470;

// Each linked row gives the item's first page and, after it, the field of its amount: D8 opens
// page 4401 and shows field 2686, which the dividend table fills. Page numbers do not follow the
// item order, since D8 is at 4401 and D9 at 4301. The total has no item number or page. The two L1
// rows share page 5101 but show different fields, 378 and 2042.
const TSummaryRow Rows[] = {
    {"D1.", "Work-related car expenses", "Car", 51, 3601, 81},
    {"D2.", "Work-related travel expenses", "Travel", 174, 3701, 83},
    {"D3.", "Work-related clothing, laundry and dry-cleaning", "Clothing", 53, 3801, 84},
    {"D4.", "Work-related self-education expenses", "Selfeducation", 54, 3901, 86},
    {"D5.", "Other work-related expenses", "Otherexpenses", 55, 4001, 88},
    {"D6.", "Low value pool deduction", "Pool", 281, 4101, 1334},
    {"D7.", "Interest deductions", "Intdeducts", 61, 4201, 89},
    {"D8.", "Dividend deductions", "Divdeducts", 1400, 4401, 2686},
    {"D9.", "Gifts or donations", "Donations", 62, 4301, 90},
    {"D10.", "Cost of managing tax affairs", "Managingtax", 63, 4501, 93},
    {"D11.", "Deductible amount of undeducted purchase price of a foreign pension or annuity",
     "Deductibleuppforeign", 264, 4701, 211},
    {"D12.", "Personal superannuation contributions", "Supercontribution", 758, 4801, 214},
    {"D13.", "Deduction for project pool", "Projectpool", 59, 4901, 1304},
    {"D14.", "Forestry managed investment scheme deduction", "forestry", 9085, 5901, 2428},
    {"D15.", "Other deductions", "Otherdeducts", 66, 5001, 98},
    {.caption = "Total deductions", .field = 95, .bold = true},
    {"L1.", "Tax losses of earlier income years claimed this income year", "Losses", 56, 5101, 378},
    {"L1.", "Losses of earlier years carried forward", "Losses", 56, 5101, 2042, CarriedForwardX},
};

// SummaryTextLbl has no text here because the constructor makes its lines from Rows.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Below are your deductions and losses. Select an item's name to review or change it."},
    {.kind = TCtl::Text, .name = "SummaryTextLbl"},
};

} // namespace QnDedSumUnit

// Builds the summary in two stages: the constructor lays out the text of the rows, and
// ChildFormCreate recalculates and then connects the label to fSummary.
class TQDedSum : public TQuestionScreen {
public:
    explicit TQDedSum(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnDedSumUnit::Controls);
        // Has to follow BuildForm, which creates the label that is looked up here by name.
        Control<TTextLbl>("SummaryTextLbl")->FMSetText(TSummaryLabels::Lines(QnDedSumUnit::Rows));
    }

    void ChildFormCreate(QObject*)
    {
        // Totals are recalculated before the label is installed, so that amounts read from then on
        // include the latest changes to the items.
        CalcHooks().CalcTotals();
        fSummary.Install(Control<TTextLbl>("SummaryTextLbl"));
    }

    void UserYesNo(QObject*) { SetTarget(QnDedSumUnit::TaxOffsetsPage); }

private:
    // Held as a member so that it lives as long as the screen whose label it was installed on.
    TSummaryLabels fSummary;
};

QARN_REGISTER_SCREEN(QnDedSum, TQDedSum, QARN_SCREEN_HANDLER(TQDedSum, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDedSum, UserYesNo))
