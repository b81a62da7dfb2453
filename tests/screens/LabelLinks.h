// Clicking a link of a marked-up label as a user would: the label is drawn first, so
// that it knows where its links are, then clicked in the middle of the link.
#pragma once

#include "Morvik/Textlbl.h"

namespace ScreenFixtureUnit {

// A screen link (lkScreen, by page), help jump (lkJump, by topic) or hyperlink
// (lkHyperLink, by its running number from 1); fails the test when none is drawn.
void ClickLabelLink(TTextLbl* label, TLinkKind kind, int id);

} // namespace ScreenFixtureUnit
