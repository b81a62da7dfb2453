// What the screen reader gets from each control through Qt's accessibility: the
// control's own text as the name, and its role.
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxMemo.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/TaxTabControl.h"

#include <QtGui/QAccessible>
#include <gtest/gtest.h>

TEST(ControlsAccessibility, EveryControlAnswersItsTextAndRole)
{
    TTaxCheckBox box("Worksheets");
    box.SetVIText("Print");
    box.setChecked(true);

    TTaxRadioButton radio("No");
    radio.SetVIText("Resident");

    TQarnComboBox combo;
    combo.SetVIText("State");
    combo.addItems({"ACT", "NSW", "NT"});
    combo.SetItemIndex(2);

    TTaxButton button("OK");
    button.SetVIText("Confirm");

    TTaxMemo memo;
    memo.SetVIText("Notes");
    memo.setPlainText("private words");

    TTaxTabControl tabs;
    auto* first = new TTaxTabItem;
    auto* second = new TTaxTabItem;
    tabs.addTab(first, "Summary");
    tabs.addTab(second, "Assets");

    const struct {
        QObject* control;
        QString name;
        QAccessible::Role role;
    } rows[] = {
        {&box, "Print Worksheets Checked press space check box ", QAccessible::StaticText},
        {&radio, "Resident No Not selected press space radio button ", QAccessible::StaticText},
        {&combo, "State NT 3 of 3", QAccessible::ComboBox},
        {&button, "OK Press space Confirm", QAccessible::Button},
        {&memo, "Notes\r\n", QAccessible::EditableText},
        {second, "Assets selected tab, 1 of 2. To switch between pages press left or right arrow key.",
         QAccessible::PageTabList},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control->metaObject()->className());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row.control);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), row.name);
        EXPECT_EQ(iface->role(), row.role);
    }

    // The state is read afresh on every query.
    radio.setChecked(true);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&radio)->text(QAccessible::Name),
              "Resident No Selected press space radio button ");
    memo.setReadOnly(true);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&memo)->role(), QAccessible::StaticText);
}
