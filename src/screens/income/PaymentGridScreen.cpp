#include "screens/income/PaymentGridScreen.h"

#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"

#include "Morvik/PrefilledGridRows.h"
#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/Globals.h"
#include "shell/InterviewForm.h"

#include <QtWidgets/QApplication>

#include <cmath>

namespace PaymentGridScreenUnit {

bool Fails(const QarnGrid& grid, const TPaymentGridRules& rules, TRowTest test, int row)
{
    const QString description = grid.GetCell(rules.description, row).trimmed();
    const QString gross = grid.GetCell(rules.gross, row).trimmed();
    const QString tax = grid.GetCell(rules.tax, row).trimmed();
    switch (test) {
    case TRowTest::GrossWithoutTax:
        return !gross.isEmpty() && tax.isEmpty();
    case TRowTest::DescriptionNeedsAmounts:
        return !description.isEmpty() && (gross.isEmpty() || tax.isEmpty());
    case TRowTest::AmountMissing:
        return gross.isEmpty() || tax.isEmpty();
    case TRowTest::DescriptionOrGross:
        return description.isEmpty() || gross.isEmpty();
    case TRowTest::TaxMissing:
        return tax.isEmpty();
    case TRowTest::TaxNotBelowGross:
        return !(std::round(StrToFloatDef(gross, 0) * 10000) > StrToFloatDef(tax, 0) * 10000);
    }
    return false;
}

} // namespace PaymentGridScreenUnit

const TGridColumnDef DescriptionColumn = {
    .header = "Description\n(Not sent to the KVO)", .width = 200, .maxLength = 30, .sortable = true};

TGridColumnDef GrossColumn(const char* header)
{
    return {.header = header, .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true};
}

const TGridColumnDef TaxWithheldColumn = {
    .header = "Tax\nwithheld", .width = 90, .type = ctNumeric, .maxLength = 10, .validChars = "0..9", .totalled = true};

int FirstFailingPaymentRow(QarnGrid& grid, const TPaymentGridRules& rules, bool showMessages)
{
    for (int row = 1; row <= grid.RowCount(); ++row) {
        if (grid.RowIsEmpty(row))
            continue;
        for (const TRowRule& rule : rules.rules) {
            if (!PaymentGridScreenUnit::Fails(grid, rules, rule.test, row))
                continue;
            if (showMessages) {
                qarnMessageDlg(QString::fromUtf8(rule.message), rule.box, mbOK, 0, QarnCaption);
                if (rule.box == mtWarning)
                    QApplication::processEvents();
            }
            if (showMessages || rule.selectTax)
                grid.setFocus(Qt::OtherFocusReason);
            if (rule.selectTax)
                grid.FocusCell(rules.tax, row);
            return row;
        }
    }
    return 0;
}

void TPaymentGridScreen::BuildGrid(std::span<const TControlDef> intro, int listField,
                                   std::span<const TGridColumnDef> columns, std::span<const TControlDef> below)
{
    BuildForm({&KeyboardShortcutsNote, 1});
    BuildForm(intro);
    fGrid = AddBoundGrid(*this, "XGrid1", listField, columns);
    BuildInto(this, below);
    Control<TTextLbl>("stxF9Msg")->hide();
}

void TPaymentGridScreen::InstallWiring(const TPrefillGridColumns& columns, TNewRowHandler rowDefaults)
{
    fWiring.Install(fGrid, columns, std::move(rowDefaults));
    const TXGrid1SetEditText wired = fGrid->OnSetEditText;
    fGrid->OnSetEditText = [this, wired](QObject* sender, int column, int row, const QString& text) {
        if (fCanSetEditText)
            wired(sender, column, row, text);
    };
}

TNewRowHandler TPaymentGridScreen::FlagAndSource(const TPrefillGridColumns& columns) const
{
    return TypedRowDefaults(fGrid, columns, 1, 0);
}

bool TPaymentGridScreen::ShowRows()
{
    Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive);
    fCanSetEditText = false;
    const bool downloaded = ShowDownloadedRows(fWiring, false);
    if (downloaded) {
        if (!fGrid->RowIsEmpty(fGrid->RowCount()))
            fGrid->InsertRow(fGrid->RowCount());
        fCanSetEditText = true;
    }
    return downloaded;
}

bool TPaymentGridScreen::CheckRows(const TPaymentGridRules& rules, bool showMessages,
                                   const std::function<bool()>& gridTest)
{
    const TPrefillGridColumns& columns = fWiring.Columns();
    ScreenValid = true;
    DeleteEmptyRows(*fGrid, columns.first, columns.lastData);
    if (FirstFailingPaymentRow(*fGrid, rules, showMessages) > 0 || (gridTest && !gridTest())) {
        ScreenValid = false;
        return false;
    }
    if (showMessages && !fGrid->ContinueWithCheckedCheckbox(columns.deleteCheck)) {
        ScreenValid = false;
        fGrid->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void TPaymentGridScreen::RefreshChildForm()
{
    TQuestionScreen::RefreshChildForm();
    fWiring.Refresh();
}
