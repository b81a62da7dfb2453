// Loading and storing a large return grid through the real widget, next to the floor
// of the platform: building a plain item model of the same size.
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace GridBenchUnit {

constexpr int Rows = 500;
constexpr int Columns = 14;

QString CellText(int row, int column)
{
    if (column == 0)
        return QStringLiteral("Payer ") + QString::number(row);
    return QString::number(row * 100 + column) + QStringLiteral(".25");
}

QStringList StoredList()
{
    QStringList list;
    list.reserve(Rows * Columns);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column)
            list.append(CellText(row, column));
    }
    return list;
}

void AddColumns(QarnGrid& grid)
{
    for (int column = 0; column < Columns; ++column) {
        auto* item = new TTaxStringColumn(&grid);
        item->SetHeader(QStringLiteral("Column ") + QString::number(column));
        item->SetWidth(80);
        item->SetColType(column == 0 ? ctText : ctNumeric);
        item->SetDecimals(2);
    }
}

// A grid made for the page, loaded from its list and stored back, as one page visit.
void BM_GridVisitLoadAndStore(benchmark::State& state)
{
    const QStringList list = StoredList();
    for (auto _ : state) {
        QarnGrid grid;
        grid.resize(900, 400);
        AddColumns(grid);
        grid.SetRowCount(8);
        grid.LoadGrid(&list);
        QStringList* saved = nullptr;
        grid.SaveGrid(saved);
        benchmark::DoNotOptimize(saved->size());
        delete saved;
    }
}
BENCHMARK(BM_GridVisitLoadAndStore)->Unit(benchmark::kMillisecond);

// The same grid loaded again and stored, without its making.
void BM_GridReloadAndStore(benchmark::State& state)
{
    const QStringList list = StoredList();
    QarnGrid grid;
    grid.resize(900, 400);
    AddColumns(grid);
    grid.SetRowCount(8);
    for (auto _ : state) {
        grid.LoadGrid(&list);
        QStringList* saved = nullptr;
        grid.SaveGrid(saved);
        benchmark::DoNotOptimize(saved->size());
        delete saved;
    }
}
BENCHMARK(BM_GridReloadAndStore)->Unit(benchmark::kMillisecond);

// The floor: a bare item model of the same size filled with the same texts.
void BM_StandardItemModelFloor(benchmark::State& state)
{
    const QStringList list = StoredList();
    for (auto _ : state) {
        QStandardItemModel model(Rows, Columns);
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column)
                model.setItem(row, column, new QStandardItem(list.at(row * Columns + column)));
        }
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_StandardItemModelFloor)->Unit(benchmark::kMillisecond);

} // namespace GridBenchUnit

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
