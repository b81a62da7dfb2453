#include "model/QarnSection.h"

#include "core/NamedRegistry.h"

#include <algorithm>
#include <cstring>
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

// The tables by name, most of them registered while the program starts.
TNamedRegistry<const TClassDesc*>& Registry()
{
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
    QarnSectionUnit::Registry().Add(desc.ClassName, &desc);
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
