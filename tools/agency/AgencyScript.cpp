/*
 * Turns a JSON description into the listeners, scripted answers and downloads of a local agency,
 * and writes the settings a program needs to reach that agency. Parsing and applying are separate
 * steps: ParseAgencyScript fills a plain TAgencyScript without an agency at hand, though it does
 * make the test PKI on disk when "pki" is given, and ApplyAgencyScript then hands the result to a
 * started agency. One folder is passed down through the helpers, and PathIn resolves relative file
 * names against it. Unknown names, kinds and TLS versions and unreadable files end in a
 * std::runtime_error from Fail.
 */
#include "agency/AgencyScript.h"

#include "agency/AgencyPki.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <openssl/ssl.h>

#include <stdexcept>

namespace QarnAgency {

namespace AgencyScriptUnit {

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// An empty name stays empty, since QDir::filePath would turn it into the folder itself. With
// folder "/t", "leaf.key" gives "/t/leaf.key", while "/k/leaf.key" is kept as it is.
QString PathIn(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return name;
    return QFileInfo(name).isAbsolute() ? name : QDir(folder).filePath(name);
}

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail("Cannot read " + fileName);
    return file.readAll();
}

// Answers 0 for a version left open. A missing key arrives as an undefined value, whose text is
// empty; so does a JSON number, which means that 1.2 without quotes counts as left open too.
int TlsVersion(const QJsonValue& value)
{
    const QString text = value.toString();
    if (text.isEmpty())
        return 0;
    if (text == "1.0")
        return TLS1_VERSION;
    if (text == "1.1")
        return TLS1_1_VERSION;
    if (text == "1.2")
        return TLS1_2_VERSION;
    if (text == "1.3")
        return TLS1_3_VERSION;
    Fail("Unknown TLS version " + text);
}

TTlsSettings TlsOf(const QJsonObject& object, const QString& folder, const TTlsSettings& fallback)
{
    TTlsSettings settings = fallback;
    if (object.contains("certificate"))
        settings.CertificateChainFile = PathIn(folder, object["certificate"].toString());
    if (object.contains("key"))
        settings.KeyFile = PathIn(folder, object["key"].toString());
    // Unlike certificate and key, the versions do not come from fallback: a listener that gives
    // neither gets 0 and 0, even when the main listener is limited to "1.2".
    settings.MinVersion = TlsVersion(object["minTls"]);
    settings.MaxVersion = TlsVersion(object["maxTls"]);
    return settings;
}

TScriptedAnswer AnswerOf(const QJsonObject& object)
{
    using TKind = TScriptedAnswer::TKind;
    const QString kind = object["kind"].toString(QStringLiteral("default"));
    TScriptedAnswer answer;
    if (kind == "default") {
        // The overrides are appended as set, then remove, then add, whatever their order in the
        // JSON text. QJsonObject gives the keys within "set" and "add" sorted, so only "remove"
        // keeps the order written.
        const QJsonObject set = object["set"].toObject();
        for (auto it = set.begin(); it != set.end(); ++it)
            answer.Overrides.append({TElementOverride::TKind::Set, it.key(), it.value().toString()});
        for (const QJsonValue path : object["remove"].toArray())
            answer.Overrides.append({TElementOverride::TKind::Remove, path.toString(), QString()});
        const QJsonObject add = object["add"].toObject();
        for (auto it = add.begin(); it != add.end(); ++it)
            answer.Overrides.append({TElementOverride::TKind::AddItem, it.key(), it.value().toString()});
    } else if (kind == "raw") {
        answer = TScriptedAnswer::Raw(object["status"].toInt(200),
                                      object["contentType"].toString(QStringLiteral("text/xml; charset=utf-8")),
                                      object["body"].toString().toUtf8());
    } else if (kind == "empty") {
        answer.Kind = TKind::Empty;
    } else if (kind == "fault") {
        answer.Kind = TKind::SoapFault;
        // The present value serves as the default, so a fault without "faultString" keeps the text
        // that TScriptedAnswer starts with.
        answer.FaultString = object["faultString"].toString(answer.FaultString);
    } else if (kind == "doctype") {
        answer.Kind = TKind::Doctype;
    } else if (kind == "close") {
        answer.Kind = TKind::CloseConnection;
    } else {
        Fail("Unknown answer kind " + kind);
    }
    // Comes after the branches because "raw" replaces the whole answer and would lose a value set
    // earlier.
    answer.Hold = object["hold"].toBool(false);
    return answer;
}

TAgencyDownload DownloadOf(const QJsonObject& object, const QString& folder)
{
    using TRedirect = TAgencyDownload::TRedirect;
    TAgencyDownload download;
    download.Name = object["name"].toString();
    if (download.Name.isEmpty())
        Fail(QStringLiteral("A download has no name"));
    // "file" wins when both are given. With neither, the content is empty, which is accepted.
    download.Content = object.contains("file") ? ReadAll(PathIn(folder, object["file"].toString()))
                                               : object["text"].toString().toUtf8();
    download.WithContentLength = object["contentLength"].toBool(true);
    download.Hold = object["hold"].toBool(false);
    const QString redirect = object["redirect"].toString(QStringLiteral("none"));
    if (redirect == "https")
        download.Redirect = TRedirect::ToHttps;
    else if (redirect == "http")
        download.Redirect = TRedirect::ToHttp;
    else if (redirect == "loop")
        download.Redirect = TRedirect::Loop;
    else if (redirect != "none")
        Fail("Unknown redirect " + redirect);
    download.RedirectTarget = object["target"].toString();
    return download;
}

} // namespace AgencyScriptUnit

TAgencyScript ReadAgencyScript(const QString& fileName)
{
    // The folder is made absolute, so names in the script do not depend on the working directory.
    return ParseAgencyScript(AgencyScriptUnit::ReadAll(fileName), QFileInfo(fileName).absolutePath());
}

TAgencyScript ParseAgencyScript(const QByteArray& json, const QString& folder)
{
    using namespace AgencyScriptUnit;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Catches broken JSON, for which fromJson gives a null document, as well as valid JSON of
    // another shape such as an array. In the second case the parser's text reports no error.
    if (!document.isObject())
        Fail("The agency script is no JSON object: " + error.errorString());
    const QJsonObject root = document.object();
    TAgencyScript script;
    TAgencyConfig& config = script.Config;
    // Must come first, as it replaces the whole configuration. The settings below then change
    // single values of it, so a script can take the test PKI and still name its own
    // "lodgementKey".
    if (root.contains("pki")) {
        script.PkiFolder = PathIn(folder, root["pki"].toString());
        const TTestPki pki = MakeTestPki(script.PkiFolder);
        config = pki.AgencyConfig();
        script.RootCertificate = pki.RootCertificate;
    }
    config.NamespaceBase = root["namespaceBase"].toString(config.NamespaceBase);
    config.UrnBase = root["urnBase"].toString(config.UrnBase);
    config.Tls = TlsOf(root, folder, config.Tls);
    if (root.contains("connectivityKey"))
        config.ConnectivitySigningKeyFile = PathIn(folder, root["connectivityKey"].toString());
    if (root.contains("lodgementKey"))
        config.LodgementKeyFile = PathIn(folder, root["lodgementKey"].toString());
    if (root.contains("prefillPayload"))
        config.PrefillPayload = ReadAll(PathIn(folder, root["prefillPayload"].toString()));
    script.PlainListener = root["plainListener"].toBool(false);
    for (const QJsonValue value : root["listeners"].toArray()) {
        const QJsonObject object = value.toObject();
        // A listener without its own certificate or key takes the main listener's, so config.Tls
        // has to be final before this loop.
        script.Listeners.append({object["name"].toString(), TlsOf(object, folder, config.Tls)});
    }
    const QJsonObject answers = root["answers"].toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it) {
        const auto operation = OperationFromName(it.key());
        if (!operation)
            Fail("Unknown operation " + it.key());
        // The order of the array is the order of serving, since the agency takes answers from the
        // front of the operation's queue.
        for (const QJsonValue value : it.value().toArray())
            script.Answers.append({*operation, AnswerOf(value.toObject())});
    }
    for (const QJsonValue value : root["downloads"].toArray())
        script.Downloads.append(DownloadOf(value.toObject(), folder));
    return script;
}

// A listener name used twice makes the agency throw; the listeners added before it then stay open,
// and no answer or download has been handed over yet.
void ApplyAgencyScript(TLocalAgency& agency, const TAgencyScript& script)
{
    if (script.PlainListener)
        agency.AddPlainListener();
    for (const auto& [name, settings] : script.Listeners)
        agency.AddHttpsListener(name, settings);
    for (const auto& [operation, answer] : script.Answers)
        agency.Enqueue(operation, answer);
    for (const TAgencyDownload& download : script.Downloads)
        agency.SetDownload(download);
}

QString WriteProgramSettings(const TLocalAgency& agency, const QString& folder)
{
    using namespace AgencyScriptUnit;
    // Asked for before anything is written, so an agency without the key leaves no folder or half
    // of the files behind.
    const QByteArray pinKey = agency.ConnectivityPublicKey();
    if (pinKey.isEmpty())
        Fail(QStringLiteral("The agency has no connectivity key"));
    if (!QDir().mkpath(folder))
        Fail("Cannot make " + folder);
    const QDir dir(folder);
    const auto write = [](const QString& fileName, const QByteArray& bytes) {
        QFile file(fileName);
        // QFile buffers, so write() can report every byte while the disk is full; flush() brings
        // such a failure to light.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
            Fail("Cannot write " + fileName);
    };
    write(dir.filePath(QStringLiteral("pin-key.pem")), pinKey);
    // Indexed by the value of TAgencyService, so the names must stand in the order of that enum.
    static const char* const settings[AgencyServiceCount] = {"ConnectivityURL", "VerificationURL", "PrefillURL",
                                                             "AlertsURL",       "LodgementURL",    "ClientPatchURL"};
    QString ini = QStringLiteral("[Online]\n");
    // Both values go into one arg() call. With two calls in a row, a "%1" or "%2" within the first
    // value would be taken for a place to fill.
    for (int i = 0; i < AgencyServiceCount; ++i)
        ini += QStringLiteral("%1=%2\n").arg(QString::fromLatin1(settings[i]), agency.ServiceUrl(static_cast<TAgencyService>(i)));
    // The pin key is named without a folder because it lies next to online.ini.
    ini += QStringLiteral("NamespaceBase=%1\nUrnBase=%2\nPinKeyFile=pin-key.pem\n")
               .arg(agency.Config().NamespaceBase, agency.Config().UrnBase);
    const QString iniFile = dir.filePath(QStringLiteral("online.ini"));
    write(iniFile, ini.toUtf8());
    return iniFile;
}

} // namespace QarnAgency
