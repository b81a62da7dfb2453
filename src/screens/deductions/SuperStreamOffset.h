// The super income stream offset (T2): the code-B test of a stream, the most a stream's
// offset may be and the leave check of a row, from the taxpayer's date of birth and the
// row's cells as the grid holds them.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>

namespace SuperStreamOffset {

// One row of list 408.
struct TStreamRow {
    QString description;
    QString taxed;
    QString untaxed;
    QString code;
    QString offset;
};

extern const QString CodeBMessage;

// A cell has a value when it is neither blank nor "0".
bool HasValue(const QString& cell);
// The code's letter, upper case; empty when blank.
QString CodeLetter(const TStreamRow& row);
// A disability benefit needs a taxed element (or, for one 60 or older all year, either
// element).
bool AllowsCodeB(TDateTime birth, const TStreamRow& row);
// The most the row's offset may be, one dollar over the percentages.
double MaximumOffset(TDateTime birth, const TStreamRow& row);

enum class TRowCheck : uint8_t { Passes, CodeB, PreservationAge, UntaxedUnder60, AboveMaximum };
// The first rule the row breaks, in the order of the leave check.
TRowCheck CheckRow(TDateTime birth, const TStreamRow& row);
// The message of a broken rule (the maximum names the row's description).
QString RowMessage(TRowCheck check, const TStreamRow& row);

// After the item: the spouse contributions offset (T3), at its spouse question when
// spouse details are entered, else at its end.
int NextItemPage();

} // namespace SuperStreamOffset
