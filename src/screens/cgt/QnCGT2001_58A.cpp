// Page 2050, section 7 of the depreciating assets section: the summary of calculations.
// The gain or loss is worked out from the termination value and the cost, less the
// indexation component, scaled by the part of the use that was not taxable. The results
// reach the worksheet when the page is left or printed.
#include "screens/cgt/CGTSummaryScreen.h"

#include "Morvik/TaxRadioButton.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTAssetRegister.h"
#include "cgt/CGTFields.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "screens/cgt/SectionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <stdexcept>

namespace QnCGT2001_58AUnit {

using namespace CGTFields;

const TControlDef Heading[] = {
    {.kind = TCtl::Text, .name = "lblSectionLabel", .text = "Section 7 - Summary of calculations"},
    {.kind = TCtl::Text, .name = "lblHeading", .text = "Registered asset type: ", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "AssetnameLabel", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblVIwarn",
     .text = "Vision Impaired users may require assistance in completing this screen",
     .box = tlkAttention},
};

// The indexes are used directly: the constructor selects 2 and FormShow selects 0.
const char* const TabCaptions[3] = {"Taxpayer view", "Asset register", "CGT worksheet"};

// The register's proceeds row: its CGT event column and its gain-deferred column.
constexpr int RegisterEventCol = 5;
constexpr int RegisterDeferredCol = 9;

// A depreciating asset's register says whether the gain is deferred from the rollover
// answers only. The summary's own deferral answer (1149) is settled by this page after the
// register is built, so reading it here showed one code on the first visit and another on
// every later one.
QString GainDeferredCode()
{
    // The first match wins, so a No to the rollover gives N even when an older relationship answer
    // is still ticked.
    if (FieldChecked(RolloverNo))
        return QStringLiteral("N");
    if (FieldChecked(RelationshipRolloverYes))
        return QStringLiteral("Y");
    if (FieldChecked(RelationshipRolloverNo))
        return QStringLiteral("C");
    // With none of the three answered the code is empty, and PrepRegister then blanks the grid
    // cell.
    return QString();
}

// One row of the taxpayer table, with names and tags in the column order indexed, discount, other,
// loss. A null name means the row has no edit in that column; type applies to the whole row, and
// percentage rows are shown with two decimals.
struct TTableRow {
    const char* caption;
    const char* names[4];
    int tags[4];
    TNumericType type;
};

// These values index both Table and the values array in PrepRegister, so a row added or moved must
// change in all three places.
enum : int { TermRow, CostRow, GainLossRow, IndexationRow, AdjustedRow, PercentRow, CapitalRow };

// Field 1132 is bound twice; stored in screen order, it ends with the indexed capital gain.
const TTableRow Table[] = {
    {"Termination value", {"TermValueIndEdt", "TermValueDisEdt", "TermValueOthEdt", "TermValueLossEdt"}, {0, 0, 0, 0},
     ntCurrency},
    {"Less cost", {"CostbaseIndEdit", "CostbaseDisEdit", "CostbaseOthEdit", "CostbaseLossEdit"}, {716, 717, 718, 747},
     ntCurrency},
    {"Gain/loss", {"TmpIndGainEdit", "TmpDisGainEdit", "TmpOthGainEdit", "TmpLossEdit"}, {749, 1127, 1128, 1144},
     ntCurrency},
    {"Less indexation component", {"CostbaseIndComEdit", nullptr, nullptr, nullptr}, {1132, 0, 0, 0}, ntCurrency},
    {"Adjusted gain/loss", {"AdjIndGainEdit", "AdjDisGainEdit", "AdjOthGainEdit", "AdjLosGainEdit"}, {1166, 0, 0, 0},
     ntCurrency},
    {"Non-taxable use percentage", {"NonTaxGainEdit", "NonTaxDisGainEdit", "NonTaxOthGainEdit", "NonTaxCapLossEdit"},
     {0, 0, 0, 0}, ntPercentage},
    {"Capital gain/loss", {"IndGainEdit", "DisGainEdit", "OthGainEdit", "LossEdit"}, {1132, 1135, 1138, 1141},
     ntCurrency},
};

// The cost base fields by column. The cost edits are bound to 716, 717, 718 and 747 instead, so no
// edit carries these numbers and PrepRegister writes them itself.
const int CostFields[4] = {1131, 1134, 1137, 1139};

} // namespace QnCGT2001_58AUnit

// FormCreate opens the worksheet, FormShow zeroes, computes and settles the deferral, and a click
// on a deferral answer computes again. Unlike the general summary it keeps nothing on the host
// between showings.
class TQCGT_58A : public TCGTSummaryScreen {
public:
    explicit TQCGT_58A(QWidget* owner) : TCGTSummaryScreen(owner, false)
    {
        using namespace QnCGT2001_58AUnit;
        BuildForm(Heading);
        QGridLayout* layout = TaxpayerLayout();
        auto* intro = new QLabel(
            QStringLiteral("The calculated capital gain(s) or capital loss for this asset/event are as follows."),
            fTaxpayer);
        layout->addWidget(intro, 0, 0, 1, 5);
        const char* headings[] = {"Indexed gain", "Discount gain", "Other gain", "Capital loss"};
        for (int col = 0; col < 4; ++col)
            layout->addWidget(new QLabel(QLatin1String(headings[col]), fTaxpayer), 1, col + 1);
        int row = 2;
        for (const TTableRow& def : Table) {
            layout->addWidget(new QLabel(QLatin1String(def.caption), fTaxpayer), row, 0);
            for (int col = 0; col < 4; ++col) {
                // Only the indexation row has gaps: it has an edit under indexed gain and nowhere
                // else.
                if (!def.names[col])
                    continue;
                TTaxEdit* edit = ResultEdit(fTaxpayer, def.names[col], def.tags[col], def.type);
                if (def.type == ntPercentage)
                    edit->SetDecimals(2);
                layout->addWidget(edit, row, col + 1);
            }
            ++row;
        }
        AddDeferralAndMessages(layout, row);
        FinishBuild(TabCaptions, false, true);
        fTabs->setCurrentIndex(2);

        OnClick("PrintCGTWshtBtn", [this] { PrintReport(QStringLiteral("CGTWorksheetDepAssets")); });
        OnClick("PrintAssRegtBtn", [this] { PrintReport(QStringLiteral("CGTAssetRegister")); });
    }

    void FormCreate(QObject*)
    {
        Control<TTextLbl>("lblVIwarn")->setVisible(VisionImpairedActive);
        OpenSectionWorksheet(Control<TTextLbl>("lblHeading"));
        for (const int field : {1122, 1124})
            InitField(field, dtCurrencyCnt);
    }

    void FormShow(QObject*)
    {
        ShowRegisteredAssetName(Control<TTextLbl>("AssetnameLabel"));
        // The order is fixed: zero the edits, compute, then let the deferral question read the
        // computed loss.
        InitFields();
        CalcEvent();
        // The constructor left the third tab current, so each showing returns to the taxpayer view
        // here.
        fTabs->setCurrentIndex(0);
        // The loss just computed decides, not the one an earlier visit stored.
        ShowDeferral(!(Edit("LossEdit")->NumValue() > 0));
        // FormShow can run more than once for the same object, and Qt would add a second
        // connection each time, making one click calculate several times. The flag keeps it to one
        // connection per radio.
        if (!fDeferBound) {
            fDeferBound = true;
            for (const char* name : {"rbDeferYes", "rbDeferNo"})
                connect(Control<TTaxRadioButton>(name), &QAbstractButton::clicked, this, [this] { CalcEvent(); });
        }
        Edit("TermValueIndEdt")->setFocus(Qt::OtherFocusReason);
    }

    void UserYesNo(QObject*) { SetTarget(Global::PageIndex() + 1); }

private:
    // Gives null where the row has no edit, which is the case for columns 1 to 3 of IndexationRow.
    // Callers that walk every row must check for it.
    TTaxEdit* Cell(int row, int col) const
    {
        const char* name = QnCGT2001_58AUnit::Table[row].names[col];
        return name ? Edit(name) : nullptr;
    }

    void InitFields()
    {
        using namespace QnCGT2001_58AUnit;
        // Limited to the worksheet tab; the taxpayer table is handled separately below. Date edits
        // are left alone.
        for (TTaxEdit* edit : fWorksheetScroll->findChildren<TTaxEdit*>())
            if (edit->NumericType() != ntDate)
                edit->SetNumValue(0);
        // Both rows have an edit in all four columns, so the result of Cell needs no null check
        // here. The other rows are overwritten or disabled by PrepRegister.
        for (const int row : {CostRow, CapitalRow})
            for (int col = 0; col < 4; ++col)
                Cell(row, col)->SetNumValue(0);
        for (int field = 1106; field <= 1124; ++field)
            if (field != 1121)
                InitField(field, dtCurrencyCnt);
        SetFieldUnchecked(CGTFields::HasCapitalProceeds);
    }

    void CalcEvent()
    {
        fAssetCode = GetFieldStr(CGTFields::AssetType).trimmed();
        SetTypeRadios(fAssetCode);
        try {
            // Cleared before anything is computed, so rows from an earlier run cannot remain
            // beside new ones.
            fRegisterGrid->Clear();
            fWorksheetGrid->Clear();
            PrepRegister();
        } catch (const std::exception& error) {
            // Nothing half-computed is shown, so nothing partial is stored on leaving.
            ClearResults();
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                     QStringLiteral("Depreciating asset summary: ") + QString::fromUtf8(error.what()));
        }
    }

    void PrepRegister()
    {
        using namespace CGTSummary;
        using namespace QnCGT2001_58AUnit;
        TCGTAssetRegister reg;
        PrepAssetRegister(reg);
        ShowRegisterGrid(reg);
        // Starts at 1 to leave the grid's first row alone. It must follow ShowRegisterGrid, which
        // fills the cells, and it changes the grid only: reg keeps its own values.
        for (int row = 1; row < fRegisterGrid->RowCount(); ++row)
            if (fRegisterGrid->GetCell(RegisterEventCol, row) == QLatin1String("O"))
                fRegisterGrid->SetCell(RegisterDeferredCol, row, QnCGT2001_58AUnit::GainDeferredCode());
        // Reset after the register step, so the worksheet step starts without balancing
        // adjustments.
        reg.FBalAdj1 = reg.FBalAdj2 = reg.FBalAdj3 = 0;
        reg.FAssetCode = fAssetCode;
        PrepAssetWsheet(reg);
        ShowWorksheetGrid(reg);
        ShowWorksheetFigures(reg);

        // Works on reg as PrepAssetWsheet left it, so it cannot be moved up.
        const TDepreciatingSummary out = DepreciatingGain(reg);
        for (int col = 0; col < 4; ++col) {
            const TDepreciatingColumn& c = out.columns[col];
            // Listed in the order of the row enum. The indexation component belongs to column 0
            // alone: there row 3 puts it into CostbaseIndComEdit, while for columns 1 to 3 Cell
            // gives null and the 0 is never shown.
            const double values[] = {c.termValue, c.cost, c.gainLoss, col == 0 ? out.indexationComponent : 0,
                                     c.adjusted, c.percent, c.capital};
            for (int row = TermRow; row <= CapitalRow; ++row) {
                TTaxEdit* edit = Cell(row, col);
                if (!edit)
                    continue;
                // The edit may still be disabled from the previous run, since a deferral click
                // calculates again on the same controls.
                edit->setEnabled(true);
                if (out.disabled[col])
                    DisableField(edit);
                else
                    edit->SetNumValue(values[row]);
            }
            // Written straight to the fields during the calculation. A column that does not apply
            // is cleared and not stored as 0, so no cost base from an earlier run stays behind.
            if (out.disabled[col])
                ClearField(CostFields[col]);
            else
                SetFieldVal(CostFields[col], out.costFields[col]);
        }

        TMessageInput in;
        // Taken from the edits after the loop has filled or disabled them, so the messages match
        // the capital gain/loss row on screen.
        in.shown = {Edit("IndGainEdit")->NumValue(), Edit("DisGainEdit")->NumValue(), Edit("OthGainEdit")->NumValue(),
                    Edit("LossEdit")->NumValue()};
        in.assetCode = fAssetCode;
        in.withFMIS = false;
        in.eventDate = reg.FCGTEventDate;
        in.deferNo = DeferNoChecked();
        ShowMessages(SummaryMessages(in));
    }

    QString fAssetCode;
    // Belongs to this object, as the connections do, so a newly built screen binds its own radios.
    bool fDeferBound = false;
};

// No CheckValid is registered here, as this page has no shown flag to reset when it is left.
QARN_REGISTER_SCREEN(QnCGT2001_58A, TQCGT_58A, QARN_SCREEN_HANDLER(TQCGT_58A, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_58A, FormShow), QARN_SCREEN_HANDLER(TQCGT_58A, UserYesNo))
