// The pages of the capital gains asset sections: which worksheet kind and event kind
// each page belongs to. A section page takes its worksheet kind from here, never from
// whichever section the host entered last, so that Back across sections never opens or
// writes another kind's worksheet.
#pragma once

// The worksheet kind of a section page (451 shares ... 1870 forestry interests); 0 for a
// page outside the asset sections.
int CGTWorksheetKindOfPage(int page);
// The event kind (TCGTEvent) of a section page; -1 outside the asset sections.
int CGTEventOfPage(int page);
// The worksheet a later section page opens: the one the section's registration left
// from while the host still works on this page's kind and has not ended the walk; else
// worksheet 1 of the page's own kind.
int CGTSectionWorksheetNumber(int ownKind, int hostKind, bool returnFromWorksheet, int leftFrom);
// The banner of a worksheet kind's section; empty for any other kind.
const char* CGTSectionBanner(int kind);
