// Leaving a typed edit: the checks that keep the focus in it with their messages, the
// formatting of a good entry, and the colours of its states.
#include "ControlsTestSupport.h"
#include "Morvik/MorvikStyle.h"
#include "Morvik/TaxEdit.h"
#include "QarnFramework/Common/TFNValidation.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using qarn::test::Dialogs;

namespace TaxEditExitTestUnit {

// Two edits on a shown form, with the focus in the first. Leaving it for the second runs the exit
// checks, and which of the two has the focus afterwards tells whether the entry was accepted.
class TaxEditExit : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit = new TTaxEdit(&form.window);
        edit->setGeometry(10, 10, 160, 24);
        other = new TTaxEdit(&form.window);
        other->setGeometry(10, 50, 160, 24);
        form.Show();
        qarn::test::ShownForm::FocusOn(edit);
    }
    // The check is static and shared by all edits. Without this reset, a test that installs it
    // would change the result of the one that expects no check.
    void TearDown() override { TTaxEdit::SetTFNCheck(nullptr); }

    // Types into the edit, then tabs to the other one and lets a refusal take the focus back.
    void TypeAndLeave(const QString& typed)
    {
        // The keys are added to what the edit holds unless its text is selected, so tests that
        // come back to a filled edit clear it first.
        QTest::keyClicks(edit, typed);
        qarn::test::ShownForm::FocusOn(other);
    }

    // The one box shown since the last call, or an empty text.
    QString ShownBox()
    {
        // A copy is taken because the record is reset on the next line, before the box is
        // examined. The reset lets the next call count from zero.
        const QList<MessageBoxRequest> shown = Dialogs().Shown();
        Dialogs().Reset();
        if (shown.size() != 1) {
            ADD_FAILURE() << shown.size() << " boxes shown";
            return QString();
        }
        EXPECT_EQ(shown[0].type, mtError);
        EXPECT_EQ(shown[0].caption, QarnCaption);
        EXPECT_EQ(shown[0].buttons, TMsgDlgButtons(mbOK));
        return shown[0].text;
    }

    qarn::test::ShownForm form;
    TTaxEdit* edit = nullptr;
    TTaxEdit* other = nullptr;
};

} // namespace TaxEditExitTestUnit

using TaxEditExitTestUnit::TaxEditExit;

TEST_F(TaxEditExit, ABadDateKeepsTheFocusAndWhatWasTyped)
{
    edit->SetKVODataType(atDate8);
    edit->SetNumericType(ntDate);
    // The answer is queued before the edit is left, since the box comes up during the change of
    // focus, when the test cannot step in.
    Dialogs().Answer(mrOk);
    // 31 February has the right number of digits but is no date. A refusal leaves the typed digits
    // as they are, so the user can correct them.
    TypeAndLeave("31022015");
    EXPECT_EQ(ShownBox(), "The date must be in dd/mm/yyyy format.");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), "31022015");

    // Corrected, it may be left.
    edit->setText("28022015");
    qarn::test::ShownForm::FocusOn(other);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->text(), "28/02/2015");
}

TEST_F(TaxEditExit, DateDigitsAreReadAsADate)
{
    edit->SetKVODataType(atDate8);
    edit->SetNumericType(ntDate);
    const struct {
        QString typed;
        QString shown;
    } rows[] = {
        {"010715", "01/07/2015"},
        {"01072015", "01/07/2015"},
        {"1/7/15", "01/07/2015"},
        {"30/06/2015", "30/06/2015"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        qarn::test::ShownForm::FocusOn(edit);
        // The edit still holds the formatted date of the row before.
        edit->clear();
        TypeAndLeave(row.typed);
        EXPECT_TRUE(other->hasFocus());
        EXPECT_EQ(edit->text(), row.shown);
    }
}

TEST_F(TaxEditExit, ATwoDigitYearFallsInTheHundredYearsFrom98YearsAgo)
{
    edit->SetKVODataType(atDate8);
    edit->SetNumericType(ntDate);
    // In 2025, for example, first is 1927 and the window runs from 1927 to 2026: "27" is read as
    // 1927 and "26" as 2026. The year 1926 lies just outside, so its digits are read as first +
    // 99. The last two rows therefore type the same two digits.
    const int first = QDate::currentDate().year() - 98;
    const struct {
        int year;
        int read;
    } rows[] = {{first, first}, {first - 1, first + 99}, {first + 99, first + 99}};
    for (const auto& row : rows) {
        // The padding keeps the entry at six digits: 2007 % 100 is 7, and without the zero the
        // text would be the five digits "01077".
        const QString yy = QString::number(row.year % 100).rightJustified(2, QLatin1Char('0'));
        SCOPED_TRACE(yy.toStdString());
        qarn::test::ShownForm::FocusOn(edit);
        edit->clear();
        TypeAndLeave("0107" + yy);
        EXPECT_TRUE(other->hasFocus());
        EXPECT_EQ(edit->text(), "01/07/" + QString::number(row.read));
    }

    // Seven digits are neither form.
    qarn::test::ShownForm::FocusOn(edit);
    edit->clear();
    Dialogs().Answer(mrOk);
    TypeAndLeave("0107015");
    EXPECT_EQ(ShownBox(), "The date must be in dd/mm/yyyy format.");
    EXPECT_EQ(edit->text(), "0107015");
}

TEST_F(TaxEditExit, AnEmptyMandatoryDateCannotBeLeft)
{
    edit->SetNumericType(ntDate);
    // Nothing is typed, so this just leaves the empty edit.
    TypeAndLeave("");
    EXPECT_TRUE(other->hasFocus()) << "an optional date may stay empty";

    qarn::test::ShownForm::FocusOn(edit);
    edit->SetMandatory(true);
    Dialogs().Answer(mrOk);
    TypeAndLeave("");
    EXPECT_EQ(ShownBox(), "This field is mandatory and MUST be completed");
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(TaxEditExit, IdentifierChecksRefuseBadNumbers)
{
    // Each bad number differs from its good one in a single digit: the last for the tax file
    // number and the ABN, the ninth for Medicare. So it is the check digit that fails, not the
    // length. Medicare numbers are shown without groups.
    const struct {
        TNumericType type;
        QString bad;
        QString message;
        QString good;
        QString shown;
    } rows[] = {
        {ntTFN, "123456789", "Invalid tax file number", "123456782", "123 456 782"},
        {ntABN, "53004085617", "Invalid Australian Business Number (ABN)", "53004085616", "53 004 085 616"},
        {ntMedicare, "2123456711", "Invalid Medicare Card Number", "2123456701", "2123456701"},
    };
    // Needed for the first row: with no check installed, 123456789 would be accepted, as a test
    // further down shows.
    TTaxEdit::SetTFNCheck(ValidFileNo);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message.toStdString());
        qarn::test::ShownForm::FocusOn(edit);
        edit->SetNumericType(row.type);
        edit->clear();
        Dialogs().Answer(mrOk);
        TypeAndLeave(row.bad);
        EXPECT_EQ(ShownBox(), row.message);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->text(), row.bad);

        // The refusal brought the focus back, so the good number replaces the bad one in an edit
        // that is still entered, and leaving it runs the check again.
        edit->setText(row.good);
        qarn::test::ShownForm::FocusOn(other);
        EXPECT_TRUE(other->hasFocus());
        EXPECT_EQ(edit->text(), row.shown);
    }
}

TEST_F(TaxEditExit, ATaxFileNumberIsEditedBareAndShownInGroups)
{
    TTaxEdit::SetTFNCheck(ValidFileNo);
    edit->SetNumericType(ntTFN);
    TypeAndLeave("123456782");
    EXPECT_EQ(edit->text(), "123 456 782");
    qarn::test::ShownForm::FocusOn(edit);
    // The groups are for display and are taken out on entry, so the user edits the nine digits
    // without spaces.
    EXPECT_EQ(edit->text(), "123456782");
}

TEST_F(TaxEditExit, TabbingInSelectsTheBareTextForTypingOver)
{
    edit->SetNumericType(ntTFN);
    TypeAndLeave("123456782");
    qarn::test::ShownForm::FocusOn(edit);
    EXPECT_EQ(edit->selectedText(), "123456782");
    // Since the whole text is selected, the first key replaces it. Otherwise the new digits would
    // be added to the old number.
    QTest::keyClicks(edit, "876");
    EXPECT_EQ(edit->text(), "876");
}

TEST_F(TaxEditExit, WithoutTheInstalledCheckEveryTaxFileNumberPasses)
{
    edit->SetNumericType(ntTFN);
    TypeAndLeave("123456789");
    EXPECT_TRUE(other->hasFocus());
    // The grouping does not depend on the check: a number that would fail it is still shown in
    // threes.
    EXPECT_EQ(edit->text(), "123 456 789");
}

TEST_F(TaxEditExit, MandatoryAndRangeChecksOfAnAmount)
{
    edit->SetKVODataType(atDollar);
    edit->SetNumericType(ntNumeric);
    edit->SetValidate(true);
    edit->SetMinVal(1);
    edit->SetMaxVal(366);

    Dialogs().Answer(mrOk);
    TypeAndLeave("400");
    EXPECT_EQ(ShownBox(), "Value must be between 1 and 366");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), "400");

    // Zero lies below the minimum of 1 and still passes, while 400 was refused for being over 366.
    // A change to the range check has to keep this exception.
    edit->setText("0");
    qarn::test::ShownForm::FocusOn(other);
    EXPECT_TRUE(other->hasFocus()) << "an entered zero is not held to the range";
    EXPECT_EQ(edit->text(), "0");

    qarn::test::ShownForm::FocusOn(edit);
    edit->clear();
    edit->SetMandatory(true);
    Dialogs().Answer(mrOk);
    TypeAndLeave("");
    EXPECT_EQ(ShownBox(), "This field is mandatory and MUST be completed");
    EXPECT_TRUE(edit->hasFocus());

    // The refusal left the edit empty and focused, so the typed 365 is its whole text. It meets
    // both the mandatory and the range check.
    TypeAndLeave("365");
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->text(), "365");
}

TEST_F(TaxEditExit, ATextThatIsNoNumberIsRefusedOnLeaving)
{
    // The loop does not set the focus itself: each refusal puts it back in the edit, ready for the
    // next text. An accepted text would break the following rounds too.
    edit->SetNumericType(ntCurrencyCnt);
    // Texts typing lets through ("1.2.3" is refused at its second point).
    for (const QString typed : {".", "-.", "52.000,50", "12,34"}) {
        SCOPED_TRACE(typed.toStdString());
        edit->clear();
        Dialogs().Answer(mrOk);
        TypeAndLeave(typed);
        // The message quotes the text as typed, so it differs from row to row.
        EXPECT_EQ(ShownBox(), typed + " is an invalid numeric entry. Re-enter the amount before continuing.");
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->text(), typed);
    }
}

TEST_F(TaxEditExit, PastedCharactersAreCaughtOnLeaving)
{
    edit->SetNumericType(ntCurrency);
    // setText does not go through the key filter, so it can put in a character that typing would
    // refuse, as pasting does.
    edit->setText("12x4");
    Dialogs().Answer(mrOk);
    qarn::test::ShownForm::FocusOn(other);
    EXPECT_EQ(ShownBox(), "Result contains invalid characters");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), "12x4");

    // A postcode edit checks its characters one box per character.
    edit->SetNumericType(ntPCode);
    edit->setText("2x0y");
    // Two answers for two bad characters, x and y. ShownBox accepts exactly one box, so the boxes
    // are counted directly here and the record is reset by hand.
    Dialogs().Answer(mrOk);
    Dialogs().Answer(mrOk);
    qarn::test::ShownForm::FocusOn(other);
    EXPECT_EQ(Dialogs().Shown().size(), 2);
    EXPECT_TRUE(edit->hasFocus());
    Dialogs().Reset();

    // So does a phone number, which nothing else checks.
    edit->SetNumericType(ntPhone);
    // The allowed characters are given as a range, so the "a" in "04a12" is the one that is
    // refused, with one box.
    edit->SetValidChars("0..9");
    edit->setText("04a12");
    Dialogs().Answer(mrOk);
    qarn::test::ShownForm::FocusOn(other);
    EXPECT_EQ(ShownBox(), "Result contains invalid characters");
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(TaxEditExit, TheEditsOwnTextIsShownWholeAndTypingStillStopsAtItsLength)
{
    // text: set, then formatted; typed: typed and left; else the value is set.
    const struct {
        // The maximum length counts what is typed, not what is shown: the ABN takes 11 characters
        // but is shown with 14, and "12.50" has 5 where 4 are allowed. Were the formatted text cut
        // to that length, its end would be lost.
        TNumericType type;
        TKVODataType kind;
        int maxLength;
        int decimals;
        double value;
        const char* text;
        const char* typed;
        const char* shown;
        const char* edited; // the text once entered again, which takes no more keys
    } rows[] = {
        {ntABN, atNone, 11, 0, 0, "23456789050", "", "23 456 789 050", "23456789050"},
        {ntPercentage, atNone, 6, 0, 100, "", "", "100.00%", "100.00"},
        {ntPercentage, atNone, 6, 0, 0, "", "100", "100.00%", "100.00"},
        {ntDate, atDate, 8, 0, 0, "", "01072015", "01/07/2015", "01/07/2015"},
        {ntNumeric, atNone, 4, 2, 12.5, "", "", "12.50", "12.50"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.type << " " << row.shown);
        // A new edit for each row, so that no type, length or number of decimals carries over from
        // the row before.
        auto* typed = new TTaxEdit(&form.window);
        typed->setGeometry(10, 90, 160, 24);
        typed->SetKVODataType(row.kind);
        typed->SetNumericType(row.type);
        typed->setMaxLength(row.maxLength);
        typed->show();
        if (row.decimals > 0)
            typed->SetDecimals(row.decimals);
        // An empty text in the table means "not used", which the first character tells. Typing is
        // tried first, then a set text, and a row with neither sets its value.
        if (*row.typed) {
            qarn::test::ShownForm::FocusOn(typed);
            QTest::keyClicks(typed, row.typed);
            qarn::test::ShownForm::FocusOn(other);
        } else if (*row.text) {
            typed->setText(row.text);
            typed->FormatText();
        } else {
            // Setting the value twice shows that the first formatted text, which may be longer
            // than the maximum, does not upset the second.
            typed->SetNumValue(row.value);
            // Shown again, the value keeps its form.
            typed->SetNumValue(row.value);
        }
        EXPECT_EQ(typed->text(), row.shown);
        qarn::test::ShownForm::FocusOn(typed);
        EXPECT_EQ(typed->text(), row.edited);
        // End removes the selection made on entering. With the text still selected, the 9 would
        // replace it, and the length limit would not be tested.
        QTest::keyClick(typed, Qt::Key_End);
        QTest::keyClicks(typed, "9");
        EXPECT_EQ(typed->text(), row.edited);
        EXPECT_TRUE(Dialogs().Shown().isEmpty());
        delete typed;
    }
}

TEST_F(TaxEditExit, APercentageKeepsItsPercentSign)
{
    edit->SetNumericType(ntPercentage);
    // The sign may be typed. It is shown again after formatting, once and not twice, and is taken
    // off when the edit is entered.
    TypeAndLeave("15%");
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->text(), "15.00%");
    qarn::test::ShownForm::FocusOn(edit);
    EXPECT_EQ(edit->text(), "15.00");
}

// Both edits have a reason to refuse: the first holds a bad character, the second is mandatory and
// empty. When the first takes the focus back, the second is left in turn, and a check there would
// send the focus round again.
TEST_F(TaxEditExit, TwoRefusingEditsDoNotPullTheFocusToAndFro)
{
    edit->SetNumericType(ntCurrency);
    other->SetNumericType(ntCurrency);
    other->SetMandatory(true);
    edit->setText("1x");
    Dialogs().Answer(mrOk);
    qarn::test::ShownForm::FocusOn(other);
    // Gives a further change of focus or a second box the time to turn up. ShownBox then fails if
    // there is more than one.
    qarn::test::ShownForm::Spin();
    EXPECT_EQ(ShownBox(), "Result contains invalid characters");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(other->BackGroundColor(), MorvikColours::Normal) << "the other edit was never entered";
}

TEST_F(TaxEditExit, AScreenExitHandlerMayKeepTheFocus)
{
    int exits = 0;
    // The handler runs while the edit is being left and refuses by calling PreventExit. It shows
    // no box, so no answer is queued.
    edit->OnExit = [&](QObject*) {
        ++exits;
        if (edit->text() != "ok")
            edit->PreventExit();
    };
    TypeAndLeave("no");
    // One attempt, one call: taking the focus back does not run the handler again. The accepted
    // second attempt makes it two.
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->BackGroundColor(), MorvikColours::Focused);

    edit->setText("ok");
    qarn::test::ShownForm::FocusOn(other);
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(TaxEditExit, TheEditIsAlignedLeftWhileEditedAndByTypeAtRest)
{
    // The edit already has the focus when its type is set, so it is left once to see the alignment
    // at rest.
    edit->SetNumericType(ntCurrency);
    qarn::test::ShownForm::FocusOn(other);
    EXPECT_EQ(edit->Alignment(), taRightJustify);
    qarn::test::ShownForm::FocusOn(edit);
    EXPECT_EQ(edit->Alignment(), taLeftJustify);
    // Alignment() is the edit's own setting and alignment() is Qt's. Both are compared, since a
    // change to the first has to reach the widget to be seen.
    EXPECT_TRUE(edit->alignment() & Qt::AlignLeft);
    qarn::test::ShownForm::FocusOn(other);
    EXPECT_EQ(edit->Alignment(), taRightJustify);
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
}

TEST_F(TaxEditExit, ColoursFollowFocusRequiredReadOnlyAndDisabled)
{
    EXPECT_EQ(edit->BackGroundColor(), MorvikColours::Focused);
    EXPECT_EQ(other->BackGroundColor(), MorvikColours::Normal);

    edit->SetRequiredField(true);
    // Focus goes before the required colour, which appears once the edit is left.
    EXPECT_EQ(edit->BackGroundColor(), MorvikColours::Focused) << "a focused edit stays pale yellow";
    other->SetRequiredField(true);
    EXPECT_EQ(other->BackGroundColor(), MorvikColours::Required);

    qarn::test::ShownForm::FocusOn(other);
    EXPECT_EQ(edit->BackGroundColor(), MorvikColours::Required);
    EXPECT_EQ(other->BackGroundColor(), MorvikColours::Focused);

    // Disabled goes before required, and the bold font goes with it. Enabling the edit brings both
    // back, so the required setting is kept meanwhile.
    edit->DoSetEnabled(false, false);
    EXPECT_EQ(edit->BackGroundColor(), MorvikColours::Disabled);
    EXPECT_FALSE(edit->font().bold());
    edit->DoSetEnabled(true, false);
    EXPECT_EQ(edit->BackGroundColor(), MorvikColours::Required);
    EXPECT_TRUE(edit->font().bold());

    edit->DoSetReadOnly(true, true);
    EXPECT_EQ(edit->BackGroundColor(), MorvikColours::Disabled);
    EXPECT_TRUE(edit->text().isEmpty());
    // Read-only uses the disabled colour until the edit is given one of its own. RefreshStyles
    // then applies it.
    edit->SetReadOnlyColour(0xFFE9E9E9);
    edit->RefreshStyles();
    EXPECT_EQ(edit->BackGroundColor(), QRgb(0xFFE9E9E9));

    other->SetChangeFocusColor(false);
    qarn::test::ShownForm::FocusOn(edit);
    // This edit is still required, yet at rest it shows Normal and not Required: with the focus
    // colour switched off, leaving it no longer gives the colour seen above.
    EXPECT_EQ(other->BackGroundColor(), MorvikColours::Normal);
}
