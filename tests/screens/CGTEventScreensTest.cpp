// The event date and proceeds pages, the depreciating-asset variant and the rollover
// page, driven as a user: the lists each page shows, the checks of Next in their order,
// the route of the depreciating asset and the deferral answer a breakdown No clears.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>

namespace CGTEventScreensTestUnit {

// Runs the event, proceeds, rollover and "another event" pages through a scripted user, with
// worksheet 1 of an asset kind as the shared state. A test first writes that worksheet through
// Asset, then opens a page with Go, types or clicks through the driver, and presses Next. Refused
// and Passes wrap the two outcomes of Next, so a test can walk one page through several inputs in
// turn. Because Asset reopens the same worksheet number, values left by an earlier pass stay
// unless they are overwritten.
class CGTEventTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // The first call starts the host on the page and later calls only show another page in it.
    // Fields the first page needs must therefore be stored before the first Go.
    void Go(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
    }
    // Worksheet 1 of the kind, registered with the type and acquisition date.
    static void Asset(int kind, const QString& type, const QString& acquired, const std::function<void()>& more = {})
    {
        CreateWorksheet(kind, 1);
        SetFieldStr(710, QStringLiteral("Asset"));
        SetFieldStr(714, type);
        SetFieldStr(726, acquired);
        // The extra setup runs while the worksheet is still open, so the fields it sets belong to
        // the same record as the type and date.
        if (more)
            more();
        FreeWorksheet(kind, 1);
    }
    // Reads back what a page saved. CreateWorksheet with an existing number opens that record
    // rather than emptying it, which the checks after Next depend on. The text is copied out
    // before the worksheet is freed.
    static QString Stored(int kind, int field)
    {
        CreateWorksheet(kind, 1);
        const QString text = GetFieldStr(field);
        FreeWorksheet(kind, 1);
        return text;
    }
    // Next refused with one message; the page stays.
    void Refused(int page, const QString& message, const char* focus)
    {
        auto& dialogs = qarn::test::Dialogs();
        // Messages from earlier presses are dropped so that the count below covers this press
        // alone. The answer must be queued before the press, because the dialog is answered while
        // Next is still running.
        dialogs.Reset();
        dialogs.Answer(mrOk);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), page);
        // The assertion guards the index on the next line. It ends only this helper, so the
        // calling test carries on with its later steps.
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, message);
        EXPECT_EQ(FocusName(), QLatin1String(focus));
    }
    // Next passes; the page is shown again.
    void Passes(int page, int next)
    {
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), next);
        // The rollover page that may follow wants its question answered.
        if (QWidget* screen = driver->Screen())
            if (auto* no = screen->findChild<QCheckBox*>(QStringLiteral("Q2NoCheckBox")))
                no->click();
        Go(page);
    }
    // Empties an edit as a user does.
    void Clear(int tag)
    {
        driver->Type(tag, "");
        QTest::keyClick(driver->Control(tag), Qt::Key_Backspace);
    }
};

} // namespace CGTEventScreensTestUnit

using namespace CGTEventScreensTestUnit;

TEST_F(CGTEventTest, EachPageListsItsSectionsEventsWithTheFirstChosenAndKeepsTheTypeCode)
{
    // The third row stores "SA" on page 2026, whose list shows the "UA" entry instead. Next must
    // still leave "SA" in field 714, so the displayed type may not be written back over the stored
    // code.
    const struct {
        int page;
        int kind;
        const char* type;
        const char* firstEvent;
        const char* typeShown;
    } cases[] = {
        {2013, 451, "SN", "A1 - Disposal of a CGT asset", "SN - Non-active asset - Shares"},
        {2026, 452, "SA", "A1 - Disposal of a CGT asset", "UA - Active asset - Units in a unit trust"},
        {2038, 454, "RA", "A1 - Disposal of a CGT asset", "RA - Active asset - Real estate"},
        {2058, 455, "P", "A1 - Disposal of a CGT asset", "P  - Personal use assets"},
        {2068, 1869, "FA", "A1 - Disposal of a CGT asset",
         "FA - Active asset - Forestry managed investment scheme interet"},
        {2093, 1870, "ON", "A1 - Disposal of a CGT asset", "ON - Non-active asset - Other asset CGT event"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        Asset(row.kind, row.type, "01/01/2005");
        Go(row.page);
        auto* events = Named<TQarnComboBox>("CGTEventTexTTaxComboBox");
        auto* types = Named<TQarnComboBox>("TypeTexTTaxComboBox");
        // The event list is hidden but still has its first entry chosen, and it is that entry's
        // text which Next saves in field 1100.
        EXPECT_FALSE(events->isVisible());
        EXPECT_EQ(events->currentIndex(), 0);
        EXPECT_EQ(events->currentText(), row.firstEvent);
        EXPECT_FALSE(types->isEnabled());
        EXPECT_EQ(types->currentText(), row.typeShown);
        if (row.page == 2013)
            qarn::test::SaveScreenshot(&window, "page_2013");
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), row.page + 1);
        EXPECT_EQ(Stored(row.kind, 1100), row.firstEvent);
        EXPECT_EQ(Stored(row.kind, 714), row.type);
    }
}

TEST_F(CGTEventTest, TheEventDateAndProceedsChecksInTheirOrder)
{
    Asset(451, "SA", "01/01/2005", [] {
        // One cost line of eight cells, with its date in the second and its amount in the fifth.
        // The field store takes over the list it accepts, so the test does not delete it.
        auto* costs = new QStringList{"Incidental costs", "10/05/2014", "", "", "100", "", "", ""};
        SetFieldLst(737, costs);
    });
    Go(2013);
    driver->Type(742, "5000");
    // This date is also earlier than the expense and the acquisition, yet the 1985 message
    // appears, so that check comes first.
    driver->Type(739, "19/09/1985");
    Refused(2013,
            "The date of acquisition cannot be earlier than 20 September 1985 - assets acquired before this date are "
            "generally not subject to CGT although there is an exception for some shares and trust interests.",
            "DateofCGTEventEdit");
    // The first permitted day passes the 1985 check. It is still before the acquisition on
    // 01/01/2005, but the message concerns expenses, which are therefore checked ahead of the
    // acquisition date.
    driver->Type(739, "20/09/1985");
    // The next rule: the expenses incurred later.
    Refused(2013,
            "The date on which the asset was disposed of cannot be earlier than the date on which any expense was "
            "incurred.",
            "DateofCGTEventEdit");
    driver->Type(739, "09/05/2014");
    Refused(2013,
            "The date on which the asset was disposed of cannot be earlier than the date on which any expense was "
            "incurred.",
            "DateofCGTEventEdit");
    // The day of the expense itself is allowed, while 09/05/2014, one day earlier, was refused.
    // Proceeds of 0 count as an answer, unlike the emptied edit tried next.
    driver->Type(739, "10/05/2014");
    driver->Type(742, "0");
    Passes(2013, 2014);
    Clear(742);
    Refused(2013, "You must enter the proceeds for this event. \nIf gain or loss is being deferred you can enter '0'.",
            "CapitalProceedsEdit");
    // The proceeds are restored first, so the missing date is the one thing left to refuse.
    driver->Type(742, "5000");
    Clear(739);
    Refused(2013, "You must enter the date of the CGT event.", "DateofCGTEventEdit");
}

TEST_F(CGTEventTest, TheEventCannotComeBeforeTheAcquisition)
{
    Asset(454, "RA", "01/07/2010");
    Go(2038);
    // One day before the acquisition is refused and the same day is accepted. The worksheet has no
    // expenses, so the expense check cannot answer first.
    driver->Type(739, "30/06/2010");
    driver->Type(742, "300000");
    Refused(2038, "Check dates. A CGT event cannot occur prior to the date of acquisition.", "DateofCGTEventEdit");
    driver->Type(739, "01/07/2010");
    Passes(2038, 2039);
}

TEST_F(CGTEventTest, TheDepreciatingAssetPoolAndAmounts)
{
    // The rollover page that follows is answered.
    Asset(458, "ON", "01/07/2005", [] { SetFieldChecked(721); });
    Go(2046);
    qarn::test::SaveScreenshot(&window, "page_2046");
    EXPECT_TRUE(Named<TTaxRadioButton>("rbLVPNo")->isChecked());
    // The same "ON" code reads differently here than on page 2093, where the text is "Other asset
    // CGT event". Each page has its own wording, so the texts cannot be shared between the tests.
    EXPECT_EQ(Named<TQarnComboBox>("TypeTexTTaxComboBox")->currentText(),
              "ON - Non-active asset - Other asset or CGT event");
    driver->Type(715, "2000");
    driver->Type(742, "500");
    driver->Type(739, "01/03/2015");
    // Field 712 is the sum of reductions and 713 the total decline. With only 712 filled, the
    // focus goes to the first edit of the pair although the second is the empty one.
    driver->Type(712, "800");
    Refused(2046, "Both 'Sum of reductions' and 'Total decline' are required.", "SumofRednEdt");
    driver->Type(713, "799");
    Refused(2046, "'Total decline' must be greater than or equal to 'Sum of reductions'.", "TotDeclEdt");
    // Equal amounts pass: 800 against 800 is accepted where 799 against 800 was not.
    driver->Type(713, "800");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2049);
}

TEST_F(CGTEventTest, APooledDepreciatingAssetTakesThePercentageAlone)
{
    Asset(458, "ON", "01/07/2005", [] { SetFieldChecked(721); });
    Go(2046);
    driver->Type(715, "2000");
    driver->Type(742, "500");
    driver->Type(739, "01/03/2015");
    // With the pool answer at No, this amount alone would be refused for lacking its partner. It
    // is entered so that the switch to Yes has something to discard.
    driver->Type(712, "800");
    Named<TTaxRadioButton>("rbLVPYes")->click();
    EXPECT_FALSE(Named<TTaxEdit>("SumofRednEdt")->isVisible());
    EXPECT_TRUE(FieldChecked(1197));
    EXPECT_EQ(Named<TTaxEdit>("LVPFractionEdt")->text(), "");
    Refused(2046, "You must fill in 'Taxable use percentage' before moving on.", "LVPFractionEdt");
    driver->Type(711, "60");
    qarn::test::SaveScreenshot(&window, "page_2046_pool");
    // No answer to the pool question.
    Named<TTaxRadioButton>("rbLVPYes")->setAutoExclusive(false);
    // Qt does not let the checked button of an auto-exclusive set be unchecked, so exclusivity is
    // turned off beforehand. Without that the page would still see Yes and the refusal would not
    // come.
    Named<TTaxRadioButton>("rbLVPYes")->setChecked(false);
    Refused(2046, "You must enter whether the asset belongs to a low-value pool and complete further details.",
            "rbLVPYes");
    Named<TTaxRadioButton>("rbLVPYes")->setChecked(true);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2049);
    // The 800 typed before the switch is gone, so no reduction is kept beside the percentage.
    EXPECT_TRUE(IsNULL(712));
    EXPECT_TRUE(FieldChecked(1197));
}

TEST_F(CGTEventTest, OnlyAnAssetAcquiredBeforeJuly2001GoesOnToItsCostBase)
{
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        // Both passes use worksheet 1, so field 2619 is set or unset explicitly. Otherwise the
        // second pass would inherit the checked state from the first.
        Asset(458, "ON", before ? "30/06/2001" : "01/07/2001", [before] {
            before ? SetFieldChecked(2619) : SetFieldUnchecked(2619);
        });
        Go(2046);
        // No event date or proceeds have been entered, and this page lets Next through without
        // them.
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), before ? 2047 : 2049);
    }
}

TEST_F(CGTEventTest, TheRolloverAnswers)
{
    Asset(1869, "OA", "01/07/2005", [] {
        SetFieldChecked(720);
        SetFieldChecked(723);
        SetFieldChecked(1149);
        SetFieldChecked(746);
    });
    Go(2069);
    qarn::test::SaveScreenshot(&window, "page_2069");
    auto* q2yes = Named<TTaxCheckBox>("Q2YesCheckBox");
    auto* q2no = Named<TTaxCheckBox>("Q2NoCheckBox");
    auto* q3yes = Named<TTaxCheckBox>("Q3YesCheckBox");
    auto* q3no = Named<TTaxCheckBox>("Q3NoCheckBox");
    auto* exemption = Named<TTaxCheckBox>("Q1CheckBox");
    // A stored breakdown No leaves the summary's answer; "OA" keeps the exemption.
    EXPECT_TRUE(FieldChecked(1149));
    EXPECT_TRUE(exemption->isEnabled());
    EXPECT_TRUE(exemption->isChecked());
    // Answering No to the second question disables the third and also removes its stored answer.
    q2no->click();
    EXPECT_FALSE(q3yes->isEnabled());
    EXPECT_FALSE(q3no->isChecked());
    // Going back to Yes enables the third question but does not bring the old answer back. Both
    // boxes stay blank, so Next must ask again.
    q2yes->click();
    EXPECT_TRUE(q3yes->isEnabled());
    EXPECT_FALSE(q3yes->isChecked());
    EXPECT_FALSE(q3no->isChecked());
    Refused(2069, "You must select either 'Yes' or 'No'.", "Q3YesCheckBox");
    // A click on No clears field 1149, whereas merely opening the page with No already stored left
    // it checked.
    q3no->click();
    EXPECT_FALSE(FieldChecked(1149));
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2070);
    EXPECT_TRUE(FieldChecked(720));
    EXPECT_TRUE(FieldChecked(723));
}

TEST_F(CGTEventTest, TheRolloverQuestionMustBeAnsweredOnceThereIsAnEvent)
{
    Asset(455, "P", "01/07/2005");
    Go(2059);
    // With no event date stored, the unanswered question does not stop Next. The second worksheet
    // has a date in field 739, and the same omission is refused.
    Passes(2059, 2060);
    Asset(1870, "FA", "01/07/2005", [] { SetFieldStr(739, "01/03/2015"); });
    Go(2094);
    Refused(2094, "You must advise if the gain or loss for this event can be deferred.", "Q2YesCheckBox");
    Named<TTaxCheckBox>("Q2NoCheckBox")->click();
    Passes(2094, 2095);
}

TEST_F(CGTEventTest, ANonActiveAssetCannotClaimTheExemption)
{
    // The exemption is stored as checked, yet for type "ON" the box must come up both disabled and
    // unchecked. For "OA" the same stored value is kept.
    Asset(1869, "ON", "01/07/2005", [] { SetFieldChecked(746); });
    Go(2069);
    EXPECT_FALSE(Named<TTaxCheckBox>("Q1CheckBox")->isEnabled());
    EXPECT_FALSE(Named<TTaxCheckBox>("Q1CheckBox")->isChecked());
    // The personal use section has no exemption at all.
    Asset(455, "P", "01/07/2005");
    Go(2059);
    EXPECT_FALSE(Named<TTaxCheckBox>("Q1CheckBox")->isVisible());
    qarn::test::SaveScreenshot(&window, "page_2059");
}

TEST_F(CGTEventTest, TheAnotherEventQuestionsLoopOrGoOnToTheNextSelectedKind)
{
    // Yes goes back to the start of the same kind. No looks only at the kinds that follow: from
    // 2041, a selected ceDepreciatingAssets leads to 2045, but a selected ceShares comes earlier
    // and is not visited again, so the route ends at 2130.
    const struct {
        int page;
        const char* button;
        const char* selected;
        int next;
    } cases[] = {
        {2017, "btnYes", "ceShares", 2009},
        {2098, "btnYes", "ceOtherReceipts", 2097},
        {2127, "btnYes", "ceSimpleWSShares", 2126},
        // The choice table, with nothing to choose, moves on to the summary.
        {2017, "btnNo", "ceShares", 2130},
        {2127, "btnNo", "ceSimpleWSShares,ceSimpleWSOtherAssetsOrEvents", 2128},
        {2041, "btnNo", "ceRealEstate,ceDepreciatingAssets", 2045},
        {2041, "btnNo", "ceShares,ceRealEstate", 2130},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        SCOPED_TRACE(row.button);
        // The whole selection is replaced on each pass, so no kind from an earlier row can affect
        // the route.
        SetFieldLst(2611, new QStringList(QString::fromLatin1(row.selected).split(QLatin1Char(','))));
        Go(row.page);
        // Set before each press so that a later false value can come only from the button. It is
        // checked just for Yes on page 2017.
        host->ReturnFromCGTWsheet = true;
        if (row.page == 2017)
            qarn::test::SaveScreenshot(&window, "page_2017");
        driver->Press(row.button);
        EXPECT_EQ(driver->Page(), row.next);
        if (row.page == 2017 && row.next == 2009) {
            EXPECT_FALSE(host->ReturnFromCGTWsheet);
        }
    }
}
