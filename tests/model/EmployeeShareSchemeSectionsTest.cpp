/*
 * Checks the employee share scheme sections, which take their items from two places: worksheet
 * records in the field store, and downloaded statements in the fixture's maps. The worksheet test
 * writes numbered fields between creating and freeing a record and then loads the collection. The
 * statement test loads one stored list with both flag values and compares labels, notes and the
 * entries kept.
 */
#include "DownloadedSectionsFixture.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "model/ModelPrefill.h"
#include "model/QarnData.h"
#include "model/QarnSection.h"

#include <gtest/gtest.h>

namespace EmployeeShareSchemeSectionsTestUnit {

class EmployeeShareSchemeSections : public DownloadedSectionsFixture {
protected:
    // Loads with TLoadOp::Load, not the fixture's default operation. For the prefilled collection
    // a true flag lists every stored statement and false only the information-only ones, the
    // reverse of the payment summary sections.
    static std::unique_ptr<TQarnSection> LoadedByMain(const char* className, bool flag)
    {
        return Loaded(className, flag, TLoadOp::Load);
    }
    // The labels come back in the fixed order of this list, so the third and fourth places are the
    // deferral and assessable discounts.
    static QStringList Labels(const TQarnSection& item)
    {
        QStringList labels;
        for (const char* name : {"EligibleReductionItemLabel", "NotEligibleReductionItemLabel",
                                 "DeferralDiscountItemLabel", "AssDiscountItemLabel", "WithheldItemLabel"})
            labels << item.StringValue(name).Value();
        return labels;
    }
};

TEST_F(EmployeeShareSchemeSections, WorksheetRecordsBecomeItems)
{
    // Has to run before the first worksheet is created, as it checks that no records give no
    // items.
    EXPECT_EQ(LoadedByMain("TEmployeeShareSchemeCollection", false)->AsCollection()->Count(), 0);
    // The same field numbers are used for both records; what is set before FreeWorksheet() belongs
    // to the record just created.
    CreateWorksheet(1985, 1);
    SetFieldStr(710, "(PRE-FILL) Acme");
    SetFieldStr(711, "11 222 333 444");
    SetFieldVal(712, 1200.5);
    // An entered zero is read back as plain 0 in the item.
    SetFieldVal(713, EnteredZero);
    SetFieldVal(717, 200.6);
    SetFieldVal(718, 15);
    FreeWorksheet(1985, 1);
    CreateWorksheet(1985, 2);
    SetFieldStr(710, "Mine");
    FreeWorksheet(1985, 2);

    const auto schemes = LoadedByMain("TEmployeeShareSchemeCollection", false);
    ASSERT_EQ(schemes->AsCollection()->Count(), 2);
    const TQarnSection& acme = *schemes->AsCollection()->Items(0);
    EXPECT_EQ(acme.StringValue("EmployerName").Value(), "(PRE-FILL) Acme");
    EXPECT_EQ(acme.StringValue("EmployerABN").Value(), "11 222 333 444");
    EXPECT_DOUBLE_EQ(acme.DoubleValue("EligibleReduction").Value(), 1200.5);
    EXPECT_DOUBLE_EQ(acme.DoubleValue("NotEligibleReduction").Value(), 0);
    // The foreign discount is a whole number, so 200.6 is rounded up to 201 and not cut to 200.
    EXPECT_EQ(acme.IntegerValue("ForeignDiscount").Value(), 201);
    EXPECT_DOUBLE_EQ(acme.DoubleValue("ForeignTaxPaid").Value(), 15);
    const TQarnSection& mine = *schemes->AsCollection()->Items(1);
    // The second record has only a name, and its amounts are 0 instead of null.
    EXPECT_FALSE(mine.DoubleValue("Withheld").IsNull());
    EXPECT_DOUBLE_EQ(mine.DoubleValue("Withheld").Value(), 0);
}

// One statement has zero deferral amounts, written as 0 and as 0.00, and the other has a deferral
// of 300. Only the second may carry the stars and the note.
TEST_F(EmployeeShareSchemeSections, StatementsCarryLabelsAndTheDeferralNote)
{
    const TModelPrefillItem upFront = {{"ProviderName", QString(80, 'p')},
                                       {"ProviderABNOrWPN", "11222333444"},
                                       {"DiscountTaxedUpfrontEligibleReductionAmt", "1234.5"},
                                       {"DiscountDeferralSchemesAmt", "0"},
                                       {"AssessableDiscountSharesAcquiredAmt", "0.00"},
                                       {"TFNWithheldAmt", "0"},
                                       {"BranchNumber", "7"}};
    const TModelPrefillItem deferred = {{"ProviderName", "Deferred Co"},
                                        {"DiscountDeferralSchemesAmt", "300"},
                                        {"DiscountTaxedUpfrontEligibleReductionAmt", "abc"},
                                        {"AmendmentCode", "A"}};
    Store("ESS", "EmployeeShareSchemes", {upFront, deferred});
    FDates["ESS"] = "3/07/2014";

    const auto prefill = LoadedByMain("TEmployeeShareSchemePrefilledCollection", true);
    ASSERT_EQ(prefill->AsCollection()->Count(), 2);
    EXPECT_DOUBLE_EQ(prefill->DateTimeValue("DateDownloaded").Value(), EncodeDate(2014, 7, 3));
    const TQarnSection& first = *prefill->AsCollection()->Items(0);
    // The provider name is cut from 80 to 76 characters.
    EXPECT_EQ(first.StringValue("EmployerName").Value(), QString(76, 'p'));
    EXPECT_EQ(first.StringValue("EligibleReduction").Value(), "1,234.50");
    // A stored zero is printed, while the amount missing from the record, checked next, is null.
    EXPECT_EQ(first.StringValue("Withheld").Value(), "0.00");
    EXPECT_TRUE(first.StringValue("NotEligibleReduction").IsNull());
    EXPECT_EQ(first.StringValue("Branch").Value(), "7");
    EXPECT_EQ(Labels(first), QStringList({"12", "12", "12", "12", "12"}));
    EXPECT_EQ(first.StringValue("Note").Value(), "");
    EXPECT_EQ(first.StringValue("NoteLabel").Value(), "");

    const TQarnSection& second = *prefill->AsCollection()->Items(1);
    // The deferral of 300 puts a star on the deferral and assessable labels alone; the star refers
    // to the note label below.
    EXPECT_EQ(Labels(second), QStringList({"12", "12", "12*", "12*", "12"}));
    EXPECT_EQ(second.StringValue("NoteLabel").Value(), "<b>* Note:</b> ");
    EXPECT_TRUE(second.StringValue("Note").Value().startsWith("This information is about discounts"));
    EXPECT_TRUE(second.StringValue("Note").Value().endsWith("at the top of the page."));
    // A discount text that is no number is shown as it stands.
    EXPECT_EQ(second.StringValue("EligibleReduction").Value(), "abc");
    EXPECT_EQ(second.StringValue("AmendmentIndicator").Value(), "A");

    // The information-only pass keeps only what the return could not take.
    const auto info = LoadedByMain("TEmployeeShareSchemePrefilledCollection", false);
    // The first statement is dropped because its deferral and assessable amounts are both zero.
    ASSERT_EQ(info->AsCollection()->Count(), 1);
    EXPECT_EQ(info->AsCollection()->Items(0)->StringValue("EmployerName").Value(), "Deferred Co");

    // With no list stored the collection loads empty.
    FStored.clear();
    EXPECT_EQ(LoadedByMain("TEmployeeShareSchemePrefilledCollection", true)->AsCollection()->Count(), 0);
}

} // namespace EmployeeShareSchemeSectionsTestUnit
