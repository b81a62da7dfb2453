// The program's heap: set up once, at load, before anything else is allocated.
#pragma once

namespace qarn::platform {

// A start fills a few megabytes of fresh heap (the models, the widgets, the window's
// backing store), and a save builds and frees several more; each fresh 4 KB page costs a
// fault, on a virtual machine many microseconds. So freed memory stays with the program,
// big blocks come from the heap rather than from mappings of their own, and the heap is
// reserved in one step, backed by 2 MB pages where the system gives huge pages on
// request (elsewhere the advice is refused and small pages serve as before). Run first,
// in the program and in a benchmark that times the program's work.
void ReserveHeap();

} // namespace qarn::platform
