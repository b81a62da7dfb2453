#include "calc/ATICalcs.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/ReturnPredicates.h"
#include "core/WorksheetStore.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>

namespace ATICalcsUnit {

const QString DatePattern = QStringLiteral("dd/mm/yyyy");

const QString Deceased = QStringLiteral("Deceased");
const QString ChangeOfSharedCare = QStringLiteral("Change of shared care percentage");
const QString WentAbsent = QStringLiteral("Went absent without claimant's consent");
const QString EndOfAbsence = QStringLiteral("End of period of absence without consent");
const QString CommencedEducation = QStringLiteral("Commenced or resumed full-time education");
const QString CeasedEducation = QStringLiteral("Ceased full time education");
const QString CommencedScheme = QStringLiteral("Commenced receiving payments under a prescribed education scheme");
const QString CeasedScheme = QStringLiteral("Ceased receiving payments under a prescribed education scheme");
const QString CommencedLabourMarket =
    QStringLiteral("Commenced receiving a pension / benefit / payment under labour market program");
const QString CeasedLabourMarket =
    QStringLiteral("Ceased receiving a pension / benefit / payment under labour market program");
const QString GainedResidency =
    QStringLiteral("Gained Australian residency for social security purposes / began living with the claimant");
const QString CeasedResidency =
    QStringLiteral("Ceased being an Australian resident / ceased living with the claimant");

// The fixed dates of the day tests, made once rather than on every day of a pass.
const TDateTime FarFutureDate = EncodeDate(3000, 1, 1);
const TDateTime FarPastDate = EncodeDate(1900, 1, 1);
const TDateTime AbsenceCountStartDate = EncodeDate(1997, 7, 1);
const TDateTime YearEndDate = TaxYearEnd();
const TDateTime DayAfterYearEndDate = EncodeDate(2015, 7, 1);

TDateTime FarFuture() { return FarFutureDate; }
TDateTime FarPast() { return FarPastDate; }
TDateTime AbsenceCountStart() { return AbsenceCountStartDate; }
TDateTime YearEnd() { return YearEndDate; }
TDateTime DayAfterYearEnd() { return DayAfterYearEndDate; }

bool Blank(const QString& text) { return Trim(text).isEmpty(); }

// A date as the lists keep it, "dd/mm/yyyy", read straight (the passes read hundreds);
// any other form through the general reader.
bool ReadDate(const QString& text, TDateTime& date)
{
    const QChar separator = FormatSettings().DateSeparator;
    const auto digits = [&text](int from, int count, int& value) {
        value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c - u'0');
        }
        return true;
    };
    int day = 0, month = 0, year = 0;
    if (text.size() == 10 && text.at(2) == separator && text.at(5) == separator && digits(0, 2, day) &&
        digits(3, 2, month) && digits(6, 4, year))
        return TryEncodeDate(year, month, day, date);
    return TryStrToDate(Trim(text), date, DatePattern);
}

// The whole entries of a list of that width; a trailing partial entry is left out.
int EntryCount(const QStringList* list, int width) { return list ? int(list->size()) / width : 0; }

const QString& Text(const QStringList& list, int entry, int width, int column)
{
    return list.at(entry * width + column);
}

// An absence: from and to, either of which may be missing (blank).
struct TAbsence {
    bool HasFrom = false;
    TDateTime From = 0;
    bool HasTo = false;
    TDateTime To = 0;
};

std::vector<TAbsence> ReadAbsences(const QStringList* list)
{
    std::vector<TAbsence> absences;
    const int count = EntryCount(list, 2);
    absences.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        TAbsence a;
        const QString& from = Text(*list, i, 2, 0);
        const QString& to = Text(*list, i, 2, 1);
        a.HasFrom = !Blank(from);
        a.HasTo = !Blank(to);
        if ((a.HasFrom && !ReadDate(from, a.From)) || (a.HasTo && !ReadDate(to, a.To)))
            continue;
        absences.push_back(a);
    }
    return absences;
}

// Absences read once for the day tests: all of them in list order, those the 26-week
// chain can follow (with a start, not ending before it), and the spans the three-year
// test counts, in order of their start.
struct TAway {
    struct TRange {
        TDateTime Date1;
        TDateTime Date2;
    };
    TAway() = default;
    explicit TAway(const QStringList* list) : All(ReadAbsences(list))
    {
        // An absence that ends before it starts could send the chain back and forth.
        std::copy_if(All.begin(), All.end(), std::back_inserter(Chainable),
                     [](const TAbsence& a) { return a.HasFrom && !(a.HasTo && a.To < a.From); });
        for (const TAbsence& a : All)
            if (a.HasFrom)
                Ranges.push_back({std::max(a.From, AbsenceCountStart()), a.HasTo ? a.To : DayAfterYearEnd()});
        std::stable_sort(Ranges.begin(), Ranges.end(),
                         [](const TRange& x, const TRange& y) { return x.Date1 < y.Date1; });
        AnyThreeYearsLong = std::any_of(Ranges.begin(), Ranges.end(), [](const TRange& r) {
            return ATICalcs::ThreeYearsOrMoreBetweenDates(r.Date1, r.Date2);
        });
    }
    std::vector<TAbsence> All;
    std::vector<TAbsence> Chainable;
    std::vector<TRange> Ranges;
    bool AnyThreeYearsLong = false; // a span of three years or more is possible
};

bool AwayWithin26Weeks(const TAway& away, TDateTime day);
bool AwayThreeYears(const TAway& away, TDateTime day);

// An entry of a claimant list whose two dates could be read.
struct TSpan {
    TDateTime From = 0;
    TDateTime To = 0;
    bool Covers(TDateTime day) const { return From <= day && day <= To; }
};

// Calls fn(entry, span) for each whole entry of a list of that width whose dates, at
// columns first and first + 1, can be read.
template <typename Fn>
void ForEachSpan(const QStringList* list, int width, int first, Fn&& fn)
{
    for (int i = 0, count = EntryCount(list, width); i < count; ++i) {
        TSpan span;
        if (ReadDate(Text(*list, i, width, first), span.From) && ReadDate(Text(*list, i, width, first + 1), span.To))
            fn(i, span);
    }
}

QString RecordText(int kind, int index, int field)
{
    QString text;
    GetWorksheetStringField(kind, index, field, text);
    return text;
}

const QStringList* CellList(const TDataRecord* cell)
{
    return cell && cell->DataType == dtList ? cell->List.get() : nullptr;
}

// A stored list of record index (from 0).
const QStringList* RecordList(int kind, int index, int field)
{
    return CellList(CalcFieldQueries::WorksheetCell(kind, index + 1, field));
}

// A number kept as a number or as a text; false when the cell holds none.
bool CellNumber(const TDataRecord* cell, double& value)
{
    if (!CalcFieldQueries::CellHasValue(cell))
        return false;
    switch (cell->DataType) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        value = CalcFieldQueries::CellValue(cell);
        return true;
    case dtString:
    case dtSmallStr:
        return TryStrToFloat(GetDataRecStr(*cell), value);
    default:
        return false;
    }
}

bool CellDate(const TDataRecord* cell, TDateTime& date)
{
    if (!cell || (cell->DataType != dtString && cell->DataType != dtSmallStr))
        return false;
    const QString text = GetDataRecStr(*cell);
    return !Blank(text) && ReadDate(text, date);
}

// An event of field 732 whose date could be read.
struct TEvent {
    TDateTime Date = 0;
    QString Text;
    QString Type1Text; // the text as form type 1 reads it
    QString Value;
};

// The event texts of other form types, read as those of form type 1.
QString FormType1EventText(const QString& text)
{
    if (text == QLatin1String("Returned from absence without consent"))
        return EndOfAbsence;
    if (text == QLatin1String("Went absent without your consent"))
        return WentAbsent;
    if (text ==
        QLatin1String("Gained Australian residency for social security purposes / began living with the taxpayer"))
        return GainedResidency;
    if (text == QLatin1String("Became a non-Australian resident / ceased living with the taxpayer") ||
        text == QLatin1String("Became a non-Australian resident / ceased living with the claimant"))
        return CeasedResidency;
    return text;
}

// The first day on which CalcAge gives the age: the birthday in that year, or 1 March
// for 29 February in a common year; beyond the calendar, counted with CalcAge itself.
TDateTime FirstDayOfAge(TDateTime birth, int age)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(birth, year, month, day);
    TDateTime first = 0;
    if (TryEncodeDate(year + age, month, day, first) ||
        (month == 2 && day == 29 && TryEncodeDate(year + age, 3, 1, first)))
        return first;
    first = birth + std::floor(age * 365.2425);
    while (CalcAge(birth, first) >= age)
        first -= 1;
    while (CalcAge(birth, first) < age)
        first += 1;
    return first;
}

// A state that events switch on and off (the binary state tests), read once for one
// reading of the event texts: the state its start field gives (1: not in it) and the
// events that switch it, in list order. Without a number in the start field it is
// never on.
class TSwitchedState {
public:
    TSwitchedState() = default;
    TSwitchedState(bool known, double start, const std::vector<TEvent>& events, const QString& startEvent,
                   const QString& endEvent, uint8_t formType)
        : FKnown(known), FInitial(start != 1)
    {
        for (const TEvent& e : events) {
            const QString& text = formType == 1 ? e.Text : e.Type1Text;
            const bool starts = text == startEvent;
            const bool ends = text == endEvent;
            if (starts || ends)
                FSwitches.push_back({e.Date, starts, ends});
        }
    }
    // endOnDay: an end event applies on its own day too.
    bool On(TDateTime day, bool endOnDay) const
    {
        if (!FKnown)
            return false;
        bool state = FInitial;
        TDateTime last = FarPast();
        for (const TSwitch& s : FSwitches) {
            if (s.Start && s.Date > last && s.Date <= day) {
                state = true;
                last = s.Date;
            } else if (s.End && s.Date > last && (endOnDay ? s.Date <= day : s.Date < day)) {
                state = false;
                last = s.Date;
            }
        }
        return state;
    }

private:
    struct TSwitch {
        TDateTime Date;
        bool Start;
        bool End;
    };
    bool FKnown = false;
    bool FInitial = false;
    std::vector<TSwitch> FSwitches;
};

constexpr double DependantIncomeLimit = 11929;

// One dependant's stored fields (the last record of a field wins) and its events of
// field 732, with everything the day tests take from them that does not depend on the
// day, read once: the tests of a pass share it. The states read the event texts as the
// return's form type does at the time of reading.
class TDependant {
public:
    explicit TDependant(int dep) : Name(RecordText(ATICalcs::DependantKind, dep, WorksheetTitleField))
    {
        if (const TWorksheetList* list = WorksheetList(ATICalcs::DependantKind))
            list->ForEachOf(dep + 1, [this](const TWorksheetRec& rec) {
                const auto found = std::find_if(FCells.begin(), FCells.end(),
                                                [&rec](const TCell& cell) { return cell.Field == rec.Field; });
                if (found == FCells.end())
                    FCells.push_back({rec.Field, &rec.Cell});
                else
                    found->Cell = &rec.Cell;
            });
        for (TCell& cell : FCells) {
            cell.HasValue = CalcFieldQueries::CellHasValue(cell.Cell);
            cell.HasNumber = CellNumber(cell.Cell, cell.Number);
        }
        ReadEvents(CellList(Cell(732)));
        HasBirth = CellDate(Cell(713), Birth);
        if (HasBirth) {
            Aged5 = FirstDayOfAge(Birth, 5);
            Aged16 = FirstDayOfAge(Birth, 16);
            Aged21 = FirstDayOfAge(Birth, 21);
            Aged25 = FirstDayOfAge(Birth, 25);
        }
        Away = TAway(CellList(Cell(747)));
        for (const TAbsence& a : Away.All)
            if (a.HasFrom && !a.HasTo) {
                Departure = a.From;
                break;
            }
        HasAWOLStart = CellDate(Cell(1137), AWOLStart);
        InEducation = Has(734);
        LeftForGood = Has(1101);
        HasCare = Number(727, InitialCare);
        ATI = ATICalcs::CalcATI(ATIField(718), ATIField(725), ATIField(720), ATIField(723), ATIField(719),
                                ATIField(724));
        FullTimeEducation = State(728, CommencedEducation, CeasedEducation, 1);
        Education = State(728, CommencedEducation, CeasedEducation, ReturnFormType);
        Scheme = State(1104, CommencedScheme, CeasedScheme, ReturnFormType);
        LabourMarket = State(730, CommencedLabourMarket, CeasedLabourMarket, ReturnFormType);
        Absent = State(731, WentAbsent, EndOfAbsence, ReturnFormType);
        Living = State(715, GainedResidency, CeasedResidency, ReturnFormType);
    }
    const TDataRecord* Cell(int field) const
    {
        const TCell* cell = Find(field);
        return cell ? cell->Cell : nullptr;
    }
    bool Has(int field) const
    {
        const TCell* cell = Find(field);
        return cell && cell->HasValue;
    }
    // A number kept as a number or as a text; false when the field holds none.
    bool Number(int field, double& value) const
    {
        const TCell* cell = Find(field);
        if (!cell || !cell->HasNumber)
            return false;
        value = cell->Number;
        return true;
    }
    // The record's amount rounded to cents; 0 when empty.
    double ATIField(int field) const
    {
        double value = 0;
        return Number(field, value) ? MoneyMath::ToPlaces(value, 2, MoneyMath::TRounding::Round) : 0;
    }
    TSwitchedState State(int startField, const QString& startEvent, const QString& endEvent, uint8_t formType) const
    {
        double start = 0;
        const bool known = Number(startField, start);
        return TSwitchedState(known, start, FEvents, startEvent, endEvent, formType);
    }

    struct TCareChange {
        TDateTime Date;
        int Share;
    };

    QString Name;
    bool HasBirth = false;
    TDateTime Birth = 0; // field 713
    // The first days at the ages where the day tests change.
    TDateTime Aged5 = 0;
    TDateTime Aged16 = 0;
    TDateTime Aged21 = 0;
    TDateTime Aged25 = 0;
    bool InEducation = false; // field 734
    bool LeftForGood = false; // field 1101
    TAway Away;                        // field 747
    TDateTime Departure = FarFuture(); // the first absence without an end
    TDateTime Death = FarFuture();     // the first "Deceased" event
    bool HasDied = false;
    TDateTime EarliestDeath = 0; // of all "Deceased" events
    bool HasAWOLStart = false;
    TDateTime AWOLStart = 0;            // field 1137
    std::vector<TDateTime> WentAbsentOn; // the "went absent" events
    bool HasCare = false;
    double InitialCare = 0; // field 727
    std::vector<TCareChange> CareChanges;
    double ATI = 0;
    TSwitchedState FullTimeEducation; // as form type 1 reads it
    TSwitchedState Education;
    TSwitchedState Scheme;
    TSwitchedState LabourMarket;
    TSwitchedState Absent;
    TSwitchedState Living;

private:
    struct TCell {
        int Field = 0;
        const TDataRecord* Cell = nullptr;
        bool HasValue = false;
        bool HasNumber = false;
        double Number = 0;
    };
    const TCell* Find(int field) const
    {
        for (const TCell& cell : FCells)
            if (cell.Field == field)
                return &cell;
        return nullptr;
    }
    void ReadEvents(const QStringList* events)
    {
        const int count = EntryCount(events, 3);
        FEvents.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            TEvent e;
            if (!ReadDate(Text(*events, i, 3, 0), e.Date))
                continue;
            e.Text = Text(*events, i, 3, 1);
            e.Type1Text = FormType1EventText(e.Text);
            e.Value = Text(*events, i, 3, 2);
            if (e.Text == Deceased) {
                if (!HasDied)
                    Death = e.Date;
                EarliestDeath = HasDied ? std::min(EarliestDeath, e.Date) : e.Date;
                HasDied = true;
            } else if (e.Text == WentAbsent) {
                WentAbsentOn.push_back(e.Date);
            } else if (double share = 0; e.Text == ChangeOfSharedCare && TryStrToFloat(e.Value, share)) {
                CareChanges.push_back({e.Date, int(MoneyMath::Round(share))});
            }
            FEvents.push_back(std::move(e));
        }
    }

    std::vector<TCell> FCells;
    std::vector<TEvent> FEvents; // in list order
};

bool FullTimeEdOf(const TDependant& d, TDateTime day) { return d.InEducation || d.FullTimeEducation.On(day, true); }

bool DeadYetOf(const TDependant& d, TDateTime day) { return d.HasDied && d.EarliestDeath < day; }

int SharedCareOf(const TDependant& d, TDateTime day)
{
    if (!d.HasCare)
        return -1;
    int percentage = int(MoneyMath::Round(d.InitialCare));
    TDateTime last = 0;
    bool applied = false;
    for (const TDependant::TCareChange& change : d.CareChanges) {
        if (change.Date <= day && (!applied || change.Date > last)) {
            percentage = change.Share;
            last = change.Date;
            applied = true;
        }
    }
    return percentage;
}

TDateTime LastAWOLDateOf(const TDependant& d, TDateTime day)
{
    TDateTime last = d.HasAWOLStart ? d.AWOLStart : FarPast();
    for (TDateTime date : d.WentAbsentOn)
        if (date > last && date <= day)
            last = date;
    return last == FarPast() ? FarFuture() : last;
}

bool DepartedOSOf(const TDependant& d, TDateTime day) { return d.LeftForGood && d.Departure < day; }

// The age and income test.
bool KidUnderOf(const TDependant& d, TDateTime day)
{
    if (!d.HasBirth || d.Birth > day)
        return false;
    if (day < d.Aged5)
        return true;
    if (day < d.Aged16)
        return FullTimeEdOf(d, day) || d.ATI < DependantIncomeLimit;
    if (day < d.Aged21)
        return d.ATI < DependantIncomeLimit;
    if (day < d.Aged25)
        return FullTimeEdOf(d, day) && d.ATI < DependantIncomeLimit;
    return false;
}

bool IsDependantOf(const TDependant& d, int mode, TDateTime day)
{
    // Without a readable date of birth nobody counts.
    if (!d.HasBirth || day < d.Birth)
        return false;
    const bool sixteen = day >= d.Aged16;
    if (mode == 1 && sixteen)
        return false;
    if (DepartedOSOf(d, day))
        return false;
    if (sixteen && d.Scheme.On(day, false))
        return false;
    if (d.LabourMarket.On(day, false))
        return false;
    if (SharedCareOf(d, day) <= 9)
        return false;
    if (d.Absent.On(day, false) && LastAWOLDateOf(d, day) <= day - 98)
        return false;
    if ((mode == 1 || mode == 2) && AwayWithin26Weeks(d.Away, day))
        return false;
    if (AwayThreeYears(d.Away, day))
        return false;
    if (!d.Living.On(day, false))
        return false;
    if (DeadYetOf(d, day)) {
        // Maintenance still counts a child for 98 days after the death.
        if (mode == 3 || !(day - 98 < d.Death + 1))
            return false;
    }
    return KidUnderOf(d, day);
}

// Every dependant record, read once.
std::vector<TDependant> ReadDependants()
{
    std::vector<TDependant> dependants;
    const int count = WorkSheetRecCount(ATICalcs::DependantKind);
    dependants.reserve(size_t(count));
    for (int dep = 0; dep < count; ++dep)
        dependants.emplace_back(dep);
    return dependants;
}

// The titles of the spouse records by index (from 0); empty for a number without one.
std::vector<QString> SpouseNames()
{
    std::vector<QString> names(size_t(WorkSheetRecCount(ATICalcs::SpouseKind)));
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = RecordText(ATICalcs::SpouseKind, int(i), WorksheetTitleField);
    return names;
}

// The last spouse record of that title; -1 for none.
int SpouseIndex(const std::vector<QString>& names, const QString& name)
{
    for (size_t i = names.size(); i-- > 0;)
        if (names[i] == name)
            return int(i);
    return -1;
}

// The spouse record a child's support names as its recipient: the first of that title;
// -1 for the claimant or none.
int RecipientIndex(const std::vector<QString>& names, const QString& name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("you") || lower == QLatin1String("the taxpayer"))
        return -1;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : int(found - names.begin());
}

// The claimant's lists and boxes that the day tests read, read once for a whole pass.
struct TClaimant {
    TClaimant()
        : SpouseNames(ATICalcsUnit::SpouseNames()),
          AlwaysResident(GetFieldVal(1268, true) == 1 || !GetFieldLst(1266)),
          BlindBox(FieldChecked(1290) && GetFieldLst(1291)),
          UnlistedSpouse(FieldChecked(1255) && FieldChecked(1275) ? 0 : -1), Away(GetFieldLst(1249)),
          DepartureBox(FieldChecked(1289))
    {
        const QStringList* residence = GetFieldLst(1266);
        ForEachSpan(residence, 3, 1, [&](int i, const TSpan& span) {
            Residence.push_back({span, Text(*residence, i, 3, 0).toUpper() == QLatin1String("AUSTRALIAN RESIDENT")});
        });
        ForEachSpan(GetFieldLst(1252), 2, 0, [this](int, const TSpan& span) { OfficeClaims.push_back(span); });
        const QStringList* blind = GetFieldLst(1291);
        ForEachSpan(blind, 3, 1, [&](int i, const TSpan& span) {
            const QString& person = Text(*blind, i, 3, 0);
            Blind.push_back({span, person == QLatin1String("You") || person.toLower() == QLatin1String("the taxpayer"),
                             person});
        });
        const QStringList* partners = GetFieldLst(1250);
        PartnerList = partners && !partners->isEmpty();
        ForEachSpan(partners, 4, 1, [&](int i, const TSpan& span) {
            const QString& name = Text(*partners, i, 4, 0);
            if (name != QLatin1String("Single") && name != QLatin1String("Widowed"))
                Partners.push_back({span, SpouseIndex(SpouseNames, name)});
            double split = 0;
            const QString& text = Text(*partners, i, 4, 3);
            if (!Blank(text) && TryStrToFloat(text, split))
                Splits.push_back({span, int(MoneyMath::Round(split))});
        });
        for (const TAbsence& a : Away.All)
            if (a.HasFrom && !a.HasTo && (!HasOpenAbsence || a.From < OpenAbsenceFrom)) {
                HasOpenAbsence = true;
                OpenAbsenceFrom = a.From;
            }
    }

    struct TResidence {
        TSpan Span;
        bool Resident = true;
    };
    struct TBlind {
        TSpan Span;
        bool Claimant = false; // else the spouse of the day when named
        QString Person;
    };
    struct TPartner {
        TSpan Span;
        int Spouse = -1;
    };
    struct TSplit {
        TSpan Span;
        int Split = 100;
    };

    std::vector<QString> SpouseNames;
    bool AlwaysResident = true; // field 1268, or no field 1266
    std::vector<TResidence> Residence;
    std::vector<TSpan> OfficeClaims; // field 1252
    bool BlindBox = false;           // field 1290 ticked, with field 1291
    std::vector<TBlind> Blind;
    bool PartnerList = false; // field 1250 holds texts
    int UnlistedSpouse = -1;  // without them: boxes 1255 and 1275
    std::vector<TPartner> Partners; // naming neither "Single" nor "Widowed"
    std::vector<TSplit> Splits;
    TAway Away; // field 1249
    bool DepartureBox = false; // field 1289
    bool HasOpenAbsence = false;
    TDateTime OpenAbsenceFrom = 0; // the earliest absence without an end
};

bool ResidentOf(const TClaimant& c, TDateTime day)
{
    if (c.AlwaysResident)
        return true;
    bool resident = true;
    for (const TClaimant::TResidence& r : c.Residence)
        if (r.Span.Covers(day))
            resident = r.Resident;
    return resident;
}

int SpouseOf(const TClaimant& c, TDateTime day)
{
    if (c.SpouseNames.empty())
        return -1;
    if (!c.PartnerList)
        return c.UnlistedSpouse;
    int spouse = -1;
    for (const TClaimant::TPartner& p : c.Partners)
        if (p.Span.Covers(day))
            spouse = p.Spouse;
    return spouse;
}

// The title of a spouse record; "No Spouse" for none.
const QString& SpouseName(const TClaimant& c, int spouse)
{
    static const QString none = QStringLiteral("No Spouse");
    static const QString untitled;
    if (spouse < 0)
        return none;
    return size_t(spouse) < c.SpouseNames.size() ? c.SpouseNames[size_t(spouse)] : untitled;
}

bool BlindOf(const TClaimant& c, TDateTime day)
{
    if (!c.BlindBox)
        return false;
    // The spouse of the day is looked up only for an entry naming someone else.
    constexpr int NotLookedUp = -2;
    int spouse = NotLookedUp;
    for (const TClaimant::TBlind& b : c.Blind) {
        if (!b.Span.Covers(day))
            continue;
        if (b.Claimant)
            return true;
        if (spouse == NotLookedUp)
            spouse = SpouseOf(c, day);
        if (spouse >= 0 && b.Person == c.SpouseNames[size_t(spouse)])
            return true;
    }
    return false;
}

bool OfficeClaimOf(const TClaimant& c, TDateTime day)
{
    return std::any_of(c.OfficeClaims.begin(), c.OfficeClaims.end(),
                       [day](const TSpan& span) { return span.Covers(day); });
}

bool ClaimantCanOf(const TClaimant& c, int mode, TDateTime day)
{
    if ((mode == 1 || mode == 2) && BlindOf(c, day))
        return false;
    if (mode == 3 && OfficeClaimOf(c, day))
        return false;
    if (mode < 4 && !ResidentOf(c, day))
        return false;
    if (mode == 1 && AwayWithin26Weeks(c.Away, day))
        return false;
    if (AwayThreeYears(c.Away, day))
        return false;
    return !(c.DepartureBox && c.HasOpenAbsence && c.OpenAbsenceFrom < day);
}

int SplitOf(const TClaimant& c, TDateTime day)
{
    int split = 100;
    for (const TClaimant::TSplit& s : c.Splits)
        if (s.Span.Covers(day))
            split = s.Split;
    return split;
}

// Adds the day to the profile of the day's spouse and split that reached the day
// before, or starts one.
void AddProfileDay(ATICalcs::TAllFamilyProfiles& profiles, const TClaimant& c, int spouse, TDateTime day)
{
    const QString& name = SpouseName(c, spouse);
    const int split = SplitOf(c, day);
    for (ATICalcs::TFamilyProfile& profile : profiles)
        if (profile.SpouseName == name && profile.FTBSplitPer == split && profile.ToDate >= day - 1) {
            profile.ToDate = day;
            return;
        }
    ATICalcs::TFamilyProfile profile;
    profile.SpouseNo = spouse + 1;
    profile.SpouseName = name;
    profile.FromDate = day;
    profile.ToDate = day;
    profile.FTBSplitPer = split;
    profiles.push_back(std::move(profile));
}

void AddProfileDays(ATICalcs::TAllFamilyProfiles& profiles, const TClaimant& c)
{
    for (TDateTime day = TaxYearStart(), end = YearEnd(); day <= end; day += 1)
        if (ClaimantCanOf(c, 3, day))
            AddProfileDay(profiles, c, SpouseOf(c, day), day);
}

std::vector<int>& Under16()
{
    static std::vector<int> kids;
    return kids;
}

// One maintenance entry as the pass adds it: its payer and recipient, its days and its
// daily share.
struct TMaintenanceEntry {
    int Payer = 0;
    int Recipient = 0;
    TDateTime From = 0;
    TDateTime To = 0;
    double Daily = 0;
    int Key = 0; // the payer and recipient as one number of the pass, from 0
};

// The entries of one list: [recipient name,] payer name, from, to, amount[,
// percentage]; a named entry gives its own recipient among the spouses, the others go
// to recipient.
void ReadEntries(std::vector<TMaintenanceEntry>& entries, const QStringList* list, bool named, bool capitalised,
                 int recipient, const std::vector<QString>& spouseNames)
{
    const int first = named ? 1 : 0;
    const int width = first + (capitalised ? 5 : 4);
    for (int i = 0, count = EntryCount(list, width); i < count; ++i) {
        const auto text = [&](int column) -> const QString& { return list->at(i * width + first + column); };
        TMaintenanceEntry entry;
        double amount = 0, percentage = 100;
        if (!ReadDate(text(1), entry.From) || !ReadDate(text(2), entry.To) || !TryStrToFloat(text(3), amount) ||
            (capitalised && !TryStrToFloat(text(4), percentage)))
            continue;
        const double days = double(Round(entry.To - entry.From + 1));
        if (capitalised)
            amount = amount * percentage / 100;
        entry.Daily = amount / days;
        entry.Payer = ATICalcs::PayerLookUp(text(0));
        entry.Recipient = named ? RecipientIndex(spouseNames, list->at(i * width)) + 1 : recipient;
        entries.push_back(entry);
    }
}

// Maintenance entries in list order with those that cover the day, kept as the days of
// a pass go by in order, so that a day looks only at its own entries.
class TCoveringEntries {
public:
    TCoveringEntries() = default;
    explicit TCoveringEntries(std::vector<TMaintenanceEntry> entries)
        : FEntries(std::move(entries)), FByStart(FEntries.size())
    {
        std::iota(FByStart.begin(), FByStart.end(), size_t(0));
        std::stable_sort(FByStart.begin(), FByStart.end(),
                         [this](size_t x, size_t y) { return FEntries[x].From < FEntries[y].From; });
    }
    bool Empty() const { return FEntries.empty(); }
    // Days must not go back.
    void MoveTo(TDateTime day)
    {
        // Nothing ends before the day and nothing more starts on it.
        if (FMoved && day <= FEarliestEnd && (FNext == FByStart.size() || day < FEntries[FByStart[FNext]].From))
            return;
        FMoved = true;
        std::erase_if(FCovering, [this, day](size_t i) { return FEntries[i].To < day; });
        for (; FNext < FByStart.size() && FEntries[FByStart[FNext]].From <= day; ++FNext) {
            const size_t i = FByStart[FNext];
            if (FEntries[i].To >= day)
                FCovering.insert(std::upper_bound(FCovering.begin(), FCovering.end(), i), i);
        }
        FEarliestEnd = std::numeric_limits<TDateTime>::infinity();
        for (size_t i : FCovering)
            FEarliestEnd = std::min(FEarliestEnd, FEntries[i].To);
    }
    // add(entry, day) for each entry covering the day, in list order.
    template <typename TAdd>
    void AddDay(TDateTime day, TAdd& add) const
    {
        for (size_t i : FCovering)
            add(FEntries[i], day);
    }

private:
    std::vector<TMaintenanceEntry> FEntries;
    std::vector<size_t> FByStart; // entry indexes by start
    size_t FNext = 0;             // the next of them to start
    std::vector<size_t> FCovering; // entry indexes in list order
    bool FMoved = false;
    TDateTime FEarliestEnd = 0; // of the covering entries
};

// Everything the maintenance pass adds up, read once: what the claimant and the spouses
// receive and each child's support, beside the claimant's and the children's day tests.
struct TMaintenanceSources {
    struct TChild {
        const TDependant* Dependant = nullptr;
        TCoveringEntries Support;     // field 744
        TCoveringEntries Capitalised; // field 743
    };
    const TClaimant* Claimant = nullptr;
    TCoveringEntries Adults;
    std::vector<TChild> Children;
    size_t KeyCount = 0;

    void MoveTo(TDateTime day)
    {
        Adults.MoveTo(day);
        for (TChild& child : Children) {
            child.Support.MoveTo(day);
            child.Capitalised.MoveTo(day);
        }
    }
};

TMaintenanceSources ReadMaintenance(const TClaimant& claimant, const std::vector<TDependant>& dependants,
                                    const std::vector<ATICalcs::TFamilyMember>& spouses,
                                    const std::vector<ATICalcs::TFamilyMember>& children)
{
    using ATICalcs::SpouseKind;
    TMaintenanceSources sources;
    sources.Claimant = &claimant;
    std::vector<std::pair<int, int>> keys;
    const auto keyed = [&keys](std::vector<TMaintenanceEntry> entries) {
        for (TMaintenanceEntry& e : entries) {
            const auto found = std::find(keys.begin(), keys.end(), std::pair(e.Payer, e.Recipient));
            e.Key = int(found - keys.begin());
            if (found == keys.end())
                keys.emplace_back(e.Payer, e.Recipient);
        }
        return TCoveringEntries(std::move(entries));
    };
    std::vector<TMaintenanceEntry> adults;
    ReadEntries(adults, GetFieldLst(1261), false, false, 0, claimant.SpouseNames);
    ReadEntries(adults, GetFieldLst(1260), false, true, 0, claimant.SpouseNames);
    for (const ATICalcs::TFamilyMember& spouse : spouses) {
        if (!ATICalcs::SpouseMaintenanceYes(spouse.Index))
            continue;
        ReadEntries(adults, RecordList(SpouseKind, spouse.Index, 729), false, false, spouse.Index + 1,
                    claimant.SpouseNames);
        ReadEntries(adults, RecordList(SpouseKind, spouse.Index, 728), false, true, spouse.Index + 1,
                    claimant.SpouseNames);
    }
    sources.Adults = keyed(std::move(adults));
    for (const ATICalcs::TFamilyMember& child : children) {
        std::vector<TMaintenanceEntry> support, capitalised;
        ReadEntries(support, RecordList(ATICalcs::DependantKind, child.Index, 744), true, false, 0,
                    claimant.SpouseNames);
        ReadEntries(capitalised, RecordList(ATICalcs::DependantKind, child.Index, 743), true, true, 0,
                    claimant.SpouseNames);
        sources.Children.push_back(
            {&dependants.at(size_t(child.Index)), keyed(std::move(support)), keyed(std::move(capitalised))});
    }
    sources.KeyCount = keys.size();
    return sources;
}

template <typename TAdd>
void AddMaintenanceDay(TMaintenanceSources& sources, TDateTime day, TAdd& add)
{
    sources.MoveTo(day);
    if (BlindOf(*sources.Claimant, day))
        return;
    sources.Adults.AddDay(day, add);
    // Child support counts only while the claimant could claim for the child.
    if (!ClaimantCanOf(*sources.Claimant, 1, day))
        return;
    for (const TMaintenanceSources::TChild& child : sources.Children) {
        child.Support.AddDay(day, add);
        if (!child.Capitalised.Empty() && IsDependantOf(*child.Dependant, 1, day))
            child.Capitalised.AddDay(day, add);
    }
}

// The pass's records as RefreshMArrayTodate keeps them, without searching them all:
// days come in order, so of a payer's records for a recipient only the latest can still
// reach the day before.
class TPayerBook {
public:
    TPayerBook(ATICalcs::TPayersArray& payers, size_t keyCount) : FPayers(payers), FLatest(keyCount, None) {}
    void operator()(const TMaintenanceEntry& e, TDateTime day)
    {
        size_t& latest = FLatest[size_t(e.Key)];
        if (latest != None && FPayers[latest].PeriodEnd >= day - 1) {
            FPayers[latest].PeriodEnd = day;
            FPayers[latest].Amount += e.Daily;
            return;
        }
        latest = FPayers.size();
        FPayers.push_back({e.Payer, e.Recipient, day, day, e.Daily});
    }

private:
    static constexpr size_t None = size_t(-1);
    ATICalcs::TPayersArray& FPayers;
    std::vector<size_t> FLatest; // by key
};

void MaintenancePass(ATICalcs::TPayersArray& payers, const TClaimant& claimant,
                     const std::vector<TDependant>& dependants)
{
    payers.clear();
    TMaintenanceSources sources = ReadMaintenance(claimant, dependants, ATICalcs::MaintenanceRelevantSpouses(),
                                                  ATICalcs::MaintenanceRelevantChildren());
    TPayerBook book(payers, sources.KeyCount);
    for (TDateTime day = TaxYearStart(), end = YearEnd(); day <= end; day += 1)
        AddMaintenanceDay(sources, day, book);
    ATICalcs::RenumberPayers(payers);
}

std::vector<ATICalcs::TFamilyMember> Members(int kind, const std::vector<int>& indexes)
{
    std::vector<ATICalcs::TFamilyMember> members;
    members.reserve(indexes.size());
    for (int index : indexes)
        members.push_back({index, RecordText(kind, index, WorksheetTitleField)});
    return members;
}

} // namespace ATICalcsUnit

namespace ATICalcs {

using namespace ATICalcsUnit;

// Claimant ------------------------------------------------------------------------------

bool ClaimantResident(TDateTime day) { return ResidentOf(TClaimant(), day); }

bool ThreeYearsOrMoreBetweenDates(TDateTime earlier, TDateTime later)
{
    // Three years are never under 1095 days: most pairs are told apart without the calendar.
    if (later - earlier < 1094)
        return false;
    return IncMonth(earlier, 36) <= later;
}

bool ThirteenWeeksOrMoreBetweenDates(TDateTime earlier, TDateTime later) { return earlier + 91 <= later; }

bool DateInRangePlus26(const QStringList* periods, TDateTime day) { return AwayWithin26Weeks(TAway(periods), day); }

bool GreaterThanThreeYearsOS(const QStringList* periods, TDateTime day)
{
    return AwayThreeYears(TAway(periods), day);
}

} // namespace ATICalcs

namespace ATICalcsUnit {

bool AwayWithin26Weeks(const TAway& away, TDateTime day)
{
    const std::vector<TAbsence>& absences = away.Chainable;
    const bool isAway = std::any_of(absences.begin(), absences.end(), [day](const TAbsence& a) {
        return a.From < day && (!a.HasTo || a.To > day);
    });
    if (!isAway)
        return false;

    const TDateTime yearEnd = YearEnd();
    const auto endOf = [yearEnd](const TAbsence& a) { return a.HasTo ? a.To : yearEnd; };
    bool found = false;
    TDateTime latestStart = 0;
    TDateTime end = 0;
    for (const TAbsence& a : absences) {
        const TDateTime start = std::max(a.From, AbsenceCountStart());
        const TDateTime aEnd = endOf(a);
        if (aEnd - start > 183 && start + 1 < day - 182 && (!found || start > latestStart)) {
            found = true;
            latestStart = start;
            end = aEnd;
        }
    }
    if (!found)
        return false;
    if (day <= end + 182)
        return true;

    // Absences that begin within 26 weeks of the end of the last one carry it on.
    for (;;) {
        const auto next = std::find_if(absences.begin(), absences.end(),
                                       [end](const TAbsence& a) { return a.From > end && a.From <= end + 182; });
        if (next == absences.end() || endOf(*next) <= end)
            break;
        end = endOf(*next);
    }
    return day <= end + 182;
}

bool AwayThreeYears(const TAway& away, TDateTime day)
{
    using ATICalcs::ThirteenWeeksOrMoreBetweenDates;
    using ATICalcs::ThreeYearsOrMoreBetweenDates;
    // No day is three years into a span shorter than that.
    if (!away.AnyThreeYearsLong)
        return false;
    const std::vector<TAway::TRange>& ranges = away.Ranges;
    int r = int(ranges.size()) - 1;
    while (r >= 0 && !ThreeYearsOrMoreBetweenDates(ranges[size_t(r)].Date1, std::min(day, ranges[size_t(r)].Date2)))
        --r;
    if (r < 0)
        return false;
    const TAway::TRange& range = ranges[size_t(r)];
    if (day < range.Date2)
        return ThreeYearsOrMoreBetweenDates(range.Date1, day);

    // Back after the long absence: still away when a later absence, begun within 13
    // weeks of the previous one's end, covers the day.
    bool gap = false;
    for (size_t i = size_t(r) + 1; i < ranges.size(); ++i) {
        if (ranges[i].Date1 > day)
            return false;
        if (ThirteenWeeksOrMoreBetweenDates(ranges[i - 1].Date2, ranges[i].Date1))
            gap = true;
        if (day < ranges[i].Date2)
            return !gap;
    }
    return false;
}

} // namespace ATICalcsUnit

namespace ATICalcs {

int LookUpSpouseIndex(const QString& name) { return SpouseIndex(SpouseNames(), name); }

int GetSpouse(TDateTime day) { return SpouseOf(TClaimant(), day); }

bool BlindInFamilyToday(TDateTime day) { return BlindOf(TClaimant(), day); }

bool FAOClaim(TDateTime day) { return OfficeClaimOf(TClaimant(), day); }

bool ClaimantCanClaimFTB(int mode, TDateTime day) { return ClaimantCanOf(TClaimant(), mode, day); }

// Dependants ----------------------------------------------------------------------------

TDateTime DependantDeathDate(int dep) { return TDependant(dep).Death; }

bool DependantDeadYet(int dep, TDateTime day) { return DeadYetOf(TDependant(dep), day); }

int GetSharedCare(int dep, TDateTime day) { return SharedCareOf(TDependant(dep), day); }

bool DependantBinaryStateOnDay(int dep, int startField, const QString& startEvent, const QString& endEvent,
                               TDateTime day, uint8_t formType)
{
    return TDependant(dep).State(startField, startEvent, endEvent, formType).On(day, false);
}

bool checkFullTimeEd(int dep, TDateTime day) { return FullTimeEdOf(TDependant(dep), day); }

TDateTime LastAWOLDate(int dep, TDateTime day) { return LastAWOLDateOf(TDependant(dep), day); }

bool DependantDepartedOSPermanently(int dep, TDateTime day) { return DepartedOSOf(TDependant(dep), day); }

double GetATIField(int dep, int field) { return TDependant(dep).ATIField(field); }

double CalcATI(double field718, double field725, double field720, double field723, double field719,
               double field724)
{
    return 0.53 * field718 + field725 + field720 + field723 + field719 - field724;
}

double KidsATI(int dep) { return TDependant(dep).ATI; }

bool ThisKIDUnder(int dep, TDateTime day) { return KidUnderOf(TDependant(dep), day); }

bool IsDependant(int dep, int mode, TDateTime day) { return IsDependantOf(TDependant(dep), mode, day); }

QStringList GetWorkSheetStringListAttribute(int kind, int record, int field)
{
    const QStringList* list = RecordList(kind, record, field);
    return list ? *list : QStringList();
}

void KidsUnder16()
{
    std::vector<int>& kids = Under16();
    kids.clear();
    const TDateTime yearStart = TaxYearStart();
    for (int dep = 0, count = WorkSheetRecCount(DependantKind); dep < count; ++dep) {
        TDateTime birth = 0;
        if (CellDate(CalcFieldQueries::WorksheetCell(DependantKind, dep + 1, 713), birth) &&
            CalcAge(birth, yearStart) < 16)
            kids.push_back(dep);
    }
}

const std::vector<int>& KidsUnder16List() { return Under16(); }

// Maintenance ---------------------------------------------------------------------------

int PayerLookUp(const QString& name)
{
    const QStringList* payers = GetFieldLst(1264);
    return payers ? int(payers->indexOf(name)) + 1 : 0;
}

int RecepientLookUp(const QString& name) { return RecipientIndex(SpouseNames(), name); }

bool SpouseMaintenanceYes(int spouse) { return RecordText(SpouseKind, spouse, 1106) == QLatin1String("1"); }

std::vector<TFamilyMember> MaintenanceRelevantSpouses()
{
    std::vector<int> all(size_t(WorkSheetRecCount(SpouseKind)));
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    return Members(SpouseKind, all);
}

std::vector<TFamilyMember> MaintenanceRelevantChildren()
{
    KidsUnder16();
    return Members(DependantKind, KidsUnder16List());
}

void RefreshMArrayTodate(TPayersArray& payers, int payer, int recipient, TDateTime day, double dailyAmount)
{
    bool matched = false;
    for (TMPayers& record : payers)
        if (record.Payer == payer && record.Recepient == recipient && record.PeriodEnd >= day - 1) {
            record.PeriodEnd = day;
            record.Amount += dailyAmount;
            matched = true;
        }
    if (!matched)
        payers.push_back({payer, recipient, day, day, dailyAmount});
}

void UpdateMaintenanceArray(TPayersArray& payers, const std::vector<TFamilyMember>& spouses,
                            const std::vector<TFamilyMember>& children, TDateTime day)
{
    const TClaimant claimant;
    const std::vector<TDependant> dependants = ReadDependants();
    TMaintenanceSources sources = ReadMaintenance(claimant, dependants, spouses, children);
    const auto add = [&payers](const TMaintenanceEntry& e, TDateTime on) {
        RefreshMArrayTodate(payers, e.Payer, e.Recipient, on, e.Daily);
    };
    AddMaintenanceDay(sources, day, add);
}

void RenumberPayers(TPayersArray& payers)
{
    std::vector<int> recipients;
    for (const TMPayers& record : payers)
        if (std::find(recipients.begin(), recipients.end(), record.Recepient) == recipients.end())
            recipients.push_back(record.Recepient);
    for (int recipient : recipients) {
        std::map<int, int> numbers;
        for (TMPayers& record : payers) {
            if (record.Recepient != recipient)
                continue;
            const auto [it, added] = numbers.try_emplace(record.Payer, int(numbers.size()) + 1);
            record.Payer = it->second;
        }
    }
}

void CalculateTotalMaintenance(TPayersArray& payers)
{
    // The inputs do not change during the pass: read them once, not every day.
    const TClaimant claimant;
    MaintenancePass(payers, claimant, ReadDependants());
}

// Family profiles -----------------------------------------------------------------------

int GetFTBSplit(TDateTime day) { return SplitOf(TClaimant(), day); }

void UpdateFamilyProfileHeader(TAllFamilyProfiles& profiles, int spouse, TDateTime day)
{
    AddProfileDay(profiles, TClaimant(), spouse, day);
}

void BuildFamilyProfileHeader(TAllFamilyProfiles& profiles) { AddProfileDays(profiles, TClaimant()); }

bool CompareCodes(QString& existing, const QString& added)
{
    if (existing == added)
        return true;
    if (!added.contains(QLatin1Char('B')))
        return false;
    QString candidate = existing;
    const qsizetype a = candidate.indexOf(QLatin1Char('A'));
    if (a >= 0)
        candidate[a] = QLatin1Char('B');
    else
        candidate += QLatin1Char('B');
    if (candidate != added)
        return false;
    existing = added;
    return true;
}

} // namespace ATICalcs

namespace ATICalcsUnit {

// A profile's dependant periods as the days of a pass go by in order: each period's name
// as the number of the first dependant of that name (-1 for none), and the periods that
// reached the day before, the only ones a day can extend.
class TPeriodBook {
public:
    TPeriodBook(ATICalcs::TFamilyProfile& profile, const std::vector<TDependant>& dependants)
        : FProfile(profile), FDependants(dependants)
    {
        for (const TDependant& d : dependants)
            FDependantNames.push_back(NameNumber(d.Name));
        for (const ATICalcs::TDependantPeriod& period : profile.DependantPeriods) {
            FOpen.push_back(FNames.size());
            FNames.push_back(NameNumber(period.DepName));
        }
    }
    // Days must not go back.
    void AddDay(TDateTime day)
    {
        std::vector<ATICalcs::TDependantPeriod>& periods = FProfile.DependantPeriods;
        std::erase_if(FOpen, [&periods, day](size_t i) { return periods[i].ToDate < day - 1; });
        for (int dep = 0, count = int(FDependants.size()); dep < count; ++dep) {
            const TDependant& d = FDependants[size_t(dep)];
            if (day > d.Death || !IsDependantOf(d, 3, day))
                continue;
            QString codes;
            if (d.InEducation || d.Education.On(day, false))
                codes = QStringLiteral("S");
            if (day == d.Death)
                codes += QLatin1Char('B');
            const int sharedCare = SharedCareOf(d, day);
            const int name = FDependantNames[size_t(dep)];
            if (!Extend(day, name, sharedCare, codes)) {
                ATICalcs::TDependantPeriod period;
                period.DepNo = dep + 1;
                period.DepName = d.Name;
                period.FromDate = day;
                period.ToDate = day;
                period.StatusCodes = codes;
                period.SharedCarePer = sharedCare;
                FOpen.push_back(periods.size());
                FNames.push_back(name);
                periods.push_back(std::move(period));
            }
        }
    }

private:
    int NameNumber(const QString& name) const
    {
        for (size_t dep = 0; dep < FDependants.size(); ++dep)
            if (FDependants[dep].Name == name)
                return int(dep);
        return -1;
    }
    // The first period of the name and shared care that reached the day before and whose
    // codes may take the day's takes the day.
    bool Extend(TDateTime day, int name, int sharedCare, const QString& codes)
    {
        for (size_t i : FOpen) {
            ATICalcs::TDependantPeriod& period = FProfile.DependantPeriods[i];
            if (period.ToDate < day - 1 || period.SharedCarePer != sharedCare || FNames[i] != name)
                continue;
            // Only the period that takes the day takes the merged codes.
            QString merged = period.StatusCodes;
            if (!ATICalcs::CompareCodes(merged, codes))
                continue;
            period.StatusCodes = merged;
            period.ToDate = day;
            return true;
        }
        return false;
    }

    ATICalcs::TFamilyProfile& FProfile;
    const std::vector<TDependant>& FDependants;
    std::vector<int> FDependantNames;
    std::vector<int> FNames;  // by period
    std::vector<size_t> FOpen; // period indexes in order
};

void ProfilePass(ATICalcs::TAllFamilyProfiles& profiles, const TClaimant& claimant,
                 const std::vector<TDependant>& dependants)
{
    profiles.clear();
    AddProfileDays(profiles, claimant);
    for (ATICalcs::TFamilyProfile& profile : profiles) {
        TPeriodBook book(profile, dependants);
        for (TDateTime day = profile.FromDate; day <= profile.ToDate; day += 1)
            book.AddDay(day);
    }
    std::erase_if(profiles, [](const ATICalcs::TFamilyProfile& p) { return p.DependantPeriods.empty(); });
}

} // namespace ATICalcsUnit

namespace ATICalcs {

void UpdateWithDependants(TFamilyProfile& profile, TDateTime day)
{
    const std::vector<TDependant> dependants = ReadDependants();
    TPeriodBook(profile, dependants).AddDay(day);
}

void GetFamilyProfiles(TAllFamilyProfiles& profiles)
{
    // The records do not change during the pass: read them once, not every day.
    const TClaimant claimant;
    ProfilePass(profiles, claimant, ReadDependants());
}

TFamilySchedule GetFamilySchedule()
{
    const TClaimant claimant;
    const std::vector<TDependant> dependants = ReadDependants();
    TFamilySchedule schedule;
    ProfilePass(schedule.Profiles, claimant, dependants);
    MaintenancePass(schedule.Payers, claimant, dependants);
    return schedule;
}

} // namespace ATICalcs
