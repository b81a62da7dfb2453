/*
 * Computes income tax from constant rate tables, one calculator for each income year that has
 * rates. InitialiseTaxCalculators turns the tables into TTaxCalculator objects held in one
 * process-wide table, and TaxCalculator hands them out by year, building the table on first use. A
 * calculator picks one of its four bracket sets from the residency and minor flags; the set finds
 * the income's bracket and applies its rule, which only for resident adults depends on the
 * tax-free threshold. References handed out stay valid until CleanUpCalculators or another
 * InitialiseTaxCalculators destroys the calculators.
 */
#include "calc/TaxCalcUnit.h"

#include "QarnFramework/Common/RunTime.h"

#include <array>
#include <cmath>
#include <limits>

namespace TaxCalcUnit {

// The last bracket of every set is open-ended.
constexpr double Above = std::numeric_limits<double>::max();

// One bracket as written in the tables below. The field order is threshold, rate, base tax, while
// the TTaxBracket constructor takes the base tax before the rate; BuildSet does the swap.
struct TBracketRow {
    double UpperThreshold;
    double Rate;
    double BaseTax;
};

// The data of one bracket set. Brackets must ascend by threshold and finish with an Above row,
// because the search takes the first bracket that reaches the income.
struct TSetRates {
    double MaxTaxFreeThreshold;
    // Charged on the part of the full threshold that a resident adult does not get; 0 in the
    // non-resident sets, whose rule does not read it.
    double ReductionRate;
    std::vector<TBracketRow> Brackets;
};

// Assigns the four sets to a year. Years with equal rates point to the same set, so an edit to
// Resident2015 changes 2013 as well, and one to ResidentMinor2007 changes every year from 2007 to
// 2013.
struct TYearRates {
    int Year;
    const TSetRates* Resident;
    const TSetRates* ResidentMinor;
    const TSetRates* NonResident;
    const TSetRates* NonResidentMinor;
};

// Resident adults.
const TSetRates Resident2015{18200, 0.19,
    {{18200, 0, 0}, {37000, 0.19, 0}, {80000, 0.325, 3572}, {180000, 0.37, 17547}, {Above, 0.45, 54547}}};
// Each base tax is the tax due at the threshold of the row before: 31000 x 0.15 = 4650, plus 43000
// x 0.3 = 17550, plus 100000 x 0.37 = 54550. A changed rate or threshold therefore alters the base
// taxes of the rows after it.
const TSetRates Resident2011{6000, 0.15,
    {{6000, 0, 0}, {37000, 0.15, 0}, {80000, 0.3, 4650}, {180000, 0.37, 17550}, {Above, 0.45, 54550}}};
const TSetRates Resident2010{6000, 0.15,
    {{6000, 0, 0}, {34000, 0.15, 0}, {80000, 0.3, 4200}, {180000, 0.4, 18000}, {Above, 0.45, 58000}}};
const TSetRates Resident2009{6000, 0.15,
    {{6000, 0, 0}, {35000, 0.15, 0}, {80000, 0.3, 4350}, {180000, 0.38, 17850}, {Above, 0.45, 55850}}};
const TSetRates Resident2008{6000, 0.15,
    {{6000, 0, 0}, {30000, 0.15, 0}, {75000, 0.3, 3600}, {150000, 0.4, 17100}, {Above, 0.45, 47100}}};
const TSetRates Resident2007{6000, 0.15,
    {{6000, 0, 0}, {25000, 0.15, 0}, {75000, 0.3, 2850}, {150000, 0.4, 17850}, {Above, 0.45, 47850}}};
const TSetRates Resident2006{6000, 0.17,
    {{6000, 0, 0}, {21600, 0.15, 0}, {63000, 0.3, 2340}, {95000, 0.42, 14760}, {Above, 0.47, 28200}}};
const TSetRates Resident2005{6000, 0.17,
    {{6000, 0, 0}, {21600, 0.17, 0}, {58000, 0.3, 2652}, {70000, 0.42, 13572}, {Above, 0.47, 18612}}};
const TSetRates Resident2004{6000, 0.17,
    {{6000, 0, 0}, {21600, 0.17, 0}, {52000, 0.3, 2652}, {62500, 0.42, 11772}, {Above, 0.47, 16182}}};

// Resident minors: the threshold and the middle rate are carried but the base rule
// does not read them.
const TSetRates ResidentMinor2015{416, 0.68, {{416, 0, 0}, {1307, 0.68, 0}, {Above, 0.47, 614.29}}};
// The last base tax is 45 % of 1307, so above that threshold the whole income bears 45 %: 2000
// gives 693 x 0.45 + 588.15 = 900.
const TSetRates ResidentMinor2007{416, 0.66, {{416, 0, 0}, {1307, 0.66, 0}, {Above, 0.45, 588.15}}};
const TSetRates ResidentMinor2005{416, 0.66, {{416, 0, 0}, {1445, 0.66, 0}, {Above, 0.47, 678.68}}};
const TSetRates ResidentMinor2004{416, 0.66, {{416, 0, 0}, {1444, 0.66, 0}, {Above, 0.47, 678.68}}};

// Non-resident adults.
const TSetRates NonResident2013{0, 0, {{80000, 0.325, 0}, {180000, 0.37, 26000}, {Above, 0.45, 63000}}};
// With no zero-rate row in front, tax starts at the first dollar: 20000 x 0.29 = 5800.
const TSetRates NonResident2011{0, 0,
    {{37000, 0.29, 0}, {80000, 0.3, 10730}, {180000, 0.37, 23630}, {Above, 0.45, 60630}}};
const TSetRates NonResident2010{0, 0,
    {{34000, 0.29, 0}, {80000, 0.3, 9860}, {180000, 0.4, 23660}, {Above, 0.45, 63660}}};
const TSetRates NonResident2009{0, 0,
    {{35000, 0.29, 0}, {80000, 0.3, 9860}, {180000, 0.38, 23660}, {Above, 0.45, 61660}}};
const TSetRates NonResident2008{0, 0,
    {{30000, 0.29, 0}, {75000, 0.3, 7250}, {150000, 0.4, 22250}, {Above, 0.45, 52250}}};
const TSetRates NonResident2007{0, 0,
    {{25000, 0.29, 0}, {75000, 0.3, 7250}, {150000, 0.4, 22250}, {Above, 0.45, 52250}}};
const TSetRates NonResident2005{0, 0,
    {{21600, 0.29, 0}, {58000, 0.3, 6264}, {70000, 0.42, 17184}, {Above, 0.47, 22224}}};
const TSetRates NonResident2004{0, 0,
    {{21600, 0.29, 0}, {52000, 0.3, 6264}, {62500, 0.42, 15384}, {Above, 0.47, 19794}}};

// Non-resident minors. The base taxes are kept as published even where they do not
// continue the bracket below exactly.
const TSetRates NonResidentMinor2015{0, 0, {{416, 0.345, 0}, {663, 0.68, 143.52}, {Above, 0.47, 311.61}}};
// As with the resident minors, the last base tax is the top rate on the threshold below it: 663 x
// 0.45 = 298.35.
const TSetRates NonResidentMinor2013{0, 0, {{416, 0.325, 0}, {663, 0.66, 135.2}, {Above, 0.45, 298.35}}};
const TSetRates NonResidentMinor2008{0, 0, {{416, 0.29, 0}, {732, 0.66, 120.64}, {Above, 0.45, 329.4}}};
const TSetRates NonResidentMinor2007{0, 0, {{416, 0.29, 0}, {810, 0.66, 120.64}, {Above, 0.45, 364.5}}};
const TSetRates NonResidentMinor2004{0, 0, {{416, 0.29, 0}, {810, 0.66, 120.64}, {Above, 0.47, 380.7}}};

// In the order the table is built; 2014 has no rates.
const TYearRates YearRates[] = {
    {2015, &Resident2015, &ResidentMinor2015, &NonResident2013, &NonResidentMinor2015},
    {2013, &Resident2015, &ResidentMinor2007, &NonResident2013, &NonResidentMinor2013},
    {2012, &Resident2011, &ResidentMinor2007, &NonResident2011, &NonResidentMinor2008},
    {2011, &Resident2011, &ResidentMinor2007, &NonResident2011, &NonResidentMinor2008},
    {2010, &Resident2010, &ResidentMinor2007, &NonResident2010, &NonResidentMinor2008},
    {2009, &Resident2009, &ResidentMinor2007, &NonResident2009, &NonResidentMinor2008},
    {2008, &Resident2008, &ResidentMinor2007, &NonResident2008, &NonResidentMinor2008},
    {2007, &Resident2007, &ResidentMinor2007, &NonResident2007, &NonResidentMinor2007},
    {2006, &Resident2006, &ResidentMinor2005, &NonResident2005, &NonResidentMinor2004},
    {2005, &Resident2005, &ResidentMinor2005, &NonResident2005, &NonResidentMinor2004},
    {2004, &Resident2004, &ResidentMinor2004, &NonResident2004, &NonResidentMinor2004},
};

// Makes a bracket set of the requested class from one table entry. Each call creates new brackets,
// so years that share an entry still own separate objects.
template <class TSet>
std::unique_ptr<TSet> BuildSet(const TSetRates& rates)
{
    std::vector<std::unique_ptr<TTaxBracket>> brackets;
    brackets.reserve(rates.Brackets.size());
    for (const TBracketRow& row : rates.Brackets)
        brackets.push_back(std::make_unique<TTaxBracket>(row.UpperThreshold, row.BaseTax, row.Rate));
    return std::make_unique<TSet>(std::move(brackets), rates.MaxTaxFreeThreshold, rates.ReductionRate);
}

// 2004 to 2015 gives 12 slots, one more than YearRates has rows; the slot of 2014 stays null.
constexpr int SlotCount = LastTaxCalculatorYear - FirstTaxCalculatorYear + 1;

// The calculators by year, the slot index being the year less FirstTaxCalculatorYear.
struct TCalculatorTable {
    std::array<std::unique_ptr<TTaxCalculator>, SlotCount> Slots;
    // Needed besides the slots, since a null slot can also mean a year without rates.
    bool Built = false;
};

// The one table of the process, created at the first call, so it exists whenever a caller reaches
// it.
TCalculatorTable& Table()
{
    static TCalculatorTable table;
    return table;
}

// Never returns, which lets TaxCalculator use the index or the slot straight after its checks.
[[noreturn]] void InvalidYear(int year)
{
    throw std::out_of_range(Format(QStringLiteral("Invalid tax year for tax calculation: %d"), {year}).toStdString());
}

} // namespace TaxCalcUnit

// EConstructorException ---------------------------------------------------------------

void EConstructorException::UseParameterisedConstructor(const QString& className)
{
    throw EConstructorException(QStringLiteral("Use the parametrised constructor to ensure this ") + className +
                                QStringLiteral(" instance is correctly initialised"));
}

// TTaxBracket -------------------------------------------------------------------------

TTaxBracket::TTaxBracket(double aUpperThreshold, double aBaseTax, double aRate)
    : fRate(aRate), fBaseTax(aBaseTax), fUpperThreshold(aUpperThreshold)
{
}

QString TTaxBracket::AsString() const
{
    return Format(QStringLiteral("UpperThreshold: %m; BaseTax: %m; Rate: %m"), {fUpperThreshold, fBaseTax, fRate});
}

// TTaxBrackets ------------------------------------------------------------------------

TTaxBrackets::TTaxBrackets() { EConstructorException::UseParameterisedConstructor(QStringLiteral("TTaxBrackets")); }

// A descendant's parameterless constructor must run some base constructor; this one lets the
// message name the descendant instead of TTaxBrackets.
TTaxBrackets::TTaxBrackets(const char* className)
{
    EConstructorException::UseParameterisedConstructor(QString::fromLatin1(className));
}

TTaxBrackets::TTaxBrackets(std::vector<std::unique_ptr<TTaxBracket>> aTaxBrackets, double aMaxTaxFreeThreshold,
                           double aTaxFreeThresholdReductionTaxRate)
    : fMaxTaxFreeThreshold(aMaxTaxFreeThreshold), fTaxFreeThresholdReductionTaxRate(aTaxFreeThresholdReductionTaxRate)
{
    fItems.reserve(aTaxBrackets.size() + 1);
    // Has to go in before the given brackets: it supplies the lower threshold 0 for the first real
    // bracket, which GetTaxCalcData reads from the item before.
    AddTaxBracket(0, 0, 0);
    for (auto& bracket : aTaxBrackets)
        fItems.push_back(std::move(bracket));
}

// The given brackets sit at 1 to Count() - 1, after the zero item at 0. The set keeps ownership of
// the returned bracket.
const TTaxBracket* TTaxBrackets::Items(int aIndex) const
{
    if (aIndex < 0 || aIndex >= Count())
        return nullptr;
    return fItems[size_t(aIndex)].get();
}

QString TTaxBrackets::AsString() const
{
    QStringList items;
    for (const auto& bracket : fItems)
        items << bracket->AsString();
    return Format(QStringLiteral("Count: %d; Items: ("), {Count()}) + items.join(QStringLiteral("; ")) +
           QLatin1Char(')');
}

// Appends at the end without sorting, so a bracket added later must have a higher threshold than
// those present. The arguments run in the reverse order of the TTaxBracket constructor.
void TTaxBrackets::AddTaxBracket(double aRate, double aBaseTax, double aUpperThreshold)
{
    fItems.push_back(std::make_unique<TTaxBracket>(aUpperThreshold, aBaseTax, aRate));
}

int TTaxBrackets::GetTaxBracketIndexForIncome(double aTaxableIncome) const
{
    int i = 1;
    // Stopping at the last item means its threshold is never compared. With the 2015 resident
    // rates 37000 stays in item 2 and 37001 moves to item 3; a negative income stays in item 1.
    while (i < Count() - 1 && fItems[size_t(i)]->UpperThreshold() < aTaxableIncome)
        ++i;
    return i;
}

// Reads the bracket and its predecessor without a range check, so the set must have been given at
// least one bracket. For 50000 at the 2015 resident rates it yields base tax 3572, rate 0.325 and
// lower threshold 37000.
void TTaxBrackets::GetTaxCalcData(double aTaxableIncome, double& aBaseTax, double& aRate,
                                  double& aLowerThreshold) const
{
    const int i = GetTaxBracketIndexForIncome(aTaxableIncome);
    aBaseTax = fItems[size_t(i)]->BaseTax();
    aRate = fItems[size_t(i)]->Rate();
    aLowerThreshold = fItems[size_t(i - 1)]->UpperThreshold();
}

double TTaxBrackets::BracketTax(double aTaxableIncome) const
{
    double baseTax = 0;
    double rate = 0;
    double lowerThreshold = 0;
    GetTaxCalcData(aTaxableIncome, baseTax, rate, lowerThreshold);
    // For 50000 at the 2015 resident rates: 13000 x 0.325 + 3572 = 7797.
    return (aTaxableIncome - lowerThreshold) * rate + baseTax;
}

double TTaxBrackets::TaxOnTaxableIncome(double aTaxableIncome, double /*aTaxFreeThreshold*/) const
{
    const double tax = BracketTax(aTaxableIncome);
    // A negative income falls in the first bracket and, where that has a rate, gives a negative
    // product; the floor turns it into 0.
    return tax > 0 ? tax : 0;
}

// Adds a charge for the missing part of the threshold to the bracket tax. With the 2015 rates and
// a threshold of 15000, an income of 50000 pays 7797 + 3200 x 0.19 = 8405.
double TResidentNonMinorTaxBrackets::TaxOnTaxableIncome(double aTaxableIncome, double aTaxFreeThreshold) const
{
    if (aTaxableIncome <= aTaxFreeThreshold)
        return 0;
    const double tax = BracketTax(aTaxableIncome);
    const double maxThreshold = MaxTaxFreeThreshold();
    // With the full threshold or more there is nothing to add, and the bracket tax goes back
    // unrounded.
    if (aTaxFreeThreshold >= maxThreshold)
        return tax;
    // The part of the full threshold a part-year resident does not get, to the nearest
    // ten-thousandth of a dollar, on top of the bracket tax.
    const double x = aTaxableIncome >= maxThreshold ? maxThreshold : aTaxableIncome;
    // An income below the full threshold is charged only on what it exceeds the granted part by:
    // 16000 against 15000 pays 1000 x 0.19 = 190, though its bracket tax is 0. The result is in
    // ten-thousandths, as the sum below needs.
    const long double reduction =
        std::nearbyintl((long double)(x - aTaxFreeThreshold) * TaxFreeThresholdReductionTaxRate() * 10000.0L);
    return double(((long double)tax * 10000.0L + reduction) / 10000.0L);
}

// Same as the base rule, so the tax-free threshold passed in has no effect for non-residents.
double TNonResidentTaxBrackets::TaxOnTaxableIncome(double aTaxableIncome, double aTaxFreeThreshold) const
{
    return TTaxBrackets::TaxOnTaxableIncome(aTaxableIncome, aTaxFreeThreshold);
}

// TTaxCalculator ----------------------------------------------------------------------

TTaxCalculator::TTaxCalculator()
{
    EConstructorException::UseParameterisedConstructor(QStringLiteral("TTaxCalculator"));
}

// Takes over the four sets, and none may be null because the methods dereference them unchecked.
// The two non-resident sets have the same type, so the compiler will not notice if adult and minor
// are swapped.
TTaxCalculator::TTaxCalculator(std::unique_ptr<TResidentNonMinorTaxBrackets> aResidentTaxBrackets,
                               std::unique_ptr<TTaxBrackets> aResidentMinorTaxBrackets,
                               std::unique_ptr<TNonResidentTaxBrackets> aNonResidentTaxBrackets,
                               std::unique_ptr<TNonResidentTaxBrackets> aNonResidentMinorTaxBrackets)
    : fResidentTaxBrackets(std::move(aResidentTaxBrackets)),
      fResidentMinorTaxBrackets(std::move(aResidentMinorTaxBrackets)),
      fNonResidentTaxBrackets(std::move(aNonResidentTaxBrackets)),
      fNonResidentMinorTaxBrackets(std::move(aNonResidentMinorTaxBrackets))
{
}

const TTaxBrackets& TTaxCalculator::GetTaxBrackets(bool aIsResident, bool aIsMinor,
                                                   bool aIsNonResidentTaxedAsResident) const
{
    // Being taxed as a resident outweighs non-residency, for minors as well as adults.
    if (aIsResident || aIsNonResidentTaxedAsResident) {
        if (aIsMinor)
            return *fResidentMinorTaxBrackets;
        return *fResidentTaxBrackets;
    }
    if (aIsMinor)
        return *fNonResidentMinorTaxBrackets;
    return *fNonResidentTaxBrackets;
}

// The virtual call selects the rule along with the rates: resident adults get the threshold
// charge, the other three sets the base rule.
double TTaxCalculator::CalculatedTaxOnTaxableIncome(double aTaxableIncome, bool aIsResident, bool aIsMinor,
                                                    bool aIsNonResidentTaxedAsResident,
                                                    double aTaxFreeThreshold) const
{
    return GetTaxBrackets(aIsResident, aIsMinor, aIsNonResidentTaxedAsResident)
        .TaxOnTaxableIncome(aTaxableIncome, aTaxFreeThreshold);
}

// Gives the figures of the same bracket the tax calculation uses. They do not include the
// threshold charge for resident adults or the floor at 0.
void TTaxCalculator::GetTaxCalcData(double aTaxableIncome, bool aIsResident, bool aIsMinor,
                                    bool aIsNonResidentTaxedAsResident, double& aBaseTax, double& aRate,
                                    double& aLowerThreshold) const
{
    GetTaxBrackets(aIsResident, aIsMinor, aIsNonResidentTaxedAsResident)
        .GetTaxCalcData(aTaxableIncome, aBaseTax, aRate, aLowerThreshold);
}

// Lists both adult sets before the minor ones, unlike the constructor's order.
QString TTaxCalculator::AsString() const
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("fResidentTaxBrackets: (") + fResidentTaxBrackets->AsString() + QLatin1Char(')') + crlf +
           QStringLiteral("fNonResidentTaxBrackets: (") + fNonResidentTaxBrackets->AsString() + QLatin1Char(')') +
           crlf + QStringLiteral("fResidentMinorTaxBrackets: (") + fResidentMinorTaxBrackets->AsString() +
           QLatin1Char(')') + crlf + QStringLiteral("fNonResidentMinorTaxBrackets: (") +
           fNonResidentMinorTaxBrackets->AsString() + QLatin1Char(')');
}

// The table ---------------------------------------------------------------------------

void InitialiseTaxCalculators()
{
    namespace U = TaxCalcUnit;
    U::TCalculatorTable& table = U::Table();
    // Every call starts from empty slots and builds anew, even when the table is already built,
    // which ends the life of calculators handed out before.
    for (auto& slot : table.Slots)
        slot.reset();
    for (const U::TYearRates& year : U::YearRates) {
        table.Slots[size_t(year.Year - FirstTaxCalculatorYear)] = std::make_unique<TTaxCalculator>(
            U::BuildSet<TResidentNonMinorTaxBrackets>(*year.Resident), U::BuildSet<TTaxBrackets>(*year.ResidentMinor),
            U::BuildSet<TNonResidentTaxBrackets>(*year.NonResident),
            U::BuildSet<TNonResidentTaxBrackets>(*year.NonResidentMinor));
    }
    // Set last, so if a first build throws, the next TaxCalculator call starts it again.
    table.Built = true;
}

// Destroys all calculators. Clearing the flag too makes the next TaxCalculator call rebuild them
// instead of finding null slots.
void CleanUpCalculators()
{
    TaxCalcUnit::TCalculatorTable& table = TaxCalcUnit::Table();
    for (auto& slot : table.Slots)
        slot.reset();
    table.Built = false;
}

const TTaxCalculator& TaxCalculator(int aYear)
{
    namespace U = TaxCalcUnit;
    // Must come before the slot lookup, as a year outside the range would index past the array.
    if (aYear < FirstTaxCalculatorYear || aYear > LastTaxCalculatorYear)
        U::InvalidYear(aYear);
    U::TCalculatorTable& table = U::Table();
    if (!table.Built)
        InitialiseTaxCalculators();
    const auto& calculator = table.Slots[size_t(aYear - FirstTaxCalculatorYear)];
    // 2014 has no rates: refuse it like an unknown year rather than hand out nothing.
    if (!calculator)
        U::InvalidYear(aYear);
    return *calculator;
}

// Looks the year up on every call, so it may build the table and raises std::out_of_range for a
// year without rates.
double CalculatedTaxOnTaxableIncome(int aYear, double aTaxableIncome, bool aIsResident, bool aIsMinor,
                                    bool aIsNonResidentTaxedAsResident, double aTaxFreeThreshold)
{
    return TaxCalculator(aYear).CalculatedTaxOnTaxableIncome(aTaxableIncome, aIsResident, aIsMinor,
                                                             aIsNonResidentTaxedAsResident, aTaxFreeThreshold);
}

// For a year without rates the lookup throws first, leaving the three output arguments untouched.
void GetTaxCalcData(int aYear, double aTaxableIncome, bool aIsResident, bool aIsMinor,
                    bool aIsNonResidentTaxedAsResident, double& aBaseTax, double& aRate, double& aLowerThreshold)
{
    TaxCalculator(aYear).GetTaxCalcData(aTaxableIncome, aIsResident, aIsMinor, aIsNonResidentTaxedAsResident, aBaseTax,
                                        aRate, aLowerThreshold);
}
