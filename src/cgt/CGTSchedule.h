// The results of the choice table: choices and applied losses written back to the rows'
// sources, the schedule totals (worksheet 2224) and the calculation worksheet (469).
#pragma once

#include "cgt/CGTChoiceTable.h"
#include "core/FieldCatalogue.h"

namespace CGTScheduleFields {
constexpr int TotalsKind = 2224;
constexpr int CalculationKind = 469;
constexpr int Title = WorksheetTitleField;
// Worksheet 2224.
constexpr int TrustGains = 717;
constexpr int TotalGains = 720;
constexpr int TotalLosses = 729;
constexpr int CurrentLossesApplied = 730;
constexpr int PriorLossesApplied = 731;
constexpr int TransferredInApplied = 732;
constexpr int LossesApplied = 733;
constexpr int CollectableCarriedForward = 734;
constexpr int OtherCarriedForward = 735;
constexpr int DiscountApplied = 736;
constexpr int ConcessionFirst = 737;
constexpr int ConcessionTotal = 740;
constexpr int NetGain = 741;
// Worksheet 469.
constexpr int ConcessionAmountFirst = 1116;
constexpr int ConcessionAmountLast = 1124;
constexpr int NonActiveDiscount = 1114;
constexpr int ActiveDiscount = 1115;
// Return fields.
constexpr int CarriedForward = 175;
constexpr int HedgingPresent = 2769;
} // namespace CGTScheduleFields

// Rows with an empty source are passed over; the lists and worksheets are stored back.
void StoreResults(const TChoiceTable& table);
void CreateNewBW_CGTSchedule(const TChoiceTable& table);
void CreateCGTSchedule(const TChoiceTable& table);
// True when the managed-funds conflict warning is to be shown in place of page 2103.
bool IsMfErrorScreenToBeDisplayed();

// On the open worksheet 469: the concession sums 1125 to 1131 from 1111 to 1124.
void CalculateConcessionSums();
// On the open worksheet 2224: the net capital gain 741 and the module's net gain.
void CalculateScheduleNetGain();

// Puts the write-back and the schedule into ChoiceTableCalcs().
void InstallScheduleCalcs();
