// Income tax rates of every income year the program knows, four bracket sets a year
// (resident adult, resident minor, non-resident adult, non-resident minor).
#pragma once

#include <QtCore/QString>

#include <memory>
#include <stdexcept>
#include <vector>

// Raised by the parameterless constructors: a rate object is only sound with its data.
class EConstructorException : public std::runtime_error {
public:
    explicit EConstructorException(const QString& message) : std::runtime_error(message.toStdString()) {}
    [[noreturn]] static void UseParameterisedConstructor(const QString& className);
};

class TTaxBracket {
public:
    TTaxBracket(double aUpperThreshold, double aBaseTax, double aRate);

    // An income equal to the upper threshold still belongs to the bracket.
    double UpperThreshold() const { return fUpperThreshold; }
    // Tax on all income up to the bracket's lower threshold.
    double BaseTax() const { return fBaseTax; }
    double Rate() const { return fRate; }
    QString AsString() const;

private:
    double fRate;
    double fBaseTax;
    double fUpperThreshold;
};

class TTaxBrackets {
public:
    // Raises EConstructorException.
    TTaxBrackets();
    // Item 0 (0, 0, 0) is put in front of the given brackets, which must ascend.
    TTaxBrackets(std::vector<std::unique_ptr<TTaxBracket>> aTaxBrackets, double aMaxTaxFreeThreshold,
                 double aTaxFreeThresholdReductionTaxRate);
    virtual ~TTaxBrackets() = default;
    TTaxBrackets(const TTaxBrackets&) = delete;
    TTaxBrackets& operator=(const TTaxBrackets&) = delete;

    // nullptr outside 0..Count() - 1.
    const TTaxBracket* Items(int aIndex) const;
    int Count() const { return int(fItems.size()); }
    double MaxTaxFreeThreshold() const { return fMaxTaxFreeThreshold; }
    double TaxFreeThresholdReductionTaxRate() const { return fTaxFreeThresholdReductionTaxRate; }
    QString AsString() const;

    void AddTaxBracket(double aRate, double aBaseTax, double aUpperThreshold);
    // The first bracket from item 1 whose upper threshold is at or above the income,
    // or the last one.
    int GetTaxBracketIndexForIncome(double aTaxableIncome) const;
    void GetTaxCalcData(double aTaxableIncome, double& aBaseTax, double& aRate, double& aLowerThreshold) const;
    // The base rule: bracket tax, never below 0; the threshold is not used.
    virtual double TaxOnTaxableIncome(double aTaxableIncome, double aTaxFreeThreshold) const;

protected:
    // The parameterless constructor of a descendant: raises naming that class.
    explicit TTaxBrackets(const char* className);
    // (income - lower threshold) x rate + base tax of the income's bracket.
    double BracketTax(double aTaxableIncome) const;

private:
    std::vector<std::unique_ptr<TTaxBracket>> fItems;
    double fMaxTaxFreeThreshold = 0;
    double fTaxFreeThresholdReductionTaxRate = 0;
};

// Resident adults: a taxpayer without the full tax-free threshold pays the reduction
// rate on the part of it they do not get.
class TResidentNonMinorTaxBrackets final : public TTaxBrackets {
public:
    using TTaxBrackets::TTaxBrackets;
    TResidentNonMinorTaxBrackets() : TTaxBrackets("TResidentNonMinorTaxBrackets") {}
    double TaxOnTaxableIncome(double aTaxableIncome, double aTaxFreeThreshold) const override;
};

class TNonResidentTaxBrackets final : public TTaxBrackets {
public:
    using TTaxBrackets::TTaxBrackets;
    TNonResidentTaxBrackets() : TTaxBrackets("TNonResidentTaxBrackets") {}
    double TaxOnTaxableIncome(double aTaxableIncome, double aTaxFreeThreshold) const override;
};

// The rates of one income year; owns its four sets.
class TTaxCalculator {
public:
    // Raises EConstructorException.
    TTaxCalculator();
    TTaxCalculator(std::unique_ptr<TResidentNonMinorTaxBrackets> aResidentTaxBrackets,
                   std::unique_ptr<TTaxBrackets> aResidentMinorTaxBrackets,
                   std::unique_ptr<TNonResidentTaxBrackets> aNonResidentTaxBrackets,
                   std::unique_ptr<TNonResidentTaxBrackets> aNonResidentMinorTaxBrackets);
    TTaxCalculator(const TTaxCalculator&) = delete;
    TTaxCalculator& operator=(const TTaxCalculator&) = delete;

    const TTaxBrackets& GetTaxBrackets(bool aIsResident, bool aIsMinor, bool aIsNonResidentTaxedAsResident) const;
    double CalculatedTaxOnTaxableIncome(double aTaxableIncome, bool aIsResident, bool aIsMinor,
                                        bool aIsNonResidentTaxedAsResident, double aTaxFreeThreshold) const;
    void GetTaxCalcData(double aTaxableIncome, bool aIsResident, bool aIsMinor, bool aIsNonResidentTaxedAsResident,
                        double& aBaseTax, double& aRate, double& aLowerThreshold) const;
    QString AsString() const;

private:
    std::unique_ptr<TResidentNonMinorTaxBrackets> fResidentTaxBrackets;
    std::unique_ptr<TTaxBrackets> fResidentMinorTaxBrackets;
    std::unique_ptr<TNonResidentTaxBrackets> fNonResidentTaxBrackets;
    std::unique_ptr<TNonResidentTaxBrackets> fNonResidentMinorTaxBrackets;
};

constexpr int FirstTaxCalculatorYear = 2004;
constexpr int LastTaxCalculatorYear = 2015;

// Builds the table once; the first use of TaxCalculator does it when nobody has.
void InitialiseTaxCalculators();
void CleanUpCalculators();

// The calculator of the income year (year ending 30 June). A year outside 2004..2015,
// or one without rates (2014), raises std::out_of_range with
// "Invalid tax year for tax calculation: <year>".
const TTaxCalculator& TaxCalculator(int aYear);
double CalculatedTaxOnTaxableIncome(int aYear, double aTaxableIncome, bool aIsResident, bool aIsMinor,
                                    bool aIsNonResidentTaxedAsResident, double aTaxFreeThreshold);
void GetTaxCalcData(int aYear, double aTaxableIncome, bool aIsResident, bool aIsMinor,
                    bool aIsNonResidentTaxedAsResident, double& aBaseTax, double& aRate, double& aLowerThreshold);
