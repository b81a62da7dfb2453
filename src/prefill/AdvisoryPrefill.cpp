// Downloaded data the return does not take as amounts: capital gains advisories,
// outstanding-return alerts, last year's rental addresses and spouse details. Each is
// kept in its field for the screens, validation and reports; a few marks are set.
#include "core/FieldCatalogue.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

namespace AdvisoryPrefillUnit {

// Where the entries a status counts live: a list inside the segment, or the segment
// itself when it is the list.
struct TAdvisory {
    const char* CountedList; // "" for the segment itself
    bool DateRequired;       // step 1 also needs the current date
};

// The label that the base Prefill shows; the non-lodger and rental address classes override
// Prefill and so never show it.
const QString CapitalGainsScreen = QStringLiteral("TQCGT_01");

// Counts the list inside the segment, or the segment itself when CountedList starts with the
// terminating zero. With segment CGTClassRuling and CountedList CGTShares it gets the
// CGTClassRuling object and counts its CGTShares items. A null payload or an absent segment counts
// as 0, so callers need no null check. Both names must belong to the message types, because
// lookups by an unknown name raise ESoapError.
int EntryCount(const TSoapObject* payload, const QString& segment, const TAdvisory& advisory)
{
    if (!payload)
        return 0;
    if (!*advisory.CountedList)
        return payload->ItemCount(segment);
    const TSoapObject* part = payload->GetObject(segment);
    return part ? part->ItemCount(QLatin1String(advisory.CountedList)) : 0;
}

} // namespace AdvisoryPrefillUnit

// The shape of the family: the segment kept in its field, nothing removed, and a status
// from the segment's date and the number of its entries.
class TAdvisoryPrefill : public TPrefillApplier {
public:
    TAdvisoryPrefill(const TPrefillApplierTable& table, AdvisoryPrefillUnit::TAdvisory advisory)
        : TPrefillApplier(table), FAdvisory(advisory) {}

    QString Compare() override { return QString(); }

    // The label depends on the segment being held in the current response, whatever its entry
    // count or date. A subclass that overrides this without calling it must save the segment
    // itself, since PrefillStatus later reads that same field back.
    void Prefill() override
    {
        SaveITRDataSegment(Segment(), FTable.SegmentField);
        const TSoapObject* payload = ResponsePayload(FPrefillResponse);
        if (payload && HoldsElement(*payload, Segment()))
            MakeReviewLabelVisible(AdvisoryPrefillUnit::CapitalGainsScreen);
    }

    // Nothing here sets a field besides the saved segment. The subclasses that check marks
    // override this to clear them.
    void RemovePrefilledData() override {}

    // Weighs three sources: the current response, the previous one (for the date) and the segment
    // saved in the field (for the entry count). Equal dates with 2 saved entries and 3 current
    // ones give psUpdatedDataDownloaded; equal dates and equal counts give
    // psNoUpdatedDataAvailable.
    TPrefillStatus PrefillStatus(const X52000* previous) override
    {
        const TSoapObject* current = ResponsePayload(FPrefillResponse);
        // This is a virtual call that also unchecks a mark in some subclasses, so asking for the
        // status can change fields of the return.
        if (NoData(current))
            return psNoData;
        const QString date = QLatin1String(FTable.SegmentDate);
        const TSoapObject* before = ResponsePayload(previous);
        // Without an earlier date there is nothing to compare with, so the data counts as a first
        // download, whatever is saved.
        if (!before || !HoldsElement(*before, date))
            return psDataDownloaded;
        // A segment that came without its date, after one that had it, counts as changed.
        TPrefillStatus status = !HoldsElement(*current, date) || PrefillSegmentDate(*current, date) != PrefillSegmentDate(*before, date)
                                    ? psUpdatedDataDownloaded
                                    : psNoUpdatedDataAvailable;
        // The loaded message belongs to this function and is freed on return. If the segment was
        // never saved, the result is psDataDownloaded even when both responses carry the same
        // date.
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(FTable.SegmentField);
        if (!stored || !HoldsElement(*stored, Segment()))
            return psDataDownloaded;
        // A differing count can only raise the status to updated; equal counts leave the verdict
        // of the dates as it is.
        if (AdvisoryPrefillUnit::EntryCount(stored.get(), Segment(), FAdvisory) !=
            AdvisoryPrefillUnit::EntryCount(current, Segment(), FAdvisory))
            status = psUpdatedDataDownloaded;
        return status;
    }

protected:
    QString Segment() const { return QLatin1String(FTable.Segment); }

    // Step 1 of the status: the current response brings nothing of the item.
    virtual bool NoData(const TSoapObject* current)
    {
        // The null test must come first, as the later terms dereference current. A missing date
        // makes the item absent only where DateRequired is set.
        return !current || !HoldsElement(*current, Segment()) ||
               (FAdvisory.DateRequired && !HoldsElement(*current, QLatin1String(FTable.SegmentDate)));
    }

    // Reads FPrefillResponse directly instead of taking a payload. Inside NoData this is the same
    // response that PrefillStatus passes as current.
    int CurrentEntries() const
    {
        return AdvisoryPrefillUnit::EntryCount(ResponsePayload(FPrefillResponse), Segment(), FAdvisory);
    }

private:
    AdvisoryPrefillUnit::TAdvisory FAdvisory;
};

// Entries are counted in the CGTSecurities list inside CGTSoldSecurities. A segment that arrives
// without its date is reported as no data.
class TCGTSecuritiesPrefill : public TAdvisoryPrefill {
public:
    TCGTSecuritiesPrefill() : TAdvisoryPrefill(Table, {"CGTSecurities", true}) {}
    static const TPrefillApplierTable Table;
};
// The segment's element name, the element holding its date, and the field the segment is saved in
// and loaded from.
const TPrefillApplierTable TCGTSecuritiesPrefill::Table = {"CGTSoldSecurities", "CGTSoldSecuritiesLastUpdatedDate", 2851,
                                                           {}, {}};
QARN_REGISTER_PREFILL_CLASS(TCGTSecuritiesPrefill);

// Counts CGTShares inside CGTClassRuling; the saving, the label and the status all come from the
// base.
class TDividendsCGTAdvisoriesPrefill : public TAdvisoryPrefill {
public:
    TDividendsCGTAdvisoriesPrefill() : TAdvisoryPrefill(Table, {"CGTShares", true}) {}
    static const TPrefillApplierTable Table;
};
const TPrefillApplierTable TDividendsCGTAdvisoriesPrefill::Table = {"CGTClassRuling", "CGTClassRulingLastUpdatedDate",
                                                                    2402, {}, {}};
QARN_REGISTER_PREFILL_CLASS(TDividendsCGTAdvisoriesPrefill);

// Counts CGTRentalSales inside CGTPropertiesSold, with the date required as for the other two
// capital gains classes.
class TRentalCGTAdvisoriesPrefill : public TAdvisoryPrefill {
public:
    TRentalCGTAdvisoriesPrefill() : TAdvisoryPrefill(Table, {"CGTRentalSales", true}) {}
    static const TPrefillApplierTable Table;
};
const TPrefillApplierTable TRentalCGTAdvisoriesPrefill::Table = {"CGTPropertiesSold", "CGTPropertiesSoldLastUpdatedDate",
                                                                 2396, {}, {}};
QARN_REGISTER_PREFILL_CLASS(TRentalCGTAdvisoriesPrefill);

// The segment is itself the list, hence the empty list name. The date is not needed for the data
// to count, but the base still compares it once entries exist.
class TNonLodgerAlertsPrefill : public TAdvisoryPrefill {
public:
    TNonLodgerAlertsPrefill() : TAdvisoryPrefill(Table, {"", false}) {}

    void Prefill() override
    {
        SaveITRDataSegment(Segment(), FTable.SegmentField);
        // Clearing comes before the count so that a response without entries leaves the mark off,
        // even if an earlier one had set it.
        RemovePrefilledData();
        if (CurrentEntries() > 0)
            SetFieldChecked(AlertsField);
    }

    void RemovePrefilledData() override { SetFieldUnchecked(AlertsField); }

    static const TPrefillApplierTable Table;

protected:
    // Goes by entries, not by presence: an empty list is no data here, while the base would accept
    // a segment that is merely held. The parameter can be ignored because CurrentEntries looks up
    // the same response.
    bool NoData(const TSoapObject*) override
    {
        if (CurrentEntries() > 0)
            return false;
        // The mark must not outlive the alerts it stands for, so it is dropped even if Prefill is
        // not run for this response.
        SetFieldUnchecked(AlertsField);
        return true;
    }

private:
    static constexpr int AlertsField = 2710;
};
const TPrefillApplierTable TNonLodgerAlertsPrefill::Table = {"NonLodgerReminders", "NonLodgerRemindersLastUpdatedDate",
                                                             2709, {}, {}};
QARN_REGISTER_PREFILL_CLASS(TNonLodgerAlertsPrefill);

// Two independent marks come from one segment: one for addresses listed in RentalSchedules, one
// for the invalid-address indicator. Either is enough to show the review label.
class TRentalPropAddrPrefill : public TAdvisoryPrefill {
public:
    TRentalPropAddrPrefill() : TAdvisoryPrefill(Table, {"RentalSchedules", false}) {}

    void Prefill() override
    {
        SaveITRDataSegment(Segment(), FTable.SegmentField);
        // Both marks are cleared before the early return and before they are read back below.
        // Otherwise a mark left from an earlier response could show the label for data that is no
        // longer there.
        RemovePrefilledData();
        const TSoapObject* payload = ResponsePayload(FPrefillResponse);
        const TSoapObject* rental = payload ? payload->GetObject(Segment()) : nullptr;
        if (!rental)
            return;
        if (InvalidAddress(*rental))
            SetFieldChecked(InvalidAddressField);
        if (CurrentEntries() > 0)
            SetFieldChecked(AddressesField);
        // Reads the fields just set. A response with 0 schedules and an indicator of Y checks 2593
        // alone and still shows the label.
        if (FieldChecked(AddressesField) || FieldChecked(InvalidAddressField))
            MakeReviewLabelVisible(QStringLiteral("TQ16_01|prefill"));
    }

    void RemovePrefilledData() override
    {
        SetFieldUnchecked(InvalidAddressField);
        SetFieldUnchecked(AddressesField);
    }

    static const TPrefillApplierTable Table;

protected:
    // An invalid-address mark alone counts as data.
    bool NoData(const TSoapObject* current) override
    {
        const TSoapObject* rental = current ? current->GetObject(Segment()) : nullptr;
        // The segment object must exist before InvalidAddress can take it by reference; a segment
        // with neither schedules nor the indicator is treated as no data.
        if (rental && (CurrentEntries() > 0 || InvalidAddress(*rental)))
            return false;
        SetFieldUnchecked(AddressesField);
        return true;
    }

private:
    static bool InvalidAddress(const TSoapObject& rental)
    {
        // The comparison is exact and case-sensitive: any text other than Y leaves the address
        // unmarked.
        return PrefillItemText(rental.GetObject(QStringLiteral("InvalidRentalAddressInd"))) == QLatin1String("Y");
    }

    static constexpr int AddressesField = 2592;
    static constexpr int InvalidAddressField = 2593;
};
const TPrefillApplierTable TRentalPropAddrPrefill::Table = {"RentalIncome", "RentalIncomeLastUpdatedDate", 2591, {}, {}};
QARN_REGISTER_PREFILL_CLASS(TRentalPropAddrPrefill);

namespace AdvisoryPrefillUnit {

const QString PriorYear = QStringLiteral("PriorYearData");
const QString PriorYearDate = QStringLiteral("PriorYearDataLastUpdatedDate");
const QString Spouse = QStringLiteral("SpouseDetail");
// Must stay equal to the field number in TPersonalDetailsPrefill's table; the class saves and
// loads through this constant.
constexpr int PriorYearField = 2403;
// The answer N makes PrefillStatus skip the comparison with the previous response.
constexpr int RepeatAnswerField = 2366;
constexpr int SpousePrefilledField = 2998;

// Pairs a text element of the spouse with the field it fills, so a further name needs just another
// row in SpouseTexts.
struct TSpouseText {
    const char* Member;
    int Field;
};
const TSpouseText SpouseTexts[] = {{"FamilyName", 262}, {"GivenName", 580}, {"MiddleName", 581}};

// Steps down from payload to PriorYearData to SpouseDetail, giving nullptr if any level is
// missing. The result still belongs to the payload and must not be used after the payload is freed
// or its spouse is moved out.
const TSoapObject* SpouseOf(const TSoapObject* payload)
{
    const TSoapObject* prior = payload ? payload->GetObject(PriorYear) : nullptr;
    return prior ? prior->GetObject(Spouse) : nullptr;
}

} // namespace AdvisoryPrefillUnit

// Derives from TPrefillApplier directly because its data lies one level below the segment, it
// fills ordinary fields, and its status does not depend on an entry count.
class TPersonalDetailsPrefill : public TPrefillApplier {
public:
    TPersonalDetailsPrefill() : TPrefillApplier(Table) {}

    QString Compare() override { return QString(); }
    void RemovePrefilledData() override {}

    // Fills just the fields whose elements are present and leaves the others as they are. A spouse
    // with nothing but FamilyName sets field 262, leaves 580 and 581 alone, then checks 2998 and
    // shows both labels.
    void Prefill() override
    {
        using namespace AdvisoryPrefillUnit;
        SaveITRDataSegment(PriorYear, PriorYearField);
        const TSoapObject* spouse = SpouseOf(ResponsePayload(FPrefillResponse));
        if (!spouse)
            return;
        bool any = false;
        if (const TSoapObject* gender = spouse->GetObject(QStringLiteral("Gender"))) {
            // Set as soon as the element is present, before its text is examined. A gender other
            // than M or F changes neither gender field but still counts as pre-filled data.
            any = true;
            const QString g = PrefillItemText(gender).trimmed();
            if (g == QLatin1String("M"))
                SetFieldChecked(SpouseIsMaleField);
            else if (g == QLatin1String("F"))
                SetFieldChecked(SpouseIsFemaleField);
        }
        for (const TSpouseText& text : SpouseTexts)
            if (spouse->GetObject(QLatin1String(text.Member))) {
                any = true;
                SetFieldStr(text.Field, PrefillMemberText(*spouse, text.Member));
            }
        if (const TSoapObject* born = spouse->GetObject(QStringLiteral("DateOfBirth"))) {
            any = true;
            const QDateTime when = born->GetDateTime(QStringLiteral("Value"));
            // An element that is present without a valid date writes an empty string over the
            // field. The date part is taken as the value carries it, without a zone conversion
            // that could shift the day.
            SetFieldStr(SpouseDateOfBirthField, when.isValid() ? DateToStr(QDateToDateTime(when.date())) : QString());
        }
        // A spouse object with none of these elements gets no mark and no labels, though the
        // segment has already been saved.
        if (!any)
            return;
        SetFieldChecked(SpousePrefilledField);
        MakeReviewLabelVisible(QStringLiteral("TWelcome06i"));
        MakeReviewLabelVisible(QStringLiteral("TWelcome06g"));
    }

    // Both the date and a spouse are required for data. With N answered and a segment saved, the
    // result is psNoUpdatedDataAvailable even if the dates differ; with any other answer the dates
    // decide first.
    TPrefillStatus PrefillStatus(const X52000* previous) override
    {
        using namespace AdvisoryPrefillUnit;
        const TSoapObject* current = ResponsePayload(FPrefillResponse);
        if (!current || !HoldsElement(*current, PriorYearDate) || !SpouseOf(current))
            return psNoData;
        TPrefillStatus status = psNoUpdatedDataAvailable;
        // Answered before on the pre-fill question: only the saved segment decides.
        if (GetFieldStr(RepeatAnswerField) != QLatin1String("N")) {
            const TSoapObject* before = ResponsePayload(previous);
            if (!before || !HoldsElement(*before, PriorYearDate))
                return psDataDownloaded;
            status = PrefillSegmentDate(*current, PriorYearDate) != PrefillSegmentDate(*before, PriorYearDate) ? psUpdatedDataDownloaded
                                                                                                  : psNoUpdatedDataAvailable;
        }
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(PriorYearField);
        // Checked after the dates, so a missing saved segment overrides both the updated and the
        // not-updated verdict.
        if (!stored || !stored->GetObject(PriorYear))
            return psDataDownloaded;
        return status;
    }

    void KeepPreviousData(X52000* previous) override
    {
        using namespace AdvisoryPrefillUnit;
        TSoapObject* before = ResponsePayload(previous);
        TSoapObject* current = ResponsePayload(FPrefillResponse);
        // When previous is the current response, both pointers refer to the same payload, and an
        // element would be moved onto itself.
        if (!before || !current || previous == FPrefillResponse)
            return;
        TSoapObject* beforePrior = before->GetObject(PriorYear);
        TSoapObject* currentPrior = current->GetObject(PriorYear);
        // The spouse sits inside PriorYearData, so both responses need that object. The date is a
        // direct element of the payload and is handled even when one of them lacks it.
        if (beforePrior && currentPrior)
            MovePrefillElement(*beforePrior, *currentPrior, Spouse);
        MovePrefillElement(*before, *current, PriorYearDate);
    }

private:
    static const TPrefillApplierTable Table;
};
const TPrefillApplierTable TPersonalDetailsPrefill::Table = {"PriorYearData", "PriorYearDataLastUpdatedDate", 2403, {}, {}};
QARN_REGISTER_PREFILL_CLASS(TPersonalDetailsPrefill);
