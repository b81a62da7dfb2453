// Every way off a page stores what is typed there as leaving its control stores it: a good
// entry in a typed edit, a grid cell or a combo box reaches the field and the saved file,
// a typed choice selects its item, and the autosave stores a good entry without a word
// and leaves a refused one out. A refused Back leaves the page, the history and the
// "came by Back" mark as they were.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/IndustryCodes.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/ShownPageStore.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace WaysOffPageScreensTestUnit {

using qarn::test::Dialogs;

constexpr int AwayPage = 7303;
constexpr int DaysPage = 6203;
constexpr int DaysField = 486;
constexpr int PaymentsPage = 6902;
constexpr int PaymentsField = 509;
constexpr int RulingPage = 1813;
constexpr int RulingTypeField = 724;
constexpr int VeteranPage = 5608;

// An entry typed into a real page, the focus left in its control.
struct TEntry {
    const char* kind;
    int page;
    int field;
    const char* typed;
    // What the field holds once the page has been left or stored.
    const char* stored;
};

const TEntry GoodEntries[] = {
    {"typed edit", DaysPage, DaysField, "200", "200"},
    {"typed edit", 201, GivenNameField, "Mary", "Mary"},
    {"grid cell", PaymentsPage, PaymentsField, "150", "150"},
    {"combo box", VeteranPage, VeteranCodeField, "v", "V"},
};

class WaysOffPageScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }
    // A new host in place of the one shown (none shown before is fine).
    void NewHost()
    {
        if (host) {
            driver.reset();
            delete host.data();
        }
    }
    // A new return over the personal details, with a file to be saved to.
    void FreshReturn()
    {
        FreeFields(true);
        InitFields();
        ScreenFixtureUnit::FillPersonalDetails();
        CurrentFileName = InDocuments(QStringLiteral("ways.tax"));
        Dialogs().Reset();
    }
    // The page shown afresh over the personal details, the return with a file to be saved
    // to; false when another page shows.
    bool ShowAfresh(int page)
    {
        FreshReturn();
        Go(page);
        QApplication::setActiveWindow(&window);
        return driver->Page() == page;
    }
    // The entry's page on a new host with the entry typed and not yet left; the return has
    // a file to be saved to.
    void TypeEntry(const TEntry& e)
    {
        NewHost();
        ASSERT_TRUE(ShowAfresh(e.page));
        const QString typed = QString::fromLatin1(e.typed);
        if (e.page == PaymentsPage) {
            auto* grid = Named<QarnGrid>("XGrid1");
            grid->SetCell(0, 1, QStringLiteral("15/08/2014"));
            grid->SetCell(1, 1, QStringLiteral("31/12/2014"));
            grid->FocusCell(2, 1);
            QTest::keyClicks(QApplication::focusWidget(), typed);
        } else if (e.page == RulingPage) {
            // The ruling's year and number are given; its type is typed last.
            auto* year = Named<TQarnComboBox>("cbxYear");
            year->setFocus(Qt::OtherFocusReason);
            year->setCurrentIndex(year->findText(QStringLiteral("2003")));
            TypeInto("edtPrRulingNumber", QStringLiteral("40B"));
            auto* type = Named<TQarnComboBox>("cbxType");
            type->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(QApplication::focusWidget(), typed);
        } else if (auto* combo = qobject_cast<TQarnComboBox*>(driver->Control(e.field))) {
            combo->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(QApplication::focusWidget(), typed);
        } else {
            driver->Type(e.field, typed);
        }
        ASSERT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
    }
    static QString Stored(const TEntry& e)
    {
        if (e.page == PaymentsPage) {
            const QStringList* rows = GetFieldLst(e.field);
            return rows && rows->size() > 2 ? rows->at(2) : QString();
        }
        const QString text = GetFieldStr(e.field);
        return text.isEmpty() && GetFieldVal(e.field) != 0 ? QString::number(GetFieldVal(e.field)) : text;
    }
};

} // namespace WaysOffPageScreensTestUnit

using namespace WaysOffPageScreensTestUnit;

TEST_F(WaysOffPageScreensTest, AGoodEntryIsStoredAndSavedByEveryWayOffThePage)
{
    const struct {
        const char* way;
        std::function<void()> leave;
        // The way writes the return file.
        bool saves;
    } ways[] = {
        {"Next by key", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier); }, false},
        {"a page-changing menu command", [this] { driver->Show(AwayPage); }, false},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, AwayPage); }, false},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, true},
        {"File > Exit", [] { TMenuCommands::ExitFileExecute(nullptr); }, false},
        {"the autosave", [] { SilentSave(); }, true},
    };
    for (const TEntry& e : GoodEntries) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << e.kind << " on " << e.page << " \"" << e.typed << "\", " << way.way);
            TypeEntry(e);
            way.leave();
            QApplication::processEvents();
            EXPECT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
            EXPECT_TRUE(Stored(e).startsWith(QLatin1String(e.stored))) << Stored(e).toStdString();
            if (way.saves) {
                ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
                EXPECT_TRUE(Stored(e).startsWith(QLatin1String(e.stored))) << "in the file: " << Stored(e).toStdString();
            }
        }
    }
}

TEST_F(WaysOffPageScreensTest, TheAutosaveLeavesTheTypingAsItWasAndARefusedEntryOut)
{
    // A good entry is stored, and the user types on where they were.
    TypeEntry(GoodEntries[0]);
    auto* days = driver->ControlAs<TTaxEdit>(DaysField);
    StoreCheckedShownPage();
    EXPECT_DOUBLE_EQ(GetFieldVal(DaysField), 200);
    EXPECT_EQ(QApplication::focusWidget(), days);
    EXPECT_EQ(days->text(), QStringLiteral("200"));
    EXPECT_EQ(days->cursorPosition(), 3);
    QTest::keyClick(days, Qt::Key_Backspace);
    QTest::keyClicks(days, QStringLiteral("5"));
    EXPECT_EQ(days->text(), QStringLiteral("205"));

    // A refused one stays out, with no message, and is refused when left.
    days->selectAll();
    QTest::keyClicks(days, QStringLiteral("366"));
    StoreCheckedShownPage();
    EXPECT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_DOUBLE_EQ(GetFieldVal(DaysField), 200);
    EXPECT_EQ(days->text(), QStringLiteral("366"));
    EXPECT_EQ(QApplication::focusWidget(), days);
    Dialogs().Answer(mrOk);
    driver->Show(AwayPage);
    EXPECT_EQ(driver->Page(), DaysPage);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Value must be between 0 and 365")});
    EXPECT_DOUBLE_EQ(GetFieldVal(DaysField), 200);

    // A typed choice naming no item is not emptied under the user's fingers.
    TypeEntry({"combo box", RulingPage, RulingTypeField, "p", "PR"});
    auto* type = Named<TQarnComboBox>("cbxType");
    type->lineEdit()->setText(QStringLiteral("Q"));
    StoreCheckedShownPage();
    EXPECT_EQ(type->Text(), QStringLiteral("Q"));
    EXPECT_TRUE(GetFieldStr(RulingTypeField).isEmpty());
}

TEST_F(WaysOffPageScreensTest, ARefusedBackKeepsTheHistoryAndTheMark)
{
    // 201 refuses a date of birth after the income year, whichever way it is left.
    ScreenFixtureUnit::FillPersonalDetails();
    Go(AwayPage);
    driver->Show(201);
    ASSERT_EQ(driver->Page(), 201);
    QApplication::setActiveWindow(&window);
    TypeInto("TaxEdit1", QString());
    driver->Type(DateOfBirthField, QStringLiteral("01/07/2015"));
    const int entries = HistoryList.Count();
    Dialogs().Answer(mrOk);
    PressBack();
    QApplication::processEvents();
    EXPECT_EQ(driver->Page(), 201);
    EXPECT_EQ(HistoryList.Count(), entries);
    EXPECT_FALSE(host->IsPreviousClicked);
    // Mended, a jump away still meets the forward checks, and the next page is recorded.
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    driver->Type(DateOfBirthField, QStringLiteral("01/07/1980"));
    driver->Show(AwayPage);
    EXPECT_EQ(driver->Page(), 201);
    EXPECT_EQ(Texts().value(0), QStringLiteral("Family name must be entered."));
    TypeInto("TaxEdit1", QStringLiteral("Citizen"));
    driver->Show(AwayPage);
    EXPECT_EQ(driver->Page(), AwayPage);
    EXPECT_EQ(HistoryList.GetCurrentPageIdx(), AwayPage);
}

TEST_F(WaysOffPageScreensTest, BackFrom203WithoutThePersonalDetailsInTheHistoryStillWorks)
{
    ScreenFixtureUnit::FillPersonalDetails();
    Go(AwayPage);
    driver->Show(203);
    ASSERT_EQ(driver->Page(), 203);
    ASSERT_EQ(HistoryList.Count(), 2);
    PressBack();
    QApplication::processEvents();
    EXPECT_EQ(driver->Page(), AwayPage);
    EXPECT_EQ(HistoryList.Count(), 1);
}

TEST_F(WaysOffPageScreensTest, ARefusedBackFrom203KeepsItsHistory)
{
    ScreenFixtureUnit::FillPersonalDetails();
    Go(AwayPage);
    driver->Show(201);
    driver->Show(203);
    ASSERT_EQ(driver->Page(), 203);
    QApplication::setActiveWindow(&window);
    const int entries = HistoryList.Count();
    ASSERT_EQ(entries, 3);
    // An area code without its number is refused on Back too.
    TypeInto("edAreaCode", QStringLiteral("02"));
    TypeInto("edPhoneNo", QString());
    Dialogs().Answer(mrOk);
    PressBack();
    QApplication::processEvents();
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(driver->Page(), 203);
    EXPECT_EQ(HistoryList.Count(), entries);
    EXPECT_EQ(HistoryList.GetCurrentPageIdx(), 203);
    EXPECT_FALSE(host->IsPreviousClicked);
}

TEST_F(WaysOffPageScreensTest, BackWithNowhereToGoKeepsTheHistory)
{
    // 201 at the foot of the history: from 203 Back finds no page before it and shows 203
    // again, with the history as it was, so that a later Back still goes back.
    ScreenFixtureUnit::FillPersonalDetails();
    Go(201);
    driver->Show(AwayPage);
    driver->Show(203);
    HistoryList.Clear();
    for (const int page : {201, AwayPage, 203})
        HistoryList.AddScreen(page);
    PressBack();
    QApplication::processEvents();
    EXPECT_EQ(driver->Page(), 203);
    EXPECT_EQ(HistoryList.Count(), 3);
    EXPECT_EQ(HistoryList.GetCurrentPageIdx(), 203);
    EXPECT_FALSE(host->IsPreviousClicked);
}

TEST_F(WaysOffPageScreensTest, AnEntryIsStoredInTheFormLeavingGivesIt)
{
    // The leave step of a way that keeps the focus (or stores before the page goes) formats
    // the entry and lays it out for typing again: the field takes the form Tab gives it.
    const std::function<void()> save = [] { TMenuCommands::SaveFileExecute(nullptr); };
    const std::function<void()> autosave = [] { SilentSave(); };
    const std::function<void()> back = [this] { PressBack(); };
    const std::function<void()> navigator = [] { TInterviewForm::Instance()->SelectItem(nullptr, AwayPage); };
    const std::function<void()> menu = [this] { driver->Show(AwayPage); };
    const struct {
        int page;
        const char* name;
        int field;
        const char* typed;
        const char* stored;
        // The worksheet page stores its record's fields by Save and Back; the autosave
        // writes nothing while a record is open.
        std::vector<std::pair<const char*, std::function<void()>>> ways;
    } cases[] = {
        {1746, "PPLVPPerc", 729, "50", "50.00%", {{"File > Save", save}, {"Back by mouse", back}}},
        {201, "TaxEdit4", TaxFileNumberField, "123456782", "123 456 782",
         {{"File > Save", save}, {"the autosave", autosave}, {"the navigator's pick", navigator},
          {"a page-changing menu command", menu}}},
    };
    for (const auto& c : cases) {
        for (const auto& [way, leave] : c.ways) {
            SCOPED_TRACE(testing::Message() << c.page << " " << c.name << ", " << way);
            ASSERT_TRUE(ShowAfresh(c.page));
            auto* edit = Named<TTaxEdit>(c.name);
            TypeInto(c.name, QString::fromLatin1(c.typed));
            leave();
            QApplication::processEvents();
            EXPECT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
            EXPECT_EQ(GetFieldStr(c.field).toStdString(), c.stored);
            // Still typed into, the entry stays laid out for typing.
            if (driver->Page() == c.page && QApplication::focusWidget() == edit)
                EXPECT_FALSE(edit->text().contains(QRegularExpression(QStringLiteral("[ %]")))) << edit->text().toStdString();
        }
    }
}

TEST_F(WaysOffPageScreensTest, AnEntryTheScreenRefusedOnTabIsRefusedByEveryLaterWayOff)
{
    // The screen's exit handler refuses the entry and keeps the focus; the entry is still
    // unchecked, so every later way off asks again, stays, and stores nothing.
    const struct {
        int page;
        const char* name;
        int field;
        const char* typed;
        const char* message;
    } cases[] = {
        {203, "edEmail", 2852, "Abc", "Enter a valid email address"},
        {203, "edMobile", MobilePhoneField, "1", "Your Australian mobile phone number should start with '04'"},
        {227, "TaxEdit1", 35, "1", "The Bank/State/Branch (BSB) number entered is invalid."},
    };
    const struct {
        const char* way;
        std::function<void()> leave;
        bool leaves;
    } ways[] = {
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, AwayPage); }, true},
        {"a page-changing menu command", [this] { driver->Show(AwayPage); }, true},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, false},
        {"the autosave", [] { SilentSave(); }, false},
    };
    for (const auto& c : cases) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << c.page << " " << c.name << ", " << way.way);
            // The page the last way kept holds the refused entry: it goes unstored.
            if (host && driver->Screen())
                host->UnloadChild(false);
            ASSERT_TRUE(ShowAfresh(c.page));
            Dialogs().Reset();
            Dialogs().Answer(mrOk);
            Dialogs().Answer(mrOk);
            auto* edit = Named<TTaxEdit>(c.name);
            TypeInto(c.name, QString::fromLatin1(c.typed));
            QTest::keyClick(edit, Qt::Key_Tab);
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), edit);
            ASSERT_TRUE(Texts().value(0).startsWith(QLatin1String(c.message))) << Texts().join('|').toStdString();
            way.leave();
            QApplication::processEvents();
            EXPECT_EQ(driver->Page(), c.page);
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_NE(GetFieldStr(c.field).toStdString(), c.typed);
            // The way that shows its reason shows the edit's own.
            for (const QString& text : Texts())
                EXPECT_TRUE(text.startsWith(QLatin1String(c.message))) << text.toStdString();
            // The autosave says nothing.
            Dialogs().Reset();
        }
    }
}

TEST_F(WaysOffPageScreensTest, TheLowValuePoolIsWorkedOutByEveryWayOffItsClosingBalance)
{
    // The pool's closing balance brought forward: its leave step works out the pool, by
    // Tab as by Save, which keeps the page (and, a worksheet being open, saves nothing).
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        if (host && driver->Screen())
            host->UnloadChild(false);
        ASSERT_TRUE(ShowAfresh(1749));
        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        TypeInto("TaxEdit2", QStringLiteral("123"));
        way.leave();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(GetFieldVal(720), 123);
        EXPECT_DOUBLE_EQ(GetFieldVal(723), 46);
        EXPECT_DOUBLE_EQ(GetFieldVal(724), 77);
        Dialogs().Reset();
    }
}

// An answer a page works out from its controls (whether refund details were given, the
// overseas day totals, the surcharge days not liable) is stored by every way off, as the
// controls themselves are.
TEST_F(WaysOffPageScreensTest, AnAnswerWorkedOutFromThePageIsStoredByEveryWayOff)
{
    const struct {
        int page;
        std::function<void()> prepare;
        std::vector<std::pair<int, QString>> typed;
        std::function<bool()> stored;
    } pages[] = {
        {227, [] { SetFieldChecked(33); },
         {{BsbField, QStringLiteral("062000")}, {AccountNumberField, QStringLiteral("12345678")},
          {AccountNameField, QStringLiteral("J Citizen")}},
         [] { return FieldChecked(34) && !FieldChecked(33); }},
        {6215, [] {}, {{454, QStringLiteral("30")}},
         [] { return GetFieldVal(424) == 30 && GetFieldVal(430) == 0; }},
        {7506, [] { SetFieldChecked(2669); }, {{2994, QStringLiteral("100")}}, [] { return GetFieldVal(117) == 100; }},
    };
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Next by key", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier); }},
        {"a page-changing menu command", [this] { driver->Show(AwayPage); }},
        {"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, AwayPage); }},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
        {"the autosave", [] { SilentSave(); }},
    };
    for (const auto& page : pages) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << "page " << page.page << ", " << way.way);
            NewHost();
            FreshReturn();
            page.prepare();
            Go(page.page);
            QApplication::setActiveWindow(&window);
            ASSERT_EQ(driver->Page(), page.page);
            for (const auto& [field, text] : page.typed)
                driver->Type(field, text);
            way.leave();
            QApplication::processEvents();
            EXPECT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
            EXPECT_TRUE(page.stored());
        }
    }
}

// An item amount a page works out from its table (or the code of the activity picked) is
// the one Next gives, whichever way the page is left after a row was typed.
TEST_F(WaysOffPageScreensTest, ATablesItemAmountsAreTheOnesNextGivesByEveryWayOff)
{
    InitialiseItemsBusinessAct();
    const QString activity = ItemsBusinessAct().at(0).Description;
    const struct {
        int page;
        QStringList row; // typed into the page's table; on 1611 the activity picked
        std::vector<int> fields;
    } pages[] = {
        {1611, {activity}, {984, 2128}},
        {1612, {"51824753556", "Acme", "V", "1000", "100"}, {131, 388, 261, 390, 157, 389}},
        {1613, {"Acme", "700"}, {264}},
        {1614, {"Tools", "O", "90"}, {284, 372}},
        {2502, {"Bonus", "250"}, {428, 431, 200}},
        {4702, {"", "", "", "", "", "60"}, {211}},
        {5002, {"Share fees", "IT5", "80"}, {217, 215, 462}},
        {5902, {"Scheme", "300"}, {2428}},
        {6002, {"Offset", "40"}, {2897, 2898}},
    };
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Next by mouse", [this] { driver->Press(QStringLiteral("btnNext")); }},
        {"a page-changing menu command", [this] { driver->Show(AwayPage); }},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
        {"the autosave", [] { SilentSave(); }},
    };
    for (const auto& page : pages) {
        QStringList canonical;
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << "page " << page.page << ", " << way.way);
            NewHost();
            FreshReturn();
            // Item 20's foreign pension whose purchase price page 4702 asks for.
            if (page.page == 4702)
                SetFieldLst(442, new QStringList{QStringLiteral("Pension"), QStringLiteral("P"), QStringLiteral("1000"),
                                                 QStringLiteral("100"), QStringLiteral("0"), QString()});
            Go(page.page);
            QApplication::setActiveWindow(&window);
            ASSERT_EQ(driver->Page(), page.page);
            if (page.page == 1611) {
                Choose("cbxBusinessActivity", page.row[0]);
            } else {
                auto* grid = driver->Screen()->findChild<QarnGrid*>();
                ASSERT_TRUE(grid);
                for (int column = 0; column < page.row.size(); ++column) {
                    if (page.row[column].isEmpty())
                        continue;
                    grid->FocusCell(column, 1);
                    QTest::keyClicks(QApplication::focusWidget(), page.row[column]);
                }
            }
            way.leave();
            QApplication::processEvents();
            EXPECT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
            QStringList stored;
            for (const int field : page.fields) {
                const QStringList* list = GetFieldLst(field);
                stored << QStringLiteral("%1=%2").arg(field).arg(list ? list->join(QLatin1Char('|')) : GetFieldAll(field));
            }
            if (canonical.isEmpty())
                canonical = stored;
            EXPECT_EQ(stored.join(QLatin1Char(' ')).toStdString(), canonical.join(QLatin1Char(' ')).toStdString());
        }
    }
}

// What a page works out from what it shows (a table's totals and its part of the CGT
// schedule, the categories or event kinds ticked, the schedule lines of two amounts) is
// the one Next gives by every way off, and the file saved holds it.
TEST_F(WaysOffPageScreensTest, WhatAPageWorksOutFromItsEntriesIsTheOneNextGivesByEveryWayOff)
{
    const auto typeRow = [this](const QStringList& cells) {
        auto* grid = driver->Screen()->findChild<QarnGrid*>();
        ASSERT_TRUE(grid);
        for (int column = 0; column < cells.size(); ++column) {
            if (cells[column].isEmpty())
                continue;
            grid->FocusCell(column, 1);
            QTest::keyClicks(QApplication::focusWidget(), cells[column]);
        }
        grid->FocusCell(0, 1);
    };
    const auto tick = [this](const char* name) {
        auto* box = Named<QCheckBox>(name);
        ASSERT_TRUE(box);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
    };
    const auto inWorksheet = [](int kind, int field) {
        CreateWorksheet(kind, 1);
        const QString value = GetFieldAll(field);
        FreeWorksheet(kind, 1);
        return value;
    };
    const struct {
        int page;
        std::function<void()> prepare;
        std::function<void()> enter;
        std::vector<int> fields;
        // Fields of the CGT schedule worksheets (kind, field).
        std::vector<std::pair<int, int>> scheduleFields = {};
    } pages[] = {
        {2019, [] {}, [&] { typeRow({"Trust", "100", "200", "300"}); }, {3029, 3034, 3035, 3036}, {{2224, 717}}},
        {2104,
         [] {
             SetFieldLst(801, new QStringList{"Shop", "", "3000", "", "", "", "", "1201", "0"});
         },
         [&] { typeRow({"", "", "", "", "1000"}); }, {1578}, {{2224, 737}, {2224, 741}}},
        {2110,
         [] {
             SetFieldLst(2873, new QStringList{"S", "Yes, as a seller", "", "", "", ""});
         },
         [&] {
             driver->WaitForAfterShow();
             typeRow({"", "", "3", "1", "10000", "2500"});
         },
         {2873}, {{469, 1186}, {2224, 1104}, {2224, 1107}}},
        {2125, [] {}, [&] { tick("ceShares"); }, {2611}},
        {2317, [] {}, [this] { driver->Type(1396, QStringLiteral("500")); driver->Type(1397, QStringLiteral("50")); },
         {2179}},
        {2604, [] {}, [&] { tick("category2CheckBox"); }, {552}},
        {3172, [] {}, [&] { typeRow({"Support", "300"}); }, {2685}},
    };
    const struct {
        const char* way;
        std::function<void()> leave;
        bool saves;
    } ways[] = {
        {"Next by mouse", [this] { driver->Press(QStringLiteral("btnNext")); }, false},
        {"a page-changing menu command", [this] { driver->Show(AwayPage); }, false},
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, true},
        {"the autosave", [] { SilentSave(); }, true},
    };
    for (const auto& page : pages) {
        QString canonical;
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << "page " << page.page << ", " << way.way);
            NewHost();
            FreshReturn();
            QFile::remove(CurrentFileName);
            page.prepare();
            Go(page.page);
            QApplication::setActiveWindow(&window);
            ASSERT_EQ(driver->Page(), page.page);
            page.enter();
            way.leave();
            QApplication::processEvents();
            EXPECT_TRUE(Dialogs().Shown().isEmpty()) << Texts().join('|').toStdString();
            const auto stored = [&] {
                QStringList texts;
                for (const int field : page.fields) {
                    const QStringList* list = GetFieldLst(field);
                    texts << QStringLiteral("%1=%2").arg(field).arg(list ? list->join(QLatin1Char('|')) : GetFieldAll(field));
                }
                for (const auto& [kind, field] : page.scheduleFields)
                    texts << QStringLiteral("%1.%2=%3").arg(kind).arg(field).arg(inWorksheet(kind, field));
                return texts.join(QLatin1Char(' '));
            };
            const QString now = stored();
            if (canonical.isEmpty())
                canonical = now;
            EXPECT_EQ(now.toStdString(), canonical.toStdString());
            if (!way.saves)
                continue;
            ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(CurrentFileName), LoadResultOK);
            EXPECT_EQ(stored().toStdString(), canonical.toStdString()) << "in the file reopened";
        }
    }
}
