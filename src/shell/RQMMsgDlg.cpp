/*
 * Shows a message in a form of its own and returns the modal result of the button chosen.
 * RQMMessageDlg makes the form, gives the flagged buttons places from the right, measures the
 * message to set the form's height, and then runs it modally. Buttons are found by object name and
 * carry their result as a property, which the click handler reads to close the form. For a
 * vision-impaired user no button is focused; a timer moves the focus to the message once the form
 * is up.
 */
#include "shell/RQMMsgDlg.h"

#include "shell/QarnMessageBoxes.h"

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/MorvikStyle.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "shell/MainForm.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <memory>

namespace RQMMsgDlgUnit {

const char* const ModalResultProperty = "ModalResult";
constexpr int FormWidth = 463;
constexpr int FormHeight = 231;
constexpr int ButtonBarHeight = 27;
// Left, top, right and bottom margins of the message.
constexpr int MessageMargins[4] = {20, 15, 20, 15};

QPointer<TfRQMMsgDlg>& ShownForm()
{
    // A guarded pointer, so it reads as null should the form be destroyed while still noted here.
    static QPointer<TfRQMMsgDlg> form;
    return form;
}

struct TButtonSpec {
    TMsgDlgBtn button;
    const char* caption;
    int modalResult;
};

// Placed in this order after the default button.
const TButtonSpec PlacingOrder[] = {
    {mbClose, "Close", mrClose},
    {mbHelp, "Help", mrHelp},
    {mbYesToAll, "Yes To All", mrYesToAll},
    {mbNoToAll, "No To All", mrNoToAll},
    {mbAll, "All", mrAll},
    {mbIgnore, "Ignore", mrIgnore},
    {mbRetry, "Retry", mrRetry},
    {mbAbort, "Abort", mrAbort},
    {mbCancel, "Cancel", mrCancel},
    {mbOK, "OK", mrOk},
    {mbNo, "No", mrNo},
    {mbYes, "Yes", mrYes},
};

const TButtonSpec* SpecOf(TMsgDlgBtn button)
{
    // Matches one flag exactly; a combination of flags, or one without a row, gives nullptr.
    for (const TButtonSpec& spec : PlacingOrder)
        if (spec.button == button)
            return &spec;
    return nullptr;
}

// The lines of a text, broken at CR LF, CR or LF; a break at the very end adds no line.
QStringList LinesOf(const QString& text)
{
    QString unified = text;
    // CR LF goes first, or its CR would become a second break: "a\r\nb\r" turns into "a\nb\n",
    // loses its last break below and gives the two lines a and b.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (unified.endsWith(QLatin1Char('\n')))
        unified.chop(1);
    return unified.split(QLatin1Char('\n'));
}

} // namespace RQMMsgDlgUnit

TfRQMMsgDlg::TfRQMMsgDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    using namespace RQMMsgDlgUnit;
    setWindowTitle(QarnCaption);
    setFixedSize(FormWidth, FormHeight);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    pMain = new QWidget(this);
    pMain->setObjectName(QStringLiteral("pMain"));
    formLayout->addWidget(pMain);

    // Room at the right and the bottom for the shadow.
    auto* mainLayout = new QVBoxLayout(pMain);
    mainLayout->setContentsMargins(0, 0, 3, 3);
    Rectangle1 = new QWidget(pMain);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setAutoFillBackground(true);
    SetControlColour(Rectangle1, QPalette::Window, 0xFFFFFFFF);
    ShadowEffect1 = new QGraphicsDropShadowEffect(Rectangle1);
    ShadowEffect1->setObjectName(QStringLiteral("ShadowEffect1"));
    ShadowEffect1->setOffset(2.1, 2.1); // distance 3 at 45 degrees
    ShadowEffect1->setBlurRadius(3);
    ShadowEffect1->setColor(QColor(0, 0, 0, 153));
    Rectangle1->setGraphicsEffect(ShadowEffect1);
    mainLayout->addWidget(Rectangle1);

    auto* contentLayout = new QVBoxLayout(Rectangle1);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);

    // The marked-up message and the plain one share their place.
    auto* messageLayout = new QGridLayout;
    messageLayout->setContentsMargins(MessageMargins[0], MessageMargins[1], MessageMargins[2], MessageMargins[3]);
    tMessage = new TTextLbl(Rectangle1);
    tMessage->setObjectName(QStringLiteral("tMessage"));
    tMessage->SetLineSpacing(10);
    tMessage->SetCalculateHeight(true);
    tMessage->SetMode(tlmVisionImpaired);
    messageLayout->addWidget(tMessage, 0, 0, Qt::AlignTop);
    tMessageLabel = new QLabel(Rectangle1);
    tMessageLabel->setObjectName(QStringLiteral("tMessageLabel"));
    tMessageLabel->setTextFormat(Qt::PlainText);
    tMessageLabel->setWordWrap(true);
    tMessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tMessageLabel->setVisible(false);
    messageLayout->addWidget(tMessageLabel, 0, 0);
    contentLayout->addLayout(messageLayout, 1);

    lButtonBar = new QWidget(Rectangle1);
    lButtonBar->setObjectName(QStringLiteral("lButtonBar"));
    lButtonBar->setFixedHeight(ButtonBarHeight);
    auto* barLayout = new QHBoxLayout(lButtonBar);
    barLayout->setContentsMargins(0, 0, 10, 0);
    barLayout->setSpacing(6);
    barLayout->addStretch(1);
    // The layout fills from left to right, so the list runs from Button4 down to Button1, and i =
    // 0 gets the name "Button4". PlaceButton looks the buttons up by these names, so list and
    // names must agree.
    TTaxButton** places[ButtonPlaces] = {&Button4, &Button3, &Button2, &Button1};
    for (int i = 0; i < ButtonPlaces; ++i) {
        auto* button = new TTaxButton(lButtonBar);
        button->setObjectName(QStringLiteral("Button") + QString::number(ButtonPlaces - i));
        button->setFixedSize(80, 27);
        button->setFont(ControlFont(11, false));
        // Not tab stops: only the default button is focused, by the program.
        button->SetTabStop(false);
        button->setFocusPolicy(Qt::ClickFocus);
        button->setAutoDefault(false);
        // The result is read at the click, since PlaceButton sets the property only after the
        // constructor has run.
        connect(button, &QPushButton::clicked, this, [this, button] { done(ModalResultOf(button)); });
        barLayout->addWidget(button);
        *places[i] = button;
    }
    auto* barPlace = new QVBoxLayout;
    barPlace->setContentsMargins(0, 10, 0, 10);
    barPlace->addWidget(lButtonBar);
    contentLayout->addLayout(barPlace);

    tmrHackForVIControl = new QTimer(this);
    tmrHackForVIControl->setObjectName(QStringLiteral("tmrHackForVIControl"));
    tmrHackForVIControl->setInterval(300);
    connect(tmrHackForVIControl, &QTimer::timeout, this, &TfRQMMsgDlg::tmrHackForVIControlTimer);
}

TfRQMMsgDlg* TfRQMMsgDlg::Shown()
{
    return RQMMsgDlgUnit::ShownForm().data();
}

int TfRQMMsgDlg::ModalResultOf(const TTaxButton* button)
{
    return button ? button->property(RQMMsgDlgUnit::ModalResultProperty).toInt() : 0;
}

void TfRQMMsgDlg::reject()
{
    // Escape and closing the window end here; QDialog's own reject would answer QDialog::Rejected
    // instead of mrCancel.
    done(mrCancel);
}

void TfRQMMsgDlg::PlaceButton(TMsgDlgBtn button, int& n, TMsgDlgBtn defaultButton, bool visionImpaired)
{
    const RQMMsgDlgUnit::TButtonSpec* spec = RQMMsgDlgUnit::SpecOf(button);
    auto* place = lButtonBar->findChild<TTaxButton*>(QStringLiteral("Button") + QString::number(n),
                                                      Qt::FindDirectChildrenOnly);
    // More buttons than places: the rest are left out rather than placed on nothing.
    if (!spec || !place)
        return;
    place->setText(QString::fromLatin1(spec->caption));
    place->setProperty(RQMMsgDlgUnit::ModalResultProperty, spec->modalResult);
    if (button == defaultButton && !visionImpaired) {
        // Enter answers with it wherever the focus is.
        place->setDefault(true);
        place->setFocus(Qt::OtherFocusReason);
    }
    ++n;
}

void TfRQMMsgDlg::SetMessage(const QString& message)
{
    // 463 less the two side margins of 20 is 423. The 3 taken off for the label's limit matches
    // the room the constructor leaves for the shadow, which makes 420 the width the layout really
    // gives.
    const int width = RQMMsgDlgUnit::FormWidth - RQMMsgDlgUnit::MessageMargins[0] - RQMMsgDlgUnit::MessageMargins[2];
    // Measured at the width the form gives it, whatever the program-wide label limits.
    tMessage->resize(width, tMessage->height());
    tMessage->SetLabelMinWidth(1);
    tMessage->SetLabelMaxWidth(width - 3);
    tMessage->setFont(ControlFont(11, false));
    tMessage->FMSetText(RQMMsgDlgUnit::LinesOf(message));
    tMessage->CheckDisplayHeight();
}

void TfRQMMsgDlg::tmrHackForVIControlTimer()
{
    // The timer repeats every 300 ms; stopped here, it moves the focus once.
    tmrHackForVIControl->stop();
    if (Shown() != this || !isVisible())
        return;
    QWidget* target = nullptr;
    if (!tMessage->isHidden()) {
        tMessage->SetTabStop(true);
        target = tMessage;
    } else {
        tMessageLabel->setFocusPolicy(Qt::StrongFocus);
        target = tMessageLabel;
    }
    target->setFocus(Qt::OtherFocusReason);
    AnnounceFocus(target);
}

int TfRQMMsgDlg::RQMMessageDlg(const QString& _Message, TMsgDlgType _DialogType, TMsgDlgButtons _Buttons, int,
                               TMsgDlgBtn _DefaultButton, bool _VisionImpaired, bool _UseTLabel)
{
    QWidget* mainForm = ApplicationMainForm();
    const auto form = std::make_unique<TfRQMMsgDlg>(mainForm);
    int n = 1;

    TMsgDlgBtn defaultButton = _DefaultButton;
    // A default of OK that is not among the buttons falls back to Yes. With Yes | No, Yes then
    // takes Button1 at the far right as the default, and No takes Button2 to its left. If Yes is
    // missing too, no button becomes the default.
    if (defaultButton == mbOK && !(_Buttons & mbOK))
        defaultButton = mbYes;
    TMsgDlgButtons remaining = _Buttons;
    if (remaining & defaultButton) {
        form->PlaceButton(defaultButton, n, defaultButton, _VisionImpaired);
        remaining &= ~TMsgDlgButtons(defaultButton);
    }
    form->setWindowTitle(TQarnMessageBoxes::TitleOf(_DialogType));
    for (const RQMMsgDlgUnit::TButtonSpec& spec : RQMMsgDlgUnit::PlacingOrder)
        if (remaining & spec.button)
            form->PlaceButton(spec.button, n, defaultButton, _VisionImpaired);
    // n is the next free place: with two buttons placed it is 3, so Button3 and Button4 are
    // hidden; with four it is 5 and the loop does not run.
    for (int place = n; place <= ButtonPlaces; ++place)
        form->lButtonBar->findChild<TTaxButton*>(QStringLiteral("Button") + QString::number(place))->setVisible(false);

    form->SetMessage(_Message);
    // Needs the text set and measured first. A bar of 27 and a display height of 60 give 162. The
    // layout's margins take 53 of the 75 (15 + 15 around the message, 10 + 10 around the bar, 3
    // for the shadow), so larger margins eat into the message.
    form->setFixedHeight(int(form->lButtonBar->height() + 75 + form->tMessage->DisplayHeight()));
    // Centred across the main form, 22 below its top: a main form at x 100 and 1063 wide puts this
    // one at 100 + 300 = 400.
    if (mainForm)
        form->move(mainForm->x() + (mainForm->width() - form->width()) / 2, mainForm->y() + 22);
    form->tMessageLabel->setText(_Message);
    form->tMessageLabel->setVisible(_UseTLabel);
    if (_VisionImpaired)
        form->tmrHackForVIControl->start();

    // Noted before the form runs, because the timer's handler gives up unless Shown() is this
    // form; cleared before the form is destroyed.
    RQMMsgDlgUnit::ShownForm() = form.get();
    const int result = RunModal(*form);
    RQMMsgDlgUnit::ShownForm() = nullptr;
    return result;
}
