#include "core/BrevoHelper.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace BrevoHelperUnit {

constexpr TBrevoProperty taxDataProperties[] = {
    {"TaxCalculation", "TTaxCalculation"},
    {"Notes", "TNotesCollection"},
};

constexpr TBrevoProperty worksheetDataProperties[] = {
    {"EmploymentTerminationWorksheetOnly", "TEmploymentTerminationWorksheetOnlyCollection"},
    {"SuperLumpSumWorksheetOnly", "TSuperLumpSumWorksheetFormatted"},
    {"SuperIncomeStreamWorksheet", "TSuperIncomeStreamWorksheetCollection"},
    {"NonSuperAnnuityWorksheet", "TNonSuperAnnuityWorksheetCollection"},
    {"LowValuePool", "TLowValuePoolCollection"},
    {"DeductionforPPQ", "TDeductionforPPQCollection"},
    {"DeductionforPPQCostElement", "TDeductionforPPQCostElementCollection"},
    {"BusinessDeductionPP", "TBusinessDeductionPPCollection"},
    {"BusinessDeductionPPCostElement", "TBusinessDeductionPPCostElementCollection"},
    {"BusinessDeductionNPP", "TBusinessDeductionNPPCollection"},
    {"BusinessDeductionNPPCostElement", "TBusinessDeductionNPPCostElementCollection"},
    {"BusinessLongLifeSTSPool", "TBusinessLongLifeSTSPoolCollection"},
    {"BusinessSTSImmediateWriteOff", "TBusinessSTSImmediateWriteOffCollection"},
    {"BusinessGeneralSTSPool", "TBusinessGeneralSTSPoolCollection"},
    {"FMISIncome", "TFMISIncomeCollection"},
    {"FMISIncomeInitial", "TFMISIncomeInitialCollection"},
    {"FMISDeduction", "TFMISDeduction"},
    {"EmployeeShareScheme", "TEmployeeShareSchemeCollection"},
    {"NetRentalPropertyLossWorksheetOnly", "TNetRentalPropertyLossWorksheetOnly"},
    {"NetFinancialInvestmentLossWorksheetOnly", "TNetFinancialInvestmentLossWorksheetOnly"},
    {"ManagedFundsALL", "TManagedFundsALLCollection"},
};

constexpr TBrevoProperty cgtWorksheetDataProperties[] = {
    {"CGTAssReg", "TCGTAssRegCollection"},
    {"CGTEarnoutArrangementWS", "TCGTEarnoutArrangementWSCollection"},
    {"CGTChoiceTable", "TCGTChoiceTableCollection"},
    {"CGTNonAssWorksheet", "TCGTNonAssWorksheetCollection"},
    {"CGTWorksheet", "TCGTWorksheetCollection"},
    {"CGTSimpleWorksheet", "TCGTSimpleWorksheetCollection"},
    {"CGTShortForm", "TCGTShortFormCollection"},
};

constexpr TBrevoProperty depreciationWorksheetDataProperties[] = {
    {"DepreciationBusiness", "TDepreciationCollection"},
    {"DepreciationDeduction", "TDepreciationCollection"},
    {"DepreciationRental", "TDepreciationRentalCollection"},
};

constexpr TBrevoProperty govtSuperCoContributionDataProperties[] = {
    {"SuperCoContributionALL", "TSuperCoContributionALLCollection"},
};

constexpr TBrevoProperty rentalPropertyScheduleProperties[] = {
    {"RentalProperty", "TRentalPropertyCollection"},
};

constexpr const char* gridNames[] = {
    "Grid2430", "Grid405",  "Grid401",  "Grid402",  "Grid102",  "Grid403",  "Grid2712", "Grid2713", "Grid2714",
    "Grid2715", "Grid409",  "Grid508",  "Grid894A", "Grid894B", "Grid895B", "Grid895A", "Grid466",  "Grid474",
    "Grid380",  "Grid425",  "Grid426",  "Grid582",  "Grid433",  "Grid839",  "Grid441",  "Grid442",  "Grid1394",
    "Grid444",  "Grid2747", "Grid807",  "Grid844",  "Grid2630", "Grid2631", "Grid2640", "Grid429",  "Grid554",
    "Grid556",  "Grid558",  "Grid560",  "Grid449",  "Grid450",  "Grid564",  "Grid566",  "Grid568",  "Grid570",
    "Grid572",  "Grid453",  "Grid830",  "Grid2711", "Grid459",  "Grid461",  "Grid516",  "Grid2662", "Grid509",
    "Grid408",  "Grid813",  "Grid492",  "Grid500",  "Grid480",  "Grid481",  "Grid447",  "Grid448",  "Grid847",
};

// Until the model, validation and reports are installed the document holds only what
// the field store gives.
class NoServices final : public IBrevoServices {
public:
    void LoadSnapshot() override {}
    void SerializeObject(const TBrevoObject&, pugi::xml_node) override {}
    std::optional<bool> PassValidation() override { return std::nullopt; }
    void AddGridXMLNode(const QString&, pugi::xml_node) override {}
    void ReleaseSnapshot() override {}
};

NoServices noServices;
IBrevoServices* installed = nullptr;

struct ByteWriter final : pugi::xml_writer {
    QByteArray& Bytes;
    explicit ByteWriter(QByteArray& bytes) : Bytes(bytes) {}
    void write(const void* data, size_t size) override { Bytes.append(static_cast<const char*>(data), qsizetype(size)); }
};

// The first byte beyond ASCII from at, or end. Eight bytes are tested at a time: the
// block is mostly ASCII and as long as the return file.
const char* FirstWide(const char* at, const char* end)
{
    for (; end - at >= 8; at += 8) {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (at != end && uchar(*at) < 128)
        ++at;
    return at;
}

// Characters beyond ASCII in the UTF-8 text become character references; markup is only
// our own ASCII names, so every such character stands in content (the writer escapes
// "<" and ">" there).
QByteArray AsciiContent(const QByteArray& utf8)
{
    const char* wide = FirstWide(utf8.cbegin(), utf8.cend());
    if (wide == utf8.cend())
        return utf8;
    const qsizetype start = wide - utf8.cbegin();
    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / 16);
    out.append(utf8.constData(), start);
    const QString rest = QString::fromUtf8(utf8.constData() + start, utf8.size() - start);
    for (const char32_t code : rest.toUcs4()) {
        if (code < 128) {
            out.append(char(code));
        } else {
            out.append("&#");
            out.append(QByteArray::number(uint(code)));
            out.append(';');
        }
    }
    return out;
}

} // namespace BrevoHelperUnit

const TBrevoObject TaxDataObject{"TTaxData", BrevoHelperUnit::taxDataProperties};
const TBrevoObject WorksheetDataObject{"TWorksheetData", BrevoHelperUnit::worksheetDataProperties};
const TBrevoObject CGTWorksheetDataObject{"TCGTWorksheetData", BrevoHelperUnit::cgtWorksheetDataProperties};
const TBrevoObject DepreciationWorksheetDataObject{"TDepreciationWorksheetData",
                                                   BrevoHelperUnit::depreciationWorksheetDataProperties};
const TBrevoObject GovtSuperCoContributionDataObject{"TGovtSuperCoContributionData",
                                                     BrevoHelperUnit::govtSuperCoContributionDataProperties};
const TBrevoObject RentalPropertyScheduleObject{"TRentalPropertySchedule",
                                                BrevoHelperUnit::rentalPropertyScheduleProperties};

std::span<const char* const> BrevoGridNames()
{
    return BrevoHelperUnit::gridNames;
}

void InstallBrevoServices(IBrevoServices* services)
{
    BrevoHelperUnit::installed = services;
}

IBrevoServices& BrevoServices()
{
    return BrevoHelperUnit::installed ? *BrevoHelperUnit::installed : BrevoHelperUnit::noServices;
}

TBrevoHelper::TBrevoHelper()
{
    pugi::xml_node declaration = FBrevoDataXML.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    try {
        LoadAllData();
    } catch (...) {
        ReleaseSnapshot();
        throw;
    }
}

TBrevoHelper::~TBrevoHelper()
{
    ReleaseSnapshot();
}

void TBrevoHelper::ReleaseSnapshot() noexcept
{
    if (!FSnapshotLoaded)
        return;
    FSnapshotLoaded = false;
    try {
        BrevoServices().ReleaseSnapshot();
    } catch (...) {
        // Nothing is left to tell; the document is built or being dropped.
    }
}

void TBrevoHelper::LoadAllData()
{
    IBrevoServices& services = BrevoServices();
    FSnapshotLoaded = true;
    services.LoadSnapshot();

    pugi::xml_node brevoData = FBrevoDataXML.append_child("BrevoData");
    SerializeData(TaxDataObject, brevoData);

    FillTaxFileStatus(brevoData.append_child("TaxFileStatus"));

    pugi::xml_node worksheets = brevoData.append_child("Worksheets");
    FillWorkSheetGridsXML(worksheets);
    FillOtherWorksheets(worksheets, WorksheetDataObject);

    for (const TBrevoObject* container : {&CGTWorksheetDataObject, &DepreciationWorksheetDataObject,
                                          &GovtSuperCoContributionDataObject, &RentalPropertyScheduleObject})
        SerializeData(*container, brevoData);
}

void TBrevoHelper::AppendAsciiText(QByteArray& out) const
{
    const qsizetype start = out.size();
    BrevoHelperUnit::ByteWriter writer(out);
    FBrevoDataXML.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    const char* wide = BrevoHelperUnit::FirstWide(out.cbegin() + start, out.cend());
    if (wide == out.cend())
        return;
    const qsizetype from = wide - out.cbegin();
    const QByteArray ascii = BrevoHelperUnit::AsciiContent(out.mid(from));
    out.truncate(from);
    out.append(ascii);
}

QByteArray TBrevoHelper::SaveToAsciiBytes() const
{
    QByteArray text;
    AppendAsciiText(text);
    return text;
}

QString TBrevoHelper::SaveToXML() const
{
    return QString::fromLatin1(SaveToAsciiBytes());
}

void TBrevoHelper::SerializeData(const TBrevoObject& object, pugi::xml_node parent)
{
    BrevoServices().SerializeObject(object, parent);
}

void TBrevoHelper::FillTaxFileStatus(pugi::xml_node node)
{
    node.append_child("IsLodged").text().set(IsNotNULL(LodgmentReferenceField) ? "true" : "false");
    if (const std::optional<bool> passed = BrevoServices().PassValidation())
        node.append_child("HasValidationErrors").text().set(*passed ? "false" : "true");
}

void TBrevoHelper::FillWorkSheetGridsXML(pugi::xml_node node)
{
    for (const char* grid : BrevoGridNames())
        BrevoServices().AddGridXMLNode(QString::fromLatin1(grid), node);
}

void TBrevoHelper::FillOtherWorksheets(pugi::xml_node node, const TBrevoObject& container)
{
    // The container's properties stand directly under node, without its own element.
    SerializeData(container, node);
    pugi::xml_node element = node.last_child();
    if (!element || std::strcmp(element.name(), container.ClassName) != 0)
        return;
    while (pugi::xml_node child = element.first_child())
        node.insert_move_before(child, element);
    node.remove_child(element);
}
