// Page 7814: the business deductions of each partnership whose income is wholly or partly
// business income. The page works on a copy of the partnerships made when it is created
// (one kind 2065 worksheet each) and writes each partnership's results back into its own
// worksheet when it goes.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/QarnDataPartnerships.h"
#include "core/WorksheetStore.h"
#include "screens/deductions/SuperCoPartnerships.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>
#include <QtWidgets/QListWidget>

#include <memory>

namespace QnSuperCoContribution_15Unit {

namespace P = SuperCoPartnerships;

constexpr int ListField = 2816;
constexpr int ReturnLandcareField = 711;
constexpr int ReturnOtherField = 712;
constexpr int LossField = 713;
constexpr int LandcareField = 714;
constexpr int OtherField = 715;
constexpr int DistributionsField = 716;
constexpr int TotalField = 717;
constexpr int PositionField = 718;
constexpr int AutoFilledField = 719;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter the part of each business deduction shown on your tax return that relates to this "
             "partnership."},
    {.kind = TCtl::Edit, .name = "edPartnershipName", .tag = WorksheetTitleField, .field = dtString, .text = "Partnership name"},
    {.kind = TCtl::Text,
     .name = "lblReturn",
     .text = "<bold>Amount shown on your tax return</bold>"},
    {.kind = TCtl::Edit,
     .name = "edReturnLandcare",
     .tag = ReturnLandcareField,
     .field = dtCurrency,
     .text = "Partnerships and trusts: landcare and water facilities",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edReturnOther",
     .tag = ReturnOtherField,
     .field = dtCurrency,
     .text = "Partnerships and trusts: other deductions relating to distributions (partnership distribution only)",
     .numeric = ntCurrency},
    {.kind = TCtl::Text, .name = "lblPortion", .text = "<bold>This partnership's portion</bold>"},
    {.kind = TCtl::Edit,
     .name = "edLoss",
     .tag = LossField,
     .field = dtCurrency,
     .text = "Partnership loss",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edLandcare",
     .tag = LandcareField,
     .field = dtCurrency,
     .text = "Landcare and water facilities",
     .validChars = "0..9",
     .maxLength = 9,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edOther",
     .tag = OtherField,
     .field = dtCurrency,
     .text = "Other deductions relating to distributions",
     .validChars = "0..9",
     .maxLength = 9,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edDistributions",
     .tag = DistributionsField,
     .field = dtCurrency,
     .text = "Other deductions relating to partnership distributions",
     .validChars = "0..9",
     .maxLength = 9,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edTotal",
     .tag = TotalField,
     .field = dtCurrency,
     .text = "Total business deductions",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edPosition", .tag = PositionField, .field = dtString},
    {.kind = TCtl::Check, .name = "cbAutoFilled", .tag = AutoFilledField, .field = dtCheckBox},
};

const QString AmountMessage = QStringLiteral(
    "The amount entered cannot exceed the amount in the 'Amount shown on your tax return' column. Re-enter the "
    "amount before continuing.");
const QString TotalsMessage =
    QStringLiteral("The total amount entered for all worksheets cannot exceed the amount in the 'Amount shown on "
                   "your tax return' column. Check this amount on all worksheets before continuing.");
const QString BlankMessage = QStringLiteral("If there is no deduction amount for this, enter '0'.");

// A value of the collection as the worksheet holds it: 0 as the entered zero, so that
// the box shows 0; nothing for a null one.
void Store(int field, const TQarnDoubleField& value)
{
    if (!value.IsNull())
        SetFieldVal(field, value.Value() == 0 ? EnteredZero : value.Value());
}

// The box's amount into the collection's value: null for an empty box.
void Read(TTaxEdit* box, TQarnDoubleField& value)
{
    if (box->text().trimmed().isEmpty()) {
        value.Clear();
        return;
    }
    value.SetValue(box->NumValue());
    value.MarkNotNull();
}

P::TSource SourceOf(const TPartnership& item)
{
    if (item.FBoth.Value())
        return P::TSource::Mixture;
    if (item.FBusinessIncome.Value())
        return P::TSource::Business;
    if (item.FInvestmentIncome.Value())
        return P::TSource::Investment;
    return P::TSource::None;
}

} // namespace QnSuperCoContribution_15Unit

class TQSuperCoContribution_15 : public TQuestionScreen {
public:
    explicit TQSuperCoContribution_15(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnSuperCoContribution_15Unit;
        BuildForm(Controls);
        Control<QWidget>("edPosition")->hide();
        Control<QWidget>("cbAutoFilled")->hide();
        for (const char* name : {"edLandcare", "edOther", "edDistributions"})
            connect(Box(name), &QLineEdit::textEdited, this, [this] { UpdateTotal(); });
        Box("edLandcare")->OnExit = [this](QObject*) { AmountExit(Box("edLandcare"), Box("edReturnLandcare")); };
        Box("edOther")->OnExit = [this](QObject*) { AmountExit(Box("edOther"), Box("edReturnOther")); };
        OnDestroy = [this](QObject*) { ChildFormDestroy(); };
    }

    void ChildFormCreate(QObject*)
    {
        using namespace QnSuperCoContribution_15Unit;
        fPartnerships = std::make_unique<TPartnershipCollection>();
        fPartnerships->Load();
        if (WorkSheetRecCount(SuperCoPartnerships::DeductionsKind) > 0)
            ClearField(ListField);
        int number = 0;
        for (int i = 0; i < fPartnerships->Count(); ++i) {
            const TPartnership& item = *fPartnerships->GetItems(i);
            if (!item.FLinkedDeductionsFlag.Value())
                continue;
            CreateWorksheet(SuperCoPartnerships::DeductionsKind, ++number);
            SetFieldStr(WorksheetTitleField, item.FName.Value());
            Store(ReturnLandcareField, item.FVVV);
            Store(ReturnOtherField, item.FWWW);
            Store(LossField, item.FPartnershipLoss);
            Store(LandcareField, item.FLandcareDeductions);
            Store(OtherField, item.FOtherDeductions);
            Store(DistributionsField, item.FD16Deductions);
            Store(TotalField, item.FTotalBusDeductions);
            SetFieldStr(PositionField, QString::number(i + 1));
            if (item.FAutoFillFlag.Value())
                SetFieldChecked(AutoFilledField);
            FreeWorksheet(SuperCoPartnerships::DeductionsKind, number);
        }
        fFirstCheck = true;
        fNextPressed = false;
        TInterviewForm* host = Host();
        if (!host)
            return;
        TNavNEWStyleWSForm* pane = host->GetWSNavForm();
        if (pane) {
            InstallHooks(pane);
            pane->SetAllowCreate(false);
            pane->SetAllowDelete(false);
        }
        host->PrepareWorksheet(SuperCoPartnerships::DeductionsKind);
        if (!pane)
            return;
        pane->ShowWorkSheetButtons(false, false, false, true);
        const int selected = IsNULL(SuperCoPartnerships::SelectedField) ? 0 : int(GetFieldVal(SuperCoPartnerships::SelectedField));
        if (selected > 0 && selected <= pane->WorkSheetsListBox->count())
            host->PrepareSpecificWorksheet(SuperCoPartnerships::DeductionsKind, int16_t(selected), false, true);
    }

    void FormShow(QObject*)
    {
        using namespace QnSuperCoContribution_15Unit;
        if (const TPartnership* item = OpenPartnership()) {
            const double loss = SuperCoPartnerships::PartnershipLoss(SourceOf(*item), item->FTotal.Value(), item->FShare.Value());
            Box("edLoss")->setText(loss == 0 || loss == EnteredZero ? QStringLiteral("0") : FormatLoss(loss));
        }
        UpdateTotal();
        for (const char* name : {"edPartnershipName", "edReturnLandcare", "edReturnOther", "edLoss", "edTotal"})
            Box(name)->DoSetEnabled(false, false);
        Box("edLandcare")->DoSetEnabled(ReturnShows(Box("edReturnLandcare")), false);
        Box("edOther")->DoSetEnabled(ReturnShows(Box("edReturnOther")), false);
        FocusFirstPortion();
    }

    void AfterFormShow(QObject*)
    {
        if (!VisionImpairedActive)
            FocusFirstPortion();
    }

    void UserYesNo(QObject*)
    {
        fNextPressed = true;
        SetTarget(NextScreen);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnSuperCoContribution_15Unit;
        CopyIntoPartnership();
        if (!LeavingForward())
            return;
        if (fNextPressed || fFirstCheck) {
            if (AboveReturn(fPartnerships->GetSumOfLandcareDeductions(), "edReturnLandcare")) {
                fFirstCheck = false;
                RefuseLeave(TotalsMessage, Box("edLandcare"));
                return;
            }
            if (AboveReturn(fPartnerships->GetSumOfOtherDeductions(), "edReturnOther")) {
                fFirstCheck = false;
                RefuseLeave(TotalsMessage, Box("edOther"));
                return;
            }
        }
        for (const char* name : {"edLandcare", "edOther", "edDistributions"}) {
            TTaxEdit* box = Box(name);
            if (box->isEnabled() && box->text().trimmed().isEmpty()) {
                RefuseLeave(BlankMessage, box);
                return;
            }
        }
        fNextPressed = false;
        SetYesNoHandler(&TQSuperCoContribution_15::UserYesNo);
    }

private:
    TTaxEdit* Box(const char* name) const { return Control<TTaxEdit>(name); }

    // A return amount of 0 is shown as the entered zero ("0"): no amount to apportion.
    static bool ReturnShows(TTaxEdit* box)
    {
        return !box->text().trimmed().isEmpty() && EnteredAmount(box->NumValue()) != MoneyMath::TAmount{0};
    }
    static QString FormatLoss(double loss) { return QString::number(loss, 'f', 0); }

    // The partnership of the open worksheet; nullptr when none is open.
    TPartnership* OpenPartnership() const
    {
        bool ok = false;
        const int position = Box("edPosition")->text().toInt(&ok);
        return ok && fPartnerships ? fPartnerships->GetItems(position - 1) : nullptr;
    }

    static double Amount(TTaxEdit* box)
    {
        return box->text().trimmed().isEmpty() ? 0 : box->NumValue();
    }
    void UpdateTotal()
    {
        const double total = Amount(Box("edLoss")) + Amount(Box("edLandcare")) + Amount(Box("edOther")) +
                             Amount(Box("edDistributions"));
        Box("edTotal")->setText(QString::number(total, 'f', 0));
    }

    void FocusFirstPortion()
    {
        if (Box("edLandcare")->isEnabled())
            Box("edLandcare")->setFocus(Qt::OtherFocusReason);
        else if (Box("edOther")->isEnabled())
            Box("edOther")->setFocus(Qt::OtherFocusReason);
    }

    void AmountExit(TTaxEdit* portion, TTaxEdit* returned)
    {
        using namespace QnSuperCoContribution_15Unit;
        if (portion->text().trimmed().isEmpty() || returned->text().trimmed().isEmpty())
            return;
        // The box keeps the focus through the edit's own refusal: taking it back here, while
        // the focus moves on, would run the exit of the box it moves to, which may refuse
        // back, without end.
        if (EnteredAmount(portion->NumValue()) > EnteredAmount(returned->NumValue())) {
            MessageDlg(AmountMessage, mtInformation, mbOK, 0);
            portion->PreventExit();
        }
    }

    // The partnerships' total above the return's amount by more than half a cent.
    bool AboveReturn(double total, const char* returnBox)
    {
        constexpr MoneyMath::TAmount HalfCent{50};
        return MoneyMath::FromDollars(total) > EnteredAmount(Box(returnBox)->NumValue()) + HalfCent;
    }

    void CopyIntoPartnership()
    {
        using namespace QnSuperCoContribution_15Unit;
        TPartnership* item = OpenPartnership();
        if (!item)
            return;
        Read(Box("edLandcare"), item->FLandcareDeductions);
        Read(Box("edOther"), item->FOtherDeductions);
        Read(Box("edDistributions"), item->FD16Deductions);
        Read(Box("edLoss"), item->FPartnershipLoss);
        Read(Box("edTotal"), item->FTotalBusDeductions);
    }

    void InstallHooks(TNavNEWStyleWSForm* pane)
    {
        const QPointer<TQSuperCoContribution_15> self(this);
        pane->InitialiseEvents(
            &SuperCoPartnerships::DisplayName, nullptr, nullptr, nullptr, nullptr,
            [self](bool& continueClick) {
                continueClick = true;
                if (self) {
                    self->fNextPressed = false;
                    self->CopyIntoPartnership();
                }
            },
            nullptr,
            [](int wsId, int wsNo, bool newItem) {
                if (TInterviewForm* host = Host())
                    host->SelectWorkSheet(wsId, wsNo, newItem);
            },
            true);
    }

    // The host has stored and closed the open worksheet by now.
    void ChildFormDestroy()
    {
        if (!fPartnerships)
            return;
        fPartnerships->SaveToFieldsArray();
        fPartnerships.reset();
    }

    std::unique_ptr<TPartnershipCollection> fPartnerships;
    bool fFirstCheck = true;
    bool fNextPressed = false;
};

QARN_REGISTER_SCREEN(QnSuperCoContribution_15, TQSuperCoContribution_15,
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_15, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_15, FormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_15, AfterFormShow),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_15, UserYesNo),
                     QARN_SCREEN_HANDLER(TQSuperCoContribution_15, CheckValid))
