// Page 7813: one worksheet per partnership (kind 2064) saying how much of the taxpayer's
// distribution from it is business income. Partnerships of item 13 get theirs on every
// visit ("AUTO-FILL"); others are entered by the user ("MANUAL"). The worksheet list's
// hooks refuse leaving an unfinished worksheet and never delete an auto-filled one.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/AmountSums.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/WorksheetStore.h"
#include "screens/deductions/SuperCoPartnerships.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>
#include <QtWidgets/QListWidget>

namespace QnSuperCoContribution_14Unit {

namespace P = SuperCoPartnerships;

constexpr int DeductionsSummaryPage = 7815;
const char* const NameChars = "A..Z,a..z,0..9,-, ,'";

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Complete a worksheet for each partnership you received a distribution from. Partnerships shown at "
             "item 13 of your tax return are filled in for you."},
    {.kind = TCtl::Edit,
     .name = "edPartnershipName",
     .tag = P::NameField,
     .field = dtString,
     .text = "Partnership name",
     .validChars = NameChars,
     .maxLength = 30},
    {.kind = TCtl::Edit,
     .name = "edPrimaryProduction",
     .tag = P::PPField,
     .field = dtCurrency,
     .text = "Primary production",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edNonPrimaryProduction",
     .tag = P::NPPField,
     .field = dtCurrency,
     .text = "Non-primary production",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edForeignIncome",
     .tag = P::ForeignField,
     .field = dtCurrency,
     .text = "Partnership related foreign income",
     .validChars = "-,0..9",
     .maxLength = 9,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edTotal",
     .tag = P::TotalField,
     .field = dtCurrency,
     .text = "Total partnership distribution",
     .numeric = ntCurrency},
    {.kind = TCtl::Text, .name = "lblSource", .text = "What is the source of this partnership's income?"},
    {.kind = TCtl::Radio,
     .name = "rbBusiness",
     .tag = P::BusinessField,
     .field = dtCheckBox,
     .text = "All from carrying on a business"},
    {.kind = TCtl::Radio,
     .name = "rbInvestmentIncome",
     .tag = P::InvestmentField,
     .field = dtCheckBox,
     .text = "All investment income"},
    {.kind = TCtl::Radio,
     .name = "rbMixture",
     .tag = P::MixtureField,
     .field = dtCheckBox,
     .text = "A mixture of both"},
    {.kind = TCtl::Radio, .name = "rbHidden"},
    {.kind = TCtl::Edit,
     .name = "edBusinessPortion",
     .tag = P::PortionField,
     .field = dtCurrency,
     .text = "Enter the portion of the 'Total partnership distribution' that only relates to business income or "
             "loss for this partnership",
     .validChars = "-,0..9",
     .maxLength = 9,
     .numeric = ntCurrency},
    {.kind = TCtl::Check, .name = "cbAutoFilled", .tag = P::AutoFilledField, .field = dtCheckBox},
    {.kind = TCtl::Check, .name = "cbReviewed", .tag = P::ReviewedField, .field = dtCheckBox},
    {.kind = TCtl::Check, .name = "cbLinked", .tag = P::LinkedField, .field = dtCheckBox},
};

const QString NameMessage = QStringLiteral("You must enter a name for the Partnership.");
const QString ForeignMessage = QStringLiteral(
    "You must enter a 'Partnership related foreign income' amount. If there is no income amount for this, enter '0'.");
const QString SourceMessage =
    QStringLiteral("You must choose one of the options for the source of the partnership's income.");
const QString PortionMessage = QStringLiteral(
    "You must enter an amount for 'Enter the portion of the 'Total partnership distribution' that only relates to "
    "business income or loss for this partnership'. If there is no income amount, enter '0'. Enter negative "
    "amounts for losses.");
const QString DeductionsMessage =
    QStringLiteral("You must complete a deductions worksheet for this Partnership worksheet before selecting another. "
                   "Select 'Next'.");
const QString Item13Message = QStringLiteral(
    "You must complete a worksheet for all existing partnerships as entered in item 13 Partnership before starting "
    "a new partnership worksheet. Select 'Next' or a worksheet in the existing Worksheets navigator to view the next "
    "existing partnership.");
const QString InvestmentQuestion =
    QStringLiteral("Choosing 'All investment income' will result in the Partnership deductions worksheet being "
                   "deleted. Are you sure you want change the source of this partnership?");
const QString DeleteQuestion =
    QStringLiteral("Are you sure you want to delete the selected worksheet?\n\nDeleting this worksheet will also "
                   "delete any partnership business deductions entered for this worksheet.");
const QString Caption = QStringLiteral("Qarn 2015");

} // namespace QnSuperCoContribution_14Unit

class TQSuperCoContribution_14 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_14(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnSuperCoContribution_14Unit;
        BuildForm(Controls);
        for (const char* hidden : {"rbHidden", "cbAutoFilled", "cbReviewed", "cbLinked"})
            Control<QWidget>(hidden)->hide();
        for (const char* radio : {"rbBusiness", "rbInvestmentIncome", "rbMixture"})
            Control<TTaxRadioButton>(radio)->SetUnCheckedBugFixButton(Radio("rbHidden"));
        Box("edForeignIncome")->OnExit = [this](QObject*) { AmountExit(); };
        Box("edPartnershipName")->OnExit = [this](QObject*) { edPartnershipNameExit(); };
        for (const char* radio : {"rbBusiness", "rbMixture", "rbHidden"})
            connect(Radio(radio), &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    RadioButtonsChange();
            });
        connect(Radio("rbInvestmentIncome"), &QRadioButton::toggled, this, [this](bool on) {
            if (on && fInvestmentAttached)
                rbInvestmentIncomeChange();
        });
    }

    void ChildFormCreate(QObject*)
    {
        using namespace QnSuperCoContribution_14Unit;
        SuperCoPartnerships::Reconcile(SuperCoPartnerships::ReadItem13());
        fAllowNew = IsAllAutoFilledReviewed();
        fFirstShow = true;
        TInterviewForm* host = Host();
        if (!host)
            return;
        TNavNEWStyleWSForm* pane = host->GetWSNavForm();
        if (pane)
            InstallHooks(pane);
        host->PrepareWorksheet(SuperCoPartnerships::Kind);
        if (!pane)
            return;
        const int count = WorkSheetRecCount(SuperCoPartnerships::Kind);
        const int selected = IsNULL(SuperCoPartnerships::SelectedField) ? 0 : int(GetFieldVal(SuperCoPartnerships::SelectedField));
        if (selected == 0 && !fAllowNew && count > 0) {
            host->PrepareSpecificWorksheet(SuperCoPartnerships::Kind, 1, false, true);
        } else if (selected > 0 && selected <= pane->WorkSheetsListBox->count()
                   && pane->WorkSheetsListBox->item(selected - 1)->text().endsWith(QStringLiteral("(AUTO-FILL)"))
                   && selected + 1 <= count) {
            host->PrepareSpecificWorksheet(SuperCoPartnerships::Kind, int16_t(selected + 1), false, true);
        } else if (selected > 0 && selected <= count) {
            host->PrepareSpecificWorksheet(SuperCoPartnerships::Kind, int16_t(selected), false, true);
        }
        const int row = pane->WorkSheetsListBox->currentRow();
        if (row >= 0)
            SetFieldVal(SuperCoPartnerships::SelectedField, row + 1);
        else
            ClearField(SuperCoPartnerships::SelectedField);
        const bool generate = fAllowNew && !LastEntryIsNew(pane);
        pane->ShowWorkSheetButtons(!OpenAutoFilled(), fAllowNew, generate, true);
    }

    void FormShow(QObject*)
    {
        fInvestmentAttached = true;
        TNavNEWStyleWSForm* pane = Pane();
        if (pane) {
            pane->SetAllowDelete(!OpenAutoFilled());
            pane->SetAllowCreate(fFirstShow && fAllowNew);
        }
        fFirstShow = false;
        if (pane && pane->WorkSheetsListBox->count() > 0)
            EnableBoxes();
        fLastRadio = CheckedSource();
    }

    void UserYesNo(QObject*)
    {
        using namespace QnSuperCoContribution_14Unit;
        SaveSCCDataToFieldsArray(TSuperCoContributionsCalc());
        if (Radio("rbBusiness")->isChecked() || Radio("rbMixture")->isChecked()) {
            Check("cbLinked")->setChecked(true);
            SetTarget(NextScreen);
        } else {
            SetTarget(DeductionsSummaryPage);
        }
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnSuperCoContribution_14Unit;
        if (!LeavingForward())
            return;
        QWidget* focus = nullptr;
        const QString message = IncompleteMessage(focus);
        if (!message.isEmpty()) {
            Check("cbLinked")->setChecked(false);
            RefuseLeave(message, focus);
            return;
        }
        if (TNavNEWStyleWSForm* pane = Pane())
            SetFieldVal(SuperCoPartnerships::SelectedField, pane->WorkSheetsListBox->currentRow() + 1);
        SetYesNoHandler(&TQSuperCoContribution_14::UserYesNo);
    }

private:
    TTaxEdit* Box(const char* name) const { return Control<TTaxEdit>(name); }
    TTaxRadioButton* Radio(const char* name) const { return Control<TTaxRadioButton>(name); }
    TTaxCheckBox* Check(const char* name) const { return Control<TTaxCheckBox>(name); }
    TNavNEWStyleWSForm* Pane() const { return Host() ? Host()->GetWSNavForm() : nullptr; }

    static bool LastEntryIsNew(TNavNEWStyleWSForm* pane)
    {
        const int count = pane->WorkSheetsListBox->count();
        return count > 0 && pane->WorkSheetsListBox->item(count - 1)->text() == TNavNEWStyleWSForm::NewWorksheetText;
    }

    bool OpenAutoFilled() const { return Check("cbAutoFilled")->isChecked(); }
    TTaxRadioButton* CheckedSource() const
    {
        for (const char* radio : {"rbBusiness", "rbInvestmentIncome", "rbMixture"})
            if (Radio(radio)->isChecked())
                return Radio(radio);
        return Radio("rbHidden");
    }
    bool SourceTicked() const { return CheckedSource() != Radio("rbHidden"); }
    bool HasName() const
    {
        const QString name = Box("edPartnershipName")->text().trimmed();
        return !name.isEmpty() && name != TNavNEWStyleWSForm::NewWorksheetText;
    }
    bool HasData() const
    {
        return !Box("edForeignIncome")->text().isEmpty() || !Box("edBusinessPortion")->text().isEmpty() ||
               SourceTicked();
    }
    bool BusinessSource() const { return Radio("rbBusiness")->isChecked() || Radio("rbMixture")->isChecked(); }

    // The first of the checks every way off a worksheet shares; empty when it passes.
    QString IncompleteMessage(QWidget*& focus) const
    {
        using namespace QnSuperCoContribution_14Unit;
        if (HasData() && !HasName()) {
            focus = Box("edPartnershipName");
            return NameMessage;
        }
        if ((HasName() || HasData()) && Box("edForeignIncome")->text().isEmpty()) {
            focus = Box("edForeignIncome");
            return ForeignMessage;
        }
        if ((HasName() || HasData()) && !SourceTicked())
            return SourceMessage;
        if (Radio("rbMixture")->isChecked() && Box("edBusinessPortion")->text().isEmpty()) {
            focus = Box("edBusinessPortion");
            return PortionMessage;
        }
        return {};
    }
    // The checks of New and of selecting another worksheet; false after refusing.
    bool MayLeaveWorksheet(bool forNew)
    {
        using namespace QnSuperCoContribution_14Unit;
        QWidget* focus = nullptr;
        QString message = IncompleteMessage(focus);
        if (message.isEmpty() && forNew && Radio("rbInvestmentIncome")->isChecked() && !IsAllAutoFilledReviewed())
            message = Item13Message;
        if (message.isEmpty() && HasData() && BusinessSource() && !Check("cbLinked")->isChecked())
            message = DeductionsMessage;
        if (message.isEmpty())
            return true;
        RefuseLeave(message, focus);
        return false;
    }

    void UpdateTotal()
    {
        MoneyMath::TAmount total = EnteredAmount(Box("edForeignIncome")->NumValue());
        if (OpenAutoFilled())
            total += EnteredAmount(Box("edPrimaryProduction")->NumValue()) +
                     EnteredAmount(Box("edNonPrimaryProduction")->NumValue());
        Box("edTotal")->SetNumValue(MoneyMath::ToDollars(total));
    }

    void EnableBoxes()
    {
        Box("edTotal")->DoSetEnabled(false, false);
        const bool mixture = Radio("rbMixture")->isChecked();
        Box("edBusinessPortion")->DoSetEnabled(mixture, !mixture);
        Box("edPrimaryProduction")->DoSetEnabled(false, false);
        Box("edNonPrimaryProduction")->DoSetEnabled(false, false);
        Box("edPartnershipName")->DoSetEnabled(!OpenAutoFilled(), false);
        Box("edForeignIncome")->DoSetEnabled(true, false);
        for (const char* radio : {"rbBusiness", "rbInvestmentIncome", "rbMixture"})
            Radio(radio)->setEnabled(true);
        UpdateTotal();
        Check("cbReviewed")->setChecked(true);
        if (Box("edPartnershipName")->text() == TNavNEWStyleWSForm::NewWorksheetText)
            Box("edPartnershipName")->clear();
    }

    void AmountExit() { UpdateTotal(); }
    void edPartnershipNameExit()
    {
        if (HasName()) {
            Box("edPrimaryProduction")->DoSetEnabled(false, false);
            Box("edNonPrimaryProduction")->DoSetEnabled(false, false);
        }
    }

    void RadioButtonsChange()
    {
        const bool mixture = Radio("rbMixture")->isChecked();
        Box("edBusinessPortion")->DoSetEnabled(mixture, !mixture);
        fLastRadio = CheckedSource();
    }

    void rbInvestmentIncomeChange()
    {
        using namespace QnSuperCoContribution_14Unit;
        TTaxEdit* portion = Box("edBusinessPortion");
        if ((HasData() || HasName()) && Check("cbLinked")->isChecked()) {
            if (qarnMessageDlg(InvestmentQuestion, mtConfirmation, mbYesNo, 0, Caption) != mrYes) {
                QPointer<TTaxRadioButton> previous = fLastRadio;
                if (previous)
                    previous->setChecked(true);
                return;
            }
            Check("cbLinked")->setChecked(false);
            for (int field = SuperCoPartnerships::LinkedField; field <= SuperCoPartnerships::LastResultField; ++field)
                ClearField(field);
        }
        portion->DoSetEnabled(false, true);
        fLastRadio = Radio("rbInvestmentIncome");
    }

    // The worksheet list's hooks ---------------------------------------------------------

    void InstallHooks(TNavNEWStyleWSForm* pane)
    {
        const QPointer<TQSuperCoContribution_14> self(this);
        pane->InitialiseEvents(
            &SuperCoPartnerships::DisplayName,
            [self](int, int, bool& continueDel) { continueDel = self && self->DeleteMessage(); }, nullptr,
            [self](int, int) {
                if (self)
                    self->AfterDelete();
            },
            [self](int, int, bool& allowed) { allowed = self && self->BeforeNewClick(); },
            [self](bool& continueClick) { continueClick = self && self->ListClick(); },
            [self] {
                if (self)
                    self->AfterListClick();
            },
            [](int wsId, int wsNo, bool newItem) {
                if (TInterviewForm* host = Host())
                    host->SelectWorkSheet(wsId, wsNo, newItem);
            },
            true);
    }

    bool DeleteMessage()
    {
        using namespace QnSuperCoContribution_14Unit;
        if (OpenAutoFilled())
            return false;
        return qarnMessageDlg(DeleteQuestion, mtConfirmation, mbYesNo, 0, Caption) == mrYes;
    }

    void AfterDelete()
    {
        TNavNEWStyleWSForm* pane = Pane();
        if (!pane || WorkSheetRecCount(SuperCoPartnerships::Kind) > 0)
            return;
        for (TTaxEdit* box : findChildren<TTaxEdit*>())
            box->DoSetEnabled(false, true);
        fInvestmentAttached = false;
        for (const char* radio : {"rbBusiness", "rbInvestmentIncome", "rbMixture"}) {
            Radio(radio)->SetIsChecked(false);
            Radio(radio)->setEnabled(false);
        }
        pane->SetAllowCreate(true);
        pane->SetAllowDelete(false);
    }

    bool BeforeNewClick()
    {
        TNavNEWStyleWSForm* pane = Pane();
        if (!pane)
            return false;
        if (WorkSheetRecCount(SuperCoPartnerships::Kind) > 0) {
            if (!HasName() && !HasData())
                return false;
            if (!MayLeaveWorksheet(true))
                return false;
        }
        pane->SetAllowCreate(false);
        pane->SetAllowDelete(true);
        EnableBoxes();
        SetFieldVal(SuperCoPartnerships::SelectedField, pane->WorkSheetsListBox->count() + 1);
        return true;
    }

    bool ListClick()
    {
        fInvestmentAttached = false;
        if (TMessageDialogs::IsShowingMessageDialog())
            return false;
        return MayLeaveWorksheet(false);
    }

    void AfterListClick()
    {
        if (TNavNEWStyleWSForm* pane = Pane()) {
            SetFieldVal(SuperCoPartnerships::SelectedField, pane->WorkSheetsListBox->currentRow() + 1);
            pane->SetAllowDelete(!OpenAutoFilled());
        }
    }

    bool fAllowNew = false;
    bool fFirstShow = true;
    bool fInvestmentAttached = false;
    QPointer<TTaxRadioButton> fLastRadio;
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_14, TQSuperCoContribution_14,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_14, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_14, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_14, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_14, CheckValid))
