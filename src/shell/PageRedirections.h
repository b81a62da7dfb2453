// Pages that are never shown as such. Every page change first maps the requested page
// through the fixed code redirections, which look at the answers given so far; then a
// screen class may decide, before any screen of it exists, that another page is to be
// shown instead (its class function DoRedirection).
#pragma once

#include "shell/ChildForm.h"

#include <functional>

class TInterviewForm;
class TScreenClass;

// The calculations the redirections ask. The program's start-up installs the real
// ones from the tax calculation; until then each answers no (or nothing).
struct TRedirectionQueries {
    std::function<bool()> IsTaxPayerSeniorAustVeteran = [] { return false; };
    // The taxpayer's total adjusted taxable income.
    std::function<double()> CalculateTaxPayerTotalATI = [] { return 0.0; };
    std::function<bool()> IsTaxPayerEligibleForSCC = [] { return false; };
    std::function<bool()> IsTaxPayerEligibleForLowIncomeSuperContribution = [] { return false; };
};

// The installed queries; assign a slot to install it, TRedirectionQueries() to reset.
TRedirectionQueries& RedirectionQueries();

// The holder of both mechanisms; also a screen class of its own, which moves straight on
// to the page its show handler chooses.
class TfRedirect : public TChildForm {
    Q_OBJECT

public:
    explicit TfRedirect(QWidget* owner = nullptr);

    // The page to show for the requested page index; may write fields 2893, 2336 and 2337.
    static int CheckForCodeBaseRedirection(int pageIndex);
    // The redirection hook of a screen class: true when its DoRedirection chose another
    // page, which the host has then shown instead.
    static bool ScreenNotRequired(const TScreenClass& rti, TInterviewForm& host);

    // Show handler: on page 5301 chooses between 5601 and 5611; then always abandons its
    // own load, so that the host builds the page now current.
    void FormShow(QObject* sender);
};

// The taxpayer's whole years of age on 30/06/2015; 0 without a date of birth.
int TaxpayerAgeAtYearEnd();
