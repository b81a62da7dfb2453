/*
 * Fills one whole return, runs the item passes over it and compares every error line, in order,
 * with a fixed list. Fields and error lines live in shared stores, so the return is built before
 * the passes run and the lines are read after them.
 */
#include "FilledReturn.h"

#include "ErrorLines.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace ItemPassesTestUnit {

TEST(ItemPasses, GoldenRunOfAFilledReturn)
{
    BuildFilledReturn();
    RunItemPasses();
    // The vectors are compared element by element, so a changed order, an extra line or a repeated
    // one fails the test just as a changed text does.
    const std::vector<TErrorLine> expected = {
        {QStringLiteral("V281   - Spouse's name and taxable income are absent"), 7701, 99028100},
        {QStringLiteral("V282   - Check spouse's name or taxable income of spouse"), 7701, 99028200},
        {QStringLiteral("V50    - Check occupation code"), 503, 0},
        {QStringLiteral("V35    - Work related clothing expenses action code must be one of [P, C, N, S] (D3 - Action "
                        "Code)"),
         3801, 99003500},
        {QStringLiteral("V124B  - Amount of other deductions required (Name  - Tools Amount - 0)"), 5001, 99012402},
        {QStringLiteral("V2357 - Spouse's ATI amount for Income test purposes is incorrect"), 7701, 744},
        {QStringLiteral("V99    - Total tax offsets incorrect (Total = 540.00   Items = 500.00)"), 6701, 99009900},
        {QStringLiteral("V70    - Check claim for early payment interest credit - claim must not be less than 50 "
                        "cents"),
         6901, 99007000},
    };
    EXPECT_EQ(ErrorLines(), expected) << DumpErrorLines().toStdString();
    // Checking changes nothing the passes are not meant to change.
    EXPECT_EQ(GetFieldVal(96), 57100);
    EXPECT_EQ(GetFieldLst(973)->size(), 6);
}

} // namespace ItemPassesTestUnit
