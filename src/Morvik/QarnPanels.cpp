/*
 * Turns enum values for border, background and section into a fill colour, a stroke thickness and
 * a stroke colour, and paints the panel from these three. The setters store the choice and have
 * ApplyStyle look the values up in the functions of the namespace and ask for a repaint;
 * paintEvent reads the results alone. Background and section are tied: a section colour counts
 * only while the background is pbKVOColors, and SetPanelBg and SetKVOcolors keep the two in step.
 */
#include "Morvik/QarnPanels.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>

namespace QarnPanelsUnit {

// Returns false and leaves colour untouched for pbKVOColors, whose fill comes from SectionColour,
// and for a value outside the enum. The alpha is the top byte, so pbNull is fully transparent.
bool BackgroundColour(TQarnPanel::ePanelBackground background, QRgb& colour)
{
    switch (background) {
    case TQarnPanel::pbNull: colour = 0x00000000; return true;
    case TQarnPanel::pbWhite: colour = 0xFFFFFFFF; return true;
    case TQarnPanel::pbDefaultPanel: colour = 0xFFF4F4F4; return true;
    case TQarnPanel::pbDarkGray: colour = 0xFFA9A9A9; return true;
    case TQarnPanel::pbLightGray: colour = 0xFFE0E0E0; return true;
    case TQarnPanel::pbBlack: colour = 0xFF000000; return true;
    case TQarnPanel::pbKVOColors: return false;
    }
    return false;
}

bool SectionColour(TQarnPanel::eKVOcolors scheme, QRgb& colour)
{
    switch (scheme) {
    case TQarnPanel::acNotApplicable: return false;
    case TQarnPanel::acGeneral_NavyBlue: colour = 0xFF0F447B; return true;
    case TQarnPanel::acToneOfVoice_Grey: colour = 0xFFEBEBEB; return true;
    case TQarnPanel::acMarketSegment_MidGreen: colour = 0xFF5AB327; return true;
    case TQarnPanel::acIncome_Orange: colour = 0xFFD48625; return true;
    case TQarnPanel::acDeductions_Green: colour = 0xFF239D46; return true;
    case TQarnPanel::acLosses_Burgundy: colour = 0xFF81004F; return true;
    case TQarnPanel::acTaxOffsets_Blue: colour = 0xFF3C68AE; return true;
    case TQarnPanel::acPrivateHealthInsurance_LimeGreen: colour = 0xFF80BB3D; return true;
    case TQarnPanel::acMedicareLevy_Gold: colour = 0xFFAC9A31; return true;
    case TQarnPanel::acAdjustments_Turquoise: colour = 0xFF24709B; return true;
    case TQarnPanel::acCreditOnInterestOnTaxPaid_Pink: colour = 0xFFC10077; return true;
    case TQarnPanel::acIncomeTests_Blue: colour = 0xFF5A60D6; return true;
    case TQarnPanel::acEditArea_CornSilk: colour = 0xFFFFF8DC; return true;
    }
    return false;
}

// A thickness of 0 makes paintEvent draw no stroke. A value outside the enum counts as btNormal.
double Thickness(TQarnPanel::eBorderTypes border)
{
    switch (border) {
    case TQarnPanel::btNone: return 0;
    case TQarnPanel::btFine: return 0.5;
    case TQarnPanel::btNormal: return 1;
    case TQarnPanel::btWide: return 2;
    case TQarnPanel::btExtraWide: return 4;
    }
    return 1;
}

// bcNone gives a transparent stroke; the thickness still comes from the border type.
bool BorderColour(TQarnPanel::eBorderColors border, QRgb& colour)
{
    switch (border) {
    case TQarnPanel::bcNone: colour = 0x00000000; return true;
    case TQarnPanel::bcWhite: colour = 0xFFFFFFFF; return true;
    case TQarnPanel::bcBlack: colour = 0xFF000000; return true;
    case TQarnPanel::bcLightGray: colour = 0xFFE0E0E0; return true;
    case TQarnPanel::bcDefaultPanel: colour = 0xFF979797; return true;
    case TQarnPanel::bcAttentionTextBox: colour = 0xFFF4C100; return true;
    case TQarnPanel::bcDangerTextBox: colour = 0xFFDF0423; return true;
    case TQarnPanel::bcDirectionTextBox: colour = 0xFF006344; return true;
    }
    return false;
}

} // namespace QarnPanelsUnit

TQarnPanel::TQarnPanel(QWidget* parent) : QFrame(parent)
{
    // With the frame shape off, the border is drawn by paintEvent alone. ApplyStyle must run here,
    // as the field defaults differ from the schemes: FFill starts as 0xFFFFFFFF, pbDefaultPanel is
    // 0xFFF4F4F4.
    setFrameShape(QFrame::NoFrame);
    ApplyStyle();
}

void TQarnPanel::SetBorderType(eBorderTypes value)
{
    if (fBorderType == value)
        return;
    fBorderType = value;
    ApplyStyle();
}

void TQarnPanel::SetBorderColor(eBorderColors value)
{
    if (fBorderColor == value)
        return;
    fBorderColor = value;
    ApplyStyle();
}

void TQarnPanel::SetPanelBg(ePanelBackground value)
{
    fPanelBg = value;
    // Every call sets the section anew: choosing pbKVOColors again drops a chosen section colour
    // for navy blue.
    fKVOcolors = value == pbKVOColors ? acGeneral_NavyBlue : acNotApplicable;
    ApplyStyle();
}

void TQarnPanel::SetKVOcolors(eKVOcolors value)
{
    if (value == acNotApplicable) {
        SetPanelBg(pbDefaultPanel);
        return;
    }
    // SetPanelBg puts the section to navy blue, so it has to run before the wanted section is
    // stored.
    if (fPanelBg != pbKVOColors)
        SetPanelBg(pbKVOColors);
    if (fKVOcolors != value) {
        fKVOcolors = value;
        ApplyStyle();
    }
}

void TQarnPanel::ApplyStyle()
{
    using namespace QarnPanelsUnit;
    // Starting from the present fill means that a lookup without a colour keeps the last one.
    QRgb fill = FFill;
    if (fPanelBg == pbKVOColors)
        SectionColour(fKVOcolors, fill);
    else
        BackgroundColour(fPanelBg, fill);
    FFill = fill;
    FStrokeThickness = Thickness(fBorderType);
    BorderColour(fBorderColor, FStrokeColour);
    // An opaque fill covers every pixel: what lies behind the panel is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, qAlpha(FFill) == 255);
    update();
}

void TQarnPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect());
    painter.fillRect(area, QColor::fromRgba(FFill));
    // The pen is centred on the rectangle's outline, so the rectangle shrinks by half the
    // thickness. With btWide (2) on a 100 by 50 panel it runs from (1, 1) to (99, 49), and the
    // stroke covers the outermost 2 pixels.
    if (FStrokeThickness > 0) {
        // The stroke lies inside the panel, so children and neighbours never cover it.
        const double half = FStrokeThickness / 2;
        QPen pen(QColor::fromRgba(FStrokeColour), FStrokeThickness);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(half, half, -half, -half));
    }
}
