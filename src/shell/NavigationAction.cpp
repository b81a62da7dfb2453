#include "shell/NavigationAction.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "shell/MenuBuilder.h"
#include "shell/MenuHooks.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtWidgets/QMenuBar>

#include <deque>

namespace NavigationActionUnit {

// Set while the download pages were reached through the navigation tree, so that they
// show it once more.
constexpr int downloadTreeFlagField = 2296;
// The page the income tests review left to open an income test's worksheet.
constexpr int incomeTestsReviewPageField = 2735;

struct TSectionHandler {
    const char* name;
    const char* sectionId;
};

// The section items of the menu and their handlers' names.
constexpr TSectionHandler sectionHandlers[] = {
    {"Commitment_execute", "commitment"},
    {"QarnEasySteps_execute", "qarneasysteps"},
    {"Gettingstarted_execute", "gettingstarted"},
    {"Messages_execute", "messages"},
    {"TFNnameDOB_execute", "TFNnameDOB"},
    {"CurrentAddress_execute", "currentaddress"},
    {"DiffhomeAddress_execute", "diffhomeaddress"},
    {"Doyouhavetolodge_execute", "doyouhavetolodge"},
    {"Willyouneedtolodge_execute", "willyouneedtolodge"},
    {"Didyouhaveaspouse_execute", "didyouhaveaspouse"},
    {"Electronicfunds_execute", "electronicfunds"},
    {"Consenttorepay_execute", "consenttorepay"},
    {"Infoonlydata_execute", "infoonlydata"},
    {"Alertsservice_execute", "alertsservice"},
    {"Progsummary_execute", "progsummary"},
    {"I1_execute", "1"},
    {"I2_execute", "2"},
    {"I3_execute", "3"},
    {"I4_execute", "4"},
    {"I5_execute", "5"},
    {"I6_execute", "6"},
    {"I7_execute", "7"},
    {"I8_execute", "8"},
    {"I9_execute", "9"},
    {"I10_execute", "10"},
    {"I11_execute", "11"},
    {"I12_execute", "12"},
    {"ManagedFunds_execute", "managedfunds"},
    {"I13pa_execute", "13pa"},
    {"I13tr_execute", "13tr"},
    {"I14_execute", "14"},
    {"I15_execute", "15"},
    {"I16_execute", "16"},
    {"I17_execute", "17"},
    {"Cgtstart_execute", "cgtstart"},
    {"Cgteventselection_execute", "cgteventselection"},
    {"Cgtunapplied_execute", "cgtunapplied"},
    {"Cgtwsheetshares_execute", "cgtwsheetshares"},
    {"Cgtwsheetassets_execute", "cgtwsheetassets"},
    {"Cgtshares_execute", "cgtshares"},
    {"Cgtcgttrust_execute", "cgtcgttrust"},
    {"Cgtcgtevents_execute", "cgtcgtevents"},
    {"Cgtreal_execute", "cgtreal"},
    {"Cgtdepr_execute", "cgtdepr"},
    {"Cgtpersonal_execute", "cgtpersonal"},
    {"Cgtforestry_execute", "cgtforestry"},
    {"Cgtotherassets_execute", "cgtotherassets"},
    {"Cgtcreation_execute", "cgtcreation"},
    {"Cgtotherreceipts_execute", "cgtotherreceipts"},
    {"Cgtmanualcalc_execute", "cgtmanualcalc"},
    {"Cgtapplication_execute", "cgtapplication"},
    {"Cgtexit_execute", "cgtexit"},
    {"I19_execute", "19"},
    {"I20_execute", "20"},
    {"I21_execute", "21"},
    {"I22_execute", "22"},
    {"I23_execute", "23"},
    {"I24spy_execute", "24sp"},
    {"I24oi_execute", "24oi"},
    {"IncomeSummary_execute", "incomesummary"},
    {"D1_execute", "D1"},
    {"D2_execute", "D2"},
    {"D3_execute", "D3"},
    {"D4_execute", "D4"},
    {"D5_execute", "D5"},
    {"D6_execute", "D6"},
    {"D7_execute", "D7"},
    {"D8_execute", "D8"},
    {"D9_execute", "D9"},
    {"D10_execute", "D10"},
    {"D11_execute", "D11"},
    {"D12_execute", "D12"},
    {"D13_execute", "D13"},
    {"D14_execute", "D14"},
    {"D15_execute", "D15"},
    {"L1_execute", "L1"},
    {"Deductionsummary_execute", "deductionsummary"},
    {"T1_execute", "T1"},
    {"T2_execute", "T2"},
    {"T3_execute", "T3"},
    {"T4_execute", "T4"},
    {"T5_execute", "T5"},
    {"T6_execute", "T6"},
    {"T7_execute", "T7"},
    {"T8_execute", "T8"},
    {"T9_execute", "T9"},
    {"Taxoffsetsummary", "taxoffsetsummary"},
    {"A1_execute", "A1"},
    {"A2_execute", "A2"},
    {"A3_execute", "A3"},
    {"A4_execute", "A4"},
    {"C1_execute", "C1"},
    {"Otheritemssummary_execute", "otheritemssummary"},
    {"Spousedetails_execute", "spousedetails"},
    {"Helpsfss_execute", "helpsfss"},
    {"IT1_execute", "IT1"},
    {"IT2_execute", "IT2"},
    {"IT3_execute", "IT3"},
    {"IT4_execute", "IT4"},
    {"IT5_execute", "IT5"},
    {"IT6_execute", "IT6"},
    {"IT7_execute", "IT7"},
    {"IT8_execute", "IT8"},
    {"Incometestssummary_execute", "incometestssummary"},
    {"M1_execute", "M1"},
    {"M2_execute", "M2"},
    {"Privatehealth_execute", "privatehealth"},
    {"Medicaresummary_execute", "medicaresummary"},
    {"LodgetoKR_execute", "lodgetoKR"},
};

std::deque<TNavigationAction::TMethodEntry> MakeMethods()
{
    std::deque<TNavigationAction::TMethodEntry> methods;
    for (const TSectionHandler& handler : sectionHandlers) {
        // The id stays constant text until a click: the handler then costs no allocation.
        methods.push_back({QString::fromLatin1(handler.name), [id = handler.sectionId](TNavigationAction& holder, QObject*) {
                               holder.JumpToSection(QString::fromLatin1(id));
                           }});
    }
    methods.push_back({QStringLiteral("Downloaddata_execute"),
                       [](TNavigationAction& holder, QObject* sender) { holder.Downloaddata_execute(sender); }});
    methods.push_back({QStringLiteral("Downloadstatus_execute"),
                       [](TNavigationAction& holder, QObject* sender) { holder.Downloadstatus_execute(sender); }});
    methods.push_back({QStringLiteral("NavigatorMenuItemClick"),
                       [](TNavigationAction& holder, QObject* sender) { holder.NavigatorMenuItemClick(sender); }});
    return methods;
}

std::deque<TNavigationAction::TMethodEntry>& Methods()
{
    static std::deque<TNavigationAction::TMethodEntry> methods = MakeMethods();
    return methods;
}

// The remembered review page when there is one (and then forgotten), else the page given.
void GoToIncomeTestPage(int question, int screen)
{
    if (IsNotNULL(incomeTestsReviewPageField)) {
        const int page = static_cast<int>(GetFieldNum(incomeTestsReviewPageField));
        Global::SetQuestionAndScreen(page / 100, page % 100);
        ClearField(incomeTestsReviewPageField);
        return;
    }
    Global::SetQuestionAndScreen(question, screen);
}

} // namespace NavigationActionUnit

// Holder ------------------------------------------------------------------------------

TNavigationAction::TNavigationAction(QMenuBar* menu)
    : QObject(menu)
{
}

QMenuBar* TNavigationAction::Menu() const
{
    return qobject_cast<QMenuBar*>(parent());
}

const TNavigationAction::TMethodEntry* TNavigationAction::GetMethodAddress(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    // One lookup per menu item while the main window is made: names of another length
    // cannot match, and are passed over without comparing them letter by letter.
    for (const TMethodEntry& entry : NavigationActionUnit::Methods()) {
        if (entry.Name.size() == name.size() && entry.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

void TNavigationAction::RegisterMethod(const QString& name, TMethod method)
{
    NavigationActionUnit::Methods().push_back({name, std::move(method)});
}

void TNavigationAction::NavigatorMenuItemClick(QObject* sender)
{
    QAction* item = qobject_cast<QAction*>(sender);
    if (!item || !item->isEnabled())
        return;

    QMutexLocker lock(&ScreenLock());
    // A second click cannot start a second jump while this one runs.
    item->setEnabled(false);
    const QPointer<QAction> guarded(item);
    const auto enableAgain = qScopeGuard([&guarded] {
        if (guarded)
            guarded->setEnabled(true);
    });

    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL,
             QStringLiteral("User selected ") + MenuItemCaption(item));
    Global::SetPageIndex(MenuItemTag(item));
    MenuHostHooks().ShowNewScreen();
}

void TNavigationAction::JumpToSection(const QString& id)
{
    NavigatorMenuItemClick(FindMenuItem(Menu(), id));
}

void TNavigationAction::Downloaddata_execute(QObject*)
{
    ClearField(NavigationActionUnit::downloadTreeFlagField);
    JumpToSection(QStringLiteral("downloaddata"));
}

void TNavigationAction::Downloadstatus_execute(QObject*)
{
    ClearField(NavigationActionUnit::downloadTreeFlagField);
    JumpToSection(QStringLiteral("downloadstatus"));
}

// Position setters --------------------------------------------------------------------

void GotoManagedFunds() { Global::SetQuestionAndScreen(3, 1); }
void GotoAustralianGovernmentPensionsAndAllowances() { Global::SetQuestionAndScreen(9, 1); }
void GotoGrossInterestScreen() { Global::SetQuestionAndScreen(13, 1); }
void GotoPartnerships() { Global::SetQuestionAndScreen(15, 2); }
void GotoNetFarmManagementDepositsOrWithdrawals() { Global::SetQuestionAndScreen(19, 1); }
void GotoAustResidentForTaxForeignCompany() { Global::SetQuestionAndScreen(23, 2); }
void GotoForeignWorkIncome() { Global::SetQuestionAndScreen(23, 6); }
void GotoForeignEmploymentIncome() { Global::SetQuestionAndScreen(23, 7); }
void GotoNonExemptForeignIncome() { Global::SetQuestionAndScreen(23, 8); }
void GotoForeignPensionOrAnnuity() { Global::SetQuestionAndScreen(23, 9); }
void GotoForeignEmpIncomePayment() { Global::SetQuestionAndScreen(23, 10); }
void GotoIncomeSummary() { Global::SetQuestionAndScreen(27, 1); }
void GoToIncomeTests() { Global::SetQuestionAndScreen(31, 1); }
void GoToIT1() { Global::SetQuestionAndScreen(31, 11); }
void GoToIT2() { NavigationActionUnit::GoToIncomeTestPage(31, 21); }
void GoToIT3() { NavigationActionUnit::GoToIncomeTestPage(31, 31); }
void GoToIT4() { NavigationActionUnit::GoToIncomeTestPage(31, 41); }
void GoToIT5() { NavigationActionUnit::GoToIncomeTestPage(31, 51); }
void GoToIncomeTestsSummary() { NavigationActionUnit::GoToIncomeTestPage(31, 99); }
void GotoEmployeeshareschemes() { Global::SetQuestionAndScreen(32, 1); }
void Goto_EmployeeShareSchemes_Summary() { Global::SetQuestionAndScreen(32, 5); }
void GotoGiftsOrDonations() { Global::SetQuestionAndScreen(43, 1); }
void GotoDividendDeductions() { Global::SetQuestionAndScreen(44, 1); }
void GotoLossesFromEarlierYear() { Global::SetQuestionAndScreen(51, 1); }
void GotoDeductionsSummary() { Global::SetQuestionAndScreen(52, 1); }
void GotoT4Screen() { Global::SetQuestionAndScreen(57, 6); }
void GotoOtherTaxOffsets() { Global::SetQuestionAndScreen(66, 1); }
void GotoA4FamilyTrustDistributionTax() { Global::SetQuestionAndScreen(72, 1); }
void GoToMedicareItems() { Global::SetQuestionAndScreen(73, 4); }
void GotoMedicareExemptionScreen() { Global::SetQuestionAndScreen(75, 4); }
void GotoRITSReviewScreen() { Global::SetQuestionAndScreen(75, 11); }
void GotoSCCIncomeJointIncomeGrp() { Global::SetQuestionAndScreen(78, 5); }
void GotoSCCJointIncomeGrp() { Global::SetQuestionAndScreen(78, 7); }
void GotoSCCSolelyEarnedIncomeAndExpenses() { Global::SetQuestionAndScreen(78, 8); }
void GotoSCCPartnershipWorksheet() { Global::SetQuestionAndScreen(78, 12); }
void GotoSCCPartnershipWSNew() { Global::SetQuestionAndScreen(78, 13); }
void GotoSCCPartnershipForeignWorksheet() { Global::SetQuestionAndScreen(78, 15); }
void GotoSCCAdjustableIncomeSec1() { Global::SetQuestionAndScreen(78, 16); }
void GotoSCCAdjustableIncomeSec2() { Global::SetQuestionAndScreen(78, 18); }
void GotoSCCSummary() { Global::SetQuestionAndScreen(78, 20); }
void GotoEndInterviewScreen() { Global::SetQuestionAndScreen(80, 1); }
