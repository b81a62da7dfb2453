/*
 * Turns ticked letters and the spouse's income into one code letter, and picks the page after the
 * income question by which fields are answered and whether there is a spouse.
 */
#include "screens/deductions/SeniorsOffset.h"

#include "core/FieldStore.h"
#include "core/TaxpayerPredicates.h"

namespace SeniorsOffsetUnit {

// Below these the spouse counts as on a low income.
constexpr double SpouseIncomeForB = 18334;
constexpr double SpouseIncomeForD = 12494;
const int IncomeTestFields[] = {126, 2680, 2681, 2682, 2683, 2684, 2685};
constexpr int ReviewPage = 5612;
constexpr int SpousePage = 5606;
constexpr int VeteranPage = 5607;

} // namespace SeniorsOffsetUnit

namespace SeniorsOffset {

QString CodeOf(int letters, double spouseIncome, double spouseTrustIncome)
{
    namespace U = SeniorsOffsetUnit;
    const auto ticked = [letters](int letter) { return (letters & letter) != 0; };
    if (ticked(LetterA)) {
        // Trust income counts once B or D is ticked. With A and B ticked, 18000 plus 300 is below
        // 18334 and gives B; 18000 plus 334 is not and gives A.
        const double income = spouseIncome + (ticked(LetterB) || ticked(LetterD) ? spouseTrustIncome : 0);
        if (ticked(LetterB) && income < U::SpouseIncomeForB)
            return QStringLiteral("B");
        // C is tested before D, so A, C and D together give A however low the income is.
        if (ticked(LetterC))
            return QStringLiteral("A");
        if (ticked(LetterD) && income < U::SpouseIncomeForD)
            return QStringLiteral("D");
        return QStringLiteral("A");
    }
    const char* const names = "ABCDE";
    for (int bit = 1; bit < 5; ++bit) {
        if (ticked(1 << bit))
            return QString(QLatin1Char(names[bit]));
    }
    return QString();
}

int IncomeQuestionTarget()
{
    namespace U = SeniorsOffsetUnit;
    for (const int field : U::IncomeTestFields) {
        if (IsNULL(field))
            return U::ReviewPage;
    }
    return HasSpouse() ? U::SpousePage : U::VeteranPage;
}

} // namespace SeniorsOffset
