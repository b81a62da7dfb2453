/*
 * Turns the open worksheet's cost bases, cost elements and payments into rows of text cells, then
 * runs the payments through them in date order to find what is left of three cost bases and what
 * gain arises. LoadRawData must come first: it fills and sorts the rows and sets the base date
 * that PrepWsheet tests for indexation and discount. The rows are also the working state, as a "*"
 * in the Processed column marks what a round has used and each completed round adds rows that feed
 * the next one. PrepWsheet therefore needs freshly loaded rows for a second run.
 */
#include "cgt/CGTNonAssessablePayments.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "cgt/CGTAssetChecks.h"
#include "cgt/CGTAssetRegister.h"
#include "cgt/CGTFields.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <algorithm>

namespace CGTNonAssessablePaymentsUnit {

namespace F = CGTFields;
namespace C = PaymentsCols;

// The widths say where the next line of a flat list field begins, so a wrong one shifts every
// later line. They must also cover the highest cell the loaders read: 5 for cost elements, 4 for
// shares payments and 7 for trust payments.
constexpr int CostElementCells = 8;
constexpr int SharesPaymentCells = 6;
constexpr int TrustPaymentCells = 8;

const QString DatePattern = QStringLiteral("dd/mm/yyyy");

// A date that cannot be read counts as no date (0).
double DateOrZero(const QString& text)
{
    // Zero lies before any real date here, so a row with unreadable date text sorts ahead of the
    // dated ones and passes the "after the last payment" test in LoadCostElements.
    return CGTDate(text).value_or(0);
}

// The pattern must stay one that CGTDate can read, because PrepWsheet writes this text into new
// rows that the sort and the CPI look-up parse again.
QString DateText(double date)
{
    return date > 0 ? FormatDateTime(DatePattern, date) : QString();
}

double Number(const QString& text)
{
    // Blank cells count as 0, which the rounds rely on: most rows fill just some of the amount
    // columns.
    return StrToFloatDef(text.trimmed(), 0);
}

QString Amount(double value)
{
    return MyReal2Str(10, 2, value);
}

// The cells of a list field, line after line; a partial last line is padded.
QList<QStringList> ListLines(int field, int cellsPerLine)
{
    QList<QStringList> lines;
    const QStringList* cells = GetFieldLst(field);
    if (!cells || cells->isEmpty())
        return lines;
    // Sixteen cells at eight per line give (16 - 8) / 8 + 1 = 2 lines. Three cells give -5 / 8 + 1
    // = 1, because integer division truncates towards zero, and the loop below fills the five
    // absent cells with empty text.
    const int count = int((cells->size() - cellsPerLine) / cellsPerLine + 1);
    for (int line = 0; line < count; ++line) {
        QStringList row;
        for (int c = 0; c < cellsPerLine; ++c) {
            const qsizetype at = qsizetype(line) * cellsPerLine + c;
            row.append(at < cells->size() ? cells->at(at) : QString());
        }
        lines.append(row);
    }
    return lines;
}

// The whole years from the base date to the event; the anniversary itself does not
// complete a year.
int WholeYears(double base, double event)
{
    int by = 0, bm = 0, bd = 0, ey = 0, em = 0, ed = 0;
    DecodeDate(base, by, bm, bd);
    DecodeDate(event, ey, em, ed);
    int years = ey - by;
    // From 1 July 2013 to 1 July 2014 the year difference is 1, but the equal day takes it back to
    // 0; 2 July 2014 gives 1.
    if (em < bm || (em == bm && ed <= bd))
        --years;
    return years;
}

bool IsThisIncomeYear(double date)
{
    // The year's first day is fixed in the code and there is no upper bound, so any later date
    // counts as this year too. The result decides whether a gain goes to the current or the prior
    // totals.
    return date >= EncodeDate(2014, 7, 1);
}

int CompareDates(const QString& a, const QString& b)
{
    const double x = DateOrZero(a);
    const double y = DateOrZero(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace CGTNonAssessablePaymentsUnit

QStringList& TNonAssessablePaymentsSheet::AddLine()
{
    // The reference points into fLines and can dangle once another row is appended, so a caller
    // must finish filling one row before asking for the next.
    fLines.append(QStringList(PaymentsCols::Count, QString()));
    return fLines.last();
}

void TNonAssessablePaymentsSheet::SortLines()
{
    namespace U = CGTNonAssessablePaymentsUnit;
    namespace C = PaymentsCols;
    // The rounds depend on this order, since a payment uses the rows in front of it. On one date
    // the codes decide: "1A" to "1C" and "3A" come before a payment's "B", so costs of the same
    // day are counted before the payment reduces them. Stability keeps two payments of one day in
    // their entered order.
    std::stable_sort(fLines.begin(), fLines.end(), [](const QStringList& a, const QStringList& b) {
        for (int column : {int(C::SortDate), int(C::Code)}) {
            const QString x = a[column].trimmed();
            const QString y = b[column].trimmed();
            if (x == y)
                continue;
            // The texts differ at this point, so exactly one of them is empty; the row that has a
            // value goes first.
            if (x.isEmpty() || y.isEmpty())
                return y.isEmpty();
            const int order = column == C::SortDate ? U::CompareDates(x, y) : x.compare(y, Qt::CaseInsensitive);
            if (order != 0)
                return order < 0;
        }
        return false;
    });
}

void TNonAssessablePaymentsSheet::LoadRawData(const QString& loadedBaseDate)
{
    namespace U = CGTNonAssessablePaymentsUnit;
    namespace F = CGTFields;
    fLines.clear();
    if (!IsDateNull(GetFieldStr(F::RolloverOriginalDate)))
        fBaseDate = GetFieldStr(F::RolloverOriginalDate);
    else if (!IsDateNull(GetFieldStr(F::AcquiredDate)))
        fBaseDate = GetFieldStr(F::AcquiredDate);
    else
        fBaseDate = loadedBaseDate;

    // Found before the cost elements are loaded because it limits them. With no readable payment
    // date it stays 0, and every element with a real date is then left out.
    double lastPayment = 0;
    const int paymentCells = fTrust ? U::TrustPaymentCells : U::SharesPaymentCells;
    for (const QStringList& payment : U::ListLines(F::Payments, paymentCells))
        if (!payment[0].isEmpty())
            lastPayment = std::max(lastPayment, U::DateOrZero(payment[0]));

    LoadCostBases();
    LoadCostElements(lastPayment);
    if (fTrust)
        LoadTrustPayments();
    else
        LoadSharesPayments();
    SortLines();
}

void TNonAssessablePaymentsSheet::LoadCostBases()
{
    namespace U = CGTNonAssessablePaymentsUnit;
    namespace F = CGTFields;
    namespace C = PaymentsCols;
    // One positive base is enough to load all three rows, the others then standing at zero or
    // whatever their field holds.
    if (GetFieldVal(F::IndexedCostBase) <= 0 && GetFieldVal(F::NonIndexedCostBase) <= 0 &&
        GetFieldVal(F::ReducedCostBase) <= 0)
        return;
    // The later of the two dates is used when both can be read: acquired 1 March 2000 with a cost
    // base date of 1 January 2000 gives 1 March. Otherwise the cost base date is taken.
    const auto acquired = CGTDate(GetFieldStr(F::AcquiredDate));
    const auto effective = CGTDate(GetFieldStr(F::CostBaseDate));
    // An unreadable date stays as typed: it sorts first and is indexed with factor 1.
    const QString date = acquired && effective && *acquired > *effective ? GetFieldStr(F::AcquiredDate).trimmed()
                                                                        : GetFieldStr(F::CostBaseDate).trimmed();
    const struct {
        const char* shares;
        const char* trust;
        const char* code;
        int field;
    } bases[] = {{"Cost base - indexed", "Cost base – indexed", "1A", F::IndexedCostBase},
                 {"Cost base - non-indexed", "Cost base – discount/non-indexed", "1B", F::NonIndexedCostBase},
                 {"Reduced cost base", "Reduced cost base", "1C", F::ReducedCostBase}};
    for (const auto& base : bases) {
        QStringList& line = AddLine();
        line[C::SortDate] = date;
        line[C::Effective] = date;
        line[C::Description] = QString::fromUtf8(fTrust ? base.trust : base.shares);
        line[C::Code] = QString::fromLatin1(base.code);
        line[C::Amount] = U::Amount(GetFieldVal(base.field));
    }
}

void TNonAssessablePaymentsSheet::LoadCostElements(double lastPayment)
{
    namespace U = CGTNonAssessablePaymentsUnit;
    namespace F = CGTFields;
    namespace C = PaymentsCols;
    for (const QStringList& element : U::ListLines(F::CostElements, U::CostElementCells)) {
        // No payment could use an element dated after the last one, as a round looks at earlier
        // rows only.
        if (element[0].isEmpty() || U::DateOrZero(element[1]) > lastPayment)
            continue;
        const QString code = element[0].left(2).trimmed();
        QStringList& line = AddLine();
        line[C::SortDate] = element[1];
        line[C::Effective] = element[1];
        line[C::DatePaid] = element[2];
        line[C::Description] = element[3];
        line[C::Code] = code;
        line[C::Amount] = element[4];
        // For "3B" the excluded part lowers the reduced cost base alone; the Excluded column stays
        // blank and so counts as 0 for the other two bases.
        if (code != QLatin1String("3B"))
            line[C::Excluded] = element[5];
        line[C::ExcludedReduced] = element[5];
    }
}

void TNonAssessablePaymentsSheet::LoadSharesPayments()
{
    namespace U = CGTNonAssessablePaymentsUnit;
    namespace F = CGTFields;
    namespace C = PaymentsCols;
    for (const QStringList& payment : U::ListLines(F::Payments, U::SharesPaymentCells)) {
        if (payment[0].isEmpty())
            continue;
        // EventDate is what makes a row a payment for PrepWsheet, and Effective is left blank so
        // that the row is not read as a cost.
        QStringList& line = AddLine();
        line[C::SortDate] = payment[0];
        line[C::EventDate] = payment[0];
        line[C::DatePaid] = payment[1];
        line[C::Description] = QStringLiteral("Capital receipt");
        line[C::Code] = QStringLiteral("B");
        line[C::Event] = GetFieldStr(F::PaymentsEventCode).trimmed();
        line[C::Receipt] = payment[3];
        // The same cell serves both columns, so a shares payment lowers the cost bases and the
        // reduced cost base by the same amount, unlike a trust payment.
        line[C::ReceiptCostBase] = payment[4];
        line[C::ReceiptReduced] = payment[4];
    }
}

// Neighbouring payments of one date of CGT event make one payment of their sums.
void TNonAssessablePaymentsSheet::LoadTrustPayments()
{
    namespace U = CGTNonAssessablePaymentsUnit;
    namespace F = CGTFields;
    namespace C = PaymentsCols;
    enum : int { Paid = 0, EventDate = 1, Concession = 4, TaxFree = 5, Deferred = 7 };
    QList<QStringList> payments = U::ListLines(F::Payments, U::TrustPaymentCells);
    // Lines without a first cell go before the grouping, so that a blank line between two payments
    // does not keep them from being neighbours.
    payments.removeIf([](const QStringList& payment) { return payment[Paid].isEmpty(); });
    double concession = 0, taxFree = 0, deferred = 0;
    for (qsizetype i = 0; i < payments.size(); ++i) {
        const QStringList& payment = payments[i];
        concession += U::Number(payment[Concession]);
        taxFree += U::Number(payment[TaxFree]);
        deferred += U::Number(payment[Deferred]);
        const QString event = payment[EventDate].trimmed();
        // The sums run on while the next payment has the same text in this cell; a blank cell
        // never joins. The row takes its dates from the last payment of the group.
        if (i + 1 < payments.size() && !event.isEmpty() && payments[i + 1][EventDate].trimmed() == event)
            continue;
        QStringList& line = AddLine();
        line[C::SortDate] = payment[Paid];
        line[C::EventDate] = payment[Paid];
        line[C::DatePaid] = payment[EventDate];
        line[C::Description] = QStringLiteral("Capital receipt");
        line[C::Code] = QStringLiteral("B");
        line[C::Event] = GetFieldStr(F::PaymentsEventCode).trimmed();
        // PrepWsheet subtracts these cells from the receipt, so a zero receipt and negative cells
        // give positive reductions. Concession 10, tax-free 20 and deferred 30 store -40 and -60,
        // which lower the cost bases by 40 and the reduced cost base by 60.
        line[C::Receipt] = QStringLiteral("0");
        line[C::ReceiptCostBase] = FloatToStr(-(concession + deferred));
        line[C::ReceiptReduced] = FloatToStr(-(concession + taxFree + deferred));
        concession = taxFree = deferred = 0;
    }
}

TPaymentsOutcome TNonAssessablePaymentsSheet::PrepWsheet()
{
    namespace U = CGTNonAssessablePaymentsUnit;
    namespace F = CGTFields;
    namespace C = PaymentsCols;
    TPaymentsOutcome out;
    // Cleared up front because the rounds below can tick it but do not untick it, so an earlier
    // run's tick would otherwise remain.
    SetFieldUnchecked(F::GainFromCapitalReceipt);

    const double base = U::DateOrZero(fBaseDate);
    const double cutOff = IndexationDay();
    // A readable original rollover date overrides the base date and the "after legal time" tick;
    // indexation then depends on that original date or on the separate "yes" tick.
    const bool noOriginal = IsDateNull(GetFieldStr(F::RolloverOriginalDate)) ||
                            !CGTDate(GetFieldStr(F::RolloverOriginalDate));
    const double original = U::DateOrZero(GetFieldStr(F::RolloverOriginalDate));
    out.noIndexation = (base > cutOff && noOriginal) || (FieldChecked(F::AcquiredAfterLegalTime) && noOriginal) ||
                       original > cutOff || FieldChecked(F::AcquiredAfterLegalYes);
    const auto event = CGTDate(GetFieldStr(F::EventDate));
    out.noDiscount = (event && *event < cutOff) || FieldChecked(F::EventBeforeLegalTime);
    // Without a readable event date the value 1 keeps the test below from switching off both
    // methods.
    const int years = event ? U::WholeYears(base, *event) : 1;
    if (years <= 0)
        out.noIndexation = out.noDiscount = true;

    double gainNotIndexed = 0, priorGainNotIndexed = 0, gainIndexed = 0, priorGainIndexed = 0;
    // Each round takes one payment; a payment that changes nothing is passed over, so
    // the later ones are still taken.
    const qsizetype rounds = fLines.size();
    for (qsizetype round = 0; round < rounds; ++round) {
        // The first unused row with an event date is the earliest payment left. Rows added by a
        // round have no event date, so the number of rounds fixed above is enough to reach every
        // payment.
        qsizetype paymentLine = -1;
        for (qsizetype i = 0; i < fLines.size() && paymentLine < 0; ++i)
            if (fLines[i][C::Processed] != QLatin1String("*") && !fLines[i][C::EventDate].trimmed().isEmpty())
                paymentLine = i;
        if (paymentLine < 0)
            break;
        QStringList& payment = fLines[paymentLine];
        const double paid = U::DateOrZero(payment[C::EventDate]);
        const double receipt = U::Number(payment[C::Receipt]);
        const double costBaseAdjustment = receipt - U::Number(payment[C::ReceiptCostBase]);
        const double reducedAdjustment = receipt - U::Number(payment[C::ReceiptReduced]);
        payment[C::Processed] = QStringLiteral("*");
        // A CPI of 0 means there is no figure to use; 1.0 takes its place so that the factor is
        // not worked out from zero.
        double eventCPI = CPI(paid);
        if (eventCPI == 0)
            eventCPI = 1.0;

        double notIndexed = 0, indexed = 0, reduced = 0;
        // Costs in front of the payment are used once and marked. From the second payment on, they
        // are the adjusted bases of the last completed round and any cost elements dated since.
        for (qsizetype i = 0; i < paymentLine; ++i) {
            QStringList& line = fLines[i];
            if (line[C::Effective].trimmed().isEmpty() || !line[C::Processed].trimmed().isEmpty())
                continue;
            line[C::Processed] = QStringLiteral("*");
            const QString code = line[C::Code].left(2).trimmed();
            const double amount = U::Number(line[C::Amount]);
            const double excluded = U::Number(line[C::Excluded]);
            // Besides returning the factor, this fills the row's three CPI columns, so calling it
            // has a visible effect on the sheet. A row with no usable date or CPI takes the
            // payment's own CPI.
            auto factor = [&]() {
                line[C::EventCPI] = MyReal2Str(10, 1, eventCPI);
                const auto date = CGTDate(line[C::Effective]);
                const double lineCPI = date && CPI(*date) != 0 ? CPI(*date) : eventCPI;
                line[C::LineCPI] = MyReal2Str(10, 1, lineCPI);
                const double value = IndexationFactor(eventCPI, lineCPI);
                line[C::Factor] = MyReal2Str(10, 3, value);
                return value;
            };
            if (code == QLatin1String("1A")) {
                // Rounded before and after indexing: 1,000 less 100 excluded, at a factor of
                // 1.123, gives 900 and then 1,010.7, stored as 1,011.
                const double value = double(MoneyMath::Round(double(MoneyMath::Round(amount - excluded)) * factor()));
                indexed += value;
                line[C::Indexed] = U::Amount(value);
            } else if (code == QLatin1String("1B")) {
                const double value = double(MoneyMath::Round(amount - excluded));
                notIndexed += value;
                line[C::Net] = U::Amount(value);
            } else if (code == QLatin1String("1C")) {
                // Left unrounded, unlike the other two bases; rounding waits until the outcome is
                // filled.
                const double value = amount - U::Number(line[C::ExcludedReduced]);
                reduced += value;
                line[C::Reduced] = U::Amount(value);
            } else {
                // Any other code is a cost element and adds to all three bases at once. "3A" still
                // shows its CPI columns but goes into the indexed base without the factor and adds
                // nothing to the reduced cost base.
                const double lineFactor = factor();
                const double net = double(MoneyMath::Round(amount - excluded));
                notIndexed += net;
                line[C::Net] = U::Amount(net);
                const bool unindexed = code == QLatin1String("3A");
                const double value = unindexed ? net : double(MoneyMath::Round(net * lineFactor));
                indexed += value;
                line[C::Indexed] = U::Amount(value);
                const double lowered = unindexed ? 0 : amount - U::Number(line[C::ExcludedReduced]);
                reduced += lowered;
                line[C::Reduced] = U::Amount(lowered);
            }
        }
        // The marks set above stay, so neither this payment nor its rows are taken again, and no
        // adjusted bases are written.
        if (notIndexed <= 0 && indexed <= 0 && reduced <= 0 && costBaseAdjustment <= 0 && reducedAdjustment <= 0)
            continue;

        const QString date = U::DateText(paid);
        auto append = [&](const char* shares, const char* trust, const char* code, bool processed) -> QStringList& {
            QStringList& line = AddLine();
            line[C::SortDate] = date;
            line[C::Effective] = date;
            line[C::Description] = QString::fromUtf8(fTrust ? trust : shares) + date;
            line[C::Code] = QString::fromLatin1(code);
            if (processed)
                line[C::Processed] = QStringLiteral("*");
            return line;
        };
        // The total, adjustment and adjusted rows are for display. They are marked as used at
        // once, or the next round would treat them as cost elements because they carry an
        // effective date.
        QStringList& totals = append("Total Cost bases at ", "Cost bases at ", "9", true);
        totals[C::TotalNotIndexed] = U::Amount(notIndexed);
        totals[C::TotalIndexed] = U::Amount(indexed);
        totals[C::TotalReduced] = U::Amount(reduced);
        QStringList& adjustments = append("Receipt adjustments at ", "Receipt adjustments at ", "X", true);
        adjustments[C::TotalNotIndexed] = U::Amount(costBaseAdjustment);
        adjustments[C::TotalIndexed] = U::Amount(costBaseAdjustment);
        adjustments[C::TotalReduced] = U::Amount(reducedAdjustment);

        // With an adjustment of 300, a base of 1,000 falls to 700. A base of 250 would reach -50,
        // so it becomes 0 and 50 is added to the gain.
        double adjustedNotIndexed = notIndexed - costBaseAdjustment;
        double adjustedIndexed = indexed - costBaseAdjustment;
        double adjustedReduced = reduced - reducedAdjustment;
        const bool thisYear = U::IsThisIncomeYear(paid);
        if (adjustedNotIndexed < 0) {
            (thisYear ? gainNotIndexed : priorGainNotIndexed) += -adjustedNotIndexed;
            adjustedNotIndexed = 0;
            if (thisYear)
                SetFieldChecked(F::GainFromCapitalReceipt);
        }
        if (adjustedIndexed < 0) {
            (thisYear ? gainIndexed : priorGainIndexed) += -adjustedIndexed;
            adjustedIndexed = 0;
            if (thisYear)
                SetFieldChecked(F::GainFromCapitalReceipt);
        }
        // An excess over the reduced cost base is dropped and yields no gain.
        if (adjustedReduced < 0)
            adjustedReduced = 0;

        QStringList& adjusted = append("Adjusted Costbase ", "Adjusted cost base ", "Y", true);
        adjusted[C::TotalNotIndexed] = U::Amount(adjustedNotIndexed);
        adjusted[C::TotalIndexed] = U::Amount(adjustedIndexed);
        adjusted[C::TotalReduced] = U::Amount(adjustedReduced);
        // These three rows are left unmarked because they are the opening bases of the next
        // payment; the gains have already been taken out, so they start at zero or above.
        append("Cost base - Indexed at ", "Cost base – Indexed at ", "1A", false)[C::Amount] =
            U::Amount(adjustedIndexed);
        append("Cost base - non-indexed  at ", "Cost base – non-indexed  at ", "1B", false)[C::Amount] =
            U::Amount(adjustedNotIndexed);
        append("Reduced cost base at ", "Reduced cost base at ", "1C", false)[C::Amount] = U::Amount(adjustedReduced);
        // The new rows were appended at the end and have to move in front of the remaining
        // payments. Their codes place them before even a second payment of the same day.
        SortLines();

        // Each completed round overwrites the outcome. The bases are those after the latest
        // payment, while the gains are running totals over the rounds so far.
        out.roundCompleted = true;
        out.costBaseDate = date;
        out.discountCostBase = double(MoneyMath::Round(adjustedNotIndexed));
        out.indexedCostBase = double(MoneyMath::Round(adjustedIndexed));
        out.reducedCostBase = double(MoneyMath::Round(adjustedReduced));
        out.discountGain = double(MoneyMath::Round(gainNotIndexed));
        out.priorDiscountGain = double(MoneyMath::Round(priorGainNotIndexed));
        out.indexedGain = out.noIndexation ? 0 : double(MoneyMath::Round(gainIndexed));
        out.priorIndexedGain = out.noIndexation ? 0 : double(MoneyMath::Round(priorGainIndexed));
        out.otherGain = out.priorOtherGain = 0;
        // The whole discount gain moves to the other gain. The running totals are untouched, so
        // the next round can work the split out afresh without counting anything twice.
        if (out.noDiscount) {
            out.otherGain = out.discountGain;
            out.priorOtherGain = out.priorDiscountGain;
            out.discountGain = out.priorDiscountGain = 0;
        }
    }
    return out;
}
