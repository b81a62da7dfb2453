/*
 * Owns a tax calculation and a notes collection and publishes them in that order. TakeFrom
 * replaces both with a snapshot's sections, which destroys the earlier pair, so references
 * obtained before it become invalid.
 */
#include "model/TaxData.h"

#include "model/QarnData.h"

TTaxData::TTaxData()
    : FTaxCalculation(CreateModelObject(QStringLiteral("TTaxCalculation")))
    , FNotes(CreateModelObject(QStringLiteral("TNotesCollection")))
{
}

TTaxData::~TTaxData() = default;

TPublished TTaxData::Published(int index) const
{
    TPublished published;
    published.Name = index == 0 ? "TaxCalculation" : "Notes";
    published.Object = index == 0 ? FTaxCalculation.get() : FNotes.get();
    return published;
}

void TTaxData::TakeFrom(TQarnData& data)
{
    FTaxCalculation = data.TakeSection("TaxCalculation");
    FNotes = data.TakeSection("Notes");
}
