/*
 * Pins what PrepAssetRegister and PrepAssetWsheet make of an asset's stored fields: the register
 * lines, the worksheet lines, the cost bases and the gains or loss. Each test describes an asset
 * through a setup function that writes fields and, where needed, an inputs function that changes
 * the TCGTAssetRegister object. Prepare opens the worksheet, applies both and runs the two
 * routines, after which the test reads grid cells, members and fields. The field store and
 * OpenWorksheetNo are global, so the worksheet is opened before any field is written.
 */
#include "cgt/CGTAssetRegister.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace CGTAssetRegisterTestUnit {

constexpr int RealEstateKind = 454;

// One row of the full cost-element grid (8 cells).
QStringList Element(const QString& caption, const QString& date, const QString& amount, const QString& exclude = {})
{
    // The description is built from the code in the caption, so a test can tell it from the
    // caption itself: "1 - Purchase/Acquisition cost" gives "desc 1" and "2B - ..." gives "desc
    // 2B".
    return {caption, date, QString(), "desc " + caption.left(2).trimmed(), amount, exclude, QString(), QString()};
}

void SetElements(const QList<QStringList>& rows)
{
    QStringList cells;
    for (const QStringList& row : rows)
        cells += row;
    // The grid is stored as one flat list, so a row is recognised only by its eight cells; a row
    // of another length would shift those after it. A failed ASSERT leaves just this helper, and
    // the calling test goes on.
    ASSERT_TRUE(SetFieldLst(737, new QStringList(cells)));
}

// An asset of type "SA" open as real estate record 1, set up by the test, then both
// preparation routines run.
struct TAsset {
    // Not explicit, so that tests can hand Prepare a braced list. Leaving out the second argument
    // gives an empty function, which Prepare tests for before calling.
    TAsset(std::function<void()> s, std::function<void(TCGTAssetRegister&)> i = {}, int k = RealEstateKind)
        : setup(std::move(s)), inputs(std::move(i)), kind(k)
    {
    }
    std::function<void()> setup;
    std::function<void(TCGTAssetRegister&)> inputs;
    int kind;
};

std::unique_ptr<TCGTAssetRegister> Prepare(const TAsset& asset)
{
    CreateWorksheet(asset.kind, 1);
    OpenWorksheetNo = 1;
    if (asset.setup)
        asset.setup();
    auto reg = std::make_unique<TCGTAssetRegister>();
    // Set before the inputs run, so that a test can replace it, for example with "P" for a
    // personal asset. The inputs in turn have to precede both routines, which work from the
    // object's members.
    reg->FAssetCode = "SA";
    if (asset.inputs)
        asset.inputs(*reg);
    PrepAssetRegister(*reg);
    PrepAssetWsheet(*reg);
    return reg;
}

QString Cell(const TQarnGrid& grid, int row, int col)
{
    // Returns the text exactly as the grid holds it. Amounts and index figures written by the
    // routines are padded on the left to ten characters, so the expected strings need their
    // leading blanks.
    return grid.Rows.GetItems(row)->Cells.GetItems(col)->AsString();
}

// Does not check that the row exists; tests that look at a trailing row usually assert the row
// count first.
bool RowEmpty(const TQarnGrid& grid, int row)
{
    for (int col = 0; col < grid.numColumns; ++col)
        if (!Cell(grid, row, col).isEmpty())
            return false;
    return true;
}

// Acquired 01/07/1995, event 01/07/2014 with the given proceeds.
std::function<void()> HeldAsset(double proceeds, const QList<QStringList>& elements)
{
    // Captured by value because the function runs after HeldAsset has returned, when its
    // parameters are gone. Tests that need more fields call the result inside their own setup and
    // add to it.
    return [=] {
        SetFieldStr(726, "01/07/1995");
        SetFieldStr(739, "01/07/2014");
        SetFieldVal(742, proceeds);
        SetElements(elements);
    };
}

} // namespace CGTAssetRegisterTestUnit

using namespace CGTAssetRegisterTestUnit;

TEST(CGTAssetRegister, ElementIndexedFromItsQuarter)
{
    auto reg = Prepare({HeldAsset(20000, {Element("1 - Purchase/Acquisition cost", "15/02/1996", "10000")})});
    const TQarnGrid& ws = *reg->FCGTWorksheetGrid;
    // One line for the element and one empty row that closes the grid.
    ASSERT_EQ(ws.Rows.Count(), 2);
    EXPECT_EQ(Cell(ws, 0, 0), "15/02/1996");
    EXPECT_EQ(Cell(ws, 0, 2), "  10000.00");
    EXPECT_EQ(Cell(ws, 0, 4), "  10000.00");
    EXPECT_EQ(Cell(ws, 0, 6), "     66.20");
    // The factor is the closing index over the index of the element's quarter, to three decimals:
    // 68.70 / 66.20 = 1.038. The rounded factor is what multiplies the cost, 10,000 x 1.038 =
    // 10,380.
    EXPECT_EQ(Cell(ws, 0, 8), "     1.038");
    EXPECT_EQ(Cell(ws, 0, 9), "  10380.00");
    EXPECT_TRUE(RowEmpty(ws, 1));
    EXPECT_FALSE(reg->FNoIndexation);
    EXPECT_FALSE(reg->FNoDiscount);
    // The index stays at 68.7 although the event is in 2014, because indexation stops at the
    // cut-off in September 1999.
    EXPECT_EQ(reg->FCPIEventQtr, 68.7);
    EXPECT_EQ(reg->FCostbase2, 10380);
    EXPECT_EQ(reg->FCostbase1, 10000);
    EXPECT_EQ(reg->FIndGain, 20000 - 10380);
    EXPECT_EQ(reg->FDisGain, 10000);
    EXPECT_EQ(GetFieldVal(1107), 10380);

    const TQarnGrid& register_ = *reg->FAssetRegisterGrid;
    EXPECT_EQ(Cell(register_, 0, 1), "15/02/1996");
    EXPECT_EQ(Cell(register_, 0, 3), "desc 1");
    EXPECT_EQ(Cell(register_, 0, 4), "1");
    // The code is the part of the caption before the dash. The element's amount in column 6
    // remains as typed, while the proceeds on the next line are formatted.
    EXPECT_EQ(Cell(register_, 0, 6), "10000");
    EXPECT_EQ(Cell(register_, 1, 3), "Capital proceeds");
    EXPECT_EQ(Cell(register_, 1, 6), "  20000.00");
    EXPECT_TRUE(FieldChecked(1196));
}

TEST(CGTAssetRegister, AvailabilityOfTheMethods)
{
    struct Case {
        const char* name;
        const char* acquired;
        const char* original; // field 730
        const char* event;
        int checkBox;         // 727, 740 or 741; 0 for none
        bool noIndexation;
        bool noDiscount;
    };
    // With 730 blank, 726 and box 727 decide on indexation, and the box alone is enough to remove
    // it. A date in 730 takes over from both: original 21/09/1999 keeps indexation despite a later
    // 726 and a ticked 727, and original 22/09/1999 removes it despite a 726 in 1995. The discount
    // depends on the event, with 740 and 741 settling the cut-off day itself.
    const Case cases[] = {
        {"acquired after the cut-off", "22/09/1999", "", "01/07/2014", 0, true, false},
        {"on the cut-off day after 11.45am", "01/07/1995", "", "01/07/2014", 727, true, false},
        {"rolled over from before the cut-off", "22/09/1999", "21/09/1999", "01/07/2014", 727, false, false},
        {"rolled over from after the cut-off", "01/07/1995", "22/09/1999", "01/07/2014", 0, true, false},
        {"event before the cut-off", "01/07/1995", "", "20/09/1999", 0, false, true},
        {"event on the cut-off day before 11.45am", "01/07/1995", "", "21/09/1999", 741, false, true},
        {"event on the cut-off day after 11.45am", "01/07/1995", "", "21/09/1999", 740, false, false},
    };
    for (const Case& c : cases) {
        auto reg = Prepare({[&] {
            SetFieldStr(726, c.acquired);
            SetFieldStr(730, c.original);
            SetFieldStr(739, c.event);
            SetFieldVal(742, 1000);
            if (c.checkBox)
                SetFieldChecked(c.checkBox);
        }});
        EXPECT_EQ(reg->FNoIndexation, c.noIndexation) << c.name;
        EXPECT_EQ(reg->FNoDiscount, c.noDiscount) << c.name;
    }
}

TEST(CGTAssetRegister, TwelveMonthsAreCompletedTheDayAfterTheAnniversary)
{
    auto heldUntil = [](const char* event) {
        return Prepare({[=] {
            SetFieldStr(726, "15/03/2013");
            SetFieldStr(729, "15/03/2013");
            SetFieldStr(739, event);
            SetFieldVal(742, 5000);
            SetFieldVal(734, 1000);
            SetFieldVal(735, 1000);
            SetFieldVal(736, 1000);
        }});
    };
    // The anniversary itself is still inside the twelve months: 15/03/2013 to 15/03/2014 counts 0
    // full years and rules out both methods, and one day more counts 1.
    auto reg = heldUntil("15/03/2014");
    EXPECT_EQ(reg->FCGTPeriod, 0);
    EXPECT_TRUE(reg->FNoIndexation);
    EXPECT_TRUE(reg->FNoDiscount);
    const TQarnGrid& ws = *reg->FCGTWorksheetGrid;
    ASSERT_EQ(ws.Rows.Count(), 4);
    EXPECT_EQ(Cell(ws, 0, 0), "15/03/2013");
    EXPECT_EQ(Cell(ws, 0, 1), "Cost base - indexed");
    EXPECT_EQ(Cell(ws, 0, 6), "    100.00");
    EXPECT_EQ(Cell(ws, 0, 7), "     68.70");
    // The closing index is below the opening one, 68.70 / 100.00 = 0.687, but the factor does not
    // drop under 1.000 and the cost base stays 1,000.
    EXPECT_EQ(Cell(ws, 0, 8), "     1.000");
    EXPECT_EQ(Cell(ws, 0, 9), "   1000.00");
    // Each of the three cost base lines puts its amount in a column of its own: indexed in 9, not
    // indexed in 4 and reduced in 11.
    EXPECT_EQ(Cell(ws, 1, 4), "   1000.00");
    EXPECT_EQ(Cell(ws, 2, 11), "   1000.00");
    EXPECT_EQ(Cell(*reg->FAssetRegisterGrid, 0, 3), "Cost base - indexed");
    EXPECT_EQ(Cell(*reg->FAssetRegisterGrid, 2, 4), "1C");

    reg = heldUntil("16/03/2014");
    EXPECT_EQ(reg->FCGTPeriod, 1);
    EXPECT_FALSE(reg->FNoDiscount);
}

TEST(CGTAssetRegister, AdjustmentElementsChangeTheCostBasesWithoutLines)
{
    auto reg = Prepare({HeldAsset(1000, {Element("3B - Balancing charges", "01/07/2005", "100"),
                                         Element("6R - Adjustments to the reduced cost base", "01/07/2005", "-50")})});
    // Neither element gets a worksheet line, so the closing empty row is the only one.
    EXPECT_TRUE(RowEmpty(*reg->FCGTWorksheetGrid, 0));
    EXPECT_EQ(reg->FCGTWorksheetGrid->Rows.Count(), 1);
    // 3B and 6R are netted for the reduced cost base: 100 - 50 = 50. With no other costs, that is
    // the whole of FCostbase3.
    EXPECT_EQ(reg->FBalAdj3, 50);
    EXPECT_EQ(reg->FCostbase3, 50);
    // The register lists them without a cost base adjustment.
    EXPECT_EQ(Cell(*reg->FAssetRegisterGrid, 0, 4), "3B");
    EXPECT_EQ(Cell(*reg->FAssetRegisterGrid, 0, 7), "");

    reg = Prepare({HeldAsset(1000, {Element("6C - Adjustments to the cost base", "01/07/2005", "200")}),
                   [](TCGTAssetRegister& r) { r.FBalAdj2 = 75; }});
    // 6C goes to both the plain and the indexed adjustment. The 75 put into FBalAdj2 beforehand is
    // replaced, not added to, since the result is 200 and not 275.
    EXPECT_EQ(reg->FBalAdj1, 200);
    EXPECT_EQ(reg->FBalAdj2, 200);
}

TEST(CGTAssetRegister, CostsOfOwnershipCountOnlyForAssetsThatAreNotPersonal)
{
    const QList<QStringList> elements{Element("3A - Costs of owning the asset", "01/07/2005", "300")};
    auto reg = Prepare({HeldAsset(1000, elements), [](TCGTAssetRegister& r) { r.FAssetCode = "P"; }});
    EXPECT_EQ(reg->FCGTWorksheetGrid->Rows.Count(), 1);
    EXPECT_EQ(reg->FCostbase1, 0);

    reg = Prepare({HeldAsset(1000, elements)});
    const TQarnGrid& ws = *reg->FCGTWorksheetGrid;
    ASSERT_EQ(ws.Rows.Count(), 2);
    // The cost of owning counts unindexed in the plain and the indexed column, with no factor
    // shown, and is left out of the reduced column.
    EXPECT_EQ(Cell(ws, 0, 4), "    300.00");
    EXPECT_EQ(Cell(ws, 0, 9), "    300.00");
    EXPECT_EQ(Cell(ws, 0, 8), "");
    EXPECT_EQ(Cell(ws, 0, 11), "");
}

TEST(CGTAssetRegister, SimpleWorksheetCaptionsGetTheirCode)
{
    EXPECT_EQ(AppendCostCode("Incidental costs that relate to the CGT event"),
              "2B - Incidental costs that relate to the CGT event");
    // This spelling, with a small i, comes back unchanged, while "Instalment payment" in the asset
    // below ends up with code 1D.
    EXPECT_EQ(AppendCostCode("instalment payment"), "instalment payment");

    auto reg = Prepare({[] {
                            SetFieldStr(726, "01/07/1995");
                            SetFieldStr(739, "01/07/2014");
                            SetFieldVal(742, 900);
                            // A row of the simple worksheet has five cells and no description, so
                            // the amount comes third and the register shows the caption where the
                            // description would be. The grid id set below has to match this
                            // layout.
                            ASSERT_TRUE(SetFieldLst(737, new QStringList{"Instalment payment", "15/02/1996", "500", "", ""}));
                        },
                        [](TCGTAssetRegister& r) {
                            r.FCostElemGridId = TGridId::CGTSimpleWSCostElementGrid;
                            r.FAppendCostCode = true;
                            r.FAssetCode = "SN";
                        },
                        1906});
    EXPECT_EQ(Cell(*reg->FAssetRegisterGrid, 0, 4), "1D");
    EXPECT_EQ(Cell(*reg->FAssetRegisterGrid, 0, 3), "Instalment payment");
    EXPECT_EQ(Cell(*reg->FAssetRegisterGrid, 0, 2), "");
    EXPECT_EQ(Cell(*reg->FCGTWorksheetGrid, 0, 1), "Instalment payment");
    // 500 x 1.038 = 519, the same factor as for any cost of that quarter.
    EXPECT_EQ(Cell(*reg->FCGTWorksheetGrid, 0, 9), "    519.00");
}

TEST(CGTAssetRegister, GainsAndLoss)
{
    const QList<QStringList> halfDisposed{Element("1 - Purchase/Acquisition cost", "01/07/2005", "9600"),
                                          Element("2B - Incidentals re specific CGT event", "01/07/2005", "400")};
    auto reg = Prepare({[&] {
        HeldAsset(10000, halfDisposed)();
        SetFieldVal(743, 50);
    }});
    EXPECT_EQ(reg->FNetAmount2B, 400);
    // The percentage in 743 applies to the general costs only, and the 2B costs of this event
    // count in full: 9,600 x 50% + 400 = 5,200. The gain is then 10,000 - 5,200 = 4,800.
    EXPECT_EQ(reg->FCostbaseDisGain, 5200);
    EXPECT_EQ(reg->FCostbaseIndGain, 5200);
    EXPECT_EQ(reg->FCostbaseOthGain, 5200);
    EXPECT_EQ(reg->FDisGain, 4800);

    // A percentage typed as 0 takes the whole cost base, as an absent one does.
    reg = Prepare({[&] {
        HeldAsset(10000, halfDisposed)();
        SetFieldVal(743, EnteredZero);
    }});
    EXPECT_EQ(reg->FCostbaseDisGain, 10000);
    EXPECT_EQ(reg->FCostbaseLoss, 10000);

    const QList<QStringList> costBase1000{Element("1 - Purchase/Acquisition cost", "01/07/2005", "1000")};
    reg = Prepare({HeldAsset(1000, costBase1000)});
    // Proceeds equal to the cost base give a computed nil, which is held as EnteredZero so that it
    // differs from no result.
    EXPECT_EQ(reg->FIndGain, EnteredZero);
    EXPECT_EQ(reg->FDisGain, EnteredZero);
    EXPECT_EQ(reg->FOthGain, EnteredZero);
    EXPECT_EQ(reg->FLoss, EnteredZero);
    reg = Prepare({[&] {
        HeldAsset(1000, costBase1000)();
        SetFieldVal(744, 100);
        SetFieldVal(745, 200);
    }});
    // With 744 and 745 filled in, the same nil gains come back as a plain 0.
    EXPECT_EQ(reg->FIndGain, 0);
    EXPECT_EQ(reg->FDisGain, 0);

    const QList<QStringList> costBase1250{Element("1 - Purchase/Acquisition cost", "01/07/2005", "1250")};
    reg = Prepare({HeldAsset(1000, costBase1250), [](TCGTAssetRegister& r) { r.FAssetCode = "P"; }});
    // The asset is 250 short of its cost base, but a personal asset reports no loss. The same
    // figures under type SA give 250.
    EXPECT_EQ(reg->FLoss, EnteredZero);
    reg = Prepare({HeldAsset(1000, costBase1250)});
    EXPECT_EQ(reg->FLoss, 250);
    EXPECT_EQ(reg->FDisGain, EnteredZero);

    // Without an event date the asset is not held for twelve months.
    reg = Prepare({[] {
        SetFieldStr(726, "01/07/1995");
        SetFieldVal(742, 1000);
    }});
    // Without an event date the closing index is 123.4 and not the 68.7 of the other tests, and
    // both methods are off although the asset dates from 1995.
    EXPECT_EQ(reg->FCGTEventDate, 0);
    EXPECT_EQ(reg->FCPIEventQtr, 123.4);
    EXPECT_TRUE(reg->FNoIndexation);
    EXPECT_TRUE(reg->FNoDiscount);
}

TEST(CGTAssetRegister, ProceedsTypedAsZeroAreProceedsOfTheEvent)
{
    // Worthless shares: proceeds typed as 0 carry the entered zero and count as entered.
    const QList<QStringList> bought{Element("1 - Purchase/Acquisition cost", "15/02/1996", "10000")};
    const struct {
        double proceeds;
        bool entered;
    } cases[] = {{EnteredZero, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proceeds);
        auto reg = Prepare({[&] {
            HeldAsset(0, bought)();
            // HeldAsset has already stored a 0 in 742, so the field is cleared to make the
            // proceeds truly absent.
            if (c.proceeds == 0)
                ClearField(742);
            else
                SetFieldVal(742, c.proceeds);
        }});
        EXPECT_EQ(FieldChecked(1196), c.entered);
        // The event date is in field 739 in both cases, yet it is taken up only when proceeds were
        // entered.
        EXPECT_EQ(reg->FCGTEventDate > 0, c.entered);
        const TQarnGrid& register_ = *reg->FAssetRegisterGrid;
        EXPECT_EQ(Cell(register_, 1, 3) == "Capital proceeds", c.entered);
        if (!c.entered)
            continue;
        EXPECT_EQ(Cell(register_, 1, 6), "      0.00");
        EXPECT_EQ(reg->FCPIEventQtr, 68.7);
        EXPECT_EQ(Cell(*reg->FCGTWorksheetGrid, 0, 8), "     1.038");
        // The entered zero is turned into a plain 0 before the arithmetic, so the loss is exactly
        // the cost base of 10,000.
        EXPECT_EQ(reg->FCapProceeds, 0);
        EXPECT_EQ(reg->FLoss, 10000);
    }
}

TEST(CGTAssetRegister, GainDeferredCodeOfTheProceeds)
{
    struct Case {
        QList<int> checked;
        QString demerger;
        QString code;
    };
    // 1149 outranks 722: together they give N, whereas 722 alone gives Y. A "Yes" in 1164 has the
    // effect of 722, and "No" leaves the code blank.
    const Case cases[] = {
        {{721}, "", "N"}, {{1149, 722}, "", "N"}, {{722}, "", "Y"}, {{}, "Yes", "Y"}, {{723}, "", "C"}, {{}, "No", ""},
    };
    for (const Case& c : cases) {
        auto reg = Prepare({[&] {
            HeldAsset(1000, {})();
            for (int field : c.checked)
                SetFieldChecked(field);
            SetFieldStr(1164, c.demerger);
        }});
        const TQarnGrid& register_ = *reg->FAssetRegisterGrid;
        // No elements were entered, so the proceeds line is the first row of the register.
        EXPECT_EQ(Cell(register_, 0, 0), "01/07/2014");
        EXPECT_EQ(Cell(register_, 0, 4), "O");
        EXPECT_EQ(Cell(register_, 0, 9), c.code) << c.checked.size() << c.demerger.toStdString();
    }
}

TEST(CGTAssetRegister, RewrittenRegisterKeepsOnlyItsRowsAndOneEmptyRow)
{
    auto reg = Prepare({[] {
        // Nine old rows of eleven cells, more than the new register needs, so that any row left
        // behind would show in the counts below.
        ASSERT_TRUE(SetFieldLst(1102, new QStringList(9 * 11, "old")));
        SetFieldStr(726, "01/07/1995");
        SetFieldStr(729, "01/07/1995");
        SetFieldStr(739, "01/07/2014");
        SetFieldVal(742, 1000);
        SetFieldVal(734, 500);
        SetFieldVal(735, 500);
        SetFieldVal(736, 500);
    }});
    const TQarnGrid& register_ = *reg->FAssetRegisterGrid;
    // Three cost base lines, the proceeds and the closing empty row.
    ASSERT_EQ(register_.Rows.Count(), 5);
    EXPECT_EQ(Cell(register_, 0, 0), "");
    EXPECT_EQ(Cell(register_, 0, 1), "01/07/1995");
    EXPECT_EQ(Cell(register_, 3, 3), "Capital proceeds");
    EXPECT_TRUE(RowEmpty(register_, 4));

    // The field is compared after the grid has been saved to it, which must shorten the list from
    // 99 cells to 55.
    reg->FAssetRegisterGrid->SaveToFieldsArray();
    EXPECT_EQ(GetFieldLst(1102)->size(), 5 * 11);
    // The cost base line is indexed from the later of 726 and 729.
    EXPECT_EQ(Cell(*reg->FCGTWorksheetGrid, 0, 6), "     65.50");
    EXPECT_EQ(Cell(*reg->FCGTWorksheetGrid, 0, 8), "     1.049");
    // 68.70 / 65.50 = 1.049, and 500 x 1.049 = 524.50 is shown in whole dollars.
    EXPECT_EQ(Cell(*reg->FCGTWorksheetGrid, 0, 9), "    524.00");
}

TEST(CGTAssetRegister, AnElementWithAnImpossibleDateIsLeftOut)
{
    auto reg = Prepare({[] {
        HeldAsset(1000, {Element("1 - Purchase/Acquisition cost", "31/02/1996", "700"),
                         Element("2A - Incidentals re holding and acquisition", "01/03/1996", "80")})();
        SetFieldStr(1151, "not a date");
        SetFieldStr(729, "31/13/2000");
        SetFieldVal(734, 100);
    }});
    const TQarnGrid& ws = *reg->FCGTWorksheetGrid;
    // The single amount in 734 is enough to bring all three cost base lines. After them come the
    // one element with a real date and the empty row; the 700 dated 31/02/1996 has no line.
    ASSERT_EQ(ws.Rows.Count(), 5);
    EXPECT_EQ(Cell(ws, 3, 0), "01/03/1996");
    EXPECT_EQ(Cell(ws, 3, 2), "     80.00");
    // 729 counts as absent: the cost base is dated by the acquisition.
    EXPECT_EQ(Cell(ws, 0, 0), "01/07/1995");
}
