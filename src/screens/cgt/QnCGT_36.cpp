// The two event kinds entered on one page each, without cost-base sections: a right
// created in another entity (page 2075) and other money or property received for a CGT
// asset (page 2097). The page shows the gain or loss as the amounts are typed; creation
// of rights also asks about rollover and whether a rolled-over gain is deferred.
#include "screens/common/QuestionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/Textlbl.h"
#include "cgt/CGTAssetChecks.h"
#include "cgt/CGTFields.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "screens/cgt/SectionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QLabel>

namespace QnCGT_36Unit {

namespace F = CGTFields;

// Builds two data-entry pages from tables of control definitions, with the gain or loss worked out
// in a shared base class. FormCreate opens the worksheet, FormShow registers the event, every
// change to an input edit runs ProceedsEditChange, CheckValid judges the way off, and UserYesNo
// stores the proceeds flag and sets the next page. The members fGain and fLoss carry the result of
// the typing to the leave checks and, on the rights page, to the deferral question. The handlers
// are not virtual, so a page with its own FormCreate has to call the base one itself.
constexpr int RightsNextOffset = 6;
constexpr int ReceiptsNextOffset = 1;

const char* const RightsBanner = "You are entering data in the Creation of rights section of capital gains";
const char* const ReceiptsBanner =
    "You are entering data in the Other receipts \u2013 CGT event H2 section of capital gains";
// Each item opens with its two-letter asset type code. The order in which the constructor adds
// them matters: DescEditExit picks the non-active one by index 1.
const char* const ActiveRight = "OA \u2013 Active asset \u2013 Other asset or CGT event";
const char* const NonActiveRight = "ON \u2013 Non-active asset \u2013 Other asset or CGT event";

const QString NoDescriptionMessage = QStringLiteral("Enter a description for this receipt.");
const QString NoAmountMessage = QStringLiteral("Enter amount.");
const QString NoRolloverMessage = QStringLiteral("You must advise if the gain or loss for this event can be deferred.");
const QString NoBreakdownMessage = QStringLiteral("You must select either 'Yes' or 'No'.");

// A typed zero reads as a small amount above 0: the user entered proceeds, or a gain.
bool Positive(double value)
{
    return value > 0;
}

const TControlDef Head[] = {
    {.kind = TCtl::Text, .name = "lblBanner", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblIntro", .text = ""},
    {.kind = TCtl::Edit,
     .name = "DescEdit",
     .tag = F::Description,
     .field = dtString,
     .text = "Description",
     .validChars = "A..Z,a..z,0..9, ,&,',/,-,(,)",
     .maxLength = 40},
};

const TControlDef RightsType[] = {
    {.kind = TCtl::Combo, .name = "TypeTexTTaxComboBox", .tag = F::AssetType, .field = dtSmallStr,
     .text = "Asset/Event type"},
};

// Shared by both pages. The gain and loss rows have no validChars or maxLength because nobody
// types in them: the base constructor makes them read-only and ProceedsEditChange fills them.
const TControlDef Amounts[] = {
    {.kind = TCtl::Text, .name = "lblAmounts", .text = "<bold>Capital proceeds and costs</bold>"},
    {.kind = TCtl::Edit,
     .name = "ProceedsEdit",
     .tag = F::OtherProceeds,
     .field = dtCurrency,
     .text = "Capital proceeds",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "CostsEdit",
     .tag = F::OtherCostBase,
     .field = dtCurrency,
     .text = "Incidental costs",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "GainEdit",
     .tag = F::OtherGain,
     .field = dtCurrency,
     .text = "Capital gain",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "LossEdit",
     .tag = F::CapitalLoss,
     .field = dtCurrency,
     .text = "Capital loss",
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "DateofCGTEventEdit",
     .tag = F::EventDate,
     .field = dtSmallStr,
     .text = "Date of CGT event",
     .numeric = ntDate},
};

// Both question labels carry two wordings, under <s1> and <s2>, and the page's constructor selects
// section 2 for each. The three radios have no tag or field, so FormShow and StoreControls move
// their answer between the screen and the record.
const TControlDef RightsQuestions[] = {
    {.kind = TCtl::Text,
     .name = "lblQ2",
     .text = "<s1>Is the gain or loss from this CGT event eligible for rollover, other than solely as a result of the "
             "small business rollover concession?\n"
             "<s2>Is the gain or loss from this CGT event eligible for rollover?"},
    {.kind = TCtl::Check, .name = "Q2YesCheckBox", .tag = F::RolloverYes, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q2NoCheckBox", .tag = F::RolloverNo, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblQ3",
     .text = "<s1>Does the rollover result from a marriage or relationship breakdown, or from the small business "
             "replacement asset rollover?\n"
             "<s2>Does the rollover result from a marriage or relationship breakdown?"},
    {.kind = TCtl::Check, .name = "Q3YesCheckBox", .tag = F::RelationshipRolloverYes, .field = dtCheckBox,
     .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q3NoCheckBox", .tag = F::RelationshipRolloverNo, .field = dtCheckBox,
     .text = "No"},
    {.kind = TCtl::Text, .name = "lblDefer", .text = "Do you wish to defer this gain to a later year?"},
    {.kind = TCtl::Radio, .name = "rbDeferYes", .text = "Yes"},
    {.kind = TCtl::Radio, .name = "rbDeferNo", .text = "No"},
    {.kind = TCtl::Radio, .name = "rbDeferNone", .text = ""},
};

} // namespace QnCGT_36Unit

// What both pages share: the worksheet, the amounts and the first two leave checks.
class TCGTReceiptScreen : public TQuestionScreen {
public:
    // Builds the page from the tables in reading order, so the type row falls between the
    // description and the amounts, and the questions come last. With rights false the type and
    // question controls do not exist, and shared code must not look them up.
    TCGTReceiptScreen(QWidget* owner, int kind, const char* banner, const char* intro, bool rights)
        : TQuestionScreen(owner), fKind(kind)
    {
        using namespace QnCGT_36Unit;
        BuildForm(Head);
        if (rights)
            BuildForm(RightsType);
        BuildForm(Amounts);
        if (rights)
            BuildForm(RightsQuestions);
        Control<TTextLbl>("lblBanner")->FMSetText({QString::fromUtf8(banner)});
        Control<TTextLbl>("lblIntro")->FMSetText({QLatin1String(intro)});
        Edit("GainEdit")->setReadOnly(true);
        Edit("LossEdit")->setReadOnly(true);
        // The date row is hidden on both pages, yet the edit still exists with its field tag, so
        // code can go on reading it by name.
        SetRowVisible(Edit("DateofCGTEventEdit"), false);
        // Qt emits textChanged for text set by code as well as by typing, so an amount put in the
        // edit by the program also refreshes the gain. GainEdit and LossEdit are left out because
        // the handler writes them itself.
        for (const char* name : {"DescEdit", "ProceedsEdit", "CostsEdit", "DateofCGTEventEdit"})
            connect(Edit(name), &QLineEdit::textChanged, this, [this] { ProceedsEditChange(); });
    }

    // Chooses between reopening the worksheet the user left and preparing one of this page's kind.
    // It has to run before Register, which clears the ReturnFromCGTWsheet flag tested here.
    // Without a host form no worksheet is prepared.
    void FormCreate(QObject*)
    {
        TInterviewForm* host = Host();
        if (!host)
            return;
        host->CGTWorksheet = int16_t(fKind);
        if (host->ReturnFromCGTWsheet)
            host->PrepareSpecificWorksheet(int16_t(fKind), int16_t(host->CGTWorksheetLeftFrom), true, true);
        else
            host->PrepareWorksheet(int16_t(fKind));
    }

protected:
    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }

    // Adds the event to the list of those visited and ends the return trip, so that the next
    // FormCreate does not reopen the old worksheet. Both pages call it first in FormShow.
    void Register(TCGTEvent event)
    {
        AddToCGTEventNavigated(CGTEventValueName(event));
        if (Host())
            Host()->ReturnFromCGTWsheet = false;
    }

    // ProceedsEditChange
    void ProceedsEditChange()
    {
        // Gain and loss are two sides of one difference, and at most one of them is above zero.
        // Proceeds of 1000 with costs of 1500 give -500, which becomes a loss of 500 and a gain of
        // 0; with the amounts swapped the gain is 500 and the loss 0.
        double gain = Edit("ProceedsEdit")->NumValue() - Edit("CostsEdit")->NumValue();
        double loss = 0;
        if (gain < 0) {
            loss = -gain;
            gain = 0;
        }
        // The members are set before AfterAmountsChange runs, because the rights page's override
        // judges the deferral question by fGain and not by the text of the edit.
        fGain = gain;
        fLoss = loss;
        Edit("GainEdit")->SetNumValue(gain);
        Edit("LossEdit")->SetNumValue(loss);
        AfterAmountsChange();
    }
    // Hook for a page whose other controls depend on the amounts. The rights page overrides it;
    // the receipts page has nothing to update.
    virtual void AfterAmountsChange() {}

    // The checks both pages start with; false when one refused the leave. Nothing is
    // checked by Back or on a page left empty.
    bool CheckAmounts(bool& done)
    {
        using namespace QnCGT_36Unit;
        // The two results combine: true with done set means there is nothing to check, true with
        // done clear means the amounts passed and the page should go on with its own checks, and
        // false means a message was already given. Callers therefore test both.
        done = true;
        if (!LeavingForward())
            return true;
        const bool noDescription = Edit("DescEdit")->text().trimmed().isEmpty();
        if (noDescription && fGain == 0)
            return true;
        done = false;
        if (noDescription) {
            RefuseLeave(NoDescriptionMessage, Edit("DescEdit"));
            return false;
        }
        // The difference is what counts here, so proceeds of 500 with costs of 500 are refused
        // just like two empty edits.
        if (fGain == 0 && fLoss == 0) {
            RefuseLeave(NoAmountMessage, Edit("ProceedsEdit"));
            return false;
        }
        return true;
    }

    // Both branches write the field, so proceeds that were entered once and later cleared also
    // take back the tick.
    void StoreHasProceeds()
    {
        if (QnCGT_36Unit::Positive(Edit("ProceedsEdit")->NumValue()))
            SetFieldChecked(CGTFields::HasCapitalProceeds);
        else
            SetFieldUnchecked(CGTFields::HasCapitalProceeds);
    }

    int fKind = 0;
    double fGain = 0;
    double fLoss = 0;
};

// Adds the asset type, the rollover questions and the deferral answer. The check boxes work as
// Yes/No pairs kept exclusive by their own handlers, and each change of an answer or amount ends
// in DetermineDeferrment once the page is shown.
class TQCGT_36a : public TCGTReceiptScreen {
public:
    explicit TQCGT_36a(QWidget* owner)
        : TCGTReceiptScreen(owner, CGTFields::CreationOfRightsKind, QnCGT_36Unit::RightsBanner,
                            "Enter a description of the right you created, its type, the capital proceeds and the "
                            "incidental costs or expenditure.",
                            true)
    {
        using namespace QnCGT_36Unit;
        TypeBox()->SetMaxLength(2);
        TypeBox()->addItem(QString::fromUtf8(ActiveRight));
        TypeBox()->addItem(QString::fromUtf8(NonActiveRight));
        // No type is selected at first; DescEditExit takes an index below 0 to mean that the user
        // has not chosen.
        TypeBox()->setCurrentIndex(-1);
        TypeBox()->setFixedWidth(420);
        if (auto* caption = CaptionOf(Edit("CostsEdit")))
            caption->setText(QStringLiteral("Incidental costs/expenditure"));
        Control<TTextLbl>("lblQ2")->SetCurrentSection(2);
        Control<TTextLbl>("lblQ3")->SetCurrentSection(2);
        // Exclusive radio buttons in Qt cannot all be cleared by unchecking them. Checking this
        // hidden third button is how the page shows neither Yes nor No.
        auto* none = Radio("rbDeferNone");
        none->hide();
        Radio("rbDeferYes")->SetUnCheckedBugFixButton(none);
        Radio("rbDeferNo")->SetUnCheckedBugFixButton(none);
        Edit("DescEdit")->OnExit = [this](QObject*) { DescEditExit(); };
        // An amount is judged for the deferral answer when it is left whole.
        for (const char* name : {"ProceedsEdit", "CostsEdit"})
            Edit(name)->OnExit = [this](QObject*) {
                if (fShown)
                    DetermineDeferrment(true);
            };
        // The toggled signal also fires when a handler unticks the other box of a pair, so these
        // handlers run nested. The nested call gets false, skips the ticked part and still
        // re-evaluates the deferral question.
        connect(Box("Q2YesCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q2YesCheckBoxClick(on); });
        connect(Box("Q2NoCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q2NoCheckBoxClick(on); });
        connect(Box("Q3YesCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q3YesCheckBoxClick(on); });
        connect(Box("Q3NoCheckBox"), &QCheckBox::toggled, this, [this](bool on) { Q3NoCheckBoxClick(on); });
    }

    void FormCreate(QObject* sender)
    {
        TCGTReceiptScreen::FormCreate(sender);
        // Until FormShow sets it again, boxes and amounts that change while a record is being
        // loaded do not touch the deferral radios or fields.
        fShown = false;
    }

    void FormShow(QObject*)
    {
        Register(ceCreationOfRights);
        if (VisionImpairedActive)
            Control<TTextLbl>("lblAmounts")->SetTabStop(false);
        // The record's own answer, or none: never the one shown for the record before.
        if (FieldChecked(CGTFields::DeferGainYes))
            Radio("rbDeferYes")->setChecked(true);
        else if (FieldChecked(CGTFields::DeferGainNo))
            Radio("rbDeferNo")->setChecked(true);
        else
            Radio("rbDeferNone")->setChecked(true);
        // The breakdown question is open unless this record's rollover answer is No.
        for (const char* name : {"Q3YesCheckBox", "Q3NoCheckBox"})
            Box(name)->setEnabled(!Box("Q2NoCheckBox")->isChecked());
        // Set after the radios and the breakdown boxes match the record. The call that follows
        // then sees the complete state and drops an answer to a question that does not apply.
        fShown = true;
        DetermineDeferrment(true);
    }

    void UserYesNo(QObject*)
    {
        StoreHasProceeds();
        SetTarget(Global::PageIndex() + QnCGT_36Unit::RightsNextOffset);
    }

    // The deferral radios are bound to no field: their answer is stored with the page's
    // other controls, by every way off, while the question is open.
    void StoreControls(QObject*)
    {
        // A closed question writes nothing. Otherwise the Yes that DetermineDeferrment stores for
        // a breakdown rollover would be replaced by No, since rbDeferYes is not checked then.
        if (Radio("rbDeferYes")->isEnabled() && Radio("rbDeferNo")->isEnabled())
            SetYesNoBoxes(CGTFields::DeferGainYes, CGTFields::DeferGainNo, Radio("rbDeferYes")->isChecked());
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnCGT_36Unit;
        ScreenValid = true;
        bool done = false;
        // The rollover questions are required only on a page that has passed the amount checks.
        // The breakdown question is required only after a rollover Yes, and one message at most is
        // given for each attempt to leave.
        if (CheckAmounts(done) && !done) {
            if (!Box("Q2YesCheckBox")->isChecked() && !Box("Q2NoCheckBox")->isChecked())
                RefuseLeave(NoRolloverMessage, Box("Q2YesCheckBox"));
            else if (Box("Q2YesCheckBox")->isChecked() && !Box("Q3YesCheckBox")->isChecked() &&
                     !Box("Q3NoCheckBox")->isChecked())
                RefuseLeave(NoBreakdownMessage, Box("Q3YesCheckBox"));
        }
        SetYesNoHandler(&TQCGT_36a::UserYesNo);
    }

    void DescEditExit()
    {
        // Offers the non-active type once there is a description. A type already chosen is kept,
        // and a description of blanks alone selects nothing.
        if (!Edit("DescEdit")->text().trimmed().isEmpty() && TypeBox()->currentIndex() < 0)
            TypeBox()->setCurrentIndex(1);
    }

private:
    TQarnComboBox* TypeBox() const { return Control<TQarnComboBox>("TypeTexTTaxComboBox"); }
    TTaxCheckBox* Box(const char* name) const { return Control<TTaxCheckBox>(name); }
    TTaxRadioButton* Radio(const char* name) const { return Control<TTaxRadioButton>(name); }

    // While an amount is typed the deferral question may close, but keeps its answer: on
    // the way from 1 to 1500 the gain is nothing for a while.
    void AfterAmountsChange() override
    {
        if (fShown)
            DetermineDeferrment(false);
    }

    // DetermineDeferrment; whole: the amounts are as the user left them, and a question
    // that does not apply loses its answer.
    void DetermineDeferrment(bool whole)
    {
        using namespace QnCGT_36Unit;
        auto* yes = Radio("rbDeferYes");
        auto* no = Radio("rbDeferNo");
        const bool gain = Positive(fGain);
        const bool rollover = Box("Q2YesCheckBox")->isChecked();
        const bool breakdown = Box("Q3YesCheckBox")->isChecked();
        if (gain && rollover && !breakdown) {
            // A question closed while typing comes back with its answer.
            if (!yes->isChecked() && !no->isChecked())
                no->setChecked(true);
            yes->setEnabled(true);
            no->setEnabled(true);
        } else {
            // Checking the hidden button clears both answers. With whole false they stay checked
            // though disabled, ready for the moment the gain returns.
            if (whole)
                Radio("rbDeferNone")->setChecked(true);
            yes->setEnabled(false);
            no->setEnabled(false);
        }
        // A gain rolled over on a relationship breakdown is deferred.
        if (gain && rollover && breakdown)
            SetYesNoBoxes(CGTFields::DeferGainYes, CGTFields::DeferGainNo, true);
    }

    void Q2YesCheckBoxClick(bool ticked)
    {
        if (ticked) {
            Box("Q2NoCheckBox")->setChecked(false);
            Box("Q3YesCheckBox")->setEnabled(true);
            Box("Q3NoCheckBox")->setEnabled(true);
        }
        if (fShown)
            DetermineDeferrment(true);
    }

    void Q2NoCheckBoxClick(bool ticked)
    {
        if (ticked) {
            // Rollover Yes is cleared before the breakdown boxes. Each untick runs
            // DetermineDeferrment through its own handler, and with rollover Yes still ticked,
            // clearing the breakdown Yes would open the deferral question for a gain and check No.
            Box("Q2YesCheckBox")->setChecked(false);
            Box("Q3YesCheckBox")->setChecked(false);
            Box("Q3NoCheckBox")->setChecked(false);
            Box("Q3YesCheckBox")->setEnabled(false);
            Box("Q3NoCheckBox")->setEnabled(false);
            // Cleared here because the question is now closed and StoreControls will not write
            // these fields.
            SetFieldUnchecked(CGTFields::DeferGainYes);
            SetFieldUnchecked(CGTFields::DeferGainNo);
        }
        if (fShown)
            DetermineDeferrment(true);
    }

    void Q3YesCheckBoxClick(bool ticked)
    {
        if (ticked)
            Box("Q3NoCheckBox")->setChecked(false);
        if (fShown)
            DetermineDeferrment(true);
    }

    void Q3NoCheckBoxClick(bool ticked)
    {
        if (ticked)
            Box("Q3YesCheckBox")->setChecked(false);
        if (fShown)
            DetermineDeferrment(true);
    }

    bool fShown = false;
};

// The simpler page: no type box and no rollover questions. The asset type is set by code in
// UserYesNo, and the one extra leave check concerns the event date.
class TQCGT_36 : public TCGTReceiptScreen {
public:
    explicit TQCGT_36(QWidget* owner)
        : TCGTReceiptScreen(owner, CGTFields::OtherReceiptKind, QnCGT_36Unit::ReceiptsBanner,
                            "Enter a description of the money or property you received, the capital proceeds and "
                            "the incidental costs.",
                            false)
    {
    }

    void FormShow(QObject*)
    {
        Register(ceOtherReceipts);
        SetYesNoHandler(&TQCGT_36::UserYesNo);
        Control<TTextLbl>("lblAmounts")->SetTabStop(false);
    }

    void UserYesNo(QObject*)
    {
        StoreHasProceeds();
        // With no type box on this page, the type follows the proceeds: an amount above zero
        // stores ON, and anything else clears the type so that none is left from an earlier entry.
        if (QnCGT_36Unit::Positive(Edit("ProceedsEdit")->NumValue()))
            SetFieldStr(CGTFields::AssetType, QStringLiteral("ON"));
        else
            ClearField(CGTFields::AssetType);
        SetTarget(Global::PageIndex() + QnCGT_36Unit::ReceiptsNextOffset);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        bool done = false;
        if (CheckAmounts(done) && !done) {
            const QString date = Edit("DateofCGTEventEdit")->text();
            const auto day = CGTDate(date);
            // A date text from which CGTDate gets no day is passed over. The first CGT day itself
            // is accepted, since the comparison is strictly less than.
            if (day && *day < FirstCGTDay())
                RefuseLeave(BeforeCGTMessage, Edit("DateofCGTEventEdit"));
        }
        SetYesNoHandler(&TQCGT_36::UserYesNo);
    }
};

// StoreControls is registered for the rights page alone, whose radios have no field of their own.
// The receipts page names FormCreate too, and there it resolves to the base class method.
QARN_REGISTER_SCREEN(QnCGT_36a, TQCGT_36a, QARN_SCREEN_HANDLER(TQCGT_36a, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_36a, FormShow), QARN_SCREEN_HANDLER(TQCGT_36a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_36a, CheckValid), QARN_SCREEN_HANDLER(TQCGT_36a, StoreControls))
QARN_REGISTER_SCREEN(QnCGT_36, TQCGT_36, QARN_SCREEN_HANDLER(TQCGT_36, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_36, FormShow), QARN_SCREEN_HANDLER(TQCGT_36, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_36, CheckValid))
