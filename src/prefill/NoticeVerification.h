// Identity verification with the details of a notice of assessment (a prior lodger) or
// of a tax file number advice (a first-time lodger): the form's checks, the verification
// fields it applies, the request and the one service call that may issue a Qarn
// password. Headless, so the screens can be tested against a double of the call.
#pragma once

#include "online/QarnVerify.h"

#include <QtCore/QDate>
#include <QtCore/QString>

#include <functional>
#include <optional>

enum class TNoticeForm { FirstTime, Prior };

// A refused check: its message and the control that takes the focus.
struct TVerificationProblem {
    QString Message;
    QString Focus;
};

struct TFirstTimeDetails {
    QString Title;     // as shown in the title list
    QString TitleCode; // empty when none chosen
    QString Family;
    QString Given;
    QString Other;
    QString AreaCode;
    QString Phone;
    QString Email;
    QString ConfirmEmail;
    QString TFN; // as shown (field 1)
    QString DOB; // as shown (field 27)
};

struct TPriorDetails {
    QString FullName;
    QString GivenName;
    int Day = 0;   // 1..31, 0 when not chosen
    int Month = 0; // 1..12
    int Year = 0;  // 2010..2015
    QString Ref[4];
    QString AreaCode;
    QString Phone;
    QString Email;
    QString ConfirmEmail;
    QString TFN;
    QString DOB;

    // dd/mm/yyyy; empty when any part is not chosen.
    QString DateOfIssue() const;
};

// The years the date-of-issue list offers.
QStringList NoticeYears();
// Marks field 2445 when the chosen date of issue is not a date; true when the reference
// edits may be typed in (a valid date chosen).
bool UpdateDateOfIssueMark(const TPriorDetails& details);

// The first failing check, none when the details may be sent.
std::optional<TVerificationProblem> CheckFirstTime(const TFirstTimeDetails& details);
std::optional<TVerificationProblem> CheckPrior(const TPriorDetails& details, const QDate& today);

// The daytime phone pair of the prior-lodger and proof-of-record forms: both or neither.
std::optional<TVerificationProblem> CheckPhonePair(const QString& areaCode, const QString& phone);
// A password issued: 1482, 1481, the legacy method marks.
void StorePassword(const QString& password, const QString& registrationId);

// The details into the verification fields.
void ApplyFirstTime(const TFirstTimeDetails& details);
void ApplyPrior(const TPriorDetails& details);

TRegistrationInput FirstTimeRequest(const TFirstTimeDetails& details);
TRegistrationInput PriorRequest(const TPriorDetails& details);

// What the call decided: keep marks an outcome that keeps the applied fields and moves
// to the page it chose (success, lock-out, update).
struct TNoticeOutcome {
    bool Keep = false;
};

// The call frame: one Registration under the host's progress, the password fields on
// success and the page of the answer. formPage is the form's own page (313, 314, 8207,
// 8208); on every outcome that stays the page is set back to it.
TNoticeOutcome RegisterWithNotice(TNoticeForm form, int formPage, const TRegistrationInput& request);

// The steps after the checks passed: keep a copy of the verification fields, apply,
// call, and put the copy back unless the call kept them. No call while the return is
// saved or closed. True when the page may change.
bool VerifyAfterChecks(bool savingOrClosing, const std::function<void()>& apply,
                       const std::function<TNoticeOutcome()>& call);
