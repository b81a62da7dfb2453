/*
 * Ties each agency operation to its wire name, its service and that service's URL path, and
 * supplies the small value helpers built around them. One constant table drives the operation
 * lookups: by index from operation to name or service, by search from name back to operation. A
 * path for an operation is reached in two steps, ServiceOf and then ServicePath. The remaining
 * functions build scripted answers, query a request's headers and lodged lines, and split lodged
 * text into tagged lines.
 */
#include "agency/Agency.h"

namespace QarnAgency {

namespace AgencyTypesUnit {

struct TOperationEntry {
    TAgencyOperation Operation;
    const char* Name;
    TAgencyService Service;
};

// Rows must stand in the numeric order of TAgencyOperation, because OperationName and ServiceOf
// index by the enum value and never look at the Operation field. A row out of place would give
// wrong names and services without an error.
constexpr TOperationEntry Operations[AgencyOperationCount] = {
    {TAgencyOperation::TestConnectivity, "TestConnectivity", TAgencyService::Connectivity},
    {TAgencyOperation::GetToken, "GetToken", TAgencyService::Lodgement},
    {TAgencyOperation::Lodge, "Lodge", TAgencyService::Lodgement},
    {TAgencyOperation::GetITRData, "GetITRData", TAgencyService::Prefill},
    {TAgencyOperation::VerifyTFN, "VerifyTFN", TAgencyService::Verification},
    {TAgencyOperation::NOAAuthentication, "NOAAuthentication", TAgencyService::Verification},
    {TAgencyOperation::POIMatch, "POIMatch", TAgencyService::Verification},
    {TAgencyOperation::SharedSecretAuthentication, "SharedSecretAuthentication", TAgencyService::Verification},
    {TAgencyOperation::AuthenticateMyGovCredentials, "AuthenticateMyGovCredentials", TAgencyService::Verification},
    {TAgencyOperation::DoAlertAction, "DoAlertAction", TAgencyService::Alerts},
    {TAgencyOperation::GetPatchDetails, "GetPatchDetails", TAgencyService::ClientPatch},
};

} // namespace AgencyTypesUnit

QString OperationName(TAgencyOperation operation)
{
    return QString::fromLatin1(AgencyTypesUnit::Operations[static_cast<int>(operation)].Name);
}

// The match is exact and case-sensitive, so "GetToken" is found while "gettoken" yields nullopt.
std::optional<TAgencyOperation> OperationFromName(const QString& name)
{
    for (const auto& entry : AgencyTypesUnit::Operations)
        if (name == QLatin1String(entry.Name))
            return entry.Operation;
    return std::nullopt;
}

TAgencyService ServiceOf(TAgencyOperation operation)
{
    return AgencyTypesUnit::Operations[static_cast<int>(operation)].Service;
}

QString ServicePath(TAgencyService service)
{
    switch (service) {
    case TAgencyService::Connectivity:
        return QStringLiteral("/qarn/ConnectivityProxy.asmx");
    case TAgencyService::Verification:
        return QStringLiteral("/qarn/QarnVerificationProxy.asmx");
    case TAgencyService::Prefill:
        return QStringLiteral("/qarn/QarnPrefillProxy.asmx");
    case TAgencyService::Alerts:
        return QStringLiteral("/qarn/QarnAlertsProxy.asmx");
    case TAgencyService::Lodgement:
        return QStringLiteral("/qarn/QarnLodgementProxy.asmx");
    case TAgencyService::ClientPatch:
        return QStringLiteral("/qarn/ClientPatchProxy.asmx");
    }
    // Reached only by a value outside the cases above.
    return QString();
}

TScriptedAnswer TScriptedAnswer::Default(QList<TElementOverride> overrides)
{
    TScriptedAnswer answer;
    answer.Overrides = std::move(overrides);
    return answer;
}

TScriptedAnswer TScriptedAnswer::Raw(int status, const QString& contentType, const QByteArray& body)
{
    TScriptedAnswer answer;
    answer.Kind = TKind::Raw;
    answer.Status = status;
    answer.ContentType = contentType;
    answer.Body = body;
    return answer;
}

// Sets the kind alone; the other fields keep their initial values.
TScriptedAnswer TScriptedAnswer::Of(TKind kind)
{
    TScriptedAnswer answer;
    answer.Kind = kind;
    return answer;
}

TScriptedAnswer TScriptedAnswer::Oversized(qint64 size, bool withContentLength)
{
    TScriptedAnswer answer;
    answer.Kind = TKind::Oversized;
    answer.Size = size;
    answer.WithContentLength = withContentLength;
    return answer;
}

// Case is ignored and the first match wins. A missing header gives a null string, which isEmpty()
// cannot tell from a header with an empty value.
QString TAgencyRequest::Header(const QString& name) const
{
    for (const auto& header : Headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    return QString();
}

// Keeps line order and repeated tags; the tag must match in case.
QStringList TAgencyRequest::LodgedValues(const QString& tag) const
{
    QStringList values;
    for (const TLodgedLine& line : LodgedLines)
        if (line.Tag == tag)
            values << line.Value;
    return values;
}

QList<TLodgedLine> ReadLodgedText(const QString& text)
{
    QList<TLodgedLine> lines;
    if (text.isEmpty())
        return lines;
    // Only one trailing empty row is dropped, so "A\r\n\r\n" still yields "A" and an empty line.
    QStringList rows = text.split(QStringLiteral("\r\n"));
    // The client ends the last line too; that leaves no line of its own.
    if (rows.size() > 1 && rows.last().isEmpty())
        rows.removeLast();
    for (const QString& row : std::as_const(rows)) {
        // "^ABC12" becomes tag "ABC" and value "12"; a row without the caret is kept whole under
        // an empty tag.
        if (row.startsWith(QLatin1Char('^')))
            lines.append({row.mid(1, 3), row.mid(4)});
        else
            lines.append({QString(), row});
    }
    return lines;
}

TAgencyDownload DefaultDownload()
{
    TAgencyDownload download;
    download.Name = QStringLiteral("QarnSetup2015.dmg");
    download.Content.resize(64 * 1024);
    // The content is the same on every call: bytes run 7, 38, 69 and so on, wrapping at 256.
    for (qsizetype i = 0; i < download.Content.size(); ++i)
        download.Content[i] = static_cast<char>((i * 31 + 7) & 0xFF);
    return download;
}

} // namespace QarnAgency
