/*
 * Builds and sends one request about a pre-fill alert subscription and keeps the answer. DoAlerts
 * chooses the retrieve or the modify request by the action set beforehand; both start from
 * NewRequest and add one sub-request under an element that depends on the action. From the answer
 * it copies the first process message, and exceptions raised on the way end in the shared error
 * report.
 */
#include "online/QarnAlerts.h"

#include "online/QarnConnectivity.h"
#include "online/ServerCommunicationCommon.h"

#include "core/ClientIdentity.h"
#include "core/TaxpayerPredicates.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"

namespace QarnAlertsUnit {

constexpr int IncomeYear = 2015;
const QString ProcessName = QStringLiteral("alert");

// The sub-requests take their texts as objects with a Value element, so even a constant needs this
// wrapper.
std::unique_ptr<TSoapObject> StringItem(const QString& value)
{
    auto item = AlertsStringItemTypeType().Create();
    item->SetText("Value", value);
    return item;
}

// The end of the subscription window, midnight as a UTC date-time.
std::unique_ptr<TSoapObject> TerminationDate()
{
    auto item = AlertsDateItemTypeType().Create();
    // The zone is stated because local midnight is another moment: at UTC+10 it is 14:00 UTC on
    // the day before.
    item->SetDateTime("Value", QDateTime(DateTimeToQDate(AlertsTimeStampEnd()), QTime(0, 0), Qt::UTC));
    return item;
}

// The elements every sub-request carries; withConsumer adds ConsumerId "QARN".
void FillSubscription(TSoapObject& request, bool withConsumer)
{
    request.SetObject("SubscriptionType", StringItem(QStringLiteral("PREFILL")));
    // Left out for retrieve only; add, update and delete pass true.
    if (withConsumer)
        request.SetObject("ConsumerId", StringItem(QStringLiteral("QARN")));
    request.SetObject("IdentifierType", StringItem(QStringLiteral("TFN")));
    request.SetObject("Identifier", StringItem(GetTFN()));
}

} // namespace QarnAlertsUnit

// The number is read again when a request is filled, so the current return must stay the same from
// construction to DoAlerts.
TQarnAlerts::TQarnAlerts() : TQarnCommunicator(GetTFN()) {}
TQarnAlerts::TQarnAlerts(TProgramIdentity identity) : TQarnCommunicator(GetTFN(), std::move(identity)) {}
TQarnAlerts::~TQarnAlerts() = default;

std::unique_ptr<X21000> TQarnAlerts::NewRequest()
{
    auto request = std::make_unique<X21000>();
    InitialiseRequest(*request, true, QarnAlertsUnit::IncomeYear, GetTFN());
    // The enumerator's number itself is sent, so reordering Action would change the requests.
    request->SetNumber("X21001", int64_t(FActionType));
    // After the checksum: the checksum covers an empty password, the password goes all the same.
    request->SetText("X01003", FPIC);
    return request;
}

std::unique_ptr<X21000> TQarnAlerts::FillRetrieveRequest()
{
    using namespace QarnAlertsUnit;
    auto request = NewRequest();
    auto retrieve = RetrieveAlertRequestType().Create();
    FillSubscription(*retrieve, false);
    retrieve->SetObject("TerminationDate", TerminationDate());
    request->SetObject("X21002", std::move(retrieve));
    return request;
}

std::unique_ptr<X21000> TQarnAlerts::FillModifyRequest()
{
    using namespace QarnAlertsUnit;
    auto request = NewRequest();
    // A delete names only the subscription and its holder, and leaves before the date and delivery
    // are added.
    if (FActionType == Action::Delete) {
        auto remove = DeleteAlertRequestType().Create();
        FillSubscription(*remove, true);
        request->SetObject("X21004", std::move(remove));
        return request;
    }
    // Every action other than Delete and Update is built as an add. Retrieve must not come here;
    // DoAlerts sends it to FillRetrieveRequest.
    const bool update = FActionType == Action::Update;
    auto modify = (update ? UpdateAlertRequestType() : AddAlertRequestType()).Create();
    if (update) {
        auto count = AlertsPositiveIntTypeType().Create();
        count->SetNumber("Value", FUpdateCount);
        modify->SetObject("UpdateCount", std::move(count));
    }
    FillSubscription(*modify, true);
    modify->SetObject("TerminationDate", TerminationDate());
    modify->SetObject("DeliveryType", StringItem(FDeliveryType));
    modify->SetObject("DeliveryValue", StringItem(FDeliveryValue));
    request->SetObject(update ? "X21005" : "X21003", std::move(modify));
    return request;
}

void TQarnAlerts::DoAlerts()
{
    using namespace QarnAlertsUnit;
    // Fetched outside the try block because the error report in the catch needs it.
    const QString address = GetAlertsURL();
    try {
        QString url;
        // Without a usable service this returns with the success flag untouched, which is false on
        // a new object.
        if (!GetService(TOnlineService::Alerts, url))
            return;
        const auto service = GetQarnAlertsProxySoap(url);
        // Filled inside the try block, so a value that cannot be set is reported like a failed
        // call.
        const auto request = FActionType == Action::Retrieve ? FillRetrieveRequest() : FillModifyRequest();
        FResponse = service->DoAlertAction(*request);
        const X22000& response = *FResponse;
        HandleResponseHeader(response);
        // Add and Delete share the answer element X22002; Retrieve has X22001 and Update X22003.
        const char* own = FActionType == Action::Retrieve ? "X22001" : FActionType == Action::Update ? "X22003" : "X22002";
        if (const TSoapObject* answer = response.GetObject(QString::fromLatin1(own));
            answer && answer->ItemCount("ProcessMessages") > 0) {
            const TSoapObject& first = answer->ItemAt("ProcessMessages", 0);
            FProcessMessageCode = first.GetText("MessageCode");
            FProcessMessageDesc = first.GetText("Description");
        }
        // Means that the exchange ran through without an exception. The service may still have
        // sent a process message, so callers look at its code as well.
        FIsWebCallSuccess = true;
    } catch (const std::exception& error) {
        FIsWebCallSuccess = false;
        // The error box is the one report; the screens show a retry box only for a text kept here.
        HandleWebServiceError(address, ProcessName, ExceptionText(error));
    }
}
