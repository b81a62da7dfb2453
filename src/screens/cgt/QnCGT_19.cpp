// Section 5 of an asset section: the date of the CGT event and the capital proceeds,
// on six pages. The event list is hidden: it holds the section's events with the first
// chosen, and is stored whole into the worksheet. The asset type list only shows the
// registered type; it is bound to nothing, so it never writes the type code back.
#include "screens/common/QuestionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "cgt/CGTEventChecks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "screens/cgt/SectionScreen.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_19Unit {

// The two dates and the cost element list are not entered on this page. They are read from the
// record in CheckValid and handed to the event check.
constexpr int AcquiredField = 726;
constexpr int EffectiveField = 729;
constexpr int CostElementsField = 737;
// Pages whose events are sales, disposals or cancellations.
constexpr int SharesPage = 2013;
// Pages 2013 and 2026 show the second wording of lblBody. The other pages that use this screen
// show the first, which also mentions loss and destruction.
constexpr int TrustsPage = 2026;

// The methods below find these rows by name and control type, so a name changed here must change
// in each lookup as well. A tag is the number of the field an entry is bound to, and a row without
// one keeps nothing in the record. Proceeds take digits only, at most eight, so 99999999 is the
// largest amount that can be typed.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblBanner", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblBody",
     .text = "<s1>Enter the details of the CGT event (for example, sale, disposal, loss or destruction) that has "
             "happened to this asset.\n"
             "<s2>Enter the details of the CGT event (for example, sale, disposal or cancellation) that has happened "
             "to this asset."},
    {.kind = TCtl::Combo, .name = "TypeTexTTaxComboBox", .text = "Asset/Event type"},
    {.kind = TCtl::Edit, .name = "edtAssetEventType", .text = "Asset/Event type"},
    {.kind = TCtl::Combo, .name = "CGTEventTexTTaxComboBox", .tag = 1100, .field = dtString, .text = "CGT event"},
    {.kind = TCtl::Edit,
     .name = "DateofCGTEventEdit",
     .tag = 739,
     .field = dtSmallStr,
     .text = "Date of CGT event",
     .numeric = ntDate},
    {.kind = TCtl::Edit,
     .name = "CapitalProceedsEdit",
     .tag = 742,
     .field = dtCurrency,
     .text = "Capital proceeds",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "lblProceedsNote",
     .text = "<s1>With no capital proceeds, or where the market value substitution rule applies, enter the market "
             "value of the asset as the proceeds. An asset subject to a marriage or relationship breakdown rollover "
             "from this event has proceeds of 0."},
    {.kind = TCtl::Edit,
     .name = "PercDisposedEdit",
     .tag = 743,
     .field = dtCurrencyCnt,
     .text = "Percentage disposed",
     .numeric = ntCurrencyCnt},
    {.kind = TCtl::Check,
     .name = "PreLegalYesCheckBox",
     .tag = 740,
     .field = dtCheckBox,
     .text = "The event on 21 September 1999 took place after 11.45am: Yes"},
    {.kind = TCtl::Check, .name = "PreLegalNoCheckBox", .tag = 741, .field = dtCheckBox, .text = "No"},
};

} // namespace QnCGT_19Unit

// The constructor builds and hides rows, FormCreate fills the lists for the section's asset kind,
// and FormShow sets what depends on the current page. CheckValid then compares the typed date and
// proceeds with the dates and cost elements already in the record, and refuses the move if they
// conflict.
class TQCGT_19 : public TQuestionScreen {
public:
    explicit TQCGT_19(QWidget* owner) : TQuestionScreen(owner)
    {
        // The form has to be built first, because the lookups that follow search for controls by
        // name.
        BuildForm(QnCGT_19Unit::Controls);
        // The hidden rows stay on the form with their field tags. Only their display is turned
        // off.
        SetRowVisible(EventBox(), false);
        SetRowVisible(Control<TTaxEdit>("PercDisposedEdit"), false);
        Control<TTaxCheckBox>("PreLegalYesCheckBox")->hide();
        Control<TTaxCheckBox>("PreLegalNoCheckBox")->hide();
        SetRowVisible(TypeEdit(), false);
        TypeBox()->setFixedWidth(420);
        EventBox()->setFixedWidth(420);
        // Both boxes report every change, including one made by code. Each handler therefore tests
        // its own box before it touches the other.
        connect(Control<TTaxCheckBox>("PreLegalYesCheckBox"), &QCheckBox::toggled, this,
                [this] { PreLegalYesCheckBoxClick(); });
        connect(Control<TTaxCheckBox>("PreLegalNoCheckBox"), &QCheckBox::toggled, this,
                [this] { PreLegalNoCheckBoxClick(); });
    }

    void FormCreate(QObject*)
    {
        using namespace QnCGT_19Unit;
        // The kind returned here selects both the event list and the registered type, so the
        // worksheet is opened before either is filled.
        const int kind = OpenSectionWorksheet(Control<TTextLbl>("lblBanner"));
        EventBox()->clear();
        EventBox()->addItems(CGTEventItems(kind));
        // An empty list gets index -1, meaning no selection. Otherwise the first event is chosen,
        // since the user cannot pick one from a hidden row.
        EventBox()->setCurrentIndex(EventBox()->count() > 0 ? 0 : -1);
        ShowRegisteredType(TypeBox(), TypeEdit(), kind);
    }

    void FormShow(QObject*)
    {
        using namespace QnCGT_19Unit;
        // A stored event that is not among the section's keeps the default.
        if (EventBox()->currentIndex() < 0 && EventBox()->count() > 0)
            EventBox()->setCurrentIndex(0);
        ShowRegisteredAssetName(Control<TTextLbl>("lblAssetName"));
        const int page = Global::PageIndex();
        // For example, page 2013 gives section 2, while a page that is neither 2013 nor 2026 gives
        // section 1.
        Control<TTextLbl>("lblBody")->SetCurrentSection(page == SharesPage || page == TrustsPage ? 2 : 1);
        ShowTypeForVisionImpaired(TypeBox(), TypeEdit());
    }

    // There is no branching here: each of the pages goes on to the next screen.
    void UserYesNo(QObject*) { SetTarget(NextScreen); }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnCGT_19Unit;
        // The handler is set before the early return, so it is in place even when the checks are
        // skipped.
        SetYesNoHandler(&TQCGT_19::UserYesNo);
        // Entries are checked only on a forward move and only when the worksheet has a title.
        // Going back with a half-filled page is not held up.
        if (!LeavingForward() || GetFieldStr(WorksheetTitleField).isEmpty())
            return;
        TEventDateInput input;
        input.eventDate = DateEdit()->text();
        input.proceeds = ProceedsEdit()->NumValue();
        input.acquired = GetFieldStr(AcquiredField);
        input.effective = GetFieldStr(EffectiveField);
        // The list pointer can be null, and then the input keeps its default cost elements.
        if (const QStringList* list = GetFieldLst(CostElementsField))
            input.costElements = *list;
        // An empty result lets the page close. A problem with the proceeds puts the focus on that
        // box, and every other problem puts it on the date.
        if (const auto problem = CheckEventDate(input))
            RefuseLeave(problem->message,
                        problem->focus == TCGTEventProblem::Proceeds ? ProceedsEdit() : DateEdit());
    }

private:
    TQarnComboBox* TypeBox() const { return Control<TQarnComboBox>("TypeTexTTaxComboBox"); }
    TQarnComboBox* EventBox() const { return Control<TQarnComboBox>("CGTEventTexTTaxComboBox"); }
    TTaxEdit* TypeEdit() const { return Control<TTaxEdit>("edtAssetEventType"); }
    TTaxEdit* DateEdit() const { return Control<TTaxEdit>("DateofCGTEventEdit"); }
    TTaxEdit* ProceedsEdit() const { return Control<TTaxEdit>("CapitalProceedsEdit"); }

    // With No ticked, ticking Yes unticks No. That runs the No handler, which finds its own box
    // off and stops, so the two cannot call each other endlessly. Unticking Yes leaves No as it
    // was, so both may be off.
    void PreLegalYesCheckBoxClick()
    {
        if (Control<TTaxCheckBox>("PreLegalYesCheckBox")->isChecked())
            Control<TTaxCheckBox>("PreLegalNoCheckBox")->setChecked(false);
    }
    void PreLegalNoCheckBoxClick()
    {
        if (Control<TTaxCheckBox>("PreLegalNoCheckBox")->isChecked())
            Control<TTaxCheckBox>("PreLegalYesCheckBox")->setChecked(false);
    }
};

// The four page methods are registered by name here. The tick handlers are absent because the
// constructor connects them itself.
QARN_REGISTER_SCREEN(QnCGT_19, TQCGT_19, QARN_SCREEN_HANDLER(TQCGT_19, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_19, FormShow), QARN_SCREEN_HANDLER(TQCGT_19, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_19, CheckValid))
