// Forestry managed investment scheme income: the income of the open interest (worksheet
// kind 1710), the participants' totals (fields 2463, 2464) and their sum (2465), and
// the texts the FMIS screens show.
#pragma once

#include <array>

constexpr int FMISWorksheetKind = 1710;

// Each table by the screens' index 0 / 1.
extern const std::array<const char*, 2> FMISParticipantTypes;
extern const std::array<const char*, 2> FMISYesNoTexts;
extern const std::array<const char*, 2> FMISCGTEventTexts;
extern const std::array<const char*, 2> FMISInterestHeldTexts;

// Field 714 of the open record.
void FMISClacIncomeOnInterestInitial();
void FMISClacIncomeOnInterestSubsequent();
// Over every record of kind 1710, then FMISTotalIncome.
void FMISTotalInitialParticipant();
void FMISTotalSubsequentParticipant();
// Field 2465: fields 2463 and 2464, each floored at 0.
void FMISTotalIncome();
