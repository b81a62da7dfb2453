// What the store holds as the return file keeps it, as one digest: two equal digests are
// the same return. A calculation run through RunUnchangedWhenSame sets the data-changed
// mark only when it leaves the return other than it found it.
#pragma once

#include <QtCore/QByteArray>

#include <functional>

QByteArray StoreDigest();

// Runs the calculation; when the store is as it was before, so is DataChanged (a working
// box ticked and cleared again, a total written twice on its way to the same value).
void RunUnchangedWhenSame(const std::function<void()>& calculation);
