// The grid definitions of this edition: grid id -> the Grid element of the first GridDef
// of the resource "GRIDCONFIG" (attributes id, tag, colcount; one Column element a column).
#pragma once

#include "core/XMLResource.h"

#include <QtCore/QHash>
#include <QtCore/QString>

class TGridDefinitions {
public:
    bool ContainsKey(const QString& gridId) const;
    // The Grid element of that id; nil for an unknown id. The node keeps its document alive.
    TQarnXMLNode Item(const QString& gridId) const;
    int Count() const;

private:
    friend class Global;
    friend const TGridDefinitions& GridDefinitions();
    QHash<QString, TQarnXMLNode> FItems;
    bool FLoaded = false;
};

// The one dictionary; the first call loads it (Global::LoadGridXML) unless start-up has.
const TGridDefinitions& GridDefinitions();
