// Page 2125: the kinds of capital gains events and assets that apply, the start of
// Method 2. Next walks the sections of the ticked kinds in the module's order; taking
// a kind that holds data off the list deletes that data after a confirmation, so the
// selection and the stored worksheets stay consistent.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "cgt/CGTEventData.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QScopedValueRollback>

#include <memory>

namespace QnCGTEventSelectionUnit {

// Checked each time the page is created and unchecked by StoreSelection when it stores an empty
// list, so it stays checked only while some kind is chosen.
constexpr int Method2UnderWayField = 2668;
// While this is checked, CheckValid lets Next through with nothing ticked. CheckValid unchecks it
// on every run, so the exemption covers one attempt.
constexpr int ChoicesPageUsedField = 3014;
constexpr int MFDeletedReviewField = 3038;
constexpr int ModuleNetGainField = 1578;

// RemoveReviewedLabels clears the review labels of these screens together, and this page's own
// class is one of them.
const char* const ReviewedScreens[] = {"TQCGT02_04",         "TQCGT_83",           "TQnCGTMFDownloaded",
                                       "TQnCGTNonResident", "TQCGTEventSelection", "TQCGT_01"};

const QString NothingSelected =
    QStringLiteral("Select the items you wish to complete.\r\n\r\nTo exit the CGT section, choose 'Exit capital gains "
                   "tax' from the Navigator.");
// The %s here and in DeleteSeveral is filled by QString::replace, not by a printf-style call, so a
// percent sign inside a caption does no harm.
const QString DeleteOne =
    QStringLiteral("You have already entered information for %s. \r\n\r\nAre you sure you wish to delete this information?");
const QString DeleteSeveral =
    QStringLiteral("You have already entered information for the following items.\r\n\r\n%s\r\n\r\nAre you sure you "
                   "wish to delete this information?");
// Stands for "no caption" in the answer of GetEventNameFromTagIfDataExists. EventBoxUnticked
// compares against it to decide whether to ask before deleting.
const QString NoData = QStringLiteral("NoData");

// The boxes are named after the kinds; their captions come from the kinds' table.
const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "Select the items that apply to you from the list below,  then select <T1>Next<.>."},
};
// Each kind from ceUnappliedLosses up needs a box here whose name equals CGTEventValueName(kind)
// to the letter. EventBoxes finds the boxes by that name, and the constructor uses every pointer
// it gets without a null test. The same names are what the selected and navigated lists hold.
const TControlDef Boxes[] = {
    {.kind = TCtl::Check, .name = "ceUnappliedLosses"},
    {.kind = TCtl::Text, .name = "lblSimple", .text = "<bold>Simple worksheets</bold>"},
    {.kind = TCtl::Check, .name = "ceSimpleWSShares"},
    {.kind = TCtl::Check, .name = "ceSimpleWSOtherAssetsOrEvents"},
    {.kind = TCtl::Text, .name = "lblOther", .text = "<bold>Other worksheets</bold>"},
    {.kind = TCtl::Check, .name = "ceShares"},
    {.kind = TCtl::Check, .name = "ceTrustDistOrManagedFundss"},
    {.kind = TCtl::Check, .name = "ceEffectingTrusts"},
    {.kind = TCtl::Check, .name = "ceRealEstate"},
    {.kind = TCtl::Check, .name = "ceDepreciatingAssets"},
    {.kind = TCtl::Check, .name = "cePersonalUseOrCollectables"},
    {.kind = TCtl::Check, .name = "ceFMIS"},
    {.kind = TCtl::Check, .name = "ceOtherAssets"},
    {.kind = TCtl::Check, .name = "ceCreationOfRights"},
    {.kind = TCtl::Check, .name = "ceOtherReceipts"},
    {.kind = TCtl::Check, .name = "ceManualCalculations"},
    {.kind = TCtl::Button, .name = "btnSelectAll", .text = "Select all"},
    {.kind = TCtl::Button, .name = "btnSelectNone", .text = "Select none"},
};

// GetTagValue: the kind's ordinal of a box name; 0 when it names none.
int GetTagValue(const QString& name)
{
    // The list starts at kind 0 so that a name's position in it equals the kind's ordinal.
    QStringList names;
    for (int kind = 0; kind < CGTEventCount; ++kind)
        names.append(CGTEventValueName(kind));
    // A negative result for an unknown name becomes 0, which GetEventNameFromTagIfDataExists
    // treats as no kind at all.
    return qMax(0, StringIndex(name, names, CGTEventCount - 1));
}

// Answers two questions at once: whether the kind holds data, and under which caption to name it
// in the deletion question.
QString GetEventNameFromTagIfDataExists(int kind, const QString& name)
{
    return kind > 0 && CGTEventHoldsData(kind) ? GetEventNameFromEventType(name) : NoData;
}

void RemoveReviewedLabels()
{
    for (const char* screen : ReviewedScreens)
        RemoveReviewLabelVisible(QLatin1String(screen));
}

} // namespace QnCGTEventSelectionUnit

// The ticks are the working copy of the selection; StoreSelection writes them as a list of kind
// names to CGTEventsSelectedField. ChildFormCreate restores them, StoreControls, UserYesNo and
// PrevClicked store them. Deleting worksheets does not wait for the store: it happens at once in
// EventBoxUnticked or btnSelectNoneClick, as soon as the user confirms.
class TQCGTEventSelection : public TQuestionScreen {
public:
    explicit TQCGTEventSelection(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGTEventSelectionUnit;
        BuildForm(Intro);
        BuildForm(Boxes);
        // The toggled signal is handled inside setChecked itself, so code that unticks a box also
        // runs EventBoxUnticked unless fQuiet is set. Ticking a box has no side effect.
        for (TTaxCheckBox* box : EventBoxes()) {
            box->setText(GetEventNameFromEventType(box->objectName()));
            connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
                if (!on && !fQuiet)
                    EventBoxUnticked(box);
            });
        }
        OnClick("btnSelectAll", [this] { btnSelectAllClick(); });
        OnClick("btnSelectNone", [this] { btnSelectNoneClick(); });
    }

    void ChildFormCreate(QObject*)
    {
        using namespace QnCGTEventSelectionUnit;
        SetFieldChecked(Method2UnderWayField);
        const QScopedValueRollback quiet(fQuiet, true);
        // A box is ticked when its name is in either list, so a kind whose worksheets were visited
        // shows ticked even if the stored selection lacks it.
        for (int field : {CGTEventsSelectedField, CGTEventsNavigatedField})
            if (const QStringList* names = GetFieldLst(field))
                for (TTaxCheckBox* box : EventBoxes())
                    if (names->contains(box->objectName()))
                        box->setChecked(true);
        // Taken after the ticks are restored. Taken before, it would be empty, and an untouched
        // page would look changed to StoreControls.
        fShownNames = TickedNames();
        fSelectionStored = false;
    }

    // The store step, by every way off and every save: the kinds as ticked.
    void StoreControls(QObject*)
    {
        const QStringList names = TickedNames();
        // An untouched page writes nothing. After a first store the comparison with fShownNames no
        // longer suffices: if the page showed two kinds, one was unticked and stored, and is then
        // ticked again, the names equal fShownNames while the stored list still has one.
        if (names == fShownNames && !fSelectionStored)
            return;
        fSelectionStored = true;
        const QStringList* stored = GetFieldLst(CGTEventsSelectedField);
        if (!stored || *stored != names)
            StoreSelection();
    }

    // Only a forward move is held to having a selection; Back may leave with nothing ticked.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnCGTEventSelectionUnit;
        if (LeavingForward() && TickedNames().isEmpty() && !FieldChecked(ChoicesPageUsedField))
            RefuseLeave(NothingSelected);
        SetFieldUnchecked(ChoicesPageUsedField);
    }

    void UserYesNo(QObject*)
    {
        // Stored before the next screen is requested, so that the field already holds the present
        // ticks at that point.
        StoreSelection();
        if (!LeavingByBack())
            GotoNextScreenAfterCurrentEvent(ceSelectionScreen);
    }

    void PrevClicked(QObject*) { StoreSelection(); }

private:
    // The boxes come in the order of the kinds, not in the order they were ticked. TickedNames
    // inherits that order, which lets StoreControls compare whole lists with a plain equality
    // test.
    QList<TTaxCheckBox*> EventBoxes() const
    {
        QList<TTaxCheckBox*> boxes;
        for (int kind = ceUnappliedLosses; kind < CGTEventCount; ++kind)
            boxes.append(findChild<TTaxCheckBox*>(CGTEventValueName(kind)));
        return boxes;
    }

    QStringList TickedNames() const
    {
        QStringList names;
        for (TTaxCheckBox* box : EventBoxes())
            if (box->isChecked())
                names.append(box->objectName());
        return names;
    }

    void StoreSelection()
    {
        auto list = std::make_unique<QStringList>(TickedNames());
        // Read before the list is handed over, because after SetFieldLst succeeds the list is no
        // longer this method's to use.
        const bool none = list->isEmpty();
        // A true result means the store has taken the pointer, so it is released here; on false
        // the unique_ptr deletes the list.
        if (SetFieldLst(CGTEventsSelectedField, list.get()))
            list.release();
        if (none)
            SetFieldUnchecked(QnCGTEventSelectionUnit::Method2UnderWayField);
    }

    void RemoveReviewStrip()
    {
        QnCGTEventSelectionUnit::RemoveReviewedLabels();
        SetDefaultReviewLabelVisibility(false);
        RefreshChildForm();
    }

    // The box is already unticked when this runs. Answering No therefore has to tick it again, and
    // returns before anything is deleted or any field cleared.
    void EventBoxUnticked(TTaxCheckBox* box)
    {
        using namespace QnCGTEventSelectionUnit;
        const QString name = box->objectName();
        const int kind = GetTagValue(name);
        const QString caption = GetEventNameFromTagIfDataExists(kind, name);
        if (caption != NoData) {
            if (MessageDlg(QString(DeleteOne).replace(QLatin1String("%s"), caption), mtWarning, mbYes | mbNo, 0) !=
                mrYes) {
                const QScopedValueRollback quiet(fQuiet, true);
                box->setChecked(true);
                return;
            }
            ClearEventdata(kind);
            DeleteFromCGTEventNavigated(name);
            // Tested after the kind's data is cleared, so the earn-out schedule goes only when no
            // active asset remains among the other kinds.
            if (!CheckCGTHasActiveAsset())
                ClearEarnoutSchedule();
            if (kind == ceTrustDistOrManagedFundss)
                RemoveReviewStrip();
        } else {
            // No question is needed without data, but the name must still leave the navigated
            // list, or ChildFormCreate would tick the box again.
            DeleteFromCGTEventNavigated(name);
        }
        ClearField(MFDeletedReviewField);
    }

    void btnSelectAllClick()
    {
        for (TTaxCheckBox* box : EventBoxes())
            box->setChecked(true);
    }

    // Kinds without data are unticked in the first pass, before the question. With three ticked
    // and two holding data, the third is unticked at once, and answering No leaves the other two
    // ticked with their data.
    void btnSelectNoneClick()
    {
        using namespace QnCGTEventSelectionUnit;
        QList<TTaxCheckBox*> noted;
        QStringList captions;
        for (TTaxCheckBox* box : EventBoxes()) {
            const int kind = GetTagValue(box->objectName());
            if (box->isChecked() && CGTEventHoldsData(kind)) {
                noted.append(box);
                captions.append(GetEventNameFromEventType(box->objectName()));
            } else {
                box->setChecked(false);
            }
        }
        if (noted.isEmpty())
            return;
        if (MessageDlg(QString(DeleteSeveral).replace(QLatin1String("%s"), captions.join(QStringLiteral("\r\n"))),
                       mtWarning, mbYes | mbNo, 0) != mrYes)
            return;
        // The data goes before the ticks. Each setChecked(false) below runs EventBoxUnticked,
        // which would ask its own question for a kind that still holds data; that call also takes
        // the name off the navigated list.
        for (TTaxCheckBox* box : noted)
            ClearEventdata(GetTagValue(box->objectName()));
        ClearEarnoutSchedule();
        ClearField(ModuleNetGainField);
        RemoveReviewStrip();
        for (TTaxCheckBox* box : noted)
            box->setChecked(false);
    }

    // True while the page itself sets boxes, so that EventBoxUnticked answers the user's clicks
    // and not the page's own changes. QScopedValueRollback restores it on every way out.
    bool fQuiet = false;
    // The kinds ticked when the page showed, and whether a store step wrote them since.
    QStringList fShownNames;
    bool fSelectionStored = false;
};

QARN_REGISTER_SCREEN(QnCGTEventSelection, TQCGTEventSelection,
                     QARN_SCREEN_HANDLER(TQCGTEventSelection, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQCGTEventSelection, CheckValid),
                     QARN_SCREEN_HANDLER(TQCGTEventSelection, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGTEventSelection, PrevClicked),
                     QARN_SCREEN_HANDLER(TQCGTEventSelection, StoreControls))
