// Page 6103: the spouse's details and the income amounts the spouse contributions offset
// depends on. After a missing family name the period is still checked, so the user may
// hear of both at once. Next tests the income typed here against the limit.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/SpousePeriodCheck.h"
#include "screens/deductions/OffsetSpouse.h"

#include "Morvik/TaxEdit.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QAbstractButton>

#include <utility>

namespace QnR6_02aUnit {

// Takes the spouse's names, the period and four amounts, then decides from the income whether the
// item goes on. FormShow restores the full-year tick, and SetSpouseFullYearDisplay carries each
// change of it to the fields and the form. CheckValid goes through name, period and amounts in
// that order. UserYesNo either stores the income and moves to the next screen or clears the item
// and jumps ahead.
constexpr int GivenNamesField = 263;
constexpr int AssessableIncomeField = 856;
const int ItemFields[] = {218, 219, 856};
// The limit itself is already too much: 13799 passes and 13800 does not.
constexpr double IncomeLimit = 13800;
// Counted from the current screen, so adding or removing a screen in between changes where the
// jump lands.
constexpr int NotEligibleScreens = 3;
const char* const FullYearCaption =
    "Tick the box if you had a spouse for the full year <@StartTaxYear_Long> to <@EndTaxYear_Long>.";

// The three name rows are taken one by one because an array initialiser cannot unpack a list.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Your spouse's details and income<.>"},
    OffsetSpouse::NameRows("edtFamilyName", "edtGivenName", "edtOtherNames")[0],
    OffsetSpouse::NameRows("edtFamilyName", "edtGivenName", "edtOtherNames")[1],
    OffsetSpouse::NameRows("edtFamilyName", "edtGivenName", "edtOtherNames")[2],
    {.kind = TCtl::Check, .name = "cbxSpouseFullYear", .text = "Tick the box if you had a spouse for the full year."},
    {.kind = TCtl::Text,
     .name = "lblDates",
     .text = "If you did not have a spouse for the full year, enter the dates you had a spouse between 1 July "
             "<V99998> and 30 June <V99999>"},
    DateRow("fromTaxEdit", SpouseFromField, "Had a spouse from"),
    DateRow("toTaxEdit", SpouseToField, "Had a spouse to"),
    AmountRow("edtTaxableIncome", 270, "Spouse's taxable income"),
    AmountRow("edtFringeBenefts", 808, "Spouse's total reportable fringe benefits amounts"),
    AmountRow("edtSuperContrib", 2716, "Spouse's reportable employer superannuation contributions"),
    AmountRow("edtAssessableIncome", AssessableIncomeField, "Spouse's assessable income"),
};

// The dates quoted in these messages must agree with the years the constructor gives to the screen
// tags.
const TSpouseCheckStep DateSteps[] = {
    {TSpouseCheck::FromWithoutTo,
     "If Date From is entered then Date To must also be entered.\r\n\r\nIf Date To is the end of the year, enter "
     "'30/06/2015'."},
    {TSpouseCheck::FromOutsideYear, "If Date From is entered then it must be within the current year."},
    {TSpouseCheck::ToWithoutFrom,
     "If Date To is entered then Date From must also be entered.\r\n\r\n      If Date From is the start of the "
     "year, enter '01/07/2014'."},
    {TSpouseCheck::ToOutsideYear, "If Date To is entered then it must be within the current year."},
    {TSpouseCheck::ToBeforeFrom, "The Date To must be after the Date From.", "", true},
};

const TSpouseCheckPolicy DatePolicy{.steps = DateSteps};

// The employer superannuation amount is not required; left blank, it counts as 0 in UserYesNo.
const std::pair<const char*, const char*> RequiredAmounts[] = {
    {"edtTaxableIncome", "Enter your spouse's taxable income. If it is zero, enter '0'."},
    {"edtFringeBenefts", "Enter your spouse's total reportable fringe benefits amounts. If it is zero, enter '0'."},
    {"edtAssessableIncome", "Enter spouse's assessable income. \r\nIf it is zero, enter '0'."},
};

} // namespace QnR6_02aUnit

class TQR6_02a : public TQuestionScreen {
public:
    explicit TQR6_02a(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = QnR6_02aUnit;
        BuildForm(U::Controls);
        // Fills the V99998 and V99999 marks in lblDates, which then reads 1 July 2014 and 30 June
        // 2015.
        AnswerScreenTag(99998, QStringLiteral("2014"));
        AnswerScreenTag(99999, QStringLiteral("2015"));
        // Qt emits clicked for the user's action but not for setChecked, so FormShow has to call
        // the same method itself.
        connect(FullYear(), &QAbstractButton::clicked, this, [this] { SetSpouseFullYearDisplay(); });
        OffsetSpouse::StoreDatesAsLeft(*this);
        // The two flags are still false at this point; FormShow sets them once the stored answer
        // is known.
        OffsetSpouse::RecalculateWhenGone(*this, FullYear(), fullYearChecked, prevHasSpouseOnFirstDay);
    }

    void FormShow(QObject*)
    {
        namespace U = QnR6_02aUnit;
        FullYear()->setText(TVariableManager::ReplaceVariables(QString::fromUtf8(U::FullYearCaption)));
        // The tick must be restored before the next call, which reads the box and writes the
        // fields from it. In the other order a stored full-year answer would be lost.
        FullYear()->setChecked(FieldChecked(SpouseFullYearField));
        SetSpouseFullYearDisplay();
        // Recorded last, as the starting state of the tick and of the first day, after the display
        // has been brought into line.
        fullYearChecked = FullYear()->isChecked();
        prevHasSpouseOnFirstDay = OnFirstDay();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = QnR6_02aUnit;
        const QString from = Edit("fromTaxEdit")->text();
        const QString to = Edit("toTaxEdit")->text();
        const bool named = !Trim(Edit("edtFamilyName")->text()).isEmpty();
        // Without a family name the date steps are passed over, but the test for no period at all
        // further down still runs.
        if (named)
            CheckSpousePeriod(*this, U::DatePolicy);
        else
            RefuseLeave(QStringLiteral("Enter your spouse's family name."), Edit("edtFamilyName"));
        // Going back skips the amounts. One date in either box is enough to set the part-year and
        // full-year pair.
        if (LeavingByBack()) {
            if (!IsDateNull(from) || !IsDateNull(to))
                SetYesNoBoxes(SpousePartYearField, SpouseFullYearField, true);
            return;
        }
        // The period is checked whatever came before.
        if (!FullYear()->isChecked() && IsDateNull(Edit("fromTaxEdit")->text()) && IsDateNull(Edit("toTaxEdit")->text()))
            return RefuseLeave(QStringLiteral("No period has been entered."), FullYear());
        // The amounts wait until nothing has been refused and there is a full-year tick or an end
        // date, so the user is not asked for them while the period is unsettled.
        if (!ScreenValid || !(FullYear()->isChecked() || !IsDateNull(Edit("toTaxEdit")->text())))
            return;
        // Stops at the first blank amount, in the order of the table; '0' is accepted.
        for (const auto& [name, message] : U::RequiredAmounts) {
            if (Trim(Edit(name)->text()).isEmpty())
                return RefuseLeave(QString::fromUtf8(message), Edit(name));
        }
    }

    void UserYesNo(QObject*)
    {
        namespace U = QnR6_02aUnit;
        double income = 0;
        // Taxable income is not part of this sum. Assessable income of 9000, fringe benefits of
        // 3000 and superannuation of 1800 make 13800, which reaches the limit.
        for (const char* name : {"edtAssessableIncome", "edtFringeBenefts", "edtSuperContrib"})
            income += Trim(Edit(name)->text()).isEmpty() ? 0 : Control<TTaxEdit>(name)->NumValue();
        if (income >= U::IncomeLimit) {
            // The item's fields are cleared as well, so an amount from an earlier visit does not
            // stay in the return.
            Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen + U::NotEligibleScreens);
            for (const int field : U::ItemFields)
                ClearField(field);
        } else {
            SetFieldVal(U::AssessableIncomeField, Control<TTaxEdit>("edtAssessableIncome")->NumValue());
            SetTarget(NextScreen);
        }
    }

    // The full-year answer and the joined given names, by every way off.
    void StoreControls(QObject*)
    {
        namespace U = QnR6_02aUnit;
        OffsetSpouse::StoreFullYearAnswer(FullYear(), Edit("toTaxEdit")->text());
        // The given name and the other names have separate boxes but share field 263, so they are
        // joined before storing.
        SetFieldStr(U::GivenNamesField,
                    SpousePeriod::GivenNames(Edit("edtGivenName")->text(), Edit("edtOtherNames")->text()));
    }

private:
    QLineEdit* Edit(const char* name) const { return Control<QLineEdit>(name); }
    QAbstractButton* FullYear() const { return Control<QAbstractButton>("cbxSpouseFullYear"); }
    bool OnFirstDay() const { return OffsetSpouse::OnFirstDay(*this, FullYear()); }

    void SetSpouseFullYearDisplay()
    {
        namespace U = QnR6_02aUnit;
        const bool ticked = FullYear()->isChecked();
        // Part-year is cleared whichever way the box stands. Unticking therefore leaves both
        // answers clear, and the dates are considered when the page is left.
        SetFieldUnchecked(SpousePartYearField);
        if (ticked)
            SetFieldChecked(SpouseFullYearField);
        else
            SetFieldUnchecked(SpouseFullYearField);
        OffsetSpouse::ApplyFullYear(*this, ticked);
    }

    // The full-year tick as it stood when FormShow finished.
    bool fullYearChecked = false;
    bool prevHasSpouseOnFirstDay = false;
};

QARN_REGISTER_SCREEN(QnR6_02a, TQR6_02a, QARN_SCREEN_HANDLER(TQR6_02a, FormShow), QARN_SCREEN_HANDLER(TQR6_02a, CheckValid),
                     QARN_SCREEN_HANDLER(TQR6_02a, UserYesNo), QARN_SCREEN_HANDLER(TQR6_02a, StoreControls))
