/*
 * Fills the review manager with a fixed table of screens and their labels, then shows and hides
 * those labels for the rest of the program. The show and hide functions first ask the manager for
 * the present state and set DataChanged only when something really changed. Labels raised by the
 * rollover are also recorded by class key in RolloverReviewLabelsField, and that record decides
 * whether a prefill may hide a label. InitialiseReviewLabels has to run before the table's keys
 * can be looked up in the manager.
 */
#include "core/ReviewLabels.h"

#include "core/FieldStore.h"
#include "core/ReviewManager.h"

#include <QtCore/QStringList>

#include <memory>
#include <string>

namespace ReviewLabelsUnit {

// One row of the table. Plain pointers to literals keep the whole table constant data, with no
// string objects built at start-up, and TableText relies on the literals living as long as the
// program.
struct TRegistration {
    // The key that callers pass to show or hide the label. It is mostly a screen class, but some
    // rows add a suffix to tell apart several uses of one class, as "TQUCA_01.PP" and
    // "TQUCA_01.NPP" do.
    const char16_t* classKey;
    // A path with "|" between its levels: "Q14|1727|Items|Pool|PP" lies four levels below the
    // group "Q14". Several keys may share one label, as three do with "Q17|2019". The number in a
    // label is not the item number users see: "Q13" belongs to Item 14 and "T08" to Item T4, so
    // match on the label and not on the error text.
    const char16_t* label;
    // The page of the row's screen, or -1 for a member row that has none of its own. A page need
    // not be unique: "DPF" and "D01" both give 3601.
    int pageIndex;
    // Filled in the rows that have a page and empty in the rows with -1; keep the two together
    // when adding a row.
    const char16_t* errorText;
};

// Every group label followed by its members. The order decides which outstanding item
// the validation list reports first.
const TRegistration Registrations[] = {
    {u"TWelcome06a", u"Personal details", 201, u"Personal details"},
    {u"TWelcome06d", u"Postal address", 203, u"Postal address"},
    {u"TWelcome06f", u"Home address", 204, u"Home address"},
    {u"TQEFT_00", u"EFT", 227, u"EFT details"},
    {u"TWelcome06l", u"EFT|details", -1, u""},
    {u"TWelcome06i", u"Spouse", 225, u"Spouse details"},
    {u"TWelcome06g", u"Spouse|details", -1, u""},
    {u"TWelcome07", u"ConsentFTB", 228, u"FTB Consent"},
    {u"TWelcome08", u"ConsentFTB|Consent", -1, u""},
    {u"TQSTS_01a", u"STS", 219, u"STS election"},
    {u"TQ03_03", u"Q01", 501, u"Item 1 & 3 - Salary and wages"},
    {u"TQ03_03a", u"Q01|Item 1 - occupation", -1, u""},
    {u"TQ03_07", u"Q01|Item 1 - Table", -1, u""},
    {u"TQ03_10", u"Q02", 601, u"Item 2 - Allowances, earnings, tips, director's fees, etc"},
    {u"TQ03_11", u"Q02|Item 2 - Table", -1, u""},
    {u"TQ03_08", u"Q04", 701, u"Item 4 - Employment termination payments"},
    {u"TQ03_08a", u"Q04|Worksheets", -1, u""},
    {u"TQ01_02", u"Q05", 801, u"Item 5 - Australian Government allowances and payments"},
    {u"TQ01_03", u"Q05|802", -1, u""},
    {u"TQ02_01", u"Q06", 901, u"Item 6 - Australian Government pensions and allowances"},
    {u"TQ02_02", u"Q06|902", -1, u""},
    {u"TQ06_01", u"Q07.EntryScreen", 1001, u"Item 7 - Australian annuities and superannuation income streams"},
    {u"TQ06_02", u"Q07.Super", 1002, u"Item 7 - Australian superannuation income streams"},
    {u"TQ06_03", u"Q07.Super|worksheetsSuper", -1, u""},
    {u"TQ06_05", u"Q07.Annuity", 1005, u"Item 7 - Australian annuities income streams"},
    {u"TQ06_06", u"Q07.Annuity|worksheetsAnnuity", -1, u""},
    {u"TQ08_11", u"Q08", 1101, u"Item 9 - Attributed personal services income"},
    {u"TQ08_12", u"Q08|Item 9 - Table", -1, u""},
    {u"TQ09_01", u"Q10", 1301, u"Item 10 - Gross interest"},
    {u"TQ09_02", u"Q10|Item 10 - Table", -1, u""},
    {u"TQ17_01", u"Q11", 1401, u"Item 11 - Dividends"},
    {u"TQ17_02", u"Q11|1402", -1, u""},
    {u"TEmployeeShareSchemes_01", u"ESS", 3201, u"Item 12 - Employee share schemes"},
    {u"TEmployeeShareSchemes_02", u"ESS|Worksheets", -1, u""},
    {u"TQ10_02", u"Q12.Partnerships", 1502, u"Item 13 - Partnerships"},
    {u"TQ10_03", u"Q12.Partnerships|1503", -1, u""},
    {u"TQ10_05", u"Q12.Partnerships|1504", -1, u""},
    {u"TQ10_06", u"Q12.Trusts", 1506, u"Item 13 - Trusts"},
    {u"TQ10_10", u"Q12.Trusts|1507", -1, u""},
    {u"TQManagedFunds01", u"Managed Funds", 301, u"Managed Funds"},
    {u"TQManagedFunds07", u"Managed Funds", 307, u"Managed Funds"},
    {u"TQManagedFunds02", u"TQManagedFunds02|Worksheets", -1, u""},
    {u"TQManagedFunds08", u"TQManagedFunds08|Worksheets", -1, u""},
    {u"TQManagedFunds01|prefill", u"TQManagedFunds01|prefill", -1, u""},
    {u"TQPSI_01", u"Q13", 1601, u"Item 14 - Personal services income (PSI)"},
    {u"TQPSI_04", u"Q13|PSI determination test", -1, u""},
    {u"TQPSI_06", u"Q13|PSI unrelated clients test", -1, u""},
    {u"TQPSI_07", u"Q13|PSI employment test", -1, u""},
    {u"TQPSI_08", u"Q13|PSI business premises test", -1, u""},
    {u"TQPSI_11", u"Q13|Payment summary table", -1, u""},
    {u"TQPSI_12", u"Q13|Other PSI income table", -1, u""},
    {u"TQPSI_13", u"Q13|PSI deductions table", -1, u""},
    {u"TQPSI_15", u"Q13|PSI results test", -1, u""},
    {u"TQPSI_16", u"Q13|80% income test", -1, u""},
    {u"TQ11_01", u"Q14", 1701, u"Item 15 - Net income or loss from business"},
    {u"TQ11_02", u"Q14|1703", -1, u""},
    {u"TQ11_04", u"Q14|Other business income table", -1, u""},
    {u"TQ11_05", u"Q14|Other business expenses table", -1, u""},
    {u"TQ11_05.depr", u"Q14|1727|Items|depr", -1, u""},
    {u"TQ11_06", u"Q14|1727", -1, u""},
    {u"TQ11_09", u"Q14|1706", -1, u""},
    {u"TQSTS_gen", u"Q14|1747", -1, u""},
    {u"TQLPD_01.Q14", u"Q14|Low value pool", -1, u""},
    {u"TQUCA_01.PP", u"Q14|1727|Items|Pool|PP", -1, u""},
    {u"TQUCA_01.NPP", u"Q14|1727|Items|Pool|NPP", -1, u""},
    {u"TQDNCBL_02", u"Q15", 1801, u"Item 16 - Deferred non-commercial business losses"},
    {u"TQ12_01", u"Q16", 1901, u"Item 17 - Net farm management deposits or repayments"},
    {u"TQCGT_01", u"Q17", 2001, u"Item 18 - Capital gains"},
    {u"TQCGT02_04", u"Q17|2019", -1, u""},
    {u"TQCGT_83", u"Q17|2004", -1, u""},
    {u"TQnCGTMFDownloaded", u"Q17|2122", -1, u""},
    {u"TQnCGTNonResident", u"Q17|2019", -1, u""},
    {u"TQCGTEventSelection", u"Q17|2019", -1, u""},
    {u"TQ14_01", u"Q18", 2201, u"Item 19 - Foreign entities"},
    {u"TQ14_02", u"Q18|2202", -1, u""},
    {u"TQ14_03a", u"Q18|2205", -1, u""},
    {u"TQ14_04", u"Q18|2203", -1, u""},
    {u"TQ14_05", u"Q18|2204", -1, u""},
    {u"TQ14_07", u"Q18|2206", -1, u""},
    {u"TQ14_08", u"Q18|2207", -1, u""},
    {u"TQ15_09", u"Q19", 2301, u"Item 20 - Foreign source income and foreign assets or property"},
    {u"TQForeignIncome_02", u"Q19|2309", -1, u""},
    {u"TQ15_10", u"Q19|2302", -1, u""},
    {u"TQ15_12", u"Q19|2303", -1, u""},
    {u"TQ15_10a", u"Q19|2304", -1, u""},
    {u"TQ15_12a", u"Q19|2305", -1, u""},
    {u"TQ15_13", u"Q19|2306", -1, u""},
    {u"TQ15_14", u"Q19|2307", -1, u""},
    {u"TQ15_16", u"Q19|2308", -1, u""},
    {u"TQ15_27", u"Q19|2318", -1, u""},
    {u"TQ15_21", u"Q19|MULTI", -1, u""},
    {u"TQ15_24", u"Q19|MULTI|2312", -1, u""},
    {u"TQForeignRentalProperty_01", u"Q19|MULTI|2313", -1, u""},
    {u"TQForeignIncome_01", u"Q19|MULTI|2314", -1, u""},
    {u"Q19.ForeignInterestReceived", u"Q19|MULTI|ForeignInterestReceived", -1, u""},
    {u"Q19.ForeignOffshoreBanking", u"Q19|MULTI|ForeignOffshoreBanking", -1, u""},
    {u"Q19.OtherForeignIncomeReceived", u"Q19|MULTI|OtherForeignIncomeReceived", -1, u""},
    {u"TQForeignIncome_03", u"Q19|2310", -1, u""},
    {u"TQ16_01", u"Q20", 2401, u"Item 21 - Rent"},
    {u"TQ16_01|prefill", u"Q20|prefill", 2401, u"Item 21 - Rent"},
    {u"TQ16_02", u"Q20|2403", -1, u""},
    {u"TQ18_01", u"Q21", 2501, u"Item 22 - Bonuses from life insurance companies and friendly societies"},
    {u"TQ18_02", u"Q21|2502", -1, u""},
    {u"TQ_FMISIncome", u"Q23", 3002, u"Item 23 - FMIS"},
    {u"TQ19_01", u"Q22b", 2603, u"Item 24 - Other income"},
    {u"TQ19_02", u"Q22b|2604", -1, u""},
    {u"TQ19_04", u"Q22b|2606", -1, u""},
    {u"TQ19_08", u"Q22b|2607", -1, u""},
    {u"TQ19_10", u"Q22b|2609", -1, u""},
    {u"TQPreFillDeductionsScreen", u"DPF", 3601, u"Pre-fill Deductions"},
    {u"TQ21_01", u"D01", 3601, u"Item D1 - Work related car expenses"},
    {u"TQ21_02", u"D01|3602", -1, u""},
    {u"TQ21_03", u"D01|3603", -1, u""},
    {u"TQ21_05", u"D01|3605", -1, u""},
    {u"TQ21_07", u"D01|3607", -1, u""},
    {u"TQ21_09", u"D01|3609", -1, u""},
    {u"TQ22_01", u"D02", 3701, u"Item D2 - Work related travel expenses"},
    {u"TQ22_03", u"D02|3702", -1, u""},
    {u"TQ23_01", u"D03", 3801, u"Item D3 - Work related uniform, occupation specific or protective clothing, laundry and dry cleaning"},
    {u"TQ23_02a", u"D03|3803", -1, u""},
    {u"TQ23_03", u"D03|3804", -1, u""},
    {u"TQ24_01", u"D04", 3901, u"Item D4 - Work-related self-education expenses"},
    {u"TQ24_05", u"D04|3903", -1, u""},
    {u"TQ24_06", u"D04|3904", -1, u""},
    {u"TQ24_07", u"D04|3905", -1, u""},
    {u"TQ24_08", u"D04|3906", -1, u""},
    {u"TQ24_09", u"D04|3907", -1, u""},
    {u"TQ25_03", u"D05", 4001, u"Item D5 - Other work-related expenses"},
    {u"TQ25_04", u"D05|4002", -1, u""},
    {u"D5.Depn", u"D05|4002|Depreciation", -1, u""},
    {u"TQLPD_01", u"D06", 4101, u"Item D6 - Low value pool deduction"},
    {u"TQLPD_01.D6", u"D06|pool", -1, u""},
    {u"TQ29_01", u"D07", 4201, u"Item D7 - Interest deductions"},
    {u"TQ29_02", u"D07|4203", -1, u""},
    {u"TQDividendsDeduction_01", u"D08", 4401, u"Item D8 - Dividend deductions"},
    {u"TQDividendsDeduction_02", u"D08|4402", -1, u""},
    {u"TQDividendsDeduction_03", u"D08|4403", -1, u""},
    {u"TQ30_01", u"D09", 4301, u"Item D9 - Gifts or donations"},
    {u"TQ30_02", u"D09|4302", -1, u""},
    {u"TQ32_01", u"D10", 4501, u"Item D10 - Cost of managing tax affairs"},
    {u"TQ32_02", u"D10|4502", -1, u""},
    {u"TQ28_01", u"D12", 4801, u"Item D12 - Non-employer sponsored superannuation contributions"},
    {u"TQ28_05", u"D12|4804", -1, u""},
    {u"TQPPD_01", u"D13", 4901, u"Item D13 - Deduction for project pool"},
    {u"TQPPD_02", u"D13|4902", -1, u""},
    {u"TFMISDeductionsCheck", u"D14", 5901, u"Item D14 - Forestry managed investment scheme deduction"},
    {u"TQFMISDeductionsDetails", u"D14|5902", -1, u""},
    {u"TQ33_01", u"D15", 5001, u"Item D15 - Other deductions"},
    {u"TQ33_02", u"D15|5002", -1, u""},
    {u"TQ26_01", u"L01", 5101, u"Item L1 - Tax losses of earlier income years claimed this income year"},
    {u"TQL1_01", u"L01|5102", -1, u""},
    {u"TQEDU_01", u"T06", 2801, u"Item T6 - Education tax refund"},
    {u"TQEDU_02", u"T06|2802", -1, u""},
    {u"TQEDU_03", u"T06|2803", -1, u""},
    {u"TQEDU_04", u"T06|2804", -1, u""},
    {u"TfmEditCCB", u"T06", 2806, u"Item T6 - 30% Child Care Tax Rebate"},
    {u"TQT7_00", u"T08", 6201, u"Item T4 - Zone or overseas forces"},
    {u"TQ38_04", u"T08|Item T8 - notional dependants table", -1, u""},
    {u"TQ38_05", u"T08|Item T8 - notional dependants table|Set this one only", -1, u""},
    {u"TQZoneOrOverseasForces_02", u"T08|Item 10 - dependant details table", -1, u""},
    {u"TQZoneOrOverseasForces_04", u"T08|Item 10 - dependant details table", -1, u""},
    {u"TQZoneOrOverseasForces_05", u"T08|Item 10 - proportion table", -1, u""},
    {u"TQZoneOrOverseasForces_06", u"T08|Item 10 - proportion table|Set this one only", -1, u""},
    {u"TQT8_01", u"T09", 6301, u"Item T5 - Total net medical expenses"},
    {u"TQ40_01", u"T09|Item T9 - table", -1, u""},
    {u"TQ42_01", u"T10", 6401, u"Item T6 - Dependent (invalid and carer)"},
    {u"TQ42_02", u"T10|Item 10 - dependant details table", -1, u""},
    {u"TQ42_03", u"T10|Item 10 - proportion table", -1, u""},
    {u"TQ42_04", u"T10|Item 10 - proportion table|Set this one only", -1, u""},
    {u"TRefundableTaxOffsets_01", u"T11", 6001, u"Item T9 - Other refundable tax offsets"},
    {u"TRefundableTaxOffsets_02", u"T11|6002", -1, u""},
    {u"TQTotalFringeBenefitAmount_01", u"IT1", 3111, u"Item IT1 - Total reportable fringe benefits amount"},
    {u"TQTotalFringeBenefitAmount_02", u"IT1|Item IT1 - Table", -1, u""},
    {u"TQEmployerSuperContributions_01", u"IT2", 3121, u"Item IT2 - Reportable employer superannuation contributions"},
    {u"TQEmployerSuperContributions_02", u"IT2|Item IT2 - Table", -1, u""},
    {u"TQTaxFreeGovernmentPensions_01", u"IT3", 3131, u"Item IT3 - Tax free government pensions"},
    {u"TQTaxFreeGovernmentPensions_02", u"IT3|Item IT3 - Table", -1, u""},
    {u"TQTargetForeignIncome_01", u"IT4", 3141, u"Item IT4 - Target foreign income"},
    {u"TQTargetForeignIncome_02", u"IT4|Item IT4 - Table", -1, u""},
    {u"TQNetFinancialInvestmentLoss_01", u"IT5", 3151, u"Item IT5 - Net financial investment"},
    {u"TQNetFinancialInvestmentLoss_02", u"IT5|Item IT5 - Table", -1, u""},
    {u"TQNetRentalPropertyLoss_01", u"IT6", 3161, u"Item IT6 - Net rental property loss"},
    {u"TQNetRentalPropertyLoss_02", u"IT6|Item IT6 - Table", -1, u""},
    {u"TQChildSupportYouPaid_01", u"IT7", 3171, u"Item IT7 - Child support you paid"},
    {u"TQChildSupportYouPaid_02", u"IT7|Item IT7 - Table", -1, u""},
    {u"TQ48_01", u"M01", 7401, u"Item M1 - Medicare levy reduction or exemption"},
    {u"TQM2_01", u"M02", 7501, u"Item M2 - Medicare levy surcharge"},
    {u"TQM2_02", u"M02|Item M2 - fund details table", -1, u""},
    {u"TQM2_11", u"M02|Item M2 - fund details table|1", -1, u""},
    {u"TQM2_13", u"M02|Item M2 - fund details table|1|Set this one only", -1, u""},
    {u"TQPrivateHealthInsurance_01", u"PHI", 4601, u"Private health insurance"},
    {u"TQPrivateHealthInsurance_03", u"PHI|PHI - Table", -1, u""},
    {u"TQHECS_01", u"HS1", 7901, u"Higher Education and Trade Support Loans"},
    {u"TQHECS_02", u"HS2", 7902, u"Higher Education and Trade Support Loans"},
    {u"TQSuperLumpSum01", u"SLS", 2901, u"Super Lump Sum Payment"},
    {u"TQSuperLumpSum02", u"SLS|Worksheets", -1, u""},
};

} // namespace ReviewLabelsUnit

namespace ReviewLabelsUnit {

// The class keys rollover raised labels for, in this return, in the order raised.
QStringList& RolloverList()
{
    // Built at the first call and kept for the whole run, so it outlives the return it was filled
    // for; ClearRolloverReviewLblLst has to empty it before keys of another return are added.
    static QStringList list;
    return list;
}

void StoreRolloverField(const QStringList& list)
{
    // The field gets a list of its own on the heap, so later changes to the caller's list do not
    // reach the stored one.
    auto copy = std::make_unique<QStringList>(list);
    // Ownership passes only when the store accepts the list. After a refusal the unique_ptr still
    // holds the copy and frees it; releasing it regardless would leak, and not releasing it after
    // a success would delete it twice.
    if (SetFieldLst(RolloverReviewLabelsField, copy.get()))
        copy.release();
}

qsizetype IndexOf(const QStringList& list, const QString& text)
{
    // The comparison ignores case, so "tq03_03" finds "TQ03_03". The first match wins when a key
    // is in the list more than once.
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A text of the table used where it lies, uncopied: the lookups keep it for the run, and
// every interview host reads the table afresh.
QString TableText(const char16_t* text)
{
    // The length is counted in UTF-16 units up to the closing zero, so the empty error texts give
    // 0 and skip the byte-order test.
    const qsizetype size = qsizetype(std::char_traits<char16_t>::length(text));
    // A leading byte-order mark is the converter's to handle.
    if (size > 0 && (text[0] == 0xFEFF || text[0] == 0xFFFE))
        return QString::fromUtf16(text, size);
    // The string only points at the characters and owns nothing. A pointer to a temporary buffer
    // would dangle as soon as the buffer went, so pass nothing here but the table's literals.
    return QString::fromRawData(reinterpret_cast<const QChar*>(text), size);
}

} // namespace ReviewLabelsUnit

void InitialiseReviewLabels()
{
    // The manager is initialised before the first row goes in, as the rows are added to what this
    // call sets up.
    TReviewManager::Initialise();
    // Rows go in strictly from top to bottom, which carries the table's order over to the manager.
    // Sorting or grouping them here would change which item is reported first.
    for (const ReviewLabelsUnit::TRegistration& reg : ReviewLabelsUnit::Registrations)
        TReviewManager::AddFormClassLookupItem(ReviewLabelsUnit::TableText(reg.classKey), ReviewLabelsUnit::TableText(reg.label),
                                               reg.pageIndex, ReviewLabelsUnit::TableText(reg.errorText));
}

void MakeReviewLabelVisible(const QString& classKey)
{
    // A label that is already visible ends the test at once, so raising it again does not mark the
    // return as changed. DataChanged is only ever set here, never cleared.
    if (!DisplayReviewLabel(classKey) && TReviewManager::MakeReviewLabelVisible(classKey))
        DataChanged = true;
}

void MakeDataReviewLabelVisible(const QString& dataName)
{
    // The same steps for a label found by data name instead of class key. Data names have no rows
    // in the table above and take no part in the rollover record.
    if (!DisplayDataReviewLabel(dataName) && TReviewManager::MakeDataReviewLabelVisible(dataName))
        DataChanged = true;
}

void RemoveReviewLabel(const QString& classKey)
{
    // The manager answers with a number here, not a yes or no; only a result above 0 counts as a
    // change. A label that is not showing is left alone, and the return stays unmarked.
    if (DisplayReviewLabel(classKey) && TReviewManager::RemoveReviewLabelVisible(classKey) > 0)
        DataChanged = true;
}

void RemoveReviewLabelVisible(const QString& classKey)
{
    // The rollover record goes together with the label. If it stayed, a label raised again later
    // for another reason would still count as the rollover's, and
    // RemoveReviewLabelVisibleForPrefill would refuse to hide it.
    if (RolloverReviewLabelExists(classKey))
        DeleteClassFromRolloverReviewLblLst(classKey);
    // Runs whether or not there was a rollover record, so this is the way to hide a label whatever
    // raised it.
    RemoveReviewLabel(classKey);
}

void RemoveReviewLabelVisibleForPrefill(const QString& classKey)
{
    // A label the rollover raised outlasts a prefill. With "TQ16_01" on record the call does
    // nothing; without it the label is hidden like any other.
    if (!RolloverReviewLabelExists(classKey))
        RemoveReviewLabel(classKey);
}

void RemoveDataReviewLabelVisible(const QString& dataName)
{
    // No rollover check is needed, since only class keys are recorded for the rollover.
    if (DisplayDataReviewLabel(dataName) && TReviewManager::RemoveDataReviewLabelVisible(dataName) > 0)
        DataChanged = true;
}

bool DisplayReviewLabel(const QString& classKey)
{
    // Despite its name this is used as a question: the functions above take the result as "showing
    // now" and act only when the state would change.
    return TReviewManager::DisplayReviewLabel(classKey);
}

bool DisplayDataReviewLabel(const QString& dataName)
{
    return TReviewManager::DisplayDataReviewLabel(dataName);
}

void MakeReviewLabelVisibleForRollover(const QString& classKey)
{
    // The key is recorded even when the label is already visible and the next call changes
    // nothing. A label first raised by other means is thereby kept from the prefill too.
    AddClassToRolloverReviewLblLst(classKey);
    MakeReviewLabelVisible(classKey);
}

void AddClassToRolloverReviewLblLst(const QString& classKey)
{
    // Appended without a search for an earlier entry, so the list keeps the order of the calls.
    ReviewLabelsUnit::RolloverList().append(classKey);
    // The whole list is stored again after each addition, so the field shows the new key at once
    // to RolloverReviewLabelExists.
    ReviewLabelsUnit::StoreRolloverField(ReviewLabelsUnit::RolloverList());
}

int GetRolloverReviewLblIndex(const QString& classKey)
{
    // The answer comes from the field and not from the list in memory, so it also covers keys that
    // were put into the field by other means than AddClassToRolloverReviewLblLst.
    const QStringList* list = GetFieldLst(RolloverReviewLabelsField);
    // A field without a list gives -1, the same as a key that is not in it; otherwise the position
    // counts from 0.
    return list ? int(ReviewLabelsUnit::IndexOf(*list, classKey)) : -1;
}

bool RolloverReviewLabelExists(const QString& classKey)
{
    return GetRolloverReviewLblIndex(classKey) != -1;
}

void DeleteClassFromRolloverReviewLblLst(const QString& classKey)
{
    const QStringList* list = GetFieldLst(RolloverReviewLabelsField);
    // Without a stored list there is nothing to delete, and leaving here avoids storing an empty
    // one.
    if (!list)
        return;
    // The stored list is read-only through this pointer, so the change is made on a copy that then
    // replaces it.
    QStringList copy = *list;
    const qsizetype index = ReviewLabelsUnit::IndexOf(copy, classKey);
    // Takes out one entry, the first match. A key that is not found leaves the copy as it was, and
    // the same content is stored again.
    if (index >= 0)
        copy.removeAt(index);
    ReviewLabelsUnit::StoreRolloverField(copy);
}

void ClearRolloverReviewLblLst()
{
    // Empties the list in memory only; RolloverReviewLabelsField is not touched, and lookups go on
    // answering from what it holds.
    ReviewLabelsUnit::RolloverList().clear();
}
