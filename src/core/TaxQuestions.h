// The questions of the return as the summary and overview screens see them: the screen
// each is entered through, whether it holds data, and whether that data still waits
// for review.
#pragma once

#include <QtCore/QString>

#include <cstdint>

enum class TTaxQuestion : uint8_t {
    salary,
    allowances,
    lumpsums,
    termination,
    governmentAllowances,
    pensions,
    otherpensions,
    superlumpsum,
    attributedpsi,
    interest,
    dividends,
    employeesharescheme,
    funds,
    partnerships,
    trusts,
    psi,
    business,
    businessloss,
    farm,
    cgt,
    foreignent,
    foreignsource,
    rent,
    bonuses,
    fmis,
    spi,
    other,
    car,
    travel,
    clothing,
    selfeducation,
    otherexpenses,
    pool,
    intdeducts,
    divdeducts,
    donations,
    deductibleupp,
    managingtax,
    deductibleuppforeign,
    supercontribution,
    projectpool,
    forestry,
    otherdeducts,
    losses,
    senior,
    annuity,
    healthinsurance,
    educationtaxref,
    spousesuper,
    forces,
    medical,
    parent,
    landcare,
    otheroffsets,
    otherrefundoffsets,
    earlypayments,
    under18,
    parttaxfree,
    familytrust,
    m1,
    m2,
    phi,
    y22Category2,
    y22Category1,
    partnershipsAndTrusts,
    SuperCoContribution,
    fringebenefits,
    employersupercontributions,
    taxfreegovtpensions,
    targetforeignincome,
    netfininvloss,
    netrentalpropertyloss,
    childsupport,
    NumDepChild,
};

constexpr int TaxQuestionCount = 74;
// What StrToTaxQuestion gives for a name that is no question: every routine below
// answers that it holds no data.
constexpr TTaxQuestion NoTaxQuestion = static_cast<TTaxQuestion>(0xFF);

enum TTaxQuestionDataState : uint8_t { tqdsNoData = 0, tqdsUnreviewedData = 1, tqdsReviewedData = 2 };

// The question of that name, letter case ignored; NoTaxQuestion for any other name.
TTaxQuestion StrToTaxQuestion(const QString& name);
QString TaxQuestionName(TTaxQuestion question);
// The class of the question's entry screen; empty for the questions without one.
QString FormClassNameOfTaxQuestionEntryScreen(TTaxQuestion question);
bool TaxQuestionHasData(TTaxQuestion question);
TTaxQuestionDataState DataStateOfTaxQuestion(TTaxQuestion question);
// Whether any question of the deductions section of the navigation resource holds data.
bool deductionsDataExists();
// The low-value pool worksheets exist and are for business assets only.
bool LPDBusinessOnly();
// Some row of the losses grid (field 1313, 4 cells a row) carries an amount.
bool LossesCarriedForwardHasData();
