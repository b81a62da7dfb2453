/*
 * Describes the alerts messages as run-time type objects and posts them through a SOAP proxy. Each
 * type function builds its description once, in a function-local static, and returns a reference,
 * so descriptions can refer to one another without depending on the order in which globals are set
 * up. A call goes from GetQarnAlertsProxySoap to a proxy bound to an address, whose DoAlertAction
 * writes the request, posts it and fills a new X22000 from the answer.
 */
#include "online/QarnAlertsProxy.h"

#include "online/OnlineConfig.h"
#include "online/ServiceBinding.h"
#include "online/SoapTypeBuilder.h"

#include "platform/net/HttpTransport.h"

#include <string>

// Indexed by the value of Action, so both lists must keep the same order: Action::Add is 2 and
// ActionNames[2] is "Add". X21000Type passes the length 4 separately, so a new action needs a
// change there as well.
const char* const ActionNames[4] = {"Delete", "Retrieve", "Add", "Update"};

namespace QarnAlertsProxyUnit {

// The length is repeated as 3 in AlertsProcessMessageType; keep the two in step when a name is
// added.
const char* const SeverityNames[] = {"Informational", "Warning", "Error"};

// Fixed for the run at the first use, as the configuration is.
const std::string& AlertsNs()
{
    static const std::string ns =
        (OnlineConfig().NamespaceBase + QStringLiteral("/WebServices/AlertsService/2008/04/09")).toStdString();
    return ns;
}

// The pointer stays valid after the call because it points into the static, const string of
// AlertsNs. One taken from a temporary string would dangle.
const char* Alerts() { return AlertsNs().c_str(); }

using SoapTypeBuilder::Enum;
using SoapTypeBuilder::List;
using SoapTypeBuilder::Make;
using SoapTypeBuilder::NewMessage;
using SoapTypeBuilder::NewPlain;
using SoapTypeBuilder::Object;
using SoapTypeBuilder::Scalar;
using SoapTypeBuilder::Text;

// Shared by the three responses, so that they describe the list alike.
TSoapElement ProcessMessages() { return List("ProcessMessages", "*", AlertsProcessMessageType()); }

// For these shorthands the value sits one level down: each refers to a wrapper type with a single
// element Value, so the content belongs in Value inside the named element.
TSoapElement Str(const char* name) { return Object(name, AlertsStringItemTypeType()); }
TSoapElement Date(const char* name) { return Object(name, AlertsDateItemTypeType()); }
TSoapElement Count(const char* name) { return Object(name, AlertsPositiveIntTypeType()); }

class TAlertsProxy : public QarnAlertsProxySoap {
public:
    TAlertsProxy(const QString& address, THTTPReqResp* transport)
        : FBinding(address, QString::fromLatin1(AlertsOperation), transport)
    {
    }

    std::unique_ptr<X22000> DoAlertAction(const X21000& request) override
    {
        // Asked for on every call, unlike the alerts namespace, which AlertsNs fixes at its first
        // use.
        const QString ns = OnlineConfig().ServiceNamespace();
        // Passing the operation name puts the request inside a DoAlertAction element, and the true
        // given to ReadSoapResponse is the matching choice for the answer. Change the two
        // together.
        const QByteArray answer = FBinding.Transport().Post(WriteSoapRequest(request, ns, QString::fromLatin1(AlertsOperation)));
        auto response = std::make_unique<X22000>();
        ReadSoapResponse(answer, *response, true);
        return response;
    }

private:
    TServiceBinding FBinding;
};

} // namespace QarnAlertsProxyUnit

QString AlertsSchemaNamespace() { return QString::fromStdString(QarnAlertsProxyUnit::AlertsNs()); }
QString AlertsActionNamespace() { return QStringLiteral("urn:QarnAlertsProxy-Action"); }

const TSoapType& X21000Type()
{
    using namespace QarnAlertsProxyUnit;
    // The sub-requests do not follow the order of Action: Delete is 0 but goes with X21004, while
    // Retrieve is 1 and goes with X21002. The element therefore cannot be worked out from the
    // enumeration value.
    static const TSoapType type =
        Make("X21000", "", &X01001Type(), &NewMessage<X21000>,
             {Enum("X21001", ActionNames, 4), Object("X21002", RetrieveAlertRequestType()),
              Object("X21003", AddAlertRequestType()), Object("X21004", DeleteAlertRequestType()),
              Object("X21005", UpdateAlertRequestType())});
    return type;
}

const TSoapType& X22000Type()
{
    using namespace QarnAlertsProxyUnit;
    // Three sub-responses serve four actions, since Add and Delete share X22002.
    static const TSoapType type =
        Make("X22000", "", &X02001Type(), &NewMessage<X22000>,
             {Object("X22001", RetrieveAlertResponseType()), Object("X22002", AddDeleteAlertResponseType()),
              Object("X22003", UpdateAlertResponseType())});
    return type;
}

const TSoapType& AlertsBaseTypeType()
{
    using namespace QarnAlertsProxyUnit;
    // NewPlain takes the type function as its template argument, and only an address is passed
    // here. Creating an object that calls AlertsBaseTypeType while this static is still being
    // initialised would re-enter the initialisation, which is undefined behaviour.
    static const TSoapType type = Make("BaseType", Alerts(), nullptr, &NewPlain<AlertsBaseTypeType>, {});
    return type;
}

const TSoapType& AlertsDateItemTypeType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("DateItemType", Alerts(), &AlertsBaseTypeType(), &NewPlain<AlertsDateItemTypeType>,
                                       {Scalar("Value", TSoapKind::DateTime)});
    return type;
}

const TSoapType& AlertsStringItemTypeType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("StringItemType", Alerts(), &AlertsBaseTypeType(),
                                       &NewPlain<AlertsStringItemTypeType>, {Text("Value")});
    return type;
}

const TSoapType& AlertsBooleanTypeType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("BooleanType", Alerts(), &AlertsBaseTypeType(), &NewPlain<AlertsBooleanTypeType>,
                                       {Scalar("Value", TSoapKind::Boolean)});
    return type;
}

const TSoapType& AlertsPositiveIntTypeType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("PositiveIntType", Alerts(), &AlertsBaseTypeType(),
                                       &NewPlain<AlertsPositiveIntTypeType>, {Scalar("Value", TSoapKind::Unsigned)});
    return type;
}

const TSoapType& AlertsProcessMessageType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type =
        Make("ProcessMessage", Alerts(), nullptr, &NewPlain<AlertsProcessMessageType>,
             {Text("FieldName"), Enum("SeverityCode", SeverityNames, 3),
              Text("Description"), Text("MessageCode"),
              Text("CategoryCode"), Text("Location")});
    return type;
}

const TSoapType& RetrieveAlertRequestType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type =
        Make("RetrieveAlertRequest", Alerts(), nullptr, &NewPlain<RetrieveAlertRequestType>,
             {Str("SubscriptionType"), Str("IdentifierType"), Str("Identifier"), Date("TerminationDate")});
    return type;
}

const TSoapType& AddAlertRequestType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type =
        Make("AddAlertRequest", Alerts(), nullptr, &NewPlain<AddAlertRequestType>,
             {Str("SubscriptionType"), Str("ConsumerId"), Str("IdentifierType"), Str("Identifier"),
              Date("TerminationDate"), Str("DeliveryType"), Str("DeliveryValue")});
    return type;
}

const TSoapType& DeleteAlertRequestType()
{
    using namespace QarnAlertsProxyUnit;
    // The first four elements of AddAlertRequest, without the date and the delivery pair.
    static const TSoapType type =
        Make("DeleteAlertRequest", Alerts(), nullptr, &NewPlain<DeleteAlertRequestType>,
             {Str("SubscriptionType"), Str("ConsumerId"), Str("IdentifierType"), Str("Identifier")});
    return type;
}

const TSoapType& UpdateAlertRequestType()
{
    using namespace QarnAlertsProxyUnit;
    // The seven elements of AddAlertRequest with UpdateCount in front. UpdateCount also appears in
    // the retrieve and update responses, but not in the one for add and delete.
    static const TSoapType type =
        Make("UpdateAlertRequest", Alerts(), nullptr, &NewPlain<UpdateAlertRequestType>,
             {Count("UpdateCount"), Str("SubscriptionType"), Str("ConsumerId"), Str("IdentifierType"),
              Str("Identifier"), Date("TerminationDate"), Str("DeliveryType"), Str("DeliveryValue")});
    return type;
}

const TSoapType& RetrieveAlertResponseType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type =
        Make("RetrieveAlertResponse", Alerts(), nullptr, &NewPlain<RetrieveAlertResponseType>,
             {Count("UpdateCount"), ProcessMessages(), Object("IsUndeliverable", AlertsBooleanTypeType()),
              Date("TerminationDate"), Str("DeliveryType"), Str("DeliveryValue")});
    return type;
}

const TSoapType& AddDeleteAlertResponseType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("AddDeleteAlertResponse", Alerts(), nullptr,
                                       &NewPlain<AddDeleteAlertResponseType>, {ProcessMessages()});
    return type;
}

const TSoapType& UpdateAlertResponseType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type =
        Make("UpdateAlertResponse", Alerts(), nullptr, &NewPlain<UpdateAlertResponseType>,
             {Count("UpdateCount"), ProcessMessages(), Str("DeliveryType"), Str("DeliveryValue")});
    return type;
}

std::unique_ptr<QarnAlertsProxySoap> GetQarnAlertsProxySoap(const QString& address, THTTPReqResp* httpRio)
{
    return std::make_unique<QarnAlertsProxyUnit::TAlertsProxy>(address, httpRio);
}

// A type left out here is still usable inside these messages, because the elements are built from
// the type objects themselves. BaseType is left out too.
void RegisterAlertsTypes()
{
    // The item wrappers and ProcessMessage share their names with the verification
    // service's types and stay out of the registry by name.
    for (const TSoapType* type :
         {&X01001Type(), &X02001Type(), &X21000Type(), &X22000Type(), &RetrieveAlertRequestType(),
          &AddAlertRequestType(), &DeleteAlertRequestType(), &UpdateAlertRequestType(), &RetrieveAlertResponseType(),
          &AddDeleteAlertResponseType(), &UpdateAlertResponseType()})
        RegisterSoapType(*type);
}
