// Managed-fund distributions: one worksheet of kind 799 per distribution, the
// capital-gains part of each handed to the capital gains item through a list field.
#include "prefill/ManagedFundsPrefill.h"

#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/CGTManagedFundRows.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/WorksheetStore.h"

namespace ManagedFundsPrefillUnit {

enum class TKind { Integer, String, Double, Boolean };

// LoadItem leaves this field empty on a worksheet whose ID is null and writes the ID on a
// pre-filled one, so the field tells the two apart when the worksheet is read back.
constexpr int StatementIdField = DownloadedRecordIdField(799);

// One row ties a property's name to its field class and to the scratch field it is bound to. The
// position of a row is also the index of the value in FProperties, so the same table drives
// construction, lookup by name, loading and reading back.
struct TProperty {
    const char* Name;
    TKind Kind;
    int Field; // 0: none
};

// The published order; amounts as apportioned share, then the fund's total.
const TProperty Properties[] = {
    {"UniqueID", TKind::Integer, 1105},
    {"ID", TKind::Integer, StatementIdField},
    {"Source", TKind::String, 732},
    {"FundName", TKind::String, 739},
    {"FinancialInstitutionName", TKind::String, WorksheetTitleField},
    {"AccountNumber", TKind::String, 0},
    {"NumOfInvestors", TKind::Integer, 733},
    {"ApportionedNonPrimaryProductionIncomeAmt", TKind::Double, 711},
    {"NonPrimaryProductionIncomeAmt", TKind::Double, 721},
    {"ApportionedFrankedDistributionsFromTrustAmt", TKind::Double, 712},
    {"FrankedDistributionsFromTrustAmt", TKind::Double, 722},
    {"ApportionedOtherDeductionsAmt", TKind::Double, 713},
    {"OtherDeductionsAmt", TKind::Double, 723},
    {"ApportionedFrankingCreditsAmt", TKind::Double, 714},
    {"FrankingCreditsAmt", TKind::Double, 724},
    {"ApportionedTFNWithheldCreditAmt", TKind::Double, 715},
    {"TFNWithheldCreditAmt", TKind::Double, 725},
    {"ApportionedAssessableForeignIncomeAmt", TKind::Double, 718},
    {"AssessableForeignIncomeAmt", TKind::Double, 728},
    {"ApportionedOtherForeignIncomeAmt", TKind::Double, 719},
    {"OtherForeignIncomeAmt", TKind::Double, 729},
    {"ApportionedForeignTaxOffsetAmt", TKind::Double, 720},
    {"ForeignTaxOffsetAmt", TKind::Double, 730},
    {"ApportionedNetCapitalGainsAmt", TKind::Double, 716},
    {"NetCapitalGainsAmt", TKind::Double, 726},
    {"ApportionedTotalCurrentYearCGAmt", TKind::Double, 717},
    {"TotalCurrentYearCGAmt", TKind::Double, 727},
    {"ApportionedPrimaryProductionIncomeAmt", TKind::Double, 734},
    {"PrimaryProductionIncomeAmt", TKind::Double, 744},
    {"ApportionedOtherDeductionPrimaryProductionIncomeAmt", TKind::Double, 735},
    {"OtherDeductionPrimaryProductionIncomeAmt", TKind::Double, 745},
    {"ApportionedShareOfCreditTaxWithheldABNUnquotedAmt", TKind::Double, 736},
    {"ShareOfCreditTaxWithheldABNUnquotedAmt", TKind::Double, 746},
    {"ApportionedCreditTaxPaidByTrusteeAmt", TKind::Double, 737},
    {"CreditTaxPaidByTrusteeAmt", TKind::Double, 747},
    {"ApportionedCreditForeignResidentWithholdingAmt", TKind::Double, 738},
    {"CreditForeignResidentWithholdingAmt", TKind::Double, 748},
    {"ApportionedNationalRentalAffordabilitySchemeTaxOffsetAmt", TKind::Double, 740},
    {"NationalRentalAffordabilitySchemeTaxOffsetAmt", TKind::Double, 749},
    {"ApportionedControlledForeignCompanyIncomeAmt", TKind::Double, 741},
    {"ControlledForeignCompanyIncomeAmt", TKind::Double, 1102},
    {"ApportionedForeignRentAmt", TKind::Double, 742},
    {"ForeignRentAmt", TKind::Double, 1100},
    {"ApportionedNZFrankingCreditsAmt", TKind::Double, 743},
    {"NZFrankingCreditsAmt", TKind::Double, 1101},
    {"Screen302_ShowAttentionText", TKind::Boolean, 1104},
    {"Screen305_ShowAttentionText", TKind::Boolean, 1106},
};
// The loops over the item run to PropertyCount, so a row added or dropped without changing that
// constant would send them past the table or leave its last row out. The build stops here instead.
static_assert(std::size(Properties) == size_t(TManagedFundsItem::PropertyCount));

// The amounts copied from every distribution, and the additional-information ones.
constexpr int FirstCoreAmount = 7;
// These bounds are positions in Properties, not field numbers: 7 to 26 are the core amounts, 27 to
// 44 the additional ones, and 45 and 46 the two Boolean rows. A row inserted above them shifts all
// three bounds, and every row from 7 to 44 must be Double because the loops cast without checking.
constexpr int FirstAdditionalAmount = 27;
constexpr int EndOfAmounts = 45;

// Only the worksheet title carries this prefix; the fund name in field 739 is stored without it.
const QString PrefillPrefix = QStringLiteral("(PRE-FILL) ");
// The Source value that marks a worksheet as downloaded. RemovePrefilledData compares it exactly,
// so a worksheet holding other text here, such as MANUAL, is kept.
const QString PreFill = QStringLiteral("PRE-FILL");

constexpr int SegmentField = 2400;
// Added to the distribution's number to give the worksheet ID. RemovePrefilledData sets it to 0,
// so with that base the third distribution gets ID 3.
constexpr int IdBase = 3027;
// Holds the last UniqueID handed out. Removal does not reset it, so a later download continues the
// numbering while the worksheet IDs start again.
constexpr int LastUniqueNumber = 3040;
constexpr int CapitalGainsList = 3031;
constexpr int CapitalGainsMark = 3030;
constexpr int AppliedMark = 2360;
constexpr int RemovedMark = 2363;
constexpr int ClearedOnRemoval = 2152;
constexpr int CGTGrid = 1215;
constexpr int CGTGridCells = 48;
// Counted from 0 within a row of 48 cells, so the second row has this cell at 48 + 46 = 94.
constexpr int CGTDownloadedCell = 46;

const QString Screen01 = QStringLiteral("TQManagedFunds01");
const QString Screen02 = QStringLiteral("TQManagedFunds02");
const QString Screen07 = QStringLiteral("TQManagedFunds07");
const QString Screen08 = QStringLiteral("TQManagedFunds08");

// Joins screen and ID into the key of one worksheet's review label: ID 3 on Screen02 gives
// "TQManagedFunds02|3". Adding and removing a label must both build the key here, or the removal
// would not find it.
QString DataLabel(const QString& screen, int id) { return screen + QLatin1Char('|') + QString::number(id); }
QString EarlierDownloadLabel() { return Screen02 + QStringLiteral("|prefilled before"); }

// The order here is the order of the lines in the capital gains list, with the apportioned shares
// ahead of the totals. Unlike NetAmounts, these members are not required of a distribution.
const char* const CapitalGainAmounts[] = {"ApportionedCapitalGainIndexedAmt", "ApportionedDiscountedCapitalGainAmt",
                                          "ApportionedOtherCapitalGainAmt",   "CapitalGainIndexedAmt",
                                          "DiscountedCapitalGainAmt",         "OtherCapitalGainAmt"};
// Fill requires all four and throws when one is absent. One of them above EnteredZero is enough to
// make the distribution count as carrying a capital gain.
const char* const NetAmounts[] = {"NetCapitalGainsAmt", "ApportionedNetCapitalGainsAmt", "TotalCurrentYearCGAmt",
                                  "ApportionedTotalCurrentYearCGAmt"};

// Gives a list line with two decimals, so 1234.5 becomes "1234.50".
QString Money(const TSoapObject& entry, const char* member)
{
    return FormatFloat(QStringLiteral("0.00"), PrefillAmount(entry, member));
}

// The downloaded rows of the capital gains item's grid.
int DownloadedCGTRows()
{
    // No list at all counts as no rows. The loop takes whole rows only: with 100 cells it looks at
    // the rows starting at 0 and 48 and passes over the last 4 cells, so the cell lookup stays
    // inside the list.
    const QStringList* grid = GetFieldLst(CGTGrid);
    int rows = 0;
    if (grid)
        for (qsizetype base = 0; base + CGTGridCells <= grid->size(); base += CGTGridCells)
            rows += grid->at(base + CGTDownloadedCell) == QLatin1String("Y") ? 1 : 0;
    return rows;
}

} // namespace ManagedFundsPrefillUnit

// TManagedFundsItem -------------------------------------------------------------------

TManagedFundsItem::TManagedFundsItem()
{
    using namespace ManagedFundsPrefillUnit;
    // The fields are created in table order, so FProperties[i] has the class that
    // Properties[i].Kind names. The static casts in LoadItem, ReadFromFields and Fill rest on
    // this.
    for (const TProperty& p : Properties) {
        std::unique_ptr<TQarnField> field;
        switch (p.Kind) {
        case TKind::Integer:
            field = std::make_unique<TQarnIntegerField>();
            break;
        case TKind::String:
            field = std::make_unique<TQarnStringField>();
            break;
        case TKind::Double:
            field = std::make_unique<TQarnDoubleField>();
            break;
        case TKind::Boolean:
            field = std::make_unique<TQarnBooleanField>();
            break;
        }
        // A new item starts with its values cleared; Fill marks as not null just the ones it sets.
        field->Clear();
        FProperties.push_back(std::move(field));
    }
}

TManagedFundsItem::~TManagedFundsItem() = default;

// The index is not checked; it must lie from 0 to PropertyCount - 1.
QString TManagedFundsItem::PropertyName(int index)
{
    return QLatin1String(ManagedFundsPrefillUnit::Properties[index].Name);
}

int TManagedFundsItem::IndexOf(const QString& name)
{
    for (int i = 0; i < PropertyCount; ++i)
        if (name == QLatin1String(ManagedFundsPrefillUnit::Properties[i].Name))
            return i;
    return -1;
}

// The four typed accessors fail by exception, not by a default value. An unknown name gives index
// -1, which becomes a huge size_t and makes at() throw out_of_range; a name of another kind makes
// the reference dynamic_cast throw bad_cast.
TQarnIntegerField& TManagedFundsItem::Integer(const char* name) const
{
    return dynamic_cast<TQarnIntegerField&>(Property(IndexOf(QLatin1String(name))));
}
TQarnStringField& TManagedFundsItem::String(const char* name) const
{
    return dynamic_cast<TQarnStringField&>(Property(IndexOf(QLatin1String(name))));
}
TQarnDoubleField& TManagedFundsItem::Double(const char* name) const
{
    return dynamic_cast<TQarnDoubleField&>(Property(IndexOf(QLatin1String(name))));
}
TQarnBooleanField& TManagedFundsItem::Boolean(const char* name) const
{
    return dynamic_cast<TQarnBooleanField&>(Property(IndexOf(QLatin1String(name))));
}

QString TManagedFundsItem::GetTitleStr() const
{
    return String("FinancialInstitutionName").Value();
}

// Writes the item into the scratch fields. Whether the ID is null decides title, source and
// statement ID together; the item's own Source and FinancialInstitutionName are not consulted.
void TManagedFundsItem::LoadItem()
{
    using namespace ManagedFundsPrefillUnit;
    const TQarnIntegerField& id = Integer("ID");
    const QString fund = String("FundName").Value();
    // A null ID stays an empty field, so that the worksheet reads back as the user's.
    if (id.IsNull()) {
        ClearField(StatementIdField);
        // The title comes from FundName, which never has the prefix added. Reading back puts the
        // prefixed title into FinancialInstitutionName, so building the title from that property
        // would add the prefix again on each load.
        SetFieldStr(WorksheetTitleField, fund);
        SetFieldStr(732, QStringLiteral("MANUAL"));
    } else {
        SetFieldNum(StatementIdField, id.Value());
        SetFieldStr(WorksheetTitleField, PrefillPrefix + fund);
        SetFieldStr(732, PreFill);
    }
    // Runs over core and additional amounts alike, since both ranges are Double and each row has a
    // field of its own.
    for (int i = FirstCoreAmount; i < EndOfAmounts; ++i)
        SetFieldVal(Properties[i].Field, static_cast<const TQarnDoubleField&>(Property(i)).Value());
    SetFieldNum(733, Integer("NumOfInvestors").Value());
    SetFieldStr(739, fund);
    CheckPrefillBox(1104, Boolean("Screen302_ShowAttentionText").Value());
    CheckPrefillBox(1106, Boolean("Screen305_ShowAttentionText").Value());
    SetFieldNum(1105, Integer("UniqueID").Value());
}

// The reverse of LoadItem, driven by the table. The static casts need no check because the
// constructor picked each class from the same Kind.
void TManagedFundsItem::ReadFromFields()
{
    using namespace ManagedFundsPrefillUnit;
    for (int i = 0; i < PropertyCount; ++i) {
        const TProperty& p = Properties[i];
        // AccountNumber has no field, so it is not read back and keeps the value it had. Its text
        // survives inside FundName, which Fill builds from institution and account.
        if (!p.Field)
            continue;
        switch (p.Kind) {
        case TKind::Integer:
            SetIntegerValue(nullptr, static_cast<TQarnIntegerField&>(Property(i)), p.Field);
            break;
        case TKind::String:
            SetStringValue(nullptr, static_cast<TQarnStringField&>(Property(i)), p.Field, false);
            break;
        case TKind::Double:
            SetCurrencyValue(nullptr, static_cast<TQarnDoubleField&>(Property(i)), p.Field);
            break;
        case TKind::Boolean:
            SetBoolValue(nullptr, static_cast<TQarnBooleanField&>(Property(i)), p.Field);
            break;
        }
    }
}

TManagedFundsWorksheet::TManagedFundsWorksheet()
    : TWorksheet([] { return std::make_unique<TManagedFundsItem>(); })
{
}

TManagedFundsItem* TManagedFundsWorksheet::Items(int index) const
{
    // The cast relies on the worksheet's factory making TManagedFundsItem objects. The default
    // constructor sees to that; a factory passed to the inherited constructor must do the same. A
    // null pointer passes through the cast as null.
    return static_cast<TManagedFundsItem*>(GetWorksheetItem(index));
}

// TManagedFundsPrefill ----------------------------------------------------------------

namespace ManagedFundsPrefillUnit {

const TPrefillApplierTable Table = {"ManagedFundDistribution", "ManagedFundDistributionLastUpdatedDate", SegmentField,
                                    {}, {}, true};

bool Present(const TSoapObject& entry, const char* member)
{
    return entry.GetObject(QLatin1String(member)) != nullptr;
}

// Throws EConvertError naming the distribution, counted from 1, and the missing member. Prefill
// catches it to drop the half-built worksheet and then passes it on.
void Require(bool present, int n, const char* member)
{
    if (!present)
        throw EConvertError(QStringLiteral("Managed fund distribution %1 has no %2").arg(n).arg(QLatin1String(member)));
}

// Constructing the one static object below registers both classes by name during static
// initialisation, so no function has to be called for it.
struct TWorksheetClassesRegistrar {
    TWorksheetClassesRegistrar()
    {
        RegisterWorksheetClass("TManagedFundsWorksheet", [](TWorksheetItemFactory items) {
            return std::make_unique<TManagedFundsWorksheet>(std::move(items));
        });
        RegisterWorksheetItemClass("TManagedFundsItem", [] { return std::make_unique<TManagedFundsItem>(); });
    }
};
const TWorksheetClassesRegistrar WorksheetClassesRegistrar;

} // namespace ManagedFundsPrefillUnit

class TManagedFundsPrefill : public TPrefillApplier {
public:
    TManagedFundsPrefill() : TPrefillApplier(ManagedFundsPrefillUnit::Table) {}

    // This applier reports nothing for the comparison; the result is an empty string whatever was
    // downloaded or edited.
    QString Compare() override { return QString(); }
    void Prefill() override;
    void RemovePrefilledData() override;

    // Every additional-information amount is absent or zero.
    static bool AllManagedFundsAddInfoFieldsAreZero(const TSoapObject& distribution);

private:
    // Fills the new item and appends the distribution's capital-gains lines; true when
    // it carries a capital gain.
    static bool Fill(TManagedFundsItem& item, const TSoapObject& d, int n, QStringList& gains);
};

bool TManagedFundsPrefill::AllManagedFundsAddInfoFieldsAreZero(const TSoapObject& distribution)
{
    using namespace ManagedFundsPrefillUnit;
    // Stops at the first amount above EnteredZero. An amount at or below that limit counts as
    // nothing, not just an exact zero.
    for (int i = FirstAdditionalAmount; i < EndOfAmounts; ++i)
        if (PrefillAmount(distribution, Properties[i].Name) > EnteredZero)
            return false;
    return true;
}

bool TManagedFundsPrefill::Fill(TManagedFundsItem& item, const TSoapObject& d, int n, QStringList& gains)
{
    using namespace ManagedFundsPrefillUnit;
    // May be null when the element is absent, so the account check tests the pointer before
    // looking inside it.
    const TSoapObject* bank = d.GetObject(QStringLiteral("BankDetail"));
    // All required members are checked before the unique number is advanced or a line is added to
    // the list, so a distribution that fails here uses up no number and leaves no partial group of
    // lines.
    Require(Present(d, "FinancialInstitutionName"), n, "FinancialInstitutionName");
    Require(bank && Present(*bank, "AccountNumber"), n, "AccountNumber");
    Require(Present(d, "NumberOfInvestors"), n, "NumberOfInvestors");
    for (const char* member : NetAmounts)
        Require(Present(d, member), n, member);
    const QString institution = PrefillMemberText(d, "FinancialInstitutionName");
    const QString account = PrefillMemberText(*bank, "AccountNumber");
    // The conversion to int drops any fraction.
    const int investors = int(d.GetObject(QStringLiteral("NumberOfInvestors"))->GetNumber(QStringLiteral("Value")));
    const auto set = [](TQarnField& field) { field.MarkNotNull(); };
    item.Integer("ID").SetValue(int(GetFieldVal(IdBase)) + n);
    item.String("FundName").SetValue(institution + QLatin1Char(' ') + account);
    item.String("FinancialInstitutionName").SetValue(institution);
    item.String("AccountNumber").SetValue(account);
    item.Integer("NumOfInvestors").SetValue(investors);
    item.String("Source").SetValue(PreFill);
    // LoadItem takes its pre-filled branch only when the ID is not null, so the values set above
    // are marked explicitly.
    for (const char* name : {"ID", "FundName", "FinancialInstitutionName", "AccountNumber", "NumOfInvestors", "Source"})
        set(item.Property(TManagedFundsItem::IndexOf(QLatin1String(name))));
    // The counter is stored first and then read back as this item's number: with 5 stored, the
    // item gets 6 and the next one 7.
    SetFieldVal(LastUniqueNumber, GetFieldVal(LastUniqueNumber) + 1);
    item.Integer("UniqueID").SetValue(int(GetFieldVal(LastUniqueNumber)));
    set(item.Integer("UniqueID"));
    const bool additional = !AllManagedFundsAddInfoFieldsAreZero(d);
    for (int i = FirstCoreAmount; i < EndOfAmounts; ++i) {
        const char* member = Properties[i].Name;
        // A core amount is copied whenever it is present, even at zero, and so is no longer null.
        // An additional amount is copied only when above EnteredZero; otherwise it stays cleared.
        const bool copy = i < FirstAdditionalAmount ? Present(d, member)
                                                    : additional && PrefillAmount(d, member) > EnteredZero;
        if (!copy)
            continue;
        TQarnDoubleField& amount = static_cast<TQarnDoubleField&>(item.Property(i));
        amount.SetValue(PrefillAmount(d, member));
        amount.MarkNotNull();
    }
    // Looks at the net and total amounts only. The separate indexed, discounted and other gains go
    // into the list but do not affect the result.
    bool capitalGain = false;
    for (const char* member : NetAmounts)
        capitalGain = capitalGain || PrefillAmount(d, member) > EnteredZero;
    // Every distribution gives 13 lines: an absent capital gain reads as nothing gained.
    gains << institution + QLatin1Char(' ') + account;
    for (const char* member : CapitalGainAmounts)
        gains << Money(d, member);
    // The order of the lines is name, six gains, investors, four net amounts and UniqueID, which
    // makes 1 + 6 + 1 + 4 + 1 = 13. A line added or moved shifts the position of what follows it.
    gains << QString::number(investors);
    for (const char* member : NetAmounts)
        gains << Money(d, member);
    gains << QString::number(item.Integer("UniqueID").Value());
    return capitalGain;
}

void TManagedFundsPrefill::Prefill()
{
    using namespace ManagedFundsPrefillUnit;
    // Storing the segment and removing the earlier download both happen before the response is
    // examined, so a response without distributions still takes the old pre-filled worksheets
    // away.
    SaveITRDataSegment(QLatin1String(FTable.Segment), SegmentField);
    RemovePrefilledData();
    QStringList gains;
    const TSoapObject* payload = ResponsePayload(FPrefillResponse);
    // No payload and no such member both give -1, and the test below returns before the index is
    // used. Otherwise the segment counts as received when it is marked as specified or holds an
    // element.
    const int index = payload ? payload->Type().IndexOf(QLatin1String(FTable.Segment)) : -1;
    if (index < 0 || !(payload->Value(index).Specified || HoldsElement(*payload, QLatin1String(FTable.Segment))))
        return;
    const QList<const TSoapObject*> distributions = Entries(payload);
    if (!distributions.isEmpty()) {
        TManagedFundsWorksheet worksheet;
        worksheet.Load();
        // RemovePrefilledData may just have shown this label. It is taken down once new
        // distributions arrive, and stays up when the new download has none.
        if (DisplayDataReviewLabel(EarlierDownloadLabel()))
            RemoveDataReviewLabelVisible(EarlierDownloadLabel());
        bool capitalGains = false;
        for (int n = 1; n <= int(distributions.size()); ++n) {
            auto& item = static_cast<TManagedFundsItem&>(worksheet.Add());
            try {
                // Fill stands on the left of the || because it has to run for each distribution;
                // on the right it would be skipped once one capital gain had been found.
                capitalGains = Fill(item, *distributions.at(n - 1), n, gains) || capitalGains;
            } catch (...) {
                // The item just added is the last one. It goes, while the distributions before it
                // stay, since each was saved at the end of its own pass.
                worksheet.Delete(worksheet.Count() - 1);
                // With n above 1 at least one worksheet has been saved, so the labels for the
                // first two screens are shown even though the download fails. The rethrow then
                // skips storing the list and setting the applied mark.
                if (n > 1) {
                    MakeReviewLabelVisible(Screen01);
                    MakeReviewLabelVisible(Screen02);
                }
                throw;
            }
            const int id = item.Integer("ID").Value();
            for (const QString& screen : {Screen02, Screen08}) {
                TReviewManager::AddDataLookupItem(DataLabel(screen, id), DataLabel(screen, id));
                MakeDataReviewLabelVisible(DataLabel(screen, id));
            }
            worksheet.Save();
        }
        // Set once after the loop, so the mark covers all distributions and not just the last.
        CheckPrefillBox(CapitalGainsMark, capitalGains);
        for (const QString& screen : {Screen01, Screen07, Screen02, Screen08})
            MakeReviewLabelVisible(screen);
    }
    // Stored before the capital gains item is filled below, because the list is how the gains
    // reach it. Two distributions give 26 lines.
    StoreFieldList(CapitalGainsList, gains);
    MakeReviewLabelVisible(Screen01 + QStringLiteral("|prefill"));
    SetFieldChecked(AppliedMark);
    if (FieldChecked(CapitalGainsMark) && IsAnyOptionOnScreen307Yes()) {
        // The item's earlier pre-filled managed-fund records go first, so that filling it does not
        // leave two sets.
        DeletePrefilledCGTMFRecs();
        PrefillCGTDataInCGTItem();
    }
}

// Takes out what an earlier download placed and keeps the user's worksheets. Prefill calls it
// before adding anything, which is what keeps a repeated download from doubling the worksheets.
void TManagedFundsPrefill::RemovePrefilledData()
{
    using namespace ManagedFundsPrefillUnit;
    ClearField(ClearedOnRemoval);
    ClearField(CapitalGainsList);
    SetFieldChecked(RemovedMark);
    if (DisplayReviewLabel(Screen01)) {
        TReviewManager::AddDataLookupItem(EarlierDownloadLabel(), EarlierDownloadLabel());
        MakeDataReviewLabelVisible(EarlierDownloadLabel());
    }
    TManagedFundsWorksheet worksheet;
    worksheet.Load();
    bool removed = false;
    // Runs from the last worksheet to the first, because deleting one moves the later ones down
    // and a forward loop would skip the next.
    for (int i = worksheet.Count() - 1; i >= 0; --i) {
        const TManagedFundsItem& item = *worksheet.Items(i);
        if (item.String("Source").Value() != PreFill)
            continue;
        // The label key is built from the item's ID, so it has to be read before the worksheet is
        // deleted.
        const QString label = DataLabel(Screen02, item.Integer("ID").Value());
        if (DisplayDataReviewLabel(label))
            RemoveDataReviewLabelVisible(label);
        worksheet.Delete(i);
        removed = true;
    }
    worksheet.Save();
    SetFieldVal(IdBase, 0);
    // Counted before the next call deletes those records; afterwards the count could no longer
    // show that something downloaded had been there.
    const int downloadedRows = DownloadedCGTRows();
    DeletePrefilledCGTMFRecs();
    // The user's own choice of the managed-funds event stays unless something pre-filled went.
    if (removed || downloadedRows > 0)
        RemoveCGTEventSelectionForManagedFunds();
    // The totals are worked out last, when the worksheets and the capital gains rows have gone.
    CalcHooks().CalculateTotalsForManagedFunds();
    PrefillCalcSlots().CalculateManagedFunds();
}

QARN_REGISTER_PREFILL_CLASS(TManagedFundsPrefill);
