// Page 2123: the capital gains labels typed in directly, or worked out on a small
// worksheet that applies the losses and the 50% discount to three kinds of gains. Only
// one tab is meant to hold data; leaving the page stores the labels of the tab shown.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxTabControl.h"
#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcHelpers.h"
#include "cgt/CGTLabelWorksheet.h"
#include "cgt/CGT_Common.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewShortcuts.h"
#include "core/ItemPredicates.h"
#include "core/MoneyMath.h"
#include "core/QarnField.h"
#include "screens/common/AgencyAddress.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QEvent>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <utility>

namespace QnCGT_70Unit {

// Offers two ways to reach the same three labels, one on each tab, and stores the result in one
// shared set of fields. On the worksheet tab, leaving an input runs a short list of calculation
// steps; the steps pass amounts to one another through the edits themselves, so their order
// matters. fTab remembers the accepted tab, and switching away from a tab with data asks first and
// then empties it. Next and Back both run Store, and CheckValid then applies CheckPage, which can
// still hold the user on the page.
constexpr int LabelTab = 0;
constexpr int WorksheetTab = 1;
constexpr int SummaryPage = 2140;
// The shared answer to the exemption question. Each tab has its own pair of boxes with their own
// fields, and Store copies the pair of the tab shown into these two.
constexpr int AppliedYesField = 2952;
constexpr int AppliedNoField = 2981;
constexpr int NetGainField = 1578;
constexpr int CurrentGainsField = 1579;
constexpr int FundDeletedReviewField = 3038;
constexpr QRgb CalculatedGrey = 0xFFD3D3D3;

// Both code lists offer exactly these letters. A stored code that is not among them is shown by
// FormShow as no choice.
const char* const CodeLetters[] = {"A", "B", "C", "D", "E", "F", "I", "J", "K",
                                   "L", "M", "N", "O", "P", "R", "S", "X"};

const QString CaptionA = QStringLiteral("Net capital gain ");
const QString CaptionH = QStringLiteral("Total current year capital gains");

const QString QuestionIncomplete = QStringLiteral(
    "The question 'Have you applied an exemption or rollover?' must be completed. If you have not applied an "
    "exemption or rollover select No.");
const QString CodeMissing = QStringLiteral(
    "If you have selected Yes to the 'Have you applied an exemption or rollover?' question, a CGT exemption or "
    "rollover type code must be selected.");
const QString CarryForwardWarning = QStringLiteral(
    "You have shown a carry forward capital loss and a net capital gain. Are you sure this is correct?\r\n\r\n"
    "Unless the carry forward capital loss is entirely due to capital losses from collectables and none of the net "
    "capital gain includes a collectable gain, you will need to review your calculations.\r\n\r\n"
    "Select 'No' to review this calculation or 'Yes' if the calculation is correct.");
const QString LossAboveGain = QStringLiteral("Losses applied cannot be greater than Total capital gain.");
const QString LossesUnapplied = QStringLiteral("Losses must be applied until available gains are exhausted.");
const QString LossesAboveAvailable = QStringLiteral("Losses applied cannot be more than the total losses available.");
const QString TabSwitchWarning = QStringLiteral(
    "For data integrity reasons you should only enter data in one of the tab options. If you change your method of "
    "data entry, then data that exists for this item will be deleted.\r\n\r\nSelect 'OK' to proceed otherwise "
    "select 'Cancel'.");

// Each setting name goes to AgencyAddress together with its default when the constructor builds
// the discount links.
const QString DiscountInfoSetting = QStringLiteral("CGTForeignResidentDiscountAddress");
const QString DiscountInfoDefault = QStringLiteral("https://www.kvo.gov.au/cgtdiscountforeignresidents");
const QString CalculatorSetting = QStringLiteral("CGTDiscountCalculatorAddress");
const QString CalculatorDefault = QStringLiteral("https://www.kvo.gov.au/cgtdiscountcalculator");

const TControlDef Heading[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>Capital gains – Method 1</bold>"},
    {.kind = TCtl::Text,
     .name = "lblMethodGuide",
     .text = "Enter the three capital gains labels of your tax return if you know them, or use the worksheet to work "
             "them out."},
};

// The three amounts and the boxes here have fields of their own, which keep what was typed on this
// tab. The labels that Store writes are other fields, filled from either tab.
const TControlDef LabelRows[] = {
    {.kind = TCtl::Text, .name = "lblCgtEvent", .text = "Did you have a CGT event during the year?"},
    {.kind = TCtl::Check, .name = "HadCgtEvenTTaxCheckBox", .tag = 170, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "NoCgtEvenTTaxCheckBox", .tag = 171, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text, .name = "lblExemption", .text = "Have you applied an exemption or rollover?"},
    {.kind = TCtl::Check, .name = "CheckBoxYes", .tag = 2954, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "CheckBoxNo", .tag = 2955, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Combo, .name = "CGTExemptionCombo", .text = "CGT exemption or rollover type code"},
    {.kind = TCtl::Edit,
     .name = "Label17ATaxEdit",
     .tag = 2991,
     .field = dtCurrency,
     .text = "18A  Net capital gain",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "Label17HTaxEdit",
     .tag = 2992,
     .field = dtCurrency,
     .text = "18H  Total current year capital gains",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "Label17VTaxEdit",
     .tag = 2993,
     .field = dtCurrency,
     .text = "18V  Net capital losses carried forward to later income years",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "AttentionTextLbl",
     .text = "<s1>Enter your net capital gain. A managed fund statement may call this amount 18 A.\n"
             "<s2>Enter your total current year capital gains. A managed fund statement may call this amount 18 H.\n"
             "<s3>Enter the net capital losses you carry forward to later income years.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "ManagedFundsTextLbl",
     .text = "The amounts you completed in the <bold>Managed funds</bold> section will be added to the amounts you "
             "enter here.",
     .box = tlkAttention},
    {.kind = TCtl::Text, .name = "lblDiscountLinks", .text = ""},
};

const TControlDef WorksheetTop[] = {
    {.kind = TCtl::Text, .name = "lblWkshtExemption", .text = "Have you applied an exemption or rollover?"},
    {.kind = TCtl::Check, .name = "ExemptionRolloverYes", .tag = 2979, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "ExemptionRolloverNo", .tag = 2980, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Combo, .name = "CGTExemptionRolloverWkshtCombo", .text = "CGT exemption or rollover type code"},
    {.kind = TCtl::Text,
     .name = "MAnagedFundsWorksheetLabel",
     .text = "The amounts you completed in the <bold>Managed funds</bold> section will be added to these amounts, and "
             "losses cannot be entered here.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblCollectables",
     .text = "Do not use this worksheet if you have capital losses from collectables: use Method 2 instead."},
};

// The worksheet's table: one row of edit names a gains row; empty where the row has none.
struct TTableRow {
    const char* caption;
    const char* total;
    // A field number of 0 marks an amount that is worked out: NewAmount then makes the edit read
    // only and gives it no field type.
    int totalField;
    const char* losses;
    int lossesField;
    const char* net;
    const char* discount;
    const char* netCapital;
};
// Only the discount row shows the steps between gain and result. The indexed and other rows go
// straight from total and losses to the net capital gain, so their two middle cells stay blank.
const TTableRow TableRows[] = {
    {"Discount gains", "edDiscountOtherTotal", 2647, "edDiscountOtherLosses", 2648, "edDiscountOtherNet",
     "edDiscountOtherDiscount", "edDiscountOtherNetCapital"},
    {"Indexed gains", "edIndexOtherTotal", 2651, "edIndexOtherLosses", 2652, "", "", "edIndexOtherNetCapital"},
    {"Other gains", "edOtherOtherTotal", 2655, "edOtherOtherLosses", 2656, "", "", "edOtherOtherNetCapital"},
    {"Totals", "edTotalCapital", 0, "edTotalLosses", 0, "", "", "edTotalNetCapital"},
};
const char* const TableHeaders[] = {"Total capital gain", "Losses applied", "Net after losses", "Discount applied",
                                    "Net capital gain"};

// Same order as the captions in BuildWorksheetTable, which pairs the two by index.
const char* const LabelPanelEdits[] = {"edLabelNetCapital", "edLabelTotalCapital", "edLabelCapitalLosses"};
// The order matters: WireLabelEdits gives the first edit hint section 1, the second section 2 and
// the third section 3.
const char* const LabelEdits[] = {"Label17ATaxEdit", "Label17HTaxEdit", "Label17VTaxEdit"};
// The edits of the worksheet that have a field, and so can be typed in. CheckPage uses them to
// tell whether the worksheet is in use, so a new input must be added here too.
const char* const WorksheetInputs[] = {"edCapOtherPrior",     "edCapOtherCurrent",  "edDiscountOtherTotal",
                                       "edDiscountOtherLosses", "edIndexOtherTotal", "edIndexOtherLosses",
                                       "edOtherOtherTotal",   "edOtherOtherLosses"};
// Emptied and disabled while managed funds hold data.
const char* const LossInputs[] = {"edCapOtherPrior", "edCapOtherCurrent", "edDiscountOtherLosses",
                                  "edIndexOtherLosses", "edOtherOtherLosses"};
// One loss for each gains row. AppliedTotal adds them up, and CheckPage empties all three when
// they exceed the losses available.
const char* const AppliedLosses[] = {"edDiscountOtherLosses", "edIndexOtherLosses", "edOtherOtherLosses"};
// The worksheet edits without a field. WireWorksheetEdits makes each of them give up the focus
// when it is entered.
const char* const CalculatedEdits[] = {
    "edCapOtherTotal",     "edDiscountOtherNet", "edDiscountOtherDiscount", "edDiscountOtherNetCapital",
    "edIndexOtherNetCapital", "edOtherOtherNetCapital", "edTotalCapital",   "edTotalLosses",
    "edTotalNetCapital",   "edBalanceOther",     "edLabelNetCapital",       "edLabelTotalCapital",
    "edLabelCapitalLosses"};
// The calculated edits that FormShow paints grey. The remaining ones, such as the label panel's,
// keep their usual background.
const char* const GreyEdits[] = {"edCapOtherTotal",           "edDiscountOtherNet",     "edDiscountOtherDiscount",
                                 "edDiscountOtherNetCapital", "edIndexOtherNetCapital", "edOtherOtherNetCapital",
                                 "edTotalNetCapital"};

// Spaces alone count as nothing typed, but a 0 counts as typed. The tests for data on a tab
// therefore treat an entered zero as data.
bool Blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace QnCGT_70Unit

class TQCGT_70 : public TQuestionScreen {
public:
    explicit TQCGT_70(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGT_70Unit;
        BuildForm(Heading);
        fTabs = new TTaxTabControl(this);
        fTabs->setObjectName(QStringLiteral("tabEntryMethod"));
        auto* labelTab = new QWidget(fTabs);
        labelTab->setObjectName(QStringLiteral("tiLabelTabSheet"));
        BuildInto(labelTab, LabelRows);
        fWorksheet = new QWidget(fTabs);
        fWorksheet->setObjectName(QStringLiteral("tiWorsheetTabSheet"));
        BuildInto(fWorksheet, WorksheetTop);
        // Runs after BuildInto, because it adds its rows below the ones BuildInto placed in the
        // same grid layout.
        BuildWorksheetTable();
        fTabs->addTab(labelTab, QStringLiteral("Enter CGT Tax Return labels"));
        fTabs->addTab(fWorksheet, QStringLiteral("Use a worksheet to calculate CGT Tax Return labels"));
        AddFullWidthRow(fTabs);

        // Only the messages read these captions.
        for (const auto& [name, text] : {std::pair{"label17ACaptionStaticText", CaptionA},
                                         std::pair{"label17HCaptionStaticText", CaptionH}}) {
            auto* caption = new QLabel(text, this);
            caption->setObjectName(QLatin1String(name));
            caption->hide();
        }
        Control<TTextLbl>("lblDiscountLinks")->FMSetText(
            {QStringLiteral("If you are a foreign or temporary resident, or a resident who had a period of "
                            "non-residency after 8 May 2012, you may not be entitled to the maximum 50% discount. "
                            "See ") +
             AgencyLink(AgencyAddress(DiscountInfoSetting, DiscountInfoDefault),
                        QStringLiteral("CGT discount for foreign residents")) +
             QStringLiteral(" and our ") +
             AgencyLink(AgencyAddress(CalculatorSetting, CalculatorDefault), QStringLiteral("online calculator")) +
             QStringLiteral(".")});
        for (const char* name : {"CGTExemptionCombo", "CGTExemptionRolloverWkshtCombo"}) {
            TQarnComboBox* combo = Combo(name);
            for (const char* letter : CodeLetters)
                combo->addItem(QLatin1String(letter));
            // Starts with no letter chosen, so that the first one does not look like the user's
            // answer.
            combo->SetItemIndex(-1);
        }
        // These two boxes only show whether there was an event; FormShow sets the answer and the
        // user cannot change it.
        for (const char* name : {"HadCgtEvenTTaxCheckBox", "NoCgtEvenTTaxCheckBox"})
            Box(name)->setEnabled(false);
        // Ticking one box unticks the other. The untick sends its own signal with on false, which
        // does nothing, so the two handlers do not chase each other. Both may be off together.
        connect(Box("HadCgtEvenTTaxCheckBox"), &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                Box("NoCgtEvenTTaxCheckBox")->setChecked(false);
        });
        connect(Box("NoCgtEvenTTaxCheckBox"), &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                Box("HadCgtEvenTTaxCheckBox")->setChecked(false);
        });
        for (const char* name : {"CheckBoxYes", "CheckBoxNo", "ExemptionRolloverYes", "ExemptionRolloverNo"}) {
            TTaxCheckBox* box = Box(name);
            connect(box, &QCheckBox::toggled, this, [this, box] { ExemptionBoxChange(box); });
        }
        // Connected only after both tabs are added, since QTabWidget reports a change of current
        // tab when it gets its first one.
        connect(fTabs, &QTabWidget::currentChanged, this, [this](int) { EntryMethodChange(); });
        // The wiring finds the edits by name, so both calls must come after all the controls are
        // built.
        WireLabelEdits();
        WireWorksheetEdits();
    }

    void ChildFormCreate(QObject*)
    {
        // The hint box appears only while one of the three label edits has the focus; see
        // WireLabelEdits.
        Attention()->hide();
        if (VisionImpairedActive) {
            SetAllowTabOrderChange(false);
            for (const char* name : {"AttentionTextLbl", "lblMethodGuide"})
                Control<QWidget>(name)->setFocusPolicy(Qt::NoFocus);
        }
    }

    void FormShow(QObject*)
    {
        using namespace QnCGT_70Unit;
        // The worksheet wins: if it holds data, the label tab is emptied and the worksheet is
        // shown. The test has to come before the calculations below, because it also counts
        // calculated edits, and those would then be filled.
        if (DataEnteredInWorksheetTab()) {
            ClearLabelTabSheet();
            SetTabWithOutEvent(WorksheetTab);
        } else {
            SetTabWithOutEvent(LabelTab);
        }
        const bool fundGains = IsCGTDataEnteredAtManagedFunds();
        for (const char* name : {"ManagedFundsTextLbl", "MAnagedFundsWorksheetLabel"})
            Control<QWidget>(name)->setVisible(fundGains);
        // One code is stored for both tabs, so both lists are set to it here. The calls to
        // SetCGTExemptionCodeEnabled further down take it away again wherever Yes is not ticked.
        const QString code = GetFieldStr(CGTExemptionCodeField);
        for (const char* name : {"CGTExemptionCombo", "CGTExemptionRolloverWkshtCombo"}) {
            TQarnComboBox* combo = Combo(name);
            const int index = code.isEmpty() ? -1 : combo->findText(code, Qt::MatchExactly);
            combo->SetItemIndex(index);
            // Without a match the text is emptied too, as CheckPage judges by the text whether a
            // code is given.
            if (index < 0)
                combo->SetText(QString());
        }
        // A separate test from the one that shows the notes above. It must come before the
        // calculations, so that they work with the emptied loss boxes.
        if (IsDataEnteredAtManagedFunds())
            for (const char* name : LossInputs) {
                Edit(name)->clear();
                Edit(name)->setEnabled(false);
            }
        // Follows the filling of the lists, because switching a list off also drops its code. In
        // the other order the stored code would reappear in a disabled list.
        SetCGTExemptionCodeEnabled(Combo("CGTExemptionCombo"), Box("CheckBoxYes")->isChecked());
        SetCGTExemptionCodeEnabled(Combo("CGTExemptionRolloverWkshtCombo"), Box("ExemptionRolloverYes")->isChecked());
        // The calculated edits have no field to load from, so all of them are worked out afresh.
        // The order runs from the losses and the gains rows to the totals, then the balance, and
        // last the labels that copy them.
        RunCalculations({&TQCGT_70::ShowLossesAvailable, &TQCGT_70::ShowDiscountedGain, &TQCGT_70::ShowIndexedGain,
                         &TQCGT_70::ShowOtherGain, &TQCGT_70::ShowTotalCapitalGain, &TQCGT_70::ShowLossesApplied,
                         &TQCGT_70::ShowNetCapitalGain, &TQCGT_70::ShowLossesCarriedForward,
                         &TQCGT_70::ShowTotalGainsLabel, &TQCGT_70::ShowLossesLabel});
        if (CGTEventOccurred()) {
            // The handler connected in the constructor unticks the No box when this one becomes
            // ticked.
            Box("HadCgtEvenTTaxCheckBox")->setChecked(true);
            for (const char* name : {"HadCgtEvenTTaxCheckBox", "NoCgtEvenTTaxCheckBox"})
                Box(name)->setEnabled(false);
        } else {
            CGTEventIsRelatedToFMIS()->AssignNull();
        }
        for (const char* name : GreyEdits)
            Edit(name)->SetBackGroundColor(CalculatedGrey);
    }

    // Next: the labels of the tab shown, then the next page.
    void UserYesNo(QObject*) { Store(false); }
    // Back stores the labels as Next does and leaves the way to the host.
    void PrevClicked(QObject*) { Store(true); }

    // Next and Back alike: both have stored the labels, and a refusal keeps the user here.
    void CheckValid(QObject*, TCloseAction&)
    {
        // Each attempt to leave starts as valid, so a refusal from an earlier attempt does not
        // linger.
        ScreenValid = true;
        CheckPage();
    }

private:
    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }
    TTaxCheckBox* Box(const char* name) const { return Control<TTaxCheckBox>(name); }
    TQarnComboBox* Combo(const char* name) const { return Control<TQarnComboBox>(name); }
    TTextLbl* Attention() const { return Control<TTextLbl>("AttentionTextLbl"); }
    double Value(const char* name) const { return Edit(name)->NumValue(); }
    void Show(const char* name, double value) const { Edit(name)->SetNumValue(value); }
    bool Typed(const char* name) const { return !QnCGT_70Unit::Blank(Edit(name)->text()); }
    static bool IsGreaterThanZero(double value) { return CGTLabelWorksheet::IsGreaterThanZero(value); }
    bool OnLabelTab() const { return fTabs->currentIndex() == QnCGT_70Unit::LabelTab; }

    void BuildWorksheetTable()
    {
        using namespace QnCGT_70Unit;
        auto* layout = qobject_cast<QGridLayout*>(fWorksheet->layout());
        int at = layout->rowCount();
        // The last row gives up its stretch, and the end of this method gives it to the row below
        // the label panel. Spare height then gathers under everything instead of opening a gap
        // above the table.
        layout->setRowStretch(at - 1, 0);
        auto* table = new QWidget(fWorksheet);
        auto* grid = new QGridLayout(table);
        grid->setContentsMargins(0, 0, 0, 0);
        for (int column = 0; column < int(std::size(TableHeaders)); ++column) {
            auto* header = new QLabel(QLatin1String(TableHeaders[column]), table);
            header->setWordWrap(true);
            grid->addWidget(header, 0, column + 1);
        }
        // Row 0 holds the column headers, and column 0 the row captions.
        int row = 1;
        for (const TTableRow& line : TableRows) {
            const QString caption = QLatin1String(line.caption);
            grid->addWidget(new QLabel(caption, table), row, 0);
            const struct {
                const char* name;
                int field;
                int column;
                const char* header;
            } cells[] = {{line.total, line.totalField, 1, TableHeaders[0]},
                         {line.losses, line.lossesField, 2, TableHeaders[1]},
                         {line.net, 0, 3, TableHeaders[2]},
                         {line.discount, 0, 4, TableHeaders[3]},
                         {line.netCapital, 0, 5, TableHeaders[4]}};
            // An empty name means that the row has no edit in that column. The accessible name
            // joins row and column, for instance "Discount gains, Total capital gain", since the
            // edit has no caption of its own beside it.
            for (const auto& cell : cells)
                if (*cell.name)
                    grid->addWidget(NewAmount(table, cell.name, cell.field,
                                              caption + QStringLiteral(", ") + QLatin1String(cell.header)),
                                    row, cell.column);
            ++row;
        }
        // The losses share the table's grid but put other headings over columns 1 to 3, so this
        // part gets its own heading rows.
        grid->addWidget(new QLabel(QStringLiteral("<b>Capital losses</b>"), table), row++, 0, 1, 3);
        const struct {
            const char* name;
            int field;
            const char* caption;
        } losses[] = {{"edCapOtherPrior", 2643, "Prior year losses"},
                      {"edCapOtherCurrent", 2644, "Current year losses"},
                      {"edCapOtherTotal", 0, "Total losses available"}};
        for (int i = 0; i < 3; ++i)
            grid->addWidget(new QLabel(QLatin1String(losses[i].caption), table), row, i + 1);
        ++row;
        grid->addWidget(new QLabel(QStringLiteral("From CGT assets other than collectables"), table), row, 0);
        for (int i = 0; i < 3; ++i)
            grid->addWidget(NewAmount(table, losses[i].name, losses[i].field, QLatin1String(losses[i].caption)), row,
                            i + 1);
        ++row;
        grid->addWidget(new QLabel(QStringLiteral("Balance of losses carried forward to later income years"), table),
                        row, 0, 1, 2);
        grid->addWidget(NewAmount(table, "edBalanceOther", 0,
                                  QStringLiteral("Balance of losses carried forward to later income years")),
                        row, 2);
        layout->addWidget(table, at++, 0, 1, 3);

        auto* panel = new QGroupBox(QStringLiteral("Your tax return labels"), fWorksheet);
        // WorksheetTabEdits finds the panel by this name to leave its edits out.
        panel->setObjectName(QStringLiteral("pnlLabels"));
        auto* labels = new QGridLayout(panel);
        const char* const captions[] = {"18A  Net capital gain", "18H  Total current year capital gains",
                                        "18V  Net capital losses carried forward to later income years"};
        for (int i = 0; i < 3; ++i) {
            labels->addWidget(new QLabel(QLatin1String(captions[i]), panel), i, 0);
            TTaxEdit* edit = NewAmount(panel, LabelPanelEdits[i], 0, QLatin1String(captions[i]));
            // NewAmount allows 10 characters for a calculated amount; these are cut to 8, the
            // length of the matching edits on the label tab.
            edit->setMaxLength(8);
            labels->addWidget(edit, i, 1);
        }
        layout->addWidget(panel, at++, 0, 1, 3);
        layout->setRowStretch(at, 1);
    }

    TTaxEdit* NewAmount(QWidget* parent, const char* name, int field, const QString& accessibleName)
    {
        // The field number decides everything else: with one, the edit is typed in, takes digits
        // only and holds 8 characters. Without one it is read only, holds 10, and also accepts the
        // minus sign and comma.
        const bool input = field != 0;
        const TControlDef def{.kind = TCtl::Edit,
                              .name = name,
                              .tag = field,
                              .field = input ? dtCurrency : dtNone,
                              .validChars = input ? "0..9" : "-,0..9",
                              .maxLength = input ? 8 : 10,
                              .numeric = ntCurrency};
        TTaxEdit* edit = NewTaxEdit(def, parent);
        edit->setFixedWidth(90);
        edit->setAccessibleName(accessibleName);
        edit->SetVIText(accessibleName);
        if (!input)
            edit->setReadOnly(true);
        return edit;
    }

    void WireLabelEdits()
    {
        using namespace QnCGT_70Unit;
        for (int section = 1; section <= 3; ++section) {
            // Sections count from 1 and the array from 0: section 2 goes with LabelEdits[1], the
            // total current year gains.
            TTaxEdit* edit = Edit(LabelEdits[section - 1]);
            edit->OnEnter = [this, section](QObject*) {
                Attention()->SetCurrentSection(section);
                Attention()->show();
            };
            edit->OnExit = [this](QObject*) { Attention()->hide(); };
            // F8 shows the hint for the current label again as a message.
            edit->OnKeyDown = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers) {
                if (key == Qt::Key_F8)
                    ShowMessage(Attention()->GetPlainText());
            };
        }
    }

    void WireWorksheetEdits()
    {
        using namespace QnCGT_70Unit;
        using T = TQCGT_70;
        // For each input, the steps to run when it is left, in the order they need. A changed loss
        // first refreshes its own row, then the total of losses, the net gain that reads that row,
        // the balance, and last the label copied from the balance. Totals of gains leave the
        // balance alone, because ShowLossesCarriedForward does not read them.
        const struct {
            const char* name;
            std::initializer_list<TStep> steps;
        } exits[] = {
            {"edCapOtherPrior", {&T::ShowLossesAvailable, &T::ShowLossesCarriedForward, &T::ShowLossesLabel}},
            {"edCapOtherCurrent", {&T::ShowLossesAvailable, &T::ShowLossesCarriedForward, &T::ShowLossesLabel}},
            {"edDiscountOtherTotal",
             {&T::ShowDiscountedGain, &T::ShowTotalCapitalGain, &T::ShowNetCapitalGain, &T::ShowTotalGainsLabel}},
            {"edDiscountOtherLosses",
             {&T::ShowDiscountedGain, &T::ShowLossesApplied, &T::ShowNetCapitalGain, &T::ShowLossesCarriedForward,
              &T::ShowLossesLabel}},
            {"edIndexOtherTotal",
             {&T::ShowIndexedGain, &T::ShowTotalCapitalGain, &T::ShowNetCapitalGain, &T::ShowTotalGainsLabel}},
            {"edIndexOtherLosses",
             {&T::ShowIndexedGain, &T::ShowLossesApplied, &T::ShowNetCapitalGain, &T::ShowLossesCarriedForward,
              &T::ShowLossesLabel}},
            {"edOtherOtherTotal",
             {&T::ShowOtherGain, &T::ShowTotalCapitalGain, &T::ShowNetCapitalGain, &T::ShowTotalGainsLabel}},
            {"edOtherOtherLosses",
             {&T::ShowOtherGain, &T::ShowLossesApplied, &T::ShowNetCapitalGain, &T::ShowLossesCarriedForward,
              &T::ShowLossesLabel}},
        };
        for (const auto& exit : exits) {
            // Copied into a list that the handler keeps. The initializer lists end with this
            // method, while the handler runs long after it.
            const QList<TStep> steps(exit.steps);
            Edit(exit.name)->OnExit = [this, steps](QObject*) { RunCalculations(steps); };
        }
        for (const char* name : CalculatedEdits) {
            TTaxEdit* edit = Edit(name);
            // Never typed into: entering one disables it, which passes the focus on, and
            // it is usable again once left.
            edit->OnEnter = [edit](QObject*) {
                // Put off until the current focus change is finished. The edit is also the timer's
                // context, so nothing runs if it has been destroyed by then, and the focus is
                // tested again because it may have moved on meanwhile.
                QTimer::singleShot(0, edit, [edit] {
                    if (!edit->hasFocus())
                        return;
                    edit->setEnabled(false);
                    edit->setEnabled(true);
                });
            };
        }
        Edit("edCapOtherTotal")->installEventFilter(this);
    }

    // Returning true ends the event, so presses and double clicks never reach the total of losses
    // available. Everything else goes to the base class, which may have filters of its own.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // edCapOtherTotalMouseDown
        if (watched == Edit("edCapOtherTotal") &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
            return true;
        return TQuestionScreen::eventFilter(watched, event);
    }

    // The calculations --------------------------------------------------------------------

    // Each step works out one part of the worksheet from what its boxes show.
    using TStep = void (TQCGT_70::*)();

    void RunCalculations(const QList<TStep>& steps)
    {
        // The steps return nothing and read their input from the edits. A step placed before the
        // one that fills its input would work with the old amount.
        for (TStep step : steps)
            (this->*step)();
    }

    void ShowLossesAvailable()
    {
        Show("edCapOtherTotal", CGTLabelWorksheet::LossesAvailable(Value("edCapOtherPrior"), Value("edCapOtherCurrent")));
    }

    void ShowDiscountedGain()
    {
        // One call gives all three results of the row, so net, discount and net capital gain
        // always come from the same total and losses.
        const auto gain = CGTLabelWorksheet::DiscountedGain(Value("edDiscountOtherTotal"), Value("edDiscountOtherLosses"));
        Show("edDiscountOtherNet", gain.net);
        Show("edDiscountOtherDiscount", gain.discount);
        Show("edDiscountOtherNetCapital", gain.netCapitalGain);
    }

    void ShowIndexedGain()
    {
        Show("edIndexOtherNetCapital",
             CGTLabelWorksheet::GainAfterLosses(Value("edIndexOtherTotal"), Value("edIndexOtherLosses")));
    }

    void ShowOtherGain()
    {
        Show("edOtherOtherNetCapital",
             CGTLabelWorksheet::GainAfterLosses(Value("edOtherOtherTotal"), Value("edOtherOtherLosses")));
    }

    void ShowTotalCapitalGain()
    {
        Show("edTotalCapital", CGTLabelWorksheet::ColumnTotal(Value("edDiscountOtherTotal"), Value("edIndexOtherTotal"),
                                                              Value("edOtherOtherTotal")));
    }

    void ShowLossesApplied() { Show("edTotalLosses", AppliedTotal()); }

    void ShowNetCapitalGain()
    {
        // Reads the results of the three rows, so the step of a changed row must run first. The
        // label also depends on edTotalCapital, which is why ShowTotalCapitalGain comes earlier in
        // the lists where a gain changes.
        const double net = CGTLabelWorksheet::ColumnTotal(
            Value("edDiscountOtherNetCapital"), Value("edIndexOtherNetCapital"), Value("edOtherOtherNetCapital"));
        Show("edTotalNetCapital", net);
        Show("edLabelNetCapital", CGTLabelWorksheet::NetCapitalGainLabel(net, Value("edTotalCapital")));
    }

    void ShowLossesCarriedForward()
    {
        // The calculation may give no amount at all. Clearing first leaves the box empty in that
        // case instead of showing the previous balance.
        Edit("edBalanceOther")->clear();
        if (const auto carried = CGTLabelWorksheet::LossesCarriedForward(Value("edCapOtherCurrent"),
                                                                         Value("edCapOtherTotal"), AppliedTotal()))
            Show("edBalanceOther", *carried);
    }

    void ShowTotalGainsLabel() { Show("edLabelTotalCapital", Value("edTotalCapital")); }

    // Copies the balance box, so it has to follow ShowLossesCarriedForward.
    void ShowLossesLabel() { Show("edLabelCapitalLosses", Value("edBalanceOther")); }

    double AppliedTotal() const
    {
        using namespace QnCGT_70Unit;
        // Adds the typed losses themselves rather than reading edTotalLosses, so the result is
        // right even before ShowLossesApplied has run.
        return CGTLabelWorksheet::ColumnTotal(Value(AppliedLosses[0]), Value(AppliedLosses[1]), Value(AppliedLosses[2]));
    }

    // The tabs ----------------------------------------------------------------------------

    bool DataEnteredInLabelTabSheet() const
    {
        using namespace QnCGT_70Unit;
        // An answer to the exemption question is data by itself, even No. The code list needs no
        // test of its own, as it is enabled only while Yes is ticked.
        if (Box("CheckBoxYes")->isChecked() || Box("CheckBoxNo")->isChecked())
            return true;
        for (const char* name : LabelEdits)
            if (Typed(name))
                return true;
        return false;
    }

    // The edits placed directly on the worksheet tab: all but the label panel's.
    QList<TTaxEdit*> WorksheetTabEdits() const
    {
        QList<TTaxEdit*> edits;
        const QWidget* panel = Control<QWidget>("pnlLabels");
        // findChildren searches all levels, which is needed to reach the edits inside the table
        // but also brings in those of the label panel.
        for (TTaxEdit* edit : fWorksheet->findChildren<TTaxEdit*>())
            if (!panel->isAncestorOf(edit))
                edits.append(edit);
        return edits;
    }

    bool DataEnteredInWorksheetTab() const
    {
        if (Box("ExemptionRolloverYes")->isChecked() || Box("ExemptionRolloverNo")->isChecked())
            return true;
        // Calculated amounts in the table count here as well as typed ones.
        for (TTaxEdit* edit : WorksheetTabEdits())
            if (!QnCGT_70Unit::Blank(edit->text()))
                return true;
        return false;
    }

    void ClearCodeBox(TQarnComboBox* combo)
    {
        // Index and text are both reset, because Store looks at both and CheckPage at the text.
        combo->SetItemIndex(-1);
        combo->SetText(QString());
    }

    void ClearLabelTabSheet()
    {
        for (const char* name : {"CheckBoxYes", "CheckBoxNo"})
            Box(name)->setChecked(false);
        // Unticking Yes already clears the list through ExemptionBoxChange, but a box that was off
        // sends no signal. This call covers that case.
        ClearCodeBox(Combo("CGTExemptionCombo"));
        for (const char* name : QnCGT_70Unit::LabelEdits)
            Edit(name)->clear();
    }

    void ClearWorksheetTabSheet()
    {
        // Takes the calculated amounts along with the typed ones, as no calculation steps run
        // here.
        for (TTaxEdit* edit : WorksheetTabEdits())
            edit->clear();
        for (const char* name : {"ExemptionRolloverYes", "ExemptionRolloverNo"})
            Box(name)->setChecked(false);
        ClearCodeBox(Combo("CGTExemptionRolloverWkshtCombo"));
    }

    void FocusYesBox(int tab)
    {
        Box(tab == QnCGT_70Unit::LabelTab ? "CheckBoxYes" : "ExemptionRolloverYes")->setFocus(Qt::OtherFocusReason);
    }

    void SetTabWithOutEvent(int tab)
    {
        {
            // setCurrentIndex reports the change before it returns, and EntryMethodChange does
            // nothing while this flag is set. The inner block restores the flag straight after the
            // switch, so later clicks by the user are handled again.
            const QScopedValueRollback quiet(fQuietTabs, true);
            fTabs->setCurrentIndex(tab);
        }
        // Kept in step by hand, since the handler that normally does it was silenced.
        fTab = tab;
        FocusYesBox(tab);
    }

    void EntryMethodChange()
    {
        using namespace QnCGT_70Unit;
        if (fQuietTabs)
            return;
        // The signal arrives when the new tab is already current, so only fTab still knows which
        // one was left. After a click on the worksheet, left is 0 and chosen is 1.
        const int left = fTab;
        const int chosen = fTabs->currentIndex();
        if (left == chosen)
            return;
        const bool leftHoldsData = left == LabelTab ? DataEnteredInLabelTabSheet() : DataEnteredInWorksheetTab();
        if (leftHoldsData) {
            // Asked only when there is something to lose. Cancel returns to the tab that was left
            // with its data intact, and without a second warning, because that switch is a silent
            // one.
            if (MessageDlg(TabSwitchWarning, mtWarning, mbOKCancel, 0) != mrOk) {
                SetTabWithOutEvent(left);
                return;
            }
            if (left == LabelTab)
                ClearLabelTabSheet();
            else
                ClearWorksheetTabSheet();
        }
        fTab = chosen;
        FocusYesBox(chosen);
    }

    // The exemption question --------------------------------------------------------------

    void SetCGTExemptionCodeEnabled(TQarnComboBox* combo, bool enabled)
    {
        // Keeps the rule that a disabled list holds no code, so a code cannot outlast the Yes it
        // belongs to.
        if (!enabled)
            ClearCodeBox(combo);
        combo->setEnabled(enabled);
    }

    // CheckBoxYesChange and CheckBoxNoChange: the sender tells the tab.
    void ExemptionBoxChange(TTaxCheckBox* changed)
    {
        const bool labelPair = changed == Box("CheckBoxYes") || changed == Box("CheckBoxNo");
        TTaxCheckBox* yes = Box(labelPair ? "CheckBoxYes" : "ExemptionRolloverYes");
        TTaxCheckBox* no = Box(labelPair ? "CheckBoxNo" : "ExemptionRolloverNo");
        // Follows the Yes box whichever of the two changed. If Yes is on and No gets ticked, the
        // list stays enabled at first; unticking Yes below calls this method again, and that inner
        // call clears and disables the list.
        SetCGTExemptionCodeEnabled(Combo(labelPair ? "CGTExemptionCombo" : "CGTExemptionRolloverWkshtCombo"),
                                   yes->isChecked());
        // Only a box that was ticked acts on its partner. The inner call comes from a box that was
        // unticked and stops here. Both boxes may be off, which means unanswered.
        if (changed->isChecked())
            (changed == yes ? no : yes)->setChecked(false);
    }

    // Storing -----------------------------------------------------------------------------

    void Store(bool back)
    {
        using namespace QnCGT_70Unit;
        // Chosen once for the whole method, so amounts, answer and code all come from the same
        // tab. This runs before CheckPage, so the values are stored even if leaving is then
        // refused.
        const bool labels = OnLabelTab();
        SetFieldVal(NetGainField, Value(labels ? "Label17ATaxEdit" : "edLabelNetCapital"));
        SetFieldVal(CurrentGainsField, Value(labels ? "Label17HTaxEdit" : "edLabelTotalCapital"));
        SetFieldVal(NetCapitalLossesCarriedForwardField, Value(labels ? "Label17VTaxEdit" : "edLabelCapitalLosses"));
        TTaxCheckBox* yes = Box(labels ? "CheckBoxYes" : "ExemptionRolloverYes");
        TTaxCheckBox* no = Box(labels ? "CheckBoxNo" : "ExemptionRolloverNo");
        // Three outcomes are kept apart: Yes, No and unanswered. With neither box ticked both
        // fields are cleared, so a missing answer is not recorded as No.
        if (yes->isChecked()) {
            SetFieldChecked(AppliedYesField);
            SetFieldUnchecked(AppliedNoField);
        } else if (no->isChecked()) {
            SetFieldUnchecked(AppliedYesField);
            SetFieldChecked(AppliedNoField);
        } else {
            ClearField(AppliedYesField);
            ClearField(AppliedNoField);
        }
        TQarnComboBox* combo = Combo(labels ? "CGTExemptionCombo" : "CGTExemptionRolloverWkshtCombo");
        // A list without a valid choice clears the stored code, so one from an earlier visit does
        // not survive a change to No.
        if (combo->ItemIndex() < 0 || combo->Text().isEmpty())
            ClearField(CGTExemptionCodeField);
        else
            SetFieldStr(CGTExemptionCodeField, combo->itemText(combo->ItemIndex()));
        // Called once the fields above are written, for Back as well as Next.
        CalculateCGTLabels();
        // Back sets no target of its own; what follows belongs to Next alone.
        if (back)
            return;
        ClearField(FundDeletedReviewField);
        // The same test that shows the managed funds notes in FormShow also picks the next page.
        if (IsCGTDataEnteredAtManagedFunds())
            SetTarget(SummaryPage);
        else
            GotoForeignEntities();
    }

    // The leave check ---------------------------------------------------------------------

    void Refuse(const QString& message, QWidget* focus = nullptr) { RefuseLeave(message, focus); }

    void CheckPage()
    {
        using namespace QnCGT_70Unit;
        // A refusal ends the method, so the user sees one at a time. The warning about losses
        // carried forward is the exception: it does not return, and the checks after it still run.
        const bool labels = OnLabelTab();
        const bool anyLabel = Typed("Label17ATaxEdit") || Typed("Label17HTaxEdit") || Typed("Label17VTaxEdit");
        // The question may stay open while no label is typed. The focus goes to the No box.
        if (labels && anyLabel && !Box("CheckBoxYes")->isChecked() && !Box("CheckBoxNo")->isChecked())
            return Refuse(QuestionIncomplete, Box("CheckBoxNo"));
        bool anyInput = false;
        for (const char* name : WorksheetInputs)
            anyInput = anyInput || Typed(name);
        if (!labels && anyInput && !Box("ExemptionRolloverYes")->isChecked() &&
            !Box("ExemptionRolloverNo")->isChecked())
            return Refuse(QuestionIncomplete, Box("ExemptionRolloverNo"));
        // Does not depend on the amounts: Yes without a code is refused even when nothing else is
        // filled in.
        if ((Box("CheckBoxYes")->isChecked() && Combo("CGTExemptionCombo")->Text().isEmpty()) ||
            (Box("ExemptionRolloverYes")->isChecked() && Combo("CGTExemptionRolloverWkshtCombo")->Text().isEmpty())) {
            TQarnComboBox* combo = Combo(labels ? "CGTExemptionCombo" : "CGTExemptionRolloverWkshtCombo");
            Refuse(CodeMissing, combo);
            combo->SetItemIndex(-1);
            return;
        }
        // The net gain and the total gains go together, while losses carried forward may stand
        // alone. On the worksheet tab the label edits are empty, because they are cleared whenever
        // that tab takes over, so this test passes there.
        if (Typed("Label17ATaxEdit") != Typed("Label17HTaxEdit"))
            return Refuse(QStringLiteral("You must fill in both '") + CaptionA + QStringLiteral("' and '") + CaptionH +
                          QStringLiteral("' if you fill in either of these fields."));
        const double a = Value("Label17ATaxEdit");
        const double h = Value("Label17HTaxEdit");
        // A net gain of 5000 with total gains of 4000 is refused; equal amounts pass.
        if (a > h)
            return Refuse(QStringLiteral("'") + CaptionA + QStringLiteral("' can not be greater than '") + CaptionH +
                          QStringLiteral("'."));
        // This combination can be correct, so the user is asked instead of refused. With a net
        // gain of 1000, total gains of 1500 and 200 carried forward the question appears, and only
        // a false answer from QarnWarn keeps the user here.
        if (IsGreaterThanZero(a) && IsGreaterThanZero(h) && IsGreaterThanZero(Value("Label17VTaxEdit")) &&
            !QarnWarn(CarryForwardWarning, QStringLiteral("Warning"), true))
            ScreenValid = false;
        const struct {
            const char* gains;
            const char* losses;
        } rows[] = {{"edDiscountOtherTotal", "edDiscountOtherLosses"},
                    {"edIndexOtherTotal", "edIndexOtherLosses"},
                    {"edOtherOtherTotal", "edOtherOtherLosses"}};
        // Each row is checked by itself: losses of 700 against indexed gains of 600 are refused
        // even if another row has gains to spare.
        for (const auto& row : rows)
            if (MoneyMath::Trunc(Value(row.losses)) > MoneyMath::Trunc(Value(row.gains))) {
                // The calculated amounts are not refreshed here. The focus goes to the emptied
                // edit, and its OnExit steps do that when it is left.
                Edit(row.losses)->clear();
                return Refuse(LossAboveGain, Edit(row.losses));
            }
        const int64_t applied = MoneyMath::Trunc(AppliedTotal());
        const int64_t available = MoneyMath::Trunc(Value("edCapOtherTotal"));
        // Losses may be held back only once no net gain remains. With 500 available and 300
        // applied, a net gain above zero is refused; with no net gain the page can be left.
        if (applied < available && IsGreaterThanZero(Value("edTotalNetCapital")))
            return Refuse(LossesUnapplied);
        if (applied > available) {
            Refuse(LossesAboveAvailable);
            // It is the sum that is too high, not one particular row, so all three losses are
            // emptied and the user applies them again.
            for (const char* name : AppliedLosses)
                Edit(name)->clear();
            // No edit gets the focus here, so no OnExit can be counted on to refresh the amounts.
            // The rows come before the totals that read them; the steps for total gains are left
            // out because no gain has changed.
            RunCalculations({&TQCGT_70::ShowIndexedGain, &TQCGT_70::ShowOtherGain, &TQCGT_70::ShowDiscountedGain,
                             &TQCGT_70::ShowLossesApplied, &TQCGT_70::ShowNetCapitalGain,
                             &TQCGT_70::ShowLossesCarriedForward, &TQCGT_70::ShowLossesLabel});
        }
    }

    // Both widgets have Qt parents that delete them, so these are plain pointers with nothing to
    // release here.
    TTaxTabControl* fTabs = nullptr;
    QWidget* fWorksheet = nullptr;
    // The tab last accepted. It differs from the current index of fTabs only while a switch is
    // being handled.
    int fTab = QnCGT_70Unit::LabelTab;
    // True only while SetTabWithOutEvent changes the tab.
    bool fQuietTabs = false;
};

QARN_REGISTER_SCREEN(QnCGT_70, TQCGT_70, QARN_SCREEN_HANDLER(TQCGT_70, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_70, FormShow), QARN_SCREEN_HANDLER(TQCGT_70, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_70, PrevClicked), QARN_SCREEN_HANDLER(TQCGT_70, CheckValid))
