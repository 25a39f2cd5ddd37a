#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

// Hands the heap's free pages back to the system. Only glibc keeps freed thread arenas waiting
// for allocations; elsewhere (the browser's allocator) there is nothing to hand back.
class HeapTrim {
public:
    static void Now() {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

    // The size of the system's memory pages.
    static std::size_t PageBytes() {
#ifdef __linux__
        return std::size_t(sysconf(_SC_PAGESIZE));
#else
        return 4096;
#endif
    }

    // Hands back the memory pages wholly inside the `bytes` at `data`, an allocation that holds
    // nothing but zeros: they read as zeros again, and take memory only once written. Linux
    // promises the zeros; elsewhere the pages stay as they are.
    static void DropZeroed(void* data, std::size_t bytes) {
#ifdef __linux__
        const std::uintptr_t page = PageBytes();
        const std::uintptr_t begin = (std::uintptr_t(data) + page - 1) / page * page;
        const std::uintptr_t end = (std::uintptr_t(data) + bytes) / page * page;
        if (end > begin) {
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
        }
#else
        (void)data;
        (void)bytes;
#endif
    }
};

} // namespace platform
