// The shared helpers that take a control.
#include "GridTestSupport.h"
#include "Morvik/CommonControlHelpers.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/TypedText.h"
#include "core/Globals.h"

#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

#include <memory>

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

// The edit commands that change the text are the control's own, each in the platform's
// place with its caption and state; Copy and Select All stay the platform's.
TEST(CommonControlHelpers, TheMenusEditCommandsAreReplacedWhole)
{
    QLineEdit edit;
    edit.setText("2000");
    edit.selectAll();
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList before;
    QList<bool> enabled;
    for (const QAction* action : menu->actions()) {
        before << action->text();
        enabled << action->isEnabled();
    }
    QStringList ran;
    const auto routine = [&ran](const char* name) { return [&ran, name] { ran << name; }; };
    RedirectMenuEdits(menu.get(), &edit, routine("paste"), routine("cut"), routine("delete"), routine("undo"),
                      routine("redo"));
    QStringList after;
    QList<bool> enabledAfter;
    for (const QAction* action : menu->actions()) {
        after << action->text();
        enabledAfter << action->isEnabled();
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(enabledAfter, enabled);
    // Each runs its routine (an action the edit's state disables is enabled for this).
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        action->setEnabled(true);
        action->trigger();
    }
    EXPECT_EQ(ran, (QStringList{"undo", "redo", "cut", "paste", "delete"}));
    // Copy and Select All ran the platform's own: the text is still there, all selected.
    EXPECT_EQ(edit.text(), "2000");
    EXPECT_EQ(edit.selectedText(), "2000");
}

// A paste is cleaned for the kind of control it goes into: an amount is taken as the
// amount it plainly is, anything less plain is left for the control to judge.
TEST(CommonControlHelpers, APasteIsCleanedForItsKind)
{
    using TypedText::TPasteKind;
    const struct {
        const char* pasted;
        TPasteKind kind;
        const char* cleaned;
    } rows[] = {
        {"$120", TPasteKind::Amount, "120"},
        {" $1,200 \r\n", TPasteKind::Amount, "1200"},
        {"-$120", TPasteKind::Amount, "-120"},
        {"$-120", TPasteKind::Amount, "-120"},
        {"1,234,567.50", TPasteKind::Amount, "1234567.50"},
        {"-$-120", TPasteKind::Amount, "-$-120"},
        {"1,2", TPasteKind::Amount, "1,2"},
        {"12,34.5", TPasteKind::Amount, "12,34.5"},
        {"$12a", TPasteKind::Amount, "$12a"},
        {"$120", TPasteKind::Number, "$120"},
        {"\t1234\r\n", TPasteKind::Number, "1234"},
        {"123 456 782", TPasteKind::Digits, "123456782"},
        {"Smith\r\n", TPasteKind::Text, "Smith"},
        {" Smith ", TPasteKind::Text, " Smith "},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TypedText::CleanPaste(QString::fromLatin1(row.pasted), row.kind), row.cleaned) << row.pasted;
}

} // namespace CommonControlHelpersTestUnit
