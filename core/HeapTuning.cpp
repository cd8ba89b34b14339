#include "core/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void TuneHeapForLargeLists()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MiB come from the heap rather than from their own mapping, and up
    // to 128 MiB of free heap stays mapped. Setting either turns off glibc's own sliding
    // thresholds, so both are set.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}
