// Page 3199: the income tests summary: the eight items with their amounts, each caption
// a link to the item's first page. IT5 and IT6 are worked out by the program, so their
// lines always stand out. Next goes on to the Medicare items.
#include "screens/common/QuestionScreen.h"
#include "screens/common/SummaryLabels.h"

#include "shell/NavigationAction.h"
#include "shell/ScreenClasses.h"

namespace QnIncomeTestsSummary_01Unit {

const TSummaryRow Rows[] = {
    {"IT1", "Total reportable fringe benefits amounts", "FringeBenefits", 664, 3111, 126},
    {"IT2", "Reportable employer superannuation contributions", "EmployerSuperContributions", 666, 3121, 2680},
    {"IT3", "Tax-free government pensions", "TaxFreeGovtPensions", 1224, 3131, 2681},
    {"IT4", "Target foreign income", "TargetForeignIncome", 1223, 3141, 2682},
    {"IT5", "Net financial investment loss", "NetFinInvLoss", 1225, 3151, 2683},
    {"IT6", "Net rental property loss", "NetRentalPropertyLoss", 1226, 3161, 2684},
    {"IT7", "Child support you paid", "ChildSupport", 1227, 3171, 2685},
    {"IT8", "Number of dependent children", "NumDepChild", 1547, 3181, 118},
};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Below are your income tests. Select an item's name to review or change it."},
    {.kind = TCtl::Text, .name = "SummaryTextLbl"},
};

// The computed items: bold, the caption in the banner's colour, whatever their state.
bool AlwaysEmphasised(const QString& tag)
{
    const QString question = TSummaryLabels::QuestionOfTag(tag);
    return question.compare(QLatin1String("NetFinInvLoss"), Qt::CaseInsensitive) == 0 ||
           question.compare(QLatin1String("NetRentalPropertyLoss"), Qt::CaseInsensitive) == 0;
}

bool IsCaptionTag(const QString& tag)
{
    return tag.endsWith(QLatin1String("-Caption"), Qt::CaseInsensitive);
}

} // namespace QnIncomeTestsSummary_01Unit

class TQIncomeTestsSummary_01 : public TQuestionScreen {
public:
    explicit TQIncomeTestsSummary_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnIncomeTestsSummary_01Unit::Controls);
        Control<TTextLbl>("SummaryTextLbl")->FMSetText(TSummaryLabels::Lines(QnIncomeTestsSummary_01Unit::Rows));
    }

    void ChildFormCreate(QObject*)
    {
        using namespace QnIncomeTestsSummary_01Unit;
        TTextLbl* label = Control<TTextLbl>("SummaryTextLbl");
        fSummary.Install(label);
        label->OnFontTag = [this](TTextLbl*, const QString& tag, QFont& font) {
            font.setBold(AlwaysEmphasised(tag) || fSummary.BoldOfTag(tag));
        };
        label->OnStringColorTag = [this](TTextLbl*, const QString& tag, QRgb& colour) {
            if ((AlwaysEmphasised(tag) && IsCaptionTag(tag)) || fSummary.TitleColourOfTag(tag))
                colour = TSummaryLabels::TitleColour();
        };
        label->Refresh();
    }

    void UserYesNo(QObject*) { GoToMedicareItems(); }

private:
    TSummaryLabels fSummary;
};

QARN_REGISTER_SCREEN(QnIncomeTestsSummary_01, TQIncomeTestsSummary_01,
                     QARN_SCREEN_HANDLER(TQIncomeTestsSummary_01, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQIncomeTestsSummary_01, UserYesNo))
