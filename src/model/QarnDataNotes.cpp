// The free-text notes, one item per non-empty line, and the forestry managed investment
// scheme deduction's total.
#include "core/FieldCatalogue.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "core/FieldStore.h"

namespace QarnDataNotesUnit {

const TValueDesc NotesValues[] = {vCell(TValueKind::String, "TextData", 1)};
const TClassDesc Notes = {"TNotes", TShape::Item, NotesValues, CountOf(NotesValues), nullptr, {}, {}, nullptr};

const TValueDesc NotesCollectionValues[] = {
    vString("CurrentDate", 396),
};
const TClassDesc NotesCollection = {"TNotesCollection", TShape::Collection, NotesCollectionValues,
    CountOf(NotesCollectionValues), "TNotes", {TItemSourceKind::Memo, 399}, {StandardLoad}, nullptr};

// Shown only when a row of the forestry deductions grid has an amount; an odd last line
// is no row.
void FMISDeductionTotal(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    using D14 = ForestryDeductionsGrid;
    const QStringList* list = GetFieldLst(D14::Field);
    if (!list)
        return;
    const qsizetype rows = list->size() / D14::Cells;
    for (qsizetype row = 0; row < rows; ++row) {
        if (!list->at(D14::Cells * row + D14::Amount).isEmpty()) {
            static_cast<TQarnStringField&>(value).SetValue(GetFieldAll(ForestryMisDeductionField));
            return;
        }
    }
    value.Clear();
}

const TValueDesc FMISDeductionValues[] = {
    vComputed(TValueKind::String, "FMISDeductionTotal", FMISDeductionTotal),
};
const TClassDesc FMISDeduction = {"TFMISDeduction", TShape::Section, FMISDeductionValues, CountOf(FMISDeductionValues),
    nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataNotesUnit

QARN_REGISTER_MODEL_CLASS(QarnDataNotesUnit::Notes);
QARN_REGISTER_MODEL_CLASS(QarnDataNotesUnit::NotesCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataNotesUnit::FMISDeduction);
