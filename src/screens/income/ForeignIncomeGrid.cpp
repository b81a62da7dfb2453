#include "screens/income/ForeignIncomeGrid.h"

#include "screens/common/DownloadedRowsGrid.h"

#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"

#include <cmath>

TGridColumnDef ForeignAmountColumn(const char* header, int width)
{
    return {.header = header, .width = width, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true};
}

TGridColumnDef ForeignTaxColumn(const char* header)
{
    return {.header = header,
            .width = 100,
            .type = ctNumeric,
            .maxLength = 11,
            .validChars = "0..9,.",
            .totalled = true,
            .decimals = 2};
}

const TGridColumnDef DownloadedColumn = {.header = "Downloaded", .maxLength = 10, .hidden = true, .readOnly = true};
const TGridColumnDef SourceColumn = {.kind = TCol::Source, .header = "Source", .width = 90, .sortable = true};
const TGridColumnDef DeleteCheckColumn = {.kind = TCol::Check, .header = "Select to\ndelete", .width = 60};

QarnGrid* TForeignGridScreen::BuildGridPage(std::span<const TControlDef> intro, std::span<const TGridColumnDef> columns,
                                            int listField, std::span<const TControlDef> below, bool tableNote)
{
    TPrefilledGridScreen::BuildGridPage(intro, "XGrid1", listField, columns, below, tableNote, 180);
    if (tableNote)
        Control<QWidget>("stxF9Msg")->setVisible(VisionImpairedActive);
    return fGrid;
}

void TForeignGridScreen::AmountsNeed(std::initializer_list<int> required, int from)
{
    const QList<int> columns(required);
    AfterEdit([this, columns, from](int column, int row, const QString&) {
        if (column < from)
            return;
        for (const int needed : columns)
            if (Cell(needed, row).isEmpty()) {
                fGrid->SetCell(column, row, QString());
                return;
            }
    });
}

void TForeignGridScreen::FollowColumn(const char* labelName, std::function<int(int column)> sectionOf)
{
    auto* label = Control<TTextLbl>(labelName);
    if (!label)
        return;
    label->hide();
    AfterEnterCell([label, sectionOf](int column, int) {
        const int section = sectionOf(column);
        if (section > 0)
            label->SetCurrentSection(section);
        label->setVisible(section > 0);
    });
}

bool TForeignGridScreen::RowsPass(const TForeignRowRules& rules, int selectColumn)
{
    QString message;
    const int row = FirstBrokenForeignRow(*fGrid, rules, message);
    if (row == 0)
        return true;
    RefuseAt(message, mtInformation, selectColumn, row);
    return false;
}

void TForeignGridScreen::Save(const std::function<void()>& sums, bool recompute)
{
    if (sums)
        sums();
    if (Host())
        Host()->UpdateTaxFieldsFromForm();
    if (recompute)
        CalcForeignIncome();
}

void TForeignGridScreen::StoreSums(const std::function<void()>& sums, bool recompute)
{
    sums();
    if (recompute)
        CalcForeignIncome();
}

double TForeignGridScreen::Sum(int column) const
{
    return fGrid->GetColumnSum(column);
}

double TForeignGridScreen::StoredSum(TGridId grid, int column, bool zeroAsZero)
{
    return TQarnGridUtils::GenerateQarnGrid(grid)->ColSum(column, zeroAsZero);
}

double TForeignGridScreen::SumOrZero(int column) const
{
    const double sum = Sum(column);
    return std::fabs(sum - EnteredZero) < 1e-9 ? 0 : sum;
}

// The foreign pension grids ---------------------------------------------------------------------

namespace ForeignIncomeGridUnit {

const TGridColumnDef PensionColumns[] = {
    {.header = "Description of foreign pension or annuity\n(Not sent to the KVO)", .width = 220, .maxLength = 30},
    {.kind = TCol::PickList, .header = "Annuity or pension", .items = "A,P", .hidden = true},
    ForeignAmountColumn("Amount received\nbefore tax", 110),
    ForeignAmountColumn("Deductions\nclaimed"),
    ForeignTaxColumn("Foreign tax\nwithheld"),
    {.header = "UPP", .type = ctNumeric, .maxLength = 11, .validChars = "0..9", .hidden = true, .totalled = true,
     .readOnly = true},
};

const TForeignRowRules PensionRules{
    .amount = 2,
    .deductions = 3,
    .tax = 4,
    .deductionsWithoutAmount = "An amount must be entered into the 'Amount received before tax' column when an amount "
                               "has been entered into the 'Deductions claimed' column. Enter $0 if there was no "
                               "amount received before tax.",
    .taxWithoutAmount = "The 'Amount received before tax' column must have a value greater than $0 when an amount has "
                        "been entered into the 'Foreign tax withheld' column."};

} // namespace ForeignIncomeGridUnit

TForeignPensionScreen::TForeignPensionScreen(QWidget* owner, const TForeignPensionPage& page)
    : TForeignGridScreen(owner), fPage(page)
{
    const std::span<const TGridColumnDef> columns(ForeignIncomeGridUnit::PensionColumns);
    BuildGridPage(page.intro, page.purchasePrice ? columns : columns.first(columns.size() - 1), page.gridField,
                  page.guide, page.tableNote);
    AmountsNeed({0});
    // The guidance follows the column; the hidden annuity-or-pension column has none.
    FollowColumn("YellowBoxLbl", [](int column) { return column == 1 ? 0 : column + 1; });
    if (auto* guide = Control<TTextLbl>("YellowBoxLbl")) {
        guide->SetCurrentSection(1);
        guide->show();
    }
}

void TForeignPensionScreen::CheckValid(QObject*, TCloseAction&)
{
    // Back is held by the same rules.
    ScreenValid = true;
    RowsPass(ForeignIncomeGridUnit::PensionRules);
}

void TForeignPensionScreen::UserYesNo(QObject*)
{
    SetFieldChecked(fPage.doneBox);
    RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
    RemoveReviewLabelVisible(QString::fromLatin1(fPage.questionLabel));
    if (IsNULL(fPage.otherGridField) || FieldChecked(fPage.otherDoneBox))
        RemoveReviewLabelVisible(QStringLiteral("TQForeignIncome_02"));
    SaveData();
    SetTarget(NextScreen);
}

void TForeignPensionScreen::SaveData()
{
    Save([this] { WriteSums(); });
}

// The employment grids with downloaded rows ------------------------------------------------------

namespace ForeignIncomeGridUnit {

const TControlDef DownloadedNote[] = {
    {.kind = TCtl::Text,
     .name = "AttentionDownloaded",
     .text = "Some of these details were pre-filled. If you have questions about the pre-filled data, or you received "
             "an amended payment summary for <@IncomeYear>, contact the payer.",
     .box = tlkAttention},
};

} // namespace ForeignIncomeGridUnit

TForeignEmploymentScreen::TForeignEmploymentScreen(QWidget* owner, std::span<const TControlDef> intro,
                                                   std::span<const TGridColumnDef> columns, int listField)
    : TForeignGridScreen(owner)
{
    BuildGridPage(intro, columns, listField, ForeignIncomeGridUnit::DownloadedNote);
    Control<TTextLbl>("AttentionDownloaded")->hide();
    InstallWiring({.first = ColName, .lastData = ColExpenses, .flag = ColDownloaded, .source = ColSource,
                   .deleteCheck = ColDelete});
}

void TForeignEmploymentScreen::TypedRowDefaults(int row)
{
    ::TypedRowDefaults(fGrid, fWiring.Columns(), 1, 0)(row);
}

void TForeignEmploymentScreen::FormShow(QObject*)
{
    Control<TTextLbl>("AttentionDownloaded")->setVisible(ShowRows(TSpareRow::AfterLastRow));
}

// The ticks of rows kept stay; the rest is sorted again and its spare row restored.
void TForeignEmploymentScreen::DeleteGridRows(QObject* sender)
{
    TForeignGridScreen::DeleteGridRows(sender);
    const bool downloaded = fWiring.OnShow();
    if (downloaded)
        fWiring.AddSpareRow(TSpareRow::AfterLastRow);
    Control<TTextLbl>("AttentionDownloaded")->setVisible(downloaded);
}
