// The update download: one HTTPS GET on a thread of its own, written to the file as it
// arrives, with the certificate check of the service connections. Progress goes to the
// receiver on the thread that made the object, at most once per whole percent, without
// the download waiting for it. A cancel makes the transfer abort at its next progress
// call; no socket is touched from another thread.
#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>
#include <cstdint>
#include <functional>

// ContentLength, Position and Percent; TotalDownloadtime and TimeLeft in days.
using TOnDownloadProgress = std::function<void(int64_t contentLength, int64_t position, int64_t percent,
                                               double totalDownloadtime, double timeLeft)>;

class TDownloadManager : public QThread {
public:
    // Read time-out, redirect bound.
    static constexpr long ReadTimeoutMs = 300000;
    static constexpr long MaxRedirects = 5;

    TDownloadManager(bool createSuspended, const QString& webAddress, const QString& completeFileName);
    // Waits for the thread to end.
    ~TDownloadManager() override;

    bool IsDownloadSuccess() const { return FIsDownloadSuccess.load(); }
    void SetOnDownloadProgress(TOnDownloadProgress receiver) { FOnDownloadProgress = std::move(receiver); }
    // The transfer aborts at its next progress call; the thread then ends with failure.
    void CancelDownload() { FCancelled.store(true); }
    bool IsCancelled() const { return FCancelled.load(); }

    // One progress call of the transfer (content length 0 or less: not known).
    void ProgressStep(int64_t contentLength, int64_t position);

protected:
    void run() override;

private:
    bool PerformDownload();

    QString FWebAddress;
    QString FCompleteFileName;
    std::atomic<bool> FIsDownloadSuccess{false};
    std::atomic<bool> FCancelled{false};
    TOnDownloadProgress FOnDownloadProgress;
    QDateTime FDownloadStarTime;
    int32_t FOldPercentage = 0;
};
