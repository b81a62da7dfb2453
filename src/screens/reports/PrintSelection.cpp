/*
 * Decides which fixed boxes start ticked and prints the ticked ones as one report. The small
 * questions in the namespace read the field and worksheet stores and serve both halves:
 * PreSelected for the ticks, and TPrintRun::PrintItem for the templates a box leads to. Templates
 * go through PrintReport onto a shared job, with firstReport telling a load whether it starts the
 * report or appends to it. PrepareItemsToPrint has to run before the ticks are asked for, because
 * the additional information rule reads the list it stores. The worksheet and capital gains steps
 * borrow live fields and return them through scope guards.
 */
#include "screens/reports/PrintSelection.h"
#include "core/AmountSums.h"

#include "screens/reports/PrintItems.h"

#include "calc/CalcEstimate.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/MoneyMath.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace PrintSelectionUnit {

// Field lists of the pre-selection and the print ------------------------------------

const QList<int> SupplementFields = {79, 94, 111, 221, 107, 226, 987, 175, 500};
const QList<int> SupplementLateFields = {2465, 2630, 192, 1394};
const QList<int> BusinessFields = {1080, 1443, 1446, 1336, 1335, 387, 274, 381, 276, 277, 278, 279, 529, 364, 227,
                                   230,  1339, 1342, 1343, 1344, 365, 366, 367, 369, 1345, 370, 1346, 371, 373};
const QList<int> AdditionalInfoFields = {410, 840, 541, 926, 2007, 974, 553, 842, 1324};
// These are worksheet kinds, not fields. PrintCapitalGains walks them in this order, so the order
// here is the order of the pages.
const QList<int> CGTKinds = {451, 452, 453, 454, 455, 456, 457, 458, 461, 1906, 1907};
const QList<int> SCCTextFields = {2817, 2824, 2818, 2822, 2823};
// Lists A to E decide both the tick (WorksheetsToPrint) and the loading of the common "Worksheets"
// template (PrintWorksheets), so a field added to one of them reaches both.
const QList<int> WorksheetFieldsA = {405, 401, 402, 102, 403, 409, 508, 894, 895};
const QList<int> WorksheetFieldsB = {447, 448, 847, 466, 474, 380, 425, 426, 582, 433, 839, 441, 442,
                                     1394, 444, 807, 844, 443, 843, 493, 845, 429, 554, 556, 558, 560,
                                     449, 450, 564, 566, 568, 570, 572, 453, 452, 830, 459, 408, 461};
const QList<int> WorksheetFieldsC = {509, 973, 492, 480};
const QList<int> WorksheetFieldsD = {2100, 2101, 2102};
const QList<int> WorksheetFieldsE = {2630, 2631, 2661, 192, 2712, 2713, 2714, 2715, 2899};
const QList<int> BusPSIFields = {1080, 1082, 1440, 1085, 1443, 1446, 1336, 176, 177, 1337, 1338, 826,
                                 827,  828,  131,  157,  261,  264,  284,  371, 387, 274, 364, 1339};
// Tested when a ticked supplement box prints, whereas SupplementFields and SupplementLateFields
// decide the tick. The two sets differ: data in field 146 lets the pages print but does not tick
// the box by itself.
const QList<int> SupplementDataFields = {
    146, 147, 148, 149, 1227, 150, 151, 152, 153, 154, 1229, 155, 156, 158, 159, 160, 388, 389, 390, 387,
    163, 164, 166, 165, 168,  383, 391, 392, 167, 171, 170,  174, 169, 175, 179, 182, 185, 180, 183, 186,
    970, 187, 189, 190, 191,  192, 194, 195, 196, 197, 198,  199, 200, 201, 202, 203, 204, 205, 206, 207,
    79,  211, 212, 213, 214,  1437, 1467, 1304, 216, 217, 215, 94, 218, 219, 220, 221, 222, 887, 884, 955,
    223, 224, 111, 107, 226};
const QList<int> InvestmentLossFields = {75,   76,   77,   2912, 2927, 2929, 2921, 2934, 2937, 2940,
                                         2006, 2465, 2942, 2946, 2924, 2686, 2915, 2916, 2428, 2947};
const QList<int> RentalLossFields = {2926, 2913, 2917, 2922, 2935, 2938, 2608, 2943, 2948};
// Grid names are text because some fields have two grids, such as 894A and 894B. The grids 2640
// and 2662 are rebuilt by SetForeignTaxData and SetLossesData just before the worksheets print.
const QStringList WorksheetGrids = {
    QStringLiteral("2430"), QStringLiteral("405"),  QStringLiteral("401"),  QStringLiteral("402"),
    QStringLiteral("102"),  QStringLiteral("403"),  QStringLiteral("2712"), QStringLiteral("2713"),
    QStringLiteral("2714"), QStringLiteral("2715"), QStringLiteral("409"),  QStringLiteral("508"),
    QStringLiteral("894A"), QStringLiteral("894B"), QStringLiteral("895B"), QStringLiteral("895A"),
    QStringLiteral("466"),  QStringLiteral("474"),  QStringLiteral("380"),  QStringLiteral("425"),
    QStringLiteral("426"),  QStringLiteral("582"),  QStringLiteral("433"),  QStringLiteral("839"),
    QStringLiteral("441"),  QStringLiteral("442"),  QStringLiteral("1394"), QStringLiteral("444"),
    QStringLiteral("2747"), QStringLiteral("807"),  QStringLiteral("844"),  QStringLiteral("2630"),
    QStringLiteral("2631"), QStringLiteral("2640"), QStringLiteral("429"),  QStringLiteral("554"),
    QStringLiteral("556"),  QStringLiteral("558"),  QStringLiteral("560"),  QStringLiteral("449"),
    QStringLiteral("450"),  QStringLiteral("564"),  QStringLiteral("566"),  QStringLiteral("568"),
    QStringLiteral("570"),  QStringLiteral("572"),  QStringLiteral("453"),  QStringLiteral("830"),
    QStringLiteral("2711"), QStringLiteral("459"),  QStringLiteral("461"),  QStringLiteral("516"),
    QStringLiteral("2662"), QStringLiteral("509"),  QStringLiteral("408"),  QStringLiteral("813"),
    QStringLiteral("492"),  QStringLiteral("500"),  QStringLiteral("480"),  QStringLiteral("481"),
    QStringLiteral("447"),  QStringLiteral("448"),  QStringLiteral("847")};
// Grid 2475 shows the list stored by PrepareList, so it is empty while the payment summaries still
// fit on the form.
const QStringList AdditionalInfoGrids = {
    QStringLiteral("2475"), QStringLiteral("2470"), QStringLiteral("410"), QStringLiteral("840"),
    QStringLiteral("977"),  QStringLiteral("847"),  QStringLiteral("574"), QStringLiteral("462"),
    QStringLiteral("974"),  QStringLiteral("2459"), QStringLiteral("842"), QStringLiteral("2007"),
    QStringLiteral("926"),  QStringLiteral("2179"), QStringLiteral("2764")};

constexpr int PaymentSummariesOnForm = 5;

// Small questions about the return -------------------------------------------------------

bool FieldsHaveData(const QList<int>& fields)
{
    return FieldDataExists(fields);
}

// Counts cells, not records, and gives 0 for a field without a list, so callers need no null test
// of their own.
int ListSize(int field)
{
    const QStringList* list = GetFieldLst(field);
    return list ? int(list->size()) : 0;
}

bool ListNotEmpty(int field)
{
    return ListSize(field) > 0;
}

bool AnyWorksheetExists(const QList<int>& kinds)
{
    return std::any_of(kinds.begin(), kinds.end(), [](int kind) { return WorksheetExist(kind); });
}

// Only a zero-length text counts as empty; a text made of blanks counts as filled.
bool AnyTextNotEmpty(const QList<int>& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](int field) { return !GetFieldAll(field).isEmpty(); });
}

// An amount other than zero; the entered zero reads as zero.
bool AnyAmountNotZero(const QList<int>& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](int field) { return GetFieldVal(field, true) != 0.0; });
}

// A null field and one holding the EnteredZero marker both give false. The marker is compared here
// because this read, unlike the one in AnyAmountNotZero, does not ask for it to be turned into
// zero.
bool EnteredAmount(int field)
{
    return IsNotNULL(field) && GetFieldVal(field) != EnteredZero;
}

// Tries the 100 kinds from 1725 to 1824, both ends included. With withRecord a worksheet must hold
// data, as the tick requires; without it mere existence is enough, as the print step requires.
bool RentalWorksheetExists(bool withRecord)
{
    for (int kind = 1725; kind <= 1824; ++kind)
        if (withRecord ? WorksheetHasData(kind) : WorksheetExist(kind))
            return true;
    return false;
}

bool SupplimentHasData()
{
    return FieldsHaveData(SupplementDataFields);
}

bool BusPSIHasData()
{
    return FieldsHaveData(BusPSIFields);
}

bool LossesExist()
{
    // Losses of earlier years settle the question without building the calculation grid below.
    if (IsNotNULL(EarlierYearLossesGrid::Field))
        return true;
    // The grid is generated for this question alone and freed on return. The amounts are read from
    // the row at index 1, so a grid with fewer than two rows counts as having no losses.
    const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(TGridId::CalculationsGrid5102);
    if (!grid || grid->Rows.Count() < 2)
        return false;
    const TQarnGridCellCollection& cells = grid->Rows.GetItems(1)->Cells;
    // Either amount is enough. The column is checked against the row's cell count first, so a
    // short row is passed over instead of being read past its end.
    for (int column : {LossesCalculationGrid::PPAmount, LossesCalculationGrid::NPPAmount})
        if (column < cells.Count() && !cells.GetItems(column)->FValue.isEmpty())
            return true;
    return false;
}

// A non-empty cell at every step-th position that has after cells following it.
bool ListHasCellAt(int field, int step, int after)
{
    const QStringList* list = GetFieldLst(field);
    if (!list)
        return false;
    // Stops at a record that is cut short. With step 4 and after 3, a list of 7 cells is tested at
    // 0 only, since 4 + 3 is not below 7; with 8 cells position 4 is tested too.
    for (int at = 0; at + after < list->size(); at += step)
        if (!list->at(at).isEmpty())
            return true;
    return false;
}

bool OtherIncomeCategory2Exists()
{
    // The label decides first: unless it begins with exactly this text, case included, the amounts
    // and lists are not looked at.
    if (!GetFieldAll(OtherIncomeCategory2LabelField).startsWith(QLatin1String("See Attachments")))
        return false;
    using C2 = Category2OtherIncomeGrid;
    // Field 846 is read as records of four cells. In both lists the first cell of a record must be
    // filled and the list must reach as far as the amount position.
    return FieldsHaveData({543, 550, 551}) || ListHasCellAt(846, 4, 3) || ListHasCellAt(C2::Field, C2::Cells, C2::Amount);
}

bool ShowNetFinancialInvestmentLossWorksheet()
{
    return AnyAmountNotZero(InvestmentLossFields);
}

bool ShowNetRentalPropertyLossWorksheet()
{
    // The rent and its deductions, each side to the cent.
    constexpr MoneyMath::TRounding Round = MoneyMath::TRounding::Round;
    // A surplus counts as much as a shortfall: rent of 1000.00 against deductions of 800.00 shows
    // the worksheet. Deductions adding up to 999.999 round to the same cent as that rent, so then
    // the loss fields alone decide.
    const MoneyMath::TAmount parts =
        FieldAmountSum({RentalInterestDeductionsField, RentalCapitalWorksField, RentalOtherDeductionsField});
    return MoneyMath::WholeCents(FieldAmount(RentalGrossRentField), Round) != MoneyMath::WholeCents(parts, Round) ||
           AnyAmountNotZero(RentalLossFields);
}

bool SCCWorksheetsToPrint()
{
    // These are the five conditions under which PrintSuperCoWorksheets loads a template. Change
    // both together, or a box may be ticked with nothing to print, or left unticked although there
    // is something.
    return WorksheetExist(2023) || (SCCSolelyEarnedPrintRequired() && FieldChecked(2830)) ||
           WorksheetExist(2064) || IsNotNULL(2814) || AnyTextNotEmpty(SCCTextFields);
}

bool WorksheetsToPrint()
{
    // Kinds asked for their data here, while the other kinds in this condition need only exist.
    const QList<int> listedKinds = {1684, 1682, 1675, 1680};
    return FieldsHaveData(WorksheetFieldsA) || WorksheetExist(799) ||
           std::any_of(listedKinds.begin(), listedKinds.end(), [](int kind) { return WorksheetHasData(kind); }) ||
           FieldsHaveData(WorksheetFieldsB) || LossesExist() || FieldsHaveData(WorksheetFieldsC) ||
           (IsNotNULL(500) && FieldChecked(2)) || AnyWorksheetExists({16, 602, 605, 5}) ||
           EnteredAmount(EmployeeShareDiscountTotalField) || FieldsHaveData(WorksheetFieldsD) || WorksheetExist(1710) ||
           ListNotEmpty(ForestryDeductionsGrid::Field) || FieldsHaveData(WorksheetFieldsE) || ShowNetFinancialInvestmentLossWorksheet() ||
           ShowNetRentalPropertyLossWorksheet();
}

// Whether the fixed box of that name is ticked when the page shows.
bool PreSelected(const QString& name)
{
    // Names are compared exactly, case included, and the first match returns, so each box has a
    // single rule.
    if (name == QLatin1String("TaxReturnPages"))
        return true;
    // Fields 894 and 895 do not tick the box by themselves: the second alternative also needs data
    // in the pair 582 and 433. The other two lists each suffice alone.
    if (name == QLatin1String("SupplementPages"))
        return FieldsHaveData(SupplementFields) || (FieldsHaveData({894, 895}) && FieldsHaveData({582, 433})) ||
               FieldsHaveData(SupplementLateFields);
    if (name == QLatin1String("Business"))
        return FieldsHaveData(BusinessFields);
    if (name == QLatin1String("TaxCalculation"))
        return FieldsHaveData({671, 675});
    if (name == QLatin1String("PaymentSummary"))
        return IsNotNULL(PaymentSummaryScheduleField);
    // More than one record is needed, so a single one leaves the box unticked. PrintWorksheets
    // loads its own termination template from the first record on.
    if (name == QLatin1String("EmploymentTerminationPymt"))
        return WorkSheetRecCount(1684) > 1;
    if (name == QLatin1String("SuperannuationLumpSum"))
        return WorkSheetRecCount(1682) > 1;
    if (name == QLatin1String("RentalProperty"))
        return FieldChecked(137);
    if (name == QLatin1String("FamilyAgreement"))
        return IsNotNULL(406);
    // The calculation list is a precondition for the other tests. With it, either checked field is
    // enough, or a gain or loss total of at least 10001; a total of 10000.50 does not tick the
    // box.
    if (name == QLatin1String("CGTSchedule"))
        return IsNotNULL(DetailedCgtCalculationListField) &&
               (FieldChecked(2427) || FieldChecked(2769) || GetFieldVal(TotalCurrentYearCapitalGainsField) >= 10001 ||
                GetFieldVal(TotalCurrentYearCapitalLossesField) >= 10001);
    // One alternative is enough. Field 2475 must hold a list with cells, because PrepareList
    // stores an empty list when the summaries fit on the form. The contributions list counts from
    // its eighth cell on.
    if (name == QLatin1String("AdditionalInformation"))
        return (IsNotNULL(2475) && ListNotEmpty(2475)) || FieldsHaveData(AdditionalInfoFields) ||
               FieldChecked(135) || ListNotEmpty(ForeignCapitalGainScheduleGrid::Field) ||
               ListSize(SuperContributionsGrid::Field) > 7 || OtherIncomeCategory2Exists() ||
               IsNotNULL(2764);
    if (name == QLatin1String("Worksheets"))
        return WorksheetsToPrint();
    if (name == QLatin1String("Notes"))
        return IsNotNULL(399);
    if (name == QLatin1String("CGT"))
        return AnyWorksheetExists(CGTKinds) || IsNotNULL(1201);
    if (name == QLatin1String("DepreciationWorksheets"))
        return AnyWorksheetExists({10, 11, 12}) || RentalWorksheetExists(true);
    if (name == QLatin1String("SCCWorksheets"))
        return IsTaxPayerEligibleForSCC() && SCCWorksheetsToPrint();
    // A name without a rule stays unticked. DisplayCheckBox answers the other way round and lets
    // an unknown name print.
    return false;
}

// Whether a ticked box with a template of its own has something to print.
bool DisplayCheckBox(const QString& name)
{
    // PrintItem handles five names by their own steps before it asks this question, so those need
    // no rule here. The rules may differ from the tick: the schedule of capital gains is ticked by
    // amounts but needs worksheet 469 to print.
    if (name == QLatin1String("SupplementPages"))
        return SupplimentHasData();
    if (name == QLatin1String("Business"))
        return BusPSIHasData();
    if (name == QLatin1String("PaymentSummary"))
        return ListSize(600) >= 1;
    if (name == QLatin1String("EmploymentTerminationPymt"))
        return WorkSheetRecCount(1684) > 1;
    if (name == QLatin1String("SuperannuationLumpSum"))
        return WorkSheetRecCount(1682) > 1;
    if (name == QLatin1String("CGTSchedule"))
        return WorksheetExist(469);
    if (name == QLatin1String("FamilyAgreement"))
        return !GetFieldAll(406).isEmpty();
    if (name == QLatin1String("Notes"))
        return GetFieldLst(399) != nullptr;
    return true;
}

void StoreList(int field, const QStringList& lines)
{
    // The store takes ownership of the copy only when SetFieldLst reports success; otherwise the
    // unique_ptr still holds it and deletes it. Releasing without that test would leak a refused
    // list.
    auto list = std::make_unique<QStringList>(lines);
    if (SetFieldLst(field, list.get()))
        list.release();
}

void PrepareList()
{
    QStringList list;
    // The integer division counts whole records, so at least six are needed. Five records and part
    // of a sixth still give 5, and an empty list is stored, which also replaces a copy left from
    // an earlier call.
    if (const QStringList* summaries = GetFieldLst(Y1Grid::Field);
        summaries && summaries->size() / Y1Grid::Cells > PaymentSummariesOnForm)
        list = *summaries;
    StoreList(2475, list);
}

void SetForeignTaxData()
{
    // Only when both fields are null is the grid emptied. One of them is enough to write both
    // rows, each a caption followed by an amount with two decimals.
    if (IsNULL(ForeignIncomeTaxCreditsAvailableField) && IsNULL(ForeignIncomeTaxOffsetField)) {
        StoreList(2640, {});
        return;
    }
    StoreList(2640, {QStringLiteral("Maximum allowed"), FormatFloat(QStringLiteral("0.00"), GetFieldVal(ForeignIncomeTaxOffsetField)),
                     QStringLiteral("Amounts available"), FormatFloat(QStringLiteral("0.00"), GetFieldVal(ForeignIncomeTaxCreditsAvailableField))});
}

void SetLossesData()
{
    // LossesExist can be true through the earlier years' field alone, when this list may be
    // missing, so the pointer is tested as well. Without losses an empty list replaces what the
    // grid showed before.
    const QStringList* losses = GetFieldLst(LossesCalculationGrid::Field);
    StoreList(2662, LossesExist() && losses ? *losses : QStringList());
}

// Takes a field's cell away for the life of the keeper and puts it back exactly as it
// was, also when the print between fails.
class TFieldKeeper {
public:
    explicit TFieldKeeper(int field) : FField(field)
    {
        // The copy is taken before the field is cleared; the other way round an emptied cell would
        // be kept. A field without a cell leaves FKept empty, and the destructor then does
        // nothing.
        if (const TDataRecord* cell = FieldRecord(field)) {
            FKept = CopyDataRecord(*cell);
            ClearField(field);
        }
    }
    ~TFieldKeeper()
    {
        if (TDataRecord* cell = FieldRecord(FField); cell && FKept)
            *cell = std::move(*FKept);
    }
    // A copied keeper would write the cell back a second time, at the end of its own life.
    TFieldKeeper(const TFieldKeeper&) = delete;
    TFieldKeeper& operator=(const TFieldKeeper&) = delete;

private:
    int FField;
    std::optional<TDataRecord> FKept;
};

} // namespace PrintSelectionUnit

bool PrintItemPreSelected(const QString& boxName)
{
    return PrintSelectionUnit::PreSelected(boxName);
}

// Stores field 2475, which the "AdditionalInformation" rule of PrintItemPreSelected reads, so call
// it before asking for the ticks.
void PrepareItemsToPrint()
{
    PrintSelectionUnit::PrepareList();
}

void TPrintRun::PrintReport(const QString& name)
{
    // One broken template must not stop the rest of the selection, but it is logged.
    try {
        // Passes firstReport on but does not change it; the calling steps set it to false once the
        // following templates must append.
        FJob.Load(name, firstReport);
    } catch (const std::exception& error) {
        // The two-argument form of arg fills both places in one pass, so a percent sign in the
        // name or the error text is not taken for a placeholder.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::PRINTING,
                 QStringLiteral("Template %1 could not be printed: %2").arg(name, QString::fromUtf8(error.what())));
    } catch (...) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::PRINTING,
                 QStringLiteral("Template %1 could not be printed: unknown error").arg(name));
    }
}

// Boxes with several templates, or with grids to fill, have steps of their own and ignore
// templateName. Any other box loads templateName, provided DisplayCheckBox finds something to
// print.
void TPrintRun::PrintItem(const QString& name, const QString& templateName)
{
    namespace U = PrintSelectionUnit;
    if (name == QLatin1String("DepreciationWorksheets")) {
        // Kinds 11 and 12 share one template, which is loaded once even when both exist.
        if (U::AnyWorksheetExists({11, 12}))
            PrintReport(QStringLiteral("DepreciationWorksheetBusiness"));
        if (U::RentalWorksheetExists(false))
            PrintReport(QStringLiteral("DepreciationWorksheetRental"));
        if (WorksheetExist(10))
            PrintReport(QStringLiteral("DepreciationWorksheetDeductions"));
    } else if (name == QLatin1String("SCCWorksheets")) {
        PrintSuperCoWorksheets();
    } else if (name == QLatin1String("Worksheets")) {
        PrintWorksheets();
    } else if (name == QLatin1String("AdditionalInformation")) {
        // The job receives its grids and their tags before the template that shows them is loaded.
        FJob.FillGrids(U::AdditionalInfoGrids);
        FJob.FillGridTags();
        PrintReport(QStringLiteral("AdditionalSchedules"));
    } else if (name == QLatin1String("CGT")) {
        PrintCapitalGains();
    } else if (U::DisplayCheckBox(name)) {
        PrintReport(templateName);
    }
    firstReport = false;
}

void TPrintRun::PrintSuperCoWorksheets()
{
    // Eligibility is tested again here, so the print does not depend on how the box came to be
    // ticked.
    if (!IsTaxPayerEligibleForSCC())
        return;
    if (WorksheetExist(2023))
        PrintReport(QStringLiteral("SuperCoContributionJointIncomeGroup"));
    if (SCCSolelyEarnedPrintRequired() && FieldChecked(2830))
        PrintReport(QStringLiteral("SuperCoContributionSolelyEarnedIncome"));
    if (WorksheetExist(2064))
        PrintReport(QStringLiteral("SuperCoContributionPartnerships"));
    if (PrintSelectionUnit::AnyTextNotEmpty(PrintSelectionUnit::SCCTextFields))
        PrintReport(QStringLiteral("SuperCoContributionIncomeAdjustments"));
    if (IsNotNULL(2814))
        PrintReport(QStringLiteral("SuperCoContribution"));
}

void TPrintRun::PrintWorksheets()
{
    namespace U = PrintSelectionUnit;
    // The estimate runs first, so that the foreign tax and loss grids are built from the fields as
    // it leaves them.
    EstimateTaxRet();
    U::SetForeignTaxData();
    U::SetLossesData();
    {
        // The worksheets leave the grid of field 500 out; it comes back as it was
        // whatever happens while they print.
        std::optional<U::TFieldKeeper> kept;
        // The optional makes the keeper conditional. It lives until the end of this block, so
        // field 500 stays away while the condition is tested and the template loads, and is back
        // before the templates that follow.
        if (FieldChecked(3) && IsNotNULL(500))
            kept.emplace(500);
        // Covers what the common template shows. Worksheets with templates of their own are tested
        // one by one further down, so a return holding just a project pool skips this template.
        if (U::FieldsHaveData(U::WorksheetFieldsA) || U::FieldsHaveData(U::WorksheetFieldsB) ||
            U::FieldsHaveData(U::WorksheetFieldsC) || U::FieldsHaveData(U::WorksheetFieldsD) ||
            U::FieldsHaveData(U::WorksheetFieldsE) || U::LossesExist() || (IsNotNULL(500) && FieldChecked(2)) ||
            U::ListNotEmpty(ForestryDeductionsGrid::Field)) {
            QStringList grids = U::WorksheetGrids;
            // Field 2899 is in list E and can cause the template to load, but its grid is added
            // only for a positive amount in field 2897. It goes into a local copy, leaving the
            // shared list unchanged.
            if (GetFieldVal(2897) > 0)
                grids << QStringLiteral("2899");
            FJob.FillGrids(grids);
            FJob.FillGridTags();
            PrintReport(QStringLiteral("Worksheets"));
        }
        // The templates below must append; if the flag stayed true, the next load would clear the
        // worksheets just printed.
        firstReport = false;
    }
    if (U::EnteredAmount(EmployeeShareDiscountTotalField))
        PrintReport(QStringLiteral("EmployeeShareScheme"));
    if (WorksheetExist(16))
        PrintReport(QStringLiteral("DeductionForProjectPool"));
    if (WorksheetExist(602))
        PrintReport(QStringLiteral("BusinessDeductionForProjectPoolPP"));
    if (WorksheetExist(605))
        PrintReport(QStringLiteral("BusinessDeductionForProjectPoolNPP"));
    // The small business pools are read from worksheet 1 of kind 17 without storing
    // anything back.
    bool writeOff = false;
    bool pool = false;
    {
        // Fields 744 and 745 carry the worksheet's values only while the guard lives. The answers
        // are therefore copied into the two flags, and the templates load after the return's own
        // fields are back.
        const TScratchFieldsGuard scratch;
        FillWorksheet(WorksheetList(17), 1);
        writeOff = IsNotNULL(744);
        pool = IsNotNULL(745);
    }
    if (writeOff)
        PrintReport(QStringLiteral("SmallBusinessImmediateWriteOff"));
    if (pool)
        PrintReport(QStringLiteral("GeneralSmallBusinessPool"));
    if (U::ShowNetFinancialInvestmentLossWorksheet())
        PrintReport(QStringLiteral("NetFinancialInvestmentLoss"));
    if (U::ShowNetRentalPropertyLossWorksheet())
        PrintReport(QStringLiteral("NetRentalPropertyLoss"));
    if (WorksheetExist(799))
        PrintReport(QStringLiteral("ManagedFundSummary"));
    if (WorksheetExist(5))
        PrintReport(QStringLiteral("LowValuePoolDeduction"));
    if (WorkSheetRecCount(1684) >= 1)
        PrintReport(QStringLiteral("EmploymentTerminationPayments"));
    if (WorkSheetRecCount(1675) >= 1)
        PrintReport(QStringLiteral("SuperAnnuationIncomeStream"));
    if (WorksheetExist(1680))
        PrintReport(QStringLiteral("AustralianNonSuperannuationAnnuity"));
    if (WorksheetExist(1682))
        PrintReport(QStringLiteral("SuperannuationLumpSumPayments"));
    PrintForestrySchemes();
}

// The forestry scheme worksheets are read, never stored back.
void TPrintRun::PrintForestrySchemes()
{
    if (!WorksheetExist(1710))
        return;
    bool initial = false;
    bool subsequent = false;
    {
        const TScratchFieldsGuard scratch;
        const int count = WorkSheetRecCount(1710);
        // Worksheet numbers start at 1. The flags collect over all records, so three schemes, two
        // initial and one subsequent, load each template once. A participant text matching neither
        // wording sets no flag.
        for (int number = 1; number <= count; ++number) {
            FillWorksheet(WorksheetList(1710), number);
            const QString participant = GetFieldAll(711);
            initial = initial || participant == QLatin1String("Initial participant");
            subsequent = subsequent || participant == QLatin1String("Subsequent participant");
        }
    }
    if (initial)
        PrintReport(QStringLiteral("FMISInitial"));
    if (subsequent)
        PrintReport(QStringLiteral("FMISSubsequent"));
}

void TPrintRun::PrintCapitalGains()
{
    namespace U = PrintSelectionUnit;
    if (IsNotNULL(1201))
        PrintReport(QStringLiteral("ShortFormCGTEvents"));
    for (int kind : U::CGTKinds) {
        if (!WorksheetExist(kind))
            continue;
        // Each record is read into the scratch fields for its data sets; the open
        // worksheet comes back afterwards.
        const TScratchFieldsGuard scratch;
        // Each kind starts with empty field maps, and they are emptied again after its last
        // record, before the guard ends.
        ClearFieldMaps();
        const int count = WorkSheetRecCount(kind);
        for (int number = 1; number <= count; ++number) {
            FillWorksheet(WorksheetList(kind), number);
            // Must follow FillWorksheet, as it works from the record just read, and precede the
            // three list tests that choose this record's templates.
            FJob.LoadCGTSectionData();
            if (U::ListNotEmpty(1102)) {
                PrintReport(QStringLiteral("CGTAssetRegister"));
                // One record can load up to three templates and a kind can have many records, so
                // the flag is cleared after each load; otherwise a later one would clear the pages
                // before it.
                firstReport = false;
            }
            // Kind 458 prints its worksheet even when list 1105 is empty. Kinds 1906 and 1907 need
            // the list and use the simple template.
            if (U::ListNotEmpty(1105) || kind == 458) {
                PrintReport(kind == 1906 || kind == 1907 ? QStringLiteral("CGTWorksheetSimple")
                                                              : QStringLiteral("CGTWorksheet"));
                firstReport = false;
            }
            if (U::ListNotEmpty(1199)) {
                PrintReport(QStringLiteral("NonAssessablePaymentsWorksheet"));
                firstReport = false;
            }
        }
        ClearFieldMaps();
    }
    // From here on the guards have ended, so lists 803 and 2873 are those of the return, not of a
    // worksheet record.
    if (U::ListNotEmpty(803))
        PrintReport(QStringLiteral("CapitalGainsSummary"));
    if (U::ListNotEmpty(2873)) {
        // The section data is loaded again because the last load, if there was one, came from a
        // single worksheet record.
        FJob.LoadCGTSectionData();
        PrintReport(QStringLiteral("CGTEarnoutArrangements"));
    }
}
