// Periods of private patient hospital cover for the surcharge question: five cells a
// policy in the list the surcharge screens read; the days covered are worked out again.
#include "core/FieldCatalogue.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

namespace MLSPrefillUnit {

const QString Segment = QStringLiteral("MLSPolicies");
const QString SegmentDate = QStringLiteral("MLSPoliciesLastUpdatedDate");
constexpr int SegmentField = 2399;
constexpr int CoverList = 972;
constexpr int CoverCells = 5;

// A missing item or an invalid date gives an empty cell. The day has no leading zero, so 1 July
// 2014 reads "1/07/2014"; Found compares this text, so another format would make stored periods
// look deleted.
QString DateText(const TSoapObject& policy, const char* member)
{
    const TSoapObject* item = policy.GetObject(QLatin1String(member));
    const QDateTime when = item ? item->GetDateTime(QStringLiteral("Value")) : QDateTime();
    return when.isValid() ? DateToStr(QDateToDateTime(when.date()), QStringLiteral("d/MM/yyyy")) : QString();
}

// Insurer ID, insurer name, membership number, start and end date.
QStringList Cells(const TSoapObject& policy)
{
    // Dereferenced without a check: callers must pass only policies that came through Policies,
    // which drops those without FundDetails.
    const TSoapObject& fund = *policy.GetObject(QStringLiteral("FundDetails"));
    return {PrefillMemberText(fund, "FundCode"), PrefillMemberText(fund, "FundName"),
            PrefillMemberText(fund, "MembershipNumber"), DateText(policy, "MLSStartDate"), DateText(policy, "MLSEndDate")};
}

// Asks only that the three members are present; an empty text passes, and the dates are not
// required.
bool Complete(const TSoapObject& policy)
{
    const TSoapObject& fund = *policy.GetObject(QStringLiteral("FundDetails"));
    for (const char* member : {"FundCode", "FundName", "MembershipNumber"})
        if (!fund.GetObject(QLatin1String(member)))
            return false;
    return true;
}

bool Found(const QStringList& list, const TSoapObject& policy)
{
    const QStringList want = Cells(policy);
    // The name in cell 1 is left out of the match, so a policy whose fund name was edited is still
    // found. A changed number or date is not, and Compare reports it as deleted, never as
    // modified.
    for (qsizetype base = 0; base + CoverCells <= list.size(); base += CoverCells)
        if (list.at(base) == want.at(0) && list.at(base + 2) == want.at(2) && list.at(base + 3) == want.at(3) &&
            list.at(base + 4) == want.at(4))
            return true;
    return false;
}

} // namespace MLSPrefillUnit

class TMedicareLevySurchargePrefill : public TPrefillApplier {
public:
    TMedicareLevySurchargePrefill() : TPrefillApplier(Table) {}

    void Prefill() override
    {
        using namespace MLSPrefillUnit;
        SaveITRDataSegment(Segment, SegmentField);
        RemovePrefilledData();
        // Built apart and stored only after the loop. One incomplete policy throws, and the cover
        // list is then left cleared and not half filled.
        QStringList list;
        for (const TSoapObject* policy : Policies(ResponsePayload(FPrefillResponse))) {
            if (!Complete(*policy))
                throw EConvertError(QStringLiteral("Mandatory data not supplied"));
            list.append(Cells(*policy));
        }
        // The stored day count belonged to the former periods and must not outlive them.
        ClearField(PrivateHospitalCoverDaysField);
        StoreFieldList(CoverList, list);
        for (const char* screen : {"TQM2_02", "TQM2_11", "TQM2_13"})
            MakeReviewLabelVisible(QLatin1String(screen));
        PrefillPHIISTableSlot()();
    }

    // The cells carry no mark of where a policy came from, so the whole list goes, including
    // policies the user typed.
    void RemovePrefilledData() override { ClearField(MLSPrefillUnit::CoverList); }

    QString Compare() override
    {
        using namespace MLSPrefillUnit;
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(SegmentField);
        const QStringList* list = GetFieldLst(CoverList);
        int total = 0;
        int deleted = 0;
        for (const TSoapObject* policy : Policies(stored.get())) {
            ++total;
            // Without a list each policy counts as deleted. Three stored policies of which two are
            // found give a total of 3 and 1 deleted.
            deleted += list && Found(*list, *policy) ? 0 : 1;
        }
        return GetLodgementReportingString(PrefillId, total, 0, deleted, 0, 0);
    }

    TPrefillStatus PrefillStatus(const X52000* previous) override { return StatusOfUndatedSegment(previous); }

private:
    // The policies that carry fund details; the others are skipped everywhere.
    QList<const TSoapObject*> Policies(const TSoapObject* payload) const
    {
        QList<const TSoapObject*> policies;
        for (const TSoapObject* policy : Entries(payload))
            if (policy->GetObject(QStringLiteral("FundDetails")))
                policies.append(policy);
        return policies;
    }

    static const TPrefillApplierTable Table;
};

const TPrefillApplierTable TMedicareLevySurchargePrefill::Table = {"MLSPolicies", "MLSPoliciesLastUpdatedDate",
                                                                   MLSPrefillUnit::SegmentField, {}, {}};

QARN_REGISTER_PREFILL_CLASS(TMedicareLevySurchargePrefill);
