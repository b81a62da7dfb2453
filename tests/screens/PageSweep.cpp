#include "PageSweep.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxFormatRules.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/XGrid.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/ReturnFile.h"
#include "core/Folders.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"
#include "QarnFramework/Common/RunTime.h"
#include "online/ZltPrep.h"
#include "shell/ScreenClasses.h"
#include "shell/ScreenRegistry.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtWidgets/QButtonGroup>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>

#include <pugixml.hpp>

namespace PageSweepUnit {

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
// (5601: a government pension, which leads to the seniors and pensioners offset.)
const QMap<int, QList<int>> AmountsBeforeShow = {{7702, {270}}, {6408, {270}}, {305, {3028}}, {6237, {479}},
                                                 {5601, {67}}};
// And for texts (6103, 6408: the spouse's family name).
extern const QMap<int, std::pair<int, const char*>> TextsBeforeShow;
const QMap<int, std::pair<int, const char*>> TextsBeforeShow = {{6103, {262, "Citizen"}}, {6408, {262, "Citizen"}},
                                                                 // 7001: a taxpayer under 18 at the end of the year.
                                                                 {7001, {27, "01/01/2000"}}};
// Pages shown only to a taxpayer with a spouse, as the personal details pages store one
// for the whole year (228: the consent for the spouse's debt; 6101: the contributions for
// a spouse; 7701: the spouse's details again).
const QSet<int> SpouseBeforeShow = {228, 6101, 7701};
// Pages shown only once a pre-fill run was tried (324: its outcome, one row a kind of
// data), with the outcome the run stored for each kind.
const QMap<int, QList<std::pair<const char*, const char*>>> DownloadBeforeShow = {
    {324, {{"DINB", "1"}, {"BI", "3"}, {"HELP", "4"}}}};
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

// Pages whose list only switches between records an earlier page made, two of them here
// as that page stores them: 7806 the joint income groups of 7805 (with the return's
// dividends and their deductions to split), 7814 the partnerships of 7813 whose income
// is from a business, their deductions linked (with the return's partnership deductions).
struct TMadeEarlier {
    int kind;
    QList<int> boxes;
    QList<std::pair<int, int>> amounts;
    QList<std::pair<int, int>> returnAmounts;
};
const QMap<int, TMadeEarlier> RecordsMadeEarlier = {
    {7806, {2023, {}, {{712, 100}}, {{75, 1000000}, {2686, 1000000}}}},
    {7814, {2064, {715, 721}, {{711, 1000}, {714, 1000}}, {{820, 1000000}, {2820, 1000000}}}}};
const char* const MadeEarlierTitles[] = {"Bank", "Shares"};

// Answers that tell the user the page's worksheet is not needed and refuse every way on
// (2902: a trustee of a deceased estate declares the payment on the trust's return).
const QSet<QString> EndsTheWorksheet = {QStringLiteral("TrusteeOfDeceasedRB")};

bool IsTestScreen(const QString& qualifiedName)
{
    return qualifiedName.startsWith(QLatin1String("TestQn"), Qt::CaseInsensitive);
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

QList<int> EveryPageOfARegisteredScreen()
{
    QList<int> pages;
    for (int page = 0; page <= TScreenItem::MaxPageIndex; ++page) {
        const TScreenItem* item = TScreenItem::FindByPageIndex(page);
        if (!item)
            continue;
        const QString name = item->ScreenType().toLower();
        if (!IsTestScreen(name) && !NotPages.contains(name) && TScreenClasses::Find(name))
            pages.append(page);
    }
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
    if (SpouseBeforeShow.contains(page)) {
        SetFieldStr(262, QStringLiteral("Citizen"));
        SetFieldStr(265, QStringLiteral("01/01/1970"));
        SetFieldChecked(266);
    }
    if (DownloadBeforeShow.contains(page)) {
        const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
        for (const TQarnXMLNode& item : config->FindNode(QStringLiteral("Prefill")).Children(QStringLiteral("DataItem")))
            for (const auto& [id, status] : DownloadBeforeShow[page])
                if (item.Attribute(QStringLiteral("id")) == QLatin1String(id)) {
                    pugi::xml_node raw = item.Raw();
                    // The run keeps the service's message for a kind it could not download.
                    const char* message = QLatin1String(status) == QLatin1String("4") ? "The service is not available." : "";
                    for (const auto& [name, value] : {std::pair{"prefillStatus", status}, std::pair{"errorMessage", message}}) {
                        pugi::xml_attribute attribute = raw.attribute(name);
                        if (!attribute)
                            attribute = raw.append_attribute(name);
                        attribute.set_value(value);
                    }
                }
        saveXMLScreenConfig(*config);
        SetPrePoplastAttemptedDateTime(EncodeDate(2015, 7, 3));
    }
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
    if (RecordsMadeEarlier.contains(page)) {
        const TMadeEarlier& made = RecordsMadeEarlier[page];
        for (const auto& [field, amount] : made.returnAmounts)
            SetFieldVal(field, amount);
        int number = 0;
        for (const char* title : MadeEarlierTitles) {
            CreateWorksheet(made.kind, ++number);
            SetFieldStr(WorksheetTitleField, QLatin1String(title));
            for (const int box : made.boxes)
                SetFieldChecked(box);
            for (const auto& [field, amount] : made.amounts)
                SetFieldVal(field, amount);
            FreeWorksheet(made.kind, number);
        }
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

int DefaultAnswers::MessageDlg(const MessageBoxRequest& request)
{
    shown.append(request.text);
    return ResultOf(request.defaultButton);
}

// A text edit that takes digits and no letters (an ownership percentage, a code): a
// number it takes whole.
bool TakesDigitsOnly(const TTaxEdit* edit)
{
    const TValidChars& chars = edit->ValidCharSet();
    using TaxFormatRules::InSet;
    return chars.any() && InSet(chars, QLatin1Char('5')) && !InSet(chars, QLatin1Char('a'))
        && !InSet(chars, QLatin1Char('A'));
}

QString TypedValue(const TTaxEdit* edit, int variant)
{
    if (edit->NumericType() == ntNone && TakesDigitsOnly(edit))
        return QStringLiteral("50");
    if (variant != 0) {
        switch (edit->NumericType()) {
        case ntCurrency: return QStringLiteral("5678");
        case ntCurrencyCnt:
        case ntDec2: return QStringLiteral("56.78");
        case ntDecimals4: return QStringLiteral("5.6789");
        // Shares of a whole, which pages add up to 100.
        case ntPercentage: return QStringLiteral("50");
        case ntNumeric: return QStringLiteral("34");
        case ntDate: return QStringLiteral("15/08/2014");
        case ntPhone: return QStringLiteral("0388887777");
        case ntPCode: return QStringLiteral("3000");
        case ntTFN:
        case ntABN:
        case ntMedicare: break;
        default: return QStringLiteral("ef@gh.com");
        }
    }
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

void Leave()
{
    if (QWidget* focused = QApplication::focusWidget())
        QTest::keyClick(focused, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// Puts a value in as a user does: typed into edits, memos and grid cells, typed into
// or picked from combo boxes, ticked, chosen; then leaves the control.
void PutIn(QWidget* control, bool pick, int variant)
{
    control->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    if (auto* edit = qobject_cast<TTaxEdit*>(control)) {
        edit->selectAll();
        QTest::keyClicks(edit, TypedValue(edit, variant));
    } else if (auto* combo = qobject_cast<TQarnComboBox*>(control)) {
        if (combo->count() == 0)
            return;
        const int item = std::min(combo->count() - 1, variant == 0 ? 1 : 2);
        if (pick) {
            combo->setCurrentIndex(item);
            emit combo->activated(item);
        } else {
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), combo->itemText(item));
        }
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        // The second set leaves the boxes as they are and its radios are clicked in the
        // other order (by the caller), so that the two differ.
        if (variant != 0 && qobject_cast<QCheckBox*>(control))
            return Leave();
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        QTest::keyClicks(memo, QStringLiteral("A note"));
    } else if (qobject_cast<QarnGrid*>(control)) {
        if (QWidget* cell = QApplication::focusWidget())
            QTest::keyClicks(cell, QStringLiteral("7"));
    }
    Leave();
}

QWidget* FindOnPage(QWidget* screen, const TPlace& place)
{
    if (!screen)
        return nullptr;
    int seen = 0;
    for (QWidget* control : screen->findChildren<QWidget*>())
        if (control->objectName() == place.first && seen++ == place.second)
            return control;
    return nullptr;
}

bool PutInAnswers(const TShownPage& shown, const QList<TPlace>& answers)
{
    for (const TPlace& place : answers) {
        QWidget* screen = shown();
        QWidget* control = FindOnPage(screen, place);
        if (!control || !control->isEnabled() || !control->isVisibleTo(screen))
            return false;
        PutIn(control, true, 0);
        QCoreApplication::processEvents();
        if (!shown())
            return false;
    }
    return true;
}

void AnswerInTurn(const TShownPage& shown, const std::function<void(const QList<TPlace>&)>& reached)
{
    QList<TPlace> answered;
    QSet<QString> tried;
    for (int round = 0; round < 64; ++round) {
        QWidget* screen = shown();
        if (!screen)
            return;
        QWidget* next = nullptr;
        TPlace answer;
        QMap<QString, int> seen;
        for (QWidget* control : screen->findChildren<QWidget*>()) {
            const int ordinal = seen[control->objectName()]++;
            if (control->objectName().isEmpty() || IsInsideGrid(control) || !control->isVisibleTo(screen)
                || !control->isEnabled())
                continue;
            auto* combo = qobject_cast<TQarnComboBox*>(control);
            if (!qobject_cast<QCheckBox*>(control) && !qobject_cast<QRadioButton*>(control)
                && !(combo && combo->count() > 0))
                continue;
            const QString key = QStringLiteral("%1/%2").arg(control->objectName()).arg(ordinal);
            if (tried.contains(key))
                continue;
            tried.insert(key);
            next = control;
            answer = {control->objectName(), ordinal};
            break;
        }
        if (!next)
            return;
        answered << answer;
        PutIn(next, true, 0);
        QCoreApplication::processEvents();
        if (!shown())
            return;
        reached(answered);
    }
}

QList<QWidget*> UserControls(QWidget* screen)
{
    QList<QWidget*> controls;
    for (QWidget* control : screen->findChildren<QWidget*>()) {
        if (IsInsideGrid(control) || control->objectName().isEmpty())
            continue;
        if (auto* radio = qobject_cast<TTaxRadioButton*>(control); radio && radio->isHidden())
            continue;
        if (qobject_cast<TTaxEdit*>(control) || qobject_cast<TQarnComboBox*>(control)
            || qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)
            || qobject_cast<QarnGrid*>(control) || qobject_cast<QPlainTextEdit*>(control))
            controls.append(control);
    }
    return controls;
}

TSnapshot Snap(QWidget* screen)
{
    TSnapshot snapshot;
    if (!screen)
        return snapshot;
    for (QWidget* control : UserControls(screen)) {
        QString value = ShownValue(control);
        if (auto* combo = qobject_cast<TQarnComboBox*>(control))
            value += QStringLiteral(" [item %1]").arg(combo->currentIndex());
        auto* edit = qobject_cast<TTaxEdit*>(control);
        const bool answerable = control->isEnabled() && control->isVisibleTo(screen)
            && control->focusPolicy() != Qt::NoFocus && !(edit && edit->isReadOnly());
        snapshot.append({control->objectName(), value, control->isEnabled(), control->isVisibleTo(screen), answerable});
    }
    return snapshot;
}

QString Describe(const TShown& shown)
{
    return QStringLiteral("\"%1\"%2%3")
        .arg(shown.value, shown.enabled ? QString() : QStringLiteral(" disabled"),
             shown.visible ? QString() : QStringLiteral(" hidden"));
}

void FillPage(QWidget* screen, int variant)
{
    QSet<QObject*> groupsDone;
    bool pick = false;
    int amounts = 0;
    QList<QPointer<QWidget>> controls;
    for (QWidget* control : UserControls(screen))
        controls.append(control);
    for (QWidget* control : controls) {
        // A handler may have rebuilt the page.
        if (!control)
            continue;
        // What a user cannot reach is not put in: hidden, disabled, read-only or out of the
        // focus chain (the information fields).
        if (!control->isVisibleTo(screen) || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
            continue;
        if (auto* edit = qobject_cast<TTaxEdit*>(control); edit && edit->isReadOnly())
            continue;
        // A grid's rows are typed by the grid tests: a row the sweep half fills would hold the
        // page.
        if (qobject_cast<QarnGrid*>(control))
            continue;
        if (EndsTheWorksheet.contains(control->objectName()))
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            QObject* group = radio->group() ? static_cast<QObject*>(radio->group()) : radio->parentWidget();
            if (variant != 0 && groupsDone.contains(group))
                continue;
            groupsDone.insert(group);
        }
        if (qobject_cast<TQarnComboBox*>(control))
            pick = !pick;
        // Amounts fall down the page, so that a proceeds exceeds its costs and a total its
        // parts.
        if (auto* edit = qobject_cast<TTaxEdit*>(control); edit && edit->NumericType() == ntCurrency) {
            edit->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            edit->selectAll();
            QTest::keyClicks(edit, QString::number((variant == 0 ? 90000 : 80000) - 100 * amounts++));
            Leave();
            continue;
        }
        PutIn(control, pick, variant);
    }
}

void TPageSweepTest::SetUp()
{
    ScreenTest::SetUp();
    InstallDialogService(&answers);
    InstallModalRunner([](QDialog&) { return 0; });
}

void TPageSweepTest::TearDown()
{
    InstallDialogService(&qarn::test::Dialogs());
    ScreenTest::TearDown();
}

void TPageSweepTest::UnloadShown()
{
    if (host && driver->Screen())
        host->UnloadChild(false);
}

bool TPageSweepTest::ShowFromStore(int page, int away, const QString& fileName)
{
    CurrentFileName = InDocuments(fileName);
    HistoryList.Clear();
    HistoryList.AddScreen(away);
    answers.shown.clear();
    Go(page);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&window);
    return driver->Page() == page && driver->Screen();
}

void PrepareSweptStore(int page)
{
    QDir documents(GetMyDocumentsDir());
    for (const QString& name : documents.entryList({QStringLiteral("*.TAX"), QStringLiteral("*.BAK")}, QDir::Files))
        documents.remove(name);
    FreeFields(true);
    InitFields();
    ScreenFixtureUnit::FillPersonalDetails();
    PrepareForShow(page);
}

QMap<int, QString> SweptFields()
{
    static const QRegularExpression groupBlank(QStringLiteral("(?<=\\d) (?=\\d)"));
    QMap<int, QString> fields;
    for (int field = 1; field <= MaxFieldNumber; ++field)
        if (!IsNULL(field))
            fields.insert(field, QString::number(int(FieldType(field) == dtSmallStr ? dtString : FieldType(field))) +
                                     QLatin1Char(':') + GetFieldAll(field).remove(groupBlank));
    return fields;
}

QMap<int, QString> ChangedFields(const QMap<int, QString>& before, const QMap<int, QString>& after)
{
    QMap<int, QString> changed;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it)
        if (before.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (!after.contains(it.key()))
            changed.insert(it.key(), QStringLiteral("(empty)"));
    return changed;
}

QStringList LodgedLines()
{
    QStringList lines;
    try {
        PrepZlt();
        if (const QStringList* zlt = GetFieldLst(ZltTextField))
            lines = *zlt;
    } catch (const std::exception& error) {
        lines << QStringLiteral("(no lodgment text: %1)").arg(QString::fromUtf8(error.what()));
    }
    ClearField(ZltTextField);
    return lines;
}

} // namespace PageSweepUnit
