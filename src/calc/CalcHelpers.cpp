/*
 * Adds up fixed sets of fields into income, losses, deductions and taxable income, and answers the
 * date, age and worksheet questions other calculations share. The totals read the fields as they
 * stand, so the routines that fill those fields must have run first. Sums are built in MoneyMath
 * amounts and turned back into dollars at the end. The date routines work on whole days and fall
 * back to a default for a missing date.
 */
#include "calc/CalcHelpers.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/MessageDlg.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"

#include <QtCore/QDir>

#include <cmath>

namespace CalcHelpersUnit {

// Several of these are results of the income totals, among them 42 to 54 (gross per payer), 56,
// 58, 60, 65, 71, 73, 203 and 205. A field added here must not already be part of another one in
// the list, or it counts twice.
constexpr int IncomeFields[] = {42,  45,  48,  51,  54,  56,  58,  60,  65,  67,  71,  386, 73,  75,  76,  77,  150, 155,
                                387, 163, 164, 392, 167, 174, 180, 183, 186, 187, 189, 190, 199, 200, 203, 205, 2006};
constexpr int LossFields[] = {208, 209};
constexpr int DeductionFields[] = {81, 83, 84, 86, 88, 1304, 1334, 89, 90, 92, 93, 211, 214, 216, 217};

// The Australian annuities and pensions worksheets.
constexpr int AnnuityWorksheetKind = 1675;

template <size_t N>
double SumSkippingZeroMarks(const int (&fields)[N])
{
    MoneyMath::TAmount sum;
    for (int field : fields) {
        const double raw = GetFieldVal(field, false);
        // The raw read is needed to recognise the two zero marks, which are compared exactly; a
        // mark is left out of the sum, so it adds no fraction of a cent.
        if (raw == CalcFieldQueries::CalculatedZero || raw == EnteredZero)
            continue;
        sum += MoneyMath::FromDollars(GetFieldVal(field, true));
    }
    return MoneyMath::ToDollars(sum);
}

// The last stored cell of the field in worksheet index + 1 of the annuity kind whose
// kind is one of the wanted ones.
const TDataRecord* AnnuityCell(int index, int field, TDataType kindA, TDataType kindB)
{
    const TWorksheetList* list = WorksheetList(AnnuityWorksheetKind);
    if (!list)
        return nullptr;
    const TDataRecord* found = nullptr;
    // Callers count worksheets from 0, the store from 1. The walk goes on after a match, so the
    // last one wins.
    list->ForEachOf(index + 1, [&](const TWorksheetRec& rec) {
        if (rec.Field == field && (rec.Cell.DataType == kindA || rec.Cell.DataType == kindB))
            found = &rec.Cell;
    });
    return found;
}

} // namespace CalcHelpersUnit

int64_t TruncDouble(double x)
{
    // The whole part of the value's decimal text: a sum a hair below a whole number is it.
    return MoneyMath::Trunc(x);
}

double GetTotalIncome() { return CalcHelpersUnit::SumSkippingZeroMarks(CalcHelpersUnit::IncomeFields); }

double GetTotalLosses() { return CalcHelpersUnit::SumSkippingZeroMarks(CalcHelpersUnit::LossFields); }

double GetTotalDeductions() { return CalcHelpersUnit::SumSkippingZeroMarks(CalcHelpersUnit::DeductionFields); }

// Losses are held as positive amounts and subtracted. There is no floor: income 10,000, deductions
// 8,000 and losses 5,000 give -3,000.
double GetTaxableIncome() { return GetTotalIncome() - GetTotalDeductions() - GetTotalLosses(); }

double ZeroIfZeroValue(double x) { return x == EnteredZero ? 0 : x; }

bool CalculateIntersectionOfDateRanges(TDateTime& start, TDateTime& end, TDateTime startA, TDateTime endA,
                                       TDateTime startB, TDateTime endB)
{
    // The time of day is dropped first, so ranges that only share a day still overlap: 1 to 10
    // July and 10 to 20 July give 10 to 10 July and true. start and end are written even when the
    // result is false.
    startA = std::trunc(startA);
    endA = std::trunc(endA);
    startB = std::trunc(startB);
    endB = std::trunc(endB);
    start = startA > startB ? startA : startB;
    end = endA < endB ? endA : endB;
    return end >= start;
}

int NumberOfDaysSpouseIsDependent()
{
    const TDateTime yearStart = TaxYearStart();
    const TDateTime yearEnd = TaxYearEnd();
    TDateTime start = 0;
    TDateTime end = 0;
    if (!CalculateIntersectionOfDateRanges(start, end, GetFieldDateDefault(SpouseFromField, yearStart), GetFieldDateDefault(SpouseToField, yearEnd),
                                           GetFieldDateDefault(467, yearStart), GetFieldDateDefault(468, yearEnd)))
        return 0;
    // Both ends count: 1 to 10 July is a difference of 9 and gives 10 days.
    return int(end - start) + 1;
}

double GetSum(const QList<int>& fields, int count)
{
    MoneyMath::TAmount sum;
    // A count beyond the end of the list is cut to its size; a negative count sums nothing.
    const int n = count < int(fields.size()) ? count : int(fields.size());
    for (int i = 0; i < n; ++i)
        sum += MoneyMath::FromDollars(GetFieldVal(fields.at(i), true));
    return MoneyMath::ToDollars(sum);
}

void RInc(double& value, double x) { value += x; }

void RDec(double& value, double x) { value -= x; }

double ClientAge(TDateTime date)
{
    const QString text = GetFieldStr(DateOfBirthField).trimmed();
    if (text.isEmpty())
        return 0;
    // A date of birth from an old file, rollover or pre-fill may be no date: no age.
    TDateTime birth = 0;
    if (!TryStrToDate(text, birth))
        return 0;
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    DecodeDate(birth, y1, m1, d1);
    DecodeDate(date, y2, m2, d2);
    int months = m2 - m1;
    int years = y2 - y1;
    // Born in October 1960, at a date in February 2020: 60 years less one and -8 + 12 months give
    // 59 and 4/12. The day matters only within the birth month: born 15 March 1960, 10 March 2020
    // gives 59 and 11/12.
    if (m2 < m1) {
        --years;
        months += 12;
    } else if (m2 == m1 && d2 < d1) {
        --years;
        months = 11;
    }
    return years + months / 12.0;
}

bool DateIsBefore60Birthday(TDateTime date)
{
    const TDateTime birth = GetFieldDateDefault(DateOfBirthField, 0);
    // The birthday itself is no longer before it, so the result there is false.
    return date < IncYear(birth, 60);
}

bool QarnWarn(const QString& message, const QString& caption, bool yesNo)
{
    const int answer = qarnMessageDlg(message, mtWarning, yesNo ? mbYesNo : mbOKCancel, false, false, caption, 0);
    return answer == mrYes || answer == mrOk;
}

void GetWorksheetStringField(int index, int field, QString& text)
{
    const TDataRecord* cell = CalcHelpersUnit::AnnuityCell(index, field, dtString, dtSmallStr);
    text = cell ? GetDataRecStr(*cell) : QString();
}

double GetWorksheetDoubleField(int index, int field)
{
    // Only the two currency types match; a cell of type dtNumeric gives 0. An entered zero comes
    // back as stored, not as 0.
    const TDataRecord* cell = CalcHelpersUnit::AnnuityCell(index, field, dtCurrency, dtCurrencyCnt);
    return cell ? cell->Value() : 0;
}
