/*
 * Lays a report template out as prepared pages of positioned items. Loading a template binds its
 * data set names through the finder, so the finder has to be set before. PrepareReport then runs
 * one TReportPreparer for each visible template page after the first; it walks the bands, breaks
 * pages, fills expressions from the bound data sets and appends to the report's page list. The
 * page total is known only at the end, so texts that show it carry a mark until the last step
 * replaces it. DumpPreparedPages writes the result as text.
 */
#include "reports/Report.h"

#include "reports/ReportDataSet.h"
#include "reports/ReportPainter.h"

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <optional>

namespace ReportUnit {

// Stands in a prepared text until the number of pages is known. Expand puts it there, Emit keeps a
// copy of the text in PendingText, and PrepareReport replaces it.
const QString TotalPagesMark = QStringLiteral("[TotalPages#]");

// The text of a date that was never set (day 0).
const QString EmptyDate = QStringLiteral("30/12/1899");

// Turns a data set value into the text an object shows. The tests for blank come first, before
// formatting by type, so an unset date or an unwanted zero never reaches a number or date picture.
QString FormatValue(const QVariant& value, const TReportObject& object)
{
    // A value stays invalid when its data set is not bound or does not set it, and then prints as
    // blank.
    if (!value.isValid() || value.isNull())
        return QString();
    // The trimmed copy serves the comparisons only; text that passes them is returned with its
    // spaces.
    const QString shown = value.toString().trimmed();
    if (shown == EmptyDate || (!object.Unanswered.isEmpty() && shown == object.Unanswered))
        return QString();
    if (object.BlankZero) {
        bool number = false;
        // Thousands commas are removed first because the value may be text: "0.00" and 0.0 are
        // both blanked, while "1,250" reads as 1250 and stays. The test is for exactly 0, so an
        // amount of 0.001 is not blanked even if the picture rounds it.
        const double amount = QLocale::c().toDouble(value.toString().remove(QLatin1Char(',')), &number);
        if (number && amount == 0)
            return QString();
    }
    if (value.typeId() == QMetaType::Double) {
        // Decimals 2 gives the picture "#,##0.00" and 0 gives "#,##0"; a negative value means no
        // picture, and FloatToStr decides the digits.
        if (object.Decimals >= 0) {
            QString picture = QStringLiteral("#,##0");
            if (object.Decimals > 0)
                picture += QLatin1Char('.') + QString(object.Decimals, QLatin1Char('0'));
            return FormatFloat(picture, value.toDouble());
        }
        return FloatToStr(value.toDouble());
    }
    // Written out here because the variant's own text for a bool is in lower case.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    const QString text = value.toString();
    // Only text in the form d/MM/yyyy is converted: with the format "yyyy", "5/07/2019" prints as
    // "2019". Text that is no such date is shown unchanged.
    if (!object.DateFormat.isEmpty()) {
        const QDate date = QDate::fromString(text, QStringLiteral("d/MM/yyyy"));
        if (date.isValid())
            return date.toString(object.DateFormat);
    }
    return text;
}

// Decides a check box. Bool and double values are judged by type, all others by their text: blank,
// "0", "N" and "False" leave the box empty, the last two in either letter case, and other text
// ticks it. An integer takes the text path, so 0 is unticked and 2 is ticked.
bool IsTicked(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::Double)
        return value.toDouble() != 0;
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0 &&
           text != QLatin1String("0") && text.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0;
}

// Matches the innermost pair of brackets, as the inside may hold no bracket: in "[[Page#]]" only
// "[Page#]" is replaced and the outer brackets are printed. The pattern is built once, on the
// first call.
const QRegularExpression& ExpressionPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    return pattern;
}

// Captures the data set's user name and the quoted field name. The quotes allow signs that the
// first part does not, as in Grid102DS."Payers_ABN_/_WPN".
const QRegularExpression& FieldPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\.\"([^\"]*)\"\\s*$"));
    return pattern;
}

} // namespace ReportUnit

// Replaces the template and its bindings but leaves pages already prepared. A name the finder does
// not know is kept with nullptr, so its fields print as blank and a data band over it prints no
// record. The data sets are held by pointer and must outlive the preparing.
void TReport::LoadFromTemplate(TReportTemplate reportTemplate)
{
    FTemplate = std::move(reportTemplate);
    FBound.clear();
    for (const QString& name : FTemplate.DataSets)
        FBound.emplace_back(name, FFinder ? FFinder(name) : nullptr);
}

void TReport::LoadFromResource(const QString& name)
{
    LoadFromTemplate(LoadReportTemplate(name));
}

// Ignores letter case, and the first entry of a name decides even when it is bound to nothing.
TReportDataSet* TReport::BoundDataSet(const QString& userName) const
{
    for (const auto& [name, dataSet] : FBound)
        if (name.compare(userName, Qt::CaseInsensitive) == 0)
            return dataSet;
    return nullptr;
}

// Prints one template page onto as many prepared pages as its bands need. FCursor is the y
// position of the next band and FBottom the limit above the page footer; PrintBand compares the
// two and breaks the page. An instance serves one Run.
class TReportPreparer {
public:
    TReportPreparer(TReport& report, const TReportPage& page) : FReport(report), FPage(page) {}

    // Answers the number of records the page's first master data band printed.
    int Run();

private:
    void StartPage();
    void EndPage();
    void EnsurePage();
    void PrintBand(const TReportBand& band, TReportDataSet* dataSet);
    void RunDataBand(const TReportBand& band);
    void Emit(const TReportBand& band, TReportDataSet* dataSet, double growth = 0);
    // How much taller the band prints for its stretching texts.
    double Growth(const TReportBand& band) const;
    // The named before-print handler on the object or band (a copy), if there is one.
    void RunBeforePrint(const QString& name, TReportObject* object, TReportBand* band);
    QVariant Value(const QString& dataSet, const QString& field) const;
    QString Expand(const QString& text, const TReportObject& object) const;
    const TReportBand* Find(TBandKind kind) const;

    TReport& FReport;
    const TReportPage& FPage;
    // Points into the report's page vector, which may move its elements when it grows, so
    // StartPage sets it anew after each push. It is null before the first page and after EndPage.
    TPreparedPage* FCurrent = nullptr;
    double FCursor = 0;
    double FBottom = 0;
    // The band's content printed on the current page beyond the page header.
    bool FPageHasContent = false;
    int FRecords = 0;
    bool FFirstMasterCounted = false;
    // The data headers of the walks in progress, shown again on each new page.
    std::vector<std::pair<const TReportBand*, TReportDataSet*>> FRepeatHeaders;
    // The data band being printed, for the scripts' values.
    TReportDataSet* FCurrentDataSet = nullptr;
    // The number of the record being printed in its data band, counted from 1.
    int FLine = 0;
};

// Looks at the page's top level only and answers the first band of the kind, or nullptr.
const TReportBand* TReportPreparer::Find(TBandKind kind) const
{
    for (const TReportBand& band : FPage.Bands)
        if (band.Kind == kind)
            return &band;
    return nullptr;
}

QVariant TReportPreparer::Value(const QString& dataSet, const QString& field) const
{
    QVariant value;
    if (TReportDataSet* bound = FReport.BoundDataSet(dataSet))
        bound->GetValue(field, value);
    return value;
}

// Replaces each bracketed expression and copies the text between them. On page 3 "Page [Page#] of
// [TotalPages#]" becomes "Page 3 of [TotalPages#]". Inserted values are not searched again, so
// brackets inside a field's value print as they are.
QString TReportPreparer::Expand(const QString& text, const TReportObject& object) const
{
    // Most texts are fixed labels.
    if (!text.contains(QLatin1Char('[')))
        return text;
    QString result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = ReportUnit::ExpressionPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString inner = match.captured(1).trimmed();
        // StartPage has already added the page being filled, so the size of the list is its
        // number. It counts on over all template pages, and over earlier reports that were not
        // cleared.
        if (inner == QLatin1String("Page#") || inner == QLatin1String("Page")) {
            result += QString::number(int(FReport.FPages.size()));
            continue;
        }
        if (inner == QLatin1String("Line#")) {
            result += QString::number(FLine);
            continue;
        }
        if (inner == QLatin1String("TotalPages#") || inner == QLatin1String("TotalPages")) {
            result += ReportUnit::TotalPagesMark;
            continue;
        }
        // An expression that is neither a known word nor a field adds nothing, so it vanishes from
        // the text along with its brackets.
        const QRegularExpressionMatch field = ReportUnit::FieldPattern().match(inner);
        if (field.hasMatch())
            result += ReportUnit::FormatValue(Value(field.captured(1), field.captured(2)), object);
    }
    result += text.mid(last);
    return result;
}

// Adds a page and prints what stands at its top: the page header, then the data headers of the
// walks in progress, outermost first. The footer's height is taken off FBottom beforehand, so
// bands break in time to leave it room.
void TReportPreparer::StartPage()
{
    TPreparedPage page;
    page.Width = FPage.Width();
    page.Height = FPage.Height();
    page.Orientation = FPage.Orientation;
    FReport.FPages.push_back(std::move(page));
    FCurrent = &FReport.FPages.back();
    FCursor = FPage.TopMargin;
    FBottom = FPage.Height() - FPage.BottomMargin;
    if (const TReportBand* footer = Find(TBandKind::PageFooter))
        FBottom -= footer->Height;
    FPageHasContent = false;
    if (const TReportBand* header = Find(TBandKind::PageHeader))
        PrintBand(*header, nullptr);
    for (const auto& [header, dataSet] : FRepeatHeaders)
        if (header->ReprintOnNewPage)
            PrintBand(*header, dataSet);
    // Repeated data headers and child bands of the page header set the flag while they print.
    // Clearing it again lets a first band that is too tall print below them instead of leaving a
    // page with headers alone.
    FPageHasContent = false;
}

void TReportPreparer::EndPage()
{
    if (!FCurrent)
        return;
    if (const TReportBand* footer = Find(TBandKind::PageFooter)) {
        // This is the y position that StartPage kept free. Emit prints the footer's objects
        // directly, so PrintBand's page break test does not come into play here.
        FCursor = FPage.Height() - FPage.BottomMargin - footer->Height;
        Emit(*footer, nullptr);
    }
    FCurrent = nullptr;
}

void TReportPreparer::EnsurePage()
{
    if (!FCurrent)
        StartPage();
}

// Hands the handler a copy to change, plus access to the data and the print position. An empty or
// unknown name does nothing.
void TReportPreparer::RunBeforePrint(const QString& name, TReportObject* object, TReportBand* band)
{
    const TScriptHandler handler = name.isEmpty() ? nullptr : FindScriptHandler(name);
    if (!handler)
        return;
    TScriptContext context;
    context.Object = object;
    context.Band = band;
    // Takes a field name alone and reads it from the data set of the band being printed, at its
    // current record; outside a data set the value is invalid.
    context.Value = [this](const QString& field) {
        QVariant value;
        if (FCurrentDataSet)
            FCurrentDataSet->GetValue(field, value);
        return value;
    };
    // The free space is a number taken at the call, while CursorY points at the live position, so
    // a handler can move where printing continues.
    context.FreeSpace = FBottom - FCursor;
    context.CursorY = &FCursor;
    handler(context);
}

// Places the band's objects on the current page, which must exist. With a null data set the
// enclosing band's one stays current for the handlers; the previous one is put back at the end.
void TReportPreparer::Emit(const TReportBand& band, TReportDataSet* dataSet, double growth)
{
    TReportDataSet* const outer = FCurrentDataSet;
    if (dataSet)
        FCurrentDataSet = dataSet;
    std::optional<TReportObject> changed;
    for (const TReportObject& source : band.Objects) {
        // Only a handler's object is copied: its changes last for this print only.
        const TReportObject* printed = &source;
        if (!source.BeforePrint.isEmpty() && FindScriptHandler(source.BeforePrint)) {
            changed = source;
            RunBeforePrint(changed->BeforePrint, &*changed, nullptr);
            printed = &*changed;
        }
        const TReportObject& object = *printed;
        // Tested after the handler has run, so a handler can hide or show its object for this one
        // print.
        if (!object.Visible)
            continue;
        TPreparedItem item;
        item.Kind = object.Kind;
        // Object positions are relative to the band. FCursor is read after the handler, so a shift
        // it makes moves this object and the ones after it.
        item.Rect = object.Rect.translated(FPage.LeftMargin, FCursor);
        item.FontSize = object.FontSize;
        item.Bold = object.Bold;
        item.Align = object.Align;
        item.WordWrap = object.WordWrap;
        item.Html = object.Html;
        item.LineWidth = object.LineWidth;
        item.Image = object.Image;
        // Stretching applies to lines and frames as well as texts, so they keep the height of the
        // grown band.
        if (object.Stretch)
            item.Rect.setHeight(item.Rect.height() + growth);
        if (object.Kind == TReportObjectKind::Text) {
            item.Text = Expand(object.Text, object);
            if (item.Text.contains(ReportUnit::TotalPagesMark))
                item.PendingText = item.Text;
        } else if (object.Kind == TReportObjectKind::Check) {
            // The field of a check may be written with or without brackets. Text that names no
            // field leaves the box empty.
            const QRegularExpressionMatch match = ReportUnit::ExpressionPattern().match(object.Text);
            const QRegularExpressionMatch field =
                ReportUnit::FieldPattern().match(match.hasMatch() ? match.captured(1) : object.Text);
            item.Checked = field.hasMatch() && ReportUnit::IsTicked(Value(field.captured(1), field.captured(2)));
        }
        FCurrent->Items.push_back(std::move(item));
    }
    FCurrentDataSet = outer;
}

// The largest shortfall among the stretching texts decides, and the result is never negative: two
// texts 10 high that need 24 and 17 make the band grow by 14. Object handlers run later, in Emit,
// so their changes are not measured.
double TReportPreparer::Growth(const TReportBand& band) const
{
    double growth = 0;
    for (const TReportObject& object : band.Objects) {
        if (!object.Stretch || !object.Visible || object.Kind != TReportObjectKind::Text)
            continue;
        TPreparedItem item;
        item.Text = Expand(object.Text, object);
        item.Rect = object.Rect;
        item.FontSize = object.FontSize;
        item.Bold = object.Bold;
        item.WordWrap = object.WordWrap;
        item.Html = object.Html;
        growth = std::max(growth, PreparedTextHeight(item) - object.Rect.height());
    }
    return growth;
}

// Prints a band and then its child bands, breaking the page first when the band does not fit. A
// hidden band takes no space and its children are skipped too.
void TReportPreparer::PrintBand(const TReportBand& source, TReportDataSet* dataSet)
{
    TReportDataSet* const outer = FCurrentDataSet;
    if (dataSet)
        FCurrentDataSet = dataSet;
    // Only a handler's band is copied, as for objects.
    std::optional<TReportBand> changed;
    if (!source.BeforePrint.isEmpty() && FindScriptHandler(source.BeforePrint)) {
        // The handler is given the free space and the cursor, which have their values only once a
        // page is started.
        EnsurePage();
        changed = source;
        RunBeforePrint(changed->BeforePrint, nullptr, &*changed);
    }
    const TReportBand& band = changed ? *changed : source;
    if (band.Visible) {
        EnsurePage();
        const bool pageBand = band.Kind == TBandKind::PageHeader || band.Kind == TBandKind::PageFooter;
        const double growth = pageBand ? 0 : Growth(band);
        // With the cursor at 270 and FBottom at 280 a band 10 high still fits; the small tolerance
        // keeps rounding in the sums from breaking there. A band taller than a whole page prints
        // on a page without content instead of leaving an empty one.
        if (!pageBand && FPageHasContent && FCursor + band.Height + growth > FBottom + 1e-9) {
            EndPage();
            StartPage();
        }
        Emit(band, dataSet, growth);
        FCursor += band.Height + growth;
        if (!pageBand)
            FPageHasContent = true;
        for (const TReportBand& child : band.Bands)
            if (child.Kind == TBandKind::Child)
                PrintBand(child, dataSet);
    }
    FCurrentDataSet = outer;
}

// Prints a data band for each record, with its header before the first, its details after each and
// its footer after the last. Details come back here, so walks nest, and the line number is saved
// and restored around each walk.
void TReportPreparer::RunDataBand(const TReportBand& band)
{
    const TReportBand* header = nullptr;
    const TReportBand* footer = nullptr;
    for (const TReportBand& child : band.Bands) {
        if (child.Kind == TBandKind::DataHeader)
            header = &child;
        else if (child.Kind == TBandKind::DataFooter)
            footer = &child;
    }
    const int outerLine = FLine;
    int line = 0;
    auto printRecord = [&](TReportDataSet* dataSet, bool first) {
        FLine = ++line;
        if (first && header) {
            // The header is registered for repeating only after it has printed. If printing it
            // starts a new page, StartPage does not know it yet and it appears once.
            PrintBand(*header, dataSet);
            FRepeatHeaders.emplace_back(header, dataSet);
        }
        PrintBand(band, dataSet);
        TReportDataSet* const outer = FCurrentDataSet;
        FCurrentDataSet = dataSet;
        for (const TReportBand& child : band.Bands)
            if (child.Kind == TBandKind::Detail)
                RunDataBand(child);
        FCurrentDataSet = outer;
        FLine = line;
    };

    int shown = 0;
    // A band without a data set name prints once. One whose named data set is not bound leaves
    // shown at 0 and prints neither header nor footer.
    if (band.DataSet.isEmpty()) {
        printRecord(nullptr, true);
        shown = 1;
    } else if (TReportDataSet* dataSet = FReport.BoundDataSet(band.DataSet)) {
        int index = 0;
        shown = WalkRecords(*dataSet, [&] { printRecord(dataSet, index++ == 0); });
    }
    // The page's first master data band decides whether it is empty: a band after it over a
    // single-record section (the taxpayer's details) does not make a page worth printing.
    if (!band.DataSet.isEmpty() && band.Kind == TBandKind::Master && !FFirstMasterCounted) {
        FRecords = shown;
        FFirstMasterCounted = true;
    }
    if (shown > 0) {
        // Removes the entry made at the first record; inner walks have already removed theirs, so
        // it is the last one. This happens before the footer prints, so a footer that moves to a
        // new page does not bring the column header with it.
        if (header)
            FRepeatHeaders.pop_back();
        if (footer)
            PrintBand(*footer, nullptr);
    }
    FLine = outerLine;
}

// Bands print in template order. Page headers and footers are left to StartPage and EndPage, and
// the summary waits until the others are done, wherever it stands in the template.
int TReportPreparer::Run()
{
    for (const TReportBand& band : FPage.Bands) {
        switch (band.Kind) {
        case TBandKind::Master:
        case TBandKind::Detail:
            RunDataBand(band);
            break;
        case TBandKind::Child:
        case TBandKind::DataHeader:
        case TBandKind::DataFooter:
            PrintBand(band, nullptr);
            break;
        case TBandKind::PageHeader:
        case TBandKind::PageFooter:
        case TBandKind::Summary:
            break;
        }
    }
    if (const TReportBand* summary = Find(TBandKind::Summary))
        PrintBand(*summary, nullptr);
    // If nothing was printed, one page with header and footer is still made; PrepareReport may
    // remove it again.
    EnsurePage();
    EndPage();
    return FRecords;
}

void TReport::PrepareReport(bool clearLastReport)
{
    if (clearLastReport)
        FPages.clear();
    // Counting starts at 1, so a template with a single page prepares nothing.
    for (size_t index = 1; index < FTemplate.Pages.size(); ++index) {
        const TReportPage& page = FTemplate.Pages[index];
        if (!page.Visible)
            continue;
        // Remembers where this template page begins, so that an empty one can be cut off with all
        // the pages it made. The cut comes before the next template page runs, which keeps the
        // page numbers without gaps.
        const size_t before = FPages.size();
        TReportPreparer preparer(*this, page);
        const int records = preparer.Run();
        if (FTemplate.DoNotPrintIfEmpty && records == 0)
            FPages.resize(before);
    }
    // Works from PendingText, which keeps its mark, and not from Text. When a second report is
    // added without clearing, the pages of the first get the new total as well.
    const QString total = QString::number(int(FPages.size()));
    for (TPreparedPage& page : FPages)
        for (TPreparedItem& item : page.Items)
            if (!item.PendingText.isEmpty())
                item.Text = QString(item.PendingText).replace(ReportUnit::TotalPagesMark, total);
}

QString DumpPreparedPages(const std::vector<TPreparedPage>& pages)
{
    // Indexed by the number of the object kind, so the order must follow TReportObjectKind, and a
    // new kind needs its word here.
    static const char* const kinds[] = {"text", "line", "frame", "check", "image"};
    QString dump;
    for (size_t index = 0; index < pages.size(); ++index) {
        const TPreparedPage& page = pages[index];
        dump += QStringLiteral("page %1 %2x%3\n").arg(index + 1).arg(page.Width).arg(page.Height);
        for (const TPreparedItem& item : page.Items) {
            dump += QStringLiteral("  %1 %2,%3 %4x%5")
                        .arg(QLatin1String(kinds[int(item.Kind)]))
                        .arg(item.Rect.left(), 0, 'f', 1)
                        .arg(item.Rect.top(), 0, 'f', 1)
                        .arg(item.Rect.width(), 0, 'f', 1)
                        .arg(item.Rect.height(), 0, 'f', 1);
            if (item.Kind == TReportObjectKind::Text)
                dump += QStringLiteral(" \"%1\"").arg(item.Text);
            else if (item.Kind == TReportObjectKind::Check)
                dump += item.Checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
            dump += QLatin1Char('\n');
        }
    }
    return dump;
}
