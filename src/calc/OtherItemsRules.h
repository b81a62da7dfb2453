// The sums of the other items A1, A2, A4 and C1, apart from their screens.
#pragma once

#include <QtCore/QString>

#include <span>

// A1: step 1 less step 2, never below 0.
double ExceptedNetIncome(double excepted, double deductions);
// A4: the whole dollars of the distributions less those of the expenses, never below 0.
double FamilyTrustAmount(double distributions, double expenses);

// A2: the month's position in the income year (July 1, June 12); 0 for no date.
int IncomeYearMonthIndex(const QString& date);
struct TPartYearMonths {
    int months = 0;        // 0: no part year (field 123 cleared)
    QString changeDate;    // field 124; empty: cleared
};
// The months eligible and the date of the change from the two dates (empty or no date
// for none); a pension or allowance other than those listed rules both out.
TPartYearMonths PartYearMonths(const QString& became, const QString& stopped, bool pension);
// The threshold of the months, a whole year for 0.
double PartYearThreshold(int months);

// C1: one early payment as typed (payment date, due date, amount).
struct TEarlyPayment {
    QString paid;
    QString due;
    QString amount;
};
// The interest on the payments, rounded to cents, 0 below 0.50. A payment is counted
// from its payment date to its due date, both included, at the rate of each quarter.
double EarlyPaymentInterest(std::span<const TEarlyPayment> payments);
// The last due date that earns interest (the end of the quarter after the year).
QString LastDueDate();
// The amount as its label shows it: "###,###,###.00", "0.00" for none.
QString EarlyPaymentInterestText(double interest);
