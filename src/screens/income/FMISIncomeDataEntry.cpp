// Page 3002: one worksheet per forestry interest: its description, the participation
// type and the CGT answers that decide which amounts the next page asks.
#include "screens/common/QuestionScreen.h"
#include "screens/income/FMISScreens.h"

#include "Morvik/QarnComboBox.h"
#include "calc/uFMIS.h"
#include "core/Globals.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace FMISIncomeDataEntryUnit {
// The participation type chooses between these two pages; without one, the page after them is
// taken directly.
constexpr int InitialPage = 3003;
constexpr int SubsequentPage = 3004;
const TControlDef Controls[] = {
    {.kind = TCtl::Edit,
     .name = "NameOfFundTaxEdit",
     .tag = 710,
     .field = dtString,
     .text = "Enter a description of the forestry managed investment scheme interest (Not sent to us)",
     .validChars = "A..Z,a..z,0..9, ,&,',/,-,(,)",
     .maxLength = 50},
    {.kind = TCtl::Combo,
     .name = "ParticipantTypeComboBox",
     .tag = 711,
     .field = dtString,
     .text = "Select your participation type in this interest"},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "<bold>Regarding this forestry interest:</bold>"},
    {.kind = TCtl::Combo, .name = "CGTEventOccurredComboBox", .tag = 712, .field = dtString,
     .text = "Did a CGT event occur?"},
    {.kind = TCtl::Combo, .name = "InterestHeldComboBox", .tag = 713, .field = dtString,
     .text = "If so, do you still hold this interest?"},
};
} // namespace FMISIncomeDataEntryUnit

// The first of two pages that share one worksheet. The answers given here are read by pages 3003
// and 3004 as fields 711 to 713, and the worksheet's number is left with the host so that the next
// page can open it again.
class TQFMISIncomeDataEntry : public TQuestionScreen {
public:
    explicit TQFMISIncomeDataEntry(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(FMISIncomeDataEntryUnit::Controls);
        InitialiseCombobox(Type(), FMISParticipantTypes);
        InitialiseCombobox(CGT(), FMISYesNoTexts);
        InitialiseCombobox(Held(), FMISYesNoTexts);
        // Connected after the lists are filled, so that filling them does not set off the handler
        // while the form is still being built.
        connect(CGT(), &QComboBox::currentIndexChanged, this, [this] { CGTEventOccurredComboBoxChange(); });
    }

    void ChildFormCreate(QObject*)
    {
        if (VisionImpairedActive)
            SetAllowTabOrderChange(false);
        if (Host())
            Host()->PrepareWorksheet(int16_t(FMISWorksheetKind));
    }

    // The signal reports changes only. Running the handler on show brings the second CGT question
    // into line with an answer that is already there.
    void FormShow(QObject*) { CGTEventOccurredComboBoxChange(); }

    void UserYesNo(QObject*)
    {
        using namespace FMISIncomeDataEntryUnit;
        // Has to be noted before the page changes: pages 3003 and 3004 open their worksheet
        // through OpenFMISWorksheetLeftFrom.
        if (Host())
            Host()->WorksheetLeftFrom = Host()->GetLoadedWorksheetNumber();
        // Compared as text with the same table that filled the list, entry 0 being the initial and
        // entry 1 the subsequent participant. No selection matches neither and goes to the summary
        // of interests, which can happen because CheckValid lets a page without a description
        // through.
        const QString type = Type()->Text();
        if (type == QLatin1String(FMISParticipantTypes[0]))
            SetTarget(InitialPage);
        else if (type == QLatin1String(FMISParticipantTypes[1]))
            SetTarget(SubsequentPage);
        else
            SetTarget(FMISAnotherInterestPage);
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        const bool described = !Description()->text().trimmed().isEmpty();
        // Complete here means a type is chosen and a CGT event is confirmed. Without a
        // description, a chosen type with a CGT answer of Yes is refused, while the same type with
        // No passes.
        const bool complete = Type()->ItemIndex() >= 0 && IsYesText(CGT()->Text());
        if (!described && complete)
            return RefuseLeave(QStringLiteral("You must enter a description for this interest."), Description());
        // From here on a description is present. Without one the remaining questions are not
        // insisted on, so a page opened by mistake can be left.
        if (!described)
            return;
        if (Type()->Text().isEmpty())
            return Refuse(Type(), QStringLiteral("You must select a participant type for this interest."));
        if (CGT()->Text().isEmpty())
            return Refuse(CGT(), QStringLiteral("You must specify whether a CGT event occurred for this interest."));
        // The list is enabled or disabled by the CGT answer, so being enabled stands for "an event
        // occurred". After a No it is disabled and its emptiness is accepted.
        if (Held()->isEnabled() && Held()->Text().isEmpty())
            Refuse(Held(), QStringLiteral("As you have indicated that a CGT event occurred, you must specify whether "
                                          "you still hold this interest."));
    }

private:
    TTaxEdit* Description() const { return Control<TTaxEdit>("NameOfFundTaxEdit"); }
    TQarnComboBox* Type() const { return Control<TQarnComboBox>("ParticipantTypeComboBox"); }
    TQarnComboBox* CGT() const { return Control<TQarnComboBox>("CGTEventOccurredComboBox"); }
    TQarnComboBox* Held() const { return Control<TQarnComboBox>("InterestHeldComboBox"); }

    // Takes the selection off the list before the refusal, so the user returns to a list with
    // nothing chosen. On the CGT list this may run the change handler, which does nothing when no
    // item is selected.
    void Refuse(TQarnComboBox* list, const QString& message)
    {
        list->SetItemIndex(-1);
        RefuseLeave(message, list);
    }

    // Three cases: No empties and disables the second question, Yes enables it, and no selection
    // leaves it as it is.
    void CGTEventOccurredComboBoxChange()
    {
        const QString answer = CGT()->Text();
        if (CGT()->ItemIndex() >= 0 && !IsYesText(answer)) {
            // The old answer is removed as well as locked. Page 3004 decides from field 713 alone
            // whether to show its "still hold" section, so a leftover Yes would count there even
            // after a No to the CGT event.
            Held()->SetItemIndex(-1);
            Held()->SetText(QString());
            Held()->setEnabled(false);
        } else if (IsYesText(answer)) {
            Held()->setEnabled(true);
        }
    }
};

// The change handler is not listed because the constructor connects it to the list itself.
QARN_REGISTER_SCREEN(FMISIncomeDataEntry, TQFMISIncomeDataEntry,
                     QARN_SCREEN_HANDLER(TQFMISIncomeDataEntry, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQFMISIncomeDataEntry, FormShow),
                     QARN_SCREEN_HANDLER(TQFMISIncomeDataEntry, UserYesNo),
                     QARN_SCREEN_HANDLER(TQFMISIncomeDataEntry, CheckValid))
