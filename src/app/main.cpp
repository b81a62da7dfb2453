#include "app/wiring/ProgramWiring.h"
#include "shell/ProgramStart.h"
#include "validation/ZLTEdit.h"

#include <QtCore/QThread>

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace MainUnit {

// The heap's bytes before its first huge page, kept for the run.
void* HeapSkipped = nullptr;

// A start fills a few megabytes of fresh heap (the models, the widgets, the window's
// backing store), and each fresh 4 KB page costs a fault; on a virtual machine a fault
// costs many microseconds. So the heap is reserved in one step before anything else is
// made, and where the system gives huge pages on request its reserve is backed by 2 MB
// pages: a handful of faults instead of a thousand. Elsewhere the advice is refused and
// the heap works as before.
void ReserveHeap()
{
    constexpr std::size_t HugePage = std::size_t(2) << 20;
    constexpr std::size_t Reserve = std::size_t(16) << 20;
    // Blocks below this size, the reserve itself and a window's backing store among them,
    // come from the heap rather than from mappings of their own...
    mallopt(M_MMAP_THRESHOLD, int(Reserve + HugePage));
    // ...and the reserve stays with the program once freed.
    mallopt(M_TRIM_THRESHOLD, int(2 * Reserve));
    char* const reserve = static_cast<char*>(std::malloc(Reserve));
    if (!reserve)
        return;
    const char* const heapEnd = static_cast<const char*>(sbrk(0));
    const auto alignUp = [](const char* p) {
        return reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(p) + HugePage - 1) & ~(HugePage - 1));
    };
    const auto alignDown = [](const char* p) {
        return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(p) & ~(HugePage - 1));
    };
    char* const from = alignUp(reserve);
    // Not the huge page that holds the next block's header, already written in small pages.
    char* const to = alignDown(reserve + Reserve);
    // Only a reserve at the end of the program's own heap: the advice must not reach
    // other mappings.
    const bool atHeapEnd = heapEnd >= reserve + Reserve && heapEnd - (reserve + Reserve) < std::ptrdiff_t(HugePage);
    const bool advised = atHeapEnd && to > from && madvise(from, std::size_t(to - from), MADV_HUGEPAGE) == 0;
    const std::size_t before = std::size_t(from - reserve);
    std::free(reserve);
    // What is allocated next starts on the first huge page, not on the small pages
    // before it; the bytes skipped are never touched.
    if (advised && before > 0)
        HeapSkipped = std::malloc(before);
}

// Before the program's own static objects are made, which already use the heap.
__attribute__((constructor(101))) void ReserveHeapAtLoad()
{
    ReserveHeap();
}

} // namespace MainUnit

int main(int argc, char* argv[])
{
    // Qt reads the machine's font configuration at the first text shown, a parse of some
    // milliseconds. It is read on another core while the application object and the
    // services are made, and is ready before the first window.
    const std::unique_ptr<QThread> fontConfiguration(QThread::create([] { FcInit(); }));
    fontConfiguration->start();
    TQarnApplication app(argc, argv);
    InstallShellServices();
    InstallProgramWiring();
    fontConfiguration->wait();
    // The edit rules are read at the first check, not before the first page.
    const int result = RunQarn(app);
    FreeZLTEdit();
    return result;
}
