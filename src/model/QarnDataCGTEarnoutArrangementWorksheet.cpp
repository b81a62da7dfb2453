// The earnout arrangements worksheet of the capital gains module.
#include "core/FieldCatalogue.h"
#include "model/CGTSectionRules.h"
#include "model/QarnSection.h"

#include "core/FieldStore.h"

namespace QarnDataCGTEarnoutArrangementWorksheetUnit {

// Loads the earnout rows together with two heading values, the taxpayer's name and a base date.
// The headings are worked out by functions bound in the value table, while the rows come from the
// grid that EarnoutGrid describes. Both functions clear their value when the source is empty, so
// nothing from an earlier load stays. The name comes from the print name alone, with no fallback
// to given and family names.
void TaxpayerName(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    if (IsNotNULL(PrintNameField))
        static_cast<TQarnStringField&>(value).SetValue(GetFieldAll(PrintNameField));
    else
        value.Clear();
}

// A text that is no date leaves it empty without a word.
void BaseDate(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    TDateTime date = 0;
    // The empty test comes first, so the conversion runs only on a filled field. If either fails,
    // the value is cleared rather than set to date 0.
    if (IsNotNULL(1101) && CGTTextToDateTime(GetFieldAll(1101), date))
        static_cast<TQarnDateTimeField&>(value).SetValue(date);
    else
        value.Clear();
}

const TValueDesc CGTEarnoutArrangementWSValues[] = {
    vComputed(TValueKind::String, "TaxpayerName", TaxpayerName),
    vComputed(TValueKind::DateTime, "BaseDate", BaseDate),
};

// The positions in EarnoutGrid count from 0, hence the + 1 on each: a position of 0 becomes column
// 1.
const TValueDesc CGTEarnoutArrangementWSItemValues[] = {
    // cCell counts columns from 1.
    cCell(TValueKind::String, "PartyToEarnout", EarnoutGrid::Party + 1),
    cCell(TValueKind::String, "YearsOfEarnout", EarnoutGrid::Years + 1),
    cCell(TValueKind::String, "CurrentYearOfEarnout", EarnoutGrid::CurrentYear + 1),
    cCell(TValueKind::String, "CapitalProceeds", EarnoutGrid::CapitalProceeds + 1),
    cCell(TValueKind::String, "CapitalGainOrLoss", EarnoutGrid::GainOrLoss + 1),
};
const TClassDesc CGTEarnoutArrangementWS = {"TCGTEarnoutArrangementWS", TShape::Item,
                                            CGTEarnoutArrangementWSItemValues,
                                            CountOf(CGTEarnoutArrangementWSItemValues), nullptr, {}, {}, nullptr};

void Load(TQarnSection& self, const TZltTagMap*, bool)
{
    // Counts whole rows only, where the other capital gains lists here use Rounded.
    LoadCGTModuleCollection(self, EarnoutGrid::Field, EarnoutGrid::Cells, TCGTRowCount::WholeRows);
}

const TClassDesc CGTEarnoutArrangementWSCollection = {
    "TCGTEarnoutArrangementWSCollection", TShape::Collection, CGTEarnoutArrangementWSValues,
    CountOf(CGTEarnoutArrangementWSValues), "TCGTEarnoutArrangementWS", {}, {Load}, nullptr};

} // namespace QarnDataCGTEarnoutArrangementWorksheetUnit

QARN_REGISTER_MODEL_CLASS(QarnDataCGTEarnoutArrangementWorksheetUnit::CGTEarnoutArrangementWS);
QARN_REGISTER_MODEL_CLASS(QarnDataCGTEarnoutArrangementWorksheetUnit::CGTEarnoutArrangementWSCollection);
