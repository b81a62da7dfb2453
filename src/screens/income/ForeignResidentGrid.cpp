/*
 * Builds a question page around one grid and, on the way forward, holds the user there while the
 * first column has text that cannot be sent. The constructor creates the grid that CheckValid
 * later searches.
 */
#include "screens/income/ForeignResidentGrid.h"

#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"

#include "core/Globals.h"


TForeignResidentGridScreen::TForeignResidentGridScreen(QWidget* owner, std::span<const TControlDef> intro,
                                                       int listField, std::span<const TGridColumnDef> columns,
                                                       int nextPage)
    : TQuestionScreen(owner), fNextPage(nextPage)
{
    BuildForm({&KeyboardShortcutsNote, 1});
    BuildForm(intro);
    fGrid = AddBoundGrid(*this, "AdditionalInfoXGrid", listField, columns);
}

void TForeignResidentGridScreen::FormShow(QObject*)
{
    Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive);
}

void TForeignResidentGridScreen::UserYesNo(QObject*)
{
    SetTarget(fNextPage);
}

void TForeignResidentGridScreen::CheckValid(QObject*, TCloseAction&)
{
    Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive);
    if (!LeavingForward())
        return;
    // A result of 0 means no bad row, as a row number found is never 0. The cell is focused after
    // the refusal, which itself names the whole grid.
    if (const int row = RowWithInvalidText(*fGrid, 0)) {
        RefuseLeave(InvalidTableTextMessage, fGrid, mtError);
        fGrid->FocusCell(0, row);
    }
}
