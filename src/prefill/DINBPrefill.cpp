// Individual non-business payment summaries: a salary summary ("S") becomes one row in
// each grid it has an amount for, an annuity summary ("P") one record of the annuity
// worksheet. The summary's one tax-withheld total is split among its salary, allowance,
// CDEP and lump-sum-E rows.
#include "prefill/DINBPrefill.h"

#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/TaxQuestions.h"
#include "core/WorksheetStore.h"

#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cmath>
#include <vector>

namespace DINBPrefillUnit {

const QString Segment = QStringLiteral("IndividualNonBusinessPaymentSummary");
constexpr int SegmentField = 2406;
using Y20 = ExemptForeignEmploymentGrid;
constexpr int Y20Grid = Y20::Field;
using D5 = OtherWorkExpensesGrid;
constexpr int D5Grid = D5::Field;
using D9 = GiftsGrid;
constexpr int D9Grid = D9::Field;
using Y22 = LumpSumInArrearsGrid;
constexpr int Y22Grid = Y22::Field;
using IT1 = TotalReportableFringeBenefitsGrid;
constexpr int IT1Grid = IT1::Field;
using IT2 = ReportableEmployerSuperGrid;
constexpr int IT2Grid = IT2::Field;
// Unchecked at the start of Prefill and checked again by AfterSection once its grid has received
// rows; the mark below works the same way.
constexpr int IT2Mark = 2835;
constexpr int IT1Mark = 2837;
constexpr int LumpSumEMark = 2446;

constexpr int AnnuityKind = 1680;
constexpr int AnnuityName = 720;
constexpr int AnnuityAbn = 711;
constexpr int AnnuityGross = 712;
constexpr int AnnuityDeductible = 713;
constexpr int AnnuityAssessable = 714;
constexpr int AnnuityTax = 715;
constexpr int AnnuityRecordId = DownloadedRecordIdField(AnnuityKind);
constexpr int AnnuityOrigin = 726;
// PrefillRecordId turns this base and an annuity's one-based position into the record's id.
// PrefillY7 and Compare must use the same base and position, or Compare would not find the placed
// records again.
constexpr int AnnuityIdBase = 2450;
// The payer name is cut to this length both when a record is placed and when GetStringFromDLData
// rebuilds its text. Cutting at different lengths would make Compare count long names as modified.
constexpr int TitleCut = 76;
constexpr int Y22NameCut = 36;

const TPrefillWorksheet Annuities = {AnnuityKind, AnnuityRecordId, AnnuityIdBase, "TQ06_06", "TQ06_01"};

// Tests for the member's object and not its content, so an amount of zero still counts as present.
bool Present(const TSoapObject& entry, const char* member)
{
    return entry.GetObject(QLatin1String(member)) != nullptr;
}

// The amounts a summary's rows are built from, then the other members read from it.
enum TAmount { Gross, LumpA, LumpB, Allowances, Cdep, ExemptForeign, LumpE, FringeBenefits, EmployerSuper, UnionFees,
               WorkplaceGiving, TaxPaid, AmountCount };
// Numbering continues from AmountCount, so one index covers both enums and a test of member <
// AmountCount tells an amount, which a type may lack, from the members that must exist.
enum TMember { IncomeType = AmountCount, PayerName, PayerAbn, LumpSumAType, DeductibleUpp, MemberCount };
// Indexed by TAmount and TMember, so names and enumerators must stay in the same order: Gross is 0
// and "GrossPaymentAmt", IncomeType is 12 and "IncomeType".
const char* const Members[MemberCount] = {
    "GrossPaymentAmt", "LumpSumA", "LumpSumB", "TotalAllowancesAmt", "CDEPPaymentAmt",
    "ExemptForeignEmploymentIncomeAmt", "LumpSumE", "ReportedFringeBenefits",
    "ReportableEmployerSuperContributionsAmt", "UnionAndProfessionalFees", "WorkplaceGivingAmt", "TotalAmtTaxPaid",
    "IncomeType", "PayerName", "PayerABN", "LumpSumAType", "DeductibleUPPAmt"};

// Where the members stand in the summary's type, found once per type: every summary
// of an answer shares one.
const int* MemberIndexes(const TSoapType& type)
{
    // One type is remembered, by address. Asking about another type overwrites the same array, so
    // a pointer returned earlier then shows the new type's positions.
    static const TSoapType* known = nullptr;
    static int indexes[MemberCount];
    if (known != &type) {
        for (int m = 0; m < MemberCount; ++m)
            indexes[m] = type.IndexOf(QLatin1String(Members[m]));
        known = &type;
    }
    return indexes;
}

// An amount the type lacks reads as absent; any other member is looked up by name, which
// raises the error for a type without it.
const TSoapObject* Member(const TSoapObject& entry, int member)
{
    const int at = MemberIndexes(entry.Type())[member];
    // The type may have the member while this entry holds no object for it. The result is then
    // null, which callers read as absent.
    if (at >= 0)
        return entry.Value(at).Object.get();
    return member < AmountCount ? nullptr : entry.GetObject(QLatin1String(Members[member]));
}

// Where a base item type holds its Value, and whether PrefillItemText gives that value's
// text as it stands; found once per item type.
struct TItemValue {
    const TSoapType* Type = nullptr;
    int At = -1;
    bool Text = false;
};

// The reference points into a table of four slots. A later call for a type not yet in it shifts
// the slots, so use the result before asking about another type.
const TItemValue& ItemValue(const TSoapType& type)
{
    static TItemValue known[4];
    for (const TItemValue& k : known)
        if (k.Type == &type)
            return k;
    // Makes room at the front: three slots move back by one and the fourth, the oldest made, is
    // dropped.
    std::move_backward(known, known + 3, known + 4);
    TItemValue& made = known[0];
    made.Type = &type;
    made.At = type.IndexOf(QLatin1String("Value"));
    // A type without a Value element must not be asked for its element at a negative position. The
    // kind put in its place does not matter, because Text below also requires At to be found.
    const TSoapKind kind = made.At < 0 ? TSoapKind::Object : type.ElementAt(made.At).Kind;
    made.Text = made.At >= 0 && kind != TSoapKind::Unsigned && kind != TSoapKind::Int && kind != TSoapKind::Boolean &&
                kind != TSoapKind::DateTime;
    return made;
}

// PrefillItemText, read in place when the item holds its value as text.
const QString& ItemText(const TSoapObject* item, QString& spare)
{
    // The text returned lies either in the item or in spare, so both must outlive its use. Passing
    // the same spare to a second call can change the text an earlier call returned.
    if (item) {
        const TItemValue& value = ItemValue(item->Type());
        if (value.Text)
            return item->Value(value.At).Text;
    }
    spare = PrefillItemText(item);
    return spare;
}

// An absent item counts as the entered zero, so callers that must tell absent from zero have to
// test the item itself, as TaxPresent does.
double ItemAmount(const TSoapObject* item)
{
    QString spare;
    return item ? TPrefillSection::GetDouble(ItemText(item, spare), false) : EnteredZero;
}

// Goes through Member, so a type without the payer name, ABN or lump sum A type raises an error
// here and does not give an empty text.
QString MemberText(const TSoapObject& entry, int member)
{
    QString spare;
    return CleanDownloadedText(ItemText(Member(entry, member), spare));
}

// Compares the text as downloaded, without cleaning it and with regard to case: "s" or "S " is not
// taken for "S".
bool IsIncomeType(const TSoapObject& entry, QLatin1String type)
{
    QString spare;
    return ItemText(Member(entry, IncomeType), spare) == type;
}

bool IsSalary(const TSoapObject& entry) { return IsIncomeType(entry, QLatin1String("S")); }

// The same test as IsSalary for an item already fetched by position. The two must agree, or a
// summary would be classed differently depending on how it was read.
bool IsSalaryItem(const TSoapObject* incomeType)
{
    QString spare;
    return ItemText(incomeType, spare) == QLatin1String("S");
}

// The members a summary's type holds, by where they stand in it; whole when it holds
// every member other than the amounts (an amount it lacks reads as absent).
struct TMemberOrder {
    const TSoapType* Type = nullptr;
    bool Whole = false;
    // Stays -1 if the type has no income type. Whole is then false, and the TSummary constructor
    // tests Whole before using this position.
    int IncomeTypeAt = -1;
    int Count = 0;
    // Paired with Member below: At[k] is a position in the type and Member[k] the number of the
    // member standing there. The first Count pairs are filled, sorted by position.
    int At[MemberCount] = {};
    int Member[MemberCount] = {};
};

const TMemberOrder& MemberOrder(const TSoapType& type)
{
    static TMemberOrder known;
    if (known.Type == &type)
        return known;
    const int* indexes = MemberIndexes(type);
    TMemberOrder made;
    made.Type = &type;
    made.Whole = true;
    for (int m = 0; m < MemberCount; ++m) {
        // A missing amount is just left out of the pairs, while a missing member of the other sort
        // clears Whole and sends the summary to ReadByName.
        if (indexes[m] >= 0) {
            made.At[made.Count] = indexes[m];
            made.Member[made.Count++] = m;
        } else if (m >= AmountCount) {
            made.Whole = false;
        }
    }
    // Insertion sort by position that swaps both arrays together, so the pairs stay matched:
    // positions 7, 2, 5 of members 0, 1, 2 become 2, 5, 7 of members 1, 2, 0.
    for (int k = 1; k < made.Count; ++k)
        for (int j = k; j > 0 && made.At[j - 1] > made.At[j]; --j) {
            std::swap(made.At[j - 1], made.At[j]);
            std::swap(made.Member[j - 1], made.Member[j]);
        }
    made.IncomeTypeAt = indexes[IncomeType];
    known = made;
    return known;
}

QString Name(const TSoapObject& entry) { return MemberText(entry, PayerName); }
QString Abn(const TSoapObject& entry) { return MemberText(entry, PayerAbn); }

using MoneyMath::FromDollars;

// No tax in the summary splits as the entered zero.
const MoneyMath::TAmount NoTax = FromDollars(EnteredZero);

// A share of the remaining tax: at most the cap, never below nothing.
MoneyMath::TAmount AllocateRemainingTax(MoneyMath::TAmount& remaining, MoneyMath::TAmount cap)
{
    // A cap can arrive negative, since callers take a dollar off the amount: an allowance of 0.40
    // gives a cap of -0.60, which counts as zero.
    cap = MoneyMath::NotBelowZero(cap);
    // With 500 remaining, a cap of 299 gives a share of 299 and leaves 201, while a cap of 500 or
    // more takes all 500 and leaves zero.
    if (cap >= remaining) {
        const MoneyMath::TAmount share = remaining;
        remaining = MoneyMath::TAmount();
        return share;
    }
    remaining -= cap;
    return cap;
}

// The tax withheld split among the salary, allowance, CDEP and lump-sum-E rows.
struct TTaxShares {
    // Indexed by the kind GetTaxWithheld and TaxText take: 0 salary, 1 allowances, 2 CDEP, 4 lump
    // sum E. SplitTax does not set 3, so it stays zero.
    MoneyMath::TAmount Share[5] = {};
};

// Shares are taken in a fixed order from one running remainder, so an earlier row has first claim
// on the tax. What the caps leave over goes into no share, so the shares can add up to less than
// the total.
TTaxShares SplitTax(const double (&amount)[AmountCount], bool taxPresent)
{
    TTaxShares shares;
    MoneyMath::TAmount remaining = taxPresent ? FromDollars(amount[TaxPaid]) : NoTax;
    const double gross = amount[Gross];
    const double lumpA = amount[LumpA];
    const double lumpB = amount[LumpB];
    // A single positive amount among these three is enough to give the salary row the whole tax;
    // allowances, CDEP and lump sum E then show none.
    if (gross > EnteredZero || lumpA > EnteredZero || lumpB > EnteredZero) {
        shares.Share[0] = remaining;
    } else if (gross == EnteredZero && lumpA == EnteredZero && lumpB == EnteredZero) {
        // Reached when gross and both lump sums are exactly zero. If one is negative and none is
        // positive, neither branch runs and the shares stay zero.
        const double allowances = amount[Allowances];
        const double cdep = amount[Cdep];
        const double lumpE = amount[LumpE];
        // The cap is one dollar under the allowances, so their tax stays below the amount itself.
        // With tax 700, allowances 300, CDEP 200 and lump sum E 1000, this share is 299 and 401
        // remains.
        if (allowances > EnteredZero)
            shares.Share[1] = AllocateRemainingTax(remaining, FromDollars(allowances) - MoneyMath::Dollars(1));
        // CDEP is considered when there were no allowances or they left some tax over. In the
        // example its cap is 199, which leaves 202.
        if ((allowances == EnteredZero || remaining > NoTax) && cdep > EnteredZero)
            shares.Share[2] = AllocateRemainingTax(remaining, FromDollars(cdep) - MoneyMath::Dollars(1));
        // Lump sum E is capped at its full amount, with no dollar taken off: in the example it
        // takes the last 202. If the condition passes through a zero CDEP with no tax left, the
        // share comes out as zero.
        if ((cdep == EnteredZero || remaining > NoTax) && lumpE > EnteredZero)
            shares.Share[4] = AllocateRemainingTax(remaining, FromDollars(lumpE));
    }
    return shares;
}

// One summary read once for all the grids its rows go to.
struct TSummary {
    bool Salary = false;
    bool TaxPresent = false;
    double Amount[AmountCount] = {};
    QString Name;
    QString Abn;
    QString LumpAType;
    // Read by name: the lump sum A type is looked up when its row is built.
    bool ByName = false;
    TTaxShares Tax;

    // Built for rows, a summary other than salary places none and is read no further.
    explicit TSummary(const TSoapObject& e, bool forRows = true)
    {
        // Two ways of reading follow. A type holding the members that must exist is read by
        // position; another goes to ReadByName, where looking up the missing member raises the
        // error.
        const TMemberOrder& order = MemberOrder(e.Type());
        if (!order.Whole) {
            ReadByName(e, forRows);
            return;
        }
        Salary = IsSalaryItem(e.Value(order.IncomeTypeAt).Object.get());
        // Leaves amounts and shares at zero, and Above tests Salary first, so no row is built.
        // GetTaxWithheld passes forRows as false to have the tax split whatever the income type.
        if (forRows && !Salary)
            return;
        // Every member's item first, in element order, then their texts: the reads lie
        // apart in memory and none waits on the one before.
        const TSoapObject* items[MemberCount] = {};
        // Items are fetched in element order but stored by member number, so the loops below need
        // not know the order of the type.
        for (int k = 0; k < order.Count; ++k)
            items[order.Member[k]] = e.Value(order.At[k]).Object.get();
        const QString* texts[MemberCount] = {};
        // One spare per member, because the texts are all held at once. With a shared spare, a
        // later member's text could replace an earlier one still to be read.
        QString spares[MemberCount];
        for (int m = 0; m < MemberCount; ++m)
            if (items[m])
                texts[m] = &ItemText(items[m], spares[m]);
        for (int a = 0; a < AmountCount; ++a)
            Amount[a] = texts[a] ? TPrefillSection::GetDouble(*texts[a], false) : EnteredZero;
        TaxPresent = items[TaxPaid] != nullptr;
        Tax = SplitTax(Amount, TaxPresent);
        // Name, ABN and lump sum A type are used in rows alone, so a summary of another income
        // type keeps them empty.
        if (Salary) {
            const QString none;
            Name = CleanDownloadedText(texts[PayerName] ? *texts[PayerName] : none);
            Abn = CleanDownloadedText(texts[PayerAbn] ? *texts[PayerAbn] : none);
            LumpAType = CleanDownloadedText(texts[LumpSumAType] ? *texts[LumpSumAType] : none);
        }
    }
    // A type without some member other than an amount: each read by name, as it raises.
    void ReadByName(const TSoapObject& e, bool forRows)
    {
        // Tells RowY1 to look up the lump sum A type itself. A type without that member therefore
        // raises an error only when a Y1 row is really being built.
        ByName = true;
        Salary = IsSalary(e);
        if (forRows && !Salary)
            return;
        for (int a = 0; a < AmountCount; ++a)
            Amount[a] = ItemAmount(Member(e, a));
        TaxPresent = Member(e, TaxPaid) != nullptr;
        Tax = SplitTax(Amount, TaxPresent);
        if (Salary) {
            // Qualified because the member called Name hides the function of that name inside the
            // struct; the same goes for Abn.
            Name = DINBPrefillUnit::Name(e);
            Abn = DINBPrefillUnit::Abn(e);
        }
    }
    // The test the row builders share: a summary that is not salary, or whose amount is zero or
    // negative, gives no row in that grid.
    bool Above(TAmount a) const { return Salary && Amount[a] > EnteredZero; }
    QString AmountText(TAmount a) const { return FormatFloat(QStringLiteral("0"), Amount[a]); }
    QString TaxText(int kind) const { return FormatFloat(QStringLiteral("0"), MoneyMath::ToDollars(Tax.Share[kind])); }
    // The space is added even if one part is empty. This text is the description of several grids'
    // rows, which Table lists as their key column, so a change here affects how those rows are
    // matched.
    QString NameAbn() const
    {
        QString text;
        text.reserve(Name.size() + 1 + Abn.size());
        return text.append(Name).append(QLatin1Char(' ')).append(Abn);
    }
};

// While the grids are filled, each summary is read once; otherwise afresh per row.
// The summaries read, in the order of their entries: each grid asks for them in that
// order, so the next one asked for is found without a search.
struct TReadSummaries {
    // The list Read was built from: entry k of this list belongs to element k of Read. It is not
    // owned and must outlive the struct's use.
    const QList<const TSoapObject*>* Entries = nullptr;
    std::vector<TSummary> Read;
    qsizetype Next = 0;
};
// Set by Prefill while it fills the grids, and null otherwise. It points at a local of Prefill, so
// it must be reset before that function ends.
TReadSummaries* ReadSummaries = nullptr;

template <typename TBuild>
QStringList WithSummary(const TSoapObject& e, TBuild build)
{
    // The row builders receive just an entry, so the summaries already read reach them through
    // this shared pointer.
    if (ReadSummaries) {
        TReadSummaries& read = *ReadSummaries;
        const qsizetype count = qsizetype(read.Read.size());
        // A grid that has gone through the whole list leaves Next at the end, and the next grid
        // starts again from the front. With three summaries, the fourth request wraps from 3 to 0.
        if (read.Next >= count)
            read.Next = 0;
        // Entries are matched by address. One asked for out of order does not match: it is read
        // afresh below and the cursor stays where it was.
        if (read.Next < count && read.Entries->at(read.Next) == &e)
            return build(read.Read[size_t(read.Next++)]);
    }
    return build(TSummary(e));
}

const QString Y = QStringLiteral("Y");
// The source cell of the rows built here. NumberY5Rows recognises placed rows by it, so the
// builders and that test must use the same value.
const QString Source = QStringLiteral("0");

QStringList RowY1(const TSoapObject& e)
{
    return WithSummary(e, [&](const TSummary& s) -> QStringList {
        // An empty list means no row. One positive amount of the three is enough, and the other
        // two are then written as they are, zero included.
        if (!s.Above(Gross) && !s.Above(LumpA) && !s.Above(LumpB))
            return {};
        // Cells follow the grid's column order, one per column. The last holds the same marker
        // text Table gives for this grid; the two must match for the row to be known as placed
        // from here.
        return {s.Abn,
                QString(),
                s.AmountText(Gross),
                s.AmountText(LumpA),
                s.ByName ? MemberText(e, LumpSumAType) : s.LumpAType,
                s.AmountText(LumpB),
                s.TaxText(0),
                QString(),
                QString(),
                Y,
                Source,
                QString(),
                QStringLiteral("Y1DINB")};
    });
}

QStringList RowY2(const TSoapObject& e)
{
    return WithSummary(e, [](const TSummary& s) -> QStringList {
        if (!s.Above(Allowances))
            return {};
        return {s.NameAbn(), s.AmountText(Allowances), s.TaxText(1), Y, Source, QString()};
    });
}

// Cell 6 takes the running index once the rows are in the grid.
QStringList RowY5(const TSoapObject& e)
{
    return WithSummary(e, [](const TSummary& s) -> QStringList {
        if (!s.Above(Cdep))
            return {};
        // Both PAYG texts matter: one fills the cell Table names as this grid's marker, which
        // NumberY5Rows also tests before it numbers the row.
        return {QStringLiteral("CDEP from ") + s.NameAbn(), s.AmountText(Cdep), s.TaxText(2), Y, Source,
                QStringLiteral("PAYG"), QStringLiteral("PAYG"), QString()};
    });
}

QStringList RowY20(const TSoapObject& e)
{
    return WithSummary(e, [](const TSummary& s) -> QStringList {
        if (!s.Above(ExemptForeign))
            return {};
        return {s.NameAbn(), s.AmountText(ExemptForeign), QString(), QString(), Y, Source, QString()};
    });
}

QStringList RowY22(const TSoapObject& e)
{
    return WithSummary(e, [](const TSummary& s) -> QStringList {
        if (!s.Above(LumpE))
            return {};
        // The description is the payer name alone, cut to its limit and without the ABN that the
        // other descriptions carry.
        return {s.Name.left(Y22NameCut), s.AmountText(LumpE), s.TaxText(4), Y, Source, QString(),
                QStringLiteral("Y22DINB")};
    });
}

QStringList RowIT1(const TSoapObject& e)
{
    return WithSummary(e, [](const TSummary& s) -> QStringList {
        if (!s.Above(FringeBenefits))
            return {};
        return {s.NameAbn(), s.AmountText(FringeBenefits), Y, Source, QString(), QStringLiteral("IT1DINB")};
    });
}

QStringList RowIT2(const TSoapObject& e)
{
    return WithSummary(e, [](const TSummary& s) -> QStringList {
        if (!s.Above(EmployerSuper))
            return {};
        return {s.NameAbn(), s.AmountText(EmployerSuper), Y, Source, QString(), QStringLiteral("IT2DINB")};
    });
}

// Union fees to the whole dollar, halves to the even dollar, unlike the "0" picture.
QStringList RowD5(const TSoapObject& e)
{
    return WithSummary(e, [](const TSummary& s) -> QStringList {
        if (!s.Above(UnionFees))
            return {};
        // The amount is rounded first and then shown with two decimals: 82.50 becomes 82.00 and
        // 83.50 becomes 84.00.
        return {s.NameAbn() + QStringLiteral(" Union/professional association fees"),
                FormatFloat(QStringLiteral("0.00"), double(MoneyMath::Round(s.Amount[UnionFees]))), Y, Source, QString()};
    });
}

QStringList RowD9(const TSoapObject& e)
{
    return WithSummary(e, [](const TSummary& s) -> QStringList {
        if (!s.Above(WorkplaceGiving))
            return {};
        return {s.NameAbn() + QStringLiteral(" Workplace giving"), s.AmountText(WorkplaceGiving), Y, Source, QString()};
    });
}

// Each grid entry joins a layout, with the marker cell and its text or -1 and no text, to a row
// builder, its key columns and its amount columns. The order of the entries is the order Prefill
// fills the grids in. Y1 rows are keyed by the payer's ABN, the others by their description or
// name column.
const TPrefillApplierTable Table = {
    "IndividualNonBusinessPaymentSummary",
    "IndividualNonBusinessLastUpdatedDate",
    SegmentField,
    {QStringLiteral("PaymentSummaryType"), QStringLiteral("PayerABN"), QStringLiteral("PayerName"),
     QStringLiteral("TotalAmtTaxPaid"), QStringLiteral("IncomeType")},
    {
        {{Y20Grid, Y20::Cells, Y20::Source, -1, "", Y20::ID}, RowY20, {Y20::Name}, {Y20::Income}},
        {{D5Grid, D5::Cells, D5::Source, -1, "", D5::ID}, RowD5, {D5::Description}, {D5::AmountClaimed}},
        {{D9Grid, D9::Cells, D9::Source, -1, "", D9::ID}, RowD9, {D9::Description}, {D9::AmountClaimed}},
        {{Y1Grid::Field, Y1Grid::Cells, Y1Grid::Source, Y1Grid::PrefilledFrom, "Y1DINB", Y1Grid::ID}, RowY1,
         {Y1Grid::PayerABN}, {Y1Grid::GrossSalary, Y1Grid::LumpSumA, Y1Grid::LumpSumB}, AbnKey},
        {{Y2Grid::Field, Y2Grid::Cells, Y2Grid::Source, -1, "", Y2Grid::ID}, RowY2, {Y2Grid::Description}, {Y2Grid::GrossAmt}},
        {{Y5Grid::Field, Y5Grid::Cells, Y5Grid::Source, Y5Grid::PAYG, "PAYG", Y5Grid::ID}, RowY5, {Y5Grid::Description},
         {Y5Grid::GrossAmt}},
        {{Y22Grid, Y22::Cells, Y22::Source, Y22::PrefilledFrom, "Y22DINB", Y22::ID}, RowY22, {Y22::Description},
         {Y22::PaymentAmount}},
        {{IT1Grid, IT1::Cells, IT1::Source, IT1::PrefilledFrom, "IT1DINB", IT1::ID}, RowIT1, {IT1::EmployerName},
         {IT1::FringeBenefitsAmount}},
        {{IT2Grid, IT2::Cells, IT2::Source, IT2::PrefilledFrom, "IT2DINB", IT2::ID}, RowIT2, {IT2::EmployerName},
         {IT2::ContributionAmount}},
    }};

// AfterSection shows or hides these together with the grid's rows. A grid missing here gives an
// empty list, so none of its labels would change.
QStringList ReviewLabels(int grid)
{
    switch (grid) {
    case Y20Grid: return {QStringLiteral("TQ15_14"), QStringLiteral("TQ15_09"), QStringLiteral("TQ15_13")};
    case D5Grid: return {QStringLiteral("TQ25_04"), QStringLiteral("TQ25_03")};
    case D9Grid: return {QStringLiteral("TQ30_02"), QStringLiteral("TQ30_01")};
    case Y1Grid::Field: return {QStringLiteral("TQ03_07")};
    case Y2Grid::Field: return {QStringLiteral("TQ03_11")};
    case Y5Grid::Field: return {QStringLiteral("TQ01_03")};
    case Y22Grid: return {QStringLiteral("TQ19_02"), QStringLiteral("TQ19_04")};
    case IT1Grid: return {QStringLiteral("TQTotalFringeBenefitAmount_02")};
    case IT2Grid: return {QStringLiteral("TQEmployerSuperContributions_02")};
    default: return {};
    }
}

const QStringList AnnuityLabels = {QStringLiteral("TQ06_01"), QStringLiteral("TQ06_05"), QStringLiteral("TQ06_06")};

// The fields a moved annuity record takes along.
const int MovedFields[] = {WorksheetTitleField, AnnuityName, AnnuityAbn, AnnuityGross, AnnuityDeductible,
                           AnnuityTax, AnnuityOrigin, AnnuityRecordId};
// Cleared before a new annuity is written. Unlike the moved fields it includes the assessable
// amount, which a moved record has computed afresh.
const int PlacedFields[] = {WorksheetTitleField, AnnuityName, AnnuityAbn, AnnuityGross, AnnuityDeductible,
                            AnnuityAssessable, AnnuityTax, AnnuityRecordId, AnnuityOrigin};

// Acts on the worksheet record open at the moment, and does nothing if the field has no cell
// there.
void SetField(int field, const TDataRecord& value)
{
    if (TDataRecord* cell = FieldRecord(field))
        *cell = CopyDataRecord(value);
}

// Rounded down to the dollar, as an annuity record's amounts are compared.
QList<const TSoapObject*> AnnuitySummaries(const QList<const TSoapObject*>& entries)
{
    // Keeps the order of the entries. An annuity's position in this list determines its record id,
    // so PrefillY7 and Compare must both select through this function.
    QList<const TSoapObject*> annuities;
    for (const TSoapObject* entry : entries)
        if (IsIncomeType(*entry, QLatin1String("P")))
            annuities.append(entry);
    return annuities;
}

} // namespace DINBPrefillUnit

TDINBPrefill::TDINBPrefill() : TPrefillApplier(DINBPrefillUnit::Table) {}

// Splits the tax anew for one summary, whatever its income type. A kind outside 0 to 4 gives zero,
// and the range test guards the array access.
MoneyMath::TAmount TDINBPrefill::GetTaxWithheld(const TSoapObject& summary, int kind)
{
    using namespace DINBPrefillUnit;
    return kind >= 0 && kind < 5 ? TSummary(summary, false).Tax.Share[kind] : MoneyMath::TAmount();
}

// Old rows are removed and totals recalculated before anything is placed. Then the summaries are
// read once, the grids filled in the order of Table, and the annuities written last.
void TDINBPrefill::Prefill()
{
    using namespace DINBPrefillUnit;
    SaveITRDataSegment(Segment, SegmentField);
    SetFieldUnchecked(IT2Mark);
    SetFieldUnchecked(IT1Mark);
    RemovePrefilledData();
    CalcHooks().CalcTotals();
    const TSoapObject* payload = ResponsePayload(FPrefillResponse);
    // The list PrefillStatus built is reused if it came from this very payload and the change
    // count has not moved since. Otherwise its pointers may no longer fit the data, so the list is
    // made again.
    const QList<const TSoapObject*> placeable =
        payload && payload == FPlaceableOf && SoapChangeCount() == FPlaceableAt ? FPlaceable : PlaceableEntries();
    TReadSummaries summaries;
    summaries.Entries = &placeable;
    summaries.Read.reserve(size_t(placeable.size()));
    // Every placed summary is read once, in the order the grids ask for them.
    for (const TSoapObject* entry : placeable)
        summaries.Read.emplace_back(*entry);
    ReadSummaries = &summaries;
    // Resets the pointer on every way out, exceptions included. Without it, a later row build
    // would read summaries that no longer exist.
    const auto forget = qScopeGuard([] { DINBPrefillUnit::ReadSummaries = nullptr; });
    for (const TPrefillItemKind& kind : FTable.Kinds) {
        const bool placed = prefillEachSection(kind, &placeable);
        if (kind.Grid.Field == Y5Grid::Field)
            NumberY5Rows();
        AfterSection(kind, placed);
    }
    PrefillY7();
}

// Numbering restarts at 1 on each run, so two placed rows become PAYG1 and PAYG2 in grid order.
// Rows with another source or marker keep their index and use up no number.
void TDINBPrefill::NumberY5Rows()
{
    // Every "PAYG" row with source "0" left in the grid was placed just now.
    FIndexY5 = 1;
    QStringList* grid = GetFieldLst(Y5Grid::Field);
    if (!grid)
        return;
    // Advances by whole rows and stops before an incomplete one at the end, so no cell past the
    // list is read.
    for (qsizetype base = 0; base + Y5Grid::Cells <= grid->size(); base += Y5Grid::Cells)
        if ((*grid)[base + Y5Grid::Source] == DINBPrefillUnit::Source && (*grid)[base + Y5Grid::PAYG].compare(QLatin1String("PAYG"), Qt::CaseInsensitive) == 0)
            (*grid)[base + Y5Grid::Index] = QStringLiteral("PAYG") + QString::number(FIndexY5++);
}

// Called after each grid, with placed telling whether the grid received rows. Labels and marks are
// shown if it did; otherwise the labels are taken away unless one of the exceptions below applies.
void TDINBPrefill::AfterSection(const TPrefillItemKind& kind, bool placed)
{
    using namespace DINBPrefillUnit;
    const int grid = kind.Grid.Field;
    const QStringList labels = ReviewLabels(grid);
    if (placed) {
        for (const QString& label : labels)
            MakeReviewLabelVisible(label);
        if (grid == Y22Grid)
            SetFieldChecked(LumpSumEMark);
        else if (grid == IT1Grid)
            SetFieldChecked(IT1Mark);
        else if (grid == IT2Grid)
            SetFieldChecked(IT2Mark);
        return;
    }
    // RemovePrefilledData has already settled this grid's label by whether a full row was left in
    // it, so rows from elsewhere keep their label.
    if (grid == IT2Grid)
        return;
    // The question can hold data that was not placed here, and its labels must then stay visible.
    // The test for gifts below has the same reason.
    if (grid == D5Grid && TaxQuestionHasData(TTaxQuestion::otherexpenses))
        return;
    if (grid == D9Grid && TaxQuestionHasData(TTaxQuestion::donations))
        return;
    for (const QString& label : labels)
        RemoveReviewLabelVisibleForPrefill(label);
}

// New annuities go in front of the existing records. Places are added at the end, the old records
// move up by the number of annuities, and the freed places 1 to n are filled. With 2 records and 3
// annuities, places 3 to 5 are added, record 2 moves to 5 and record 1 to 4.
void TDINBPrefill::PrefillY7()
{
    using namespace DINBPrefillUnit;
    const QString before = PrefilledBeforeLabel(QLatin1String(Annuities.ScreenClass));
    if (DisplayDataReviewLabel(before))
        RemoveDataReviewLabelVisible(before);
    const TSoapObject* payload = ResponsePayload(FPrefillResponse);
    if (!payload || !HoldsElement(*payload, Segment))
        return;
    const QList<const TSoapObject*> annuities = AnnuitySummaries(Entries(payload));
    const int n = int(annuities.size());
    // Counted before any place is added: m must stay the number of old records, since both the new
    // places and the move are reckoned from it.
    const int m = WorkSheetRecCount(AnnuityKind);
    if (n == 0)
        return;
    // The first new place is made as usual; the others are its records under their own
    // numbers, as opening each empty and titling it alike would store them.
    CreateWorksheet(AnnuityKind, m + 1);
    SetFieldStr(WorksheetTitleField, QStringLiteral("temp"));
    FreeWorksheet(AnnuityKind, m + 1);
    if (TWorksheetList* list = WorksheetList(AnnuityKind)) {
        std::vector<TWorksheetRec> made;
        list->ForEachOf(m + 1, [&made](const TWorksheetRec& rec) { made.push_back(rec); });
        // Place m + 1 exists already, so copying starts one later; with a single annuity the loop
        // does not run.
        for (int r = m + 2; r <= m + n; ++r) {
            std::vector<TWorksheetRec> records;
            records.reserve(made.size());
            for (const TWorksheetRec& rec : made) {
                TWorksheetRec& copy = records.emplace_back();
                copy.Number = uint16_t(r);
                copy.Field = rec.Field;
                copy.Cell = CopyDataRecord(rec.Cell);
            }
            list->Replace(r, std::move(records));
        }
    }
    // Goes from the last record down, so a target is either a new place or one already moved away.
    // Going up with m = 2 and n = 1, record 1 would overwrite record 2 before it was moved.
    for (int k = m; k >= 1; --k) {
        CreateWorksheet(AnnuityKind, k);
        QList<TDataRecord> moved;
        // The fields belong to the open record, so their values are copied out before it is closed
        // and the target opened.
        for (const int field : MovedFields)
            moved.append(CopyDataRecord(*FieldRecord(field)));
        FreeWorksheet(AnnuityKind, k);
        CreateWorksheet(AnnuityKind, k + n);
        for (qsizetype f = 0; f < moved.size(); ++f)
            SetField(MovedFields[f], moved.at(f));
        // The assessable amount is not carried along but worked out again from the gross and
        // deductible amounts just set.
        SetFieldVal(AnnuityAssessable, GetFieldVal(AnnuityGross) - GetFieldVal(AnnuityDeductible));
        // A rollover record uses its own number as its id, so the id must follow the move. Other
        // records keep the id they were moved with.
        if (GetFieldStr(AnnuityOrigin).trimmed() == QLatin1String("(ROLLOVER)"))
            SetFieldVal(AnnuityRecordId, k + n);
        FreeWorksheet(AnnuityKind, k + n);
    }
    const QString screen = QLatin1String(Annuities.ScreenClass);
    const QString annuityLabel = QStringLiteral("TQ06_05");
    // Nothing in the loop hides a label once shown.
    bool labelsShown = false;
    // Places are counted from 1 and the list from 0, so annuity j - 1 goes to record j.
    for (int j = 1; j <= n; ++j) {
        const TSoapObject& summary = *annuities.at(j - 1);
        try {
            CreateWorksheet(AnnuityKind, j);
            // The place still holds an old record's values or those of the temporary one. An
            // amount the summary lacks is not written below, so without clearing the earlier value
            // would stay.
            for (const int field : PlacedFields)
                ClearField(field);
            const QString name = Name(summary).left(TitleCut);
            SetFieldStr(WorksheetTitleField, PrefillRecordTitle(name));
            SetFieldStr(AnnuityAbn, Abn(summary).trimmed());
            const TSoapObject* gross = Member(summary, Gross);
            const TSoapObject* deductible = Member(summary, DeductibleUpp);
            QString spare;
            // The spare can be shared here because each text is turned into a number before the
            // next one is read.
            const auto floored = [&](const TSoapObject* item) { return GetDouble(ItemText(item, spare), true); };
            double grossValue = 0;
            double deductibleValue = 0;
            if (gross)
                SetFieldVal(AnnuityGross, grossValue = floored(gross));
            if (deductible)
                SetFieldVal(AnnuityDeductible, deductibleValue = floored(deductible));
            if (const TSoapObject* tax = Member(summary, TaxPaid))
                SetFieldVal(AnnuityTax, floored(tax));
            // Needs both amounts; if either is absent the field stays cleared. The two are floored
            // before subtracting: 1000.80 less 200.90 gives 1000 - 200 = 800, not the 799 that
            // flooring the difference would give.
            if (gross && deductible)
                SetFieldVal(AnnuityAssessable, grossValue - deductibleValue);
            SetFieldStr(AnnuityName, name);
            // Derived from the position, not from the summary's content, so Compare can work out
            // the same id from the stored segment.
            const int recordId = PrefillRecordId(AnnuityIdBase, j);
            SetFieldVal(AnnuityRecordId, recordId);
            SetFieldStr(AnnuityOrigin, QString());
            const QString label = PrefillDataReviewLabel(screen, recordId);
            TReviewManager::AddDataLookupItem(label, PrefillDataReviewLabel(annuityLabel, recordId));
            MakeDataReviewLabelVisible(label);
            FreeWorksheet(AnnuityKind, j);
            if (!labelsShown)
                for (const QString& l : AnnuityLabels)
                    MakeReviewLabelVisible(l);
            labelsShown = true;
        } catch (...) {
            // The half-filled record is closed and deleted before the error is passed on. Records
            // placed earlier remain, and if there are any, their labels are shown.
            FreeWorksheet(AnnuityKind, j);
            DeleteWorksheet2(AnnuityKind, j);
            if (j > 1)
                for (const QString& l : AnnuityLabels)
                    MakeReviewLabelVisible(l);
            throw;
        }
    }
}

void TDINBPrefill::RemovePrefilledData()
{
    using namespace DINBPrefillUnit;
    TPrefillApplier::RemovePrefilledData();
    const QStringList* it2 = GetFieldLst(IT2Grid);
    // Fewer cells than one full row means the grid is empty after the removal, so its label goes
    // too. With a row left, the label stays.
    if (!it2 || it2->size() < IT2::Cells)
        RemoveReviewLabelVisibleForPrefill(QStringLiteral("TQEmployerSuperContributions_02"));
    if (DisplayReviewLabel(QLatin1String(Annuities.QuestionScreenClass))) {
        const QString before = PrefilledBeforeLabel(QLatin1String(Annuities.ScreenClass));
        TReviewManager::AddDataLookupItem(before, before);
    }
    // Takes out the annuity records placed by an earlier run, so PrefillY7 later counts and moves
    // just the records that remain.
    RemovePrefilledRecords(Annuities);
}

// Joins title, gross, deductible, tax and name of the open record. GetStringFromDLData must join
// the same parts in the same order, since Compare tests the two texts for equality.
QString TDINBPrefill::GetStringFromWorksheet()
{
    using namespace DINBPrefillUnit;
    return GetFieldStr(WorksheetTitleField) + PrefillWholeDollars(GetFieldVal(AnnuityGross)) +
           PrefillWholeDollars(GetFieldVal(AnnuityDeductible)) + PrefillWholeDollars(GetFieldVal(AnnuityTax)) +
           GetFieldStr(AnnuityName);
}

QString TDINBPrefill::GetStringFromDLData(const TSoapObject& summary)
{
    using namespace DINBPrefillUnit;
    const bool named = Present(summary, "PayerName");
    const QString name = Name(summary).trimmed().left(TitleCut);
    // A gross or deductible amount the summary lacks is written as "0.00", so its place in the
    // joined text is kept.
    const auto dollars = [&](const char* member) {
        return Present(summary, member) ? PrefillWholeDollars(PrefillAmount(summary, member)) : QStringLiteral("0.00");
    };
    QString text = named ? PrefillRecordTitle(name) : QStringLiteral("(PRE-FILL)");
    text += dollars("GrossPaymentAmt") + dollars("DeductibleUPPAmt");
    if (Present(summary, "TotalAmtTaxPaid"))
        text += PrefillWholeDollars(PrefillAmount(summary, "TotalAmtTaxPaid"));
    if (named)
        text += name;
    return text;
}

// Adds the annuities to the grid counts. An annuity whose record id is gone counts as deleted, and
// one whose record gives a different text as modified.
QString TDINBPrefill::Compare()
{
    using namespace DINBPrefillUnit;
    int total = 0;
    int modified = 0;
    int deleted = 0;
    CountGridRows(total, modified, deleted);
    // Owns the stored summaries. The annuity list holds plain pointers into them, so this must
    // live until the loop is done.
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
    const QList<const TSoapObject*> annuities = AnnuitySummaries(Entries(stored.get()));
    for (qsizetype k = 0; k < annuities.size(); ++k) {
        const int recordId = PrefillRecordId(AnnuityIdBase, int(k) + 1);
        QString found;
        bool isFound = false;
        for (int r = 1; r <= WorkSheetRecCount(AnnuityKind) && !isFound; ++r) {
            CreateWorksheet(AnnuityKind, r);
            // The type test comes first so that a record without an id is passed over and its
            // empty cell is not compared as a number.
            if (FieldRecord(AnnuityRecordId)->DataType != dtNone && int(GetFieldVal(AnnuityRecordId)) == recordId) {
                isFound = true;
                found = GetStringFromWorksheet();
            }
            FreeWorksheet(AnnuityKind, r);
        }
        ++total;
        if (!isFound)
            ++deleted;
        else if (found != GetStringFromDLData(*annuities.at(k)))
            ++modified;
    }
    return GetLodgementReportingString(PrefillId, total, modified, deleted, 0, 0);
}

// Besides giving the status, gathers the placeable entries for Prefill to reuse, so both share the
// work of one pass.
TPrefillStatus TDINBPrefill::PrefillStatus(const X52000* previous)
{
    using namespace DINBPrefillUnit;
    const TSoapObject* current = ResponsePayload(FPrefillResponse);
    if (!current || !HoldsElement(*current, Segment) ||
        !HoldsElement(*current, QLatin1String(FTable.SegmentDate)))
        return psNoData;
    const QList<const TSoapObject*> entries = Entries(current);
    TElementsHeld required({QStringLiteral("PaymentSummaryType"), QStringLiteral("PayerABN"), QStringLiteral("PayerName"),
                            QStringLiteral("TotalAmtTaxPaid")});
    // The mandatory members hold the required ones: an entry that holds them is placeable
    // and needs no other look, so that the summaries are gone over once for both.
    TElementsHeld mandatory(FTable.Mandatory);
    QList<const TSoapObject*> placeable;
    // Forgets the earlier list first. If an entry fails below and the function returns, Prefill
    // then finds no list to reuse and builds its own.
    FPlaceableOf = nullptr;
    for (const TSoapObject* entry : entries) {
        // Three outcomes: with all mandatory members the entry is placeable; with the required
        // ones but no IncomeType it is passed over; without a required one the whole answer is an
        // integrity error.
        if (mandatory.In(*entry))
            placeable.append(entry);
        else if (!required.In(*entry)) {
            // The segment is saved here because this return ends the check before Prefill, which
            // otherwise saves it.
            SaveITRDataSegment(Segment, SegmentField);
            return psDataIntegrityError;
        }
    }
    FPlaceable = placeable;
    FPlaceableOf = current;
    // Records the change count with the payload, since the address alone would not show that the
    // data had been altered in between.
    FPlaceableAt = SoapChangeCount();
    // An answer with the segment but no entries reads as no update if there was an earlier answer,
    // and as no data otherwise.
    if (entries.isEmpty())
        return previous ? psNoUpdatedDataAvailable : psNoData;
    return TPrefillApplier::PrefillStatus(previous);
}

// Goes by the stored segment, not a new response. The first entry with a positive OtherIncome
// makes it return the status recorded for TDINBPrefill; if none has one, there is no data.
TPrefillStatus TDINBPaymentSummaries::GetPrefillStatus()
{
    const TSegmentElement stored = ReadMessageSegmentElement(DINBPrefillUnit::SegmentField, DINBPrefillUnit::Segment);
    if (stored.Holder) {
        for (const TSoapObject* entry : SegmentEntries(stored.Value)) {
            const TSoapObject* other = entry->GetObject(QStringLiteral("OtherIncome"));
            if (!other)
                continue;
            bool ok = false;
            // Text that is not a number leaves ok false, so the entry is skipped in the same way
            // as one with a zero or negative amount.
            const double amount = PrefillItemText(other).trimmed().toDouble(&ok);
            if (ok && amount > 0)
                return RecordedPrefillStatus(QStringLiteral("TDINBPrefill"));
        }
    }
    return psNoData;
}

QARN_REGISTER_PREFILL_CLASS(TDINBPrefill);
QARN_REGISTER_PREFILL_CLASS(TDINBPaymentSummaries);
