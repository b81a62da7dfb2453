// Rent and life insurance bonuses, and other income with the employee share scheme
// answer and the total of the supplementary income.
#include "core/FieldCatalogue.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "core/FieldStore.h"

namespace QarnDataRent_Bonuses_OtherIncomeUnit {

// Discounts entered in the employee share scheme total; an entered zero is none.
bool IsEmployeeShareSelected()
{
    return IsNotNULL(EmployeeShareDiscountTotalField) && GetFieldVal(EmployeeShareDiscountTotalField) != EnteredZero;
}

const TValueDesc RentBonusesValues[] = {
    vDouble("GrossRent", 195, soMarkerAsZero),
    vDouble("InterestDeductions", 196),
    vDouble("CapitalWorksDeduction", 197),
    vDouble("OtherRentalDeductions", 198),
    vDouble("NetRent", 199, soMarkerAsZero),
    vLossSign("NetRentLoss", "NetRent"),
    vDouble("Bonuses", 200, soMarkerAsZero),
};
const TClassDesc RentBonuses = {"TRentBonuses", TShape::Section, RentBonusesValues, CountOf(RentBonusesValues), nullptr,
    {}, {StandardLoad}, nullptr};

void EmployeeShareSelected(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    SetMinus1Answer(self, value, "EmployeeShareSelectedYes", IsEmployeeShareSelected());
}

const TValueDesc OtherIncomeValues[] = {
    vString("TypeCategory1", 202),
    vDouble("Category1", 203, soMarkerAsZero),
    vString("TypeCategory2", 204),
    vDouble("Category2", 205, soMarkerAsZero),
    vDouble("EmployeeShare", 2578, soMarkerAsZero),
    vDouble("TaxWithhelsLumpSumPayments", 206, soMarkerAsZero),
    vDouble("TaxableProfessionalIncome", 207, soMarkerAsZero),
    vDouble("TotalSupplementIncome", 79, soMarkerAsZero),
    vLossSign("TotalSupplementIncomeLoss", "TotalSupplementIncome"),
    vComputed(TValueKind::String, "EmployeeShareSelectedYes", EmployeeShareSelected),
    vComputed(TValueKind::String, "EmployeeShareSelectedNo", EmployeeShareSelected),
};
const TClassDesc OtherIncome = {"TOtherIncome", TShape::Section, OtherIncomeValues, CountOf(OtherIncomeValues), nullptr,
    {}, {StandardLoad}, nullptr};

} // namespace QarnDataRent_Bonuses_OtherIncomeUnit

QARN_REGISTER_MODEL_CLASS(QarnDataRent_Bonuses_OtherIncomeUnit::RentBonuses);
QARN_REGISTER_MODEL_CLASS(QarnDataRent_Bonuses_OtherIncomeUnit::OtherIncome);
