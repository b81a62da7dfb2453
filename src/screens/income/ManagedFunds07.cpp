// Page 307: the three capital gains conditions of the managed funds section, each a
// Yes/No pair that must be answered before Next. Any Yes means the statements' capital
// gains belong at item 18; leaving the page tidies entered zeros, asks before deleting
// amounts that can no longer stay and tells the user what to review at item 18.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxButton.h"
#include "calc/CalcItem13.h"
#include "core/CGTManagedFundRows.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ItemPredicates.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "validation/ValidationDriver.h"

#include <QtWidgets/QPushButton>

namespace ManagedFunds07Unit {

// Worksheet kind 799 holds one sheet per statement. 716 and 717 are read per statement through the
// worksheet store, whereas 2991, 2992 and 3029 are read as single fields in CheckValid.
constexpr int StatementKind = 799;
constexpr int NetGainField = 716;
constexpr int TotalGainField = 717;
constexpr int NetGainTotalField = 726;
constexpr int TotalGainTotalField = 727;
constexpr int ReviewItem18Flag = 3038;
constexpr int ItemNetGain = 2991;
constexpr int ItemCurrentGains = 2992;
constexpr int ManagedFundRowsTotal = 3029;
constexpr int StatementPage = 302;
constexpr int UnableHelp = 9272;

// CheckValid carries out both outcomes described here: Yes clears the gains and runs the prefill
// into item 18, No keeps the amounts and the page. Keep the wording and that branch in step.
const QString DeleteQuestion = QStringLiteral(
    "Capital gains data exists for this item.\n\nAre you sure you want to delete it?\n\nIf you select 'Yes' all "
    "capital gains data entered in this item will be lost and you will need to enter your capital gains at item 18 – "
    "Capital gains before lodging. If you have pre-filled data relating to capital gains from managed funds, that "
    "data will be pre-filled into item 18 – Capital gains. You are required to review this information before "
    "lodgment.\n\nIf you select ‘No’ you will remain on this screen, and all capital gains data in this item will "
    "remain.");
const QString ReviewItem18 = QStringLiteral(
    "If 'Net capital gains' and 'Current year capital gains' information has been entered in item 18 - Capital gains, "
    "you are required to review this information before lodgment.");
const QString UnableWarning = QStringLiteral(
    "You are unable to use this section to enter your capital gains information as you do not satisfy all of the "
    "conditions. You can enter net capital gains and current year capital gains in item 18 - Capital gains.\n"
    "If you have pre-filled data relating to capital gains from managed funds, that data will be pre-filled into item "
    "18 – Capital gains. You are required to review this information before lodgment.");

const TControlDef Heading[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>Did any of the following apply to you?<.>"},
};
// Yes and No have a field each (2354 and 2357 here) rather than sharing one, so a pair can also be
// stored with neither ticked, which is the unanswered state that keeps Next disabled.
const TControlDef Pair1[] = {
    {.kind = TCtl::Text, .name = "lblQuestion1", .text = "Did you have prior year or current year capital losses?"},
    {.kind = TCtl::Check, .name = "YesCheckBox1", .tag = 2354, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "NoCheckBox1", .tag = 2357, .field = dtCheckBox, .text = "No"},
};
const TControlDef Pair2[] = {
    {.kind = TCtl::Text, .name = "lblQuestion2", .text = "Did your total current year net capital gains exceed $10,000?"},
    {.kind = TCtl::Check, .name = "YesCheckBox2", .tag = 2355, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "NoCheckBox2", .tag = 2358, .field = dtCheckBox, .text = "No"},
};
const TControlDef Pair3[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion3",
     .text = "Were you a foreign or temporary resident, or an Australian resident with \na period of non residency "
             "after 8 May 2012 and you have a discount capital gain?"},
    {.kind = TCtl::Check, .name = "YesCheckBox3", .tag = 2356, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "NoCheckBox3", .tag = 2359, .field = dtCheckBox, .text = "No"},
};
const TControlDef Note[] = {
    {.kind = TCtl::Text,
     .name = "lblNote",
     .text = "If you answer Yes to any question, this section cannot take the capital gains amounts of your "
             "statements: show them at item 18 - Capital gains instead. Downloaded capital gains data of managed "
             "funds is pre-filled into item 18 and must be reviewed before you lodge.",
     .box = tlkAttention},
};

// These names must match the .name entries in Pair1 to Pair3, Yes first. The constructor uses them
// to connect the boxes and EnableNext to test the answers; a name that finds no box leaves Next
// disabled for good.
const char* const Pairs[][2] = {{"YesCheckBox1", "NoCheckBox1"}, {"YesCheckBox2", "NoCheckBox2"}, {"YesCheckBox3", "NoCheckBox3"}};

// A statement's capital gains count as present.
bool GainsPresent(int index, bool anyYes)
{
    // The total always counts, the net amount only once some answer is Yes. With net 500 and no
    // total, the result is false while no answer is Yes and true after one; a total of 800 gives
    // true either way. A missing value is not a double and does not count, nor does one that
    // merely equals EnteredZero.
    QVariant net, total;
    GetWorkSheetSingletonAttribute(StatementKind, index, NetGainField, net);
    GetWorkSheetSingletonAttribute(StatementKind, index, TotalGainField, total);
    const auto above = [](const QVariant& v) { return v.typeId() == QMetaType::Double && v.toDouble() > EnteredZero; };
    return (anyYes && above(net)) || above(total);
}

// A blank field is not an entered zero, because its value is not a double. The tolerance avoids an
// exact comparison of floating point values.
bool IsEnteredZero(const QVariant& value)
{
    return value.typeId() == QMetaType::Double && qAbs(value.toDouble() - EnteredZero) < 1e-9;
}

// Opens statement number, runs the change over its fields and stores it again.
void ChangeStatement(int number, const std::function<void()>& change)
{
    // The guard is declared first so that it covers the whole load, change and store. The change
    // works on the loaded fields, so without the final store it would not reach the worksheet.
    // Numbers start at 1 here, while the attribute reads above count from 0.
    TScratchFieldsGuard guard;
    LoadWorksheet(StatementKind, number);
    change();
    StoreWorksheet(StatementKind, number, false);
}

} // namespace ManagedFunds07Unit

class TQManagedFunds07 : public TQuestionScreen {
public:
    // The build calls run in the order the rows appear on the page. The boxes are connected last
    // because Control looks them up by name, so they must exist by then.
    explicit TQManagedFunds07(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace ManagedFunds07Unit;
        BuildForm(Heading);
        for (std::span<const TControlDef> pair : {std::span<const TControlDef>(Pair1), std::span<const TControlDef>(Pair2),
                                                  std::span<const TControlDef>(Pair3)}) {
            // Each pair has a parent of its own: checking one box unchecks its partner only.
            auto* panel = new QWidget(this);
            BuildInto(panel, pair);
            AddFullWidthRow(panel);
        }
        BuildForm(Note);
        for (const auto& pair : Pairs)
            for (const char* name : pair)
                if (auto* box = Control<TTaxCheckBox>(name))
                    connect(box, &QCheckBox::toggled, this, [this, box] { CheckboxClick(box); });
    }

    // Both show handlers recompute Next, so the button matches the boxes even when showing the
    // page toggles none of them.
    void AfterFormShow(QObject*) { EnableNext(); }
    void FormShow(QObject*) { EnableNext(); }

    void CheckboxClick(QObject* box)
    {
        // The toggled signal also fires when a box is cleared. Acting on ticks alone keeps the
        // clearing of a partner from being treated as a new answer; Next is still recomputed
        // either way.
        if (auto* check = qobject_cast<QCheckBox*>(box); check && check->isChecked())
            CheckYesNoCheckBoxes(box, false);
        EnableNext();
    }

    // The sender is not examined: whichever button leads here, the target is the statement page.
    void UserYesNo(QObject*)
    {
        if (GetMFDeletedFromCGReviewFlagStatus())
            SetFieldChecked(ManagedFunds07Unit::ReviewItem18Flag);
        SetTarget(ManagedFunds07Unit::StatementPage);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace ManagedFunds07Unit;
        ScreenValid = true;
        // The answers go from the controls into the fields first, since the predicates and reads
        // below are given no controls to look at.
        if (TInterviewForm* host = Host())
            host->UpdateTaxFieldsFromForm();
        const bool anyYes = IsAnyOptionOnScreen307Yes();
        const int count = WorkSheetRecCount(StatementKind);
        // Entered zeros: only the amount that holds exactly the entered zero goes.
        for (int index = 0; index < count; ++index) {
            // A statement whose amounts are no more than entered zeros is skipped and keeps them.
            // With net at the entered zero and total 800, the net field is cleared and the total
            // stays.
            if (!GainsPresent(index, anyYes))
                continue;
            QVariant net, total;
            GetWorkSheetSingletonAttribute(StatementKind, index, NetGainField, net);
            GetWorkSheetSingletonAttribute(StatementKind, index, TotalGainField, total);
            if (IsEnteredZero(net) || IsEnteredZero(total))
                ChangeStatement(index + 1, [&] {
                    if (IsEnteredZero(net))
                        ClearField(NetGainField);
                    if (IsEnteredZero(total))
                        ClearField(TotalGainField);
                });
        }
        // Presence is worked out again from the stored statements after the tidying, and the loop
        // stops at the first hit.
        bool present = false;
        for (int index = 0; index < count && !present; ++index)
            present = GainsPresent(index, anyYes);
        if (anyYes && present) {
            // Any result other than mrYes counts as a refusal. Entered zeros cleared above stay
            // cleared even then, because they are already stored.
            if (qarnMessageDlg(DeleteQuestion, mtWarning, mbYesNo, 0, QarnCaption) == mrYes) {
                // Every statement is cleared, including those without gains, and the two total
                // fields go with the share amounts so that no total outlives its share.
                for (int number = 1; number <= count; ++number)
                    ChangeStatement(number, [] {
                        for (int field : {NetGainField, NetGainTotalField, TotalGainField, TotalGainTotalField})
                            ClearField(field);
                    });
                // The order matters: the old prefilled rows go before new ones are filled in, and
                // the recalculation comes last so that it sees the finished state.
                DeletePrefilledCGTMFRecs();
                PrefillCGTDataInCGTItem();
                CalculateManagedFunds();
            } else {
                ScreenValid = false;
            }
            return;
        }
        // The net gain at the item counts only when all answers are No; the other two amounts
        // count whatever the answers. With one Yes, a net gain of 500 and the other two at 0,
        // control passes to the warning below. Neither message changes ScreenValid, so the page
        // can still be left.
        if ((AreAllOptionsOnScreen307No() && GetFieldVal(ItemNetGain) > 0) || GetFieldVal(ItemCurrentGains) > 0 ||
            GetFieldVal(ManagedFundRowsTotal) > 0) {
            qarnMessageDlg(ReviewItem18, mtInformation, mbOK, 0, QarnCaption);
        } else if (anyYes) {
            qarnMessageDlg(UnableWarning, mtWarning, mbOK | mbHelp, UnableHelp, QStringLiteral("Warning"));
        }
    }

private:
    void EnableNext()
    {
        bool answered = true;
        for (const auto& pair : ManagedFunds07Unit::Pairs) {
            auto* yes = Control<QCheckBox>(pair[0]);
            auto* no = Control<QCheckBox>(pair[1]);
            // A box that cannot be found counts as unanswered, so the pair holds Next back.
            answered = answered && yes && no && (yes->isChecked() || no->isChecked());
        }
        if (TInterviewForm* host = Host(); host && host->btnNext)
            host->btnNext->setEnabled(answered);
    }
};

// CheckboxClick is absent from this list because the constructor connects it directly to the
// boxes.
QARN_REGISTER_SCREEN(ManagedFunds07, TQManagedFunds07, QARN_SCREEN_HANDLER(TQManagedFunds07, FormShow),
                     QARN_SCREEN_HANDLER(TQManagedFunds07, AfterFormShow),
                     QARN_SCREEN_HANDLER(TQManagedFunds07, UserYesNo), QARN_SCREEN_HANDLER(TQManagedFunds07, CheckValid))
