#pragma once

#ifdef __GLIBC__
#include <malloc.h>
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
};

} // namespace platform
