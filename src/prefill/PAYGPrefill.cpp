// PAYG instalments: the segment is kept for the report and the run's status; nothing of
// it enters the return's answers and it adds nothing to the lodgment.
#include "prefill/PrefillApplier.h"

namespace PAYGPrefillUnit {

const TPrefillApplierTable Table = {"PAYGInstalments", "PAYGInstalmentsLastUpdatedDate", 2613, {}, {}};

} // namespace PAYGPrefillUnit

class TPAYGPrefill : public TPrefillApplier {
public:
    TPAYGPrefill() : TPrefillApplier(PAYGPrefillUnit::Table) {}
    QString Compare() override { return QString(); }
    // The stored segment stays until the next download replaces it.
    void RemovePrefilledData() override {}
};

class TPAYGSummaries : public TInformationOnlySection {
public:
    TPrefillStatus GetPrefillStatus() override { return RecordedPrefillStatus(QStringLiteral("TPAYGPrefill")); }
};

QARN_REGISTER_PREFILL_CLASS(TPAYGPrefill);
QARN_REGISTER_PREFILL_CLASS(TPAYGSummaries);
