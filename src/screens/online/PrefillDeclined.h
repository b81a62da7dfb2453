// Where the interview goes when the user declines a pre-fill download: the
// information-only data, else the progressive summary, else the rollover introduction.
#pragma once

int PrefillDeclinedPage();
