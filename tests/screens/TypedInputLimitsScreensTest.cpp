// What the edits of the capital gains and online pages let a user type or paste, and
// what they refuse when left, on the real pages: one table of cases by control kind.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "online/QarnVerify.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace TypedInputLimitsScreensTestUnit {

using qarn::test::Dialogs;

constexpr int DepreciatingKind = 458;
constexpr int DepreciatingEventPage = 2046;
constexpr int DepreciatingRolloverPage = 2049;

const char* const PercentageRange = "Value must be between 0 and 100";

struct TInputCase {
    int page;
    const char* edit;
    const char* input;
    bool pasted;
    // The edit's text once left; with a message, the text the refused edit keeps.
    const char* shown;
    const char* message;
    // A paste refused for a character the edit never takes, saying so.
    bool toldOnPaste = false;
};
const char* const InvalidChars = "Result contains invalid characters";

const TInputCase Cases[] = {
    // A share of use: two decimals, 0 to 100, no minus.
    {DepreciatingEventPage, "LVPFractionEdt", "55.5", false, "55.50%", ""},
    {DepreciatingEventPage, "LVPFractionEdt", "100", false, "100.00%", ""},
    {DepreciatingEventPage, "LVPFractionEdt", "100.01", false, "100.01", PercentageRange},
    {DepreciatingEventPage, "LVPFractionEdt", "150", false, "150", PercentageRange},
    {DepreciatingEventPage, "LVPFractionEdt", "-5", false, "5.00%", ""},
    // A whole percentage in six characters shows its decimals and its sign whole.
    {1747, "PPPercEdt", "100", true, "100.00%", ""},
    // A paste ends as if typed, or is refused whole: here for its minus sign.
    {DepreciatingEventPage, "LVPFractionEdt", "-7", true, "", "", true},
    // A description that titles the worksheet: each word capitalised as typed; capitals are
    // a rule of typing, so a paste stays as it was copied.
    {2009, "DescEdit", "shares in abc ltd", false, "Shares In Abc Ltd", ""},
    {2126, "DescEdit", "bhp shares", false, "Bhp Shares", ""},
    {2128, "DescEdit", "holiday house", false, "Holiday House", ""},
    {2009, "DescEdit", "shares in abc ltd", true, "shares in abc ltd", ""},
    {2126, "DescEdit", "bhp Shares", true, "bhp Shares", ""},
    // The Qarn password: hex digits only, in capitals, also when pasted.
    {319, "edtPIC", "12.34", true, "", "", true},
    {392, "edtPIC", "12.34", true, "", "", true},
    {8213, "edtPIC", "12.34", true, "", "", true},
    {319, "edtPIC", "0123456789ABCDEF", true, "0123456789ABCDEF", ""},
    {319, "edtPIC", "0123456789abcdef", true, "0123456789ABCDEF", ""},
    {392, "edtPIC", "abcdef12", true, "ABCDEF12", ""},
    {8213, "edtPIC", "abcdef12", true, "ABCDEF12", ""},
    {8213, "edtPIC", "abcdef12", false, "ABCDEF12", ""},
    // The amounts of the shared secrets: whole dollars, never below zero, the minus
    // sign refused as it is typed.
    {328, "edCurrentGross", "-5", false, "5", ""},
    {328, "edPriorTaxAmt", "-7", true, "", "", true},
    {328, "edCurrentGross", "45000", false, "45000", ""},
};

class TypedInputLimitsScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        DNADataTypes.reset();
    }
    // Worksheet 1 of the depreciating assets, registered.
    static void DepreciatingAsset()
    {
        CreateWorksheet(DepreciatingKind, 1);
        SetFieldStr(710, QStringLiteral("Asset"));
        SetFieldStr(714, QStringLiteral("ON"));
        SetFieldStr(726, QStringLiteral("01/07/2005"));
        // The rollover page that follows is answered.
        SetFieldChecked(721);
        FreeWorksheet(DepreciatingKind, 1);
    }
    // Types or pastes over what the edit holds, then leaves it with Tab.
    void EnterInto(const char* name, const QString& text, bool pasted) const
    {
        auto* edit = Named<TTaxEdit>(name);
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        if (pasted) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(edit, text);
        }
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

} // namespace TypedInputLimitsScreensTestUnit

using namespace TypedInputLimitsScreensTestUnit;

TEST_F(TypedInputLimitsScreensTest, EachEditKeepsItsLimitsWhenTypedPastedAndLeft)
{
    DepreciatingAsset();
    for (const TInputCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.edit << (c.pasted ? " pasted " : " typed ") << c.input);
        Go(c.page);
        ASSERT_EQ(driver->Page(), c.page);
        Dialogs().Reset();
        const bool refused = *c.message != '\0';
        if (refused || c.toldOnPaste)
            Dialogs().Answer(mrOk);
        EnterInto(c.edit, QString::fromUtf8(c.input), c.pasted);
        EXPECT_EQ(Named<TTaxEdit>(c.edit)->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(Texts(), refused          ? QStringList{QString::fromUtf8(c.message)}
                           : c.toldOnPaste ? QStringList{QString::fromUtf8(InvalidChars)}
                                           : QStringList{});
        if (refused)
            EXPECT_EQ(FocusName(), QLatin1String(c.edit));
        // The next case starts on a new host: what this one left is never judged.
        Dialogs().Reset();
        driver.reset();
        delete host.data();
    }
}

TEST_F(TypedInputLimitsScreensTest, TheTaxableUsePercentageIsStoredWithItsTwoDecimals)
{
    DepreciatingAsset();
    Go(DepreciatingEventPage);
    driver->Type(715, "2000");
    driver->Type(742, "500");
    driver->Type(739, "01/03/2015");
    Named<TTaxRadioButton>("rbLVPYes")->click();
    driver->Type(711, "62.5");
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), DepreciatingRolloverPage);
    CreateWorksheet(DepreciatingKind, 1);
    EXPECT_EQ(GetFieldStr(711), "62.50%");
    FreeWorksheet(DepreciatingKind, 1);
}

TEST_F(TypedInputLimitsScreensTest, TheSmsPhoneNumberTakesDigitsOnlyTypedOrPasted)
{
    const struct {
        const char* input;
        bool pasted;
        const char* shown;
    } cases[] = {
        {"abc123", true, ""},
        {"0412 345 678", true, ""},
        {"0412345678", true, "0412345678"},
        {"04a12", false, "0412"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pasted ? "pasted " : "typed ") << c.input);
        Go(393);
        ASSERT_EQ(driver->Page(), 393);
        Dialogs().Reset();
        Named<TTaxRadioButton>("smsRadio")->click();
        // A refused paste says why; a refused key beeps.
        const bool told = c.pasted && !*c.shown;
        if (told)
            Dialogs().Answer(mrOk);
        EnterInto("smsEditBox", QString::fromUtf8(c.input), c.pasted);
        EXPECT_EQ(Named<TTaxEdit>("smsEditBox")->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(Texts(), told ? QStringList{QString::fromUtf8(InvalidChars)} : QStringList{});
        Dialogs().Reset();
        driver.reset();
        delete host.data();
    }
}
