/*
 * Loads the grid definitions from the GRIDCONFIG resource into one shared instance and answers
 * lookups from it. A load fills two stores: the Grid elements by their text id, and a parsed form
 * by TGridId for the grids the model knows. GridDefinitions() loads on first use, while calling
 * Global::LoadGridXML again rebuilds both stores. Pointers got from Definition or ColumnNumber
 * therefore do not outlive a reload.
 */
#include "core/GridDefinitions.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/InterviewPosition.h"
#include "core/XMLInterfaceToGridConfig.h"

namespace GridDefinitionsUnit {
TGridDefinitions& Instance()
{
    static TGridDefinitions definitions;
    return definitions;
}

std::unique_ptr<TGridDefinition> ReadDefinition(const TQarnXMLNode& grid)
{
    const QString attrId = QStringLiteral("id");
    const QString attrDescriptor = QStringLiteral("descriptor");
    auto definition = std::make_unique<TGridDefinition>();
    definition->ColCount = StrToIntDef(grid.Attribute(QStringLiteral("colcount")), 0);
    definition->Tag = StrToIntDef(grid.Attribute(QStringLiteral("tag")), 0);
    for (TQarnXMLNode column = grid.FirstChild(); column; column = column.NextSibling()) {
        if (!column.IsElement())
            continue;
        const QString id = column.Attribute(attrId);
        // The lookup before the insert makes the first column with a descriptor win; a later one
        // with the same descriptor is dropped here.
        if (column.HasAttribute(attrDescriptor) && !definition->ColumnNumber(column.Attribute(attrDescriptor)))
            definition->ColumnNumbers.emplace_back(column.Attribute(attrDescriptor), StrToIntDef(id, -1));
        // Only an id that is some number's own text can be asked for by number.
        const int number = StrToIntDef(id, -1);
        // Turning the number back into text rejects other spellings: id "03" reads as 3, but 3 is
        // written "3", so that column gets no entry by number. It can still be found by its
        // descriptor.
        if (column.HasAttribute(attrId) && IntToStr(number) == id && !definition->ColumnNames.contains(number))
            definition->ColumnNames.insert(number, column.Attribute(attrDescriptor));
    }
    return definition;
}
} // namespace GridDefinitionsUnit

const int* TGridDefinition::ColumnNumber(const QString& descriptor) const
{
    for (const auto& [name, number] : ColumnNumbers)
        if (name == descriptor)
            return &number;
    // The result points into ColumnNumbers, so null means "no such column", while a column whose
    // id is no number is found and holds -1.
    return nullptr;
}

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

const TGridDefinition* TGridDefinitions::Definition(TGridId grid) const
{
    const size_t index = size_t(grid);
    // Before a load the vector is empty, so this gives nullptr rather than reading past its end.
    return index < FDefinitions.size() ? FDefinitions[index].get() : nullptr;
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
    definitions.FDefinitions.clear();
    // Only the first GridDef (this edition's) is read; older definitions follow it.
    const TQarnXMLNode gridDef = gridConfig.FindNode(QStringLiteral("GridDef"));
    if (gridDef) {
        for (TQarnXMLNode grid = gridDef.FirstChild(); grid; grid = grid.NextSibling()) {
            if (!grid.IsElement() || !grid.HasAttribute(QStringLiteral("id")))
                continue;
            const QString id = grid.Attribute(QStringLiteral("id"));
            // With a repeated id the first Grid element is kept.
            if (!definitions.FItems.contains(id))
                definitions.FItems.insert(id, grid);
        }
    }
    // One slot for each TGridId, in enum order, so Definition can index directly. A grid the
    // resource lacks keeps a null slot.
    definitions.FDefinitions.resize(GridIdCount);
    for (int index = 0; index < GridIdCount; ++index) {
        const auto found = definitions.FItems.constFind(GridIdName(TGridId(index)));
        if (found != definitions.FItems.cend())
            definitions.FDefinitions[size_t(index)] = GridDefinitionsUnit::ReadDefinition(*found);
    }
    // Set even when no GridDef was found: the dictionary then stays empty and GridDefinitions()
    // does not load again.
    definitions.FLoaded = true;
}
