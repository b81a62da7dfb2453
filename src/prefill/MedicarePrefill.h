// The Medicare benefit tax statement: the stored segment and the statement's expenses as
// rows of the net medical expenses table, which the T5 screens also place and take out.
#pragma once

#include "prefill/PrefillApplier.h"

class TMedicarePrefill : public TPrefillApplier {
public:
    TMedicarePrefill();

    QString Compare() override;
    void Prefill() override;
    // A status of 0 or 6 leaves the table, the segment and the marks as they are.
    void RemovePrefilledData() override {}
    TPrefillStatus PrefillStatus(const X52000* previous) override;
    void KeepPreviousData(X52000*) override {}

    // Takes the placed rows (source "0") out of the table; the user's rows keep their order.
    static void ClearGridData();
    // Appends a row per expense of every member, numbered from 1, and marks them placed.
    static void PrefillMedicalExpense(const TSoapObject& medicareData);
    // PrefillMedicalExpense over the stored statement; nothing without one.
    static void PrefillStoredMedicalExpense();
    static QString GetDescription(int number, const QString& givenName, const QString& serviceType);

private:
    static const TPrefillApplierTable Table;
};
