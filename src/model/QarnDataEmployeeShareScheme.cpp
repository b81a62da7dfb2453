// Employee share schemes for printing: the user's share-scheme worksheets (kind 1985),
// one item per record, and the downloaded statements with the labels of the return item
// they belong to.
#include "model/ModelPrefill.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

namespace QarnDataEmployeeShareSchemeUnit {

// Describes the printed share-scheme values as tables and registers four classes from them, an
// item and a collection for the worksheets and the same pair for the downloaded statements. The
// worksheet pair needs no loader of its own: its collection names the record kind and leaves the
// work to StandardLoad. The statement pair runs through LoadStatements, which decides for each
// entry whether a deferred or assessable discount is present, may drop the entry, then adds an
// item, fills it and labels it. Both item tables use the same names for the employer and the
// amounts.
constexpr int WorksheetKind = 1985;

// The FMIS tables read several of these same numbers, 711 to 718, for quite different values, so a
// number has a meaning only together with the worksheet kind whose record is being read.
const TValueDesc WorksheetValues[] = {
    vComputed(TValueKind::String, "EmployerName", DirectFieldText, WorksheetTitleField),
    vComputed(TValueKind::String, "EmployerABN", DirectFieldText, 711),
    vComputed(TValueKind::Double, "EligibleReduction", DirectFieldAmount, 712),
    vComputed(TValueKind::Double, "NotEligibleReduction", DirectFieldAmount, 713),
    vComputed(TValueKind::Double, "DeferralDiscount", DirectFieldAmount, 714),
    vComputed(TValueKind::Double, "AssDiscount", DirectFieldAmount, 715),
    vComputed(TValueKind::Double, "Withheld", DirectFieldAmount, 716),
    vComputed(TValueKind::Integer, "ForeignDiscount", DirectFieldNumber, 717),
    vComputed(TValueKind::Double, "ForeignTaxPaid", DirectFieldAmount, 718),
};
const TClassDesc Scheme = {"TEmployeeShareScheme", TShape::Item, WorksheetValues, CountOf(WorksheetValues),
    nullptr, {}, {}, nullptr};
// The item class is given as a text, which has to match the name in Scheme exactly; the compiler
// does not check it.
const TClassDesc Schemes = {"TEmployeeShareSchemeCollection", TShape::Collection, nullptr, 0,
    "TEmployeeShareScheme", {TItemSourceKind::Worksheet, WorksheetKind}, {StandardLoad}, nullptr};

// Downloaded statements ----------------------------------------------------------------

// Zero for the foreign amounts, which no statement carries.
void Zero(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // One loader serves an Integer line and a Double line, so the type is tested here. The other
    // branch casts without a test, so the function may be used only on lines of these two kinds.
    if (auto* number = dynamic_cast<TQarnIntegerField*>(&value))
        number->SetValue(0);
    else
        static_cast<TQarnDoubleField&>(value).SetValue(0);
}

// The amounts are print-ready texts: a text that is no number is shown as it stands.
const TValueDesc StatementValues[] = {
    vDownloaded(TValueKind::String, "EmployerName", TDownload::Cut, "ProviderName", 76),
    vCopy("EmployerABN", "ProviderABNOrWPN"),
    vMoney("EligibleReduction", "DiscountTaxedUpfrontEligibleReductionAmt"),
    vMoney("NotEligibleReduction", "DiscountTaxedUpfrontNotEligibleReductionAmt"),
    vMoney("DeferralDiscount", "DiscountDeferralSchemesAmt"),
    vMoney("AssDiscount", "AssessableDiscountSharesAcquiredAmt"),
    vMoney("Withheld", "TFNWithheldAmt"),
    vComputed(TValueKind::Integer, "ForeignDiscount", Zero),
    vComputed(TValueKind::Double, "ForeignTaxPaid", Zero),
    vCopy("Branch", "BranchNumber"),
    vComputed(TValueKind::String, "EligibleReductionItemLabel"),
    vComputed(TValueKind::String, "NotEligibleReductionItemLabel"),
    vComputed(TValueKind::String, "DeferralDiscountItemLabel"),
    vComputed(TValueKind::String, "AssDiscountItemLabel"),
    vComputed(TValueKind::String, "WithheldItemLabel"),
    vComputed(TValueKind::String, "Note"),
    vCopy("AmendmentIndicator", "AmendmentCode"),
    vNotLoaded(TValueKind::String, "NoteLabel"),
};

// Id and List are the keys LoadStatements hands to StartDownloadedList to get the statements.
const QString Id = QStringLiteral("ESS");
const QString List = QStringLiteral("EmployeeShareSchemes");
const QString Label = QStringLiteral("12");
// The asterisk refers the reader to the note, whose own label begins with the same sign.
const QString DeferredLabel = QStringLiteral("12*");

// Whether the statement's discount reads as 0; an absent one does, a text that is no
// number does not (the statement is shown with its note rather than dropped).
bool ZeroDiscount(const TModelPrefillItem& entry, const char* member)
{
    // The member is looked up with an iterator so that an absent member can be told from one that
    // holds a text.
    const auto at = entry.constFind(QLatin1String(member));
    if (at == entry.constEnd())
        return true;
    // The parsed value itself goes unused: the first call only tests that the text is a number,
    // and the second supplies the amount compared with 0. So 0.00 gives true, 150.00 gives false
    // and a text such as abc gives false.
    double value = 0;
    return TryStrToFloat(*at, value) && StringToDouble(*at) == 0;
}

QString DeferralNote()
{
    // The bold tag opened at the end of the first text is closed at the start of the last one,
    // around the web address, so the two must be changed together.
    return QStringLiteral("This information is about discounts on employee share scheme interests that you "
                          "received under a tax-deferred scheme. This income cannot be prefilled directly into "
                          "your tax return. For more information on the taxation of employee share schemes go "
                          "to <b>") +
           AgencyWebAddress() +
           QStringLiteral("</b> and enter 'ESS - guide for employees' in the 'Search box' at the top of the page.");
}

void SetLabels(TQarnSection& item, bool taxedUpFront)
{
    // These three labels are the same for both sorts of statement; only the two discounts below
    // can carry the asterisk.
    for (const char* name : {"EligibleReductionItemLabel", "NotEligibleReductionItemLabel", "WithheldItemLabel"})
        item.StringValue(name).SetValue(Label);
    for (const char* name : {"DeferralDiscountItemLabel", "AssDiscountItemLabel"})
        item.StringValue(name).SetValue(taxedUpFront ? Label : DeferredLabel);
    // The note is written in both cases, as an empty text when there is nothing to explain.
    item.StringValue("Note").SetValue(taxedUpFront ? QString() : DeferralNote());
    // The table marks NoteLabel as not loaded, so this is the one place here that gives it a text;
    // a statement taxed up front leaves it untouched.
    if (!taxedUpFront)
        item.StringValue("NoteLabel").SetValue(QStringLiteral("<b>* Note:</b> "));
}

void LoadStatements(TQarnSection& self, const TZltTagMap*, bool isPrefillData)
{
    // No list at all ends the load here, while an empty list passes on and simply adds no items.
    const std::optional<QList<TModelPrefillItem>> entries = StartDownloadedList(self, Id, List);
    if (!entries)
        return;
    for (const TModelPrefillItem& entry : *entries) {
        // Both discounts must read as 0. A deferral amount of 0 with an assessable discount of
        // 150.00 gives false, so that statement gets the note and the 12* labels; with both
        // members absent the result is true.
        const bool taxedUpFront =
            ZeroDiscount(entry, "DiscountDeferralSchemesAmt") && ZeroDiscount(entry, "AssessableDiscountSharesAcquiredAmt");
        // For prefill data every entry becomes an item. Otherwise only the entries that need the
        // note are kept.
        if (!isPrefillData && taxedUpFront)
            continue;
        // The item is added after the test, so a dropped entry leaves no empty item in the
        // collection.
        TQarnSection& item = self.AsCollection()->Add();
        FillDownloadedValues(item, entry);
        // The label and note lines have no loader in the table and are set after the fill, so
        // these texts are the ones that remain.
        SetLabels(item, taxedUpFront);
    }
}

const TClassDesc Statement = {"TEmployeeShareSchemePrefillItem", TShape::Item, StatementValues,
    CountOf(StatementValues), nullptr, {}, {}, nullptr};
// The collection has values of its own, DownloadedDateValues, besides its items, and names no item
// source because LoadStatements adds the items itself.
const TClassDesc Statements = {"TEmployeeShareSchemePrefilledCollection", TShape::Collection, DownloadedDateValues,
    CountOf(DownloadedDateValues), "TEmployeeShareSchemePrefillItem", {}, {LoadStatements}, nullptr};

} // namespace QarnDataEmployeeShareSchemeUnit

QARN_REGISTER_MODEL_CLASS(QarnDataEmployeeShareSchemeUnit::Scheme);
QARN_REGISTER_MODEL_CLASS(QarnDataEmployeeShareSchemeUnit::Schemes);
QARN_REGISTER_MODEL_CLASS(QarnDataEmployeeShareSchemeUnit::Statement);
QARN_REGISTER_MODEL_CLASS(QarnDataEmployeeShareSchemeUnit::Statements);
