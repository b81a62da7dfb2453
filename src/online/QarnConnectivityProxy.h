// The connectivity service: one operation, TestConnectivity, whose answer carries the
// signed fingerprint that pins the server's certificate for the rest of the run.
#pragma once

#include "online/QarnCommunicator.h"

// The request: the header alone.
const TSoapType& X11000Type();
// The answer: the status block and X12001, the connectivity state.
const TSoapType& X12000Type();

class X11000 : public X01001 {
public:
    X11000() : X01001(X11000Type()) {}
};

class X12000 : public X02001 {
public:
    X12000() : X02001(X12000Type()) {}
};

// Registers X01001, X11000, X02001 and X12000, in that order.
void RegisterConnectivityTypes();

class TQarnConnectivity : public TQarnCommunicator {
public:
    using TQarnCommunicator::TQarnCommunicator;

    // One call to the configured address, never through the gate; a failure is logged and
    // shown as the "connectivity" process and leaves the state empty. Never raises.
    void TestConnectivity();

    QString ConnectivityState() const { return FConnectivityState; }
    bool IsWebCallSuccess() const { return FIsWebCallSuccess; }

private:
    QString FConnectivityState;
    bool FIsWebCallSuccess = false;
};
