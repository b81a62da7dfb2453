// The report object: a loaded template bound to the report form's data sets, prepared
// into pages. A prepared page is a display list in millimetres that one painting
// routine puts on a PDF, a printer or the preview.
#pragma once

#include "reports/ReportTemplate.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <vector>

class TReportDataSet;

struct TPreparedItem {
    TReportObjectKind Kind = TReportObjectKind::Text;
    QRectF Rect; // on the page
    QString Text;
    double FontSize = 9;
    bool Bold = false;
    TTextAlign Align = TTextAlign::Left;
    bool WordWrap = false;
    bool Html = false;
    double LineWidth = 0.2;
    bool Checked = false;
    QString Image;
    // The text before the total page count was known ("[TotalPages#]" kept).
    QString PendingText;
};

struct TPreparedPage {
    double Width = 210;
    double Height = 297;
    TPageOrientation Orientation = TPageOrientation::Portrait;
    std::vector<TPreparedItem> Items;
};

// What a before-print handler may see and change.
struct TScriptContext {
    // The object or band about to print (a copy: changes last for this print only).
    TReportObject* Object = nullptr;
    TReportBand* Band = nullptr;
    // A value of the current record of the data band being printed.
    std::function<QVariant(const QString& field)> Value;
    // The page's free space below the current position, and that position.
    double FreeSpace = 0;
    double* CursorY = nullptr;
};

using TScriptHandler = void (*)(TScriptContext& context);
// The handler registered under that name (exact case); nullptr for none. The registry
// is closed: templates can only name handlers built into the program.
TScriptHandler FindScriptHandler(const QString& name);

class TReport {
public:
    // Finds a data set of the report form by user name (letter case ignored).
    using TDataSetFinder = std::function<TReportDataSet*(const QString& userName)>;

    void SetDataSetFinder(TDataSetFinder finder) { FFinder = std::move(finder); }

    // Replaces the definition (design, data sets, options) and binds its data sets.
    void LoadFromTemplate(TReportTemplate reportTemplate);
    // The named template resource; raises EReportTemplateError.
    void LoadFromResource(const QString& name);
    TReportTemplate& Template() { return FTemplate; }
    const TReportTemplate& Template() const { return FTemplate; }
    // The data set a template name is bound to; nullptr for an unbound name.
    TReportDataSet* BoundDataSet(const QString& userName) const;

    // Prepares the visible report pages, after the pages prepared before when
    // clearLastReport is false.
    void PrepareReport(bool clearLastReport = true);
    const std::vector<TPreparedPage>& PreparedPages() const { return FPages; }
    void ClearPreparedPages() { FPages.clear(); }

    QString ReportName;
    bool ShowProgress = true;

private:
    friend class TReportPreparer;
    TReportTemplate FTemplate;
    std::vector<std::pair<QString, TReportDataSet*>> FBound;
    TDataSetFinder FFinder;
    std::vector<TPreparedPage> FPages;
};

// One line per prepared page and per item: kind, rectangle in mm, text. The golden
// form of template tests.
QString DumpPreparedPages(const std::vector<TPreparedPage>& pages);
