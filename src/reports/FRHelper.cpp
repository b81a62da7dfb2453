/*
 * Turns the field store into a report document and loads report templates. A TFRHelper fills one
 * TQarnData snapshot through its converter, and Serialize writes that snapshot as XML; loads made
 * later stay out of the document until Serialize runs again. LoadData does both steps for a set of
 * bits, and publishing the result is left to the caller. TReportBase ties a report to its own data
 * sets, and the two load functions fill a report from a named template.
 */
#include "reports/FRHelper.h"

#include "reports/DataSetHelper.h"

#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/ReturnPredicates.h"
#include "model/QarnConvert.h"
#include "model/QarnData.h"
#include "model/XMLSerializer.h"

namespace FRHelperUnit {

class TModelConverter final : public IReportConverter {
public:
    void LoadFromFieldsArray(TQarnData& data) override { FConvert.LoadFromFieldsArray(data); }
    void LoadCGTStuff(TQarnData& data) override { FConvert.LoadCGTStuff(data); }
    void LoadPrefillItemsFromFieldsArray(TQarnData& data) override { FConvert.LoadPrefillItemsFromFieldsArray(data); }
    void LoadInfoOnlyItemsFromFieldsArray(TQarnData& data) override { FConvert.LoadInfoOnlyItemsFromFieldsArray(data); }
    void LoadPersonalDataFromFieldsArray(TQarnData& data) override { FConvert.LoadPersonalDataFromFieldsArray(data); }

private:
    TQarnConvert FConvert;
};

} // namespace FRHelperUnit

std::unique_ptr<IReportConverter> CreateReportConverter()
{
    return std::make_unique<FRHelperUnit::TModelConverter>();
}

TFRHelper::TFRHelper(std::unique_ptr<IReportConverter> converter)
    : FReportData(std::make_unique<TQarnData>()),
      FConverter(converter ? std::move(converter) : CreateReportConverter())
{
}

TFRHelper::TFRHelper(bool, std::unique_ptr<IReportConverter> converter) : TFRHelper(std::move(converter))
{
    LoadAllData();
    LoadInformationOnlyData();
    LoadPrefillData();
    Serialize();
}

TFRHelper::~TFRHelper()
{
    // Worked out from the current page, not from a saved value, so the flag set by
    // LoadCGTSectionData is dropped when the interview is elsewhere.
    CGTModuleActive = PageInCGTRange(Global::PageIndex());
    FConverter.reset();
    FReportData.reset();
    // Emptying the document itself, not just dropping this reference, makes every other holder see
    // an empty one. The pointer is null when Serialize never ran.
    if (FQarnDataXML)
        FQarnDataXML->reset();
    FQarnDataXML.reset();
}

void TFRHelper::LoadAllData()
{
    FConverter->LoadFromFieldsArray(*FReportData);
}

void TFRHelper::LoadCGTSectionData()
{
    // Set before the load, which has to run in capital gains mode.
    CGTModuleActive = true;
    FConverter->LoadCGTStuff(*FReportData);
}

void TFRHelper::LoadPrefillData()
{
    FConverter->LoadPrefillItemsFromFieldsArray(*FReportData);
}

void TFRHelper::LoadInformationOnlyData()
{
    FConverter->LoadInfoOnlyItemsFromFieldsArray(*FReportData);
}

void TFRHelper::LoadPersonalData()
{
    FConverter->LoadPersonalDataFromFieldsArray(*FReportData);
}

void TFRHelper::Serialize()
{
    FQarnDataXML = SerializeData(*FReportData);
}

std::shared_ptr<pugi::xml_document> TFRHelper::SerializeData(TQarnData& data)
{
    TXMLSerializer serializer;
    serializer.SaveObject(&data);
    serializer.XMLSettings().SetWellFormated(true);
    return serializer.GetXMLData();
}

void TFRHelper::FillGrid(ReportData::TGridBase& grid)
{
    ReportData::FillGrid(grid);
}

void TFRHelper::FillGridTags(ReportData::TGridTags& tags)
{
    ReportData::FillGridTags(tags);
}

void LoadData(TFRHelper& helper, int bits)
{
    // The loads add to one snapshot and the order matters: LoadAllData runs with CGTModuleActive
    // as it stood, while the loads after rdCGTSection run once that bit has set it.
    if (bits & rdAllData)
        helper.LoadAllData();
    if (bits & rdCGTSection)
        helper.LoadCGTSectionData();
    if (bits & rdPrefillItems)
        helper.LoadPrefillData();
    if (bits & rdInformationOnly)
        helper.LoadInformationOnlyData();
    if (bits & rdPersonalData)
        helper.LoadPersonalData();
    helper.Serialize();
}

TReportBase::TReportBase()
{
    // The finder keeps this object's address, so a TReportBase must stay where it was built; a
    // copy's report would still search the first object's data sets.
    FReport.SetDataSetFinder([this](const QString& name) { return FDataSets.Find(name); });
}

ReportData::TGridDataSet* TReportBase::Grid(const QString& number) const
{
    return FDataSets.Grid(QStringLiteral("Grid") + number);
}

QString ReportTitle()
{
    return QStringLiteral("Qarn %1").arg(2015);
}

void ReportLoad(TReport& report, const QString& name, bool start)
{
    report.LoadFromResource(name);
    report.PrepareReport(start);
    report.ShowProgress = false;
    report.ReportName = ReportTitle();
}

void ReportLoadSinglePage(TReport& report, const QString& name, int pageNumber, bool prepareReportNow)
{
    report.LoadFromResource(name);
    std::vector<TReportPage>& pages = report.Template().Pages;
    // Starts at 1, leaving Pages[0] as loaded. With pageNumber 2, Pages[2] is visible while
    // Pages[1] and Pages[3] are not; a number past the end hides them all. Visibility is set
    // before PrepareReport so that preparing can follow it.
    for (size_t index = 1; index < pages.size(); ++index)
        pages[index].Visible = int(index) == pageNumber;
    if (prepareReportNow)
        report.PrepareReport(true);
    report.ReportName = ReportTitle();
}
