// Page 7102: A2, the dates the residency changed. Each date given must fall in the
// income year; with neither date there are no months to ask about.
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/ScreenClasses.h"

namespace Qn47_02Unit {

// Takes up to two dates and picks the next page from whether any was given. CheckValid runs its
// range test on a forward move and stops at the first date that fails; UserYesNo then steps ahead
// within the same question, to the pension question if there is at least one date, or past it to
// the threshold page if there is none.
constexpr int BecameField = 513;
constexpr int StoppedField = 515;
// These are steps added to the current screen, not page numbers: from 7102, 1 leads to 7103 and 3
// to 7105. Adding or removing a screen between them means changing the steps.
constexpr int PensionScreens = 1; // page 7103
constexpr int ThresholdScreens = 3; // page 7105

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblDates", .text = "Enter the date of each change in <@IncomeYear> (dd/mm/yyyy)."},
    {.kind = TCtl::Edit, .name = "edtBecameResident", .tag = BecameField, .field = dtString,
     .text = "Date you became an Australian resident", .validChars = "0..9,/", .maxLength = 10,
     .numeric = ntDate},
    {.kind = TCtl::Edit, .name = "edtStoppedResident", .tag = StoppedField, .field = dtString,
     .text = "Date you stopped being an Australian resident", .validChars = "0..9,/", .maxLength = 10,
     .numeric = ntDate},
};

// Both ends count: the first and the last day of the tax year pass. The text has to hold a date,
// so the caller rules out empty ones first.
bool InIncomeYear(const QString& text)
{
    const TDateTime date = StrToDate(Trim(text));
    return date >= StrToDate(QString(StartTaxYear)) && date <= StrToDate(QString(EndTaxYear));
}

} // namespace Qn47_02Unit

class TQ47_02 : public TQuestionScreen {
public:
    explicit TQ47_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn47_02Unit::Controls); }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        const QString message = QStringLiteral("The date the change in residency status occurred must be between ") +
                                StartTaxYear + QStringLiteral(" and ") + EndTaxYear + QStringLiteral(".");
        // The became date is tested before the stopped date, and the first failure returns, so one
        // message appears at a time and goes with the edit at fault.
        for (const char* name : {"edtBecameResident", "edtStoppedResident"}) {
            auto* edit = Control<TTaxEdit>(name);
            // The null test has to come first: an empty date is a permitted answer and must not
            // reach StrToDate.
            if (!IsDateNull(edit->text()) && !Qn47_02Unit::InIncomeYear(edit->text())) {
                RefuseLeave(message, edit, mtError);
                return;
            }
        }
    }

    void UserYesNo(QObject*)
    {
        namespace U = Qn47_02Unit;
        // Both must be null. A single date, of either kind, is enough to need the pension
        // question.
        const bool noDates =
            IsDateNull(Control<TTaxEdit>("edtBecameResident")->text()) && IsDateNull(Control<TTaxEdit>("edtStoppedResident")->text());
        Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen + (noDates ? U::ThresholdScreens : U::PensionScreens));
    }
};

QARN_REGISTER_SCREEN(Qn47_02, TQ47_02, QARN_SCREEN_HANDLER(TQ47_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQ47_02, UserYesNo))
