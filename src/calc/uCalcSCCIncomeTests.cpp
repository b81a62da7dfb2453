/*
 * A TSuperCoContributionsCalc takes a picture of the return's amounts, each with a flag that tells
 * whether anything was entered, and the income tests, claims check and print decision below are
 * asked of such a picture. One picture can be stored as XML lines in a list field and is later
 * compared with a new one to find changes. SCCCalcTotals writes the totals of the joint worksheets
 * back into their records, and the summary class reads those stored totals, so it depends on an
 * earlier run. Solely earned income is what remains of the return's amounts after the joint shares
 * are taken out.
 */
#include "calc/uCalcSCCIncomeTests.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcATI.h"
#include "calc/CalcFieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"
#include "core/Xml.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>
#include <vector>

namespace uCalcSCCIncomeTestsUnit {

using T = TSuperCoContributionsCalc;

constexpr int JointWorksheetKind = 2023;
constexpr int AutoFilledWorksheetKind = 2064;
constexpr int PartnershipWorksheetKind = 2065;
constexpr int ManagedFundsWorksheetKind = 799;
constexpr int SnapshotField = 2844;
constexpr int ReviewedField = 746;

const char* const ObjectElement = "TSuperCoContributionsCalc";
const char* const RootElement = "Root";
const char* const RootNamespace = "urn:TestNamespace";

// Ties an XML element to a member through a member pointer, so that ToXML and FromXML walk the
// same table. An amount without an entry is neither written nor read. Both names are spelled out
// because they do not follow one pattern: the flag of DZD is DZDAIsNull.
struct TAmountProperty {
    const char* Name;
    double T::*Amount;
    const char* NullName;
    bool T::*IsNull;
};

// In the order the snapshot is written.
const TAmountProperty AmountProperties[] = {
    {"AAA", &T::AAA, "AAAIsNull", &T::AAAIsNull}, {"ABA", &T::ABA, "ABAIsNull", &T::ABAIsNull},
    {"ACA", &T::ACA, "ACAIsNull", &T::ACAIsNull}, {"ADA", &T::ADA, "ADAIsNull", &T::ADAIsNull},
    {"AEA", &T::AEA, "AEAIsNull", &T::AEAIsNull}, {"AFA", &T::AFA, "AFAIsNull", &T::AFAIsNull},
    {"AGA", &T::AGA, "AGAIsNull", &T::AGAIsNull}, {"AKA", &T::AKA, "AKAIsNull", &T::AKAIsNull},
    {"BBB", &T::BBB, "BBBIsNull", &T::BBBIsNull}, {"CCC", &T::CCC, "CCCIsNull", &T::CCCIsNull},
    {"DDD", &T::DDD, "DDDIsNull", &T::DDDIsNull}, {"DZD", &T::DZD, "DZDAIsNull", &T::DZDAIsNull},
    {"EEE", &T::EEE, "EEEIsNull", &T::EEEIsNull}, {"FFF", &T::FFF, "FFFIsNull", &T::FFFIsNull},
    {"GGG", &T::GGG, "GGGIsNull", &T::GGGIsNull}, {"HHH", &T::HHH, "HHHIsNull", &T::HHHIsNull},
    {"JJJ", &T::JJJ, "JJJIsNull", &T::JJJIsNull}, {"KKK", &T::KKK, "KKKIsNull", &T::KKKIsNull},
    {"LLL", &T::LLL, "LLLIsNull", &T::LLLIsNull}, {"MMM", &T::MMM, "MMMIsNull", &T::MMMIsNull},
    {"OOO", &T::OOO, "OOOIsNull", &T::OOOIsNull}, {"RRR", &T::RRR, "RRRIsNull", &T::RRRIsNull},
    {"SSS", &T::SSS, "SSSIsNull", &T::SSSIsNull}, {"TTT", &T::TTT, "TTTIsNull", &T::TTTIsNull},
    {"UUU", &T::UUU, "UUUIsNull", &T::UUUIsNull}, {"VVV", &T::VVV, "VVVIsNull", &T::VVVIsNull},
    {"WWW", &T::WWW, "WWWIsNull", &T::WWWIsNull},
};

// The totals carry no null flag, so they need a table of their own and are written after the
// amounts.
struct TTotalProperty {
    const char* Name;
    double T::*Amount;
};
const TTotalProperty TotalProperties[] = {{"TotalGrossInc", &T::TotalGrossInc}, {"TotalExpense", &T::TotalExpense}};

// The amounts whose change since the stored snapshot sends the worksheets for review.
double T::*const ComparedAmounts[] = {&T::AAA, &T::ACA, &T::ADA, &T::AEA, &T::AFA, &T::AGA, &T::AKA,
                                      &T::BBB, &T::CCC, &T::DDD, &T::EEE, &T::FFF, &T::GGG, &T::HHH,
                                      &T::JJJ, &T::KKK, &T::LLL, &T::MMM, &T::OOO, &T::RRR, &T::SSS,
                                      &T::TTT, &T::UUU, &T::VVV, &T::WWW};

// A worksheet column (with fields of the solely-earned pages) against the return.
struct TClaimDescriptor {
    // DoesSuperCoContributionExceedsIncome adds the column over the worksheets of this kind to the
    // extra fields and holds the sum against the amount in Shown.
    int Kind;
    int Column;
    std::vector<int> ExtraFields;
    double T::*Shown;
};

// Each entry is tested by itself. Columns 719 and 721 are both held against HHH, one after the
// other and not as a sum.
const TClaimDescriptor ClaimDescriptors[] = {
    {JointWorksheetKind, 711, {2776, 2783}, &T::AAA}, {JointWorksheetKind, 712, {2777, 2784}, &T::BBB},
    {JointWorksheetKind, 713, {2785}, &T::CCC},       {JointWorksheetKind, 714, {2779, 2787}, &T::DDD},
    {JointWorksheetKind, 715, {2780, 2788}, &T::EEE}, {JointWorksheetKind, 717, {2790}, &T::FFF},
    {JointWorksheetKind, 718, {2791}, &T::GGG},       {JointWorksheetKind, 719, {2781, 2792}, &T::HHH},
    {JointWorksheetKind, 720, {2782, 2793}, &T::JJJ}, {JointWorksheetKind, 721, {2781, 2792}, &T::HHH},
    {JointWorksheetKind, 722, {2782, 2793}, &T::JJJ}, {JointWorksheetKind, 723, {2794, 2802}, &T::KKK},
    {JointWorksheetKind, 724, {2803}, &T::LLL},       {JointWorksheetKind, 725, {2804}, &T::MMM},
    {JointWorksheetKind, 726, {2838, 2806}, &T::ADA}, {JointWorksheetKind, 727, {2807}, &T::OOO},
    {JointWorksheetKind, 728, {2796, 2808}, &T::SSS}, {JointWorksheetKind, 729, {2797, 2809}, &T::RRR},
    {JointWorksheetKind, 730, {2798, 2810}, &T::AEA}, {JointWorksheetKind, 731, {2799, 2811}, &T::AGA},
    {JointWorksheetKind, 734, {2796, 2808}, &T::SSS}, {JointWorksheetKind, 735, {2797, 2809}, &T::RRR},
    {JointWorksheetKind, 737, {2799, 2811}, &T::AGA}, {PartnershipWorksheetKind, 714, {}, &T::VVV},
    {PartnershipWorksheetKind, 715, {}, &T::WWW},
};

// A total of a joint worksheet: plus and minus terms over fields of the same worksheet.
struct TJointTotal {
    // Field receives the result and is itself a field of the worksheet, so one total can be a term
    // of a later one.
    int Field;
    std::vector<int> Plus;
    std::vector<int> Minus;
};

// The income totals first; the expense totals and the nets in a second pass.
const TJointTotal JointIncomeTotals[] = {
    {739, {711, 712, 713, 714, 715, 717, 718, 719, 720}, {}},
    {740, {721, 722}, {}},
};
// The order matters, because each total is stored before the next is worked out: 743 needs 741,
// 744 needs 742, and 745 needs both 743 and 744.
const TJointTotal JointNetTotals[] = {
    {741, {723, 724, 725, 726, 727, 728, 729, 730, 731}, {}},
    {742, {734, 735, 737}, {}},
    {743, {739}, {741}},
    {744, {740}, {742}},
    {745, {743, 744}, {}},
};

double V(int field) { return GetFieldVal(field, true); }

// The amount of a set of fields and whether all of them are empty.
void Amount(double& value, bool& isNull, std::initializer_list<int> fields)
{
    // Value and flag come from the same fields, so an amount of 0 can still be told from one that
    // was never entered.
    value = SumOfFields(fields);
    isNull = AllFieldsNull(fields);
}

double JointColumn(int field) { return CalcFieldQueries::ColumnSum(JointWorksheetKind, field); }

// Any of the amounts holds a value (its null flag is clear).
bool AnyValue(std::initializer_list<bool> isNullFlags)
{
    for (bool isNull : isNullFlags)
        if (!isNull)
            return true;
    return false;
}

// Sets, or with clear removes, the field of one stored worksheet.
void StoreWorksheetTotal(TWorksheetList& list, int number, int field, bool clear, double value)
{
    list.RemoveField(number, field, !clear);
    // With clear set the removal was the whole task, and the worksheet is left without a record
    // for this total.
    if (clear)
        return;
    TDataRecord cell;
    cell.DataType = dtCurrency;
    cell.Redundant = dtCurrency;
    cell.SetValue(value);
    // A new record goes before the worksheet's first record, as the store inserts.
    TWorksheetRec* rec = list.Find(number, field);
    // The value goes into the existing record if there is one, otherwise into a new one placed by
    // InsertFirst. When that gives no record either, the code below appends one to the list.
    if (!rec)
        rec = list.InsertFirst(number, field);
    if (rec) {
        rec->Cell = cell;
        return;
    }
    TWorksheetRec added;
    added.Number = uint16_t(number);
    added.Field = field;
    added.Cell = cell;
    list.push_back(added);
}

// Works out one total for one worksheet. Plus terms of 100 and 50 and a minus term of 30 store
// 120. If none of the terms has a value, the total is removed instead of being stored as 0, so
// that an empty worksheet stays empty.
void ComputeJointTotals(int number, const TJointTotal& total)
{
    MoneyMath::TAmount sum;
    bool any = false;
    for (int field : total.Plus) {
        const TDataRecord* cell = CalcFieldQueries::WorksheetCell(JointWorksheetKind, number, field);
        // A cell with a value counts even if that value is 0, which keeps an entered zero visible
        // in the total.
        any = any || CalcFieldQueries::CellHasValue(cell);
        sum += MoneyMath::FromDollars(CalcFieldQueries::CellValue(cell));
    }
    for (int field : total.Minus) {
        const TDataRecord* cell = CalcFieldQueries::WorksheetCell(JointWorksheetKind, number, field);
        any = any || CalcFieldQueries::CellHasValue(cell);
        sum -= MoneyMath::FromDollars(CalcFieldQueries::CellValue(cell));
    }
    TWorksheetList* list = WorksheetList(JointWorksheetKind);
    // Without a list for this worksheet kind there is nowhere to store the total, and the sum is
    // dropped.
    if (list)
        StoreWorksheetTotal(*list, number, total.Field, !any, MoneyMath::ToDollars(sum));
}

bool AnyColumnHasValue(int kind, std::initializer_list<int> fields)
{
    for (int field : fields)
        if (CalcFieldQueries::ColumnHasValue(kind, field))
            return true;
    return false;
}

// A joint total of 0 over entered values shows as an entered zero.
double ZeroIfEntered(double total, int kind, std::initializer_list<int> fields)
{
    // A zero total needs a second look at the columns, as the sum alone does not show whether
    // anything was entered.
    return total == 0 && AnyColumnHasValue(kind, fields) ? EnteredZero : total;
}

// A solely-earned total: null when all its fields are empty, else the sum with an
// entered zero for 0.
void SolelyEarnedTotal(double& total, bool& isNull, std::initializer_list<int> fields)
{
    // When the fields are all empty the total is left untouched, so the caller's initial value
    // remains.
    isNull = AllFieldsNull(fields);
    if (isNull)
        return;
    total = SumOfFields(fields);
    if (total == 0)
        total = EnteredZero;
}

// Doubles in the shortest text that reads back to the same value, so that a stored
// snapshot compares equal with the return it was taken from.
QByteArray DoubleText(double value)
{
    // The shortest form of a double has about 24 characters at most, so 64 leave no room for
    // failure and the error code need not be tested.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length has to come from the returned pointer.
    return QByteArray(buffer, int(result.ptr - buffer));
}

// Counterpart of DoubleText. The whole trimmed text must be a number: " 12.5 " reads as 12.5,
// while empty text, "12.5x" and "1,5" throw.
double ReadDouble(const QString& name, const char* text)
{
    const QByteArray trimmed = QByteArray(text).trimmed();
    double value = 0;
    // This pointer leads into trimmed, which therefore has to live until the last comparison with
    // it.
    const char* end = trimmed.constData() + trimmed.size();
    const auto result = std::from_chars(trimmed.constData(), end, value);
    if (trimmed.isEmpty() || result.ec != std::errc() || result.ptr != end)
        throw EConvertError(QStringLiteral("'%1' is not a valid value of %2").arg(QString::fromUtf8(text), name));
    return value;
}

// Takes true, false, 1 and 0 in any letter case. Other text, empty text included, throws instead
// of passing for false.
bool ReadBoolean(const QString& name, const char* text)
{
    const QByteArray trimmed = QByteArray(text).trimmed().toLower();
    if (trimmed == "true" || trimmed == "1")
        return true;
    if (trimmed == "false" || trimmed == "0")
        return false;
    throw EConvertError(QStringLiteral("'%1' is not a valid value of %2").arg(QString::fromUtf8(text), name));
}

} // namespace uCalcSCCIncomeTestsUnit

// TSuperCoContributionsCalc -------------------------------------------------------------

TSuperCoContributionsCalc::TSuperCoContributionsCalc()
{
    namespace U = uCalcSCCIncomeTestsUnit;
    using CalcFieldQueries::ColumnHasValue;
    using CalcFieldQueries::ColumnSum;

    // The members are filled from the field store here and not updated later, so a caller who has
    // changed fields needs a new object to see them.
    U::Amount(AAA, AAAIsNull, {73});
    U::Amount(ABA, ABAIsNull, {169});
    U::Amount(ACA, ACAIsNull, {2054});
    // Built by hand because 1560 is subtracted, which Amount cannot do: 1559 of 500, 1560 of 200
    // and other fields of 50 give 350.
    ADA = SumOfAmounts({U::V(1559), -U::V(1560), SumOfFields({964, 2773, 837, 436, 2825, 2827, 2826})});
    // Names the same nine fields as the sum above; a field added to one must be added to the
    // other, or the flag no longer fits the amount.
    ADAIsNull = AllFieldsNull({1559, 1560, 964, 2773, 837, 436, 2825, 2827, 2826});
    U::Amount(AEA, AEAIsNull, {1334});
    U::Amount(AFA, AFAIsNull, {2276});
    U::Amount(AGA, AGAIsNull, {93});
    U::Amount(AKA, AKAIsNull, {284, 372});
    U::Amount(BBB, BBBIsNull, {75, 76, 77});
    U::Amount(CCC, CCCIsNull, {147, 152, 2878});
    U::Amount(DDD, DDDIsNull, {180, 183});
    U::Amount(DZD, DZDAIsNull, {2608, 190});

    const int funds = U::ManagedFundsWorksheetKind;
    // Joins two columns of the managed funds worksheets with eight fields of the return.
    EEE = SumOfAmounts({ColumnSum(funds, 743), ColumnSum(funds, 718),
                        SumOfFields({437, 2772, 835, 434, 2633, 865, 2634, 2635})});
    // Null just when both columns and all eight fields are empty; one entry in either place is
    // enough to count.
    EEEIsNull = !ColumnHasValue(funds, 743) && !ColumnHasValue(funds, 718) &&
                AllFieldsNull({437, 2772, 835, 434, 2633, 865, 2634, 2635});

    U::Amount(FFF, FFFIsNull, {195});
    U::Amount(GGG, GGGIsNull, {200});
    U::Amount(HHH, HHHIsNull, {2465});
    U::Amount(JJJ, JJJIsNull, {203, 205});
    KKK = U::V(InterestDeductionsField);
    // The interest deductions count as entered when their grid has an amount.
    KKKIsNull = CalcFieldQueries::GridColumnEmpty(InterestDeductionsGrid::Field, InterestDeductionsGrid::Cells,
                                                  InterestDeductionsGrid::AmountClaimed);
    U::Amount(LLL, LLLIsNull, {2686});

    MMM = SumOfAmounts({U::V(421), U::V(1569), ColumnSum(funds, 713), ColumnSum(funds, 735)});
    MMMIsNull = AllFieldsNull({421, 1569}) && !ColumnHasValue(funds, 713) && !ColumnHasValue(funds, 735);

    U::Amount(OOO, OOOIsNull, {196, 197, 198});
    U::Amount(RRR, RRRIsNull, {217});
    U::Amount(SSS, SSSIsNull, {2428});
    U::Amount(TTT, TTTIsNull, {146});
    U::Amount(UUU, UUUIsNull, {151});
    U::Amount(VVV, VVVIsNull, {820, 821});
    U::Amount(WWW, WWWIsNull, {2820, 2821});

    // The totals add members set above, so they must stay behind them. ABA, DZD, TTT, UUU, VVV and
    // WWW go into neither total.
    TotalGrossInc = SumOfAmounts({AAA, BBB, CCC, ACA, DDD, EEE, FFF, GGG, HHH, JJJ});
    TotalExpense = SumOfAmounts({KKK, LLL, MMM, ADA, AFA, OOO, SSS, RRR, AEA, AGA, AKA});
}

void TSuperCoContributionsCalc::MarkForReview()
{
    TWorksheetList* list = WorksheetList(uCalcSCCIncomeTestsUnit::JointWorksheetKind);
    if (!list)
        return;
    // Clears the tick in the records that exist and creates none. The type is tested as well, so a
    // record of another type under this field keeps its content.
    for (TWorksheetRec& rec : *list)
        if (rec.Field == uCalcSCCIncomeTestsUnit::ReviewedField && rec.Cell.DataType == dtCheckBox)
            rec.Cell.SetChecked(false);
}

bool TSuperCoContributionsCalc::IsReviewed()
{
    const int kind = uCalcSCCIncomeTestsUnit::JointWorksheetKind;
    // Worksheets are numbered from 1. With no joint worksheets the loop does not run and the
    // answer is true, as there is nothing to review.
    const int count = WorkSheetRecCount(kind);
    for (int number = 1; number <= count; ++number)
        if (!CalcFieldQueries::CellChecked(
                CalcFieldQueries::WorksheetCell(kind, number, uCalcSCCIncomeTestsUnit::ReviewedField)))
            return false;
    return true;
}

QString TSuperCoContributionsCalc::ToXML() const
{
    namespace U = uCalcSCCIncomeTestsUnit;
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child(U::RootElement);
    root.append_attribute("xmlns") = U::RootNamespace;
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    pugi::xml_node object = root.append_child(U::ObjectElement);
    // Each amount is followed directly by its null flag, in the order of the table.
    for (const U::TAmountProperty& p : U::AmountProperties) {
        object.append_child(p.Name).text().set(U::DoubleText(this->*p.Amount).constData());
        object.append_child(p.NullName).text().set(this->*p.IsNull ? "true" : "false");
    }
    for (const U::TTotalProperty& p : U::TotalProperties)
        object.append_child(p.Name).text().set(U::DoubleText(this->*p.Amount).constData());
    std::ostringstream out;
    // The default format puts elements on lines of their own, indented by two spaces, which lets
    // SaveSCCDataToFieldsArray store the text as a list of lines.
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

// Overwrites just the members named in the XML. The others keep the values the object had before,
// which for a newly built one are those of the present return.
void TSuperCoContributionsCalc::FromXML(const QString& text)
{
    namespace U = uCalcSCCIncomeTestsUnit;
    QString source = text;
    // A byte-order mark that an earlier conversion turned into "?".
    if (source.startsWith(QLatin1Char('?')))
        source.remove(0, 1);
    const QByteArray utf8 = source.toUtf8();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default,
                                                          pugi::encoding_utf8);
    // Malformed XML throws, while well-formed XML without the expected root ends quietly further
    // down.
    if (!parsed)
        throw EConvertError(QStringLiteral("Snapshot XML: %1").arg(QString::fromUtf8(parsed.description())));

    pugi::xml_node root;
    // Root is matched by local name and namespace together, so a namespace prefix on the element
    // does no harm.
    for (pugi::xml_node node : doc.children())
        if (node.type() == pugi::node_element && XmlLocalName(node.name()) == U::RootElement &&
            XmlNamespaceOf(node) == U::RootNamespace) {
            root = node;
            break;
        }
    // The first element below the root is taken as the object, whatever its name.
    const pugi::xml_node object = root ? root.find_child([](const pugi::xml_node& n) {
        return n.type() == pugi::node_element;
    })
                                       : pugi::xml_node();
    // Leaves the object as it was, without an error.
    if (!object)
        return;

    for (const pugi::xml_node& element : object.children()) {
        if (element.type() != pugi::node_element)
            continue;
        const std::string_view local = XmlLocalName(element.name());
        // A string_view need not end in a zero, so the name is copied with its length before it is
        // compared with the table's names.
        const QByteArray name(local.data(), qsizetype(local.size()));
        const QString qname = QString::fromLatin1(name);
        // An element without text gives an empty string here, which ReadDouble and ReadBoolean
        // then refuse with an exception.
        const char* value = element.child_value();
        // An element whose name is in neither table is passed over, so additional elements do not
        // stop the reading.
        for (const U::TAmountProperty& p : U::AmountProperties) {
            if (name == p.Name)
                this->*p.Amount = U::ReadDouble(qname, value);
            else if (name == p.NullName)
                this->*p.IsNull = U::ReadBoolean(qname, value);
        }
        for (const U::TTotalProperty& p : U::TotalProperties)
            if (name == p.Name)
                this->*p.Amount = U::ReadDouble(qname, value);
    }
}

// TSolelyEarnedIncome_Calc -----------------------------------------------------------------

TSolelyEarnedIncome_Calc::TSolelyEarnedIncome_Calc()
{
    namespace U = uCalcSCCIncomeTestsUnit;
    // Each figure is the return's amount less the joint worksheet column and, for most of them,
    // less one further field: 1000 with 600 joint and 100 in the field leaves 300. There is no
    // floor, so a joint share above the return's amount gives a negative figure.
    const TSuperCoContributionsCalc s;
    SEI_Interest = SumOfAmounts({s.AAA, -U::JointColumn(711), -U::V(2776)});
    SEI_Dividends = SumOfAmounts({s.BBB, -U::JointColumn(712), -U::V(2777)});
    SEI_DistTrusts = SumOfAmounts({s.CCC, -U::JointColumn(713)});
    SEI_NetFarmMgmtWithdrawals = SumOfAmounts({s.ACA, -U::V(2778)});
    SEI_ForeignEntitiesIncome = SumOfAmounts({s.DDD, -U::JointColumn(714), -U::V(2779)});
    SEI_ForeignSourceIncome = SumOfAmounts({s.EEE, -U::JointColumn(715), -U::V(2780)});
    SEI_GrossRent = SumOfAmounts({s.FFF, -U::JointColumn(717)});
    SEI_BonusesFromLIC = SumOfAmounts({s.GGG, -U::JointColumn(718)});
    // This amount and the next are each split over two joint columns, and both columns have to
    // come off.
    SEI_ForestryMngInvIncome = SumOfAmounts({s.HHH, -U::JointColumn(719), -U::JointColumn(721), -U::V(2781)});
    SEI_OtherIncome = SumOfAmounts({s.JJJ, -U::JointColumn(720), -U::JointColumn(722), -U::V(2782)});
}

// TSummarySolelyEarnedAndJointWorksheets_Calc ---------------------------------------------

TSummarySolelyEarnedAndJointWorksheets_Calc::TSummarySolelyEarnedAndJointWorksheets_Calc()
{
    namespace U = uCalcSCCIncomeTestsUnit;
    const int kind = U::JointWorksheetKind;
    // Without joint worksheets the four joint totals keep their initial values, and no entered
    // zero is set.
    if (WorkSheetRecCount(kind) > 0) {
        // Reads the total stored in 739 but looks at the single columns to decide about an entered
        // zero. The total is as current as the last run of SCCCalcTotals.
        TotGrossInc_JointlyInv = U::ZeroIfEntered(U::JointColumn(739), kind,
                                                  {711, 712, 713, 714, 715, 716, 717, 718, 719, 720});
        TotGrossInc_JointlyBus = U::ZeroIfEntered(U::JointColumn(740), kind, {721, 722});
        TotExp_JointlyInv = U::ZeroIfEntered(U::JointColumn(741), kind,
                                             {723, 724, 725, 726, 727, 728, 729, 730, 731});
        TotExp_JointlyBus = U::ZeroIfEntered(U::JointColumn(742), kind, {734, 735, 737});
    }
    // These totals come straight from the return's fields, so they are worked out whether or not
    // there are joint worksheets.
    U::SolelyEarnedTotal(TotGrossInc_SolelyInv, IsNull_TotGrossInc_SolelyInv,
                         {2783, 2784, 2785, 2786, 2787, 2788, 2790, 2791, 2792, 2793});
    U::SolelyEarnedTotal(TotGrossInc_SolelyEmp, IsNull_TotGrossInc_SolelyEmp,
                         {2776, 2777, 2778, 2779, 2780, 2781, 2782});
    U::SolelyEarnedTotal(TotExp_SolelyEmp, IsNull_TotExp_SolelyEmp,
                         {2794, 2795, 2838, 2796, 2797, 2798, 2799, 2800, 2801});
}

// The stored snapshot -------------------------------------------------------------------------

void SaveSCCDataToFieldsArray(const TSuperCoContributionsCalc& Snapshot)
{
    const int field = uCalcSCCIncomeTestsUnit::SnapshotField;
    QStringList lines = Snapshot.ToXML().split(QLatin1Char('\n'));
    // The XML ends in a line break, which leaves an empty last piece after the split.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    // An existing list is overwritten in place, so its owner stays the same and nothing has to be
    // handed over.
    if (QStringList* list = GetFieldLst(field)) {
        *list = lines;
        return;
    }
    auto list = std::make_unique<QStringList>(lines);
    // The list is released to the store just when the store has accepted it; otherwise the
    // unique_ptr still owns it and frees it.
    if (SetFieldLst(field, list.get()))
        list.release();
}

std::unique_ptr<TSuperCoContributionsCalc> LoadSCCDataFromFieldsArray()
{
    const QStringList* list = GetFieldLst(uCalcSCCIncomeTestsUnit::SnapshotField);
    // No list and an empty list both mean that there is no snapshot, which callers see as a null
    // pointer.
    if (!list)
        return nullptr;
    const QString text = list->join(QLatin1Char('\n'));
    if (text.isEmpty())
        return nullptr;
    // The constructor first fills the object from the present return. An amount missing from the
    // stored XML thus equals the current one and does not show up as a change.
    auto snapshot = std::make_unique<TSuperCoContributionsCalc>();
    // Text that cannot be read throws from here, so callers get either a snapshot, null or an
    // exception.
    snapshot->FromXML(text);
    return snapshot;
}

// Income tests -------------------------------------------------------------------------------

bool IsJointIncome1TestPassed()
{
    const TSuperCoContributionsCalc s;
    // Needs an entry from both groups: income in AAA but nothing in KKK, LLL or RRR does not pass.
    return uCalcSCCIncomeTestsUnit::AnyValue({s.AAAIsNull, s.BBBIsNull, s.CCCIsNull, s.DDDIsNull, s.GGGIsNull}) &&
           uCalcSCCIncomeTestsUnit::AnyValue({s.KKKIsNull, s.LLLIsNull, s.RRRIsNull});
}

bool IsJointIncome2TestPassed()
{
    const TSuperCoContributionsCalc s;
    // FFF counts only together with OOO, while any one of the other amounts passes by itself.
    return (!s.FFFIsNull && !s.OOOIsNull) ||
           uCalcSCCIncomeTestsUnit::AnyValue({s.CCCIsNull, s.HHHIsNull, s.JJJIsNull, s.ACAIsNull, s.AFAIsNull,
                                              s.EEEIsNull, s.SSSIsNull, s.AKAIsNull, s.AEAIsNull, s.AGAIsNull});
}

bool IsPartnershipTestPassed()
{
    const TSuperCoContributionsCalc s;
    return !s.TTTIsNull || !s.UUUIsNull;
}

bool IsPartnershipForeignTestPassed()
{
    const TSuperCoContributionsCalc s;
    // Looks at the amounts and not at the flags, so an entered zero does not pass here, unlike in
    // the partnership test above.
    return s.DDD != 0 || s.DZD != 0;
}

bool IsAnySCCIncomeTestPassed()
{
    // Each test builds its own snapshot from the fields, and the first that passes spares the
    // rest.
    return IsJointIncome1TestPassed() || IsJointIncome2TestPassed() || IsPartnershipTestPassed() ||
           IsPartnershipForeignTestPassed();
}

// Worksheets ------------------------------------------------------------------------------------

void SCCCalcTotals()
{
    namespace U = uCalcSCCIncomeTestsUnit;
    const int count = WorkSheetRecCount(U::JointWorksheetKind);
    // The income totals are stored first because the second pass reads 739 and 740 back from the
    // worksheets when it forms the nets.
    for (int number = 1; number <= count; ++number)
        for (const U::TJointTotal& total : U::JointIncomeTotals)
            U::ComputeJointTotals(number, total);
    for (int number = 1; number <= count; ++number)
        for (const U::TJointTotal& total : U::JointNetTotals)
            U::ComputeJointTotals(number, total);
}

bool DoesSuperCoContributionExceedsIncome()
{
    namespace U = uCalcSCCIncomeTestsUnit;
    const TSuperCoContributionsCalc s;
    for (const U::TClaimDescriptor& d : U::ClaimDescriptors) {
        TSuperCoContWorksheetField claim;
        claim.AmountShownOnReturn = s.*d.Shown;
        // ColumnSum is a double, so it is turned into an amount before the extra fields are added
        // and the comparison is made.
        MoneyMath::TAmount entered = MoneyMath::FromDollars(CalcFieldQueries::ColumnSum(d.Kind, d.Column));
        for (int field : d.ExtraFields)
            entered += FieldAmount(field);
        claim.AmountEntered = MoneyMath::ToDollars(entered);
        // This says that worksheets of the kind exist, not that the amount is above 0. Without one
        // the entry is passed over, whatever its extra fields hold.
        claim.HasAmountEntered = WorkSheetRecCount(d.Kind) > 0;
        // Compared as amounts: cents that add up must not claim more than the return shows.
        if (claim.HasAmountEntered && entered > MoneyMath::FromDollars(claim.AmountShownOnReturn))
            return true;
    }
    return false;
}

bool IsAllAutoFilledReviewed()
{
    const int kind = uCalcSCCIncomeTestsUnit::AutoFilledWorksheetKind;
    const int count = WorkSheetRecCount(kind);
    // A worksheet needs the tick in 720 just when 719 is ticked; the others pass as they are, and
    // so does a return without such worksheets.
    for (int number = 1; number <= count; ++number)
        if (CalcFieldQueries::CellChecked(CalcFieldQueries::WorksheetCell(kind, number, 719)) &&
            !CalcFieldQueries::CellChecked(CalcFieldQueries::WorksheetCell(kind, number, 720)))
            return false;
    return true;
}

bool IsSuperCoContChanged()
{
    namespace U = uCalcSCCIncomeTestsUnit;
    bool changed = false;
    // Without a stored snapshot there is nothing to compare, and the review ticks alone decide the
    // result.
    if (const auto stored = LoadSCCDataFromFieldsArray()) {
        const TSuperCoContributionsCalc current;
        // The comparison is exact, with no tolerance, so a difference of one cent counts as a
        // change. ABA, DZD and the two totals are not among the compared amounts.
        for (double U::T::*amount : U::ComparedAmounts)
            if (stored.get()->*amount != current.*amount)
                changed = true;
    }
    // Amounts that are unchanged still give true while a joint worksheet lacks its review tick.
    return changed || !TSuperCoContributionsCalc::IsReviewed();
}

bool SCCSolelyEarnedPrintRequired()
{
    // Expenses are added to the income here and not taken off, so income of 100 with expenses of
    // 100 gives 200 and asks for the print.
    const TSuperCoContributionsCalc s;
    // Cents that cancel out (0.10 + 0.20 - 0.30) leave nothing to print.
    return SumOfAmounts({s.AAA, s.BBB, s.CCC, s.ACA, s.DDD, s.EEE, s.FFF, s.GGG, s.HHH, s.JJJ, s.KKK,
                         s.LLL, s.MMM, s.AFA, s.ADA, s.OOO, s.SSS, s.RRR, s.AEA, s.AGA, s.AKA}) != 0;
}

// Eligibility -----------------------------------------------------------------------------------

bool IsTaxPayerEligibleForSCC()
{
    if (IsNULL(DateOfBirthField))
        return false;
    // A date of birth that is no date counts as 30/12/1899: not eligible.
    const TDateTime birth = GetFieldDateDefault(DateOfBirthField, 0);
    // Both limits are exclusive: a birth on 30 June 1944 fails and one on 1 July 1944 passes, and
    // an income of 49488 fails while 49487 passes.
    return birth > EncodeDate(1944, 6, 30) && SCCIncomeTestsCalculation() < 49488;
}

bool IsTaxPayerEligibleForLowIncomeSuperContribution()
{
    // An unknown adjusted taxable income counts as eligible, and so does one of exactly 37000. The
    // known test comes first, so the income is not worked out without need.
    return !(TaxPayerATIKnown() && CalculateTaxPayerTotalATI() > MoneyMath::Dollars(37000));
}

double SCCIncomeTestsCalculation() { return GetFieldVal(96, true); }

void CalculateSuperCoContribution()
{
    // Set to 0 before the tests, so a return that no longer qualifies does not keep an earlier 1.
    SetFieldVal(2828, 0);
    // The summary grid (list 2814) has four cells a line.
    if (CalcFieldQueries::GridRowCount(2814, 4) >= 1 && IsTaxPayerEligibleForSCC())
        SetFieldVal(2828, 1);
}
