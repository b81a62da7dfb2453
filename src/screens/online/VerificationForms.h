// What the identity verification forms share (pages 313, 314, 327, 328 and their lodge
// twins 8207, 8208, 8222, 8223): the service calls behind a seam, the Next flag that
// alone lets the leave check run the form's checks and its call, the e-mail pair, the
// mobile number, Change and Back by the flow that led here.
#pragma once

#include "prefill/SecretVerification.h"
#include "screens/common/QuestionScreen.h"

#include <QtCore/QDate>

#include <functional>
#include <optional>

class TQarnComboBox;

// The rows the identity forms share: the three names (first-time and proof-of-record
// forms), the daytime phone pair, and the mobile and e-mail rows of the prior-lodger and
// proof-of-record forms.
extern const TControlDef NameRows[3];
extern const TControlDef PhoneRows[2];
extern const TControlDef MobileRow[1];
extern const TControlDef EmailRows[2];

// The verification service as the forms reach it. The program uses the defaults; screen
// tests replace them.
struct TVerificationCalls {
    std::function<TNoticeOutcome(TNoticeForm form, int formPage, const TRegistrationInput& request)> Register =
        &RegisterWithNotice;
    std::function<TSecretOutcome(int formPage, const TRegistrationInput& request)> MatchRecord =
        &MatchRecordOwnership;
    std::function<TSecretOutcome(int formPage, const TSecretAnswers& answers)> MatchAnswers = &MatchSecretAnswers;
    // Today, for the check that a notice was not issued in the future.
    std::function<QDate()> Today = &QDate::currentDate;
};
TVerificationCalls& VerificationCalls();

class TVerificationForm : public TQuestionScreen {
public:
    explicit TVerificationForm(QWidget* owner);

    // Next (and any other Yes/No sender): remembers whether it was Next and moves one
    // screen on, which runs the leave check.
    void UserYesNo(QObject* sender);
    // Back: to the page that started the flow of field 3015; any other flow leaves the
    // interview's own Back rules to decide.
    void PrevClicked(QObject* sender);

protected:
    // The page the form is shown on; its twin differs only in the section.
    int FormPage() const { return fFormPage; }
    bool PrefillFlow() const { return fFormPage < 8000; }
    // From the show handler: the page, the Next flag cleared, the tax file number and
    // date of birth of the return shown in the label's tags 1 and 2.
    void StartShow();
    // The start of the leave check: true when the form's checks and call must run (the
    // page is left by Next). The Next flag is spent either way.
    bool LeavingByNext();
    // A refused check: its message, the focus on its control, the page stays.
    bool Refused(const std::optional<TVerificationProblem>& problem);
    // No call while the return is being saved or closed.
    static bool SavingOrClosing();

    // The name edits capitalise words; the family name is mandatory.
    void SetUpNames();
    // The title list filled, field 6's title chosen.
    void FillTitles(TQarnComboBox* titles);
    // The names and daytime phone of the personal details into the identity edits.
    void LoadIdentity() const;
    // The identity as the first-time and proof-of-record forms hold it.
    TFirstTimeDetails IdentityDetails(const char* titleList) const;
    // The e-mail pair: the confirmation opens once the address is valid; an invalid
    // address is refused on exit (keepFocus: the edit holds the focus, else it is put back).
    void SetUpEmailPair(bool keepFocus);
    // The e-mail edit from field 1489; the confirmation open when it holds text.
    void LoadEmail();
    QString Email() const;
    QString ConfirmEmail() const;
    void SetUpMobile();
    // Change: to the page that corrects the tax file number or date of birth.
    void SetUpChange();
    QString Text(const char* editName) const;
    // The contact edits and the identity shown, common to the notice forms' details.
    template <class Details> void ReadContact(Details& d) const
    {
        d.AreaCode = Text("edContactCode");
        d.Phone = Text("edContactPhone");
        d.Email = Email();
        d.ConfirmEmail = ConfirmEmail();
        d.TFN = fTFN;
        d.DOB = fDOB;
    }
    void SetText(const char* editName, const QString& text) const;

    QString fTFN;
    QString fDOB;
    bool isBtnNextClicked = false;

private:
    void edEmailChange();
    void edEmailExit(bool keepFocus);
    void edMobileExit();
    void btnChangeDOBTFNClick();

    int fFormPage = 0;
};
