// The stored pre-fill messages as the snapshot's downloaded sections read them. The
// pre-fill folder installs the reader; until then, and in tests that install nothing,
// no message is stored.
#pragma once

#include "core/QarnField.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

// One element of a message list: its values by name; an absent value is not there. A
// value inside a nested element is named by its path ("FundDetails/FundCode"), and a
// nested element that is there is also named alone, with an empty text.
using TModelPrefillItem = QHash<QString, QString>;

struct TModelPrefill {
    // (message id, list path) -> the list's elements in message order; nullopt when no
    // message of the id is stored. The path names the elements from the message's root,
    // "/" between them; "Name[i]" is element i (from 0) of a list
    // ("MedicareData/MemberDetails[0]/MedicalExpenses"). A path that is not in the
    // stored message gives an empty list.
    std::function<std::optional<QList<TModelPrefillItem>>(const QString& messageId, const QString& list)> LoadList =
        [](const QString&, const QString&) { return std::optional<QList<TModelPrefillItem>>(); };
    // The "lastDownloaded" text of the pre-fill configuration entry of the id.
    std::function<QString(const QString& id)> LastDownloaded = [](const QString&) { return QString(); };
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
