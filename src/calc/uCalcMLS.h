// Medicare levy surcharge: the return's category, the rate tier of an income, the days
// the surcharge can run and the surcharge on an income.
#pragma once

#include <cstdint>

enum TMLSCategory : uint8_t {
    mlsSingle = 1,
    // A spouse for part of the year or dependent children.
    mlsFamilyPartYearOrDependants = 2,
    mlsFamilyFullYear = 3,
};

uint8_t GetMLSCategoryType();
// The surcharge rate of the category: single on the taxpayer's income for surcharge
// (or the income given while the foreign income offset is worked out, box 2995),
// category 2 on the taxpayer's and category 3 on the couple's income.
double GetMLSPercentage(uint8_t category, double income);
// Days had a spouse (268 to 269, both counted); 0 for a reversed period.
double GetSpouseDays();
// 0 when the category's surcharge cannot apply.
double GetMLSDays(uint8_t category);
double CalculateMLS(uint8_t category, double income);
// The surcharge of the return's category on the income, at most 15 significant digits.
double CalculateMLSTotal(double income);
