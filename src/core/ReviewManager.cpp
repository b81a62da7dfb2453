/*
 * Keeps two lists in one process-wide store, the lookups from key to label and the labels now
 * outstanding, and answers from them which labels are to be shown. A call with a key first finds
 * its label among the lookups, then adds, tests or removes that label in the outstanding list;
 * data names take the same path once the data prefix is put before them. Counts by folded text are
 * kept in step with the outstanding list, so a test needs no scan of it. A key must be registered
 * or loaded first, since an unknown key gives an empty label, which adds, shows and removes
 * nothing.
 */
#include "core/ReviewManager.h"

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QHash>

#include <optional>
#include <vector>

namespace ReviewManagerUnit {

const QString DataPrefix = QStringLiteral("LookupRequiresSave|");

struct TFormClassReviewValidation {
    int intPageIndex = -1;
    QString strError;
};

// The validation is absent when the key first came in through LoadReviewLookups, and the lodgment
// error list passes over such a lookup.
struct TLookup {
    QString key;
    QString label;
    std::optional<TFormClassReviewValidation> validation;
};

// A text as letter case is ignored when texts are compared: each character folded on
// its own, so that two texts fold alike exactly when they compare alike.
QString Folded(const QString& text)
{
    // ASCII folds to its lower case: labels and keys mostly are ASCII, often lower already.
    qsizetype upper = 0;
    bool ascii = true;
    for (const QChar c : text) {
        ascii = ascii && c.unicode() < 0x80;
        upper += c.unicode() >= 'A' && c.unicode() <= 'Z';
    }
    if (ascii) {
        // Nothing to fold, so the text goes back as it is, sharing its characters instead of
        // copying them.
        if (upper == 0)
            return text;
        QString folded = text;
        for (QChar& c : folded)
            if (c.unicode() >= 'A' && c.unicode() <= 'Z')
                c = QChar(char16_t(c.unicode() + ('a' - 'A')));
        return folded;
    }
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A surrogate pair is folded as the one character it encodes. A surrogate without its
        // partner goes through alone, and the check on i + 1 keeps a trailing one from reading
        // past the end.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            folded.append(QChar(QChar::highSurrogate(f)));
            folded.append(QChar(QChar::lowSurrogate(f)));
        } else {
            folded.append(QChar(char16_t(f)));
        }
    }
    return folded;
}

// A label's outstanding entries are the label itself and its members ("label|..."): each
// entry counts under its whole text and under every part of it that ends before a "|".
template <typename Fn>
void ForEachBelongingLabel(const QString& foldedEntry, Fn&& fn)
{
    // For "q01|item 1" the function is called with "q01" and then with the whole text; for "q01"
    // it is called once.
    for (qsizetype bar = foldedEntry.indexOf(QLatin1Char('|')); bar >= 0; bar = foldedEntry.indexOf(QLatin1Char('|'), bar + 1))
        fn(foldedEntry.left(bar));
    fn(foldedEntry);
}

// The lookups and the outstanding labels, with indexes by folded text: a large pre-fill
// adds and asks about thousands of labels.
struct TStore {
    QStringList outstanding;
    std::vector<TLookup> lookups;
    // Positions, not pointers, because the vector may move its elements as it grows. Lookups are
    // not erased one by one, so a position stays right until the whole store is replaced.
    QHash<QString, size_t> lookupIndex;
    // Folded entry -> how many outstanding entries fold to it.
    QHash<QString, int> outstandingCount;
    // Folded label -> how many outstanding entries belong to it.
    QHash<QString, int> belonging;

    void CountOutstanding(const QString& entry, int step)
    {
        const QString folded = Folded(entry);
        // A count that falls to zero is removed, so that contains() alone tells whether something
        // is outstanding.
        if ((outstandingCount[folded] += step) <= 0)
            outstandingCount.remove(folded);
        ForEachBelongingLabel(folded, [&](const QString& label) {
            if ((belonging[label] += step) <= 0)
                belonging.remove(label);
        });
    }

    void SetOutstanding(const QStringList& entries)
    {
        outstanding = entries;
        // Both counts are rebuilt from nothing. A loaded list may hold the same label twice, which
        // is why entries are counted and not merely noted as present.
        outstandingCount.clear();
        belonging.clear();
        for (const QString& entry : outstanding)
            CountOutstanding(entry, 1);
    }
};

TStore& Store()
{
    static TStore store;
    return store;
}

// The pointer leads into the vector of lookups: use it before another lookup is added or the store
// is replaced.
TLookup* FindLookup(const QString& key)
{
    TStore& store = Store();
    const auto found = store.lookupIndex.constFind(Folded(key));
    return found == store.lookupIndex.cend() ? nullptr : &store.lookups[*found];
}

// An outstanding entry belongs to a label when it is the label or one of its members.
// Both sides ignore letter case, and "Q1" never claims "Q10".
bool BelongsTo(const QString& entry, const QString& label)
{
    if (!entry.startsWith(label, Qt::CaseInsensitive))
        return false;
    // The entry starts with the label, so if the sizes differ there is a character just after it
    // to look at.
    return entry.size() == label.size() || entry.at(label.size()) == QLatin1Char('|');
}

bool LabelOutstanding(const QString& label)
{
    // An entry that is empty or starts with "|" would count under the empty label, so a key
    // without a label must be turned away here.
    return !label.isEmpty() && Store().belonging.contains(Folded(label));
}

bool AddOutstanding(const QString& label)
{
    TStore& store = Store();
    // Only the same whole text blocks the addition: with "Q01|Item 1" outstanding, "Q01" can still
    // be added.
    if (label.isEmpty() || store.outstandingCount.contains(Folded(label)))
        return false;
    store.outstanding.append(label);
    store.CountOutstanding(label, 1);
    return true;
}

int RemoveOutstanding(const QString& label)
{
    TStore& store = Store();
    if (label.isEmpty() || !store.belonging.contains(Folded(label)))
        return 0;
    // The counts are lowered as each entry is dropped, so list and counts agree afterwards.
    // Removing "Q01" from "Q01", "Q01|Item 1" and "Q02" gives 2 and leaves "Q02".
    return int(store.outstanding.removeIf([&](const QString& entry) {
        if (!BelongsTo(entry, label))
            return false;
        store.CountOutstanding(entry, -1);
        return true;
    }));
}

void SetLookup(const QString& key, const QString& label, std::optional<TFormClassReviewValidation> validation,
               bool keepValidation)
{
    TStore& store = Store();
    const QString folded = Folded(key);
    if (const auto found = store.lookupIndex.constFind(folded); found != store.lookupIndex.cend()) {
        TLookup& lookup = store.lookups[*found];
        // A known key keeps its place and its first spelling, so registering it again does not
        // change the registration order.
        lookup.label = label;
        if (!keepValidation)
            lookup.validation = std::move(validation);
        return;
    }
    // The size before the push is the position the new lookup will have.
    store.lookupIndex.insert(folded, store.lookups.size());
    store.lookups.push_back({key, label, std::move(validation)});
}

} // namespace ReviewManagerUnit

void TReviewManager::Initialise()
{
    ReviewManagerUnit::Store() = ReviewManagerUnit::TStore();
}

void TReviewManager::AddFormClassLookupItem(const QString& key, const QString& label, int pageIndex,
                                            const QString& errorText)
{
    // Member labels are exempt, as they are never reported for lodgment. For a group label page -1
    // with a text passes, while page -2 or a text of blanks raises.
    if (!label.contains(QLatin1Char('|')) && (pageIndex < -1 || errorText.trimmed().isEmpty()))
        throw ENoValidationMessageProvidedException(
            QStringLiteral("qarn Internal Error: No validation error or page index provided for screen class ") + key);
    ReviewManagerUnit::SetLookup(key, label, ReviewManagerUnit::TFormClassReviewValidation{pageIndex, errorText}, false);
}

void TReviewManager::AddDataLookupItem(const QString& dataName, const QString& label)
{
    // With page -1 and no text, the label has to be a member label, one with "|" in it; a group
    // label raises here.
    AddFormClassLookupItem(ReviewManagerUnit::DataPrefix + dataName, label, -1, QString());
}

QString TReviewManager::GetReviewLabel(const QString& key)
{
    const ReviewManagerUnit::TLookup* lookup = ReviewManagerUnit::FindLookup(key);
    return lookup ? lookup->label : QString();
}

QString TReviewManager::GetLookupDataPrefixString()
{
    return ReviewManagerUnit::DataPrefix;
}

bool TReviewManager::DisplayReviewLabel(const QString& key)
{
    return ReviewManagerUnit::LabelOutstanding(GetReviewLabel(key));
}

bool TReviewManager::DisplayDataReviewLabel(const QString& dataName)
{
    return DisplayReviewLabel(ReviewManagerUnit::DataPrefix + dataName);
}

bool TReviewManager::MakeReviewLabelVisible(const QString& key)
{
    return ReviewManagerUnit::AddOutstanding(GetReviewLabel(key));
}

bool TReviewManager::MakeDataReviewLabelVisible(const QString& dataName)
{
    return MakeReviewLabelVisible(ReviewManagerUnit::DataPrefix + dataName);
}

int TReviewManager::RemoveReviewLabelVisible(const QString& key)
{
    return ReviewManagerUnit::RemoveOutstanding(GetReviewLabel(key));
}

int TReviewManager::RemoveDataReviewLabelVisible(const QString& dataName)
{
    return RemoveReviewLabelVisible(ReviewManagerUnit::DataPrefix + dataName);
}

void TReviewManager::GetReviewLabelListCopy(QStringList& target)
{
    target = ReviewManagerUnit::Store().outstanding;
}

void TReviewManager::LoadReviewLabels(const QStringList* source)
{
    ReviewManagerUnit::Store().SetOutstanding(source ? *source : QStringList());
}

void TReviewManager::GetReviewLookupListCopy(QStringList& target)
{
    target.clear();
    for (const ReviewManagerUnit::TLookup& lookup : ReviewManagerUnit::Store().lookups) {
        if (!lookup.key.startsWith(ReviewManagerUnit::DataPrefix))
            continue;
        target.append(lookup.key);
        target.append(lookup.label);
    }
}

void TReviewManager::LoadReviewLookups(const QStringList& source)
{
    // Five lines give two pairs, 0 with 1 and 2 with 3. A key already registered takes the loaded
    // label but keeps its page and text.
    for (qsizetype i = 0; i + 1 < source.size(); i += 2)
        ReviewManagerUnit::SetLookup(source.at(i), source.at(i + 1), std::nullopt, true);
}

void TReviewManager::ReviewLabelsValidationErrors(QStringList* target)
{
    if (!target)
        return;
    target->clear();
    for (const ReviewManagerUnit::TLookup& lookup : ReviewManagerUnit::Store().lookups) {
        if (lookup.label.contains(QLatin1Char('|')) || !lookup.validation)
            continue;
        // A group label also counts as outstanding when only one of its members is.
        if (!ReviewManagerUnit::LabelOutstanding(lookup.label))
            continue;
        // Page 7 with the text "Check item" becomes "0007Check item".
        target->append(Format(QStringLiteral("%.4d%s"), {lookup.validation->intPageIndex, lookup.validation->strError}));
        return;
    }
}

QStringList TReviewManager::LookupKeys()
{
    QStringList keys;
    for (const ReviewManagerUnit::TLookup& lookup : ReviewManagerUnit::Store().lookups)
        keys.append(lookup.key);
    return keys;
}

void ReviewLabelsValidationErrors(QStringList* target)
{
    TReviewManager::ReviewLabelsValidationErrors(target);
}
