#include "core/GridDefinitions.h"

#include "core/InterviewPosition.h"

namespace GridDefinitionsUnit {
TGridDefinitions& Instance()
{
    static TGridDefinitions definitions;
    return definitions;
}
} // namespace GridDefinitionsUnit

bool TGridDefinitions::ContainsKey(const QString& gridId) const
{
    return FItems.contains(gridId);
}

TQarnXMLNode TGridDefinitions::Item(const QString& gridId) const
{
    return FItems.value(gridId);
}

int TGridDefinitions::Count() const
{
    return static_cast<int>(FItems.size());
}

const TGridDefinitions& GridDefinitions()
{
    if (!GridDefinitionsUnit::Instance().FLoaded)
        Global::LoadGridXML();
    return GridDefinitionsUnit::Instance();
}

void Global::LoadGridXML()
{
    const TQarnXMLResource gridConfig(QStringLiteral("GRIDCONFIG"), true);
    LoadGridXML(gridConfig);
}

void Global::LoadGridXML(const TQarnXMLResource& gridConfig)
{
    TGridDefinitions& definitions = GridDefinitionsUnit::Instance();
    definitions.FItems.clear();
    // Only the first GridDef (this edition's) is read; older definitions follow it.
    const TQarnXMLNode gridDef = gridConfig.FindNode(QStringLiteral("GridDef"));
    if (gridDef) {
        for (TQarnXMLNode grid = gridDef.FirstChild(); grid; grid = grid.NextSibling()) {
            if (!grid.IsElement() || !grid.HasAttribute(QStringLiteral("id")))
                continue;
            const QString id = grid.Attribute(QStringLiteral("id"));
            if (!definitions.FItems.contains(id))
                definitions.FItems.insert(id, grid);
        }
    }
    definitions.FLoaded = true;
}
