// The pre-fill run: one answer of the pre-fill service turned into changes of the return.
// The request step asks the service and routes its codes; the walk lets the handler of
// every configured item judge and apply its section, records each outcome in the
// configuration (field 2330), runs the information-only classes and keeps the response
// (field 2338) for the next run's comparison. Both pre-fill screens call these; the
// screens reach in only through TPrefillRequestScreen.
#pragma once

#include "prefill/PrefillSection.h"

#include <QtCore/QString>

#include <functional>

class TQarnXMLNode;

// The pages of the two screens that start a run.
constexpr int MyGovPrefillPage = 340;
constexpr int PasswordPrefillPage = 319;

// The walk over the Prefill items of the response.
void PrefillData(X52000& response);
// One item of the walk; true when the item reached its applying step.
bool PrefillData(X52000& response, X52000* previous, const TQarnXMLNode& item);
// The information-only pass; stores the configuration unless it has no InformationOnly.
void SetInformationOnlyData(X52000& response);

// What the request step needs of the screen that started it. The password is only sent,
// never logged.
struct TPrefillRequestScreen {
    int Page = PasswordPrefillPage;
    QString Password;
    // Whether the screen is still the one shown (a page change frees it).
    std::function<bool()> IsShown = [] { return false; };
    // The password screen's Pre-fill and New password buttons and its busy flag.
    std::function<void(bool enabled)> SetOwnButtons = [](bool) {};
    std::function<void()> FocusPassword = [] {};
    std::function<void()> FocusPrefillButton = [] {};
    std::function<void()> FocusUserName = [] {};
};

// Sends the request, routes the service's code and runs the walk; never raises.
void RunPrefillRequest(const TPrefillRequestScreen& screen);
