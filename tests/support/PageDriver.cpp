/*
 * Plays the user for tests of a screen host: it opens pages, types, clicks and waits. Controls are
 * looked up afresh for each action, by field tag within the screen now showing, so no pointer goes
 * stale when the host swaps screens. Waiting fires the host's held timers by hand, since they do
 * not fire by themselves.
 */
#include "PageDriver.h"

#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "HeldTimers.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace qarn::test {

namespace PageDriverUnit {

QWidget* FindTagged(QWidget* parent, int tag)
{
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(child);
        // Searches depth first, a widget before its children, and the first match wins. A widget
        // without the property reads as 0, so 0 is no usable tag.
        if (widget->property("Tag").toInt() == tag)
            return widget;
        if (QWidget* found = FindTagged(widget, tag))
            return found;
    }
    return nullptr;
}

} // namespace PageDriverUnit

PageDriver::PageDriver(QWidget* host) : host_(host) {}

int PageDriver::Show(int pageIndex)
{
    Global::SetPageIndex(pageIndex);
    InterviewHost().ShowNewScreen();
    // Read back from the global, so the answer is the page the host ended on, even if that is not
    // the one asked for.
    return Page();
}

int PageDriver::Page() const
{
    return Global::PageIndex();
}

QWidget* PageDriver::Screen() const
{
    // The screen is the one visible widget of the screen area besides the review strip.
    auto* area = host_->findChild<QWidget*>(QStringLiteral("lytForm"));
    if (!area)
        return nullptr;
    for (QObject* child : area->children()) {
        if (child->isWidgetType() && child->objectName() != QLatin1String("lytReviewLabel") &&
            !static_cast<QWidget*>(child)->isHidden())
            return static_cast<QWidget*>(child);
    }
    return nullptr;
}

QWidget* PageDriver::Control(int tag) const
{
    QWidget* screen = Screen();
    return screen ? PageDriverUnit::FindTagged(screen, tag) : nullptr;
}

void PageDriver::Type(int tag, const QString& text)
{
    QWidget* control = Control(tag);
    if (!control) {
        ADD_FAILURE() << "no control bound to field " << tag;
        return;
    }
    // Focus comes first, as it would for a user; selecting the text then makes typing replace it.
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    // QTest names keys for ASCII only; any other character is typed as its text alone.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(control, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void PageDriver::Click(int tag)
{
    QWidget* control = Control(tag);
    if (!control) {
        ADD_FAILURE() << "no control bound to field " << tag;
        return;
    }
    QTest::mouseClick(control, Qt::LeftButton);
}

void PageDriver::Press(const QString& buttonName)
{
    auto* button = host_->findChild<QAbstractButton*>(buttonName);
    if (!button) {
        ADD_FAILURE() << "the host has no button " << buttonName.toStdString();
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

QTimer* PageDriver::AfterShowTimer() const
{
    return host_->findChild<QTimer*>(QStringLiteral("tAfterChildShowTimer"));
}

void PageDriver::WaitForAfterShow()
{
    QTimer* timer = AfterShowTimer();
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_NE(timer, nullptr);
    HeldTimers::RunThrough(timer);
}

void PageDriver::WaitForNewScreen()
{
    auto* timer = host_->findChild<QTimer*>(QStringLiteral("tChildNewScreenTimer"));
    ASSERT_NE(timer, nullptr);
    HeldTimers::RunThrough(timer);
}

} // namespace qarn::test
