// The typed string column: the key filter of its cells, the checks and formats of a
// cell that is left, and the range of an amount.
#include "ControlsTestSupport.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "../support/ScriptedDialogs.h"
#include "QarnFramework/Common/TFNValidation.h"
#include "core/VariableManager.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <utility>

namespace TaxStringColumnTestUnit {

// Where the caret stands before the keys are typed.
constexpr int AtEnd = -1;
// Both markers are negative so that they cannot be mistaken for a real caret position, which
// counts from 0. A row that gives 0 does mean the front of the text, as in typing "1" in front of
// "2345.67".
constexpr int AllSelected = -2;

// Builds a fresh grid for each test with two columns, name at index 0 and amount at index 1, so a
// setting changed on a column ends with its test. Tests that run through a table reuse one column,
// so their loops have to set again what the previous row changed.
class TaxStringColumnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form's window is the Qt parent of the grid and destroys it, so the fixture deletes
        // nothing itself.
        grid = new QarnGrid(&form.window);
        grid->setGeometry(10, 10, 440, 200);
        name = new TTaxStringColumn(grid);
        name->SetHeader("Payer");
        name->SetWidth(150);
        amount = new TTaxStringColumn(grid);
        // The line break in the header is deliberate: the messages are expected to name the column
        // "Gross amount", with a blank where the break stands.
        amount->SetHeader("Gross\r\namount");
        amount->SetWidth(120);
        amount->SetColType(ctNumeric);
        // The length counts the point as well as the digits. With 2 decimals, 8 leaves 8 - 2 - 1 =
        // 5 whole digits, so the largest amount is 99999.99.
        amount->SetMaxLength(8);
        amount->SetDecimals(2);
        grid->SetRowCount(3);
        grid->LoadGrid(nullptr);
    }

    // Shows the grid with the cell of the column in row 1 entered.
    QLineEdit* Enter(TTaxStringColumn* column)
    {
        form.Show();
        qarn::test::ShownForm::FocusOn(grid);
        // CellRect counts rows from 0 while GetCell counts them from 1, so the cell clicked here
        // is the one the tests read back as GetCell(column, 1).
        const QRect rect = grid->CellRect(column->Index(), 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        qarn::test::ShownForm::Spin();
        auto* editor = qobject_cast<QLineEdit*>(column->CellControl());
        // An ASSERT cannot be used in a function that returns a value, so a failure is recorded
        // here and the pointer is still returned. Callers stop on null themselves before they use
        // the editor.
        EXPECT_TRUE(editor && editor->hasFocus());
        return editor;
    }

    // Puts the start text in directly, so the key filter does not judge it, then sends the keys
    // and returns what is left in the editor. The start text must therefore be one the column
    // could really hold.
    static QString Type(QLineEdit* editor, const QString& start, int caret, const QString& keys)
    {
        editor->setText(start);
        if (caret == AllSelected)
            editor->selectAll();
        else
            editor->setCursorPosition(caret == AtEnd ? int(start.size()) : caret);
        // The keys arrive one by one, so each is judged against the text the earlier ones left,
        // and a refused key does not stop those after it: "1a 2" ends as "12".
        QTest::keyClicks(editor, keys);
        return editor->text();
    }

    qarn::test::ShownForm form;
    QarnGrid* grid = nullptr;
    TTaxStringColumn* name = nullptr;
    TTaxStringColumn* amount = nullptr;
};

// Checks one FormatAndValidate call and the box it shows (or that it shows none).
void ExpectChecked(TTaxStringColumn& column, const QString& text, bool hasTotals, double sum, const QString& result,
                   bool valid, const QString& message, const std::string& label)
{
    auto& dialogs = qarn::test::Dialogs();
    // The list of shown boxes grows over the calls of a test, so the box of this call is found by
    // comparing with the count before it, not with zero.
    const qsizetype before = dialogs.Shown().size();
    // The answer has to be queued before the call, because the box comes up inside
    // FormatAndValidate and has to be answered before that returns.
    if (!message.isEmpty())
        dialogs.Answer(mrOk);
    // Starts with the opposite of what is expected, so the check passes only if the method really
    // writes the flag. A call that left it alone would fail here.
    bool isValid = !valid;
    EXPECT_EQ(column.FormatAndValidate(text, isValid, hasTotals, sum), result) << label;
    EXPECT_EQ(isValid, valid) << label;
    if (message.isEmpty()) {
        EXPECT_EQ(dialogs.Shown().size(), before) << label;
        return;
    }
    // Has to be an ASSERT, since the next line takes the last box and there may be none. It leaves
    // this helper only; the calling test goes on with its next row.
    ASSERT_EQ(dialogs.Shown().size(), before + 1) << label;
    const MessageBoxRequest& box = dialogs.Shown().last();
    EXPECT_EQ(box.text, message) << label;
    EXPECT_EQ(box.type, mtError) << label;
    EXPECT_EQ(box.buttons, TMsgDlgButtons(mbOK)) << label;
    EXPECT_EQ(box.caption, "Qarn 2015") << label;
}

} // namespace TaxStringColumnTestUnit

using TaxStringColumnTestUnit::AllSelected;
using TaxStringColumnTestUnit::AtEnd;
using TaxStringColumnTestUnit::ExpectChecked;
using TaxStringColumnTestUnit::TaxStringColumnTest;

// Runs the rows through one open editor, so the filter has to follow settings that change while
// the cell is being edited.
TEST_F(TaxStringColumnTest, AmountKeyFilter)
{
    QLineEdit* editor = Enter(amount);
    ASSERT_NE(editor, nullptr);
    const struct {
        const char* name;
        int maxLength;
        int decimals;
        // Two equal limits, such as 0 and 0, set no range of their own. The range then follows
        // from the length and decimals, and its lower end is 0 unless validChars lists a minus.
        double minValue;
        double maxValue;
        const char* validChars;
        const char* start;
        // Matters where the same key is right in one place and wrong in another: "1" in front of
        // "2345.67" gives the fifth whole digit, while "9" in front of "12345.67" would give a
        // sixth and is refused.
        int caret;
        const char* keys;
        const char* expected;
    } rows[] = {
        // Each key leaves a text typing can build: no more whole digits or decimals than the
        // length and decimals give (8 with 2: 12345.67), one point, a minus sign in front
        // where the range goes below 0. A refused key is dropped without a word.
        {"whole digits beyond the length", 8, 2, 0, 0, "", "", AtEnd, "123456", "12345"},
        {"after five whole digits only the point", 8, 2, 0, 0, "", "12345", AtEnd, "6.78", "12345.78"},
        {"a third decimal", 8, 2, 0, 0, "", "12345.67", AtEnd, "8", "12345.67"},
        {"a whole digit in front of a full amount", 8, 2, 0, 0, "", "12345.67", 0, "9", "12345.67"},
        {"a whole digit in front within the length", 8, 2, 0, 0, "", "2345.67", 0, "1", "12345.67"},
        {"a selected text is typed over", 8, 2, 0, 0, "", "12345.67", AllSelected, "9", "9"},
        {"a second point", 8, 2, 0, 0, "", "1.5", AtEnd, ".", "1.5"},
        {"a point without decimals", 8, 0, 0, 0, "", "", AtEnd, "12.5", "125"},
        {"eight digits without decimals", 8, 0, 0, 0, "", "", AtEnd, "123456789", "12345678"},
        {"no thousands separator", 11, 2, 0, 0, "0..9", "", AtEnd, "1,234.56", "1234.56"},
        {"letters and blanks refused", 8, 2, 0, 0, "", "", AtEnd, "1a 2", "12"},
        {"no minus where the range stays above 0", 8, 2, 0, 100, "0..9", "", AtEnd, "-1", "1"},
        {"a minus where MinValue is below 0", 8, 2, -100, 100, "0..9", "", AtEnd, "-1", "-1"},
        {"the minus is no digit", 8, 2, 0, 0, "-,0..9", "", AtEnd, "-123456", "-12345"},
        {"minus first and once", 8, 2, 0, 0, "-,0..9", "", AtEnd, "-1-2", "-12"},
        {"minus only at the front", 8, 2, 0, 0, "-,0..9", "12", AtEnd, "-", "12"},
        {"nothing typed in front of the minus", 8, 2, 0, 0, "-,0..9", "-5", 0, "1", "-5"},
        {"only the digits the column lists", 3, 0, 0, 0, "1..3", "", AtEnd, "04213", "213"},
        {"a digit list is read literally", 8, 0, 0, 0, "0123456789", "", AtEnd, "1x2", "12"},
    };
    for (const auto& row : rows) {
        // All five settings are written for each row, because the column keeps those of the row
        // before. A missing one would make the result depend on the order of the table.
        amount->SetMaxLength(row.maxLength);
        amount->SetDecimals(row.decimals);
        amount->SetMinValue(row.minValue);
        amount->SetMaxValue(row.maxValue);
        amount->SetValidChars(row.validChars);
        EXPECT_EQ(Type(editor, row.start, row.caret, row.keys), row.expected) << row.name;
    }
    // The last row leaves "12" in the editor. It is read from the grid while the cell is still
    // entered, so typing alone must carry the text there, and without formatting it as "12.00".
    EXPECT_EQ(grid->GetCell(1, 1), "12") << "what the filter let through reached the cell";
}

// A paste is judged by the text it would produce as a whole. It is either taken, perhaps cleaned
// up as "$1,234.56" to "1234.56", or refused leaving the old text as it was. Typing differs: there
// a wrong character is dropped and the rest stays.
TEST_F(TaxStringColumnTest, APasteIsJudgedWholeByTheColumnAndRefusedWholeWhenOneCharacterIs)
{
    const struct {
        const char* name;
        bool amountColumn;
        TColumnType type;
        // Zero sets no limit of its own. A date still stops at ten characters then, and a smaller
        // length such as 8 cuts that down further, which refuses "01/07/2015" but takes
        // "01072015".
        int maxLength;
        const char* validChars;
        const char* start;
        int caret;
        const char* pasted;
        const char* expected;
        // Rows that leave this out are refused silently or accepted. A text that is too long and a
        // minus in the wrong place are silent; a character that does not belong and too many whole
        // digits bring up a box.
        bool told = false; // refused with the reason (a character the column never takes, a length)
    } rows[] = {
        {"digits into digits", false, ctText, 0, "0..9", "", AtEnd, "15", "15"},
        {"a point into digits", false, ctText, 0, "0..9", "", AtEnd, "1.5", "", true},
        {"beyond the longest text", false, ctText, 3, "", "ab", AtEnd, "cd", "ab"},
        {"over the selection", false, ctText, 3, "", "xyz", AllSelected, "ab", "ab"},
        {"a date's letters", false, ctDate, 0, "", "", AtEnd, "1/2/2O15", "", true},
        {"a date past ten characters", false, ctDate, 0, "", "", AtEnd, "01/07/20151", ""},
        {"a date past its MaxLength", false, ctDate, 8, "", "", AtEnd, "01/07/2015", ""},
        {"a date within it", false, ctDate, 8, "", "", AtEnd, "01072015", "01072015"},
        {"an ABN in its groups", false, ctAbn, 0, "", "", AtEnd, "51 824 753 556", "51824753556"},
        {"a TFN with a letter", false, ctTFN, 0, "", "", AtEnd, "123 456 78x", "", true},
        {"an amount as written", true, ctNumeric, 11, "", "", AtEnd, "$1,234.56", "1234.56"},
        {"a letter in an amount", true, ctNumeric, 11, "", "7", AtEnd, "12a", "7", true},
        {"a minus after digits", true, ctNumeric, 11, "-,0..9", "5", AtEnd, "-3", "5"},
        {"a third decimal, rounded half to even", true, ctNumeric, 11, "", "", AtEnd, "12.345", "12.34"},
        {"too many whole digits", true, ctNumeric, 8, "", "", AtEnd, "123456789", "", true},
    };
    for (const auto& row : rows) {
        TTaxStringColumn* column = row.amountColumn ? amount : name;
        // The cell is entered again for each row, because the rows move between the two columns
        // and each column has its own editor to ask for.
        QLineEdit* editor = Enter(column);
        ASSERT_NE(editor, nullptr);
        column->SetColType(row.type);
        // The decimals are not part of the table. The amount rows rely on the 2 from SetUp, which
        // is why "12.345" is rounded to "12.34": it lies halfway, and 4 is the even neighbour.
        column->SetMaxLength(row.maxLength);
        column->SetValidChars(row.validChars);
        QGuiApplication::clipboard()->setText(QLatin1String(row.pasted));
        // Both keyboard shortcuts for pasting must give the same result, so the start text is put
        // back and the same clipboard is pasted again.
        for (const auto& [key, modifier] : {std::pair{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}}) {
            const QString start = QLatin1String(row.start);
            editor->setText(start);
            if (row.caret == AllSelected)
                editor->selectAll();
            else
                editor->setCursorPosition(int(start.size()));
            auto& dialogs = qarn::test::Dialogs();
            // Clears the boxes and answers of the paste before, so that the count below belongs to
            // this paste alone. The reset has to come before the new answer is queued, or it would
            // take that away too.
            dialogs.Reset();
            if (row.told)
                dialogs.Answer(mrOk);
            QTest::keyClick(editor, key, modifier);
            EXPECT_EQ(editor->text(), row.expected) << row.name << (key == Qt::Key_V ? ", Ctrl+V" : ", Shift+Insert");
            EXPECT_EQ(dialogs.Shown().size(), row.told ? 1u : 0u) << row.name;
        }
        // Leaves no value of this row's type behind for the next one. An empty text is what the
        // amount, date and ABN checks accept without a box.
        editor->setText(QString());
    }
    // The settings left by the last row would take a "5", so the refusals below can come only from
    // the column being calculated.
    amount->SetCalculated(true);
    QLineEdit* editor = Enter(amount);
    QGuiApplication::clipboard()->setText("5");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(editor->text().isEmpty()) << "a calculated column takes no paste";
    // A drop brings in text without a key press, so refusing the shortcuts does not cover it and
    // it is tried separately.
    qarn::test::DropText(editor, "5");
    EXPECT_TRUE(editor->text().isEmpty()) << "nor a drop";
}

// The menu pastes without a key event, so it needs its own test. "1.5" has to be refused whole:
// dropping the point would turn it into "15", a different number.
TEST_F(TaxStringColumnTest, TheContextMenusPasteIsJudgedWholeToo)
{
    QLineEdit* editor = Enter(name);
    ASSERT_NE(editor, nullptr);
    name->SetValidChars("0..9");
    for (const auto& [pasted, expected] : {std::pair{"1.5", ""}, {"15", "15"}}) {
        editor->clear();
        qarn::test::Dialogs().Reset();
        // An empty expected text marks the refused paste, which shows a box, so an answer is
        // queued for that case alone.
        if (!*expected)
            qarn::test::Dialogs().Answer(mrOk);
        QGuiApplication::clipboard()->setText(QLatin1String(pasted));
        qarn::test::PasteFromContextMenu(editor);
        EXPECT_EQ(editor->text(), expected) << pasted;
    }
}

// Calls the key handler directly with a plain line edit, so no form has to be shown. A refusal is
// seen from the key and the character, which the handler sets to zero.
TEST_F(TaxStringColumnTest, ACalculatedColumnTakesNoTypingAndNoPlainDeletion)
{
    amount->SetCalculated(true);
    QLineEdit editor("12");
    const struct {
        int key;
        QChar keyChar;
        Qt::KeyboardModifiers shift;
        bool refused;
    } rows[] = {
        {Qt::Key_5, QLatin1Char('5'), Qt::NoModifier, true},
        {Qt::Key_Backspace, QChar(8), Qt::NoModifier, true},
        {Qt::Key_Delete, QChar(0x7F), Qt::NoModifier, true},
        {Qt::Key_Backspace, QChar(8), Qt::ControlModifier, false},
        {Qt::Key_Left, QChar(0), Qt::NoModifier, false},
        {Qt::Key_Tab, QLatin1Char('\t'), Qt::NoModifier, false},
    };
    for (const auto& row : rows) {
        // The handler writes to both values, so it is given copies and the row keeps its key for
        // the message.
        int key = row.key;
        QChar keyChar = row.keyChar;
        amount->DoStringCellKeyDown(&editor, key, keyChar, row.shift, 0);
        // A refused key must lose both its code and its character. Left has no character to begin
        // with, so for that row the code alone shows that the key was let through.
        EXPECT_EQ(key == 0 && keyChar.isNull(), row.refused) << row.key;
    }
}

// The filter looks at characters and length, not at meaning: "12/34/56" can be typed in a date
// column although there is no month 34. Such a text is caught when the cell is checked.
TEST_F(TaxStringColumnTest, TextDateAbnAndTfnKeyFilters)
{
    QLineEdit* editor = Enter(name);
    ASSERT_NE(editor, nullptr);
    const struct {
        const char* name;
        TColumnType type;
        int maxLength;
        TEditCharCase charCase;
        // A list with ".." or "," is read as ranges and single characters: "A..C,x" means A, B, C
        // and x, so "aAbBxX.," leaves "ABx". Case counts, and the dots and comma are not
        // themselves allowed.
        const char* validChars;
        const char* keys;
        const char* expected;
    } rows[] = {
        {"upper case", ctText, 0, ecUpperCase, "", "abC1", "ABC1"},
        {"lower case", ctText, 0, ecLowerCase, "", "AbC", "abc"},
        {"the longest text", ctText, 3, ecNormal, "", "abcd", "abc"},
        {"the set a list names, not the marks of its syntax", ctText, 0, ecNormal, "A..C,x", "aAbBxX.,", "ABx"},
        {"a text that is no list, as written", ctText, 0, ecNormal, "0123456789", "1.2,3", "123"},
        {"a date: digits and the separator, ten at most", ctDate, 0, ecNormal, "", "31-01/2015x9", "3101/20159"},
        {"a date within MaxLength", ctDate, 8, ecNormal, "", "12/34/5678", "12/34/56"},
        {"an ABN: eleven digits", ctAbn, 0, ecNormal, "", "51 824a7535567", "51824753556"},
        {"a TFN: nine digits", ctTFN, 0, ecNormal, "", "1234567890", "123456789"},
    };
    for (const auto& row : rows) {
        name->SetColType(row.type);
        name->SetMaxLength(row.maxLength);
        name->SetCharCase(row.charCase);
        name->SetValidChars(row.validChars);
        EXPECT_EQ(Type(editor, "", AtEnd, row.keys), row.expected) << row.name;
    }
    // The TFN of the last row is still being edited, so the grid holds the bare nine digits and
    // not the groups "123 456 789".
    EXPECT_EQ(grid->GetCell(0, 1), "123456789");
}

// Most failures return the text as it was entered so that the user can correct it, which is why a
// wrong "5" stays "5" and does not become "5.00". The row with "1-2" is the exception: it comes
// back empty.
TEST_F(TaxStringColumnTest, AmountChecksAndTheirMessages)
{
    const QString digits = "\"Gross amount\" exceeds allowed number of digits (8).";
    const QString total = "Column total of 'Gross amount' \rexceeds allowed number of digits (8).";
    const struct {
        const char* name;
        int maxLength;
        int decimals;
        // Zero leaves the range to the length. The row with 1e9 lifts the limit of 99999.99, so
        // that "123456.5" gets past the range check and reaches the warning: "123456.50" has nine
        // characters, one more than 8.
        double maxValue;
        const char* validChars;
        bool noTotal;
        const char* text;
        bool hasTotals;
        // The total has to fit the same length as a cell. With 2 decimals 1234567 is too long,
        // since five whole digits are left; without decimals 12345678 just fits and 123456789 does
        // not.
        double sum;
        const char* result;
        bool valid;
        QString message;
    } rows[] = {
        {"nine digits", 8, 0, 0, "", false, "100000000", false, 0, "100000000", false, digits},
        {"eight digits", 8, 0, 0, "", false, "99999999", false, 0, "99999999", true, ""},
        {"a minus is no digit", 8, 0, 0, "-,0..9", false, "-99999999", false, 0, "-99999999", true, ""},
        {"above the range the length gives", 8, 2, 0, "", false, "100000", false, 0, "100000", false,
         "Value must be between 0.00 and 99999.99."},
        {"too many whole digits before the decimals only warn", 8, 2, 1e9, "", false, "123456.5", false, 0,
         "123456.50", true, "Value of '123456.5' with two decimal places\rexceeds allowed number of digits (8)."},
        {"a column total too long", 8, 2, 0, "", false, "5", true, 1234567, "5", false, total},
        {"a total of a NoTotal column is not checked", 8, 2, 0, "", true, "5", true, 1234567, "5.00", true, ""},
        {"no totals row, no total check", 8, 2, 0, "", false, "5", false, 1234567, "5.00", true, ""},
        {"a total of eight digits fits eight without decimals", 8, 0, 0, "", false, "5", true, 12345678, "5", true,
         ""},
        {"a total of nine digits does not", 8, 0, 0, "", false, "5", true, 123456789, "5", false, total},
        {"characters outside ValidChars are dropped", 8, 2, 0, "0..9", false, "1 234", false, 0, "1234.00", true,
         ""},
        {"a number out of range once they are", 8, 2, 0, "0..9", false, "1a000000", false, 0, "1a000000", false,
         "Invalid numeric entry."},
        {"no number at all empties the cell", 8, 2, 0, "", false, "1-2", false, 0, "", false,
         "1-2 is an invalid numeric entry. Re-enter the amount before continuing."},
        {"more decimals than the column keeps are rounded, half to even", 11, 2, 0, "", false, "0.125", false, 0,
         "0.12", true, ""},
        {"a zero fraction in a whole-number column", 12, 0, 0, "0..9", false, "150.000", false, 0, "150.000", false,
         "\"Gross amount\" takes whole numbers only. Re-enter it without the decimals."},
        {"cents in a whole-number column", 8, 0, 0, "", false, "12.5", false, 0, "12.5", false,
         "\"Gross amount\" takes whole numbers only. Re-enter it without the decimals."},
        {"a point with no decimals after it", 8, 0, 0, "", false, "12.", false, 0, "12", true, ""},
        {"thousands separators are read, not joined", 12, 0, 0, "0..9", false, "150,000", false, 0, "150000", true,
         ""},
        {"decimals are filled in", 11, 2, 0, "", false, "1234.5", false, 0, "1234.50", true, ""},
        {"an empty cell", 8, 2, 0, "", false, "", true, 1e12, "", true, ""},
        {"a digit the column does not list", 1, 0, 0, "1..3", false, "5", false, 0, "5", false,
         "Result contains invalid characters"},
    };
    for (const auto& row : rows) {
        amount->SetMaxLength(row.maxLength);
        amount->SetDecimals(row.decimals);
        amount->SetMaxValue(row.maxValue);
        amount->SetValidChars(row.validChars);
        amount->SetNoTotal(row.noTotal);
        // An empty message in the row means that no box may appear, so rows with a valid result
        // also prove that they stay silent.
        ExpectChecked(*amount, row.text, row.hasTotals, row.sum, row.result, row.valid, row.message, row.name);
    }

    // A stored value with more decimals is shown rounded to the column's, halves to even.
    amount->SetMaxLength(11);
    // The last row of the table left a length of 1 and no decimals, so both are set again before
    // the rounding is looked at.
    amount->SetDecimals(2);
    EXPECT_EQ(amount->FormatStrText("0.125"), "0.12");
    // 1.015 lies halfway and goes to the even 1.02. The nearest double is slightly below 1.015, so
    // rounding the binary value would give 1.01; the result has to follow the decimal digits.
    EXPECT_EQ(amount->FormatStrText("1.015"), "1.02");

    // An explicit range is written with the column's decimals.
    amount->SetDecimals(2);
    amount->SetMinValue(-100);
    amount->SetMaxValue(100);
    // One cent below the minimum is enough to fail, and the text comes back as entered.
    ExpectChecked(*amount, "-100.01", false, 0, "-100.01", false, "Value must be between -100.00 and 100.00.",
                  "explicit range");
}

// Six or eight digits are read as day, month and year, and two digits of the year as 20yy:
// "310115" becomes 31/01/2015. "320115" fails for its day 32 and "29022015" because 2015 is no
// leap year.
TEST_F(TaxStringColumnTest, DateCells)
{
    name->SetColType(ctDate);
    const QString message = "Enter the date in dd/mm/yyyy format.";
    const struct {
        const char* text;
        const char* result;
        bool valid;
    } rows[] = {
        {"31012015", "31/01/2015", true}, {"310115", "31/01/2015", true}, {"1/2/2015", "01/02/2015", true},
        {"31/01/15", "31/01/2015", true}, {"", "", true},                 {"320115", "320115", false},
        {"29022015", "29022015", false},  {"abc", "abc", false},
    };
    for (const auto& row : rows)
        ExpectChecked(*name, row.text, false, 0, row.result, row.valid, row.valid ? QString() : message, row.text);

    // FormatStrText has no flag to report a bad text with, so what is no date comes out empty.
    // FormatAndValidate keeps "abc" for the user to correct.
    EXPECT_EQ(name->FormatStrText("nonsense"), "");
    // A date is edited with its separators, unlike an ABN or TFN, whose blanks are taken out for
    // editing.
    EXPECT_EQ(name->UnFormatStrText("31/01/2015"), "31/01/2015");
}

TEST_F(TaxStringColumnTest, AbnAndTfnCellsEditBareDigitsAndShowGroups)
{
    name->SetColType(ctAbn);
    EXPECT_EQ(name->UnFormatStrText("51 824 753 556"), "51824753556") << "the form the user edits";
    ExpectChecked(*name, "51824753556", false, 0, "51 824 753 556", true, "", "a valid ABN");
    // One digit away from the valid number above. By the usual ABN check the weighted sum goes
    // from 534, which is 6 times 89, to 553, which 89 does not divide.
    ExpectChecked(*name, "51824753557", false, 0, "51824753557", false, "Invalid Australian business number (ABN)",
                  "a wrong check digit");
    ExpectChecked(*name, "", false, 0, "", true, "", "an empty ABN");

    name->SetColType(ctTFN);
    EXPECT_EQ(name->UnFormatStrText("123 456 782"), "123456782");
    ExpectChecked(*name, "123456789", false, 0, "123 456 789", true, "", "no check installed: every number passes");
    // From here the same "123456789" that passed above has to fail. Its weighted sum is 323, which
    // 11 does not divide, while "123456782" gives 253, or 23 times 11.
    TTaxStringColumn::SetTFNCheck(ValidFileNo);
    ExpectChecked(*name, "123456782", false, 0, "123 456 782", true, "", "a valid TFN");
    ExpectChecked(*name, "123456789", false, 0, "123456789", false, "Invalid tax file number (TFN)", "an invalid TFN");
    // The check is static and so shared by all columns. Left installed, it would stay for later
    // tests in the same run and break the expectation that without one every number passes.
    TTaxStringColumn::SetTFNCheck({});
}

// Both conditions hold in the first call, and "abc" passes unchanged without a box although it is
// no number. Once the cell is editable, the mode alone changes nothing and "12" is formatted as
// usual.
TEST_F(TaxStringColumnTest, AReadOnlyCellOfTheVisionImpairedModeIsLeftAlone)
{
    grid->SetVisionImpairedMode(true);
    amount->SetRealReadOnlyValue(true);
    ExpectChecked(*amount, "abc", false, 0, "abc", true, "", "read-only in vision-impaired mode");
    amount->SetRealReadOnlyValue(false);
    ExpectChecked(*amount, "12", false, 0, "12.00", true, "", "an editable cell in vision-impaired mode");
}

// The limits come from the column's own range if its two ends differ, otherwise from the length:
// 11 with 2 decimals leaves eight whole digits, so 99999999.99. Equal ends such as 7 and 7 count
// as no range.
TEST_F(TaxStringColumnTest, TheRangeOfAnAmount)
{
    const struct {
        int maxLength;
        int decimals;
        double minValue;
        double maxValue;
        // Listing a minus opens the range downwards, and the minimum becomes the maximum with its
        // sign turned: -99999.99 for 8 with 2.
        const char* validChars;
        double maximum;
        double minimum;
    } rows[] = {
        {8, 0, 0, 0, "", 99999999, 0},
        {11, 2, 0, 0, "", 99999999.99, 0},
        {8, 2, 0, 0, "-,0..9", 99999.99, -99999.99},
        {8, 2, -5, 5, "", 5, -5},
        {8, 2, 7, 7, "", 99999.99, 0},
    };
    for (const auto& row : rows) {
        amount->SetMaxLength(row.maxLength);
        amount->SetDecimals(row.decimals);
        amount->SetMinValue(row.minValue);
        amount->SetMaxValue(row.maxValue);
        amount->SetValidChars(row.validChars);
        // Amounts such as 99999.99 have no exact binary form, so the limits are compared with a
        // tolerance far below one cent.
        EXPECT_NEAR(amount->GetMaxColVal(), row.maximum, 1e-6) << row.maxLength << "/" << row.decimals;
        EXPECT_NEAR(amount->GetMinColVal(), row.minimum, 1e-6) << row.maxLength << "/" << row.decimals;
    }

    // A maximum written with a text variable.
    TVariableManager::SetVariable("@GridCap", "2500");
    // The variable is replaced by its text and that is read as a number, which then takes the
    // place of the 7 left by the last row.
    amount->SetVarMaxVal("<@GridCap>");
    EXPECT_EQ(amount->MaxValue(), 2500);
    amount->SetVarMaxVal("<@NoSuchVariable>");
    EXPECT_EQ(amount->MaxValue(), 2500) << "a text that is no number changes nothing";
}

// SetColumnAlignment decides by the column type and overrides an alignment set before: an amount
// goes right even after being set left, and a date goes left even after being set to the centre.
TEST_F(TaxStringColumnTest, AmountColumnsAreRightAligned)
{
    amount->SetAlignment(taLeftJustify);
    amount->SetColumnAlignment();
    EXPECT_EQ(amount->Alignment(), taRightJustify);
    EXPECT_EQ(amount->TextAlignment(), Qt::AlignRight);
    name->SetColType(ctDate);
    name->SetAlignment(taCenter);
    name->SetColumnAlignment();
    EXPECT_EQ(name->Alignment(), taLeftJustify);
}
