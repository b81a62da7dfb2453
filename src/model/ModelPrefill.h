// The stored pre-fill messages as the snapshot's downloaded sections read them. By
// default they come from the segment store the pre-fill folder installs in the core's
// pre-fill hooks (a message id names the field through the configuration's
// "messageSegmentTag"); until it is installed no message is stored.
#pragma once

#include "core/PrefillResponses.h"
#include "core/QarnField.h"
#include "model/SectionDesc.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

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
// The entry's "lastDownloaded" as a date and time; false when it reads as none.
bool DownloadedOn(const QString& id, TDateTime& date);

// The print-ready conversions of downloaded values, one routine each (TDownload).
// An amount's decimal text with "###,###,##0.00"; a text that is no number is shown as
// it stands.
QString DownloadedMoney(const QString& decimal);
QString DownloadedMoney(double value);
// Whether the element holds the path with a number, and its value.
bool DownloadedAmount(const TModelPrefillItem& element, const char* path, double& value);
// Whether the element holds the path with an amount above zero (an amount of exactly 0
// reads as the entered-zero marker, which is not above zero).
bool DownloadedAmountAboveZero(const TModelPrefillItem& element, const char* path);
void SetDownloadedMoney(TQarnSection& item, const char* name, const TModelPrefillItem& element, const char* path);
// Every Downloaded value of the item's table from the element, in table order.
void FillDownloadedValues(TQarnSection& item, const TModelPrefillItem& element);

// The start of a downloaded collection's load: empties it, reads the list of the message
// and, when the list has entries, sets DateDownloaded and gives them; nullopt when
// there is nothing to read. dateWhenStored sets the date as soon as a message is stored.
std::optional<QList<TModelPrefillItem>> StartDownloadedList(TQarnSection& self, const QString& id,
                                                            const QString& list, bool dateWhenStored = false);
// A collection that takes every entry by its item table.
void LoadDownloadedCollection(TQarnSection& self, const QString& id, const QString& list);
// The record at the path of the stored message; nullopt when the message or the record
// is not there.
std::optional<TModelPrefillItem> DownloadedRecord(const QString& id, const QString& path);

// Company names joined for a sentence: "A", "A and B", "A, B and C"; empty for none.
QString GetBuybackCompanyString(const QStringList& companies);
// The agency's text made safe to stand in the markup the reports render: "<", ">" and
// "&" become their entities, so it stays text.
QString EscapeMarkup(const QString& text);

// The agency's web address inside report texts: a setting, a plain host and path.
QString AgencyWebAddress();

// The own values of a downloaded collection that has only its date.
extern const TValueDesc DownloadedDateValues[1];

// A downloaded collection and its item class: "T" section "Collection" of "T" section,
// loaded by load in the pre-fill data load.
#define QARN_DOWNLOADED_SECTION(section, collectionValues, values, load)                                         \
    const TClassDesc section##Item = {"T" #section, TShape::Item, values, CountOf(values), nullptr, {}, {},     \
                                      nullptr};                                                                 \
    const TClassDesc section##Collection = {"T" #section "Collection", TShape::Collection, collectionValues,     \
                                            CountOf(collectionValues), "T" #section, {}, {nullptr, load}, nullptr};
