// Worksheet kinds handled as collections of typed items: each worksheet of the kind is
// one item, loaded from and saved to the kind's records through the scratch fields. The
// embedded "WORKSHEETCONFIG" names the kinds and the two classes that serve each; the
// classes come from a registry filled in code at start-up, never from the file.
#pragma once

#include "core/WorksheetStore.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <vector>

class TWorksheetItem {
public:
    virtual ~TWorksheetItem() = default;
    // The title shown in lists.
    virtual QString GetTitleStr() const = 0;
    // Writes every scratch field the item owns, empty values included.
    virtual void LoadItem() = 0;
    // Reads the item from the scratch fields.
    virtual void ReadFromFields() = 0;
};

using TWorksheetItemFactory = std::function<std::unique_ptr<TWorksheetItem>()>;

class TWorksheet {
public:
    explicit TWorksheet(TWorksheetItemFactory itemFactory);
    virtual ~TWorksheet();
    TWorksheet(const TWorksheet&) = delete;
    TWorksheet& operator=(const TWorksheet&) = delete;

    // The worksheet kind of the collection.
    virtual int GetwsID() const = 0;

    // The cached collection of the kind; with reload, or when none is cached for the
    // kind, it is built afresh from the configuration and loaded. nullptr when the
    // configuration does not list the kind, cannot be read, or names a class that is not
    // registered.
    static TWorksheet* GetWorksheet(int kind, bool reload);
    // Frees the cached collection.
    static void close();

    // Rebuilds the items from the kind's records; the scratch fields are left holding
    // the last worksheet.
    void Load();
    // Rewrites the kind's records from the items, in item order.
    void Save();

    int Count() const { return int(FItems.size()); }
    // nullptr when the index is out of range.
    TWorksheetItem* GetWorksheetItem(int index) const;
    // A new item of the collection's item class at the end.
    TWorksheetItem& Add();
    void Delete(int index);
    void Clear();

    // One title per item, in item order, passed through the callback when one is given
    // (with the kind and the item's 1-based position).
    QStringList GetTitleList(const TGetDisplayNameEvent& onDisplayName) const;
    // The 1-based position of the item with that title after skipping as many earlier
    // equal titles; -1 when none.
    int FindTitleWSNo(const QString& title, int skip) const;

private:
    // Stores the scratch fields as worksheet number of the kind, fields ascending.
    void SaveFromFieldMaps(int number);

    TWorksheetItemFactory FItemFactory;
    std::vector<std::unique_ptr<TWorksheetItem>> FItems;
};

using TWorksheetFactory = std::function<std::unique_ptr<TWorksheet>(TWorksheetItemFactory itemFactory)>;

// The registry of classes the configuration may name. Registering a name again replaces
// its factory.
void RegisterWorksheetClass(const QString& className, TWorksheetFactory factory);
void RegisterWorksheetItemClass(const QString& className, TWorksheetItemFactory factory);
bool IsWorksheetClassRegistered(const QString& className);
bool IsWorksheetItemClassRegistered(const QString& className);

// The classes the configuration names for the kind (its first complete DataItem); false
// when it names none or cannot be read. The configuration is read once a run.
bool FindWorksheetConfigEntry(int kind, QString& worksheetClass, QString& itemClass);
// The configuration lists the kind with both of its classes registered; false when it
// cannot be read.
bool IsWorksheetConverted(int kind);

// The service the worksheet store's interview routines call for converted kinds; the
// program installs it at start-up with InstallWorksheetCollections.
IWorksheetCollections& WorksheetCollections();
