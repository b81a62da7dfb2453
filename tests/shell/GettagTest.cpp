// The field inspection window, driven through its buttons over the real field store.
#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "shell/Gettag.h"

#include "../support/TestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include <functional>

namespace GettagTestUnit {

void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The text shown after typing the tag and pressing the button.
QString Press(TfrmGetTag& form, const QString& tag, QPushButton* button)
{
    form.edtTag->setText(tag);
    Click(button);
    return form.edtValue->text();
}

QRadioButton* Ticked(const TfrmGetTag& form)
{
    for (QRadioButton* button : {form.radNumeric, form.radCurrency, form.radCurrencyCnt, form.radCheckBox,
                                 form.radString, form.radSmallStr, form.radUndefined, form.radList, form.radWorksheet})
        if (button->isChecked())
            return button;
    return nullptr;
}

// The tests live in the unit's namespace too, so nothing leaks into a unity build.

TEST(GetTag, RefusesFieldNumbersOutsideTheStore)
{
    TfrmGetTag form;
    EXPECT_EQ(form.windowTitle(), "Get Tag");
    SetFieldStr(1, "123456782");
    for (const char* tag : {"abc", "0", "3046", "", "-1", "12x"}) {
        SCOPED_TRACE(tag);
        DataChanged = false;
        form.edtValue->setText("12.5");
        EXPECT_EQ(Press(form, tag, form.btnSetIt), "Invalid Tag");
        form.edtValue->clear();
        EXPECT_EQ(Press(form, tag, form.btnGetIt), "Invalid Tag");
        EXPECT_FALSE(DataChanged);
    }
    EXPECT_EQ(Press(form, "3045", form.btnGetIt), "Unsupported Data Type");
}

TEST(GetTag, GetShowsEachKind)
{
    SetFieldStr(1, "123456782");
    SetFieldVal(2010, 12.5);
    SetFieldVal(2011, EnteredZero);
    InitField(2012, dtNumeric);
    SetFieldVal(2012, 7);
    InitField(2013, dtCurrencyCnt);
    SetFieldVal(2013, 1234.56);
    SetFieldStr(2014, "a text that is longer than nine");
    SetFieldChecked(2015);
    auto* list = new QStringList{"one", "two"};
    ASSERT_TRUE(SetFieldLst(2016, list));
    CreateWorksheet(5, 1);
    SetFieldStr(WorksheetTitleField, "first");
    FreeWorksheet(5, 1);
    InitField(WorksheetBaseField + 6, dtWorksheet);

    TfrmGetTag form;
    const struct {
        const char* tag;
        QRadioButton* ticked;
        QString value;
    } cases[] = {
        {"1", form.radSmallStr, "123456782"},
        {"2010", form.radCurrency, "12.5"},
        {"2011", form.radCurrency, "0.0011"},
        {"2012", form.radNumeric, "7"},
        {"2013", form.radCurrencyCnt, "1234.56"},
        {"2014", form.radString, "a text that is longer than nine"},
        {"2016", form.radList, "one\ntwo\n"},
        {"756", form.radWorksheet, "Worksheet exists"},
        {"757", form.radWorksheet, "No Worksheets exist"},
        {"40", form.radUndefined, "Unsupported Data Type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(Press(form, c.tag, form.btnGetIt), c.value);
        EXPECT_EQ(Ticked(form), c.ticked);
        EXPECT_FALSE(form.edtValue->isHidden());
        EXPECT_TRUE(form.chkCheckDataType->isHidden());
    }

    // A check box is shown in place of the value.
    form.edtTag->setText("2015");
    Click(form.btnGetIt);
    EXPECT_EQ(Ticked(form), form.radCheckBox);
    EXPECT_TRUE(form.edtValue->isHidden());
    EXPECT_FALSE(form.chkCheckDataType->isHidden());
    EXPECT_TRUE(form.chkCheckDataType->isChecked());
}

TEST(GetTag, SetWritesByKind)
{
    TfrmGetTag form;

    // An empty field takes a number as currency when a number kind is ticked.
    form.radNumeric->setChecked(true);
    form.edtValue->setText("12.5");
    Press(form, "40", form.btnSetIt);
    EXPECT_EQ(FieldType(40), dtCurrency);
    EXPECT_DOUBLE_EQ(GetFieldVal(40), 12.5);
    // A number field takes what the text reads as, 0 when it is no number.
    form.edtValue->setText("1234.5");
    Press(form, "40", form.btnSetIt);
    EXPECT_DOUBLE_EQ(GetFieldVal(40), 1234.5);
    form.edtValue->setText("lots");
    Press(form, "40", form.btnSetIt);
    EXPECT_DOUBLE_EQ(GetFieldVal(40), 0.0);

    // Texts, by the field's kind or by the ticked kind of an empty field.
    SetFieldStr(41, "old");
    form.edtValue->setText("new text");
    Press(form, "41", form.btnSetIt);
    EXPECT_EQ(GetFieldStr(41), "new text");
    form.radString->setChecked(true);
    form.edtValue->setText("short");
    Press(form, "42", form.btnSetIt);
    EXPECT_EQ(GetFieldStr(42), "short");

    // Lists, worksheets and an empty field with no writable kind ticked are left alone.
    auto* list = new QStringList{"kept"};
    ASSERT_TRUE(SetFieldLst(43, list));
    form.edtValue->setText("ignored");
    Press(form, "43", form.btnSetIt);
    EXPECT_EQ(GetFieldAll(43), "kept\n");
    for (QRadioButton* kind : {form.radUndefined, form.radList, form.radWorksheet}) {
        kind->setChecked(true);
        Press(form, "44", form.btnSetIt);
        EXPECT_EQ(FieldType(44), dtNone);
    }
}

TEST(GetTag, ACheckBoxIsOfferedBeforeItIsSet)
{
    TfrmGetTag form;
    SetFieldUnchecked(50);
    form.edtTag->setText("50");

    // Before any Get the first press only shows the box.
    Click(form.btnSetIt);
    EXPECT_FALSE(form.chkCheckDataType->isHidden());
    EXPECT_FALSE(FieldChecked(50));

    form.chkCheckDataType->setChecked(true);
    Click(form.btnSetIt);
    EXPECT_TRUE(FieldChecked(50));
    form.chkCheckDataType->setChecked(false);
    Click(form.btnSetIt);
    EXPECT_FALSE(FieldChecked(50));

    // An empty field becomes a check box when that kind is ticked.
    form.chkCheckDataType->hide();
    form.radCheckBox->setChecked(true);
    form.edtTag->setText("51");
    Click(form.btnSetIt);
    EXPECT_EQ(FieldType(51), dtNone);
    form.chkCheckDataType->setChecked(true);
    Click(form.btnSetIt);
    EXPECT_EQ(FieldType(51), dtCheckBox);
    EXPECT_TRUE(FieldChecked(51));
}

TEST(GetTag, OpensOnTheTagAndClosesWithoutGoingAway)
{
    TfrmGetTag form;
    form.show();
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.edtTag->hasFocus());
    Click(form.btnClose);
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_TRUE(form.isVisible());
}

} // namespace GettagTestUnit
