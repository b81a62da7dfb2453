// Page 2317: the net foreign capital gain on which foreign tax was paid, and that tax.
// The store step writes the lines of the additional information schedule (2179), Next
// its lodged row (grid 1398); a gain needs its tax (0 when none was paid) and the tax may not
// exceed the gain.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn15_26Unit {

constexpr int GainField = 1396;
constexpr int TaxField = 1397;
constexpr int ScheduleField = 1398;
constexpr int ScheduleTextField = ForeignCapitalGainScheduleGrid::Field;
constexpr int ExemptIncomeField = 2639;
constexpr int ExemptExpensesField = 3012;
constexpr int GiftsPage = 2319;
constexpr int AssetsPage = 2320;
const int ClearedOnNext[] = {1314, 1315, 1316, 1317};

const char* const ScheduleText = "Amount of net foreign capital gain on which foreign tax has been paid. The "
                                 "allowable FTC attaching to the net capital gain is included in the amount shown "
                                 "at item 20 label O";

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>Enter the details of any <C12;T4;J317>net foreign capital gain<.> on which foreign tax has been "
             "paid.\nThese amounts go into an additional information schedule sent with your return."},
    {.kind = TCtl::Edit,
     .name = "edtForeignGain",
     .tag = GainField,
     .field = dtCurrency,
     .text = "Net foreign capital gain amount",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "edtForeignTax",
     .tag = TaxField,
     .field = dtCurrency,
     .text = "Foreign tax paid on net foreign capital gain",
     .validChars = "0..9,.",
     .maxLength = 11,
     .numeric = ntCurrencyCnt},
};

const TGridColumnDef Columns[] = {
    {.header = "Add info schedule (hidden) - text", .maxLength = 256},
    {.header = "Net Foreign capital gain amount", .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Foreign Tax paid on Net Foreign capital gain amount",
     .type = ctNumeric,
     .maxLength = 11,
     .validChars = "0..9,.",
     .decimals = 2},
};

// A stored amount as the lodged row shows it.
QString NumberText(double value, const QString& enteredZero)
{
    return std::fabs(value - EnteredZero) < 1e-9 || value == 0 ? enteredZero : FloatToStr(value);
}

} // namespace Qn15_26Unit

class TQ15_26 : public TQuestionScreen {
public:
    explicit TQ15_26(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn15_26Unit;
        BuildForm(Controls);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, ScheduleField, 60);
        AddFullWidthRow(fGrid);
    }

    void FormShow(QObject*)
    {
        fShownAmounts = Amounts();
        fScheduleStored = false;
        fGrid->hide();
        Control<TTaxEdit>("edtForeignGain")->setFocus(Qt::OtherFocusReason);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        auto* gainEdit = Control<TTaxEdit>("edtForeignGain");
        const double typedTax = Control<TTaxEdit>("edtForeignTax")->NumValue();
        const MoneyMath::TAmount gain = EnteredAmount(gainEdit->NumValue());
        const MoneyMath::TAmount tax = EnteredAmount(typedTax);
        if (gain < tax)
            RefuseLeave(QStringLiteral("Check net foreign capital gain amount. Foreign tax paid on net foreign capital "
                                       "gain amount cannot be greater than the net foreign capital gain amount."),
                        gainEdit, mtError);
        // The gain on its own: a typed 0 is a gain entered. The tax empty: a typed 0 is the
        // entered zero.
        else if (gainEdit->NumValue() > 0 && typedTax == 0)
            RefuseLeave(QStringLiteral("An amount of foreign tax paid on net foreign capital gain must be entered if a "
                                       "net foreign capital gain amount has been entered. Enter '0' if no foreign tax "
                                       "was paid."),
                        gainEdit, mtError);
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn15_26Unit;
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        WriteScheduleLines();
        const double gain = GetFieldVal(GainField);
        const double tax = GetFieldVal(TaxField);
        fGrid->Clear();
        if (gain > 0.005 || tax > 0.005) {
            if (fGrid->RowCount() == 0)
                fGrid->SetRowCount(1);
            fGrid->SetCell(0, 1, QString::fromLatin1(ScheduleText));
            fGrid->SetCell(1, 1, NumberText(gain, QStringLiteral("0")));
            fGrid->SetCell(2, 1, NumberText(tax, QStringLiteral("0.00")));
        }
        RemoveReviewLabelVisible(QStringLiteral("TQ15_27"));
        for (const int field : ClearedOnNext)
            ClearField(field);
        // Each amount on its own: a typed 0 is an amount.
        const bool exempt = RawFieldAmount(ExemptIncomeField) > 0 || RawFieldAmount(ExemptExpensesField) > 0;
        SetTarget(exempt ? GiftsPage : AssetsPage);
    }

    // The store step, by every way off and every save: the schedule lines, once the
    // amounts differ from those shown.
    void StoreControls(QObject*)
    {
        if (!fScheduleStored && Amounts() == fShownAmounts)
            return;
        fScheduleStored = true;
        WriteScheduleLines();
    }

private:
    // The two amounts as stored, null as empty.
    QStringList Amounts() const
    {
        using namespace Qn15_26Unit;
        return {GetFieldAll(GainField), GetFieldAll(TaxField)};
    }

    // The additional information schedule's lines, from the stored amounts.
    void WriteScheduleLines()
    {
        using namespace Qn15_26Unit;
        auto* lines = new QStringList;
        if (IsNotNULL(GainField) && IsNotNULL(TaxField) && (!IsZero(GainField, false) || !IsZero(TaxField, false)))
            *lines << QStringLiteral("Net foreign capital gain amount:") << FormatCurr(GetFieldVal(GainField))
                   << QStringLiteral("Foreign tax paid on net foreign capital gain amount:")
                   << FormatFloat(QStringLiteral("0.00"), GetFieldVal(TaxField, true));
        SetFieldLst(ScheduleTextField, lines);
        CalcForeignIncome();
    }

    QarnGrid* fGrid = nullptr;
    // The amounts as shown, and whether a store step wrote the schedule since.
    QStringList fShownAmounts;
    bool fScheduleStored = false;
};

QARN_REGISTER_SCREEN(Qn15_26, TQ15_26, QARN_SCREEN_HANDLER(TQ15_26, FormShow), QARN_SCREEN_HANDLER(TQ15_26, CheckValid),
                     QARN_SCREEN_HANDLER(TQ15_26, UserYesNo), QARN_SCREEN_HANDLER(TQ15_26, StoreControls))
