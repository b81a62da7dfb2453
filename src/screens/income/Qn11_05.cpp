// Page 1708: the business expenses in PP and NPP, with the cost of sales and the total
// worked out as they are typed. Depreciation and loss on sale come from the depreciation
// summary, which the "PP" and "NPP" buttons open.
#include "core/FieldCatalogue.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/BusinessItem.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/XGrid.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Qn11_05Unit {

using namespace BusinessItem;

// Lays out the expense lines for PP and NPP with a grid for further expenses, and works out cost
// of sales and the totals as amounts change. FormCreate has the depreciation worksheets processed,
// and FormShow lowers the loading flag so that Recompute can run. Recompute writes cost of sales
// first and then picks the boxes to add by their field tags. CheckValid asks for missing codes and
// tests the line limits, while StoreControls stores the combined cost of sales and the grid sums.
// A visit to the depreciation summary goes through DrillDown, whose flag tells CheckValid to leave
// the limits aside.
constexpr int GridField = 426;
constexpr int StartRows = 5;
constexpr int ColPP = 1;
constexpr int ColCalculated = 2;
constexpr int ColNPP = 3;
// One field for both sides: StoreControls adds the PP and NPP cost of sales before writing it.
constexpr int CostOfSalesTotalField = 314;
constexpr int PPOtherExpensesField = 1465;
constexpr int NPPOtherExpensesField = 1466;
// A distance, not a screen number: UserYesNo adds it to the current screen, so screen 5 would lead
// to screen 24. It has to change if either page moves in the sequence.
constexpr int ReconciliationScreenStep = 19;
// The first amount that is refused: a line adding up to 99,999,999 passes and one of 100,000,000
// does not.
constexpr double LineLimit = 100000000;


// The names of lines 1 to 15, whose edits are "edtPP" and "edtNPP" followed by the number.
const std::array<const char*, 15> LineNames = {"Opening stock",
                                               "Purchases and other costs",
                                               "Closing stock",
                                               "Contractors and commission",
                                               "Superannuation",
                                               "Bad debts",
                                               "Lease expenses",
                                               "Rent expenses",
                                               "Interest within Australia",
                                               "Interest overseas",
                                               "Depreciation expenses",
                                               "Motor vehicle expenses",
                                               "Repairs and maintenance",
                                               "Loss on sale of depreciable assets",
                                               "Foreign resident withholding expenses"};

// Shared by the hint of the code box and the message in CheckValid, so the two lists of codes
// cannot drift apart.
const QString ClosingStockCodes = QStringLiteral("C – Cost; M – Market selling value; R – Replacement value.");
const QString MotorVehicleCodesSTO =
    QStringLiteral("S – cents per kilometre;\r\nT – 12% of original value;\r\nO – one-third of actual expenses;");
const QString MotorVehicleCodesBN = QStringLiteral("B – logbook;\r\nN – motor vehicle expenses other than car.");


const TAmountLine Stock[] = {
    {"Opening stock", TypedAmount("edtPP1", 302), TypedAmount("edtNPP1", 303)},
    {"Purchases and other costs", TypedAmount("edtPP2", 305), TypedAmount("edtNPP2", 306)},
    {"Closing stock", TypedAmount("edtPP3", 308), TypedAmount("edtNPP3", 309), {},
     {.kind = TCtl::Edit, .name = "edtType3", .tag = ClosingStockCodeField, .field = dtString, .validChars = " ,C,M,R,c,m,r",
      .maxLength = 1, .hint = "Enter the code for the method used to value closing stock.", .capitals = true}},
    {"Cost of sales", ShownAmount("edtPPSales", 312), ShownAmount("edtNPPSales", 313)},
    {"Foreign resident withholding expenses", {}, TypedAmount("edtNPP15", 2046)},
    {"Contractors and commissions", TypedAmount("edtPP4", 315), TypedAmount("edtNPP4", 316)},
    {"Superannuation", TypedAmount("edtPP5", 318), TypedAmount("edtNPP5", 319)},
    {"Bad debts", TypedAmount("edtPP6", 321), TypedAmount("edtNPP6", 322)},
    {"Lease expenses", TypedAmount("edtPP7", 324), TypedAmount("edtNPP7", 325)},
    {"Rent expenses", TypedAmount("edtPP8", 327), TypedAmount("edtNPP8", 328)},
    {"Interest within Australia", TypedAmount("edtPP9", 330), TypedAmount("edtNPP9", 331)},
    {"Interest overseas", TypedAmount("edtPP10", 333), TypedAmount("edtNPP10", 334)},
    {"Depreciation expenses", ShownAmount("edtPP11", 336), ShownAmount("edtNPP11", 337), LineButton("PPDepnButton", "PP"),
     LineButton("NPPDepnButton", "NPP")},
    {"Motor vehicle expenses", TypedAmount("edtPP12", 339), TypedAmount("edtNPP12", 340), {},
     {.kind = TCtl::Edit, .name = "edtType12", .tag = MotorVehicleExpensesCodeField, .field = dtString, .validChars = " ,S,T,O,B,N,s,t,o,b,n",
      .maxLength = 1, .hint = "Enter the code for your motor vehicle expenses.", .capitals = true}},
    {"Repairs and maintenance", TypedAmount("edtPP13", 343), TypedAmount("edtNPP13", 344)},
};

// The loss line opens the same summary as the depreciation line, but its buttons need names of
// their own because handlers are attached by name.
const TAmountLine AfterGrid[] = {
    {"Loss on sale of depreciable assets per accounts", ShownAmount("edtPP14", 1361), ShownAmount("edtNPP14", 1362),
     LineButton("PPDepnButton2", "PP"), LineButton("NPPDepnButton2", "NPP")},
    {"Total business expenses", {.kind = TCtl::Edit, .name = "TotalPP", .numeric = ntCurrency},
     {.kind = TCtl::Edit, .name = "TotalNPP", .numeric = ntCurrency}},
};

// Unlike the income grid, this one takes digits without a minus sign. Eight digits keep a single
// cell at 99,999,999 or less.
const TGridColumnDef Columns[] = {
    {.header = "Expenses\n(Not sent to the KVO)", .width = 220, .maxLength = 30},
    {.header = "PP amount", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "", .width = 10, .readOnly = true},
    {.header = "NPP amount", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
};

const TControlDef Heading[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>Business expenses</bold>"},
    KeyboardShortcutsNote,
};
const TControlDef OtherExpenses[] = {
    {.kind = TCtl::Text, .name = "lblOtherExpenses", .text = "Other expenses"},
};

const QString PPDepreciationMessage =
    QStringLiteral("Depreciation amounts can only be entered via the Depreciation\r\nSummary. Click 'PP' to access the "
                   "summary.");
const QString NPPDepreciationMessage =
    QStringLiteral("Depreciation amounts can only be entered via the Depreciation \r\nSummary. Click 'NPP' to access "
                   "the summary.");

// Tag 312 is the PP cost of sales, which already contains opening stock, purchases and closing
// stock; adding 302, 305 and 308 here would count them twice. A new expense line reaches the total
// when its tag is added to this list.
const int PPTotalTags[] = {312, 315, 318, 321, 324, 327, 330, 333, 336, 339, 343, 1361};
// The same lines for NPP, plus 2046 for the foreign resident withholding expenses, which have no
// PP side. A tag must not stand in both lists, because Recompute tests the PP list first and stops
// there.
const int NPPTotalTags[] = {313, 316, 319, 322, 325, 328, 331, 334, 337, 340, 344, 1362, 2046};

} // namespace Qn11_05Unit

class TQ11_05 : public TQuestionScreen {
public:
    explicit TQ11_05(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn11_05Unit;
        using namespace BusinessItem;
        BuildForm(Heading);
        AddAmountTable(*this, Stock);
        BuildInto(this, OtherExpenses);
        fGrid = NewBoundGrid(this, "OtherExpensesXGrid", Columns, GridField, 160);
        fGrid->SetRowAutoInc(true);
        AddFullWidthRow(fGrid);
        AddAmountTable(*this, AfterGrid);
        SkipCalculatedColumn(fGrid, ColCalculated);

        // Recompute fills these four. Read-only shuts out typing, yet setText from code still
        // works.
        for (const char* name : {"edtPPSales", "edtNPPSales", "TotalPP", "TotalNPP"}) {
            auto* box = Control<TTaxEdit>(name);
            box->setReadOnly(true);
            box->setEnabled(VisionImpairedActive);
        }
        for (const bool pp : {true, false}) {
            // Both arms of the choice must have the same type, so the two arrays need the same
            // number of names.
            for (const char* name : pp ? std::array{"edtPP11", "edtPP14"} : std::array{"edtNPP11", "edtNPP14"}) {
                auto* box = Control<TTaxEdit>(name);
                GuardWorksheetBox(box, pp ? PPDepreciationMessage : NPPDepreciationMessage);
                box->setContextMenuPolicy(Qt::CustomContextMenu);
                // Goes through DrillDown, not straight to the summary, so that the flag for
                // CheckValid is raised here as it is by the buttons.
                connect(box, &QWidget::customContextMenuRequested, this, [this, pp] { DrillDown(pp); });
            }
        }
        OnClick("PPDepnButton", [this] { DrillDown(true); });
        OnClick("NPPDepnButton", [this] { DrillDown(false); });
        OnClick("PPDepnButton2", [this] { DrillDown(true); });
        OnClick("NPPDepnButton2", [this] { DrillDown(false); });

        // The boxes left out by "Total" and "Sales" are the ones Recompute writes; listening to
        // them would call it again from within. The code boxes hold letters, which do not enter
        // the sums.
        for (TTaxEdit* box : findChildren<TTaxEdit*>())
            if (!box->objectName().startsWith(QLatin1String("Total")) && !box->objectName().contains(QLatin1String("Sales"))
                && !box->objectName().startsWith(QLatin1String("edtType")))
                connect(box, &QLineEdit::textChanged, this, [this] { Recompute(); });
        fGrid->OnSetEditText = [this](QObject*, int, int, const QString&) { Recompute(); };
        fGrid->OnExitCell = [this](QObject*, int, int) { Recompute(); };
    }

    void FormCreate(QObject*)
    {
        using namespace Qn11_05Unit;
        // Lowers the flag that DrillDown raised, so the line limits count again once the page is
        // set up anew.
        fDrillDown = false;
        // Host may return null, in which case there is no worksheet kind to reset.
        if (TInterviewForm* host = Host())
            host->CurrentWorksheetKind = 0;
        // Both sides are processed here, ahead of the Recompute in FormShow that adds the
        // depreciation and loss boxes.
        CalcHooks().ProcessWorksheet(BusinessItem::PPDepreciationKind);
        CalcHooks().ProcessWorksheet(BusinessItem::NPPDepreciationKind);
        auto* stockCode = Control<TTaxEdit>("edtType3");
        // The codes are appended to the hint the box already has, so a second run on the same form
        // would list them twice.
        stockCode->SetHint(stockCode->GetHint() + QStringLiteral("\r\n") + ClosingStockCodes);
        auto* vehicleCode = Control<TTaxEdit>("edtType12");
        vehicleCode->SetHint(vehicleCode->GetHint() + QStringLiteral("\r\n") + MotorVehicleCodesSTO + QStringLiteral(" \r\n")
                             + MotorVehicleCodesBN);
        Control<QWidget>("stxF9Msg")->setVisible(VisionImpairedActive);
    }

    void FormShow(QObject*)
    {
        if (fGrid->RowCount() < Qn11_05Unit::StartRows)
            fGrid->SetRowCount(Qn11_05Unit::StartRows);
        // Has to be lowered before the Recompute below, or the totals would stay unfilled until
        // the next change.
        fIsLoading = false;
        Control<QWidget>("edtPP1")->setFocus(Qt::OtherFocusReason);
        // Depreciation imported into a worksheet raises this page's marker too.
        if (!IsReviewLabelVisible() && DisplayReviewLabel(QStringLiteral("TQ11_05.depr")))
            SetDefaultReviewLabelVisibility(true);
        Recompute();
        CalcHooks().CalcTotals();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn11_05Unit;
        using BusinessItem::StoredBoxAmount;
        // Going back is allowed without the codes. The line limits further down are tested in both
        // directions.
        if (!LeavingByBack()) {
            // The larger side decides, since one code serves both: with 0 for PP and 1200 for NPP
            // the code is asked for.
            const double stock =
                std::max(StoredBoxAmount(Control<TTaxEdit>("edtPP3")), StoredBoxAmount(Control<TTaxEdit>("edtNPP3")));
            // Comparing with EnteredZero lets a typed 0 pass as well as a blank, so closing stock
            // needs a code from a real amount upwards.
            if (stock > EnteredZero && Control<TTaxEdit>("edtType3")->text().trimmed().isEmpty()) {
                qarnShowMessage(QStringLiteral("Closing stock code required. Enter the code that matches the method you "
                                               "used to value closing stock. If more than one method was used, select "
                                               "the letter that applies to the largest value:\r\n")
                                + ClosingStockCodes);
                // There is no return here, so the motor vehicle check still runs and both messages
                // can appear in one attempt.
                ScreenValid = false;
            }
            // A typed 0 needs its code too.
            const double vehicle =
                std::max(StoredBoxAmount(Control<TTaxEdit>("edtPP12")), StoredBoxAmount(Control<TTaxEdit>("edtNPP12")));
            // Comparing with 0 and not with EnteredZero is what catches the typed 0, which
            // StoredBoxAmount reports as a value above 0.
            if (vehicle > 0 && Control<TTaxEdit>("edtType12")->text().trimmed().isEmpty()) {
                qarnShowMessage(QStringLiteral("Motor vehicle expense type required. Enter the code for your car "
                                               "expenses. If more than one code applies, enter the code that applies to "
                                               "the largest claim:\r\n")
                                + MotorVehicleCodesSTO + QStringLiteral("\r\n") + MotorVehicleCodesBN);
                ScreenValid = false;
            }
        }
        // The limits wait until the codes are in order, and they do not stop a user who is on the
        // way to the depreciation summary.
        if (ScreenValid && !fDrillDown)
            CheckLineLimits();
        SetYesNoHandler(&TQ11_05::UserYesNo);
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen + Qn11_05Unit::ReconciliationScreenStep);
    }

    // The totals follow the boxes and the table by every way off and every save.
    void StoreControls(QObject*)
    {
        using namespace Qn11_05Unit;
        using BusinessItem::BoxAmount;
        // PP 700 and NPP 300 are stored as 1000. The figures are read from the boxes, so they are
        // those of the last Recompute.
        SetFieldVal(CostOfSalesTotalField,
                    BoxAmount(Control<TTaxEdit>("edtPPSales")) + BoxAmount(Control<TTaxEdit>("edtNPPSales")));
        SetFieldVal(PPOtherExpensesField, BusinessItem::ColumnSum(*fGrid, ColPP));
        SetFieldVal(NPPOtherExpensesField, BusinessItem::ColumnSum(*fGrid, ColNPP));
    }

private:
    void DrillDown(bool pp)
    {
        // Raised before the summary opens, so that a CheckValid run on the way there already sees
        // it.
        fDrillDown = true;
        BusinessItem::OpenDepreciationSummary(pp);
    }

    // Goes through the lines by number, stops at the first one over the limit and reports that one
    // alone.
    void CheckLineLimits()
    {
        using namespace Qn11_05Unit;
        for (int line = 1; line <= int(LineNames.size()); ++line) {
            // findChild gives null where a side has no box, as for edtPP15. BoxAmount is called
            // with that null, so it has to accept one.
            auto* pp = findChild<TTaxEdit*>(QStringLiteral("edtPP%1").arg(line));
            auto* npp = findChild<TTaxEdit*>(QStringLiteral("edtNPP%1").arg(line));
            // Each side is cut to whole dollars before adding: 60,000,000.90 and 39,999,999.90
            // count as 99,999,999 and pass, although the exact sum is above the limit.
            const double sum = double(MoneyMath::Trunc(BusinessItem::BoxAmount(pp))) + double(MoneyMath::Trunc(BusinessItem::BoxAmount(npp)));
            if (sum < LineLimit)
                continue;
            // LineNames counts from 0 and the lines from 1, hence the minus one. The PP box is
            // handed over if it exists, is enabled and is visible; otherwise null is passed.
            RefuseLeave(QStringLiteral("The sum of primary production and non-primary production expenses for all line "
                                       "items must be less than $100,000,000.\r\nThe amounts entered for '")
                            + QString::fromUtf8(LineNames[line - 1]) + QStringLiteral("' are greater than this amount."),
                        pp && pp->isEnabled() && pp->isVisible() ? pp : nullptr, mtError);
            return;
        }
    }

    void Recompute()
    {
        using namespace Qn11_05Unit;
        using BusinessItem::BoxAmount;
        // Keeps the signals raised while the page is being filled from adding up incomplete
        // amounts.
        if (fIsLoading)
            return;
        const auto box = [this](const char* name) { return BoxAmount(Control<TTaxEdit>(name)); };
        // Opening stock 1000 plus purchases 5000 less closing stock 1500 gives 4500. Both cost of
        // sales boxes must be written before the loop below, which reads them back through tags
        // 312 and 313.
        Control<TTaxEdit>("edtPPSales")
            ->setText(QString::number(box("edtPP1") + box("edtPP2") - box("edtPP3"), 'f', 0));
        Control<TTaxEdit>("edtNPPSales")
            ->setText(QString::number(box("edtNPP1") + box("edtNPP2") - box("edtNPP3"), 'f', 0));
        // The totals start from the grid, whose cells are not TTaxEdit boxes and so are not met in
        // the loop.
        double pp = BusinessItem::ColumnSum(*fGrid, ColPP);
        double npp = BusinessItem::ColumnSum(*fGrid, ColNPP);
        // A box whose tag is in neither list is passed over, which is how the stock lines and the
        // code boxes stay out of the totals.
        for (TTaxEdit* edit : findChildren<TTaxEdit*>()) {
            const int tag = ControlTag(edit);
            if (std::ranges::find(PPTotalTags, tag) != std::end(PPTotalTags))
                pp += BoxAmount(edit);
            else if (std::ranges::find(NPPTotalTags, tag) != std::end(NPPTotalTags))
                npp += BoxAmount(edit);
        }
        Control<TTaxEdit>("TotalPP")->setText(QString::number(pp, 'f', 0));
        Control<TTaxEdit>("TotalNPP")->setText(QString::number(npp, 'f', 0));
    }

    QarnGrid* fGrid = nullptr;
    // Starts raised so that Recompute stays idle from construction until FormShow.
    bool fIsLoading = true;
    // Raised by DrillDown and lowered by FormCreate; while it is up, CheckValid skips the line
    // limits.
    bool fDrillDown = false;
};

QARN_REGISTER_SCREEN(Qn11_05, TQ11_05, QARN_SCREEN_HANDLER(TQ11_05, FormCreate), QARN_SCREEN_HANDLER(TQ11_05, FormShow),
                     QARN_SCREEN_HANDLER(TQ11_05, CheckValid), QARN_SCREEN_HANDLER(TQ11_05, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ11_05, StoreControls))
