// The check boxes of the two print screens (the print selection and the information-only
// data): one box per printable item, its template kept with it, its text green while it
// is checked; the downloaded items come from the return's pre-fill configuration.
// And the print job of the print selection, behind slots that tests replace.
#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QRgb>

#include <functional>
#include <memory>

class QWidget;
class TTaxCheckBox;

namespace PrintItemColours {
constexpr QRgb Checked = 0xFF5AB327;
constexpr QRgb Unchecked = 0xFF000000;
} // namespace PrintItemColours

// One DataItem of the pre-fill configuration as the print screens read it.
struct TConfigItem {
    QString ClassName;
    QString Description;
    QString ReportName;
    // Items of "Prefill".
    QString PrefillStatus;
    QString MessageSegmentTag;
    bool ShowInSummaryScreen = false;
    // Items of "InformationOnly".
    bool HasData = false;
    bool Reviewed = false;
};

// The DataItem children of "Prefill" or of "InformationOnly", in order.
QList<TConfigItem> PrefillConfigItems();
QList<TConfigItem> InformationOnlyConfigItems();

// A box for an item placed in the panel: bold Arial at the size, the template in
// its additional information, its spoken text its text, its colour following its state
// (also when a program changes it).
TTaxCheckBox* NewItemBox(QWidget& panel, const QString& name, const QString& text, const QString& templateName,
                         const QRect& place, int fontSize);
void SetItemColour(TTaxCheckBox& box);
// Enabled, checked and coloured together.
void SetItemState(TTaxCheckBox& box, bool checked, bool enabled);
// The item boxes of the panel, in the order they were made.
QList<TTaxCheckBox*> ItemBoxes(const QWidget& panel);
// Every box of the panel checked exactly when it is enabled.
void SelectAll(QWidget& panel);
void DeSelectAll(QWidget& panel);

// One print of the print selection: the templates loaded one after another into one
// report over one snapshot of the return, then shown in the preview.
class IPrintSelectionJob {
public:
    virtual ~IPrintSelectionJob() = default;
    // Loads and prepares the template; start clears the pages prepared before. Raises
    // when the template cannot be loaded or prepared.
    virtual void Load(const QString& templateName, bool start) = 0;
    // Points the report's grid data sets ("448", "894A") at their list fields.
    virtual void FillGrids(const QStringList& gridNumbers) = 0;
    virtual void FillGridTags() = 0;
    // The capital gains data of the record open in the scratch fields into the snapshot.
    virtual void LoadCGTSectionData() = 0;
    // The prepared report in the preview window (modal).
    virtual void Show() = 0;
};

// The report job: one report form and a snapshot of all data, information-only and
// pre-fill data, published as the report data while the job lives.
std::unique_ptr<IPrintSelectionJob> NewReportPrintJob();

struct TPrintSelectionHooks {
    std::function<std::unique_ptr<IPrintSelectionJob>()> NewJob = &NewReportPrintJob;
};

// The installed slots (the report job until replaced); assign TPrintSelectionHooks() to
// put the report job back.
TPrintSelectionHooks& PrintSelectionHooks();
