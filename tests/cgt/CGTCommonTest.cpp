/*
 * Runs the shared capital gains functions against the global field store and page index: moving
 * between event pages, keeping the navigated list, deriving the item labels, deciding on the
 * schedule, clearing the module and installing the hooks. Each test sets fields by number, makes
 * one or more calls and reads the resulting fields back. Table-driven tests that depend on empty
 * fields free the store before each case. Clearing asks a question, so its answer is scripted
 * before the call.
 */
#include "calc/CalcNeighbourHooks.h"
#include "cgt/CGTHooksInstall.h"
#include "cgt/CGT_Common.h"
#include "core/CGTHooks.h"
#include "core/FieldKindReport.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/QarnField.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "../support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <optional>

namespace CGTCommonTestUnit {

// The assertion returns from this helper only; after a failure the calling test still goes on.
void SetList(int field, const QStringList& lines)
{
    ASSERT_TRUE(SetFieldLst(field, new QStringList(lines)));
}

// Turns a null field into an empty list, so the two look alike here. Tests that care about the
// difference ask IsNULL or GetFieldLst directly.
QStringList List(int field)
{
    const QStringList* list = GetFieldLst(field);
    return list ? *list : QStringList();
}

} // namespace CGTCommonTestUnit

using namespace CGTCommonTestUnit;

TEST(CGTEvents, NextKindWalksTheSelectedListInStoredOrder)
{
    struct Case {
        std::optional<QStringList> selected;
        int current;
        int page;
    };
    const QStringList sharesRealEstate{"ceShares", "ceRealEstate"};
    const QStringList appended{"ceShares", "ceRealEstate", "ceTrustDistOrManagedFundss"};
    // An absent list and an empty one both lead to 2103, as does reaching the end of the list. In
    // the last case an unknown name and a differently spelled one do not stop the walk from
    // reaching ceOtherReceipts at 2097.
    const Case cases[] = {
        {std::nullopt, ceSelectionScreen, 2103},
        {QStringList(), ceSelectionScreen, 2103},
        {sharesRealEstate, ceShares, 2035},
        {sharesRealEstate, ceRealEstate, 2103},
        {sharesRealEstate, ceSelectionScreen, 2009},
        // The kind the pre-fill appended out of order is never reached after a later one.
        {appended, ceShares, 2035},
        {appended, ceRealEstate, 2103},
        {QStringList{"ceNothing", "ceshares", "ceOtherReceipts"}, ceShares, 2097},
    };
    for (const Case& c : cases) {
        FreeFields(true);
        // No case expects page 1, so a call that fails to navigate is noticed.
        Global::SetPageIndex(1);
        if (c.selected)
            SetList(CGTEventsSelectedField, *c.selected);
        GotoNextScreenAfterCurrentEvent(c.current);
        EXPECT_EQ(Global::PageIndex(), c.page) << c.selected.value_or(QStringList()).join(",").toStdString() << " from " << c.current;
    }
}

TEST(CGTEvents, SectionsAndModulePages)
{
    GotoSectionByCGTEvent(ceFMIS);
    EXPECT_EQ(Global::PageIndex(), 2090);
    // The page is already 2090 at this point, so 15 must lead to the same page or leave it alone.
    GotoSectionByCGTEvent(15);
    EXPECT_EQ(Global::PageIndex(), 2090);
    GotoCGTModule();
    EXPECT_EQ(Global::PageIndex(), 2004);
    GotoCGTAskUnappliedNCLs();
    EXPECT_EQ(Global::PageIndex(), 2125);
    EXPECT_EQ(CGTEventValueName(ceTrustDistOrManagedFundss), "ceTrustDistOrManagedFundss");
    EXPECT_EQ(CGTEventSection(ceManualCalculations), "cgtmanualcalc");
}

TEST(CGTEvents, NavigatedListKeepsEachNameOnce)
{
    AddToCGTEventNavigated("ceShares");
    AddToCGTEventNavigated("ceRealEstate");
    AddToCGTEventNavigated("ceShares");
    EXPECT_EQ(List(CGTEventsNavigatedField), (QStringList{"ceShares", "ceRealEstate"}));
    // Exact comparison: another spelling is another line, and is not deleted.
    DeleteFromCGTEventNavigated("ceshares");
    EXPECT_EQ(List(CGTEventsNavigatedField).size(), 2);
    DeleteFromCGTEventNavigated("ceShares");
    DeleteFromCGTEventNavigated("ceRealEstate");
    // Removing the last name makes the field null instead of leaving an empty list behind. The
    // deletion after these checks then runs on a null field and must simply return.
    EXPECT_TRUE(IsNULL(CGTEventsNavigatedField));
    EXPECT_EQ(GetFieldLst(CGTEventsNavigatedField), nullptr);
    DeleteFromCGTEventNavigated("ceRealEstate");
}

TEST(CGTEvents, EventNamesIgnoreCase)
{
    EXPECT_EQ(GetEventNameFromEventType("ceshares"), "Shares");
    // A kind that is known but is not an event gives "Unknown", while a name that is not known at
    // all gives an empty string.
    EXPECT_EQ(GetEventNameFromEventType("ceSelectionScreen"), "Unknown");
    EXPECT_EQ(GetEventNameFromEventType("ceNoSuchKind"), "");
    EXPECT_EQ(StringIndex("B", {"a", "b", "c"}, 2), 1);
    // The last argument limits the search: with 1, the "c" at index 2 is out of reach and the
    // result is -1.
    EXPECT_EQ(StringIndex("c", {"a", "b", "c"}, 1), -1);
}

TEST(CGTLabels, LabelsCombineManagedFundsAndTheModule)
{
    // Because -1 marks a field to leave unset, it cannot serve as an amount in the cases below.
    constexpr double none = -1; // field left null
    struct Case {
        double f1557, f1578, f1558, f1579;
        double label174, label169;
    };
    // Field 174 is 1557 + 1578 and field 169 is 1558 + 1579, both cut toward zero: 1200.40 +
    // 300.70 = 1501.10 gives 1501, and -100 + 43.30 = -56.70 gives -56. EnteredZero is kept apart
    // from a plain 0 and passes through to the label.
    const Case cases[] = {
        {1200.40, 300.70, none, none, 1501, 0},
        {none, none, 99.99, 0.5, 0, 100},
        {EnteredZero, none, none, none, EnteredZero, 0},
        {none, none, none, none, 0, 0},
        {-100, 43.30, none, none, -56, 0},
        {0.5, 0.25, none, none, 0, 0},
        {1234.99, none, -10.7, none, 1234, -10},
        // Sixteen digits: the sum is cut, not its double read to fifteen.
        {none, none, 123456789012.5, 0.4999, 0, 123456789012},
    };
    for (const Case& c : cases) {
        FreeFields(true);
        for (auto [field, value] : {std::pair{1557, c.f1557}, {1578, c.f1578}, {1558, c.f1558}, {1579, c.f1579}})
            if (value != none)
                SetFieldVal(field, value);
        CalculateCGTLabels();
        EXPECT_EQ(GetFieldVal(174), c.label174) << c.f1557 << " + " << c.f1578;
        EXPECT_EQ(GetFieldVal(169), c.label169) << c.f1558 << " + " << c.f1579;
    }
}

TEST(CGTLabels, ModuleNetGainAbsorbedByLossesIsAnEnteredZero)
{
    SetFieldVal(1579, 2500);
    // A net gain of 0 is stored as EnteredZero while 1579 holds 2500, and as a plain 0 once 1579
    // is 0. So 1579 must be set before this call, which also refreshes the labels by itself.
    SetCGTNetCapitalGain(0);
    EXPECT_EQ(GetFieldVal(1578), EnteredZero);
    EXPECT_EQ(GetFieldVal(174), EnteredZero);
    EXPECT_EQ(GetFieldVal(169), 2500);

    SetFieldVal(1579, 0);
    SetCGTNetCapitalGain(0);
    EXPECT_EQ(GetFieldVal(1578), 0);
    EXPECT_EQ(GetFieldVal(174), 0);
}

TEST(CGTLabels, EventQuestionAndForestryAnswer)
{
    // Repeated calls return the same object, so this pointer sees the changes made by the later
    // calculations.
    TNullableBoolean* fmis = CGTEventIsRelatedToFMIS();
    EXPECT_EQ(fmis, CGTEventIsRelatedToFMIS());

    SetFieldChecked(2427);
    CalculateCGTEventOccurred();
    EXPECT_FALSE(FieldChecked(170));
    EXPECT_TRUE(FieldChecked(171));
    EXPECT_TRUE(fmis->GetIsNull());

    // Entered zeros at managed funds are no event, and the answer is No.
    SetFieldChecked(1584);
    SetFieldVal(1557, EnteredZero);
    SetFieldVal(1558, EnteredZero);
    CalculateCGTEventOccurred();
    EXPECT_TRUE(FieldChecked(171));
    EXPECT_FALSE(FieldChecked(170));
    EXPECT_TRUE(FieldChecked(2449));

    // Only this amount changes from the step before, and it moves the answer from 171 to 170 and
    // sets the forestry answer to false.
    SetFieldVal(1557, 500);
    CalculateCGTEventOccurred();
    EXPECT_TRUE(FieldChecked(170));
    EXPECT_FALSE(FieldChecked(171));
    EXPECT_TRUE(fmis->GetIsFalse());

    // An event from the module leaves the answer as it was.
    fmis->AssignTrue();
    SetCGTEventOccurred(true);
    EXPECT_TRUE(CGTEventOccurred());
    EXPECT_TRUE(fmis->GetIsTrue());
}

TEST(CGTLabels, ScheduleRequiredAboveTenThousandUnlessMethodOne)
{
    struct Case {
        bool record;
        double gains, losses;
        const char* method;
        bool required;
    };
    // The limit is exclusive and applies to gains and losses separately: 10000 of each does not
    // require a schedule, although together they make 20000. Method D lifts the requirement even
    // at 10001.
    const Case cases[] = {
        {false, 0, 0, "E", false},
        {true, 10000, 10000, "E", false},
        {true, 10001, 0, "E", true},
        {true, 10001, 0, "D", false},
        {true, 0, 20000, "N", true},
        {true, 0, 0, "E", false},
    };
    for (const Case& c : cases) {
        FreeFields(true);
        if (c.record) {
            CreateWorksheet(2224, 1);
            // A zero is not written, so the field stays null in the record.
            if (c.gains)
                SetFieldVal(720, c.gains);
            if (c.losses)
                SetFieldVal(729, c.losses);
            FreeWorksheet(2224, 1);
        }
        SetFieldStr(CGTMethodField, c.method);
        EXPECT_EQ(BWScheduleRequired(), c.required) << c.gains << " " << c.losses << " " << c.method;
    }
}

namespace CGTCommonTestUnit {

// The fields that clearing must leave null. The same list drives both the filling and the check,
// and its length is asserted as 71, so a new entry needs that number changed too.
const QList<int> ModuleFields = {
    2641, 2642, 2643, 2644, 2645, 2646, 2647, 2648, 2649, 2650, 2651, 2652, 2653, 2654, 2655,
    2656, 2991, 2992, 3029, 919,  920,  921,  1201, 2657, 2658, 1202, 1203, 1205, 1206, 2621,
    2620, 1207, 1208, 1209, 1213, 2768, 2769, 1215, 1220, 2975, 2611, 2618, 1585, 1578, 1579,
    175,  2624, 2873, 2953, 2959, 2960, 2961, 2962, 2963, 2964, 2965, 2966, 2967, 2968, 2969,
    2970, 2971, 2972, 2973, 2974, 2952, 2981, 2954, 2955, 2979, 2980,
};

const QStringList ReviewedScreens = {"TQCGT_01", "TQCGT02_04", "TQCGT_83", "TQnCGTMFDownloaded", "TQnCGTNonResident",
                                     "TQCGTEventSelection"};

// Every module field holds something; managed funds hold a gain.
void FillModuleAndManagedFunds()
{
    // Comes before any label is made visible further down, so that the labels start from a known
    // state.
    InitialiseReviewLabels();
    for (int field : ModuleFields) {
        // Each field needs a value of its own kind, because a field that was never filled would
        // pass the later null check without having been cleared.
        if (field == 2611 || field == 2618 || field == 1201 || field == 2873 || field == 1215)
            SetList(field, {"ceShares"});
        else if (field == 2624)
            SetFieldStr(field, "E");
        else if (field == 1585 || CatalogueFieldKind(field) == dtCheckBox)
            SetFieldChecked(field);
        else
            SetFieldVal(field, 7);
    }
    SetFieldVal(1557, 300);
    SetFieldVal(1558, 400);
    SetFieldChecked(1584);
    // Not in ModuleFields, yet answering Yes has to uncheck it while answering No leaves it
    // checked.
    SetFieldChecked(3032);
    for (const QString& screen : ReviewedScreens)
        MakeReviewLabelVisible(screen);
}

} // namespace CGTCommonTestUnit

TEST(CGTClear, YesClearsTheModuleButKeepsManagedFunds)
{
    EXPECT_EQ(ModuleFields.size(), 71);
    FillModuleAndManagedFunds();
    SetFieldVal(2000, 5); // not the module's
    // The answer has to be waiting before the call, since the question is asked inside it.
    qarn::test::Dialogs().Answer(mrYes);
    ClearCGTKeepManagedFunds();

    // Exactly one question may appear; the assertion also protects the access to element 0.
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].caption, "Warning");
    for (int field : ModuleFields)
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_EQ(GetFieldVal(1557), 300);
    EXPECT_EQ(GetFieldVal(1558), 400);
    EXPECT_TRUE(FieldChecked(1584));
    EXPECT_EQ(GetFieldVal(2000), 5);
    EXPECT_FALSE(FieldChecked(3032));
    for (const QString& screen : ReviewedScreens)
        EXPECT_FALSE(DisplayReviewLabel(screen)) << screen.toStdString();
    // The labels come from managed funds alone now.
    EXPECT_EQ(GetFieldVal(174), 300);
    EXPECT_EQ(GetFieldVal(169), 400);
    EXPECT_TRUE(FieldChecked(170));
    EXPECT_TRUE(CGTEventIsRelatedToFMIS()->GetIsFalse());
}

TEST(CGTClear, NoKeepsTheDataButTurnsTheModulesEventOff)
{
    FillModuleAndManagedFunds();
    qarn::test::Dialogs().Answer(mrNo);
    ClearCGTKeepManagedFunds();

    EXPECT_EQ(GetFieldVal(2641), 7);
    EXPECT_EQ(List(2611), QStringList{"ceShares"});
    // Answering No still unchecks 1585, although the amounts and the event list stay.
    EXPECT_FALSE(FieldChecked(1585));
    EXPECT_TRUE(FieldChecked(3032));
    EXPECT_TRUE(DisplayReviewLabel("TQCGT_01"));
    // The module's 7 is still counted here: 300 + 7 and 400 + 7.
    EXPECT_EQ(GetFieldVal(174), 307);
    EXPECT_EQ(GetFieldVal(169), 407);
}

TEST(CGTClear, NothingLeftClearsTheItemLabels)
{
    SetFieldVal(1578, 900);
    SetFieldChecked(1585);
    CalculateCGTLabels();
    // Confirms that the event was on beforehand, so the unchecked 170 at the end is the work of
    // the clearing.
    ASSERT_TRUE(FieldChecked(170));
    qarn::test::Dialogs().Answer(mrYes);
    ClearCGTKeepManagedFunds();

    // With no managed funds amounts left either, the labels become null and not 0.
    EXPECT_TRUE(IsNULL(174));
    EXPECT_TRUE(IsNULL(169));
    EXPECT_FALSE(FieldChecked(170));
    // The module's event flag off leaves the answer No.
    EXPECT_TRUE(FieldChecked(171));
}

TEST(CGTHooks, InstalledIntoTheCalculationAndTheCore)
{
    InstallCGTHooks();
    SetFieldVal(1557, 10);
    SetFieldVal(1578, 20.5);
    CalcNeighbourHooks().CalculateCGTNetCapitalGain();
    // 10 + 20.5 = 30.5, cut to 30, which shows that the hook reaches the real label calculation.
    EXPECT_EQ(GetFieldVal(174), 30);
    EXPECT_EQ(CalcNeighbourHooks().CGTEventIsRelatedToFMIS(), CGTEventIsRelatedToFMIS());

    CreateWorksheet(CombinedOtherAssetsKind, 4);
    SetFieldVal(711, 1);
    FreeWorksheet(CombinedOtherAssetsKind, 4);
    // The argument is the worksheet number, 4, even though this is the only record of its kind.
    CGTHooks().DeleteFMISOtherAssetItem(4);
    EXPECT_EQ(WorkSheetRecCount(CombinedOtherAssetsKind), 0);
}
