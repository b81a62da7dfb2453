// The holder the export writes the tax estimate and the notes in: it takes both objects
// from a loaded snapshot and from then on is their one owner.
#pragma once

#include "model/QarnSection.h"

#include <memory>

class TQarnData;

class TTaxData : public TQarnObject {
public:
    // A tax calculation and a notes collection of its own, in their creation state.
    TTaxData();
    ~TTaxData() override;
    TTaxData(const TTaxData&) = delete;
    TTaxData& operator=(const TTaxData&) = delete;

    QString ClassName() const override { return QStringLiteral("TTaxData"); }
    int PublishedCount() const override { return 2; }
    TPublished Published(int index) const override;

    // Takes the snapshot's TaxCalculation and Notes; the holder's own two are freed.
    void TakeFrom(TQarnData& data);
    TQarnSection& TaxCalculation() const { return *FTaxCalculation; }
    TQarnSection& Notes() const { return *FNotes; }

private:
    std::unique_ptr<TQarnSection> FTaxCalculation;
    std::unique_ptr<TQarnSection> FNotes;
};
