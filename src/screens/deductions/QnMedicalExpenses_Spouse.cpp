// Page 6306: the spouse's details for the income test of the net medical expenses
// offset. The first failed check ends the leave check.
#include "core/FieldCatalogue.h"
#include "screens/deductions/SpouseScreen.h"

#include "core/FieldStore.h"
#include "screens/deductions/MedicalExpenses.h"
#include "shell/ScreenClasses.h"

namespace QnMedicalExpenses_SpouseUnit {
constexpr int ConfirmedField = 2746;

const TControlDef Heading[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Check and complete your spouse's details and income.</bold>\n"
             "Your spouse's income decides the family income test of the net medical expenses offset."},
};

const TControlDef Amounts[] = {
    {.kind = TCtl::Edit, .name = "TaxEdit6", .tag = SpouseTaxableIncomeField, .field = dtCurrency,
     .text = "Spouse's taxable income", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit7", .tag = SpouseFringeBenefitsField, .field = dtCurrency,
     .text = "Spouse's total reportable fringe benefits amounts", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit8", .tag = SpouseExemptPensionField, .field = dtCurrency, .text = "Spouse's exempt pension income",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = SpouseReportableSuperField, .field = dtCurrency,
     .text = "Spouse's reportable super contributions", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit2", .tag = 2688, .field = dtCurrency,
     .text = "Spouse's tax-free government pensions", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit3", .tag = 2689, .field = dtCurrency,
     .text = "Spouse's target foreign income", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit4", .tag = 2690, .field = dtCurrency,
     .text = "Spouse's total net investment loss", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "TaxEdit5", .tag = 2691, .field = dtCurrency, .text = "Spouse's child support paid",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
};

const TSpouseCheckStep Steps[] = {
    {TSpouseCheck::FamilyName, "Enter your spouse's family name."},
    {TSpouseCheck::NoPeriod, "No period has been entered."},
    {TSpouseCheck::FromOutsideYear, "If Date From is entered then it must be within the current year."},
    {TSpouseCheck::FromWithoutTo,
     "If Date From is entered then Date To must also be entered.\r\n\r\nIf Date To is the end of the year, enter "
     "30/06/2015.",
     "toTaxEdit"},
    {TSpouseCheck::ToOutsideYear, "If Date To is entered then it must be within the current year."},
    {TSpouseCheck::ToBeforeFrom, "The Date To must be after the Date From.", "", true},
    {TSpouseCheck::ToWithoutFrom,
     "If Date To is entered then Date From must also be entered.\r\n\r\nIf Date From is the start of the year, enter "
     "01/07/2014."},
    {TSpouseCheck::Amount, "Enter your spouse's taxable income. If it is zero, enter '0'.", "", false,
     SpouseTaxableIncomeField},
};

const TSpouseCheckPolicy Policy{.steps = Steps, .toOutsideNeedsFrom = false};
} // namespace QnMedicalExpenses_SpouseUnit

class TQnMedicalExpenses_Spouse : public TSpouseScreen {
public:
    explicit TQnMedicalExpenses_Spouse(QWidget* owner)
        : TSpouseScreen(owner, QnMedicalExpenses_SpouseUnit::Heading, QnMedicalExpenses_SpouseUnit::Amounts)
    {
        FollowBoxesAsTyped();
    }

    void FormShow(QObject*)
    {
        SetFullYearCaption();
        ShowPartYearState();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        if (CheckSpousePeriod(*this, QnMedicalExpenses_SpouseUnit::Policy))
            StoreDates();
    }

    void UserYesNo(QObject*)
    {
        SetFieldChecked(QnMedicalExpenses_SpouseUnit::ConfirmedField);
        SetTarget(MedicalExpenses::PageAfterIncomeTests());
    }

    // The full-year answer and the joined given names, by every way off.
    void StoreControls(QObject*)
    {
        StoreFullYearAnswer();
        StoreGivenNames();
    }
};

QARN_REGISTER_SCREEN(QnMedicalExpenses_Spouse, TQnMedicalExpenses_Spouse,
                     QARN_SCREEN_HANDLER(TQnMedicalExpenses_Spouse, FormShow),
                     QARN_SCREEN_HANDLER(TQnMedicalExpenses_Spouse, CheckValid),
                     QARN_SCREEN_HANDLER(TQnMedicalExpenses_Spouse, UserYesNo),
                     QARN_SCREEN_HANDLER(TQnMedicalExpenses_Spouse, StoreControls))
