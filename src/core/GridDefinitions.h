// The grid definitions of this edition: grid id -> the Grid element of the first GridDef
// of the resource "GRIDCONFIG" (attributes id, tag, colcount; one Column element a column).
#pragma once

#include "core/XMLResource.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

enum class TGridId : uint8_t;

// A grid's definition as the grid model reads it, taken from its Grid element once.
struct TGridDefinition {
    int ColCount = 0;
    int Tag = 0;
    // (descriptor, column number) of the first element child with each descriptor, its
    // id read as an integer (-1 when it is none); a grid has few columns, so a scan
    // beats hashing the name.
    std::vector<std::pair<QString, int>> ColumnNumbers;
    // The number of the column with that descriptor; nullptr when none has it.
    const int* ColumnNumber(const QString& descriptor) const;
    // Column number -> descriptor: the first element child whose id is that number's
    // text.
    QHash<int, QString> ColumnNames;
};

class TGridDefinitions {
public:
    bool ContainsKey(const QString& gridId) const;
    // The Grid element of that id; nil for an unknown id. The node keeps its document alive.
    TQarnXMLNode Item(const QString& gridId) const;
    int Count() const;
    // The definition of a grid of the model; nullptr when the definitions lack it.
    const TGridDefinition* Definition(TGridId grid) const;

private:
    friend class Global;
    friend const TGridDefinitions& GridDefinitions();
    QHash<QString, TQarnXMLNode> FItems;
    // By TGridId.
    std::vector<std::unique_ptr<TGridDefinition>> FDefinitions;
    bool FLoaded = false;
};

// The one dictionary; the first call loads it (Global::LoadGridXML) unless start-up has.
const TGridDefinitions& GridDefinitions();
