// Whether a screen is still the host's shown page. A page change frees the old screen only
// after the handler returns, so a guarded pointer alone does not tell.
#pragma once

class QObject;

bool IsShownScreen(const QObject* screen);
