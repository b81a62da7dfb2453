// Page 6604: the infrastructure borrowings offset, 30% of the interest, worked out as
// the user types.
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "shell/ScreenClasses.h"

namespace Qn42_09Unit {
// Multiplies the interest typed by the rate, stores the rounded result and shows it in the label.
// DoCalc does all three, and it runs when the page shows and after each key release, so the field
// and the label change together. Next has nothing left to work out.
constexpr int OffsetField = 506;
// Must stay the same number as in the V123 of lblOffset, or the amount does not reach the label.
constexpr int OffsetTag = 123;
constexpr double OffsetRate = 0.3;
// The largest interest accepted, 333330, gives an offset of 99999.
const TControlDef Controls[] = {
    {.kind = TCtl::Edit, .name = "edtInfrastructureInterest", .tag = 505, .field = dtCurrency,
     .text = "Enter the total amount of  interest you received from infrastructure borrowings", .validChars = "0..9",
     .maxLength = 7, .numeric = ntCurrency, .maxValue = 333330},
    {.kind = TCtl::Text, .name = "lblOffset", .text = "<AL><@QarnCapitalized> has worked out your tax offset to be: <T1;V123>"},
};
} // namespace Qn42_09Unit

class TQ42_09 : public TQuestionScreen {
public:
    explicit TQ42_09(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Qn42_09Unit::Controls);
        Control<TTaxEdit>("edtInfrastructureInterest")->OnKeyUp = [this](QObject*, int&, QChar&, Qt::KeyboardModifiers) { DoCalc(); };
    }

    void FormShow(QObject*) { DoCalc(); }

    void UserYesNo(QObject*) { SetTarget(NextScreen); }

    QString fOffsetAmountStr;

private:
    void DoCalc()
    {
        namespace U = Qn42_09Unit;
        // An interest of 1234 gives 370.2, which is stored as 370 and shown as $370.
        const int64_t offset = MoneyMath::Round(Control<TTaxEdit>("edtInfrastructureInterest")->NumValue() * U::OffsetRate);
        SetFieldVal(U::OffsetField, static_cast<double>(offset));
        fOffsetAmountStr = FormatFloat(QStringLiteral("$#,##0"), static_cast<double>(offset));
        AnswerScreenTag(U::OffsetTag, fOffsetAmountStr);
    }
};

QARN_REGISTER_SCREEN(Qn42_09, TQ42_09, QARN_SCREEN_HANDLER(TQ42_09, FormShow),
                     QARN_SCREEN_HANDLER(TQ42_09, UserYesNo))
