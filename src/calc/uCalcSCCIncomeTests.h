// Super co-contribution income tests: a snapshot of the return amounts the tests look
// at (kept as XML in list field 2844 to detect later changes), the tests that choose
// the co-contribution worksheets, the joint-income worksheet totals, the checks of
// the worksheets against the return, and eligibility.
#pragma once

#include <QtCore/QString>

#include <memory>

// The amounts of the return the income tests look at; each read with the entered zero
// as 0, with a flag that is true when every field of the amount is empty. The member
// names are the element names of the stored XML.
class TSuperCoContributionsCalc {
public:
    // The snapshot of the current return.
    TSuperCoContributionsCalc();

    double AAA = 0;
    bool AAAIsNull = true;
    double ABA = 0;
    bool ABAIsNull = true;
    double ACA = 0;
    bool ACAIsNull = true;
    double ADA = 0;
    bool ADAIsNull = true;
    double AEA = 0;
    bool AEAIsNull = true;
    double AFA = 0;
    bool AFAIsNull = true;
    double AGA = 0;
    bool AGAIsNull = true;
    double AKA = 0;
    bool AKAIsNull = true;
    double BBB = 0;
    bool BBBIsNull = true;
    double CCC = 0;
    bool CCCIsNull = true;
    double DDD = 0;
    bool DDDIsNull = true;
    double DZD = 0;
    bool DZDAIsNull = true;
    double EEE = 0;
    bool EEEIsNull = true;
    double FFF = 0;
    bool FFFIsNull = true;
    double GGG = 0;
    bool GGGIsNull = true;
    double HHH = 0;
    bool HHHIsNull = true;
    double JJJ = 0;
    bool JJJIsNull = true;
    double KKK = 0;
    bool KKKIsNull = true;
    double LLL = 0;
    bool LLLIsNull = true;
    double MMM = 0;
    bool MMMIsNull = true;
    double OOO = 0;
    bool OOOIsNull = true;
    double RRR = 0;
    bool RRRIsNull = true;
    double SSS = 0;
    bool SSSIsNull = true;
    double TTT = 0;
    bool TTTIsNull = true;
    double UUU = 0;
    bool UUUIsNull = true;
    double VVV = 0;
    bool VVVIsNull = true;
    double WWW = 0;
    bool WWWIsNull = true;
    double TotalGrossInc = 0;
    double TotalExpense = 0;

    // Unticks the reviewed box (746) of every joint-income worksheet.
    static void MarkForReview();
    // True without joint-income worksheets; otherwise every one must be reviewed.
    static bool IsReviewed();

    // The snapshot as XML text: "Root" in "urn:TestNamespace" holding one
    // "TSuperCoContributionsCalc" element with a child per member.
    QString ToXML() const;
    // Replaces the members named in the text's object element. Raises EConvertError
    // for a text that is no XML or a value that does not convert.
    void FromXML(const QString& text);
};

// Amounts solely earned: the snapshot's amounts less the joint worksheets' columns.
class TSolelyEarnedIncome_Calc {
public:
    TSolelyEarnedIncome_Calc();

    double SEI_Interest = 0;
    double SEI_Dividends = 0;
    double SEI_DistTrusts = 0;
    double SEI_NetFarmMgmtWithdrawals = 0;
    double SEI_ForeignEntitiesIncome = 0;
    double SEI_ForeignSourceIncome = 0;
    double SEI_GrossRent = 0;
    double SEI_BonusesFromLIC = 0;
    double SEI_ForestryMngInvIncome = 0;
    double SEI_OtherIncome = 0;
};

class TSummarySolelyEarnedAndJointWorksheets_Calc {
public:
    TSummarySolelyEarnedAndJointWorksheets_Calc();

    double TotGrossInc_JointlyInv = 0;
    double TotGrossInc_JointlyBus = 0;
    double TotExp_JointlyInv = 0;
    double TotExp_JointlyBus = 0;
    double TotGrossInc_SolelyEmp = 0;
    double TotGrossInc_SolelyInv = 0;
    double TotExp_SolelyEmp = 0;
    bool IsNull_TotGrossInc_SolelyEmp = true;
    bool IsNull_TotGrossInc_SolelyInv = true;
    bool IsNull_TotExp_SolelyEmp = true;
};

// One comparison of a worksheet column with the amount the return shows.
class TSuperCoContWorksheetField {
public:
    double AmountShownOnReturn = 0;
    double AmountEntered = 0;
    bool HasAmountEntered = false;
};

// Stores the snapshot's XML in the list of field 2844.
void SaveSCCDataToFieldsArray(const TSuperCoContributionsCalc& Snapshot);
// The stored snapshot (a fresh one with the stored values laid over it); nullptr when
// field 2844 holds no list or an empty one.
std::unique_ptr<TSuperCoContributionsCalc> LoadSCCDataFromFieldsArray();

bool IsJointIncome1TestPassed();
bool IsJointIncome2TestPassed();
bool IsPartnershipTestPassed();
bool IsPartnershipForeignTestPassed();
bool IsAnySCCIncomeTestPassed();

// Recomputes the totals 739..745 of every joint-income worksheet.
void SCCCalcTotals();
// Some worksheet claims more than the return shows.
bool DoesSuperCoContributionExceedsIncome();

bool IsAllAutoFilledReviewed();
// The return changed since the snapshot was stored, or a joint worksheet awaits review.
bool IsSuperCoContChanged();
bool SCCSolelyEarnedPrintRequired();

bool IsTaxPayerEligibleForSCC();
bool IsTaxPayerEligibleForLowIncomeSuperContribution();
// The taxable income (field 96) the tests use.
double SCCIncomeTestsCalculation();
// Field 2828 := 1 when the summary grid has a line and the taxpayer is eligible, else 0.
void CalculateSuperCoContribution();
