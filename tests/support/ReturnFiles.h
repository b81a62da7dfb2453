// Return files of another income year, as the file layer writes them, for tests that
// read last year's return.
#pragma once

#include <QtCore/QString>

namespace qarn::test {

// Saves the field store to path under the number, with the header of the year.
void WriteReturnOfYear(const QString& path, const QString& tfn, int year);

} // namespace qarn::test
