#pragma once

#include <malloc.h>

#include <limits>

// Freed memory stays with the process and is used again, so that a figure does not depend on which
// benchmark ran before it. Left alone, glibc adapts its thresholds to the frees it has seen, and
// memory touched for the first time is costly on a virtual machine: decode took four times as long
// when no benchmark before it had happened to raise them. Blocks over 32 MB, the most glibc allows
// here, are still mapped afresh for each allocation.
inline void keepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}
