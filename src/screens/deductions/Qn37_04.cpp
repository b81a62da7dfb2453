// Page 6237: the days of sole care, at most a year and never left empty.
#include "screens/common/QuestionScreen.h"

#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "screens/deductions/ZoneOffsetRoute.h"
#include "shell/ScreenClasses.h"

namespace Qn37_04Unit {
// Takes the days of sole care and holds the user on the page until the box has a number no greater
// than DaysInYear. CheckValid guards both directions, and UserYesNo sets the summary page as the
// target and runs the totals that use the days.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>How many days in the <@IncomeYear> income year did you have sole care of the child or student "
             "while they were your dependant?<.>"},
    {.kind = TCtl::Edit, .name = "txdtDays", .tag = SoleCareDaysField, .field = dtNumeric, .text = "Number of days",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric},
};
} // namespace Qn37_04Unit

class TQ37_04 : public TQuestionScreen {
public:
    explicit TQ37_04(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn37_04Unit::Controls); }

    // Gives the edit the same limit that CheckValid tests.
    void ChildFormCreate(QObject*) { Edit()->SetMaxVal(ZoneOffset::DaysInYear); }

    void UserYesNo(QObject*)
    {
        SetTarget(ZoneOffset::SoleParentSummaryPage);
        CalcHooks().CalcTotals();
    }

    // Next and Back alike: the days are stored either way, and the sole parent
    // component is worked out from them.
    void CheckValid(QObject*, TCloseAction&)
    {
        // Starts from valid; the branches below refuse the leave where needed.
        ScreenValid = true;
        const QString year = fDaysInYear;
        // An entry of 999 is replaced by the full year and the leave is still refused, so the user
        // sees the new value before moving on. The text is already reset when the message appears.
        if (Edit()->NumValue() > ZoneOffset::DaysInYear) {
            Edit()->setText(year);
            RefuseLeave(QStringLiteral("You entered a number of days greater than ") + year + QStringLiteral(". ") +
                            QStringLiteral("The value will be reset to ") + year + QStringLiteral("."),
                        Edit());
        } else if (Edit()->text().trimmed().isEmpty()) {
            // Empty is not taken as zero: the user has to type 0, which passes both tests.
            RefuseLeave(QStringLiteral("You must enter the number of days.\r\nIf it was zero, enter '0'. If it was for "
                                       "the full year, enter '") +
                            year + QStringLiteral("'."),
                        Edit());
        }
    }

private:
    TTaxEdit* Edit() const { return Control<TTaxEdit>("txdtDays"); }

    QString fDaysInYear = QString::number(ZoneOffset::DaysInYear);
};

QARN_REGISTER_SCREEN(Qn37_04, TQ37_04, QARN_SCREEN_HANDLER(TQ37_04, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ37_04, UserYesNo), QARN_SCREEN_HANDLER(TQ37_04, CheckValid))
