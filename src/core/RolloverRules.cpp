/*
 * Turns last year's single fields and worksheets into this year's opening figures: closing
 * balances become opening ones, yearly amounts are cleared, finished records are removed and
 * review labels are raised. A worksheet record is worked on in shared fields: CreateWorksheet
 * opens it there, the helpers change the fields and FreeWorksheet puts it away, so numbers such as
 * 715 mean something different for each kind. Order matters around RolloverFieldPass, which clears
 * what KeptFields does not list. RolloverCarriedForwardAmounts has to read 1421 to 1428 before it,
 * while RolloverFields1083 and the low-value pool write fields that it would clear.
 */
#include "core/RolloverRules.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/WorksheetStore.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>

// The prefix is the mark plus a space. Titles get the prefix; status fields such as 726, 729 and
// 747 get the bare mark.
const QString RolloverTitlePrefix = QStringLiteral("(ROLLOVER) ");
const QString RolloverMark = QStringLiteral("(ROLLOVER)");

namespace RolloverRulesUnit {

// Both ends belong to the range.
struct TRange {
    int First;
    int Last;
};

// The fields a rollover keeps.
constexpr TRange KeptFields[] = {
    {1, 1},       {9, 9},       {11, 15},     {19, 19},     {21, 25},     {28, 30},     {33, 37},
    {142, 142},   {172, 173},   {176, 178},   {181, 181},   {184, 184},   {193, 193},   {250, 254},
    {262, 263},   {265, 269},   {274, 274},   {278, 283},   {379, 379},   {381, 382},   {463, 463},
    {514, 514},   {580, 581},   {826, 828},   {830, 834},   {927, 929},   {961, 961},   {984, 984},
    {997, 997},   {1083, 1084}, {1314, 1317}, {1335, 1338}, {1429, 1431}, {2890, 2890},
};

// An entry works just for fields that are also in KeptFields, since the pass clears the others
// before it looks for a label. Kept fields without an entry, such as 30 or 381, raise nothing.
struct TKeptLabel {
    TRange Fields;
    const char16_t* ClassKey;
};

// The screen whose review label a kept field with data raises.
constexpr TKeptLabel KeptLabels[] = {
    {{11, 15}, u"TWelcome06d"},  {{28, 29}, u"TWelcome06d"},  {{21, 25}, u"TWelcome06f"},
    {{961, 961}, u"TWelcome06f"}, {{34, 37}, u"TWelcome06l"},  {{379, 379}, u"TWelcome06l"},
    {{176, 177}, u"TQPSI_04"},    {{278, 283}, u"TQ11_02"},     {{382, 382}, u"TQ11_02"},
    {{826, 826}, u"TQPSI_06"},    {{827, 827}, u"TQPSI_07"},    {{828, 828}, u"TQPSI_08"},
    {{830, 830}, u"TQ29_02"},     {{831, 834}, u"TQ21_02"},     {{1335, 1336}, u"TQPSI_15"},
    {{1337, 1338}, u"TQPSI_16"},
};

const QString ClassKeyOf(int field)
{
    for (const TKeptLabel& label : KeptLabels)
        if (field >= label.Fields.First && field <= label.Fields.Last)
            return QString::fromUtf16(label.ClassKey);
    return QString();
}

void ClearRange(int first, int last)
{
    for (int field = first; field <= last; ++field)
        ClearField(field);
}

void ClearEach(std::initializer_list<int> fields)
{
    for (int field : fields)
        ClearField(field);
}

TDateTime YearStart() { return TaxYearStart(); }
TDateTime YearEnd() { return TaxYearEnd(); }

// The field's text as a date; false when it holds none.
bool FieldDate(int field, TDateTime& date)
{
    // An empty date leaves the caller's variable as it was.
    const QString text = GetFieldStr(field);
    if (IsDateNull(text))
        return false;
    return TryStrToDate(text, date);
}

// The number of the last record in stored order; 0 when the kind has none.
int LastRecordNumber(int kind)
{
    // The loops run from 1 up to this number, so they rely on the records of a kind being numbered
    // without gaps.
    const TWorksheetList* list = WorksheetList(kind);
    if (!list || list->empty())
        return 0;
    return (*list)[list->size() - 1].Number;
}

// The text with every character other than digits, "," and "." removed, as a number.
double DigitsOnly(const QString& text)
{
    // "12.5%" gives 12.5. A minus sign is dropped too, so the result is not negative.
    QString kept;
    for (QChar c : text)
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.'))
            kept.append(c);
    return StrToFloatDef(kept, 0);
}

// A number field that may hold a text (effective life): its value either way.
double NumberOrText(int field)
{
    switch (FieldType(field)) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt: return GetFieldVal(field);
    default: return StrToFloatDef(GetFieldStr(field), 0);
    }
}

// Goes through a two-decimal text and back: 100 / 3 becomes 33.33.
double RoundCents(double value) { return StrToFloatDef(FormatFloat(QStringLiteral("0.00"), value), 0); }

// The text without one trailing "%", as a number (0 when it is none).
double PercentText(const QString& text)
{
    QString number = Trim(text);
    if (number.endsWith(QLatin1Char('%')))
        number.chop(1);
    return StrToFloatDef(number, 0);
}

void ShowDataLabel(const QString& dataName, const QString& lookupKey)
{
    TReviewManager::AddDataLookupItem(dataName, lookupKey);
    MakeDataReviewLabelVisible(dataName);
}

// Walks the kind's worksheets from 1; a removed worksheet lowers the count and the
// next one takes its number. visit answers whether to remove the one it stored.
template <typename Visit>
int RollEach(int kind, int last, Visit&& visit)
{
    // With three records and the second removed, the third becomes number 2, so j stays at 2 and
    // last falls to 2. The record is put away before it is deleted. The answer is the number of
    // records left, which a caller needs for a further loop.
    int j = 1;
    while (j <= last) {
        CreateWorksheet(kind, j);
        const bool remove = visit(j);
        FreeWorksheet(kind, j);
        if (remove) {
            RemoveUnwantedWsheet(kind, j);
            --last;
        } else {
            ++j;
        }
    }
    return last;
}

// The income stream kinds 1675 and 1680.
void RollIncomeStream(int number, int lastCleared, const QString& listKey, const QString& detailKey)
{
    const QString title = GetFieldAll(WorksheetTitleField);
    ClearRange(711, lastCleared);
    SetFieldStr(WorksheetTitleField, RolloverTitlePrefix + title);
    SetFieldVal(725, number);
    SetFieldStr(726, RolloverMark);
    ShowDataLabel(detailKey + QLatin1Char('|') + QString::number(number),
                  listKey + QLatin1Char('|') + QString::number(number));
    MakeReviewLabelVisibleForRollover(QStringLiteral("TQ06_01"));
    MakeReviewLabelVisibleForRollover(listKey);
    MakeReviewLabelVisibleForRollover(detailKey);
}

// Project pools and the primary and non-primary production pools.
void RollPool(int kind)
{
    const QString title = GetFieldAll(WorksheetTitleField);
    // The order of these moves matters: 712 is saved to 722 before it takes last year's 721, and
    // 720 and 721 are read before this year's results overwrite them further down.
    SetFieldVal(722, GetFieldVal(712, true));
    ClearField(712);
    SetFieldVal(730, GetFieldVal(720, true));
    SetFieldVal(712, GetFieldVal(721, true));
    ClearEach({711, 715, 718, 719});
    ClearRange(724, 727);

    double pct = PercentText(GetFieldAll(714));
    // An empty or unreadable percentage counts as the whole, and a life of 0 as one year, which
    // also avoids the division by zero below.
    if (pct <= 0)
        pct = 100;
    double life = GetFieldVal(713, true);
    if (life == 0)
        life = 1;
    double open = GetFieldVal(730, true);
    if (open < 0)
        open = EnteredZero;
    SetFieldVal(723, open);
    // With 1000 brought forward in 730 and a life of 10 the deduction is 1000 * 1.5 / 10 = 150:
    // 721 holds 150, 720 the remaining 850, and at 60 percent 715 holds 90. A life of 1 would give
    // 1500 and is capped at the 1000 available.
    double d = open > 0 ? open * 1.5 / life : 0;
    if (d > open)
        d = open;
    d = double(MoneyMath::Round(d + EnteredZero));
    // A zero result is stored as EnteredZero and not as 0, here and for the share.
    if (d == 0)
        d = EnteredZero;
    SetFieldVal(721, d);
    SetFieldVal(720, double(MoneyMath::Round(open - d)));
    double share = double(MoneyMath::PercentOf(d, pct, MoneyMath::TRounding::Round));
    if (share == 0)
        share = EnteredZero;
    SetFieldVal(715, share);

    if (kind == 16) {
        ShowDataLabel(QStringLiteral("TQPPD_02|") + title, QStringLiteral("TQPPD_01|") + title);
        MakeReviewLabelVisibleForRollover(QStringLiteral("TQPPD_01"));
    } else {
        const QString name =
            QStringLiteral("Q14|1727|Items") + (kind == 602 ? QStringLiteral("|Pool|PP|") : QStringLiteral("|Pool|NPP|")) + title;
        ShowDataLabel(name, name);
    }
}

// The open rental property.
bool RollRentalProperty(int number)
{
    const bool hasAssets = FieldChecked(741);
    const int64_t assetKind = GetFieldNum(744);
    // Noted as the property had it when it was rolled; ClearUnreferencedLegacyRentalKinds later
    // drops the legacy kinds that no property named.
    RentalKindList().append(QString::number(assetKind));

    for (int field = 716; field <= 747; ++field)
        if (field != 741 && field != 742 && field != 744 && field != 746 && field != 747)
            ClearField(field);
    ClearRange(1105, 1125);
    ClearField(1130);
    ClearRange(1100, 1103);

    // The assets are opened in the same work fields, so the property has to be put away first. It
    // is opened again below for the totals, and the caller puts it away at the end.
    FreeWorksheet(RentalPropertyWorksheetKind, number);
    // RollDepreciation adds to the assessable total asset by asset, so it must start empty here or
    // one property would carry the amounts of the one before.
    ClearRange(DepreciationAssessableTotalField, DepreciationDeclineTotalField);
    // Only a kind that holds a property's assets: any other number read from the file
    // (the property kind itself among them) would roll what is no asset, or recurse.
    const bool assetKindOfProperty =
        (assetKind >= FirstRentalDepreciationWorksheetKind && assetKind <= LastRentalDepreciationWorksheetKind)
        || (assetKind >= FirstLegacyRentalDepreciationWorksheetKind && assetKind <= LastLegacyRentalDepreciationWorksheetKind);
    if (hasAssets && assetKindOfProperty) {
        RolloverDepreciation(int(assetKind));
        CalcHooks().ProcessWorksheet(int(assetKind));
    }

    CreateWorksheet(RentalPropertyWorksheetKind, number);
    // Read after reopening, since the work fields have held assets in between. Marks from earlier
    // rollovers are stripped first, so "(ROLLOVER) (ROLLOVER) Beach flat" ends with a single
    // prefix: "(ROLLOVER) Beach flat".
    QString title = GetFieldStr(WorksheetTitleField);
    auto trimLeft = [](QString& text) {
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
            ++blanks;
        text.remove(0, blanks);
    };
    trimLeft(title);
    while (title.startsWith(RolloverMark)) {
        title.remove(0, RolloverMark.size());
        trimLeft(title);
    }
    SetFieldStr(WorksheetTitleField, RolloverTitlePrefix + title);
    SetFieldStr(747, RolloverMark);
    // Needs the asset totals, so it comes after RolloverDepreciation and the worksheet
    // calculation.
    SetFieldVal(725, GetFieldVal(DepreciationDeclineTotalField) + GetFieldVal(DepreciationDeductibleTotalField));
    SetFieldVal(742, GetFieldVal(DepreciationAssessableTotalField));

    // Built from the final title, so the lookup names match the stored property.
    const QString label = QStringLiteral("Q20|2403|") + GetFieldAll(WorksheetTitleField);
    TReviewManager::AddDataLookupItem(label + QStringLiteral("|depr"), label + QStringLiteral("|depr"));
    TReviewManager::AddDataLookupItem(label, label);
    MakeDataReviewLabelVisible(label);
    return false;
}

} // namespace RolloverRulesUnit

using namespace RolloverRulesUnit;

// Single fields ----------------------------------------------------------------------

bool AllowToClear(uint16_t field)
{
    // True means the pass may clear the field, so a field that must survive has to be added to
    // KeptFields.
    for (const TRange& range : KeptFields)
        if (field >= range.First && field <= range.Last)
            return false;
    return true;
}

void RolloverCarriedForwardAmounts()
{
    // The targets 1429 to 1431 and 1314 to 1317 are kept fields, so the pass that follows leaves
    // them alone.
    SetFieldVal(1429, GetFieldVal(NetCapitalLossesCarriedForwardField, true));
    if (WorksheetExist(469)) {
        CreateWorksheet(469, 1);
        // Both amounts are read while the record is open and written once it has been put away.
        const double first = GetFieldVal(1132, true);
        const double second = GetFieldVal(1133, true);
        FreeWorksheet(469, 1);
        SetFieldVal(1430, first);
        SetFieldVal(1431, second);
    } else {
        ClearEach({1430, 1431});
    }
    // One positive amount is enough to rewrite the four results: 1314 is 1421 less 1422, 1315 is
    // 1423 less 1424, and so on to 1317. Otherwise they keep the values they had.
    if (GetFieldVal(1421, true) > 0 || GetFieldVal(1423, true) > 0 || GetFieldVal(1425, true) > 0 ||
        GetFieldVal(1427, true) > 0) {
        for (int k = 0; k < 4; ++k)
            SetFieldVal(1314 + k, GetFieldVal(1421 + 2 * k, true) - GetFieldVal(1422 + 2 * k, true));
    }
}

void RolloverFieldPass(const std::function<void(int listField)>& rollGrid)
{
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        const TDataType kind = FieldType(field);
        // Lists go to the callback, and an empty callback leaves them unchanged. Worksheet fields
        // are passed over, because RolloverWorksheet, RolloverDepreciation and RolloverRental deal
        // with their records.
        if (kind == dtList) {
            if (rollGrid)
                rollGrid(field);
            continue;
        }
        if (kind == dtWorksheet)
            continue;
        if (AllowToClear(uint16_t(field))) {
            ClearField(field);
            continue;
        }
        const QString classKey = ClassKeyOf(field);
        if (classKey.isEmpty())
            continue;
        // An empty kept field normally leaves its label as it is; just the interest deductions
        // field has it taken down.
        if (IsNotNULL(field))
            MakeReviewLabelVisibleForRollover(classKey);
        else if (field == InterestDeductionsGrid::Field)
            RemoveReviewLabelVisible(classKey);
    }
}

void RolloverBankDetails()
{
    // Other numbers leave the bank fields and their label as they are.
    if (GetFieldAll(BsbField) != QLatin1String("099111"))
        return;
    RemoveReviewLabelVisible(QStringLiteral("TWelcome06l"));
    ClearRange(34, 37);
    ClearField(379);
}

void RolloverSpouse(bool spousePrefilled)
{
    const QString endText = GetFieldStr(SpouseToField);
    const QString ended = IsDateNull(endText) ? QString() : endText;
    const QString lastYearEnd = DateAsString(PreviousTaxYearEnd());
    // Three outcomes. A spouse for the full year, or up to the last day of last year, stays, with
    // 266 to 269 cleared for new entry. One who left on another date goes, as does last year's
    // spouse when this year's came from pre-fill. With no end date and the box unchecked nothing
    // changes. The dates are compared as text, so both must be in the format DateAsString writes.
    if (!spousePrefilled && (FieldChecked(SpouseFullYearField) || ended == lastYearEnd)) {
        ClearRange(266, 269);
        MakeReviewLabelVisibleForRollover(QStringLiteral("TWelcome06g"));
        return;
    }
    if ((!ended.isEmpty() && ended != lastYearEnd) || spousePrefilled) {
        ClearEach({250, 251, 262, 263});
        ClearRange(265, 269);
        ClearEach({580, 581, 463});
    }
}

void RolloverFields1083()
{
    // 1448 and 1449 are not kept fields, so this has to run after the pass. When both boxes are
    // checked, 1083 wins.
    if (FieldChecked(1083))
        SetFieldChecked(1448);
    else if (FieldChecked(1084))
        SetFieldChecked(1449);
    ClearEach({1083, 1084});
}

// Worksheets -------------------------------------------------------------------------

void RemoveUnwantedWsheet(int kind, int number)
{
    if (WorksheetList(kind))
        DeleteWorksheet2(kind, number);
}

bool RolloverWorksheet(int kind)
{
    if (!WorksheetExist(kind))
        return false;
    // Two passes: the first removes records that are finished, by tests on last year's fields, and
    // the second rolls those that are left. They cannot be joined carelessly, because the second
    // clears fields the first depends on, such as 719 of a pool and 1109 of kind 19.
    int last = LastRecordNumber(kind);

    if (kind == 6) {
        // One checked box is enough to drop the record. Otherwise the two parts are joined in 725:
        // 400 in 728 and 150 in 729 give 550.
        last = RollEach(kind, last, [](int) {
            for (int box : {714, 715, 716, 717, 718, 719, 720, 723})
                if (FieldChecked(box))
                    return true;
            SetFieldVal(725, GetFieldVal(728, true) + GetFieldVal(729, true));
            ClearEach({728, 729});
            return false;
        });
    } else if (kind == 16 || kind == 602 || kind == 605) {
        last = RollEach(kind, last, [](int) {
            TDateTime start;
            // An absent end date is worked out from the start and the life at 365.25 days a year:
            // a life of 4 gives 1461 days.
            if (IsNULL(717) && FieldDate(716, start))
                SetFieldStr(717, DateAsString(start + double(MoneyMath::Round(GetFieldVal(713, true) * 365.25))));
            TDateTime end = 0;
            // Without a readable end date the end counts as 0, which lies before the year, so a
            // zero balance alone then finishes the pool.
            if (!FieldDate(717, end))
                end = 0;
            bool finished = GetFieldVal(720, true) == 0 && end < YearStart();
            if (!finished) {
                ClearEach({732, 733});
                // A pool that is still running by balance or date is also dropped when 719 holds
                // something.
                finished = IsNotNULL(719);
            }
            return finished;
        });
    } else if (kind == 17) {
        CreateWorksheet(kind, 1);
        const bool kept = GetFieldVal(747) > 0;
        if (kept) {
            MakeReviewLabelVisibleForRollover(QStringLiteral("TQSTS_gen"));
            // The grid shrinks to its first row of nine cells, cell 3 takes the amount in 747 and
            // the ninth cell is cut off. This has to happen before the loop below clears 747.
            if (QStringList* grid = GetFieldLst(745)) {
                constexpr int cellsPerRow = 9;
                if (grid->size() > cellsPerRow)
                    grid->erase(grid->begin() + cellsPerRow, grid->end());
                if (grid->size() >= 4)
                    (*grid)[3] = GetFieldAll(747);
                if (grid->size() > 8)
                    grid->erase(grid->begin() + 8, grid->end());
            }
            for (int field = 710; field <= 749; ++field)
                if (field != 745)
                    ClearField(field);
            ClearRange(1100, 1199);
        }
        FreeWorksheet(kind, 1);
        if (!kept) {
            RemoveUnwantedWsheet(kind, 1);
            --last;
        }
    } else if (kind == 19) {
        last = RollEach(kind, last, [](int) { return !FieldChecked(1109); });
    }

    for (int j = 1; j <= last; ++j) {
        CreateWorksheet(kind, j);
        // The answer is not used here. Kinds whose records may have to be removed while rolling go
        // through RolloverDepreciation, which acts on it.
        ClearWorksheetFields(kind, j);
        FreeWorksheet(kind, j);
    }
    return true;
}

bool ClearWorksheetFields(int kind, int number)
{
    // Works on the record that is open. Just the depreciation kinds can answer true, meaning the
    // record should be removed; the other branches answer false.
    if (kind == 10 || kind == 11 || kind == 12
        || (kind >= FirstRentalDepreciationWorksheetKind && kind <= LastRentalDepreciationWorksheetKind))
        return RollDepreciation(kind, number);
    const QString title = GetFieldAll(WorksheetTitleField);
    switch (kind) {
    case RentalPropertyWorksheetKind: return RollRentalProperty(number);
    case LowValuePoolWorksheetKind: RolloverLowValuePool(); break;
    case 1675: RollIncomeStream(number, 719, QStringLiteral("TQ06_02"), QStringLiteral("TQ06_03")); break;
    case 1680: RollIncomeStream(number, 715, QStringLiteral("TQ06_05"), QStringLiteral("TQ06_06")); break;
    case 6:
        ClearEach({726, 727});
        ShowDataLabel(QStringLiteral("Q15.DeferredWorksheets") + title, QStringLiteral("Q15|Deferred worksheets ") + title);
        break;
    case 19:
        ClearRange(717, 722);
        ClearEach({728, 729, 749});
        ClearRange(1106, 1119);
        ShowDataLabel(QStringLiteral("FTB.SpouseDetails") + title, QStringLiteral("FTB|Spouse details|") + title);
        break;
    case 22:
        ClearRange(714, 732);
        ClearField(734);
        ClearRange(737, 740);
        ClearRange(742, 749);
        ClearRange(1104, 1137);
        ShowDataLabel(QStringLiteral("FTB.DependantDetails") + title, QStringLiteral("FTB|Dependant details ") + title);
        break;
    case 16:
    case 602:
    case 605: RollPool(kind); break;
    default: break;
    }
    return false;
}

// Depreciating assets ------------------------------------------------------------------

bool RolloverDepreciation(int kind)
{
    if (!WorksheetExist(kind))
        return false;
    RollEach(kind, LastRecordNumber(kind), [kind](int j) {
        // The prefix goes on before the record is rolled, because RollDepreciation builds the
        // review label names from the title.
        SetFieldStr(WorksheetTitleField, RolloverTitlePrefix + GetFieldStr(WorksheetTitleField));
        SetFieldStr(729, RolloverMark);
        return ClearWorksheetFields(kind, j);
    });
    return true;
}

bool RollDepreciation(int kind, int number)
{
    TDateTime disposed;
    // Disposed of before this year began: nothing is left to claim, so the record is given up
    // untouched. A disposal within the year, or none, goes on.
    if (FieldDate(717, disposed) && disposed < YearStart())
        return true;

    SetFieldStr(WorksheetTitleField, GetFieldStr(WorksheetTitleField).remove(QLatin1Char('=')));
    ClearEach({715, 716, 719, 720, 722, 723, 725});
    // Last year's closing values, which DepCalculate had left in 726 and 727, become this year's
    // opening values as whole numbers. They must be read before the next step clears them.
    SetFieldVal(715, double(GetFieldNum(726)));
    SetFieldVal(716, double(GetFieldNum(727)));
    ClearEach({726, 727, 728});
    ClearRange(730, 744);
    ClearRange(1125, 1128);

    // Needs the opening values just set; the split and the totals below read its results in 719,
    // 720 and 725.
    DepCalculate();

    if (kind == 12) {
        ClearRange(1143, 1148);
        const double pp = PercStrToFloatDef(GetFieldStr(1141), 0);
        const double npp = PercStrToFloatDef(GetFieldStr(1142), 0);
        // Split just when the two percentages make 100 together. The first part is rounded and the
        // second takes the rest, so they add up: 1001 at 30 percent gives 300 and 701.
        if (MoneyMath::Round(pp + npp) == 100) {
            // (whole, PP part, NPP part)
            for (const auto& [whole, part, rest] : {std::tuple{719, 1143, 1144}, {720, 1145, 1146}, {725, 1147, 1148}}) {
                SetFieldVal(part, double(MoneyMath::PercentOf(GetFieldVal(whole), pp, MoneyMath::TRounding::Round)));
                SetFieldVal(rest, GetFieldVal(whole, true) - GetFieldVal(part, true));
            }
        }
    }

    SetFieldVal(DepreciationAssessableTotalField, GetFieldVal(DepreciationAssessableTotalField, true) +
                                                      GetFieldVal(719, true) + GetFieldVal(1121, true) -
                                                      GetFieldVal(1123, true) - GetFieldVal(728, true));
    SetFieldVal(DepreciationDeductibleTotalField,
                GetFieldVal(DepreciationDeductibleTotalField, true) + GetFieldVal(1122, true) + GetFieldVal(720, true));
    SetFieldVal(DepreciationDeclineTotalField, GetFieldVal(725, true));

    const QString title = GetFieldStr(WorksheetTitleField);
    QString dataName;
    QString lookupKey;
    if (kind == 10) {
        dataName = QStringLiteral("D5.Depn") + title;
        lookupKey = QStringLiteral("D05|4002|Depreciation|") + title;
    } else if (kind == 11) {
        dataName = QStringLiteral("Q14.PP.Depn") + title;
        lookupKey = QStringLiteral("Q14|1727|Items|depr|PP|") + title;
    } else if (kind == 12) {
        dataName = QStringLiteral("Q14.NPP.Depn") + title;
        lookupKey = QStringLiteral("Q14|1727|Items|depr|NPP|") + title;
    } else {
        // Kind and number are part of the name, so two assets with the same title under different
        // properties keep separate labels.
        const QString where = QString::number(kind) + QLatin1Char('|') + QString::number(number) + QLatin1Char('|') + title;
        dataName = QStringLiteral("Q20.Rent") + where;
        lookupKey = QStringLiteral("Q20|2404|Rental|") + where;
    }
    ShowDataLabel(dataName, lookupKey);
    SetDataEntryMethod(itRollover);
    return false;
}

void DepCalculate()
{
    // Set to zero up front, so the early return below leaves no amounts from an earlier
    // calculation.
    for (int field : {719, 720, 722, 723, 725, 726, 727})
        SetFieldVal(field, 0);

    TDateTime adjusted;
    const bool hasAdjustmentDate = FieldDate(747, adjusted);
    // Without an adjustment date the cost in 746 is reduced by 713. A date after the year means
    // that the reduction does not count yet. With a date up to the year's end 714 stays as it was
    // read.
    if (!hasAdjustmentDate)
        SetFieldVal(714, GetFieldVal(746) - GetFieldVal(713));
    else if (adjusted > YearEnd())
        SetFieldVal(714, GetFieldVal(746));
    if (GetFieldVal(714) < 0)
        SetFieldVal(714, 0);

    double life = NumberOrText(1120);
    double rate = DigitsOnly(GetFieldAll(721));
    const double privateUse = DigitsOnly(GetFieldAll(724));
    // A life overrides the rate read from 721. With box 745 a life of 8 gives 100 / 8 = 12.5; with
    // box 1115 it gives 150 / 8 = 18.75, capped at 100 for lives up to 1.5. Without a life the
    // entered rate is used.
    if (life > 0) {
        if (life == EnteredZero) {
            if (FieldType(1120) == dtString || FieldType(1120) == dtSmallStr || FieldType(1120) == dtNone)
                SetFieldStr(1120, QStringLiteral("1"));
            else
                SetFieldVal(1120, 1);
            life = 1;
        }
        if (FieldChecked(745)) {
            rate = RoundCents(100 / life);
        } else if (FieldChecked(1115)) {
            rate = 150 / life;
            if (rate >= 100)
                rate = 100;
            rate = RoundCents(rate);
        }
    }

    TDateTime acquired;
    const bool hasAcquired = FieldDate(711, acquired);
    // Counts just when the adjustment falls after the first day of the year and the asset was held
    // before it; otherwise the opening values need no correction.
    const double adjustment =
        hasAdjustmentDate && adjusted > YearStart() && hasAcquired && acquired < YearStart() ? GetFieldVal(713) : 0;

    TDateTime disposedOn;
    const bool disposed = FieldDate(717, disposedOn) && disposedOn >= YearStart() && disposedOn <= YearEnd();
    const TDateTime end = disposed ? disposedOn : YearEnd();
    TDateTime start;
    // An unknown or earlier purchase counts from the first day. A purchase after the year gets a
    // start beyond the end, which makes zero days.
    if (!hasAcquired || acquired < YearStart())
        start = YearStart();
    else if (acquired > YearEnd())
        start = YearEnd() + 1;
    else
        start = acquired;
    // Both end days count, so a start on the year's last day is one day. The cap of 365 keeps a
    // leap year from giving more than a full year's decline.
    const double days = std::min(start <= end ? end - start + 1 : 0.0, 365.0);

    double av = GetFieldVal(716);
    const double wdv = GetFieldVal(715);
    auto noAdjustments = [] {
        for (int field : {1112, 1122, 728, 719, 720})
            SetFieldVal(field, 0);
        SetFieldUnchecked(1113);
        SetFieldUnchecked(1114);
    };
    // Nothing is left to write off, so the decline and closing fields stay at the zeros set at the
    // top.
    if (av <= 0 || wdv <= 0) {
        noAdjustments();
        return;
    }

    double closeAV = 0;
    double closeWDV = 0;
    const double costLess = GetFieldVal(714);
    if (FieldChecked(745)) {
        // Based on cost: 2000 at 12.5 percent for 365 days declines by 250, and with 20 percent
        // private use 200 is deductible. A rate that rounds to 100 takes the full cost whatever
        // the number of days. The limits keep either value from falling below zero.
        double decline = MoneyMath::Round(rate) == 100 ? costLess : double(MoneyMath::Round(rate * costLess / 100 * days / 365));
        decline = std::min(decline, av);
        double deductible = double(MoneyMath::PercentOf(decline, 100 - privateUse, MoneyMath::TRounding::Round));
        deductible = std::min(deductible, wdv);
        SetFieldVal(722, decline);
        SetFieldVal(725, deductible);
        closeAV = std::max(av - decline, 0.0);
        closeWDV = std::max(wdv - deductible, 0.0);
    } else if (FieldChecked(1115)) {
        // Based on the opening value after the adjustment: 2000 at 18.75 percent for a full year
        // declines by 375, of which 300 is deductible at 20 percent private use.
        av -= adjustment;
        const double decline = MoneyMath::Round(rate) == 100 ? av : double(MoneyMath::Round(av * rate / 100 * days / 365));
        closeAV = std::max(av - decline, 0.0);
        const double deductible = double(MoneyMath::PercentOf(decline, 100 - privateUse, MoneyMath::TRounding::Round));
        closeWDV = std::max(wdv - adjustment - deductible, 0.0);
        SetFieldVal(723, decline);
        SetFieldVal(725, deductible);
    }

    if (!disposed) {
        noAdjustments();
        // These closing values are what RollDepreciation picks up as the opening ones in the next
        // rollover.
        SetFieldVal(726, closeWDV > 0 ? closeWDV : EnteredZero);
        SetFieldVal(727, closeAV > 0 ? closeAV : EnteredZero);
        return;
    }

    const double cost = GetFieldVal(746);
    const double termination = GetFieldVal(718);
    double balance = 0;
    // Sold above the written-down value: with cost 1000 and closing value 600, proceeds of 800
    // give 200. Proceeds of 1200 give 400, since the balance stops at cost, and the other 200
    // become the gain below. Sold below both closing values the result is negative: proceeds 300,
    // adjustable value 500, written-down value 600 and cost 1000 give -200 * 400 / 500 = -160.
    if (closeWDV < termination) {
        balance = termination > cost ? cost - closeWDV : termination - closeWDV;
    } else if (termination < closeAV && termination < closeWDV && cost != closeAV) {
        // With cost equal to the closing adjustable value there is nothing to apportion.
        balance = double(MoneyMath::Round((termination - closeAV) * (cost - closeWDV) / (cost - closeAV)));
    }
    const double gain = termination > cost ? termination - (closeWDV + balance) : 0;
    // A positive balance goes to 719, which RollDepreciation adds to the assessable total; a
    // negative one goes with its sign turned to 720, which it adds to the deductible total.
    if (balance > 0) {
        SetFieldVal(719, balance);
        SetFieldVal(1122, 0);
    } else {
        SetFieldVal(720, -balance);
        SetFieldVal(728, 0);
    }
    if (gain > 0) {
        SetFieldVal(1112, gain);
        if (FieldChecked(1114))
            SetFieldVal(1121, GetFieldVal(1112));
        else if (FieldChecked(1113))
            ClearField(1121);
    } else {
        SetFieldVal(1112, 0);
        ClearField(1121);
    }
}

// Rental properties ----------------------------------------------------------------------

QStringList& RentalKindList()
{
    // One list for the whole process: RollRentalProperty fills it and
    // ClearUnreferencedLegacyRentalKinds empties it at the end.
    static QStringList kinds;
    return kinds;
}

bool RolloverRental(int kind)
{
    if (!WorksheetExist(kind))
        return false;
    const int last = LastRecordNumber(kind);
    for (int j = 1; j <= last; ++j) {
        CreateWorksheet(kind, j);
        // Puts away and reopens the record itself under RentalPropertyWorksheetKind, so the kind
        // passed in has to be that one.
        RollRentalProperty(j);
        FreeWorksheet(kind, j);
    }
    return true;
}

void UpdateRentalDepreciation()
{
    const int count = WorkSheetRecCount(RentalPropertyWorksheetKind);
    for (int i = 1; i <= count; ++i) {
        CreateWorksheet(RentalPropertyWorksheetKind, i);
        const int64_t assetKind = GetFieldNum(744);
        const bool legacy =
            assetKind >= FirstLegacyRentalDepreciationWorksheetKind && assetKind <= LastLegacyRentalDepreciationWorksheetKind;
        // The property is pointed at the new kind and put away before the worksheets are copied
        // there. The copy leaves the legacy kind in place.
        if (legacy)
            SetFieldVal(744, double(assetKind + 1545));
        FreeWorksheet(RentalPropertyWorksheetKind, i);
        if (legacy) {
            CopyWorksheet(int(assetKind), int(assetKind) + 1545);
            SetDataEntryMethodInWorksheet(RentalPropertyWorksheetKind, i, itRollover);
        }
    }
}

void ClearUnreferencedLegacyRentalKinds()
{
    QStringList& kinds = RentalKindList();
    // An empty list means no property was rolled, and then nothing is cleared. An entry that
    // cannot be read counts as -1 and matches no kind.
    if (!kinds.isEmpty()) {
        for (int kind = FirstLegacyRentalDepreciationWorksheetKind; kind <= LastLegacyRentalDepreciationWorksheetKind; ++kind) {
            const bool named = std::any_of(kinds.cbegin(), kinds.cend(),
                                           [kind](const QString& text) { return StrToFloatDef(text, -1) == kind; });
            if (!named)
                ClearField(WorksheetBaseField + kind);
        }
    }
    // Emptied in either case, so the next rollover does not see these kinds.
    kinds.clear();
}

// Low-value pool --------------------------------------------------------------------------

void RolloverLowValuePool()
{
    // Last year's closing balance becomes the opening one, and has to be read before 724 is
    // cleared with the rest. The boxes 725 and 726 lie outside the cleared ranges, because the
    // calculation needs them to choose where its results go.
    SetFieldVal(712, GetFieldVal(724));
    ClearField(711);
    ClearRange(713, 724);
    ClearRange(727, 731);
    ClearField(1100);
    CalcLVPDepreciation();
    // The calculation fills one group of result fields and clears the other, so this test finds
    // the screen that applies.
    if (IsNotNULL(1334) || IsNotNULL(1387))
        MakeReviewLabelVisibleForRollover(QStringLiteral("TQLPD_01.D6"));
    else if (AnyFieldIsNotNull({1376, 1377, 1378, 1388, 1389}))
        MakeReviewLabelVisibleForRollover(QStringLiteral("TQLPD_01.Q14"));
}

void CalcLVPDepreciation()
{
    // An opening balance of 1000 with no additions or disposals gives 375 in 721, 0 in 722, 375 in
    // 723 and a closing balance of 625. Amounts in 717 are written off at half the rate, 18.75
    // percent.
    const double sum = GetFieldVal(712) + GetFieldVal(714);
    SetFieldVal(720, sum);
    SetFieldVal(721, double(MoneyMath::Product(sum, 0.375, MoneyMath::TRounding::Round)));
    SetFieldVal(722, double(MoneyMath::Product(GetFieldVal(717), 0.1875, MoneyMath::TRounding::Round)));
    SetFieldVal(723, GetFieldVal(721) + GetFieldVal(722));
    const double close = RoundCents(sum + GetFieldVal(717) - GetFieldVal(723) - GetFieldVal(719));
    // When disposals exceed what is left, the excess goes to 727: 1000 less 375 less 800 in 719 is
    // -175, so 727 holds 175 and the pool closes at EnteredZero.
    if (close > 0) {
        SetFieldVal(724, close);
        SetFieldVal(727, 0);
    } else {
        SetFieldVal(727, -close);
        SetFieldVal(724, EnteredZero);
    }
    if (FieldChecked(725)) {
        SetFieldVal(1334, GetFieldVal(723));
        SetFieldVal(1387, GetFieldVal(727));
        ClearEach({1376, 1377, 1378, 1388, 1389});
    } else if (FieldChecked(726)) {
        const double pct = PercentText(GetFieldStr(728));
        SetFieldVal(1376, GetFieldVal(723));
        SetFieldVal(1377, double(MoneyMath::PercentOf(GetFieldVal(1376), pct, MoneyMath::TRounding::Round)));
        // The second part is what remains after the first, so the two add up to the whole: 375 at
        // 40 percent gives 150 and 225.
        SetFieldVal(1378, double(MoneyMath::Round(GetFieldVal(1376) - GetFieldVal(1377))));
        SetFieldVal(1388, double(MoneyMath::PercentOf(GetFieldVal(727), pct, MoneyMath::TRounding::Round)));
        SetFieldVal(1389, double(MoneyMath::Round(GetFieldVal(727) - GetFieldVal(1388))));
        ClearEach({1334, 1387});
    }
    SetFieldUnchecked(1331);
}
