// The capital gains entry, method, unapplied-loss, event selection, earnout and
// managed-funds conflict pages as a user meets them, with downloaded segments from a
// double of the pre-fill reader.
#include "ScreenFixture.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "calc/CalcManagedFunds.h"
#include "cgt/CGTEarnout.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/QarnField.h"
#include "core/WorksheetStore.h"
#include "screens/common/PrefillSegments.h"
#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <memory>

namespace CGTEntryScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// Shared ground for the page tests. A test stores fields, lists or worksheets first, then calls
// Go, because the pages take what they show from that stored state; afterwards it reads back
// fields, labels and worksheet records. Fields are addressed by number, and the same number can be
// read on the return or inside an open worksheet, which is why the Record helpers open one around
// the read.
class CGTEntryTest : public ScreenTest {
protected:
    // The reader hook is reached through PrefillSegments(), not held by the fixture, so a double
    // left in place would go on serving its segments to the next test. It is dropped before the
    // base class tears down the rest.
    void TearDown() override
    {
        PrefillSegments().LoadMessageSegment = nullptr;
        ScreenTest::TearDown();
    }
    // The reader double: the items of each field.
    void Segments(std::map<int, QList<TPrefillSegmentItem>> segments)
    {
        // The map is captured by value, so the double keeps working after Segments has returned
        // and its argument is gone. A second call replaces the whole double and does not add to
        // it. A field with no entry yields nullopt, which is distinct from a field whose list is
        // empty.
        PrefillSegments().LoadMessageSegment =
            [segments](int field, const QString&, const QString&) -> std::optional<QList<TPrefillSegmentItem>> {
            const auto found = segments.find(field);
            if (found == segments.end())
                return std::nullopt;
            return found->second;
        };
    }
    // The first call starts the host on the page; later calls in the same test reuse that host and
    // just show the page. That lets a loop change the stored fields and visit a page again, but
    // state left by the previous pass is still there unless the test resets it.
    void Go(int page)
    {
        if (host)
            driver->Show(page);
        else
            StartHost(page);
    }
    // Counts up from TempLabel0 and stops at the first name not found, so the run-time labels must
    // be numbered without gaps; anything after a gap would be missed. A page with no such labels
    // gives an empty list.
    QList<TTextLbl*> TempLabels() const
    {
        QList<TTextLbl*> labels;
        for (int i = 0;; ++i) {
            auto* label = driver->Screen()->findChild<TTextLbl*>(QStringLiteral("TempLabel%1").arg(i));
            if (!label)
                return labels;
            labels.append(label);
        }
    }
    // The label's plain text without the break the reader puts after an escaped run.
    static QString Plain(TTextLbl* label)
    {
        // For example "1 <V81> St , Town" becomes "1 <V81> St, Town", so expected texts can be
        // written with ordinary punctuation.
        return label->GetPlainText().replace(" ,", ",").replace(" .", ".");
    }
    // Searches the screen being shown now and gives nullptr when it has no child of that type and
    // name. Callers mostly use the result unchecked, so a renamed control ends in a crash and not
    // in a failed expectation.
    template <class T>
    T* Named(const char* name) const
    {
        return driver->Screen()->findChild<T*>(QLatin1String(name));
    }
    static void SetList(int field, const QStringList& lines)
    {
        // Ownership depends on the result: when SetFieldLst returns true the field store has taken
        // the list, so the pointer is released; when it returns false the unique_ptr still owns
        // the list and deletes it.
        auto list = std::make_unique<QStringList>(lines);
        if (SetFieldLst(field, list.get()))
            list.release();
    }
    static QStringList List(int field)
    {
        // A field with no list and a field with an empty list both come back as an empty
        // QStringList. Tests that must tell a cleared field apart use IsNULL.
        const QStringList* list = GetFieldLst(field);
        return list ? *list : QStringList();
    }
    // The field number is looked up while worksheet 1 of the kind is open, so the read has to sit
    // between CreateWorksheet and FreeWorksheet. The result is kept in a local because the
    // worksheet is closed before returning.
    static QString RecordStr(int kind, int field)
    {
        CreateWorksheet(kind, 1);
        const QString text = GetFieldStr(field);
        FreeWorksheet(kind, 1);
        return text;
    }
    static double RecordVal(int kind, int field)
    {
        CreateWorksheet(kind, 1);
        const double value = GetFieldVal(field, true);
        FreeWorksheet(kind, 1);
        return value;
    }
    static bool RecordChecked(int kind, int field)
    {
        CreateWorksheet(kind, 1);
        const bool checked = FieldChecked(field);
        FreeWorksheet(kind, 1);
        return checked;
    }
};

// Builds one downloaded disposal in which just the company and the buy-back mark vary. The code is
// the first three letters in capitals, so "Beta" gives "BET".
TPrefillSegmentItem Disposal(const QString& company, const QString& buyback = QString())
{
    TPrefillSegmentItem item{{"IssuerName", company},
                             {"ASXCode", company.left(3).toUpper()},
                             {"AccountHoldingTypeOrNumber", "X0001234567"},
                             {"DateSharesDisposed", "2014-10-03"},
                             {"QuantityOfSharesDisposed", "1000"},
                             {"NumberOfInvestors", "1"}};
    // Without a mark the key is left out altogether, not stored as an empty text, so an ordinary
    // sale looks to the page like an item that never had the indicator.
    if (!buyback.isEmpty())
        item.insert("BuybackTransactionInd", buyback);
    return item;
}

} // namespace CGTEntryScreensTestUnit

// An empty question screen for the conflict page test to land on. It adds nothing to
// TQuestionScreen; what matters is that it can be registered under a name.
class TQManagedFundsStandIn : public TQuestionScreen {
public:
    explicit TQManagedFundsStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};
// The two arguments joined by a dot form the class name that the page 301 definition uses further
// down, so a change to either must be made in both places.
QARN_REGISTER_SCREEN(TestQnCGTEntry, TQManagedFundsStandIn)

using namespace CGTEntryScreensTestUnit;

// Page 2001 -----------------------------------------------------------------------------------

TEST_F(CGTEntryTest, WithoutSegmentsTheBoxOfPrefillBlocksStaysHidden)
{
    Go(2001);
    EXPECT_TRUE(Named<QWidget>("pnlPrefill")->isHidden());
    EXPECT_TRUE(TempLabels().isEmpty());
    EXPECT_TRUE(Named<TTextLbl>("lblManagedFunds")->isHidden());
    qarn::test::SaveScreenshot(&window, "page_2001_plain");
}

TEST_F(CGTEntryTest, VisionImpairedUsersTabDownThePageIntoThePrefillBlocks)
{
    // This is a global switch and has to be on before Go, since the page is built for the user it
    // finds at that moment.
    VisionImpairedActive = true;
    Segments({{2396, {TPrefillSegmentItem{{"StreetAddressLine1", "1 Main St"}, {"Suburb", "Town"}},
                      TPrefillSegmentItem{{"StreetAddressLine1", "2 High St"}, {"State", "VIC"}}}}});
    Go(2001);
    driver->WaitForAfterShow();
    QStringList order;
    QWidget* start = Named<QWidget>("lblVisionImpaired");
    QWidget* at = start;
    // Qt links the focus chain into a ring, so the walk ends when it is back at its starting
    // label. The limit of twenty collected names ends it sooner on a page with many stops. Widgets
    // that refuse Tab or are hidden on the screen are stepped over, as a user would never land on
    // them.
    do {
        if (at->focusPolicy() & Qt::TabFocus && at->isVisibleTo(driver->Screen()))
            order.append(at->objectName());
        at = at->nextInFocusChain();
    } while (at != start && order.size() < 20);
    // Switched off before the assertions because ASSERT_GE leaves the test at once on failure, and
    // the global would then stay on for the tests that follow.
    VisionImpairedActive = false;
    // The run-time labels are read one after the other, before the buttons.
    const qsizetype first = order.indexOf("TempLabel0");
    // indexOf gives -1 for a missing name, which would make the slice below meaningless, so the
    // test stops here in that case. Two addresses are expected to produce three labels, TempLabel0
    // to TempLabel2.
    ASSERT_GE(first, 0);
    EXPECT_EQ(order.mid(first, 3), (QStringList{"TempLabel0", "TempLabel1", "TempLabel2"}));
    EXPECT_LT(first, order.indexOf("btnYes"));
}

TEST_F(CGTEntryTest, TwentyFiveDisposalsShowTheFirstTwentySortedByCompany)
{
    QList<TPrefillSegmentItem> items;
    // Items are added from 25 down to 1, so download order is the reverse of sorted order. That
    // separates the two possible sequences: cutting to twenty and then sorting shows 06 to 25,
    // while sorting first would show 01 to 20. The two-digit padding makes text order agree with
    // number order.
    for (int i = 25; i >= 1; --i)
        items.append(Disposal(QStringLiteral("Company %1").arg(i, 2, 10, QLatin1Char('0'))));
    Segments({{2851, items}});
    Go(2001);
    const QList<TTextLbl*> labels = TempLabels();
    ASSERT_EQ(labels.size(), 21); // the heading and twenty lines
    EXPECT_FALSE(Named<QWidget>("pnlPrefill")->isHidden());
    QStringList companies;
    for (TTextLbl* label : labels.mid(1)) {
        const QString text = label->GetPlainText();
        // Takes the ten characters of a name such as "Company 06" out of the line. The search
        // starts at character 13, so nothing earlier in the line can match.
        const qsizetype at = text.indexOf(QLatin1String("Company "), 13);
        companies.append(text.mid(at, 10));
    }
    // The first twenty downloaded were 25 down to 6, shown sorted.
    EXPECT_EQ(companies.first(), "Company 06");
    EXPECT_EQ(companies.last(), "Company 25");
    EXPECT_TRUE(std::is_sorted(companies.begin(), companies.end()));
    EXPECT_EQ(labels[0]->objectName(), "TempLabel0");
    EXPECT_GE(labels[1]->height(), 57);
}

TEST_F(CGTEntryTest, BuybackCompaniesAreNamedOnceAndJoinedWithAnd)
{
    // The first case has one company twice and expects it named once. The second has three marked
    // companies out of order and expects them sorted, with a comma between the first two and "and"
    // before the last; Delta carries no buy-back mark and must not appear.
    struct Case {
        QList<TPrefillSegmentItem> items;
        QString sentence;
    } cases[] = {
        {{Disposal("Beta", "B"), Disposal("Beta", "B")}, "share buy-back for Beta. "},
        {{Disposal("Gamma", "B"), Disposal("Alpha", "B"), Disposal("Beta", "B"), Disposal("Delta")},
         "share buy-back for Alpha, Beta and Gamma. "},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.sentence.toStdString());
        // The double must be replaced before the page is shown, since that is when the page asks
        // for its segments.
        Segments({{2851, row.items}});
        Go(2001);
        QString all;
        for (TTextLbl* label : TempLabels())
            all += Plain(label) + "\n";
        EXPECT_TRUE(all.contains(row.sentence)) << all.toStdString();
        // The heading phrase must occur once even though two or three disposals carry the mark.
        EXPECT_EQ(all.count("Shares buy-back."), 1);
        // Moving to another page makes the next pass a fresh showing of 2001, which then reads the
        // new segments.
        driver->Show(2004);
    }
}

TEST_F(CGTEntryTest, DownloadedTextsShowLiterallyAndNeverBecomeLinks)
{
    // Each of the three segment fields gets a text that looks like label markup: "<G2103>",
    // "<V81>" and "<@qarn>". If the page put them into a label unescaped, they could turn into
    // links or vanish from the plain text, so the test checks both the text and the link count.
    Segments({{2851, {Disposal("<G2103>X")}},
              {2396, {{{"StreetAddressLine1", "1 <V81> St"}, {"Suburb", "Town"}, {"State", "VIC"}}}},
              {2402, {{{"CompanyName", "<@qarn>Co"}, {"KVORuling", "CR 2014/1"}}, {{"CompanyName", "Plain"}}}}});
    Go(2001);
    qarn::test::SaveScreenshot(&window, "page_2001_prefill");
    QString all;
    for (TTextLbl* label : TempLabels()) {
        all += Plain(label) + "\n";
        EXPECT_EQ(label->GetScreenLinkCount(), 0);
    }
    EXPECT_TRUE(all.contains("<G2103>X")) << all.toStdString();
    EXPECT_TRUE(all.contains("1 <V81> St, Town, VIC"));
    EXPECT_TRUE(all.contains("@qarn>Co, CR 2014/1")) << all.toStdString();
    // A company without a ruling shows its bare name, with no comma after it. The name may follow
    // a bullet directly or simply end its line.
    EXPECT_TRUE(all.contains("•Plain") || all.contains("Plain\n"));
}

TEST_F(CGTEntryTest, ManagedFundsCapitalGainsShowTheAttentionBoxAndTheShortQuestion)
{
    // A fund with a capital gain: the return's managed funds gain is its total.
    CreateWorksheet(ManagedFundWorksheetKind, 1);
    // Field 716 is set while the worksheet is open and so belongs to the fund; 1557 is set after
    // it is freed and so belongs to the return. The page needs both to agree for the gain to count
    // as the managed funds' own.
    SetFieldVal(716, 800);
    FreeWorksheet(ManagedFundWorksheetKind, 1);
    SetFieldVal(1557, 800);
    Go(2001);
    EXPECT_FALSE(Named<TTextLbl>("lblManagedFunds")->isHidden());
    EXPECT_TRUE(Named<TTextLbl>("lblManagedFunds")->GetPlainText().contains("Managed Funds"));
    const QString question = Named<TTextLbl>("lblInstructions")->GetPlainText();
    EXPECT_TRUE(question.contains("did you have a capital gains tax event?"));
    // The short question leaves out the wording about managed funds, because the attention box
    // already speaks of them.
    EXPECT_FALSE(question.contains("managed fund?"));
    qarn::test::SaveScreenshot(&window, "page_2001_managed_funds");
}

TEST_F(CGTEntryTest, NoOnTheEntryQuestionClearsTheModuleAndAsksAboutLosses)
{
    // Both answers clear 3038 and 2668 and lead to 2121. The dialog decides just one thing,
    // whether the 300 stored in 920 is emptied (Yes) or kept (No).
    for (const int answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer);
        SetFieldVal(920, 300);
        SetFieldChecked(3038);
        SetFieldChecked(2668);
        auto& dialogs = qarn::test::Dialogs();
        // Reset starts the record of shown boxes afresh, so the count of one below refers to this
        // pass alone.
        dialogs.Reset();
        dialogs.Answer(answer);
        Go(2001);
        driver->Press("btnNo");
        EXPECT_EQ(driver->Page(), 2121);
        EXPECT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_FALSE(FieldChecked(3038));
        EXPECT_FALSE(FieldChecked(2668));
        EXPECT_EQ(IsNULL(920), answer == mrYes);
    }
}

TEST_F(CGTEntryTest, UnappliedLossesNoClearsTheAmountAndYesAsksForIt)
{
    // An amount is stored first so that No has something to clear. Both answers end on 2201: No
    // goes there directly with 175 empty, Yes goes by way of 2124, where the amount is asked for.
    SetFieldVal(175, 900);
    Go(2121);
    driver->Press("btnNo");
    EXPECT_EQ(driver->Page(), 2201);
    EXPECT_TRUE(IsNULL(175));
    driver->Show(2121);
    driver->Press("btnYes");
    EXPECT_EQ(driver->Page(), 2124);
    driver->Type(175, "1500");
    qarn::test::SaveScreenshot(&window, "page_2124");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2201);
    EXPECT_EQ(GetFieldVal(175), 1500);
}

TEST_F(CGTEntryTest, AZeroTypedForUnappliedLossesIsEmptiedOnLeaving)
{
    Go(2005);
    qarn::test::SaveScreenshot(&window, "page_2005");
    driver->Type(920, "0");
    // The rule that empties a zero runs when the field is left, so the focus has to move to
    // another edit; the events are then processed before the text is read.
    driver->ControlAs<TTaxEdit>(921)->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(driver->ControlAs<TTaxEdit>(920)->text().isEmpty());
    // The kind is still listed in 2618 although the amount itself ended up empty.
    EXPECT_TRUE(List(2618).contains("ceUnappliedLosses"));
}

// Page 2004 ------------------------------------------------------------------------------------

TEST_F(CGTEntryTest, TheMethodChoiceRoutesAndRemembersTheLetter)
{
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Go(2004);
    qarn::test::SaveScreenshot(&window, "page_2004");
    // With neither box ticked, Next stays on the page and shows one error. The count is asserted
    // because the lines after it index the first box.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2004);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "Select the method you wish to use.");
    EXPECT_EQ(dialogs.Shown()[0].type, mtError);

    // Method "D" goes to 2122 or 2123 depending on whether 3030 is ticked; the one row for method
    // "E" goes to 2002.
    struct {
        const char* box;
        bool mfDownloaded;
        int expected;
        const char* letter;
    } cases[] = {{"chkMethod1", true, 2122, "D"}, {"chkMethod1", false, 2123, "D"}, {"chkMethod2", true, 2002, "E"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected);
        SetFieldChecked(2355);
        row.mfDownloaded ? SetFieldChecked(3030) : SetFieldUnchecked(3030);
        // Ticked again on each pass, so that finding it cleared after "D" is the work of this
        // pass. For "E" the test makes no claim about it.
        SetFieldChecked(2668);
        driver->Show(2004);
        // setChecked is used and not a click because the second row finds "D" already stored and
        // its box ticked; a click would untick it and Next would be refused.
        Named<TTaxCheckBox>(row.box)->setChecked(true);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), row.expected);
        EXPECT_EQ(GetFieldStr(CGTMethodField), row.letter);
        if (row.letter[0] == 'D') {
            EXPECT_FALSE(FieldChecked(2668));
        }
    }
    // Shown again, the stored method is ticked; the boxes exclude each other.
    driver->Show(2004);
    EXPECT_TRUE(Named<TTaxCheckBox>("chkMethod2")->isChecked());
    Named<TTaxCheckBox>("chkMethod1")->click();
    EXPECT_FALSE(Named<TTaxCheckBox>("chkMethod2")->isChecked());
}

TEST_F(CGTEntryTest, TheMethodChoiceAnswersNoToFMISOnlyWhenItsLabelIsTicked)
{
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        // Put back to True before each showing, so a No found afterwards can only have come from
        // the page and field 170, not from the previous pass.
        CGTEventIsRelatedToFMIS()->AssignTrue();
        ticked ? SetFieldChecked(170) : SetFieldUnchecked(170);
        Go(2004);
        EXPECT_EQ(CGTEventIsRelatedToFMIS()->GetIsFalse(), ticked);
        EXPECT_EQ(CGTEventIsRelatedToFMIS()->GetIsTrue(), !ticked);
    }
}

TEST_F(CGTEntryTest, BackFromTheMethodChoiceWithNoBoxStoresNWithoutAMessage)
{
    // Back needs an earlier page to go to, and a page started directly by the host has none in its
    // history.
    HistoryList.AddScreen(2001);
    SetFieldStr(CGTMethodField, "E");
    Go(2004);
    // The stored "E" means this box is already ticked when the page opens, so the click unticks it
    // and leaves neither method chosen. Next would refuse that; Back accepts it and stores "N".
    Named<TTaxCheckBox>("chkMethod2")->click();
    PressBack();
    EXPECT_EQ(GetFieldStr(CGTMethodField), "N");
    EXPECT_TRUE(qarn::test::Dialogs().Shown().empty());
}

// Page 2125 ------------------------------------------------------------------------------------

TEST_F(CGTEntryTest, TheTickedKindsAreStoredAndNextOpensTheFirstSection)
{
    Go(2125);
    // Showing the page is enough to tick 2668, before any choice is made.
    EXPECT_TRUE(FieldChecked(2668));
    qarn::test::SaveScreenshot(&window, "page_2125");
    Named<TTaxCheckBox>("ceShares")->click();
    Named<TTaxCheckBox>("ceRealEstate")->click();
    driver->Press("btnNext");
    // The list stores the check boxes' own object names, so renaming a box on the screen would
    // also break the lookup of stored selections.
    EXPECT_EQ(List(2611), QStringList({"ceShares", "ceRealEstate"}));
    EXPECT_EQ(driver->Page(), 2009);
}

TEST_F(CGTEntryTest, AnEmptySelectionIsRefusedUnlessTheChoicesPageWasPicked)
{
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Go(2125);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2125);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("Select the items you wish to complete."));
    // This field is what lets an empty selection through. It serves for one pass of Next: it is
    // unticked again by the time the next page shows, as is 2668.
    SetFieldChecked(3014);
    driver->Press("btnNext");
    // The choice table, with nothing to choose, moves on to the summary.
    EXPECT_EQ(driver->Page(), 2130);
    EXPECT_FALSE(FieldChecked(3014));
    EXPECT_FALSE(FieldChecked(2668));
}

TEST_F(CGTEntryTest, UntickingAKindWithDataAsksAndYesDeletesIt)
{
    // The kinds are spread over two lists: 2611 holds ceShares alone, while ceUnappliedLosses
    // stands just in 2618. The worksheet list in 1202 is what makes ceShares a kind with data, so
    // that unticking it raises the question.
    SetList(2611, {"ceShares"});
    SetList(2618, {"ceShares", "ceUnappliedLosses"});
    SetList(1202, {"1", "Worksheet No 1"});
    SetFieldChecked(3038);
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrNo);
    Go(2125);
    auto* shares = Named<TTaxCheckBox>("ceShares");
    // This box is ticked on the strength of 2618 alone.
    EXPECT_TRUE(Named<TTaxCheckBox>("ceUnappliedLosses")->isChecked());
    // The click has already taken the tick away when the question appears, so answering No has to
    // put it back and leave the worksheet list untouched.
    shares->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text,
              "You have already entered information for Shares. \r\n\r\nAre you sure you wish to delete this "
              "information?");
    EXPECT_TRUE(shares->isChecked());
    EXPECT_FALSE(IsNULL(1202));
    dialogs.Answer(mrYes);
    shares->click();
    EXPECT_FALSE(shares->isChecked());
    EXPECT_TRUE(IsNULL(1202));
    EXPECT_FALSE(List(2618).contains("ceShares"));
    EXPECT_FALSE(FieldChecked(3038));
    // A kind without data goes without a question.
    Named<TTaxCheckBox>("ceUnappliedLosses")->click();
    // The dialogs were not reset in between, so two is the No and the Yes for ceShares; the third
    // click added none.
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_FALSE(List(2618).contains("ceUnappliedLosses"));
}

TEST_F(CGTEntryTest, UntickingFMISRemovesItsCombinedCopiesFirst)
{
    // An FMIS interest with its copy in the combined other-assets worksheet.
    CreateWorksheet(FMISInterestsKind, 1);
    SetFieldStr(710, "Forestry interest");
    SetFieldStr(711, "FA");
    FreeWorksheet(FMISInterestsKind, 1);
    CombineFMISOtherAsset(FMISInterestsKind, 1);
    // Makes sure a combined copy exists before the page is used; without it, finding no copy at
    // the end would prove nothing.
    ASSERT_FALSE(IsNULL(WorksheetBaseField + CombinedOtherAssetsKind));
    SetList(2611, {"ceFMIS"});
    qarn::test::Dialogs().Answer(mrYes);
    Go(2125);
    Named<TTaxCheckBox>("ceFMIS")->click();
    EXPECT_TRUE(IsNULL(2621));
    // Removing the last entry may leave the combined list missing altogether or present without
    // this interest, and both count as removed.
    const QStringList* combined = GetFieldLst(WorksheetBaseField + CombinedOtherAssetsKind);
    EXPECT_TRUE(!combined || !combined->join("|").contains("Forestry interest"));
}

TEST_F(CGTEntryTest, RemovingTheLastActiveAssetClearsTheEarnoutSchedule)
{
    SetList(2611, {"ceRealEstate"});
    SetList(1205, {"1", "Worksheet No 1"});
    SetList(2873, {"S", "Yes, as a seller", "3", "1", "1000", "200"});
    // Writes the schedule with the values of the row in 2873, so there is something in worksheets
    // 469 and 2224 to clear. Without it the checks below would pass on records that were never
    // filled.
    CreateCGTSchedule({EarnoutSeller, "3", "1", "1000", "200"});
    qarn::test::Dialogs().Answer(mrYes);
    Go(2125);
    // Real estate is the one ticked kind, so unticking it leaves no active asset. That must empty
    // the earnout rows and also the two schedules written from them.
    Named<TTaxCheckBox>("ceRealEstate")->click();
    EXPECT_TRUE(IsNULL(2873));
    EXPECT_FALSE(RecordChecked(469, 1181));
    EXPECT_TRUE(RecordStr(469, 1183).isEmpty());
    EXPECT_FALSE(RecordChecked(2224, 1102));
    EXPECT_EQ(RecordVal(2224, 1104), 0);
}

TEST_F(CGTEntryTest, SelectNoneAsksOnceNamingEveryKindWithData)
{
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        // Everything is stored again on each pass because the Yes answer empties it.
        SetList(2611, {"ceShares", "ceRealEstate", "ceOtherReceipts"});
        SetList(1202, {"1", "Worksheet No 1"});
        SetList(1205, {"1", "Worksheet No 1"});
        SetFieldVal(1578, 100);
        auto& dialogs = qarn::test::Dialogs();
        dialogs.Reset();
        dialogs.Answer(answer);
        Go(2125);
        driver->Screen()->findChild<QAbstractButton*>("btnSelectNone")->click();
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text.toStdString(),
                  "You have already entered information for the following items.\r\n\r\nShares\r\nReal "
                  "Estate\r\n\r\nAre you sure you wish to delete this information?");
        // This kind is not named in the question and loses its tick under either answer, while
        // Shares and Real Estate keep theirs on No. The amount in 1578 is still emptied on Yes
        // alone.
        EXPECT_FALSE(Named<TTaxCheckBox>("ceOtherReceipts")->isChecked());
        EXPECT_EQ(Named<TTaxCheckBox>("ceShares")->isChecked(), answer == mrNo);
        EXPECT_EQ(IsNULL(1202), answer == mrYes);
        EXPECT_EQ(IsNULL(1205), answer == mrYes);
        EXPECT_EQ(IsNULL(1578), answer == mrYes);
        driver->Screen()->findChild<QAbstractButton*>("btnSelectAll")->click();
        for (TTaxCheckBox* box : driver->Screen()->findChildren<TTaxCheckBox*>())
            EXPECT_TRUE(box->isChecked());
        // Leaves the page so that the next pass opens it afresh with the lists stored at its
        // start.
        driver->Show(2131);
    }
}

// Page 2110 ------------------------------------------------------------------------------------

TEST_F(CGTEntryTest, TheEarnoutScheduleIsWrittenFromTheFirstRowOnNextAndOnBack)
{
    // The schedules hold the amount without its sign and put the sign in a letter: "-2500" becomes
    // 2500 with "L", and "2500" becomes 2500 with an empty letter. The two rows differ in nothing
    // else, so a lost sign would show in the letter fields.
    struct {
        QStringList rows;
        const char* text1186;
        const char* loss;
        double amount;
    } cases[] = {
        {{"S", "Yes, as a seller", "3", "1", "10000", "-2500"}, "2500", "L", 2500},
        {{"S", "Yes, as a seller", "3", "1", "10000", "2500"}, "2500", "", 2500},
    };
    for (const auto& row : cases) {
        SetList(2873, row.rows);
        Go(2110);
        qarn::test::SaveScreenshot(&window, "page_2110");
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 2112);
        EXPECT_TRUE(RecordChecked(469, 1181));
        EXPECT_EQ(RecordStr(469, 1186), row.text1186);
        EXPECT_EQ(RecordStr(469, 1187), row.loss);
        EXPECT_EQ(RecordStr(2224, 1108), row.loss);
        EXPECT_EQ(RecordVal(2224, 1107), row.amount);
        EXPECT_EQ(RecordVal(2224, 1104), 3);
        EXPECT_TRUE(RecordChecked(2224, 1102));
    }
    // An empty grid: neither party, zeros; written on Back too (to the scrip-for-scrip
    // page, shown for a share worksheet with that rollover).
    ClearField(2873);
    CreateWorksheet(451, 1);
    SetFieldStr(710, QStringLiteral("Bank"));
    SetFieldChecked(724);
    SetFieldChecked(1148);
    FreeWorksheet(451, 1);
    // Puts the scrip-for-scrip page behind this one in the history; the worksheet above is what
    // makes that page one Back can stop at.
    HistoryList.AddScreen(2106);
    Go(2110);
    PressBack();
    // With no row, 1103 is ticked in place of 1102, so the schedule records a definite "neither"
    // and not just an absent answer.
    EXPECT_TRUE(RecordChecked(2224, 1103));
    EXPECT_FALSE(RecordChecked(2224, 1102));
    EXPECT_FALSE(RecordChecked(469, 1181));
    EXPECT_EQ(RecordVal(2224, 1107), 0);
    EXPECT_TRUE(RecordStr(469, 1186).isEmpty());
}

TEST_F(CGTEntryTest, TheEarnoutLeaveCheckRefusesEachRowFaultWithItsMessage)
{
    // The stored list is flat, six cells to a row: the hidden letter, the role, the years, the
    // current year, the proceeds and the gain or loss. The column is where the cursor must land,
    // counted with the hidden letter as 0. In the last case the buyer row passes without proceeds,
    // and it is the second row's missing year that is refused.
    struct {
        QStringList rows;
        const char* message;
        int column;
    } cases[] = {
        {{"", "", "3", "1", "", ""},
         "You must first enter a value at 'Are you a party to an earnout arrangement?' before completing any other "
         "column.",
         1},
        {{"S", "Yes, as a seller", "0", "1", "10", "5"},
         "You must enter a value that is greater than zero for 'Years the earnout arrangement runs for'.", 2},
        {{"S", "Yes, as a seller", "3", "4", "10", "5"},
         "'Years the earnout arrangement runs for' must be greater than or equal to 'Year of that arrangement you "
         "are in'.",
         2},
        {{"S", "Yes, as a seller", "3", "1", "10", ""},
         "You must enter a value at 'Total estimated capital proceeds' and 'Amount of any capital gain or loss under "
         "the earnout arrangement'.",
         5},
        {{"S", "Yes, as a seller", "3", "1", "10", "12-3"},
         "12-3 is an invalid numeric entry. Re-enter the amount before continuing.", 5},
        {{"B", "Yes, as a buyer", "3", "1", "", "5", "S", "Yes, as a seller", "3", "", "", ""},
         "You must enter a value at 'Year of that arrangement you are in'.", 3},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.message);
        dialogs.Reset();
        dialogs.Answer(mrOk);
        // Storing the rows directly gets faults such as "12-3" into the grid that the typing rules
        // would keep out.
        SetList(2873, row.rows);
        Go(2110);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 2110);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, row.message);
        EXPECT_EQ(Named<QarnGrid>("grdEarnout")->Col(), row.column);
        // The refused row is emptied out of the grid before the page is left for the next case.
        Named<QarnGrid>("grdEarnout")->Clear();
        driver->Show(2131);
    }
}

TEST_F(CGTEntryTest, ABuyerCannotSelectTheProceedsColumn)
{
    SetList(2873, {"B", "Yes, as a buyer", "3", "1", "", "5"});
    auto& dialogs = qarn::test::Dialogs();
    dialogs.Answer(mrOk);
    Go(2110);
    driver->WaitForAfterShow();
    auto* grid = Named<QarnGrid>("grdEarnout");
    // FocusCell takes the column first and then the row. From column 3, Tab would normally reach
    // the proceeds in column 4; for a buyer it has to pass over it and stop in column 5.
    grid->FocusCell(3, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 5);
    ASSERT_GE(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("You have indicated you are a buyer"));
}

TEST_F(CGTEntryTest, TheEarnoutColumnsTakeWholeNumbersTypedOrPasted)
{
    // The row already has a role, because without one nothing may be typed into its other columns.
    SetList(2873, {"S", "Yes, as a seller", "", "", "", ""});
    Go(2110);
    driver->WaitForAfterShow();
    auto* grid = Named<QarnGrid>("grdEarnout");
    // Key presses are sent to the application's focus widget, which exists only while its window
    // is the active one.
    QApplication::setActiveWindow(grid->window());
    auto& dialogs = qarn::test::Dialogs();
    const QString wholeYears =
        "\"Years of the earnout arrangement\" takes whole numbers only. Re-enter it without the decimals.";
    // Column 2 takes two digits, so "1x23" loses the letter and then the 3 and keeps "12". A sign
    // is dropped in column 3 but kept in column 5. Pasted thousands commas are removed, as in
    // "150,000", while a point is refused even in "150.000". A message given as {} or as an empty
    // text both mean that no box is expected.
    const struct {
        int column;
        const char* entered;
        bool pasted;
        const char* kept; // the cell once left (or refused)
        QString message;
    } cases[] = {
        // Typed, a key the column refuses (a point, a sign, a digit past the length) is
        // dropped without a word; pasted, the text is refused whole, saying why.
        {2, "2.5", false, "25", {}},
        {2, "2.5", true, "", wholeYears},
        {2, "1x23", false, "12", {}},
        {3, "-1", false, "1", {}},
        {3, "07", false, "7", ""},
        {4, "150.000", true, "",
         "\"Total estimated capital proceeds\" takes whole numbers only. Re-enter it without the decimals."},
        {4, "1.2.3", false, "123", {}},
        {4, "12a5", true, "", "Result contains invalid characters"},
        {4, "150,000", true, "150000", ""},
        {4, "12345678901234", false, "123456789012", {}},
        {4, "12345678901234", true, "", "\"Total estimated capital proceeds\" exceeds allowed number of digits (12)."},
        {5, "2,500", true, "2500", ""},
        {5, "-25a00", false, "-2500", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.entered + (c.pasted ? " pasted" : " typed"));
        dialogs.Reset();
        grid->FocusCell(c.column, 1);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // Clears what the previous case left in the column, so the cell's final text comes from
        // this entry alone.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        // A refused paste says why at once; a refused cell when it is left.
        if (!c.message.isEmpty())
            dialogs.Answer(mrOk);
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(QLatin1String(c.entered));
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(editor, QLatin1String(c.entered));
        }
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(grid->GetCell(c.column, 1), c.kept);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.Shown().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, c.message);
        // A refused paste leaves the cell as it was, free to be left.
        if (c.pasted && c.kept == QString())
            continue;
        EXPECT_EQ(grid->Col(), c.column);
        EXPECT_TRUE(editor->hasFocus()) << "the cell keeps the focus";
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Tab);
    }

    // Left by a click on another cell, the cell holds what typing let through.
    dialogs.Reset();
    // The last case for column 4 was a refused paste, so the cell is empty here and "150.5"
    // arrives as "1505" with the point dropped.
    grid->FocusCell(4, 1);
    auto* proceeds = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(proceeds, nullptr);
    QTest::keyClicks(proceeds, "150.5");
    // The cell's rectangle is in viewport coordinates. A cell may be covered by a child widget
    // that takes the click itself, so the child at that point is used when there is one, and the
    // point is converted to that widget's own coordinates.
    const QPoint at = grid->CellRect(2, 0).center();
    QWidget* target = grid->viewport()->childAt(at);
    if (!target)
        target = grid->viewport();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(grid->viewport(), at));
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_EQ(grid->GetCell(4, 1), "1505");
    EXPECT_EQ(grid->Col(), 2);

    // The row the user meant reaches the schedule as typed.
    const struct {
        int column;
        const char* entered;
    } row[] = {{2, "3"}, {3, "1"}, {4, "150,000"}, {5, "-2,500"}};
    dialogs.Reset();
    for (const auto& cell : row) {
        grid->FocusCell(cell.column, 1);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // Selected first so that each paste replaces the cell's old text, such as the "1505" left
        // in column 4.
        editor->selectAll();
        QGuiApplication::clipboard()->setText(QLatin1String(cell.entered));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 2112);
    // Just the first six cells are compared, which is the first row; the grid may store further
    // rows after it.
    EXPECT_EQ(List(2873).mid(0, 6), QStringList({"S", "Yes, as a seller", "3", "1", "150000", "-2500"}));
    EXPECT_EQ(RecordVal(2224, 1104), 3);
    EXPECT_EQ(RecordVal(2224, 1105), 1);
    EXPECT_EQ(RecordVal(2224, 1106), 150000);
    EXPECT_EQ(RecordVal(2224, 1107), 2500);
    EXPECT_EQ(RecordStr(2224, 1108), "L");
}

// A focused Next or Back disabled while the page is left hands the focus back to the cell
// typed into: that is no entry into the cell, whose rule would empty it and let the page go.
// The amount is typed before the page's value rules are armed (its after-show step), the one
// time an amount can stand without a party.
TEST_F(CGTEntryTest, AnEarnoutAmountWithoutAPartyKeepsThePageByEveryWayOffAsAfterTab)
{
    auto& dialogs = qarn::test::Dialogs();
    // Makes one attempt to leave the page with "123" typed and no role chosen, and returns whether
    // the page stayed, the messages shown and the cell's text. Each attempt starts from an empty
    // list and ends on another page, so the attempts can be compared with each other.
    const auto leave = [&](int column, bool tabFirst, const std::function<void()>& off) {
        SetList(2873, {});
        Go(2110);
        auto* grid = Named<QarnGrid>("grdEarnout");
        QApplication::setActiveWindow(grid->window());
        grid->FocusCell(column, 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123"));
        if (tabFirst)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Reset after the Tab, so the messages collected are those raised by the way off and not
        // by leaving the cell.
        dialogs.Reset();
        dialogs.Answer(mrOk);
        off();
        QStringList shown;
        for (const auto& box : dialogs.Shown())
            shown << box.text;
        dialogs.Reset();
        const bool stayed = driver->Page() == 2110;
        // Read before the grid is cleared on the next lines; once the page has been left there is
        // no cell to read, and an empty text stands in for it.
        const QString cell = stayed ? Named<QarnGrid>("grdEarnout")->GetCell(column, 1) : QString();
        if (stayed)
            Named<QarnGrid>("grdEarnout")->Clear();
        driver->Show(2131);
        return std::make_tuple(stayed, shown, cell);
    };
    const auto next = [&] { driver->Press("btnNext"); };
    const auto nextByKey = [] {
        // Sent to the widget that has the focus, so this way off starts from the cell itself and
        // not from a press on the button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    };
    const auto back = [&] { driver->Press("btnPrev"); };
    for (const int column : {4, 5}) {
        // The reference result is Tab followed by Next, where the cell is left properly first. The
        // other ways of pressing Next must match it in outcome and messages.
        const auto canonical = leave(column, true, next);
        EXPECT_TRUE(std::get<0>(canonical));
        const struct {
            const char* name;
            std::function<void()> off;
            bool likeNext;
        } ways[] = {{"Next by mouse", next, true}, {"Next by key", nextByKey, true}, {"Back by mouse", back, false}};
        for (const auto& way : ways) {
            SCOPED_TRACE(std::to_string(column) + " " + way.name);
            // Back may follow other rules than Next, so it is measured against its own run with a
            // Tab first.
            const auto withTab = way.likeNext ? canonical : leave(column, true, way.off);
            const auto without = leave(column, false, way.off);
            EXPECT_EQ(std::get<0>(without), std::get<0>(withTab));
            EXPECT_EQ(std::get<1>(without), std::get<1>(withTab));
            // The text is compared just where the page stayed. "123" still standing there shows
            // that the focus coming back did not empty the cell.
            if (std::get<0>(without))
                EXPECT_EQ(std::get<2>(without), QStringLiteral("123"));
        }
    }
}

TEST_F(CGTEntryTest, AStoredEarnoutCellThatIsNoWholeNumberIsRefusedAndNeverScheduledAsZero)
{
    const QString noNumber = " is an invalid numeric entry. Re-enter the amount before continuing.";
    // Each case spoils one cell of an otherwise good row. Stored "150,000" is refused although the
    // same text pasted into the grid is accepted, because pasting removes the comma and loading a
    // stored row does not.
    const struct {
        QStringList rows;
        const char* text;
        int column;
    } cases[] = {
        {{"S", "Yes, as a seller", "2.5", "1", "150000", "2500"}, "2.5", 2},
        {{"S", "Yes, as a seller", "3", "1.5", "150000", "2500"}, "1.5", 3},
        {{"S", "Yes, as a seller", "3", "1", "150,000", "2500"}, "150,000", 4},
        {{"S", "Yes, as a seller", "3", "1", "150000", "2,500"}, "2,500", 5},
    };
    auto& dialogs = qarn::test::Dialogs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs.Reset();
        dialogs.Answer(mrOk);
        SetList(2873, c.rows);
        Go(2110);
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), 2110);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, QLatin1String(c.text) + noNumber);
        EXPECT_EQ(Named<QarnGrid>("grdEarnout")->Col(), c.column);
        Named<QarnGrid>("grdEarnout")->Clear();
        driver->Show(2131);
    }
    // Back writes the schedule unchecked: a cell that is no number leaves its field empty.
    CreateCGTSchedule({EarnoutSeller, "2.5", "1", "150.000", "-2500"});
    CreateWorksheet(2224, 1);
    // IsNULL is asked and not the value, since a value of zero alone would not tell an empty field
    // from a scheduled zero. Here "2.5" and "150.000" leave 1104 and 1106 empty, while "1" and
    // "-2500" in the same call are still written as 1 and 2500.
    EXPECT_TRUE(IsNULL(1104));
    EXPECT_EQ(GetFieldVal(1105), 1);
    EXPECT_TRUE(IsNULL(1106));
    EXPECT_EQ(GetFieldVal(1107), 2500);
    FreeWorksheet(2224, 1);
}

// Page 2131 ------------------------------------------------------------------------------------

TEST_F(CGTEntryTest, TheConflictPageLeadsToManagedFundsAndBackReturns)
{
    // The managed funds section's first page, standing in until its screen exists.
    ScreenFixtureUnit::LoadDefinition({{301, "TestQnCGTEntry.TQManagedFundsStandIn", "Back, Next"}});
    Go(2131);
    qarn::test::SaveScreenshot(&window, "page_2131");
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 301);
    PressBack();
    EXPECT_EQ(driver->Page(), 2131);
}

TEST_F(CGTEntryTest, ChoosingTheRoleSetsTheHiddenLetterOnceThePageIsShown)
{
    // Loaded as stored: the rules do not touch a buyer row's proceeds while loading.
    SetList(2873, {"B", "Yes, as a buyer", "3", "1", "900", "5"});
    Go(2110);
    auto* grid = Named<QarnGrid>("grdEarnout");
    // The 900 is still there because the page's value rules start with its after-show step;
    // waiting for that step below is what arms them.
    EXPECT_EQ(grid->GetCell(4, 1), "900");
    driver->WaitForAfterShow();
    // SetValue counts rows from 0 at the first row of entries, while GetCell counts from 1. Row 1
    // here is therefore read back as row 2, and row 0 as row 1.
    grid->SetValue(1, 1, QStringLiteral("Yes, as a seller"));
    EXPECT_EQ(grid->GetCell(0, 2), "S");
    // The row was a buyer already, yet setting the role now that the rules are armed empties the
    // proceeds of 900.
    grid->SetValue(1, 0, QStringLiteral("Yes, as a buyer"));
    EXPECT_EQ(grid->GetCell(0, 1), "B");
    EXPECT_TRUE(grid->GetCell(4, 1).isEmpty());
    // Without a role, nothing else may be typed into the row.
    grid->SetValue(2, 2, QStringLiteral("4"));
    EXPECT_TRUE(grid->GetCell(2, 3).isEmpty());
}
