/*
 * Answers, for each tax question, what it is called, which screen opens it and whether the return
 * holds data for it. A table indexed by the question's number gives names and screens, and one
 * large switch tests the fields and worksheets of each question. DataStateOfTaxQuestion puts the
 * review labels before that test to tell unreviewed, reviewed and absent data apart.
 * deductionsDataExists runs the same test over the sections listed in the navigation resource.
 * Nothing here writes to the field store.
 */
#include "core/TaxQuestions.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/ReviewManager.h"
#include "core/XMLResource.h"

namespace TaxQuestionsUnit {

// One row of the table below. The row's index is the question's number, so a question added to the
// enumeration needs its row at the same place, or every later name and screen shifts.
struct TQuestionInfo {
    const char16_t* name;
    // Form class name of the question's first screen, also used as its review label key; empty for
    // questions that have no entry screen of their own, such as funds.
    const char16_t* entryScreen;
};

// In the order of TTaxQuestion.
const TQuestionInfo Questions[TaxQuestionCount] = {
    {u"salary", u"TQ03_03"},
    {u"allowances", u"TQ03_10"},
    {u"lumpsums", u"TQ03_03"},
    {u"termination", u"TQ03_08"},
    {u"governmentAllowances", u"TQ01_02"},
    {u"pensions", u"TQ02_01"},
    {u"otherpensions", u"TQ06_01"},
    {u"superlumpsum", u"TQSuperLumpSum01"},
    {u"attributedpsi", u"TQ08_11"},
    {u"interest", u"TQ09_01"},
    {u"dividends", u"TQ17_01"},
    {u"employeesharescheme", u"TEmployeeShareSchemes_01"},
    {u"funds", u""},
    {u"partnerships", u"TQ10_02"},
    {u"trusts", u"TQ10_06"},
    {u"psi", u"TQPSI_01"},
    {u"business", u"TQ11_01"},
    {u"businessloss", u"TQDNCBL_02"},
    {u"farm", u"TQ12_01"},
    {u"cgt", u"TQCGT_01"},
    {u"foreignent", u"TQ14_01"},
    {u"foreignsource", u"TQ15_09"},
    {u"rent", u"TQ16_01"},
    {u"bonuses", u"TQ18_01"},
    {u"fmis", u"TQ_FMISIncome"},
    {u"spi", u"TQ19_05"},
    {u"other", u"TQ19_01"},
    {u"car", u"TQ21_01"},
    {u"travel", u"TQ22_01"},
    {u"clothing", u"TQ23_01"},
    {u"selfeducation", u"TQ24_01"},
    {u"otherexpenses", u"TQ25_03"},
    {u"pool", u"TQLPD_01"},
    {u"intdeducts", u"TQ29_01"},
    {u"divdeducts", u"TQDividendsDeduction_01"},
    {u"donations", u"TQ30_01"},
    {u"deductibleupp", u"TQ31_00"},
    {u"managingtax", u"TQ32_01"},
    {u"deductibleuppforeign", u"TQ31_03"},
    {u"supercontribution", u"TQ28_01"},
    {u"projectpool", u"TQPPD_01"},
    {u"forestry", u"TFMISDeductionsCheck"},
    {u"otherdeducts", u"TQ33_01"},
    {u"losses", u"TQ26_01"},
    {u"senior", u"TQ41_01"},
    {u"annuity", u"TQ39_01"},
    {u"healthinsurance", u"TQR6_10"},
    {u"educationtaxref", u"TQEDU_01"},
    {u"spousesuper", u"TQR6_01"},
    {u"forces", u"TQT7_00"},
    {u"medical", u"TQT8_01"},
    {u"parent", u"TQ42_01"},
    {u"landcare", u"TQR11_03"},
    {u"otheroffsets", u"TQT11_01"},
    {u"otherrefundoffsets", u"TRefundableTaxOffsets_01"},
    {u"earlypayments", u"TQ45_01"},
    {u"under18", u"TQ46_01"},
    {u"parttaxfree", u"TQ47_01"},
    {u"familytrust", u"TQA5_01"},
    {u"m1", u"TQ48_01"},
    {u"m2", u"TQM2_01"},
    {u"phi", u"TQPrivateHealthInsurance_01"},
    {u"y22Category2", u""},
    {u"y22Category1", u""},
    {u"partnershipsAndTrusts", u""},
    {u"SuperCoContribution", u""},
    {u"fringebenefits", u"TQTotalFringeBenefitAmount_01"},
    {u"employersupercontributions", u"TQEmployerSuperContributions_01"},
    {u"taxfreegovtpensions", u"TQTaxFreeGovernmentPensions_01"},
    {u"targetforeignincome", u"TQTargetForeignIncome_01"},
    {u"netfininvloss", u"TQNetFinancialInvestmentLoss_01"},
    {u"netrentalpropertyloss", u"TQNetRentalPropertyLoss_01"},
    {u"childsupport", u"TQChildSupportYouPaid_01"},
    {u"NumDepChild", u"TQnNumberDependentChildren_01"},
};

// Guards the table index: a question at or past TaxQuestionCount has no row, and the two lookups
// below then answer with empty text.
bool InRange(TTaxQuestion question)
{
    return static_cast<int>(question) < TaxQuestionCount;
}

// The field's display text is not empty.
bool HasText(int field)
{
    return !GetFieldAll(field).isEmpty();
}

// Stops at the first field with text. It looks at the display text, whereas AnyFieldIsNotNull,
// used for other questions below, asks about null, so the two are not to be exchanged without
// checking the fields concerned.
bool AnyHasText(std::initializer_list<int> fields)
{
    for (int field : fields)
        if (HasText(field))
            return true;
    return false;
}

// True means the review manager shows the label for this key, which DataStateOfTaxQuestion takes
// as data still to be reviewed.
bool Shown(const QString& classKey)
{
    return TReviewManager::DisplayReviewLabel(classKey);
}

} // namespace TaxQuestionsUnit

// Searches the table from the top and turns the index found into the question, ignoring case:
// "Allowances" matches the second row and gives index 1. A name found nowhere gives NoTaxQuestion.
TTaxQuestion StrToTaxQuestion(const QString& name)
{
    for (int i = 0; i < TaxQuestionCount; ++i)
        if (name.compare(QString::fromUtf16(TaxQuestionsUnit::Questions[i].name), Qt::CaseInsensitive) == 0)
            return static_cast<TTaxQuestion>(i);
    return NoTaxQuestion;
}

QString TaxQuestionName(TTaxQuestion question)
{
    if (!TaxQuestionsUnit::InRange(question))
        return QString();
    return QString::fromUtf16(TaxQuestionsUnit::Questions[static_cast<int>(question)].name);
}

QString FormClassNameOfTaxQuestionEntryScreen(TTaxQuestion question)
{
    if (!TaxQuestionsUnit::InRange(question))
        return QString();
    return QString::fromUtf16(TaxQuestionsUnit::Questions[static_cast<int>(question)].entryScreen);
}

// Each case names the fields or worksheets that stand for the question, and some combined
// questions call this method again for their parts. Review labels play no role here;
// DataStateOfTaxQuestion adds them.
bool TaxQuestionHasData(TTaxQuestion question)
{
    using namespace TaxQuestionsUnit;
    using Q = TTaxQuestion;
    switch (question) {
    // Salary and lumpsums share worksheet 9. If it exists and both field 395 and the gross
    // payments field are null, both questions have data. If only 395 is filled, the worksheet
    // counts for lumpsums alone; if only gross payments is filled, for salary alone.
    case Q::salary: return HasText(Y1Grid::Field) || IsNotNULL(SalaryGrossPaymentsField) || (WorksheetExist(9) && IsNULL(395));
    case Q::allowances: return HasText(Y2Grid::Field);
    case Q::lumpsums: return IsNotNULL(395) || (WorksheetExist(9) && IsNULL(SalaryGrossPaymentsField));
    case Q::termination: return WorksheetExist(1684);
    case Q::governmentAllowances: return HasText(Y5Grid::Field);
    case Q::pensions: return HasText(Y6Grid::Field);
    case Q::otherpensions: return WorksheetHasData(1675) || WorksheetHasData(1680);
    case Q::superlumpsum: return WorksheetExist(1682);
    case Q::attributedpsi: return HasText(AttributedPersonalServicesIncomeGrid::Field);
    case Q::interest: return HasText(GrossInterestField);
    case Q::dividends: return HasText(DividendsGrid::Field);
    case Q::employeesharescheme: return WorksheetExist(1985);
    case Q::funds: return WorksheetExist(799);
    case Q::partnerships: return IsNotNULL(410) || IsNotNULL(894);
    // Trusts can have data while its own grid is null, when trust amounts were entered at managed
    // funds.
    case Q::trusts: return IsNotNULL(TrustsGrid::Field) || IsTrustsDataEnteredAtManagedFunds();
    case Q::psi: return HasText(NetPsiField);
    case Q::business: return HasText(NetBusinessIncomeField);
    case Q::businessloss: return IsNotNULL(757);
    case Q::farm: return HasText(NetFarmManagementDepositsField);
    case Q::cgt: return AnyFieldIsNotNull({174, 170, 169, 175});
    case Q::foreignent: return HasText(416);
    case Q::foreignsource:
        return AnyFieldIsNotNull({434,  435,  436,  437,  439,  441,  442,  444,  835,  836,  837,  844,  865,  866,
                                  964,  211,  1314, 1315, 1316, 1317, 1394, 1395, 1396, 1398, 1399, 2639, 2747, 2630,
                                  2631, 2772, 2773, 2825, 2826, 2827, 2633, 2634, 2635, ForeignCapitalGainScheduleGrid::Field, 1397, 2632,
                                  418});
    case Q::rent: return HasText(RentalNetRentField);
    case Q::bonuses: return HasText(200);
    case Q::fmis: return IsNotNULL(ForestryMisIncomeField);
    case Q::spi: return AnyHasText({412, 413, 414, 415});
    case Q::other:
        // Includes the whole spi test, so text in field 412 gives data to both spi and other. The
        // two category grids also answer for y22Category1 and y22Category2 below.
        return TaxQuestionHasData(Q::spi) || AnyHasText({LumpSumInArrearsGrid::Field, Category1OtherIncomeGrid::Field,
                                                                Category2OtherIncomeGrid::Field}) ||
               IsNotNULL(432);
    case Q::car: return AnyFieldIsNotNull({554, 556, 558, 560});
    case Q::travel: return IsNotNULL(449);
    case Q::clothing: return IsNotNULL(450);
    case Q::selfeducation: return AnyFieldIsNotNull({564, 566, 568, 570, 572});
    case Q::otherexpenses: return AnyFieldIsNotNull({452, OtherWorkExpensesGrid::Field, 761});
    // With worksheet 5 present, the pool counts unless field 726 is ticked: LPDBusinessOnly is
    // then true and the answer is false.
    case Q::pool: return WorksheetExist(5) && !LPDBusinessOnly();
    case Q::intdeducts: return IsNotNULL(InterestDeductionsGrid::Field);
    case Q::divdeducts: return IsNotNULL(DividendDeductionsGrid::Field);
    case Q::donations: return IsNotNULL(GiftsGrid::Field);
    case Q::deductibleupp: return IsNotNULL(DeductibleUppField);
    case Q::managingtax: return IsNotNULL(461);
    case Q::deductibleuppforeign: return IsNotNULL(ForeignPensionDeductibleUppField);
    case Q::supercontribution: return IsNotNULL(SuperContributionsGrid::Field);
    case Q::projectpool: return IsNotNULL(767);
    case Q::forestry: return IsNotNULL(ForestryMisDeductionField);
    case Q::otherdeducts: return IsNotNULL(OtherDeductionsGrid::Field) || IsNotNULL(ElectionExpensesField);
    // A null grid of earlier losses is not the end of it: amounts in the loss calculation grid
    // count too.
    case Q::losses: return IsNotNULL(EarlierYearLossesGrid::Field) || LossesCarriedForwardHasData();
    case Q::senior: return AnyFieldIsNotNull({103, 853});
    case Q::annuity: return IsNotNULL(408);
    case Q::healthinsurance: return AnyFieldIsNotNull({106, 813, 962});
    // Never reports data, so this question's state can only be unreviewed or no data.
    case Q::educationtaxref: return false;
    case Q::spousesuper: return AnyFieldIsNotNull({218, 219, 856});
    case Q::forces:
        return AnyFieldIsNotNull({427, 486, 487, 488, 489, 490, 424, 430, 454, 455, 456,
                                  457, 491, 858, 859, 492, 478, 479, 855, 888, 101, 220});
    // Residents only (field 2).
    case Q::medical: return AnyFieldIsNotNull({221, 500}) && FieldChecked(2);
    // Tied to field 2 as medical is: a filled field 222 with field 2 unticked answers false.
    case Q::parent: return AnyFieldIsNotNull({222, 480, 481, 483, 2882}) && FieldChecked(2);
    case Q::landcare: return AnyFieldIsNotNull({881, 882, 884, 887, 955});
    case Q::otheroffsets: return AnyFieldIsNotNull({501, 502, 505, 506, 1701});
    case Q::otherrefundoffsets: return AnyFieldIsNotNull({2897, 2898, 2899});
    case Q::earlypayments: return AnyFieldIsNotNull({226, 509});
    case Q::under18: return HasText(Under18CodeField);
    case Q::parttaxfree: return AnyFieldIsNotNull({123, 124, 513, 515});
    case Q::familytrust: return HasText(107);
    case Q::m1: return HasText(M1DependentChildrenField);
    case Q::m2: return AnyFieldIsNotNull({120, 119, 972});
    case Q::phi: return AnyFieldIsNotNull({2906, 2907});
    case Q::y22Category2: return HasText(Category2OtherIncomeGrid::Field);
    case Q::y22Category1: return HasText(LumpSumInArrearsGrid::Field);
    case Q::partnershipsAndTrusts:
        // Has data as soon as one part has, or when field 2586 shows text. A change to the
        // partnerships or trusts case therefore changes this answer too.
        return TaxQuestionHasData(Q::partnerships) || TaxQuestionHasData(Q::trusts) || HasText(2586);
    case Q::SuperCoContribution:
        return AnyFieldIsNotNull(
            {SuperCoInvestmentIncomeField, SuperCoEmploymentIncomeField, SuperCoBusinessDeductionsField});
    case Q::fringebenefits: return IsNotNULL(126);
    case Q::employersupercontributions: return IsNotNULL(2680);
    case Q::taxfreegovtpensions: return IsNotNULL(2681);
    case Q::targetforeignincome: return IsNotNULL(2682) || IsNotNULL(2714);
    case Q::netfininvloss:
        return AnyFieldIsNotNull({75,   76,   77,   2912, 2927, 2929, 2921, 2934, 2937, 2940,
                                  2006, 2465, 2942, 2946, 2924, 2686, 2915, 2916, 2428, 2947});
    case Q::netrentalpropertyloss:
        return AnyFieldIsNotNull({2745, 2913, 2922, 2935, 2938, 2608, 2943, 2926, 2917, 2948});
    case Q::childsupport: return IsNotNULL(2685);
    case Q::NumDepChild: return IsNotNULL(DependentChildrenField);
    }
    // Reached by a value that has no case above; it counts as having no data.
    return false;
}

// A shown review label wins over the field test, so a question can be unreviewed even when
// TaxQuestionHasData would answer false.
TTaxQuestionDataState DataStateOfTaxQuestion(TTaxQuestion question)
{
    using namespace TaxQuestionsUnit;
    using Q = TTaxQuestion;
    if (Shown(FormClassNameOfTaxQuestionEntryScreen(question)))
        return tqdsUnreviewedData;
    // Some questions have labels under keys other than their own entry screen; those are asked
    // here before the fields are looked at.
    switch (question) {
    case Q::partnershipsAndTrusts:
        // The combined question has no entry screen in the table, so the labels of both parts are
        // asked: TQ10_06 is the entry screen of trusts.
        if (Shown(QStringLiteral("TQ10_06")) || Shown(FormClassNameOfTaxQuestionEntryScreen(Q::partnerships)))
            return tqdsUnreviewedData;
        break;
    case Q::other:
        if (Shown(QStringLiteral("TQ19_01")))
            return tqdsUnreviewedData;
        break;
    case Q::funds:
        // Either key is enough: managed funds can be labelled with or without the prefill suffix.
        if (Shown(QStringLiteral("TQManagedFunds01|prefill")) || Shown(QStringLiteral("TQManagedFunds01")))
            return tqdsUnreviewedData;
        break;
    default:
        break;
    }
    // No label is shown at this point, so data that is present counts as reviewed.
    return TaxQuestionHasData(question) ? tqdsReviewedData : tqdsNoData;
}

// Takes the list of deduction questions from the ScreenNavigation resource, not from the table
// above. Under the item with id "deductions", each section's id is read as a question name: a
// section "car" is answered by fields 554, 556, 558 and 560. The first section with data ends the
// search.
bool deductionsDataExists()
{
    const TQarnXMLResource navigation(QStringLiteral("ScreenNavigation"), true);
    for (const TQarnXMLNode& item : navigation.DocumentElement().ChildNodes()) {
        // Text and comment nodes between the elements are passed over, as are the items of other
        // parts of the return.
        if (!item.IsElement() || item.Attribute(QStringLiteral("id")) != QLatin1String("deductions"))
            continue;
        for (const TQarnXMLNode& section : item.ChildNodes()) {
            if (!section.IsElement())
                continue;
            const QString id = section.Attribute(QStringLiteral("id"));
            // Sections whose id contains "summary", in lower case, are skipped before the name
            // lookup.
            if (!id.contains(QLatin1String("summary")) && TaxQuestionHasData(StrToTaxQuestion(id)))
                return true;
        }
    }
    return false;
}

// The tick in field 726 counts only while worksheet 5 exists; without the worksheet the answer is
// false.
bool LPDBusinessOnly()
{
    return WorksheetExist(5) && FieldChecked(726);
}

// Looks for a non-zero amount in the PPAmount and NPPAmount columns of the calculation grid. The
// grid being filled is not enough, because a calculation without losses leaves zeros in it.
bool LossesCarriedForwardHasData()
{
    using L1 = LossesCalculationGrid;
    if (IsNULL(L1::Field))
        return false;
    const QStringList* list = GetFieldLst(L1::Field);
    if (!list)
        return false;
    // The division drops an incomplete last row, so the index computed below stays within the
    // list.
    const qsizetype rows = list->size() / L1::Cells;
    for (qsizetype row = 0; row < rows; ++row)
        for (int column : {L1::PPAmount, L1::NPPAmount}) {
            // The calculation writes its zeros as "0.00": a zero is no loss.
            const QString& cell = list->at(row * L1::Cells + column);
            // An empty cell is skipped. "0.00" parses to 0 and is skipped as well, while "125.50"
            // answers true. Text that does not parse as a number also counts as data.
            double amount = 0;
            if (!cell.isEmpty() && !(TryStrToFloat(cell, amount) && amount == 0))
                return true;
        }
    return false;
}
