// The lodgment text of a large return (100 rental schedules and the top-level amounts)
// against the same work bare: every value the text holds read from the store (each
// rental record opened as the text opens it), written as the same lines and stored in
// the same field; the tag map, its walk and the formatting left out.
#include "online/ZltPrep.h"

#include "core/FieldStore.h"
#include "core/VariableManager.h"
#include "core/WorksheetStore.h"
#include "core/ZltSpec.h"

#include <QtCore/QHash>

#include <benchmark/benchmark.h>

namespace ZltBenchUnit {

void FillLargeReturn()
{
    CreateFields();
    FreeFields(true);
    ForceAustralianLocale();
    SetFieldStr(1, QStringLiteral("123456782"));
    SetFieldStr(262, QStringLiteral("Citizen"));
    SetFieldStr(27, QStringLiteral("1/01/1980"));
    for (int field = 55; field <= 96; ++field)
        SetFieldVal(field, 100 + field);
    for (int number = 1; number <= 100; ++number) {
        CreateWorksheet(755 - 751, number);
        SetFieldStr(748, QStringLiteral("%1 Main Street").arg(number));
        SetFieldStr(712, QStringLiteral("Suburb"));
        SetFieldStr(713, QStringLiteral("NSW"));
        SetFieldStr(714, QStringLiteral("2000"));
        for (int field = 1100; field <= 1122; ++field)
            SetFieldVal(field, number * 10 + field);
        SetFieldVal(740, 1234.56);
        FreeWorksheet(755 - 751, number);
    }
}

void BM_PrepZlt(benchmark::State& state)
{
    FillLargeReturn();
    for (auto _ : state) {
        PrepZlt();
        benchmark::DoNotOptimize(GetFieldLst(ZltTextField));
    }
    state.counters["lines"] = double(GetFieldLst(ZltTextField)->size());
}
BENCHMARK(BM_PrepZlt)->Unit(benchmark::kMillisecond);

constexpr int RentalKind = 755 - 751;

struct TLine {
    QString tag;
    int field;
};

// The fields the text's lines come from, by their tags: the top-level ones, and those of
// one rental record (the scratch fields a record is opened into).
struct TLinePlan {
    std::vector<TLine> top;
    std::vector<TLine> rental;
};

TLinePlan PlanFromText(const QStringList& lines)
{
    TExpList spec = GetZltSpec(QStringLiteral("ZLTTags"));
    QHash<QString, int> fieldOfTag;
    for (const auto& record : spec)
        if (record && record->FieldNumber > 0 && !fieldOfTag.contains(record->TagStr))
            fieldOfTag.insert(record->TagStr, record->FieldNumber);
    FreeExpList(spec);
    const auto scratch = [](int field) { return (field >= 710 && field <= 750) || (field >= 1100 && field <= 1199); };
    TLinePlan plan;
    bool recordDone = false;
    for (const QString& line : lines) {
        const QString tag = line.mid(1, 3);
        const auto found = fieldOfTag.constFind(tag);
        if (!line.startsWith(QLatin1Char('^')) || found == fieldOfTag.cend())
            continue;
        if (!scratch(*found)) {
            plan.top.push_back({tag, *found});
            continue;
        }
        // The second record starts with the first record's first tag again.
        recordDone = recordDone || (!plan.rental.empty() && plan.rental.front().tag == tag);
        if (!recordDone)
            plan.rental.push_back({tag, *found});
    }
    return plan;
}

void AddLine(QString& text, const TLine& line)
{
    const QString value = GetFieldAll(line.field);
    if (!value.isEmpty())
        text += QLatin1Char('^') + line.tag + value + QStringLiteral("\r\n");
}

void BM_SameLinesBare(benchmark::State& state)
{
    FillLargeReturn();
    PrepZlt();
    const TLinePlan plan = PlanFromText(*GetFieldLst(ZltTextField));
    const int records = WorkSheetRecCount(RentalKind);
    for (auto _ : state) {
        QString text = QStringLiteral("^AWREI\r\n^ABB2015\r\n");
        for (const TLine& line : plan.top)
            AddLine(text, line);
        for (int number = 1; number <= records; ++number) {
            FillWorksheet(WorksheetList(RentalKind), number);
            for (const TLine& line : plan.rental)
                AddLine(text, line);
        }
        text += QStringLiteral("^ZZZ");
        auto* lines = new QStringList(text.split(QStringLiteral("\r\n")));
        if (!SetFieldLst(ZltTextField, lines))
            delete lines;
        benchmark::DoNotOptimize(GetFieldLst(ZltTextField));
    }
    state.counters["lines"] = double(GetFieldLst(ZltTextField)->size());
}
BENCHMARK(BM_SameLinesBare)->Unit(benchmark::kMillisecond);

} // namespace ZltBenchUnit
