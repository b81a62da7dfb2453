// Loading and storing a large return grid through the real widget, next to the floor
// of the platform: the same widgets made bare (a table view with its header, columns and
// a plain item model of the same size), filled with the same texts and read back.
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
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

// The floor: one page visit's widgets made bare, a table view of the same size with the
// same columns over a plain item model, filled with the same texts and read back.
void BM_BareTableViewFloor(benchmark::State& state)
{
    const QStringList list = StoredList();
    for (auto _ : state) {
        QTableView view;
        view.resize(900, 400);
        view.setStyleSheet(QStringLiteral("QTableView { gridline-color: #C8C8C8; background-color: white; }"));
        view.verticalHeader()->hide();
        // Filled before the view sees it: the cheapest way to the same state.
        auto* model = new QStandardItemModel(Rows, Columns, &view);
        for (int column = 0; column < Columns; ++column)
            model->setHorizontalHeaderItem(column, new QStandardItem(QStringLiteral("Column ") + QString::number(column)));
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column)
                model->setItem(row, column, new QStandardItem(list.at(row * Columns + column)));
        }
        view.setModel(model);
        for (int column = 0; column < Columns; ++column)
            view.setColumnWidth(column, 80);
        QStringList saved;
        saved.reserve(Rows * Columns);
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column)
                saved.append(model->item(row, column)->text());
        }
        benchmark::DoNotOptimize(saved.size());
    }
}
BENCHMARK(BM_BareTableViewFloor)->Unit(benchmark::kMillisecond);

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
