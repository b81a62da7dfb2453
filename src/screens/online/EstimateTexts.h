// The value texts of the tax estimate, checklist and low income super contribution
// pages, and the row height of the error and review lists: plain functions of the
// values, so that the rules are checked without a screen.
#pragma once

#include <QtCore/QString>

namespace EstimateTexts {

// Page 8101: the text of a field value in the estimate (taxable income 695 without
// cents; 695, 664, 671 and 675 with "$"; a negative value as its size and " /L"; an
// amount of 0 blank except on the totals 664, 671 and 675; 692 with a leading blank).
QString AssessValueText(int tag, double value);
// Page 8102: an offset "0.00", blank when 0.
QString OffsetValueText(double value);
// Page 8203: as page 8101, but "$" on 695 and 675 only, " /l" and 675 the only total.
QString CheckListValueText(int tag, double value);

// The height of a list row whose text is textWidth wide in a list listWidth wide: one
// 14-pixel line per wrap at listWidth - 107, plus 7.
int ErrorRowHeight(double textWidth, int listWidth);

// The low income super contribution for the concessional contributions typed (empty:
// none): 15 %, at least 10 and at most 500.
double LiscEntitlement(const QString& contributions);
// "$" and the estimate with cents; "$" alone when there is none.
QString LiscEstimateText(double estimate);

} // namespace EstimateTexts
