// Page 6501: the landcare and water facility offset brought forward (T7). No clears
// the offset, asking first; the item's other field is left alone.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace QnR11_03Unit {
constexpr int OtherOffsetsPage = 6601;
const int ItemFields[] = {955};
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Do you have an <C12;J283>unused 'landcare and water facility' tax offset from a previous year that "
             "you can use this year<.;T1>?<T0>\n"
             "You can carry forward an offset that you could not use in an earlier year because your tax was already "
             "nil."},
};
} // namespace QnR11_03Unit

class TQR11_03 : public TQuestionScreen {
public:
    explicit TQR11_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnR11_03Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = QnR11_03Unit;
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            ClearSectionFields(QList<int>(std::begin(U::ItemFields), std::end(U::ItemFields)), true);
            SetTarget(U::OtherOffsetsPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(QnR11_03, TQR11_03, QARN_SCREEN_HANDLER(TQR11_03, UserYesNo))
