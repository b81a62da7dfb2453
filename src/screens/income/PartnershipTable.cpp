/*
 * Defines the 23 columns of the partnerships table once and derives from them what a page shows
 * and what the item totals hold. A page picks its visible columns through Columns; the others stay
 * in the array hidden, so a column keeps its number whatever is shown. The totals are summed from
 * the stored table and not from the page's controls, so rows must be stored before StoreTotals
 * runs. WriteTable goes through the interview host when there is one and otherwise writes the
 * totals alone.
 */
#include "screens/income/PartnershipTable.h"

#include "calc/CalcItem13.h"
#include "core/XMLInterfaceToGridConfig.h"
#include "shell/InterviewForm.h"

namespace PartnershipTableUnit {

// Signed whole dollars; the length counts digits only, a minus is no digit.
constexpr const char* Dollars = "-,0..9";
// Digits and a decimal point but no minus, so a column using this set takes no negative amount.
constexpr const char* Cents = "0..9,.";

// An entry's position is the column number that Columns, GuardColumns and StoreTotals rely on, so
// moving or removing one shifts all three. The "notused" entry keeps place 10, which leaves the
// franking credit at 11.
const TGridColumnDef All[Partnerships::Cells] = {
    {.header = "Partnership name\n(Not sent to the KVO)", .width = 190, .maxLength = 30},
    {.header = "Partnership primary\nproduction amount", .width = 130, .type = ctNumeric, .maxLength = 10,
     .validChars = Dollars},
    {.header = "Partnership non-primary\nproduction amount", .width = 150, .type = ctNumeric, .maxLength = 10,
     .validChars = Dollars},
    {.header = "Primary\nproduction\nlandcare", .width = 85, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Primary\nproduction\nNCL from\nprior year", .width = 85, .type = ctNumeric, .maxLength = 8,
     .validChars = "0..9"},
    {.header = "Primary\nproduction\nother", .width = 85, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Non-primary\nproduction\nlandcare", .width = 85, .type = ctNumeric, .maxLength = 8,
     .validChars = "0..9"},
    {.header = "Non-primary\nproduction\nNCL from\nprior year", .width = 85, .type = ctNumeric, .maxLength = 8,
     .validChars = "0..9"},
    {.header = "Non-primary\nproduction\nother", .width = 85, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "ABN credit", .width = 85, .type = ctNumeric, .maxLength = 11, .validChars = Cents, .decimals = 2},
    {.header = "notused"},
    {.header = "Franking\ncredit", .width = 85, .type = ctNumeric, .maxLength = 11, .validChars = Cents, .decimals = 2},
    {.header = "TFN amount\nwithheld from\ninterest,\ndividends and\nunit trusts", .width = 95, .type = ctNumeric,
     .maxLength = 11, .validChars = Cents, .decimals = 2},
    {.header = "TFN amount\nwithheld from\npayments\nfrom closely\nheld trusts", .width = 95, .type = ctNumeric,
     .maxLength = 11, .validChars = Cents, .decimals = 2},
    {.header = "Foreign resident\nwithholding credit", .width = 110, .type = ctNumeric, .maxLength = 11,
     .validChars = Cents, .decimals = 2},
    {.header = "Net income from working from partnerships"},
    {.header = "National rental\naffordability\nscheme\ntax offset", .width = 95, .type = ctNumeric, .maxLength = 11,
     .validChars = Cents, .decimals = 2},
    {.header = "NetFinancialInvestment", .type = ctNumeric},
    {.header = "NetRentalProperty", .type = ctNumeric},
    {.header = "OtherDistribution", .type = ctNumeric},
    {.header = "FinancialInvestmentDeductions", .type = ctNumeric},
    {.header = "RentalPropertyDeductions", .type = ctNumeric},
    {.header = "OtherDeductions", .type = ctNumeric},
};

} // namespace PartnershipTableUnit

namespace Partnerships {

const QString NameMessage =
    QStringLiteral("Enter the name of the partnership from which you derived income or made a loss.");
const QString NameGuardQuestion = QStringLiteral(
    "You have deleted the 'Partnership name' for a row that contains data. If you continue, all associated data with "
    "that row will be deleted. Are you sure you want to continue?");
// Column 0 is left out because it is the name itself, the cell whose deletion raises the question.
const std::vector<int> GuardColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22};

// Copies every definition as hidden, then reveals the listed ones. Given {0, 1}, columns 0 and 1
// are visible with their headers, while 2 to 22 are hidden and the numeric ones among them are
// still totalled. The numbers index the array directly, so they must lie in 0 to 22.
std::array<TGridColumnDef, Cells> Columns(std::initializer_list<int> shown)
{
    std::array<TGridColumnDef, Cells> columns;
    for (int i = 0; i < Cells; ++i) {
        columns[size_t(i)] = PartnershipTableUnit::All[i];
        columns[size_t(i)].hidden = true;
        // A hidden header would still set the title's height.
        columns[size_t(i)].header = "";
        // The item's totals are the columns' sums.
        columns[size_t(i)].totalled = columns[size_t(i)].type == ctNumeric;
    }
    for (int i : shown) {
        columns[size_t(i)].hidden = false;
        columns[size_t(i)].header = PartnershipTableUnit::All[i].header;
    }
    return columns;
}

void StoreTotals()
{
    const std::unique_ptr<TQarnGrid> table = TQarnGridUtils::GenerateQarnGrid(TGridId::PartnershipsGrid);
    // A column of zeros only totals the entered zero, as the grid's own sum does.
    const auto sum = [&table](int column) { return table->ColSum(column, false); };
    // The totals are matched by position alone: sum(11) is the tenth argument, straight after
    // sum(9). Column 1 with rows of 500 and -200 passes 300 as the first.
    SetPartnershipsFields(sum(1), sum(2), sum(3), sum(4), sum(5), sum(6), sum(7), sum(8), sum(9), sum(11), sum(12),
                          sum(14), sum(16));
}

void WriteTable()
{
    // Without a host there is no page to store, so only the totals are brought in line with the
    // table as it stands.
    if (TInterviewForm* host = TInterviewForm::Instance())
        host->UpdateTaxFieldsFromForm();
    else
        StoreTotals();
}

} // namespace Partnerships
