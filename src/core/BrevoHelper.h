// The "BrevoData" document: a self-contained XML summary of the return (tax
// calculation and notes, lodged and valid state, every grid and worksheet collection)
// embedded in the return file on request. The program never reads it back.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <pugixml.hpp>

#include <optional>
#include <span>

// One published property of an object that the serializer writes: its element name
// and the class of the section of the return snapshot it refers to.
struct TBrevoProperty {
    const char* Name;
    const char* ClassName;
};

// An object written through the serializer: the element is named after the class and
// holds one element per property, in declaration order. Every property refers to the
// snapshot's section of the same name.
struct TBrevoObject {
    const char* ClassName;
    std::span<const TBrevoProperty> Properties;
};

extern const TBrevoObject TaxDataObject;                 // TTaxData
extern const TBrevoObject WorksheetDataObject;           // TWorksheetData
extern const TBrevoObject CGTWorksheetDataObject;        // TCGTWorksheetData
extern const TBrevoObject DepreciationWorksheetDataObject; // TDepreciationWorksheetData
extern const TBrevoObject GovtSuperCoContributionDataObject; // TGovtSuperCoContributionData
extern const TBrevoObject RentalPropertyScheduleObject;  // TRentalPropertySchedule

// The report grid data sets written under "Worksheets", in document order.
std::span<const char* const> BrevoGridNames();

// What the document needs of the return object model, the validation and the reports.
// Those libraries install the real services at start-up; until then the document holds
// only what the field store gives (the lodged state and the empty frame).
class IBrevoServices {
public:
    virtual ~IBrevoServices() = default;
    // A fresh return snapshot filled from the field store; called first, once per document.
    virtual void LoadSnapshot() = 0;
    // Appends the object's element (named after its class, one element per property)
    // under parent, with elements and their texts only: no attributes, comments or text
    // mixed with elements. Appends nothing when the object cannot be written.
    virtual void SerializeObject(const TBrevoObject& object, pugi::xml_node parent) = 0;
    // The full validation (every pass): whether the error list is empty afterwards;
    // nothing when no validation is available.
    virtual std::optional<bool> PassValidation() = 0;
    // Fills the grid data set from its list field and appends its grid element to node.
    virtual void AddGridXMLNode(const QString& gridName, pugi::xml_node node) = 0;
    // Drops the snapshot; called last, also after a failure.
    virtual void ReleaseSnapshot() = 0;
};

// nullptr puts back the default, which adds nothing.
void InstallBrevoServices(IBrevoServices* services);
IBrevoServices& BrevoServices();

class TBrevoHelper {
public:
    // Builds the whole document; raises whatever the services raise.
    TBrevoHelper();
    ~TBrevoHelper();
    TBrevoHelper(const TBrevoHelper&) = delete;
    TBrevoHelper& operator=(const TBrevoHelper&) = delete;

    void LoadAllData();
    // The document as text. Characters beyond ASCII are written as character
    // references, so the text reads the same whatever single-byte code it travels in.
    QString SaveToXML() const;
    const pugi::xml_document& Document() const { return FBrevoDataXML; }

    // The document as the return file's block holds it: ASCII bytes, in which characters
    // beyond ASCII are character references.
    QByteArray SaveToAsciiBytes() const;
    // The same bytes appended to out.
    void AppendAsciiText(QByteArray& out) const;

    static void SerializeData(const TBrevoObject& object, pugi::xml_node parent);
    void FillTaxFileStatus(pugi::xml_node node);
    void FillWorkSheetGridsXML(pugi::xml_node node);
    void FillOtherWorksheets(pugi::xml_node node, const TBrevoObject& container);

private:
    void ReleaseSnapshot() noexcept;

    pugi::xml_document FBrevoDataXML;
    bool FSnapshotLoaded = false;
};
