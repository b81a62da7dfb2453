/*
 * Downloads one https address into a file on a separate thread. PerformDownload sets up a libcurl
 * transfer whose callbacks share a TTransfer: Write stores the blocks, and Progress hands the byte
 * counts to ProgressStep, which posts rising percentages to the owner's thread. Both callbacks
 * check for a cancel and can end the transfer early.
 */
#include "online/DownloadManager.h"

#include "online/ServerCertificateCheck.h"

#include "platform/net/CurlLibrary.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>

namespace DownloadManagerUnit {

constexpr double MsecsPerDay = 24.0 * 60 * 60 * 1000;

struct TTransfer {
    TDownloadManager* Owner;
    QFile* File;
};

size_t Write(char* data, size_t size, size_t count, void* context)
{
    auto* transfer = static_cast<TTransfer*>(context);
    // A count other than the one offered makes libcurl stop with a write error, which serves for a
    // cancel and for a short write to disk alike.
    if (transfer->Owner->IsCancelled())
        return 0;
    const qint64 length = qint64(size * count);
    return transfer->File->write(data, length) == length ? size_t(length) : 0;
}

int Progress(void* context, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<TTransfer*>(context);
    // Non-zero aborts the transfer. libcurl also calls this while no data arrives, so a cancel
    // takes effect during a stall.
    if (transfer->Owner->IsCancelled())
        return 1;
    transfer->Owner->ProgressStep(int64_t(total), int64_t(now));
    return 0;
}

} // namespace DownloadManagerUnit

TDownloadManager::TDownloadManager(bool createSuspended, const QString& webAddress, const QString& completeFileName)
    : FWebAddress(webAddress), FCompleteFileName(completeFileName)
{
    if (!createSuspended)
        start();
}

TDownloadManager::~TDownloadManager() { wait(); }

void TDownloadManager::run() { FIsDownloadSuccess.store(PerformDownload()); }

void TDownloadManager::ProgressStep(int64_t contentLength, int64_t position)
{
    // libcurl reports a total of 0 while the size is unknown; no percentage can be worked out
    // then.
    if (contentLength <= 0)
        return;
    const int64_t percent = 100 * position / contentLength;
    // Of 1000 bytes, position 250 gives 25 percent; 259 gives 25 again and is not reported.
    if (percent <= FOldPercentage)
        return;
    FOldPercentage = int32_t(percent);
    const double elapsed = double(FDownloadStarTime.msecsTo(QDateTime::currentDateTimeUtc())) / DownloadManagerUnit::MsecsPerDay;
    // Times are fractions of a day. A quarter of the bytes after 10 seconds gives a total of 40
    // seconds, with 30 left.
    const double total = position > 0 ? elapsed * double(contentLength) / double(position) : 0.0;
    const double left = double(contentLength - position) / double(contentLength) * total;
    if (!FOnDownloadProgress)
        return;
    // To the thread that owns this object, without waiting.
    TOnDownloadProgress receiver = FOnDownloadProgress;
    // The lambda holds copies because it runs after this call has returned; Qt drops it if this
    // object is destroyed first.
    QMetaObject::invokeMethod(
        this, [receiver, contentLength, position, percent, total, left] { receiver(contentLength, position, percent, total, left); },
        Qt::QueuedConnection);
}

bool TDownloadManager::PerformDownload()
{
    using namespace DownloadManagerUnit;
    FDownloadStarTime = QDateTime::currentDateTimeUtc();
    QFile file(FCompleteFileName);
    // An existing file is emptied here, before the transfer is known to work.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Without libcurl the download fails like any other; the connectivity check before it
    // has already raised the reason through the service calls.
    const TCurlLibrary* library = nullptr;
    try {
        library = &CurlLibrary();
    } catch (const ETransportError&) {
        return false;
    }
    CURL* curl = library->EasyInit();
    if (!curl)
        return false;
    // libcurl keeps this address, so the struct must live until EasyPerform returns.
    TTransfer transfer{this, &file};
    const TCertificateCheck check = HttpSSLVerifyPeerPatching;
    const QByteArray url = FWebAddress.toUtf8();
    library->EasySetopt(curl, CURLOPT_URL, url.constData());
    // Only https, also after a redirect: the certificate check covers every hop.
    library->EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    library->EasySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    library->EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    library->EasySetopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    library->EasySetopt(curl, CURLOPT_NOPROXY, "*");
    // Without this the body of an HTTP error such as 404 would be stored as a successful download.
    library->EasySetopt(curl, CURLOPT_FAILONERROR, 1L);
    library->EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Less than one byte per second for the whole read timeout ends the transfer; its total length
    // has no limit here.
    library->EasySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    library->EasySetopt(curl, CURLOPT_LOW_SPEED_TIME, ReadTimeoutMs / 1000);
    ApplySafeTls(curl, &check);
    library->EasySetopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    library->EasySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    library->EasySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    library->EasySetopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    library->EasySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode result = library->EasyPerform(curl);
    library->EasyCleanup(curl);
    // QFile buffers its writes, so a full disk may show only at this flush.
    const bool written = file.flush();
    file.close();
    return result == CURLE_OK && written && !IsCancelled();
}
