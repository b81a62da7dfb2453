// Taxable payments that payers reported: never placed in the return, only stored for the
// report and announced as information-only data.
#include "prefill/PrefillApplier.h"

namespace TPARPrefillUnit {

const TPrefillApplierTable Table = {"TaxablePayments", "TaxablePaymentsLastUpdatedDate", 2945, {}, {}};

} // namespace TPARPrefillUnit

class TTPARPrefill : public TPrefillApplier {
public:
    TTPARPrefill() : TPrefillApplier(TPARPrefillUnit::Table) {}
    // The item adds no line to the lodgment's reporting.
    QString Compare() override { return QString(); }
};

class TTPARSummaries : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override { return RecordedPrefillStatus(QStringLiteral("TTPARPrefill")); }
};

QARN_REGISTER_PREFILL_CLASS(TTPARPrefill);
QARN_REGISTER_PREFILL_CLASS(TTPARSummaries);
