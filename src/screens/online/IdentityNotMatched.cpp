// Pages 330 and 8225: the identity could not be verified. The outcome mark the
// verification step left chooses the text; leaving the page clears the marks.
#include "core/FieldCatalogue.h"
#include "screens/online/VerificationFlow.h"

#include "Morvik/TaxButton.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

#include <span>

namespace IdentityNotMatchedUnit {

// Chooses between the firstTime rows of the view tables; it is read once each time the page is
// shown.
constexpr int FirstTimeLodgerField = 2663;
constexpr int PersonalDetailsCompleteField = 2349;
// The outcome marks in the order they are looked for.
const int Marks[] = {2664, 2665, 2667, 2666, IdentityCannotBeVerifiedField};

// What one mark shows for one kind of lodger; 0 keeps the designed section.
struct TMarkView {
    // Together with firstTime this is the key of a row; each pair stands once in each table.
    int mark;
    bool firstTime;
    // Section of MessageLabel. It is set without a test for 0, so each row needs a real section, 1
    // to 9.
    int message;
    // Section of AttentionLabel; 0 leaves section 1, which ChildFormShow sets before it looks for
    // a mark.
    int attention;
    bool hideDirection; // the notice-of-assessment line and its button
    bool hideAttention;
    // Set where the line would repeat or contradict the message: section 5, for one, already tells
    // the user what to do before Next.
    bool hideNextLine;
    // Read in lodgment only, as the pre-fill form has no such label.
    bool showAlternatives;
};

// Five marks for two kinds of lodger make ten rows. The attention column is 0 throughout because
// the pre-fill AttentionLabel has a single text without sections. The 2892 rows are found through
// IdentityCannotBeVerifiedField in Marks, so the number here and that constant must stay equal.
const TMarkView PrefillViews[] = {
    {2664, true, 1, 0, true, false, false, false},  {2665, true, 3, 0, true, false, false, false},
    {2667, true, 5, 0, true, true, true, false},    {2666, true, 7, 0, true, false, false, false},
    {2892, true, 5, 0, true, true, true, false},    {2664, false, 2, 0, false, false, false, false},
    {2665, false, 4, 0, false, false, false, false}, {2667, false, 6, 0, false, true, false, false},
    {2666, false, 8, 0, false, false, false, false}, {2892, false, 9, 0, false, true, false, false},
};

// The attention sections go in pairs: odd for a first-time lodger, even for others, whose text
// adds the advice on a lost notice. Each row with attention 0 also hides the label, so the section
// left in it is not seen.
const TMarkView LodgeViews[] = {
    {2664, true, 1, 1, true, false, false, false},  {2665, true, 3, 3, true, false, false, false},
    {2667, true, 5, 0, true, true, true, false},    {2666, true, 7, 5, true, false, false, false},
    {2892, true, 5, 0, true, true, true, false},    {2664, false, 2, 2, false, false, false, false},
    {2665, false, 4, 4, false, false, false, false}, {2667, false, 6, 0, false, true, true, false},
    {2666, false, 8, 6, false, false, false, false}, {2892, false, 9, 0, false, true, true, true},
};

// Sections 1 to 4, the same in both flows. Sections 1 and 3 are for first-time lodgers; 2 and 4
// are for others, who may still use a notice of assessment. The closing line break separates
// section 4 from the section 5 that each flow adds.
#define QARN_NOT_MATCHED_COMMON                                                                                        \
    "<s1>The proof of record ownership information you gave does not match our records. For your security, access "  \
    "to verifying your identity online is temporarily locked.\n"                                                       \
    "<s2>The proof of record ownership information you gave does not match our records. For your security, access "  \
    "to verifying your identity without a notice of assessment is temporarily locked.\n"                               \
    "<s3>The information you gave does not match our records. For your security, access to verifying your identity " \
    "online is temporarily locked. Information becomes available to the KVO progressively through the year.\n"        \
    "<s4>The information you gave does not match our records. For your security, access to verifying your identity " \
    "without a notice of assessment is temporarily locked. Information becomes available to the KVO progressively "    \
    "through the year.\n"

// Sections 7 and 8 have the same words but are chosen by different rows, 7 for a first-time lodger
// and 8 for others, so a change of wording belongs in both.
#define QARN_NOT_MATCHED_QUESTIONS                                                                                     \
    "<s6>The KVO cannot verify your identity with your answers to the questions specific to you.\n"                   \
    "<s7>At this time the KVO cannot verify your identity with questions specific to you: too little information "    \
    "about you is available yet.\n"                                                                                    \
    "<s8>At this time the KVO cannot verify your identity with questions specific to you: too little information "    \
    "about you is available yet.\n"                                                                                    \
    "<s9>The KVO cannot verify your identity with your answers to the questions specific to you."

// Adjacent literals join into one text. Only section 5 differs between the flows, which is why the
// shared sections are split into two macros around it.
const char* const PrefillMessage = QARN_NOT_MATCHED_COMMON
    "<s5>The KVO cannot verify your identity, so pre-fill and online lodgment are not available to you. Select "
    "<bold>Next</bold> to enter your information by hand.\n" QARN_NOT_MATCHED_QUESTIONS;

const char* const LodgeMessage = QARN_NOT_MATCHED_COMMON
    "<s5>The KVO cannot verify your identity, so online lodgment is not available to you. Read about the "
    "alternatives to lodging online, then select <bold>Next</bold> to print your tax return.\n" QARN_NOT_MATCHED_QUESTIONS;

#undef QARN_NOT_MATCHED_COMMON
#undef QARN_NOT_MATCHED_QUESTIONS

#define QARN_LODGE_LATER                                                                                               \
    "You can lodge online once your identity is verified: save and close your file, and start again later from the " \
    "Lodgment menu or the navigator. You can also print your tax return and post it instead. It must be lodged by "   \
    "<@DateLodgementDue>."
#define QARN_LOST_NOTICE "If you have lost your notice of assessment, ask the KVO for a copy. "

// Six sections but two wordings: 1, 3 and 5 are alike, and 2, 4 and 6 put the lost-notice advice
// first. The numbers must agree with the attention column of LodgeViews.
const char* const LodgeAttention = "<s1>" QARN_LODGE_LATER "\n<s2>" QARN_LOST_NOTICE QARN_LODGE_LATER
                                   "\n<s3>" QARN_LODGE_LATER "\n<s4>" QARN_LOST_NOTICE QARN_LODGE_LATER
                                   "\n<s5>" QARN_LODGE_LATER "\n<s6>" QARN_LOST_NOTICE QARN_LODGE_LATER;

#undef QARN_LODGE_LATER
#undef QARN_LOST_NOTICE

const char* const Direction =
    "If you have a notice of assessment, select <bold>Notice of assessment</bold> to verify your identity with its "
    "details instead.";
const char* const NextLine = "Select <bold>Next</bold> to continue.";

// The button is NoABtn here and NOABtn in the lodgment form; the constructor looks each up by its
// own spelling.
const TControlDef PrefillControls[] = {
    {.kind = TCtl::Text, .name = "MessageLabel", .text = PrefillMessage},
    {.kind = TCtl::Text,
     .name = "AttentionLabel",
     .text = "You can still complete your tax return by entering your information by hand.",
     .box = tlkAttention},
    {.kind = TCtl::Text, .name = "lblDirection", .text = Direction, .box = tlkDirection},
    {.kind = TCtl::Button, .name = "NoABtn", .text = "Notice of assessment"},
    {.kind = TCtl::Text, .name = "lblNextLine", .text = NextLine},
};

const TControlDef LodgeControls[] = {
    {.kind = TCtl::Text, .name = "MessageLabel", .text = LodgeMessage},
    {.kind = TCtl::Text, .name = "AttentionLabel", .text = LodgeAttention, .box = tlkAttention},
    {.kind = TCtl::Text, .name = "lblDirection", .text = Direction, .box = tlkDirection},
    {.kind = TCtl::Button, .name = "NOABtn", .text = "Notice of assessment"},
    {.kind = TCtl::Text, .name = "lblNextLine", .text = NextLine},
    {.kind = TCtl::Text,
     .name = "lblAlternatives",
     .text = "Read about the alternatives to lodging online in help, then select <bold>Next</bold> to print your tax "
             "return."},
};

} // namespace IdentityNotMatchedUnit

// The constructor builds the form of the flow, ChildFormShow fits its labels to the first mark
// found, and the destroy handler clears the marks. They must therefore stay set for as long as the
// page exists.
class TIdentityNotMatchedPage : public TVerifyFlowScreen {
public:
    TIdentityNotMatchedPage(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        namespace U = IdentityNotMatchedUnit;
        if (IsPrefill())
            BuildForm(U::PrefillControls);
        else
            BuildForm(U::LodgeControls);
        fMessage = Control<TTextLbl>("MessageLabel");
        fAttention = Control<TTextLbl>("AttentionLabel");
        fNextLine = Control<TTextLbl>("lblNextLine");
        fDirection = Control<TTextLbl>("lblDirection");
        fNoticeButton = Control<TTaxButton>(IsPrefill() ? "NoABtn" : "NOABtn");
        // Stays null in pre-fill, so each use must test it first.
        fAlternatives = IsPrefill() ? nullptr : Control<TTextLbl>("lblAlternatives");
        OnClick(IsPrefill() ? "NoABtn" : "NOABtn", [this] { NOABtnClick(); });
        // Clearing hangs on the page's destruction and not on a button, so Next and Notice of
        // assessment need no clearing of their own.
        OnDestroy = [this](QObject*) { ChildFormDestroy(); };
    }

    void ChildFormShow(QObject*)
    {
        namespace U = IdentityNotMatchedUnit;
        SetYesNoHandler(&TIdentityNotMatchedPage::ChildFormYesNoClick);
        // The view when no mark is checked: section 5 in pre-fill, section 1 in lodgment, with the
        // alternatives hidden. A matching row below overrides these, so they must be set first.
        fMessage->SetCurrentSection(IsPrefill() ? 5 : 1);
        fAttention->SetCurrentSection(1);
        if (fAlternatives)
            fAlternatives->setVisible(false);
        const bool firstTime = FieldChecked(U::FirstTimeLodgerField);
        // A span only points at the static table, so one loop serves both flows without copying.
        const std::span<const U::TMarkView> views = IsPrefill() ? std::span<const U::TMarkView>(U::PrefillViews)
                                                                : std::span<const U::TMarkView>(U::LodgeViews);
        // The first checked mark in the order of Marks decides. Example in lodgment, not
        // first-time, with 2665 and 2666 both checked: 2665 comes first, so message 4 and
        // attention 4 are shown with the direction and its button, and 2666 is ignored.
        for (const int mark : U::Marks) {
            if (!FieldChecked(mark))
                continue;
            for (const U::TMarkView& view : views) {
                if (view.mark != mark || view.firstTime != firstTime)
                    continue;
                fMessage->SetCurrentSection(view.message);
                if (view.attention)
                    fAttention->SetCurrentSection(view.attention);
                // The line and the button it speaks of are shown or hidden together. Both tables
                // hide them for each first-time row and show them for the others.
                fDirection->setVisible(!view.hideDirection);
                fNoticeButton->setVisible(!view.hideDirection);
                fAttention->setVisible(!view.hideAttention);
                fNextLine->setVisible(!view.hideNextLine);
                if (fAlternatives)
                    fAlternatives->setVisible(view.showAlternatives);
            }
            // Ends the search at the first checked mark even if no row matched it; the defaults
            // set above then stand.
            break;
        }
    }

    // Back to the notice-of-assessment form with the data from before the failed attempt.
    void NOABtnClick()
    {
        RestoreSavedVerificationData();
        SetTarget(FlowPage(314, 8208));
        ShowPage(true);
    }

    void ChildFormYesNoClick(QObject*)
    {
        // Pre-fill goes to 350 when field 2349 is checked and to 11 when it is not; lodgment goes
        // to 8230 in either case.
        if (IsPrefill())
            SetTarget(FieldChecked(IdentityNotMatchedUnit::PersonalDetailsCompleteField) ? 350 : 11);
        else
            SetTarget(8230);
        ShowPage();
    }

    void ChildFormDestroy()
    {
        for (const int mark : {2664, 2665, 2666, 2667})
            SetFieldUnchecked(mark);
        // The four marks above are cleared in both flows, this one in pre-fill only: after a
        // lodgment page the field keeps its value.
        if (IsPrefill())
            SetFieldUnchecked(IdentityCannotBeVerifiedField);
    }

private:
    TTextLbl* fMessage = nullptr;
    TTextLbl* fAttention = nullptr;
    TTextLbl* fNextLine = nullptr;
    TTextLbl* fDirection = nullptr;
    TTextLbl* fAlternatives = nullptr;
    TTaxButton* fNoticeButton = nullptr;
};

// Both names register the same class; the flow value picks the controls, the view table and the
// targets.
QARN_VERIFY_TWIN(IdentityNotMatched, TIdentityNotMatched, TIdentityNotMatchedPage, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(TIdentityNotMatched, ChildFormShow))
QARN_VERIFY_TWIN(LodgeOptions, TLodgeOptions, TIdentityNotMatchedPage, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TLodgeOptions, ChildFormShow))
