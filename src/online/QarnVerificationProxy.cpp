/*
 * Builds the descriptions of all messages and schema types of the verification service, as data
 * that the SOAP run time works from. Each type function fills a static on its first call and calls
 * the functions of its base and its nested types while doing so, so asking for one message builds
 * everything below it. The references must stay free of cycles, because re-entering the
 * initialiser of a local static is undefined. The namespaces come from the configuration and are
 * fixed when first needed; RegisterVerificationTypes finally hands every description to the
 * registry.
 */
#include "online/QarnVerificationProxy.h"

#include "online/OnlineConfig.h"
#include "online/SoapTypeBuilder.h"

#include <string>

namespace QarnVerificationProxyUnit {

// Holds the three configured namespaces as std::string, so that the type builders can be given
// plain char pointers into them.
struct TNamespaces {
    std::string Verification;
    std::string SignIn;
    std::string Identity;
};

// Fixed for the run at the first use, as the configuration is.
const TNamespaces& Namespaces()
{
    // Built at first use rather than at program start, so the configuration must be ready before
    // any type that uses a namespace is asked for. With a URN base of "urn:x" the sign-in
    // namespace becomes "urn:x:mars:1.1" and the identity one "urn:x:uid-isf:3.2". Later changes
    // to the configuration have no effect here.
    static const TNamespaces ns = [] {
        const TOnlineConfig& config = OnlineConfig();
        return TNamespaces{
            (config.NamespaceBase + QStringLiteral("/WebServices/AuthenticationWebService/2009/02/06")).toStdString(),
            (config.UrnBase + QStringLiteral(":mars:1.1")).toStdString(),
            (config.UrnBase + QStringLiteral(":uid-isf:3.2")).toStdString()};
    }();
    return ns;
}

// Listed in the order of SeverityEnum, so a value's position is its index here: Warning is 1. A
// new value must go into both places and into the count passed to Enum.
const char* const SeverityNames[] = {"Informational", "Warning", "Error"};
// Runs parallel to AuthenticationStatus in the same way, for example UnableToVerify is 4 in both.
// These are the literal texts of the message, so their spelling must not be altered.
const char* const StatusNames[] = {"Success",
                                   "MyGovCredentialAuthenticationFail",
                                   "NoLinkForCredentialInMyGov",
                                   "NoLinkForCredentialInKVO",
                                   "UnableToVerify",
                                   "MyGovCredentialUnusable",
                                   "MyGovCredentialLocked"};

using SoapTypeBuilder::Enum;
using SoapTypeBuilder::List;
using SoapTypeBuilder::Make;
using SoapTypeBuilder::NewMessage;
using SoapTypeBuilder::NewPlain;
using SoapTypeBuilder::Nillable;
using SoapTypeBuilder::Object;
using SoapTypeBuilder::Scalar;
using SoapTypeBuilder::Text;

// The pointers lead into the static strings, which are never changed, so they stay valid for the
// rest of the run and a description may keep them.
const char* Verification() { return Namespaces().Verification.c_str(); }
const char* SignIn() { return Namespaces().SignIn.c_str(); }
const char* Identity() { return Namespaces().Identity.c_str(); }

} // namespace QarnVerificationProxyUnit

QString VerificationSchemaNamespace() { return QString::fromStdString(QarnVerificationProxyUnit::Namespaces().Verification); }
QString SignInNamespace() { return QString::fromStdString(QarnVerificationProxyUnit::Namespaces().SignIn); }
QString IdentityNamespace() { return QString::fromStdString(QarnVerificationProxyUnit::Namespaces().Identity); }

// Works through the description's factory, so the type must have its Create set, as all types
// built below do. The caller owns the result.
std::unique_ptr<TSoapObject> NewSoapObject(const TSoapType& type) { return type.Create(); }

// Service namespace ---------------------------------------------------------------------

const TSoapType& X61000Type()
{
    using namespace QarnVerificationProxyUnit;
    // Adds no element of its own; the type still exists because the request needs its own name and
    // factory.
    static const TSoapType type = Make("X61000", "", &X01001Type(), &NewMessage<X61000>, {});
    return type;
}

const TSoapType& X62000Type()
{
    using namespace QarnVerificationProxyUnit;
    // The nested description is fetched by a call, which builds X62002 first if nothing has asked
    // for it yet.
    static const TSoapType type = Make("X62000", "", &X02001Type(), &NewMessage<X62000>, {Object("X62001", X62002Type())});
    return type;
}

const TSoapType& X63000Type()
{
    using namespace QarnVerificationProxyUnit;
    // The same X69000 block also travels in X67000 and X71000, so a change to it alters three
    // requests.
    static const TSoapType type =
        Make("X63000", "", &X01001Type(), &NewMessage<X63000>, {Object("X63001", X69000Type()), Text("X63002")});
    return type;
}

const TSoapType& X64000Type()
{
    using namespace QarnVerificationProxyUnit;
    static const TSoapType type = Make("X64000", "", &X02001Type(), &NewMessage<X64000>,
                                       {Text("X64001"), Scalar("X64002", TSoapKind::Int)});
    return type;
}

const TSoapType& X65000Type()
{
    using namespace QarnVerificationProxyUnit;
    // Carries only the nested request, without the taxpayer block that the two later verification
    // requests add.
    static const TSoapType type =
        Make("X65000", "", &X01001Type(), &NewMessage<X65000>, {Object("X65001", AuthDataTypeRequestType())});
    return type;
}

const TSoapType& X66000Type()
{
    using namespace QarnVerificationProxyUnit;
    static const TSoapType type =
        Make("X66000", "", &X02001Type(), &NewMessage<X66000>, {Object("X66001", AuthDataTypeResponseType())});
    return type;
}

const TSoapType& X67000Type()
{
    using namespace QarnVerificationProxyUnit;
    static const TSoapType type = Make(
        "X67000", "", &X01001Type(), &NewMessage<X67000>,
        {Object("X67001", AuthSharedSecretRequestType()), Object("X67002", X69000Type()), Text("X67003")});
    return type;
}

const TSoapType& X68000Type()
{
    using namespace QarnVerificationProxyUnit;
    // Shares its shape with X72000: a nested answer, then a text and an integer. Only the nested
    // type differs.
    static const TSoapType type =
        Make("X68000", "", &X02001Type(), &NewMessage<X68000>,
             {Object("X68001", AuthSharedSecretResponseType()), Text("X68002"), Scalar("X68003", TSoapKind::Int)});
    return type;
}

const TSoapType& X71000Type()
{
    using namespace QarnVerificationProxyUnit;
    static const TSoapType type = Make(
        "X71000", "", &X01001Type(), &NewMessage<X71000>,
        {Object("X71001", AuthenticateUserRequestType()), Object("X71002", X69000Type()), Text("X71003")});
    return type;
}

const TSoapType& X72000Type()
{
    using namespace QarnVerificationProxyUnit;
    static const TSoapType type =
        Make("X72000", "", &X02001Type(), &NewMessage<X72000>,
             {Object("X72001", AuthenticateUserResponseType()), Text("X72002"), Scalar("X72003", TSoapKind::Int)});
    return type;
}

const TSoapType& X62002Type()
{
    using namespace QarnVerificationProxyUnit;
    // NewPlain takes the type function itself as template argument, where NewMessage takes a
    // message class. That is why this type and the schema types need no class of their own: they
    // are created as general objects and read by element name.
    static const TSoapType type =
        Make("X62002", "", nullptr, &NewPlain<X62002Type>,
             {Text("X62003"), Scalar("X62004", TSoapKind::Boolean), Scalar("X62005", TSoapKind::Boolean),
              Scalar("X62006", TSoapKind::Boolean), Scalar("X62007", TSoapKind::Int),
              Scalar("X62008", TSoapKind::Boolean)});
    return type;
}

const TSoapType& X69000Type()
{
    using namespace QarnVerificationProxyUnit;
    // A lambda is used because X69022 needs a flag that Scalar is not given: the date-time is made
    // nillable first and then placed between X69021 and X69023. The list keeps the elements in
    // number order.
    static const TSoapType type = [] {
        TSoapElement issued = Scalar("X69022", TSoapKind::DateTime);
        issued.Nillable = true;
        return Make("X69000", "", nullptr, &NewPlain<X69000Type>,
                    {Scalar("X69001", TSoapKind::Int), Text("X69002"), Text("X69003"), Text("X69004"),
                     Text("X69005"), Text("X69006"), Scalar("X69007", TSoapKind::DateTime),
                     Scalar("X69008", TSoapKind::Int), Text("X69009"), Text("X69010"), Text("X69011"),
                     Text("X69012"), Text("X69013"), Text("X69014"), Text("X69015"), Text("X69016"),
                     Text("X69017"), Scalar("X69018", TSoapKind::Boolean), Text("X69019"), Text("X69020"),
                     Text("X69021"), issued, Text("X69023")});
    }();
    return type;
}

// Verification schema ---------------------------------------------------------------------

const TSoapType& BaseTypeType()
{
    using namespace QarnVerificationProxyUnit;
    // Has no elements and serves only as the common base of the two value wrappers that follow.
    static const TSoapType type = Make("BaseType", Verification(), nullptr, &NewPlain<BaseTypeType>, {});
    return type;
}

const TSoapType& StringItemTypeType()
{
    using namespace QarnVerificationProxyUnit;
    // Wraps a text in an object, so a value of this type lies one level deeper than a plain text
    // element: the family name is FamilyName, then Value.
    static const TSoapType type =
        Make("StringItemType", Verification(), &BaseTypeType(), &NewPlain<StringItemTypeType>, {Text("Value")});
    return type;
}

const TSoapType& PositiveIntTypeType()
{
    using namespace QarnVerificationProxyUnit;
    // The numeric counterpart of StringItemType; its Value is unsigned, so a negative number has
    // no place in it.
    static const TSoapType type = Make("PositiveIntType", Verification(), &BaseTypeType(),
                                       &NewPlain<PositiveIntTypeType>, {Scalar("Value", TSoapKind::Unsigned)});
    return type;
}

const TSoapType& TaxpayerDetailsTypeType()
{
    using namespace QarnVerificationProxyUnit;
    // The date of birth is split into three wrapped numbers rather than sent as a date: 5 March
    // 1970 becomes day 5, month 3 and year 1970. No time zone can therefore shift it. The same
    // type serves requests and answers.
    static const TSoapType type =
        Make("TaxpayerDetailsType", Verification(), nullptr, &NewPlain<TaxpayerDetailsTypeType>,
             {Object("TFN", StringItemTypeType()), Object("FamilyName", StringItemTypeType()),
              Object("GivenName", StringItemTypeType()), Object("DayDateOfBirth", PositiveIntTypeType()),
              Object("MonthDateOfBirth", PositiveIntTypeType()), Object("YearDateOfBirth", PositiveIntTypeType()),
              Object("PriorYearLodgerInd", StringItemTypeType())});
    return type;
}

const TSoapType& AuthDataTypeType()
{
    using namespace QarnVerificationProxyUnit;
    // In a List the first name is the element that encloses the items and the second is that of
    // each item, so DataTypeFields holds a run of AuthDataTypeField elements.
    static const TSoapType type =
        Make("AuthDataType", Verification(), nullptr, &NewPlain<AuthDataTypeType>,
             {Object("DataTypeName", StringItemTypeType()),
              List("DataTypeFields", "AuthDataTypeField", AuthDataTypeFieldType())});
    return type;
}

const TSoapType& AuthDataTypeFieldType()
{
    using namespace QarnVerificationProxyUnit;
    // One name and value pair, both wrapped as StringItemType. Several such pairs make up an
    // AuthDataType.
    static const TSoapType type = Make(
        "AuthDataTypeField", Verification(), nullptr, &NewPlain<AuthDataTypeFieldType>,
        {Object("DataTypeFieldName", StringItemTypeType()), Object("DataTypeFieldValue", StringItemTypeType())});
    return type;
}

const TSoapType& AuthDataTypeRequestType()
{
    using namespace QarnVerificationProxyUnit;
    static const TSoapType type =
        Make("AuthDataTypeRequest", Verification(), nullptr, &NewPlain<AuthDataTypeRequestType>,
             {Object("Year", PositiveIntTypeType()), Object("TaxPayerDetails", TaxpayerDetailsTypeType())});
    return type;
}

const TSoapType& AuthDataTypeResponseType()
{
    using namespace QarnVerificationProxyUnit;
    // Offers the data types as a list, each with its own fields, together with the service's
    // messages and the taxpayer details.
    static const TSoapType type =
        Make("AuthDataTypeResponse", Verification(), nullptr, &NewPlain<AuthDataTypeResponseType>,
             {List("AuthDataTypes", "AuthDataType", AuthDataTypeType()),
              List("ProcessMessages", "ProcessMessage", ProcessMessageType()),
              Object("TaxPayerDetails", TaxpayerDetailsTypeType())});
    return type;
}

const TSoapType& AuthSharedSecretRequestType()
{
    using namespace QarnVerificationProxyUnit;
    // Uses the AuthDataType description of the earlier answer again, so the secrets go to the
    // service in the same name and value shape in which the data types arrived.
    static const TSoapType type =
        Make("AuthSharedSecretRequest", Verification(), nullptr, &NewPlain<AuthSharedSecretRequestType>,
             {Object("Year", PositiveIntTypeType()), Object("TaxPayerDetails", TaxpayerDetailsTypeType()),
              List("AuthDataTypes", "AuthDataType", AuthDataTypeType())});
    return type;
}

const TSoapType& AuthSharedSecretResponseType()
{
    using namespace QarnVerificationProxyUnit;
    static const TSoapType type =
        Make("AuthSharedSecretResponse", Verification(), nullptr, &NewPlain<AuthSharedSecretResponseType>,
             {List("ProcessMessages", "ProcessMessage", ProcessMessageType()),
              Object("TaxPayerDetails", TaxpayerDetailsTypeType())});
    return type;
}

const TSoapType& ProcessMessageType()
{
    using namespace QarnVerificationProxyUnit;
    // The count 3 must equal the length of SeverityNames: a larger one would reach past the array,
    // a smaller one would leave out Error.
    static const TSoapType type =
        Make("ProcessMessage", Verification(), nullptr, &NewPlain<ProcessMessageType>,
             {Text("MessageCode"), Text("Description"), Text("CategoryCode"), Text("FieldName"), Text("Location"),
              Enum("SeverityCode", SeverityNames, 3)});
    return type;
}

// Sign-in and identity ------------------------------------------------------------------------

const TSoapType& AuthenticateUserRequestType()
{
    using namespace QarnVerificationProxyUnit;
    // Every field is nillable, unlike the Text elements used in the service's own messages.
    static const TSoapType type =
        Make("AuthenticateUserRequest", SignIn(), nullptr, &NewPlain<AuthenticateUserRequestType>,
             {Nillable("applicationName"), Nillable("username"), Nillable("password"), Nillable("requestHops"),
              Nillable("sessionId"), Nillable("requestId")});
    return type;
}

const TSoapType& AuthenticateUserResponseType()
{
    using namespace QarnVerificationProxyUnit;
    // The answer belongs to the sign-in namespace but its uid element to the identity one, so the
    // namespace is set on that element by hand. The count 7 is the length of StatusNames.
    static const TSoapType type = [] {
        TSoapElement uid = Object("uid", uidType());
        uid.Namespace = Identity();
        return Make("AuthenticateUserResponse", SignIn(), nullptr, &NewPlain<AuthenticateUserResponseType>,
                    {Enum("status", StatusNames, 7), uid});
    }();
    return type;
}

const TSoapType& UIDTypeType()
{
    using namespace QarnVerificationProxyUnit;
    // Two elements depart from what the builders give: version is an attribute and not a child
    // element, and claims must be present but may be nil, so both its flags are set after List has
    // made it.
    static const TSoapType type = [] {
        TSoapElement version = Text("version");
        version.Attribute = true;
        TSoapElement claims = List("claims", "claim", ClaimType());
        claims.Optional = false;
        claims.Nillable = true;
        return Make("UIDType", Identity(), nullptr, &NewPlain<UIDTypeType>,
                    {version, Scalar("authenticationType", TSoapKind::Int), Nillable("upn"), Nillable("isfHops"),
                     Nillable("sessionId"), Nillable("requestId"), Scalar("gateway", TSoapKind::Int),
                     Nillable("timeStamp"), claims, Nillable("oamCache")});
    }();
    return type;
}

const TSoapType& uidType()
{
    using namespace QarnVerificationProxyUnit;
    // Derives from UIDTypeType and adds nothing but its own name. The two functions are easily
    // confused: uidType is the one the sign-in answer refers to.
    static const TSoapType type = Make("uid", Identity(), &UIDTypeType(), &NewPlain<uidType>, {});
    return type;
}

const TSoapType& ClaimType()
{
    using namespace QarnVerificationProxyUnit;
    static const TSoapType type =
        Make("Claim", Identity(), nullptr, &NewPlain<ClaimType>, {Nillable("claimType"), Nillable("value")});
    return type;
}

// Bases come before the types derived from them: the header and status types first, BaseType ahead
// of its two wrappers and UIDType ahead of uid. Taking the addresses also builds every
// description, so the namespaces are fixed by this call at the latest. A new type must be added to
// this list as well, since nothing else here registers it.
void RegisterVerificationTypes()
{
    for (const TSoapType* type :
         {&X01001Type(), &X02001Type(), &X61000Type(), &X62000Type(), &X63000Type(), &X64000Type(), &X65000Type(),
          &X66000Type(), &X67000Type(), &X68000Type(), &X71000Type(), &X72000Type(), &X62002Type(), &X69000Type(),
          &BaseTypeType(), &StringItemTypeType(), &PositiveIntTypeType(), &TaxpayerDetailsTypeType(),
          &AuthDataTypeType(), &AuthDataTypeFieldType(), &AuthDataTypeRequestType(), &AuthDataTypeResponseType(),
          &AuthSharedSecretRequestType(), &AuthSharedSecretResponseType(), &ProcessMessageType(),
          &AuthenticateUserRequestType(), &AuthenticateUserResponseType(), &UIDTypeType(), &uidType(), &ClaimType()})
        RegisterSoapType(*type);
}
