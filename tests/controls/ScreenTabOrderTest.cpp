// The keyboard order of a screen and the control that comes after (or before) a grid,
// which keeps Tab for its cells.
#include "ControlsTestSupport.h"
#include "Morvik/ScreenTabOrder.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"

#include <QtWidgets/QFrame>
#include <gtest/gtest.h>

namespace ScreenTabOrderTestUnit {

// before | tabs [Details: onFirstPage] [Payments: grid, add] | after | hidden panel [inPanel] | note
class ScreenTabOrderTest : public ::testing::Test {
protected:
    // The tests rely on the order of creation here, because the expected tab order is the order in
    // which the controls are made, page by page. A control added in the middle changes the
    // expected list and the neighbours in the table of cases.
    void SetUp() override
    {
        QWidget* form = &shown.window;
        before = Named(new TTaxEdit(form), "before");
        tabs = new TTaxTabControl(form);
        auto* details = new TTaxTabItem;
        onFirstPage = Named(new TTaxEdit(details), "onFirstPage");
        tabs->addTab(details, "Details");
        payments = new TTaxTabItem;
        grid = Named(new QarnGrid(payments), "grid");
        add = Named(new TTaxButton(payments), "add");
        tabs->addTab(payments, "Payments");
        after = Named(new TTaxEdit(form), "after");
        auto* panel = new QFrame(form);
        inPanel = Named(new TTaxEdit(panel), "inPanel");
        // This edit is hidden by its own call, while inPanel is hidden just through its parent.
        // That difference decides which of the two the tab order lists.
        Named(new TTaxEdit(panel), "hiddenEdit")->hide();
        panel->hide();
        note = Named(new TTextLbl(form), "note");
        shown.Show();
        // The page with the grid is brought to the front, which leaves onFirstPage on a page that
        // is not showing.
        tabs->setCurrentIndex(1);
    }

    template <class T>
    static T* Named(T* widget, const char* name)
    {
        widget->setObjectName(name);
        return widget;
    }

    // A null result reads as "none", so a failed search shows up as a text mismatch instead of a
    // crash.
    static QString Name(const QWidget* widget) { return widget ? widget->objectName() : QString("none"); }

    qarn::test::ShownForm shown;
    TTaxEdit* before = nullptr;
    TTaxTabControl* tabs = nullptr;
    TTaxEdit* onFirstPage = nullptr;
    TTaxTabItem* payments = nullptr;
    QarnGrid* grid = nullptr;
    TTaxButton* add = nullptr;
    TTaxEdit* after = nullptr;
    TTaxEdit* inPanel = nullptr;
    TTextLbl* note = nullptr;
};

} // namespace ScreenTabOrderTestUnit

using ScreenTabOrderTestUnit::ScreenTabOrderTest;

TEST_F(ScreenTabOrderTest, TheOrderListsControlsInsideHiddenParentsButNotHiddenOnes)
{
    QList<QWidget*> list;
    GetTabOrderList(&shown.window, list);
    QStringList names;
    for (const QWidget* widget : list)
        names << Name(widget);
    EXPECT_EQ(names.join(" "), "before onFirstPage grid add after inPanel note");
    EXPECT_EQ(GetParentTabItem(grid), payments);
    // A page counts as its own parent page, so the search starts at the widget itself. A control
    // outside the tabs gives null.
    EXPECT_EQ(GetParentTabItem(payments), payments);
    EXPECT_EQ(GetParentTabItem(after), nullptr);
}

TEST_F(ScreenTabOrderTest, TheNextControlStaysOnTheGridsPageAndWraps)
{
    const struct {
        QWidget* from;
        bool forward;
        const char* next;
    } cases[] = {
        {grid, true, "add"},
        {add, true, "after"},
        {grid, false, "before"}, // the edit of the other page is skipped
        {after, true, "inPanel"},
        {inPanel, true, "before"}, // the label cannot take the focus; the list wraps
        {before, false, "inPanel"},
    };
    // Take the grid going backward: the list has onFirstPage just before it, but that edit is on
    // the other page, so the search goes on to "before". From "before" backward it wraps to the
    // end, passes over the note and stops at inPanel, although the panel is hidden.
    for (const auto& c : cases)
        EXPECT_EQ(Name(FindNextControl(&shown.window, c.from, c.forward)), c.next)
            << Name(c.from).toStdString() << (c.forward ? " forward" : " backward");

    // A control outside the list starts from the end (forward) or the start (backward).
    EXPECT_EQ(Name(FindNextControl(&shown.window, &shown.window, true)), "before");
    // One step back from the start wraps to the note, which is passed over, so inPanel is the
    // answer.
    EXPECT_EQ(Name(FindNextControl(&shown.window, &shown.window, false)), "inPanel");
}

TEST(ScreenTabOrder, AGridAloneComesBackToItselfAndAnEmptyFormGivesNothing)
{
    qarn::test::ShownForm shown;
    auto* grid = new QarnGrid(&shown.window);
    auto* label = new TTextLbl(&shown.window);
    label->setFocusPolicy(Qt::NoFocus);
    // With nothing else able to take the focus, the search goes right round the list and ends on
    // the control it started from, in both directions.
    EXPECT_EQ(FindNextControl(&shown.window, grid, true), grid);
    EXPECT_EQ(FindNextControl(&shown.window, grid, false), grid);

    QWidget empty;
    EXPECT_EQ(FindNextControl(&empty, nullptr, true), nullptr);
}
