// The foreign income of items 19 and 20: the grids' totals into the return's foreign
// income labels, and the foreign income tax offset (192): the foreign tax paid,
// limited by the Australian tax and Medicare the foreign income adds.
#pragma once

#include "core/XMLInterfaceToGridConfig.h"

#include <QtCore/QString>

// The working amounts of one offset computation; all 0 at creation.
class TCalcForeignIncome {
public:
    TCalcForeignIncome() = default;

    // Writes the foreign income fields, then the offset from them, then the foreign
    // tax available (2661).
    static void SetAmountsIntoFieldsArray();
    // The offset, with the single surcharge rate tested on the income handed to it
    // (box 2995 ticked for the computation and cleared afterwards on every path).
    static double GetFITOAmount();

    // Fills A to O and returns the offset; 0 and nothing filled without foreign amounts.
    double CalculateFITOAmount();
    bool Section19AndFGAHaveAmounts() const;
    // The column total of the grid (cells read as currency); 0 without rows.
    static double GetCurrentYearGridTotal(TGridId grid, const QString& column);
    // C: foreign tax withheld and paid other than on capital gains and previously
    // attributed income.
    double GetOtherForeignIncomeTotals() const;
    // E: net foreign income without the foreign capital gain.
    double GetForeignIncomeExclForeignCGT() const;
    // O from A, B, C, E, F, H, I, K, L, M and N.
    double GetUpperLimit() const;
    // The smaller of the foreign tax paid (A + B + C) and the limit O.
    double DetermineFITO() const;

    // Levy and surcharge on P + X with the days not liable of field 117; 0 for P <= 0.
    double GetMedicareOnForeignIncome(double P, double X) const;
    // Levy and surcharge on P with the days not liable worked out for P; 0 for P <= 0.
    double GetMedicareOnLocalIncome(double P) const;
    // The average rate of tax and Medicare on P + X (X: exempt foreign employment
    // income) applied to P less the share of gifts that relates to it; 0 for P <= 0 and
    // when P + X is not above 0.
    double GetMedicareOnForeignIncomeUsings23AG(double P, double X) const;

    double FForeignTaxPaidOnNetForeignCapitalAmountA = 0;
    double FForeignTaxPaidOnPreviouslyAttributedIncomeB = 0;
    double FForeignTaxPaidOnOtherForeignIncomeC = 0;
    double FNetForeignIncomeExcludingForeignCapitalGainE = 0;
    double FNetForeignCapitalGainF = 0;
    double FTaxableIncomeG = 0;
    double FNetExemptForeignEmploymentIncomeH = 0;
    double FDeminimusCapI = 0;
    double FTaxOnTaxableIncomeK = 0;
    double FTaxOnTaxableIncomeMinusNetForeignGainPlusIncomeExcludingForeignGainL = 0;
    double FTaxMedicareOnTaxableIncomeM = 0;
    double FTaxMedicareOnTaxableIncomeMinusForeignIncomeN = 0;
    double FUpperLimitO = 0;
};
