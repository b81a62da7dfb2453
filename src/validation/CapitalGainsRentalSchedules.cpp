/*
 * Runs the edit checks of two worksheet schedules and puts the failures on the error list. The
 * capital gains pass runs a table of named rules once, then walks its worksheet records and tests
 * each through the field store. The rental pass hands each record's cells to a short-lived checker
 * that reads them in place, without going through the field store. Most rental failures pass
 * through one helper that stops adding when the list is full; the capital gains checks call
 * AddErrStr directly.
 */
#include "validation/SchedulePasses.h"

#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "QarnFramework/Common/RunTime.h"
#include "validation/VError01.h"
#include "validation/WorksheetWalk.h"

namespace CapitalGainsRentalSchedulesUnit {

using PassNotation::Display;
using PassNotation::L;
using PassNotation::Z;

constexpr int CapitalGainsKind = 2224;
constexpr int CapitalGainsPage = 2001;
constexpr int RentalKind = 4;
constexpr int RentalPage = 2401;

// The capital gains schedule's edit rules, in the order they run.
const PassNotation::TEditRule CapitalGainsRules[] = {
    {"V2627", 1396}, {"V2628", 1397}, {"V2646", 1715}, {"V2647", 1398}, {"V2648", 1399}, {"V2649", 1405},
    {"V2650", 1406}, {"V2651", 1407}, {"V2652", 1408}, {"V2653", 1440}, {"V2654", 1446}, {"V2655", 1454},
    {"V2656", 1455}, {"V2657", 1459}, {"V2658", 1460}, {"V2659", 1461}, {"V2660", 1519}, {"V2661", 1520},
    {"V2662", 1521}, {"V2663", 1522}, {"V2664", 1523}, {"V2665", 1524}, {"V2666", 1525}, {"V2667", 1533},
    {"V2668", 1534}, {"V2669", 1535}, {"V2673", 1537}, {"V2675", 0},    {"V2677", 1538}, {"V2681", 1539},
    {"V2682", 1540}, {"V2773", 1716},
};

// The one code field of a capital gains record; the others hold amounts.
constexpr int ExemptionCodeField = 743;
// Twelve digits: 999,999,999,999 passes and 1,000,000,000,000 is reported.
constexpr double MaxGainsAmount = 999999999999.0;

// Reads the current record from the field store, so it has to run inside the worksheet walk. The
// label is the same for all failures and does not tell which field failed.
void CapitalGainsRecord()
{
    const QString label = L("Capital gains schedule");
    for (int f = 711; f <= 747; ++f) {
        // Skipped because its text is no amount; InvalidText tests it after the loop.
        if (f == ExemptionCodeField)
            continue;
        if (Z(f) > MaxGainsAmount)
            AddErrStr(5107, CapitalGainsPage, HelpContextOfMessage(5107), 0, label);
        // Judges the display text where the test above judges the value, so one field can fail
        // both.
        if (V23Fail(Display(f)))
            AddErrStr(5122, CapitalGainsPage, HelpContextOfMessage(5122), 0, label);
    }
    if (InvalidText(GetFieldStr(ExemptionCodeField)))
        AddErrStr(5109, CapitalGainsPage, HelpContextOfMessage(5109), 0, label);
}

// The help topic follows from the message number, so callers give just the message and, where
// needed, a label and an alternative text number.
void Fail(int msg, const QString& label = QString(), int alt = 0)
{
    // Checking goes on when the list is full; only the adding stops.
    if (ErrorListFull())
        return;
    AddErrStr(msg, RentalPage, HelpContextOfMessage(msg), alt, label);
}

struct TText {
    // Limit is read for AddressLengths alone; AddressTexts puts 0 there and its loop ignores it.
    int Field;
    int Limit;
    const char* Prefix;
};

const TText AddressLengths[] = {
    {710, 38, "Rental w/s - address 1 - "},
    {711, 38, "Rental w/s - address 2 - "},
    {712, 27, "Rental w/s - address suburb - "},
    {713, 3, "Rental w/s - address state - "},
    {714, 4, "Rental w/s - address postcode - "},
};

struct TMandatory {
    int Field;
    int Alt;
    const char* Label;
};

const TMandatory Mandatory[] = {
    {748, 15352, "Rental w/s - address 1"},
    {712, 15352, "Rental w/s - suburb"},
    {713, 15352, "Rental w/s - state"},
    {714, 15352, "Rental w/s - postcode"},
};

const TText AddressTexts[] = {
    {710, 0, "Rental w/s - Address 1 - "},
    {711, 0, "Rental w/s - Address 2 - "},
    {712, 0, "Rental w/s - Suburb - "},
    {713, 0, "Rental w/s - State - "},
};

// The schedule's lines A to V, then field 743.
template <typename Fn>
void EachLineAmount(Fn&& fn)
{
    // 22 fields for 22 letters: 717 is line A and 738 is line V. Net rent, field 740, is left out
    // because it may be negative and has its own tests.
    for (int f = 717; f <= 738; ++f)
        fn(f);
    fn(743);
}

// The rules read a record in place, each field once: a return may hold a thousand
// properties and is checked again on every summary page.
class TRentalRecord {
public:
    explicit TRentalRecord(const TRecordCells& cells) : r(cells) {}

    // Runs the tests in rising message number, so failures come out grouped by test and not by
    // field. No test ends the run, and one field can add several lines.
    void Check() const
    {
        for (const TText& t : AddressLengths) {
            if (r.Display(t.Field).size() > t.Limit)
                Fail(5107, L(t.Prefix) + r.Display(t.Field));
        }
        // Rounded first: 99.4 weeks pass as 99, 99.6 fail as 100.
        if (MoneyMath::Round(r.Val(716)) > 99)
            Fail(5107, L("Rental w/s - weeks rented  - ") + r.Display(716));
        EachLineAmount([this](int f) {
            if (r.Val(f) > 99999999)
                Fail(5107, Shown(f));
        });
        // A profit may have ten digits but a loss eight: -99,999,999 passes, -100,000,000 is
        // reported.
        if (r.Val(740) > 9999999999.0 || r.Val(740) < -99999999)
            Fail(5107, Shown(740));
        for (const TMandatory& m : Mandatory) {
            if (r.Null(m.Field))
                Fail(5116, L(m.Label), m.Alt);
        }
        if (IsDateNull(r.Str(715)))
            Fail(5116, L("Rental w/s - date first rented"), 15353);
        if (r.Null(716))
            Fail(5116, L("Rental w/s - no. of weeks rented"), 15354);
        if (r.Null(717))
            Fail(5116, L("Rental w/s - Rental income"), 15398);
        if (r.Null(740))
            Fail(5116, L("Rental w/s - Net rent"));
        EachLineAmount([this](int f) {
            if (r.DisplayNotDigits(f))
                Fail(5122, Shown(f));
        });
        // An empty state already got 5116 above; the presence guard avoids a second line for it.
        // The postcode and weeks tests below do the same.
        if (!r.Null(713) && !StateVerified(r.Str(713)))
            Fail(5135, L("Rental Address State"), 15247);
        if (!r.Null(714) && !PostCodeVerified(r.Str(714)))
            Fail(5135, L("Rental Address Postcode"), 15248);
        if (r.DisplayNotInteger(740))
            Fail(5138, Shown(740));
        if (!r.Null(714) && !IsNumeric(r.Display(714)))
            Fail(5143, L("Rental Address Postcode"));
        if (!r.Null(716) && !IsNumeric(r.Display(716)))
            Fail(5143, L("No. of weeks rented"));
        for (const TText& t : AddressTexts) {
            if (InvalidAddressText(r.Str(t.Field)))
                Fail(5188, L(t.Prefix) + r.Display(t.Field), 15397);
        }
        // To the cent: the shares are whole cents, their binary sum need not be.
        if (!SameInCents(r.Val(740, true), NetRentOfShares()))
            Fail(5304);
        // No country field: an Australian address.
        if (ContainsNumerics(r.Str(712)))
            Fail(5347, L("Rental worksheet"));
        if (IsState(r.Str(712)))
            Fail(5348, L("Rental worksheet"));
        // Goes through AddVError and not Fail, so the full-list test is not made here.
        if (ContainsCareOfLine1(r.Str(710)))
            AddVError(L("V1213"), RentalPage, 426, L("Rental w/s - address 1 - ") + r.Display(710));
        if (ContainsCareOfLine2(r.Str(711)))
            AddVError(L("V1214"), RentalPage, 434, L("Rental w/s - address 2 - ") + r.Display(711));
    }

private:
    // "Rental w/s - " and the field's display text.
    QString Shown(int field) const { return L("Rental w/s - ") + r.Display(field); }

    // The taxpayer's shares: rental and other rental income less the expense lines.
    double NetRentOfShares() const
    {
        // Example: income 10,000 in 1100 and 500 in 1125, less 200 in 1130 and 9,000 over 1105 to
        // 1122, gives 1,300, which field 740 must equal. Both sides of that comparison read Val
        // with true as second argument; keep them alike.
        double expenses = r.Val(1130, true);
        for (int f = 1105; f <= 1122; ++f)
            expenses += r.Val(f, true);
        return r.Val(1100, true) + r.Val(1125, true) - expenses;
    }

    // Not owned: the cells must outlive the checker, which the pass below ensures by using it as a
    // temporary inside the callback.
    const TRecordCells& r;
};

} // namespace CapitalGainsRentalSchedulesUnit

void PassValidationSchedBK()
{
    using namespace CapitalGainsRentalSchedulesUnit;
    PassNotation::Rules(CapitalGainsPage, CapitalGainsRules);
    ReadEachWorksheetRecord(CapitalGainsKind, [](int) { CapitalGainsRecord(); });
}

void PassValidationSchedB()
{
    using namespace CapitalGainsRentalSchedulesUnit;
    ReadEachWorksheetRecordInPlace(RentalKind, [](const TRecordCells& cells) { TRentalRecord(cells).Check(); });
}
