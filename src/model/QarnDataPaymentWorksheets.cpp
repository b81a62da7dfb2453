// The termination payment, super income stream and non-super annuity worksheets for
// printing: one item per worksheet record.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"

namespace QarnDataPaymentWorksheetsUnit {

// The amount as text with two decimals; cleared when the field is empty.
void SetTwoDecimalText(TQarnField& value, int field)
{
    // An empty field and a zero stay distinct: empty clears the value, while 0 gives "0.00" and 5
    // gives "5.00". The cast below is unchecked, so the value must be declared as String, as both
    // TaxWithheld rows using this are.
    if (AllFieldsNull({field}))
        value.Clear();
    else
        static_cast<TQarnStringField&>(value).SetValue(FormatFloat(QStringLiteral("0.00"), GetFieldVal(field)));
}
// The field number is fixed here because tax withheld sits in a different field in each kind of
// worksheet.
void IncomeStreamTaxWithheld(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    SetTwoDecimalText(value, 712);
}
// Field 715 is tax withheld for an annuity but the tax free component of an income stream, so the
// two functions can't be swapped.
void AnnuityTaxWithheld(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    SetTwoDecimalText(value, 715);
}

// Passes the field number along as the argument of one shared load function, so amount rows need
// no function of their own.
constexpr TValueDesc dAmount(const char* name, int field)
{
    return vComputed(TValueKind::Double, name, DirectFieldAmount, field);
}

// Field numbers have a meaning per worksheet kind. 711 is tax withheld here but the payer's ABN in
// the next two tables, and 720 is the ABN here but the payer's name for income streams. Don't copy
// rows between the tables without checking the number.
const TValueDesc TerminationValues[] = {
    vString("PayerName", 725),
    vString("PayerABN", 720),
    vDate("PaymentDate", 717),
    dAmount("TaxWithheld", 711),
    dAmount("TaxableComponent", 712),
    dAmount("TaxFreeComponent", 721),
    vComputed(TValueKind::String, "ETPCode", DirectFieldText, 722),
};
const TClassDesc Termination = {"TEmploymentTerminationWorksheetOnly", TShape::Item, TerminationValues,
    CountOf(TerminationValues), nullptr, {}, {}, nullptr};

const TValueDesc IncomeStreamValues[] = {
    vString("PayerName", 720),
    vString("PayerABN", 711),
    vComputed(TValueKind::String, "TaxWithheld", IncomeStreamTaxWithheld),
    dAmount("TaxedElement", 713),
    dAmount("UntaxedElement", 714),
    dAmount("TaxFreeComponent", 715),
    dAmount("TaxOffsetAmount", 716),
    dAmount("LumpSumTaxedElement", 717),
    dAmount("LumpSumUntaxedElement", 718),
    dAmount("LumpSumTaxFreeComponent", 719),
};
const TClassDesc IncomeStream = {"TSuperIncomeStreamWorksheet", TShape::Item, IncomeStreamValues,
    CountOf(IncomeStreamValues), nullptr, {}, {}, nullptr};

// The payer name comes from the worksheet's title field, unlike in the other two tables.
const TValueDesc AnnuityValues[] = {
    vString("PayerName", WorksheetTitleField),
    vString("PayerABN", 711),
    vComputed(TValueKind::String, "TaxWithheld", AnnuityTaxWithheld),
    vDouble("GrossAmount", 712, soMarkerAsZero),
    vDouble("DeductibleAmount", 713, soMarkerAsZero),
    vDouble("AssessableAmount", 714, soMarkerAsZero),
};
const TClassDesc Annuity = {"TNonSuperAnnuityWorksheet", TShape::Item, AnnuityValues, CountOf(AnnuityValues),
    nullptr, {}, {}, nullptr};

// Never loaded: written as created.
const TValueDesc WorksheetCollectionValues[] = {
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};
// The item class is given by name, so this text must match the name in Termination exactly. The
// load function stands on the collection; the item class has none.
const TClassDesc Terminations = {"TEmploymentTerminationWorksheetOnlyCollection", TShape::Collection,
    WorksheetCollectionValues, CountOf(WorksheetCollectionValues), "TEmploymentTerminationWorksheetOnly",
    {TItemSourceKind::Worksheet, 1684}, {StandardLoad}, nullptr};
const TClassDesc IncomeStreams = {"TSuperIncomeStreamWorksheetCollection", TShape::Collection,
    WorksheetCollectionValues, CountOf(WorksheetCollectionValues), "TSuperIncomeStreamWorksheet",
    {TItemSourceKind::Worksheet, 1675}, {StandardLoad}, nullptr};
// The source number selects the kind of worksheet and has to fit the item class beside it, as 1680
// does for annuities.
const TClassDesc Annuities = {"TNonSuperAnnuityWorksheetCollection", TShape::Collection, WorksheetCollectionValues,
    CountOf(WorksheetCollectionValues), "TNonSuperAnnuityWorksheet", {TItemSourceKind::Worksheet, 1680},
    {StandardLoad}, nullptr};

} // namespace QarnDataPaymentWorksheetsUnit

// Items and collections are registered separately; a new worksheet kind needs both.
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentWorksheetsUnit::Termination);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentWorksheetsUnit::IncomeStream);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentWorksheetsUnit::Annuity);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentWorksheetsUnit::Terminations);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentWorksheetsUnit::IncomeStreams);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentWorksheetsUnit::Annuities);
