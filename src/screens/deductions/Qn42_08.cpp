// Page 6408: the spouse's details and adjusted taxable income amounts of the invalid and
// invalid carer offset. The check holds on Back too. Next routes on the couple's income,
// so the amounts typed on this visit are stored before the routing reads them.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/SpousePeriodCheck.h"
#include "screens/deductions/DependantOffsets.h"
#include "screens/deductions/OffsetSpouse.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractButton>

namespace Qn42_08Unit {

// Collects the spouse's names, period and income amounts, and sends the user on according to the
// stored figures. The full-year box governs the two period dates: FormShow and the click handler
// keep them in step with it, and CheckValid asks for a period when it is not ticked. The date of
// birth is shown but cannot be edited, so a press on it brings up advice instead. Next stores the
// form before it routes, and StoreControls saves what needs more than a plain copy from control to
// field.
constexpr int GivenNamesField = 263;
constexpr int SpouseATIGivenField = 2746;
const char* const FullYearCaption =
    "Tick the box if you had a spouse for the full year <@StartTaxYear_Long> to <@EndTaxYear_Long>.";
const char* const BirthNote =
    "If your spouse's date of birth you have entered is incorrect, you can change it after you have completed this "
    "item by selecting 'Personal details' from the Menu bar and then choosing 'Did you have a spouse at any time "
    "during <@IncomeYear>'.";

// NameRows yields an array, which cannot be spliced into this list, so its three rows are picked
// out by index. The control names given there and below are the ones that Edit and FullYear look
// up.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Your spouse's details and adjusted taxable income<.>"},
    OffsetSpouse::NameRows("edtFamilyName", "edtGivenName", "edtOtherName")[0],
    OffsetSpouse::NameRows("edtFamilyName", "edtGivenName", "edtOtherName")[1],
    OffsetSpouse::NameRows("edtFamilyName", "edtGivenName", "edtOtherName")[2],
    {.kind = TCtl::Check, .name = "chkSpouseFullYear", .tag = SpouseFullYearField, .field = dtCheckBox,
     .text = "Tick the box if you had a spouse for the full year."},
    DateRow("fromTaxEdit", SpouseFromField, "Had a spouse from"),
    DateRow("toTaxEdit", SpouseToField, "Had a spouse to"),
    DateRow("edtDateOfBirth", 265, "Spouse's date of birth"),
    AmountRow("edtTaxableIncome", 270, "Spouse's taxable income"),
    AmountRow("edtFringeBenefits", 808, "Spouse's total reportable fringe benefits amounts"),
    AmountRow("edtExemptPension", 272, "Spouse's exempt pension income"),
    AmountRow("edtSuperContributions", 2687, "Spouse's reportable superannuation contributions"),
    AmountRow("edtTaxFreePensions", 2688, "Spouse's tax-free government pensions"),
    AmountRow("edtForeignIncome", 2689, "Spouse's target foreign income"),
    AmountRow("edtInvestmentLoss", 2690, "Spouse's total net investment loss"),
    AmountRow("edtChildSupport", 2691, "Child support your spouse paid"),
};

const TSpouseCheckStep DateSteps[] = {
    {TSpouseCheck::FromOutsideYear, "If Date From is entered then it must be within the current year."},
    {TSpouseCheck::FromWithoutTo,
     "If Date From is entered then Date To must also be entered.\r\n\r\nIf Date To is the end of the year, enter "
     "30/06/2015."},
    {TSpouseCheck::ToOutsideYear, "If Date To is entered then it must be within the current year."},
    {TSpouseCheck::ToWithoutFrom,
     "If Date To is entered then Date From must also be entered.\r\n\r\nIf Date From is the start of the year, "
     "enter 01/07/2014."},
    {TSpouseCheck::ToBeforeFrom, "The Date To must be after the Date From.", "", true},
};

const TSpouseCheckPolicy DatePolicy{.steps = DateSteps, .toOutsideNeedsFrom = false};

} // namespace Qn42_08Unit

class TQ42_08 : public TQuestionScreen {
public:
    explicit TQ42_08(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = Qn42_08Unit;
        BuildForm(U::Controls);
        Edit("edtDateOfBirth")->setReadOnly(true);
        // A read-only edit still receives mouse presses, so the filter is what lets the page
        // answer one with an explanation.
        Edit("edtDateOfBirth")->installEventFilter(this);
        // Qt sends clicked for a user's click but not for setChecked, so loading a stored answer
        // into the box does not run this and does not touch the part-year field.
        connect(FullYear(), &QAbstractButton::clicked, this, [this](bool ticked) {
            SetFieldUnchecked(SpousePartYearField);
            OffsetSpouse::ApplyFullYear(*this, ticked);
            fullYearChecked = ticked;
        });
        OffsetSpouse::RecalculateWhenGone(*this, FullYear(), fullYearChecked, prevHasSpouseOnFirstDay);
    }

    void ChildFormCreate(QObject*)
    {
        // Puts the stored date and the advice on changing it into the accessible name, because the
        // message box comes up on a mouse press alone and a user moving by keyboard with a screen
        // reader would not meet it.
        Edit("edtDateOfBirth")->setAccessibleName(
            QStringLiteral("You have indicated that your spouse’s date of birth is ") + GetFieldStr(SpouseDateOfBirthField)
            + QStringLiteral(". You cannot change this answer at this screen. If you wish to change the answer, "
                             "complete this item and then select ‘personal details’ in the Menu bar and then choose "
                             "‘did you have a spouse at any time during ")
            + TVariableManager::ReplaceVariables(QStringLiteral("<@IncomeYear>")) + QStringLiteral(".’"));
    }

    void FormShow(QObject*)
    {
        // Replaces the plain caption from Controls with the one that carries the dates of the tax
        // year, its variables filled in.
        FullYear()->setText(TVariableManager::ReplaceVariables(QString::fromUtf8(Qn42_08Unit::FullYearCaption)));
        const bool ticked = FullYear()->isChecked();
        // A box already ticked when the page shows has had no click on this visit, so the dates
        // are locked here as well.
        Edit("fromTaxEdit")->setEnabled(!ticked);
        Edit("toTaxEdit")->setEnabled(!ticked);
        // Taken as the page shows, before the user can alter the box or the dates, so it holds the
        // state the visit began with.
        prevHasSpouseOnFirstDay = OffsetSpouse::OnFirstDay(*this, FullYear());
    }

    // The checks run from name to period to dates to income, and the first that fails ends the
    // run, so the user deals with one message at a time.
    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = Qn42_08Unit;
        ScreenValid = true;
        QLineEdit* from = Edit("fromTaxEdit");
        QLineEdit* to = Edit("toTaxEdit");
        if (Trim(Edit("edtFamilyName")->text()).isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's family name."), Edit("edtFamilyName"));
        // Catches the case of no tick and no dates. A single date gets past this test and is left
        // to the FromWithoutTo and ToWithoutFrom steps of the period check.
        if (!FullYear()->isChecked() && IsDateNull(from->text()) && IsDateNull(to->text()))
            return RefuseLeave(QStringLiteral("No period has been entered."), FullYear());
        if (!CheckSpousePeriod(*this, U::DatePolicy))
            return;
        // Blank and zero are kept apart: a typed 0 is accepted as the spouse's income, an empty
        // box is not.
        if (Trim(Edit("edtTaxableIncome")->text()).isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's taxable income. If it is zero, enter '0'."),
                               Edit("edtTaxableIncome"));
        // Applies when the user goes Back with at least one date filled in. It stands last because
        // each refusal above returns first, so a page that fails its checks does not get here.
        if (LeavingByBack() && (!IsDateNull(from->text()) || !IsDateNull(to->text())))
            SetYesNoBoxes(SpousePartYearField, SpouseFullYearField, true);
    }

    void UserYesNo(QObject*)
    {
        namespace U = Qn42_08Unit;
        SetFieldChecked(U::SpouseATIGivenField);
        // The routing reads the amounts from the store: this visit's count too.
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        // Without a host the update above is skipped, and the page is chosen from what the store
        // already held.
        SetTarget(DependantOffsets::AfterSpousePage(DependantOffsets::CurrentATIState()));
    }

    // The full-year answer and the joined given names, by every way off.
    void StoreControls(QObject*)
    {
        namespace U = Qn42_08Unit;
        // The To date goes along with the box, so the answer is stored from both and not from the
        // tick alone.
        OffsetSpouse::StoreFullYearAnswer(FullYear(), Edit("toTaxEdit")->text());
        SetFieldStr(U::GivenNamesField,
                    SpousePeriod::GivenNames(Edit("edtGivenName")->text(), Edit("edtOtherName")->text()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true swallows the press, so the edit does not take it after the message, and
        // the focus goes on to the first amount. Other events, and those of other controls, pass
        // to the base class.
        if (watched == Edit("edtDateOfBirth") && event->type() == QEvent::MouseButtonPress) {
            qarnShowMessage(TVariableManager::ReplaceVariables(QString::fromUtf8(Qn42_08Unit::BirthNote)));
            Edit("edtTaxableIncome")->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return TQuestionScreen::eventFilter(watched, event);
    }

private:
    QLineEdit* Edit(const char* name) const { return Control<QLineEdit>(name); }
    QAbstractButton* FullYear() const { return Control<QAbstractButton>("chkSpouseFullYear"); }
    // Set from clicks in this class, so it stays false while a box that was loaded ticked has not
    // been touched.
    bool fullYearChecked = false;
    bool prevHasSpouseOnFirstDay = false;
};

QARN_REGISTER_SCREEN(Qn42_08, TQ42_08, QARN_SCREEN_HANDLER(TQ42_08, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ42_08, FormShow), QARN_SCREEN_HANDLER(TQ42_08, CheckValid),
                     QARN_SCREEN_HANDLER(TQ42_08, UserYesNo), QARN_SCREEN_HANDLER(TQ42_08, StoreControls))
