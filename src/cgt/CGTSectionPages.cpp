/*
 * Maps a capital gains page to its worksheet kind and event kind through one table of page ranges,
 * so both answers come from the same row. Each lookup scans the table afresh and keeps no state.
 * The worksheet number and the banner are worked out from their arguments alone.
 */
#include "cgt/CGTSectionPages.h"

#include "cgt/CGT_Common.h"

namespace CGTSectionPagesUnit {

struct TSectionPages {
    int first;
    int last;
    int kind;
    int event;
};

// The ranges are inclusive and do not overlap, so row order does not affect a lookup. Pages in the
// gaps, such as 2018 or 2031, belong to no section.
const TSectionPages Sections[] = {
    {2009, 2017, 451, ceShares},
    {2022, 2030, 452, ceEffectingTrusts},
    {2035, 2041, 454, ceRealEstate},
    {2045, 2051, 458, ceDepreciatingAssets},
    {2055, 2061, 455, cePersonalUseOrCollectables},
    {2065, 2071, OtherAssetsKind, ceOtherAssets},
    {2075, 2081, 457, ceCreationOfRights},
    {2090, 2096, FMISInterestsKind, ceFMIS},
    {2097, 2098, 462, ceOtherReceipts},
};

const TSectionPages* Find(int page)
{
    for (const TSectionPages& section : Sections)
        if (page >= section.first && page <= section.last)
            return &section;
    return nullptr;
}

} // namespace CGTSectionPagesUnit

int CGTWorksheetKindOfPage(int page)
{
    const auto* section = CGTSectionPagesUnit::Find(page);
    return section ? section->kind : 0;
}

// The fallback is -1 because 0 is itself an event kind, ceSelectionScreen.
int CGTEventOfPage(int page)
{
    const auto* section = CGTSectionPagesUnit::Find(page);
    return section ? section->event : -1;
}

// With own and host kind both 451, the flag set and leftFrom 3, the answer is 3. A host kind of
// 454, a cleared flag or a leftFrom of 0 gives 1.
int CGTSectionWorksheetNumber(int ownKind, int hostKind, bool returnFromWorksheet, int leftFrom)
{
    return returnFromWorksheet && hostKind == ownKind && leftFrom > 0 ? leftFrom : 1;
}

const char* CGTSectionBanner(int kind)
{
    switch (kind) {
    case 451:
        return "You are entering data in the Shares section of capital gains";
    case 452:
        return "You are entering data in the Trust section of capital gains";
    case 454:
        return "You are entering data in the Real estate section of capital gains";
    case 455:
        return "You are entering data in the Personal use or collectable asset section of capital gains";
    case 457:
        return "You are entering data in the Creation of rights section of capital gains";
    case 458:
        return "You are entering data in the Depreciating assets section of capital gains";
    case OtherAssetsKind:
        return "You are entering data in the Other asset section of capital gains";
    case FMISInterestsKind:
        return "You are entering data in the Forestry managed investment scheme interest section of capital gains";
    default:
        return "";
    }
}
