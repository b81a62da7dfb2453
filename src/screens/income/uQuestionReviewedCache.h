// The data state of each item, worked out once per visit of the income summary: an item
// may hold no data, data still awaiting review, or reviewed data.
#pragma once

#include "core/TaxQuestions.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

struct TQuestionReviewed {
    QString FTag;
    TTaxQuestionDataState FState = tqdsNoData;
};

class TQuestionReviewedCache {
public:
    // The cached entry of exactly that tag; nullptr when there is none.
    const TQuestionReviewed* GetReviewedFromCache(const QString& tag) const;
    // The cached state, or the state of the item named by tag (found ignoring case)
    // worked out now and cached.
    TTaxQuestionDataState GetDataState(const QString& tag);

private:
    std::vector<std::unique_ptr<TQuestionReviewed>> fList;
};
