/*
 * Rounds amounts to whole dollars through one text format and stores them in a section's values. A
 * table pairs value names with members of the calculation, so SetIncomeTestValues can copy them in
 * one loop, while WholeDollarsOfField fills a single value from the return field given by its
 * table line. Both end in SetWholeDollars, which picks text or number by the value's own class.
 */
#include "model/SuperCoContributionRules.h"

#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldStore.h"

namespace SuperCoContributionRulesUnit {

struct TIncomeTestValue {
    const char* Name;
    double TSuperCoContributionsCalc::*Member;
};

using C = TSuperCoContributionsCalc;
const TIncomeTestValue IncomeTestValues[] = {
    {"AAA", &C::AAA}, {"BBB", &C::BBB}, {"CCC", &C::CCC}, {"DDD", &C::DDD}, {"EEE", &C::EEE}, {"FFF", &C::FFF},
    {"GGG", &C::GGG}, {"HHH", &C::HHH}, {"JJJ", &C::JJJ}, {"KKK", &C::KKK}, {"LLL", &C::LLL}, {"MMM", &C::MMM},
    {"ADA", &C::ADA}, {"OOO", &C::OOO}, {"SSS", &C::SSS}, {"RRR", &C::RRR}, {"AEA", &C::AEA}, {"ACA", &C::ACA},
    {"AFA", &C::AFA}, {"AGA", &C::AGA}, {"AKA", &C::AKA}, {"VVV", &C::VVV}, {"WWW", &C::WWW},
};

// A value that is neither a text nor a double is left unchanged, without an error.
void SetWholeDollars(TQarnField& value, double amount)
{
    if (auto* text = dynamic_cast<TQarnStringField*>(&value))
        text->SetValue(WholeDollarText(amount));
    else if (auto* number = dynamic_cast<TQarnDoubleField*>(&value))
        number->SetValue(WholeDollarNumber(amount));
}

} // namespace SuperCoContributionRulesUnit

QString WholeDollarText(double amount)
{
    return FormatFloat(QStringLiteral("0"), amount);
}

double WholeDollarNumber(double amount)
{
    // Parsing the rounded text keeps both forms in step: 2.5 gives "3" there and 3 here.
    return StrToFloatDef(WholeDollarText(amount), 0);
}

QString BlankZero(const QString& text)
{
    return text == QLatin1String("0") ? QStringLiteral(" 0") : text;
}

void WholeDollarsOfField(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    SuperCoContributionRulesUnit::SetWholeDollars(value, GetFieldVal(LineOf(self, value).Field, false));
}

void SetIncomeTestValues(TQarnSection& self, const TSuperCoContributionsCalc& calc)
{
    for (const auto& line : SuperCoContributionRulesUnit::IncomeTestValues)
        SuperCoContributionRulesUnit::SetWholeDollars(self.Value(line.Name), calc.*line.Member);
}
