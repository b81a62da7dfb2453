// Page 5707: the super income streams of item 7 with their death-or-disability code
// and offset. A changed offset goes back into its stream's worksheet; each offset is
// held to the most the taxpayer's age and the code allow.
#include "screens/common/BoundGrid.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"
#include "screens/deductions/SuperStreamOffset.h"

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/XGrid.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn39_04aUnit {

// The super income streams of item 7, one worksheet each.
constexpr int StreamKind = 1675;
constexpr int StreamOffsetField = 716;

const TGridColumnDef Columns[] = {
    {.header = "Description", .width = 220, .maxLength = 30, .readOnly = true},
    {.header = "Taxed element", .width = 100, .type = ctNumeric, .maxLength = 8, .readOnly = true},
    {.header = "Untaxed element", .width = 100, .type = ctNumeric, .maxLength = 8, .readOnly = true},
    {.kind = TCol::PickList,
     .header = "Death or\ndisability",
     .width = 90,
     .maxLength = 1,
     .items = "A,B,C,D"},
    {.header = "Tax\noffset", .width = 80, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
};

// The list shows each code's meaning; the cell keeps the code, as the checks and the
// lodged return read it.
QStringList CodeLines()
{
    return {QStringLiteral("A - Not a death benefit or disability benefit"),
            QStringLiteral("B - Disability superannuation benefit"),
            QStringLiteral("C - Death benefit income stream where deceased was under 60 years older"),
            QStringLiteral("D - Death benefit income stream where deceased was 60 years old and older")};
}

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<T1>Australian superannuation income stream tax offset<.>\n"
             "Each stream of item 7 is shown with its taxed element (the taxable component taxed element and the "
             "lump sum in arrears taxed element together) and its untaxed element, worked out the same way. Choose "
             "the death or disability code of each stream and check its tax offset."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblTotal", .text = "The tax offset you are entitled to claim is: <T1>$<V1><.>"},
    {.kind = TCtl::Text,
     .name = "YellowBoxLbl",
     .text = "The death or disability codes are:\n"
             "A – Not a death benefit or disability benefit\n"
             "B – Disability superannuation benefit\n"
             "C – Death benefit income stream where the deceased was under 60 years old\n"
             "D – Death benefit income stream where the deceased was 60 years old or older",
     .box = tlkAttention},
};

const QString ChangedOffset = QStringLiteral(
    "You have changed the Tax offset amount that you entered at item 7. The Tax offset amount at item 7 has been "
    "updated.");
const QString DeathBenefitNotice = QStringLiteral(
    "You have indicated that you received a death benefit income stream where the deceased was aged 60 years or "
    "over and you have a Taxable component taxed element greater than zero for that payment. The Taxable component "
    "taxed element for this payment is non-assessable non-exempt income and should not be declared on your tax "
    "return. Go back to item 7 and update the payment.");

void ShowOk(const QString& text, TMsgDlgType type = mtInformation)
{
    qarnMessageDlg(text, type, mbOK, 0, QarnCaption);
}

} // namespace Qn39_04aUnit

class TQ39_04a : public TQuestionScreen {
public:
    explicit TQ39_04a(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = Qn39_04aUnit;
        BuildForm({&KeyboardShortcutsNote, 1});
        BuildForm(U::Intro);
        fGrid = NewBoundGrid(this, "XGrid1", U::Columns, SuperIncomeStreamGrid::Field, 180);
        if (auto* codes = dynamic_cast<TTaxPickListColumn*>(fGrid->Columns(SuperIncomeStreamGrid::DeathOrDisability))) {
            codes->SetListDisplayValues(U::CodeLines());
            codes->SetMaxLengthAffectsDisplay(true);
        }
        FixGridRows(fGrid);
        AddFullWidthRow(fGrid);
        BuildInto(this, U::Below);
        fGrid->OnEnterCell = [this](QObject*, int column, int row) { EnterCell(column, row); };
        fGrid->OnCanExitCell = [this](QObject*, int column, int row, int&, int&, bool& canExit) {
            canExit = CanExitCell(column, row);
        };
    }

    void ChildFormCreate(QObject*)
    {
        HasFormBeenShown = false;
        InCheckValid = false;
        Control<QWidget>("stxF9Msg")->setVisible(VisionImpairedActive);
        Control<QWidget>("YellowBoxLbl")->setVisible(true);
    }

    void FormShow(QObject*)
    {
        CalcRebate();
        HasFormBeenShown = true;
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = Qn39_04aUnit;
        using namespace SuperStreamOffset;
        InCheckValid = true;
        ScreenValid = true;
        if (LeavingByBack()) {
            InCheckValid = false;
            return;
        }
        bool deathBenefitTaxed = false;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const TStreamRow stream = Row(row);
            const TRowCheck check = CheckRow(Birth(), stream);
            if (check != TRowCheck::Passes) {
                U::ShowOk(RowMessage(check, stream));
                ScreenValid = false;
                fGrid->FocusCell(SuperIncomeStreamGrid::DeathOrDisability, row);
                break;
            }
            if (CodeLetter(stream) == QLatin1String("D") && HasValue(stream.taxed))
                deathBenefitTaxed = true;
        }
        if (ScreenValid && deathBenefitTaxed)
            U::ShowOk(U::DeathBenefitNotice, mtWarning);
        InCheckValid = false;
    }

    void UserYesNo(QObject*)
    {
        CalcHooks().CalcTotals();
        SetTarget(SuperStreamOffset::NextItemPage());
    }

    // The sum of the offsets typed, shown in the total.
    int fAmount = 0;
    bool HasFormBeenShown = false;
    bool InCheckValid = false;
    QString OriginalTaxOffset;

private:
    static TDateTime Birth() { return GetFieldDateDefault(DateOfBirthField, 0); }

    SuperStreamOffset::TStreamRow Row(int row) const
    {
        namespace U = Qn39_04aUnit;
        return {fGrid->GetCell(SuperIncomeStreamGrid::Description, row), fGrid->GetCell(SuperIncomeStreamGrid::TaxedElement, row),
                fGrid->GetCell(SuperIncomeStreamGrid::UntaxedElement, row), fGrid->GetCell(SuperIncomeStreamGrid::DeathOrDisability, row),
                fGrid->GetCell(SuperIncomeStreamGrid::TaxOffset, row)};
    }

    void CalcRebate()
    {
        fAmount = 0;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            const QString cell = fGrid->GetCell(SuperIncomeStreamGrid::TaxOffset, row).trimmed();
            if (!cell.isEmpty())
                fAmount += cell.toInt();
        }
        AnswerScreenTag(1, QString::number(fAmount));
    }

    void EnterCell(int column, int row)
    {
        namespace U = Qn39_04aUnit;
        if (column == SuperIncomeStreamGrid::TaxOffset)
            OriginalTaxOffset = fGrid->GetCell(column, row);
        Control<QWidget>("YellowBoxLbl")->setVisible(column == SuperIncomeStreamGrid::DeathOrDisability);
    }

    bool CanExitCell(int column, int row)
    {
        namespace U = Qn39_04aUnit;
        if (!HasFormBeenShown || InCheckValid || row < 1 || row > fGrid->RowCount())
            return true;
        if (column == SuperIncomeStreamGrid::DeathOrDisability) {
            if (SuperStreamOffset::AllowsCodeB(Birth(), Row(row)))
                return true;
            fGrid->SetCell(column, row, QString());
            U::ShowOk(SuperStreamOffset::CodeBMessage);
            return false;
        }
        if (column == SuperIncomeStreamGrid::TaxOffset) {
            const QString offset = fGrid->GetCell(column, row).trimmed();
            if (offset != OriginalTaxOffset.trimmed()) {
                U::ShowOk(U::ChangedOffset);
                StoreStreamOffset(row, offset);
                OriginalTaxOffset = offset;
            }
            CalcRebate();
        }
        return true;
    }

    // The offset typed into the row's stream worksheet: a typed 0 as the entered zero,
    // a blank cell clears it.
    static void StoreStreamOffset(int number, const QString& offset)
    {
        namespace U = Qn39_04aUnit;
        CreateWorksheet(Qn39_04aUnit::StreamKind, number);
        const int value = offset.toInt();
        if (offset.isEmpty())
            ClearField(U::StreamOffsetField);
        else if (value == 0)
            SetFieldVal(U::StreamOffsetField, EnteredZero);
        else
            SetFieldVal(U::StreamOffsetField, value);
        FreeWorksheet(Qn39_04aUnit::StreamKind, number);
    }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(Qn39_04a, TQ39_04a, QARN_SCREEN_HANDLER(TQ39_04a, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ39_04a, FormShow), QARN_SCREEN_HANDLER(TQ39_04a, CheckValid),
                     QARN_SCREEN_HANDLER(TQ39_04a, UserYesNo))
