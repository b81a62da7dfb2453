// Page 6701: the tax offsets summary: the nine offset items with their amounts, each
// caption a link to the item's first page, the total, and the net medical expenses
// offset, which the total leaves out.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/SummaryLabels.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnRebSumUnit {

constexpr int TotalField = 112;

const TSummaryRow Rows[] = {
    {"T1.", "Seniors and pensioners", "Senior", 219, 5601, SeniorsOffsetCodeField},
    {"T2.", "Australian superannuation income stream", "Annuity", 220, 5701, 109},
    {"T3.", "Superannuation contributions on behalf of your spouse", "Spousesuper", 824, 6101, 219},
    {"T4.", "Zone or overseas forces", "Forces", 45, 6201, 220},
    {"T5.", "Total net medical expenses", "Medical", 47, 6301},
    {"T6.", "Invalid and invalid carer", "Parent", 817, 6401, 222},
    {"T7.", "Landcare and water facility", "Landcare", 628, 6501, 257},
    {"T8.", "Other non-refundable tax offsets", "Otheroffsets", 537, 6601, 223},
    {"T9.", "Other refundable tax offsets", "OtherRefundOffsets", 1546, 6001, 2897},
};
const TSummaryRow TotalRow = {.caption = "Total tax offsets", .field = TotalField, .bold = true};
const TSummaryRow MedicalRow = {.caption = "Net medical expenses tax offset (not included in total tax offsets)",
                                .question = "Medical",
                                .page = 6301,
                                .field = 2902,
                                .amountX = 480,
                                .icon = false};
constexpr int MedicalLine = 4;
// The fixed text of T5 starts left of the amounts, so that it keeps to one line.
constexpr int MedicalTextX = 440;

QStringList Lines()
{
    QStringList lines = TSummaryLabels::Lines(Rows);
    lines[MedicalLine] += QStringLiteral("<X%1>see Net medical expenses tax offset below<.>").arg(MedicalTextX);
    lines << QString() << TSummaryLabels::Line(TotalRow) << QString() << TSummaryLabels::Line(MedicalRow);
    return lines;
}

// The T1 code is a letter, shown as stored; a total of 0 shows nothing at all.
std::optional<QString> ValuePolicy(int field)
{
    if (field == SeniorsOffsetCodeField)
        return GetFieldAll(field);
    if (field == TotalField && GetFieldVal(field, true) == 0)
        return QString();
    return std::nullopt;
}

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblIntro", .text = TSummaryLabels::LinksIntro},
    {.kind = TCtl::Text, .name = "SummaryTextLbl"},
};

} // namespace QnRebSumUnit

class TQRebSum : public TQuestionScreen {
public:
    explicit TQRebSum(QWidget* owner) : TQuestionScreen(owner), fSummary(&QnRebSumUnit::ValuePolicy)
    {
        BuildForm(QnRebSumUnit::Controls);
        Control<TTextLbl>("SummaryTextLbl")->FMSetText(QnRebSumUnit::Lines());
    }

    void ChildFormCreate(QObject*)
    {
        CalcHooks().CalcTotals();
        fSummary.Install(Control<TTextLbl>("SummaryTextLbl"));
    }

private:
    TSummaryLabels fSummary;
};

QARN_REGISTER_SCREEN(QnRebSum, TQRebSum, QARN_SCREEN_HANDLER(TQRebSum, ChildFormCreate))
