// The payment summary schedule: one item per used row of the schedule grid the tax
// calculation builds.
#include "model/QarnSection.h"

namespace QarnDataPaymentSummaryScheduleUnit {

const TValueDesc PaymentSummaryScheduleValues[] = {
    vCell(TValueKind::String, "PayerABN", 2),
    vCell(TValueKind::String, "PayerName", 6),
    vCell(TValueKind::String, "PaymentNature", 1),
    vCell(TValueKind::String, "PaymentType", 5),
    vCell(TValueKind::Double, "TaxWithheld", 3, soAsNumber),
    vCell(TValueKind::Double, "GrossPayment", 4, soAsNumber),
};
const TClassDesc PaymentSummarySchedule = {"TPaymentSummarySchedule", TShape::Item, PaymentSummaryScheduleValues,
                                           CountOf(PaymentSummaryScheduleValues), nullptr, {}, {}, nullptr};

// A row counts when any of its six cells holds text.
const TClassDesc PaymentSummaryScheduleCollection = {
    "TPaymentSummaryScheduleCollection", TShape::Collection, nullptr, 0, "TPaymentSummarySchedule",
    {TItemSourceKind::Grid, 600, 6, 0x3F, 0}, {StandardLoad}, nullptr};

} // namespace QarnDataPaymentSummaryScheduleUnit

QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummaryScheduleUnit::PaymentSummarySchedule);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummaryScheduleUnit::PaymentSummaryScheduleCollection);
