/*
 * Helpers that several screens can share for clearing items, occupation help and leave checks. The
 * help functions work as a chain: SetOccupationHelpText stores the topics on the label as a
 * property, and a click reads them back and opens the chosen one. The clearing helpers drop the
 * review marker only once the fields were cleared.
 */
#include "screens/common/ScreenConventions.h"

#include "Morvik/Textlbl.h"
#include "core/CodeLists.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HelpMapping.h"
#include "core/IncomeTestHelpers.h"
#include "core/ReviewLabels.h"
#include "screens/common/QuestionScreen.h"

#include <QtWidgets/QLineEdit>

namespace ScreenConventionsUnit {

const char* const HelpKeywordProperty = "HelpKeyword";
constexpr int SecondText = 2;

} // namespace ScreenConventionsUnit

bool ClearItemWithMessage(TQuestionScreen& screen, std::span<const int> fields, const QString& question)
{
    if (!ClearSectionFieldsMessage(QList<int>(fields.begin(), fields.end()), question, true))
        return false;
    RemoveReviewLabelVisible(screen.CreateReviewLabelIdentifier());
    return true;
}

bool IncomeTestNo(TQuestionScreen& screen, const QString& itemLabel, int amountField, int tableField)
{
    // With no table data there is only the amount to confirm. Otherwise both fields are cleared
    // after the question and the amount becomes an entered zero; a refusal keeps both, and the
    // result is true either way.
    if (IsNULL(tableField))
        return IncomeTestConfirmNo(itemLabel, amountField);
    QString question;
    IncomeTestDeleteMessage(itemLabel, question);
    const int fields[] = {amountField, tableField};
    if (ClearItemWithMessage(screen, fields, question))
        SetFieldVal(amountField, EnteredZero);
    return true;
}

void SetOccupationHelpText(TTextLbl* label)
{
    const std::optional<QStringList> topics = GetHelpCode();
    const bool any = topics && !topics->isEmpty();
    // Topics "A" and "B" are stored as "A|B", from which ParseMapId later picks one by part.
    label->setProperty(ScreenConventionsUnit::HelpKeywordProperty, any ? topics->join(QLatin1Char('|')) : QString());
    label->setVisible(any);
}

bool OpenOccupationHelp(const QString& helpKeyword, int part)
{
    // The topic comes from the label's text: it reaches the viewer only as a topic the
    // help mapping knows, and then as the mapped page.
    const QString topic = ParseMapId(helpKeyword, part).trimmed();
    if (topic.isEmpty() || GetHelpUrl(topic, HelpModuleAll).isEmpty())
        return false;
    return ShowHelpFile(topic, HelpModuleAll);
}

void OccupationLblScreenClick(TTextLbl* label, int screenId)
{
    if (label)
        OpenOccupationHelp(label->property(ScreenConventionsUnit::HelpKeywordProperty).toString(), screenId);
}

void ShowSecondTextsWhenVisionImpaired(TQuestionScreen& screen)
{
    if (VisionImpairedActive)
        screen.SetCurrentSection(ScreenConventionsUnit::SecondText, screen.findChildren<TTextLbl*>());
}

void RequireDependentChildren(TQuestionScreen& screen, QLineEdit* edit)
{
    // LeavingForward runs first because it resets ScreenValid, and it lets Back through. Only
    // blank text is refused, so "0" passes.
    if (TQuestionScreen::LeavingForward() && edit->text().trimmed().isEmpty())
        screen.RefuseLeave(
            QStringLiteral("Dependent children must have a value.\r\rIf you have no dependent children, enter '0'."),
            edit);
}
