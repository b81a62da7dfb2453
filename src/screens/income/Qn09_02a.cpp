// Page 1303: interest received while a foreign resident without withholding tax? The
// page must be answered before the return is saved.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn09_02aUnit {

constexpr int DividendsPage = 1401;
const int ItemFields[] = {842};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Were you a foreign resident for tax purposes for all or part of the year and you received or "
             "were credited with interest during that period from which withholding tax was not deducted?</bold>"},
};

} // namespace Qn09_02aUnit

class TQ09_02a : public TQuestionScreen {
public:
    explicit TQ09_02a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn09_02aUnit::Controls); }

    void FormShow(QObject*) { SetMustComplete(true); }

    void UserYesNo(QObject* sender)
    {
        SetMustComplete(false);
        YesNoQuestion(sender, NextScreen, Qn09_02aUnit::ItemFields, Qn09_02aUnit::DividendsPage);
    }
};

QARN_REGISTER_SCREEN(Qn09_02a, TQ09_02a, QARN_SCREEN_HANDLER(TQ09_02a, FormShow),
                     QARN_SCREEN_HANDLER(TQ09_02a, UserYesNo))
