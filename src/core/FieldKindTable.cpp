// The fields whose kind is fixed whatever page is shown and whatever a file held: the
// check boxes, the lists (grids and multi-line texts) and the worksheet lists. Amounts and
// texts are left to the cell and the shown page: a code or a number may be kept as either.
// The scratch fields of the open worksheet are not here: their kind comes with the
// worksheet.
#include "core/FieldKindReport.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace FieldKindTableUnit {

// The lookup in CatalogueFieldKind is a binary search, so the entries must stay in ascending order
// of field number, each number once: a new field goes between its numeric neighbours, not at the
// end. An entry out of order could make the search miss it or others, and the store would then
// treat those fields as undeclared. Just three kinds occur here: dtCheckBox, dtList and
// dtWorksheet. An entry outranks what a page declares for the same field, and from then on writes
// through accessors of another kind are refused, whatever the cell holds at the time.
constexpr std::pair<int, TDataType> Kinds[] = {
    {2, dtCheckBox}, {3, dtCheckBox}, {4, dtCheckBox}, {5, dtCheckBox}, {17, dtCheckBox}, {18, dtCheckBox},
    {19, dtCheckBox}, {20, dtCheckBox}, {30, dtCheckBox}, {32, dtCheckBox}, {33, dtCheckBox}, {34, dtCheckBox},
    {119, dtCheckBox}, {120, dtCheckBox}, {170, dtCheckBox}, {171, dtCheckBox}, {176, dtCheckBox}, {177, dtCheckBox},
    {250, dtCheckBox}, {251, dtCheckBox}, {266, dtCheckBox}, {267, dtCheckBox}, {276, dtCheckBox}, {277, dtCheckBox},
    {373, dtCheckBox}, {380, dtList}, {408, dtList}, {409, dtList}, {442, dtList}, {447, dtList}, {448, dtList},
    {449, dtList}, {450, dtList}, {453, dtList}, {458, dtCheckBox}, {459, dtList}, {461, dtList}, {462, dtList},
    {463, dtCheckBox}, {466, dtList}, {474, dtList}, {480, dtList}, {481, dtList}, {482, dtCheckBox}, {492, dtList},
    {500, dtList}, {508, dtList}, {509, dtList}, {516, dtList}, {529, dtCheckBox}, {530, dtCheckBox}, {554, dtList},
    {556, dtList}, {558, dtList}, {560, dtList}, {574, dtList}, {585, dtCheckBox}, {700, dtCheckBox},
    {701, dtCheckBox}, {755, dtWorksheet}, {756, dtWorksheet}, {761, dtWorksheet}, {767, dtWorksheet}, {801, dtList},
    {802, dtList}, {803, dtList}, {826, dtCheckBox}, {827, dtCheckBox}, {828, dtCheckBox}, {830, dtList},
    {831, dtCheckBox}, {832, dtCheckBox}, {833, dtCheckBox}, {834, dtCheckBox}, {839, dtList}, {840, dtList},
    {842, dtList}, {846, dtList}, {847, dtList}, {860, dtCheckBox}, {888, dtCheckBox}, {924, dtCheckBox},
    {925, dtCheckBox}, {926, dtList}, {961, dtCheckBox}, {969, dtCheckBox}, {972, dtList}, {973, dtList},
    {1201, dtList}, {1215, dtList}, {1312, dtCheckBox}, {1313, dtList}, {1333, dtCheckBox}, {1335, dtCheckBox},
    {1336, dtCheckBox}, {1337, dtCheckBox}, {1338, dtCheckBox}, {1393, dtList}, {1398, dtList}, {1461, dtCheckBox},
    {1550, dtWorksheet}, {1563, dtList}, {1584, dtCheckBox}, {1585, dtCheckBox}, {2002, dtCheckBox}, {2007, dtList},
    {2008, dtCheckBox}, {2020, dtCheckBox}, {2078, dtCheckBox}, {2079, dtCheckBox}, {2179, dtList},
    {2329, dtCheckBox}, {2341, dtCheckBox}, {2344, dtCheckBox}, {2348, dtList}, {2349, dtCheckBox},
    {2354, dtCheckBox}, {2355, dtCheckBox}, {2356, dtCheckBox}, {2357, dtCheckBox}, {2358, dtCheckBox},
    {2359, dtCheckBox}, {2360, dtCheckBox}, {2365, dtCheckBox}, {2369, dtCheckBox}, {2370, dtCheckBox},
    {2381, dtCheckBox}, {2384, dtCheckBox}, {2427, dtCheckBox}, {2430, dtList}, {2432, dtList}, {2444, dtCheckBox},
    {2446, dtCheckBox}, {2447, dtCheckBox}, {2449, dtCheckBox}, {2455, dtCheckBox}, {2476, dtWorksheet},
    {2477, dtWorksheet}, {2478, dtWorksheet}, {2479, dtWorksheet}, {2480, dtWorksheet}, {2481, dtWorksheet},
    {2482, dtWorksheet}, {2483, dtWorksheet}, {2484, dtWorksheet}, {2485, dtWorksheet}, {2486, dtWorksheet},
    {2487, dtWorksheet}, {2488, dtWorksheet}, {2489, dtWorksheet}, {2490, dtWorksheet}, {2491, dtWorksheet},
    {2492, dtWorksheet}, {2493, dtWorksheet}, {2494, dtWorksheet}, {2495, dtWorksheet}, {2496, dtWorksheet},
    {2497, dtWorksheet}, {2498, dtWorksheet}, {2499, dtWorksheet}, {2500, dtWorksheet}, {2501, dtWorksheet},
    {2502, dtWorksheet}, {2503, dtWorksheet}, {2504, dtWorksheet}, {2505, dtWorksheet}, {2506, dtWorksheet},
    {2507, dtWorksheet}, {2508, dtWorksheet}, {2509, dtWorksheet}, {2510, dtWorksheet}, {2511, dtWorksheet},
    {2512, dtWorksheet}, {2513, dtWorksheet}, {2514, dtWorksheet}, {2515, dtWorksheet}, {2516, dtWorksheet},
    {2517, dtWorksheet}, {2518, dtWorksheet}, {2519, dtWorksheet}, {2520, dtWorksheet}, {2521, dtWorksheet},
    {2522, dtWorksheet}, {2523, dtWorksheet}, {2524, dtWorksheet}, {2525, dtWorksheet}, {2526, dtWorksheet},
    {2527, dtWorksheet}, {2528, dtWorksheet}, {2529, dtWorksheet}, {2530, dtWorksheet}, {2531, dtWorksheet},
    {2532, dtWorksheet}, {2533, dtWorksheet}, {2534, dtWorksheet}, {2535, dtWorksheet}, {2536, dtWorksheet},
    {2537, dtWorksheet}, {2538, dtWorksheet}, {2539, dtWorksheet}, {2540, dtWorksheet}, {2541, dtWorksheet},
    {2542, dtWorksheet}, {2543, dtWorksheet}, {2544, dtWorksheet}, {2545, dtWorksheet}, {2546, dtWorksheet},
    {2547, dtWorksheet}, {2548, dtWorksheet}, {2549, dtWorksheet}, {2550, dtWorksheet}, {2551, dtWorksheet},
    {2552, dtWorksheet}, {2553, dtWorksheet}, {2554, dtWorksheet}, {2555, dtWorksheet}, {2556, dtWorksheet},
    {2557, dtWorksheet}, {2558, dtWorksheet}, {2559, dtWorksheet}, {2560, dtWorksheet}, {2561, dtWorksheet},
    {2562, dtWorksheet}, {2563, dtWorksheet}, {2564, dtWorksheet}, {2565, dtWorksheet}, {2566, dtWorksheet},
    {2567, dtWorksheet}, {2568, dtWorksheet}, {2569, dtWorksheet}, {2570, dtWorksheet}, {2571, dtWorksheet},
    {2572, dtWorksheet}, {2573, dtWorksheet}, {2574, dtWorksheet}, {2575, dtWorksheet}, {2576, dtCheckBox},
    {2580, dtCheckBox}, {2589, dtCheckBox}, {2592, dtCheckBox}, {2593, dtCheckBox}, {2606, dtCheckBox},
    {2611, dtList}, {2616, dtCheckBox}, {2617, dtCheckBox}, {2618, dtList}, {2619, dtCheckBox}, {2625, dtCheckBox},
    {2626, dtCheckBox}, {2629, dtCheckBox}, {2659, dtCheckBox}, {2660, dtCheckBox}, {2663, dtCheckBox},
    {2667, dtCheckBox}, {2668, dtCheckBox}, {2669, dtCheckBox}, {2670, dtCheckBox}, {2671, dtCheckBox},
    {2710, dtCheckBox}, {2711, dtList}, {2746, dtCheckBox}, {2751, dtCheckBox}, {2764, dtList}, {2769, dtCheckBox},
    {2771, dtCheckBox}, {2774, dtWorksheet}, {2814, dtList}, {2815, dtWorksheet}, {2816, dtWorksheet},
    {2830, dtCheckBox}, {2831, dtCheckBox}, {2832, dtCheckBox}, {2833, dtCheckBox}, {2844, dtList},
    {2858, dtCheckBox}, {2860, dtCheckBox}, {2861, dtCheckBox}, {2867, dtCheckBox}, {2870, dtCheckBox},
    {2873, dtList}, {2893, dtCheckBox}, {2899, dtList}, {2906, dtList}, {2907, dtList}, {2952, dtCheckBox},
    {2954, dtCheckBox}, {2955, dtCheckBox}, {2956, dtCheckBox}, {2957, dtCheckBox}, {2958, dtCheckBox},
    {2979, dtCheckBox}, {2980, dtCheckBox}, {2981, dtCheckBox}, {2987, dtCheckBox}, {2989, dtCheckBox},
    {2998, dtCheckBox}, {2999, dtCheckBox}, {3001, dtCheckBox}, {3002, dtCheckBox}, {3010, dtCheckBox},
    {3011, dtCheckBox}, {3020, dtCheckBox}, {3030, dtCheckBox}, {3031, dtList}, {3032, dtCheckBox},
    {3037, dtCheckBox}, {3038, dtCheckBox},
};

} // namespace FieldKindTableUnit

// Takes any int without a range check: numbers below the first entry, in a gap or past the last
// one come back as dtNone, which callers read as "not fixed here". The result depends on the
// number alone, not on the store, the shown page or the open worksheet. DeclaredFieldKind adds
// those conditions and asks the page when this gives dtNone, so code that wants the kind in force
// for a write should call that one instead.
TDataType CatalogueFieldKind(int field)
{
    using namespace FieldKindTableUnit;
    // The end is kept in a variable because it serves twice: as the limit of the search and as the
    // mark for "nothing found" in the return. It points one past the last entry and must not be
    // read.
    const auto* end = std::end(Kinds);
    // Finds the first entry whose number is not below the field. For field 18 that is the entry of
    // 18 itself; for field 6, which has none, it is the entry of 17, the next higher number; for
    // field 4000 it is the end. The comparison looks at the number alone, so the kinds play no
    // part in the order. It takes an entry on the left and a plain int on the right, as
    // std::lower_bound calls it.
    const auto* found = std::lower_bound(std::begin(Kinds), end, field,
                                         [](const std::pair<int, TDataType>& entry, int f) { return entry.first < f; });
    // Both tests are needed, in this order. The first keeps the end from being read when the field
    // lies above the last entry, as 4000 does. The second turns down a mere neighbour: the search
    // for field 6 stops at 17, and without the comparison field 6 would be taken for a check box.
    return found != end && found->first == field ? found->second : dtNone;
}
