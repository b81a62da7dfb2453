#include "calc/ATICalcs.h"

#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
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

// A stored field of dependant or spouse record index (from 0).
const TDataRecord* RecordCell(int kind, int index, int field)
{
    return CalcFieldQueries::WorksheetCell(kind, index + 1, field);
}

QString RecordText(int kind, int index, int field)
{
    QString text;
    GetWorksheetStringField(kind, index, field, text);
    return text;
}

// A number kept as a number or as a text; false when the field holds none.
bool RecordNumber(int kind, int index, int field, double& value)
{
    const TDataRecord* cell = RecordCell(kind, index, field);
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

const QStringList* RecordList(int kind, int index, int field)
{
    const TDataRecord* cell = RecordCell(kind, index, field);
    return cell && cell->DataType == dtList ? cell->List.get() : nullptr;
}

bool RecordDate(int kind, int index, int field, TDateTime& date)
{
    const QString text = RecordText(kind, index, field);
    return !Blank(text) && ReadDate(text, date);
}

struct TEvent {
    TDateTime Date = 0;
    QString Text;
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

// The events of field 732 (date, text, value), in list order. The stored list is never
// changed: rewritten texts live only in the copy.
std::vector<TEvent> ReadEvents(int dep, uint8_t formType = 1)
{
    std::vector<TEvent> events;
    const QStringList* list = RecordList(ATICalcs::DependantKind, dep, 732);
    const int count = EntryCount(list, 3);
    events.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        TEvent e;
        if (!ReadDate(Text(*list, i, 3, 0), e.Date))
            continue;
        e.Text = formType == 1 ? Text(*list, i, 3, 1) : FormType1EventText(Text(*list, i, 3, 1));
        e.Value = Text(*list, i, 3, 2);
        events.push_back(std::move(e));
    }
    return events;
}

// The state scan of the binary state tests; endOnDay: an end event applies on its own
// day too.
bool StateOnDay(int dep, int startField, const QString& startEvent, const QString& endEvent, TDateTime day,
                bool endOnDay, uint8_t formType)
{
    double start = 0;
    if (!RecordNumber(ATICalcs::DependantKind, dep, startField, start))
        return false;
    bool state = start != 1;
    TDateTime last = FarPast();
    for (const TEvent& e : ReadEvents(dep, formType)) {
        if (e.Text == startEvent && e.Date > last && e.Date <= day) {
            state = true;
            last = e.Date;
        } else if (e.Text == endEvent && e.Date > last && (endOnDay ? e.Date <= day : e.Date < day)) {
            state = false;
            last = e.Date;
        }
    }
    return state;
}

bool BirthDate(int dep, TDateTime& birth) { return RecordDate(ATICalcs::DependantKind, dep, 713, birth); }

constexpr double DependantIncomeLimit = 11929;

std::vector<int>& Under16()
{
    static std::vector<int> kids;
    return kids;
}

// Adds the day's share of every maintenance entry of the list that covers the day.
// Entries: [recipient name,] payer name, from, to, amount[, percentage]; a named entry
// gives its own recipient, the others go to recipient.
void AddEntries(ATICalcs::TPayersArray& payers, const QStringList* list, bool named, bool capitalised, int recipient,
                TDateTime day)
{
    if (!list)
        return;
    const int first = named ? 1 : 0;
    const int width = first + (capitalised ? 5 : 4);
    for (int i = 0, count = int(list->size()) / width; i < count; ++i) {
        const auto text = [&](int column) -> const QString& { return list->at(i * width + first + column); };
        TDateTime from = 0, to = 0;
        double amount = 0, percentage = 100;
        if (!ReadDate(text(1), from) || !ReadDate(text(2), to) || !TryStrToFloat(text(3), amount) ||
            (capitalised && !TryStrToFloat(text(4), percentage)))
            continue;
        if (day < from || day > to)
            continue;
        const double days = double(Round(to - from + 1));
        if (capitalised)
            amount = amount * percentage / 100;
        const int entryRecipient = named ? ATICalcs::RecepientLookUp(list->at(i * width)) + 1 : recipient;
        ATICalcs::RefreshMArrayTodate(payers, ATICalcs::PayerLookUp(text(0)), entryRecipient, day, amount / days);
    }
}

std::vector<ATICalcs::TFamilyMember> Members(int kind, const std::vector<int>& indexes)
{
    std::vector<ATICalcs::TFamilyMember> members;
    members.reserve(indexes.size());
    for (int index : indexes)
        members.push_back({index, RecordText(kind, index, 710)});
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

bool ThreeYearsOrMoreBetweenDates(TDateTime earlier, TDateTime later) { return IncMonth(earlier, 36) <= later; }

bool ThirteenWeeksOrMoreBetweenDates(TDateTime earlier, TDateTime later) { return earlier + 91 <= later; }

bool DateInRangePlus26(const QStringList* periods, TDateTime day)
{
    std::vector<TAbsence> absences = ReadAbsences(periods);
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

bool GreaterThanThreeYearsOS(const QStringList* periods, TDateTime day)
{
    struct TRange {
        TDateTime Date1;
        TDateTime Date2;
    };
    std::vector<TRange> ranges;
    const TDateTime openEnd = EncodeDate(2015, 7, 1);
    for (const TAbsence& a : ReadAbsences(periods))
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

int LookUpSpouseIndex(const QString& name)
{
    int index = -1;
    for (int i = 0, count = WorkSheetRecCount(SpouseKind); i < count; ++i)
        if (RecordText(SpouseKind, i, 710) == name)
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
    const int spouse = GetSpouse(day);
    const QString spouseName = spouse >= 0 ? RecordText(SpouseKind, spouse, 710) : QString();
    for (int i = 0, count = EntryCount(list, 3); i < count; ++i) {
        const QString& person = Text(*list, i, 3, 0);
        const bool named = person == QLatin1String("You") || person.toLower() == QLatin1String("the taxpayer") ||
                           (spouse >= 0 && person == spouseName);
        TDateTime from = 0, to = 0;
        if (named && ReadDate(Text(*list, i, 3, 1), from) && ReadDate(Text(*list, i, 3, 2), to) && from <= day &&
            to >= day)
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
    if (mode == 1 && DateInRangePlus26(absences, day))
        return false;
    if (GreaterThanThreeYearsOS(absences, day))
        return false;
    if (FieldChecked(1289)) {
        for (const TAbsence& a : ReadAbsences(absences))
            if (a.HasFrom && a.From < day && !a.HasTo)
                return false;
    }
    return true;
}

// Dependants ----------------------------------------------------------------------------

TDateTime DependantDeathDate(int dep)
{
    for (const TEvent& e : ReadEvents(dep))
        if (e.Text == Deceased)
            return e.Date;
    return FarFuture();
}

bool DependantDeadYet(int dep, TDateTime day)
{
    const std::vector<TEvent> events = ReadEvents(dep);
    return std::any_of(events.begin(), events.end(),
                       [day](const TEvent& e) { return e.Text == Deceased && e.Date < day; });
}

int GetSharedCare(int dep, TDateTime day)
{
    double start = 0;
    if (!RecordNumber(DependantKind, dep, 727, start))
        return -1;
    int percentage = int(Round(start));
    TDateTime last = 0;
    bool applied = false;
    for (const TEvent& e : ReadEvents(dep)) {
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

bool DependantBinaryStateOnDay(int dep, int startField, const QString& startEvent, const QString& endEvent,
                               TDateTime day, uint8_t formType)
{
    return StateOnDay(dep, startField, startEvent, endEvent, day, false, formType);
}

bool checkFullTimeEd(int dep, TDateTime day)
{
    if (CalcFieldQueries::CellHasValue(RecordCell(DependantKind, dep, 734)))
        return true;
    return StateOnDay(dep, 728, CommencedEducation, CeasedEducation, day, true, 1);
}

TDateTime LastAWOLDate(int dep, TDateTime day)
{
    TDateTime last = FarPast();
    TDateTime start = 0;
    if (RecordDate(DependantKind, dep, 1137, start))
        last = start;
    for (const TEvent& e : ReadEvents(dep))
        if (e.Text == WentAbsent && e.Date > last && e.Date <= day)
            last = e.Date;
    return last == FarPast() ? FarFuture() : last;
}

bool DependantDepartedOSPermanently(int dep, TDateTime day)
{
    if (!CalcFieldQueries::CellHasValue(RecordCell(DependantKind, dep, 1101)))
        return false;
    TDateTime departure = FarFuture();
    for (const TAbsence& a : ReadAbsences(RecordList(DependantKind, dep, 747)))
        if (a.HasFrom && !a.HasTo) {
            departure = a.From;
            break;
        }
    return departure < day;
}

double GetATIField(int dep, int field)
{
    double value = 0;
    if (!RecordNumber(DependantKind, dep, field, value))
        return 0;
    return double(Round(value * 100)) / 100;
}

double CalcATI(double field718, double field725, double field720, double field723, double field719,
               double field724)
{
    return 0.53 * field718 + field725 + field720 + field723 + field719 - field724;
}

double KidsATI(int dep)
{
    return CalcATI(GetATIField(dep, 718), GetATIField(dep, 725), GetATIField(dep, 720), GetATIField(dep, 723),
                   GetATIField(dep, 719), GetATIField(dep, 724));
}

bool ThisKIDUnder(int dep, TDateTime day)
{
    TDateTime birth = 0;
    if (!BirthDate(dep, birth) || birth > day)
        return false;
    const int age = CalcAge(birth, day);
    if (age < 5)
        return true;
    if (age <= 15)
        return checkFullTimeEd(dep, day) || KidsATI(dep) < DependantIncomeLimit;
    if (age <= 20)
        return KidsATI(dep) < DependantIncomeLimit;
    if (age <= 24)
        return checkFullTimeEd(dep, day) && KidsATI(dep) < DependantIncomeLimit;
    return false;
}

bool IsDependant(int dep, int mode, TDateTime day)
{
    // Without a readable date of birth nobody counts.
    TDateTime birth = 0;
    if (!BirthDate(dep, birth) || day < birth)
        return false;
    const int age = CalcAge(birth, day);
    if (mode == 1 && age >= 16)
        return false;
    if (DependantDepartedOSPermanently(dep, day))
        return false;
    if (age > 15 && DependantBinaryStateOnDay(dep, 1104, CommencedScheme, CeasedScheme, day))
        return false;
    if (DependantBinaryStateOnDay(dep, 730, CommencedLabourMarket, CeasedLabourMarket, day))
        return false;
    if (GetSharedCare(dep, day) <= 9)
        return false;
    if (DependantBinaryStateOnDay(dep, 731, WentAbsent, EndOfAbsence, day) && LastAWOLDate(dep, day) <= day - 98)
        return false;
    const QStringList* absences = RecordList(DependantKind, dep, 747);
    if ((mode == 1 || mode == 2) && DateInRangePlus26(absences, day))
        return false;
    if (GreaterThanThreeYearsOS(absences, day))
        return false;
    if (!DependantBinaryStateOnDay(dep, 715, GainedResidency, CeasedResidency, day))
        return false;
    if (DependantDeadYet(dep, day)) {
        // Maintenance still counts a child for 98 days after the death.
        if (mode == 3 || !(day - 98 < DependantDeathDate(dep) + 1))
            return false;
    }
    return ThisKIDUnder(dep, day);
}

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
        if (BirthDate(dep, birth) && CalcAge(birth, yearStart) < 16)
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
        if (RecordText(SpouseKind, i, 710) == name)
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
    if (BlindInFamilyToday(day))
        return;
    AddEntries(payers, GetFieldLst(1261), false, false, 0, day);
    AddEntries(payers, GetFieldLst(1260), false, true, 0, day);
    for (const TFamilyMember& spouse : spouses) {
        if (!SpouseMaintenanceYes(spouse.Index))
            continue;
        AddEntries(payers, RecordList(SpouseKind, spouse.Index, 729), false, false, spouse.Index + 1, day);
        AddEntries(payers, RecordList(SpouseKind, spouse.Index, 728), false, true, spouse.Index + 1, day);
    }
    // Child support counts only while the claimant could claim for the child.
    if (!ClaimantCanClaimFTB(1, day))
        return;
    for (const TFamilyMember& child : children) {
        AddEntries(payers, RecordList(DependantKind, child.Index, 744), true, false, 0, day);
        if (IsDependant(child.Index, 1, day))
            AddEntries(payers, RecordList(DependantKind, child.Index, 743), true, true, 0, day);
    }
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
    for (TDateTime day = TaxYearStart(), end = TaxYearEnd(); day <= end; day += 1)
        UpdateMaintenanceArray(payers, spouses, children, day);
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
    const QString name = spouse < 0 ? QStringLiteral("No Spouse") : RecordText(SpouseKind, spouse, 710);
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

void UpdateWithDependants(TFamilyProfile& profile, TDateTime day)
{
    for (int dep = 0, count = WorkSheetRecCount(DependantKind); dep < count; ++dep) {
        const TDateTime death = DependantDeathDate(dep);
        if (day > death || !IsDependant(dep, 3, day))
            continue;
        QString codes;
        if (CalcFieldQueries::CellHasValue(CalcFieldQueries::WorksheetCell(DependantKind, dep + 1, 734)) ||
            DependantBinaryStateOnDay(dep, 728, QStringLiteral("Commenced or resumed full-time education"),
                                      QStringLiteral("Ceased full time education"), day))
            codes = QStringLiteral("S");
        if (day == death)
            codes += QLatin1Char('B');
        const int sharedCare = GetSharedCare(dep, day);
        const QString name = RecordText(DependantKind, dep, 710);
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

void GetFamilyProfiles(TAllFamilyProfiles& profiles)
{
    profiles.clear();
    BuildFamilyProfileHeader(profiles);
    for (TFamilyProfile& profile : profiles)
        for (TDateTime day = profile.FromDate; day <= profile.ToDate; day += 1)
            UpdateWithDependants(profile, day);
    std::erase_if(profiles, [](const TFamilyProfile& p) { return p.DependantPeriods.empty(); });
}

} // namespace ATICalcs
