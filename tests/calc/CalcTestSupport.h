// Shared by the calculation tests: one stored worksheet built through the scratch
// fields, as the worksheet screens store them.
#pragma once

#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <initializer_list>
#include <utility>

namespace CalcTestSupport {

// Appends a worksheet of the kind with the amounts and ticked boxes; its number.
inline int AddWorksheet(int kind, std::initializer_list<std::pair<int, double>> amounts,
                        std::initializer_list<int> ticked = {})
{
    const int number = WorkSheetRecCount(kind) + 1;
    CreateWorksheet(kind, number);
    for (const auto& [field, value] : amounts)
        SetFieldVal(field, value);
    for (int field : ticked)
        SetFieldChecked(field);
    FreeWorksheet(kind, number);
    return number;
}

} // namespace CalcTestSupport
