// Responses built in code for the applier tests: entries filled member by member (the
// item type taken from the entry's descriptor), wrapped in a response with the segment's
// date, and the applier of a class run over them.
#pragma once

#include "prefill/PrefillApplier.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <string>
#include <utility>

using TMembers = QList<std::pair<QString, QString>>;

// Sets each member; "AccountNumber" goes into the entry's BankDetail, dates are ISO texts.
void FillEntry(TSoapObject& entry, const TMembers& members);
// The entries as the list segment of a response, with the date twin (none when empty).
std::unique_ptr<X52000> SegmentResponse(const QString& segment, const QString& dateTwin, const QList<TMembers>& entries,
                                        const QDate& date = QDate(2015, 5, 13));
IPrefill& MakeApplier(std::unique_ptr<TPrefillSection>& section, X52000* response, const char* className,
                      const char* prefillId);
// Stores the payload as the run does, then applies it.
void PlaceResponse(X52000& response, const char* className, const char* prefillId);
std::string ReportedLine(const char* className, const char* prefillId);
QStringList ListOf(int field);
// Records the status in the pre-fill configuration as the run does for the applier.
void SetRecordedPrefillStatus(const QString& applierClass, const char* status);
