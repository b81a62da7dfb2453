/*
 * The constructor copies the scratch cells in the order ForEachScratchField visits them, and the
 * destructor moves them back by position, so both passes must visit the same fields.
 */
#include "core/ScratchFieldsGuard.h"

#include "core/WorksheetStore.h"

#include <memory>

TScratchFieldsGuard::TScratchFieldsGuard()
    : FOpenKind(OpenWorksheetKind), FOpenNo(OpenWorksheetNo)
{
    ForEachScratchField([this](int field) {
        const TDataRecord* cell = FieldRecord(field);
        TDataRecord copy = cell ? *cell : TDataRecord();
        // The list may be edited in place while borrowed: keep a copy of our own.
        if (copy.List)
            copy.List = std::make_shared<QStringList>(*copy.List);
        FCells.push_back(std::move(copy));
    });
}

TScratchFieldsGuard::~TScratchFieldsGuard()
{
    size_t i = 0;
    ForEachScratchField([this, &i](int field) {
        if (TDataRecord* cell = FieldRecord(field))
            *cell = std::move(FCells[i]);
        // Advances for a field without a record too, since the constructor stored an empty entry
        // for it.
        ++i;
    });
    OpenWorksheetKind = FOpenKind;
    OpenWorksheetNo = FOpenNo;
}
