// A report template: the definition a report is prepared from, read from an XML
// resource under ":/qarn/reports/" (format in resources/reports/README.md). Lengths are
// millimetres.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

enum class TReportObjectKind { Text, Line, Frame, Check, Image };

enum class TTextAlign { Left, Center, Right };

struct TReportObject {
    TReportObjectKind Kind = TReportObjectKind::Text;
    QString Name;
    // Relative to its band.
    QRectF Rect;
    // The text with its [DataSet."Field"] expressions; for a check mark, the expression
    // whose value ticks it.
    QString Text;
    double FontSize = 9;
    bool Bold = false;
    TTextAlign Align = TTextAlign::Left;
    bool WordWrap = false;
    // The text is simple HTML (<b>, <i>, <br>).
    bool Html = false;
    // Decimals of a number value (-1: as it comes) and the pattern of a date value.
    int Decimals = -1;
    // A zero amount prints nothing, so an empty form box stays blank.
    bool BlankZero = false;
    // A wrapped text that needs more room than its box makes the box and its band taller.
    bool Stretch = false;
    // A value that stands for "not answered" (a count of -1): it prints nothing.
    QString Unanswered;
    QString DateFormat;
    double LineWidth = 0.2;
    // An image resource's name.
    QString Image;
    // The script handler run before the object prints (empty: none).
    QString BeforePrint;
    bool Visible = true;
};

enum class TBandKind { PageHeader, PageFooter, Master, Detail, DataHeader, DataFooter, Child, Summary };

struct TReportBand {
    TBandKind Kind = TBandKind::Master;
    QString Name;
    double Height = 0;
    // Master and detail bands: the data set by user name (empty: one record).
    QString DataSet;
    QString BeforePrint;
    bool Visible = true;
    // Data header shown again at the top of each new page of its band's records.
    bool ReprintOnNewPage = true;
    std::vector<TReportObject> Objects;
    // A data band's header, footer, child bands and detail bands; a child band of any
    // band follows it when it prints.
    std::vector<TReportBand> Bands;
};

enum class TPageOrientation { Portrait, Landscape };

struct TReportPage {
    QString Name;
    TPageOrientation Orientation = TPageOrientation::Portrait;
    // Of the portrait sheet (A4 unless given).
    double PaperWidth = 210;
    double PaperHeight = 297;
    double LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;
    bool Visible = true;
    std::vector<TReportBand> Bands;

    double Width() const { return Orientation == TPageOrientation::Landscape ? PaperHeight : PaperWidth; }
    double Height() const { return Orientation == TPageOrientation::Landscape ? PaperWidth : PaperHeight; }
};

// The preview's buttons a template asks for.
enum TPreviewButton : unsigned {
    pbPrint = 1u << 0,
    pbExport = 1u << 1,
    pbZoom = 1u << 2,
    pbFullScreen = 1u << 3,
    pbOutline = 1u << 4,
    pbThumbnails = 1u << 5,
    pbNavigator = 1u << 6,
    pbClose = 1u << 7,
    pbPageSetup = 1u << 8,
    pbEdit = 1u << 9,
    pbLoad = 1u << 10,
    pbSave = 1u << 11,
};

struct TReportTemplate {
    QString Name;
    unsigned PreviewButtons = pbPrint | pbExport | pbZoom | pbFullScreen | pbOutline | pbThumbnails | pbNavigator | pbClose;
    // No page for a report page whose data bands have no record.
    bool DoNotPrintIfEmpty = false;
    QStringList DataSets;
    // Index 0 is the data page (it holds nothing printed); report pages follow.
    std::vector<TReportPage> Pages;
};

// Thrown for a missing or unreadable template.
class EReportTemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The resource path of the template of that name, letter case ignored; empty for none.
QString FindReportTemplate(const QString& name);
// Reads a template (no document type, no entities); shared fragments are included by
// name from ":/qarn/reports/fragments/". Raises EReportTemplateError.
TReportTemplate ParseReportTemplate(const QByteArray& xml);
// The named template resource, parsed once per process; each call returns its own copy.
// Raises EReportTemplateError (a missing name is looked for again on the next call).
TReportTemplate LoadReportTemplate(const QString& name);
