/*
 * Draws a label with grab(), looks up the wanted link in the list for its kind, and clicks inside
 * the rectangle recorded for it.
 */
#include "LabelLinks.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace ScreenFixtureUnit {

void ClickLabelLink(TTextLbl* label, TLinkKind kind, int id)
{
    ASSERT_NE(label, nullptr);
    label->grab();
    QRectF where;
    // The kind test sits in each loop's condition, so one loop runs at most. If an id is found
    // twice, the last rectangle wins.
    for (int i = 0; kind == lkScreen && i < label->GetScreenLinkCount(); ++i)
        if (label->GetScreenLink(i).ScreenID == id)
            where = label->GetScreenLink(i).textRect;
    for (int i = 0; kind == lkJump && i < label->GetJumpCount(); ++i)
        if (label->GetJump(i).jumpId == id)
            where = label->GetJump(i).textRect;
    for (int i = 0; kind == lkHyperLink && i < label->GetHyperLinkCount(); ++i)
        if (label->GetHLink(i).LinkId == id)
            where = label->GetHLink(i).textRect;
    ASSERT_FALSE(where.isEmpty()) << "no such link is drawn";
    // The label records its links a little below the mouse's idea of the line.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(int(where.center().x()), int(where.top()) + 2));
}

} // namespace ScreenFixtureUnit
