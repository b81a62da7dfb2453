/*
 * Connects hooks that other folders call through to the routines that do the work, so that the
 * callers need not include them. InstallProgramWiring runs after the shell services are installed
 * and before the main window starts. Most steps only store a function's address or a small lambda;
 * the work happens later, when a screen, the validation or an online action calls the hook. The
 * lambdas therefore look up records, rules and windows at the time of the call, not during
 * installation.
 */
#include "app/wiring/ProgramWiring.h"

#include "calc/CalcATI.h"
#include "calc/CalcDeductionTotals.h"
#include "calc/CalcHooksInstall.h"
#include "calc/CalcIncomeTotals.h"
#include "calc/CalcItem13.h"
#include "calc/CalcNeighbourHooks.h"
#include "calc/CalcTaxpayerQueries.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "cgt/BWScheduleRequired.h"
#include "cgt/CGTHooksInstall.h"
#include "cgt/CGTNetGains.h"
#include "core/IncomeTestHelpers.h"
#include "core/PensionPurchasePriceText.h"
#include "model/BrevoExport.h"
#include "model/QarnDataSuperLumpSum.h"
#include "model/QarnSection.h"
#include "online/ServerCommunicationCommon.h"
#include "online/UpdateManager.h"
#include "online/ZltPrep.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillSection.h"
#include "reports/GridDataSets.h"
#include "screens/common/SuperCoSummarySource.h"
#include "screens/income/ForeignIncome.h"
#include "screens/income/uAddInfoSch.h"
#include "screens/reports/ReportHelper.h"
#include "shell/MainForm.h"
#include "shell/MenuCommands.h"
#include "shell/PageRedirections.h"
#include "shell/XVarForm.h"
#include "shell/ZltTagView.h"
#include "validation/ValidationDriver.h"
#include "validation/ValidationServices.h"
#include "validation/ZLTEdit.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

namespace ProgramWiringUnit {

// The co-contribution summary screens list the model's summary lines.
void InstallSuperCoSummary()
{
    SuperCoSummarySource().LoadData = [] {
        std::vector<TSuperCoSummaryLine> lines;
        // The collection belongs to this one call: it is made and loaded afresh each time and
        // freed when the lambda returns, so changes in the model show at the next load.
        const std::unique_ptr<TQarnSection> summary =
            CreateModelObject(QStringLiteral("TSuperCoContributionSummaryCollection"));
        summary->RunLoad(TLoadOp::LoadData, nullptr, false);
        const TQarnCollection& rows = *summary->AsCollection();
        for (int i = 0; i < rows.Count(); ++i) {
            const TQarnSection& row = *rows.Items(i);
            // The values are matched to the line's members by position, so this order must follow
            // their declaration.
            lines.push_back({row.StringValue("WorkSheetName").Value(), row.StringValue("IncInvPartOtr").Value(),
                             row.StringValue("IncEmpBus").Value(), row.StringValue("DedBusInc").Value()});
        }
        return lines;
    };
}

// The calculation and the capital gains module behind the seams of the core and of the
// page redirections.
void InstallCalculation()
{
    InstallCalcHooks();
    TCalcNeighbourHooks& neighbours = CalcNeighbourHooks();
    neighbours.CalcForeignIncome = &CalcForeignIncome;
    neighbours.ProcessUPPAusPensionWorksheet = &ProcessUPPAusPensionWorksheet;
    neighbours.CheckAndPopulateAutoFillDataAtIT4 = &CheckAndPopulateAutoFillDataAtIT4;
    neighbours.CheckAndPopulateAutoFillDataAtIT5 = &CheckAndPopulateAutoFillDataAtIT5;
    neighbours.CheckAndPopulateAutoFillDataAtIT6 = &CheckAndPopulateAutoFillDataAtIT6;
    InstallCGTHooks();
    InstallChoiceTableCalcs();
    // Validation and the ZLT services get the same routine, so both decide alike whether the
    // schedule is required.
    ValidationServices().BWScheduleRequired = &BWScheduleRequired;
    ZltServices().BWScheduleRequired = &BWScheduleRequired;
    ZltTagViewHooks().PrepZlt = &PrepZlt;
    XVarFormHooks().Rules = [](bool failAll) {
        TZLTEdit edit(FormTypes::EI);
        // Set before the loop, so that it is in force for each Check below.
        edit.SetFailAll(failAll);
        TZLTRuleInfoArray rules;
        edit.GetAllRules(rules);
        std::vector<TXVarRuleRow> rows;
        for (const TZLTRuleInfo& rule : rules) {
            const bool implemented = edit.IsImplemented(rule.Name);
            // A rule that is not implemented is never run and shows false as its last value; the
            // flag before it tells this from a check that returned false.
            rows.push_back({rule.Name, rule.Rule, rule.ErrMessage, implemented, implemented && edit.Check(rule.Name)});
        }
        return rows;
    };
    ValidationServices().SuperLumpSumTaxedElementsNotDeathBenefit = &SuperLumpSumTaxedElementsNotDeathBenefit;
    TRedirectionQueries& queries = RedirectionQueries();
    queries.IsTaxPayerSeniorAustVeteran = &CalcTaxpayerQueries::IsTaxPayerSeniorAustVeteran;
    // Wrapped in a lambda because the query wants the total in dollars, while its neighbours fit
    // their slots as they are.
    queries.CalculateTaxPayerTotalATI = [] { return MoneyMath::ToDollars(CalculateTaxPayerTotalATI()); };
    queries.IsTaxPayerEligibleForSCC = &IsTaxPayerEligibleForSCC;
    queries.IsTaxPayerEligibleForLowIncomeSuperContribution = &IsTaxPayerEligibleForLowIncomeSuperContribution;
    InstallSuperCoSummary();
}

// Online actions show the busy cursor over the whole program.
void InstallOnlineCursor()
{
    // Qt stacks override cursors and the restore below removes just one, so each busy call needs
    // its own default call, or the wait cursor stays.
    OnlineCursorHooks().SetBusyCursor = [] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); };
    OnlineCursorHooks().SetDefaultCursor = [] { QGuiApplication::restoreOverrideCursor(); };
}

// After a verified update download the main window closes its normal way (save offer,
// work files deleted), once the current event is done.
void InstallUpdateClose()
{
    UpdateHooks().CloseProgram = [] {
        // Looked up when the update asks to close, because no main window exists yet while the
        // hooks are installed; without one nothing happens.
        if (QWidget* form = ApplicationMainForm())
            QMetaObject::invokeMethod(form, &QWidget::close, Qt::QueuedConnection);
    };
}

// Every saved return carries the real snapshot, the full validation and the grids.
void InstallBrevoExport()
{
    // Static because its address is handed on below and must outlive this function; a second
    // installation passes the same object again.
    static TBrevoExport services({[] { return PassValidation(false); }, &ReportData::AddReportGridXMLNode, {}});
    InstallBrevoServices(&services);
}

} // namespace ProgramWiringUnit

void InstallProgramWiring()
{
    using namespace ProgramWiringUnit;
    InstallCalculation();
    InstallOnlineCursor();
    InstallUpdateClose();
    // The menu code sees a plain QDialog, so it need not know the screen's class; each call makes
    // a new dialog for the given owner.
    MenuCommandHooks().CreateAdditionalInfoDialog = [](QWidget* owner) -> QDialog* {
        return new TfrmAddInfoSch(owner);
    };
    InstallPrefillSegmentStore();
    PrefillPHIISTableSlot() = &CalculatePHIISTable;
    // Filled by position: managed funds, interest, dividends, in the order the slots are declared.
    PrefillCalcSlots() = {&CalculateManagedFunds, &CalculateInterestTotals, &CalculateDividendTotals};
    InstallValidation();
    InstallReportPrinting();
    InstallBrevoExport();
}
