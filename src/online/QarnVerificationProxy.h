// The identity-verification service's messages: five operations, each request sent
// inside an element named after the operation. Types lie in four namespaces: the
// service's, the verification schema's (namespace base + "/WebServices/
// AuthenticationWebService/2009/02/06"), the sign-in one (URN base + ":mars:1.1") and
// the identity one (URN base + ":uid-isf:3.2"), taken from the online configuration
// when the types are first used.
#pragma once

#include "online/QarnCommunicator.h"

QString VerificationSchemaNamespace();
QString SignInNamespace();
QString IdentityNamespace();

// Service namespace.
const TSoapType& X61000Type(); // the header alone
const TSoapType& X62000Type(); // X62001: X62002
const TSoapType& X63000Type(); // X63001: X69000, X63002: environment text
const TSoapType& X64000Type(); // X64001: online password, X64002: registration identifier
const TSoapType& X65000Type(); // X65001: AuthDataTypeRequest
const TSoapType& X66000Type(); // X66001: AuthDataTypeResponse
const TSoapType& X67000Type(); // X67001: AuthSharedSecretRequest, X67002: X69000, X67003: text
const TSoapType& X68000Type(); // X68001: AuthSharedSecretResponse, X68002, X68003
const TSoapType& X71000Type(); // X71001: AuthenticateUserRequest, X71002: X69000, X71003: text
const TSoapType& X72000Type(); // X72001: AuthenticateUserResponse, X72002, X72003
const TSoapType& X62002Type(); // the tax file number check
const TSoapType& X69000Type(); // taxpayer and notice-of-assessment data, 23 elements
// Verification schema.
const TSoapType& BaseTypeType();
const TSoapType& StringItemTypeType();
const TSoapType& PositiveIntTypeType();
const TSoapType& TaxpayerDetailsTypeType();
const TSoapType& AuthDataTypeType();
const TSoapType& AuthDataTypeFieldType();
const TSoapType& AuthDataTypeRequestType();
const TSoapType& AuthDataTypeResponseType();
const TSoapType& AuthSharedSecretRequestType();
const TSoapType& AuthSharedSecretResponseType();
const TSoapType& ProcessMessageType();
// Sign-in.
const TSoapType& AuthenticateUserRequestType();
const TSoapType& AuthenticateUserResponseType();
// Identity.
const TSoapType& UIDTypeType();
const TSoapType& uidType();
const TSoapType& ClaimType();

enum class SeverityEnum { Informational, Warning, Error };
enum class AuthenticationStatus {
    Success,
    MyGovCredentialAuthenticationFail,
    NoLinkForCredentialInMyGov,
    NoLinkForCredentialInKVO,
    UnableToVerify,
    MyGovCredentialUnusable,
    MyGovCredentialLocked,
};

#define QARN_VERIFICATION_REQUEST(name)                                                                                \
    class name : public X01001 {                                                                                       \
    public:                                                                                                            \
        name() : X01001(name##Type()) {}                                                                               \
    };
#define QARN_VERIFICATION_RESPONSE(name)                                                                               \
    class name : public X02001 {                                                                                       \
    public:                                                                                                            \
        name() : X02001(name##Type()) {}                                                                               \
    };
QARN_VERIFICATION_REQUEST(X61000)
QARN_VERIFICATION_REQUEST(X63000)
QARN_VERIFICATION_REQUEST(X65000)
QARN_VERIFICATION_REQUEST(X67000)
QARN_VERIFICATION_REQUEST(X71000)
QARN_VERIFICATION_RESPONSE(X62000)
QARN_VERIFICATION_RESPONSE(X64000)
QARN_VERIFICATION_RESPONSE(X66000)
QARN_VERIFICATION_RESPONSE(X68000)
QARN_VERIFICATION_RESPONSE(X72000)
#undef QARN_VERIFICATION_REQUEST
#undef QARN_VERIFICATION_RESPONSE

// A new object of a schema type.
std::unique_ptr<TSoapObject> NewSoapObject(const TSoapType& type);

// Registers every type of the service with the run time's registry.
void RegisterVerificationTypes();
