// The parts of the return a print job is given: a byte of flags, applied in this
// order whatever their combination. 32, 64 and 128 mean nothing.
#pragma once

enum TReportData : int {
    rdAllData = 1,
    rdCGTSection = 2,
    rdPrefillItems = 4,
    rdInformationOnly = 8,
    rdPersonalData = 16,
};
