// The declaration and the lodgment outcome pages driven through the real host: the
// saved-file rule of the declaration, the service's message shown as text, the receipt
// and its printout, the overdue-returns reminder and the enrolment reminder.
#include "ScreenFixture.h"

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/ReturnFile.h"
#include "core/VariableManager.h"
#include "screens/common/PrefillSegments.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"
#include "reports/ReportDataBits.h"
#include "shell/ScreenClasses.h"
#include "core/Globals.h"
#include "../support/ProgramRecorder.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace LodgmentOutcomeScreensTestUnit {

using qarn::test::Dialogs;

// Stands in for the pages the outcome pages lead to.
class TQLanding : public TQuestionScreen {
public:
    explicit TQLanding(QWidget* owner) : TQuestionScreen(owner) {}
};

// The two arguments, joined by a dot, make the class name that SetUp passes to LoadDefinition, so
// the spelling has to agree in both places.
QARN_REGISTER_SCREEN(TestQnLodgmentOutcome, TQLanding)

const QString Advice = QStringLiteral(
    "If you were not required to lodge a tax return, you can assist us to update your records to reflect this by "
    "lodging a 'non lodgment advice' for the relevant income year(s).");

// A test stores fields or hooks first and then calls Visit, so that the page is shown with them in
// place. The host is created by the first Visit of a test and kept for the later ones.
class LodgmentOutcomeScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        constexpr const char* L = "TestQnLodgmentOutcome.TQLanding";
        // The pages 8101, 8103 and 8213 all use the landing class. A test can then check a route
        // by its page number alone, without meeting the behaviour of the page it leads to.
        ScreenFixtureUnit::LoadDefinition(
            {{8101, L, "Back, Next"}, {8103, L, "Back, Next"}, {8213, L, "Back, Next"}});
    }
    void TearDown() override
    {
        // The hooks and the file name are globals that outlive a test. The print hook set in the
        // receipt test captures local variables by reference, so it must not stay installed after
        // that test has returned.
        PrefillSegments() = TPrefillSegments();
        ReportPrinting() = TReportPrinting();
        CurrentFileName.clear();
        ScreenTest::TearDown();
    }
    // The first call in a test starts the host on the page, and later calls show the page in the
    // same host. Visiting a page a second time after changing a field therefore checks that its
    // text is built again at each showing.
    void Visit(int page)
    {
        if (!host)
            StartHost(page);
        else
            driver->Show(page);
        // Messages and focus changes that follow the showing of a page are checked straight after
        // Visit, so it waits for them here.
        driver->WaitForAfterShow();
    }
    // The lines as set, with their markup tags still in them. Drawn gives the plain text instead,
    // where a tag taken as markup no longer appears.
    QStringList Lines(const char* label) const { return Named<TTextLbl>(label)->text(); }
    QString Drawn(const char* label) const { return Named<TTextLbl>(label)->GetPlainText(); }

    // The stored reminders of these years.
    static void Reminders(const QList<int>& years)
    {
        // Without this field and the hook below the reminder label stays hidden, which is what the
        // first visit of the enrolment test relies on.
        SetFieldChecked(2710);
        // The years are captured by value because the hook runs later, when the page is shown, and
        // the caller's list may be gone by then. Each call replaces the hook set before it.
        PrefillSegments().LoadMessageSegment = [years](int field, const QString& part, const QString&)
            -> std::optional<QList<TPrefillSegmentItem>> {
            // A request for another field or part gets nullopt, meaning no such segment. The right
            // request with no years gets an empty list instead, and the two must stay distinct for
            // the last case of OverdueYearsLatestFirst.
            if (field != 2709 || part != QLatin1String("NonLodgerReminders"))
                return std::nullopt;
            // The items keep the order of the given years, so a sorted result on the page can come
            // only from the page's own code.
            QList<TPrefillSegmentItem> items;
            for (int year : years)
                items.append({{QStringLiteral("NonLodgmentYear"), QString::number(year)}});
            return items;
        };
    }
};

} // namespace LodgmentOutcomeScreensTestUnit

using namespace LodgmentOutcomeScreensTestUnit;

TEST_F(LodgmentOutcomeScreensTest, TheDeclarationNeedsASavedReturn)
{
    // The field is filled beforehand so that finding it empty after the refusal proves that
    // pressing Yes cleared it.
    SetFieldStr(1482, QStringLiteral("secret"));
    Visit(8204);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8204"));
    // The answer is queued before the press because the box opens and is answered while Press is
    // still running.
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().text,
              QStringLiteral("Your tax return must be saved before it can be lodged.\r\nClick 'File' above, then select 'Save'"));
    EXPECT_EQ(driver->Page(), 8204);
    EXPECT_TRUE(GetFieldStr(1482).isEmpty());

    // The file name is what changes between the two presses, so it is what turns the refusal into
    // a move to page 8230.
    CurrentFileName = InDocuments(QStringLiteral("return.qrn"));
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 8230);
    EXPECT_EQ(GetFieldStr(3015), QStringLiteral("lodgement"));
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8230"));
    driver->Press(QStringLiteral("btnNo"));
    EXPECT_EQ(driver->Page(), 8103);
}

TEST_F(LodgmentOutcomeScreensTest, TheServiceMessageShowsAsText)
{
    Visit(8217);
    // With no message stored, the label holds its two tags and no words.
    EXPECT_EQ(Lines("TextLbl4"), QStringList{QStringLiteral("<T1><.>")});

    // The message is written to look like markup. If the page passed it on unescaped, the part in
    // angle brackets would be taken as a tag and be missing from the drawn text.
    SetFieldStr(1491, QStringLiteral("<C12;T4;H'x'>Lodgment refused"));
    Visit(8217);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8217"));
    EXPECT_TRUE(Drawn("TextLbl4").contains(QStringLiteral("<C12;T4;H'x'>Lodgment refused"))) << Drawn("TextLbl4").toStdString();
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 8213);
}

TEST_F(LodgmentOutcomeScreensTest, TheHelpDeskSentenceOnlyWithANumber)
{
    const QString again = QStringLiteral("Select Next to attempt lodgment again.");
    const struct {
        QString Phone;
        QString Expected;
    } cases[] = {
        {QString(), again},
        {QStringLiteral("13 28 61"),
         again + QStringLiteral(" If it fails again, write down the error code and call the help desk on 13 28 61.")},
    };
    // Both cases run in one host, the one without a number first, so the second also shows that
    // the sentence is made anew when the page is shown again.
    for (const auto& c : cases) {
        TVariableManager::SetVariable(QStringLiteral("@ITHelpDeskPhone"), c.Phone);
        Visit(8217);
        // The whole text is compared, not just its start, so a stray blank or half a sentence left
        // behind by an empty number would fail.
        EXPECT_EQ(Drawn("lblNextStep").toStdString(), c.Expected.toStdString());
    }
    // The variable is held statically and TearDown does not touch it, so the test empties it for
    // those that follow.
    TVariableManager::SetVariable(QStringLiteral("@ITHelpDeskPhone"), QString());
}

TEST_F(LodgmentOutcomeScreensTest, TheReceiptShowsTheReferenceAndPrintsTheConfirmation)
{
    SetFieldStr(7, QStringLiteral("Citizen"));
    SetFieldStr(8, QStringLiteral("Jane"));
    SetFieldStr(1479, QStringLiteral("ABC123"));
    QList<std::pair<QString, int>> printed;
    // The hook captures this pointer by reference and dereferences it. It is null until the page
    // exists, so it must be set before the click that runs the hook.
    QPushButton* button = nullptr;
    // Starts as true so that the later check for false passes only if the hook ran and found the
    // button disabled.
    bool enabledWhilePrinting = true;
    ReportPrinting().PrintReport = [&](const QString& name, int bits) {
        printed.append({name, bits});
        enabledWhilePrinting = button->isEnabled();
        return true;
    };
    Visit(8219);
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8219"));
    EXPECT_TRUE(Drawn("lodgementConfirmationDetailsTextLbl").contains(QStringLiteral("Qarn ABC123")));
    EXPECT_TRUE(Drawn("lodgementConfirmationDetailsTextLbl").contains(QStringLiteral("Citizen")));
    EXPECT_EQ(FocusName(), QStringLiteral("btnPrint"));
    button = Named<QPushButton>("btnPrint");
    button->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.first().first, QStringLiteral("LodgementConfirmation"));
    // A bit test, since the report may be asked for with other data bits as well.
    EXPECT_TRUE(printed.first().second & rdAllData);
    // The button is disabled while the report prints and enabled again afterwards, so a second
    // click cannot start another printout in the meantime.
    EXPECT_FALSE(enabledWhilePrinting);
    EXPECT_TRUE(button->isEnabled());
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 8220);
}

TEST_F(LodgmentOutcomeScreensTest, TheReceiptCaptionsEndAt230AndTheValuesStartAt260)
{
    SetFieldStr(7, QStringLiteral("Citizen"));
    SetFieldStr(8, QStringLiteral("Jane"));
    SetFieldStr(1479, QStringLiteral("ABC123"));
    SetFieldStr(1478, QStringLiteral("1/08/2015"));
    SetFieldStr(1490, QStringLiteral("10:15"));
    Visit(8219);
    // Each position tag also records a link named after its position, so the drawn places can be read.
    auto* details = Named<TTextLbl>("lodgementConfirmationDetailsTextLbl");
    QStringList lines = details->text();
    // Group 1 is the inside of the tag and group 2 the number after its X. A tag <T2;X260> becomes
    // <T2;X260;J260>, which keeps the position and adds a link with the id 260.
    static const QRegularExpression positionTag(QStringLiteral("<([^>]*X(\\d+)[^>]*)>"));
    for (QString& line : lines)
        line.replace(positionTag, QStringLiteral("<\\1;J\\2>"));
    // The rewritten lines go back into the label, and grab() then paints it. The link rectangles
    // read below come from that painting, so the order of the two calls matters.
    details->FMSetText(lines);
    (void)details->grab();
    // Ten links are five rows of a caption and a value. The check is fatal because the loop reads
    // links by index.
    ASSERT_EQ(details->GetJumpCount(), 10);
    // The links alternate, so an even index is a caption and the next one its value: links 4 and 5
    // belong to the third row.
    for (int i = 0; i < 10; i += 2) {
        const TJump caption = details->GetJump(i);
        const TJump value = details->GetJump(i + 1);
        EXPECT_EQ(caption.jumpId, 230) << caption.text.toStdString();
        // Captions are measured at their right edge and values at their left edge, which leaves a
        // gap of 30 between the two columns. The small tolerance allows for floating-point text
        // widths.
        EXPECT_NEAR(caption.textRect.right(), 230, 0.01) << caption.text.toStdString();
        EXPECT_EQ(value.jumpId, 260) << value.text.toStdString();
        EXPECT_NEAR(value.textRect.left(), 260, 0.01) << value.text.toStdString();
    }
}

TEST_F(LodgmentOutcomeScreensTest, OverdueYearsLatestFirst)
{
    struct Case {
        QList<int> years;
        const char* overdue; // the start of the first line; empty: the advice alone
    };
    // One year gives the singular wording, two or three the plural. Four years give the advice
    // alone, just as no years do, so the list of years has an upper limit as well as a lower one.
    const Case cases[] = {
        {{2012, 2014, 2013}, "Our records indicate that you have overdue tax returns for 2014, 2013 and 2012. To find"},
        {{2013}, "Our records indicate that you have an overdue tax return for 2013. To find out more information on how "
                 "to lodge this return"},
        {{2012, 2014}, "Our records indicate that you have overdue tax returns for 2014 and 2012. To find out more "
                       "information on how to lodge these returns"},
        {{2011, 2012, 2013, 2014}, ""},
        {{}, ""},
    };
    // The hook has to be replaced before the visit, since the page asks for the reminders while it
    // is being shown.
    for (const Case& c : cases) {
        Reminders(c.years);
        Visit(8220);
        const QStringList lines = Lines("AttnTextNonLodg");
        EXPECT_TRUE(Named<TTextLbl>("AttnTextNonLodg")->isVisible());
        // Tests the first character, so the empty string selects the short form with a single
        // line.
        if (*c.overdue) {
            ASSERT_EQ(lines.size(), 3) << c.overdue;
            EXPECT_TRUE(lines[0].startsWith(QLatin1String(c.overdue))) << lines[0].toStdString();
            EXPECT_TRUE(lines[1].isEmpty());
        } else {
            ASSERT_EQ(lines.size(), 1);
        }
        // The advice is the third line in the long form and the sole line in the short one, and
        // last() finds it in both.
        EXPECT_TRUE(lines.last().startsWith(Advice)) << lines.last().toStdString();
    }
    qarn::test::SaveScreenshot(&window, QStringLiteral("page_8220"));
}

TEST_F(LodgmentOutcomeScreensTest, TheEnrolmentReminderFollowsAMovedAddress)
{
    // A first visit with nothing stored gives the base case: no message box and no reminder label.
    Visit(8220);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_FALSE(Named<TTextLbl>("AttnTextNonLodg")->isVisible());

    SetFieldChecked(2860);
    Dialogs().Answer(mrOk);
    Visit(8220);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    const MessageBoxRequest& box = Dialogs().Shown().first();
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Moved address? Move your vote - change your enrolment address online at ")));
    EXPECT_EQ(box.helpContext, 1335);
    // The Help button is checked together with the help context, because the context is of use to
    // the user only if the box offers that button.
    EXPECT_TRUE(box.buttons & mbHelp);
}

TEST_F(LodgmentOutcomeScreensTest, TheEndPagesLeadToTheEstimate)
{
    for (int page : {8216, 8220}) {
        // In the second round the host already exists and stands on 8101, so Visit shows 8220 from
        // there.
        Visit(page);
        qarn::test::SaveScreenshot(&window, QStringLiteral("page_%1").arg(page));
        driver->Press(QStringLiteral("btnNext"));
        EXPECT_EQ(driver->Page(), 8101) << page;
    }
}

TEST_F(LodgmentOutcomeScreensTest, FeedbackOpensTheAgencysPageThroughTheDesktop)
{
    // The recorder has to exist before the first click, so that the opening of the page is
    // recorded.
    qarn::test::ProgramRecorder opener;
    Visit(8220);
    EXPECT_EQ(FocusName(), QStringLiteral("Button1"));
    Named<QPushButton>("Button1")->click();
    // The flag changes without the page being shown again, so the second click proves that the
    // address is chosen at the moment of the click.
    VisionImpairedActive = true;
    Named<QPushButton>("Button1")->click();
    const QList<QStringList> calls = opener.Calls();
    // Fatal, because calls[1] is read below. The address is the last argument of each recorded
    // call.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[0].last().startsWith(QStringLiteral("https://"))) << calls[0].join(' ').toStdString();
    EXPECT_NE(calls[0].last(), calls[1].last()) << "vision-impaired users have a page of their own";
}
