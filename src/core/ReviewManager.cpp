#include "core/ReviewManager.h"

#include "QarnFramework/Common/RunTime.h"

#include <optional>
#include <vector>

namespace ReviewManagerUnit {

const QString DataPrefix = QStringLiteral("LookupRequiresSave|");

struct TFormClassReviewValidation {
    int intPageIndex = -1;
    QString strError;
};

struct TLookup {
    QString key;
    QString label;
    std::optional<TFormClassReviewValidation> validation;
};

struct TStore {
    QStringList outstanding;
    std::vector<TLookup> lookups;
};

TStore& Store()
{
    static TStore store;
    return store;
}

TLookup* FindLookup(const QString& key)
{
    for (TLookup& lookup : Store().lookups)
        if (lookup.key.compare(key, Qt::CaseInsensitive) == 0)
            return &lookup;
    return nullptr;
}

// An outstanding entry belongs to a label when it is the label or one of its members.
// Both sides ignore letter case, and "Q1" never claims "Q10".
bool BelongsTo(const QString& entry, const QString& label)
{
    if (!entry.startsWith(label, Qt::CaseInsensitive))
        return false;
    return entry.size() == label.size() || entry.at(label.size()) == QLatin1Char('|');
}

bool LabelOutstanding(const QString& label)
{
    if (label.isEmpty())
        return false;
    for (const QString& entry : Store().outstanding)
        if (BelongsTo(entry, label))
            return true;
    return false;
}

bool AddOutstanding(const QString& label)
{
    if (label.isEmpty() || Store().outstanding.contains(label, Qt::CaseInsensitive))
        return false;
    Store().outstanding.append(label);
    return true;
}

int RemoveOutstanding(const QString& label)
{
    if (label.isEmpty())
        return 0;
    return int(Store().outstanding.removeIf([&](const QString& entry) { return BelongsTo(entry, label); }));
}

void SetLookup(const QString& key, const QString& label, std::optional<TFormClassReviewValidation> validation,
               bool keepValidation)
{
    if (TLookup* lookup = FindLookup(key)) {
        lookup->label = label;
        if (!keepValidation)
            lookup->validation = std::move(validation);
        return;
    }
    Store().lookups.push_back({key, label, std::move(validation)});
}

} // namespace ReviewManagerUnit

void TReviewManager::Initialise()
{
    ReviewManagerUnit::Store() = ReviewManagerUnit::TStore();
}

void TReviewManager::AddFormClassLookupItem(const QString& key, const QString& label, int pageIndex,
                                            const QString& errorText)
{
    if (!label.contains(QLatin1Char('|')) && (pageIndex < -1 || errorText.trimmed().isEmpty()))
        throw ENoValidationMessageProvidedException(
            QStringLiteral("qarn Internal Error: No validation error or page index provided for screen class ") + key);
    ReviewManagerUnit::SetLookup(key, label, ReviewManagerUnit::TFormClassReviewValidation{pageIndex, errorText}, false);
}

void TReviewManager::AddDataLookupItem(const QString& dataName, const QString& label)
{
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
    ReviewManagerUnit::Store().outstanding = source ? *source : QStringList();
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
        if (!ReviewManagerUnit::LabelOutstanding(lookup.label))
            continue;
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
