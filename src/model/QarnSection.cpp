#include "model/QarnSection.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace QarnSectionUnit {

std::unique_ptr<TQarnField> NewValue(TValueKind kind)
{
    switch (kind) {
    case TValueKind::String:
        return std::make_unique<TQarnStringField>();
    case TValueKind::Double:
        return std::make_unique<TQarnDoubleField>();
    case TValueKind::Boolean:
        return std::make_unique<TQarnBooleanField>();
    case TValueKind::Integer:
        return std::make_unique<TQarnIntegerField>();
    case TValueKind::DateTime:
        return std::make_unique<TQarnDateTimeField>();
    case TValueKind::Object:
        break;
    }
    return nullptr;
}

// The tables by name, most of them registered while the program starts: kept by address,
// so registering costs no text. Registering appends; the first lookup after it sorts by
// name, the latest registration of a name standing, so that lookups only read.
struct TRegistry {
    std::vector<const TClassDesc*> byName;
    std::atomic<bool> sorted{true};
    std::mutex mutex;
};

TRegistry& Registry()
{
    static TRegistry registry;
    return registry;
}

const std::vector<const TClassDesc*>& SortedRegistry()
{
    TRegistry& registry = Registry();
    if (!registry.sorted.load(std::memory_order_acquire)) {
        const std::lock_guard<std::mutex> lock(registry.mutex);
        if (!registry.sorted.load(std::memory_order_relaxed)) {
            auto& byName = registry.byName;
            std::stable_sort(byName.begin(), byName.end(), [](const TClassDesc* a, const TClassDesc* b) {
                return std::strcmp(a->ClassName, b->ClassName) < 0;
            });
            // Of one name, the last registered replaces the others.
            auto kept = byName.begin();
            for (auto it = byName.begin(); it != byName.end(); ++it) {
                const auto next = std::next(it);
                if (next != byName.end() && std::strcmp((*it)->ClassName, (*next)->ClassName) == 0)
                    continue;
                *kept++ = *it;
            }
            byName.erase(kept, byName.end());
            registry.sorted.store(true, std::memory_order_release);
        }
    }
    return registry.byName;
}

const TClassDesc* FindRegistered(const QString& className)
{
    const std::vector<const TClassDesc*>& registry = SortedRegistry();
    const auto found = std::lower_bound(registry.begin(), registry.end(), className, [](const TClassDesc* desc, const QString& name) {
        return QStringView(name).compare(QLatin1StringView(desc->ClassName)) > 0;
    });
    if (found == registry.end() || QStringView(className).compare(QLatin1StringView((*found)->ClassName)) != 0)
        return nullptr;
    return *found;
}

[[noreturn]] void NoSuchValue(const TClassDesc& desc, const char* name)
{
    throw EClassNotFound(std::string(desc.ClassName) + " has no value " + name);
}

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
    return "";
}

// Section ------------------------------------------------------------------------------

TQarnSection::TQarnSection(const TClassDesc& desc) : FDesc(desc)
{
    const size_t count = desc.ValueCount;
    FValues.assign(count, nullptr);
    FNested.assign(count, nullptr);
    for (size_t i = 0; i < count; ++i) {
        const TValueDesc& line = desc.Values[i];
        if (line.Source == TSourceWord::SameAs) {
            const int shared = IndexOf(line.Text);
            if (shared < 0 || size_t(shared) >= i)
                QarnSectionUnit::NoSuchValue(desc, line.Text);
            FValues[i] = FValues[size_t(shared)];
            FNested[i] = FNested[size_t(shared)];
        } else if (line.Kind == TValueKind::Object) {
            FOwnedNested.push_back(CreateModelObject(*line.Nested));
            FNested[i] = FOwnedNested.back().get();
        } else {
            FOwnedValues.push_back(QarnSectionUnit::NewValue(line.Kind));
            FValues[i] = FOwnedValues.back().get();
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

TPublished TQarnSection::Published(int index) const
{
    const TValueDesc& line = FDesc.Values[index];
    TPublished published;
    published.Name = line.Name;
    published.Value = FValues[size_t(index)];
    published.Object = FNested[size_t(index)];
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

void TQarnSection::RunLoad(TLoadOp op, const TZltTagMap* map, bool flag)
{
    const TLoadHook load = FDesc.Loads[int(op)];
    if (!load)
        throw std::logic_error(std::string(FDesc.ClassName) + " has no " + LoadOpName(op));
    load(*this, map, flag);
}

int TQarnSection::IndexOf(const char* name) const
{
    for (size_t i = 0; i < FDesc.ValueCount; ++i)
        if (std::strcmp(FDesc.Values[i].Name, name) == 0)
            return int(i);
    return -1;
}

TQarnField& TQarnSection::Value(const char* name) const
{
    const int index = IndexOf(name);
    if (index < 0 || !FValues[size_t(index)])
        QarnSectionUnit::NoSuchValue(FDesc, name);
    return *FValues[size_t(index)];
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
    if (index < 0 || !FNested[size_t(index)])
        QarnSectionUnit::NoSuchValue(FDesc, name);
    return *FNested[size_t(index)];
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

TQarnSection& TQarnCollection::Add()
{
    FItems.push_back(CreateItem());
    return *FItems.back();
}

void TQarnCollection::Clear()
{
    FItems.clear();
}

std::unique_ptr<TQarnSection> TQarnCollection::CreateItem() const
{
    const char* itemClass = Desc().ItemClassName;
    return CreateModelObject(QString::fromLatin1(itemClass ? itemClass : ""));
}

// Registry ------------------------------------------------------------------------------

void RegisterModelClass(const TClassDesc& desc)
{
    QarnSectionUnit::TRegistry& registry = QarnSectionUnit::Registry();
    const std::lock_guard<std::mutex> lock(registry.mutex);
    registry.byName.push_back(&desc);
    registry.sorted.store(false, std::memory_order_release);
}

bool IsModelClassRegistered(const QString& className)
{
    return QarnSectionUnit::FindRegistered(className) != nullptr;
}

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

std::unique_ptr<TQarnSection> CreateModelObject(const TClassDesc& desc)
{
    if (desc.Shape == TShape::Collection)
        return std::make_unique<TQarnCollection>(desc);
    return std::make_unique<TQarnSection>(desc);
}
