// The command holder of the main menu: every item's click handler is one of its methods,
// found by the name the menu resource gives, without regard to letter case. The names
// come from a closed table filled in code; a name the table lacks binds to nothing.
//
// Here live the section jumps (one handler per section item, all through
// NavigatorMenuItemClick) and the position setters that question screens use to choose
// the page that follows them.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

class QMenuBar;

class TNavigationAction : public QObject {
    Q_OBJECT

public:
    using TMethod = std::function<void(TNavigationAction& holder, QObject* sender)>;
    struct TMethodEntry {
        QString Name;
        TMethod Method;
    };

    // Serves the items built into menu; lives as long as the menu (its parent).
    explicit TNavigationAction(QMenuBar* menu);

    QMenuBar* Menu() const;

    // The method of that name, compared without regard to letter case; nullptr when the
    // holder has none.
    static const TMethodEntry* GetMethodAddress(const QString& name);
    // Start-up only, before the menu is built: adds a command of the menu to the
    // holder's methods. The menu commands register theirs so.
    static void RegisterMethod(const QString& name, TMethod method);

    // Shows the page in the Tag of the menu item sender. Does nothing for a sender that is
    // no menu item or is disabled. The item is disabled while the page changes and
    // enabled again however that ends; an error of the page change passes on.
    void NavigatorMenuItemClick(QObject* sender);
    // The section handlers: the jump of the built item of that id; nothing when no
    // built item bears it.
    void JumpToSection(const QString& id);
    // Chosen from the menu, the download pages show without the navigation tree.
    void Downloaddata_execute(QObject* sender);
    void Downloadstatus_execute(QObject* sender);
};

// Position setters: each sets the current question and screen and shows nothing; the
// calling screen then has the host show the page.
void GotoManagedFunds();
void GotoAustralianGovernmentPensionsAndAllowances();
void GotoGrossInterestScreen();
void GotoPartnerships();
void GotoNetFarmManagementDepositsOrWithdrawals();
void GotoAustResidentForTaxForeignCompany();
void GotoForeignWorkIncome();
void GotoForeignEmploymentIncome();
void GotoNonExemptForeignIncome();
void GotoForeignPensionOrAnnuity();
void GotoForeignEmpIncomePayment();
void GotoIncomeSummary();
void GoToIncomeTests();
void GoToIT1();
// These five go back to the income tests review when it left its page in field 2735
// (and empty that field); otherwise to their own page.
void GoToIT2();
void GoToIT3();
void GoToIT4();
void GoToIT5();
void GoToIncomeTestsSummary();
void GotoEmployeeshareschemes();
void Goto_EmployeeShareSchemes_Summary();
void GotoGiftsOrDonations();
void GotoDividendDeductions();
void GotoLossesFromEarlierYear();
void GotoDeductionsSummary();
void GotoT4Screen();
void GotoOtherTaxOffsets();
void GotoA4FamilyTrustDistributionTax();
void GoToMedicareItems();
void GotoMedicareExemptionScreen();
void GotoRITSReviewScreen();
void GotoSCCIncomeJointIncomeGrp();
void GotoSCCJointIncomeGrp();
void GotoSCCSolelyEarnedIncomeAndExpenses();
void GotoSCCPartnershipWorksheet();
void GotoSCCPartnershipWSNew();
void GotoSCCPartnershipForeignWorksheet();
void GotoSCCAdjustableIncomeSec1();
void GotoSCCAdjustableIncomeSec2();
void GotoSCCSummary();
void GotoEndInterviewScreen();
