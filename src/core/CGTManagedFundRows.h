// The managed-fund rows of the capital gains item (grid list field 1215, 48 cells a
// row): downloaded rows copied in, the trust-distribution event kind kept selected
// while they exist, and rows deleted by worksheet or because they were downloaded.
#pragma once

#include <QtCore/QString>

// The event kind name of trust distributions and managed funds in field 2611.
inline const QString ManagedFundsEventName = QStringLiteral("ceTrustDistOrManagedFundss");

// Appends the downloaded rows of field 3031 (13 cells a row) to field 1215; with box
// 3030 ticked the item's review labels are raised, 3032 ticked and the event kind
// selected.
void PrefillCGTDataInCGTItem();
// Adds the managed-funds kind to the event selection (2611) when absent, or removes it
// (also from the navigated events) when present.
void SetCGTEventSelectionForManagedFunds(bool add);
void AddCGTEventSelectionForManagedFunds();
void RemoveCGTEventSelectionForManagedFunds();
// Deletes the rows whose cell 47 names the worksheet; an emptied grid unticks 3030 and
// 3032 and removes the item's review labels.
void DeleteCGTMFRecCorrespondingToWorksheet(int worksheetNo);
// Deletes the downloaded rows (cell 46 "Y").
void DeletePrefilledCGTMFRecs();
