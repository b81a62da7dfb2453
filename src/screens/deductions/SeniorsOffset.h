// The seniors and pensioners offset: the code letter worked out from the letters the
// user ticks, and where the income question sends the user.
#pragma once

#include <QtCore/QString>

namespace SeniorsOffset {

// The letters of page 5609 as the bits of field 853.
enum TLetter : int { LetterA = 1, LetterB = 2, LetterC = 4, LetterD = 8, LetterE = 16 };

// The code of field 103: the first ticked letter, with A giving way to B or D when the
// spouse's income (plus the trust income when B or D is ticked) is low enough. Empty
// when nothing is ticked.
QString CodeOf(int letters, double spouseIncome, double spouseTrustIncome);

// Page 5603 going on with the claim: the income-test review while the income tests are
// not all answered, the spouse screen when a spouse is entered, else the veteran question.
int IncomeQuestionTarget();

} // namespace SeniorsOffset
