// Page 1805: one worksheet per loss-making business activity: its description from the
// industry list, the type of loss and the amounts. Next walks the activity into the
// tests (partnerships first ask about passive investment income).
#include "screens/common/QuestionScreen.h"
#include "screens/income/DeferredLoss.h"
#include "screens/income/PaymentSummaryWorksheet.h"

#include "Morvik/QarnComboBox.h"
#include "calc/uNonCommercialBusinessLoss.h"
#include "core/Globals.h"
#include "core/IndustryCodes.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QPointer>

namespace qnDNCBL_06Unit {
constexpr int PassiveInvestmentPage = 1806;
constexpr int ExceptionsPage = 1808;
constexpr int PartnershipBox = 711;
constexpr int SoleTraderBox = 712;
// These texts are both the entries of cmbType and the values its text is compared with. Their
// order in the list matters too: DoAfterListClick picks them by index, 0 for Partnership and 1 for
// Sole trader.
const QString Partnership = QStringLiteral("Partnership");
const QString SoleTrader = QStringLiteral("Sole trader");
const QString ReviewPrefix = QStringLiteral("Q15.DeferredWorksheets");

const TControlDef Controls[] = {
    VisionImpairedWarning,
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Complete a worksheet for each business activity that made a net loss. Similar activities may be "
             "grouped together.\n"
             "A partnership loss can be used this year only if the activity passes one of the tests or an exception "
             "applies.\n"
             "The program checks whether your loss can be used when you select Next."},
    {.kind = TCtl::Combo, .name = "ComboBox1", .tag = 710, .field = dtString, .text = "Business activity"},
    {.kind = TCtl::Combo, .name = "cmbType", .text = "Type of loss"},
    AmountRow("edtPPLossAmt", 728, "Primary production (PP) total amount of loss"),
    AmountRow("edtNPPLossAmt", 729, "Non-primary production (NPP) total amount of loss"),
    AmountRow("TaxEdit1", 725, "Amount of deferred loss from prior year included in the amounts above"),
    AmountRow("edtForeignLoss", 731, "Amount of foreign business loss included in the total amount of loss"),
};

const QString ForeignLossWarning = QStringLiteral(
    "You have entered an amount for foreign business loss included in "
    "the total amount of loss, and no other foreign source income "
    "has been entered at item 20 - Other net foreign source income.  "
    "If the amount here is correct, and you will be entering your foreign "
    "business loss amount at item 20, select Yes to continue or else select "
    "No to correct this screen.");

// An amount as the checks read it: an empty box and a typed 0 are 0.
double Amount(const TTaxEdit* edit)
{
    // Tested first, so a missing edit or one holding only spaces gives 0 without a call to
    // NumValue.
    if (!edit || edit->text().trimmed().isEmpty())
        return 0;
    return WithoutEnteredZero(const_cast<TTaxEdit*>(edit)->NumValue());
}
} // namespace qnDNCBL_06Unit

// The type of loss is kept in two check fields, 711 and 712, and cmbType, which has no field of
// its own, is a view of them. DoAfterListClick copies the fields into the combo, and cmbTypeChange
// writes a user's choice back. The worksheet is prepared on create, the view is filled on show,
// UserYesNo picks the next page and ChildFormClose may refuse to leave.
class TQDNCBL_06 : public TQuestionScreen {
public:
    explicit TQDNCBL_06(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace qnDNCBL_06Unit;
        BuildForm(Controls);
        InitialiseItemsBusinessAct();
        auto* activity = Description();
        for (const TIndustryCode& code : ItemsBusinessAct())
            activity->addItem(code.Description);
        activity->setToolTip(QStringLiteral("Select the most appropriate description of your business activity from "
                                            "within the list.  You may alpha search the list by typing letters."));
        auto* type = Type();
        type->addItems({Partnership, SoleTrader});
        // Done before the signal is connected, so that building the form does not run
        // cmbTypeChange, which clears fields 711 and 712.
        type->SetItemIndex(-1);
        connect(type, &QComboBox::currentIndexChanged, this, [this] { cmbTypeChange(); });
    }

    // Goes back to the worksheet recorded by UserYesNo when its flag is still set, and otherwise
    // prepares one without naming a number. Worksheet numbers start at 1, so a WorksheetLeftFrom
    // of 0 means there is none to return to.
    void ChildFormCreate(QObject*)
    {
        fForeignLossWarned = false;
        TInterviewForm* host = Host();
        if (!host)
            return;
        if (host->fReturnFromLossWsheet && host->WorksheetLeftFrom > 0)
            host->PrepareSpecificWorksheet(int16_t(BusinessActivityWorksheetKind), int16_t(host->WorksheetLeftFrom),
                                           true, true);
        else
            host->PrepareWorksheet(int16_t(BusinessActivityWorksheetKind));
    }

    void FormShow(QObject*)
    {
        using namespace qnDNCBL_06Unit;
        Control<QWidget>("stxVIWarning")->setVisible(VisionImpairedActive);
        SetDefaultReviewLabelVisibility(false);
        // Review labels are keyed by the prefix joined to the description text, so the lookup
        // works only with the description exactly as field 710 holds it. An empty description has
        // no key and is skipped.
        const QString description = GetFieldStr(710);
        if (!description.isEmpty()) {
            if (DisplayDataReviewLabel(ReviewPrefix + description))
                SetDefaultReviewLabelVisibility(true);
            RemoveDataReviewLabelVisible(ReviewPrefix + description);
        }
        TInterviewForm* host = Host();
        if (host) {
            // ChildFormCreate has to read this flag before it is cleared here; the next UserYesNo
            // sets it again.
            host->fReturnFromLossWsheet = false;
            if (TNavNEWStyleWSForm* pane = host->GetWSNavForm()) {
                // The navigation pane keeps this callback and may still hold it after the screen
                // is gone. The QPointer turns null when the screen is destroyed, so a late list
                // click then does nothing.
                QPointer<TQDNCBL_06> self(this);
                pane->InitialiseEvents(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       [self] {
                                           if (self)
                                               self->DoAfterListClick();
                                       },
                                       nullptr, false);
            }
        }
        DoAfterListClick();
    }

    // Records the loaded worksheet before leaving, so that coming back opens the same one. With no
    // description there is no activity to test, and the tests are skipped. Anything but a
    // partnership goes to ExceptionsPage, even an empty type, which ChildFormClose refuses once a
    // description is given.
    void UserYesNo(QObject*)
    {
        using namespace qnDNCBL_06Unit;
        if (TInterviewForm* host = Host()) {
            host->fReturnFromLossWsheet = true;
            host->WorksheetLeftFrom = host->GetLoadedWorksheetNumber();
        }
        if (!DescriptionChosen())
            SetTarget(DeferredLoss::AnotherActivityPage);
        else if (Type()->Text() == Partnership)
            SetTarget(PassiveInvestmentPage);
        else
            SetTarget(ExceptionsPage);
    }

    // Checks run from the broadest gap to the narrowest, and the first that fails ends the method,
    // so the user sees one message at a time. A wholly empty screen passes them all.
    void ChildFormClose(QObject*, TCloseAction&)
    {
        using namespace qnDNCBL_06Unit;
        if (!LeavingForward())
            return;
        const double pp = Amount(AmountEdit("edtPPLossAmt"));
        const double npp = Amount(AmountEdit("edtNPPLossAmt"));
        const double prior = Amount(AmountEdit("TaxEdit1"));
        const double foreign = Amount(AmountEdit("edtForeignLoss"));
        const bool chosen = DescriptionChosen();
        // Kept from before the reset below, because the second refusal must still know that a type
        // had been picked. With Sole trader chosen and the other boxes empty, ResetType blanks the
        // combo, the first refusal no longer applies and the second one does.
        const bool typeAtStart = TypeSelected();
        if (!chosen && typeAtStart && AmountEdit("edtPPLossAmt")->text().trimmed().isEmpty()
            && AmountEdit("edtNPPLossAmt")->text().trimmed().isEmpty()
            && AmountEdit("TaxEdit1")->text().trimmed().isEmpty())
            ResetType();
        if (!chosen && TypeSelected() && (pp > 0 || npp > 0)) {
            RefuseLeave(QStringLiteral("Business activity description must be present."), nullptr, mtError);
            return;
        }
        // A prior year amount counts only from 1 upwards, while the other amounts count as soon as
        // they are above 0.
        if (!chosen && (pp > 0 || npp > 0 || typeAtStart || prior >= 1 || foreign > 0)) {
            RefuseLeave(QStringLiteral("You must select a current worksheet or enter a description for business "
                                       "activity."),
                        Description());
            return;
        }
        // Looser than DescriptionChosen: text typed without a matching list index also counts as
        // given. Such text cannot pass, since it is refused here without a type and above with
        // one.
        const bool given = Description()->ItemIndex() >= 0 || !Description()->Text().trimmed().isEmpty();
        if (given && !TypeSelected()) {
            ResetType();
            RefuseLeave(QStringLiteral("Details entered are incomplete. Select the type of loss."), Type(), mtError);
            return;
        }
        if (given && pp == 0 && npp == 0) {
            RefuseLeave(QStringLiteral("Details entered are incomplete.  Complete the loss amount."),
                        AmountEdit("edtPPLossAmt"), mtError);
            return;
        }
        // The flag is set before the question is asked, so the warning appears once for each
        // creation of the form. Answering No holds the screen and puts the focus on the foreign
        // loss; a second try goes through without asking again.
        if (foreign > 0 && !fForeignLossWarned && IsNULL(2634) && IsNULL(2827)) {
            fForeignLossWarned = true;
            if (MessageDlg(ForeignLossWarning, mtWarning, mbYesNo, 0) != mrYes) {
                ScreenValid = false;
                AmountEdit("edtForeignLoss")->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        // Reached only when the checks above have passed, so a refused close leaves field 723
        // alone.
        if (Type()->Text() == SoleTrader)
            ClearField(723);
    }

    void DoAfterListClick()
    {
        using namespace qnDNCBL_06Unit;
        // Without the blocker, setting the index would run cmbTypeChange, which clears and
        // rewrites the very fields being read here.
        QSignalBlocker quiet(Type());
        if (FieldChecked(PartnershipBox))
            Type()->SetItemIndex(0);
        else if (FieldChecked(SoleTraderBox))
            Type()->SetItemIndex(1);
        else
            ResetType();
    }

private:
    TQarnComboBox* Description() const { return Control<TQarnComboBox>("ComboBox1"); }
    TQarnComboBox* Type() const { return Control<TQarnComboBox>("cmbType"); }
    TTaxEdit* AmountEdit(const char* name) const { return Control<TTaxEdit>(name); }

    bool DescriptionChosen() const { return Description()->ItemIndex() >= 0 && !Description()->Text().isEmpty(); }
    bool TypeSelected() const { return Type()->ItemIndex() >= 0 && !Type()->Text().isEmpty(); }
    void ResetType()
    {
        // Blockers nest: when DoAfterListClick calls this, its own blocker is still in force after
        // this one ends.
        QSignalBlocker quiet(Type());
        Type()->SetItemIndex(-1);
        Type()->SetText(QString());
    }

    // Both fields are cleared before one is set, so at most one of 711 and 712 is ticked after a
    // change. An empty text leaves both clear.
    void cmbTypeChange()
    {
        using namespace qnDNCBL_06Unit;
        ClearField(PartnershipBox);
        ClearField(SoleTraderBox);
        if (Type()->Text() == Partnership)
            SetFieldChecked(PartnershipBox);
        else if (Type()->Text() == SoleTrader)
            SetFieldChecked(SoleTraderBox);
    }

    bool fForeignLossWarned = false;
};

QARN_REGISTER_SCREEN(qnDNCBL_06, TQDNCBL_06, QARN_SCREEN_HANDLER(TQDNCBL_06, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_06, FormShow), QARN_SCREEN_HANDLER(TQDNCBL_06, UserYesNo),
                     QARN_SCREEN_HANDLER(TQDNCBL_06, ChildFormClose))
