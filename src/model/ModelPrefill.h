// The stored pre-fill messages as the snapshot's downloaded sections read them. By
// default they come from the segment store the pre-fill folder installs in the core's
// pre-fill hooks (a message id names the field through the configuration's
// "messageSegmentTag"); until it is installed no message is stored.
#pragma once

#include "core/PrefillResponses.h"
#include "core/QarnField.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

// One element of a message list: its values by name; an absent value is not there. A
// value inside a nested element is named by its path ("FundDetails/FundCode"), and a
// nested element that is there is also named alone, with an empty text.
using TModelPrefillItem = TPrefillSegmentValues;

// The readers of the stored messages.
std::optional<QList<TModelPrefillItem>> StoredPrefillList(const QString& messageId, const QString& list);
QString StoredLastDownloaded(const QString& id);
// The return field that keeps the message of the id; 0 for none.
int PrefillMessageField(const QString& messageId);

struct TModelPrefill {
    // (message id, list path) -> the list's elements in message order; nullopt when no
    // message of the id is stored. The path names the elements from the message's root,
    // "/" between them; "Name[i]" is element i (from 0) of a list
    // ("MedicareData/MemberDetails[0]/MedicalExpenses"). A path that is not in the
    // stored message gives an empty list.
    std::function<std::optional<QList<TModelPrefillItem>>(const QString& messageId, const QString& list)> LoadList =
        StoredPrefillList;
    // The "lastDownloaded" text of the pre-fill configuration entry of the id.
    std::function<QString(const QString& id)> LastDownloaded = StoredLastDownloaded;
};

TModelPrefill& ModelPrefill();

// The date part of a message's date or date and time; false when it reads as neither.
bool MessageDate(const QString& text, TDateTime& date);
class TQarnSection;

// The item's value of the name from the element's value of the path; an element that is
// not there clears it.
void SetDownloadedDate(TQarnSection& item, const char* name, const TModelPrefillItem& element, const char* path);
void SetDownloadedText(TQarnSection& item, const char* name, const TModelPrefillItem& element, const char* path);
// A downloaded section's DateDownloaded: the entry's "lastDownloaded" as a date and time
// in the fixed format, cleared when it reads as none.
void LoadDateDownloaded(TQarnDateTimeField& value, const QString& id);
