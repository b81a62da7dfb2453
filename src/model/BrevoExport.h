// The return snapshot behind the data block of a saved return: a fresh snapshot per
// block, the holder of the estimate and the notes, and the containers that name the
// snapshot's worksheet sections. Validation and the report grids live above the model;
// the program hands them in.
#pragma once

#include "core/BrevoHelper.h"

#include <QtCore/QString>

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <optional>

class TQarnData;
class TScratchFieldsGuard;
class TTaxData;

struct TBrevoExportNeighbours {
    // The full validation: whether it leaves the error list empty. Unset: the block
    // says nothing about validation.
    std::function<bool()> PassValidation;
    // Fills the grid data set from its list field and appends its grid element.
    // Unset: no grid elements.
    std::function<void(const QString& gridName, pugi::xml_node node)> AddGridXMLNode;
    // Makes the fresh snapshot. Unset: the registry's sections.
    std::function<std::unique_ptr<TQarnData>()> CreateSnapshot;
};

class TBrevoExport final : public IBrevoServices {
public:
    explicit TBrevoExport(TBrevoExportNeighbours neighbours = {});
    ~TBrevoExport() override;
    TBrevoExport(const TBrevoExport&) = delete;
    TBrevoExport& operator=(const TBrevoExport&) = delete;

    // Borrows the worksheet scratch fields until ReleaseSnapshot, so a record the user
    // has open keeps what was typed into it; then loads the snapshot in the block's
    // order and hands its estimate and notes to the holder.
    void LoadSnapshot() override;
    // The holder, or a container whose properties refer to the snapshot's sections of
    // the same names. Sections still without a table of their own are left out.
    void SerializeObject(const TBrevoObject& object, pugi::xml_node parent) override;
    std::optional<bool> PassValidation() override;
    void AddGridXMLNode(const QString& gridName, pugi::xml_node node) override;
    // Frees the holder, then the snapshot, then gives the scratch fields back.
    void ReleaseSnapshot() override;

private:
    TBrevoExportNeighbours FNeighbours;
    std::unique_ptr<TScratchFieldsGuard> FGuard;
    std::unique_ptr<TQarnData> FData;
    std::unique_ptr<TTaxData> FTaxData;
};
