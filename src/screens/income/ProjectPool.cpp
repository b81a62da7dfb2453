/*
 * Works out which kind of project pool the worksheet belongs to and picks its caption, help
 * context and return page accordingly. Kind and return page are read from the interview host, with
 * defaults when there is none.
 */
#include "screens/income/ProjectPool.h"

#include "screens/common/QuestionScreen.h"

#include "shell/InterviewForm.h"

namespace ProjectPool {

int Kind()
{
    const TInterviewForm* host = TQuestionScreen::Host();
    const int kind = host ? host->CurrentWorksheetKind : 0;
    // A kind other than the two business ones, including 0 without a host, is treated as the
    // deduction.
    return Business(kind) ? kind : DeductionKind;
}

bool Business(int kind)
{
    return kind == PPKind || kind == NPPKind;
}

QString Caption(int kind, bool firstScreen)
{
    if (kind == PPKind)
        return firstScreen ? QStringLiteral("15 – Income – Net income or loss from business")
                           : QStringLiteral("15 – Income – Business PP deduction for project pool");
    if (kind == NPPKind)
        return QStringLiteral("15 – Income – Business NPP deduction for project pool");
    return QStringLiteral("D13 – Deductions – Deduction for project pool");
}

int HelpContext(int kind)
{
    return Business(kind) ? 151 : 59;
}

void TargetReturnPage()
{
    const TInterviewForm* host = TQuestionScreen::Host();
    const int page = host ? host->ReturnPage : 0;
    // A return page of 0 or less counts as not set and leads to ForestryPage.
    TQuestionScreen::SetTarget(page > 0 ? page : ForestryPage);
}

} // namespace ProjectPool
