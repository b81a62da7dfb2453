// Verification by questions specific to the taxpayer: step 1 proves the ownership of the
// record (names, birth date, contact details), step 2 answers the questions the service
// holds data for and, on a match, issues a Qarn password. Headless; the screens call it.
#pragma once

#include "prefill/NoticeVerification.h"

// Step 1 checks (the first-time details as the proof-of-record form holds them).
std::optional<TVerificationProblem> CheckRecordOwnership(const TFirstTimeDetails& details);

// What a step's call decided. Redirect: the page change goes ahead whatever the call
// decided (lock-out, update, the attention page).
struct TSecretOutcome {
    bool Keep = false;     // step 1: the applied fields stay
    bool Redirect = false;
    bool Matched = false;  // step 2: the password is issued
};

// The step-1 request: the return's address and mobile, the form's names, birth date,
// phone and e-mail, and the title as the list shows it.
TRegistrationInput RecordOwnershipRequest(const TFirstTimeDetails& details);
// The step-2 request: the identity as step 1 applied it (1485, 1471 to 1473, 1487 to 1489).
TRegistrationInput SecretRequest();

// Step 1: POIMatch. formPage is 327 or 8222.
TSecretOutcome MatchRecordOwnership(int formPage, const TRegistrationInput& request);
// Step 1 after its checks: keep a copy, apply, call, put the copy back unless kept or
// redirected. True when the page may change.
bool VerifyRecordOwnership(bool savingOrClosing, const TFirstTimeDetails& details,
                           const std::function<TSecretOutcome()>& call);

// The twelve answers of step 2 as typed; amounts as the edits hold them (empty, or the
// whole dollars).
struct TSecretAnswers {
    QString CurrentGross, PriorGross;
    QString CurrentTaxAmt, PriorTaxAmt;
    QString CurrentBsb, PriorBsb;
    QString CurrentAccNo, PriorAccNo;
    QString CurrentAccName, PriorAccName;
    QString CurrentIRN, PriorRefNo;

    // The amounts go without their ".00".
    TDNAInput Input() const;
};

// The exit check of a BSB edit; none when empty or valid.
std::optional<QString> CheckBsb(const QString& bsb);
// The step-2 checks of Next; amounts typed as 0 arrive as "0".
std::optional<TVerificationProblem> CheckSecretAnswers(const TSecretAnswers& answers);
// The edits the service holds no data for (read-only); every edit editable when no step-1
// match is held.
bool SecretEditReadOnly(const QString& editName);

// Step 2: DNAMatch. formPage is 328 or 8223. Neither saves nor restores the fields.
TSecretOutcome MatchSecretAnswers(int formPage, const TSecretAnswers& answers);
