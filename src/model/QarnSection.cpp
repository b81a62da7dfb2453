/*
 * Builds objects at run time from constant class tables: a TClassDesc lists the values, and a
 * section creates one typed field or nested object per line and finds it again by name. Tables are
 * registered by class name, and CreateModelObject turns a name or a table into a section or a
 * collection, which in turn creates its items by name. Loading is left to the hooks in the table,
 * reached through RunLoad. Unknown names raise exceptions, so a misspelt name shows up only when
 * the code runs.
 */
#include "model/QarnSection.h"

#include "core/NamedRegistry.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace QarnSectionUnit {

// The tables by name, most of them registered while the program starts.
TNamedRegistry<const TClassDesc*>& Registry()
{
    // Created on first use, so tables can be registered during program start whatever order the
    // source files are initialised in.
    static TNamedRegistry<const TClassDesc*> registry;
    return registry;
}

const TClassDesc* FindRegistered(const QString& className)
{
    return Registry().Find(className);
}

[[noreturn]] void NoSuchValue(const TClassDesc& desc, const char* name)
{
    throw EClassNotFound(std::string(desc.ClassName) + " has no value " + name);
}

// A value of another kind is reported just like a missing one, so the message "has no value" can
// also mean that the wrong typed getter was used.
template <typename T>
T& Typed(const TQarnSection& section, const char* name)
{
    T* value = dynamic_cast<T*>(&section.Value(name));
    if (!value)
        NoSuchValue(section.Desc(), name);
    return *value;
}

} // namespace QarnSectionUnit

const char* LoadOpName(TLoadOp op)
{
    switch (op) {
    case TLoadOp::Load:
        return "Load";
    case TLoadOp::LoadPrefillData:
        return "LoadPrefillData";
    case TLoadOp::LoadData:
        return "LoadData";
    case TLoadOp::LoadDepreciationBusiness:
        return "LoadDepreciationBusiness";
    case TLoadOp::LoadDepreciationDeduction:
        return "LoadDepreciationDeduction";
    }
    // Reached only for a number outside the listed operations.
    return "";
}

// Section ------------------------------------------------------------------------------

TQarnSection::TQarnSection(const TClassDesc& desc) : FDesc(desc)
{
    const size_t count = desc.ValueCount;
    // The array is sized by Object, which must therefore stay the last kind. SameAs lines are left
    // out because they own no value.
    size_t counts[int(TValueKind::Object) + 1] = {};
    for (size_t i = 0; i < count; ++i)
        if (desc.Values[i].Source != TSourceWord::SameAs)
            ++counts[int(desc.Values[i].Kind)];
    // The slots keep pointers into these containers, so the full size is reserved before anything
    // is added; growing later would move the fields and leave the pointers dangling.
    FStrings.reserve(counts[int(TValueKind::String)]);
    FDoubles.reserve(counts[int(TValueKind::Double)]);
    FBooleans.reserve(counts[int(TValueKind::Boolean)]);
    FIntegers.reserve(counts[int(TValueKind::Integer)]);
    FDateTimes.reserve(counts[int(TValueKind::DateTime)]);
    FOwnedNested.reserve(counts[int(TValueKind::Object)]);

    FSlots.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const TValueDesc& line = desc.Values[i];
        TSlot& slot = FSlots[i];
        if (line.Source == TSourceWord::SameAs) {
            const int shared = IndexOf(line.Text);
            if (shared < 0 || size_t(shared) >= i)
                QarnSectionUnit::NoSuchValue(desc, line.Text);
            slot = FSlots[size_t(shared)];
            continue;
        }
        switch (line.Kind) {
        case TValueKind::String:
            slot.Value = &FStrings.emplace_back();
            break;
        case TValueKind::Double:
            slot.Value = &FDoubles.emplace_back();
            break;
        case TValueKind::Boolean:
            slot.Value = &FBooleans.emplace_back();
            break;
        case TValueKind::Integer:
            slot.Value = &FIntegers.emplace_back();
            break;
        case TValueKind::DateTime:
            slot.Value = &FDateTimes.emplace_back();
            break;
        case TValueKind::Object:
            // The slot points at the nested object itself, not at the owning pointer in the
            // container. Its own nested objects are created in the same way.
            slot.Nested = FOwnedNested.emplace_back(CreateModelObject(*line.Nested)).get();
            break;
        }
    }
}

TQarnSection::~TQarnSection() = default;

QString TQarnSection::ClassName() const
{
    return QString::fromLatin1(FDesc.ClassName);
}

int TQarnSection::PublishedCount() const
{
    return int(FDesc.ValueCount);
}

// The index is not checked and must lie from 0 to PublishedCount() - 1. Either Value or Object is
// set, depending on the kind.
TPublished TQarnSection::Published(int index) const
{
    const TValueDesc& line = FDesc.Values[index];
    TPublished published;
    published.Name = line.Name;
    published.Value = FSlots[size_t(index)].Value;
    published.Object = FSlots[size_t(index)].Nested;
    // A SameAs line reports the kind of the line it refers to, not its own.
    if (line.Source == TSourceWord::SameAs)
        published.Kind = FDesc.Values[IndexOf(line.Text)].Kind;
    else
        published.Kind = line.Kind;
    return published;
}

bool TQarnSection::HasLoad(TLoadOp op) const
{
    return FDesc.Loads[int(op)] != nullptr;
}

// Throws std::logic_error when the table has no hook for the operation; HasLoad tells beforehand.
void TQarnSection::RunLoad(TLoadOp op, const TZltTagMap* map, bool flag)
{
    const TLoadHook load = FDesc.Loads[int(op)];
    if (!load)
        throw std::logic_error(std::string(FDesc.ClassName) + " has no " + LoadOpName(op));
    load(*this, map, flag);
}

// Compares the names exactly, including case, and returns the first match, or -1 if there is none.
int TQarnSection::IndexOf(const char* name) const
{
    for (size_t i = 0; i < FDesc.ValueCount; ++i)
        if (std::strcmp(FDesc.Values[i].Name, name) == 0)
            return int(i);
    return -1;
}

// Also throws for the name of a nested object, whose slot has no value; NestedObject is the way to
// those. The section being const does not make the returned field const.
TQarnField& TQarnSection::Value(const char* name) const
{
    const int index = IndexOf(name);
    if (index < 0 || !FSlots[size_t(index)].Value)
        QarnSectionUnit::NoSuchValue(FDesc, name);
    return *FSlots[size_t(index)].Value;
}

TQarnStringField& TQarnSection::StringValue(const char* name) const
{
    return QarnSectionUnit::Typed<TQarnStringField>(*this, name);
}

TQarnDoubleField& TQarnSection::DoubleValue(const char* name) const
{
    return QarnSectionUnit::Typed<TQarnDoubleField>(*this, name);
}

TQarnBooleanField& TQarnSection::BooleanValue(const char* name) const
{
    return QarnSectionUnit::Typed<TQarnBooleanField>(*this, name);
}

TQarnIntegerField& TQarnSection::IntegerValue(const char* name) const
{
    return QarnSectionUnit::Typed<TQarnIntegerField>(*this, name);
}

TQarnDateTimeField& TQarnSection::DateTimeValue(const char* name) const
{
    return QarnSectionUnit::Typed<TQarnDateTimeField>(*this, name);
}

TQarnSection& TQarnSection::NestedObject(const char* name) const
{
    const int index = IndexOf(name);
    if (index < 0 || !FSlots[size_t(index)].Nested)
        QarnSectionUnit::NoSuchValue(FDesc, name);
    return *FSlots[size_t(index)].Nested;
}

// Collection ---------------------------------------------------------------------------

TQarnCollection::TQarnCollection(const TClassDesc& desc) : TQarnSection(desc) {}

TQarnCollection::~TQarnCollection() = default;

TQarnSection* TQarnCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FItems[size_t(index)].get();
}

// The new item stays owned by the collection. The reference survives further calls of Add, since
// items are held by pointer, but not Clear.
TQarnSection& TQarnCollection::Add()
{
    FItems.push_back(CreateItem());
    return *FItems.back();
}

// Removes the items only; the collection's own values, such as totals, keep what they held.
void TQarnCollection::Clear()
{
    FItems.clear();
}

std::unique_ptr<TQarnSection> TQarnCollection::CreateItem() const
{
    const char* itemClass = Desc().ItemClassName;
    // A table without an item class passes an empty name here instead of a null pointer.
    return CreateModelObject(QString::fromLatin1(itemClass ? itemClass : ""));
}

// Registry ------------------------------------------------------------------------------

void RegisterModelClass(const TClassDesc& desc)
{
    // Only the address is kept, so the table must live as long as the registry; the model files
    // use constants at namespace level.
    QarnSectionUnit::Registry().Add(desc.ClassName, &desc);
}

bool IsModelClassRegistered(const QString& className)
{
    return QarnSectionUnit::FindRegistered(className) != nullptr;
}

// Throws for an unknown name; IsModelClassRegistered asks the same question without an exception.
const TClassDesc& FindModelClass(const QString& className)
{
    const TClassDesc* desc = QarnSectionUnit::FindRegistered(className);
    if (!desc)
        throw EClassNotFound("Class " + className.toStdString() + " not found");
    return *desc;
}

std::unique_ptr<TQarnSection> CreateModelObject(const QString& className)
{
    return CreateModelObject(FindModelClass(className));
}

// Only the Collection shape gets the collection type; any other shape becomes a plain section. The
// object refers to the table, so the table must outlive it.
std::unique_ptr<TQarnSection> CreateModelObject(const TClassDesc& desc)
{
    if (desc.Shape == TShape::Collection)
        return std::make_unique<TQarnCollection>(desc);
    return std::make_unique<TQarnSection>(desc);
}
