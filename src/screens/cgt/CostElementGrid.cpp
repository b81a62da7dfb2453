/*
 * Builds a grid of asset costs over a list field and refuses to let the user leave while a row
 * breaks the cost rules. The constructor shapes the columns from the settings and wires the grid
 * events. FormCreate then opens the worksheet, and the kind it returns decides the pick list, the
 * banner and which date guidance is shown. While the user moves about, cell events switch the
 * guidance text and clear exclusions on adjustment rows. On leaving, CheckValid passes the rows
 * one by one to CheckRow and stops at the first problem, and UserYesNo sorts the rows and picks
 * the next page.
 */
#include "screens/cgt/CostElementGrid.h"

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTAssetChecks.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTSectionPages.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HelpMapping.h"
#include "core/InterviewPosition.h"
#include "screens/cgt/SectionScreen.h"
#include "screens/common/BoundGrid.h"

#include <array>

namespace CostElementGridUnit {

// These numbers index Columns and the cells given to CheckRow, and they also fix the sort key in
// UserYesNo and the guidance section in ShowGuidance. Moving a column means changing all of these
// together.
enum : int { ElementCol, IncurredCol, PaidCol, DescriptionCol, AmountCol, ExcludeCol, ReduceCol, CommentsCol };

// Compared with the worksheet kind held in fKind. A kind that is none of these three gets the
// AssetItems list.
constexpr int ShareKind = 451;
constexpr int TrustKind = 452;
constexpr int PersonalUseKind = 455;
// Both fields hold dates of the asset as a whole, so CheckRow measures each row against the same
// two values. Either may be blank, and the tests that need it are then skipped.
constexpr int AcquiredField = 726;
constexpr int EffectiveField = 729;

// The starting layout. The constructor changes the typing rules of the Amount and exclusion
// columns in a copy, so what stands here for those two is not final.
const std::array<TGridColumnDef, 8> Columns = {{
    {.kind = TCol::PickList, .header = "Cost element", .width = 120},
    {.header = "Date expense\nincurred", .width = 90, .type = ctDate, .maxLength = 10},
    {.header = "Date paid", .width = 90, .type = ctDate, .maxLength = 10, .hidden = true},
    {.header = "Description of expense", .width = 180, .maxLength = 40},
    {.header = "Amount", .width = 90, .type = ctNumeric, .maxLength = 10, .validChars = "0..9,.", .decimals = 2},
    {.header = "Amount to be\nexcluded from\ncost base",
     .width = 100,
     .type = ctNumeric,
     .maxLength = 10,
     .validChars = "0..9",
     .decimals = 2},
    {.header = "Amt to be\nexcluded from\nreduced cost base",
     .width = 100,
     .type = ctNumeric,
     .hidden = true,
     .decimals = 2,
     .readOnly = true},
    {.header = "Comments", .width = 160, .maxLength = 50},
}};

// Code reads the first two characters of an item, so each text must begin with its one- or
// two-character code, and a one-character code must be followed by a space. CostElementItems also
// replaces the entry at index 1 for trusts, so the instalment item has to stay second.
const char* const ShareItems[] = {"1 - Purchase/Acquisition cost",
                                  "1D - Instalment payment",
                                  "2A - Incidentals re holding and acquisition",
                                  "2B - Incidentals re specific CGT event",
                                  "3A - Costs of owning the asset",
                                  "5 - Capital costs to establish/maintain ownership"};
const char* const AssetItems[] = {"1 - Purchase/Acquisition cost",
                                  "2A - Incidentals re holding and acquisition",
                                  "2B - Incidentals re specific CGT event",
                                  "3A - Costs of owning the asset",
                                  "3B - Balancing charges",
                                  "4 - Capital costs to increase/preserve value",
                                  "5 - Capital costs to establish/maintain ownership",
                                  "6C - Adjustments to the cost base",
                                  "6R - Adjustments to the reduced cost base"};
const char* const PersonalUseItems[] = {"1 - Purchase/Acquisition cost",
                                        "2A - Incidentals re holding and acquisition",
                                        "2B - Incidentals re specific CGT event",
                                        "4 - Capital costs to increase/preserve value",
                                        "5 - Capital costs to establish/maintain ownership"};

struct THelpTopic {
    const char* code;
    int topic;
};
// Keyed by the code as Code returns it, without trailing space. A code offered in a pick list but
// absent here leaves the help topic as it was.
const THelpTopic HelpTopics[] = {{"1", 21},  {"1D", 378}, {"2A", 22}, {"2B", 379}, {"3A", 23},
                                 {"3B", 24}, {"4", 25},   {"5", 26},  {"6C", 380}, {"6R", 381}};

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "Registered asset type: ", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblSection",
     .text = "<bold>Section 3 – Costs incurred in respect of this asset (cost elements)</bold>\n"
             "Enter each cost of the asset on a row of its own. If you completed Section 2, enter only the costs "
             "incurred after the date of that cost base calculation."},
    {.kind = TCtl::Text, .name = "lblVIText", .text = ""},
};

// ShowGuidance selects one numbered section at a time. Sections 1 to 8 follow the grid columns in
// order; section 9 is a second text for the date incurred, without the instalment exception that
// section 2 gives for shares and units.
const TControlDef Guidance[] = {
    {.kind = TCtl::Text,
     .name = "YBLbl",
     .text = "<s1>Use the arrow to select the cost element. If you entered a cost base on a previous screen, enter "
             "only the costs incurred after the date of that calculation.\n"
             "<s2>Enter the date that the obligation to pay arose. There is one exception, if the asset was a share or "
             "unit that was acquired by you on or after 16 August 1989 and the acquisition price is payable by "
             "instalments, then the date incurred is the actual date of payment.\n"
             "<s3>Enter the date you paid the amount.\n"
             "<s4>Enter a brief description of this cost – for example, purchase price, stamp duty.\n"
             "<s5>Enter the amount you paid or must pay. For the acquisition cost this may in some cases be the "
             "market value of the asset.\n"
             "<s6>Enter any amount included in the amount column that does not form part of the cost.\n"
             "<s7>Enter any amount included in the amount column that does not form part of the reduced cost.\n"
             "<s8>Enter any comments you wish to record for this cost.\n"
             "<s9>Enter the date that the obligation to pay arose.",
     .box = tlkAttention},
};

QStringList Lines(std::span<const char* const> items)
{
    QStringList lines;
    for (const char* item : items)
        lines.append(QString::fromUtf8(item));
    return lines;
}

// A blank date becomes "no value" rather than some early date, so the comparisons in CheckRow can
// skip it instead of failing on it.
std::optional<double> EnteredDate(const QString& text)
{
    if (IsDateNull(text))
        return std::nullopt;
    return CGTDate(text);
}

double Amount(const QString& text)
{
    return QString(text).remove(QLatin1Char(',')).trimmed().toDouble();
}

// The column says where CheckValid puts the focus. It stays on the cost element unless a test
// names another one.
struct TCostProblem {
    QString message;
    int column = ElementCol;
};

// The tests of one row, in their order; code is the row's cost element code.
std::optional<TCostProblem> CheckRow(const QStringList& cells, const QString& code)
{
    // The two asset dates are read afresh for each row, so a change to them is seen the next time
    // the page is checked.
    const auto acquired = EnteredDate(GetFieldStr(AcquiredField));
    const auto effective = EnteredDate(GetFieldStr(EffectiveField));
    const auto incurred = EnteredDate(cells[IncurredCol]);
    const auto paid = EnteredDate(cells[PaidCol]);
    // Only the plain code is refused here. "1D", the instalment element, does not equal "1" and
    // goes on to the later tests.
    if (effective && code == QLatin1String("1"))
        return TCostProblem{
            QStringLiteral("If you completed Section 2, cost element 1 can only be entered if purchased by instalments.")};
    // The comparison is strict, so a cost incurred on the acquisition date itself passes. The same
    // holds for the effective date below.
    if (incurred && acquired && *incurred < *acquired)
        return TCostProblem{
            QStringLiteral("Check dates. An expense must be incurred no earlier than the acquisition date.")};
    if (incurred && effective && *incurred < *effective)
        return TCostProblem{
            QStringLiteral("Check dates. An expense must be incurred no earlier than the effective date entered previously.")};
    // The date paid is tested although its column is hidden, because a stored row can still carry
    // one.
    if ((incurred && *incurred < FirstCGTDay()) || (paid && *paid < FirstCGTDay()))
        return TCostProblem{BeforeCGTMessage};
    const QString amount = cells[AmountCol].trimmed();
    const QString exclude = cells[ExcludeCol].trimmed();
    // Runs only when both cells are filled. Amount 1,000 with 1,200 excluded is refused, while
    // 1,000 with 1,000 passes. A negative adjustment would fail against an exclusion of 0, which
    // is why AdjustmentRow has to empty that cell beforehand.
    if (!amount.isEmpty() && !exclude.isEmpty() && Amount(amount) < Amount(exclude))
        return TCostProblem{
            QStringLiteral("The amount to be excluded from the cost base cannot exceed the amount of this expense."),
            AmountCol};
    // Cost element, date incurred and amount go together: none or all three. An untouched row
    // counts 0 and passes; an element and an amount without a date count 2 and are refused. The
    // description and comments are not counted.
    const int filled = int(!cells[ElementCol].trimmed().isEmpty()) + int(incurred.has_value()) + int(!amount.isEmpty());
    if (filled != 0 && filled != 3)
        return TCostProblem{QStringLiteral("If either the 'Date expense incurred' column or the 'Amount' column \r\n"
                                           "have been completed, both columns must be completed.")};
    // Adjustments reduce the cost, so 250 is refused and -250 passes. Zero passes too, as the test
    // is for amounts above 0.
    if ((code == QLatin1String("6C") || code == QLatin1String("6R")) && !amount.isEmpty() && Amount(amount) > 0)
        return TCostProblem{QStringLiteral("If cost element 6C or 6R is present, the amount must be entered as a negative.")};
    return std::nullopt;
}

} // namespace CostElementGridUnit

// The order of the calls is the order on the page: headings, grid, then guidance. The pick list is
// still unfilled here because the worksheet kind is not known until FormCreate.
TCostElementScreen::TCostElementScreen(QWidget* owner, const TCostElementSettings& settings)
    : TQuestionScreen(owner), fSettings(settings)
{
    using namespace CostElementGridUnit;
    BuildForm(Controls);
    // A copy, so that the settings of one page do not leak into the shared constant table used by
    // the others.
    auto columns = Columns;
    // Negative amounts are adjustments, typed in whole dollars like the exclusions.
    columns[AmountCol].validChars = settings.negativeAmounts ? "-0123456789" : "0..9,.";
    columns[AmountCol].wholeDollarsTyped = settings.negativeAmounts;
    columns[ExcludeCol].validChars = settings.exclusionDecimals ? "0..9,." : "0..9";
    columns[ExcludeCol].wholeDollarsTyped = !settings.exclusionDecimals;
    fGrid = NewBoundGrid(this, "XGrid1", columns, CGTFields::CostElements, 220);
    fGrid->SetRowCount(settings.rowsShown);
    fGrid->SetRowAutoInc(false);
    AddFullWidthRow(fGrid);
    BuildForm(Guidance);
    // Can be looked up only now, after BuildForm has made the label from Guidance.
    fGuidance = Control<TTextLbl>("YBLbl");
    // The row's rules run on the cell left and on the cell moved to, whatever the way.
    fGrid->OnExitCell = [this](QObject*, int column, int row) { AdjustmentRow(column, row); };
    // Fires for the cell moved to, so an adjustment row is cleaned on arrival as well as on
    // departure.
    fGrid->OnCurrentCellChanged = [this](QObject*, int column, int row) {
        if (fSettings.guidanceOnClick)
            ShowGuidance(column);
        AdjustmentRow(column, row);
    };
    // Exactly one of the two events drives the guidance: this one when a cell is entered, or the
    // one above when guidanceOnClick is set.
    if (!settings.guidanceOnClick)
        fGrid->OnEnterCell = [this](QObject*, int column, int) { XGrid1EnterCell(column); };
    fGrid->OnKeyDown = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers) { XGrid1KeyDown(key); };
}

// Trusts share the list of shares except for the wording of the instalment item. Its code stays
// "1D", so the checks and help topics work alike for both kinds.
QStringList TCostElementScreen::CostElementItems(int kind)
{
    using namespace CostElementGridUnit;
    if (kind == ShareKind || kind == TrustKind) {
        QStringList items = Lines(ShareItems);
        if (kind == TrustKind)
            items[1] = QStringLiteral("1D - Purchase by instalments");
        return items;
    }
    if (kind == PersonalUseKind)
        return Lines(PersonalUseItems);
    return Lines(AssetItems);
}

int TCostElementScreen::CostElementHelpTopic(const QString& code)
{
    for (const auto& help : CostElementGridUnit::HelpTopics)
        if (code == QLatin1String(help.code))
            return help.topic;
    return 0;
}

// The kind must be stored before the pick list is filled, since the list is chosen by it.
void TCostElementScreen::FormCreate(QObject*)
{
    fKind = OpenSectionWorksheet(nullptr);
    SetXGrid1PicklistDropdown();
}

// The cast relies on the cost element column being declared as a pick list in Columns. The items
// are set in full text, so the cell keeps the code at its start for Code to read.
void TCostElementScreen::SetXGrid1PicklistDropdown()
{
    auto* list = static_cast<TTaxPickListColumn*>(fGrid->Columns(CostElementGridUnit::ElementCol));
    list->SetListDisplayValues({});
    list->SetItems(CostElementItems(fKind));
    list->SetDropdownItems(CostElementItems(fKind));
    list->FinalizeDropdownItems();
}

void TCostElementScreen::FormShow(QObject*)
{
    // An empty banner leaves the heading with the text it was built with.
    if (const char* banner = CGTSectionBanner(fKind); *banner)
        Control<TTextLbl>("lblHeading")->FMSetText({QLatin1String(banner)});
    ShowRegisteredAssetName(Control<TTextLbl>("lblAssetName"));
    auto* vi = Control<TTextLbl>("lblVIText");
    vi->setVisible(VisionImpairedActive);
    if (VisionImpairedActive)
        vi->FMSetText({QLatin1String(KeyboardShortcutsText)});
    // Starts with the text for the cost element column, before any cell event has chosen a
    // section.
    fGuidance->SetCurrentSection(1);
}

// "1 - Purchase/Acquisition cost" gives "1 " and, trimmed, "1"; "2A - Incidentals..." gives "2A".
// An empty cell gives an empty code, which matches no rule.
QString TCostElementScreen::Code(int row) const
{
    return fGrid->GetCell(CostElementGridUnit::ElementCol, row).left(2).trimmed();
}

void TCostElementScreen::ShowGuidance(int column)
{
    using namespace CostElementGridUnit;
    // Sections count from 1 and columns from 0, so the Amount column, 4, shows section 5. The date
    // incurred is the exception: section 2 for shares and trusts, section 9 for other kinds.
    int section = column + 1;
    if (column == IncurredCol)
        section = (fKind == ShareKind || fKind == TrustKind) ? 2 : 9;
    fGuidance->SetCurrentSection(section);
}

void TCostElementScreen::XGrid1EnterCell(int column)
{
    ShowGuidance(column);
}

void TCostElementScreen::AdjustmentRow(int column, int row)
{
    using namespace CostElementGridUnit;
    // While the user is still in the code column the choice may change, so nothing is cleared
    // there. Rows below 1 are not data rows.
    if (column == ElementCol || row < 1)
        return;
    // Adjustments take no exclusions.
    const QString code = Code(row);
    if (code == QLatin1String("6C") || code == QLatin1String("6R")) {
        fGrid->SetCell(ExcludeCol, row, QString());
        fGrid->SetCell(ReduceCol, row, QString());
    }
}

void TCostElementScreen::XGrid1KeyDown(int key)
{
    // F1 is answered only on a data row with a cost element chosen. The topic is kept in a
    // property of the grid, which is how an unknown code falls back to the earlier one.
    const int row = fGrid->Row();
    if (key != Qt::Key_F1 || row < 1 || fGrid->GetCell(CostElementGridUnit::ElementCol, row).isEmpty())
        return;
    // A code outside the table keeps the topic shown before.
    if (const int topic = CostElementHelpTopic(Code(row)))
        fGrid->setProperty("HelpContext", topic);
    const int topic = fGrid->property("HelpContext").toInt();
    if (topic > 0)
        ShowHelpFile(QString::number(topic), HelpModuleCGT);
}

void TCostElementScreen::UserYesNo(QObject*)
{
    // In this grid's numbering the key stands for date incurred, date paid and cost element.
    fGrid->SortXGrid(QStringLiteral("1,2,0"));
    int step = 1;
    // With a payments field set, "Y" gives one page on, and any other answer, a blank one
    // included, gives two. Without a field the step stays 1.
    if (fSettings.paymentsAnswerField && !GetFieldStr(fSettings.paymentsAnswerField).startsWith(QLatin1Char('Y')))
        step = 2;
    SetTarget(Global::PageIndex() + step);
}

void TCostElementScreen::CheckValid(QObject*, TCloseAction&)
{
    using namespace CostElementGridUnit;
    // Starts as valid and is refused below. Going back, or having no worksheet title, leaves the
    // rows unchecked.
    ScreenValid = true;
    if (LeavingByBack() || GetFieldStr(WorksheetTitleField).isEmpty())
        return;
    // Grid rows count from 1 and columns from 0. The hidden columns are collected too, so that the
    // cells can be indexed by the column numbers above.
    for (int row = 1; row <= fGrid->RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < fGrid->ColCount(); ++column)
            cells.append(fGrid->GetCell(column, row));
        if (const auto problem = CheckRow(cells, Code(row))) {
            // Stops at the first failing row, so the user gets one message and the focus lands on
            // the cell it concerns.
            RefuseLeave(problem->message, fGrid);
            fGrid->FocusCell(problem->column, row);
            return;
        }
    }
}
