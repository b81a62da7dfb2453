// Page 5706: whether the super income streams of item 7 qualify for the offset. No
// clears the grid and, once confirmed, every stream's offset.
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/SuperStreamOffset.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/WorksheetStore.h"
#include "shell/ScreenClasses.h"

namespace Qn39_03Unit {

// The super income streams of item 7.
constexpr int StreamKind = 1675;
constexpr int StreamOffsetField = 716;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Does the income you received from an Australian superannuation income stream (shown at item 7) "
             "qualify for a <C12;J9331>tax offset<.;T1>?<.>\n"
             "A taxed element may give an offset of 15% and an untaxed element one of 10%, depending on your age "
             "and the kind of stream:\n"
             "<X10>- under your preservation age, only a disability benefit or a death benefit stream qualifies;\n"
             "<X10>- from your preservation age until you turn 60, the taxed element qualifies;\n"
             "<X10>- from age 60, the untaxed element qualifies."},
};

} // namespace Qn39_03Unit

class TQ39_03 : public TQuestionScreen {
public:
    explicit TQ39_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn39_03Unit::Controls); }

    void UserYesNo(QObject* sender)
    {
        namespace U = Qn39_03Unit;
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            if (ClearFields({SuperIncomeStreamGrid::Field}, true)) {
                for (int number = 1; number <= WorkSheetRecCount(U::StreamKind); ++number) {
                    CreateWorksheet(U::StreamKind, number);
                    ClearField(U::StreamOffsetField);
                    FreeWorksheet(U::StreamKind, number);
                }
                qarnMessageDlg(QStringLiteral("You have changed the Tax offset amount that you entered at item 7. The "
                                              "Tax offset amount at item 7 has been updated.   "),
                               mtInformation, mbOK, 0, QarnCaption);
            }
            SetTarget(SuperStreamOffset::NextItemPage());
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(Qn39_03, TQ39_03, QARN_SCREEN_HANDLER(TQ39_03, UserYesNo))
