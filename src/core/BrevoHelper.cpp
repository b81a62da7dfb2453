#include "core/BrevoHelper.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

#include <algorithm>
#include <array>
#include <sstream>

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
    void SerializeObject(const TBrevoObject&, pugi::xml_document&) override {}
    std::optional<bool> PassValidation() override { return std::nullopt; }
    void AddGridXMLNode(const QString&, pugi::xml_node) override {}
    void ReleaseSnapshot() override {}
};

NoServices noServices;
IBrevoServices* installed = nullptr;

bool IsTextNode(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// An element whose children are all text.
bool IsTextElement(pugi::xml_node node)
{
    if (node.type() != pugi::node_element || !node.first_child())
        return false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (!IsTextNode(child))
            return false;
    return true;
}

std::string ElementText(pugi::xml_node element)
{
    std::string text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        text += child.value();
    return text;
}

// Characters beyond ASCII in text content become character references; markup is left
// as it is (the writer escapes "<" and ">" in content, so a "<" always opens markup).
QString AsciiContent(const QString& text)
{
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; }))
        return text;
    QString out;
    out.reserve(text.size());
    bool inMarkup = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<'))
            inMarkup = true;
        else if (c == QLatin1Char('>'))
            inMarkup = false;
        if (inMarkup || c.unicode() < 128) {
            out += c;
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        }
        out += QStringLiteral("&#%1;").arg(uint(code));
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

    pugi::xml_document taxData;
    SerializeData(TaxDataObject, taxData);
    CopyXMLNodes(taxData.document_element(), brevoData);

    FillTaxFileStatus(brevoData.append_child("TaxFileStatus"));

    pugi::xml_node worksheets = brevoData.append_child("Worksheets");
    FillWorkSheetGridsXML(worksheets);
    FillOtherWorksheets(worksheets, WorksheetDataObject);

    for (const TBrevoObject* container : {&CGTWorksheetDataObject, &DepreciationWorksheetDataObject,
                                          &GovtSuperCoContributionDataObject, &RentalPropertyScheduleObject}) {
        pugi::xml_document document;
        SerializeData(*container, document);
        CopyXMLNodes(document.document_element(), brevoData);
    }
}

QString TBrevoHelper::SaveToXML() const
{
    std::ostringstream out;
    FBrevoDataXML.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    const std::string text = out.str();
    return BrevoHelperUnit::AsciiContent(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void TBrevoHelper::SerializeData(const TBrevoObject& object, pugi::xml_document& document)
{
    BrevoServices().SerializeObject(object, document);
}

void TBrevoHelper::CopyXMLNodes(pugi::xml_node source, pugi::xml_node target)
{
    for (pugi::xml_node child = source.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        pugi::xml_node copy = target.append_child(child.name());
        if (BrevoHelperUnit::IsTextElement(child))
            copy.text().set(BrevoHelperUnit::ElementText(child).c_str());
        else if (child.first_child())
            CopyXMLNodes(child, copy);
    }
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
    pugi::xml_document document;
    SerializeData(container, document);
    CopyXMLNodes(document.document_element().child(container.ClassName), node);
}
