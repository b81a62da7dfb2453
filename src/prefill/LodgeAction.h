// The lodge action of the two lodge pages: the Qarn-password page (8213) and the myGov
// page (8240), which differ only in the parameters below. It asks the questions that come
// before a lodgment, runs the lodgment and routes its result; after a page change it
// touches only the host and the clients, never the screen.
#pragma once

#include <QtCore/QString>

#include <functional>

constexpr int PasswordLodgePage = 8213;
constexpr int MyGovLodgePage = 8240;

// The download report (lodge element X43015): the reporting texts of the pre-fill sections
// that brought data, in configuration order; changed tells whether one of them changed.
QString GetReportingInfo(bool& changed);
// The four reporting flags (lodge element X43019), "1|" or "0|" each.
QString GetNewReportingData(bool sectionChanged);

struct TLodgeScreen {
    int Page = PasswordLodgePage;
    // The Qarn password: typed on 8213, issued by the myGov sign-in on 8240. Only sent.
    QString Password;
    // Whether the screen is still the one shown (a page change frees it).
    std::function<bool()> IsShown = [] { return false; };
    // The screen's own buttons (Lodge, and New password on 8213); enabling them also
    // clears the screen's busy flag.
    std::function<void(bool enabled)> SetOwnButtons = [](bool) {};
    std::function<void()> FocusUserName = [] {};
    // A Pellinor volunteer is asked for the identifiers; false when cancelled.
    std::function<bool()> IsVolunteer = [] { return false; };
    std::function<bool(QString& volunteerId, QString& centreId)> AskVolunteerIds = [](QString&, QString&) {
        return false;
    };
    // The page's own check of the password, after the questions; false (its message shown)
    // ends the action.
    std::function<bool()> PasswordCorrect = [] { return true; };
    // At the end of a lodgment that reached the service, while the screen is still shown:
    // page 8213 keeps the typed password in field 1482.
    std::function<void()> KeepPassword = [] {};
    // The host's leave check, cleared before a page change that must not be refused.
    std::function<void()> ClearLeaveCheck = [] {};
};

// The whole action; what stops it is shown to the user (a silent abort passes through).
void RunLodgeAction(const TLodgeScreen& screen);

// A return accepted by the KVO whose save failed: Save and the close question may still
// write it, once. Cleared by the first good save.
bool LodgedReturnUnsaved();
