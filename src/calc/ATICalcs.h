// The family-assistance schedule's day tests and day-by-day passes: for any day of the
// income year, whether the claimant may claim, who the spouse is and whether each
// dependant counts; from them the maintenance periods by payer and recipient and the
// family profiles. Inputs are the claimant fields and the records of worksheet kinds
// 19 (spouses) and 22 (dependants); dates are day numbers.
//
// List fields are read into entries of their fixed width once per call, or once per
// pass for the passes; an entry whose date cannot be read is skipped and a trailing
// partial entry is ignored, so that no test raises on a return that carries odd input.
#pragma once

#include "QarnFramework/Common/RunTime.h"
#include "calc/Calculat.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

namespace ATICalcs {

constexpr int SpouseKind = 19;
constexpr int DependantKind = 22;

// Claimant ------------------------------------------------------------------------------

bool ClaimantResident(TDateTime day);
// From date + 36 months on or before the later date; + 91 days for thirteen weeks.
bool ThreeYearsOrMoreBetweenDates(TDateTime earlier, TDateTime later);
bool ThirteenWeeksOrMoreBetweenDates(TDateTime earlier, TDateTime later);
// Over absences as field 1249 keeps them (from, to; an empty to: still away).
// Away beyond the first 26 weeks of an absence (or of a chain of absences).
bool DateInRangePlus26(const QStringList* periods, TDateTime day);
// Away three years or more without a break of 13 weeks.
bool GreaterThanThreeYearsOS(const QStringList* periods, TDateTime day);
// Spouse record index from 0; -1 for none.
int LookUpSpouseIndex(const QString& name);
int GetSpouse(TDateTime day);
bool BlindInFamilyToday(TDateTime day);
bool FAOClaim(TDateTime day);
// Mode 1: maintenance; mode 3: family profiles.
bool ClaimantCanClaimFTB(int mode, TDateTime day);

// Dependants (index from 0: record index + 1) --------------------------------------------

// The first "Deceased" event's date; 01/01/3000 when none.
TDateTime DependantDeathDate(int dep);
bool DependantDeadYet(int dep, TDateTime day);
// -1 when field 727 is empty.
int GetSharedCare(int dep, TDateTime day);
// A state that starts from startField (1: not in it) and switches with the two events;
// an end event dated on the day itself leaves the state on for that day. Other form
// types than 1 use other event texts, read as those of form type 1.
bool DependantBinaryStateOnDay(int dep, int startField, const QString& startEvent, const QString& endEvent,
                               TDateTime day, uint8_t formType = ReturnFormType);
bool checkFullTimeEd(int dep, TDateTime day);
// The last "went absent" date on or before the day; 01/01/3000 when none.
TDateTime LastAWOLDate(int dep, TDateTime day);
bool DependantDepartedOSPermanently(int dep, TDateTime day);
// The record's amount rounded to cents; 0 when empty.
double GetATIField(int dep, int field);
double CalcATI(double field718, double field725, double field720, double field723, double field719,
               double field724);
double KidsATI(int dep);
// The age and income test.
bool ThisKIDUnder(int dep, TDateTime day);
// Mode 1: maintenance; mode 3: family profiles.
bool IsDependant(int dep, int mode, TDateTime day);
// The string list of a stored worksheet record (index from 0); empty when none.
QStringList GetWorkSheetStringListAttribute(int kind, int record, int field);
// Refills the unit's list with the dependants under 16 on 01/07/2014.
void KidsUnder16();
const std::vector<int>& KidsUnder16List();

// Maintenance ---------------------------------------------------------------------------

struct TMPayers {
    // During the pass the payer's line in field 1264 (0: not there); afterwards
    // numbered from 1 per recipient.
    int Payer = 0;
    // 0: the claimant; k: spouse record k - 1.
    int Recepient = 0;
    TDateTime PeriodStart = 0;
    TDateTime PeriodEnd = 0;
    double Amount = 0;
};
using TPayersArray = std::vector<TMPayers>;

// A spouse or dependant taking part in the pass: its record index and name.
struct TFamilyMember {
    int Index = 0;
    QString Name;
};

void CalculateTotalMaintenance(TPayersArray& payers);
void UpdateMaintenanceArray(TPayersArray& payers, const std::vector<TFamilyMember>& spouses,
                            const std::vector<TFamilyMember>& children, TDateTime day);
void RefreshMArrayTodate(TPayersArray& payers, int payer, int recipient, TDateTime day, double dailyAmount);
// Payer numbers 1, 2, ... per recipient, in order of first appearance.
void RenumberPayers(TPayersArray& payers);
int PayerLookUp(const QString& name);
int RecepientLookUp(const QString& name);
bool SpouseMaintenanceYes(int spouse);
std::vector<TFamilyMember> MaintenanceRelevantSpouses();
std::vector<TFamilyMember> MaintenanceRelevantChildren();

// Family profiles -----------------------------------------------------------------------

struct TDependantPeriod {
    int DepNo = 0; // record index + 1
    QString DepName;
    TDateTime FromDate = 0;
    TDateTime ToDate = 0;
    QString StatusCodes; // "", "S", "B" or "SB"
    int SharedCarePer = 0;
    TDateTime DeathDate = 0; // not filled in this edition
};

struct TFamilyProfile {
    int SpouseNo = 0; // record index + 1; 0: no spouse
    QString SpouseName;
    TDateTime FromDate = 0;
    TDateTime ToDate = 0;
    int FTBSplitPer = 100;
    std::vector<TDependantPeriod> DependantPeriods;
};
using TAllFamilyProfiles = std::vector<TFamilyProfile>;

void GetFamilyProfiles(TAllFamilyProfiles& profiles);
void BuildFamilyProfileHeader(TAllFamilyProfiles& profiles);
void UpdateFamilyProfileHeader(TAllFamilyProfiles& profiles, int spouse, TDateTime day);
int GetFTBSplit(TDateTime day);
void UpdateWithDependants(TFamilyProfile& profile, TDateTime day);
// Whether a period's codes may take a day's codes; existing becomes the merged codes.
bool CompareCodes(QString& existing, const QString& added);

// Both passes over one reading of the claimant's fields and the dependant records.
struct TFamilySchedule {
    TAllFamilyProfiles Profiles;
    TPayersArray Payers;
};
TFamilySchedule GetFamilySchedule();

} // namespace ATICalcs
