// Page 225: the spouse's sex, names, date of birth and the period of the relationship.
#include "screens/common/QuestionScreen.h"
#include "screens/income/SpouseCommon.h"

#include "Morvik/TaxCheckBox.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldCatalogue.h"
#include "core/ReviewLabels.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Wel_06gUnit {

// Takes the spouse's details and the period of the relationship, and decides whether the user may
// leave. The date edits and the full-year box are handed to a TSpousePeriod, which handles date
// exits and checks the period, while this class tests the rest. CheckValid asks for less on Back
// than on the way forward. StoreControls joins the given names into one field and marks a part
// year once a date is present.
constexpr int GivenNamesField = 263;
// The markers in angle brackets are replaced in FormShow, which is why the box starts with an
// empty text. The dash is not ASCII, so the caption has to be read as UTF-8.
const char* const FullYearCaption = "Tick the box if you had a spouse for the full year – 01/07/<@LastYear> to <@EndTaxYear>";

// The label holds two alternative sections, and the constructor selects the second, for one
// spouse.
const TControlDef Sex[] = {
    {.kind = TCtl::Text,
     .name = "InformationTextLbl",
     .text = "<s1>If you had more than one spouse during the year, enter the details of your spouse on "
             "<@EndTaxYear_Long>, or of your last spouse during the year.\n<s2>Enter the details of the person who was "
             "your spouse on <@EndTaxYear_Long>."},
    {.kind = TCtl::Text, .name = "lblSex", .text = "Spouse's sex"},
    {.kind = TCtl::Check, .name = "chkMale", .tag = SpouseIsMaleField, .field = dtCheckBox, .text = "Male"},
    {.kind = TCtl::Check, .name = "chkFemale", .tag = SpouseIsFemaleField, .field = dtCheckBox, .text = "Female"},
};

// Follows the name rows, which SpouseNameRows supplies between Sex and this table.
const TControlDef Period[] = {
    DateRow("tedDOB", SpouseDateOfBirthField, "Spouse's date of birth (dd/mm/yyyy)"),
    {.kind = TCtl::Check, .name = "spouseFullYearCheckBox", .text = ""},
    {.kind = TCtl::Text,
     .name = "PeriodTextLbl",
     .text = "If you did not have a spouse for the full year, enter the dates you had a spouse between "
             "<@StartTaxYear_Long> and <@EndTaxYear_Long>."},
    DateRow("tedFrom", SpouseFromField, "From"),
    DateRow("tedTo", SpouseToField, "To"),
    SpouseDefinitionRow,
};

// Back lets a half-entered period through only when it is consistent.
const TSpousePeriodTexts BackTexts = {
    "If Date From is entered then it must be within the current year.",
    "If Date From is entered then Date To must also be entered.\r\n\r\nIf Date To is the end of the year, enter "
    "30/06/2015.",
    "If Date To is entered then it must be within the current year.",
    "If Date To is entered then Date From must also be entered.\r\n\r\nIf Date From is the start of the year, enter "
    "01/07/2014.",
};
// The texts go by position: From outside the year, To missing, To outside the year, From missing.
// A new text has to keep to that order in both sets.
const TSpousePeriodTexts NextTexts = {
    "If Date From is entered then it must be within the current year.",
    "If Date From is entered then Date To must also be entered. \r\n\r\nIf Date To is the end of the year, enter "
    "30/06/2015.",
    "If Date To is entered then it must be within the current year.     ",
    "If Date To is entered then Date From must also be entered.\r\n\r\nIf Date From is the start of the year, enter "
    "01/07/2014.",
};

} // namespace Wel_06gUnit

class TWelcome06g : public TQuestionScreen {
public:
    explicit TWelcome06g(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Wel_06gUnit;
        // The three calls set the order on the page: sex, names, then birth date and period.
        BuildForm(Sex);
        BuildForm(SpouseNameRows("FamilyNameTaxEdit", "GivenNameTaxEdit", "OtherNamesTaxEdit"));
        BuildForm(Period);
        fMale = Control<TTaxCheckBox>("chkMale");
        fFemale = Control<TTaxCheckBox>("chkFemale");
        fFamily = Control<TTaxEdit>("FamilyNameTaxEdit");
        fDOB = Control<TTaxEdit>("tedDOB");
        fFrom = Control<TTaxEdit>("tedFrom");
        fTo = Control<TTaxEdit>("tedTo");
        // Needs fFrom and fTo to have been found already, as both are handed over here.
        fPeriod = new TSpousePeriod(this, Control<TTaxCheckBox>("spouseFullYearCheckBox"), fFrom, fTo,
                                    Control<TTextLbl>("PeriodTextLbl"));
        connect(fMale, &QAbstractButton::clicked, this, [this] { SpouseSexClick(fMale, fFemale, true); });
        connect(fFemale, &QAbstractButton::clicked, this, [this] { SpouseSexClick(fFemale, fMale, false); });
        // The lambdas read fPeriod when an edit is left, not when they are made. Each passes the
        // field number that belongs to its edit.
        fDOB->OnExit = [this](QObject*) { fPeriod->DateExit(fDOB, SpouseDateOfBirthField); };
        fFrom->OnExit = [this](QObject*) { fPeriod->DateExit(fFrom, SpouseFromField); };
        fTo->OnExit = [this](QObject*) { fPeriod->DateExit(fTo, SpouseToField); };
        Control<TTextLbl>("InformationTextLbl")->SetCurrentSection(2);
        OnDestroy = [this](QObject*) { fPeriod->Recalculate(); };
    }

    void FormShow(QObject*)
    {
        fPeriod->FullYear()->setText(TVariableManager::ReplaceVariables(QString::fromUtf8(Wel_06gUnit::FullYearCaption)));
        // Without spouse details there is no first day to compare with.
        fPeriod->Show(!GetFieldStr(SpouseFamilyNameField).isEmpty());
    }

    void UserYesNo(QObject*)
    {
        using namespace Wel_06gUnit;
        RemoveReviewLabelVisible(QStringLiteral("TWelcome06i"));
        // The next page is the one for the refund account.
        SetTarget(227);
    }

    // The joined given names and the part year, by every way off.
    void StoreControls(QObject*)
    {
        using namespace Wel_06gUnit;
        // Cleared first, so that names joined earlier do not remain when the family name has since
        // been emptied.
        ClearField(GivenNamesField);
        if (!fFamily->text().isEmpty())
            SetFieldStr(GivenNamesField, JoinGivenNames(Control<TTaxEdit>("GivenNameTaxEdit")->text(),
                                                        Control<TTaxEdit>("OtherNamesTaxEdit")->text()));
        // A single date is enough: with only From filled, part year is ticked and full year is
        // not.
        if (fPeriod->AnyDate())
            SetYesNoBoxes(SpousePartYearField, SpouseFullYearField, true);
    }

    // Holds on Back too, with a lighter set of tests.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Wel_06gUnit;
        // Starts as refused, and only the last line allows leaving. Each early return therefore
        // keeps the page open, and a new test needs no more than its own return.
        ScreenValid = false;
        // Applies in both directions. A lone given name already calls for the date of birth, while
        // a blank page passes, so the user can go back from it.
        if (IsAnyDataEntered() && IsDateNull(fDOB->text()))
            return RefuseLeave(QStringLiteral("Enter your spouse's date of birth."), fDOB);
        QWidget* focus = nullptr;
        // On Back neither the family name nor a period is required; only a period that has been
        // started must be consistent.
        if (LeavingByBack()) {
            const QString message = fPeriod->Check(BackTexts, focus);
            if (!message.isEmpty())
                return RefuseLeave(message, focus);
            if (fPeriod->AnyDate())
                SetYesNoBoxes(SpousePartYearField, SpouseFullYearField, true);
        } else {
            // Going forward, the family name is required even if the rest of the page is blank.
            if (fFamily->text().isEmpty())
                return RefuseLeave(QStringLiteral("Enter your spouse's family name."), fFamily);
            // Either the full-year box or at least one date must be given. With one date alone
            // this test passes, and the period check below deals with the missing partner.
            if (!fPeriod->FullYear()->isChecked() && fPeriod->BothDatesNull())
                return RefuseLeave(QStringLiteral("No period has been entered."), fPeriod->FullYear());
            const QString message = fPeriod->Check(NextTexts, focus);
            if (!message.isEmpty())
                return RefuseLeave(message, focus);
        }
        // dob is compared only if the text could be read as a date, thanks to the order of the two
        // conditions. With a year ending on 30/06/2015, that day itself passes and 01/07/2015 is
        // refused.
        TDateTime dob = 0;
        if (ReadSpouseDate(fDOB->text(), dob) && dob > TaxYearEnd())
            return RefuseLeave(QStringLiteral("Date of birth cannot be later than the end of the income year."), fDOB);
        ScreenValid = true;
    }

private:
    // The dates are tested with IsDateNull and not by their length, in line with the other date
    // tests of the page.
    bool IsAnyDataEntered() const
    {
        return fMale->isChecked() || fFemale->isChecked() || !fFamily->text().isEmpty()
               || !Control<TTaxEdit>("GivenNameTaxEdit")->text().isEmpty()
               || !Control<TTaxEdit>("OtherNamesTaxEdit")->text().isEmpty() || !IsDateNull(fDOB->text())
               || fPeriod->AnyDate();
    }

    // All of these are looked up or made in the constructor, before a handler can use them.
    TTaxCheckBox* fMale = nullptr;
    TTaxCheckBox* fFemale = nullptr;
    TTaxEdit* fFamily = nullptr;
    TTaxEdit* fDOB = nullptr;
    TTaxEdit* fFrom = nullptr;
    TTaxEdit* fTo = nullptr;
    TSpousePeriod* fPeriod = nullptr;
};

QARN_REGISTER_SCREEN(Wel_06g, TWelcome06g, QARN_SCREEN_HANDLER(TWelcome06g, FormShow),
                     QARN_SCREEN_HANDLER(TWelcome06g, UserYesNo), QARN_SCREEN_HANDLER(TWelcome06g, CheckValid),
                     QARN_SCREEN_HANDLER(TWelcome06g, StoreControls))
