/*
 * Describes the columns of the trusts table and keeps the return's trust totals in step with its
 * rows. Columns turns one master list into the set that a page asks for, with the rest hidden but
 * still summed. On storing, StoreTotals rebuilds the totals first and then reads the trustee
 * credit total to decide whether the additional information may stay. WriteTable reaches the same
 * totals through the interview form when one exists, and directly when none does.
 */
#include "screens/income/TrustTable.h"

#include "calc/CalcItem13.h"
#include "core/FieldStore.h"
#include "shell/InterviewForm.h"

namespace TrustTableUnit {

// The minus sign lets an amount be a loss; the columns limited to "0..9" or Cents take no negative
// entry.
constexpr const char* Dollars = "-,0..9";
constexpr const char* Cents = "0..9,.";

// Position is the key: Columns looks an entry up by its column index, so the order must follow the
// TrustsGrid constants. "notused" therefore keeps its place at index 9, and taking it out would
// shift the franking credit and each column after it.
const TGridColumnDef All[Trusts::Cells] = {
    {.header = "Trust name\n(Not sent to the KVO)", .width = 190, .maxLength = 30},
    {.header = "Trust  primary\nproduction amount", .width = 130, .type = ctNumeric, .maxLength = 10,
     .validChars = Dollars},
    {.header = "Trust  non-primary\nproduction amount", .width = 140, .type = ctNumeric, .maxLength = 10,
     .validChars = Dollars},
    {.header = "Franked distributions\nfrom trusts", .width = 140, .type = ctNumeric, .maxLength = 8,
     .validChars = "0..9"},
    {.header = "PPLandcareExpenses", .type = ctNumeric},
    {.header = "Primary\nproduction other", .width = 120, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "NPPLandcareExpenses", .type = ctNumeric},
    {.header = "Non-primary\nproduction other", .width = 120, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "ABN credit", .width = 85, .type = ctNumeric, .maxLength = 11, .validChars = Cents, .decimals = 2},
    {.header = "notused"},
    {.header = "Franking credit", .width = 95, .type = ctNumeric, .maxLength = 11, .validChars = Cents, .decimals = 2},
    {.header = "TFN amount\nwithheld from\ninterest,\ndividends and\nunit trusts", .width = 95, .type = ctNumeric,
     .maxLength = 11, .validChars = Cents, .decimals = 2},
    {.header = "TFN amount\nwithheld from\npayments\nfrom closely\nheld trusts", .width = 95, .type = ctNumeric,
     .maxLength = 11, .validChars = Cents, .decimals = 2},
    {.header = "Credit for tax\npaid by\ntrustee", .width = 95, .type = ctNumeric, .maxLength = 11, .validChars = Cents,
     .decimals = 2},
    {.header = "Foreign\nresident\nwithholding\ncredit", .width = 95, .type = ctNumeric, .maxLength = 11,
     .validChars = Cents, .decimals = 2},
    {.header = "National rental\naffordability\nscheme tax\noffset", .width = 95, .type = ctNumeric, .maxLength = 11,
     .validChars = Cents, .decimals = 2},
    {.header = "ManagedInvestment", .type = ctNumeric},
    {.header = "OtherNPPtrust", .type = ctNumeric},
    {.header = "FrankedDistributionInvestments", .type = ctNumeric},
    {.header = "OtherFrankedDistributions", .type = ctNumeric},
    {.header = "ManagedInvestDeductions", .type = ctNumeric},
    {.header = "OtherTrustDeductions", .type = ctNumeric},
};

// These tables are cleared together with ScheduleField, which is rebuilt from them in
// ClearAdditionalInformation.
const QList<int> AdditionalInformation = {1574, 1575, 1576, 1577};
constexpr int ScheduleField = 410;

} // namespace TrustTableUnit

namespace Trusts {

const QString NameGuardQuestion = QStringLiteral(
    "You have deleted the 'Trust name' for a row that contains data. If you continue, all associated data with that "
    "row will be deleted. Are you sure you want to continue?");
using TG = TrustsGrid;
// Every column but the name, the unused one and NPP landcare expenses.
const std::vector<int> GuardColumns = {TG::PPAmount,
                                       TG::NPPAmount,
                                       TG::FrankedDistributionsFromTrusts,
                                       TG::PPLandcareExpenses,
                                       TG::PPOther,
                                       TG::NPPOther,
                                       TG::ABNCredit,
                                       TG::FrankingCredit,
                                       TG::TFNAmount,
                                       TG::TFNWithheldCloselyHeldTrusts,
                                       TG::TrusteeTaxCredit,
                                       TG::FRWCredit,
                                       TG::NRASTaxOffset,
                                       TG::ManagedInvestment,
                                       TG::OtherNPPTrust,
                                       TG::FrankedDistributionInvestments,
                                       TG::OtherFrankedDistributions,
                                       TG::ManagedInvestDeductions,
                                       TG::OtherTrustDeductions};

// Each call returns a fresh copy, so one page's choice of columns can't affect another's. The
// indexes in shown aren't checked and must lie between 0 and Cells - 1; a repeated one does no
// harm. Columns({0, 8}) shows the trust name and the ABN credit: the name has no total, the ABN
// credit has one, and the hidden franking credit at 10 is totalled too.
std::array<TGridColumnDef, Cells> Columns(std::initializer_list<int> shown)
{
    std::array<TGridColumnDef, Cells> columns;
    for (int i = 0; i < Cells; ++i) {
        columns[size_t(i)] = TrustTableUnit::All[i];
        columns[size_t(i)].hidden = true;
        // A hidden header would still set the title's height.
        columns[size_t(i)].header = "";
        // The item's totals are the columns' sums.
        columns[size_t(i)].totalled = columns[size_t(i)].type == ctNumeric;
    }
    // Brings back the header blanked above; width, length limit and valid characters were copied
    // for hidden columns as well.
    for (int i : shown) {
        columns[size_t(i)].hidden = false;
        columns[size_t(i)].header = TrustTableUnit::All[i].header;
    }
    return columns;
}

bool TrusteeCreditsPresent()
{
    // Reads the stored total, not the rows, so the totals must be up to date before this is asked.
    return GetFieldVal(TrusteeCreditTotal, true) > 0;
}

void ClearAdditionalInformation()
{
    // The order counts: the tables and the schedule field are emptied before the schedule is put
    // together again, or the old entries would still be there to be combined.
    ClearSectionFields(TrustTableUnit::AdditionalInformation, false);
    ClearField(TrustTableUnit::ScheduleField);
    CombineTrustsAndManagedFundsDataForAdditionalInformationSchedule(nullptr, nullptr);
}

void StoreTotals(bool clearAdditionalInformation)
{
    // Must come before the test below, which would otherwise judge the credits by the total from
    // before the edit. If the last credit of 50.00 was just removed, the fresh total is 0 and the
    // information goes.
    SetTrustsFields();
    if (clearAdditionalInformation && !TrusteeCreditsPresent())
        ClearAdditionalInformation();
}

void WriteTable()
{
    // Without an interview form there is no shown page to store, so the totals are worked out from
    // the table as it stands.
    if (TInterviewForm* host = TInterviewForm::Instance())
        host->UpdateTaxFieldsFromForm();
    else
        SetTrustsFields();
}

} // namespace Trusts
