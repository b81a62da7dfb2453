// A half-typed entry never destroys another. On every page, with every control holding
// an entry, each date, amount and code edit is typed again a key at a time: after every
// key each other control must still show its entry (text, tick, selection; a handler may
// disable or enable it), and once the edit is left, storing the page and loading it
// again must show what was shown.
#include "PageSweep.h"
#include "ScreenFixture.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/WorksheetStore.h"
#include "Morvik/MorvikModal.h"
#include "shell/InterviewForm.h"
#include "../support/HeldTimers.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <iostream>
#include <vector>

namespace KeyAtATimeSweepTestUnit {

using PageSweepUnit::TShown;
using PageSweepUnit::TSnapshot;

// The edits of dates, amounts and codes: every typed edit but a free text.
bool IsTypedValue(const TTaxEdit* edit)
{
    return edit->NumericType() != ntNone;
}

// What is typed a key at a time: a date as its digits (21/09/1990 passes through
// "210919", a later date), another amount than the page holds, a code as it is given.
QString KeysFor(const TTaxEdit* edit)
{
    if (edit->NumericType() == ntDate)
        return QStringLiteral("21091990");
    return PageSweepUnit::TypedValue(edit, 1);
}

// What a user types into a list for one of its lines: its first word ("SA" of
// "SA - Active asset - Shares"), as far as it is made of keys.
QString CodeOf(const QString& item)
{
    QString code;
    for (const QChar c : item.section(QLatin1Char(' '), 0, 0))
        if (c.unicode() > 32 && c.unicode() < 127)
            code += c;
    return code;
}

class KeyAtATimeSweep : public PageSweepUnit::TPageSweepTest {
public:
    static constexpr int Groups = 16;

protected:

    void Settle()
    {
        for (int round = 0; round < 4; ++round) {
            if (QTimer* afterShow = driver->AfterShowTimer(); afterShow && afterShow->isActive()) {
                qarn::test::HeldTimers::RunThrough(afterShow);
                continue;
            }
            break;
        }
        QCoreApplication::processEvents();
    }

    // The text box keys go into: the edit of that name, or the line of the list of that
    // name (a code typed into a list).
    QLineEdit* EditNamed(const QString& name) const
    {
        if (!driver->Screen())
            return nullptr;
        if (auto* edit = driver->Screen()->findChild<TTaxEdit*>(name))
            return edit;
        if (auto* combo = driver->Screen()->findChild<TQarnComboBox*>(name))
            return combo->lineEdit();
        return nullptr;
    }

    // Leaves the edit with Tab; a refused entry is replaced by the one the page took.
    void LeaveOrPutBack(const QString& name, const QString& accepted)
    {
        answers.shown.clear();
        PageSweepUnit::Leave();
        QLineEdit* edit = EditNamed(name);
        if (!edit || (answers.shown.isEmpty() && QApplication::focusWidget() != edit))
            return;
        ++refused;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        if (accepted.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, accepted);
        PageSweepUnit::Leave();
    }

    void Report(const QString& line)
    {
        if (!differences.contains(line))
            differences << line;
    }

    // The page with an entry in every control, the early date in every date edit (which
    // opens what depends on it), then every control still empty given an entry.
    void FillForTyping()
    {
        PageSweepUnit::FillPage(driver->Screen(), 0);
        for (TTaxEdit* edit : driver->Screen()->findChildren<TTaxEdit*>()) {
            if (edit->NumericType() != ntDate || !edit->isVisibleTo(driver->Screen()) || !edit->isEnabled()
                || edit->isReadOnly())
                continue;
            const QString before = edit->text();
            const QString name = edit->objectName();
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("21/09/1990"));
            LeaveOrPutBack(name, before);
        }
        for (QWidget* control : PageSweepUnit::UserControls(driver->Screen())) {
            auto* edit = qobject_cast<TTaxEdit*>(control);
            if (edit && edit->text().isEmpty() && edit->isVisibleTo(driver->Screen()) && edit->isEnabled()
                && !edit->isReadOnly())
                PageSweepUnit::PutIn(edit, false, 0);
        }
    }

    void SweepPage(int page)
    {
        FreeFields(true);
        InitFields();
        SetFieldStr(1, QStringLiteral("123456782"));
        PageSweepUnit::PrepareForShow(page);
        if (driver->Screen())
            host->UnloadChild(false);
        if (driver->Show(page) != page || !driver->Screen()) {
            notShown << page;
            return;
        }
        Settle();
        ++pages;
        FillForTyping();
        // The dates, amounts and codes: typed edits but free texts, and the lists that
        // take a typed code.
        QList<std::pair<QString, QString>> targets;
        for (QWidget* control : PageSweepUnit::UserControls(driver->Screen())) {
            if (auto* edit = qobject_cast<TTaxEdit*>(control); edit && IsTypedValue(edit))
                targets.append({edit->objectName(), KeysFor(edit)});
            else if (auto* combo = qobject_cast<TQarnComboBox*>(control); combo && combo->lineEdit() && combo->count() > 1)
                targets.append({combo->objectName(), CodeOf(combo->itemText(1))});
        }
        for (const auto& [name, keys] : targets) {
            QLineEdit* edit = EditNamed(name);
            if (!edit || !edit->isVisibleTo(driver->Screen()) || !edit->isEnabled() || edit->isReadOnly()
                || (edit->focusPolicy() == Qt::NoFocus && !qobject_cast<TQarnComboBox*>(edit->parentWidget())))
                continue;
            ++edits;
            const QString accepted = edit->text();
            const TSnapshot before = PageSweepUnit::Snap(driver->Screen());
            edit->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            edit->selectAll();
            QSet<QString> lost;
            for (qsizetype k = 0; k < keys.size(); ++k) {
                QPointer<QLineEdit> typing = EditNamed(name);
                if (!typing)
                    break;
                QTest::keyClicks(typing, QString(keys.at(k)));
                ++keysTyped;
                const TSnapshot now = PageSweepUnit::Snap(driver->Screen());
                for (qsizetype i = 0; i < std::min(before.size(), now.size()); ++i) {
                    if (now[i].name == name || !before[i].answerable || now[i].value == before[i].value
                        || lost.contains(now[i].name))
                        continue;
                    lost.insert(now[i].name);
                    Report(QStringLiteral("page %1, %2 after \"%3\" typed into %4: showed \"%5\", shows \"%6\"")
                               .arg(page)
                               .arg(now[i].name, keys.left(k + 1), name, before[i].value, now[i].value));
                }
            }
            LeaveOrPutBack(name, accepted);
            Settle();
            // What is shown is what leaving the page stores.
            const TSnapshot left = PageSweepUnit::Snap(driver->Screen());
            host->StoreShownPageControls(false);
            host->InitialiseChildControls(host->lytForm, false);
            QCoreApplication::processEvents();
            const TSnapshot loaded = PageSweepUnit::Snap(driver->Screen());
            for (qsizetype i = 0; i < std::min(left.size(), loaded.size()); ++i)
                // A worksheet left without a title is stored under a default one.
                if (left[i].value != loaded[i].value
                    && !(left[i].value.isEmpty() && ControlTag(driver->Screen()->findChild<QWidget*>(left[i].name)) == WorksheetTitleField))
                    Report(QStringLiteral("page %1, %2 after %3 was typed and left: shown \"%4\", stored and loaded \"%5\"")
                               .arg(page)
                               .arg(left[i].name, name, left[i].value, loaded[i].value));
        }
    }

    int pages = 0;
    int edits = 0;
    int keysTyped = 0;
    int refused = 0;
    QList<int> notShown;
    QStringList differences;
};

} // namespace KeyAtATimeSweepTestUnit

using namespace KeyAtATimeSweepTestUnit;

TEST_P(KeyAtATimeSweep, AHalfTypedEntryLeavesEveryOtherEntry)
{
    const QList<int> all = PageSweepUnit::EveryPageOfARegisteredScreen();
    QList<int> mine;
    for (qsizetype i = GetParam(); i < all.size(); i += Groups)
        mine << all[i];
    StartHost(mine.value(0, 0));
    for (const int page : mine) {
        SCOPED_TRACE("page " + std::to_string(page));
        SweepPage(page);
    }
    if (driver->Screen())
        host->UnloadChild(false);
    QStringList unshown;
    for (const int page : notShown)
        unshown << QString::number(page);
    std::cout << "Key sweep, group " << GetParam() << ": " << pages << " pages, " << edits << " edits, " << keysTyped
              << " keys, " << refused << " entries refused on leaving"
              << "; not shown as themselves: " << unshown.join(QLatin1Char(' ')).toStdString() << std::endl;
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences:\n"
                                       << differences.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageGroups, KeyAtATimeSweep, ::testing::Range(0, KeyAtATimeSweep::Groups));
