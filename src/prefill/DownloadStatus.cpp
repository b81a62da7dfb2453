/*
 * Turns the pre-fill status kept on each DataItem of the screen configuration into the rows of a
 * download summary and the list of reports to print. Both lists walk the same Prefill node, but
 * each has its own rules for which items to show and how to take an unreadable status. For a row
 * with downloaded data, the stored message segment is also searched for payers that occur twice.
 * For a failed download, the report list asks whether the segment held data earlier. A separate
 * function saves the open return, unless it has been lodged or has no file name.
 */
#include "prefill/DownloadStatus.h"

#include "prefill/PrefillApplier.h"
#include "prefill/PrefillSection.h"

#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/LogManager.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"

#include <memory>
#include <stdexcept>

namespace DownloadStatusUnit {

struct TSummarySegment {
    const char* Id;
    int Field;
    const char* Element;
};

// An id outside this table never gets the note about several summaries from one payer.
const TSummarySegment SummarySegments[] = {
    {"DINB", 2406, "IndividualNonBusinessPaymentSummary"},
    {"FEI", 2855, "ForeignEmploymentIncomePaymentSummary"},
    {"EMP", 2437, "EmploymentTerminationPaymentSummary"},
    {"SLS", 2438, "NonGovtSuperLumpSumPaymentSummary"},
    {"PEN", 2434, "NonGovtSuperPensionPaymentSummary"},
    {"DVLP", 2726, "BusinessAndPersonalServiceIncomePaymentSummary"},
};

const QString MultiplePayerNote = QStringLiteral(". Multiple PAYG payment summaries from the same payer were found.");

// A status read as a number; an empty or unreadable text cannot be judged.
int StatusOf(const QString& text)
{
    bool ok = false;
    const int status = text.trimmed().toInt(&ok);
    // PrefillReportNames catches this for each item, so one bad status costs only its own report.
    if (!ok)
        throw std::runtime_error("'" + text.toStdString() + "' is not a valid integer value");
    return status;
}

} // namespace DownloadStatusUnit

bool HasMultiplePaymentSummary(const QString& id)
{
    using namespace DownloadStatusUnit;
    for (const TSummarySegment& segment : SummarySegments) {
        if (id != QLatin1String(segment.Id))
            continue;
        // The summaries gathered below are plain pointers into this object, so it must outlive the
        // search.
        const std::unique_ptr<TSoapObject> stored = LoadMessageSegment(segment.Field);
        if (!stored)
            return false;
        const int index = stored->Type().IndexOf(QLatin1String(segment.Element));
        if (index < 0)
            return false;
        const TSoapValue& value = stored->Value(index);
        QList<const TSoapObject*> summaries;
        // The element may hold a single object or a list of items; both go into one list so the
        // search need not tell them apart.
        if (value.Object)
            summaries << value.Object.get();
        for (const std::unique_ptr<TSoapObject>& item : value.Items)
            if (item)
                summaries << item.get();
        QStringList seen;
        for (const TSoapObject* summary : summaries) {
            const QString abn = PrefillMemberText(*summary, "PayerABN");
            // Summaries without an ABN are passed over, or two blanks would count as the same
            // payer.
            if (abn.isEmpty())
                continue;
            // The first repeat settles it: for payers A, B, A the third summary returns true.
            if (seen.contains(abn))
                return true;
            seen << abn;
        }
        return false;
    }
    return false;
}

TDownloadStatusRow PrefillStatusRow(const QString& id, const QString& description, const QString& errorMessage,
                                    int status)
{
    TDownloadStatusRow row;
    row.Description = description;
    // The sort keys do not follow the status numbers: downloaded data (1) comes first, then
    // updated data (3), no update (2) and the failures with their own message (4 and 6), while 0
    // and 5 share the last key. An unknown status leaves message and key empty.
    switch (status) {
    case 0:
        row.Message = QStringLiteral("No data available");
        row.SortKey = QStringLiteral("5");
        break;
    case 1:
        // Matched on the description shown to the user, so rewording it in the configuration would
        // bring back the plain message.
        row.Message = description == QLatin1String("Baby bonus")
                          ? QStringLiteral("Data downloaded. Not available for preview or print")
                          : QStringLiteral("Data downloaded");
        row.SortKey = QStringLiteral("1");
        break;
    case 2:
        row.Message = QStringLiteral("No updated data available");
        row.SortKey = QStringLiteral("3");
        break;
    case 3:
        row.Message = QStringLiteral("Updated data downloaded");
        row.SortKey = QStringLiteral("2");
        break;
    case 4:
    case 6:
        row.Message = errorMessage;
        row.SortKey = QStringLiteral("4");
        break;
    case 5:
        row.Message = QStringLiteral("Data integrity error");
        row.SortKey = QStringLiteral("5");
        break;
    default:
        break;
    }
    // The note starts with a full stop because it is joined to a message that has none: "Data
    // downloaded. Multiple PAYG payment summaries...".
    if (status >= 1 && status <= 3 && HasMultiplePaymentSummary(id))
        row.Message += DownloadStatusUnit::MultiplePayerNote;
    return row;
}

QList<TDownloadStatusRow> DownloadStatusRows()
{
    QList<TDownloadStatusRow> rows;
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const TQarnXMLNode prefill = config->FindNode(QStringLiteral("Prefill"));
    if (!prefill)
        return rows;
    for (const TQarnXMLNode& item : prefill.Children(QStringLiteral("DataItem"))) {
        const QString status = item.Attribute(QStringLiteral("prefillStatus"));
        // An item is shown unless the attribute is exactly "false", so one without it appears.
        // PrefillReportNames is stricter and wants "true", in upper or lower case.
        if (status.isEmpty() || item.Attribute(QStringLiteral("showInSummaryScreen")) == QLatin1String("false"))
            continue;
        // An unreadable status becomes 0 here and shows as "No data available", where the report
        // list would log it and leave the item out.
        rows << PrefillStatusRow(item.Attribute(QStringLiteral("id")), item.Attribute(QStringLiteral("description")),
                                 item.Attribute(QStringLiteral("errorMessage")), status.toInt());
    }
    return rows;
}

// Tells whether a failed download (4 or 6) still has data from an earlier one. A blank or
// non-numeric segment field counts as no.
bool HadDataEarlier(int status, const QString& segmentField)
{
    if ((status != 4 && status != 6) || segmentField.isEmpty())
        return false;
    bool ok = false;
    const int field = segmentField.toInt(&ok);
    return ok && PrefillSegmentHadData(field);
}

QStringList PrefillReportNames()
{
    QStringList names;
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const TQarnXMLNode prefill = config->FindNode(QStringLiteral("Prefill"));
    if (!prefill)
        return names;
    for (const TQarnXMLNode& item : prefill.Children(QStringLiteral("DataItem"))) {
        // The try sits inside the loop so that a failing item is logged and the ones after it
        // still get their reports.
        try {
            const int status = DownloadStatusUnit::StatusOf(item.Attribute(QStringLiteral("prefillStatus")));
            // Status 5 counts as having brought data, although its row reads as an integrity
            // error; 0 does not.
            const bool brought = (status >= 1 && status <= 3) || status == 5 ||
                                 HadDataEarlier(status, item.Attribute(QStringLiteral("messageSegmentTag")));
            const QString className = item.Attribute(QStringLiteral("class"));
            if (!brought || item.Attribute(QStringLiteral("showInSummaryScreen")).compare("true", Qt::CaseInsensitive) != 0 ||
                className == QLatin1String("TRemindersPrefill"))
                continue;
            // The rental address report is listed only while field 2592 is ticked, whatever the
            // item's status.
            if (className == QLatin1String("TRentalPropAddrPrefill") && !FieldChecked(2592))
                continue;
            names << GetReportName(item, className);
        } catch (const std::exception& e) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::PRINTING, QString::fromUtf8(e.what()));
        }
    }
    return names;
}

void SaveDownloadedReturn()
{
    // A lodged return, or one that has no file name yet, is passed over silently, so the caller
    // gets no sign that nothing was saved.
    if (!FormLodged() && !CurrentFileName.isEmpty())
        SaveData(CurrentFileName, false, true);
}
