// Page 2004: the choice of method for item 18, direct data entry (Method 1) or the
// program's calculation (Method 2). The choice is kept as a letter in field 2624; the
// data of the other method stays when the user switches.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/Textlbl.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ItemPredicates.h"
#include "core/QarnField.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_83Unit {

// Turns two check boxes into one exclusive choice, and that choice into a stored letter and a next
// page. The constructor builds and links the boxes, then calls FormShow to tick the one that the
// stored letter names. UserYesNo insists on a choice and sets the target page, while StoreControls
// writes the letter back.
constexpr int ManagedFundsPreviewPage = 2122;
constexpr int DirectEntryPage = 2123;
constexpr int NonResidentPage = 2002;
constexpr int Method2UnderWayField = 2668;
constexpr int MFDownloadedField = 3030;
constexpr int FMISLabelField = 170;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblVisionImpaired",
     .text = "Vision impaired users may require assistance with completing this section."},
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Which method do you wish to use?</bold>\n"
             "With Method 1 you enter the amounts of item 18 yourself. With Method 2 you enter the details of each "
             "asset or event and <@qarn> works out your capital gains or capital losses."},
    {.kind = TCtl::Check, .name = "chkMethod1", .text = "METHOD 1 - Direct data entry"},
    {.kind = TCtl::Check,
     .name = "chkMethod2",
     .text = "METHOD 2 - Use Qarn to calculate your capital gains or capital losses"},
};

} // namespace QnCGT_83Unit

class TQCGT_83 : public TQuestionScreen {
public:
    explicit TQCGT_83(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnCGT_83Unit::Controls);
        // The lookups must follow BuildForm, which creates the boxes. The lambdas below capture
        // these pointers by value.
        auto* method1 = Method1();
        auto* method2 = Method2();
        // The two boxes act as radio buttons.
        connect(method1, &QCheckBox::toggled, this, [method2](bool on) {
            // Clearing the other box fires its own toggled signal with false, which its handler
            // ignores, so the two do not chase each other. Unticking a box does not tick the
            // other, so both can be clear.
            if (on)
                method2->setChecked(false);
        });
        connect(method2, &QCheckBox::toggled, this, [method1](bool on) {
            if (on)
                method1->setChecked(false);
        });
        // Needs the boxes in place, so it comes after BuildForm. FormShow is registered as a
        // screen handler too and must stand being run more than once.
        FormShow(this);
    }

    void FormShow(QObject*)
    {
        using namespace QnCGT_83Unit;
        if (FieldChecked(FMISLabelField))
            CGTEventIsRelatedToFMIS()->AssignFalse();
        // Only the first letter counts. Any other value, such as N or an empty field, ticks
        // nothing and also clears nothing.
        const QString method = GetFieldStr(CGTMethodField);
        if (method.startsWith(QLatin1Char('D')))
            Method1()->setChecked(true);
        else if (method.startsWith(QLatin1Char('E')))
            Method2()->setChecked(true);
        Control<TTextLbl>("lblVisionImpaired")->setVisible(VisionImpairedActive);
    }

    void UserYesNo(QObject*)
    {
        using namespace QnCGT_83Unit;
        // Reset on entry so that a refusal from an earlier attempt does not persist once a method
        // has been ticked.
        ScreenValid = true;
        if (!Method1()->isChecked() && !Method2()->isChecked()) {
            MessageDlg(QStringLiteral("Select the method you wish to use."), mtError, mbOK, 0);
            ScreenValid = false;
            return;
        }
        if (Method1()->isChecked()) {
            SetFieldUnchecked(Method2UnderWayField);
            // Both conditions must hold for page 2122; if either fails, for example when field
            // 3030 is unchecked, Method 1 goes to 2123.
            SetTarget(IsAnyOptionOnScreen307Yes() && FieldChecked(MFDownloadedField) ? ManagedFundsPreviewPage
                                                                                      : DirectEntryPage);
        } else {
            // Method 2 leaves field 2668 as it stands; only the Method 1 branch clears it.
            SetTarget(NonResidentPage);
        }
    }

    // The boxes are bound to no field: every way off (Back too, without asking for a
    // choice) stores the method as it stands.
    void StoreControls(QObject*) { StoreMethod(); }

private:
    TTaxCheckBox* Method1() const { return Control<TTaxCheckBox>("chkMethod1"); }
    TTaxCheckBox* Method2() const { return Control<TTaxCheckBox>("chkMethod2"); }
    void StoreMethod()
    {
        // N records that neither box is ticked, as can happen on Back. FormShow matches it to no
        // method, so a newly built screen then opens with both boxes clear.
        SetFieldStr(CGTMethodField, Method1()->isChecked()   ? QStringLiteral("D")
                                    : Method2()->isChecked() ? QStringLiteral("E")
                                                             : QStringLiteral("N"));
    }
};

QARN_REGISTER_SCREEN(QnCGT_83, TQCGT_83, QARN_SCREEN_HANDLER(TQCGT_83, FormShow),
                     QARN_SCREEN_HANDLER(TQCGT_83, UserYesNo), QARN_SCREEN_HANDLER(TQCGT_83, StoreControls))
