/*
 * Runs the rollover questions of an asset section: it opens the worksheet, keeps the paired tick
 * boxes consistent, checks the answers and steps to the next page. FormCreate must run first,
 * since it sets fKind, on which the step depends. FormShow then enables what the stored answers
 * allow and raises fShown last, which tells a user's change from one made while loading.
 * CheckValid gathers the boxes and fields into one input for CheckRollover and, on a problem,
 * refuses to leave. Derived screens add their share through the virtual hooks.
 */
#include "screens/cgt/RolloverScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/Textlbl.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "screens/cgt/SectionScreen.h"
#include "shell/InterviewForm.h"

namespace RolloverScreenUnit {

constexpr int AssetTypeField = 714;
constexpr int NonAssessablePaymentsField = 738;
constexpr int EventDateField = 739;
constexpr int DeferredYesField = 1148;
constexpr int DeferredNoField = 1149;
constexpr int OtherAssetsRolloverPage = 2069;

} // namespace RolloverScreenUnit

TRolloverScreen::TRolloverScreen(QWidget* owner, std::span<const TControlDef> controls) : TQuestionScreen(owner)
{
    // The boxes must exist before the connections below can find them by name.
    BuildForm(controls);
    // The host's loading of stored answers ticks the boxes: these run then too.
    connect(Box("Q2YesCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q2YesCheckBoxClick(on); });
    connect(Box("Q2NoCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q2NoCheckBoxClick(on); });
    connect(Box("Q3YesCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q3YesCheckBoxClick(on); });
    connect(Box("Q3NoCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q3NoCheckBoxClick(on); });
}

void TRolloverScreen::FormCreate(QObject*)
{
    fKind = OpenSectionWorksheet(Control<TTextLbl>("lblBanner"));
    // These two kinds have no exemption question, so its label and box are hidden and lblQ2
    // switches to its second section of text.
    const bool noExemption = fKind == 455 || fKind == 458;
    Control<TTextLbl>("lblQ2")->SetCurrentSection(noExemption ? 2 : 1);
    Control<TTextLbl>("lblQ1")->setVisible(!noExemption);
    Box("Q1CheckBox")->setVisible(!noExemption);
    // The flag is lowered before stored answers arrive, so a loaded breakdown No leaves the
    // deferral answer alone.
    fShown = false;
}

void TRolloverScreen::FormShow(QObject*)
{
    using namespace RolloverScreenUnit;
    Control<TTextLbl>("lblExplanation")->SetCurrentSection(Global::PageIndex() == OtherAssetsRolloverPage ? 2 : 1);
    ShowRegisteredAssetName(Control<TTextLbl>("lblAssetName"));
    // The exemption needs an active asset type. A tick left from an earlier type is removed; as
    // this is no click, Q1CheckBoxClick does not run.
    if (!IsActiveAssetType(GetFieldStr(AssetTypeField))) {
        Box("Q1CheckBox")->setEnabled(false);
        Box("Q1CheckBox")->setChecked(false);
    }
    // The breakdown question opens only under an eligible Yes.
    EnableBreakdown(Box("Q2YesCheckBox")->isChecked());
    ShowAnswers();
    if (VisionImpairedActive)
        Control<TTextLbl>("lblQ1")->SetTabStop(Box("Q1CheckBox")->isEnabled());
    fShown = true;
}

void TRolloverScreen::UserYesNo(QObject*)
{
    using namespace RolloverScreenUnit;
    // A missing list and an empty one both count as no payments.
    const QStringList* payments = GetFieldLst(NonAssessablePaymentsField);
    const int offset = RolloverNextOffset(fKind, payments && !payments->isEmpty());
    BeforeStep(offset);
    // The step is relative to the current page: an offset of 3 on page 2069 would lead to 2072.
    SetTarget(Global::PageIndex() + offset);
}

void TRolloverScreen::CheckValid(QObject*, TCloseAction&)
{
    using namespace RolloverScreenUnit;
    // The result starts as valid, and only RefuseLeave at the end is there to object.
    ScreenValid = true;
    SetYesNoHandler(&TRolloverScreen::UserYesNo);
    // Leaving other than forward, or with no worksheet title, skips the check, so unfinished
    // answers do not hold the user.
    if (!LeavingForward() || GetFieldStr(WorksheetTitleField).isEmpty())
        return;
    TRolloverInput input;
    input.eligibleYes = Box("Q2YesCheckBox")->isChecked();
    input.eligibleNo = Box("Q2NoCheckBox")->isChecked();
    input.breakdownYes = Box("Q3YesCheckBox")->isChecked();
    input.breakdownNo = Box("Q3NoCheckBox")->isChecked();
    input.exemption = Box("Q1CheckBox")->isChecked();
    input.assetType = GetFieldStr(AssetTypeField);
    input.eventDate = GetFieldStr(EventDateField);
    CompleteInput(input);
    const auto problem = CheckRollover(input);
    if (!problem)
        return;
    // The eligible Yes box takes the focus unless the problem names another. The scrip and
    // demerger boxes are not built here, so a screen whose check can name them must supply them in
    // its controls.
    const char* focus = "Q2YesCheckBox";
    switch (problem->focus) {
    case TRolloverFocus::BreakdownYes:
        focus = "Q3YesCheckBox";
        break;
    case TRolloverFocus::ScripYes:
        focus = "ScripforScripYesCheckBox";
        break;
    case TRolloverFocus::DemergerYes:
        focus = "DemergerYesCheckBox";
        break;
    case TRolloverFocus::Exemption:
        focus = "Q1CheckBox";
        break;
    case TRolloverFocus::EligibleYes:
        break;
    }
    RefuseLeave(problem->message, Box(focus));
}

void TRolloverScreen::EnableBreakdown(bool enabled)
{
    // Disabling keeps the ticks; Q2NoCheckBoxClick removes them itself.
    Box("Q3YesCheckBox")->setEnabled(enabled);
    Box("Q3NoCheckBox")->setEnabled(enabled);
    if (VisionImpairedActive)
        Control<TTextLbl>("lblQ3")->SetTabStop(enabled);
}

void TRolloverScreen::ConnectExemption()
{
    // The user's own change only: loading the stored tick, or the page's untick of an
    // asset type that cannot have the exemption, would throw away the summary's answer.
    connect(Box("Q1CheckBox"), &QAbstractButton::clicked, this, [this](bool on) { Q1CheckBoxClick(on); });
}

void TRolloverScreen::Q1CheckBoxClick(bool)
{
    // The summary decides the deferral again.
    SetFieldUnchecked(RolloverScreenUnit::DeferredYesField);
    SetFieldUnchecked(RolloverScreenUnit::DeferredNoField);
}

void TRolloverScreen::Q2YesCheckBoxClick(bool ticked)
{
    // Unticking the other box calls its handler with false, which returns here at once, so the
    // pair cannot call each other endlessly.
    if (!ticked)
        return;
    Box("Q2NoCheckBox")->setChecked(false);
    EnableBreakdown(true);
}

void TRolloverScreen::Q2NoCheckBoxClick(bool ticked)
{
    if (!ticked)
        return;
    // A No to eligibility also drops both breakdown answers, since that question no longer
    // applies.
    Box("Q2YesCheckBox")->setChecked(false);
    Box("Q3YesCheckBox")->setChecked(false);
    Box("Q3NoCheckBox")->setChecked(false);
    EnableBreakdown(false);
}

void TRolloverScreen::Q3YesCheckBoxClick(bool ticked)
{
    if (ticked)
        Box("Q3NoCheckBox")->setChecked(false);
}

void TRolloverScreen::Q3NoCheckBoxClick(bool ticked)
{
    using namespace RolloverScreenUnit;
    if (!ticked)
        return;
    Box("Q3YesCheckBox")->setChecked(false);
    // Both conditions are needed: the page has finished showing, and the screen has not opted out
    // through fBreakdownNoAsksDeferral.
    if (fShown && fBreakdownNoAsksDeferral) {
        SetFieldUnchecked(DeferredYesField);
        SetFieldUnchecked(DeferredNoField);
    }
}

TTaxCheckBox* TRolloverScreen::Box(const char* name) const
{
    return Control<TTaxCheckBox>(name);
}
