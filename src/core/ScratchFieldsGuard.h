// Keeps the open worksheet safe from code that borrows the scratch fields (validation
// tests and snapshots open other worksheets through them): the scratch cells and the
// open-worksheet state are put back when the guard ends, also after an exception.
#pragma once

#include "core/FieldStore.h"

#include <vector>

class TScratchFieldsGuard {
public:
    TScratchFieldsGuard();
    ~TScratchFieldsGuard();
    TScratchFieldsGuard(const TScratchFieldsGuard&) = delete;
    TScratchFieldsGuard& operator=(const TScratchFieldsGuard&) = delete;

private:
    std::vector<TDataRecord> FCells;
    int FOpenKind;
    int FOpenNo;
};
