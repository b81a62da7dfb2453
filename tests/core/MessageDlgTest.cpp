#include "core/MessageDlg.h"
#include "../support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using qarn::test::Dialogs;

TEST(MessageDlg, AnswersFromTheServiceAndRecordsTheBox)
{
    Dialogs().Answer(mrYes);
    EXPECT_EQ(qarnMessageDlg("Delete?", mtWarning, mbYesNo, false, false, "Warning", 0), mrYes);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].caption, "Warning");
    EXPECT_EQ(Dialogs().Shown()[0].buttons, mbYesNo);
}

TEST(MessageDlg, NothingIsShownWhileAnotherBoxIsOpen)
{
    Dialogs().SetShowing(true);
    EXPECT_EQ(qarnMessageDlg("x", mtError, mbOK, false, false, QarnCaption, 0), mrNone);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

TEST(MessageDlg, ShowMessageUsesTheCustomTypeAndTheProgramCaption)
{
    Dialogs().Answer(mrOk);
    qarnShowMessage("Hello");
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].type, mtCustom);
    EXPECT_EQ(Dialogs().Shown()[0].caption, "Qarn 2015");
}
