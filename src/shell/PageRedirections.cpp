/*
 * Maps a requested page to the one to show, using the answers stored in the fields. A page index
 * is the question times 100 plus the screen. CheckForCodeBaseRedirection makes a single pass over
 * fixed rules and does not feed its result back in, so each rule has to name a final page.
 * ScreenNotRequired instead asks the screen class, and FormShow applies the fixed rules to page
 * 5301 from within a load.
 */
#include "shell/PageRedirections.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/ItemPredicates.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace PageRedirectionsUnit {

// The taxpayer is married or de facto.
constexpr int SpouseField = 3;
// The plain-language section: on, and its review not yet done, sends the items to 3502,
// which returns to the page kept in 2336 and 2337.
constexpr int PlainLanguageField = 2589;
constexpr int PlainLanguageDoneField = 2867;
constexpr int ReturnQuestionField = 2336;
constexpr int ReturnScreenField = 2337;
constexpr int PlainLanguagePage = 3502;
constexpr int VeteranCheckedField = 2893;
constexpr int AdultAge = 18;
constexpr double SpouseATIThreshold = 150000;

bool NoSpouseName()
{
    return GetFieldStr(SpouseFamilyNameField).isEmpty();
}

bool InPlainLanguageRange(int page)
{
    // Both ends of each range count; 3501, 3511 and 4600 to 4699 stay outside.
    return (page >= 3500 && page <= 4599 && page != 3501 && page != 3511) || (page >= 4700 && page <= 5299) ||
           (page >= 5900 && page <= 5999);
}

bool VeteranOrAmountAt67()
{
    return RedirectionQueries().IsTaxPayerSeniorAustVeteran() || IsGreaterThanZero(GovernmentPensionsField);
}

int Page5708()
{
    return IsNotNULL(2426) || IsNotNULL(2431) ? 5706 : 5708;
}

} // namespace PageRedirectionsUnit

TRedirectionQueries& RedirectionQueries()
{
    // One shared set, built on first use; callers get a reference, so a slot assigned later takes
    // effect at the next question asked.
    static TRedirectionQueries queries;
    return queries;
}

int TaxpayerAgeAtYearEnd()
{
    namespace U = PageRedirectionsUnit;
    const QString text = Trim(GetFieldStr(DateOfBirthField));
    TDateTime birth = 0;
    // A date that can't be read counts like a missing one: age 0, which keeps page 7001 from
    // moving on.
    if (text.isEmpty() || !TryStrToDate(text, birth))
        return 0;
    return CalcAge(birth, StrToDate(QString(EndTaxYear)));
}

TfRedirect::TfRedirect(QWidget* owner) : TChildForm(owner) {}

int TfRedirect::CheckForCodeBaseRedirection(int pageIndex)
{
    namespace U = PageRedirectionsUnit;
    const TRedirectionQueries& queries = RedirectionQueries();

    if (pageIndex == 324)
        return PrePopAttemptedDownload() ? 324 : 310;
    if (pageIndex == 390)
        return SurnameDownloaded() ? 391 : 390;
    if (U::InPlainLanguageRange(pageIndex)) {
        if (FieldChecked(U::PlainLanguageField) && !FieldChecked(U::PlainLanguageDoneField)) {
            // Page 3512 is kept as question 35 and screen 12.
            SetFieldNum(U::ReturnQuestionField, pageIndex / 100);
            SetFieldNum(U::ReturnScreenField, pageIndex % 100);
            return U::PlainLanguagePage;
        }
        return pageIndex;
    }
    switch (pageIndex) {
    case 5301:
        if (U::VeteranOrAmountAt67()) {
            // Only the way through 5301 sets this mark; asking for 5601 directly makes the same
            // test but writes nothing.
            SetFieldChecked(U::VeteranCheckedField);
            return 5601;
        }
        return 5611;
    case 5501:
        // The order matters: a spouse leads to 5532 whatever the name or income, and the income is
        // calculated only when a spouse name is present. An income of exactly 150000 stays on
        // 5501.
        if (FieldChecked(U::SpouseField))
            return 5532;
        if (U::NoSpouseName())
            return 5542;
        if (queries.CalculateTaxPayerTotalATI() > U::SpouseATIThreshold)
            return 5533;
        return pageIndex;
    case 5601:
        return U::VeteranOrAmountAt67() ? 5601 : 5611;
    case 5701:
        // Worksheet data decides first; without it the page follows the same rule as 5708.
        return WorksheetHasData(1675) ? 5706 : U::Page5708();
    case 5708:
        return U::Page5708();
    case 6101:
        return U::NoSpouseName() ? 6107 : pageIndex;
    case 6301:
        return FieldChecked(U::SpouseField) ? 6303 : pageIndex;
    case 6401:
        return FieldChecked(U::SpouseField) ? 6406 : pageIndex;
    case 7001:
        // An age of exactly 18 already moves on to 7003.
        return TaxpayerAgeAtYearEnd() >= U::AdultAge ? 7003 : pageIndex;
    case 7701:
        return U::NoSpouseName() ? 7703 : pageIndex;
    case 7801:
        if (queries.IsTaxPayerEligibleForSCC())
            return 7801;
        // Reached only when the first eligibility test says no; if both do, the page is 7821.
        return queries.IsTaxPayerEligibleForLowIncomeSuperContribution() ? 7822 : 7821;
    default:
        return pageIndex;
    }
}

bool TfRedirect::ScreenNotRequired(const TScreenClass& rti, TInterviewForm& host)
{
    const TScreenHandler* handler = rti.FindHandler(QStringLiteral("DoRedirection"));
    if (!handler || !handler->Redirection())
        return false;
    const int current = Global::PageIndex();
    // Starts as the current page because DoRedirection changes it in place; an answer of true with
    // the page unchanged counts as no redirection, so the host isn't sent to the page it is
    // already on.
    int newPageIndex = current;
    if (!handler->Redirection()(newPageIndex) || newPageIndex == current)
        return false;
    host.ShowNewScreen(newPageIndex);
    return true;
}

void TfRedirect::FormShow(QObject*)
{
    // The new index must be set before the load is abandoned, since the host then builds whichever
    // page is current.
    if (Global::PageIndex() == 5301)
        Global::SetPageIndex(CheckForCodeBaseRedirection(5301));
    AbortLoad();
}

QARN_REGISTER_SCREEN(fRedirect, TfRedirect, QARN_SCREEN_HANDLER(TfRedirect, FormShow))
