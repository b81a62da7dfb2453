// A calculation changes the return only when it leaves a field other than it found it.
#include "core/FieldStore.h"
#include "core/StoreDigest.h"
#include "core/WorksheetStore.h"

#include <QtCore/QString>

#include <functional>

#include <gtest/gtest.h>

namespace StoreDigestTestUnit {

struct TCalculationCase {
    const char* what;
    std::function<void()> calculation;
    bool changes;
};

} // namespace StoreDigestTestUnit

TEST(StoreDigest, ACalculationSetsTheChangedMarkOnlyWhenItLeavesAFieldOtherThanItWas)
{
    using StoreDigestTestUnit::TCalculationCase;
    const TCalculationCase cases[] = {
        {"a total written twice on its way to the same value",
         [] {
             SetFieldVal(112, 0);
             SetFieldVal(112, 0.0011);
         },
         false},
        {"a working box ticked and cleared again",
         [] {
             SetFieldChecked(2995);
             SetFieldUnchecked(2995);
         },
         false},
        {"a text emptied and put back", [] { SetFieldStr(16, ""), SetFieldStr(16, "Smith"); }, false},
        // The return file keeps no kind of an empty cell: a file opened again has none.
        {"an empty total worked out on its way to nothing",
         [] {
             SetFieldVal(58, 5);
             SetFieldVal(58, 0);
         },
         false},
        {"a total that moves", [] { SetFieldVal(112, 5); }, true},
        {"a text that changes", [] { SetFieldStr(16, "Jones"); }, true},
        {"a worksheet record written", [] {
             CreateWorksheet(2, 1);
             SetFieldVal(1100, 77);
             FreeWorksheet(2, 1);
         },
         true},
    };
    for (const TCalculationCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreeFields(true);
        SetFieldVal(112, 0.0011);
        SetFieldStr(16, "Smith");
        SetFieldUnchecked(2995);
        // An empty cell as a file opened again leaves it.
        ReinitialiseField(58, dtNone);
        CreateWorksheet(2, 1);
        SetFieldVal(1100, 10);
        FreeWorksheet(2, 1);
        DataChanged = false;
        RunUnchangedWhenSame(c.calculation);
        EXPECT_EQ(DataChanged, c.changes);
        // A mark set before stays set.
        DataChanged = true;
        RunUnchangedWhenSame(c.calculation);
        EXPECT_TRUE(DataChanged);
    }
}
