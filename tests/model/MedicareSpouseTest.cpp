/*
 * Checks how the Medicare, private health and spouse sections read the field store, and how the
 * Medicare and medical expense collections read downloaded lists. A test puts values in numbered
 * fields, or hands lists to the ModelPrefill hooks through Store, then loads a newly made section
 * and compares its named values. Field loads go through LoadedSection with the fixture's tag map,
 * downloads through Downloaded without a map. A section shows the fields as they were when it was
 * loaded, so a test loads again after it changes a field. Fields and hooks are shared by the whole
 * program, which is why the fixture resets them around the tests.
 */
#include "LoadedSection.h"

#include "core/FieldStore.h"
#include "model/ModelPrefill.h"
#include "model/ZltTagMap.h"

#include <gtest/gtest.h>

namespace MedicareSpouseTestUnit {

class MedicareSpouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeFields(true);
        InitFields();
    }
    // Store leaves lambdas in the shared hooks. Without this reset a later test would still see
    // the lists of an earlier one.
    void TearDown() override { ModelPrefill() = TModelPrefill(); }
    TZltTagMap Map;
};

// Two policies of six cells each.
const QStringList Statement = {" abc ", "m123 ", "0", "0.00", "B1", "T1", " hcf", " x9", "00", "0", "B2", "T2"};

void SetStatement(const QStringList& lines)
{
    // Lines count from 1 and the list from 0, hence the minus one. A failed ASSERT here leaves
    // this helper and not the calling test, which goes on with the old list.
    ASSERT_TRUE(SetListLines(973, int(lines.size()), [&](int line) { return lines.at(line - 1); }));
}

// The statement is one flat list, so cell c of policy p, both from 0, is at 6 * p + c: the second
// fund code is index 6. The form keeps the text with its spaces, while the Medicare items trim it
// and put it in capitals, so " hcf" becomes HCF.
TEST_F(MedicareSpouse, StatementPoliciesOnTheFormAndInTheMedicareItems)
{
    SetStatement(Statement);
    const auto form = LoadedSection("TTRPPrivateHealthInsurance", &Map);
    EXPECT_EQ(form->StringValue("HealthFundID1").Value(), " abc ");
    EXPECT_EQ(form->StringValue("HealthFundID2").Value(), " hcf");
    EXPECT_EQ(form->StringValue("HealthFundID3").Value(), "");
    EXPECT_EQ(form->StringValue("HealthFundID4").Value(), "");
    // A cell of exactly "0" is shown as "0 " with a space after it, and other spellings of zero
    // stay as they are. Indexes 2 and 9 hold "0" and change, indexes 3 and 8 hold "0.00" and "00"
    // and do not.
    EXPECT_EQ(form->StringValue("PremiumsPaid1").Value(), "0 ");
    EXPECT_EQ(form->StringValue("RebateReceived1").Value(), "0.00");
    EXPECT_EQ(form->StringValue("PremiumsPaid2").Value(), "00");
    EXPECT_EQ(form->StringValue("RebateReceived2").Value(), "0 ");
    EXPECT_EQ(form->StringValue("TaxClaimCode2").Value(), "T2");
    EXPECT_EQ(form->StringValue("TypeOfCover1").Value(), "");
    EXPECT_EQ(form->StringValue("HealthFundID1").ZLTTag(), "");

    const auto medicare = LoadedSection("TMedicareCollection", &Map);
    ASSERT_EQ(medicare->AsCollection()->Count(), 2);
    EXPECT_EQ(medicare->AsCollection()->Items(0)->StringValue("PolicyNumber").Value(), "M123");
    EXPECT_EQ(medicare->AsCollection()->Items(1)->StringValue("PolicyIdentityCode").Value(), "HCF");
    EXPECT_EQ(medicare->AsCollection()->Items(1)->StringValue("PolicyNumber").Value(), "X9");
    EXPECT_EQ(medicare->DateTimeValue("DateDownloaded").Value(), 0);

    // Short lists: the missing cells read as empty.
    SetStatement(Statement.mid(0, 8));
    // Eight cells end at index 7, the second membership number. The second policy's premium would
    // be index 8, so it reads as empty and the rest of that policy is still shown.
    const auto partial = LoadedSection("TTRPPrivateHealthInsurance", &Map);
    EXPECT_EQ(partial->StringValue("HealthFundID2").Value(), " hcf");
    EXPECT_EQ(partial->StringValue("MembershipNumber2").Value(), " x9");
    EXPECT_EQ(partial->StringValue("PremiumsPaid2").Value(), "");
    SetStatement({"abc"});
    const auto one = LoadedSection("TMedicareCollection", &Map);
    // A started policy counts as one: a single cell out of six still makes an item, with its
    // missing cells empty.
    ASSERT_EQ(one->AsCollection()->Count(), 1);
    EXPECT_EQ(one->AsCollection()->Items(0)->StringValue("PolicyNumber").Value(), "");
}

TEST_F(MedicareSpouse, LevyItemsKeepOrDropTheEnteredZero)
{
    Map.Set(118, QStringLiteral("MCH"));
    const auto none = LoadedSection("TMedicareCollection", &Map);
    const TQarnSection& surcharge = none->NestedObject("MedicareLevySurcharge");
    // With field 118 blank the number of children reads -1, which keeps "not answered" apart from
    // an entered 0. The tag set for 118 is not given to the value in that case.
    EXPECT_EQ(surcharge.IntegerValue("NumberDependentChildren").Value(), -1);
    EXPECT_FALSE(surcharge.IntegerValue("NumberDependentChildren").IsNull());
    EXPECT_EQ(surcharge.IntegerValue("NumberDependentChildren").ZLTTag(), "");

    for (const int field : {113, 114, 116, 117, 118})
        SetFieldVal(field, EnteredZero);
    SetFieldChecked(120);
    SetFieldChecked(924);
    const auto entered = LoadedSection("TMedicareCollection", &Map);
    const TQarnSection& exemption = entered->NestedObject("MedicareLevyReductionExemption");
    const TQarnSection& levy = entered->NestedObject("MedicareLevySurcharge");
    // The same kind of entry is treated differently by each value. The surcharge's whole number
    // turns EnteredZero into 0 and takes the MCH tag, the two values after it keep EnteredZero,
    // and the full and half exemption days drop it to 0.
    EXPECT_EQ(levy.IntegerValue("NumberDependentChildren").Value(), 0);
    EXPECT_EQ(levy.IntegerValue("NumberDependentChildren").ZLTTag(), "MCH");
    EXPECT_DOUBLE_EQ(exemption.DoubleValue("NumberDependentChildren").Value(), EnteredZero);
    EXPECT_DOUBLE_EQ(levy.DoubleValue("NumberDaysDoNotPaySurcharge").Value(), EnteredZero);
    EXPECT_DOUBLE_EQ(exemption.DoubleValue("FullLevyExemptionNumberDays").Value(), 0);
    EXPECT_DOUBLE_EQ(exemption.DoubleValue("HalfLevyExemptionNumberDays").Value(), 0);
    EXPECT_TRUE(levy.BooleanValue("CoveredPrivateHospitalYes").Value());
    EXPECT_FALSE(levy.BooleanValue("CoveredPrivateHospitalNo").Value());
    EXPECT_TRUE(levy.BooleanValue("TaxIncomeLessThanRelavantThresholdNo").Value());
    SetFieldVal(118, 3);
    EXPECT_EQ(LoadedSection("TMedicareCollection", &Map)
                  ->NestedObject("MedicareLevySurcharge")
                  .IntegerValue("NumberDependentChildren")
                  .Value(),
              3);
}

TEST_F(MedicareSpouse, SpouseDetailsAndIncome)
{
    SetFieldChecked(250);
    SetFieldChecked(1312);
    SetFieldStr(2075, QStringLiteral("000000001"));
    // The spouse has no name in field 262 yet, so both SpouseDied values stay empty although box
    // 1312 is checked. The sex pair does not wait for the name: the chosen side is "-1" and the
    // other "0".
    const auto unnamed = LoadedSection("TSpousePersonalDetails", &Map);
    EXPECT_EQ(unnamed->StringValue("SexMale").Value(), "-1");
    EXPECT_EQ(unnamed->StringValue("SexFemale").Value(), "0");
    EXPECT_EQ(unnamed->StringValue("SpouseFullYear").Value(), "N");
    EXPECT_EQ(unnamed->StringValue("SpouseDiedYes").Value(), "");
    EXPECT_EQ(unnamed->StringValue("SpouseDiedNo").Value(), "");
    EXPECT_EQ(unnamed->StringValue("TFN").Value(), "000000001");
    EXPECT_FALSE(unnamed->BooleanValue("CRNValid").Value());

    SetFieldStr(262, QStringLiteral("Lee"));
    SetFieldChecked(266);
    SetFieldStr(249, QStringLiteral("123456789A"));
    // Once field 262 has a name, the checked box 1312 shows as "-1" for yes and "0" for no.
    // Clearing 1312 below turns the pair round and does not blank it, because the name is still
    // there.
    const auto named = LoadedSection("TSpousePersonalDetails", &Map);
    EXPECT_EQ(named->StringValue("SpouseDiedYes").Value(), "-1");
    EXPECT_EQ(named->StringValue("SpouseDiedNo").Value(), "0");
    EXPECT_EQ(named->StringValue("SpouseFullYear").Value(), "Y");
    EXPECT_TRUE(named->BooleanValue("CRNValid").Value());
    SetFieldUnchecked(1312);
    EXPECT_EQ(LoadedSection("TSpousePersonalDetails", &Map)->StringValue("SpouseDiedNo").Value(), "-1");

    SetFieldVal(270, EnteredZero);
    EXPECT_DOUBLE_EQ(LoadedSection("TSpouseIncome", &Map)->DoubleValue("TaxableIncome").Value(), EnteredZero);
}

// The stored download holds these lists, by path.
void Store(const QString& id, const QHash<QString, QList<TModelPrefillItem>>& lists, const QString& lastDownloaded)
{
    // The lambdas copy what they use, because they are called after Store has returned. Another
    // message id gives no value at all, while the right id with an unknown path gives an empty
    // list.
    ModelPrefill().LoadList = [=](const QString& messageId, const QString& path) {
        if (messageId != id)
            return std::optional<QList<TModelPrefillItem>>();
        return std::optional<QList<TModelPrefillItem>>(lists.value(path));
    };
    ModelPrefill().LastDownloaded = [=](const QString& item) { return item == id ? lastDownloaded : QString(); };
}

std::unique_ptr<TQarnSection> Downloaded(const char* className)
{
    // Works like LoadedSection but runs the LoadPrefillData operation, and passes no tag map.
    std::unique_ptr<TQarnSection> section = CreateModelObject(QString::fromLatin1(className));
    section->RunLoad(TLoadOp::LoadPrefillData, nullptr, false);
    return section;
}

TEST_F(MedicareSpouse, DownloadedSurchargePolicies)
{
    // No download has been stored at this point, and the load then gives an empty collection.
    EXPECT_EQ(Downloaded("TMedicareCollection")->AsCollection()->Count(), 0);

    SetFieldVal(118, 2);
    Store(QStringLiteral("MLS"),
          {{"MLSPolicies",
            {{{"PolicyType", "H"}, {"MLSStartDate", "2014-07-01"}},
             {{"FundDetails", ""},
              {"FundDetails/FundCode", "HCF"},
              {"FundDetails/MembershipNumber", "778"},
              {"FundDetails/FundName", "Health Fund"},
              {"MLSStartDate", "2014-07-01T00:00:00+10:00"}}}}},
          QStringLiteral("3/07/2014 9:15:00"));
    // Two records were stored but one policy comes out. The first record has no FundDetails entry,
    // the second has one along with its child values.
    const auto policies = Downloaded("TMedicareCollection");
    ASSERT_EQ(policies->AsCollection()->Count(), 1);
    const TQarnSection& policy = *policies->AsCollection()->Items(0);
    EXPECT_EQ(policy.StringValue("PolicyNumber").Value(), "778");
    EXPECT_EQ(policy.StringValue("PolicyIdentityCode").Value(), "HCF");
    EXPECT_EQ(policy.StringValue("FundName").Value(), "Health Fund");
    // The time and the +10:00 offset do not move the day: the start stays 1 July and does not slip
    // to 30 June as it would in UTC.
    EXPECT_DOUBLE_EQ(policy.DateTimeValue("CoverPeriodStartDate").Value(), EncodeDate(2014, 7, 1));
    EXPECT_TRUE(policy.DateTimeValue("CoverPeriodEndDate").IsNull());
    // The download time is read day first, so 3/07/2014 is 3 July.
    EXPECT_DOUBLE_EQ(policies->DateTimeValue("DateDownloaded").Value(), EncodeDate(2014, 7, 3) + EncodeTime(9, 15, 0, 0));
    // The downloaded policies carry no levy items.
    EXPECT_EQ(policies->NestedObject("MedicareLevySurcharge").IntegerValue("NumberDependentChildren").Value(), 0);

    Store(QStringLiteral("MLS"), {{"MLSPolicies", {{{"FundDetails", ""}}}}}, QStringLiteral("soon"));
    // A download time that does not read as a date leaves the value null, and the load still
    // finishes.
    EXPECT_TRUE(Downloaded("TMedicareCollection")->DateTimeValue("DateDownloaded").IsNull());
}

TEST_F(MedicareSpouse, DownloadedMedicalExpenses)
{
    EXPECT_EQ(Downloaded("TMedicalExpenseCollection")->AsCollection()->Count(), 0);

    // A member's expenses are found by the member's position in the first list, written as [0] or
    // [1] in the path. The third member has no such list and adds nothing, so the items are 1 + 2
    // + 0 = 3.
    Store(QStringLiteral("MEDINET"),
          {{"MedicareData/MemberDetails",
            {{{"GivenName", "Ann"}, {"FamilyName", "Lee"}, {"MemberFromDate", "2014-08-01"}},
             {{"Title", "Dr"}, {"GivenName", "Bo"}, {"MiddleName", "C"}, {"FamilyName", "Lee"}},
             {{"GivenName", "None"}}}},
           {"MedicareData/MemberDetails[0]/MedicalExpenses",
            {{{"ChargeAmt", "1234.5"}, {"TotalBenefitsPaid", "0"}, {"ServiceType", "GP"}}}},
           {"MedicareData/MemberDetails[1]/MedicalExpenses",
            {{{"TotalReceiptsPresented", "1234567.891"}}, {{"TotalReceiptsUnpresented", "12"}}}}},
          QString());
    const auto expenses = Downloaded("TMedicalExpenseCollection");
    ASSERT_EQ(expenses->AsCollection()->Count(), 3);
    EXPECT_TRUE(expenses->DateTimeValue("DateDownloaded").IsNull());
    const TQarnSection& first = *expenses->AsCollection()->Items(0);
    // Amounts become text with two decimals and thousands commas: 1234.5 gives 1,234.50. An amount
    // missing from the download stays null, which differs from a downloaded 0 shown as 0.00.
    EXPECT_EQ(first.StringValue("GrossAmnt").Value(), "1,234.50");
    EXPECT_EQ(first.StringValue("RefundAmnt").Value(), "0.00");
    EXPECT_TRUE(first.StringValue("NetExpense").IsNull());
    EXPECT_EQ(first.StringValue("ServiceType").Value(), "GP");
    // A missing title still leaves its space in front, but a missing middle name leaves no second
    // space between the other two.
    EXPECT_EQ(first.StringValue("PatientsName").Value(), " Ann Lee");
    EXPECT_DOUBLE_EQ(first.DateTimeValue("MemberFromDate").Value(), EncodeDate(2014, 8, 1));
    // MemberToDate was not in the download either, yet it is not null, unlike the missing amounts.
    EXPECT_FALSE(first.DateTimeValue("MemberToDate").IsNull());
    const TQarnSection& second = *expenses->AsCollection()->Items(1);
    EXPECT_EQ(second.StringValue("PatientsName").Value(), "Dr Bo C Lee");
    EXPECT_EQ(second.StringValue("NetExpense").Value(), "1,234,567.89");
    EXPECT_TRUE(second.StringValue("ServiceType").IsNull());
}

} // namespace MedicareSpouseTestUnit
