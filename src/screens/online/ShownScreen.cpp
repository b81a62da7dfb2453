#include "screens/online/ShownScreen.h"

#include "screens/common/QuestionScreen.h"

#include "shell/InterviewForm.h"

bool IsShownScreen(const QObject* screen)
{
    const TInterviewForm* host = TQuestionScreen::Host();
    return screen && host && host->CurrentInterviewForm() == screen;
}
