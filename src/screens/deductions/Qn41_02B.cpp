// Page 5606: the spouse's details of the seniors and pensioners offset. The period is
// checked with the shared spouse check in this item's words, then the details the
// offset needs, each failure ending the check. Next stores the details and runs the
// income test of the offset.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/SpousePeriodCheck.h"
#include "screens/deductions/OffsetSpouse.h"

#include "Morvik/TaxCheckBox.h"
#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcZoneOffsets.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/ReturnPredicates.h"
#include "core/TaxpayerPredicates.h"
#include "core/VariableManager.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractButton>


namespace Qn41_02BUnit {

// Holds 1 when the claim goes on and 2 when it ends; the condition 1 page writes the same field
// with the same values.
constexpr int AnswerField = 815;
// Kept as a field rather than a member, and nothing in this class unticks it, so coming back to
// the page does not bring the zero warning up again.
constexpr int ZeroWarningShownField = 2989;
constexpr int MaleField = 2078;
constexpr int FemaleField = 2079;
constexpr int GivenNamesField = 263;
// Emptied when the income test fails, so that no part of the offset stays behind next to an answer
// of No.
const int OffsetFields[] = {853, 103, 1311};
// Added to the current screen. This page, 5606, is screen 6 of question 56, so 6 + 5 leads to
// screen 11, the one the veteran age page calls NotEntitledScreen.
constexpr int NotEntitledScreens = 5;

// FormShow fills in the year variables and puts the result over the plain caption from Controls,
// as the accessible name too.
const char* const FullYearCaption =
    "Tick the box if you had a spouse for the full year <@StartTaxYear_Long> to <@EndTaxYear_Long>.";
// The %1 takes "Male" or "Female" first; the year variable is replaced afterwards in the finished
// sentence.
const char* const SexNote =
    "<X99999999999999999999999999999>You have indicated that your spouse is %1. You cannot change this answer at "
    "this screen. If you wish to change this answer, you will need to click \"Personal Details\" on the main menu "
    "and then click \"Did you have a spouse at any time during <@IncomeYear>.";

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Your spouse's details<.>"},
    {.kind = TCtl::Text,
     .name = "stxVIWarningMsg",
     .text = "Vision Impaired users may require assistance in completing this screen"},
    {.kind = TCtl::Check, .name = "chkMale", .tag = SpouseIsMaleField, .field = dtCheckBox, .text = "Male"},
    {.kind = TCtl::Check, .name = "chkFemale", .tag = SpouseIsFemaleField, .field = dtCheckBox, .text = "Female"},
    {.kind = TCtl::Text, .name = "stxSpouseSex"},
    OffsetSpouse::NameRows("edtFamilyName", "edtGivenName", "edtOtherNames")[0],
    OffsetSpouse::NameRows("edtFamilyName", "edtGivenName", "edtOtherNames")[1],
    OffsetSpouse::NameRows("edtFamilyName", "edtGivenName", "edtOtherNames")[2],
    {.kind = TCtl::Check, .name = "chkSpouseFullYear", .tag = SpouseFullYearField, .field = dtCheckBox,
     .text = "Tick the box if you had a spouse for the full year."},
    DateRow("fromTaxEdit", SpouseFromField, "Had a spouse from"),
    DateRow("toTaxEdit", SpouseToField, "Had a spouse to"),
    DateRow("edtDateOfBirth", 265, "Spouse's date of birth"),
    AmountRow("edtTaxableIncome", 270, "Spouse's taxable income"),
    AmountRow("edtTrustIncome", 809, "Spouse's share of trust income (section 98) not in taxable income"),
    AmountRow("edtFringeBenefits", 808, "Spouse's total reportable fringe benefits amounts"),
    AmountRow("edtPensions", 271, "Spouse's Australian Government pensions and allowances"),
    AmountRow("edtExemptPension", 272, "Spouse's exempt pension income"),
    AmountRow("edtSuperContributions", 2687, "Spouse's reportable superannuation contributions"),
    AmountRow("edtNetInvestmentLoss", 2690, "Spouse's total net investment loss"),
    {.kind = TCtl::Check, .name = "chkLivedApart", .tag = 463, .field = dtCheckBox,
     .text = "Live apart: you and your spouse had to live apart due to illness or because one of you was in a "
             "nursing home"},
};

// Each step pairs one fault of the period with this item's wording. The dates 30/06/2015 and
// 01/07/2014 are literal text, not year variables, so they do not follow a change of tax year.
const TSpouseCheckStep DateSteps[] = {
    {TSpouseCheck::FromWithoutTo,
     "If Date From is entered then Date To must also be entered. \r\n\r\nIf Date To is the end of the year, enter "
     "30/06/2015."},
    {TSpouseCheck::FromOutsideYear, "If Date From is entered then it must be within the current year."},
    {TSpouseCheck::ToWithoutFrom,
     "If Date To is entered then Date From must also be entered. \r\n\r\nIf Date From is the start of the year, "
     "enter 01/07/2014."},
    {TSpouseCheck::ToOutsideYear, "If Date To is entered then it must be within the current year."},
    {TSpouseCheck::ToBeforeFrom, "The Date To must be after the Date From.", "", true},
};

const TSpouseCheckPolicy DatePolicy{.steps = DateSteps, .fromOutsideNeedsTo = true};

const char* const ZeroWarning =
    "You have entered '0' as your spouse's taxable income or your spouse's exempt pension income. Only the actual "
    "amount must be entered. Do not enter an estimate.\r\n\r\nCheck and correct if necessary.";

} // namespace Qn41_02BUnit

// FormShow prepares the boxes and notes the starting state, CheckValid decides whether the user
// may leave, and UserYesNo stores the answers and chooses the next page. Most of the checks hang
// on whether a family name was entered, because a named spouse must also have a birth date, a
// taxable income and a trust income.
class TQ41_02B : public TQuestionScreen {
public:
    explicit TQ41_02B(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = Qn41_02BUnit;
        // Has to come first: Box and Edit look the controls up by name, and the lines below use
        // controls built here.
        BuildForm(U::Controls);
        // Both sex boxes start locked. FormShow unlocks them only when no sex is recorded yet, and
        // CheckValid reads the enabled state to tell whether a sex must be asked for.
        Box("chkMale")->setEnabled(false);
        Box("chkFemale")->setEnabled(false);
        // The birth date is shown but not typed here. The event filter answers a mouse press on it
        // with a message.
        Edit("edtDateOfBirth")->setReadOnly(true);
        Edit("edtDateOfBirth")->installEventFilter(this);
        connect(FullYear(), &QAbstractButton::clicked, this, [this] { ApplyFullYear(); });
        connect(Box("chkLivedApart"), &QAbstractButton::clicked, this, [this] { ApplyFullYear(); });
        // The clicked signal comes from the user's own click and not from setChecked, so when
        // SexTicked unticks the other box it does not call itself again.
        connect(Box("chkMale"), &QAbstractButton::clicked, this, [this](bool ticked) { SexTicked(ticked, true); });
        connect(Box("chkFemale"), &QAbstractButton::clicked, this, [this](bool ticked) { SexTicked(ticked, false); });
        OffsetSpouse::StoreDatesAsLeft(*this);
        OffsetSpouse::RecalculateWhenGone(*this, FullYear(), fullYearChecked, prevHasSpouseOnFirstDay);
    }

    void FormShow(QObject*)
    {
        namespace U = Qn41_02BUnit;
        Control<QWidget>("stxVIWarningMsg")->setVisible(VisionImpairedActive);
        auto* sexNote = Control<TTextLbl>("stxSpouseSex");
        sexNote->hide();
        SetYesNoHandler(&TQ41_02B::UserYesNo);
        // The box is read-only, so its text is refreshed from the stored date on each show.
        Edit("edtDateOfBirth")->setText(GetFieldStr(SpouseDateOfBirthField));
        const QString caption = TVariableManager::ReplaceVariables(QString::fromUtf8(U::FullYearCaption));
        FullYear()->setText(caption);
        FullYear()->setAccessibleName(caption);
        // With a sex already recorded the boxes stay locked as the constructor left them, and the
        // focus is not moved.
        if (!IsSpouseSexEntered()) {
            Box("chkMale")->setEnabled(true);
            Box("chkFemale")->setEnabled(true);
            Box("chkMale")->setFocus(Qt::OtherFocusReason);
        }
        // For vision impaired users the sex is also given as text, with the place where it can be
        // changed. With chkMale ticked the sentence reads "your spouse is Male".
        if (VisionImpairedActive && (Box("chkMale")->isChecked() || Box("chkFemale")->isChecked())) {
            const QString sex = Box("chkMale")->isChecked() ? QStringLiteral("Male") : QStringLiteral("Female");
            sexNote->BodyText().append(TVariableManager::ReplaceVariables(QString::fromUtf8(U::SexNote).arg(sex)));
            sexNote->Refresh();
            sexNote->show();
        }
        // Reset on each show; CheckValid deals with it again when the user goes back with a date
        // filled in.
        SetFieldUnchecked(SpousePartYearField);
        ApplyFullYear();
        // Both values are taken last, after ApplyFullYear has set up the date boxes, so they
        // describe the page as the user first finds it.
        fullYearChecked = FullYear()->isChecked();
        prevHasSpouseOnFirstDay = OnFirstDay();
    }

    // The order matters: the period comes first, then the way out by Back, then the details in the
    // order they stand on the page. Each refusal names the control to return to, and the user sees
    // one message at a time.
    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = Qn41_02BUnit;
        // Stands before the Back test, so the period is checked even for a user who is going back.
        if (!CheckSpousePeriod(*this, U::DatePolicy))
            return;
        const bool fromDated = !IsDateNull(Edit("fromTaxEdit")->text());
        const bool toDated = !IsDateNull(Edit("toTaxEdit")->text());
        // Going back needs none of the spouse's details. If either date is filled in, the
        // part-year and full-year fields are settled together before leaving.
        if (LeavingByBack()) {
            if (fromDated || toDated)
                SetYesNoBoxes(SpousePartYearField, SpouseFullYearField, true);
            return;
        }
        QAbstractButton* male = Box("chkMale");
        QAbstractButton* female = Box("chkFemale");
        // Enabled boxes mean that FormShow found no recorded sex. When they are locked, the sex is
        // already known and is not asked for again.
        if (male->isEnabled() && female->isEnabled() && !male->isChecked() && !female->isChecked())
            return RefuseLeave(QStringLiteral("Spouse's sex must be entered before continuing."), male);
        // A family name switches on the later demands for birth date, taxable income and trust
        // income. A ticked sex demands the name, so a spouse whose sex is known cannot be left
        // unnamed.
        const bool named = !Text("edtFamilyName").isEmpty();
        if ((male->isChecked() || female->isChecked()) && !named)
            return RefuseLeave(QStringLiteral("Enter your spouse's family name."), Edit("edtFamilyName"));
        // One of the three is enough here; a single date without its partner is a matter for the
        // period check above.
        if (!FullYear()->isChecked() && !fromDated && !toDated)
            return RefuseLeave(QStringLiteral("No period has been entered."), FullYear());
        if (named && Text("edtDateOfBirth").isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's date of birth."), Edit("edtDateOfBirth"));
        if (named && Text("edtTaxableIncome").isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's taxable income. If it is zero, enter '0'."),
                               Edit("edtTaxableIncome"));
        if (named && Text("edtTrustIncome").isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's share of trust income. If it is zero, enter '0'."),
                               Edit("edtTrustIncome"));
        // The two pension amounts depend on the period and not on the name: a ticked full year or
        // a filled Date To makes both due. A blank is refused, while '0' is accepted as an answer.
        const bool amountsDue = FullYear()->isChecked() || !SpousePeriod::IsBlank(Edit("toTaxEdit")->text());
        if (amountsDue && Text("edtPensions").isEmpty())
            return RefuseLeave(QStringLiteral("Enter the amount of Australian government pensions received by your "
                                              "spouse. If it is zero, enter '0'."),
                               Edit("edtPensions"));
        if (amountsDue && Text("edtExemptPension").isEmpty())
            return RefuseLeave(QStringLiteral("Enter your spouse's exempt pension income. If it is zero, enter '0'."),
                               Edit("edtExemptPension"));
        // Compares the trimmed text, so "0" counts as a zero but "0.00" does not.
        const bool zeroIncome = Text("edtTaxableIncome") == QLatin1String("0");
        // Asked only for a named spouse and only while the flag is unticked. If both amounts are
        // "0", the focus goes to the taxable income.
        if (named && !FieldChecked(U::ZeroWarningShownField) && (zeroIncome || Text("edtExemptPension") == QLatin1String("0"))) {
            // Ticked before the refusal, so the warning holds the user once: the first Next is
            // refused, and a second one with the same zeros goes through.
            SetFieldChecked(U::ZeroWarningShownField);
            RefuseLeave(QString::fromUtf8(U::ZeroWarning), Edit(zeroIncome ? "edtTaxableIncome" : "edtExemptPension"));
        }
    }

    // The answers are stored before the eligibility test, which is given nothing from the page and
    // so depends on the fields. Passing gives answer 1 and the next screen; failing empties the
    // offset fields, gives answer 2 and goes to the not entitled screen.
    void UserYesNo(QObject*)
    {
        namespace U = Qn41_02BUnit;
        StoreControls(nullptr);
        StoreAmount("edtTaxableIncome", 270);
        StoreAmount("edtExemptPension", 272);
        StoreAmount("edtPensions", 271);
        StoreAmount("edtTrustIncome", 809);
        if (CheckSATOElilibilty()) {
            SetTarget(NextScreen);
            SetFieldNum(U::AnswerField, 1);
        } else {
            for (const int field : U::OffsetFields)
                ClearField(field);
            SetFieldNum(U::AnswerField, 2);
            Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen + U::NotEntitledScreens);
        }
    }

    // The page's answers kept outside its bound controls, by every way off.
    void StoreControls(QObject*)
    {
        namespace U = Qn41_02BUnit;
        OffsetSpouse::StoreFullYearAnswer(FullYear(), Edit("toTaxEdit")->text());
        // The given name and the other names are two boxes on the page but go into one field.
        SetFieldStr(U::GivenNamesField, SpousePeriod::GivenNames(Edit("edtGivenName")->text(), Edit("edtOtherNames")->text()));
        // Written both ways, so that taking the tick away also removes one stored earlier.
        if (Box("chkLivedApart")->isChecked())
            SetFieldChecked(463);
        else
            SetFieldUnchecked(463);
        SetFieldStr(SpouseFamilyNameField, Text("edtFamilyName"));
    }

protected:
    // Returning true swallows the mouse press, so the date box never receives it; the focus goes
    // on to the taxable income instead. Other events, key presses among them, pass to the base
    // class.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Edit("edtDateOfBirth") && event->type() == QEvent::MouseButtonPress) {
            ShowChangeSpouseDateOfBirthMessage();
            Edit("edtTaxableIncome")->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return TQuestionScreen::eventFilter(watched, event);
    }

private:
    QAbstractButton* Box(const char* name) const { return Control<QAbstractButton>(name); }
    QLineEdit* Edit(const char* name) const { return Control<QLineEdit>(name); }
    // Trimmed, so a box holding only spaces counts as empty in the checks and in StoreAmount.
    QString Text(const char* name) const { return Trim(Edit(name)->text()); }
    QAbstractButton* FullYear() const { return Box("chkSpouseFullYear"); }

    bool OnFirstDay() const { return OffsetSpouse::OnFirstDay(*this, FullYear()); }

    // The full-year box decides whether the dates may be typed.
    void ApplyFullYear() { OffsetSpouse::ApplyFullYear(*this, FullYear()->isChecked()); }

    // Keeps the two boxes and their two fields exclusive. Ticking Male unticks Female, ticks field
    // 2078 and unticks 2079. Only a tick acts; the call for a box being unticked returns at once.
    void SexTicked(bool ticked, bool male)
    {
        namespace U = Qn41_02BUnit;
        if (!ticked)
            return;
        Box(male ? "chkFemale" : "chkMale")->setChecked(false);
        SetFieldChecked(male ? U::MaleField : U::FemaleField);
        SetFieldUnchecked(male ? U::FemaleField : U::MaleField);
    }

    // Keeps "not answered" apart from "zero": an empty box clears the field, while an entered 0 is
    // stored as a value.
    void StoreAmount(const char* name, int field)
    {
        if (Text(name).isEmpty())
            ClearField(field);
        else
            SetFieldVal(field, Control<TTaxEdit>(name)->NumValue());
    }

    // The state on arrival, set at the end of FormShow. Until the page has been shown both are
    // false.
    bool fullYearChecked = false;
    bool prevHasSpouseOnFirstDay = false;
};

QARN_REGISTER_SCREEN(Qn41_02B, TQ41_02B, QARN_SCREEN_HANDLER(TQ41_02B, FormShow),
                     QARN_SCREEN_HANDLER(TQ41_02B, UserYesNo), QARN_SCREEN_HANDLER(TQ41_02B, CheckValid),
                     QARN_SCREEN_HANDLER(TQ41_02B, StoreControls))
