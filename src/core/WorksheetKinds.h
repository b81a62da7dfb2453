// The worksheet kinds that more than one unit names.
#pragma once

constexpr int RentalPropertyWorksheetKind = 4;
constexpr int LowValuePoolWorksheetKind = 5;
constexpr int WorkDepreciationWorksheetKind = 10;
constexpr int BusinessDepreciationWorksheetKind = 12;
constexpr int CapitalAllowancesWorksheetKind = 13;
constexpr int ProjectPoolWorksheetKind = 16;
// One kind per rental property for the property's depreciating assets.
constexpr int FirstRentalDepreciationWorksheetKind = 1725;
constexpr int LastRentalDepreciationWorksheetKind = 1824;
// The same in returns of earlier years, before the range moved.
constexpr int FirstLegacyRentalDepreciationWorksheetKind = 180;
constexpr int LastLegacyRentalDepreciationWorksheetKind = 199;
