// One print job's data: the return snapshot built from the field store for the data
// bits asked, written as the report data document; and the report form that holds the
// report object and one instance of every report data set.
#pragma once

#include "reports/Report.h"
#include "reports/ReportDataBits.h"
#include "reports/ReportDataSets.h"

#include <pugixml.hpp>

#include <memory>

class TQarnData;

// The snapshot's five loads, as the helper reaches them.
class IReportConverter {
public:
    virtual ~IReportConverter() = default;
    virtual void LoadFromFieldsArray(TQarnData& data) = 0;
    virtual void LoadCGTStuff(TQarnData& data) = 0;
    virtual void LoadPrefillItemsFromFieldsArray(TQarnData& data) = 0;
    virtual void LoadInfoOnlyItemsFromFieldsArray(TQarnData& data) = 0;
    virtual void LoadPersonalDataFromFieldsArray(TQarnData& data) = 0;
};

// The model's converter.
std::unique_ptr<IReportConverter> CreateReportConverter();

class TFRHelper {
public:
    // An empty snapshot and no document until Serialize; nullptr: the model's converter.
    explicit TFRHelper(std::unique_ptr<IReportConverter> converter = nullptr);
    // All data, information-only data and pre-fill data, serialised (the flag is not
    // used: the data is always loaded).
    TFRHelper(bool preLoadData, std::unique_ptr<IReportConverter> converter = nullptr);
    // Puts the capital gains flag back from the interview's current page and empties
    // the document (and so the published one).
    ~TFRHelper();
    TFRHelper(const TFRHelper&) = delete;
    TFRHelper& operator=(const TFRHelper&) = delete;

    void LoadAllData();
    // In capital gains mode: the flag stays set until the helper goes.
    void LoadCGTSectionData();
    void LoadPrefillData();
    void LoadInformationOnlyData();
    void LoadPersonalData();
    void Serialize();
    static std::shared_ptr<pugi::xml_document> SerializeData(TQarnData& data);

    TQarnData& ReportData() { return *FReportData; }
    std::shared_ptr<pugi::xml_document> QarnDataXML() const { return FQarnDataXML; }

    static void FillGrid(ReportData::TGridBase& grid);
    static void FillGridTags(ReportData::TGridTags& tags);

private:
    std::unique_ptr<TQarnData> FReportData;
    std::unique_ptr<IReportConverter> FConverter;
    std::shared_ptr<pugi::xml_document> FQarnDataXML;
};

// Runs the loads of the bits set, in table order, then Serialize (also for no bit).
void LoadData(TFRHelper& helper, int bits);

// The report form of one job: never shown.
class TReportBase {
public:
    TReportBase();
    TReport& TaxReturnReport() { return FReport; }
    ReportData::TReportDataSets& DataSets() { return FDataSets; }
    // A grid data set by its field ("448", "894A"); nullptr for none.
    ReportData::TGridDataSet* Grid(const QString& number) const;
    ReportData::TGridTags& GridTags() const { return FDataSets.GridTags(); }

private:
    ReportData::TReportDataSets FDataSets;
    TReport FReport;
};

// The name every loaded report is given.
QString ReportTitle();
// Loads the template into the report and prepares it, clearing the pages prepared
// before when start is true, appending otherwise. Raises EReportTemplateError.
void ReportLoad(TReport& report, const QString& name, bool start);
// Loads the template and leaves only report page pageNumber (from 1) visible; prepares
// only when asked. Raises EReportTemplateError.
void ReportLoadSinglePage(TReport& report, const QString& name, int pageNumber, bool prepareReportNow);
