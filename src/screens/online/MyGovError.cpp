// Pages 341, 344 and 8241: the myGov sign-in of the pre-fill, alerts or lodgment flow
// was refused; the error code and what to do about it.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/ScreenClasses.h"

namespace MyGovErrorUnit {

constexpr int SignInCodeField = 3013;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblProblem",
     .text = "<s1>We could not sign you in to myGov to pre-fill your tax return.\n"
             "<s2>We could not sign you in to myGov to check your alerts.\n"
             "<s3>We could not sign you in to myGov to lodge your tax return."},
    {.kind = TCtl::Text, .name = "lblErrorCode", .text = "Error code: <V3013>"},
    {.kind = TCtl::Text,
     .name = "lblAdvice",
     .text = "<s1>Contact the Qarn help desk and quote the error code above.\n"
             "<s2>Your myGov account is suspended for 12 hours because of repeated wrong passwords. After 12 hours "
             "you can try again; if you have forgotten your details, recover your user name or reset your password "
             "on the myGov website.\n"
             "<s3>Your myGov account can no longer be used. Create a new myGov account and link it to the KVO."},
    {.kind = TCtl::Text,
     .name = "lblNextStep",
     .text = "<s1>You can still complete your tax return without pre-filling it.\n"
             "<s2>You can check your alerts later.\n"
             "<s3>You can lodge later, or lodge with a Qarn password."},
};

} // namespace MyGovErrorUnit

class TMyGovError : public TQuestionScreen {
public:
    explicit TMyGovError(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(MyGovErrorUnit::Controls);
        AnswerScreenTag(MyGovErrorUnit::SignInCodeField, ErrorCodeScreenTag(MyGovErrorUnit::SignInCodeField));
    }

    // A field's value as integer text.
    static QString ErrorCodeScreenTag(int field) { return QString::number(GetFieldAll(field).trimmed().toInt()); }

    void ChildFormShow(QObject*)
    {
        const int page = Global::PageIndex();
        const int flow = page == 341 ? 1 : page == 344 ? 2 : 3;
        Control<TTextLbl>("lblProblem")->SetCurrentSection(flow);
        Control<TTextLbl>("lblNextStep")->SetCurrentSection(flow);
        int advice = 3;
        switch (GetFieldAll(MyGovErrorUnit::SignInCodeField).trimmed().toInt()) {
        case 5011:
        case 5082:
            advice = 1;
            break;
        case 5076:
            advice = 2;
            break;
        default:
            break;
        }
        Control<TTextLbl>("lblAdvice")->SetCurrentSection(advice);
    }

    // Next: the sign-in screen of the same flow.
    void UserYesNo(QObject*)
    {
        Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen - 1);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(MyGovError, TMyGovError, QARN_SCREEN_HANDLER(TMyGovError, ChildFormShow),
                     QARN_SCREEN_HANDLER(TMyGovError, UserYesNo))
