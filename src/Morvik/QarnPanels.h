// A panel whose border and background come from fixed colour schemes, among them the
// colours of the return's sections.
#pragma once

#include <QtGui/QRgb>
#include <QtWidgets/QFrame>

#include <cstdint>

class TQarnPanel : public QFrame {
    Q_OBJECT

public:
    enum eBorderTypes : uint8_t { btNone, btFine, btNormal, btWide, btExtraWide };
    enum eBorderColors : uint8_t {
        bcNone,
        bcWhite,
        bcBlack,
        bcLightGray,
        bcDefaultPanel,
        bcAttentionTextBox,
        bcDangerTextBox,
        bcDirectionTextBox,
    };
    enum ePanelBackground : uint8_t { pbNull, pbWhite, pbDefaultPanel, pbDarkGray, pbLightGray, pbBlack, pbKVOColors };
    enum eKVOcolors : uint8_t {
        acNotApplicable,
        acGeneral_NavyBlue,
        acToneOfVoice_Grey,
        acMarketSegment_MidGreen,
        acIncome_Orange,
        acDeductions_Green,
        acLosses_Burgundy,
        acTaxOffsets_Blue,
        acPrivateHealthInsurance_LimeGreen,
        acMedicareLevy_Gold,
        acAdjustments_Turquoise,
        acCreditOnInterestOnTaxPaid_Pink,
        acIncomeTests_Blue,
        acEditArea_CornSilk,
    };

    explicit TQarnPanel(QWidget* parent = nullptr);

    eBorderTypes BorderType() const { return fBorderType; }
    void SetBorderType(eBorderTypes value);
    eBorderColors BorderColor() const { return fBorderColor; }
    void SetBorderColor(eBorderColors value);
    ePanelBackground PanelBackground() const { return fPanelBg; }
    // pbKVOColors starts with the navy blue of the general section.
    void SetPanelBg(ePanelBackground value);
    eKVOcolors KVOcolors() const { return fKVOcolors; }
    // A section colour switches the background to the section colours; acNotApplicable
    // goes back to the default panel.
    void SetKVOcolors(eKVOcolors value);

    // The painted shape as the scheme set it.
    QRgb FillColour() const { return FFill; }
    double StrokeThickness() const { return FStrokeThickness; }
    QRgb StrokeColour() const { return FStrokeColour; }

protected:
    void ApplyStyle();
    void paintEvent(QPaintEvent* event) override;

private:
    eBorderTypes fBorderType = btNormal;
    eBorderColors fBorderColor = bcDefaultPanel;
    ePanelBackground fPanelBg = pbDefaultPanel;
    eKVOcolors fKVOcolors = acNotApplicable;

    QRgb FFill = 0xFFFFFFFF;
    double FStrokeThickness = 1;
    QRgb FStrokeColour = 0xFF000000;
};
