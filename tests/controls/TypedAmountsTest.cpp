// Typed amounts follow the keys each money edit and money grid column takes, whatever the
// machine's locale: a refused key (a point in whole dollars, a digit past the length, a
// minus sign where no loss may be typed) is dropped with the beep alone, never a box in
// the middle of typing; leaving says what is wrong with the text kept; separators are
// separators and no leading zero is kept.
#include "ControlsTestSupport.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

using qarn::test::Dialogs;

namespace TypedAmountsTestUnit {

// The machine's locale for the life of the object (C library and Qt default).
class TMachineLocale {
public:
    explicit TMachineLocale(const char* name) : FQt(QLocale())
    {
        if (const char* now = std::setlocale(LC_ALL, nullptr))
            FC = now;
        FActive = std::setlocale(LC_ALL, name) != nullptr;
        QLocale::setDefault(QLocale(QString::fromLatin1(name).section('.', 0, 0)));
    }
    ~TMachineLocale()
    {
        std::setlocale(LC_ALL, FC.c_str());
        QLocale::setDefault(FQt);
    }
    bool Active() const { return FActive; }

private:
    std::string FC = "C";
    QLocale FQt;
    bool FActive = false;
};

enum TControl { EditDollars, EditSignedDollars, EditCents, ColumnDollars, ColumnSignedDollars, ColumnCents };

const char* const ControlNames[] = {"whole-dollar edit", "signed whole-dollar edit", "cents edit",
                                    "whole-dollar column", "signed whole-dollar column", "cents column"};

// What leaving the control keeps; Refused: a message box on leaving and nothing kept.
const char* const Refused = "!";

const char* const Inputs[] = {"50000.99", "1,234.56", "52.000,50", "0.01", "-500", "99999999", "123456789", " 12 "};

// Row: input; column: control in the order of TControl. A whole-dollar control drops the
// point it refuses: the digits after it join the dollars, as the keys were taken.
const char* const Expected[][6] = {
    /* 50000.99  */ {"5000099", "5000099", "50000.99", "5000099", "5000099", "50000.99"},
    /* 1,234.56  */ {Refused, Refused, "1234.56", "123456", "123456", "1234.56"},
    /* 52.000,50 */ {Refused, Refused, Refused, "5200050", "5200050", "52.00"},
    /* 0.01      */ {"1", "1", "0.01", "1", "1", "0.01"},
    /* -500      */ {"500", "-500", "500.00", "500", "-500", "500.00"},
    /* 99999999  */ {"99999999", "99999999", "99999999.00", "99999999", "99999999", "99999999.00"},
    /* 123456789 */ {"12345678", "12345678", "12345678.00", "12345678", "12345678", "12345678.00"},
    /* " 12 "    */ {"12", "12", "12.00", "12", "12", "12.00"},
};

class TypedAmounts : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        edit = new TTaxEdit(&form.window);
        edit->setGeometry(10, 10, 160, 24);
        other = new TTaxEdit(&form.window);
        other->setGeometry(10, 40, 160, 24);
        grid = new QarnGrid(&form.window);
        grid->setGeometry(10, 80, 300, 120);
        column = new TTaxStringColumn(grid);
        column->SetHeader("Gross\r\nsalary");
        column->SetWidth(120);
        column->SetColType(ctNumeric);
        grid->SetRowCount(3);
        grid->LoadGrid(nullptr);
        form.Show();
    }

    // Types into a fresh edit of the kind and leaves it; the text it keeps, or Refused.
    QString ThroughEdit(TControl control, const QString& input)
    {
        static constexpr struct {
            TNumericType type;
            TKVODataType kind;
            int length;
        } kinds[] = {{ntCurrency, atDollar, 8}, {ntCurrency, atDollarNegative, 8}, {ntCurrencyCnt, atDollarCents, 11}};
        const auto& k = kinds[control];
        edit->setMaxLength(k.length);
        edit->SetKVODataType(k.kind);
        edit->SetNumericType(k.type);
        edit->clear();
        qarn::test::ShownForm::FocusOn(edit);
        for (const QChar c : input) {
            QTest::keyClicks(edit, QString(c));
            if (!Dialogs().Shown().isEmpty())
                break;
        }
        qarn::test::ShownForm::FocusOn(other);
        const bool refused = edit->hasFocus();
        // Put back to rest for the next row.
        edit->clear();
        qarn::test::ShownForm::FocusOn(other);
        if (refused)
            return Refused;
        return lastKept;
    }

    QString ThroughColumn(TControl control, const QString& input)
    {
        static constexpr struct {
            int length;
            int decimals;
            const char* validChars;
        } kinds[] = {{8, 0, "0..9"}, {8, 0, "-,0..9"}, {11, 2, "0..9"}};
        const auto& k = kinds[control - ColumnDollars];
        column->SetMaxLength(k.length);
        column->SetDecimals(k.decimals);
        column->SetValidChars(k.validChars);
        qarn::test::ShownForm::FocusOn(grid);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->CellRect(column->Index(), 0).center());
        qarn::test::ShownForm::Spin();
        auto* editor = qobject_cast<QLineEdit*>(column->CellControl());
        if (!editor)
            return "no editor";
        editor->clear();
        QTest::keyClicks(editor, input);
        bool valid = false;
        const QString kept = column->FormatAndValidate(editor->text(), valid, false, 0);
        // An empty cell lets the focus go for the next row.
        editor->clear();
        grid->SetCell(column->Index(), 1, QString());
        return valid ? kept : QString(Refused);
    }

    qarn::test::ShownForm form;
    TTaxEdit* edit = nullptr;
    TTaxEdit* other = nullptr;
    QarnGrid* grid = nullptr;
    TTaxStringColumn* column = nullptr;
    QString lastKept;
};

} // namespace TypedAmountsTestUnit

using namespace TypedAmountsTestUnit;

TEST_P(TypedAmounts, EveryMoneyControlKeepsWhatWasTypedOrSaysWhy)
{
    TMachineLocale locale(GetParam());
    ASSERT_TRUE(locale.Active()) << GetParam() << " is not installed";
    edit->OnExit = [this](QObject*) { lastKept = edit->text(); };
    for (size_t i = 0; i < std::size(Inputs); ++i) {
        for (int c = EditDollars; c <= ColumnCents; ++c) {
            const auto control = TControl(c);
            const QString label = QStringLiteral("%1 typed into the %2").arg(Inputs[i], ControlNames[c]);
            const QString expected = Expected[i][c];
            Dialogs().Reset();
            // Every refusal tells the user; a kept amount shows no box.
            for (int box = 0; box < 3; ++box)
                Dialogs().Answer(mrOk);
            const QString kept = c <= EditCents ? ThroughEdit(control, Inputs[i]) : ThroughColumn(control, Inputs[i]);
            EXPECT_EQ(kept, expected) << label.toStdString();
            const qsizetype boxes = Dialogs().Shown().size();
            if (expected == Refused) {
                EXPECT_GE(boxes, 1) << label.toStdString() << ": refused without a word";
            } else {
                EXPECT_EQ(boxes, 0) << label.toStdString();
            }
            Dialogs().Reset();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, TypedAmounts, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const auto& info) { return std::string(info.param[0] == 'C' ? "C" : "German"); });

TEST(TypedAmountText, ReadsWholeOrNotAtAll)
{
    using TaxFormatRules::ReadTypedAmount;
    using TaxFormatRules::TTypedAmount;
    const struct {
        const char* text;
        bool wholeDollars;
        TTypedAmount result;
        const char* canonical;
    } rows[] = {
        {"007", true, TTypedAmount::Amount, "7"},
        {"0.01", false, TTypedAmount::Amount, "0.01"},
        {"0.01", true, TTypedAmount::Cents, ""},
        {"50000.00", true, TTypedAmount::Amount, "50000"},
        {"1,234,567.5", false, TTypedAmount::Amount, "1234567.5"},
        {"1 234", true, TTypedAmount::Amount, "1234"},
        {"1234,567", true, TTypedAmount::NoNumber, ""},
        {"12,34", true, TTypedAmount::NoNumber, ""},
        {"1,50", false, TTypedAmount::NoNumber, ""},
        {"52.000,50", false, TTypedAmount::NoNumber, ""},
        {"1.2.3", false, TTypedAmount::NoNumber, ""},
        {"-", true, TTypedAmount::NoNumber, ""},
        {"-0", true, TTypedAmount::Amount, "0"},
        {"  ", true, TTypedAmount::Empty, ""},
    };
    for (const auto& row : rows) {
        QString canonical;
        EXPECT_EQ(ReadTypedAmount(row.text, row.wholeDollars, canonical), row.result) << row.text;
        EXPECT_EQ(canonical, row.canonical) << row.text;
    }
}
