// Page 393: the current alerts subscription, and the change the user asks for: keep it,
// alerts by email or SMS, or unsubscribe.
#include "screens/common/QuestionScreen.h"
#include "screens/online/AlertsSteps.h"

#include "Morvik/TaxRadioButton.h"
#include "core/EmailChecks.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "online/ServerCommunicationCommon.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QApplication>

namespace QnAlertsViewUnit {

// The same field is set by QnDescribeAlerts on an answer and by QnAlertsVerify before a new
// password is fetched; this screen clears it on Next.
constexpr int FromAlertsField = 2370;

// The radio and edit names are used as lookup keys throughout the class, so a name changed here
// must be changed there too. The subscription status is an edit and not a text, and the
// constructor makes it read-only.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<bold>Your current alerts subscription</bold>"},
    {.kind = TCtl::Edit, .name = "subscriptionStatus", .text = "Subscription"},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "<bold>What would you like to do?</bold>"},
    {.kind = TCtl::Radio,
     .name = "noChangeRadio",
     .text = "I don't want to subscribe to alerts or change my current alerts subscription details."},
    {.kind = TCtl::Radio, .name = "emailRadio", .text = "I want email alerts to be sent to this email address"},
    {.kind = TCtl::Edit,
     .name = "emailEditBox",
     .text = "Email address",
     .validChars = "A..Z,a..z,0..9,!,#,$,%,*,/,?,|,^,{,},`,~,&,',+,-,=,@,.,_",
     .maxLength = 76},
    {.kind = TCtl::Radio, .name = "smsRadio", .text = "I want SMS alerts to be sent to this phone number"},
    {.kind = TCtl::Edit,
     .name = "smsEditBox",
     .text = "SMS phone number",
     .validChars = "0..9",
     .maxLength = 16,
     .numeric = ntPhone},
    {.kind = TCtl::Radio, .name = "unsubscribeRadio", .text = "I want to unsubscribe from the alerts service."},
};

// The constructor connects the radios in this list to RadioClick. A choice that is missing here
// would not update the two edits when it is toggled.
const char* const Radios[] = {"noChangeRadio", "emailRadio", "smsRadio", "unsubscribeRadio"};

} // namespace QnAlertsViewUnit

// The radios drive the form: RadioClick opens the edit that belongs to the choice, the exit
// handlers check an edit as the user leaves it, and ChkValid checks the whole answer on Next.
// UserYesNo then either goes to the download status or packs the answer into a TAlertsChange for
// Update. What is already subscribed is read from GetAlertsData.
class TQAlertsView : public TQuestionScreen {
public:
    explicit TQAlertsView(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(QnAlertsViewUnit::Controls);
        Control<TTaxEdit>("subscriptionStatus")->setReadOnly(true);
        // Wide enough for a whole sentence and a long address.
        for (const char* name : {"subscriptionStatus", "emailEditBox"})
            Control<TTaxEdit>(name)->setMinimumWidth(520);
        // Qt emits toggled for the radio that goes off as well as for the one that goes on, so one
        // change of choice can call RadioClick twice. That does no harm, since it works out both
        // edits afresh from the current state.
        for (const char* name : QnAlertsViewUnit::Radios)
            connect(Radio(name), &QRadioButton::toggled, this, [this] { RadioClick(); });
        Email()->OnExit = [this](QObject*) { emailEditBoxExit(); };
        Sms()->OnExit = [this](QObject*) { smsEditBoxExit(); };
        // No radio has been toggled yet, so this first call is what brings the two edits into line
        // with the radios.
        RadioClick();
    }

    void ChildFormCreate(QObject*)
    {
        const TAlertsData& data = GetAlertsData();
        // The warning needs both conditions: a user who never subscribed has no earlier details
        // that could be wrong.
        if (data.previousSubscriptionExists() && data.IsUndeliverable())
            MessageDlg(QStringLiteral("The subscription details you previously provided are invalid. If you wish to "
                                      "use this service, please ensure that the details you enter are correct."),
                       mtWarning, mbOK, 0);
    }

    void FormShow(QObject*)
    {
        Control<TTaxEdit>("subscriptionStatus")->setText(AlertsStatusText());
        // Without an earlier subscription there is nothing to cancel, so that choice cannot be
        // made. ChkValid relies on this and has no check of its own for it.
        if (!GetAlertsData().previousSubscriptionExists())
            Radio("unsubscribeRadio")->setEnabled(false);
        SetMustComplete(true);
    }

    // Each edit is open only while its choice is made; leaving the choice empties it.
    void RadioClick()
    {
        // Going from email to SMS, for example, disables and empties the email edit and opens the
        // SMS edit. An address typed for a dropped choice therefore cannot come back unnoticed
        // when the user returns to it.
        for (const auto& [radio, edit] : {std::pair{Radio("emailRadio"), Email()}, std::pair{Radio("smsRadio"), Sms()}}) {
            edit->setEnabled(radio->isChecked());
            if (!radio->isChecked())
                edit->clear();
        }
    }

    void emailEditBoxExit()
    {
        // Moving to another choice lets an unfinished address go: the choice empties it.
        const QWidget* next = QApplication::focusWidget();
        // The widget that now has the focus tells where the user is going. Only the three other
        // choices let a bad address pass; moving elsewhere in the form still runs the check.
        if (next == Radio("noChangeRadio") || next == Radio("smsRadio") || next == Radio("unsubscribeRadio"))
            return;
        if (ValidateEmail(Email()->text()))
            return;
        MessageDlg(QStringLiteral("Please enter a valid email address: a name, the @ sign and a domain, for example "
                                  "name@example.com.au."),
                   mtError, mbOK, 0);
        // PreventExit comes after the message has been closed, so the user is back at the address
        // when the dialog is gone.
        Email()->PreventExit();
    }

    void smsEditBoxExit()
    {
        const QString number = Sms()->text();
        // Exactly these two texts are refused. An empty number passes here and is caught by
        // ChkValid on Next.
        if (number != QLatin1String("000") && number != QLatin1String("112"))
            return;
        MessageDlg(QStringLiteral("Phone number is invalid. Please check entry."), mtError, mbOK, 0);
        Sms()->PreventExit();
    }

    // The order of the checks matters: first that a choice was made, then that its edit is filled,
    // and last that the value differs from the stored one. The last check makes sense only with an
    // earlier subscription, so the method returns true before it when there is none.
    bool ChkValid()
    {
        // Shows the message and returns false, so that a check can refuse in one return statement.
        // The edit may be null when no single edit is at fault; the last argument empties the edit
        // before it gets the focus.
        const auto refuse = [this](const QString& message, TTaxEdit* focus, bool empty) {
            MessageDlg(message, mtError, mbOK, 0);
            if (focus) {
                if (empty)
                    focus->clear();
                // Queued as well: the host puts the focus on Next once this handler returns.
                focus->setFocus(Qt::OtherFocusReason);
                // The edit is also the context object of the queued call, so Qt drops the call if
                // the edit is destroyed before it runs.
                QMetaObject::invokeMethod(focus, [focus] { focus->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
            }
            return false;
        };
        const bool email = Radio("emailRadio")->isChecked();
        const bool sms = Radio("smsRadio")->isChecked();
        if (!email && !sms && !Radio("noChangeRadio")->isChecked() && !Radio("unsubscribeRadio")->isChecked())
            return refuse(QStringLiteral("Please select an action from the above list."), nullptr, false);
        if (email && Email()->text().isEmpty())
            return refuse(QStringLiteral("You have not entered an email address. Enter an email address or choose "
                                         "another action."),
                          Email(), false);
        if (sms && Sms()->text().isEmpty())
            return refuse(QStringLiteral("You have not entered an SMS phone number. Enter an SMS phone number or "
                                         "choose another action."),
                          Sms(), false);
        const TAlertsData& data = GetAlertsData();
        if (!data.previousSubscriptionExists())
            return true;
        if (email && Email()->text() == data.DeliveryValue())
            return refuse(QStringLiteral("The email address entered is the same email address stored against your "
                                         "subscription. Please enter a different email address or choose another "
                                         "action."),
                          Email(), true);
        if (sms && Sms()->text() == data.DeliveryValue())
            return refuse(QStringLiteral("The SMS phone number entered is the same SMS phone number stored against "
                                         "your subscription. Please enter a different SMS phone number or choose "
                                         "another action."),
                          Sms(), true);
        return true;
    }

    // Next: no change goes to the download status; a change is sent.
    void UserYesNo(QObject*)
    {
        // This is cleared before the check, so it is off even when ChkValid refuses the answer and
        // the user stays on the page.
        SetFieldUnchecked(QnAlertsViewUnit::FromAlertsField);
        if (!ChkValid())
            return;
        if (Radio("noChangeRadio")->isChecked()) {
            SetTarget(DownloadStatusPage);
            return;
        }
        // ChkValid has made sure that a radio is checked, and "no change" has already returned.
        // That leaves three choices, so the last else can only mean SMS. Unsubscribing sets no
        // value.
        TAlertsChange change;
        if (Radio("unsubscribeRadio")->isChecked()) {
            change.Choice = TAlertsChoice::Unsubscribe;
        } else if (Radio("emailRadio")->isChecked()) {
            change.Choice = TAlertsChoice::Email;
            change.Value = Email()->text();
        } else {
            change.Choice = TAlertsChoice::SMS;
            change.Value = Sms()->text();
        }
        try {
            // The change is complete before the call, and an exception from the update ends in the
            // log. No target is set in this handler for a change, unlike the "no change" branch
            // above.
            DoCursorHandling([&change] { AlertsSteps().Update(change); });
        } catch (const std::exception& e) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::ALERTS, ExceptionText(e));
        }
    }

private:
    TTaxRadioButton* Radio(const char* name) const { return Control<TTaxRadioButton>(name); }
    TTaxEdit* Email() const { return Control<TTaxEdit>("emailEditBox"); }
    TTaxEdit* Sms() const { return Control<TTaxEdit>("smsEditBox"); }
};

QARN_REGISTER_SCREEN(QnAlertsView, TQAlertsView, QARN_SCREEN_HANDLER(TQAlertsView, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQAlertsView, FormShow), QARN_SCREEN_HANDLER(TQAlertsView, UserYesNo))
