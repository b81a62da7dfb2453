/*
 * Puts an asset's dates, cost bases, cost elements and payments into the field store, runs the
 * payments sheet on them and checks the cost bases and gains that come back. Calculate is the way
 * in: it builds a new sheet, loads it from the fields and returns the outcome, with a copy of the
 * sheet when a test wants its lines. The fields outlive a calculation, so a test can replace one
 * list and calculate again, while the loops over cases free and initialise the fields first.
 */
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "cgt/CGTAssetRegister.h"
#include "cgt/CGTNonAssessablePayments.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace CGTNonAssessablePaymentsTestUnit {

namespace C = PaymentsCols;

// Joins the lines end to end, as a list field holds its table as one flat run of cells. Each line
// must therefore have the full number of cells, or the following ones shift. A failed assertion
// here ends this helper, not the test that called it.
void PutList(int field, const QList<QStringList>& lines)
{
    QStringList cells;
    for (const QStringList& line : lines)
        cells += line;
    ASSERT_TRUE(SetFieldLst(field, new QStringList(cells)));
}

// A shares asset with a section 2 cost base of each kind.
void SharesRecord(const QString& acquired, double costBase, const QString& event = QStringLiteral("01/03/2015"))
{
    SetFieldStr(726, acquired);
    SetFieldStr(729, acquired);
    // With a cost base of 0 the three fields stay unset, so a test can fill in some of them or
    // rely on cost elements alone.
    if (costBase > 0)
        for (int field : {734, 735, 736})
            SetFieldVal(field, costBase);
    SetFieldStr(739, event);
    SetFieldStr(748, "G1");
}

// Six cells, with the one date standing for both date cells. The trust test has eight cells to a
// payment and writes its lines out itself.
QStringList PaymentLine(const QString& date, const QString& amount, const QString& excluded = QStringLiteral("0"))
{
    return {date, date, "x", amount, excluded, QString()};
}

// Eight cells. The part of the caption before the dash becomes the line's code in the sheet, so "4
// - Capital" is found again as "4".
QStringList CostLine(const QString& caption, const QString& date, const QString& amount, const QString& excluded = {})
{
    return {caption, date, QString(), "cost", amount, excluded, QString(), QString()};
}

// Loading comes before PrepWsheet, which works on the loaded lines. The sheet is copied out after
// that, so the caller sees the lines with their calculated factors and amounts.
TPaymentsOutcome Calculate(bool trust = false, TNonAssessablePaymentsSheet* keep = nullptr)
{
    TNonAssessablePaymentsSheet sheet(trust);
    sheet.LoadRawData(QString());
    const TPaymentsOutcome out = sheet.PrepWsheet();
    if (keep)
        *keep = sheet;
    return out;
}

} // namespace CGTNonAssessablePaymentsTestUnit

using namespace CGTNonAssessablePaymentsTestUnit;

// The payment of 1500 takes the base of 1000 down to 0 and the 500 above it becomes the gain. An
// acquisition in 2005 rules out indexation, and holding the asset for more than a year allows the
// discount. Field 1198 is ticked because the gain belongs to this year.
TEST(CGTNonAssessablePayments, APaymentAboveTheCostBasesIsAGainOfThisYear)
{
    SharesRecord("01/07/2005", 1000);
    PutList(738, {PaymentLine("01/07/2014", "1500")});
    const TPaymentsOutcome out = Calculate();
    ASSERT_TRUE(out.roundCompleted);
    EXPECT_EQ(out.costBaseDate, "01/07/2014");
    EXPECT_EQ(out.discountCostBase, 0);
    EXPECT_EQ(out.indexedCostBase, 0);
    EXPECT_EQ(out.reducedCostBase, 0);
    EXPECT_EQ(out.discountGain, 500);
    EXPECT_TRUE(out.noIndexation);
    EXPECT_EQ(out.indexedGain, 0);
    EXPECT_FALSE(out.noDiscount);
    EXPECT_EQ(out.priorDiscountGain + out.priorIndexedGain + out.otherGain + out.priorOtherGain, 0);
    EXPECT_TRUE(FieldChecked(1198));
}

// The year turns on its first day, 01/07/2014: a payment on that day or later counts as this
// year's, even one on 01/07/2015, and one on 30/06/2014 as an earlier year's. A base dated
// 21/09/1999 still allows indexation, an event on 20/09/1999 does not yet allow the discount, and
// an event on the first anniversary of the acquisition is too early for it.
TEST(CGTNonAssessablePayments, IncomeYearAndAvailabilityOfTheMethods)
{
    const struct {
        const char* name;
        const char* acquired;
        const char* event;
        const char* paid;
        bool ticked741;
        bool thisYear;
        bool noIndexation;
        bool noDiscount;
    } cases[] = {
        {"paid on the first day", "01/07/2005", "01/03/2015", "01/07/2014", false, true, true, false},
        {"paid after the year", "01/07/2005", "01/03/2015", "01/07/2015", false, true, true, false},
        {"paid the day before", "01/07/2005", "01/03/2015", "30/06/2014", false, false, true, false},
        {"event before 21/09/1999", "01/07/1990", "20/09/1999", "01/07/1998", false, false, false, true},
        {"741 ticked", "01/07/2005", "01/03/2015", "01/07/2014", true, true, true, true},
        {"event on the anniversary", "01/07/2005", "01/07/2006", "01/07/2014", false, true, true, true},
        {"blank event: one year", "01/07/2005", "", "01/07/2014", false, true, true, false},
        {"base on 21/09/1999 indexes", "21/09/1999", "01/03/2015", "01/07/2014", false, true, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Starts the case from fresh fields. Otherwise a tick in 741 or 1198 would carry over from
        // the case before.
        FreeFields(true);
        InitFields();
        SharesRecord(row.acquired, 1000, row.event);
        if (row.ticked741)
            SetFieldChecked(741);
        PutList(738, {PaymentLine(row.paid, "1500")});
        const TPaymentsOutcome out = Calculate();
        EXPECT_EQ(out.noIndexation, row.noIndexation);
        EXPECT_EQ(out.noDiscount, row.noDiscount);
        EXPECT_EQ(FieldChecked(1198), row.thisYear);
        // The 500 moves with the method: it is a discount gain while the discount is available and
        // an other gain when it is not.
        const double thisYearGain = row.noDiscount ? out.otherGain : out.discountGain;
        const double earlierGain = row.noDiscount ? out.priorOtherGain : out.priorDiscountGain;
        EXPECT_EQ(thisYearGain, row.thisYear ? 500 : 0);
        EXPECT_EQ(earlierGain, row.thisYear ? 0 : 500);
        if (row.noDiscount) {
            EXPECT_EQ(out.discountGain + out.priorDiscountGain, 0);
        }
        if (row.noIndexation) {
            EXPECT_EQ(out.indexedGain + out.priorIndexedGain, 0);
        }
    }
}

// Each payment lowers what the one before it left. The 400 takes the base from 1000 to 600 and the
// 700 then exceeds it by 100. That gain belongs to the second payment, so the earlier year shows
// none.
TEST(CGTNonAssessablePayments, PaymentsReduceTheBasesInTurn)
{
    SharesRecord("01/07/2005", 1000);
    // Listed out of order: the sort takes the earlier one first.
    PutList(738, {PaymentLine("01/08/2014", "700"), PaymentLine("01/07/2013", "400")});
    TPaymentsOutcome out = Calculate();
    EXPECT_EQ(out.costBaseDate, "01/08/2014");
    EXPECT_EQ(out.discountCostBase, 0);
    EXPECT_EQ(out.reducedCostBase, 0);
    EXPECT_EQ(out.discountGain, 100);
    EXPECT_EQ(out.priorDiscountGain, 0);

    // Two on one date go in list order; the gains add.
    PutList(738, {PaymentLine("01/07/2014", "1200"), PaymentLine("01/07/2014", "300")});
    out = Calculate();
    // The 1200 gives 200 and uses up the base, so the whole 300 that follows is gain as well.
    EXPECT_EQ(out.discountGain, 500);

    // A cost dated on a payment date counts before it; one after the last is not loaded.
    PutList(737, {CostLine("1 - Acquisition", "01/07/2014", "200"), CostLine("4 - Capital", "02/07/2014", "900")});
    PutList(738, {PaymentLine("01/07/2014", "1500")});
    TNonAssessablePaymentsSheet sheet(false);
    out = Calculate(false, &sheet);
    // The cost of 200 raises the base to 1200 before the payment of the same day, so 1500 leaves a
    // gain of 300. Counted after it, the gain would still be 500.
    EXPECT_EQ(out.discountGain, 300);
    for (const QStringList& line : sheet.Lines())
        EXPECT_NE(line[C::Code], "4");
}

// For 3A the net amount 300 - 100 = 200 enters the discount and indexed bases and leaves the
// reduced base alone, giving 1000 + 200 - 100 = 1100 against 1000 - 100 = 900. For 3B the full 300
// enters the first two and 300 - 50 = 250 the reduced base, giving 1200 and 1150.
TEST(CGTNonAssessablePayments, CostElementCodesAndLimits)
{
    // After 1999 every factor is 1, so the indexed base is the sum of the net amounts.
    const struct {
        const char* name;
        QStringList element;
        const char* payment;
        double discountBase, indexedBase, reducedBase, gain;
    } cases[] = {
        {"3A: net amount unindexed, nothing reduced", CostLine("3A - Non-capital", "01/01/2005", "300", "100"), "100",
         1100, 100, 900, 0},
        {"3B: the excluded amount lowers the reduced base only", CostLine("3B - Excluded", "01/01/2005", "300", "50"),
         "100", 1200, 200, 1150, 0},
        {"a reduced base below zero becomes 0 with no gain", CostLine("1 - Acquisition", "01/01/2005", "0"), "1500", 0,
         0, 0, 500},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        FreeFields(true);
        InitFields();
        // Field 734 stays unset and the two set below start at 1000, so the indexed base comes
        // from the cost element alone.
        SharesRecord("01/01/2005", 0);
        SetFieldVal(735, 1000);
        SetFieldVal(736, 1000);
        PutList(737, {row.element});
        PutList(738, {PaymentLine("01/07/2014", row.payment)});
        const TPaymentsOutcome out = Calculate();
        EXPECT_EQ(out.discountCostBase, row.discountBase);
        EXPECT_EQ(out.indexedCostBase, row.indexedBase);
        EXPECT_EQ(out.reducedCostBase, row.reducedBase);
        EXPECT_EQ(out.discountGain, row.gain);
    }
}

// The first part works out its expected base with the same CPI functions as the production code,
// from the payment date's figure over the acquisition date's. The second part takes a period of
// falling prices, where the raw factor would lie below 1.
TEST(CGTNonAssessablePayments, IndexationUsesTheCPIAndNeverFallsBelowOne)
{
    SharesRecord("01/07/1990", 1000, "01/03/2015");
    PutList(738, {PaymentLine("01/07/2014", "0")});
    // A zero payment with a cost base still completes its round.
    TPaymentsOutcome out = Calculate();
    const double factor = IndexationFactor(CPI(EncodeDate(2014, 7, 1)), CPI(EncodeDate(1990, 7, 1)));
    // With a factor of 1 the indexed and the unindexed base would be equal and the check below
    // would prove nothing.
    ASSERT_GT(factor, 1);
    EXPECT_EQ(out.indexedCostBase, double(Round(1000 * factor)));
    EXPECT_EQ(out.discountCostBase, 1000);

    // March 1997 had a higher CPI than September 1997: the factor is raised to 1.
    FreeFields(true);
    InitFields();
    SharesRecord("01/01/1997", 0, "01/03/2015");
    PutList(737, {CostLine("1 - Acquisition", "01/01/1997", "1000")});
    PutList(738, {PaymentLine("01/07/1997", "300")});
    TNonAssessablePaymentsSheet sheet(false);
    out = Calculate(false, &sheet);
    // The factor is held at 1, so the base is 1000 - 300 = 700.
    EXPECT_EQ(out.indexedCostBase, 700);
    bool found = false;
    for (const QStringList& line : sheet.Lines())
        if (line[C::Code] == "1") {
            found = true;
            EXPECT_EQ(line[C::Factor].trimmed(), "1.000");
            EXPECT_EQ(line[C::LineCPI].trimmed(), "67.1");
        }
    // Without this the test would pass even if the cost line had dropped out of the sheet.
    EXPECT_TRUE(found);
}

// There is no cost base here, so the full 1500 is gain. The zero payment changes nothing, and the
// run with it must end with the same gain and date as the run without it.
TEST(CGTNonAssessablePayments, AZeroPaymentAheadDoesNotDropTheLaterPayments)
{
    SetFieldStr(726, "01/07/2005");
    SetFieldStr(739, "01/03/2015");
    PutList(738, {PaymentLine("01/07/2014", "1500")});
    const TPaymentsOutcome alone = Calculate();
    PutList(738, {PaymentLine("01/07/2013", "0"), PaymentLine("01/07/2014", "1500")});
    const TPaymentsOutcome withZero = Calculate();
    ASSERT_TRUE(withZero.roundCompleted);
    EXPECT_EQ(withZero.discountGain, 1500);
    EXPECT_EQ(withZero.discountGain, alone.discountGain);
    EXPECT_EQ(withZero.costBaseDate, alone.costBaseDate);

    // Payments that change nothing complete no round.
    PutList(738, {PaymentLine("01/07/2013", "0"), PaymentLine("01/07/2014", "0")});
    // Both payments are zero and there is no base either, so there is no round to complete and the
    // tick for this year stays off.
    EXPECT_FALSE(Calculate().roundCompleted);
    EXPECT_FALSE(FieldChecked(1198));
}

// One unreadable date stands in each of the three places: the cost base, a cost element and a
// payment. The calculation must still complete its round and take its date from the one readable
// payment. The amounts are left unchecked.
TEST(CGTNonAssessablePayments, UnreadableDatesCountAsNoDate)
{
    SharesRecord("01/07/2005", 1000);
    SetFieldStr(729, "31/02/2010");
    PutList(737, {CostLine("1 - Acquisition", "xx/yy/zzzz", "100")});
    PutList(738, {PaymentLine("99/99/9999", "50"), PaymentLine("01/07/2014", "1500")});
    const TPaymentsOutcome out = Calculate();
    EXPECT_TRUE(out.roundCompleted);
    EXPECT_EQ(out.costBaseDate, "01/07/2014");
}

// The two payments for 30/06/2015 become one line with their deferred amounts, 100 + 150 = 250,
// and the third stays on its own, so three payments give two lines. The discount base is 1000 -
// 250 = 750, and the reduced base loses the tax-free 200 too, giving 550.
TEST(CGTNonAssessablePayments, TrustPaymentsOfOneEventDateAreSummed)
{
    SetFieldStr(726, "01/07/2005");
    SetFieldStr(729, "01/07/2005");
    SetFieldVal(734, 1000);
    SetFieldVal(735, 1000);
    SetFieldVal(736, 1000);
    SetFieldStr(739, "01/03/2015");
    SetFieldStr(748, "E4");
    // date of payment, date of event, description, total, concession, tax-free, exempted, deferred
    PutList(738, {{"01/08/2014", "30/06/2015", "a", "", "", "", "900", "100"},
                  {"01/09/2014", "30/06/2015", "b", "", "", "", "", "150"},
                  {"01/09/2013", "30/06/2014", "c", "", "", "200", "", ""}});
    TNonAssessablePaymentsSheet sheet(true);
    const TPaymentsOutcome out = Calculate(true, &sheet);
    int payments = 0;
    for (const QStringList& line : sheet.Lines())
        if (line[C::Code] == "B") {
            ++payments;
            // For a trust the line is found by the date of event in its DatePaid cell, while its
            // EventDate cell carries the later of the two payment dates.
            if (line[C::DatePaid] == "30/06/2015") {
                EXPECT_EQ(line[C::EventDate], "01/09/2014");
                EXPECT_EQ(line[C::ReceiptCostBase], "-250");
            }
        }
    EXPECT_EQ(payments, 2);
    // Tax-free amounts alone lower only the reduced base; exempted amounts nothing.
    EXPECT_EQ(out.discountCostBase, 750);
    EXPECT_EQ(out.reducedCostBase, 550);
    EXPECT_EQ(out.costBaseDate, "01/09/2014");
}
