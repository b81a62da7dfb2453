// Page 7415: a whole year in category 2 (M1): the full exemption needs no more input.
#include "screens/deductions/MedicareDayScreen.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn48_05Unit {

// The category 2 days the page shows (<V927>): display only, in a depreciation total
// field that no depreciation worksheet holds open here.
constexpr int Category2DaysField = 927;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "txtlbl3and4",
     .text = "<bold>You were in category 2 for <V927> days.</bold>\n"
             "You are exempt from the Medicare levy for the whole year. Select Next to continue."},
};

} // namespace Qn48_05Unit

class TQ48_05 : public TMedicareDayScreen {
public:
    explicit TQ48_05(QWidget* owner) : TMedicareDayScreen(owner, Qn48_05Unit::Controls, {}) {}

    void FormShow(QObject*)
    {
        using Qn48_05Unit::Category2DaysField;
        SetFieldVal(Category2DaysField, MedicareExemption::StoredDays({519, 520}));
        ClearField(879);
        ClearField(880);
        AnswerScreenTag(Category2DaysField, GetFieldAll(Category2DaysField));
    }

    void UserYesNo(QObject*) { Apply(MedicareExemption::RouteFullYearForeign()); }
};

QARN_REGISTER_SCREEN(Qn48_05, TQ48_05, QARN_SCREEN_HANDLER(TQ48_05, FormShow), QARN_SCREEN_HANDLER(TQ48_05, UserYesNo))
