// The downloaded investment and capital gains data of the snapshot in print-ready form:
// bank interest and dividends with their totals, managed fund distributions, the property
// and share advisories, share disposals and last year's rental properties.
#include "model/ModelPrefill.h"
#include "model/QarnSection.h"

#include "core/FieldStore.h"

namespace QarnDataInvestmentsUnit {

// Used as a key of its own, beside longer keys such as "BankDetail/AccountName" that hold the
// parts.
const QString BankDetail = QStringLiteral("BankDetail");

// A collection total: the sum of the source amounts of the items taken.
struct TTotal {
    // The field of the collection that receives the sum; it must be in the collection's table, not
    // in the item's.
    const char* Name;
    // The key in the downloaded entry, not the item's field name. ShareGrossInterestTotal, for
    // example, adds up ApportionedInterestAmt, which the item shows as ShareGrossInterest.
    const char* Source;
};

// Loads the items the filter takes and the totals of their amounts; the totals only
// when the message holds entries.
template <size_t N>
void LoadWithTotals(TQarnSection& self, const QString& id, const QString& list, const TTotal (&totals)[N],
                    bool (*keep)(const TModelPrefillItem&), void (*after)(TQarnSection&, const TModelPrefillItem&))
{
    // When no list comes back, neither items nor totals are written.
    const std::optional<QList<TModelPrefillItem>> entries = StartDownloadedList(self, id, list);
    if (!entries)
        return;
    // The empty braces set all N sums to zero, which the additions below rely on.
    double sums[N] = {};
    for (const TModelPrefillItem& entry : *entries) {
        // A null filter takes each entry. A skipped entry leaves the loop before the sums too, so
        // the totals agree with the items in the collection.
        if (keep && !keep(entry))
            continue;
        TQarnSection& item = self.AsCollection()->Add();
        FillDownloadedValues(item, entry);
        // Called after the table-driven values are filled in, so the callback can set what the
        // table only marks as computed. It may be null as well.
        if (after)
            after(item, entry);
        for (size_t i = 0; i < N; ++i) {
            double value = 0;
            // The sum uses the amount read from the entry, not the formatted text of the item. An
            // amount that cannot be read adds nothing: 10.50, an absent one and 4.25 give 14.75.
            if (DownloadedAmount(entry, totals[i].Source, value))
                sums[i] += value;
        }
    }
    // Runs once after all entries, so if the filter turned down each of them the totals are still
    // written, as sums of 0.
    for (size_t i = 0; i < N; ++i)
        self.StringValue(totals[i].Name).SetValue(DownloadedMoney(sums[i]));
}

// Tests the key of the group itself, not its parts, so an entry passes even if the account name or
// number is absent. It has the signature of the filter in LoadWithTotals and is passed there
// directly.
bool HasBankDetail(const TModelPrefillItem& entry)
{
    return entry.contains(BankDetail);
}

// Bank interest ----------------------------------------------------------------------

const TValueDesc BankInterestCollectionValues[] = {
    vNotLoaded(TValueKind::String, "ShareGrossInterestTotal"),
    vNotLoaded(TValueKind::String, "ShareTFNAmountsWithheldTotal"),
    vNotLoaded(TValueKind::String, "TotalGrossInterestTotal"),
    vNotLoaded(TValueKind::String, "TotalTFNAmountsWithheldTotal"),
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};
// The names change between download and section: the apportioned amounts become the "Share" fields
// and the plain amounts the "Total" fields. Swapping two sources would still load but show the
// holder's share as the whole amount.
const TValueDesc BankInterestValues[] = {
    vCopy("FinancialInstitutionName", "FinancialInstitutionName"),
    vCopy("AccountNumber", "BankDetail/AccountNumber"),
    vCopy("AccountName", "BankDetail/AccountName"),
    vDownloaded(TValueKind::Double, "NumOfAccountHolders", TDownload::Number, "NumberOfInvestors"),
    vMoney("ShareGrossInterest", "ApportionedInterestAmt"),
    vMoney("ShareTFNAmountsWithheld", "ApportionedTFNWithheldCreditAmt"),
    vMoney("TotalGrossInterest", "GrossInterestAmt"),
    vMoney("TotalTFNAmountsWithheld", "TFNWithheldCreditAmt"),
};
// The sources must be the same keys as in the money rows of BankInterestValues, otherwise a total
// would not match the column of items it belongs to.
const TTotal BankInterestTotals[] = {
    {"ShareGrossInterestTotal", "ApportionedInterestAmt"},
    {"ShareTFNAmountsWithheldTotal", "ApportionedTFNWithheldCreditAmt"},
    {"TotalGrossInterestTotal", "GrossInterestAmt"},
    {"TotalTFNAmountsWithheldTotal", "TFNWithheldCreditAmt"},
};

// Entries without bank details are left out of both the items and the totals. No step after the
// filling is needed, since the table covers all values of an item.
void LoadBankInterest(TQarnSection& self, const TZltTagMap*, bool)
{
    LoadWithTotals(self, QStringLiteral("BI"), QStringLiteral("BankInterest"), BankInterestTotals, HasBankDetail,
                   nullptr);
}

// Dividends -------------------------------------------------------------------------

const TValueDesc SDCollectionValues[] = {
    vNotLoaded(TValueKind::String, "FrankedDividendTotal"),
    vNotLoaded(TValueKind::String, "ApportFrankedDividendTotal"),
    vNotLoaded(TValueKind::String, "UnfrankedDividendTotal"),
    vNotLoaded(TValueKind::String, "ApportUnfrankedDividendTotal"),
    vNotLoaded(TValueKind::String, "TotalFrankingTotal"),
    vNotLoaded(TValueKind::String, "ApportFrankingTotal"),
    vNotLoaded(TValueKind::String, "ApportionedTFNWithheldCreditAmtTotal"),
    vNotLoaded(TValueKind::String, "TFNWithheldCreditAmtTotal"),
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
};
// Each of the eight money rows has its total in SDTotals and a field for it in SDCollectionValues.
// A new amount with a total needs a row in all three tables.
const TValueDesc SDValues[] = {
    // The account name and number of the BankDetail.
    vComputed(TValueKind::String, "CompanyName"),
    vMoney("FrankedDividend", "FrankedDividend"),
    vMoney("ApportFrankedDividend", "ApportFrankedDividend"),
    vMoney("UnfrankedDividend", "UnfrankedDividend"),
    vMoney("ApportUnfrankedDividend", "ApportUnfrankedDividend"),
    vMoney("TotalFranking", "TotalFranking"),
    vMoney("ApportFranking", "ApportFranking"),
    vDownloaded(TValueKind::Double, "NumberOfInvestors", TDownload::Number, "NumberOfInvestors"),
    vMoney("ApportionedTFNWithheldCreditAmt", "ApportionedTFNWithheldCreditAmt"),
    vMoney("TFNWithheldCreditAmt", "TFNWithheldCreditAmt"),
    vCopy("FinancialInstitutionName", "FinancialInstitutionName"),
};
// Here the name of a total is always the source key with "Total" added, so TotalFranking gives
// TotalFrankingTotal.
const TTotal SDTotals[] = {
    {"FrankedDividendTotal", "FrankedDividend"},
    {"ApportFrankedDividendTotal", "ApportFrankedDividend"},
    {"UnfrankedDividendTotal", "UnfrankedDividend"},
    {"ApportUnfrankedDividendTotal", "ApportUnfrankedDividend"},
    {"TotalFrankingTotal", "TotalFranking"},
    {"ApportFrankingTotal", "ApportFranking"},
    {"ApportionedTFNWithheldCreditAmtTotal", "ApportionedTFNWithheldCreditAmt"},
    {"TFNWithheldCreditAmtTotal", "TFNWithheldCreditAmt"},
};

// Passed to LoadWithTotals as the step after filling. Dividends are loaded without the bank detail
// filter, so this has to cope with entries that have none.
void FillCompanyName(TQarnSection& item, const TModelPrefillItem& entry)
{
    TQarnStringField& name = item.StringValue("CompanyName");
    // Without the group the name is cleared; joining two absent parts would leave a field holding
    // just a blank. With the name "J Citizen" and the number "123" the result is "J Citizen 123".
    if (!HasBankDetail(entry))
        name.Clear();
    else
        name.SetValue(entry.value(QStringLiteral("BankDetail/AccountName")) + QLatin1Char(' ') +
                      entry.value(QStringLiteral("BankDetail/AccountNumber")));
}

void LoadSD(TQarnSection& self, const TZltTagMap*, bool)
{
    // No filter is given, so a dividend without bank details is still listed and counted in the
    // totals, only with an empty company name.
    LoadWithTotals(self, QStringLiteral("SD"), QStringLiteral("ShareDividend"), SDTotals, nullptr, FillCompanyName);
}

// Managed funds ----------------------------------------------------------------------

#define QARN_SAME_MONEY(name) vMoney(#name, #name)
// The # turns the argument into a text, so one word gives both the field and the key. The
// PositiveMoney kind has a second use: LoadManagedFunds looks for it when it decides on
// ShowChildData.
#define QARN_SAME_POSITIVE(name) vDownloaded(TValueKind::String, #name, TDownload::PositiveMoney, #name)

// The choice of macro for a row matters beyond the format. Moving an amount from the positive rows
// to the plain money rows would also stop it from turning on ShowChildData.
const TValueDesc ManagedFundsValues[] = {
    vCopy("FinancialInstitution", "FinancialInstitutionName"),
    vCopy("AccountNumber", "BankDetail/AccountNumber"),
    vCopy("FundName", "BankDetail/AccountName"),
    vDownloaded(TValueKind::Integer, "NumOfAccHolders", TDownload::Number, "NumberOfInvestors"),
    QARN_SAME_MONEY(ApportionedNonPrimaryProductionIncomeAmt),
    QARN_SAME_MONEY(NonPrimaryProductionIncomeAmt),
    QARN_SAME_MONEY(ApportionedFrankedDistributionsFromTrustAmt),
    QARN_SAME_MONEY(FrankedDistributionsFromTrustAmt),
    QARN_SAME_MONEY(ApportionedOtherDeductionsAmt),
    QARN_SAME_MONEY(OtherDeductionsAmt),
    QARN_SAME_MONEY(ApportionedFrankingCreditsAmt),
    QARN_SAME_MONEY(FrankingCreditsAmt),
    QARN_SAME_MONEY(ApportionedTFNWithheldCreditAmt),
    QARN_SAME_MONEY(TFNWithheldCreditAmt),
    QARN_SAME_MONEY(ApportionedNetCapitalGainsAmt),
    QARN_SAME_MONEY(NetCapitalGainsAmt),
    QARN_SAME_MONEY(ApportionedTotalCurrentYearCGAmt),
    QARN_SAME_MONEY(TotalCurrentYearCGAmt),
    QARN_SAME_MONEY(ApportionedAssessableForeignIncomeAmt),
    QARN_SAME_MONEY(AssessableForeignIncomeAmt),
    QARN_SAME_MONEY(ApportionedOtherForeignIncomeAmt),
    QARN_SAME_MONEY(OtherForeignIncomeAmt),
    QARN_SAME_MONEY(ApportionedForeignTaxOffsetAmt),
    QARN_SAME_MONEY(ForeignTaxOffsetAmt),
    QARN_SAME_MONEY(ApportionedDiscountedCapitalGainAmt),
    QARN_SAME_MONEY(DiscountedCapitalGainAmt),
    QARN_SAME_MONEY(ApportionedCapitalGainIndexedAmt),
    QARN_SAME_MONEY(CapitalGainIndexedAmt),
    QARN_SAME_MONEY(ApportionedOtherCapitalGainAmt),
    QARN_SAME_MONEY(OtherCapitalGainAmt),
    QARN_SAME_POSITIVE(ApportionedPrimaryProductionIncomeAmt),
    QARN_SAME_POSITIVE(PrimaryProductionIncomeAmt),
    QARN_SAME_POSITIVE(ApportionedOtherDeductionPrimaryProductionIncomeAmt),
    QARN_SAME_POSITIVE(OtherDeductionPrimaryProductionIncomeAmt),
    QARN_SAME_POSITIVE(ApportionedShareOfCreditTaxWithheldABNUnquotedAmt),
    QARN_SAME_POSITIVE(ShareOfCreditTaxWithheldABNUnquotedAmt),
    QARN_SAME_POSITIVE(ApportionedCreditTaxPaidByTrusteeAmt),
    QARN_SAME_POSITIVE(CreditTaxPaidByTrusteeAmt),
    QARN_SAME_POSITIVE(ApportionedCreditForeignResidentWithholdingAmt),
    QARN_SAME_POSITIVE(CreditForeignResidentWithholdingAmt),
    QARN_SAME_POSITIVE(ApportionedNationalRentalAffordabilitySchemeTaxOffsetAmt),
    QARN_SAME_POSITIVE(NationalRentalAffordabilitySchemeTaxOffsetAmt),
    QARN_SAME_POSITIVE(ApportionedControlledForeignCompanyIncomeAmt),
    QARN_SAME_POSITIVE(ControlledForeignCompanyIncomeAmt),
    QARN_SAME_POSITIVE(ApportionedForeignRentAmt),
    QARN_SAME_POSITIVE(ForeignRentAmt),
    QARN_SAME_POSITIVE(ApportionedNZFrankingCreditsAmt),
    QARN_SAME_POSITIVE(NZFrankingCreditsAmt),
    // Whether any of the amounts above zero is shown.
    vComputed(TValueKind::Boolean, "ShowChildData"),
};

#undef QARN_SAME_MONEY
#undef QARN_SAME_POSITIVE

// Keeps the bank detail filter of the interest list but has no totals, and it has to inspect each
// finished item, hence its own loop instead of LoadWithTotals.
void LoadManagedFunds(TQarnSection& self, const TZltTagMap*, bool)
{
    const std::optional<QList<TModelPrefillItem>> entries =
        StartDownloadedList(self, QStringLiteral("MFD"), QStringLiteral("ManagedFundDistribution"));
    if (!entries)
        return;
    for (const TModelPrefillItem& entry : *entries) {
        if (!HasBankDetail(entry))
            continue;
        TQarnSection& item = self.AsCollection()->Add();
        FillDownloadedValues(item, entry);
        // Starts again at false for each item, so one fund's amounts do not affect the next.
        bool shown = false;
        // Goes through the item's own table and looks for a positive-money field that is not null,
        // so it must run after FillDownloadedValues. A new row of that kind is included without a
        // change here. The index is shared: entry i of the table describes value i of the item. A
        // fund with only PrimaryProductionIncomeAmt of 40 gives true, one with only
        // NetCapitalGainsAmt gives false.
        for (size_t i = 0; i < item.Desc().ValueCount; ++i)
            if (item.Desc().Values[i].Conversion == TDownload::PositiveMoney && !item.ValueAt(int(i))->IsNull())
                shown = true;
        // Written in both cases, so the field holds a definite false and is not left null.
        item.BooleanValue("ShowChildData").SetValue(shown);
    }
}

// Capital gains advisories -------------------------------------------------------------

const TValueDesc RentalCGTAdvisoriesValues[] = {
    vCopy("StreetAddressLine1", "StreetAddressLine1"),
    vCopy("StreetAddressLine2", "StreetAddressLine2"),
    vCopy("Suburb", "Suburb"),
    vCopy("State", "State"),
};
// The values are plain copies, so they are shown exactly as they were downloaded.
const TValueDesc DividendsCGTAdvisoriesValues[] = {
    vCopy("CompanyName", "CompanyName"),
    vCopy("CompanyABN", "CompanyABN"),
    vCopy("KVORuling", "KVORuling"),
};

// The date is set whenever a message is stored.
void LoadAdvisories(TQarnSection& self, const QString& id, const QString& list)
{
    // The last argument is given as true here and in LoadShareDisposals; the other lists leave it
    // out.
    const std::optional<QList<TModelPrefillItem>> entries = StartDownloadedList(self, id, list, true);
    if (!entries)
        return;
    // Add makes the new item and hands it straight to the filling; there is no filter and no
    // computed value, so nothing more is needed.
    for (const TModelPrefillItem& entry : *entries)
        FillDownloadedValues(self.AsCollection()->Add(), entry);
}

void LoadRentalCGTAdvisories(TQarnSection& self, const TZltTagMap*, bool)
{
    // The list lies one level down in its message, under CGTPropertiesSold.
    LoadAdvisories(self, QStringLiteral("RENTALAD"), QStringLiteral("CGTPropertiesSold/CGTRentalSales"));
}

void LoadDividendsCGTAdvisories(TQarnSection& self, const TZltTagMap*, bool)
{
    // Differs from the rental advisories only in the message, the path and the item table behind
    // the collection.
    LoadAdvisories(self, QStringLiteral("DIVIDENDSAD"), QStringLiteral("CGTClassRuling/CGTShares"));
}

// Share disposals ---------------------------------------------------------------------

constexpr int MaxDisposals = 20;

// None of these has a source in the download. SetHeadings writes the headings and the introduction
// on each load, but the two alert fields only when a buy-back was found.
const TValueDesc ShareDisposalsCollectionValues[] = {
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
    vNotLoaded(TValueKind::String, "HeadingCompanyName"),
    vNotLoaded(TValueKind::String, "HeadingAsxCode"),
    vNotLoaded(TValueKind::String, "HeadingHINSRN"),
    vNotLoaded(TValueKind::String, "HeadingDateOfSale"),
    vNotLoaded(TValueKind::String, "HeadingNumSharesSold"),
    vNotLoaded(TValueKind::String, "HeadingNumInvestors"),
    vNotLoaded(TValueKind::String, "IntroText"),
    vNotLoaded(TValueKind::String, "AlertHeading"),
    vNotLoaded(TValueKind::String, "AlertText"),
};
// The number at the end of a Cut row is the greatest length kept: a company name of 60 characters
// is reduced to its first 50.
const TValueDesc ShareDisposalsValues[] = {
    vDownloaded(TValueKind::String, "CompanyName", TDownload::Cut, "IssuerName", 50),
    vDownloaded(TValueKind::String, "AsxCode", TDownload::Cut, "ASXCode", 10),
    vDownloaded(TValueKind::String, "HINSRN", TDownload::Cut, "AccountHoldingTypeOrNumber", 19),
    vDownloadedDate("DateOfSale", "DateSharesDisposed"),
    vDownloaded(TValueKind::String, "NumSharesSold", TDownload::Cut, "QuantityOfSharesDisposed", 11),
    // The whole number: cutting it to two digits printed 150 holders as 15.
    vDownloaded(TValueKind::Integer, "NumInvestors", TDownload::Number, "NumberOfInvestors"),
};

// Pairs a collection field with its fixed caption. Each name must have a row in
// ShareDisposalsCollectionValues, and the captions must stay within Latin-1 because that is how
// they are converted.
const struct {
    const char* Name;
    const char* Text;
} Headings[] = {
    {"HeadingCompanyName", "Company name"},
    {"HeadingAsxCode", "ASX code"},
    {"HeadingHINSRN", "HIN/SRN"},
    {"HeadingDateOfSale", "Date of sale"},
    {"HeadingNumSharesSold", "Number of shares sold"},
    {"HeadingNumInvestors", "Number of investors"},
};

// Writes the texts around the list. The names of buy-back companies decide where the advice on
// buy-backs goes: into a separate alert when there are some, or as a further sentence of the
// introduction when the text is empty.
void SetHeadings(TQarnSection& self, const QString& buybackCompanies)
{
    for (const auto& heading : Headings)
        self.StringValue(heading.Name).SetValue(QString::fromLatin1(heading.Text));
    const QString address = AgencyWebAddress();
    // The maximum of 20 is typed into the sentence, so it has to be changed together with
    // MaxDisposals.
    QString intro = QStringLiteral("To help you prepare your tax return, <i>Qarn</i> has downloaded the following "
                                   "information about shares you disposed of in 2014\u201315 that might have "
                                   "resulted in a capital gain or capital loss. We are able to display a maximum of "
                                   "20 transactions only. You might have disposed of other securities that are not "
                                   "listed here and which could have contributed to your overall capital gain or "
                                   "capital loss.");
    if (!buybackCompanies.isEmpty()) {
        self.StringValue("AlertHeading").SetValue(QStringLiteral("Shares buy-back"));
        // The text contains markup, and the company names come from the download. Without the
        // escaping a name such as "A & B" could be read as part of the markup.
        self.StringValue("AlertText").SetValue(
            QStringLiteral("Our records show that you have participated in a share buy-back for ") +
            EscapeMarkup(buybackCompanies) +
            QStringLiteral(". For current information about your tax obligations on share buy-backs go to <b>") +
            address + QStringLiteral("/buybacks</b>"));
    } else {
        // The added sentence begins with a blank because it follows the full stop of the
        // introduction. The alert fields are not touched in this branch.
        intro += QStringLiteral(" If you sold shares as part of a share buy-back, go to <b>") + address +
                 QStringLiteral("/buybacks</b> for current information on your tax obligations on share buy-backs.");
    }
    // Set last, since the branch above may have made the text longer.
    self.StringValue("IntroText").SetValue(intro);
}

// Fills the items and gathers the buy-back companies in the same pass, then writes the texts once.
// The headings therefore also appear when the list holds no entries.
void LoadShareDisposals(TQarnSection& self, const TZltTagMap*, bool)
{
    const std::optional<QList<TModelPrefillItem>> entries =
        StartDownloadedList(self, QStringLiteral("CSD"), QStringLiteral("CGTSoldSecurities/CGTSecurities"), true);
    if (!entries)
        return;
    QStringList buybacks;
    // Takes the first 20 entries, or all of them when there are fewer. The companies are collected
    // in this loop too, so the alert names only issuers from the transactions listed.
    for (const TModelPrefillItem& entry : entries->mid(0, MaxDisposals)) {
        FillDownloadedValues(self.AsCollection()->Add(), entry);
        const auto issuer = entry.constFind(QStringLiteral("IssuerName"));
        // The issuer must be known to exist before it is read for the duplicate check. A company
        // with three buy-back sales is named once, in the place where it first occurred. The full
        // name is used, not the one cut to 50 characters for the item.
        if (entry.value(QStringLiteral("BuybackTransactionInd")) == QLatin1String("B") && issuer != entry.constEnd() &&
            !buybacks.contains(*issuer))
            buybacks.append(*issuer);
    }
    SetHeadings(self, GetBuybackCompanyString(buybacks));
}

// Last year's rental properties -------------------------------------------------------

const TValueDesc RentalPropertyCollectionValues[] = {
    vNotLoaded(TValueKind::DateTime, "DateDownloaded"),
    vNotLoaded(TValueKind::String, "InvalidAddressDetailMessage"),
};
const TValueDesc RentalPropertyValues[] = {
    // The parts of PropertyAddress, each followed by a blank, then the postcode.
    vComputed(TValueKind::String, "CompleteAddress"),
    vDownloadedDate("DatePropFirstEarnedRI", "DateIncomeFirstEarned"),
};
// Handed to FieldChecked in LoadRentalProperties, where the answer selects the message.
constexpr int InvalidRentalAddressField = 2593;

// Joins the parts of the address into one line. The order of the names in the loop is the order in
// print, with the postcode always last.
void FillCompleteAddress(TQarnSection& item, const TModelPrefillItem& entry)
{
    TQarnStringField& address = item.StringValue("CompleteAddress");
    // Tests the key of the group, as HasBankDetail does, and returns early so that an absent
    // address gives a cleared field and not an empty text.
    if (!entry.contains(QStringLiteral("PropertyAddress"))) {
        address.Clear();
        return;
    }
    QString text;
    for (const char* part : {"Line1", "Line2", "Suburb", "State"}) {
        const auto at = entry.constFind(QStringLiteral("PropertyAddress/") + QLatin1String(part));
        // An absent part adds neither text nor a blank, so no double blank arises. Line1 "1 High
        // St", no Line2, Suburb "Perth", State "WA" and PostCode "6000" give "1 High St Perth WA
        // 6000".
        if (at != entry.constEnd())
            text += *at + QLatin1Char(' ');
    }
    const auto postCode = entry.constFind(QStringLiteral("PropertyAddress/PostCode"));
    // The blank before the postcode comes from the part in front of it. Without a postcode the
    // text keeps that blank at its end.
    if (postCode != entry.constEnd())
        text += *postCode;
    address.SetValue(text);
}

// Lists each property and then sets one message for the whole collection. The message does not
// depend on the entries but on a field of the return.
void LoadRentalProperties(TQarnSection& self, const TZltTagMap*, bool)
{
    const std::optional<QList<TModelPrefillItem>> entries =
        StartDownloadedList(self, QStringLiteral("RPA"), QStringLiteral("RentalIncome/RentalSchedules"));
    if (!entries)
        return;
    for (const TModelPrefillItem& entry : *entries) {
        TQarnSection& item = self.AsCollection()->Add();
        FillDownloadedValues(item, entry);
        FillCompleteAddress(item, entry);
    }
    // Written in both cases: a single blank replaces the message of an earlier load when the field
    // is not checked.
    self.StringValue("InvalidAddressDetailMessage")
        .SetValue(FieldChecked(InvalidRentalAddressField)
                      ? QStringLiteral("At least one rental property schedule from your 2013\u201314 tax return "
                                       "contained incomplete address details and has been excluded from "
                                       "pre-filling. Complete a separate schedule for each rental property and "
                                       "provide full address details.")
                      : QStringLiteral(" "));
}

// The first table belongs to the collection and the second to its items. Sections whose collection
// holds nothing but the date share DownloadedDateValues, while the others bring a table of their
// own, with totals, headings or a message.
QARN_DOWNLOADED_SECTION(BankInterest, BankInterestCollectionValues, BankInterestValues, LoadBankInterest)
QARN_DOWNLOADED_SECTION(SD, SDCollectionValues, SDValues, LoadSD)
QARN_DOWNLOADED_SECTION(ManagedFunds, DownloadedDateValues, ManagedFundsValues, LoadManagedFunds)
QARN_DOWNLOADED_SECTION(RentalCGTAdvisories, DownloadedDateValues, RentalCGTAdvisoriesValues, LoadRentalCGTAdvisories)
QARN_DOWNLOADED_SECTION(DividendsCGTAdvisories, DownloadedDateValues, DividendsCGTAdvisoriesValues,
                        LoadDividendsCGTAdvisories)
QARN_DOWNLOADED_SECTION(ShareDisposals, ShareDisposalsCollectionValues, ShareDisposalsValues, LoadShareDisposals)
QARN_DOWNLOADED_SECTION(RentalPropertyDownloaded, RentalPropertyCollectionValues, RentalPropertyValues,
                        LoadRentalProperties)

} // namespace QarnDataInvestmentsUnit

// Stands outside the namespace, and LoadShareDisposals calls it further up, so its declaration has
// to be visible there through a header. It joins names as in a sentence: A and B give "A and B",
// while A, B and C give "A, B and C".
QString GetBuybackCompanyString(const QStringList& companies)
{
    // Covers two cases at once: value(0) returns the only name, or an empty text for an empty
    // list. SetHeadings relies on that empty text to leave out the alert.
    if (companies.size() < 2)
        return companies.value(0);
    // All names but the last are joined with commas. With two names that part holds just one, so
    // no comma appears.
    return companies.mid(0, companies.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           companies.last();
}

// Each list section is registered twice, once for its item and once for its collection, so a new
// section needs both lines.
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::BankInterestItem);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::BankInterestCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::SDItem);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::SDCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::ManagedFundsItem);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::ManagedFundsCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::RentalCGTAdvisoriesItem);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::RentalCGTAdvisoriesCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::DividendsCGTAdvisoriesItem);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::DividendsCGTAdvisoriesCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::ShareDisposalsItem);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::ShareDisposalsCollection);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::RentalPropertyDownloadedItem);
QARN_REGISTER_MODEL_CLASS(QarnDataInvestmentsUnit::RentalPropertyDownloadedCollection);
