/*
 * Keeps the current and the last shown page as two pairs of plain integers that other code may
 * also set directly. Page indexes are computed from a pair on demand, and SaveLastQandSNos and
 * GobacktoLastQandSNos copy one pair to the other.
 */
#include "core/InterviewPosition.h"

int32_t CurrentQuestion = 0;
int32_t CurrentScreen = 0;
int32_t LastQuestion = 0;
int32_t LastScreen = 0;

namespace InterviewPositionUnit {
QString sessionId;
} // namespace InterviewPositionUnit

int Global::PageIndex()
{
    return CalcPageIndex(CurrentQuestion, CurrentScreen);
}

int Global::LastPageIndex()
{
    return CalcPageIndex(LastQuestion, LastScreen);
}

int Global::CalcPageIndex(int question, int screen)
{
    return question * 100 + screen;
}

void Global::SetPageIndex(int value)
{
    // Page 310 splits into question 3, screen 10. A screen of 100 or more does not come back as it
    // went in: question 3, screen 105 gives 405, which splits into question 4, screen 5.
    CurrentQuestion = value / 100;
    CurrentScreen = value % 100;
}

void Global::SetQuestionAndScreen(int question, int screen)
{
    CurrentQuestion = question;
    CurrentScreen = screen;
}

void Global::SaveLastQandSNos(int forcedLastQNo, int forcedLastSNo)
{
    LastQuestion = forcedLastQNo == -1 ? CurrentQuestion : forcedLastQNo;
    LastScreen = forcedLastSNo == -1 ? CurrentScreen : forcedLastSNo;
}

void Global::GobacktoLastQandSNos()
{
    if (LastQuestion >= 0 && LastScreen >= 0)
        SetQuestionAndScreen(LastQuestion, LastScreen);
}

bool Global::LastQuestionAndScreenDifferent()
{
    return !(LastQuestion == CurrentQuestion && LastScreen == CurrentScreen);
}

QString Global::GetSessionId()
{
    return InterviewPositionUnit::sessionId;
}

void Global::SetSessionId(const QString& id)
{
    InterviewPositionUnit::sessionId = id;
}
