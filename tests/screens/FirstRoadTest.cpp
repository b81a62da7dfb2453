// The first complete road, as a user travels it: a new return file, the personal
// details and addresses, the salary item with one payment summary, then Save, and the
// file opened again holds what was typed.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace FirstRoadTestUnit {

// Whole walk in one test: the steps depend on the page before them, so the page checks use ASSERT
// and stop the run at the first wrong page. The two helpers cover the controls that are clicked or
// typed into directly rather than through the driver.
class FirstRoadTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // Without a position QTest clicks the middle of the widget; (5, 5) puts the click near the top
    // left corner instead.
    void Tick(const char* box)
    {
        QTest::mouseClick(Named<TTaxCheckBox>(box), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Types into row 1. The keys go to whatever widget has the focus, so FocusCell has to come
    // first. The cursor stays in the cell afterwards.
    void TypeCell(int column, const QString& text)
    {
        auto* grid = Named<QarnGrid>("XGrid1");
        grid->FocusCell(column, 1);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
};

} // namespace FirstRoadTestUnit

using namespace FirstRoadTestUnit;

TEST_F(FirstRoadTest, ANewReturnWithPersonalDetailsAndOnePaymentSummaryIsSavedAndOpensAgain)
{
    StartHost(1);
    driver->Type(930, "smith");
    driver->Type(1, "123456782");
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 3);
    // Copied out of the global here, so that the save and the reopening below use the same name
    // whatever the global holds by then.
    const QString path = CurrentFileName;
    ASSERT_FALSE(path.isEmpty());

    // The pre-fill offer (page 310) is another part of the program: answered No.
    SetFieldStr(2366, QStringLiteral("N"));
    driver->Show(201);
    Choose("cmbSex", "Female");
    Choose("TitleComboBox1", "Ms");
    driver->Type(7, "Smith");
    driver->Type(576, "Jane");
    driver->Type(27, "15/03/1980");
    Choose("ComboBox1", "Yes");
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 203);

    driver->Type(11, "14 Smith St");
    driver->Type(13, "Sydney");
    Choose("cbxState", "NSW");
    driver->Type(15, "2000");
    Tick("cbChangedAddressNo");
    driver->Type(3000, "0412345678");
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 204);

    Tick("CurrentPostal");
    Tick("cbxAddressChangedNo");
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 205);

    driver->Show(501);
    driver->Press("btnYes");
    ASSERT_EQ(driver->Page(), 502);
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 503);
    Choose("ecbOccupationLevel1", "Accountant (General)");
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 504);
    // Columns 0, 2 and 6 of the row are the ones looked for again below, at the same indexes of
    // list 404.
    TypeCell(0, "51824753556");
    TypeCell(2, "65000");
    TypeCell(6, "12000");
    driver->Press("btnNext");
    ASSERT_EQ(driver->Page(), 601);
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());

    ASSERT_TRUE(SaveData(path, false, true));

    ASSERT_EQ(ScreenFixtureUnit::ReopenReturn(path), LoadResultOK);
    EXPECT_EQ(GetFieldStr(7), "Smith");
    // The title is chosen as "Ms" but stored in capitals.
    EXPECT_EQ(GetFieldStr(6), "MS");
    EXPECT_TRUE(FieldChecked(5));
    EXPECT_TRUE(FieldChecked(2));
    EXPECT_EQ(GetFieldStr(14), "NSW");
    EXPECT_EQ(GetFieldStr(25), "2000");
    EXPECT_TRUE(FieldChecked(19));
    EXPECT_EQ(GetFieldVal(38), 221111);
    EXPECT_EQ(GetFieldStr(40), "51824753556");
    // The single fields must agree with the grid: column 6 (12000) is in 41, column 2 (65000) in
    // 42.
    EXPECT_EQ(GetFieldVal(41), 12000);
    EXPECT_EQ(GetFieldVal(42), 65000);
    // GetFieldLst may give a null pointer, so that is ruled out before the size is read. The list
    // is flat: for the first row the index of a cell is its column.
    const QStringList* rows = GetFieldLst(404);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 14);
    EXPECT_EQ(rows->value(0), "51824753556");
    EXPECT_EQ(rows->value(2), "65000");
    EXPECT_EQ(rows->value(6), "12000");
    EXPECT_EQ(rows->value(9), "N") << "a typed row";
    EXPECT_EQ(rows->value(10).toStdString(), "2") << "source: typed";
}
