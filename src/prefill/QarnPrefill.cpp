#include "prefill/QarnPrefill.h"

#include "prefill/PrefillTypes.h"

#include "online/QarnConnectivity.h"
#include "online/ServerCommunicationCommon.h"

#include "core/TaxpayerPredicates.h"

#include "QarnFramework/Common/StrProc.h"

#include <QtCore/QStringList>

namespace QarnPrefillUnit {

constexpr int IncomeYear = 2015;
const QString ProcessName = QStringLiteral("prefilling");

std::unique_ptr<TSoapObject> StringItem(const QString& value)
{
    auto item = NewPrefillObject(QStringLiteral("StringItemType"));
    item->SetText("Value", value);
    return item;
}

} // namespace QarnPrefillUnit

TQarnPrefill::TQarnPrefill() : TQarnCommunicator(GetTFN()) {}
TQarnPrefill::TQarnPrefill(TProgramIdentity identity) : TQarnCommunicator(GetTFN(), std::move(identity)) {}
TQarnPrefill::~TQarnPrefill() = default;

std::unique_ptr<X51000> TQarnPrefill::FillRequest()
{
    using namespace QarnPrefillUnit;
    auto request = std::make_unique<X51000>();
    InitialiseRequest(*request, true, IncomeYear, GetTFN());
    // After the checksum: it covers an empty password.
    request->SetText("X01003", FPIC);

    auto criteria = NewPrefillObject(QStringLiteral("GetPreFillSearchCriteriaType"));
    criteria->SetObject("TAN", NewPrefillObject(QStringLiteral("StringItemType")));
    criteria->SetObject("TFN", StringItem(request->GetText("X01002")));
    auto year = NewPrefillObject(QStringLiteral("PositiveIntType"));
    year->SetNumber("Value", IncomeYear);
    criteria->SetObject("Year", std::move(year));
    if (FIsMedicarePrefilled) {
        QString number = FMedicare;
        criteria->SetObject("MedicareNo", StringItem(RemoveSpaces(number)));
        criteria->SetObject("MedicareIRN", StringItem(FMedicareIRN));
        QStringList others;
        Split(QLatin1Char(','), FMedicareOtherIRNs, &others);
        for (const QString& irn : others)
            criteria->AppendItem("MedicareAdditionalIRNs").SetText("Value", irn);
    }

    auto sender = NewPrefillObject(QStringLiteral("SenderType"));
    sender->SetObject("SoftwareName", StringItem(QStringLiteral("qarn")));
    sender->SetObject("SoftwarePackageName", StringItem(QStringLiteral("qarn")));
    sender->SetObject("SoftwarePackageRelease", StringItem(QStringLiteral("1.0.0.0")));

    auto transInfo = NewPrefillObject(QStringLiteral("TransInfoType"));
    for (const char* name : {"MsgVersion", "SenderTransRef", "TransCode", "WSDLVersion"})
        transInfo->SetObject(QString::fromLatin1(name), StringItem(QString()));

    auto advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceRequest"));
    advice->SetObject("Sender", std::move(sender));
    advice->SetObject("TransInfo", std::move(transInfo));
    advice->SetObject("GetPreFillSearchCriteria", std::move(criteria));
    request->SetObject("X51001", std::move(advice));
    return request;
}

void TQarnPrefill::Prefill()
{
    using namespace QarnPrefillUnit;
    const QString address = GetPreFillURL();
    try {
        QString url;
        if (!GetService(TOnlineService::Prefill, url))
            return;
        const auto service = GetQarnPrefillProxySoap(false, url);
        const auto request = FillRequest();
        FPrefillResponse = service->GetITRData(*request);
        FIsWebCallSuccess = true;
        HandleResponseHeader(*FPrefillResponse);
    } catch (const std::exception& error) {
        FIsWebCallSuccess = false;
        HandleWebServiceError(address, ProcessName, ExceptionText(error));
    }
}
