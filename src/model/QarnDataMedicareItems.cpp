// The Medicare levy items with the policies of the insurance statement, the downloaded
// surcharge policies and the downloaded medical expenses. One collection class serves
// the return's items and the downloaded policies; each is loaded its own way.
#include "core/FieldCatalogue.h"
#include "model/ModelPrefill.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"
#include "model/ZltTagMap.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"

#include <algorithm>

namespace QarnDataMedicareItemsUnit {

// Builds the Medicare part of the model from two sources: the fields of the return and the stored
// downloads. The policies collection carries the two levy sections as nested values and has two
// loaders, one reading the return and one the downloaded policies; the expenses collection has
// only the download loader. Each loader clears its collection first and returns early when its
// source has no rows, so a repeated load replaces the items instead of adding to them. Rows
// declared vComputed without a function are filled by these loaders.
const TValueDesc ExemptionValues[] = {
    vDouble("NumberDependentChildren", 113),
    vDouble("FullLevyExemptionNumberDays", 114, soMarkerAsZero),
    vString("FullLevyClaimType", 115),
    vDouble("HalfLevyExemptionNumberDays", 116, soMarkerAsZero),
};
const TClassDesc Exemption = {"TMedicareLevyReductionExemption", TShape::Section, ExemptionValues,
    CountOf(ExemptionValues), nullptr, {}, {}, nullptr};

template <int Box>
void Ticked(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // The box number is a template argument, so each Ticked<n> is a plain function that fits the
    // table without further data. The cast is unchecked: use it only on Boolean rows.
    static_cast<TQarnBooleanField&>(value).SetValue(FieldChecked(Box));
}

// -1 when no number of children was entered; the form prints 0 and more only. An
// entered zero counts as entered.
void DependentChildren(TQarnSection&, TQarnField& value, const TZltTagMap* map)
{
    auto& children = static_cast<TQarnIntegerField&>(value);
    // Passing false keeps an entered zero from being read as 0, so it still passes this test and
    // only a blank field falls through to -1.
    if (GetFieldVal(DependentChildrenField, false) > 0) {
        SetIntegerValue(nullptr, children, 118);
        // Without a map the tag is set to an empty string. The -1 branch leaves the tag alone.
        children.SetZLTTag(map ? map->Tag(118) : QString());
    } else {
        children.SetValue(-1);
    }
}

// The Yes and No boxes are separate fields and are read independently, so both values can be false
// when neither is ticked. The 118 in the last row is the same field that DependentChildren reads
// by literal; change them together.
const TValueDesc SurchargeValues[] = {
    vComputed(TValueKind::Boolean, "CoveredPrivateHospitalYes", Ticked<120>),
    vComputed(TValueKind::Boolean, "CoveredPrivateHospitalNo", Ticked<119>),
    vComputed(TValueKind::Boolean, "TaxIncomeLessThanRelavantThresholdYes", Ticked<925>),
    vComputed(TValueKind::Boolean, "TaxIncomeLessThanRelavantThresholdNo", Ticked<924>),
    vDouble("NumberDaysDoNotPaySurcharge", 117),
    vComputed(TValueKind::Integer, "NumberDependentChildren", DependentChildren, 118),
};
const TClassDesc Surcharge = {"TMedicareLevySurcharge", TShape::Section, SurchargeValues, CountOf(SurchargeValues),
    nullptr, {}, {}, nullptr};

// The loader for the return fills only PolicyNumber and PolicyIdentityCode; the download loader
// also fills the fund name and the two cover dates.
const TValueDesc PolicyValues[] = {
    vNotLoaded(TValueKind::String, "FirstName"),
    vNotLoaded(TValueKind::String, "MedicareNumber"),
    vNotLoaded(TValueKind::String, "IRN"),
    vNotLoaded(TValueKind::DateTime, "DateOfBirth"),
    vNotLoaded(TValueKind::Integer, "TotalDaysCovered"),
    vComputed(TValueKind::String, "PolicyNumber"),
    vComputed(TValueKind::String, "PolicyIdentityCode"),
    vComputed(TValueKind::DateTime, "CoverPeriodStartDate"),
    vComputed(TValueKind::DateTime, "CoverPeriodEndDate"),
    vNotLoaded(TValueKind::Integer, "DaysCovered"),
    vComputed(TValueKind::String, "FundName"),
};
const TClassDesc Policy = {"TPrivateHealthInsurance", TShape::Item, PolicyValues, CountOf(PolicyValues), nullptr,
    {}, {}, nullptr};

using PHI = HealthInsuranceStatementGrid;
constexpr int StatementField = PHI::Field;
constexpr int PolicyCells = PHI::Cells;

// The levy items, then one item per policy of the insurance statement (one for a
// statement shorter than a policy; a missing cell reads as empty).
void LoadMedicare(TQarnSection& self, const TZltTagMap* map, bool)
{
    TQarnCollection& policies = *self.AsCollection();
    policies.Clear();
    // Both levy sections are loaded before the statement is looked at, so they are filled even
    // when there is no policy at all.
    LoadTableValues(self.NestedObject("MedicareLevyReductionExemption"), map);
    LoadTableValues(self.NestedObject("MedicareLevySurcharge"), map);
    const QStringList* list = GetFieldLst(StatementField);
    if (!list || list->isEmpty())
        return;
    const QStringList cells = *list;
    // Whole-number division drops an incomplete last policy: 2 * PolicyCells + 1 cells give two
    // policies. Fewer than PolicyCells cells would give 0, which max raises to 1.
    const qsizetype count = std::max<qsizetype>(1, cells.size() / PolicyCells);
    for (qsizetype row = 0; row < count; ++row) {
        TQarnSection& policy = policies.Add();
        // value() returns an empty string for an index past the end, which the single short row
        // relies on; at() would require a valid index.
        policy.StringValue("PolicyIdentityCode").SetValue(Trim(cells.value(row * PolicyCells + PHI::HealthFundID)).toUpper());
        policy.StringValue("PolicyNumber").SetValue(Trim(cells.value(row * PolicyCells + PHI::MembershipNumber)).toUpper());
    }
}

// The surcharge policies of the stored download that name their fund.
void LoadDownloadedPolicies(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& policies = *self.AsCollection();
    policies.Clear();
    const std::optional<QList<TModelPrefillItem>> downloaded =
        ModelPrefill().LoadList(QStringLiteral("MLS"), QStringLiteral("MLSPolicies"));
    if (!downloaded || downloaded->isEmpty())
        return;
    // The date is set once the download has entries, even if every one of them is then skipped for
    // lack of FundDetails.
    LoadDateDownloaded(self.DateTimeValue("DateDownloaded"), QStringLiteral("MLS"));
    for (const TModelPrefillItem& entry : *downloaded) {
        if (!entry.contains(QStringLiteral("FundDetails")))
            continue;
        // Added only after the check above, so a skipped entry leaves no blank policy behind.
        TQarnSection& policy = policies.Add();
        SetDownloadedText(policy, "PolicyNumber", entry, "FundDetails/MembershipNumber");
        SetDownloadedText(policy, "PolicyIdentityCode", entry, "FundDetails/FundCode");
        SetDownloadedText(policy, "FundName", entry, "FundDetails/FundName");
        SetDownloadedDate(policy, "CoverPeriodStartDate", entry, "MLSStartDate");
        SetDownloadedDate(policy, "CoverPeriodEndDate", entry, "MLSEndDate");
    }
}

const TValueDesc PoliciesValues[] = {
    vNested("MedicareLevyReductionExemption", Exemption),
    vNested("MedicareLevySurcharge", Surcharge),
    vComputed(TValueKind::DateTime, "DateDownloaded"),
};
// The order of the loaders matters: the first serves the return, the second the download. The
// second does not touch the nested levy sections.
const TClassDesc Policies = {"TMedicareCollection", TShape::Collection, PoliciesValues, CountOf(PoliciesValues),
    "TPrivateHealthInsurance", {}, {LoadMedicare, LoadDownloadedPolicies}, nullptr};

const TValueDesc ExpenseValues[] = {
    vComputed(TValueKind::String, "GrossAmnt"),
    vComputed(TValueKind::String, "RefundAmnt"),
    vComputed(TValueKind::String, "NetExpense"),
    vComputed(TValueKind::String, "ServiceType"),
    vComputed(TValueKind::String, "PatientsName"),
    vComputed(TValueKind::DateTime, "MemberFromDate"),
    vComputed(TValueKind::DateTime, "MemberToDate"),
    vComputed(TValueKind::String, "UnpresentedExpense"),
};
const TClassDesc Expense = {"TMedicalExpense", TShape::Item, ExpenseValues, CountOf(ExpenseValues), nullptr, {},
    {}, nullptr};

// The downloaded amount with thousands separators and cents; cleared when absent.
void SetAmount(TQarnSection& expense, const char* name, const TModelPrefillItem& element, const char* path)
{
    SetDownloadedText(expense, name, element, path);
    TQarnStringField& amount = expense.StringValue(name);
    // Text that is no number counts as 0 and shows as "0.00"; "1234.5" becomes "1,234.50". The
    // null test keeps an absent amount from turning into "0.00".
    if (!amount.IsNull())
        amount.SetValue(FormatFloat(QStringLiteral("###,###,##0.00"), StrToFloatDef(amount.Value(), 0)));
}

// The title, then each name part that is there after one blank.
QString PatientsName(const TModelPrefillItem& member)
{
    QString name = member.value(QStringLiteral("Title"));
    for (const char* part : {"GivenName", "MiddleName", "FamilyName"})
        if (member.contains(QLatin1String(part)))
            name += QLatin1Char(' ') + member.value(QLatin1String(part));
    // Testing each part before adding its blank avoids double blanks: Title "Ms", GivenName "A"
    // and FamilyName "B" without a MiddleName give "Ms A B".
    return name;
}

// An absent date leaves the value as it is.
void SetMemberDate(TQarnSection& expense, const char* name, const TModelPrefillItem& member)
{
    TDateTime date = 0;
    // The one name serves as both the key in the download and the value in the expense, so the two
    // must be spelled alike. The date is stored only if MessageDate accepts the text.
    if (member.contains(QLatin1String(name)) && MessageDate(member.value(QLatin1String(name)), date))
        expense.DateTimeValue(name).SetValue(date);
}

// Flattens members and their claims into one list: two members with three and one claims give four
// expenses, each repeating its member's name and dates.
void LoadExpenses(TQarnSection& self, const TZltTagMap*, bool)
{
    TQarnCollection& expenses = *self.AsCollection();
    expenses.Clear();
    const QString id = QStringLiteral("MEDINET");
    const QString membersPath = QStringLiteral("MedicareData/MemberDetails");
    const std::optional<QList<TModelPrefillItem>> members = ModelPrefill().LoadList(id, membersPath);
    if (!members || members->isEmpty())
        return;
    LoadDateDownloaded(self.DateTimeValue("DateDownloaded"), id);
    for (qsizetype i = 0; i < members->size(); ++i) {
        const TModelPrefillItem& member = members->at(i);
        // The claims are looked up by the member's position, counted from 0: the first member's
        // path is MedicareData/MemberDetails[0]/MedicalExpenses. That is why the loop runs over an
        // index.
        const std::optional<QList<TModelPrefillItem>> claims =
            ModelPrefill().LoadList(id, membersPath + QStringLiteral("[%1]/MedicalExpenses").arg(i));
        // A member without claims is passed over; the members after it are still loaded.
        if (!claims)
            continue;
        for (const TModelPrefillItem& claim : *claims) {
            TQarnSection& expense = expenses.Add();
            SetAmount(expense, "GrossAmnt", claim, "ChargeAmt");
            SetAmount(expense, "RefundAmnt", claim, "TotalBenefitsPaid");
            SetAmount(expense, "NetExpense", claim, "TotalReceiptsPresented");
            SetAmount(expense, "UnpresentedExpense", claim, "TotalReceiptsUnpresented");
            SetDownloadedText(expense, "ServiceType", claim, "ServiceType");
            expense.StringValue("PatientsName").SetValue(PatientsName(member));
            SetMemberDate(expense, "MemberFromDate", member);
            SetMemberDate(expense, "MemberToDate", member);
        }
    }
}

const TValueDesc ExpensesValues[] = {
    vComputed(TValueKind::DateTime, "DateDownloaded"),
};
// The null first loader means that these items come from the download alone.
const TClassDesc Expenses = {"TMedicalExpenseCollection", TShape::Collection, ExpensesValues, CountOf(ExpensesValues),
    "TMedicalExpense", {}, {nullptr, LoadExpenses}, nullptr};

} // namespace QarnDataMedicareItemsUnit

// The levy sections are not registered here; the collection reaches them directly through its
// vNested rows.
QARN_REGISTER_MODEL_CLASS(QarnDataMedicareItemsUnit::Policy);
QARN_REGISTER_MODEL_CLASS(QarnDataMedicareItemsUnit::Policies);
QARN_REGISTER_MODEL_CLASS(QarnDataMedicareItemsUnit::Expense);
QARN_REGISTER_MODEL_CLASS(QarnDataMedicareItemsUnit::Expenses);
