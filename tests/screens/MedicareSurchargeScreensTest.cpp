// The Medicare levy surcharge item (M2) driven as a user would in the real host: the
// route with the scripted responder, the days covered and the days not liable, the
// downloaded cover panel and its proposed days, and the resets of a changed answer.
#include "ScreenFixture.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "Morvik/Textlbl.h"
#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace MedicareSurchargeScreensTestUnit {

using qarn::test::Dialogs;

constexpr int QuestionPage = 7501;
constexpr int DaysCoveredPage = 7502;
constexpr int ChildrenPage = 7503;
constexpr int ExemptionPage = 7504;
constexpr int DaysNotLiablePage = 7506;
constexpr int IncomeDaysPage = 7507;
constexpr int ResultPage = 7508;
constexpr int InsurancePage = 4601;

// Stands in for the private health insurance page the item ends on.
class TQAfterM2 : public TQuestionScreen {
public:
    explicit TQAfterM2(QWidget* owner) : TQuestionScreen(owner) {}
};

// The dotted name made from these two arguments is the one the page definitions below use, both
// for InsurancePage and, in one test, for ResultPage.
QARN_REGISTER_SCREEN(TestQnAfterM2, TQAfterM2)

void SetCover(const QStringList& cells)
{
    // The cells form one flat list, five to a period of cover, with its first and last day as the
    // fourth and fifth. The list belongs to the store once SetFieldLst returns true; on false it
    // is still owned here and has to be deleted.
    auto* list = new QStringList(cells);
    if (!SetFieldLst(972, list))
        delete list;
}

class MedicareSurchargeScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition({{InsurancePage, "TestQnAfterM2.TQAfterM2", "Back, Next"}});
    }

    // Null when the field's control is not a line edit, so the field must be one that the page now
    // shown has as an edit.
    QLineEdit* Edit(int field) const { return qobject_cast<QLineEdit*>(driver->Control(field)); }

    // Next with the answers queued; the texts shown.
    QStringList Next(std::initializer_list<int> answers = {})
    {
        // Boxes of earlier presses stay in the list, so the texts returned start from this count.
        // The answers are used up in the order given.
        const qsizetype before = Dialogs().Shown().size();
        for (const int answer : answers)
            Dialogs().Answer(answer);
        driver->Press(QStringLiteral("btnNext"));
        QStringList shown;
        for (qsizetype i = before; i < Dialogs().Shown().size(); ++i)
            shown << Dialogs().Shown()[i].text;
        return shown;
    }
    // A fresh host: the page left behind may refuse to be left.
    void Visit(int page)
    {
        // The driver goes before the host it works on. Neither needs to exist yet, so Visit can
        // also be the first call of a test. The field store is left as it is, and the new page
        // starts from the values set between two visits.
        driver.reset();
        delete host.data();
        StartHost(page);
    }
    void Answer(bool yes) { driver->Press(yes ? QStringLiteral("btnYes") : QStringLiteral("btnNo")); }
};

// Only the opening of the box's text, which is why it is compared with startsWith.
const QString ShortYear = QStringLiteral("The number of days shown does not cover the full year.");

} // namespace MedicareSurchargeScreensTestUnit

using namespace MedicareSurchargeScreensTestUnit;

TEST_F(MedicareSurchargeScreensTest, AWholeYearOfCoverEndsTheItem)
{
    StartHost(QuestionPage);
    qarn::test::SaveScreenshot(&window, "page_7501");
    Answer(true);
    ASSERT_EQ(driver->Page(), DaysCoveredPage);
    EXPECT_TRUE(FieldChecked(2625));
    // 365 is the one number of days that needs no confirmation. It checks 120 instead of 119,
    // stores 365 in 117 and skips the children, exemption and income pages.
    driver->Type(3021, QStringLiteral("365"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), InsurancePage);
    EXPECT_TRUE(FieldChecked(120));
    EXPECT_FALSE(FieldChecked(119));
    EXPECT_EQ(GetFieldVal(117), 365);
    EXPECT_TRUE(FieldChecked(2660));
}

TEST_F(MedicareSurchargeScreensTest, FewerDaysAreConfirmedOrCorrected)
{
    StartHost(QuestionPage);
    Answer(true);
    driver->Type(3021, QStringLiteral("200"));
    // No keeps the page and puts the focus back in the edit with the 200 still there, so the next
    // press repeats the question and can be answered with Yes.
    const QStringList refused = Next({mrNo});
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith(ShortYear));
    EXPECT_EQ(driver->Page(), DaysCoveredPage);
    EXPECT_EQ(ScreenFixtureUnit::ScreenTest::FocusName(), QStringLiteral("txtDaysCovered"));

    EXPECT_EQ(Next({mrYes}).size(), 1);
    EXPECT_EQ(driver->Page(), ChildrenPage);
    EXPECT_TRUE(FieldChecked(119));
    EXPECT_FALSE(FieldChecked(120));
    // The confirmed 200 days stay in 3021 alone. Field 117, which gets 365 for a whole year, still
    // reads 0 on this road.
    EXPECT_EQ(GetFieldVal(117), 0);
    EXPECT_EQ(GetFieldVal(3021), 200);

    // An empty edit is refused.
    driver->Type(118, QStringLiteral("0"));
    driver->Show(DaysCoveredPage);
    // Field 3021 still holds 200 from the confirmed answer, so the edit has to be emptied by hand
    // to reach the refusal.
    Edit(3021)->clear();
    EXPECT_EQ(Next({mrOk}), QStringList{QStringLiteral("Number of days you and all your dependants were covered by an "
                                                       "appropriate level of private patient hospital cover must "
                                                       "have a value.")});
    EXPECT_EQ(Dialogs().Shown().last().caption, QStringLiteral("Qarn 2015"));
    EXPECT_EQ(driver->Page(), DaysCoveredPage);
}

TEST_F(MedicareSurchargeScreensTest, TheIncomeRoadPassesEveryPageToTheResult)
{
    // Entered zeros count as answers, so none of these fields is empty when the road arrives at
    // ResultPage.
    for (const int field : {126, 2680, 2681, 2682, 2683, 2684, 2685})
        SetFieldVal(field, EnteredZero);
    StartHost(QuestionPage);
    Answer(false);
    ASSERT_EQ(driver->Page(), ChildrenPage);
    EXPECT_EQ(Next({mrOk}), QStringList{QStringLiteral("Dependent children must have a value.\r\rIf you have no "
                                                       "dependent children, enter '0'.")});
    driver->Type(118, QStringLiteral("0"));
    EXPECT_TRUE(Next().isEmpty());
    ASSERT_EQ(driver->Page(), ExemptionPage);
    Answer(false);
    ASSERT_EQ(driver->Page(), IncomeDaysPage);
    EXPECT_TRUE(FieldChecked(860));
    // Unlike on DaysCoveredPage, 200 days pass here without a question, although both pages edit
    // field 3021.
    driver->Type(3021, QStringLiteral("200"));
    EXPECT_TRUE(Next().isEmpty());
    ASSERT_EQ(driver->Page(), ResultPage);
    EXPECT_TRUE(FieldChecked(119));
    EXPECT_TRUE(FieldChecked(2660));
    qarn::test::SaveScreenshot(&window, "page_7508");
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), InsurancePage);
}

TEST_F(MedicareSurchargeScreensTest, TheDaysCoveredSetTheDaysNotLiable)
{
    // Page 7508 recalculates the totals: a stand-in shows what page 7507 stored.
    ScreenFixtureUnit::LoadDefinition({{InsurancePage, "TestQnAfterM2.TQAfterM2", "Back, Next"},
                                       {ResultPage, "TestQnAfterM2.TQAfterM2", "Back, Next"}});
    // Starts on IncomeDaysPage directly. The definition loaded above must be in place first,
    // because Next leads from here to ResultPage.
    StartHost(IncomeDaysPage);
    driver->Type(3021, QStringLiteral("200"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(GetFieldVal(117), 200);
    EXPECT_TRUE(FieldChecked(2660));

    // A full year: the days come from income (no income: not liable at all) ...
    driver->Show(IncomeDaysPage);
    // The same page gives 117 the 200 days typed above, but for a whole year it also checks 120,
    // and 365 is stored.
    driver->Type(3021, QStringLiteral("365"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_TRUE(FieldChecked(120));
    EXPECT_EQ(GetFieldVal(117), 365);
    // ... and no day free of the surcharge is the entered-zero marker.
    SetFieldChecked(2669);
    SetFieldVal(2994, EnteredZero);
    // Field 3021 is still 365 from the step before, so the changed result comes from 2669 and 2994
    // alone: 117 turns from 365 into the marker.
    driver->Show(IncomeDaysPage);
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(GetFieldVal(117), EnteredZero);
}

TEST_F(MedicareSurchargeScreensTest, DownloadedCoverProposesTheDaysItCoversAndShowsItsTextsAsTheyAre)
{
    // Two periods with a gap in January and February. The name in the first contains text that
    // looks like a link to a screen.
    SetCover({QStringLiteral("ABC"), QStringLiteral("<G2001>Fund"), QStringLiteral("123"), QStringLiteral("01/07/2014"),
              QStringLiteral("31/12/2014"), QStringLiteral("ABC"), QStringLiteral("Fund"), QStringLiteral("123"),
              QStringLiteral("01/03/2015"), QStringLiteral("30/06/2015")});
    StartHost(DaysCoveredPage);
    // Both end days count: 1 July to 31 December is 184 days and 1 March to 30 June is 122,
    // together 306.
    EXPECT_EQ(Edit(3021)->text(), QStringLiteral("306"));
    auto* panel = Named<QGroupBox>("pnlDownloaded");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    qarn::test::SaveScreenshot(&window, "page_7502");
    auto* label = Named<TTextLbl>("lblDownloaded");
    // The angle brackets must reach the user as plain text. If the label read them as markup, the
    // name would lose its start and a screen link would appear.
    EXPECT_TRUE(label->GetPlainText().contains(QStringLiteral("<G2001>Fund"))) << label->GetPlainText().toStdString();
    EXPECT_EQ(label->GetScreenLinkCount(), 0);

    // Overlapping periods count each day once; a typed value stays.
    SetCover({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("01/07/2014"),
              QStringLiteral("31/12/2014"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1"),
              QStringLiteral("01/12/2014"), QStringLiteral("31/12/2014")});
    // A proposal is made only for an empty field, so any value from the first part has to go
    // before the next visit.
    ClearField(3021);
    Visit(IncomeDaysPage);
    // December lies inside the first period. Adding the periods up would give 184 + 31 = 215;
    // counting each day once leaves 184.
    EXPECT_EQ(Edit(3021)->text(), QStringLiteral("184"));
    SetFieldVal(3021, 100);
    Visit(IncomeDaysPage);
    EXPECT_EQ(Edit(3021)->text(), QStringLiteral("100"));
}

TEST_F(MedicareSurchargeScreensTest, AChangedAnswerResetsWhatTheOtherRoadWorkedOut)
{
    StartHost(QuestionPage);
    Answer(true);
    driver->Type(3021, QStringLiteral("365"));
    Next();
    // Stored directly, because the whole-year road does not pass the children page. It gives the
    // changed answer a second value to reset.
    SetFieldVal(118, 2);
    ASSERT_EQ(GetFieldVal(117), 365);
    driver->Show(QuestionPage);
    Answer(false);
    EXPECT_EQ(driver->Page(), ChildrenPage);
    // The 365 days and the 2 children belonged to the Yes answer. Both have to be gone, or the No
    // road would start with results it did not work out.
    EXPECT_EQ(GetFieldVal(117), 0);
    EXPECT_EQ(GetFieldVal(118), 0);
    EXPECT_TRUE(FieldChecked(2626));
    EXPECT_FALSE(FieldChecked(2625));

    driver->Type(118, QStringLiteral("0"));
    driver->Show(ExemptionPage);
    Answer(false);
    // Written after No was answered, to play the part of a result from the income road that Yes on
    // the same page must remove.
    SetFieldVal(117, 100);
    driver->Show(ExemptionPage);
    Answer(true);
    EXPECT_EQ(driver->Page(), DaysNotLiablePage);
    // Null is asked for and not just 0, as an entered zero in this field is a result of its own.
    EXPECT_TRUE(IsNULL(117));
    EXPECT_TRUE(FieldChecked(2669));
    EXPECT_FALSE(FieldChecked(2670));
}

TEST_F(MedicareSurchargeScreensTest, TheDaysNotLiableTakeZeroAndRefuseEmptyOrMoreThanAYear)
{
    StartHost(DaysNotLiablePage);
    qarn::test::SaveScreenshot(&window, "page_7506");
    // The edit is still untouched, so this is the empty case. It is refused, whereas the 0 typed
    // at the end is taken as an answer.
    EXPECT_EQ(Next({mrOk}), QStringList{QStringLiteral("Number of days you do not have to pay the Medicare levy "
                                                       "surcharge must have a value.")});
    EXPECT_EQ(driver->Page(), DaysNotLiablePage);

    driver->Type(2994, QStringLiteral("400"));
    const QStringList range = Next({mrOk});
    ASSERT_EQ(range.size(), 1);
    EXPECT_TRUE(range[0].contains(QStringLiteral("365"))) << range[0].toStdString();
    EXPECT_EQ(driver->Page(), DaysNotLiablePage);
    // Pending events run before the focus is read, so that a focus change posted during the
    // refusal has taken effect.
    QApplication::processEvents();
    EXPECT_EQ(FocusName(), QStringLiteral("txtBxNotLiable"));

    driver->Type(2994, QStringLiteral("0"));
    EXPECT_TRUE(Next().isEmpty());
    EXPECT_EQ(driver->Page(), InsurancePage);
    // The typed 0 is stored as the marker in both fields, which keeps "no days" apart from a field
    // left empty.
    EXPECT_EQ(GetFieldVal(117), EnteredZero);
    EXPECT_EQ(GetFieldVal(2994), EnteredZero);
}

TEST_F(MedicareSurchargeScreensTest, DaysCoveredAboveAYearAreRefusedAsTheEditIsLeft)
{
    for (const int page : {DaysCoveredPage, IncomeDaysPage}) {
        SCOPED_TRACE(page);
        // A fresh host is needed on the second pass, since the first page is left with a refused
        // 366 in its edit.
        Visit(page);
        // The key press below goes to the application's focus widget, which may be null while no
        // window is active.
        QApplication::setActiveWindow(driver->Screen()->window());
        // Drops the boxes of the pass before, so that the list compared below holds just the one
        // text of this page.
        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        driver->Type(3021, QStringLiteral("366"));
        // Tab takes the focus out of the edit, and that alone sets off the check: 366 is one above
        // the limit and Next is not pressed. The focus has to be back in the edit afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(ScreenFixtureUnit::ScreenTest::Texts(), QStringList{QStringLiteral("Value must be between 0 and 365")});
        EXPECT_EQ(FocusName(), QStringLiteral("txtDaysCovered"));
        EXPECT_EQ(driver->Page(), page);
    }
}
