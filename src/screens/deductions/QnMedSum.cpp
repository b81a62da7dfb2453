// Page 7601: the Medicare items summary: M1, M2 and the private health insurance policy
// details, each caption a link to the item's first page and each description with its
// field's display text. Its marks differ from the other summaries: a description is bold
// and in the banner's colour once its field shows something, and an item is bold once it
// holds data.
#include "screens/common/QuestionScreen.h"
#include "screens/common/SummaryLabels.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/TaxQuestions.h"
#include "shell/ScreenClasses.h"

namespace QnMedSumUnit {

constexpr int CoveredField = 120;
constexpr int NotCoveredField = 119;
constexpr QRgb OpaqueBlack = 0xFF000000;

const QStringList Lines = {
    QStringLiteral("<AR;X37;C12;fM1-Number;J42>M1.<J;.><fM1-Caption;X42;AL;G7401>Medicare levy reduction or "
                   "exemption<G;.><f113;AR;X570>Number of dependent children and students<.><AR;X630;V113><.>"),
    QStringLiteral("<f114;AR;X570>Full 2.0% levy exemption – number of days<.><AR;X630;V114><.>"),
    QStringLiteral("<f116;AR;X570>Half 2.0% levy exemption – number of days<.><AR;X630;V116><.>"),
    QString(),
    QStringLiteral("<AL;X2;iM2;AR;X37;C12;fM2-Number;J860>M2.<J;.><fM2-Caption;X42;AL;G7501>Medicare levy "
                   "surcharge<G;.><f2068;AR;X570>Covered for whole period<.><AR;X630;V120><.>"),
    QStringLiteral("<f117;AR;X570>Number of days not liable for surcharge<.><AR;X630;V117><.>"),
    QString(),
    QStringLiteral("<AL;X2;iPHI;AR;X37;C12;fPHI-Number><.><fPHI-Caption;X42;AL;G4601>Private health insurance<G;.>"
                   "<f2908;AR;X570>Total of your premiums eligible for Australian Government rebate<.>"
                   "<AR;X630;V2908><.>"),
    QStringLiteral("<f2909;AR;X570>Total of your Australian Government rebate received<.><AR;X630;V2909><.>"),
    QString(),
};

// The display text unchanged; the cover answer as "Y" or "N".
std::optional<QString> ValuePolicy(int field)
{
    if (field != CoveredField)
        return GetFieldAll(field);
    QString answer;
    if (FieldChecked(CoveredField))
        answer = QStringLiteral("Y");
    if (FieldChecked(NotCoveredField))
        answer = QStringLiteral("N");
    return answer;
}

// A tag that is a field number; 0 for an item tag.
int FieldOfTag(const QString& tag)
{
    bool ok = false;
    const int field = tag.trimmed().toInt(&ok);
    return ok ? field : 0;
}

bool IsM2(const QString& tag)
{
    return TSummaryLabels::QuestionOfTag(tag).compare(QStringLiteral("M2"), Qt::CaseInsensitive) == 0;
}

bool IsCaption(const QString& tag)
{
    const qsizetype dash = tag.indexOf(QLatin1Char('-'));
    return dash >= 0 && tag.mid(dash + 1).trimmed().compare(QStringLiteral("caption"), Qt::CaseInsensitive) == 0;
}

bool ItemHasData(const QString& tag)
{
    return TaxQuestionHasData(StrToTaxQuestion(TSummaryLabels::QuestionOfTag(tag)));
}

TTaxQuestionDataState ItemState(const QString& tag)
{
    return DataStateOfTaxQuestion(StrToTaxQuestion(TSummaryLabels::QuestionOfTag(tag)));
}

bool Bold(const QString& tag)
{
    if (const int field = FieldOfTag(tag))
        return !GetFieldAll(field).isEmpty();
    return ItemHasData(tag) || (IsM2(tag) && ItemState(tag) != tqdsNoData);
}

// The colour of the tag's text; nullopt keeps the markup's.
std::optional<QRgb> Colour(const QString& tag)
{
    if (const int field = FieldOfTag(tag))
        return GetFieldAll(field).isEmpty() ? OpaqueBlack : TSummaryLabels::TitleColour();
    if (ItemHasData(tag) || (IsM2(tag) && IsCaption(tag) && ItemState(tag) == tqdsReviewedData))
        return TSummaryLabels::TitleColour();
    return std::nullopt;
}

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblIntro", .text = TSummaryLabels::LinksIntro},
    {.kind = TCtl::Text, .name = "SummaryTextLbl"},
};

} // namespace QnMedSumUnit

class TQMedSum : public TQuestionScreen {
public:
    explicit TQMedSum(QWidget* owner) : TQuestionScreen(owner), fSummary(&QnMedSumUnit::ValuePolicy)
    {
        BuildForm(QnMedSumUnit::Controls);
        Control<TTextLbl>("SummaryTextLbl")->FMSetText(QnMedSumUnit::Lines);
    }

    void ChildFormCreate(QObject*)
    {
        using namespace QnMedSumUnit;
        if (!VisionImpairedActive)
            SetAllowTabOrderChange(false);
        CalcHooks().CalcTotals();
        auto* label = Control<TTextLbl>("SummaryTextLbl");
        fSummary.Install(label);
        label->OnFontTag = [](TTextLbl*, const QString& tag, QFont& font) { font.setBold(Bold(tag)); };
        label->OnStringColorTag = [](TTextLbl*, const QString& tag, QRgb& colour) {
            if (const std::optional<QRgb> own = Colour(tag))
                colour = *own;
        };
        label->Refresh();
    }

private:
    TSummaryLabels fSummary;
};

QARN_REGISTER_SCREEN(QnMedSum, TQMedSum, QARN_SCREEN_HANDLER(TQMedSum, ChildFormCreate))
