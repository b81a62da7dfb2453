/*
 * Runs one expense table for five categories, the category number choosing the columns, the list
 * field and the total field. Moving between the grid's columns switches the section of the
 * attention box below it. Leaving forward asks for a complete table, Next picks the following page
 * from the category, and the store step writes the total before the claim is worked out again.
 */
#include "screens/deductions/SelfEducationTable.h"

#include "core/Globals.h"
#include "core/ReviewLabels.h"

#include <array>

namespace SelfEducationTableUnit {

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 260, .maxLength = 30},
    {.header = "Amount\nclaimed", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
};
const TGridColumnDef ExpendedColumns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 260, .maxLength = 30},
    {.header = "Amount\nexpended", .width = 100, .type = ctNumeric, .maxLength = 8, .validChars = "0..9",
     .totalled = true},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>The first $250 of general expenses is not deductible, less your expenses in categories C, D "
             "and E; the program works this out for you.\n"
             "<s2>Enter your expenses in whole dollars.",
     .box = tlkAttention},
};

} // namespace SelfEducationTableUnit

TControlDef SelfEducationIntro(const char* text)
{
    return {.kind = TCtl::Text, .name = "lblIntro", .text = text};
}

// The base is built before fCategory is set, so its arguments use the parameter. The list field is
// 562 + 2 * category: 564 for category 1, 572 for category 5.
TSelfEducationTable::TSelfEducationTable(QWidget* owner, int category, std::span<const TControlDef> above)
    : TWorkExpenseTable(owner, above,
                        category == 5 ? std::span<const TGridColumnDef>(SelfEducationTableUnit::ExpendedColumns)
                                      : std::span<const TGridColumnDef>(SelfEducationTableUnit::Columns),
                        562 + 2 * category, SelfEducationTableUnit::Below),
      fCategory(category)
{
    fGrid->OnCurrentCellChanged = [this](QObject*, int column, int) { ShowAttentionSection(column == 1 ? 2 : 1); };
}

void TSelfEducationTable::FormCreate(QObject*)
{
    if (fCategory <= 2)
        ShowF9NoteWhenVisionImpaired();
}

void TSelfEducationTable::FormShow(QObject*)
{
    ShowAttentionSection(1);
}

void TSelfEducationTable::CheckValid(QObject*, TCloseAction&)
{
    if (LeavingForward())
        TableComplete("The table must be completed before going to the next screen.");
}

void TSelfEducationTable::UserYesNo(QObject*)
{
    RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
    SetTarget(SelfEducationNextPage(fCategory));
}

void TSelfEducationTable::StoreControls(QObject*)
{
    // The total's field is the one after the list field, 565 for category 1 and 573 for category
    // 5. It is stored first so that CalcRebate follows the new total.
    StoreItemAmount(563 + 2 * fCategory);
    CalcRebate();
}
