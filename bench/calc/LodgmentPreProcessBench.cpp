// The lodgment pre-processing over a large family (3 spouses, 6 dependants with events,
// 10 maintenance entries in every list), beside the item totals over the same return:
// the host's totals pass runs both whenever a page with the navigation tree is shown.
// Its floor is the same pre-processing with the spouse at the year's end and the passes'
// schedule worked out beforehand: the gate, and every record cleared, opened, written
// and stored back as it does, without the day tests.
#include "../../tests/calc/CalcTotalsFixture.h"
#include "../../tests/calc/FamilyFixture.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/ATICalcs.h"
#include "calc/CalcTotals.h"
#include "calc/LodgmentPreProcess.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <benchmark/benchmark.h>

namespace LodgmentPreProcessBenchUnit {

using FamilyFixture::AddDependant;
using FamilyFixture::AddSpouse;
using FamilyFixture::SetList;

const QStringList Payers{"Peter", "Paul", "Mary", "John", "Luke"};

// Ten entries of a month each, from July, with the recipient named first when given
// and a percentage last for capitalised ones.
QStringList Entries(const QString& recipient, bool capitalised)
{
    QStringList texts;
    for (int month = 0; month < 10; ++month) {
        const TDateTime from = IncMonth(TaxYearStart(), month);
        if (!recipient.isEmpty())
            texts << recipient;
        texts << Payers[month % Payers.size()] << DateAsString(from) << DateAsString(IncMonth(from, 1) - 1)
              << QString::number(100 + month * 10);
        if (capitalised)
            texts << QStringLiteral("50");
    }
    return texts;
}

void BuildLargeFamily()
{
    SetFieldStr(1246, QStringLiteral("123456789"));
    SetFieldStr(1247, QStringLiteral("Y"));
    SetList(1264, Payers);
    SetList(1261, Entries(QString(), false));
    SetList(1260, Entries(QString(), true));
    SetList(1249, {"01/01/2014", "15/01/2014", "01/04/2015", "20/04/2015"});
    SetList(1250, {"Ann", "01/07/2014", "31/10/2014", "", "Bea", "01/11/2014", "28/02/2015", "60", "Cat",
                   "01/03/2015", "30/06/2015", "40"});
    SetList(1252, {"01/09/2014", "15/09/2014"});
    SetFieldChecked(1290);
    SetList(1291, {"You", "01/12/2014", "05/12/2014"});
    for (const char* name : {"Ann", "Bea", "Cat"})
        AddSpouse(name, {{712, "x"}, {1109, "Y"}, {1106, "1"}, {729, Entries(QString(), false)},
                         {728, Entries(QString(), true)}});
    const char* births[] = {"01/01/2003", "15/05/2005", "30/06/2008", "01/07/2010", "29/02/2012", "01/03/1997"};
    for (int i = 0; i < 6; ++i)
        AddDependant(QStringLiteral("Kid %1").arg(i), births[i],
                     {{728, 2.0},
                      {731, 1.0},
                      {1136, double(i % 4)},
                      {744, Entries(QStringLiteral("You"), false)},
                      {743, Entries(QStringLiteral("Bea"), true)},
                      {747, QStringList{"01/02/2015", "20/02/2015"}},
                      {732, QStringList{"01/10/2014", "Change of shared care percentage", "60", "01/11/2014",
                                        "Went absent without claimant's consent", "", "20/11/2014",
                                        "End of period of absence without consent", "", "01/03/2015",
                                        "Ceased full time education", ""}}});
}

void SetUpReturn()
{
    CreateFields();
    FreeFields(true);
    InitFields();
    CalcTotalsFixture::BuildLargeReturn();
    BuildLargeFamily();
}

void BM_LodgmentPreProcessLargeFamily(benchmark::State& state)
{
    SetUpReturn();
    LodgmentPreProcess();
    for (auto _ : state)
        benchmark::DoNotOptimize(LodgmentPreProcess());
    state.SetItemsProcessed(state.iterations());
    DestroyFields();
}
BENCHMARK(BM_LodgmentPreProcessLargeFamily)->Unit(benchmark::kMillisecond);

// The floor: the pre-processing given what its day tests give.
void BM_SamePreProcessingWithoutTheDayTests(benchmark::State& state)
{
    SetUpReturn();
    LodgmentPreProcess();
    const int spouse = ATICalcs::GetSpouse(TaxYearEnd());
    const ATICalcs::TFamilySchedule schedule = ATICalcs::GetFamilySchedule();
    for (auto _ : state)
        benchmark::DoNotOptimize(LodgmentPreProcess(spouse, schedule));
    state.SetItemsProcessed(state.iterations());
    DestroyFields();
}
BENCHMARK(BM_SamePreProcessingWithoutTheDayTests)->Unit(benchmark::kMillisecond);

void BM_CalcTotalsSameReturn(benchmark::State& state)
{
    SetUpReturn();
    CalcTotals();
    for (auto _ : state) {
        CalcTotals();
        benchmark::DoNotOptimize(GetFieldVal(96));
    }
    state.SetItemsProcessed(state.iterations());
    DestroyFields();
}
BENCHMARK(BM_CalcTotalsSameReturn)->Unit(benchmark::kMillisecond);

} // namespace LodgmentPreProcessBenchUnit
