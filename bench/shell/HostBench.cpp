// A page change through the real interview host, for a page of 40 bound edits, for a
// page with a 100-row return grid, for the capital gains manual calculation table
// (15 rows of 23 columns) and for the slowest pages of the interview (the return as it
// prints, the simple shares worksheet, the depreciating asset page of the business and
// of D5), next to the floor of the platform: making, showing (laid out and painted) and
// freeing the same screens with the same content bare, without the host and without the
// field store.
//
// The timers a page waits for (the host's after-show step, the return view's first
// page) are held and fired at once: their intervals are the program's stated pace, not
// its work.
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/XMLResource.h"
#include "screens/reports/TaxReturnView.h"
#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "shell/ScreenRegistry.h"
#include "../../tests/support/HeldTimers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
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
// The slowest pages of the interview walk, each shown at its own page index and at the
// next one, as the manual table is.
const char* const ReturnViewClass = "TaxReturnView.TTaxReturnView";
const char* const SharesWorksheetClass = "QnCGTSimpleWSShares_01.TQCGTSimpleWSShares_01";
const char* const AssetClass = "Qndpr_02.TQdpr_02";
constexpr int BusinessAssetKind = 12;
constexpr int D5AssetKind = 10;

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
    const auto page = [&](int index, const char* className, int navigatorPane = 0,
                          const char* buttons = "<Button kind=\"Help\"/><Button kind=\"Back\"/>"
                                                "<Button kind=\"Next\"/>") {
        const QString pane = navigatorPane < 0 ? QString()
                                               : QStringLiteral("<NavigatorPane>%1</NavigatorPane>").arg(navigatorPane);
        screens += QStringLiteral("<Screen pageIndex=\"%1\"><Kind>custom</Kind><ClassName>%2</ClassName>"
                                  "<UI>%3<Menu/><Buttons>%4</Buttons></UI></Screen>")
                       .arg(index)
                       .arg(QLatin1String(className), pane, QLatin1String(buttons));
    };
    page(101, "QnBench.TQFortyEdits");
    page(102, "QnBench.TQFortyEdits");
    page(201, "QnBench.TQGrid");
    page(202, "QnBench.TQGrid");
    // As the program defines the manual calculation table, shown twice in a row.
    page(2101, ManualTableClass, 2);
    page(2102, ManualTableClass, 2);
    // As the program defines the slowest pages of the walk.
    page(8105, ReturnViewClass, -1, "");
    page(8106, ReturnViewClass, -1, "");
    page(2126, SharesWorksheetClass, 3);
    page(2127, SharesWorksheetClass, 3);
    for (const int asset : {1751, 1752, 4003, 4004})
        page(asset, AssetClass, 3, "<Button kind=\"Help\"/><Button kind=\"Next\"/>");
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
    for (TTaxEdit* edit : screen->findChildren<TTaxEdit*>()) {
        if (edit->Tag() >= FirstEditField && edit->Tag() < FirstEditField + Edits)
            edit->SetNumValue(1000 + edit->Tag() - FirstEditField);
    }
    if (auto* grid = screen->findChild<QarnGrid*>())
        grid->LoadGrid(&cells);
}

// Unloaded screens are freed once control is back in the event loop: that is part of
// every page change.
void FreeUnloadedScreens()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the user waits for once a page is up: the host's after-show step and the return
// view's first page, their timers fired at once.
void RunShowTimers(QWidget* host)
{
    namespace Held = qarn::test::HeldTimers;
    Held::RunThrough(host->findChild<QTimer*>(QStringLiteral("tAfterChildShowTimer")));
    for (QTimer* timer : host->findChildren<QTimer*>(QStringLiteral("tmrHack")))
        Held::RunThrough(timer);
}

// A window of the bench's size holding the host, showing page first, in the worksheet
// kind given (the page that leads to a worksheet page sets it).
struct THostWindow {
    explicit THostWindow(int first, int worksheetKind = 0)
    {
        FillFields();
        window.resize(1024, 768);
        auto* layout = new QVBoxLayout(&window);
        window.show();
        Global::SetPageIndex(worksheetKind ? 101 : first);
        host = new TInterviewForm(&window);
        layout->addWidget(host);
        host->show();
        if (worksheetKind) {
            host->CurrentWorksheetKind = worksheetKind;
            host->ShowNewScreen(first);
        }
        RunShowTimers(host);
        FreeUnloadedScreens();
    }
    ~THostWindow() { delete host; }

    QWidget window;
    TInterviewForm* host = nullptr;
};

// The room the host gives a page's screen.
QSize HostScreenSize(int page, int worksheetKind = 0)
{
    THostWindow shown(page, worksheetKind);
    return shown.host->CurrentInterviewForm()->size();
}

// settled: the page is also laid out and painted and its show timers run, as the bare
// floor's page is.
void PageChange(benchmark::State& state, int first, int second, bool settled = false, int worksheetKind = 0)
{
    THostWindow shown(first, worksheetKind);
    TInterviewForm* host = shown.host;
    bool odd = true;
    for (auto _ : state) {
        host->ShowNewScreen(odd ? second : first);
        if (settled) {
            QCoreApplication::processEvents();
            RunShowTimers(host);
        }
        FreeUnloadedScreens();
        odd = !odd;
    }
}

// A screen size given, the screen is held to it, as the host does. shown runs what the
// screen does on screen by itself once shown.
void BarePageChange(benchmark::State& state, const std::function<QWidget*(QWidget*)>& create,
                    const QStringList& cells, QSize size = QSize(),
                    const std::function<void(QWidget*)>& shownStep = nullptr)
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
        if (shownStep)
            shownStep(next);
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

// The screen with its own create and show handlers run, as the host runs them; without
// a host they leave the host's part out.
QWidget* CreateByName(const char* className, QWidget* owner)
{
    const TScreenClass* screenClass = TScreenClasses::Find(QLatin1String(className));
    TChildForm* screen = screenClass->Create(owner);
    for (const char* name : {"FormCreate", "FormShow"}) {
        const TScreenHandler* handler = screenClass->FindHandler(QLatin1String(name));
        if (const TNotifyEvent run = handler ? handler->BindNotify(screen) : TNotifyEvent())
            run(screen);
    }
    return screen;
}

// The return view's first page, which its own timer shows.
void BM_HostPageChange_ReturnView(benchmark::State& state)
{
    PageChange(state, 8105, 8106, true);
}
void BM_BarePageChange_ReturnView(benchmark::State& state)
{
    const auto create = [](QWidget* owner) { return CreateByName(ReturnViewClass, owner); };
    const auto firstPage = [](QWidget* screen) { static_cast<TTaxReturnView*>(screen)->TabReportPagingChange(); };
    BarePageChange(state, create, QStringList(), HostScreenSize(8105), firstPage);
}
void BM_HostPageChange_SharesWorksheet(benchmark::State& state)
{
    PageChange(state, 2126, 2127, true);
}
void BM_BarePageChange_SharesWorksheet(benchmark::State& state)
{
    const auto create = [](QWidget* owner) { return CreateByName(SharesWorksheetClass, owner); };
    BarePageChange(state, create, QStringList(), HostScreenSize(2126));
}
void BM_HostPageChange_BusinessAsset(benchmark::State& state)
{
    PageChange(state, 1751, 1752, true, BusinessAssetKind);
}
void BM_BarePageChange_BusinessAsset(benchmark::State& state)
{
    const auto create = [](QWidget* owner) { return CreateByName(AssetClass, owner); };
    BarePageChange(state, create, QStringList(), HostScreenSize(1751, BusinessAssetKind));
}
void BM_HostPageChange_D5Asset(benchmark::State& state)
{
    PageChange(state, 4003, 4004, true, D5AssetKind);
}
void BM_BarePageChange_D5Asset(benchmark::State& state)
{
    const auto create = [](QWidget* owner) { return CreateByName(AssetClass, owner); };
    BarePageChange(state, create, QStringList(), HostScreenSize(4003, D5AssetKind));
}
BENCHMARK(BM_HostPageChange_40Edits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_40Edits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostPageChange_100RowGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_100RowGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostPageChange_ManualTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_ManualTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostPageChange_ReturnView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_ReturnView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostPageChange_SharesWorksheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_SharesWorksheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostPageChange_BusinessAsset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_BusinessAsset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostPageChange_D5Asset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageChange_D5Asset)->Unit(benchmark::kMillisecond);

} // namespace HostBenchUnit

int main(int argc, char** argv)
{
    // Offscreen, with the log and settings in a folder of the run's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qarn::test::HeldTimers::Install();
    CreateFields();
    HostBenchUnit::LoadPages();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
