// Worksheet totals: for one worksheet kind, the totals the return takes from all its
// worksheets: rental properties (kind 4), work-related, business and rental-property
// depreciation (10, 12, 1725 to 1824), the project pool and business deductions (16,
// 602, 605), managed funds (799) and the undeducted purchase price of an Australian
// pension (1486).
#pragma once

#include "core/WorksheetKinds.h"

// A work-related depreciation worksheet holds an amount above 0 (kind 10): the work
// items' depreciation amount is then read-only.
extern bool WorkDepreciationEntered;
// A business depreciation worksheet holds an amount above 0 (kind 12), or the business
// assets call for a capital allowances schedule.
extern bool BusinessAssetsEntered;
// A rental-property depreciation worksheet exists.
extern bool RentalDepreciationEntered;

// Recomputes the kind's totals into the return. The open-worksheet scratch fields are
// emptied before and after; kinds without totals do nothing else.
void ProcessWorksheet(int kind);
// When a return is started or opened.
void ClearWorksheetProcessingFlags();
