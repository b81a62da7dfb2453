/*
 * Shows a notepad dialog whose text is kept as a list of lines in a field of the return. The
 * current page decides which field is used. The text is loaded on each show and written back when
 * the dialog closes, and both steps use the field number remembered at loading. Text with
 * characters that are not allowed keeps the dialog open, so nothing is stored until it is
 * corrected.
 */
#include "screens/income/uAddInfoSch.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxMemo.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "validation/VError01.h"

#include <QtCore/QTimer>
#include <QtWidgets/QVBoxLayout>

namespace uAddInfoSchUnit {

constexpr int StandAloneField = 926;
constexpr int ShareSchemeField = 2764;
constexpr int ShareSchemePage = 3202;
constexpr int FormOpenField = 2580;
constexpr int LabelFocusDelay = 300;

const QString InvalidMessage = QStringLiteral(
    "There are invalid characters. Valid characters for this dialogue are:\r\nA....Z a....z 0...9 ! @ $ % & * ( ) "
    "- = [ ] ; : ' \" , . ? / or a space character.");
} // namespace uAddInfoSchUnit

TfrmAddInfoSch::TfrmAddInfoSch(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAddInfoSch"));
    setWindowTitle(QStringLiteral("Additional Information Schedule"));
    auto* layout = new QVBoxLayout(this);
    txtlbl1 = new TTextLbl(this);
    txtlbl1->setObjectName(QStringLiteral("txtlbl1"));
    txtlbl1->FMSetText({QStringLiteral("Use the following notepad to record additional information you want to send "
                                       "to the KVO"),
                        QStringLiteral("and have them take into consideration whilst processing your tax return.")});
    layout->addWidget(txtlbl1);
    mAddInfo = new TTaxMemo(this);
    mAddInfo->setObjectName(QStringLiteral("mAddInfo"));
    layout->addWidget(mAddInfo, 1);
    auto* bClose = new TTaxButton(this);
    bClose->setObjectName(QStringLiteral("bClose"));
    bClose->setText(QStringLiteral("Close"));
    layout->addWidget(bClose, 0, Qt::AlignRight);
    connect(bClose, &QPushButton::clicked, this, [this] { done(Accepted); });
    tmrLabelFocus = new QTimer(this);
    tmrLabelFocus->setSingleShot(true);
    tmrLabelFocus->setInterval(uAddInfoSchUnit::LabelFocusDelay);
    connect(tmrLabelFocus, &QTimer::timeout, this, [this] {
        tmrLabelFocus->stop();
        txtlbl1->setFocus(Qt::OtherFocusReason);
    });
    resize(560, 380);
    LoadText();
}

int TfrmAddInfoSch::ListField()
{
    using namespace uAddInfoSchUnit;
    // Question 32 with screen 2 gives 32 * 100 + 2 = 3202, the share scheme page, which has a
    // notepad of its own. All other pages share field 926.
    return CurrentQuestion * 100 + CurrentScreen == ShareSchemePage ? ShareSchemeField : StandAloneField;
}

bool TfrmAddInfoSch::ValidText(const QString& text)
{
    return !InvalidTextWithCRLF(text);
}

// The field's text each time the notepad is shown, so that a form kept from before
// never shows another return's or another page's text.
void TfrmAddInfoSch::LoadText()
{
    // The number is remembered so that done writes to the field the text came from, even if the
    // current page has changed by then.
    fListField = ListField();
    QStringList* list = GetFieldLst(fListField);
    if (!list) {
        SetFieldLst(fListField, new QStringList);
        list = GetFieldLst(fListField);
    }
    // If there is still no list, the notepad opens empty.
    mAddInfo->SetLines(list ? *list : QStringList());
}

void TfrmAddInfoSch::showEvent(QShowEvent* event)
{
    LoadText();
    QDialog::showEvent(event);
    txtlbl1->SetTabStop(VisionImpairedActive);
    txtlbl1->setFocusPolicy(VisionImpairedActive ? Qt::StrongFocus : Qt::NoFocus);
    // The focus is moved to the label 300 ms after showing, so that the dialog's own first focus
    // does not override it.
    if (VisionImpairedActive)
        tmrLabelFocus->start();
}

// Close, Escape and the window's close button all end here, so each of them checks and stores the
// text. Returning before QDialog::done leaves the dialog open.
void TfrmAddInfoSch::done(int result)
{
    using namespace uAddInfoSchUnit;
    const QString text = mAddInfo->toPlainText();
    if (!ValidText(text)) {
        qarnMessageDlg(InvalidMessage, mtError, mbOK, 0, QStringLiteral("Qarn 2015"));
        mAddInfo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (FieldType(fListField) != dtList)
        InitField(fListField, dtList);
    // A text of nothing but line breaks is stored as an empty list; a single space already counts
    // as text.
    const bool hasText = std::any_of(text.begin(), text.end(), [](QChar c) { return c != u'\r' && c != u'\n'; });
    auto* lines = new QStringList(hasText ? mAddInfo->Lines() : QStringList());
    // When the field does not take the new list, it still belongs to this method and is deleted
    // here.
    if (!SetFieldLst(fListField, lines))
        delete lines;
    SetFieldUnchecked(FormOpenField);
    // A dialog closed within the 300 ms must not have its label focused afterwards.
    tmrLabelFocus->stop();
    QDialog::done(result);
}
