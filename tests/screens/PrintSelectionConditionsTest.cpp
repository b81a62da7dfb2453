// Every worksheet and schedule the print selection prints by a condition of the return:
// for each, its box printed on a return that meets the condition asks for the template,
// and on a return that misses it (a near miss where there is one) does not.
#include "calc/CalcHooksInstall.h"
#include "calc/CalcTotals.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "screens/reports/PrintItems.h"
#include "screens/reports/PrintSelection.h"

#include <gtest/gtest.h>

#include <functional>

namespace PrintSelectionConditionsTestUnit {

// Keeps only the names of the templates asked for; the other steps do nothing, so a row tests the
// choice of templates and not their content. Names are put in lower case because the search in the
// test is case-sensitive, so the table must be written in lower case too.
class TTemplateNames final : public IPrintSelectionJob {
public:
    void Load(const QString& name, bool) override { Loaded << name.toLower(); }
    void FillGrids(const QStringList&) override {}
    void FillGridTags() override {}
    void LoadCGTSectionData() override {}
    void Show() override {}
    QStringList Loaded;
};

// A list that the store refuses stays with the caller, so it is deleted here; an accepted one
// belongs to the store.
void StoreList(int field, const QStringList& lines)
{
    auto* list = new QStringList(lines);
    if (!SetFieldLst(field, list))
        delete list;
}

// A stored record of the kind, with these fields set.
void Record(int kind, int number, const std::function<void()>& fill = [] { SetFieldStr(710, QStringLiteral("Item")); })
{
    // fill must run between these two calls, while the record is open in the scratch fields. By
    // default it sets field 710, so that a record made without its own values still has some
    // content.
    CreateWorksheet(kind, number);
    fill();
    FreeWorksheet(kind, number);
}

// Eligible for the co-contribution: born in 1970, a small taxable income.
void Eligible()
{
    // The fields come first and CalcTotals last, so that the totals are worked out from them. A
    // value that a row adds after this call is not in those totals unless they are run again.
    SetFieldStr(27, QStringLiteral("01/01/1970"));
    SetFieldChecked(4);
    SetFieldVal(73, 1000);
    CalcTotals();
}

// A null Misses and an empty function differ. Null skips the second check, for a template that
// prints on any return, while an empty function runs the check on an empty return and expects no
// template.
struct TCondition {
    const char* Box;
    const char* Template; // as the print asks for it, letter case aside
    std::function<void()> Holds;
    std::function<void()> Misses; // what falls short of it (nothing: an empty return)
};

// The near misses show where a condition ends. For the net rental loss, 100 in field 195 against
// 40 in 196 asks for the template, but a further 60 in 198 makes up the full 100 and it is no
// longer asked for. In field 75 an amount of 10 counts and 0.0011 does not. The capital gains
// register and worksheet serve as each other's near miss, by way of fields 1102 and 1105.
const std::vector<TCondition>& Conditions()
{
    // Built on the first call and kept, so the reference stays valid. The functions in the rows
    // run only when the test calls them, after it has reset the fields.
    static const std::vector<TCondition> rows = {
        {"TaxReturnPages", "taxreturn", [] {}, nullptr},
        {"SupplementPages", "supplementarysection", [] { SetFieldVal(146, 10); }, [] {}},
        {"Business", "businessandprofessional", [] { SetFieldVal(1080, 10); }, [] {}},
        {"PaymentSummary", "paymentsummaryschedule", [] { StoreList(600, {QStringLiteral("ABN")}); }, [] {}},
        {"EmploymentTerminationPymt", "employmentterminationschedule", [] { Record(1684, 1); Record(1684, 2); },
         [] { Record(1684, 1); }},
        {"SuperannuationLumpSum", "superannuationlumpsumschedule", [] { Record(1682, 1); Record(1682, 2); },
         [] { Record(1682, 1); }},
        {"RentalProperty", "rentalpropertyschedule", [] {}, nullptr},
        {"CGTSchedule", "cgtschedule", [] { Record(469, 1); }, [] {}},
        {"FamilyAgreement", "familyagreement", [] { SetFieldStr(406, QStringLiteral("Lee")); }, [] {}},
        {"Notes", "notesfortaxreturn", [] { StoreList(399, {QStringLiteral("A note")}); }, [] {}},
        {"TaxCalculation", "taxcalculation", [] {}, nullptr},
        {"AdditionalInformation", "additionalschedules", [] {}, nullptr},
        {"DepreciationWorksheets", "depreciationworksheetbusiness", [] { Record(11, 1); }, [] {}},
        {"DepreciationWorksheets", "depreciationworksheetbusiness", [] { Record(12, 1); }, [] {}},
        {"DepreciationWorksheets", "depreciationworksheetrental", [] { Record(1824, 1); }, [] {}},
        {"DepreciationWorksheets", "depreciationworksheetdeductions", [] { Record(10, 1); }, [] { Record(11, 1); }},
        {"SCCWorksheets", "supercocontributionjointincomegroup", [] { Eligible(); Record(2023, 1); },
         [] { Record(2023, 1); }},
        {"SCCWorksheets", "supercocontributionsolelyearnedincome", [] { Eligible(); SetFieldChecked(2830); },
         [] { Eligible(); }},
        {"SCCWorksheets", "supercocontributionpartnerships", [] { Eligible(); Record(2064, 1); }, [] { Eligible(); }},
        {"SCCWorksheets", "supercocontributionincomeadjustments",
         [] { Eligible(); SetFieldStr(2817, QStringLiteral("Adjusted")); }, [] { Eligible(); }},
        {"SCCWorksheets", "supercocontribution", [] { Eligible(); StoreList(2814, {QStringLiteral("A")}); },
         [] { StoreList(2814, {QStringLiteral("A")}); }},
        {"Worksheets", "worksheets", [] { SetFieldVal(405, 50); }, [] {}},
        // The total discount (2578) is worked out from the share scheme summary.
        {"Worksheets", "employeesharescheme",
         [] { StoreList(2737, {QStringLiteral("Employer"), QString(), QString(), QStringLiteral("700.00"), QString(),
                               QString(), QString(), QString(), QString()}); },
         [] {}},
        {"Worksheets", "deductionforprojectpool", [] { Record(16, 1); }, [] {}},
        {"Worksheets", "businessdeductionforprojectpoolpp", [] { Record(602, 1); }, [] {}},
        {"Worksheets", "businessdeductionforprojectpoolnpp", [] { Record(605, 1); }, [] {}},
        {"Worksheets", "smallbusinessimmediatewriteoff", [] { Record(17, 1, [] { SetFieldVal(744, 10); }); }, [] {}},
        {"Worksheets", "generalsmallbusinesspool", [] { Record(17, 1, [] { SetFieldVal(745, 10); }); }, [] {}},
        {"Worksheets", "netfinancialinvestmentloss", [] { SetFieldVal(75, 10); }, [] { SetFieldVal(75, 0.0011); }},
        {"Worksheets", "netrentalpropertyloss", [] { SetFieldVal(195, 100); SetFieldVal(196, 40); },
         [] { SetFieldVal(195, 100); SetFieldVal(196, 40); SetFieldVal(198, 60); }},
        {"Worksheets", "managedfundsummary", [] { Record(799, 1); }, [] {}},
        {"Worksheets", "lowvaluepooldeduction", [] { Record(5, 1); }, [] {}},
        {"Worksheets", "employmentterminationpayments", [] { Record(1684, 1); }, [] {}},
        {"Worksheets", "superannuationincomestream", [] { Record(1675, 1); }, [] {}},
        {"Worksheets", "australiannonsuperannuationannuity", [] { Record(1680, 1); }, [] {}},
        {"Worksheets", "superannuationlumpsumpayments", [] { Record(1682, 1); }, [] {}},
        {"Worksheets", "fmisinitial", [] { Record(1710, 1, [] { SetFieldStr(711, QStringLiteral("Initial participant")); }); },
         [] { Record(1710, 1, [] { SetFieldStr(711, QStringLiteral("Subsequent participant")); }); }},
        {"Worksheets", "fmissubsequent",
         [] { Record(1710, 1, [] { SetFieldStr(711, QStringLiteral("Subsequent participant")); }); },
         [] { Record(1710, 1, [] { SetFieldStr(711, QStringLiteral("Initial participant")); }); }},
        {"CGT", "shortformcgtevents", [] { StoreList(1201, {QStringLiteral("Event")}); }, [] {}},
        {"CGT", "cgtassetregister", [] { Record(452, 1, [] { StoreList(1102, {QStringLiteral("asset")}); }); },
         [] { Record(452, 1, [] { StoreList(1105, {QStringLiteral("gain")}); }); }},
        {"CGT", "cgtworksheet", [] { Record(452, 1, [] { StoreList(1105, {QStringLiteral("gain")}); }); },
         [] { Record(452, 1, [] { StoreList(1102, {QStringLiteral("asset")}); }); }},
        {"CGT", "cgtworksheet", [] { Record(458, 1); }, [] {}},
        {"CGT", "cgtworksheetsimple", [] { Record(1906, 1, [] { StoreList(1105, {QStringLiteral("gain")}); }); },
         [] { Record(1906, 1, [] { StoreList(1102, {QStringLiteral("asset")}); }); }},
        {"CGT", "nonassessablepaymentsworksheet",
         [] { Record(453, 1, [] { StoreList(1199, {QStringLiteral("payment")}); }); }, [] { Record(453, 1); }},
        {"CGT", "capitalgainssummary", [] { StoreList(803, {QStringLiteral("choice")}); }, [] {}},
        {"CGT", "cgtearnoutarrangements", [] { StoreList(2873, {QStringLiteral("earnout")}); }, [] {}},
    };
    return rows;
}

} // namespace PrintSelectionConditionsTestUnit

using namespace PrintSelectionConditionsTestUnit;

TEST(PrintSelectionConditions, EachWorksheetAndSchedulePrintsExactlyWhenItsConditionHolds)
{
    // Installed before the first row, so that the hooks are in place when the setups and the print
    // work out totals.
    InstallCalcHooks();
    for (const TCondition& row : Conditions()) {
        // Several rows share a box, and some share a template too, so both names go into the trace
        // to help find the failing row.
        SCOPED_TRACE(std::string(row.Box) + " / " + row.Template);
        // Boxes printed by name carry their template.
        const bool byName = QByteArray(row.Box) != "DepreciationWorksheets" && QByteArray(row.Box) != "SCCWorksheets" &&
                            QByteArray(row.Box) != "Worksheets" && QByteArray(row.Box) != "CGT" &&
                            QByteArray(row.Box) != "AdditionalInformation";
        // Runs one setup on a cleared and newly initialised store with a job of its own, so
        // neither the other setup of the row nor an earlier row can affect the answer. The setup
        // has to come after the three resets, which would otherwise wipe its values.
        auto printed = [&](const std::function<void()>& setUp) {
            FreeFields(true);
            InitFields();
            InitWorksheet();
            setUp();
            TTemplateNames job;
            // A box printed by name is given its template here. The five boxes excluded above
            // stand for a group, so the run itself has to work out which templates their
            // conditions call for.
            TPrintRun(job).PrintItem(QLatin1String(row.Box), byName ? QLatin1String(row.Template) : QLatin1String(""));
            // Only the wanted template is looked for. Others may be loaded beside it, as when one
            // record meets the conditions of several rows, and they do not affect the result.
            return job.Loaded.contains(QLatin1String(row.Template));
        };
        // A failed expectation does not end the loop, so one run reports each row that goes wrong.
        EXPECT_TRUE(printed(row.Holds));
        if (row.Misses)
            EXPECT_FALSE(printed(row.Misses));
    }
}
