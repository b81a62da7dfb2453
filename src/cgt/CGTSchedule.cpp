/*
 * Carries the finished choice table into the return. StoreResults writes choices and applied
 * losses back to the rows' sources, CreateNewBW_CGTSchedule sums gains and losses by asset
 * category on the totals worksheet, and CreateCGTSchedule fills the calculation worksheet and then
 * puts losses and discount on the totals worksheet. The category totals must be stored before
 * CreateCGTSchedule runs, because it reads them back. The two worksheets use the same field
 * numbers for different amounts, so which one is open decides what a number means.
 * InstallScheduleCalcs makes these steps reachable through ChoiceTableCalcs().
 */
#include "cgt/CGTSchedule.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcManagedFunds.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTWorksheetReads.h"
#include "cgt/CGT_Common.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/QarnField.h"
#include "core/WorksheetStore.h"

#include <QtCore/QMap>

#include <algorithm>
#include <cmath>

namespace CGTScheduleUnit {

using namespace ChoiceCols;
namespace F = CGTFields;
namespace S = CGTScheduleFields;

constexpr int ListRowCells1215 = 48;
constexpr int LossesAppliedItems = 34;
constexpr int CGTEventYes = 170;
constexpr int MFNetGain = 1557;
constexpr int MFCurrentYearGains = 1558;

using CGTWorksheetReads::Number;

// Whole dollars toward zero of the exact sum.
double WholeOfSum(MoneyMath::TAmount sum)
{
    return MoneyMath::ToDollars(MoneyMath::WholeDollars(sum, MoneyMath::TRounding::Trunc));
}

// Every addition is cut to whole dollars.
double Add(double sum, double value) { return WholeOfSum(AmountSum({sum, value})); }

// The gain cell (1..9) of a trust-distribution row that holds part An.
int TrustGainCell(const QString& part)
{
    // The parts are not in cell order: A1 is in cell 4 and A2 in cell 1. Text that is not a number
    // after the A gives n = 0 and so cell 0, which callers take as no cell.
    static const int cells[9] = {4, 1, 7, 5, 2, 8, 6, 3, 9};
    const int n = part.mid(1).toInt();
    return part.startsWith(QLatin1Char('A')) && n >= 1 && n <= 9 ? cells[n - 1] : 0;
}

// Items of list 1129 for the part: collectable, other, transferred in; none: {0,0,0}.
std::array<int, 3> LossItems(const QString& part)
{
    if (part == QLatin1String("C"))
        return {1, 2, 23};
    if (part == QLatin1String("B"))
        return {3, 4, 24};
    // A3 gives items 9, 10 and 27. The pairs for A1 to A9 fill items 5 to 22 and the
    // transferred-in items 25 to 33, so with the heading in item 0 the list needs
    // LossesAppliedItems, 34.
    const int n = part.startsWith(QLatin1Char('A')) ? part.mid(1).toInt() : 0;
    if (n >= 1 && n <= 9)
        return {3 + 2 * n, 4 + 2 * n, 24 + n};
    return {0, 0, 0};
}

// Grows the list with empty cells when it is too short: writing index 5 into three cells leaves
// six. The index must not be negative; StoreResults drops such rows beforehand.
void PutCell(QStringList& list, int index, const QString& text)
{
    while (list.size() <= index)
        list.append(QString());
    list[index] = text;
}

// Categories of the schedule totals: gains field, losses field.
struct TCategory {
    int gains;
    int losses;
};
// The gains fields leave out 717, which is TrustGains and is not summed from categories.
// CreateNewBW_CGTSchedule loops over 711 to 719 and 721 to 728, so a new category must lie in
// those ranges.
constexpr TCategory ListedShares{711, 721};
constexpr TCategory OtherShares{712, 722};
constexpr TCategory ListedUnits{713, 723};
constexpr TCategory OtherUnits{714, 724};
constexpr TCategory AustralianRealEstate{715, 725};
constexpr TCategory OtherRealEstate{716, 726};
constexpr TCategory Collectables{718, 727};
constexpr TCategory OtherAssets{719, 728};

// Returns a pointer to one of the constants above, so the caller may compare addresses and must
// not delete it. Null means an unknown type, or a share, unit or real estate row whose question is
// not answered Yes or No; the row then counts in no category.
const TCategory* CategoryOf(const TChoiceRowValues& v)
{
    const QString type = v.type.trimmed();
    const auto byAnswer = [](const QString& answer, const TCategory& yes, const TCategory& no) -> const TCategory* {
        if (answer == QLatin1String("Yes"))
            return &yes;
        if (answer == QLatin1String("No"))
            return &no;
        return nullptr;
    };
    if (type == QLatin1String("UA") || type == QLatin1String("UN"))
        return byAnswer(v.listed, ListedUnits, OtherUnits);
    if (type == QLatin1String("SA") || type == QLatin1String("SN"))
        return byAnswer(v.listed, ListedShares, OtherShares);
    if (type == QLatin1String("RA") || type == QLatin1String("RN"))
        return byAnswer(v.realEstate, AustralianRealEstate, OtherRealEstate);
    for (const char* code : {"G", "P", "OA", "ON", "FA", "FN", "TN"})
        if (type == QLatin1String(code))
            return &OtherAssets;
    if (type == QLatin1String("A"))
        return &Collectables;
    return nullptr;
}

// The order is used as an index into the three fields of GrossFields and the arrays of
// CreateCGTSchedule. The value mNone lies past their end and must be filtered out before indexing.
enum TMethod { mIndexed, mDiscount, mOther, mNone };

// Gross fields of the calculation worksheet by asset group and method; 0: none.
std::array<int, 3> GrossFields(const QString& type)
{
    // Several types share fields, so SN and UN add up in 711 to 713. An RA gain by the discount
    // method goes to 727. TN has no indexed field, and an unknown type gets three zeros.
    static const QMap<QString, std::array<int, 3>> fields{
        {"SN", {711, 712, 713}},    {"UN", {711, 712, 713}},   {"FN", {1173, 1171, 1167}},
        {"RN", {714, 715, 716}},    {"P", {717, 718, 719}},    {"ON", {717, 718, 719}},
        {"A", {720, 721, 722}},     {"SA", {723, 724, 725}},   {"UA", {723, 724, 725}},
        {"FA", {1168, 1172, 1170}}, {"RA", {726, 727, 728}},   {"G", {729, 730, 731}},
        {"OA", {729, 730, 731}},    {"TN", {0, 1174, 1175}},
    };
    return fields.value(type.trimmed(), {0, 0, 0});
}

// Returns the field for the loss, which several types share, or 0 for an unknown type, whose loss
// the caller leaves out.
int LossGroup(const QString& type)
{
    const QString t = type.trimmed();
    for (const char* code : {"SN", "UN", "SA", "UA"})
        if (t == QLatin1String(code))
            return 735;
    if (t == QLatin1String("FN") || t == QLatin1String("FA"))
        return 1169;
    if (t == QLatin1String("RN") || t == QLatin1String("RA"))
        return 736;
    for (const char* code : {"P", "ON", "A", "G", "OA"})
        if (t == QLatin1String(code))
            return 737;
    if (t == QLatin1String("TN"))
        return 1176;
    return 0;
}

// Either answer is enough to keep the row out of the calculation worksheet.
bool Deferred(const TChoiceRowValues& v)
{
    return v.canDefer == QLatin1String("Yes") || v.deferAnswer == QLatin1String("Yes");
}

double Val(int field) { return GetFieldVal(field, true); }

} // namespace CGTScheduleUnit

void StoreResults(const TChoiceTable& table)
{
    using namespace CGTScheduleUnit;
    QStringList trustTable = GetFieldLst(F::TrustDistributionTable) ? *GetFieldLst(F::TrustDistributionTable)
                                                                     : QStringList();
    QStringList manualTable = GetFieldLst(F::ManualTable) ? *GetFieldLst(F::ManualTable) : QStringList();
    // Worksheets in the order their first row appears, with their rows.
    QList<QPair<int, int>> worksheets;
    // The map sorts by kind and number, so the list beside it keeps the order of appearance. Rows
    // are gathered first because each worksheet's loss list is stored whole: storing it row by row
    // would blank the parts of earlier rows.
    QMap<QPair<int, int>, QList<int>> worksheetRows;

    for (int row = 1; row <= table.RowCount(); ++row) {
        const QString source = table.Cell(Source, row).trimmed();
        if (source.isEmpty())
            continue;
        const int index = table.Cell(SourceIndex, row).trimmed().toInt();
        const QString part = table.Cell(Part, row).trimmed();
        if (source.toInt() == F::TrustDistributionTable) {
            const int k = TrustGainCell(part);
            if (k == 0 || index < 0)
                continue;
            // Each trust row takes 48 cells. For index 2 and part A1 the base is 96 and k is 4, so
            // the three losses go to cells 110, 119 and 128.
            const int base = index * ListRowCells1215;
            PutCell(trustTable, base + 10 + k, table.Cell(CollectableApplied, row));
            PutCell(trustTable, base + 19 + k, table.Cell(OtherApplied, row));
            PutCell(trustTable, base + 28 + k, table.Cell(TransferredInApplied, row));
        } else if (source.toInt() == F::ManualTable) {
            if (part != QLatin1String("C") || index < 0)
                continue;
            const int base = index * F::ManualTableCells;
            // The column numbers of the choice table serve as cell offsets in the manual record
            // too, so renumbering these columns would also move the stored cells.
            for (int column : {Method, DeferAnswer, CollectableApplied, OtherApplied, TransferredInApplied})
                PutCell(manualTable, base + column, table.Cell(column, row));
        } else {
            const QPair<int, int> key(source.toInt(), index);
            if (!worksheetRows.contains(key))
                worksheets.append(key);
            worksheetRows[key].append(row);
        }
    }

    for (const auto& key : worksheets) {
        CreateWorksheet(key.first, key.second);
        QStringList items{QStringLiteral("Losses Applied")};
        // The list is built anew with single spaces, so an amount from an earlier run disappears
        // when no row supplies its part now.
        for (int i = 1; i < LossesAppliedItems; ++i)
            items.append(QStringLiteral(" "));
        for (int row : worksheetRows.value(key)) {
            const QString part = table.Cell(Part, row).trimmed();
            const std::array<int, 3> itemsOfPart = LossItems(part);
            const int columns[3] = {CollectableApplied, OtherApplied, TransferredInApplied};
            for (int i = 0; i < 3; ++i)
                if (itemsOfPart[size_t(i)] > 0) {
                    const QString text = table.Cell(columns[i], row);
                    items[itemsOfPart[size_t(i)]] = text.isEmpty() ? QStringLiteral(" ") : text;
                }
            // The method and the deferral belong to the whole worksheet and are taken from parts B
            // and C; the A parts leave them alone. If both B and C occur, the later row decides.
            // The deferral tick is also what the scrip rollover rows are chosen by.
            if (part == QLatin1String("B") || part == QLatin1String("C")) {
                SetFieldStr(F::MethodChosen, table.Cell(Method, row));
                if (table.Cell(DeferAnswer, row) == QLatin1String("Yes"))
                    SetFieldChecked(F::DeferGainYes);
                else
                    SetFieldUnchecked(F::DeferGainYes);
            }
        }
        SetFieldLst(F::LossesApplied, new QStringList(items));
        FreeWorksheet(key.first, key.second);
    }

    // A list that did not exist and received no cells is not created.
    if (GetFieldLst(F::TrustDistributionTable) || !trustTable.isEmpty())
        SetFieldLst(F::TrustDistributionTable, new QStringList(trustTable));
    if (GetFieldLst(F::ManualTable) || !manualTable.isEmpty())
        SetFieldLst(F::ManualTable, new QStringList(manualTable));
}

void CreateNewBW_CGTSchedule(const TChoiceTable& table)
{
    using namespace CGTScheduleUnit;
    QMap<int, double> sums;
    for (int row = 1; row <= table.RowCount(); ++row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        const TCategory* category = CategoryOf(v);
        if (!category)
            continue;
        const QChar method = v.method.isEmpty() ? QLatin1Char('N') : v.method.at(0);
        sums[category->losses] = Add(sums.value(category->losses), v.loss);
        double gains = 0;
        // Without a choice the three amounts are added; with one, the chosen method's amount
        // counts. Amounts of 100 indexed and 150 discount give 150 for Discount. Any other answer
        // gives 0, while the loss above is counted regardless.
        if (v.choiceRequired == QLatin1String("No"))
            gains = v.indexed + v.discount + v.other;
        else if (v.choiceRequired == QLatin1String("Yes"))
            gains = method == QLatin1Char('I') ? v.indexed : method == QLatin1Char('D') ? v.discount : 0;
        // The plain trust categories are counted in field 717 already.
        if (v.fromTrustTable && category == &OtherAssets)
            gains = 0;
        sums[category->gains] = Add(sums.value(category->gains), gains);
    }

    CreateWorksheet(S::TotalsKind, 1);
    MoneyMath::TAmount gains;
    MoneyMath::TAmount losses;
    // Field 717 is not overwritten, but its stored value still goes into the total. Categories
    // without rows are set to 0, which replaces figures of an earlier run.
    for (int field = 711; field <= 719; ++field) {
        if (field != S::TrustGains)
            SetFieldVal(field, sums.value(field));
        gains += MoneyMath::FromDollars(GetFieldVal(field));
    }
    for (int field = 721; field <= 728; ++field) {
        SetFieldVal(field, sums.value(field));
        losses += MoneyMath::FromDollars(sums.value(field));
    }
    SetFieldVal(S::TotalGains, WholeOfSum(gains));
    SetFieldVal(F::CurrentYearCapitalGains, GetFieldVal(S::TotalGains));
    SetFieldVal(S::TotalLosses, MoneyMath::ToDollars(losses));
    CalculateScheduleNetGain();
    FreeWorksheet(S::TotalsKind, 1);
}

// Needs the totals worksheet open: on the calculation worksheet 733 is a gain and 741 an applied
// loss, which would be misread and overwritten. Gains of 1000 less losses of 200, discount of 400
// and concessions of 100 give 300.
void CalculateScheduleNetGain()
{
    using namespace CGTScheduleUnit;
    const MoneyMath::TAmount net =
        AmountSum({Val(S::TotalGains), -Val(S::LossesApplied), -Val(S::DiscountApplied), -Val(S::ConcessionTotal)});
    SetFieldVal(S::NetGain, WholeOfSum(net));
    // The module's figure is passed on before the cut to whole dollars, so it may carry cents that
    // field 741 does not.
    SetCGTNetCapitalGain(MoneyMath::ToDollars(net));
}

// Works by method: 1125 is indexed, 1126 discount and 1127 other, each taken from the net gain in
// 1111 to 1113. The discount sum also includes 1114 and 1115, so 1111 to 1115 must be stored
// first. With 1112 at 1000, 1114 at 300, 1115 at 200 and no concessions, 1129 becomes 500.
void CalculateConcessionSums()
{
    using namespace CGTScheduleUnit;
    const double s1125 = Val(1116) + Val(1119) + Val(1122);
    const double s1126 = Val(1114) + Val(1115) + Val(1117) + Val(1120) + Val(1123);
    const double s1127 = Val(1118) + Val(1121) + Val(1124);
    SetFieldVal(1125, s1125);
    SetFieldVal(1126, s1126);
    SetFieldVal(1127, s1127);
    SetFieldVal(1128, Val(1111) - s1125);
    SetFieldVal(1129, Val(1112) - s1126);
    SetFieldVal(1130, Val(1113) - s1127);
    SetFieldVal(1131, Val(1128) + Val(1129) + Val(1130));
}

// The rows are first summed in memory, then the calculation worksheet is filled, and last the
// totals worksheet. Each is freed before the next is opened.
void CreateCGTSchedule(const TChoiceTable& table)
{
    using namespace CGTScheduleUnit;
    QMap<int, double> gross;
    QMap<int, double> lossGroups;
    double netSums[2][3] = {{0, 0, 0}, {0, 0, 0}}; // non-active, active
    double collectableApplied[3] = {0, 0, 0};
    double otherApplied[3] = {0, 0, 0};
    double transferredIn[3] = {0, 0, 0};
    double allGross[3] = {0, 0, 0};

    for (int row = 1; row <= table.RowCount(); ++row) {
        const TChoiceRowValues v = GetRowValues(table, row);
        if (Deferred(v))
            continue;
        TMethod method = mNone;
        double gain = 0;
        const bool choice = v.choiceRequired == QLatin1String("Yes");
        if (v.choiceRequired == QLatin1String("No") || choice) {
            // A row with a loss gives no gain: its method stays mNone and it ends at the test
            // below. TN losses (group 1176) count only when no choice is required.
            if (v.loss > 0) {
                const int group = LossGroup(v.type);
                if (group != 0 && !(choice && group == 1176))
                    lossGroups[group] = Add(lossGroups.value(group), v.loss);
            } else if (!choice) {
                // Takes the first positive amount in this order, so one method receives the whole
                // gain. CreateNewBW_CGTSchedule adds the three amounts instead.
                if (v.indexed > 0)
                    method = mIndexed, gain = v.indexed;
                else if (v.discount > 0)
                    method = mDiscount, gain = v.discount;
                else if (v.other > 0)
                    method = mOther, gain = v.other;
            } else if (v.method == QLatin1String("Discount")) {
                method = mDiscount, gain = v.discount;
            } else if (v.method == QLatin1String("Indexed")) {
                method = mIndexed, gain = v.indexed;
            }
        }
        if (method == mNone)
            continue;
        const int field = GrossFields(v.type)[size_t(method)];
        // Without a field the gain stays out of the gross and net sums, but the losses applied to
        // the row are still added below.
        if (field != 0) {
            gross[field] = Add(gross.value(field), gain);
            allGross[method] = Add(allGross[method], gain);
            double& net = netSums[CGTAssetTypes::IsActive(v.type) ? 1 : 0][method];
            // A gain of 1000 with 100 collectable and 200 other losses applied adds 700 to the net
            // sum.
            net = Add(net, gain - v.rowCollectableApplied - v.rowOtherApplied - v.rowTransferredInApplied);
        }
        collectableApplied[method] = Add(collectableApplied[method], v.rowCollectableApplied);
        otherApplied[method] = Add(otherApplied[method], v.rowOtherApplied);
        transferredIn[method] = Add(transferredIn[method], v.rowTransferredInApplied);
    }

    CreateWorksheet(S::CalculationKind, 1);
    SetFieldStr(S::Title, QStringLiteral("Capital gains tax (CGT) schedule 2001"));
    // Zeros are written too, which clears figures of an earlier run. The collectables 720 to 722
    // and the TN fields 1174 to 1176 are missing here because they are stored separately below.
    for (int field : {711, 712, 713, 1173, 1171, 1167, 714, 715, 716, 717, 718, 719, 723, 724, 725, 1168, 1172, 1170,
                      726, 727, 728, 729, 730, 731})
        SetFieldVal(field, gross.value(field));
    // Collectables less the collectable losses applied to them.
    for (int m = 0; m < 3; ++m)
        SetFieldVal(720 + m, gross.value(720 + m) - collectableApplied[m]);
    for (int m = 0; m < 3; ++m)
        SetFieldVal(732 + m, allGross[m] - collectableApplied[m]);
    double lossTotal = 0;
    // Group 1176 counts towards the total in 738 but is stored later, with the TN gains.
    for (int group : {735, 1169, 736, 737, 1176}) {
        if (group != 1176)
            SetFieldVal(group, lossGroups.value(group));
        lossTotal += lossGroups.value(group);
    }
    SetFieldVal(738, lossTotal);

    // Current-year other losses count as used first, indexed, then discount, then other.
    double currentLeft = table.applied.currentOther;
    double current[3];
    double prior[3];
    for (int m = 0; m < 3; ++m) {
        // With 500 of current losses and 300, 400 and 100 applied, the current shares are 300, 200
        // and 0, which leaves 0, 200 and 100 as prior-year losses. The inner max keeps a negative
        // start from giving negative shares.
        current[m] = std::min(otherApplied[m], std::max(currentLeft, 0.0));
        currentLeft -= current[m];
        prior[m] = otherApplied[m] - current[m];
        SetFieldVal(739 + m, current[m]);
        SetFieldVal(743 + m, prior[m]);
        SetFieldVal(747 + m, transferredIn[m]);
    }
    SetFieldVal(742, current[0] + current[1] + current[2]);
    SetFieldVal(746, prior[0] + prior[1] + prior[2]);
    SetFieldVal(1100, transferredIn[0] + transferredIn[1] + transferredIn[2]);
    // The fourth step adds the totals 742 and 746 into 1104, so both must be stored before this
    // loop.
    for (int m = 0; m < 4; ++m)
        SetFieldVal(1101 + m, GetFieldVal(739 + m) + GetFieldVal(743 + m));
    for (int m = 0; m < 3; ++m) {
        SetFieldVal(1105 + m, netSums[0][m]);
        SetFieldVal(1108 + m, netSums[1][m]);
        SetFieldVal(1111 + m, netSums[0][m] + netSums[1][m]);
    }

    const auto cell = [&table](int column, int row) { return double(MoneyMath::Trunc(Number(table.LossCell(column, row)))); };
    const double collectableForward = cell(1, 1) + cell(1, 2);
    const double otherForward = cell(2, 1) + cell(2, 2);
    SetFieldVal(1132, collectableForward);
    SetFieldVal(1133, otherForward);

    // The flag has three states. It is null unless the CGT event is ticked; otherwise it is true
    // when an FN or FA row left a gain or a loss in the sums, and false when none did.
    if (FieldChecked(CGTEventYes)) {
        bool forestry = lossGroups.value(1169) != 0;
        for (int field : {1173, 1171, 1167, 1168, 1172, 1170})
            forestry = forestry || gross.value(field) != 0;
        if (forestry)
            CGTEventIsRelatedToFMIS()->AssignTrue();
        else
            CGTEventIsRelatedToFMIS()->AssignFalse();
    } else {
        CGTEventIsRelatedToFMIS()->AssignNull();
    }
    CalculateCGTLabels();

    // Half of the net discount gain is rounded up to whole dollars: 101 gives 51. The two groups
    // are rounded apart, so 101 in each gives 102 in total, not 101.
    const double discountNonActive = double(MoneyMath::Ceil(netSums[0][mDiscount] / 2));
    const double discountActive = double(MoneyMath::Ceil(netSums[1][mDiscount] / 2));
    SetFieldVal(S::NonActiveDiscount, discountNonActive);
    SetFieldVal(S::ActiveDiscount, discountActive);
    SetFieldVal(S::CarriedForward, collectableForward + otherForward);
    // Must follow the two discounts just stored in 1114 and 1115, because the sums read them.
    CalculateConcessionSums();

    const double hedging[3] = {gross.value(1174), gross.value(1175), lossGroups.value(1176)};
    for (int i = 0; i < 3; ++i)
        SetFieldVal(1174 + i, hedging[i]);
    FreeWorksheet(S::CalculationKind, 1);
    // The tick is set or removed on each run, so one left from an earlier run goes when no TN
    // amount is positive.
    if (hedging[0] > 0 || hedging[1] > 0 || hedging[2] > 0)
        SetFieldChecked(S::HedgingPresent);
    else
        SetFieldUnchecked(S::HedgingPresent);

    CreateWorksheet(S::TotalsKind, 1);
    // On this worksheet 718 and 727 are the collectable gains and losses that
    // CreateNewBW_CGTSchedule stored. On the calculation worksheet the same numbers hold other
    // gross gains.
    const double collectableGains = GetFieldVal(718);
    const double collectableLosses = GetFieldVal(727);
    // Collectable losses count only up to the collectable gains: losses of 500 against gains of
    // 300 add 300.
    const double currentApplied = current[0] + current[1] + current[2] + std::min(collectableLosses, collectableGains);
    double priorCollectable = 0;
    // Prior collectable losses can use what the current ones leave. Gains of 800, current losses
    // of 300 and prior losses of 600 apply 500.
    if (GetFieldVal(F::PriorCollectableLosses) > 0)
        priorCollectable =
            std::min(GetFieldVal(F::PriorCollectableLosses), std::max(collectableGains - collectableLosses, 0.0));
    const double priorApplied = prior[0] + prior[1] + prior[2] + priorCollectable;
    SetFieldVal(S::CurrentLossesApplied, currentApplied);
    SetFieldVal(S::PriorLossesApplied, priorApplied);
    SetFieldVal(S::TransferredInApplied, 0);
    SetFieldVal(S::LossesApplied, currentApplied + priorApplied);
    SetFieldVal(S::CollectableCarriedForward, collectableForward);
    SetFieldVal(S::OtherCarriedForward, otherForward);
    SetFieldVal(S::DiscountApplied, discountNonActive + discountActive);
    // The totals took the losses and discount of the run before: the net gain follows
    // the ones just stored, so it is right whichever page comes next.
    CalculateScheduleNetGain();
    FreeWorksheet(S::TotalsKind, 1);
}

bool IsMfErrorScreenToBeDisplayed()
{
    using namespace CGTScheduleUnit;
    // The totals are worked out first so that the amounts tested below are up to date.
    CalculateTotalsForManagedFunds();
    if (!(GetFieldVal(MFNetGain) > EnteredZero) && !(GetFieldVal(MFCurrentYearGains) > EnteredZero))
        return false;
    // Any one of the three conditions is enough once a managed-funds amount exists. Gains of
    // exactly 10000 do not trigger the warning.
    return FieldChecked(F::LossesToApply) || CGTEventIsRelatedToFMIS()->GetIsTrue() ||
           GetFieldVal(TotalCurrentYearCapitalGainsField) > 10000;
}

void InstallScheduleCalcs()
{
    // The entries are set on the shared object by reference, so this must run before a caller uses
    // them. The lambdas fit functions taking a const table to entries that pass a changeable one.
    TChoiceTableCalcs& calcs = ChoiceTableCalcs();
    calcs.StoreResults = [](TChoiceTable& table) { StoreResults(table); };
    calcs.CalculateScheduleTotals = [](TChoiceTable& table) { CreateNewBW_CGTSchedule(table); };
    calcs.CalculateScheduleWorksheet = [](TChoiceTable& table) { CreateCGTSchedule(table); };
    calcs.IsMfErrorScreenToBeDisplayed = &IsMfErrorScreenToBeDisplayed;
}
