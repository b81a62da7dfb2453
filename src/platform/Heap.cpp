#include "platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace HeapUnit {

constexpr std::size_t HugePage = std::size_t(2) << 20;
constexpr std::size_t Reserve = std::size_t(16) << 20;

// The heap's bytes before its first huge page, kept for the run.
void* skipped = nullptr;

char* AlignUp(const char* p)
{
    return reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(p) + HugePage - 1) & ~(HugePage - 1));
}

char* AlignDown(const char* p)
{
    return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(p) & ~(HugePage - 1));
}

} // namespace HeapUnit

namespace qarn::platform {

void ReserveHeap()
{
    using namespace HeapUnit;
    static bool done = false;
    if (done)
        return;
    done = true;
    // Blocks below this size, the reserve itself and a window's backing store among them,
    // come from the heap...
    mallopt(M_MMAP_THRESHOLD, int(Reserve + HugePage));
    // ...and what is freed stays with the program.
    mallopt(M_TRIM_THRESHOLD, int(2 * Reserve));
    char* const reserve = static_cast<char*>(std::malloc(Reserve));
    if (!reserve)
        return;
    const char* const heapEnd = static_cast<const char*>(sbrk(0));
    char* const from = AlignUp(reserve);
    // Not the huge page that holds the next block's header, already written in small pages.
    char* const to = AlignDown(reserve + Reserve);
    // Only a reserve at the end of the program's own heap: the advice must not reach
    // other mappings.
    const bool atHeapEnd =
        heapEnd >= reserve + Reserve && heapEnd - (reserve + Reserve) < std::ptrdiff_t(HugePage);
    const bool advised = atHeapEnd && to > from && madvise(from, std::size_t(to - from), MADV_HUGEPAGE) == 0;
    const std::size_t before = std::size_t(from - reserve);
    std::free(reserve);
    // What is allocated next starts on the first huge page, not on the small pages
    // before it; the bytes skipped are never touched.
    if (advised && before > 0)
        skipped = std::malloc(before);
}

} // namespace qarn::platform
