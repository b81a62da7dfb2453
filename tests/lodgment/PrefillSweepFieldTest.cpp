// The pre-fill sweep through the real pages for the kinds that land in fields, or in a
// table only when the user asks for them (the study loan balances, last year's deductions
// offered again, the Medicare statement's expenses, the surcharge cover periods), and for
// the government payments of the pages no entry of the full answer reaches (item 6, item
// 24 category 2, the tax-free pensions). Each is downloaded, into an empty return or one
// the user typed into first; its pages walked by every way changing nothing; the file
// saved and reopened; the return lodged. Then its values are typed over, emptied, and
// where it has rows a row deleted and one added, through its pages, the report and the
// lodged report read after each step. Then it is downloaded again: the same data, the
// service saying the old data stands, no data, the data again, new data.
#include "PrefillSweep.h"

#include "core/FieldStore.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "shell/InterviewForm.h"
#include "shell/MenuCommands.h"
#include "shell/NavMultiDeleteForm.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace PrefillSweepUnit;
using qarn::test::Dialogs;

namespace PrefillSweepFieldTestUnit {

class PrefillFieldSweepTest;

// One thing the user does on a kind's page, and the kind's report line after it.
struct TStep {
    const char* What;
    std::function<void(PrefillFieldSweepTest&)> Do;
    TLine After;
    // An entry of the user's own beside the downloaded values, which the line never shows.
    bool Own = false;
};

struct TFieldKind {
    const char* Name;
    // The segment of the full answer or the sweep's answer of that name.
    const char* Segment = nullptr;
    // What the user types before the first download, and the fields it must leave as typed.
    std::vector<TStep> Before;
    QList<int> BeforeTyped;
    // The pages the kind's values show on, walked by every way.
    QList<int> Pages;
    TLine Fresh;
    std::vector<TStep> Steps;
    // The fields the steps type: the same data, the old data standing and no data keep them.
    QList<int> Typed;
    // A row the user typed (its grid and first cell), which every download leaves.
    std::pair<int, const char*> OwnRow{0, nullptr};
    // The downloaded values left as they came down, which no data resets.
    QList<int> ResetByNoData;
    // The download of the same data again: its status and the line after it.
    int SameStatus = 2;
    TLine AfterSame;
    // After no data, the data again: its status. Then new data: the line after either.
    int AgainStatus = 1;
    TLine AfterNew;
};

QString StatusOf(const QString& id)
{
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    for (const TQarnXMLNode& item : config->FindNode(QStringLiteral("Prefill")).Children(QStringLiteral("DataItem")))
        if (item.Attribute(QStringLiteral("id")) == id)
            return item.Attribute(QStringLiteral("prefillStatus"));
    return QString();
}

// The report with the kind's line as given, the other lines as they were.
QList<TLine> WithLine(QList<TLine> lines, const TLine& line)
{
    for (TLine& l : lines)
        if (l.Id == line.Id)
            l = line;
    return lines;
}

// What the typed fields hold, as text (a list field joined, an amount to the cent).
QStringList Held(const QList<int>& fields)
{
    QStringList held;
    for (const int field : fields)
        held << (GetFieldLst(field)           ? GetFieldLst(field)->join(QLatin1Char('|'))
                 : !GetFieldStr(field).isEmpty() ? GetFieldStr(field)
                 : IsNULL(field)                 ? QString()
                                                 : QString::number(GetFieldVal(field, true), 'f', 2));
    return held;
}

class PrefillFieldSweepTest : public PrefillSweepTest {
public:
    using PrefillSweepTest::Next;
    using PrefillSweepTest::TypeRow;
    using PrefillSweepTest::Visit;

    // Shows the page, which must be reached; the shown page's question whether to go on
    // answered Yes.
    void On(int page)
    {
        Dialogs().Reset();
        Dialogs().Answer(mrYes);
        Visit(page);
        const QStringList said = Texts();
        Dialogs().Reset();
        ASSERT_EQ(driver->Page(), page) << said.join(QLatin1Char('\n')).toStdString();
    }

    // Leaves for the landing page, a page's question whether to go on answered Yes (a
    // page may lead on to its own next page instead). After the user's entries the page
    // must let them go: a refusal fails with what it said.
    void Land(bool mustLeave = true)
    {
        const int from = driver->Page();
        Dialogs().Reset();
        Dialogs().Answer(mrYes);
        Visit(LandingPage);
        if (mustLeave)
            EXPECT_NE(driver->Page(), from) << Texts().join(QLatin1Char('\n')).toStdString();
        Dialogs().Reset();
    }

    void Type(int page, const char* edit, const QString& text)
    {
        On(page);
        TypeInto(edit, text);
        Land();
    }

    // Presses the page's button, a question it asks first answered Yes.
    void Press(int page, const char* button)
    {
        On(page);
        Dialogs().Reset();
        Dialogs().Answer(mrYes);
        driver->Press(QLatin1String(button));
        driver->WaitForNewScreen();
        Dialogs().Reset();
    }

    // The first row of the page's table whose first cell begins with the text.
    int RowStarting(const QString& text)
    {
        QarnGrid* grid = Grid();
        for (int row = 1; grid && row <= grid->RowCount(); ++row)
            if (grid->GetCell(0, row).startsWith(text))
                return row;
        return 0;
    }

    // Types over one cell of the table on the page and leaves it by Tab, then Next.
    void TypeCell(int page, const QString& rowStart, int column, const QString& text)
    {
        Visit(page);
        ASSERT_EQ(driver->Page(), page);
        const int row = RowStarting(rowStart);
        ASSERT_GT(row, 0) << rowStart.toStdString();
        QApplication::setActiveWindow(Grid()->window());
        Grid()->FocusCell(column, row);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(Grid()->GetCell(column, RowStarting(rowStart)), text);
        Land();
    }

    // Deletes the row: on a page with the navigator's delete button its box ticked and the
    // button pressed, elsewhere Ctrl+Delete in the row; the question answered.
    void DeleteRow(int page, const QString& rowStart, int deleteColumn)
    {
        On(page);
        const int row = RowStarting(rowStart);
        ASSERT_GT(row, 0) << rowStart.toStdString();
        Dialogs().Reset();
        if (host->fNavFormMultiDel) {
            Dialogs().Answer(mrYes);
            Grid()->SetCell(deleteColumn, row, QStringLiteral("True"));
            host->fNavFormMultiDel->bMultiDelete->click();
        } else {
            Dialogs().Answer(mrOk);
            QApplication::setActiveWindow(Grid()->window());
            Grid()->FocusCell(0, row);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
        }
        QApplication::processEvents();
        Dialogs().Reset();
        EXPECT_EQ(RowStarting(rowStart), 0);
        Land();
    }

    // Types a row into the shown page's table; a table without a spare row gets one by
    // Down on its last row.
    void AddRow(const QList<std::pair<int, QString>>& cells)
    {
        QarnGrid* grid = Grid();
        ASSERT_NE(grid, nullptr);
        bool spare = false;
        for (int row = 1; row <= grid->RowCount(); ++row)
            spare = spare || grid->GetCell(0, row).isEmpty();
        if (!spare) {
            QApplication::setActiveWindow(grid->window());
            grid->FocusCell(0, grid->RowCount());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QApplication::processEvents();
        }
        TypeRow(cells);
    }

    void Tick(const char* box)
    {
        auto* check = Named<QAbstractButton>(box);
        ASSERT_NE(check, nullptr);
        check->click();
        QApplication::processEvents();
    }

    // Tab from the page's first control through every control and, in a table, every cell.
    void TabThrough()
    {
        QWidget* screen = driver->Screen();
        QApplication::setActiveWindow(screen->window());
        int stops = int(screen->findChildren<QWidget*>().size());
        if (QarnGrid* grid = Grid()) {
            grid->FocusCell(0, 1);
            stops += grid->ColCount() * (grid->RowCount() + 1);
        } else {
            for (QWidget* w : screen->findChildren<QWidget*>())
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                    w->setFocus(Qt::TabFocusReason);
                    break;
                }
        }
        for (int n = 0; n < stops && QApplication::focusWidget(); ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
    }

    void Sweep(const TFieldKind& kind);
};

} // namespace PrefillSweepFieldTestUnit

using namespace PrefillSweepFieldTestUnit;

namespace PrefillSweepFieldTestUnit {

TStep TypeStep(const char* what, int page, const char* edit, const char* text, const TLine& after)
{
    return {what, [=](PrefillFieldSweepTest& t) { t.Type(page, edit, QLatin1String(text)); }, after};
}

const TStep OwnClothingRow = {"a clothing row and its kind typed on page 3804",
                              [](PrefillFieldSweepTest& t) {
                                  t.On(3804);
                                  t.AddRow({{0, QStringLiteral("Boots")}, {1, QStringLiteral("120")}});
                                  t.Tick("cbCompulsory");
                                  t.Next();
                              },
                              {"DED", 0, 0, 0}, true};

const TStep OwnMedicalRow = {"a row added on page 6302",
                             [](PrefillFieldSweepTest& t) {
                                 t.On(6302);
                                 t.AddRow({{0, QStringLiteral("Glasses")}, {1, QStringLiteral("300")}, {2, QStringLiteral("0")}});
                                 t.Land();
                             },
                             {"MEDINET", 0, 0, 0}, true};

const TFieldKind Kinds[] = {
    // The loan balances of page 7902.
    {.Name = "HELP",
     .Segment = "HELP",
     .Pages = {7902},
     .Fresh = {"HELP", 0, 0, 2},
     .Steps = {TypeStep("a balance typed over on page 7902", 7902, "edt3", "700", {"HELP", 0, 0, 2}),
               TypeStep("a balance emptied on page 7902", 7902, "edt2", "", {"HELP", 0, 0, 2})},
     .Typed = {HelpRepayableAmountField, FinancialSupplementRepayableAmountField},
     .ResetByNoData = {TradeSupportLoanRepayableAmountField},
     .AfterSame = {"HELP", 0, 0, 2},
     .AfterNew = {"HELP", 0, 0, 2}},
    // No on page 7901: the user has no loan, and the balances are cleared.
    {.Name = "HELPAnsweredNo",
     .Segment = "HELP",
     .Pages = {7902},
     .Fresh = {"HELP", 0, 0, 2},
     .Steps = {{"No on page 7901", [](PrefillFieldSweepTest& t) { t.Press(7901, "btnNo"); }, {"HELP", 0, 0, 2}}},
     .Typed = {HelpRepayableAmountField, FinancialSupplementRepayableAmountField, TradeSupportLoanRepayableAmountField},
     .AfterSame = {"HELP", 0, 0, 2},
     .AfterNew = {"HELP", 0, 0, 2}},
    // The cover periods the surcharge pages list: the user answers the days covered.
    {.Name = "MLSPolicies",
     .Segment = "MLSPolicies",
     .Pages = {7502},
     .Fresh = {"MLS", 0, 0, 2},
     .Steps = {TypeStep("the days covered typed on page 7502", 7502, "txtDaysCovered", "300", {"MLS", 0, 0, 2})},
     .Typed = {PrivateHospitalCoverDaysField},
     .AfterSame = {"MLS", 0, 0, 2},
     .AfterNew = {"MLS", 0, 0, 2}},
    // The Medicare statement: its expenses land in the table of page 6302 when the user
    // says Yes on page 6307, and go again on No there.
    {.Name = "MedicareData",
     .Segment = "MedicareData",
     .Pages = {6302},
     .Fresh = {"MEDINET", 0, 0, 0},
     .Steps = {{"the statement's rows asked for on page 6307", [](PrefillFieldSweepTest& t) { t.Press(6307, "btnYes"); },
                {"MEDINET", 0, 0, 4}},
               {"a gross amount typed over on page 6302",
                [](PrefillFieldSweepTest& t) { t.TypeCell(6302, QStringLiteral("1 - Medicare"), 1, QStringLiteral("700")); },
                {"MEDINET", 1, 0, 3}},
               {"a row deleted on page 6302",
                [](PrefillFieldSweepTest& t) { t.DeleteRow(6302, QStringLiteral("2 - Medicare"), 6); },
                {"MEDINET", 1, 1, 2}},
               {OwnMedicalRow.What, OwnMedicalRow.Do, {"MEDINET", 1, 1, 2}, true},
               // Every statement row gone: the line counts the statement's members.
               {"No on page 6307", [](PrefillFieldSweepTest& t) { t.Press(6307, "btnNo"); }, {"MEDINET", 0, 2, 0}}},
     .OwnRow = {500, "Glasses"},
     .SameStatus = 3,
     .AfterSame = {"MEDINET", 0, 0, 0},
     .AgainStatus = 3,
     .AfterNew = {"MEDINET", 0, 0, 0}},
    // The user's own expense typed before the statement comes down stays beside its rows.
    {.Name = "MedicareDataTypedFirst",
     .Segment = "MedicareData",
     .Before = {OwnMedicalRow},
     .BeforeTyped = {500},
     .Pages = {6302},
     .Fresh = {"MEDINET", 0, 0, 0},
     .Steps = {{"the statement's rows asked for on page 6307", [](PrefillFieldSweepTest& t) { t.Press(6307, "btnYes"); },
                {"MEDINET", 0, 0, 4}},
               {"the user's own row deleted on page 6302",
                [](PrefillFieldSweepTest& t) { t.DeleteRow(6302, QStringLiteral("Glasses"), 6); }, {"MEDINET", 0, 0, 4},
                true}},
     .SameStatus = 3,
     .AfterSame = {"MEDINET", 0, 0, 0},
     .AgainStatus = 3,
     .AfterNew = {"MEDINET", 0, 0, 0}},
    // Government payments on the pages no entry of the full answer reaches, changed,
    // deleted and added to through those pages.
    {.Name = "GovtPensionsItem6",
     .Segment = "GovtPensionsItem6",
     .Pages = {902},
     .Fresh = {"CL", 0, 0, 2},
     .Steps = {{"an amount typed over on page 902",
                [](PrefillFieldSweepTest& t) { t.TypeCell(902, QStringLiteral("Age Pension"), 1, QStringLiteral("15000")); },
                {"CL", 1, 0, 1}},
               {"a row deleted on page 902",
                [](PrefillFieldSweepTest& t) { t.DeleteRow(902, QStringLiteral("Carer Payment"), 6); }, {"CL", 1, 1, 0}},
               {"a row added on page 902",
                [](PrefillFieldSweepTest& t) {
                    t.On(902);
                    t.AddRow({{0, QStringLiteral("My pension")}, {1, QStringLiteral("500")}, {2, QStringLiteral("0")}});
                    t.Land();
                },
                {"CL", 1, 1, 0}, true}},
     .OwnRow = {402, "My pension"},
     .AfterSame = {"CL", 1, 1, 0},
     .AfterNew = {"CL", 0, 0, 2}},
    {.Name = "GovtOtherIncomeItem24",
     .Segment = "GovtOtherIncomeItem24",
     .Pages = {2609},
     .Fresh = {"CL", 0, 0, 2},
     .Steps = {{"an amount typed over on page 2609",
                [](PrefillFieldSweepTest& t) {
                    t.TypeCell(2609, QStringLiteral("Education Entry Payment"), 2, QStringLiteral("300"));
                },
                {"CL", 1, 0, 1}},
               {"a row deleted on page 2609",
                [](PrefillFieldSweepTest& t) { t.DeleteRow(2609, QStringLiteral("Pensioner Education"), 7); },
                {"CL", 1, 1, 0}},
               {"a row added on page 2609",
                [](PrefillFieldSweepTest& t) {
                    t.On(2609);
                    t.AddRow({{0, QStringLiteral("My income")}, {1, QStringLiteral("O")}, {2, QStringLiteral("50")}});
                    t.Land();
                },
                {"CL", 1, 1, 0}, true}},
     .OwnRow = {847, "My income"},
     .AfterSame = {"CL", 1, 1, 0},
     .AfterNew = {"CL", 0, 0, 2}},
    {.Name = "TaxFreeGovtPensionsIT3",
     .Segment = "TaxFreeGovtPensionsIT3",
     .Pages = {3132},
     .Fresh = {"CL", 0, 0, 2},
     .Steps = {{"an amount typed over on page 3132",
                [](PrefillFieldSweepTest& t) {
                    t.TypeCell(3132, QStringLiteral("Disability Support"), 1, QStringLiteral("9000"));
                },
                {"CL", 1, 0, 1}},
               {"a row deleted on page 3132",
                [](PrefillFieldSweepTest& t) { t.DeleteRow(3132, QStringLiteral("Wife Pension"), 4); }, {"CL", 1, 1, 0}},
               {"a row added on page 3132",
                [](PrefillFieldSweepTest& t) {
                    t.On(3132);
                    t.AddRow({{0, QStringLiteral("My pension")}, {1, QStringLiteral("100")}});
                    t.Land();
                },
                {"CL", 1, 1, 0}, true}},
     .OwnRow = {2713, "My pension"},
     .AfterSame = {"CL", 1, 1, 0},
     .AfterNew = {"CL", 0, 0, 2}},
    // Last year's deductions, offered for a simple return.
    {.Name = "PriorYearDeductions",
     .Segment = "PriorYearDeductionsOffered",
     .Pages = {3804},
     .Fresh = {"DED", 0, 0, 0},
     .Steps = {OwnClothingRow},
     .Typed = {84, 85},
     .AfterSame = {"DED", 0, 0, 0},
     .AfterNew = {"DED", 0, 0, 0}},
    // Deductions typed first: nothing is offered, and the typed ones stay.
    {.Name = "PriorYearDeductionsTypedFirst",
     .Segment = "PriorYearDeductionsOffered",
     .Before = {{"an expense typed on page 4002",
                 [](PrefillFieldSweepTest& t) {
                     t.On(4002);
                     t.AddRow({{0, QStringLiteral("Tools")}, {1, QStringLiteral("100")}});
                     t.Next();
                 },
                 {"DED", 0, 0, 0}, true}},
     .BeforeTyped = {OtherWorkExpensesGrid::Field, 591},
     .Pages = {4002, 3804},
     .Fresh = {"DED", 0, 0, 0},
     .Steps = {OwnClothingRow},
     .Typed = {84, 85, OtherWorkExpensesGrid::Field, 591},
     .AfterSame = {"DED", 0, 0, 0},
     .AfterNew = {"DED", 0, 0, 0}},
};

void PrefillFieldSweepTest::Sweep(const TFieldKind& kind)
{
    const TSegment segment = SegmentOf(QLatin1String(kind.Segment));
    const QString text = segment.Text;
    const QString twin = segment.Twin;
    const QString id = kind.Fresh.Id;
    // The children question the surcharge and medical pages lead to, answered.
    SetFieldVal(118, 1);

    for (const TStep& step : kind.Before) {
        SCOPED_TRACE(step.What);
        step.Do(*this);
        Land(false);
    }
    const QStringList typedFirst = Held(kind.BeforeTyped);

    Download(text + twin);
    EXPECT_EQ(StatusOf(id), QStringLiteral("1"));
    EXPECT_EQ(Held(kind.BeforeTyped), typedFirst) << "the download took something typed";
    const QList<TLine> fresh = Report();
    ASSERT_TRUE(fresh.contains(kind.Fresh)) << ::testing::PrintToString(fresh);
    const QStringList shown = Held(kind.Typed + kind.BeforeTyped);

    // Walked by every way with nothing changed: Tab through every control and cell first.
    const TTyped typed = Typed();
    for (const int page : kind.Pages) {
        SCOPED_TRACE("page " + std::to_string(page));
        On(page);
        TabThrough();
        EXPECT_EQ(Report(), fresh) << "after Tab through the page";
        if (!FieldKindDiffersOnPurpose(id, "the walk changes a shown value"))
            EXPECT_EQ(Held(kind.Typed + kind.BeforeTyped), shown) << "after Tab through the page";
        const std::vector<TWayOff> ways = WaysOff();
        for (const auto& way : ways) {
            On(page);
            Dialogs().Answer(mrYes);
            way.Leave();
            QApplication::processEvents();
            Dialogs().Reset();
            EXPECT_EQ(Report(), fresh) << way.Way;
            if (!FieldKindDiffersOnPurpose(id, "the walk changes a shown value"))
                EXPECT_EQ(Held(kind.Typed + kind.BeforeTyped), shown) << way.Way;
        }
    }
    Land(false);
    SaveAndReopen(typed, fresh);
    EXPECT_EQ(Lines(Lodged()), fresh) << "lodged untouched";

    // The user's steps, each read in the report and the lodged report.
    if (std::all_of(kind.Steps.begin(), kind.Steps.end(), [](const TStep& s) { return s.Own; }))
        EXPECT_TRUE(FieldKindDiffersOnPurpose(id, "no page changes its values"));
    QList<TLine> now = fresh;
    for (const TStep& step : kind.Steps) {
        SCOPED_TRACE(step.What);
        const QList<TLine> before = now;
        step.Do(*this);
        Land(false);
        now = WithLine(now, step.After);
        if (now == before && !step.Own)
            EXPECT_TRUE(FieldKindDiffersOnPurpose(id, "a change the line does not show"));
        EXPECT_EQ(Report(), now);
        EXPECT_EQ(Lines(Lodged()), now);
    }

    // Downloaded again: the same data, the old data standing.
    const QStringList held = Held(kind.Typed);
    const auto ownRowStays = [&kind](const char* when) {
        if (!kind.OwnRow.second)
            return;
        const QStringList* rows = GetFieldLst(kind.OwnRow.first);
        EXPECT_TRUE(rows && rows->contains(QLatin1String(kind.OwnRow.second))) << when;
    };
    ownRowStays("the steps");
    Download(text + twin);
    EXPECT_EQ(StatusOf(id), QString::number(kind.SameStatus));
    if (kind.SameStatus != 2)
        EXPECT_TRUE(FieldKindDiffersOnPurpose(id, "the same data is new data"));
    EXPECT_EQ(Held(kind.Typed), held) << "the same data";
    now = WithLine(now, kind.AfterSame);
    EXPECT_EQ(Report(), now) << "the same data";
    ownRowStays("the same data");
    Download(text + twin, PrefixOf(id) + QStringLiteral("D"));
    EXPECT_EQ(StatusOf(id), QStringLiteral("6"));
    EXPECT_EQ(Held(kind.Typed), held) << "the old data standing";
    EXPECT_EQ(Report(), now) << "the old data standing";
    ownRowStays("the old data standing");
    EXPECT_EQ(Lines(Lodged()), now) << "lodged after the old data standing";

    // No data: the typed values stay and nothing of the kind is reported; the data again.
    Download(QString());
    EXPECT_EQ(StatusOf(id), QStringLiteral("0"));
    EXPECT_EQ(Held(kind.Typed), held) << "no data";
    for (const QString& value : Held(kind.ResetByNoData))
        EXPECT_EQ(value, QString()) << "no data";
    EXPECT_EQ(Report(), QList<TLine>()) << "no data";
    ownRowStays("no data");
    Download(text + twin);
    EXPECT_EQ(StatusOf(id), QString::number(kind.AgainStatus));
    if (!FieldKindDiffersOnPurpose(id, "new data replaces typed values"))
        EXPECT_EQ(Held(kind.Typed), held) << "the data again";
    now = WithLine(fresh, kind.AfterNew);
    EXPECT_EQ(Report(), now) << "the data again";

    // New data.
    QString newTwin = twin;
    const qsizetype from = newTwin.indexOf(QLatin1String("<Value>")) + 7;
    newTwin.replace(from, newTwin.indexOf(QLatin1String("</Value>")) - from, NewDate);
    Download(text + newTwin);
    EXPECT_EQ(StatusOf(id), QStringLiteral("3"));
    if (!FieldKindDiffersOnPurpose(id, "new data replaces typed values"))
        EXPECT_EQ(Held(kind.Typed), held) << "new data";
    EXPECT_EQ(Report(), now) << "new data";
    ownRowStays("new data");
    EXPECT_EQ(Lines(Lodged()), now) << "lodged after new data";

    Download(QString());
    EXPECT_EQ(StatusOf(id), QStringLiteral("0"));
    EXPECT_EQ(Report(), QList<TLine>()) << "no data";
    EXPECT_EQ(Lines(Lodged()), QList<TLine>()) << "lodged after no data";
}

std::vector<const char*> KindNames()
{
    std::vector<const char*> names;
    for (const TFieldKind& k : Kinds)
        names.push_back(k.Name);
    return names;
}

} // namespace PrefillSweepFieldTestUnit

TEST_P(PrefillFieldSweepTest, TheReportSaysWhatTheUserDidToTheKindsValues)
{
    for (const TFieldKind& kind : Kinds)
        if (qstrcmp(kind.Name, GetParam()) == 0)
            Sweep(kind);
}

INSTANTIATE_TEST_SUITE_P(FieldKinds, PrefillFieldSweepTest, ::testing::ValuesIn(KindNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
