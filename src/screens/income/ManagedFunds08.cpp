// Page 305: the remaining labels of the managed fund statement that page 302 last left
// by Next (field 3028). Its own checks hold the trust credits and the foreign income of
// the statement together with what page 302 took.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxEdit.h"
#include "calc/CalcItem13.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "screens/income/ManagedFundsCommon.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QEvent>

namespace ManagedFunds08Unit {

using namespace ManagedFunds;

// 711, 712, 717, 718 and 719 have no edit on this page. CheckValid reads them from what is already
// stored or loaded and compares them with the amounts typed here.
constexpr int Page304 = 304;
constexpr int IT5ShownField = 1106;
constexpr int NPPIncome = 711;
constexpr int FrankedDist = 712;
constexpr int TotalGains = 717;
constexpr int Assessable = 718;
constexpr int OtherForeign = 719;

// The edit names double as lookup keys: the constructor, FormShow and CheckValid fetch some of
// these edits by literal name, so a rename has to be made there as well.
const TAmountRow TrustRows[] = {
    {"13L", "Primary production income", "edtPPIncome", 734, "edtPPIncomeTotal", 744, true},
    {"13X", "Other deductions relating to primary production distributions", "edtOtherDeductionsPPDist", 735,
     "edtOtherDeductionsPPDistTotal", 745},
    {"13P", "Credits for tax withheld where ABN not quoted", "edtCreditForTaxWithheld", 736,
     "edtCreditForTaxWithheldTotal", 746},
    {"13S", "Credits for tax paid by trustee", "edtCreditTaxPaidTrustee", 737, "edtCreditTaxPaidTrusteeTotal", 747},
    {"13A", "Foreign resident withholding credit", "edtForeignResWithholdingCdt", 738,
     "edtForeignResWithholdingCdtTotal", 748},
    {"13B", "National rental affordability scheme tax offset", "edtNatRentAffordTO", 740, "edtNatRentAffordTOTotal",
     749},
};
const TAmountRow ForeignRows[] = {
    {"19K", "CFC income", "edtCFCIncome", 741, "edtCFCIncomeTotal", 1102},
    {"20R", "Net foreign rent", "edtNetForeignRent", 742, "edtNetForeignRentTotal", 1100, true},
    {"20F", "Australian franking credits from a New Zealand franking company", "edtAusFrankCreditFromNZ", 743,
     "edtAusFrankCreditFromNZTotal", 1101},
};
// The column building, the focus set-up and the test for an empty page all walk this table, so a
// row added to either group takes part in each of them.
const TAmountGroup Groups[] = {
    {"<T1>Trust items<.>", TrustRows},
    {"<T1>Foreign source items<.>", ForeignRows},
};

const TControlDef Top[] = {
    {.kind = TCtl::Text,
     .name = "lblInstruction",
     .text = "<T1>This section is for items from managed funds only.<.>\nAmounts from other sources belong at items 13, "
             "18 or 20. Each statement needs a worksheet of its own. Show your share amount below.\nIf there is no "
             "amount to be shown, leave the field blank. Do not enter zero."},
    {.kind = TCtl::Edit,
     .name = "edtNameOfFundTaxEdit",
     .tag = 739,
     .field = dtString,
     .text = "Fund name (not sent to the KVO)",
     .maxLength = 30},
    SourceRow,
    HoldersRow,
};
const TControlDef Bottom[] = {
    IT5NoteRow,
};
const char* const InfoFields[] = {"edtSource", "edtNoAcctHolders"};

const QString NoAdditional = QStringLiteral(
    "You have not entered any additional information for this managed fund. Do you wish to enter additional data "
    "relating to this managed fund?");
const QString WithholdingAlone = QStringLiteral(
    "Trust credits have been entered at 13A without trust income at 13U or total current year capital gains at 18H. "
    "Before you can lodge your return, you must complete 13U or 18H either on the previous screen or at item 13 - "
    "Trusts or 18 - Capital gains.");
const QString TrusteeCreditAlone = QStringLiteral(
    "Trust credits or deductions cannot be shown unless trust income is also shown - complete Label 13U - Non primary "
    "production income or Label 13C - Franked distributions on the previous screen.");
const QString ForeignBelow = QStringLiteral(
    "Assessable foreign source income (label 20E) cannot be less than the sum of Other net foreign source income "
    "(label 20M) and Net foreign rent (label 20R). Make the necessary adjustments before continuing. \n\nThe amount at "
    "20E is not included in your taxable income.");

// A value of statement k as stored (k from 0); 0 when it has none.
double StoredValue(int k, int field)
{
    QVariant value;
    GetWorkSheetSingletonAttribute(StatementKind, k, field, value);
    return value.typeId() == QMetaType::Double ? value.toDouble() : 0;
}

// Tests presence, not size: a stored 0 has the text "0" and therefore holds, while a missing or
// empty value does not. The index k counts from 0.
bool StoredHolds(int k, int field)
{
    QVariant value;
    GetWorkSheetSingletonAttribute(StatementKind, k, field, value);
    return value.isValid() && !value.toString().isEmpty();
}

} // namespace ManagedFunds08Unit

// Leaving takes two steps that share fNextPressed: UserYesNo stores the fields and notes a press
// of Next, then CheckValid uses that note to decide whether the checks against page 302 apply.
class TQManagedFunds08 : public ManagedFunds::TStatementPage {
public:
    explicit TQManagedFunds08(QWidget* owner)
        : TStatementPage(owner, ManagedFunds08Unit::Groups, ManagedFunds08Unit::InfoFields,
                         ManagedFunds08Unit::IT5ShownField, "edtPPIncome")
    {
        using namespace ManagedFunds08Unit;
        // The controls must be built before the lines below, which fetch them by name and use the
        // result without a null test.
        BuildForm(Top);
        BuildAmountColumns(*this, Groups);
        BuildForm(Bottom);
        // The fund name is shown here for orientation and cannot be changed on this page.
        Name()->setReadOnly(true);
        Name()->SetVIText(QStringLiteral("Fund name; not sent to the KVO"));
        Edit("edtAusFrankCreditFromNZ")->OnExit = [this](QObject* sender) { IT5FieldsExit(sender); };
        for (TTaxEdit* edit : InfoEdits())
            edit->installEventFilter(this);
    }

    void FormCreate(QObject*)
    {
        using namespace ManagedFunds08Unit;
        // The statement to open is taken from Page305StatementNo, which counts from 1; CheckValid
        // subtracts 1 from the same field for its stored reads. It comes first so that the
        // following steps find the right worksheet prepared.
        if (TInterviewForm* host = Host())
            host->PrepareSpecificWorksheet(int16_t(StatementKind), int16_t(GetFieldVal(Page305StatementNo)), true, true);
        MakeInfoFieldsFocusable(*this, Groups, {"edtNameOfFundTaxEdit", "edtSource", "edtNoAcctHolders"});
        ShowTotalColumn(*this, Groups);
        fNextPressed = false;
        Control<TTextLbl>("lblIT5")->setVisible(FieldChecked(IT5ShownField));
    }

    void FormShow(QObject*)
    {
        using namespace ManagedFunds08Unit;
        Control<TTextLbl>("lblIT5")->FMSetText({IT5Note});
        // With the vision impaired mode active, the focus is left where it is.
        if (!VisionImpairedActive)
            Edit("edtPPIncome")->setFocus(Qt::OtherFocusReason);
        // The exit handling is run once by hand, so the page reflects an amount that was already
        // there and not just one typed now.
        IT5FieldsExit(Edit("edtAusFrankCreditFromNZ"));
        if (!IsNULL(PrefillSeqField))
            RemoveDataReviewLabelVisible(StatementMarker("TQManagedFunds08", int(GetFieldVal(PrefillSeqField))));
    }

    void UserYesNo(QObject* sender)
    {
        // The typed amounts must be in the fields before SetTrustsFields runs. Both steps happen
        // for any button, so going back keeps the entries too; the target and the flag are set for
        // Next alone.
        if (TInterviewForm* host = Host())
            host->UpdateTaxFieldsFromForm();
        SetTrustsFields();
        if (IsNext(sender)) {
            fNextPressed = true;
            SetTarget(ManagedFunds08Unit::Page304);
        }
        ManagedFunds::ReviewMarkerCheck(*this);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace ManagedFunds08Unit;
        ScreenValid = true;
        // Emptiness is judged by the text, so a typed 0 counts as an entry and suppresses the
        // question.
        bool allEmpty = true;
        for (const auto& group : Groups)
            for (const auto& row : group.rows)
                allEmpty = allEmpty && Edit(row.shareName)->text().isEmpty();
        if (allEmpty) {
            // Yes means the user wants to add data, so the page stays open with the focus on the
            // first amount. Any other answer clears Page305Box and carries on. The question comes
            // before the Next test, so it can appear when leaving another way.
            if (qarnMessageDlg(NoAdditional, mtWarning, mbYesNo, 0, QarnCaption) == mrYes) {
                Edit("edtPPIncome")->setFocus(Qt::OtherFocusReason);
                ScreenValid = false;
                return;
            }
            ClearField(Page305Box);
        }
        if (!fNextPressed)
            return;
        // Reset before the checks, so that after a refusal the flag is set again only by a new
        // press of Next.
        fNextPressed = false;
        const int k = int(GetFieldVal(Page305StatementNo)) - 1;
        using ManagedFunds::TypedAmount;
        // Each credit on its own: a typed 0 is a credit.
        if (Edit("edtForeignResWithholdingCdt")->NumValue() > 0 && !StoredHolds(k, NPPIncome) &&
            !StoredHolds(k, TotalGains))
            return Refuse(WithholdingAlone, Edit("edtForeignResWithholdingCdt"));
        // The two credits accept different income. With 50 typed in both and only total gains
        // (717) stored, the withholding check above passes but this one refuses, since it looks
        // for 711 or 712. The first refusal returns, so one message appears at a time.
        if (Edit("edtCreditTaxPaidTrustee")->NumValue() > 0 && !StoredHolds(k, NPPIncome) &&
            !StoredHolds(k, FrankedDist))
            return Refuse(TrusteeCreditAlone, Edit("edtCreditTaxPaidTrustee"));
        // 20E and 20M come from the fields, the rent from the edit. By the rule in ForeignBelow,
        // 20E of 100 with 20M of 60 and rent of 50 is refused, as 110 exceeds 100. This check also
        // runs when all edits here are empty.
        if (ForeignIncomeBelow(GetFieldVal(Assessable), GetFieldVal(OtherForeign),
                               TypedAmount(Edit("edtNetForeignRent"))))
            return Refuse(ForeignBelow, Edit("edtNetForeignRent"));
    }

private:
    TTaxEdit* Name() const { return Control<TTaxEdit>("edtNameOfFundTaxEdit"); }
    // Callers use the result without a null test, so the name passed in must belong to an edit
    // built from Top or Groups.
    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }

    // Set by UserYesNo on Next, cleared by FormCreate and by CheckValid once it has been read.
    bool fNextPressed = false;
};

QARN_REGISTER_SCREEN(ManagedFunds08, TQManagedFunds08, QARN_SCREEN_HANDLER(TQManagedFunds08, FormCreate),
                     QARN_SCREEN_HANDLER(TQManagedFunds08, FormShow), QARN_SCREEN_HANDLER(TQManagedFunds08, UserYesNo),
                     QARN_SCREEN_HANDLER(TQManagedFunds08, CheckValid))
