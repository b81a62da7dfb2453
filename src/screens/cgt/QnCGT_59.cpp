// Section 7 of the shares and trusts sections: the non-assessable payments summary. Each
// showing rebuilds the worksheet of the asset's cost bases, cost elements and payments,
// runs the payments through the cost bases in date order and shows the adjusted bases
// and the gains. The two pages share one design.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTAssetChecks.h"
#include "cgt/CGTFields.h"
#include "cgt/CGTNonAssessablePayments.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "screens/cgt/SectionScreen.h"
#include "screens/common/BoundGrid.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

#include <array>

namespace QnCGT_59Unit {

// Shows the outcome of the non-assessable payments calculation on a taxpayer tab and a worksheet
// tab, both built by one base class and varied by a settings record. FormShow selects the first
// tab and calls CalcEvent, which loads and runs a TNonAssessablePaymentsSheet, then hands its
// lines to the grid and its totals to the read-only edits. The calculation is repeated at each
// showing, so the output methods must reset whatever the previous one left. The shares page adds a
// date check on leaving and moves the focus when the tab changes.
constexpr int SharesInitialLines = 5;
constexpr int TrustInitialLines = 4;

const TControlDef Heading[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "AssetnameLabel", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblVIwarn",
     .text = "Vision Impaired users may require assistance in completing this screen",
     .box = tlkAttention},
};

const TControlDef TaxpayerView[] = {
    {.kind = TCtl::Text,
     .name = "lblTaxpayerView",
     .text = "The non-assessable payments you received may have adjusted the cost base and reduced cost base of "
             "this asset.\n<bold>Cost base after adjustments:</bold>"},
    {.kind = TCtl::Edit,
     .name = "DateCostBaseEdt",
     .tag = 1151,
     .field = dtSmallStr,
     .text = "Effective date of cost base",
     .maxLength = 10,
     .numeric = ntDate},
    AmountRow("DisCostBaseEdt", 1152, "Non-indexed/discount cost base"),
    AmountRow("IndCostBaseEdt", 1153, "Indexed cost base"),
    AmountRow("RedCostBaseEdt", 1154, "Reduced cost base"),
    {.kind = TCtl::Text, .name = "lblGains", .text = "<bold>Capital gains arising from non-assessable payments:</bold>"},
};

// The gains the payments produced: a method a column, an income year a row.
const char* const GainColumns[] = {"Indexed gain", "Discount gain", "Other gain"};
// Each row's edits stand in the order of GainColumns: indexed, discount, other. The tags do not
// run in that order (1157, 1155, 1159 in the first row), so name and tag have to be moved
// together.
const struct {
    const char* caption;
    TControlDef edits[3];
} GainRows[] = {
    {"Capital gain this income year",
     {AmountRow("IndCapGainEdt", 1157, ""), AmountRow("DisCapGainEdt", 1155, ""), AmountRow("OthCapGainEdt", 1159, "")}},
    {"Capital gain for prior income year",
     {AmountRow("PYIndCapGainEdt", 1158, ""), AmountRow("PYDisCapGainEdt", 1156, ""),
      AmountRow("PYOthCapGainEdt", 1160, "")}},
};

const TControlDef WorksheetView[] = {
    {.kind = TCtl::Edit,
     .name = "BaseDateEdit",
     .tag = 1101,
     .field = dtSmallStr,
     .text = "Base date",
     .maxLength = 10,
     .numeric = ntDate},
    {.kind = TCtl::Text, .name = "lblType", .text = "Type"},
    {.kind = TCtl::Radio, .name = "rbSharesUnits", .text = "Shares/units"},
    {.kind = TCtl::Radio, .name = "rbRealEstate", .text = "Real estate"},
    {.kind = TCtl::Radio, .name = "rbOther", .text = "Other"},
    {.kind = TCtl::Radio, .name = "rbCollectable", .text = "Collectable"},
};

// Indexed by PaymentsCols, so a change in the order of those constants needs the same change here.
// ShowLines fills the grid by the same index.
const char* const Headers[PaymentsCols::Count] = {
    "Sort date",
    "Incurred /\neffective\ndate",
    "Date paid",
    "Date of\nCGT event",
    "Description of\ntransaction",
    "Cost\nelement",
    "CGT\nevent",
    "Expense /\ncost\namount",
    "Amount to be\nexcluded from\ncost base\n(not indexed)",
    "Net amount\ncost base\n(not indexed)",
    "CPI for\neffective\ndate quarter",
    "CPI for\nCGT event\nquarter",
    "Indexation\nfactor",
    "Cost base\nindexed",
    "Amount to be\nexcluded from\nreduced\ncost base",
    "Reduced\ncost base",
    "Capital\nreceipt\namount",
    "Capital receipt\namount for\ncost base adj.",
    "Capital receipt\namount for reduced\ncost base adj.",
    "Total cost base\n(not  indexed) at\ntime of CGT event",
    "Total cost base\n(indexed) at time\nof CGT event",
    "Total reduced\ncost base at time\nof CGT event",
    "Processed",
};

// Columns up to lastTypedColumn can be typed in and the rest are read-only, with Processed as a
// possible exception. For shares the limit is 4, so the sort date to the description (0 to 4) and
// Processed are open, while the cost element (5) is locked. For trusts the limit is 3, and
// Processed is locked too.
std::array<TGridColumnDef, PaymentsCols::Count> Columns(int lastTypedColumn, bool processedTyped)
{
    std::array<TGridColumnDef, PaymentsCols::Count> columns{};
    for (int c = 0; c < PaymentsCols::Count; ++c) {
        columns[c].header = Headers[c];
        columns[c].width = c == PaymentsCols::Description ? 200 : 90;
        columns[c].readOnly = c > lastTypedColumn && !(processedTyped && c == PaymentsCols::Processed);
    }
    return columns;
}

// The asset type's indicator: 0 shares/units, 1 real estate, 2 other, 3 collectable.
int TypeIndicator(const QString& type)
{
    static const QStringList shares{"UA", "UN", "SA", "SN"}, realEstate{"RA", "RN"}, other{"G", "P", "OA", "ON"};
    if (shares.contains(type))
        return 0;
    if (realEstate.contains(type))
        return 1;
    if (other.contains(type))
        return 2;
    return type == QLatin1String("A") ? 3 : -1;
}

const char* const TypeButtons[] = {"rbSharesUnits", "rbRealEstate", "rbOther", "rbCollectable"};

const QString BeforeCGTDateMessage = QStringLiteral(
    "The date of acquisition cannot be earlier than 20 September 1985 - assets acquired before this date are "
    "generally not subject to CGT although there is an exception for some shares and trust interests.");

// What differs between the two pages. firstTab is the index in the order the constructor adds the
// tabs: 0 for the taxpayer view, 1 for the worksheet view.
struct TSummarySettings {
    bool trust;
    int initialLines;
    int lastTypedColumn;
    bool processedTyped;
    int firstTab;
};

const TSummarySettings SharesSettings{.trust = false, .initialLines = SharesInitialLines, .lastTypedColumn = 4,
                                      .processedTyped = true, .firstTab = 1};
const TSummarySettings TrustSettings{.trust = true, .initialLines = TrustInitialLines, .lastTypedColumn = 3,
                                     .processedTyped = false, .firstTab = 0};

} // namespace QnCGT_59Unit

// Common base of both pages. It owns the layout, the calculation and the display; the derived
// classes supply the settings and, for shares, further handlers.
class TPaymentsSummaryScreen : public TQuestionScreen {
public:
    TPaymentsSummaryScreen(QWidget* owner, const QnCGT_59Unit::TSummarySettings& settings)
        : TQuestionScreen(owner), fSettings(settings)
    {
        using namespace QnCGT_59Unit;
        BuildForm(Heading);
        // The trust page knows this label under a different capitalisation. FormCreate looks it up
        // by the new name, so the two places must agree.
        if (settings.trust)
            Control<TTextLbl>("lblVIwarn")->setObjectName(QStringLiteral("lblVIWarn"));
        auto* group = new QGroupBox(QStringLiteral("Section 7 – Summary – Non-assessable payments"), this);
        auto* groupLayout = new QVBoxLayout(group);
        fTabs = new TTaxTabControl(group);
        fTabs->setObjectName(QStringLiteral("CGTTabControl"));
        auto* taxpayer = new QWidget(fTabs);
        BuildInto(taxpayer, TaxpayerView);
        AddGainsTable(taxpayer);
        auto* worksheet = new QWidget(fTabs);
        BuildInto(worksheet, WorksheetView);
        const auto columns = Columns(settings.lastTypedColumn, settings.processedTyped);
        fGrid = NewBoundGrid(worksheet, "XGrid1", columns, CGTFields::PaymentsWorksheetGrid, 220);
        fGrid->SetRowAutoInc(false);
        // The built form ends in a row that may stretch. That stretch is taken away and given to
        // the grid's row, so spare height goes to the lines of the worksheet.
        if (auto* layout = qobject_cast<QGridLayout*>(worksheet->layout())) {
            const int row = layout->rowCount();
            layout->setRowStretch(row - 1, 0);
            layout->addWidget(fGrid, row, 0, 1, 3);
            layout->setRowStretch(row, 1);
        }
        fTabs->addTab(taxpayer, QStringLiteral("Taxpayer view"));
        fTabs->addTab(worksheet, QStringLiteral("Worksheet view"));
        groupLayout->addWidget(fTabs);
        AddFullWidthRow(group);
        // findChildren searches all levels, so this also reaches the edits inside the gains table.
        // It must therefore come after AddGainsTable.
        for (TTaxEdit* edit : taxpayer->findChildren<TTaxEdit*>())
            edit->setReadOnly(true);
        Edit("BaseDateEdit")->setReadOnly(true);
        // The buttons only display the asset type; CalcEvent sets them from the stored field.
        for (const char* name : TypeButtons)
            Control<TTaxRadioButton>(name)->setEnabled(false);
    }

    // Opens the section's worksheet and passes it the heading label, then shows or hides the
    // warning label according to the vision-impaired setting.
    void FormCreate(QObject*)
    {
        OpenSectionWorksheet(Control<TTextLbl>("lblHeading"));
        Control<TTextLbl>(fSettings.trust ? "lblVIWarn" : "lblVIwarn")->setVisible(VisionImpairedActive);
    }

    // The tab is chosen before the calculation, and the focus is set last because on the shares
    // page a change of tab moves the focus itself.
    void FormShow(QObject*)
    {
        ShowRegisteredAssetName(Control<TTextLbl>("AssetnameLabel"));
        fTabs->setCurrentIndex(fSettings.firstTab);
        CalcEvent();
        Edit("DateCostBaseEdt")->setFocus(Qt::OtherFocusReason);
    }

    void UserYesNo(QObject*) { SetTarget(Global::PageIndex() + 1); }

protected:
    // The gains under "Capital gains arising from non-assessable payments:", one edit a
    // cell, as the taxpayer view's last row.
    void AddGainsTable(QWidget* taxpayer)
    {
        using namespace QnCGT_59Unit;
        auto* table = new QWidget(taxpayer);
        table->setObjectName(QStringLiteral("pnlGains"));
        auto* grid = new QGridLayout(table);
        grid->setContentsMargins(0, 0, 0, 0);
        for (int column = 0; column < 3; ++column)
            grid->addWidget(new QLabel(QLatin1String(GainColumns[column]), table), 0, column + 1);
        // Grid row 0 and column 0 hold the captions, so every edit is placed one row down and one
        // column across: the prior-year discount gain, row 1 and column 1 of the table, lands in
        // cell 2, 2.
        for (int row = 0; row < int(std::size(GainRows)); ++row) {
            grid->addWidget(new QLabel(QLatin1String(GainRows[row].caption), table), row + 1, 0);
            for (int column = 0; column < 3; ++column) {
                TTaxEdit* edit = NewTaxEdit(GainRows[row].edits[column], table);
                edit->setFixedWidth(100);
                grid->addWidget(edit, row + 1, column + 1);
            }
        }
        grid->setColumnStretch(4, 1);
        if (auto* layout = qobject_cast<QGridLayout*>(taxpayer->layout())) {
            const int row = layout->rowCount();
            layout->setRowStretch(row - 1, 0);
            layout->addWidget(table, row, 0, 1, 3);
            // The stretch goes to an empty row below the table, which keeps the table directly
            // under its heading when the page is taller than its content.
            layout->setRowStretch(row + 1, 1);
        }
    }

    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }

    // The type indicator, then the worksheet and its calculation.
    void CalcEvent()
    {
        using namespace QnCGT_59Unit;
        const int indicator = TypeIndicator(GetFieldStr(CGTFields::AssetType).trimmed());
        for (int i = 0; i < 4; ++i) {
            auto* button = Control<TTaxRadioButton>(TypeButtons[i]);
            // Qt does not let the checked button of an exclusive group be unchecked. Exclusivity
            // is lifted around the change so that the old button can be cleared, even when the
            // indicator is -1 and no other one takes over.
            button->setAutoExclusive(false);
            button->setChecked(i == indicator);
            button->setAutoExclusive(true);
        }
        TNonAssessablePaymentsSheet sheet(fSettings.trust);
        // The sheet takes the base date on the screen and its own BaseDate is shown in return. The
        // order counts: the raw data is loaded before PrepWsheet, and the lines are read after it
        // so that they show the calculated state.
        sheet.LoadRawData(Edit("BaseDateEdit")->text());
        Edit("BaseDateEdit")->setText(sheet.BaseDate());
        const TPaymentsOutcome out = sheet.PrepWsheet();
        ShowLines(sheet.Lines());
        ShowOutcome(out);
    }

    void ShowLines(const QList<QStringList>& lines)
    {
        fGrid->Clear();
        // Asks for one more than the number of lines, but never less than the page's initial
        // count. For shares, 2 lines give max(5, 3) = 5 and 7 lines give 8. Clearing first removes
        // cells of a longer earlier worksheet.
        fGrid->SetRowCount(std::max<int>(fSettings.initialLines, int(lines.size()) + 1));
        for (int r = 0; r < lines.size(); ++r)
            for (int c = 0; c < PaymentsCols::Count; ++c)
                fGrid->SetCell(c, r + 1, lines[r][c]);
    }

    // Without a completed round the results are left empty, so nothing stale is stored.
    void ShowOutcome(const TPaymentsOutcome& out)
    {
        const struct {
            const char* name;
            double value;
        } amounts[] = {{"DisCostBaseEdt", out.discountCostBase}, {"IndCostBaseEdt", out.indexedCostBase},
                       {"RedCostBaseEdt", out.reducedCostBase},  {"DisCapGainEdt", out.discountGain},
                       {"PYDisCapGainEdt", out.priorDiscountGain}, {"IndCapGainEdt", out.indexedGain},
                       {"PYIndCapGainEdt", out.priorIndexedGain}, {"OthCapGainEdt", out.otherGain},
                       {"PYOthCapGainEdt", out.priorOtherGain}};
        // The date is set whether or not the round was completed; the nine amounts below depend on
        // roundCompleted.
        Edit("DateCostBaseEdt")->setText(out.costBaseDate);
        for (const auto& amount : amounts) {
            TTaxEdit* edit = Edit(amount.name);
            // Every edit is enabled again first, since the previous showing may have disabled
            // some. The gains of a method that does not apply are disabled afterwards but keep the
            // value just written.
            edit->setEnabled(true);
            if (out.roundCompleted)
                edit->SetNumValue(amount.value);
            else
                edit->clear();
        }
        for (const char* name : {"IndCapGainEdt", "PYIndCapGainEdt"})
            Edit(name)->setEnabled(!out.noIndexation);
        for (const char* name : {"DisCapGainEdt", "PYDisCapGainEdt"})
            Edit(name)->setEnabled(!out.noDiscount);
    }

    // Held by value, so the page has its own copy of the settings.
    QnCGT_59Unit::TSummarySettings fSettings;
    TTaxTabControl* fTabs = nullptr;
    QarnGrid* fGrid = nullptr;
};

class TQCGT_59a : public TPaymentsSummaryScreen {
public:
    explicit TQCGT_59a(QWidget* owner) : TPaymentsSummaryScreen(owner, QnCGT_59Unit::SharesSettings)
    {
        // Connected after the base constructor has added the tabs. Adding the first tab to a Qt
        // tab widget already changes the current index, and that change should not move the focus.
        connect(fTabs, &QTabWidget::currentChanged, this, [this](int) { CGTTabControlChange(); });
    }

    void FormShow(QObject* sender)
    {
        // The handler is set before the base FormShow, and CheckValid sets it again on each
        // attempt to leave.
        SetYesNoHandler(&TQCGT_59a::UserYesNo);
        TPaymentsSummaryScreen::FormShow(sender);
    }

    // A date before 20/09/1985 in the date columns, loaded or typed, keeps the user here.
    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        SetYesNoHandler(&TQCGT_59a::UserYesNo);
        // Going back is allowed whatever the dates are, so the grid is not searched.
        if (LeavingByBack())
            return;
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // Relies on the date columns being adjacent, from SortDate to EventDate. Cells that
            // give no date are skipped, so blank rows pass.
            for (int column = PaymentsCols::SortDate; column <= PaymentsCols::EventDate; ++column) {
                const auto date = CGTDate(fGrid->GetCell(column, row));
                if (!date || *date >= FirstCGTDay())
                    continue;
                RefuseLeave(QnCGT_59Unit::BeforeCGTDateMessage, fGrid);
                // The focus goes to the sort date of the offending row, whichever of its date
                // columns failed. The search ends at the first such row, so several early dates
                // are reported one attempt at a time.
                fGrid->FocusCell(PaymentsCols::SortDate, row);
                return;
            }
        }
    }

    void CGTTabControlChange()
    {
        // Each tab has its own edit for the focus: index 0 is the taxpayer view, anything else the
        // worksheet view.
        Edit(fTabs->currentIndex() == 0 ? "DateCostBaseEdt" : "BaseDateEdit")->setFocus(Qt::OtherFocusReason);
    }
};

// The trust page is the base class with the trust settings. It adds no leave check, and its date
// columns are not tested on the way off.
class TQCGT_59b : public TPaymentsSummaryScreen {
public:
    explicit TQCGT_59b(QWidget* owner) : TPaymentsSummaryScreen(owner, QnCGT_59Unit::TrustSettings) {}
};

// Registers both pages with their handlers. FormCreate and UserYesNo come from the base class for
// both; FormShow is the shares page's own but the base one for trusts, and CheckValid is
// registered for shares alone.
QARN_REGISTER_SCREEN(QnCGT_59a, TQCGT_59a, QARN_SCREEN_HANDLER(TQCGT_59a, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_59a, FormShow), QARN_SCREEN_HANDLER(TQCGT_59a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_59a, CheckValid))
QARN_REGISTER_SCREEN(QnCGT_59b, TQCGT_59b, QARN_SCREEN_HANDLER(TQCGT_59b, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_59b, FormShow), QARN_SCREEN_HANDLER(TQCGT_59b, UserYesNo))
