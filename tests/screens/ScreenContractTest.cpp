// The contract every screen keeps: its class is named by the interview definition, each
// of its bound controls edits a field of a kind the control fits (and the same kind as
// every other screen gives that field), and its page shows and is left (by Back)
// without an error. The classes the definition names that nobody registers yet are
// printed; the list shrinks as screens arrive.
#include "ScreenFixture.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/WorksheetStore.h"
#include "shell/ScreenClasses.h"
#include "shell/ScreenRegistry.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include <iostream>

namespace ScreenContractTestUnit {

// Registered by name but never a page: the host's own redirection screen, the pre-fill
// prompt frame, which no screen places, and the pre-fill twin of the password-error page.
const QSet<QString> NotPages = {QStringLiteral("fredirect.tfredirect"), QStringLiteral("nagframeunit.tnagframe"),
                                QStringLiteral("hiclodgescrl.thiclodgescrl")};

// Pages whose leave check holds Back too until the page is answered: the boxes that
// answer them are ticked before they are shown (204: whether the home address changed).
const QMap<int, QList<int>> AnsweredBeforeShow = {{204, {2861}}, {6408, {266}}};
// The same for amounts that must be given (7702: the spouse's taxable income).
// (305: the managed fund statement that page 302 left, field 3028.)
// (6237: the days of sole care.)
const QMap<int, QList<int>> AmountsBeforeShow = {{7702, {270}}, {6408, {270}}, {305, {3028}}, {6237, {479}}};
// And for texts (6103, 6408: the spouse's family name).
const QMap<int, std::pair<int, const char*>> TextsBeforeShow = {{6103, {262, "Citizen"}}, {6408, {262, "Citizen"}}};
// Pages shown only when a list holds rows (2103: a loss in the manual calculation table).
const QMap<int, std::pair<int, QStringList>> ListsBeforeShow = {
    {2103, {1201, QStringList{"", "Boat", "ON", "", "", "", "", "", "", "", "10", "", "", "", "", "", "", "", "",
                              "", "", "", ""}}},
    {2104, {801, QStringList{"Shop", "", "100", "", "", "", "", "1201", "0"}}},
    {2105, {1201, QStringList{"", "Boat", "ON", "", "", "", "", "", "", "5", "", "", "Yes", "", "", "", "", "", "",
                              "", "", "", ""}}}};

// Pages shown only when a worksheet has boxes ticked (2106: a scrip-for-scrip rollover).
const QMap<int, std::pair<int, QList<int>>> WorksheetBeforeShow = {{2106, {451, {724, 1148}}}};
// And with amounts (305: a statement with an amount of that page, asked about when it has none).
const QMap<int, std::pair<int, QList<int>>> WorksheetAmountsBeforeShow = {{305, {799, {734}}}};

bool IsTestScreen(const QString& qualifiedName)
{
    return qualifiedName.startsWith(QLatin1String("TestQn"), Qt::CaseInsensitive);
}

// Kinds that one control may hold interchangeably.
enum class TFamily { None, Text, Number, Check, List };

TFamily FamilyOf(TDataType kind)
{
    switch (kind) {
    case dtString:
    case dtSmallStr:
        return TFamily::Text;
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        return TFamily::Number;
    case dtCheckBox:
        return TFamily::Check;
    case dtList:
        return TFamily::List;
    default:
        return TFamily::None;
    }
}

// The families a control can edit at all.
QSet<TFamily> FamiliesFor(const QWidget* control)
{
    if (qobject_cast<const TTaxEdit*>(control))
        return {TFamily::Text, TFamily::Number};
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
        return {TFamily::Check};
    if (qobject_cast<const TQarnComboBox*>(control))
        return {TFamily::Text};
    if (qobject_cast<const QarnGrid*>(control))
        return {TFamily::List};
    if (qobject_cast<const QLabel*>(control) || qobject_cast<const TTextLbl*>(control))
        return {TFamily::Text, TFamily::Number, TFamily::Check, TFamily::List};
    return {};
}

struct TBound {
    QString name;
    int tag;
    TDataType declared;
};

QList<TBound> BoundControls(const QWidget* screen)
{
    QList<TBound> bound;
    for (const QWidget* control : screen->findChildren<QWidget*>()) {
        if (const int tag = ControlTag(control))
            bound.append({control->objectName(), tag, TDataType(control->property("FieldKind").toInt())});
    }
    return bound;
}

// The first page of every registered screen class, in page order; pageOfClass gets the
// first page of every class the definition names.
QList<int> RegisteredPages(QMap<QString, int>& pageOfClass)
{
    for (int page = 0; page <= TScreenItem::MaxPageIndex; ++page) {
        if (const TScreenItem* item = TScreenItem::FindByPageIndex(page))
            if (!pageOfClass.contains(item->ScreenType().toLower()))
                pageOfClass.insert(item->ScreenType().toLower(), page);
    }
    QList<int> pages;
    for (const QString& name : TScreenClasses::Names()) {
        if (IsTestScreen(name) || NotPages.contains(name.toLower()))
            continue;
        EXPECT_TRUE(pageOfClass.contains(name.toLower())) << name.toStdString() << " is named by no page";
        if (pageOfClass.contains(name.toLower()))
            pages.append(pageOfClass.value(name.toLower()));
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

// What a page needs in the store before it shows and lets itself be left.
void PrepareForShow(int page)
{
    for (const int box : AnsweredBeforeShow.value(page))
        SetFieldChecked(box);
    for (const int amount : AmountsBeforeShow.value(page))
        SetFieldVal(amount, 1);
    if (TextsBeforeShow.contains(page))
        SetFieldStr(TextsBeforeShow[page].first, QLatin1String(TextsBeforeShow[page].second));
    if (ListsBeforeShow.contains(page))
        SetFieldLst(ListsBeforeShow[page].first, new QStringList(ListsBeforeShow[page].second));
    if (WorksheetBeforeShow.contains(page)) {
        const auto& [kind, boxes] = WorksheetBeforeShow[page];
        CreateWorksheet(kind, 1);
        SetFieldStr(710, QStringLiteral("Entity"));
        for (const int box : boxes)
            SetFieldChecked(box);
        FreeWorksheet(kind, 1);
    }
    if (WorksheetAmountsBeforeShow.contains(page)) {
        const auto& [kind, amounts] = WorksheetAmountsBeforeShow[page];
        CreateWorksheet(kind, 1);
        SetFieldStr(710, QStringLiteral("Entity"));
        for (const int amount : amounts)
            SetFieldVal(amount, 1);
        FreeWorksheet(kind, 1);
    }
}

using ScreenFixtureUnit::ScreenTest;
using ScreenContract = ScreenTest;

} // namespace ScreenContractTestUnit

using namespace ScreenContractTestUnit;

TEST_F(ScreenContract, EveryRegisteredScreenIsNamedShowsFitsItsFieldsAndLeavesCleanly)
{
    QMap<QString, int> pageOfClass; // lower-case qualified name -> first page
    const QList<int> pages = RegisteredPages(pageOfClass);

    int failedShows = 0;
    InterviewWindowHooks().MarkScreenNumberFailed = [&] { ++failedShows; };
    QMap<int, TFamily> kindOfField;
    QMap<int, QString> firstBinder;
    StartHost(pages.value(0, 0));
    for (const int page : pages) {
        SCOPED_TRACE("page " + std::to_string(page));
        const qsizetype errorsBefore = ReadLog().count(QStringLiteral("ERROR"));
        PrepareForShow(page);
        driver->Show(page);
        EXPECT_EQ(failedShows, 0);
        QWidget* screen = driver->Screen();
        ASSERT_NE(screen, nullptr) << "nothing shown";

        const QList<TBound> bound = BoundControls(screen);
        for (const TBound& control : bound) {
            SCOPED_TRACE(control.name.toStdString());
            EXPECT_TRUE(ValidFieldTag(control.tag)) << control.tag;
            const TFamily family = FamilyOf(control.declared);
            EXPECT_NE(family, TFamily::None) << "field " << control.tag << " has no declared kind";
            auto* widget = screen->findChild<QWidget*>(control.name);
            EXPECT_TRUE(FamiliesFor(widget).contains(family)) << "field " << control.tag << " does not fit";
            // The worksheet scratch fields mean something else in each worksheet kind.
            const bool scratch = (control.tag >= 710 && control.tag <= 750) || (control.tag >= 1100 && control.tag <= 1199);
            if (scratch)
                continue;
            if (kindOfField.contains(control.tag)) {
                EXPECT_EQ(kindOfField.value(control.tag), family)
                    << "field " << control.tag << " is also bound by " << firstBinder.value(control.tag).toStdString();
            } else {
                kindOfField.insert(control.tag, family);
                firstBinder.insert(control.tag, QString::number(page) + "/" + control.name);
            }
        }

        // Leaving by Back: no check may refuse it; the controls are stored.
        host->IsPreviousClicked = true;
        EXPECT_TRUE(host->IsChildDialogValid());
        host->IsPreviousClicked = false;
        host->UnloadChild(true);
        if (TextsBeforeShow.contains(page))
            ClearField(TextsBeforeShow[page].first);
        for (const TBound& control : bound) {
            const TFamily stored = FamilyOf(FieldType(control.tag));
            if (stored != TFamily::None) {
                EXPECT_EQ(stored, FamilyOf(control.declared)) << "field " << control.tag << " stored as another kind";
            }
        }
        EXPECT_EQ(ReadLog().count(QStringLiteral("ERROR")), errorsBefore) << ReadLog().toStdString();
    }

    QStringList missing;
    for (auto it = pageOfClass.constBegin(); it != pageOfClass.constEnd(); ++it) {
        if (!TScreenClasses::Find(it.key()))
            missing << QStringLiteral("%1 (page %2)").arg(it.key()).arg(it.value());
    }
    std::cout << "Screen classes the interview names that are not registered yet: " << missing.size() << "\n  "
              << missing.join(QStringLiteral("\n  ")).toStdString() << std::endl;
}

namespace ScreenContractTestUnit {

TModalResult ResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    default: return mrOk;
    }
}

// A user in a hurry: every box is answered with its default button.
class DefaultAnswers final : public IDialogService {
public:
    int MessageDlg(const MessageBoxRequest& request) override { return ResultOf(request.defaultButton); }
    bool IsShowingMessageDialog() const override { return false; }
};

// A value that the edit's type takes, as a user types it.
QString TypedValue(const TTaxEdit* edit)
{
    switch (edit->NumericType()) {
    case ntCurrency: return QStringLiteral("1234");
    case ntCurrencyCnt:
    case ntDec2: return QStringLiteral("12.34");
    case ntDecimals4: return QStringLiteral("1.2345");
    case ntPercentage: return QStringLiteral("50");
    case ntNumeric: return QStringLiteral("12");
    case ntDate: return QStringLiteral("01/07/2014");
    case ntPhone: return QStringLiteral("0299998888");
    case ntTFN: return QStringLiteral("123456782");
    case ntABN: return QStringLiteral("51824753556");
    case ntPCode: return QStringLiteral("2000");
    case ntMedicare: return QStringLiteral("2123456701");
    // A text most edits take whole (an e-mail address, at most nine characters).
    default: return QStringLiteral("ab@cd.com");
    }
}

bool IsInsideGrid(const QWidget* control)
{
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QarnGrid*>(parent))
            return true;
    return false;
}

// The bound controls a user puts values in, in the order of the tree.
QList<QWidget*> InputControls(QWidget* screen)
{
    QList<QWidget*> controls;
    for (QWidget* control : screen->findChildren<QWidget*>()) {
        if (!ValidFieldTag(ControlTag(control)) || IsInsideGrid(control))
            continue;
        if (qobject_cast<TTaxEdit*>(control) || qobject_cast<TQarnComboBox*>(control) || qobject_cast<QCheckBox*>(control)
            || qobject_cast<QRadioButton*>(control) || qobject_cast<QarnGrid*>(control)
            || qobject_cast<QPlainTextEdit*>(control))
            controls.append(control);
    }
    return controls;
}

// What the control shows, as a user reads it.
QString ShownValue(QWidget* control)
{
    if (auto* edit = qobject_cast<TTaxEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<TQarnComboBox*>(control))
        return combo->Text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
    if (auto* grid = qobject_cast<QarnGrid*>(control)) {
        QStringList* cells = nullptr;
        grid->SaveGrid(cells);
        const QString shown = cells ? cells->join(QLatin1Char('|')) : QString();
        delete cells;
        return shown;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->toPlainText();
    return QString();
}

// The groups of a number (a tax file number, an ABN) are shown as it is typed, not as
// it is loaded: the same digits are the same value.
bool SameValue(const QString& shown, const QString& again)
{
    if (shown == again)
        return true;
    // Cell by cell for a grid.
    const QStringList cells = shown.split(QLatin1Char('|'));
    const QStringList cellsAgain = again.split(QLatin1Char('|'));
    if (cells.size() != cellsAgain.size())
        return false;
    static const QRegularExpression digitsAndGroups(QStringLiteral("^[0-9 ]*$"));
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const bool same = cells[i] == cellsAgain[i]
            || (digitsAndGroups.match(cells[i]).hasMatch() && digitsAndGroups.match(cellsAgain[i]).hasMatch()
                && QString(cells[i]).remove(QLatin1Char(' ')) == QString(cellsAgain[i]).remove(QLatin1Char(' ')));
        if (!same)
            return false;
    }
    return true;
}

// Worksheet fields belong to the worksheet that its flow opens and reopens (a page shown
// on its own starts a new one); the worksheet flows' own tests cover them.
// Controls that their page fills from other fields each time it shows: the claimants'
// names from the personal details, the exempt income rows of other items first, the
// e-mail address last verified (field 1489) in place of what was typed.
const QSet<QString> FilledOnShow = {QStringLiteral("7414/txtFullName"), QStringLiteral("7414/txtHalfName"),
                                    QStringLiteral("3142/grdTable"), QStringLiteral("313/edEmail"),
                                    QStringLiteral("314/edEmail"), QStringLiteral("327/edEmail")};

bool IsScratchField(int field)
{
    return (field >= 710 && field <= 750) || (field >= 1100 && field <= 1199);
}

void Leave()
{
    if (QWidget* focused = QApplication::focusWidget())
        QTest::keyClick(focused, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// Puts a value in as a user does: typed into edits, memos and grid cells, typed into
// or picked from combo boxes, ticked, chosen; then leaves the control.
void PutIn(QWidget* control, bool pick)
{
    control->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    if (auto* edit = qobject_cast<TTaxEdit*>(control)) {
        edit->selectAll();
        QTest::keyClicks(edit, TypedValue(edit));
    } else if (auto* combo = qobject_cast<TQarnComboBox*>(control)) {
        if (combo->count() == 0)
            return;
        const int item = combo->count() > 1 ? 1 : 0;
        if (pick) {
            combo->setCurrentIndex(item);
            emit combo->activated(item);
        } else {
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), combo->itemText(item));
        }
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        QTest::keyClicks(memo, QStringLiteral("A note"));
    } else if (qobject_cast<QarnGrid*>(control)) {
        if (QWidget* cell = QApplication::focusWidget())
            QTest::keyClicks(cell, QStringLiteral("7"));
    }
    Leave();
}

} // namespace ScreenContractTestUnit

// Whatever a user puts into a bound control of any page is stored, saved, opened again
// and shown again as it was.
TEST_F(ScreenContract, EveryBoundControlShowsAfterSaveAndOpenWhatTheUserPutIn)
{
    const QString tfn = QStringLiteral("123456782");
    QMap<QString, int> pageOfClass;
    const QList<int> pages = RegisteredPages(pageOfClass);
    DefaultAnswers answers;
    InstallDialogService(&answers);
    InstallModalRunner([](QDialog&) { return 0; });
    const QString path = InDocuments(QStringLiteral("CONTRACT.TAX"));

    QStringList lost;
    QList<int> notShown;
    int checked = 0;
    StartHost(pages.value(0, 0));
    for (const int page : pages) {
        FreeFields(true);
        InitFields();
        SetFieldStr(1, tfn);
        PrepareForShow(page);
        // Each page is shown from a page left without its checks.
        if (driver->Screen())
            host->UnloadChild(false);
        if (driver->Show(page) != page || !driver->Screen()) {
            notShown << page;
            continue;
        }
        const QList<QWidget*> controls = InputControls(driver->Screen());
        bool pick = false;
        for (QWidget* control : controls) {
            if (!control->isVisibleTo(driver->Screen()) || !control->isEnabled())
                continue;
            if (auto* edit = qobject_cast<TTaxEdit*>(control); edit && edit->isReadOnly())
                continue;
            if (qobject_cast<TQarnComboBox*>(control))
                pick = !pick;
            PutIn(control, pick);
        }
        // What the page shows once the user is done with it.
        QList<std::pair<QString, QString>> shown;
        for (QWidget* control : InputControls(driver->Screen()))
            shown.append({QStringLiteral("%1 (field %2)").arg(control->objectName()).arg(ControlTag(control)),
                          ShownValue(control)});

        // As the Save command does: an open worksheet is stored first.
        InterviewHost().StoreInterviewWorksheet();
        host->UnloadChild(true);
        try {
            SaveData(path, false, false);
        } catch (const std::exception& error) {
            lost << QStringLiteral("page %1: not saved: %2").arg(page).arg(QString::fromUtf8(error.what()));
            continue;
        }
        FreeFields(true);
        TypedTFN = tfn;
        ReturnLoaded = false;
        if (LoadData(path, false) != LoadResultOK) {
            lost << QStringLiteral("page %1: the saved return does not open").arg(page);
            continue;
        }
        driver->Show(page);
        const QList<QWidget*> again = InputControls(driver->Screen());
        if (again.size() != shown.size()) {
            lost << QStringLiteral("page %1: %2 bound controls, then %3").arg(page).arg(shown.size()).arg(again.size());
            continue;
        }
        for (qsizetype i = 0; i < again.size(); ++i) {
            if (IsScratchField(ControlTag(again[i]))
                || FilledOnShow.contains(QString::number(page) + QLatin1Char('/') + again[i]->objectName()))
                continue;
            ++checked;
            const QString now = ShownValue(again[i]);
            if (!SameValue(now, shown[i].second))
                lost << QStringLiteral("page %1, %2: put in \"%3\", shown after opening \"%4\"")
                            .arg(page)
                            .arg(shown[i].first, shown[i].second, now);
        }
    }
    InstallDialogService(&qarn::test::Dialogs());
    std::cout << "Bound controls checked: " << checked << "; pages not shown as themselves: " << notShown.size()
              << std::endl;
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " lost:\n" << lost.join(QLatin1Char('\n')).toStdString();
}

// Every amount column a user may type into, on every page as it shows, takes an amount: a
// column without its length refuses every text as having too many digits.
TEST_F(ScreenContract, EveryTypedAmountColumnOfEveryGridTakesAnAmount)
{
    QMap<QString, int> pageOfClass;
    const QList<int> pages = RegisteredPages(pageOfClass);
    DefaultAnswers answers;
    InstallDialogService(&answers);
    InstallModalRunner([](QDialog&) { return 0; });
    QStringList refused;
    StartHost(pages.value(0, 0));
    for (const int page : pages) {
        FreeFields(true);
        InitFields();
        PrepareForShow(page);
        if (driver->Screen())
            host->UnloadChild(false);
        if (driver->Show(page) != page || !driver->Screen())
            continue;
        for (QarnGrid* grid : driver->Screen()->findChildren<QarnGrid*>()) {
            for (int index = 0; index < grid->ColCount(); ++index) {
                auto* column = dynamic_cast<TTaxStringColumn*>(grid->Columns(index));
                // The cells a user can stand on and type into; the grid checks them when
                // they are left.
                if (!column || column->ColType() != ctNumeric || !column->Visible() || column->Width() <= 0 ||
                    column->ReadOnly() || column->Calculated())
                    continue;
                bool valid = true;
                // One digit: every column takes it, in every range the pages give.
                column->FormatAndValidate(QStringLiteral("1"), valid, false, 0);
                if (!valid)
                    refused << QStringLiteral("page %1 %2 column %3 \"%4\"")
                                   .arg(page)
                                   .arg(grid->objectName())
                                   .arg(index)
                                   .arg(column->Header().replace(QLatin1Char('\r'), QLatin1Char(' ')));
            }
        }
    }
    host->UnloadChild(false);
    InstallDialogService(&qarn::test::Dialogs());
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
}
