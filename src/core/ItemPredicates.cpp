#include "core/ItemPredicates.h"

#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/PrefillResponses.h"
#include "core/WorksheetStore.h"

const QString LodgedReturnMessage = QStringLiteral(
    "This data file has been lodged and is locked to preserve your lodgment details.\r\n\r\n"
    "You will not be able to change the information contained in this file.\r\n\r\n"
    "However, you can continue to view the details of this file.");

namespace ItemPredicatesUnit {

// Some worksheet of the kind holds a number above the limit in the field.
bool AnyWorksheetValueAbove(int kind, int field, double limit)
{
    const int count = WorkSheetRecCount(kind);
    for (int index = 0; index < count; ++index) {
        QVariant value;
        GetWorkSheetSingletonAttribute(kind, index, field, value);
        if (value.typeId() == QMetaType::Double && value.toDouble() > limit)
            return true;
    }
    return false;
}

} // namespace ItemPredicatesUnit

bool SISIncomeIsPresent()
{
    return ItemPredicatesUnit::AnyWorksheetValueAbove(1675, 714, 0.0);
}

bool IsDataEnteredAtManagedFunds()
{
    return WorksheetExist(799) || AnyFieldIsNotNull({2354, 2355, 2356, 2357, 2358, 2359});
}

bool IsTrustsDataEnteredAtManagedFunds()
{
    CalcHooks().CalculateTotalsForManagedFunds();
    return AnyFieldIsNotNull({1551, 1552, 1553, 1554, 1556});
}

bool IsCGTDataEnteredAtManagedFunds()
{
    CalcHooks().CalculateTotalsForManagedFunds();
    return AnyFieldIsNotNull({1557, 1558});
}

bool IsForeignIncomeDataEnteredAtManagedFunds()
{
    CalcHooks().CalculateTotalsForManagedFunds();
    return AnyFieldIsNotNull({1559, 1560, 1561, 2070});
}

bool CreditForTaxPaidByTrusteeHasValue()
{
    return ItemPredicatesUnit::AnyWorksheetValueAbove(799, 737, EnteredZero);
}

bool IsAnyOptionOnScreen307Yes()
{
    return FieldChecked(2354) || FieldChecked(2355) || FieldChecked(2356);
}

bool AreAllOptionsOnScreen307No()
{
    return FieldChecked(2357) && FieldChecked(2358) && FieldChecked(2359);
}

bool OtherIncomeIsDownloaded()
{
    return IsNotNULL(2278);
}

bool SurnameDownloaded()
{
    return !PrefillResponseHooks().StoredClientFamilyName().isEmpty();
}

bool ScheduleBLReqd()
{
    // Small business entity depreciation (an entered zero counts) makes the schedule unnecessary.
    if (GetFieldVal(LowCostAssetPoolDeductionField) != 0.0 || GetFieldVal(GeneralPoolDeductionField) != 0.0)
        return false;
    return GetFieldVal(DepreciationExpensesField) > 15000 || GetFieldVal(IntangibleAssetsFirstDeductedField) > 75000 ||
           GetFieldVal(OtherDepreciatingAssetsFirstDeductedField) > 75000 || GetFieldVal(1235) > 1000;
}

void SetDeprLabel(double intangibleFirstDeducted, double otherFirstDeducted, double intangibleTermination,
                  double otherTermination)
{
    const int fields[] = {1345, 370, 1346, 371};
    if (WorksheetExist(12) || (WorksheetExist(5) && !FieldChecked(2467)))
        for (int field : fields)
            SetFieldVal(field, 0);
    const double amounts[] = {intangibleFirstDeducted, otherFirstDeducted, intangibleTermination, otherTermination};
    for (int i = 0; i < 4; ++i)
        if (!IsGreaterThanZero(fields[i]) && amounts[i] != 0.0)
            SetFieldVal(fields[i], amounts[i]);
}

namespace ItemPredicatesUnit {
bool LodgedAwaitingSave = false;
} // namespace ItemPredicatesUnit

void SetLodgedAwaitingSave(bool value) { ItemPredicatesUnit::LodgedAwaitingSave = value; }
bool LodgedAwaitingSave() { return ItemPredicatesUnit::LodgedAwaitingSave; }

bool FormLodged()
{
    // Accepted by the KVO but not yet on disk: not refused as lodged until it is saved.
    if (ItemPredicatesUnit::LodgedAwaitingSave)
        return false;
    if (GetFieldAll(LodgmentErrorMessageField) == LodgedMarker) {
        ClearField(LodgmentErrorMessageField);
        SetFieldStr(LodgedMarkerField, LodgedMarker);
    }
    return IsNotNULL(LodgmentReferenceField) && IsNotNULL(LodgmentDateField) && IsNotNULL(LodgmentTimeField) && GetFieldAll(LodgedMarkerField) == LodgedMarker;
}

void ShowLodgedMsg()
{
    qarnMessageDlg(LodgedReturnMessage, mtInformation, mbOK, false, false, QarnCaption, 0);
}
