/*
 * Keeps worksheet records in list order as runs of neighbouring records with one number, beside an
 * index that leads from a number to its runs. Records enter through push_back, Replace and
 * InsertFirst; Remove, RemoveField and Delete take whole runs out through DropRun. The index holds
 * iterators into the run list, so runs, index and record count must change together.
 */
#include "core/FieldStore.h"

#include <stdexcept>
#include <utility>

TWorksheetList::TWorksheetList(std::initializer_list<TWorksheetRec> records)
{
    for (const TWorksheetRec& rec : records)
        push_back(rec);
}

// The index holds iterators into its own list's runs, so a memberwise copy would point into the
// other list; pushing each record rebuilds both.
TWorksheetList::TWorksheetList(const TWorksheetList& other)
{
    for (const TWorksheetRec& rec : other)
        push_back(rec);
}

TWorksheetList& TWorksheetList::operator=(const TWorksheetList& other)
{
    if (this != &other) {
        // The copy is finished before this list changes, so a copy that throws leaves the old
        // records in place.
        TWorksheetList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TWorksheetList& TWorksheetList::operator=(std::initializer_list<TWorksheetRec> records)
{
    clear();
    for (const TWorksheetRec& rec : records)
        push_back(rec);
    return *this;
}

void TWorksheetList::clear()
{
    FRuns.clear();
    FByNumber.clear();
    FSize = 0;
}

void TWorksheetList::push_back(TWorksheetRec rec)
{
    ++FSize;
    // Only the last run grows; a number that returns later gets another run. Numbers 1, 1, 2, 1
    // give three runs, two of them indexed under 1.
    if (!FRuns.empty() && FRuns.back().Number == rec.Number) {
        FRuns.back().Records.push_back(std::move(rec));
        return;
    }
    const int number = rec.Number;
    FRuns.push_back(TRun{number, {}});
    FRuns.back().Records.push_back(std::move(rec));
    if (FByNumber.size() <= size_t(number))
        FByNumber.resize(size_t(number) + 1);
    FByNumber[size_t(number)].push_back(std::prev(FRuns.end()));
}

const TWorksheetRec& TWorksheetList::operator[](size_t index) const
{
    // Skips whole runs: with runs of 3 and 2 records, index 4 becomes index 1 of the second run.
    for (const TRun& run : FRuns) {
        if (index < run.Records.size())
            return run.Records[index];
        index -= run.Records.size();
    }
    throw std::out_of_range("worksheet record index");
}

TWorksheetRec& TWorksheetList::operator[](size_t index)
{
    return const_cast<TWorksheetRec&>(std::as_const(*this)[index]);
}

std::vector<TWorksheetList::TRuns::iterator>* TWorksheetList::RunsOf(int number)
{
    // A non-null result leads to at least one run, so callers may use front() on it.
    if (number < 0 || size_t(number) >= FByNumber.size() || FByNumber[size_t(number)].empty())
        return nullptr;
    return &FByNumber[size_t(number)];
}

TWorksheetRec* TWorksheetList::Find(int number, int field)
{
    return const_cast<TWorksheetRec*>(std::as_const(*this).Find(number, field));
}

const TWorksheetRec* TWorksheetList::Find(int number, int field) const
{
    if (number < 0 || size_t(number) >= FByNumber.size())
        return nullptr;
    for (const TRuns::iterator& run : FByNumber[size_t(number)])
        for (const TWorksheetRec& rec : run->Records)
            if (rec.Field == field)
                return &rec;
    return nullptr;
}

TWorksheetRec* TWorksheetList::InsertFirst(int number, int field)
{
    std::vector<TRuns::iterator>* runs = RunsOf(number);
    if (!runs)
        return nullptr;
    TWorksheetRec rec;
    rec.Number = uint16_t(number);
    rec.Field = field;
    std::vector<TWorksheetRec>& records = runs->front()->Records;
    ++FSize;
    return &*records.insert(records.begin(), std::move(rec));
}

void TWorksheetList::Replace(int number, std::vector<TWorksheetRec> records, TNewPlace newPlace)
{
    if (std::vector<TRuns::iterator>* runs = RunsOf(number)) {
        // Extra runs go from the back, so the first one stays and marks the worksheet's place in
        // the list.
        while (runs->size() > 1)
            DropRun(number, runs->size() - 1);
        if (records.empty()) {
            DropRun(number, 0);
            return;
        }
        TRun& first = *runs->front();
        FSize = FSize - first.Records.size() + records.size();
        first.Records = std::move(records);
        return;
    }
    if (records.empty())
        return;
    // Counted before the move empties the vector. The records must already carry this number, as
    // nothing here sets it.
    FSize += records.size();
    const TRuns::iterator run =
        FRuns.insert(newPlace == TNewPlace::Front ? FRuns.begin() : FRuns.end(), TRun{number, std::move(records)});
    if (FByNumber.size() <= size_t(number))
        FByNumber.resize(size_t(number) + 1);
    FByNumber[size_t(number)].push_back(run);
}

void TWorksheetList::Remove(int number)
{
    while (std::vector<TRuns::iterator>* runs = RunsOf(number))
        DropRun(number, runs->size() - 1);
}

void TWorksheetList::RemoveField(int number, int field, bool keepFirst)
{
    std::vector<TRuns::iterator>* runs = RunsOf(number);
    if (!runs)
        return;
    // Starting as already kept makes every matching record go.
    bool kept = !keepFirst;
    for (size_t position = 0; position < runs->size();) {
        std::vector<TWorksheetRec>& records = (*runs)[position]->Records;
        for (size_t i = 0; i < records.size();) {
            if (records[i].Field != field) {
                ++i;
            } else if (!kept) {
                kept = true;
                ++i;
            } else {
                records.erase(records.begin() + std::ptrdiff_t(i));
                --FSize;
            }
        }
        if (records.empty()) {
            // The next run slides into this position, so it is not advanced. Dropping the last run
            // can also take the number's slot out of the index, so runs may be used again only
            // after RunsOf confirms it.
            DropRun(number, position);
            if (!RunsOf(number))
                return;
        } else {
            ++position;
        }
    }
}

void TWorksheetList::Delete(int number)
{
    if (number < 0 || size_t(number) >= FByNumber.size())
        return;
    while (!FByNumber[size_t(number)].empty())
        DropRun(number, FByNumber[size_t(number)].size() - 1);
    if (size_t(number) >= FByNumber.size())
        return; // the index shrank: nothing above
    // The run and its records both carry the number, so both move down: after deleting 2,
    // worksheet 3 becomes 2.
    for (size_t later = size_t(number) + 1; later < FByNumber.size(); ++later)
        for (const TRuns::iterator& run : FByNumber[later]) {
            run->Number = int(later) - 1;
            for (TWorksheetRec& rec : run->Records)
                rec.Number = uint16_t(later - 1);
        }
    FByNumber.erase(FByNumber.begin() + std::ptrdiff_t(number));
    TrimIndex();
}

void TWorksheetList::DropRun(int number, size_t position)
{
    std::vector<TRuns::iterator>& runs = FByNumber[size_t(number)];
    // The count and the list both need the stored iterator, so the index entry goes last.
    FSize -= runs[position]->Records.size();
    FRuns.erase(runs[position]);
    runs.erase(runs.begin() + std::ptrdiff_t(position));
    TrimIndex();
}

void TWorksheetList::TrimIndex()
{
    // Only trailing slots go; a gap between used numbers stays as an empty slot.
    while (!FByNumber.empty() && FByNumber.back().empty())
        FByNumber.pop_back();
}
