/*
 * Keeps the grid data sets as rows of one constant table and turns a row into a working data set.
 * Columns parses a row's column string twice: into the keys by which TGridBase finds cells, and
 * into the names whose kind differs from the default. GetValue fetches a cell's text through the
 * base class, converts it by kind, and logs a number or date that does not read. The export goes
 * another way: AddReportGridXMLNode finds the row by component name, builds a short-lived data
 * set, binds its list and appends the element.
 */
#include "reports/GridDataSets.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/LogManager.h"

namespace GridDataSetsUnit {
using ReportData::TGridMember;
// These three fill the last column of the table, the default kind. The kind letters inside the
// column strings are plain characters which Columns casts to the same enumeration, so the two
// agree only while the enumerators keep the values 'T', 'N' and 'D'.
constexpr auto T = ReportData::TGridValueKind::Text;
// With Number as the default the text columns become the exceptions, and a name the grid does not
// expose gives 0 where a Text grid gives the empty text.
constexpr auto N = ReportData::TGridValueKind::Number;
// Date is the default of grid 509 only. Its single exception is Amount_of_payment, and a name it
// does not expose gives the empty text.
constexpr auto D = ReportData::TGridValueKind::Date;

// Transcribed as the templates and the export know them, quirks included: 813 reads 973,
// 2459 reads 553, 895A exports "Trusts2", 401 strides 9 and 402 strides 7.
const TGridMember Members[] = {
    // Exported.
    {"102", AttributedPersonalServicesIncomeGrid::Field, AttributedPersonalServicesIncomeGrid::Cells,
     "AttributedPersonalServicesIncome",
     "Payers_ABN_/_WPN=0T|Payers_name=1T|Tax_withheld=3N|Gross_payment=2N", T},
    {"380", 380, 3, "PersonalServicesIncomeDeductions", "Deduction_description=0T|Deduction_category=1T|Amount=2N", T},
    {"401", Y5Grid::Field, Y5Grid::Cells, "AustralianGovernmentAllowancesAndPayments",
     "Description=0T|Tax_withheld=2N|Gross_payment=1N", T},
    {"402", Y6Grid::Field, Y6Grid::Cells, "AustralianGovernmentPensionsAndAllowances",
     "Description=0T|Tax_withheld=2N|Gross_payment=1N", T},
    {"403", TotalReportableFringeBenefitsGrid::Field, TotalReportableFringeBenefitsGrid::Cells,
     "TotalReportableFringeBenefitsAmounts",
     "Name_of_employer=0T|Reportable_fringe_benefits_amount=1N",
     T},
    {"405", Y2Grid::Field, Y2Grid::Cells, "AllowancesEarningsTipsDirectorsFeesEtc",
     "Description=0T|Tax_withheld=2N|Gross_payment=1N", T},
    {"408", 408, 5, "AustralianSuperannuationIncomeStreamTaxOffset",
     "Description=0T|Taxable_component_taxed_element=1N|Taxable_component_untaxed_element=2N|Death_or_disability=3T|"
     "Tax_offset=4N",
     N},
    {"409", GrossInterestGrid::Field, GrossInterestGrid::Cells, "GrossInterest",
     "Description=0T|Your_share_TFN_amounts_withheld_(less_any_refunded)=2N|Your_share_of_gross_interest=1N", T},
    {"425", 425, 4, "NetIncomeOrLossFromBusinessOtherIncome",
     "Description=0T|Primary_production=1N|Non-primary_production=3N", N},
    {"426", 426, 4, "NetIncomeOrLossFromBusinessOtherExpenses",
     "Description=0T|Primary_production=1N|Non-primary_production=3N", N},
    {"429", 429, 3, "BonusesFromLifeInsuranceCompanies", "Description=0T|Amount=1N", N},
    {"433", 433, 4, "NetFarmManagementDepositsOrRepayments",
     "Description=0T|Deductible_deposits=1N|Early_repayments_natural_disaster=2N|Other_repayments=3N", N},
    {"441", 441, 5, "ForeignSourceIncomeForeignPensionOrAnnuityWithNoUndeductedPurchasePrice",
     "Description=0T|Amount_received_before_tax=2N|Deductions_claimed=3N|Foreign_tax_withheld=4N", N},
    {"442", 442, 6, "ForeignSourceIncomeForeignPensionOrAnnuityWithUndeductedPurchasePrice",
     "Description=0T|Amount_received=2N|Deductions_claimed=3N|Foreign_tax_withheld=4N|Amount_of_UPP=5N", N},
    {"444", 444, 4, "ForeignSourceIncomeOtherForeignEmploymentIncome",
     "Name=0T|Foreign_employment_income=1N|Deductible_expenses=2N|Foreign_tax_withheld=3N", N},
    {"447", LumpSumInArrearsGrid::Field, LumpSumInArrearsGrid::Cells,
     "Category1LumpSumPayment", "Description=0T|Payment_amount=1N|Tax_withheld=2N", N},
    {"448", Category1OtherIncomeGrid::Field, Category1OtherIncomeGrid::Cells, "OtherCategory1Income",
     "Description=0T|Amount=1N", N},
    {"449", 449, 2, "WorkRelatedTravelExpenses", "Description_of_expenses=0T|Amount_claimed=1N", N},
    {"450", 450, 3, "WorkRelatedUniformClothingAndLaundry", "Description_of_expenses=0T|Amount_claimed=1N", N},
    {"453", OtherWorkExpensesGrid::Field, OtherWorkExpensesGrid::Cells,
     "OtherWorkRelatedExpenses", "Description_of_expenses=0T|Amount_claimed=1N", N},
    {"459", GiftsGrid::Field, GiftsGrid::Cells, "GiftsOrDonations", "Description=0T|Amount_claimed=1N", N},
    {"461", 461, 2, "CostOfManagingTaxAffairs", "Description=0T|Amount_of_deduction=1N", N},
    {"466", 466, 5, "PersonalServicesIncomePaymentSummaries",
     "Payers_ABN_/_WPN=0T|Payers_name=1T|Pay_type=2T|Gross_payment=3N|Tax_withheld=4N", T},
    {"474", 474, 2, "PersonalServicesIncomeOtherIncome", "Payers_name=0T|Gross_payment=1N", T},
    {"480", 480, 3, "DependentRelative", "Name_of_dependant=0T|ATI=1T|Days=2T", T},
    {"481", 481, 3, "DependentRelativePercContributionToMaintenanceOfTheDependent",
     "Name_of_dependant=0T|Your_%_contribution=1T|Others_%_contribution=2T", T},
    {"492", 492, 7, "NotionalDependantsForZoneOffsetPurposes",
     "Name_of_dependant=0T|Age=1T|SNI=2N|Days=4T|Student=3T|Notional_tax_offset=5N", T},
    {"500", 500, 7, "NetMedicalExpenses", "Description=0T|Gross_amount=1N|Refundable_amount=2N|Net_medical_expense=3N",
     N},
    {"508", DividendsGrid::Field, DividendsGrid::Cells, "Dividends",
     "Entity_description=0T|Your_share_unfranked_amount=1N|Your_share_franked_amount=2N|"
     "Your_share_franking_credits=3N|Your_share_TFN_withheld=4N",
     T},
    {"509", 509, 3, "CreditForInterestOnEarlyPayments", "Date_of_payment=0D|Due_date=1D|Amount_of_payment=2N", D},
    {"516", EarlierYearLossesGrid::Field, EarlierYearLossesGrid::Cells,
     "TaxLossesOfEarlierIncomeYearsLossesBroughtForward",
     "Description=0T|Primary_production=1N|Non-primary_production=2N", N},
    {"554", 554, 4, "WorkRelatedCarExpensesCentsPerKmMethod",
     "Description=0T|Business_KM=1N|Engine_type=2T|Engine_capacity=3N", N},
    {"556", 556, 4, "WorkRelatedCarExpenses12PercentOfOriginalValueMethod",
     "Description=0T|Cost_price=1N|No._days=2N|Business_KMs=3N", N},
    {"558", 558, 6, "WorkRelatedCarExpensesOneThirdOfActualExpensesMethod",
     "Description=0T|Business_KMs=1N|Total_expense=2N|Start_odom=3N|End_odom=4N|No._days=5N", N},
    {"560", 560, 3, "WorkRelatedCarExpensesLogbookMethod", "Description=0T|Total_expenses=1N|Business_use=2N", N},
    {"564", 564, 2, "WorkRelatedSelfEducationExpensesGeneralExpenses", "Description_of_expenses=0T|Amount_claimed=1N",
     N},
    {"566", 566, 2, "WorkRelatedSelfEducationExpensesDeclineInValueOfDepreciatingAssets",
     "Description_of_expenses=0T|Amount_claimed=1N", N},
    {"568", 568, 2, "WorkRelatedSelfEducationExpensesRepairsToEquipment",
     "Description_of_expenses=0T|Amount_claimed=1N", N},
    {"570", 570, 2, "WorkRelatedSelfEducationExpensesCarExpenses", "Description_of_expenses=0T|Amount_claimed=1N", N},
    {"572", 572, 2, "WorkRelatedSelfEducationExpensesGeneralExpensesNotAllowableAsaDeduction",
     "Description_of_expenses=0T|Amount_claimed=1N", N},
    {"582", 582, 15, "DeferredNonCommercialBusinessLosses",
     "Description_of_activity=0T|Partnership_/_Sole_trader=1T|Type_of_loss=2T|Ruling_details=12T|"
     "Deferred_from_prior_year=3T|Foreign_business_loss=4T|PP_loss_amount=13N|NPP_loss_amount=14N",
     T},
    {"807", 807, 2, "ForeignSourceIncomeForeignLumpSumPaymentsExemptFromTax", "Description=0T|Amount_received=1N", N},
    {"830", InterestDeductionsGrid::Field, InterestDeductionsGrid::Cells, "DeductionsInterest",
     "Description_of_expenses=0T|Amount_claimed=1N", N},
    {"839", 839, 2, "ForeignEntitiesCFC",
     "Name_of_controlled_foreign_company_(CFC)=0T|Attributed_foreign_income_amount=1N", N},
    {"844", 844, 4, "ForeignSourceIncomeLumpSumPayments",
     "Description=0T|Gross_amount_received=1N|Allowable_deductions=2N|Foreign_tax_paid=3N", N},
    {"847", Category2OtherIncomeGrid::Field, Category2OtherIncomeGrid::Cells,
     "Category2Income", "Description=0T|Income_type=1T|Amount=2N", T},
    {"894A", 894, 23, "Partnerships1",
     "Partnership_name=0T|ABN_credit=9N|Franking_credit=11N|"
     "TFN_amount_withheld_from_interest,_dividends_and_unit_trusts=12N|"
     "TFN_amount_withheld_from_payments_from_closely_held_trusts=13N|Foreign_resident_withholding_credit=14N|"
     "National_rental_affordability_scheme_tax_offset=16N",
     N},
    {"894B", 894, 23, "Partnerships2",
     "Partnership_name=0T|PP_income=1N|NPP_income=2N|PP_landcare_expenses=3N|PP_NCL from_last year=4N|"
     "PP_other_expenses=5N|NPP_landcare_expenses=6N|NPP_NCL from_last year=7N|NPP_other_expenses=8N",
     N},
    {"895A", TrustsGrid::Field, TrustsGrid::Cells, "Trusts2",
     "Trust_name=0T|PP_income=1N|NPP_income=2N|Franked_distributions_from_trusts=3N|PP_other_expenses=5N|"
     "NPP_other_expenses=7N",
     N},
    {"895B", TrustsGrid::Field, TrustsGrid::Cells, "Trusts1",
     "Trust_name=0T|ABN_credit=8N|Franking_credit=10N|"
     "TFN_amount_withheld_from_interest,_dividends_and_unit_trusts=11N|"
     "TFN_amount_withheld_from_payments_from_closely_held_trusts=12N|Credit_for_tax_paid_by_trustee=13N|"
     "Foreign_resident_withholding_credit=14N|National_rental_affordability_scheme_tax_offset=15N",
     N},
    {"813", HealthInsuranceStatementGrid::Field, HealthInsuranceStatementGrid::Cells, "PrivateHealthInsurance",
     "Fund_ID=0T|Membership_number=1T|Premiums_paid=2N|Rebate_received=3N|Benefit_code=4T|Tax_claim_code=5T", T},
    {"1394", ExemptForeignEmploymentGrid::Field, ExemptForeignEmploymentGrid::Cells,
     "ForeignSourceIncomeExemptForeignEmploymentIncome",
     "Name=0T|Foreign_employment_income=1N|Deductible_expenses=2N", N},
    {"2430", ForestryDeductionsGrid::Field, ForestryDeductionsGrid::Cells, "ForestryManagedInvestmentSchemeDeductions",
     "Description_(Not_sent_to_the_Korrin)=0T|Amount_claimed=1N", T},
    {"2630", 2630, 4, "ForeignSourceIncomeForeignRentalPropertyAmounts",
     "Description=0T|Gross_amount_received=1N|Deductible_expenses=2N|Foreign_tax_paid=3N", N},
    {"2631", 2631, 8, "ForeignSourceIncomeOtherForeignIncomeAmounts",
     "Description=0T|Amount_received=1N|Allowable_deductions=2N|Foreign_tax_paid=3N|"
     "Franking_credits_from_a_NZ_company=4N|Foreign_tax_paid_on_previously_attributed_income=5N",
     N},
    {"2640", 2640, 2, "ForeignIncomeTaxOffsetAllowedAndAmountsAvailable", "Column_A=0T|Column_B=1T", T},
    {"2662", 2662, 4, "TaxLossesOfEarlierIncomeYearsLossesApplied",
     "Description=0T|Primary_production=2N|Non-primary_production=3N", N},
    {"2711", DividendDeductionsGrid::Field, DividendDeductionsGrid::Cells, "DeductionsDividends",
     "Description_of_expenses=0T|Amount_claimed=1N", N},
    {"2712", ReportableEmployerSuperGrid::Field, ReportableEmployerSuperGrid::Cells,
     "ReportableEmployerSuperannuationContributions",
     "Name_of_employer=0T|Reportable_employer_superannuation_contribution_amount=1N", T},
    {"2713", TaxFreeGovernmentPensionsGrid::Field, TaxFreeGovernmentPensionsGrid::Cells,
     "TaxFreeGovernmentPensions", "Description=0T|Tax-free_government_pension_amount=1N", T},
    {"2714", 2714, 5, "TargetForeignIncome", "Description=0T|Target_foreign_income_amount=1N", T},
    {"2715", 2715, 5, "ChildSupportYouPaid", "Description=0T|Child_support_amount=1N", T},
    {"2747", ForeignEmploymentIncomeGrid::Field, ForeignEmploymentIncomeGrid::Cells,
     "ForeignSourceIncomeForeignEmploymentIncomeWithPaymentSummary",
     "Name_of_employer=0T|Foreign_employment_income=1N|Deductible_expenses=2N|Foreign_tax_withheld=3N", N},
    // Never exported.
    {"410", 410, 4, nullptr, "Name_of_trust=0T|Situation=1T|Share_of_income=2N|Credits=3N", T},
    {"462", OtherDeductionsGrid::Field, OtherDeductionsGrid::Cells, nullptr, "Description_of_claim=0T|Amount=2N", T},
    {"2459", 553, 1, nullptr, "Column_A=0T", T},
    {"574", SuperContributionsGrid::Field, SuperContributionsGrid::Cells, nullptr,
     "Name_of_fund_or_RSA=1T|Account_number=2T|Fund_ABN=3T|Fund_TFN=4T|Amount_paid=5N", T},
    {"840", 840, 3, nullptr, "Name_of_non-resident_trust=0T|Name_of_trustee(s)=1T|Attributed_foreign_income=2N", T},
    {"842", 842, 2, nullptr, "Description=0T|Gross_Interest=1N", T},
    {"926", 926, 1, nullptr, "Column_A=0T", T},
    {"974", 974, 2, nullptr, "Health_Fund_ID=0T|Other_Fund_Details=1T", T},
    {"977", 977, 3, nullptr, "Description=0T|Payment_amount=2N|Tax_withheld=1N", T},
    {"2007", 2007, 2, nullptr, "Company_or_Trust=0T|Unfranked_Amount=1N", T},
    {"2179", 2179, 2, nullptr, "Column_A=0T|Column_B=1T", T},
    {"2470", 2470, 3, nullptr, "Description=0T|Gross_payment=1N|Tax_withheld=2N", T},
    {"2475", 2475, 14, nullptr, "Payers_ABN=0T|Gross_payment=2N|Lump_sum_A=3N|Type=4T|Lump_sum_B=5N|Tax_withheld=6N",
     T},
    {"2638", 2638, 2, nullptr, "Column_A=0T|Column_B=1T", T},
    {"2764", 2764, 1, nullptr, "Column_A=0T", T},
    {"2899", 2899, 2, nullptr, "Description=0T|Tax_Offset_Amount=1N", T},
};

// One parsed entry of a column string. Index counts cells from 0 within a stored row, so with grid
// 380, three cells a row, "Amount=2N" is item 2 of the list for the first row and item 1 * 3 + 2 =
// 5 for the second.
struct TColumn {
    QString Name;
    int Index;
    ReportData::TGridValueKind Kind;
};

// Splits the string at '|' and reads each part from its end: the last character is the kind, the
// digits before it the index, and what stands left of the '=' the name. "Franking_credit=11N"
// gives the name Franking_credit, index 11 and Number. The table's order is kept, because the
// export writes its columns in that order.
std::vector<TColumn> Columns(const TGridMember& member)
{
    std::vector<TColumn> columns;
    // Empty parts are not skipped by split, and back() needs at least one character, so a column
    // string must not be empty or have a '|' at its start or end.
    for (const QString& text : QString::fromLatin1(member.Columns).split(QLatin1Char('|'))) {
        // The last '=' is the separator, so a name may itself contain one.
        const int separator = int(text.lastIndexOf(QLatin1Char('=')));
        // chopped(1) takes off the kind letter before the digits are read. toInt answers 0 for
        // text that is no number, so a mistyped index reads the row's first cell. The letter is
        // cast unchecked; GetValue has a case for T, N and D only.
        columns.push_back({text.left(separator), text.mid(separator + 1).chopped(1).toInt(),
                           ReportData::TGridValueKind(text.back().toLatin1())});
    }
    return columns;
}

// Rewrites the columns in the form the TGridBase constructor takes, without the kind letter:
// "Amount=2N" becomes "Amount=2". The kinds reach the data set separately, through the exception
// list its constructor builds.
QStringList ColumnKeys(const TGridMember& member)
{
    QStringList keys;
    for (const TColumn& column : Columns(member))
        keys.append(column.Name + QLatin1Char('=') + QString::number(column.Index));
    return keys;
}

// Used by GetValue for number and date cells that do not convert. The line names the data set, the
// column as it was requested and the raw cell text, so the cell can be found again in the grid.
void LogUnreadable(const ReportData::TGridDataSet& grid, const QString& column, const QString& text, const char* what)
{
    // All four texts go into one arg call, which fills the places in a single pass. Chained calls
    // would search the text already inserted, and both cell texts and column names such as
    // "Your_%_contribution" can hold a percent sign.
    WriteLog(TLogMessageType::DEBUG, TLogFunctionalArea::PRINTING,
             QStringLiteral("%1 column %2: '%3' is not a %4").arg(grid.UserName(), column, text, QLatin1String(what)));
}
} // namespace GridDataSetsUnit

namespace ReportData {

// The span views the static table, so it and pointers to its members stay valid for the whole run
// of the program.
std::span<const TGridMember> GridMembers()
{
    return GridDataSetsUnit::Members;
}

// Compares with the letter case and with the whole component name: "Grid894A" is found, while
// "Grid894a", "894A" and the user name "Grid894ADS" are not. The pointer leads into the static
// table and is not to be freed.
const TGridMember* FindGridMember(const QString& component)
{
    // The first match wins, so a Name must occur once in the table. Field may repeat: 894A and
    // 894B both read field 894 with different columns.
    for (const TGridMember& member : GridDataSetsUnit::Members)
        if (component == QLatin1String("Grid") + QLatin1String(member.Name))
            return &member;
    return nullptr;
}

// The base class receives everything it needs to find cells, while the kinds stay in this class.
// FMember is a reference, so the member passed must outlive the data set; the rows of the static
// table do. A member without a worksheet element hands the base an empty name, which marks the
// grid as not exported.
TGridDataSet::TGridDataSet(const TGridMember& member)
    : TGridBase(QStringLiteral("Grid%1DS").arg(QLatin1String(member.Name)), member.Field, member.CellsARow,
                member.WorksheetElement ? QString::fromLatin1(member.WorksheetElement) : QString(),
                GridDataSetsUnit::ColumnKeys(member)),
      FMember(member)
{
    // Only names that differ from the default are kept. Grid 447 has the default Number and the
    // columns Description (T), Payment_amount (N) and Tax_withheld (N), so its list holds
    // Description alone.
    for (const GridDataSetsUnit::TColumn& column : GridDataSetsUnit::Columns(member))
        if (column.Kind != member.DefaultKind)
            FExceptions.emplace_back(column.Name, column.Kind);
}

// The text FindGridMember searches by, so the result leads back to the same member. It is the user
// name without its "DS" ending.
QString TGridDataSet::ComponentName() const
{
    return QLatin1String("Grid") + QLatin1String(FMember.Name);
}

// The case of the letters matters here but not in CellText, so a name in other case finds its cell
// and may still get another kind. In grid 447 "Description" is Text; "description" reads the same
// cell as Number, and wording in it is logged and answered as 0.
TGridValueKind TGridDataSet::KindOf(const QString& varName) const
{
    for (const auto& [name, kind] : FExceptions)
        if (name == varName)
            return kind;
    return FMember.DefaultKind;
}

// The variant's type follows the kind: a string for Text and Date, a double for Number. The report
// relies on this, as FormatValue applies an object's Decimals to doubles only.
void TGridDataSet::GetValue(const QString& varName, QVariant& value)
{
    // CellText reads the row the base class currently stands on. A name without a key gives the
    // empty text, which then passes through the conversions below like a blank cell.
    const QString text = CellText(varName);
    // There is no default case: a kind outside the three enumerators would leave value as it was
    // passed.
    switch (KindOf(varName)) {
    case TGridValueKind::Text:
        value = text;
        return;
    case TGridValueKind::Number:
        // GetFloat answers 0 for a blank cell without raising, so the handler below is reached
        // only by text that is there but is no number. Other exception types pass through to the
        // caller.
        try {
            value = GetFloat(text);
        } catch (const EConvertError&) {
            // The value set after the log line is 0.0, a double like one that was read, so the
            // report formats both in the same way.
            GridDataSetsUnit::LogUnreadable(*this, varName, text, "number");
            value = 0.0;
        }
        return;
    case TGridValueKind::Date: {
        TDateTime date = 0;
        // The blank cell is tested before the parse, so it never produces a log line. A date that
        // reads is written out again by DateToStr and so appears in one form however it was typed.
        if (text.isEmpty())
            value = QString();
        else if (TryStrToDate(text, date))
            value = DateToStr(date);
        else {
            // Unlike a number, an unreadable date keeps its raw text, so what was typed still
            // shows on the report.
            GridDataSetsUnit::LogUnreadable(*this, varName, text, "date");
            value = text;
        }
        return;
    }
    }
}

// Works on a data set of its own, so the row position of a grid that a report is walking is not
// disturbed by an export.
void AddReportGridXMLNode(const QString& component, pugi::xml_node node)
{
    const TGridMember* member = FindGridMember(component);
    // Both tests come before the data set is built, so "Grid410", which has no worksheet element,
    // returns without touching the field store.
    if (!member || !member->WorksheetElement)
        return;
    TGridDataSet grid(*member);
    // The binding must come before the export: a new data set has no list and counts 0 rows. The
    // list is only borrowed and has to stay in place until the element is written.
    FillGrid(grid);
    grid.AddGridXMLNode(node);
}

} // namespace ReportData
