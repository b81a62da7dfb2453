// The Internals window over the embedded tag map and a double of the edit rules.
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/VariableManager.h"
#include "shell/XVarForm.h"
#include "../support/Screenshot.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

namespace XVarFormTestUnit {

// The first data row of the grid whose first cell is the text; 0 when none.
int RowOf(const QarnGrid* grid, const QString& first)
{
    // Row 0 holds the headings and RowCount counts the data rows alone, hence the inclusive end.
    // It also leaves 0 free to mean "not found"; check for it before using the result, as row 0
    // would read the headings.
    for (int row = 1; row <= grid->RowCount(); ++row)
        if (grid->GetCell(0, row) == first)
            return row;
    return 0;
}

} // namespace XVarFormTestUnit

TEST(XVarForm, FieldsWithTheirTagsKindsAndValues)
{
    using namespace XVarFormTestUnit;
    // The two amounts lie on either side of what counts as a value: 0.0004 is left out of the list
    // and shows as empty, while 0.0011 is listed, although it displays as "0".
    SetFieldVal(65, 0.0004);
    SetFieldVal(73, 0.0011);
    SetFieldChecked(266);
    SetFieldStr(7, QStringLiteral("Citizen"));
    SetFieldLst(2338, new QStringList({QStringLiteral("<Prefill>"), QStringLiteral("</Prefill>")}));
    TVariableManager::InitializeVariables();
    TXVarForm form;
    // Called directly because the form is not shown until the end; this is what fills the grids.
    form.FormActivate();
    const int year = RowOf(form.asgVariables, "@TaxYear");
    ASSERT_GT(year, 0);
    EXPECT_EQ(form.asgVariables->GetCell(1, year), "2015");
    EXPECT_EQ(form.asgVariables->GetCell(2, year), "2015");

    // Without "Show Nulls" only fields that hold something.
    EXPECT_EQ(RowOf(form.sgFields, "65"), 0);
    const int entered = RowOf(form.sgFields, "73");
    ASSERT_GT(entered, 0);
    EXPECT_EQ(form.sgFields->GetCell(4, entered), "0");
    EXPECT_EQ(form.sgFields->GetCell(2, RowOf(form.sgFields, "7")), "dtSmallStr");
    EXPECT_EQ(form.sgFields->GetCell(1, RowOf(form.sgFields, "7")), "ABF");
    // The click refills the grid by itself, so field 65 can be looked up straight away.
    form.cbNulls->click();
    const int tiny = RowOf(form.sgFields, "65");
    ASSERT_GT(tiny, 0);
    EXPECT_EQ(form.sgFields->GetCell(4, tiny), "");
    // A field under two tags, and a grid field with its columns.
    EXPECT_EQ(form.sgFields->GetCell(1, RowOf(form.sgFields, "86")), "AMC, DTH");
    EXPECT_EQ(form.sgFields->GetCell(1, RowOf(form.sgFields, "404")), "GFA, AQE, AED, HDZ, AEF, AQB, AEI, AEJ");

    form.cmbDataType->setCurrentText(QStringLiteral("dtCheckbox"));
    // Setting the combo box from code is followed by an explicit refill, unlike the check box
    // click above.
    form.PopulateFields();
    // Without this check an empty grid would pass the loop below unnoticed.
    ASSERT_GT(form.sgFields->RowCount(), 0);
    for (int row = 1; row <= form.sgFields->RowCount(); ++row)
        EXPECT_EQ(form.sgFields->GetCell(2, row), "dtCheckbox");
    EXPECT_GT(RowOf(form.sgFields, "266"), 0);

    // The tag map: grid columns and worksheet fields are indented and have no value.
    const int car = RowOf(form.sgZltTags, "    710");
    ASSERT_GT(car, 0);
    EXPECT_EQ(form.sgZltTags->GetCell(5, car), "n/a");
    EXPECT_GT(RowOf(form.sgZltTags, "    1"), 0);
    EXPECT_EQ(form.PrefillDataMemo->toPlainText(), "<Prefill>\n</Prefill>");
    // A number outside the known kinds gets a fallback text.
    EXPECT_EQ(TXVarForm::DataTypeToStr(9), "<Unknown>");

    form.show();
    qarn::test::SaveScreenshot(&form, QStringLiteral("XVarForm"));
    form.TabControl1->setCurrentIndex(1);
    qarn::test::SaveScreenshot(&form, QStringLiteral("XVarFormFields"));
}

TEST(XVarForm, FindNextWrapsAndStaysWhenNothingMatches)
{
    TXVarForm form;
    form.FormActivate();
    form.cbNulls->click();
    QarnGrid* grid = form.sgFields;
    // The last argument is the row to search on from: starting at 10, the match is row 11. When
    // nothing matches, the selection ends on that same row 10.
    TXVarForm::FindNext(grid, QStringLiteral("11"), 10);
    EXPECT_EQ(grid->GetSelectedAlias(), 11);
    TXVarForm::FindNext(grid, QStringLiteral("no such text"), 10);
    EXPECT_EQ(grid->GetSelectedAlias(), 10);
    // From the end it wraps round to the first match.
    TXVarForm::FindNext(grid, QStringLiteral("dtNone"), grid->RowCount());
    EXPECT_EQ(grid->GetSelectedAlias(), 1);
}

TEST(XVarForm, RuleFiltersAndCopy)
{
    XVarFormHooks().Rules = [](bool failAll) {
        // V1's result follows the failAll argument, V2's is always true and V3's always false. The
        // number of rows left by the result filter thus tells whether the force flag reached the
        // rules.
        return std::vector<TXVarRuleRow>{{"V1", "text 1", "message 1", true, failAll},
                                         {"V2", "text 2", "message 2", true, true},
                                         {"V3", "text 3", "message 3", false, false}};
    };
    // The hooks are global and would outlive this test. The guard also runs when an ASSERT leaves
    // the body early.
    const auto reset = qScopeGuard([] { XVarFormHooks() = TXVarFormHooks(); });
    TXVarForm form;
    form.FormActivate();
    EXPECT_EQ(form.sgZLTRules->RowCount(), 3);
    EXPECT_EQ(form.sgZLTRules->GetCell(1, 3), "");
    EXPECT_EQ(form.sgZLTRules->GetCell(3, 3), "");
    // Only V2 passes: V1 is false while nothing is forced, and V3 is false anyway.
    form.cbResultTrue->click();
    ASSERT_EQ(form.sgZLTRules->RowCount(), 1);
    EXPECT_EQ(form.sgZLTRules->GetCell(0, 1), "V2");
    EXPECT_EQ(form.sgZLTRules->GetCell(3, 1), "True");
    form.cbForceResult->click();
    EXPECT_TRUE(XVarFormHooks().FailAll);
    // Forcing makes V1 true as well, so V1 and V2 pass the filter that is still on.
    EXPECT_EQ(form.sgZLTRules->RowCount(), 2);

    XVarFormHooks().Rules = [](bool) { return std::vector<TXVarRuleRow>{{"V3", "t", "m", false, false}}; };
    form.PopulateRules();
    EXPECT_EQ(form.sgZLTRules->RowCount(), 0);
    // With no rows left the headings are still copied. Each cell, the last included, ends in a
    // tab, and each line in CR LF.
    EXPECT_EQ(form.CopyText(form.sgZLTRules), "Rule\tMan\tAuto\tResult\tText\tMessage\t\r\n");

    // Turns the filter off again, so the false rule V3 comes back.
    form.cbResultTrue->click();
    form.PopulateRules();
    form.show();
    // Copy is given no grid; the focus is set first so that it takes this one. V3's false flags
    // are empty cells, hence the four tabs in a row.
    form.sgZLTRules->setFocus();
    form.Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Rule\tMan\tAuto\tResult\tText\tMessage\t\r\nV3\t\t\t\tt\tm\t\r\n");
}
