/*
 * Turns XML resources into trees of sections and answers lookups by id. Sections and collections
 * create their children through virtual factories, so the loading code fills them without knowing
 * the concrete item class. A menu load first builds the sections table, then walks the menu
 * resource and joins the two by id. The index at the end does the same lookup on sorted raw nodes,
 * which stay tied to the document it owns.
 */
#include "shell/UISections.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/XMLResource.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace UISectionsUnit {

const QString resourceName = QStringLiteral("UISections");

// The id is left out because the caller has already set it and used it to find source. A null
// source, meaning an id the table lacks, leaves the target's texts as they were.
void CopySection(TUISection& target, const TUISection* source)
{
    if (!source)
        return;
    target.SetCaption(source->Caption());
    target.SetPageIndex(source->PageIndex());
    target.SetItemNumber(source->ItemNumber());
}

// Child nodes can also be comments or text, so only elements are passed on to callers that read
// attributes.
std::vector<TQarnXMLNode> ChildElements(const TQarnXMLNode& node)
{
    std::vector<TQarnXMLNode> elements;
    for (const TQarnXMLNode& child : node.ChildNodes()) {
        if (child.IsElement())
            elements.push_back(child);
    }
    return elements;
}

} // namespace UISectionsUnit

// Section -----------------------------------------------------------------------------

TUISection::~TUISection() = default;

int TUISection::PageIndexNum() const
{
    return StrToIntDef(FPageIndex, 0);
}

std::unique_ptr<TUISection> TUISection::NewSubItem() const
{
    return std::make_unique<TUISection>();
}

TUISection& TUISection::AppendSubItem()
{
    FItems.push_back(NewSubItem());
    // The list holds pointers, so this reference stays valid when a later append makes the vector
    // grow.
    return *FItems.back();
}

int TUISection::Add(const QString& id, const QString& caption, const QString& pageIndex, const QString& itemNumber)
{
    TUISection& item = AppendSubItem();
    item.SetId(id);
    item.SetCaption(caption);
    item.SetPageIndex(pageIndex);
    item.SetItemNumber(itemNumber);
    return Count() - 1;
}

TUISection* TUISection::GetSubItem(int index) const
{
    // Both bounds are tested while index is still signed; -1 cast to size_t would become a huge
    // number.
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds");
    return FItems[static_cast<size_t>(index)].get();
}

// Collection --------------------------------------------------------------------------

TUISectionCollection::~TUISectionCollection() = default;

std::unique_ptr<TUISection> TUISectionCollection::NewItem() const
{
    return std::make_unique<TUISection>();
}

TUISection* TUISectionCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds");
    return FItems[static_cast<size_t>(index)].get();
}

TUISection& TUISectionCollection::Add()
{
    FItems.push_back(NewItem());
    return *FItems.back();
}

// Sections table ----------------------------------------------------------------------

TUISections::TUISections()
{
    const TQarnXMLResource resource(UISectionsUnit::resourceName, true);
    for (const TQarnXMLNode& element : UISectionsUnit::ChildElements(resource.DocumentElement())) {
        TUISection& section = Add();
        section.SetId(element.Attribute(QStringLiteral("id")));
        section.SetCaption(element.Attribute(QStringLiteral("caption")));
        section.SetPageIndex(element.Attribute(QStringLiteral("pageIndex")));
        section.SetItemNumber(element.Attribute(QStringLiteral("itemNumber")));
    }
}

TUISection* TUISections::Find(const QString& id) const
{
    for (int i = 0; i < Count(); ++i) {
        TUISection* section = Items(i);
        if (section->Id() == id)
            return section;
    }
    return nullptr;
}

QString TUISections::FindCaptionBySectionId(const QString& sectionId)
{
    // The id is compared, never spliced into a query.
    const TQarnXMLResource resource(UISectionsUnit::resourceName, true);
    const TQarnXMLNode root = resource.DocumentElement();
    // Stricter than the constructor, which takes any element under any root: another root name
    // gives the empty text here, and only Section elements are compared.
    if (root.NodeName() != QLatin1String("Sections"))
        return QString();
    for (const TQarnXMLNode& section : root.Children(QStringLiteral("Section"))) {
        if (section.HasAttribute(QStringLiteral("id")) && section.Attribute(QStringLiteral("id")) == sectionId)
            return section.Attribute(QStringLiteral("caption"));
    }
    return QString();
}

void TUISections::LoadMenuFromResource(const QString& resourceName, TUISectionCollection& menuCollection,
                                       const TSectionProperties& sectionProperties)
{
    const TUISections sections;
    const TQarnXMLResource resource(resourceName, true);
    for (const TQarnXMLNode& entry : UISectionsUnit::ChildElements(resource.DocumentElement())) {
        // Items are appended, so whatever menuCollection already held stays in front of them.
        TUISection& item = menuCollection.Add();
        item.SetId(entry.Attribute(QStringLiteral("id")));
        UISectionsUnit::CopySection(item, sections.Find(item.Id()));
        // Runs after the id and texts are set, so the callback can read or replace them; an empty
        // function is skipped.
        if (sectionProperties)
            sectionProperties(entry, item);

        for (const TQarnXMLNode& subEntry : UISectionsUnit::ChildElements(entry)) {
            const QString id = subEntry.Attribute(QStringLiteral("id"));
            const TUISection* section = sections.Find(id);
            const int index = section ? item.Add(id, section->Caption(), section->PageIndex(), section->ItemNumber())
                                      : item.Add(id, QString(), QString(), QString());
            if (sectionProperties)
                sectionProperties(subEntry, *item.GetSubItem(index));
        }
    }
}

// Index -------------------------------------------------------------------------------

TUISectionIndex::TUISectionIndex() : fResource(std::make_unique<TQarnXMLResource>(UISectionsUnit::resourceName, true))
{
    const pugi::xml_node root = fResource->DocumentElement().Raw();
    for (pugi::xml_node element = root.first_child(); element; element = element.next_sibling()) {
        // The keys point into the document's own text, so they live only as long as fResource
        // does. pugixml gives an empty string for a missing id, not null, and strcmp relies on
        // that.
        if (element.type() == pugi::node_element)
            fById.emplace_back(element.attribute("id").value(), element);
    }
    // A stable sort keeps equal ids in resource order: b, a, b become a, first b, second b, and
    // lower_bound in Find lands on the first b. Find has to compare with strcmp too, or its binary
    // search would not fit this order.
    std::stable_sort(fById.begin(), fById.end(),
                     [](const auto& a, const auto& b) { return std::strcmp(a.first, b.first) < 0; });
}

// Defined here because the header only forward-declares TQarnXMLResource, and unique_ptr needs the
// full type to delete it.
TUISectionIndex::~TUISectionIndex() = default;

pugi::xml_node TUISectionIndex::Find(const char* id) const
{
    const auto found = std::lower_bound(fById.begin(), fById.end(), id,
                                        [](const auto& entry, const char* key) { return std::strcmp(entry.first, key) < 0; });
    // lower_bound stops at the first id not less than the wanted one: with a and c stored, a
    // search for b lands on c and is rejected here.
    if (found == fById.end() || std::strcmp(found->first, id) != 0)
        return pugi::xml_node();
    return found->second;
}
