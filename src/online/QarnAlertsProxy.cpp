#include "online/QarnAlertsProxy.h"

#include "online/OnlineConfig.h"
#include "online/ServerCertificateCheck.h"

#include "platform/net/HttpTransport.h"

#include <string>

const char* const ActionNames[4] = {"Delete", "Retrieve", "Add", "Update"};

namespace QarnAlertsProxyUnit {

const char* const SeverityNames[] = {"Informational", "Warning", "Error"};

// Fixed for the run at the first use, as the configuration is.
const std::string& AlertsNs()
{
    static const std::string ns =
        (OnlineConfig().NamespaceBase + QStringLiteral("/WebServices/AlertsService/2008/04/09")).toStdString();
    return ns;
}

const char* Alerts() { return AlertsNs().c_str(); }

TSoapElement Element(const char* name, TSoapKind kind, bool optional, const TSoapType* itemType = nullptr)
{
    TSoapElement element;
    element.Name = name;
    element.Kind = kind;
    element.Optional = optional;
    element.ItemType = itemType;
    return element;
}

TSoapElement Object(const char* name, const TSoapType& type) { return Element(name, TSoapKind::Object, true, &type); }

TSoapElement Enum(const char* name, const char* const* names, int count, bool optional = false)
{
    TSoapElement element = Element(name, TSoapKind::Enum, optional);
    element.EnumNames = names;
    element.EnumCount = count;
    return element;
}

TSoapElement ProcessMessages()
{
    TSoapElement element = Element("ProcessMessages", TSoapKind::List, true, &AlertsProcessMessageType());
    element.ItemName = "*";
    return element;
}

template <class T>
std::unique_ptr<TSoapObject> NewMessage()
{
    return std::make_unique<T>();
}

template <const TSoapType& (*TypeOf)()>
std::unique_ptr<TSoapObject> NewPlain()
{
    return std::make_unique<TSoapObject>(TypeOf());
}

TSoapType Make(const char* name, const char* ns, const TSoapType* base, std::unique_ptr<TSoapObject> (*create)(),
               std::vector<TSoapElement> elements)
{
    TSoapType type;
    type.Name = name;
    type.Namespace = ns;
    type.Base = base;
    type.Create = create;
    type.Elements = std::move(elements);
    return type;
}

TSoapElement Str(const char* name) { return Object(name, AlertsStringItemTypeType()); }
TSoapElement Date(const char* name) { return Object(name, AlertsDateItemTypeType()); }
TSoapElement Count(const char* name) { return Object(name, AlertsPositiveIntTypeType()); }

class TAlertsProxy : public QarnAlertsProxySoap {
public:
    TAlertsProxy(const QString& address, THTTPReqResp* transport) : FTransport(transport)
    {
        if (!FTransport) {
            FOwned = std::make_unique<THTTPReqResp>();
            FTransport = FOwned.get();
        }
        FTransport->SetURL(address);
        FTransport->SoapAction = SoapAction(OnlineConfig().ServiceNamespace(), QString::fromLatin1(AlertsOperation));
        if (!FTransport->CertificateCheck)
            FTransport->CertificateCheck = HttpSSLVerifyPeer;
    }

    std::unique_ptr<X22000> DoAlertAction(const X21000& request) override
    {
        const QString ns = OnlineConfig().ServiceNamespace();
        const QByteArray answer = FTransport->Post(WriteSoapRequest(request, ns, QString::fromLatin1(AlertsOperation)));
        auto response = std::make_unique<X22000>();
        ReadSoapResponse(answer, *response, true);
        return response;
    }

private:
    std::unique_ptr<THTTPReqResp> FOwned;
    THTTPReqResp* FTransport;
};

} // namespace QarnAlertsProxyUnit

QString AlertsSchemaNamespace() { return QString::fromStdString(QarnAlertsProxyUnit::AlertsNs()); }
QString AlertsActionNamespace() { return QStringLiteral("urn:QarnAlertsProxy-Action"); }

const TSoapType& X21000Type()
{
    using namespace QarnAlertsProxyUnit;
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
    static const TSoapType type =
        Make("X22000", "", &X02001Type(), &NewMessage<X22000>,
             {Object("X22001", RetrieveAlertResponseType()), Object("X22002", AddDeleteAlertResponseType()),
              Object("X22003", UpdateAlertResponseType())});
    return type;
}

const TSoapType& AlertsBaseTypeType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("BaseType", Alerts(), nullptr, &NewPlain<AlertsBaseTypeType>, {});
    return type;
}

const TSoapType& AlertsDateItemTypeType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("DateItemType", Alerts(), &AlertsBaseTypeType(), &NewPlain<AlertsDateItemTypeType>,
                                       {Element("Value", TSoapKind::DateTime, false)});
    return type;
}

const TSoapType& AlertsStringItemTypeType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("StringItemType", Alerts(), &AlertsBaseTypeType(),
                                       &NewPlain<AlertsStringItemTypeType>, {Element("Value", TSoapKind::Text, true)});
    return type;
}

const TSoapType& AlertsBooleanTypeType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("BooleanType", Alerts(), &AlertsBaseTypeType(), &NewPlain<AlertsBooleanTypeType>,
                                       {Element("Value", TSoapKind::Boolean, false)});
    return type;
}

const TSoapType& AlertsPositiveIntTypeType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type = Make("PositiveIntType", Alerts(), &AlertsBaseTypeType(),
                                       &NewPlain<AlertsPositiveIntTypeType>, {Element("Value", TSoapKind::Unsigned, false)});
    return type;
}

const TSoapType& AlertsProcessMessageType()
{
    using namespace QarnAlertsProxyUnit;
    static const TSoapType type =
        Make("ProcessMessage", Alerts(), nullptr, &NewPlain<AlertsProcessMessageType>,
             {Element("FieldName", TSoapKind::Text, true), Enum("SeverityCode", SeverityNames, 3),
              Element("Description", TSoapKind::Text, true), Element("MessageCode", TSoapKind::Text, true),
              Element("CategoryCode", TSoapKind::Text, true), Element("Location", TSoapKind::Text, true)});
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
    static const TSoapType type =
        Make("DeleteAlertRequest", Alerts(), nullptr, &NewPlain<DeleteAlertRequestType>,
             {Str("SubscriptionType"), Str("ConsumerId"), Str("IdentifierType"), Str("Identifier")});
    return type;
}

const TSoapType& UpdateAlertRequestType()
{
    using namespace QarnAlertsProxyUnit;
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
