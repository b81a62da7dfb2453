/*
 * Tests the tag map built from export rows, the XML of a new snapshot, and the converter that
 * moves data between the field store and the snapshot's sections. The order of loads is tested
 * with a Recording, whose sections note each load as text instead of performing it; an operation's
 * notes are then compared with a table such as TableA. The notes travel through the file-wide
 * pointers Calls and Names, so one Recording may be alive at a time. The last tests run real loads
 * and saves, with two sections described by small tables of their own.
 */
#include "core/FieldStore.h"
#include "model/QarnConvert.h"
#include "model/QarnData.h"
#include "model/XMLSerializer.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace QarnDataTestUnit {

// Tag map -------------------------------------------------------------------------------------

std::unique_ptr<TExpRecord> Row(int field, const char* tag, char mandatory = ' ', char type = 'T')
{
    // The defaults describe a plain tagged row, so a test spells out just what makes a row
    // special. The number is narrowed to 16 bits, which the small field numbers used here fit.
    auto row = std::make_unique<TExpRecord>();
    row->FieldNumber = int16_t(field);
    row->TagStr = QString::fromLatin1(tag);
    row->Mandatory = QLatin1Char(mandatory);
    row->DataType = QLatin1Char(type);
    return row;
}

TEST(ZltTagMap, TheWalkPassesOverGridsAndWorksheetsAndTheLastRowWins)
{
    TExpList rows;
    rows.push_back(Row(1, "AAA"));
    rows.push_back(Row(404, "GRD", ' ', 'G')); // a grid and its columns
    // Rows 2 and 3 belong to grid 404 because they are marked 'M'; row 5, with a blank mark, is
    // outside it and gets its tag. Row 3 is the telling one: it has a tag of its own and must
    // still stay out of the map.
    rows.push_back(Row(2, "", 'M'));
    rows.push_back(Row(3, "GCA", 'M'));
    rows.push_back(Row(5, "BBB"));
    // Inside a worksheet the mark of a row doesn't matter: 711 with 'Y' and 712 with 'M' are both
    // passed over. The row with number 0 and mark 'E' closes it, so the following row 1 counts
    // again.
    rows.push_back(Row(758, "WSH", ' ', 'W')); // a worksheet up to its end row
    rows.push_back(Row(711, "WSA", 'Y'));
    rows.push_back(Row(712, "WSB", 'M'));
    rows.push_back(Row(0, "", 'E', ' '));
    rows.push_back(Row(1, "AAB")); // the later row wins
    rows.push_back(Row(6, "CCC"));
    rows.push_back(Row(6, ""));    // an empty tag removes
    rows.push_back(Row(9, "DDD", ' ', 'W')); // a worksheet with no end row runs to the end
    rows.push_back(Row(10, "EEE"));

    TZltTagMap map;
    FillZltTagMap(map, rows);
    // Field 1 went from AAA to AAB, and field 6 was set to CCC and then removed, which leaves two
    // entries.
    EXPECT_EQ(map.Lines(), (QStringList{"1=AAB", "5=BBB"}));
    EXPECT_EQ(map.Tag(1), "AAB");
    // A field without an entry reads as "XXX" rather than as an empty text. Field 10 is in the
    // list because the unclosed worksheet at 9 swallowed it.
    for (int field : {404, 2, 3, 758, 711, 712, 0, 6, 9, 10})
        EXPECT_EQ(map.Tag(field), "XXX") << field;
}

TEST(ZltTagMap, TheEmbeddedSpecificationGivesTheKnownTags)
{
    TZltTagMap map;
    CreateZltTagMap(map);
    // Fields may share a tag, as 11 and 12 do, so the map can't be turned round to find a field
    // from its tag.
    const std::pair<int, const char*> known[] = {{1, "AAD"}, {11, "ABH"}, {12, "ABH"}, {266, "BOM"}, {267, "BOM"},
                                                 {86, "DTH"}};
    for (const auto& [field, tag] : known)
        EXPECT_EQ(map.Tag(field), QLatin1String(tag)) << field;
    // Contains is asked here instead of Tag, because Tag gives a text for a missing field as well.
    EXPECT_FALSE(map.Contains(0));
    for (int field = 710; field <= 750; ++field)
        EXPECT_FALSE(map.Contains(field)) << field;
    for (int field = 1100; field <= 1199; ++field)
        EXPECT_FALSE(map.Contains(field)) << field;
}

// A new snapshot ------------------------------------------------------------------------------

void ExpectCreationState(pugi::xml_node element)
{
    // A child with a type attribute is a value and is checked; one without is taken as a section
    // or a group and searched in turn. An element with neither type nor children, such as the
    // written tag map, passes with nothing checked.
    for (pugi::xml_node child : element.children()) {
        if (child.attribute("type")) {
            // A value that has not been loaded is written as not null. Code that reads the XML
            // can't use IsNull to tell an untouched section from a loaded one.
            EXPECT_STREQ(child.attribute("IsNull").value(), "false") << child.path().c_str();
            // pugixml gives an empty text for a missing attribute too, so this holds whether
            // ZLTTag is written empty or left out.
            EXPECT_STREQ(child.attribute("ZLTTag").value(), "") << child.path().c_str();
        } else {
            ExpectCreationState(child);
        }
    }
}

TEST(QarnData, ANewSnapshotWritesEverySectionInOrderInItsCreationState)
{
    TQarnData data;
    // The snapshot fills its tag map while it is being built, before any load. The checks on the
    // map element below show that these entries are nevertheless not written to the XML.
    EXPECT_EQ(data.FieldNumbersToZltTagsMap().Tag(1), "AAD");
    TXMLSerializer serializer;
    const pugi::xml_node element = serializer.SaveObject(&data);
    EXPECT_STREQ(element.name(), "TQarnData");
    QStringList names;
    for (pugi::xml_node child : element.children())
        names << QString::fromLatin1(child.name());
    // An assertion, so that a wrong count ends the test before names is indexed by position below.
    ASSERT_EQ(names.size(), 126);
    const std::vector<TSnapshotProperty>& properties = SnapshotProperties();
    // The written order has to follow the property list. The fixed positions checked afterwards
    // also catch a change made to that list itself, which this loop would accept.
    for (size_t i = 0; i < properties.size(); ++i)
        EXPECT_EQ(names[qsizetype(i)], QLatin1String(properties[i].Name));
    EXPECT_EQ(names.first(), "GeneralTaxPayerInfo");
    EXPECT_EQ(names[112], "FieldNumbersToZltTagsMap");
    EXPECT_EQ(names.last(), "TPARSummary");
    const pugi::xml_node map = element.child("FieldNumbersToZltTagsMap");
    EXPECT_FALSE(map.first_child());
    EXPECT_FALSE(map.first_attribute());
    EXPECT_STREQ(element.child("Medicare").attribute("Collection").value(), "True");
    ExpectCreationState(element);
}

TEST(QarnData, ObjectsOfOneClassAreIndependent)
{
    TQarnData data;
    const std::pair<const char*, const char*> pairs[] = {{"DepreciationBusiness", "DepreciationDeduction"},
                                                         {"Medicare", "PrivateHealthInsurance"},
                                                         {"KVOImposed", "KVOImposedPrefill"}};
    for (const auto& [first, second] : pairs) {
        // Two properties may name the same class and must still get an object each; otherwise
        // loading one would overwrite the other.
        EXPECT_NE(&data.Section(first), &data.Section(second));
        EXPECT_EQ(data.Section(first).ClassName(), data.Section(second).ClassName());
    }
    // The tag map is a property of the snapshot but not a section, so asking for it fails in the
    // same way as an unknown name.
    EXPECT_THROW(data.Section("FieldNumbersToZltTagsMap"), EClassNotFound);
    EXPECT_THROW(data.Section("NoSuchSection"), EClassNotFound);
}

// The converter with recording sections ---------------------------------------------------------

const char* const TableA[] = {
    "PostalAddress.Load(map)",
    "HomeAddress.Load(map)",
    "EFT.Load(map)",
    "Salary.Load(map)",
    "Deductions.Load(map)",
    "Losses.Load(map)",
    "TaxOffsets.Load(map)",
    "TRPPrivateHealthInsurance.Load(map)",
    "Medicare.Load(map)",
    "Adjustments.Load(map)",
    "SpousePersonalDetails.Load(map)",
    "SpouseIncome.Load(map)",
    "TaxpayerDeclaration.Load(map)",
    "PartnershipsTrusts.Load(map)",
    "PSI.Load(map)",
    "NetIncomeLossBusiness.Load(map)",
    "DeferredNonCommercialBusinessLosses.Load(map)",
    "FarmManagmentCapitalGains.Load(map)",
    "ForeignEntities.Load(map)",
    "CGTFMISRelated.Load(map)",
    "ForeignIncome.Load(map)",
    "RentBonuses.Load(map)",
    "OtherIncome.Load(map)",
    "SupplementDeductions.Load(map)",
    "SupplementOffsets.Load(map)",
    "AdjustmentsAndCredit.Load(map)",
    "CGTPartA.Load(map)",
    "CGTPartBtoD.Load(map)",
    "CGTPartEtoG.Load(map)",
    "CGTPartHtoJ.Load(map)",
    "CGTPartKtoO.Load(map)",
    "BusinessPSI.Load(map)",
    "BusinessP2toP7.Load(map)",
    "BusinessP8.Load(map)",
    "BusinessP8Expenses.Load(map)",
    "BusinessP8ReconItems.Load(map)",
    "BusinessP9.Load(map)",
    "BusinessP10toP19.Load(map)",
    "RentalProperty.Load(map)",
    "FamilyAgreement.Load(map)",
    "NonLodgment.Load(map)",
    "Notes.Load(map)",
    "PaymentSummarySchedule.Load(-)",
    "TaxCalculation.Load(map)",
    "DepreciationBusiness.LoadDepreciationBusiness(map)",
    "DepreciationDeduction.LoadDepreciationDeduction(map)",
    "DepreciationRental.Load(map)",
    "DepreciationRentalHeader.Load(map)",
    "EmploymentTerminationWorksheetOnly.Load(map)",
    "SuperLumpSumWorksheetOnly.Load(-)",
    "SuperIncomeStreamWorksheet.Load(map)",
    "NonSuperAnnuityWorksheet.Load(map)",
    "ManagedFundsALL.Load(map)",
    "SuperCoContributionALL.Load(-)",
    "SuperCoContributionSolelyEarned.Load(-)",
    "Partnership.Load(-)",
    "SuperCoContributionIncomeAdjustments.Load(-)",
    "SuperCoContributionSummary.LoadData(map)",
    "LowValuePool.Load(map)",
    "DeductionforPPQ.Load(map)",
    "DeductionforPPQCostElement.Load(-)",
    "BusinessDeductionPP.Load(map)",
    "BusinessDeductionPPCostElement.Load(-)",
    "BusinessDeductionNPP.Load(map)",
    "BusinessDeductionNPPCostElement.Load(-)",
    "BusinessLongLifeSTSPool.Load(map)",
    "BusinessSTSImmediateWriteOff.Load(map)",
    "BusinessGeneralSTSPool.Load(map)",
    "FMISIncome.Load(map)",
    "FMISIncomeInitial.Load(map)",
    "FMISDeduction.Load(-)",
    "CGTChoiceTable.Load(-)",
    "CGTShortForm.Load(-)",
    "IncomeTests.Load(map)",
    "EmployeeShareScheme.Load(-)",
    "NetRentalPropertyLossWorksheetOnly.Load(map)",
    "NetFinancialInvestmentLossWorksheetOnly.Load(map)",
};
// CGTChoiceTable and CGTShortForm also stand in TableA, so running both operations loads these two
// sections twice.
const char* const TableB[] = {
    "CGTAssReg.Load(-)",
    "CGTEarnoutArrangementWS.Load(-)",
    "CGTChoiceTable.Load(-)",
    "CGTNonAssWorksheet.Load(-)",
    "CGTWorksheet.Load(-)",
    "CGTShortForm.Load(-)",
    "CGTSimpleWorksheet.Load(-)",
};
// EmployeeShareSchemePrefill is the one step here that passes True; TableD has it the other way
// round.
const char* const TableC[] = {
    "KVOImposed.LoadPrefillData(-)",
    "KVOImposedPrefill.LoadPrefillData(-)",
    "BankInterest.LoadPrefillData(-)",
    "CarryForwardCapitalLosses.Load(-)",
    "CL.LoadPrefillData(-)",
    "DAIP.LoadPrefillData(-)",
    "DBUS.LoadPrefillData(-)",
    "DINB.LoadPrefillData(-)",
    "DividendsCGTAdvisories.LoadPrefillData(-)",
    "DLHO.LoadPrefillData(-)",
    "DownloadedDeductions.LoadPrefillData(-)",
    "DownloadedHELP.LoadPrefillData(-)",
    "DVLP.LoadPrefillData(-)",
    "EmployeeShareSchemePrefill.Load(True)",
    "EmploymentTermination.LoadPrefillData(-)",
    "FEIData.LoadPrefillData(-)",
    "ManagedFunds.LoadPrefillData(-)",
    "MedicalExpense.LoadPrefillData(-)",
    "PAYGSummary.LoadPrefillData(-)",
    "PrivateHealthInsurance.LoadPrefillData(-)",
    "PrivHealthIns.LoadPrefillData(-)",
    "RentalCGTAdvisories.LoadPrefillData(-)",
    "RentalPropertyDownloaded.LoadPrefillData(-)",
    "SD.LoadPrefillData(-)",
    "ShareDisposals.LoadPrefillData(-)",
    "SuperIncomeStream.LoadPrefillData(-)",
    "SuperLumpSumPrefill.Load(-)",
    "TPARSummary.LoadPrefillData(-)",
};
// Sections shared with TableC. DINB, CL, DVLP and FEIData take True here and no flag there, while
// PAYGSummary, CarryForwardCapitalLosses, KVOImposedPrefill and TPARSummary are loaded alike by
// both.
const char* const TableD[] = {
    "DINB.LoadPrefillData(True)",
    "CL.LoadPrefillData(True)",
    "DVLP.LoadPrefillData(True)",
    "EmployeeShareSchemePrefill.Load(-)",
    "FEIData.LoadPrefillData(True)",
    "PAYGSummary.LoadPrefillData(-)",
    "CarryForwardCapitalLosses.Load(-)",
    "KVOImposedPrefill.LoadPrefillData(-)",
    "TPARSummary.LoadPrefillData(-)",
};
// None of these loads receives the tag map, unlike most of TableA.
const char* const TableE[] = {
    "AIOtherPensionsOrAnnuities.Load(-)",
    "AIPartnershipsAndTrusts.Load(-)",
    "AIForeignEntitiesPartB.Load(-)",
    "AIForeignEntitiesPartC.Load(-)",
    "AIOtherIncomeCategoryOne.Load(-)",
    "AIOtherIncomeCategoryTwo.Load(-)",
    "AINonEmployerSuperContribution.Load(-)",
    "AIOtherDeductions.Load(-)",
    "AISpouseTaxOffset.Load(-)",
    "AIGrossInterest.Load(-)",
    "AIDividends.Load(-)",
    "AIStandAlone.Load(-)",
    "AIForeignTaxCredit.Load(-)",
};

// These two steps form an operation of their own and also come first in the full load, ahead of
// TableA.
const char* const Personal[] = {"GeneralTaxPayerInfo.Load(map)", "PersonalDetails.Load(map)"};

// A load hook receives just the section, the map and the flag, so it has no way to reach the
// current Recording except through these two pointers. They own nothing and are null while no
// Recording exists.
std::vector<std::string>* Calls = nullptr;
std::map<const TQarnSection*, std::string>* Names = nullptr;

// One instance per load operation, since a hook isn't told which operation it serves. The flag is
// shown only when there is no map: a call with both is noted as "(map)". A section that was not
// registered in Names makes at() throw.
template <int Op>
void Record(TQarnSection& self, const TZltTagMap* map, bool flag)
{
    Calls->push_back(Names->at(&self) + "." + LoadOpName(TLoadOp(Op)) + "(" + (map ? "map" : flag ? "True" : "-") +
                     ")");
}

// Indexed by TLoadOp, so the order must follow that enumeration. An operation added without an
// entry here would get an empty hook, and its loads would go unrecorded.
const TLoadHook Recorders[LoadOpCount] = {Record<0>, Record<1>, Record<2>, Record<3>, Record<4>};

// Every section made as a recording copy of its class: same name, same loads.
struct Recording {
    std::vector<std::string> calls;
    std::map<const TQarnSection*, std::string> names;
    // A deque leaves its elements in place when it grows, so a reference to an earlier description
    // stays valid while later sections are made. A vector could move them.
    std::deque<TClassDesc> descs;
    // Declared last and therefore destroyed first, while the descriptions its sections were made
    // from still exist.
    std::unique_ptr<TQarnData> data;

    Recording()
    {
        // Both pointers are set before the snapshot is built, so a hook that ran during the
        // building would already find its targets.
        Calls = &calls;
        Names = &names;
        data = std::make_unique<TQarnData>([this](const TSnapshotProperty& property) {
            // A copy is changed, which leaves the registered class as it is for the other tests.
            TClassDesc desc = FindModelClass(QString::fromLatin1(property.ClassName));
            // Just the loads the class really has are replaced. Filling all the slots would hide a
            // converter step that asks a class for an operation it lacks.
            for (int op = 0; op < LoadOpCount; ++op)
                if (desc.Loads[op])
                    desc.Loads[op] = Recorders[op];
            descs.push_back(desc);
            std::unique_ptr<TQarnSection> section = CreateModelObject(descs.back());
            // Named by property and not by class, because sections of one class, such as
            // DepreciationBusiness and DepreciationDeduction, must be told apart in the notes.
            names[section.get()] = property.Name;
            return section;
        });
    }
    ~Recording()
    {
        // A second Recording alive at the same time would lose its pointers here, so the tests put
        // each one in a scope of its own.
        Calls = nullptr;
        Names = nullptr;
    }
};

template <size_t N>
std::vector<std::string> Steps(const char* const (&table)[N])
{
    // The length is taken from the array type, so a table can gain or lose steps without a count
    // to keep in line.
    return std::vector<std::string>(table, table + N);
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    // The left side arrives by value and is extended, so the result is its steps followed by those
    // of b.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(QarnConvert, EachOperationLoadsItsTableInOrderWithItsArguments)
{
    Recording recording;
    TQarnConvert convert;
    struct Case {
        void (TQarnConvert::*Operation)(TQarnData&);
        std::vector<std::string> Expected;
    };
    // The full load is expected to give 2 personal steps and then the 77 of TableA, 79 in all.
    const Case cases[] = {
        {&TQarnConvert::LoadPersonalDataFromFieldsArray, Steps(Personal)},
        {&TQarnConvert::LoadFromFieldsArray, Steps(Personal) + Steps(TableA)},
        {&TQarnConvert::LoadCGTStuff, Steps(TableB)},
        {&TQarnConvert::LoadPrefillItemsFromFieldsArray, Steps(TableC)},
        {&TQarnConvert::LoadInfoOnlyItemsFromFieldsArray, Steps(TableD)},
        {&TQarnConvert::LoadAdditionalInformation, Steps(TableE)},
    };
    for (const Case& c : cases) {
        // One recording serves all the cases, so the steps of the case before must go first.
        recording.calls.clear();
        (convert.*c.Operation)(*recording.data);
        EXPECT_EQ(recording.calls, c.Expected);
    }
    // Fixed sizes catch a step dropped from the table and the converter together, which the
    // comparison above would let pass.
    EXPECT_EQ(Steps(TableA).size(), 77u);
    EXPECT_EQ(Steps(TableC).size(), 28u);
}

// The variant a two-variant section was last loaded in.
std::map<std::string, std::string> LastVariants(const std::vector<std::string>& calls)
{
    std::map<std::string, std::string> last;
    // The dot after the name makes the whole section name match, not just its beginning. What is
    // kept starts at the bracket, so "DINB.LoadPrefillData(True)" leaves "(True)", and a later
    // call replaces an earlier one.
    for (const std::string& call : calls)
        for (const char* name : {"DINB", "CL", "DVLP", "FEIData", "EmployeeShareSchemePrefill"})
            if (call.rfind(std::string(name) + ".", 0) == 0)
                last[name] = call.substr(call.find('('));
    return last;
}

TEST(QarnConvert, ThePrefillOperationRunLastDecidesTheTwoVariantSections)
{
    // For the employee share section the plain prefill variant is the one with True, the reverse
    // of the other four.
    const std::map<std::string, std::string> other = {
        {"DINB", "(-)"}, {"CL", "(-)"}, {"DVLP", "(-)"}, {"FEIData", "(-)"}, {"EmployeeShareSchemePrefill", "(True)"}};
    const std::map<std::string, std::string> infoOnly = {
        {"DINB", "(True)"}, {"CL", "(True)"}, {"DVLP", "(True)"}, {"FEIData", "(True)"},
        {"EmployeeShareSchemePrefill", "(-)"}};
    TQarnConvert convert;
    {
        // The block ends this Recording before the next one is made, as both use the same
        // pointers.
        Recording recording;
        convert.LoadInfoOnlyItemsFromFieldsArray(*recording.data);
        convert.LoadPrefillItemsFromFieldsArray(*recording.data);
        EXPECT_EQ(LastVariants(recording.calls), other);
    }
    {
        Recording recording;
        convert.LoadPrefillItemsFromFieldsArray(*recording.data);
        convert.LoadInfoOnlyItemsFromFieldsArray(*recording.data);
        EXPECT_EQ(LastVariants(recording.calls), infoOnly);
    }
}

// Real loads through the converter ----------------------------------------------------------------

const TValueDesc NoteValues[] = {vCell(TValueKind::String, "Line", 1)};
const TClassDesc NoteItem = {"TTestNoteItem", TShape::Item, NoteValues, CountOf(NoteValues), nullptr, {}, {}, nullptr};
// Registered because the collection below refers to its item class by name. The two section
// descriptions need no entry, since they are handed to CreateModelObject directly.
QARN_REGISTER_MODEL_CLASS(NoteItem);
// One item for each non-empty line of memo field 399. StandardLoad fills the first load slot and
// the others stay empty.
const TClassDesc Notes = {"TNotesCollection", TShape::Collection, nullptr, 0, "TTestNoteItem",
                          {TItemSourceKind::Memo, 399}, {StandardLoad}, nullptr};
const TValueDesc InfoValues[] = {vString("TaxAgentNumber", 997), vString("TaxFileNumber", 1),
                                 vCheckMinus1("IsAustralianResidentYes", 2)};
const TClassDesc Info = {"TGeneralTaxPayerInfo", TShape::Section, InfoValues, CountOf(InfoValues), nullptr, {},
                         {StandardLoad}, nullptr};

// The snapshot with two sections given tables of the test's own.
std::unique_ptr<TQarnData> WithTestSections()
{
    // Chosen by property name, so other sections keep the real description of their class.
    return std::make_unique<TQarnData>([](const TSnapshotProperty& property) {
        const QString name = QString::fromLatin1(property.Name);
        if (name == QLatin1String("Notes"))
            return CreateModelObject(Notes);
        if (name == QLatin1String("GeneralTaxPayerInfo"))
            return CreateModelObject(Info);
        return CreateModelObject(QString::fromLatin1(property.ClassName));
    });
}

TEST(QarnConvert, LoadingTwiceLeavesOneSetOfItems)
{
    // The empty middle line gives no item, so one load makes two. If the second load added to the
    // first there would be four.
    SetFieldLst(399, new QStringList{"first", "", "second"});
    const std::unique_ptr<TQarnData> data = WithTestSections();
    TQarnConvert convert;
    convert.LoadFromFieldsArray(*data);
    convert.LoadFromFieldsArray(*data);
    const TQarnCollection* notes = data->Section("Notes").AsCollection();
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->Count(), 2);
    EXPECT_EQ(notes->Items(1)->StringValue("Line").Value(), "second");
    // The tag comes from the snapshot's own map by field number, which shows that the converter
    // passes that map on.
    EXPECT_EQ(data->Section("GeneralTaxPayerInfo").StringValue("TaxFileNumber").ZLTTag(), "AAD");
}

TEST(QarnConvert, SaveToFieldsArrayWritesTheNumbersAndTheResidencyBox)
{
    const std::unique_ptr<TQarnData> data = WithTestSections();
    TQarnSection& info = data->Section("GeneralTaxPayerInfo");
    info.StringValue("TaxAgentNumber").SetValue("12345678");
    info.StringValue("TaxFileNumber").SetValue("123456782");
    TQarnConvert convert;
    // The box is ticked beforehand so that the save has to clear it; a save that merely sets ticks
    // would fail here.
    SetFieldChecked(2);
    info.StringValue("IsAustralianResidentYes").SetValue("0");
    convert.SaveToFieldsArray(*data);
    EXPECT_FALSE(FieldChecked(2));
    EXPECT_EQ(GetFieldStr(997), "12345678");
    EXPECT_EQ(GetFieldStr(1), "123456782");
    // "-1" stands for a ticked box and "0" for an empty one. The same snapshot is saved again to
    // show the box going back on.
    info.StringValue("IsAustralianResidentYes").SetValue("-1");
    convert.SaveToFieldsArray(*data);
    EXPECT_TRUE(FieldChecked(2));
}

} // namespace QarnDataTestUnit
