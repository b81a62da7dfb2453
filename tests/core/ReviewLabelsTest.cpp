/*
 * Checks the registry that maps screen classes and data keys to review labels, and the list of
 * labels still outstanding. Showing or removing goes from a class to its label and then to that
 * list; a label with a bar is a member of the group named before it, so group and members affect
 * each other. Validation walks the registry in order, while the rollover list protects some labels
 * from pre-fill. All of this is global state, which is why the fixture resets it before each test.
 */
#include "core/FieldStore.h"
#include "core/InterviewShortcuts.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"

#include <gtest/gtest.h>

namespace ReviewLabelsTestUnit {

// Resets the shared label state before each test and offers readable copies of it for comparison.
class ReviewLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseReviewLabels();
        ClearRolloverReviewLblLst();
        // Comes last, so that a change made by the two resets cannot be taken for one made by the
        // test.
        DataChanged = false;
    }

    static QStringList Outstanding()
    {
        QStringList list;
        TReviewManager::GetReviewLabelListCopy(list);
        return list;
    }

    static QStringList RolloverField()
    {
        const QStringList* list = GetFieldLst(RolloverReviewLabelsField);
        // The marker keeps a field that has no list apart from one whose list is empty; the
        // rollover tests expect an empty list after the last class is removed.
        return list ? *list : QStringList{"<none>"};
    }

    static QString FirstValidationError()
    {
        QStringList errors;
        TReviewManager::ReviewLabelsValidationErrors(&errors);
        // Joining the messages makes a second, unexpected error show up in the comparison instead
        // of being dropped.
        return errors.isEmpty() ? QString() : errors.join("\n");
    }
};

// The order is part of the behaviour, because validation reports the outstanding item that was
// registered first. Adding, dropping or moving a screen therefore changes the count or the
// neighbours checked here.
TEST_F(ReviewLabels, RegistryHoldsEveryScreenOnceInItsFixedOrder)
{
    const QStringList keys = TReviewManager::LookupKeys();
    ASSERT_EQ(keys.size(), 196);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 196);
    EXPECT_EQ(keys.first(), "TWelcome06a");
    EXPECT_EQ(keys.last(), "TQSuperLumpSum02");

    // Each pair: the first key directly followed by the second.
    const std::pair<const char*, const char*> neighbours[] = {
        {"TQEFT_00", "TWelcome06l"},
        {"TQ03_03", "TQ03_03a"},
        {"TQ06_02", "TQ06_03"},
        {"TQManagedFunds07", "TQManagedFunds02"},
        {"TQManagedFunds08", "TQManagedFunds01|prefill"},
        {"TQManagedFunds01|prefill", "TQPSI_01"},
        {"TQ16_01", "TQ16_01|prefill"},
        {"TQ16_01|prefill", "TQ16_02"},
        {"TQEDU_04", "TfmEditCCB"},
        {"TfmEditCCB", "TQT7_00"},
        {"TQTotalFringeBenefitAmount_01", "TQTotalFringeBenefitAmount_02"},
        {"TQTotalFringeBenefitAmount_02", "TQEmployerSuperContributions_01"},
        {"TQHECS_02", "TQSuperLumpSum01"},
    };
    for (const auto& [first, second] : neighbours)
        EXPECT_EQ(keys.indexOf(second), keys.indexOf(first) + 1) << first << " then " << second;

    // The same screen can have a separate key for pre-fill, with its own member label under Q20.
    EXPECT_EQ(TReviewManager::GetReviewLabel("TQ16_01|prefill"), "Q20|prefill");
    EXPECT_EQ(TReviewManager::GetReviewLabel("tq03_07"), "Q01|Item 1 - Table");
}

TEST_F(ReviewLabels, GroupLabelWithoutValidationDataIsRefused)
{
    // A label without a bar needs both a message that is not blank and a usable page index: two
    // blanks fail despite page 100, and -2 fails despite a message.
    EXPECT_THROW(TReviewManager::AddFormClassLookupItem("TQX", "X", 100, "  "), ENoValidationMessageProvidedException);
    EXPECT_THROW(TReviewManager::AddFormClassLookupItem("TQX", "X", -2, "Item X"), ENoValidationMessageProvidedException);
    // EXPECT_THROW does not look at the text, so the exception is caught by hand to check that it
    // names the screen class.
    try {
        TReviewManager::AddFormClassLookupItem("TQX", "X", 100, "");
        ADD_FAILURE() << "no exception";
    } catch (const ENoValidationMessageProvidedException& e) {
        EXPECT_STREQ(e.what(), "qarn Internal Error: No validation error or page index provided for screen class TQX");
    }
    // A member label, with a bar, is accepted even with page -5 and no message, as validation
    // takes no text from it.
    EXPECT_NO_THROW(TReviewManager::AddFormClassLookupItem("TQY", "X|member", -5, ""));
}

TEST_F(ReviewLabels, GroupLabelShowsWhileAMemberIsOutstanding)
{
    // Only the member label enters the list. TQ03_03 is shown because its group has that member,
    // while TQ03_03a has another label and stays hidden.
    MakeReviewLabelVisible("TQ03_07");
    EXPECT_TRUE(DataChanged);
    EXPECT_TRUE(DisplayReviewLabel("TQ03_03"));
    EXPECT_TRUE(DisplayReviewLabel("TQ03_07"));
    EXPECT_FALSE(DisplayReviewLabel("TQ03_03a"));

    // The group already counts as shown: nothing is added and the flag stays clear.
    DataChanged = false;
    MakeReviewLabelVisible("TQ03_03");
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(Outstanding(), QStringList{"Q01|Item 1 - Table"});

    // The group label was never stored itself, yet removing it takes its member out and so counts
    // as a change.
    RemoveReviewLabel("TQ03_03");
    EXPECT_TRUE(DataChanged);
    EXPECT_TRUE(Outstanding().isEmpty());
}

// DataChanged must follow the list: a call that leaves the list as it was must not mark the return
// as changed.
TEST_F(ReviewLabels, DataChangedOnlyOnARealChange)
{
    RemoveReviewLabel("TQ03_03");
    EXPECT_FALSE(DataChanged) << "removing a label that is not shown";

    MakeReviewLabelVisible("TNoSuchScreen");
    EXPECT_FALSE(DataChanged) << "a class without a label";
    EXPECT_FALSE(DisplayReviewLabel("TNoSuchScreen"));
    EXPECT_TRUE(Outstanding().isEmpty());

    MakeReviewLabelVisible("TQ09_01");
    EXPECT_TRUE(DataChanged);
    // Cleared again so that the second, identical call is judged alone.
    DataChanged = false;
    MakeReviewLabelVisible("TQ09_01");
    EXPECT_FALSE(DataChanged) << "already shown";

    RemoveDataReviewLabelVisible("D5.Depn My car");
    EXPECT_FALSE(DataChanged);
}

TEST_F(ReviewLabels, ClassesSharingALabelShowAndHideTogether)
{
    MakeReviewLabelVisible("TQnCGTNonResident");
    EXPECT_TRUE(DisplayReviewLabel("TQCGT02_04"));
    EXPECT_TRUE(DisplayReviewLabel("TQCGTEventSelection"));
    EXPECT_TRUE(DisplayReviewLabel("TQCGT_01"));
    // Removal goes through a different class than the one that was shown. The list holds labels
    // and not classes, so the one entry disappears for the others as well.
    RemoveReviewLabel("TQCGTEventSelection");
    EXPECT_FALSE(DisplayReviewLabel("TQCGT02_04"));
    EXPECT_FALSE(DisplayReviewLabel("TQnCGTNonResident"));
}

TEST_F(ReviewLabels, MatchingIgnoresCaseAndStopsAtTheMemberBar)
{
    // A label saved in another letter case is shown and removed by its class.
    const QStringList saved{"q01|item 1 - table"};
    TReviewManager::LoadReviewLabels(&saved);
    EXPECT_TRUE(DisplayReviewLabel("TQ03_03"));
    RemoveReviewLabel("TQ03_03");
    EXPECT_TRUE(Outstanding().isEmpty());

    // "…|2" is neither shown by nor removed with "…|20".
    TReviewManager::AddDataLookupItem("TQ03_08a|2", "TQ03_08a|2");
    // A plain prefix comparison would take "TQ03_08a|2" for the start of "TQ03_08a|20"; a match
    // has to end at a bar or at the end of the label.
    TReviewManager::AddDataLookupItem("TQ03_08a|20", "TQ03_08a|20");
    MakeDataReviewLabelVisible("TQ03_08a|20");
    EXPECT_FALSE(DisplayDataReviewLabel("TQ03_08a|2"));
    MakeDataReviewLabelVisible("TQ03_08a|2");
    RemoveDataReviewLabelVisible("TQ03_08a|2");
    EXPECT_EQ(Outstanding(), QStringList{"TQ03_08a|20"});

    // A member of a member still goes with it.
    MakeReviewLabelVisible("TQUCA_01.PP");
    MakeReviewLabelVisible("TQ11_05.depr");
    EXPECT_TRUE(DisplayReviewLabel("TQ11_06"));
    // One call takes out both labels added above, since they fall under the label of TQ11_06. The
    // data label "TQ03_08a|20" is unrelated and stays.
    RemoveReviewLabel("TQ11_06");
    EXPECT_EQ(Outstanding(), QStringList{"TQ03_08a|20"});
}

TEST_F(ReviewLabels, LabelsLoadedTwiceInTwoCasesGoTogether)
{
    // A saved list may hold the same label in two letter cases: both count, both go.
    const QStringList saved{"Q01|Item 1 - Table", "q01|ITEM 1 - TABLE", "Q01|Item 1 - Table|7"};
    TReviewManager::LoadReviewLabels(&saved);
    EXPECT_TRUE(DisplayReviewLabel("tq03_07")) << "class names ignore letter case too";
    EXPECT_FALSE(TReviewManager::MakeReviewLabelVisible("TQ03_07"));
    // The result counts the entries removed: the two spellings of the label plus its member ending
    // in "|7" make 3.
    EXPECT_EQ(TReviewManager::RemoveReviewLabelVisible("TQ03_07"), 3);
    EXPECT_FALSE(DisplayReviewLabel("TQ03_07"));
    EXPECT_FALSE(DisplayReviewLabel("TQ03_03"));
    // Returns true because the label was really added this time; the earlier call returned false
    // with the label already present. The list then has it once, in the registered spelling.
    EXPECT_TRUE(TReviewManager::MakeReviewLabelVisible("TQ03_07"));
    EXPECT_EQ(Outstanding(), QStringList{"Q01|Item 1 - Table"});
}

TEST_F(ReviewLabels, ValidationReportsTheFirstRegisteredOutstandingItem)
{
    EXPECT_EQ(FirstValidationError(), "");
    MakeReviewLabelVisible("TQ09_01");
    // Shown after TQ09_01 but reported before it, because registration order decides and not the
    // order of showing.
    MakeReviewLabelVisible("TQ03_07"); // a member makes its group outstanding
    EXPECT_EQ(FirstValidationError(), "0501Item 1 & 3 - Salary and wages");
    RemoveReviewLabel("TQ03_03");
    EXPECT_EQ(FirstValidationError(), "1301Item 10 - Gross interest");

    // Member labels and restored lookups carry no validation text.
    RemoveReviewLabel("TQ09_01");
    // The list is read in pairs, a key with the LookupRequiresSave prefix and then its label, so
    // TQ99 gets the label Z99.
    TReviewManager::LoadReviewLookups({"LookupRequiresSave|TQ99", "Z99"});
    MakeReviewLabelVisible("TQManagedFunds01|prefill");
    MakeDataReviewLabelVisible("TQ99");
    EXPECT_TRUE(DisplayDataReviewLabel("TQ99"));
    EXPECT_EQ(FirstValidationError(), "");

    TReviewManager::ReviewLabelsValidationErrors(nullptr); // no list: nothing to fill
}

TEST_F(ReviewLabels, ListsGoOutAndComeBackAsTheReturnKeepsThem)
{
    // The key and its label may differ: TQ06_03|2 is looked up, but TQ06_02|2 is what enters the
    // outstanding list.
    TReviewManager::AddDataLookupItem("TQ06_03|2", "TQ06_02|2");
    MakeDataReviewLabelVisible("TQ06_03|2");
    MakeReviewLabelVisible("TQ17_01");

    QStringList lookups;
    TReviewManager::GetReviewLookupListCopy(lookups);
    // Only the lookup added at run time goes out, as prefixed key and label; the fixed screens are
    // left out because InitialiseReviewLabels registers them again.
    EXPECT_EQ(lookups, (QStringList{"LookupRequiresSave|TQ06_03|2", "TQ06_02|2"}));
    QStringList labels;
    TReviewManager::GetReviewLabelListCopy(labels);

    InitialiseReviewLabels();
    EXPECT_FALSE(DisplayDataReviewLabel("TQ06_03|2"));
    // The extra last entry has no label to go with it, so it is skipped and the complete pair
    // before it still loads.
    TReviewManager::LoadReviewLookups(lookups + QStringList{"unpaired"});
    TReviewManager::LoadReviewLabels(&labels);
    EXPECT_TRUE(DisplayDataReviewLabel("TQ06_03|2"));
    EXPECT_EQ(Outstanding(), (QStringList{"TQ06_02|2", "Q11"}));
    EXPECT_TRUE(DisplayReviewLabel("TQ17_01"));
    EXPECT_EQ(TReviewManager::GetReviewLabel("unpaired"), "");

    // A null list empties the outstanding labels instead of leaving the old ones in place.
    TReviewManager::LoadReviewLabels(nullptr);
    EXPECT_TRUE(Outstanding().isEmpty());
}

TEST_F(ReviewLabels, RolloverLabelsSurvivePrefillButNotTheUser)
{
    // Shows the label and also records the class in the rollover field; that record is what the
    // pre-fill removal looks at.
    MakeReviewLabelVisibleForRollover("TQ09_01");
    EXPECT_EQ(RolloverField(), QStringList{"TQ09_01"});
    EXPECT_TRUE(RolloverReviewLabelExists("tq09_01"));

    RemoveReviewLabelVisibleForPrefill("TQ09_01");
    EXPECT_TRUE(DisplayReviewLabel("TQ09_01"));

    // The plain removal ignores the protection and also deletes the record, leaving an empty list
    // in the field.
    RemoveReviewLabelVisible("TQ09_01");
    EXPECT_FALSE(DisplayReviewLabel("TQ09_01"));
    EXPECT_EQ(RolloverField(), QStringList{});
    EXPECT_EQ(GetRolloverReviewLblIndex("TQ09_01"), -1);

    // Without rollover the pre-fill handlers remove the label.
    MakeReviewLabelVisible("TQ17_01");
    RemoveReviewLabelVisibleForPrefill("TQ17_01");
    EXPECT_FALSE(DisplayReviewLabel("TQ17_01"));
}

// Two lists are involved: one kept for the run and one in the field. Adding extends the run list
// and writes it to the field, while deleting changes only the field.
TEST_F(ReviewLabels, RolloverListOfTheRunAndItsReset)
{
    EXPECT_EQ(GetRolloverReviewLblIndex("A"), -1) << "no list yet";
    DeleteClassFromRolloverReviewLblLst("A"); // no list: nothing happens
    EXPECT_EQ(GetFieldLst(RolloverReviewLabelsField), nullptr);

    AddClassToRolloverReviewLblLst("A");
    AddClassToRolloverReviewLblLst("A");
    EXPECT_EQ(RolloverField(), (QStringList{"A", "A"}));
    // Duplicates are kept, and each delete takes out one of them.
    DeleteClassFromRolloverReviewLblLst("A");
    EXPECT_EQ(RolloverField(), QStringList{"A"});
    DeleteClassFromRolloverReviewLblLst("A");
    // Within one return the list of the run still holds A and writes it back.
    AddClassToRolloverReviewLblLst("B");
    // Both deletes had emptied the field, but the run list was still A, A; adding B writes back
    // all three, which puts B at index 2.
    EXPECT_EQ(RolloverField(), (QStringList{"A", "A", "B"}));
    EXPECT_EQ(GetRolloverReviewLblIndex("B"), 2);

    // A new or opened return starts without the keys of the previous one.
    ClearAllGlobals();
    AddClassToRolloverReviewLblLst("C");
    EXPECT_EQ(RolloverField(), QStringList{"C"});
    // Drops the run list as ClearAllGlobals does; otherwise the next add would write C and D.
    ClearRolloverReviewLblLst();
    AddClassToRolloverReviewLblLst("D");
    EXPECT_EQ(RolloverField(), QStringList{"D"});
}

} // namespace ReviewLabelsTestUnit
