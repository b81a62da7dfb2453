// Pages 1751, 2404 and 4003: one depreciating asset, for the business (kinds 11, 12),
// a rental property (kinds 1725..1824) or D5 (kind 10). The page recomputes the asset
// as each edit is left, refuses dates and opening values that cannot be right with the
// focus held in the edit, and marks what still has to be filled.
#include "screens/common/QuestionScreen.h"
#include "calc/DepreciationArithmetic.h"
#include "screens/income/DepreciationPages.h"
#include "screens/income/PaymentSummaryWorksheet.h"

#include "Morvik/MorvikFocus.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <cmath>

namespace Qndpr_02Unit {

constexpr int DescriptionField = 730;
constexpr int OriginField = 729;
constexpr int CategoryField = 749;
constexpr int EffectiveLifeField = 1120;
constexpr int AssetTypeIndexField = 1117;
constexpr int AssetTypeTextField = 1116;
constexpr int FractionField = 1131;
constexpr int FurtherBeforeIndexationField = 1121;
constexpr int CostElementsField = 1118;
constexpr int ReductionField = 1123;
constexpr int RemainderField = 1124;
// First of six fields in a row, 1143 to 1148, which Calculate fills by adding an index of 0 to 5.
// They have to stay consecutive.
constexpr int SplitFirstField = 1143;
constexpr int SmallBusinessField = 805;
constexpr int RentalScheduleKind = 4;
constexpr int OwnershipField = 745;
constexpr int RentalSchedulePage = 2403;
constexpr int OwnershipHintMs = 700;
constexpr int FirstRentalKind = 1725;
constexpr int SplitKind = 12;
// The limit itself qualifies: a cost of 300 is written off at once, 301 is not.
constexpr double LowCostLimit = 300;
// An opening adjustable value up to this size passes as zero in the two opening value checks.
constexpr double Tolerance = 0.002;
// "(ROLLOVER) " before the name of an asset carried over from last year's return.
constexpr int RolloverPrefixLength = 11;
// The origin field is compared with the ten characters of this text, while the worksheet title
// carries RolloverPrefix, which adds a space. Those eleven characters are what
// RolloverPrefixLength cuts off, so the three constants change together.
const QString Rollover = QStringLiteral("(ROLLOVER)");
const QString RolloverPrefix = QStringLiteral("(ROLLOVER) ");

// 01/07/2014 and 30/06/2015.
constexpr TDateTime YearStart = 41821;
// Both end days belong to the year: 42185 - 41821 + 1 gives 365 days. The comparisons therefore
// use < YearStart and > YearEnd to find dates outside it.
constexpr TDateTime YearEnd = 42185;

// The position in this list is stored with the asset and used to select the entry again, so a new
// type belongs at the end. Inserting one earlier would change the type shown for stored assets.
const char* const AssetTypes[] = {"Buildings", "Motor vehicles", "Other than motor vehicles",
                                  "Intangible depreciating asset"};

constexpr int MaxEffectiveLifeLength = 6;

// The handlers find controls by these names through Ed and Box, so a rename has to be made there
// and in the name lists below as well. The tag is the field number; EdDatesRelatedExit uses it to
// store a date.
const TControlDef Controls[] = {
    VisionImpairedWarning,
    {.kind = TCtl::Text, .name = "TitleLbl", .text = "<bold>Depreciation/Decline in value worksheet</bold>"},
    {.kind = TCtl::Edit, .name = "edDesc", .tag = 730, .field = dtString, .text = "Description of asset", .maxLength = 30},
    {.kind = TCtl::Edit, .name = "edPrivUse", .tag = 724, .field = dtString, .text = "Personal use percentage",
     .validChars = "-,0..9,.,%", .maxLength = 6, .numeric = ntPercentage},
    {.kind = TCtl::Edit, .name = "edAcqDate", .tag = 711, .field = dtString, .text = "Date acquired",
     .validChars = "0..9,/", .maxLength = 10, .numeric = ntDate},
    {.kind = TCtl::Edit, .name = "EdOrigCost", .tag = 746, .field = dtCurrency, .text = "Cost",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edAdjDetails", .tag = 712, .field = dtString, .text = "Details of adjustment",
     .maxLength = 30},
    {.kind = TCtl::Edit, .name = "EdAdjDate", .tag = 747, .field = dtString, .text = "Date of adjustment",
     .validChars = "0..9,/", .maxLength = 10, .numeric = ntDate},
    {.kind = TCtl::Edit, .name = "EdAdjCost", .tag = 713, .field = dtCurrency, .text = "Adjustment amount",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edAmount", .tag = 714, .field = dtCurrency, .text = "Cost less adjustments",
     .numeric = ntCurrency},
    {.kind = TCtl::Combo, .name = "AssetTypeComboBox", .tag = 1116, .field = dtString, .text = "Asset type"},
    {.kind = TCtl::Check, .name = "cbPrimeCost", .tag = 745, .field = dtCheckBox, .text = "Prime cost"},
    {.kind = TCtl::Check, .name = "CbDimValue", .tag = 1115, .field = dtCheckBox, .text = "Diminishing value"},
    {.kind = TCtl::Edit, .name = "edEffLife", .tag = 1120, .field = dtSmallStr, .text = "Effective life in years",
     .validChars = "0..9,.", .maxLength = MaxEffectiveLifeLength, .decimals = 3},
    {.kind = TCtl::Edit, .name = "edRate", .tag = 721, .field = dtString, .text = "Depreciation rate percentage",
     .maxLength = 9, .numeric = ntPercentage},
    {.kind = TCtl::Text, .name = "SelfAssessLbl", .text = "Have you self-assessed the\neffective life for this asset?"},
    {.kind = TCtl::Check, .name = "cbSelfAssessEffLifeYes", .tag = 1127, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "cbSelfAssessEffLifeNo", .tag = 1128, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text, .name = "ReCalcLbl", .text = "Have you recalculated the\neffective life for this asset?"},
    {.kind = TCtl::Check, .name = "cbReCalcEffLifeYes", .tag = 1125, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "cbRecalcEffLifeNo", .tag = 1126, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Edit, .name = "edOpenVal", .tag = 715, .field = dtCurrency, .text = "Opening written down value",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edDedAmt", .tag = 725, .field = dtCurrency, .text = "less\ndeductible amount",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edCloseAmt", .tag = 726, .field = dtCurrency, .text = "Closing written down value",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edOpenCost", .tag = 716, .field = dtCurrency, .text = "Opening adjustable value",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edActPrimeCost", .tag = 722, .field = dtCurrency,
     .text = "less\ndecline in value", .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edActDimVal", .tag = 723, .field = dtCurrency,
     .text = "less\ndecline in value", .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edCloseCost", .tag = 727, .field = dtCurrency, .text = "Closing adjustable value",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edDispDate", .tag = 717, .field = dtString, .text = "Date of disposal",
     .validChars = "0..9,/", .maxLength = 10, .numeric = ntDate},
    {.kind = TCtl::Edit, .name = "edTerminVal", .tag = 718, .field = dtCurrency, .text = "Termination value",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edAssIncome", .tag = 1129, .field = dtCurrency, .text = "Assessable amount",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edDeduct", .tag = 1130, .field = dtCurrency, .text = "Deductible amount",
     .numeric = ntCurrency},
    {.kind = TCtl::Text, .name = "FBALbl",
     .text = "Are capital gains and\ncapital losses disregarded\nfor this asset?"},
    {.kind = TCtl::Check, .name = "FBAexclYes", .tag = 1113, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "FBAexclNo", .tag = 1114, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Edit, .name = "edBalAdjAss", .tag = 1112, .field = dtCurrency,
     .text = "Further balancing adjustment\nAssessable", .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edBalAdjDed", .tag = 1122, .field = dtCurrency,
     .text = "Further balancing adjustment\nDeductible", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edBalOffset", .tag = 728, .field = dtCurrency, .text = "Bal. adj. offsets",
     .validChars = "0..9", .maxLength = 8, .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edTotAss", .tag = 719, .field = dtCurrency, .text = "Total assessable",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edTotDed", .tag = 720, .field = dtCurrency, .text = "Total deductible",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit, .name = "edPPPerc", .tag = 1141, .field = dtString, .text = "PP %",
     .validChars = "-,0..9,.,%", .maxLength = 6, .numeric = ntPercentage},
    {.kind = TCtl::Edit, .name = "edNPPerc", .tag = 1142, .field = dtString, .text = "NPP %",
     .validChars = "-,0..9,.,%", .maxLength = 6, .numeric = ntPercentage},
    {.kind = TCtl::Text, .name = "CGTLbl",
     .text = "<s1><bold>Capital Gains Tax</bold>\n"
             "<s1>CGT event K7 may apply to this asset for the part of the balancing adjustment amount that is "
             "attributable to its non-taxable use.\n"
             "<s2>The uniform capital allowances system applies to most depreciating assets from 1 July 2001.\n"
             "<s3>Enter the percentages of this asset's use that apply to primary production (PP) and to "
             "non-primary production (NPP)."},
};

// Calculate writes these. Being read-only also keeps them out of the search for typed text in
// AdjustSteps, so a computed amount does not by itself demand a description.
const char* const ReadOnlyEdits[] = {"edAmount", "edDedAmt", "edCloseAmt", "edActPrimeCost", "edActDimVal",
                                     "edCloseCost", "edAssIncome", "edDeduct", "edTotAss", "edTotDed"};
// Edits whose entry or exit recomputes the asset (edAdjDetailsExit).
const char* const RecalcOnEnter[] = {"edPrivUse", "edAdjDetails", "edRate", "edTerminVal", "edPPPerc", "edNPPerc"};
// edPrivUse and edEffLife are left out because their exits do more than recompute and have
// handlers of their own.
const char* const RecalcOnExit[] = {"edAdjDetails", "edRate", "edTerminVal", "edBalAdjDed",
                                    "edBalOffset",  "edPPPerc", "edNPPerc"};
const char* const AmountEdits[] = {"EdOrigCost", "EdAdjCost", "edOpenVal", "edOpenCost"};
const char* const DateEdits[] = {"edAcqDate", "EdAdjDate", "edDispDate"};
const char* const CheckBoxes[] = {"cbPrimeCost",        "CbDimValue",           "cbSelfAssessEffLifeYes",
                                  "cbSelfAssessEffLifeNo", "cbReCalcEffLifeYes", "cbRecalcEffLifeNo",
                                  "FBAexclYes",         "FBAexclNo"};

bool IsRentalKind(int kind)
{
    // There is no upper bound here: 1724 is not a rental kind, 1725 and everything above it is.
    return kind >= FirstRentalKind;
}

QString Caption(int kind)
{
    // Kind 11 gets the plain caption at the end, although the use label, use word and category
    // treat it like kind 12.
    if (kind == 10)
        return QStringLiteral("Decline in value");
    if (kind == SplitKind)
        return QStringLiteral("Depreciation \u2013 Business items");
    if (IsRentalKind(kind))
        return QStringLiteral("Depreciation \u2013 Rental property");
    return QStringLiteral("Depreciation");
}

QString UseLabel(int kind)
{
    if (kind == 11 || kind == SplitKind)
        return QStringLiteral("Non-business use percentage");
    if (IsRentalKind(kind))
        return QStringLiteral("Non-rental property use percentage");
    return QStringLiteral("Personal use percentage");
}

QString UseWord(int kind)
{
    if (kind == 11 || kind == SplitKind)
        return QStringLiteral("non-business");
    if (IsRentalKind(kind))
        return QStringLiteral("non-rental property");
    return QStringLiteral("personal");
}

QString Category(int kind)
{
    if (kind == 10)
        return QStringLiteral("Depreciation - Other Work Related Deductions");
    if (kind == 11 || kind == SplitKind)
        return QStringLiteral("Depreciation - Business");
    if (IsRentalKind(kind))
        return QStringLiteral("Depreciation - Rental Property - ");
    return QStringLiteral("Depreciation");
}

// Builds the keys under which review labels are looked up. Kind 12 gives two, since its asset can
// be split between PP and NPP. Kind 1726 with worksheet 2 and an asset called Oven gives
// Q20.Rent1726|2|Oven. A kind with no key gives an empty list and so no notice.
QStringList ReviewNames(int kind, int number, const QString& asset)
{
    if (kind == 10)
        return {QStringLiteral("D5.Depn") + asset};
    if (kind == 11)
        return {QStringLiteral("Q14.PP.Depn") + asset};
    if (kind == SplitKind)
        return {QStringLiteral("Q14.NPP.Depn") + asset, QStringLiteral("Q14.PP.Depn") + asset};
    if (IsRentalKind(kind))
        return {QStringLiteral("Q20.Rent") + QString::number(kind) + QLatin1Char('|') + QString::number(number) +
                QLatin1Char('|') + asset};
    return {};
}

// The date of a date edit; false when its text is no valid date.
bool DateOf(const TTaxEdit* edit, TDateTime& date)
{
    // Text that counts as an empty date returns before the conversion, so the caller's date keeps
    // its starting value. Callers test the result before they rely on the date.
    const QString text = edit->text().trimmed();
    return !IsDateNull(text) && TryStrToDate(text, date);
}

bool HasText(const TTaxEdit* edit)
{
    return !edit->text().trimmed().isEmpty();
}

// An empty edit counts as 0, so this cannot tell empty from zero. Where the difference matters, as
// with the termination value, HasText is asked too.
double Value(TTaxEdit* edit)
{
    return HasText(edit) ? edit->NumValue() : 0;
}

// The ownership percentage of a rental schedule as typed: the number before a "%".
bool OwnershipBelowWhole(const QVariant& value)
{
    // A missing or non-text attribute gives false, and so does text that is no number. "50%"
    // becomes 50 and gives true; "100%" gives false.
    if (value.typeId() != QMetaType::QString)
        return false;
    QString text = value.toString();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double percentage = text.trimmed().toDouble(&ok);
    return ok && percentage < 100;
}

} // namespace Qndpr_02Unit

// The text in the edits is the working data: Asset gathers it, Calculate works out the results and
// writes them to the page and to fields without an edit here. FormCreate takes the kind and locks
// the page; FormShow fills it, unlocks it and makes the first full pass. After that, exits and
// clicks reach AdjustDetails, which tidies the inputs, stops at the first impossible value and
// otherwise recalculates. CheckValid applies the stricter tests on leaving forward and locks
// again. The flags at the end of the class keep these paths from setting each other off.
class TQdpr_02 : public TQuestionScreen {
public:
    explicit TQdpr_02(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qndpr_02Unit;
        BuildForm(Controls);
        auto* combo = Control<TQarnComboBox>("AssetTypeComboBox");
        for (const char* type : AssetTypes)
            combo->addItem(QString::fromLatin1(type));
        // Adding the first item makes Qt select it, so the selection is removed again. The change
        // handler is connected after this, otherwise building the list would write an asset type
        // to the fields.
        combo->setCurrentIndex(-1);
        QObject::connect(combo, &QComboBox::currentIndexChanged, this, [this](int) { AssetTypeComboBoxChange(); });
        for (const char* name : ReadOnlyEdits) {
            TTaxEdit* edit = Ed(name);
            edit->setReadOnly(true);
            edit->SetReadOnlyColour(0xFFC0C0C0);
        }
        // This result is shown disabled rather than read-only, and Calculate still fills it.
        Ed("edBalAdjAss")->setEnabled(false);
        DeclinesInOnePlace();
        Ed("edEffLife")->SetAlignment(taRightJustify);
        // These questions start closed. EnablePair opens each pair once the dates or a balancing
        // event make it apply.
        for (const char* name : {"cbSelfAssessEffLifeYes", "cbSelfAssessEffLifeNo", "cbReCalcEffLifeYes",
                                 "cbRecalcEffLifeNo", "FBAexclYes", "FBAexclNo"})
            Box(name)->setEnabled(false);

        Ed("edDesc")->OnExit = [this](QObject*) { edDescExit(); };
        for (const char* name : RecalcOnEnter)
            Ed(name)->OnEnter = [this](QObject*) { OnEnterRecalc(); };
        for (const char* name : RecalcOnExit)
            Ed(name)->OnExit = [this](QObject*) { edAdjDetailsExit(); };
        Ed("edPrivUse")->OnExit = [this](QObject*) { edPrivUseExit(); };
        Ed("edEffLife")->OnEnter = [this](QObject*) { edEffLifeEnter(); };
        Ed("edEffLife")->OnExit = [this](QObject*) { edEffLifeExit(); };
        for (const char* name : AmountEdits)
            Ed(name)->OnExit = [this](QObject*) { EdAmountRelatedExit(); };
        // The handler needs to know which date was left, because it stores that edit's text and
        // reads it back.
        for (const char* name : DateEdits)
            Ed(name)->OnExit = [this, name](QObject*) { EdDatesRelatedExit(Ed(name)); };

        // The method and FBA boxes are part of what Asset reads, so a click there recomputes. The
        // two effective life questions are answers that no calculation here takes in.
        PairClicks("cbPrimeCost", "CbDimValue", true);
        PairClicks("cbSelfAssessEffLifeYes", "cbSelfAssessEffLifeNo", false);
        PairClicks("cbReCalcEffLifeYes", "cbRecalcEffLifeNo", false);
        PairClicks("FBAexclYes", "FBAexclNo", true);
        for (const char* name : CheckBoxes)
            Box(name)->installEventFilter(this);

        fOwnershipTimer = new QTimer(this);
        fOwnershipTimer->setObjectName(QStringLiteral("tmrOwnershipHint"));
        // One shot for each start: FormCreate starts the timer, and the hint's dialog comes up 700
        // ms later instead of in the middle of building the page.
        fOwnershipTimer->setSingleShot(true);
        fOwnershipTimer->setInterval(OwnershipHintMs);
        QObject::connect(fOwnershipTimer, &QTimer::timeout, this, [this] { ShowOwnershipHint(); });
    }

    void FormCreate(QObject*)
    {
        using namespace Qndpr_02Unit;
        // Without a host the kind is 0, which gets the plain captions, no review keys and no PP
        // and NPP percentages.
        fKind = Host() ? Host()->CurrentWorksheetKind : 0;
        if (Host())
            Host()->PrepareWorksheet(static_cast<int16_t>(fKind));
        // The page stays locked until FormShow has filled it, so that AdjustDetails returns at
        // once if an edit or box reports a change meanwhile.
        fLocked = true;
        fMessageShown = false;
        fInAdjustDetails = false;
        Control<QWidget>("stxVIWarning")->setVisible(VisionImpairedActive);
        if (Host())
            Host()->SetCaptionText(Depreciation::BannerCaption(Caption(fKind)));
        fOwnershipTimer->start();
    }

    void FormShow(QObject*)
    {
        using namespace Qndpr_02Unit;
        fLocked = true;
        SetDefaultReviewLabelVisibility(false);
        TTaxEdit* description = Ed("edDesc");
        // A carried-over asset can have a title but no description yet. "(ROLLOVER) Drill" gives
        // "Drill"; edDescExit puts the prefix back when it stores the title.
        if (description->text().isEmpty() && GetFieldStr(OriginField) == Rollover)
            description->setText(GetFieldStr(WorksheetTitleField).mid(RolloverPrefixLength));
        ShowReviewNoticeOnce();
        TTaxEdit* use = Ed("edPrivUse");
        // Captions are separate labels tied to their edits as buddies, so they are found by that
        // tie. The vision-impaired text has to be changed as well, or the two would differ.
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->buddy() == use)
                label->setText(UseLabel(fKind));
        }
        use->SetVIText(UseLabel(fKind));
        const bool split = fKind == SplitKind;
        for (const char* name : {"edPPPerc", "edNPPerc"}) {
            Ed(name)->setVisible(split);
            for (QLabel* label : findChildren<QLabel*>()) {
                if (label->buddy() == Ed(name))
                    label->setVisible(split);
            }
        }
        // Section 3 asks for the percentages and stays for kind 12. For the other kinds Calculate
        // may later switch between 1 and 2.
        Control<TTextLbl>("CGTLbl")->SetCurrentSection(split ? 3 : 2);
        // Has to come before Asset is read, since the effective life is taken from the edit this
        // may rewrite.
        EffectiveLifeAsSmallString();
        fSmallBusinessTaxpayer = GetFieldVal(SmallBusinessField) == 1;
        fImmediate300writeoff = true;
        // The results shown are this asset's: its own share of the year, not the share of
        // the asset the page showed before.
        fABValue = Depreciation::ShareOfYear(Asset());
        // The results are filled here because the full pass below can stop at a message before it
        // reaches its own Calculate. fABValue must be set first, as Calculate reads it.
        Calculate();
        auto* combo = Control<TQarnComboBox>("AssetTypeComboBox");
        // Index 0 is a real type, Buildings, so the stored text and not the index tells whether a
        // type was chosen.
        if (!GetFieldStr(AssetTypeTextField).isEmpty())
            combo->setCurrentIndex(static_cast<int>(GetFieldVal(AssetTypeIndexField)));
        else
            combo->setCurrentIndex(-1);
        // Unlocking must come before the call below, which does nothing while the page is locked.
        // The false argument lets a message move the focus without holding an exit, as no edit is
        // being left.
        fLocked = false;
        AdjustDetails(false);
        ShowWorksheetsExistNotice();
    }

    // Chooses between the next page and the one after it. The next page is used when there is a
    // further assessable adjustment, the FBA question was answered No and the acquisition date is
    // before the effective life rules. From page 1751 that gives 1752, otherwise 1753.
    void UserYesNo(QObject*)
    {
        using namespace Qndpr_02Unit;
        TDateTime acquired = 0;
        const bool old = DateOf(Ed("edAcqDate"), acquired) &&
                         acquired < DateFromWhichDepreciationRateIsCalculatedFromAssetEstimatedLife();
        const int page = Global::PageIndex();
        if (Value(Ed("edBalAdjAss")) > 0 && Box("FBAexclNo")->isChecked() && !Box("FBAexclYes")->isChecked() && old) {
            if (Host())
                Host()->DepnWorksheetLeftFrom = OpenWorksheetNo;
            SetTarget(page + 1);
        } else {
            // When the next page is passed over, the amounts in these three fields are dropped, or
            // values from an earlier visit would stay with the asset.
            for (const int field : {CostElementsField, ReductionField, RemainderField})
                ClearField(field);
            SetTarget(page + 2);
        }
        Calculate();
    }

    // The first failing test refuses the leave and ends the method, so the order decides which
    // message is seen. Tests with "described" pass over a page without a description, which lets
    // an empty worksheet be left. The others follow the amounts and dates themselves.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qndpr_02Unit;
        // Going back is not checked, so an unfinished asset does not trap the user on the page.
        if (!LeavingForward())
            return;
        const bool described = HasText(Ed("edDesc"));
        TDateTime acquired = 0;
        TDateTime disposed = 0;
        // The disposal date is not read when the acquisition date is invalid, so both dates may be
        // used only behind this flag.
        const bool bothDates = DateOf(Ed("edAcqDate"), acquired) && DateOf(Ed("edDispDate"), disposed);
        const bool fbaYesEnabled = Box("FBAexclYes")->isEnabled();
        // A disabled box cannot take the focus, so in that case the message is given no control to
        // go to.
        QWidget* fbaFocus = fbaYesEnabled ? static_cast<QWidget*>(Box("FBAexclNo")) : nullptr;
        const bool fbaTicked = Box("FBAexclYes")->isChecked() || Box("FBAexclNo")->isChecked();
        // A disabled pair does not apply to the asset and is not missed. AdjustSteps has opened at
        // most one of the two effective life pairs, depending on the acquisition date.
        auto neither = [this](const char* yes, const char* no) {
            return Box(yes)->isEnabled() && !Box(yes)->isChecked() && !Box(no)->isChecked();
        };
        // A zero that was typed can come back as EnteredZero. It is turned into a plain 0 here so
        // that it adds nothing to the PP and NPP total.
        auto percentage = [this](const char* name) {
            const double value = Value(Ed(name));
            return std::abs(value - EnteredZero) < 1e-9 ? 0.0 : value;
        };
        if (described && Value(Ed("EdOrigCost")) <= 0)
            return Refuse(QStringLiteral("Opening Cost is mandatory."), Ed("EdOrigCost"));
        if (described && Value(Ed("edOpenVal")) <= 0)
            return Refuse(QStringLiteral("Opening written down value is mandatory."), Ed("edOpenVal"));
        if (Value(Ed("edAssIncome")) < Value(Ed("edBalOffset")))
            return Refuse(QStringLiteral("Balancing adjustment offsets cannot be greater than Assessable amount."),
                          Ed("edBalOffset"));
        if (described && Control<TQarnComboBox>("AssetTypeComboBox")->currentIndex() < 0)
            return Refuse(QStringLiteral("You must select the asset type from the drop-down list."),
                          Control<QWidget>("AssetTypeComboBox"));
        if (described && !HasText(Ed("edAcqDate")))
            return Refuse(QStringLiteral("You must enter the date of acquisition for this asset."), Ed("edAcqDate"));
        if (described && neither("cbReCalcEffLifeYes", "cbRecalcEffLifeNo"))
            return Refuse(QStringLiteral("Advise whether the effective life of this depreciating asset has been "
                                         "recalculated during this income year."),
                          Box("cbRecalcEffLifeNo"));
        if (described && neither("cbSelfAssessEffLifeYes", "cbSelfAssessEffLifeNo"))
            return Refuse(QStringLiteral("Advise whether you have self-assessed the effective life of this asset."),
                          Box("cbSelfAssessEffLifeNo"));
        if (bothDates && acquired > disposed)
            return Refuse(QStringLiteral("Check date of disposal. Date of disposal cannot be before date of "
                                         "acquisition."),
                          Ed("edDispDate"));
        // The text is tested and not the value, because a typed 0 is a valid termination value and
        // an empty edit is not.
        if (bothDates && !HasText(Ed("edTerminVal")))
            return Refuse(QStringLiteral("Check termination value. If date of disposal is present, termination value "
                                         "must be entered.\r\nIf the termination value was zero enter '0'."),
                          Ed("edTerminVal"));
        if (Value(Ed("edBalAdjAss")) > 0 && !fbaTicked)
            return Refuse(QStringLiteral("You must advise whether this plant can be excluded from the further "
                                         "balancing adjustment provisions. Refer to the hyperlink for further "
                                         "information."),
                          fbaFocus);
        if (fbaYesEnabled && Box("FBAexclNo")->isEnabled() && Value(Ed("edAssIncome")) > 0 && !fbaTicked)
            return Refuse(QStringLiteral("Indicate whether capital gains or losses are disregarded for this asset."),
                          fbaFocus);
        // The total is compared with a small margin because the percentages are floating point: 60
        // and 40 pass, 60 and 39.5 are refused.
        if (fKind == SplitKind && described &&
            std::abs(percentage("edPPPerc") + percentage("edNPPerc") - 100) > 1e-6)
            return Refuse(QStringLiteral("Total apportioned (PP % + NPP %) must equal 100%."), Ed("edPPPerc"));
        if (described && !Box("cbPrimeCost")->isChecked() && !Box("CbDimValue")->isChecked())
            return Refuse(QStringLiteral("You must select a depreciation rate method.\r\nTick either 'Prime cost' or "
                                         "'Diminishing value'."),
                          Box("cbPrimeCost"));
        // For an asset from before the effective life rules that edit is disabled, so the focus
        // goes to the rate instead.
        if (described && EffectiveLife() == 0 && Value(Ed("edRate")) == 0)
            return Refuse(QStringLiteral("You must enter a depreciation rate as 'Effective life in years' or "
                                         "'Depreciation rate percentage' (see help for further information)."),
                          Ed("edEffLife")->isEnabled() ? Ed("edEffLife") : Ed("edRate"));
        // Reached once every test has passed. From here the exits set off by closing the page no
        // longer adjust it or show messages; a refused leave keeps the page unlocked for
        // corrections.
        fLocked = true;
    }

protected:
    // The check boxes' exits recompute as the edits' do.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && qobject_cast<TTaxCheckBox*>(watched)) {
            auto* box = static_cast<QWidget*>(watched);
            // Only a focus move that TFocusKeeper classes as real counts, and only from a box that
            // is still visible and enabled. The base class gets the event in either case, so the
            // box's normal focus handling goes on.
            if (box->isVisible() && box->isEnabled() &&
                TFocusKeeper::Classify(box, static_cast<QFocusEvent*>(event)->reason()) == TFocusMove::Real)
                Handled([this] { edAdjDetailsExit(); });
        }
        return TQuestionScreen::eventFilter(watched, event);
    }

private:
    TTaxEdit* Ed(const char* name) const { return Control<TTaxEdit>(name); }
    TTaxCheckBox* Box(const char* name) const { return Control<TTaxCheckBox>(name); }

    // A handler that may hold the focus, run outside an edit's own exit: the hold is
    // queued as an exit's would be, and the silent abort ends here.
    static void Handled(const std::function<void()>& handler)
    {
        TFocusKeeper::TExitScope scope;
        try {
            handler();
        } catch (const EAbort&) {
        }
    }

    void Refuse(const QString& message, QWidget* focus) { RefuseLeave(message, focus, mtError); }

    // Keeps the focus in the edit; its own enter handling, run again by the hold, recomputes nothing.
    [[noreturn]] void Hold(TTaxEdit* edit)
    {
        // PreventExit leaves by an exception, so the flag is lowered in the catch block. The
        // rethrow is needed: it carries the abort to the edit's exit or to Handled and stops the
        // steps that would have followed.
        fHolding = true;
        try {
            edit->PreventExit();
        } catch (...) {
            fHolding = false;
            throw;
        }
    }

    void OnEnterRecalc()
    {
        if (!fHolding)
            Handled([this] { edAdjDetailsExit(); });
    }

    double EffectiveLife() const
    {
        // Reads the text with a point as decimal sign, whatever the system's settings. Empty or
        // unreadable text gives 0, which the rest of the page takes as no effective life.
        bool ok = false;
        const double life = Ed("edEffLife")->text().trimmed().toDouble(&ok);
        return ok ? life : 0;
    }

    // The diminishing value decline stands where the prime cost one does, under its label.
    void DeclinesInOnePlace()
    {
        TTaxEdit* prime = Ed("edActPrimeCost");
        TTaxEdit* diminishing = Ed("edActDimVal");
        auto* grid = qobject_cast<QGridLayout*>(diminishing->parentWidget()->layout());
        if (!grid)
            return;
        int primeRow = 0, row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The second call overwrites column, so the moved edit keeps its own column and takes only
        // the row of the prime cost edit.
        grid->getItemPosition(grid->indexOf(prime), &primeRow, &column, &rowSpan, &columnSpan);
        grid->getItemPosition(grid->indexOf(diminishing), &row, &column, &rowSpan, &columnSpan);
        // Both edits have the same caption, so the one in the old row is deleted; it would
        // otherwise stand beside an empty cell. With one method ticked, step 11 of AdjustSteps
        // hides the other edit.
        if (QLayoutItem* caption = grid->itemAtPosition(row, 0); caption && caption->widget())
            delete caption->widget();
        grid->removeWidget(diminishing);
        grid->addWidget(diminishing, primeRow, column);
    }

    void SetEffectiveLife(double life) { Ed("edEffLife")->setText(QString::number(life, 'f', 3)); }

    // Ticking one box of a pair unticks the other; the method and FBA pairs recompute.
    void PairClicks(const char* first, const char* second, bool recalc)
    {
        TTaxCheckBox* a = Box(first);
        TTaxCheckBox* b = Box(second);
        // Qt's clicked signal comes from the user and not from setChecked, so unticking the other
        // box does not start this again. Clicking a ticked box off leaves the other as it is, and
        // the pair can end up empty.
        auto pair = [this, recalc](TTaxCheckBox* ticked, TTaxCheckBox* other) {
            if (ticked->isChecked())
                other->setChecked(false);
            if (recalc)
                Handled([this] { edAdjDetailsExit(); });
        };
        QObject::connect(a, &QCheckBox::clicked, this, [a, b, pair] { pair(a, b); });
        QObject::connect(b, &QCheckBox::clicked, this, [a, b, pair] { pair(b, a); });
    }

    void ShowReviewNoticeOnce()
    {
        using namespace Qndpr_02Unit;
        if (TReviewLabel* label = ReviewLabel()) {
            label->SetUseDefaultReviewText(false);
            label->FMSetText({QStringLiteral("<S9><Y2><X8>Data has been imported and needs to be reviewed. Check it "
                                             "is complete and correct before proceeding.")});
        }
        const QStringList names = ReviewNames(fKind, OpenWorksheetNo, GetFieldStr(WorksheetTitleField));
        bool shown = false;
        // The call stands before the || so that each name is asked for. The other way round, the
        // first hit would skip the second key of kind 12.
        for (const QString& name : names)
            shown = DisplayDataReviewLabel(name) || shown;
        if (shown)
            SetDefaultReviewLabelVisibility(true);
        // Removing the names afterwards is what makes the notice appear once: the next visit finds
        // none of them.
        for (const QString& name : names)
            RemoveDataReviewLabelVisible(name);
    }

    void ShowWorksheetsExistNotice()
    {
        if (!Host())
            return;
        TNavNEWStyleWSForm* list = Host()->GetWSNavForm();
        if (!list)
            return;
        // The warning is for a worksheet just being created while others of its kind exist. In the
        // other cases the text is hidden, since the list may still show it from before.
        if (WorksheetExist(fKind) && Host()->CreateNewWorksheetSelected())
            list->ShowAttentionText(QStringLiteral("Worksheets exist for this item. Check all existing worksheets to "
                                                   "ensure you do not duplicate your entries."));
        else
            list->HideAttentionText();
    }

    // An older edition kept the effective life as a number.
    void EffectiveLifeAsSmallString()
    {
        using namespace Qndpr_02Unit;
        // An empty field, and one that already holds text, needs no conversion.
        const TDataType kind = FieldType(EffectiveLifeField);
        if (kind == dtNone || kind == dtSmallStr || kind == dtString || IsNULL(EffectiveLifeField))
            return;
        // The number has to be read before the field is cleared and given its new type. A stored 5
        // becomes "5.000", written to both the edit and the field.
        const double life = GetFieldVal(EffectiveLifeField);
        ClearField(EffectiveLifeField);
        ReinitialiseField(EffectiveLifeField, dtSmallStr);
        SetEffectiveLife(life);
        SetFieldStr(EffectiveLifeField, Ed("edEffLife")->text());
    }

    // Takes its values from the controls and not from the stored fields, so a calculation sees
    // what is on the page now. The result is a copy: after a step changes an edit, Asset has to be
    // called again to see it.
    Depreciation::TDepreciationAsset Asset() const
    {
        using namespace Qndpr_02Unit;
        Depreciation::TDepreciationAsset a;
        a.kind = fKind;
        a.cost = Value(Ed("EdOrigCost"));
        a.adjustment = Value(Ed("EdAdjCost"));
        DateOf(Ed("EdAdjDate"), a.adjustmentDate);
        DateOf(Ed("edAcqDate"), a.acquired);
        DateOf(Ed("edDispDate"), a.disposed);
        // Keeps a typed zero apart from an empty edit, which the value in the next line cannot do.
        a.terminationTyped = HasText(Ed("edTerminVal"));
        a.termination = Value(Ed("edTerminVal"));
        a.rate = Value(Ed("edRate"));
        a.effectiveLife = EffectiveLife();
        a.privateUse = Value(Ed("edPrivUse"));
        a.openingWritten = Value(Ed("edOpenVal"));
        a.openingAdjustable = Value(Ed("edOpenCost"));
        a.offsets = Value(Ed("edBalOffset"));
        a.furtherDeductible = Value(Ed("edBalAdjDed"));
        a.primeCost = Box("cbPrimeCost")->isChecked();
        a.diminishingValue = Box("CbDimValue")->isChecked();
        a.fbaYes = Box("FBAexclYes")->isChecked();
        a.fbaNo = Box("FBAexclNo")->isChecked();
        a.pp = Value(Ed("edPPPerc"));
        a.npp = Value(Ed("edNPPerc"));
        return a;
    }

    // SetFocusOrPreventExit: the other edit takes the place of the edit when it has the focus.
    TTaxEdit* SetFocusOrPreventExit(TTaxEdit* edit, TTaxEdit* other, bool holdFocus)
    {
        // The value to correct may be the one just left instead of the one the check names. If
        // that other edit has the focus, it is the one kept.
        if (other && other->hasFocus())
            edit = other;
        // An opening value can be read-only from an earlier pass. It has to be open again, or the
        // user could not make the correction asked for.
        if (edit->isReadOnly())
            edit->setReadOnly(false);
        // Holding queues the focus back to the edit (the first hold of a focus change wins).
        if (holdFocus)
            Hold(edit);
        // Reached when no hold is wanted, since Hold does not return.
        edit->setFocus(Qt::OtherFocusReason);
        return edit;
    }

    // A check box of AdjustDetails: the box, MessageShown, and the edit that keeps the focus.
    TTaxEdit* Stop(const QString& message, TTaxEdit* edit, TTaxEdit* other, bool holdFocus)
    {
        qarnMessageDlg(message, mtError, mbOK, 0, QarnCaption);
        // Tells the next exit or enter handler that a message has just been shown.
        // edAdjDetailsExit, edPrivUseExit and edEffLifeEnter then skip one pass, so moving the
        // focus does not bring the same message up again.
        fMessageShown = true;
        return SetFocusOrPreventExit(edit, other, holdFocus);
    }

    // Entry to the full pass. A null result means that nothing was stopped, or that the page was
    // locked or a pass was already running. With holdFocus a stop leaves by exception; without it
    // the edit that received the focus is returned.
    TTaxEdit* AdjustDetails(bool holdFocus)
    {
        if (fLocked || fInAdjustDetails)
            return nullptr;
        fInAdjustDetails = true;
        // Lowers the flag in a destructor because Hold can leave the pass by an exception. A plain
        // assignment at the end would then be skipped and no later pass would run.
        struct TReset {
            bool& flag;
            ~TReset() { flag = false; }
        } reset{fInAdjustDetails};
        return AdjustSteps(holdFocus);
    }

    // The steps depend on their order: the effective life is settled before the rate, the rate
    // before the asset is read for its share of the year, and all of them before the checks. A
    // check that fails ends the pass before SetCompulsoryFields and Calculate, so the results on
    // the page stay those of the last calculation.
    TTaxEdit* AdjustSteps(bool holdFocus)
    {
        using namespace Qndpr_02Unit;
        bool anyText = false;
        // Noted before the steps below fill or clear edits, so that this pass's own changes do not
        // count as typing.
        for (TTaxEdit* edit : findChildren<TTaxEdit*>()) {
            if (!edit->isReadOnly() && HasText(edit))
                anyText = true;
        }
        // 2. the methods stay exclusive
        if (Box("cbPrimeCost")->isChecked())
            Box("CbDimValue")->setChecked(false);
        // If both boxes were ticked, prime cost has already won and this test finds nothing.
        if (Box("CbDimValue")->isChecked())
            Box("cbPrimeCost")->setChecked(false);
        // 3. private use takes the adjustment away
        const bool privateUse = Value(Ed("edPrivUse")) > EnteredZero;
        // The adjustment edits are emptied and not just disabled, so that Asset reads them as 0. A
        // typed zero for private use does not count as use and leaves them open.
        for (const char* name : {"edAdjDetails", "EdAdjDate", "EdAdjCost"}) {
            if (privateUse) {
                Ed(name)->clear();
                Ed(name)->setEnabled(false);
            } else {
                Ed(name)->setEnabled(true);
            }
        }
        // 4. a low-cost asset is written off at once
        const double cost = Value(Ed("EdOrigCost"));
        // A cost of 250 with no life and no rate gets a life of "1.000", from which step 6 derives
        // the rate. A life or rate that is already there is respected. Step 5 can still take the
        // life away if the asset is too old to have one.
        if (cost > 0 && cost <= LowCostLimit && (fImmediate300writeoff || fSmallBusinessTaxpayer) &&
            EffectiveLife() == 0 && Value(Ed("edRate")) == 0)
            SetEffectiveLife(1);
        // 5. an asset acquired before 21/09/1999 has no effective life
        TDateTime acquired = 0;
        const bool acquiredValid = DateOf(Ed("edAcqDate"), acquired);
        TTaxEdit* life = Ed("edEffLife");
        if (acquiredValid) {
            // The date itself belongs to the newer rules, so an asset acquired on that day keeps
            // its effective life.
            if (acquired >= DateFromWhichDepreciationRateIsCalculatedFromAssetEstimatedLife()) {
                life->setEnabled(true);
            } else {
                // The old rate is dropped just as the life is being closed, since it was derived
                // from that life. On later passes the edit is disabled but holds "0" as text;
                // without the isEnabled test, a rate typed by hand would be cleared each time.
                if (life->isEnabled() && HasText(life))
                    Ed("edRate")->clear();
                life->setEnabled(false);
                life->setText(QStringLiteral("0"));
            }
        }
        // 6. the rate from the effective life
        TTaxEdit* rate = Ed("edRate");
        // While there is an effective life the rate follows from it and cannot be typed. Without
        // one the edit opens again and keeps what it holds.
        if (EffectiveLife() > 0) {
            rate->SetNumValue(Depreciation::RateFromLife(Asset(), Value(rate)));
            rate->setReadOnly(true);
        } else {
            rate->setReadOnly(false);
        }
        // A rate above 100 is cut to 100, whether typed or derived: 150 becomes 100.
        if (Value(rate) > 100)
            rate->SetNumValue(100);
        // 7, 8. the two effective-life questions
        if (!HasText(life)) {
            Box("cbReCalcEffLifeYes")->setChecked(false);
            Box("cbRecalcEffLifeNo")->setChecked(false);
        }
        // The acquisition date decides which question applies, and both cannot apply at once. An
        // asset from before this year with a life is asked about recalculation, one acquired from
        // 01/07/2014 on about self-assessment. Without a valid date both are closed.
        const bool recalculated = acquiredValid && acquired < YearStart && EffectiveLife() > 0;
        const bool selfAssessed = acquiredValid && acquired >= YearStart;
        EnablePair("cbReCalcEffLifeYes", "cbRecalcEffLifeNo", "ReCalcLbl", recalculated);
        EnablePair("cbSelfAssessEffLifeYes", "cbSelfAssessEffLifeNo", "SelfAssessLbl", selfAssessed);
        // 9. the category
        if (HasText(Ed("edDesc")))
            SetFieldStr(CategoryField, Category(fKind));
        // 10. the share of the year and the opening values of an asset bought in it
        bool inYear = false;
        // Read after the steps above so that it contains the new life and rate. It still has the
        // old opening values, which is why Calculate reads the asset again at the end.
        const Depreciation::TDepreciationAsset asset = Asset();
        fABValue = Depreciation::ShareOfYear(asset, &inYear);
        for (const char* name : {"edOpenVal", "edOpenCost"}) {
            // An asset bought in the year has no earlier value, so it opens at its cost less
            // adjustments and the edits are closed. For an older asset they are open and keep what
            // was typed.
            if (inYear)
                Ed(name)->SetNumValue(Depreciation::Calculate(asset, fABValue).costLessAdjustments);
            Ed(name)->setReadOnly(inYear);
        }
        // 11. only the ticked method's decline is shown
        Ed("edActPrimeCost")->setVisible(!Box("CbDimValue")->isChecked());
        Ed("edActDimVal")->setVisible(!Box("cbPrimeCost")->isChecked());
        // 12. the FBA question only with something to exclude
        if (Value(Ed("edBalAdjAss")) == 0 && Value(Ed("edAssIncome")) == 0 && !Box("FBAexclYes")->isChecked() &&
            !Box("FBAexclNo")->isChecked()) {
            // This just closes the question when both amounts are zero and no answer was given.
            // Opening it is left to Calculate.
            EnablePair("FBAexclYes", "FBAexclNo", nullptr, false);
        }
        // Cleared before the checks so that no old amount is left if one of them stops the pass.
        // Calculate sets it again when the pass gets through.
        ClearField(FurtherBeforeIndexationField);
        // 13 to 17. values that cannot be right
        TDateTime disposed = 0;
        if (acquiredValid && acquired > YearEnd)
            return Stop(QStringLiteral("Date of acquisition cannot be after end of tax year. You must correct the date "
                                       "before continuing."),
                        Ed("edAcqDate"), nullptr, holdFocus);
        // An empty or unreadable date is passed over here. Both end days of the year are accepted.
        if (DateOf(Ed("edDispDate"), disposed) && (disposed > YearEnd || disposed < YearStart))
            return Stop(QStringLiteral("Date of disposal must be within current year. You must correct the date "
                                       "before continuing."),
                        Ed("edDispDate"), nullptr, holdFocus);
        const double openingAdjustable = Value(Ed("edOpenCost"));
        // With a cost of 1000 and an adjustment of 200, an opening value of 900 is above 800 and
        // stops the pass, while 800 goes through.
        if (openingAdjustable > cost - Value(Ed("EdAdjCost")) && openingAdjustable > Tolerance) {
            // Either amount can be the one at fault. The adjustment is offered if it has the
            // focus, otherwise the cost, and SetFocusOrPreventExit takes the offer only if that
            // edit has the focus.
            TTaxEdit* other = Ed("EdAdjCost")->hasFocus() ? Ed("EdAdjCost") : Ed("EdOrigCost");
            return Stop(QStringLiteral("The Opening adjustable value cannot exceed the Cost less any adjustments value. "
                                       "You must correct the value before continuing."),
                        Ed("edOpenCost"), other, holdFocus);
        }
        // An adjustable value of 500 against a written down value of 400 stops here. Leaving the
        // written down value holds the focus there instead of in the edit named first.
        if (openingAdjustable > Value(Ed("edOpenVal")) && openingAdjustable > Tolerance)
            return Stop(QStringLiteral("The Opening adjustable value cannot exceed the Opening written down value. You "
                                       "must correct the value before continuing."),
                        Ed("edOpenCost"), Ed("edOpenVal"), holdFocus);
        // Comes after the value checks, so a wrong date or amount is reported before a missing
        // description.
        if (anyText && !HasText(Ed("edDesc")))
            return Stop(QStringLiteral("You must complete Description of asset before continuing."), Ed("edDesc"),
                        nullptr, holdFocus);
        SetCompulsoryFields();
        Calculate();
        return nullptr;
    }

    void EnablePair(const char* yes, const char* no, const char* label, bool enabled)
    {
        for (const char* name : {yes, no}) {
            // Closing a pair also unticks it, so an answer that no longer applies is neither saved
            // nor read by Asset.
            Box(name)->setEnabled(enabled);
            if (!enabled)
                Box(name)->setChecked(false);
        }
        // In vision-impaired mode the question text is a tab stop of its own, and it is left out
        // of the tab order while its boxes are disabled.
        if (label && VisionImpairedActive) {
            if (auto* question = Control<TTextLbl>(label))
                question->SetTabStop(enabled);
        }
    }

    // Clears the marks and then sets them in stages: first the description, then the acquisition
    // date, and the rest once that date is valid. The early returns are what keeps a new page from
    // being marked all over.
    void SetCompulsoryFields()
    {
        using namespace Qndpr_02Unit;
        for (TTaxEdit* edit : findChildren<TTaxEdit*>())
            edit->SetRequiredField(false);
        for (TTaxCheckBox* box : findChildren<TTaxCheckBox*>())
            box->SetRequiredField(false);
        auto* combo = Control<TQarnComboBox>("AssetTypeComboBox");
        combo->SetRequiredField(false);
        Ed("edDesc")->SetRequiredField(true);
        if (!HasText(Ed("edDesc")))
            return;
        Ed("edAcqDate")->SetRequiredField(true);
        TDateTime acquired = 0;
        // What else is needed depends on this date, so nothing more is marked while it is invalid
        // or after the end of the year.
        if (!DateOf(Ed("edAcqDate"), acquired) || acquired > YearEnd)
            return;
        Ed("EdOrigCost")->SetRequiredField(true);
        combo->SetRequiredField(true);
        MarkPair("cbPrimeCost", "CbDimValue");
        Ed("edEffLife")->SetRequiredField(true);
        // The recalculation question is for assets between the start of the effective life rules
        // and the start of this year. Older ones and those bought this year have the rate marked
        // instead.
        if (acquired >= DateFromWhichDepreciationRateIsCalculatedFromAssetEstimatedLife() && acquired < YearStart)
            MarkPair("cbReCalcEffLifeYes", "cbRecalcEffLifeNo");
        else
            Ed("edRate")->SetRequiredField(true);
        if (acquired >= YearStart) {
            MarkPair("cbSelfAssessEffLifeYes", "cbSelfAssessEffLifeNo");
        } else {
            Ed("edOpenVal")->SetRequiredField(true);
            Ed("edOpenCost")->SetRequiredField(true);
        }
        if (HasText(Ed("edDispDate")))
            Ed("edTerminVal")->SetRequiredField(true);
        if (fKind == SplitKind) {
            Ed("edPPPerc")->SetRequiredField(true);
            Ed("edNPPerc")->SetRequiredField(true);
        }
    }

    // Both boxes when neither is ticked, otherwise the ticked one.
    void MarkPair(const char* first, const char* second)
    {
        const bool a = Box(first)->isChecked();
        const bool b = Box(second)->isChecked();
        // With neither ticked both expressions are true and both boxes are marked. With the first
        // ticked they give true and false, so the mark stays on the chosen box.
        Box(first)->SetRequiredField(a || !b);
        Box(second)->SetRequiredField(b || !a);
    }

    // The asset's results into the page's edits and the fields the page does not show.
    void Calculate()
    {
        using namespace Qndpr_02Unit;
        // Uses the share of the year last stored in fABValue and does not work it out itself. A
        // caller that has changed dates must refresh fABValue first, as AdjustSteps and FormShow
        // do.
        const Depreciation::TDepreciationAsset asset = Asset();
        const Depreciation::TDepreciationResult r = Depreciation::Calculate(asset, fABValue);
        auto show = [this](const char* name, double value) { Ed(name)->SetNumValue(value); };
        show("edAmount", r.costLessAdjustments);
        // A zero is written out as text when a cost or an adjustment was entered, which tells it
        // from a page where nothing has been typed.
        if (r.costLessAdjustments == 0 && (HasText(Ed("EdOrigCost")) || HasText(Ed("EdAdjCost"))))
            Ed("edAmount")->setText(QStringLiteral("0"));
        // Without an effective life the rate is the user's own entry and must not be overwritten.
        if (asset.effectiveLife > 0)
            show("edRate", r.rate);
        show("edAssIncome", r.assessable);
        show("edDeduct", r.deductibleAdjustment);
        show("edActPrimeCost", r.declinePrime);
        show("edActDimVal", r.declineDiminishing);
        show("edDedAmt", r.deductible);
        show("edCloseAmt", r.closingWritten);
        show("edCloseCost", r.closingAdjustable);
        show("edBalAdjAss", r.furtherAssessable);
        if (r.balancingEvent) {
            // Kind 12 keeps its section with the percentage instructions. For the others, section
            // 1 adds the CGT note when the two closing values differ.
            if (fKind != SplitKind)
                Control<TTextLbl>("CGTLbl")->SetCurrentSection(r.closingValuesDiffer ? 1 : 2);
            // After a balancing event, either the offsets or the further deductible amount can be
            // entered, not both. The one that is closed is set to 0 so that a former entry does
            // not remain on the page.
            Ed("edBalOffset")->setEnabled(r.offsetsEnabled);
            if (!r.offsetsEnabled)
                show("edBalOffset", 0);
            Ed("edBalAdjDed")->setEnabled(!r.offsetsEnabled);
            if (r.offsetsEnabled)
                show("edBalAdjDed", 0);
            EnablePair("FBAexclYes", "FBAexclNo", nullptr, r.fbaEnabled);
        } else {
            // No event closes either adjustment: both open, as for a new asset, whatever the
            // asset shown before had.
            Ed("edBalOffset")->setEnabled(true);
            Ed("edBalAdjDed")->setEnabled(true);
        }
        // There are three outcomes: a new fraction is stored, an event without one clears the
        // field, and with no event the stored value stays.
        if (r.fractionSet)
            SetFieldStr(FractionField, FloatToStr(r.fraction));
        else if (r.balancingEvent)
            ClearField(FractionField);
        if (r.furtherCleared)
            ClearField(FurtherBeforeIndexationField);
        else
            SetFieldVal(FurtherBeforeIndexationField, r.furtherBeforeIndexation);
        show("edTotAss", r.totalAssessable);
        show("edTotDed", r.totalDeductible);
        if (fKind == SplitKind) {
            for (int i = 0; i < 6; ++i) {
                // The six fields are written or cleared as a group, so parts of an earlier split
                // do not remain next to new ones.
                if (r.splitSet)
                    SetFieldVal(SplitFirstField + i, r.split[i]);
                else
                    ClearField(SplitFirstField + i);
            }
        }
    }

    void edDescExit()
    {
        using namespace Qndpr_02Unit;
        const QString description = Ed("edDesc")->text();
        // The edit shows the name without the prefix, so a carried-over asset gets it back here:
        // "Drill" is stored as "(ROLLOVER) Drill". FormShow relies on this when it cuts the prefix
        // off.
        SetFieldStr(WorksheetTitleField, GetFieldStr(OriginField) == Rollover ? RolloverPrefix + description : description);
    }

    void edAdjDetailsExit()
    {
        // The flag is used up by one exit: the one that follows a message does nothing, the next
        // one runs the full pass again.
        if (fMessageShown) {
            fMessageShown = false;
            return;
        }
        AdjustDetails(true);
    }

    void edPrivUseExit()
    {
        if (fMessageShown) {
            fMessageShown = false;
            return;
        }
        TTaxEdit* use = Ed("edPrivUse");
        // Only exactly 100 gets the warning and the hold, without a new calculation; 99.5 goes
        // through the normal pass.
        if (Qndpr_02Unit::Value(use) != 100) {
            AdjustDetails(true);
            return;
        }
        qarnMessageDlg(QStringLiteral("Your deduction for decline in value will be reduced to '0' as you have stated "
                                      "the asset is used 100% for ") +
                           Qndpr_02Unit::UseWord(fKind) + QStringLiteral(" use (non-taxable purposes). "),
                       mtWarning, mbOK, 0, QarnCaption);
        Hold(use);
    }

    void edEffLifeEnter()
    {
        // Remembered before the early returns, so that the exit compares with the right text even
        // when a hold or a message skips the pass.
        fEffLifeOnEnter = Ed("edEffLife")->text();
        if (fHolding)
            return;
        if (fMessageShown) {
            fMessageShown = false;
            return;
        }
        Handled([this] { AdjustDetails(false); });
    }

    void edEffLifeExit()
    {
        const QString text = Ed("edEffLife")->text();
        // The rate was derived from the life, so it goes when the user empties the edit. If the
        // edit was already empty on entry, nothing has changed and a rate typed by hand is kept.
        if (text.compare(fEffLifeOnEnter, Qt::CaseInsensitive) != 0 && text.trimmed().isEmpty())
            Ed("edRate")->clear();
        edAdjDetailsExit();
    }

    // Unlike edAdjDetailsExit, this does not skip a pass after a message, so a corrected amount or
    // date is checked at once.
    void EdAmountRelatedExit()
    {
        if (TTaxEdit* hold = AdjustDetails(true))
            Hold(hold);
        // Reached when the pass was not stopped. A flag left by an earlier message is lowered
        // here, or the next edit's exit would be skipped.
        fMessageShown = false;
    }

    void EdDatesRelatedExit(TTaxEdit* left)
    {
        // Comes first because a hold leaves by exception, and a date that was refused is then not
        // stored by the lines below.
        EdAmountRelatedExit();
        if (!Qndpr_02Unit::HasText(left))
            return;
        const int field = ControlTag(left);
        SetFieldStr(field, left->text());
        // Reading the value back shows the date in the form in which the field returns it.
        left->setText(GetFieldStr(field));
    }

    void AssetTypeComboBoxChange()
    {
        using namespace Qndpr_02Unit;
        auto* combo = Control<TQarnComboBox>("AssetTypeComboBox");
        // An entry without text counts as no choice. Changing the index raises the signal again,
        // so this handler runs once more inside itself and both runs store the same values.
        if (combo->currentIndex() >= 0 && combo->currentText().isEmpty())
            combo->setCurrentIndex(-1);
        SetFieldVal(AssetTypeIndexField, combo->currentIndex());
        SetFieldStr(AssetTypeTextField, combo->currentText());
    }

    void ShowOwnershipHint()
    {
        using namespace Qndpr_02Unit;
        fOwnershipTimer->stop();
        const int from = Host() ? Host()->WorksheetLeftFrom : 0;
        QVariant ownership;
        GetWorkSheetSingletonAttribute(RentalScheduleKind, from - 1, OwnershipField, ownership);
        // The hint needs both conditions: an ownership below 100% in the rental schedule, and the
        // schedule's page at position 1 from the top of the history. Reaching the asset from
        // elsewhere shows nothing.
        if (!OwnershipBelowWhole(ownership) || HistoryList.GetPageIdxAtFromTop(1) != RentalSchedulePage)
            return;
        qarnMessageDlg(QStringLiteral("Enter the total cost of the asset into the 'Cost' field. Qarn will perform any "
                                      "apportionment calculation for you based on your ownership percentage and will "
                                      "display the results on the next screen."),
                       mtWarning, mbOK | mbCancel, 0, QarnCaption);
        if (TfrmMain* main = MainWindow())
            main->RefreshVIControl();
    }

    int fKind = 0;
    // While true, AdjustDetails does nothing. It is set during filling and after a successful
    // CheckValid.
    bool fLocked = true;
    // Set by Stop and lowered by the handler that skips a pass because of it.
    bool fMessageShown = false;
    bool fInAdjustDetails = false;
    // True during Hold alone, so that re-entering the held edit does not start another pass.
    bool fHolding = false;
    bool fSmallBusinessTaxpayer = false;
    bool fImmediate300writeoff = true;
    QString fEffLifeOnEnter;
    // The asset's share of the year, kept between passes because Calculate also runs on its own
    // from UserYesNo.
    double fABValue = 0;
    QTimer* fOwnershipTimer = nullptr;
};

// Just the page's own events are registered here. The handlers of edits, boxes and the timer are
// connected in the constructor.
QARN_REGISTER_SCREEN(Qndpr_02, TQdpr_02, QARN_SCREEN_HANDLER(TQdpr_02, FormCreate),
                     QARN_SCREEN_HANDLER(TQdpr_02, FormShow), QARN_SCREEN_HANDLER(TQdpr_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQdpr_02, CheckValid))
