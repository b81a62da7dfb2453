// Page 6105: the spouse contributions offset, worked out from the spouse's income and
// the contributions.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/DependantOffsets.h"

#include "QarnFramework/Common/RunTimeDecimal.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qnr6_04Unit {
// Works out the offset each time the screen is shown, stores it and puts it into the result text.
// Running from FormShow means that a change to the income or contributions on an earlier screen is
// picked up on return.
const int SpouseIncomeFields[] = {856, 2716, 808};

// By the rule in the text, contributions of $2,000 and a spouse's income of $12,000 lower the
// $3,000 to $1,800, and 18% of that is $324.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblResult",
     .text = "<T1>Based on your answers, <@qarn> has worked out that you are entitled to a tax offset of: "
             "<T1><V1><.>\n"
             "The offset is 18% of your contributions, up to $3,000 of them; the $3,000 is reduced by each dollar "
             "of your spouse's income above $10,800."},
};

} // namespace Qnr6_04Unit

class TQr6_04 : public TQuestionScreen {
public:
    explicit TQr6_04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qnr6_04Unit::Controls); }

    void FormShow(QObject*) { CalcRebate(); }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }

    void CalcRebate()
    {
        namespace U = Qnr6_04Unit;
        double income = 0;
        for (const int field : U::SpouseIncomeFields)
            income += GetFieldVal(field, true);
        const double offset =
            DependantOffsets::SpouseContributionsOffset(income, double(GetFieldNum(SpouseSuperContributionsField)));
        // Stored on showing, before the user presses a button; UserYesNo only chooses where to go.
        SetFieldVal(SpouseSuperContributionsOffsetField, offset);
        strVal = RunTimeDecimal::CurrencyText(offset, 0);
        // Must follow the formatting, since it hands over strVal as the value for number 1, the V1
        // place in lblResult.
        AnswerScreenTag(1, strVal);
    }

    QString strVal;
};

QARN_REGISTER_SCREEN(Qnr6_04, TQr6_04, QARN_SCREEN_HANDLER(TQr6_04, FormShow), QARN_SCREEN_HANDLER(TQr6_04, UserYesNo))
