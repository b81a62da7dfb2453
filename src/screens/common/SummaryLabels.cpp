/*
 * Turns summary rows into label markup and answers the label's questions about the tags in it.
 * Line writes tags named after an item's question; when the label meets such a tag it calls the
 * handlers set by Install, which look up the state of that question and derive icon, weight and
 * colour from it. States are cached in the object, so one instance shows the same state throughout
 * its life. Field references take a separate path, through the value policy and then the default
 * text.
 */
#include "screens/common/SummaryLabels.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"

namespace SummaryLabelsUnit {

const QString CaptionPart = QStringLiteral("caption");
const QString AmountPicture = QStringLiteral("###,###,###.##");

QString Latin(const char* text)
{
    return QString::fromUtf8(text);
}

// One tag of the attributes, nothing for none.
QString Tag(const QStringList& attributes)
{
    return attributes.isEmpty() ? QString() : QLatin1Char('<') + attributes.join(QLatin1Char(';')) + QLatin1Char('>');
}

} // namespace SummaryLabelsUnit

// Builds the line in column order: icon, number, caption, amount. Attributes of one part share a
// tag, separated by semicolons: question "Car" with page 34 gives the caption the attributes
// "fCar-Caption" and "G34". The caption is written even when the row has no number or field.
QString TSummaryLabels::Line(const TSummaryRow& row, int amountX)
{
    using namespace SummaryLabelsUnit;
    const QString question = Latin(row.question);
    const QString bold = row.bold ? QStringLiteral("<T1>") : QString();
    QString line;
    if (!question.isEmpty() && row.icon)
        line += QStringLiteral("<i%1>").arg(question);
    if (*row.number) {
        QStringList attributes;
        if (!question.isEmpty())
            attributes << QStringLiteral("f%1-Number").arg(question);
        if (row.helpTopic > 0)
            attributes << QStringLiteral("J%1").arg(row.helpTopic);
        line += QStringLiteral("<X%1>").arg(NumberX) + bold + Tag(attributes) + Latin(row.number) + QStringLiteral("<.>");
    }
    QStringList attributes;
    if (!question.isEmpty())
        attributes << QStringLiteral("f%1-Caption").arg(question);
    if (row.page > 0)
        attributes << QStringLiteral("G%1").arg(row.page);
    line += QStringLiteral("<X%1>").arg(CaptionX) + bold + Tag(attributes) + Latin(row.caption) + QStringLiteral("<.>");
    // A row's own amountX wins over the summary's column when it is above 0.
    if (row.field > 0)
        line += QStringLiteral("<X%1>").arg(row.amountX > 0 ? row.amountX : amountX) + bold +
                QStringLiteral("<V%1>").arg(row.field) + QStringLiteral("<.>");
    return line;
}

QStringList TSummaryLabels::Lines(std::span<const TSummaryRow> rows, int amountX)
{
    QStringList lines;
    for (const TSummaryRow& row : rows)
        lines.append(Line(row, amountX));
    return lines;
}

// The handlers capture this object, so it must outlive their use by the label. Refresh comes last
// so that the label is redrawn with them in place.
void TSummaryLabels::Install(TTextLbl* label)
{
    label->OnIconTag = [this](TTextLbl*, const QString& tag, TTextLblKind& kind) { kind = IconOfTag(tag); };
    label->OnFontTag = [this](TTextLbl*, const QString& tag, QFont& font) { font.setBold(BoldOfTag(tag)); };
    label->OnStringColorTag = [this](TTextLbl*, const QString& tag, QRgb& colour) {
        if (TitleColourOfTag(tag))
            colour = TitleColour();
    };
    label->OnScreenTag = [this](TTextLbl*, int field) { return ValueText(field); };
    label->OnScreenClick = [](TTextLbl*, int page) { TQuestionScreen::ShowLinkedPage(page); };
    label->Refresh();
}

QString TSummaryLabels::QuestionOfTag(const QString& tag)
{
    const qsizetype dash = tag.indexOf(QLatin1Char('-'));
    return (dash < 0 ? tag : tag.left(dash)).trimmed();
}

TTaxQuestionDataState TSummaryLabels::StateOfTag(const QString& tag)
{
    // The lower-case key lets "Car-Number" and "car-caption" share one cache entry.
    const QString key = QuestionOfTag(tag).toLower();
    if (const auto found = fStates.constFind(key); found != fStates.constEnd())
        return *found;
    const TTaxQuestion question = StrToTaxQuestion(key);
    const TTaxQuestionDataState state = question == NoTaxQuestion ? tqdsNoData : DataStateOfTaxQuestion(question);
    fStates.insert(key, state);
    return state;
}

TTextLblKind TSummaryLabels::IconOfTag(const QString& tag)
{
    return StateOfTag(tag) == tqdsUnreviewedData ? tlkAttentionSmall : tlkNone;
}

bool TSummaryLabels::BoldOfTag(const QString& tag)
{
    return StateOfTag(tag) != tqdsNoData;
}

// Needs "caption" after the first dash, in any letter case, so the number of a reviewed item keeps
// its colour.
bool TSummaryLabels::TitleColourOfTag(const QString& tag)
{
    const qsizetype dash = tag.indexOf(QLatin1Char('-'));
    if (dash < 0 || tag.mid(dash + 1).trimmed().compare(SummaryLabelsUnit::CaptionPart, Qt::CaseInsensitive) != 0)
        return false;
    return StateOfTag(tag) == tqdsReviewedData;
}

QString TSummaryLabels::ValueText(int field) const
{
    if (fValuePolicy) {
        // An empty text from the policy is still an answer; only nullopt falls through to the
        // default.
        if (std::optional<QString> text = fValuePolicy(field))
            return *text;
    }
    return DefaultValueText(field);
}

QString TSummaryLabels::DefaultValueText(int field)
{
    const double value = GetFieldVal(field, true);
    // Zero skips the picture, whose "#" places print no digit for it.
    if (value != 0)
        return FormatFloat(SummaryLabelsUnit::AmountPicture, value);
    return GetFieldAll(field);
}

QRgb TSummaryLabels::TitleColour()
{
    const TInterviewForm* host = TInterviewForm::Instance();
    // Opaque black when there is no interview form.
    return host ? QRgb(host->getTitleLabelColor()) : QRgb(0xFF000000);
}
