#include "calc/ATICalcs.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ReturnPredicates.h"
#include "core/WorksheetStore.h"

#include <algorithm>
#include <map>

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

TDateTime FarFuture() { return EncodeDate(3000, 1, 1); }
TDateTime FarPast() { return EncodeDate(1900, 1, 1); }
TDateTime AbsenceCountStart() { return EncodeDate(1997, 7, 1); }

bool Blank(const QString& text) { return Trim(text).isEmpty(); }

bool ReadDate(const QString& text, TDateTime& date) { return TryStrToDate(Trim(text), date, DatePattern); }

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

// The absence tests over absences already read.
bool AwayWithin26Weeks(std::vector<TAbsence> absences, TDateTime day);
bool AwayThreeYears(const std::vector<TAbsence>& absences, TDateTime day);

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

struct TEvent {
    TDateTime Date = 0;
    QString Text;
    QString Value;
    QString Type1Text; // the text as form type 1 reads it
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

// One dependant's stored fields, found in one pass over the kind's records (the last
// record of a field wins), and its events of field 732 (date, text, value) in list
// order. The day tests of one call share it, so the record is read once per call.
class TDependant {
public:
    explicit TDependant(int dep)
    {
        if (const TWorksheetList* list = WorksheetList(ATICalcs::DependantKind))
            for (const TWorksheetRec& rec : *list) {
                if (rec.Number != dep + 1)
                    continue;
                const auto found = std::find_if(FCells.begin(), FCells.end(),
                                                [&rec](const auto& entry) { return entry.first == rec.Field; });
                if (found == FCells.end())
                    FCells.emplace_back(rec.Field, &rec.Cell);
                else
                    found->second = &rec.Cell;
            }
        const QStringList* events = CellList(Cell(732));
        const int count = EntryCount(events, 3);
        Events.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            TEvent e;
            if (!ReadDate(Text(*events, i, 3, 0), e.Date))
                continue;
            e.Text = Text(*events, i, 3, 1);
            e.Value = Text(*events, i, 3, 2);
            e.Type1Text = FormType1EventText(e.Text);
            Events.push_back(std::move(e));
        }
        HasBirth = CellDate(Cell(713), Birth);
        Absences = ReadAbsences(CellList(Cell(747)));
    }
    const TDataRecord* Cell(int field) const
    {
        for (const auto& [f, cell] : FCells)
            if (f == field)
                return cell;
        return nullptr;
    }
    bool Has(int field) const { return CalcFieldQueries::CellHasValue(Cell(field)); }

    std::vector<TEvent> Events;
    bool HasBirth = false;
    TDateTime Birth = 0;            // field 713
    std::vector<TAbsence> Absences; // field 747

private:
    std::vector<std::pair<int, const TDataRecord*>> FCells;
};

// The state scan of the binary state tests; endOnDay: an end event applies on its own
// day too. Other form types' texts are read as form type 1's; the stored list is never
// changed.
bool StateOnDay(const TDependant& d, int startField, const QString& startEvent, const QString& endEvent,
                TDateTime day, bool endOnDay, uint8_t formType)
{
    double start = 0;
    if (!CellNumber(d.Cell(startField), start))
        return false;
    bool state = start != 1;
    TDateTime last = FarPast();
    for (const TEvent& e : d.Events) {
        const QString& text = formType == 1 ? e.Text : e.Type1Text;
        if (text == startEvent && e.Date > last && e.Date <= day) {
            state = true;
            last = e.Date;
        } else if (text == endEvent && e.Date > last && (endOnDay ? e.Date <= day : e.Date < day)) {
            state = false;
            last = e.Date;
        }
    }
    return state;
}

constexpr double DependantIncomeLimit = 11929;

bool FullTimeEdOf(const TDependant& d, TDateTime day)
{
    return d.Has(734) || StateOnDay(d, 728, CommencedEducation, CeasedEducation, day, true, 1);
}

TDateTime DeathDateOf(const TDependant& d)
{
    for (const TEvent& e : d.Events)
        if (e.Text == Deceased)
            return e.Date;
    return FarFuture();
}

bool DeadYetOf(const TDependant& d, TDateTime day)
{
    return std::any_of(d.Events.begin(), d.Events.end(),
                       [day](const TEvent& e) { return e.Text == Deceased && e.Date < day; });
}

int SharedCareOf(const TDependant& d, TDateTime day)
{
    double start = 0;
    if (!CellNumber(d.Cell(727), start))
        return -1;
    int percentage = int(Round(start));
    TDateTime last = 0;
    bool applied = false;
    for (const TEvent& e : d.Events) {
        double value = 0;
        if (e.Text == ChangeOfSharedCare && e.Date <= day && (!applied || e.Date > last) &&
            TryStrToFloat(e.Value, value)) {
            percentage = int(Round(value));
            last = e.Date;
            applied = true;
        }
    }
    return percentage;
}

TDateTime LastAWOLDateOf(const TDependant& d, TDateTime day)
{
    TDateTime last = FarPast();
    TDateTime start = 0;
    if (CellDate(d.Cell(1137), start))
        last = start;
    for (const TEvent& e : d.Events)
        if (e.Text == WentAbsent && e.Date > last && e.Date <= day)
            last = e.Date;
    return last == FarPast() ? FarFuture() : last;
}

bool DepartedOSOf(const TDependant& d, TDateTime day)
{
    if (!d.Has(1101))
        return false;
    TDateTime departure = FarFuture();
    for (const TAbsence& a : d.Absences)
        if (a.HasFrom && !a.HasTo) {
            departure = a.From;
            break;
        }
    return departure < day;
}

double ATIFieldOf(const TDependant& d, int field)
{
    double value = 0;
    if (!CellNumber(d.Cell(field), value))
        return 0;
    return double(Round(value * 100)) / 100;
}

double KidsATIOf(const TDependant& d)
{
    return ATICalcs::CalcATI(ATIFieldOf(d, 718), ATIFieldOf(d, 725), ATIFieldOf(d, 720), ATIFieldOf(d, 723),
                             ATIFieldOf(d, 719), ATIFieldOf(d, 724));
}

bool KidUnderOf(const TDependant& d, TDateTime day)
{
    if (!d.HasBirth || d.Birth > day)
        return false;
    const int age = CalcAge(d.Birth, day);
    if (age < 5)
        return true;
    if (age <= 15)
        return FullTimeEdOf(d, day) || KidsATIOf(d) < DependantIncomeLimit;
    if (age <= 20)
        return KidsATIOf(d) < DependantIncomeLimit;
    if (age <= 24)
        return FullTimeEdOf(d, day) && KidsATIOf(d) < DependantIncomeLimit;
    return false;
}

bool IsDependantOf(const TDependant& d, int mode, TDateTime day)
{
    // Without a readable date of birth nobody counts.
    if (!d.HasBirth || day < d.Birth)
        return false;
    const int age = CalcAge(d.Birth, day);
    if (mode == 1 && age >= 16)
        return false;
    if (DepartedOSOf(d, day))
        return false;
    if (age > 15 && StateOnDay(d, 1104, CommencedScheme, CeasedScheme, day, false, ReturnFormType))
        return false;
    if (StateOnDay(d, 730, CommencedLabourMarket, CeasedLabourMarket, day, false, ReturnFormType))
        return false;
    if (SharedCareOf(d, day) <= 9)
        return false;
    if (StateOnDay(d, 731, WentAbsent, EndOfAbsence, day, false, ReturnFormType) &&
        LastAWOLDateOf(d, day) <= day - 98)
        return false;
    if ((mode == 1 || mode == 2) && AwayWithin26Weeks(d.Absences, day))
        return false;
    if (AwayThreeYears(d.Absences, day))
        return false;
    if (!StateOnDay(d, 715, GainedResidency, CeasedResidency, day, false, ReturnFormType))
        return false;
    if (DeadYetOf(d, day)) {
        // Maintenance still counts a child for 98 days after the death.
        if (mode == 3 || !(day - 98 < DeathDateOf(d) + 1))
            return false;
    }
    return KidUnderOf(d, day);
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
};

// The entries of one list: [recipient name,] payer name, from, to, amount[,
// percentage]; a named entry gives its own recipient, the others go to recipient.
void ReadEntries(std::vector<TMaintenanceEntry>& entries, const QStringList* list, bool named, bool capitalised,
                 int recipient)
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
        entry.Recipient = named ? ATICalcs::RecepientLookUp(list->at(i * width)) + 1 : recipient;
        entries.push_back(entry);
    }
}

// Everything the maintenance pass adds up, read once: what the claimant and the spouses
// receive, and each child's support.
struct TMaintenanceSources {
    struct TChild {
        int Index = 0;
        TDependant Dependant;
        std::vector<TMaintenanceEntry> Support;     // field 744
        std::vector<TMaintenanceEntry> Capitalised; // field 743
    };
    std::vector<TMaintenanceEntry> Adults;
    std::vector<TChild> Children;
};

TMaintenanceSources ReadMaintenance(const std::vector<ATICalcs::TFamilyMember>& spouses,
                                    const std::vector<ATICalcs::TFamilyMember>& children)
{
    using ATICalcs::SpouseKind;
    TMaintenanceSources sources;
    ReadEntries(sources.Adults, GetFieldLst(1261), false, false, 0);
    ReadEntries(sources.Adults, GetFieldLst(1260), false, true, 0);
    for (const ATICalcs::TFamilyMember& spouse : spouses) {
        if (!ATICalcs::SpouseMaintenanceYes(spouse.Index))
            continue;
        ReadEntries(sources.Adults, RecordList(SpouseKind, spouse.Index, 729), false, false, spouse.Index + 1);
        ReadEntries(sources.Adults, RecordList(SpouseKind, spouse.Index, 728), false, true, spouse.Index + 1);
    }
    for (const ATICalcs::TFamilyMember& child : children) {
        TMaintenanceSources::TChild c{child.Index, TDependant(child.Index), {}, {}};
        ReadEntries(c.Support, RecordList(ATICalcs::DependantKind, child.Index, 744), true, false, 0);
        ReadEntries(c.Capitalised, RecordList(ATICalcs::DependantKind, child.Index, 743), true, true, 0);
        sources.Children.push_back(std::move(c));
    }
    return sources;
}

void AddDay(ATICalcs::TPayersArray& payers, const std::vector<TMaintenanceEntry>& entries, TDateTime day)
{
    for (const TMaintenanceEntry& e : entries)
        if (e.From <= day && day <= e.To)
            ATICalcs::RefreshMArrayTodate(payers, e.Payer, e.Recipient, day, e.Daily);
}

void AddMaintenanceDay(ATICalcs::TPayersArray& payers, const TMaintenanceSources& sources, TDateTime day)
{
    if (ATICalcs::BlindInFamilyToday(day))
        return;
    AddDay(payers, sources.Adults, day);
    // Child support counts only while the claimant could claim for the child.
    if (!ATICalcs::ClaimantCanClaimFTB(1, day))
        return;
    for (const TMaintenanceSources::TChild& child : sources.Children) {
        AddDay(payers, child.Support, day);
        if (!child.Capitalised.empty() && IsDependantOf(child.Dependant, 1, day))
            AddDay(payers, child.Capitalised, day);
    }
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

bool ClaimantResident(TDateTime day)
{
    const QStringList* list = GetFieldLst(1266);
    if (GetFieldVal(1268, true) == 1 || !list)
        return true;
    bool resident = true;
    for (int i = 0, count = EntryCount(list, 3); i < count; ++i) {
        TDateTime from = 0, to = 0;
        if (!ReadDate(Text(*list, i, 3, 1), from) || !ReadDate(Text(*list, i, 3, 2), to))
            continue;
        if (from <= day && day <= to)
            resident = Text(*list, i, 3, 0).toUpper() == QLatin1String("AUSTRALIAN RESIDENT");
    }
    return resident;
}

bool ThreeYearsOrMoreBetweenDates(TDateTime earlier, TDateTime later)
{
    // Three years are never under 1095 days: most pairs are told apart without the calendar.
    if (later - earlier < 1094)
        return false;
    return IncMonth(earlier, 36) <= later;
}

bool ThirteenWeeksOrMoreBetweenDates(TDateTime earlier, TDateTime later) { return earlier + 91 <= later; }

bool DateInRangePlus26(const QStringList* periods, TDateTime day)
{
    return AwayWithin26Weeks(ReadAbsences(periods), day);
}

bool GreaterThanThreeYearsOS(const QStringList* periods, TDateTime day)
{
    return AwayThreeYears(ReadAbsences(periods), day);
}

} // namespace ATICalcs

namespace ATICalcsUnit {

bool AwayWithin26Weeks(std::vector<TAbsence> absences, TDateTime day)
{
    // An absence that ends before it starts could send the chain below back and forth.
    std::erase_if(absences, [](const TAbsence& a) { return !a.HasFrom || (a.HasTo && a.To < a.From); });
    const bool away = std::any_of(absences.begin(), absences.end(), [day](const TAbsence& a) {
        return a.From < day && (!a.HasTo || a.To > day);
    });
    if (!away)
        return false;

    const TDateTime yearEnd = TaxYearEnd();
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

bool AwayThreeYears(const std::vector<TAbsence>& absences, TDateTime day)
{
    using ATICalcs::ThirteenWeeksOrMoreBetweenDates;
    using ATICalcs::ThreeYearsOrMoreBetweenDates;
    struct TRange {
        TDateTime Date1;
        TDateTime Date2;
    };
    std::vector<TRange> ranges;
    const TDateTime openEnd = EncodeDate(2015, 7, 1);
    for (const TAbsence& a : absences)
        if (a.HasFrom)
            ranges.push_back({std::max(a.From, AbsenceCountStart()), a.HasTo ? a.To : openEnd});
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const TRange& x, const TRange& y) { return x.Date1 < y.Date1; });

    int r = int(ranges.size()) - 1;
    while (r >= 0 && !ThreeYearsOrMoreBetweenDates(ranges[size_t(r)].Date1, std::min(day, ranges[size_t(r)].Date2)))
        --r;
    if (r < 0)
        return false;
    const TRange& range = ranges[size_t(r)];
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

int LookUpSpouseIndex(const QString& name)
{
    int index = -1;
    for (int i = 0, count = WorkSheetRecCount(SpouseKind); i < count; ++i)
        if (RecordText(SpouseKind, i, WorksheetTitleField) == name)
            index = i;
    return index;
}

int GetSpouse(TDateTime day)
{
    if (WorkSheetRecCount(SpouseKind) == 0)
        return -1;
    const QStringList* list = GetFieldLst(1250);
    if (!list || list->isEmpty())
        return FieldChecked(1255) && FieldChecked(1275) ? 0 : -1;
    int spouse = -1;
    for (int i = 0, count = EntryCount(list, 4); i < count; ++i) {
        TDateTime from = 0, to = 0;
        if (!ReadDate(Text(*list, i, 4, 1), from) || !ReadDate(Text(*list, i, 4, 2), to))
            continue;
        const QString& name = Text(*list, i, 4, 0);
        if (from <= day && day <= to && name != QLatin1String("Single") && name != QLatin1String("Widowed"))
            spouse = LookUpSpouseIndex(name);
    }
    return spouse;
}

bool BlindInFamilyToday(TDateTime day)
{
    const QStringList* list = GetFieldLst(1291);
    if (!FieldChecked(1290) || !list)
        return false;
    // The spouse of the day is looked up only for an entry naming someone else.
    constexpr int NotLookedUp = -2;
    int spouse = NotLookedUp;
    QString spouseName;
    const auto isSpouse = [&spouse, &spouseName, day](const QString& person) {
        if (spouse == NotLookedUp) {
            spouse = GetSpouse(day);
            if (spouse >= 0)
                spouseName = RecordText(SpouseKind, spouse, WorksheetTitleField);
        }
        return spouse >= 0 && person == spouseName;
    };
    for (int i = 0, count = EntryCount(list, 3); i < count; ++i) {
        const QString& person = Text(*list, i, 3, 0);
        TDateTime from = 0, to = 0;
        if (!ReadDate(Text(*list, i, 3, 1), from) || !ReadDate(Text(*list, i, 3, 2), to) || from > day || to < day)
            continue;
        if (person == QLatin1String("You") || person.toLower() == QLatin1String("the taxpayer") || isSpouse(person))
            return true;
    }
    return false;
}

bool FAOClaim(TDateTime day)
{
    const QStringList* lines = GetFieldLst(1252);
    for (int i = 0, count = EntryCount(lines, 2); i < count; ++i) {
        TDateTime from = 0, to = 0;
        if (ReadDate(Text(*lines, i, 2, 0), from) && ReadDate(Text(*lines, i, 2, 1), to) && from <= day &&
            day <= to)
            return true;
    }
    return false;
}

bool ClaimantCanClaimFTB(int mode, TDateTime day)
{
    const QStringList* absences = GetFieldLst(1249);
    if ((mode == 1 || mode == 2) && BlindInFamilyToday(day))
        return false;
    if (mode == 3 && FAOClaim(day))
        return false;
    if (mode < 4 && !ClaimantResident(day))
        return false;
    const std::vector<TAbsence> away = ReadAbsences(absences);
    if (mode == 1 && AwayWithin26Weeks(away, day))
        return false;
    if (AwayThreeYears(away, day))
        return false;
    if (FieldChecked(1289)) {
        for (const TAbsence& a : away)
            if (a.HasFrom && a.From < day && !a.HasTo)
                return false;
    }
    return true;
}

// Dependants ----------------------------------------------------------------------------

TDateTime DependantDeathDate(int dep) { return DeathDateOf(TDependant(dep)); }

bool DependantDeadYet(int dep, TDateTime day) { return DeadYetOf(TDependant(dep), day); }

int GetSharedCare(int dep, TDateTime day) { return SharedCareOf(TDependant(dep), day); }

bool DependantBinaryStateOnDay(int dep, int startField, const QString& startEvent, const QString& endEvent,
                               TDateTime day, uint8_t formType)
{
    return StateOnDay(TDependant(dep), startField, startEvent, endEvent, day, false, formType);
}

bool checkFullTimeEd(int dep, TDateTime day) { return FullTimeEdOf(TDependant(dep), day); }

TDateTime LastAWOLDate(int dep, TDateTime day) { return LastAWOLDateOf(TDependant(dep), day); }

bool DependantDepartedOSPermanently(int dep, TDateTime day) { return DepartedOSOf(TDependant(dep), day); }

double GetATIField(int dep, int field) { return ATIFieldOf(TDependant(dep), field); }

double CalcATI(double field718, double field725, double field720, double field723, double field719,
               double field724)
{
    return 0.53 * field718 + field725 + field720 + field723 + field719 - field724;
}

double KidsATI(int dep) { return KidsATIOf(TDependant(dep)); }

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
        if (CellDate(TDependant(dep).Cell(713), birth) && CalcAge(birth, yearStart) < 16)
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

int RecepientLookUp(const QString& name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("you") || lower == QLatin1String("the taxpayer"))
        return -1;
    for (int i = 0, count = WorkSheetRecCount(SpouseKind); i < count; ++i)
        if (RecordText(SpouseKind, i, WorksheetTitleField) == name)
            return i;
    return -1;
}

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
    AddMaintenanceDay(payers, ReadMaintenance(spouses, children), day);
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
    payers.clear();
    const std::vector<TFamilyMember> spouses = MaintenanceRelevantSpouses();
    const std::vector<TFamilyMember> children = MaintenanceRelevantChildren();
    // The inputs do not change during the pass: read them once, not every day.
    const TMaintenanceSources sources = ReadMaintenance(spouses, children);
    for (TDateTime day = TaxYearStart(), end = TaxYearEnd(); day <= end; day += 1)
        AddMaintenanceDay(payers, sources, day);
    RenumberPayers(payers);
}

// Family profiles -----------------------------------------------------------------------

int GetFTBSplit(TDateTime day)
{
    int split = 100;
    const QStringList* list = GetFieldLst(1250);
    for (int i = 0, count = list ? int(list->size()) / 4 : 0; i < count; ++i) {
        TDateTime from = 0, to = 0;
        double value = 0;
        const QString& text = list->at(i * 4 + 3);
        if (ReadDate(list->at(i * 4 + 1), from) && ReadDate(list->at(i * 4 + 2), to) && from <= day && day <= to &&
            !Trim(text).isEmpty() && TryStrToFloat(text, value))
            split = int(Round(value));
    }
    return split;
}

void UpdateFamilyProfileHeader(TAllFamilyProfiles& profiles, int spouse, TDateTime day)
{
    const QString name = spouse < 0 ? QStringLiteral("No Spouse") : RecordText(SpouseKind, spouse, WorksheetTitleField);
    const int split = GetFTBSplit(day);
    for (TFamilyProfile& profile : profiles)
        if (profile.SpouseName == name && profile.FTBSplitPer == split && profile.ToDate >= day - 1) {
            profile.ToDate = day;
            return;
        }
    TFamilyProfile profile;
    profile.SpouseNo = spouse + 1;
    profile.SpouseName = name;
    profile.FromDate = day;
    profile.ToDate = day;
    profile.FTBSplitPer = split;
    profiles.push_back(std::move(profile));
}

void BuildFamilyProfileHeader(TAllFamilyProfiles& profiles)
{
    for (TDateTime day = TaxYearStart(), end = TaxYearEnd(); day <= end; day += 1)
        if (ClaimantCanClaimFTB(3, day))
            UpdateFamilyProfileHeader(profiles, GetSpouse(day), day);
}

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

// A dependant as the profile pass reads it, once for every day of the pass.
struct TProfileDependant {
    explicit TProfileDependant(int dep)
        : Record(dep), Death(DeathDateOf(Record)), Name(RecordText(ATICalcs::DependantKind, dep, WorksheetTitleField))
    {
    }
    TDependant Record;
    TDateTime Death;
    QString Name;
};

std::vector<TProfileDependant> ProfileDependants()
{
    std::vector<TProfileDependant> dependants;
    for (int dep = 0, count = WorkSheetRecCount(ATICalcs::DependantKind); dep < count; ++dep)
        dependants.emplace_back(dep);
    return dependants;
}

void AddDependantsDay(ATICalcs::TFamilyProfile& profile, const std::vector<TProfileDependant>& dependants,
                      TDateTime day)
{
    using namespace ATICalcs;
    for (int dep = 0, count = int(dependants.size()); dep < count; ++dep) {
        const TDependant& d = dependants[size_t(dep)].Record;
        const TDateTime death = dependants[size_t(dep)].Death;
        if (day > death || !IsDependantOf(d, 3, day))
            continue;
        QString codes;
        if (d.Has(734) || StateOnDay(d, 728, CommencedEducation, CeasedEducation, day, false, ReturnFormType))
            codes = QStringLiteral("S");
        if (day == death)
            codes += QLatin1Char('B');
        const int sharedCare = SharedCareOf(d, day);
        const QString& name = dependants[size_t(dep)].Name;
        bool extended = false;
        for (TDependantPeriod& period : profile.DependantPeriods) {
            if (period.DepName != name || period.SharedCarePer != sharedCare || period.ToDate < day - 1)
                continue;
            // Only the period that takes the day takes the merged codes.
            QString merged = period.StatusCodes;
            if (!CompareCodes(merged, codes))
                continue;
            period.StatusCodes = merged;
            period.ToDate = day;
            extended = true;
            break;
        }
        if (!extended) {
            TDependantPeriod period;
            period.DepNo = dep + 1;
            period.DepName = name;
            period.FromDate = day;
            period.ToDate = day;
            period.StatusCodes = codes;
            period.SharedCarePer = sharedCare;
            profile.DependantPeriods.push_back(std::move(period));
        }
    }
}

} // namespace ATICalcsUnit

namespace ATICalcs {

void UpdateWithDependants(TFamilyProfile& profile, TDateTime day)
{
    AddDependantsDay(profile, ProfileDependants(), day);
}

void GetFamilyProfiles(TAllFamilyProfiles& profiles)
{
    profiles.clear();
    BuildFamilyProfileHeader(profiles);
    // The records do not change during the pass: read each dependant once, not every day.
    const std::vector<TProfileDependant> dependants = ProfileDependants();
    for (TFamilyProfile& profile : profiles)
        for (TDateTime day = profile.FromDate; day <= profile.ToDate; day += 1)
            AddDependantsDay(profile, dependants, day);
    std::erase_if(profiles, [](const TFamilyProfile& p) { return p.DependantPeriods.empty(); });
}

} // namespace ATICalcs
