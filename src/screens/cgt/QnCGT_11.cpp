// Section 2 of an asset section, the calculated or adjusted cost base, shown on seven
// pages. The page's own section decides the worksheet it opens, so Back across
// sections never opens another kind's worksheet. The indexed cost base (1A) is open only
// where indexation can apply: an acquisition before 21 September 1999 (or on that day
// before 11.45am).
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "cgt/CGTAssetChecks.h"
#include "screens/cgt/SectionScreen.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QScopedValueRollback>

namespace QnCGT_11Unit {

constexpr int AssetTypeField = 714;
constexpr int AcquiredField = 726;
// Ticked, this field lets an acquisition on 21/09/1999 itself count for indexation.
constexpr int AcquiredNotAfter1145Field = 728;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblBanner", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<bold>Calculated/adjusted cost base</bold>\n"
             "Complete this section only when the cost base has already been calculated or adjusted, for example for "
             "an asset you inherited or one whose gain was deferred by an earlier rollover."},
    {.kind = TCtl::Edit,
     .name = "EffectiveDateEdit",
     .tag = 729,
     .field = dtSmallStr,
     .text = "Date of the cost base calculation",
     .numeric = ntDate},
    {.kind = TCtl::Edit,
     .name = "DateofRolloverEdit",
     .tag = 730,
     .field = dtSmallStr,
     .text = "Date the original asset was acquired (rollover only)",
     .numeric = ntDate},
    {.kind = TCtl::Text,
     .name = "lbl1145",
     .text = "If the original asset was acquired on 21 September 1999, was it acquired after 11.45am legal time in "
             "the ACT?"},
    {.kind = TCtl::Check, .name = "PreLegalYesCheckBox", .tag = 732, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "PreLegalNoCheckBox", .tag = 733, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Edit,
     .name = "AssetIndCostBaseEdit",
     .tag = 734,
     .field = dtCurrency,
     .text = "1A Indexed cost base",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "AssetDisCostBaseEdit",
     .tag = 735,
     .field = dtCurrency,
     .text = "1B Non-indexed cost base",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "AssetRedCostBaseEdit",
     .tag = 736,
     .field = dtCurrency,
     .text = "1C Reduced cost base",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
};

} // namespace QnCGT_11Unit

// Two dates can open 1A: the asset's own acquisition, read from the worksheet in FormShow, and the
// original asset's acquisition, typed here for a rollover. The typed date has the last word while
// the user edits it, and the 11.45am boxes settle it when that date is 21/09/1999.
class TQCGT_11 : public TQuestionScreen {
public:
    explicit TQCGT_11(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnCGT_11Unit::Controls);
        // FormShow opens 1A but does not close it, so this starting state is what keeps it shut
        // when neither date qualifies.
        Indexed()->setEnabled(false);
        // The date box is followed in three ways. A text change, by key or by code, updates the
        // boxes and may open 1A; a key release tests the unfinished text without blanking an
        // amount; leaving the box tests the finished date and may blank 1A.
        connect(Rollover(), &QLineEdit::textChanged, this, [this] { DateofRolloverEditExit(); });
        Rollover()->OnKeyUp = [this](QObject*, int&, QChar&, Qt::KeyboardModifiers) { DateofRolloverEditKeyUp(); };
        Rollover()->OnExit = [this](QObject*) {
            DateofRolloverEditExit();
            CheckOriginalAssetAcquiredDate(Rollover(), true);
        };
        // Only a user's click raises clicked, so each handler can untick the other box without
        // setting that box's handler off.
        connect(YesBox(), &QCheckBox::clicked, this, [this] { PreLegalYesCheckBoxClick(); });
        connect(NoBox(), &QCheckBox::clicked, this, [this] { PreLegalNoCheckBoxClick(); });
    }

    void FormCreate(QObject*)
    {
        fInRollover = false;
        fKind = OpenSectionWorksheet(Control<TTextLbl>("lblBanner"));
        if (VisionImpairedActive)
            DateofRolloverEditExit();
    }

    void FormShow(QObject*)
    {
        using namespace QnCGT_11Unit;
        // Worked out afresh at each show and kept, because CheckOriginalAssetAcquiredDate falls
        // back on it when the rollover box holds no readable date.
        fAcquisitionIndexation = false;
        if (const auto acquired = CGTDate(GetFieldStr(AcquiredField))) {
            // An acquisition on 20/09/1999 opens 1A by its date alone. One on 21/09/1999 is not
            // before the day, so it needs the field ticked.
            if (*acquired < IndexationDay() || FieldChecked(AcquiredNotAfter1145Field)) {
                Indexed()->setEnabled(true);
                fAcquisitionIndexation = true;
            }
        }
        // The original asset's date is tested in the same way, with the No box standing for "not
        // after 11.45am". Either date is enough to open 1A.
        if (const auto original = CGTDate(Rollover()->text()))
            if (*original < IndexationDay() || NoBox()->isChecked())
                Indexed()->setEnabled(true);
        // This has to follow both tests: an amount held from earlier is blanked only once it is
        // known that neither date opened the box.
        if (!Indexed()->isEnabled())
            Indexed()->clear();
        ShowRegisteredAssetName(Control<TTextLbl>("lblAssetName"));
        SetBoxesByRolloverDate();
    }

    void UserYesNo(QObject*) { SetTarget(NextScreen); }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnCGT_11Unit;
        // The handler is set before the early return, so it is in place even when the checks are
        // skipped.
        SetYesNoHandler(&TQCGT_11::UserYesNo);
        // The checks run only on the way forward and only for a worksheet with a title, so a user
        // can go back from a half-filled page.
        if (!LeavingForward() || GetFieldStr(WorksheetTitleField).isEmpty())
            return;
        TCostBaseInput input;
        input.assetType = GetFieldStr(AssetTypeField);
        input.acquired = GetFieldStr(AcquiredField);
        input.effective = Control<TTaxEdit>("EffectiveDateEdit")->text();
        input.original = Rollover()->text();
        // Yes answers "was it acquired after 11.45am", so it maps to after1145 and No to
        // notAfter1145. With both unticked both flags are false, and the question is unanswered.
        input.after1145 = YesBox()->isChecked();
        input.notAfter1145 = NoBox()->isChecked();
        input.indexed = Indexed()->NumValue();
        input.nonIndexed = NonIndexed()->NumValue();
        input.reduced = Control<TTaxEdit>("AssetRedCostBaseEdit")->NumValue();
        const auto problem = CheckCostBase(input);
        if (!problem)
            return;
        QWidget* focus = nullptr;
        // There is no default case: a value added to TCostBaseFocus needs a case here, or
        // RefuseLeave is given a null widget.
        switch (problem->focus) {
        case TCostBaseFocus::IndexedOrNot:
            // A disabled box cannot take the focus, so while 1A is closed the user is sent to 1B.
            focus = Indexed()->isEnabled() ? static_cast<QWidget*>(Indexed()) : NonIndexed();
            break;
        case TCostBaseFocus::NonIndexed:
            focus = NonIndexed();
            break;
        case TCostBaseFocus::YesBox:
            focus = YesBox();
            break;
        case TCostBaseFocus::Original:
            focus = Rollover();
            break;
        case TCostBaseFocus::Reduced:
            focus = Control<TTaxEdit>("AssetRedCostBaseEdit");
            break;
        case TCostBaseFocus::Effective:
            focus = Control<TTaxEdit>("EffectiveDateEdit");
            break;
        }
        RefuseLeave(problem->message, focus);
    }

private:
    TTaxEdit* Indexed() const { return Control<TTaxEdit>("AssetIndCostBaseEdit"); }
    TTaxEdit* NonIndexed() const { return Control<TTaxEdit>("AssetDisCostBaseEdit"); }
    TTaxEdit* Rollover() const { return Control<TTaxEdit>("DateofRolloverEdit"); }
    TTaxCheckBox* YesBox() const { return Control<TTaxCheckBox>("PreLegalYesCheckBox"); }
    TTaxCheckBox* NoBox() const { return Control<TTaxCheckBox>("PreLegalNoCheckBox"); }

    void Close1A()
    {
        Indexed()->clear();
        Indexed()->setEnabled(false);
    }

    // While the date is typed, 1A is only closed: "210919" on the way to 21/09/1990 reads
    // as 2019, and must not cost the user the amount typed into 1A. The date left in the
    // box is whole: one that rules indexation out blanks 1A.
    void Rule1AOut(bool whole)
    {
        if (whole)
            Close1A();
        else
            Indexed()->setEnabled(false);
    }

    // The 11.45am question applies only to an original acquisition on 21/09/1999.
    void SetBoxesByRolloverDate()
    {
        // An empty or unreadable date gives no value and counts as not being the day, so the boxes
        // are then unticked and disabled.
        const auto original = CGTDate(Rollover()->text());
        const bool onTheDay = original && *original == IndexationDay();
        YesBox()->setEnabled(onTheDay);
        NoBox()->setEnabled(onTheDay);
        if (!onTheDay) {
            YesBox()->setChecked(false);
            NoBox()->setChecked(false);
        }
    }

    void DateofRolloverEditExit()
    {
        // The flag turns away a nested call while one is running. The guard below puts the old
        // value back on every way out, so no return can leave the handler switched off.
        if (fInRollover)
            return;
        const QScopedValueRollback guard(fInRollover, true);
        // This step only opens 1A. Closing it is left to CheckOriginalAssetAcquiredDate, which
        // knows whether the date is finished.
        if (const auto original = CGTDate(Rollover()->text()); original && *original < IndexationDay())
            Indexed()->setEnabled(true);
        SetBoxesByRolloverDate();
    }

    void DateofRolloverEditKeyUp()
    {
        CheckOriginalAssetAcquiredDate(Rollover(), false);
        // The text changes on the key press, before the release, so the state set here is the one
        // that stands while typing. It enables or disables the boxes and leaves their ticks alone.
        const bool onTheDay = IsIndexationDayTyped(Rollover()->text());
        YesBox()->setEnabled(onTheDay);
        NoBox()->setEnabled(onTheDay);
    }

    // Decides 1A from the rollover date; whole tells whether the text is finished, and so whether
    // closing may also blank the amount.
    void CheckOriginalAssetAcquiredDate(TTaxEdit* edit, bool whole)
    {
        if (const auto date = CGTTypedDate(edit->text())) {
            // For example, 22/09/1999 rules indexation out, 21/09/1999 does so only with Yes
            // ticked, and 20/09/1999 opens 1A. A later date closes 1A even when the asset's own
            // acquisition would have allowed it.
            if (*date > IndexationDay() || (*date == IndexationDay() && YesBox()->isChecked()))
                Rule1AOut(whole);
            else
                Indexed()->setEnabled(true);
        } else if (fAcquisitionIndexation) {
            // With no readable rollover date the asset's own acquisition decides, as found by
            // FormShow.
            Indexed()->setEnabled(true);
        } else {
            Rule1AOut(whole);
        }
    }

    void PreLegalYesCheckBoxClick()
    {
        // Yes places the acquisition after 11.45am, so indexation is out and the amount in 1A is
        // blanked at once, not merely locked.
        if (YesBox()->isChecked()) {
            NoBox()->setChecked(false);
            Close1A();
        }
    }

    void PreLegalNoCheckBoxClick()
    {
        // No places it before the cut-off, so 1A opens again; an amount blanked earlier by Yes
        // does not come back.
        if (NoBox()->isChecked()) {
            YesBox()->setChecked(false);
            Indexed()->setEnabled(true);
        }
    }

    int fKind = 0;
    // True when the asset's own acquisition allows indexation. FormShow must have run before it is
    // relied on.
    bool fAcquisitionIndexation = false;
    bool fInRollover = false;
};

QARN_REGISTER_SCREEN(QnCGT_11, TQCGT_11, QARN_SCREEN_HANDLER(TQCGT_11, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_11, FormShow), QARN_SCREEN_HANDLER(TQCGT_11, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_11, CheckValid))
