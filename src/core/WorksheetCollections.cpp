/*
 * Builds item objects from the stored worksheet records of a kind, lets callers change them and
 * writes them back. A configuration gives each kind two class names, and the factories registered
 * under those names make the objects. At most one collection lives in the cache, and GetWorksheet
 * hands it out: a request for another kind, or a reload, destroys the previous one with its
 * unsaved changes, and pointers to its items go stale. Items and records exchange data through
 * shared scratch fields, which loading and saving overwrite.
 */
#include "core/WorksheetCollections.h"

#include "core/XMLResource.h"

#include <QtCore/QHash>

namespace WorksheetCollectionsUnit {

const QString ConfigResource = QStringLiteral("WORKSHEETCONFIG");

// Both are names to look up in the two registries; an entry does not prove that such classes are
// registered.
struct TConfigEntry {
    QString WorksheetClass;
    QString ItemClass;
};

QHash<QString, TWorksheetFactory>& WorksheetClasses()
{
    static QHash<QString, TWorksheetFactory> classes;
    return classes;
}

QHash<QString, TWorksheetItemFactory>& ItemClasses()
{
    static QHash<QString, TWorksheetItemFactory> classes;
    return classes;
}

std::unique_ptr<TWorksheet>& Cache()
{
    static std::unique_ptr<TWorksheet> cache;
    return cache;
}

// Kind -> the first complete DataItem of its id, read once; empty when the configuration
// cannot be read.
QHash<int, TConfigEntry> ReadConfig()
{
    QHash<int, TConfigEntry> entries;
    try {
        const TQarnXMLResource config(ConfigResource, true);
        for (const TQarnXMLNode& item : config.DocumentElement().Children(QStringLiteral("DataItem"))) {
            if (!item.HasAttribute(QStringLiteral("id")) || !item.HasAttribute(QStringLiteral("worksheetClass")) ||
                !item.HasAttribute(QStringLiteral("itemClass")))
                continue;
            // Only an id that is some kind's own text names a kind.
            const QString id = item.Attribute(QStringLiteral("id"));
            const int kind = StrToIntDef(id, -1);
            // The number must turn back into the same text: "07" reads as 7 but prints as "7", so
            // it is skipped, as is "abc", which reads as -1. For a repeated id the first entry
            // stays.
            if (IntToStr(kind) != id || entries.contains(kind))
                continue;
            entries.insert(kind, TConfigEntry{item.Attribute(QStringLiteral("worksheetClass")),
                                              item.Attribute(QStringLiteral("itemClass"))});
        }
    } catch (const EResNotFound&) {
    } catch (const EXMLError&) {
    }
    return entries;
}

bool FindConfigEntry(int kind, TConfigEntry& entry)
{
    // The result of the first call is kept for the whole run, even when the read failed and left
    // it empty.
    static const QHash<int, TConfigEntry> entries = ReadConfig();
    const auto found = entries.constFind(kind);
    if (found == entries.cend())
        return false;
    entry = *found;
    return true;
}

bool KindHasRecords(int kind)
{
    const TWorksheetList* list = WorksheetList(kind);
    return list && !list->empty();
}


// Serves callers that know only a kind and an index. Item indexes count from 0, while the number
// FindTitleWSNo returns counts from 1.
class TService final : public IWorksheetCollections {
public:
    bool IsWorksheetConverted(int kind) override { return ::IsWorksheetConverted(kind); }

    void LoadItem(int kind, int index) override
    {
        if (TWorksheet* worksheet = TWorksheet::GetWorksheet(kind, false))
            if (TWorksheetItem* item = worksheet->GetWorksheetItem(index))
                item->LoadItem();
    }

    void StoreItem(int kind, int index) override
    {
        TWorksheet* worksheet = TWorksheet::GetWorksheet(kind, false);
        if (!worksheet)
            return;
        TWorksheetItem* item = worksheet->GetWorksheetItem(index);
        // An index that has no item, such as the count for a new worksheet, appends one at the
        // end.
        if (!item)
            item = &worksheet->Add();
        // The fields have to be read before Save, which resets them for each item it writes and
        // would wipe what was entered.
        item->ReadFromFields();
        worksheet->Save();
    }

    void Close(int kind) override
    {
        try {
            if (TWorksheet* worksheet = TWorksheet::GetWorksheet(kind, false))
                worksheet->Save();
        } catch (...) {
            // The collection is dropped even when saving fails, so it does not linger in the
            // cache; the caller still gets the exception.
            TWorksheet::close();
            throw;
        }
        TWorksheet::close();
    }

    bool DeleteItem(int kind, int index) override
    {
        TWorksheet* worksheet = TWorksheet::GetWorksheet(kind, false);
        if (!worksheet)
            return false;
        worksheet->Delete(index);
        // Saving numbers the remaining worksheets afresh: with the first of three gone, the former
        // second becomes number 1. The true below says that the kind has a collection, not that
        // the index existed.
        worksheet->Save();
        return true;
    }

    QStringList TitleList(int kind, const TGetDisplayNameEvent& onDisplayName) override
    {
        // The reload takes the titles from the stored records, so item changes that were not saved
        // are lost here.
        TWorksheet* worksheet = TWorksheet::GetWorksheet(kind, true);
        return worksheet ? worksheet->GetTitleList(onDisplayName) : QStringList();
    }

    int FindTitleWSNo(int kind, const QString& title, int skip) override
    {
        TWorksheet* worksheet = TWorksheet::GetWorksheet(kind, false);
        return worksheet ? worksheet->FindTitleWSNo(title, skip) : -1;
    }
};

} // namespace WorksheetCollectionsUnit

// Registry -----------------------------------------------------------------------------------

void RegisterWorksheetClass(const QString& className, TWorksheetFactory factory)
{
    // Registering a name again replaces its factory; collections already built are not affected.
    WorksheetCollectionsUnit::WorksheetClasses().insert(className, std::move(factory));
}

void RegisterWorksheetItemClass(const QString& className, TWorksheetItemFactory factory)
{
    WorksheetCollectionsUnit::ItemClasses().insert(className, std::move(factory));
}

bool IsWorksheetClassRegistered(const QString& className)
{
    return WorksheetCollectionsUnit::WorksheetClasses().contains(className);
}

bool IsWorksheetItemClassRegistered(const QString& className)
{
    return WorksheetCollectionsUnit::ItemClasses().contains(className);
}

bool FindWorksheetConfigEntry(int kind, QString& worksheetClass, QString& itemClass)
{
    WorksheetCollectionsUnit::TConfigEntry entry;
    // When there is no entry both output strings keep what they held.
    if (!WorksheetCollectionsUnit::FindConfigEntry(kind, entry))
        return false;
    worksheetClass = entry.WorksheetClass;
    itemClass = entry.ItemClass;
    return true;
}

bool IsWorksheetConverted(int kind)
{
    WorksheetCollectionsUnit::TConfigEntry entry;
    // A kind whose classes are missing keeps its records: a collection that cannot be
    // built would otherwise drop what the user enters.
    return WorksheetCollectionsUnit::FindConfigEntry(kind, entry) && IsWorksheetClassRegistered(entry.WorksheetClass) &&
           IsWorksheetItemClassRegistered(entry.ItemClass);
}

IWorksheetCollections& WorksheetCollections()
{
    static WorksheetCollectionsUnit::TService service;
    return service;
}

// Collection ---------------------------------------------------------------------------------

TWorksheet::TWorksheet(TWorksheetItemFactory itemFactory) : FItemFactory(std::move(itemFactory)) {}

TWorksheet::~TWorksheet() = default;

TWorksheet* TWorksheet::GetWorksheet(int kind, bool reload)
{
    namespace U = WorksheetCollectionsUnit;
    std::unique_ptr<TWorksheet>& cache = U::Cache();
    // The cache serves its own kind only: another kind's items must never be saved
    // into this one.
    if (!reload && cache && cache->GetwsID() == kind)
        return cache.get();
    // The old collection goes before the new classes are looked up, so a null answer also leaves
    // the cache empty.
    cache.reset();
    U::TConfigEntry entry;
    if (!U::FindConfigEntry(kind, entry))
        return nullptr;
    const auto worksheetClass = U::WorksheetClasses().constFind(entry.WorksheetClass);
    const auto itemClass = U::ItemClasses().constFind(entry.ItemClass);
    if (worksheetClass == U::WorksheetClasses().constEnd() || itemClass == U::ItemClasses().constEnd())
        return nullptr;
    std::unique_ptr<TWorksheet> worksheet = worksheetClass.value()(itemClass.value());
    if (!worksheet)
        return nullptr;
    // The check at the top compares GetwsID, so the registered class must answer with the
    // configured kind; otherwise each call would build and load it anew.
    cache = std::move(worksheet);
    cache->Load();
    return cache.get();
}

void TWorksheet::close()
{
    // Nothing is saved here; TService::Close saves first and then calls this.
    WorksheetCollectionsUnit::Cache().reset();
}

void TWorksheet::Load()
{
    const int kind = GetwsID();
    InitFieldMaps();
    FItems.clear();
    if (!WorksheetCollectionsUnit::KindHasRecords(kind))
        return;
    const int count = WorkSheetRecCount(kind);
    for (int number = 1; number <= count; ++number) {
        // Record numbers start at 1. CreateWorksheet has to come first, since the new item takes
        // its values from the fields.
        CreateWorksheet(kind, number);
        Add().ReadFromFields();
    }
}

void TWorksheet::Save()
{
    const int kind = GetwsID();
    // The stored list is emptied and rewritten from memory, so the items must be the complete set:
    // a record that was not loaded is gone after this.
    if (TWorksheetList* list = WorksheetList(kind))
        list->clear();
    for (size_t i = 0; i < FItems.size(); ++i) {
        // An item writes only its own fields; what the previous item left must not
        // become part of this worksheet.
        InitFieldMaps();
        FItems[i]->LoadItem();
        SaveFromFieldMaps(int(i) + 1);
    }
}

void TWorksheet::SaveFromFieldMaps(int number)
{
    const int listField = WorksheetBaseField + GetwsID();
    TDataRecord* listCell = FieldRecord(listField);
    if (!listCell)
        return;
    // The first save of a kind finds no list and makes an empty one. An existing list is kept,
    // because the earlier items of the same Save are already in it.
    if (listCell->DataType != dtWorksheet || !listCell->Worksheet) {
        InitField(listField, dtWorksheet);
        listCell->Worksheet = std::make_shared<TWorksheetList>();
    }
    // An untitled third item is stored as "Worksheet 3".
    if (GetFieldAll(WorksheetTitleField).isEmpty())
        SetFieldStr(WorksheetTitleField, QStringLiteral("Worksheet ") + IntToStr(number));
    TWorksheetList& list = *listCell->Worksheet;
    ForEachScratchField([&](int field) {
        // Empty fields leave no record; each filled one is stored under the worksheet's number.
        if (GetFieldAll(field).isEmpty())
            return;
        TWorksheetRec rec;
        rec.Field = field;
        rec.Cell = *FieldRecord(field);
        list.push_back(AssignWorksheetRec(rec, number));
    });
}

TWorksheetItem* TWorksheet::GetWorksheetItem(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FItems[size_t(index)].get();
}

TWorksheetItem& TWorksheet::Add()
{
    // The vector holds pointers that own the items, so the returned reference stays valid while
    // the vector grows, until the item is deleted or the collection is cleared or destroyed.
    FItems.push_back(FItemFactory());
    return *FItems.back();
}

void TWorksheet::Delete(int index)
{
    if (index >= 0 && index < Count())
        FItems.erase(FItems.begin() + index);
}

void TWorksheet::Clear()
{
    FItems.clear();
}

QStringList TWorksheet::GetTitleList(const TGetDisplayNameEvent& onDisplayName) const
{
    QStringList titles;
    for (size_t i = 0; i < FItems.size(); ++i) {
        const QString title = FItems[i]->GetTitleStr();
        // Preset to the real title, so a handler that leaves it alone shows that title.
        QString shown = title;
        if (onDisplayName)
            onDisplayName(title, shown, GetwsID(), int(i) + 1);
        titles << shown;
    }
    return titles;
}

int TWorksheet::FindTitleWSNo(const QString& title, int skip) const
{
    int toSkip = skip;
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i]->GetTitleStr() != title)
            continue;
        // Skips that many matches before it answers: with titles A, B, A, a search for A gives 1
        // for skip 0, 3 for skip 1 and -1 for skip 2.
        if (toSkip-- > 0)
            continue;
        return int(i) + 1;
    }
    return -1;
}
