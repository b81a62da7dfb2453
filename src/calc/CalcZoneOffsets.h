// The zone or overseas forces tax offset (220) from the days spent in the zones, the
// days of overseas Defence Force or United Nations service and a base amount built from
// dependants; the dependant (invalid and carer) offset fields kept in step with their
// grid; the adjusted-taxable-income threshold of 150,000 above which that offset is not
// allowed; and the income test of the senior Australians tax offset.
#pragma once

// Fields 464 and 273: the spouse's adjusted taxable income for the part year.
void CalculateSNIAmount();
// Writes 855 (notional dependant offsets of grid 492) and 101 (sole care) and returns
// the base amount 855 + 101 + 2888.
double CalculateBaseAmount();
// Fields 857 to 859, 3042 to 3045 and 220; nothing while box 2752 is checked. The zone
// days count only while the zone claim stands (OffsetRuledOut).
void CalculateZoneRebate();
// Adjusted taxable income above 150,000: the couple's when a spouse is entered,
// otherwise the taxpayer's.
bool TaxPayerOrCombinedATIGreaterThanThreshold(bool UsePartYearField);
// The dependant (invalid and carer) offset into 483, 222, 2888 and 2882; 0 while its
// page rules it out.
void CalculateR10Rebate();

// Offsets whose own pages can tell the user they cannot claim while the item's rows or
// days stay in the return.
enum class TRuledOutOffset {
    // The dependant (invalid and carer) offset: not for a non-resident, who sees the
    // item's not-a-resident page in place of its question.
    Dependant,
    // The zone part of the zone or overseas forces offset: only with the zone claim
    // (box 1461), which the eligibility pages withdraw when the taxpayer is not entitled.
    Zone,
};
// True while the answer on which the offset's page rules it out stands. Every routine
// that recomputes the offset (the totals pass among them) then stores nothing for it, so
// that no recomputation brings back what the page cleared; the rows and days kept count
// again once the answer changes.
bool OffsetRuledOut(TRuledOutOffset offset);
// After the spouse screens: the dependant offset again when the full-year answer
// changed (or a spouse is now present on the first day), and the zone offset when it
// is claimed (box 888).
void RecalculateT1T8T10(bool fullYearBefore, bool fullYearNow, bool spouseFirstDayBefore, bool spouseFirstDayNow);
// Over the threshold the dependant offset counts 0: its fields 222, 483, 2888 and 2882
// are cleared unless box 2751 keeps it; the user's dependant rows (480, 481, 482) are
// kept, so that the offset returns once the income falls below the threshold. Under
// the threshold the offset is recomputed from the rows (CalculateR10Rebate). The zone offset claim (888) is
// withdrawn while the taxpayer's own adjusted taxable income is over the threshold.
void ClearTaxOffsetData();
// False when the income test of the senior Australians tax offset fails.
bool CheckSATOElilibilty();
