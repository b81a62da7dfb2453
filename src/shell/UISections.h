// The sections of the interview and the commands of the main menu, named once in the
// embedded resource "UISections": id, caption, first page and return item. The
// navigators and the main menu name sections by id only and take the rest from here.
#pragma once

#include <QtCore/QString>

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <vector>

class TQarnXMLNode;
class TQarnXMLResource;

// One section, with an owned list of sub-sections (a navigator topic's items, a menu's
// entries). Sub-sections are of the same class as their parent.
class TUISection {
public:
    TUISection() = default;
    virtual ~TUISection();
    TUISection(const TUISection&) = delete;
    TUISection& operator=(const TUISection&) = delete;

    const QString& Id() const { return FID; }
    const QString& Caption() const { return FCaption; }
    // Text as read: empty for sections that are only menu commands.
    const QString& PageIndex() const { return FPageIndex; }
    const QString& ItemNumber() const { return FItemNumber; }
    void SetId(const QString& value) { FID = value; }
    void SetCaption(const QString& value) { FCaption = value; }
    void SetPageIndex(const QString& value) { FPageIndex = value; }
    void SetItemNumber(const QString& value) { FItemNumber = value; }

    // PageIndex as a number; 0 when it is empty or no integer.
    int PageIndexNum() const;

    // Appends a sub-section with the four texts; answers its index.
    int Add(const QString& id, const QString& caption, const QString& pageIndex, const QString& itemNumber);
    int Count() const { return static_cast<int>(FItems.size()); }
    TUISection* GetSubItem(int index) const;

protected:
    // A new, empty sub-section of this section's own class.
    virtual std::unique_ptr<TUISection> NewSubItem() const;
    TUISection& AppendSubItem();

private:
    QString FID;
    QString FCaption;
    QString FPageIndex;
    QString FItemNumber;
    std::vector<std::unique_ptr<TUISection>> FItems;
};

// An owning, ordered collection of sections; its item class decides what Add creates.
class TUISectionCollection {
public:
    TUISectionCollection() = default;
    virtual ~TUISectionCollection();
    TUISectionCollection(const TUISectionCollection&) = delete;
    TUISectionCollection& operator=(const TUISectionCollection&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    TUISection* Items(int index) const;
    // Appends a new item of the collection's item class.
    TUISection& Add();

protected:
    virtual std::unique_ptr<TUISection> NewItem() const;

private:
    std::vector<std::unique_ptr<TUISection>> FItems;
};

// Lets a loader's caller read further attributes of each element into its own
// subclass of TUISection.
using TSectionProperties = std::function<void(const TQarnXMLNode& currentNode, TUISection& section)>;

// The whole table of "UISections", read afresh by every instance.
class TUISections : public TUISectionCollection {
public:
    // Raises the reader's exception when the resource is missing or malformed.
    TUISections();

    // The first item whose id equals id exactly, letter case included; nullptr when none.
    TUISection* Find(const QString& id) const;

    // Reads the resource afresh; the caption of the first section of that id, or the
    // empty text.
    static QString FindCaptionBySectionId(const QString& sectionId);

    // Fills menuCollection from a two-level resource of ids (root, entries, sub-entries):
    // the ids come from the resource, caption, page and item number from "UISections"
    // (empty when it lacks the id). Deeper levels are not read.
    static void LoadMenuFromResource(const QString& resourceName, TUISectionCollection& menuCollection,
                                     const TSectionProperties& sectionProperties);
};

// "UISections" read once for lookups by id, without making a section of every entry:
// the main menu's model takes three texts from a few of them while the program starts.
class TUISectionIndex {
public:
    // Raises the reader's exception when the resource is missing or malformed.
    TUISectionIndex();
    ~TUISectionIndex();
    TUISectionIndex(const TUISectionIndex&) = delete;
    TUISectionIndex& operator=(const TUISectionIndex&) = delete;

    // The first entry whose id (UTF-8) equals id exactly, letter case included, as
    // TUISections::Find picks it; a null node when none. Valid while the index lives.
    pugi::xml_node Find(const char* id) const;

private:
    std::unique_ptr<TQarnXMLResource> fResource;
    // By id, entries of one id in the order of the resource.
    std::vector<std::pair<const char*, pugi::xml_node>> fById;
};
