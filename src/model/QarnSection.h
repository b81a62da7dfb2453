// The objects of the return snapshot: plain sections, collections and their items,
// each built from its class's table (SectionDesc.h). The XML data store writer walks
// what an object publishes, in order.
#pragma once

#include "core/QarnField.h"
#include "model/SectionDesc.h"

#include <QtCore/QString>

#include <memory>
#include <stdexcept>
#include <vector>

class TQarnObject;
class TQarnCollection;

// One published property: a typed value, or a nested object.
struct TPublished {
    const char* Name = nullptr;
    TValueKind Kind = TValueKind::Object;
    TQarnField* Value = nullptr;
    TQarnObject* Object = nullptr;
};

// Anything the writer writes.
class TQarnObject {
public:
    virtual ~TQarnObject() = default;
    virtual QString ClassName() const = 0;
    virtual int PublishedCount() const = 0;
    virtual TPublished Published(int index) const = 0;
    virtual TQarnCollection* AsCollection() { return nullptr; }
};

// A name the class registry does not hold, or a value the class does not publish.
class EClassNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TQarnSection : public TQarnObject {
public:
    explicit TQarnSection(const TClassDesc& desc);
    ~TQarnSection() override;
    TQarnSection(const TQarnSection&) = delete;
    TQarnSection& operator=(const TQarnSection&) = delete;

    QString ClassName() const override;
    int PublishedCount() const override;
    TPublished Published(int index) const override;

    const TClassDesc& Desc() const { return FDesc; }
    bool HasLoad(TLoadOp op) const;
    // Runs the class's load; raises std::logic_error for a load the class lacks.
    void RunLoad(TLoadOp op, const TZltTagMap* map, bool flag);

    // By published name; raises EClassNotFound for a name the class lacks or of
    // another kind.
    TQarnField& Value(const char* name) const;
    TQarnStringField& StringValue(const char* name) const;
    TQarnDoubleField& DoubleValue(const char* name) const;
    TQarnBooleanField& BooleanValue(const char* name) const;
    TQarnIntegerField& IntegerValue(const char* name) const;
    TQarnDateTimeField& DateTimeValue(const char* name) const;
    TQarnSection& NestedObject(const char* name) const;
    // The table position of a name; -1 when none.
    int IndexOf(const char* name) const;
    TQarnField* ValueAt(int index) const { return FSlots[size_t(index)].Value; }
    TQarnSection* NestedAt(int index) const { return FSlots[size_t(index)].Nested; }

private:
    struct TSlot {
        TQarnField* Value = nullptr;
        TQarnSection* Nested = nullptr;
    };
    const TClassDesc& FDesc;
    // Per table line; shared lines point at the object of their first line.
    std::vector<TSlot> FSlots;
    // The values themselves, one vector per kind, each sized once so that the slots'
    // pointers stay valid: a snapshot makes thousands of these objects per save.
    std::vector<TQarnStringField> FStrings;
    std::vector<TQarnDoubleField> FDoubles;
    std::vector<TQarnBooleanField> FBooleans;
    std::vector<TQarnIntegerField> FIntegers;
    std::vector<TQarnDateTimeField> FDateTimes;
    std::vector<std::unique_ptr<TQarnSection>> FOwnedNested;
};

class TQarnCollection : public TQarnSection {
public:
    explicit TQarnCollection(const TClassDesc& desc);
    ~TQarnCollection() override;

    TQarnCollection* AsCollection() override { return this; }

    int Count() const { return int(FItems.size()); }
    // nullptr when out of range.
    TQarnSection* Items(int index) const;
    // A new item of the collection's item class at the end.
    TQarnSection& Add();
    void Clear();
    // A new item of the item class, owned by nobody (the writer's specimen).
    std::unique_ptr<TQarnSection> CreateItem() const;

private:
    std::vector<std::unique_ptr<TQarnSection>> FItems;
};

// The closed registry of section, collection and item classes by name, filled from
// code when the program starts. Registering a name again replaces its table.
void RegisterModelClass(const TClassDesc& desc);
bool IsModelClassRegistered(const QString& className);
// Raises EClassNotFound for a name that is not registered.
const TClassDesc& FindModelClass(const QString& className);
std::unique_ptr<TQarnSection> CreateModelObject(const QString& className);
std::unique_ptr<TQarnSection> CreateModelObject(const TClassDesc& desc);

// Registers a table when the program starts.
struct TModelClassRegistrar {
    explicit TModelClassRegistrar(const TClassDesc& desc) { RegisterModelClass(desc); }
};
#define QARN_MODEL_CLASS_CAT2(a, b) a##b
#define QARN_MODEL_CLASS_CAT(a, b) QARN_MODEL_CLASS_CAT2(a, b)
#define QARN_REGISTER_MODEL_CLASS(desc) \
    static const TModelClassRegistrar QARN_MODEL_CLASS_CAT(modelClassRegistrar_, __COUNTER__)(desc)
