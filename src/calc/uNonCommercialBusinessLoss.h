// Business activities (worksheets of kind 6) as loss activities: the kind of loss each
// is claimed under, its amounts and ruling, and the deferred-loss totals of the return.
#pragma once

#include <QtCore/QString>

#include <memory>
#include <vector>

// The business activity worksheets.
constexpr int BusinessActivityWorksheetKind = 6;

// The kinds of loss; the first character is the code.
inline const QString cNCLPassiveInvestment = QStringLiteral("0 - Passive investment income");
inline const QString cNCLTurnoverTest = QStringLiteral("1 - Turnover test");
inline const QString cNCLProfitsTest = QStringLiteral("2 - Profits test");
inline const QString cNCLRealPropertyTest = QStringLiteral("3 - Real property test");
inline const QString cNCLOtherAssetsTest = QStringLiteral("4 - Other assets test");
inline const QString cNCLCommissionerDiscretion = QStringLiteral("5 - Commissioner discretion");
inline const QString cNCLArtsBusiness = QStringLiteral("6 - Arts business");
inline const QString cNCLPrimaryProduction = QStringLiteral("7 - Primary production business");
inline const QString cNCLDeferredLoss = QStringLiteral("8 - Deferred loss");
inline const QString cNCLError = QStringLiteral("Error");

// One activity; every value is text as the loss grid shows it.
class TNonCommercialBusinessLoss {
public:
    QString DescriptionOfActivity;
    QString PartnershipOrSole;
    QString TypeOfLoss;
    QString DeferredFromPriorYear;
    QString LossAmount;
    QString DefUsedAtItem12;
    QString DefUsedAtItem14;
    QString NetDefLoss;
    QString PPLossAmount;
    QString NPPLossAmount;
    QString RullingCode;
    QString RullingYear;
    QString RullingNumber;
    QString RullingDescription;
    QString ForeignBusinessLoss;
};

using TNonCommercialBusinessLossList = std::vector<std::unique_ptr<TNonCommercialBusinessLoss>>;

// Created for one pass by its caller; owns the activities it lists.
class TNonCommercialBusinessLossCalculation {
public:
    TNonCommercialBusinessLossCalculation() = default;
    TNonCommercialBusinessLossCalculation(const TNonCommercialBusinessLossCalculation&) = delete;
    TNonCommercialBusinessLossCalculation& operator=(const TNonCommercialBusinessLossCalculation&) = delete;

    // Lists every activity in worksheet order and rebuilds the deferred-loss totals
    // (2216, 2217, 392, 383, 391). Each worksheet is opened and stored back: its loss
    // amount (713) is rewritten and ruling fields without Commissioner's discretion are
    // cleared. The open-worksheet scratch fields end empty.
    void CalculateBusinessLosses(bool NeedToClearExistingData);
    // Clears the business-loss items of the return, the loss grid and the deferred totals.
    void ClearExistingData();

    // The first, second and third activity; nullptr when the list is shorter.
    TNonCommercialBusinessLoss* BusinessLossActivity1() const;
    TNonCommercialBusinessLoss* BusinessLossActivity2() const;
    TNonCommercialBusinessLoss* BusinessLossActivity3() const;
    // Largest loss amount first.
    void SortWorksheets();

    const TNonCommercialBusinessLossList& NonCommercialBusinessLosses() const { return FNonCommercialBusinessLosses; }

private:
    TNonCommercialBusinessLoss* Activity(size_t index) const;

    TNonCommercialBusinessLossList FNonCommercialBusinessLosses;
};
