#include "screens/income/ForeignResidentGrid.h"

#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"

#include "core/Globals.h"

namespace ForeignResidentGridUnit {

const TControlDef F9Note[] = {
    {.kind = TCtl::Text,
     .name = "stxF9Msg",
     .text = "This screen contains a table and you will need to use keyboard shortcuts for navigation. Use the F9 "
             "Key to read a list of keyboard shortcuts."},
};

} // namespace ForeignResidentGridUnit

TForeignResidentGridScreen::TForeignResidentGridScreen(QWidget* owner, std::span<const TControlDef> intro,
                                                       int listField, std::span<const TGridColumnDef> columns,
                                                       int nextPage)
    : TQuestionScreen(owner), fNextPage(nextPage)
{
    BuildForm(ForeignResidentGridUnit::F9Note);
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
    if (const int row = RowWithInvalidText(*fGrid, 0)) {
        RefuseLeave(InvalidTableTextMessage, fGrid, mtError);
        fGrid->FocusCell(0, row);
    }
}
