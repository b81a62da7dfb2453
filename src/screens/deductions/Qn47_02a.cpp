// Page 7105: A2, the months of residence and the tax-free threshold that follows,
// worked out again at every showing from the dates as stored.
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "calc/OtherItemsRules.h"
#include "shell/ScreenClasses.h"

namespace Qn47_02aUnit {

// Turns the stored residency dates (513 and 515) and the pension tick (458) into months, a change
// date and a threshold each time the page is shown. Months and change date go to fields 123 and
// 124 for use elsewhere in the return, while the threshold is written to the label through its
// screen tag and kept in the form.
constexpr int MonthsField = 123;
constexpr int ChangeDateField = 124;
constexpr int PensionField = 458;
constexpr int BecameField = 513;
constexpr int StoppedField = 515;
constexpr int CoContributionPage = 7801;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblWorkedOut",
     .text = "Based on your answers, <@qarn> has worked out your tax-free threshold amount."},
    {.kind = TCtl::Text, .name = "lblThreshold", .text = "<T1>Your tax-free threshold is: <V1><.>"},
};

} // namespace Qn47_02aUnit

class TQ47_02a : public TQuestionScreen {
public:
    explicit TQ47_02a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn47_02aUnit::Controls); }

    void FormShow(QObject*) { CalcThreshold(); }

    void UserYesNo(QObject*) { SetTarget(Qn47_02aUnit::CoContributionPage); }

    void CalcThreshold()
    {
        namespace U = Qn47_02aUnit;
        // Cleared first because the date is written below only when there is one; otherwise the
        // date from an earlier answer would stay.
        ClearField(U::ChangeDateField);
        const TPartYearMonths months =
            PartYearMonths(GetFieldStr(U::BecameField), GetFieldStr(U::StoppedField), FieldChecked(U::PensionField));
        if (!months.changeDate.isEmpty())
            SetFieldStr(U::ChangeDateField, months.changeDate);
        // With no months the field is emptied instead of holding 0: 7 is stored as 7, 0 clears it.
        if (months.months > 0)
            SetFieldNum(U::MonthsField, months.months);
        else
            ClearField(U::MonthsField);
        // Uses the months just worked out, not field 123, so a count of 0 still gets its threshold
        // although the field is empty.
        fThreshold = PartYearThreshold(months.months);
        // Tag 1 fills the <V1> in lblThreshold; the amount is shown without decimals.
        AnswerScreenTag(1, FormatCurr(fThreshold, 0));
    }

private:
    double fThreshold = 0;
};

QARN_REGISTER_SCREEN(Qn47_02a, TQ47_02a, QARN_SCREEN_HANDLER(TQ47_02a, FormShow),
                     QARN_SCREEN_HANDLER(TQ47_02a, UserYesNo))
