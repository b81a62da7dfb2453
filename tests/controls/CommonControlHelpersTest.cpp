// The shared helpers that take a control.
#include "GridTestSupport.h"
#include "Morvik/CommonControlHelpers.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxStringColumn.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace CommonControlHelpersTestUnit {

TEST(CommonControlHelpers, DisabledEditStaysReachableInVisionImpairedMode)
{
    TTaxEdit edit;
    for (bool visionImpaired : {false, true}) {
        VisionImpairedActive = visionImpaired;
        EnableOrDisableField(&edit, false, true);
        EXPECT_TRUE(edit.isReadOnly());
        EXPECT_EQ(edit.isEnabled(), visionImpaired);
        EXPECT_FALSE(edit.ChangeFocusColor());
        EnableOrDisableField(&edit, true, false);
        EXPECT_FALSE(edit.isReadOnly());
        EXPECT_TRUE(edit.isEnabled());
        EXPECT_FALSE(edit.ChangeFocusColor()) << "left alone without the third argument";
        EnableOrDisableField(&edit, true, true);
        EXPECT_TRUE(edit.ChangeFocusColor());
    }
    VisionImpairedActive = false;
}

TEST(CommonControlHelpers, EditEmailSelectedRowAndButtons)
{
    TTaxEdit edit;
    edit.setText("jo@example.com");
    EXPECT_TRUE(ValidateEmail(&edit));
    edit.setText("jo@example");
    EXPECT_FALSE(ValidateEmail(&edit));
    EXPECT_TRUE(IsButtonAllowedToDoItsThing(nullptr));

    qarn::test::ShownGrid shown;
    auto* column = new TTaxStringColumn(shown.grid);
    column->SetHeader("Payer");
    const QStringList rows = {"A", "B", "C"};
    shown.grid->LoadGrid(&rows);
    shown.grid->SetSelectedAlias(2);
    EXPECT_EQ(getSelectedCell(shown.grid), 2);
}

} // namespace CommonControlHelpersTestUnit
