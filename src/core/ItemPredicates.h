// Tests over the field store that several subsystems share: the managed-funds item and
// its options page, downloaded data, the business and professional items schedule, the
// business depreciation labels, and whether the return has been lodged.
#pragma once

#include <QtCore/QString>

// The lodged marker, kept in field 1453 once the return has been lodged.
inline const QString LodgedMarker = QStringLiteral("999999999");
extern const QString LodgedReturnMessage;

// Some super income stream worksheet (kind 1675) holds an amount above 0 in field 714.
bool SISIncomeIsPresent();
// Managed-fund worksheets exist, or an option of the options page (307) is answered.
bool IsDataEnteredAtManagedFunds();
// These three recompute the managed-fund totals first.
bool IsTrustsDataEnteredAtManagedFunds();
bool IsCGTDataEnteredAtManagedFunds();
bool IsForeignIncomeDataEnteredAtManagedFunds();
// Some managed-fund worksheet holds more than the entered zero in field 737.
bool CreditForTaxPaidByTrusteeHasValue();
bool IsAnyOptionOnScreen307Yes();
bool AreAllOptionsOnScreen307No();
bool OtherIncomeIsDownloaded();
// The stored pre-fill response holds the taxpayer's family name.
bool SurnameDownloaded();
// Whether the business and professional items schedule is required.
bool ScheduleBLReqd();
// Fills the depreciation labels 1345, 370, 1346 and 371 from the amounts where they
// hold nothing yet; with depreciation worksheets they are worked out afresh.
void SetDeprLabel(double intangibleFirstDeducted, double otherFirstDeducted, double intangibleTermination,
                  double otherTermination);
// Moves a marker left in the lodgment error field (1491) to the marker field, then
// answers whether the return carries its lodgment details and the marker.
bool FormLodged();
// A lodgment the KVO accepted whose save failed: until the next good save the return is
// not treated as lodged, so that Save and the close question still write it.
void SetLodgedAwaitingSave(bool value);
bool LodgedAwaitingSave();
void ShowLodgedMsg();
