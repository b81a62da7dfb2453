// What the four project pool pages share: the worksheet kind they serve (602 and 605
// for the business item, 16 for the project pool deduction), its caption and help, and
// the way back to the page that opened them.
#pragma once

#include <QtCore/QString>

namespace ProjectPool {

constexpr int DeductionKind = 16;
constexpr int PPKind = 602;
constexpr int NPPKind = 605;
constexpr int ForestryPage = 5901;

// The host's current worksheet kind; the deduction's kind when none is set.
int Kind();
bool Business(int kind);
// firstScreen: the project page, whose PP caption is the item's own.
QString Caption(int kind, bool firstScreen);
int HelpContext(int kind);
// Makes the return page current, page 5901 when it is 0; shows nothing.
void TargetReturnPage();

} // namespace ProjectPool
