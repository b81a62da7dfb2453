// The review-label store: which review labels are outstanding, and which screen class
// (or which piece of downloaded data) belongs to which label. A label is a group label
// ("Q01") or a member label, the group label, "|" and a member name ("Q01|Item 1 -
// Table"). A key is a screen class name, or the data prefix followed by a data name.
// Keys and labels compare without regard to letter case. The shell shows the labels.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <stdexcept>

// Registering a group label without its validation page and text.
class ENoValidationMessageProvidedException : public std::runtime_error {
public:
    explicit ENoValidationMessageProvidedException(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

class TReviewManager {
public:
    TReviewManager() = delete;

    // Both lists emptied.
    static void Initialise();

    // Registers or replaces the key's label with its validation page (-1: none) and the
    // item's text for the lodgment error list. Raises for a group label with a page
    // below -1 or a blank text.
    static void AddFormClassLookupItem(const QString& key, const QString& label, int pageIndex, const QString& errorText);
    // The data prefix followed by the data name, with page -1 and no text.
    static void AddDataLookupItem(const QString& dataName, const QString& label);
    // The label registered for the key; empty when none.
    static QString GetReviewLabel(const QString& key);
    static QString GetLookupDataPrefixString();

    // The key's label is outstanding: the label itself, or one of its members, is in the
    // outstanding list. False for a key without a label.
    static bool DisplayReviewLabel(const QString& key);
    static bool DisplayDataReviewLabel(const QString& dataName);
    // Adds the key's label unless it is empty or already there; true when it was added.
    static bool MakeReviewLabelVisible(const QString& key);
    static bool MakeDataReviewLabelVisible(const QString& dataName);
    // Removes the key's label and every member of it; the number of entries removed.
    static int RemoveReviewLabelVisible(const QString& key);
    static int RemoveDataReviewLabelVisible(const QString& dataName);

    // The outstanding labels, in the order added (kept in ReviewLabelsField).
    static void GetReviewLabelListCopy(QStringList& target);
    // Replaces the outstanding labels; nullptr empties them.
    static void LoadReviewLabels(const QStringList* source);
    // The data lookups as key and label lines (kept in ReviewLookupsField).
    static void GetReviewLookupListCopy(QStringList& target);
    // Key and label lines back in; a last unpaired line is ignored. No validation data.
    static void LoadReviewLookups(const QStringList& source);

    // At most one line: of the outstanding group labels that carry validation data, the
    // first registered, as its page index in four digits followed by its text.
    static void ReviewLabelsValidationErrors(QStringList* target);

    // The registered keys in registration order.
    static QStringList LookupKeys();
};

// What validation calls before lodgment.
void ReviewLabelsValidationErrors(QStringList* target);
