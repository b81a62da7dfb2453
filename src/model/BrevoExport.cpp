/*
 * Keeps one loaded snapshot of the return and writes its objects as XML elements. LoadSnapshot
 * must come first; SerializeObject then writes either the tax data holder or a temporary container
 * of sections, and ReleaseSnapshot ends the cycle. Validation and grid output are passed on to
 * optional callbacks.
 */
#include "model/BrevoExport.h"

#include "core/ScratchFieldsGuard.h"
#include "model/QarnConvert.h"
#include "model/QarnData.h"
#include "model/TaxData.h"
#include "model/XMLSerializer.h"

#include <cstring>
#include <utility>
#include <vector>

namespace BrevoExportUnit {

// Publishes the snapshot's sections under their own names. It refers to them only:
// the snapshot frees them, so freeing them here too would free them twice.
class TSectionContainer final : public TQarnObject {
public:
    // Keeps bare pointers to the property names and sections, so the object description and the
    // snapshot must outlive it; SerializeObject uses it within a single call.
    TSectionContainer(const TBrevoObject& object, const TQarnData& data)
        : FClassName(QString::fromLatin1(object.ClassName))
    {
        for (const TBrevoProperty& property : object.Properties) {
            FProperties.emplace_back(property.Name, &data.Section(property.Name));
        }
    }

    QString ClassName() const override { return FClassName; }
    int PublishedCount() const override { return int(FProperties.size()); }
    TPublished Published(int index) const override
    {
        TPublished published;
        published.Name = FProperties[size_t(index)].first;
        published.Object = FProperties[size_t(index)].second;
        return published;
    }

private:
    QString FClassName;
    std::vector<std::pair<const char*, TQarnSection*>> FProperties;
};

} // namespace BrevoExportUnit

TBrevoExport::TBrevoExport(TBrevoExportNeighbours neighbours) : FNeighbours(std::move(neighbours)) {}

TBrevoExport::~TBrevoExport()
{
    ReleaseSnapshot();
}

void TBrevoExport::LoadSnapshot()
{
    // The old guard must be gone before the next is made; assigning alone would construct the new
    // one while the old still held the fields.
    ReleaseSnapshot();
    // Loading and validation open other worksheet records through the scratch fields.
    FGuard = std::make_unique<TScratchFieldsGuard>();
    FData = FNeighbours.CreateSnapshot ? FNeighbours.CreateSnapshot() : std::make_unique<TQarnData>();
    TQarnConvert converter;
    converter.LoadFromFieldsArray(*FData);
    converter.LoadInfoOnlyItemsFromFieldsArray(*FData);
    converter.LoadPersonalDataFromFieldsArray(*FData);
    converter.LoadCGTStuff(*FData);
    converter.LoadAdditionalInformation(*FData);
    FTaxData = std::make_unique<TTaxData>();
    // Comes after the converter's loads, since it draws on what they put into the snapshot.
    FTaxData->TakeFrom(*FData);
}

void TBrevoExport::SerializeObject(const TBrevoObject& object, pugi::xml_node parent)
{
    if (!FData)
        return;
    // Class names are compared by content, so equal names at different addresses still match.
    if (std::strcmp(object.ClassName, TaxDataObject.ClassName) == 0) {
        WriteObjectElements(parent, *FTaxData);
    } else {
        BrevoExportUnit::TSectionContainer container(object, *FData);
        WriteObjectElements(parent, container);
    }
}

std::optional<bool> TBrevoExport::PassValidation()
{
    if (!FNeighbours.PassValidation)
        return std::nullopt;
    return FNeighbours.PassValidation();
}

void TBrevoExport::AddGridXMLNode(const QString& gridName, pugi::xml_node node)
{
    if (FNeighbours.AddGridXMLNode)
        FNeighbours.AddGridXMLNode(gridName, node);
}

void TBrevoExport::ReleaseSnapshot()
{
    // Resetting empty pointers does nothing, so a repeated release is harmless.
    FTaxData.reset();
    FData.reset();
    FGuard.reset();
}
