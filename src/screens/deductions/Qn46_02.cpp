// Page 7002: A1, the excepted net income worked out from its two steps as the user
// types. An excepted income of 0 taxes everything at the minors' rates, so leaving with
// it asks first, on Back too.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcHelpers.h"
#include "core/FieldStore.h"
#include "calc/OtherItemsRules.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn46_02Unit {

// Keeps the excepted net income in step with the two edits: a change to either text, and every
// showing of the page, runs DoCalc, which clears the stored result and the under-18 code and
// stores a new result only for a taxpayer under 18. CheckValid judges that stored result when the
// page is left, so it relies on DoCalc having run last. Next then writes the code M, which has to
// come after the last DoCalc because DoCalc would wipe it.
constexpr int ExceptedIncomeField = 511;
constexpr int DeductionsField = 512;
constexpr int UntickedOnCreateField = 2329;
constexpr int AdultAge = 18;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Excepted income is income taxed at the normal rates even for a minor: for example income from your "
             "work, some compensation and pension payments, and income from a deceased estate or a trust set up "
             "for you after a death or a court order."},
    {.kind = TCtl::Text, .name = "lblStep1", .text = "<T1>Step 1<.> The total of the excepted income shown on your tax return."},
    {.kind = TCtl::Edit, .name = "edtExceptedIncome", .tag = ExceptedIncomeField, .field = dtCurrency,
     .text = "Excepted income", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "lblStep2",
     .text = "<T1>Step 2<.> The deductions that relate to that income. Do not include tax withheld."},
    {.kind = TCtl::Edit, .name = "edtExceptedDeductions", .tag = DeductionsField, .field = dtCurrency,
     .text = "Deductions", .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "exceptedIncomeTextLbl",
     .text = "<@QarnCapitalized> has worked out your excepted net income to be <T1>$<V121><T0>."},
    {.kind = TCtl::Text,
     .name = "lblPrimaryProduction",
     .text = "If any of your excepted income is primary production income, you need to give additional "
             "information."},
};

const char* const BothFields = "You must complete both data fields on this screen.";
const char* const ZeroIncome = "You have entered '0' as your excepted income. All of \r\nyour income will be taxed at "
                               "the special rates \r\napplicable to minors. If this is correct, select 'OK'. "
                               "\r\nSelect 'Cancel' to enter the correct details of your \r\nexcepted income.";

// Age is taken at the end of the tax year, not today, so the answer does not depend on when the
// return is filled in. The int() drops any fraction: 17.9 counts as 17 and is under, 18.0 is not.
bool Under18()
{
    return int(ClientAge(StrToDate(QString(EndTaxYear)))) < AdultAge;
}

} // namespace Qn46_02Unit

class TQ46_02 : public TQuestionScreen {
public:
    explicit TQ46_02(QWidget* owner) : TQuestionScreen(owner)
    {
        // The controls have to exist before the loop below, since Step1() and Step2() look them up
        // by name.
        BuildForm(Qn46_02Unit::Controls);
        UseFieldReferences();
        // textChanged also fires when code sets the text, not just on typing, so a value loaded
        // into an edit after this point triggers the calculation too.
        for (TTaxEdit* edit : {Step1(), Step2()})
            connect(edit, &QLineEdit::textChanged, this, [this] { DoCalc(); });
    }

    void ChildFormCreate(QObject*) { SetFieldUnchecked(Qn46_02Unit::UntickedOnCreateField); }

    // Runs even if nothing is typed, so a result stored on an earlier visit is replaced by one
    // that fits the present age and amounts.
    void FormShow(QObject*) { DoCalc(); }

    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = Qn46_02Unit;
        const bool back = LeavingByBack();
        ScreenValid = true;
        // Blank means empty after trimming, so a typed 0 passes and spaces do not. Back may leave
        // the edits blank. The return keeps the zero question below from following this message.
        if (!back && (Trim(Step1()->text()).isEmpty() || Trim(Step2()->text()).isEmpty())) {
            RefuseLeave(QString::fromLatin1(U::BothFields), Step1(), mtError);
            return;
        }
        // The tests run left to right and the dialog is last, so it opens only for a stored zero
        // with something typed in at least one edit. Without the text test, going Back from an
        // untouched page could raise the question.
        if (GetFieldVal(ExceptedNetIncomeField) == EnteredZero &&
            (!Step1()->text().isEmpty() || !Step2()->text().isEmpty()) &&
            MessageDlg(QString::fromLatin1(U::ZeroIncome), mtWarning, mbOKCancel, 0) != mrOk) {
            // Any answer but OK, including closing the dialog, keeps the user here with the cursor
            // in step 1.
            ScreenValid = false;
            Step1()->setFocus(Qt::OtherFocusReason);
        }
    }

    void UserYesNo(QObject* sender)
    {
        // The code goes in only on Next. Returning to the page or changing an amount clears it
        // again through DoCalc, until Next is pressed once more.
        if (IsNext(sender))
            SetFieldStr(Under18CodeField, QStringLiteral("M"));
        SetTarget(NextQuestion);
    }

private:
    TTaxEdit* Step1() const { return Control<TTaxEdit>("edtExceptedIncome"); }
    TTaxEdit* Step2() const { return Control<TTaxEdit>("edtExceptedDeductions"); }

    void DoCalc()
    {
        namespace U = Qn46_02Unit;
        const double amount = ExceptedNetIncome(Step1()->NumValue(), Step2()->NumValue());
        // Both are cleared before the age test, so a taxpayer of 18 or more is left with neither
        // an old result nor an old code.
        ClearField(ExceptedNetIncomeField);
        ClearField(Under18CodeField);
        // A result of 0 is stored as EnteredZero, the value CheckValid compares with; any other
        // amount is stored as it is.
        if (U::Under18())
            SetFieldVal(ExceptedNetIncomeField, amount == 0 ? EnteredZero : amount);
        // Comes last so that the label is redrawn with the result just stored, not the one before
        // it.
        Control<TTextLbl>("exceptedIncomeTextLbl")->Refresh();
    }
};

QARN_REGISTER_SCREEN(Qn46_02, TQ46_02, QARN_SCREEN_HANDLER(TQ46_02, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ46_02, FormShow), QARN_SCREEN_HANDLER(TQ46_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQ46_02, UserYesNo))
