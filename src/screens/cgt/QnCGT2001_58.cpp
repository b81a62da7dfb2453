// Section 7 of an asset section (shares, trusts, real estate, personal use, other assets,
// forestry interests): the summary of calculations. Each showing rebuilds the asset
// register and the CGT worksheet, shows the gain by each method or the loss, decides the
// deferral, explains the result and stores it into the asset's worksheet.
#include "screens/cgt/CGTSummaryScreen.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTAssetChecks.h"
#include "cgt/CGTAssetRegister.h"
#include "cgt/CGTFields.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"
#include "screens/cgt/SectionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <stdexcept>

namespace QnCGT2001_58Unit {

using namespace CGTFields;
using CGTSummary::TColumn;

// Values that outlive the screen object, kept by the host for as long as it runs: the
// screen was shown since it was last left, and the worksheet it showed.
const char* const SummaryShownKey = "CGTSummaryShown";
// FormShow writes this from OpenWorksheetNo and ChildFormDestroy reads it back, so the combining
// step works on the worksheet that was shown, whatever OpenWorksheetNo holds by then.
const char* const SummaryWorksheetNoKey = "CGTSummaryWorksheetNo";

// Without a host the result is an invalid QVariant, which reads as false through toBool and as 0
// through toInt, so callers need no check of their own.
QVariant HostValue(const char* key)
{
    TInterviewForm* host = TInterviewForm::Instance();
    return host ? host->property(key) : QVariant();
}

// Without a host the value is dropped silently, and the next showing then counts as a first one.
void SetHostValue(const char* key, const QVariant& value)
{
    if (TInterviewForm* host = TInterviewForm::Instance())
        host->setProperty(key, value);
}

// True from the first FormShow until CheckValid resets it. Because the flag sits on the host, it
// still holds when the screen object is destroyed and built again in between.
bool SummaryShown()
{
    return HostValue(SummaryShownKey).toBool();
}

const TControlDef Heading[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "AssetnameLabel", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblVIText",
     .text = "Vision Impaired users may require assistance in completing this screen",
     .box = tlkAttention},
};

// The order fixes the tab indexes: CGTTabControlChange relies on index 0 being the taxpayer view.
const char* const TabCaptions[3] = {"Taxpayer View", "Asset Register", "CGT Worksheet"};

// names and tags run in parallel, one entry per column in the order indexed, discount, other,
// loss. A null name with tag 0 marks a column that has no edit in that row.
struct TTableRow {
    const char* caption;
    const char* names[4];
    int tags[4];
};

// PrepRegister fills these edits by position, so the rows must stay in the order of its values
// array. The loss column's tags do not follow the pattern of the others: its proceeds are 1140 and
// its cost base 1139.
const TTableRow Table[] = {
    {"Capital proceeds",
     {"ProceedsIndGainEdit", "ProceedsDisGainEdit", "ProceedsOthGainEdit", "ProceedsLossEdit"},
     {1130, 1133, 1136, 1140}},
    {"Less cost base",
     {"CostbaseIndGainEdit", "CostbaseDisGainEdit", "CostbaseOthGainEdit", "CostbaseLossEdit"},
     {1131, 1134, 1137, 1139}},
    {"Capital gain/loss", {"IndGainEdit", "DisGainEdit", "OthGainEdit", "LossEdit"}, {1132, 1135, 1138, 1141}},
};

// The loss column is empty here. These six tags, 1155 to 1160, are the range InitFields leaves out
// when it zeroes the edits, so a new row needs a tag that InitFields also skips.
const TTableRow Transferred[] = {
    {"Gain for this year", {"IndCapGainEdt", "DisCapGainEdt", "OthCapGainEdt", nullptr}, {1157, 1155, 1159, 0}},
    {"Gain for prior years", {"PYIndCapGainEdt", "PYDisCapGainEdt", "PYOthCapGainEdt", nullptr}, {1158, 1156, 1160, 0}},
};

// Each entry is an object name and its caption. The captions contain a dash outside Latin-1, which
// is why the constructor converts them with fromUtf8 and not with QLatin1String like the others.
const char* const CarriedForward[3][2] = {
    {"IndCostbaseCFEdit", "Cost base – indexed"},
    {"DisCostbaseCFEdit", "Cost base – discount/non-indexed"},
    {"RedCostbaseCFEdit", "Reduced cost base"},
};

// On these pages FormCreate hides the non-assessable payments button when the worksheet has no
// payments; on any other page it stays visible.
const int SummaryPages[] = {2016, 2029, 2040, 2050, 2060, 2070, 2095};

bool IsSummaryPage(int page)
{
    return std::find(std::begin(SummaryPages), std::end(SummaryPages), page) != std::end(SummaryPages);
}

// The non-assessable payments button: true enable, false disable, nullopt leave.
std::optional<bool> NonAssessableButtonEnabled(int kind)
{
    if (kind == SharesKind || kind == TrustEventKind)
        return true;
    // The first test is a numeric range, so it depends on the order of the kind constants: a new
    // kind numbered between OtherTrustKind and DepreciatingKind would disable the button too.
    if ((kind >= OtherTrustKind && kind <= DepreciatingKind) || kind == ResidencyKind || kind == OtherAssetKind ||
        kind == FMISKind)
        return false;
    return std::nullopt;
}

} // namespace QnCGT2001_58Unit

// FormCreate opens the worksheet and learns its kind, FormShow computes and settles the deferral,
// a click on a deferral answer computes again, and CheckValid ends the visit. Later steps depend
// on fKind, so FormCreate has to run first.
class TQCGT_58 : public TCGTSummaryScreen {
public:
    explicit TQCGT_58(QWidget* owner) : TCGTSummaryScreen(owner, true)
    {
        using namespace QnCGT2001_58Unit;
        BuildForm(Heading);
        QGridLayout* layout = TaxpayerLayout();
        int row = 0;
        const char* headings[] = {"Indexed gain", "Discount gain", "Other gain", "Capital loss"};
        for (int col = 0; col < 4; ++col)
            layout->addWidget(new QLabel(QLatin1String(headings[col]), fTaxpayer), row, col + 1);
        ++row;
        for (const TTableRow& def : Table) {
            layout->addWidget(new QLabel(QLatin1String(def.caption), fTaxpayer), row, 0);
            for (int col = 0; col < 4; ++col)
                layout->addWidget(ResultEdit(fTaxpayer, def.names[col], def.tags[col]), row, col + 1);
            ++row;
        }

        // The transferred gains stand in the table's columns; shown for shares and trusts
        // with payments only.
        auto transferred = [&](QWidget* widget, int atRow, int column, int span = 1) {
            layout->addWidget(widget, atRow, column, 1, span);
            // Hidden until ShowTransferredGains decides. Labels and edits go into one list so that
            // they are switched together.
            widget->setVisible(false);
            fTransferred.append(widget);
        };
        transferred(new QLabel(QStringLiteral("Capital gains transferred from non-assessable payments worksheet:"),
                               fTaxpayer),
                    row++, 0, 5);
        for (const TTableRow& def : Transferred) {
            transferred(new QLabel(QLatin1String(def.caption), fTaxpayer), row, 0);
            // Three columns only, because the fourth name is null and must not reach ResultEdit.
            for (int col = 0; col < 3; ++col)
                transferred(ResultEdit(fTaxpayer, def.names[col], def.tags[col]), row, col + 1);
            ++row;
        }

        // The panel has a grid of its own inside one widget, so a single setVisible in
        // ShowPartialDisposal switches the label, captions and edits together.
        fPartial = new QWidget(fTaxpayer);
        fPartial->setObjectName(QStringLiteral("pnlPartialDisposal"));
        auto* partial = new QGridLayout(fPartial);
        partial->setContentsMargins(0, 0, 0, 0);
        auto* partialLabel = new QLabel(QStringLiteral("You have only partly disposed of this asset. Your cost bases "
                                                       "and reduced cost base for the remaining assets are:"),
                                        fPartial);
        partialLabel->setWordWrap(true);
        partial->addWidget(partialLabel, 0, 0, 1, 3);
        for (int i = 0; i < 3; ++i) {
            partial->addWidget(new QLabel(QString::fromUtf8(CarriedForward[i][1]), fPartial), 1, i);
            partial->addWidget(ResultEdit(fPartial, CarriedForward[i][0], 0), 2, i);
        }
        fPartial->setVisible(false);
        layout->addWidget(fPartial, row++, 0, 1, 5);

        AddDeferralAndMessages(layout, row);
        FinishBuild(TabCaptions, true, false);

        // The radios are looked up by name, so they must exist before this point. Qt emits clicked
        // for a user's click but not for setChecked, so answers set by code do not start a
        // recalculation.
        for (const char* name : {"rbDeferYes", "rbDeferNo"}) {
            auto* radio = Control<TTaxRadioButton>(name);
            connect(radio, &QAbstractButton::clicked, this, [this, radio] { rbDeferClick(radio); });
        }
        connect(fTabs, &QTabWidget::currentChanged, this, [this](int index) { CGTTabControlChange(index); });
        OnClick("PrintCGTWshtBtn", [this] { PrintReport(QStringLiteral("CGTWorksheet")); });
        OnClick("PrintAssRegtBtn", [this] { PrintReport(QStringLiteral("CGTAssetRegister")); });
        OnClick("PrintNonAssBtn", [this] { PrintReport(QStringLiteral("NonAssessablePaymentsWorksheet")); });
        OnDestroy = [this](QObject*) { ChildFormDestroy(); };
    }

    void FormCreate(QObject*)
    {
        using namespace QnCGT2001_58Unit;
        Control<TTextLbl>("lblVIText")->setVisible(VisionImpairedActive);
        if (VisionImpairedActive)
            EnableEditBoxes();
        fKind = OpenSectionWorksheet(Control<TTextLbl>("lblHeading"));
        if (!SummaryShown()) {
            auto* button = Control<TTaxButton>("PrintNonAssBtn");
            // The condition tests whether there is a decision, not what it is. A residency kind
            // yields false, still enters and disables the button; a kind in neither list yields
            // nullopt and leaves it alone.
            if (const auto enabled = NonAssessableButtonEnabled(fKind))
                button->setEnabled(*enabled);
            if (IsSummaryPage(Global::PageIndex()) && IsNULL(CGTFields::Payments))
                button->setVisible(false);
        }
        // InitFields covers both fields again on each showing, as part of 1106 to 1124.
        for (const int field : {1122, 1124})
            InitField(field, dtCurrencyCnt);
    }

    void FormShow(QObject*)
    {
        using namespace QnCGT2001_58Unit;
        ShowRegisteredAssetName(Control<TTextLbl>("AssetnameLabel"));
        SetHostValue(SummaryWorksheetNoKey, OpenWorksheetNo);
        // Zeroing has to come before CalcEvent, or it would wipe the figures just computed.
        InitFields();
        CalcEvent();
        if (!SummaryShown()) {
            ShowTransferredGains();
            SetHostValue(SummaryShownKey, true);
        }
        // Both answers are noted before ShowDeferral, which may change them, so that the
        // comparison below can tell whether a second calculation is needed.
        const bool deferYes = FieldChecked(CGTFields::DeferGainYes);
        const bool deferNo = FieldChecked(CGTFields::DeferGainNo);
        // AnyGain reads the edits that CalcEvent has just filled, so this call cannot move above
        // it.
        ShowDeferral(AnyGain());
        // The register's gain-deferred code reads the deferral answer the line above may
        // have just settled: worked out before it, a first visit showed another code than
        // every later one.
        if (FieldChecked(CGTFields::DeferGainYes) != deferYes || FieldChecked(CGTFields::DeferGainNo) != deferNo)
            CalcEvent();
        Edit("ProceedsIndGainEdit")->setFocus(Qt::OtherFocusReason);
    }

    void UserYesNo(QObject*) { SetTarget(Global::PageIndex() + 1); }

    // The page can always be left. Dropping the flag makes the next showing a first one again, so
    // the button and the transferred rows are decided afresh from the worksheet then open.
    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        QnCGT2001_58Unit::SetHostValue(QnCGT2001_58Unit::SummaryShownKey, false);
    }

private:
    void EnableEditBoxes()
    {
        // StrongFocus lets an edit take the focus by Tab as well as by mouse click, so every
        // result can be reached from the keyboard.
        for (TTaxEdit* edit : findChildren<TTaxEdit*>())
            edit->setFocusPolicy(Qt::StrongFocus);
    }

    void InitFields()
    {
        // The transferred gains are not worked out on this screen, so zeroing them would lose
        // figures that CalcEvent does not put back. For example, an edit tagged 1132 is zeroed and
        // one tagged 1157 keeps its value; date edits are skipped as well.
        for (TTaxEdit* edit : findChildren<TTaxEdit*>()) {
            const int tag = ControlTag(edit);
            const bool transferred = tag >= 1155 && tag <= 1160;
            if (edit->NumericType() != ntDate && !transferred)
                edit->SetNumValue(0);
        }
        // Runs once per showing. A recalculation after a deferral click does not repeat it.
        for (int field = 1106; field <= 1124; ++field)
            if (field != 1121)
                InitField(field, dtCurrencyCnt);
        SetFieldUnchecked(CGTFields::HasCapitalProceeds);
    }

    void CalcEvent()
    {
        // Cleared on every run, since PrepRegister passes both into the register and a repeat must
        // not start from the previous result.
        fEventDate = 0;
        fProceeds = 0;
        fAssetCode = GetFieldStr(CGTFields::AssetType).trimmed();
        SetTypeRadios(fAssetCode);
        try {
            ClearGrids();
            PrepRegister();
        } catch (const std::exception& error) {
            // Nothing half-computed is shown or stored.
            ClearResults();
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
                     QStringLiteral("Summary of calculations: ") + QString::fromUtf8(error.what()));
        }
        // Placed after the catch so that it runs in both cases: after a failure it is the cleared
        // results that reach the tax fields, not those of an earlier run.
        if (TInterviewForm* host = Host())
            host->UpdateTaxFieldsFromForm();
    }

    void PrepRegister()
    {
        using namespace CGTSummary;
        // One register object passes through every step, so the order matters: the register is
        // prepared and shown first, then the worksheet is worked out on the same object, and only
        // then are its figures read.
        TCGTAssetRegister reg;
        reg.FCGTEventDate = fEventDate;
        reg.FProceeds = fProceeds;
        PrepAssetRegister(reg);
        ShowRegisterGrid(reg);
        // Reset between the two calculations, so that the worksheet step starts with no balancing
        // adjustments left from the register step.
        reg.FBalAdj1 = reg.FBalAdj2 = reg.FBalAdj3 = 0;
        reg.FAssetCode = fAssetCode;
        PrepAssetWsheet(reg);
        fEventDate = reg.FCGTEventDate;
        fProceeds = reg.FProceeds;
        ShowWorksheetFigures(reg);

        // Rows and columns match Table. For example, values[2][3] is FLoss and goes to LossEdit.
        const double values[3][4] = {
            {reg.FProceedsIndGain, reg.FProceedsDisGain, reg.FProceedsOthGain, reg.FProceedsLoss},
            {reg.FCostbaseIndGain, reg.FCostbaseDisGain, reg.FCostbaseOthGain, reg.FCostbaseLoss},
            {reg.FIndGain, reg.FDisGain, reg.FOthGain, reg.FLoss},
        };
        const bool eventHasDate = CGTDate(GetFieldStr(CGTFields::EventDate)).has_value();
        // There is one flag per column, applied to all three rows, so a method that does not apply
        // loses its proceeds, cost base and gain together.
        const TFlags off = AssetColumnsDisabled(eventHasDate, reg.FLoss, reg.FNoIndexation, reg.FNoDiscount);
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 4; ++col) {
                TTaxEdit* edit = Edit(QnCGT2001_58Unit::Table[r].names[col]);
                // A recalculation reuses the same edits, so one disabled by the previous run must
                // be enabled before the flags are applied again.
                edit->setEnabled(true);
                if (off[col])
                    DisableField(edit);
                else
                    edit->SetNumValue(values[r][col]);
            }
        }

        ShowPartialDisposal(reg);

        TMessageInput in;
        // Read from the edits and not from the register, so the messages agree with what the user
        // sees when a column is disabled.
        in.shown = {Edit("IndGainEdit")->NumValue(), Edit("DisGainEdit")->NumValue(), Edit("OthGainEdit")->NumValue(),
                    Edit("LossEdit")->NumValue()};
        in.assetCode = fAssetCode;
        in.withFMIS = true;
        in.eventDate = reg.FCGTEventDate;
        in.deferNo = DeferNoChecked();
        ShowMessages(SummaryMessages(in));
        ShowWorksheetGrid(reg);
    }

    // The 2B incidental costs of the event stay with the part disposed of.
    void ShowPartialDisposal(const TCGTAssetRegister& reg)
    {
        // Hidden first, so that a panel shown by an earlier run does not stay up once the disposal
        // is no longer partial.
        fPartial->setVisible(false);
        const double percent = reg.FPercDisposed;
        // 0 and 100 both mean there is no partial disposal to report.
        if (percent == 0 || percent == 100)
            return;
        // With 30 percent disposed of, kept is 0.7. An adjusted cost base of 10,000 that includes
        // 500 of 2B costs then carries forward (10,000 - 500) * 0.7 = 6,650.
        const double kept = (100 - percent) / 100;
        // The number in the name is not the column order: the indexed base is FAdjCostBase2, the
        // discount base FAdjCostBase1 and the reduced base FAdjCostBase3, each with its own 2B
        // amount.
        Edit("IndCostbaseCFEdit")->SetNumValue(double(MoneyMath::Round((reg.FAdjCostBase2 - reg.FCostBase2B) * kept)));
        Edit("DisCostbaseCFEdit")->SetNumValue(double(MoneyMath::Round((reg.FAdjCostBase1 - reg.FNetAmount2B) * kept)));
        Edit("RedCostbaseCFEdit")->SetNumValue(double(MoneyMath::Round((reg.FAdjCostBase3 - reg.FRedAmount2B) * kept)));
        fPartial->setVisible(true);
    }

    // The loss column is left out on purpose of the question: one gain above EnteredZero under any
    // method is enough for true.
    bool AnyGain()
    {
        for (const char* name : {"DisGainEdit", "IndGainEdit", "OthGainEdit"})
            if (Edit(name)->NumValue() > EnteredZero)
                return true;
        return false;
    }

    void ShowTransferredGains()
    {
        // Needs both a shares or trust event kind and a payments value in the worksheet; either
        // one alone keeps the rows hidden.
        const bool visible =
            (fKind == CGTFields::SharesKind || fKind == CGTFields::TrustEventKind) && !IsNULL(CGTFields::Payments);
        for (QWidget* widget : fTransferred)
            widget->setVisible(visible);
    }

    void CGTTabControlChange(int index)
    {
        if (index == 0)
            ShowTransferredGains();
    }

    void rbDeferClick(TTaxRadioButton* radio)
    {
        const bool yes = radio->objectName() == QLatin1String("rbDeferYes");
        // The answer is stored before the calculation, because the register and the messages read
        // it.
        SetYesNoBoxes(CGTFields::DeferGainYes, CGTFields::DeferGainNo, yes);
        CalcEvent();
    }

    void ChildFormDestroy()
    {
        // Only these two kinds are combined. The worksheet number comes from the host, as FormShow
        // left it, and reads as 0 if none was kept.
        if (fKind == CGTFields::OtherAssetKind || fKind == CGTFields::FMISKind)
            CombineFMISOtherAsset(fKind, QnCGT2001_58Unit::HostValue(QnCGT2001_58Unit::SummaryWorksheetNoKey).toInt());
    }

    int fKind = 0;
    TDateTime fEventDate = 0;
    double fProceeds = 0;
    QString fAssetCode;
    // Refers to the widgets only; their Qt parent owns and deletes them.
    QList<QWidget*> fTransferred;
    QWidget* fPartial = nullptr;
};

QARN_REGISTER_SCREEN(QnCGT2001_58, TQCGT_58, QARN_SCREEN_HANDLER(TQCGT_58, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_58, FormShow), QARN_SCREEN_HANDLER(TQCGT_58, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_58, CheckValid))
