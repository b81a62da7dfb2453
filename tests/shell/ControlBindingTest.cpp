// Every kind of bound control loaded from its field when a real screen is shown and
// stored back when the page is left.
#include "HostFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxMemo.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "shell/ChildForm.h"
#include "shell/ControlBinding.h"
#include "shell/ScreenClasses.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace ControlBindingTestUnit {

// Field numbers of the test screen.
enum : int {
    // A control's tag is the number of the field it shows. The number doesn't fix the field's
    // kind: that comes from the call that fills it, such as SetFieldVal for currency or
    // SetFieldLst for a list.
    fAmount = 100,
    fName = 101,
    fDateOnAmount = 102,
    fEnteredZero = 103,
    fEmptyAmount = 104,
    fYes = 9,
    fNo = 10,
    fTick = 50,
    fCode = 300,
    fNoMatch = 301,
    fLabelAmount = 400,
    fLabelCents = 401,
    fLabelText = 402,
    fLabelZero = 403,
    fGrid = 500,
    fMemo = 501,
    fEditorInGrid = 600,
};

TTaxEdit* MakeEdit(QWidget* parent, int tag, TNumericType type)
{
    auto* edit = new TTaxEdit(parent);
    edit->SetNumericType(type);
    edit->SetTag(tag);
    return edit;
}

// The tag of a plain QLabel goes through SetControlTag, as the class has no SetTag. The text is
// there to be replaced: a label that loading missed would still show it.
QLabel* MakeLabel(QWidget* parent, int tag)
{
    auto* label = new QLabel(QStringLiteral("design text"), parent);
    SetControlTag(label, tag);
    return label;
}

// One control of every kind, some of them inside a panel.
class TQBinding : public TChildForm {
public:
    explicit TQBinding(QWidget* owner) : TChildForm(owner)
    {
        eAmount = MakeEdit(this, fAmount, ntCurrency);
        eName = MakeEdit(this, fName, ntNone);
        // A date edit over a field the tests fill with a plain number, to set the control's type
        // against the field's kind.
        eDate = MakeEdit(this, fDateOnAmount, ntDate);
        eZero = MakeEdit(this, fEnteredZero, ntCurrency);
        eEmpty = MakeEdit(this, fEmptyAmount, ntCurrency);

        // Put a level down so that loading and storing have to search nested widgets.
        auto* panel = new QWidget(this);
        rbYes = new TTaxRadioButton(QStringLiteral("Yes"), panel);
        rbYes->SetTag(fYes);
        rbNo = new TTaxRadioButton(QStringLiteral("No"), panel);
        rbNo->SetTag(fNo);
        cbTick = new TTaxCheckBox(QStringLiteral("Tick"), panel);
        cbTick->SetTag(fTick);
        cbUnbound = new TTaxCheckBox(QStringLiteral("Tag 0"), panel);
        cbUnbound->setChecked(true);
        cbBeyond = new TTaxCheckBox(QStringLiteral("Tag 3046"), panel);
        cbBeyond->SetTag(3046);
        cbBeyond->setChecked(true);

        cmbCode = new TQarnComboBox(this);
        // Two items start with "ABC" and the maximum length is 3, so the field holds a
        // three-letter code. Code "ABC" loads as index 1, the first match, and storing index 2,
        // "ABC Again", gives "ABC" as well.
        cmbCode->addItems({"XYZ Other", "ABC Alpha", "ABC Again"});
        cmbCode->SetMaxLength(3);
        cmbCode->SetTag(fCode);
        cmbNoMatch = new TQarnComboBox(this);
        cmbNoMatch->addItems({"One", "Two"});
        cmbNoMatch->SetTag(fNoMatch);

        lblAmount = MakeLabel(this, fLabelAmount);
        lblText = MakeLabel(this, fLabelText);
        lblZero = MakeLabel(this, fLabelZero);
        lblCents = new TTextLbl(this);
        SetControlTag(lblCents, fLabelCents);

        grid = new QarnGrid(this);
        for (int column = 0; column < 2; ++column)
            new TTaxStringColumn(grid);
        grid->SetTag(fGrid);
        // Sits in the grid's viewport like a cell editor but has a valid tag of its own, so the
        // store walk must skip it by its place and not by its tag.
        eInGrid = MakeEdit(grid->viewport(), fEditorInGrid, ntNone);

        memo = new TTaxMemo(this);
        memo->SetTag(fMemo);
    }

    TTaxEdit *eAmount, *eName, *eDate, *eZero, *eEmpty, *eInGrid;
    TTaxRadioButton *rbYes, *rbNo;
    TTaxCheckBox *cbTick, *cbUnbound, *cbBeyond;
    TQarnComboBox *cmbCode, *cmbNoMatch;
    QLabel *lblAmount, *lblText, *lblZero;
    TTextLbl* lblCents;
    QarnGrid* grid;
    TTaxMemo* memo;
};

// Somewhere to go: showing it makes the host leave the binding page, which sets off the store.
class TQEmpty : public TChildForm {
public:
    using TChildForm::TChildForm;
};

// A vision-impaired text label first among its siblings, another further down.
class TQReadFirst : public TChildForm {
public:
    // Creation order makes lblFirst the first child, ahead of the edit that could otherwise take
    // the first focus.
    explicit TQReadFirst(QWidget* owner) : TChildForm(owner)
    {
        lblFirst = new TTextLbl(this);
        lblFirst->SetMode(tlmVisionImpaired);
        eAmount = MakeEdit(this, fAmount, ntCurrency);
        lblLater = new TTextLbl(this);
        lblLater->SetMode(tlmVisionImpaired);
    }
    TTextLbl *lblFirst, *lblLater;
    TTaxEdit* eAmount;
};

QARN_REGISTER_SCREEN(QnBindingTest, TQBinding)
QARN_REGISTER_SCREEN(QnBindingTest, TQEmpty)
QARN_REGISTER_SCREEN(QnBindingTest, TQReadFirst)

class ControlBinding : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        using HostFixtureUnit::Page;
        using HostFixtureUnit::StandardUi;
        // The pages are loaded here but the host is started in each test, since the fields must be
        // filled before the screen reads them.
        HostFixtureUnit::LoadPages({
            Page(200, "QnBindingTest.TQBinding", StandardUi()),
            Page(201, "QnBindingTest.TQEmpty", StandardUi()),
            Page(202, "QnBindingTest.TQReadFirst", StandardUi()),
        });
    }
    void TearDown() override
    {
        // A global; left on, it would change the tests that follow.
        VisionImpairedActive = false;
        HostTest::TearDown();
    }

    // Null when the current page is not the binding page, as after ShowNewScreen(201). Fetch the
    // screen again after going back to page 200.
    TQBinding* Screen() const { return dynamic_cast<TQBinding*>(host->CurrentInterviewForm()); }
};

TEST_F(ControlBinding, EveryKindOfControlLoadsFromItsField)
{
    SetFieldVal(fAmount, 1234);
    SetFieldStr(fName, "Smith");
    SetFieldVal(fDateOnAmount, 42185);
    // EnteredZero is a zero that counts as entered, unlike a field with no value. The edit shows
    // "0" for it and nothing for the empty field; a label shows nothing for it.
    SetFieldVal(fEnteredZero, EnteredZero);
    SetFieldChecked(fNo);
    SetFieldChecked(fTick);
    SetFieldStr(fCode, "ABC");
    SetFieldStr(fNoMatch, "Three");
    SetFieldVal(fLabelAmount, 1234.4);
    // The kind is set before the value, so the label shows cents: 12.5 as "$12.50". Without this
    // step 1234.4 in the line above appears as "$1,234".
    InitField(fLabelCents, dtCurrencyCnt);
    SetFieldVal(fLabelCents, 12.5);
    SetFieldStr(fLabelText, "A note");
    SetFieldVal(fLabelZero, EnteredZero);
    // The list runs row by row. GetCell counts columns from 0 and rows from 1, so "Payer B" and
    // "200", the third and fourth strings, are cells (0, 2) and (1, 2).
    SetFieldLst(fGrid, new QStringList({"Payer A", "100", "Payer B", "200"}));
    SetFieldLst(fMemo, new QStringList({"first line", "second line"}));

    StartHost(200);
    TQBinding* s = Screen();
    ASSERT_NE(s, nullptr);

    struct TextCase {
        const char* what;
        QString shown;
        QString expected;
    };
    const TextCase texts[] = {
        {"currency edit", s->eAmount->text(), "1234"},
        {"text edit", s->eName->text(), "Smith"},
        {"entered zero", s->eZero->text(), "0"},
        {"empty currency field", s->eEmpty->text(), ""},
        {"code combo", s->cmbCode->currentText(), "ABC Alpha"},
        {"combo without match", s->cmbNoMatch->currentText(), ""},
        {"currency label", s->lblAmount->text(), "$1,234"},
        {"label of the entered zero", s->lblZero->text(), ""},
        {"cents label", s->lblCents->text().join('|'), "$12.50"},
        {"text label", s->lblText->text(), "A note"},
        {"grid", s->grid->GetCell(0, 2) + '|' + s->grid->GetCell(1, 2), "Payer B|200"},
        {"memo", s->memo->toPlainText(), "first line\nsecond line"},
    };
    for (const TextCase& c : texts)
        EXPECT_EQ(c.shown, c.expected) << c.what;

    // The field's kind wins over the edit's type on loading.
    EXPECT_EQ(s->eDate->NumValue(), 42185);
    EXPECT_EQ(s->cmbCode->currentIndex(), 1);
    EXPECT_EQ(s->cmbNoMatch->currentIndex(), -1);
    EXPECT_FALSE(s->rbYes->isChecked());
    EXPECT_TRUE(s->rbNo->isChecked());
    EXPECT_TRUE(s->cbTick->isChecked());
    // Tags 0 and 3046 name no field: the boxes keep their design state.
    EXPECT_TRUE(s->cbUnbound->isChecked());
    EXPECT_TRUE(s->cbBeyond->isChecked());
    EXPECT_EQ(s->lblAmount->font().pixelSize(), 12);
    EXPECT_TRUE(host->HasGridOnScreen());
}

TEST_F(ControlBinding, LeavingThePageStoresEveryBoundControl)
{
    SetFieldVal(fDateOnAmount, 42185);
    SetFieldLst(fGrid, new QStringList({"Payer A", "100"}));
    SetFieldChecked(fYes);
    SetFieldStr(fCode, "XYZ");
    StartHost(200);
    TQBinding* s = Screen();
    ASSERT_NE(s, nullptr);

    driver->Type(fAmount, "567");
    driver->Type(fName, "Jones");
    driver->Type(fEmptyAmount, "250");
    driver->Type(fEditorInGrid, "not stored");
    s->rbNo->SetIsChecked(true);
    s->cbTick->setChecked(true);
    s->cbUnbound->setChecked(false);
    s->cmbCode->setCurrentIndex(2);
    s->grid->Clear();
    s->memo->SetLines({"first line", "second line"});
    // Cleared right before leaving, so that the check afterwards sees what the store did and not
    // the typing above.
    DataChanged = false;

    // Has to exist before the page is left, to catch the write the date edit makes during the
    // store.
    qarn::test::TRecordedWrongKindWrites wrongWrites;
    // The store happens inside this call. s belongs to the page being left, so nothing below uses
    // it.
    EXPECT_TRUE(host->ShowNewScreen(201));
    EXPECT_EQ(GetFieldVal(fAmount), 567);
    EXPECT_EQ(GetFieldStr(fName), "Jones");
    EXPECT_EQ(GetFieldVal(fEmptyAmount), 250);
    // A date edit stores text, which a currency field does not take: the number stays, and
    // the write is reported as the fault it is.
    EXPECT_EQ(FieldType(fDateOnAmount), dtCurrency);
    EXPECT_EQ(GetFieldVal(fDateOnAmount), 42185);
    EXPECT_EQ(wrongWrites.Writes, QStringList{"102: currency <- short text"});
    // Yes was checked when the page loaded. Each radio button has a field of its own, so choosing
    // No must also clear this one.
    EXPECT_FALSE(FieldChecked(fYes));
    EXPECT_TRUE(FieldChecked(fNo));
    EXPECT_TRUE(FieldChecked(fTick));
    EXPECT_EQ(GetFieldStr(fCode), "ABC");
    EXPECT_EQ(GetFieldStr(fNoMatch), "");
    // An emptied grid clears its field rather than keeping an empty list.
    EXPECT_EQ(GetFieldLst(fGrid), nullptr);
    EXPECT_EQ(FieldType(fGrid), dtNone);
    ASSERT_NE(GetFieldLst(fMemo), nullptr);
    EXPECT_EQ(*GetFieldLst(fMemo), QStringList({"first line", "second line"}));
    EXPECT_EQ(FieldType(fMemo), dtList);
    EXPECT_TRUE(DataChanged);
    // Labels and cell editors are never stored.
    EXPECT_EQ(FieldType(fLabelAmount), dtNone);
    EXPECT_EQ(FieldType(fEditorInGrid), dtNone);

    // The memo shows the same two lines when the page comes back.
    EXPECT_TRUE(host->ShowNewScreen(200));
    EXPECT_EQ(Screen()->memo->Lines(), QStringList({"first line", "second line"}));
}

TEST_F(ControlBinding, AnUnchangedMemoLeavesTheReturnUnchanged)
{
    SetFieldLst(fMemo, new QStringList({"kept"}));
    StartHost(200);
    // The whole page is stored with just the memo's field filled, so the flag stays down only if
    // the empty controls report no change either.
    DataChanged = false;
    EXPECT_TRUE(host->ShowNewScreen(201));
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(*GetFieldLst(fMemo), QStringList({"kept"}));
}

TEST_F(ControlBinding, TheStoreWalkSkipsCellEditorsAndUnboundControls)
{
    StartHost(200);
    TQBinding* s = Screen();
    // Called directly to see the return value: true tells that the control is bound to a field it
    // can store, not that something changed, as cbTick is untouched here.
    EXPECT_FALSE(UpdateTaxField(s->eInGrid));
    EXPECT_FALSE(UpdateTaxField(s->cbUnbound));
    EXPECT_FALSE(UpdateTaxField(s->cbBeyond));
    EXPECT_FALSE(UpdateTaxField(s->lblAmount));
    EXPECT_TRUE(UpdateTaxField(s->cbTick));
}

TEST_F(ControlBinding, InVisionImpairedModeTheFirstReadableLabelTakesTheFocus)
{
    // Set before the host starts, because the tab stops and the first focus are settled while the
    // screen loads.
    VisionImpairedActive = true;
    StartHost(202);
    auto* s = dynamic_cast<TQReadFirst*>(host->CurrentInterviewForm());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->lblFirst->GetTabStop());
    EXPECT_TRUE(s->lblLater->GetTabStop());
    EXPECT_EQ(s->ActiveControl(), s->lblFirst);
    // QWidget::focusWidget() gives the window's own choice of focus even when the window is not
    // active, so this holds without a window manager.
    EXPECT_EQ(window.focusWidget(), s->lblFirst);
}

} // namespace ControlBindingTestUnit
