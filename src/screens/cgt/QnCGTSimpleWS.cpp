// Pages 2126 and 2128: the simple capital gains worksheets, one parcel of shares or one
// other asset or event a worksheet. The gain by each method and the loss are worked out
// on the page each time an input is left; the worksheet list beside it makes, chooses
// and deletes the worksheets. The two pages are one design: the other-assets page adds
// the asset type buttons and its question, and offers instalment payments for units only.
#include "screens/cgt/SimpleWorksheet.h"

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "cgt/CGTAssetChecks.h"
#include "cgt/CGTAssetRegister.h"
#include "cgt/CGT_Common.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/WorksheetStore.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <array>

// Gives every caller the same object, so a Run put in its place by other code is used by all
// worksheets from then on. The default is filled in only when Run is empty, which also means that
// emptying it brings the default back at the next call. The default prepares the register first
// and the worksheet second, on the same TCGTAssetRegister.
TSimpleWorksheetComputation& SimpleWorksheetComputation()
{
    static TSimpleWorksheetComputation computation;
    if (!computation.Run)
        computation.Run = [](TCGTAssetRegister& reg) {
            PrepAssetRegister(reg);
            PrepAssetWsheet(reg);
        };
    return computation;
}

namespace QnCGTSimpleWSUnit {

// Positions in Columns below, so both must change together.
enum : int { ElementCol, IncurredCol, AmountCol, ExcludeCol, CostBaseCol };

constexpr int SharesKind = 1906;
constexpr int AssetsKind = 1907;
constexpr int TypeField = 714;
constexpr int AcquiredField = 726;
constexpr int CostsField = 737;
constexpr int EventField = 739;
constexpr int ProceedsField = 742;
constexpr int RegisterField = 1102;
constexpr int WorksheetField = 1105;
constexpr int CPIField = 1122;
constexpr int CapProceedsField = 1123;
// Shared by the two pages: the shares page keeps its Yes/No pair here, and the other-assets page
// the answer for units in unit trusts. Real estate has its own field, AustraliaField.
constexpr int ListedField = 1161;
constexpr int AustraliaField = 1162;
// A loss has to exceed this before it counts as one in DoCGTCalculations; 0.001, for instance, is
// still taken as nil.
constexpr double ZeroMark = 0.0011;

const QString Instalment = QStringLiteral("Instalment payment");
// PopulatePicklist relies on this list having four entries with the instalment at index 1: it
// removes that entry by position and tells the two lists apart by their length, 4 or 3. Adding or
// moving an entry means changing it too.
const QStringList CostElements = {QStringLiteral("Acquisition or purchase cost of the CGT asset"), Instalment,
                                  QStringLiteral("Incidental costs to acquire the CGT asset"),
                                  QStringLiteral("Incidental costs that relate to the CGT event")};

// These are the other-assets settings; the constructor alters the cost base column in a copy for
// the shares page.
const std::array<TGridColumnDef, 5> Columns = {{
    {.kind = TCol::PickList, .header = "Costs you incurred to acquire the asset", .width = 260},
    {.header = "Date incurred", .width = 90, .type = ctDate, .maxLength = 10},
    {.header = "Amount", .width = 90, .type = ctNumeric, .maxLength = 10, .validChars = "0..9,.", .decimals = 2},
    {.header = "Amounts excluded\nfrom cost base",
     .width = 110,
     .type = ctNumeric,
     .maxLength = 10,
     .validChars = "0..9,.",
     .decimals = 2},
    {.header = "Cost base", .width = 90, .type = ctNumeric, .maxLength = 7, .validChars = "0..9"},
}};

const TControlDef DescriptionRow[] = {
    {.kind = TCtl::Edit,
     .name = "DescEdit",
     .tag = WorksheetTitleField,
     .field = dtString,
     .text = "Description of CGT asset or CGT event",
     .validChars = "A..Z,a..z,0..9, ,&,',/,-,(,)",
     .maxLength = 40},
};
const TControlDef AcquiredRow[] = {
    {.kind = TCtl::Edit,
     .name = "DateofAcqEdit",
     .tag = AcquiredField,
     .field = dtSmallStr,
     .text = "Date of acquisition",
     .numeric = ntDate},
};
const TControlDef EventRows[] = {
    {.kind = TCtl::Edit,
     .name = "DateofCGTEventEdit",
     .tag = EventField,
     .field = dtSmallStr,
     .text = "Date of disposal or CGT event",
     .numeric = ntDate},
    {.kind = TCtl::Edit,
     .name = "CapitalProceedsEdit",
     .tag = ProceedsField,
     .field = dtCurrency,
     .text = "Capital proceeds",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
};
const TControlDef SharesQuestion[] = {
    {.kind = TCtl::Text, .name = "lblListed", .text = "Are these shares in a company listed on\nan Australian securities exchange?"},
    {.kind = TCtl::Radio, .name = "YesRB", .text = "Yes"},
    {.kind = TCtl::Radio, .name = "NoRB", .text = "No"},
};

// Ties a radio button's object name and caption to the code that GetEventType returns and
// TypeField stores.
struct TTypeButton {
    const char* name;
    const char* text;
    const char* code;
};
// In the order GetEventType tests them.
const TTypeButton TypeButtons[] = {
    {"UnitsRB", "Units in unit trusts", "UN"},
    {"RealEstateRB", "Real estate", "RN"},
    {"PersonalAssetsRB", "Personal use assets", "P"},
    {"ForestryRB", "Forestry managed investment scheme interest", "FN"},
    {"CollectablesRB", "Collectables", "A"},
    {"OtherCGTAssetsRB", "Other CGT assets and any other CGT events", "ON"},
};
// The order of the stored codes when the page shows a worksheet.
const char* const StoredCodes[] = {"UN", "RN", "P", "FN", "A", "ON"};
// Runs parallel to StoredCodes: DoOnAfterListClick uses one index for both. Index 0 and index 1
// must stay units and real estate, as that method also picks the question and the answer field by
// them.
const char* const StoredButtons[] = {"UnitsRB", "RealEstateRB", "PersonalAssetsRB",
                                     "ForestryRB", "CollectablesRB", "OtherCGTAssetsRB"};

const QString UnitsQuestion =
    QStringLiteral("Are these units in a unit trust listed on an Australian securities exchange?");
const QString RealEstateQuestion = QStringLiteral("Is this real estate situated in Australia?");

// Links a read-only edit and its field to the register member that supplies its figure, so one
// loop can show all results.
struct TResult {
    const char* name;
    int field;
    double TCGTAssetRegister::* value;
};
// Three columns of three rows, then the loss panel's three.
const TResult Results[] = {
    {"ProceedsIndGainEdit", 1130, &TCGTAssetRegister::FProceedsIndGain},
    {"CostbaseIndGainEdit", 1131, &TCGTAssetRegister::FCostbaseIndGain},
    {"IndGainEdit", 1132, &TCGTAssetRegister::FIndGain},
    {"ProceedsDisGainEdit", 1133, &TCGTAssetRegister::FProceedsDisGain},
    {"CostbaseDisGainEdit", 1134, &TCGTAssetRegister::FCostbaseDisGain},
    {"DisGainEdit", 1135, &TCGTAssetRegister::FDisGain},
    {"ProceedsOthGainEdit", 1136, &TCGTAssetRegister::FProceedsOthGain},
    {"CostbaseOthGainEdit", 1137, &TCGTAssetRegister::FCostbaseOthGain},
    {"OthGainEdit", 1138, &TCGTAssetRegister::FOthGain},
    {"CostbaseLossEdit", 1139, &TCGTAssetRegister::FCostbaseLoss},
    {"ProceedsLossEdit", 1140, &TCGTAssetRegister::FProceedsLoss},
    {"LossEdit", 1141, &TCGTAssetRegister::FLoss},
};
// Each value is a group of three consecutive entries in Results, starting at the value times
// three. The discount column is entries 3 to 5 and the loss panel 9 to 11.
enum : int { IndexationColumn = 0, DiscountColumn = 1, OtherColumn = 2, LossPanel = 3 };

const QString AcquiredFloor = QStringLiteral(
    "Date of acquisition cannot be earlier than 20 September 1985 - assets acquired before this date are generally "
    "not subject to CGT although there is an exception for some shares and trust interests.");
const QString EventFloor = QStringLiteral(
    "Check the date entered. You cannot enter a date earlier than 20/09/1985.\r\n\r\nAssets acquired before 20 "
    "September 1985 are generally not subject to CGT although there is an exception for some shares and trust "
    "interests. If your asset falls within this exception, you should manually calculate your capital gain or "
    "capital loss.");
const QString RowIncomplete =
    QStringLiteral("If either cost element, date incurred or amount are present then all must be completed");
const QString ExcludedAbove = QStringLiteral(
    "Check Cost Base adjustment amount entered. Amount entered must not exceed original amount already entered.");
const QString RowBeforeAcquired =
    QStringLiteral("Check dates. An expense must be incurred no earlier than the acquisition date.");
const QString NotInList = QStringLiteral("Your entry must match one of the drop-down entries.");

// Takes the thousands commas out before converting, so "1,250.50" gives 1250.5. Empty or
// unreadable text gives 0.
double Number(const QString& text)
{
    return StrToFloatDef(QString(text).remove(QLatin1Char(',')).trimmed(), 0);
}

bool Blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace QnCGTSimpleWSUnit

// Data runs from the edits and the grid through DoCGTCalculations into the field store, then
// through the shared computation and back into the read-only result edits. The chosen asset type
// steers three things: the extra Yes/No question, the cost elements offered, and the code given to
// the computation. CheckPage guards the way off the page, while calculation itself goes ahead on
// inputs that CheckPage would refuse.
class TCGTSimpleWorksheet : public TQuestionScreen {
public:
    TCGTSimpleWorksheet(QWidget* owner, bool otherAssets);

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void CheckValid(QObject* sender, TCloseAction& action);
    void UserYesNo(QObject* sender);

    bool CanDoCalc() const;
    bool GridContainsData() const;
    bool SomeDataExists() const;
    QString GetEventType() const;
    void DoCGTCalculations();
    void ClearCalculatedFields();
    void EnableCalculatedFields();
    void DoOnAfterListClick();
    void ShowAssetTypeQuestion(bool show, const QString& text);
    void ResetPopupList();
    void PopulatePicklist();
    void XGrid1KeyUp();
    void SetupPrintedForms();
    void Print(const QString& report);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }
    TTaxRadioButton* Radio(const char* name) const { return Control<TTaxRadioButton>(name); }
    int Kind() const { return fOtherAssets ? QnCGTSimpleWSUnit::AssetsKind : QnCGTSimpleWSUnit::SharesKind; }
    QFrame* NewPanel(const char* name, const char* heading, const QStringList& columns, const QStringList& rows,
                     int first);
    void BlankResults(int group);
    void DateExit(TTaxEdit* edit, const QString& floorMessage);
    void SetPickList(const QStringList& items);
    void QuestionAnswered(bool yes);
    bool CheckPage();
    bool Refuse(const QString& message, QWidget* focus);

    // Fixed at construction. It must be tested before the type buttons are touched, because the
    // shares page does not build them, just as the other-assets page has no YesRB or NoRB.
    bool fOtherAssets;
    // Set while PopulatePicklist rebuilds the list, so that a call arriving during the rebuild
    // stops before starting another.
    bool fUpdatingColumn = false;
    QarnGrid* fGrid = nullptr;
    // The entries last given to the grid's first column. Its length is how PopulatePicklist knows
    // which list is in place.
    QStringList fPickItems;
};

TCGTSimpleWorksheet::TCGTSimpleWorksheet(QWidget* owner, bool otherAssets)
    : TQuestionScreen(owner), fOtherAssets(otherAssets)
{
    using namespace QnCGTSimpleWSUnit;
    const QString what = fOtherAssets ? QStringLiteral("assets") : QStringLiteral("shares");
    const TControlDef heading[] = {
        {.kind = TCtl::Text,
         .name = "lblHeading",
         .text = fOtherAssets ? "<bold>Capital gain or capital loss worksheet - Other CGT assets or CGT events</bold>"
                              : "<bold>Capital gain or Capital loss worksheet – Shares</bold>"},
        {.kind = TCtl::Text, .name = "lblLimits", .text = ""},
    };
    BuildForm(heading);
    Control<TTextLbl>("lblLimits")
        ->FMSetText({(fOtherAssets ? QStringLiteral("<.>") : QString()) +
                         QStringLiteral("You should only use this worksheet for simple transactions that involve the "
                                        "acquisition and disposal of %1 and any incidental expenses.")
                             .arg(what),
                     QStringLiteral("Do not use this worksheet if you have other cost elements or receipts of "
                                    "non-assessable payments, or if the gain is exempt, you can defer the gain or if "
                                    "the asset is eligible for the small business concessions."),
                     fOtherAssets ? QStringLiteral("If any of these conditions exist, select <T1>Back<.> to return to "
                                                   "screen 2125 and select the option for the relevant asset.")
                                  : QStringLiteral("If any of these conditions exist, select <T1>Back<.> to return to "
                                                   "screen 2125 and select the option for Shares.")});
    BuildForm(DescriptionRow);
    if (fOtherAssets) {
        const TControlDef label[] = {{.kind = TCtl::Text, .name = "lblAssetType", .text = "CGT asset type or CGT event"}};
        BuildForm(label);
        // The types and the answers each get their own group. Radio buttons with one parent would
        // otherwise exclude one another, and answering Yes would untick the asset type.
        auto* types = new QButtonGroup(this);
        for (const TTypeButton& button : TypeButtons) {
            const TControlDef row[] = {{.kind = TCtl::Radio, .name = button.name, .text = button.text}};
            BuildForm(row);
            TTaxRadioButton* radio = Radio(button.name);
            types->addButton(radio);
            radio->installEventFilter(this);
            // The codes are plain character pointers; comparing through string_view compares the
            // text and not the addresses.
            const bool asks = button.code == std::string_view("UN") || button.code == std::string_view("RN");
            const QString question = button.code == std::string_view("UN") ? UnitsQuestion : RealEstateQuestion;
            // Choosing another type toggles two buttons, the old one off and the new one on.
            // Acting only on the checked one sets the question once, for the new type.
            connect(radio, &QAbstractButton::toggled, this, [this, asks, question](bool checked) {
                if (checked)
                    ShowAssetTypeQuestion(asks, asks ? question : QString());
            });
        }
        const TControlDef question[] = {
            {.kind = TCtl::Text, .name = "AssetTypeQuestionLbl", .text = ""},
            {.kind = TCtl::Radio, .name = "AssetTypeQuestionRBYes", .text = "Yes"},
            {.kind = TCtl::Radio, .name = "AssetTypeQuestionRBNo", .text = "No"},
        };
        BuildForm(question);
        auto* answers = new QButtonGroup(this);
        for (const bool yes : {true, false}) {
            TTaxRadioButton* radio = Radio(yes ? "AssetTypeQuestionRBYes" : "AssetTypeQuestionRBNo");
            answers->addButton(radio);
            // Unticking is ignored, so when ShowAssetTypeQuestion resets the pair, the answer in
            // the field store is left as it is.
            connect(radio, &QAbstractButton::toggled, this, [this, yes](bool checked) {
                if (checked)
                    QuestionAnswered(yes);
            });
        }
        // No type is chosen yet, so the question starts hidden.
        ShowAssetTypeQuestion(false, QString());
    } else {
        BuildForm(SharesQuestion);
        auto* answers = new QButtonGroup(this);
        for (const char* name : {"YesRB", "NoRB"}) {
            answers->addButton(Radio(name));
            Radio(name)->installEventFilter(this);
        }
        // The host shows field 1161 in the pair for every record, and stores what it shows.
        Radio("YesRB")->SetAnswerField(QnCGTSimpleWSUnit::ListedField, QStringLiteral("Yes"));
        Radio("NoRB")->SetAnswerField(QnCGTSimpleWSUnit::ListedField, QStringLiteral("No"));
    }
    BuildForm(AcquiredRow);
    // A copy, because Columns is constant and shared by both pages. On the shares page the cost
    // base is only shown, never typed, and carries two decimals.
    auto columns = Columns;
    if (!fOtherAssets) {
        columns[CostBaseCol].readOnly = true;
        columns[CostBaseCol].decimals = 2;
        columns[CostBaseCol].maxLength = 0;
    }
    fGrid = NewBoundGrid(this, "XGrid1", columns, CostsField, 180);
    fGrid->SetRowCount(fOtherAssets ? 5 : 7);
    fGrid->SetRowAutoInc(false);
    AddFullWidthRow(fGrid);
    BuildForm(EventRows);

    auto* results = new QWidget(this);
    auto* side = new QHBoxLayout(results);
    side->setContentsMargins(0, 0, 0, 0);
    // The last argument is the panel's first entry in Results: 0 for the nine gain figures here
    // and 9 for the three loss figures below.
    side->addWidget(NewPanel("pnlCapitalGainsCalc", "CAPITAL GAIN CALCULATION",
                             {QStringLiteral("Indexation method"), QStringLiteral("Discount Method"),
                              QStringLiteral("Other Method")},
                             {QStringLiteral("Capital proceeds"), QStringLiteral("Less cost base"),
                              QStringLiteral("Capital gain")},
                             0));
    side->addWidget(NewPanel("pnlCapitalLossCalc", "CAPITAL LOSS CALCULATION", {QString()},
                             {QStringLiteral("Reduced cost base"), QStringLiteral("Capital proceeds"),
                              QStringLiteral("Capital loss")},
                             9));
    side->addStretch(1);
    AddFullWidthRow(results);
    const TControlDef buttons[] = {
        {.kind = TCtl::Button, .name = "PrintAssRegtBtn", .text = "Print asset register"},
        {.kind = TCtl::Button, .name = "PrintCGTWshtBtn", .text = "Print CGT worksheet"},
    };
    BuildForm(buttons);
    OnClick("PrintAssRegtBtn", [this] { Print(QStringLiteral("CGTAssetRegister")); });
    OnClick("PrintCGTWshtBtn", [this] { Print(QStringLiteral("CGTWorksheetSimple")); });

    // The description is also the record's title in the worksheet list.
    Edit("DescEdit")->SetCapitaliseWords(true);
    // The calculation runs when an input is left, not at each keystroke, so half-typed values do
    // not reach the field store by this way.
    for (const char* name : {"DescEdit", "CapitalProceedsEdit"})
        Edit(name)->OnExit = [this](QObject*) { DoCGTCalculations(); };
    Edit("DateofAcqEdit")->OnExit = [this](QObject*) { DateExit(Edit("DateofAcqEdit"), AcquiredFloor); };
    Edit("DateofCGTEventEdit")->OnExit = [this](QObject*) { DateExit(Edit("DateofCGTEventEdit"), EventFloor); };
    fGrid->OnExit = [this](QObject*) { DoCGTCalculations(); };
    // The cost base column is kept up while typing; the results follow when the grid is left.
    fGrid->OnKeyUp = [this](QObject*, int&, QChar&, Qt::KeyboardModifiers) { XGrid1KeyUp(); };
    // Entering the grid brings the cost elements in line with the type chosen above, before the
    // user can open the drop-down.
    if (fOtherAssets)
        fGrid->OnEnter = [this](QObject*) { PopulatePicklist(); };
}

// Builds one results panel: a heading over all columns, a line of column captions, then one edit
// for each row and column.
QFrame* TCGTSimpleWorksheet::NewPanel(const char* name, const char* heading, const QStringList& columns,
                                      const QStringList& rows, int first)
{
    using namespace QnCGTSimpleWSUnit;
    auto* panel = new QFrame(this);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(QLatin1String(heading)), panel);
    grid->addWidget(title, 0, 0, 1, int(columns.size()) + 1);
    for (int column = 0; column < columns.size(); ++column)
        grid->addWidget(new QLabel(columns[column], panel), 1, column + 1);
    for (int row = 0; row < rows.size(); ++row)
        grid->addWidget(new QLabel(rows[row], panel), row + 2, 0);
    for (int column = 0; column < columns.size(); ++column)
        for (int row = 0; row < rows.size(); ++row) {
            // Results runs down each column before moving to the next. With first 0, column 1 and
            // row 2 give entry 5, DisGainEdit; with first 9, column 0 and row 2 give entry 11,
            // LossEdit. The factor 3 assumes three rows in each column.
            const TResult& result = Results[first + column * 3 + row];
            const TControlDef def{.kind = TCtl::Edit,
                                  .name = result.name,
                                  .tag = result.field,
                                  .field = dtCurrency,
                                  .numeric = ntCurrency};
            TTaxEdit* edit = NewTaxEdit(def, panel);
            // Figures come only from the calculation, so the user can read and copy them but not
            // type over them.
            edit->setReadOnly(true);
            // The row caption alone would be the same for three edits, so the column is added, as
            // in "Capital gain, Discount Method". The loss panel's column has no caption and adds
            // nothing.
            edit->setAccessibleName(rows[row] + (columns[column].isEmpty() ? QString() : QStringLiteral(", ") + columns[column]));
            grid->addWidget(edit, row + 2, column + 1);
        }
    return panel;
}

// Without a host there is no worksheet to open, and nothing below is done.
void TCGTSimpleWorksheet::FormCreate(QObject*)
{
    TInterviewForm* host = Host();
    if (!host)
        return;
    host->CGTWorksheet = int16_t(Kind());
    // Installed before the worksheet is prepared, so that a grid load during that step finds the
    // full list, instalment entry included, whatever type the previous worksheet had.
    if (fOtherAssets)
        fGrid->OnBeforeGridLoad = [this] { ResetPopupList(); };
    // When coming back to the page, the worksheet that was open is opened again by the number
    // FormShow left in CGTWorksheetLeftFrom; otherwise the host prepares one by kind alone.
    if (host->ReturnFromCGTWsheet)
        host->PrepareSpecificWorksheet(int16_t(Kind()), int16_t(host->CGTWorksheetLeftFrom), true, true);
    else
        host->PrepareWorksheet(int16_t(Kind()));
    // The shares page offers the same four cost elements throughout, so it needs neither the list
    // rebuild nor the list-click handler.
    if (!fOtherAssets) {
        SetPickList(QnCGTSimpleWSUnit::CostElements);
        return;
    }
    if (TNavNEWStyleWSForm* pane = host->GetWSNavForm()) {
        // The callback is handed to the host's pane, which does not belong to this page. QPointer
        // becomes null when the page is destroyed, and a later click then does nothing instead of
        // calling a deleted object.
        const QPointer<TCGTSimpleWorksheet> self(this);
        pane->SetOnAfterListClick([self] {
            if (self)
                self->DoOnAfterListClick();
        });
    }
    fUpdatingColumn = false;
}

// The order matters on the other-assets page: DoOnAfterListClick ticks the type button of the
// stored worksheet, and only then can DoCGTCalculations read the right code through GetEventType.
void TCGTSimpleWorksheet::FormShow(QObject*)
{
    using namespace QnCGTSimpleWSUnit;
    if (fOtherAssets) {
        fUpdatingColumn = false;
        // Grid rows count from 1 here, as in every loop over RowCount in this class.
        fGrid->SetRow(1);
    }
    Edit("DescEdit")->setFocus(Qt::OtherFocusReason);
    // Notes the kind as visited, and the event selection page ticks the kinds in that list when it
    // is created.
    AddToCGTEventNavigated(CGTEventValueName(fOtherAssets ? ceSimpleWSOtherAssetsOrEvents : ceSimpleWSShares));
    if (TInterviewForm* host = Host()) {
        // Remembers the open worksheet for a later return and for Print, and drops the return
        // request so that it serves only once.
        host->CGTWorksheetLeftFrom = OpenWorksheetNo;
        host->ReturnFromCGTWsheet = false;
    }
    if (fOtherAssets)
        DoOnAfterListClick();
    // The panels show this record's results: what another record's results disabled is
    // enabled again, and worked out anew for a record that holds the inputs.
    EnableCalculatedFields();
    if (CanDoCalc())
        DoCGTCalculations();
}

// Installed on the type buttons of one page and on the Yes/No pair of the other. It only looks at
// the event: the result comes from the base class, so the focus change goes on as usual.
bool TCGTSimpleWorksheet::eventFilter(QObject* watched, QEvent* event)
{
    using namespace QnCGTSimpleWSUnit;
    if (event->type() == QEvent::FocusOut) {
        if (!fOtherAssets) {
            // RBExit
            if (Radio("YesRB")->isChecked())
                SetFieldStr(ListedField, QStringLiteral("Yes"));
            else if (Radio("NoRB")->isChecked())
                SetFieldStr(ListedField, QStringLiteral("No"));
            else
                SetFieldStr(ListedField, QString());
        } else if (qobject_cast<TTaxRadioButton*>(watched)) {
            // Leaving a type button stores its code and refreshes the cost elements, both done by
            // PopulatePicklist.
            PopulatePicklist();
        }
    }
    return TQuestionScreen::eventFilter(watched, event);
}

// Gives "SN" for shares, the ticked button's code on the other page, and an empty string while no
// type is chosen. CheckPage uses the empty string to ask for a type.
QString TCGTSimpleWorksheet::GetEventType() const
{
    if (!fOtherAssets)
        return QStringLiteral("SN");
    for (const auto& button : QnCGTSimpleWSUnit::TypeButtons)
        if (Radio(button.name)->isChecked())
            return QLatin1String(button.code);
    return QString();
}

// Clears both answers on every call, shown or hidden, so an answer given for units cannot be left
// standing as the answer about real estate. A caller that wants to show a stored answer must set
// it after this call.
void TCGTSimpleWorksheet::ShowAssetTypeQuestion(bool show, const QString& text)
{
    auto* label = Control<TTextLbl>("AssetTypeQuestionLbl");
    label->FMSetText({text});
    label->setVisible(show);
    for (const char* name : {"AssetTypeQuestionRBYes", "AssetTypeQuestionRBNo"}) {
        TTaxRadioButton* radio = Radio(name);
        radio->setVisible(show);
        // Both may be unchecked only outside their exclusive group.
        radio->group()->setExclusive(false);
        radio->setChecked(false);
        radio->group()->setExclusive(true);
    }
    label->update();
}

// The same two buttons serve two fields, so the type decides where the answer goes: 1161 for
// units, 1162 for real estate. For other types nothing is stored.
void TCGTSimpleWorksheet::QuestionAnswered(bool yes)
{
    using namespace QnCGTSimpleWSUnit;
    const QString code = GetEventType();
    const QString answer = yes ? QStringLiteral("Yes") : QStringLiteral("No");
    if (code == QLatin1String("UN"))
        SetFieldStr(ListedField, answer);
    else if (code == QLatin1String("RN"))
        SetFieldStr(AustraliaField, answer);
}

// Rebuilds the type, the question and the answer from the stored fields of the worksheet now open.
// A stored "rn" matches "RN" at index 1, ticks RealEstateRB, shows the real estate question and
// reads its answer from field 1162.
void TCGTSimpleWorksheet::DoOnAfterListClick()
{
    using namespace QnCGTSimpleWSUnit;
    QButtonGroup* types = Radio("UnitsRB")->group();
    // In an exclusive group the ticked button cannot simply be unticked. Exclusiveness is lifted
    // so that all can be cleared, as a new worksheet with no type must show none ticked.
    types->setExclusive(false);
    for (const auto& button : TypeButtons)
        Radio(button.name)->setChecked(false);
    types->setExclusive(true);
    ShowAssetTypeQuestion(false, QString());
    const QString code = GetFieldStr(TypeField);
    // Stays -1 for an empty or unknown code, which leaves every type unticked and the question
    // hidden.
    int index = -1;
    for (int i = 0; i < int(std::size(StoredCodes)); ++i)
        if (code.compare(QLatin1String(StoredCodes[i]), Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    if (index >= 0) {
        Radio(StoredButtons[index])->setChecked(true);
        // 0 means the type has no question of its own.
        const int answerField = index == 0 ? ListedField : index == 1 ? AustraliaField : 0;
        if (answerField) {
            ShowAssetTypeQuestion(true, index == 0 ? UnitsQuestion : RealEstateQuestion);
            // The answer is ticked only after the question is shown, because showing it clears
            // both buttons. Ticking runs QuestionAnswered, which writes the same answer back to
            // the same field. Anything other than "Yes" or "No" leaves both open.
            const QString answer = GetFieldStr(answerField);
            if (answer == QLatin1String("Yes"))
                Radio("AssetTypeQuestionRBYes")->setChecked(true);
            else if (answer == QLatin1String("No"))
                Radio("AssetTypeQuestionRBNo")->setChecked(true);
        }
    }
    // Comes last because it reads the ticked button: it writes that button's code to TypeField and
    // fits the cost elements to it.
    PopulatePicklist();
}

// Keeps fPickItems and the column in step, so the list should be changed only through here.
void TCGTSimpleWorksheet::SetPickList(const QStringList& items)
{
    fPickItems = items;
    // The cast holds because ElementCol is defined as a pick list in Columns.
    auto* list = static_cast<TTaxPickListColumn*>(fGrid->Columns(QnCGTSimpleWSUnit::ElementCol));
    list->SetListDisplayValues({});
    list->SetItems(items);
    list->SetDropdownItems(items);
    list->FinalizeDropdownItems();
}

void TCGTSimpleWorksheet::ResetPopupList()
{
    SetPickList(QnCGTSimpleWSUnit::CostElements);
}

// Stores the type and, when needed, swaps the cost elements: instalment payments are offered for
// units only. When the entry is withdrawn, rows that used it lose their cost element but keep date
// and amount. CheckPage then refuses such a row as incomplete, so the user has to choose another
// element or clear it.
void TCGTSimpleWorksheet::PopulatePicklist()
{
    using namespace QnCGTSimpleWSUnit;
    // Stored before the early return below, so the type is kept up even when the list needs no
    // change.
    SetFieldStr(TypeField, GetEventType());
    const bool units = Radio("UnitsRB")->isChecked();
    // Four entries with units ticked fit, and so do three with real estate ticked. Changing from
    // units to real estate finds four where three are needed and rebuilds the list.
    const bool fits = units ? fPickItems.size() != 3 : fPickItems.size() == 3;
    if (fits || fUpdatingColumn)
        return;
    // Cleared again however the rebuild ends.
    struct TUpdating {
        bool& flag;
        explicit TUpdating(bool& value) : flag(value) { flag = true; }
        ~TUpdating() { flag = false; }
    } updating(fUpdatingColumn);
    // Starts from the full list each time, so that index 1 below is certain to be the instalment
    // entry and not whatever followed it in a shortened list.
    ResetPopupList();
    if (units)
        return;
    QStringList items = fPickItems;
    items.removeAt(1);
    SetPickList(items);
    // RemoveInstalmentPaymentData
    for (int row = 1; row <= fGrid->RowCount(); ++row)
        if (fGrid->GetCell(ElementCol, row) == Instalment)
            fGrid->SetCell(ElementCol, row, QString());
}

// Works out amount less excluded amount for every row, not just the one being typed in. An amount
// of 1000 with 200 excluded gives a cost base of 800.
void TCGTSimpleWorksheet::XGrid1KeyUp()
{
    using namespace QnCGTSimpleWSUnit;
    const int column = fGrid->Col();
    // Keys in the other columns change nothing here, so a cost base typed on the other-assets page
    // is not overwritten while the user is in that column.
    if (column != AmountCol && column != ExcludeCol)
        return;
    for (int row = 1; row <= fGrid->RowCount(); ++row) {
        const QString text = MyReal2Str(
            8, 0, StrToFloatDef(fGrid->GetCell(AmountCol, row), 0) - StrToFloatDef(fGrid->GetCell(ExcludeCol, row), 0));
        // A difference of 0 is written as an empty cell. GridContainsData looks at this column
        // too, and a "0" in each unused row would make an untouched worksheet count as filled.
        fGrid->SetCell(CostBaseCol, row, text.trimmed() == QLatin1String("0") ? QString() : text.trimmed());
    }
}

// Only the four edits are required. The grid may be empty, as a worksheet can have no costs
// listed, and the type is not tested either.
bool TCGTSimpleWorksheet::CanDoCalc() const
{
    using namespace QnCGTSimpleWSUnit;
    return !Blank(Edit("DescEdit")->text()) && !Blank(Edit("DateofAcqEdit")->text()) &&
           !Blank(Edit("DateofCGTEventEdit")->text()) && !Blank(Edit("CapitalProceedsEdit")->text());
}

// Looks at every column, the worked-out cost base included; cells with only spaces count as empty.
bool TCGTSimpleWorksheet::GridContainsData() const
{
    for (int row = 1; row <= fGrid->RowCount(); ++row)
        for (int column = 0; column < fGrid->ColCount(); ++column)
            if (!QnCGTSimpleWSUnit::Blank(fGrid->GetCell(column, row)))
                return true;
    return false;
}

// Ticked buttons do not count as data, only typed text does.
bool TCGTSimpleWorksheet::SomeDataExists() const
{
    using namespace QnCGTSimpleWSUnit;
    for (const char* name : {"DescEdit", "DateofAcqEdit", "DateofCGTEventEdit", "CapitalProceedsEdit"})
        if (!Blank(Edit(name)->text()))
            return true;
    return GridContainsData();
}

// Empties the figures but leaves each edit enabled or disabled as it was; EnableCalculatedFields
// does the reverse.
void TCGTSimpleWorksheet::ClearCalculatedFields()
{
    for (const auto& result : QnCGTSimpleWSUnit::Results)
        Edit(result.name)->clear();
}

void TCGTSimpleWorksheet::EnableCalculatedFields()
{
    for (const auto& result : QnCGTSimpleWSUnit::Results)
        Edit(result.name)->setEnabled(true);
}

// Takes a group from the enum, so LossPanel covers entries 9, 10 and 11. The edits stay disabled
// until EnableCalculatedFields runs, which is why each calculation starts with it.
void TCGTSimpleWorksheet::BlankResults(int group)
{
    for (int i = group * 3; i < group * 3 + 3; ++i) {
        TTaxEdit* edit = Edit(QnCGTSimpleWSUnit::Results[i].name);
        edit->SetNumValue(0);
        edit->setEnabled(false);
    }
}

// Stores the inputs, runs the shared computation, shows all twelve figures and then blanks the
// methods that do not apply. With any of the four edits empty it only clears the results and
// stores nothing.
void TCGTSimpleWorksheet::DoCGTCalculations()
{
    using namespace QnCGTSimpleWSUnit;
    TCGTAssetRegister reg;
    if (!CanDoCalc()) {
        ClearCalculatedFields();
        return;
    }
    try {
        EnableCalculatedFields();
        // The inputs are stored before Run is called. The register object gets only the worksheet
        // kind, the type code and the grid settings below, so dates, proceeds and costs are
        // available to the computation through the field store.
        SetFieldStr(WorksheetTitleField, Edit("DescEdit")->text());
        SetFieldStr(AcquiredField, Edit("DateofAcqEdit")->text());
        SetFieldStr(EventField, Edit("DateofCGTEventEdit")->text());
        SetFieldVal(ProceedsField, Edit("CapitalProceedsEdit")->NumValue());
        auto* cells = new QStringList;
        fGrid->SaveGrid(cells);
        // SetFieldLst takes the list over when it returns true; on false it is still owned here
        // and must be deleted.
        if (!SetFieldLst(CostsField, cells))
            delete cells;
        // Without a host the kind follows from the page itself.
        reg.FWorkSheetID = Host() ? Host()->CGTWorksheet : Kind();
        reg.FAssetCode = GetEventType();
        reg.FAppendCostCode = true;
        reg.FCostElemGridId = TGridId::CGTSimpleWSCostElementGrid;
        SimpleWorksheetComputation().Run(reg);
        // Both grids are filled by the computation and have to be saved after it, before the
        // register object goes out of scope.
        reg.FCGTWorksheetGrid->SaveToFieldsArray();
        reg.FAssetRegisterGrid->SaveToFieldsArray();
        SetFieldVal(CPIField, reg.FCPIEventQtr);
        SetFieldVal(CapProceedsField, reg.FCapProceeds);
        for (const auto& result : Results)
            Edit(result.name)->SetNumValue(reg.*result.value);
        // CanDoCalc asks only for some text, and a text that is not blank can still count as no
        // date. Without an event date there is neither gain nor loss, so all four groups are
        // blanked.
        const bool noEvent = IsDateNull(GetFieldStr(EventField));
        if (noEvent) {
            BlankResults(IndexationColumn);
            BlankResults(DiscountColumn);
            BlankResults(OtherColumn);
        }
        // A negative loss figure is not shown as a loss.
        if (noEvent || reg.FLoss < 0)
            BlankResults(LossPanel);
        // These two lines together keep the Other column only when neither indexation nor discount
        // applies. With FNoIndexation true and FNoDiscount false, the first line blanks
        // Indexation, the second blanks Other, and Discount is what remains.
        BlankResults(reg.FNoIndexation ? IndexationColumn : OtherColumn);
        BlankResults(reg.FNoDiscount ? DiscountColumn : OtherColumn);
        // With a real loss the Other column is blanked as well, even where neither of the other
        // methods applied.
        if (reg.FLoss > QnCGTSimpleWSUnit::ZeroMark)
            BlankResults(OtherColumn);
    } catch (...) {
        // The inputs stored stay; a result that cannot be worked out shows nothing.
        ClearCalculatedFields();
    }
}

// Warns about a date before the first CGT day; that day itself passes, as does an empty or
// unreadable date. The calculation runs in every case, so the results keep up with the edit even
// when the date is objected to.
void TCGTSimpleWorksheet::DateExit(TTaxEdit* edit, const QString& floorMessage)
{
    const auto date = CGTDate(edit->text());
    if (!IsDateNull(edit->text()) && date && *date < FirstCGTDay()) {
        ShowMessage(floorMessage);
        // The edit is not left: the focus comes back, and a way off the page stops here.
        edit->PreventExit();
    }
    DoCGTCalculations();
}

// Returns false so that CheckPage can refuse and stop in a single statement.
bool TCGTSimpleWorksheet::Refuse(const QString& message, QWidget* focus)
{
    RefuseLeave(message, focus);
    return false;
}

// Stops at the first problem, so the user sees one message at a time with the focus on the place
// to correct. The order of the tests is therefore the order in which the user is asked.
bool TCGTSimpleWorksheet::CheckPage()
{
    using namespace QnCGTSimpleWSUnit;
    const QString description = Edit("DescEdit")->text();
    const QString acquiredText = Edit("DateofAcqEdit")->text();
    const QString eventText = Edit("DateofCGTEventEdit")->text();
    const bool proceedsBlank = Blank(Edit("CapitalProceedsEdit")->text());
    // An untouched worksheet may be left freely. Buttons are not looked at, so a type chosen with
    // nothing typed passes as well.
    if (Blank(description) && IsDateNull(acquiredText) && IsDateNull(eventText) && proceedsBlank && !GridContainsData())
        return true;
    const QString code = GetEventType();
    if (fOtherAssets && code.isEmpty() && SomeDataExists())
        return Refuse(QStringLiteral("You must select a CGT asset type or CGT event."), Edit("DescEdit"));
    if (Blank(description))
        return Refuse(QStringLiteral("You must enter a description for this asset/event."), Edit("DescEdit"));
    if (IsDateNull(acquiredText))
        return Refuse(QStringLiteral("You must enter the acquisition date."), Edit("DateofAcqEdit"));
    // The question is required of every filled shares worksheet, whereas on the other page it
    // depends on the type.
    if (!fOtherAssets && !Radio("YesRB")->isChecked() && !Radio("NoRB")->isChecked())
        return Refuse(QStringLiteral("You must select whether the shares are listed on an\r\nAustralian securities "
                                     "exchange."),
                      Radio("YesRB"));
    // Both buttons are also unticked for the types that have no question; only UN and RN are
    // refused for it, and the rest fall through.
    if (fOtherAssets && !Radio("AssetTypeQuestionRBYes")->isChecked() && !Radio("AssetTypeQuestionRBNo")->isChecked()) {
        if (code == QLatin1String("UN"))
            return Refuse(QStringLiteral("You must select whether the units in unit trusts are listed on an "
                                         "Australian securities exchange."),
                          Radio("AssetTypeQuestionRBYes"));
        if (code == QLatin1String("RN"))
            return Refuse(QStringLiteral("You must select whether the real estate is situated in Australia."),
                          Radio("AssetTypeQuestionRBYes"));
    }
    // CGTDate may give no value, and the comparison is made only when both dates could be read.
    // Disposal on the day of acquisition is accepted.
    const auto acquired = CGTDate(acquiredText);
    const auto event = CGTDate(eventText);
    if (acquired && event && *event < *acquired)
        return Refuse(
            QStringLiteral("The date asset disposed of cannot be earlier than the date an expense was incurred."),
            Edit("DateofCGTEventEdit"));
    // This test and the next demand event date and proceeds together or not at all. Leaving both
    // out is accepted, so an asset that is still held can be recorded.
    if (!IsDateNull(eventText) && proceedsBlank)
        return Refuse(QStringLiteral("You must enter the proceeds for this event. If gain or loss is being deferred you "
                                     "can enter 0."),
                      Edit("CapitalProceedsEdit"));
    if (IsDateNull(eventText) && !proceedsBlank)
        return Refuse(QStringLiteral("You must enter the date of the CGT event."), Edit("DateofCGTEventEdit"));
    for (int row = 1; row <= fGrid->RowCount(); ++row) {
        const QString element = fGrid->GetCell(ElementCol, row).trimmed();
        const QString incurredText = fGrid->GetCell(IncurredCol, row);
        const QString amount = fGrid->GetCell(AmountCol, row).trimmed();
        const auto incurred = CGTDate(incurredText);
        // Counts element, date and amount, and only 0 or 3 will do. An amount and an element
        // without a readable date count 2 and are refused, while an amount typed as 0 counts as
        // present. The excluded amount has no part in the count.
        const int filled = int(!element.isEmpty()) + int(incurred.has_value()) + int(!amount.isEmpty());
        int column = -1;
        QString message;
        if (filled != 0 && filled != 3) {
            message = RowIncomplete;
            column = ElementCol;
        } else if (Number(fGrid->GetCell(ExcludeCol, row)) > Number(amount)) {
            // Equal amounts pass, but 300 excluded from 200 does not. This also catches an
            // excluded amount in an otherwise empty row, since the missing amount counts as 0.
            message = ExcludedAbove;
            column = AmountCol;
        } else if (acquired && incurred && *incurred < *acquired) {
            // A cost on the day of acquisition is accepted; only an earlier one is refused.
            message = RowBeforeAcquired;
            column = IncurredCol;
        } else if (fOtherAssets && element == Instalment && !Radio("UnitsRB")->isChecked()) {
            // PopulatePicklist withdraws the instalment entry for other types, but the cell's text
            // is tested as well, so a row holding it cannot leave the page.
            message = NotInList;
            column = ElementCol;
        }
        if (column >= 0) {
            // The grid as a whole is named as the place to return to, and FocusCell then moves to
            // the cell at fault in the first refused row.
            RefuseLeave(message, fGrid);
            fGrid->FocusCell(column, row);
            return false;
        }
    }
    return true;
}

// The verdict is given through RefuseLeave inside CheckPage. The result is kept here only to
// decide whether the type code may be stored.
void TCGTSimpleWorksheet::CheckValid(QObject*, TCloseAction&)
{
    ScreenValid = true;
    const bool passed = CheckPage();
    SetYesNoHandler(&TCGTSimpleWorksheet::UserYesNo);
    // A shares worksheet's type is always SN; an untouched one gets none, so that it stays
    // blank and is not kept.
    if (passed && !fOtherAssets && !(Host() && Host()->IsWorksheetBlank(true)))
        SetFieldStr(QnCGTSimpleWSUnit::TypeField, QStringLiteral("SN"));
}

void TCGTSimpleWorksheet::UserYesNo(QObject*)
{
    // The next page is the one numbered directly after, so page 2126 leads to 2127 and 2128 to
    // 2129.
    SetTarget(Global::PageIndex() + 1);
}

// Brings the store up to date before printing: first what the form shows, then the figures worked
// out from it. A value typed in an edit that has not been left yet is thus included.
void TCGTSimpleWorksheet::SetupPrintedForms()
{
    if (TInterviewForm* host = Host())
        host->UpdateTaxFieldsFromForm();
    DoCGTCalculations();
}

void TCGTSimpleWorksheet::Print(const QString& report)
{
    SetupPrintedForms();
    ReportPrinting().PrintReport(report, rdCGTSection);
    // Opens the same worksheet again after the report, with the number FormShow recorded, so the
    // user continues where the print was started.
    if (TInterviewForm* host = Host())
        host->PrepareSpecificWorksheet(host->CGTWorksheet, int16_t(host->CGTWorksheetLeftFrom), true, true);
}

// The two page classes differ only in the flag they pass on; everything else lives in the base
// class.
class TQCGTSimpleWSShares_01 : public TCGTSimpleWorksheet {
public:
    explicit TQCGTSimpleWSShares_01(QWidget* owner) : TCGTSimpleWorksheet(owner, false) {}
};
class TQCGTSimpleWSOtherAssets_01 : public TCGTSimpleWorksheet {
public:
    explicit TQCGTSimpleWSOtherAssets_01(QWidget* owner) : TCGTSimpleWorksheet(owner, true) {}
};

// Registers both pages with the same four handlers, all inherited from TCGTSimpleWorksheet. A
// handler added to the base class has to be listed here to be registered for either page.
#define QARN_CGT_SIMPLE_WORKSHEET(Unit, Class)                                                                         \
    QARN_REGISTER_SCREEN(Unit, Class, QARN_SCREEN_HANDLER(Class, FormCreate), QARN_SCREEN_HANDLER(Class, FormShow),    \
                         QARN_SCREEN_HANDLER(Class, CheckValid), QARN_SCREEN_HANDLER(Class, UserYesNo))

QARN_CGT_SIMPLE_WORKSHEET(QnCGTSimpleWSShares_01, TQCGTSimpleWSShares_01)
QARN_CGT_SIMPLE_WORKSHEET(QnCGTSimpleWSOtherAssets_01, TQCGTSimpleWSOtherAssets_01)
