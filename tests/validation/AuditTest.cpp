/*
 * Checks at which field values the audit adds a given error line. Each audit case goes through
 * AuditCount, which empties the field store and the error list, lets the case fill its fields,
 * runs PassAudit and counts the lines equal to the expected one. Other lines the audit adds for
 * the same fields are ignored, so a case needs to fill in only what its own rule reads. Many cases
 * come in pairs, one on a limit and one just past it.
 */
#include "ErrorLines.h"

#include "core/ErrorList.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "validation/Audit.h"
#include "validation/VError01.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace AuditTestUnit {

using TLines = std::vector<TErrorLine>;

// How often the audit of the return, after the setup, adds the line.
int AuditCount(const std::function<void()>& setup, const TErrorLine& line)
{
    FreeFields(true);
    InitFields();
    ClearErrorList();
    setup();
    PassAudit();
    int n = 0;
    // Counting, rather than looking for a match, lets a test tell one line from two.
    for (const TErrorLine& l : ErrorLines())
        n += l == line ? 1 : 0;
    return n;
}

TEST(Audit, AmountBoundaries)
{
    const TErrorLine te5002{Msg(5002), 5201, 97500200};
    // Only field 84 differs between these two cases, by one cent: 99.9 stays silent and 99.91
    // brings the line.
    EXPECT_EQ(AuditCount([] { SetFields({}, {{81, 100}, {83, 100.1}, {84, 99.9}}); }, te5002), 0);
    EXPECT_EQ(AuditCount([] { SetFields({}, {{81, 100}, {83, 100.1}, {84, 99.91}}); }, te5002), 1);

    // Dividends against the tax withheld from them, each read as stored.
    const TErrorLine te5003{Msg(5003), 1401, 97500300};
    // 10.10 + 0.20 equals the 10.30 withheld, so there is no line, while 10.31 is a cent too much.
    // A sum of plain doubles can land just off 10.30, and that must not show here.
    EXPECT_EQ(AuditCount([] { SetFields({}, {{75, 10.10}, {76, 0.20}, {78, 10.30}}); }, te5003), 0);
    EXPECT_EQ(AuditCount([] { SetFields({}, {{75, 10.10}, {76, 0.20}, {78, 10.31}}); }, te5003), 1);
    // An entered zero must count as nothing on both sides, which leaves 0 against 0 and no line.
    EXPECT_EQ(AuditCount([] { SetFields({}, {{75, EnteredZero}, {78, EnteredZero}}); }, te5003), 0);

    const TErrorLine w653{Msg(7653), 3801, 98065300};
    // The limit itself is allowed: 2000 passes and one cent more does not.
    EXPECT_EQ(AuditCount([] { SetFieldVal(84, 2000); }, w653), 0);
    EXPECT_EQ(AuditCount([] { SetFieldVal(84, 2000.01); }, w653), 1);

    // Fringe benefits count towards the attributable income from 3773.
    const TErrorLine w513{Msg(7513), 4801, 98051300};
    EXPECT_EQ(AuditCount([] { SetFields({}, {{214, 1000}, {65, 30000}, {126, 3772.99}}); }, w513), 0);
    EXPECT_EQ(AuditCount([] { SetFields({}, {{214, 1000}, {65, 30000}, {126, 3773}}); }, w513), 1);
}

TEST(Audit, MedicareReductionForAFamily)
{
    // Not senior, six dependants and a spouse: 60266 + 2 x 4047 = 68360.
    const TErrorLine te5021{
        QStringLiteral("TE5021 - You may be entitled to a reduction in the Medicare Levy. Select Next to go to Item M1"),
        7401, 333369};
    // The family's income is field 96 plus field 270. 48360 + 20000 = 68360 is on the threshold
    // and still brings the reminder; 20001 makes 68361 and does not.
    for (const auto& [spouseIncome, expected] : {std::pair{20000.0, 1}, std::pair{20001.0, 0}}) {
        // The lambda captures this plain copy, because a structured binding cannot be captured
        // before C++20.
        const double income = spouseIncome;
        EXPECT_EQ(AuditCount(
                      [income] {
                          SetFieldChecked(266);
                          SetFields({}, {{118, 6}, {96, 48360}, {270, income}});
                      },
                      te5021),
                  expected)
            << spouseIncome;
    }
    // Without dependants or a spouse the test never passes.
    FreeFields(true);
    InitFields();
    SetFieldVal(96, 30000);
    EXPECT_FALSE(DependantsEtcBelowThreshold());
}

TEST(Audit, SeniorsOffsetReminderPerBox)
{
    const TErrorLine te5017{Msg(5017), 5601, 97501700};
    // Fields 4 and 5 are both ticked and each adds an identical line, hence 2.
    EXPECT_EQ(AuditCount(
                  [] {
                      SetFieldStr(27, QStringLiteral("01/01/1950"));
                      SetFieldChecked(4);
                      SetFieldChecked(5);
                  },
                  te5017),
              2);
}

TEST(Audit, OneSalaryWarningForRowsWithoutTax)
{
    const TErrorLine w9998{Msg(15134), 501, 98999800};
    EXPECT_EQ(AuditCount(
                  [] {
                      // Two rows with a payment and no tax still give a single line, so the
                      // warning is per return and not per row.
                      SetList(Y1Grid::Field, Repeat({"", "Payer", "1000", "", "", "", "", "", "", "", "", "", "", ""}, 2));
                  },
                  w9998),
              1);
    EXPECT_EQ(AuditCount(
                  [] {
                      // The same row with 200 in its seventh cell counts as taxed and gives no
                      // line.
                      SetList(Y1Grid::Field, {"", "Payer", "1000", "", "", "", "200", "", "", "", "", "", "", ""});
                  },
                  w9998),
              0);
}

TEST(Audit, SurchargeThresholds)
{
    const TErrorLine te5027{Msg(5031), 7501, 1042};
    struct Case {
        bool fullYearSpouse;
        double children;
        double income;
        double exemptDays;
        int expected;
    };
    // The limits are inclusive: a full-year spouse allows 180000, and three children without a
    // spouse allow 183000. One cent more brings the line, unless all 365 days are exempt.
    const Case cases[] = {
        {false, 0, 90001, 0, 0},        // 90000 applies to nobody it counts for
        {true, 0, 180000, 0, 0},        {true, 0, 180000.01, 0, 1},
        {false, 3, 183000, 0, 0},       {false, 3, 183000.01, 0, 1},
        {true, 3, 183000.01, 0, 1},     {true, 3, 183000.01, 365, 0}, // fully exempt
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AuditCount(
                      [&c] {
                          // Capturing the case by reference works because AuditCount runs the
                          // setup before it returns.
                          SetFields({}, {{117, 365}, {96, c.income}, {118, c.children}, {114, c.exemptDays}});
                          if (c.fullYearSpouse)
                              SetFieldChecked(266);
                      },
                      te5027),
                  c.expected)
            << c.fullYearSpouse << " " << c.children << " " << c.income;
    }
}

TEST(Audit, RefundWithoutBankDetails)
{
    const TErrorLine te5038{Msg(5049), 227, 1269};
    auto refund = [](const char* country) {
        // The pointer is captured by value, as the parameter is gone once refund returns; the
        // literals it points to last for the whole program.
        return [country] {
            SetFields({{699, "Your estimated refund"}, {35, "062000"}, {36, "12345678"}, {26, country}}, {{675, 100}});
        };
    };
    // Account details and refund are the same in both cases, so the country alone decides: empty
    // gives no line, UK gives one.
    EXPECT_EQ(AuditCount(refund(""), te5038), 0);
    EXPECT_EQ(AuditCount(refund("UK"), te5038), 1);
}

TEST(Audit, PrefillReminders)
{
    QString priorFlag;
    // The hook holds priorFlag by reference, so later assignments change its answer without
    // installing it again.
    PrefillSegmentHooks().LoadMessageSegment =
        [&priorFlag](int field) -> std::optional<QHash<QString, QHash<QString, QString>>> {
        if (field == 2432)
            return QHash<QString, QHash<QString, QString>>{
                {QStringLiteral("WorkRelatedExpenses"), {{QStringLiteral("SweAdvisoryReminderFlag"), QStringLiteral("Y")}}}};
        // A null flag means there is no prior-year segment at all, which differs from a segment
        // with another value.
        if (field == 2403 && !priorFlag.isNull())
            return QHash<QString, QHash<QString, QString>>{
                {QStringLiteral("PriorYearData"), {{QStringLiteral("NetPersonalServicesIncomeFlag"), priorFlag}}}};
        return std::nullopt;
    };
    const TErrorLine psi{Msg(5032).replace(QStringLiteral("<<Item>>"), QStringLiteral("14 - Personal services income")),
                         1601, 1050};
    // Spaces around the flag are ignored but its case is not: a padded capital Y brings the line,
    // a small y does not.
    priorFlag = QStringLiteral(" Y ");
    EXPECT_EQ(AuditCount([] {}, psi), 1);
    priorFlag = QStringLiteral("y");
    EXPECT_EQ(AuditCount([] {}, psi), 0);

    // Reminders alone give at most the work-related expenses reminder.
    priorFlag = QString();
    // The message text ends in "phone " and the audit adds the number and a full stop, so the
    // expected line is put together the same way.
    qputenv("QARN_AGENCY_ENQUIRY_PHONE", "1800 000 111");
    const TErrorLine reminder{Msg(5039) + QStringLiteral("1800 000 111."), 5201, 999};
    EXPECT_EQ(AuditCount([] { SetFieldVal(88, 300.01); }, reminder), 1);
    // With the variable gone, the built-in number must come back.
    qunsetenv("QARN_AGENCY_ENQUIRY_PHONE");
    EXPECT_EQ(AgencyEnquiryPhone(), QStringLiteral("13 28 00"));
    EXPECT_TRUE(Msg(5039).endsWith(QStringLiteral("phone ")));
}

} // namespace AuditTestUnit
