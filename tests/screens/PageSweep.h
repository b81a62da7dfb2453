// What the page sweeps share: every page a registered screen class is first named on,
// what some pages need in the store before they show, and a user putting a value into
// each control and reading what it shows.
#pragma once

#include "ScreenFixture.h"
#include "core/MessageDlg.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

class QWidget;
class TTaxEdit;

namespace PageSweepUnit {

// Pages that need a text in the store before they let themselves be left (the field
// and the text).
extern const QMap<int, std::pair<int, const char*>> TextsBeforeShow;

// The first page of every registered screen class, in page order; pageOfClass gets the
// first page of every class the definition names.
QList<int> RegisteredPages(QMap<QString, int>& pageOfClass);
// Every page of the definition whose screen class is registered, in page order.
QList<int> EveryPageOfARegisteredScreen();
// What a page needs in the store before it shows and lets itself be left.
void PrepareForShow(int page);

// A user in a hurry: every box is answered with its default button, and its text kept.
class DefaultAnswers : public IDialogService {
public:
    int MessageDlg(const MessageBoxRequest& request) override;
    bool IsShowingMessageDialog() const override { return false; }
    QStringList shown;
};

// A sweep over groups of pages (the parameter): every box answered by DefaultAnswers,
// every form of the program's own closed at once.
class TPageSweepTest : public ScreenFixtureUnit::ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Takes the shown page off, so the next store is shown afresh.
    void UnloadShown();
    // Shows the page from the store as it is, arrived at from away, the return kept in
    // the Documents file named; false when it shows another page or nothing.
    bool ShowFromStore(int page, int away, const QString& fileName);

    DefaultAnswers answers;
};

// A value that the edit's type takes, as a user types it; variant 1 is another one
// where the type has another.
QString TypedValue(const TTaxEdit* edit, int variant = 0);
bool IsInsideGrid(const QWidget* control);
// The bound controls a user puts values in, in the order of the tree.
QList<QWidget*> InputControls(QWidget* screen);
// What the control shows, as a user reads it.
QString ShownValue(QWidget* control);
// Tab from the focused control.
void Leave();
// Puts a value in as a user does: typed into edits, memos and grid cells, typed into
// (pick false) or picked from combo boxes, ticked, chosen; then leaves the control.
void PutIn(QWidget* control, bool pick, int variant = 0);

// The controls a user reads and answers on a page, bound or not, in the order of the
// tree; a radio group's hidden companion is none of them.
QList<QWidget*> UserControls(QWidget* screen);
// What one control shows: its value (a list's item with it), whether it is enabled and
// whether it is shown.
struct TShown {
    QString name;
    QString value;
    bool enabled = false;
    bool visible = false;
    // A user can put an entry into it: shown, enabled, in the focus chain, not read-only
    // (a total the page works out is not).
    bool answerable = false;
};
using TSnapshot = QList<TShown>;
TSnapshot Snap(QWidget* screen);
QString Describe(const TShown& shown);
// Puts a value into every control a user can answer, in the order of the tree; variant 1
// takes the other values, leaves the boxes and picks the first radio of each group.
void FillPage(QWidget* screen, int variant);

// A control of a page by its object name and its place among its namesakes.
using TPlace = QPair<QString, int>;
QWidget* FindOnPage(QWidget* screen, const TPlace& place);
// The page a sweep stands on: its screen, or none once the page is left.
using TShownPage = std::function<QWidget*()>;
// Puts the answers in through the page, in turn; false when one cannot be given or the
// page is left.
bool PutInAnswers(const TShownPage& shown, const QList<TPlace>& answers);
// The page's check boxes, radio buttons and lists answered one after another, as a user
// answers the page; after each, reached has the answers given so far, to find what they
// have enabled. Ends when every one is answered or the page is left.
void AnswerInTurn(const TShownPage& shown, const std::function<void(const QList<TPlace>&)>& reached);

// The store every run of a sweep shows its page from: a new return with personal
// details, what the page needs before it shows, and no saved return left for the run to be
// asked about.
void PrepareSweptStore(int page);
// The fields a sweep compares, each as its kind and value (a number's groups dropped: the
// edit stores them grouped once left and bare while typed into).
QMap<int, QString> SweptFields();
// The fields whose value differs between two reads; "(empty)" for one emptied.
QMap<int, QString> ChangedFields(const QMap<int, QString>& before, const QMap<int, QString>& after);
// The lodged lines of the store as it is now (a line saying why when there are none).
QStringList LodgedLines();

} // namespace PageSweepUnit
