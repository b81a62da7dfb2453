// Every worksheet page shows the record it stands for, by every way a record is reached.
// For each page that lists the records of its worksheet kind, a first record is filled
// through the page and the pages its Next walks to, then a second, new record, and the
// two are reached again: by the list (picked by mouse and by keys), by its "** Create new
// worksheet **", by Next and Back through the pages, by the another-event question, by
// the navigator and by page-changing menu commands. Each time every control of the page
// (text, tick, selection, enabled state) must show what it showed when that record was
// filled, and a new record what the page shows fresh on an empty store; a bound control
// shows something exactly when its field holds something. After a pick in the list the
// page is compared with the record the user picked (by a single click, a double click, an
// arrow key, Home or End), and so is each page that Next and the navigator then show.
#include "PageSweep.h"
#include "ScreenFixture.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/MenuCommands.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenRegistry.h"
#include "../support/HeldTimers.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <iostream>

namespace RecordShownSweepTestUnit {

// Rows by page, control and way ("*" any control or way; a way matches by its start).
struct TKnown {
    int page;
    const char* control;
    const char* way;
};

// What a page itself puts into a control when it is left, so that the record shown again
// shows it where the page showed nothing before it was left. 2403: a schedule with an
// address and no rental income is given an entered zero ("0") in (A) and its share by
// Next and before the list switches schedules.
// 7813: a partnership with business income gets its hidden linked-deductions mark by Next,
// which the user never sees.
struct TPutIn {
    int page;
    const char* control;
    // What the control shows once the page has put it in.
    const char* shown;
};
const std::vector<TPutIn> PutInOnLeaving = {
    {2403, "edtGross", "0"},
    {2403, "edtGrossShare", "0"},
    {7813, "cbLinked", "ticked"},
};

// The page's own entry: the control showed its empty state before it was left.
bool PutInByThePage(int page, const QString& control, const QString& expected, const QString& shown)
{
    for (const TPutIn& row : PutInOnLeaving)
        if (row.page == page && control == QLatin1String(row.control)
            && (expected.startsWith(QLatin1String("\"\"")) || expected.startsWith(QLatin1String("\"not ticked\"")))
            && shown.startsWith(QStringLiteral("\"%1\"").arg(QLatin1String(row.shown))))
            return true;
    return false;
}

// Questions a record's pages ask on the way to the another-event question, each with the
// answer that goes on through the record (1808: a sole trader's loss comes within an
// exception, whose category 1809 then asks).
const QMap<int, const char*> AnsweredOnTheWay = {{1808, "btnYes"}};

// Differences the sweep finds that are faults not yet mended: printed, not failed; a row
// that no longer differs is printed as such, to be taken off.
const std::vector<TKnown> OpenFaults = {};

bool Listed(const std::vector<TKnown>& rows, int page, const QString& control, const QString& way)
{
    for (const TKnown& row : rows) {
        if (row.page != page)
            continue;
        if (QLatin1String(row.control) != QLatin1String("*") && control != QLatin1String(row.control))
            continue;
        if (QLatin1String(row.way) == QLatin1String("*") || way.startsWith(QLatin1String(row.way)))
            return true;
    }
    return false;
}

using PageSweepUnit::Snap;
using PageSweepUnit::TShown;
using PageSweepUnit::TSnapshot;
using PageSweepUnit::UserControls;

// One difference: where, how the record was reached, what was expected and shown.
struct TDifference {
    int page;
    QString control;
    QString way;
    QString expected;
    QString shown;
    QString Line() const
    {
        return QStringLiteral("page %1, %2, %3: expected %4, shown %5").arg(page).arg(control, way, expected, shown);
    }
};

// The worksheet kind of the page's list, and the pages its walk showed.
struct TRecord {
    int number = 0;
    QString title;
    QMap<int, TSnapshot> pages;
};

// The record a user picked in the list: a stored one, or a new one; with the title picked.
struct TPick {
    // The record when it is one of the two the sweep filled.
    const TRecord* record = nullptr;
    bool isNew = false;
    QString title;
    // The number of the record the title stands for in the store.
    int number = 0;
};

class RecordShownSweep : public PageSweepUnit::TPageSweepTest {
public:
    static constexpr int Groups = 8;
    static constexpr int DepreciationKind = 12;

protected:


    // The pages of this group that list the records of their worksheet kind.
    static QList<int> ListPages(int group)
    {
        QList<int> pages;
        int index = 0;
        for (int page = 0; page <= TScreenItem::MaxPageIndex; ++page) {
            const TScreenItem* item = TScreenItem::FindByPageIndex(page);
            // A list of records, or a page continuing the list of the page before.
            if (!item || (item->NavigatorType() != 3 && item->NavigatorType() != 4))
                continue;
            if (index++ % Groups == group)
                pages.append(page);
        }
        return pages;
    }

    // What a user waits for: the page a screen asked for, and its after-show step.
    void Settle()
    {
        for (int round = 0; round < 4; ++round) {
            auto* newScreen = host->findChild<QTimer*>(QStringLiteral("tChildNewScreenTimer"));
            if (newScreen && newScreen->isActive()) {
                qarn::test::HeldTimers::RunThrough(newScreen);
                continue;
            }
            if (QTimer* afterShow = driver->AfterShowTimer(); afterShow && afterShow->isActive()) {
                qarn::test::HeldTimers::RunThrough(afterShow);
                continue;
            }
            break;
        }
        QCoreApplication::processEvents();
    }

    TNavNEWStyleWSForm* Pane() const { return host->GetWSNavForm(); }

    bool IsWorksheetPage(int page) const
    {
        return driver->Screen() && driver->Page() == page && OpenWorksheetKind == kind && page / 100 == listPage / 100;
    }
    bool IsYesNoPage(int page) const
    {
        const TScreenItem* item = TScreenItem::FindByPageIndex(page);
        return item && item->YesButtonVisible();
    }

    // After a refusal: the control the refusal put the focus on is emptied, or given a
    // value when it is empty, each at most once a page (an amount then 0). False when there
    // is none to mend.
    bool Mend(int variant)
    {
        QCoreApplication::processEvents();
        QWidget* culprit = QApplication::focusWidget();
        if (!culprit || !driver->Screen() || !driver->Screen()->isAncestorOf(culprit))
            return false;
        // A list's line edit stands for its list.
        if (qobject_cast<TQarnComboBox*>(culprit->parentWidget()))
            culprit = culprit->parentWidget();
        const QString key = QStringLiteral("%1/%2").arg(driver->Page()).arg(culprit->objectName());
        if (mended.contains(key)) {
            // An amount refused both with a value and empty takes 0, as the page's message asks.
            auto* edit = qobject_cast<TTaxEdit*>(culprit);
            const QString zero = key + QStringLiteral("/0");
            if (!edit || edit->NumericType() != ntCurrency || !edit->text().isEmpty() || mended.contains(zero))
                return false;
            mended.insert(zero);
            edit->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(edit, QStringLiteral("0"));
            PageSweepUnit::Leave();
            return true;
        }
        mended.insert(key);
        const QString value = PageSweepUnit::ShownValue(culprit);
        const bool empty = value.trimmed().isEmpty() || value == QLatin1String("not ticked");
        // The first values tick what the second leave.
        if (empty) {
            PageSweepUnit::PutIn(culprit, true, 0);
        } else if (auto* edit = qobject_cast<TTaxEdit*>(culprit)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
        } else if (auto* combo = qobject_cast<TQarnComboBox*>(culprit)) {
            combo->setCurrentIndex(-1);
        } else if (qobject_cast<QCheckBox*>(culprit)) {
            PageSweepUnit::PutIn(culprit, true, 0);
        } else {
            return false;
        }
        return true;
    }

    // A refusal that names no control: the last amount or list answer put in is taken
    // back, one at a time. False when none is left.
    bool TakeBackLast()
    {
        const QList<QWidget*> controls = UserControls(driver->Screen());
        for (qsizetype i = controls.size() - 1; i >= 0; --i) {
            QWidget* control = controls[i];
            if (!control->isVisibleTo(driver->Screen()) || !control->isEnabled())
                continue;
            if (auto* edit = qobject_cast<TTaxEdit*>(control);
                edit && !edit->isReadOnly() && !edit->text().isEmpty() && edit->NumericType() != ntNone) {
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                PageSweepUnit::Leave();
                return true;
            }
            if (auto* combo = qobject_cast<TQarnComboBox*>(control); combo && combo->currentIndex() > 0) {
                combo->setFocus(Qt::OtherFocusReason);
                combo->setCurrentIndex(0);
                emit combo->activated(0);
                PageSweepUnit::Leave();
                return true;
            }
        }
        return false;
    }

    // A refusal nothing else mends (a choice left unmade, a second set that leaves the
    // boxes): the page's next box not ticked yet is ticked, each once a page. False when
    // none is left.
    bool TickABox()
    {
        for (QWidget* control : UserControls(driver->Screen())) {
            auto* box = qobject_cast<QCheckBox*>(control);
            const QString key = QStringLiteral("%1/%2/tick").arg(driver->Page()).arg(control->objectName());
            if (!box || box->isChecked() || !box->isEnabled() || !box->isVisibleTo(driver->Screen()) || mended.contains(key))
                continue;
            mended.insert(key);
            PageSweepUnit::PutIn(box, true, 0);
            return true;
        }
        return false;
    }

    // Fills the page, then makes it one its leave check takes.
    void Fill(int variant)
    {
        PageSweepUnit::FillPage(driver->Screen(), variant);
        for (int attempt = 0; attempt < 16; ++attempt) {
            answers.shown.clear();
            if (host->IsChildDialogValid())
                return;
            if (qEnvironmentVariableIsSet("QARN_SWEEP_TRACE") && !answers.shown.isEmpty())
                std::cout << "  page " << driver->Page() << " refuses: " << answers.shown.last().toStdString() << std::endl;
            if (!Mend(variant) && !TakeBackLast() && !TickABox())
                break;
        }
        if (qEnvironmentVariableIsSet("QARN_SWEEP_TRACE")) {
            QWidget* focus = QApplication::focusWidget();
            std::cout << "  refused on " << driver->Page() << ", focus " << (focus ? focus->objectName().toStdString() : "-")
                      << (focus ? std::string(" ") + focus->metaObject()->className() : "") << std::endl;
            for (const TShown& shown : Snap(driver->Screen()))
                std::cout << "    " << shown.name.toStdString() << " " << PageSweepUnit::Describe(shown).toStdString()
                          << std::endl;
        }
        NotReached(QStringLiteral("page %1 does not take the values put in").arg(driver->Page()));
        fillRefused = true;
    }

    // Runs a way off the page until it leaves the page or the record, mending what its
    // checks refuse (the record's snapshot of the page taken again); false when refused.
    bool Attempt(TRecord* record, int variant, const std::function<void()>& way)
    {
        const int page = driver->Page();
        const int number = OpenWorksheetNo;
        for (int attempt = 0; attempt < 12; ++attempt) {
            answers.shown.clear();
            way();
            Settle();
            if (driver->Page() != page || OpenWorksheetNo != number)
                return true;
            if (answers.shown.isEmpty() || !record || !Mend(variant))
                return false;
            record->pages[page] = Snap(driver->Screen());
        }
        return false;
    }

    // The edit the page gives the focus shows a percentage as its bare digits for typing,
    // its sign again once left.
    static bool SameValue(const TShown& want, const TShown& got)
    {
        if (want.value == got.value)
            return true;
        auto* edit = qobject_cast<TTaxEdit*>(QApplication::focusWidget());
        return edit && edit->objectName() == got.name && edit->NumericType() == ntPercentage
            && want.value == got.value + QLatin1Char('%');
    }

    // Compares what the page shows with what the record it stands for showed (a new
    // record: the page fresh on an empty store), and every bound control with its field.
    // After a pick in the list the record it stands for is the one the user picked, not
    // the one the program has open.
    void Compare(const QString& way, const TSnapshot* asFresh = nullptr, const TPick* pick = nullptr)
    {
        ++reached;
        const int page = driver->Page();
        const int number = OpenWorksheetNo;
        if (qEnvironmentVariableIsSet("QARN_SWEEP_TRACE"))
            std::cout << "  " << page << " " << way.toStdString() << ": record " << number << " of "
                      << WorkSheetRecCount(kind) << std::endl;
        const TSnapshot shown = Snap(driver->Screen());
        const TSnapshot* expected = nullptr;
        QString whose;
        if (pick) {
            const int newest = std::max(first.number, second.number);
            const QString picked = pick->isNew ? QStringLiteral("a new record") : QStringLiteral("record %1").arg(pick->number);
            const bool opened = pick->isNew ? number > newest : number == pick->number;
            if (!opened)
                Report({page, QStringLiteral("(the record opened)"), way, picked + QStringLiteral(" as picked"),
                        QStringLiteral("record %1").arg(number)
                            + (answers.shown.isEmpty() ? QString()
                                                       : QStringLiteral(" (boxes: %1)").arg(answers.shown.join(QStringLiteral(" | "))))});
            if (page == listPage && Pane() && !pick->title.isEmpty()) {
                QListWidgetItem* selected = Pane()->WorkSheetsListBox->currentItem();
                if (!selected || selected->text() != pick->title)
                    Report({page, QStringLiteral("(the list's selection)"), way, QStringLiteral("\"%1\"").arg(pick->title),
                            selected ? QStringLiteral("\"%1\"").arg(selected->text()) : QStringLiteral("nothing")});
            }
            if (pick->isNew && fresh.contains(page)) {
                expected = &fresh[page];
                whose = QStringLiteral("a new record, picked");
            } else if (!pick->isNew && pick->record && pick->record->pages.contains(page)) {
                expected = &pick->record->pages.find(page).value();
                whose = pick->record == &first ? QStringLiteral("the first record, picked")
                                               : QStringLiteral("the second record, picked");
            }
        } else if (asFresh) {
            expected = asFresh;
            whose = QStringLiteral("a new record");
        } else if (number == first.number && first.pages.contains(page)) {
            expected = &first.pages[page];
            whose = QStringLiteral("the first record");
        } else if (number == second.number && second.pages.contains(page)) {
            expected = &second.pages[page];
            whose = QStringLiteral("the second record");
        } else if (number > std::max(first.number, second.number) && fresh.contains(page)) {
            expected = &fresh[page];
            whose = QStringLiteral("a new record");
        }
        const QString fullWay = way + QStringLiteral(" (") + (whose.isEmpty() ? QStringLiteral("record %1").arg(number) : whose)
            + QLatin1Char(')');
        // The store is compared below for the record open; a pick that opened another is
        // told above.
        if (pick && !whose.isEmpty() && (pick->isNew ? number <= std::max(first.number, second.number) : number != pick->number))
            expected = nullptr;
        ways.insert(way);
        if (expected) {
            ++compared;
            controlsCompared += std::min(expected->size(), shown.size());
            for (qsizetype i = 0; i < std::min(expected->size(), shown.size()); ++i) {
                const TShown& want = (*expected)[i];
                const TShown& got = shown[i];
                if (!SameValue(want, got) || want.enabled != got.enabled || want.visible != got.visible)
                    Report({page, got.name, fullWay, PageSweepUnit::Describe(want), PageSweepUnit::Describe(got)});
            }
            if (expected->size() != shown.size())
                Report({page, QStringLiteral("(the page)"), fullWay, QStringLiteral("%1 controls").arg(expected->size()),
                        QStringLiteral("%1 controls").arg(shown.size())});
        }
        // What a stored record shows is what the store holds (a new one may show the
        // page's defaults, stored when it is left).
        const bool stored = expected && !asFresh && !whose.startsWith(QLatin1String("a new record"));
        for (QWidget* control : UserControls(driver->Screen())) {
            const int tag = ControlTag(control);
            // A total the page works out is stored when the page is left.
            auto* edit = qobject_cast<TTaxEdit*>(control);
            // A control the page hides shows the user nothing (7805 keeps its reviewed mark in one).
            const bool answerable = control->isEnabled() && control->isVisibleTo(driver->Screen())
                && control->focusPolicy() != Qt::NoFocus && !(edit && edit->isReadOnly());
            if (!stored || !answerable || !ValidFieldTag(tag) || qobject_cast<QarnGrid*>(control))
                continue;
            bool shownSomething = false;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                shownSomething = button->isChecked();
            else
                shownSomething = !PageSweepUnit::ShownValue(control).trimmed().isEmpty();
            const bool holds = qobject_cast<QAbstractButton*>(control) ? FieldChecked(tag) : !IsNULL(tag);
            if (shownSomething != holds)
                Report({page, control->objectName(), fullWay + QStringLiteral(", field %1").arg(tag),
                        holds ? QStringLiteral("what field %1 holds").arg(tag) : QStringLiteral("empty, as its field"),
                        shownSomething ? QStringLiteral("\"%1\"").arg(PageSweepUnit::ShownValue(control))
                                       : QStringLiteral("nothing")});
        }
    }

    void Report(const TDifference& difference)
    {
        if (qEnvironmentVariableIsSet("QARN_SWEEP_TRACE"))
            std::cout << "    differs: " << difference.Line().toStdString() << std::endl;
        if (PutInByThePage(difference.page, difference.control, difference.expected, difference.shown))
            return;
        if (Listed(OpenFaults, difference.page, difference.control, difference.way)) {
            if (!openFaults.contains(difference.Line()))
                openFaults << difference.Line();
            return;
        }
        if (!differences.contains(difference.Line()))
            differences << difference.Line();
    }
    void NotReached(const QString& what)
    {
        unreached << QStringLiteral("page %1: %2%3")
                         .arg(listPage)
                         .arg(what, answers.shown.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(answers.shown.last()));
    }

    // Next from page to page of the record (its questions on the way answered) until its
    // another-event question or a page outside the worksheet; fills each page when asked (noting first how it showed).
    // Answers the last page reached.
    int Walk(TRecord& record, int variant, bool fill, const QString& way, const TPick* pick = nullptr)
    {
        QList<int> seen{listPage};
        for (int step = 0; step < 12; ++step) {
            const int from = driver->Page();
            // A question on the way is answered the way that goes on; any other page by Next.
            const QString button =
                AnsweredOnTheWay.contains(from) ? QLatin1String(AnsweredOnTheWay[from]) : QStringLiteral("btnNext");
            Attempt(fill ? &record : nullptr, variant, [this, button] { driver->Press(button); });
            const int page = driver->Page();
            if (page == from) {
                NotReached(QStringLiteral("Next from %1 refused").arg(from));
                if (fill)
                    fillRefused = true;
                return page;
            }
            if (!IsWorksheetPage(page) || seen.contains(page) || (IsYesNoPage(page) && !AnsweredOnTheWay.contains(page)))
                return page;
            seen << page;
            walked.insert(page);
            if (fill) {
                if (&record == &first)
                    fresh[page] = Snap(driver->Screen());
                else if (&record == &second && freshOther.contains(page))
                    Compare(way, &freshOther[page]);
                else if (&record == &second)
                    Compare(way);
                else
                    freshOther[page] = Snap(driver->Screen());
                Fill(variant);
                if (fillRefused)
                    return page;
                record.pages[page] = Snap(driver->Screen());
            } else {
                Compare(way, nullptr, pick);
            }
        }
        return driver->Page();
    }

    // Back until the list page, comparing each worksheet page on the way; a page that
    // shows no Back button ends the walk, as the user cannot press it.
    void WalkBack()
    {
        for (int step = 0; step < 12 && driver->Page() != listPage; ++step) {
            const int from = driver->Page();
            auto* back = host->findChild<QAbstractButton*>(QStringLiteral("btnPrev"));
            if (!back || !back->isVisible() || !back->isEnabled())
                return;
            driver->Press(QStringLiteral("btnPrev"));
            Settle();
            if (driver->Page() == from) {
                NotReached(QStringLiteral("Back from %1 refused").arg(from));
                return;
            }
            if (IsWorksheetPage(driver->Page()))
                Compare(QStringLiteral("Back through the pages"));
            else
                return;
        }
    }

    // The list's entry for a new record: most lists name it "** Create new worksheet **",
    // the co-contribution lists "** New worksheet **".
    QString NewEntry() const
    {
        QListWidget* list = Pane() ? Pane()->WorkSheetsListBox : nullptr;
        for (int row = 0; list && row < list->count(); ++row)
            if (list->item(row)->text() == TNavNEWStyleWSForm::NewWorksheetText)
                return TNavNEWStyleWSForm::NewWorksheetText;
        return NewWorksheetTitle;
    }

    // The list page again by the navigator; a page the walk ended on that its check holds
    // (one of another worksheet kind, an answer the next page asks for) is answered first,
    // as the user answers it.
    void BackToTheList()
    {
        host->SelectItem(nullptr, listPage);
        Settle();
        if (driver->Page() == listPage || !driver->Screen() || IsWorksheetPage(driver->Page()))
            return;
        PageSweepUnit::FillPage(driver->Screen(), 0);
        host->SelectItem(nullptr, listPage);
        Settle();
        // An amount the page refuses (above the return's, or left blank) is given as 0, as
        // its message asks.
        for (int attempt = 0; attempt < 8 && driver->Page() != listPage && driver->Screen()
             && !IsWorksheetPage(driver->Page());
             ++attempt) {
            auto* edit = qobject_cast<TTaxEdit*>(QApplication::focusWidget());
            if (!edit || edit->NumericType() != ntCurrency || !driver->Screen()->isAncestorOf(edit))
                return;
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("0"));
            PageSweepUnit::Leave();
            host->SelectItem(nullptr, listPage);
            Settle();
        }
    }

    int RowOf(const QString& title) const
    {
        QListWidget* list = Pane()->WorkSheetsListBox;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() == title || (!title.isEmpty() && list->item(row)->text().contains(title)))
                return row;
        return -1;
    }
    bool PickByMouse(const QString& title)
    {
        if (!Pane() || driver->Page() != listPage)
            return false;
        const int row = RowOf(title);
        if (row < 0)
            return false;
        QListWidget* list = Pane()->WorkSheetsListBox;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        Settle();
        return true;
    }
    bool PickByKeys(const QString& title)
    {
        if (!Pane() || driver->Page() != listPage)
            return false;
        const int row = RowOf(title);
        if (row < 0)
            return false;
        QListWidget* list = Pane()->WorkSheetsListBox;
        list->setFocus(Qt::OtherFocusReason);
        for (int keys = 0; keys < list->count() + 1 && list->currentRow() != row; ++keys) {
            QTest::keyClick(list, list->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
            Settle();
            if (!Pane())
                return false;
            list = Pane()->WorkSheetsListBox;
        }
        return list->currentRow() == row;
    }

    // The record a title of the list stands for.
    TPick PickOf(const QString& title) const
    {
        TPick pick;
        pick.title = title;
        if (title == NewEntry() || title == NewWorksheetTitle || title == TNavNEWStyleWSForm::NewWorksheetText) {
            pick.isNew = true;
            return pick;
        }
        if (title == first.title)
            pick.record = &first;
        else if (title == second.title)
            pick.record = &second;
        // The record the title names in the store (the first of equal titles).
        pick.number = pick.record ? pick.record->number : FindTitle(kind, title, 0, true);
        return pick;
    }

    // The ways a user picks a record in the list, each on the entry it picks: a single
    // click, a double click, the arrows (one key), Home and End.
    struct TPickWay {
        const char* name;
        // The row the way picks, given the list (the current row differs from it).
        std::function<int(QListWidget*)> target;
        std::function<void(QListWidget*, int)> pick;
    };
    std::vector<TPickWay> PickWays()
    {
        // A filled record not open: the first, or else the second.
        const auto another = [this](QListWidget* list) {
            const int firstRow = RowOf(first.title);
            const int secondRow = RowOf(second.title);
            if (firstRow >= 0 && firstRow != list->currentRow())
                return firstRow;
            if (secondRow >= 0 && secondRow != list->currentRow())
                return secondRow;
            return list->currentRow() == 0 ? 1 : 0;
        };
        // A press gives the list the focus, as the platform does for a real click.
        const auto click = [](QListWidget* list, int row) {
            list->setFocus(Qt::MouseFocusReason);
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        };
        return {
            {"a single click", another, click},
            {"a double click", another,
             [click](QListWidget* list, int row) {
                 click(list, row);
                 QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
             }},
            {"an arrow key", [](QListWidget* list) { return list->currentRow() == 0 ? 1 : list->currentRow() - 1; },
             [](QListWidget* list, int row) {
                 list->setFocus(Qt::OtherFocusReason);
                 QTest::keyClick(list, row > list->currentRow() ? Qt::Key_Down : Qt::Key_Up);
             }},
            {"Home", [](QListWidget*) { return 0; },
             [](QListWidget* list, int) {
                 list->setFocus(Qt::OtherFocusReason);
                 QTest::keyClick(list, Qt::Key_Home);
             }},
            {"End", [](QListWidget* list) { return list->count() - 1; },
             [](QListWidget* list, int) {
                 list->setFocus(Qt::OtherFocusReason);
                 QTest::keyClick(list, Qt::Key_End);
             }},
        };
    }

    // Opens a filled record first (by a click), on a row from which the way picks
    // another: Home needs one below the first row, End one above the last.
    bool PrepareRowFor(const TPickWay& way)
    {
        if (!Pane() || driver->Page() != listPage)
            return false;
        QListWidget* list = Pane()->WorkSheetsListBox;
        if (list->count() < 2)
            return false;
        const QLatin1String name(way.name);
        for (const QString& title : {first.title, second.title}) {
            const int row = RowOf(title);
            if (row < 0 || (name == QLatin1String("Home") && row == 0)
                || (name == QLatin1String("End") && row == list->count() - 1))
                continue;
            if (list->currentRow() != row)
                PickByMouse(title);
            return Pane() && driver->Page() == listPage && Pane()->WorkSheetsListBox->currentRow() == row
                && way.target(Pane()->WorkSheetsListBox) != row;
        }
        return false;
    }

    // Each way picks a record; the list page shows it, Next walks its pages, and the
    // navigator's pick of the page after the list shows it too.
    void SweepPickWays()
    {
        for (const TPickWay& way : PickWays()) {
            const QString name = QStringLiteral("the list pick by ") + QLatin1String(way.name);
            for (const bool byNavigator : {false, true}) {
                BackToTheList();
                if (!PrepareRowFor(way)) {
                    NotReached(QStringLiteral("the list is not ready for %1").arg(name));
                    return;
                }
                QListWidget* list = Pane()->WorkSheetsListBox;
                const int row = way.target(list);
                const TPick pick = PickOf(list->item(row)->text());
                answers.shown.clear();
                way.pick(list, row);
                Settle();
                if (driver->Page() != listPage || !Pane()) {
                    NotReached(QStringLiteral("%1 leaves the list page").arg(name));
                    continue;
                }
                Compare(name, nullptr, &pick);
                if (pick.isNew || !pick.record)
                    continue;
                TRecord& record = const_cast<TRecord&>(*pick.record);
                if (!byNavigator) {
                    Walk(record, 0, false, name + QStringLiteral(", then Next"), &pick);
                    continue;
                }
                // The page Next shows after the list page, reached by the navigator.
                const int nextPage = NextWorksheetPage();
                if (nextPage <= 0)
                    continue;
                host->SelectItem(nullptr, nextPage);
                Settle();
                if (driver->Page() == nextPage)
                    Compare(name + QStringLiteral(", then the navigator"), nullptr, &pick);
                else
                    NotReached(QStringLiteral("the navigator does not show page %1 after %2").arg(nextPage).arg(name));
            }
        }
    }

    // The first page of the record's walk after the list page; 0 when there is none.
    int NextWorksheetPage() const
    {
        int next = 0;
        for (const int page : first.pages.keys())
            if (page > listPage && page / 100 == listPage / 100 && (next == 0 || page < next))
                next = page;
        return next;
    }

    // Shows the list page on an empty store from the navigator; false when it does not
    // show with its list and a worksheet open.
    bool ShowFresh(int page)
    {
        if (host && driver->Screen())
            host->UnloadChild(false);
        FreeFields(true);
        InitFields();
        ScreenFixtureUnit::FillPersonalDetails();
        PageSweepUnit::PrepareForShow(page);
        OpenWorksheetKind = 0;
        if (!host)
            StartHost(FirstPageOfQuestion(page));
        else
            driver->Show(FirstPageOfQuestion(page));
        host->SelectItem(nullptr, page);
        Settle();
        // The depreciation worksheet pages serve the kind their calling page hands over: the
        // general pool's here.
        if (driver->Page() == page && OpenWorksheetKind == 0) {
            host->CurrentWorksheetKind = DepreciationKind;
            host->UnloadChild(false);
            driver->Show(FirstPageOfQuestion(page));
            host->SelectItem(nullptr, page);
            Settle();
        }
        return driver->Page() == page && Pane() && OpenWorksheetKind != 0;
    }

    // How the pages of a record filled with the second values show on an empty store
    // before each is filled: what a new record shows there.
    void ReferenceForSecondValues(int page)
    {
        freshOther.clear();
        if (!ShowFresh(page))
            return;
        kind = OpenWorksheetKind;
        TRecord scratch;
        Fill(1);
        if (!fillRefused)
            Walk(scratch, 1, true, QString());
        fillRefused = false;
        mended.clear();
        unreached.clear();
    }

    // The sweep of one list page.
    void Sweep(int page)
    {
        const QStringList unreachedBefore = unreached;
        ReferenceForSecondValues(page);
        unreached = unreachedBefore;
        listPage = page;
        fillRefused = false;
        mended.clear();
        first = TRecord();
        second = TRecord();
        fresh.clear();
        // The page first shown on an empty store, from the navigator.
        if (!ShowFresh(page)) {
            NotReached(QStringLiteral("not shown with its worksheet list and a worksheet open by the navigator (page %1 shown)")
                           .arg(driver->Page()));
            return;
        }
        kind = OpenWorksheetKind;
        fresh[page] = Snap(driver->Screen());
        ways.insert(QStringLiteral("the navigator"));
        // A list of the records an earlier page made, with no entry for a new one: the
        // first is the one open.
        const bool madeEarlier = RowOf(NewEntry()) < 0 && Pane()->WorkSheetsListBox->currentItem();
        if (madeEarlier)
            first.title = Pane()->WorkSheetsListBox->currentItem()->text();

        // The first record, through its pages.
        first.number = OpenWorksheetNo;
        Fill(0);
        if (fillRefused)
            return;
        first.pages[page] = Snap(driver->Screen());
        // A page that takes none of the values stops the walk; the ways go on with the
        // pages before it.
        const int firstEnd = Walk(first, 0, true, QString());
        fillRefused = false;
        firstEndPage = firstEnd;
        if (!IsYesNoPage(firstEnd))
            noAnotherEvent = true;
        // Back through the pages to the list page.
        if (driver->Page() != page)
            WalkBack();
        if (driver->Page() != page)
            BackToTheList();
        if (driver->Page() != page || !Pane()) {
            NotReached(QStringLiteral("the list page does not show again (page %1 shown)").arg(driver->Page()));
            return;
        }
        if (madeEarlier)
            return SweepMadeEarlier(page);
        // The one record listed is the first; shown again by the list when another is open.
        for (int row = 0; row < Pane()->WorkSheetsListBox->count(); ++row)
            if (Pane()->WorkSheetsListBox->item(row)->text() != NewEntry())
                first.title = Pane()->WorkSheetsListBox->item(row)->text();
        if (first.title.isEmpty()) {
            NotReached(QStringLiteral("the first record is not listed"));
            return;
        }
        if (OpenWorksheetNo != first.number) {
            if (!Attempt(nullptr, 0, [this] { PickByMouse(first.title); })) {
                NotReached(QStringLiteral("the first record cannot be picked by mouse"));
                return;
            }
            const TPick pick = PickOf(first.title);
            Compare(QStringLiteral("the list pick by mouse"), nullptr, &pick);
        }

        // A new record from the list's "** Create new worksheet **".
        if (RowOf(NewEntry()) < 0) {
            NotReached(QStringLiteral("no \"** Create new worksheet **\" to pick"));
            return;
        }
        Attempt(&first, 0, [this] { PickByMouse(NewEntry()); });
        if (OpenWorksheetNo <= first.number) {
            NotReached(QStringLiteral("\"** Create new worksheet **\" keeps record %1 open").arg(OpenWorksheetNo));
            return;
        }
        {
            const TPick pick = PickOf(NewEntry());
            Compare(QStringLiteral("the list's \"** Create new worksheet **\" by mouse"), nullptr, &pick);
        }
        second.number = OpenWorksheetNo;
        Fill(1);
        if (fillRefused)
            return;
        second.pages[page] = Snap(driver->Screen());
        const int secondEnd = Walk(second, 1, true, QStringLiteral("Next through the pages"));
        if (fillRefused) {
            fillRefused = false;
            WalkBack();
        }

        // The another-event question: Yes opens a new record.
        if (IsYesNoPage(secondEnd) && driver->Page() == secondEnd) {
            driver->Press(QStringLiteral("btnYes"));
            Settle();
            if (IsWorksheetPage(driver->Page()))
                Compare(QStringLiteral("Yes to the another-event question"));
            else
                NotReached(QStringLiteral("Yes to the another-event question shows page %1").arg(driver->Page()));
        }

        SweepAgain(page);
    }

    // The records an earlier page made, listed for the page to switch between: the first
    // (open when the page shows) is filled, then the other, picked by mouse; then both are
    // reached again as on any list.
    void SweepMadeEarlier(int page)
    {
        for (int row = 0; row < Pane()->WorkSheetsListBox->count(); ++row)
            if (Pane()->WorkSheetsListBox->item(row)->text() != first.title)
                second.title = Pane()->WorkSheetsListBox->item(row)->text();
        if (second.title.isEmpty()) {
            NotReached(QStringLiteral("one record listed"));
            return;
        }
        if (!Attempt(&first, 0, [this] { PickByMouse(second.title); }) || OpenWorksheetNo == first.number) {
            NotReached(QStringLiteral("the second record cannot be picked by mouse"));
            return;
        }
        second.number = OpenWorksheetNo;
        {
            const TPick pick = PickOf(second.title);
            Compare(QStringLiteral("the list pick by mouse"), nullptr, &pick);
        }
        // The other record's page is mended as the first's was.
        mended.clear();
        Fill(1);
        if (fillRefused)
            return;
        second.pages[page] = Snap(driver->Screen());
        Walk(second, 1, true, QStringLiteral("Next through the pages"));
        fillRefused = false;
        if (driver->Page() != page)
            WalkBack();
        SweepAgain(page);
    }

    // The two records reached again: the first picked by mouse and walked through by
    // Next, both by keys, the pick ways, the navigator and the page-changing commands.
    void SweepAgain(int page)
    {
        // The first record again, picked by mouse, and walked through by Next.
        if (driver->Page() != page) {
            BackToTheList();
            if (driver->Page() == page)
                Compare(QStringLiteral("the navigator"));
        }
        if (driver->Page() != page || !Pane()) {
            NotReached(QStringLiteral("the navigator does not show the list page again (page %1)").arg(driver->Page()));
            return;
        }
        for (int row = 0; row < Pane()->WorkSheetsListBox->count(); ++row) {
            const QString title = Pane()->WorkSheetsListBox->item(row)->text();
            if (title != first.title && title != NewEntry())
                second.title = title;
        }
        if (PickByMouse(first.title)) {
            const TPick pick = PickOf(first.title);
            Compare(QStringLiteral("the list pick by mouse"), nullptr, &pick);
            Walk(first, 0, false, QStringLiteral("Next through the pages"), &pick);
        } else {
            NotReached(QStringLiteral("the first record cannot be picked by mouse"));
        }

        // Back to the list page by the navigator; the records by keys.
        host->SelectItem(nullptr, page);
        Settle();
        if (driver->Page() == page) {
            Compare(QStringLiteral("the navigator"));
            if (PickByKeys(second.title)) {
                const TPick pick = PickOf(second.title);
                Compare(QStringLiteral("the list pick by keys"), nullptr, &pick);
            } else {
                NotReached(QStringLiteral("the second record cannot be picked by keys"));
            }
            if (PickByKeys(NewEntry())) {
                const TPick pick = PickOf(NewEntry());
                Compare(QStringLiteral("the list's \"** Create new worksheet **\" by keys"), nullptr, &pick);
            }
            if (PickByKeys(first.title)) {
                const TPick pick = PickOf(first.title);
                Compare(QStringLiteral("the list pick by keys"), nullptr, &pick);
            }
            SweepPickWays();
        } else {
            NotReached(QStringLiteral("the navigator does not show the list page again (page %1)").arg(driver->Page()));
        }

        // Page-changing menu commands: another page and back, the return view and back.
        if (driver->Page() == page) {
            driver->Show(FirstPageOfQuestion(page));
            Settle();
            driver->Show(page);
            Settle();
            if (driver->Page() == page)
                Compare(QStringLiteral("a page-changing menu command"));
            TMenuCommands::TaxReturnViewExecute(nullptr);
            Settle();
            TMenuCommands::RetrunToInterviewExecute(nullptr);
            Settle();
            if (driver->Page() == page)
                Compare(QStringLiteral("the tax return view and back"));
            else
                NotReached(QStringLiteral("back from the tax return view on page %1").arg(driver->Page()));
        }
        // Leaving for good stores nothing of what was not typed.
        host->UnloadChild(false);
    }

    static int FirstPageOfQuestion(int page)
    {
        const int question = page / 100;
        for (int other = question * 100; other < page; ++other)
            if (TScreenItem::FindByPageIndex(other))
                return other;
        return TScreenItem::FindPreviousPageIndex(page);
    }

    QSet<QString> mended;
    bool fillRefused = false;
    int listPage = 0;
    int kind = 0;
    int firstEndPage = 0;
    bool noAnotherEvent = false;
    TRecord first;
    TRecord second;
    QMap<int, TSnapshot> fresh;
    QMap<int, TSnapshot> freshOther;
    QSet<int> walked;
    QSet<QString> ways;
    int reached = 0;
    int compared = 0;
    qsizetype controlsCompared = 0;
    QStringList differences;
    QStringList openFaults;
    QStringList unreached;
};

} // namespace RecordShownSweepTestUnit

using namespace RecordShownSweepTestUnit;

TEST_P(RecordShownSweep, EveryWayToARecordShowsThatRecord)
{
    const QList<int> pages = ListPages(GetParam());
    QStringList covered;
    for (const int page : pages) {
        noAnotherEvent = false;
        walked.clear();
        const int before = compared;
        Sweep(page);
        QList<int> walkedPages(walked.begin(), walked.end());
        std::sort(walkedPages.begin(), walkedPages.end());
        QStringList walkedTexts;
        for (const int other : walkedPages)
            walkedTexts << QString::number(other);
        covered << QStringLiteral("%1 (kind %2; walked %3; %4 comparisons%5)")
                       .arg(page)
                       .arg(kind)
                       .arg(walkedTexts.isEmpty() ? QStringLiteral("none") : walkedTexts.join(QLatin1Char(' ')))
                       .arg(compared - before)
                       .arg(noAnotherEvent ? QStringLiteral("; no another-event question") : QString());
    }
    QStringList wayList(ways.begin(), ways.end());
    wayList.sort();
    std::cout << "Record sweep, group " << GetParam() << ": pages " << covered.join(QStringLiteral(", ")).toStdString()
              << "\n  ways: " << wayList.join(QStringLiteral("; ")).toStdString() << "\n  pages reached " << reached
              << ", compared with a record " << compared << " (" << controlsCompared << " controls)" << std::endl;
    if (!unreached.isEmpty())
        std::cout << "  not reached:\n    " << unreached.join(QStringLiteral("\n    ")).toStdString() << std::endl;
    if (!openFaults.isEmpty())
        std::cout << "  open faults (listed):\n    " << openFaults.join(QStringLiteral("\n    ")).toStdString() << std::endl;
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences:\n"
                                       << differences.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ListPages, RecordShownSweep, ::testing::Range(0, RecordShownSweep::Groups));
