// Last year's deductions offered again for a simple return.
#pragma once

#include "prefill/PrefillApplier.h"

class TDeductionsPrefill : public TPrefillApplier {
public:
    TDeductionsPrefill();

    // Whether last year's deductions leave the return simple enough for the offer.
    static bool canPrefillTaxReturn(const TSoapObject& deductions);
    // Whether the download holds data for question 3, 5 or 8.
    bool preFillDataAvailable(int question) const;
    // Adds the question's pre-filled row to its grid and sets the item field.
    void PreFillDeductions(int question);

    QString Compare() override;
    void Prefill() override;
    void RemovePrefilledData() override;
    TPrefillStatus PrefillStatus(const X52000* previous) override;
    void KeepPreviousData(X52000* previous) override;

private:
    static const TPrefillApplierTable Table;
};
