// The alerts service of the interview: the subscription state kept for the run, the
// status check of the two sign-in pages (392 with the Qarn password, 343 after the myGov
// sign-in) and the change that page 393 sends. Headless: the pages hand in what they
// hold and what they may still be asked to do; after a page change nothing of a screen
// is touched. The Qarn password is only sent, never logged.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <memory>

class X22000;

// The alerts state of the run: the last status answer and the last change asked for.
class TAlertsData {
public:
    bool currentSubscriptionExists() const { return subscriptionExists; }
    void SetSubscriptionExists(bool value) { subscriptionExists = value; }
    // A status answer is kept and its retrieve part names a delivery type.
    bool previousSubscriptionExists() const;
    const X22000* GetAlertsRetrieveResponse() const { return AlertsRetrieveResponse.get(); }
    void SetAlertsRetrieveResponse(std::unique_ptr<X22000> response);
    bool GetIsEmailAlert() const { return emailAlert; }
    QString GetEmail() const { return emailAddress; }
    QString GetSMS() const { return smsNumber; }
    // E-mail: the kind and the address; SMS: the kind and the number. The other keeps its value.
    void SetAlertDetails(bool isEmail, const QString& address, const QString& number);

    // The retrieve part of the kept answer, read as page 393 uses it.
    QString DeliveryType() const;
    QString DeliveryValue() const;
    bool IsUndeliverable() const;
    int UpdateCount() const;

private:
    bool subscriptionExists = false;
    std::unique_ptr<X22000> AlertsRetrieveResponse;
    bool emailAlert = false;
    QString emailAddress;
    QString smsNumber;
};

// The one instance of the run, created on first use.
TAlertsData& GetAlertsData();

// The sentence of page 393: the kept status answer's subscription, or "Not subscribed".
QString AlertsStatusText();
// The sentence of page 394: the change last recorded.
QString AlertsRecordedText();

constexpr int AlertsVerifyPage = 392;
constexpr int MyGovAlertsPage = 343;
constexpr int AlertsViewPage = 393;
constexpr int DownloadStatusPage = 324;

// What a status check needs of the page that starts it.
struct TAlertsStatusScreen {
    // 392 (the typed password) or 343 (the password the myGov sign-in issued).
    int Page = AlertsVerifyPage;
    QString Password;
    // Whether the screen is still the one shown (a page change frees it).
    std::function<bool()> IsShown = [] { return false; };
    // 392: the check button enabled and focused after a wrong password.
    std::function<void()> FocusCheckButton = [] {};
    // 343: the user-name edit focused after a warning.
    std::function<void()> FocusUserName = [] {};
};

// RetrieveAlerts: asks the service for the subscription, keeps the answer and routes.
void RunAlertsStatusCheck(const TAlertsStatusScreen& screen);

// The change page 393 asks for.
enum class TAlertsChoice { Email, SMS, Unsubscribe };
struct TAlertsChange {
    TAlertsChoice Choice = TAlertsChoice::Email;
    QString Value; // the address or the number
};

// UpdateAlerts: records the change in TAlertsData, sends it with the password of field
// 1482 and routes (394, 395, the retry box, the password pages).
void RunAlertsUpdate(const TAlertsChange& change);
