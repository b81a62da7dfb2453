// Section 6 of an asset section on four pages: whether the gain or loss may be rolled
// over, whether the rollover comes from a marriage or relationship breakdown, and the
// small business 15-year active asset exemption. A breakdown No given on a visit asks the
// summary's deferral question again; the answers loaded on show never do.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/Textlbl.h"
#include "cgt/CGTEventChecks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "screens/cgt/SectionScreen.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_20Unit {

constexpr int DescriptionField = 710;
constexpr int AssetTypeField = 714;
constexpr int NonAssessablePaymentsField = 738;
constexpr int EventDateField = 739;
constexpr int DeferredYesField = 1148;
constexpr int DeferredNoField = 1149;
constexpr int OtherAssetsRolloverPage = 2069;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblBanner", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblExplanation",
     .text = "<s1>A rollover lets you defer a capital gain or loss to a later event, or disregard it.\n"
             "<s2>A rollover lets you defer a capital gain or loss to a later event, or disregard it; a small "
             "business asset held for 15 years may qualify for the small business 15-year active asset exemption."},
    {.kind = TCtl::Text,
     .name = "lblQ2",
     .text = "<s1>Is the gain or loss from this CGT event eligible for rollover, other than solely as a result of the "
             "small business rollover concession?\n"
             "<s2>Is the gain or loss from this CGT event eligible for rollover?"},
    {.kind = TCtl::Check, .name = "Q2YesCheckBox", .tag = 720, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q2NoCheckBox", .tag = 721, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblQ3",
     .text = "Does the rollover result from a marriage or relationship breakdown?"},
    {.kind = TCtl::Check, .name = "Q3YesCheckBox", .tag = 722, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q3NoCheckBox", .tag = 723, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblQ1",
     .text = "Does the asset qualify for the small business 15-year active asset exemption?"},
    {.kind = TCtl::Check,
     .name = "Q1CheckBox",
     .tag = 746,
     .field = dtCheckBox,
     .text = "The asset qualifies for the 15-year exemption"},
};

} // namespace QnCGT_20Unit

class TQCGT_20 : public TQuestionScreen {
public:
    explicit TQCGT_20(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnCGT_20Unit::Controls);
        connect(Box("Q2YesCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q2YesCheckBoxClick(on); });
        connect(Box("Q2NoCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q2NoCheckBoxClick(on); });
        connect(Box("Q3YesCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q3YesCheckBoxClick(on); });
        connect(Box("Q3NoCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q3NoCheckBoxClick(on); });
    }

    void FormCreate(QObject*)
    {
        fKind = OpenSectionWorksheet(Control<TTextLbl>("lblBanner"));
        const bool noExemption = fKind == 455 || fKind == 458;
        Control<TTextLbl>("lblQ2")->SetCurrentSection(noExemption ? 2 : 1);
        Control<TTextLbl>("lblQ1")->setVisible(!noExemption);
        Box("Q1CheckBox")->setVisible(!noExemption);
        fShown = false;
    }

    void FormShow(QObject*)
    {
        using namespace QnCGT_20Unit;
        Control<TTextLbl>("lblExplanation")
            ->SetCurrentSection(Global::PageIndex() == OtherAssetsRolloverPage ? 2 : 1);
        ShowRegisteredAssetName(Control<TTextLbl>("lblAssetName"));
        if (!IsActiveAssetType(GetFieldStr(AssetTypeField))) {
            Box("Q1CheckBox")->setEnabled(false);
            Box("Q1CheckBox")->setChecked(false);
        }
        EnableBreakdown(Box("Q2YesCheckBox")->isChecked());
        if (VisionImpairedActive)
            Control<TTextLbl>("lblQ1")->SetTabStop(Box("Q1CheckBox")->isEnabled());
        fShown = true;
    }

    void UserYesNo(QObject*)
    {
        using namespace QnCGT_20Unit;
        const QStringList* payments = GetFieldLst(NonAssessablePaymentsField);
        SetTarget(Global::PageIndex() + RolloverNextOffset(fKind, payments && !payments->isEmpty()));
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnCGT_20Unit;
        SetYesNoHandler(&TQCGT_20::UserYesNo);
        if (!LeavingForward() || GetFieldStr(DescriptionField).isEmpty())
            return;
        TRolloverInput input;
        input.eligibleYes = Box("Q2YesCheckBox")->isChecked();
        input.eligibleNo = Box("Q2NoCheckBox")->isChecked();
        input.breakdownYes = Box("Q3YesCheckBox")->isChecked();
        input.breakdownNo = Box("Q3NoCheckBox")->isChecked();
        input.exemption = Box("Q1CheckBox")->isChecked();
        input.assetType = GetFieldStr(AssetTypeField);
        input.eventDate = GetFieldStr(EventDateField);
        const auto problem = CheckRollover(input);
        if (!problem)
            return;
        const char* focus = "Q2YesCheckBox";
        if (problem->focus == TRolloverFocus::BreakdownYes)
            focus = "Q3YesCheckBox";
        else if (problem->focus == TRolloverFocus::Exemption)
            focus = "Q1CheckBox";
        RefuseLeave(problem->message, Box(focus));
    }

private:
    TTaxCheckBox* Box(const char* name) const { return Control<TTaxCheckBox>(name); }

    void EnableBreakdown(bool enabled)
    {
        Box("Q3YesCheckBox")->setEnabled(enabled);
        Box("Q3NoCheckBox")->setEnabled(enabled);
        if (VisionImpairedActive)
            Control<TTextLbl>("lblQ3")->SetTabStop(enabled);
    }

    void Q2YesCheckBoxClick(bool ticked)
    {
        if (!ticked)
            return;
        Box("Q2NoCheckBox")->setChecked(false);
        EnableBreakdown(true);
    }

    void Q2NoCheckBoxClick(bool ticked)
    {
        if (!ticked)
            return;
        Box("Q2YesCheckBox")->setChecked(false);
        Box("Q3YesCheckBox")->setChecked(false);
        Box("Q3NoCheckBox")->setChecked(false);
        EnableBreakdown(false);
    }

    void Q3YesCheckBoxClick(bool ticked)
    {
        if (ticked)
            Box("Q3NoCheckBox")->setChecked(false);
    }

    void Q3NoCheckBoxClick(bool ticked)
    {
        using namespace QnCGT_20Unit;
        if (!ticked)
            return;
        Box("Q3YesCheckBox")->setChecked(false);
        if (fShown) {
            SetFieldUnchecked(DeferredYesField);
            SetFieldUnchecked(DeferredNoField);
        }
    }

    int fKind = 0;
    bool fShown = false;
};

QARN_REGISTER_SCREEN(QnCGT_20, TQCGT_20, QARN_SCREEN_HANDLER(TQCGT_20, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_20, FormShow), QARN_SCREEN_HANDLER(TQCGT_20, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_20, CheckValid))
