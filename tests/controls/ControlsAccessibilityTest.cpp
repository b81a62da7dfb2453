// What the screen reader gets from each control through Qt's accessibility: the
// caption as the name, the value, state and hints apart, the role, and the press a
// click gives.
#include "ControlsTestSupport.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/QarnTree.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxMemo.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

TEST(ControlsAccessibility, EveryControlAnswersItsTextAndRole)
{
    TTaxCheckBox box("Worksheets");
    box.SetVIText("Print");
    box.setChecked(true);
    // Spoken text that repeats the caption is said once.
    TTaxCheckBox same("Tax return pages");
    same.SetVIText("Tax return pages");

    TTaxRadioButton radio("No");
    radio.SetVIText("Resident");

    TQarnComboBox combo;
    combo.SetVIText("State");
    combo.addItems({"ACT", "NSW", "NT"});
    // Items count from zero, so 2 selects "NT".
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

    // The spoken text normally goes in front of the caption in the name. A push button differs:
    // its name is the caption alone, and the spoken text "Confirm" goes into the description.
    const struct {
        QObject* control;
        QString name;
        QString value;
        QString description;
        QAccessible::Role role;
    } rows[] = {
        {&box, "Print Worksheets", "", "press space", QAccessible::CheckBox},
        {&same, "Tax return pages", "", "press space", QAccessible::CheckBox},
        {&radio, "Resident No", "", "press space", QAccessible::RadioButton},
        {&combo, "State", "NT", "", QAccessible::ComboBox},
        {&button, "OK", "", "Press space Confirm", QAccessible::Button},
        {&memo, "Notes", "private words", "", QAccessible::EditableText},
        {second, "Assets selected tab, 1 of 2. To switch between pages press left or right arrow key.", "", "",
         QAccessible::PageTabList},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control->metaObject()->className());
        // Qt keeps the interface in its own cache and hands out the same one for each query, so
        // the test must not delete it.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row.control);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), row.name);
        EXPECT_EQ(iface->text(QAccessible::Value), row.value);
        EXPECT_EQ(iface->text(QAccessible::Description), row.description);
        EXPECT_EQ(iface->role(), row.role);
        // The texts spoken on the describe key contain line breaks, but a name has to be a single
        // line.
        EXPECT_FALSE(iface->text(QAccessible::Name).contains(QLatin1Char('\n')));
    }

    // The state is read afresh on every query.
    QAccessibleInterface* radioFace = QAccessible::queryAccessibleInterface(&radio);
    // The same interface is used before and after the change, so a state copied when it was
    // created would fail here.
    EXPECT_TRUE(radioFace->state().checkable);
    EXPECT_FALSE(radioFace->state().checked);
    radio.setChecked(true);
    EXPECT_TRUE(radioFace->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&box)->state().checked);
    combo.SetItemIndex(0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&combo)->text(QAccessible::Value), "ACT");
    // The role depends on whether the text can be edited: the same memo answered EditableText in
    // the table above.
    memo.setReadOnly(true);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&memo)->role(), QAccessible::StaticText);
}

TEST(ControlsAccessibility, ThePressActionDoesWhatAClickDoes)
{
    TTaxButton button("&Next");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QAccessibleInterface* press = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(press->actionInterface(), nullptr);
    EXPECT_EQ(press->text(QAccessible::Name), "Next") << "no key mark";
    // A screen reader picks from the listed names, so the press has to be listed as well as work.
    ASSERT_TRUE(press->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // Disabling takes the press out of the list and also makes a direct call do nothing, so the
    // count stays at 1.
    button.setEnabled(false);
    EXPECT_FALSE(press->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1) << "a disabled button is not pressed";

    // A check box toggles as Space does.
    TTaxCheckBox box("Yes");
    QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(&box);
    toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(toggle->state().checked);
}

TEST(ControlsAccessibility, AComboWithoutItsOwnTextIsNamedByItsCaption)
{
    QWidget screen;
    auto* caption = new QLabel("Your &sex", &screen);
    auto* combo = new TQarnComboBox(&screen);
    combo->addItems({"Male", "Female"});
    // The combo has no spoken text of its own. The buddy link is what ties it to the label, whose
    // key mark is dropped: "Your &sex" gives "Your sex".
    caption->setBuddy(combo);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
    EXPECT_EQ(iface->text(QAccessible::Name), "Your sex");
    // A plain QComboBox would make the first added item current. Here nothing is chosen until an
    // index is set, so "Male" must not be read out.
    EXPECT_EQ(iface->text(QAccessible::Value), "");
    combo->SetItemIndex(1);
    EXPECT_EQ(iface->text(QAccessible::Name), "Your sex");
    EXPECT_EQ(iface->text(QAccessible::Value), "Female");
}

TEST(ControlsAccessibility, AnAnswerBoxIsReadWithItsQuestion)
{
    QWidget screen;
    auto* question = new TTextLbl(&screen);
    // The two lines of the question are joined by one blank in the names below.
    question->FMSetText({"Has your home address changed", "since lodging your last tax return?"});
    auto* yes = new TTaxCheckBox("Yes", &screen);
    auto* no = new TTaxCheckBox("No", &screen);
    // Has no question linked, so its name stays the bare caption although the question is on the
    // same screen.
    auto* alone = new TTaxCheckBox("No", &screen);
    yes->SetLabelControl(question);
    no->SetLabelControl(question);
    no->setChecked(true);

    const struct {
        TTaxCheckBox* box;
        QString name;
        bool checked;
    } rows[] = {
        {yes, "Has your home address changed since lodging your last tax return? Yes", false},
        {no, "Has your home address changed since lodging your last tax return? No", true},
        {alone, "No", false},
    };
    for (const auto& row : rows) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row.box);
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(iface->text(QAccessible::Name), row.name);
        EXPECT_EQ(iface->role(), QAccessible::CheckBox);
        EXPECT_EQ(iface->state().checked, row.checked) << "the answer given is the state, not the name";
        EXPECT_EQ(iface->text(QAccessible::Value), "");
    }
}

TEST(ControlsAccessibility, OnlyOneObjectOfATreeSaysItHasTheFocus)
{
    const auto FocusedInTree = [](QAccessibleInterface* tree) { return qarn::test::FocusedParts(tree, "the tree"); };
    qarn::test::ShownForm form;
    auto* before = new QLineEdit(&form.window);
    before->setGeometry(10, 10, 100, 24);
    auto* tree = new TQarnTree(&form.window);
    tree->setGeometry(10, 40, 400, 200);
    tree->setAccessibleName("Progressive summary");
    tree->setColumnCount(2);
    tree->setHeaderLabels({"Item", "Income"});
    auto* income = new QTreeWidgetItem(tree, {"Income", "1,000"});
    new QTreeWidgetItem(income, {"Salary", "1,000"});
    new QTreeWidgetItem(tree, {"Deductions", ""});
    // Collapsed rows are not among the shown cells, so "Salary" is listed and reachable by Down
    // only because its parent is expanded.
    income->setExpanded(true);
    form.Show();

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(tree);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Tree);
    EXPECT_EQ(face->text(QAccessible::Name), "Progressive summary");
    // Headings, then each shown row's cells.
    QStringList children;
    for (int i = 0; i < face->childCount(); ++i)
        children << face->child(i)->text(QAccessible::Name);
    // Two headings and three rows of two cells make eight entries. The empty second cell of
    // "Deductions" leaves the separator at the end.
    EXPECT_EQ(children.join(" | ").toStdString(), "Item | Income | Income | 1,000 | Salary | 1,000 | Deductions | ");
    ASSERT_NE(face->tableInterface(), nullptr);
    QAccessibleInterface* salary = face->tableInterface()->cellAt(1, 0);
    ASSERT_NE(salary, nullptr);
    EXPECT_EQ(salary->role(), QAccessible::TreeItem);
    // The row passed to cellAt does not count the headings, but the child index does: row 1,
    // column 0 is (1 + 1) * 2 + 0 = 4.
    EXPECT_EQ(face->indexOfChild(salary), 2 * 2);
    // Children 0 and 1 are the headings, so 2 is the first cell of "Income".
    EXPECT_TRUE(face->child(2)->state().expanded);

    // The current cell of a tree that does not hold the focus is not where the user is.
    tree->setCurrentItem(income);
    // Another control takes the focus while "Income" stays the current item, so that the two can
    // be told apart.
    before->setFocus(Qt::OtherFocusReason);
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(FocusedInTree(face), QStringList());

    qarn::test::ShownForm::FocusOn(tree);
    ASSERT_TRUE(tree->hasFocus());
    // Just one entry is allowed: the tree must not claim the focus as well as its current cell, or
    // a screen reader would find two places for the user.
    EXPECT_EQ(FocusedInTree(face), QStringList{"Income"});
    EXPECT_EQ(face->focusChild(), face->child(2));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(FocusedInTree(face), QStringList{"Salary"});

    // A tree without a current cell has the focus itself.
    tree->setCurrentIndex(QModelIndex());
    EXPECT_EQ(FocusedInTree(face), QStringList{"the tree"});
    // Rows that go take their cells along.
    delete income;
    EXPECT_EQ(face->childCount(), 2 * 2);
    EXPECT_EQ(face->child(2)->text(QAccessible::Name), "Deductions");
}
