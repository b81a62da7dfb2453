// The capital gains module's common routines: the kinds of CGT events and the module's
// page routines, the item 18 labels, the module's clear, and the combined other-assets
// worksheet. They read and write the field store and set the interview position; they
// never show a page.
#pragma once

#include "cgt/BWScheduleRequired.h"
#include "core/FieldCatalogue.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TNullableBoolean;

// The kinds of CGT events, in the order of the module's sections. The value names are
// stored as texts in fields 2611 and 2618.
enum TCGTEvent : uint8_t {
    ceSelectionScreen,
    ceUnappliedLosses,
    ceSimpleWSShares,
    ceSimpleWSOtherAssetsOrEvents,
    ceShares,
    ceTrustDistOrManagedFundss,
    ceEffectingTrusts,
    ceRealEstate,
    ceDepreciatingAssets,
    cePersonalUseOrCollectables,
    ceFMIS,
    ceOtherAssets,
    ceCreationOfRights,
    ceOtherReceipts,
    ceManualCalculations,
};

constexpr int CGTEventCount = 15;

// Fields of the module's navigation and labels.
constexpr int CGTEventsSelectedField = 2611;
constexpr int CGTEventsNavigatedField = 2618;

// What the section screens show when no asset is chosen.
extern const QString NoAssetSelected;

// The kind's value name ("ceShares"), caption ("Shares"), first page and section
// ("cgtshares"); empty texts and 0 for an ordinal outside the kinds.
QString CGTEventValueName(int kind);
QString CGTEventCaption(int kind);
int CGTEventFirstPage(int kind);
QString CGTEventSection(int kind);
// The kind of a value name, spelled exactly; -1 when none.
int CGTEventFromValueName(const QString& name);

// Module navigation (position only) --------------------------------------------------------

void GotoSectionByCGTEvent(int kind);
// The first kind of field 2611, in stored order, that comes after current; else 2103.
void GotoNextScreenAfterCurrentEvent(int current);
void GotoCGTModule();
void GotoAskUnappliedNCLs();
void GotoCGTAskUnappliedNCLs();
void GotoCGTDirectDataEntry();
void GotoCGTManagedFundsDownloaded();
void GotoCGTCalculateCapitalGainsOrLosses();
void GotoApplicationChoiceTable();

void AddToCGTEventNavigated(const QString& name);
void DeleteFromCGTEventNavigated(const QString& name);
// The caption of the kind named without regard to case; empty when none is.
QString GetEventNameFromEventType(const QString& name);
// The index (0..high) of the first name equal to text without regard to ASCII case;
// -1 when none is.
int StringIndex(const QString& text, const QStringList& names, int high);

// Item 18 labels ---------------------------------------------------------------------------

bool CGTEventOccurred();
void SetCGTEventOccurred(bool flag);
void CalculateCGTLabels();
void CalculateCGTEventOccurred();
void CalculateCGTNetCapitalGain();
void CalculateCGTCurrentYearCapitalGains();
void SetCGTNetCapitalGain(double value);
// The one answer over fields 2449 (No) and 2427 (Yes), shared for the whole run.
TNullableBoolean* CGTEventIsRelatedToFMIS();
// Empties the module after the data-exists question, keeping the managed-fund amounts.
void ClearCGTKeepManagedFunds();
// Drops the review labels that downloaded managed-fund data raised on the item's pages.
void RemoveManagedFundReviewLabels();

// Combined other-assets worksheet (kind 456) --------------------------------------------------

constexpr int CombinedOtherAssetsKind = 456;
constexpr int OtherAssetsKind = 1869;
constexpr int FMISInterestsKind = 1870;
// The field of a 1869 or 1870 record that holds the number of its copy in kind 456.
constexpr int CombinedCopyNumberField = 1198;

void CombineFMISOtherAsset(int kind, int number);
void DeleteFMISOtherAsset(int kind);
void DeleteFMISOtherAssetItem(int copyNumber);
bool CheckCGTHasActiveAsset();
