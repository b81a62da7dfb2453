// Page 3202: the worksheet of one employer's share scheme (kind 1985). A worksheet with
// any data needs the employer and its amounts, the TFN amounts withheld within half the
// taxed-upfront and deferral discounts, and foreign discounts with their tax within the
// discounts.
#include "screens/common/QuestionScreen.h"
#include "screens/income/PaymentSummaryWorksheet.h"

#include "QarnFramework/Common/StrProc.h"
#include "calc/CalcIncomeTotals.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace EmployeeShareSchemes_02Unit {

// The same kind goes to PrepareWorksheet, to the clearing of the downloaded marker and to the
// record id row, so the three refer to one sort of worksheet.
constexpr int ESSKind = 1985;
constexpr int AnotherSchemePage = 3204;
const QString ItemMarker = QStringLiteral("TEmployeeShareSchemes_01");
const QString DataMarker = QStringLiteral("TEmployeeShareSchemes_02|");

// The enumerators are positions in ESSEditNames, so the two lists must keep the same order.
// Withheld, for instance, is 6, and entry 6 counted from zero is edtWithheld. A new edit goes into
// both at the same place.
enum TESSEdit { Name, ABN, Eligible, NotEligible, Deferral, Pre2009, Withheld, ForeignDiscount, ForeignTaxPaid };
const char* const ESSEditNames[] = {"edtEmployerName",  "edtEmployerABN", "edtEligibleReduction",
                                    "edtNotEligibleReduction", "edtDeferralDiscount", "edtAssDiscount",
                                    "edtWithheld",      "edtForeignDiscount", "edtForeignTaxPaid"};
// The seven money edits, that is all but the name and the ABN. CheckValid treats the worksheet as
// having amounts when at least one of these is defined.
const TESSEdit Amounts[] = {Eligible, NotEligible, Deferral, Pre2009, Withheld, ForeignDiscount, ForeignTaxPaid};

// Whole dollar edits take digits only and up to 8 characters. The two edits that keep cents also
// take a comma and a point and up to 11 characters, which leaves room for 8 digits, the point and
// two decimals, as in 12345678.90.
const char* const Dollars = "0..9";
const char* const Cents = "0..9,.";

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the discounts as they appear on your employee share scheme statement.\nYou must complete a new "
             "worksheet for each employer with whom you participated in an employee share scheme."},
    {.kind = TCtl::Edit,
     .name = "edtEmployerName",
     .tag = 719,
     .field = dtString,
     .text = "Employer's name",
     .validChars = "A..Z,a..z,0..9,-, ,'",
     .maxLength = 30},
    {.kind = TCtl::Edit,
     .name = "edtEmployerABN",
     .tag = 711,
     .field = dtString,
     .text = "Employer's Australian business number",
     .validChars = "0..9",
     .maxLength = AbnEditLength,
     .numeric = ntABN},
    {.kind = TCtl::Text, .name = "lblDetails", .text = "<bold>Employee share scheme details</bold>"},
    {.kind = TCtl::Text, .name = "lblUpfront", .text = "Discount from taxed-upfront scheme"},
    {.kind = TCtl::Edit,
     .name = "edtEligibleReduction",
     .tag = 712,
     .field = dtCurrency,
     .text = "Eligible for reduction",
     .validChars = Dollars,
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edtNotEligibleReduction",
     .tag = 713,
     .field = dtCurrency,
     .text = "Not eligible for reduction",
     .validChars = Dollars,
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edtDeferralDiscount",
     .tag = 714,
     .field = dtCurrency,
     .text = "Discount from deferral schemes",
     .validChars = Dollars,
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edtAssDiscount",
     .tag = 715,
     .field = dtCurrency,
     .text = "Discount on qualifying ESS interests acquired pre 1 July 2009 and 'cessation time' occurred during the "
             "financial year",
     .validChars = Dollars,
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edtWithheld",
     .tag = 716,
     .field = dtCurrencyCnt,
     .text = "TFN amounts withheld from discounts",
     .validChars = Cents,
     .maxLength = 11,
     .numeric = ntCurrencyCnt},
    {.kind = TCtl::Text, .name = "lblForeign", .text = "Show any foreign source discounts and foreign tax paid below"},
    {.kind = TCtl::Edit,
     .name = "edtForeignDiscount",
     .tag = 717,
     .field = dtCurrency,
     .text = "Foreign source discounts",
     .validChars = Dollars,
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edtForeignTaxPaid",
     .tag = 718,
     .field = dtCurrencyCnt,
     .text = "Foreign tax paid",
     .validChars = Cents,
     .maxLength = 11,
     .numeric = ntCurrencyCnt},
    RecordIdRow(DownloadedRecordIdField(ESSKind)),
};

const QString ForeignAboveDiscounts = QStringLiteral(
    "The amount of 'Foreign source discounts' must not be greater than the total of 'Discount from taxed-upfront "
    "scheme - eligible for reduction', 'Discount from taxed-upfront scheme - not eligible for reduction', 'Discount "
    "from tax-deferred scheme' and 'Discount on ESS interests acquired before 1 July 2009 and 'cessation time' "
    "occurred during the financial year'.");
const QString WithheldAboveHalf = QStringLiteral(
    "The amount you entered at 'TFN amounts withheld from discounts' cannot be greater than 50% of the total of "
    "'Discount from taxed-upfront scheme - eligible for reduction', 'Discount from taxed-upfront scheme - not eligible "
    "for reduction' and 'Discount from tax-deferred scheme'.");

// Amounts in ten-thousandths; EnteredZero is 11 of them.
constexpr MoneyMath::TAmount EnteredZeroValue{11};

} // namespace EmployeeShareSchemes_02Unit

// One worksheet is prepared when the form is created, its downloaded marker is dealt with on each
// show, and CheckValid guards the way out in either direction. UserYesNo then names page 3204, and
// the item is calculated when the form is destroyed.
class TEmployeeShareSchemes_02 : public TQuestionScreen {
public:
    explicit TEmployeeShareSchemes_02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(EmployeeShareSchemes_02Unit::Controls);
        Control<QWidget>("ItemId")->hide();
        // The calculation hangs on the form's end and not on a button, so it does not depend on
        // which way the page was left. The lambda captures nothing and so does not touch the form
        // that is going away.
        OnDestroy = [](QObject*) { CalculateESS(); };
    }

    void ChildFormCreate(QObject*)
    {
        if (Host())
            Host()->PrepareWorksheet(EmployeeShareSchemes_02Unit::ESSKind);
    }

    void FormShow(QObject*)
    {
        using namespace EmployeeShareSchemes_02Unit;
        InterviewWindowHooks().SetAdditionalInfoMenuEnabled(false);
        ClearDownloadedWorksheetMarker(*this, ESSKind, DataMarker, ItemMarker, 720);
    }

    void UserYesNo(QObject*)
    {
        // The sender is not looked at, so the target is 3204 however the handler was reached. The
        // data marker goes first and the item marker second, the same order as in FormShow.
        ClearPrefilledBeforeMarker(*this, EmployeeShareSchemes_02Unit::DataMarker,
                                   EmployeeShareSchemes_02Unit::ItemMarker);
        SetTarget(EmployeeShareSchemes_02Unit::AnotherSchemePage);
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace EmployeeShareSchemes_02Unit;
        // The check starts as passed. The tests below run in order and the first failure returns,
        // so one attempt to leave gives at most one message, and later tests can build on the
        // earlier ones.
        ScreenValid = true;
        const TNamedEdits e(*this, ESSEditNames, "");
        // Returns nothing, so "return refuse(...)" both reports the problem, with the edit to go
        // back to, and ends the check.
        const auto refuse = [this, &e](const QString& message, TESSEdit focus) {
            RefuseLeave(message, e.Edit(focus), mtCustom);
        };
        // Becomes true on the first defined amount. A typed 0 counts as defined here, which is how
        // the messages below can ask for a '0' and accept it.
        bool values = false;
        for (const TESSEdit amount : Amounts)
            values = values || e.Defined(amount);
        const bool name = e.Defined(Name);
        const bool abn = e.Defined(ABN);
        if (!name && (abn || values))
            return refuse(QStringLiteral("You must enter Employer's name, as shown on your employee share scheme "
                                         "summary."),
                          Name);
        // Checked only when an ABN has been entered. By now the name is known to be there too,
        // because an ABN without a name was refused above.
        if (abn && !ValidABNNo(e.Edit(ABN)->text(), false, true))
            return refuse(QStringLiteral("Invalid Australian business number (ABN)."), ABN);
        // A name alone is let through; it is the name together with the ABN that makes the amounts
        // compulsory.
        if (name && abn && !values)
            return refuse(QStringLiteral("You must enter Employee share scheme details, as shown on your employee "
                                         "share scheme summary."),
                          Eligible);
        // The discounts acquired before 1 July 2009 are left out on purpose of this flag: they do
        // not make the withheld amount compulsory, and they do not count towards the half that
        // limits it further down.
        const bool upfrontOrDeferral = e.Defined(Eligible) || e.Defined(NotEligible) || e.Defined(Deferral);
        // Blank and zero are different answers. With 500 eligible for reduction and the withheld
        // edit blank the page is refused; with 0 typed there this test passes.
        if ((name || abn) && upfrontOrDeferral && !e.Defined(Withheld))
            return refuse(QStringLiteral("You must enter TFN amounts withheld from discounts. If no TFN amounts were "
                                         "withheld, enter '0'."),
                          Withheld);
        // Catches a withheld amount with no discount of any kind beside it. A pre-2009 discount is
        // enough to pass here, though the last test still measures the withheld amount against the
        // other three.
        if (name && abn && !upfrontOrDeferral && !e.Defined(Pre2009) && e.HeldValue(Withheld) > 0)
            return refuse(QStringLiteral("You must enter other Employee share scheme details, as shown on your "
                                         "employee share scheme summary."),
                          Eligible);
        const MoneyMath::TAmount foreign = e.Value(ForeignDiscount);
        // This test and the next tie the two foreign edits together. Tax, even a typed 0, needs a
        // discount above the entered zero, and such a discount needs the tax to be filled in,
        // where 0 will do. Comparing with EnteredZeroValue instead of 0 keeps a typed zero from
        // passing as a real amount.
        if (e.Defined(ForeignTaxPaid) && !(e.Defined(ForeignDiscount) && foreign > EnteredZeroValue))
            return refuse(QStringLiteral("The amount of 'Foreign source discounts' must be greater than $0 when an "
                                         "amount has been entered into 'Foreign tax paid'."),
                          ForeignDiscount);
        if (foreign > EnteredZeroValue && !e.Defined(ForeignTaxPaid))
            return refuse(QStringLiteral("Enter the foreign tax paid amount. If it is zero enter '0'."), ForeignTaxPaid);
        // The pre-2009 discount is kept out of this sum and added only for the foreign limit. With
        // 300, 200 and 500 here and 400 acquired before 2009, foreign discounts may reach 1,400,
        // while the withheld amount may reach only 500.
        const MoneyMath::TAmount upfront = e.Value(Eligible) + e.Value(NotEligible) + e.Value(Deferral);
        // Equal amounts pass. The focus goes to the first discount edit, not to the foreign one,
        // since the message concerns the whole group.
        if (foreign > EnteredZeroValue && foreign > upfront + e.Value(Pre2009))
            return refuse(ForeignAboveDiscounts, Eligible);
        const MoneyMath::TAmount withheld = e.Value(Withheld);
        // The withheld amount is doubled instead of the total being halved, so nothing has to be
        // rounded. Against a total of 1,001, an amount of 500.50 doubles to 1,001 and passes,
        // while 500.51 doubles to 1,001.02 and is refused.
        if (withheld > EnteredZeroValue && withheld.Times(2) > upfront)
            return refuse(WithheldAboveHalf, Withheld);
    }
};

// These four are the handlers offered to the shell. The calculation on destruction is absent
// because the constructor attaches it directly.
QARN_REGISTER_SCREEN(EmployeeShareSchemes_02, TEmployeeShareSchemes_02,
                     QARN_SCREEN_HANDLER(TEmployeeShareSchemes_02, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TEmployeeShareSchemes_02, FormShow),
                     QARN_SCREEN_HANDLER(TEmployeeShareSchemes_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TEmployeeShareSchemes_02, CheckValid))
