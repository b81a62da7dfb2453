// The contract every screen keeps: its class is named by the interview definition, each
// of its bound controls edits a field of a kind the control fits (and the same kind as
// every other screen gives that field), and its page shows and is left (by Back)
// without an error. The classes the definition names that nobody registers yet are
// printed; the list shrinks as screens arrive.
#include "ScreenFixture.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/WorksheetStore.h"
#include "shell/ScreenClasses.h"
#include "shell/ScreenRegistry.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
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
const QMap<int, QList<int>> AmountsBeforeShow = {{7702, {270}}, {6408, {270}}, {305, {3028}}};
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

using ScreenFixtureUnit::ScreenTest;
using ScreenContract = ScreenTest;

} // namespace ScreenContractTestUnit

using namespace ScreenContractTestUnit;

TEST_F(ScreenContract, EveryRegisteredScreenIsNamedShowsFitsItsFieldsAndLeavesCleanly)
{
    QMap<QString, int> pageOfClass; // lower-case qualified name -> first page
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

    int failedShows = 0;
    InterviewWindowHooks().MarkScreenNumberFailed = [&] { ++failedShows; };
    QMap<int, TFamily> kindOfField;
    QMap<int, QString> firstBinder;
    StartHost(pages.value(0, 0));
    for (const int page : pages) {
        SCOPED_TRACE("page " + std::to_string(page));
        const qsizetype errorsBefore = ReadLog().count(QStringLiteral("ERROR"));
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
