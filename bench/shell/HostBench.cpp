// A page change through the real interview host, for a page of 40 bound edits, for a
// page with a 100-row return grid and for the capital gains manual calculation table
// (15 rows of 23 columns), next to the floor of the platform: making, showing (laid out
// and painted) and freeing the same screens with the same content bare, without the host
// and without the field store.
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

#include <functional>
#include <memory>

namespace HostBenchUnit {

constexpr int Edits = 40;
constexpr int FirstEditField = 100;
constexpr int GridRows = 100;
constexpr int GridColumns = 6;
constexpr int GridField = 500;
// The capital gains manual calculation table: its class, its list field and its size.
const char* const ManualTableClass = "QnCGT02_05.TQCGT02_05";
constexpr int ManualTableField = 1201;
constexpr int ManualTableRows = 15;
constexpr int ManualTableColumns = 23;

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
    const auto page = [&](int index, const char* className, int navigatorPane = 0) {
        screens += QStringLiteral("<Screen pageIndex=\"%1\"><Kind>custom</Kind><ClassName>%2</ClassName>"
                                  "<UI><NavigatorPane>%3</NavigatorPane><Menu/><Buttons><Button kind=\"Help\"/>"
                                  "<Button kind=\"Back\"/><Button kind=\"Next\"/></Buttons></UI></Screen>")
                       .arg(index)
                       .arg(QLatin1String(className))
                       .arg(navigatorPane);
    };
    page(101, "QnBench.TQFortyEdits");
    page(102, "QnBench.TQFortyEdits");
    page(201, "QnBench.TQGrid");
    page(202, "QnBench.TQGrid");
    // As the program defines the manual calculation table, shown twice in a row.
    page(2101, ManualTableClass, 2);
    page(2102, ManualTableClass, 2);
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

// Every row filled: a description, a type, the pick lists answered and the amounts.
QStringList ManualTableCells()
{
    QStringList list;
    for (int row = 0; row < ManualTableRows; ++row) {
        QStringList cells(ManualTableColumns);
        cells[1] = QStringLiteral("Parcel of shares ") + QString::number(row + 1);
        cells[2] = QStringLiteral("SN");
        cells[3] = QStringLiteral("Yes");
        cells[4] = QStringLiteral("No");
        cells[5] = QString::number(1000 + row);
        cells[6] = QString::number(500 + row);
        cells[11] = QStringLiteral("No");
        cells[12] = QStringLiteral("No");
        list.append(cells);
    }
    return list;
}

void FillFields()
{
    FreeFields(true);
    for (int i = 0; i < Edits; ++i)
        SetFieldVal(FirstEditField + i, 1000 + i);
    SetFieldLst(GridField, new QStringList(GridCells()));
    SetFieldLst(ManualTableField, new QStringList(ManualTableCells()));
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

// A window of the bench's size holding the host, showing page first.
struct THostWindow {
    explicit THostWindow(int first)
    {
        FillFields();
        window.resize(1024, 768);
        auto* layout = new QVBoxLayout(&window);
        window.show();
        Global::SetPageIndex(first);
        host = new TInterviewForm(&window);
        layout->addWidget(host);
        host->show();
        FreeUnloadedScreens();
    }
    ~THostWindow() { delete host; }

    QWidget window;
    TInterviewForm* host = nullptr;
};

// The room the host gives a page's screen.
QSize HostScreenSize(int page)
{
    THostWindow shown(page);
    return shown.host->CurrentInterviewForm()->size();
}

void PageChange(benchmark::State& state, int first, int second)
{
    THostWindow shown(first);
    TInterviewForm* host = shown.host;
    bool odd = true;
    for (auto _ : state) {
        host->ShowNewScreen(odd ? second : first);
        FreeUnloadedScreens();
        odd = !odd;
    }
}

// A screen size given, the screen is held to it, as the host does.
void BarePageChange(benchmark::State& state, const std::function<QWidget*(QWidget*)>& create,
                    const QStringList& cells, QSize size = QSize())
{
    QWidget window;
    window.resize(1024, 768);
    auto* layout = new QVBoxLayout(&window);
    window.show();
    QWidget* shown = nullptr;
    for (auto _ : state) {
        QWidget* next = create(&window);
        FillBare(next, cells);
        if (size.isValid())
            next->setFixedSize(size);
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
void BM_HostPageChange_ManualTable(benchmark::State& state)
{
    PageChange(state, 2101, 2102);
}
template <class Screen>
QWidget* CreateBare(QWidget* owner)
{
    return TChildForm::Create<Screen>(owner);
}
void BM_BarePageChange_40Edits(benchmark::State& state)
{
    BarePageChange(state, CreateBare<TQFortyEdits>, GridCells());
}
void BM_BarePageChange_100RowGrid(benchmark::State& state)
{
    BarePageChange(state, CreateBare<TQGrid>, GridCells());
}
void BM_BarePageChange_ManualTable(benchmark::State& state)
{
    const auto create = [](QWidget* owner) -> QWidget* {
        return TScreenClasses::CreateScreen(QLatin1String(ManualTableClass), owner);
    };
    BarePageChange(state, create, ManualTableCells(), HostScreenSize(2101));
}
BENCHMARK(BM_HostPageChange_40Edits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_40Edits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostPageChange_100RowGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_100RowGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostPageChange_ManualTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_ManualTable)->Unit(benchmark::kMillisecond);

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
