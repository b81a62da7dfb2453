// The asset register of the capital gains asset whose worksheet record is open.
#include "model/CGTSectionRules.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

namespace QarnDataCGTAssetRegisterUnit {

// The name of the return, or the given and family names when it has none.
void TaxpayerName(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // The cast is unchecked and holds because CGTAssRegValues declares this value as a String.
    auto& text = static_cast<TQarnStringField&>(value);
    if (IsNotNULL(PrintNameField))
        text.SetValue(GetFieldAll(PrintNameField));
    else if (IsNotNULL(GivenAndOtherNamesField) && IsNotNULL(FamilyNameField))
        text.SetValue(GetFieldStr(GivenAndOtherNamesField) + QLatin1Char(' ') + GetFieldStr(FamilyNameField));
    else
        value.Clear();
}

// Columns count from 1, and columns 1, 6 and 11 of the row are not taken over. Dates are kept as
// text here, so they appear as they were stored.
const TValueDesc CGTAssRegItemValues[] = {
    cCell(TValueKind::String, "RelevantDate", 2),
    cCell(TValueKind::String, "DatePaid", 3),
    cCell(TValueKind::String, "Description", 4),
    cCell(TValueKind::String, "CostElement", 5),
    cCell(TValueKind::String, "Amount", 7, CGTCell::MoneyOrLetterO),
    cCell(TValueKind::String, "CostBaseAdjustment", 8, CGTCell::Money),
    cCell(TValueKind::String, "ReducedCostBaseAdjustment", 9, CGTCell::Money),
    cCell(TValueKind::String, "GainDeferred", 10),
};
const TClassDesc CGTAssReg = {"TCGTAssReg", TShape::Item, CGTAssRegItemValues, CountOf(CGTAssRegItemValues),
                              nullptr, {}, {}, nullptr};

const TValueDesc CGTAssRegValues[] = {
    cDisplayText("Asset", WorksheetTitleField),
    vComputed(TValueKind::String, "TaxpayerName", TaxpayerName, 397),
    cDisplayText("BaseDate", 1101),
};

constexpr int RegisterList = 1102;
// Must stay the full row width although the highest column used is 10. With a width of 10, the
// second row would begin one cell too early and each later row would be further off.
constexpr int RegisterColumns = 11;

void Load(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadCGTModuleCollection(self, RegisterList, RegisterColumns, TCGTRowCount::Rounded);
}

// The item source is left empty because Load passes the list field and the width itself.
const TClassDesc CGTAssRegCollection = {"TCGTAssRegCollection", TShape::Collection, CGTAssRegValues,
                                        CountOf(CGTAssRegValues), "TCGTAssReg", {}, {Load}, nullptr};

} // namespace QarnDataCGTAssetRegisterUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTAssetRegisterUnit::CGTAssReg);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTAssetRegisterUnit::CGTAssRegCollection);
