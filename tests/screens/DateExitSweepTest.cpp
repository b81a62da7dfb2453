// The date sweep: every date edit a page shows ready for an answer, or enables once its
// boxes, radios and lists are answered (as the entry sweep answers them), typed as digits
// ("30062015") and with slashes ("30/06/2015"), left by every way off. A page reacts to a
// date once the edit's exit has put it in its form, whichever way the edit was left:
//
// - typed as digits and left by Tab, the page shows what it shows for the date typed with
//   slashes and left by Tab (every other control's text, enabled and ticked state), and
//   Next then stores the same (the canonical way: slashes, Tab, Next);
// - typed as digits and left by a way off without Tab (Next by mouse or key, Back, the
//   navigator, a page-changing menu command, File > Save, the autosave), the store (and, where the page
//   stays, the page) is what the date typed with slashes and left by that way gives. (That
//   a way off runs the leave step Tab runs, the entry sweep proves.)
#include "PageSweep.h"
#include "ScreenFixture.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/ReturnFile.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"

#include <QtCore/QDir>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <vector>

namespace DateExitSweepTestUnit {

using PageSweepUnit::TSnapshot;

// The groups the pages are shared out in (one test each, so that ctest's shards split them).
constexpr int Groups = 12;
// Where a way off that names a page goes.
constexpr int AwayPage = 7303;

// The dates typed: the year's last day (a period that runs to it closes what a shorter
// one opens) and a day inside the year (a start inside it closes what an earlier one
// opens); each as the user may type it.
struct TDate {
    const char* slashes;
    const char* digits;
};
constexpr TDate Dates[] = {{"30/06/2015", "30062015"}, {"01/08/2014", "01082014"}};

// Differences a page makes on purpose: the page, the edit, the way ("" for every way), why.
struct TDeliberate {
    int page;
    const char* edit;
    const char* way;
    const char* why;
};
const std::vector<TDeliberate> Deliberate = {};

const TDeliberate* FindDeliberate(int page, const QString& edit, const QString& way)
{
    for (const TDeliberate& row : Deliberate)
        if (row.page == page && edit == QLatin1String(row.edit) && (!*row.way || way == QLatin1String(row.way)))
            return &row;
    return nullptr;
}

void Settle()
{
    QCoreApplication::processEvents();
}

void Tab()
{
    if (QWidget* focused = QApplication::focusWidget())
        QTest::keyClick(focused, Qt::Key_Tab);
    Settle();
}

struct TResult {
    std::optional<TSnapshot> shown;
    QMap<int, QString> fields;
    QStringList messages;
    bool left = false;
};

// What two results differ in, one line each; the text of the control named typedInto is
// not compared (the autosave puts the typing back as it was, to be checked when the edit
// is left).
QStringList Differences(const TResult& expected, const TResult& run, const QString& typedInto = QString())
{
    QStringList lines;
    if (expected.shown && run.shown) {
        const TSnapshot& a = *expected.shown;
        const TSnapshot& b = *run.shown;
        if (a.size() != b.size())
            lines << QStringLiteral("the page shows %1 controls, not %2").arg(b.size()).arg(a.size());
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            if ((a[i].value != b[i].value && a[i].name != typedInto) || a[i].enabled != b[i].enabled
                || a[i].visible != b[i].visible)
                lines << QStringLiteral("%1 shows %2, not %3")
                             .arg(a[i].name, PageSweepUnit::Describe(b[i]), PageSweepUnit::Describe(a[i]));
    }
    QList<int> fields = expected.fields.keys();
    for (int field : run.fields.keys())
        if (!fields.contains(field))
            fields << field;
    std::sort(fields.begin(), fields.end());
    for (int field : fields) {
        const QString a = expected.fields.value(field, QStringLiteral("(unchanged)"));
        const QString b = run.fields.value(field, QStringLiteral("(unchanged)"));
        if (a != b)
            lines << QStringLiteral("field %1 holds %2, not %3").arg(field).arg(b, a);
    }
    if (expected.messages != run.messages)
        lines << QStringLiteral("messages [%1], not [%2]").arg(run.messages.join(" | "), expected.messages.join(" | "));
    if (expected.left != run.left)
        lines << (run.left ? QStringLiteral("the page was left") : QStringLiteral("the page stayed"));
    return lines;
}

struct TOff {
    const char* name;
    std::function<void()> leave;
    // The page stays shown after it (its state is compared too).
    bool stays;
    // The typing is put back in the edit after it.
    bool putsTypingBack = false;
};

class DateExitSweep : public PageSweepUnit::TPageSweepTest {
protected:
    void SetUp() override
    {
        TPageSweepTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }

    // Shows the page from a fresh store; false when it shows another or nothing.
    bool Begin()
    {
        UnloadShown();
        PageSweepUnit::PrepareSweptStore(page);
        base = PageSweepUnit::SweptFields();
        return ShowFromStore(page, AwayPage, QStringLiteral("DATES.TAX"));
    }

    // The date edits of the shown page a user can type into, by name and place; with all
    // true, those the page shows disabled or hidden as well (a date the page works out and
    // shows read-only is none).
    QList<std::pair<QString, int>> DateEdits(bool all = false) const
    {
        QList<std::pair<QString, int>> edits;
        QMap<QString, int> seen;
        QWidget* screen = driver->Screen();
        for (TTaxEdit* edit : screen->findChildren<TTaxEdit*>()) {
            const int ordinal = seen[edit->objectName()]++;
            if (edit->NumericType() != ntDate || PageSweepUnit::IsInsideGrid(edit) || edit->isReadOnly()
                || edit->focusPolicy() == Qt::NoFocus)
                continue;
            if (!all && (!edit->isVisibleTo(screen) || !edit->isEnabled()))
                continue;
            edits.append({edit->objectName(), ordinal});
        }
        return edits;
    }

    PageSweepUnit::TShownPage ShownPage() const
    {
        return [this]() -> QWidget* { return driver->Page() == page ? driver->Screen() : nullptr; };
    }

    // The date edits that an earlier answer enables, each with the answers that reach it
    // (the page's boxes, radios and lists answered in turn, as the entry sweep does);
    // looked for only where the page holds a date edit it does not offer when it shows.
    QList<std::pair<std::pair<QString, int>, QList<PageSweepUnit::TPlace>>>
    DateEditsEnabledByAnswers(const QList<std::pair<QString, int>>& offered)
    {
        QList<std::pair<std::pair<QString, int>, QList<PageSweepUnit::TPlace>>> found;
        // The page is as it showed: nothing answered yet.
        if (DateEdits(true).size() == offered.size())
            return found;
        QList<std::pair<QString, int>> known = offered;
        PageSweepUnit::AnswerInTurn(ShownPage(), [&](const QList<PageSweepUnit::TPlace>& answered) {
            for (const auto& edit : DateEdits()) {
                if (known.contains(edit))
                    continue;
                known << edit;
                found.append({edit, answered});
            }
        });
        for (const auto& edit : DateEdits(true)) {
            if (known.contains(edit))
                continue;
            const TTaxEdit* control = driver->Screen() ? Locate(edit) : nullptr;
            const char* why = !control                                   ? "page left"
                              : !control->isVisibleTo(driver->Screen()) ? "hidden"
                                                                        : "disabled";
            unreached << QStringLiteral("%1 %2 (%3)").arg(page).arg(edit.first, QLatin1String(why));
        }
        for (const auto& [edit, answered] : found)
            reachedNames << QStringLiteral("%1 %2 (by %3)").arg(page).arg(edit.first, answered.constLast().first);
        return found;
    }

    TTaxEdit* Locate(const std::pair<QString, int>& target) const
    {
        int ordinal = 0;
        for (TTaxEdit* edit : driver->Screen()->findChildren<TTaxEdit*>())
            if (edit->objectName() == target.first && ordinal++ == target.second)
                return edit;
        return nullptr;
    }

    // One run: the page shown afresh, the text typed into the edit, Tab when asked, the
    // page's state read when asked, then the way off.
    std::optional<TResult> Run(const std::pair<QString, int>& target, const QString& text, bool tab, bool readShown,
                               const std::function<void()>& off, bool readAfter)
    {
        ++runs;
        if (!Begin())
            return std::nullopt;
        if (!PageSweepUnit::PutInAnswers(ShownPage(), enabling))
            return std::nullopt;
        // What the answers showed belongs to them, not to the date's run.
        if (!enabling.isEmpty())
            answers.shown.clear();
        TTaxEdit* edit = Locate(target);
        if (!edit || !edit->isEnabled())
            return std::nullopt;
        edit->setFocus(Qt::OtherFocusReason);
        Settle();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        Settle();
        if (tab)
            Tab();
        TResult result;
        if (readShown)
            result.shown = PageSweepUnit::Snap(driver->Screen());
        off();
        Settle();
        result.left = driver->Page() != page;
        if (readAfter && !result.left)
            result.shown = PageSweepUnit::Snap(driver->Screen());
        result.fields = PageSweepUnit::ChangedFields(base, PageSweepUnit::SweptFields());
        result.messages = answers.shown;
        return result;
    }

    void Compare(const std::pair<QString, int>& target, const QString& way, const std::optional<TResult>& expected,
                 const std::optional<TResult>& run, bool typingPutBack = false)
    {
        if (!expected || !run)
            return;
        ++compared;
        const QStringList lines = Differences(*expected, *run, typingPutBack ? target.first : QString());
        const TDeliberate* deliberate = FindDeliberate(page, target.first, way);
        if (lines.isEmpty()) {
            if (deliberate)
                stale << QStringLiteral("page %1, %2, %3").arg(page).arg(target.first, way);
            return;
        }
        QString answered;
        for (const auto& [name, ordinal] : enabling)
            answered += (answered.isEmpty() ? QStringLiteral(" (enabled by answering ") : QStringLiteral(", ")) + name;
        if (!answered.isEmpty())
            answered += QLatin1Char(')');
        const QString line = QStringLiteral("page %1, %2%3, %4:\n      %5")
                                 .arg(page)
                                 .arg(target.first, answered, way, lines.join("\n      "));
        if (deliberate)
            excepted << line + QStringLiteral("\n      (on purpose: %1)").arg(QString::fromUtf8(deliberate->why));
        else
            differences << line;
    }

    std::vector<TOff> WaysOff()
    {
        return {
            {"Next by mouse", [this] { driver->Press(QStringLiteral("btnNext")); }, false},
            {"Next by key",
             [] {
                 if (QWidget* focused = QApplication::focusWidget())
                     QTest::keyClick(focused, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
             },
             false},
            {"Back by mouse", [this] { driver->Press(QStringLiteral("btnPrev")); }, false},
            {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, AwayPage); }, false},
            {"a page-changing menu command", [this] { driver->Show(AwayPage); }, false},
            {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, true},
            {"the autosave", [] { SilentSave(); }, true, true},
        };
    }

    void SweepEdit(const std::pair<QString, int>& target)
    {
        ++edits;
        const auto next = [this] { driver->Press(QStringLiteral("btnNext")); };
        for (const TDate& date : Dates) {
            const QString slashes = QString::fromLatin1(date.slashes);
            const QString digits = QString::fromLatin1(date.digits);
            SCOPED_TRACE(QStringLiteral("page %1 %2 %3").arg(page).arg(target.first, slashes).toStdString());
            // The canonical way, and the digits left by Tab and then Next.
            const std::optional<TResult> canonical = Run(target, slashes, true, true, next, false);
            Compare(target, QStringLiteral("%1 as digits, Tab, Next").arg(slashes), canonical,
                    Run(target, digits, true, true, next, false));
            // Every other way off, the edit still being typed into, against the same way with
            // the date typed with slashes.
            for (const TOff& off : WaysOff()) {
                const std::optional<TResult> withSlashes = Run(target, slashes, false, false, off.leave, off.stays);
                Compare(target, QStringLiteral("%1 as digits, %2").arg(slashes, QLatin1String(off.name)), withSlashes,
                        Run(target, digits, false, false, off.leave, off.stays), off.putsTypingBack);
            }
        }
    }

    int page = 0;
    // The answers put in before the date edit is typed into (none for one the page offers
    // when it shows).
    QList<PageSweepUnit::TPlace> enabling;
    QMap<int, QString> base;
    int enabledByAnswers = 0;
    int pages = 0;
    int edits = 0;
    int runs = 0;
    int compared = 0;
    QStringList swept;
    // The date edits no answer of a box, radio or list enables (the page and the edit).
    QStringList unreached;
    QStringList reachedNames;
    QStringList differences;
    QStringList excepted;
    QStringList stale;
};

} // namespace DateExitSweepTestUnit

using namespace DateExitSweepTestUnit;

TEST_P(DateExitSweep, ADateTypedAsDigitsIsTheDateTypedWithSlashesByEveryWayOff)
{
    const QList<int> all = PageSweepUnit::EveryPageOfARegisteredScreen();
    StartHost(AwayPage);
    for (qsizetype position = GetParam(); position < all.size(); position += Groups) {
        page = all[position];
        if (!Begin())
            continue;
        const QList<std::pair<QString, int>> targets = DateEdits();
        const auto reached = DateEditsEnabledByAnswers(targets);
        if (targets.isEmpty() && reached.isEmpty())
            continue;
        ++pages;
        swept << QString::number(page);
        enabling.clear();
        for (const auto& target : targets)
            SweepEdit(target);
        for (const auto& [target, answered] : reached) {
            ++enabledByAnswers;
            enabling = answered;
            SweepEdit(target);
        }
        enabling.clear();
    }
    if (driver->Screen())
        host->UnloadChild(false);
    std::cout << "Date sweep, group " << GetParam() << ": " << pages << " pages with date edits, " << edits
              << " date edits (" << enabledByAnswers << " enabled by an earlier answer), " << runs << " runs, "
              << compared << " comparisons, " << excepted.size() << " differences on purpose; pages "
              << swept.join(QLatin1Char(' ')).toStdString() << "; enabled by an answer: "
              << reachedNames.join(", ").toStdString() << "; not reached: " << unreached.join(", ").toStdString()
              << std::endl;
    for (const QString& line : excepted)
        std::cout << "  " << line.toStdString() << std::endl;
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences:\n"
                                       << differences.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "rows of the table that hold no more (drop them):\n"
                                 << stale.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageGroups, DateExitSweep, ::testing::Range(0, Groups));
