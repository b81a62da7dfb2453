/*
 * Shows the return as a tree of headings, items and amounts, from which the user can jump to an
 * item's interview page or go on to lodgment. Each show recalculates the totals into the field
 * store and rebuilds the tree from the ScreenNavigation XML, with hand-built rows for deductions,
 * Medicare and study loans. Items hold their page number, bold, expander and review state as data
 * roles on the caption column, which the drawing and mouse code read back. A review mark climbs
 * from an item to its heading and sets the shared fLodgeTag, which the lodgment button tests. The
 * after-show step must follow the show step, because it restores the tree height and sets which
 * headings stand open.
 */
#include "screens/reports/ALPTaxReturnSummary.h"

#include "Morvik/QarnTree.h"
#include "Morvik/TaxButton.h"
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/RunTimeBoolean.h"
#include "calc/CalcEstimate.h"
#include "calc/CalcIncomeTotals.h"
#include "calc/CalcManagedFunds.h"
#include "calc/CalcTotals.h"
#include "calc/uCalcForeignIncome.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/Resources.h"
#include "core/ReviewLabels.h"
#include "core/TaxQuestions.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"
#include "shell/InterviewForm.h"
#include "shell/NavigationTreePane.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeWidget>

#include <cmath>

namespace ALPTaxReturnSummaryUnit {

constexpr int MarkedSelected = 2382;
constexpr int TotalsShownField = 2349;
constexpr int PriorYearDeductionsField = 2344;
constexpr int AdvisoryField = 2589;
constexpr int AdvisoryViewedField = 2629;
constexpr int LodgmentStartedField = 2384;
constexpr int AdvisoryPage = 3502;
constexpr int PriorYearPage = 3511;
constexpr int OccupationPage = 351;
constexpr int LodgmentPage = 8002;
constexpr int NextPage = 401;
// Written to fLodgeTag by ShowReview. The lodgment button only tests for a value other than 0.
constexpr int ReviewTag = 99;
// FormShow pins the tree to the small height while it fills; AfterFormShow puts the full height
// back as a minimum.
constexpr int FilledTreeHeight = 279;
constexpr int FillingTreeHeight = 10;

// The picture has sections for positive, negative and zero, so a zero amount reads 0.
const QString AllPicture = QStringLiteral("###,###,###.##;-###,###,###.##;0");
const QString CentsPicture = QStringLiteral("###,###,###.00");
const QString PlainPicture = QStringLiteral("###,###,###.##");
const QChar EnDash(0x2013);

double Value(int field)
{
    return GetFieldVal(field, true);
}

// The amount columns right-aligned; every text of an item bold when it is a heading.
class TSummaryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The bold of a heading is not set here: it comes from the item fonts that NewTreeItem stores
    // and the base call picks up.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call has to come first, since it may set the alignment from the model and would
        // then overwrite ours.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != scCaption)
            option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

// The tree draws no expander for an item that hides it; its children still show.
class TSummaryTree : public TQarnTree {
public:
    using TQarnTree::TQarnTree;

protected:
    // The mouse code in eventFilter tests the same role, so a press where no expander is drawn
    // does not open or close the item.
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        if (!index.data(sirExpanderHidden).toBool())
            TQarnTree::drawBranches(painter, rect, index);
    }
};

QString Attribute(const TQarnXMLNode& node, const char* name)
{
    return node.Attribute(QString::fromLatin1(name));
}

// A missing or non-numeric attribute gives -1. Callers test for values above 0, so a field left
// out of the XML and a field of 0 are treated alike, and a heading without a page ignores clicks.
int FieldAttribute(const TQarnXMLNode& node, const char* name)
{
    bool ok = false;
    const int value = Attribute(node, name).trimmed().toInt(&ok);
    return ok ? value : -1;
}

QTreeWidgetItem* ParentOf(QTreeWidgetItem* item)
{
    return item ? item->parent() : nullptr;
}

// True only when the Prefill node exists, the attribute parses as a boolean and its value is true;
// anything else counts as no.
bool PrefillAttribute(const TQarnXMLResource& config, const char* name)
{
    bool value = false;
    const TQarnXMLNode prefill = config.FindNode(QStringLiteral("Prefill"));
    return prefill && TryStrToBool(Attribute(prefill, name), value) && value;
}

// Some row of the payment summaries has an employer and some row an amount, and the
// occupation is given.
bool Y1Completed()
{
    // The null test comes first, so the list is asked for only when the field holds something;
    // otherwise both flags stay false.
    const QStringList* cells = IsNULL(Y1Grid::Field) ? nullptr : GetFieldLst(Y1Grid::Field);
    bool first = false;
    bool third = false;
    if (cells) {
        // The cells lie in one flat list, row after row, and a last incomplete row is skipped.
        // With 5 cells to a row and 12 strings, rows start at 0 and 5 and the last two strings are
        // ignored. Employer and amount may come from different rows.
        for (qsizetype row = 0; row + Y1Grid::Cells <= cells->size(); row += Y1Grid::Cells) {
            first = first || !cells->at(row + Y1Grid::PayerABN).isEmpty();
            third = third || !cells->at(row + Y1Grid::GrossSalary).isEmpty();
        }
    }
    return first && third && (!IsNULL(OccupationDescriptionField) || !IsNULL(OccupationCodeField));
}

// Visits the item before its children, depth first. The visitor must not delete the item, whose
// child count is read after the visit.
void ForEachItem(QTreeWidgetItem* item, const std::function<void(QTreeWidgetItem*)>& visit)
{
    visit(item);
    for (int i = 0; i < item->childCount(); ++i)
        ForEachItem(item->child(i), visit);
}

} // namespace ALPTaxReturnSummaryUnit

// The rows are added from top to bottom in the order of the calls: introduction, review notice,
// tree, lodgment text and button. Controls made by BuildForm are looked up only after the call
// that creates them.
TALPTaxReturnSummary::TALPTaxReturnSummary(QWidget* owner) : TQuestionScreen(owner)
{
    const TControlDef intro[] = {
        {.kind = TCtl::Text,
         .name = "lblIntro",
         .text = "This screen allows you to view the details that are currently completed in your tax return.\n"
                 "Select a heading with an expand symbol to view the items within that heading.\n"
                 "Select the item description text to jump to the interview screens for that item."},
    };
    BuildForm(intro);

    auto* attention = new QWidget(this);
    attention->setObjectName(QStringLiteral("pnlAttention"));
    auto* attentionRow = new QHBoxLayout(attention);
    attentionRow->setContentsMargins(0, 0, 0, 0);
    // The sentence is split over two labels so that the picture can stand between them. FormCreate
    // finds the middle label by its object name and fills it.
    attentionRow->addWidget(new QLabel(QStringLiteral("Items with a"), attention));
    auto* iReview = new QLabel(attention);
    iReview->setObjectName(QStringLiteral("iReview"));
    attentionRow->addWidget(iReview);
    attentionRow->addWidget(
        new QLabel(QStringLiteral("symbol must be reviewed before you can lodge your tax return."), attention));
    attentionRow->addStretch(1);
    AddFullWidthRow(attention);

    tvALP = new ALPTaxReturnSummaryUnit::TSummaryTree(this);
    tvALP->setObjectName(QStringLiteral("tvALP"));
    tvALP->setAccessibleName(QStringLiteral("Progressive summary"));
    tvALP->setColumnCount(4);
    tvALP->setHeaderLabels({QString(), QStringLiteral("Credits/Tax withheld"), QString(), QStringLiteral("Income")});
    tvALP->header()->setSectionResizeMode(scCaption, QHeaderView::Stretch);
    // Without this the last column would stretch as well and the fixed width set for the income
    // column would not hold.
    tvALP->header()->setStretchLastSection(false);
    // The item texts keep their 400 pixels; the amounts take the rest.
    tvALP->header()->resizeSection(scTax, 130);
    tvALP->header()->resizeSection(scOther, 90);
    tvALP->header()->resizeSection(scIncome, 90);
    tvALP->setItemDelegate(new ALPTaxReturnSummaryUnit::TSummaryDelegate(tvALP));
    // Without tracking, Qt reports moves only while a button is held, and the underline would not
    // follow the pointer.
    tvALP->setMouseTracking(true);
    // Opening and closing is done by eventFilter alone; a double click on the text must not also
    // toggle the item.
    tvALP->setExpandsOnDoubleClick(false);
    tvALP->setMinimumHeight(ALPTaxReturnSummaryUnit::FilledTreeHeight);
    // Mouse events of an item view arrive at its viewport, so a filter on the tree itself would
    // miss them.
    tvALP->viewport()->installEventFilter(this);
    connect(tvALP, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { tvALPClick(item); });
    AddFullWidthRow(tvALP);

    const TControlDef lodge[] = {
        {.kind = TCtl::Text,
         .name = "AttentionTxtC",
         .text = "<X10>If you are satisfied that your tax return is complete, you can click <bold>To lodgment</bold> "
                 "to view your tax estimate and\nbegin the lodgment process.",
         .box = tlkDirection},
        {.kind = TCtl::Button, .name = "LodgeButton", .text = "To &lodgment"},
    };
    BuildForm(lodge);
    AttentionTxtC = Control<QWidget>("AttentionTxtC");
    LodgeButton = Control<TTaxButton>("LodgeButton");
    OnClick("LodgeButton", [this] { LodgeButtonClick(); });
    // Leaving the screen gives back the summary button that FormShow disabled.
    OnDestroy = [this](QObject*) { ChildFormDestroy(); };
}

// When the picture resource is not found the label stays empty and the sentence is shown without a
// symbol.
void TALPTaxReturnSummary::FormCreate(QObject*)
{
    if (auto* iReview = findChild<QLabel*>(QStringLiteral("iReview"))) {
        const QString path = FindResourcePath(QStringLiteral("ATTENTION_SMALL"));
        if (!path.isEmpty())
            iReview->setPixmap(QPixmap(path));
    }
}

// Amount texts -----------------------------------------------------------------------------

void TALPTaxReturnSummary::SetTaxData(QTreeWidgetItem* item, double amount)
{
    // Amounts within 0.001 of zero leave the cell blank, which hides rounding residue of sums and
    // differences; 1234.5 reads 1,234.50.
    item->setText(scTax, std::fabs(amount) <= 0.001 ? QString() : Format(QStringLiteral("%.2n"), {amount}));
}

void TALPTaxReturnSummary::SetIncomeData(QTreeWidgetItem* item, double amount)
{
    // Whole dollars, blank up to 0.1 either side of zero. An amount of 0.3 passes the test and
    // reads 0.
    item->setText(scIncome, std::fabs(amount) <= 0.1 ? QString() : Format(QStringLiteral("%.0n"), {amount}));
}

void TALPTaxReturnSummary::SetOtherData(QTreeWidgetItem* item, const QString& text)
{
    item->setText(scOther, text);
}

// With always set, zero is written as 0. The Medicare day counts use it, since there a zero is an
// answer, while the health insurance amounts stay blank.
void TALPTaxReturnSummary::SetOtherData(QTreeWidgetItem* item, bool always, double amount)
{
    item->setText(scOther,
                  !always && std::fabs(amount) <= 0.1 ? QString() : Format(QStringLiteral("%.0n"), {amount}));
}

// A text exactly MaxTextWidth wide is kept whole. A longer one loses characters from its end until
// it fits together with the dots; if not even one character fits, only the dots remain. The
// metrics must be those of the font the item is drawn in, because bold text is wider.
QString TALPTaxReturnSummary::FitText(const QString& text, const QFontMetrics& metrics)
{
    if (metrics.horizontalAdvance(text) <= MaxTextWidth)
        return text;
    const QString ellipsis = QStringLiteral("...");
    QString cut = text;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut + ellipsis) >= MaxTextWidth)
        cut.chop(1);
    return cut + ellipsis;
}

// The tree ---------------------------------------------------------------------------------

QTreeWidgetItem* TALPTaxReturnSummary::NewTreeItem(QTreeWidgetItem* parent, const QString& text, bool bold,
                                                   bool expander, int tag)
{
    // The constructor attaches the item at once as the last child, or as the last heading without
    // a parent, so the order of calls is the order of the rows.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvALP);
    item->setData(scCaption, sirTag, tag);
    QFont font = tvALP->font();
    font.setBold(bold);
    item->setText(scCaption, FitText(text, QFontMetrics(font)));
    // The full text goes into a tooltip only when the caption was cut.
    if (text != item->text(scCaption))
        item->setToolTip(scCaption, text);
    for (int column : {scCaption, scTax, scOther, scIncome})
        item->setFont(column, font);
    item->setData(scCaption, sirBold, bold);
    item->setData(scCaption, sirExpanderHidden, !expander);
    // Gives the review role and icon a defined start. Clearing a mark touches neither the parent
    // nor fLodgeTag, so a new row does not wipe the mark an earlier sibling put on the heading.
    ShowReview(item, false);
    return item;
}

// Setting a mark climbs to the top. Marking the M2 row, for example, marks the Medicare heading
// too and sets fLodgeTag to 99; the heading has no parent, so the climb ends there. Marking a
// heading directly leaves fLodgeTag alone.
void TALPTaxReturnSummary::ShowReview(QTreeWidgetItem* item, bool mark)
{
    item->setData(scCaption, sirReview, mark);
    item->setIcon(scCaption, mark ? QIcon(FindResourcePath(QStringLiteral("ATTENTION_SMALL"))) : QIcon());
    if (mark && item->parent()) {
        ShowReview(item->parent(), true);
        fLodgeTag = ALPTaxReturnSummaryUnit::ReviewTag;
    }
}

void TALPTaxReturnSummary::FullyExpandItem(QTreeWidgetItem* item, bool expand)
{
    ALPTaxReturnSummaryUnit::ForEachItem(item, [expand](QTreeWidgetItem* each) { each->setExpanded(expand); });
}

// Compares with the caption as shown, so a text that FitText has cut is not found by its full
// wording. The first match from the top wins, and null means none.
QTreeWidgetItem* TALPTaxReturnSummary::FindItem(const QString& text) const
{
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < tvALP->topLevelItemCount() && !found; ++i)
        ALPTaxReturnSummaryUnit::ForEachItem(tvALP->topLevelItem(i), [&](QTreeWidgetItem* item) {
            if (!found && item->text(scCaption) == text)
                found = item;
        });
    return found;
}

// Building ---------------------------------------------------------------------------------

void TALPTaxReturnSummary::InitializeData()
{
    using namespace ALPTaxReturnSummaryUnit;
    // These steps store their results in the fields that FormShow and its helpers read afterwards,
    // so they have to finish before any row is built.
    SetFieldChecked(MarkedSelected);
    TCalcForeignIncome::SetAmountsIntoFieldsArray();
    CalculateAllowancesTotals();
    CalculateCentrelinkTotals();
    CalculateSalaryandWagesTotals();
    CalculateTotalsForManagedFunds();
    CalcTotals();
    CalcTotals();
    EstimateTaxRet();
    SetFieldChecked(TotalsShownField);
    // Once there is deductions data, the review label of the prefill screen goes. The labels of
    // the three listed screens go only where their question holds no data, so a question with data
    // keeps its label.
    if (deductionsDataExists()) {
        RemoveReviewLabelVisible(QStringLiteral("TQPreFillDeductionsScreen"));
        const std::pair<const char*, const char*> kept[] = {
            {"clothing", "TQ23_03"}, {"otherexpenses", "TQ25_04"}, {"donations", "TQ30_02"}};
        for (const auto& [question, screen] : kept)
            if (!TaxQuestionHasData(StrToTaxQuestion(QString::fromLatin1(question))))
                RemoveReviewLabelVisible(QString::fromLatin1(screen));
    }
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const bool prefill = PrefillAttribute(*config, "hasPrefillData");
    const bool rollover = PrefillAttribute(*config, "hasRolloverData");
    // Kept in a member because DoDeductionsSpecial needs it later, while the tree is being built.
    fPriorYearDeductions = FieldChecked(PriorYearDeductionsField);
    // Text and button appear together, and only for a return that has prefill data and no rollover
    // data.
    LodgeButton->setVisible(prefill && !rollover);
    AttentionTxtC->setVisible(prefill && !rollover);
}

void TALPTaxReturnSummary::FormShow(QObject*)
{
    using namespace ALPTaxReturnSummaryUnit;
    // Must be reset before the rows are built, since ShowReview sets it again for each marked row.
    // Otherwise an item reviewed since the last show would still block lodgment.
    fLodgeTag = 0;
    InitializeData();
    // The summary is already on screen; ChildFormDestroy enables the button again.
    EnableSummaryButton(false);
    tvALP->clear();
    // Fixes minimum and maximum height alike, so the tree stays small until AfterFormShow releases
    // both.
    tvALP->setFixedHeight(FillingTreeHeight);
    const TQarnXMLResource navigation(QStringLiteral("ScreenNavigation"), true);
    for (const TQarnXMLNode& taxItem : navigation.DocumentElement().ChildNodes()) {
        if (!taxItem.IsElement() || Attribute(taxItem, "displayInSummaryGrid") != QLatin1String("true"))
            continue;
        const QString name = Attribute(taxItem, "name");
        // The other headings show their children without an expander, so the user cannot close
        // them.
        const bool expander = name == QLatin1String("Income") || name == QLatin1String("Deductions")
                              || name == QLatin1String("Tax offsets");
        QTreeWidgetItem* item = NewTreeItem(nullptr, name, true, expander, FieldAttribute(taxItem, "screen"));
        const bool medicare = name == QLatin1String("Medicare items");
        const bool help = name == QLatin1String("Higher Education and Trade Support Loans");
        if (name == QLatin1String("Deductions"))
            DoDeductionsSpecial(item);
        else if (medicare)
            DoMedicareItems(item);
        else if (help)
            DoHelpSfss(item);
        // Medicare and loan rows are built by hand and skip the XML sections. Deductions gets
        // both, its special rows first.
        if (!medicare && !help)
            ChildLevelXML(item, taxItem);
        // Has to follow the sections, because one without an item number may already have written
        // to the heading's own amount cells.
        if (name == QLatin1String("Income"))
            DoIncomeHeader(item);
        // Page 0 makes the placeholder row ignore clicks.
        if (item->childCount() == 0)
            NewTreeItem(item, QStringLiteral("No data present"), false, false, 0);
        item->setExpanded(true);
    }
}

void TALPTaxReturnSummary::ChildLevelXML(QTreeWidgetItem* item, const TQarnXMLNode& taxItem)
{
    using namespace ALPTaxReturnSummaryUnit;
    for (const TQarnXMLNode& section : taxItem.ChildNodes()) {
        if (!section.IsElement())
            continue;
        const QString id = Attribute(section, "id");
        const TTaxQuestion question = StrToTaxQuestion(id);
        // An id that is no known question counts as reviewed data, so its section is shown and
        // never marked for review.
        const int state = question == NoTaxQuestion ? tqdsReviewedData : DataStateOfTaxQuestion(question);
        const int taxField = FieldAttribute(section, "taxField");
        const int incomeField = FieldAttribute(section, "incomeField");
        const int otherField = FieldAttribute(section, "otherField");
        const QString mode = Attribute(section, "DisplayModeALP");
        const bool anyData = mode == QLatin1String("AnyData");
        // A field number of 0 or less holds nothing. The mode AnyData changes the second argument
        // of the field read, which every other mode passes as true.
        const auto holds = [anyData](int field) { return field > 0 && GetFieldVal(field, !anyData) != 0; };
        // A section is left out only when its question has no data, all three fields are zero or
        // absent and the mode is not Always. One amount other than zero is enough to keep it.
        if (mode != QLatin1String("Always") && state == tqdsNoData && !holds(taxField) && !holds(incomeField)
            && !holds(otherField))
            continue;

        // A section without an item number gets no row of its own; its amounts go onto the heading
        // passed in.
        QTreeWidgetItem* target = item;
        const QString itemNumber = Attribute(section, "itemNumber");
        if (!itemNumber.isEmpty()) {
            QString text = itemNumber + QStringLiteral(". ") + Attribute(section, "name");
            // SpecialCaseNames: the salary item names the occupation.
            if (text == QLatin1String("1. Salary and wages") && !GetFieldAll(OccupationDescriptionField).isEmpty())
                text += QStringLiteral(" - ") + GetFieldAll(OccupationDescriptionField);
            // The page of the first screen element is the jump target. Without a screen element it
            // stays 0 and the row does not react to clicks.
            int page = 0;
            for (const TQarnXMLNode& screen : section.ChildNodes())
                if (screen.IsElement()) {
                    page = FieldAttribute(screen, "screen");
                    break;
                }
            target = NewTreeItem(item, text, false, false, page);
            ShowReview(target, state == tqdsUnreviewedData);
        }

        SetSectionValues(target, id, taxField, incomeField, otherField, mode);
    }
}

// Each column is written only when its field number is above 0. The special cases are tested by id
// or field number before the general format applies, so their order matters.
void TALPTaxReturnSummary::SetSectionValues(QTreeWidgetItem* target, const QString& id, int taxField, int incomeField,
                                            int otherField, const QString& mode)
{
    using namespace ALPTaxReturnSummaryUnit;
    if (otherField > 0) {
        const double value = Value(otherField);
        QString text;
        // These three show the stored text as it is, without a number format.
        if (id == QLatin1String("senior") || id == QLatin1String("pensioner") || id == QLatin1String("floodlevy"))
            text = GetFieldAll(otherField);
        else if (otherField == 126 || otherField == 2680 || otherField == 2681 || otherField == 2682
                 || otherField == 2685)
            text = IsNULL(otherField) ? QString() : FormatFloat(AllPicture, value);
        else if (otherField == 192)
            text = !IsNULL(ForeignIncomeTaxOffsetField) ? FormatFloat(CentsPicture, value)
                                : (!IsNULL(418) ? QStringLiteral("0.00") : QString());
        else if (otherField == 226)
            text = IsNULL(226) ? QString() : FormatFloat(CentsPicture, value);
        else
            text = FormatFloat(mode.isEmpty() ? PlainPicture : AllPicture, value);
        SetOtherData(target, text);
    }
    if (taxField > 0) {
        // Two fields do not show their plain value: 78 is shown as the sum of 77 and 78, and 1352
        // less 226. With 500 in 1352 and 120 in 226 the cell reads 380.00, the same difference
        // DoIncomeHeader puts on the heading.
        if (taxField == 78)
            SetTaxData(target, Value(77) + Value(78));
        else if (taxField == 1352)
            SetTaxData(target, Value(1352) - Value(226));
        else if (id == QLatin1String("supercocontribution"))
            target->setText(scTax, QString());
        else
            SetTaxData(target, Value(taxField));
    }
    if (incomeField > 0)
        SetIncomeData(target, Value(incomeField));
}

void TALPTaxReturnSummary::DoIncomeHeader(QTreeWidgetItem* item)
{
    const double difference = ALPTaxReturnSummaryUnit::Value(1352) - ALPTaxReturnSummaryUnit::Value(226);
    // SetTaxData would blank the cell for a difference near zero. The test leaves whatever the
    // cell already holds instead.
    if (std::fabs(difference) > 0.001)
        SetTaxData(item, difference);
}

void TALPTaxReturnSummary::DoDeductionsSpecial(QTreeWidgetItem* item)
{
    using namespace ALPTaxReturnSummaryUnit;
    if (FieldChecked(AdvisoryField))
        NewTreeItem(item, QStringLiteral("Pre-Lodgment Advisory %1 Work related expenses").arg(EnDash), false, false,
                    AdvisoryPage);
    if (fPriorYearDeductions)
        NewTreeItem(item, QStringLiteral("Prior year deductions related information"), false, false, PriorYearPage);
    // The occupation row appears while a code is stored but the payment summaries still lack an
    // employer or an amount. Once those are complete, the salary item can carry the occupation in
    // its own text.
    if (!GetFieldAll(OccupationCodeField).isEmpty() && !Y1Completed())
        NewTreeItem(item,
                    Format(QStringLiteral("Occupation %s %s %s"),
                           {QString(EnDash), GetFieldAll(OccupationNameField), GetFieldAll(ParticularOccupationField)}),
                    false, false, OccupationPage);
}

void TALPTaxReturnSummary::DoMedicareItems(QTreeWidgetItem* item)
{
    using ALPTaxReturnSummaryUnit::Value;
    // The first field wins when both are checked; with neither checked the heading shows no
    // status.
    if (FieldChecked(2342))
        SetOtherData(item, QStringLiteral("Entitlement claimed"));
    else if (FieldChecked(2458))
        SetOtherData(item, QStringLiteral("Completed"));
    const auto child = [this](QTreeWidgetItem* parent, const QString& text, int tag) {
        return NewTreeItem(parent, text, false, false, tag);
    };
    if (TaxQuestionHasData(TTaxQuestion::m1)) {
        QTreeWidgetItem* m1 = child(item, QStringLiteral("M1 - Medicare levy reduction or exemption"), 7401);
        SetOtherData(child(m1, QStringLiteral("Number of dependent children and students"), 7401), true, Value(113));
        SetOtherData(child(m1, QStringLiteral("Full 2.0% levy exemption - number of days"), 7401), true, Value(114));
        SetOtherData(child(m1, QStringLiteral("Half 2.0% levy exemption - number of days"), 7401), true, Value(116));
    }
    if (TaxQuestionHasData(TTaxQuestion::m2)) {
        QTreeWidgetItem* m2 = child(item, QStringLiteral("M2 - Medicare levy surcharge (MLS)"), 7501);
        // A mark here also reaches the Medicare heading and blocks the lodgment button.
        ShowReview(m2, DisplayReviewLabel(QStringLiteral("TQM2_01")));
        SetOtherData(child(m2, QStringLiteral("Covered for WHOLE period"), 7501),
                     FieldChecked(120) ? QStringLiteral("Y") : QStringLiteral("N"));
        SetOtherData(child(m2, QStringLiteral("Number of days NOT liable for surcharge"), 7501), true, Value(117));
    }
    if (TaxQuestionHasData(TTaxQuestion::phi)) {
        QTreeWidgetItem* phi = child(item, QStringLiteral("Private Health Insurance"), 4601);
        ShowReview(phi, DisplayReviewLabel(QStringLiteral("TQPrivateHealthInsurance_01")));
        SetOtherData(child(phi, QStringLiteral("Total of your premiums eligible for Australian Government rebate"), 4601),
                     false, Value(2908));
        SetOtherData(child(phi, QStringLiteral("Total of your Australian Government rebate received"), 4601), false,
                     Value(2909));
    }
}

void TALPTaxReturnSummary::DoHelpSfss(QTreeWidgetItem* item)
{
    // One label serves all three loans, but only rows that get built are marked. With no balance
    // above zero nothing is marked, and FormShow adds its placeholder row.
    const bool mark = DisplayReviewLabel(QStringLiteral("TQHECS_01"));
    const std::pair<const char*, int> balances[] = {{"HELP", HelpRepayableAmountField},
                                                    {"Financial Supplement", FinancialSupplementRepayableAmountField},
                                                    {"Trade Support Loan", TradeSupportLoanRepayableAmountField}};
    for (const auto& [text, field] : balances) {
        const double balance = ALPTaxReturnSummaryUnit::Value(field);
        if (balance <= 0)
            continue;
        QTreeWidgetItem* child = NewTreeItem(item, QString::fromLatin1(text), false, false, 7901);
        ShowReview(child, mark);
        // Formatted here and passed as text to keep the cents; the overload that takes an amount
        // would show whole dollars.
        SetOtherData(child, Format(QStringLiteral("%.2n"), {balance}));
    }
}

void TALPTaxReturnSummary::AfterFormShow(QObject*)
{
    using namespace ALPTaxReturnSummaryUnit;
    tvALP->setFixedHeight(FillingTreeHeight);
    for (int i = 0; i < tvALP->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tvALP->topLevelItem(i);
        // Closes every level first, so that Deductions and Tax offsets stay closed all the way
        // down, while the other headings are opened again in full.
        FullyExpandItem(item, false);
        const QString name = item->text(scCaption);
        if (name != QLatin1String("Deductions") && name != QLatin1String("Tax offsets"))
            FullyExpandItem(item, true);
    }
    tvALP->setMinimumHeight(FilledTreeHeight);
    // The fixed height set the maximum too; without lifting it the tree could not grow with the
    // window.
    tvALP->setMaximumHeight(QWIDGETSIZE_MAX);
    if (layout())
        layout()->activate();
}

// The mouse --------------------------------------------------------------------------------

void TALPTaxReturnSummary::SetUnderlines(QTreeWidgetItem* under)
{
    // Passing null clears every underline, because no item equals it.
    for (int i = 0; i < tvALP->topLevelItemCount(); ++i)
        ALPTaxReturnSummaryUnit::ForEachItem(tvALP->topLevelItem(i), [under](QTreeWidgetItem* item) {
            const bool underline = item == under;
            for (int column : {scCaption, scTax, scOther, scIncome}) {
                QFont font = item->font(column);
                // This runs on each mouse move, so fonts are written only where the underline
                // changes, which spares needless repaints.
                if (font.underline() != underline) {
                    font.setUnderline(underline);
                    item->setFont(column, font);
                }
            }
        });
}

void TALPTaxReturnSummary::tvALPMouseMove(const QPoint& position)
{
    fMouse = position;
    // The position is recorded even after a click has switched the underlining off.
    if (!fMouseMoveAttached)
        return;
    QTreeWidgetItem* item = tvALP->itemAt(position);
    // Rows with this tag lead nowhere and must not look like links.
    if (item && item->data(scCaption, sirTag).toInt() == NoJumpPage)
        item = nullptr;
    SetUnderlines(item);
}

bool TALPTaxReturnSummary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tvALP->viewport()) {
        // Moves are only observed here and still go on to the base class. A double click is
        // treated like a press, so a quick second click on the expander toggles it again.
        if (event->type() == QEvent::MouseMove) {
            tvALPMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // The expander opens or closes the item with everything below it.
            const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
            fMouse = position;
            QTreeWidgetItem* item = tvALP->itemAt(position);
            if (item && !item->data(scCaption, sirExpanderHidden).toBool()) {
                // The expander sits in the one indentation step left of the item. With the item
                // starting at 40 and an indentation of 20, presses from 20 to 39 count.
                const int left = tvALP->visualItemRect(item).left();
                if (position.x() < left && position.x() >= left - tvALP->indentation()) {
                    FullyExpandItem(item, !item->isExpanded());
                    fExpanderPressed = true;
                    // Stopping the press here keeps the tree from toggling the item a second time.
                    // The flag set above makes the matching release be swallowed too, so no
                    // itemClicked leads to a page jump.
                    return true;
                }
            }
        } else if (event->type() == QEvent::MouseButtonRelease && fExpanderPressed) {
            // The release that ends an expander click selects and opens nothing.
            fExpanderPressed = false;
            return true;
        }
    }
    return TQuestionScreen::eventFilter(watched, event);
}

void TALPTaxReturnSummary::tvALPClick(QTreeWidgetItem* item)
{
    using namespace ALPTaxReturnSummaryUnit;
    if (!item)
        return;
    const int tag = item->data(scCaption, sirTag).toInt();
    // Rows without a page, such as the placeholder, do nothing when clicked.
    if (tag <= 0 || tag == NoJumpPage)
        return;
    if (tag == AdvisoryPage)
        SetFieldChecked(AdvisoryViewedField);
    // Switches the hover underline off before the page changes.
    fMouseMoveAttached = false;
    Global::SetPageIndex(tag);
    ShowPage(true);
}

// Buttons ----------------------------------------------------------------------------------

void TALPTaxReturnSummary::LodgeButtonClick()
{
    using namespace ALPTaxReturnSummaryUnit;
    // Any review mark set on a row during the last show blocks lodgment: the user gets the
    // message, and neither the field nor the page changes.
    if (fLodgeTag != 0) {
        qarnMessageDlg(QString::fromLatin1(ReviewMessage), mtInformation, mbOK, 0, QarnCaption);
        return;
    }
    SetFieldChecked(LodgmentStartedField);
    Global::SetPageIndex(LodgmentPage);
    ShowPage(true);
}

// Goes to the next page whichever control sent the call.
void TALPTaxReturnSummary::UserYesNo(QObject*)
{
    SetTarget(ALPTaxReturnSummaryUnit::NextPage);
    ShowPage();
}

void TALPTaxReturnSummary::EnableSummaryButton(bool enable)
{
    TInterviewForm* host = Host();
    // Does nothing when there is no host, no navigation pane or no button, so it can be called
    // while the screen is being destroyed.
    if (TNavNavigationTreeForm* navigator = host ? host->GetNavForm() : nullptr)
        if (navigator->bSummary)
            navigator->bSummary->setEnabled(enable);
}

void TALPTaxReturnSummary::ChildFormDestroy()
{
    EnableSummaryButton(true);
}

// These four handlers are reached through the registration, while the mouse, lodgment and destroy
// handlers are connected in the constructor.
QARN_REGISTER_SCREEN(ALPTaxReturnSummary, TALPTaxReturnSummary,
                     QARN_SCREEN_HANDLER(TALPTaxReturnSummary, FormCreate),
                     QARN_SCREEN_HANDLER(TALPTaxReturnSummary, FormShow),
                     QARN_SCREEN_HANDLER(TALPTaxReturnSummary, AfterFormShow),
                     QARN_SCREEN_HANDLER(TALPTaxReturnSummary, UserYesNo))
