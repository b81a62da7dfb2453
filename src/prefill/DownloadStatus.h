// What the download status page (324) shows of the last pre-fill run: one row per listed
// item of the configuration, and the report templates of the items worth printing.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct TDownloadStatusRow {
    QString SortKey;
    QString Description;
    QString Message;
};

// The rows of every item with a status that is shown in the summary, in document order.
QList<TDownloadStatusRow> DownloadStatusRows();
// The row of one item: its message and sort key by status, with the multiple-payer note.
TDownloadStatusRow PrefillStatusRow(const QString& id, const QString& description, const QString& errorMessage,
                                    int status);
// Two payment summaries of the item's stored segment with one payer ABN; false for an id
// without payment summaries or a missing segment.
bool HasMultiplePaymentSummary(const QString& id);
// Status 4 or 6 whose segment field held data from an earlier download.
bool HadDataEarlier(int status, const QString& segmentField);
// The report names of the items that brought data, in document order; an item that
// cannot be judged is logged (ERROR, PRINTING) and left out.
QStringList PrefillReportNames();

// Writes the downloaded data to the open return file (no progress display) unless the
// return is lodged or has no file yet.
void SaveDownloadedReturn();
