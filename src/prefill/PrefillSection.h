// The common ground of the pre-fill section handlers: the status of a section, the two
// interfaces a handler offers (data applied to the return, or data only shown), the
// judgement of the server's process messages, the lodgment reporting text, downloaded
// amounts, and the segment store that keeps responses and sections in return fields as
// XML text.
#pragma once

#include "prefill/QarnPrefillProxy.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

enum TPrefillStatus : uint8_t {
    psNoData = 0,
    psDataDownloaded = 1,
    psNoUpdatedDataAvailable = 2,
    psUpdatedDataDownloaded = 3,
    psPrefillError = 4,
    psDataIntegrityError = 5,
    psDataDisabled = 6,
};

// Return fields of the segment store.
constexpr int StoredResponseField = 2338;
constexpr int StoredPayloadField = 2391;

// A handler of downloaded return data (found on a handler by dynamic_cast).
class IPrefill {
public:
    virtual ~IPrefill() = default;
    // The section's lodgment reporting text.
    virtual QString Compare() = 0;
    // Stores the section's segment, removes what the previous download put into the
    // return and writes the downloaded values. May raise.
    virtual void Prefill() = 0;
    virtual void RemovePrefilledData() = 0;
    virtual TPrefillStatus PrefillStatus(const X52000* previous) = 0;
    // Moves the previous response's segment and its date into the current response.
    virtual void KeepPreviousData(X52000* previous) = 0;
};

// A handler of downloaded data that is only shown.
class IInformationOnly {
public:
    virtual ~IInformationOnly() = default;
    virtual TPrefillStatus GetPrefillStatus() = 0;
};

class TPrefillSection {
public:
    virtual ~TPrefillSection() = default;

    QString PrefillId;
    bool HasChanged = false;
    bool IsFromKVOService = false;

    // The response stays the caller's and must outlive the handler.
    void SetResponseData(X52000* response);
    X52000* Response() const { return FPrefillResponse; }

    // Whether the server's process messages stop the section: 0, 1, 4 or 6, the
    // deciding message's text in errorMessage. A comma list of prefixes takes the best.
    virtual TPrefillStatus ErrorExists(const QString& errorCodePrefix, QString& errorMessage) const;
    QString GetLodgementReportingString(const QString& prefillId, int totalCount, int modifiedCount, int deletedCount,
                                        int soleCount, int jointCount);
    // Some whole row of the grid in the list field has a source cell other than "0".
    static bool GridContainsDataOtherThanPrefill(int fieldNum, int sourceCol, int colCount);
    // Stores in the field the current payload (field 2391) with only the named element kept.
    static void SaveITRDataSegment(const QString& property, int fieldTag);
    // A downloaded amount's decimal text as a number, a zero as the entered zero; with
    // roundDown the whole number below. Raises EConvertError for no number.
    static double GetDouble(const QString& decimal, bool roundDown);

    TPrefillStatus GetErrorFromITRResponse(const QString& prefix, QString& message) const;
    TPrefillStatus TrumpErrorFromITRResponse(const QString& prefixes, QString& message) const;
    static int IndexOfArray(TPrefillStatus status, const QList<TPrefillStatus>& statuses);

protected:
    X52000* FPrefillResponse = nullptr;
};

// The segment store. Saving replaces the field's list text (a new list when it has
// none); a field of another kind is left as it is. Loading gives none for a field
// without a list or with an empty text; a text that does not read as the message raises
// EXMLError (a DOCTYPE, an entity or an oversized text never reads).
void SavePrefillDataToFieldsArray(const X52000& response);
std::unique_ptr<X52000> LoadPrefillDataFromFieldsArray();
void SaveMessageSegment(const TSoapObject& payload, int field);
std::unique_ptr<TSoapObject> LoadMessageSegment(int field);
// Stores the answer's payload in its field as SaveMessageSegment does, and keeps for the
// field's readers what reading that text gives, made without reading it where it can be.
// Until ReleaseAnswerPayload, the payload itself may stand for that: it must then stay
// alive and unmoved, and a change to it is made only through the message objects' own
// counted ways (see NoteSoapChange).
void SaveAnswerPayload(const TSoapObject& payload);
void ReleaseAnswerPayload() noexcept;
// The same segment for reading only: read once while the field keeps the same text.
std::shared_ptr<const TSoapObject> ReadMessageSegment(int field);
// One element of a stored segment for reading only, with what holds it; no value when
// the field holds no segment or the type has no such element. A section just cut from
// the stored answer is not read again: its element is the answer's own, which reads the
// same.
struct TSegmentElement {
    std::shared_ptr<const TSoapObject> Holder;
    const TSoapValue* Value = nullptr;
};
TSegmentElement ReadMessageSegmentElement(int field, const QString& name);
// The field's list text replaced by the text, line by line.
void StoreFieldText(int field, const QString& text);
// The field's list replaced by the lines (a new list when it has none).
void StoreFieldList(int field, const QStringList& lines);

// Fills the core's pre-fill hooks with readers over the segment store, so that the
// screens, the audit and the return snapshot read the stored segments.
void InstallPrefillSegmentStore();
