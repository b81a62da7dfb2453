// How the interview host binds a return grid to its list field: the grid's share of
// loading a shown page's controls and of storing them when the page is left. The host
// calls these for every grid; the grid itself never touches the field store.
#pragma once

class QarnGrid;

// Loads the grid from the list of the field its Tag names (an empty grid for a Tag that
// is no field number), in the program's vision-impaired mode.
bool LoadGridFromField(QarnGrid& grid);
// Stores the grid's list into the field its Tag names; an empty list clears the field
// and a changed grid sets DataChanged. A grid whose stored list did not fit its
// columns stores nothing: the field keeps its list.
bool StoreGridToField(QarnGrid& grid);
