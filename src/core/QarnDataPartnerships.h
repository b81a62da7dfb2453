// The partnerships of the partnership worksheet (kind 2064, one worksheet each) as typed
// items, for the super co-contribution income test: each partnership's landcare and
// other deductions are worked out on screen, compared with the return's totals and
// written back into its worksheet.
#pragma once

#include "core/QarnField.h"

#include <functional>
#include <memory>
#include <vector>

constexpr int PartnershipWorksheetKind = 2064;

// The return-level amounts the super co-contribution calculation gives: VVV (landcare
// deductions) and WWW (other deductions) of partnerships.
struct TSuperCoContributionsTotals {
    double VVV = 0;
    double WWW = 0;
};

// The calculation library installs the real computation; until then both are 0.
// Assign to install; an empty function counts as none.
std::function<TSuperCoContributionsTotals()>& SuperCoContributionsTotals();

class TPartnership {
public:
    TQarnStringField FName;
    TQarnDoubleField FPPAmount;
    TQarnDoubleField FNPPAmount;
    TQarnDoubleField FForeignIncome;
    TQarnDoubleField FTotal;
    TQarnBooleanField FBusinessIncome;
    TQarnBooleanField FInvestmentIncome;
    TQarnBooleanField FBoth;
    TQarnDoubleField FShare;
    TQarnBooleanField FAutoFillFlag;
    TQarnBooleanField FReviewedFlag;
    TQarnBooleanField FLinkedDeductionsFlag;
    TQarnDoubleField FLandcareDeductions;
    TQarnDoubleField FOtherDeductions;
    TQarnDoubleField FD16Deductions;
    TQarnDoubleField FPartnershipLoss;
    TQarnDoubleField FTotalBusDeductions;
    // The return's amounts rounded to whole dollars.
    TQarnDoubleField FVVV;
    TQarnDoubleField FWWW;
    // The worksheet number, from 1.
    TQarnIntegerField FParentWorksheetIndex;
};

class TPartnershipCollection {
public:
    // Takes the return's VVV and WWW, unrounded.
    TPartnershipCollection();

    // Empties the collection and adds one item per partnership worksheet.
    void Load();
    // Writes each item's deductions, loss and total (722-726) into its worksheet: an
    // entered zero for a value set to 0, nothing for a null one.
    void SaveToFieldsArray();

    int Count() const { return int(FItems.size()); }
    // nullptr when the index is out of range.
    TPartnership* GetItems(int index) const;
    // Copies the item's values into the item at the index.
    void SetItems(int index, const TPartnership& item);
    TPartnership& Add();
    void Clear();

    // Over the items, leaving out entered zeros; a null item counts as 0.
    double GetSumOfLandcareDeductions() const;
    double GetSumOfOtherDeductions() const;
    // Computed afresh.
    double GetReturnLandcareDeductions() const;
    double GetReturnOtherDeductions() const;

    // A null object writes 0 (an empty field), a value of exactly 0 the entered zero.
    static void SetNumTagValue(int fieldNumber, const TQarnDoubleField& value);

    TQarnDoubleField FVVV;
    TQarnDoubleField FWWW;

private:
    std::vector<std::unique_ptr<TPartnership>> FItems;
};
