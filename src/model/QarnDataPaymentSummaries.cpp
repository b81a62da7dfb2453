// The downloaded payment summaries of the snapshot in print-ready form: individual
// non-business, business and personal services (DBUS, DLHO), employment termination,
// super income streams, foreign employment income and taxable payments reported.
#include "model/ModelPrefill.h"
#include "model/QarnSection.h"

namespace QarnDataPaymentSummariesUnit {

// Individual non-business ------------------------------------------------------------

const TValueDesc DINBValues[] = {
    vDownloadedDate("LastUpdatedTimestamp", "LastUpdatedTimestamp"),
    vMoney("OtherIncome", "OtherIncome"),
    vMoney("ReportedFringeBenefits", "ReportedFringeBenefits"),
    vMoney("CDEPPaymentAmt", "CDEPPaymentAmt"),
    vMoney("LumpSumA", "LumpSumA"),
    vCopy("LumpSumAtype", "LumpSumAType"),
    vMoney("LumpSumB", "LumpSumB"),
    vMoney("LumpSumD", "LumpSumD"),
    vMoney("LumpSumE", "LumpSumE"),
    vMoney("TotalAllowancesAmt", "TotalAllowancesAmt"),
    vMoney("GrossPaymentAmt", "GrossPaymentAmt"),
    vCopy("IncomeType", "IncomeType"),
    vCopy("PayerABN", "PayerABN"),
    vDownloaded(TValueKind::String, "PayerCAC", TDownload::CopyOrEmpty, "PayerCAC"),
    vDownloaded(TValueKind::String, "PayerName", TDownload::Cut, "PayerName", 36),
    vDownloadedDate("PaymentPeriodStartDate", "PaymentPeriodStartDate"),
    vDownloadedDate("PaymentPeriodEndDate", "PaymentPeriodEndDate"),
    vMoney("TotalAmtTaxPaid", "TotalAmtTaxPaid"),
    vCopy("PaymentSummaryType", "PaymentSummaryType"),
    vCopy("AmendmentIndicator", "AmendmentCode"),
    vMoney("ExemptForeignEmploymentIncomeAmt", "ExemptForeignEmploymentIncomeAmt"),
    vMoney("ReportableEmployerSuperContributionsAmt", "ReportableEmployerSuperContributionsAmt"),
    vMoney("UnionAndProfessionalFees", "UnionAndProfessionalFees"),
    vMoney("WorkplaceGivingAmt", "WorkplaceGivingAmt"),
    // Set by the income type rule of the pre-fill pass.
    vComputed(TValueKind::String, "DeductibleUPPAmt"),
    vComputed(TValueKind::String, "NoteBold"),
    vComputed(TValueKind::String, "NoteMessage"),
};

// A pension or annuity summary shows its deductible amount alone.
const char* const PensionCleared[] = {
    "TotalAllowancesAmt", "LumpSumA", "LumpSumAtype", "LumpSumB", "LumpSumD", "LumpSumE", "CDEPPaymentAmt",
    "ExemptForeignEmploymentIncomeAmt", "OtherIncome", "ReportedFringeBenefits",
    "ReportableEmployerSuperContributionsAmt", "UnionAndProfessionalFees", "WorkplaceGivingAmt",
};
// LoadAll writes this lead and the message as two separate values, and sets or clears them
// together.
const QString NoteBold = QStringLiteral("*Note: ");
// The twelve leading spaces are part of the value and go into the item as they stand.
const QString NoteMessage = QStringLiteral("            This information cannot be pre-filled directly into your tax "
                                           "return. You should consult your records or your payer for details "
                                           "relating to this amount.");

// Both DINB loads start from this id and list name, so they differ in the entries they keep and in
// what they do after filling, not in their source.
const QString DINBId = QStringLiteral("DINB");
const QString DINBList = QStringLiteral("IndividualNonBusinessPaymentSummary");

// Adds one item for each downloaded entry, skipping none. The value table fills the item first,
// then the income type decides which of those values stay and whether the note appears.
void LoadAll(TQarnSection& self)
{
    // No value here means there is nothing to load and the function stops. An empty list is a
    // different case: it passes this test and the loop simply runs zero times.
    const std::optional<QList<TModelPrefillItem>> entries = StartDownloadedList(self, DINBId, DINBList);
    if (!entries)
        return;
    for (const TModelPrefillItem& entry : *entries) {
        TQarnSection& item = self.AsCollection()->Add();
        // The fill has to come before the income type rule. A type "P" entry with a LumpSumA of
        // 500 first gets that amount and then has it cleared below; in the reverse order the 500
        // would come back.
        FillDownloadedValues(item, entry);
        const auto type = entry.constFind(QStringLiteral("IncomeType"));
        // The end test comes first because an end iterator must not be dereferenced. An entry
        // without an income type is handled like one of another type than "P".
        if (type == entry.constEnd() || *type != QLatin1String("P")) {
            // Other types keep the amounts the table filled; just the deductible amount is cleared
            // and the note set. The continue keeps them away from the pension clearing below.
            item.StringValue("DeductibleUPPAmt").Clear();
            item.StringValue("NoteBold").SetValue(NoteBold);
            item.StringValue("NoteMessage").SetValue(NoteMessage);
            continue;
        }
        // The names are those of the item's values, not the keys of the entry: the value is
        // LumpSumAtype while the downloaded key is LumpSumAType. Gross payment, tax paid, payer
        // and period dates aren't in the list and stay as filled.
        for (const char* name : PensionCleared)
            item.StringValue(name).Clear();
        // DINBValues declares this value as computed, without a key into the entry, so the general
        // fill has no source for it and it is copied here.
        SetDownloadedMoney(item, "DeductibleUPPAmt", entry, "DeductibleUPPAmt");
        // A "P" item carries no note, so both parts are cleared together.
        item.StringValue("NoteBold").Clear();
        item.StringValue("NoteMessage").Clear();
    }
}

// Salary and wages summaries with other income: what the return cannot take.
void LoadInfoOnly(TQarnSection& self)
{
    // Same start as in LoadAll; without a list the function returns before adding an item.
    const std::optional<QList<TModelPrefillItem>> entries = StartDownloadedList(self, DINBId, DINBList);
    if (!entries)
        return;
    for (const TModelPrefillItem& entry : *entries) {
        // Receives the amount from DownloadedAmount. It is looked at after that call has returned
        // true, so an entry without a usable amount is skipped whatever its income type.
        double otherIncome = 0;
        // Both conditions must hold. Type "S" with other income of 250 is kept; "S" with 0 or a
        // negative amount is skipped, and so is "P" with 250. A missing income type needs no test
        // of its own, because value() returns a default that doesn't equal "S". Kept entries get
        // the table's values alone: the deductible amount and note rule of LoadAll isn't applied
        // here.
        if (DownloadedAmount(entry, "OtherIncome", otherIncome) && otherIncome > 0 &&
            entry.value(QStringLiteral("IncomeType")) == QLatin1String("S"))
            FillDownloadedValues(self.AsCollection()->Add(), entry);
    }
}

// The flag chooses between two filters over the same downloaded list: all entries for the full
// load, or just type "S" entries with positive other income for the information-only load. The tag
// map isn't used.
void LoadDINB(TQarnSection& self, const TZltTagMap*, bool isInfoOnly)
{
    if (isInfoOnly)
        LoadInfoOnly(self);
    else
        LoadAll(self);
}

// Business and personal services ----------------------------------------------------

const QString BusinessList = QStringLiteral("BusinessAndPersonalServiceIncomePaymentSummary");

// In each downloaded row the first name is the value in the item and the second the key in the
// downloaded entry. They often differ: PayerACA is read from PayerCAC and TotalAmtTaxPayed from
// TotalAmtTaxPaid. Correcting the spelling on one side alone would change either the output name
// or the key that is looked up.
const TValueDesc DBUSValues[] = {
    vDownloadedDate("PaymentDate", "PaymentDate"),
    vDownloadedDate("PaymentStartDate", "PaymentPeriodStartDate"),
    vDownloadedDate("PaymentEndDate", "PaymentPeriodEndDate"),
    vNotLoaded(TValueKind::String, "WithholdingRate"),
    vMoney("GrossPaymentAmt", "GrossPaymentAmt"),
    vCopy("PaymentSummaryType", "PaymentSummaryType"),
    vCopy("PayerABN", "PayerABN"),
    vCopy("PayerACA", "PayerCAC"),
    vCopy("PayerName", "PayerName"),
    vCopy("AmendmentIndicator", "AmendmentCode"),
    vMoney("TotalAmtTaxPayed", "TotalAmtTaxPaid"),
};

// Reads the same list as DBUSValues but names the period dates differently: PaymentPeriodStartDate
// here is PaymentStartDate there, both from the key PaymentPeriodStartDate. PaymentType exists in
// this table alone and is taken with zero padding.
const TValueDesc DLHOValues[] = {
    vDownloaded(TValueKind::String, "PaymentType", TDownload::ZeroPadded, "PaymentType"),
    vMoney("GrossPaymentAmt", "GrossPaymentAmt"),
    vCopy("PaymentSummaryType", "PaymentSummaryType"),
    vCopy("PayerABN", "PayerABN"),
    vCopy("PayerACA", "PayerCAC"),
    vCopy("PayerName", "PayerName"),
    vCopy("AmendmentIndicator", "AmendmentCode"),
    vMoney("TotalAmtTaxPayed", "TotalAmtTaxPaid"),
    vDownloadedDate("PaymentPeriodStartDate", "PaymentPeriodStartDate"),
    vDownloadedDate("PaymentPeriodEndDate", "PaymentPeriodEndDate"),
};

// DBUS and DLHO use one list name, so the id passed here is what tells the two loads apart. The
// information-only flag is ignored, unlike in LoadDINB and LoadFEI.
void LoadDBUS(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadDownloadedCollection(self, QStringLiteral("DBUS"), BusinessList);
}

// Differs from LoadDBUS in the id alone; a change to the shared list name reaches both.
void LoadDLHO(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadDownloadedCollection(self, QStringLiteral("DLHO"), BusinessList);
}

// Employment termination and super income streams ----------------------------------

const TValueDesc EmploymentTerminationValues[] = {
    vDownloadedDate("LastUpdatedTimestamp", "LastUpdatedTimestamp"),
    vDownloaded(TValueKind::String, "PayerName", TDownload::Cut, "PayerName", 76),
    vCopy("PayerABN", "PayerABN"),
    vCopy("PayerCAC", "PayerCAC"),
    vDownloadedDate("PaymentDate", "PaymentDate"),
    vMoney("TaxWithheld", "TotalAmtTaxPaid"),
    vMoney("TaxableComponent", "TaxableComponent"),
    vMoney("TaxFreeComponent", "TaxFreeComponent"),
    vDownloaded(TValueKind::String, "ETPCode", TDownload::CopyOrEmpty, "EarlyTermPaymentCode"),
    vCopy("AmendmentIndicator", "AmendmentCode"),
};

// The element names don't match the downloaded keys: TaxedElement comes from TaxableComponent,
// UntaxedElement from TaxableComponentUntaxed. The payer name is cut with a limit of 76, as for
// termination payments, where DINB uses 36.
const TValueDesc SuperIncomeStreamValues[] = {
    vDownloadedDate("LastUpdatedTimestamp", "LastUpdatedTimestamp"),
    vDownloaded(TValueKind::String, "PayerName", TDownload::Cut, "PayerName", 76),
    vCopy("PayerABN", "PayerABN"),
    vMoney("TaxWithheld", "TotalAmtTaxPaid"),
    vMoney("TaxedElement", "TaxableComponent"),
    vMoney("UntaxedElement", "TaxableComponentUntaxed"),
    vMoney("TaxFreeComponent", "TaxFreeComponent"),
    vMoney("TaxOffsetAmount", "TaxableOffsetAmt"),
    vMoney("LumpSumTaxedElement", "LumpSumArrearsTaxed"),
    vMoney("LumpSumUntaxedElement", "LumpSumArrearsUntaxed"),
    vMoney("LumpSumTaxFreeComponent", "LumpSumArrearsTaxFree"),
    vDownloaded(TValueKind::String, "PayerCAC", TDownload::CopyOrEmpty, "PayerCAC"),
    vDownloadedDate("PaymentPeriodStartDate", "PaymentPeriodStartDate"),
    vDownloadedDate("PaymentPeriodEndDate", "PaymentPeriodEndDate"),
    vCopy("AmendmentIndicator", "AmendmentCode"),
};

// The id and list name are the whole difference from the other plain loads; the mapping of values
// is left to EmploymentTerminationValues.
void LoadEmploymentTermination(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadDownloadedCollection(self, QStringLiteral("EMP"), QStringLiteral("EmploymentTerminationPaymentSummary"));
}

// The id "PEN" and the list name belong together: changing one without the other would ask for a
// different combination of downloaded data.
void LoadSuperIncomeStream(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadDownloadedCollection(self, QStringLiteral("PEN"), QStringLiteral("NonGovtSuperPensionPaymentSummary"));
}

// Foreign employment income ----------------------------------------------------------

const TValueDesc FEIValues[] = {
    vDownloadedDate("LastUpdatedTimestamp", "LastUpdatedTimestamp"),
    vCopy("PayerName", "PayerName"),
    vCopy("PayerABN", "PayerABN"),
    vCopy("Branch", "PayerCAC"),
    vDownloadedDate("PaymentStartDate", "PaymentPeriodStartDate"),
    vDownloadedDate("PaymentEndDate", "PaymentPeriodEndDate"),
    vCopy("PaymentType", "PaymentSummaryType"),
    vMoney("GrossPaymentAmt", "GrossPaymentAmt"),
    vComputed(TValueKind::String, "GrossPaymentItem"),
    vMoney("ForeignTaxPaidAmt", "ForeignTaxWithheldAmt"),
    vComputed(TValueKind::String, "ForeignTaxPaidItem"),
    vMoney("LumpSumAAmt", "LumpSumA"),
    vComputed(TValueKind::String, "LumpSumAItem"),
    vCopy("LumpSumATypeAmt", "LumpSumAType"),
    vComputed(TValueKind::String, "LumpSumATypeItem"),
    vMoney("LumpSumDAmt", "LumpSumD"),
    vComputed(TValueKind::String, "LumpSumDItem"),
    vMoney("LumpSumEAmt", "LumpSumE"),
    vComputed(TValueKind::String, "LumpSumEItem"),
    vMoney("ReportableFringeBenefitAmt", "ReportableFringeBenefitsAmt"),
    vComputed(TValueKind::String, "ReportableFringeBenefitItem"),
    vMoney("ReportableEmployerSuperContribAmt", "ReportableEmployerSuperContributionsAmt"),
    vComputed(TValueKind::String, "ReportableEmployerSuperContribItem"),
    vDownloaded(TValueKind::String, "UnionOrProfAssocFeesAmt", TDownload::EmptyText, nullptr),
    vDownloaded(TValueKind::String, "UnionOrProfAssocFeesItem", TDownload::EmptyText, nullptr),
    vDownloaded(TValueKind::String, "WorkplaceGivingAmt", TDownload::EmptyText, nullptr),
    vDownloaded(TValueKind::String, "WorkplaceGivingItem", TDownload::EmptyText, nullptr),
    vMoney("TotalAusTaxWithheldAmt", "AustralianTaxWithheldAmt"),
    vComputed(TValueKind::String, "TotalAusTaxWithheldItem"),
    vComputed(TValueKind::String, "IncomeTypeJText"),
    vComputed(TValueKind::String, "IncomeTypeJKVOText"),
    vComputed(TValueKind::String, "IncomeTypeFText"),
    vCopy("AmendmentIndicator", "AmendmentCode"),
    vComputed(TValueKind::String, "IncomeTypeNoteHeader"),
    vCopy("IncomeType", "IncomeType"),
};

// The return items where each amount belongs, by income type F and J.
struct TFEILabel {
    // Must equal a value name in FEIValues, since LoadFEI uses it to find the value it writes.
    const char* Name;
    // Text for income type F; an empty string is still written to the value.
    const char* F;
    // Text for income type J, where an asterisk stands in place of item numbers.
    const char* J;
};
// The chosen column is written to every value named here, for each item. For type F, LumpSumAItem
// becomes "3 & 20" and the note header is empty; for type J, LumpSumAItem becomes "*" and the
// header "* Note:", which the asterisks refer to. A new "Item" value in FEIValues needs a row
// here, or LoadFEI leaves it unset.
const TFEILabel FEILabels[] = {
    {"GrossPaymentItem", "1 & 20", "*"},
    {"ForeignTaxPaidItem", "20", "*"},
    {"LumpSumAItem", "3 & 20", "*"},
    {"LumpSumATypeItem", "3", "*"},
    {"LumpSumDItem", "", ""},
    {"LumpSumEItem", "24 & 20", "*"},
    {"ReportableFringeBenefitItem", "IT1", "*"},
    {"ReportableEmployerSuperContribItem", "IT2", "*"},
    {"TotalAusTaxWithheldItem", "1", "*"},
    {"IncomeTypeJKVOText", "", ""},
    {"IncomeTypeNoteHeader", "", "* Note:"},
};
// Goes with the union fee and workplace giving rows of FEIValues, which are declared as empty text
// and so have no downloaded amount to show. Written for type F alone.
const QString FText = QStringLiteral(
    "Amounts for Union or professional fees and Workplace giving are not shown. If your employer issued payment "
    "summary shows either of these amounts, you must complete D5 - Other work-related expenses or D9 - Gifts or "
    "donations to claim these amounts.");

// Built by a function because the web address comes from a call and can't be part of a literal.
// The result contains bold markup around the address, so whatever displays it has to interpret
// that markup.
QString JText()
{
    return QStringLiteral("This information is about income you earned for performing work or services in the Joint "
                          "Petroleum Development Area. This income cannot be pre-filled directly into your tax "
                          "return. For assistance on how to complete your tax return go to <b>") +
           AgencyWebAddress() +
           QStringLiteral("</b> and enter 'Joint Petroleum Development Area instructions' in the 'Search box' at "
                          "the top of the page.");
}

// Keeps entries of income type J in both modes and type F in the full load alone, then adds to
// each kept item the labels and the text of its type.
void LoadFEI(TQarnSection& self, const TZltTagMap*, bool infoOnly)
{
    const std::optional<QList<TModelPrefillItem>> entries =
        StartDownloadedList(self, QStringLiteral("FEI"), QStringLiteral("ForeignEmploymentIncomePaymentSummary"), true);
    if (!entries)
        return;
    for (const TModelPrefillItem& entry : *entries) {
        const auto type = entry.constFind(QStringLiteral("IncomeType"));
        // An entry without an income type has no label column, so it is dropped before the
        // iterator is read.
        if (type == entry.constEnd())
            continue;
        const bool joint = *type == QLatin1String("J");
        // With infoOnly false, F and J pass and other types are skipped; with infoOnly true, J
        // alone passes. The filter stands before Add, so a skipped entry leaves no blank item in
        // the collection.
        if (!joint && (infoOnly || *type != QLatin1String("F")))
            continue;
        TQarnSection& item = self.AsCollection()->Add();
        FillDownloadedValues(item, entry);
        // Past the filter the type can be just F or J, so a single flag is enough to pick the
        // column.
        for (const TFEILabel& label : FEILabels)
            item.StringValue(label.Name).SetValue(QString::fromLatin1(joint ? label.J : label.F));
        // Both texts are written each time and exactly one gets content: type J leaves the F text
        // empty, and type F the J text.
        item.StringValue("IncomeTypeFText").SetValue(joint ? QString() : FText);
        item.StringValue("IncomeTypeJText").SetValue(joint ? JText() : QString());
    }
}

// Taxable payments reported -----------------------------------------------------------

const TValueDesc TPARValues[] = {
    vCopy("PayerABN", "ReportedPayerABN"),
    vCopy("PayerName", "PayerName"),
    vCopy("DerivedPayeeABN", "MatchedPayeeABN"),
    vCopy("AmendmentCode", "AmendmentCode"),
    vMoney("GrossAmt", "GrossAmt"),
    vMoney("TaxWitheldAmt", "TaxWitheldAmt"),
    vMoney("TotalGSTAmt", "TotalGSTAmt"),
    vDownloadedDate("LastUpdatedTimestamp", "LastUpdatedTimestamp"),
};

// The flag is ignored here as well, so the same id and list are asked for in either mode.
void LoadTPAR(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadDownloadedCollection(self, QStringLiteral("TPAR"), QStringLiteral("TaxablePayments"));
}

// Each line ties the shared download date values, the item's own value table and its load function
// to one section name. That name forms the Item and Collection classes registered below, so
// FEIData leads to FEIDataItem and FEIDataCollection although its table is called FEIValues.
QARN_DOWNLOADED_SECTION(DINB, DownloadedDateValues, DINBValues, LoadDINB)
QARN_DOWNLOADED_SECTION(DBUS, DownloadedDateValues, DBUSValues, LoadDBUS)
QARN_DOWNLOADED_SECTION(DLHO, DownloadedDateValues, DLHOValues, LoadDLHO)
QARN_DOWNLOADED_SECTION(EmploymentTermination, DownloadedDateValues, EmploymentTerminationValues, LoadEmploymentTermination)
QARN_DOWNLOADED_SECTION(SuperIncomeStream, DownloadedDateValues, SuperIncomeStreamValues, LoadSuperIncomeStream)
QARN_DOWNLOADED_SECTION(FEIData, DownloadedDateValues, FEIValues, LoadFEI)
QARN_DOWNLOADED_SECTION(TPARSummary, DownloadedDateValues, TPARValues, LoadTPAR)

} // namespace QarnDataPaymentSummariesUnit

// Every section is registered twice, as item and as collection. A new section needs its macro line
// above and both registrations here.
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::DINBItem);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::DINBCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::DBUSItem);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::DBUSCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::DLHOItem);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::DLHOCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::EmploymentTerminationItem);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::EmploymentTerminationCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::SuperIncomeStreamItem);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::SuperIncomeStreamCollection);
// Uses the section name from the macro line, FEIData, and not the shorter FEI of the table and
// load function.
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::FEIDataItem);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::FEIDataCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::TPARSummaryItem);
QARN_REGISTER_MODEL_CLASS(QarnDataPaymentSummariesUnit::TPARSummaryCollection);
