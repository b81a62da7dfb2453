// The applier of individual non-business payment summaries and its information-only
// class (registered by name; the header is for the tax split's callers and tests).
#pragma once

#include "core/MoneyMath.h"
#include "prefill/PrefillApplier.h"

#include <QtCore/QString>

#include <cstdint>

class TDINBPrefill : public TPrefillApplier {
public:
    TDINBPrefill();

    QString Compare() override;
    void Prefill() override;
    void RemovePrefilledData() override;
    TPrefillStatus PrefillStatus(const X52000* previous) override;

    // The summary's share of its tax withheld for one kind, in 1/10000 of a dollar:
    // 0 salary, 1 allowances, 2 CDEP, 4 lump sum E; any other kind 0.
    static MoneyMath::TAmount GetTaxWithheld(const TSoapObject& summary, int kind);

protected:
    void AfterSection(const TPrefillItemKind& kind, bool placed) override;

private:
    void NumberY5Rows();
    void PrefillY7();
    // The annuity record as open, and as the summary would place it.
    static QString GetStringFromWorksheet();
    static QString GetStringFromDLData(const TSoapObject& summary);

    int FIndexY5 = 1;
    // The placeable summaries found as the status was judged, of that payload while no
    // message value has changed since.
    QList<const TSoapObject*> FPlaceable;
    const TSoapObject* FPlaceableOf = nullptr;
    uint64_t FPlaceableAt = 0;
};

class TDINBPaymentSummaries : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override;
};
