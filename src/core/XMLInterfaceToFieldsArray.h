// The pre-fill configuration: which kinds of data the agency's pre-fill service can
// deliver and what happened at the return's last download. Each return keeps its own
// copy in list field 2330; until the first change the embedded "PREFILLCONFIG" serves.
// Every routine below reads the configuration in force and, when it changes something,
// stores the whole document back.
#pragma once

#include "core/XMLResource.h"

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>

#include <memory>

constexpr int PrefillConfigField = 2330;

// The kinds PrefillDataExists answers for.
enum TPrefillDataKind : int { pdkPrefill = 0, pdkRollover = 1, pdkInformationOnly = 3 };

// The return's copy when field 2330 holds one, else the embedded default. Raises
// EXMLError when the return's copy is no XML.
std::unique_ptr<TQarnXMLResource> getXMLScreenConfig();
// The document, line by line, as the list of field 2330; the return counts as changed.
void saveXMLScreenConfig(const TQarnXMLResource& config);
// The node's own reportName, else that of the last item of the class in the embedded
// default; empty when none.
QString GetReportName(const TQarnXMLNode& node, const QString& className);

// True unless the attribute reads exactly "false"; false for any other kind.
bool PrefillDataExists(int kind);
bool CheckRolloverPTRKAnswered();
// Sets the attribute of Prefill to "-1" or "0" and stores the configuration.
void ChangeAttributeValueInPrefillNode(const QString& attributeName, bool value);
bool PrePopAttemptedDownload();
// "d/MM/yyyy h:mm:ss tt", the time left out at midnight.
void SetPrePoplastAttemptedDateTime(TDateTime when);
// The attribute of the last Prefill item with the id; empty when none.
QString GetPreFillAttribute(const QString& attributeName, const QString& id);

// The information-only items, found by class (the first match). A Boolean text that does
// not read as one counts as false.
bool GetInformationOnlyHasData(const QString& className);
bool GetInformationOnlyReviewed(const QString& className);
// Stores the configuration also when no item has the class.
void SetInformationOnlyReviewed(const QString& className, bool value);
bool InformationOnlyDataExists();
// Some item has data that is not reviewed.
bool InformationOnlyDataNeedsReview();
// Some item has updated data.
bool InformationOnlyUpdatedDataExists();
