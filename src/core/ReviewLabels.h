// The registry of every screen's review label, and the helpers through which the rest
// of the program shows, hides and tests review labels. Showing or hiding a label is a
// change of the return and sets DataChanged; a call that changes nothing leaves it.
// Labels raised by rollover are also listed, class key by class key, in field 3033.
#pragma once

#include <QtCore/QString>

// The list field of the class keys whose labels rollover raised.
constexpr int RolloverReviewLabelsField = 3033;

// Empties the review-label store and registers every screen's label in its fixed order.
void InitialiseReviewLabels();

void MakeReviewLabelVisible(const QString& classKey);
void MakeDataReviewLabelVisible(const QString& dataName);
// Removes the class's label together with its members.
void RemoveReviewLabel(const QString& classKey);
// Also forgets the class in field 3033 first.
void RemoveReviewLabelVisible(const QString& classKey);
// Leaves a label raised by rollover alone.
void RemoveReviewLabelVisibleForPrefill(const QString& classKey);
void RemoveDataReviewLabelVisible(const QString& dataName);
bool DisplayReviewLabel(const QString& classKey);
bool DisplayDataReviewLabel(const QString& dataName);

void MakeReviewLabelVisibleForRollover(const QString& classKey);
// Appends the class key to the rollover list of this return and stores a copy of the
// whole list in field 3033.
void AddClassToRolloverReviewLblLst(const QString& classKey);
// The index of the class key in field 3033; -1 when absent or when there is no list.
int GetRolloverReviewLblIndex(const QString& classKey);
bool RolloverReviewLabelExists(const QString& classKey);
// Drops the first entry of the class key from field 3033 (the rollover list keeps it).
void DeleteClassFromRolloverReviewLblLst(const QString& classKey);
// Forgets the rollover list of the previous return; run whenever a return is started or
// opened (ClearAllGlobals does).
void ClearRolloverReviewLblLst();
