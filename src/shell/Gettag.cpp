/*
 * Lets the user look up a return field by its number and overwrite its value by hand. Both buttons
 * start with TypedTag, which turns the typed text into a field number or reports it as invalid.
 * Get it shows the value and selects the radio button of the field's kind; Set It follows the
 * stored kind and consults the radio buttons just for a field that has none yet. The value travels
 * through the edit box, or through a check box that is hidden until it is needed.
 */
#include "shell/Gettag.h"

#include "Morvik/TaxButton.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace GettagUnit {

const QString InvalidTag = QStringLiteral("Invalid Tag");

// The button is created without a parent; it gets one when the column becomes part of the window's
// layout at the end of the constructor. The group makes the kinds exclude each other.
QRadioButton* AddKind(QButtonGroup* group, QVBoxLayout* column, const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    group->addButton(button);
    column->addWidget(button);
    return button;
}

} // namespace GettagUnit

TfrmGetTag::TfrmGetTag(QWidget* parent) : QWidget(parent, Qt::Window)
{
    using namespace GettagUnit;
    setObjectName(QStringLiteral("frmGetTag"));
    setWindowTitle(QStringLiteral("Get Tag"));

    edtTag = new QLineEdit;
    edtTag->setObjectName(QStringLiteral("edtTag"));
    edtValue = new QLineEdit;
    edtValue->setObjectName(QStringLiteral("edtValue"));
    chkCheckDataType = new QCheckBox;
    chkCheckDataType->setObjectName(QStringLiteral("chkCheckDataType"));
    // Hidden explicitly, so it stays hidden when the window is shown. btnSetItClick relies on this
    // state to tell the first press from the second.
    chkCheckDataType->hide();
    chkRefresh = new QCheckBox(QStringLiteral("Refresh"));
    chkRefresh->setObjectName(QStringLiteral("chkRefresh"));

    auto* tagLabel = new QLabel(QStringLiteral("Tag"));
    tagLabel->setBuddy(edtTag);
    auto* valueLabel = new QLabel(QStringLiteral("Value"));
    valueLabel->setBuddy(edtValue);

    grpKind = new QButtonGroup(this);
    grpKind->setExclusive(true);
    auto* kinds = new QVBoxLayout;
    radNumeric = AddKind(grpKind, kinds, "radNumeric", QStringLiteral("Numeric"));
    radCurrency = AddKind(grpKind, kinds, "radCurrency", QStringLiteral("Currency"));
    radCurrencyCnt = AddKind(grpKind, kinds, "radCurrencyCnt", QStringLiteral("Currency + Cents"));
    radCheckBox = AddKind(grpKind, kinds, "radCheckBox", QStringLiteral("CheckBox"));
    radString = AddKind(grpKind, kinds, "radString", QStringLiteral("String"));
    radSmallStr = AddKind(grpKind, kinds, "radSmallStr", QStringLiteral("Small String"));
    radUndefined = AddKind(grpKind, kinds, "radUndefined", QStringLiteral("Undefined"));
    radList = AddKind(grpKind, kinds, "radList", QStringLiteral("List"));
    radWorksheet = AddKind(grpKind, kinds, "radWorksheet", QStringLiteral("Worksheet"));

    btnGetIt = new TTaxButton(QStringLiteral("Get it"));
    btnGetIt->setObjectName(QStringLiteral("btnGetIt"));
    btnSetIt = new TTaxButton(QStringLiteral("Set It"));
    btnSetIt->setObjectName(QStringLiteral("btnSetIt"));
    btnClose = new TTaxButton(QStringLiteral("Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnGetIt, &QPushButton::clicked, this, &TfrmGetTag::btnGetItClick);
    connect(btnSetIt, &QPushButton::clicked, this, &TfrmGetTag::btnSetItClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmGetTag::btnCloseClick);

    auto* fields = new QGridLayout;
    fields->addWidget(tagLabel, 0, 0);
    fields->addWidget(edtTag, 0, 1);
    fields->addWidget(valueLabel, 1, 0);
    fields->addWidget(edtValue, 1, 1);
    fields->addWidget(chkCheckDataType, 2, 1);
    fields->addWidget(chkRefresh, 3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnGetIt);
    buttons->addWidget(btnSetIt);
    buttons->addWidget(btnClose);

    auto* page = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(kinds);
    page->addLayout(top);
    page->addWidget(new QLabel(QStringLiteral("For CheckBox's do a get first.")));
    page->addWidget(new QLabel(QStringLiteral("If box on form is of type SEDT then refresh will not work")));
    page->addLayout(buttons);
}

// Puts the cursor in the tag box when the window is shown again, too, not just the first time.
void TfrmGetTag::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    edtTag->setFocus(Qt::OtherFocusReason);
}

// Returns 0 as the sign of failure, which both callers take as the order to stop. The message goes
// into the value box and replaces what was there. Text that is no integer and a number that
// ValidFieldTag rejects are treated alike.
int TfrmGetTag::TypedTag()
{
    int tag = 0;
    if (!TryStrToInt(edtTag->text(), tag) || !ValidFieldTag(tag)) {
        edtValue->setText(GettagUnit::InvalidTag);
        return 0;
    }
    return tag;
}

// Gives nullptr for a kind without a button, dtNone among them; the caller then leaves Undefined
// selected.
QRadioButton* TfrmGetTag::KindButton(int kind) const
{
    switch (kind) {
    case dtNumeric: return radNumeric;
    case dtCurrency: return radCurrency;
    case dtCurrencyCnt: return radCurrencyCnt;
    case dtString: return radString;
    case dtSmallStr: return radSmallStr;
    case dtCheckBox: return radCheckBox;
    case dtList: return radList;
    case dtWorksheet: return radWorksheet;
    default: return nullptr;
    }
}

void TfrmGetTag::btnGetItClick()
{
    const int tag = TypedTag();
    if (!tag)
        return;
    // Undoes the display of an earlier check box field, which had swapped the value box for the
    // check box.
    chkCheckDataType->hide();
    edtValue->show();
    // Undefined is the fallback and has to be set before the lookup: the group is exclusive, so a
    // button found for the kind takes the mark away from it.
    radUndefined->setChecked(true);
    const TDataType kind = FieldType(tag);
    if (QRadioButton* button = KindButton(kind))
        button->setChecked(true);

    switch (kind) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt: {
        const double value = GetFieldVal(tag, false);
        // Infinity and not-a-number are reported in words instead of being formatted as a number.
        edtValue->setText(std::isfinite(value) ? FloatToStr(value) : QStringLiteral("Invalid value"));
        break;
    }
    case dtCheckBox:
        edtValue->hide();
        // With the box showing, the next press of Set It writes its state at once.
        chkCheckDataType->show();
        chkCheckDataType->setChecked(FieldChecked(tag));
        break;
    case dtString:
    case dtSmallStr:
        edtValue->setText(GetFieldStr(tag));
        break;
    case dtList:
        edtValue->setText(GetFieldAll(tag));
        break;
    case dtWorksheet:
        // Worksheet fields are numbered from WorksheetBaseField, so the tag WorksheetBaseField + 3
        // asks about worksheet 3. The content is not shown, just whether there is any.
        edtValue->setText(WorksheetExist(tag - WorksheetBaseField) ? QStringLiteral("Worksheet exists")
                                                                   : QStringLiteral("No Worksheets exist"));
        break;
    case dtNone:
        edtValue->setText(QStringLiteral("Unsupported Data Type"));
        break;
    }
}

// The kind already stored wins over the radio buttons: a numeric field is written as a number even
// with String selected. For an undefined field the selected button picks the branch. Lists and
// worksheets match no branch and stay unchanged, as does an undefined field with Undefined, List
// or Worksheet selected.
void TfrmGetTag::btnSetItClick()
{
    const int tag = TypedTag();
    if (!tag)
        return;
    const TDataType kind = FieldType(tag);
    const bool undefined = kind == dtNone;
    // The Refresh box means nothing to the field store.
    if (kind == dtNumeric || kind == dtCurrency || kind == dtCurrencyCnt
        || (undefined && (radNumeric->isChecked() || radCurrency->isChecked() || radCurrencyCnt->isChecked()))) {
        // Text that cannot be read as a number is stored as 0: "abc" writes 0.0 without a message.
        SetFieldVal(tag, StrToFloatDef(edtValue->text(), 0.0));
    } else if (kind == dtCheckBox || (undefined && radCheckBox->isChecked())) {
        // The first press only offers the box.
        if (chkCheckDataType->isHidden())
            chkCheckDataType->show();
        else if (chkCheckDataType->isChecked())
            SetFieldChecked(tag);
        else
            SetFieldUnchecked(tag);
    } else if (kind == dtString || kind == dtSmallStr
               || (undefined && (radString->isChecked() || radSmallStr->isChecked()))) {
        SetFieldStr(tag, edtValue->text());
    }
}

void TfrmGetTag::btnCloseClick()
{
    // Moves the focus off the button before closing; showEvent sends it to the tag box at the next
    // showing.
    edtValue->setFocus(Qt::OtherFocusReason);
    close();
}
