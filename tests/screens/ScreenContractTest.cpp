// The contract every screen keeps: its class is named by the interview definition, each
// of its bound controls edits a field of a kind the control fits (and the same kind as
// every other screen gives that field), and its page shows and is left (by Back)
// without an error. The classes the definition names that nobody registers yet are
// printed; the list shrinks as screens arrive.
#include "PageSweep.h"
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

using PageSweepUnit::DefaultAnswers;
using PageSweepUnit::InputControls;
using PageSweepUnit::PrepareForShow;
using PageSweepUnit::PutIn;
using PageSweepUnit::RegisteredPages;
using PageSweepUnit::ShownValue;
using PageSweepUnit::TextsBeforeShow;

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
