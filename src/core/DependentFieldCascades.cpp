/*
 * Clears or works out again the fields that depend on the residency and spouse answers, and keeps
 * a copy of the identity-verification fields. The spouse cascade clears first and recalculates
 * last, so that the totals see the emptied fields. Save, restore and clear share one store in
 * memory, whose slots follow the order of the field list.
 */
#include "core/DependentFieldCascades.h"

#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "core/TaxpayerPredicates.h"

#include <QtCore/QString>

#include <array>

namespace DependentFieldCascadesUnit {

// Slot i belongs to field i, and the loops index the slots by this list's size, so the two array
// lengths must change together.
constexpr std::array<int, 10> VerificationFields = {
    VerificationGivenNameField, VerificationGivenNameOnlyField, 1474, 1475, 1483, 1476,
    VerificationNoticeIssueDateField, VerificationAreaCodeField, VerificationPhoneField, EmailField};

std::array<QString, 10>& VerificationSlots()
{
    static std::array<QString, 10> store;
    return store;
}

} // namespace DependentFieldCascadesUnit

void CascadeResidency_Changes(bool resident)
{
    if (resident) {
        CalcHooks().CalculateMedicalExpensesOffsetTotals();
        // Tests the offset just worked out, so the calculation must come first.
        if (FieldChecked(2455) && !FieldChecked(2576) && IsNotNULL(NetMedicalExpensesOffsetField)) {
            MakeReviewLabelVisible(QStringLiteral("TQT8_01"));
            MakeReviewLabelVisible(QStringLiteral("TQ40_01"));
        }
        return;
    }
    ClearField(NetMedicalExpensesOffsetField);
    // The two TQ42 labels go as well, though the resident branch raises only the first two.
    for (const char* key : {"TQT8_01", "TQ40_01", "TQ42_01", "TQ42_02"})
        RemoveReviewLabelVisible(QString::fromLatin1(key));
}

void UpdateSpouseTFN()
{
    if (!HadSpouseAtYearEnd() && AnyFieldIsNotNull({2074, 2077, 2075}))
        ClearFields({2074, 2077, 2075}, false);
}

void ClearSpouseDetails()
{
    for (int field : {249, 250, 251, 252, 253, 254, 255, 256, 262, 263, 580, 581, 265, 268, 269})
        ClearField(field);
    SetFieldUnchecked(SpouseFullYearField);
    SetFieldUnchecked(SpousePartYearField);
    for (int field : {1312, 266, 267, 270, 271, 272, 463, 464, 273, 465})
        ClearField(field);
    SetFieldVal(DependantKindField, 6);
    for (int field : {808, 809, 810, 467, 468, 218, 875, 873, 877, 878, 406, 872, 874,  871,  876,  407,  880,
                      879, 465, 888, 219, 856, 218, 1311, 103, 2319, 411, 853, 113, 114, 115, 116, 406,
                      407, 517, 518, 519, 520, 521, 522, 531, 532, 2687, 2688, 2689, 2690, 2691, 2692, 2676, 2755})
        ClearField(field);
    // Asked after the clears: the tax file numbers go only when HadSpouseAtYearEnd says no by
    // then.
    UpdateSpouseTFN();
    // In the capital gains module the details are cleared, but the offsets and totals are not
    // worked out again here.
    if (CGTModuleActive)
        return;
    CalcHooks().CalculateZoneRebate();
    CalcHooks().CalculateR10Rebate();
    CalcHooks().CalcTotals();
}

void SaveCurrentVerificationData()
{
    namespace U = DependentFieldCascadesUnit;
    for (size_t i = 0; i < U::VerificationFields.size(); ++i)
        U::VerificationSlots()[i] = GetFieldStr(U::VerificationFields[i]);
}

void RestoreSavedVerificationData()
{
    namespace U = DependentFieldCascadesUnit;
    // Without an earlier save this empties the ten fields, whatever was typed in them.
    for (size_t i = 0; i < U::VerificationFields.size(); ++i)
        SetFieldStr(U::VerificationFields[i], U::VerificationSlots()[i]);
}

void ClearSavedVerificationData()
{
    for (QString& slot : DependentFieldCascadesUnit::VerificationSlots())
        slot.clear();
}

void ClearServerCommunicationData() { SetFieldStr(PasswordField, QString()); }

bool VerificationDataExists()
{
    // Looks at six of the ten saved fields; an e-mail address alone, for example, does not count.
    return AnyFieldIsNotNull({VerificationGivenNameField, 1483, 1476, VerificationNoticeIssueDateField,
                              VerificationAreaCodeField, VerificationPhoneField});
}

bool TaxpayerHasVerifiedIdentity() { return IsNotNULL(RegistrationIdField); }

bool HasVerifiedWithLegacyAuth() { return TaxpayerHasVerifiedIdentity() && FieldChecked(3016); }
