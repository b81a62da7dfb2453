// Page 7303: the other items summary: A1 to A4 and C1 with their amounts, each caption a
// link to the item's first page, and the government super contributions amounts. The
// tax estimate runs first, so that A2 shows the threshold it used. Next goes on to the
// income tests.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/SummaryLabels.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "shell/NavigationAction.h"
#include "shell/ScreenClasses.h"

namespace QnOthSumUnit {

constexpr int InterestField = 226;
constexpr int FirstSuperField = SuperCoInvestmentIncomeField;
constexpr int LastSuperField = SuperCoBusinessDeductionsField;
constexpr int SuperCoLine = 2;
// The fixed text of A3 starts left of the amounts, so that it keeps to one line.
constexpr int SuperCoTextX = 440;

const TSummaryRow Rows[] = {
    {"A1.", "Under 18", "Under18", 685, 7001, 121},
    {"A2.", "Part-year tax-free threshold", "Parttaxfree", 75, 7101, 883},
    {"A3.", "Government super contributions", "SuperCoContribution", 423, 7801},
    {"A4.", "Amount on which family trust distribution tax has been paid", "Familytrust", 633, 7201, 107},
    {},
    {"C1.", "Credit for interest on early payments", "Earlypayments", 39, 6901, InterestField},
    {},
    {.caption = "Government super contributions", .bold = true},
    {.caption = "Income from investment, partnership and other sources", .field = SuperCoInvestmentIncomeField},
    {.caption = "Other income from employment and business", .field = SuperCoEmploymentIncomeField},
    {.caption = "Other deductions from business income", .field = SuperCoBusinessDeductionsField},
};

QStringList Lines()
{
    QStringList lines = TSummaryLabels::Lines(Rows);
    lines[SuperCoLine] +=
        QStringLiteral("<X%1>see Government super contributions below<.>").arg(SuperCoTextX);
    // The empty rows stay empty lines.
    for (QString& line : lines)
        if (line == QStringLiteral("<X%1><.>").arg(TSummaryLabels::CaptionX))
            line.clear();
    return lines;
}

std::optional<QString> ValuePolicy(int field)
{
    if (field == InterestField) {
        const double value = GetFieldVal(field);
        if (value == EnteredZero)
            return QStringLiteral("0.00");
        return value > EnteredZero ? FormatFloat(QStringLiteral("###,###,###.00"), value) : QString();
    }
    if (field >= FirstSuperField && field <= LastSuperField) {
        // The whole dollars of the display text, as the labels go on the return.
        const QString shown = GetFieldAll(field);
        return shown.isEmpty() ? QString() : FormatFloat(QStringLiteral("###,###,##0.##"), StrToFloatDef(shown, 0));
    }
    return std::nullopt;
}

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblIntro", .text = TSummaryLabels::LinksIntro},
    {.kind = TCtl::Text, .name = "SummaryTextLbl"},
};

} // namespace QnOthSumUnit

class TQOthSum : public TQuestionScreen {
public:
    explicit TQOthSum(QWidget* owner) : TQuestionScreen(owner), fSummary(&QnOthSumUnit::ValuePolicy)
    {
        BuildForm(QnOthSumUnit::Controls);
        Control<TTextLbl>("SummaryTextLbl")->FMSetText(QnOthSumUnit::Lines());
    }

    void ChildFormCreate(QObject*)
    {
        CalcHooks().Estimate();
        CalcHooks().CalcTotals();
        auto* label = Control<TTextLbl>("SummaryTextLbl");
        fSummary.Install(label);
        // An item waiting for review is marked by the bold type alone.
        label->OnIconTag = nullptr;
        label->Refresh();
    }

    void UserYesNo(QObject*) { GoToIncomeTests(); }

private:
    TSummaryLabels fSummary;
};

QARN_REGISTER_SCREEN(QnOthSum, TQOthSum, QARN_SCREEN_HANDLER(TQOthSum, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQOthSum, UserYesNo))
