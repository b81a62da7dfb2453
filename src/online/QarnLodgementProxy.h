// The lodgment service's messages: GetToken opens a lodgment (token and the server's
// public key), Lodge delivers the encrypted return.
#pragma once

#include "online/QarnCommunicator.h"

// GetToken request: the header, then X41001 (never set).
const TSoapType& X41000Type();
// GetToken answer: the status block, then X42001 to X42005 (token, public key, key version).
const TSoapType& X42000Type();
// Lodge request: the header, then X43001 to X43022 in number order (there is no X43018);
// X43005 is a date-time, X43006 and X43017 integers that are always sent.
const TSoapType& X43000Type();
// Lodge answer: the status block, then X44001, X44002 (the lodgment identifier) and X44003
// (when it was received).
const TSoapType& X44000Type();

class X41000 : public X01001 {
public:
    X41000() : X01001(X41000Type()) {}
};

class X42000 : public X02001 {
public:
    X42000() : X02001(X42000Type()) {}
};

class X43000 : public X01001 {
public:
    X43000() : X01001(X43000Type()) {}
};

class X44000 : public X02001 {
public:
    X44000() : X02001(X44000Type()) {}
};

// Registers X01001, X41000, X02001, X42000, X43000 and X44000, in that order.
void RegisterLodgementTypes();
