/*
 * Works out the data state of a tag on the first request and returns that stored state from then
 * on.
 */
#include "screens/income/uQuestionReviewedCache.h"

const TQuestionReviewed* TQuestionReviewedCache::GetReviewedFromCache(const QString& tag) const
{
    // Tags must match in case too, so "Item1" and "item1" would get an entry each.
    for (const auto& entry : fList)
        if (entry->FTag == tag)
            return entry.get();
    return nullptr;
}

TTaxQuestionDataState TQuestionReviewedCache::GetDataState(const QString& tag)
{
    if (const TQuestionReviewed* cached = GetReviewedFromCache(tag))
        return cached->FState;
    auto entry = std::make_unique<TQuestionReviewed>();
    entry->FTag = tag;
    entry->FState = DataStateOfTaxQuestion(StrToTaxQuestion(tag));
    const TTaxQuestionDataState state = entry->FState;
    fList.push_back(std::move(entry));
    return state;
}
