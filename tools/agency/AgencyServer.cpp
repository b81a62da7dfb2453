// The one unit that holds the HTTP server library: the listeners, the request
// handlers and the controls of TLocalAgency.
#include "agency/Agency.h"
#include "agency/AgencyAnswers.h"

#include <httplib.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>

#include <QtCore/QFile>
#include <QtCore/QMap>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace QarnAgency {

namespace AgencyServerUnit {

constexpr const char* LoopbackHost = "127.0.0.1";
// Bounds the waits of WaitUntilHeld and Reset. A held answer itself waits without any bound until
// Release.
constexpr auto HeldWaitBound = std::chrono::seconds(30);
// The count is per listener. A held answer keeps its thread until Release, so eight of them at
// once leave none for further requests to that listener.
constexpr size_t WorkerThreads = 8;

// The socket of a plain-HTTP request: the one whose two ends are the request's.
int PlainSocketOf(const httplib::Request& req)
{
    // For a plain connection the request carries addresses and ports but no descriptor, so the
    // process's own open descriptors are searched. The result is -1 when none matches or the
    // folder cannot be opened, and CloseUnanswered then leaves the connection alone.
    DIR* fds = opendir("/proc/self/fd");
    if (!fds)
        return -1;
    int found = -1;
    while (dirent* entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        // Passes over "." and "..", which atoi would turn into descriptor 0, and over the
        // descriptor this very search has open.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9' || fd == dirfd(fds))
            continue;
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        // Both ports have to match in this direction. If a client in the same process connects
        // from port 50000 to 8080, its own socket has local 50000 and peer 8080 and is passed
        // over; the server's end has local 8080 and peer 50000. A listening socket has no peer and
        // fails getpeername.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 && local.sin_family == AF_INET
            && getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0
            && ntohs(local.sin_port) == req.local_port && ntohs(peer.sin_port) == req.remote_port) {
            found = fd;
            break;
        }
    }
    closedir(fds);
    return found;
}

// The loaded certificate chain and key of one HTTPS listener.
struct TLoadedTls {
    // The three pointers are owned here and freed by Clear.
    X509* Leaf = nullptr;
    STACK_OF(X509)* Chain = nullptr;
    EVP_PKEY* Key = nullptr;
    int MinVersion = 0;
    int MaxVersion = 0;

    TLoadedTls() = default;
    // Copying is ruled out because two objects would free the same certificate and key.
    TLoadedTls(const TLoadedTls&) = delete;
    TLoadedTls& operator=(const TLoadedTls&) = delete;
    ~TLoadedTls() { Clear(); }
    // The OpenSSL free functions accept null, so this also works on an object never filled or
    // filled only in part. The pointers are set to null so that the destructor may follow without
    // freeing them twice.
    void Clear()
    {
        X509_free(Leaf);
        sk_X509_pop_free(Chain, X509_free);
        EVP_PKEY_free(Key);
        Leaf = nullptr;
        Chain = nullptr;
        Key = nullptr;
    }
    void Swap(TLoadedTls& other)
    {
        std::swap(Leaf, other.Leaf);
        std::swap(Chain, other.Chain);
        std::swap(Key, other.Key);
        std::swap(MinVersion, other.MinVersion);
        std::swap(MaxVersion, other.MaxVersion);
    }
};

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + fileName.toStdString());
    return file.readAll();
}

// Everything is loaded into a local object and swapped in at the end, so an exception leaves into
// as it was. After the swap the local object holds the former certificate and key and frees them
// on return.
void LoadTls(const TTlsSettings& settings, TLoadedTls& into)
{
    TLoadedTls loaded;
    loaded.MinVersion = settings.MinVersion;
    loaded.MaxVersion = settings.MaxVersion;
    const QByteArray chain = ReadFile(settings.CertificateChainFile);
    BIO* bio = BIO_new_mem_buf(chain.constData(), static_cast<int>(chain.size()));
    // The first certificate in the file is taken as the leaf and the others, in file order, as the
    // chain to send. A file with the leaf alone gives an empty chain.
    loaded.Leaf = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    loaded.Chain = sk_X509_new_null();
    while (X509* extra = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr))
        sk_X509_push(loaded.Chain, extra);
    BIO_free(bio);
    const QByteArray key = ReadFile(settings.KeyFile);
    bio = BIO_new_mem_buf(key.constData(), static_cast<int>(key.size()));
    loaded.Key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // The loop above ends with a failed read even for a good file, and that error stays in the
    // thread's OpenSSL queue. Left there, it could be taken for the failure of a later TLS call on
    // this thread.
    ERR_clear_error();
    if (!loaded.Leaf || !loaded.Key)
        throw std::runtime_error("No certificate or key in " + settings.CertificateChainFile.toStdString());
    into.Swap(loaded);
}

QByteArray DerOf(X509* certificate)
{
    // With a null pointer given, i2d_X509 allocates the buffer itself; the bytes are copied out
    // and the buffer goes back through OPENSSL_free.
    unsigned char* der = nullptr;
    const int length = i2d_X509(certificate, &der);
    if (length <= 0)
        return QByteArray();
    QByteArray bytes(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return bytes;
}

// The server's callbacks and ClientHello keep a plain pointer to this object, so it must not move
// while the server runs; the map therefore holds it through a unique_ptr. Thread has to be joined
// before the object is destroyed, or std::thread terminates the program; Stop sees to that.
struct TListener {
    QString Name;
    bool Tls = true;
    int Port = 0;
    std::unique_ptr<httplib::Server> Server;
    std::thread Thread;
    // Guards Settings, which SetTls may swap while a handshake or OnPost reads it on another
    // thread.
    std::mutex TlsMutex;
    TLoadedTls Settings;
};

// Picks the listener's current certificate and versions for each handshake, before
// the version is negotiated.
int ClientHello(SSL* ssl, int* alert, void* arg)
{
    auto* listener = static_cast<TListener*>(arg);
    std::lock_guard lock(listener->TlsMutex);
    const TLoadedTls& tls = listener->Settings;
    // OpenSSL reads 0 as "no limit". For the lower end that could reach below TLS 1.0, so 0
    // becomes TLS 1.0 here; for the upper end 0 is passed on and means the newest version the
    // library has. Setting both to 1.1 leaves just that one version.
    SSL_set_min_proto_version(ssl, tls.MinVersion ? tls.MinVersion : TLS1_VERSION);
    SSL_set_max_proto_version(ssl, tls.MaxVersion);
    // The certificate goes first, since the chain is attached to the connection's current
    // certificate. OpenSSL takes its own references to all three, so a later SetTls can free the
    // listener's without harm to a connection already under way.
    if (!tls.Leaf || SSL_use_certificate(ssl, tls.Leaf) != 1 || SSL_use_PrivateKey(ssl, tls.Key) != 1
        || SSL_set1_chain(ssl, tls.Chain) != 1) {
        *alert = SSL_AD_INTERNAL_ERROR;
        return SSL_CLIENT_HELLO_ERROR;
    }
    return SSL_CLIENT_HELLO_SUCCESS;
}

} // namespace AgencyServerUnit

using namespace AgencyServerUnit;

// Holds the state that the controls, called from the user's thread, share with request handlers on
// the servers' worker threads. FMutex guards the queues, the record, the downloads, the release
// flag and the two counters, and TlsMutex guards each listener's certificate. The two are not held
// at the same time, which keeps their order from mattering. FConfig does not change after
// construction, so handlers read it without a lock.
class TLocalAgency::TImpl {
public:
    explicit TImpl(TAgencyConfig config) : FConfig(std::move(config)) { ResetDownloads(); }

    TAgencyConfig FConfig;
    TAgencyKeys FKeys;
    std::map<QString, std::unique_ptr<TListener>> FListeners;

    mutable std::mutex FMutex;
    // Shared by those who wait for Release and those who wait for the held count, so it is
    // signalled with notify_all and each wait checks its own condition.
    std::condition_variable FChanged;
    std::deque<TScriptedAnswer> FQueues[AgencyOperationCount];
    QList<TAgencyRequest> FRecord;
    QMap<QString, TAgencyDownload> FDownloads;
    // Stays set after Release, so answers with Hold that come later pass at once until Reset
    // clears it.
    bool FReleased = false;
    int FHeld = 0;
    // Reset leaves it alone, so numbers do not repeat during the life of the agency.
    int FSequence = 0;
    // Atomic because the content provider adds to it without holding FMutex.
    std::atomic<qint64> FOversizedSent{0};

    // Takes no lock: the constructor needs none and Reset already holds FMutex. As downloads are
    // otherwise only inserted, the list is never empty afterwards, which OnPost relies on.
    void ResetDownloads()
    {
        FDownloads.clear();
        const TAgencyDownload download = DefaultDownload();
        FDownloads.insert(download.Name, download);
    }

    TListener& ListenerNamed(const QString& name) const
    {
        auto it = FListeners.find(name);
        if (it == FListeners.end())
            throw std::runtime_error("No listener " + name.toStdString());
        return *it->second;
    }

    // Blocks while held answers are not released.
    void WaitForRelease()
    {
        std::unique_lock lock(FMutex);
        // Counted and announced before the wait, so WaitUntilHeld can see that an answer has got
        // here. The wait gives up the mutex while it sleeps; callers must not hold FMutex when
        // they come in.
        ++FHeld;
        FChanged.notify_all();
        FChanged.wait(lock, [this] { return FReleased; });
        --FHeld;
    }

    // Takes no lock, since OnPost and OnDownload call it with FMutex held and a std::mutex cannot
    // be locked twice by one thread. An unknown listener raises from ListenerNamed.
    QString Url(const QString& listener, const QString& path) const
    {
        const TListener& l = ListenerNamed(listener);
        return QStringLiteral("%1://%2:%3%4")
            .arg(l.Tls ? "https" : "http", QString::fromLatin1(LoopbackHost))
            .arg(l.Port)
            .arg(path);
    }

    // Answers the port the system chose. settings may be null only when tls is false. An exception
    // before the thread starts leaves FListeners unchanged, and the unfinished listener is freed.
    int AddListener(const QString& name, bool tls, const TTlsSettings* settings)
    {
        if (FListeners.count(name))
            throw std::runtime_error("Listener exists: " + name.toStdString());
        auto listener = std::make_unique<TListener>();
        listener->Name = name;
        listener->Tls = tls;
        // Stays valid after the unique_ptr moves into the map, as only the pointer moves and not
        // the listener.
        TListener* raw = listener.get();
        if (tls) {
            LoadTls(*settings, raw->Settings);
            listener->Server = std::make_unique<httplib::SSLServer>([raw](SSL_CTX& ctx) {
                // Old versions stay possible so that a listener can be limited to them.
                SSL_CTX_set_security_level(&ctx, 0);
                SSL_CTX_set_cipher_list(&ctx, "DEFAULT:@SECLEVEL=0");
                SSL_CTX_set_min_proto_version(&ctx, TLS1_VERSION);
                // The context gets no certificate of its own. ClientHello sets one on every
                // connection, so SetTls takes effect with the next handshake and needs no restart.
                SSL_CTX_set_client_hello_cb(&ctx, ClientHello, raw);
                return true;
            });
        } else {
            listener->Server = std::make_unique<httplib::Server>();
        }
        httplib::Server& server = *listener->Server;
        if (!server.is_valid())
            throw std::runtime_error("The listener cannot be set up");
        // One request per connection, so that stopping never waits on an idle one.
        server.set_keep_alive_max_count(1);
        server.set_read_timeout(10);
        server.set_write_timeout(10);
        // Takes any path, so a POST to a wrong address is recorded and examined as well. A GET
        // outside "/download/" gets the library's own 404 and leaves no record.
        server.Post(".*", [this, raw](const httplib::Request& req, httplib::Response& res) { OnPost(*raw, req, res); });
        server.Get("/download/(.*)", [this, raw](const httplib::Request& req, httplib::Response& res) {
            OnDownload(*raw, req, res);
        });
        // Binding happens here and not in the thread, so the port is known and a failure can still
        // be raised to the caller.
        const int port = server.bind_to_any_port(LoopbackHost);
        if (port <= 0)
            throw std::runtime_error("Cannot listen on 127.0.0.1");
        listener->Port = port;
        // The server makes its worker pool once it runs; until then a stop would be lost.
        auto running = std::make_shared<std::promise<void>>();
        // A promise can be fulfilled only once, which holds as each server is run a single time.
        // The server takes ownership of the pool.
        server.new_task_queue = [running] {
            running->set_value();
            return new httplib::ThreadPool(WorkerThreads);
        };
        listener->Thread = std::thread([raw] { raw->Server->listen_after_bind(); });
        running->get_future().wait();
        // The port is handed out only after the listener is in the map, because OnPost looks its
        // own listener up by name to build the download address.
        std::lock_guard lock(FMutex);
        FListeners.emplace(name, std::move(listener));
        return port;
    }

    TAgencyRequest RecordOf(const TListener& listener, const httplib::Request& req) const
    {
        TAgencyRequest record;
        record.Listener = listener.Name;
        record.Method = QString::fromStdString(req.method);
        record.Path = QString::fromStdString(req.path);
        for (const auto& [name, value] : req.headers) {
            // The library adds these four to the headers itself; the client did not send them.
            if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
                continue;
            // A header sent more than once is kept once for each time it came.
            record.Headers.append({QString::fromStdString(name), QString::fromStdString(value)});
        }
        record.Body = QByteArray::fromStdString(req.body);
        if (req.ssl)
            record.TlsVersion = QString::fromLatin1(SSL_get_version(req.ssl));
        return record;
    }

    static void CloseUnanswered(const httplib::Request& req)
    {
        // Uses shutdown and not close, as the descriptor still belongs to the server, which closes
        // it later. The client sees the connection end without a status line.
        const int socket = req.ssl ? SSL_get_fd(req.ssl) : PlainSocketOf(req);
        if (socket >= 0)
            ::shutdown(socket, SHUT_RDWR);
    }

    void OnPost(TListener& listener, const httplib::Request& req, httplib::Response& res)
    {
        TAgencyRequest record = RecordOf(listener, req);
        // Runs without FMutex, so a large body does not hold up other requests, and before the
        // append, so that whatever is noted in record is stored with it.
        const TExaminedRequest examined =
            ExamineRequest(FConfig, FKeys, record.Path, record.Header("Content-Type"), record.Header("SOAPAction"),
                           record.Body, record);
        TScriptedAnswer script;
        TAnswerContext context;
        {
            std::lock_guard lock(FMutex);
            FRecord.append(record);
            context.Sequence = ++FSequence;
            // A request with a fault takes nothing from the queue. With "empty" and then "raw"
            // queued for an operation, a faulty request followed by two good ones gets the fault,
            // then "empty", then "raw". An empty queue leaves script at its defaults.
            if (examined.Fault.isEmpty()) {
                auto& queue = FQueues[static_cast<int>(*examined.Operation)];
                if (!queue.empty()) {
                    script = std::move(queue.front());
                    queue.pop_front();
                }
            }
            // Answers describe the download stored under the default's name, so a SetDownload
            // under that name changes them as well. The reference points into FDownloads and must
            // not be used after the lock is gone.
            const QString patchName = DefaultDownload().Name;
            const TAgencyDownload& download =
                FDownloads.contains(patchName) ? FDownloads[patchName] : FDownloads.first();
            context.DownloadContent = download.Content;
            context.DownloadUrl = Url(listener.Name, "/download/" + download.Name);
        }
        FChanged.notify_all();
        if (!examined.Fault.isEmpty()) {
            res.status = 500;
            res.set_content(SoapFaultBody(QStringLiteral("soap:Client"), examined.Fault).toStdString(),
                            "text/xml; charset=utf-8");
            return;
        }
        // The lock keeps SetTls from swapping the leaf away and freeing it while it is being
        // encoded.
        if (listener.Tls) {
            std::lock_guard lock(listener.TlsMutex);
            context.LeafDer = DerOf(listener.Settings.Leaf);
        }
        // Reached with neither mutex held, so other requests and the controls go on while this one
        // waits. It comes before the kind is looked at, so every kind of scripted answer can be
        // held.
        if (script.Hold)
            WaitForRelease();
        if (script.Kind == TScriptedAnswer::TKind::Oversized) {
            SendOversized(res, script);
            return;
        }
        const THttpAnswer answer = MakeAnswer(FConfig, FKeys, examined, record, context, script);
        if (answer.CloseConnection) {
            CloseUnanswered(req);
            return;
        }
        res.status = answer.Status;
        res.set_content(answer.Body.toStdString(), answer.ContentType.toStdString());
    }

    // Made piece by piece as the client reads, so that neither side needs it whole.
    void SendOversized(httplib::Response& res, const TScriptedAnswer& script)
    {
        static const std::string start = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
        static const std::string blanks(64 * 1024, ' ');
        const size_t size = static_cast<size_t>(script.Size);
        // The provider runs after the handler has returned, so it captures the size by value and
        // not script, which is gone by then.
        auto write = [this, size](size_t offset, httplib::DataSink& sink) {
            // The opening tags are 119 bytes, followed by blanks in pieces of 65536, the last one
            // cut to fit. A size of 100000 is sent as 119, 65536 and 34345 bytes.
            const std::string& piece = offset < start.size() ? start : blanks;
            const size_t from = offset < start.size() ? offset : 0;
            const size_t length = std::min(piece.size() - from, size - offset);
            if (!sink.write(piece.data() + from, length))
                return false;
            // Counts only pieces that were handed on successfully, so the total stops growing once
            // the client has hung up.
            FOversizedSent += static_cast<qint64>(length);
            return true;
        };
        const std::string type = "text/xml; charset=utf-8";
        if (script.WithContentLength) {
            res.set_content_provider(size, type, [write](size_t offset, size_t, httplib::DataSink& sink) {
                return write(offset, sink);
            });
        } else {
            res.set_chunked_content_provider(type, [write, size](size_t offset, httplib::DataSink& sink) {
                // Without a length only done() tells the library that the body is complete; in the
                // other branch it stops by itself at size.
                if (offset >= size) {
                    sink.done();
                    return true;
                }
                return write(offset, sink);
            });
        }
    }

    void OnDownload(TListener& listener, const httplib::Request& req, httplib::Response& res)
    {
        const TAgencyRequest record = RecordOf(listener, req);
        const QString name = QString::fromStdString(req.matches[1]);
        using TRedirect = TAgencyDownload::TRedirect;
        TAgencyDownload download;
        bool found = false;
        QString target;
        {
            std::lock_guard lock(FMutex);
            FRecord.append(record);
            if (auto it = FDownloads.find(name); it != FDownloads.end()) {
                // Copied out, so the rest runs without the lock and a SetDownload in the meantime
                // does not touch this answer.
                download = *it;
                found = true;
            }
            // A loop leads back to the same name on the main listener, so the client gets the same
            // redirect each time it follows one.
            const QString path = "/download/" + (download.Redirect == TRedirect::Loop ? name : download.RedirectTarget);
            const QString via = QString::fromLatin1(download.Redirect == TRedirect::ToHttp ? PlainListener : MainListener);
            // When the listener to redirect to is not open, target stays empty and the client gets
            // a 500 below; Url would throw instead.
            if (download.Redirect != TRedirect::None && FListeners.count(via))
                target = Url(via, path);
        }
        FChanged.notify_all();
        if (!found) {
            res.status = 404;
            return;
        }
        if (download.Redirect != TRedirect::None) {
            if (target.isEmpty()) {
                res.status = 500;
                return;
            }
            res.set_redirect(target.toStdString(), 302);
            return;
        }
        // Content and flag are shared because the library copies the provider and calls it after
        // this method has returned; each copy must see the same flag.
        auto content = std::make_shared<QByteArray>(download.Content);
        const size_t size = static_cast<size_t>(content->size());
        // With Hold, 20000 bytes go out as 8192 and 1808, then the wait, then 8192 and 1808 again.
        // One byte gives a half of 0 and waits before anything is sent, while empty content does
        // not wait at all.
        const size_t half = download.Hold ? size / 2 : size;
        auto held = std::make_shared<bool>(false);
        // Writes up to half, then (when held) waits for Release before the rest.
        auto writeFrom = [this, content, size, half, held](size_t offset, httplib::DataSink& sink) {
            // The flag makes the wait happen once, as later calls also have an offset past half.
            if (offset >= half && half < size && !*held) {
                *held = true;
                WaitForRelease();
            }
            const size_t end = offset < half ? half : size;
            const size_t chunk = std::min<size_t>(end - offset, 8192);
            return sink.write(content->constData() + offset, chunk);
        };
        if (download.WithContentLength) {
            res.set_content_provider(size, "application/octet-stream",
                                     [writeFrom](size_t offset, size_t, httplib::DataSink& sink) {
                                         return writeFrom(offset, sink);
                                     });
        } else {
            res.set_chunked_content_provider("application/octet-stream",
                                             [writeFrom, size](size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= size) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 return writeFrom(offset, sink);
                                             });
        }
    }
};

TLocalAgency::TLocalAgency(TAgencyConfig config) : FImpl(std::make_unique<TImpl>(std::move(config))) {}

TLocalAgency::~TLocalAgency() { Stop(); }

void TLocalAgency::Start()
{
    // The keys are loaded before the listener opens, since a request may use them as soon as it
    // does.
    FImpl->FKeys.Load(FImpl->FConfig.ConnectivitySigningKeyFile, FImpl->FConfig.LodgementKeyFile);
    FImpl->AddListener(QString::fromLatin1(MainListener), true, &FImpl->FConfig.Tls);
}

void TLocalAgency::Stop()
{
    // Must come first: a worker waiting in WaitForRelease would never end, and the join below
    // would hang. A second call finds no listeners, so the destructor may follow an explicit Stop.
    // The gate stays open until Reset.
    Release();
    for (auto& [name, listener] : FImpl->FListeners) {
        listener->Server->stop();
        if (listener->Thread.joinable())
            listener->Thread.join();
    }
    FImpl->FListeners.clear();
}

int TLocalAgency::AddHttpsListener(const QString& name, const TTlsSettings& settings)
{
    return FImpl->AddListener(name, true, &settings);
}

int TLocalAgency::AddPlainListener() { return FImpl->AddListener(QString::fromLatin1(PlainListener), false, nullptr); }

// Reads the files before it locks, so handshakes are not held up and a failed load keeps the old
// certificate. The lock is declared last and released first, so the old certificate is freed
// outside it.
void TLocalAgency::SetTls(const QString& listener, const TTlsSettings& settings)
{
    TListener& l = FImpl->ListenerNamed(listener);
    TLoadedTls loaded;
    LoadTls(settings, loaded);
    std::lock_guard lock(l.TlsMutex);
    l.Settings.Swap(loaded);
}

int TLocalAgency::Port(const QString& listener) const { return FImpl->ListenerNamed(listener).Port; }

QString TLocalAgency::BaseUrl(const QString& listener) const { return FImpl->Url(listener, QString()); }

QString TLocalAgency::ServiceUrl(TAgencyService service, const QString& listener) const
{
    return FImpl->Url(listener, ServicePath(service));
}

QString TLocalAgency::DownloadUrl(const QString& name, const QString& listener) const
{
    return FImpl->Url(listener, "/download/" + name);
}

const TAgencyConfig& TLocalAgency::Config() const { return FImpl->FConfig; }

QByteArray TLocalAgency::ConnectivityPublicKey() const
{
    // The key belongs to FKeys and is not freed here. Without a key the result is empty, which
    // WriteProgramSettings reports as an error.
    EVP_PKEY* key = FImpl->FKeys.Connectivity();
    BIO* bio = key ? BIO_new(BIO_s_mem()) : nullptr;
    if (!bio)
        return {};
    QByteArray pem;
    if (PEM_write_bio_PUBKEY(bio, key) == 1) {
        char* data = nullptr;
        // The pointer leads into the BIO's own memory, so the bytes are copied before BIO_free.
        const long length = BIO_get_mem_data(bio, &data);
        pem = QByteArray(data, static_cast<qsizetype>(length));
    }
    BIO_free(bio);
    return pem;
}

void TLocalAgency::Enqueue(TAgencyOperation operation, TScriptedAnswer answer)
{
    std::lock_guard lock(FImpl->FMutex);
    FImpl->FQueues[static_cast<int>(operation)].push_back(std::move(answer));
}

void TLocalAgency::SetDownload(TAgencyDownload download)
{
    std::lock_guard lock(FImpl->FMutex);
    // A download of the same name is replaced.
    FImpl->FDownloads.insert(download.Name, download);
}

void TLocalAgency::Release()
{
    {
        // The flag is set under the lock, so a waiter that has just checked it and is about to
        // sleep cannot miss the signal.
        std::lock_guard lock(FImpl->FMutex);
        FImpl->FReleased = true;
    }
    FImpl->FChanged.notify_all();
}

// Counts answers and downloads waiting at this moment, over all listeners together. Answers false
// when fewer than count are held after the 30 seconds.
bool TLocalAgency::WaitUntilHeld(int count)
{
    std::unique_lock lock(FImpl->FMutex);
    return FImpl->FChanged.wait_for(lock, HeldWaitBound, [&] { return FImpl->FHeld >= count; });
}

QList<TAgencyRequest> TLocalAgency::Requests() const
{
    std::lock_guard lock(FImpl->FMutex);
    return FImpl->FRecord;
}

QList<TAgencyRequest> TLocalAgency::Requests(TAgencyOperation operation) const
{
    QList<TAgencyRequest> result;
    // Works on the copy that Requests() makes under its own lock; locking here as well would hang.
    for (const TAgencyRequest& request : Requests())
        if (request.Operation == operation)
            result.append(request);
    return result;
}

int TLocalAgency::Count(TAgencyOperation operation) const { return static_cast<int>(Requests(operation).size()); }

qint64 TLocalAgency::OversizedBytesSent() const { return FImpl->FOversizedSent; }

int TLocalAgency::TotalCount() const
{
    std::lock_guard lock(FImpl->FMutex);
    // Includes downloads and requests answered with a fault, which have no place in a count by
    // operation.
    return static_cast<int>(FImpl->FRecord.size());
}

void TLocalAgency::Reset()
{
    Release();
    {
        // Held answers leave before the gate closes again.
        std::unique_lock lock(FImpl->FMutex);
        FImpl->FChanged.wait_for(lock, HeldWaitBound, [this] { return FImpl->FHeld == 0; });
        // Answers with Hold wait again from here on.
        FImpl->FReleased = false;
        for (auto& queue : FImpl->FQueues)
            queue.clear();
        FImpl->FRecord.clear();
        FImpl->FOversizedSent = 0;
        FImpl->ResetDownloads();
    }
    // Only the main listener gets its configured certificate back, read anew from its files; the
    // others stay open with what they have. The check allows a Reset before Start, when
    // ListenerNamed would throw.
    if (FImpl->FListeners.count(QString::fromLatin1(MainListener)))
        SetTls(QString::fromLatin1(MainListener), FImpl->FConfig.Tls);
}

} // namespace QarnAgency
