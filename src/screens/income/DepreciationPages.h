// What the pages after the depreciating asset page share: the banner by worksheet kind.
#pragma once

#include <QtCore/QString>

namespace Depreciation {

constexpr int FirstRentalKind = 1725;
constexpr int LastRentalKind = 1824;

// The banner of the cost elements and summary pages for the kind; screens 1 to 53 of
// question 17 keep the business item's banner.
QString PageCaption(int kind);
// The caption, or the business item's banner on screens 1 to 53 of question 17.
QString BannerCaption(const QString& caption);

// A rental property's ownership percentage as typed: the number before a "%"; other
// text is no number.
bool ReadPercentage(const QString& typed, double& value);

} // namespace Depreciation
