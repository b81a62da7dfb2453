// Page 1813: the ruling under which the Commissioner's discretion was exercised. A hint
// under the fields follows the one being entered; F8 shows it in a box.
#include "screens/income/DeferredLoss.h"

#include "Morvik/QarnComboBox.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

#include <QtGui/QKeyEvent>

namespace qnDNCBL_12Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "<bold>Give the details of your ruling.</bold>"},
    {.kind = TCtl::Combo, .name = "cbxType", .tag = 724, .field = dtString, .text = "Type"},
    {.kind = TCtl::Combo, .name = "cbxYear", .tag = 727, .field = dtString, .text = "Year"},
    {.kind = TCtl::Edit, .name = "edtPrRulingNumber", .tag = 726, .field = dtString, .text = "Number", .maxLength = 13},
    {.kind = TCtl::Text, .name = "lblHint"},
};

// Indexed by the hint context: 0 for no hint, 1 for the type, 2 for the year, 3 for the number of
// a PR ruling and 4 for any other number. The line break in entry 3 is where SetHintContext splits
// it into two lines.
const QString Hints[] = {
    QString(),
    QStringLiteral("Enter the type of ruling you have. 'PR' refers to a product ruling and 'AN' refers to a private "
                   "ruling."),
    QStringLiteral("Enter the year of your ruling. For example, for ruling PR2003/4, you would enter 2003 as the year. "
                   "Do not show any / characters."),
    QStringLiteral("Enter the number of your ruling. For example, for ruling PR2003/40B, you would enter 40B as "
                   "the\r\nnumber. Do not show any / characters."),
    QStringLiteral("Enter the number of your ruling."),
};
constexpr int F8 = Qt::Key_F8;
} // namespace qnDNCBL_12Unit

// Two things follow the user here. The type decides whether a year can be entered, through
// cbxTypeChange, and the focus decides which hint is shown, through eventFilter and
// SetHintContext. CheckValid then tests the three entries together on the way forward.
class TQDNCBL_12 : public TDeferredLossTestScreen {
public:
    explicit TQDNCBL_12(QWidget* owner)
        : TDeferredLossTestScreen(owner, qnDNCBL_12Unit::Controls, TActivityShown::Edit)
    {
        RulingType()->addItems({QStringLiteral("AN"), QStringLiteral("PR")});
        // The years a ruling can carry, and a blank for none.
        for (int year = 1998; year <= 2015; ++year)
            Year()->addItem(QString::number(year));
        // The entry is a single space, not an empty text; CheckValid trims it, so choosing it
        // counts as no year.
        Year()->addItem(QStringLiteral(" "));
        for (QWidget* w : HintedControls())
            w->installEventFilter(this);
        connect(RulingType(), &QComboBox::currentTextChanged, this, [this] { cbxTypeChange(); });
    }

    void FormShow(QObject*)
    {
        // Guards against FormShow being entered again while it is still running; a nested call
        // returns at once and leaves the counter to the outer one.
        if (fShowing)
            return;
        ++fShowing;
        for (int field : {724, 727})
            ForceStringType(field);
        // Run by hand because the type may already be stored when the page opens, and the year box
        // has to be enabled or disabled to match it.
        cbxTypeChange();
        SetHintContext(0);
        --fShowing;
    }

    void UserYesNo(QObject*)
    {
        // Marks the discretion as granted; TQDNCBL_11 clears this field if its question is later
        // answered No.
        SetFieldChecked(720);
        SetTarget(DeferredLoss::AnotherActivityPage);
    }

    // The order of the tests picks the message. Three empty entries get the general one, so the
    // later branches can assume something was entered. An AN ruling needs a number and no year, a
    // PR ruling needs both: PR with number 4 and no year is refused, and AN with number 4 and no
    // year passes.
    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward() || GetFieldStr(710).isEmpty())
            return;
        const QString type = RulingType()->Text().trimmed();
        const QString year = Year()->Text().trimmed();
        const QString number = Number()->text().trimmed();
        QString message;
        if (type.isEmpty() && year.isEmpty() && number.isEmpty())
            message = QStringLiteral("Enter type, year and number of product or private ruling.");
        else if (type == QLatin1String("AN") && number.isEmpty())
            message = QStringLiteral("Enter the number of the private ruling.");
        else if (type == QLatin1String("PR") && (number.isEmpty() || year.isEmpty()))
            message = QStringLiteral("Enter the year and number of the product ruling.");
        else if (type.isEmpty())
            message = QStringLiteral("Entry must match one of the drop-down list entries.");
        else if (type == QLatin1String("AN") && !year.isEmpty())
            message = QStringLiteral("Year is not required for a private ruling.");
        if (!message.isEmpty())
            RefuseLeave(message, nullptr, mtError);
    }

    int HintContext() const { return fHintContext; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        using namespace qnDNCBL_12Unit;
        // The number's hint depends on the type at the moment the box gets the focus.
        if (event->type() == QEvent::FocusIn) {
            if (watched == RulingType())
                SetHintContext(1);
            else if (watched == Year())
                SetHintContext(2);
            else if (watched == Number())
                SetHintContext(RulingType()->Text() == QLatin1String("PR") ? 3 : 4);
        } else if (event->type() == QEvent::FocusOut) {
            SetHintContext(0);
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == F8) {
            // The text is picked before the box opens, which matters because the box takes the
            // focus and the resulting FocusOut sets the context to 0. Returning true keeps F8 from
            // the control itself.
            MessageDlg(Hints[fHintContext], mtInformation, mbOK, 0);
            return true;
        }
        return TDeferredLossTestScreen::eventFilter(watched, event);
    }

private:
    TQarnComboBox* RulingType() const { return Control<TQarnComboBox>("cbxType"); }
    TQarnComboBox* Year() const { return Control<TQarnComboBox>("cbxYear"); }
    TTaxEdit* Number() const { return Control<TTaxEdit>("edtPrRulingNumber"); }
    QList<QWidget*> HintedControls() const { return {RulingType(), Year(), Number()}; }

    // AN wipes and disables the year, and PR enables it. With any other text the year box stays as
    // it was.
    void cbxTypeChange()
    {
        Number()->SetKVODataType(atRestrictedNameText);
        const QString type = RulingType()->Text();
        if (type == QLatin1String("AN")) {
            Year()->SetItemIndex(-1);
            Year()->SetText(QString());
            Year()->setEnabled(false);
        } else if (type == QLatin1String("PR")) {
            Year()->setEnabled(true);
        }
    }

    // The context is used as an index without a range check, so callers must pass 0 to 4. An empty
    // text hides the label instead of leaving a blank line.
    void SetHintContext(int context)
    {
        fHintContext = context;
        auto* hint = Control<TTextLbl>("lblHint");
        const QString& text = qnDNCBL_12Unit::Hints[context];
        hint->FMSetText(text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n")));
        hint->setVisible(!text.isEmpty());
        hint->adjustSize();
        hint->update();
    }

    int fShowing = 0;
    int fHintContext = 0;
};

QARN_REGISTER_SCREEN(qnDNCBL_12, TQDNCBL_12, QARN_SCREEN_HANDLER(TQDNCBL_12, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_12, FormShow), QARN_SCREEN_HANDLER(TQDNCBL_12, UserYesNo),
                     QARN_SCREEN_HANDLER(TQDNCBL_12, CheckValid))
