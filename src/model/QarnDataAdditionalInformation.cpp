// The lines of the additional-information schedules: one item per used grid row or memo
// line, every value copied straight from its cell.
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

namespace QarnDataAdditionalInformationUnit {

// Columns count from 1, while the grid constants count from 0; hence the "1 +" wherever a table
// uses such a constant.
constexpr TValueDesc Text(const char* name, int column)
{
    return vCell(TValueKind::String, name, column);
}
// Differs from Text in the value's kind and in the soAsNumber option, so a cell that should keep
// its exact characters belongs in Text.
constexpr TValueDesc Number(const char* name, int column)
{
    return vCell(TValueKind::Double, name, column, soAsNumber);
}

// Every column of the row is tested: a row is used when any cell holds text.
constexpr TItemSource GridOf(int field, int columns)
{
    // The mask has one bit for each column, the lowest for the first: 4 columns give (1 << 4) - 1
    // = 15, binary 1111, and 7 give 127. The count has to stay below the width of unsigned int, or
    // the shift is undefined.
    return {TItemSourceKind::Grid, field, columns, (1u << columns) - 1, 0};
}

// The pensions grid is written as rows of five cells: description, taxed element,
// untaxed element, death or disability, tax offset.

const TValueDesc PensionValues[] = {
    Text("Description", 1 + SuperIncomeStreamGrid::Description),
    vComputed(TValueKind::Double, "AmountReceived"),
    vNotLoaded(TValueKind::Double, "TaxDeducted"),
    vNotLoaded(TValueKind::Double, "EligibleAmountBeforeUPP"),
    vNotLoaded(TValueKind::Double, "UPP"),
    Text("DeathOrDisability", 1 + SuperIncomeStreamGrid::DeathOrDisability),
    vNotLoaded(TValueKind::Double, "TaxOffsetProportion"),
    vNotLoaded(TValueKind::String, "DateStarted"),
    vNotLoaded(TValueKind::Double, "AmountReceivedAfter55"),
    Number("TaxOffset", 1 + SuperIncomeStreamGrid::TaxOffset),
};
// No loader stands here, because the collection fills its items. AmountReceived has no cell and no
// function in the table, so LoadPensions must set it; the vNotLoaded values are not touched by
// that loader.
const TClassDesc Pension = {"TAIOtherPensionsOrAnnuities", TShape::Item, PensionValues, CountOf(PensionValues),
    nullptr, {}, {}, nullptr};

// The pensions need a loader of their own because AmountReceived comes from two cells, while a
// cell description names just one column.
void LoadPensions(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& pensions = *self.AsCollection();
    // Comes before the test for a missing list, so a field without a list leaves an empty
    // collection and not the items of an earlier load.
    pensions.Clear();
    const QStringList* list = GetFieldLst(SuperIncomeStreamGrid::Field);
    if (!list)
        return;
    // Copies the list, cheaply since Qt shares the data, so the cells stay the same during the
    // loop even if the stored list is changed.
    const QStringList cells = *list;
    // Only whole rows are read. With five cells to a row, 12 cells give rows at 0 and 5; the next
    // would need cells up to 14, so the last two are left out.
    for (qsizetype first = 0; first + SuperIncomeStreamGrid::Cells <= cells.size(); first += SuperIncomeStreamGrid::Cells) {
        bool used = false;
        for (int column = 0; column < SuperIncomeStreamGrid::Cells; ++column)
            used = used || !cells.at(first + column).isEmpty();
        // A row with no text at all makes no item, so items can be fewer than grid rows. A cell
        // holding "0" or a blank counts as text.
        if (!used)
            continue;
        TQarnSection& pension = pensions.Add();
        // Fills the values that have a column of their own; the sum has to be set separately. For
        // the row at 5 it adds cells 6 and 7: "1200.50" and "300" give 1500.50. An empty or
        // unreadable cell counts as 0, so one filled element is enough.
        FillItemFromCells(pension, cells, first);
        // The taxable component: its taxed and untaxed elements together.
        pension.DoubleValue("AmountReceived")
            .SetValue(StrToFloatDef(cells.at(first + 1), 0) + StrToFloatDef(cells.at(first + 2), 0));
    }
}
// A collection has no values of its own, hence nullptr and 0, and names its item class by text,
// which must match the name in Pension. The item source is empty because LoadPensions reads the
// field itself.
const TClassDesc Pensions = {"TAIOtherPensionsOrAnnuitiesCollection", TShape::Collection, nullptr, 0,
    "TAIOtherPensionsOrAnnuities", {}, {LoadPensions}, nullptr};

const TValueDesc TrustValues[] = {
    Text("NameOfTrust", 1),
    Text("Situation", 2),
    Number("ShareOfIncome", 3),
    Number("OtherTaxCredits", 4),
};
const TClassDesc Trust = {"TAIPartnershipsAndTrusts", TShape::Item, TrustValues, CountOf(TrustValues), nullptr, {},
    {}, nullptr};
// Here the item source says it all: field 410 in rows of four cells, matching columns 1 to 4 of
// TrustValues. A column added to the grid has to change both, or later rows would be cut at the
// wrong cells.
const TClassDesc Trusts = {"TAIPartnershipsAndTrustsCollection", TShape::Collection, nullptr, 0,
    "TAIPartnershipsAndTrusts", GridOf(410, 4), {StandardLoad}, nullptr};

const TValueDesc PartBValues[] = {
    Text("NonResidentTrustName", 1),
    Text("TrusteeName", 2),
    Number("AttributedForeignIncome", 3),
};
const TClassDesc PartB = {"TAIForeignEntitiesPartB", TShape::Item, PartBValues, CountOf(PartBValues), nullptr, {},
    {}, nullptr};
const TClassDesc PartBs = {"TAIForeignEntitiesPartBCollection", TShape::Collection, nullptr, 0,
    "TAIForeignEntitiesPartB", GridOf(840, 3), {StandardLoad}, nullptr};

const TValueDesc PartCValues[] = {
    Text("FIForFLPName", 1),
    Number("AttributedForeignIncome", 2),
    Number("ForeignTaxCredits", 3),
};
const TClassDesc PartC = {"TAIForeignEntitiesPartC", TShape::Item, PartCValues, CountOf(PartCValues), nullptr, {},
    {}, nullptr};
const TClassDesc PartCs = {"TAIForeignEntitiesPartCCollection", TShape::Collection, nullptr, 0,
    "TAIForeignEntitiesPartC", GridOf(841, 3), {StandardLoad}, nullptr};

// Description, tax withheld, payment amount.
const TValueDesc OtherIncomeValues[] = {
    Text("Description", 1),
    Number("PaymentAmount", 3),
    Number("TaxWithheld", 2),
};
// Both categories share OtherIncomeValues, so a change to that table alters both. Its order is not
// the grid's: PaymentAmount stands second but reads column 3, and TaxWithheld reads column 2.
const TClassDesc CategoryOne = {"TAIOtherIncomeCategoryOne", TShape::Item, OtherIncomeValues,
    CountOf(OtherIncomeValues), nullptr, {}, {}, nullptr};
const TClassDesc CategoryOnes = {"TAIOtherIncomeCategoryOneCollection", TShape::Collection, nullptr, 0,
    "TAIOtherIncomeCategoryOne", GridOf(977, 3), {StandardLoad}, nullptr};
const TClassDesc CategoryTwo = {"TAIOtherIncomeCategoryTwo", TShape::Item, OtherIncomeValues,
    CountOf(OtherIncomeValues), nullptr, {}, {}, nullptr};
const TClassDesc CategoryTwos = {"TAIOtherIncomeCategoryTwoCollection", TShape::Collection, nullptr, 0,
    "TAIOtherIncomeCategoryTwo", GridOf(978, 3), {StandardLoad}, nullptr};

// The date, account number, ABN and TFN are text, so leading zeros and spacing survive; as a
// number, "012" would become 12.
const TValueDesc ContributionValues[] = {
    Text("LastContributionDate", 1),
    Text("FundOrRSAName", 2),
    Text("AccountNumber", 3),
    Text("FundABN", 4),
    Text("FundTFN", 5),
    Number("AmountPaid", 6),
    Number("DeductionClaimed", 7),
};
const TClassDesc Contribution = {"TAINonEmployerSuperContribution", TShape::Item, ContributionValues,
    CountOf(ContributionValues), nullptr, {}, {}, nullptr};
const TClassDesc Contributions = {"TAINonEmployerSuperContributionCollection", TShape::Collection, nullptr, 0,
    "TAINonEmployerSuperContribution", GridOf(SuperContributionsGrid::Field, SuperContributionsGrid::Cells),
    {StandardLoad}, nullptr};

const TValueDesc DeductionValues[] = {
    Text("Description", 1 + OtherDeductionsGrid::Description),
    Text("ExpenseType", 1 + OtherDeductionsGrid::ExpenseType),
    Number("Amount", 1 + OtherDeductionsGrid::Amount),
};
const TClassDesc Deduction = {"TAIOtherDeductions", TShape::Item, DeductionValues, CountOf(DeductionValues), nullptr,
    {}, {}, nullptr};
// Rows of six cells, as page 5002 stores them; the first three are the item's.
const TClassDesc Deductions = {"TAIOtherDeductionsCollection", TShape::Collection, nullptr, 0, "TAIOtherDeductions",
    GridOf(OtherDeductionsGrid::Field, OtherDeductionsGrid::Cells), {StandardLoad}, nullptr};

// Shared by the spouse offset lines and the stand-alone lines. A memo line is treated as a row of
// one cell, so its text is column 1.
const TValueDesc LineValues[] = {
    Text("TextData", 1),
};

// Every line, empty ones included.
void LoadSpouseOffsetLines(TQarnSection& self, const TZltTagMap*, bool)
{
    // Clearing first makes a repeated load replace the lines. The item index equals the line
    // index: "a", "", "b" give three items, the second with empty text.
    TQarnCollection& lines = *self.AsCollection();
    lines.Clear();
    if (const QStringList* list = GetFieldLst(553)) {
        const QStringList memo = *list;
        for (qsizetype i = 0; i < memo.size(); ++i)
            FillItemFromCells(lines.Add(), memo, i);
    }
}
const TClassDesc SpouseOffsetLine = {"TAISpouseTaxOffset", TShape::Item, LineValues, CountOf(LineValues), nullptr,
    {}, {}, nullptr};
// The source is left empty because the loader names field 553 itself.
const TClassDesc SpouseOffsetLines = {"TAISpouseTaxOffsetCollection", TShape::Collection, nullptr, 0,
    "TAISpouseTaxOffset", {}, {LoadSpouseOffsetLines}, nullptr};

const TValueDesc InterestValues[] = {
    Text("Description", 1),
    Number("GrossInterest", 2),
};
const TClassDesc Interest = {"TAIGrossInterest", TShape::Item, InterestValues, CountOf(InterestValues), nullptr, {},
    {}, nullptr};
const TClassDesc Interests = {"TAIGrossInterestCollection", TShape::Collection, nullptr, 0, "TAIGrossInterest",
    GridOf(842, 2), {StandardLoad}, nullptr};

const TValueDesc DividendValues[] = {
    Text("CompanyOrTrust", 1),
    Number("UnfrankedAmount", 2),
};
const TClassDesc Dividend = {"TAIDividends", TShape::Item, DividendValues, CountOf(DividendValues), nullptr, {}, {},
    nullptr};
const TClassDesc Dividends = {"TAIDividendsCollection", TShape::Collection, nullptr, 0, "TAIDividends",
    GridOf(2007, 2), {StandardLoad}, nullptr};

const TClassDesc StandAloneLine = {"TAIStandAlone", TShape::Item, LineValues, CountOf(LineValues), nullptr, {}, {},
    nullptr};
// A memo needs no column count or mask, so only the kind and the field are given.
const TClassDesc StandAloneLines = {"TAIStandAloneCollection", TShape::Collection, nullptr, 0, "TAIStandAlone",
    {TItemSourceKind::Memo, 926}, {StandardLoad}, nullptr};

// Four lines: a caption, the net foreign capital gain, a caption, the foreign tax paid.
// Fewer lines leave both amounts as they are.
void LoadForeignTaxCredit(TQarnSection& self, const TZltTagMap*, bool)
{
    using FCG = ForeignCapitalGainScheduleGrid;
    const QStringList* list = GetFieldLst(FCG::Field);
    // Guards the reads below: both rows must be complete before either amount is set. With two
    // cells to a row that means four lines; three would leave both amounts untouched, even though
    // the first could be read.
    if (!list || list->size() < 2 * FCG::Cells)
        return;
    // Turns a row into a list position. With two cells to a row and the amount in the second, the
    // rows are read at positions 1 and 3, so the captions at 0 and 2 are passed over. Text that is
    // no number gives 0, which does replace the old amount.
    const auto amount = [list](int row) { return StrToFloatDef(list->at(row * FCG::Cells + FCG::Amount), 0); };
    self.DoubleValue("NetForeignCapitalGain").SetValue(amount(FCG::GainRow));
    self.DoubleValue("ForeignTaxPaid").SetValue(amount(FCG::TaxPaidRow));
}
const TValueDesc ForeignTaxCreditValues[] = {
    vComputed(TValueKind::Double, "NetForeignCapitalGain"),
    vComputed(TValueKind::Double, "ForeignTaxPaid"),
};
// A single section, not a collection: the schedule has one pair of amounts. Both are computed
// values without a function, so LoadForeignTaxCredit alone fills them here.
const TClassDesc ForeignTaxCredit = {"TAIForeignTaxCredit", TShape::Section, ForeignTaxCreditValues,
    CountOf(ForeignTaxCreditValues), nullptr, {}, {LoadForeignTaxCredit}, nullptr};

} // namespace QarnDataAdditionalInformationUnit

// Registration makes a class available by name, which is how the snapshot's table and the
// collections refer to it. A new schedule therefore needs both its item and its collection here.
// Objects at namespace scope are initialised in the order written, so these lines stay below the
// descriptors they use.
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Pension);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Pensions);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Trust);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Trusts);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::PartB);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::PartBs);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::PartC);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::PartCs);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::CategoryOne);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::CategoryOnes);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::CategoryTwo);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::CategoryTwos);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Contribution);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Contributions);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Deduction);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Deductions);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::SpouseOffsetLine);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::SpouseOffsetLines);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Interest);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Interests);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Dividend);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::Dividends);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::StandAloneLine);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::StandAloneLines);
QARN_REGISTER_MODEL_CLASS(QarnDataAdditionalInformationUnit::ForeignTaxCredit);
