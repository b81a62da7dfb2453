// The pre-fill client: the one GetITRData call for the taxpayer's data of the income
// year, optionally with the Medicare card's details; the whole answer stays with the
// client for the pre-fill screens. It never raises; the password and the Medicare
// numbers are never logged.
#pragma once

#include "prefill/QarnPrefillProxy.h"

#include <memory>

class TQarnPrefill : public TQarnCommunicator {
public:
    // On the return's tax file number.
    TQarnPrefill();
    explicit TQarnPrefill(TProgramIdentity identity);
    ~TQarnPrefill();

    void Prefill();
    std::unique_ptr<X51000> FillRequest();

    QString Medicare() const { return FMedicare; }
    void SetMedicare(const QString& value) { FMedicare = value; }
    QString MedicareIRN() const { return FMedicareIRN; }
    void SetMedicareIRN(const QString& value) { FMedicareIRN = value; }
    // Further reference numbers separated by ",".
    QString MedicareOtherIRNs() const { return FMedicareOtherIRNs; }
    void SetMedicareOtherIRNs(const QString& value) { FMedicareOtherIRNs = value; }
    bool IsMedicarePrefilled() const { return FIsMedicarePrefilled; }
    void SetIsMedicarePrefilled(bool value) { FIsMedicarePrefilled = value; }
    QString PIC() const { return FPIC; }
    void SetPIC(const QString& value) { FPIC = value; }
    bool IsWebCallSuccess() const { return FIsWebCallSuccess; }
    // The answer of the last call that returned; null before.
    X52000* PrefillResponse() const { return FPrefillResponse.get(); }

private:
    QString FMedicare;
    QString FMedicareIRN;
    QString FMedicareOtherIRNs;
    bool FIsMedicarePrefilled = false;
    QString FPIC;
    bool FIsWebCallSuccess = false;
    std::unique_ptr<X52000> FPrefillResponse;
};
