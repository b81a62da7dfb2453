// Reminders rather than amounts: the work-related expenses advisory that steers the
// deduction pages, last year's income flags, and the capital losses carried forward,
// which the information-only item reports as new, unchanged or changed.
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"

namespace RemindersPrefillUnit {

const QString Expenses = QStringLiteral("WorkRelatedExpenses");
const QString ExpensesDate = QStringLiteral("WorkRelatedExpensesLastUpdatedDate");
const QString PriorYear = QStringLiteral("PriorYearData");
const QString PriorYearDate = QStringLiteral("PriorYearDataLastUpdatedDate");
constexpr int ExpensesField = 2432;
constexpr int PriorYearField = 2403;
constexpr int AdvisoryField = 2589;
constexpr int LossesField = 2466;

const char* const PriorYearFlags[] = {"PartnershipAndTrustsIncomeFlag", "NetPersonalServicesIncomeFlag",
                                      "NetIncomeOrLossFromBusinessFlag", "ForeignIncomeFlag",
                                      "ForeignSourceIncomeFlag",        "CGTSharesIncomeReminderFlag"};

bool Flag(const TSoapObject& segment, const char* member)
{
    return PrefillItemText(segment.GetObject(QLatin1String(member))) == QLatin1String("Y");
}

const TSoapObject* Part(const TSoapObject* payload, const QString& name)
{
    return payload ? payload->GetObject(name) : nullptr;
}

// The carried-forward losses; 0 when absent.
double Losses(const TSoapObject* payload)
{
    const TSoapObject* prior = Part(payload, PriorYear);
    const TSoapObject* losses = prior ? prior->GetObject(QStringLiteral("CGTLossesCarryForward")) : nullptr;
    return losses ? StrToFloat(PrefillItemText(losses)) : 0;
}

bool HasWREReminders(const TSoapObject* payload)
{
    const TSoapObject* expenses = Part(payload, Expenses);
    return expenses && (Flag(*expenses, "WorkRelatedExpensesReminderFlag") || Flag(*expenses, "SweAdvisoryReminderFlag")) &&
           HoldsElement(*payload, ExpensesDate);
}

bool HasPriorYearReminders(const TSoapObject* payload)
{
    const TSoapObject* prior = Part(payload, PriorYear);
    if (!prior || !HoldsElement(*payload, PriorYearDate))
        return false;
    for (const char* flag : PriorYearFlags)
        if (Flag(*prior, flag))
            return true;
    return Losses(payload) > 0;
}

bool DatesDiffer(const TSoapObject& current, const TSoapObject& previous, const QString& date)
{
    return PrefillSegmentDate(current, date) != PrefillSegmentDate(previous, date);
}

bool StoredPart(int field, const QString& name)
{
    const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(field);
    return Part(stored.get(), name) != nullptr;
}

} // namespace RemindersPrefillUnit

class TRemindersPrefill : public TPrefillApplier {
public:
    TRemindersPrefill() : TPrefillApplier(Table) {}

    QString Compare() override { return QString(); }

    void Prefill() override
    {
        using namespace RemindersPrefillUnit;
        SaveITRDataSegment(Expenses, ExpensesField);
        SaveITRDataSegment(PriorYear, PriorYearField);
        RemovePrefilledData();
        const TSoapObject* payload = ResponsePayload(FPrefillResponse);
        if (Losses(payload) != 0)
            SetFieldVal(LossesField, 1);
        const TSoapObject* expenses = Part(payload, Expenses);
        if (expenses && Flag(*expenses, "WorkRelatedExpensesReminderFlag"))
            SetFieldChecked(AdvisoryField);
    }

    void RemovePrefilledData() override { ClearField(RemindersPrefillUnit::LossesField); }

    TPrefillStatus PrefillStatus(const X52000* previous) override
    {
        using namespace RemindersPrefillUnit;
        const TSoapObject* current = ResponsePayload(FPrefillResponse);
        const TSoapObject* before = ResponsePayload(previous);
        const bool a = HasWREReminders(current);
        const bool pa = before && HasWREReminders(before);
        const bool b = HasPriorYearReminders(current);
        const bool pb = before && HasPriorYearReminders(before);
        if (!a && !b) {
            ClearField(LossesField);
            SetFieldUnchecked(AdvisoryField);
            return psNoData;
        }
        TPrefillStatus status;
        if ((a && pa && DatesDiffer(*current, *before, ExpensesDate)) ||
            (b && pb && DatesDiffer(*current, *before, PriorYearDate)))
            status = psUpdatedDataDownloaded;
        else if (!previous || (a && !pa) || (b && !pb))
            return psDataDownloaded;
        else
            status = psNoUpdatedDataAvailable;
        if (!StoredPart(ExpensesField, Expenses) && !StoredPart(PriorYearField, PriorYear))
            return psDataDownloaded;
        return status;
    }

    void KeepPreviousData(X52000* previous) override
    {
        TSoapObject* before = ResponsePayload(previous);
        if (!before || !FPrefillResponse || previous == FPrefillResponse)
            return;
        TPrefillApplier::KeepPreviousData(previous);
        TSoapObject* current = ResponsePayload(FPrefillResponse);
        using namespace RemindersPrefillUnit;
        for (const QString& element : {PriorYear, ExpensesDate, PriorYearDate})
            MovePrefillElement(*before, *current, element);
    }

private:
    static const TPrefillApplierTable Table;
};

// The table moves only the first segment; the others follow in KeepPreviousData.
const TPrefillApplierTable TRemindersPrefill::Table = {"WorkRelatedExpenses", "", RemindersPrefillUnit::ExpensesField,
                                                       {}, {}};

QARN_REGISTER_PREFILL_CLASS(TRemindersPrefill);

// The information-only item of the carried-forward losses; the object model has a class
// of the same name for the snapshot, hence the namespace.
namespace PrefillReminders {

class TCarryForwardCapitalLosses : public TInformationOnlySection {
public:
    // Runs before the new response replaces field 2338, which still holds the previous one.
    TPrefillStatus GetPrefillStatus() override
    {
        using namespace RemindersPrefillUnit;
        const std::unique_ptr<X52000> previous = LoadPrefillDataFromFieldsArray();
        const TSoapObject* current = ResponsePayload(FPrefillResponse);
        const TSoapObject* before = ResponsePayload(previous.get());
        const bool a = HasPriorYearReminders(current);
        const bool pb = before && HasPriorYearReminders(before);
        if (!a || IsNULL(LossesField) || IsZero(LossesField, true))
            return psNoData;
        TPrefillStatus status;
        if (pb && DatesDiffer(*current, *before, PriorYearDate))
            status = psUpdatedDataDownloaded;
        else if (!previous || !pb)
            status = psDataDownloaded;
        else
            status = psNoUpdatedDataAvailable;
        if (status != psDataDownloaded && !StoredPart(PriorYearField, PriorYear))
            status = psDataDownloaded;
        if (status == psNoUpdatedDataAvailable)
            SetFieldVal(LossesField, 2);
        return status;
    }
};

const TPrefillClassRegistrar CarryForwardCapitalLossesRegistrar(
    "TCarryForwardCapitalLosses", []() -> std::unique_ptr<TPrefillSection> { return std::make_unique<TCarryForwardCapitalLosses>(); });

} // namespace PrefillReminders
