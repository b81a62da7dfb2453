/*
 * Answers small questions about the return by reading the field and worksheet stores at each call;
 * nothing is cached here, so an answer changes with the stored data. The spouse questions share
 * one helper that takes the full-year tick first and a date test second. The worksheet readers go
 * through one attribute call and accept only the type they expect, and the amount helpers differ
 * mainly in how they treat the entered zero.
 */
#include "core/FieldCatalogue.h"
#include "core/ReturnPredicates.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "core/CalcHooks.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/PrefillItems.h"
#include "core/WorksheetStore.h"

#include <QtCore/QVariant>

namespace ReturnPredicatesUnit {

constexpr int SpouseDied = 1312;
constexpr int CentrelinkField = 2026;
constexpr int FTBStopField = 1281;
constexpr int64_t PartYearBase = 13464;
constexpr int64_t PartYearRest = 4736;

// 266 ticked, or the test holds for the spouse period; false when either end of the
// period is empty or no date.
bool FullYearOrPeriod(bool (*test)(TDateTime from, TDateTime to))
{
    // The tick wins before any date is read, so leftover or unreadable dates cannot turn the
    // answer false.
    if (FieldChecked(SpouseFullYearField))
        return true;
    const QString fromText = Trim(GetFieldStr(SpouseFromField));
    const QString toText = Trim(GetFieldStr(SpouseToField));
    TDateTime from = 0, to = 0;
    if (fromText.isEmpty() || toText.isEmpty() || !TryStrToDate(fromText, from) || !TryStrToDate(toText, to))
        return false;
    return test(from, to);
}

double NumberOf(const QVariant& value)
{
    // Only a stored double counts: an integer or a numeric text gives 0 rather than being
    // converted.
    return value.typeId() == QMetaType::Double ? value.toDouble() : 0;
}

void RemoveAndTrim(QString& text, const QString& mark)
{
    text.remove(mark, Qt::CaseInsensitive);
    text = Trim(text);
}

} // namespace ReturnPredicatesUnit

bool IsSpouseThereOn30June()
{
    return ReturnPredicatesUnit::FullYearOrPeriod([](TDateTime from, TDateTime to) {
        const TDateTime yearEnd = StrToDate(EndTaxYear);
        return from <= yearEnd && to >= yearEnd;
    });
}

bool IsSpouseThereOn30JuneOrPassedAway()
{
    return IsSpouseThereOn30June() || FieldChecked(ReturnPredicatesUnit::SpouseDied);
}

bool IsSpouseTherePartYearOrFullYear()
{
    return ReturnPredicatesUnit::FullYearOrPeriod(
        [](TDateTime from, TDateTime to) { return from >= StrToDate(StartTaxYear) && to <= StrToDate(EndTaxYear); });
}

bool CentrelinkDownloaded() { return !Trim(GetFieldStr(ReturnPredicatesUnit::CentrelinkField)).isEmpty(); }

void ShowChangeSpouseDateOfBirthMessage()
{
    qarnMessageDlg(QStringLiteral("If your spouse's date of birth you have entered is incorrect, you can change it "
                                  "after you have completed this item by selecting 'Personal details' from the Menu "
                                  "bar and then choosing 'Did you have a spouse at any time during 2014\u201315'."),
                   mtCustom, mbOK, 0, QarnCaption);
}

double GetWorksheetDoubleField(int kind, int index, int field)
{
    QVariant value;
    GetWorkSheetSingletonAttribute(kind, index, field, value);
    const double number = ReturnPredicatesUnit::NumberOf(value);
    // EnteredZero stands for a zero that was entered; turned into 0 here, it adds nothing to the
    // sums of GetWorksheetTotal.
    return number == EnteredZero ? 0 : number;
}

void GetWorksheetStringField(int kind, int index, int field, QString& text)
{
    QVariant value;
    GetWorkSheetSingletonAttribute(kind, index, field, value);
    text = value.typeId() == QMetaType::QString ? value.toString() : QString();
}

double GetWorksheetTotal(int kind, int field)
{
    double total = 0;
    const int count = WorkSheetRecCount(kind);
    for (int index = 0; index < count; ++index)
        total += GetWorksheetDoubleField(kind, index, field);
    return total;
}

bool IsWorksheetTotalNull(int kind, std::initializer_list<int> fields)
{
    const int count = WorkSheetRecCount(kind);
    for (int index = 0; index < count; ++index)
        for (int field : fields) {
            // A fresh value for each field, so one that the call leaves unset stays invalid
            // instead of keeping the previous field's.
            QVariant value;
            GetWorkSheetSingletonAttribute(kind, index, field, value);
            // A stored entered zero is a valid value and makes the answer false, although
            // GetWorksheetTotal counts it as 0.
            if (value.isValid())
                return false;
        }
    return true;
}

void FormatDate(const IPrefillItem* item, QString& text)
{
    // Every date field holds this form, whatever pattern another routine passed around.
    text = item ? DateToStr(GetDateOnly(item), QStringLiteral("dd/mm/yyyy")) : QString();
}

TDateTime GetDateOnly(const IPrefillItem* item) { return item ? DateOf(item->DateTimeValue()) : 0; }

bool ValueIsGreaterThanZero(double x) { return x > EnteredZero; }

bool MonetaryItemExistsAndIsGreaterThanZero(const IPrefillItem* item)
{
    return item && ValueIsGreaterThanZero(GetDouble(item->DecimalValue()));
}

double GetTagPosValue(int field) { return GetPosValue(GetFieldVal(field, true)); }

double GetPosValue(double x) { return x < 0 ? 0 : x; }

double GetUnder18ExceptedIncome()
{
    const int field = ExceptedNetIncomeField;
    // The false keeps the entered zero, where GetTagPosValue passes true to read it as 0.
    return IsNULL(field) ? 0 : GetFieldVal(field, false);
}

double GetUnder18EligibleIncome() { return CalcHooks().GetTaxableIncome() - GetUnder18ExceptedIncome(); }

double PartYearResidentCalc(int months)
{
    namespace U = ReturnPredicatesUnit;
    // In whole numbers: a fraction of a twelfth must not raise the dollar.
    const int64_t twelfths = U::PartYearBase * 12 + int64_t(months) * U::PartYearRest;
    // Adding 11 before the whole-number division rounds up: 5 months give 161568 + 23680 = 185248
    // twelfths, and 185259 / 12 is 15438; 12 months give exactly 18200.
    return double((twelfths + 11) / 12);
}

bool PageInCGTRange(int pageIndex)
{
    return pageIndex == 2002 || (pageIndex >= 2004 && pageIndex <= 2098) || (pageIndex >= 2100 && pageIndex <= 2119)
        || (pageIndex >= 2121 && pageIndex <= 2199);
}

void StripRolloverText(const QString& name, QString& text)
{
    namespace U = ReturnPredicatesUnit;
    text = name;
    // Nine characters is the length of the shortest mark, so a shorter name cannot hold one; it is
    // returned untrimmed.
    if (name.size() < 9)
        return;
    // The whole mark goes first; taking out "(ROLLOVER" before it would leave a lone ")" behind.
    // The two cut-off forms follow, and a bare ROLLOVER without a bracket stays.
    U::RemoveAndTrim(text, QStringLiteral("(ROLLOVER)"));
    U::RemoveAndTrim(text, QStringLiteral("(ROLLOVER"));
    U::RemoveAndTrim(text, QStringLiteral("ROLLOVER)"));
}

int GetFTBPrevScreenStop()
{
    const int field = ReturnPredicatesUnit::FTBStopField;
    if (IsNULL(field))
        return -1;
    // Text that is no whole number gives -1 as well, the same as a null field.
    return StrToIntDef(Trim(GetFieldStr(field)), -1);
}

void QarnInfo(const QString& text) { qarnMessageDlg(text, mtInformation, mbOK, 0, QarnCaption); }
