// The registration pages of the shares and depreciating-asset sections and the
// calculated cost base page, driven as a user: the checks, the page choice of Next,
// the worksheet a page opens (also after Back across sections) and the indexation rules.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/WorksheetStore.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

namespace CGTAssetSectionsTestUnit {

// The tests drive registration and cost base pages of several asset sections. Go and Named
// declared here are the ones they call, and records can be made either through the page with
// Register or straight in the store with Worksheet.
class CGTAssetTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // The first call starts the interview at the page; later ones show the page in the same
    // interview, so what the host remembers carries over. Once the host is deleted, the next call
    // starts a new one.
    void Go(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
    }
    template <class T>
    T* Named(const char* name) const
    {
        return driver->Screen()->findChild<T*>(QLatin1String(name));
    }
    // A shares registration filled in as a user does.
    void Register(const QString& description, const QString& date, bool costBase = false)
    {
        driver->Type(710, description);
        Named<TQarnComboBox>("TypeTexTTaxComboBox")->setCurrentIndex(0);
        driver->Type(726, date);
        Named<TTaxRadioButton>("rbtnASXListedYes")->click();
        if (costBase)
            Named<TTaxCheckBox>("chkCostBase")->click();
    }
    // Writes a record without any page, for tests that begin on a later one. FreeWorksheet ends
    // the work on it, so the page opens the record itself. Field 728 is ticked only when asked for
    // and otherwise left alone.
    static void Worksheet(int kind, int number, const QString& acquired, bool notAfter1145 = false)
    {
        CreateWorksheet(kind, number);
        SetFieldStr(710, QStringLiteral("Asset %1").arg(number));
        SetFieldStr(714, "SA");
        SetFieldStr(726, acquired);
        if (notAfter1145)
            SetFieldChecked(728);
        FreeWorksheet(kind, number);
    }
    TTaxEdit* Edit(const char* name) const { return Named<TTaxEdit>(name); }
};

} // namespace CGTAssetSectionsTestUnit

// The real estate section's first page, standing in until its screen exists: it enters
// its own section as the real one does.
class TQRealEstateStandIn : public TQuestionScreen {
public:
    explicit TQRealEstateStandIn(QWidget* owner) : TQuestionScreen(owner) {}
    void FormCreate(QObject*)
    {
        // Showing this page moves the open worksheet away from the shares section, which gives
        // Back something to restore.
        Host()->CGTWorksheet = 454;
        Host()->PrepareWorksheet(454);
    }
};

// The unit and class names given here are the ones the page definition for 2035 uses to find the
// screen.
QARN_REGISTER_SCREEN(TestQnCGTAsset, TQRealEstateStandIn, QARN_SCREEN_HANDLER(TQRealEstateStandIn, FormCreate))

using namespace CGTAssetSectionsTestUnit;

TEST_F(CGTAssetTest, AnUntouchedSharesRegistrationGoesToTheAnotherEventQuestion)
{
    Go(2009);
    qarn::test::SaveScreenshot(&window, "page_2009");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2017);
    // "N" is stored for the question although the user never saw the page that would ask it.
    EXPECT_EQ(GetFieldStr(2612), "N");
    // A description of blanks is none: the same page.
    Go(2009);
    driver->Type(710, "   ");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2017);
}

TEST_F(CGTAssetTest, TheAcquisitionDateCannotBeBeforeTwentySeptember1985)
{
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Go(2009);
    // The limit is tried from both sides: 19/09/1985 is refused, and 20/09/1985, the first day
    // allowed, passes.
    Register("BHP shares", "19/09/1985");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2009);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("The date of acquisition cannot be earlier than 20 September 1985"));
    // The cursor goes to the date, so the user can correct it at once.
    EXPECT_EQ(QApplication::focusWidget(), Edit("DateofAcqEdit"));
    driver->Type(726, "20/09/1985");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2011);
    // The listed-company answer is kept in the worksheet.
    CreateWorksheet(451, host->CGTWorksheetLeftFrom);
    EXPECT_EQ(GetFieldStr(1161), "Yes");
    FreeWorksheet(451, host->CGTWorksheetLeftFrom);
}

TEST_F(CGTAssetTest, ABlankDescriptionWithATypeStopsNextBeforeAnythingIsStored)
{
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Go(2009);
    // Choosing a type alone is enough to make the page count as started, so a missing description
    // is now an error and not an untouched page.
    Named<TQarnComboBox>("TypeTexTTaxComboBox")->setCurrentIndex(0);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2009);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "You must select a current worksheet or enter a description for this asset/event.");
    // The check has to come before storing: 2612 is still null, and the host has not been told
    // that a worksheet was left.
    EXPECT_TRUE(IsNULL(2612));
    EXPECT_FALSE(host->ReturnFromCGTWsheet);
}

TEST_F(CGTAssetTest, ADepreciatingAssetBeforeJuly2001IsMarkedForTheCostBaseSections)
{
    // The two dates are neighbours: the last day of June 2001 sets the mark in 2619 and the first
    // of July does not. The second row also shows that a mark is not carried over from the first.
    const struct {
        const char* date;
        bool marked;
    } cases[] = {{"30/06/2001", true}, {"01/07/2001", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.date);
        Go(2045);
        driver->Type(710, "Tractor");
        Named<TQarnComboBox>("TypeTexTTaxComboBox")->setCurrentIndex(1);
        driver->Type(726, row.date);
        qarn::test::SaveScreenshot(&window, "page_2045");
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 2046);
        EXPECT_EQ(FieldChecked(2619), row.marked);
    }
}

TEST_F(CGTAssetTest, RemovingTheCostBaseTickWithSectionTwoDataAsks)
{
    auto& dialogs = qarn::test::Dialogs();
    Go(2009);
    auto* tick = Named<TTaxCheckBox>("chkCostBase");
    tick->click();
    // Section two data has to exist before the tick is taken off, as the question is asked because
    // of it.
    SetFieldVal(734, 500);
    dialogs.Answer(mrNo);
    tick->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("Data exists for this item."));
    // Answering No undoes the click: the tick is back and the 500 is untouched.
    EXPECT_TRUE(tick->isChecked());
    EXPECT_EQ(GetFieldVal(734), 500);
}

TEST_F(CGTAssetTest, EverySectionPageKeepsToTheWorksheetItsRegistrationLeftFrom)
{
    // A record exists already, so the number of the new registration cannot be taken for granted.
    // It is read from OpenWorksheetNo once the page is open.
    Worksheet(451, 1, "01/01/2005");
    ScreenFixtureUnit::LoadDefinition({{2035, "TestQnCGTAsset.TQRealEstateStandIn", "Back, Next"}});
    Go(2009);
    const int number = OpenWorksheetNo;
    Register("BHP shares", "01/02/2005", true);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2010);
    EXPECT_TRUE(host->ReturnFromCGTWsheet);
    // The number the host keeps and the worksheet opened by the next page must be the same, or
    // section two would be filled in for another asset.
    EXPECT_EQ(host->CGTWorksheetLeftFrom, number);
    EXPECT_EQ(OpenWorksheetKind, 451);
    EXPECT_EQ(OpenWorksheetNo, number);
    qarn::test::SaveScreenshot(&window, "page_2010");

    driver->Show(2035);
    EXPECT_EQ(OpenWorksheetKind, 454);
    PressBack();
    EXPECT_EQ(driver->Page(), 2010);
    // Page 2035 had opened kind 454. Back must open the shares worksheet again and not just show
    // the page.
    EXPECT_EQ(OpenWorksheetKind, 451);
}

TEST_F(CGTAssetTest, IndexationIsOpenOnlyForAcquisitionsBeforeTheFreeze)
{
    // The acquisition date decides: 20/09/1999 leaves the box open and 22/09/1999 closes it. The
    // third row has the late date as well, but the tick in 728 opens the box again.
    const struct {
        const char* acquired;
        bool notAfter1145;
        bool open;
    } cases[] = {{"20/09/1999", false, true}, {"22/09/1999", false, false}, {"22/09/1999", true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.acquired);
        // The fields are freed and set up again for each row, so worksheet 1 is a new record each
        // time.
        FreeFields(true);
        InitFields();
        Worksheet(451, 1, row.acquired, row.notAfter1145);
        CreateWorksheet(451, 1);
        SetFieldVal(734, 900);
        SetFieldStr(729, "01/07/2010");
        FreeWorksheet(451, 1);
        Go(2010);
        EXPECT_EQ(Edit("AssetIndCostBaseEdit")->isEnabled(), row.open);
        // The worksheet holds 900 in every row, so an empty box means the page blanked it and not
        // that nothing was stored.
        EXPECT_EQ(Edit("AssetIndCostBaseEdit")->text().isEmpty(), !row.open);
        // The cost base page is left before the next round frees the fields beneath it.
        driver->Show(2009);
    }
}

TEST_F(CGTAssetTest, TheRolloverDateOpensTheElevenFortyFiveQuestionWhileTyping)
{
    // The asset itself was acquired after the freeze, so indexation depends on the rollover date
    // and the answer to the question.
    Worksheet(451, 1, "22/09/1999");
    Go(2010);
    auto* yes = Named<TTaxCheckBox>("PreLegalYesCheckBox");
    auto* no = Named<TTaxCheckBox>("PreLegalNoCheckBox");
    auto* indexed = Edit("AssetIndCostBaseEdit");
    // Dates without separators count while being typed, with a year of four digits or of two.
    for (const char* typed : {"21091999", "210999"}) {
        SCOPED_TRACE(typed);
        driver->Type(730, typed);
        EXPECT_TRUE(yes->isEnabled());
        EXPECT_TRUE(no->isEnabled());
    }
    driver->Type(730, "21/09/1999");
    no->click();
    EXPECT_TRUE(indexed->isEnabled());
    driver->Type(734, "700");
    // Yes and No exclude each other. Yes closes the indexed amount and blanks it at once, so the
    // 700 has to be typed again after No is chosen.
    yes->click();
    EXPECT_FALSE(no->isChecked());
    EXPECT_FALSE(indexed->isEnabled());
    EXPECT_TRUE(indexed->text().isEmpty());
    no->click();
    EXPECT_TRUE(indexed->isEnabled());
    driver->Type(734, "700");
    // One day later than before, the date closes the question and the amount together.
    driver->Type(730, "22/09/1999");
    EXPECT_FALSE(yes->isEnabled());
    EXPECT_FALSE(no->isEnabled());
    EXPECT_FALSE(indexed->isEnabled());
    // The date is judged whole when the box is left.
    QTest::keyClick(Edit("DateofRolloverEdit"), Qt::Key_Tab);
    EXPECT_TRUE(indexed->text().isEmpty());
}

TEST_F(CGTAssetTest, TheCostBaseChecksHoldOnNextButNotOnBackOrWithoutAnAsset)
{
    auto& dialogs = qarn::test::Dialogs();
    Worksheet(451, 1, "01/07/2010");
    // The registration is put in the history so that Back has a page to go to.
    HistoryList.AddScreen(2009);
    Go(2010);
    driver->Type(735, "100");
    // One day before the acquisition on 01/07/2010 is refused; the same day, typed below, is
    // accepted.
    driver->Type(729, "30/06/2010");
    dialogs.Answer(mrOk);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2010);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text,
              "The effective date of the cost base cannot be earlier than the date of acquisition.");
    driver->Type(729, "01/07/2010");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2011);

    // Back is not stopped; neither is a page whose worksheet has no asset.
    Go(2010);
    driver->Type(729, "30/06/2010");
    PressBack();
    EXPECT_NE(driver->Page(), 2010);
    // The cost elements page keeps the record: the registration wiped deletes it, so
    // the page starts without an asset.
    Go(2009);
    EmptyShownPage();
    FreeFields(true);
    InitFields();
    Go(2010);
    // The last check means something only if the worksheet really has no description, so the test
    // stops here otherwise.
    ASSERT_TRUE(GetFieldStr(710).isEmpty());
    driver->Type(735, "100");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2011);
    // Still the one box from the first Next: neither Back nor the page without an asset added
    // another.
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

// The listed-company answer belongs to the record shown. A new asset picked in the
// worksheet list shows none, however the list takes the pick, so Next asks for it; each
// record then shows its own answer again, and leaving stores what the page shows.
TEST_F(CGTAssetTest, EveryAssetShowsItsOwnListedAnswer)
{
    const QString listedMessage =
        QStringLiteral("You must select whether the shares are in a company listed on an Australian securities exchange.");
    // Moving the current row and clicking with the mouse reach the list by different routes, and
    // the page must react alike to both.
    const struct {
        const char* way;
        void (*pick)(QListWidget* list, int row);
    } ways[] = {
        {"the current row", [](QListWidget* list, int row) { list->setCurrentRow(row); }},
        {"a mouse click",
         [](QListWidget* list, int row) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
         }},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // The driver goes before the host it works on. Deleting the host makes the next Go start a
        // new interview, so the second way begins with no asset and no remembered number.
        driver.reset();
        delete host.data();
        while (WorkSheetRecCount(451) > 0)
            DeleteWorksheet(451, 1);
        dialogs.Reset();
        Go(2009);
        Register("Alpha", "01/02/2005");
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 2011);
        const int alpha = host->CGTWorksheetLeftFrom;
        Go(2009);
        // The buttons are looked up at each use, because the page is shown several times and
        // earlier pointers would belong to an old screen.
        const auto yes = [this] { return Named<TTaxRadioButton>("rbtnASXListedYes"); };
        const auto no = [this] { return Named<TTaxRadioButton>("rbtnASXListedNo"); };
        ASSERT_TRUE(yes()->isChecked());
        auto* list = window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox"));
        ASSERT_NE(list, nullptr);
        const auto row = [list](const QString& title) {
            const auto items = list->findItems(title, Qt::MatchExactly);
            return items.size() == 1 ? list->row(items.first()) : -1;
        };
        ASSERT_GE(row(NewWorksheetTitle), 0);
        way.pick(list, row(NewWorksheetTitle));
        EXPECT_TRUE(Edit("DescEdit")->text().isEmpty());
        // Neither button may be down. A Yes left over from Alpha would be stored for the new asset
        // without the user having chosen it.
        EXPECT_FALSE(yes()->isChecked());
        EXPECT_FALSE(no()->isChecked());

        driver->Type(710, "Beta");
        Named<TQarnComboBox>("TypeTexTTaxComboBox")->setCurrentIndex(0);
        driver->Type(726, "01/03/2006");
        // Everything but the listed answer has been filled in, so the one box expected is the one
        // asking for it.
        dialogs.Answer(mrOk);
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 2009);
        EXPECT_EQ(Texts(), QStringList{listedMessage});
        no()->click();
        driver->Press("btnNext");
        ASSERT_EQ(driver->Page(), 2011);
        const int beta = host->CGTWorksheetLeftFrom;
        // Beta must have a record of its own; otherwise its No would have overwritten Alpha's Yes.
        ASSERT_NE(beta, alpha);
        for (const auto& [number, answer] : {std::pair{alpha, "Yes"}, std::pair{beta, "No"}}) {
            CreateWorksheet(451, number);
            EXPECT_EQ(GetFieldStr(1161), QLatin1String(answer)) << number;
            FreeWorksheet(451, number);
        }

        // Back on Beta, and Alpha picked: each shows its own.
        Go(2009);
        EXPECT_TRUE(no()->isChecked());
        EXPECT_FALSE(yes()->isChecked());
        list = window.findChild<QListWidget*>(QStringLiteral("WorkSheetsListBox"));
        way.pick(list, row(QStringLiteral("Alpha")));
        EXPECT_EQ(Edit("DescEdit")->text(), "Alpha");
        EXPECT_TRUE(yes()->isChecked());
        EXPECT_FALSE(no()->isChecked());
    }
}

// Typing the original acquisition date a key at a time passes through dates that rule
// indexation out ("210919" on the way to 21091990 reads as 21/09/2019): 1A closes
// meanwhile but keeps its amount. A date left in the box that rules indexation out
// blanks it. The seven sections' cost base pages are one screen; each is driven.
TEST_F(CGTAssetTest, AHalfTypedRolloverDateKeepsTheIndexedCostBase)
{
    // Each section stores its assets under its own worksheet kind, so the record is made with the
    // kind that belongs to the page.
    const struct {
        int page;
        int kind;
    } pages[] = {{2010, 451}, {2023, 452}, {2036, 454}, {2047, 458}, {2056, 455}, {2066, 1869}, {2091, 1870}};
    for (const auto& row : pages) {
        SCOPED_TRACE(row.page);
        Worksheet(row.kind, 1, "22/09/1999");
        Go(row.page);
        ASSERT_EQ(driver->Page(), row.page);
        auto* indexed = Edit("AssetIndCostBaseEdit");
        auto* rollover = Edit("DateofRolloverEdit");
        // The early rollover date opens the box for an asset acquired after the freeze, so that
        // the 5000 can be typed.
        driver->Type(730, "01/01/1990");
        driver->Type(734, "5000");
        ASSERT_TRUE(indexed->isEnabled());
        ASSERT_EQ(indexed->NumValue(), 5000);

        rollover->setFocus(Qt::OtherFocusReason);
        rollover->selectAll();
        bool closedOnTheWay = false;
        for (const QChar key : QStringLiteral("21091990")) {
            QTest::keyClick(rollover, key.toLatin1());
            // Remembers whether the box was closed after any key, as it may be open again by the
            // last one.
            closedOnTheWay = closedOnTheWay || !indexed->isEnabled();
            EXPECT_EQ(indexed->NumValue(), 5000) << rollover->text().toStdString();
        }
        // Without this the test would also pass if the page never looked at a half-typed date, and
        // the kept amount would prove nothing.
        EXPECT_TRUE(closedOnTheWay);
        EXPECT_TRUE(indexed->isEnabled());
        QTest::keyClick(rollover, Qt::Key_Tab);
        EXPECT_TRUE(indexed->isEnabled());
        EXPECT_EQ(indexed->NumValue(), 5000);

        // Left with a date after the freeze, the amount goes, as it always did.
        driver->Type(730, "22/09/2005");
        EXPECT_FALSE(indexed->isEnabled());
        // The box is closed but the amount is still there, because the date has not been left yet.
        // The Tab below makes the date final and blanks it.
        EXPECT_EQ(indexed->NumValue(), 5000);
        QTest::keyClick(rollover, Qt::Key_Tab);
        EXPECT_FALSE(indexed->isEnabled());
        EXPECT_TRUE(indexed->text().isEmpty());
        // The shown page is emptied and left before the next section's record is made.
        EmptyShownPage();
        driver->Show(2001);
    }
}
