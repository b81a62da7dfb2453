/*
 * Checks how the pre-fill configuration is read, changed and stored. A return without its own copy
 * in field 2330 is answered from the embedded default; the first change writes the whole document
 * into that field as a list of lines, and later readers use it. The tests store a copy with
 * StoreCopy or make a change, then ask the reader functions, which go back to the field or the
 * default on each call. They also fix how attribute texts are read as yes or no, which item
 * answers when several match, and what happens when a change fails.
 */
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/XMLInterfaceToFieldsArray.h"

#include "../support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace PrefillConfigTestUnit {

// A return's own copy in field 2330, with the given Prefill and InformationOnly items.
void StoreCopy(const QString& prefillAttributes, const QString& informationOnlyItems = QString())
{
    // Both Prefill items have the id BI but differ in class and in lastDownloaded, so a look-up by
    // id shows which of the two it took.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<PrefillConfig>\n"
                                        "  <Prefill %1>\n"
                                        "    <DataItem class=\"TBankInterestPrefill\" id=\"BI\" lastDownloaded=\"first\"/>\n"
                                        "    <DataItem class=\"TOther\" id=\"BI\" lastDownloaded=\"second\"/>\n"
                                        "  </Prefill>\n"
                                        "  <InformationOnly>%2</InformationOnly>\n"
                                        "</PrefillConfig>")
                             .arg(prefillAttributes, informationOnlyItems);
    // The field holds the document as one list entry per line. A failed ASSERT here ends this
    // helper but not the test that called it.
    ASSERT_TRUE(SetFieldLst(PrefillConfigField, new QStringList(text.split('\n'))));
}

QString InfoItem(const QString& className, const QString& hasData, const QString& reviewed, const QString& updated)
{
    // Gives a bare element without a root. Several can be joined by + and passed to StoreCopy,
    // which sets them inside InformationOnly in the same order.
    return QStringLiteral("<DataItem class=\"%1\" hasData=\"%2\" reviewed=\"%3\" updated=\"%4\"/>")
        .arg(className, hasData, reviewed, updated);
}

TEST(PrefillConfig, ANewReturnAnswersFromTheEmbeddedDefaultWithoutTouchingField2330)
{
    EXPECT_FALSE(PrefillDataExists(pdkPrefill));
    EXPECT_FALSE(PrefillDataExists(pdkRollover));
    EXPECT_FALSE(PrefillDataExists(pdkInformationOnly));
    EXPECT_FALSE(CheckRolloverPTRKAnswered());
    EXPECT_FALSE(PrePopAttemptedDownload());
    EXPECT_FALSE(InformationOnlyDataExists());
    EXPECT_FALSE(InformationOnlyDataNeedsReview());
    EXPECT_FALSE(GetInformationOnlyHasData("TPAYGSummaries"));
    EXPECT_EQ(GetPreFillAttribute("messageSegmentTag", "DINB"), "2406");
    EXPECT_EQ(GetPreFillAttribute("errorCodePrefix", "WRE"), "APS101_36,APS101_14");
    // An unknown id and an unknown attribute both give an empty text, so a caller cannot tell them
    // apart from an attribute that is present but empty.
    EXPECT_EQ(GetPreFillAttribute("lastDownloaded", "NOSUCH"), "");
    EXPECT_EQ(GetPreFillAttribute("noSuchAttribute", "DINB"), "");
    // Reading must neither copy the default into the return nor mark it as changed; otherwise
    // merely looking at a new return would leave it with unsaved changes.
    EXPECT_TRUE(IsNULL(PrefillConfigField));
    EXPECT_FALSE(DataChanged);

    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const auto prefill = config->FindNode("Prefill").Children("DataItem");
    // The sizes and the first and last entries pin down the embedded document. Adding an item to
    // it means changing these numbers too.
    ASSERT_EQ(prefill.size(), 26u);
    EXPECT_EQ(prefill.front().Attribute("class"), "TDINBPrefill");
    EXPECT_EQ(prefill.back().Attribute("reportName"), "TaxablePayments");
    const auto information = config->FindNode("InformationOnly").Children("DataItem");
    ASSERT_EQ(information.size(), 9u);
    EXPECT_EQ(information[5].Attribute("description"), "Reminder - Carry forward capital losses");

    // An empty list in the field is no copy either.
    ASSERT_TRUE(SetFieldLst(PrefillConfigField, new QStringList()));
    EXPECT_FALSE(PrefillDataExists(pdkPrefill));
}

TEST(PrefillConfig, TheFirstChangeStoresTheWholeConfigurationInTheReturn)
{
    // The value true is written as the text "-1", which the check of the stored lines below relies
    // on.
    ChangeAttributeValueInPrefillNode("rolloverPTRKAnswered", true);
    EXPECT_TRUE(DataChanged);
    ASSERT_NE(GetFieldLst(PrefillConfigField), nullptr);
    EXPECT_TRUE(CheckRolloverPTRKAnswered());
    // Storing the copy does not change what it says: hasPrefillData still has the default's
    // "false". The report name below likewise comes from an item that the change did not touch.
    EXPECT_FALSE(PrefillDataExists(pdkPrefill));
    EXPECT_EQ(GetPreFillAttribute("reportName", "PHI"), "PrivateHealthInsurance");

    SetInformationOnlyReviewed("TPAYGSummaries", true);
    EXPECT_TRUE(GetInformationOnlyReviewed("TPAYGSummaries"));
    EXPECT_FALSE(GetInformationOnlyReviewed("TKVOImposedInfo"));

    // Date and time add up to one number, whole days plus a part of a day. 14:03:04 is stored in
    // twelve-hour form as "2:03:04 PM", and the day has no leading zero.
    SetPrePoplastAttemptedDateTime(EncodeDate(2015, 7, 5) + EncodeTime(14, 3, 4, 0));
    EXPECT_TRUE(PrePopAttemptedDownload());

    // The stored lines are the whole document: read back on their own they give the same answers.
    const QStringList lines = *GetFieldLst(PrefillConfigField);
    EXPECT_TRUE(lines.join('\n').contains("rolloverPTRKAnswered=\"-1\""));
    EXPECT_TRUE(lines.join('\n').contains("lastAttemptedDateTime=\"5/07/2015 2:03:04 PM\""));
    // Emptying the fields takes the copy away, and the answer falls back to the default at once.
    // Putting the same lines back restores both changes, so nothing is remembered outside the
    // field.
    FreeFields(true);
    EXPECT_FALSE(CheckRolloverPTRKAnswered());
    ASSERT_TRUE(SetFieldLst(PrefillConfigField, new QStringList(lines)));
    EXPECT_TRUE(CheckRolloverPTRKAnswered());
    EXPECT_TRUE(GetInformationOnlyReviewed("TPAYGSummaries"));

    // At midnight the time part is 0 and the text is the date alone.
    SetPrePoplastAttemptedDateTime(EncodeDate(2015, 7, 6));
    EXPECT_TRUE(GetFieldLstAsStr(PrefillConfigField).contains("lastAttemptedDateTime=\"6/07/2015\""));

    ChangeAttributeValueInPrefillNode("rolloverPTRKAnswered", false);
    EXPECT_TRUE(CheckRolloverPTRKAnswered()); // "0" is not the text "false"
}

TEST(PrefillConfig, AChangeToAnOpenedCopyThatIsNotStoredReachesNoLaterReader)
{
    // The embedded default, then a return's own copy.
    for (const bool stored : {false, true}) {
        if (stored)
            StoreCopy(QStringLiteral("hasPrefillData=\"false\""));
        const std::unique_ptr<TQarnXMLResource> changed = getXMLScreenConfig();
        // Raw gives the node of the underlying document, so these edits reach this opened copy and
        // nothing else. Each reader below parses its own document and must still see the old
        // values.
        changed->FindNode("Prefill").Raw().attribute("hasPrefillData").set_value("true");
        for (const TQarnXMLNode& item : changed->FindNode("Prefill").Children("DataItem"))
            item.Raw().attribute("lastDownloaded").set_value("x");
        EXPECT_FALSE(PrefillDataExists(pdkPrefill)) << stored;
        EXPECT_NE(GetPreFillAttribute("lastDownloaded", "BI"), "x") << stored;
        EXPECT_EQ(getXMLScreenConfig()->FindNode("Prefill").Attribute("hasPrefillData"), "false") << stored;
    }
    // Neither editing an opened copy nor putting lines in the field with SetFieldLst marks the
    // return as changed.
    EXPECT_FALSE(DataChanged);
}

TEST(PrefillConfig, OnlyTheExactTextFalseMeansNoData)
{
    // The comparison is with the exact text: "False" with a capital and even an empty attribute
    // count as data.
    const std::pair<QString, bool> cases[] = {{"-1", true}, {"true", true}, {"False", true}, {"", true}, {"false", false}};
    for (const auto& [text, expected] : cases) {
        // The marker %1 stands twice in the pattern and one arg call fills both, so the two
        // attributes get the same text.
        StoreCopy(QStringLiteral("hasPrefillData=\"%1\" hasRolloverData=\"%1\"").arg(text));
        EXPECT_EQ(PrefillDataExists(pdkPrefill), expected) << text.toStdString();
        EXPECT_EQ(PrefillDataExists(pdkRollover), expected) << text.toStdString();
    }
    EXPECT_FALSE(PrefillDataExists(2)); // a kind without an attribute
}

TEST(PrefillConfig, InformationOnlyBooleansReadLikeTheRunTimeAndUnreadableTextsAreFalse)
{
    // Unlike the two Prefill attributes, these texts are read as booleans: case does not matter, a
    // number other than 0 is true, and an empty or unknown word is false.
    const std::pair<QString, bool> cases[] = {{"true", true}, {"TRUE", true}, {"-1", true}, {"2", true},
                                              {"0", false},   {"false", false}, {"", false}, {"maybe", false}};
    for (const auto& [text, expected] : cases) {
        // The item is never reviewed here, so whether a review is needed depends on hasData alone.
        // The same text goes into updated, so one case covers all four functions.
        StoreCopy("", InfoItem("TA", text, "false", text));
        EXPECT_EQ(GetInformationOnlyHasData("TA"), expected) << text.toStdString();
        EXPECT_EQ(InformationOnlyDataExists(), expected) << text.toStdString();
        EXPECT_EQ(InformationOnlyDataNeedsReview(), expected) << text.toStdString();
        EXPECT_EQ(InformationOnlyUpdatedDataExists(), expected) << text.toStdString();
    }
}

TEST(PrefillConfig, InformationOnlyItemsInOrderAndLookups)
{
    // The first TA has data and is reviewed, TB has data but is not, and the second TA is
    // unreviewed without data.
    StoreCopy("", InfoItem("TA", "true", "true", "false") + InfoItem("TB", "true", "false", "true") +
                      InfoItem("TA", "false", "false", "false"));
    EXPECT_TRUE(GetInformationOnlyHasData("TA")); // the first item of the class
    EXPECT_FALSE(GetInformationOnlyHasData("ta")); // classes compare exactly
    EXPECT_TRUE(InformationOnlyDataNeedsReview());
    EXPECT_TRUE(InformationOnlyUpdatedDataExists());
    SetInformationOnlyReviewed("TB", true);
    // With TB reviewed nothing is left to do, although the second TA still says reviewed="false":
    // an item without data needs no review.
    EXPECT_FALSE(InformationOnlyDataNeedsReview());

    // The last Prefill item of an id answers.
    EXPECT_EQ(GetPreFillAttribute("lastDownloaded", "BI"), "second");
}

TEST(PrefillConfig, ReportNameFromTheNodeOrTheEmbeddedDefault)
{
    StoreCopy("");
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    // The first child is the BI item, which has no reportName. The name then comes from the
    // default's entry for the class passed in, not from the node.
    const TQarnXMLNode item = config->FindNode("Prefill").FirstChild(); // no reportName
    EXPECT_EQ(GetReportName(item, "TBankInterestPrefill"), "InterestSummary");
    EXPECT_EQ(GetReportName(item, "TUnknownPrefill"), "");
    EXPECT_EQ(GetReportName(item, "TRemindersPrefill"), "");

    // With false as second argument the text is the XML itself. A reportName on the node wins over
    // the default's "InterestSummary".
    const TQarnXMLResource own("<DataItem class=\"TBankInterestPrefill\" reportName=\"Mine\"/>", false);
    EXPECT_EQ(GetReportName(own.DocumentElement(), "TBankInterestPrefill"), "Mine");
}

TEST(PrefillConfig, AFailedChangeShowsAPlainMessageLogsTheDetailAndStillStores)
{
    // This copy has no Prefill node, so the change has nothing to write to and must fail.
    ASSERT_TRUE(SetFieldLst(PrefillConfigField, new QStringList({"<PrefillConfig><InformationOnly/></PrefillConfig>"})));
    // The answer is queued before the call, because the message is shown and closed inside it.
    qarn::test::Dialogs().Answer(mrOk);
    ChangeAttributeValueInPrefillNode("rolloverPTRKAnswered", true);

    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    const QString shown = qarn::test::Dialogs().Shown().front().text;
    EXPECT_EQ(shown, "The pre-fill settings of this return could not be updated.");
    // The attribute's name goes into the log, while the user reads a sentence without it.
    EXPECT_TRUE(ReadLog().contains("rolloverPTRKAnswered"));
    EXPECT_TRUE(DataChanged);
    // The document is written back even though the change failed, and what it held is still in it.
    EXPECT_TRUE(GetFieldLstAsStr(PrefillConfigField).contains("<InformationOnly"));
}

} // namespace PrefillConfigTestUnit
