// The remaining downloaded data of the snapshot in print-ready form: government payments,
// study and training loan balances, last year's deductions, carried-forward capital
// losses, interest imposed or paid by the KVO, health insurance rebates and PAYG
// instalments.
#include "model/ModelPrefill.h"
#include "model/QarnSection.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"

namespace QarnDataGovernmentPaymentsUnit {

// Government payments -----------------------------------------------------------------

const TValueDesc CLValues[] = {
    vCopy("BenefitTypeCode", "BenefitTypeCode"),
    vCopy("BenefitTypeDescription", "BenefitTypeDescription"),
    // "IT3" as it stands, any other label after a "Q".
    vComputed(TValueKind::String, "TaxReturnLabel"),
    vCopy("GroupTypeCode", "GroupTypeCode"),
    vDownloadedDate("PaymentPeriodStartDate", "PaymentPeriodStartDate"),
    vDownloadedDate("PaymentPeriodEndDate", "PaymentPeriodEndDate"),
    vMoney("RemoteAreaAllowanceAmt", "RemoteAreaAllowanceAmt"),
    vMoney("TaxableIncomeAmt", "TaxableIncomeAmt"),
    vMoney("TaxExemptAmt", "TaxExemptAmt"),
    vMoney("TaxWithheldAmt", "TaxWithheldAmt"),
};
// The one label shown without the "Q" in front. The comparisons with it are case-sensitive and
// take the whole text, so "it3" would be treated like any other label and get the prefix.
const QString IT3 = QStringLiteral("IT3");

// What the return cannot take from a government payment summary.
bool InformationOnly(const TModelPrefillItem& entry)
{
    // An absent label and a label stored as empty text both come out empty here, so noLabel covers
    // the two cases alike.
    const QString label = entry.value(QStringLiteral("TaxReturnLabel"));
    const bool noLabel = label.isEmpty();
    // One true test is enough. The remote area allowance counts by its mere presence, even at
    // zero, while the other three need an amount above zero. With label "A" and an exempt amount
    // of 100 the entry is information only; with label "IT3" the same amount does not make it so.
    return entry.contains(QStringLiteral("RemoteAreaAllowanceAmt")) ||
           (DownloadedAmountAboveZero(entry, "TaxExemptAmt") && label != IT3) ||
           (noLabel && DownloadedAmountAboveZero(entry, "TaxableIncomeAmt")) ||
           (noLabel && DownloadedAmountAboveZero(entry, "TaxWithheldAmt"));
}

// With isInfoOnly false each entry becomes an item, including those InformationOnly would pick;
// with true only the picked ones do. The two calls therefore give overlapping lists, not a split
// of the entries into two halves.
void LoadCL(TQarnSection& self, const TZltTagMap*, bool isInfoOnly)
{
    const std::optional<QList<TModelPrefillItem>> entries =
        StartDownloadedList(self, QStringLiteral("CL"), QStringLiteral("GovtPaymentSummary"));
    if (!entries)
        return;
    for (const TModelPrefillItem& entry : *entries) {
        // The filter has to run before Add, otherwise a skipped entry would leave an empty item in
        // the collection.
        if (isInfoOnly && !InformationOnly(entry))
            continue;
        TQarnSection& item = self.AsCollection()->Add();
        FillDownloadedValues(item, entry);
        // The label has no source in CLValues, so it is worked out here after the table-driven
        // values are in place.
        TQarnStringField& label = item.StringValue("TaxReturnLabel");
        // Looked up with constFind and not value, so that an absent label can clear the field
        // instead of printing a lone "Q". A label "1" becomes "Q1", and "IT3" stays "IT3".
        const auto at = entry.constFind(QStringLiteral("TaxReturnLabel"));
        if (at == entry.constEnd())
            label.Clear();
        else
            label.SetValue(*at == IT3 ? *at : QStringLiteral("Q") + *at);
    }
}

// Single records ----------------------------------------------------------------------

const TValueDesc HELPValues[] = {
    vMoney("HELPBalance", "HECSBalance"),
    vMoney("SFSSBalance", "HESLBalance"),
    vMoney("TSLBalance", "TSLBalance"),
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};

// In each row the first name is the field of the section and the second the key in the downloaded
// record. They differ in two rows: the self-education claim type is read from an action code, and
// FMISDeductions from ForestryManagedInvestmentSchemeAmt. Of the rows without a source, LoadRecord
// itself writes only DateDownloaded.
const TValueDesc DeductionsValues[] = {
    vMoney("WorkRelatedCarExpenses", "WorkRelatedCarExpenses"),
    vCopy("WorkRelatedCarExpenseActionCode", "WorkRelatedCarExpenseActionCode"),
    vMoney("WorkRelatedTravelExpenses", "WorkRelatedTravelExpenses"),
    vMoney("WorkRelatedClothingCleaningExpenses", "WorkRelatedClothingCleaningExpenses"),
    vCopy("WorkRelatedClothingCleaningExpenseActionCode", "WorkRelatedClothingCleaningExpenseActionCode"),
    vMoney("WorkRelatedSelfEducationExpenses", "WorkRelatedSelfEducationExpenses"),
    vCopy("WorkRelatedSelfEducationExpensesClaimType", "WorkRelatedSelfEducationExpensesActionCode"),
    vMoney("OtherWorkRelatedExpenses", "OtherWorkRelatedExpenses"),
    vMoney("LowValuePoolDeduction", "LowValuePoolDeduction"),
    vMoney("InterestDeduction", "InterestDeduction"),
    vMoney("DividendDeduction", "DividendDeduction"),
    vMoney("GiftOrDonations", "GiftOrDonations"),
    vNotLoaded(TValueKind::String, "AustPensionUPPDeductibleAmt"),
    vMoney("TaxAffairManagementCost", "TaxAffairManagementCost"),
    vNotLoaded(TValueKind::String, "AustFilmIndustryIncentives"),
    vMoney("ForeignPensionUPPDeductibleAmt", "ForeignPensionUPPDeductibleAmt"),
    vMoney("ProjectPoolDeduction", "ProjectPoolDeduction"),
    vMoney("OtherDeductions", "OtherDeductions"),
    vMoney("OtherDeductionsElectionExpenses", "OtherDeductionsElectionExpenses"),
    vMoney("NonEmployerSponsoredSuper", "NonEmployerSponsoredSuper"),
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
    vMoney("FMISDeductions", "ForestryManagedInvestmentSchemeAmt"),
};

// The record's values, then the date; nothing changes without the record.
void LoadRecord(TQarnSection& self, const QString& id, const QString& path)
{
    // The id names the downloaded message and the path the record inside it. A section that uses
    // this helper must have a DateDownloaded value in its table, because the last step writes to
    // it by name.
    const std::optional<TModelPrefillItem> record = DownloadedRecord(id, path);
    if (!record)
        return;
    FillDownloadedValues(self, *record);
    // The date is looked up by the message id, not taken from the record. It comes after the check
    // above, so a missing record leaves the earlier date together with the earlier values.
    LoadDateDownloaded(self.DateTimeValue("DateDownloaded"), id);
}

// The tag map and the flag are unnamed because this loader needs neither; they stay in the
// signature so that it matches the other loaders put into class descriptors.
void LoadHELP(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadRecord(self, QStringLiteral("HELP"), QStringLiteral("HELP"));
}

void LoadDeductions(TQarnSection& self, const TZltTagMap*, bool)
{
    // The record lies one level down, under PriorYearData. LoadCarryForward reads a PriorYearData
    // too, but from the message "PERSONAL", so the two ids must not be mixed up.
    LoadRecord(self, QStringLiteral("DED"), QStringLiteral("PriorYearData/Deductions"));
}

// Neither row names a source, so LoadCarryForward has to write both values itself.
const TValueDesc CarryForwardValues[] = {
    vComputed(TValueKind::String, "PriorYearCapitalLosses"),
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};

// Takes a single amount out of a larger record, which is why it does not go through LoadRecord.
// Without the record or without the amount both fields keep what they had.
void LoadCarryForward(TQarnSection& self, const TZltTagMap*, bool)
{
    const QString id = QStringLiteral("PERSONAL");
    const std::optional<TModelPrefillItem> prior = DownloadedRecord(id, QStringLiteral("PriorYearData"));
    const QString losses = QStringLiteral("CGTLossesCarryForward");
    // The record must be tested first: the second half reads through the optional and is reached
    // only when it holds something.
    if (!prior || !prior->contains(losses))
        return;
    // The dollar sign is put in front of the formatted text, so the stored value is a text for
    // printing and not a number to calculate with.
    self.StringValue("PriorYearCapitalLosses").SetValue(QLatin1Char('$') + DownloadedMoney(prior->value(losses)));
    // An empty download date clears the field, so that a date from an earlier load does not stand
    // beside the new amount.
    if (ModelPrefill().LastDownloaded(id).isEmpty())
        self.DateTimeValue("DateDownloaded").Clear();
    else
        LoadDateDownloaded(self.DateTimeValue("DateDownloaded"), id);
}

// Interest imposed or paid by the KVO ------------------------------------------------

const TValueDesc KVOImposedValues[] = {
    vComputed(TValueKind::String, "IEPAmount"),
    vComputed(TValueKind::String, "IOPAmount"),
    vComputed(TValueKind::String, "DRIAmount"),
    vComputed(TValueKind::String, "GICSICLPICreditAmount"),
    vComputed(TValueKind::String, "GICSICLPIDebitAmount"),
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
    vComputed(TValueKind::String, "ExclusionReasonCode"),
    vComputed(TValueKind::String, "MemoText"),
};

// Put into both paragraphs of Explanation through %1, so the two always name the same year.
const QString Years = QStringLiteral("2014 \u2013 2015");
// Two line ends make one blank line, used between headings, paragraphs and the lead text of the
// memo.
const QString Break = QStringLiteral("\r\n\r\n");

// The leading blank is needed because LeadText appends this directly after a full stop.
QString KnownIssues()
{
    return QStringLiteral(" For more information go to <b>") + AgencyWebAddress() +
           QStringLiteral("/qarnprefilling</b> - Known issues heading.");
}

// Each arg call belongs only to the literal right before it, since a member call binds tighter
// than +. A paragraph with its own %1 therefore needs its own arg. The web address is joined on
// outside these calls, so a percent sign in it could not be taken for a place marker.
QString Explanation()
{
    return QStringLiteral("<b>Total net assessable interest income</b>") + Break +
           QStringLiteral("This amount relates to interest imposed by the KVO that has been reimbursed or remitted, "
                          "and other transactions. If these amounts relate to interest for which you claimed, or "
                          "can claim, a tax deduction in %1 or an earlier year, you must include these amounts at "
                          "item <b>24</b> \u2013 Other income.")
               .arg(Years) +
           Break + QStringLiteral("<b>Total net deductible interest expenses</b>") + Break +
           QStringLiteral("These amounts relate to interest imposed by the KVO. As these amounts were imposed in the "
                          "%1 year, you may be able to claim them at item <b>D10</b> \u2013 Cost of managing tax "
                          "affairs.")
               .arg(Years) +
           Break +
           QStringLiteral("For more information about how these amounts are calculated and scenarios where your "
                          "circumstances may require consideration, go to <b>") +
           AgencyWebAddress() + QStringLiteral("/qarnprefilling</b> - Known issues heading.");
}

// The lead text of an exclusion code; empty for a code without one.
QString LeadText(const QString& code)
{
    QString lead;
    // X stands for late lodgement, Y for a release because of hardship and Z for both together.
    // The match is exact; another code returns at once with an empty text and without the closing
    // sentence.
    if (code == QLatin1String("X"))
        lead = QStringLiteral("Our records indicate that you lodged your prior-year returns late. As a result you "
                              "will need to check your statement of account to determine the amount to be reported "
                              "at item <b>24</b> \u2013 Other income  and item <b>D10</b> \u2013 Cost of managing "
                              "tax affairs.");
    else if (code == QLatin1String("Y"))
        lead = QStringLiteral("Our records indicate that you have been released from paying an amount of interest "
                              "due to hardship. As a result you will need to check your statement of account to "
                              "determine the amount to be reported at item <b>24</b> \u2013 Other income and item "
                              "<b>D10</b> \u2013 Cost of managing tax affairs.");
    else if (code == QLatin1String("Z"))
        lead = QStringLiteral("Our records indicate that you lodged your prior-year returns late and have been "
                              "released from paying an amount of interest due to hardship. As a result you will "
                              "need to check your statement of account to determine the amount to be reported at "
                              "item <b>24</b> \u2013 Other income and <b>D10</b> \u2013 Cost of managing tax "
                              "affairs.");
    else
        return QString();
    return lead + KnownIssues();
}

// Works in three steps: the three single amounts, then the credit and debit totals with the memo,
// which depend on the exclusion code, and last the date. Nothing is touched when the record is
// absent.
void LoadKVOImposed(TQarnSection& self, const TZltTagMap*, bool)
{
    const QString id = QStringLiteral("TORI");
    const std::optional<TModelPrefillItem> record = DownloadedRecord(id, QStringLiteral("KVOImposed"));
    if (!record)
        return;
    // The section's field and the record's key have the same name for these three, so one name
    // serves for both.
    for (const char* name : {"IEPAmount", "IOPAmount", "DRIAmount"}) {
        double value = 0;
        // The amount is only compared once it has been read, as the && order ensures. Zero is
        // kept, so 0 is shown, while -5 or an absent amount clears the field.
        if (DownloadedAmount(*record, name, value) && value >= 0)
            SetDownloadedMoney(self, name, *record, name);
        else
            self.StringValue(name).Clear();
    }
    const QString code = record->value(QStringLiteral("ExclusionReasonCode"));
    // A code that is not empty takes this branch, even one for which LeadText has no text. The
    // totals are then replaced by a star, and the memo tells the reader what to do.
    if (!code.isEmpty()) {
        self.StringValue("GICSICLPICreditAmount").SetValue(QStringLiteral("*"));
        self.StringValue("GICSICLPIDebitAmount").SetValue(QStringLiteral("*"));
        self.StringValue("ExclusionReasonCode").SetValue(code);
        // For a code without a lead the memo starts with the blank line and goes straight on to
        // the explanation.
        self.StringValue("MemoText").SetValue(LeadText(code) + Break + Explanation());
    } else {
        // These two totals are passed on without the sign test used for the three amounts above.
        SetDownloadedMoney(self, "GICSICLPICreditAmount", *record, "GICSICLPICreditAmount");
        SetDownloadedMoney(self, "GICSICLPIDebitAmount", *record, "GICSICLPIDebitAmount");
        // Clears a code left by an earlier load, which would otherwise contradict the amounts just
        // set.
        self.StringValue("ExclusionReasonCode").Clear();
        self.StringValue("MemoText").SetValue(Explanation());
    }
    LoadDateDownloaded(self.DateTimeValue("DateDownloaded"), id);
}

// Private health insurance rebates ---------------------------------------------------

const TValueDesc PrivHealthInsValues[] = {
    vCopy("HealthFundID", "FundDetails/FundCode"),
    vCopy("HealthFundName", "FundDetails/FundName"),
    vCopy("MShipNo", "FundDetails/MembershipNumber"),
    vComputed(TValueKind::String, "YourRebatableComponent"),
    vComputed(TValueKind::String, "RebateReceived"),
    vCopy("BenefitCode", "BenefitCode"),
};

// "0.00" of the amount, a zero read as the entered-zero marker; a text that is no number
// as it stands.
void SetPlainAmount(TQarnSection& item, const char* name, const TModelPrefillItem& entry, const char* path)
{
    // Three cases in a fixed order: an absent key clears the field, a text that does not convert
    // is kept unchanged, and a number is reformatted. So "12.5" becomes "12.50" and "n/a" stays
    // "n/a". The absent case must come first, since the other two read through the iterator.
    TQarnStringField& value = item.StringValue(name);
    const auto at = entry.constFind(QLatin1String(path));
    double amount = 0;
    if (at == entry.constEnd())
        value.Clear();
    else if (!TryStrToFloat(*at, amount))
        value.SetValue(*at);
    else
        value.SetValue(FormatFloat(QStringLiteral("0.00"), GetDouble(amount)));
}

// Each rebate entry becomes an item, without a filter. The fund details come from the table, the
// two amounts from SetPlainAmount.
void LoadPrivHealthIns(TQarnSection& self, const TZltTagMap*, bool)
{
    const std::optional<QList<TModelPrefillItem>> entries =
        StartDownloadedList(self, QStringLiteral("PHI"), QStringLiteral("PHIRebates"));
    if (!entries)
        return;
    for (const TModelPrefillItem& entry : *entries) {
        TQarnSection& item = self.AsCollection()->Add();
        FillDownloadedValues(item, entry);
        SetPlainAmount(item, "YourRebatableComponent", entry, "YourRebatableComponent");
        // The key in the entry differs from the field name here, unlike the line above.
        SetPlainAmount(item, "RebateReceived", entry, "RebatesReceivedAmt");
    }
}

// PAYG instalments ------------------------------------------------------------------

const TValueDesc PAYGValues[] = {
    vComputed(TValueKind::String, "TotalNetDebit"),
    vComputed(TValueKind::String, "Quarter1"),
    vComputed(TValueKind::String, "Quarter2"),
    vComputed(TValueKind::String, "Quarter3"),
    vComputed(TValueKind::String, "Quarter4"),
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};

// Works the other way round from the loaders above: defaults are written first and then replaced
// by what was downloaded. Without a record the section therefore shows an empty total and four
// quarters of "0.00", not the values of an earlier load.
void LoadPAYG(TQarnSection& self, const TZltTagMap*, bool)
{
    const QString id = QStringLiteral("PAYG");
    // Never null: 0 when the date does not read.
    TDateTime downloaded = 0;
    self.DateTimeValue("DateDownloaded").SetValue(DownloadedOn(id, downloaded) ? downloaded : 0);
    self.StringValue("TotalNetDebit").SetValue(QString());
    for (const char* quarter : {"Quarter1", "Quarter2", "Quarter3", "Quarter4"})
        self.StringValue(quarter).SetValue(QStringLiteral("0.00"));
    // This has to follow the defaults, because a missing record ends the method here.
    const std::optional<TModelPrefillItem> record = DownloadedRecord(id, QStringLiteral("PAYGInstalments"));
    if (!record)
        return;
    for (const char* name : {"TotalNetDebit", "Quarter1", "Quarter2", "Quarter3", "Quarter4"}) {
        const auto at = record->constFind(QLatin1String(name));
        // An absent or empty amount leaves the default in place: a record with only Quarter1
        // filled keeps "0.00" in the other three quarters.
        if (at != record->constEnd() && !at->isEmpty())
            self.StringValue(name).SetValue(DownloadedMoney(*at));
    }
}

// CountOf takes the number of rows from the table, so a row can be added without changing a count
// here.
const TClassDesc HELP = {"THELPSFSSDetails", TShape::Section, HELPValues, CountOf(HELPValues), nullptr, {},
                         {nullptr, LoadHELP}, nullptr};
const TClassDesc Deductions = {"TDeductionsDetails", TShape::Section, DeductionsValues, CountOf(DeductionsValues),
                               nullptr, {}, {nullptr, LoadDeductions}, nullptr};
// The loader stands in the first place of the braces here, while the other four sections defined
// here have a nullptr there and their loader second.
const TClassDesc CarryForward = {"TCarryForwardCapitalLosses", TShape::Section, CarryForwardValues,
                                 CountOf(CarryForwardValues), nullptr, {}, {LoadCarryForward}, nullptr};
const TClassDesc KVOImposed = {"TKVOImposed", TShape::Section, KVOImposedValues, CountOf(KVOImposedValues), nullptr,
                               {}, {nullptr, LoadKVOImposed}, nullptr};
const TClassDesc PAYG = {"TPAYGSummary", TShape::Section, PAYGValues, CountOf(PAYGValues), nullptr, {},
                         {nullptr, LoadPAYG}, nullptr};

// The first table describes the collection, here just the download date, and the second one an
// item. The two descriptors, CLItem and CLCollection, are registered below under these names.
QARN_DOWNLOADED_SECTION(CL, DownloadedDateValues, CLValues, LoadCL)
QARN_DOWNLOADED_SECTION(PrivHealthIns, DownloadedDateValues, PrivHealthInsValues, LoadPrivHealthIns)

} // namespace QarnDataGovernmentPaymentsUnit

// The registrations stand outside the namespace, so each descriptor is named in full. A new
// section needs its own line here, and a list section needs two, for the item and the collection.
QARN_REGISTER_MODEL_CLASS(QarnDataGovernmentPaymentsUnit::CLItem);
QARN_REGISTER_MODEL_CLASS(QarnDataGovernmentPaymentsUnit::CLCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataGovernmentPaymentsUnit::PrivHealthInsItem);
QARN_REGISTER_MODEL_CLASS(QarnDataGovernmentPaymentsUnit::PrivHealthInsCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataGovernmentPaymentsUnit::HELP);
QARN_REGISTER_MODEL_CLASS(QarnDataGovernmentPaymentsUnit::Deductions);
QARN_REGISTER_MODEL_CLASS(QarnDataGovernmentPaymentsUnit::CarryForward);
QARN_REGISTER_MODEL_CLASS(QarnDataGovernmentPaymentsUnit::KVOImposed);
QARN_REGISTER_MODEL_CLASS(QarnDataGovernmentPaymentsUnit::PAYG);
