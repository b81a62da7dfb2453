// Page 322: the Medicare benefit tax statement wanted with the pre-fill download, and the
// check of the tax file number that decides how the taxpayer signs in.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/online/ConnectToInternet.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "prefill/PrefillVerify.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

namespace MedicareDownloadUnit {

// Collects the wish for the statement, the card number and the IRNs, and starts the tax file
// number check on Next. The top check box rules the rest: SetFields and UpdateIRNBoxes enable or
// disable the other controls from it, and Validate asks for card details only while it is ticked.
// Validate serves both CheckValid, when the page is left, and UserYesNo. Next stores the choices,
// warns about dependants' ages and then runs VerifyTFN.
constexpr int WantedTextField = 2119;
constexpr int OtherIRNsField = 3005;
constexpr int WantedField = 3006;
constexpr int IRNBoxes = 9;

const TControlDef Controls[] = {
    {.kind = TCtl::Check,
     .name = "chkbxYes",
     .text = "I also wish to download my Medicare benefit tax statement from the Department of Human Services."},
    {.kind = TCtl::Edit,
     .name = "edtMedicare",
     .tag = MedicareNumberField,
     .field = dtString,
     .text = "Medicare card number",
     .validChars = "0..9, ",
     .maxLength = 12},
    {.kind = TCtl::Edit,
     .name = "edtPrimaryIRN",
     .tag = MedicareIrnField,
     .field = dtString,
     .text = "Individual reference number",
     .validChars = "0..9",
     .maxLength = 1},
    {.kind = TCtl::Text,
     .name = "lblIRNinfo",
     .text = "Your individual reference number (IRN) is the number printed next to your name on your Medicare card. "
             "Select below the IRNs of your dependants under 18 on the same card."},
    {.kind = TCtl::Check, .name = "chkbxIRN1", .text = "IRN 1"},
    {.kind = TCtl::Check, .name = "chkbxIRN2", .text = "IRN 2"},
    {.kind = TCtl::Check, .name = "chkbxIRN3", .text = "IRN 3"},
    {.kind = TCtl::Check, .name = "chkbxIRN4", .text = "IRN 4"},
    {.kind = TCtl::Check, .name = "chkbxIRN5", .text = "IRN 5"},
    {.kind = TCtl::Check, .name = "chkbxIRN6", .text = "IRN 6"},
    {.kind = TCtl::Check, .name = "chkbxIRN7", .text = "IRN 7"},
    {.kind = TCtl::Check, .name = "chkbxIRN8", .text = "IRN 8"},
    {.kind = TCtl::Check, .name = "chkbxIRN9", .text = "IRN 9"},
    {.kind = TCtl::Text,
     .name = "lblLaw",
     .text = "The law lets the Department of Human Services give you your own statement, and a parent's or "
             "guardian's statement for a child under 18. No statement can be downloaded for people aged 18 or "
             "more, or for people on another card. See <J51>item T5<.> in help.\n"
             "Your information is protected by law: read the privacy notice in help."},
};

// Writes both states, so going through the page again with the box clear removes an earlier tick.
void SetBox(int field, bool checked)
{
    if (checked)
        SetFieldChecked(field);
    else
        SetFieldUnchecked(field);
}

} // namespace MedicareDownloadUnit

class TMedicareDownload : public TQuestionScreen {
public:
    explicit TMedicareDownload(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(MedicareDownloadUnit::Controls);
        // Connected after BuildForm and before the timer exists. Both handlers end in
        // UpdateIRNBoxes, which starts the timer without a null test, so nothing may change these
        // two controls until the timer has been made.
        connect(Yes(), &QCheckBox::toggled, this, [this] { chkbxYesChange(); });
        connect(PrimaryIRNEdit(), &QLineEdit::textChanged, this, [this] { edtPrimaryIRNChangeTracking(); });
        tmrIRNRepaint = new QTimer(this);
        tmrIRNRepaint->setInterval(100);
        connect(tmrIRNRepaint, &QTimer::timeout, this, [this] { tmrIRNRepaintTimer(); });
    }

    // The page starts blank at each show; earlier entries are not brought back into the controls.
    void ChildFormShow(QObject*) { ClearControls(); }

    void ClearControls()
    {
        Yes()->setChecked(false);
        Control<TTaxEdit>("edtMedicare")->clear();
        PrimaryIRNEdit()->clear();
        IterateOverChecks([](QCheckBox* box, int) { box->setChecked(false); });
        // Called directly because Qt sends toggled only on a change: a box that was already clear
        // would otherwise leave the other controls as they were.
        SetFields();
    }

    // Gives 0 to 9, or -1 for a blank or unreadable entry. Neither -1 nor 0 matches a box, as the
    // boxes run from 1 to 9, and Validate refuses both.
    int PrimaryIRN() const
    {
        bool ok = false;
        const int value = PrimaryIRNEdit()->text().trimmed().toInt(&ok);
        return ok && value >= 0 && value <= 9 ? value : -1;
    }

    // Ascending and joined by commas: boxes 2 and 4 give "2,4", no box gives an empty string. The
    // taxpayer's own number is not among them, since UpdateIRNBoxes clears its box.
    QString GetIRNs() const
    {
        QStringList numbers;
        IterateOverChecks([&numbers](QCheckBox* box, int number) {
            if (box->isChecked())
                numbers << QString::number(number);
        });
        return numbers.join(QLatin1Char(','));
    }

    void IterateOverChecks(const std::function<void(QCheckBox*, int)>& step) const
    {
        // The control name is built from the number, chkbxIRN1 to chkbxIRN9, so the names in the
        // table and IRNBoxes must agree. The temporary byte array lives until the whole statement
        // ends, which keeps the name valid during the lookup.
        for (int number = 1; number <= MedicareDownloadUnit::IRNBoxes; ++number)
            step(Control<TTaxCheckBox>(QStringLiteral("chkbxIRN%1").arg(number).toLatin1().constData()), number);
    }

    void SetFields()
    {
        const bool wanted = Yes()->isChecked();
        Control<TTaxEdit>("edtMedicare")->setEnabled(wanted);
        PrimaryIRNEdit()->setEnabled(wanted);
        UpdateIRNBoxes();
    }

    void chkbxYesChange()
    {
        SetFields();
        // This text field follows each change of the box, while WantedField is written only on
        // Next.
        SetFieldStr(MedicareDownloadUnit::WantedTextField, Yes()->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void edtPrimaryIRNChangeTracking() { UpdateIRNBoxes(); }

    void tmrIRNRepaintTimer()
    {
        // The timer repeats by nature; stopping it here makes it fire once for each start.
        tmrIRNRepaint->stop();
        if (Host())
            Host()->update();
    }

    // Next and Back alike: a download asked for without its card is not left behind.
    void CheckValid(QObject*, TCloseAction&)
    {
        // Set to true before the check, so a refusal from an earlier attempt does not linger.
        // Validate reports a new one through RefuseLeave.
        ScreenValid = true;
        Validate();
    }

    void UserYesNo(QObject* sender)
    {
        namespace U = MedicareDownloadUnit;
        // Anything but Next ends here. Validate is run again because this handler must not store
        // or send details that do not hold up.
        if (!IsNext(sender) || !Validate())
            return;
        // Both fields are written before the warning. After Cancel they keep these values, and the
        // next press of Next writes them anew.
        SetFieldStr(U::OtherIRNsField, GetIRNs());
        U::SetBox(U::WantedField, Yes()->isChecked());
        // The tick is tested as well as the list, because the IRN boxes keep their ticks when they
        // are disabled.
        if (Yes()->isChecked() && !GetIRNs().isEmpty()) {
            const QString warning =
                QStringLiteral("Warning\r\n\r\nYou can only select IRNs for dependants on your Medicare card that are "
                               "under 18 years old.\r\nIf you have selected IRNs for dependants that are aged 18 years "
                               "old or older, click 'Cancel' and uncheck these IRNs before continuing.\r\nOtherwise, "
                               "click 'OK'.");
            if (MessageDlg(warning, mtWarning, mbOK | mbCancel, 0) != mrOk)
                return;
        }
        DoCursorHandling(std::function<bool()>([this] { return VerifyTFN(); }));
    }

    // The connection prompt, then the tax file number check that chooses the next page.
    bool VerifyTFN()
    {
        if (!ConnectedToInternet()) {
            // Gives the host's buttons back and puts the focus on Next, so the user can try again
            // from the same page.
            InterviewHost().SetButtonStates(true, true);
            if (Host() && Host()->btnNext)
                Host()->btnNext->setFocus(Qt::OtherFocusReason);
            return false;
        }
        return VerifyTFNForPrefill();
    }

private:
    TTaxCheckBox* Yes() const { return Control<TTaxCheckBox>("chkbxYes"); }
    TTaxEdit* PrimaryIRNEdit() const { return Control<TTaxEdit>("edtPrimaryIRN"); }

    void UpdateIRNBoxes()
    {
        const bool wanted = Yes()->isChecked();
        const int primary = PrimaryIRN();
        IterateOverChecks([wanted, primary](QCheckBox* box, int number) {
            // With 3 as the taxpayer's own number, box 3 is disabled and cleared and the other
            // eight follow the top check box. Changing 3 to 4 later enables box 3 again but does
            // not bring its tick back.
            box->setEnabled(wanted && number != primary);
            if (number == primary)
                box->setChecked(false);
            box->update();
        });
        // Starting a running QTimer begins its 100 ms anew, so quick typing ends in a single
        // repaint of the host.
        tmrIRNRepaint->start();
    }

    // The first problem found is reported, with the focus control to match, and the rest are not
    // looked at. The order is blank card, invalid card, then the reference number.
    bool Validate()
    {
        // Without the wish for a statement nothing else on the page matters, so half-filled card
        // details do not hold the user back.
        if (!Yes()->isChecked())
            return true;
        auto* card = Control<TTaxEdit>("edtMedicare");
        if (card->text().trimmed().isEmpty()) {
            QApplication::beep();
            RefuseLeave(QStringLiteral("Medicare card details must be provided in order to proceed. If you do not wish "
                                       "to download Medicare data, please deselect the check box at the top of the "
                                       "screen."),
                        card, mtError);
            return false;
        }
        // The text goes in untrimmed; the edit lets spaces through besides digits, so
        // ValidMedicare has to cope with them.
        if (!ValidMedicare(card->text())) {
            QApplication::beep();
            RefuseLeave(QStringLiteral("Invalid Medicare card number."), card, mtError);
            return false;
        }
        const int primary = PrimaryIRN();
        // PrimaryIRN lets 0 through and gives -1 for a blank, so the lower limit of 1 catches
        // both.
        if (primary < 1 || primary > 9) {
            RefuseLeave(QStringLiteral("Invalid individual reference number."), PrimaryIRNEdit(), mtError);
            return false;
        }
        return true;
    }

    QTimer* tmrIRNRepaint = nullptr;
};

QARN_REGISTER_SCREEN(MedicareDownload, TMedicareDownload, QARN_SCREEN_HANDLER(TMedicareDownload, ChildFormShow),
                     QARN_SCREEN_HANDLER(TMedicareDownload, CheckValid),
                     QARN_SCREEN_HANDLER(TMedicareDownload, UserYesNo))
