// The return snapshot: one object per part of the return, made for one print or export,
// filled by the converter, written as the XML data store and freed.
#pragma once

#include "model/QarnSection.h"
#include "model/ZltTagMap.h"

#include <functional>
#include <memory>
#include <vector>

// The map as the snapshot publishes it: a string list, written as an empty element.
class TFieldNumbersToZltTagsMap : public TQarnObject {
public:
    QString ClassName() const override { return QStringLiteral("TStrings"); }
    int PublishedCount() const override { return 0; }
    TPublished Published(int) const override { return TPublished(); }

    TZltTagMap Map;
};

struct TSnapshotProperty {
    const char* Name;
    const char* ClassName;
};

// The snapshot's published properties in order (the map included, its class "TStrings").
const std::vector<TSnapshotProperty>& SnapshotProperties();
constexpr const char* ZltTagMapProperty = "FieldNumbersToZltTagsMap";

class TQarnData : public TQarnObject {
public:
    // Makes one section of the snapshot; tests give their own.
    using TSectionFactory = std::function<std::unique_ptr<TQarnSection>(const TSnapshotProperty&)>;

    // Every section in its creation state and the map filled from "ZLTTags".
    TQarnData();
    explicit TQarnData(const TSectionFactory& factory);
    ~TQarnData() override;
    TQarnData(const TQarnData&) = delete;
    TQarnData& operator=(const TQarnData&) = delete;

    QString ClassName() const override { return QStringLiteral("TQarnData"); }
    int PublishedCount() const override;
    TPublished Published(int index) const override;

    // Fills the map from the tag specification; called by the constructor.
    void CreateZltTagMap();
    const TZltTagMap& FieldNumbersToZltTagsMap() const { return FMap->Map; }

    // The section published under the name; raises EClassNotFound for another name.
    TQarnSection& Section(const char* property) const;
    // Hands the section over to a new owner. The snapshot keeps a fresh object of the
    // same class in its place, so all it publishes stays assigned and nothing is shared.
    std::unique_ptr<TQarnSection> TakeSection(const char* property);

private:
    void Build(const TSectionFactory& factory);
    int IndexOf(const char* property) const;

    std::vector<std::unique_ptr<TQarnSection>> FSections; // nullptr at the map's place
    std::unique_ptr<TFieldNumbersToZltTagsMap> FMap;
};
