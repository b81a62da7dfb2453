#include "online/QarnVerify.h"

#include "online/Lodgement.h"
#include "online/QarnConnectivity.h"
#include "online/QarnVerificationProxy.h"
#include "online/ServerCommunicationCommon.h"

#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/ReturnFile.h"
#include "core/TaxpayerPredicates.h"

#include "QarnFramework/Common/RunTime.h"

bool FirstTimeLodgerFlag = false;
std::unique_ptr<TDNADataTypes> DNADataTypes;

const char* const DNADataTypeNames[8] = {"PriorYearBankInterest",   "PriorYearPAYG",
                                         "PriorYearShareDividend",  "PriorYearGovtPayment",
                                         "CurrentYearBankInterest", "CurrentYearPAYG",
                                         "CurrentYearShareDividend", "CurrentYearGovtPayment"};

namespace QarnVerifyUnit {

constexpr int IncomeYear = 2015;
const QString ProcessName = QStringLiteral("verification");
const char* const RestrictedUserCodes[] = {"APE012", "APE013", "APE014", "APE015", "APE019", "APE020"};
const char* const NotIssuedDate = "1999-01-01";

// One row of the answers table: the data type, its field names, and the answers.
struct TAnswerRow {
    int DataType;
    QStringList Fields;
    QStringList Values;
};

std::unique_ptr<TSoapObject> StringItem(const QString& value)
{
    auto item = NewSoapObject(StringItemTypeType());
    item->SetText("Value", value);
    return item;
}

std::unique_ptr<TSoapObject> PositiveInt(int64_t value)
{
    auto item = NewSoapObject(PositiveIntTypeType());
    item->SetNumber("Value", value);
    return item;
}

// A date of the program's format at midnight UTC; raises for a text that is no date.
QDateTime UtcDate(const QString& text)
{
    return QDateTime(DateTimeToQDate(StrToDate(text)), QTime(0, 0), Qt::UTC);
}

QString ItemValue(const TSoapObject& owner, const char* name)
{
    const TSoapObject* item = owner.GetObject(QString::fromLatin1(name));
    return item ? item->GetText("Value") : QString();
}

QString RegistrationIdText(const TSoapObject& response, const char* name)
{
    return QString::number(response.GetNumber(QString::fromLatin1(name)));
}

} // namespace QarnVerifyUnit

bool& TDNADataTypes::Flag(int number)
{
    bool* const flags[] = {&HasPriorBankDetails,   &HasPriorPAYGSummary,   &HasPriorDividends,   &HasPriorCentrelink,
                           &HasCurrentBankDetails, &HasCurrentPAYGSummary, &HasCurrentDividends, &HasCurrentCentrelink};
    return *flags[number];
}

int StringToCaseSelect(const QString& text, const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i)
        if (text.compare(names[i], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TQarnVerify::TQarnVerify() : TQarnCommunicator(GetTFN()) {}
TQarnVerify::TQarnVerify(TProgramIdentity identity) : TQarnCommunicator(GetTFN(), std::move(identity)) {}
TQarnVerify::~TQarnVerify() = default;

void TQarnVerify::Call(const QString& operation, X01001& request, X02001& response, const std::function<void()>& fill,
                       const std::function<void()>& take)
{
    using namespace QarnVerifyUnit;
    QString address;
    if (!GetService(TOnlineService::Verification, address))
        return;
    try {
        InitialiseRequest(request, true, IncomeYear, GetTFN());
        fill();
        Invoke(address, operation, request, response, true);
        take();
        FIsWebCallSuccess = true;
        HandleResponseHeader(response);
    } catch (const std::exception& error) {
        FIsWebCallSuccess = false;
        HandleWebServiceError(address, ProcessName, ExceptionText(error));
    }
}

void TQarnVerify::TakeProcessMessages(TSoapObject* owner)
{
    if (!owner)
        return;
    TSoapValue& list = owner->Value(owner->Type().IndexOf(QStringLiteral("ProcessMessages")));
    if (list.Specified)
        FProcessMessages = std::move(list.Items);
}

void TQarnVerify::TfnValidAndExists(const QString& tfn, bool& firstTimeLodger, int taxYear)
{
    Q_UNUSED(tfn);
    Q_UNUSED(taxYear);
    firstTimeLodger = false;
    X61000 request;
    X62000 response;
    Call(QStringLiteral("VerifyTFN"), request, response, [] {}, [&] {
        const TSoapObject* result = response.GetObject("X62001");
        if (!result)
            return;
        FirstTimeLodgerFlag = result->GetNumber("X62004") != 0;
        FPreviousRegistrations = int(result->GetNumber("X62007"));
        FIsAuthServiceEnabled = result->GetNumber("X62005") != 0;
        FIsAuthServiceAvailable = result->GetNumber("X62006") != 0;
        FIsMyGovEnabled = result->GetNumber("X62008") != 0;
    });
    // An answer without a result repeats the earlier one, which the registration input
    // goes on sending, so the two never disagree.
    if (FIsWebCallSuccess)
        firstTimeLodger = FirstTimeLodgerFlag;
}

void TQarnVerify::Registration(const TRegistrationInput& input, int taxYear)
{
    Q_UNUSED(taxYear);
    X63000 request;
    X64000 response;
    Call(
        QStringLiteral("NOAAuthentication"), request, response,
        [&] {
            request.SetObject("X63001", GetNOAParamType(input, false));
            request.SetText("X63002", GetEnvironmentInfo(VisionImpairedActive, HelpDeskMode));
        },
        [&] {
            FPIC = response.GetText("X64001");
            FRegistrationId = QarnVerifyUnit::RegistrationIdText(response, "X64002");
        });
}

void TQarnVerify::POIMatch(const TRegistrationInput& input, int taxYear)
{
    Q_UNUSED(taxYear);
    X65000 request;
    X66000 response;
    Call(
        QStringLiteral("POIMatch"), request, response,
        [&] {
            auto data = NewSoapObject(AuthDataTypeRequestType());
            data->SetObject("Year", QarnVerifyUnit::PositiveInt(QarnVerifyUnit::IncomeYear));
            data->SetObject("TaxPayerDetails", GetTaxPayerDetailsType(input));
            request.SetObject("X65001", std::move(data));
        },
        [&] {
            TSoapObject* answer = response.GetObject("X66001");
            if (!answer)
                return;
            if (response.GetNumber("X02002") == 0) {
                auto types = std::make_unique<TDNADataTypes>();
                QStringList names;
                for (const char* name : DNADataTypeNames)
                    names << QString::fromLatin1(name);
                for (int i = 0; i < answer->ItemCount("AuthDataTypes"); ++i) {
                    const int number =
                        StringToCaseSelect(QarnVerifyUnit::ItemValue(answer->ItemAt("AuthDataTypes", i), "DataTypeName"),
                                           names);
                    if (number >= 0)
                        types->Flag(number) = true;
                }
                DNADataTypes = std::move(types);
            }
            TakeProcessMessages(answer);
        });
}

void TQarnVerify::DNAMatch(const TRegistrationInput& input, const TDNAInput& dnaInput, int taxYear)
{
    Q_UNUSED(taxYear);
    X67000 request;
    X68000 response;
    Call(
        QStringLiteral("SharedSecretAuthentication"), request, response,
        [&] {
            request.SetText("X67003", GetEnvironmentInfo(VisionImpairedActive, HelpDeskMode));
            request.SetObject("X67002", GetNOAParamType(input, false));
            auto secret = NewSoapObject(AuthSharedSecretRequestType());
            secret->SetObject("Year", QarnVerifyUnit::PositiveInt(QarnVerifyUnit::IncomeYear));
            secret->SetObject("TaxPayerDetails", GetTaxPayerDetailsType(input));
            TSoapValue& list = secret->Value(secret->Type().IndexOf(QStringLiteral("AuthDataTypes")));
            list.Items = GetAuthDataTypes(dnaInput);
            list.Specified = true;
            request.SetObject("X67001", std::move(secret));
        },
        [&] {
            FPIC = response.GetText("X68002");
            FRegistrationId = QarnVerifyUnit::RegistrationIdText(response, "X68003");
            TakeProcessMessages(response.GetObject("X68001"));
        });
}

void TQarnVerify::MyGovAuthentication(const TRegistrationInput& input, int taxYear, const QString& userName,
                                      const QString& password)
{
    Q_UNUSED(taxYear);
    X71000 request;
    X72000 response;
    Call(
        QStringLiteral("AuthenticateMyGovCredentials"), request, response,
        [&] {
            auto signIn = NewSoapObject(AuthenticateUserRequestType());
            signIn->SetText("applicationName", QStringLiteral("qarnClient"));
            signIn->SetText("username", userName);
            signIn->SetText("password", password);
            signIn->SetText("requestHops", QString());
            signIn->SetText("sessionId", Global::GetSessionId());
            signIn->SetText("requestId", GenerateGUID(true, true, true));
            request.SetObject("X71001", std::move(signIn));
            request.SetObject("X71002", GetNOAParamType(input, true));
            request.SetText("X71003", GetEnvironmentInfo(VisionImpairedActive, HelpDeskMode));
        },
        [&] {
            FPIC = response.GetText("X72002");
            FRegistrationId = QarnVerifyUnit::RegistrationIdText(response, "X72003");
        });
}

bool TQarnVerify::IsProcessMessageReturned(const QString& code) const
{
    for (const auto& message : FProcessMessages)
        if (message->GetText("MessageCode") == code)
            return true;
    return false;
}

bool TQarnVerify::IsRestrictedUser() const
{
    for (const char* code : QarnVerifyUnit::RestrictedUserCodes)
        if (IsProcessMessageReturned(QString::fromLatin1(code)))
            return true;
    return false;
}

std::unique_ptr<TSoapObject> TQarnVerify::GetNOAParamType(const TRegistrationInput& input, bool withNames)
{
    using namespace QarnVerifyUnit;
    const QDateTime dob = UtcDate(input.DOB);
    auto data = NewSoapObject(X69000Type());
    data->SetText("X69002", input.TFN);
    data->SetNumber("X69008", dob.date().year());
    data->SetText("X69009", input.AddressLine1);
    data->SetText("X69010", input.AddressLine2);
    data->SetText("X69011", input.Suburb);
    data->SetText("X69012", input.PostCode);
    data->SetText("X69013", input.State);
    data->SetText("X69014", input.Country.left(20));
    data->SetText("X69023", input.Mobile);
    data->SetText("X69015", input.ContactCode);
    data->SetText("X69016", input.ContactPhone);
    data->SetText("X69017", input.Email);
    data->SetNumber("X69018", input.IsFirstTimeLodger ? 1 : 0);
    data->SetDateTime("X69022", QDateTime(QDate::fromString(QLatin1String(NotIssuedDate), Qt::ISODate), QTime(0, 0), Qt::UTC));
    data->SetDateTime("X69007", dob);
    data->SetText("X69019", input.ReferenceNumber);
    if (withNames || input.IsFirstTimeLodger) {
        data->SetText("X69004", input.GivenName);
        data->SetText("X69005", input.OtherName);
        data->SetText("X69006", input.FamilyName);
    } else {
        data->SetText("X69006", input.FullName.isEmpty() ? input.NameOnNoticeOfAssessment : input.FullName);
        if (!input.DateOfIssue.isEmpty())
            data->SetDateTime("X69022", UtcDate(input.DateOfIssue));
        if (!input.JobNumber.isEmpty())
            data->SetText("X69020", input.JobNumber);
        if (!input.SequenceNumber.isEmpty())
            data->SetText("X69021", input.SequenceNumber);
    }
    return data;
}

std::unique_ptr<TSoapObject> TQarnVerify::GetTaxPayerDetailsType(const TRegistrationInput& input)
{
    using namespace QarnVerifyUnit;
    const QDate dob = UtcDate(input.DOB).date();
    auto details = NewSoapObject(TaxpayerDetailsTypeType());
    details->SetObject("TFN", StringItem(input.TFN));
    details->SetObject("FamilyName", StringItem(input.FamilyName));
    details->SetObject("GivenName", StringItem(input.GivenName));
    details->SetObject("DayDateOfBirth", PositiveInt(dob.day()));
    details->SetObject("MonthDateOfBirth", PositiveInt(dob.month()));
    details->SetObject("YearDateOfBirth", PositiveInt(dob.year()));
    details->SetObject("PriorYearLodgerInd", StringItem(input.IsFirstTimeLodger ? QStringLiteral("N") : QStringLiteral("Y")));
    return details;
}

std::vector<std::unique_ptr<TSoapObject>> TQarnVerify::GetAuthDataTypes(const TDNAInput& a)
{
    using namespace QarnVerifyUnit;
    const auto bank = [](const char* prefix) {
        const QString p = QString::fromLatin1(prefix);
        return QStringList{p + QStringLiteral("BSB"), p + QStringLiteral("AccountNumber"), p + QStringLiteral("AccountName")};
    };
    const TAnswerRow rows[] = {
        {0, bank("PriorYearBankInterest"), {a.PriorBSB, a.PriorAccountNo, a.PriorAccountName}},
        {1, {QStringLiteral("PriorYearPAYGTotalGrossAmount")}, {a.PriorGrossAmount}},
        {2, {QStringLiteral("PriorYearShareDividendIRN")}, {a.PriorIRN}},
        {3, {QStringLiteral("PriorYearGovtPaymentTotalIncomeAmount")}, {a.PriorTaxableInc}},
        {4, bank("CurrentYearBankInterest"), {a.CurrentBSB, a.CurrentAccountNo, a.CurrentAccountName}},
        {5, {QStringLiteral("CurrentYearPAYGTotalGrossAmount")}, {a.CurrentGrossAmount}},
        {6, {QStringLiteral("CurrentYearShareDividendIRN")}, {a.CurrentIRN}},
        {7, {QStringLiteral("CurrentYearGovtPaymentTotalIncomeAmount")}, {a.CurrentTaxableInc}},
    };
    std::vector<std::unique_ptr<TSoapObject>> types;
    for (const TAnswerRow& row : rows) {
        bool answered = false;
        for (const QString& value : row.Values)
            answered = answered || !value.isEmpty();
        if (!answered)
            continue;
        auto type = NewSoapObject(AuthDataTypeType());
        type->SetObject("DataTypeName", StringItem(QString::fromLatin1(DNADataTypeNames[row.DataType])));
        for (int i = 0; i < row.Fields.size(); ++i) {
            TSoapObject& field = type->AppendItem("DataTypeFields");
            field.SetObject("DataTypeFieldName", StringItem(row.Fields[i]));
            field.SetObject("DataTypeFieldValue", StringItem(row.Values[i]));
        }
        types.push_back(std::move(type));
    }
    return types;
}
