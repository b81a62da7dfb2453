/*
 * Fetches one cell of a stored worksheet by kind, record number and field, and converts it to the
 * wanted type. The two text routines work on plain values and touch no worksheet.
 */
#include "cgt/CGTWorksheetReads.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcFieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace CGTWorksheetReads {

// A missing cell also gives 0, so the result cannot tell it from a stored 0.
double Val(int kind, int number, int field)
{
    const TDataRecord* cell = CalcFieldQueries::WorksheetCell(kind, number, field);
    return cell ? GetDataRecVal(*cell) : 0;
}

QString Str(int kind, int number, int field)
{
    const TDataRecord* cell = CalcFieldQueries::WorksheetCell(kind, number, field);
    return cell ? GetDataRecStr(*cell) : QString();
}

bool Checked(int kind, int number, int field)
{
    return CalcFieldQueries::CellChecked(CalcFieldQueries::WorksheetCell(kind, number, field));
}

double Number(const QString& text)
{
    double value = 0;
    return TryStrToFloat(text.trimmed(), value) ? value : 0;
}

// Ten is a minimum width: 1234 gets six leading spaces, while a number of more than ten characters
// is kept whole and breaks the alignment.
QString Padded(double value) { return QStringLiteral("%1").arg(qint64(MoneyMath::Round(value)), 10); }

} // namespace CGTWorksheetReads
