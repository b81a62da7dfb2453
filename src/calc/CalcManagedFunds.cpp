/*
 * Adds up the managed fund worksheets into the return's fields, then derives the capital gains
 * event box and the schedule of other tax credits from them. CalculateTotalsForManagedFunds runs
 * the steps in a fixed order, since the later ones read fields the earlier ones wrote. The steps
 * share no variables: they pass results on through the field store and the list in field 1563.
 * That schedule is matched with the funds by name, so the user's entries survive a recalculation.
 */
#include "calc/CalcManagedFunds.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcItem13.h"
#include "calc/CalcNeighbourHooks.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/QarnField.h"
#include "core/WorksheetStore.h"

#include <QtCore/QStringList>

#include <cmath>
#include <memory>
#include <vector>

namespace CalcManagedFundsUnit {

constexpr int ScheduleField = 1563;
// The schedule is one flat list of strings with four to a row; adding or removing anything but
// whole rows would shift the cells of the rows after it.
constexpr int ScheduleCells = 4;
constexpr int NameCell = 0;
constexpr int ReasonCell = 1;
constexpr int AmountCell = 3;

// Fund field -> return field, each the fund total.
struct TFundTotal {
    int FundField;
    int ReturnField;
};
const TFundTotal FundTotals[] = {
    {711, 1551}, {713, 1552}, {714, 1553}, {715, 1554}, {737, 1555}, {738, 1556},
    {716, 1557}, {717, 1558}, {718, 1559}, {719, 1560}, {720, 1561},
};

using MoneyMath::Amount4;


double FundSum(int field) { return Amount4(GetWorksheetColumnSum(ManagedFundWorksheetKind, field)); }

// EnteredZero marks a field as filled in without being a gain, so fund gains that cancel out do
// not check box 1584 through that field.
bool IsGain(int field) { return !IsNULL(field) && GetFieldVal(field) != EnteredZero; }

QString CreditText(double credits) { return Format(QStringLiteral("%.2f"), {credits}); }

std::vector<TTrustData> ReadFunds()
{
    std::vector<TTrustData> funds;
    const int count = WorkSheetRecCount(ManagedFundWorksheetKind);
    for (int number = 1; number <= count; ++number) {
        // Has to come before the two reads below, which name only a field and take it from the
        // worksheet filled in here.
        FillWorksheet(WorksheetList(ManagedFundWorksheetKind), number);
        TTrustData fund;
        fund.Name = GetFieldStr(739);
        fund.otherTaxCredits = GetFieldVal(737, true);
        funds.push_back(fund);
    }
    return funds;
}

// Skips funds already matched, so two funds of the same name pair with two rows instead of both
// rows taking the first fund. The pointer leads into the vector and holds only while no fund is
// added.
TTrustData* FindUnprinted(std::vector<TTrustData>& funds, const QString& name)
{
    for (TTrustData& fund : funds)
        if (!fund.printed && fund.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &fund;
    return nullptr;
}

} // namespace CalcManagedFundsUnit

void CalculateTotalsForManagedFunds()
{
    namespace U = CalcManagedFundsUnit;
    for (const U::TFundTotal& total : U::FundTotals)
        SetFieldVal(total.ReturnField, U::FundSum(total.FundField));
    // Cents are dropped, not rounded: 99.95 becomes 99.
    SetFieldVal(2070, double(TruncDouble(U::FundSum(743))));
    SetFieldVal(2584, U::FundSum(740));

    // Gains that cancel out while a fund with a gain is open still count as entered.
    const TWorksheetList* funds = WorksheetList(ManagedFundWorksheetKind);
    if (WorksheetHasData(ManagedFundWorksheetKind) && FieldDefinedInWorksheet(funds, 716) &&
        GetFieldVal(716) > 0.005 && GetFieldVal(1557, true) == 0)
        SetFieldVal(1557, EnteredZero);

    // Reads fields 1557 and 1558, so it must follow both the totals and the EnteredZero correction
    // above.
    DetermineHasCGTEventOccurredForManagedFunds();
    ProcessAdditionalInformationScheduleForManagedFunds();
    CalculateManagedFunds();
    CalcNeighbourHooks().CalcForeignIncome();
    SetTrustsFields();
}

void DetermineHasCGTEventOccurredForManagedFunds()
{
    if (CalcManagedFundsUnit::IsGain(1557) || CalcManagedFundsUnit::IsGain(1558)) {
        SetFieldChecked(1584);
        TNullableBoolean* fmis = CalcNeighbourHooks().CGTEventIsRelatedToFMIS();
        // An answer of true is kept; otherwise the answer is set to a definite false.
        if (fmis && !fmis->GetIsTrue())
            fmis->AssignFalse();
    } else {
        SetFieldUnchecked(1584);
    }
}

void ProcessAdditionalInformationScheduleForManagedFunds()
{
    namespace U = CalcManagedFundsUnit;
    std::vector<TTrustData> funds = U::ReadFunds();

    if (QStringList* rows = GetFieldLst(U::ScheduleField)) {
        // Runs from the last row to the first, because removing a row shifts only the rows behind
        // it and leaves the indexes still to come valid.
        for (int row = int(rows->size()) / U::ScheduleCells - 1; row >= 0; --row) {
            const int first = row * U::ScheduleCells;
            TTrustData* fund = U::FindUnprinted(funds, rows->at(first + U::NameCell));
            if (fund) {
                fund->exists = true;
                fund->printed = true;
            }
            // A row goes when its fund was deleted or renamed, or when the fund no longer has
            // credits.
            if (!fund || fund->otherTaxCredits == 0)
                rows->remove(first, U::ScheduleCells);
            else // the user's reason and further cell stay; the amount follows the fund
                (*rows)[first + U::AmountCell] = U::CreditText(fund->otherTaxCredits);
        }
    } else {
        auto list = std::make_unique<QStringList>();
        // The field takes over the list only when the call succeeds; otherwise the unique_ptr
        // still owns it and frees it.
        if (SetFieldLst(U::ScheduleField, list.get()))
            list.release();
    }

    if (QStringList* rows = GetFieldLst(U::ScheduleField)) {
        // Only funds without a row are appended. A fund with credits of 120.5 gets its name, two
        // empty cells and 120.50; the empty reason is left for the user.
        for (const TTrustData& fund : funds)
            if (!fund.exists && fund.otherTaxCredits > 0)
                *rows << fund.Name << QString() << QString() << U::CreditText(fund.otherTaxCredits);
    }

    // Comes last because it reads the finished rows back from the field.
    CalculateTotalsForAdditionalInformationScheduleForManagedFunds();
}

void CalculateTotalsForAdditionalInformationScheduleForManagedFunds()
{
    namespace U = CalcManagedFundsUnit;
    MoneyMath::TAmount all;
    MoneyMath::TAmount legalDisability;
    MoneyMath::TAmount nonResident;
    const QStringList* rows = GetFieldLst(U::ScheduleField);
    if (!IsNULL(U::ScheduleField) && rows) {
        // The bound leaves out an incomplete last row, so the amount cell can be read for every
        // row visited.
        for (int first = 0; first + U::ScheduleCells <= int(rows->size()); first += U::ScheduleCells) {
            double amount = 0;
            if (!TryStrToFloat(rows->at(first + U::AmountCell), amount))
                continue;
            const QString& reason = rows->at(first + U::ReasonCell);
            if (reason.compare(cLegalDisability, Qt::CaseInsensitive) == 0) {
                legalDisability += MoneyMath::FromDollars(amount);
                all += MoneyMath::FromDollars(amount);
            } else if (reason.compare(cNonResidentBeneficiary, Qt::CaseInsensitive) == 0) {
                nonResident += MoneyMath::FromDollars(amount);
                all += MoneyMath::FromDollars(amount);
            }
        }
    }
    // Replaces the plain sum of fund field 737 written earlier. Rows of 100 for legal disability,
    // 50 for a non-resident and 30 without a reason give 150 here, 100 in field 2072 and 50 in
    // field 1566.
    SetFieldVal(1555, MoneyMath::ToDollars(all));
    SetFieldVal(2072, MoneyMath::ToDollars(legalDisability));
    SetFieldVal(1566, MoneyMath::ToDollars(nonResident));
}
