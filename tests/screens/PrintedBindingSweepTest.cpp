// Every printed box of every report template against the meaning of its label: the
// template's boxes are read from the template itself, each with the label beside it (or
// its column's title) and the property it prints; the table PrintedLabels names, for
// each such label, the property and where the return keeps it, so that a box added
// without a row fails. Then, per template, every property fed from a field or a grid cell
// gets a value of its own in that field, the template prints, and the value must stand
// in the box beside its label; each check field is ticked alone, one print each, and
// must tick its own box and no other; a print of a new return leaves every box blank
// (a check box as the new return answers it).
#include "core/FieldStore.h"
#include "core/Resources.h"
#include "core/WorksheetStore.h"
#include "model/CGTScheduleLoad.h"
#include "model/ModelPrefill.h"
#include "model/QarnData.h"
#include "model/QarnSection.h"
#include "model/SectionDesc.h"
#include "model/SectionLoad.h"
#include "reports/DataSetHelper.h"
#include "reports/DataSetTables.h"
#include "reports/FRHelper.h"
#include "reports/GridDataSets.h"
#include "reports/ReportDataBits.h"
#include "reports/ReportPainter.h"
#include "reports/ReportTemplate.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QSet>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace PrintedBindingSweepTestUnit {

// One box of a template that prints a property.
struct TBox {
    QString Template;
    QString Label;    // the text beside it, its column's title, or its own text
    QString DataSet;
    QString Property; // a nested object's value as "Object.Field"
    TReportObjectKind Kind = TReportObjectKind::Text;
    bool Inline = false;       // the property sits inside a running text
    bool PageBand = false;     // in the page header or footer
    int Occurrence = 0;        // how many labels of the same text print before it
    QPointF FromLabel;         // the box's place from its label's
    bool HasLabelItem = false; // the label prints as an item of its own
};

// Where the return keeps a property: a field, a cell of a grid row, or nothing the
// sweep can give a value (worked out, downloaded, fixed).
struct TSource {
    enum TWhere { None, Field, Cell, Check, Download, Sign } Where = None;
    TValueKind Kind = TValueKind::String;
    TSourceWord Word = TSourceWord::NotLoaded;
    int Number = 0;     // field, or the grid's column
    int Grid = 0;       // the grid's list field (cells)
    int Columns = 0;    // a grid row's cells
    int Row = 0;        // the grid's row, from 0
    int Worksheet = 0;  // the worksheet kind whose record holds the field
    bool Model = false; // a data set over the return snapshot (else the report's own: grids, tags)
    bool Published = false; // the snapshot's class publishes the property
    QString Pattern;    // a grid cell's pattern: a number ("0.00") or "Yes|No"
    QString Element;    // a downloaded value's element in the stored message
    TDownload Conversion = TDownload::None;
    QString Describe() const;
};

QString TSource::Describe() const
{
    const QString inWorksheet = Worksheet ? QStringLiteral(" of worksheet %1").arg(Worksheet) : QString();
    switch (Where) {
    case Field:
        return QStringLiteral("field %1").arg(Number) + inWorksheet;
    case Check:
        return QStringLiteral("check %1").arg(Number) + inWorksheet;
    case Cell:
        return Row ? QStringLiteral("grid %1 row %2 column %3").arg(Grid).arg(Row + 1).arg(Number)
                   : QStringLiteral("grid %1 column %2").arg(Grid).arg(Number);
    case Download:
        return QStringLiteral("downloaded ") + Element;
    case Sign:
        return QStringLiteral("loss sign of field %1").arg(Number);
    case None:
        break;
    }
    if (!Model)
        return QStringLiteral("report data set");
    if (!Published)
        return QStringLiteral("not published");
    switch (Word) {
    case TSourceWord::Computed:
        return QStringLiteral("worked out");
    case TSourceWord::Downloaded:
        return QStringLiteral("downloaded");
    case TSourceWord::Fixed:
        return QStringLiteral("fixed");
    case TSourceWord::LossSign:
        return QStringLiteral("loss sign");
    case TSourceWord::NotLoaded:
    case TSourceWord::Cleared:
        return QStringLiteral("never loaded");
    case TSourceWord::Cell:
        return QStringLiteral("cell %1 of rows the class builds").arg(Number);
    case TSourceWord::SameAs:
        return QStringLiteral("same as another value");
    default:
        return QStringLiteral("other");
    }
}

const QRegularExpression& Expression()
{
    static const QRegularExpression pattern(QStringLiteral("\\[\\s*([A-Za-z0-9_]+)\\.\"([^\"]+)\"\\s*\\]"));
    return pattern;
}

bool Bound(const TReportObject& object)
{
    return (object.Kind == TReportObjectKind::Text || object.Kind == TReportObjectKind::Check) &&
           Expression().match(object.Text).hasMatch();
}

bool IsLabel(const TReportObject& object)
{
    return object.Kind == TReportObjectKind::Text && !object.Text.contains(QLatin1Char('[')) &&
           !object.Text.trimmed().isEmpty();
}

// The walk of a template's boxes in the order they print (page bands apart).
class TBoxWalk {
public:
    explicit TBoxWalk(const QString& name) : FName(name) {}

    std::vector<TBox> Run()
    {
        const TReportTemplate report = LoadReportTemplate(FName);
        for (size_t index = 1; index < report.Pages.size(); ++index) {
            const TReportPage& page = report.Pages[index];
            if (!page.Visible)
                continue;
            for (const TReportBand& band : page.Bands)
                if (band.Kind == TBandKind::PageHeader || band.Kind == TBandKind::PageFooter)
                    Band(band, nullptr, true);
            for (const TReportBand& band : page.Bands)
                if (band.Kind != TBandKind::PageHeader && band.Kind != TBandKind::PageFooter &&
                    band.Kind != TBandKind::Summary)
                    Tree(band, nullptr);
            for (const TReportBand& band : page.Bands)
                if (band.Kind == TBandKind::Summary)
                    Tree(band, nullptr);
        }
        return FBoxes;
    }

private:
    // header: the band whose texts title the band's columns (its data header, or the
    // master band over a detail band).
    void Tree(const TReportBand& band, const TReportBand* header)
    {
        const TReportBand* own = nullptr;
        for (const TReportBand& child : band.Bands)
            if (child.Kind == TBandKind::DataHeader)
                own = &child;
        if (own)
            Band(*own, nullptr, false);
        Band(band, own ? own : header, false);
        for (const TReportBand& child : band.Bands)
            if (child.Kind == TBandKind::Child || child.Kind == TBandKind::Detail)
                Tree(child, child.Kind == TBandKind::Detail ? &band : nullptr);
        for (const TReportBand& child : band.Bands)
            if (child.Kind == TBandKind::DataFooter)
                Band(child, nullptr, false);
    }

    void Band(const TReportBand& band, const TReportBand* header, bool pageBand)
    {
        // Labels count in the order their band prints them.
        for (const TReportObject& object : band.Objects)
            if (IsLabel(object) && !pageBand)
                FOccurrence.insert(&object, FSeen[object.Text]++);
        for (const TReportObject& object : band.Objects) {
            if (!Bound(object))
                continue;
            const QString wholeText = object.Text.trimmed();
            const QRegularExpressionMatch only = Expression().match(wholeText);
            const bool alone = only.capturedStart() == 0 && only.capturedLength() == wholeText.size();
            QRegularExpressionMatchIterator it = Expression().globalMatch(object.Text);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                TBox box;
                box.Template = FName;
                box.DataSet = match.captured(1);
                box.Property = match.captured(2);
                box.Kind = object.Kind;
                box.PageBand = pageBand;
                if (!alone) {
                    box.Inline = true;
                    box.Label = object.Text;
                } else if (const TReportObject* label = RowLabel(band, object)) {
                    box.Label = label->Text;
                    box.HasLabelItem = !pageBand;
                    box.Occurrence = FOccurrence.value(label);
                    box.FromLabel = object.Rect.topLeft() - label->Rect.topLeft();
                } else if (const TReportObject* above = TitleAbove(band, object)) {
                    box.Label = above->Text;
                    box.HasLabelItem = !pageBand;
                    box.Occurrence = FOccurrence.value(above);
                    box.FromLabel = object.Rect.topLeft() - above->Rect.topLeft();
                } else if (const TReportObject* title = header ? ColumnTitle(*header, band, object) : nullptr) {
                    box.Label = title->Text;
                    box.HasLabelItem = true;
                    box.Occurrence = FOccurrence.value(title);
                    box.FromLabel = QPointF(object.Rect.left() - title->Rect.left(),
                                            header->Height - title->Rect.top() + object.Rect.top());
                }
                FBoxes.push_back(box);
            }
        }
    }

    // The label on the box's line, nearest on its left.
    static const TReportObject* RowLabel(const TReportBand& band, const TReportObject& box)
    {
        const TReportObject* best = nullptr;
        for (const TReportObject& object : band.Objects) {
            if (!IsLabel(object) || std::abs(object.Rect.top() - box.Rect.top()) > 0.8 ||
                object.Rect.left() >= box.Rect.left())
                continue;
            if (!best || object.Rect.left() > best->Rect.left())
                best = &object;
        }
        return best;
    }

    // A title over the box in its own band, nearest above it.
    static const TReportObject* TitleAbove(const TReportBand& band, const TReportObject& box)
    {
        const TReportObject* best = nullptr;
        for (const TReportObject& object : band.Objects) {
            if (!IsLabel(object) || object.Rect.top() >= box.Rect.top() - 0.8 || box.Rect.width() > 60)
                continue;
            const double overlap = std::min(object.Rect.right(), box.Rect.right()) -
                                   std::max(object.Rect.left(), box.Rect.left());
            if (overlap > 0.5 * box.Rect.width() && (!best || object.Rect.top() > best->Rect.top()))
                best = &object;
        }
        return best;
    }

    // The column title over the box in its band's data header: the titles' last line
    // names the boxes' last line, and so on upwards.
    static const TReportObject* ColumnTitle(const TReportBand& header, const TReportBand& band, const TReportObject& box)
    {
        auto lines = [](const TReportBand& of, bool labels) {
            std::vector<double> tops;
            for (const TReportObject& object : of.Objects)
                if (labels ? IsLabel(object) : Bound(object))
                    if (std::none_of(tops.begin(), tops.end(), [&](double top) { return std::abs(top - object.Rect.top()) < 0.8; }))
                        tops.push_back(object.Rect.top());
            std::sort(tops.begin(), tops.end());
            return tops;
        };
        const std::vector<double> titleLines = lines(header, true);
        const std::vector<double> boxLines = lines(band, false);
        size_t line = 0;
        while (line < boxLines.size() && std::abs(boxLines[line] - box.Rect.top()) >= 0.8)
            ++line;
        // Counted from the last lines: a header may begin with a title and the
        // record's own values.
        const size_t fromLast = boxLines.size() - 1 - std::min(line, boxLines.size() - 1);
        const double titleTop =
            titleLines.empty() ? 0 : titleLines[titleLines.size() - 1 - std::min(fromLast, titleLines.size() - 1)];
        const TReportObject* best = nullptr;
        double overlapBest = 0;
        for (const TReportObject& object : header.Objects) {
            if (!IsLabel(object) || std::abs(object.Rect.top() - titleTop) >= 0.8)
                continue;
            const double overlap = std::min(object.Rect.right(), box.Rect.right()) -
                                   std::max(object.Rect.left(), box.Rect.left());
            if (overlap > overlapBest) {
                overlapBest = overlap;
                best = &object;
            }
        }
        return best;
    }

    QString FName;
    std::vector<TBox> FBoxes;
    QHash<QString, int> FSeen;
    QHash<const TReportObject*, int> FOccurrence;
};

// The 72 templates, in the order the program holds them.
const char* const Templates[] = {
    "additionalschedules", "kvointerest", "australiannonsuperannuationannuity", "businessandprofessional",
    "capitalgainssummary", "cgtworksheet", "carryforwardcapitallosses", "cgtassetregister", "cgtschedule",
    "deductionforprojectpool", "depreciationworksheetrental", "employeesharescheme", "employeeshareschemes",
    "employmentterminationpayment", "employmentterminationpayments", "employmentterminationschedule",
    "floodlevyexemption", "fmisinitial", "governmentpaymentssummary", "helpsfsssummary",
    "individualnonbusinesspayment", "interestsummary", "lowvaluepooldeduction", "managedfunds",
    "managedfundsummary", "medicarebenefittaxstatement", "medicarelevysurcharge", "netfinancialinvestmentloss",
    "netrentalpropertyloss", "payasyougo", "paygpaymentsummary", "paygpaymentsummarysuperincomestream",
    "paymentsummaryschedule", "prioryearrental", "privatehealthinsurance", "propertycgtadvisoriessummary",
    "rentalpropertyschedule", "sharescgtadvisoriessummary", "sharedisposals", "superannuationincomestream",
    "superannuationlumpsumpayments", "superannuationlumpsum", "supplementarysection", "taxcalculation",
    "taxreturn", "worksheets", "publiccompanydividends", "familytaxbenefit", "lodgementconfirmation",
    "foreignemploymentincomepaymentsummary", "prioryeardeductions", "nonassessablepaymentsworksheet",
    "superannuationlumpsumschedule", "supercocontributionjointincomegroup",
    "supercocontributionsolelyearnedincome", "supercocontributionincomeadjustments", "supercocontribution",
    "supercocontributionpartnerships", "generalsmallbusinesspool", "smallbusinessimmediatewriteoff",
    "businessdeductionforprojectpoolnpp", "businessdeductionforprojectpoolpp", "familyagreement",
    "notesfortaxreturn", "fmissubsequent", "depreciationworksheetbusiness", "depreciationworksheetdeductions",
    "cgtearnoutarrangements", "shortformcgtevents", "cgtworksheetdepassets", "cgtworksheetsimple",
    "taxablepayments",
};

QStringList TemplateNames()
{
    QStringList names;
    for (const char* name : Templates)
        names << QLatin1String(name);
    return names;
}

// The class of a data set's records and, for a collection, where its items come from.
struct TRecordClass {
    const TClassDesc* Desc = nullptr;
    TItemSource Items;
};

std::optional<TRecordClass> RecordClassOf(const QString& dataSet)
{
    auto classOf = [](const QString& element) -> const TClassDesc* {
        for (const TSnapshotProperty& property : SnapshotProperties())
            if (element == QLatin1String(property.Name) && property.ClassName)
                try {
                    return &FindModelClass(QLatin1String(property.ClassName));
                } catch (const EClassNotFound&) {
                    return nullptr;
                }
        return nullptr;
    };
    for (const ReportData::TSectionDataSetEntry& entry : ReportData::SectionDataSets())
        if (dataSet == QLatin1String(entry.UserName))
            if (const TClassDesc* desc = classOf(dataSet))
                return TRecordClass{desc, {}};
    for (const ReportData::TCollectionDataSetEntry& entry : ReportData::CollectionDataSets())
        if (dataSet == QLatin1String(entry.UserName))
            if (const TClassDesc* desc = classOf(QLatin1String(entry.Element)); desc && desc->ItemClassName)
                try {
                    return TRecordClass{&FindModelClass(QLatin1String(desc->ItemClassName)), desc->Items};
                } catch (const EClassNotFound&) {
                    return std::nullopt;
                }
    return std::nullopt;
}

const TValueDesc* ValueOf(const TClassDesc& desc, const QString& path)
{
    const QString head = path.section(QLatin1Char('.'), 0, 0);
    const QString rest = path.section(QLatin1Char('.'), 1);
    for (size_t index = 0; index < desc.ValueCount; ++index) {
        const TValueDesc& value = desc.Values[index];
        if (head != QLatin1String(value.Name))
            continue;
        if (value.Source == TSourceWord::Nested && value.Nested && !rest.isEmpty())
            return ValueOf(*value.Nested, rest);
        return rest.isEmpty() ? &value : nullptr;
    }
    return nullptr;
}

// Data sets whose class opens record 1 (or each record) of a worksheet kind in its own
// load: their fields are that record's.
const std::pair<const char*, int> OwnWorksheets[] = {
    {"LowValuePool", 5},
    {"LowValuePoolCollection", 5},
    {"BusinessSTSImmediateWriteOff", 17},
    {"BusinessSTSImmediateWriteOffCollection", 17},
    {"BusinessGeneralSTSPool", 17},
    {"BusinessGeneralSTSPoolCollection", 17},
    {"DeductionforPPQCollection", 16},
    {"BusinessDeductionPPCollection", 602},
    {"BusinessDeductionNPPCollection", 605},
    {"DepreciationBusiness", 12},
    {"DepreciationBusinessCollection", 12},
    {"DepreciationDeduction", 10},
    {"DepreciationDeductionCollection", 10},
    {"DepreciationRentalCollection", 1725},
    {"FMISIncomeInitialCollection", 1710},
    {"FMISIncomeCollection", 1710},
    {"SuperLumpSumWorksheetOnlyCollection", 1682},
    {"PartnershipCollection", 2064},
    {"CGTPartA", 2224},
    {"CGTPartBtoD", 2224},
    {"CGTPartEtoG", 2224},
    {"CGTPartHtoJ", 469},
    {"CGTPartKtoO", 469},
};

// A grid data set's column: its cell in a stored row of the grid's list field.
std::optional<TSource> GridSourceOf(const QString& dataSet, const QString& property)
{
    static const QRegularExpression name(QStringLiteral("^(Grid.+)DS$"));
    const QRegularExpressionMatch match = name.match(dataSet);
    const ReportData::TGridMember* member = match.hasMatch() ? ReportData::FindGridMember(match.captured(1)) : nullptr;
    if (!member)
        return std::nullopt;
    TSource source;
    for (const QString& column : QString::fromLatin1(member->Columns).split(QLatin1Char('|'))) {
        const qsizetype at = column.lastIndexOf(QLatin1Char('='));
        if (column.left(at) != property)
            continue;
        const QString index = column.mid(at + 1);
        source.Where = TSource::Cell;
        source.Word = TSourceWord::Cell;
        source.Grid = member->Field;
        source.Columns = member->CellsARow;
        source.Number = index.chopped(1).toInt() + 1;
        source.Kind = index.endsWith(QLatin1Char('N'))   ? TValueKind::Double
                      : index.endsWith(QLatin1Char('D')) ? TValueKind::DateTime
                                                         : TValueKind::String;
        source.Model = source.Published = true;
        return source;
    }
    source.Word = TSourceWord::NotLoaded;
    source.Model = true; // a column the grid does not expose
    return source;
}

// Sections and collections that build their own rows from a grid: the grid's list
// field and its cells a row.
struct TOwnGrid {
    const char* DataSet;
    int Field;
    int Columns;
};
const TOwnGrid OwnGrids[] = {
    {"SalaryCollection", 404, 14},
    {"CGTAssRegCollection", 1102, 11},
    {"CGTEarnoutArrangementWSCollection", 2873, 6},
    {"CGTNonAssWorksheetCollection", 1199, 23},
    {"CGTWorksheetCollection", 1105, 12},
    {"CGTSimpleWorksheetCollection", 1105, 12},
    {"CGTShortFormCollection", 1201, 23},
    {"CGTChoiceTableCollection", 803, 25},
};

// The hooks that set a value straight from the field its line names.
bool FromItsField(const TValueDesc& value)
{
    return value.Field > 0 &&
           (value.Hook == &DirectFieldAmount || value.Hook == &DirectFieldText || value.Hook == &DirectFieldNumber ||
            value.Hook == &CGTRecordAmount || value.Hook == &CGTRecordString || value.Hook == &CGTRecordText);
}

// The private health insurance statement on the return: row k of grid 973 (six cells a
// policy) fills the values whose names end in k.
std::optional<TSource> PolicySourceOf(const QString& dataSet, const QString& property)
{
    if (dataSet != QLatin1String("TRPPrivateHealthInsurance") || property.isEmpty() || !property.back().isDigit())
        return std::nullopt;
    static const char* const columns[] = {"HealthFundID", "MembershipNumber", "PremiumsPaid",
                                          "RebateReceived", "BenefitCode", "TaxClaimCode"};
    const QString name = property.chopped(1);
    for (int column = 0; column < 6; ++column)
        if (name == QLatin1String(columns[column])) {
            TSource source;
            source.Where = TSource::Cell;
            source.Word = TSourceWord::Cell;
            source.Grid = 973;
            source.Columns = 6;
            source.Row = property.back().digitValue() - 1;
            source.Number = column + 1;
            source.Kind = column == 2 || column == 3 ? TValueKind::Double : TValueKind::String;
            source.Model = source.Published = true;
            return source;
        }
    return std::nullopt;
}

TSource SourceOf(const QString& dataSet, const QString& property)
{
    if (const std::optional<TSource> grid = GridSourceOf(dataSet, property))
        return *grid;
    if (const std::optional<TSource> policy = PolicySourceOf(dataSet, property))
        return *policy;
    TSource source;
    const std::optional<TRecordClass> record = RecordClassOf(dataSet);
    if (!record)
        return source;
    source.Model = true;
    const TValueDesc* value = ValueOf(*record->Desc, property);
    if (!value)
        return source;
    source.Published = true;
    source.Kind = value->Kind;
    source.Word = value->Source;
    source.Number = value->Field;
    if (record->Items.Kind == TItemSourceKind::Worksheet)
        source.Worksheet = record->Items.Field;
    for (const auto& [name, kind] : OwnWorksheets)
        if (dataSet == QLatin1String(name))
            source.Worksheet = kind;
    switch (value->Source) {
    case TSourceWord::Field:
    case TSourceWord::DisplayText:
    case TSourceWord::Rounded:
    case TSourceWord::Truncated:
    case TSourceWord::Date:
        source.Where = value->Field > 0 ? TSource::Field : TSource::None;
        if (value->Kind == TValueKind::Boolean)
            source.Where = TSource::Check;
        break;
    case TSourceWord::CheckBoxMinus1:
    case TSourceWord::CheckBoxTrueFalse:
        source.Where = TSource::Check;
        break;
    case TSourceWord::LossSign:
        // The sign of the amount beside it, when that amount is a field's.
        if (const TValueDesc* amount = value->Text ? ValueOf(*record->Desc, QLatin1String(value->Text)) : nullptr;
            amount && amount->Source == TSourceWord::Field && amount->Field > 0) {
            source.Where = TSource::Sign;
            source.Number = amount->Field;
        }
        break;
    case TSourceWord::Computed:
        if (FromItsField(*value))
            source.Where = TSource::Field;
        break;
    case TSourceWord::Downloaded:
        if (value->Conversion != TDownload::EmptyText && value->Text) {
            source.Where = TSource::Download;
            source.Element = QLatin1String(value->Text);
            source.Conversion = value->Conversion;
        }
        break;
    case TSourceWord::Cell:
        source.Pattern = value->Text ? QLatin1String(value->Text) : QString();
        if (record->Items.Kind == TItemSourceKind::Grid) {
            source.Where = TSource::Cell;
            source.Grid = record->Items.Field;
            source.Columns = record->Items.Columns;
        }
        for (const TOwnGrid& grid : OwnGrids)
            if (dataSet == QLatin1String(grid.DataSet)) {
                source.Where = TSource::Cell;
                source.Grid = grid.Field;
                source.Columns = grid.Columns;
            }
        break;
    default:
        break;
    }
    return source;
}

// The table of labels: template, label, property, where the return keeps it.
struct TLabelRow {
    QString Template, Label, Property, Source;
    bool operator<(const TLabelRow& other) const
    {
        return std::tie(Template, Label, Property, Source) <
               std::tie(other.Template, other.Label, other.Property, other.Source);
    }
    bool operator==(const TLabelRow& other) const = default;
    QString Line() const { return QStringList{Template, Label, Property, Source}.join(QLatin1Char('\t')); }
};

QString Escaped(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\t'), QStringLiteral("\\t"));
}

TLabelRow RowOf(const TBox& box)
{
    return {box.Template, Escaped(box.Label), box.DataSet + QLatin1Char('.') + box.Property,
            SourceOf(box.DataSet, box.Property).Describe()};
}

std::multiset<TLabelRow> LabelTable()
{
    std::multiset<TLabelRow> rows;
    for (const QString& line : ReadResourceLines(QStringLiteral("PrintedLabels"))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() == 4)
            rows.insert({cells[0], cells[1], cells[2], cells[3]});
        else
            ADD_FAILURE() << "bad row: " << line.toStdString();
    }
    return rows;
}

// What a template's records need beyond their own values: the return it belongs to,
// and the fields whose text decides which collection takes the record.
struct TTemplateSetUp {
    const char* Template;
    void (*Return)();
    int Field;          // a field given this text in place of its own value (0: none)
    const char* Text;
    // A downloaded element given this text (the kind of payment summary a collection takes).
    const char* Element = nullptr;
    const char* ElementText = nullptr;
};
const TTemplateSetUp SetUps[] = {
    {"fmisinitial", nullptr, 711, "Initial participant"},
    {"fmissubsequent", nullptr, 711, "Subsequent participant"},
    // The rental depreciation worksheet prints under its property.
    {"depreciationworksheetrental",
     [] {
         CreateWorksheet(4, 1);
         SetFieldStr(748, QStringLiteral("1 Long Street"));
         SetFieldVal(744, 1725);
         FreeWorksheet(4, 1);
     },
     0, nullptr},
    // The full schedule's parts print when its worksheet holds a large gain.
    {"cgtschedule", [] { SetFieldChecked(2427); }, 0, nullptr},
    // The information-only summaries: salary and wages with other income; joint foreign
    // employment income.
    {"individualnonbusinesspayment", nullptr, 0, nullptr, "IncomeType", "S"},
    {"foreignemploymentincomepaymentsummary", nullptr, 0, nullptr, "IncomeType", "J"},
};

const TTemplateSetUp* SetUpOf(const QString& name)
{
    for (const TTemplateSetUp& setUp : SetUps)
        if (name == QLatin1String(setUp.Template))
            return &setUp;
    return nullptr;
}

// The set-up of the template being swept.
const TTemplateSetUp* CurrentSetUp = nullptr;

// What the sweep puts into the return for one source, and what the box must then show.
// A downloaded value as the stored message holds it, one of its own for each element.
QString Stored(const TSource& source)
{
    const int n = int(qHash(source.Element) % 9000u) + 1000;
    switch (source.Conversion) {
    case TDownload::Money:
    case TDownload::PositiveMoney:
        return QStringLiteral("%1.25").arg(n);
    case TDownload::Number:
    case TDownload::ZeroPadded:
        return QString::number(n);
    case TDownload::Date:
        return QDate(2014, 1 + n % 12, 1 + n % 28).toString(Qt::ISODate);
    default:
        return QStringLiteral("D%1").arg(n);
    }
}

QString Given(const TSource& source)
{
    if (source.Where == TSource::Sign)
        return QStringLiteral("L");
    if (source.Where == TSource::Download) {
        if (CurrentSetUp && CurrentSetUp->Element && source.Element == QLatin1String(CurrentSetUp->Element))
            return QLatin1String(CurrentSetUp->ElementText);
        const QString stored = Stored(source);
        switch (source.Conversion) {
        case TDownload::Cut:
            return stored.left(source.Number);
        case TDownload::ZeroPadded:
            return QStringLiteral("00") + stored;
        case TDownload::Date:
            return QDate::fromString(stored, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
        default:
            return stored;
        }
    }
    if (CurrentSetUp && CurrentSetUp->Field && source.Where == TSource::Field && source.Number == CurrentSetUp->Field)
        return QLatin1String(CurrentSetUp->Text);
    const int n = source.Where == TSource::Cell ? (source.Grid * 10 + source.Row) * 100 + source.Number : source.Number;
    if (source.Pattern.startsWith(QLatin1Char('0')))
        return QString::number(100000 + n);
    if (source.Pattern == QLatin1String("Yes|No"))
        return QStringLiteral("Yes");
    // A text the return keeps as a number is given one.
    const TDataType kind = source.Where == TSource::Field ? FieldType(source.Number) : dtNone;
    if (kind == dtNumeric || kind == dtCurrency || kind == dtCurrencyCnt)
        return QString::number(100000 + n);
    switch (source.Kind) {
    case TValueKind::Double:
    case TValueKind::Integer:
        return QString::number(100000 + n);
    case TValueKind::DateTime:
        return QDate(2014, 1 + n % 12, 1 + n % 28).toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return QStringLiteral("S%1").arg(n);
    }
}

bool Shows(const QString& printed, const QString& given, TValueKind kind)
{
    if (kind == TValueKind::Double || kind == TValueKind::Integer) {
        bool ok = false;
        const double number = QString(printed).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
        return ok && std::abs(number - given.toDouble()) < 0.001;
    }
    if (kind == TValueKind::DateTime) {
        const QDate date = QDate::fromString(given, QStringLiteral("dd/MM/yyyy"));
        return printed.contains(given) || printed.contains(date.toString(QStringLiteral("d/MM/yyyy")));
    }
    if (printed.trimmed() == given)
        return true;
    // A downloaded amount is printed as the money text it is given.
    bool givenNumber = false, printedNumber = false;
    const double a = given.toDouble(&givenNumber);
    const double b = QString(printed).remove(QLatin1Char(',')).trimmed().toDouble(&printedNumber);
    return givenNumber && printedNumber && std::abs(a - b) < 0.001;
}

// The box's item on the printed pages, found from its label's item.
const TPreparedItem* PrintedBox(const std::vector<TPreparedPage>& pages, const TBox& box)
{
    if (!box.HasLabelItem)
        return nullptr;
    int seen = 0;
    for (const TPreparedPage& page : pages)
        for (const TPreparedItem& label : page.Items) {
            if (label.Kind != TReportObjectKind::Text || label.Text != box.Label)
                continue;
            // The house header's labels are not the body's.
            if (label.Rect.top() < 22 && box.Template != QLatin1String("househeader") && !box.PageBand &&
                (label.Text == QLatin1String("Tax file number") || label.Text == QLatin1String("Income year")))
                continue;
            if (seen++ != box.Occurrence)
                continue;
            const QPointF at = label.Rect.topLeft() + box.FromLabel;
            for (const TPreparedItem& item : page.Items)
                if (item.Kind == box.Kind && std::abs(item.Rect.left() - at.x()) < 0.05 &&
                    std::abs(item.Rect.top() - at.y()) < 0.05)
                    return &item;
            return nullptr;
        }
    return nullptr;
}

QString PrintedText(const TPreparedItem* item)
{
    if (!item)
        return QStringLiteral("(no box)");
    if (item->Kind == TReportObjectKind::Check)
        return item->Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    return item->Text;
}

std::vector<TPreparedPage> Print(const QString& name)
{
    TFRHelper helper;
    LoadData(helper, rdAllData | rdCGTSection | rdPrefillItems | rdInformationOnly | rdPersonalData);
    SetQarnData(helper.QarnDataXML());
    TReportBase form;
    // The grids a template reads are pointed at their fields, as the print selection does.
    static const QRegularExpression gridName(QStringLiteral("^Grid(.+)DS$"));
    for (const QString& dataSet : LoadReportTemplate(name).DataSets)
        if (const QRegularExpressionMatch match = gridName.match(dataSet); match.hasMatch())
            if (ReportData::TGridDataSet* grid = form.Grid(match.captured(1)))
                TFRHelper::FillGrid(*grid);
    TFRHelper::FillGridTags(form.GridTags());
    ReportLoad(form.TaxReturnReport(), name, true);
    return form.TaxReturnReport().PreparedPages();
}

void StoreList(int field, const QStringList& cells)
{
    auto* list = new QStringList(cells);
    if (!SetFieldLst(field, list))
        delete list;
}

// Gives each source of the boxes its value, or (ticked > 0) clears every check field of
// the boxes but that one, which is ticked. Fields of a worksheet's record are stored in
// record 1 of the kind.
void GiveValues(const std::vector<std::pair<TBox, TSource>>& boxes, int ticked)
{
    std::map<int, std::vector<const TSource*>> byWorksheet;
    std::map<int, QStringList> grids;
    for (const auto& [box, source] : boxes) {
        if (source.Where == TSource::Download)
            continue;
        if (source.Where == TSource::Cell) {
            QStringList& cells = grids[source.Grid];
            while (cells.size() < (source.Row + 1) * source.Columns)
                cells << QString();
            if (source.Number >= 1 && source.Number <= source.Columns)
                cells[source.Row * source.Columns + source.Number - 1] = Given(source);
            continue;
        }
        byWorksheet[source.Worksheet].push_back(&source);
    }
    // An amount with a loss sign beside it is given as a loss: the box shows it without
    // its sign, the sign box "L".
    QSet<int> losses;
    for (const auto& [box, source] : boxes)
        if (source.Where == TSource::Sign)
            losses.insert(source.Number);
    auto store = [&](const TSource& source) {
        if (source.Where == TSource::Sign)
            return;
        if (source.Where == TSource::Check) {
            if (source.Number == ticked)
                SetFieldChecked(source.Number);
            else
                SetFieldUnchecked(source.Number);
            return;
        }
        if (ticked > 0)
            return;
        const TDataType kind = FieldType(source.Number);
        const QString given = Given(source);
        if (kind == dtNumeric || kind == dtCurrency || kind == dtCurrencyCnt ||
            (kind == dtNone && (source.Kind == TValueKind::Double || source.Kind == TValueKind::Integer)))
            SetFieldVal(source.Number, losses.contains(source.Number) ? -given.toDouble() : given.toDouble());
        else if (kind != dtCheckBox && kind != dtList && kind != dtWorksheet)
            SetFieldStr(source.Number, given);
    };
    for (const auto& [kind, sources] : byWorksheet) {
        if (kind)
            CreateWorksheet(kind, 1);
        for (const TSource* source : sources)
            store(*source);
        if (kind)
            FreeWorksheet(kind, 1);
    }
    if (ticked <= 0)
        for (auto& [field, row] : grids)
            StoreList(field, row);
    else
        for (const auto& [box, source] : boxes)
            if (source.Where == TSource::Check && source.Number == ticked)
                SetFieldChecked(ticked); // a cleared partner may have cleared it again
}

std::string Describe(const TBox& box, const TSource& source)
{
    return (box.Label + QStringLiteral(" (") + box.DataSet + QLatin1Char('.') + box.Property + QStringLiteral(", ") +
            source.Describe() + QLatin1Char(')'))
        .toStdString();
}

// Boxes that print blank whatever the return holds, on purpose: template, property, why.
// The sweep holds each of them blank on a return with every other box filled.
struct TOnPurpose {
    const char* Template;
    const char* Property;
    const char* Why;
};
const TOnPurpose OnPurpose[] = {
    {"worksheets", "Grid2430DS.Ruling_type", "the forestry deductions grid keeps a description and an amount only"},
    {"worksheets", "Grid2430DS.Year_of_product_ruling", "as above"},
    {"worksheets", "Grid2430DS.Number", "as above"},
    {"taxreturn", "TRPPrivateHealthInsurance.TypeOfCover1", "the insurance statement holds no type of cover"},
    {"taxreturn", "TRPPrivateHealthInsurance.TypeOfCover2", "as above"},
    {"taxreturn", "TRPPrivateHealthInsurance.TypeOfCover3", "as above"},
    {"taxreturn", "TRPPrivateHealthInsurance.TypeOfCover4", "as above"},
    {"taxreturn", "TaxOffsets.PensionerTaxOffset", "the seniors and pensioners offset prints as its code at T2"},
    {"taxreturn", "PersonalDetails.PreviousSurname", "the return keeps no previous family name"},
    {"taxreturn", "TaxOffsets.OtherDependentSpouse", "the dependant's code is always empty on this year's return"},
};

bool MadeOnPurpose(const TBox& box)
{
    const QString property = box.DataSet + QLatin1Char('.') + box.Property;
    for (const TOnPurpose& row : OnPurpose)
        if (box.Template == QLatin1String(row.Template) && property == QLatin1String(row.Property))
            return true;
    return false;
}

class PrintedBindingSweep : public ::testing::TestWithParam<const char*> {};

} // namespace PrintedBindingSweepTestUnit

using namespace PrintedBindingSweepTestUnit;

// Every box of every template has its row in the table, and every row its box.
TEST(PrintedBindingTable, EveryPrintedBoxHasItsLabelPropertyAndSource)
{
    std::multiset<TLabelRow> found;
    bool houseDone = false;
    for (const QString& name : TemplateNames())
        for (const TBox& box : TBoxWalk(name).Run()) {
            if (box.PageBand && houseDone)
                continue;
            TLabelRow row = RowOf(box);
            if (box.PageBand)
                row.Template = QStringLiteral("(page header and footer)");
            found.insert(row);
        }
    // The house header and footer are the same on every page.
    std::multiset<TLabelRow> unique;
    for (const TLabelRow& row : found)
        if (row.Template != QLatin1String("(page header and footer)") || !unique.count(row))
            unique.insert(row);
    const std::multiset<TLabelRow> table = LabelTable();
    std::vector<TLabelRow> missingRows, staleRows;
    std::set_difference(unique.begin(), unique.end(), table.begin(), table.end(), std::back_inserter(missingRows));
    std::set_difference(table.begin(), table.end(), unique.begin(), unique.end(), std::back_inserter(staleRows));
    QString text;
    for (const TLabelRow& row : missingRows)
        text += QStringLiteral("+ ") + row.Line() + QLatin1Char('\n');
    for (const TLabelRow& row : staleRows)
        text += QStringLiteral("- ") + row.Line() + QLatin1Char('\n');
    EXPECT_TRUE(missingRows.empty() && staleRows.empty()) << text.toStdString();
    // An amount without a label of its own is an amount no reader can name (a record's
    // heading, a name or a title, may stand alone).
    for (const TLabelRow& row : unique) {
        if (!row.Label.isEmpty())
            continue;
        const QString dataSet = row.Property.section(QLatin1Char('.'), 0, 0);
        const TSource source = SourceOf(dataSet, row.Property.section(QLatin1Char('.'), 1));
        EXPECT_FALSE(source.Kind == TValueKind::Double || source.Kind == TValueKind::Integer)
            << "an amount without a label: " << row.Line().toStdString();
    }
}

TEST_P(PrintedBindingSweep, EachFieldShowsAtItsLabelAndAnEmptyReturnLeavesItBlank)
{
    const QString name = QLatin1String(GetParam());
    std::vector<std::pair<TBox, TSource>> driven;
    std::vector<int> checkFields;
    std::vector<TBox> blank;
    for (const TBox& box : TBoxWalk(name).Run()) {
        if (MadeOnPurpose(box))
            blank.push_back(box);
        if (box.Inline || !box.HasLabelItem || MadeOnPurpose(box))
            continue;
        const TSource source = SourceOf(box.DataSet, box.Property);
        if (source.Where == TSource::None)
            continue;
        if (source.Where == TSource::Check &&
            std::find(checkFields.begin(), checkFields.end(), source.Number) == checkFields.end())
            checkFields.push_back(source.Number);
        driven.emplace_back(box, source);
    }
    if (driven.empty() && blank.empty())
        GTEST_SKIP() << "no box of " << name.toStdString() << " is fed from a field or a cell";

    // The values: one print with every field and cell given its own value, each box
    // read at its label.
    auto newReturn = [] {
        FreeFields(true);
        InitFields();
        if (CurrentSetUp && CurrentSetUp->Return)
            CurrentSetUp->Return();
    };
    CurrentSetUp = SetUpOf(name);
    const auto forget = qScopeGuard([] { CurrentSetUp = nullptr; });
    // The downloaded sections read one stored element holding every element their boxes
    // name (and the nested elements on the way), whatever list they ask for.
    TModelPrefillItem stored;
    for (const auto& [box, source] : driven)
        if (source.Where == TSource::Download) {
            stored.insert(source.Element, Stored(source));
            for (qsizetype at = source.Element.indexOf(QLatin1Char('/')); at > 0;
                 at = source.Element.indexOf(QLatin1Char('/'), at + 1))
                if (!stored.contains(source.Element.left(at)))
                    stored.insert(source.Element.left(at), QString());
        }
    if (CurrentSetUp && CurrentSetUp->Element)
        stored.insert(QLatin1String(CurrentSetUp->Element), QLatin1String(CurrentSetUp->ElementText));
    const auto noDownloads = qScopeGuard([] { ModelPrefill() = TModelPrefill(); });
    auto download = [stored](bool on) {
        ModelPrefill() = TModelPrefill();
        if (!on || stored.isEmpty())
            return;
        ModelPrefill().LoadList = [stored](const QString&, const QString&) {
            return std::optional<QList<TModelPrefillItem>>(QList<TModelPrefillItem>{stored});
        };
        ModelPrefill().LastDownloaded = [](const QString&) { return QStringLiteral("3/07/2014 9:15:00"); };
    };
    download(true);
    newReturn();
    GiveValues(driven, -1);
    {
        const std::vector<TPreparedPage> pages = Print(name);
        for (const auto& [box, source] : driven) {
            if (source.Where == TSource::Check)
                continue;
            const TPreparedItem* item = PrintedBox(pages, box);
            EXPECT_TRUE(item && Shows(item->Text, Given(source), source.Kind))
                << Describe(box, source) << ": given " << Given(source).toStdString() << ", printed "
                << PrintedText(item).toStdString();
        }
        for (const TBox& box : blank) {
            const TPreparedItem* item = PrintedBox(pages, box);
            EXPECT_TRUE(item && item->Text.trimmed().isEmpty())
                << box.Label.toStdString() << " (" << box.Property.toStdString() << ") printed "
                << PrintedText(item).toStdString();
        }
        // The return form itself is also read back from its PDF: what the pages hold is
        // what the file says.
        if (name == QLatin1String("taxreturn") && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("return.pdf"));
            ASSERT_TRUE(SavePreparedPagesPdf(pages, pdf, ReportTitle()));
            QProcess process;
            process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf,
                                                                                       QStringLiteral("-")});
            process.waitForFinished(-1);
            const QString text = QString::fromUtf8(process.readAllStandardOutput());
            for (const auto& [box, source] : driven)
                if (source.Where != TSource::Check)
                    if (const TPreparedItem* item = PrintedBox(pages, box); item && !item->Text.isEmpty())
                        EXPECT_TRUE(text.contains(item->Text)) << Describe(box, source) << " not in the PDF";
        }
        RecordProperty("boxes_read", int(std::count_if(driven.begin(), driven.end(), [](const auto& entry) {
                           return entry.second.Where != TSource::Check;
                       })));
        RecordProperty("check_fields", int(checkFields.size()));
    }
    // The check boxes: one print for each check field, ticked alone (the others of the
    // template cleared, also those a new return ticks); a box is ticked in its own
    // field's print only.
    std::map<const TBox*, QStringList> tickedBy;
    for (int field : checkFields) {
        newReturn();
        GiveValues(driven, field);
        const std::vector<TPreparedPage> pages = Print(name);
        for (const auto& [box, source] : driven)
            if (source.Where == TSource::Check) {
                const TPreparedItem* item = PrintedBox(pages, box);
                if (item && item->Checked)
                    tickedBy[&box] << QString::number(field);
            }
    }
    for (const auto& [box, source] : driven)
        if (source.Where == TSource::Check)
            EXPECT_EQ(tickedBy[&box].join(QLatin1Char(' ')).toStdString(), std::to_string(source.Number))
                << Describe(box, source) << ": ticked when these fields were ticked";

    // A new return (with the records the template needs): every one of those boxes blank.
    download(false);
    newReturn();
    const std::vector<TPreparedPage> empty = Print(name);
    for (const auto& [box, source] : driven) {
        const TPreparedItem* item = PrintedBox(empty, box);
        if (!item)
            continue; // a band without records prints no box at all
        if (item->Kind == TReportObjectKind::Check)
            EXPECT_EQ(item->Checked, source.Where == TSource::Check && !source.Worksheet && FieldChecked(source.Number))
                << Describe(box, source) << ": on an empty return";
        else
            EXPECT_TRUE(item->Text.trimmed().isEmpty())
                << Describe(box, source) << " shows \"" << item->Text.toStdString() << "\" on an empty return";
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, PrintedBindingSweep, ::testing::ValuesIn(Templates),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The list above is every template the program embeds.
TEST(PrintedBindingTable, TheSweepKnowsEveryTemplate)
{
    QStringList embedded;
    // (The engine tests' own templates, "fixture...", are embedded beside them.)
    for (const QString& file : QDir(QStringLiteral(":/qarn/reports")).entryList({QStringLiteral("*.xml")}, QDir::Files))
        if (!file.startsWith(QLatin1String("fixture")))
            embedded << file.chopped(4);
    QStringList known = TemplateNames();
    embedded.sort();
    known.sort();
    EXPECT_EQ(known.join(QLatin1Char(' ')).toStdString(), embedded.join(QLatin1Char(' ')).toStdString());
}

// Where the return form prints a count "when it is 0 or more", a typed 0 prints as 0 and
// an unanswered question nothing; an amount typed 0 stays as blank as an empty box.
TEST(PrintedBindingTable, ATypedZeroPrintsWhereTheFormCountsFromZero)
{
    const struct {
        const char* Template;
        const char* Label;
        int Field;
        std::optional<double> Typed; // nullopt: left empty
        const char* Printed;
    } cases[] = {
        {"taxreturn", "M2 Number of dependent children", 118, EnteredZero, "0"},
        {"taxreturn", "M2 Number of dependent children", 118, 2, "2"},
        {"taxreturn", "M2 Number of dependent children", 118, std::nullopt, ""},
        {"taxreturn", "10 Gross interest", 73, EnteredZero, ""},
        {"taxreturn", "10 Gross interest", 73, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Label) + (c.Typed ? " typed " + QString::number(*c.Typed).toStdString() : " empty"));
        FreeFields(true);
        InitFields();
        if (c.Typed)
            SetFieldVal(c.Field, *c.Typed);
        const std::vector<TPreparedPage> pages = Print(QLatin1String(c.Template));
        const QString printed = [&] {
            for (const TBox& box : TBoxWalk(QLatin1String(c.Template)).Run())
                if (box.Label == QLatin1String(c.Label))
                    return PrintedText(PrintedBox(pages, box));
            return QStringLiteral("(no label)");
        }();
        EXPECT_EQ(printed.toStdString(), c.Printed);
    }
}
