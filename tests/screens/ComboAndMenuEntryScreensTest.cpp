// Entries by the ways besides typing into a plain edit, through real pages, each compared
// with the keys typed and Tab: a combo box's open list, arrows, mouse, Backspace and
// context menu (page 203's state); the typed edit's context-menu Delete, Cut and Undo
// (page 2602, whose key-up handler works out field 543 and the lodged ^CZF line); and a
// paste whose characters the edit or cell does not take (pages 6502, 201 and 4002).
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "online/ZltPrep.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TextEntry.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace ComboAndMenuEntryScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

constexpr int StateField = 14;
constexpr int PostcodeField = 15;
const QString InvalidChars = QStringLiteral("Result contains invalid characters");

class ComboAndMenuEntryScreensTest : public ScreenTest {
protected:
    QStringList TakeTexts()
    {
        const QStringList shown = Texts();
        qarn::test::Dialogs().Reset();
        return shown;
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }

    // The lodged line of the tag, built from the store as a lodgment builds it.
    static QString LodgedLine(const QString& tag)
    {
        PrepZlt();
        const QStringList* lines = GetFieldLst(ZltTextField);
        if (!lines)
            return QString();
        for (const QString& line : *lines)
            if (line.startsWith(QLatin1Char('^') + tag))
                return line;
        return QString();
    }
};

// Page 203's state box showing the start (empty: nothing chosen), with the postcode typed
// and the address answered when a state is to be stored, and the focus in the box with
// its text selected, as a user tabbing into it finds it.
struct TStateCase {
    const char* way;
    const char* start;
    std::function<void(TQarnComboBox*)> enter;
    const char* stored;
    int edits; // how often the box raises its change
};

} // namespace ComboAndMenuEntryScreensTestUnit

using namespace ComboAndMenuEntryScreensTestUnit;

// What the state box shows when it is left is what Next stores, by every way of choosing,
// and each change is raised once.
TEST_F(ComboAndMenuEntryScreensTest, TheStateShownIsTheStateStoredByEveryWay)
{
    using qarn::test::ChooseFromContextMenu;
    const auto typed = [](const char* keys) { return [keys](TQarnComboBox* box) { QTest::keyClicks(box, keys); }; };
    const auto typedIntoOpenList = [](const char* keys) {
        return [keys](TQarnComboBox* box) {
            QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
            ASSERT_TRUE(box->IsDroppedDown());
            QTest::keyClicks(box->view(), keys);
            QTest::keyClick(box->view(), Qt::Key_Return);
            EXPECT_FALSE(box->IsDroppedDown());
        };
    };
    const TStateCase cases[] = {
        // The canonical way: the letters typed, then Tab.
        {"typed", "", typed("t"), "TAS", 1},
        {"typed over a state", "NSW", typed("q"), "QLD", 1},
        // Typing deselects: Enter then takes the typed text's match, not the line the list
        // showed as chosen before.
        {"typed into the open list, Enter", "", typedIntoOpenList("t"), "TAS", 2},
        {"typed over a state into the open list, Enter", "NSW", typedIntoOpenList("q"), "QLD", 2},
        {"typed over another into the open list, Enter", "QLD", typedIntoOpenList("v"), "VIC", 2},
        // Typed over the state shown, a text that is no state gives it back, and says so.
        {"a text that is no state, Enter", "NSW", typedIntoOpenList("x"), "NSW", 2},
        // A line reached in the open list is the one Enter takes.
        {"the open list's arrows, Enter", "NSW",
         [](TQarnComboBox* box) {
             QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
             QTest::keyClick(box->view(), Qt::Key_Down);
             QTest::keyClick(box->view(), Qt::Key_Return);
         },
         "NT", 1},
        {"Enter on the line the open list shows chosen", "NSW",
         [](TQarnComboBox* box) {
             QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
             QTest::keyClick(box->view(), Qt::Key_Return);
         },
         "NSW", 0},
        // Alt+Down closes the list and chooses nothing: the typed text is left to match.
        {"typed into the open list, closed by Alt+Down", "",
         [](TQarnComboBox* box) {
             QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
             QTest::keyClicks(box->view(), "t");
             QTest::keyClick(box->view(), Qt::Key_Down, Qt::AltModifier);
             EXPECT_FALSE(box->IsDroppedDown());
             EXPECT_EQ(box->Text(), "TAS");
             // The offscreen platform may leave no window active once the list has closed;
             // the desktop gives the focus back to the box.
             if (QApplication::focusWidget() != box) {
                 QApplication::setActiveWindow(box->window());
                 box->setFocus(Qt::ActiveWindowFocusReason);
             }
         },
         "TAS", 1},
        {"the arrows", "NSW", [](TQarnComboBox* box) { QTest::keyClick(box, Qt::Key_Down); }, "NT", 1},
        {"a mouse pick", "NSW",
         [](TQarnComboBox* box) { ASSERT_TRUE(qarn::test::PickLine(box, qarn::test::TPickWay::Mouse, 0, {}, 6)); },
         "VIC", 1},
        {"the menu's Paste", "",
         [](TQarnComboBox* box) {
             QGuiApplication::clipboard()->setText(QStringLiteral("v"));
             ChooseFromContextMenu(box->lineEdit(), QStringLiteral("&Paste"));
         },
         "VIC", 1},
        // Removed, the whole entry goes, as the Backspace key takes it.
        {"Backspace", "NSW", [](TQarnComboBox* box) { QTest::keyClick(box, Qt::Key_Backspace); }, "", 1},
        {"Delete", "NSW", [](TQarnComboBox* box) { QTest::keyClick(box, Qt::Key_Delete); }, "", 1},
        {"the menu's Delete", "NSW",
         [](TQarnComboBox* box) { ChooseFromContextMenu(box->lineEdit(), QStringLiteral("Delete")); }, "", 1},
        {"the menu's Cut", "NSW",
         [](TQarnComboBox* box) {
             ChooseFromContextMenu(box->lineEdit(), QStringLiteral("Cu&t"));
             EXPECT_EQ(QGuiApplication::clipboard()->text(), "NSW");
         },
         "", 1},
    };
    for (const TStateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.way << " from \"" << c.start << "\"");
        // Page 204, reached by the last case, is let go unchecked.
        if (host)
            host->UnloadChild(false);
        Go(203);
        ASSERT_EQ(driver->Page(), 203);
        EmptyShownPage();
        auto* box = driver->ControlAs<TQarnComboBox>(StateField);
        ASSERT_NE(box, nullptr);
        if (*c.start)
            Choose("cbxState", QLatin1String(c.start));
        if (*c.stored)
            driver->Type(PostcodeField, QStringLiteral("2000"));
        auto* unchanged = Named<TTaxCheckBox>("cbChangedAddressNo");
        ASSERT_NE(unchanged, nullptr);
        if (!unchanged->isChecked())
            QTest::mouseClick(unchanged, Qt::LeftButton, {}, QPoint(5, 5));
        box->setFocus(Qt::TabFocusReason);
        box->lineEdit()->selectAll();
        int edits = 0;
        const QMetaObject::Connection counted =
            QObject::connect(box, &TQarnComboBoxBase::Edited, [&edits] { ++edits; });
        const bool refused = QLatin1String(c.way).startsWith(QLatin1String("a text that is no state"));
        if (refused)
            qarn::test::Dialogs().Answer(mrOk);
        c.enter(box);
        if (refused)
            EXPECT_EQ(TakeTexts(), QStringList{QStringLiteral("\"x\" is not one of the choices in this list. The choice "
                                                              "shown before, \"NSW\", is kept.")});
        QObject::disconnect(counted);
        EXPECT_EQ(edits, c.edits);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(box->Text(), c.stored) << "what the box shows once left";
        Next();
        EXPECT_EQ(driver->Page(), 204);
        EXPECT_EQ(GetFieldStr(StateField), c.stored);
        EXPECT_TRUE(TakeTexts().isEmpty());
    }
}

// Removing the deduction of page 2602 (income 10000, deductions 2000) by every way gives
// what the Delete key gives: the box empty, 543 at 10000 as soon as it is removed, stored
// so by Next and lodged so; the menu's Undo puts the deduction back and 543 with it.
TEST_F(ComboAndMenuEntryScreensTest, ADeductionRemovedByAnyWayIsRemovedFromTheIncomeAndTheLodgment)
{
    using qarn::test::ChooseFromContextMenu;
    const struct {
        const char* way;
        std::function<void(TTaxEdit*)> remove;
    } ways[] = {
        {"Delete", [](TTaxEdit* edit) { QTest::keyClick(edit, Qt::Key_Delete); }},
        {"Backspace", [](TTaxEdit* edit) { QTest::keyClick(edit, Qt::Key_Backspace); }},
        {"Ctrl+X", [](TTaxEdit* edit) { QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier); }},
        {"the menu's Cut", [](TTaxEdit* edit) { ChooseFromContextMenu(edit, QStringLiteral("Cu&t")); }},
        {"the menu's Delete", [](TTaxEdit* edit) { ChooseFromContextMenu(edit, QStringLiteral("Delete")); }},
    };
    for (const bool undone : {false, true}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << way.way << (undone ? ", then the menu's Undo" : ""));
            Go(2602);
            ASSERT_EQ(driver->Page(), 2602);
            TypeInto("edtNewProfessionalIncome", QStringLiteral("10000"));
            TypeInto("edtNewProfessionalDeductions", QStringLiteral("2000"));
            ASSERT_EQ(GetFieldVal(543), 8000);
            auto* deduction = Named<TTaxEdit>("edtNewProfessionalDeductions");
            deduction->setFocus(Qt::OtherFocusReason);
            deduction->selectAll();
            way.remove(deduction);
            EXPECT_EQ(deduction->text(), "");
            EXPECT_EQ(GetFieldVal(543), 10000) << "the page hears the removal at once";
            if (undone) {
                ChooseFromContextMenu(deduction, QStringLiteral("&Undo"));
                EXPECT_EQ(deduction->text(), "2000");
                EXPECT_EQ(GetFieldVal(543), 8000);
            }
            QTest::keyClick(deduction, Qt::Key_Tab);
            Next();
            EXPECT_EQ(driver->Page(), 2603);
            EXPECT_EQ(IsNULL(413), !undone);
            EXPECT_EQ(GetFieldVal(543), undone ? 8000 : 10000);
            EXPECT_EQ(LodgedLine(QStringLiteral("CZF")), undone ? "^CZF8000" : "^CZF10000");
            EXPECT_TRUE(TakeTexts().isEmpty());
        }
    }
}

// A pasted amount written with its dollar sign or thousands separators is taken as the
// amount it plainly is, as typing its digits gives it; a paste holding a character the
// edit never takes is refused whole, saying why. Typing such a key only beeps.
TEST_F(ComboAndMenuEntryScreensTest, APasteTakesAPlainAmountAndSaysWhyItRefusesACharacter)
{
    enum class TWay { CtrlV, ShiftInsert, Menu, Drop };
    const auto paste = [](QLineEdit* edit, TWay way, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        switch (way) {
        case TWay::CtrlV: QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); break;
        case TWay::ShiftInsert: QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); break;
        case TWay::Menu: qarn::test::PasteFromContextMenu(edit); break;
        case TWay::Drop: qarn::test::DropText(edit, text); break;
        }
    };
    const TWay ways[] = {TWay::CtrlV, TWay::ShiftInsert, TWay::Menu, TWay::Drop};
    const char* const wayNames[] = {"Ctrl+V", "Shift+Insert", "menu Paste", "dropped"};

    // Page 6502's offset claimed, whole dollars (field 955); typed is the canonical way.
    const struct {
        const char* pasted;
        const char* typed; // what a user types for it; nullptr: refused
    } amounts[] = {
        {"$120", "120"}, {" $1,200 ", "1200"}, {"1,200", "1200"}, {"-$120", nullptr}, {"12a", nullptr},
    };
    for (const auto& row : amounts) {
        for (int w = -1; w < 4; ++w) {
            if (w < 0 && !row.typed)
                continue;
            SCOPED_TRACE(testing::Message() << "6502 " << (w < 0 ? "typed" : wayNames[w]) << " " << row.pasted);
            Go(6502);
            ASSERT_EQ(driver->Page(), 6502);
            auto* edit = driver->ControlAs<TTaxEdit>(955);
            ASSERT_NE(edit, nullptr);
            edit->setFocus(Qt::OtherFocusReason);
            edit->clear();
            if (!row.typed)
                qarn::test::Dialogs().Answer(mrOk);
            if (w < 0)
                QTest::keyClicks(edit, QLatin1String(row.typed));
            else
                paste(edit, ways[w], QLatin1String(row.pasted));
            EXPECT_EQ(edit->text(), row.typed ? QLatin1String(row.typed) : QLatin1String(""));
            EXPECT_EQ(TakeTexts(), row.typed ? QStringList() : QStringList{InvalidChars});
            QTest::keyClick(edit, Qt::Key_Tab);
            Next();
            EXPECT_NE(driver->Page(), 6502);
            EXPECT_EQ(GetFieldVal(955), row.typed ? QString::fromLatin1(row.typed).toDouble() : 0.0);
            TakeTexts();
        }
    }

    // Page 201's family name keeps the name it had when a paste is refused.
    const struct {
        const char* pasted;
        bool taken;
    } names[] = {{"O'Brien", true}, {"Zo\xc3\xab", false}, {"Mary|Ann", false}};
    for (const auto& row : names) {
        for (int w = 0; w < 4; ++w) {
            SCOPED_TRACE(testing::Message() << "201 " << wayNames[w] << " " << row.pasted);
            ScreenFixtureUnit::FillPersonalDetails();
            Go(201);
            ASSERT_EQ(driver->Page(), 201);
            auto* family = Named<TTaxEdit>("TaxEdit1");
            ASSERT_NE(family, nullptr);
            const QString before = family->text();
            ASSERT_FALSE(before.isEmpty());
            family->setFocus(Qt::OtherFocusReason);
            if (ways[w] == TWay::Drop)
                family->clear();
            else
                family->selectAll();
            if (!row.taken)
                qarn::test::Dialogs().Answer(mrOk);
            paste(family, ways[w], QString::fromUtf8(row.pasted));
            const QString expected = row.taken                ? QString::fromUtf8(row.pasted)
                                     : ways[w] == TWay::Drop ? QString()
                                                             : before;
            EXPECT_EQ(family->text(), expected);
            EXPECT_EQ(TakeTexts(), row.taken ? QStringList() : QStringList{InvalidChars});
            if (ways[w] == TWay::Drop && !row.taken)
                family->setText(before);
            QTest::keyClick(family, Qt::Key_Tab);
            Next();
            EXPECT_NE(driver->Page(), 201);
            EXPECT_EQ(GetFieldStr(FamilyNameField), row.taken ? expected : before);
            TakeTexts();
        }
    }
    // A key the name does not take beeps without a box, as it always has.
    Go(201);
    auto* family = Named<TTaxEdit>("TaxEdit1");
    family->setFocus(Qt::OtherFocusReason);
    family->end(false);
    const QString before = family->text();
    QTest::keyClicks(family, "|");
    EXPECT_EQ(family->text(), before);
    EXPECT_TRUE(TakeTexts().isEmpty());
}
