// Page 1707: the business income in PP and NPP. The payments of page 1706 and the
// worksheet amounts are shown, not typed; the total follows every change.
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/BusinessItem.h"

#include "Morvik/TaxButton.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn11_04Unit {

using namespace BusinessItem;

// Lays out a page of PP and NPP income lines from definition tables, with a grid between them for
// further income, and keeps two total boxes up to date. Changes in the amount boxes and the grid
// lead to Recompute, which does nothing until FormShow has lowered the loading flag. FormCreate
// copies the stored industry payments into the fields behind the edits, and StoreControls later
// copies the edits back and stores the two grid sums. The worksheet amounts are guarded against
// typing and are reached through buttons or a right click.
constexpr int GridField = 425;
// A minimum, not a fixed size: FormShow raises a shorter table to this count and leaves a longer
// one alone.
constexpr int StartRows = 6;
constexpr int ColPP = 1;
// The blank read-only strip between the two amounts; the constructor hands it to
// SkipCalculatedColumn. Column 0 is the description.
constexpr int ColCalculated = 2;
constexpr int ColNPP = 3;
constexpr int PPIndustryField = 291;
constexpr int NPPIndustryField = 293;
// Each industry payment has two fields: the edit is tagged 2177 or 2178, while 291 and 293 hold
// the amount that StoreIndustryPayments writes and FormCreate reads.
constexpr int PPIndustryTyped = 2177;
constexpr int NPPIndustryTyped = 2178;
constexpr int PPOtherIncomeField = 497;
constexpr int NPPOtherIncomeField = 498;


// The names given to these boxes must start with "edtType", because the constructor uses that
// prefix to keep them from triggering Recompute: they hold a letter, not an amount.
constexpr TControlDef TypeCode(const char* name, int tag)
{
    return {.kind = TCtl::Edit, .name = name, .tag = tag, .field = dtString, .validChars = " ,D,d", .maxLength = 1,
            .hint = "Enter D if the payments include a diesel fuel rebate.", .capitals = true};
}

// The empty braces leave the foreign resident withholding line without a PP box, so code that
// looks boxes up by name can ask for NPPFRWTaxEdit alone.
const TAmountLine Payments[] = {
    {"Gross payments where Australian business number not quoted", ShownAmount("edtGPNoABN1", 285),
     ShownAmount("edtGPNoABN2", 286)},
    {"Gross payments subject to foreign resident withholding", {}, ShownAmount("NPPFRWTaxEdit", 2039)},
    {"Gross payments – voluntary agreement", ShownAmount("edtGPVA1", 288), ShownAmount("edtGPVA2", 289)},
    {"Gross payments – labour hire or other specified payments", ShownAmount("edtGPLH1", 593), ShownAmount("edtGPLH2", 594)},
    {"Assessable government industry payments", TypedAmount("edtIndPaym1", PPIndustryTyped), TypedAmount("edtIndPaym2", NPPIndustryTyped),
     TypeCode("edtType1", 292), TypeCode("edtType2", 294)},
};

// The two totals carry 0 in place of a field number; their text comes from Recompute.
const TAmountLine Worksheets[] = {
    {"Profit on sale of depreciable assets per accounts", ShownAmount("edtProfitOnSale1", 1359),
     ShownAmount("edtProfitOnSale2", 1360), LineButton("PPDepnButton", "PP"), LineButton("NPPDepnButton", "NPP")},
    {"Project pool proceeds/recoupment", ShownAmount("edtProjPool1", 1666), ShownAmount("edtProjPool2", 1667),
     LineButton("PPPoolButton", "PP"), LineButton("NPPPoolButton", "NPP")},
    {"Total business income", ShownAmount("TaxEditTotal1", 0), ShownAmount("TaxEditTotal2", 0)},
};

// The order here must match ColPP, ColCalculated and ColNPP, which are positions in this array.
// The amounts accept a minus sign, so a line can lower the total.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 220, .maxLength = 30},
    {.header = "PP amount", .width = 100, .type = ctNumeric, .maxLength = 10, .validChars = "-,0..9",
     .totalled = true},
    {.header = "", .width = 10, .readOnly = true},
    {.header = "NPP amount", .width = 100, .type = ctNumeric, .maxLength = 10, .validChars = "-,0..9",
     .totalled = true},
};

const TControlDef Heading[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>Business income</bold>"},
    KeyboardShortcutsNote,
};
const TControlDef OtherIncome[] = {
    {.kind = TCtl::Text, .name = "lblOtherIncome", .text = "Other business income"},
};


} // namespace Qn11_04Unit

class TQ11_04 : public TQuestionScreen {
public:
    explicit TQ11_04(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn11_04Unit;
        using namespace BusinessItem;
        BuildForm(Heading);
        AddAmountTable(*this, Payments);
        BuildInto(this, OtherIncome);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 180);
        fGrid->SetRowAutoInc(true);
        AddFullWidthRow(fGrid);
        AddAmountTable(*this, Worksheets);
        SkipCalculatedColumn(fGrid, ColCalculated);

        // Qt gives no keyboard focus to a disabled widget, so these boxes are enabled when
        // VisionImpairedActive is set. They stay read-only either way.
        for (const char* name : {"edtGPNoABN1", "edtGPNoABN2", "NPPFRWTaxEdit", "edtGPVA1", "edtGPVA2", "edtGPLH1",
                                 "edtGPLH2", "TaxEditTotal1", "TaxEditTotal2"}) {
            auto* box = Control<TTaxEdit>(name);
            box->setReadOnly(true);
            box->setEnabled(VisionImpairedActive);
        }
        for (const bool pp : {true, false}) {
            auto* profit = Control<TTaxEdit>(pp ? "edtProfitOnSale1" : "edtProfitOnSale2");
            auto* pool = Control<TTaxEdit>(pp ? "edtProjPool1" : "edtProjPool2");
            // The first argument is true for the depreciation box and false for the project pool
            // box; the second is the side.
            GuardWorksheetBox(profit, WorksheetOnlyMessage(true, pp, false));
            GuardWorksheetBox(pool, WorksheetOnlyMessage(false, pp, false));
            // The side is captured by value because the handler runs long after the loop variable
            // is gone.
            OnRightClick(profit, [pp] { OpenDepreciationSummary(pp); });
            OnRightClick(pool, [pp] { OpenProjectPoolQuestion(pp); });
        }
        OnClick("PPDepnButton", [] { OpenDepreciationSummary(true); });
        OnClick("NPPDepnButton", [] { OpenDepreciationSummary(false); });
        OnClick("PPPoolButton", [] { OpenProjectPoolQuestion(true); });
        OnClick("NPPPoolButton", [] { OpenProjectPoolQuestion(false); });

        // The totals are left out because Recompute writes them itself, and their change signal
        // would call it again from within. The test goes by name, so another computed box needs
        // the "TaxEditTotal" prefix.
        for (TTaxEdit* box : findChildren<TTaxEdit*>())
            if (!box->objectName().startsWith(QLatin1String("TaxEditTotal"))
                && !box->objectName().startsWith(QLatin1String("edtType")))
                connect(box, &QLineEdit::textChanged, this, [this] { Recompute(); });
        // The grid is not a TTaxEdit, so the loop above does not reach it; these two callbacks do
        // the same work for its cells.
        fGrid->OnSetEditText = [this](QObject*, int, int, const QString&) { Recompute(); };
        fGrid->OnExitCell = [this](QObject*, int, int) { Recompute(); };
    }

    // Each side is tested on its own, and a null stored field leaves the typed field as it is.
    void FormCreate(QObject*)
    {
        using namespace Qn11_04Unit;
        // A value that arrived in the stored fields (pre-fill, rollover) is what the edits show.
        if (!IsNULL(PPIndustryField))
            SetFieldVal(PPIndustryTyped, GetFieldVal(PPIndustryField));
        if (!IsNULL(NPPIndustryField))
            SetFieldVal(NPPIndustryTyped, GetFieldVal(NPPIndustryField));
        Control<QWidget>("stxF9Msg")->setVisible(VisionImpairedActive);
    }

    void FormShow(QObject*)
    {
        if (fGrid->RowCount() < Qn11_04Unit::StartRows)
            fGrid->SetRowCount(Qn11_04Unit::StartRows);
        // Must come before Recompute, which returns at once while the flag is up.
        fIsLoading = false;
        Recompute();
    }

    // Every way off the page and every save keep the stored payments in step with the
    // edits, so that the next visit does not put an older value over the typed one, and
    // the other income totals in step with the table.
    void StoreControls(QObject*)
    {
        StoreIndustryPayments();
        StoreOtherIncome();
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(NextScreen);
    }

private:
    // A sum of 0 may come from blank cells or from typed zeros. If a cell holds "0" and the column
    // adds up to 0, EnteredZero is stored instead. Cells "0" and blank give EnteredZero; cells "0"
    // and "250" stay 250.
    void StoreOtherIncome()
    {
        using namespace Qn11_04Unit;
        using BusinessItem::ColumnSum;
        // Worked out whole before they are written: stored again unchanged, they change
        // nothing.
        double pp = ColumnSum(*fGrid, ColPP);
        double npp = ColumnSum(*fGrid, ColNPP);
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (fGrid->GetCell(ColPP, row).trimmed() == QLatin1String("0") && pp == 0)
                pp = EnteredZero;
            if (fGrid->GetCell(ColNPP, row).trimmed() == QLatin1String("0") && npp == 0)
                npp = EnteredZero;
        }
        SetFieldVal(PPOtherIncomeField, pp);
        SetFieldVal(NPPOtherIncomeField, npp);
    }

    void OnRightClick(QWidget* box, std::function<void()> open)
    {
        // Without this policy Qt shows the edit's own menu and does not emit the signal connected
        // below.
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [open = std::move(open)] { open(); });
    }

    void StoreIndustryPayments()
    {
        using namespace Qn11_04Unit;
        const auto store = [this](const char* name, int field) {
            // An emptied box clears the stored field. An amount left there would be copied back
            // over the blank by FormCreate on the next visit.
            const QString text = Control<TTaxEdit>(name)->text().trimmed();
            if (text.isEmpty())
                ClearField(field);
            else
                SetFieldVal(field, BusinessItem::BoxAmount(Control<TTaxEdit>(name)));
        };
        store("edtIndPaym1", PPIndustryField);
        store("edtIndPaym2", NPPIndustryField);
    }

    void Recompute()
    {
        using namespace Qn11_04Unit;
        using BusinessItem::BoxAmount;
        // Filling the boxes raises their change signals one after another; the guard keeps a
        // half-filled page from being added up.
        if (fIsLoading)
            return;
        const auto sum = [this](std::initializer_list<const char*> names) {
            double total = 0;
            for (const char* name : names)
                total += BoxAmount(Control<TTaxEdit>(name));
            return total;
        };
        // With 1000 in edtGPNoABN1, 500 in edtIndPaym1 and 250 in the grid, the PP total reads
        // "1750".
        const double pp = sum({"edtGPNoABN1", "edtGPVA1", "edtGPLH1", "edtIndPaym1", "edtProfitOnSale1", "edtProjPool1"})
                          + BusinessItem::ColumnSum(*fGrid, ColPP);
        const double npp = sum({"edtGPNoABN2", "edtGPVA2", "edtGPLH2", "edtIndPaym2", "edtProfitOnSale2",
                                "edtProjPool2", "NPPFRWTaxEdit"})
                           + BusinessItem::ColumnSum(*fGrid, ColNPP);
        // Format 'f' with no decimals writes 1234567 in full, where Qt's default format would turn
        // it into 1.23457e+06.
        Control<TTaxEdit>("TaxEditTotal1")->setText(QString::number(pp, 'f', 0));
        Control<TTaxEdit>("TaxEditTotal2")->setText(QString::number(npp, 'f', 0));
    }

    QarnGrid* fGrid = nullptr;
    // Up from construction until FormShow; while it is up, changes are not added up.
    bool fIsLoading = true;
};

QARN_REGISTER_SCREEN(Qn11_04, TQ11_04, QARN_SCREEN_HANDLER(TQ11_04, FormCreate), QARN_SCREEN_HANDLER(TQ11_04, FormShow),
                     QARN_SCREEN_HANDLER(TQ11_04, StoreControls), QARN_SCREEN_HANDLER(TQ11_04, UserYesNo))
