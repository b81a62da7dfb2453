// The non-assessable payments worksheet of a shares or trust asset: the asset's cost
// bases, cost elements and payments as dated lines, and the rounds that reduce the cost
// bases by each payment in date order, a payment's excess over a base being a capital
// gain. Reads the open worksheet; writes nothing but field 1198.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace PaymentsCols {
enum : int {
    SortDate = 0,
    Effective = 1,
    DatePaid = 2,
    EventDate = 3,
    Description = 4,
    Code = 5,
    Event = 6,
    Amount = 7,
    Excluded = 8,
    Net = 9,
    LineCPI = 10,
    EventCPI = 11,
    Factor = 12,
    Indexed = 13,
    ExcludedReduced = 14,
    Reduced = 15,
    Receipt = 16,
    ReceiptCostBase = 17,
    ReceiptReduced = 18,
    TotalNotIndexed = 19,
    TotalIndexed = 20,
    TotalReduced = 21,
    Processed = 22,
    Count = 23
};
} // namespace PaymentsCols

// The results the screen shows after the last completed round, rounded.
struct TPaymentsOutcome {
    bool roundCompleted = false;
    QString costBaseDate; // the last processed payment's date
    double discountCostBase = 0, indexedCostBase = 0, reducedCostBase = 0;
    double discountGain = 0, priorDiscountGain = 0;
    double indexedGain = 0, priorIndexedGain = 0;
    double otherGain = 0, priorOtherGain = 0;
    bool noIndexation = false;
    bool noDiscount = false;
};

class TNonAssessablePaymentsSheet {
public:
    explicit TNonAssessablePaymentsSheet(bool trust) : fTrust(trust) {}

    // The base date text (730, else 726, else loadedBaseDate) and the lines of the
    // cost bases, the cost elements up to the last payment and the payments, sorted.
    void LoadRawData(const QString& loadedBaseDate);
    // The rounds; unticks field 1198 first and ticks it for a gain of this income year.
    TPaymentsOutcome PrepWsheet();
    // By the date of column 0, then the code of column 5; an empty key last, equal lines
    // in their order.
    void SortLines();

    const QList<QStringList>& Lines() const { return fLines; }
    QList<QStringList>& Lines() { return fLines; }
    QString BaseDate() const { return fBaseDate; }

private:
    QStringList& AddLine();
    void LoadCostBases();
    void LoadCostElements(double lastPayment);
    void LoadSharesPayments();
    void LoadTrustPayments();

    bool fTrust = false;
    QString fBaseDate;
    QList<QStringList> fLines;
};
