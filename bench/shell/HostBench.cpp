// A page change through the real interview host, for a page of 40 bound edits and for a
// page with a 100-row return grid, next to the floor of the platform: making, showing
// (laid out and painted) and freeing the same screens with the same content bare,
// without the host and without the field store.
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/XMLResource.h"
#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "shell/ScreenRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>

namespace HostBenchUnit {

constexpr int Edits = 40;
constexpr int FirstEditField = 100;
constexpr int GridRows = 100;
constexpr int GridColumns = 6;
constexpr int GridField = 500;

class TQFortyEdits : public TChildForm {
public:
    explicit TQFortyEdits(QWidget* owner) : TChildForm(owner)
    {
        auto* layout = new QGridLayout(this);
        for (int i = 0; i < Edits; ++i) {
            auto* edit = new TTaxEdit(this);
            edit->SetNumericType(ntCurrency);
            edit->SetTag(FirstEditField + i);
            layout->addWidget(edit, i / 4, i % 4);
        }
    }
};

class TQGrid : public TChildForm {
public:
    explicit TQGrid(QWidget* owner) : TChildForm(owner)
    {
        auto* layout = new QVBoxLayout(this);
        auto* grid = new QarnGrid(this);
        for (int column = 0; column < GridColumns; ++column) {
            auto* item = new TTaxStringColumn(grid);
            item->SetHeader(QStringLiteral("Column ") + QString::number(column));
            item->SetWidth(100);
        }
        grid->SetTag(GridField);
        layout->addWidget(grid);
    }
};

QARN_REGISTER_SCREEN(QnBench, TQFortyEdits)
QARN_REGISTER_SCREEN(QnBench, TQGrid)

void LoadPages()
{
    QString screens;
    const auto page = [&](int index, const char* className) {
        screens += QStringLiteral("<Screen pageIndex=\"%1\"><Kind>custom</Kind><ClassName>%2</ClassName>"
                                  "<UI><Menu/><Buttons><Button kind=\"Back\"/><Button kind=\"Next\"/></Buttons></UI>"
                                  "</Screen>")
                       .arg(index)
                       .arg(QLatin1String(className));
    };
    page(101, "QnBench.TQFortyEdits");
    page(102, "QnBench.TQFortyEdits");
    page(201, "QnBench.TQGrid");
    page(202, "QnBench.TQGrid");
    TScreenItem::LoadDefinition(TQarnXMLResource(
        QStringLiteral("<qarnInterview><Sections><Section sectionId=\"b\" sectionGroup=\"b\"><DefaultBanner>"
                       "<Text>Bench</Text><Colour>tsIncome</Colour></DefaultBanner>%1</Section></Sections>"
                       "</qarnInterview>")
            .arg(screens),
        false));
}

QStringList GridCells()
{
    QStringList list;
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            list.append(QString::number(row * 100 + column) + QStringLiteral(".25"));
    return list;
}

void FillFields()
{
    FreeFields(true);
    for (int i = 0; i < Edits; ++i)
        SetFieldVal(FirstEditField + i, 1000 + i);
    SetFieldLst(GridField, new QStringList(GridCells()));
}

// What the binding puts into the controls, put there directly.
void FillBare(QWidget* screen, const QStringList& cells)
{
    for (TTaxEdit* edit : screen->findChildren<TTaxEdit*>())
        edit->SetNumValue(1000 + edit->Tag() - FirstEditField);
    if (auto* grid = screen->findChild<QarnGrid*>())
        grid->LoadGrid(&cells);
}

// Unloaded screens are freed once control is back in the event loop: that is part of
// every page change.
void FreeUnloadedScreens()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PageChange(benchmark::State& state, int first, int second)
{
    FillFields();
    QWidget window;
    window.resize(1024, 768);
    auto* layout = new QVBoxLayout(&window);
    window.show();
    Global::SetPageIndex(first);
    auto* host = new TInterviewForm(&window);
    layout->addWidget(host);
    host->show();
    FreeUnloadedScreens();
    bool odd = true;
    for (auto _ : state) {
        host->ShowNewScreen(odd ? second : first);
        FreeUnloadedScreens();
        odd = !odd;
    }
    delete host;
}

template <class Screen>
void BarePageChange(benchmark::State& state)
{
    QWidget window;
    window.resize(1024, 768);
    auto* layout = new QVBoxLayout(&window);
    window.show();
    const QStringList cells = GridCells();
    QWidget* shown = nullptr;
    for (auto _ : state) {
        QWidget* next = TChildForm::Create<Screen>(&window);
        FillBare(next, cells);
        delete shown;
        layout->addWidget(next);
        next->show();
        // Laid out and painted, as a page is.
        QCoreApplication::processEvents();
        shown = next;
    }
    delete shown;
}

void BM_HostPageChange_40Edits(benchmark::State& state)
{
    PageChange(state, 101, 102);
}
void BM_HostPageChange_100RowGrid(benchmark::State& state)
{
    PageChange(state, 201, 202);
}
void BM_BarePageChange_40Edits(benchmark::State& state)
{
    BarePageChange<TQFortyEdits>(state);
}
void BM_BarePageChange_100RowGrid(benchmark::State& state)
{
    BarePageChange<TQGrid>(state);
}
BENCHMARK(BM_HostPageChange_40Edits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_40Edits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostPageChange_100RowGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_100RowGrid)->Unit(benchmark::kMillisecond);

} // namespace HostBenchUnit

int main(int argc, char** argv)
{
    // Offscreen, with the log and settings in a folder of the run's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CreateFields();
    HostBenchUnit::LoadPages();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
